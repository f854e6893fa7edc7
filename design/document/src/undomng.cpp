// The undo records, their snapshots and the undo manager.
#include "undomng.h"

#include <cstring>
#include <new>

#include "blockinfo.h"
#include "cmnmessage.h"
#include "itementry.h"
#include "medgroup.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "ovditem.h"
#include "ovdline.h"
#include "posmng.h"
#include "undokinds.h"

// --- snapshots ---------------------------------------------------------------------------------------

CUndoSetting::CUndoSetting() { std::memset(&m_medConst, 0, sizeof m_medConst); }

// Holds a byte copy, so later changes to the caller's block do not reach the snapshot. The block
// is read without a test and must not be null.
void CUndoSetting::SetConst(const tagmedConst* block) {
    std::memset(&m_medConst, 0, sizeof m_medConst);
    std::memcpy(&m_medConst, block, sizeof m_medConst);
}

// An exchange instead of a copy: afterwards the snapshot holds what the block held, so the same
// call serves undo and redo, and two calls in a row restore both sides.
void CUndoSetting::SwapConst(tagmedConst* block) {
    tagmedConst held = m_medConst;
    m_medConst = *block;
    *block = held;
}

void CUndoSetting::CopyScript(CMngScript* script) { m_mngScript.CopyScript(script); }

void CUndoSetting::SwapScript(CMngScript* script) {
    CMngScript held;
    // The stored script is saved first because the next step overwrites it. All three steps go
    // through CopyScript.
    held.CopyScript(&m_mngScript);
    m_mngScript.CopyScript(script);
    script->CopyScript(&held);
}

void CUndoSetting::CopyMngSub(CMngSub* sub) { m_mngSub.CopyUndoMed(sub); }

// The same three-step exchange as for the script, with CopyUndoMed as the copy.
void CUndoSetting::SwapMngSub(CMngSub* sub) {
    CMngSub held;
    held.CopyUndoMed(&m_mngSub);
    m_mngSub.CopyUndoMed(sub);
    sub->CopyUndoMed(&held);
}

void CUndoOvdAttr::Take(CManageOvdItm* ovd) {
    m_nHight = ovd->GetHightSize();
    m_nWidth = ovd->GetWidthSize();
    m_byPrtPaper = ovd->GetPrtPaper();
    m_byPrtMode = ovd->GetPrtMode();
    m_byUlineMode = ovd->GetUlineMode();
}

// The old attributes are read before any is set, so that they can become the new snapshot. With a
// height of 10 stored here and 20 in ovd, ovd ends with 10 and this object with 20; the next call
// turns it back.
void CUndoOvdAttr::Swap(CManageOvdItm* ovd) {
    CUndoOvdAttr before;
    before.Take(ovd);
    ovd->SetHightSize(m_nHight);
    ovd->SetWidthSize(m_nWidth);
    ovd->SetPrtPaper(m_byPrtPaper);
    ovd->SetPrtMode(m_byPrtMode);
    ovd->SetUlineMode(m_byUlineMode);
    *this = before;
}

// --- records -----------------------------------------------------------------------------------------

CUndoRecord::~CUndoRecord() {
    // Frees just the snapshots, which may be null. The objects in the lists are left alone,
    // because their owner depends on which side the record is on; CUndoMng::FreeRecord settles
    // that before it deletes the record.
    delete m_pSetting;
    delete m_pOvdAttr;
    delete m_pBlockInfo;
}

namespace {

// An object and, in the parallel list, its partition.
template <class List, class Object>
void AddWithPart(List& list, Object* object, CMedGroupList& parts, CMedGroup* part) {
    // Both lists grow by one entry per call, null included, so that they can be walked in step.
    list.AddTail(object);
    parts.AddTail(part);
}

}  // namespace

