// Control bars on a plain frame window: the toolbar control's messages,
// placeholders for child controls, clicks, tips and prompts, idle updates,
// docking in rows, floating and back, floating bars wrapped into rows and
// resized by their border, the saved bar places (also damaged ones), the
// status bar and the dialog bar, and their pictures.
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "goldenimage.h"
#include "plat/bars.h"
#include "plat/frame.h"
#include "plat/profile.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "res/fw_bars_ids.h"

namespace {

std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

const UINT kButtons[] = {ID_FW_BOLD, ID_FW_ITALIC, ID_SEPARATOR, ID_FW_COLOR, ID_FW_CROSS};
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER;

// A plain top-level window standing in for a frame: it owns a docking site,
// keeps the commands and prompts it gets, and has the update handlers the
// bars' idle updates reach.
class Frame : public CWnd {
public:
    plat::CDockSite site{this};
    std::vector<UINT> commands;  // WM_COMMAND ids, in order
    std::vector<UINT> codes;     // their notification codes
    std::vector<WPARAM> prompts;
    std::vector<UINT> notes;  // WM_NOTIFY codes
    BOOL boldEnabled = FALSE;
    int colorCheck = 1;
    BOOL applyEnabled = FALSE;

    BOOL Make(int cx = 600, int cy = 400) {
        return CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP | WS_VISIBLE, 40, 40, cx, cy, nullptr,
                        nullptr);
    }
    int Count(UINT id) const {
        int n = 0;
        for (UINT c : commands) n += c == id;
        return n;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(LOWORD(wParam));
        codes.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        notes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM) {
        prompts.push_back(wParam);
        return 0;
    }
    afx_msg void OnBold() {}
    afx_msg void OnCross() {}
    afx_msg void OnApply() {}
    afx_msg void OnUpdateBold(CCmdUI* ui) { ui->Enable(boldEnabled); }
    afx_msg void OnUpdateColor(CCmdUI* ui) { ui->SetCheck(colorCheck); }
    afx_msg void OnUpdatePos(CCmdUI* ui) { ui->SetText("X 12 Y 34"); }
    afx_msg void OnUpdateUnit(CCmdUI* ui) { ui->Enable(FALSE); }
    afx_msg void OnUpdateApply(CCmdUI* ui) { ui->Enable(applyEnabled); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Frame, CWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_COMMAND(ID_FW_BOLD, OnBold)
    ON_COMMAND(ID_FW_CROSS, OnCross)
    ON_COMMAND(IDC_FW_APPLY, OnApply)
    ON_UPDATE_COMMAND_UI(ID_FW_BOLD, OnUpdateBold)
    ON_UPDATE_COMMAND_UI(ID_FW_COLOR, OnUpdateColor)
    ON_UPDATE_COMMAND_UI(ID_FW_PANE_POS, OnUpdatePos)
    ON_UPDATE_COMMAND_UI(ID_FW_PANE_UNIT, OnUpdateUnit)
    ON_UPDATE_COMMAND_UI(IDC_FW_APPLY, OnUpdateApply)
END_MESSAGE_MAP()

// A toolbar that notes the side it saw on every WM_WINDOWPOSCHANGING and
// handles one child notification and one update itself.
class NotingBar : public CToolBar {
public:
    std::vector<DWORD> seen;
    int ownSelChanges = 0;

protected:
    afx_msg void OnWindowPosChanging(WINDOWPOS* pos) {
        CToolBar::OnWindowPosChanging(pos);
        seen.push_back(GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_FLOATING));
    }
    afx_msg void OnComboSelChange() { ++ownSelChanges; }
    afx_msg void OnUpdateCross(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotingBar, CToolBar)
    ON_WM_WINDOWPOSCHANGING()
    ON_CBN_SELCHANGE(ID_FW_COMBO, OnComboSelChange)
    ON_UPDATE_COMMAND_UI(ID_FW_CROSS, OnUpdateCross)
END_MESSAGE_MAP()

bool MakeToolbar(CToolBar& bar, Frame& frame, UINT id = ID_FW_BAR_A, DWORD style = kBarStyle) {
    return bar.CreateEx(&frame, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id) && bar.LoadBitmap(IDB_FW_TOOLBAR) &&
           bar.SetButtons(kButtons, 5);
}

CPoint Centre(const CToolBar& bar, int index) {
    CRect rc;
    bar.GetItemRect(index, &rc);
    return rc.CenterPoint();
}

void Click(HWND h, CPoint p) {
    plat::wnd::InjectMouse(h, WM_MOUSEMOVE, p);
    plat::wnd::InjectMouse(h, WM_LBUTTONDOWN, p);
    plat::wnd::InjectMouse(h, WM_LBUTTONUP, p);
    plat::wnd::PumpMessages();
}

CRect WindowRectIn(const CWnd& wnd, const CWnd& frame) {
    CRect rc;
    wnd.GetWindowRect(&rc);
    frame.ScreenToClient(&rc);
    return rc;
}

// --- the toolbar control ---------------------------------------------------------------------------

TEST(FwToolbar, MessagesReadAndChangeButtons) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    HWND h = bar.m_hWnd;
    char cls[32] = {};
    GetClassName(h, cls, sizeof cls);
    EXPECT_STREQ(cls, TOOLBARCLASSNAME);

    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT expected;
    };
    const Case cases[] = {
        {"count", TB_BUTTONCOUNT, 0, 0, 5},
        {"index of a command", TB_COMMANDTOINDEX, ID_FW_COLOR, 0, 3},
        {"index of an unknown command", TB_COMMANDTOINDEX, 12345, 0, -1},
        {"image of a button after a separator", TB_GETBITMAP, ID_FW_COLOR, 0, 2},
        {"check", TB_CHECKBUTTON, ID_FW_ITALIC, TRUE, TRUE},
        {"checked", TB_ISBUTTONCHECKED, ID_FW_ITALIC, 0, TRUE},
        {"press", TB_PRESSBUTTON, ID_FW_COLOR, TRUE, TRUE},
        {"pressed", TB_ISBUTTONPRESSED, ID_FW_COLOR, 0, TRUE},
        {"state of a checked button", TB_GETSTATE, ID_FW_ITALIC, 0, TBSTATE_ENABLED | TBSTATE_CHECKED},
        {"disable", TB_ENABLEBUTTON, ID_FW_CROSS, FALSE, TRUE},
        {"enabled", TB_ISBUTTONENABLED, ID_FW_CROSS, 0, FALSE},
        {"release", TB_PRESSBUTTON, ID_FW_COLOR, FALSE, TRUE},
        {"released", TB_ISBUTTONPRESSED, ID_FW_COLOR, 0, FALSE},
        {"state of an unknown command", TB_GETSTATE, 12345, 0, -1},
        {"check of an unknown command", TB_CHECKBUTTON, 12345, TRUE, FALSE},
        {"button size", TB_GETBUTTONSIZE, 0, 0, MAKELONG(23, 22)},
    };
    for (const Case& c : cases) EXPECT_EQ(SendMessage(h, c.msg, c.wParam, c.lParam), c.expected) << c.what;

