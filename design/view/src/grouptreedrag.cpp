// The group tree's drags: a partition reordered among the partitions or
// dropped on the form view, and an item moved from one cross-reference class
// to another. The dragged node's image follows the pointer; the tree
// scrolls while the pointer rests in its top or bottom row band.
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "grouptree.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "plat/frame.h"
#include "posmng.h"
#include "treenodes.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollMs = 100;
constexpr UINT kNoMemory = 2, kTooFewChildren = 1960, kSharedToClass2 = 2931, kAddonToClass2 = 2930;
constexpr UINT kOutsidePart = 1951;

// The high digit of the type decides: 0x40 to 0x4F shift down to 4 and count as literals, 0x3F and
// 0x50 do not.
bool IsLiteralType(CMedItem* item) { return (item->GetType() >> 4) == 4; }

}  // namespace

// The drag state is set first and taken back if the node may not be dragged. The capture taken at
// the end brings later mouse moves and the button release here, even from outside the window.
void CGroupTree::OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_bDragging = 1;
    m_bDragInTree = 1;
    m_hDragSource = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct)->itemNew.hItem;
    m_hDropTarget = nullptr;
    m_hLastHit = nullptr;
    CManageMedItm* mng = GetMedMng();
    bool allowed = false;
    if (mng != nullptr) {
        if (CMedGroup* group = GetNodeGroup(m_hDragSource)) {
            const int part = group->GetPartKind();
            // These kinds are held back just when IsClassIF() holds and the format type is 5: kind
            // 1 then stays put while kind 3 can still be dragged.
            const bool fixedPart = part == 1 || part == 2 || part == 6 || part == 7;
            allowed = mng->EnableDspPart() && mng->GetEditMode() != 3 &&
                      !(mng->IsClassIF() && mng->GetFormatType() == 5 && fixedPart);
        } else if (IsItemNode(m_hDragSource)) {
            allowed = mng->IsViewGrpcrass() != 0;
        }
    }
    if (!allowed) {
        m_bDragging = 0;
        m_hDragSource = nullptr;
        return;
    }
    // Image and capture come after the permission test, so the early return above has neither to
    // give back.
    m_pDragImage = BeginNodeDrag(*this, m_hDragSource, cursor);
    SelectItem(m_hDragSource);
    SetCapture();
}

// Gives null while there is no pane; the drag code then keeps the image in the tree.
CKladeView* CGroupTree::GetFormView() const {
    CKladeTreeView* pane = GetPane();
    return pane != nullptr ? pane->GetFormView() : nullptr;
}

