// The item-list tree's drag: an entry's image follows the pointer over the
// tree (the node below highlighted, the tree scrolling in a band at its top
// and bottom) and over the form view, where a left release drops the entry.
#include "itementry.h"
#include "itemlisttree.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "plat/frame.h"
#include "treenodes.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollMs = 100;

}  // namespace

// Starts a drag unless edit mode 3 refuses it. A root node is not dragged either: the flag and
// source set a moment before are taken back, and neither image nor capture is made.
void CItemListTree::OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult) {
    CKladeDoc* doc = GetDocument();
    if (doc != nullptr && doc->GetMedMng()->GetEditMode() == 3) {
        *pResult = 1;
        return;
    }
    *pResult = 0;
    auto* note = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_bDragging = 1;
    m_bDragInTree = 1;
    m_hDragSource = note->itemNew.hItem;
    m_hDropTarget = nullptr;
    if (m_hDragSource == nullptr || GetParentItem(m_hDragSource) == nullptr) {
        m_bDragging = 0;
        m_hDragSource = nullptr;
        return;
    }
    m_pDragImage = BeginNodeDrag(*this, m_hDragSource, cursor);
    SelectItem(m_hDragSource);
    // With the capture the tree goes on receiving mouse messages while the pointer is over the
    // form view.
    SetCapture();
}

void CItemListTree::OnMouseMove(UINT nFlags, CPoint point) {
    // Kept for the scroll timer, which has no position of its own when the pointer rests.
    m_ptMouse = point;
    DragScroll();
    if (!m_bDragging) {
        UpdateTip(point);
        RelayToTip(WM_MOUSEMOVE, nFlags, point);
        CTreeCtrl::OnMouseMove(nFlags, point);
        return;
    }
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    if (view != nullptr) {
        // A category is not dragged: its image does not follow.
        HTREEITEM parent = GetParentItem(m_hDragSource);
        if (parent != nullptr && GetParentItem(parent) == nullptr) {
            CTreeCtrl::OnMouseMove(nFlags, point);
            return;
        }
        CRect client;
        GetClientRect(&client);
        const BOOL inside = client.PtInRect(point);
        if (m_bDragInTree && !inside) {
            CImageList::DragLeave(this);
            // 'point' is relative to the tree, so it goes through screen coordinates to the
            // view's. With the tree at (0,100) on the screen and the view at (300,100), (350,40)
            // becomes (350,140) and then (50,40).
            CPoint at = point;
            ClientToScreen(&at);
            view->ScreenToClient(&at);
            CImageList::DragEnter(view, at);
            m_bDragInTree = 0;
        } else if (!m_bDragInTree && inside) {
            CImageList::DragLeave(view);
            CImageList::DragEnter(this, point);
            m_bDragInTree = 1;
        }
        if (!m_bDragInTree) {
            CPoint at = point;
            ClientToScreen(&at);
            view->ScreenToClient(&at);
            CImageList::DragMove(at);
            CTreeCtrl::OnMouseMove(nFlags, point);
            return;
        }
    }
    CImageList::DragMove(point);
    HTREEITEM target = HitTest(point);
    if (target != nullptr) {
        // The image is hidden while the highlight changes, since the tree cannot repaint cleanly
        // beneath a drag image. With no node under the pointer the former highlight stays.
        CImageList::DragLeave(this);
        SelectDropTarget(target);
        CImageList::DragEnter(this, point);
    }
    m_hDropTarget = target;
    CTreeCtrl::OnMouseMove(nFlags, point);
}

// Runs on each mouse move and each timer tick, and moves by one node at a time. Leaving and
// entering the drag around the scroll lets the tree repaint.
void CItemListTree::DragScroll() {
    if (!m_bDragging || !m_bDragInTree) return;
    const CPoint point = m_ptMouse;
    CImageList::DragMove(point);
    HTREEITEM first = GetFirstVisibleItem();
    CRect textRect;
    if (first == nullptr || !GetItemRect(first, &textRect, TRUE)) return;
    const int h = textRect.Height();
    CRect client;
    GetClientRect(&client);
    HTREEITEM next = nullptr;
    bool band = false;
    // Each band is one row high: with rows of 18 and a client height of 300 they are y below 18
    // and y above 282. Upwards the step starts from the first visible node, downwards from the
    // highlighted one.
    if (point.y < h) {
        band = true;
        next = GetPrevVisibleItem(first);
    } else if (point.y > client.Height() - h) {
        band = true;
        HTREEITEM from = GetDropHilightItem();
        next = from != nullptr ? GetNextVisibleItem(from) : nullptr;
    }
    if (next != nullptr) {
        CImageList::DragLeave(this);
        EnsureVisible(next);
        SelectDropTarget(next);
        m_hDropTarget = next;
        CImageList::DragEnter(this, point);
    }
    // The timer repeats the scroll while the pointer rests in a band. m_nTimer prevents a second
    // start and is cleared when the pointer leaves the band.
    if (band && m_nTimer == 0) {
        SetTimer(kScrollTimer, kScrollMs, nullptr);
        m_nTimer = 1;
    } else if (!band && m_nTimer != 0) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
}

