// Frames: command routing and update handlers along the route, the MDI
// menu swap and activation, maximised children, prompts in the status bar,
// idle-time updates, window placement and closing the program.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "fwsample.h"
#include "goldenimage.h"
#include "plat/bars.h"
#include "plat/sjis.h"
#include "testenv.h"

namespace seam = plat::msgseam;
using fwsample::Program;
using fwsample::SampleDoc;
using fwsample::Trace;

namespace {

// A stand-in status bar: a plain child window with the status bar's id.
CWnd* MakeStatusBar(CFrameWnd* frame) {
    auto* bar = new CWnd;
    bar->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), frame, AFX_IDW_STATUS_BAR);
    return bar;
}

std::string TextOf(CWnd* w) {
    CString s;
    w->GetWindowText(s);
    return std::string(s);
}

// A window that counts WM_SYSCOLORCHANGE.
class ColourProbe : public CWnd {
public:
    int changes = 0;

protected:
    afx_msg LRESULT OnColours(WPARAM, LPARAM) {
        ++changes;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ColourProbe, CWnd)
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnColours)
END_MESSAGE_MAP()

}  // namespace

TEST_F(Program, ANewPaletteReachesTheFramesAndTheirDescendants) {
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    // Under the main frame, and deeper under a child frame.
    ColourProbe top, deep, alone;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), app.m_pMain, 1));
    ASSERT_TRUE(deep.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), app.ViewOf(doc), 2));
    ASSERT_TRUE(alone.CreateEx(0, AfxRegisterWndClass(0), "alone", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr));
    const QPalette saved = QApplication::palette();
    QPalette pal = saved;
    pal.setColor(QPalette::Window, QColor(10, 20, 30));
    QApplication::setPalette(pal);
    plat::wnd::PumpMessages();
    EXPECT_EQ(top.changes, 1);
    EXPECT_EQ(deep.changes, 1);
    EXPECT_EQ(alone.changes, 1);  // a top-level window of its own
    alone.DestroyWindow();
    deep.DestroyWindow();
    top.DestroyWindow();
    // The later tests' pictures are drawn in the usual colours.
    QApplication::setPalette(saved);
    plat::wnd::PumpMessages();
}

TEST_F(Program, CommandsGoToTheViewDocumentFramesAndApplicationInThatOrder) {
    ASSERT_NE(app.NewDoc(), nullptr);
    struct Case {
        UINT id;
        const char* handler;
    };
    const Case cases[] = {
        {ID_SAMPLE_VIEW, "view"},   {ID_SAMPLE_DOC, "doc"},         {ID_SAMPLE_CHILD, "child"},
        {ID_SAMPLE_MAIN, "main"},   {ID_SAMPLE_APP, "app"},         {ID_SAMPLE_SHARED, "view shared"},
    };
    for (const Case& c : cases) {
        Trace().clear();
        app.m_pMain->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(Trace(), std::vector<std::string>{c.handler}) << c.id;
    }
    // Without a document the shared command reaches the application.
    app.CloseAllDocuments(FALSE);
    Trace().clear();
    app.m_pMain->SendMessage(WM_COMMAND, ID_SAMPLE_SHARED, 0);
    EXPECT_EQ(Trace(), std::vector<std::string>{"app shared"});
}

TEST_F(Program, TheActiveDocumentsAcceleratorsComeBeforeTheFramesOwn) {
    // Keys run through the program's loop as a user's would.
    auto press = [this](UINT vk) {
        CWnd* focus = CWnd::GetFocus();
        plat::wnd::InjectKeyStroke(vk, false, true, focus ? focus->m_hWnd : app.m_pMain->m_hWnd);
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) app.PumpMessage();
    };
    Trace().clear();
    press('1');
    EXPECT_EQ(Trace(), std::vector<std::string>{"app"});  // no document: the frame's table
    ASSERT_NE(app.NewDoc(), nullptr);
    Trace().clear();
    press('1');
    press('2');  // not in the document's table: the frame's
    EXPECT_EQ(Trace(), (std::vector<std::string>{"view", "main"}));
}

