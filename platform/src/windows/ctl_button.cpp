// Buttons: push and default push buttons, check boxes (two and three
// states, automatic or not), radio buttons, group boxes and owner-drawn
// buttons, over Qt's button widgets.
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "plat/trace.h"
#include "windows/controls_internal.h"
#include "windows/cursors.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// An owner-drawn button: Qt's press and click logic, drawn by the owner.
class OwnerButton : public QAbstractButton {
public:
    // The pointer is kept as given and not owned; paintEvent tests it for null and for a destroyed
    // window before it asks the owner to draw.
    explicit OwnerButton(Window* w) : win(w) {}
    Window* win;

protected:
    // Translates Qt's button state into ODS_ flags and lets the owner paint the whole widget. A
    // pressed, enabled button with the focus is drawn with ODS_SELECTED | ODS_FOCUS; a disabled
    // one carries both ODS_DISABLED and ODS_GRAYED. The QtCallback is declared before the painter,
    // so it outlives it.
    void paintEvent(QPaintEvent*) override {
        QtCallback cb;
        QPainter p(this);
        if (!win || win->destroyed) return;
        UINT state = 0;
        if (isDown()) state |= ODS_SELECTED;
        if (!isEnabled()) state |= ODS_DISABLED | ODS_GRAYED;
        if (FocusWindow() == win) state |= ODS_FOCUS;
        // A button has a single item, so item ID and item data are 0. Qt's paint event does not
        // say what changed, so each paint asks for ODA_DRAWENTIRE.
        OwnerDraw(*win, p, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, rect(), 0);
        if (plat::trace::On()) {
            QPoint at = mapToGlobal(QPoint(0, 0));
            plat::trace::Line("ownerdrawn button id=" + std::to_string(GetDlgCtrlID(win->handle())) +
                              " x=" + std::to_string(at.x()) + " y=" + std::to_string(at.y()) +
                              " w=" + std::to_string(width()) + " h=" + std::to_string(height()));
        }
    }
};

// A radio button with an image: where its window has room for the image
// above a line of text, the image stands at the top and the circle with the
// text below it, and a click anywhere on the button chooses it; else it is
// drawn as Qt draws it (the image before the text).
class PictureRadio : public QRadioButton {
public:
    explicit PictureRadio(const QString& text) : QRadioButton(text) {}

protected:
    // Worked out afresh on each call, so a resize or a new image switches the layout without any
    // stored flag. An image 32 high with a 16 pixel text line needs 32 + 16 + 2 = 50 pixels of
    // height; at 49 Qt's own layout is used.
    bool Stacked() const {
        return !icon().isNull() && height() >= iconSize().height() + fontMetrics().height() + 2;
    }
    void paintEvent(QPaintEvent* e) override {
        if (!Stacked()) {
            QRadioButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        const QSize size = iconSize();
        // Centred across the width; an image wider than the button gets a negative x and is cut
        // equally on both sides.
        p.drawPixmap((width() - size.width()) / 2, 0,
                     icon().pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled));
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The image is already painted, so it is taken out of the option; otherwise the style
        // would draw it a second time beside the text.
        opt.icon = QIcon();
        opt.iconSize = QSize();
        // Uses the same 2 pixel gap as Stacked(). With height 50 and an image 32 high, circle and
        // text get the strip from y = 34 with height 16.
        opt.rect = QRect(0, size.height() + 2, width(), height() - size.height() - 2);
        style()->drawControl(QStyle::CE_RadioButton, &opt, &p, this);
    }
    // Qt's own hit area follows its usual layout of circle and text, which does not match the
    // stacked drawing, so the whole rectangle counts there.
    bool hitButton(const QPoint& pos) const override {
        return Stacked() ? rect().contains(pos) : QRadioButton::hitButton(pos);
    }
};

