// Undo replays of partitions, definition settings and block layout, page
// placement, the record and group trees, the ID and postal-code items,
// output items, overlay order, locks, grouping and the item catalogue.
#include <utility>

#include "blockinfo.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovditem.h"
#include "ovdline.h"
#include "posmng.h"
#include "undokinds.h"
#include "undowalk.h"

using undowalk::Last;
using undowalk::Next;
using undowalk::Prev;

// --- settings, block layout and page placement -------------------------------------------------------

void CKladeDoc::UndoPartitionChange(CUndoRecord* r) {
    // There is no redo flag: a replay exchanges each partition's contents with its recorded copy,
    // so running the same code again goes the other way. Only the two kinds named here also carry
    // a changed name over to page placement.
    const BOOL renames = r->GetKind() == UNDO_PARTPROPERTY || r->GetKind() == UNDO_RENAMEPART;
    POSITION copies = r->m_list14.GetTailPosition();
    for (POSITION pos = r->m_list13.GetTailPosition(); pos;) {
        CMedGroup* part = r->m_list13.GetPrev(pos);
        // Both cursors have moved before the null test, so a null entry skips its own pair and the
        // later pairs stay aligned.
        CMedGroup* copy = Prev(r->m_list14, copies);
        if (part == nullptr || copy == nullptr) continue;
        // Page placement is addressed by name, so it must learn the new name before the exchange.
        // Afterwards the partition already carries the copy's name and the old one could no longer
        // be passed from it.
        if (renames && part->GetName() != copy->GetName())
            m_MedMng.GetPosMng()->ChgGroupName(part->GetName(), copy->GetName());
        m_MedMng.dataExchangeMedGroup(part, copy);
    }
}

void CKladeDoc::UndoDocSettings(CUndoRecord* r) {
    // A record may come without a setting snapshot. The item and block exchanges further down
    // still run then.
    if (CUndoSetting* setting = r->m_pSetting) {
        tagmedConst* form = m_MedMng.GetMedConst();
        // Both bits are read before SwapConst, because after it the snapshot holds the form's
        // bytes and the comparison would be turned round.
        const BOOL snapshotBit = (setting->m_medConst.Byte(MEDCONST_FLAG29) & MEDC29_CHECKED) != 0;
        const BOOL formBit = (form->Byte(MEDCONST_FLAG29) & MEDC29_CHECKED) != 0;
        // ResetAddByte runs only when the bit is about to change, with the inverse of the incoming
        // bit: snapshot set and form clear passes 0, snapshot clear and form set passes 1. The
        // text hints follow only if it returns non-zero.
        if (snapshotBit != formBit && m_MedMng.ResetAddByte(snapshotBit ? 0 : 1)) SendMixedTextHints();
        setting->SwapConst(form);
        setting->SwapScript(m_MedMng.GetMngScript());
        setting->SwapMngSub(m_MedMng.GetMngSub());
    }
    UndoExchangeItems(r, FALSE);
    UndoBlockInfo(r);
    if (r->m_pOvdAttr) r->m_pOvdAttr->Swap(&m_OvdMng);
}

// Sends one hint for each item of type 0x24 and then a single hint for the whole list. The list is
// a local, so a view may use its pointer only during the call; if nothing matches, the list goes
// out empty.
void CKladeDoc::SendMixedTextHints() {
    CMedItemList mixed;
    CMedItemList& items = m_MedMng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (item && item->GetType() == 0x24) {
            mixed.AddTail(item);
            UpdateAllViews(nullptr, HINT_MEDITEM, item);
        }
    }
    UpdateAllViews(nullptr, HINT_ITEMTEXTFRAME, &mixed);
}

// Swaps the record's block info with the form's through a local copy, so a second replay brings
// the first state back. A record without block info leaves the form's alone.
void CKladeDoc::UndoBlockInfo(CUndoRecord* r) {
    if (r->m_pBlockInfo == nullptr) return;
    CBlockInfo held;
    held.Copy(r->m_pBlockInfo);
    r->m_pBlockInfo->Copy(m_MedMng.GetBlockInfo());
    m_MedMng.GetBlockInfo()->Copy(&held);
}

