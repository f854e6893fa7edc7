// The sample MDI program on a real desktop, where the compositor and not the
// program decides where windows go (Wayland): what the program asks for and
// what it reads back must still agree. Run by run_desktop.sh under a
// headless compositor; on the offscreen platform the same checks hold too.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "../fwsample.h"
#include "plat/bars.h"

using namespace fwsample;

namespace {

// Lets the desktop answer (configure, expose) until `done` holds, for fifteen
// seconds at most: a compositor's answer comes back asynchronously, and late
// on a machine busy with other tests.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 15000) return false;
        plat::wnd::PumpMessages();
        QThread::msleep(10);
    }
    plat::wnd::PumpMessages();
    return true;
}

QWidget* Top(const CWnd& w) { return plat::wnd::WidgetOf(w.m_hWnd)->window(); }

bool Exposed(const CWnd& w) {
    QWindow* h = Top(w)->windowHandle();
    return h && h->isExposed();
}

// What the window layer says of a window agrees with where the desktop has it.
void ExpectRectIsTheDesktops(const CWnd& w, const char* what) {
    CRect rc;
    w.GetWindowRect(&rc);
    QRect frame = Top(w)->frameGeometry();
    EXPECT_EQ(rc.TopLeft(), CPoint(frame.x(), frame.y())) << what;
}

using Desktop = Program;

TEST_F(Desktop, PlacementRestoresSizeAndMaximisedState) {
    ASSERT_TRUE(WaitFor([&] { return Exposed(*app.m_pMain); }));
    struct Case {
        UINT showCmd;
        bool maximised;
    };
    const Case cases[] = {
        {SW_SHOWMAXIMIZED, true}, {SW_SHOWNORMAL, false}, {SW_SHOWMAXIMIZED, true}, {SW_SHOWNORMAL, false}};
    for (const Case& c : cases) {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof wp;
        wp.showCmd = c.showCmd;
        wp.rcNormalPosition = CRect(40, 40, 640, 460);
        ASSERT_TRUE(app.m_pMain->SetWindowPlacement(&wp));
        EXPECT_TRUE(WaitFor([&] { return Top(*app.m_pMain)->isMaximized() == c.maximised; })) << c.showCmd;
        WINDOWPLACEMENT got = {};
        ASSERT_TRUE(app.m_pMain->GetWindowPlacement(&got));
        EXPECT_EQ(got.showCmd, c.showCmd);
        CRect normal = got.rcNormalPosition;
        EXPECT_EQ(normal.Size(), CSize(600, 420)) << c.showCmd;
        if (!c.maximised) {
            CRect rc;
            app.m_pMain->GetWindowRect(&rc);
            EXPECT_EQ(rc.Size(), CSize(600, 420));
        }
    }
}

TEST_F(Desktop, FloatingBarIsWhereTheDesktopPutsIt) {
    CToolBar bar;
    static const UINT buttons[] = {ID_SAMPLE_VIEW, ID_SAMPLE_DOC};
    ASSERT_TRUE(bar.CreateEx(app.m_pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
    ASSERT_TRUE(bar.SetButtons(buttons, 2));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    app.m_pMain->EnableDocking(CBRS_ALIGN_ANY);
    app.m_pMain->DockControlBar(&bar);
    app.m_pMain->FloatControlBar(&bar, CPoint(300, 200));
    CWnd* host = app.m_pMain->GetDockSite()->GetFloatingWindow(&bar);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Exposed(*host); }));
    EXPECT_EQ(Top(*host)->windowHandle()->transientParent(), Top(*app.m_pMain)->windowHandle());
    ExpectRectIsTheDesktops(*host, "floating bar");
    // The saved state keeps the place the bar is at, not the one asked for.
    app.m_pMain->SaveBarState("Desktop");
    app.m_pMain->DockControlBar(&bar);
    app.m_pMain->LoadBarState("Desktop");
    host = app.m_pMain->GetDockSite()->GetFloatingWindow(&bar);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Exposed(*host); }));
    ExpectRectIsTheDesktops(*host, "floating bar after its state is loaded");
    bar.DestroyWindow();
}

