// The group tree's edits: partitions and items renamed in place and
// deleted, each as one undo step.
#include <memory>

#include "cmnmessage.h"
#include "cmnname.h"
#include "grouptree.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "posmng.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

constexpr UINT kNoMemory = 2, kSamePartName = 2511, kSameItemName = 2507;
constexpr UINT kAskDeletePart = 2516, kInGroup = 2860, kRecordEmpty = 1701;

}  // namespace

// --- label edits -----------------------------------------------------------------------------------

void CGroupTree::RenameSelected() {
    HTREEITEM selected = GetSelectedItem();
    if (!IsItemNode(selected) && !IsGroupNode(selected)) return;
    EditLabel(selected);
    LimitLabel();
}

// The editor takes no more than a name may hold, also from another
// program's clipboard text; the edit control cuts on a character.
void CGroupTree::LimitLabel() {
    CEdit* edit = GetEditControl();
    CKladeTreeView* pane = GetPane();
    if (edit == nullptr || pane == nullptr) return;
    // The limit follows the pane's selection, not the edited node, so the node must be selected
    // before this runs; OnBeginLabelEdit does that first.
    edit->LimitText(pane->GetSelGroup() != nullptr ? CMN_GROUPNAME_MAX : CMN_ITEMNAME_MAX);
}

// Handles the message OnBeginLabelEdit posts, so the limit is set once that notification has
// returned.
LRESULT CGroupTree::OnLimitLabel(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    LimitLabel();
    return 0;
}

void CGroupTree::EditLabelAgain(HTREEITEM hItem) {
    EditLabel(hItem);
    LimitLabel();
    // The reopened editor has the focus and ends when it loses it.
    if (GetEditControl() == nullptr) SetFocus();
}

// A refused name: its message, and the editor opens on the node again.
BOOL CGroupTree::RefuseLabel(HTREEITEM hItem, int message) {
    // Zero means the name was accepted. Callers pass the result of a name check straight in and
    // stop on TRUE, with the editor open again and nothing changed.
    if (message == 0) return FALSE;
    frMessageBox(static_cast<UINT>(message), 0);
    EditLabelAgain(hItem);
    return TRUE;
}

void CGroupTree::OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    HTREEITEM node = reinterpret_cast<NMTVDISPINFO*>(pNotifyStruct)->item.hItem;
    // The tests below ask the pane for its selected partition or item, so the node is selected
    // first. The result starts as 1, which refuses the edit, and becomes 0 only when one of the
    // tests passes.
    SelectItem(node);
    *pResult = 1;
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    if (pane == nullptr || mng == nullptr) return;
    const bool part = pane->GetSelGroup() != nullptr && mng->EnableChgPartName();
    // A partition needs EnableChgPartName(); an item must be unlocked and the edit mode other than
    // 3.
    const bool item =
        mng->GetEditMode() != 3 && pane->GetSelItem() != nullptr && pane->GetSelItem()->GetLockMode() == 0;
    if (!part && !item) return;
    *pResult = 0;
    PostMessage(WM_GROUPTREE_LIMITLABEL);
}

// The result stays 0, so the control does not take over the typed text itself; RenameGroup and
// RenameItem set the node's text once the name has passed their checks.
void CGroupTree::OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    const TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(pNotifyStruct)->item;
    HTREEITEM node = item.hItem;
    if (node == nullptr) return;
    SelectItem(node);
    // The text is null when the edit was cancelled. An empty or unchanged name also ends here,
    // without a message or an undo step.
    if (item.pszText == nullptr || item.pszText[0] == '\0') return;
    const CString text(item.pszText);
    if (text == GetItemText(node)) return;
    if (IsGroupNode(node))
        RenameGroup(node, text);
    else if (IsItemNode(node))
        RenameItem(node, text);
}

