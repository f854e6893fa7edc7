// A top-level window of the default size on a screen of 1600 by 1000: it
// takes three quarters of the screen, as the window system sizes it, not a
// fixed 640 by 480. The test runs on a screen of its own size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plat/wnd.h"

namespace {

// The offscreen screen of this test, in place before the application starts.
const bool kScreen = [] {
    const std::string path =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/qiv_defaultsize_screen.json";
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(
            "{\"screens\": [{\"name\": \"wide\", \"x\": 0, \"y\": 0, \"width\": 1600, \"height\": 1000, "
            "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
            f);
        std::fclose(f);
    }
    return setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1) == 0;
}();

TEST(WndDefaultSize, ATopLevelWindowOfTheDefaultSizeFollowsTheScreen) {
    ASSERT_TRUE(kScreen);
    plat::wnd::EnsureApplication();
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr));
    CRect r;
    frame.GetWindowRect(&r);
    EXPECT_EQ(r.Width(), 1600 * 3 / 4 - r.left);
    EXPECT_EQ(r.Height(), 1000 * 3 / 4 - r.top);
    // A size given is kept.
    CWnd small;
    ASSERT_TRUE(
        small.CreateEx(0, AfxRegisterWndClass(0), "small", WS_POPUP, 10, 10, 200, 100, nullptr, nullptr));
    small.GetWindowRect(&r);
    EXPECT_EQ(r.Size(), CSize(200, 100));
    small.DestroyWindow();
    frame.DestroyWindow();
}

}  // namespace
