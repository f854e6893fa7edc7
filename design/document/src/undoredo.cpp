// Undo and redo: the dispatch by kind, the common rules of the replays, the
// exchange of objects with their copies, and taking objects out of the form
// and putting them back behind their recorded neighbours.
#include <initializer_list>

#include "cmnmessage.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "ovditem.h"
#include "ovdline.h"
#include "posmng.h"
#include "undokindtab.h"
#include "undowalk.h"

using undowalk::Last;
using undowalk::Next;
using undowalk::Prev;

// --- recording ---------------------------------------------------------------------------------------

CUndoRecord* CKladeDoc::NewUndoRecord(int kind) {
    // The edit mode is stored so that UndoRedo can compare it with the mode at replay time. The
    // result is null when memory ran out, with the message already shown. Until PushUndoRecord the
    // record is in no list and the caller has to keep track of it.
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record) record->SetKind(kind, m_MedMng.GetEditMode());
    return record;
}

void CKladeDoc::PushUndoRecord(CUndoRecord* record) {
    // Null is accepted, so the result of a failed NewUndoRecord can be passed on without a test.
    if (record) m_UndoMng.AddUndo(record, TRUE);
}

// Appends to the text. A null record or a kind without a table row leaves it as it was.
void CKladeDoc::GetUndoText(CString& text, CUndoRecord* record) {
    const CUndoKindInfo* info = record ? GetUndoKindInfo(record->GetKind()) : nullptr;
    if (info) text += MyLoadString(info->nameId);
}

// --- the replay --------------------------------------------------------------------------------------

void CKladeDoc::UndoRedo(BOOL redo) {
    CPtrList& list = redo ? m_UndoMng.m_RedoList : m_UndoMng.m_UndoList;
    if (list.IsEmpty()) return;
    auto* record = static_cast<CUndoRecord*>(list.GetTail());
    // The views are told of the other edit mode before anything is replayed, with the record
    // passed along.
    if (m_MedMng.GetEditMode() != record->GetEditMode()) UpdateAllViews(nullptr, HINT_UNDOMODE, record);
    CMngGroupItem* medGroups = m_MedMng.GetMngGroupItem();
    CMngGroupItem* ovdGroups = &m_OvdMng.GroupMng;
    // The group managers take their step before the objects are replayed. ResetGroupInfo follows
    // the replay, when the objects are in or out of the form as the new state needs.
    if (record->m_bMedGroupUndo) redo ? medGroups->Redo() : medGroups->Undo();
    if (record->m_bOvdGroupUndo) redo ? ovdGroups->Redo() : ovdGroups->Undo();
    // Cleared for this replay. UndoInsertItem and UndoInsertPartition store a message number here
    // when the form refuses an object; the last one wins, so the user sees one message however
    // many objects were refused.
    m_nUndoRefused = 0;
    ReplayUndo(record, redo);
    medGroups->ResetGroupInfo();
    ovdGroups->ResetGroupInfo();
    // The record leaves this list before it enters the other. If it were in both, it would be
    // freed twice.
    list.RemoveTail();
    if (redo)
        m_UndoMng.AddUndo(record, FALSE);
    else
        m_UndoMng.AddRedo(record);
    // The record may be freed by the push: only the message is left to show.
    if (m_nUndoRefused) frMessageBox(m_nUndoRefused, 0);
    UpdateAllViews(nullptr, HINT_CURSOR);
    UpdateAllViews(nullptr, HINT_SELECTFRAME);
    UpdateToolBars();
}

