// The record tree's drag: a record item's image follows the pointer over the
// tree (the node below highlighted, the tree scrolling in a band at its top
// and bottom) and over the form view. Released on a node, the record and
// everything below it move there (the left button into a group, the right
// one after it), checked item by item and put back whole when a rule fails;
// released over the form view, the view lays the record item out.
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "dlginsertpart.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "medrecord.h"
#include "medtext.h"
#include "plat/frame.h"
#include "recordclass.h"
#include "recordtree.h"
#include "treenodes.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

using namespace recordclass;

using ItemList = CTypedPtrList<CPtrList, CMedItem*>;

// Also the test in OnTimer: a tick with another id goes to the base tree control.
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollMs = 100;
// DropOnFormView sends this to the form view as a WM_COMMAND id, so it has to stay equal to the id
// the view handles.
constexpr UINT kDropRecItem = 272;
// Tested after an insertion, so a form of exactly 2000 items passes and one of 2001 is refused.
constexpr int kMaxItems = 2000;
constexpr int kMaxLevel = 48;

// Whether the item or any item above it repeats.
bool UnderRepeat(CMedItem* parent) {
    // A null parent, a place at the top of the tree, ends the loop at once and counts as not
    // repeated.
    for (CMedItem* p = parent; p != nullptr; p = p->GetParent())
        if (p->GetRepflag()) return true;
    return false;
}

}  // namespace

void CRecordTree::OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = StartDrag(reinterpret_cast<NMTREEVIEW*>(pNotifyStruct)->itemNew.hItem);
}

// Returns 1 without touching any state in edit mode 3, otherwise 0, also when the node cannot be
// dragged and the drag flag is taken back.
int CRecordTree::StartDrag(HTREEITEM hItem) {
    CManageMedItm* mng = GetMedMng();
    if (mng != nullptr && mng->GetEditMode() == 3) return 1;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_bDragging = 1;
    m_bDragInTree = 1;
    m_hDragItem = hItem;
    m_hDropItem = nullptr;
    if (!IsValidNode(hItem)) {
        m_bDragging = 0;
        m_hDragItem = nullptr;
        return 0;
    }
    // The image list belongs to the tree: one left from an earlier drag is freed before its
    // pointer is replaced.
    delete m_pDragImage;
    m_pDragImage = BeginNodeDrag(*this, hItem, cursor);
    SelectItem(hItem);
    // With the capture the moves and the release still arrive here once the pointer has left the
    // tree, which the drag over the form view depends on.
    SetCapture();
    return 0;
}

// The point is in the tree's client coordinates. AutoScroll works from m_ptMouse instead, so that
// has to hold the pointer's place before this runs.
void CRecordTree::DragMoveTo(CPoint point) {
    AutoScroll();
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    CManageMedItm* mng = GetMedMng();
    if (view != nullptr && mng != nullptr) {
        CRect client;
        GetClientRect(&client);
        const BOOL inside = client.PtInRect(point);
        CMedItem* dragged = GetNodeItem(m_hDragItem);
        CPoint at = point;
        ClientToScreen(&at);
        view->ScreenToClient(&at);
        // Only an item that may be shared or defined on the form crosses over; the image of any
        // other stays with the tree. The flag means "left the tree", not "over the view":
        // DropOnFormView tests the view's rectangle itself.
        if (m_bDragInTree && !inside && dragged != nullptr &&
            (mng->EnableShare(dragged) || mng->EnableCreateDefItem(dragged))) {
            CImageList::DragLeave(this);
            CImageList::DragEnter(view, at);
            m_bDragInTree = 0;
        } else if (!m_bDragInTree && inside) {
            CImageList::DragLeave(view);
            CImageList::DragEnter(this, point);
            m_bDragInTree = 1;
        }
        // Over the view no node is tracked and m_hDropItem keeps its last value. EndDrag asks for
        // the view first, so that old target is not used.
        if (!m_bDragInTree) {
            CImageList::DragMove(at);
            return;
        }
    }
    CImageList::DragMove(point);
    HTREEITEM target = HitTest(point);
    if (target != nullptr) {
        // The image is hidden while the highlight is repainted, as drawing under a visible drag
        // image leaves traces of it on the tree.
        CImageList::DragLeave(this);
        SelectDropTarget(target);
        CImageList::DragEnter(this, point);
    }
    // Null over empty space, so a release there moves nothing. This also replaces a target that
    // AutoScroll set at the start of the same move.
    m_hDropItem = target;
}

