// Combo boxes (simple, drop-down, drop-list; sorted; owner-drawn) and list
// boxes (single and multiple selection; sorted; owner-drawn).
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <strings.h>

#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// One row as the program gave it. An owner-drawn box without the HASSTRINGS style keeps text empty
// and puts the message's lParam in data instead.
struct Entry {
    std::string text;  // Shift-JIS
    ULONG_PTR data = 0;
};

// The entries of a list or combo box, kept beside Qt's items so texts and
// data stay exactly what the code gave.
class Entries {
public:
    // Sorting is fixed when the box is created and acts on added texts, not on inserted ones, so a
    // sorted box can come to hold rows out of order.
    explicit Entries(bool sorted) : m_sorted(sorted) {}
    int Count() const { return static_cast<int>(m_items.size()); }
    // The range check to make before At, which does none itself. Indexes come straight from
    // message parameters, so -1 and stale row numbers do arrive here.
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    const Entry& At(int i) const { return m_items[static_cast<size_t>(i)]; }
    Entry& At(int i) { return m_items[static_cast<size_t>(i)]; }
    // Where a new text goes: in sorted order when added to a sorted box, else
    // at 'at' (-1: the end); an inserted text goes where it is put, sorted
    // box or not, as the window system does it.
    int Place(const std::string& text, int at, bool added) const {
        // Stops in front of the first greater text, so a text equal to existing ones goes behind
        // them: with apple, Bob and cat in the box, adding BOB passes apple and Bob and gives 2.
        // The scan takes the order as it finds it; after z was inserted before a, adding b gives
        // 0.
        if (m_sorted && added) {
            int i = 0;
            while (i < Count() && plat::sjis::CompareNoCase(m_items[static_cast<size_t>(i)].text, text) <= 0)
                ++i;
            return i;
        }
        // -1 or an index past the end appends. An index equal to Count() is valid too and means
        // the same place.
        return at < 0 || at > Count() ? Count() : at;
    }
    // Expects an index from 0 to Count(), as Place returns it. The data starts at 0, and the
    // caller sets it afterwards if the message carried any.
    void Insert(int i, std::string text) { m_items.insert(m_items.begin() + i, Entry{std::move(text), 0}); }
    void Erase(int i) { m_items.erase(m_items.begin() + i); }
    void Clear() { m_items.clear(); }
    // The first entry after 'after' (wrapping) whose text starts with or equals s.
    int Find(int after, const std::string& s, bool exact) const {
        int n = Count();
        if (n == 0 || s.empty()) return -1;  // an empty text matches no entry
        // A start outside the list counts as -1, so the search then begins at row 0.
        int start = after < -1 || after >= n ? -1 : after;
        // Looks at each row once, the starting row last. With four rows and after = 2 the order is
        // 3, 0, 1, 2; with after = -1 it is 0, 1, 2, 3. Repeating a search from the last hit
        // therefore walks through all matches and comes back to the same row if it is the single
        // one.
        for (int k = 1; k <= n; ++k) {
            int i = (start + k) % n;
            const std::string& t = m_items[static_cast<size_t>(i)].text;
            // For a prefix search the length test comes first, so a row shorter than s is passed
            // over. Lengths are in bytes of the stored text.
            if (exact ? plat::sjis::CompareNoCase(t, s) == 0
                      : t.size() >= s.size() &&
                            plat::sjis::CompareNoCase(std::string_view(t).substr(0, s.size()), s) == 0)
                return i;
        }
        return -1;
    }

private:
    bool m_sorted;
    std::vector<Entry> m_items;
};

// Lets the owner window draw and measure the rows of a combo's list or a list box. It finds a
// row's data by using Qt's row number as the index into the shared Entries, so both must list the
// same rows in the same order. The Entries belong to the behavior and must outlive the painting
// done here.
class OwnerDelegate : public QStyledItemDelegate {
public:
    OwnerDelegate(QObject* owner, Window* w, UINT type, Entries* e, bool variable)
        : QStyledItemDelegate(owner), m_win(w), m_type(type), m_entries(e), m_variable(variable) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QtCallback cb;
        // The widget can still be asked to paint while its window is being destroyed; nothing is
        // sent to the owner then.
        if (!m_win || m_win->destroyed) return;
        int row = index.row();
        // Translates Qt's state flags into the ODS_ bits the owner's draw code tests; several can
        // be set together. Disabled is the reverse of Qt's enabled flag.
        UINT state = 0;
        if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
        if (option.state & QStyle::State_HasFocus) state |= ODS_FOCUS;
        if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
        // A row with no entry behind it is still drawn, with 0 as its data.
        ULONG_PTR data = m_entries->Valid(row) ? m_entries->At(row).data : 0;
        OwnerDraw(*m_win, *p, m_type, static_cast<UINT>(row), ODA_DRAWENTIRE, state, option.rect, data);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!m_win || m_win->destroyed) return QStyledItemDelegate::sizeHint(option, index);
        // The width is just passed through from the option; the height is what the owner decides.
        return QSize(option.rect.width(), RowHeight(index.row()));
    }
    // The height a row is drawn with: the owner's answer to WM_MEASUREITEM
    // (asked once for fixed rows, per row for variable ones).
    int RowHeight(int row) const {
        // For fixed rows the first answer, or a height set by message, is kept and the owner is
        // not asked again. A stored height of 0 means not known yet.
        if (!m_variable && m_height > 0) return m_height;
        if (!m_win || m_win->destroyed) return kDefaultHeight;
        QtCallback cb;
        ULONG_PTR data = m_entries->Valid(row) ? m_entries->At(row).data : 0;
        // Fixed rows are measured as row 0 whichever row Qt asked about, since the one answer
        // serves for all of them. kDefaultHeight goes along as the height to start from.
        UINT h = OwnerMeasure(*m_win, m_type, static_cast<UINT>(m_variable ? row : 0), data, kDefaultHeight);
        if (!m_variable) m_height = static_cast<int>(h);
        return static_cast<int>(h);
    }
    void SetHeight(int h) {
        m_height = h;
        // Tells the view that its cached row sizes are out of date; without the signal the rows
        // would keep their old height until something else caused a new layout.
        emit sizeHintChanged(QModelIndex());
    }

