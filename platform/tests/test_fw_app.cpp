// The application object's framework side: the command line, the shell
// command, the recent-file list and its menu, and the framework's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fwsample.h"
#include "testenv.h"

namespace seam = plat::msgseam;
using fwsample::Program;

TEST(FwApp, CommandLineGivesTheShellCommandAndTheFile) {
    struct Case {
        const char* line;
        int command;
        const char* file;
        BOOL splash;
        const char* printer;
    };
    // With no parameters the command is a new document; a file name alone turns it into an open.
    // After -pt the names count by position: file, printer, driver, port. An unknown switch
    // changes nothing, and slashes in a path arrive as backslashes.
    const Case cases[] = {
        {"", CCommandLineInfo::FileNew, "", TRUE, ""},
        {"form.pmd", CCommandLineInfo::FileOpen, "form.pmd", TRUE, ""},
        {"\"my forms/a b.pmd\"", CCommandLineInfo::FileOpen, "my forms\\a b.pmd", TRUE, ""},
        {"-p form.pmd", CCommandLineInfo::FilePrint, "form.pmd", TRUE, ""},
        {"-pt form.pmd Laser drv LPT1:", CCommandLineInfo::FilePrintTo, "form.pmd", TRUE, "Laser"},
        {"-dde", CCommandLineInfo::FileDDE, "", TRUE, ""},
        {"-nologo form.pmd", CCommandLineInfo::FileOpen, "form.pmd", FALSE, ""},
        {"-Unknown", CCommandLineInfo::FileNew, "", TRUE, ""},
        // A '/' starts a path, never a switch.
        {"/p form.pmd", CCommandLineInfo::FileOpen, "\\p", TRUE, ""},
        {"/home/u/form.pmd -nologo", CCommandLineInfo::FileOpen, "\\home\\u\\form.pmd", FALSE, ""},
        // The desktop's UTF-8 reaches the program in Shift-JIS.
        {"/d/\xe5\xb8\xb3\xe7\xa5\xa8.pmd", CCommandLineInfo::FileOpen, "\\d\\\x92\xa0\x95\x5b.pmd", TRUE, ""},
    };
    // One application object serves all rows; the parsed result is created anew for each, so no
    // switch carries over to the next row.
    CWinApp app("FwCmdLine");
    for (const Case& c : cases) {
        std::string line = c.line;
        // The member is a plain pointer to writable text, so each row is copied into a string that
        // lives until the parse is done.
        app.m_lpCmdLine = line.data();
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.line;
        EXPECT_EQ(std::string(info.m_strFileName), c.file) << c.line;
        EXPECT_EQ(info.m_bShowSplash, c.splash) << c.line;
        EXPECT_EQ(std::string(info.m_strPrinterName), c.printer) << c.line;
        EXPECT_FALSE(info.m_bBadArgument) << c.line;
    }
    // The last row's string ended with the loop, so the pointer is cleared before the application
    // object is destroyed.
    app.m_lpCmdLine = nullptr;
}

TEST(FwApp, ProgramsSeeTheParametersOneByOne) {
    // A program's own switches come to ParseParam with their flag and the last one marked.
    struct Recorder : CCommandLineInfo {
        std::vector<std::string> seen;
        void ParseParam(const TCHAR* p, BOOL bFlag, BOOL bLast) override {
            // The entry is recorded before the base class sees it: switches come without their
            // dash, and the marks show how each one was classified.
            seen.push_back(std::string(bFlag ? "flag " : "") + p + (bLast ? " (last)" : ""));
            // The base class has to be called, because it is what turns the dde switch into the
            // shell command checked below.
            CCommandLineInfo::ParseParam(p, bFlag, bLast);
        }
    };
    CWinApp app("FwCmdLine");
    std::string line = "-dde -mode S /dir name";
    app.m_lpCmdLine = line.data();
    Recorder r;
    app.ParseCommandLine(r);
    // The value after an unknown switch arrives as an ordinary name: S is not tied to mode. A
    // leading slash makes no switch, and the path is already converted when it gets here.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"flag dde", "flag mode", "S", "\\dir", "name (last)"}));
    // The names that follow do not turn the command into an open once -dde has set it.
    EXPECT_EQ(r.m_nShellCommand, CCommandLineInfo::FileDDE);
    app.m_lpCmdLine = nullptr;
}

