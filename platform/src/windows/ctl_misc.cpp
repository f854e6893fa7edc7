// Progress bars, scroll-bar controls and tooltips.
#include <QProgressBar>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <vector>

#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// --- progress bars -----------------------------------------------------------------------------------

class ProgressBehavior : public Behavior {
public:
    explicit ProgressBehavior(DWORD) {}
    void Build(Window& w) override {
        bar_ = new QProgressBar;
        bar_->setTextVisible(false);
        bar_->setOrientation((w.style & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
        bar_->setRange(0, 100);
        bar_->setValue(0);
        AdoptWidget(w, bar_);
    }
    bool TakesFocus(const Window&) const override { return false; }
    LRESULT Handle(Window&, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case PBM_SETRANGE: {
            LRESULT old = MAKELRESULT(lo_, hi_);
            lo_ = LOWORD(lParam);
            hi_ = HIWORD(lParam);
            Apply();
            return old;
        }
        case PBM_SETRANGE32: {
            LRESULT old = MAKELRESULT(lo_, hi_);
            lo_ = static_cast<int>(wParam);
            hi_ = static_cast<int>(lParam);
            Apply();
            return old;
        }
        case PBM_GETRANGE: {
            if (auto* r = reinterpret_cast<PBRANGE*>(lParam)) *r = PBRANGE{lo_, hi_};
            return wParam ? lo_ : hi_;
        }
        case PBM_SETPOS: {
            int old = pos_;
            pos_ = static_cast<int>(wParam);
            Apply();
            return old;
        }
        case PBM_DELTAPOS: {
            int old = pos_;
            pos_ += static_cast<int>(wParam);
            Apply();
            return old;
        }
        case PBM_SETSTEP: {
            int old = step_;
            step_ = static_cast<int>(wParam);
            return old;
        }
        case PBM_STEPIT: {
            int old = pos_;
            pos_ += step_;
            if (pos_ > hi_) pos_ = lo_ + (pos_ - hi_);  // the window system wraps round
            Apply();
            return old;
        }
        case PBM_GETPOS: return pos_;
        default: handled = false; return 0;
        }
    }

private:
    void Apply() {
        pos_ = std::clamp(pos_, std::min(lo_, hi_), std::max(lo_, hi_));
        bar_->setRange(lo_, hi_);
        bar_->setValue(pos_);
    }
    QProgressBar* bar_ = nullptr;
    int lo_ = 0, hi_ = 100, pos_ = 0, step_ = 10;
};

// --- scroll-bar controls ----------------------------------------------------------------------------------

class ScrollBarBehavior : public Behavior {
public:
    explicit ScrollBarBehavior(DWORD style) : vertical_((style & SBS_VERT) != 0) {}
    void Build(Window& w) override {
        win_ = &w;
        bar_ = new QScrollBar(vertical_ ? Qt::Vertical : Qt::Horizontal);
        bar_->setProperty("qivNative", true);
        AdoptWidget(w, bar_);
        bar_->setProperty("qivNative", true);
        QPointer<HostWidget> host(w.host);
        QObject::connect(bar_, &QAbstractSlider::actionTriggered, bar_, [this, host](int action) {
            if (!host || !host->win) return;
            QtCallback cb;
            UINT code = SB_ENDSCROLL;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove:
                st_.track = bar_->sliderPosition();
                Tell(SB_THUMBTRACK, st_.track);
                return;
            default: return;
            }
            bar_->setSliderPosition(st_.pos);
            Tell(code, st_.pos);
            Tell(SB_ENDSCROLL, st_.pos);
        });
        QObject::connect(bar_, &QAbstractSlider::sliderReleased, bar_, [this, host]() {
            if (!host || !host->win) return;
            QtCallback cb;
            Tell(SB_THUMBPOSITION, bar_->sliderPosition());
            Tell(SB_ENDSCROLL, bar_->sliderPosition());
            Sync();
        });
        Sync();
    }
    bool TakesFocus(const Window&) const override { return false; }
    LRESULT Handle(Window&, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case SBM_SETPOS: {
            int old = st_.pos;
            st_.pos = static_cast<int>(wParam);
            Sync();
            return old;
        }
        case SBM_GETPOS: return st_.pos;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW:
            st_.min = static_cast<int>(wParam);
            st_.max = static_cast<int>(lParam);
            Sync();
            return st_.pos;
        case SBM_GETRANGE:
            if (wParam) *reinterpret_cast<int*>(wParam) = st_.min;
            if (lParam) *reinterpret_cast<int*>(lParam) = st_.max;
            return 0;
        case SBM_SETSCROLLINFO: {
            auto* si = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (!si) return 0;
            if (si->fMask & SIF_RANGE) {
                st_.min = si->nMin;
                st_.max = si->nMax;
            }
            if (si->fMask & SIF_PAGE) st_.page = si->nPage;
            if (si->fMask & SIF_POS) st_.pos = si->nPos;
            Sync();
            return st_.pos;
        }
        case SBM_GETSCROLLINFO: {
            auto* si = reinterpret_cast<SCROLLINFO*>(lParam);
            if (!si) return FALSE;
            if (si->fMask & SIF_RANGE) {
                si->nMin = st_.min;
                si->nMax = st_.max;
            }
            if (si->fMask & SIF_PAGE) si->nPage = st_.page;
            if (si->fMask & SIF_POS) si->nPos = st_.pos;
            if (si->fMask & SIF_TRACKPOS) si->nTrackPos = st_.track;
            return TRUE;
        }
        case SBM_ENABLE_ARROWS: bar_->setEnabled(wParam != ESB_DISABLE_BOTH); return TRUE;
        default: handled = false; return 0;
        }
    }

