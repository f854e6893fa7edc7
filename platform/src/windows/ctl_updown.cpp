// Up-down (spin) controls: two arrow buttons that step a position within a
// range, asking the parent first (UDN_DELTAPOS), then telling it with
// WM_VSCROLL / WM_HSCROLL; a buddy window shows the position as a number
// and sits beside the control.
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// The position lives in m_pos, but with UDS_SETBUDDYINT the buddy's text overrides it whenever
// Current reads it. Changes go the other way: m_pos is set first, then ShowInBuddy writes it out.
class UpDownBehavior : public Behavior {
public:
    // Orientation is fixed here, since Build picks the arrows and layout from it. The other style
    // bits are read from the window each time they are needed.
    explicit UpDownBehavior(DWORD style) : m_horizontal((style & UDS_HORZ) != 0) {}

    void Build(Window& w) override {
        m_win = &w;
        auto* box = new QWidget;
        m_up = new QToolButton(box);
        m_down = new QToolButton(box);
        m_up->setArrowType(m_horizontal ? Qt::RightArrow : Qt::UpArrow);
        m_down->setArrowType(m_horizontal ? Qt::LeftArrow : Qt::DownArrow);
        // While an arrow is held down, auto-repeat emits clicked again and again, so each repeat
        // is a full Step with its own notification to the parent.
        for (QToolButton* b : {m_up, m_down}) {
            b->setAutoRepeat(true);
            b->setAutoRepeatDelay(400);
            b->setAutoRepeatInterval(60);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        QBoxLayout* lay =
            m_horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        if (m_horizontal) {
            lay->addWidget(m_down);
            lay->addWidget(m_up);
        } else {
            lay->addWidget(m_up);
            lay->addWidget(m_down);
        }
        AdoptWidget(w, box);
        // The guard is tested before anything reaches through this: a null pointer or a host
        // without a window ends the click there.
        QPointer<HostWidget> host(w.host);
        QObject::connect(m_up, &QToolButton::clicked, m_up, [this, host]() {
            if (!host || !host->win) return;
            QtCallback cb;
            Step(+1);
        });
        QObject::connect(m_down, &QToolButton::clicked, m_down, [this, host]() {
            if (!host || !host->win) return;
            QtCallback cb;
            Step(-1);
        });
    }

    // The buddy is the window made just before this one. It is taken when the
    // control is created, once its own rectangle is set: the buddy gives up
    // the control's width, and before that the width is not known.
    void TakeAutoBuddy(Window& w) {
        if (!(w.style & UDS_AUTOBUDDY) || !w.parent) return;
        auto& kids = w.parent->children;
        // The window must already be in its parent's child list. A first child has nothing before
        // it and gets no buddy.
        auto it = std::find(kids.begin(), kids.end(), &w);
        if (it != kids.begin() && it != kids.end()) SetBuddy(H(*(it - 1)));
    }

    bool TakesFocus(const Window&) const override { return false; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case WM_CREATE:
            TakeAutoBuddy(w);
            handled = false;
            return 0;
        case UDM_SETRANGE:
            // The upper bound is in the low word and the lower bound in the high word, both signed
            // 16-bit: 0xFFFB0005 gives -5 to 5.
            m_lower = static_cast<short>(HIWORD(lParam));
            m_upper = static_cast<short>(LOWORD(lParam));
            Clamp();
            return 0;
        case UDM_GETRANGE: return MAKELRESULT(static_cast<WORD>(m_upper), static_cast<WORD>(m_lower));
        case UDM_SETRANGE32:
            m_lower = static_cast<int>(wParam);
            m_upper = static_cast<int>(lParam);
            Clamp();
            return 0;
        case UDM_GETRANGE32:
            if (wParam) *reinterpret_cast<int*>(wParam) = m_lower;
            if (lParam) *reinterpret_cast<int*>(lParam) = m_upper;
            return 0;
        case UDM_SETPOS: {
            int old = m_pos;
            // Only 16 bits are taken, as a signed value, so a wider position needs UDM_SETPOS32.
            // The result is the previous m_pos, not a number typed into the buddy.
            m_pos = static_cast<short>(LOWORD(lParam));
            Clamp();
            ShowInBuddy();
            return static_cast<short>(old);
        }
        case UDM_SETPOS32: {
            int old = m_pos;
            m_pos = static_cast<int>(lParam);
            Clamp();
            ShowInBuddy();
            return old;
        }
        case UDM_GETPOS: {
            bool error = false;
            int p = Current(&error);
            // The high word flags an error and the low word holds the position in 16 bits, so -1
            // arrives as 0xFFFF and the caller must sign-extend it.
            return MAKELRESULT(static_cast<WORD>(p), error ? 1 : 0);
        }
        case UDM_GETPOS32: {
            bool error = false;
            int p = Current(&error);
            if (lParam) *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
            return p;
        }
        case UDM_SETBUDDY: {
            HWND old = m_buddy;
            SetBuddy(reinterpret_cast<HWND>(wParam));
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(IsWindow(m_buddy) ? m_buddy : nullptr);
        case UDM_SETBASE: {
            int old = m_base;
            // Any base other than 10 or 16 is ignored and answered with 0.
            if (wParam == 10 || wParam == 16) m_base = static_cast<int>(wParam);
            return wParam == 10 || wParam == 16 ? old : 0;
        }
        case UDM_GETBASE: return m_base;
        // Only the sign of wParam counts, whatever its size; zero steps down.
        case kUpDownStep: Step(static_cast<int>(static_cast<INT_PTR>(wParam)) > 0 ? +1 : -1); return 0;
        case UDM_SETACCEL: {
            auto* a = reinterpret_cast<const UDACCEL*>(lParam);
            m_accel.assign(a, a ? a + wParam : a);
            return TRUE;
        }
        case UDM_GETACCEL: {
            auto* a = reinterpret_cast<UDACCEL*>(lParam);
            // Copies no more than the caller has room for but returns the number held: with three
            // entries and wParam 2, two are copied and 3 is returned.
            size_t n = std::min<size_t>(static_cast<size_t>(wParam), m_accel.size());
            for (size_t i = 0; i < n && a; ++i) a[i] = m_accel[i];
            return static_cast<LRESULT>(m_accel.empty() ? 1 : m_accel.size());
        }
        default: handled = false; return 0;
        }
    }

    // One step as a click gives it: +1 for up (or right), -1 for down.
    void Step(int direction) {
        HWND self = m_win->handle();
        bool error = false;
        // Starts from what the user may have typed. In a range of 0 to 100, a typed 250 is clamped
        // to 100 before the step; unreadable text leaves m_pos as the start.
        m_pos = Current(&error);
        int inc = m_accel.empty() ? 1 : static_cast<int>(m_accel.front().nInc);
        // Up always heads for m_upper, even when that is the smaller end: with the default 100 to
        // 0, an up click gives -1.
        int delta = direction * inc * (m_upper >= m_lower ? 1 : -1);
        NMUPDOWN nm{};
        nm.iPos = m_pos;
        nm.iDelta = delta;
        if (NotifyParent(*m_win, nm.hdr, UDN_DELTAPOS)) return;  // the parent refused the step
        // The parent's handler may have destroyed this control, so it is looked up by the saved
        // handle before any member is touched. The same check follows each later call that can run
        // outside code.
        if (!Find(self)) return;
        // The parent may have changed iDelta, so it is read back here. The wider type keeps a sum
        // near the int limits from overflowing.
        long long next = static_cast<long long>(m_pos) + nm.iDelta;
        int lo = std::min(m_lower, m_upper), hi = std::max(m_lower, m_upper);
        // Wrapping lands on the opposite end and drops the excess: in 0 to 100, 98 plus 5 gives 0,
        // not 2.
        if (next < lo) next = (m_win->style & UDS_WRAP) ? hi : lo;
        if (next > hi) next = (m_win->style & UDS_WRAP) ? lo : hi;
        m_pos = static_cast<int>(next);
        ShowInBuddy();
        if (!Find(self) || !m_win->parent) return;
        UINT scroll = m_horizontal ? WM_HSCROLL : WM_VSCROLL;
        Call(m_win->parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(m_pos)),
             reinterpret_cast<LPARAM>(self));
        if (Find(self))
            Call(m_win->parent, scroll, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(m_pos)),
                 reinterpret_cast<LPARAM>(self));
    }