// Lists 0 and 1 share partition list 6, whose entries follow the order of the calls. After one
// item for list 0 and then one for list 1, the partition of the first item in list 1 is the second
// entry of list 6.
void CUndoRecord::AddToList0Part(CMedItem* item, CMedGroup* part) {
    AddWithPart(m_list0, item, m_list6, part);
}
void CUndoRecord::AddToList1Part(CMedItem* item, CMedGroup* part) {
    AddWithPart(m_list1, item, m_list6, part);
}
// Lists 2 and 3 share list 7 in the same way. The replays read list 6 as the partition before the
// edit and list 7 as the one after it.
void CUndoRecord::AddToList2Part(CMedItem* item, CMedGroup* part) {
    AddWithPart(m_list2, item, m_list7, part);
}
void CUndoRecord::AddToList3Part(CMedItem* item, CMedGroup* part) {
    AddWithPart(m_list3, item, m_list7, part);
}
// Lines keep their partitions apart from those of the items: list 24 before the edit, list 25
// after it.
void CUndoRecord::AddToList21Part(COvdItemGraph* line, CMedGroup* part) {
    AddWithPart(m_list21, line, m_list24, part);
}
void CUndoRecord::AddToList22Part(COvdItemGraph* line, CMedGroup* part) {
    AddWithPart(m_list22, line, m_list25, part);
}

// Makes deep copies that the record owns. A null or empty source counts as success and leaves list
// 17 as it was; null entries are skipped, so the copy can be shorter than the source. If memory
// runs out, the whole of list 17 is freed, so the caller gets either a complete copy or an empty
// list.
BOOL CUndoRecord::CopyCategoryList(CategoryList* source) {
    if (source == nullptr || source->IsEmpty()) return TRUE;
    try {
        for (POSITION pos = source->GetHeadPosition(); pos;) {
            CCategory* category = source->GetNext(pos);
            if (category) m_list17.AddTail(new CCategory(category));
        }
    } catch (CMemoryException* e) {
        e->Delete();
        FreeCategoryList(&m_list17);
        return FALSE;
    } catch (const std::bad_alloc&) {
        FreeCategoryList(&m_list17);
        return FALSE;
    }
    return TRUE;
}

int CUndoRecord::FreeCategoryList(CategoryList* list) {
    // GetNext moves pos on before the category is deleted, and deleting a null entry does nothing.
    for (POSITION pos = list->GetHeadPosition(); pos;) delete list->GetNext(pos);
    list->RemoveAll();
    return 1;
}

// --- the manager -------------------------------------------------------------------------------------

namespace {

// Deletes every object of the list (the list keeps its nodes).
template <class List>
void DeleteAll(List& list) {
    // The nodes still hold the old pointers afterwards, so a list may go through here once and
    // must then be cleared or dropped with its record.
    for (POSITION pos = list.GetHeadPosition(); pos;) delete list.GetNext(pos);
}

template <class List>
void DeleteLast(List& list) {
    if (!list.IsEmpty()) delete list.GetTail();
}

// Every partition of the list, after the items of its own item list when
// withItems is set.
void DeletePartitions(CMedGroupList& list, BOOL withItems) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedGroup* part = list.GetNext(pos);
        if (part == nullptr) continue;
        if (withItems) DeleteAll(part->GetItemList());
        delete part;
    }
}

// Kind 45 from the undo list: the deleted items, newest first; a special
// item takes the partition it was recorded with.
void DeleteRecordTreeItems(CUndoRecord* r) {
    // Both lists are walked from the tail, so items and partitions pair up from the newest
    // backwards. If list 6 runs out first, the remaining items get a null partition. IsSpecial has
    // to be asked before the item is deleted.
    POSITION parts = r->m_list6.GetTailPosition();
    for (POSITION pos = r->m_list1.GetTailPosition(); pos;) {
        CMedItem* item = r->m_list1.GetPrev(pos);
        CMedGroup* part = parts ? r->m_list6.GetPrev(parts) : nullptr;
        if (item && item->IsSpecial()) delete part;
        delete item;
    }
}

// Kinds 40 and 41: the ID or postal-code item and its special partition,
// made (lists 0 and 6), changed (2 and 7 beside them) or removed (2 and 7).
void FreeSpecialItem(CUndoRecord* r, BOOL fromRedo) {
    BOOL before = !r->m_list6.IsEmpty();
    BOOL after = !r->m_list7.IsEmpty();
    // List 7 filled means a changed or removed item. On the undo side the objects of lists 7 and 2
    // are then the record's. On the redo side they are so just for a change (both lists filled);
    // after an undone removal they are back in the form and stay. An item that was made is freed
    // from lists 6 and 0 once it is undone.
    if (after && (!fromRedo || before)) {
        DeleteLast(r->m_list7);
        DeleteLast(r->m_list2);
    } else if (fromRedo && before) {
        DeleteLast(r->m_list6);
        DeleteLast(r->m_list0);
    }
}

}  // namespace