// The row of the dispatch table for the record's kind.
void CKladeDoc::ReplayUndo(CUndoRecord* r, BOOL redo) {
    // Redo sets the layout and then runs the step; undo runs the step and then the layout. Undo
    // thus passes through the stages of redo in reverse. Positions and views are refreshed once,
    // after both.
    auto partitionStep = [this, r, redo](auto step) {
        if (redo) UndoLayout(r, redo);
        step();
        if (!redo) UndoLayout(r, redo);
        UpdatePagePos(TRUE);
        UpdateAllViews(nullptr, HINT_ALL);
    };
    switch (r->GetKind()) {
    case UNDO_NEW:
    case UNDO_PASTE:
    case UNDO_DRAGCOPY:
    case UNDO_REPEATCOPY:
        if (redo) {
            // Redo puts items, lines and overlay objects back in one call; undo needs a call for
            // each sort.
            UndoReinsertItems(r, TRUE);
        } else {
            UndoRemoveItems(r, FALSE);
            UndoRemoveLines(r);
            UndoRemoveOvdItems(r);
        }
        break;
    case UNDO_CUT:
    case UNDO_DELETE:
    case UNDO_GRPTREEDELETE:
        if (redo) {
            // TRUE makes the removal take the add-ons from list 9. The side items are exchanged
            // here by a call of their own, while on undo UndoReinsertDeleted does it after putting
            // the items back.
            UndoRemoveItems(r, TRUE);
            UndoExchangeSideItems(r);
            UndoRemoveLines(r);
            UndoRemoveOvdItems(r);
        } else {
            UndoReinsertItems(r, FALSE);
        }
        break;
    case UNDO_MOVE:
    case UNDO_RESIZE:
    case UNDO_AUTOALIGN:
    case UNDO_GRIDALIGN:
    case UNDO_PROPERTY:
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
    case UNDO_ROUNDCORNER:
    case UNDO_STRIKEOUT:
    case UNDO_RECSETTING:
        // The three calls need no test of the kind: each returns at once when its own object list
        // is empty, so a record may hold items, lines and overlay objects in any mixture.
        UndoItemChange(r, redo);
        UndoLineChange(r, redo);
        UndoOvdChange(r);
        break;
    case UNDO_RENAMEITEM:
    case UNDO_RECLEVEL:
        // An exchange is its own reverse, so redo is not passed. The single hints are switched off
        // and the tree is refreshed once at the end.
        UndoExchangeItems(r, FALSE);
        UpdateAllViews(nullptr, HINT_TREE);
        break;
    case UNDO_TOFRONT:
    case UNDO_TOBACK: UndoOvdOrder(r, redo); break;
    case UNDO_SHAREITEM: UndoShareItem(r, redo); break;
    case UNDO_INSERTPART: partitionStep([this, r, redo] { UndoPartitionInsert(r, redo); }); break;
    case UNDO_DELETEPART: partitionStep([this, r, redo] { UndoPartitionDelete(r, redo); }); break;
    case UNDO_PARTHEIGHT:
    case UNDO_PARTPOS:
    case UNDO_PARTPROPERTY:
    case UNDO_RENAMEPART: partitionStep([this, r] { UndoPartitionChange(r); }); break;
    case UNDO_IDITEM:
    case UNDO_ZIPITEM: UndoCompositeItem(r, redo); break;
    case UNDO_NEWRECITEM: UndoRecordItemInsert(r, redo); break;
    case UNDO_NEWGROUPITEM: UndoRecordGroupInsert(r, redo); break;
    case UNDO_RECTREEDELETE: UndoRecordDelete(r, redo); break;
    case UNDO_RECTREEMOVE:
    case UNDO_GRPTREEMOVE: UndoItemOrder(r, redo); break;
    case UNDO_MOVEPART: UndoPartitionMove(r, redo); break;
    case UNDO_MEDPROPERTY:
        partitionStep([this, r] {
            UndoDocSettings(r);
            UndoPartitionChange(r);
            // Comes after the settings and partitions are replayed, so that the position manager
            // works with the values now in force. On undo the layout is replayed after this.
            m_MedMng.GetPosMng()->SetDesInfo(m_MedMng.GetMedConst(), m_MedMng.GetBlockInfo());
        });
        break;
    case UNDO_OUTPUTITEM:
    case UNDO_OUTPUTRECKIND: UndoOutputItem(r, redo); break;
    case UNDO_CTRLBREAK: UndoExchangeExtraItems(r); break;
    case UNDO_TORECITEM: UndoItemToRecord(r, redo); break;
    case UNDO_BLOCKBOUNDARY:
        UndoBlockInfo(r);
        m_MedMng.GetPosMng()->SetDesInfo(m_MedMng.GetMedConst(), m_MedMng.GetBlockInfo());
        UpdatePagePos(TRUE);
        UpdateAllViews(nullptr, HINT_ALL);
        break;
    case UNDO_LOCK:
    case UNDO_UNLOCK: UndoLock(r, redo); break;
    case UNDO_ADDOVDFILE:
    case UNDO_DRAFTTOOVD:
        // These kinds record overlay objects: undo takes out list 18, redo appends it again.
        if (redo)
            UndoReinsertItems(r, TRUE);
        else
            UndoRemoveOvdItems(r);
        break;
    case UNDO_GROUP:
    case UNDO_UNGROUP: UndoReselect(r); break;
    case UNDO_PARTDISPLAY:
    case UNDO_LAYOUTEDIT:
        UndoLayout(r, redo);
        UpdatePagePos(TRUE);
        UpdateAllViews(nullptr, HINT_ALL);
        break;
    case UNDO_ENTRYITEM:
        if (redo) UndoReinsertItems(r, TRUE);
        UndoCategories(r, redo);
        UpdateAllViews(nullptr, HINT_ALL);
        break;
    default:
        // Kinds no command records only move between the lists.
        break;
    }
}