TEST(FwApp, AParameterShiftJisCannotHoldEndsTheStart) {
    // A character without a Shift-JIS spelling (U+00E9) or bytes that are no
    // UTF-8 at all: the parameters after it are not read, and the shell
    // command fails after one numbered message.
    struct Recorder : CCommandLineInfo {
        int seen = 0;
        void ParseParam(const TCHAR* p, BOOL bFlag, BOOL bLast) override {
            ++seen;
            CCommandLineInfo::ParseParam(p, bFlag, bLast);
        }
    };
    // Both lines begin with a good switch and end with a good name, which shows where reading
    // stops: the first parameter is delivered and the last is not.
    for (const char* text : {"-nologo caf\xc3\xa9.pmd other", "-nologo \xff\xfe other"}) {
        CWinApp app("FwCmdLine");
        std::string line = text;
        app.m_lpCmdLine = line.data();
        Recorder r;
        // Messages recorded earlier are dropped, so the count below belongs to this parse alone.
        seam::Clear();
        app.ParseCommandLine(r);
        // The pointer is cleared before the checks, since a failing ASSERT leaves the test at once
        // and the string is destroyed before the application object.
        app.m_lpCmdLine = nullptr;
        // Only -nologo was delivered; the unreadable parameter itself never reaches ParseParam.
        EXPECT_EQ(r.seen, 1) << text;
        EXPECT_TRUE(r.m_bBadArgument) << text;
        // The command is neither the default new document nor an open, so a bad name cannot start
        // the program with an empty form instead.
        EXPECT_EQ(r.m_nShellCommand, CCommandLineInfo::FileNothing) << text;
        ASSERT_EQ(seam::Recorded().size(), 1u) << text;
        EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(QIV_MSG_BAD_ARGUMENT));
        EXPECT_FALSE(app.ProcessShellCommand(r)) << text;
    }
}

TEST(FwApp, PromptTextsTakeTheirArgumentsAndParts) {
    struct Case {
        const char* format;
        const char* a;
        const char* b;
        const char* expected;
    };
    // A placeholder may repeat and come in any order. A percent sign with no digit after it stays
    // as text, and a number above the argument count is replaced by nothing.
    const Case cases[] = {
        {"%1 を開きます", "x.pmd", "", "x.pmd を開きます"},
        {"%2-%1-%2", "a", "b", "b-a-b"},
        {"100%", "a", "b", "100%"},
        {"%3 stays empty", "a", "b", " stays empty"},
    };
    for (const Case& c : cases) {
        CString out;
        LPCTSTR args[] = {c.a, c.b};
        AfxFormatStrings(out, c.format, args, 2);
        EXPECT_EQ(std::string(out), c.expected) << c.format;
    }
    CString part;
    // Parts are separated by newlines and counted from 0. The text starts with a newline, so part
    // 0 is empty, the two Samples are 1 and 2, the filter is 3 and the extension 4.
    EXPECT_TRUE(AfxExtractSubString(part, "\nSample\nSample\nfilter\n.smp", 4));
    EXPECT_EQ(std::string(part), ".smp");
    // An empty part that exists is a success with empty text; only an index past the last part, as
    // in the third call, returns FALSE.
    EXPECT_TRUE(AfxExtractSubString(part, "\nSample", 0));
    EXPECT_TRUE(part.IsEmpty());
    EXPECT_FALSE(AfxExtractSubString(part, "a\nb", 2));
    // The framework's own prompt text lives in the layer's resources.
    AfxFormatString1(part, AFX_IDP_ASK_TO_SAVE, "doc");
    // Just the inserted name is looked for, so the wording of the prompt may change.
    EXPECT_NE(std::string(part).find("doc"), std::string::npos);
}

