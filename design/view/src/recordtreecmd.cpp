// The record tree's editing commands: rename, properties, record item
// definitions, delete, level, inserts and break information. Each change is
// one undo step, its record opened before anything is changed; a copy that
// cannot be had (memory) gives message 2 and changes nothing.
#include "blockinfo.h"
#include "cmnmessage.h"
#include "cmnname.h"
#include "dlgbreak.h"
#include "dlgsetitemrec.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "medrecord.h"
#include "mnggroupitem.h"
#include "reclevel.h"
#include "recordclass.h"
#include "recordtree.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

using namespace recordclass;

using ItemList = CTypedPtrList<CPtrList, CMedItem*>;

// The check is made before the insert, so with 1999 counted items one more is let in and with 2000
// message 504 appears.
constexpr int kMaxItems = 2000;
// This is the upper bound of the level dialog when nothing deeper limits it, and the depth at
// which SetLevelDeep gives up.
constexpr int kMaxLevel = 48;
constexpr int kRecordCopyMask = 0x10000;
constexpr int kToolNone = 45;

// Copies every item of a list (paired in order); false when a copy cannot
// be had (the form manager has shown message 2), the copies made deleted.
bool CopyAll(CManageMedItm* mng, ItemList& items, ItemList& copies) {
    // The caller passes an empty copies list: a failure empties it completely. After success the
    // caller owns the copies until an undo record takes them, so each early return has to delete
    // them.
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
        CMedItem* copy = mng->CreateCopyItem(items.GetNext(pos), 0);
        if (copy == nullptr) {
            while (!copies.IsEmpty()) delete copies.RemoveHead();
            return false;
        }
        copies.AddTail(copy);
    }
    return true;
}

// Whether a parent keeps a member besides the item (and items of its name):
// scanning the list from the parent, an item whose parent is P, or with
// anyItem, any item at all.
bool KeepsMember(CMedItemList& list, CMedItem* parent, CMedItem* item, bool anyItem,
                 CMedItem* also = nullptr) {
    // A parent that is not in the list gives a null position, which counts as keeping no member.
    POSITION pos = list.Find(parent);
    while (pos != nullptr) {
        CMedItem* next = list.GetNext(pos);
        // Find returns the position of the parent itself, so the first item read is the parent and
        // is skipped here. Items with the same name leave together with the item and cannot count
        // as remaining members.
        if (next == parent || next == item || next == also || next->GetItemName() == item->GetItemName())
            continue;
        if (anyItem || next->GetParent() == parent) return true;
    }
    return false;
}

}  // namespace

// The tree takes the focus first: focus moved away from an open editor
// would end the edit again at once.
void CRecordTree::EditAgain(HTREEITEM hItem) {
    SetFocus();
    EditLabel(hItem);
}

// --- rename ----------------------------------------------------------------------------------------

void CRecordTree::OnRename() {
    HTREEITEM node = GetSelectedItem();
    if (IsValidNode(node)) EditLabel(node);
}

// A result of 1 tells the tree control to refuse the edit. It is set first, so each early return
// refuses, and only an item that passes all the checks sets it to 0.
void CRecordTree::OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTVDISPINFO*>(pNotifyStruct);
    *pResult = 1;
    // The node is selected before the pane is asked for its item, because the checks below run on
    // the pane's selection and not on the node.
    SelectItem(info->item.hItem);
    CManageMedItm* mng = GetMedMng();
    CKladeTreeView* pane = GetPane();
    CMedItem* item = pane != nullptr ? pane->GetSelItem() : nullptr;
    if (mng == nullptr || item == nullptr || mng->GetEditMode() == 3 || !mng->EnableChgItemName(item)) return;
    if (IsFiller(item)) {
        frMessageBox(2515);
        return;
    }
    if (item->GetLockMode() != 0) return;
    *pResult = 0;
}