void CGroupTree::RenameGroup(HTREEITEM hItem, const CString& text) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) return;
    if (RefuseLabel(hItem, GroupNameChk(text))) return;
    CManageMedItm* mng = doc->GetMedMng();
    const CString oldName = GetItemText(hItem);
    // The partition is looked up by the name the node still shows; the node's own partition serves
    // if that finds none.
    CMedGroup* group = mng->SearchGroup(oldName);
    if (group == nullptr) group = GetNodeGroup(hItem);
    CStringList names;
    mng->GetGroupNameList(names, group);
    if (RefuseLabel(hItem, FindSameName(text, &names) ? kSamePartName : 0)) return;
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RENAMEPART);
    if (record == nullptr) return;
    // The copy has to be taken before SetName so that it keeps the old name; it goes into list 14
    // beside the changed partition in list 13.
    CMedGroup* copy = mng->CreateCopyGroup(group);
    if (copy == nullptr) {
        frMessageBox(kNoMemory, 0);
        doc->GetUndoMng()->FreeRecord(record, FALSE);
        return;
    }
    group->SetName(text);
    SetItemText(hItem, text);
    // The position manager is told the old and the new name, so oldName had to be read before the
    // node's text was replaced.
    mng->GetPosMng()->ChgGroupName(oldName, text);
    record->m_list13.AddTail(group);
    record->m_list14.AddTail(copy);
    doc->PushUndoRecord(record);
    if (IsShownInView(group)) doc->UpdateAllViews(nullptr, HINT_VIEWALL, nullptr);
}

// Works like RenameGroup, but a shared item takes the other items found under its name along, all
// in one undo record.
void CGroupTree::RenameItem(HTREEITEM hItem, const CString& text) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) return;
    if (RefuseLabel(hItem, ItemNameChk2(text))) return;
    CManageMedItm* mng = doc->GetMedMng();
    const CString oldName = GetItemText(hItem);
    CMedItem* item = mng->SearchItem(oldName, 1);
    if (item == nullptr) item = GetNodeItem(hItem);
    CStringList names;
    mng->GetItemNameList(names, item);
    if (RefuseLabel(hItem, FindSameName(text, &names) ? kSameItemName : 0)) return;
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RENAMEITEM);
    if (record == nullptr) return;
    CMedItemList renamed;
    if (item->GetShareItem()) mng->SearchShareItem(oldName, renamed);
    // An item that is not shared, or whose search finds nothing, is renamed alone; the loops below
    // need at least one entry.
    if (renamed.IsEmpty()) renamed.AddTail(item);
    // Every copy is taken before the first name changes, so that a refused
    // copy leaves all names as they were.
    CMedItemList copies;
    for (POSITION pos = renamed.GetHeadPosition(); pos != nullptr;) {
        CMedItem* copy = mng->CreateCopyItem(renamed.GetNext(pos), 0);
        if (copy == nullptr) {
            frMessageBox(kNoMemory, 0);
            // The copies made so far are not yet in the record, so they are deleted here one by
            // one before the record is freed.
            for (POSITION c = copies.GetHeadPosition(); c != nullptr;) delete copies.GetNext(c);
            doc->GetUndoMng()->FreeRecord(record, FALSE);
            return;
        }
        copies.AddTail(copy);
    }
    // Both lists are walked in step, as the copies were added in the order of the items. Three
    // items sharing a name give three entries in list 0 and three old states in list 2.
    for (POSITION pos = renamed.GetHeadPosition(), c = copies.GetHeadPosition(); pos != nullptr;) {
        CMedItem* shared = renamed.GetNext(pos);
        shared->SetItemName(text);
        record->AddToList0(shared);
        record->AddToList2(copies.GetNext(c));
        if (HTREEITEM node = FindItemNode(shared)) SetItemText(node, text);
    }
    if (CKladeTreeView* pane = GetPane()) pane->SetGroupFilled(TRUE);
    doc->PushUndoRecord(record);
}

// --- delete ------------------------------------------------------------------------------------------

