// Tree controls over QTreeWidget: items by handle with their text, images,
// data and states (selected, drop-highlighted, bold, expanded), the walks of
// the window system (next, parent, child, visible), hit tests, label
// editing, drag detection with TVN_BEGINDRAG, and the TVN_* / NM_*
// notifications.
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

// Keeps each tree item as a pair: a _TREEITEM record, whose address is the handle the application
// holds, and the QTreeWidgetItem that Qt shows. The record points to the Qt item through q, and
// the Qt item carries the handle under kItemRole. TreeBehavior owns the records through m_live.
// Changes made by messages run under Quiet; Qt's signals outside it count as the user's and go to
// UserSelection or UserExpand, which notify the parent. A notification can delete items or destroy
// the window, so Find and Live are asked again after it.
struct _TREEITEM {
    QTreeWidgetItem* q = nullptr;
    std::string text;  // Shift-JIS
    LPARAM param = 0;
    int image = -1;
    int selectedImage = -1;
    UINT state = 0;    // TVIS_SELECTED (as set by the code), TVIS_BOLD, TVIS_DROPHILITED ...
    int children = 0;  // cChildren as the code gave it
};

namespace plat::wnd::detail {
namespace {

constexpr int kItemRole = Qt::UserRole + 7;

class TreeBehavior;

// Draws the selection the window system's way: the caret item and the
// items the code marked selected or drop-highlighted.
class TreeDelegate : public QStyledItemDelegate {
public:
    // Owned by the tree widget it draws for.
    TreeDelegate(QObject* owner, TreeBehavior* t) : QStyledItemDelegate(owner), m_tree(t) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // The height from TVM_SETITEMHEIGHT; zero or less leaves the row to the style.
        if (m_height > 0) s.setHeight(m_height);
        return s;
    }
    int m_height = 0;

private:
    TreeBehavior* m_tree;
};

class TreeBehavior : public Behavior {
public:
    explicit TreeBehavior(DWORD) {}
    ~TreeBehavior() override {
        // Just the records are deleted here. Their Qt items belong to the tree widget and go with
        // it.
        for (_TREEITEM* i : m_live) delete i;
    }

