// qivstartup: an installed folder on the login shells' PATH from the command line.
//   qivstartup add FOLDER | qivstartup remove FOLDER
#include <cstdio>
#include <cstring>

#include "qivprogopts.h"
#include "qivstartup.h"

namespace {
const char kUsage[] =
    "usage: qivstartup add|remove FOLDER\n"
    "FOLDER is an absolute path without : \" ' $ ` \\ or line breaks\n";
}

int main(int argc, char** argv)
{
    if (QivAnswerCommonOption(argc, argv, "qivstartup", kUsage)) return 0;
    if (argc != 3 || (std::strcmp(argv[1], "add") != 0 && std::strcmp(argv[1], "remove") != 0)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    bool add = std::strcmp(argv[1], "add") == 0;
    int ok = add ? AddToStartupFile(argv[2]) : DeleteFromStartupFile(argv[2]);
    if (!ok) {
        std::fprintf(stderr, "qivstartup: could not %s %s\n", add ? "add" : "remove", argv[2]);
        return 1;
    }
    return 0;
}
