// The standard output of a shell command, for tests that read their files
// back through outside tools (poppler's pdftotext and pdffonts).
#pragma once
#include <cstdio>
#include <string>

namespace qivtest {
inline std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}
}  // namespace qivtest