TEST_F(Program, MenuItemsTakeTheStatesOfTheHandlersAlongTheRoute) {
    ASSERT_NE(app.NewDoc(), nullptr);
    HMENU bar = ::GetMenu(app.m_pMain->m_hWnd);
    ASSERT_NE(bar, nullptr);
    HMENU sample = ::GetSubMenu(bar, 1);
    ASSERT_NE(sample, nullptr);
    app.m_pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sample), 1);
    struct Case {
        UINT id;
        bool grayed;
        bool checked;
    };
    const Case cases[] = {
        {ID_SAMPLE_VIEW, false, false}, {ID_SAMPLE_APP, false, false},
        {ID_SAMPLE_NOBODY, true, false},  // nobody handles it: greyed
        {ID_SAMPLE_CHECK, false, true},   // the document's update handler checks it
    };
    for (const Case& c : cases) {
        UINT state = ::GetMenuState(sample, c.id, MF_BYCOMMAND);
        EXPECT_EQ((state & MF_GRAYED) != 0, c.grayed) << c.id;
        EXPECT_EQ((state & MF_CHECKED) != 0, c.checked) << c.id;
    }
    // A greyed command sent anyway does nothing.
    app.m_pMain->m_bAutoMenuEnable = FALSE;
    Trace().clear();
    app.m_pMain->SendMessage(WM_COMMAND, ID_SAMPLE_NOBODY, 0);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(Program, TheMainMenuFollowsTheActiveDocument) {
    HMENU own = ::GetMenu(app.m_pMain->m_hWnd);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, app.m_pMain->m_hMenuDefault);
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(::GetMenu(app.m_pMain->m_hWnd), app.m_pTemplate->m_hMenuShared);
    doc->OnCloseDocument();
    EXPECT_EQ(::GetMenu(app.m_pMain->m_hWnd), own);
}

TEST_F(Program, TheWindowMenuListsTheOpenChildrenAndActivatesTheChosenOne) {
    SampleDoc* first = app.NewDoc();
    SampleDoc* second = app.NewDoc();
    ASSERT_TRUE(first && second);
    app.OnIdle(0);  // the children's titles
    CFrameWnd* firstFrame = app.ViewOf(first)->GetParentFrame();
    CFrameWnd* secondFrame = app.ViewOf(second)->GetParentFrame();
    auto titleOf = [](CWnd* w) {
        CString t;
        w->GetWindowText(t);
        return std::string(t);
    };
    HMENU windowMenu = ::GetSubMenu(::GetMenu(app.m_pMain->m_hWnd), 2);
    ASSERT_NE(windowMenu, nullptr);
    // The popup as the user sees it once it opened, and a choice in it.
    auto open = [&](UINT choose) {
        std::vector<plat::wnd::PopupMenu::Item> seen;
        plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
            seen = p.items;
            return choose;
        });
        ::TrackPopupMenu(windowMenu, 0, 0, 0, 0, app.m_pMain->m_hWnd, nullptr);
        plat::wnd::PumpMessages();
        plat::wnd::SetPopupMenuScript(nullptr);
        std::vector<std::pair<std::string, bool>> items;
        for (const auto& it : seen) items.emplace_back(it.text, (it.state & MF_CHECKED) != 0);
        return items;
    };
    using Items = std::vector<std::pair<std::string, bool>>;
    const std::string cascade = plat::sjis::FromUtf8Lossy("重ねて表示(&C)");
    EXPECT_EQ(open(AFX_IDM_FIRST_MDICHILD),
              (Items{{cascade, false}, {"&1 " + titleOf(firstFrame), false}, {"&2 " + titleOf(secondFrame), true}}));
    EXPECT_EQ(app.m_pMain->MDIGetActive(), firstFrame);
    // Opened again, the list is made anew: the check follows, nothing doubles.
    EXPECT_EQ(open(0),
              (Items{{cascade, false}, {"&1 " + titleOf(firstFrame), true}, {"&2 " + titleOf(secondFrame), false}}));
    second->OnCloseDocument();
    EXPECT_EQ(open(0), (Items{{cascade, false}, {"&1 " + titleOf(firstFrame), true}}));
    EXPECT_EQ(::GetMenuItemCount(windowMenu), 3);  // the command, the separator, one child
}