private:
    void Clamp() {
        // The range may run downwards, so the ends are sorted before comparing.
        int lo = std::min(m_lower, m_upper), hi = std::max(m_lower, m_upper);
        if (m_pos < lo) m_pos = lo;
        if (m_pos > hi) m_pos = hi;
    }

    // The position: the buddy's number when the control shows it there.
    int Current(bool* error) {
        *error = false;
        if ((m_win->style & UDS_SETBUDDYINT) && IsWindow(m_buddy)) {
            char buf[64] = {};
            GetWindowText(m_buddy, buf, sizeof buf);
            std::string s;
            // Drops the separators ShowInBuddy adds, so "1,234" reads as 1234.
            for (char c : std::string(buf))
                if (c != ',') s += c;
            char* end = nullptr;
            long v = std::strtol(s.c_str(), &end, m_base);
            // Empty text or trailing characters, as in "12a", report an error and fall back to
            // m_pos.
            if (s.empty() || !end || *end != '\0') {
                *error = true;
                return m_pos;
            }
            int lo = std::min(m_lower, m_upper), hi = std::max(m_lower, m_upper);
            // A number outside the range is also an error, yet the nearest end is returned rather
            // than m_pos.
            if (v < lo || v > hi) *error = true;
            return static_cast<int>(std::clamp<long>(v, lo, hi));
        }
        return m_pos;
    }

    void ShowInBuddy() {
        if (!(m_win->style & UDS_SETBUDDYINT) || !IsWindow(m_buddy)) return;
        char buf[32];
        if (m_base == 16)
            std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(m_pos));
        else
            std::snprintf(buf, sizeof buf, "%d", m_pos);
        std::string s(buf);
        if (m_base == 10 && !(m_win->style & UDS_NOTHOUSANDS)) {
            bool neg = !s.empty() && s[0] == '-';
            // The sign is set aside before grouping; otherwise -123 would come out as "-,123".
            std::string digits = neg ? s.substr(1) : s;
            std::string grouped;
            for (size_t i = 0; i < digits.size(); ++i) {
                // A comma goes in wherever the digits left are a multiple of three: 1234567 gets
                // one with six left and one with three, giving 1,234,567.
                if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
                grouped += digits[i];
            }
            s = (neg ? "-" : "") + grouped;
        }
        SetWindowText(m_buddy, s.c_str());
    }

    // Beside its buddy: the buddy gives up the control's width on that side.
    void SetBuddy(HWND buddy) {
        // The old buddy's link is cleared only if it still names this control, so a link since
        // taken by another one survives.
        if (Window* old = Find(m_buddy); old && old->spinOfBuddy == m_win->handle())
            old->spinOfBuddy = nullptr;
        m_buddy = buddy;
        if (Window* b = Find(buddy)) b->spinOfBuddy = m_win->handle();
        if (!IsWindow(buddy) || !(m_win->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
        Window* b = Find(buddy);
        // Both windows are placed with the same coordinates, which holds only if they share a
        // parent.
        if (!b || !b->host || b->parent != m_win->parent) return;
        QRect r = b->host->geometry();
        int width = m_win->host->width() > 0 ? m_win->host->width() : 16;
        HWND self = m_win->handle();
        if (m_win->style & UDS_ALIGNRIGHT) {
            // The two overlap by 2 pixels within the buddy's old outline. A buddy at 10, 100 wide,
            // with a 16-wide control shrinks to 86 and ends at 96, while the control starts at 94.
            MoveWindow(buddy, r.left(), r.top(), std::max(0, r.width() - width + 2), r.height(), TRUE);
            MoveWindow(self, r.left() + r.width() - width, r.top(), width, r.height(), TRUE);
        } else {
            MoveWindow(buddy, r.left() + width - 2, r.top(), std::max(0, r.width() - width + 2), r.height(),
                       TRUE);
            MoveWindow(self, r.left(), r.top(), width, r.height(), TRUE);
        }
    }

    // Set by Build, which must run before any method that reads the style or the handle.
    Window* m_win = nullptr;
    bool m_horizontal;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    int m_lower = 100;  // the window system's default range runs downwards
    int m_upper = 0;
    int m_pos = 0;
    int m_base = 10;
    HWND m_buddy = nullptr;
    // While empty, Step moves by 1; otherwise it moves by the first entry's nInc.
    std::vector<UDACCEL> m_accel;
};

}  // namespace

// Programs create the control by this exact class name, so the string must not change.
void RegisterUpDownClass() { AddControlClass<UpDownBehavior>("msctls_updown32"); }

}  // namespace plat::wnd::detail
