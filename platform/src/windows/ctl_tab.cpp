// Tab controls: a strip of tabs (top or bottom, fixed or text width, with
// images and padding) over the frame of the display area; the user's click
// asks TCN_SELCHANGING before it changes anything.
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>
#include <vector>

#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// Runs a tab control as two parallel lists: the TabItem records in TabBehavior and the tabs of the
// QTabBar inside TabPanel. Index i must mean the same tab in both, so an insertion or removal
// changes the two together, and ShowItem copies a record's text and image to its tab. The current
// tab is kept by the QTabBar alone. Clicks, arrow keys and TCM_SETCURFOCUS go through Click, which
// asks the parent first; TCM_SETCURSEL changes the tab without telling it. After a change that can
// alter the strip's height, Place fits the bar into the panel again.
struct TabItem {
    std::string text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

class Bar : public QTabBar {
public:
    // Invalid, with both sides -1, until the first TCM_SETITEMSIZE. A side that is not positive
    // leaves that measure to the tab itself.
    QSize fixed;  // TCM_SETITEMSIZE with TCS_FIXEDWIDTH
    QSize padding{6, 3};
    int minWidth = 0;

protected:
    // The style draws the label inside its own margins: a tab is never
    // narrower than the style's hint for its label, so no glyph is cut; the
    // padding widens it beyond that.
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        // A label 40 pixels wide with the default padding of 6 needs 52 pixels; a 16-pixel image
        // adds 16 + 4 and makes it 72. The largest of this, minWidth and the style's hint wins.
        int padded = fontMetrics().horizontalAdvance(tabText(index)) + padding.width() * 2 +
                     (tabIcon(index).isNull() ? 0 : iconSize().width() + 4);
        // A fixed width overrides the label, the padding and minWidth alike. The height below is
        // fixed independently, so one can be set without the other.
        if (fixed.width() > 0)
            s.setWidth(fixed.width());
        else
            s.setWidth(std::max({minWidth, s.width(), padded}));
        if (fixed.height() > 0) s.setHeight(fixed.height());
        return s;
    }
};

// Tabs of a fixed width keep only the control's padding beside their image
// and label, not the style's wider margins: a narrow fixed tab then shows its
// whole label, as the control's own measure of the tab expects.
class FixedTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // This metric is the space on both sides of the label together, hence twice the padding.
        // The cast also gives null for a null widget, which then gets the base style's value.
        if (metric == PM_TabBarTabHSpace)
            if (auto* bar = dynamic_cast<const Bar*>(widget); bar != nullptr && bar->fixed.width() > 0)
                return bar->padding.width() * 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The tab strip and, below or above it, the frame of the display area.
class TabPanel : public QWidget {
public:
    explicit TabPanel(bool bottom) : m_bottom(bottom) {
        bar = new Bar;
        bar->setParent(this);
        auto* style = new FixedTabStyle;
        // QWidget::setStyle does not take ownership, so the style is made a child of the bar and
        // goes away with it.
        style->setParent(bar);
        bar->setStyle(style);
        bar->setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
        bar->setDrawBase(false);
        // An expanding bar would stretch its tabs over the whole strip, and the widths from
        // tabSizeHint would not hold.
        bar->setExpanding(false);
        bar->setUsesScrollButtons(true);
        bar->setElideMode(Qt::ElideNone);
    }
    Bar* bar;
    int BarHeight() const { return bar->sizeHint().height(); }
    QRect BarRect() const {
        // In a panel 100 high with a 24-pixel strip, a bottom strip starts at y = 76 and a top
        // strip leaves the display area from y = 24 on. A panel lower than the strip gives it all
        // its height and leaves a display area of height 0.
        int h = std::min(BarHeight(), height());
        return m_bottom ? QRect(0, height() - h, width(), h) : QRect(0, 0, width(), h);
    }
    QRect Display() const {
        QRect b = BarRect();
        return m_bottom ? QRect(0, 0, width(), height() - b.height())
                        : QRect(0, b.height(), width(), height() - b.height());
    }
    void Place() { bar->setGeometry(BarRect()); }

protected:
    void resizeEvent(QResizeEvent*) override { Place(); }
    void paintEvent(QPaintEvent*) override {
        QRect d = Display();
        // The frame takes its edges out of this height, so two pixels or fewer leave nothing worth
        // drawing.
        if (d.height() <= 2) return;
        QStylePainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        opt.rect = d;
        opt.shape = bar->shape();
        opt.tabBarSize = bar->size();
        p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
    }

private:
    bool m_bottom;
};

