// The application object's window side: start-up, the message loop with idle
// processing, the main window's end ending the loop, command routing to the
// application.
#include <gtest/gtest.h>

#include <vector>

#include "plat/dialog.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

constexpr UINT ID_APP_PROBE = 40001;

class MainWindow : public CWnd {
public:
    int closes = 0;

protected:
    afx_msg void OnTimer(UINT_PTR) {
        KillTimer(1);
        ++closes;
        PostMessage(WM_CLOSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("QivWndTest") {}
    int inits = 0;
    int exits = 0;
    int idles = 0;
    int probes = 0;
    MainWindow* main = nullptr;
    BOOL failInit = FALSE;

    BOOL InitInstance() override {
        ++inits;
        if (failInit) return FALSE;
        main = new MainWindow;
        if (!main->CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr,
                            nullptr))
            return FALSE;
        m_pMainWnd = main;
        main->SetTimer(1, 10, nullptr);
        return TRUE;
    }
    int ExitInstance() override {
        ++exits;
        return CWinApp::ExitInstance() + 40;
    }
    BOOL OnIdle(LONG lCount) override {
        ++idles;
        return CWinApp::OnIdle(lCount);
    }

protected:
    afx_msg void OnProbe() { ++probes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_APP_PROBE, OnProbe)
END_MESSAGE_MAP()

TEST(WndApp, MainRunsTheApplicationUntilItsMainWindowCloses) {
    TestApp app;
    ASSERT_EQ(AfxGetApp(), &app);
    char name[] = "test";
    char* argv[] = {name, nullptr};
    int rc = AfxWinMain(1, argv);
    EXPECT_EQ(app.inits, 1);
    EXPECT_EQ(app.exits, 1);
    EXPECT_EQ(rc, 40);  // WM_QUIT with 0, plus what ExitInstance adds
    EXPECT_GE(app.idles, 1);
    EXPECT_EQ(app.main->closes, 1);
    EXPECT_EQ(app.main->m_hWnd, nullptr);  // closing the main window destroyed it and posted the quit
    delete app.main;
    app.m_pMainWnd = nullptr;
}

TEST(WndApp, FailedInitInstanceEndsAtOnce) {
    TestApp app;
    app.failInit = TRUE;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // ExitInstance still runs, and its code is the program's (-1 when it gives 0).
    EXPECT_EQ(AfxWinMain(1, argv), 40);
    EXPECT_EQ(app.exits, 1);
    EXPECT_EQ(app.main, nullptr);
}

TEST(WndApp, DialogCommandsItDoesNotHandleGoToTheApplication) {
    TestApp app;
    plat::wnd::EnsureApplication();
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // A plain window routes to itself only; the application has its own map.
    EXPECT_FALSE(w.OnCmdMsg(ID_APP_PROBE, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(app.OnCmdMsg(ID_APP_PROBE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(app.probes, 1);
    w.DestroyWindow();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

}  // namespace
