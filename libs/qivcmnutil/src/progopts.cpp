/*
 * Answers --version or --help as first argument and flushes the output before returning true; any
 * other first argument, or none, prints nothing and returns false.
 */
#include "qivprogopts.h"

#include <cstdio>
#include <cstring>

#include "qivversion.h"

bool QivAnswerCommonOption(int argc, const char* const* argv, const char* program, const char* help) {
    if (argc < 2 || argv[1] == nullptr) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (%s) %s\n", program, QIV_PACKAGE_NAME, QIV_VERSION);
    } else if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(help, stdout);
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}