private:
    static constexpr UINT kDefaultHeight = 16;
    Window* m_win;
    UINT m_type;
    Entries* m_entries;
    bool m_variable;
    // Mutable because the const RowHeight, which Qt reaches through the const sizeHint, stores the
    // owner's answer here.
    mutable int m_height = 0;
};

// The rows of a list that the control draws itself: all of one height, the
// one LB_GETITEMHEIGHT reports (the font's height and a pixel above and
// below, unless LB_SETITEMHEIGHT gave another).
class RowDelegate : public QStyledItemDelegate {
public:
    // Owned by the view it measures for.
    explicit RowDelegate(QWidget* view) : QStyledItemDelegate(view), m_view(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Qt's own hint still gives the width, which depends on the text; the height is replaced
        // so that drawing and the reported item height agree.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), Height());
    }
    // Worked out at each call until a height is set, so a change of the view's font is followed. A
    // font 12 pixels high gives rows of 14.
    int Height() const { return m_height > 0 ? m_height : m_view->fontMetrics().height() + 2; }
    void SetHeight(int h) {
        m_height = h;
        emit sizeHintChanged(QModelIndex());
    }

private:
    QWidget* m_view;
    int m_height = 0;
};

// --- combo boxes -------------------------------------------------------------------------------------

class Combo : public QComboBox {
public:
    Combo(Window* w, bool ownerDraw) : win(w), m_ownerDraw(ownerDraw) {}
    Window* win;
    Entries* entries = nullptr;
    int dropHeight = 0;  // the window's height with the list dropped

    void showPopup() override {
        QtCallback cb;
        // Sent before anything is measured, because programs often fill the list in answer to
        // CBN_DROPDOWN. The row height and count below then already include those entries.
        if (win) NotifyParent(*win, CBN_DROPDOWN);
        // The dropped list is as high as the window's template asked: as many
        // rows as fit below the field, at least one.
        const int row = count() > 0 ? std::max(1, view()->sizeHintForRow(0)) : fontMetrics().height();
        // With dropHeight 120, a closed height of 20 and rows of 16 pixels, 100 / 16 gives 6 rows.
        // A template no higher than the field would give 0 or less, and is raised to 1. The row
        // height is kept at 1 or more, so the division holds.
        if (dropHeight > 0) setMaxVisibleItems(std::max(1, (dropHeight - height()) / row));
        QComboBox::showPopup();
        dropped = true;
    }
    void hidePopup() override {
        QtCallback cb;
        QComboBox::hidePopup();
        // Qt may call hidePopup when no list is open. The dropped flag keeps CBN_CLOSEUP for lists
        // that were really shown.
        if (dropped && win && !win->destroyed) NotifyParent(*win, CBN_CLOSEUP);
        dropped = false;
    }
    // Set once the popup is shown and cleared after CBN_CLOSEUP was sent; CB_GETDROPPEDSTATE reads
    // it.
    bool dropped = false;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!m_ownerDraw || !win || win->destroyed) {
            QComboBox::paintEvent(e);
            return;
        }
        QtCallback cb;
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Text and icon are taken out so that the style draws just the box and its arrow; the
        // content of the field is the owner's to draw.
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        int cur = currentIndex();
        // ODS_COMBOBOXEDIT tells the owner that it is drawing the selection field and not a row of
        // the list. A focused field is also shown as selected.
        UINT state = ODS_COMBOBOXEDIT;
        if (FocusWindow() == win) state |= ODS_FOCUS | ODS_SELECTED;
        if (!isEnabled()) state |= ODS_DISABLED;
        // With nothing selected cur is -1: the data is then 0, and the owner gets the item number
        // as an unsigned -1, the window system's mark for an empty field.
        ULONG_PTR data = entries && entries->Valid(cur) ? entries->At(cur).data : 0;
        OwnerDraw(*win, p, ODT_COMBOBOX, static_cast<UINT>(cur), ODA_DRAWENTIRE, state, field, data);
    }