// The image's position is relative to the window it was entered on, so the pointer is kept twice:
// point for the tree and atView for the form view.
void CGroupTree::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    DragScroll();
    if (m_bDragging) {
        CKladeView* view = GetFormView();
        CRect client;
        GetClientRect(&client);
        const BOOL inside = client.PtInRect(point);
        CPoint atView = point;
        ClientToScreen(&atView);
        if (view != nullptr) view->ScreenToClient(&atView);
        // Only a partition can cross to the view. A dragged item keeps m_bDragInTree set outside
        // the client area, so its release still counts as a tree drop, which MoveItemCrossClass
        // then rejects by its point.
        if (view != nullptr && m_bDragInTree && !inside && IsGroupNode(m_hDragSource)) {
            CImageList::DragLeave(this);
            CImageList::DragEnter(view, atView);
            m_bDragInTree = 0;
        } else if (view != nullptr && !m_bDragInTree && inside) {
            CImageList::DragLeave(view);
            CImageList::DragEnter(this, point);
            m_bDragInTree = 1;
        }
        if (!m_bDragInTree) {
            CImageList::DragMove(atView);
        } else {
            CImageList::DragMove(point);
            // The target is cleared on each move and set again only over a row that can take the
            // drop. Released over an item row outside the class view, a partition finds a null
            // target and MovePartition does nothing.
            m_hDropTarget = nullptr;
            HTREEITEM hit = HitTest(point);
            CManageMedItm* mng = GetMedMng();
            const bool classes = mng != nullptr && mng->IsViewGrpcrass();
            if (IsGroupNode(hit) || hit == GetRootItem() || classes) {
                // The drag image is taken off while the highlight is redrawn beneath it and put
                // back afterwards; drawing under a shown image would leave traces.
                CImageList::DragLeave(this);
                SelectDropTarget(hit);
                m_hDropTarget = hit;
                CImageList::DragEnter(this, point);
            } else if (hit != m_hLastHit) {
                Invalidate();
            }
            m_hLastHit = hit;
        }
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

// Runs on mouse moves and on timer ticks, so scrolling goes on while the pointer rests. One call
// brings at most one further row into view, then starts or stops the timer to match the band.
void CGroupTree::DragScroll() {
    HTREEITEM first = GetFirstVisibleItem();
    CRect textRect;
    bool band = false;
    if (m_bDragging && m_bDragInTree && first != nullptr && GetItemRect(first, &textRect, TRUE)) {
        const CPoint point = m_ptMouse;
        CImageList::DragMove(point);
        const int h = textRect.Height();
        CRect client;
        GetClientRect(&client);
        HTREEITEM next = nullptr;
        // With rows 16 high and a client height of 200, y below 16 is the top band and y from 185
        // up the bottom one; 184 is in neither. A pointer above or below the client area also
        // scrolls while the drag belongs to the tree.
        if (point.y < h) {
            band = true;
            next = GetPrevVisibleItem(first);
        } else if (point.y > client.Height() - h) {
            band = true;
            // Steps on from the last row reached, which is stored again below, so successive ticks
            // walk down row by row.
            next = m_hLastHit != nullptr ? GetNextVisibleItem(m_hLastHit) : nullptr;
        }
        if (next != nullptr) {
            CImageList::DragLeave(this);
            EnsureVisible(next);
            if (!IsItemNode(next)) {
                SelectDropTarget(next);
                m_hDropTarget = next;
            } else {
                Invalidate();
            }
            m_hLastHit = next;
            CImageList::DragEnter(this, point);
        }
    }
    // m_nTimer tells whether the timer runs. Testing it keeps mouse moves within a band from
    // restarting the interval. Once the drag ends or leaves the tree, band stays false and the
    // next call stops the timer.
    if (!band && m_nTimer != 0) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    } else if (band && m_nTimer == 0) {
        SetTimer(kScrollTimer, kScrollMs, nullptr);
        m_nTimer = 1;
    }
}

void CGroupTree::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kScrollTimer) {
        CTreeCtrl::OnTimer(nIDEvent);
        return;
    }
    m_nTimer = 1;
    DragScroll();
}

// Stops the scrolling but leaves the drag itself alone; a later mouse move in a band starts the
// timer again.
void CGroupTree::OnKillFocus(CWnd* pNewWnd) {
    if (m_nTimer != 0) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
    CTreeCtrl::OnKillFocus(pNewWnd);
}

void CGroupTree::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging) EndDrag();
    CTreeCtrl::OnLButtonUp(nFlags, point);
}

void CGroupTree::OnRButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging) EndDrag();
    CTreeCtrl::OnRButtonUp(nFlags, point);
}

// Leaves and ends the drag and forgets its image.
void CGroupTree::StopDrag() {
    CKladeView* view = GetFormView();
    // The image must be left on the window it was last entered on. That is read from
    // m_bDragInTree, so StopDrag has to run before ClearDrag, which resets the flag.
    EndNodeDrag(m_bDragInTree || view == nullptr ? static_cast<CWnd*>(this) : view, m_pDragImage);
    if (m_nTimer != 0) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
}

void CGroupTree::ClearDrag() {
    ReleaseCapture();
    m_bDragging = 0;
    m_bDragInTree = 0;
    SelectDropTarget(nullptr);
}