// Makes at most one step per call, from a mouse move or from the timer. The timer starts with the
// first step and stops with the first call that makes none, at the end of the tree or outside the
// bands.
void CRecordTree::AutoScroll() {
    bool step = false;
    if (m_bDragging && m_bDragInTree) {
        const CPoint point = m_ptMouse;
        CImageList::DragMove(point);
        HTREEITEM first = GetFirstVisibleItem();
        CRect textRect;
        if (first != nullptr && GetItemRect(first, &textRect, TRUE)) {
            // The bands are one row high: with rows of 16 and a client bottom of 200, a pointer
            // above 16 scrolls up and one below 184 scrolls down.
            const int h = textRect.Height();
            CRect client;
            GetClientRect(&client);
            HTREEITEM next = nullptr;
            if (point.y < h) {
                next = GetPrevVisibleItem(first);
            } else if (point.y > client.bottom - h) {
                // Downward the step goes on from the highlighted node, which each step moves one
                // further; without a highlight nothing scrolls down.
                HTREEITEM from = GetDropHilightItem();
                next = from != nullptr ? GetNextVisibleItem(from) : nullptr;
            }
            if (next != nullptr) {
                CImageList::DragLeave(this);
                EnsureVisible(next);
                SelectDropTarget(next);
                // The timer steps without a mouse move, so the target is set here too: a release
                // then drops on the node that is highlighted.
                m_hDropItem = next;
                CImageList::DragEnter(this, point);
                step = true;
            }
        }
    }
    if (step && m_nTimer != 1) {
        SetTimer(kScrollTimer, kScrollMs, nullptr);
        m_nTimer = 1;
    } else if (!step && m_nTimer == 1) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
}

void CRecordTree::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kScrollTimer) {
        // A tick proves the timer runs. AutoScroll kills it only when this flag says so.
        m_nTimer = 1;
        AutoScroll();
        return;
    }
    CTreeCtrl::OnTimer(nIDEvent);
}

// Only the scrolling ends here. As the flag is cleared with the timer, a later step can start it
// again.
void CRecordTree::OnKillFocus(CWnd* pNewWnd) {
    if (m_nTimer == 1) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
    CTreeCtrl::OnKillFocus(pNewWnd);
}

void CRecordTree::StopDragImage() {
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    // The image has to be ended on the window it was last entered on, and m_bDragInTree tells
    // which. So this runs before EndDragState, which clears that flag.
    EndNodeDrag(m_bDragInTree || view == nullptr ? static_cast<CWnd*>(this) : view, m_pDragImage);
    if (m_nTimer == 1) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
}

// May run twice in one drag: DropOnFormView and MoveRecord call it early, EndDrag calls it again.
// The two node handles stay, since MoveRecord still reads m_hDropItem afterwards.
void CRecordTree::EndDragState() {
    ReleaseCapture();
    m_bDragging = 0;
    m_bDragInTree = 0;
    SelectDropTarget(nullptr);
}

void CRecordTree::EndDrag(UINT message) {
    if (!m_bDragging) return;
    // Read first, because EndDragState clears the flag. Over the view only the left button drops;
    // a node dropped on itself does nothing.
    const BOOL overView = !m_bDragInTree;
    StopDragImage();
    if (overView) {
        if (message == WM_LBUTTONUP) DropOnFormView();
    } else if (m_hDropItem != nullptr && m_hDropItem != m_hDragItem) {
        if (message == WM_LBUTTONUP) MoveRecord(TRUE);
        if (message == WM_RBUTTONUP) MoveRecord(FALSE);
    }
    EndDragState();
}

void CRecordTree::CancelDrag() {
    if (!m_bDragging) return;
    if (CMedItem* item = GetNodeItem(m_hDragItem))
        if (HTREEITEM node = FindNode(item->GetItemName())) SelectItem(node);
    StopDragImage();
    EndDragState();
}

