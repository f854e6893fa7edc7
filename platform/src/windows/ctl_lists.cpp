// Combo boxes (simple, drop-down, drop-list; sorted; owner-drawn) and list
// boxes (single and multiple selection; sorted; owner-drawn).
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <strings.h>

#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

struct Entry {
    std::string text;  // Shift-JIS
    ULONG_PTR data = 0;
};

// The entries of a list or combo box, kept beside Qt's items so texts and
// data stay exactly what the code gave.
class Entries {
public:
    explicit Entries(bool sorted) : sorted_(sorted) {}
    int Count() const { return static_cast<int>(items_.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    const Entry& At(int i) const { return items_[static_cast<size_t>(i)]; }
    Entry& At(int i) { return items_[static_cast<size_t>(i)]; }
    // Where a new text goes: in sorted order, or at 'at' (-1: the end).
    int Place(const std::string& text, int at) const {
        if (sorted_) {
            int i = 0;
            while (i < Count() && plat::sjis::CompareNoCase(items_[static_cast<size_t>(i)].text, text) <= 0) ++i;
            return i;
        }
        return at < 0 || at > Count() ? Count() : at;
    }
    void Insert(int i, std::string text) { items_.insert(items_.begin() + i, Entry{std::move(text), 0}); }
    void Erase(int i) { items_.erase(items_.begin() + i); }
    void Clear() { items_.clear(); }
    // The first entry after 'after' (wrapping) whose text starts with or equals s.
    int Find(int after, const std::string& s, bool exact) const {
        int n = Count();
        if (n == 0) return -1;
        int start = after < -1 || after >= n ? -1 : after;
        for (int k = 1; k <= n; ++k) {
            int i = (start + k) % n;
            const std::string& t = items_[static_cast<size_t>(i)].text;
            if (exact ? plat::sjis::CompareNoCase(t, s) == 0
                      : t.size() >= s.size() && plat::sjis::CompareNoCase(std::string_view(t).substr(0, s.size()), s) == 0)
                return i;
        }
        return -1;
    }

private:
    bool sorted_;
    std::vector<Entry> items_;
};

class OwnerDelegate : public QStyledItemDelegate {
public:
    OwnerDelegate(QObject* owner, Window* w, UINT type, Entries* e, bool variable)
        : QStyledItemDelegate(owner), win_(w), type_(type), entries_(e), variable_(variable) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QtCallback cb;
        if (!win_ || win_->destroyed) return;
        int row = index.row();
        UINT state = 0;
        if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
        if (option.state & QStyle::State_HasFocus) state |= ODS_FOCUS;
        if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
        ULONG_PTR data = entries_->Valid(row) ? entries_->At(row).data : 0;
        OwnerDraw(*win_, *p, type_, static_cast<UINT>(row), ODA_DRAWENTIRE, state, option.rect, data);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!win_ || win_->destroyed) return QStyledItemDelegate::sizeHint(option, index);
        return QSize(option.rect.width(), RowHeight(index.row()));
    }
    // The height a row is drawn with: the owner's answer to WM_MEASUREITEM
    // (asked once for fixed rows, per row for variable ones).
    int RowHeight(int row) const {
        if (!variable_ && height_ > 0) return height_;
        if (!win_ || win_->destroyed) return kDefaultHeight;
        QtCallback cb;
        ULONG_PTR data = entries_->Valid(row) ? entries_->At(row).data : 0;
        UINT h = OwnerMeasure(*win_, type_, static_cast<UINT>(variable_ ? row : 0), data, kDefaultHeight);
        if (!variable_) height_ = static_cast<int>(h);
        return static_cast<int>(h);
    }
    void SetHeight(int h) {
        height_ = h;
        emit sizeHintChanged(QModelIndex());
    }

private:
    static constexpr UINT kDefaultHeight = 16;
    Window* win_;
    UINT type_;
    Entries* entries_;
    bool variable_;
    mutable int height_ = 0;
};

// The rows of a list that the control draws itself: all of one height, the
// one LB_GETITEMHEIGHT reports (the font's height and a pixel above and
// below, unless LB_SETITEMHEIGHT gave another).
class RowDelegate : public QStyledItemDelegate {
public:
    // Owned by the view it measures for.
    explicit RowDelegate(QWidget* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), Height());
    }
    int Height() const { return height_ > 0 ? height_ : view_->fontMetrics().height() + 2; }
    void SetHeight(int h) {
        height_ = h;
        emit sizeHintChanged(QModelIndex());
    }