TEST_F(Program, ClosingTheActiveChildActivatesTheOtherOne) {
    SampleDoc* first = app.NewDoc();
    SampleDoc* second = app.NewDoc();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(app.m_pMain->MDIGetActive()->GetActiveDocument(), second);
    // The previous child comes back with MDINext's reverse, then the next one.
    app.m_pMain->MDIPrev();
    EXPECT_EQ(app.m_pMain->MDIGetActive()->GetActiveDocument(), first);
    app.m_pMain->MDIActivate(app.ViewOf(second)->GetParentFrame());
    second->OnCloseDocument();
    CMDIChildWnd* active = app.m_pMain->MDIGetActive();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetActiveDocument(), first);
    EXPECT_EQ(::GetMenu(app.m_pMain->m_hWnd), app.m_pTemplate->m_hMenuShared);
}

namespace {

// A key as the X server delivers it: to the widget that has Qt's focus (the
// layer's focus window's while no window of the test is active).
void TypeKey(int key, Qt::KeyboardModifiers held) {
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : plat::wnd::WidgetOf(::GetFocus());
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, held);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, held);
    QCoreApplication::sendEvent(target, &release);
    plat::wnd::PumpMessages();
}

}  // namespace

TEST_F(Program, TheDesktopsKeysGoFromChildToChildAndCloseTheActiveOne) {
    SampleDoc* a = app.NewDoc();
    SampleDoc* b = app.NewDoc();
    SampleDoc* c = app.NewDoc();
    ASSERT_TRUE(a && b && c);
    auto active = [&] { return static_cast<SampleDoc*>(app.m_pMain->MDIGetActive()->GetActiveDocument()); };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, back = Qt::ControlModifier | Qt::ShiftModifier;
    // Next goes down the stack through every child and round again; previous
    // goes back the same way. Qt names Shift+Tab Backtab.
    struct Step {
        int key;
        Qt::KeyboardModifiers held;
        SampleDoc* then;
    };
    const Step steps[] = {{Qt::Key_F6, ctrl, b},  {Qt::Key_F6, ctrl, a},     {Qt::Key_Tab, ctrl, c},
                          {Qt::Key_Tab, ctrl, b}, {Qt::Key_F6, back, c},     {Qt::Key_Backtab, back, a},
                          {Qt::Key_F6, back, b},  {Qt::Key_Backtab, back, c}};
    int n = 0;
    for (const Step& s : steps) {
        TypeKey(s.key, s.held);
        EXPECT_EQ(active(), s.then) << "step " << n;
        EXPECT_EQ(::GetFocus(), app.ViewOf(s.then)->m_hWnd) << "step " << n;
        ++n;
    }
    // Ctrl+F4 closes the active child, asking first when it has changes.
    c->SetModifiedFlag();
    seam::PushAnswer(IDCANCEL);
    TypeKey(Qt::Key_F4, ctrl);
    EXPECT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(app.DocCount(), 3);
    EXPECT_EQ(active(), c);
    seam::PushAnswer(IDNO);
    TypeKey(Qt::Key_F4, ctrl);
    EXPECT_EQ(seam::Recorded().size(), 2u);
    EXPECT_EQ(app.DocCount(), 2);
    EXPECT_EQ(active(), b);
    // Plain F6 and Tab are the view's.
    TypeKey(Qt::Key_F6, Qt::NoModifier);
    TypeKey(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(active(), b);
}

TEST_F(Program, AMaximisedChildKeepsNewChildrenMaximised) {
    SampleDoc* first = app.NewDoc();
    ASSERT_NE(first, nullptr);
    auto* child = static_cast<CMDIChildWnd*>(app.ViewOf(first)->GetParentFrame());
    EXPECT_FALSE(child->IsMaximized());
    child->MDIMaximize();
    BOOL maximized = FALSE;
    EXPECT_EQ(app.m_pMain->MDIGetActive(&maximized), child);
    EXPECT_TRUE(maximized);
    // It covers the whole client area, and so does the next child.
    CRect client, rc;
    ::GetClientRect(app.m_pMain->m_hWndMDIClient, &client);
    child->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), client.Size());
    SampleDoc* second = app.NewDoc();
    auto* next = static_cast<CMDIChildWnd*>(app.ViewOf(second)->GetParentFrame());
    EXPECT_TRUE(next->IsMaximized());
    // With no caption of its own, the maximised child's title stands in the
    // main frame's, after the frame's own text, which stays as it is.
    auto shown = [&] {
        return plat::sjis::FromUtf8Lossy(
            plat::wnd::WidgetOf(app.m_pMain->m_hWnd)->window()->windowTitle().toStdString());
    };
    EXPECT_EQ(shown(), TextOf(app.m_pMain) + " - [" + TextOf(next) + "]");
    EXPECT_EQ(TextOf(app.m_pMain).find('['), std::string::npos);
    WINDOWPLACEMENT wp{};
    ASSERT_TRUE(next->GetWindowPlacement(&wp));
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    next->MDIRestore();
    EXPECT_FALSE(next->IsMaximized());
    EXPECT_EQ(shown(), TextOf(app.m_pMain));
    app.m_pMain->MDIGetActive(&maximized);
    EXPECT_FALSE(maximized);
}

