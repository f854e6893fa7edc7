// The documents' child frames: the mode tabs and the edit mode they set,
// the tree pane hidden and shown at its former width, the splitter bar that
// cannot be dragged while the pane is hidden, and what the frames ignore.
#include <gtest/gtest.h>

#include "childfrm.h"
#include "kladetempl.h"
#include "kladeview.h"
#include "shellres.h"
#include "shelltest.h"

using shelltest::Installation;
using shelltest::RunningApp;

namespace {

CKladeView* FormView(CDocument* doc) {
    for (POSITION pos = doc->GetFirstViewPosition(); pos;)
        if (auto* view = dynamic_cast<CKladeView*>(doc->GetNextView(pos))) return view;
    return nullptr;
}

CChildFrame* FrameOf(CDocument* doc) {
    CKladeView* view = FormView(doc);
    return view ? dynamic_cast<CChildFrame*>(view->GetParentFrame()) : nullptr;
}

std::vector<std::string> Tabs(CTabCtrl* tabs) {
    std::vector<std::string> captions;
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        char text[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        tabs->GetItem(i, &item);
        captions.emplace_back(text);
    }
    return captions;
}

int TreeWidth(CSplitWnd* splitter) {
    int current = 0, minimum = 0;
    splitter->GetColumnInfo(0, current, minimum);
    return current;
}

// A click and drag on the splitter, in its client coordinates.
void Drag(CSplitWnd* splitter, CPoint from, CPoint to) {
    splitter->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    splitter->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    splitter->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

class ChildFrames : public ::testing::Test {
protected:
    void SetUp() override {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        ASSERT_TRUE(run->started);
        doc = run->OpenDocument();
        ASSERT_NE(doc, nullptr);
        frame = FrameOf(doc);
        ASSERT_NE(frame, nullptr);
        plat::wnd::PumpMessages();
    }
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CKladeDoc* doc = nullptr;
    CChildFrame* frame = nullptr;
};

}  // namespace

TEST_F(ChildFrames, TabsFollowTheFormAndSetItsEditMode) {
    CTabCtrl* tabs = frame->GetModeTabs();
    ASSERT_NE(tabs, nullptr);
    // A new form is a card, without Fix mode: its view keeps only "All".
    EXPECT_EQ(Tabs(tabs), std::vector<std::string>{"All"});
    frame->ShowModeTabs(TRUE);
    EXPECT_EQ(Tabs(tabs), (std::vector<std::string>{"All", "Fix", "Preview"}));
    // Hiding keeps "All"; showing again adds the two once.
    frame->ShowModeTabs(FALSE);
    EXPECT_EQ(Tabs(tabs), std::vector<std::string>{"All"});
    frame->ShowModeTabs(TRUE);
    frame->ShowModeTabs(TRUE);
    EXPECT_EQ(Tabs(tabs), (std::vector<std::string>{"All", "Fix", "Preview"}));

    struct Case {
        int mode, tab;
    };
    for (Case c : {Case{0, 0}, Case{2, 1}, Case{3, 2}, Case{1, 0}, Case{7, 0}}) {
        frame->SelectModeTab(c.mode, 99);
        EXPECT_EQ(tabs->GetCurSel(), c.tab) << c.mode;
    }

    // Choosing "Preview" as the user does: the bar passes the note on.
    CKladeView* view = FormView(doc);
    shelltest::Hints(view).clear();
    tabs->SetCurSel(2);
    NMHDR note{tabs->m_hWnd, IDC_MODETAB, TCN_SELCHANGE};
    LRESULT result =
        frame->GetModeBar()->SendMessage(WM_NOTIFY, IDC_MODETAB, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(doc->GetMedMng()->GetEditMode(), 3);
    // The editing state is left first (the selection and its frame cleared,
    // hint 7), then the views are refreshed.
    EXPECT_EQ(shelltest::Hints(view),
              (std::vector<LPARAM>{HINT_SELECTION, HINT_SELECTFRAME, HINT_ENDEDIT, HINT_ALL}));

    frame->EnableModeTabs(FALSE);
    EXPECT_FALSE(tabs->IsWindowEnabled());
    frame->EnableModeTabs(TRUE);
    EXPECT_TRUE(tabs->IsWindowEnabled());
}

TEST_F(ChildFrames, TheTreePaneComesBackAtTheWidthItHad) {
    CSplitWnd* splitter = frame->GetSplitter();
    ASSERT_TRUE(splitter->IsTreeShown());
    EXPECT_EQ(TreeWidth(splitter), TREEPANE_WIDTH);
    // The user drags the bar to 180.
    Drag(splitter, CPoint(TREEPANE_WIDTH + 2, 100), CPoint(180, 100));
    ASSERT_EQ(TreeWidth(splitter), 180);
    CKladeView* view = FormView(doc);
    for (int round = 0; round < 2; ++round) {
        shelltest::Hints(view).clear();
        frame->SendMessage(WM_COMMAND, ID_TOGGLE_TREE);
        EXPECT_FALSE(splitter->IsTreeShown());
        EXPECT_FALSE(doc->IsTreeShow());
        EXPECT_EQ(TreeWidth(splitter), 0);
        EXPECT_EQ(frame->GetActiveView(), view);
        // Hidden: the bar neither drags nor shows its cursor.
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        splitter->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 100));
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
        Drag(splitter, CPoint(2, 100), CPoint(150, 100));
        EXPECT_EQ(TreeWidth(splitter), 0);

        frame->SendMessage(WM_COMMAND, ID_TOGGLE_TREE);
        EXPECT_TRUE(splitter->IsTreeShown());
        EXPECT_TRUE(doc->IsTreeShow());
        EXPECT_EQ(TreeWidth(splitter), 180) << round;
        EXPECT_EQ(shelltest::Hints(view), std::vector<LPARAM>{8});
        splitter->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(182, 100));
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZEWE));
    }
    // The wheel scrolls nothing.
    EXPECT_EQ(splitter->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(182, 100)), 0);
}