// The result stays 0, so the control does not take over the typed text by itself. The node gets
// its new text from SetItemText at the end, once the items are renamed and the undo step is
// pushed.
void CRecordTree::OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTVDISPINFO*>(pNotifyStruct);
    *pResult = 0;
    HTREEITEM node = info->item.hItem;
    SelectItem(node);
    // The control passes a null text when the edit was cancelled.
    if (info->item.pszText == nullptr) return;
    const CString text = info->item.pszText;
    // The node still shows the old name at this point, and that name is the key by which the item
    // is found below.
    const CString old = GetItemText(node);
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    if (text.IsEmpty() || text == old || mng == nullptr || doc == nullptr) return;
    if (const int message = ItemNameChk2(text)) {
        frMessageBox(message);
        EditAgain(node);
        return;
    }
    CMedItem* item = mng->SearchItem(old, 1);
    if (item == nullptr) return;
    CStringList names;
    mng->GetItemNameList(names, item);
    // A name already in use reopens the editor, as a malformed one does above; nothing has been
    // changed or copied yet.
    if (FindSameName(text, &names)) {
        frMessageBox(2507);
        EditAgain(node);
        return;
    }
    // All twins are renamed together, since the item is looked up by its name and they have to go
    // on sharing one.
    ItemList twins, copies;
    GetTwins(item, twins);
    if (!CopyAll(mng, twins, copies)) return;
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RENAMEITEM);
    if (record == nullptr) {
        while (!copies.IsEmpty()) delete copies.RemoveHead();
        return;
    }
    // Both lists run in step: the copies were made in the order of the twins. List 0 takes the
    // changed item and list 2 its copy from before the change, at the same index.
    for (POSITION a = twins.GetHeadPosition(), b = copies.GetHeadPosition(); a != nullptr;) {
        CMedItem* twin = twins.GetNext(a);
        twin->SetItemName(text);
        record->AddToList0(twin);
        record->AddToList2(copies.GetNext(b));
    }
    doc->PushUndoRecord(record);
    SetItemText(node, text);
    if (CKladeTreeView* pane = GetPane()) pane->m_bRecordFilled = 1;
}

// --- properties ------------------------------------------------------------------------------------

void CRecordTree::OnProperty() {
    CKladeDoc* doc = GetDocument();
    CKladeTreeView* pane = GetPane();
    if (doc == nullptr || pane == nullptr) return;
    CMedItem* item = pane->GetSelItem();
    // With no item selected the command applies to the document's own properties.
    if (item == nullptr) {
        doc->EditDocProperties();
        if (HTREEITEM root = GetRootItem()) SelectSetFirstVisible(root);
        SetFocus();
        return;
    }
    // The node is looked up under the present name, because the dialog may change it. SelectByName
    // at the end reads the name again and so finds the item under its new one.
    HTREEITEM node = FindNode(item->GetItemName());
    const int kind = item->GetKind();
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    // For a record item in a form for which IsCrtbyRec holds, the record item kind decides which
    // dialog opens. A kind of 0, or one equal to the item's own kind, leads to the ordinary
    // property dialog.
    const int shown = kind == MEDKIND_REC && IsCrtbyRec() && rec != nullptr ? rec->GetRecItmKind() : kind;
    if (IsCrtbyRec() && shown != 0 && shown != kind)
        EditRecItemDef(item);
    else
        doc->EditItemProperty(item, TRUE);
    RefreshKeepTop(node);
    SelectByName(item->GetItemName());
}

