// Windows, the message queue, message maps, timers, capture and focus.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/kernel.h"
#include "plat/menu.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

// A generic window that records the messages its handlers see.
class Probe : public CWnd {
public:
    std::vector<UINT> seen;
    // Timer ids in the order their WM_TIMER messages were handled; the timer test relies on that
    // order, not just on the count.
    std::vector<UINT_PTR> timers;
    std::vector<CPoint> downs;
    int paints = 0;
    int created = 0;
    int commands = 0;
    UINT lastCommand = 0;
    BOOL captureChanged = FALSE;

    // A WS_POPUP window has no frame or caption, so its client area is exactly w by h. Tests lean
    // on this both for the client size and for turning client points into screen points from the
    // origin (10, 10).
    BOOL Make(int w = 200, int h = 120) {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "probe", WS_POPUP | WS_VISIBLE, 10, 10, w, h,
                        nullptr, nullptr);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        ++created;
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnTimer(UINT_PTR id) { timers.push_back(id); }
    afx_msg void OnLButtonDown(UINT, CPoint p) { downs.push_back(p); }
    // The CPaintDC is needed even in a test: constructing it is what validates the update region,
    // without which WM_PAINT would keep coming back.
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0));
        ++paints;
    }
    afx_msg void OnCaptureChanged(CWnd*) { captureChanged = TRUE; }
    afx_msg void OnCmd(UINT id) {
        ++commands;
        lastCommand = id;
    }
    // Returning the sum lets one SendMessage check both parameters and the way back: 2 and 3 must
    // give 5.
    afx_msg LRESULT OnUser(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w + l); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Probe, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_CAPTURECHANGED()
    ON_COMMAND_RANGE(100, 110, OnCmd)
    ON_MESSAGE(WM_USER + 5, OnUser)
END_MESSAGE_MAP()