void CRecordTree::DropOnFormView() {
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
    // The command below runs before SendMessage returns, so the capture is given up first and the
    // view does not work with the mouse still held by the tree.
    EndDragState();
    CMedItem* item = GetNodeItem(m_hDragItem);
    if (item == nullptr) return;
    const CString name = item->GetItemName();
    HTREEITEM first = GetFirstVisibleItem();
    // Kept as text, since a tree node's handle does not outlive a rebuild of the tree while the
    // command runs. If the first visible node has no valid text, neither the scroll place nor the
    // selection is restored below.
    const CString firstText = IsValidNode(first) ? GetItemText(first) : CString();
    m_hDragItem = FindNode(name);
    doc->m_pDropRecItem = item;
    view->SendMessage(WM_COMMAND, kDropRecItem, 0);
    // The command runs synchronously: no slot outlives it, whether or not
    // the view took the item.
    doc->m_pDropRecItem = nullptr;
    if (!firstText.IsEmpty()) {
        if (HTREEITEM node = FindNode(firstText)) SelectSetFirstVisible(node);
        if (HTREEITEM node = FindNode(name)) SelectItem(node);
    }
    if (CFrameWnd* frame = pane->GetParentFrame()) frame->SetActiveView(view);
}

// --- moving records --------------------------------------------------------------------------------

void CRecordTree::RestoreMoved(CUndoRecord* record, CManageMedItm* mng) {
    // Lists 0 and 2 pair each item with its copy, last of the subtree first, so walking from the
    // tail restores the order: for A, B, C after P, A goes after P, B after A, C after B.
    CMedItemList& list = mng->GetItemList();
    CMedItem* anchor = record->m_list4.IsEmpty() ? nullptr : record->m_list4.GetHead();
    POSITION a = record->m_list0.GetTailPosition(), b = record->m_list2.GetTailPosition();
    while (a != nullptr && b != nullptr) {
        CMedItem* item = record->m_list0.GetPrev(a);
        CMedItem* copy = record->m_list2.GetPrev(b);
        // After a refusal halfway, some items are already in the list at the new place and the
        // rest are in no list.
        if (list.Find(item) != nullptr) mng->DelMedItemList(item);
        // The original object goes back with the copy's data, so pointers to it from elsewhere
        // stay good.
        mng->dataExchangeMedItem(item, copy);
        delete copy;
        mng->InsertMedItemListAfter(item, anchor, 0);
        anchor = item;
    }
    // Emptied before the caller deletes the record, which would otherwise still hold freed copies
    // and items that are back in the form.
    record->m_list0.RemoveAll();
    record->m_list2.RemoveAll();
}