// Shows the definition dialog and writes its values back as one undo step. The copy is taken
// before the dialog opens; it is deleted on cancel or without a record, and otherwise goes into
// the record as the state before.
void CRecordTree::EditRecItemDef(CMedItem* item) {
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    if (mng == nullptr || doc == nullptr || rec == nullptr) return;
    CMedItem* copy = mng->CreateCopyItem(item, kRecordCopyMask);
    if (copy == nullptr) return;
    const bool body = mng->IsBodyRgrp(item) != 0 && mng->GetDenData() != nullptr;
    // The body start is read before the item changes and again after the setters, so the record
    // holds both values. Outside the body group, or without its data, neither is stored.
    const short startBefore = body ? static_cast<short>(mng->GetDenData()->m_strpos) : 0;
    CStringList names;
    mng->GetItemNameList(names, item);
    CDlgSetItemRec dlg(this);
    dlg.m_pNameList = &names;
    dlg.m_strName = item->GetItemName();
    // The length, the decimals and the selection info are each handed over twice, so the dialog
    // can tell the edited value from the one it started with.
    dlg.m_nLength = dlg.m_nOrgLength = item->GetLength();
    dlg.m_nKind = rec->GetRecItmKind();
    dlg.m_bTextBox = rec->IsRecTextBox();
    dlg.m_nUnder0 = dlg.m_nOrgUnder0 = rec->GetDecimal();
    dlg.m_strSelectInfo = dlg.m_strOrgSelectInfo = rec->GetRecSelectInfo();
    if (dlg.DoModal() != IDOK) {
        delete copy;
        return;
    }
    // The record comes first: without it the item keeps what it had.
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RECSETTING);
    if (record == nullptr) {
        doc->SetTool(kToolNone);
        delete copy;
        return;
    }
    rec->SetItemName(dlg.m_strName);
    rec->SetLength(static_cast<short>(dlg.m_nLength));
    rec->SetRecItmKind(dlg.m_nKind);
    rec->SetDecimal(static_cast<BYTE>(dlg.m_nUnder0));
    rec->SetRecSelectInfo(dlg.m_strSelectInfo);
    // The text box setting is kept for kind 4 only; with another kind 0 is stored, whatever the
    // dialog holds.
    rec->SetRecTextBox(dlg.m_nKind == 4 ? dlg.m_bTextBox : 0);
    CUndoMng* undo = doc->GetUndoMng();
    // The same call files both states: FALSE marks the changed item, TRUE the copy from before.
    undo->AddMedItemPart(item, nullptr, record, FALSE);
    undo->AddMedItemPart(copy, nullptr, record, TRUE);
    if (body) {
        record->m_nBodyStartAfter = static_cast<short>(mng->GetDenData()->m_strpos);
        record->m_nBodyStartBefore = startBefore;
    }
    doc->PushUndoRecord(record);
    if (IsGroup(item)) doc->UpdateAllViews(nullptr, HINT_VIEWALL, nullptr);
}

// --- delete ----------------------------------------------------------------------------------------

void CRecordTree::OnDelete() {
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    CMedItem* item = pane != nullptr ? pane->GetSelItem() : nullptr;
    if (item == nullptr || mng == nullptr || item->GetLockMode() != 0) return;
    ItemList twins;
    GetTwins(item, twins);
    // One twin that is a group element is enough to refuse the deletion of them all.
    for (POSITION pos = twins.GetHeadPosition(); pos != nullptr;)
        if (mng->GetMngGroupItem()->IsGroupElement(twins.GetNext(pos))) {
            frMessageBox(2860);
            return;
        }
    if (!mng->EnableDeleteItem(item) || mng->GetEditMode() == 3) return;
    if (IsAddonRecord(item)) {
        frMessageBox(2514);
        return;
    }
    CMedItemList& list = mng->GetItemList();
    POSITION at = list.Find(item);
    CMedItem* keep = nullptr;
    if (at != nullptr) {
        // GetNext and GetPrev move the positions to the neighbours and leave null at an end of the
        // list. In a list A, B, C, deleting B selects C afterwards and deleting C selects B; a
        // lone item leaves an empty name.
        POSITION next = at, prev = at;
        list.GetNext(next);
        list.GetPrev(prev);
        keep = next != nullptr ? list.GetAt(next) : prev != nullptr ? list.GetAt(prev) : nullptr;
    }
    // The name is carried over the deletion instead of the pointer, because the neighbour may be
    // an add-on record that goes with its bar code.
    const CString keepName = keep != nullptr ? keep->GetItemName() : CString();
    HTREEITEM node = GetSelectedItem();
    // The node above is fetched while the selected node still exists, as a place in the tree to
    // come back to after the refresh.
    HTREEITEM above = node != nullptr ? GetPrevVisibleItem(node) : nullptr;
    if (!DeleteRecordItem(item)) return;
    RefreshKeepTop(above);
    SelectByName(keepName);
}

