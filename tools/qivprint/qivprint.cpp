// qivprint: runs one print run of the engine from the command line. The
// arguments go to qivmain5020 as they are (converted from the terminal's
// UTF-8 to the system's Shift-JIS) and the program exits with its result.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plat/sjis.h"
#include "qivmain.h"

namespace {

// A normal print run (neither preview, page count nor test print).
constexpr int kPrintMode = 15;

const char kHelp[] =
    "usage: qivprint [options] SCRIPT\n"
    "\n"
    "Prints the form of the print script SCRIPT with its data through the\n"
    "printer the script or the options name. The built-in printer \"PDF\"\n"
    "writes a PDF file named by the title into the output folder.\n"
    "\n"
    "Common options (each takes a value):\n"
    "  -assetsdir DIR   folder of the form, its script and its overlay\n"
    "  -f FILE          input data file\n"
    "  -n PRINTER       printer name (PDF for a PDF file)\n"
    "  -c COPIES        copies, 1 to 999\n"
    "  -title TITLE     title of the output (the PDF file's name)\n"
    "  -l e             messages go to the log instead of message boxes\n"
    "\n"
    "The exit status is 0 after a run that printed, 1 after a failure (the\n"
    "log names the message).\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
    }
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) words.push_back(plat::sjis::FromUtf8Lossy(argv[i]));
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const int rc = qivmain5020(argc, args.data(), kPrintMode, nullptr);
    return rc < 0 ? 1 : 0;
}