void CGroupTree::DeleteSelected() {
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    if (pane == nullptr || mng == nullptr) return;
    CMedGroup* group = pane->GetSelGroup();
    CMedItem* item = pane->GetSelItem();
    // In edit mode 3 items cannot be deleted, while partitions still go on to their own check.
    if (mng->GetEditMode() == 3 && group == nullptr) return;
    // Goes on only with exactly one of the two selected: both null or both set make the comparison
    // true.
    if ((group == nullptr) == (item == nullptr)) return;
    if (item != nullptr) {
        if (item->GetLockMode() != 0) return;
        if (mng->GetMngGroupItem()->IsGroupElement(item)) {
            frMessageBox(kInGroup, 0);
            return;
        }
        DeleteSelectedItem(item);
    } else if (mng->EnableDeletePart(group)) {
        DeleteSelectedGroup(group);
    }
}

// The partition to select next is chosen before the deletion, while the neighbours can still be
// found from its position.
void CGroupTree::DeleteSelectedGroup(CMedGroup* group) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    if (mng->CheckLockItem(group)) return;
    CMedGroupList& groups = mng->GetGroupList();
    POSITION at = groups.Find(group);
    CMedGroup* next = nullptr;
    if (at != nullptr) {
        POSITION after = at, before = at;
        groups.GetNext(after);
        groups.GetPrev(before);
        // The following partition is preferred, then the preceding one. With A, B, C, deleting B
        // selects C and deleting C selects B; deleting a lone partition leaves null, and the root
        // is selected.
        next = after != nullptr ? groups.GetAt(after) : before != nullptr ? groups.GetAt(before) : nullptr;
    }
    // If the user declines or the deletion fails, the partition itself becomes the one to select,
    // so the selection ends where it was.
    if (frMessageBox(kAskDeletePart, 0) != IDOK || !doc->DeletePartition(group)) next = group;
    RefreshKeepScroll(GetPrevVisibleItem(GetSelectedItem()));
    HTREEITEM node = next != nullptr ? FindGroupNode(next) : nullptr;
    SelectItem(node != nullptr ? node : GetRootItem());
    SetFocus();
}

void CGroupTree::DeleteSelectedItem(CMedItem* item) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CMedGroup* group = mng->SearchGroup(item);
    CMedItem* next = nullptr;
    if (group != nullptr) {
        CTypedPtrList<CPtrList, CMedItem*>& items = group->GetItemList();
        if (POSITION at = items.Find(item)) {
            POSITION after = at, before = at;
            items.GetNext(after);
            items.GetPrev(before);
            // Same choice as for partitions, but among the items of one partition, so the
            // selection does not jump to another one.
            next = after != nullptr ? items.GetAt(after) : before != nullptr ? items.GetAt(before) : nullptr;
        }
    }
    // The row above is noted before the deletion and handed to the refresh as its anchor.
    HTREEITEM anchor = GetPrevVisibleItem(GetSelectedItem());
    if (!DeleteItem(item)) {
        if (HTREEITEM node = FindItemNode(item)) SelectItem(node);
    } else {
        doc->UpdateAllViews(nullptr, HINT_VIEWALL, nullptr);
        RefreshKeepScroll(anchor);
        HTREEITEM node = next != nullptr ? FindItemNode(next) : nullptr;
        // With no node for a neighbour the selection falls back to the partition, and to the root
        // if that has no node either.
        if (node == nullptr && group != nullptr) node = FindGroupNode(group);
        SelectItem(node != nullptr ? node : GetRootItem());
    }
    SetFocus();
}

