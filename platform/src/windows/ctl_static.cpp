// Static controls: text (with the colours the parent gives for
// WM_CTLCOLORSTATIC), bitmaps, icons, frames and rectangles, owner-drawn.
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "plat/dc.h"
#include "windows/controls_internal.h"
#include "windows/cursors.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// Draws static controls and answers their messages. StaticBehavior takes what the window is sent,
// stores an image or a new type in StaticWidget and asks for a repaint; paintEvent then chooses by
// type what to draw. The text and the other style bits are read from the Window at each paint, so
// the widget holds just two copies of its own, the type bits and the decoded picture. A style
// change has to pass through ApplyStyle, or the copied type goes stale.
QColor Sys(int i) {
    COLORREF c = GetSysColor(i);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

class StaticWidget : public QWidget {
public:
    StaticWidget(Window* w, DWORD style) : win(w), type(style & SS_TYPEMASK) {}
    Window* win;
    DWORD type;
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override {
        QtCallback cb;
        // The window's style, text and parent are all read below, so a destroyed window must stop
        // the paint here.
        if (!win || win->destroyed) return;
        QPainter p(this);
        QRect r = rect();
        QColor text = palette().color(QPalette::WindowText);
        QColor back = BackgroundColor(*win->parent);
        bool fillBack = false;
        // This runs before the switch, so the parent gets WM_CTLCOLORSTATIC for frames and
        // rectangles too, although those ignore the answer.
        AskParentColours(text, back, fillBack);
        switch (type) {
        case SS_BLACKRECT: p.fillRect(r, Sys(COLOR_3DDKSHADOW)); return;
        case SS_GRAYRECT: p.fillRect(r, Sys(COLOR_BTNSHADOW)); return;
        case SS_WHITERECT: p.fillRect(r, Sys(COLOR_BTNHIGHLIGHT)); return;
        case SS_BLACKFRAME:
            p.setPen(Sys(COLOR_3DDKSHADOW));
            // A one-pixel pen draws a QRect one pixel past its width and height. For a control of
            // 100 by 20 the rectangle becomes 99 by 19 and the line falls on pixels 0 to 99 and 0
            // to 19, just inside the edge.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        case SS_GRAYFRAME:
            p.setPen(Sys(COLOR_BTNSHADOW));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        case SS_WHITEFRAME:
            p.setPen(Sys(COLOR_BTNHIGHLIGHT));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        case SS_ETCHEDFRAME:
            p.setPen(Sys(COLOR_BTNSHADOW));
            // The two rectangles are of equal size and one pixel apart: the shadow runs from 0 to
            // width - 2, the highlight from 1 to width - 1. The highlight comes second and wins
            // where they cross.
            p.drawRect(r.adjusted(0, 0, -2, -2));
            p.setPen(Sys(COLOR_BTNHIGHLIGHT));
            p.drawRect(r.adjusted(1, 1, -1, -1));
            return;
        case SS_ETCHEDHORZ:
            p.setPen(Sys(COLOR_BTNSHADOW));
            p.drawLine(0, 0, r.right(), 0);
            p.setPen(Sys(COLOR_BTNHIGHLIGHT));
            p.drawLine(0, 1, r.right(), 1);
            return;
        case SS_ETCHEDVERT:
            p.setPen(Sys(COLOR_BTNSHADOW));
            p.drawLine(0, 0, 0, r.bottom());
            p.setPen(Sys(COLOR_BTNHIGHLIGHT));
            p.drawLine(1, 0, 1, r.bottom());
            return;
        case SS_OWNERDRAW: {
            UINT state = isEnabled() ? 0 : ODS_DISABLED;
            OwnerDraw(*win, p, ODT_STATIC, 0, ODA_DRAWENTIRE, state, r, 0);
            return;
        }
        default: break;
        }
        // Without a solid brush from the parent nothing is filled, and whatever lies behind the
        // widget shows through.
        if (fillBack) p.fillRect(r, back);
        if (win->style & SS_SUNKEN) {
            p.setPen(Sys(COLOR_BTNSHADOW));
            p.drawLine(0, 0, r.right(), 0);
            p.drawLine(0, 0, 0, r.bottom());
            p.setPen(Sys(COLOR_BTNHIGHLIGHT));
            p.drawLine(0, r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), 0, r.right(), r.bottom());
            // The image and the text must stay inside the sunken edge just drawn.
            r.adjust(1, 1, -1, -1);
        }
        if (type == SS_BITMAP || type == SS_ICON) {
            if (image.isNull()) return;
            // The picture keeps its own size. A 16 by 16 icon in a control of 100 by 40 lands at
            // (42, 12); a picture larger than the control gets a negative offset and loses the
            // same amount on both sides.
            QPoint at = (win->style & SS_CENTERIMAGE)
                            ? QPoint((r.width() - image.width()) / 2, (r.height() - image.height()) / 2)
                            : QPoint(0, 0);
            p.drawImage(at + r.topLeft(), image);
            return;
        }
        QString s = ToQt(win->text);
        // '&' underlines the next character and "&&" is a literal '&';
        // SS_NOPREFIX shows the text as it is.
        int flags = (win->style & SS_NOPREFIX) ? Qt::AlignTop : Qt::AlignTop | Qt::TextShowMnemonic;
        if (type == SS_CENTER)
            flags |= Qt::AlignHCenter;
        else if (type == SS_RIGHT)
            flags |= Qt::AlignRight;
        else
            flags |= Qt::AlignLeft;
        // For text this style centres vertically, so the top flag has to go before the centre flag
        // is set.
        if (win->style & SS_CENTERIMAGE) flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
        if (type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) flags |= Qt::TextWordWrap;
        p.setFont(font());
        // A disabled control is grey whatever colour the parent chose.
        p.setPen(isEnabled() ? text : Sys(COLOR_GRAYTEXT));
        p.drawText(r, flags, s);
    }

    // The parent may colour the text and the background (WM_CTLCOLORSTATIC).
    void AskParentColours(QColor& text, QColor& back, bool& fill) {
        if (!win->parent) return;
        // The DC needs some image beneath it, but nothing drawn there is shown: it just carries
        // the colours to the parent and back. One image serves all static controls for the life of
        // the process.
        static QImage* scratch = new QImage(4, 4, QImage::Format_RGB32);
        HDC dc = plat::gdi::CreateImageDC(scratch);
        if (!dc) return;
        // These are the values a parent finds if it returns a brush without setting colours
        // itself; the text colour is read back from the DC below.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        auto brush =
            reinterpret_cast<HBRUSH>(Call(win->parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(win->handle())));
        // With a null answer the caller's palette and background colours stay as they were.
        if (brush) {
            COLORREF t = GetTextColor(dc);
            text = QColor(GetRValue(t), GetGValue(t), GetBValue(t));
            LOGBRUSH lb{};
            if (GetObject(brush, sizeof lb, &lb) && lb.lbStyle == BS_SOLID) {
                back = QColor(GetRValue(lb.lbColor), GetGValue(lb.lbColor), GetBValue(lb.lbColor));
                fill = true;
            } else if (lb.lbStyle == BS_NULL) {
                // A null brush still brings its text colour, but leaves the background unpainted.
                fill = false;
            }
        }
        DeleteDC(dc);
    }
};