// A push button that shows the focus once the keyboard has been used in its
// window: the style's focus frame inside its edge. Qt's style marks a focused
// push button only as it marks the default one, so the default button with
// the focus would look as it does without it.
class PushButton : public QPushButton {
public:
    explicit PushButton(const QString& text) : QPushButton(text) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        // Qt sets this attribute on the top-level window when the focus was moved by keyboard;
        // until then a mouse user sees no frame.
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // The style works out the frame's place from the button's own option, so the frame follows
        // the style's margins.
        frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        frame.backgroundColor = palette().color(QPalette::Button);
        QStylePainter p(this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

// Behaviour of one button window. The check state lives in m_check and the Qt widget only shows
// it: messages and clicks change m_check, then ShowCheck copies it to the widget. Build creates
// either m_button or m_group, never both, so code that serves all kinds tests the pointer first.
class ButtonBehavior : public Behavior {
public:
    explicit ButtonBehavior(DWORD style) : m_type(style & BS_TYPEMASK) {}

    // The widget class is fixed here from the type bits and BS_PUSHLIKE, and is not changed later;
    // BM_SETSTYLE therefore accepts only types that the same widget can show. Types without a case
    // of their own become push buttons.
    void Build(Window& w) override {
        m_win = &w;
        QString text = ToQt(w.text);
        switch (m_type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            if (w.style & BS_PUSHLIKE) {
                m_button = new PushButton(text);
                m_button->setCheckable(true);
            } else {
                auto* c = new QCheckBox(text);
                c->setTristate(m_type == BS_3STATE || m_type == BS_AUTO3STATE);
                m_button = c;
            }
            break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            if (w.style & BS_PUSHLIKE) {
                m_button = new PushButton(text);
                m_button->setCheckable(true);
            } else {
                m_button = new PictureRadio(text);
            }
            // Qt's exclusivity works on siblings of one parent widget and refuses to uncheck the
            // chosen one. Groups here are bounded by WS_GROUP and handled by UncheckGroup, so Qt
            // must stay out of it.
            m_button->setAutoExclusive(false);
            break;
        case BS_GROUPBOX: m_group = new QGroupBox(text); break;  // Qt underlines the mnemonic
        case BS_OWNERDRAW: m_button = new OwnerButton(&w); break;
        default: {
            auto* b = new PushButton(text);
            b->setDefault(m_type == BS_DEFPUSHBUTTON);
            // With auto-default on, Qt would move the default mark to whichever button has the
            // focus; here it follows the window style alone.
            b->setAutoDefault(false);
            m_button = b;
            break;
        }
        }
        QWidget* widget = m_button ? static_cast<QWidget*>(m_button) : m_group;
        AdoptWidget(w, widget);
        if (m_group) {
            // A group box takes no input of its own: what lies on it does.
            m_group->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The host around the group box must let the mouse through as well, or it would catch
            // what the box itself ignores.
            w.host->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        if (m_button) {
            // The guarded pointer becomes null when the host is deleted, and host->win is tested
            // too, so a signal that arrives after the window has gone does nothing.
            QPointer<HostWidget> host(w.host);
            // The checked flag that Qt passes is ignored: Clicked decides the new state from
            // m_type and m_check.
            QObject::connect(m_button, &QAbstractButton::clicked, m_button, [this, host](bool) {
                if (!host || !host->win) return;
                QtCallback cb;
                Clicked(*host->win);
            });
            QObject::connect(m_button, &QAbstractButton::pressed, m_button, [host]() {
                if (host && host->win && (host->win->style & BS_NOTIFY)) NotifyParent(*host->win, BN_HILITE);
            });
            QObject::connect(m_button, &QAbstractButton::released, m_button, [host]() {
                if (host && host->win && (host->win->style & BS_NOTIFY))
                    NotifyParent(*host->win, BN_UNHILITE);
            });
            ShowCheck();
        }
    }

    bool TakesFocus(const Window&) const override { return m_type != BS_GROUPBOX; }

    // Dialog code uses these flags to tell button kinds apart, and UncheckGroup finds radio
    // buttons by DLGC_RADIOBUTTON. Owner-drawn buttons fall to the default and answer as ordinary
    // push buttons.
    UINT DlgCode(const Window&) const override {
        switch (m_type) {
        case BS_GROUPBOX: return DLGC_STATIC;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return DLGC_BUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        default: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        }
    }

    void TextChanged(Window& w) override {
        QString text = ToQt(w.text);
        if (m_button) m_button->setText(text);
        if (m_group) m_group->setTitle(text);
    }

    // Messages count as handled unless a case resets the flag, so a new case that should also get
    // default processing must set handled to false.
    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case BM_GETCHECK: return m_check;
        case BM_SETCHECK:
            m_check = static_cast<int>(wParam) & 3;
            // Only three-state types can hold the indeterminate value: BM_SETCHECK with 2 on a
            // plain check box stores 1.
            if (m_check == BST_INDETERMINATE && m_type != BS_3STATE && m_type != BS_AUTO3STATE)
                m_check = BST_CHECKED;
            ShowCheck();
            return 0;
        // The check value sits in the low bits with the flags above it: a checked button with the
        // focus that is not pressed gives 1 | 8 = 9.
        case BM_GETSTATE: {
            LRESULT s = m_check;
            if (m_button && m_button->isDown()) s |= BST_PUSHED;
            if (FocusWindow() == &w) s |= BST_FOCUS;
            return s;
        }
        case BM_SETSTATE:
            if (m_button) m_button->setDown(wParam != 0);
            return 0;
        // Changes are taken only between push and default push, or among the four check box types;
        // other requests are ignored. m_type and w.style are updated together because later code
        // reads both. A push-like check box is no QCheckBox, so the cast below gives null and only
        // the type changes.
        case BM_SETSTYLE: {
            DWORD t = static_cast<DWORD>(wParam) & BS_TYPEMASK;
            if ((t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON) &&
                (m_type == BS_PUSHBUTTON || m_type == BS_DEFPUSHBUTTON)) {
                m_type = t;
                w.style = (w.style & ~BS_TYPEMASK) | t;
                if (auto* pb = dynamic_cast<QPushButton*>(m_button)) pb->setDefault(t == BS_DEFPUSHBUTTON);
            }
            // A check box may become a three-state one and back.
            auto isCheck = [](DWORD k) {
                return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
            };
            if (isCheck(t) && isCheck(m_type)) {
                m_type = t;
                w.style = (w.style & ~BS_TYPEMASK) | t;
                if (auto* c = dynamic_cast<QCheckBox*>(m_button)) c->setTristate(t == BS_3STATE || t == BS_AUTO3STATE);
            }
            return 0;
        }
        case BM_CLICK: {
            if (w.style & WS_DISABLED) return 0;
            // SetFocus runs program code that may destroy or disable this window. The handle is
            // taken beforehand so that Find can tell whether w still exists before its style is
            // read again.
            HWND h = w.handle();
            if (TakesFocus(w) && FocusWindow() != &w) SetFocus(h);
            if (!Find(h) || (w.style & WS_DISABLED)) return 0;
            Clicked(w);
            return 0;
        }
        // One slot serves bitmaps and icons, and the previous handle is returned whichever kind it
        // was. Handles are only remembered here, not destroyed, so they stay with the caller.
        case BM_SETIMAGE: {
            LRESULT old = reinterpret_cast<LRESULT>(m_image);
            m_image = reinterpret_cast<HANDLE>(lParam);
            QImage img = wParam == IMAGE_ICON ? (IconOf(static_cast<HICON>(m_image))
                                                     ? IconOf(static_cast<HICON>(m_image))->image
                                                     : QImage())
                                              : ImageOfBitmap(static_cast<HBITMAP>(m_image));
            if (m_button) {
                m_button->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
                // Qt would otherwise scale the image to its default icon size; PictureRadio also
                // measures its layout by this size.
                if (!img.isNull()) m_button->setIconSize(img.size());
            }
            return old;
        }
        case BM_GETIMAGE: return reinterpret_cast<LRESULT>(m_image);
        case WM_SETFOCUS:
            if (w.style & BS_NOTIFY) NotifyParent(w, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (w.style & BS_NOTIFY) NotifyParent(w, BN_KILLFOCUS);
            return 0;
        // Radio and owner-drawn buttons report double clicks even without BS_NOTIFY. Leaving
        // handled false lets the normal press processing go on as well.
        case WM_LBUTTONDBLCLK:
            if ((w.style & BS_NOTIFY) || m_type == BS_OWNERDRAW || m_type == BS_RADIOBUTTON ||
                m_type == BS_AUTORADIOBUTTON) {
                NotifyParent(w, BN_DOUBLECLICKED);
            }
            handled = false;
            return 0;
        default: handled = false; return 0;
        }
    }

private:
    void ShowCheck() {
        if (!m_button) return;
        // Signals are blocked so that showing a state is not mistaken for the user changing it.
        QSignalBlocker block(m_button);
        if (auto* c = dynamic_cast<QCheckBox*>(m_button)) {
            c->setCheckState(m_check == BST_INDETERMINATE ? Qt::PartiallyChecked
                             : m_check                    ? Qt::Checked
                                                          : Qt::Unchecked);
        } else if (m_button->isCheckable()) {
            m_button->setChecked(m_check != 0);
        }
        if (auto* r = dynamic_cast<QRadioButton*>(m_button)) r->setChecked(m_check != 0);
    }

    // A click as the user makes it: automatic buttons change their state,
    // then the parent hears of it.
    void Clicked(Window& w) {
        switch (m_type) {
        case BS_AUTOCHECKBOX: m_check = m_check ? BST_UNCHECKED : BST_CHECKED; break;
        // Cycles unchecked, checked, indeterminate: 0, 1, 2 and back to 0.
        case BS_AUTO3STATE: m_check = (m_check + 1) % 3; break;
        case BS_AUTORADIOBUTTON:
            m_check = BST_CHECKED;
            UncheckGroup(w);
            break;
        default: break;
        }
        // Qt has already toggled a checkable widget by itself; for the non-automatic types this
        // puts the unchanged m_check back on show. It comes before the notification so that widget
        // and state agree when the parent asks, and nothing of this object is touched after the
        // parent has run.
        ShowCheck();
        NotifyParent(w, BN_CLICKED);
    }

    // The other radio buttons of the group (between WS_GROUP marks) go off.
    void UncheckGroup(Window& w) {
        // The group runs from the nearest WS_GROUP child at or before w up to, but not including,
        // the next one. With children A (WS_GROUP), B, C, D (WS_GROUP) and a click on C, first
        // goes from 2 to 0 and last stops at 3, so A and B are unchecked.
        if (!w.parent) return;
        auto& kids = w.parent->children;
        auto it = std::find(kids.begin(), kids.end(), &w);
        if (it == kids.end()) return;
        size_t at = static_cast<size_t>(it - kids.begin());
        size_t first = at;
        while (first > 0 && !(kids[first]->style & WS_GROUP)) --first;
        size_t last = at + 1;
        while (last < kids.size() && !(kids[last]->style & WS_GROUP)) ++last;
        for (size_t i = first; i < last; ++i) {
            Window* o = kids[i];
            if (o == &w) continue;
            // Asking by message instead of by class lets any child that answers as a radio button
            // take part, while labels and check boxes in the group are left alone.
            if (!(Call(o, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
            Call(o, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }

    // The BS_ type bits; they change only through BM_SETSTYLE.
    DWORD m_type;
    Window* m_win = nullptr;
    QAbstractButton* m_button = nullptr;
    QGroupBox* m_group = nullptr;
    // The state that BM_GETCHECK reports; change it first and call ShowCheck afterwards, never the
    // widget alone.
    int m_check = BST_UNCHECKED;
    HANDLE m_image = nullptr;
};

}  // namespace

void RegisterButtonClass() { AddControlClass<ButtonBehavior>("Button"); }

}  // namespace plat::wnd::detail