TEST_F(Program, MinimisedChildrenLieInIconRowsThatArrangeIconsCloses) {
    std::vector<CMDIChildWnd*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(static_cast<CMDIChildWnd*>(app.ViewOf(app.NewDoc())->GetParentFrame()));
    CRect client;
    ::GetClientRect(app.m_pMain->m_hWndMDIClient, &client);
    auto rectOf = [&](CWnd* w) {
        CRect r;
        w->GetWindowRect(&r);
        ::MapWindowPoints(nullptr, app.m_pMain->m_hWndMDIClient, reinterpret_cast<LPPOINT>(&r), 2);
        return r;
    };
    CRect normal = rectOf(kids[2]);

    // Minimising the active child makes it an icon at the client's foot and
    // hands activation to the next window; the icons fill the row in turn.
    kids[2]->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    kids[0]->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(kids[2]->IsMinimized());
    EXPECT_TRUE(kids[2]->IsIconic());
    EXPECT_EQ(app.m_pMain->MDIGetActive(), kids[1]);
    CRect icon2 = rectOf(kids[2]), icon0 = rectOf(kids[0]);
    EXPECT_EQ(icon2.bottom, client.bottom);
    EXPECT_EQ(icon2.left, 0);
    EXPECT_EQ(icon0.left, icon2.right);
    WINDOWPLACEMENT wp{};
    ASSERT_TRUE(kids[2]->GetWindowPlacement(&wp));
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    EXPECT_EQ(CPoint(wp.ptMinPosition), icon2.TopLeft());
    EXPECT_EQ(CRect(wp.rcNormalPosition), normal);

    // Arrange Icons puts them in the order they were made.
    app.m_pMain->MDIIconArrange();
    EXPECT_EQ(rectOf(kids[0]), icon2);
    EXPECT_EQ(rectOf(kids[2]), icon0);
    // Tiling keeps the icon row free; cascading leaves the icons alone.
    app.m_pMain->MDITile(MDITILE_HORIZONTAL);
    EXPECT_EQ(rectOf(kids[1]).bottom, icon2.top);
    app.m_pMain->MDICascade();
    EXPECT_EQ(rectOf(kids[2]), icon0);
    // An icon given a restore or made active in maximised mode is a window again.
    kids[2]->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(kids[2]->IsIconic());
    EXPECT_EQ(rectOf(kids[2]), normal);
    EXPECT_EQ(app.m_pMain->MDIGetActive(), kids[2]);
    kids[2]->MDIMaximize();
    app.m_pMain->MDIActivate(kids[0]);
    EXPECT_FALSE(kids[0]->IsMinimized());
    EXPECT_TRUE(kids[0]->IsMaximized());
}