    // A copy of the separator inserted in front moves every button along by its width.
    CRect before;
    bar.GetItemRect(0, &before);
    TBBUTTON sep{};
    ASSERT_TRUE(SendMessage(h, TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&sep)));
    EXPECT_TRUE(sep.fsStyle & TBSTYLE_SEP);
    ASSERT_TRUE(SendMessage(h, TB_INSERTBUTTON, 0, reinterpret_cast<LPARAM>(&sep)));
    CRect after;
    bar.GetItemRect(1, &after);
    EXPECT_EQ(after.left - before.left, 8);
    EXPECT_EQ(bar.CommandToIndex(ID_FW_COLOR), 4);
    ASSERT_TRUE(SendMessage(h, TB_DELETEBUTTON, 0, 0));
    EXPECT_EQ(bar.CommandToIndex(ID_FW_COLOR), 3);
    EXPECT_FALSE(SendMessage(h, TB_DELETEBUTTON, 99, 0));

    // A hidden button takes no room; an added bitmap's images follow the others.
    bar.GetItemRect(1, &before);
    SendMessage(h, TB_HIDEBUTTON, ID_FW_BOLD, TRUE);
    bar.GetItemRect(1, &after);
    EXPECT_EQ(before.left - after.left, 23);
    EXPECT_EQ(bar.GetToolBarCtrl().AddBitmap(4, IDB_FW_TOOLBAR), 4);
    EXPECT_EQ(ImageList_GetImageCount(bar.GetToolBarCtrl().GetImageListHandle()), 8);
}

TEST(FwToolbar, ControlOnItsOwnReportsToItsParentOrTheWindowItIsGiven) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CToolBarCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, CRect(0, 0, 300, 30), &frame, 501));
    EXPECT_EQ(ctrl.AddBitmap(4, IDB_FW_TOOLBAR), 0);
    TBBUTTON buttons[3] = {};
    const int ids[3] = {ID_FW_BOLD, 0, ID_FW_CROSS};
    for (int i = 0; i < 3; ++i) {
        buttons[i].idCommand = ids[i];
        buttons[i].iBitmap = ids[i] ? i : 0;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = ids[i] ? TBSTYLE_CHECK : TBSTYLE_SEP;
    }
    ASSERT_TRUE(ctrl.AddButtons(3, buttons));
    EXPECT_EQ(ctrl.GetButtonCount(), 3);
    CRect rc;
    ASSERT_TRUE(ctrl.GetItemRect(2, &rc));
    Click(ctrl.m_hWnd, rc.CenterPoint());
    ASSERT_EQ(frame.Count(ID_FW_CROSS), 1);
    EXPECT_TRUE(ctrl.IsButtonChecked(ID_FW_CROSS));
    // Notifications then go to the window the control is given.
    Frame other;
    ASSERT_TRUE(other.Make(100, 100));
    ctrl.SetOwner(&other);
    Click(ctrl.m_hWnd, rc.CenterPoint());
    EXPECT_EQ(frame.Count(ID_FW_CROSS), 1);
    EXPECT_EQ(other.Count(ID_FW_CROSS), 1);
    CRect sepRect;
    ctrl.GetItemRect(1, &sepRect);
    POINT sep = sepRect.CenterPoint();
    EXPECT_EQ(ctrl.HitTest(&sep), -2);  // the separator at index 1
}

TEST(FwToolbar, PlaceholderHoldsAChildControlWhoseNotificationsGoToTheOwner) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    NotingBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    CRect docked;
    bar.GetWindowRect(&docked);

    bar.SetButtonInfo(2, ID_FW_COMBO, TBBS_SEPARATOR, 150);
    frame.site.SendIdleUpdate(FALSE);  // the bar grows at the next idle time
    CRect grown;
    bar.GetWindowRect(&grown);
    EXPECT_EQ(grown.Width(), docked.Width() - 8 + 150);
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetButtonInfo(2, id, style, width);
    EXPECT_EQ(id, static_cast<UINT>(ID_FW_COMBO));
    EXPECT_EQ(style, static_cast<UINT>(TBBS_SEPARATOR));
    EXPECT_EQ(width, 150);
    CRect place;
    bar.GetItemRect(2, &place);
    EXPECT_EQ(place.Width(), 150);
    CRect bold;
    bar.GetItemRect(0, &bold);
    CRect color;
    bar.GetItemRect(3, &color);
    EXPECT_EQ(color.left, place.right);
    EXPECT_GT(bar.CalcFixedLayout(FALSE, TRUE).cx, 150 + 4 * 23);

    CComboBox combo;
    place.bottom = place.top + 100;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, place, &bar, ID_FW_COMBO));
    // A notification the bar handles stays there; any other goes on to the frame.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FW_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    EXPECT_EQ(bar.ownSelChanges, 1);
    EXPECT_EQ(frame.Count(ID_FW_COMBO), 0);
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FW_COMBO, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    bar.SendMessage(WM_COMMAND, ID_FW_COMBO, 0);  // a command the control sends its owner
    ASSERT_EQ(frame.Count(ID_FW_COMBO), 2);
    EXPECT_EQ(frame.codes[0], static_cast<UINT>(CBN_EDITCHANGE));

    // Still so while the bar floats in a window of its own.
    frame.site.FloatControlBar(&bar, CPoint(200, 200));
    bar.SendMessage(WM_COMMAND, ID_FW_COMBO, 0);
    EXPECT_EQ(frame.Count(ID_FW_COMBO), 3);
}