TEST_F(Desktop, PopupOpensFromItsOwner) {
    ASSERT_TRUE(WaitFor([&] { return Exposed(*app.m_pMain); }));
    CRect owner;
    app.m_pMain->GetWindowRect(&owner);
    auto* popup = new CMiniFrameWnd;
    CRect want(owner.left + 50, owner.top + 60, owner.left + 250, owner.top + 160);
    ASSERT_TRUE(popup->Create(nullptr, "popup", WS_POPUP, want, app.m_pMain));
    popup->ShowWindow(SW_SHOWNA);
    ASSERT_TRUE(WaitFor([&] { return Exposed(*popup); }));
    EXPECT_EQ(Top(*popup)->windowHandle()->transientParent(), Top(*app.m_pMain)->windowHandle());
    ExpectRectIsTheDesktops(*popup, "popup");
    CRect rc;
    popup->GetWindowRect(&rc);
    app.m_pMain->GetWindowRect(&owner);
    // Placed from its owner: the same offset from the owner's corner.
    EXPECT_EQ(rc.TopLeft() - owner.TopLeft(), CSize(50, 60));
    EXPECT_EQ(rc.Size(), CSize(200, 100));
    popup->DestroyWindow();
}

// Real keys typed on the desktop's keyboard (xdotool on the X display a
// nested compositor runs in, QIV_DESKTOP_XDISPLAY); false where the desktop
// has no keyboard to type on (a headless compositor has no seat).
bool Type(const QStringList& args) {
    QByteArray display = qgetenv("QIV_DESKTOP_XDISPLAY");
    if (display.isEmpty()) return false;
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromLocal8Bit(display));
    xdotool.setProcessEnvironment(env);
    xdotool.start("xdotool", args);
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// A popup that takes keys, as the format bar's wells do.
class KeyPopup : public CMiniFrameWnd {
public:
    std::vector<UINT> keys;
    int focusLost = 0;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    afx_msg void OnKillFocus(CWnd*) { ++focusLost; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(KeyPopup, CMiniFrameWnd)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

// The compositor keeps the keyboard on the window the user works in (the
// popup is never activated), and the keys typed there reach the popup,
// which holds the focus, and do not take the focus from it.
TEST_F(Desktop, PopupTakesTheKeys) {
    ASSERT_TRUE(WaitFor([&] { return Exposed(*app.m_pMain); }));
    if (!Type({"search", "--class", "weston", "windowfocus", "--sync"}))
        GTEST_SKIP() << "no keyboard on this desktop";
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == Top(*app.m_pMain)->windowHandle(); }));
    // Made hidden, owned by the main window, put on top without activating,
    // then shown and given the focus, as a well opens.
    auto* popup = new KeyPopup;  // a frame: it deletes itself with its window
    CRect owner;
    app.m_pMain->GetWindowRect(&owner);
    ASSERT_TRUE(popup->Create(nullptr, "well", WS_POPUP | MFS_SYNCACTIVE, CRect(0, 0, 120, 80), app.m_pMain));
    popup->SetWindowPos(&CWnd::wndTop, owner.left + 40, owner.top + 40, 120, 80, SWP_NOACTIVATE);
    popup->ActivateFrame(-1);
    popup->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return Exposed(*popup); }));
    ASSERT_TRUE(Type({"key", "--delay", "50", "Right", "Down", "Escape"}));
    EXPECT_TRUE(WaitFor([&] { return popup->keys.size() >= 3; }));
    EXPECT_EQ(popup->keys, (std::vector<UINT>{VK_RIGHT, VK_DOWN, VK_ESCAPE}));
    EXPECT_EQ(popup->focusLost, 0);
    EXPECT_EQ(::GetFocus(), popup->m_hWnd);
    popup->DestroyWindow();
}

}  // namespace