private:
    QWidget* view_;
    int height_ = 0;
};

// --- combo boxes -------------------------------------------------------------------------------------

class Combo : public QComboBox {
public:
    Combo(Window* w, bool ownerDraw) : win(w), ownerDraw_(ownerDraw) {}
    Window* win;
    Entries* entries = nullptr;

    void showPopup() override {
        QtCallback cb;
        if (win) NotifyParent(*win, CBN_DROPDOWN);
        QComboBox::showPopup();
        dropped = true;
    }
    void hidePopup() override {
        QtCallback cb;
        QComboBox::hidePopup();
        if (dropped && win && !win->destroyed) NotifyParent(*win, CBN_CLOSEUP);
        dropped = false;
    }
    bool dropped = false;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!ownerDraw_ || !win || win->destroyed) {
            QComboBox::paintEvent(e);
            return;
        }
        QtCallback cb;
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        int cur = currentIndex();
        UINT state = ODS_COMBOBOXEDIT;
        if (FocusWindow() == win) state |= ODS_FOCUS | ODS_SELECTED;
        if (!isEnabled()) state |= ODS_DISABLED;
        ULONG_PTR data = entries && entries->Valid(cur) ? entries->At(cur).data : 0;
        OwnerDraw(*win, p, ODT_COMBOBOX, static_cast<UINT>(cur), ODA_DRAWENTIRE, state, field, data);
    }

private:
    bool ownerDraw_;
};

class ComboBehavior : public Behavior {
public:
    explicit ComboBehavior(DWORD style)
        : entries_((style & CBS_SORT) != 0),
          editable_((style & 3) != CBS_DROPDOWNLIST),
          ownerDraw_((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0) {}

    void Build(Window& w) override {
        win_ = &w;
        combo_ = new Combo(&w, ownerDraw_);
        combo_->entries = &entries_;
        combo_->setEditable(editable_);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(12);
        if (ownerDraw_) {
            delegate_ = new OwnerDelegate(combo_, &w, ODT_COMBOBOX, &entries_, (w.style & CBS_OWNERDRAWVARIABLE) != 0);
            combo_->setItemDelegate(delegate_);
        } else {
            rows_ = new RowDelegate(combo_->view());
            combo_->setItemDelegate(rows_);
        }
        AdoptWidget(w, combo_);
        // The dropped list is Qt's own popup: its keys and clicks stay with it
        // (arrows move in the list, Enter picks, Esc closes), never reaching the
        // combo's window or its dialog as messages.
        QAbstractItemView* view = combo_->view();
        view->window()->setProperty("qivNative", true);
        view->setFocusPolicy(Qt::StrongFocus);
        QPointer<HostWidget> host(w.host);
        QObject::connect(combo_, QOverload<int>::of(&QComboBox::activated), combo_, [host](int) {
            if (!host || !host->win) return;
            QtCallback cb;
            HWND h = host->win->handle();
            NotifyParent(*host->win, CBN_SELCHANGE);
            if (Find(h)) NotifyParent(*host->win, CBN_SELENDOK);
        });
        if (QLineEdit* le = combo_->lineEdit()) {
            le->setContextMenuPolicy(Qt::NoContextMenu);
            QObject::connect(le, &QLineEdit::textEdited, le, [this, host](const QString& t) {
                if (!host || !host->win) return;
                QtCallback cb;
                if (FromQt(t).size() > limit_) {
                    QSignalBlocker b(combo_->lineEdit());
                    combo_->lineEdit()->setText(ToQt(lastEdit_));
                    MessageBeep(0);
                    return;
                }
                lastEdit_ = FromQt(t);
                HWND h = host->win->handle();
                NotifyParent(*host->win, CBN_EDITUPDATE);
                if (Find(h)) NotifyParent(*host->win, CBN_EDITCHANGE);
            });
        }
        dropHeight_ = w.host->height();
        Layout(w);
    }

    // The window is as high as the closed combo; the template's height is
    // the height of the dropped list.
    void Layout(Window& w) override {
        int h = fieldHeight_ > 0 ? fieldHeight_ + FrameHeight() : combo_->sizeHint().height();
        if (w.host->height() != h) {
            if (w.host->height() > h) dropHeight_ = w.host->height();
            OwnGeometry own;
            w.host->resize(w.host->width(), h);
        }
        combo_->setGeometry(0, 0, w.host->width(), h);
    }

    // The selection field: the closed combo less the style's frame.
    int FrameHeight() const { return combo_->sizeHint().height() - EditField(combo_->sizeHint().height()).height(); }
    QRect EditField(int comboHeight) const {
        QStyleOptionComboBox opt;
        opt.initFrom(combo_);
        opt.editable = combo_->isEditable();
        opt.rect = QRect(0, 0, combo_->width(), comboHeight);
        return combo_->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo_);
    }
    int FieldHeight() const { return EditField(combo_->height()).height(); }
    void SetFieldHeight(Window& w, int h) {
        fieldHeight_ = std::max(0, h);
        Layout(w);
    }

