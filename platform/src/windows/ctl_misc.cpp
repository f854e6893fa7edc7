// Progress bars, scroll-bar controls and tooltips.
#include <QProgressBar>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <vector>

#include "plat/trace.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// --- progress bars -----------------------------------------------------------------------------------

class ProgressBehavior : public Behavior {
public:
    explicit ProgressBehavior(DWORD) {}
    void Build(Window& w) override {
        m_bar = new QProgressBar;
        m_bar->setTextVisible(false);
        // The orientation is read from the style bits once, so a later change of w.style does not
        // turn the bar.
        m_bar->setOrientation((w.style & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
        m_bar->setRange(0, 100);
        m_bar->setValue(0);
        AdoptWidget(w, m_bar);
    }
    bool TakesFocus(const Window&) const override { return false; }
    LRESULT Handle(Window&, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case PBM_SETRANGE: {
            // The old range is reported packed, the low limit in the low word and the high limit
            // in the high word, so 0 to 100 comes back as 0x00640000.
            LRESULT old = MAKELRESULT(m_lo, m_hi);
            m_lo = LOWORD(lParam);
            m_hi = HIWORD(lParam);
            Apply();
            return old;
        }
        case PBM_SETRANGE32: {
            // The reply has only 16 bits for each limit although the new limits are full ints. An
            // old high limit of 70000 is reported as 4464, and a caller that needs the full value
            // reads it with PBM_GETRANGE.
            LRESULT old = MAKELRESULT(m_lo, m_hi);
            m_lo = static_cast<int>(wParam);
            m_hi = static_cast<int>(lParam);
            Apply();
            return old;
        }
        case PBM_GETRANGE: {
            // The structure is optional. The return value carries one limit whether or not it is
            // given, the low one when wParam is nonzero.
            if (auto* r = reinterpret_cast<PBRANGE*>(lParam)) *r = PBRANGE{m_lo, m_hi};
            return wParam ? m_lo : m_hi;
        }
        case PBM_SETPOS: {
            int old = m_pos;
            m_pos = static_cast<int>(wParam);
            Apply();
            return old;
        }
        case PBM_DELTAPOS: {
            int old = m_pos;
            // Unlike a step, a delta stops at the end of the range: 95 plus 10 in 0 to 100 becomes
            // 100 through the clamp in Apply.
            m_pos += static_cast<int>(wParam);
            Apply();
            return old;
        }
        case PBM_SETSTEP: {
            int old = m_step;
            m_step = static_cast<int>(wParam);
            return old;
        }
        case PBM_STEPIT: {
            int old = m_pos;
            m_pos += m_step;
            // The overshoot is carried past the low limit. With range 0 to 100 and step 10,
            // position 95 goes to 105 and then to 5. This has to happen before Apply, which would
            // otherwise clamp 105 to 100 and the bar would never wrap.
            if (m_pos > m_hi) m_pos = m_lo + (m_pos - m_hi);  // the window system wraps round
            Apply();
            return old;
        }
        case PBM_GETPOS: return m_pos;
        default: handled = false; return 0;
        }
    }

private:
    // Pushes the stored range and position to the Qt bar. Every handler that changes one of them
    // ends here, so m_pos stays inside the range.
    void Apply() {
        // std::clamp needs its bounds in order, and a caller may send a range whose low limit is
        // the larger, hence the min and max.
        m_pos = std::clamp(m_pos, std::min(m_lo, m_hi), std::max(m_lo, m_hi));
        // The range goes first because QProgressBar ignores a value outside its current range.
        m_bar->setRange(m_lo, m_hi);
        m_bar->setValue(m_pos);
    }
    QProgressBar* m_bar = nullptr;
    int m_lo = 0, m_hi = 100, m_pos = 0, m_step = 10;
};

// --- scroll-bar controls ----------------------------------------------------------------------------------

class ScrollBarBehavior : public Behavior {
public:
    explicit ScrollBarBehavior(DWORD style) : m_vertical((style & SBS_VERT) != 0) {}
    void Build(Window& w) override {
        m_win = &w;
        m_bar = new QScrollBar(m_vertical ? Qt::Vertical : Qt::Horizontal);
        m_bar->setProperty("qivNative", true);
        AdoptWidget(w, m_bar);
        m_bar->setProperty("qivNative", true);
        QPointer<HostWidget> host(w.host);
        // The bar is the context object, so the connection ends with it. The QPointer turns null
        // if the host widget is destroyed, and the slot then does nothing.
        QObject::connect(m_bar, &QAbstractSlider::actionTriggered, m_bar, [this, host](int action) {
            if (!host || !host->win) return;
            QtCallback cb;
            UINT code = SB_ENDSCROLL;
            switch (action) {
            // SB_LINEDOWN and SB_LINERIGHT share a value, as do the other pairs, so one set of
            // codes serves both orientations.
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove:
                // A drag only updates the track position. m_st.pos stays as it was until the
                // parent sets it, and the bar is left under the mouse.
                m_st.track = m_bar->sliderPosition();
                Tell(SB_THUMBTRACK, m_st.track);
                return;
            default: return;
            }
            // Qt has already moved the slider position when it emits this signal, but has not yet
            // updated the value. Windows leaves the move to the parent, so the step is undone
            // first. If the parent answers Tell with SBM_SETPOS, that new position is the one that
            // stays.
            m_bar->setSliderPosition(m_st.pos);
            Tell(code, m_st.pos);
            Tell(SB_ENDSCROLL, m_st.pos);
        });
        QObject::connect(m_bar, &QAbstractSlider::sliderReleased, m_bar, [this, host]() {
            if (!host || !host->win) return;
            QtCallback cb;
            Tell(SB_THUMBPOSITION, m_bar->sliderPosition());
            Tell(SB_ENDSCROLL, m_bar->sliderPosition());
            // Puts the thumb back on the stored position. If the parent did not take up the
            // dropped position with SBM_SETPOS or SBM_SETSCROLLINFO, the thumb returns to where
            // the drag began.
            Sync();
        });
        Sync();
    }
    bool TakesFocus(const Window&) const override { return false; }
    LRESULT Handle(Window&, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case SBM_SETPOS: {
            int old = m_st.pos;
            m_st.pos = static_cast<int>(wParam);
            Sync();
            return old;
        }
        case SBM_GETPOS: return m_st.pos;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW:
            m_st.min = static_cast<int>(wParam);
            m_st.max = static_cast<int>(lParam);
            Sync();
            return m_st.pos;
        case SBM_GETRANGE:
            if (wParam) *reinterpret_cast<int*>(wParam) = m_st.min;
            if (lParam) *reinterpret_cast<int*>(lParam) = m_st.max;
            return 0;
        case SBM_SETSCROLLINFO: {
            auto* si = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (!si) return 0;
            // Only the fields named in fMask are taken over, and all of them before the single
            // Sync, so a new position is clamped against the new range and page rather than the
            // old ones.
            if (si->fMask & SIF_RANGE) {
                m_st.min = si->nMin;
                m_st.max = si->nMax;
            }
            if (si->fMask & SIF_PAGE) m_st.page = si->nPage;
            if (si->fMask & SIF_POS) m_st.pos = si->nPos;
            Sync();
            return m_st.pos;
        }
        case SBM_GETSCROLLINFO: {
            auto* si = reinterpret_cast<SCROLLINFO*>(lParam);
            if (!si) return FALSE;
            if (si->fMask & SIF_RANGE) {
                // This is the range as the caller set it, not the shortened maximum that Sync
                // gives to the Qt bar.
                si->nMin = m_st.min;
                si->nMax = m_st.max;
            }
            if (si->fMask & SIF_PAGE) si->nPage = m_st.page;
            if (si->fMask & SIF_POS) si->nPos = m_st.pos;
            if (si->fMask & SIF_TRACKPOS) si->nTrackPos = m_st.track;
            return TRUE;
        }
        // Qt has no switch for a single arrow, so the bar is disabled only when both arrows are,
        // and any other value enables it.
        case SBM_ENABLE_ARROWS: m_bar->setEnabled(wParam != ESB_DISABLE_BOTH); return TRUE;
        default: handled = false; return 0;
        }
    }

private:
    void Sync() {
        // A Windows range counts the page as part of the content, while a Qt range holds only
        // reachable positions. Range 0 to 100 with page 10 gives a last position of 91, where the
        // page covers 91 to 100. Without a page the maximum itself can be reached.
        int maxPos = m_st.page > 0 ? m_st.max - static_cast<int>(m_st.page) + 1 : m_st.max;
        // A page larger than the range would put the last position below the minimum. Pinning it
        // there leaves one valid position and keeps the clamp bounds in order.
        if (maxPos < m_st.min) maxPos = m_st.min;
        m_st.pos = std::clamp(m_st.pos, m_st.min, maxPos);
        // Changes made by the program must not come out as signals of the bar, as if the user had
        // scrolled.
        QSignalBlocker b(m_bar);
        m_bar->setRange(m_st.min, maxPos);
        m_bar->setPageStep(m_st.page > 0 ? static_cast<int>(m_st.page) : 10);
        m_bar->setValue(m_st.pos);
    }
    // Sends the scroll message to the parent, or nothing if there is none. The position is cut to
    // 16 bits, so 70000 arrives as 4464; the parent can get the full number with SBM_GETPOS, or
    // with SIF_TRACKPOS during a drag. The control's handle in lParam lets the parent tell it from
    // its own standard scroll bars, which send null.
    void Tell(UINT code, int pos) {
        if (!m_win->parent) return;
        Call(m_win->parent, m_vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
             reinterpret_cast<LPARAM>(m_win->handle()));
    }
    Window* m_win = nullptr;
    bool m_vertical;
    QScrollBar* m_bar = nullptr;
    ScrollState m_st;
};

