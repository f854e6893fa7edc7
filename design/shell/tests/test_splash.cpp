// The splash window: which pictures it paints, when it appears and goes,
// and what it looks like; the main window with a form beside it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "goldenimage.h"
#include "mainfrm.h"
#include "shelltest.h"
#include "splash.h"

using shelltest::Installation;
using shelltest::RunningApp;

namespace {

// An 8-bit picture of w x h with the given colour count in its header.
std::vector<BYTE> Picture8(int w, int h, DWORD clrUsed, int tableEntries, WORD bits = 8) {
    BITMAPINFOHEADER hdr{};
    hdr.biSize = sizeof hdr;
    hdr.biWidth = w;
    hdr.biHeight = h;
    hdr.biPlanes = 1;
    hdr.biBitCount = bits;
    hdr.biClrUsed = clrUsed;
    size_t stride = (static_cast<size_t>(w) * 8 + 31) / 32 * 4;
    std::vector<BYTE> data(sizeof hdr + static_cast<size_t>(tableEntries) * 4 +
                           stride * static_cast<size_t>(h > 0 ? h : -h));
    std::memcpy(data.data(), &hdr, sizeof hdr);
    return data;
}

}  // namespace

TEST(ShellSplash, OnlyPicturesTheHeaderDescribesArePainted) {
    struct Case {
        const char* what;
        std::vector<BYTE> data;
        BOOL painted;
        int colours;
    };
    std::vector<BYTE> cut = Picture8(10, 10, 0, 256);
    cut.pop_back();
    const Case cases[] = {
        {"full table", Picture8(10, 10, 0, 256), TRUE, 256},
        {"16 colours used", Picture8(10, 10, 16, 16), TRUE, 16},
        {"top-down", Picture8(10, -10, 0, 256), TRUE, 256},
        {"more than 256 colours", Picture8(10, 10, 300, 300), FALSE, 0},
        {"pixels beyond the data", cut, FALSE, 0},
        {"24 bits per pixel", Picture8(10, 10, 0, 256, 24), FALSE, 0},
        {"no header", std::vector<BYTE>(12), FALSE, 0},
    };
    for (const Case& c : cases) {
        CSplashWnd::Image image;
        EXPECT_EQ(CSplashWnd::ParseImage(c.data.data(), c.data.size(), image), c.painted) << c.what;
        EXPECT_EQ(image.colorCount, c.colours) << c.what;
    }
}

TEST(ShellSplash, ShownAtStartUnlessARequestStarts) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    struct Case {
        const char* line;
        bool shown;
    };
    for (Case c : {Case{"NEWONE", true}, Case{R"(-dde -mode S -dir work -name A)", false}}) {
        RunningApp run(c.line);
        // A start request's new form has no start name on the command line: it
        // fails with message 7004, and shows no splash either.
        ASSERT_EQ(run.started, c.shown) << c.line;
        EXPECT_EQ(CSplashWnd::Current() != nullptr, c.shown) << c.line;
        if (!c.shown) continue;
        // A press anywhere hides it, and the press goes on.
        MSG msg{};
        msg.hwnd = run.app->m_pMainWnd->m_hWnd;
        msg.message = WM_NCLBUTTONDOWN;
        EXPECT_FALSE(run.app->PreTranslateMessage(&msg));
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
    }
}

TEST(ShellSplash, Pictures) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    splash->Invalidate();
    splash->UpdateWindow();
    qivtest::ExpectGolden("splash", plat::wnd::GrabWindow(splash->m_hWnd));
    CSplashWnd::HideSplashScreen();
    run.app->m_pMainWnd->MoveWindow(0, 0, 800, 600);
    run.app->m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
    plat::wnd::PumpMessages();
    run.app->m_pMainWnd->UpdateWindow();
    qivtest::ExpectGolden("mainframe", plat::wnd::GrabWindow(run.app->m_pMainWnd->m_hWnd));
}