TEST(FwToolbar, ClickSendsTheCommandAndTogglesCheckButtons) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    frame.site.RecalcLayout();
    bar.SetButtonStyle(1, TBBS_CHECKBOX);
    CEdit view;  // what has the focus keeps it: a bar never takes it
    ASSERT_TRUE(view.Create(WS_CHILD | WS_VISIBLE, CRect(10, 100, 200, 130), &frame, 77));
    view.SetFocus();

    Click(bar.m_hWnd, Centre(bar, 0));
    EXPECT_EQ(frame.Count(ID_FW_BOLD), 1);
    EXPECT_EQ(::GetFocus(), view.m_hWnd);
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonPressed(ID_FW_BOLD));

    Click(bar.m_hWnd, Centre(bar, 1));
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(ID_FW_ITALIC));
    Click(bar.m_hWnd, Centre(bar, 1));
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonChecked(ID_FW_ITALIC));
    EXPECT_EQ(frame.Count(ID_FW_ITALIC), 2);

    // Released away from the button, or on a disabled one: no command.
    plat::wnd::InjectMouse(bar.m_hWnd, WM_LBUTTONDOWN, Centre(bar, 3));
    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 4));
    plat::wnd::InjectMouse(bar.m_hWnd, WM_LBUTTONUP, Centre(bar, 4));
    plat::wnd::PumpMessages();
    bar.GetToolBarCtrl().EnableButton(ID_FW_CROSS, FALSE);
    Click(bar.m_hWnd, Centre(bar, 4));
    EXPECT_EQ(frame.Count(ID_FW_COLOR) + frame.Count(ID_FW_CROSS), 0);
}

TEST(FwToolbar, TipIsTheTextAfterTheNewline) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    struct Case {
        UINT id;
        bool tips;
        const char* expected;
    };
    const Case cases[] = {
        {ID_FW_BOLD, true, "太字"},
        {ID_FW_CROSS, true, "削除"},
        {ID_FW_NOTIP, true, "説明だけの文字列"},  // no newline: the whole text
        {12345, true, ""},                      // no string at all
        {ID_FW_BOLD, false, ""},                // tips switched off in the bar style
    };
    for (const Case& c : cases) {
        bar.SetBarStyle(c.tips ? kBarStyle : (kBarStyle & ~CBRS_TOOLTIPS));
        NMTTDISPINFO info{};
        info.hdr.hwndFrom = bar.m_hWnd;
        info.hdr.idFrom = c.id;
        info.hdr.code = TTN_NEEDTEXT;
        bar.SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_EQ(std::string(info.lpszText), J(c.expected)) << c.id;
    }
}

TEST(FwToolbar, FlyByPromptsGoToTheFrameAndEndWhenThePointerLeaves) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    frame.site.RecalcLayout();

    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 0));
    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 0) + CPoint(2, 1));  // same button: once
    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 3));
    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 2));  // the separator
    plat::wnd::PumpMessages();
    EXPECT_EQ(frame.prompts, (std::vector<WPARAM>{ID_FW_BOLD, ID_FW_COLOR, AFX_IDS_IDLEMESSAGE}));

    // Over a button, then off the bar: the idle prompt comes back on its own.
    frame.prompts.clear();
    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 4));
    plat::wnd::InjectMouse(frame.m_hWnd, WM_MOUSEMOVE, CPoint(300, 300));
    for (int i = 0; i < 100 && frame.prompts.size() < 2; ++i) {
        plat::wnd::PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(frame.prompts, (std::vector<WPARAM>{ID_FW_CROSS, AFX_IDS_IDLEMESSAGE}));

    // Without CBRS_FLYBY the bar keeps quiet.
    frame.prompts.clear();
    bar.SetBarStyle(kBarStyle & ~CBRS_FLYBY);
    plat::wnd::InjectMouse(bar.m_hWnd, WM_MOUSEMOVE, Centre(bar, 1));
    plat::wnd::PumpMessages();
    EXPECT_TRUE(frame.prompts.empty());
}

TEST(FwToolbar, IdleUpdateAsksTheBarThenTheFrame) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    NotingBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    struct Case {
        BOOL disableIfNoHandler;
        BOOL boldEnabled;
        bool bold, italic, cross, colorChecked, crossChecked;
    };
    const Case cases[] = {
        // bold: the frame's update handler; italic: no handler at all; cross:
        // a command handler in the frame and an update handler in the bar.
        {TRUE, FALSE, false, false, true, true, true},
        {TRUE, TRUE, true, false, true, true, true},
        {FALSE, TRUE, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        ctrl.EnableButton(ID_FW_ITALIC, TRUE);
        frame.boldEnabled = c.boldEnabled;
        frame.site.SendIdleUpdate(c.disableIfNoHandler);
        EXPECT_EQ(ctrl.IsButtonEnabled(ID_FW_BOLD) != 0, c.bold);
        EXPECT_EQ(ctrl.IsButtonEnabled(ID_FW_ITALIC) != 0, c.italic);
        EXPECT_EQ(ctrl.IsButtonEnabled(ID_FW_CROSS) != 0, c.cross);
        EXPECT_EQ(ctrl.IsButtonChecked(ID_FW_COLOR) != 0, c.colorChecked);
        EXPECT_EQ(ctrl.IsButtonChecked(ID_FW_CROSS) != 0, c.crossChecked);
    }
    // A hidden bar is left alone.
    frame.site.ShowControlBar(&bar, FALSE, FALSE);
    frame.boldEnabled = FALSE;
    frame.site.SendIdleUpdate(TRUE);
    EXPECT_TRUE(ctrl.IsButtonEnabled(ID_FW_BOLD));
}

// --- docking --------------------------------------------------------------------------------------------

TEST(FwDock, SideIsSetBeforeTheBarMoves) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    NotingBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    struct Step {
        UINT dockBar;  // 0: float
        DWORD expected;
        bool column;
    };
    const Step steps[] = {
        {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, true},
        {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, false},
        {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, true},
        {0, CBRS_ALIGN_TOP | CBRS_FLOATING, false},  // floating counts as horizontal
        {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, false},
    };
    for (const Step& s : steps) {
        bar.seen.clear();
        if (s.dockBar)
            frame.site.DockControlBar(&bar, s.dockBar);
        else
            frame.site.FloatControlBar(&bar, CPoint(300, 300));
        ASSERT_FALSE(bar.seen.empty());
        EXPECT_EQ(bar.seen.front(), s.expected) << s.dockBar;
        EXPECT_EQ((bar.GetStyle() & CCS_VERT) != 0, s.column) << s.dockBar;
        CRect rc;
        bar.GetWindowRect(&rc);
        EXPECT_EQ(rc.Height() > rc.Width(), s.column) << s.dockBar;
    }
    // A side the frame does not take leaves the bar where it is.
    frame.site.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(frame.site.GetDockSide(&bar), static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM));
}