// --- tooltips
// -------------------------------------------------------------------------------------------------

struct Tool {
    // With TTF_IDISHWND set, id holds a window handle and the tool covers that whole window;
    // otherwise it is a plain number and rect bounds the tool inside hwnd.
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{0, 0, 0, 0};
    std::string text;
    // When set, text is empty and the owner is asked for the text each time the tip is about to
    // show.
    bool callback = false;
    LPARAM param = 0;
};

// Keeps a list of tools keyed by window and id, and shows their tips through Qt's shared QToolTip
// instead of a widget of its own. Tips appear only in answer to mouse messages passed in with
// TTM_RELAYEVENT.
class ToolTipBehavior : public Behavior {
public:
    explicit ToolTipBehavior(DWORD) {}
    void Build(Window& w) override { m_win = &w; }
    bool IsGeneric() const override { return false; }
    bool TakesFocus(const Window&) const override { return false; }

    LRESULT Handle(Window&, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        // The cast is made before the message is known. lParam is a MSG for TTM_RELAYEVENT and a
        // number for TTM_SETMAXTIPWIDTH, so ti may be dereferenced only in the cases that take a
        // TOOLINFO.
        auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
        switch (msg) {
        case TTM_ACTIVATE:
            m_active = wParam != 0;
            if (!m_active) QToolTip::hideText();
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
            // Adding a known window and id replaces that entry in place, so keys stay unique and
            // the tool count does not grow.
            if (Tool* old = FindTool(ti->hwnd, ti->uId))
                *old = t;
            else
                m_tools.push_back(t);
            return TRUE;
        }
        case TTM_DELTOOL: {
            if (!ti) return 0;
            m_tools.erase(
                std::remove_if(m_tools.begin(), m_tools.end(),
                               [&](const Tool& t) { return t.hwnd == ti->hwnd && t.id == ti->uId; }),
                m_tools.end());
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
                // wParam is the buffer size, with 80 assumed when it is zero. An unknown tool
                // yields an empty string, and so does a callback tool, which stores no text.
                if (Tool* t = FindTool(ti->hwnd, ti->uId))
                    CopyOut(t->text, ti->lpszText, wParam ? wParam : 80);
                else if (ti->lpszText)
                    ti->lpszText[0] = 0;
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
                // The text is copied only if the caller supplied a buffer. The message brings no
                // size for it, so the limit is 80.
                if (ti->lpszText) CopyOut(t->text, ti->lpszText, 80);
            } else {
                t->flags = ti->uFlags;
                t->rect = ti->rect;
                t->param = ti->lParam;
                SetText(*t, ti->lpszText, ti->hinst);
            }
            return TRUE;
        }
        case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(m_tools.size());
        case TTM_RELAYEVENT: Relay(reinterpret_cast<const MSG*>(lParam)); return 0;
        case TTM_POP: QToolTip::hideText(); return 0;
        case TTM_SETMAXTIPWIDTH: {
            int old = m_maxWidth;
            m_maxWidth = static_cast<int>(lParam);
            return old;
        }
        case TTM_SETDELAYTIME:
        case TTM_UPDATE: return 0;
        default: handled = false; return 0;
        }
    }

