// qivwebdir: the web folder of an installed program from the command line.
//   qivwebdir CD FOLDER NAME [PERMISSION [SITE]]   PERMISSION 1 serves, 4 runs CGI
//   qivwebdir RD NAME [SITE]
#include <cstdio>
#include <cstring>

#include "qivprogopts.h"
#include "qivwebdir.h"

namespace {
const char kUsage[] =
    "usage: qivwebdir CD FOLDER NAME [PERMISSION [SITE]]\n"
    "       qivwebdir RD NAME [SITE]\n"
    "PERMISSION 1 serves the files (default), 4 runs them as CGI programs\n";
}

int main(int argc, char** argv)
{
    if (QivAnswerCommonOption(argc, argv, "qivwebdir", kUsage)) return 0;
    qivwebdir::Parms parms;
    if (!qivwebdir::ParseParms(argc, argv, parms)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    char message[QIVWEBDIR_ERROR_TEXT] = "";
    int result = qivwebdir::VirtualPathProc(argc, argv, message);
    if (result != 0) {
        std::fprintf(stderr, "qivwebdir: %s: %s\n", message, std::strerror(result));
        return 1;
    }
    return 0;
}