private:
    bool m_ownerDraw;
};

// Answers the CB_ messages and the text messages for a combo box. Each change goes both to
// m_entries, which holds the exact bytes, and to Qt's items, which are what is shown; row i must
// mean the same entry in both. Qt's signals carry the user's actions back to the parent as CBN_
// notifications.
class ComboBehavior : public Behavior {
public:
    explicit ComboBehavior(DWORD style)
        : m_entries((style & CBS_SORT) != 0), m_editable((style & 3) != CBS_DROPDOWNLIST),
          m_ownerDraw((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0) {}

    void Build(Window& w) override {
        m_win = &w;
        m_combo = new Combo(&w, m_ownerDraw);
        m_combo->entries = &m_entries;
        m_combo->setEditable(m_editable);
        // The edit completes nothing by itself: what is typed stays as typed.
        if (m_editable) m_combo->setCompleter(nullptr);
        // Otherwise Enter in the edit would add the typed text to Qt's items with no matching
        // entry, and all later rows would be out of step.
        m_combo->setInsertPolicy(QComboBox::NoInsert);
        // Holds until the first drop, when showPopup works out the number from dropHeight.
        m_combo->setMaxVisibleItems(12);
        // The style's own popup (all items, over the field) would ignore the
        // number of rows the window's height gives: a plain list instead.
        m_combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        if (m_ownerDraw) {
            m_delegate = new OwnerDelegate(m_combo, &w, ODT_COMBOBOX, &m_entries,
                                           (w.style & CBS_OWNERDRAWVARIABLE) != 0);
            m_combo->setItemDelegate(m_delegate);
        } else {
            m_rows = new RowDelegate(m_combo->view());
            m_combo->setItemDelegate(m_rows);
        }
        AdoptWidget(w, m_combo);
        // The dropped list is Qt's own popup: its keys and clicks stay with it
        // (arrows move in the list, Enter picks, Esc closes), never reaching the
        // combo's window or its dialog as messages.
        QAbstractItemView* view = m_combo->view();
        view->window()->setProperty("qivNative", true);
        view->setFocusPolicy(Qt::StrongFocus);
        // The signal handlers below can run when the host widget or its window is already gone, so
        // they hold a guarded pointer and test both before use.
        QPointer<HostWidget> host(w.host);
        // Qt emits activated for a choice made by the user and not for setCurrentIndex, so a
        // selection set by message sends no CBN_SELCHANGE.
        QObject::connect(m_combo, QOverload<int>::of(&QComboBox::activated), m_combo, [host](int) {
            if (!host || !host->win) return;
            QtCallback cb;
            // The handle is kept because the parent may destroy the combo while it handles
            // CBN_SELCHANGE. Looking it up again shows whether there is still a window to send
            // CBN_SELENDOK for.
            HWND h = host->win->handle();
            NotifyParent(*host->win, CBN_SELCHANGE);
            if (Find(h)) NotifyParent(*host->win, CBN_SELENDOK);
        });
        if (QLineEdit* le = m_combo->lineEdit()) {
            le->setContextMenuPolicy(Qt::NoContextMenu);
            QObject::connect(le, &QLineEdit::textEdited, le, [this, host](const QString& t) {
                if (!host || !host->win) return;
                QtCallback cb;
                // The limit counts Shift-JIS bytes, not characters: with a limit of 4, a third
                // two-byte character makes 6 and is refused. The whole edit is undone to the last
                // accepted text, and the parent hears nothing of it.
                if (FromQt(t).size() > m_limit) {
                    QSignalBlocker b(m_combo->lineEdit());
                    m_combo->lineEdit()->setText(ToQt(m_lastEdit));
                    MessageBeep(0);
                    return;
                }
                m_lastEdit = FromQt(t);
                // Typing makes the text the box's own: nothing in the list is
                // selected any more.
                if (m_combo->currentIndex() >= 0) {
                    QSignalBlocker b(m_combo);
                    // Unselect puts the text back with setText, which moves the cursor to the end.
                    // Without saving it, typing in the middle of a text would jump there after the
                    // first key.
                    const int cursor = m_combo->lineEdit()->cursorPosition();
                    Unselect(t);
                    m_combo->lineEdit()->setCursorPosition(cursor);
                }
                // As with a choice from the list, the parent may destroy the combo during the
                // first notification, so the second is sent if the handle still exists.
                HWND h = host->win->handle();
                NotifyParent(*host->win, CBN_EDITUPDATE);
                if (Find(h)) NotifyParent(*host->win, CBN_EDITCHANGE);
            });
        }
        // The host still has the template's height here. It must be read before Layout, which
        // shrinks the host to the closed combo.
        m_dropHeight = w.host->height();
        m_combo->dropHeight = m_dropHeight;
        Layout(w);
    }

    // The window is as high as the closed combo; the template's height is
    // the height of the dropped list.
    void Layout(Window& w) override {
        // A height set for the field has the frame added: with a size hint of 22 and an edit field
        // of 18 the frame is 4, so a field of 20 gives a combo of 24. With none set the style's
        // own height is used.
        int h = m_fieldHeight > 0 ? m_fieldHeight + FrameHeight() : m_combo->sizeHint().height();
        if (w.host->height() != h) {
            // A host higher than the closed combo has been given a new dropped height: resized to
            // 200 with h = 24, it keeps 200 for the list and goes back to 24. When the heights
            // already agree nothing is stored, so a repeated Layout does not replace the dropped
            // height by the closed one.
            if (w.host->height() > h) m_dropHeight = m_combo->dropHeight = w.host->height();
            OwnGeometry own;
            w.host->resize(w.host->width(), h);
        }
        m_combo->setGeometry(0, 0, w.host->width(), h);
    }

    // The selection field: the closed combo less the style's frame.
    int FrameHeight() const {
        return m_combo->sizeHint().height() - EditField(m_combo->sizeHint().height()).height();
    }
    // Asks the style where the edit field would lie in a combo of the given height. FrameHeight
    // passes the preferred height and FieldHeight the present one.
    QRect EditField(int comboHeight) const {
        QStyleOptionComboBox opt;
        opt.initFrom(m_combo);
        opt.editable = m_combo->isEditable();
        opt.rect = QRect(0, 0, m_combo->width(), comboHeight);
        return m_combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                                m_combo);
    }
    int FieldHeight() const { return EditField(m_combo->height()).height(); }
    void SetFieldHeight(Window& w, int h) {
        // 0 or a negative height returns the field to the style's own height.
        m_fieldHeight = std::max(0, h);
        Layout(w);
    }