private:
    Tool* FindTool(HWND hwnd, UINT_PTR id) {
        for (Tool& t : m_tools)
            if (t.hwnd == hwnd && t.id == id) return &t;
        return nullptr;
    }
    static void SetText(Tool& t, LPSTR text, HINSTANCE inst) {
        // LPSTR_TEXTCALLBACK is a marker value, not an address, so it has to be recognised before
        // anything reads through the pointer.
        t.callback = text == LPSTR_TEXTCALLBACK;
        if (t.callback) {
            // A pointer value that fits in 16 bits is a string resource number: 101 means string
            // 101 of inst. Null would pass the same test, so it is excluded here and ends as empty
            // text below.
            t.text.clear();
        } else if (text && IS_INTRESOURCE(text)) {
            // Zero-filled, so a failed load leaves an empty string. Longer resource strings are
            // cut to 511 characters.
            char buf[512] = {};
            LoadString(inst, static_cast<UINT>(reinterpret_cast<uintptr_t>(text)), buf, sizeof buf);
            t.text = buf;
        } else {
            t.text = text ? text : "";
        }
    }

    // Shows the tip of the tool under a mouse move of a tool's window.
    void Relay(const MSG* m) {
        if (!m || !m_active || !HaveGui()) return;
        if (m->message != WM_MOUSEMOVE) {
            // This range spans press, release and double-click of the left, right and middle
            // buttons. Other messages leave a visible tip alone.
            if (m->message >= WM_LBUTTONDOWN && m->message <= WM_MBUTTONDBLCLK) QToolTip::hideText();
            return;
        }
        // The coordinates are relative to the client area of m->hwnd and can be negative, which
        // the signed macros preserve.
        POINT p{GET_X_LPARAM(m->lParam), GET_Y_LPARAM(m->lParam)};
        // The first match in list order wins, so of two overlapping tools the one added earlier
        // shows its tip.
        for (Tool& t : m_tools) {
            HWND toolWindow = (t.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(t.id) : t.hwnd;
            if (toolWindow != m->hwnd) continue;
            // PtInRect leaves out the right and bottom edges: a rectangle from 0,0 to 10,10
            // contains 9,9 but not 10,10.
            if (!(t.flags & TTF_IDISHWND) && !PtInRect(&t.rect, p)) continue;
            std::string text = t.text;
            if (t.callback) {
                NMTTDISPINFO di{};
                di.hdr.hwndFrom = m_win->handle();
                di.hdr.idFrom = t.id;
                di.hdr.code = TTN_GETDISPINFO;
                di.lParam = t.param;
                // SendMessage returns only after the owner has handled the request, so di can live
                // on the stack and its answer is read straight after.
                SendMessage(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&di));
                // A string pointer takes precedence over the inline buffer. That buffer may be
                // filled to its last byte without a terminator, hence strnlen. With neither, the
                // text stays empty and the tip is hidden.
                if (di.lpszText && !IS_INTRESOURCE(di.lpszText))
                    text = di.lpszText;
                else if (di.szText[0])
                    text.assign(di.szText, strnlen(di.szText, sizeof di.szText));
            }
            if (text.empty()) {
                QToolTip::hideText();
                return;
            }
            POINT s = p;
            // Qt wants screen coordinates. For a client area starting at 100,200, a mouse at 30,40
            // becomes 130,240, and the tip is placed 20 lower, at 130,260, clear of the pointer.
            ClientToScreen(m->hwnd, &s);
            QToolTip::showText(QPoint(s.x, s.y + 20), ToQt(text));
            // Every mouse move over a tool gets here, so a line is traced only when the id differs
            // from the last one shown.
            if (plat::trace::On() && m_shown != t.id)
                plat::trace::Line("tooltip shown x=" + std::to_string(s.x) +
                                  " y=" + std::to_string(s.y + 20) + " text=" + plat::trace::Quoted(text));
            m_shown = t.id;
            return;
        }
        // The mouse is over no listed tool, so a tip left from an earlier move is taken down.
        QToolTip::hideText();
    }

    Window* m_win = nullptr;
    std::vector<Tool> m_tools;
    bool m_active = true;
    int m_maxWidth = -1;
    UINT_PTR m_shown = 0;
};

}  // namespace

void RegisterMiscClasses() {
    // These strings are the class names that Windows programs use to create these controls, so
    // they must keep this spelling.
    AddControlClass<ProgressBehavior>("msctls_progress32");
    AddControlClass<ScrollBarBehavior>("ScrollBar");
    AddControlClass<ToolTipBehavior>("tooltips_class32");
}

}  // namespace plat::wnd::detail