TEST(FwDock, RowsAndEdgesShareTheClientArea) {
    Frame frame;
    ASSERT_TRUE(frame.Make(800, 500));
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    CToolBar a, b, c, d;
    for (CToolBar* bar : {&a, &b, &c, &d}) {
        ASSERT_TRUE(MakeToolbar(*bar, frame, ID_FW_BAR_A));
        bar->EnableDocking(CBRS_ALIGN_ANY);
    }
    frame.site.DockControlBar(&a, AFX_IDW_DOCKBAR_TOP);
    frame.site.DockControlBar(&b, AFX_IDW_DOCKBAR_TOP);  // no place given: a row of its own
    CRect ra;
    a.GetWindowRect(&ra);
    CRect beside(ra.right + 20, ra.top, ra.right + 20 + ra.Width(), ra.bottom);
    frame.site.DockControlBar(&c, AFX_IDW_DOCKBAR_TOP, &beside);  // on a's row
    frame.site.DockControlBar(&d, AFX_IDW_DOCKBAR_BOTTOM);

    EXPECT_EQ(frame.site.GetDockRow(&a), 0);
    EXPECT_EQ(frame.site.GetDockRow(&b), 1);
    EXPECT_EQ(frame.site.GetDockRow(&c), 0);
    CRect client;
    frame.GetClientRect(&client);
    CRect pa = WindowRectIn(a, frame), pb = WindowRectIn(b, frame), pc = WindowRectIn(c, frame);
    CRect pd = WindowRectIn(d, frame), ps = WindowRectIn(status, frame);
    EXPECT_EQ(pa.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(pc.top, 0);
    EXPECT_EQ(pc.left, pa.right + 20);
    EXPECT_EQ(pb.top, pa.bottom);
    // The status bar lies along the edge, the bottom row just above it.
    EXPECT_EQ(ps.bottom, client.bottom);
    EXPECT_EQ(ps.Width(), client.Width());
    EXPECT_EQ(pd.bottom, ps.top);

    CRect rest = client;
    frame.site.RepositionBars(rest);
    EXPECT_EQ(rest, CRect(0, pb.bottom, client.right, pd.top));

    // A hidden bar gives its row up.
    frame.site.ShowControlBar(&b, FALSE, FALSE);
    rest = client;
    frame.site.RepositionBars(rest);
    EXPECT_EQ(rest.top, pa.bottom);
}

TEST(FwDock, FloatingBarKeepsItsOwnerAndDocksBack) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    bar.SetWindowText("tools");
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);

    frame.site.FloatControlBar(&bar, CPoint(250, 220));
    CWnd* host = frame.site.GetFloatingWindow(&bar);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(bar.GetParent()->m_hWnd, host->m_hWnd);
    EXPECT_EQ(bar.GetOwner()->m_hWnd, frame.m_hWnd);
    EXPECT_EQ(::GetWindow(host->m_hWnd, GW_OWNER), frame.m_hWnd);
    // A borderless popup mini frame, its bar under the title strip.
    EXPECT_NE(dynamic_cast<CMiniFrameWnd*>(host), nullptr);
    EXPECT_TRUE(host->GetStyle() & WS_POPUP);
    CRect rc;
    host->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(250, 220));
    CRect barRc;
    bar.GetWindowRect(&barRc);
    host->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
    CRect barAfter;
    bar.GetWindowRect(&barAfter);
    EXPECT_EQ(barAfter, barRc);  // the frame's layout leaves the strip alone
    EXPECT_EQ(frame.site.GetDockSide(&bar), 0u);

    Click(bar.m_hWnd, Centre(bar, 0));
    EXPECT_EQ(frame.Count(ID_FW_BOLD), 1);
    frame.site.SendIdleUpdate(TRUE);  // floating bars are updated too
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(ID_FW_BOLD));

    // Hiding the bar hides its window; docking it again brings it home.
    frame.site.ShowControlBar(&bar, FALSE, FALSE);
    EXPECT_FALSE(host->IsWindowVisible());
    frame.site.ShowControlBar(&bar, TRUE, FALSE);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT);
    plat::wnd::PumpMessages();
    EXPECT_EQ(frame.site.GetFloatingWindow(&bar), nullptr);
    EXPECT_EQ(bar.GetParent()->m_hWnd, frame.m_hWnd);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(frame.site.GetDockSide(&bar), static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT));
}

TEST(FwDock, DraggingTheGripperFloatsAndDocksTheBar) {
    Frame frame;
    ASSERT_TRUE(frame.Make(800, 500));
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);

    // Held by the gripper and let go in the middle of the frame: it floats there.
    plat::wnd::InjectMouse(bar.m_hWnd, WM_LBUTTONDOWN, CPoint(4, 8));
    plat::wnd::PumpMessages();  // the press takes the capture
    plat::wnd::InjectMouse(frame.m_hWnd, WM_MOUSEMOVE, CPoint(400, 250), MK_LBUTTON);
    plat::wnd::PumpMessages();
    // While it is dragged a box of its size follows the pointer.
    CPoint drop(400, 250);
    frame.ClientToScreen(&drop);
    CPoint under(drop.x + 10, drop.y + 6);
    HWND ghost = ::WindowFromPoint(under);
    ASSERT_NE(ghost, nullptr);
    EXPECT_NE(ghost, frame.m_hWnd);
    EXPECT_EQ(::GetWindow(ghost, GW_OWNER), frame.m_hWnd);
    plat::wnd::InjectMouse(frame.m_hWnd, WM_LBUTTONUP, CPoint(400, 250));
    plat::wnd::PumpMessages();
    CWnd* host = frame.site.GetFloatingWindow(&bar);
    ASSERT_NE(host, nullptr);
    // The box is gone (its handle may come back as the floating window's).
    EXPECT_TRUE(!::IsWindow(ghost) || ghost == host->m_hWnd);
    CRect rc;
    host->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(drop.x - 4, drop.y - 8));

    // Its window dragged by the title to the frame's left edge: it docks there.
    plat::wnd::InjectMouse(host->m_hWnd, WM_LBUTTONDOWN, CPoint(5, 5));
    plat::wnd::PumpMessages();
    plat::wnd::InjectMouse(frame.m_hWnd, WM_MOUSEMOVE, CPoint(6, 200), MK_LBUTTON);
    plat::wnd::InjectMouse(frame.m_hWnd, WM_LBUTTONUP, CPoint(6, 200));
    plat::wnd::PumpMessages();
    EXPECT_EQ(frame.site.GetDockSide(&bar), static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(frame.site.GetFloatingWindow(&bar), nullptr);

    // A double-click on the gripper floats it where it is; on the title, back home.
    CRect docked;
    bar.GetWindowRect(&docked);
    plat::wnd::InjectMouse(bar.m_hWnd, WM_LBUTTONDBLCLK, CPoint(8, 4));
    plat::wnd::InjectMouse(bar.m_hWnd, WM_LBUTTONUP, CPoint(8, 4));
    plat::wnd::PumpMessages();
    ASSERT_NE(frame.site.GetFloatingWindow(&bar), nullptr);
    frame.site.GetFloatingWindow(&bar)->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), docked.TopLeft());
    HWND host2 = frame.site.GetFloatingWindow(&bar)->m_hWnd;
    plat::wnd::InjectMouse(host2, WM_LBUTTONDBLCLK, CPoint(5, 5));
    plat::wnd::InjectMouse(host2, WM_LBUTTONUP, CPoint(5, 5));
    plat::wnd::PumpMessages();
    EXPECT_EQ(frame.site.GetDockSide(&bar), static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT));
}