CUndoMng::CUndoMng() = default;

// Records with group or position steps still call the managers from here, so those pointers must
// be null or valid when this object goes.
CUndoMng::~CUndoMng() { Trim(0); }

// Accepts 0 up to UNDOCOUNT_MAX; a negative or larger stored value falls back to the default.
int CUndoMng::ToUndoCount(int stored) {
    return stored >= 0 && stored <= UNDOCOUNT_MAX ? stored : UNDOCOUNT_DEFAULT;
}

// Running out of memory can arrive as either exception type. Both end in the message and a null
// result, which the caller has to test.
CUndoRecord* CUndoMng::NewRecord() {
    try {
        return new CUndoRecord;
    } catch (CMemoryException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {}
    frMessageBox(2, 0);
    return nullptr;
}

// Drops at most one record, the oldest in the list, which is enough because the lists grow by one
// record per push. With a limit of 0 it frees the very record just pushed.
void CUndoMng::Bound(CPtrList& list, int max, BOOL fromRedo) {
    if (list.GetCount() > max) FreeRecord(static_cast<CUndoRecord*>(list.RemoveHead()), fromRedo);
}

// Takes over the record. A new edit clears the redo list, since its records build on a state that
// no longer exists; a redo passes FALSE because the edits still waiting there remain valid. The
// record may be freed before the call returns, so the caller must not use it again.
void CUndoMng::AddUndo(CUndoRecord* record, BOOL clearRedo) {
    m_UndoList.AddTail(record);
    if (clearRedo) {
        for (POSITION pos = m_RedoList.GetTailPosition(); pos;)
            FreeRecord(static_cast<CUndoRecord*>(m_RedoList.GetPrev(pos)), TRUE);
        m_RedoList.RemoveAll();
    }
    Bound(m_UndoList, m_nUndoCount, FALSE);
    m_bChanged = TRUE;
}

void CUndoMng::AddRedo(CUndoRecord* record) {
    m_RedoList.AddTail(record);
    Bound(m_RedoList, m_nUndoCount, TRUE);
    m_bChanged = TRUE;
}

// Loops where Bound takes a single step, so it can shorten both lists by many records. A negative
// count is treated as 0 and empties them.
void CUndoMng::Trim(int keep) {
    if (keep < 0) keep = 0;
    while (m_UndoList.GetCount() > keep)
        FreeRecord(static_cast<CUndoRecord*>(m_UndoList.RemoveHead()), FALSE);
    while (m_RedoList.GetCount() > keep) FreeRecord(static_cast<CUndoRecord*>(m_RedoList.RemoveHead()), TRUE);
}

void CUndoMng::AddMedItemPart(CMedItem* item, CMedGroup* part, CUndoRecord* record, BOOL after) {
    if (after)
        record->AddToList2Part(item, part);
    else
        record->AddToList0Part(item, part);
}

void CUndoMng::AddGraphItemPart(COvdItemGraph* line, CMedGroup* part, CUndoRecord* record, BOOL after) {
    if (after)
        record->AddToList22Part(line, part);
    else
        record->AddToList21Part(line, part);
}

// fromRedo must name the list the record came from: it tells whether the edit is in effect, and so
// which objects belong to the form and must survive.
void CUndoMng::FreeRecord(CUndoRecord* record, BOOL fromRedo) {
    if (record == nullptr) return;
    FreeSteps(record, fromRedo);
    // Has to come before FreeObjects: it replaces the refused objects in the lists by null, so
    // that they are not deleted a second time there.
    FreeRefused(record);
    FreeObjects(record, fromRedo);
    // The record's destructor frees its snapshots and block copy.
    delete record;
}

namespace {

// Replaces every entry of the list that is the object by null.
template <class List, class Object>
void ClearEntries(List& list, Object* object) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION at = pos;
        // The entry becomes null and is not removed, because a shorter list would fall out of step
        // with its parallel lists.
        if (list.GetNext(pos) == object) list.SetAt(at, nullptr);
    }
}

}  // namespace