// --- common rules ------------------------------------------------------------------------------------

BOOL CKladeDoc::IsPlacedForUndo(CMedGroup* part) {
    return part &&
           m_MedMng.GetPosMng()->Find(part->GetName(), static_cast<POSITION>(nullptr), 0x80) != nullptr;
}

// Selects an item just when its definition flag is set and its partition is placed. Null for
// either argument is harmless.
void CKladeDoc::SelectItemForUndo(CMedItem* item, CMedGroup* part) {
    if (item && item->IsDefItem() && IsPlacedForUndo(part)) m_MedMng.AddMedItemSelect(item);
}

// A hidden line is not selected, which is why the replays call ShowPartitionLinesForUndo before
// they reach this.
void CKladeDoc::SelectLineForUndo(COvdItemGraph* line, CMedGroup* part) {
    if (line && IsPartitionLineShow() && IsPlacedForUndo(part)) m_MedMng.AddGraphItemSelect(line);
}

void CKladeDoc::SelectOvdForUndo(COvdItem* object) {
    if (object && IsOverlayShow()) m_OvdMng.AddOvdItemSelect(object);
}

// Makes the result of a line replay visible. The full refresh is limited to the case where the
// setting really changes.
void CKladeDoc::ShowPartitionLinesForUndo() {
    if (IsPartitionLineShow()) return;
    SetPartitionLineShow(TRUE);
    UpdateAllViews(nullptr, HINT_ALL);
}

// The overlay counterpart; without it SelectOvdForUndo would skip the objects while the overlay is
// hidden.
void CKladeDoc::ShowOverlayForUndo() {
    if (IsOverlayShow()) return;
    SetOverlayShow(TRUE);
    UpdateAllViews(nullptr, HINT_ALL);
}

// Item rectangles are relative to their partition and are moved by its top left corner. A
// partition at (100, 200) and an item from (10, 20) to (50, 40) give the area (110, 220) to (150,
// 240). Without a partition the origin stays (0, 0). A line gets the origin as an argument of
// GetDspRect instead. If both item and line are given, the item counts.
void CKladeDoc::UndoInvalidateRect(CMedGroup* part, CMedItem* item, COvdItem* line) {
    CRect partRect;
    if (part) m_MedMng.GetPartRect(part, partRect);
    CPoint origin = partRect.TopLeft();
    CRect rect;
    if (item) {
        if (!item->IsDefItem()) return;
        m_MedMng.GetItmRect(item, rect, 1);
        rect.OffsetRect(origin);
    } else if (line) {
        rect = line->GetDspRect(1, origin);
    } else {
        return;
    }
    CRectHint hint(rect);
    UpdateAllViews(nullptr, HINT_RECT, &hint);
}