TEST_F(Program, MessageStringsShowInTheStatusBarAndReturnThePreviousId) {
    CWnd* bar = MakeStatusBar(app.m_pMain);
    app.m_pMain->RecalcLayout();
    struct Case {
        WPARAM id;
        const char* text;  // null: the id's prompt
        std::string shown;
    };
    const Case cases[] = {
        {ID_SAMPLE_VIEW, nullptr, plat::sjis::FromUtf8Lossy("ビューのコマンドです")},  // up to the '\n'
        {AFX_IDS_IDLEMESSAGE, nullptr, plat::sjis::FromUtf8Lossy("レディ")},
        {AFX_IDS_IDLEMESSAGE, "page 2 of 3", "page 2 of 3"},
        {ID_SAMPLE_NOBODY, nullptr, ""},
    };
    WPARAM previous = 0;
    for (const Case& c : cases) {
        LRESULT last = app.m_pMain->SendMessage(WM_SETMESSAGESTRING, c.id, reinterpret_cast<LPARAM>(c.text));
        EXPECT_EQ(static_cast<WPARAM>(last), previous) << c.id;
        EXPECT_EQ(TextOf(bar), c.shown) << c.id;
        previous = c.id;
    }
    // A menu item's prompt while it is highlighted, the idle prompt once the menu closes.
    app.m_pMain->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_SAMPLE_VIEW, MF_STRING), 1);
    EXPECT_EQ(TextOf(bar), plat::sjis::FromUtf8Lossy("ビューのコマンドです"));
    app.m_pMain->SendMessage(WM_EXITMENULOOP, FALSE, 0);
    EXPECT_EQ(TextOf(bar), plat::sjis::FromUtf8Lossy("レディ"));
    // A child frame's prompts go to the main frame's bar.
    SampleDoc* doc = app.NewDoc();
    // Hovering an item of the real menu bar shows its prompt; closing the
    // drop-down brings back the idle prompt.
    QMenuBar* menuBar = plat::wnd::WidgetOf(app.m_pMain->m_hWnd)->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    QMenu* samples = menuBar->actions().value(1)->menu();
    ASSERT_NE(samples, nullptr);
    emit samples->aboutToShow();
    ASSERT_FALSE(samples->actions().isEmpty());
    emit samples->actions().value(0)->hovered();
    EXPECT_EQ(TextOf(bar), plat::sjis::FromUtf8Lossy("ビューのコマンドです"));
    emit samples->aboutToHide();
    plat::wnd::PumpMessages();
    EXPECT_EQ(TextOf(bar), plat::sjis::FromUtf8Lossy("レディ"));
    app.ViewOf(doc)->GetParentFrame()->SetMessageText(ID_SAMPLE_APP);
    EXPECT_EQ(TextOf(bar), plat::sjis::FromUtf8Lossy("アプリケーションのコマンドです"));
    bar->DestroyWindow();
    delete bar;
}

TEST_F(Program, TitlesFollowTheDocumentAtIdleTime) {
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    CFrameWnd* child = app.ViewOf(doc)->GetParentFrame();
    EXPECT_EQ(TextOf(child), "Sample1");
    EXPECT_EQ(TextOf(app.m_pMain), "Sample1 - " + plat::sjis::FromUtf8Lossy("見本"));
    doc->SetTitle("Renamed");
    EXPECT_EQ(TextOf(child), "Renamed");
    // A delayed update waits for the idle time.
    child->SetWindowText("stale");
    child->DelayUpdateFrameTitle();
    EXPECT_EQ(TextOf(child), "stale");
    app.OnIdle(0);
    EXPECT_EQ(TextOf(child), "Renamed");
}

TEST_F(Program, HelpIsAskedForTheCommandBeingChosenElseForTheFrame) {
    plat::wnd::TakeHelpRequests();
    app.m_pMain->OnHelp();
    app.m_pMain->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_SAMPLE_VIEW, MF_STRING), 1);
    app.m_pMain->OnHelp();
    auto asked = plat::wnd::TakeHelpRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].data, HID_BASE_RESOURCE + IDR_SAMPLE_MAIN);
    EXPECT_EQ(asked[1].data, HID_BASE_COMMAND + ID_SAMPLE_VIEW);
    EXPECT_EQ(asked[1].command, static_cast<UINT>(HELP_CONTEXT));
}