void CKladeDoc::UndoLayout(CUndoRecord* r, BOOL redo) {
    // A zero view number means the record names no view whose placement step could be replayed, so
    // the page positions are worked out afresh, the same way for undo and redo.
    if (r->m_byPosView == 0) {
        UpdatePagePos(TRUE);
    } else if (redo) {
        m_MedMng.GetPosMng()->Redo(r->m_byPosView);
    } else {
        m_MedMng.GetPosMng()->Undo(r->m_byPosView);
    }
}

// --- partitions --------------------------------------------------------------------------------------

// Back into page placement, shown in the views the record names.
void CKladeDoc::ShowPartitionForUndo(CUndoRecord* r, CMedGroup* part) {
    CPosMng* pos = m_MedMng.GetPosMng();
    pos->AddMedGroup(part);
    // The two bits are tested independently: a value of 3 shows the partition in both views, 0 in
    // neither. The partition must already have been added to page placement, since ShowGroup finds
    // it by name.
    if (r->m_byShowView & 1) pos->ShowGroup(part->GetName(), 1, 1, 1);
    if (r->m_byShowView & 2) pos->ShowGroup(part->GetName(), 1, 1, 2);
}

// Undo takes the partition out of the form and out of page placement, while the record goes on
// holding its pointer for a later redo.
void CKladeDoc::UndoPartitionInsert(CUndoRecord* r, BOOL redo) {
    CMedGroup* part = Last(r->m_list13);
    if (part == nullptr) return;
    if (redo) {
        // An empty list means that no place was recorded, and nothing is inserted. A null entry is
        // different: it is passed on as the anchor.
        if (r->m_list15.IsEmpty()) return;
        // Page placement follows only when the form has accepted the partition, so the two never
        // disagree about a refused one.
        if (UndoInsertPartition(r, part, r->m_list15.GetTail())) ShowPartitionForUndo(r, part);
    } else {
        m_MedMng.DelMedGroup(part);
        m_MedMng.GetPosMng()->DelMedGroup(part);
    }
}

// Redo removes the partition and its items again; undo inserts the partition first, then its items
// behind their recorded neighbours. The partition's own item list is the driver in both directions
// and stays filled while the partition is out of the form.
void CKladeDoc::UndoPartitionDelete(CUndoRecord* r, BOOL redo) {
    CMedGroup* part = Last(r->m_list13);
    if (part == nullptr) return;
    CMedItemList& items = part->GetItemList();
    if (redo) {
        m_MedMng.DelMedGroup(part);
        m_MedMng.GetPosMng()->DelMedGroup(part);
        POSITION addOns = r->m_list9.GetTailPosition();
        for (POSITION pos = items.GetTailPosition(); pos;) {
            CMedItem* item = items.GetPrev(pos);
            if (item == nullptr) continue;
            m_MedMng.DelMedItemList(item);
            m_MedMng.DelMedItemSelect(item);
            // The add-on cursor moves only for bar items, so m_list9 must hold one entry for each
            // bar item, in the order of the partition's list. An entry for another kind of item
            // would shift the add-ons that follow.
            if (item->GetKind() == MEDKIND_BAR && addOns) {
                if (CMedItem* addOn = Prev(r->m_list9, addOns)) m_MedMng.DelMedItemList(addOn);
            }
        }
        // Redo repeats the deletion's changes in the order they were made:
        // the control-break names first, then the repaired sharing (one item
        // may be in both lists).
        UndoExchangeExtraItems(r);
        UndoExchangeSideItems(r);
        if (!part->GetGraphItemList().IsEmpty()) {
            ShowPartitionLinesForUndo();
            CGraphItemList& lines = part->GetGraphItemList();
            for (POSITION pos = lines.GetHeadPosition(); pos;)
                m_MedMng.DelGraphItemSelect(lines.GetNext(pos));
        }
    } else {
        if (r->m_list15.IsEmpty()) return;
        // A refused partition keeps its items to itself: none goes back.
        if (UndoInsertPartition(r, part, r->m_list15.GetTail())) {
            ShowPartitionForUndo(r, part);
            POSITION anchors = r->m_list4.GetTailPosition();
            POSITION addOns = r->m_list9.GetTailPosition();
            POSITION addOnAnchors = r->m_list10.GetTailPosition();
            for (POSITION pos = items.GetTailPosition(); pos;) {
                CMedItem* item = items.GetPrev(pos);
                // The anchor is fetched before the null test to keep m_list4 in step with the
                // partition's items. Going tail first, an item already put back can be the anchor
                // of one nearer the head.
                CMedItem* anchor = Prev(r->m_list4, anchors);
                if (item == nullptr) continue;
                // The add-on goes back before its bar item, at an anchor of its own. m_list9 and
                // m_list10 advance together, and only here.
                if (item->GetKind() == MEDKIND_BAR && addOns) {
                    CMedItem* addOn = Prev(r->m_list9, addOns);
                    CMedItem* addOnAnchor = Prev(r->m_list10, addOnAnchors);
                    if (addOn) UndoInsertItem(r, addOn, addOnAnchor, 0);
                }
                if (m_MedMng.InsertMedItemListAfter(item, anchor, 0) == MEDINSERT_REFUSED) {
                    // The partition keeps it in its own list: it goes with it.
                    m_nUndoRefused = 1500;
                    // A refused item is neither selected nor announced to the views, and the walk
                    // goes on with the remaining items.
                    continue;
                }
                SelectItemForUndo(item, part);
                UpdateAllViews(nullptr, HINT_MEDITEM, item);
            }
            // Undo runs the two exchanges in the reverse of the redo order, sharing first and the
            // control-break names last. An item in both lists thus gets its states back in the
            // right sequence.
            UndoExchangeSideItems(r);
            if (!part->GetGraphItemList().IsEmpty()) {
                ShowPartitionLinesForUndo();
                CGraphItemList& lines = part->GetGraphItemList();
                for (POSITION pos = lines.GetTailPosition(); pos;) {
                    COvdItemGraph* line = lines.GetPrev(pos);
                    SelectLineForUndo(line, part);
                    UpdateAllViews(nullptr, HINT_OVDITEM, line);
                }
            }
        }
        UndoExchangeExtraItems(r);
    }
}