    // In an editable combo the keys have to go to the line edit inside it; a drop-list takes them
    // itself.
    QWidget* FocusWidget(Window& w) override {
        (void)w;
        return m_combo->lineEdit() ? static_cast<QWidget*>(m_combo->lineEdit()) : m_combo;
    }

    // Asks the dialog code to leave arrow keys and characters to the combo and not use them to
    // move between controls.
    UINT DlgCode(const Window&) const override { return DLGC_WANTCHARS | DLGC_WANTARROWS; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case CB_ADDSTRING:
        case CB_INSERTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            // Without CBS_HASSTRINGS the lParam of an owner-drawn box is a plain value and not an
            // address, so it must not be read as a string. The entry gets an empty text, and the
            // value becomes its data below.
            std::string text = s && (!m_ownerDraw || (w.style & CBS_HASSTRINGS)) ? s : "";
            bool added = msg == CB_ADDSTRING;
            int at = m_entries.Place(text, added ? -1 : static_cast<int>(wParam), added);
            // The entry goes in before Qt's item, because Qt may ask the delegate about the new
            // row during insertItem, and the row's data must be found then.
            m_entries.Insert(at, text);
            if (m_ownerDraw && !(w.style & CBS_HASSTRINGS))
                m_entries.At(at).data = static_cast<ULONG_PTR>(lParam);
            // A new string never becomes the selection: a box with none keeps
            // none (Qt would make the first string added current).
            const bool none = m_combo->currentIndex() < 0;
            // Taken before the insertion, since Qt could overwrite the edit with the new string
            // when it makes it current.
            const QString field = FieldText();
            QSignalBlocker b(m_combo);
            m_combo->insertItem(at, ToQt(text));
            if (none) Unselect(field);
            return at;
        }
        case CB_DELETESTRING: {
            int i = static_cast<int>(wParam);
            if (!m_entries.Valid(i)) return CB_ERR;
            // Deleting the selected string leaves no selection; the edit keeps
            // its text (Qt would move the selection to a neighbour).
            const bool selected = m_combo->currentIndex() == i;
            const QString field = FieldText();
            m_entries.Erase(i);
            QSignalBlocker b(m_combo);
            m_combo->removeItem(i);
            // When another row was selected nothing more is needed: Qt keeps that row selected and
            // adjusts its index itself.
            if (selected) Unselect(m_combo->lineEdit() ? field : QString());
            return m_entries.Count();
        }
        case CB_RESETCONTENT: {
            m_entries.Clear();
            QSignalBlocker b(m_combo);
            m_combo->clear();
            if (m_combo->lineEdit()) m_combo->lineEdit()->clear();
            return CB_OKAY;
        }
        case CB_GETCOUNT: return m_entries.Count();
        case CB_GETCURSEL: return m_combo->currentIndex();
        case CB_SETCURSEL: {
            int i = static_cast<int>(wParam);
            QSignalBlocker b(m_combo);
            // -1 is the usual way to ask for no selection. It takes this path like any index out
            // of range, and CB_ERR is the window system's answer to it too.
            if (!m_entries.Valid(i)) {
                m_combo->setCurrentIndex(-1);
                if (m_combo->lineEdit()) m_combo->lineEdit()->clear();
                return CB_ERR;
            }
            m_combo->setCurrentIndex(i);
            return i;
        }
        case CB_GETLBTEXT: {
            int i = static_cast<int>(wParam);
            if (!m_entries.Valid(i)) return CB_ERR;
            const std::string& t = m_entries.At(i).text;
            char* out = reinterpret_cast<char*>(lParam);
            if (!out) return CB_ERR;
            // Copies the ending zero as well, so the caller's buffer needs one byte more than
            // CB_GETLBTEXTLEN reports.
            std::memcpy(out, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case CB_GETLBTEXTLEN: {
            int i = static_cast<int>(wParam);
            return m_entries.Valid(i) ? static_cast<LRESULT>(m_entries.At(i).text.size()) : CB_ERR;
        }
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT: {
            const char* s = reinterpret_cast<const char*>(lParam);
            // wParam is the row to start after, not the first row to look at; -1 searches from the
            // top. A null string becomes an empty one, which matches nothing.
            int r = m_entries.Find(static_cast<int>(wParam), s ? s : "", msg == CB_FINDSTRINGEXACT);
            return r < 0 ? CB_ERR : r;
        }
        case CB_SELECTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = m_entries.Find(static_cast<int>(wParam), s ? s : "", false);
            // With no match the present selection stays as it is. The search takes a prefix, as
            // CB_FINDSTRING does.
            if (r < 0) return CB_ERR;
            QSignalBlocker b(m_combo);
            m_combo->setCurrentIndex(r);
            return r;
        }
        case CB_SETITEMDATA: {
            int i = static_cast<int>(wParam);
            if (!m_entries.Valid(i)) return CB_ERR;
            m_entries.At(i).data = static_cast<ULONG_PTR>(lParam);
            // An owner-drawn field is painted from this data, so it is repainted in case the
            // changed row is the selected one.
            m_combo->update();
            return 0;
        }
        case CB_GETITEMDATA: {
            int i = static_cast<int>(wParam);
            return m_entries.Valid(i) ? static_cast<LRESULT>(m_entries.At(i).data) : CB_ERR;
        }
        // 0 lifts the limit to the largest value. The limit is checked when the user edits; text
        // already in the field is not cut.
        case CB_LIMITTEXT: m_limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFE; return TRUE;
        case CB_SHOWDROPDOWN:
            if (wParam)
                m_combo->showPopup();
            else
                m_combo->hidePopup();
            return TRUE;
        case CB_GETDROPPEDSTATE: return m_combo->dropped ? TRUE : FALSE;
        case CB_SETITEMHEIGHT:
            // -1 stands for the selection field. For other values the row number is not looked at:
            // the height goes to the delegate, which serves the whole list.
            if (static_cast<int>(wParam) == -1) {
                SetFieldHeight(w, static_cast<int>(lParam));
                return 0;
            }
            if (m_delegate) m_delegate->SetHeight(static_cast<int>(lParam));
            if (m_rows) m_rows->SetHeight(static_cast<int>(lParam));
            return 0;
        case CB_GETITEMHEIGHT:
            if (static_cast<int>(wParam) == -1) return FieldHeight();
            if (m_rows) return m_rows->Height();
            // Build creates one of the two delegates, so with no m_rows there is an m_delegate.
            return m_delegate->RowHeight(static_cast<int>(wParam));
        case CB_GETEDITSEL: {
            QLineEdit* le = m_combo->lineEdit();
            if (!le) return CB_ERR;
            QString t = le->text();
            // With no selection both ends are the cursor position.
            int a = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            int b = le->hasSelectedText() ? a + static_cast<int>(le->selectedText().size()) : a;
            // Qt counts characters and the program counts Shift-JIS bytes: a cursor behind two
            // two-byte characters is at 2 for Qt and at 4 here. The pointers receive full values,
            // while the packed result has 16 bits for each.
            DWORD ba = static_cast<DWORD>(ByteOfCharIndex(t, a)),
                  bb = static_cast<DWORD>(ByteOfCharIndex(t, b));
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = ba;
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = bb;
            return MAKELRESULT(ba, bb);
        }
        case CB_SETEDITSEL: {
            QLineEdit* le = m_combo->lineEdit();
            if (!le) return CB_ERR;
            QString t = le->text();
            // The halves are read as signed so that 0xFFFF becomes -1. A start of -1 removes the
            // selection, and an end of -1 means the end of the text: 0 and -1 select everything.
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
            // The rectangle begins at the top of the closed combo and takes in the field as well
            // as the list. Left plus width is used because QRect::right() lies one pixel short of
            // the exclusive edge a RECT has.
            QRect s = ScreenRect(w);
            *r = RECT{s.left(), s.top(), s.left() + s.width(), s.top() + std::max(m_dropHeight, s.height())};
            return TRUE;
        }
        case CB_SETDROPPEDWIDTH:
            m_droppedWidth = static_cast<int>(wParam);
            m_combo->view()->setMinimumWidth(m_droppedWidth);
            return m_droppedWidth;
        // Until a width is set the list counts as being as wide as the combo.
        case CB_GETDROPPEDWIDTH: return m_droppedWidth > 0 ? m_droppedWidth : w.host->width();
        case CB_GETTOPINDEX: return 0;
        case CB_SETTOPINDEX: return 0;
        case WM_SETTEXT: {
            const char* s = reinterpret_cast<const char*>(lParam);
            std::string text = s ? s : "";
            if (m_combo->lineEdit()) {
                // A text set in the edit is no longer a choice from the list.
                QSignalBlocker b(m_combo);
                Unselect(ToQt(text));
                // Makes the set text the one that comes back if the user's next edit goes over the
                // limit.
                m_lastEdit = text;
                return TRUE;
            }
            // A drop-list has no text of its own, so setting its text selects the first entry that
            // equals it apart from case. If there is none, or the text is empty, the selection
            // stays and CB_ERR is returned.
            int r = m_entries.Find(-1, text, true);
            if (r < 0) return CB_ERR;
            QSignalBlocker b(m_combo);
            m_combo->setCurrentIndex(r);
            return TRUE;
        }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: {
            // An edit's text is converted back from Qt, while a drop-list's comes from the entries
            // and so has the exact bytes the program gave. The length is in bytes without the
            // ending zero.
            std::string t;
            if (m_combo->lineEdit())
                t = FromQt(m_combo->lineEdit()->text());
            else if (m_entries.Valid(m_combo->currentIndex()))
                t = m_entries.At(m_combo->currentIndex()).text;
            if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(t.size());
            return static_cast<LRESULT>(CopyOut(t, reinterpret_cast<char*>(lParam), wParam));
        }
        case WM_SETFOCUS: NotifyParent(w, CBN_SETFOCUS); return 0;
        case WM_KILLFOCUS: NotifyParent(w, CBN_KILLFOCUS); return 0;
        case WM_LBUTTONDBLCLK:
            if ((w.style & 3) == CBS_SIMPLE) NotifyParent(w, CBN_DBLCLK);
            // Left unhandled even after the notification, so that the double click still gets its
            // normal treatment.
            handled = false;
            return 0;
        case WM_CUT:
        case WM_COPY:
        case WM_PASTE:
        case WM_CLEAR:
            if (QLineEdit* le = m_combo->lineEdit()) {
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
    // The edit's text; empty for a drop-down list.
    QString FieldText() const { return m_combo->lineEdit() ? m_combo->lineEdit()->text() : QString(); }
    // No entry selected; the edit (if any) shows the given text.
    void Unselect(const QString& field) {
        // Must come before setText, because removing the selection also empties the edit. Callers
        // that need the old text therefore read it beforehand and pass it in.
        m_combo->setCurrentIndex(-1);
        if (QLineEdit* le = m_combo->lineEdit()) {
            QSignalBlocker b(le);
            le->setText(field);
        }
    }

    static constexpr LRESULT CB_OKAY = 0;
    Window* m_win = nullptr;
    // Combo and OwnerDelegate hold pointers to this member, so it has to stay where it is while
    // the widget exists.
    Entries m_entries;
    bool m_editable;
    bool m_ownerDraw;
    Combo* m_combo = nullptr;
    OwnerDelegate* m_delegate = nullptr;
    RowDelegate* m_rows = nullptr;
    int m_fieldHeight = 0;  // CB_SETITEMHEIGHT of the selection field
    // In Shift-JIS bytes, set by CB_LIMITTEXT.
    UINT m_limit = 0x7FFFFFFE;
    // The last text accepted from typing or set by WM_SETTEXT, in Shift-JIS.
    std::string m_lastEdit;
    // The height of the whole window with its list open, field included. Combo::dropHeight is a
    // copy for showPopup, so both are set together.
    int m_dropHeight = 0;
    int m_droppedWidth = 0;
};

// --- list boxes ---------------------------------------------------------------------------------------

class ListBoxBehavior : public Behavior {
public:
    explicit ListBoxBehavior(DWORD style)
        : m_entries((style & LBS_SORT) != 0),
          m_ownerDraw((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0),
          m_multi((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {}

    void Build(Window& w) override {
        m_list = new QListWidget;
        // The order of the tests decides when several styles are set: LBS_NOSEL wins over
        // LBS_EXTENDEDSEL, and that over LBS_MULTIPLESEL.
        m_list->setSelectionMode((w.style & LBS_NOSEL)         ? QAbstractItemView::NoSelection
                                 : (w.style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                 : (w.style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                               : QAbstractItemView::SingleSelection);
        m_list->setFrameShape((w.style & WS_BORDER) || (w.exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel
                                                                                      : QFrame::NoFrame);
        m_list->setVerticalScrollBarPolicy((w.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
        m_list->setHorizontalScrollBarPolicy((w.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
        // Uniform sizes let Qt measure one row and use the result for all. With variable
        // owner-drawn rows that would give each row the height of the first.
        m_list->setUniformItemSizes(!(w.style & LBS_OWNERDRAWVARIABLE));
        if (m_ownerDraw) {
            m_delegate = new OwnerDelegate(m_list, &w, ODT_LISTBOX, &m_entries,
                                           (w.style & LBS_OWNERDRAWVARIABLE) != 0);
            m_list->setItemDelegate(m_delegate);
        } else {
            m_rows = new RowDelegate(m_list);
            m_list->setItemDelegate(m_rows);
        }
        AdoptWidget(w, m_list);
        QPointer<HostWidget> host(w.host);
        QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list, [this, host]() {
            // itemSelectionChanged also fires for changes made by the program, unlike a combo's
            // activated signal, so m_setting has to filter those out.
            if (!host || !host->win || m_setting) return;
            QtCallback cb;
            if (host->win->style & LBS_NOTIFY) NotifyParent(*host->win, LBN_SELCHANGE);
        });
        QObject::connect(m_list, &QListWidget::itemDoubleClicked, m_list, [host](QListWidgetItem*) {
            if (!host || !host->win) return;
            QtCallback cb;
            if (host->win->style & LBS_NOTIFY) NotifyParent(*host->win, LBN_DBLCLK);
        });
    }

    UINT DlgCode(const Window&) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        // Holds m_setting true until the end of the case, whichever return is taken. The
        // destructor sets false and not the earlier value, so two of these must not be nested.
        struct Quiet {
            explicit Quiet(bool& f) : flag(f) { flag = true; }
            ~Quiet() { flag = false; }
            bool& flag;
        };
        switch (msg) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            std::string text = s && (!m_ownerDraw || (w.style & LBS_HASSTRINGS)) ? s : "";
            bool added = msg == LB_ADDSTRING;
            // LB_ADDSTRING ignores wParam and lets the sort order decide; LB_INSERTSTRING uses it
            // as the row, with -1 for the end.
            int at = m_entries.Place(text, added ? -1 : static_cast<int>(wParam), added);
            m_entries.Insert(at, text);
            if (m_ownerDraw && !(w.style & LBS_HASSTRINGS))
                m_entries.At(at).data = static_cast<ULONG_PTR>(lParam);
            Quiet q(m_setting);
            m_list->insertItem(at, ToQt(text));
            return at;
        }
        case LB_DELETESTRING: {
            int i = static_cast<int>(wParam);
            if (!m_entries.Valid(i)) return LB_ERR;
            m_entries.Erase(i);
            Quiet q(m_setting);
            // takeItem hands the item over to the caller, so it has to be deleted here. The entry
            // was erased just before, which keeps the rows in step.
            delete m_list->takeItem(i);
            return m_entries.Count();
        }
        case LB_RESETCONTENT: {
            m_entries.Clear();
            Quiet q(m_setting);
            m_list->clear();
            return 0;
        }
        case LB_GETCOUNT: return m_entries.Count();
        case LB_GETCURSEL: {
            // With multiple selection there is no single selected row, so the row with the caret
            // is given.
            if (m_multi) return m_list->currentRow();
            // The selection is asked for and not the current row, because LB_SETCARETINDEX can
            // make a row current without selecting it.
            auto sel = m_list->selectedItems();
            return sel.isEmpty() ? LB_ERR : m_list->row(sel.front());
        }
        case LB_SETCURSEL: {
            if (m_multi) return LB_ERR;
            int i = static_cast<int>(wParam);
            Quiet q(m_setting);
            if (!m_entries.Valid(i)) {
                m_list->clearSelection();
                m_list->setCurrentRow(-1);
                return i == -1 ? 0 : LB_ERR;
            }
            // In a single-selection list, making the row current also selects it and drops the
            // former selection.
            m_list->setCurrentRow(i);
            m_list->scrollToItem(m_list->item(i));
            return i;
        }
        case LB_SETSEL: {
            // The parameters are the other way round from most messages here: lParam is the row
            // and wParam says whether to select it. Row -1 means all rows.
            int i = static_cast<int>(lParam);
            Quiet q(m_setting);
            if (i == -1) {
                for (int k = 0; k < m_entries.Count(); ++k) m_list->item(k)->setSelected(wParam != 0);
                return 0;
            }
            if (!m_entries.Valid(i)) return LB_ERR;
            m_list->item(i)->setSelected(wParam != 0);
            return 0;
        }
        case LB_GETSEL: {
            int i = static_cast<int>(wParam);
            return m_entries.Valid(i) ? (m_list->item(i)->isSelected() ? 1 : 0) : LB_ERR;
        }
        case LB_GETSELCOUNT: return m_multi ? static_cast<LRESULT>(m_list->selectedItems().size()) : LB_ERR;
        case LB_GETSELITEMS: {
            auto* out = reinterpret_cast<int*>(lParam);
            int n = 0;
            // wParam is the number of ints the buffer holds. With rows 1, 3 and 4 selected and
            // room for 2, it writes 1 and 3 and returns 2.
            for (int k = 0; k < m_entries.Count() && n < static_cast<int>(wParam); ++k)
                if (m_list->item(k)->isSelected()) {
                    if (out) out[n] = k;
                    ++n;
                }
            return n;
        }
        case LB_GETTEXT: {
            int i = static_cast<int>(wParam);
            char* out = reinterpret_cast<char*>(lParam);
            if (!m_entries.Valid(i) || !out) return LB_ERR;
            const std::string& t = m_entries.At(i).text;
            // Needs room for the ending zero too, one byte more than LB_GETTEXTLEN reports.
            std::memcpy(out, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case LB_GETTEXTLEN: {
            int i = static_cast<int>(wParam);
            return m_entries.Valid(i) ? static_cast<LRESULT>(m_entries.At(i).text.size()) : LB_ERR;
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = m_entries.Find(static_cast<int>(wParam), s ? s : "", msg == LB_FINDSTRINGEXACT);
            return r < 0 ? LB_ERR : r;
        }
        case LB_SELECTSTRING: {
            const char* s = reinterpret_cast<const char*>(lParam);
            int r = m_entries.Find(static_cast<int>(wParam), s ? s : "", false);
            if (r < 0) return LB_ERR;
            Quiet q(m_setting);
            m_list->setCurrentRow(r);
            return r;
        }
        case LB_SETITEMDATA: {
            int i = static_cast<int>(wParam);
            if (!m_entries.Valid(i)) return LB_ERR;
            m_entries.At(i).data = static_cast<ULONG_PTR>(lParam);
            return 0;
        }
        case LB_GETITEMDATA: {
            int i = static_cast<int>(wParam);
            return m_entries.Valid(i) ? static_cast<LRESULT>(m_entries.At(i).data) : LB_ERR;
        }
        case LB_GETTOPINDEX: {
            // The point is relative to the viewport, so this is the row at the upper edge of what
            // is visible. An empty list has none there and gives 0.
            QListWidgetItem* it = m_list->itemAt(0, 0);
            return it ? m_list->row(it) : 0;
        }
        case LB_SETTOPINDEX: {
            int i = static_cast<int>(wParam);
            if (!m_entries.Valid(i)) return LB_ERR;
            m_list->scrollToItem(m_list->item(i), QAbstractItemView::PositionAtTop);
            return 0;
        }
        case LB_GETITEMRECT: {
            int i = static_cast<int>(wParam);
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!m_entries.Valid(i) || !r) return LB_ERR;
            // Qt gives the row relative to the viewport, which lies inside the frame; the program
            // expects it relative to the whole control. With a frame of 1 pixel the first row
            // moves from 0,0 to 1,1. The 1 added to right and bottom turns QRect's inclusive edges
            // into the exclusive ones of a RECT.
            QRect q = m_list->visualItemRect(m_list->item(i)).translated(m_list->viewport()->pos());
            *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
            return 0;
        }
        case LB_GETCARETINDEX: return m_list->currentRow();
        case LB_SETCARETINDEX: {
            Quiet q(m_setting);
            // NoUpdate moves the caret and leaves the selection alone; a plain setCurrentRow would
            // select the row as well.
            m_list->setCurrentRow(static_cast<int>(wParam), QItemSelectionModel::NoUpdate);
            return 0;
        }
        case LB_SETITEMHEIGHT:
            if (m_delegate) m_delegate->SetHeight(static_cast<int>(lParam));
            if (m_rows) m_rows->SetHeight(static_cast<int>(lParam));
            // Lays the rows out at once, so that an LB_GETITEMRECT sent next already sees the new
            // height.
            m_list->doItemsLayout();
            return 0;
        case LB_GETITEMHEIGHT:
            if (m_rows) return m_rows->Height();
            return m_delegate->RowHeight(static_cast<int>(wParam));
        case LB_ITEMFROMPOINT: {
            // The coordinates are signed 16-bit values, since a point left of or above the control
            // is negative.
            QPoint p(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            QListWidgetItem* it = m_list->itemAt(m_list->viewport()->mapFrom(m_list, p));
            // The low word is the row and the high word says whether the point missed. A miss
            // reports the last row: with five rows, a point in the empty space below gives 4 and
            // 1. An empty list gives 0 and 1.
            if (!it) return MAKELRESULT(m_entries.Count() > 0 ? m_entries.Count() - 1 : 0, 1);
            return MAKELRESULT(m_list->row(it), 0);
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
    Entries m_entries;
    bool m_ownerDraw;
    bool m_multi;
    // True while a message changes the list, which keeps LBN_SELCHANGE from being sent; set and
    // cleared through Quiet.
    bool m_setting = false;
    QListWidget* m_list = nullptr;
    OwnerDelegate* m_delegate = nullptr;
    RowDelegate* m_rows = nullptr;
};

}  // namespace

// Ties the window class name to its behavior. The constructor gets just the style, so all that
// needs the window itself is done in Build.
void RegisterComboBoxClass() { AddControlClass<ComboBehavior>("ComboBox"); }
void RegisterListBoxClass() { AddControlClass<ListBoxBehavior>("ListBox"); }

}  // namespace plat::wnd::detail
