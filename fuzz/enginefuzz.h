// Set-up that the engine's fuzz targets share.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "qivcmnutil.h"

namespace qivfuzz {

// Engine runs write no trace, show no message box and send no event report,
// so a fuzz run neither fills the disk nor the system log.
inline void QuietEngineOutput() {
    setenv("QIV_TRACE_FILE", "/dev/null", 1);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", "/dev/null", 1);
    qivcmnutil::SetEventHook([](DWORD, const std::vector<std::string>&, void*) {}, nullptr);
}

// An argument vector from the input: the program's name, then the words the
// input's NUL bytes separate (at most 64).
inline std::vector<std::string> Words(const uint8_t* data, size_t size, const char* program) {
    std::vector<std::string> words{program};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    return words;
}

}  // namespace qivfuzz
