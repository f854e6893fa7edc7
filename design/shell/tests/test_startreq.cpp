// A partner's start request: which switches take which value, what is
// refused, and the file the designer is told to make or open.
#include <gtest/gtest.h>

#include <string>

#include "plat/winapp.h"
#include "startreq.h"

namespace {

// What one command line leaves behind: the parsed switches, the request read from them and that
// reading's answer. Parse fills these objects and resets none of them, so each line needs a fresh
// Parsed.
struct Parsed {
    CKladeCommandLineInfo info;
    CStartRequest request;
    BOOL accepted = FALSE;
};

void Parse(const std::string& line, Parsed& out) {
    CWinApp app("ShellCmdLine");
    // m_lpCmdLine gets a writable buffer, which the const line can't give. The copy dies before
    // app does, so the pointer is cleared below while text is still alive.
    std::string text = line;
    app.m_lpCmdLine = text.data();
    app.ParseCommandLine(out.info);
    app.m_lpCmdLine = nullptr;
    // Reading comes after ParseCommandLine, because the request takes its switches from the filled
    // info.
    out.accepted = out.request.ReadCommandLine(out.info);
}

}  // namespace

// Mode S makes a file and mode U opens one. With -dir D:\f and -name E:\g\B.pxd, S keeps only the
// name and gives D:\f\B.pxd, while U keeps the path as sent. A known extension stays as typed
// (a.PXD), and any other gets one added (a.txt.pxd).
TEST(StartRequest, RequestsBecomeTheShellCommandOnTheTarget) {
    struct Case {
        const char* line;
        BOOL accepted;
        int command;       // when accepted
        const char* file;  // the command line's file name when accepted
        // 1 for a .pxd target, 0 for an .ovd one. Refused rows carry fillers here that are not
        // compared.
        int kind;
    };
    const Case cases[] = {
        {R"(-dde -mode S -dir D:\f -name A)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\A.pxd)", 1},
        {R"(-dde -mode S -dir D:\f -name A -ovd)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\A.ovd)", 0},
        {R"(-dde -mode s -dir D:\f -name A -PXD)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\A.pxd)", 1},
        {R"(-dde -mode U -dir D:\f -name E:\g\B.pxd)", TRUE, CCommandLineInfo::FileOpen, R"(E:\g\B.pxd)", 1},
        {R"(-dde -mode S -dir D:\f -name E:\g\B.pxd)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\B.pxd)", 1},
        {R"(-dde -mode S -dir D:\f -NAME a.PXD)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\a.PXD)", 1},
        {R"(-dde -mode S -dir D:\f -name a.txt)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\a.txt.pxd)", 1},
        {R"(-dde -mode S -dir D:\f)", TRUE, CCommandLineInfo::FileNew, R"(D:\f\)", 1},
        // Refusals: no mode, an unknown letter, a switch without a value, an open without a name.
        {"-dde", FALSE, 0, "", 1},
        {R"(-dde -mode X -dir D:\f -name A)", FALSE, 0, "", 1},
        {R"(-dde -mode U -dir D:\f)", FALSE, 0, "", 1},
        {R"(-dde -mode S -dir D:\f -name)", FALSE, 0, "", 1},
        {R"(-dde -prj -mode S)", FALSE, 0, "", 1},
        // "mode" is only known in lower case: MODE leaves the request without one.
        {R"(-dde -MODE S -dir D:\f -name A)", FALSE, 0, "", 1},
    };
    for (const Case& c : cases) {
        Parsed p;
        Parse(c.line, p);
        EXPECT_EQ(p.accepted, c.accepted) << c.line;
        // Holds for refused lines too: the request counts as made once -dde is there, whether or
        // not the rest can be used.
        EXPECT_EQ(p.request.IsRequested(), 1) << c.line;
        // A row refused against expectation has already failed above, so its file and command are
        // skipped instead of adding more failures.
        if (!c.accepted || !p.accepted) continue;
        EXPECT_EQ(p.info.m_nShellCommand, c.command) << c.line;
        EXPECT_EQ(std::string(p.info.m_strFileName), c.file) << c.line;
        EXPECT_EQ(p.request.GetKind(), c.kind) << c.line;
        EXPECT_FALSE(p.info.m_bShowSplash) << c.line;
    }
}

// A value goes to a waiting switch in a fixed order, not the order typed. In "-dir -mode -prj X Y
// Z" three switches wait, so X goes to prj, Y to dir and Z to mode. In "-prj P -unknown V" nothing
// known is waiting when V comes, so none of the five strings takes it.
TEST(StartRequest, ValuesGoToTheEarliestFlaggedSwitch) {
    struct Case {
        const char* line;
        const char* prj;
        const char* dir;
        const char* wiz;
        const char* name;
        const char* mode;
    };
    const Case cases[] = {
        {"-prj -dir P D", "P", "D", "", "", ""},
        {"-dir -mode -prj X Y Z", "X", "Y", "", "", "Z"},
        {"-name N -wiz W", "", "", "W", "N", ""},
        {"-prj P -unknown V", "P", "", "", "", ""},
    };
    for (const Case& c : cases) {
        CWinApp app("ShellCmdLine");
        std::string text = c.line;
        app.m_lpCmdLine = text.data();
        CKladeCommandLineInfo info;
        app.ParseCommandLine(info);
        app.m_lpCmdLine = nullptr;
        EXPECT_EQ(std::string(info.m_strPrj), c.prj) << c.line;
        EXPECT_EQ(std::string(info.m_strDir), c.dir) << c.line;
        EXPECT_EQ(std::string(info.m_strWiz), c.wiz) << c.line;
        EXPECT_EQ(std::string(info.m_strName), c.name) << c.line;
        EXPECT_EQ(std::string(info.m_strMode), c.mode) << c.line;
    }
}

TEST(StartRequest, WizardFileWithoutFolderComesFromTheRequestFolder) {
    struct Case {
        const char* wiz;
        const char* file;
    };
    const Case cases[] = {{"a.wiz", R"(D:\f\a.wiz)"}, {R"(E:\w\a.wiz)", R"(E:\w\a.wiz)"}};
    for (const Case& c : cases) {
        Parsed p;
        Parse(std::string(R"(-dde -mode S -dir D:\f -name A -wiz )") + c.wiz, p);
        ASSERT_TRUE(p.accepted) << c.wiz;
        EXPECT_EQ(std::string(p.request.GetWizardFile()), c.file);
    }
}

// S and A are used up by their switches, which leaves FORM as the file name. No CStartRequest
// reads the line here, so this is the parser's result alone.
TEST(StartRequest, WithoutTheDdeSwitchTheFileNameStaysAPlainOpen) {
    CWinApp app("ShellCmdLine");
    std::string text = "-mode S -name A FORM";
    app.m_lpCmdLine = text.data();
    CKladeCommandLineInfo info;
    app.ParseCommandLine(info);
    app.m_lpCmdLine = nullptr;
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(std::string(info.m_strMode), "S");
    EXPECT_TRUE(info.m_bShowSplash);
}