    void Build(Window& w) override {
        m_win = &w;
        m_tree = new QTreeWidget;
        m_tree->setColumnCount(1);
        m_tree->header()->hide();
        // Qt's own selection is switched off. The caret is Qt's current item, and TreeDelegate
        // decides which rows look selected.
        m_tree->setSelectionMode(QAbstractItemView::NoSelection);
        // Label editing runs through EditLabel, which asks the parent first, so Qt must not open
        // an editor by itself.
        m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_tree->setDragEnabled(false);
        m_tree->setExpandsOnDoubleClick(true);
        m_tree->setUniformRowHeights(true);
        // The delegate needs this object for the caret, the drop target and the focus, none of
        // which Qt's model holds in the form wanted here.
        m_tree->setItemDelegate(m_delegate = new TreeDelegate(m_tree, this));
        m_tree->setFrameShape((w.style & WS_BORDER) || (w.exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel
                                                                                      : QFrame::NoFrame);
        ApplyStyle(w);
        AdoptWidget(w, m_tree);
        // The guarded pointer becomes null when the host widget is deleted, so a signal that
        // arrives late during teardown is dropped before this object is touched.
        QPointer<HostWidget> host(w.host);
        QObject::connect(m_tree, &QTreeWidget::currentItemChanged, m_tree,
                         [this, host](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                             // With m_quiet set, the change came from a message or from undoing a
                             // refused action, and the parent must not be told it was the user.
                             if (!host || !host->win || m_quiet) return;
                             QtCallback cb;
                             UserSelection(now, before);
                         });
        QObject::connect(m_tree, &QTreeWidget::itemExpanded, m_tree, [this, host](QTreeWidgetItem* q) {
            if (!host || !host->win || m_quiet) return;
            QtCallback cb;
            UserExpand(q, true);
        });
        QObject::connect(m_tree, &QTreeWidget::itemCollapsed, m_tree, [this, host](QTreeWidgetItem* q) {
            if (!host || !host->win || m_quiet) return;
            QtCallback cb;
            UserExpand(q, false);
        });
    }

    void ApplyStyle(Window& w) override {
        m_tree->setRootIsDecorated((w.style & TVS_LINESATROOT) != 0);
        m_tree->setItemsExpandable(true);
        m_tree->setVerticalScrollBarPolicy((w.style & TVS_NOSCROLL) ? Qt::ScrollBarAlwaysOff
                                                                    : Qt::ScrollBarAsNeeded);
        m_tree->setHorizontalScrollBarPolicy(
            (w.style & (TVS_NOSCROLL | TVS_NOHSCROLL)) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }

    UINT DlgCode(const Window&) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    // A handle arrives as a bare number from the application. It is looked up by value and not
    // followed, so a deleted item's handle, TVI_ROOT and other special values simply give false.
    bool Live(HTREEITEM h) const { return h && m_live.count(h) != 0; }
    HTREEITEM Of(QTreeWidgetItem* q) const {
        if (!q) return nullptr;
        return reinterpret_cast<HTREEITEM>(q->data(0, kItemRole).value<quintptr>());
    }
    HTREEITEM Caret() const { return Of(m_tree->currentItem()); }
    // m_drop may outlast its item, for instance after TVE_COLLAPSERESET, so it is checked each
    // time it is read.
    HTREEITEM Drop() const { return Live(m_drop) ? m_drop : nullptr; }
    bool Focused() const { return m_win && FocusWindow() == m_win; }
    bool ShowSelAlways() const { return m_win && (m_win->style & TVS_SHOWSELALWAYS); }
    HIMAGELIST Images() const { return m_images; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case TVM_INSERTITEM:
            return reinterpret_cast<LRESULT>(Insert(reinterpret_cast<TVINSERTSTRUCT*>(lParam)));
        case TVM_DELETEITEM: {
            auto h = reinterpret_cast<HTREEITEM>(lParam);
            if (!h || h == TVI_ROOT) {
                while (m_tree->topLevelItemCount() > 0) Delete(Of(m_tree->topLevelItem(0)));
                return TRUE;
            }
            if (!Live(h)) return FALSE;
            Delete(h);
            return TRUE;
        }
        case TVM_EXPAND: {
            auto h = reinterpret_cast<HTREEITEM>(lParam);
            if (!Live(h)) return FALSE;
            Quiet q(m_quiet);
            // The low two bits hold the action; the mask removes flags such as TVE_COLLAPSERESET.
            // Anything other than expand or collapse toggles the item.
            UINT code = static_cast<UINT>(wParam) & 3;
            bool now = h->q->isExpanded();
            bool want = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !now;
            h->q->setExpanded(want);
            if (wParam & TVE_COLLAPSERESET) {
                // The children are detached first and then freed with their records. Unlike
                // Delete, this sends no TVN_DELETEITEM.
                for (QTreeWidgetItem* c : h->q->takeChildren()) DeleteQ(c);
            }
            return TRUE;
        }
        case TVM_GETITEMRECT: return GetRect(reinterpret_cast<RECT*>(lParam), wParam != 0);
        case TVM_GETCOUNT: return static_cast<LRESULT>(m_live.size());
        case TVM_GETINDENT: return m_tree->indentation();
        case TVM_SETINDENT: m_tree->setIndentation(static_cast<int>(wParam)); return 0;
        case TVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wParam == TVSIL_NORMAL ? m_images : m_stateImages);
        case TVM_SETIMAGELIST: {
            HIMAGELIST old = wParam == TVSIL_NORMAL ? m_images : m_stateImages;
            if (wParam == TVSIL_NORMAL) {
                m_images = reinterpret_cast<HIMAGELIST>(lParam);
                SIZE s = ImageSize(m_images);
                if (s.cx > 0) m_tree->setIconSize(QSize(s.cx, s.cy));
                RefreshIcons();
            } else {
                m_stateImages = reinterpret_cast<HIMAGELIST>(lParam);
            }
            return reinterpret_cast<LRESULT>(old);
        }
        case TVM_GETNEXTITEM:
            return reinterpret_cast<LRESULT>(
                Next(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam)));
        case TVM_SELECTITEM: return Select(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam));
        case TVM_GETITEM: return Get(reinterpret_cast<TVITEM*>(lParam));
        case TVM_SETITEM: return Set(reinterpret_cast<TVITEM*>(lParam));
        case TVM_GETITEMSTATE: {
            auto h = reinterpret_cast<HTREEITEM>(wParam);
            // A dead handle reports no state bits at all.
            return Live(h) ? static_cast<LRESULT>(StateOf(h) & static_cast<UINT>(lParam)) : 0;
        }
        case TVM_EDITLABEL: return reinterpret_cast<LRESULT>(EditLabel(reinterpret_cast<HTREEITEM>(lParam)));
        case TVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(LabelEditOf(w.handle()));
        // A nonzero wParam means cancel, so it is inverted into the flag that keeps the typed
        // text.
        case TVM_ENDEDITLABELNOW: return EndLabelEdit(w.handle(), wParam == 0) ? TRUE : FALSE;
        case TVM_GETVISIBLECOUNT: {
            int row = m_tree->sizeHintForRow(0);
            // Counts whole rows: a viewport 100 high with 16-pixel rows holds 6. Without rows the
            // hint is not positive, and the answer is 0 instead of a division by it.
            return row > 0 ? m_tree->viewport()->height() / row : 0;
        }
        case TVM_HITTEST: return reinterpret_cast<LRESULT>(HitTest(reinterpret_cast<TVHITTESTINFO*>(lParam)));
        case TVM_CREATEDRAGIMAGE:
            return reinterpret_cast<LRESULT>(DragImage(reinterpret_cast<HTREEITEM>(lParam)));
        case TVM_SORTCHILDREN: {
            auto h = reinterpret_cast<HTREEITEM>(lParam);
            Sort(h, nullptr, 0);
            return TRUE;
        }
        case TVM_SORTCHILDRENCB: {
            auto* s = reinterpret_cast<TVSORTCB*>(lParam);
            if (!s) return FALSE;
            Sort(s->hParent, s->lpfnCompare, s->lParam);
            return TRUE;
        }
        case TVM_ENSUREVISIBLE: {
            auto h = reinterpret_cast<HTREEITEM>(lParam);
            if (!Live(h)) return FALSE;
            Quiet q(m_quiet);
            // An item below a collapsed parent has no row to scroll to, so every parent is opened
            // first.
            for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent()) p->setExpanded(true);
            m_tree->scrollToItem(h->q);
            return TRUE;
        }
        case TVM_SETITEMHEIGHT: {
            int old = m_delegate->m_height;
            // The cast to short brings the sign back: 0xFFFF becomes -1, which is not positive and
            // so returns the rows to the style's height.
            m_delegate->m_height = static_cast<int>(static_cast<short>(wParam));
            // The rows have a uniform height that Qt has worked out already; a new layout makes it
            // ask sizeHint again.
            m_tree->doItemsLayout();
            return old;
        }
        case TVM_GETITEMHEIGHT:
            return m_delegate->m_height > 0 ? m_delegate->m_height : std::max(1, m_tree->sizeHintForRow(0));
        case TVM_SETBKCOLOR:
        case TVM_SETTEXTCOLOR: {
            QPalette pal = m_tree->palette();
            COLORREF c = static_cast<COLORREF>(lParam);
            pal.setColor(msg == TVM_SETBKCOLOR ? QPalette::Base : QPalette::Text,
                         QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
            m_tree->setPalette(pal);
            return static_cast<LRESULT>(-1);
        }
        case TVM_GETBKCOLOR:
        case TVM_GETTEXTCOLOR: return static_cast<LRESULT>(-1);
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            NMHDR hdr{};
            NotifyParent(w, hdr, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
            // The caret is drawn differently with and without the focus, so the rows need a
            // repaint.
            m_tree->viewport()->update();
            return 0;
        }
        case WM_KEYDOWN: {
            NMTVKEYDOWN kd{};
            kd.wVKey = static_cast<WORD>(wParam);
            NotifyParent(w, kd.hdr, TVN_KEYDOWN);
            // The parent may close the window on a key, and neither the window nor this object may
            // be used after that.
            if (!Find(w.handle())) return 0;
            if (wParam == VK_RETURN) {
                NMHDR hdr{};
                NotifyParent(w, hdr, NM_RETURN);
                return 0;
            }
            // Other keys are passed on unhandled after the parent has seen them.
            handled = false;
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: return Press(w, msg, wParam, lParam, handled);
        case WM_MOUSEMOVE: return Move(w, wParam, lParam, handled);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: return Release(w, msg, wParam, lParam, handled);
        case WM_LBUTTONDBLCLK: {
            // This has to come before anything else: the first click may have started the timer
            // that opens the label editor, and a double click must stop it.
            m_cancelClickEdit = true;
            // Qt gets the double click and expands or collapses the item itself, which comes back
            // through UserExpand.
            Reinject(w, msg, wParam, lParam);
            if (!Find(w.handle())) return 0;
            NMHDR hdr{};
            NotifyParent(w, hdr, NM_DBLCLK);
            return 0;
        }
        case WM_RBUTTONDBLCLK: return 0;
        default: handled = false; return 0;
        }
    }

private:
    // Sets the flag for one scope and then restores the value it found. An inner Quiet therefore
    // does not end an outer one early.
    struct Quiet {
        explicit Quiet(bool& f) : flag(f), old(f) { flag = true; }
        ~Quiet() { flag = old; }
        bool& flag;
        bool old;
    };

