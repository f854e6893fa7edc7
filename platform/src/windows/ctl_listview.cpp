// List-view controls over QTreeWidget (flat): report view with columns, the
// list and icon views as one column, items by index with sub-item texts,
// data, images and states, the LVN_* and NM_* notifications, label editing
// and drag detection.
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// Serves list-view messages by keeping the program's data in LvItem records and mirroring it into
// the rows of a tree widget. Texts, params and images live in the records, while the selected and
// focused states live in Qt and are read back when asked for. The record list and the top-level
// rows must keep the same order, because one index addresses both. State changes, whether made by
// messages or by the user, are compared with the states last told to the parent, and only
// differences are sent. A parent may destroy the control inside a notification, so the window is
// looked up again before work goes on.
constexpr int kItemRole = Qt::UserRole + 9;

// One row's data. Records are held through unique_ptr, so their addresses stay the same when the
// list is sorted or grows; an open label edit relies on this to find its item again.
struct LvItem {
    std::vector<std::string> texts;  // per column, Shift-JIS
    LPARAM param = 0;
    int image = -1;
    int indent = 0;
    UINT state = 0;  // LVIS_CUT, LVIS_DROPHILITED, overlay and state images (the rest is Qt's)
    // The visible row for this record. Deleting it also detaches it from the tree, so DeleteItem
    // and DeleteAll delete it before they drop the record.
    QTreeWidgetItem* q = nullptr;
};

// The requested layout of a column, applied to the header by RebuildColumns. The defaults stand
// for whatever LVCF_* bits the caller leaves out of the mask.
struct LvColumn {
    std::string text;
    int fmt = LVCFMT_LEFT;
    int width = 100;
    int subItem = 0;
};

// Points and rectangles in the messages are relative to the control, while Qt's item calls work
// relative to the viewport, which starts below the header. RowRect and HitTest do the conversion,
// so other methods can stay in control coordinates.
class ListViewBehavior : public Behavior {
public:
    explicit ListViewBehavior(DWORD) {}