class StaticBehavior : public Behavior {
public:
    explicit StaticBehavior(DWORD style) : m_style(style) {}

    void Build(Window& w) override {
        m_widget = new StaticWidget(&w, m_style);
        AdoptWidget(w, m_widget);
    }
    bool TakesFocus(const Window&) const override { return false; }
    UINT DlgCode(const Window&) const override { return DLGC_STATIC; }
    void TextChanged(Window&) override { m_widget->update(); }
    void ApplyStyle(Window& w) override {
        // The widget keeps a masked copy of the style, made when it was built, which must follow
        // every change.
        m_widget->type = w.style & SS_TYPEMASK;
        m_widget->update();
    }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case STM_SETIMAGE:
        case STM_SETICON: {
            // The previous handle goes back to the sender. Nothing here deletes either handle; the
            // control just remembers the current one.
            HANDLE old = m_image;
            m_image =
                msg == STM_SETICON ? reinterpret_cast<HANDLE>(wParam) : reinterpret_cast<HANDLE>(lParam);
            // STM_SETICON carries the handle in wParam, while STM_SETIMAGE carries the kind there
            // and the handle in lParam. Cursors are looked up the same way as icons.
            bool icon = msg == STM_SETICON || wParam == IMAGE_ICON || wParam == IMAGE_CURSOR;
            if (icon) {
                const IconObject* o = IconOf(static_cast<HICON>(m_image));
                // A handle that is no icon gives a null image, for which paintEvent draws no
                // picture.
                m_widget->image = o ? o->image : QImage();
            } else {
                m_widget->image = ImageOfBitmap(static_cast<HBITMAP>(m_image));
            }
            m_widget->update();
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_GETIMAGE:
        case STM_GETICON: return reinterpret_cast<LRESULT>(m_image);
        case WM_LBUTTONUP:
            if (w.style & SS_NOTIFY) NotifyParent(w, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (w.style & SS_NOTIFY) NotifyParent(w, STN_DBLCLK);
            return 0;
        case WM_ENABLE:
            if (w.style & SS_NOTIFY) NotifyParent(w, wParam ? STN_ENABLE : STN_DISABLE);
            m_widget->update();
            return 0;
        default: handled = false; return 0;
        }
    }

private:
    DWORD m_style;
    StaticWidget* m_widget = nullptr;
    // The handle as it was given, kept for STM_GETIMAGE and for the answer to the next set;
    // painting uses the widget's QImage instead.
    HANDLE m_image = nullptr;
};

}  // namespace

void RegisterStaticClass() { AddControlClass<StaticBehavior>("Static"); }

}  // namespace plat::wnd::detail