// Callers put the item into its partition before they come here, so a refusal has to take it out
// again. The record then keeps the item in its refused list, from which FreeRefused deletes it
// later, whatever the side. Returns FALSE for null as well, but without reporting a refusal.
BOOL CKladeDoc::UndoInsertItem(CUndoRecord* r, CMedItem* item, CMedItem* anchor, int append) {
    if (item == nullptr) return FALSE;
    if (m_MedMng.InsertMedItemListAfter(item, anchor, append) == MEDINSERT_REFUSED) {
        if (item->IsDefItem()) {
            if (CMedGroup* part = m_MedMng.SearchGroup(item)) part->DelItem(item);
        }
        // The item may still be listed from an earlier replay. A second entry would stay behind
        // when a later success removes one, and the item would be freed while the form uses it.
        if (r->m_refusedItems.Find(item) == nullptr) r->m_refusedItems.AddTail(item);
        m_nUndoRefused = 1500;
        return FALSE;
    }
    // Inserted, perhaps with its level corrected: the form owns it again.
    if (POSITION at = r->m_refusedItems.Find(item)) r->m_refusedItems.RemoveAt(at);
    return TRUE;
}

// The partition counterpart of UndoInsertItem: a refused partition goes into the record's list of
// refused ones, and a later success takes it out again.
BOOL CKladeDoc::UndoInsertPartition(CUndoRecord* r, CMedGroup* part, CMedGroup* anchor) {
    if (part == nullptr) return FALSE;
    if (!m_MedMng.InsertMedGroupAfter(part, anchor, 0)) {
        if (r->m_refusedParts.Find(part) == nullptr) r->m_refusedParts.AddTail(part);
        m_nUndoRefused = 601;
        return FALSE;
    }
    if (POSITION at = r->m_refusedParts.Find(part)) r->m_refusedParts.RemoveAt(at);
    return TRUE;
}

// --- exchanges ---------------------------------------------------------------------------------------

void CKladeDoc::UndoExchangeItems(CUndoRecord* r, BOOL hints) {
    POSITION copies = r->m_list2.GetTailPosition();
    for (POSITION pos = r->m_list0.GetTailPosition(); pos;) {
        CMedItem* item = r->m_list0.GetPrev(pos);
        // The copy is fetched before the null test, so that both lists move on together even when
        // an item is missing.
        CMedItem* copy = Prev(r->m_list2, copies);
        if (item == nullptr || copy == nullptr) continue;
        // Decided once before the exchange, so that the hints come as a pair: the first for the
        // item as it was, the second for the item as it is now.
        BOOL hint = hints && item->IsDefItem();
        if (hint) UpdateAllViews(nullptr, HINT_MEDITEM, item);
        m_MedMng.dataExchangeMedItem(item, copy);
        if (hint) UpdateAllViews(nullptr, HINT_MEDITEM, item);
    }
}

// Exchanges the items of list 1 with their copies in list 3. Calling it again restores the former
// contents, so undo and redo share it. With an empty list 1 the tree refresh is saved too.
void CKladeDoc::UndoExchangeSideItems(CUndoRecord* r) {
    if (r->m_list1.IsEmpty()) return;
    POSITION copies = r->m_list3.GetTailPosition();
    for (POSITION pos = r->m_list1.GetTailPosition(); pos;) {
        CMedItem* item = r->m_list1.GetPrev(pos);
        CMedItem* copy = Prev(r->m_list3, copies);
        if (item && copy) m_MedMng.dataExchangeMedItem(item, copy);
    }
    UpdateAllViews(nullptr, HINT_TREE);
}

// The same exchange for lists 11 and 12, without a hint; refreshing the views is left to the
// caller.
void CKladeDoc::UndoExchangeExtraItems(CUndoRecord* r) {
    if (r->m_list11.IsEmpty() || r->m_list12.IsEmpty()) return;
    POSITION copies = r->m_list12.GetTailPosition();
    for (POSITION pos = r->m_list11.GetTailPosition(); pos;) {
        CMedItem* item = r->m_list11.GetPrev(pos);
        CMedItem* copy = Prev(r->m_list12, copies);
        if (item && copy) m_MedMng.dataExchangeMedItem(item, copy);
    }
}

// --- attribute changes -------------------------------------------------------------------------------

