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

class UpDownBehavior : public Behavior {
public:
    explicit UpDownBehavior(DWORD style) : horizontal_((style & UDS_HORZ) != 0) {}

    void Build(Window& w) override {
        win_ = &w;
        auto* box = new QWidget;
        up_ = new QToolButton(box);
        down_ = new QToolButton(box);
        up_->setArrowType(horizontal_ ? Qt::RightArrow : Qt::UpArrow);
        down_->setArrowType(horizontal_ ? Qt::LeftArrow : Qt::DownArrow);
        for (QToolButton* b : {up_, down_}) {
            b->setAutoRepeat(true);
            b->setAutoRepeatDelay(400);
            b->setAutoRepeatInterval(60);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        QBoxLayout* lay = horizontal_ ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        if (horizontal_) {
            lay->addWidget(down_);
            lay->addWidget(up_);
        } else {
            lay->addWidget(up_);
            lay->addWidget(down_);
        }
        AdoptWidget(w, box);
        QPointer<HostWidget> host(w.host);
        QObject::connect(up_, &QToolButton::clicked, up_, [this, host]() {
            if (!host || !host->win) return;
            QtCallback cb;
            Step(+1);
        });
        QObject::connect(down_, &QToolButton::clicked, down_, [this, host]() {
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
            lower_ = static_cast<short>(HIWORD(lParam));
            upper_ = static_cast<short>(LOWORD(lParam));
            Clamp();
            return 0;
        case UDM_GETRANGE: return MAKELRESULT(static_cast<WORD>(upper_), static_cast<WORD>(lower_));
        case UDM_SETRANGE32:
            lower_ = static_cast<int>(wParam);
            upper_ = static_cast<int>(lParam);
            Clamp();
            return 0;
        case UDM_GETRANGE32:
            if (wParam) *reinterpret_cast<int*>(wParam) = lower_;
            if (lParam) *reinterpret_cast<int*>(lParam) = upper_;
            return 0;
        case UDM_SETPOS: {
            int old = pos_;
            pos_ = static_cast<short>(LOWORD(lParam));
            Clamp();
            ShowInBuddy();
            return static_cast<short>(old);
        }
        case UDM_SETPOS32: {
            int old = pos_;
            pos_ = static_cast<int>(lParam);
            Clamp();
            ShowInBuddy();
            return old;
        }
        case UDM_GETPOS: {
            bool error = false;
            int p = Current(&error);
            return MAKELRESULT(static_cast<WORD>(p), error ? 1 : 0);
        }
        case UDM_GETPOS32: {
            bool error = false;
            int p = Current(&error);
            if (lParam) *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
            return p;
        }
        case UDM_SETBUDDY: {
            HWND old = buddy_;
            SetBuddy(reinterpret_cast<HWND>(wParam));
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(IsWindow(buddy_) ? buddy_ : nullptr);
        case UDM_SETBASE: {
            int old = base_;
            if (wParam == 10 || wParam == 16) base_ = static_cast<int>(wParam);
            return wParam == 10 || wParam == 16 ? old : 0;
        }
        case UDM_GETBASE: return base_;
        case kUpDownStep:
            Step(static_cast<int>(static_cast<INT_PTR>(wParam)) > 0 ? +1 : -1);
            return 0;
        case UDM_SETACCEL: {
            auto* a = reinterpret_cast<const UDACCEL*>(lParam);
            accel_.assign(a, a ? a + wParam : a);
            return TRUE;
        }
        case UDM_GETACCEL: {
            auto* a = reinterpret_cast<UDACCEL*>(lParam);
            size_t n = std::min<size_t>(static_cast<size_t>(wParam), accel_.size());
            for (size_t i = 0; i < n && a; ++i) a[i] = accel_[i];
            return static_cast<LRESULT>(accel_.empty() ? 1 : accel_.size());
        }
        default: handled = false; return 0;
        }
    }

    // One step as a click gives it: +1 for up (or right), -1 for down.
    void Step(int direction) {
        HWND self = win_->handle();
        bool error = false;
        pos_ = Current(&error);
        int inc = accel_.empty() ? 1 : static_cast<int>(accel_.front().nInc);
        int delta = direction * inc * (upper_ >= lower_ ? 1 : -1);
        NMUPDOWN nm{};
        nm.iPos = pos_;
        nm.iDelta = delta;
        if (NotifyParent(*win_, nm.hdr, UDN_DELTAPOS)) return;  // the parent refused the step
        if (!Find(self)) return;
        long long next = static_cast<long long>(pos_) + nm.iDelta;
        int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
        if (next < lo) next = (win_->style & UDS_WRAP) ? hi : lo;
        if (next > hi) next = (win_->style & UDS_WRAP) ? lo : hi;
        pos_ = static_cast<int>(next);
        ShowInBuddy();
        if (!Find(self) || !win_->parent) return;
        UINT scroll = horizontal_ ? WM_HSCROLL : WM_VSCROLL;
        Call(win_->parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos_)), reinterpret_cast<LPARAM>(self));
        if (Find(self)) Call(win_->parent, scroll, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(pos_)), reinterpret_cast<LPARAM>(self));
    }

private:
    void Clamp() {
        int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
        if (pos_ < lo) pos_ = lo;
        if (pos_ > hi) pos_ = hi;
    }