void CGroupTree::EndDrag() {
    const BOOL overView = !m_bDragInTree;
    StopDrag();
    CMedGroup* group = GetNodeGroup(m_hDragSource);
    CMedItem* item = GetNodeItem(m_hDragSource);
    if (overView) {
        if (group != nullptr) DropOnView(group);
        // DropOnView has already cleared the drag if it took the drop; after a release outside the
        // view it is still set and ends here.
        if (m_bDragging) ClearDrag();
        return;
    }
    // The drag ends before the tree changes, so that it always releases
    // the capture.
    HTREEITEM target = m_hDropTarget;
    ClearDrag();
    if (item != nullptr) {
        MoveItemCrossClass(item, target);
    } else if (group != nullptr) {
        MovePartition(group, target);
    }
}

void CGroupTree::DropOnView(CMedGroup* group) {
    CKladeView* view = GetFormView();
    CKladeDoc* doc = GetDocument();
    if (view == nullptr || doc == nullptr) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    view->ScreenToClient(&cursor);
    CRect viewClient;
    view->GetClientRect(&viewClient);
    if (!viewClient.PtInRect(cursor)) return;
    // SendMessage returns only after the command has been handled, so the capture and the drag
    // flags are released first. The command carries no pointer; the partition waits in
    // m_pDropGroup, which must be set before sending.
    ClearDrag();
    doc->m_pDropGroup = group;
    view->SendMessage(WM_COMMAND, ID_DROP_GROUP, 0);
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(view);
}

// The partition goes after the partition it was dropped on, or to the head
// of the list when dropped on the root or a class node. The undo record is
// opened before the list changes: without one nothing moves.
void CGroupTree::MovePartition(CMedGroup* group, HTREEITEM hTarget) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr || hTarget == nullptr || IsItemNode(hTarget)) return;
    CManageMedItm* mng = doc->GetMedMng();
    if (!mng->EnableMovePartTree()) return;
    CMedGroup* target = GetNodeGroup(hTarget);
    if (target == group) return;
    CUndoRecord* record = doc->NewUndoRecord(UNDO_MOVEPART);
    if (record == nullptr) return;
    // Read while the partition is still listed, for the undo record and for putting it back if the
    // insertion fails. With A, B, C and C dropped on A, before is B, target is A and the list
    // becomes A, C, B.
    CMedGroup* before = mng->GetPrevMedGroup(group);
    mng->DelMedGroup(group);
    if (!mng->InsertMedGroupAfter(group, target, 0)) {
        frMessageBox(kNoMemory, 0);
        mng->InsertMedGroupAfter(group, before, 0);
        doc->GetUndoMng()->FreeRecord(record, FALSE);
        return;
    }
    record->m_list13.AddTail(group);
    record->AddToList15(before);
    record->AddToList16(target);
    doc->PushUndoRecord(record);
    if (mng->GetPosMng()->GetCurrentView() == 1) {
        doc->UpdatePagePos(TRUE);
        doc->UpdateAllViews(nullptr, HINT_VIEWALL, nullptr);
    }
    RefreshKeepScroll(hTarget);
    // The node is searched again after the refresh instead of reusing the handle from the start of
    // the drag.
    if (HTREEITEM node = FindGroupNode(group)) SelectItem(node);
}

// Abandons the drag without a drop. If a partition was being dragged over another, the selection
// returns to its node, found by name.
void CGroupTree::CancelDrag() {
    if (IsGroupNode(m_hDropTarget))
        if (CMedGroup* group = GetNodeGroup(m_hDragSource))
            if (HTREEITEM node = FindNodeByName(group->GetName())) SelectItem(node);
    StopDrag();
    ClearDrag();
}

