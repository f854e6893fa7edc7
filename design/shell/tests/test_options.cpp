// The options sheet through the modal seam: a refused undo count keeps the
// page, OK reaches every open document, Cancel changes nothing.
#include <gtest/gtest.h>

#include "kladeoptions.h"
#include "optsheet.h"
#include "shellres.h"
#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

struct OptionsRun {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CKladeDoc* doc = nullptr;
    OptionsRun() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        doc = run->OpenDocument();
        for (int i = 1; i <= 10; ++i) doc->GetUndoMng()->Add(i);
    }
    void Options() { run->app->m_pMainWnd->SendMessage(WM_COMMAND, ID_OPTIONS); }
};

}  // namespace

TEST(ShellOptions, RefusedUndoCountKeepsThePageThenOkTrimsEveryDocument) {
    OptionsRun o;
    ASSERT_NE(o.doc, nullptr);
    bool stayed = false;
    seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) {
        d.SetText(IDC_OPT_UNDO, "300");
        d.PressButton(IDOK);
        stayed = !d.IsEnded();
        d.SetText(IDC_OPT_UNDO, "3");
        d.PressButton(IDOK);
    });
    seam::Clear();
    o.Options();
    seam::RemoveDialogScript(IDD_OPT_ATR);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 2206u);
    EXPECT_EQ(o.run->app->m_pOptions->UndoCount, 3);
    EXPECT_EQ(o.doc->GetUndoMng()->m_records, (std::vector<int>{8, 9, 10}));
}

TEST(ShellOptions, CancelAndUnchangedOkLeaveEverything) {
    for (int button : {IDCANCEL, IDOK}) {
        OptionsRun o;
        ASSERT_NE(o.doc, nullptr);
        const int mru = o.run->app->m_pOptions->MRUCount;
        seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) {
            if (button == IDCANCEL) d.SetText(IDC_OPT_UNDO, "3");
            d.PressButton(button);
        });
        o.Options();
        seam::RemoveDialogScript(IDD_OPT_ATR);
        EXPECT_EQ(o.run->app->m_pOptions->UndoCount, 10) << button;
        EXPECT_EQ(o.run->app->m_pOptions->MRUCount, mru) << button;
        EXPECT_EQ(o.doc->GetUndoMng()->m_records.size(), 10u) << button;
    }
}

TEST(ShellOptions, ResizeHandleSizesOutsideTheThreeBecomeStandard) {
    struct Case {
        int stored;
        int afterOk;
    };
    for (Case c : {Case{4, 4}, Case{5, 6}, Case{8, 8}}) {
        OptionsRun o;
        o.run->app->m_pOptions->ResizeHandle = c.stored;
        seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) { d.PressButton(IDOK); });
        o.Options();
        seam::RemoveDialogScript(IDD_OPT_ATR);
        EXPECT_EQ(o.run->app->m_pOptions->ResizeHandle, c.afterOk) << c.stored;
    }
}