void CKladeDoc::UndoItemChange(CUndoRecord* r, BOOL redo) {
    if (r->m_list0.IsEmpty()) return;
    BOOL select = TRUE;
    POSITION copies = r->m_list2.GetHeadPosition();
    POSITION before = r->m_list6.GetHeadPosition();
    POSITION after = r->m_list7.GetHeadPosition();
    for (POSITION pos = r->m_list0.GetHeadPosition(); pos;) {
        CMedItem* item = r->m_list0.GetNext(pos);
        CMedItem* copy = Next(r->m_list2, copies);
        CMedGroup* partBefore = Next(r->m_list6, before);
        CMedGroup* partAfter = Next(r->m_list7, after);
        // All four positions have already moved on, so a null item does not put the later ones out
        // of step.
        if (item == nullptr) continue;
        CMedGroup* source = redo ? partBefore : partAfter;
        CMedGroup* target = redo ? partAfter : partBefore;
        // Sent before the exchange for the old place; the same hint after the change covers the
        // new one.
        UpdateAllViews(nullptr, HINT_MEDITEM, item);
        if (copy) m_MedMng.dataExchangeMedItem(item, copy);
        // Asked after the exchange, so the flag is that of the restored state. The item is taken
        // out and added again even if source and target are the same partition.
        if (item->IsDefItem()) {
            if (source) source->DelItem(item);
            if (target) target->AddItem(item, 0);
            if (select && IsPlacedForUndo(target)) m_MedMng.AddMedItemSelect(item);
        }
        int kind = item->GetKind();
        if (r->GetKind() == UNDO_PROPERTY && (kind == MEDKIND_BAR || kind == MEDKIND_BARFIM))
            UndoAddOnChange(r, redo);
        UpdateAllViews(nullptr, HINT_MEDITEM, item);
        if (r->GetKind() == UNDO_PROPERTY && item->GetRectype() == RECTYPE_GROUP) {
            if (m_MedMng.IsBodyRgrp(item)) {
                // From the body record group on, the items that follow in the list are not
                // selected.
                select = FALSE;
                UndoBodyRecord(r, item, redo);
            }
            UpdateAllViews(nullptr, HINT_ALL);
        }
    }
    UpdateAllViews(nullptr, HINT_TREE);
}

// A bar code's add-on item changed with its properties: the first elements
// of lists 8 (put in), 9 (taken out) and 10 (the anchor).
void CKladeDoc::UndoAddOnChange(CUndoRecord* r, BOOL redo) {
    CMedItem* in = Last(r->m_list8, true);
    CMedItem* out = Last(r->m_list9, true);
    CMedItem* anchor = Last(r->m_list10, true);
    if (in && out) {
        // Both present: the contents are exchanged and the item of list 8 stays in the form. This
        // is why FreeAddOns treats the one in list 9 as the record's on both sides.
        m_MedMng.dataExchangeMedItem(in, out);
    } else if (in) {
        // An add-on put in by the edit returns behind its anchor on redo and leaves the form on
        // undo. The branch for one taken out does the reverse.
        if (redo)
            UndoInsertItem(r, in, anchor, 0);
        else
            m_MedMng.DelMedItemList(in);
    } else if (out) {
        if (redo)
            m_MedMng.DelMedItemList(out);
        else
            UndoInsertItem(r, out, anchor, 0);
    }
}

// The body record group changed: the body-record data follow its repeats.
void CKladeDoc::UndoBodyRecord(CUndoRecord* r, CMedItem* item, BOOL redo) {
    CDenData* den = m_MedMng.GetDenData();
    if (den == nullptr) {
        den = new CDenData;
        m_MedMng.SetDenData(den);
    }
    // The start position comes from the record, which holds one value for each side. The other
    // values are read from the item, whose contents have already been exchanged and so match the
    // state being restored.
    den->m_strpos = static_cast<unsigned short>(redo ? r->m_nBodyStartAfter : r->m_nBodyStartBefore);
    den->m_pitch = item->GetReph();
    den->m_width = item->GetRepw();
    den->m_count = item->GetRepcnt();
    den->m_lineCnt = item->GetReplim();
    den->m_dir = item->GetRepdir();
    // A limit of 0 wraps nothing: the cells stand in one row.
    unsigned rows = 1;
    // With direction 0 the limit itself is the number of rows; otherwise it is the count divided
    // by the limit, rounded up. For 10 cells and a limit of 3 that is 3 rows or (10 + 3 - 1) / 3 =
    // 4 rows; with a pitch of 50 the length becomes 150 or 200.
    if (den->m_lineCnt != 0)
        rows = den->m_dir == 0 ? den->m_lineCnt : (den->m_count + den->m_lineCnt - 1u) / den->m_lineCnt;
    den->m_len = static_cast<unsigned short>(den->m_pitch * rows);
}