    QWidget* FocusWidget(Window& w) override {
        (void)w;
        return combo_->lineEdit() ? static_cast<QWidget*>(combo_->lineEdit()) : combo_;
    }

    UINT DlgCode(const Window&) const override { return DLGC_WANTCHARS | DLGC_WANTARROWS; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case CB_ADDSTRING:
        case CB_INSERTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            std::string text = s && (!ownerDraw_ || (w.style & CBS_HASSTRINGS)) ? s : "";
            int at = entries_.Place(text, msg == CB_ADDSTRING ? -1 : static_cast<int>(wParam));
            entries_.Insert(at, text);
            if (ownerDraw_ && !(w.style & CBS_HASSTRINGS)) entries_.At(at).data = static_cast<ULONG_PTR>(lParam);
            QSignalBlocker b(combo_);
            combo_->insertItem(at, ToQt(text));
            return at;
        }
        case CB_DELETESTRING: {
            int i = static_cast<int>(wParam);
            if (!entries_.Valid(i)) return CB_ERR;
            entries_.Erase(i);
            QSignalBlocker b(combo_);
            combo_->removeItem(i);
            return entries_.Count();
        }
        case CB_RESETCONTENT: {
            entries_.Clear();
            QSignalBlocker b(combo_);
            combo_->clear();
            if (combo_->lineEdit()) combo_->lineEdit()->clear();
            return CB_OKAY;
        }
        case CB_GETCOUNT: return entries_.Count();
        case CB_GETCURSEL: return combo_->currentIndex();
        case CB_SETCURSEL: {
            int i = static_cast<int>(wParam);
            QSignalBlocker b(combo_);
            if (!entries_.Valid(i)) {
                combo_->setCurrentIndex(-1);
                if (combo_->lineEdit()) combo_->lineEdit()->clear();
                return CB_ERR;
            }
            combo_->setCurrentIndex(i);
            return i;
        }
        case CB_GETLBTEXT: {
            int i = static_cast<int>(wParam);
            if (!entries_.Valid(i)) return CB_ERR;
            const std::string& t = entries_.At(i).text;
            char* out = reinterpret_cast<char*>(lParam);
            if (!out) return CB_ERR;
            std::memcpy(out, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case CB_GETLBTEXTLEN: {
            int i = static_cast<int>(wParam);
            return entries_.Valid(i) ? static_cast<LRESULT>(entries_.At(i).text.size()) : CB_ERR;
        }
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = entries_.Find(static_cast<int>(wParam), s ? s : "", msg == CB_FINDSTRINGEXACT);
            return r < 0 ? CB_ERR : r;
        }
        case CB_SELECTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = entries_.Find(static_cast<int>(wParam), s ? s : "", false);
            if (r < 0) return CB_ERR;
            QSignalBlocker b(combo_);
            combo_->setCurrentIndex(r);
            return r;
        }
        case CB_SETITEMDATA: {
            int i = static_cast<int>(wParam);
            if (!entries_.Valid(i)) return CB_ERR;
            entries_.At(i).data = static_cast<ULONG_PTR>(lParam);
            combo_->update();
            return 0;
        }
        case CB_GETITEMDATA: {
            int i = static_cast<int>(wParam);
            return entries_.Valid(i) ? static_cast<LRESULT>(entries_.At(i).data) : CB_ERR;
        }
        case CB_LIMITTEXT: limit_ = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFE; return TRUE;
        case CB_SHOWDROPDOWN:
            if (wParam) combo_->showPopup();
            else combo_->hidePopup();
            return TRUE;
        case CB_GETDROPPEDSTATE: return combo_->dropped ? TRUE : FALSE;
        case CB_SETITEMHEIGHT:
            if (static_cast<int>(wParam) == -1) {
                SetFieldHeight(w, static_cast<int>(lParam));
                return 0;
            }
            if (delegate_) delegate_->SetHeight(static_cast<int>(lParam));
            if (rows_) rows_->SetHeight(static_cast<int>(lParam));
            return 0;
        case CB_GETITEMHEIGHT:
            if (static_cast<int>(wParam) == -1) return FieldHeight();
            if (rows_) return rows_->Height();
            return delegate_->RowHeight(static_cast<int>(wParam));
        case CB_GETEDITSEL: {
            QLineEdit* le = combo_->lineEdit();
            if (!le) return CB_ERR;
            QString t = le->text();
            int a = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            int b = le->hasSelectedText() ? a + static_cast<int>(le->selectedText().size()) : a;
            DWORD ba = static_cast<DWORD>(ByteOfCharIndex(t, a)), bb = static_cast<DWORD>(ByteOfCharIndex(t, b));
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = ba;
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = bb;
            return MAKELRESULT(ba, bb);
        }
        case CB_SETEDITSEL: {
            QLineEdit* le = combo_->lineEdit();
            if (!le) return CB_ERR;
            QString t = le->text();
            int a = static_cast<short>(LOWORD(lParam));
            int b = static_cast<short>(HIWORD(lParam));
            if (a < 0) {
                le->deselect();
                return TRUE;
            }
            int ca = CharIndexOfByte(t, static_cast<size_t>(a));
            int cb2 = b < 0 ? static_cast<int>(t.size()) : CharIndexOfByte(t, static_cast<size_t>(b));
            le->setSelection(ca, cb2 - ca);
            return TRUE;
        }
        case CB_GETDROPPEDCONTROLRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!r) return CB_ERR;
            QRect s = ScreenRect(w);
            *r = RECT{s.left(), s.top(), s.left() + s.width(), s.top() + std::max(dropHeight_, s.height())};
            return TRUE;
        }
        case CB_SETDROPPEDWIDTH:
            droppedWidth_ = static_cast<int>(wParam);
            combo_->view()->setMinimumWidth(droppedWidth_);
            return droppedWidth_;
        case CB_GETDROPPEDWIDTH: return droppedWidth_ > 0 ? droppedWidth_ : w.host->width();
        case CB_GETTOPINDEX: return 0;
        case CB_SETTOPINDEX: return 0;
        case WM_SETTEXT: {
            const char* s = reinterpret_cast<const char*>(lParam);
            std::string text = s ? s : "";
            if (combo_->lineEdit()) {
                QSignalBlocker b(combo_->lineEdit());
                combo_->lineEdit()->setText(ToQt(text));
                lastEdit_ = text;
                return TRUE;
            }
            int r = entries_.Find(-1, text, true);
            if (r < 0) return CB_ERR;
            QSignalBlocker b(combo_);
            combo_->setCurrentIndex(r);
            return TRUE;
        }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: {
            std::string t;
            if (combo_->lineEdit())
                t = FromQt(combo_->lineEdit()->text());
            else if (entries_.Valid(combo_->currentIndex()))
                t = entries_.At(combo_->currentIndex()).text;
            if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(t.size());
            return static_cast<LRESULT>(CopyOut(t, reinterpret_cast<char*>(lParam), wParam));
        }
        case WM_SETFOCUS: NotifyParent(w, CBN_SETFOCUS); return 0;
        case WM_KILLFOCUS: NotifyParent(w, CBN_KILLFOCUS); return 0;
        case WM_LBUTTONDBLCLK:
            if ((w.style & 3) == CBS_SIMPLE) NotifyParent(w, CBN_DBLCLK);
            handled = false;
            return 0;
        case WM_CUT:
        case WM_COPY:
        case WM_PASTE:
        case WM_CLEAR:
            if (QLineEdit* le = combo_->lineEdit()) {
                if (msg == WM_CUT) le->cut();
                if (msg == WM_COPY) le->copy();
                if (msg == WM_PASTE) le->paste();
                if (msg == WM_CLEAR) le->del();
            }
            return 0;
        default: handled = false; return 0;
        }
    }

