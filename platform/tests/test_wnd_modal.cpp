// Modal loops: a window's modal loop and a dialog's keep pumping timers and
// posted messages, pass a quit request on, and the rectangle tracker's mouse
// loop moves, resizes, draws a rubber band and cancels.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/tracker.h"
#include "plat/winapp.h"
#include "plat/wnd.h"
#include "res/wnd_dialog_ids.h"

namespace {

namespace seam = plat::msgseam;

class Ticker : public CWnd {
public:
    int ticks = 0;
    int endAt = 3;
    bool destroyAtEnd = false;
    int posted = 0;
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "ticker", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr);
    }

protected:
    afx_msg void OnTimer(UINT_PTR) {
        if (++ticks == endAt) {
            KillTimer(1);
            if (destroyAtEnd)
                DestroyWindow();
            else
                EndModalLoop(7);
        }
    }
    afx_msg LRESULT OnPosted(WPARAM, LPARAM) {
        ++posted;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Ticker, CWnd)
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER + 1, OnPosted)
END_MESSAGE_MAP()

// Closes the message box that is open at its third tick, noting what it got.
class BoxWatcher : public CWnd {
public:
    int ticks = 0;
    int posted = 0;
    int postedAtClose = -1;
    bool closedBox = false;
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "watcher", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr);
    }

protected:
    afx_msg void OnTimer(UINT_PTR) {
        if (++ticks != 3) return;
        KillTimer(1);
        postedAtClose = posted;
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closedBox = true;
            box->reject();
        }
    }
    afx_msg LRESULT OnPosted(WPARAM, LPARAM) {
        ++posted;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BoxWatcher, CWnd)
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER + 1, OnPosted)
END_MESSAGE_MAP()

class WndModal : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        plat::wnd::PumpMessages();
    }
    void TearDown() override {
        seam::SetMode(seam::Mode::Record);
        seam::ClearDialogScripts();
    }
};

TEST_F(WndModal, ModalLoopRunsTimersAndPostedMessagesUntilEnded) {
    Ticker t, other;
    ASSERT_TRUE(t.Make());
    ASSERT_TRUE(other.Make());
    t.SetTimer(1, 5, nullptr);
    other.PostMessage(WM_USER + 1);
    other.PostMessage(WM_USER + 1);
    EXPECT_EQ(t.RunModalLoop(0), 7);
    EXPECT_EQ(t.ticks, 3);
    EXPECT_EQ(other.posted, 2);
    // A window destroyed inside its loop ends the loop.
    t.destroyAtEnd = true;
    t.endAt = 5;
    t.SetTimer(1, 5, nullptr);
    t.RunModalLoop(0);
    EXPECT_EQ(t.m_hWnd, nullptr);
    EXPECT_EQ(t.ticks, 5);
    other.DestroyWindow();
}

TEST_F(WndModal, QuitRequestLeavesTheModalLoopAndReachesTheOuterLoop) {
    Ticker t;
    ASSERT_TRUE(t.Make());
    t.endAt = 1000;
    t.SetTimer(1, 5, nullptr);
    PostQuitMessage(3);
    t.RunModalLoop(0);
    MSG m;
    // The request is there again for the program's own loop.
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
    t.KillTimer(1);
    t.DestroyWindow();
}

// A dialog that ends itself from a timer: its modal loop must run.
class TimedDialog : public CDialog {
public:
    TimedDialog() : CDialog(IDD_LEVEL) {}
    int ticks = 0;
    CWnd* poke = nullptr;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(1, 5, nullptr);
        SetTimer(2, 3000, nullptr);  // a guard: a loop that never ran its timers would end here
        if (poke) poke->PostMessage(WM_USER + 1);
        return TRUE;
    }
    afx_msg void OnTimer(UINT_PTR id) {
        if (id == 2) {
            EndDialog(-5);
            return;
        }
        if (++ticks == 3) EndDialog(42);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TimedDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(WndModal, DialogsModalLoopPumpsInShowMode) {
    Ticker other;
    ASSERT_TRUE(other.Make());
    seam::SetMode(seam::Mode::Show);
    TimedDialog dlg;
    dlg.poke = &other;
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(dlg.ticks, 3);
    EXPECT_EQ(other.posted, 1);
    other.DestroyWindow();
}

TEST_F(WndModal, ScriptSeesPostedWorkAfterPump) {
    Ticker other;
    ASSERT_TRUE(other.Make());
    int postedBeforePump = -1, postedAfterPump = -1;
    seam::SetDialogScript(IDD_LEVEL, [&](seam::ModalDialog& d) {
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        other.PostMessage(WM_USER + 1);
        postedBeforePump = other.posted;
        sd.Pump();
        postedAfterPump = other.posted;
        d.PressButton(IDOK);
    });
    TimedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(postedAfterPump, postedBeforePump + 1);
    other.DestroyWindow();
}

// --- the rectangle tracker ------------------------------------------------------------------------------

class CountingTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    int bands = 0;
    int changes = 0;
    void DrawTrackerRect(LPCRECT r, CWnd* clip, CDC* dc, CWnd* w) override {
        ++bands;
        CRectTracker::DrawTrackerRect(r, clip, dc, w);
    }
    void OnChangedRect(const CRect&) override { ++changes; }
};

