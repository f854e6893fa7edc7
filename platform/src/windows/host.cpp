// The host and client widgets of a window: borders, the window's own scroll
// bars, and the bridge from Qt's geometry and paint events to the window's
// messages.
#include "windows/host.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>

#include <algorithm>

#include "plat/gdi.h"

namespace plat::wnd::detail {
namespace {

// Draws and lays out the widgets of a window and turns what Qt reports into the window's own
// messages. A resize or show runs LayoutHost, which syncs the scroll bars, takes off borders, menu
// bar and bars, and gives the rest to the client widget or to the control's Layout. Scroll and
// close input is posted as messages, leaving the window to act on it. The OwnGeometry guards share
// this counter: while it is above zero, move and resize events are not passed to NotifyGeometry.
int g_ownGeometry = 0;

QColor SysColor(int index) {
    COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The second colour is drawn last, so it also takes the top-right and bottom-left corner pixels.
// QRect's right() and bottom() are the last pixels inside, so the frame stays within r.
void DrawEdgePair(QPainter& p, QRect r, QColor topLeft, QColor bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

bool InOwnGeometryChange() { return g_ownGeometry > 0; }

// A count rather than a flag lets guards nest: the end of an inner one leaves the outer one in
// force.
OwnGeometry::OwnGeometry() { ++g_ownGeometry; }
OwnGeometry::~OwnGeometry() { --g_ownGeometry; }

HostWidget* HostOf(const Window& w) { return w.host; }

HostWidget::HostWidget(Window* window, QWidget* parent) : QWidget(parent), win(window) {
    setAttribute(Qt::WA_NoSystemBackground, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setProperty("qivHost", true);
}

HostWidget::~HostWidget() = default;

// Only generic child windows have insets; for others the whole host rectangle is left to the
// layout. WS_BORDER with WS_EX_CLIENTEDGE gives 1 + 2 = 3 pixels a side, the same three that
// paintEvent draws.
QMargins HostWidget::Insets() const {
    if (!win || !win->behavior || !win->behavior->IsGeneric() || !win->IsChild()) return {};
    int n = 0;
    DWORD s = win->style;
    DWORD ex = win->exStyle;
    if (ex & WS_EX_CLIENTEDGE) n += 2;
    if (ex & WS_EX_STATICEDGE) n += 1;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; one alone goes
    // to the else branch.
    if ((s & WS_CAPTION) == WS_CAPTION) {
        n += 1;
    } else {
        if (s & WS_BORDER) n += 1;
        if ((s & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) n += 3;
    }
    if (s & WS_THICKFRAME) n += 3;
    return QMargins(n, n, n, n);
}

QScrollBar* HostWidget::MakeBar(int bar) {
    auto* sb = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, this);
    sb->setProperty("qivNative", true);
    sb->setFocusPolicy(Qt::NoFocus);
    QPointer<HostWidget> self(this);
    UINT msg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    auto post = [self, msg](UINT code, int pos) {
        if (!self || !self->win) return;
        MSG m{};
        m.hwnd = self->win->handle();
        m.message = msg;
        // The position travels in the high word, so only its low 16 bits arrive: 70000 is received
        // as 4464. ScrollState's track keeps the full value of a thumb drag.
        m.wParam = MAKEWPARAM(code, static_cast<WORD>(pos));
        m.lParam = 0;
        m.time = Now();
        Post(m);
    };
    // Qt emits this after moving the slider position but before changing the value, so putting the
    // position back to st.pos cancels the step. At 20, a line down makes the position 21, it
    // returns to 20, and SB_LINEDOWN and SB_ENDSCROLL are posted. A thumb drag is not undone; its
    // live position is stored and posted.
    QObject::connect(sb, &QAbstractSlider::actionTriggered, sb, [self, sb, bar, post](int action) {
        if (!self || !self->win) return;
        ScrollState& st = self->win->scroll[bar];
        UINT code = SB_ENDSCROLL;
        switch (action) {
        // The vertical names serve horizontal bars too, since SB_LINERIGHT, SB_PAGERIGHT and the
        // others have the same values.
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove:
            st.track = sb->sliderPosition();
            post(SB_THUMBTRACK, st.track);
            return;
        default: return;
        }
        // The window moves the thumb itself (SetScrollPos); until then it stays.
        sb->setSliderPosition(st.pos);
        post(code, st.pos);
        post(SB_ENDSCROLL, st.pos);
    });
    QObject::connect(sb, &QAbstractSlider::sliderReleased, sb, [self, sb, bar, post]() {
        if (!self || !self->win) return;
        ScrollState& st = self->win->scroll[bar];
        st.track = sb->sliderPosition();
        post(SB_THUMBPOSITION, st.track);
        post(SB_ENDSCROLL, st.track);
    });
    return sb;
}

void HostWidget::SyncScrollBars() {
    if (!win) return;
    // Controls show their scroll styles with the bars of their own Qt widget;
    // only windows that draw their own client area get the layer's bars.
    bool generic = win->behavior && win->behavior->IsGeneric();
    for (int bar = 0; bar < 2; ++bar) {
        bool want = generic && (win->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
        win->scrollShown[bar] = want;
        // A bar is made on first need and later only hidden, so a style that comes back finds its
        // old bar.
        if (want && !bars[bar]) bars[bar] = MakeBar(bar);
        if (!bars[bar]) continue;
        const ScrollState& st = win->scroll[bar];
        // Without the blocker, these updates from the window's state could come back as signals of
        // the bar.
        QSignalBlocker block(bars[bar]);
        // The last position still shows a full page: with max 99 and page 10 it is 90. A page
        // longer than the range would put it below min, so it is held there.
        int maxPos = st.page > 0 ? st.max - static_cast<int>(st.page) + 1 : st.max;
        if (maxPos < st.min) maxPos = st.min;
        // The range goes before the value, because setValue clamps to the range in force.
        bars[bar]->setRange(st.min, maxPos);
        bars[bar]->setPageStep(st.page > 0 ? static_cast<int>(st.page) : 10);
        bars[bar]->setSingleStep(1);
        bars[bar]->setValue(st.pos);
        bars[bar]->setEnabled(st.enabled && !(win->style & WS_DISABLED));
        bars[bar]->setVisible(want);
    }
}

void HostWidget::paintEvent(QPaintEvent* event) {
    QtCallback cb;
    if (!win || !win->behavior || !win->behavior->IsGeneric()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter p(this);
    QMargins m = Insets();
    QRect r = rect();
    if (m.left() > 0) {
        DWORD ex = win->exStyle;
        DWORD s = win->style;
        if (s & WS_BORDER) {
            p.setPen(SysColor(COLOR_WINDOWFRAME));
            // A one-pixel pen makes drawRect cover one pixel more than the width and height, hence
            // the -1.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        if ((s & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME) || (s & WS_THICKFRAME)) {
            int n = ((s & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME) ? 3 : 0) + (s & WS_THICKFRAME ? 3 : 0);
            for (int i = 0; i < n; ++i) {
                DrawEdgePair(p, r, i == 0 ? SysColor(COLOR_3DLIGHT) : SysColor(COLOR_BTNHIGHLIGHT),
                             i == 0 ? SysColor(COLOR_3DDKSHADOW) : SysColor(COLOR_BTNSHADOW));
                r.adjust(1, 1, -1, -1);
            }
        }
        if (ex & WS_EX_CLIENTEDGE) {
            DrawEdgePair(p, r, SysColor(COLOR_BTNSHADOW), SysColor(COLOR_BTNHIGHLIGHT));
            r.adjust(1, 1, -1, -1);
            DrawEdgePair(p, r, SysColor(COLOR_3DDKSHADOW), SysColor(COLOR_3DLIGHT));
            r.adjust(1, 1, -1, -1);
        }
        if (ex & WS_EX_STATICEDGE) {
            DrawEdgePair(p, r, SysColor(COLOR_BTNSHADOW), SysColor(COLOR_BTNHIGHLIGHT));
            r.adjust(1, 1, -1, -1);
        }
    }
    // The corner between two scroll bars.
    if (bars[0] && bars[1] && bars[0]->isVisible() && bars[1]->isVisible()) {
        QRect corner(bars[1]->x(), bars[0]->y(), bars[1]->width(), bars[0]->height());
        p.fillRect(corner, SysColor(COLOR_BTNFACE));
    }
}

void HostWidget::resizeEvent(QResizeEvent* event) {
    QtCallback cb;
    QWidget::resizeEvent(event);
    if (!win) return;
    LayoutHost(*win);
    // LayoutHost's own guard has ended by now, so only a guard held further out silences the
    // notification.
    if (!InOwnGeometryChange()) NotifyGeometry(*win);
}

void HostWidget::moveEvent(QMoveEvent* event) {
    QtCallback cb;
    QWidget::moveEvent(event);
    if (win && !InOwnGeometryChange()) NotifyGeometry(*win);
}

void HostWidget::closeEvent(QCloseEvent* event) {
    // The window decides: the close request becomes WM_SYSCOMMAND / SC_CLOSE.
    event->ignore();
    if (!win || CloseIsGreyed(win->handle())) return;
    MSG m{};
    m.hwnd = win->handle();
    m.message = WM_SYSCOMMAND;
    m.wParam = SC_CLOSE;
    m.time = Now();
    Post(m);
}

void HostWidget::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

void HostWidget::showEvent(QShowEvent* event) {
    QtCallback cb;
    QWidget::showEvent(event);
    if (win) LayoutHost(*win);
}

ClientWidget::ClientWidget(Window* window, QWidget* parent) : QWidget(parent), win(window) {
    // Qt doesn't erase behind an opaque widget, so paintEvent must cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setProperty("qivClient", true);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    QtCallback cb;
    if (!win) return;
    if (HasUpdate(*win)) PaintNow(*win);
    // The window can be gone after PaintNow, so win is tested again before it is used.
    if (!win) return;
    SyncImage(*win);
    QPainter p(this);
    QRect r = event->rect();
    if (win->image.isNull()) {
        p.fillRect(r, BackgroundColor(*win));
        return;
    }
    p.drawImage(r.topLeft(), win->image, r);
    // An image smaller than the widget leaves strips to the right or below; they would keep stale
    // pixels if not filled.
    QRegion outside = QRegion(r) - QRegion(QRect(QPoint(0, 0), win->image.size()));
    for (const QRect& o : outside) p.fillRect(o, BackgroundColor(*win));
}

void LayoutHost(Window& w) {
    HostWidget* host = w.host;
    if (!host) return;
    OwnGeometry own;
    host->SyncScrollBars();
    QRect r = host->rect().marginsRemoved(host->Insets());
    // A top-level window's menu bar lies above its client area.
    if (QWidget* bar = w.menuBar; bar && !w.IsChild()) {
        // The width decides how many rows the menu bar wraps into; a result of zero or less means
        // no such height, and the size hint stands in.
        int h = bar->heightForWidth(r.width());
        if (h <= 0) h = bar->sizeHint().height();
        // One row is as high as the system says (AdjustWindowRect counts on it).
        h = std::max(h, GetSystemMetrics(SM_CYMENU));
        bar->setGeometry(r.left(), r.top(), r.width(), h);
        r.setTop(r.top() + h);
    }
    int extent = host->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool v = host->bars[SB_VERT] && w.scrollShown[SB_VERT];
    bool h = host->bars[SB_HORZ] && w.scrollShown[SB_HORZ];
    QRect client = r;
    // In an area 200 wide from x = 0 with a 16-pixel bar, right() goes from 199 to 183 and the bar
    // takes 184 to 199. With both bars, the corner stays free for paintEvent to fill.
    if (v) client.setRight(client.right() - extent);
    if (h) client.setBottom(client.bottom() - extent);
    // A window smaller than its bars would give a negative size, so the client area stops at zero.
    if (client.width() < 0) client.setWidth(0);
    if (client.height() < 0) client.setHeight(0);
    if (v) host->bars[SB_VERT]->setGeometry(client.right() + 1, client.top(), extent, client.height());
    if (h) host->bars[SB_HORZ]->setGeometry(client.left(), client.bottom() + 1, client.width(), extent);
    if (w.behavior && w.behavior->IsGeneric()) {
        if (w.client && w.client != host) w.client->setGeometry(client);
        SyncImage(w);
    } else if (w.behavior) {
        w.behavior->Layout(w);
    }
}

}  // namespace plat::wnd::detail