    // Creates the view and wires its signals. m_view must exist before ApplyStyle runs, since that
    // method configures the view directly.
    void Build(Window& w) override {
        m_win = &w;
        m_view = new QTreeWidget;
        m_view->setRootIsDecorated(false);
        m_view->setItemsExpandable(false);
        m_view->setUniformRowHeights(true);
        m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_view->setDragEnabled(false);
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_view->setAllColumnsShowFocus(true);
        m_view->setFrameShape((w.style & WS_BORDER) || (w.exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel
                                                                                      : QFrame::NoFrame);
        ApplyStyle(w);
        AdoptWidget(w, m_view);
        // A QPointer turns null when the host widget is destroyed, so the signal handlers below
        // can tell that the window is gone instead of using a stale pointer.
        QPointer<HostWidget> host(w.host);
        QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, m_view,
                         [this, host](const QItemSelection&, const QItemSelection&) {
                             // m_quiet is set while this class changes the selection itself; the
                             // report then waits until the whole change is finished and is made by
                             // the code that changed it.
                             if (!host || !host->win || m_quiet) return;
                             QtCallback cb;
                             ReportStateChanges();
                         });
        // One click can raise both this signal and the selection signal. The second report finds
        // no difference from m_known for items already told, so the parent doesn't get the same
        // change twice.
        QObject::connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, m_view,
                         [this, host](const QModelIndex&, const QModelIndex&) {
                             if (!host || !host->win || m_quiet) return;
                             QtCallback cb;
                             ReportStateChanges();
                         });
        QObject::connect(m_view->header(), &QHeaderView::sectionClicked, m_view, [host](int col) {
            if (!host || !host->win) return;
            QtCallback cb;
            NMLISTVIEW nm{};
            // A header click belongs to no item, so iItem is -1 and the column goes in iSubItem.
            nm.iItem = -1;
            nm.iSubItem = col;
            NotifyParent(*host->win, nm.hdr, LVN_COLUMNCLICK);
        });
    }

    void ApplyStyle(Window& w) override {
        // The view type is a number within the mask, not a set of flags: LVS_LIST is 3 and
        // contains the bit of LVS_REPORT, which is 1. It must be masked and compared as a whole.
        DWORD type = w.style & LVS_TYPEMASK;
        m_report = type == LVS_REPORT;
        m_view->setHeaderHidden(!m_report || (w.style & LVS_NOCOLUMNHEADER));
        m_view->setSelectionMode((w.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
        m_view->header()->setSectionsClickable(!(w.style & LVS_NOSORTHEADER));
        m_view->header()->setStretchLastSection(false);
        // The list and icon views need one column to draw in even when the program never inserts
        // one.
        if (!m_report && m_view->columnCount() < 1) m_view->setColumnCount(1);
    }

    // Asks a dialog to leave arrow keys and characters to the list. Not all keys are claimed, so
    // Enter and Tab can still serve the dialog's own navigation.
    UINT DlgCode(const Window&) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    // Dispatches one message. handled starts as true, and a case that wants further processing
    // sets it back to false, as the default case and most of WM_KEYDOWN do.
    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case LVM_INSERTCOLUMN:
            return InsertColumn(static_cast<int>(wParam), reinterpret_cast<const LVCOLUMN*>(lParam));
        case LVM_DELETECOLUMN: {
            int c = static_cast<int>(wParam);
            if (c < 0 || c >= static_cast<int>(m_columns.size())) return FALSE;
            m_columns.erase(m_columns.begin() + c);
            // The texts are stored by column position, so the matching text goes with the column;
            // otherwise later sub-items would show one column too far right. Items with fewer
            // texts have nothing to remove.
            for (auto& it : m_items)
                if (c < static_cast<int>(it->texts.size())) it->texts.erase(it->texts.begin() + c);
            RebuildColumns();
            return TRUE;
        }
        case LVM_GETCOLUMN: return GetColumn(static_cast<int>(wParam), reinterpret_cast<LVCOLUMN*>(lParam));
        case LVM_SETCOLUMN:
            return SetColumn(static_cast<int>(wParam), reinterpret_cast<const LVCOLUMN*>(lParam));
        case LVM_GETCOLUMNWIDTH: {
            int c = static_cast<int>(wParam);
            return c >= 0 && c < m_view->columnCount() ? m_view->columnWidth(c) : 0;
        }
        case LVM_SETCOLUMNWIDTH: {
            int c = static_cast<int>(wParam);
            // The width is a signed 16-bit value. A low word of 0xFFFF becomes -1, which is
            // LVSCW_AUTOSIZE; read as unsigned it would be 65535 and miss the test below.
            int cx = static_cast<short>(LOWORD(lParam));
            if (c < 0 || c >= m_view->columnCount()) return FALSE;
            if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
                m_view->resizeColumnToContents(c);
            else
                m_view->setColumnWidth(c, cx);
            // Stores the width the view really took, including an automatic one, so that a later
            // RebuildColumns applies it again rather than the old width.
            if (c < static_cast<int>(m_columns.size()))
                m_columns[static_cast<size_t>(c)].width = m_view->columnWidth(c);
            return TRUE;
        }
        case LVM_INSERTITEM: return InsertItem(reinterpret_cast<const LVITEM*>(lParam));
        case LVM_DELETEITEM: return DeleteItem(static_cast<int>(wParam));
        case LVM_DELETEALLITEMS: return DeleteAll();
        case LVM_GETITEMCOUNT: return static_cast<LRESULT>(m_items.size());
        case LVM_GETITEM: return GetItem(reinterpret_cast<LVITEM*>(lParam));
        case LVM_SETITEM: return SetItem(reinterpret_cast<const LVITEM*>(lParam));
        case LVM_GETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            int i = static_cast<int>(wParam);
            if (!it || !Valid(i)) return 0;
            const LvItem& x = *m_items[static_cast<size_t>(i)];
            // A sub-item the record has no text for reads as an empty string, so a column that was
            // never filled in is not an error.
            std::string t = it->iSubItem >= 0 && it->iSubItem < static_cast<int>(x.texts.size())
                                ? x.texts[static_cast<size_t>(it->iSubItem)]
                                : std::string();
            return static_cast<LRESULT>(
                CopyOut(t, it->pszText, static_cast<size_t>(std::max(0, it->cchTextMax))));
        }
        case LVM_SETITEMTEXT: {
            auto* it = reinterpret_cast<const LVITEM*>(lParam);
            int i = static_cast<int>(wParam);
            if (!it || !Valid(i)) return FALSE;
            SetText(*m_items[static_cast<size_t>(i)], it->iSubItem, it->pszText);
            return TRUE;
        }
        case LVM_SETITEMSTATE: {
            auto* it = reinterpret_cast<const LVITEM*>(lParam);
            if (!it) return FALSE;
            int i = static_cast<int>(static_cast<intptr_t>(wParam));
            // Index -1 addresses all items. Selecting all of them in a single-selection list
            // leaves only the last row selected, because SetState unselects the others at each
            // step.
            if (i == -1) {
                for (int k = 0; k < Count(); ++k) SetState(k, it->state, it->stateMask);
            } else {
                if (!Valid(i)) return FALSE;
                SetState(i, it->state, it->stateMask);
            }
            // SetState doesn't notify by itself. Reporting once after the loop means the parent's
            // handler sees the final state even when many items changed.
            ReportStateChanges();
            return TRUE;
        }
        case LVM_GETITEMSTATE: {
            int i = static_cast<int>(wParam);
            return Valid(i) ? static_cast<LRESULT>(StateOf(i) & static_cast<UINT>(lParam)) : 0;
        }
        case LVM_GETNEXTITEM:
            return NextItem(static_cast<int>(static_cast<intptr_t>(wParam)), static_cast<UINT>(lParam));
        case LVM_GETSELECTEDCOUNT: {
            int n = 0;
            for (int k = 0; k < Count(); ++k)
                if (StateOf(k) & LVIS_SELECTED) ++n;
            return n;
        }
        case LVM_GETSELECTIONMARK: return m_selectionMark;
        case LVM_SETSELECTIONMARK: {
            int old = m_selectionMark;
            m_selectionMark = static_cast<int>(lParam);
            return old;
        }
        case LVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            int i = static_cast<int>(wParam);
            if (!r || !Valid(i)) return FALSE;
            // On entry r->left holds the LVIR_* code for the wanted part, so it has to be read
            // before the rectangle is overwritten with the result.
            QRect q = RowRect(i, -1, r->left);
            if (q.isEmpty()) return FALSE;
            *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
            return TRUE;
        }
        case LVM_GETSUBITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            int i = static_cast<int>(wParam);
            if (!r || !Valid(i)) return FALSE;
            // On entry r->top is the sub-item and r->left the LVIR_* code; both are inputs passed
            // in the space of the output.
            QRect q = RowRect(i, r->top, r->left);
            if (q.isEmpty()) return FALSE;
            *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
            return TRUE;
        }
        case LVM_HITTEST:
        case LVM_SUBITEMHITTEST: return HitTest(reinterpret_cast<LVHITTESTINFO*>(lParam));
        case LVM_ENSUREVISIBLE: {
            int i = static_cast<int>(wParam);
            if (!Valid(i)) return FALSE;
            m_view->scrollToItem(m_items[static_cast<size_t>(i)]->q);
            return TRUE;
        }
        case LVM_SCROLL:
            // The vertical distance arrives in pixels, but the view scrolls by whole rows, so it
            // is divided by the row height. With rows of 18 pixels, 40 pixels move the list by 2
            // rows, and less than 18 don't move it.
            m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() +
                                                  static_cast<int>(lParam) / std::max(1, RowHeight()));
            m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() +
                                                    static_cast<int>(wParam));
            return TRUE;
        case LVM_REDRAWITEMS:
        case LVM_UPDATE: m_view->viewport()->update(); return TRUE;
        case LVM_GETTOPINDEX: {
            // The row under a point just inside the viewport's corner is the first visible one. An
            // empty list has no row there and answers 0.
            QTreeWidgetItem* q = m_view->itemAt(QPoint(1, 1));
            return q ? m_view->indexOfTopLevelItem(q) : 0;
        }
        // Counts only rows that fit completely: a viewport 200 pixels high with rows of 18 gives
        // 11.
        case LVM_GETCOUNTPERPAGE: return m_view->viewport()->height() / std::max(1, RowHeight());
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            // A zero mask means that all bits are replaced. Otherwise only masked bits change:
            // with old style 0x21, mask 0x20 and value 0 the result is 0x01.
            DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
            DWORD old = m_exStyle;
            m_exStyle = (m_exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE: return m_exStyle;
        case LVM_SETIMAGELIST: {
            // A wParam that is neither LVSIL_NORMAL nor LVSIL_SMALL is taken as the state list.
            // Only the handle is swapped; the previous list is returned to the caller and not
            // destroyed here.
            HIMAGELIST old = wParam == LVSIL_NORMAL ? m_normal : wParam == LVSIL_SMALL ? m_small : m_state;
            auto l = reinterpret_cast<HIMAGELIST>(lParam);
            if (wParam == LVSIL_NORMAL)
                m_normal = l;
            else if (wParam == LVSIL_SMALL)
                m_small = l;
            else
                m_state = l;
            // The icon size follows the list that the current view type draws from, which need not
            // be the one just set. The rows hold finished icons, so they are all filled again.
            SIZE s = ImageSize(Images());
            if (s.cx > 0) m_view->setIconSize(QSize(s.cx, s.cy));
            for (auto& it : m_items) Show(*it);
            return reinterpret_cast<LRESULT>(old);
        }
        case LVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wParam == LVSIL_NORMAL  ? m_normal
                                             : wParam == LVSIL_SMALL ? m_small
                                                                     : m_state);
        case LVM_SETBKCOLOR:
        case LVM_SETTEXTBKCOLOR:
        case LVM_SETTEXTCOLOR: {
            QPalette pal = m_view->palette();
            COLORREF c = static_cast<COLORREF>(lParam);
            // CLR_NONE is remembered for the matching getter but leaves the palette as it is,
            // since it names no colour to paint with.
            if (c != CLR_NONE)
                pal.setColor(msg == LVM_SETTEXTCOLOR ? QPalette::Text : QPalette::Base,
                             QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
            m_view->setPalette(pal);
            if (msg == LVM_SETBKCOLOR) m_bk = c;
            if (msg == LVM_SETTEXTCOLOR) m_text = c;
            if (msg == LVM_SETTEXTBKCOLOR) m_textBk = c;
            return TRUE;
        }
        case LVM_GETBKCOLOR: return m_bk;
        case LVM_GETTEXTCOLOR: return m_text;
        case LVM_GETTEXTBKCOLOR: return m_textBk;
        case LVM_GETSTRINGWIDTH: {
            const char* s = reinterpret_cast<const char*>(lParam);
            return m_view->fontMetrics().horizontalAdvance(ToQt(s ? s : ""));
        }
        case LVM_FINDITEM:
            return FindItem(static_cast<int>(static_cast<intptr_t>(wParam)),
                            reinterpret_cast<const LVFINDINFO*>(lParam));
        case LVM_SORTITEMS: return Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam));
        case LVM_EDITLABEL: return reinterpret_cast<LRESULT>(EditLabel(static_cast<int>(wParam)));
        case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(LabelEditOf(w.handle()));
        case LVM_CREATEDRAGIMAGE:
            return reinterpret_cast<LRESULT>(
                DragImage(static_cast<int>(wParam), reinterpret_cast<POINT*>(lParam)));
        // The header is a part of the tree widget and not a window of its own, so there is no
        // handle to return.
        case LVM_GETHEADER: return 0;
        case LVM_GETITEMPOSITION: {
            auto* p = reinterpret_cast<POINT*>(lParam);
            int i = static_cast<int>(wParam);
            if (!p || !Valid(i)) return FALSE;
            QRect q = RowRect(i, -1, LVIR_BOUNDS);
            *p = POINT{q.left(), q.top()};
            return TRUE;
        }
        // The count is only a hint for reserving memory. The vectors grow as items arrive, so it
        // is accepted without effect.
        case LVM_SETITEMCOUNT: return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            NMHDR hdr{};
            NotifyParent(w, hdr, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
            return 0;
        }
        case WM_KEYDOWN: {
            NMLVKEYDOWN kd{};
            kd.wVKey = static_cast<WORD>(wParam);
            NotifyParent(w, kd.hdr, LVN_KEYDOWN);
            if (!Find(w.handle())) return 0;
            // Enter is turned into NM_RETURN and stops here. Other keys are left unhandled after
            // LVN_KEYDOWN, so that normal key processing can move the selection.
            if (wParam == VK_RETURN) {
                NMHDR hdr{};
                NotifyParent(w, hdr, NM_RETURN);
                return 0;
            }
            handled = false;
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: return Press(w, msg, wParam, lParam, handled);
        case WM_MOUSEMOVE: return Move(w, wParam, lParam, handled);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: return Release(w, msg, wParam, lParam, handled);
        case WM_LBUTTONDBLCLK: {
            // The view gets the double click before the parent is told, so the handler finds the
            // selection already up to date.
            Reinject(w, msg, wParam, lParam);
            if (!Find(w.handle())) return 0;
            NMITEMACTIVATE nm{};
            LVHITTESTINFO hi{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, -1, 0};
            nm.iItem = static_cast<int>(HitTest(&hi));
            nm.iSubItem = hi.iSubItem;
            nm.ptAction = hi.pt;
            NotifyParent(w, nm.hdr, NM_DBLCLK);
            // NM_DBLCLK is sent for empty space too, with iItem -1, but activation needs a real
            // item and a control that survived the first notification.
            if (Find(w.handle()) && nm.iItem >= 0) {
                NMITEMACTIVATE act = nm;
                NotifyParent(w, act.hdr, LVN_ITEMACTIVATE);
            }
            return 0;
        }
        default: handled = false; return 0;
        }
    }

