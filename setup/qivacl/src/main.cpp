// qivacl: the access list of an installed file or folder from the command line.
//   qivacl MODE ISFOLDER PATH
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qivacl.h"
#include "qivprogopts.h"

namespace {
const char kUsage[] =
    "usage: qivacl MODE ISFOLDER PATH\n"
    "MODE 1 gives every user read and execute access, any other value full access;\n"
    "ISFOLDER non-zero also sets the list that new entries of the folder inherit\n";

// Takes a whole decimal number and leaves value untouched on failure: "12" gives 12, while "" and
// "1x" are refused.
bool ParseInt(const char* text, int& value)
{
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    // The range test comes before the cast so that int holds the same number; -2147483648 is
    // refused too.
    if (end == text || *end != '\0' || n < -2147483647L || n > 2147483647L) return false;
    value = int(n);
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    // Must precede the count check, which would reject a lone option as wrong usage.
    if (QivAnswerCommonOption(argc, argv, "qivacl", kUsage)) return 0;
    int mode = 0;
    int isFolder = 0;
    // The count is tested first, so no missing argument is parsed.
    if (argc != 4 || !ParseInt(argv[1], mode) || !ParseInt(argv[2], isFolder)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!KeSetSecurityFileAndDir(mode, isFolder, argv[3])) {
        std::fprintf(stderr, "qivacl: could not set the access list of %s\n", argv[3]);
        // Status 1 means the list was not set, 2 bad arguments.
        return 1;
    }
    return 0;
}