private:
    void Sync() {
        int maxPos = st_.page > 0 ? st_.max - static_cast<int>(st_.page) + 1 : st_.max;
        if (maxPos < st_.min) maxPos = st_.min;
        st_.pos = std::clamp(st_.pos, st_.min, maxPos);
        QSignalBlocker b(bar_);
        bar_->setRange(st_.min, maxPos);
        bar_->setPageStep(st_.page > 0 ? static_cast<int>(st_.page) : 10);
        bar_->setValue(st_.pos);
    }
    void Tell(UINT code, int pos) {
        if (!win_->parent) return;
        Call(win_->parent, vertical_ ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
             reinterpret_cast<LPARAM>(win_->handle()));
    }
    Window* win_ = nullptr;
    bool vertical_;
    QScrollBar* bar_ = nullptr;
    ScrollState st_;
};

// --- tooltips -------------------------------------------------------------------------------------------------

struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{0, 0, 0, 0};
    std::string text;
    bool callback = false;
    LPARAM param = 0;
};

class ToolTipBehavior : public Behavior {
public:
    explicit ToolTipBehavior(DWORD) {}
    void Build(Window& w) override { win_ = &w; }
    bool IsGeneric() const override { return false; }
    bool TakesFocus(const Window&) const override { return false; }

    LRESULT Handle(Window&, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
        switch (msg) {
        case TTM_ACTIVATE:
            active_ = wParam != 0;
            if (!active_) QToolTip::hideText();
            return 0;
        case TTM_ADDTOOL: {
            if (!ti) return FALSE;
            Tool t;
            t.flags = ti->uFlags;
            t.hwnd = ti->hwnd;
            t.id = ti->uId;
            t.rect = ti->rect;
            t.param = ti->lParam;
            SetText(t, ti->lpszText, ti->hinst);
            if (Tool* old = FindTool(ti->hwnd, ti->uId)) *old = t;
            else tools_.push_back(t);
            return TRUE;
        }
        case TTM_DELTOOL: {
            if (!ti) return 0;
            tools_.erase(std::remove_if(tools_.begin(), tools_.end(),
                                        [&](const Tool& t) { return t.hwnd == ti->hwnd && t.id == ti->uId; }),
                         tools_.end());
            return 0;
        }
        case TTM_NEWTOOLRECT:
            if (ti) {
                if (Tool* t = FindTool(ti->hwnd, ti->uId)) t->rect = ti->rect;
            }
            return 0;
        case TTM_UPDATETIPTEXT:
            if (ti) {
                if (Tool* t = FindTool(ti->hwnd, ti->uId)) SetText(*t, ti->lpszText, ti->hinst);
            }
            return 0;
        case TTM_GETTEXT:
            if (ti) {
                if (Tool* t = FindTool(ti->hwnd, ti->uId)) CopyOut(t->text, ti->lpszText, wParam ? wParam : 80);
                else if (ti->lpszText) ti->lpszText[0] = 0;
            }
            return 0;
        case TTM_GETTOOLINFO:
        case TTM_SETTOOLINFO: {
            if (!ti) return FALSE;
            Tool* t = FindTool(ti->hwnd, ti->uId);
            if (!t) return FALSE;
            if (msg == TTM_GETTOOLINFO) {
                ti->uFlags = t->flags;
                ti->rect = t->rect;
                ti->lParam = t->param;
                if (ti->lpszText) CopyOut(t->text, ti->lpszText, 80);
            } else {
                t->flags = ti->uFlags;
                t->rect = ti->rect;
                t->param = ti->lParam;
                SetText(*t, ti->lpszText, ti->hinst);
            }
            return TRUE;
        }
        case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(tools_.size());
        case TTM_RELAYEVENT: Relay(reinterpret_cast<const MSG*>(lParam)); return 0;
        case TTM_POP: QToolTip::hideText(); return 0;
        case TTM_SETMAXTIPWIDTH: {
            int old = maxWidth_;
            maxWidth_ = static_cast<int>(lParam);
            return old;
        }
        case TTM_SETDELAYTIME:
        case TTM_UPDATE: return 0;
        default: handled = false; return 0;
        }
    }

private:
    Tool* FindTool(HWND hwnd, UINT_PTR id) {
        for (Tool& t : tools_)
            if (t.hwnd == hwnd && t.id == id) return &t;
        return nullptr;
    }
    static void SetText(Tool& t, LPSTR text, HINSTANCE inst) {
        t.callback = text == LPSTR_TEXTCALLBACK;
        if (t.callback) {
            t.text.clear();
        } else if (text && IS_INTRESOURCE(text)) {
            char buf[512] = {};
            LoadString(inst, static_cast<UINT>(reinterpret_cast<uintptr_t>(text)), buf, sizeof buf);
            t.text = buf;
        } else {
            t.text = text ? text : "";
        }
    }

