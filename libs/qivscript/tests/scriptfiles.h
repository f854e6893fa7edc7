// Small helpers of the qivscript tests: files in the test's private folder
// and reading values back.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "qivscript.h"
#include "testenv.h"

namespace scripttest {

inline std::string PathOf(const std::string& name) { return qivtest::PrivateRoot() + "/" + name; }

inline std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = PathOf(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The value of a key, or "<absent>" / "<error N>".
inline std::string Value(int h, int section, int key, const char* name = nullptr, int mode = 11) {
    char buffer[2100] = {};
    if (PrScriptGetKeyValue(h, section, key, name, buffer, sizeof buffer, mode) < 0) {
        int err = PrScriptGetLastError(h, 0, 0);
        return err == QIVSCR_ERR_ABSENT ? "<absent>" : "<error " + std::to_string(err) + ">";
    }
    return buffer;
}

}  // namespace scripttest
