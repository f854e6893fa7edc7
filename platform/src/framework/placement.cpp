// Window placement: a window's state (normal, maximised, minimised) and its
// rectangle in the normal state, and showing a window in such a state.
#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "framework_internal.h"
#include "plat/frame.h"

namespace plat::framework {

QWidget* TopWidget(HWND hWnd) {
    QWidget* w = plat::wnd::WidgetOf(hWnd);
    return w ? w->window() : nullptr;
}

bool IsTopLevel(HWND hWnd) { return !(::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD); }

// The union of the screens' areas, where a restored window must be seen.
QRect DesktopArea() {
    QRect area;
    for (QScreen* s : QGuiApplication::screens()) area = area.united(s->availableGeometry());
    if (area.isEmpty()) area = QRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    return area;
}

// Changes a top-level window's state and waits, a second at most, for the
// window system to report the state reached: a compositor that decides window
// states itself (Wayland) refuses a size that does not fit the state it last
// gave the window, and answers a second change made before the first one is
// through with both. (Qt sets the state it asks for at once; only the event
// the window system sends, of the state wanted, is the answer.)
class StateReported : public QObject {
public:
    StateReported(QWindow* window, Qt::WindowState wanted) : m_window(window), m_wanted(wanted) {}
    bool m_seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && e->spontaneous() && Reached()) m_seen = true;
        return false;
    }

private:
    bool Reached() const {
        const Qt::WindowStates away = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        Qt::WindowStates now = m_window->windowStates();
        return m_wanted == Qt::WindowNoState ? !(now & away) : static_cast<bool>(now & m_wanted);
    }
    QWindow* m_window;
    Qt::WindowState m_wanted;
};

void ChangeState(QWidget* top, Qt::WindowState wanted) {
    QWindow* handle = top->windowHandle();
    StateReported reported(handle, wanted);
    if (handle) handle->installEventFilter(&reported);
    if (wanted == Qt::WindowMaximized)
        top->showMaximized();
    else
        top->showNormal();
    QElapsedTimer t;
    t.start();
    while (handle && !reported.m_seen && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (handle) handle->removeEventFilter(&reported);
}

// The desktop frames a window some time after it is shown: until then the
// frame it adds is unknown and a rectangle read back lacks it. Waits (a
// moment at most) for the frame of a captioned window that was just shown.
void WaitForFrame(HWND hWnd, QWidget* top) {
    if (!top || (::GetWindowLong(hWnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QElapsedTimer t;
    t.start();
    while (top->frameGeometry() == top->geometry() && t.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

void ShowWithState(HWND hWnd, int nCmdShow) {
    if (!::IsWindow(hWnd)) return;
    if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd))) {
        child->ActivateFrame(nCmdShow);
        return;
    }
    // The window layer carries out the states of top-level windows itself;
    // a visible one is maximised here, so that its placement is through.
    QWidget* top = IsTopLevel(hWnd) ? TopWidget(hWnd) : nullptr;
    if (top && nCmdShow == SW_SHOWMAXIMIZED && ::IsWindowVisible(hWnd) && !top->isMaximized())
        ChangeState(top, Qt::WindowMaximized);
    ::ShowWindow(hWnd, nCmdShow);
}

}  // namespace plat::framework

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl) {
    if (!lpwndpl || !::IsWindow(hWnd)) return FALSE;
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = 0;
    lpwndpl->showCmd = SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = {-1, -1};
    lpwndpl->ptMaxPosition = {-1, -1};
    CRect r;
    ::GetWindowRect(hWnd, &r);
    if (!plat::framework::IsTopLevel(hWnd)) {
        // A child's rectangle is in its parent's client coordinates.
        ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&r), 2);
        auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd));
        if (child && child->IsMinimized()) {
            // An icon: where it lies, and the rectangle it is restored to.
            lpwndpl->showCmd = SW_SHOWMINIMIZED;
            lpwndpl->ptMinPosition = r.TopLeft();
            r = child->GetRestoreRect();
        } else if (child && child->IsMaximized()) {
            lpwndpl->showCmd = SW_SHOWMAXIMIZED;
            r = child->GetRestoreRect();
        }
    } else if (QWidget* top = plat::framework::TopWidget(hWnd)) {
        if (top->isMinimized())
            lpwndpl->showCmd = SW_SHOWMINIMIZED;
        else if (top->isMaximized())
            lpwndpl->showCmd = SW_SHOWMAXIMIZED;
        if (lpwndpl->showCmd != SW_SHOWNORMAL) {
            // The rectangle the window goes back to when restored.
            // (Qt keeps it without the frame; window rectangles here have it.)
            QRect normal = top->normalGeometry();
            QRect frame = top->frameGeometry(), inner = top->geometry();
            if (normal.isValid())
                r.SetRect(normal.x() - (inner.x() - frame.x()), normal.y() - (inner.y() - frame.y()),
                          normal.right() + 1 + (frame.right() - inner.right()),
                          normal.bottom() + 1 + (frame.bottom() - inner.bottom()));
        }
    }
    lpwndpl->rcNormalPosition = r;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl) {
    if (!lpwndpl || !::IsWindow(hWnd)) return FALSE;
    CRect r = lpwndpl->rcNormalPosition;
    r.NormalizeRect();
    if (plat::framework::IsTopLevel(hWnd)) {
        // A rectangle off every screen (a screen that is gone) comes back onto the desktop.
        QRect area = plat::framework::DesktopArea();
        QRect want(r.left, r.top, r.Width(), r.Height());
        if (!area.intersects(want)) {
            int w = std::min(r.Width(), area.width());
            int h = std::min(r.Height(), area.height());
            r.SetRect(area.x(), area.y(), area.x() + w, area.y() + h);
        }
    }
    auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd));
    if (child && (child->IsMaximized() || child->IsMinimized())) {
        child->SetRestoreRect(r);
    } else {
        // The normal rectangle is set on the window in its normal state (and
        // shown, so that the desktop has given it its frame).
        QWidget* top = plat::framework::IsTopLevel(hWnd) ? plat::framework::TopWidget(hWnd) : nullptr;
        if (top && lpwndpl->showCmd != SW_HIDE) {
            if (top->isMaximized() || top->isMinimized()) plat::framework::ChangeState(top, Qt::WindowNoState);
            if (!::IsWindowVisible(hWnd)) ::ShowWindow(hWnd, SW_SHOWNA);
            plat::framework::WaitForFrame(hWnd, top);
        }
        ::MoveWindow(hWnd, r.left, r.top, r.Width(), r.Height(), TRUE);
        // A top-level window's rectangle includes the frame the desktop adds:
        // moved once more so that the rectangle read back is the one asked for.
        CRect got;
        ::GetWindowRect(hWnd, &got);
        if (plat::framework::IsTopLevel(hWnd) && got != r)
            ::MoveWindow(hWnd, 2 * r.left - got.left, 2 * r.top - got.top, 2 * r.Width() - got.Width(),
                         2 * r.Height() - got.Height(), TRUE);
        if (child) child->SetRestoreRect(r);
    }
    plat::framework::ShowWithState(hWnd, static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(tagWINDOWPLACEMENT* lpwndpl) const { return ::GetWindowPlacement(m_hWnd, lpwndpl); }
BOOL CWnd::SetWindowPlacement(const tagWINDOWPLACEMENT* lpwndpl) { return ::SetWindowPlacement(m_hWnd, lpwndpl); }