void CKladeDoc::UndoPartitionMove(CUndoRecord* r, BOOL redo) {
    CMedGroup* part = Last(r->m_list13);
    // m_list16 holds the neighbour after the move, m_list15 the one before it.
    CMedGroupList& anchors = redo ? r->m_list16 : r->m_list15;
    // The anchor list is checked before the partition is taken out, so a record without a place
    // cannot leave the form without the partition.
    if (part && !anchors.IsEmpty()) {
        m_MedMng.DelMedGroup(part);
        UndoInsertPartition(r, part, anchors.GetTail());
    }
    UpdatePagePos(TRUE);
    UpdateAllViews(nullptr, HINT_ALL);
}

// --- the record and group trees ----------------------------------------------------------------------

void CKladeDoc::UndoItemOrder(CUndoRecord* r, BOOL redo) {
    // Contents first: an item put back at the head of the list takes its
    // level from the item after it, so it must carry its parent and level
    // before it is inserted, or the exchange would hand the corrected level
    // to the copy.
    UndoExchangeItems(r, TRUE);
    if (!r->m_list0.IsEmpty()) {
        // Only one anchor is recorded for the whole run. With m_list0 holding C, B, A and anchor
        // X, A goes behind X, B behind A and C behind B, which gives X, A, B, C.
        CMedItem* anchor = Last(redo ? r->m_list5 : r->m_list4);
        for (POSITION pos = r->m_list0.GetTailPosition(); pos;) {
            CMedItem* item = r->m_list0.GetPrev(pos);
            if (item == nullptr) continue;
            m_MedMng.DelMedItemList(item);
            UndoInsertItem(r, item, anchor, 0);
            // The item just placed becomes the next anchor. Keeping the first one would insert the
            // run in reverse.
            anchor = item;
        }
    }
    UpdateAllViews(nullptr, HINT_RECTREE);
    if (m_MedMng.IsViewGrpcrass()) UpdateAllViews(nullptr, HINT_GRPTREE);
}