// --- floating bars in rows ---------------------------------------------------------------------------

// Two groups of buttons and a 60-pixel placeholder holding a box, each after
// a separator: 46 + 8 + 46 + 8 + 60 = 168 pixels on one row.
const UINT kRowButtons[] = {ID_FW_BOLD, ID_FW_ITALIC, ID_SEPARATOR, ID_FW_COLOR, ID_FW_CROSS, ID_SEPARATOR, ID_FW_NOTIP};
constexpr int kPlaceholder = 6;

struct RowBar {
    Frame frame;
    CToolBar bar;
    CComboBox combo;

    bool Make() {
        if (!frame.Make(800, 500)) return false;
        frame.site.EnableDocking(CBRS_ALIGN_ANY);
        if (!bar.CreateEx(&frame, TBSTYLE_FLAT, kBarStyle, CRect(0, 0, 0, 0), ID_FW_BAR_A) ||
            !bar.LoadBitmap(IDB_FW_TOOLBAR) || !bar.SetButtons(kRowButtons, 7))
            return false;
        bar.SetWindowText("tools");
        bar.EnableDocking(CBRS_ALIGN_ANY);
        bar.SetButtonInfo(kPlaceholder, ID_FW_COMBO, TBBS_SEPARATOR, 60);
        frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        CRect place;
        bar.GetItemRect(kPlaceholder, &place);
        place.bottom = place.top + 100;
        return combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, place, &bar, ID_FW_COMBO);
    }
    int Rows() const { return static_cast<int>(bar.SendMessage(TB_GETROWS)); }
    std::vector<int> Wraps() const {
        std::vector<int> at;
        for (int i = 0; i < bar.GetToolBarCtrl().GetButtonCount(); ++i)
            if (HIWORD(bar.GetButtonStyle(i)) & TBSTATE_WRAP) at.push_back(i);
        return at;
    }
    // The box lies over its placeholder wherever the rows put it.
    void ExpectBoxOnPlaceholder(const char* what) const {
        CRect place;
        bar.GetItemRect(kPlaceholder, &place);
        EXPECT_EQ(place.Width(), 60) << what;
        CRect box;
        combo.GetWindowRect(&box);
        bar.ScreenToClient(&box);
        EXPECT_EQ(box.TopLeft(), place.TopLeft()) << what;
    }
};

TEST(FwFloatRows, WidthsWrapTheButtonsAtSeparatorsFirst) {
    RowBar t;
    ASSERT_TRUE(t.Make());
    t.frame.site.FloatControlBar(&t.bar, CPoint(200, 200));
    struct Case {
        int width;
        int rows;
        std::vector<int> wraps;
        CSize size;
    };
    // Rows are 22 high with a margin of 2 above and below; a separator that
    // breaks leaves a gap of 8.
    const Case cases[] = {
        {168, 1, {}, {168, 26}},
        {167, 2, {5}, {100, 56}},                // the second separator breaks
        {100, 2, {5}, {100, 56}},
        {99, 3, {2, 5}, {60, 86}},               // both do; the box keeps its width
        {40, 5, {0, 2, 3, 5}, {60, 130}},        // inside a group when it alone is too long
        {0, 5, {0, 2, 3, 5}, {60, 130}},
        {32767, 1, {}, {168, 26}},
    };
    for (const Case& k : cases) {
        const std::string what = std::to_string(k.width);
        CSize size = t.bar.CalcDynamicLayout(k.width, LM_HORZ | LM_COMMIT);
        EXPECT_EQ(size, k.size) << what;
        EXPECT_EQ(t.Rows(), k.rows) << what;
        EXPECT_EQ(t.Wraps(), k.wraps) << what;
        t.ExpectBoxOnPlaceholder(what.c_str());
    }
    // Without LM_COMMIT the bar only answers.
    t.bar.CalcDynamicLayout(100, LM_HORZ | LM_COMMIT);
    EXPECT_EQ(t.bar.CalcDynamicLayout(0, LM_HORZ), CSize(60, 130));
    EXPECT_EQ(t.Rows(), 2);
    EXPECT_EQ(t.bar.CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH), CSize(100, 56));
    // A height: the narrowest width whose rows fit in it, one row when none does.
    EXPECT_EQ(t.bar.CalcDynamicLayout(56, LM_HORZ | LM_LENGTHY), CSize(100, 56));
    EXPECT_EQ(t.bar.CalcDynamicLayout(500, LM_HORZ | LM_LENGTHY), CSize(60, 86));
    EXPECT_EQ(t.bar.CalcDynamicLayout(10, LM_HORZ | LM_LENGTHY), CSize(168, 26));

    // Docked, one row again, the box back in it.
    t.frame.site.DockControlBar(&t.bar, AFX_IDW_DOCKBAR_TOP);
    plat::wnd::PumpMessages();
    EXPECT_EQ(t.Rows(), 1);
    EXPECT_TRUE(t.Wraps().empty());
    CRect docked;
    t.bar.GetWindowRect(&docked);
    EXPECT_EQ(docked.Height(), 26);
    t.ExpectBoxOnPlaceholder("docked");
    // Floating again, it takes the width it last had.
    t.frame.site.FloatControlBar(&t.bar, CPoint(200, 200));
    EXPECT_EQ(t.Rows(), 2);
}