TEST_F(Program, HelpModeTellsTheHelpOfWhatTheNextClickHitsAndCarriesNothingOut) {
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    CView* view = app.ViewOf(doc);
    CToolBar bar;
    static const UINT buttons[] = {ID_SAMPLE_VIEW};
    ASSERT_TRUE(bar.CreateEx(app.m_pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.SetButtons(buttons, 1));
    app.m_pMain->RecalcLayout();
    CRect button;
    bar.GetItemRect(0, &button);
    // Input runs through the program's loop as a user's would.
    auto pump = [this] {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) app.PumpMessage();
    };
    auto click = [](HWND h, CPoint p) {
        plat::wnd::InjectMouse(h, WM_LBUTTONDOWN, p);
        plat::wnd::InjectMouse(h, WM_LBUTTONUP, p);
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        DWORD_PTR help;  // 0: none asked for
    };
    const Case cases[] = {
        {"toolbar button", [&] { click(bar.m_hWnd, button.CenterPoint()); }, HID_BASE_COMMAND + ID_SAMPLE_VIEW},
        {"menu command", [&] { app.m_pMain->SendMessage(WM_COMMAND, ID_SAMPLE_VIEW, 0); },
         HID_BASE_COMMAND + ID_SAMPLE_VIEW},
        {"view", [&] { click(view->m_hWnd, CPoint(5, 5)); }, HID_BASE_RESOURCE + IDR_SAMPLE_DOC},
        {"floating bar's button",
         [&] {
             app.m_pMain->EnableDocking(CBRS_ALIGN_ANY);
             bar.EnableDocking(CBRS_ALIGN_ANY);
             app.m_pMain->FloatControlBar(&bar, CPoint(300, 300));
             CRect r;
             bar.GetItemRect(0, &r);
             click(bar.m_hWnd, r.CenterPoint());
         },
         HID_BASE_COMMAND + ID_SAMPLE_VIEW},
        {"Esc", [&] { plat::wnd::InjectKeyStroke(VK_ESCAPE, false, false, view->m_hWnd); }, 0},
        {"right button", [&] { plat::wnd::InjectMouse(view->m_hWnd, WM_RBUTTONDOWN, CPoint(5, 5)); }, 0},
    };
    for (const Case& c : cases) {
        plat::wnd::TakeHelpRequests();
        Trace().clear();
        view->SetFocus();
        plat::wnd::InjectKeyStroke(VK_F1, true, false, view->m_hWnd);
        pump();
        ASSERT_TRUE(app.m_pMain->InHelpMode()) << c.what;
        c.act();
        pump();
        EXPECT_FALSE(app.m_pMain->InHelpMode()) << c.what;
        EXPECT_TRUE(Trace().empty()) << c.what;
        auto asked = plat::wnd::TakeHelpRequests();
        ASSERT_EQ(asked.size(), c.help ? 1u : 0u) << c.what;
        if (c.help) {
            EXPECT_EQ(asked[0].data, c.help) << c.what;
        }
    }
    // Out of help mode the command runs again.
    app.m_pMain->SendMessage(WM_COMMAND, ID_SAMPLE_VIEW, 0);
    EXPECT_EQ(Trace(), std::vector<std::string>{"view"});
    bar.DestroyWindow();
}

TEST(FwPlacement, PlacementComesBackAndStaysOnTheScreen) {
    plat::wnd::EnsureApplication();
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "placed", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr));
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    wp.showCmd = SW_SHOWNORMAL;
    wp.rcNormalPosition = {40, 30, 340, 230};
    ASSERT_TRUE(w.SetWindowPlacement(&wp));
    WINDOWPLACEMENT back{};
    ASSERT_TRUE(w.GetWindowPlacement(&back));
    EXPECT_EQ(back.length, sizeof(WINDOWPLACEMENT));
    EXPECT_EQ(back.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(CRect(back.rcNormalPosition).Size(), CSize(300, 200));

    // A rectangle on a screen that is gone comes back onto the desktop.
    wp.rcNormalPosition = {-30000, -30000, -29700, -29800};
    ASSERT_TRUE(w.SetWindowPlacement(&wp));
    CRect rc;
    w.GetWindowRect(&rc);
    EXPECT_GT(rc.right, 0);
    EXPECT_GT(rc.bottom, 0);

    // Maximised, the normal rectangle is kept for the restore.
    wp.rcNormalPosition = {50, 40, 250, 190};
    wp.showCmd = SW_SHOWNORMAL;
    w.SetWindowPlacement(&wp);
    wp.showCmd = SW_SHOWMAXIMIZED;
    w.SetWindowPlacement(&wp);
    plat::wnd::PumpMessages();
    ASSERT_TRUE(w.GetWindowPlacement(&back));
    EXPECT_EQ(back.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(back.rcNormalPosition).Size(), CSize(200, 150));
    EXPECT_TRUE(w.IsZoomed());
    // The program's show command alone does the same, and restores.
    w.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(w.IsZoomed());
    w.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(w.IsZoomed());
    w.DestroyWindow();
}