// Redo links the item behind its recorded neighbour; undo only unlinks it, and m_list0 keeps the
// pointer for the next redo.
void CKladeDoc::UndoRecordItemInsert(CUndoRecord* r, BOOL redo) {
    if (CMedItem* item = Last(r->m_list0)) {
        if (redo)
            UndoInsertItem(r, item, Last(r->m_list4), 0);
        else
            m_MedMng.DelMedItemList(item);
    }
    UpdateAllViews(nullptr, HINT_RECTREE);
}

void CKladeDoc::UndoRecordGroupInsert(CUndoRecord* r, BOOL redo) {
    if (CMedItem* item = Last(r->m_list1)) {
        if (redo)
            UndoInsertItem(r, item, Last(r->m_list4), 0);
        else
            m_MedMng.DelMedItemList(item);
        // The changes to other items are exchanged in both directions, once the group item itself
        // is in or out of the list.
        UndoExchangeItems(r, FALSE);
    }
    UpdateAllViews(nullptr, HINT_RECTREE);
}

// Where a redone share placement goes back: behind the last placement of
// its source's share set, where the view put it, or behind the source when
// that is not shared yet (its flags come back only after the placement).
static CMedItem* ShareSetEnd(CManageMedItm& mng, CMedItem* source) {
    if (source == nullptr || !source->GetShareItem()) return source;
    CMedItemList set;
    mng.SearchShareItem(source->GetItemName(), set);
    // The source can be flagged as shared while the search finds no placement; it then serves as
    // the anchor itself.
    return set.IsEmpty() ? source : set.GetTail();
}

// m_list1 holds the added placement, m_list0 its source and m_list2 the source's recorded copy.
// The source is exchanged last in both directions, so ShareSetEnd still sees the state from before
// the sharing on a redo.
void CKladeDoc::UndoShareItem(CUndoRecord* r, BOOL redo) {
    CMedItem* shared = Last(r->m_list1);
    CMedItem* item = Last(r->m_list0);
    CMedItem* copy = Last(r->m_list2);
    if (shared) {
        CMedGroup* part = Last(r->m_list6);
        if (redo) {
            if (part) part->AddItem(shared, 0);
            if (UndoInsertItem(r, shared, ShareSetEnd(m_MedMng, item), 0)) {
                SelectItemForUndo(shared, part);
                UpdateAllViews(nullptr, HINT_MEDITEM, shared);
            }
        } else {
            // The placement leaves the selection before it leaves the form, so the selection does
            // not keep an item that is no longer there.
            m_MedMng.DelMedItemSelect(shared);
            m_MedMng.DelMedItem(shared);
            UndoInvalidateRect(part, shared, nullptr);
        }
        UpdateAllViews(nullptr, HINT_TREE);
    }
    if (item && copy) m_MedMng.dataExchangeMedItem(item, copy);
}

// The special partition of an ID item (type nibble other than 6) or a
// postal-code item (6).
static void SetSpecialPartition(CManageMedItm& mng, CMedItem* item, CMedGroup* part) {
    // Only the low four bits decide: 0x26 gives 6 and picks the postal-code slot, 0x25 gives 5 and
    // picks the ID slot. A null partition clears the slot.
    if ((item->GetType() & 0x0F) == 6)
        mng.SetZipGrp(part);
    else
        mng.SetIdGrp(part);
}

