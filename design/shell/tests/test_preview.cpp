// The print preview offscreen: its toggles and captions, Print and Close,
// the main window that cannot close meanwhile; the repeat-count dialog.
#include <gtest/gtest.h>

#include "cmnmessage.h"
#include "kladeview.h"
#include "plat/bars.h"
#include "preview.h"
#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

// Opens a form and finds its form view. view can be set only when doc is, so the tests check view
// alone before they use either.
struct PreviewRun {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CKladeDoc* doc = nullptr;
    CKladeView* view = nullptr;
    PreviewRun() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        doc = run->OpenDocument();
        // A form whose format takes partition lines (a new form is a card).
        if (doc) doc->GetMedMng()->SetFormatType(0);
        // Takes the first CKladeView and passes over views of other types. Without a document the
        // position is null and the loop does not run.
        for (POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr; pos && !view;)
            view = dynamic_cast<CKladeView*>(doc->GetNextView(pos));
        plat::wnd::PumpMessages();
    }
    CWnd* Main() const { return run->app->m_pMainWnd; }
    // The pump after the command lets posted follow-up messages run before a test looks at the
    // result.
    void Command(UINT id) const {
        Main()->SendMessage(WM_COMMAND, id);
        plat::wnd::PumpMessages();
    }
    // Looked up afresh on each call, because opening and closing the preview changes the frame's
    // active view. Null means another kind of view is active.
    CMyPreviewView* Preview() const {
        auto* frame = dynamic_cast<CFrameWnd*>(Main());
        return frame ? dynamic_cast<CMyPreviewView*>(frame->GetActiveView()) : nullptr;
    }
    // The button texts are refreshed by the idle update, which is sent here by hand; otherwise the
    // text from before a toggle could be read. Needs an open preview.
    std::string Caption(int id) const {
        CWnd* bar = Preview()->GetToolBar();
        bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        CString text;
        bar->GetDlgItem(id)->GetWindowText(text);
        return std::string(text);
    }
};

}  // namespace

TEST(ShellPreview, TogglesCaptionsAndClose) {
    PreviewRun p;
    ASSERT_NE(p.view, nullptr);
    p.Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(p.Preview(), nullptr);
    EXPECT_TRUE(CMyPreviewView::IsActive());
    struct Case {
        int button;
        UINT shownText, hiddenText;
        std::function<bool()> shown;
    };
    // Each row pairs a button with its two caption texts and a function that reads the live state,
    // so the same row serves before and after the press.
    const Case cases[] = {
        {IDC_PV_GRID, 489, 488, [&] { return p.doc->GetGrid()->m_display != 0; }},
        {IDC_PV_OVERLAY, 491, 490, [&] { return p.doc->IsOverlayShow() != FALSE; }},
        {IDC_PV_LINES, 493, 492, [&] { return p.doc->IsPartitionLineShow() != FALSE; }},
        {IDC_PV_SCALE, 495, 494, [&] { return p.view->m_bPrintScale != FALSE; }},
    };
    for (const Case& c : cases) {
        // The starting state is read rather than assumed, so the check holds whichever way a
        // toggle begins.
        bool before = c.shown();
        EXPECT_EQ(p.Caption(c.button), MyLoadString(before ? c.shownText : c.hiddenText)) << c.button;
        // The form view records the preview's picture again.
        p.Command(static_cast<UINT>(c.button));
        EXPECT_NE(c.shown(), before) << c.button;
        EXPECT_NE(p.view->m_hPreviewEmf, nullptr) << c.button;
        EXPECT_EQ(p.Caption(c.button), MyLoadString(before ? c.hiddenText : c.shownText)) << c.button;
    }
    // The main window stays while the preview holds it.
    p.Main()->SendMessage(WM_CLOSE);
    EXPECT_NE(p.Main()->m_hWnd, nullptr);
    p.Command(IDC_PV_CLOSE);
    EXPECT_FALSE(CMyPreviewView::IsActive());
    EXPECT_EQ(p.Preview(), nullptr);
    EXPECT_FALSE(p.view->m_wPrintShow & PRINTSHOW_FROMPREVIEW);
}

TEST(ShellPreview, PrintPrintsAtOnceWithoutThePrintDialog) {
    PreviewRun p;
    ASSERT_NE(p.view, nullptr);
    p.Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(p.Preview(), nullptr);
    // Static, so that the lambda can count without a capture; set to zero separately because the
    // value outlives a run of the test.
    static int dialogs = 0;
    dialogs = 0;
    seam::SetDialogScript(QIV_IDD_PRINT, [](seam::ModalDialog& d) {
        ++dialogs;
        // If the dialog did appear, OK would end it and the count would report the failure.
        d.PressButton(IDOK);
    });
    p.Command(IDC_PV_PRINT);
    seam::RemoveDialogScript(QIV_IDD_PRINT);
    EXPECT_FALSE(CMyPreviewView::IsActive());
    EXPECT_EQ(dialogs, 0);
    // The print run took the preview's state and gave the view its own back.
    EXPECT_EQ(p.view->m_wPrintShow, 0);
}

TEST(ShellPreview, RepeatDialogGivesTheCountOnOkOnly) {
    struct Case {
        int button;
        const char* text;
        INT_PTR result;
        UINT count;
    };
    // Both passes type 5 over the 1 set beforehand: OK hands over 5, Cancel keeps 1.
    for (Case c : {Case{IDOK, "5", IDOK, 5}, Case{IDCANCEL, "5", IDCANCEL, 1}}) {
        CPreviewRepeatDlg dlg;
        dlg.m_nRepeat = 1;
        seam::SetDialogScript(IDD_PREVIEW_REPEAT, [&](seam::ModalDialog& d) {
            EXPECT_EQ(d.GetText(IDC_REPEAT_COUNT), "1");
            d.SetText(IDC_REPEAT_COUNT, c.text);
            d.PressButton(c.button);
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        seam::RemoveDialogScript(IDD_PREVIEW_REPEAT);
        EXPECT_EQ(dlg.m_nRepeat, c.count);
    }
}