TEST(FwFloatRows, ControlSetsAndCountsItsRows) {
    RowBar t;
    ASSERT_TRUE(t.Make());
    t.frame.site.FloatControlBar(&t.bar, CPoint(200, 200));
    struct Case {
        int asked;
        bool larger;
        int rows;
        RECT rect;
    };
    const Case cases[] = {
        {1, false, 1, {0, 0, 168, 26}}, {2, false, 2, {0, 0, 100, 56}}, {4, false, 3, {0, 0, 60, 86}},
        {4, true, 5, {0, 0, 60, 130}},  {9, true, 5, {0, 0, 60, 130}},
    };
    for (const Case& k : cases) {
        RECT rc{};
        t.bar.SendMessage(TB_SETROWS, MAKEWPARAM(k.asked, k.larger), reinterpret_cast<LPARAM>(&rc));
        const std::string what = std::to_string(k.asked) + (k.larger ? " or more" : " or fewer");
        EXPECT_EQ(t.Rows(), k.rows) << what;
        EXPECT_EQ(CRect(rc), CRect(k.rect)) << what;
        t.ExpectBoxOnPlaceholder(what.c_str());
    }
}

TEST(FwFloatRows, DraggingTheBorderResizesTheWindowToWholeRows) {
    RowBar t;
    ASSERT_TRUE(t.Make());
    t.frame.site.FloatControlBar(&t.bar, CPoint(200, 200));
    CWnd* host = t.frame.site.GetFloatingWindow(&t.bar);
    ASSERT_NE(host, nullptr);
    auto rect = [&] {
        CRect rc;
        host->GetWindowRect(&rc);
        return rc;
    };
    // The bar under a title strip of 14 inside a border of 3.
    EXPECT_EQ(rect(), CRect(200, 200, 200 + 168 + 6, 200 + 26 + 14 + 6));
    auto drag = [&](CPoint from, CPoint to) {
        plat::wnd::InjectMouse(host->m_hWnd, WM_LBUTTONDOWN, from);
        plat::wnd::PumpMessages();
        plat::wnd::InjectMouse(host->m_hWnd, WM_MOUSEMOVE, to, MK_LBUTTON);
        plat::wnd::InjectMouse(host->m_hWnd, WM_LBUTTONUP, to);
        plat::wnd::PumpMessages();
    };
    // The right border pulled in to 110: two rows 100 wide.
    drag(CPoint(172, 30), CPoint(110, 30));
    EXPECT_EQ(t.Rows(), 2);
    EXPECT_EQ(rect(), CRect(200, 200, 200 + 100 + 6, 200 + 56 + 14 + 6));
    t.ExpectBoxOnPlaceholder("right border");
    // The bottom border pulled down: as narrow as the rows allow, the top stays.
    drag(CPoint(50, 75), CPoint(50, 400));
    EXPECT_EQ(t.Rows(), 3);
    EXPECT_EQ(rect(), CRect(200, 200, 200 + 60 + 6, 200 + 86 + 14 + 6));
    // The left border pulled far out: one row, the right edge stays.
    drag(CPoint(1, 40), CPoint(-400, 40));
    EXPECT_EQ(t.Rows(), 1);
    EXPECT_EQ(rect(), CRect(266 - 174, 200, 266, 200 + 46));
    t.ExpectBoxOnPlaceholder("left border");
    // The title still moves the window.
    drag(CPoint(20, 8), CPoint(40, 18));
    EXPECT_EQ(rect().TopLeft(), CPoint(92 + 20, 210));
}

// An application object with a profile of its own for the bar places.
class BarStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_app.SetRegistryKey("FwBars");
        ASSERT_TRUE(m_frame.Make(800, 500));
        m_frame.site.EnableDocking(CBRS_ALIGN_ANY);
        UINT ids[] = {ID_FW_BAR_A, ID_FW_BAR_B, ID_FW_BAR_C};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(MakeToolbar(m_bars[i], m_frame, ids[i]));
            m_bars[i].EnableDocking(CBRS_ALIGN_ANY);
            m_frame.site.DockControlBar(&m_bars[i], AFX_IDW_DOCKBAR_TOP);
        }
    }
    static constexpr const char* kProfile = "Tool Bar\\L10\\Control";

    CWinApp m_app{"fwbars"};
    Frame m_frame;
    CToolBar m_bars[3];
};

TEST_F(BarStateTest, PlacesComeBackAsSaved) {
    plat::CDockSite& site = m_frame.site;
    CRect ra;
    m_bars[0].GetWindowRect(&ra);
    CRect beside(ra.right + 30, ra.top, ra.right + 30 + ra.Width(), ra.bottom);
    site.DockControlBar(&m_bars[1], AFX_IDW_DOCKBAR_LEFT);
    site.FloatControlBar(&m_bars[2], CPoint(120, 140));
    site.ShowControlBar(&m_bars[2], FALSE, FALSE);
    site.DockControlBar(&m_bars[0], AFX_IDW_DOCKBAR_BOTTOM);
    CRect before = WindowRectIn(m_bars[0], m_frame);
    site.SaveBarState(kProfile);

    // Everything moved elsewhere, then read back.
    for (CToolBar& bar : m_bars) {
        site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        site.ShowControlBar(&bar, TRUE, FALSE);
    }
    site.LoadBarState(kProfile);
    plat::wnd::PumpMessages();
    EXPECT_EQ(site.GetDockSide(&m_bars[0]), static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(WindowRectIn(m_bars[0], m_frame), before);
    EXPECT_EQ(site.GetDockSide(&m_bars[1]), static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT));
    ASSERT_NE(site.GetFloatingWindow(&m_bars[2]), nullptr);
    CRect rc;
    site.GetFloatingWindow(&m_bars[2])->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(120, 140));
    EXPECT_FALSE(m_bars[2].GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_app.GetProfileInt(kProfile, "BarCount", 0), 3u);
}