void CKladeDoc::UndoRecordDelete(CUndoRecord* r, BOOL redo) {
    if (r->m_list1.IsEmpty()) return;
    POSITION anchors = r->m_list4.GetTailPosition();
    POSITION parts = r->m_list6.GetTailPosition();
    POSITION addOns = r->m_list9.GetTailPosition();
    POSITION addOnAnchors = r->m_list10.GetTailPosition();
    // m_list4 and m_list6 have an entry for each item of m_list1, null ones included, whereas
    // m_list9 and m_list10 have one for each bar item. The cursors must move accordingly or items
    // get a neighbour's anchor or partition.
    for (POSITION pos = r->m_list1.GetTailPosition(); pos;) {
        CMedItem* item = r->m_list1.GetPrev(pos);
        CMedItem* anchor = Prev(r->m_list4, anchors);
        CMedGroup* part = Prev(r->m_list6, parts);
        if (item == nullptr) continue;
        const BOOL defined = item->IsDefItem();
        const BOOL bar = item->GetKind() == MEDKIND_BAR && addOns;
        if (redo) {
            if (defined) {
                if (item->IsSpecial()) SetSpecialPartition(m_MedMng, item, nullptr);
                if (part) part->DelItem(item);
            }
            m_MedMng.DelMedItemList(item);
            if (bar) {
                CMedItem* addOn = Prev(r->m_list9, addOns);
                // Taking out needs no anchor; the call is made for its step alone, which keeps
                // m_list10 level with m_list9.
                Prev(r->m_list10, addOnAnchors);
                if (addOn) m_MedMng.DelMedItemList(addOn);
            }
            if (defined) UndoInvalidateRect(part, item, nullptr);
        } else {
            if (defined && part) {
                if (item->IsSpecial()) {
                    SetSpecialPartition(m_MedMng, item, part);
                    // A special partition holds a single item, so whatever it still lists is
                    // dropped before the restored item is added.
                    part->GetItemList().RemoveAll();
                }
                part->AddItem(item, 0);
            }
            if (bar) {
                CMedItem* addOn = Prev(r->m_list9, addOns);
                CMedItem* addOnAnchor = Prev(r->m_list10, addOnAnchors);
                if (addOn) UndoInsertItem(r, addOn, addOnAnchor, 0);
            }
            if (UndoInsertItem(r, item, anchor, 0)) UpdateAllViews(nullptr, HINT_MEDITEM, item);
        }
    }
    UndoExchangeItems(r, TRUE);
    UpdateAllViews(nullptr, HINT_TREE);
}

// --- ID and postal-code items, output items ----------------------------------------------------------

void CKladeDoc::UndoCompositeItem(CUndoRecord* r, BOOL redo) {
    CMedGroup* made = Last(r->m_list6);
    CMedItem* madeItem = Last(r->m_list0);
    CMedGroup* removed = Last(r->m_list7);
    CMedItem* removedItem = Last(r->m_list2);
    auto set = [this, r](CMedGroup* part) {
        if (r->GetKind() == UNDO_ZIPITEM)
            m_MedMng.SetZipGrp(part);
        else
            m_MedMng.SetIdGrp(part);
    };
    // The item in its special partition, behind its recorded neighbour.
    auto putIn = [this, r, &set](CMedGroup* part, CMedItem* item) {
        set(part);
        // Emptying the list first keeps the item the only entry, also when the partition object
        // still lists it from before.
        part->GetItemList().RemoveAll();
        if (item == nullptr) return;
        part->GetItemList().AddTail(item);
        UndoInsertItem(r, item, Last(r->m_list4), 0);
    };
    // The slot is cleared and the partition emptied, but neither object is deleted here: the
    // record still refers to both for the next replay.
    auto takeOut = [this, &set](CMedGroup* part, CMedItem* item) {
        set(nullptr);
        part->GetItemList().RemoveAll();
        if (item) m_MedMng.DelMedItemList(item);
    };
    if (made && removed) {
        m_MedMng.dataExchangeMedGroup(made, removed);
        if (madeItem && removedItem) m_MedMng.dataExchangeMedItem(madeItem, removedItem);
    } else if (made) {
        // Redoing a creation and undoing a deletion are the same insertion, so both branches share
        // the two helpers with the roles turned round.
        redo ? putIn(made, madeItem) : takeOut(made, madeItem);
    } else if (removed) {
        redo ? takeOut(removed, removedItem) : putIn(removed, removedItem);
    }
    UpdateAllViews(nullptr, HINT_TREE);
}