class WndTracker : public WndModal {
protected:
    void SetUp() override {
        WndModal::SetUp();
        ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150,
                               nullptr, nullptr));
        plat::wnd::PumpMessages();
    }
    void TearDown() override {
        w.DestroyWindow();
        WndModal::TearDown();
    }
    void Mouse(UINT msg, int x, int y) {
        plat::wnd::InjectMouse(w.m_hWnd, msg, CPoint(x, y), msg == WM_LBUTTONUP ? 0 : MK_LBUTTON);
    }
    CWnd w;
};

TEST_F(WndTracker, MoveFollowsTheMouseUntilRelease) {
    CountingTracker t(CRect(20, 20, 80, 60), CRectTracker::solidLine | CRectTracker::resizeInside);
    EXPECT_EQ(t.HitTest(CPoint(50, 40)), CRectTracker::hitMiddle);
    EXPECT_EQ(t.HitTest(CPoint(150, 140)), CRectTracker::hitNothing);
    Mouse(WM_MOUSEMOVE, 55, 45);
    Mouse(WM_MOUSEMOVE, 65, 55);
    Mouse(WM_LBUTTONUP, 65, 55);
    EXPECT_TRUE(t.Track(&w, CPoint(50, 40)));
    EXPECT_EQ(t.m_rect, CRect(35, 35, 95, 75));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_GE(t.changes, 2);
    EXPECT_GE(t.bands, 3);  // drawn, erased and drawn again, erased at the end
}

TEST_F(WndTracker, HandleResizesAndKeepsTheMinimumSize) {
    CRectTracker t(CRect(20, 20, 80, 60), CRectTracker::solidLine | CRectTracker::resizeInside);
    CRect h;
    t.m_sizeMin = CSize(10, 10);
    // The bottom-right handle sits inside the corner.
    Mouse(WM_MOUSEMOVE, 100, 90);
    Mouse(WM_LBUTTONUP, 100, 90);
    EXPECT_TRUE(t.Track(&w, CPoint(78, 58)));
    EXPECT_EQ(t.m_rect, CRect(20, 20, 102, 92));
    // Dragging the left side past the right keeps the minimum width (no inversion allowed).
    Mouse(WM_MOUSEMOVE, 150, 50);
    Mouse(WM_LBUTTONUP, 150, 50);
    int y = (20 + 92) / 2;
    EXPECT_EQ(t.HitTest(CPoint(21, y)), CRectTracker::hitLeft);
    EXPECT_TRUE(t.Track(&w, CPoint(21, y)));
    EXPECT_EQ(t.m_rect.left, t.m_rect.right - 10);
}

TEST_F(WndTracker, EscapeAndRightButtonCancel) {
    CRectTracker t(CRect(20, 20, 80, 60), CRectTracker::solidLine | CRectTracker::resizeInside);
    Mouse(WM_MOUSEMOVE, 70, 70);
    plat::wnd::InjectKey(VK_ESCAPE, true, w.m_hWnd);
    EXPECT_FALSE(t.Track(&w, CPoint(50, 40)));
    EXPECT_EQ(t.m_rect, CRect(20, 20, 80, 60));
    plat::wnd::InjectKey(VK_ESCAPE, false, w.m_hWnd);
    plat::wnd::PumpMessages();
    Mouse(WM_MOUSEMOVE, 70, 70);
    plat::wnd::InjectMouse(w.m_hWnd, WM_RBUTTONDOWN, CPoint(70, 70), MK_LBUTTON);
    EXPECT_FALSE(t.Track(&w, CPoint(50, 40)));
    EXPECT_EQ(t.m_rect, CRect(20, 20, 80, 60));
    plat::wnd::InjectMouse(w.m_hWnd, WM_RBUTTONUP, CPoint(70, 70));
    plat::wnd::InjectMouse(w.m_hWnd, WM_LBUTTONUP, CPoint(70, 70));
    plat::wnd::PumpMessages();
    // A press outside the tracker tracks nothing.
    EXPECT_FALSE(t.Track(&w, CPoint(150, 140)));
}

TEST_F(WndTracker, RubberBandAndInvertedRectangles) {
    CRectTracker t;
    Mouse(WM_MOUSEMOVE, 30, 30);
    Mouse(WM_MOUSEMOVE, 10, 5);  // beyond the start: the band inverts
    Mouse(WM_LBUTTONUP, 10, 5);
    EXPECT_TRUE(t.TrackRubberBand(&w, CPoint(40, 50)));
    EXPECT_EQ(t.m_rect, CRect(40, 50, 10, 5));
    EXPECT_EQ(t.NormalizeHit(CRectTracker::hitBottomRight), CRectTracker::hitTopLeft);
    CRect r;
    t.GetTrueRect(&r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 5);
    // Drawing leaves the handles black on the window's image.
    t.m_rect.NormalizeRect();
    t.m_nStyle = CRectTracker::resizeInside;
    CClientDC dc(&w);
    dc.FillSolidRect(0, 0, 200, 150, RGB(255, 255, 255));
    t.Draw(&dc);
    EXPECT_EQ(dc.GetPixel(11, 6), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(25, 25), RGB(255, 255, 255));
}