    // --- items ------------------------------------------------------------------------------------------

    UINT StateOf(HTREEITEM h) const {
        // Expansion and focus are known to Qt and the window, so they are worked out at each call.
        // A stored TVIS_SELECTED stays in, which lets items other than the caret report themselves
        // selected.
        UINT s = h->state & ~(TVIS_EXPANDED | TVIS_FOCUSED);
        if (h->q->isExpanded()) s |= TVIS_EXPANDED;
        if (h == Caret()) s |= TVIS_SELECTED | (Focused() ? TVIS_FOCUSED : 0);
        if (h == Drop()) s |= TVIS_DROPHILITED;
        return s;
    }

    // Copies a record to its Qt item; call it after changing the text, the images, the bold state
    // or the children count, since Qt does not see the record.
    void Show(HTREEITEM h) {
        h->q->setText(0, ToQt(h->text));
        QFont f = m_tree->font();
        f.setBold((h->state & TVIS_BOLD) != 0);
        h->q->setFont(0, f);
        QIcon icon;
        if (m_images && h->image >= 0) {
            QImage n = ImageOf(m_images, h->image);
            if (!n.isNull()) icon.addPixmap(QPixmap::fromImage(n), QIcon::Normal);
            // Without a selected image the normal one serves for both. The delegate's selected
            // state makes Qt pick the second pixmap.
            int sel = h->selectedImage >= 0 ? h->selectedImage : h->image;
            QImage s = ImageOf(m_images, sel);
            if (!s.isNull()) icon.addPixmap(QPixmap::fromImage(s), QIcon::Selected);
        }
        h->q->setIcon(0, icon);
        // An owner can announce children it has not added yet: with cChildren at 1 the expander
        // shows on an empty item, and the owner can fill it on TVN_ITEMEXPANDING.
        h->q->setChildIndicatorPolicy(h->children > 0 ? QTreeWidgetItem::ShowIndicator
                                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }

    void RefreshIcons() {
        for (_TREEITEM* i : m_live) Show(i);
    }

    HTREEITEM Insert(const TVINSERTSTRUCT* is) {
        if (!is) return nullptr;
        HTREEITEM parent = is->hParent == TVI_ROOT ? nullptr : is->hParent;
        // A parent handle that is no longer live fails the insertion. A null parent means the top
        // level, just as TVI_ROOT does.
        if (parent && !Live(parent)) return nullptr;
        auto* h = new _TREEITEM;
        const TVITEM& it = is->item;
        // LPSTR_TEXTCALLBACK is a marker and no pointer to text, so it must not be read; the text
        // stays empty.
        if ((it.mask & TVIF_TEXT) && it.pszText && it.pszText != LPSTR_TEXTCALLBACK) h->text = it.pszText;
        if (it.mask & TVIF_PARAM) h->param = it.lParam;
        if (it.mask & TVIF_IMAGE) h->image = it.iImage;
        if (it.mask & TVIF_SELECTEDIMAGE) h->selectedImage = it.iSelectedImage;
        if (it.mask & TVIF_CHILDREN) h->children = it.cChildren;
        // Expansion is held by Qt and the caret is moved by Select, so neither is stored as a bit
        // on insertion.
        if (it.mask & TVIF_STATE) h->state = it.state & it.stateMask & ~(TVIS_SELECTED | TVIS_EXPANDED);
        h->q = new QTreeWidgetItem;
        h->q->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(h)));
        // The record must be complete and live before Show and the insertion, because its handle
        // can be looked up from then on.
        m_live.insert(h);
        Show(h);
        int count = parent ? parent->q->childCount() : m_tree->topLevelItemCount();
        int at = count;
        HTREEITEM after = is->hInsertAfter;
        if (after == TVI_FIRST) {
            at = 0;
        } else if (after == TVI_SORT) {
            at = 0;
            // Stops before the first sibling that sorts after the new text: "b" among "a" and "c"
            // goes to index 1. An equal text is passed, so the new item comes after it. This
            // relies on the siblings being in order already.
            while (at < count) {
                QTreeWidgetItem* o = parent ? parent->q->child(at) : m_tree->topLevelItem(at);
                if (plat::sjis::CompareNoCase(Of(o)->text, h->text) > 0) break;
                ++at;
            }
        } else if (after != TVI_LAST && Live(after)) {
            QTreeWidgetItem* sibling = after->q;
            int idx = parent ? parent->q->indexOfChild(sibling) : m_tree->indexOfTopLevelItem(sibling);
            // If the named sibling lies under another parent its index is -1, and the new item
            // stays at the end.
            if (idx >= 0) at = idx + 1;
        }
        // Covers both the insertion and the expansion below, so that neither is reported as
        // something the user did.
        Quiet q(m_quiet);
        if (parent) {
            parent->q->insertChild(at, h->q);
            if (parent->children == 0) Show(parent);
        } else {
            m_tree->insertTopLevelItem(at, h->q);
        }
        // Qt can expand an item just when it belongs to a tree, so this has to wait until after
        // the insertion.
        if ((it.mask & TVIF_STATE) && (it.stateMask & TVIS_EXPANDED) && (it.state & TVIS_EXPANDED))
            h->q->setExpanded(true);
        return h;
    }

    // Deletes an item and what lies below it, each with TVN_DELETEITEM.
    void Delete(HTREEITEM h) {
        if (!Live(h)) return;
        HWND self = m_win->handle();
        std::vector<HTREEITEM> all;
        // Children are collected before their parent. For A with children B and D, where B holds
        // C, the order is C, B, D, A, and the parent is notified in that order.
        std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* q) {
            for (int i = 0; i < q->childCount(); ++i) collect(q->child(i));
            all.push_back(Of(q));
        };
        collect(h->q);
        // Noted before anything is removed, because Qt moves its current item as soon as the old
        // one goes.
        bool caretGoes = false;
        for (HTREEITEM x : all)
            if (x == Caret()) caretGoes = true;
        // An open editor belongs to an item that may be about to go, so it is closed without
        // keeping its text.
        if (LabelEditOf(self)) EndLabelEdit(self, false);
        for (HTREEITEM x : all) {
            NMTREEVIEW nm{};
            nm.itemOld.hItem = x;
            nm.itemOld.lParam = x->param;
            nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
            // Sent while the records still exist, so that the owner can use lParam to release its
            // own data.
            NotifyParent(*m_win, nm.hdr, TVN_DELETEITEM);
            if (!Find(self)) return;
        }
        HTREEITEM before = Caret();
        {
            Quiet q(m_quiet);
            // The drop target is cleared by comparing handles, before the records they point to
            // are freed.
            if (m_drop && std::find(all.begin(), all.end(), m_drop) != all.end()) m_drop = nullptr;
            // Read before the deletion, since h->q is gone after the next line.
            QTreeWidgetItem* parent = h->q->parent();
            delete h->q;  // Qt deletes the children along
            for (HTREEITEM x : all) {
                m_live.erase(x);
                delete x;
            }
            if (parent && parent->childCount() == 0) {
                if (HTREEITEM p = Of(parent)) Show(p);
            }
        }
        // The window system moves the selection on and says so.
        if (caretGoes) {
            // The old caret is compared as a bare value here; its record has been freed and must
            // not be read. For the same reason itemOld stays empty in the notification.
            HTREEITEM now = Caret();
            if (now != before) {
                NMTREEVIEW nm{};
                nm.action = TVC_UNKNOWN;
                Fill(nm.itemNew, now);
                NotifyParent(*m_win, nm.hdr, TVN_SELCHANGED);
            }
        }
    }

    // Frees a detached branch without notifying the parent. The records go first, while the Qt
    // items still hold the handles that lead to them.
    void DeleteQ(QTreeWidgetItem* q) {
        std::function<void(QTreeWidgetItem*)> drop = [&](QTreeWidgetItem* x) {
            for (int i = 0; i < x->childCount(); ++i) drop(x->child(i));
            if (HTREEITEM h = Of(x)) {
                m_live.erase(h);
                delete h;
            }
        };
        drop(q);
        delete q;
    }

    void Fill(TVITEM& out, HTREEITEM h) const {
        // A null handle leaves the whole structure zero, which is how the parent sees that there
        // is no old or new item.
        std::memset(&out, 0, sizeof out);
        if (!h) return;
        // The text is not among the fields: the mask omits TVIF_TEXT and pszText stays null, so an
        // owner that wants it must ask with TVM_GETITEM.
        out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        out.hItem = h;
        out.lParam = h->param;
        out.state = StateOf(h);
        out.stateMask = 0xFFFF;
        out.iImage = h->image;
        out.iSelectedImage = h->selectedImage;
    }

    BOOL Get(TVITEM* it) const {
        if (!it || !Live(it->hItem)) return FALSE;
        HTREEITEM h = it->hItem;
        if (it->mask & TVIF_TEXT)
            CopyOut(h->text, it->pszText, static_cast<size_t>(std::max(0, it->cchTextMax)));
        if (it->mask & TVIF_PARAM) it->lParam = h->param;
        if (it->mask & TVIF_IMAGE) it->iImage = h->image;
        if (it->mask & TVIF_SELECTEDIMAGE) it->iSelectedImage = h->selectedImage;
        // A state mask of 0 is taken as a request for the full state, not for none of it.
        if (it->mask & TVIF_STATE) it->state = StateOf(h) & (it->stateMask ? it->stateMask : 0xFFFF);
        // Real children win over the stored number; without any, the count the owner gave is
        // returned.
        if (it->mask & TVIF_CHILDREN) it->cChildren = h->q->childCount() > 0 ? 1 : h->children;
        return TRUE;
    }

    BOOL Set(const TVITEM* it) {
        if (!it || !Live(it->hItem)) return FALSE;
        HTREEITEM h = it->hItem;
        if ((it->mask & TVIF_TEXT) && it->pszText && it->pszText != LPSTR_TEXTCALLBACK) h->text = it->pszText;
        if (it->mask & TVIF_PARAM) h->param = it->lParam;
        if (it->mask & TVIF_IMAGE) h->image = it->iImage;
        if (it->mask & TVIF_SELECTEDIMAGE) h->selectedImage = it->iSelectedImage;
        if (it->mask & TVIF_CHILDREN) h->children = it->cChildren;
        if (it->mask & TVIF_STATE) {
            UINT mask = it->stateMask;
            // These two bits are not stored in the record: expansion goes to Qt and the drop
            // highlight to m_drop. With a mask of TVIS_BOLD | TVIS_EXPANDED, just the bold bit
            // reaches h->state.
            UINT keep = mask & ~(TVIS_EXPANDED | TVIS_DROPHILITED);
            h->state = (h->state & ~keep) | (it->state & keep);
            if (mask & TVIS_EXPANDED) {
                Quiet q(m_quiet);
                h->q->setExpanded((it->state & TVIS_EXPANDED) != 0);
            }
            if (mask & TVIS_DROPHILITED) {
                // There is a single drop target, so marking one item takes the mark from another.
                // Clearing the bit on an item that is not the target changes nothing.
                if (it->state & TVIS_DROPHILITED)
                    m_drop = h;
                else if (m_drop == h)
                    m_drop = nullptr;
            }
        }
        Show(h);
        m_tree->viewport()->update();
        return TRUE;
    }

    // --- walks ------------------------------------------------------------------------------------------

    HTREEITEM Next(HTREEITEM h, UINT code) const {
        // The codes listed here need no item and may come with a null handle. For the others a
        // dead handle ends the call, so the cases below can follow h.
        if (code != TVGN_ROOT && code != TVGN_FIRSTVISIBLE && code != TVGN_CARET && code != TVGN_DROPHILITE &&
            code != TVGN_LASTVISIBLE && !Live(h))
            return nullptr;
        switch (code) {
        case TVGN_ROOT: return m_tree->topLevelItemCount() ? Of(m_tree->topLevelItem(0)) : nullptr;
        case TVGN_NEXT:
        case TVGN_PREVIOUS: {
            // Top-level items have no parent in Qt, and their siblings must be reached through the
            // tree widget instead.
            QTreeWidgetItem* p = h->q->parent();
            int idx = p ? p->indexOfChild(h->q) : m_tree->indexOfTopLevelItem(h->q);
            int n = p ? p->childCount() : m_tree->topLevelItemCount();
            int j = code == TVGN_NEXT ? idx + 1 : idx - 1;
            if (j < 0 || j >= n) return nullptr;
            return Of(p ? p->child(j) : m_tree->topLevelItem(j));
        }
        case TVGN_PARENT: return Of(h->q->parent());
        case TVGN_CHILD: return h->q->childCount() ? Of(h->q->child(0)) : nullptr;
        // A point just inside the viewport's corner finds the row at the top.
        case TVGN_FIRSTVISIBLE: return Of(m_tree->itemAt(QPoint(1, 1)));
        case TVGN_NEXTVISIBLE: return Visible(h) ? Of(m_tree->itemBelow(h->q)) : nullptr;
        case TVGN_PREVIOUSVISIBLE: return Visible(h) ? Of(m_tree->itemAbove(h->q)) : nullptr;
        case TVGN_DROPHILITE: return Drop();
        case TVGN_CARET: return Caret();
        case TVGN_LASTVISIBLE: {
            if (!m_tree->topLevelItemCount()) return nullptr;
            // This is the last row that scrolling could reach, not the last one on screen: from
            // the last top-level item it follows last children as long as they are expanded.
            QTreeWidgetItem* q = m_tree->topLevelItem(m_tree->topLevelItemCount() - 1);
            while (q->isExpanded() && q->childCount()) q = q->child(q->childCount() - 1);
            return Of(q);
        }
        default: return nullptr;
        }
    }

    // Visible in the window system's sense: every parent is expanded.
    static bool Visible(HTREEITEM h) {
        for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent())
            if (!p->isExpanded()) return false;
        return true;
    }

    BOOL Select(HTREEITEM h, UINT code) {
        if (h && !Live(h)) return FALSE;
        // The low byte holds the action, and higher bits such as TVSI_NOSINGLEEXPAND are ignored.
        switch (code & 0xFF) {
        case TVGN_CARET: return SetCaret(h, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVGN_DROPHILITE:
            // A null handle is allowed and removes the highlight.
            m_drop = h;
            m_tree->viewport()->update();
            return TRUE;
        case TVGN_FIRSTVISIBLE:
            if (!h) return FALSE;
            {
                Quiet q(m_quiet);
                for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent()) p->setExpanded(true);
            }
            m_tree->scrollToItem(h->q, QAbstractItemView::PositionAtTop);
            return TRUE;
        default: return FALSE;
        }
    }

    // Moves the caret, asking first (TVN_SELCHANGING may refuse) and telling after.
    bool SetCaret(HTREEITEM h, UINT action) {
        HTREEITEM old = Caret();
        // Choosing the current caret again succeeds without any notification.
        if (old == h) return true;
        HWND self = m_win->handle();
        NMTREEVIEW nm{};
        nm.action = action;
        Fill(nm.itemOld, old);
        Fill(nm.itemNew, h);
        if (NotifyParent(*m_win, nm.hdr, TVN_SELCHANGING)) return false;
        if (!Find(self)) return false;
        // The parent may have deleted the new item while it was being asked.
        if (h && !Live(h)) return false;
        {
            // setCurrentItem would otherwise raise the signal that leads to UserSelection, and the
            // parent would be asked a second time.
            Quiet q(m_quiet);
            if (h) {
                for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent()) p->setExpanded(true);
                m_tree->setCurrentItem(h->q);
                m_tree->scrollToItem(h->q);
            } else {
                m_tree->setCurrentItem(nullptr);
            }
        }
        NMTREEVIEW after{};
        after.action = action;
        // The old item can be gone by now, and Fill reads the record, so a dead handle is replaced
        // by null.
        Fill(after.itemOld, Live(old) ? old : nullptr);
        Fill(after.itemNew, h);
        NotifyParent(*m_win, after.hdr, TVN_SELCHANGED);
        if (Find(self)) m_tree->viewport()->update();
        return true;
    }

    void UserSelection(QTreeWidgetItem* now, QTreeWidgetItem* before) {
        // Qt moved the caret already: ask now, and put it back when refused.
        HTREEITEM h = Of(now);
        HTREEITEM old = Of(before);
        HWND self = m_win->handle();
        NMTREEVIEW nm{};
        // m_mouse is set just while Press hands a click to Qt, so a signal from any other moment
        // counts as the keyboard.
        nm.action = m_mouse ? TVC_BYMOUSE : TVC_BYKEYBOARD;
        Fill(nm.itemOld, old);
        Fill(nm.itemNew, h);
        if (NotifyParent(*m_win, nm.hdr, TVN_SELCHANGING)) {
            if (!Find(self)) return;
            // Putting the old item back raises the same signal again; quiet keeps that from asking
            // the parent about the undo.
            Quiet q(m_quiet);
            m_tree->setCurrentItem(before);
            return;
        }
        if (!Find(self)) return;
        NMTREEVIEW after{};
        after.action = nm.action;
        Fill(after.itemOld, Live(old) ? old : nullptr);
        Fill(after.itemNew, Live(h) ? h : nullptr);
        NotifyParent(*m_win, after.hdr, TVN_SELCHANGED);
    }

    // Qt has already opened or closed the item when this runs. A refusal of TVN_ITEMEXPANDING is
    // therefore carried out by setting the opposite state, quietly.
    void UserExpand(QTreeWidgetItem* q, bool expanded) {
        HTREEITEM h = Of(q);
        if (!h) return;
        HWND self = m_win->handle();
        NMTREEVIEW nm{};
        nm.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
        Fill(nm.itemNew, h);
        if (NotifyParent(*m_win, nm.hdr, TVN_ITEMEXPANDING)) {
            if (!Find(self)) return;
            Quiet qq(m_quiet);
            q->setExpanded(!expanded);
            return;
        }
        if (!Find(self) || !Live(h)) return;
        NMTREEVIEW after{};
        after.action = nm.action;
        Fill(after.itemNew, h);
        NotifyParent(*m_win, after.hdr, TVN_ITEMEXPANDED);
    }

    // --- geometry
    // -------------------------------------------------------------------------------------------

    QRect ItemRect(HTREEITEM h, bool textOnly) const {
        QRect r = m_tree->visualItemRect(h->q);
        // An item without a row on display gives an empty rectangle, which GetRect reports as a
        // failure.
        if (r.isEmpty()) return r;
        if (textOnly) {
            // HitTest works out the icon's width by the same rule and subtracts it from the left
            // side found here, so the two must change together.
            int icon = m_images && h->image >= 0 ? m_tree->iconSize().width() + 4 : 0;
            QFont f = h->q->font(0);
            // With a row that starts at 20, a 16-pixel icon and a text 50 wide, the label begins
            // at 40 and is 56 wide.
            int textWidth = QFontMetrics(f).horizontalAdvance(ToQt(h->text)) + 6;
            int left = r.left() + icon;
            r = QRect(left, r.top(), textWidth, r.height());
        }
        // Qt measures from the viewport, and the messages measure from the control, so the
        // viewport's offset is added.
        return r.translated(m_tree->viewport()->pos());
    }

    LRESULT GetRect(RECT* r, bool textOnly) const {
        if (!r) return FALSE;
        // The sender places the item's handle at the start of the rectangle, so it must be read
        // before the result overwrites it.
        auto h = *reinterpret_cast<HTREEITEM*>(r);
        if (!Live(h) || !Visible(h)) return FALSE;
        QRect q = ItemRect(h, textOnly);
        if (q.isEmpty()) return FALSE;
        *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
        return TRUE;
    }

    HTREEITEM HitTest(TVHITTESTINFO* info) const {
        if (!info) return nullptr;
        QPoint p(info->pt.x, info->pt.y);
        info->flags = 0;
        info->hItem = nullptr;
        QSize size = m_win->host->size();
        // A point can lie outside in two directions at once, for example above and to the left, so
        // these flags are combined. Any of them ends the test without an item.
        if (p.y() < 0) info->flags |= TVHT_ABOVE;
        if (p.y() >= size.height()) info->flags |= TVHT_BELOW;
        if (p.x() < 0) info->flags |= TVHT_TOLEFT;
        if (p.x() >= size.width()) info->flags |= TVHT_TORIGHT;
        if (info->flags) return nullptr;
        QPoint vp = p - m_tree->viewport()->pos();
        QTreeWidgetItem* q = m_tree->itemAt(vp);
        if (!q) {
            info->flags = TVHT_NOWHERE;
            return nullptr;
        }
        HTREEITEM h = Of(q);
        info->hItem = h;
        QRect text = ItemRect(h, true);
        QRect row = m_tree->visualItemRect(q).translated(m_tree->viewport()->pos());
        int iconWidth = m_images && h->image >= 0 ? m_tree->iconSize().width() + 4 : 0;
        // The label is tested first, then the icon to its left; what remains on the row is indent
        // or the space to the right.
        if (text.contains(p))
            info->flags = TVHT_ONITEMLABEL;
        else if (iconWidth && p.x() >= text.left() - iconWidth && p.x() < text.left())
            info->flags = TVHT_ONITEMICON;
        else if (p.x() < row.left())
            info->flags = TVHT_ONITEMINDENT;
        else if (p.x() >= text.right())
            info->flags = TVHT_ONITEMRIGHT;
        else
            info->flags = TVHT_ONITEMINDENT;
        return h;
    }

    HIMAGELIST DragImage(HTREEITEM h) const {
        if (!Live(h)) return nullptr;
        QFont f = h->q->font(0);
        QFontMetrics fm(f);
        QString t = ToQt(h->text);
        int icon = m_images && h->image >= 0 ? m_tree->iconSize().width() + 2 : 0;
        // Wide enough for the icon and the text with some room around it, and as high as the
        // taller of the text line and the icon size.
        QSize s(icon + fm.horizontalAdvance(t) + 6, std::max(fm.height() + 2, m_tree->iconSize().height()));
        QImage img(s, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        if (icon) p.drawImage(0, (s.height() - m_tree->iconSize().height()) / 2, ImageOf(m_images, h->image));
        p.setFont(f);
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRect(icon + 2, 0, s.width() - icon - 2, s.height()), Qt::AlignVCenter | Qt::AlignLeft, t);
        p.end();
        return ImageListOf(img);
    }

    void Sort(HTREEITEM parent, PFNTVCOMPARE cmp, LPARAM data) {
        // A null parent, TVI_ROOT or a dead handle all mean the top level.
        QTreeWidgetItem* root = parent && Live(parent) ? parent->q : m_tree->invisibleRootItem();
        QList<QTreeWidgetItem*> kids = root->takeChildren();
        // The owner's function counts as "before" when it returns a negative number. The sort is
        // stable, so items that compare equal keep their order.
        std::stable_sort(kids.begin(), kids.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            HTREEITEM ha = Of(a), hb = Of(b);
            if (cmp) return cmp(ha->param, hb->param, data) < 0;
            return plat::sjis::CompareNoCase(ha->text, hb->text) < 0;
        });
        Quiet q(m_quiet);
        root->addChildren(kids);
    }

    // --- label editing
    // -------------------------------------------------------------------------------------------

    HWND EditLabel(HTREEITEM h) {
        if (!Live(h)) return nullptr;
        HWND self = m_win->handle();
        // One label is edited at a time. Ending the earlier edit notifies the parent, which may
        // delete this item or the window, hence the checks that follow.
        EndLabelEdit(self, true);
        if (!Live(h) || !Find(self)) return nullptr;
        NMTVDISPINFO di{};
        di.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT | TVIF_STATE;
        di.item.hItem = h;
        di.item.lParam = h->param;
        di.item.state = StateOf(h);
        // The parent gets a copy to look at. The editor below starts from h->text, so changes made
        // to the copy have no effect.
        std::string text = h->text;
        di.item.pszText = text.data();
        di.item.cchTextMax = static_cast<int>(text.size());
        // A nonzero answer refuses the edit.
        if (NotifyParent(*m_win, di.hdr, TVN_BEGINLABELEDIT)) return nullptr;
        if (!Find(self) || !Live(h)) return nullptr;
        // The label's rectangle is taken after scrolling, because the editor is placed over the
        // row as it is now.
        m_tree->scrollToItem(h->q);
        QRect r = ItemRect(h, true);
        // Leaves room to type: a label 56 wide becomes 76, which is raised to 80, and the next
        // line adds two more on the left.
        r.setWidth(std::max(r.width() + 20, 80));
        r.adjust(-2, -1, 0, 1);
        QFont f = h->q->font(0);
        // The edit ends much later, so the function keeps the window's handle and the item's and
        // checks both before using this object or the record.
        return StartLabelEdit(self, r, h->text, f, [this, self, h](const char* result) {
            if (!Find(self)) return;
            NMTVDISPINFO end{};
            end.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
            end.item.hItem = Live(h) ? h : nullptr;
            end.item.lParam = Live(h) ? h->param : 0;
            std::string t = result ? result : "";
            // Null text tells the parent that the edit was cancelled; an emptied label arrives as
            // an empty string instead.
            end.item.pszText = result ? t.data() : nullptr;
            end.item.cchTextMax = static_cast<int>(t.size());
            LRESULT keep = NotifyParent(*m_win, end.hdr, TVN_ENDLABELEDIT);
            // The new text is stored just when the parent answers nonzero and the edit was not
            // cancelled. Both handles are checked again because the parent has just run.
            if (keep && result && Find(self) && Live(h)) {
                h->text = t;
                Show(h);
            }
        });
    }

    // --- the mouse
    // ---------------------------------------------------------------------------------------------

    LRESULT Press(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
        HWND self = w.handle();
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        TVHITTESTINFO hi{p, 0, nullptr};
        HTREEITEM hit = HitTest(&hi);
        // Remembers the item for a possible drag. A press outside the rows leaves null, and Move
        // then starts none.
        m_press = (hi.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT)) ? hit : nullptr;
        m_pressPoint = p;
        m_pressButton = msg;
        m_dragStarted = false;
        if (LabelEditOf(self)) EndLabelEdit(self, true, false);
        if (!Find(self)) return 0;
        if (FocusWindow() != &w) SetFocus(self);
        if (!Find(self)) return 0;
        if (msg == WM_RBUTTONDOWN) {
            // The window system does not move the caret on a right press.
            handled = true;
            return 0;
        }
        // Must be settled before Qt gets the press, which moves the caret: afterwards every item
        // clicked would look as if it had been the caret already.
        m_wasCaret = hit && hit == Caret() && (hi.flags & TVHT_ONITEMLABEL);
        // Marks the signals raised inside Reinject as the mouse's, for the action that
        // UserSelection reports.
        m_mouse = true;
        Reinject(w, msg, wParam, lParam);
        m_mouse = false;
        if (!Find(self)) return 0;
        // A click on the label of the item already selected edits it, once
        // the double-click time has gone without a second click.
        (void)wParam;
        handled = true;
        return 0;
    }

    LRESULT Move(Window& w, WPARAM wParam, LPARAM lParam, bool& handled) {
        handled = true;
        HWND self = w.handle();
        // The button has to be the one that began the press, and still be down.
        bool button = (m_pressButton == WM_LBUTTONDOWN && (wParam & MK_LBUTTON)) ||
                      (m_pressButton == WM_RBUTTONDOWN && (wParam & MK_RBUTTON));
        // One press starts at most one drag; further moves are swallowed until the button is
        // released.
        if (m_dragStarted) return 0;
        // The pressed item may have been deleted since the press.
        if (m_press && button && Live(m_press) && !(w.style & TVS_DISABLEDRAGDROP)) {
            int dx = GET_X_LPARAM(lParam) - m_pressPoint.x;
            int dy = GET_Y_LPARAM(lParam) - m_pressPoint.y;
            // The pointer must go beyond the system's distance, not just reach it: with a value of
            // 4, a move of 4 pixels is still a click and one of 5 starts the drag.
            if (std::abs(dx) > GetSystemMetrics(SM_CXDRAG) || std::abs(dy) > GetSystemMetrics(SM_CYDRAG)) {
                m_dragStarted = true;
                // Qt's press ends here: the drag is the owner's business now.
                if (m_pressButton == WM_LBUTTONDOWN)
                    Reinject(w, WM_LBUTTONUP, 0, MAKELPARAM(m_pressPoint.x, m_pressPoint.y));
                NMTREEVIEW nm{};
                nm.action = 0;
                Fill(nm.itemNew, m_press);
                // The owner gets the point where the button went down, not where the pointer is
                // now.
                nm.ptDrag = m_pressPoint;
                NotifyParent(w, nm.hdr, m_pressButton == WM_LBUTTONDOWN ? TVN_BEGINDRAG : TVN_BEGINRDRAG);
                if (!Find(self)) return 0;
                return 0;
            }
        }
        // With the pressed button still down, Qt does not see the move, so it cannot shift the
        // caret from row to row while a drag may be starting.
        if (!button) Reinject(w, WM_MOUSEMOVE, wParam, lParam);
        return 0;
    }

    LRESULT Release(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
        handled = true;
        HWND self = w.handle();
        // The press is copied and cleared before any notification, because the parent's handler
        // may run further mouse messages.
        bool dragged = m_dragStarted;
        UINT pressed = m_pressButton;
        m_press = nullptr;
        m_pressButton = 0;
        m_dragStarted = false;
        if (msg == WM_LBUTTONUP) {
            // After a drag Qt has already had its release from Move and must not get a second one.
            if (!dragged) Reinject(w, msg, wParam, lParam);
            if (!Find(self)) return 0;
            // The release that ends a double click finds no recorded press, since WM_LBUTTONDBLCLK
            // does not go through Press, and so sends no second NM_CLICK.
            if (!dragged && pressed == WM_LBUTTONDOWN) {
                NMHDR hdr{};
                NotifyParent(w, hdr, NM_CLICK);
                if (!Find(self)) return 0;
                if (m_wasCaret && (w.style & TVS_EDITLABELS)) {
                    HTREEITEM target = Caret();
                    m_cancelClickEdit = false;
                    QPointer<HostWidget> host(w.host);
                    // The tree widget is the timer's context, so the call is dropped if the widget
                    // is deleted in the meantime.
                    QTimer::singleShot(static_cast<int>(GetDoubleClickTime()), m_tree,
                                       [this, host, target]() {
                                           // Much can happen while the timer runs: a double click,
                                           // a deleted item or a moved caret each call the edit
                                           // off.
                                           if (!host || !host->win || m_cancelClickEdit || !Live(target) ||
                                               target != Caret())
                                               return;
                                           QtCallback cb;
                                           EditLabel(target);
                                       });
                }
            }
            m_wasCaret = false;
            return 0;
        }
        // The right button: NM_RCLICK, and the context menu unless the owner
        // took the click.
        if (!dragged && pressed == WM_RBUTTONDOWN) {
            NMHDR hdr{};
            LRESULT took = NotifyParent(w, hdr, NM_RCLICK);
            // A nonzero answer means the owner dealt with the click, and no context menu is asked
            // for.
            if (!Find(self) || took) return 0;
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // WM_CONTEXTMENU carries screen coordinates, while the button message is relative to
            // the control.
            ClientToScreen(self, &p);
            SendMessage(self, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), MAKELPARAM(p.x, p.y));
        }
        return 0;
    }

    Window* m_win = nullptr;
    QTreeWidget* m_tree = nullptr;
    TreeDelegate* m_delegate = nullptr;
    // Holds every record that exists and owns them; an address found here may be followed.
    std::unordered_set<HTREEITEM> m_live;
    HTREEITEM m_drop = nullptr;
    HIMAGELIST m_images = nullptr;
    HIMAGELIST m_stateImages = nullptr;
    // Set through Quiet while code changes the tree, so that the signal handlers stay silent.
    bool m_quiet = false;
    bool m_mouse = false;
    HTREEITEM m_press = nullptr;
    POINT m_pressPoint{0, 0};
    UINT m_pressButton = 0;
    bool m_dragStarted = false;
    // True when the press hit the label of the item that was the caret already, which makes the
    // click a request to edit.
    bool m_wasCaret = false;
    // Cleared when a click starts the edit timer and set by a double click.
    bool m_cancelClickEdit = false;

    friend class TreeDelegate;
};

void TreeDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    auto h = reinterpret_cast<HTREEITEM>(index.data(kItemRole).value<quintptr>());
    bool caret = h && h == m_tree->Caret();
    bool marked = h && ((h->state & TVIS_SELECTED) || h == m_tree->Drop());
    // While a drop target is shown, the caret steps back so that just the target stands out.
    // Without the focus it shows with TVS_SHOWSELALWAYS alone.
    bool showCaret = caret && (m_tree->Focused() || m_tree->ShowSelAlways()) && !m_tree->Drop();
    // Qt's own idea of selection and focus is removed first, so the look depends on the conditions
    // here alone.
    opt.state &= ~QStyle::State_Selected;
    opt.state &= ~QStyle::State_HasFocus;
    if (showCaret || marked) {
        opt.state |= QStyle::State_Selected;
        // The active state chooses between the palette's active and inactive colours. A caret kept
        // visible without the focus is drawn inactive, while marked items and the drop target keep
        // the active colour.
        if (!m_tree->Focused() && !marked)
            opt.state &= ~QStyle::State_Active;
        else
            opt.state |= QStyle::State_Active;
    }
    QStyledItemDelegate::paint(p, opt, index);
}

}  // namespace

void RegisterTreeClass() { AddControlClass<TreeBehavior>("SysTreeView32"); }

}  // namespace plat::wnd::detail