TEST_F(ChildFrames, TreeCommandStateAndWhatTheFramesIgnore) {
    struct Case {
        BOOL inPreview;
        int enabled;
    };
    for (Case c : {Case{FALSE, 1}, Case{TRUE, 0}}) {
        doc->SetInPreview(c.inPreview);
        CTestCmdUI probe;
        probe.m_nID = ID_TOGGLE_TREE;
        probe.DoUpdate(frame, FALSE);
        EXPECT_EQ(probe.m_nCheck, 1);
        EXPECT_EQ(probe.m_bEnabled, c.enabled);
    }
    doc->SetInPreview(FALSE);

    // The overlay's frame: one tab naming its target, no tree pane, the command greyed.
    auto* ovd = dynamic_cast<CKladeDoc*>(run->app->m_pOvdTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(ovd, nullptr);
    auto* ovdFrame = dynamic_cast<CChildFrameOvd*>(FrameOf(ovd));
    ASSERT_NE(ovdFrame, nullptr);
    EXPECT_EQ(Tabs(ovdFrame->GetModeTabs()), std::vector<std::string>{"Windows Overlay"});
    EXPECT_FALSE(ovdFrame->GetSplitter()->IsTreeShown());
    EXPECT_FALSE(ovd->IsTreeShow());
    CTestCmdUI probe;
    probe.m_nID = ID_TOGGLE_TREE;
    probe.DoUpdate(ovdFrame, FALSE);
    EXPECT_EQ(probe.m_nCheck, 0);
    EXPECT_FALSE(probe.m_bEnabled);
    struct Caption {
        int type;
        const char* text;
    };
    for (Caption c : {Caption{0, "Windows Overlay"}, Caption{1, "UNIX Overlay"}, Caption{2, "Lorv Overlay"},
                      Caption{3, "Mern Overlay"}, Caption{9, "Windows Overlay"}})
        EXPECT_STREQ(CChildFrameOvd::OvdKindCaption(c.type), c.text) << c.type;

    // The View menu's mode-bar entry hides and shows the bar.
    CDialogBar* bar = frame->GetModeBar();
    for (bool visible : {false, true}) {
        frame->SendMessage(WM_COMMAND, IDW_MODEBAR);
        EXPECT_EQ(bar->IsWindowVisible() != FALSE, visible);
        CTestCmdUI check;
        check.m_nID = IDW_MODEBAR;
        check.DoUpdate(frame, FALSE);
        EXPECT_EQ(check.m_nCheck, visible ? 1 : 0);
    }

    // A close request to the frame leaves the document open.
    frame->SendMessage(WM_CLOSE);
    plat::wnd::PumpMessages();
    EXPECT_EQ(run->app->GetAllDocuments().size(), 2u);

    // Restored and maximised sizes reach the profile's flag.
    frame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
    EXPECT_FALSE(run->app->IsChildMaximized());
    frame->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(400, 300));
    EXPECT_TRUE(run->app->IsChildMaximized());
}