int CRecordTree::MoveRecord(BOOL bInside) {
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    CMedItem* dragged = GetNodeItem(m_hDragItem);
    if (mng == nullptr || doc == nullptr || dragged == nullptr) return 0;
    CMedItem* target = IsValidNode(m_hDropItem) ? GetNodeItem(m_hDropItem) : nullptr;
    const bool onRoot = m_hDropItem != nullptr && !IsValidNode(m_hDropItem);
    CMedItemList& list = mng->GetItemList();
    ItemList subtree;
    GetSubtree(dragged, subtree);
    // A group may not lose its last member. Items of the same name do not count as staying, since
    // they change parent together with the dragged one.
    if (CMedItem* parent = dragged->GetParent()) {
        bool keeps = false;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr && !keeps;) {
            CMedItem* item = list.GetNext(pos);
            if (item == parent || subtree.Find(item) != nullptr ||
                item->GetItemName() == dragged->GetItemName())
                continue;
            keeps = item->GetParent() == parent;
        }
        if (!keeps) {
            frMessageBox(1960);
            return 0;
        }
    }
    // Copies before anything changes: a copy that cannot be had (message 2
    // from the form manager) moves nothing.
    ItemList copies;
    for (POSITION pos = subtree.GetHeadPosition(); pos != nullptr;) {
        CMedItem* copy = mng->CreateCopyItem(subtree.GetNext(pos), 0);
        if (copy == nullptr) {
            while (!copies.IsEmpty()) delete copies.RemoveHead();
            return 0;
        }
        copies.AddTail(copy);
    }
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RECTREEMOVE);
    if (record == nullptr) {
        while (!copies.IsEmpty()) delete copies.RemoveHead();
        return 0;
    }
    // The item before the record, read while the record is still in the list; RestoreMoved starts
    // from it.
    record->AddToList4(mng->GetPrevMedItem(dragged));
    ItemList twins;
    GetTwins(dragged, twins);
    // The new place is read before the records leave the list.
    UINT message = 0;
    bool refused = false;
    CMedItem* newParent = nullptr;
    CMedItem* anchor = nullptr;
    int newLevel = 1;
    if (onRoot) {
        CMedItem* head = nullptr;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr && head == nullptr;) {
            CMedItem* item = list.GetNext(pos);
            if (subtree.Find(item) == nullptr) head = item;
        }
        // On the root the record goes to the front and takes the level of the first item that
        // stays, or 1 if there is none or it is a literal.
        newLevel = head != nullptr && !IsLiteral(head) ? head->GetLevel() : 1;
    } else if (target == nullptr) {
        refused = true;
        message = 1954;
    } else if (!mng->EnableMoveRec(dragged, target)) {
        // No message number is set here, so this refusal shows no box at the end.
        refused = true;
    } else if (dragged->GetRepflag() && (target->GetParent() != nullptr || IsGroup(target))) {
        refused = true;
        message = 7010;
    } else if (IsGroup(target) && bInside) {
        // The record becomes the first member, right behind the group item. With a group at level
        // 5 and a first member at 10 it gets 10; with no other first member, 6.
        CMedItem* member = GetFirstMember(target);
        if (member == dragged) member = nullptr;
        newParent = target;
        newLevel = member != nullptr ? member->GetLevel() : target->GetLevel() + 1;
        anchor = target;
    } else if (IsGroup(target)) {
        newParent = target->GetParent();
        newLevel = target->GetLevel();
        CMedItem* next = GetNextSibling(target);
        if (next != nullptr) {
            anchor = mng->GetPrevMedItem(next);
        } else {
            ItemList below;
            GetSubtree(target, below);
            // The list is flat, so "after the group" means after the last item below it.
            anchor = below.GetTail();
        }
    } else {
        newParent = target->GetParent();
        newLevel = target->GetLevel();
        anchor = target;
    }
    // An anchor inside the moved records stands for the item before them.
    while (anchor != nullptr && subtree.Find(anchor) != nullptr) anchor = mng->GetPrevMedItem(anchor);
    // Done for a refused move too, since RestoreMoved needs both lists filled.
    for (POSITION a = subtree.GetTailPosition(), b = copies.GetTailPosition(); a != nullptr;) {
        CMedItem* item = subtree.GetPrev(a);
        record->AddToList2(copies.GetPrev(b));
        mng->DelMedItemList(item);
        record->AddToList0(item);
    }
    // Lists 0 and 2 are in take-out order: last of the subtree first.
    CMedItem* place = anchor;
    if (!refused)
        refused = !PlaceMoved(subtree, twins, newParent, newLevel - dragged->GetLevel(), place, message);
    CMedItem* moved = mng->SearchItem(dragged->GetItemName(), 1);
    if (!refused && moved != nullptr && !mng->EnableOccers(moved, 0)) {
        refused = true;
        message = 1966;
    }
    CMedGroup* part = !refused && moved != nullptr ? mng->SearchGroup(moved) : nullptr;
    if (part != nullptr && !mng->EnableAddGroupItem(moved, part, 1)) {
        refused = true;
        message = 7011;
    }
    if (!refused) {
        // CrossGroups may open a modal dialog, which must not come up while the tree holds the
        // capture.
        EndDragState();
        refused = !CrossGroups(dragged, twins);
    }
    if (refused) {
        RestoreMoved(record, mng);
        delete record;
        if (message != 0) frMessageBox(message);
        return 0;
    }
    if (anchor != nullptr) record->m_list5.AddTail(anchor);
    doc->PushUndoRecord(record);
    RefreshKeepTop(m_hDropItem);
    SelectByName(dragged->GetItemName());
    return 1;
}