TEST_F(BarStateTest, FloatingWidthComesBackAsSaved) {
    plat::CDockSite& site = m_frame.site;
    site.FloatControlBar(&m_bars[2], CPoint(120, 140));
    m_bars[2].CalcDynamicLayout(60, LM_HORZ | LM_COMMIT);  // 46 and 46 on two rows
    site.RecalcLayout();
    CRect before;
    site.GetFloatingWindow(&m_bars[2])->GetWindowRect(&before);
    site.SaveBarState(kProfile);
    EXPECT_EQ(std::string(m_app.GetProfileString(kProfile, "Bar2")), std::to_string(ID_FW_BAR_C) + ",1,4,0,0,120,140,46");

    site.DockControlBar(&m_bars[2], AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(m_bars[2].SendMessage(TB_GETROWS), 1);
    m_bars[2].CalcDynamicLayout(32767, LM_HORZ | LM_COMMIT);  // forgotten while docked
    site.LoadBarState(kProfile);
    ASSERT_NE(site.GetFloatingWindow(&m_bars[2]), nullptr);
    CRect after;
    site.GetFloatingWindow(&m_bars[2])->GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(m_bars[2].SendMessage(TB_GETROWS), 2);

    // An entry written before widths were kept floats the bar on one row.
    m_app.WriteProfileString(kProfile, "Bar2", (std::to_string(ID_FW_BAR_C) + ",1,4,0,0,300,200").c_str());
    site.LoadBarState(kProfile);
    site.GetFloatingWindow(&m_bars[2])->GetWindowRect(&after);
    EXPECT_EQ(after, CRect(300, 200, 300 + 100 + 6, 200 + 26 + 14 + 6));
    EXPECT_EQ(m_bars[2].SendMessage(TB_GETROWS), 1);
}

TEST_F(BarStateTest, DamagedEntriesAreSkippedOneByOne) {
    // Bar B goes to the bottom; each damaged entry in front of it, about
    // bar A or C, must leave its bar where it is.
    const std::string b = std::to_string(ID_FW_BAR_B);
    const std::string a = std::to_string(ID_FW_BAR_A);
    const std::string c = std::to_string(ID_FW_BAR_C);
    struct Case {
        const char* what;
        std::string entry;
    };
    const Case cases[] = {
        {"not numbers", "abc"},
        {"too few fields", a + ",1,1,0,0"},
        {"too many fields", a + ",1,1,0,0,0,0,0,0"},
        {"a trailing comma", a + ",1,1,0,0,0,0,"},
        {"a trailing comma after the width", a + ",1,1,0,0,0,0,40,"},
        {"a negative width", c + ",1,4,0,0,100,100,-60"},
        {"a width beyond any screen's", c + ",1,4,0,0,100,100,100001"},
        {"an unknown bar", "999,1,1,0,0,0,0"},
        {"a side beyond the four", a + ",1,7,0,0,0,0"},
        {"a row beyond any frame's", a + ",1,1,64,0,0,0"},
        {"a negative offset", a + ",1,1,0,-5,0,0"},
        {"floating off every screen", c + ",1,4,0,0,-90000,-90000"},
        {"a visibility of 2", a + ",2,1,0,0,0,0"},
        {"an id too large", "70000,1,1,0,0,0,0"},
        {"an empty entry", ""},
    };
    for (const Case& k : cases) {
        m_app.WriteProfileString(kProfile, nullptr, nullptr);
        m_app.WriteProfileString(kProfile, "Bar0", k.entry.c_str());
        m_app.WriteProfileString(kProfile, "Bar1", (b + ",1,1,0,0,0,0").c_str());
        m_app.WriteProfileInt(kProfile, "BarCount", 2);
        for (CToolBar& bar : m_bars) m_frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        m_frame.site.LoadBarState(kProfile);
        EXPECT_EQ(m_frame.site.GetDockSide(&m_bars[1]), static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM)) << k.what;
        EXPECT_EQ(m_frame.site.GetDockSide(&m_bars[0]), static_cast<UINT>(AFX_IDW_DOCKBAR_TOP)) << k.what;
        EXPECT_EQ(m_frame.site.GetDockSide(&m_bars[2]), static_cast<UINT>(AFX_IDW_DOCKBAR_TOP)) << k.what;
    }
    // Counts: negative reads nothing, a huge one only the entries a frame can have,
    // and a second entry for the same bar is ignored.
    struct CountCase {
        int count;
        UINT sideOfB;
    };
    const CountCase counts[] = {{-3, AFX_IDW_DOCKBAR_TOP}, {1000000, AFX_IDW_DOCKBAR_BOTTOM}, {0, AFX_IDW_DOCKBAR_TOP}};
    for (const CountCase& k : counts) {
        m_app.WriteProfileString(kProfile, nullptr, nullptr);
        m_app.WriteProfileString(kProfile, "Bar0", (b + ",1,1,0,0,0,0").c_str());
        m_app.WriteProfileString(kProfile, "Bar1", (b + ",1,2,0,0,0,0").c_str());
        m_app.WriteProfileInt(kProfile, "BarCount", k.count);
        for (CToolBar& bar : m_bars) m_frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        m_frame.site.LoadBarState(kProfile);
        EXPECT_EQ(m_frame.site.GetDockSide(&m_bars[1]), k.sideOfB) << k.count;
    }
}

// --- the status bar -----------------------------------------------------------------------------------

const UINT kIndicators[] = {ID_SEPARATOR, ID_FW_PANE_UNIT, ID_FW_PANE_POS};