void CItemListTree::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kScrollTimer) {
        CTreeCtrl::OnTimer(nIDEvent);
        return;
    }
    m_nTimer = 1;
    DragScroll();
}

// Leaves and ends the drag and forgets its image.
void CItemListTree::StopDrag() {
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    // The image is ended on the window that shows it at the moment, so m_bDragInTree must not be
    // reset before this call.
    EndNodeDrag(m_bDragInTree || view == nullptr ? static_cast<CWnd*>(this) : view, m_pDragImage);
    if (m_nTimer != 0) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
}

void CItemListTree::EndDrag(BOOL bDrop) {
    // Read before the flags are cleared. StopDrag comes before the drop so that no image lies over
    // the view while the entry is placed.
    const BOOL overView = !m_bDragInTree;
    StopDrag();
    if (bDrop && overView) DropOnView();
    ReleaseCapture();
    m_bDragging = 0;
    m_bDragInTree = 0;
    SelectDropTarget(nullptr);
}

void CItemListTree::CancelDrag() {
    SelectEntryNode(GetNodeEntry(m_hDragSource));
    StopDrag();
    ReleaseCapture();
    m_bDragging = 0;
    m_bDragInTree = 0;
    SelectDropTarget(nullptr);
}

void CItemListTree::SelectEntryNode(CItemEntry* entry) {
    if (entry == nullptr) return;
    if (HTREEITEM node = FindNode(entry->GetCategory(), entry->GetItemName())) SelectItem(node);
}

void CItemListTree::DropOnView() {
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    CKladeDoc* doc = GetDocument();
    if (view == nullptr || doc == nullptr) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    view->ScreenToClient(&cursor);
    CRect viewClient;
    view->GetClientRect(&viewClient);
    if (!viewClient.PtInRect(cursor)) return;
    // The drag state is cleared before the refill and the command, so whatever they set off finds
    // no drag in progress.
    ReleaseCapture();
    m_bDragging = 0;
    m_bDragInTree = 0;
    SelectDropTarget(nullptr);

    // The entry is carried over the refill in place of its node, because a tree handle does not
    // outlive its node.
    CItemEntry* entry = GetNodeEntry(m_hDragSource);
    if (entry == nullptr) return;
    // Keep the scroll position: the row of the source below the first
    // visible node, found again after the refill.
    int offset = -1;
    int row = 0;
    // A source in the third row gives an offset of 2. It stays -1 when the source is not among the
    // nodes from the first visible one on, and then the position is not kept.
    for (HTREEITEM node = GetFirstVisibleItem(); node != nullptr; node = GetNextVisibleItem(node), ++row)
        if (node == m_hDragSource) {
            offset = row;
            break;
        }
    doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
    CString keptCategory, keptEntry;
    if (offset >= 0) {
        HTREEITEM node = FindNode(entry->GetCategory(), entry->GetItemName());
        // Walks the same number of rows up from the source's new node, to the one that should be
        // on top. Running out of nodes leaves the names empty.
        for (int i = 0; node != nullptr && i < offset; ++i) node = GetPrevVisibleItem(node);
        if (node != nullptr) {
            HTREEITEM parent = GetParentItem(node);
            // Names are kept instead of the handle, as the command below may change the tree
            // again.
            keptEntry = GetItemText(node);
            keptCategory = parent != nullptr ? GetItemText(parent) : CString();
        }
    }
    // Set before the command is sent, because the message has no room for the entry. SendMessage
    // returns once the command has been handled, so the nodes are looked up after it.
    doc->m_pDropEntry = entry;
    view->SendMessage(WM_COMMAND, ID_DROP_ENTRY, 0);

    HTREEITEM entryNode = FindNode(entry->GetCategory(), entry->GetItemName());
    if (!keptEntry.IsEmpty()) {
        HTREEITEM first = nullptr;
        HTREEITEM root = GetRootItem();
        // A category is found among the root's children, an entry by its names.
        if (root != nullptr && keptCategory == GetItemText(root)) {
            for (HTREEITEM c = GetChildItem(root); c != nullptr; c = GetNextSiblingItem(c))
                if (GetItemText(c) == keptEntry) first = c;
        } else {
            first = FindNode(keptCategory, keptEntry);
        }
        if (first != nullptr) SelectSetFirstVisible(first);
    }
    if (entryNode != nullptr) SelectItem(entryNode);
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(view);
}
