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

struct _TREEITEM {
    QTreeWidgetItem* q = nullptr;
    std::string text;       // Shift-JIS
    LPARAM param = 0;
    int image = -1;
    int selectedImage = -1;
    UINT state = 0;         // TVIS_SELECTED (as set by the code), TVIS_BOLD, TVIS_DROPHILITED ...
    int children = 0;       // cChildren as the code gave it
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
    TreeDelegate(QObject* owner, TreeBehavior* t) : QStyledItemDelegate(owner), tree_(t) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height_ > 0) s.setHeight(height_);
        return s;
    }
    int height_ = 0;

private:
    TreeBehavior* tree_;
};

class TreeBehavior : public Behavior {
public:
    explicit TreeBehavior(DWORD) {}
    ~TreeBehavior() override {
        for (_TREEITEM* i : live_) delete i;
    }

    void Build(Window& w) override {
        win_ = &w;
        tree_ = new QTreeWidget;
        tree_->setColumnCount(1);
        tree_->header()->hide();
        tree_->setSelectionMode(QAbstractItemView::NoSelection);
        tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree_->setDragEnabled(false);
        tree_->setExpandsOnDoubleClick(true);
        tree_->setUniformRowHeights(true);
        tree_->setItemDelegate(delegate_ = new TreeDelegate(tree_, this));
        tree_->setFrameShape((w.style & WS_BORDER) || (w.exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel : QFrame::NoFrame);
        ApplyStyle(w);
        AdoptWidget(w, tree_);
        QPointer<HostWidget> host(w.host);
        QObject::connect(tree_, &QTreeWidget::currentItemChanged, tree_,
                         [this, host](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                             if (!host || !host->win || quiet_) return;
                             QtCallback cb;
                             UserSelection(now, before);
                         });
        QObject::connect(tree_, &QTreeWidget::itemExpanded, tree_, [this, host](QTreeWidgetItem* q) {
            if (!host || !host->win || quiet_) return;
            QtCallback cb;
            UserExpand(q, true);
        });
        QObject::connect(tree_, &QTreeWidget::itemCollapsed, tree_, [this, host](QTreeWidgetItem* q) {
            if (!host || !host->win || quiet_) return;
            QtCallback cb;
            UserExpand(q, false);
        });
    }

    void ApplyStyle(Window& w) override {
        tree_->setRootIsDecorated((w.style & TVS_LINESATROOT) != 0);
        tree_->setItemsExpandable(true);
        tree_->setVerticalScrollBarPolicy((w.style & TVS_NOSCROLL) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        tree_->setHorizontalScrollBarPolicy((w.style & (TVS_NOSCROLL | TVS_NOHSCROLL)) ? Qt::ScrollBarAlwaysOff
                                                                                      : Qt::ScrollBarAsNeeded);
    }

    UINT DlgCode(const Window&) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    bool Live(HTREEITEM h) const { return h && live_.count(h) != 0; }
    HTREEITEM Of(QTreeWidgetItem* q) const {
        if (!q) return nullptr;
        return reinterpret_cast<HTREEITEM>(q->data(0, kItemRole).value<quintptr>());
    }
    HTREEITEM Caret() const { return Of(tree_->currentItem()); }
    HTREEITEM Drop() const { return Live(drop_) ? drop_ : nullptr; }
    bool Focused() const { return win_ && FocusWindow() == win_; }
    bool ShowSelAlways() const { return win_ && (win_->style & TVS_SHOWSELALWAYS); }
    HIMAGELIST Images() const { return images_; }

    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case TVM_INSERTITEM: return reinterpret_cast<LRESULT>(Insert(reinterpret_cast<TVINSERTSTRUCT*>(lParam)));
        case TVM_DELETEITEM: {
            auto h = reinterpret_cast<HTREEITEM>(lParam);
            if (!h || h == TVI_ROOT) {
                while (tree_->topLevelItemCount() > 0) Delete(Of(tree_->topLevelItem(0)));
                return TRUE;
            }
            if (!Live(h)) return FALSE;
            Delete(h);
            return TRUE;
        }
        case TVM_EXPAND: {
            auto h = reinterpret_cast<HTREEITEM>(lParam);
            if (!Live(h)) return FALSE;
            Quiet q(quiet_);
            UINT code = static_cast<UINT>(wParam) & 3;
            bool now = h->q->isExpanded();
            bool want = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !now;
            h->q->setExpanded(want);
            if (wParam & TVE_COLLAPSERESET) {
                for (QTreeWidgetItem* c : h->q->takeChildren()) DeleteQ(c);
            }
            return TRUE;
        }
        case TVM_GETITEMRECT: return GetRect(reinterpret_cast<RECT*>(lParam), wParam != 0);
        case TVM_GETCOUNT: return static_cast<LRESULT>(live_.size());
        case TVM_GETINDENT: return tree_->indentation();
        case TVM_SETINDENT: tree_->setIndentation(static_cast<int>(wParam)); return 0;
        case TVM_GETIMAGELIST: return reinterpret_cast<LRESULT>(wParam == TVSIL_NORMAL ? images_ : stateImages_);
        case TVM_SETIMAGELIST: {
            HIMAGELIST old = wParam == TVSIL_NORMAL ? images_ : stateImages_;
            if (wParam == TVSIL_NORMAL) {
                images_ = reinterpret_cast<HIMAGELIST>(lParam);
                SIZE s = ImageSize(images_);
                if (s.cx > 0) tree_->setIconSize(QSize(s.cx, s.cy));
                RefreshIcons();
            } else {
                stateImages_ = reinterpret_cast<HIMAGELIST>(lParam);
            }
            return reinterpret_cast<LRESULT>(old);
        }
        case TVM_GETNEXTITEM: return reinterpret_cast<LRESULT>(Next(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam)));
        case TVM_SELECTITEM: return Select(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam));
        case TVM_GETITEM: return Get(reinterpret_cast<TVITEM*>(lParam));
        case TVM_SETITEM: return Set(reinterpret_cast<TVITEM*>(lParam));
        case TVM_GETITEMSTATE: {
            auto h = reinterpret_cast<HTREEITEM>(wParam);
            return Live(h) ? static_cast<LRESULT>(StateOf(h) & static_cast<UINT>(lParam)) : 0;
        }
        case TVM_EDITLABEL: return reinterpret_cast<LRESULT>(EditLabel(reinterpret_cast<HTREEITEM>(lParam)));
        case TVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(LabelEditOf(w.handle()));
        case TVM_ENDEDITLABELNOW: return EndLabelEdit(w.handle(), wParam == 0) ? TRUE : FALSE;
        case TVM_GETVISIBLECOUNT: {
            int row = tree_->sizeHintForRow(0);
            return row > 0 ? tree_->viewport()->height() / row : 0;
        }
        case TVM_HITTEST: return reinterpret_cast<LRESULT>(HitTest(reinterpret_cast<TVHITTESTINFO*>(lParam)));
        case TVM_CREATEDRAGIMAGE: return reinterpret_cast<LRESULT>(DragImage(reinterpret_cast<HTREEITEM>(lParam)));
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
            Quiet q(quiet_);
            for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent()) p->setExpanded(true);
            tree_->scrollToItem(h->q);
            return TRUE;
        }
        case TVM_SETITEMHEIGHT: {
            int old = delegate_->height_;
            delegate_->height_ = static_cast<int>(static_cast<short>(wParam));
            tree_->doItemsLayout();
            return old;
        }
        case TVM_GETITEMHEIGHT: return delegate_->height_ > 0 ? delegate_->height_ : std::max(1, tree_->sizeHintForRow(0));
        case TVM_SETBKCOLOR:
        case TVM_SETTEXTCOLOR: {
            QPalette pal = tree_->palette();
            COLORREF c = static_cast<COLORREF>(lParam);
            pal.setColor(msg == TVM_SETBKCOLOR ? QPalette::Base : QPalette::Text,
                         QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
            tree_->setPalette(pal);
            return static_cast<LRESULT>(-1);
        }
        case TVM_GETBKCOLOR:
        case TVM_GETTEXTCOLOR: return static_cast<LRESULT>(-1);
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            NMHDR hdr{};
            NotifyParent(w, hdr, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
            tree_->viewport()->update();
            return 0;
        }
        case WM_KEYDOWN: {
            NMTVKEYDOWN kd{};
            kd.wVKey = static_cast<WORD>(wParam);
            NotifyParent(w, kd.hdr, TVN_KEYDOWN);
            if (!Find(w.handle())) return 0;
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
            cancelClickEdit_ = true;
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
    struct Quiet {
        explicit Quiet(bool& f) : flag(f), old(f) { flag = true; }
        ~Quiet() { flag = old; }
        bool& flag;
        bool old;
    };

    // --- items ------------------------------------------------------------------------------------------

    UINT StateOf(HTREEITEM h) const {
        UINT s = h->state & ~(TVIS_EXPANDED | TVIS_FOCUSED);
        if (h->q->isExpanded()) s |= TVIS_EXPANDED;
        if (h == Caret()) s |= TVIS_SELECTED | (Focused() ? TVIS_FOCUSED : 0);
        if (h == Drop()) s |= TVIS_DROPHILITED;
        return s;
    }

    void Show(HTREEITEM h) {
        h->q->setText(0, ToQt(h->text));
        QFont f = tree_->font();
        f.setBold((h->state & TVIS_BOLD) != 0);
        h->q->setFont(0, f);
        QIcon icon;
        if (images_ && h->image >= 0) {
            QImage n = ImageOf(images_, h->image);
            if (!n.isNull()) icon.addPixmap(QPixmap::fromImage(n), QIcon::Normal);
            int sel = h->selectedImage >= 0 ? h->selectedImage : h->image;
            QImage s = ImageOf(images_, sel);
            if (!s.isNull()) icon.addPixmap(QPixmap::fromImage(s), QIcon::Selected);
        }
        h->q->setIcon(0, icon);
        h->q->setChildIndicatorPolicy(h->children > 0 ? QTreeWidgetItem::ShowIndicator
                                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }

    void RefreshIcons() {
        for (_TREEITEM* i : live_) Show(i);
    }

    HTREEITEM Insert(const TVINSERTSTRUCT* is) {
        if (!is) return nullptr;
        HTREEITEM parent = is->hParent == TVI_ROOT ? nullptr : is->hParent;
        if (parent && !Live(parent)) return nullptr;
        auto* h = new _TREEITEM;
        const TVITEM& it = is->item;
        if ((it.mask & TVIF_TEXT) && it.pszText && it.pszText != LPSTR_TEXTCALLBACK) h->text = it.pszText;
        if (it.mask & TVIF_PARAM) h->param = it.lParam;
        if (it.mask & TVIF_IMAGE) h->image = it.iImage;
        if (it.mask & TVIF_SELECTEDIMAGE) h->selectedImage = it.iSelectedImage;
        if (it.mask & TVIF_CHILDREN) h->children = it.cChildren;
        if (it.mask & TVIF_STATE) h->state = it.state & it.stateMask & ~(TVIS_SELECTED | TVIS_EXPANDED);
        h->q = new QTreeWidgetItem;
        h->q->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(h)));
        live_.insert(h);
        Show(h);
        int count = parent ? parent->q->childCount() : tree_->topLevelItemCount();
        int at = count;
        HTREEITEM after = is->hInsertAfter;
        if (after == TVI_FIRST) {
            at = 0;
        } else if (after == TVI_SORT) {
            at = 0;
            while (at < count) {
                QTreeWidgetItem* o = parent ? parent->q->child(at) : tree_->topLevelItem(at);
                if (plat::sjis::CompareNoCase(Of(o)->text, h->text) > 0) break;
                ++at;
            }
        } else if (after != TVI_LAST && Live(after)) {
            QTreeWidgetItem* sibling = after->q;
            int idx = parent ? parent->q->indexOfChild(sibling) : tree_->indexOfTopLevelItem(sibling);
            if (idx >= 0) at = idx + 1;
        }
        Quiet q(quiet_);
        if (parent) {
            parent->q->insertChild(at, h->q);
            if (parent->children == 0) Show(parent);
        } else {
            tree_->insertTopLevelItem(at, h->q);
        }
        if ((it.mask & TVIF_STATE) && (it.stateMask & TVIS_EXPANDED) && (it.state & TVIS_EXPANDED)) h->q->setExpanded(true);
        return h;
    }

    // Deletes an item and what lies below it, each with TVN_DELETEITEM.
    void Delete(HTREEITEM h) {
        if (!Live(h)) return;
        HWND self = win_->handle();
        std::vector<HTREEITEM> all;
        std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* q) {
            for (int i = 0; i < q->childCount(); ++i) collect(q->child(i));
            all.push_back(Of(q));
        };
        collect(h->q);
        bool caretGoes = false;
        for (HTREEITEM x : all)
            if (x == Caret()) caretGoes = true;
        if (LabelEditOf(self)) EndLabelEdit(self, false);
        for (HTREEITEM x : all) {
            NMTREEVIEW nm{};
            nm.itemOld.hItem = x;
            nm.itemOld.lParam = x->param;
            nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
            NotifyParent(*win_, nm.hdr, TVN_DELETEITEM);
            if (!Find(self)) return;
        }
        HTREEITEM before = Caret();
        {
            Quiet q(quiet_);
            if (drop_ && std::find(all.begin(), all.end(), drop_) != all.end()) drop_ = nullptr;
            QTreeWidgetItem* parent = h->q->parent();
            delete h->q;  // Qt deletes the children along
            for (HTREEITEM x : all) {
                live_.erase(x);
                delete x;
            }
            if (parent && parent->childCount() == 0) {
                if (HTREEITEM p = Of(parent)) Show(p);
            }
        }
        // The window system moves the selection on and says so.
        if (caretGoes) {
            HTREEITEM now = Caret();
            if (now != before) {
                NMTREEVIEW nm{};
                nm.action = TVC_UNKNOWN;
                Fill(nm.itemNew, now);
                NotifyParent(*win_, nm.hdr, TVN_SELCHANGED);
            }
        }
    }

    void DeleteQ(QTreeWidgetItem* q) {
        std::function<void(QTreeWidgetItem*)> drop = [&](QTreeWidgetItem* x) {
            for (int i = 0; i < x->childCount(); ++i) drop(x->child(i));
            if (HTREEITEM h = Of(x)) {
                live_.erase(h);
                delete h;
            }
        };
        drop(q);
        delete q;
    }

    void Fill(TVITEM& out, HTREEITEM h) const {
        std::memset(&out, 0, sizeof out);
        if (!h) return;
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
        if (it->mask & TVIF_TEXT) CopyOut(h->text, it->pszText, static_cast<size_t>(std::max(0, it->cchTextMax)));
        if (it->mask & TVIF_PARAM) it->lParam = h->param;
        if (it->mask & TVIF_IMAGE) it->iImage = h->image;
        if (it->mask & TVIF_SELECTEDIMAGE) it->iSelectedImage = h->selectedImage;
        if (it->mask & TVIF_STATE) it->state = StateOf(h) & (it->stateMask ? it->stateMask : 0xFFFF);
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
            UINT keep = mask & ~(TVIS_EXPANDED | TVIS_DROPHILITED);
            h->state = (h->state & ~keep) | (it->state & keep);
            if (mask & TVIS_EXPANDED) {
                Quiet q(quiet_);
                h->q->setExpanded((it->state & TVIS_EXPANDED) != 0);
            }
            if (mask & TVIS_DROPHILITED) {
                if (it->state & TVIS_DROPHILITED) drop_ = h;
                else if (drop_ == h) drop_ = nullptr;
            }
        }
        Show(h);
        tree_->viewport()->update();
        return TRUE;
    }

    // --- walks ------------------------------------------------------------------------------------------

    HTREEITEM Next(HTREEITEM h, UINT code) const {
        if (code != TVGN_ROOT && code != TVGN_FIRSTVISIBLE && code != TVGN_CARET && code != TVGN_DROPHILITE &&
            code != TVGN_LASTVISIBLE && !Live(h))
            return nullptr;
        switch (code) {
        case TVGN_ROOT: return tree_->topLevelItemCount() ? Of(tree_->topLevelItem(0)) : nullptr;
        case TVGN_NEXT:
        case TVGN_PREVIOUS: {
            QTreeWidgetItem* p = h->q->parent();
            int idx = p ? p->indexOfChild(h->q) : tree_->indexOfTopLevelItem(h->q);
            int n = p ? p->childCount() : tree_->topLevelItemCount();
            int j = code == TVGN_NEXT ? idx + 1 : idx - 1;
            if (j < 0 || j >= n) return nullptr;
            return Of(p ? p->child(j) : tree_->topLevelItem(j));
        }
        case TVGN_PARENT: return Of(h->q->parent());
        case TVGN_CHILD: return h->q->childCount() ? Of(h->q->child(0)) : nullptr;
        case TVGN_FIRSTVISIBLE: return Of(tree_->itemAt(QPoint(1, 1)));
        case TVGN_NEXTVISIBLE: return Visible(h) ? Of(tree_->itemBelow(h->q)) : nullptr;
        case TVGN_PREVIOUSVISIBLE: return Visible(h) ? Of(tree_->itemAbove(h->q)) : nullptr;
        case TVGN_DROPHILITE: return Drop();
        case TVGN_CARET: return Caret();
        case TVGN_LASTVISIBLE: {
            if (!tree_->topLevelItemCount()) return nullptr;
            QTreeWidgetItem* q = tree_->topLevelItem(tree_->topLevelItemCount() - 1);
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
        switch (code & 0xFF) {
        case TVGN_CARET: return SetCaret(h, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVGN_DROPHILITE:
            drop_ = h;
            tree_->viewport()->update();
            return TRUE;
        case TVGN_FIRSTVISIBLE:
            if (!h) return FALSE;
            {
                Quiet q(quiet_);
                for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent()) p->setExpanded(true);
            }
            tree_->scrollToItem(h->q, QAbstractItemView::PositionAtTop);
            return TRUE;
        default: return FALSE;
        }
    }

    // Moves the caret, asking first (TVN_SELCHANGING may refuse) and telling after.
    bool SetCaret(HTREEITEM h, UINT action) {
        HTREEITEM old = Caret();
        if (old == h) return true;
        HWND self = win_->handle();
        NMTREEVIEW nm{};
        nm.action = action;
        Fill(nm.itemOld, old);
        Fill(nm.itemNew, h);
        if (NotifyParent(*win_, nm.hdr, TVN_SELCHANGING)) return false;
        if (!Find(self)) return false;
        if (h && !Live(h)) return false;
        {
            Quiet q(quiet_);
            if (h) {
                for (QTreeWidgetItem* p = h->q->parent(); p; p = p->parent()) p->setExpanded(true);
                tree_->setCurrentItem(h->q);
                tree_->scrollToItem(h->q);
            } else {
                tree_->setCurrentItem(nullptr);
            }
        }
        NMTREEVIEW after{};
        after.action = action;
        Fill(after.itemOld, Live(old) ? old : nullptr);
        Fill(after.itemNew, h);
        NotifyParent(*win_, after.hdr, TVN_SELCHANGED);
        if (Find(self)) tree_->viewport()->update();
        return true;
    }

    void UserSelection(QTreeWidgetItem* now, QTreeWidgetItem* before) {
        // Qt moved the caret already: ask now, and put it back when refused.
        HTREEITEM h = Of(now);
        HTREEITEM old = Of(before);
        HWND self = win_->handle();
        NMTREEVIEW nm{};
        nm.action = mouse_ ? TVC_BYMOUSE : TVC_BYKEYBOARD;
        Fill(nm.itemOld, old);
        Fill(nm.itemNew, h);
        if (NotifyParent(*win_, nm.hdr, TVN_SELCHANGING)) {
            if (!Find(self)) return;
            Quiet q(quiet_);
            tree_->setCurrentItem(before);
            return;
        }
        if (!Find(self)) return;
        NMTREEVIEW after{};
        after.action = nm.action;
        Fill(after.itemOld, Live(old) ? old : nullptr);
        Fill(after.itemNew, Live(h) ? h : nullptr);
        NotifyParent(*win_, after.hdr, TVN_SELCHANGED);
    }

    void UserExpand(QTreeWidgetItem* q, bool expanded) {
        HTREEITEM h = Of(q);
        if (!h) return;
        HWND self = win_->handle();
        NMTREEVIEW nm{};
        nm.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
        Fill(nm.itemNew, h);
        if (NotifyParent(*win_, nm.hdr, TVN_ITEMEXPANDING)) {
            if (!Find(self)) return;
            Quiet qq(quiet_);
            q->setExpanded(!expanded);
            return;
        }
        if (!Find(self) || !Live(h)) return;
        NMTREEVIEW after{};
        after.action = nm.action;
        Fill(after.itemNew, h);
        NotifyParent(*win_, after.hdr, TVN_ITEMEXPANDED);
    }

    // --- geometry -------------------------------------------------------------------------------------------

    QRect ItemRect(HTREEITEM h, bool textOnly) const {
        QRect r = tree_->visualItemRect(h->q);
        if (r.isEmpty()) return r;
        if (textOnly) {
            int icon = images_ && h->image >= 0 ? tree_->iconSize().width() + 4 : 0;
            QFont f = h->q->font(0);
            int textWidth = QFontMetrics(f).horizontalAdvance(ToQt(h->text)) + 6;
            int left = r.left() + icon;
            r = QRect(left, r.top(), textWidth, r.height());
        }
        return r.translated(tree_->viewport()->pos());
    }

    LRESULT GetRect(RECT* r, bool textOnly) const {
        if (!r) return FALSE;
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
        QSize size = win_->host->size();
        if (p.y() < 0) info->flags |= TVHT_ABOVE;
        if (p.y() >= size.height()) info->flags |= TVHT_BELOW;
        if (p.x() < 0) info->flags |= TVHT_TOLEFT;
        if (p.x() >= size.width()) info->flags |= TVHT_TORIGHT;
        if (info->flags) return nullptr;
        QPoint vp = p - tree_->viewport()->pos();
        QTreeWidgetItem* q = tree_->itemAt(vp);
        if (!q) {
            info->flags = TVHT_NOWHERE;
            return nullptr;
        }
        HTREEITEM h = Of(q);
        info->hItem = h;
        QRect text = ItemRect(h, true);
        QRect row = tree_->visualItemRect(q).translated(tree_->viewport()->pos());
        int iconWidth = images_ && h->image >= 0 ? tree_->iconSize().width() + 4 : 0;
        if (text.contains(p)) info->flags = TVHT_ONITEMLABEL;
        else if (iconWidth && p.x() >= text.left() - iconWidth && p.x() < text.left()) info->flags = TVHT_ONITEMICON;
        else if (p.x() < row.left()) info->flags = TVHT_ONITEMINDENT;
        else if (p.x() >= text.right()) info->flags = TVHT_ONITEMRIGHT;
        else info->flags = TVHT_ONITEMINDENT;
        return h;
    }

    HIMAGELIST DragImage(HTREEITEM h) const {
        if (!Live(h)) return nullptr;
        QFont f = h->q->font(0);
        QFontMetrics fm(f);
        QString t = ToQt(h->text);
        int icon = images_ && h->image >= 0 ? tree_->iconSize().width() + 2 : 0;
        QSize s(icon + fm.horizontalAdvance(t) + 6, std::max(fm.height() + 2, tree_->iconSize().height()));
        QImage img(s, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        if (icon) p.drawImage(0, (s.height() - tree_->iconSize().height()) / 2, ImageOf(images_, h->image));
        p.setFont(f);
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRect(icon + 2, 0, s.width() - icon - 2, s.height()), Qt::AlignVCenter | Qt::AlignLeft, t);
        p.end();
        return ImageListOf(img);
    }

    void Sort(HTREEITEM parent, PFNTVCOMPARE cmp, LPARAM data) {
        QTreeWidgetItem* root = parent && Live(parent) ? parent->q : tree_->invisibleRootItem();
        QList<QTreeWidgetItem*> kids = root->takeChildren();
        std::stable_sort(kids.begin(), kids.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            HTREEITEM ha = Of(a), hb = Of(b);
            if (cmp) return cmp(ha->param, hb->param, data) < 0;
            return plat::sjis::CompareNoCase(ha->text, hb->text) < 0;
        });
        Quiet q(quiet_);
        root->addChildren(kids);
    }

    // --- label editing -------------------------------------------------------------------------------------------

    HWND EditLabel(HTREEITEM h) {
        if (!Live(h)) return nullptr;
        HWND self = win_->handle();
        EndLabelEdit(self, true);
        if (!Live(h) || !Find(self)) return nullptr;
        NMTVDISPINFO di{};
        di.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT | TVIF_STATE;
        di.item.hItem = h;
        di.item.lParam = h->param;
        di.item.state = StateOf(h);
        std::string text = h->text;
        di.item.pszText = text.data();
        di.item.cchTextMax = static_cast<int>(text.size());
        if (NotifyParent(*win_, di.hdr, TVN_BEGINLABELEDIT)) return nullptr;
        if (!Find(self) || !Live(h)) return nullptr;
        tree_->scrollToItem(h->q);
        QRect r = ItemRect(h, true);
        r.setWidth(std::max(r.width() + 20, 80));
        r.adjust(-2, -1, 0, 1);
        QFont f = h->q->font(0);
        return StartLabelEdit(self, r, h->text, f, [this, self, h](const char* result) {
            if (!Find(self)) return;
            NMTVDISPINFO end{};
            end.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
            end.item.hItem = Live(h) ? h : nullptr;
            end.item.lParam = Live(h) ? h->param : 0;
            std::string t = result ? result : "";
            end.item.pszText = result ? t.data() : nullptr;
            end.item.cchTextMax = static_cast<int>(t.size());
            LRESULT keep = NotifyParent(*win_, end.hdr, TVN_ENDLABELEDIT);
            if (keep && result && Find(self) && Live(h)) {
                h->text = t;
                Show(h);
            }
        });
    }

    // --- the mouse ---------------------------------------------------------------------------------------------

    LRESULT Press(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
        HWND self = w.handle();
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        TVHITTESTINFO hi{p, 0, nullptr};
        HTREEITEM hit = HitTest(&hi);
        press_ = (hi.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT)) ? hit : nullptr;
        pressPoint_ = p;
        pressButton_ = msg;
        dragStarted_ = false;
        if (LabelEditOf(self)) EndLabelEdit(self, true, false);
        if (!Find(self)) return 0;
        if (FocusWindow() != &w) SetFocus(self);
        if (!Find(self)) return 0;
        if (msg == WM_RBUTTONDOWN) {
            // The window system does not move the caret on a right press.
            handled = true;
            return 0;
        }
        wasCaret_ = hit && hit == Caret() && (hi.flags & TVHT_ONITEMLABEL);
        mouse_ = true;
        Reinject(w, msg, wParam, lParam);
        mouse_ = false;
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
        bool button = (pressButton_ == WM_LBUTTONDOWN && (wParam & MK_LBUTTON)) ||
                      (pressButton_ == WM_RBUTTONDOWN && (wParam & MK_RBUTTON));
        if (dragStarted_) return 0;
        if (press_ && button && Live(press_) && !(w.style & TVS_DISABLEDRAGDROP)) {
            int dx = GET_X_LPARAM(lParam) - pressPoint_.x;
            int dy = GET_Y_LPARAM(lParam) - pressPoint_.y;
            if (std::abs(dx) > GetSystemMetrics(SM_CXDRAG) || std::abs(dy) > GetSystemMetrics(SM_CYDRAG)) {
                dragStarted_ = true;
                // Qt's press ends here: the drag is the owner's business now.
                if (pressButton_ == WM_LBUTTONDOWN) Reinject(w, WM_LBUTTONUP, 0, MAKELPARAM(pressPoint_.x, pressPoint_.y));
                NMTREEVIEW nm{};
                nm.action = 0;
                Fill(nm.itemNew, press_);
                nm.ptDrag = pressPoint_;
                NotifyParent(w, nm.hdr, pressButton_ == WM_LBUTTONDOWN ? TVN_BEGINDRAG : TVN_BEGINRDRAG);
                if (!Find(self)) return 0;
                return 0;
            }
        }
        if (!button) Reinject(w, WM_MOUSEMOVE, wParam, lParam);
        return 0;
    }

    LRESULT Release(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
        handled = true;
        HWND self = w.handle();
        bool dragged = dragStarted_;
        UINT pressed = pressButton_;
        press_ = nullptr;
        pressButton_ = 0;
        dragStarted_ = false;
        if (msg == WM_LBUTTONUP) {
            if (!dragged) Reinject(w, msg, wParam, lParam);
            if (!Find(self)) return 0;
            if (!dragged && pressed == WM_LBUTTONDOWN) {
                NMHDR hdr{};
                NotifyParent(w, hdr, NM_CLICK);
                if (!Find(self)) return 0;
                if (wasCaret_ && (w.style & TVS_EDITLABELS)) {
                    HTREEITEM target = Caret();
                    cancelClickEdit_ = false;
                    QPointer<HostWidget> host(w.host);
                    QTimer::singleShot(static_cast<int>(GetDoubleClickTime()), tree_, [this, host, target]() {
                        if (!host || !host->win || cancelClickEdit_ || !Live(target) || target != Caret()) return;
                        QtCallback cb;
                        EditLabel(target);
                    });
                }
            }
            wasCaret_ = false;
            return 0;
        }
        // The right button: NM_RCLICK, and the context menu unless the owner
        // took the click.
        if (!dragged && pressed == WM_RBUTTONDOWN) {
            NMHDR hdr{};
            LRESULT took = NotifyParent(w, hdr, NM_RCLICK);
            if (!Find(self) || took) return 0;
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(self, &p);
            SendMessage(self, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), MAKELPARAM(p.x, p.y));
        }
        return 0;
    }

    Window* win_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    TreeDelegate* delegate_ = nullptr;
    std::unordered_set<HTREEITEM> live_;
    HTREEITEM drop_ = nullptr;
    HIMAGELIST images_ = nullptr;
    HIMAGELIST stateImages_ = nullptr;
    bool quiet_ = false;
    bool mouse_ = false;
    HTREEITEM press_ = nullptr;
    POINT pressPoint_{0, 0};
    UINT pressButton_ = 0;
    bool dragStarted_ = false;
    bool wasCaret_ = false;
    bool cancelClickEdit_ = false;

    friend class TreeDelegate;
};

void TreeDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    auto h = reinterpret_cast<HTREEITEM>(index.data(kItemRole).value<quintptr>());
    bool caret = h && h == tree_->Caret();
    bool marked = h && ((h->state & TVIS_SELECTED) || h == tree_->Drop());
    bool showCaret = caret && (tree_->Focused() || tree_->ShowSelAlways()) && !tree_->Drop();
    opt.state &= ~QStyle::State_Selected;
    opt.state &= ~QStyle::State_HasFocus;
    if (showCaret || marked) {
        opt.state |= QStyle::State_Selected;
        if (!tree_->Focused() && !marked) opt.state &= ~QStyle::State_Active;
        else opt.state |= QStyle::State_Active;
    }
    QStyledItemDelegate::paint(p, opt, index);
}

}  // namespace

void RegisterTreeClass() { AddControlClass<TreeBehavior>("SysTreeView32"); }

}  // namespace plat::wnd::detail
