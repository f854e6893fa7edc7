// Commands of the application while the designer runs: About, close all,
// the clipboard blocks, and the active document that idle time tracks.
#include <gtest/gtest.h>

#include "shellres.h"
#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

TEST(ShellCommands, AboutRunsModally) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    bool ran = false;
    seam::SetDialogScript(IDD_ABOUTBOX, [&](seam::ModalDialog& d) {
        ran = true;
        d.PressButton(IDOK);
    });
    seam::Clear();
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    seam::RemoveDialogScript(IDD_ABOUTBOX);
    EXPECT_TRUE(ran);
    EXPECT_EQ(seam::RecordedDialogs(), std::vector<UINT>{IDD_ABOUTBOX});
}

TEST(ShellCommands, IdleTracksTheActiveDocument) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    CKladeDoc* doc = run.OpenDocument();
    ASSERT_NE(doc, nullptr);
    plat::wnd::PumpMessages();
    run.app->AddUpdateFlags(UPDATE_FORMAT | UPDATE_LINEINSERT);
    run.app->OnIdle(0);
    EXPECT_EQ(run.app->GetActiveDoc(), doc);
    EXPECT_EQ(doc->m_nStatusTextUpdates, 1);
    EXPECT_EQ(run.app->GetUpdateFlags(), 0u);
    // The same document again: no second prompt update.
    run.app->OnIdle(0);
    EXPECT_EQ(doc->m_nStatusTextUpdates, 1);
}

TEST(ShellCommands, RecreateAsksFirst) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    CKladeDoc* first = run.OpenDocument();
    struct Case {
        int answer;
        bool replaced;
    };
    for (Case c : {Case{IDNO, false}, Case{IDYES, true}}) {
        seam::Clear();
        seam::PushAnswer(c.answer);
        run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_RECREATE);
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, 4516u);
        CKladeDoc* now = run.OpenDocument();
        EXPECT_EQ(now != first, c.replaced);
        // One form at a time: the old one closed without a question.
        int count = 0;
        for (POSITION t = run.app->GetFirstDocTemplatePosition(); t;) {
            CDocTemplate* tmpl = run.app->GetNextDocTemplate(t);
            for (POSITION d = tmpl->GetFirstDocPosition(); d; ++count) tmpl->GetNextDoc(d);
        }
        EXPECT_EQ(count, 1);
    }
}

TEST(ShellCommands, ClipboardBlocksAreOnlyForgotten) {
    CKladeApp app;
    HGLOBAL blocks[3] = {GlobalAlloc(GMEM_MOVEABLE, 8), GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 8), nullptr};
    app.SetClipItemData(blocks[0]);
    app.SetClipLineData(blocks[1]);
    app.SetClipOvdData(blocks[2]);
    app.FreeClipboardData();
    for (HGLOBAL h : app.m_hClipData) EXPECT_EQ(h, nullptr);
    // The blocks are still the owner's to free.
    for (HGLOBAL h : blocks) {
        if (h) {
            EXPECT_EQ(GlobalFree(h), nullptr);
        }
    }
}

TEST(ShellCommands, UndoTrimKeepsTheNewest) {
    CUndoMng undo;
    for (int i = 1; i <= 5; ++i) undo.Add(i);
    undo.m_redo = {7, 8, 9};
    undo.Trim(2);
    EXPECT_EQ(undo.m_records, (std::vector<int>{4, 5}));
    EXPECT_EQ(undo.m_redo, (std::vector<int>{8, 9}));
    undo.Trim(10);
    EXPECT_EQ(undo.m_records.size(), 2u);
}