    // The position: the buddy's number when the control shows it there.
    int Current(bool* error) {
        *error = false;
        if ((win_->style & UDS_SETBUDDYINT) && IsWindow(buddy_)) {
            char buf[64] = {};
            GetWindowText(buddy_, buf, sizeof buf);
            std::string s;
            for (char c : std::string(buf))
                if (c != ',') s += c;
            char* end = nullptr;
            long v = std::strtol(s.c_str(), &end, base_);
            if (s.empty() || !end || *end != '\0') {
                *error = true;
                return pos_;
            }
            int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
            if (v < lo || v > hi) *error = true;
            return static_cast<int>(std::clamp<long>(v, lo, hi));
        }
        return pos_;
    }

    void ShowInBuddy() {
        if (!(win_->style & UDS_SETBUDDYINT) || !IsWindow(buddy_)) return;
        char buf[32];
        if (base_ == 16) std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(pos_));
        else std::snprintf(buf, sizeof buf, "%d", pos_);
        std::string s(buf);
        if (base_ == 10 && !(win_->style & UDS_NOTHOUSANDS)) {
            bool neg = !s.empty() && s[0] == '-';
            std::string digits = neg ? s.substr(1) : s;
            std::string grouped;
            for (size_t i = 0; i < digits.size(); ++i) {
                if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
                grouped += digits[i];
            }
            s = (neg ? "-" : "") + grouped;
        }
        SetWindowText(buddy_, s.c_str());
    }

    // Beside its buddy: the buddy gives up the control's width on that side.
    void SetBuddy(HWND buddy) {
        if (Window* old = Find(buddy_); old && old->spinOfBuddy == win_->handle()) old->spinOfBuddy = nullptr;
        buddy_ = buddy;
        if (Window* b = Find(buddy)) b->spinOfBuddy = win_->handle();
        if (!IsWindow(buddy) || !(win_->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
        Window* b = Find(buddy);
        if (!b || !b->host || b->parent != win_->parent) return;
        QRect r = b->host->geometry();
        int width = win_->host->width() > 0 ? win_->host->width() : 16;
        HWND self = win_->handle();
        if (win_->style & UDS_ALIGNRIGHT) {
            MoveWindow(buddy, r.left(), r.top(), std::max(0, r.width() - width + 2), r.height(), TRUE);
            MoveWindow(self, r.left() + r.width() - width, r.top(), width, r.height(), TRUE);
        } else {
            MoveWindow(buddy, r.left() + width - 2, r.top(), std::max(0, r.width() - width + 2), r.height(), TRUE);
            MoveWindow(self, r.left(), r.top(), width, r.height(), TRUE);
        }
    }

    Window* win_ = nullptr;
    bool horizontal_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int lower_ = 100;  // the window system's default range runs downwards
    int upper_ = 0;
    int pos_ = 0;
    int base_ = 10;
    HWND buddy_ = nullptr;
    std::vector<UDACCEL> accel_;
};

}  // namespace

void RegisterUpDownClass() { AddControlClass<UpDownBehavior>("msctls_updown32"); }

}  // namespace plat::wnd::detail