void CKladeDoc::UndoLineChange(CUndoRecord* r, BOOL redo) {
    if (r->m_list21.IsEmpty()) return;
    ShowPartitionLinesForUndo();
    const BOOL moves = r->GetKind() == UNDO_MOVE || r->GetKind() == UNDO_RESIZE;
    POSITION copies = r->m_list22.GetHeadPosition();
    POSITION before = r->m_list24.GetHeadPosition();
    POSITION after = r->m_list25.GetHeadPosition();
    // The neighbours in list 23 are needed just for undoing a move or resize, the one case below
    // that puts a line back behind its anchor.
    POSITION anchors = moves && !redo ? r->m_list23.GetHeadPosition() : nullptr;
    for (POSITION pos = r->m_list21.GetHeadPosition(); pos;) {
        COvdItemGraph* line = r->m_list21.GetNext(pos);
        COvdItemGraph* copy = Next(r->m_list22, copies);
        CMedGroup* partBefore = Next(r->m_list24, before);
        CMedGroup* partAfter = Next(r->m_list25, after);
        COvdItemGraph* anchor = Next(r->m_list23, anchors);
        if (line == nullptr) continue;
        CMedGroup* source = redo ? partBefore : partAfter;
        CMedGroup* target = redo ? partAfter : partBefore;
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
        if (copy) m_OvdMng.dataExchangeOvdItem(line, copy);
        // A line that stays in its partition is not taken out, so it keeps its place in that
        // partition's list. If the partition changes, redo adds it to the new one, while undo puts
        // it behind its recorded neighbour in the old one.
        if (moves && source != target) {
            if (source) source->DelItem(line);
            if (target) {
                if (redo)
                    target->AddItem(line);
                else
                    target->InsertGraphItemListAfter(line, anchor, 0);
            }
        }
        SelectLineForUndo(line, target);
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
    }
}

// Takes no direction, since overlay objects have no partition to move between and the exchange
// with the copy is its own reverse.
void CKladeDoc::UndoOvdChange(CUndoRecord* r) {
    if (r->m_list18.IsEmpty()) return;
    ShowOverlayForUndo();
    POSITION copies = r->m_list19.GetHeadPosition();
    for (POSITION pos = r->m_list18.GetHeadPosition(); pos;) {
        COvdItem* object = r->m_list18.GetNext(pos);
        COvdItem* copy = Next(r->m_list19, copies);
        if (object == nullptr) continue;
        if (copy) m_OvdMng.dataExchangeOvdItem(object, copy);
        SelectOvdForUndo(object);
        UpdateAllViews(nullptr, HINT_OVDITEM, object);
        // After the exchange the copy holds the object's former data, so this hint covers the
        // place it had before.
        if (copy) UpdateAllViews(nullptr, HINT_OVDITEM, copy);
    }
}

// --- taking out and putting back ---------------------------------------------------------------------

void CKladeDoc::UndoRemoveItems(CUndoRecord* r, BOOL fromRedo) {
    if (r->m_list0.IsEmpty()) return;
    POSITION parts = r->m_list6.GetTailPosition();
    POSITION addOns = r->m_list9.GetTailPosition();
    for (POSITION pos = r->m_list0.GetTailPosition(); pos;) {
        CMedItem* item = r->m_list0.GetPrev(pos);
        CMedGroup* part = Prev(r->m_list6, parts);
        if (item == nullptr) continue;
        // The item leaves the selection before it leaves the form, so that no selected item is
        // left outside it.
        m_MedMng.DelMedItemSelect(item);
        m_MedMng.DelMedItem(item);
        UndoInvalidateRect(part, item, nullptr);
        if (item->GetKind() != MEDKIND_BAR) continue;
        // A deletion made again finds its add-ons in list 9, which moves on at bar codes and not
        // at other items. With bar code A, text B and bar code C in list 0 and add-ons a and c in
        // list 9, C takes c, B takes nothing and A takes a. An undone insertion asks the bar code
        // itself for its add-on.
        if (fromRedo) {
            if (addOns) {
                if (CMedItem* addOn = Prev(r->m_list9, addOns)) m_MedMng.DelMedItemList(addOn);
            }
        } else if (auto* bar = dynamic_cast<CMedItemBar*>(item);
                   bar && bar->IsAddon() && bar->GetAddonItem()) {
            m_MedMng.DelMedItemList(bar->GetAddonItem());
        }
    }
    UpdateAllViews(nullptr, HINT_TREE);
}

