// The main window comes to the foreground from every state an outside
// program's run can leave behind.
#include <gtest/gtest.h>

#include "foreground.h"
#include "plat/wnd.h"

namespace {

class TopWindow : public CWnd {
public:
    // The window is visible from the start, so it can be activated at once. At 120 pixels wide,
    // windows at 10, 200 and 400 do not overlap. Passing an owner makes it an owned window, not a
    // child.
    BOOL Make(int x, CWnd* owner = nullptr) {
        return CreateEx(0, AfxRegisterWndClass(0), "top", WS_POPUP | WS_VISIBLE, x, 10, 120, 80,
                        owner ? owner->m_hWnd : nullptr, nullptr);
    }
};

}  // namespace

TEST(BringMainToFront, LeavesTheMainWindowActiveFromEachStartingState) {
    plat::wnd::EnsureApplication();
    struct Case {
        const char* state;
        void (*arrange)(TopWindow& main, TopWindow& other, TopWindow& owned);
    };
    const Case cases[] = {
        {"the main window active", [](TopWindow& main, TopWindow&, TopWindow&) { main.SetActiveWindow(); }},
        {"another window active", [](TopWindow&, TopWindow& other, TopWindow&) { other.SetActiveWindow(); }},
        {"a window of the main window active",
         [](TopWindow&, TopWindow&, TopWindow& owned) { owned.SetActiveWindow(); }},
        {"no window active", [](TopWindow&, TopWindow&, TopWindow&) { ::SetActiveWindow(nullptr); }},
    };
    for (const Case& c : cases) {
        // New windows for each case keep the activation left by one case out of the next.
        TopWindow main, other, owned;
        ASSERT_TRUE(main.Make(10));
        ASSERT_TRUE(other.Make(200));
        ASSERT_TRUE(owned.Make(400, &main));
        c.arrange(main, other, owned);
        BringMainToFront(&main);
        // The foreground window and the calling thread's active window are separate states, so
        // both are checked.
        EXPECT_EQ(::GetForegroundWindow(), main.m_hWnd) << c.state;
        EXPECT_EQ(::GetActiveWindow(), main.m_hWnd) << c.state;
        // Destroying an owner also destroys the windows it owns, so the owned window goes before
        // main.
        owned.DestroyWindow();
        other.DestroyWindow();
        main.DestroyWindow();
    }
    BringMainToFront(nullptr);  // no main window: nothing happens
}