// A refused object is not in the form, whichever side the record is on, so it is deleted here
// without looking at the kind.
void CUndoMng::FreeRefused(CUndoRecord* r) {
    while (!r->m_refusedItems.IsEmpty()) {
        CMedItem* item = r->m_refusedItems.RemoveHead();
        for (CMedItemList* list :
             {&r->m_list0, &r->m_list1, &r->m_list2, &r->m_list3, &r->m_list4, &r->m_list5, &r->m_list8,
              &r->m_list9, &r->m_list10, &r->m_list11, &r->m_list12})
            ClearEntries(*list, item);
        ClearEntries(r->m_refusedItems, item);
        delete item;
    }
    while (!r->m_refusedParts.IsEmpty()) {
        CMedGroup* part = r->m_refusedParts.RemoveHead();
        for (CMedGroupList* list : {&r->m_list6, &r->m_list7, &r->m_list13, &r->m_list14, &r->m_list15,
                                    &r->m_list16, &r->m_list24, &r->m_list25})
            ClearEntries(*list, part);
        ClearEntries(r->m_refusedParts, part);
        DeleteAll(part->GetItemList());
        delete part;
    }
}

// The group managers keep undo steps of their own, and UndoRedo replays one for a flagged record.
// Dropping the record without its step would leave the following records paired with the wrong
// steps.
void CUndoMng::FreeSteps(CUndoRecord* record, BOOL fromRedo) {
    auto drop = [fromRedo](CMngGroupItem* mng) {
        if (fromRedo)
            mng->RemoveRedo();
        else
            mng->RemoveUndo();
    };
    if (record->m_bMedGroupUndo && m_pMedGroupMng) drop(m_pMedGroupMng);
    if (record->m_bOvdGroupUndo && m_pOvdGroupMng) drop(m_pOvdGroupMng);
    // A view of 0 means that the record has no position step.
    if (record->m_byPosView != 0 && m_pPosMng) {
        if (fromRedo)
            m_pPosMng->RemoveRedo(record->m_byPosView);
        else
            m_pPosMng->RemoveUndo(record->m_byPosView);
    }
}

// Walks lists 8 and 9 together from the tail (list 10 only keeps step). An
// add-on put in (8) and one taken out (9): the one taken out is the record's
// on either side. Only put in: the record's once undone. Only taken out:
// the record's while the edit is in effect. A deletion records its add-ons
// in list 9 alone, so the walk goes on while either list has entries:
// otherwise those add-ons would never be freed.
void CUndoMng::FreeAddOns(CUndoRecord* r, BOOL fromRedo) {
    // Example: list 8 holds A and B, list 9 holds C. B and C meet first and C is deleted, since a
    // replay swaps their contents and leaves B in the form. A then stands alone and is deleted
    // just from the redo list.
    POSITION in = r->m_list8.GetTailPosition();
    POSITION out = r->m_list9.GetTailPosition();
    while (in || out) {
        CMedItem* x = in ? r->m_list8.GetPrev(in) : nullptr;
        CMedItem* y = out ? r->m_list9.GetPrev(out) : nullptr;
        if (x && y)
            delete y;
        else if (x && fromRedo)
            delete x;
        else if (y && !fromRedo)
            delete y;
    }
}