// Removes the recorded lines from their partitions and from the selection. The objects live on in
// the record, so the area of a line can still be worked out after it has left the partition.
void CKladeDoc::UndoRemoveLines(CUndoRecord* r) {
    if (r->m_list21.IsEmpty()) return;
    ShowPartitionLinesForUndo();
    POSITION parts = r->m_list24.GetTailPosition();
    for (POSITION pos = r->m_list21.GetTailPosition(); pos;) {
        COvdItemGraph* line = r->m_list21.GetPrev(pos);
        CMedGroup* part = Prev(r->m_list24, parts);
        if (line == nullptr) continue;
        if (part) part->DelItem(line);
        m_MedMng.DelGraphItemSelect(line);
        UndoInvalidateRect(part, nullptr, line);
    }
}

// Overlay objects have no partition list; they leave the selection first and then the overlay
// manager.
void CKladeDoc::UndoRemoveOvdItems(CUndoRecord* r) {
    if (r->m_list18.IsEmpty()) return;
    ShowOverlayForUndo();
    for (POSITION pos = r->m_list18.GetTailPosition(); pos;) {
        COvdItem* object = r->m_list18.GetPrev(pos);
        if (object == nullptr) continue;
        m_OvdMng.DelOvdItemSelect(object);
        m_OvdMng.DelOvdItem(object);
        UpdateAllViews(nullptr, HINT_OVDITEM, object);
    }
}

void CKladeDoc::UndoReinsertItems(CUndoRecord* r, BOOL redo) {
    if (redo)
        UndoReinsertNew(r);
    else
        UndoReinsertDeleted(r);
}

// An insertion made again: everything appended at the end of its list.
void CKladeDoc::UndoReinsertNew(CUndoRecord* r) {
    if (!r->m_list0.IsEmpty()) {
        POSITION parts = r->m_list6.GetHeadPosition();
        // From the head, because each item is appended: the recorded order comes out again.
        for (POSITION pos = r->m_list0.GetHeadPosition(); pos;) {
            CMedItem* item = r->m_list0.GetNext(pos);
            CMedGroup* part = Next(r->m_list6, parts);
            if (item == nullptr) continue;
            // Done before the insertion. If the form then refuses the item, UndoInsertItem finds
            // the partition through SearchGroup and takes the item out again.
            if (part && item->IsDefItem()) part->AddItem(item, 0);
            if (!UndoInsertItem(r, item, nullptr, 1)) continue;
            SelectItemForUndo(item, part);
            UpdateAllViews(nullptr, HINT_MEDITEM, item);
            if (item->GetKind() == MEDKIND_BAR) {
                auto* bar = dynamic_cast<CMedItemBar*>(item);
                // The add-on comes from the bar code itself, as it does when the insertion is
                // undone.
                if (bar && bar->IsAddon() && bar->GetAddonItem())
                    UndoInsertItem(r, bar->GetAddonItem(), nullptr, 1);
            }
        }
        UpdateAllViews(nullptr, HINT_TREE);
    }
    if (!r->m_list21.IsEmpty()) {
        ShowPartitionLinesForUndo();
        POSITION parts = r->m_list24.GetHeadPosition();
        for (POSITION pos = r->m_list21.GetHeadPosition(); pos;) {
            COvdItemGraph* line = r->m_list21.GetNext(pos);
            CMedGroup* part = Next(r->m_list24, parts);
            if (line == nullptr) continue;
            if (part) part->AddItem(line);
            SelectLineForUndo(line, part);
            UpdateAllViews(nullptr, HINT_OVDITEM, line);
        }
    }
    if (!r->m_list18.IsEmpty()) {
        ShowOverlayForUndo();
        for (POSITION pos = r->m_list18.GetHeadPosition(); pos;) {
            COvdItem* object = r->m_list18.GetNext(pos);
            if (object == nullptr) continue;
            m_OvdMng.AddOvdItem(object);
            SelectOvdForUndo(object);
            UpdateAllViews(nullptr, HINT_OVDITEM, object);
        }
    }
}