// A message box runs a Qt loop of its own: the layer's timers and posted
// messages are delivered while it is open.
TEST_F(WndModal, MessageBoxKeepsTimersAndPostedMessagesGoing) {
    BoxWatcher w;
    ASSERT_TRUE(w.Make());
    w.PostMessage(WM_USER + 1);
    w.SetTimer(1, 10, nullptr);
    // Should the layer's timer never come, Qt closes the box and the checks fail.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    guard.start(3000);
    seam::SetMode(seam::Mode::Show);
    ::MessageBox(w.m_hWnd, "box", "caption", MB_OK);
    seam::SetMode(seam::Mode::Record);
    EXPECT_TRUE(w.closedBox);
    EXPECT_EQ(w.ticks, 3);
    EXPECT_EQ(w.postedAtClose, 1);
    w.DestroyWindow();
}

}  // namespace

namespace {

// The owner of an open message box is destroyed from its own timer (as a
// splash window ends while the program reports an error): the box stays up
// until it is answered, and nothing frees it under its loop.
class DyingOwner : public CWnd {
public:
    bool boxAfterDeath = false;
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr,
                        nullptr);
    }

protected:
    afx_msg void OnTimer(UINT_PTR) {
        KillTimer(1);
        DestroyWindow();
        // Answered "No" a little later, from the toolkit's own timer: a box
        // closed early would give its default answer instead.
        QTimer::singleShot(50, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::NoRole) b->click();
        });
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DyingOwner, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// A window of two fields run modally; Tab goes from field to field.
class Fields : public CWnd {
public:
    CEdit first, second;
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "fields", WS_POPUP | WS_VISIBLE, 60, 60, 200, 80, nullptr,
                        nullptr) &&
               first.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 25), this, 2) &&
               second.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 35, 150, 55), this, 3);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) ++tabs;
        return ::IsDialogMessage(m_hWnd, pMsg);
    }
    int tabs = 0;

protected:
    // Not a dialog: the dialog manager's move to the next field is done here.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NEXTDLGCTL && lParam) {
            ::SetFocus(reinterpret_cast<HWND>(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A button whose click opens the fields modally, as a property button opens
// its dialog; a Tab typed meanwhile is noted with the field it left the
// keyboard in.
class Opener : public CWnd {
public:
    CButton button;
    HWND focusAfterTab = nullptr;
    HWND second = nullptr;
    int tabs = 0;
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "opener", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, nullptr,
                        nullptr) &&
               button.Create("open", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 90, 30), this, 1);
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) != 1 || HIWORD(wParam) != BN_CLICKED) return CWnd::OnCommand(wParam, lParam);
        Fields fields;
        if (!fields.Make()) return TRUE;
        second = fields.second.m_hWnd;
        fields.first.SetFocus();
        QWidget* field = plat::wnd::WidgetOf(fields.first.m_hWnd);
        // The user's Tab comes as Qt's key events while the loop waits.
        QTimer::singleShot(20, [field] {
            QWidget* target = field->focusWidget() ? field->focusWidget() : field;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &release);
        });
        QTimer::singleShot(200, [this, &fields] {
            focusAfterTab = ::GetFocus();
            tabs = fields.tabs;
            fields.EndModalLoop(IDOK);
        });
        fields.RunModalLoop(0);
        fields.DestroyWindow();
        return TRUE;
    }
};

TEST_F(WndModal, AModalLoopOpenedByAClickTakesTheKeyboardAsMessages) {
    Opener opener;
    ASSERT_TRUE(opener.Make());
    CRect r;
    opener.button.GetClientRect(&r);
    plat::wnd::InjectMouse(opener.button.m_hWnd, WM_LBUTTONDOWN, r.CenterPoint());
    plat::wnd::InjectMouse(opener.button.m_hWnd, WM_LBUTTONUP, r.CenterPoint());
    plat::wnd::PumpMessages();
    ASSERT_NE(opener.second, nullptr) << "the click did not open the fields";
    EXPECT_EQ(opener.tabs, 1);
    EXPECT_EQ(opener.focusAfterTab, opener.second);
    opener.DestroyWindow();
}

TEST_F(WndModal, MessageBoxOutlivesItsDestroyedOwner) {
    DyingOwner w;
    ASSERT_TRUE(w.Make());
    w.SetTimer(1, 10, nullptr);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    guard.start(3000);
    seam::SetMode(seam::Mode::Show);
    HWND owner = w.m_hWnd;
    EXPECT_EQ(::MessageBox(owner, "box", "caption", MB_YESNO), IDNO);
    seam::SetMode(seam::Mode::Record);
    EXPECT_FALSE(::IsWindow(owner));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