class TabBehavior : public Behavior {
public:
    // The side of the strip is read from the style once, here; a later style change does not move
    // it.
    explicit TabBehavior(DWORD style) : m_bottom((style & TCS_BOTTOM) != 0) {}

    void Build(Window& w) override {
        m_win = &w;
        m_panel = new TabPanel(m_bottom);
        AdoptWidget(w, m_panel);
        m_panel->Place();
    }

    // A new font changes the height of the strip.
    void ApplyFont(Window& w, const QFont& font) override {
        Behavior::ApplyFont(w, font);
        // This has to follow the base call, because the tabs are measured with the bar's new font.
        Relayout();
    }

    bool TakesFocus(const Window& w) const override { return !(w.style & TCS_FOCUSNEVER); }
    // Asks a dialog to leave the arrow keys to the control, where WM_KEYDOWN uses them to change
    // tabs.
    UINT DlgCode(const Window&) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    // The user's click: may be refused by the parent before anything changes.
    bool Click(int index) {
        // The tab that is already current counts as a success, but sends no notification.
        if (index < 0 || index >= Count() || index == Cur()) return index == Cur();
        // The handle is copied first because the parent may destroy the window during the
        // notification; Find(self) can then tell without touching m_win.
        HWND self = m_win->handle();
        NMHDR hdr{};
        // A nonzero answer refuses the change, and the bar has not been touched yet, so there is
        // nothing to undo.
        if (NotifyParent(*m_win, hdr, TCN_SELCHANGING)) return false;
        if (!Find(self)) return false;
        {
            QSignalBlocker b(m_panel->bar);
            m_panel->bar->setCurrentIndex(index);
        }
        NMHDR after{};
        // The parent may destroy the control here as well, so no member is used after this call.
        NotifyParent(*m_win, after, TCN_SELCHANGE);
        return true;
    }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        Bar* bar = m_panel->bar;
        switch (msg) {
        case TCM_INSERTITEM: {
            auto* it = reinterpret_cast<const TCITEM*>(lParam);
            if (!it) return -1;
            TabItem item;
            if ((it->mask & TCIF_TEXT) && it->pszText) item.text = it->pszText;
            if (it->mask & TCIF_IMAGE) item.image = it->iImage;
            if (it->mask & TCIF_PARAM) item.param = it->lParam;
            int at = static_cast<int>(wParam);
            // An index out of range appends: with three tabs, both -1 and 7 give index 3.
            if (at < 0 || at > Count()) at = Count();
            // The item's state stays 0 on insertion even when TCIF_STATE is given; TCM_SETITEM can
            // set it later.
            m_items.insert(m_items.begin() + at, item);
            QSignalBlocker b(bar);
            bar->insertTab(at, ToQt(item.text));
            // The record must be in m_items by now, because ShowItem reads it back by index.
            ShowItem(at);
            return at;
        }
        case TCM_DELETEITEM: {
            int i = static_cast<int>(wParam);
            if (i < 0 || i >= Count()) return FALSE;
            m_items.erase(m_items.begin() + i);
            QSignalBlocker b(bar);
            bar->removeTab(i);
            // The strip's height comes from its tabs, so removing one can change it.
            m_panel->Place();
            return TRUE;
        }
        case TCM_DELETEALLITEMS: {
            m_items.clear();
            QSignalBlocker b(bar);
            while (bar->count()) bar->removeTab(0);
            m_panel->Place();
            return TRUE;
        }
        case TCM_GETITEMCOUNT: return Count();
        case TCM_GETITEM: {
            auto* it = reinterpret_cast<TCITEM*>(lParam);
            int i = static_cast<int>(wParam);
            if (!it || i < 0 || i >= Count()) return FALSE;
            const TabItem& t = m_items[static_cast<size_t>(i)];
            // A negative cchTextMax is raised to 0, since it would turn into a huge size when cast
            // to size_t.
            if (it->mask & TCIF_TEXT)
                CopyOut(t.text, it->pszText, static_cast<size_t>(std::max(0, it->cchTextMax)));
            if (it->mask & TCIF_IMAGE) it->iImage = t.image;
            if (it->mask & TCIF_PARAM) it->lParam = t.param;
            if (it->mask & TCIF_STATE) it->dwState = t.state & it->dwStateMask;
            return TRUE;
        }
        case TCM_SETITEM: {
            auto* it = reinterpret_cast<const TCITEM*>(lParam);
            int i = static_cast<int>(wParam);
            if (!it || i < 0 || i >= Count()) return FALSE;
            TabItem& t = m_items[static_cast<size_t>(i)];
            if ((it->mask & TCIF_TEXT) && it->pszText) t.text = it->pszText;
            if (it->mask & TCIF_IMAGE) t.image = it->iImage;
            if (it->mask & TCIF_PARAM) t.param = it->lParam;
            // Just the bits named in dwStateMask change: a state of 2 with mask 1 and dwState 1
            // becomes 3.
            if (it->mask & TCIF_STATE)
                t.state = (t.state & ~it->dwStateMask) | (it->dwState & it->dwStateMask);
            ShowItem(i);
            return TRUE;
        }
        case TCM_GETCURSEL: return Cur();
        case TCM_SETCURSEL: {
            int old = Cur();
            int i = static_cast<int>(wParam);
            // The failure value -1 is also what is returned when no tab was current before.
            if (i < 0 || i >= Count()) return -1;
            QSignalBlocker b(bar);
            bar->setCurrentIndex(i);
            return old;
        }
        case TCM_GETCURFOCUS: return Cur();
        // Unlike TCM_SETCURSEL this takes the user's path, so the parent gets TCN_SELCHANGING and
        // may refuse.
        case TCM_SETCURFOCUS: Click(static_cast<int>(wParam)); return 0;
        case TCM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            int i = static_cast<int>(wParam);
            if (!r || i < 0 || i >= Count()) return FALSE;
            // tabRect is relative to the bar and the message wants the control's coordinates.
            // QRect's right and bottom lie inside the rectangle and RECT's lie outside, hence the
            // + 1 below: a tab 50 wide at x = 0 gives right = 50.
            QRect q = bar->tabRect(i).translated(bar->pos());
            *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
            return TRUE;
        }
        case TCM_HITTEST: {
            auto* hi = reinterpret_cast<TCHITTESTINFO*>(lParam);
            if (!hi) return -1;
            int i = bar->tabAt(QPoint(hi->pt.x, hi->pt.y) - bar->pos());
            hi->flags = i < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
            return i;
        }
        case TCM_ADJUSTRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!r) return 0;
            int bh = m_panel->BarHeight();
            const int m = 2;  // the frame of the display area
            // A nonzero wParam turns a display area into the window around it, zero does the
            // reverse. With a 24-pixel strip on top, a window of (0, 0, 200, 100) gives (2, 26,
            // 198, 98), and that rectangle gives the window back.
            if (wParam) {
                r->left -= m;
                r->right += m;
                if (m_bottom) {
                    r->top -= m;
                    r->bottom += bh + m;
                } else {
                    r->top -= bh + m;
                    r->bottom += m;
                }
            } else {
                r->left += m;
                r->right -= m;
                if (m_bottom) {
                    r->top += m;
                    r->bottom -= bh + m;
                } else {
                    r->top += bh + m;
                    r->bottom -= m;
                }
            }
            return 0;
        }
        case TCM_SETITEMSIZE: {
            // Before the first call the size is invalid, and the sender must see 0 by 0 rather
            // than -1 by -1.
            QSize old = bar->fixed.isValid() ? bar->fixed : QSize(0, 0);
            bar->fixed = QSize(LOWORD(lParam), HIWORD(lParam));
            // Without TCS_FIXEDWIDTH the given width is dropped and the tabs go on measuring their
            // labels; the height still applies.
            if (!(w.style & TCS_FIXEDWIDTH)) bar->fixed.setWidth(0);
            Relayout();
            return MAKELRESULT(old.width(), old.height());
        }
        case TCM_SETPADDING:
            bar->padding = QSize(LOWORD(lParam), HIWORD(lParam));
            Relayout();
            return 0;
        case TCM_SETMINTABWIDTH: {
            int old = bar->minWidth;
            bar->minWidth = static_cast<int>(lParam);
            Relayout();
            return old;
        }
        case TCM_GETROWCOUNT: return 1;
        case TCM_SETIMAGELIST: {
            HIMAGELIST old = m_images;
            m_images = reinterpret_cast<HIMAGELIST>(lParam);
            SIZE s = ImageSize(m_images);
            // An empty or null list has no size to offer, so the bar keeps its last icon size. The
            // loop below then clears or redraws the icons.
            if (s.cx > 0) bar->setIconSize(QSize(s.cx, s.cy));
            for (int i = 0; i < Count(); ++i) ShowItem(i);
            return reinterpret_cast<LRESULT>(old);
        }
        case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(m_images);
        case TCM_GETTOOLTIPS:
        case TCM_SETTOOLTIPS: return 0;
        case WM_LBUTTONDOWN: {
            QPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            // The tab is found before the focus moves, since SetFocus can run the application's
            // handlers. Click checks the index again in case they removed tabs.
            int i = bar->tabAt(p - bar->pos());
            HWND self = w.handle();
            if (TakesFocus(w) && FocusWindow() != &w) SetFocus(self);
            if (!Find(self)) return 0;
            if (i >= 0) Click(i);
            return 0;
        }
        case WM_LBUTTONUP: {
            NMHDR hdr{};
            NotifyParent(w, hdr, NM_CLICK);
            return 0;
        }
        case WM_RBUTTONUP: {
            NMHDR hdr{};
            // If the parent does not take the click, the message goes on to the default handling.
            if (NotifyParent(w, hdr, NM_RCLICK)) return 0;
            handled = false;
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_LEFT || wParam == VK_RIGHT) {
                // The arrows stop at the first and last tab; they do not wrap around.
                int i = Cur() + (wParam == VK_LEFT ? -1 : 1);
                if (i >= 0 && i < Count()) Click(i);
                return 0;
            }
            handled = false;
            return 0;
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_RBUTTONDOWN: return 0;
        default: handled = false; return 0;
        }
    }