    // Shows the tip of the tool under a mouse move of a tool's window.
    void Relay(const MSG* m) {
        if (!m || !active_ || !HaveGui()) return;
        if (m->message != WM_MOUSEMOVE) {
            if (m->message >= WM_LBUTTONDOWN && m->message <= WM_MBUTTONDBLCLK) QToolTip::hideText();
            return;
        }
        POINT p{GET_X_LPARAM(m->lParam), GET_Y_LPARAM(m->lParam)};
        for (Tool& t : tools_) {
            HWND toolWindow = (t.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(t.id) : t.hwnd;
            if (toolWindow != m->hwnd) continue;
            if (!(t.flags & TTF_IDISHWND) && !PtInRect(&t.rect, p)) continue;
            std::string text = t.text;
            if (t.callback) {
                NMTTDISPINFO di{};
                di.hdr.hwndFrom = win_->handle();
                di.hdr.idFrom = t.id;
                di.hdr.code = TTN_GETDISPINFO;
                di.lParam = t.param;
                SendMessage(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&di));
                if (di.lpszText && !IS_INTRESOURCE(di.lpszText)) text = di.lpszText;
                else if (di.szText[0]) text.assign(di.szText, strnlen(di.szText, sizeof di.szText));
            }
            if (text.empty()) {
                QToolTip::hideText();
                return;
            }
            POINT s = p;
            ClientToScreen(m->hwnd, &s);
            QToolTip::showText(QPoint(s.x, s.y + 20), ToQt(text));
            shown_ = t.id;
            return;
        }
        QToolTip::hideText();
    }

    Window* win_ = nullptr;
    std::vector<Tool> tools_;
    bool active_ = true;
    int maxWidth_ = -1;
    UINT_PTR shown_ = 0;
};

}  // namespace

void RegisterMiscClasses() {
    AddControlClass<ProgressBehavior>("msctls_progress32");
    AddControlClass<ScrollBarBehavior>("ScrollBar");
    AddControlClass<ToolTipBehavior>("tooltips_class32");
}

}  // namespace plat::wnd::detail