// An object is freed here when it is outside the form: originals of an insertion once undone,
// originals of a deletion while it is in effect. Copies are outside on both sides, because the
// replays exchange contents and not pointers.
void CUndoMng::FreeObjects(CUndoRecord* r, BOOL fromRedo) {
    auto inserted = [r] {
        DeleteAll(r->m_list0);
        DeleteAll(r->m_list18);
        DeleteAll(r->m_list21);
    };
    auto copies = [r] {
        DeleteAll(r->m_list2);
        DeleteAll(r->m_list19);
        DeleteAll(r->m_list22);
    };
    switch (r->m_nKind) {
    case UNDO_NEW:
    case UNDO_PASTE:
    case UNDO_DRAGCOPY:
    case UNDO_REPEATCOPY:
    case UNDO_NEWRECITEM:
        // On the undo side the insertion is in effect and its objects are the form's.
        if (fromRedo) {
            inserted();
            FreeAddOns(r, fromRedo);
        }
        break;
    case UNDO_CUT:
    case UNDO_DELETE:
    case UNDO_GRPTREEDELETE:
        if (!fromRedo) inserted();
        DeleteAll(r->m_list3);
        FreeAddOns(r, fromRedo);
        break;
    case UNDO_MOVE:
    case UNDO_RESIZE:
    case UNDO_AUTOALIGN:
    case UNDO_GRIDALIGN:
    case UNDO_RENAMEITEM:
    case UNDO_FONTNAME:
    case UNDO_FONTSIZE:
    case UNDO_BOLD:
    case UNDO_ITALIC:
    case UNDO_UNDERLINE:
    case UNDO_ITEMCOLOR:
    case UNDO_ITEMBACKCOLOR:
    case UNDO_OVDCOLOR:
    case UNDO_OVDBACKCOLOR:
    case UNDO_HATCH:
    case UNDO_LINEKIND:
    case UNDO_LINEWIDTH:
    case UNDO_ITEMFONT:
    case UNDO_OVDFONT:
    case UNDO_DRAWFORMAT:
    case UNDO_RECLEVEL:
    case UNDO_RECTREEMOVE:
    case UNDO_GRPTREEMOVE:
    case UNDO_ROUNDCORNER:
    case UNDO_STRIKEOUT:
    // The changed objects themselves stay in the form on both sides, so just lists 2, 19 and 22
    // go.
    case UNDO_RECSETTING: copies(); break;
    case UNDO_PROPERTY:
        FreeAddOns(r, fromRedo);
        copies();
        break;
    case UNDO_SHAREITEM:
        if (fromRedo) DeleteLast(r->m_list1);
        DeleteAll(r->m_list2);
        break;
    case UNDO_INSERTPART:
        // Partitions go without their item lists, as the recorded items are deleted through list
        // 0.
        if (fromRedo) {
            DeletePartitions(r->m_list13, FALSE);
            inserted();
            FreeAddOns(r, fromRedo);
        }
        break;
    case UNDO_DELETEPART:
        // While the deletion is in effect, the partitions are the record's together with their
        // items. Once undone they are back in the form, and just lists 12, 3 and the add-on rule
        // remain.
        if (!fromRedo) {
            DeletePartitions(r->m_list13, TRUE);
            DeleteAll(r->m_list12);
            inserted();
        } else {
            DeleteAll(r->m_list12);
        }
        DeleteAll(r->m_list3);
        FreeAddOns(r, fromRedo);
        break;
    case UNDO_PARTHEIGHT:
    case UNDO_PARTPOS:
    case UNDO_PARTPROPERTY:
    case UNDO_RENAMEPART: DeletePartitions(r->m_list14, FALSE); break;
    case UNDO_IDITEM:
    case UNDO_ZIPITEM: FreeSpecialItem(r, fromRedo); break;
    case UNDO_NEWGROUPITEM:
        if (fromRedo) {
            DeleteLast(r->m_list1);
            DeleteAll(r->m_list2);
        } else {
            copies();
        }
        break;
    case UNDO_RECTREEDELETE:
        if (!fromRedo) DeleteRecordTreeItems(r);
        DeleteAll(r->m_list2);
        break;
    case UNDO_MEDPROPERTY:
        DeletePartitions(r->m_list14, FALSE);
        DeleteAll(r->m_list2);
        break;
    case UNDO_OUTPUTITEM:
    case UNDO_OUTPUTRECKIND:
        // Lists 0 and 2 change places with each replay: list 0 is in the form while the edit is in
        // effect, list 2 after the undo. The other one is the record's.
        DeleteAll(fromRedo ? r->m_list0 : r->m_list2);
        FreeAddOns(r, fromRedo);
        break;
    case UNDO_CTRLBREAK: DeleteAll(r->m_list12); break;
    case UNDO_TORECITEM: DeleteAll(fromRedo ? r->m_list0 : r->m_list2); break;
    case UNDO_ADDOVDFILE:
    case UNDO_DRAFTTOOVD:
        if (fromRedo) DeleteAll(r->m_list18);
        break;
    case UNDO_ENTRYITEM:
        DeleteAll(fromRedo ? r->m_list0 : r->m_list2);
        FreeAddOns(r, fromRedo);
        // The category copies belong to the record on both sides and have to go here, since its
        // destructor does not free them.
        CUndoRecord::FreeCategoryList(&r->m_list17);
        break;
    default:
        // Kinds that own nothing (order, lock, group, display, layout, block
        // boundary: the block copy goes with the record).
        break;
    }
}