private:
    static constexpr LRESULT CB_OKAY = 0;
    Window* win_ = nullptr;
    Entries entries_;
    bool editable_;
    bool ownerDraw_;
    Combo* combo_ = nullptr;
    OwnerDelegate* delegate_ = nullptr;
    RowDelegate* rows_ = nullptr;
    int fieldHeight_ = 0;  // CB_SETITEMHEIGHT of the selection field
    UINT limit_ = 0x7FFFFFFE;
    std::string lastEdit_;
    int dropHeight_ = 0;
    int droppedWidth_ = 0;
};

// --- list boxes ---------------------------------------------------------------------------------------

class ListBoxBehavior : public Behavior {
public:
    explicit ListBoxBehavior(DWORD style)
        : entries_((style & LBS_SORT) != 0),
          ownerDraw_((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0),
          multi_((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {}

    void Build(Window& w) override {
        list_ = new QListWidget;
        list_->setSelectionMode((w.style & LBS_NOSEL) ? QAbstractItemView::NoSelection
                                : (w.style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                : (w.style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                              : QAbstractItemView::SingleSelection);
        list_->setFrameShape((w.style & WS_BORDER) || (w.exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel : QFrame::NoFrame);
        list_->setVerticalScrollBarPolicy((w.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list_->setHorizontalScrollBarPolicy((w.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list_->setUniformItemSizes(!(w.style & LBS_OWNERDRAWVARIABLE));
        if (ownerDraw_) {
            delegate_ = new OwnerDelegate(list_, &w, ODT_LISTBOX, &entries_, (w.style & LBS_OWNERDRAWVARIABLE) != 0);
            list_->setItemDelegate(delegate_);
        } else {
            rows_ = new RowDelegate(list_);
            list_->setItemDelegate(rows_);
        }
        AdoptWidget(w, list_);
        QPointer<HostWidget> host(w.host);
        QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this, host]() {
            if (!host || !host->win || setting_) return;
            QtCallback cb;
            if (host->win->style & LBS_NOTIFY) NotifyParent(*host->win, LBN_SELCHANGE);
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [host](QListWidgetItem*) {
            if (!host || !host->win) return;
            QtCallback cb;
            if (host->win->style & LBS_NOTIFY) NotifyParent(*host->win, LBN_DBLCLK);
        });
    }

    UINT DlgCode(const Window&) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        struct Quiet {
            explicit Quiet(bool& f) : flag(f) { flag = true; }
            ~Quiet() { flag = false; }
            bool& flag;
        };
        switch (msg) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            std::string text = s && (!ownerDraw_ || (w.style & LBS_HASSTRINGS)) ? s : "";
            int at = entries_.Place(text, msg == LB_ADDSTRING ? -1 : static_cast<int>(wParam));
            entries_.Insert(at, text);
            if (ownerDraw_ && !(w.style & LBS_HASSTRINGS)) entries_.At(at).data = static_cast<ULONG_PTR>(lParam);
            Quiet q(setting_);
            list_->insertItem(at, ToQt(text));
            return at;
        }
        case LB_DELETESTRING: {
            int i = static_cast<int>(wParam);
            if (!entries_.Valid(i)) return LB_ERR;
            entries_.Erase(i);
            Quiet q(setting_);
            delete list_->takeItem(i);
            return entries_.Count();
        }
        case LB_RESETCONTENT: {
            entries_.Clear();
            Quiet q(setting_);
            list_->clear();
            return 0;
        }
        case LB_GETCOUNT: return entries_.Count();
        case LB_GETCURSEL: {
            if (multi_) return list_->currentRow();
            auto sel = list_->selectedItems();
            return sel.isEmpty() ? LB_ERR : list_->row(sel.front());
        }
        case LB_SETCURSEL: {
            if (multi_) return LB_ERR;
            int i = static_cast<int>(wParam);
            Quiet q(setting_);
            if (!entries_.Valid(i)) {
                list_->clearSelection();
                list_->setCurrentRow(-1);
                return i == -1 ? 0 : LB_ERR;
            }
            list_->setCurrentRow(i);
            list_->scrollToItem(list_->item(i));
            return i;
        }
        case LB_SETSEL: {
            int i = static_cast<int>(lParam);
            Quiet q(setting_);
            if (i == -1) {
                for (int k = 0; k < entries_.Count(); ++k) list_->item(k)->setSelected(wParam != 0);
                return 0;
            }
            if (!entries_.Valid(i)) return LB_ERR;
            list_->item(i)->setSelected(wParam != 0);
            return 0;
        }
        case LB_GETSEL: {
            int i = static_cast<int>(wParam);
            return entries_.Valid(i) ? (list_->item(i)->isSelected() ? 1 : 0) : LB_ERR;
        }
        case LB_GETSELCOUNT: return multi_ ? static_cast<LRESULT>(list_->selectedItems().size()) : LB_ERR;
        case LB_GETSELITEMS: {
            auto* out = reinterpret_cast<int*>(lParam);
            int n = 0;
            for (int k = 0; k < entries_.Count() && n < static_cast<int>(wParam); ++k)
                if (list_->item(k)->isSelected()) {
                    if (out) out[n] = k;
                    ++n;
                }
            return n;
        }
        case LB_GETTEXT: {
            int i = static_cast<int>(wParam);
            char* out = reinterpret_cast<char*>(lParam);
            if (!entries_.Valid(i) || !out) return LB_ERR;
            const std::string& t = entries_.At(i).text;
            std::memcpy(out, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case LB_GETTEXTLEN: {
            int i = static_cast<int>(wParam);
            return entries_.Valid(i) ? static_cast<LRESULT>(entries_.At(i).text.size()) : LB_ERR;
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = entries_.Find(static_cast<int>(wParam), s ? s : "", msg == LB_FINDSTRINGEXACT);
            return r < 0 ? LB_ERR : r;
        }
        case LB_SELECTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = entries_.Find(static_cast<int>(wParam), s ? s : "", false);
            if (r < 0) return LB_ERR;
            Quiet q(setting_);
            list_->setCurrentRow(r);
            return r;
        }
        case LB_SETITEMDATA: {
            int i = static_cast<int>(wParam);
            if (!entries_.Valid(i)) return LB_ERR;
            entries_.At(i).data = static_cast<ULONG_PTR>(lParam);
            return 0;
        }
        case LB_GETITEMDATA: {
            int i = static_cast<int>(wParam);
            return entries_.Valid(i) ? static_cast<LRESULT>(entries_.At(i).data) : LB_ERR;
        }
        case LB_GETTOPINDEX: {
            QListWidgetItem* it = list_->itemAt(0, 0);
            return it ? list_->row(it) : 0;
        }
        case LB_SETTOPINDEX: {
            int i = static_cast<int>(wParam);
            if (!entries_.Valid(i)) return LB_ERR;
            list_->scrollToItem(list_->item(i), QAbstractItemView::PositionAtTop);
            return 0;
        }
        case LB_GETITEMRECT: {
            int i = static_cast<int>(wParam);
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!entries_.Valid(i) || !r) return LB_ERR;
            QRect q = list_->visualItemRect(list_->item(i)).translated(list_->viewport()->pos());
            *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
            return 0;
        }
        case LB_GETCARETINDEX: return list_->currentRow();
        case LB_SETCARETINDEX: {
            Quiet q(setting_);
            list_->setCurrentRow(static_cast<int>(wParam), QItemSelectionModel::NoUpdate);
            return 0;
        }
        case LB_SETITEMHEIGHT:
            if (delegate_) delegate_->SetHeight(static_cast<int>(lParam));
            if (rows_) rows_->SetHeight(static_cast<int>(lParam));
            list_->doItemsLayout();
            return 0;
        case LB_GETITEMHEIGHT:
            if (rows_) return rows_->Height();
            return delegate_->RowHeight(static_cast<int>(wParam));
        case LB_ITEMFROMPOINT: {
            QPoint p(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            QListWidgetItem* it = list_->itemAt(list_->viewport()->mapFrom(list_, p));
            if (!it) return MAKELRESULT(entries_.Count() > 0 ? entries_.Count() - 1 : 0, 1);
            return MAKELRESULT(list_->row(it), 0);
        }
        case LB_SETTABSTOPS:
        case LB_SETHORIZONTALEXTENT: return TRUE;
        case WM_SETFOCUS:
            if (w.style & LBS_NOTIFY) NotifyParent(w, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (w.style & LBS_NOTIFY) NotifyParent(w, LBN_KILLFOCUS);
            return 0;
        default: handled = false; return 0;
        }
    }

private:
    Entries entries_;
    bool ownerDraw_;
    bool multi_;
    bool setting_ = false;
    QListWidget* list_ = nullptr;
    OwnerDelegate* delegate_ = nullptr;
    RowDelegate* rows_ = nullptr;
};

}  // namespace

void RegisterComboBoxClass() { AddControlClass<ComboBehavior>("ComboBox"); }
void RegisterListBoxClass() { AddControlClass<ListBoxBehavior>("ListBox"); }

}  // namespace plat::wnd::detail
