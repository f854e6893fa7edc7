// qivprint: runs one print run of the engine from the command line. The
// arguments go to qivmain5020 as they are (converted from the terminal's
// UTF-8 to the system's Shift-JIS); the engine's messages come to standard
// error with their numbers, a terminal sees the pages go by, and a good run
// ends with a line naming its output. The program exits 0 after a run that
// printed, 1 otherwise.
//
// A machine without a registered installation runs with the default one
// beside the program (share/qiv of the build tree or of an installed tree,
// holding config.qiv).
#include <langinfo.h>
#include <malloc.h>
#include <strings.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivengine.h"
#include "qivmain.h"
#include "qivprogopts.h"
#include "qivpstream.h"

namespace {

// A normal print run (neither preview, page count nor test print).
constexpr int kPrintMode = 15;
// The engine's message for options it does not take.
constexpr int kUsageMessage = 1;

const char kHelp[] =
    "usage: qivprint [options] SCRIPT\n"
    "\n"
    "Prints the form of the print script SCRIPT (its name without \".qiv\") with\n"
    "its data through the printer the script or the options name. The printer\n"
    "\"PDF\" writes one PDF file, named by the title, into the output folder\n"
    "(more copies of a PDF still give one file); any other name is a CUPS\n"
    "printer. Every option takes a value.\n"
    "\n"
    "Files and folders:\n"
    "  -assetsdir DIR      folder of the script, its form and its overlay\n"
    "  -visualdir DIR      output folder of the PDF file (default: -assetsdir)\n"
    "  -f FILE             input data file (\"stdin\": standard input)\n"
    "  -m FILE             form file instead of the script's MEDNAME\n"
    "  -p FILE             printer information file\n"
    "  -inovdfile FILE     overlay file\n"
    "  -in0 FILE           configuration file instead of the installation's\n"
    "  -in1 FILE           a second input file\n"
    "  -ttlinfo FILE       title information file of a divided run\n"
    "Output:\n"
    "  -n PRINTER          printer name (PDF for a PDF file)\n"
    "  -title TITLE        title of the output (the PDF file's name), 64 bytes;\n"
    "                      without it, or empty, the script's name\n"
    "  -c COPIES           copies, 1 to 999\n"
    "  -r PAGE, -e PAGE    first and last page to print\n"
    "  -atmethod LIST      output methods (print, ...)\n"
    "  -atprtmode output   print without the print manager's dialog\n"
    "  -atprintbin BIN     paper bin; -atprintbinname NAME its name\n"
    "  -atprintside SIDE   SINGLE, BOTH, SINGLEFOLLOW or BOTHFOLLOW\n"
    "  -atoutputscale N    scale of the output\n"
    "  -itemprintbin, -itemprintbinname, -itemcopy, -itemprintside VALUE\n"
    "                      per-report attributes\n"
    "Data:\n"
    "  -indatacode CODE    sjis, euc, utf8, ucs2le or ucs2be\n"
    "  -grpdelimit D       multi-form data: the form name ends at D (TAB,\n"
    "                      SPACE, FIXED, FIXED_DELIMIT or a character)\n"
    "  -grpbytes N         multi-form data: bytes of the form name\n"
    "Database input:\n"
    "  -y TYPE, -b NAME, -u USER, -w PASSWORD, -o SECONDS (time-out),\n"
    "  -q SQL (report query), -s SQL (set query)\n"
    "Messages:\n"
    "  -l e                messages go to the log and standard error (the\n"
    "                      default here); -l m message boxes\n"
    "The print control's options that have no effect on this system (-jobwait,\n"
    "-tbqnote1, ...) are accepted and logged.\n"
    "\n"
    "Messages come to standard error with their numbers; the trace log keeps\n"
    "them and every step: $QIV_TRACE_FILE, else $XDG_STATE_HOME/qiv/trace.log,\n"
    "else ~/.local/state/qiv/trace.log. Without a registered installation the\n"
    "default one beside the program (share/qiv) is used.\n"
    "\n"
    "A PDF run draws its pages on every core it may use (QIV_PRINT_WORKERS=N\n"
    "limits it to N processes; 1 draws them in the run's own process).\n"
    "\n"
    "The exit status is 0 after a run that printed, 1 after a failure.\n";

// --- the terminal's encoding -------------------------------------------------------

// A Shift-JIS text in the encoding of the terminal: Shift-JIS or EUC-JP
// when the locale names it, else UTF-8; characters it lacks become "?".
std::string ForTerminal(const std::string& sjis) {
    const char* codeset = nl_langinfo(CODESET);
    const std::string code = codeset ? codeset : "";
    if (strcasecmp(code.c_str(), "SHIFT_JIS") == 0 || strcasecmp(code.c_str(), "CP932") == 0) return sjis;
    if (strcasecmp(code.c_str(), "EUC-JP") == 0)
        return plat::sjis::ConvertLossy(plat::sjis::Encoding::Cp932, plat::sjis::Encoding::EucJpMs, sjis);
    return plat::sjis::ToUtf8Lossy(sjis);
}

// --- messages and progress ---------------------------------------------------------

bool g_terminal = false;
bool g_progressShown = false;
bool g_usage = false;
std::chrono::steady_clock::time_point g_lastProgress;

void EndProgressLine() {
    if (!g_progressShown) return;
    std::fputs("\r\033[K", stderr);
    g_progressShown = false;
}

void OnMessage(int number, const char* text) {
    if (number == kUsageMessage) g_usage = true;
    std::string line = ForTerminal(text ? text : "");
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    EndProgressLine();
    std::fprintf(stderr, "qivprint: message %d: %s\n", number, line.c_str());
}

void OnProgress(int pages) {
    const auto now = std::chrono::steady_clock::now();
    if (now - g_lastProgress < std::chrono::seconds(1)) return;
    g_lastProgress = now;
    std::fprintf(stderr, "\rqivprint: %d page%s so far", pages, pages == 1 ? "" : "s");
    g_progressShown = true;
}

// --- the output ----------------------------------------------------------------------

// The value of an option (the last one given), or empty.
std::string Option(const std::vector<std::string>& args, const char* name) {
    std::string value;
    for (size_t i = 1; i + 1 < args.size(); ++i)
        if (strcasecmp(args[i].c_str(), name) == 0) value = args[i + 1];
    return value;
}

// What the run wrote: the PDF files the print stream says it wrote (none
// when it wrote no page), or the printer.
std::string Output(const std::vector<std::string>& args) {
    const std::string printer = Option(args, "-n");
    if (!printer.empty() && printer != "PDF") return "printer " + printer;
    std::string files;
    using WrittenFile = const char* (*)(int);
    HMODULE stream = GetModuleHandleA(KE_PS_LIBRARY);
    const auto written =
        reinterpret_cast<WrittenFile>(stream ? GetProcAddress(stream, "ps_written_file") : nullptr);
    for (int i = 0; written && written(i); ++i) {
        std::error_code ec;
        const std::filesystem::path pdf = std::filesystem::absolute(written(i), ec);
        if (!files.empty()) files += ", ";
        files += ec ? std::string(written(i)) : pdf.lexically_normal().string();
    }
    return files;
}

bool GivesMessageMode(const std::vector<std::string>& args) {
    for (size_t i = 1; i < args.size(); ++i)
        if (args[i] == "-l") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (QivAnswerCommonOption(argc, argv, "qivprint", kHelp)) return 0;
    std::setlocale(LC_ALL, "");
    // Every page's PDF stream is compressed through buffers of 16 MB and a
    // few hundred kilobytes more, freed again at the page's end. Left to the
    // allocator's defaults, they are mapped and unmapped or handed back to
    // the system on every page and faulted in again on the next. The run
    // takes them from its heap and keeps up to 64 MB of it free; only the
    // pages a stream touches stay resident, so its memory stays flat.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
    }
    std::vector<std::string> given(argv, argv + argc);
    QivUseDefaultInstallation();
    // Messages come here rather than to message boxes nobody may see.
    std::vector<std::string> words{given.front()};
    if (!GivesMessageMode(given)) words.insert(words.end(), {"-l", "e"});
    words.insert(words.end(), given.begin() + 1, given.end());
    for (std::string& w : words) w = plat::sjis::FromUtf8Lossy(w);
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);

    g_terminal = isatty(STDERR_FILENO) != 0;
    g_lastProgress = std::chrono::steady_clock::now();
    QivSetMessageHook(OnMessage);
    if (g_terminal) QivSetProgressHook(OnProgress);
    QivCallRecord record{};
    const int rc = qivmain5020(static_cast<int>(words.size()), args.data(), kPrintMode, &record);
    QivSetProgressHook(nullptr);
    QivSetMessageHook(nullptr);
    EndProgressLine();
    if (g_usage) {
        std::fputs(kHelp, stderr);
        return 1;
    }
    if (rc < 0) return 1;
    int pages = 0;
    for (int n : record.pages) pages += n;
    const std::string output = Output(given);
    if (output.empty())
        std::fprintf(stderr, "qivprint: %d page%s, no file written\n", pages, pages == 1 ? "" : "s");
    else
        std::fprintf(stderr, "qivprint: %d page%s to %s\n", pages, pages == 1 ? "" : "s", output.c_str());
    return 0;
}
