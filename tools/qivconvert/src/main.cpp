// qivconvert's program: UTF-8 arguments become the system's Shift-JIS paths;
// outside a desktop session the messages go to the error output as log lines;
// without a registered installation it takes the default one beside it.
#include <cstdio>
#include <string>
#include <vector>

#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "qivconvert.h"
#include "qivengine.h"
#include "qivprogopts.h"
#include "qivwinhlp.h"

namespace {
const char kHelp[] =
    "usage: qivconvert [-n] [-i] [-e] [-f SCRIPT] DEFINITION\n"
    "\n"
    "Brings the data-definition sections ([DATA FORMAT RH] and [DATA FORMAT])\n"
    "of the print script SCRIPT (default: DEFINITION with the extension .qiv)\n"
    "in line with the data items of the form definition DEFINITION; entries\n"
    "the form lacks stay and are listed on standard output. The letters may be\n"
    "joined (-ne); -f takes the rest of its word or the next word.\n"
    "  -n          write nothing\n"
    "  -i          both sections from the form alone\n"
    "  -e          check the result with the engine's parser (exit code 4)\n"
    "  -f SCRIPT   the print script\n"
    "Exit codes: 0 done, 1 usage (message 101), 2 the definition cannot be\n"
    "read, 3 the script cannot be read or written, 4 the check failed.\n";
}  // namespace

int main(int argc, char** argv) {
    if (QivAnswerCommonOption(argc, argv, "qivconvert", kHelp)) return 0;
    // Where no installation is registered (started by hand, not by the
    // designer), the one beside the program holds the engine's settings.
    QivUseDefaultInstallation();
    if (plat::msgseam::GetMode() == plat::msgseam::Mode::Show && !KeIsDesktopSession())
        plat::msgseam::SetMode(plat::msgseam::Mode::Log);
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) words.push_back(plat::sjis::FromUtf8Lossy(argv[i]));
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    std::string out;
    const int rc = qivconvert::Main(argc, args.data(), &out);
    std::fputs(out.c_str(), stdout);
    return rc;
}