private:
    // Suppresses the signal handlers' reports for one scope. It restores the former value rather
    // than clearing the flag, so an inner scope doesn't end the silence of an outer one.
    struct Quiet {
        explicit Quiet(bool& f) : flag(f), old(f) { flag = true; }
        ~Quiet() { flag = old; }
        bool& flag;
        bool old;
    };

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    // Picks the image list for the current view type: large images in icon view, small ones
    // elsewhere. If the preferred list isn't set, the other one is used, so the result is null
    // only when both are missing.
    HIMAGELIST Images() const {
        DWORD type = m_win->style & LVS_TYPEMASK;
        return type == LVS_ICON ? (m_normal ? m_normal : m_small) : (m_small ? m_small : m_normal);
    }
    // Row 0 can stand for all rows because uniform heights are switched on. An empty list gives no
    // usable hint, and the floor of 1 lets callers divide by the result.
    int RowHeight() const { return std::max(1, m_view->sizeHintForRow(0)); }

    // Applies m_columns to the view from scratch after a column was added, removed or changed,
    // then refills the rows, as their texts and alignments depend on the column positions.
    void RebuildColumns() {
        // The tree keeps one column even when the program has defined none, so item texts still
        // have a place to appear.
        int n = std::max<int>(1, static_cast<int>(m_columns.size()));
        m_view->setColumnCount(n);
        QStringList labels;
        for (const LvColumn& c : m_columns) labels << ToQt(c.text);
        m_view->setHeaderLabels(labels);
        for (int i = 0; i < static_cast<int>(m_columns.size()); ++i) {
            m_view->setColumnWidth(i, m_columns[static_cast<size_t>(i)].width);
            Qt::Alignment a = (m_columns[static_cast<size_t>(i)].fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT
                                  ? Qt::AlignRight
                              : (m_columns[static_cast<size_t>(i)].fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER
                                  ? Qt::AlignHCenter
                                  : Qt::AlignLeft;
            m_view->headerItem()->setTextAlignment(i, a | Qt::AlignVCenter);
        }
        for (auto& it : m_items) Show(*it);
    }

    // Adds a column and returns the position it really got. A position that is negative or past
    // the end appends, so asking for 9 in a list of 2 columns returns 2.
    LRESULT InsertColumn(int at, const LVCOLUMN* c) {
        if (!c) return -1;
        LvColumn col;
        if ((c->mask & LVCF_TEXT) && c->pszText) col.text = c->pszText;
        if (c->mask & LVCF_FMT) col.fmt = c->fmt;
        if (c->mask & LVCF_WIDTH) col.width = c->cx;
        if (at < 0 || at > static_cast<int>(m_columns.size())) at = static_cast<int>(m_columns.size());
        m_columns.insert(m_columns.begin() + at, col);
        for (auto& it : m_items)
            if (at <= static_cast<int>(it->texts.size()) && at > 0)
                it->texts.insert(it->texts.begin() + at, std::string());
        RebuildColumns();
        return at;
    }

    LRESULT GetColumn(int i, LVCOLUMN* c) const {
        if (!c || i < 0 || i >= static_cast<int>(m_columns.size())) return FALSE;
        const LvColumn& col = m_columns[static_cast<size_t>(i)];
        if (c->mask & LVCF_TEXT)
            CopyOut(col.text, c->pszText, static_cast<size_t>(std::max(0, c->cchTextMax)));
        if (c->mask & LVCF_FMT) c->fmt = col.fmt;
        // The width comes from the view and not from m_columns, because the user can drag the
        // header without any message changing the stored value.
        if (c->mask & LVCF_WIDTH) c->cx = m_view->columnWidth(i);
        if (c->mask & LVCF_SUBITEM) c->iSubItem = i;
        return TRUE;
    }

    LRESULT SetColumn(int i, const LVCOLUMN* c) {
        if (!c || i < 0 || i >= static_cast<int>(m_columns.size())) return FALSE;
        LvColumn& col = m_columns[static_cast<size_t>(i)];
        if ((c->mask & LVCF_TEXT) && c->pszText) col.text = c->pszText;
        if (c->mask & LVCF_FMT) col.fmt = c->fmt;
        if (c->mask & LVCF_WIDTH) col.width = c->cx;
        RebuildColumns();
        return TRUE;
    }

    // Copies one record into its visible row. Anything that changes texts, image, column layout or
    // image lists has to end here, since the tree doesn't read the record by itself.
    void Show(LvItem& it) {
        int n = m_view->columnCount();
        for (int c = 0; c < n; ++c) {
            std::string t =
                c < static_cast<int>(it.texts.size()) ? it.texts[static_cast<size_t>(c)] : std::string();
            it.q->setText(c, ToQt(t));
            if (c < static_cast<int>(m_columns.size())) {
                int fmt = m_columns[static_cast<size_t>(c)].fmt & LVCFMT_JUSTIFYMASK;
                it.q->setTextAlignment(c, (fmt == LVCFMT_RIGHT    ? Qt::AlignRight
                                           : fmt == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft) |
                                              Qt::AlignVCenter);
            }
        }
        // Only column 0 carries an icon. Without an image list, with a negative index or with a
        // null image, an empty icon is set, which also clears one shown before.
        HIMAGELIST l = Images();
        QImage img = l && it.image >= 0 ? ImageOf(l, it.image) : QImage();
        it.q->setIcon(0, img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
    }

    // Stores a sub-item text and redraws the row. A text beyond the present columns is kept and
    // appears once such a column is added; a negative sub-item is ignored.
    void SetText(LvItem& it, int sub, const char* text) {
        if (sub < 0) return;
        // Grows the list to reach the sub-item: with 2 texts, setting sub-item 3 makes 4 and
        // leaves number 2 empty.
        if (static_cast<int>(it.texts.size()) <= sub) it.texts.resize(static_cast<size_t>(sub) + 1);
        // LPSTR_TEXTCALLBACK is a marker value, not a readable pointer, so it must be compared
        // before any use as a string. It leaves the stored text alone, and null stores an empty
        // one.
        if (text != LPSTR_TEXTCALLBACK) it.texts[static_cast<size_t>(sub)] = text ? text : "";
        Show(it);
    }

    // Builds the full state from two sources: selected and focused from Qt, the rest from the
    // record. The two Qt bits are masked out of the record first, so stale copies can't show
    // through. The index must be valid.
    UINT StateOf(int i) const {
        const LvItem& it = *m_items[static_cast<size_t>(i)];
        UINT s = it.state & ~(LVIS_SELECTED | LVIS_FOCUSED);
        if (it.q->isSelected()) s |= LVIS_SELECTED;
        if (m_view->currentItem() == it.q) s |= LVIS_FOCUSED;
        return s;
    }

    // Changes only the bits in mask, for a valid index, and sends nothing. Callers run
    // ReportStateChanges afterwards, when the control is in a consistent state.
    void SetState(int i, UINT state, UINT mask) {
        LvItem& it = *m_items[static_cast<size_t>(i)];
        Quiet q(m_quiet);
        if (mask & LVIS_SELECTED) {
            // A single-selection list holds one selected row: selecting
            // another unselects the old one, as a click does.
            if ((state & LVIS_SELECTED) && (m_win->style & LVS_SINGLESEL))
                for (const auto& other : m_items)
                    if (other.get() != &it && other->q->isSelected()) other->q->setSelected(false);
            it.q->setSelected((state & LVIS_SELECTED) != 0);
        }
        if (mask & LVIS_FOCUSED) {
            if (state & LVIS_FOCUSED)
                m_view->setCurrentItem(it.q, 0, QItemSelectionModel::NoUpdate);
            else if (m_view->currentItem() == it.q)
                m_view->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        }
        UINT keep = mask & ~(LVIS_SELECTED | LVIS_FOCUSED);
        // Bits outside the mask survive. With a stored state of 0x4, mask 0x8 and state 0x8 the
        // result is 0xC.
        it.state = (it.state & ~keep) | (state & keep);
        // The mark moves only when the selected bit is both in the mask and switched on;
        // unselecting an item leaves it where it was.
        if (state & mask & LVIS_SELECTED) m_selectionMark = i;
    }

    // Tells the parent of every item whose selected or focused state changed
    // since the last report (LVN_ITEMCHANGING, LVN_ITEMCHANGED): first the
    // items that lost a state, then those that gained one, as a click on
    // another row unselects the old row before it selects the new one (a
    // parent that enables its buttons by the last notification sees the
    // new selection last).
    void ReportStateChanges() {
        // The handle is copied up front because a handler may destroy the window, after which
        // m_win can no longer be asked for it.
        HWND self = m_win->handle();
        // Items without an entry yet count as neither selected nor focused, so a state they
        // already have is reported as gained.
        if (m_known.size() != m_items.size()) m_known.resize(m_items.size(), 0);
        for (int pass = 0; pass < 2; ++pass) {
            if (!ReportStateChanges(self, pass == 0)) return;
        }
    }

    // One pass of the report: the items that lost a state, or the rest.
    // False when the handler destroyed the control or changed its items.
    bool ReportStateChanges(HWND self, bool losses) {
        for (int i = 0; i < Count(); ++i) {
            UINT now = StateOf(i) & (LVIS_SELECTED | LVIS_FOCUSED);
            UINT before = m_known[static_cast<size_t>(i)];
            // An item that loses any bit belongs to the first pass, even if it gains another.
            // Going from focused (1) to selected (2) leaves 1 lost, so it is reported once there,
            // with both states in the notification.
            if (now == before || ((before & ~now) != 0) != losses) continue;
            // The new state is recorded before the parent is told. If the handler causes another
            // report, this item no longer differs and isn't sent again.
            m_known[static_cast<size_t>(i)] = now;
            NMLISTVIEW nm{};
            nm.iItem = i;
            nm.uNewState = now;
            nm.uOldState = before;
            nm.uChanged = LVIF_STATE;
            nm.lParam = m_items[static_cast<size_t>(i)]->param;
            NotifyParent(*m_win, nm.hdr, LVN_ITEMCHANGED);
            if (!Find(self)) return false;
            if (static_cast<int>(m_known.size()) != Count()) return false;  // the handler changed the items
        }
        return true;
    }

    // Inserts a whole item, not a sub-item, and returns its real index or -1. Record, row and
    // m_known entry are all in place before the parent hears of it, so its handler can already
    // query the new item.
    LRESULT InsertItem(const LVITEM* li) {
        if (!li || li->iSubItem != 0) return -1;
        auto it = std::make_unique<LvItem>();
        // A new item starts with at least one text even when there are no columns, because sorted
        // insertion, searching, label editing and drag images read texts[0] directly.
        it->texts.resize(std::max<size_t>(1, m_columns.size()));
        if ((li->mask & LVIF_TEXT) && li->pszText && li->pszText != LPSTR_TEXTCALLBACK)
            it->texts[0] = li->pszText;
        if (li->mask & LVIF_PARAM) it->param = li->lParam;
        if (li->mask & LVIF_IMAGE) it->image = li->iImage;
        if (li->mask & LVIF_INDENT) it->indent = li->iIndent;
        int at = li->iItem < 0 || li->iItem > Count() ? Count() : li->iItem;
        DWORD sort = m_win->style & (LVS_SORTASCENDING | LVS_SORTDESCENDING);
        // A sort style overrides the requested index. The scan stops at the first item that
        // belongs after the new one: with a and c in ascending order, b lands at 1. Equal texts
        // don't stop it, so a duplicate goes behind the existing ones.
        if (sort) {
            at = 0;
            while (at < Count()) {
                int c = plat::sjis::CompareNoCase(m_items[static_cast<size_t>(at)]->texts[0], it->texts[0]);
                if ((sort & LVS_SORTASCENDING) ? c > 0 : c < 0) break;
                ++at;
            }
        }
        it->q = new QTreeWidgetItem;
        it->q->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(it.get())));
        Show(*it);
        {
            Quiet q(m_quiet);
            m_view->insertTopLevelItem(at, it->q);
        }
        // The unique_ptr is moved into the list on the next line, so the plain pointer is taken
        // first to read the param afterwards.
        LvItem* raw = it.get();
        m_items.insert(m_items.begin() + at, std::move(it));
        // The new entry starts at 0, so an item inserted as selected shows up as a change in the
        // report below. The position is limited because m_known can be shorter than the item list.
        m_known.insert(m_known.begin() + std::min<size_t>(static_cast<size_t>(at), m_known.size()), 0);
        if (li->mask & LVIF_STATE) SetState(at, li->state, li->stateMask);
        HWND self = m_win->handle();
        NMLISTVIEW nm{};
        nm.iItem = at;
        nm.lParam = raw->param;
        NotifyParent(*m_win, nm.hdr, LVN_INSERTITEM);
        // Initial states are reported only after LVN_INSERTITEM, so the parent knows the item
        // before it hears about its selection.
        if (Find(self)) ReportStateChanges();
        return at;
    }

    // Removes one item. The parent is told first, while the item and its param still exist, so it
    // can release what the param refers to.
    LRESULT DeleteItem(int i) {
        if (!Valid(i)) return FALSE;
        HWND self = m_win->handle();
        // An open label edit is ended with false before the row under it goes away.
        if (LabelEditOf(self)) EndLabelEdit(self, false);
        NMLISTVIEW nm{};
        nm.iItem = i;
        nm.lParam = m_items[static_cast<size_t>(i)]->param;
        NotifyParent(*m_win, nm.hdr, LVN_DELETEITEM);
        // The handler may have destroyed the control or removed items itself, so the index is
        // checked a second time before it is used.
        if (!Find(self) || !Valid(i)) return FALSE;
        {
            Quiet q(m_quiet);
            delete m_items[static_cast<size_t>(i)]->q;
            m_items.erase(m_items.begin() + i);
            if (i < static_cast<int>(m_known.size())) m_known.erase(m_known.begin() + i);
        }
        if (m_selectionMark >= Count()) m_selectionMark = -1;
        // Qt may choose another current row when the focused one is deleted. That happened
        // silently, so the difference is reported now.
        ReportStateChanges();
        return TRUE;
    }

    LRESULT DeleteAll() {
        HWND self = m_win->handle();
        if (LabelEditOf(self)) EndLabelEdit(self, false);
        NMLISTVIEW nm{};
        nm.iItem = -1;
        // A parent that answers TRUE needs no LVN_DELETEITEM for each item.
        bool quietItems = NotifyParent(*m_win, nm.hdr, LVN_DELETEALLITEMS) != 0;
        if (!Find(self)) return FALSE;
        // Items leave from the front, so the one being removed always has index 0, which is also
        // the index sent in its notification.
        while (Count() > 0) {
            if (!quietItems) {
                NMLISTVIEW one{};
                one.iItem = 0;
                one.lParam = m_items.front()->param;
                NotifyParent(*m_win, one.hdr, LVN_DELETEITEM);
                if (!Find(self)) return FALSE;
                // The handler can delete items on its own; without this test front() could be
                // called on an empty list.
                if (Count() == 0) break;
            }
            Quiet q(m_quiet);
            delete m_items.front()->q;
            m_items.erase(m_items.begin());
        }
        m_known.clear();
        m_selectionMark = -1;
        return TRUE;
    }

    // Fills in just the fields named by the mask. The text follows iSubItem, while param, image,
    // indent and state come from the item as a whole, whatever the sub-item.
    LRESULT GetItem(LVITEM* li) const {
        if (!li || !Valid(li->iItem)) return FALSE;
        const LvItem& it = *m_items[static_cast<size_t>(li->iItem)];
        if (li->mask & LVIF_TEXT) {
            std::string t = li->iSubItem >= 0 && li->iSubItem < static_cast<int>(it.texts.size())
                                ? it.texts[static_cast<size_t>(li->iSubItem)]
                                : std::string();
            CopyOut(t, li->pszText, static_cast<size_t>(std::max(0, li->cchTextMax)));
        }
        if (li->mask & LVIF_PARAM) li->lParam = it.param;
        if (li->mask & LVIF_IMAGE) li->iImage = it.image;
        if (li->mask & LVIF_INDENT) li->iIndent = it.indent;
        if (li->mask & LVIF_STATE) li->state = StateOf(li->iItem) & li->stateMask;
        return TRUE;
    }

    LRESULT SetItem(const LVITEM* li) {
        if (!li || !Valid(li->iItem)) return FALSE;
        LvItem& it = *m_items[static_cast<size_t>(li->iItem)];
        if (li->mask & LVIF_TEXT) SetText(it, li->iSubItem, li->pszText);
        // Param, image, indent and state belong to the item, so they are accepted only through
        // sub-item 0; for other sub-items only the text is changed.
        if (li->iSubItem == 0) {
            if (li->mask & LVIF_PARAM) it.param = li->lParam;
            if (li->mask & LVIF_IMAGE) it.image = li->iImage;
            if (li->mask & LVIF_INDENT) it.indent = li->iIndent;
            if (li->mask & LVIF_STATE) SetState(li->iItem, li->state, li->stateMask);
        }
        Show(it);
        // This comes last because the parent's handler may delete the item, after which the
        // reference it must not be used.
        if (li->mask & LVIF_STATE) ReportStateChanges();
        return TRUE;
    }

    // Finds the next item that has all the wanted states, not counting start itself. With no state
    // bits in flags, want is 0 and the neighbour matches at once.
    LRESULT NextItem(int start, UINT flags) const {
        UINT want = flags & (LVNI_SELECTED | LVNI_FOCUSED | LVNI_CUT | LVNI_DROPHILITED);
        bool up = flags & LVNI_ABOVE || flags & LVNI_TOLEFT;
        int n = Count();
        int i = start;
        for (int k = 0; k < n; ++k) {
            // A start of -1 means before the first item, or past the last when searching upward.
            // With 5 items that begins at 0 or at 4. The search doesn't wrap, so leaving the range
            // ends it.
            i = up ? (i < 0 ? n - 1 : i - 1) : i + 1;
            if (i < 0 || i >= n) return -1;
            UINT s = StateOf(i);
            if ((s & want) == want) return i;
        }
        return -1;
    }

    // Computes an item's rectangle in control coordinates. A sub-item of 0 or more selects a cell
    // in report view and code is then unused; with -1, code picks the icon, the label or the whole
    // row.
    QRect RowRect(int i, int sub, int code) const {
        QTreeWidgetItem* q = m_items[static_cast<size_t>(i)]->q;
        QRect row = m_view->visualItemRect(q);
        if (row.isEmpty()) return row;
        QRect r = row;
        if (sub >= 0 && m_report) {
            int x = m_view->header()->sectionViewportPosition(sub);
            r = QRect(x, row.top(), m_view->columnWidth(sub), row.height());
        } else if (code == LVIR_LABEL || code == LVIR_ICON) {
            int x0 = m_view->header()->sectionViewportPosition(0);
            // The icon area is the icon width plus 4 pixels: 20 for icons of 16. Without an image
            // it is 0 wide, so the label takes all of column 0 and the icon rectangle comes out
            // empty.
            int iconW =
                Images() && m_items[static_cast<size_t>(i)]->image >= 0 ? m_view->iconSize().width() + 4 : 0;
            if (code == LVIR_ICON)
                r = QRect(x0, row.top(), iconW, row.height());
            else
                r = QRect(x0 + iconW, row.top(), m_view->columnWidth(0) - iconW, row.height());
        } else if (m_report) {
            int total = 0;
            for (int c = 0; c < m_view->columnCount(); ++c) total += m_view->columnWidth(c);
            r = QRect(m_view->header()->sectionViewportPosition(0), row.top(), total, row.height());
        }
        // Moves the result from viewport to control coordinates. With the viewport 20 pixels down,
        // below a header, the top row at 0 becomes 20.
        return r.translated(m_view->viewport()->pos());
    }

    // Finds the item at a point in control coordinates, fills in the caller's structure and
    // returns the index. The output fields are reset first, so a miss leaves -1 and not an old
    // index.
    LRESULT HitTest(LVHITTESTINFO* hi) const {
        if (!hi) return -1;
        QPoint p(hi->pt.x, hi->pt.y);
        hi->flags = LVHT_NOWHERE;
        hi->iItem = -1;
        hi->iSubItem = 0;
        QPoint vp = p - m_view->viewport()->pos();
        QTreeWidgetItem* q = m_view->itemAt(vp);
        if (!q) {
            QSize s = m_win->host->size();
            // Above and below are judged against the whole control. A point inside it but on no
            // item keeps LVHT_NOWHERE.
            if (p.y() < 0)
                hi->flags = LVHT_ABOVE;
            else if (p.y() >= s.height())
                hi->flags = LVHT_BELOW;
            return -1;
        }
        int i = m_view->indexOfTopLevelItem(q);
        hi->iItem = i;
        int col = m_view->columnAt(vp.x());
        hi->iSubItem = col < 0 ? 0 : col;
        QRect icon = RowRect(i, -1, LVIR_ICON);
        hi->flags = icon.contains(p) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
        return i;
    }

    // Searches from the item after start, so -1 covers the list from the top. With LVFI_WRAP, 5
    // items and start 3, the order is 4, 0, 1, 2, 3: the start item comes last.
    LRESULT FindItem(int start, const LVFINDINFO* fi) const {
        if (!fi) return -1;
        int n = Count();
        for (int k = 1; k <= n; ++k) {
            int i = start + k;
            if (i >= n) {
                if (!(fi->flags & LVFI_WRAP)) return -1;
                i -= n;
            }
            if (i < 0 || i >= n) continue;
            const LvItem& it = *m_items[static_cast<size_t>(i)];
            if ((fi->flags & LVFI_PARAM) && it.param == fi->lParam) return i;
            if ((fi->flags & (LVFI_STRING | LVFI_PARTIAL)) && fi->psz) {
                std::string_view s(fi->psz);
                const std::string& t = it.texts[0];
                if (fi->flags & LVFI_PARTIAL) {
                    // A prefix match compares as many bytes as the search text has. The length
                    // test comes first, since a shorter item can't begin with it.
                    if (t.size() >= s.size() &&
                        plat::sjis::CompareNoCase(std::string_view(t).substr(0, s.size()), s) == 0)
                        return i;
                } else if (plat::sjis::CompareNoCase(t, s) == 0) {
                    return i;
                }
            }
        }
        return -1;
    }

    // Reorders records by the parent's comparison of their params, then rebuilds the row order to
    // match. Items that compare equal keep their order.
    LRESULT Sort(PFNLVCOMPARE cmp, LPARAM data) {
        if (!cmp) return FALSE;
        std::vector<UINT> states(m_items.size());
        std::stable_sort(m_items.begin(), m_items.end(),
                         [&](const std::unique_ptr<LvItem>& a, const std::unique_ptr<LvItem>& b) {
                             return cmp(a->param, b->param, data) < 0;
                         });
        Quiet q(m_quiet);
        std::vector<std::pair<bool, bool>> keep;
        // Selection must be read before the rows are taken out, because Qt forgets it for rows
        // that leave the tree. The flags are in the new order already, so they can be restored by
        // index.
        for (auto& it : m_items) keep.emplace_back(it->q->isSelected(), m_view->currentItem() == it->q);
        QTreeWidgetItem* cur = m_view->currentItem();
        while (m_view->topLevelItemCount() > 0) m_view->takeTopLevelItem(0);
        for (auto& it : m_items) m_view->addTopLevelItem(it->q);
        for (size_t i = 0; i < m_items.size(); ++i) m_items[i]->q->setSelected(keep[i].first);
        if (cur) m_view->setCurrentItem(cur, 0, QItemSelectionModel::NoUpdate);
        // The states moved to other indexes together with their items. Taking them over as already
        // known keeps the sort from being reported as a string of selection changes.
        m_known.clear();
        for (int i = 0; i < Count(); ++i) m_known.push_back(StateOf(i) & (LVIS_SELECTED | LVIS_FOCUSED));
        return TRUE;
    }

    // Starts editing an item's text in place and returns the edit window, or null if the index is
    // invalid, the parent refuses or the control is gone. An edit already open is ended first.
    HWND EditLabel(int i) {
        HWND self = m_win->handle();
        EndLabelEdit(self, true);
        if (!Valid(i) || !Find(self)) return nullptr;
        LvItem* it = m_items[static_cast<size_t>(i)].get();
        NMLVDISPINFO di{};
        di.item.mask = LVIF_TEXT | LVIF_PARAM;
        di.item.iItem = i;
        di.item.lParam = it->param;
        // pszText needs a writable buffer, so the handler is given a copy and can't alter the
        // stored text through it.
        std::string text = it->texts[0];
        di.item.pszText = text.data();
        di.item.cchTextMax = static_cast<int>(text.size());
        if (NotifyParent(*m_win, di.hdr, LVN_BEGINLABELEDIT)) return nullptr;
        if (!Find(self) || !Valid(i)) return nullptr;
        m_view->scrollToItem(it->q);
        QRect r = RowRect(i, -1, LVIR_LABEL).adjusted(0, -1, 0, 1);
        return StartLabelEdit(self, r, it->texts[0], m_view->font(), [this, self, it](const char* result) {
            if (!Find(self)) return;
            // The list may have been sorted or changed while the edit was open, so the index is
            // looked up again by record address. If the item no longer exists, -1 is sent and its
            // pointer is not followed.
            int index = -1;
            for (int k = 0; k < Count(); ++k)
                if (m_items[static_cast<size_t>(k)].get() == it) index = k;
            NMLVDISPINFO end{};
            end.item.mask = LVIF_TEXT | LVIF_PARAM;
            end.item.iItem = index;
            end.item.lParam = index >= 0 ? it->param : 0;
            std::string t = result ? result : "";
            // A null pszText tells the parent that the edit gave no new text; an emptied label
            // arrives as an empty string instead.
            end.item.pszText = result ? t.data() : nullptr;
            end.item.cchTextMax = static_cast<int>(t.size());
            LRESULT keep = NotifyParent(*m_win, end.hdr, LVN_ENDLABELEDIT);
            // The new text is stored only if the parent answers nonzero. The item is checked again
            // after the notification, because the handler could have removed or moved it.
            if (keep && result && Find(self) && index >= 0 && index < Count() &&
                m_items[static_cast<size_t>(index)].get() == it)
                SetText(*it, 0, t.c_str());
        });
    }

    // Paints the icon and first text of an item on a transparent image and returns it as an image
    // list, or null for an invalid index. The optional point receives the row's top left corner in
    // control coordinates.
    HIMAGELIST DragImage(int i, POINT* at) const {
        if (!Valid(i)) return nullptr;
        const LvItem& it = *m_items[static_cast<size_t>(i)];
        QFontMetrics fm(m_view->font());
        QString t = ToQt(it.texts[0]);
        HIMAGELIST l = Images();
        int icon = l && it.image >= 0 ? m_view->iconSize().width() + 2 : 0;
        // With an icon width of 16 and a text of 50 pixels, icon is 18 and the image is 18 + 50 +
        // 6 = 74 wide. The text starts at 20 and has 54 pixels of room.
        QSize s(icon + fm.horizontalAdvance(t) + 6, std::max(fm.height() + 2, m_view->iconSize().height()));
        QImage img(s, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        if (icon) p.drawImage(0, (s.height() - m_view->iconSize().height()) / 2, ImageOf(l, it.image));
        p.setFont(m_view->font());
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRect(icon + 2, 0, s.width() - icon - 2, s.height()), Qt::AlignVCenter | Qt::AlignLeft, t);
        p.end();
        if (at) {
            QRect r = RowRect(i, -1, LVIR_BOUNDS);
            *at = POINT{r.left(), r.top()};
        }
        return ImageListOf(img);
    }

    // Handles a button press: closes a label edit, remembers where the press fell, takes the
    // focus, then changes the selection. Move and Release depend on the values stored here.
    LRESULT Press(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
        handled = true;
        HWND self = w.handle();
        if (LabelEditOf(self)) EndLabelEdit(self, true, false);
        // Ending the edit and setting the focus can both run the program's handlers, so the
        // control is looked up after each of them.
        if (!Find(self)) return 0;
        LVHITTESTINFO hi{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, -1, 0};
        m_press = static_cast<int>(HitTest(&hi));
        m_pressPoint = hi.pt;
        m_pressButton = msg;
        m_dragStarted = false;
        if (FocusWindow() != &w) SetFocus(self);
        if (!Find(self)) return 0;
        if (msg == WM_LBUTTONDOWN) {
            Reinject(w, msg, wParam, lParam);
        } else if (m_press >= 0 && !(StateOf(m_press) & LVIS_SELECTED)) {
            // A right press selects the item under it, as the window system does.
            Quiet q(m_quiet);
            m_view->clearSelection();
            m_items[static_cast<size_t>(m_press)]->q->setSelected(true);
            m_view->setCurrentItem(m_items[static_cast<size_t>(m_press)]->q, 0,
                                   QItemSelectionModel::NoUpdate);
        }
        if (Find(self)) ReportStateChanges();
        return 0;
    }

    // Turns a move with the pressed button held into one drag notification, once it goes far
    // enough from the press point.
    LRESULT Move(Window& w, WPARAM wParam, LPARAM lParam, bool& handled) {
        handled = true;
        bool button = (m_pressButton == WM_LBUTTONDOWN && (wParam & MK_LBUTTON)) ||
                      (m_pressButton == WM_RBUTTONDOWN && (wParam & MK_RBUTTON));
        // After the drag has begun, moves are swallowed until Release resets the flag, so the
        // parent gets a single begin notification for each press.
        if (m_dragStarted) return 0;
        if (m_press >= 0 && button && Valid(m_press)) {
            int dx = GET_X_LPARAM(lParam) - m_pressPoint.x;
            int dy = GET_Y_LPARAM(lParam) - m_pressPoint.y;
            // The distance must exceed the system's threshold on one axis: with a threshold of 4,
            // moving 4 pixels does nothing and 5 starts the drag.
            if (std::abs(dx) > GetSystemMetrics(SM_CXDRAG) || std::abs(dy) > GetSystemMetrics(SM_CYDRAG)) {
                m_dragStarted = true;
                if (m_pressButton == WM_LBUTTONDOWN)
                    Reinject(w, WM_LBUTTONUP, 0, MAKELPARAM(m_pressPoint.x, m_pressPoint.y));
                NMLISTVIEW nm{};
                nm.iItem = m_press;
                nm.ptAction = m_pressPoint;
                nm.lParam = m_items[static_cast<size_t>(m_press)]->param;
                NotifyParent(w, nm.hdr, m_pressButton == WM_LBUTTONDOWN ? LVN_BEGINDRAG : LVN_BEGINRDRAG);
                return 0;
            }
        }
        // Moves with the pressed button held are not passed on, which keeps the view from
        // extending the selection while a drag may be starting.
        if (!button) Reinject(w, WM_MOUSEMOVE, wParam, lParam);
        return 0;
    }

    LRESULT Release(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
        handled = true;
        HWND self = w.handle();
        // The press state is copied and cleared before anything is sent, because a handler can run
        // its own message loop and a new press may arrive in it.
        bool dragged = m_dragStarted;
        UINT pressed = m_pressButton;
        m_pressButton = 0;
        m_dragStarted = false;
        // A release that ends a drag is no click: the view already had its release and the parent
        // gets no NM_CLICK or NM_RCLICK.
        if (dragged) return 0;
        if (msg == WM_LBUTTONUP) Reinject(w, msg, wParam, lParam);
        if (!Find(self)) return 0;
        LVHITTESTINFO hi{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, -1, 0};
        HitTest(&hi);
        NMITEMACTIVATE nm{};
        nm.iItem = hi.iItem;
        nm.iSubItem = hi.iSubItem;
        nm.ptAction = hi.pt;
        // A click needs the press and release of the same button in this control. A release whose
        // press went elsewhere sends nothing; one over empty space still counts, with iItem -1.
        if (msg == WM_LBUTTONUP && pressed == WM_LBUTTONDOWN) {
            NotifyParent(w, nm.hdr, NM_CLICK);
        } else if (msg == WM_RBUTTONUP && pressed == WM_RBUTTONDOWN) {
            LRESULT took = NotifyParent(w, nm.hdr, NM_RCLICK);
            // A nonzero answer means the parent has dealt with the right click, so no context menu
            // message follows.
            if (!Find(self) || took) return 0;
            POINT p = hi.pt;
            // WM_CONTEXTMENU carries screen coordinates, while the mouse message gave them
            // relative to the control.
            ClientToScreen(self, &p);
            SendMessage(self, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), MAKELPARAM(p.x, p.y));
        }
        return 0;
    }

    Window* m_win = nullptr;
    QTreeWidget* m_view = nullptr;
    bool m_report = true;
    std::vector<LvColumn> m_columns;
    std::vector<std::unique_ptr<LvItem>> m_items;
    // For each index, the selected and focused bits last told to the parent. It has to be edited
    // along with m_items, or states would be compared with those of a neighbouring item.
    std::vector<UINT> m_known;
    HIMAGELIST m_normal = nullptr, m_small = nullptr, m_state = nullptr;
    DWORD m_exStyle = 0;
    COLORREF m_bk = CLR_NONE, m_text = 0, m_textBk = CLR_NONE;
    int m_selectionMark = -1;
    bool m_quiet = false;
    // Index of the item under the last press, or -1 for empty space. Move checks it again because
    // items may have been removed since.
    int m_press = -1;
    POINT m_pressPoint{0, 0};
    // Holds the message number of the press, WM_LBUTTONDOWN or WM_RBUTTONDOWN, and 0 when no press
    // is pending.
    UINT m_pressButton = 0;
    bool m_dragStarted = false;
};

}  // namespace

// SysListView32 is the class name Windows programs pass when they create a list view, so it must
// be spelled exactly like this.
void RegisterListViewClass() { AddControlClass<ListViewBehavior>("SysListView32"); }

}  // namespace plat::wnd::detail