// Returns 1 when the item was deleted and 0 when it was refused or memory ran out. Everything that
// can fail is done before the first change, so a result of 0 leaves the form as it was.
int CRecordTree::DeleteRecordItem(CMedItem* item) {
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    if (mng == nullptr || doc == nullptr) return 0;
    CMedItemList& list = mng->GetItemList();
    if (CMedItem* parent = item->GetParent()) {
        // A parent may not be left empty. A plain item needs another item with the same parent;
        // for a group any further item behind the parent will do, as the group's own members move
        // up to that parent.
        if (!KeepsMember(list, parent, item, IsGroup(item))) {
            frMessageBox(1960);
            return 0;
        }
    }
    // The add-on record is deleted along with its bar code, so its parent is checked too, with the
    // bar code left out of the count. If a parent holds just these two, the first check passes
    // because of the add-on, and this one refuses.
    CMedItemBar* bar = AddonBarcode(item);
    CMedItemRec* addon = bar != nullptr ? bar->GetAddonItem() : nullptr;
    if (addon != nullptr && addon->GetParent() != nullptr &&
        !KeepsMember(list, addon->GetParent(), addon, false, item)) {
        frMessageBox(1960);
        return 0;
    }
    // Members of a deleted group move up: copies first, so that a copy that
    // cannot be had changes nothing.
    ItemList members, memberCopies;
    // Only direct members are collected; deeper items keep their own parent. The scan starts
    // behind the group and ends at the first literal.
    if (IsGroup(item)) {
        POSITION pos = list.Find(item);
        if (pos != nullptr) list.GetNext(pos);
        while (pos != nullptr) {
            CMedItem* next = list.GetNext(pos);
            if (IsLiteral(next)) break;
            if (next->GetParent() == item) members.AddTail(next);
        }
        if (!CopyAll(mng, members, memberCopies)) return 0;
    }
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RECTREEDELETE);
    if (record == nullptr) {
        while (!memberCopies.IsEmpty()) delete memberCopies.RemoveHead();
        return 0;
    }
    // Predecessors are recorded while the items are still in the list, since they mark the place
    // to which an undo has to return them.
    record->AddToList4(mng->GetPrevMedItem(item));
    ItemList twins;
    GetTwins(item, twins);
    // Shared items on the form are recorded one by one, each with its own partition and
    // predecessor. The walk runs from the tail, the same order in which they are deleted below.
    if (IsDefinedOutput(item) && item->GetShareItem()) {
        for (POSITION pos = twins.GetTailPosition(); pos != nullptr;) {
            CMedItem* twin = twins.GetPrev(pos);
            record->AddToList1Part(twin, mng->SearchGroup(twin));
            record->AddToList4(mng->GetPrevMedItem(twin));
        }
    } else if (IsDefinedOutput(item)) {
        record->AddToList1Part(item, mng->SearchGroup(item));
    } else {
        record->AddToList1Part(item, nullptr);
    }
    for (POSITION a = members.GetHeadPosition(), b = memberCopies.GetHeadPosition(); a != nullptr;) {
        CMedItem* member = members.GetNext(a);
        // Members take the place of their group: if the group is on level 2 and its members on
        // level 3, they go to level 2 under the group's parent.
        member->SetLevel(item->GetLevel());
        member->SetParent(item->GetParent());
        record->AddToList0(member);
        record->AddToList2(memberCopies.GetNext(b));
    }
    // Only the low four bits of the type count here, so 0x16 is treated like 6. The manager's
    // matching pointer is reset before the items are taken out, so that it does not outlast the
    // group.
    const int low = item->GetType() & 0x0F;
    if (low == 6) mng->SetZipGrp(nullptr);
    if (low == 8 || low == 9) mng->SetIdGrp(nullptr);
    for (POSITION pos = twins.GetTailPosition(); pos != nullptr;) mng->DelMedItem(twins.GetPrev(pos));
    // The item is read again after DelMedItem, which therefore has to leave the object alive; the
    // undo record refers to it as well.
    if (item->GetKind() == MEDKIND_BAR) {
        auto* barcode = dynamic_cast<CMedItemBar*>(item);
        CMedItemRec* record9 = barcode != nullptr ? barcode->GetAddonItem() : nullptr;
        if (record9 != nullptr && list.Find(record9) != nullptr) {
            // The predecessor has to be read before the add-on leaves the list, as it cannot be
            // found from there afterwards.
            record->AddToList10(mng->GetPrevMedItem(record9));
            mng->DelMedItemList(record9);
            record->AddToList9(record9);
        }
    }
    doc->PushUndoRecord(record);
    return 1;
}

// --- level -----------------------------------------------------------------------------------------