// Replays the turning of a record-only item into an output item. Exactly one of the two is in the
// form at a time; m_list4 holds the neighbour for the output item and m_list5 the one for the
// record-only item.
void CKladeDoc::UndoOutputItem(CUndoRecord* r, BOOL redo) {
    CMedItem* output = Last(r->m_list0);
    CMedItem* recordOnly = Last(r->m_list2);
    CMedGroup* part = Last(r->m_list6);
    CMedItem* addOn = nullptr;
    CMedItem* addOnAnchor = nullptr;
    // Only these two kinds can have an add-on. For others both pointers stay null and the add-on
    // steps below are skipped.
    if (output && (output->GetKind() == MEDKIND_BAR || output->GetKind() == MEDKIND_BARFIM)) {
        addOn = Last(r->m_list8);
        addOnAnchor = Last(r->m_list10);
    }
    // Redo needs the record-only item and undo the output item, that is, the one now in the form.
    // Without it nothing is changed and no hint is sent.
    if (redo && recordOnly) {
        m_MedMng.DelMedItem(recordOnly);
        if (output) {
            if (part) part->AddItem(output, 0);
            if (UndoInsertItem(r, output, Last(r->m_list4), 0)) SelectItemForUndo(output, part);
            if (addOn) UndoInsertItem(r, addOn, addOnAnchor, 0);
            UpdateAllViews(nullptr, HINT_MEDITEM, output);
        }
        UpdateAllViews(nullptr, HINT_TREE);
    } else if (!redo && output) {
        m_MedMng.DelMedItemSelect(output);
        m_MedMng.DelMedItem(output);
        if (recordOnly) UndoInsertItem(r, recordOnly, Last(r->m_list5), 0);
        UndoInvalidateRect(part, output, nullptr);
        if (addOn) m_MedMng.DelMedItemList(addOn);
        UpdateAllViews(nullptr, HINT_TREE);
    }
}

// The opposite conversion to UndoOutputItem: here m_list0 holds the record-only item, m_list2 the
// output item and m_list7 the partition.
void CKladeDoc::UndoItemToRecord(CUndoRecord* r, BOOL redo) {
    CMedItem* recordOnly = Last(r->m_list0);
    CMedItem* output = Last(r->m_list2);
    CMedGroup* part = Last(r->m_list7);
    if (redo && output) {
        // The place is read from the form instead of the record, so it must be looked up while the
        // output item is still in the list. The replacement then takes over exactly that position.
        CMedItem* anchor = m_MedMng.GetPrevMedItem(output);
        m_MedMng.DelMedItem(output);
        if (recordOnly) UndoInsertItem(r, recordOnly, anchor, 0);
        UndoInvalidateRect(part, output, nullptr);
        UpdateAllViews(nullptr, HINT_TREE);
    } else if (!redo && recordOnly) {
        CMedItem* anchor = m_MedMng.GetPrevMedItem(recordOnly);
        m_MedMng.DelMedItem(recordOnly);
        if (output) {
            if (part) part->AddItem(output, 0);
            if (UndoInsertItem(r, output, anchor, 0)) {
                SelectItemForUndo(output, part);
                UpdateAllViews(nullptr, HINT_MEDITEM, output);
            }
        }
        UpdateAllViews(nullptr, HINT_TREE);
    }
}

// --- overlay order, locks, grouping ------------------------------------------------------------------

void CKladeDoc::UndoOvdOrder(CUndoRecord* r, BOOL redo) {
    if (r->m_list18.IsEmpty()) return;
    ShowOverlayForUndo();
    if (redo) {
        // Redo repeats the move head first, object by object, so the objects keep the same order
        // among themselves as after the original command.
        for (POSITION pos = r->m_list18.GetHeadPosition(); pos;) {
            COvdItem* object = r->m_list18.GetNext(pos);
            if (object == nullptr) continue;
            m_OvdMng.DelOvdItem(object);
            if (r->GetKind() == UNDO_TOFRONT)
                m_OvdMng.AddOvdItem(object);
            else
                m_OvdMng.InsertOvdItemListAfter(object, nullptr, 0);
        }
        UpdateAllViews(nullptr, HINT_OVDITEM);
        return;
    }
    // Undo goes tail first, against the order of the redo, and returns each object behind its own
    // anchor from m_list20. The object moved last is thus the first to go back.
    POSITION anchors = r->m_list20.GetTailPosition();
    for (POSITION pos = r->m_list18.GetTailPosition(); pos;) {
        COvdItem* object = r->m_list18.GetPrev(pos);
        COvdItem* anchor = Prev(r->m_list20, anchors);
        if (object == nullptr) continue;
        m_OvdMng.DelOvdItem(object);
        m_OvdMng.InsertOvdItemListAfter(object, anchor, 0);
        UpdateAllViews(nullptr, HINT_OVDITEM, object);
    }
}