TEST_F(Program, ClosingTheProgramAsksForEachModifiedDocument) {
    SampleDoc* a = app.NewDoc();
    SampleDoc* b = app.NewDoc();
    ASSERT_TRUE(a && b);
    a->SetModifiedFlag();
    b->SetModifiedFlag();
    // Cancel at the first question keeps everything.
    seam::PushAnswer(IDCANCEL);
    app.m_pMain->SendMessage(WM_CLOSE);
    EXPECT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(app.DocCount(), 2);
    ASSERT_NE(app.m_pMainWnd, nullptr);
    // No to both closes the documents and the main window.
    seam::Clear();
    seam::PushAnswer(IDNO);
    seam::PushAnswer(IDNO);
    app.m_pMain->SendMessage(WM_CLOSE);
    EXPECT_EQ(seam::Recorded().size(), 2u);
    EXPECT_EQ(app.DocCount(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(SampleDoc::s_alive, 0);
}

TEST(FwMiniFrame, AToolFrameOverItsOwnerHoldsItsBar) {
    plat::wnd::EnsureApplication();
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    auto* mini = new CMiniFrameWnd;
    ASSERT_TRUE(mini->Create(nullptr, "palette", WS_POPUP | WS_CAPTION | MFS_SYNCACTIVE, CRect(10, 10, 130, 70), &owner));
    EXPECT_TRUE(mini->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_EQ(mini->GetOwner(), &owner);
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), mini, 1));
    EXPECT_EQ(bar.GetParentFrame(), mini);
    mini->RecalcLayout();
    CRect inside, client;
    bar.GetClientRect(&inside);
    mini->GetClientRect(&client);
    EXPECT_EQ(inside.Size(), client.Size());
    bar.DestroyWindow();
    mini->DestroyWindow();  // the frame deletes itself with its window
    owner.DestroyWindow();
}

namespace {
class ScrollSample : public CScrollView {
    DECLARE_DYNCREATE(ScrollSample)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ScrollSample, CScrollView)
}  // namespace

TEST(FwScrollView, ScrollsWithinTheTotalAndMapsTheDrawing) {
    plat::wnd::EnsureApplication();
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ScrollSample);
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "scroll", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0,
                              &context));
    auto* view = dynamic_cast<ScrollSample*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    view->MoveWindow(0, 0, 300, 200);
    view->SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(100, 100), CSize(10, 20));
    struct Case {
        CPoint to;
        CPoint expected;
    };
    const Case cases[] = {
        {{500, 300}, {500, 300}},
        {{5000, 5000}, {700, 600}},  // clamped to the total less the window
        {{-5, -5}, {0, 0}},
    };
    for (const Case& c : cases) {
        view->ScrollToPosition(c.to);
        EXPECT_EQ(view->GetScrollPosition(), c.expected) << c.to.x;
    }
    view->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 20));
    // The drawing is moved by the scroll position.
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, -20));
    // A total smaller than the window does not scroll.
    view->SetScrollSizes(MM_TEXT, CSize(100, 100));
    EXPECT_FALSE(view->OnScrollBy(CSize(10, 10)));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    frame->DestroyWindow();
}

TEST_F(Program, GoldenMainFrameWithMenuBarAndAChild) {
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    app.OnIdle(0);  // titles and menus as the user sees them
    plat::wnd::PumpMessages();
    qivtest::ExpectGoldenIn(std::string(QIV_PLATFORM_TESTS) + "/golden", "fw_main_frame",
                            plat::wnd::GrabWindow(app.m_pMain->m_hWnd));
}
