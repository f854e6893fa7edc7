// The application object's window side: start-up, the message loop with idle
// processing, the main window's end ending the loop, command routing to the
// application.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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
    int exitAdds = 40;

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
        return CWinApp::ExitInstance() + exitAdds;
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

TEST(WndApp, FailedInitInstanceEndsAtOnceWithTheProgramsOwnCode) {
    // ExitInstance still runs, and what it gives is the run's code, a 0 too
    // (a start the program refused on purpose).
    for (int code : {40, 0}) {
        TestApp app;
        app.failInit = TRUE;
        app.exitAdds = code;
        char name[] = "test";
        char* argv[] = {name, nullptr};
        EXPECT_EQ(AfxWinMain(1, argv), code);
        EXPECT_EQ(app.exits, 1);
        EXPECT_EQ(app.main, nullptr);
    }
}

TEST(WndApp, NumbersKeepThePointUnderACommaLocale) {
    // A locale with ',' decimals, made in the test's own folder; Qt's
    // application object takes it from the environment.
    std::string dir = std::string(std::getenv("TMPDIR")) + "/locale";
    std::string cmd = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
    std::filesystem::create_directories(dir);
    // localedef may warn (exit 1) and still write the locale.
    [[maybe_unused]] const int localedef = std::system(cmd.c_str());
    if (!std::filesystem::exists(dir + "/de_DE.UTF-8/LC_NUMERIC"))
        GTEST_SKIP() << "no locale definitions on this machine";
    setenv("LOCPATH", dir.c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    ASSERT_STREQ(buf, "1,5");  // the locale is in force before the layer starts

    plat::wnd::EnsureApplication();
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1.5");
    EXPECT_EQ(std::strtod("2.25", nullptr), 2.25);
    EXPECT_EQ(std::strtod("2,25", nullptr), 2.0);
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
