// One application object per process, whichever layer comes first: a
// process that measures text or prints before it opens its first window
// still opens it.
#include <QApplication>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "plat/dc.h"
#include "plat/wnd.h"
#include "testenv.h"

namespace {

// The other process: this program started again with QIV_TEST_CHILD set, so
// that it runs before the test main makes an application object. It draws
// first, then opens a window; 0 when both worked.
[[maybe_unused]] const bool g_childDone = [] {
    if (std::getenv("QIV_TEST_CHILD") == nullptr) return false;
    HDC dc = CreateCompatibleDC(nullptr);
    SIZE size{};
    if (dc == nullptr || !GetTextExtentPoint32(dc, "drawn first", 11, &size) || size.cx <= 0) _exit(2);
    DeleteDC(dc);
    if (QCoreApplication::instance() == nullptr) _exit(3);  // the drawing layer made none
    plat::wnd::EnsureApplication();
    CWnd window;
    if (!window.CreateEx(0, AfxRegisterWndClass(0), "opened after", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80,
                         nullptr, nullptr))
        _exit(4);
    window.DestroyWindow();
    _exit(0);
}();

TEST(AppObject, AWindowOpensAfterTheDrawingLayerMadeTheApplication) {
    const int status =
        qivtest::RunSelf({{"QIV_TEST_CHILD", "draw-then-open"}, {"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
