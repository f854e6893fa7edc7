// The sample MDI program on a real desktop, where the compositor and not the
// program decides where windows go (Wayland): what the program asks for and
// what it reads back must still agree. Run by run_desktop.sh under a
// headless compositor; on the offscreen platform the same checks hold too.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "../fwsample.h"
#include "plat/bars.h"

using namespace fwsample;

namespace {

// Lets the desktop answer (configure, expose) until `done` holds, for a few
// seconds at most: a compositor's answer comes back asynchronously.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 3000) return false;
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

}  // namespace