// Returns 1 after a deletion and 0 if it was refused. The refusals come before the first change;
// afterwards the item, a bar's add-on and the share flags of remaining items go into one undo
// record.
int CGroupTree::DeleteItem(CMedItem* item) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr || item == nullptr) return 0;
    CManageMedItm* mng = doc->GetMedMng();
    CMedItemList& items = mng->GetItemList();
    CMedItem* parent = item->GetParent();
    // A record item keeps at least one member: another item of the same
    // parent must remain (an item of another record does not count).
    auto another = [&](CMedItem* also) {
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            CMedItem* other = items.GetNext(pos);
            if (other == nullptr || other == parent || other == item || other == also) continue;
            if (other->GetParent() == parent) return true;
        }
        return false;
    };
    if (parent != nullptr && !another(nullptr)) {
        frMessageBox(kRecordEmpty, 0);
        return 0;
    }
    auto* bar = item->GetKind() == MEDKIND_BAR ? dynamic_cast<CMedItemBar*>(item) : nullptr;
    CMedItem* addon = bar != nullptr ? bar->GetAddonItem() : nullptr;
    // The add-on is deleted with its bar, so it cannot count as the remaining member. A record
    // holding just a bar and its add-on passes the first test, as the add-on is found, and is
    // refused here.
    if (addon != nullptr && parent != nullptr && !another(addon)) {
        frMessageBox(kRecordEmpty, 0);
        return 0;
    }
    CUndoRecord* record = doc->NewUndoRecord(UNDO_GRPTREEDELETE);
    if (record == nullptr) return 0;
    CMedGroup* group = mng->SearchGroup(item);
    CRect repaint;
    // The rectangle is taken while the item still exists, since the repaint happens after its
    // deletion. It is shifted by the part's corner when there is a part.
    mng->GetItmRect(item, repaint, 0);
    CRect partRect;
    if (group != nullptr && mng->GetPartRect(group, partRect)) repaint.OffsetRect(partRect.TopLeft());
    if (bar != nullptr) {
        // The add-on's predecessor is read before the add-on leaves the list. A bar without an
        // add-on enters null for both.
        CMedItem* beforeAddon = addon != nullptr ? mng->GetPrevMedItem(addon) : nullptr;
        if (addon != nullptr) mng->DelMedItemList(addon);
        record->AddToList9(addon);
        record->AddToList10(beforeAddon);
    }
    doc->GetUndoMng()->AddMedItemPart(item, group, record, FALSE);
    // Read after the add-on has gone, so the add-on cannot be recorded as the predecessor. With X,
    // add-on, bar in the list, X is entered for both.
    record->AddToList4(mng->GetPrevMedItem(item));
    mng->DelMedItemSelect(item);
    // Name and share flag are read before DelMedItem, because the item is not touched after it.
    const CString name = item->GetItemName();
    const bool shared = item->GetShareItem() != 0;
    mng->DelMedItem(item);
    CRectHint hint(repaint);
    doc->UpdateAllViews(nullptr, HINT_RECT, &hint);
    if (shared) {
        CMedItemList twins;
        CMedItem* origin = mng->SearchShareItem(name, twins);
        CMedItem* changed = nullptr;
        // One item left over no longer shares with anything and loses its flags. If several are
        // left and none is the origin, the first becomes it: deleting the origin of three leaves
        // two, and the head takes over. Otherwise the flags stay.
        if (twins.GetCount() == 1 || (twins.GetCount() > 1 && origin == nullptr)) changed = twins.GetHead();
        if (changed != nullptr) {
            // The copy must precede the flag changes to hold the old state; changed item and copy
            // go into lists 1 and 3.
            CMedItem* copy = mng->CreateCopyItem(changed, 0);
            if (copy != nullptr) {
                if (twins.GetCount() == 1) {
                    changed->SetShareItem(0);
                    changed->SetShareOrg(0);
                } else {
                    changed->SetShareOrg(1);
                }
                record->AddToList1(changed);
                record->AddToList3(copy);
            }
        }
    }
    // Pushed last, when the changes to the remaining shared items are recorded too, so that a
    // single undo step covers them with the deletion.
    doc->PushUndoRecord(record);
    doc->UpdateAllViews(nullptr, HINT_CURSOR, nullptr);
    doc->UpdateAllViews(nullptr, HINT_CLEARTRACKER, nullptr);
    return 1;
}