void CRecordTree::OnLevel() {
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    CMedItem* sel = pane != nullptr ? pane->GetSelItem() : nullptr;
    if (sel == nullptr || mng == nullptr || doc == nullptr) return;
    CMedItem* parent = sel->GetParent();
    const int base = parent != nullptr ? parent->GetLevel() : 0;
    CMedItemList& list = mng->GetItemList();
    // Without a parent the siblings are the top-level items, and the scan starts at the head of
    // the list.
    POSITION pos = parent != nullptr ? list.Find(parent) : list.GetHeadPosition();
    ItemList siblings;
    // The smallest level found among the members of the siblings; 0 means that none has been found
    // yet.
    int lowest = 0;
    CMedItem* lastSibling = nullptr;
    while (pos != nullptr) {
        CMedItem* item = list.GetNext(pos);
        if (IsLiteral(item)) break;
        if (item == parent) continue;
        if (item->GetParent() == parent) {
            // Twins are added together with the first of them met, and the Find calls keep an item
            // from entering the list twice. A double entry would be changed and recorded twice.
            if (siblings.Find(item) == nullptr) {
                ItemList twins;
                GetTwins(item, twins);
                for (POSITION t = twins.GetHeadPosition(); t != nullptr;) {
                    CMedItem* twin = twins.GetNext(t);
                    if (siblings.Find(twin) == nullptr) siblings.AddTail(twin);
                }
            }
            if (!item->GetShareItem())
                if (CMedItem* member = GetFirstMember(item))
                    if (lowest == 0 || member->GetLevel() < lowest) lowest = member->GetLevel();
            lastSibling = item;
        } else if (lowest == 0 && lastSibling != nullptr && item->GetParent() == lastSibling) {
            lowest = item->GetLevel();
        }
    }
    CRecLevelDlg dlg(this);
    dlg.m_level = sel->GetLevel();
    // The new level has to lie between the parent and the nearest deeper members. With the parent
    // on 2, the item on 3 and the lowest member on 5, the range is 3 to 4; without members it is 3
    // to 48. An item already on its parent's level may stay there.
    dlg.m_lowest = static_cast<BYTE>(sel->GetLevel() == base ? base : base + 1);
    dlg.m_highest = static_cast<BYTE>(lowest != 0 ? lowest - 1 : kMaxLevel);
    if (dlg.DoModal() != IDOK) return;
    // The copies are made only after the dialog is confirmed, so a cancel has nothing to free.
    ItemList copies;
    if (!CopyAll(mng, siblings, copies)) return;
    CUndoRecord* record = doc->NewUndoRecord(UNDO_RECLEVEL);
    if (record == nullptr) {
        while (!copies.IsEmpty()) delete copies.RemoveHead();
        return;
    }
    for (POSITION a = siblings.GetHeadPosition(), b = copies.GetHeadPosition(); a != nullptr;) {
        CMedItem* item = siblings.GetNext(a);
        // All siblings get the chosen level, not just the selected one, so that the items of one
        // parent stay on the same level.
        item->SetLevel(static_cast<BYTE>(dlg.m_level));
        record->AddToList0(item);
        record->AddToList2(copies.GetNext(b));
    }
    doc->PushUndoRecord(record);
}

// --- inserts ---------------------------------------------------------------------------------------