// A window that counts close requests and stays.
class Stayer : public CWnd {
public:
    int closes = 0;

protected:
    // The base handler is left out on purpose, as the default answer to WM_CLOSE destroys the
    // window. Here it survives, so several close requests can be counted on one object.
    afx_msg void OnClose() { ++closes; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Stayer, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

class WndCore : public ::testing::Test {
protected:
    void SetUp() override { plat::wnd::EnsureApplication(); }
};

// Runs the queue until pred holds or the attempts run out (no clock involved:
// each round waits for the next message).
template <class Pred>
bool PumpUntil(Pred pred, int rounds = 500) {
    // The predicate is tested before each round, so one that already holds reads no message. An
    // empty queue costs a round for the wait and the message another, so 500 rounds may dispatch
    // only about 250 messages.
    for (int i = 0; i < rounds && !pred(); ++i) {
        MSG m;
        if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            // This blocks until something arrives, so callers need a source of messages still
            // running, such as a live timer; the round limit can't interrupt the wait.
            WaitMessage();
            continue;
        }
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    // Asked once more, so that a message dispatched in the last round still counts.
    return pred();
}

TEST_F(WndCore, AGreyedCloseInTheSystemMenuRefusesTheDesktopsClose) {
    Stayer w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "stay", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                           100, nullptr, nullptr));
    // Closes the top-level Qt widget, which is how a close from outside the program arrives, then
    // runs the queue so that anything posted has been handled before the count is read.
    auto desktopClose = [&] {
        plat::wnd::WidgetOf(w.m_hWnd)->window()->close();
        plat::wnd::PumpMessages();
    };
    // Alt is held down around the F4 stroke and let go afterwards, so the next case starts with
    // the key up.
    auto altF4 = [&] {
        plat::wnd::InjectKey(VK_MENU, true, w.m_hWnd);
        plat::wnd::InjectKeyStroke(VK_F4, false, false, w.m_hWnd);
        plat::wnd::InjectKey(VK_MENU, false, w.m_hWnd);
        plat::wnd::PumpMessages();
    };
    struct Case {
        UINT state;
        int closesEach;
    };
    // The expected counts after the desktop's close, Alt+F4 and the program's own SC_CLOSE are 0,
    // 0, 1 while greyed and 1, 2, 3 once enabled. The greyed case runs first, so the second also
    // shows that enabling the item restores the close.
    for (const Case& c : {Case{MF_GRAYED, 0}, Case{MF_ENABLED, 1}}) {
        ::EnableMenuItem(::GetSystemMenu(w.m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | c.state);
        w.closes = 0;
        desktopClose();
        EXPECT_EQ(w.closes, c.closesEach) << c.state;
        altF4();
        EXPECT_EQ(w.closes, 2 * c.closesEach) << c.state;
        // The program's own close is never refused.
        w.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(w.closes, 2 * c.closesEach + 1) << c.state;
    }
    EXPECT_TRUE(::IsWindow(w.m_hWnd));
    w.DestroyWindow();
}

TEST_F(WndCore, CreateSendPostAndDestroy) {
    Probe p;
    ASSERT_TRUE(p.Make());
    EXPECT_EQ(p.created, 1);
    // Kept apart because destruction clears m_hWnd, and the checks on the dead handle below still
    // need the value.
    HWND h = p.m_hWnd;
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandlePermanent(h), &p);
    EXPECT_EQ(p.SendMessage(WM_USER + 5, 2, 3), 5);
    // With an lParam of 0 the command comes from no control; 105 lies inside the map's range 100
    // to 110, so OnCmd gets it, but only when the queue is pumped.
    EXPECT_TRUE(p.PostMessage(WM_COMMAND, 105, 0));
    plat::wnd::PumpMessages();
    EXPECT_EQ(p.commands, 1);
    EXPECT_EQ(p.lastCommand, 105u);
    RECT rc;
    p.GetClientRect(&rc);
    EXPECT_EQ(rc.right, 200);
    EXPECT_EQ(rc.bottom, 120);
    EXPECT_TRUE(p.DestroyWindow());
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(p.m_hWnd, nullptr);
    // A destroyed handle is refused, not followed.
    SetLastError(0);
    // A live window would answer 1 + 1 = 2 here, so the 0 shows that OnUser was not reached.
    EXPECT_EQ(SendMessage(h, WM_USER + 5, 1, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostMessage(h, WM_NULL, 0, 0));
}

// A window object that refuses its creation and deletes itself with its
// last message, as frames and views do.
class Refuser : public CWnd {
public:
    // The count lives with the caller, since the object itself is gone when it is read; it must
    // outlive the window object.
    explicit Refuser(int* deleted) : deleted_(deleted) {}
    ~Refuser() override { ++*deleted_; }

protected:
    // Returning -1 from WM_CREATE makes the creation fail, and the window is then torn down before
    // CreateEx returns.
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    // Requires an object made with new, and nothing may touch its members after this call.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    int* deleted_;
};
BEGIN_MESSAGE_MAP(Refuser, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The failed creation leaves no window and reads nothing of the deleted
// object (the sanitizer tree sees any read).
TEST_F(WndCore, ACreationRefusedByAnObjectThatDeletesItselfFailsCleanly) {
    int deleted = 0;
    // From the CreateEx below on, w dangles, so only the counter may be read. Exactly 1 means the
    // object was neither leaked nor deleted twice.
    auto* w = new Refuser(&deleted);
    EXPECT_FALSE(w->CreateEx(0, AfxRegisterWndClass(0), "refuser", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_EQ(deleted, 1);
}

TEST_F(WndCore, TimersFireQueuedOnceAndStopWhenKilled) {
    Probe p;
    ASSERT_TRUE(p.Make());
    EXPECT_EQ(p.SetTimer(7, 10, nullptr), 7u);
    EXPECT_TRUE(PumpUntil([&] { return p.timers.size() >= 2; }));
    EXPECT_EQ(p.timers[0], 7u);
    EXPECT_TRUE(p.KillTimer(7));
    // Marks where the ids recorded after the kill begin. Timer 8 then serves as the signal to stop
    // waiting: everything from this index on must be 8, so a late tick of timer 7 would show up.
    size_t n = p.timers.size();
    // After KillTimer no WM_TIMER of it is delivered, even one that was queued.
    p.SetTimer(8, 10, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return !p.timers.empty() && p.timers.back() == 8; }));
    for (size_t i = n; i < p.timers.size(); ++i) EXPECT_EQ(p.timers[i], 8u);
    EXPECT_FALSE(p.KillTimer(7));
    p.DestroyWindow();
}

TEST_F(WndCore, CaptureRoutesMouseAndReleaseNotifies) {
    Probe a, b;
    ASSERT_TRUE(a.Make());
    ASSERT_TRUE(b.Make());
    // Moves b clear of a, to (300, 10); the zero width and height are ignored because of
    // SWP_NOSIZE.
    b.SetWindowPos(nullptr, 300, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    a.SetCapture();
    EXPECT_EQ(GetCapture(), a.m_hWnd);
    // A press over b goes to a, in a's client coordinates.
    plat::wnd::InjectMouse(b.m_hWnd, WM_LBUTTONDOWN, POINT{5, 6});
    plat::wnd::PumpMessages();
    ASSERT_EQ(a.downs.size(), 1u);
    EXPECT_TRUE(b.downs.empty());
    // b's (5, 6) is (305, 16) on the screen, and a starts at (10, 10), which leaves (295, 6).
    EXPECT_EQ(a.downs[0], CPoint(295, 6));
    ReleaseCapture();
    // Checked without pumping: the notification must have been delivered before ReleaseCapture
    // returned.
    EXPECT_TRUE(a.captureChanged);
    EXPECT_EQ(GetCapture(), nullptr);
    // Ends the press that went to a, so that the next one is a fresh press and, with the capture
    // gone, lands on b.
    plat::wnd::InjectMouse(b.m_hWnd, WM_LBUTTONUP, POINT{5, 6});
    plat::wnd::InjectMouse(b.m_hWnd, WM_LBUTTONDOWN, POINT{5, 6});
    plat::wnd::PumpMessages();
    EXPECT_EQ(b.downs.size(), 1u);
    plat::wnd::InjectMouse(b.m_hWnd, WM_LBUTTONUP, POINT{5, 6});
    plat::wnd::PumpMessages();
}

TEST_F(WndCore, PaintDrawsOnTheBackingImage) {
    Probe p;
    ASSERT_TRUE(p.Make());
    p.Invalidate();
    p.UpdateWindow();
    // At least one, not exactly one, as showing the window may already have painted it.
    // UpdateWindow paints at once, so no pumping is needed.
    EXPECT_GE(p.paints, 1);
    const QImage* img = plat::wnd::BackingImage(p.m_hWnd);
    ASSERT_NE(img, nullptr);
    // The mask drops the alpha byte. QImage keeps red in the high byte, the reverse of a COLORREF,
    // so this also catches swapped channels.
    EXPECT_EQ(img->pixel(5, 5) & 0xFFFFFFu, 0xFF0000u);
    // A client context draws at any time and shows without WM_PAINT.
    int before = p.paints;
    {
        // The inner scope ends the device context before the pixel is read. The point (22, 22)
        // lies within the square from 20 to 24.
        CClientDC dc(&p);
        dc.FillSolidRect(20, 20, 5, 5, RGB(0, 0, 255));
    }
    EXPECT_EQ(img->pixel(22, 22) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(p.paints, before);
}

// The interface font is a proportional face, and the style is the layer's.
TEST(WndLook, InterfaceFontIsProportional) {
    plat::wnd::EnsureApplication();
    QFontInfo info(QApplication::font());
    EXPECT_FALSE(info.fixedPitch()) << info.family().toStdString();
    // The exact family is asked for only where that font is installed; elsewhere any proportional
    // face passes.
    if (QFontDatabase::hasFamily(QStringLiteral("IPAPGothic"))) {
        EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
    }
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
}

}  // namespace

namespace {

TEST(WndSystem, VersionAndMetricsAnswerAsProgramsAskThem) {
    plat::wnd::EnsureApplication();
    OSVERSIONINFO v{};
    EXPECT_FALSE(GetVersionEx(&v));  // no size given
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionEx(&v));
    EXPECT_EQ(v.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(v.dwMajorVersion, 5u);

    NONCLIENTMETRICS m{};
    // One byte short of the real size, which must be refused rather than filled in partly.
    m.cbSize = sizeof m - 1;
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    m.cbSize = sizeof m;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    EXPECT_EQ(m.iMenuHeight, GetSystemMetrics(SM_CYMENUSIZE));
    EXPECT_NE(m.lfMenuFont.lfHeight, 0);
    EXPECT_STRNE(m.lfMessageFont.lfFaceName, "");
    EXPECT_EQ(m.lfCaptionFont.lfWeight, FW_BOLD);
    EXPECT_FALSE(SystemParametersInfo(0x7777, 0, &m, 0));
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_GT(work.right - work.left, 0);

    // Packs the width in the low word and the height in the high word.
    LONG check = GetMenuCheckMarkDimensions();
    EXPECT_EQ(LOWORD(check), GetSystemMetrics(SM_CXMENUCHECK));
    EXPECT_GT(GetSystemMetrics(SM_CYMENUCHECK), 0);
}

}  // namespace

// A child made without WS_VISIBLE stays off the screen when its parent
// shows, until it is shown itself.
TEST_F(WndCore, AChildMadeHiddenStaysHiddenWhenItsParentShows) {
    // The parent also starts hidden, so ShowWindow below shows the whole tree. Qt then shows each
    // child that was not explicitly hidden, which is why a child without WS_VISIBLE needs care.
    HWND parent = CreateWindowEx(0, "STATIC", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND hidden =
        CreateWindowEx(0, "BUTTON", "hidden", WS_CHILD, 4, 4, 60, 20, parent, nullptr, nullptr, nullptr);
    HWND shown = CreateWindowEx(0, "BUTTON", "shown", WS_CHILD | WS_VISIBLE, 4, 30, 60, 20, parent, nullptr,
                                nullptr, nullptr);
    ShowWindow(parent, SW_SHOW);
    EXPECT_FALSE(plat::wnd::WidgetOf(hidden)->isVisible());
    EXPECT_TRUE(plat::wnd::WidgetOf(shown)->isVisible());
    ShowWindow(hidden, SW_SHOW);
    EXPECT_TRUE(plat::wnd::WidgetOf(hidden)->isVisible());
    DestroyWindow(parent);
}

namespace {

// A top-level window that writes the activation messages it gets into a
// shared log, as "<name> nc|act 1|0".
class ActivationProbe : public CWnd {
public:
    // Keeps a reference and a bare pointer, so the log and the name must outlive the window,
    // including the messages of its destruction.
    ActivationProbe(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    BOOL Make(int x) {
        return CreateEx(0, AfxRegisterWndClass(0), m_name, WS_POPUP | WS_VISIBLE, x, 10, 120, 80, nullptr,
                        nullptr);
    }

protected:
    // Logs before calling the base, so messages the default handling sends in turn come later in
    // the log. For WM_ACTIVATE only the low word tells the state, and activation by call and by
    // click both count as 1.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCACTIVATE) m_log.push_back(std::string(m_name) + " nc " + (wParam ? "1" : "0"));
        if (message == WM_ACTIVATE)
            m_log.push_back(std::string(m_name) + " act " + (LOWORD(wParam) != WA_INACTIVE ? "1" : "0"));
        return CWnd::DefWindowProc(message, wParam, lParam);
    }

private:
    std::vector<std::string>& m_log;
    const char* m_name;
};

}  // namespace

// However the activation moves from A to B, each side hears WM_NCACTIVATE
// just before WM_ACTIVATE, the window losing it first.
TEST_F(WndCore, ActivationChangesSendNcActivateBeforeActivate) {
    struct Case {
        const char* how;
        void (*move)(ActivationProbe& a, ActivationProbe& b);
    };
    const Case cases[] = {
        {"by call", [](ActivationProbe&, ActivationProbe& b) { b.SetActiveWindow(); }},
        {"by click",
         [](ActivationProbe&, ActivationProbe& b) {
             plat::wnd::InjectMouse(b.m_hWnd, WM_LBUTTONDOWN, POINT{5, 5});
             plat::wnd::InjectMouse(b.m_hWnd, WM_LBUTTONUP, POINT{5, 5});
         }},
        {"by closing the active window", [](ActivationProbe& a, ActivationProbe&) { a.DestroyWindow(); }},
    };
    const std::vector<std::string> expected = {"A nc 0", "A act 0", "B nc 1", "B act 1"};
    for (const Case& c : cases) {
        std::vector<std::string> log;
        // Both windows write to one log, which is what makes the order between them checkable.
        ActivationProbe a(log, "A"), b(log, "B");
        // The windows span 200 to 320 and 10 to 130 across, so they don't overlap and the injected
        // click can only hit b.
        ASSERT_TRUE(b.Make(200));
        ASSERT_TRUE(a.Make(10));
        a.SetActiveWindow();
        ASSERT_EQ(::GetActiveWindow(), a.m_hWnd) << c.how;
        // Drops the messages of creation and of the first activation, leaving only those of the
        // move.
        log.clear();
        c.move(a, b);
        plat::wnd::PumpMessages();
        EXPECT_EQ(log, expected) << c.how;
        EXPECT_EQ(::GetActiveWindow(), b.m_hWnd) << c.how;
        // In the closing case a is already destroyed and its handle is null.
        if (a.m_hWnd) a.DestroyWindow();
        b.DestroyWindow();
    }
}

TEST_F(WndCore, NcActivateAnswersTrueByDefaultAndTheLastWindowLeavesNoneActive) {
    std::vector<std::string> log;
    ActivationProbe a(log, "A");
    ASSERT_TRUE(a.Make(10));
    a.SetActiveWindow();
    // Sent by hand, this only asks for the answer: a stays the active window, as the deactivation
    // logged on its destruction shows.
    EXPECT_EQ(a.SendMessage(WM_NCACTIVATE, FALSE, 0), TRUE);
    log.clear();
    a.DestroyWindow();
    EXPECT_EQ(log, (std::vector<std::string>{"A nc 0", "A act 0"}));
    EXPECT_EQ(::GetActiveWindow(), nullptr);
}

TEST_F(WndCore, AWindowBelongsToTheThreadThatMadeItAndAttachingInputSucceeds) {
    Probe p;
    ASSERT_TRUE(p.Make());
    DWORD pid = 0;
    DWORD tid = ::GetWindowThreadProcessId(p.m_hWnd, &pid);
    EXPECT_EQ(tid, GetCurrentThreadId());
    EXPECT_EQ(pid, GetCurrentProcessId());
    EXPECT_EQ(::GetWindowThreadProcessId(nullptr, &pid), 0u);
    // Attaching a thread to itself is accepted here, as is detaching it again.
    EXPECT_TRUE(AttachThreadInput(tid, tid, TRUE));
    EXPECT_TRUE(AttachThreadInput(tid, tid, FALSE));
    EXPECT_FALSE(AttachThreadInput(tid, 0, TRUE)) << "a thread that made no window";
    p.DestroyWindow();
}