private:
    int Count() const { return static_cast<int>(m_items.size()); }
    int Cur() const { return m_panel->bar->currentIndex(); }
    void Relayout() {
        Bar* bar = m_panel->bar;
        // The tab sizes are computed anew.
        bar->setIconSize(bar->iconSize());
        // The bar needs its new size hint before Place, which reads the strip's height from it.
        bar->adjustSize();
        m_panel->Place();
        m_panel->update();
    }
    void ShowItem(int i) {
        const TabItem& t = m_items[static_cast<size_t>(i)];
        QSignalBlocker b(m_panel->bar);
        m_panel->bar->setTabText(i, ToQt(t.text));
        // An image index of -1, or no image list, gives a null image and so removes any icon the
        // tab had.
        QImage img = m_images && t.image >= 0 ? ImageOf(m_images, t.image) : QImage();
        m_panel->bar->setTabIcon(i, img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
        // The strip is as high as its tabs: the first tab gives it its height.
        m_panel->Place();
    }

    Window* m_win = nullptr;
    bool m_bottom;
    TabPanel* m_panel = nullptr;
    // In step with the tabs of the bar, index by index; Count() takes its answer from here.
    std::vector<TabItem> m_items;
    HIMAGELIST m_images = nullptr;
};

}  // namespace

bool ClickTabItem(HWND tab, int index) {
    Window* w = Find(tab);
    if (!w) return false;
    // A window of another control class has a different behaviour, for which the cast gives null
    // and the result is false.
    auto* b = dynamic_cast<TabBehavior*>(w->behavior.get());
    return b && b->Click(index);
}

void RegisterTabClass() { AddControlClass<TabBehavior>("SysTabControl32"); }

}  // namespace plat::wnd::detail