void CRecordTree::OnInsertRecordOnly() {
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    if (pane == nullptr || mng == nullptr || doc == nullptr) return;
    if (mng->GetItemCount(1) >= kMaxItems) {
        frMessageBox(504);
        return;
    }
    // The record is created before the item, so a failure here leaves nothing to free and no
    // automatic name given out.
    CUndoRecord* record = doc->NewUndoRecord(UNDO_NEWRECITEM);
    if (record == nullptr) return;
    auto* item = new CMedItemRec(0);
    item->SetLength(1);
    mng->SetAutoName(item, doc->GetRegData(), 0);
    CMedItem* sel = pane->GetSelItem();
    // With no selection the new item joins the level of the first node, or level 1 in an empty
    // tree. Next to a plain item it becomes a sibling. In a group it becomes a member: on the
    // first member's level, or on 4 in an empty group of level 3.
    if (sel == nullptr) {
        HTREEITEM root = GetRootItem();
        HTREEITEM first = root != nullptr ? GetChildItem(root) : nullptr;
        CMedItem* firstItem = first != nullptr ? GetNodeItem(first) : nullptr;
        item->SetLevel(static_cast<BYTE>(firstItem != nullptr ? firstItem->GetLevel() : 1));
    } else if (!IsGroup(sel)) {
        item->SetLevel(sel->GetLevel());
        item->SetParent(sel->GetParent());
    } else {
        CMedItem* member = GetFirstMember(sel);
        item->SetParent(sel);
        item->SetLevel(static_cast<BYTE>(member != nullptr ? member->GetLevel() : sel->GetLevel() + 1));
    }
    const int inserted = IsCrtbyRec() ? mng->InsertMedItemListAfter(item, nullptr, 1)
                                      : mng->InsertMedItemListAfter(item, sel, sel == nullptr);
    // A refused item belongs to nobody else, and its record has not been pushed, so both are
    // deleted here.
    if (inserted == MEDINSERT_REFUSED) {
        delete item;
        delete record;
        frMessageBox(504);
        return;
    }
    record->AddToList0(item);
    // The predecessor is read after the insert, so it is the place the item really got.
    record->AddToList4(mng->GetPrevMedItem(item));
    doc->PushUndoRecord(record);
    RefreshKeepTop(GetSelectedItem());
    SelectByName(item->GetItemName());
}

void CRecordTree::OnInsertGroup() {
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    CMedItem* sel = pane != nullptr ? pane->GetSelItem() : nullptr;
    if (sel == nullptr || mng == nullptr || doc == nullptr) return;
    if (sel->GetRepflag()) {
        frMessageBox(7010);
        return;
    }
    if (mng->GetItemCount(1) >= kMaxItems) {
        frMessageBox(504);
        return;
    }
    // The whole subtree is copied and not just the selected item, because pushing the item down
    // one level can push its members down as well.
    ItemList subtree, copies;
    GetSubtree(sel, subtree);
    if (!CopyAll(mng, subtree, copies)) return;
    auto dropCopies = [&copies] {
        while (!copies.IsEmpty()) delete copies.RemoveHead();
    };
    CUndoRecord* record = doc->NewUndoRecord(UNDO_NEWGROUPITEM);
    if (record == nullptr) {
        dropCopies();
        return;
    }
    auto* group = new CMedItemRec(RECTYPE_GROUP);
    mng->SetAutoName(group, doc->GetRegData(), 0);
    for (POSITION a = subtree.GetHeadPosition(), b = copies.GetHeadPosition(); a != nullptr;) {
        record->AddToList0(subtree.GetNext(a));
        record->AddToList2(copies.GetNext(b));
    }
    // The group takes over the level and the parent of the selected item, which then becomes its
    // member.
    group->SetLevel(sel->GetLevel());
    group->SetParent(sel->GetParent());
    const CSize frame = mng->GetRepeatFrame(sel);
    group->SetRepw(static_cast<WORD>(frame.cx));
    group->SetReph(static_cast<WORD>(frame.cy));
    // The predecessor is taken before the insert, so that the group lands directly in front of the
    // selected item.
    CMedItem* prev = mng->GetPrevMedItem(sel);
    record->AddToList1(group);
    record->AddToList4(prev);
    // Up to here the subtree is unchanged, so a refusal needs no restoring.
    if (mng->InsertMedItemListAfter(group, prev, 0) == MEDINSERT_REFUSED) {
        dropCopies();
        delete group;
        delete record;
        frMessageBox(504);
        return;
    }
    ItemList twins;
    GetTwins(sel, twins);
    // The parents have to be set before SetLevelDeep runs, as it finds the members by their
    // parent.
    for (POSITION pos = twins.GetHeadPosition(); pos != nullptr;) twins.GetNext(pos)->SetParent(group);
    bool failed = false;
    // With the item on 3 and its members on 4, the group stays on 3, the item goes to 4 and the
    // members to 5.
    if (!SetLevelDeep(group, sel->GetLevel())) {
        frMessageBox(1953);
        failed = true;
    }
    CMedGroup* part = mng->SearchGroup(sel);
    if (part != nullptr && !mng->EnableAddGroupItem(sel, part, 1)) {
        frMessageBox(7011);
        failed = true;
    }
    if (failed) {
        // The saved data goes back into the live items by an exchange with their copies, so
        // pointers to those items stay valid. The copies then hold the rejected state and are
        // dropped.
        for (POSITION a = subtree.GetHeadPosition(), b = copies.GetHeadPosition(); a != nullptr;)
            mng->dataExchangeMedItem(subtree.GetNext(a), copies.GetNext(b));
        dropCopies();
        mng->DelMedItemList(group);
        delete group;
        delete record;
        return;
    }
    doc->PushUndoRecord(record);
    RefreshKeepTop(GetSelectedItem());
    SelectByName(group->GetItemName());
}