// Stops at the first broken rule and leaves what it has placed; the caller restores it. Only the
// twins get the new parent: items further down keep theirs, which moves along.
BOOL CRecordTree::PlaceMoved(ItemList& subtree, ItemList& twins, CMedItem* newParent, int delta,
                             CMedItem*& anchor, UINT& message) {
    CManageMedItm* mng = GetMedMng();
    for (POSITION pos = twins.GetHeadPosition(); pos != nullptr;) {
        CMedItem* twin = twins.GetNext(pos);
        twin->SetParent(newParent);
        auto* text = dynamic_cast<CMedItemText*>(twin);
        if (text != nullptr && twin->IsText() && text->IsPrintGrp() &&
            !mng->EnablePrintGrp(twin, mng->SearchGroup(twin))) {
            text->SetPrintGrp(0);
            text->SetPrintGrpStr("");
        }
    }
    const bool repeated = UnderRepeat(newParent);
    for (POSITION pos = subtree.GetHeadPosition(); pos != nullptr;) {
        CMedItem* item = subtree.GetNext(pos);
        const int level = item->GetLevel() + delta;
        // Clamped so that the cast to a byte cannot wrap; the test below uses the unclamped level.
        // A child at 46 moved by 5 gives 51 and is refused.
        item->SetLevel(static_cast<BYTE>(level < 0 ? 0 : level > 255 ? 255 : level));
        const int inserted = mng->InsertMedItemListAfter(item, anchor, 0);
        if (inserted != MEDINSERT_REFUSED && mng->GetItemCount(0) > kMaxItems) {
            message = 504;
            return FALSE;
        }
        if (inserted == MEDINSERT_REFUSED || level > kMaxLevel) {
            message = 1953;
            return FALSE;
        }
        const bool shared = item->GetShareItem() != 0, brk = item->IsBreak() != 0;
        if ((IsSpecial(item) || IsAddonRecord(item) || AddonBarcode(item) != nullptr || shared || brk) &&
            repeated) {
            message = shared || brk ? 1961 : 1950;
            return FALSE;
        }
        if (IsDefinedOutput(item) && !IsSpecial(item) && !FitsPartition(item, message)) return FALSE;
        anchor = item;
    }
    return TRUE;
}

BOOL CRecordTree::FitsPartition(CMedItem* item, UINT& message) {
    CManageMedItm* mng = GetMedMng();
    CMedGroup* part = mng->SearchGroup(item);
    CRect partRect;
    if (part == nullptr || !mng->GetPartRect(part, partRect)) return TRUE;
    const CSize edit = GetEditSize();
    // The item's rectangle is relative to the partition. With a top of 1000 and a height of 500,
    // an item ending at 600 lies at 1600, past 1500, and is refused. The right limit is the edit
    // width, not the partition's own edge.
    const CRect area(partRect.left, partRect.top, edit.cx,
                     partRect.top + static_cast<int>(part->GetHeight()));
    CRect rect;
    mng->GetItmRect(item, rect, 1);
    rect.OffsetRect(partRect.TopLeft());
    if (rect.right > area.right) {
        message = 1955;
        return FALSE;
    }
    if (rect.bottom > area.bottom) {
        message = 1951;
        return FALSE;
    }
    return TRUE;
}

BOOL CRecordTree::CrossGroups(CMedItem* dragged, ItemList& twins) {
    CManageMedItm* mng = GetMedMng();
    const int type = mng->GetFormatType();
    // The parent is already the new one, as PlaceMoved ran before.
    const bool inBody = dragged->GetParent() != nullptr && mng->IsBodyRgrp(dragged->GetParent());
    if ((type == 2 || type == 3) && dragged->IsDefItem()) {
        WORD id = dragged->GetGrpcrssID();
        if (inBody) {
            // Inside the body the id becomes 2. A record leaving the body with 2 needs the user's
            // choice of 1 or 3, and a cancel undoes the whole move; other ids stay.
            id = 2;
        } else if (id == 2) {
            CDlgMoveRec dlg(this);
            dlg.SetPart(0);
            if (dlg.DoModal() != IDOK) return FALSE;
            id = dlg.IsTailPart() ? 3 : 1;
        }
        if (id != dragged->GetGrpcrssID())
            for (POSITION pos = twins.GetHeadPosition(); pos != nullptr;)
                twins.GetNext(pos)->SetGrpCRSS(id, 0);
    }
    if (type == 4 && dragged->IsDefItem() && !inBody) return FALSE;
    return TRUE;
}
