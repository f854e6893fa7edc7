// The document manager: the file dialog's filters, the request-folder rule
// of the save dialog, and the document strings of the templates.
#include <gtest/gtest.h>

#include "kladetempl.h"
#include "manageovditm.h"
#include "plat/dialog.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "shellres.h"
#include "shelltest.h"

namespace seam = plat::msgseam;
namespace fs = std::filesystem;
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
    // The dialog shows the paths with "/".
    EXPECT_EQ(proposed[0], "D:/f/form.pmd");
    EXPECT_EQ(proposed[1], "D:/f/y.pmd");
}

// File > Open of an overlay file through the open dialog opens it in an
// overlay document of the overlay template, beside the open form and with
// no message: the overlay document reads the file itself and never looks
// for a form's work print script (message 7004).
TEST(ShellTemplates, FileOpenOfAnOverlayOpensAnOverlayDocument) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    const fs::path other = inst.resources.parent_path() / "overlays";
    fs::create_directories(other);
    const std::string ovd = (other / "PLAIN.ovd").string();
    {
        CManageOvdItm overlay;
        overlay.SetWidthSize(5000);
        overlay.SetHightSize(7000);
        ASSERT_EQ(overlay.SaveFile(nullptr, ovd.c_str()), 1);
    }
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
        d.SetText(QIV_IDC_PATH, plat::FromNativePath(ovd));
        d.PressButton(IDOK);
    });
    seam::Clear();
    run.app->OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, nullptr);
    seam::RemoveDialogScript(QIV_IDD_FILEOPEN);
    plat::wnd::PumpMessages();
    EXPECT_TRUE(seam::Recorded().empty()) << seam::Recorded().front().number;
    CKladeDoc* opened = nullptr;
    POSITION pos = run.app->m_pOvdTemplate->GetFirstDocPosition();
    if (pos) opened = dynamic_cast<CKladeDoc*>(run.app->m_pOvdTemplate->GetNextDoc(pos));
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsMedDoc());
    EXPECT_EQ(std::string(opened->GetTitle()), "PLAIN.ovd") << opened->GetPathName();
}