TEST(FwApp, RecentFilesMoveUpDropOutAndSurviveTheProfile) {
    CWinApp app("FwRecent");
    app.LoadStdProfileSettings(3);
    // The next line binds a reference to the list, so a null pointer has to end the test here.
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    CRecentFileList& list = *app.m_pRecentFileList;
    // With room for three, the list runs a; b a; c b a. The upper-case spelling then matches a,
    // replaces it and moves to the front: A c b. Adding e pushes b out, leaving e A c.
    for (const char* f : {"/d/a.smp", "/d/b.smp", "/d/c.smp", "/D/A.SMP", "/d/e.smp"}) app.AddToRecentFileList(f);
    // The same file in another case moved up; the oldest dropped out.
    EXPECT_EQ(std::string(list[0]), "/d/e.smp");
    EXPECT_EQ(std::string(list[1]), "/D/A.SMP");
    EXPECT_EQ(std::string(list[2]), "/d/c.smp");
    app.SaveStdProfileSettings();

    // The same program name leads to the same profile, so this second object reads what the first
    // one has just saved.
    CWinApp again("FwRecent");
    again.LoadStdProfileSettings(2);
    EXPECT_EQ(std::string((*again.m_pRecentFileList)[0]), "/d/e.smp");
    EXPECT_EQ(std::string((*again.m_pRecentFileList)[1]), "/D/A.SMP");
    // A shorter list written back leaves no third entry behind.
    again.SaveStdProfileSettings();
    // The first save wrote three entries, so the shorter save must also clear the one it no longer
    // uses; otherwise a later, longer list would bring back c.smp.
    EXPECT_TRUE(again.GetProfileString("Recent File List", "File3", "").IsEmpty());
    EXPECT_EQ(std::string(again.GetProfileString("Recent File List", "File1", "")), "/d/e.smp");
}

TEST_F(Program, RecentFileMenuListsTheFilesOrShowsThePlaceholderGreyed) {
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_SAMPLE_MAIN));
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // The count is taken while the menu still holds its single placeholder, as the base for the
    // comparisons below.
    UINT itemsBefore = file->GetMenuItemCount();
    // SendMessage returns after the handler has run, so the menu can be examined right away. With
    // no recent files the placeholder stays and is greyed.
    app.m_pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), 0);
    EXPECT_TRUE(file->GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);

    app.AddToRecentFileList("/d/one.smp");
    app.AddToRecentFileList("/d/two.smp");
    app.m_pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), 0);
    // Two files add only one item, because the first takes over the placeholder's position and
    // command number.
    EXPECT_EQ(file->GetMenuItemCount(), itemsBefore + 1);
    CString text;
    file->GetMenuString(ID_FILE_MRU_FILE1, text, MF_BYCOMMAND);
    // The newest file comes first, and its number is the menu's access key.
    EXPECT_EQ(std::string(text), "&1 /d/two.smp");
    file->GetMenuString(ID_FILE_MRU_FILE1 + 1, text, MF_BYCOMMAND);
    EXPECT_EQ(std::string(text), "&2 /d/one.smp");
    // The entry inserted by the update must be usable, not greyed like the placeholder it follows.
    EXPECT_FALSE(file->GetMenuState(ID_FILE_MRU_FILE1 + 1, MF_BYCOMMAND) & MF_GRAYED);
    // Opened again, the menu does not grow.
    app.m_pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), 0);
    EXPECT_EQ(file->GetMenuItemCount(), itemsBefore + 1);
}

TEST_F(Program, RecentFileThatNoLongerOpensLeavesTheList) {
    // This path lies in the test's own directory and no file is created there, so the open has to
    // fail.
    app.AddToRecentFileList((qivtest::PrivateRoot() + "/gone.smp").c_str());
    // The command number of the first entry opens the file at index 0 of the list.
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    EXPECT_EQ(app.DocCount(), 0);
    // It was the only entry, so index 0 is empty once it has been removed.
    EXPECT_TRUE((*app.m_pRecentFileList)[0].IsEmpty());
    EXPECT_EQ(seam::Recorded().size(), 1u);  // the reason, once
}

TEST_F(Program, ShellCommandNewRunsTheProgramsOwnNew) {
    // An untouched object already asks for a new document, as an empty command line does.
    CCommandLineInfo info;
    EXPECT_TRUE(app.ProcessShellCommand(info));
    EXPECT_EQ(app.DocCount(), 1);
    // An open of a file that is not there fails the start.
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    // The same object is used again: only the command and the file name change before the second
    // call.
    info.m_strFileName = (qivtest::PrivateRoot() + "/none.smp").c_str();
    EXPECT_FALSE(app.ProcessShellCommand(info));
}
