// The document manager: the file dialog's filters, the request-folder rule
// of the save dialog, and the document strings of the templates.
#include <gtest/gtest.h>

#include "kladetempl.h"
#include "plat/dialog.h"
#include "plat/sjis.h"
#include "shellres.h"
#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

std::string Sjis(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

std::string AllFiles() {
    CString all;
    all.LoadString(AFX_IDS_ALLFILTER);
    return std::string(all) + "|*.*||";
}

}  // namespace

TEST(ShellTemplates, FiltersFollowTheRegisteredTemplates) {
    const std::string pmd = Sjis("帳票定義体 (*.pmd) |*.pmd|");
    const std::string pxd = Sjis("帳票定義体 (*.pxd)|*.pxd|");
    const std::string ovd = Sjis("ｵｰﾊﾞﾚｲ定義体 (*.ovd)|*.ovd|");
    const std::string smd = Sjis("画面帳票定義体 (*.smd)|*.smd|");
    struct Case {
        DWORD mode;
        std::string all;
        const char* firstExt;
    };
    const Case cases[] = {
        {0, pmd + pxd + ovd + smd, "pmd"},
        {1, pmd + ovd + smd, "pmd"},
        {2, pxd + pmd + ovd + smd, "pxd"},
    };
    for (const Case& c : cases) {
        Installation inst(c.mode);
        inst.AddForm("NEWONE", false);
        RunningApp run("NEWONE");
        ASSERT_TRUE(run.started);
        CString ext;
        int index = 0;
        CString filter = run.app->GetDocManager()->BuildFilter(nullptr, ext, index);
        EXPECT_EQ(std::string(filter), c.all + AllFiles()) << c.mode;
        EXPECT_EQ(std::string(ext), c.firstExt);
        EXPECT_EQ(index, 1);
        // One template: its entry, then all files.
        filter = run.app->GetDocManager()->BuildFilter(run.app->m_pOvdTemplate, ext, index);
        EXPECT_EQ(std::string(filter), ovd + AllFiles());
        EXPECT_EQ(std::string(ext), "ovd");
    }
}

TEST(ShellTemplates, SaveOutsideTheRequestFolderAsksFirst) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    CKladeCommandLineInfo info;
    info.m_bMode = info.m_bDir = TRUE;
    info.m_strMode = "S";
    info.m_strDir = "D:\\f";
    CStartRequest request;
    ASSERT_TRUE(request.ReadCommandLine(info));
    run.app->GetDocManager()->SetStartRequest(&request);

    // The user picks another folder, refuses message 6000, then picks the request folder.
    std::vector<std::string> proposed;
    const char* answers[] = {"E:\\x\\y.pmd", "D:\\F\\z.pmd"};
    int round = 0;
    seam::SetDialogScript(QIV_IDD_FILESAVE, [&](seam::ModalDialog& d) {
        proposed.push_back(d.GetText(QIV_IDC_PATH));
        d.SetText(QIV_IDC_PATH, answers[round++]);
        d.PressButton(IDOK);
    });
    seam::Clear();
    seam::PushAnswer(IDCANCEL);
    CString name = "C:\\old\\form.pmd";
    BOOL chosen = run.app->GetDocManager()->DoPromptFileName(name, AFX_IDS_SAVEFILE, 0, FALSE, nullptr);
    seam::RemoveDialogScript(QIV_IDD_FILESAVE);
    run.app->GetDocManager()->SetStartRequest(nullptr);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(std::string(name), "D:\\F\\z.pmd");
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 6000u);
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(proposed[0], "D:\\f\\form.pmd");
    EXPECT_EQ(proposed[1], "D:\\f\\y.pmd");
}