// Returns 1 if the item was moved, 0 if nothing changed or the move was taken back. The release
// point is the last one OnMouseMove stored.
int CGroupTree::MoveItemCrossClass(CMedItem* item, HTREEITEM hTarget) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) return 0;
    CManageMedItm* mng = doc->GetMedMng();
    CRect client;
    GetClientRect(&client);
    if (!mng->IsViewGrpcrass() || !client.PtInRect(m_ptMouse)) return 0;
    const int from = item->GetGrpcrssID();
    int to = 0;
    // The class comes from the item dropped on, or from the item data of a class node. The root, a
    // partition or no target leaves 0, which is refused like the item's own class.
    if (CMedItem* other = GetNodeItem(hTarget))
        to = other->GetGrpcrssID();
    else if (hTarget != nullptr && hTarget != GetRootItem() && !IsGroupNode(hTarget))
        to = static_cast<int>(GetItemData(hTarget));
    if (to == 0 || to == from) return 0;
    const bool literal = IsLiteralType(item);
    if (!literal && item->GetParent() != nullptr) {
        CMedItemList children;
        mng->GetChildMedItemList(children, item->GetParent(), 0);
        // A parent with two children can give one up between classes 1 and 3, but not when class 2
        // is on either side, where three are needed.
        const int least = (from == 2 || to == 2) ? 3 : 2;
        if (children.GetCount() < least) {
            frMessageBox(kTooFewChildren, 0);
            return 0;
        }
    }
    if (to == 2) {
        if (item->GetShareItem()) {
            frMessageBox(kSharedToClass2, 0);
            return 0;
        }
        auto* bar = dynamic_cast<CMedItemBar*>(item);
        if (bar != nullptr && bar->IsAddon()) {
            frMessageBox(kAddonToClass2, 0);
            return 0;
        }
    }
    CUndoRecord* record = doc->NewUndoRecord(UNDO_GRPTREEMOVE);
    if (record == nullptr) return 0;
    // Taken before the first change: the copy goes into the undo record on success and restores
    // the item on failure.
    CMedItem* copy = mng->CreateCopyItem(item, 0);
    if (copy == nullptr) {
        frMessageBox(kNoMemory, 0);
        doc->GetUndoMng()->FreeRecord(record, FALSE);
        return 0;
    }
    CMedItem* before = mng->GetPrevMedItem(item);
    item->SetGrpCRSS(static_cast<WORD>(to), 0);
    if (to == 2 && !literal) {
        mng->DelMedItemList(item);
        mng->InsertMedItemList(item, nullptr, 0, 0, 0);
    } else if (from == 2 && !literal) {
        mng->DelMedItemList(item);
        item->SetParent(nullptr);
        CMedItemList& items = mng->GetItemList();
        // The item is out of the list by now, so the level comes from another item. GetHead may
        // not be called on an empty list, hence the test.
        if (!items.IsEmpty()) item->SetLevel(items.GetHead()->GetLevel());
        mng->InsertMedItemList(item, nullptr, 1, 0, 0);
    }
    CMedGroup* group = mng->SearchGroup(item);
    CRect limit, rect;
    if (group != nullptr) mng->GetPartRect(group, limit);
    // The limit keeps the part's corner but takes the edit width and the part's height, or height
    // 0 without a part. The item's rectangle is shifted by the same corner before they are
    // compared.
    limit = CRect(limit.TopLeft(),
                  CSize(GetEditSize().cx, group != nullptr ? static_cast<int>(group->GetHeight()) : 0));
    mng->GetItmRect(item, rect, 1);
    rect.OffsetRect(limit.TopLeft());
    CRect both;
    both.UnionRect(&limit, &rect);
    // The union equals the limit when the item lies within it. For a limit of (0,0)-(800,100) and
    // an item at (10,90)-(60,110) the union ends at 110, so the move is taken back.
    if (both == limit) {
        record->AddToList2(copy);
        record->AddToList0(item);
        record->AddToList4(before);
        // This predecessor is read after the item was relisted, the one in before ahead of it, so
        // the record holds both the old and the new place.
        record->AddToList5(mng->GetPrevMedItem(item));
        doc->PushUndoRecord(record);
        RefreshKeepScroll(hTarget);
        if (HTREEITEM node = FindItemNode(item)) SelectItem(node);
        SetFocus();
        return 1;
    }
    frMessageBox(kOutsidePart, 0);
    // Takes the move back by hand: the contents return from the copy and the item goes behind its
    // old predecessor. The copy was not put into the record, so it is deleted here.
    mng->dataExchangeMedItem(item, copy);
    mng->DelMedItemList(item);
    mng->InsertMedItemListAfter(item, before, 0);
    delete copy;
    doc->GetUndoMng()->FreeRecord(record, FALSE);
    return 0;
}