// A deletion taken back: everything behind its recorded neighbour, newest
// first, so that each anchor is back before the object that follows it.
void CKladeDoc::UndoReinsertDeleted(CUndoRecord* r) {
    if (!r->m_list0.IsEmpty()) {
        POSITION parts = r->m_list6.GetTailPosition();
        POSITION anchors = r->m_list4.GetTailPosition();
        POSITION addOns = r->m_list9.GetTailPosition();
        POSITION addOnAnchors = r->m_list10.GetTailPosition();
        // From the tail. Say list 0 holds C and B, with B and A as their neighbours in list 4: B
        // goes back behind A first and then C behind B. From the head, C would be put behind B
        // while B is still outside the form.
        for (POSITION pos = r->m_list0.GetTailPosition(); pos;) {
            CMedItem* item = r->m_list0.GetPrev(pos);
            CMedGroup* part = Prev(r->m_list6, parts);
            CMedItem* anchor = Prev(r->m_list4, anchors);
            if (item == nullptr) continue;
            if (part && item->IsDefItem()) part->AddItem(item, 0);
            // The result is kept and the turn goes on after a refusal: the add-on positions must
            // still move past this bar code, or the next one would get the wrong add-on.
            BOOL placed = UndoInsertItem(r, item, anchor, 0);
            if (placed) SelectItemForUndo(item, part);
            if (item->GetKind() == MEDKIND_BAR && addOns) {
                CMedItem* addOn = Prev(r->m_list9, addOns);
                CMedItem* addOnAnchor = Prev(r->m_list10, addOnAnchors);
                if (addOn) UndoInsertItem(r, addOn, addOnAnchor, 0);
            }
            if (placed) UpdateAllViews(nullptr, HINT_MEDITEM, item);
        }
        // The side items get their former contents back once the deleted items are in the form
        // again. A redo of the deletion makes the opposite exchange.
        UndoExchangeSideItems(r);
        UpdateAllViews(nullptr, HINT_TREE);
    }
    if (!r->m_list21.IsEmpty()) {
        ShowPartitionLinesForUndo();
        POSITION parts = r->m_list24.GetTailPosition();
        POSITION anchors = r->m_list23.GetTailPosition();
        for (POSITION pos = r->m_list21.GetTailPosition(); pos;) {
            COvdItemGraph* line = r->m_list21.GetPrev(pos);
            CMedGroup* part = Prev(r->m_list24, parts);
            COvdItemGraph* anchor = Prev(r->m_list23, anchors);
            if (line == nullptr) continue;
            // A line without a partition entry is not inserted anywhere, and SelectLineForUndo
            // then leaves it unselected.
            if (part) part->InsertGraphItemListAfter(line, anchor, 0);
            SelectLineForUndo(line, part);
            UpdateAllViews(nullptr, HINT_OVDITEM, line);
        }
    }
    if (!r->m_list18.IsEmpty()) {
        ShowOverlayForUndo();
        POSITION anchors = r->m_list20.GetTailPosition();
        // The same backward walk for overlay objects, with their neighbours in list 20, so that
        // they return to their recorded places in the order and not to its end.
        for (POSITION pos = r->m_list18.GetTailPosition(); pos;) {
            COvdItem* object = r->m_list18.GetPrev(pos);
            COvdItem* anchor = Prev(r->m_list20, anchors);
            if (object == nullptr) continue;
            m_OvdMng.InsertOvdItemListAfter(object, anchor, 0);
            SelectOvdForUndo(object);
            UpdateAllViews(nullptr, HINT_OVDITEM, object);
        }
    }
}
