// The print engine's own script parser reads what the print-script settings
// write: the pre-print setting as the overlay switch of the run, and the
// printer lines it copies into the printer information file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "keenv.h"
#include "mngscript.h"
#include "qivdb.h"
#include "qivscpt.h"
#include "qivwin32.h"
#include "scriptfixture.h"

namespace {

struct Parsed {
    // Starts at -1 because the test expects 0 from the parse, so a result that was never filled in
    // cannot pass. The zero overlay likewise matches neither 'Y' nor 'N'.
    int rc = -1;
    BYTE overlay = 0;
    std::string printerLines;
};

// Parses the script as a print run does and collects what it took.
Parsed ParseAsEngine(const std::string& path) {
    Parsed out;
    const std::string prtinf = scripttest::PathOf("prtinf.txt");
    ENVTBL env{};
    KEENVTbl run{};
    env.pKeEnv = &run;
    env.pDbTbl = InitDbTbl();
    PROCTBL* proc[SCPT_PROC_MAX] = {};
    IFTBL* ifs[SCPT_IF_MAX] = {};
    // The parser gets its output stream through this global, not through an argument, so it is
    // reset first and the stream set before ScriptInfo runs.
    stScptRun = SCPTRUN{};
    // Mode "w" empties the file, which is shared by the cases, so printer lines of an earlier case
    // cannot satisfy a later one.
    stScptRun.pPrtInf = Qiv1Win32_fopen(prtinf.c_str(), "w");
    EXPECT_NE(nullptr, stScptRun.pPrtInf);
    out.rc = ScriptInfo(path.c_str(), &env, proc, ifs, 0);
    // Must come before the file is read back below: buffered lines may not reach it until the
    // close.
    Qiv1Win32_fclose(stScptRun.pPrtInf);
    // Drops the pointer to the stream just closed, so the global does not carry it into the next
    // parse.
    stScptRun = SCPTRUN{};
    ScriptTblFree(proc, ifs);
    KeDbTblFree(env.pDbTbl);
    out.overlay = run.kecOverlay;
    // Binary mode keeps the "\r\n" endings that the expected lines spell out; text mode on Windows
    // would turn them into "\n".
    std::ifstream in(prtinf, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    out.printerLines = all.str();
    return out;
}

}  // namespace

TEST(MngScriptEngine, EngineReadsTheWrittenSettings) {
    struct Case {
        const char* what;
        int psize, hopper, side, pkind, preprt, cmpct, cmpctType;
        const char* prtname;
        BYTE overlay;
        std::vector<std::string> lines;   // printer lines the engine passes on
        // Bare keywords, searched as substrings, so a line fails the case whatever value follows
        // the word.
        std::vector<std::string> absent;  // and lines it must not see
    };
    // Size 9 depends on the name: "Roll 210" gives PAPERNAME and USERPAPER, an empty name gives
    // LOGICALSIZE U. Overlay is the inverse of preprt: 1 gives 'N', 0 gives 'Y'.
    const std::vector<Case> cases = {
        {"cut sheets, bin 1, pre-printed paper",
         1,
         1,
         0,
         1,
         1,
         1,
         0,
         "",
         'N',
         {"PAPERKIND C\r\n", "PRINTBIN H1\r\n", "DUPLEX N\r\n", "COMPACT 2E\r\n"},
         {"PAPERNAME", "USERPAPER", "LOGICALSIZE"}},
        {"continuous printer paper, both sides",
         9,
         0,
         3,
         0,
         0,
         0,
         0,
         "Roll 210",
         'Y',
         {"PAPERKIND F\r\n", "PAPERNAME \"OT\" \"Roll 210\"\r\n", "USERPAPER Y\r\n", "COMPACT NO\r\n"},
         {"PRINTBIN", "DUPLEX", "LOGICALSIZE"}},
        {"free size without a name",
         9,
         4,
         0,
         0,
         0,
         1,
         1,
         "",
         'Y',
         {"LOGICALSIZE U\r\n", "PRINTBIN AT\r\n", "COMPACT 4H\r\n"},
         {"PAPERNAME", "USERPAPER"}},
    };
    for (const auto& c : cases) {
        const std::string path = scripttest::PathOf("e.qiv");
        // Hopper 0 leaves an existing bin key alone, so without this the H1 of the first case
        // would show up as PRINTBIN in the second.
        std::filesystem::remove(path);
        CMngScript script;
        script.SetScriptFileName(path.c_str());
        script.SetScriptPsize(c.psize);
        script.SetScriptOrient(0);
        script.SetScriptHopper(c.hopper);
        script.SetScriptPrintside(c.side);
        script.SetScriptPkind(c.pkind);
        script.SetScriptPrtname(c.prtname);
        script.SetScriptPreprt(c.preprt);
        script.SetScriptCmpctPrt(c.cmpct);
        script.SetScriptCmpctType(c.cmpctType);
        // The argument 1 makes the call open and close the script itself, so the file is complete
        // before the engine parses it.
        ASSERT_EQ(1, script.SetScriptData(1)) << c.what;

        Parsed parsed = ParseAsEngine(path);
        ASSERT_EQ(0, parsed.rc) << c.what;
        EXPECT_EQ(c.overlay, parsed.overlay) << c.what;
        for (const auto& line : c.lines)
            EXPECT_NE(std::string::npos, parsed.printerLines.find(line)) << c.what << ": " << line << "\n"
                                                                         << parsed.printerLines;
        for (const auto& word : c.absent)
            EXPECT_EQ(std::string::npos, parsed.printerLines.find(word)) << c.what << ": " << word << "\n"
                                                                         << parsed.printerLines;
    }
}