void CKladeDoc::UndoLock(CUndoRecord* r, BOOL redo) {
    // Undoing a lock and redoing an unlock both unlock; the other two combinations lock.
    const BOOL unlock = (redo && r->GetKind() == UNDO_UNLOCK) || (!redo && r->GetKind() == UNDO_LOCK);
    // The lock calls work on the current selection, so the recorded items, lines and objects are
    // selected first.
    for (POSITION pos = r->m_list0.GetHeadPosition(); pos;)
        if (CMedItem* item = r->m_list0.GetNext(pos)) m_MedMng.AddMedItemSelect(item);
    for (POSITION pos = r->m_list21.GetHeadPosition(); pos;)
        if (COvdItemGraph* line = r->m_list21.GetNext(pos)) m_MedMng.AddGraphItemSelect(line);
    for (POSITION pos = r->m_list18.GetHeadPosition(); pos;)
        if (COvdItem* object = r->m_list18.GetNext(pos)) m_OvdMng.AddOvdItemSelect(object);
    CMedItemList items;
    CGraphItemList lines;
    CManageOvdItm::OvdList objects;
    if (unlock) {
        m_MedMng.UnlockSelect(&items, &lines);
        m_OvdMng.UnlockSelect(&objects);
    } else {
        m_MedMng.LockSelect(&items, &lines);
        m_OvdMng.LockSelect(&objects);
    }
    // The selection built for the lock calls is dropped and rebuilt by UndoReselect, which also
    // passes the partitions and sends the view hints.
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    m_OvdMng.ClearSelect();
    UndoReselect(r);
}

void CKladeDoc::UndoReselect(CUndoRecord* r) {
    POSITION parts = r->m_list6.GetHeadPosition();
    for (POSITION pos = r->m_list0.GetHeadPosition(); pos;) {
        CMedItem* item = r->m_list0.GetNext(pos);
        // A null item still uses up its partition entry. The lines below are paired with m_list24
        // in the same way; overlay objects have no partition.
        CMedGroup* part = Next(r->m_list6, parts);
        if (item == nullptr) continue;
        SelectItemForUndo(item, part);
        UpdateAllViews(nullptr, HINT_MEDITEM, item);
    }
    if (!r->m_list21.IsEmpty()) {
        ShowPartitionLinesForUndo();
        POSITION lineParts = r->m_list24.GetHeadPosition();
        for (POSITION pos = r->m_list21.GetHeadPosition(); pos;) {
            COvdItemGraph* line = r->m_list21.GetNext(pos);
            CMedGroup* part = Next(r->m_list24, lineParts);
            if (line == nullptr) continue;
            SelectLineForUndo(line, part);
            UpdateAllViews(nullptr, HINT_OVDITEM, line);
        }
    }
    if (!r->m_list18.IsEmpty()) {
        ShowOverlayForUndo();
        for (POSITION pos = r->m_list18.GetHeadPosition(); pos;) {
            COvdItem* object = r->m_list18.GetNext(pos);
            if (object == nullptr) continue;
            SelectOvdForUndo(object);
            UpdateAllViews(nullptr, HINT_OVDITEM, object);
        }
    }
}

// --- the item catalogue ------------------------------------------------------------------------------

// The catalogue's categories and the record's change places: the lists are
// swapped, no category is copied, so no memory can run out half-way.
void CKladeDoc::UndoCategories(CUndoRecord* r, BOOL redo) {
    CUndoRecord::CategoryList& catalogue = m_EntryMng.GetCategoryList();
    CUndoRecord::CategoryList held;
    // AddTail appends, so each list has to be emptied before it receives the other's entries. The
    // local list carries the record's categories across that step.
    held.AddTail(&r->m_list17);
    r->m_list17.RemoveAll();
    r->m_list17.AddTail(&catalogue);
    catalogue.RemoveAll();
    catalogue.AddTail(&held);
    // The item removal belongs to undo alone and runs after the swap, when the earlier categories
    // are back in the catalogue.
    if (!redo) UndoRemoveItems(r, FALSE);
}