// Puts the group on the given level and pushes down each direct member that would then stand on
// the same level, and so on through the tree. Members already deeper stay put, as the gap takes up
// the shift.
int CRecordTree::SetLevelDeep(CMedItem* group, int level) {
    if (level > kMaxLevel) return 0;
    group->SetLevel(static_cast<BYTE>(level));
    CManageMedItm* mng = GetMedMng();
    if (mng == nullptr) return 1;
    CMedItemList& list = mng->GetItemList();
    POSITION pos = list.Find(group);
    if (pos != nullptr) list.GetNext(pos);
    int result = 1;
    while (pos != nullptr) {
        CMedItem* item = list.GetNext(pos);
        if (IsLiteral(item)) break;
        // A failure further down does not stop the scan, so levels may already have changed when 0
        // is returned; the caller has to restore them.
        if (item->GetParent() == group && item->GetLevel() == level && !SetLevelDeep(item, level + 1))
            result = 0;
    }
    return result;
}

// --- break information -----------------------------------------------------------------------------

void CRecordTree::OnBreakInfo() {
    CKladeTreeView* pane = GetPane();
    CManageMedItm* mng = GetMedMng();
    CKladeDoc* doc = GetDocument();
    CMedItem* sel = pane != nullptr ? pane->GetSelItem() : nullptr;
    if (sel == nullptr || mng == nullptr || doc == nullptr) return;
    CStringList headers, footers;
    CMedGroupList& parts = mng->GetGroupList();
    for (POSITION pos = parts.GetHeadPosition(); pos != nullptr;) {
        const CString name = parts.GetNext(pos)->GetName();
        // The first two letters of the partition name sort it: a name such as CH1 is offered as a
        // header, CF1 as a footer, and others are left out.
        if (name.Left(2) == "CH") headers.AddTail(name);
        if (name.Left(2) == "CF") footers.AddTail(name);
    }
    // The copy holds the break settings from before the dialog. It belongs to this method until
    // the record takes it, hence the deletes on cancel and on a missing record.
    CMedItem* copy = mng->CreateCopyItem(sel, 0);
    if (copy == nullptr) return;
    CDlgBreakInfo dlg(this);
    dlg.SetPartNameList(&headers, &footers);
    dlg.SetBreak(sel->IsBreak());
    dlg.SetBreakCtrl(sel->GetBreakCtrl());
    dlg.SetCtrlName(sel->GetCHName(), sel->GetCFName());
    const bool listForm = mng->GetFormatType() == 5;
    dlg.SetPartOutEnable(listForm ? 1 : 0);
    // The block information is consulted for format type 5 only; for other types the condition
    // ends before that call.
    dlg.SetBlockEnable(listForm && mng->GetBlockInfo()->IsBlock() ? 1 : 0);
    if (dlg.DoModal() != IDOK) {
        delete copy;
        return;
    }
    // The record comes first: without it the item keeps its break.
    CUndoRecord* record = doc->NewUndoRecord(UNDO_CTRLBREAK);
    if (record == nullptr) {
        delete copy;
        return;
    }
    sel->SetBreak(dlg.GetBreak());
    sel->SetBreakCtrl(dlg.GetBreakCtrl());
    sel->SetCHName(dlg.GetCHName());
    sel->SetCFName(dlg.GetCFName());
    // Break changes have their own pair of lists: 11 for the changed item, 12 for its copy from
    // before.
    record->AddToList11(sel);
    record->AddToList12(copy);
    doc->PushUndoRecord(record);
}