TEST(FwStatusBar, PanesFollowTheirIndicatorsAndUpdateAtIdle) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(kIndicators, 3));
    frame.site.RecalcLayout();
    EXPECT_EQ(status.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    EXPECT_EQ(status.CommandToIndex(ID_FW_PANE_POS), 2);
    EXPECT_EQ(std::string(status.GetPaneText(1)), "mm");
    UINT id = 0, style = 0;
    int cx = 0;
    status.GetPaneInfo(0, id, style, cx);
    EXPECT_EQ(style, static_cast<UINT>(SBPS_NOBORDERS | SBPS_STRETCH));

    // The message pane is the window text; it takes what the others leave.
    status.SetWindowText("ready");
    EXPECT_EQ(std::string(status.GetPaneText(0)), "ready");
    CString text;
    status.GetWindowText(text);
    EXPECT_EQ(std::string(text), "ready");
    CRect client, p0, p1, p2;
    status.GetClientRect(&client);
    status.GetItemRect(0, &p0);
    status.GetItemRect(1, &p1);
    status.GetItemRect(2, &p2);
    EXPECT_EQ(p0.left, 0);
    EXPECT_LT(p0.right, p1.left);
    EXPECT_LT(p1.right, p2.left);
    EXPECT_LE(p2.right, client.right);
    EXPECT_GE(p2.right, client.right - 2);

    // A pane of width 0 without borders takes no room.
    status.SetPaneInfo(1, ID_FW_PANE_UNIT, SBPS_NOBORDERS, 0);
    CRect q0;
    status.GetItemRect(0, &q0);
    status.GetItemRect(1, &p1);
    EXPECT_EQ(p1.Width(), 0);
    EXPECT_GT(q0.Width(), p0.Width());

    // Idle time: the position pane's handler sets its text, the unit pane is disabled.
    status.SetPaneInfo(1, ID_FW_PANE_UNIT, SBPS_NORMAL, 30);
    frame.site.SendIdleUpdate(TRUE);
    EXPECT_EQ(std::string(status.GetPaneText(2)), "X 12 Y 34");
    EXPECT_TRUE(status.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_FALSE(status.GetPaneStyle(0) & SBPS_DISABLED);
    EXPECT_FALSE(status.SetPaneText(7, "x"));
}

// --- the dialog bar -----------------------------------------------------------------------------------

TEST(FwDialogBar, TemplateControlsNotifyTheOwnerAndUpdateAtIdle) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(&frame, IDD_FW_MODEBAR, CBRS_TOP | CBRS_HIDE_INPLACE | WS_VISIBLE, ID_FW_MODEBAR));
    frame.site.RecalcLayout();
    EXPECT_EQ(bar.GetDlgCtrlID(), ID_FW_MODEBAR);
    EXPECT_EQ(bar.GetBarStyle(), static_cast<DWORD>(CBRS_TOP | CBRS_HIDE_INPLACE));
    EXPECT_TRUE(bar.GetStyle() & WS_CHILD);
    ASSERT_NE(bar.GetDlgItem(IDC_FW_TABS), nullptr);
    CRect rc = WindowRectIn(bar, frame);
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_EQ(rc.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rc.Width(), client.Width());
    EXPECT_EQ(rc.Height(), bar.m_sizeDefault.cy);

    bar.GetDlgItem(IDC_FW_APPLY)->SendMessage(BM_CLICK);
    plat::wnd::PumpMessages();
    EXPECT_EQ(frame.Count(IDC_FW_APPLY), 1);
    NMHDR hdr{bar.GetDlgItem(IDC_FW_TABS)->m_hWnd, IDC_FW_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    bar.SendMessage(WM_NOTIFY, IDC_FW_TABS, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_EQ(frame.notes, std::vector<UINT>{static_cast<UINT>(TCN_SELCHANGE)});

    // At idle: the frame's handler decides for Apply; the spare push button
    // has no handler and is disabled; the check box keeps its state.
    frame.site.SendIdleUpdate(TRUE);
    EXPECT_FALSE(bar.GetDlgItem(IDC_FW_APPLY)->IsWindowEnabled());
    EXPECT_FALSE(bar.GetDlgItem(IDC_FW_SPARE)->IsWindowEnabled());
    EXPECT_TRUE(bar.GetDlgItem(IDC_FW_SHOW)->IsWindowEnabled());
    frame.applyEnabled = TRUE;
    frame.site.SendIdleUpdate(FALSE);
    EXPECT_TRUE(bar.GetDlgItem(IDC_FW_APPLY)->IsWindowEnabled());
}

// --- pictures -------------------------------------------------------------------------------------------

std::string GoldenDir() { return std::string(QIV_PLATFORM_TESTS) + "/golden"; }

TEST(FwGolden, ToolbarButtonStates) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    // Normal, pressed, (separator), checked, disabled.
    bar.GetToolBarCtrl().PressButton(ID_FW_ITALIC, TRUE);
    bar.GetToolBarCtrl().CheckButton(ID_FW_COLOR, TRUE);
    bar.GetToolBarCtrl().EnableButton(ID_FW_CROSS, FALSE);
    plat::wnd::PumpMessages();
    qivtest::ExpectGoldenIn(GoldenDir(), "fw_toolbar_states", plat::wnd::GrabWindow(bar.m_hWnd));
}

TEST(FwGolden, StatusBar) {
    Frame frame;
    ASSERT_TRUE(frame.Make(400, 200));
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(kIndicators, 3));
    frame.site.RecalcLayout();
    status.SetPaneText(0, "Ready");
    status.SetPaneText(2, "X 12 Y 34");
    plat::wnd::PumpMessages();
    qivtest::ExpectGoldenIn(GoldenDir(), "fw_status_bar", plat::wnd::GrabWindow(status.m_hWnd));
}

TEST(FwGolden, DialogBar) {
    Frame frame;
    ASSERT_TRUE(frame.Make(500, 200));
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(&frame, IDD_FW_MODEBAR, CBRS_TOP | WS_VISIBLE, ID_FW_MODEBAR));
    frame.site.RecalcLayout();
    auto* tabs = plat::FromHandleAs<CTabCtrl>(bar.GetDlgItem(IDC_FW_TABS)->m_hWnd);
    tabs->InsertItem(0, "All");
    tabs->InsertItem(1, "Fix");
    plat::wnd::PumpMessages();
    qivtest::ExpectGoldenIn(GoldenDir(), "fw_dialog_bar", plat::wnd::GrabWindow(bar.m_hWnd));
}

TEST(FwGolden, FloatingBarOnTwoRows) {
    Frame frame;
    ASSERT_TRUE(frame.Make());
    frame.site.EnableDocking(CBRS_ALIGN_ANY);
    CToolBar bar;
    ASSERT_TRUE(MakeToolbar(bar, frame));
    bar.SetWindowText("tools");
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.site.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    frame.site.FloatControlBar(&bar, CPoint(100, 100));
    bar.CalcDynamicLayout(60, LM_HORZ | LM_COMMIT);
    frame.site.RecalcLayout();
    bar.GetToolBarCtrl().CheckButton(ID_FW_COLOR, TRUE);
    plat::wnd::PumpMessages();
    CWnd* host = frame.site.GetFloatingWindow(&bar);
    ASSERT_NE(host, nullptr);
    qivtest::ExpectGoldenIn(GoldenDir(), "fw_floating_rows", plat::wnd::GrabWindow(host->m_hWnd));
}

}  // namespace
