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

#include "windows/controls_internal.h"
#include "windows/cursors.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// An owner-drawn button: Qt's press and click logic, drawn by the owner.
class OwnerButton : public QAbstractButton {
public:
    explicit OwnerButton(Window* w) : win(w) {}
    Window* win;

protected:
    void paintEvent(QPaintEvent*) override {
        QtCallback cb;
        QPainter p(this);
        if (!win || win->destroyed) return;
        UINT state = 0;
        if (isDown()) state |= ODS_SELECTED;
        if (!isEnabled()) state |= ODS_DISABLED | ODS_GRAYED;
        if (FocusWindow() == win) state |= ODS_FOCUS;
        OwnerDraw(*win, p, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, rect(), 0);
    }
};

class ButtonBehavior : public Behavior {
public:
    explicit ButtonBehavior(DWORD style) : type_(style & BS_TYPEMASK) {}

    void Build(Window& w) override {
        win_ = &w;
        QString text = ToQt(w.text);
        switch (type_) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            if (w.style & BS_PUSHLIKE) {
                button_ = new QPushButton(text);
                button_->setCheckable(true);
            } else {
                auto* c = new QCheckBox(text);
                c->setTristate(type_ == BS_3STATE || type_ == BS_AUTO3STATE);
                button_ = c;
            }
            break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            if (w.style & BS_PUSHLIKE) {
                button_ = new QPushButton(text);
                button_->setCheckable(true);
            } else {
                button_ = new QRadioButton(text);
            }
            button_->setAutoExclusive(false);
            break;
        case BS_GROUPBOX:
            group_ = new QGroupBox(WithoutMnemonic(text));
            break;
        case BS_OWNERDRAW:
            button_ = new OwnerButton(&w);
            break;
        default: {
            auto* b = new QPushButton(text);
            b->setDefault(type_ == BS_DEFPUSHBUTTON);
            b->setAutoDefault(false);
            button_ = b;
            break;
        }
        }
        QWidget* widget = button_ ? static_cast<QWidget*>(button_) : group_;
        AdoptWidget(w, widget);
        if (group_) {
            // A group box takes no input of its own: what lies on it does.
            group_->setAttribute(Qt::WA_TransparentForMouseEvents);
            w.host->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        if (button_) {
            QPointer<HostWidget> host(w.host);
            QObject::connect(button_, &QAbstractButton::clicked, button_, [this, host](bool) {
                if (!host || !host->win) return;
                QtCallback cb;
                Clicked(*host->win);
            });
            QObject::connect(button_, &QAbstractButton::pressed, button_, [host]() {
                if (host && host->win && (host->win->style & BS_NOTIFY)) NotifyParent(*host->win, BN_HILITE);
            });
            QObject::connect(button_, &QAbstractButton::released, button_, [host]() {
                if (host && host->win && (host->win->style & BS_NOTIFY)) NotifyParent(*host->win, BN_UNHILITE);
            });
            ShowCheck();
        }
    }

    bool TakesFocus(const Window&) const override { return type_ != BS_GROUPBOX; }

    UINT DlgCode(const Window&) const override {
        switch (type_) {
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
        if (button_) button_->setText(text);
        if (group_) group_->setTitle(WithoutMnemonic(text));
    }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case BM_GETCHECK: return check_;
        case BM_SETCHECK:
            check_ = static_cast<int>(wParam) & 3;
            if (check_ == BST_INDETERMINATE && type_ != BS_3STATE && type_ != BS_AUTO3STATE) check_ = BST_CHECKED;
            ShowCheck();
            return 0;
        case BM_GETSTATE: {
            LRESULT s = check_;
            if (button_ && button_->isDown()) s |= BST_PUSHED;
            if (FocusWindow() == &w) s |= BST_FOCUS;
            return s;
        }
        case BM_SETSTATE:
            if (button_) button_->setDown(wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            DWORD t = static_cast<DWORD>(wParam) & BS_TYPEMASK;
            if ((t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON) && (type_ == BS_PUSHBUTTON || type_ == BS_DEFPUSHBUTTON)) {
                type_ = t;
                w.style = (w.style & ~BS_TYPEMASK) | t;
                if (auto* pb = dynamic_cast<QPushButton*>(button_)) pb->setDefault(t == BS_DEFPUSHBUTTON);
            }
            return 0;
        }
        case BM_CLICK: {
            if (w.style & WS_DISABLED) return 0;
            HWND h = w.handle();
            if (TakesFocus(w) && FocusWindow() != &w) SetFocus(h);
            if (!Find(h) || (w.style & WS_DISABLED)) return 0;
            Clicked(w);
            return 0;
        }
        case BM_SETIMAGE: {
            LRESULT old = reinterpret_cast<LRESULT>(image_);
            image_ = reinterpret_cast<HANDLE>(lParam);
            QImage img = wParam == IMAGE_ICON ? (IconOf(static_cast<HICON>(image_)) ? IconOf(static_cast<HICON>(image_))->image : QImage())
                                              : ImageOfBitmap(static_cast<HBITMAP>(image_));
            if (button_) {
                button_->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
                if (!img.isNull()) button_->setIconSize(img.size());
            }
            return old;
        }
        case BM_GETIMAGE: return reinterpret_cast<LRESULT>(image_);
        case WM_SETFOCUS:
            if (w.style & BS_NOTIFY) NotifyParent(w, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (w.style & BS_NOTIFY) NotifyParent(w, BN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDBLCLK:
            if ((w.style & BS_NOTIFY) || type_ == BS_OWNERDRAW || type_ == BS_RADIOBUTTON ||
                type_ == BS_AUTORADIOBUTTON) {
                NotifyParent(w, BN_DOUBLECLICKED);
            }
            handled = false;
            return 0;
        default: handled = false; return 0;
        }
    }

private:
    void ShowCheck() {
        if (!button_) return;
        QSignalBlocker block(button_);
        if (auto* c = dynamic_cast<QCheckBox*>(button_)) {
            c->setCheckState(check_ == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                         : check_ ? Qt::Checked : Qt::Unchecked);
        } else if (button_->isCheckable()) {
            button_->setChecked(check_ != 0);
        }
        if (auto* r = dynamic_cast<QRadioButton*>(button_)) r->setChecked(check_ != 0);
    }

    // A click as the user makes it: automatic buttons change their state,
    // then the parent hears of it.
    void Clicked(Window& w) {
        switch (type_) {
        case BS_AUTOCHECKBOX: check_ = check_ ? BST_UNCHECKED : BST_CHECKED; break;
        case BS_AUTO3STATE: check_ = (check_ + 1) % 3; break;
        case BS_AUTORADIOBUTTON:
            check_ = BST_CHECKED;
            UncheckGroup(w);
            break;
        default: break;
        }
        ShowCheck();
        NotifyParent(w, BN_CLICKED);
    }

    // The other radio buttons of the group (between WS_GROUP marks) go off.
    void UncheckGroup(Window& w) {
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
            if (!(Call(o, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
            Call(o, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }

    DWORD type_;
    Window* win_ = nullptr;
    QAbstractButton* button_ = nullptr;
    QGroupBox* group_ = nullptr;
    int check_ = BST_UNCHECKED;
    HANDLE image_ = nullptr;
};

}  // namespace

void RegisterButtonClass() { AddControlClass<ButtonBehavior>("Button"); }

}  // namespace plat::wnd::detail
