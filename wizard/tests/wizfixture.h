// Small helpers of the wizard's tests: fixture files in the test's private
// folder and the message boxes the code showed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "testenv.h"

namespace wiztest {

// Writes a file (UTF-8 text converted to Shift-JIS) into the private folder; its path.
inline std::string WriteFile(const std::string& name, const std::string& utf8) {
    const std::string path = qivtest::PrivateRoot() + "/" + name;
    const std::string bytes = plat::sjis::FromUtf8Lossy(utf8);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

inline std::string ReadFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// The numbers of the boxes shown since the last Clear; a text box counts as 0.
inline std::vector<unsigned> Numbers() {
    std::vector<unsigned> out;
    for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
    return out;
}

// The boxes whose text (UTF-8) holds a part.
inline int CountTexts(const std::string& utf8Part) {
    const std::string part = plat::sjis::FromUtf8Lossy(utf8Part);
    int n = 0;
    for (const auto& m : plat::msgseam::Recorded())
        if (m.text.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace wiztest
