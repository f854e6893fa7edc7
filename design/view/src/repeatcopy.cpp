// Repeat copy: copies of the selection laid out in a grid of positions, a
// number of them along a line, line after line, at a fixed pitch. The
// copies get new names, the groups among the selected objects are rebuilt
// among the copies of each position, and the whole operation is one undo
// step. A copy that fails takes every copy made so far away again.
#include <memory>

#include "dupcopy.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "ovdline.h"
#include "psflist.h"
#include "qivcommon.h"
#include "qivpsfio.h"
#include "undomng.h"

namespace {

// The mask of CreateCopyItem for a repeat copy: everything but the parent
// record, the shared-item links, the level, the break settings and the
// origin name.
constexpr int kRepeatCopyMask = 0x7e00;

int BaseBottom() {
    // Without an application object or options the setting counts as 0.
    CKladeApp* app = KladeApp();
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

// The side data that carries the selection's grouping over to the copies of
// each position.
struct RepeatGroups {
    // The two stores are filled once from the selection and read again for each position. The
    // three lists below hold the selection first and then the copies of one position at a time.
    CPsfio medStore;
    CPsfio ovdStore;
    CPSFMedList items;
    CPSFOvdList graphs;
    CPSFOvdList objects;
    // The stores are left out on purpose: emptying them would lose the grouping needed for the
    // next position.
    void Clear() {
        items.RemoveAll();
        graphs.RemoveAll();
        objects.RemoveAll();
    }
};

}  // namespace

// Position 0 is the original. With 3 a line and pitches of 10 and 20, position 5 is the third
// place in the second line: the offset is (20, 20), or (10, 40) for direction 2, where lines run
// downwards.
CPoint CKladeView::GetRepeatOffset(int direction, int position, int perLine, int pitchX, int pitchY) {
    // With one position a line (or fewer) every step starts a new line.
    const int n = perLine > 1 ? perLine : 1;
    // The lower bound of 1 for n also keeps a perLine of 0 from dividing by zero.
    const int along = position % n;
    const int across = position / n;
    const int column = direction == 2 ? across : along;
    const int row = direction == 2 ? along : across;
    return CPoint(column * pitchX, row * pitchY);
}

// The total counts the original, so total - 1 copies are made of each object. Bits of targets
// choose what is copied: 1 form items, 2 graphs of the form, 4 texts and 8 the other overlay
// objects. Returns 1 on success and 0 if nothing is left copied.
int CKladeView::CreateCopyRep(int direction, int total, int pitchX, int pitchY, int perLine, int targets) {
    CKladeDoc* doc = GetDocument();
    if (!doc) return 0;
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    ResetEditState(3);
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;  // nothing was copied
    // All copies together must stay within the form's item limits.
    if ((targets & 1) && total > 1 && !IsCopyWithinLimit(mng, mng->GetSelectList(), total - 1)) {
        frMessageBox(1903, 0);
        return 0;
    }
    CUndoMng* undo = doc->GetUndoMng();
    // The record collects the copies as they are made, so it serves both as the undo step and as
    // the list of what to take away after a failure.
    CUndoRecord* record = undo->NewRecord();
    if (!record) return 0;
    record->SetKind(30, mng->GetEditMode());
    CMngGroupItem* medGroups = mng->GetMngGroupItem();
    CMngGroupItem* ovdGroups = &ovd->GroupMng;
    // Once both recordings have started, each way out has to end them with RecStop or RecCancel.
    medGroups->RecStart();
    ovdGroups->RecStart();

    RepeatGroups groups;
    // Identities and grouping are taken from the selection before the first copy exists.
    SetCopyIdentities(mng, mng->GetSelectList(), mng->GetSelectGraphList(), ovd, ovd->SelectItemList);
    groups.items.Add(&mng->GetSelectList());
    groups.graphs.Add(&mng->GetSelectGraphList());
    groups.objects.Add(&ovd->SelectItemList);
    mng->PSFGroup(&groups.medStore, &groups.items, &groups.graphs, 1);
    ovd->PSFGroup(&groups.ovdStore, &groups.objects, 1);

    for (int k = 1; k < total; ++k) {
        const CPoint offset = GetRepeatOffset(direction, k, perLine, pitchX, pitchY);
        groups.Clear();
        if (!CopyRepPosition(dc.get(), record, offset, targets, &groups.items, &groups.graphs,
                             &groups.objects)) {
            frMessageBox(2, 0);
            // The recordings are cancelled before the copies go. RemoveRepeatCopies also deletes
            // the record, which must not be used after this.
            medGroups->RecCancel();
            ovdGroups->RecCancel();
            RemoveRepeatCopies(dc.get(), record);
            return 0;
        }
        // The final 0 applies the stored grouping to the copies just collected, where the 1 above
        // stored it from the selection.
        mng->PSFGroup(&groups.medStore, &groups.items, &groups.graphs, 0);
        ovd->PSFGroup(&groups.ovdStore, &groups.objects, 0);
    }

    if (!record->m_list0.IsEmpty()) SetTextFrame(&record->m_list0, dc.get());
    if ((targets & 4) && !record->m_list18.IsEmpty()) SetTextFrame(&record->m_list18, dc.get());
    // Group changes become part of the undo step only if the rebuild changed something; otherwise
    // the recording is dropped. The overlay groups are handled the same way on their own.
    if (medGroups->IsModify()) {
        medGroups->RecStop();
        medGroups->ResetGroupInfo();
        record->SetMedGroupUndo(TRUE);
    } else {
        medGroups->RecCancel();
    }
    if (ovdGroups->IsModify()) {
        ovdGroups->RecStop();
        ovdGroups->ResetGroupInfo();
        record->SetOvdGroupUndo(TRUE);
    } else {
        ovdGroups->RecCancel();
    }
    // The copies join the selection only now. CopyRepPosition walks the selection lists, so adding
    // them earlier would make the next position copy the copies too.
    for (POSITION pos = record->m_list0.GetHeadPosition(); pos;)
        mng->AddMedItemSelect(record->m_list0.GetNext(pos));
    for (POSITION pos = record->m_list21.GetHeadPosition(); pos;)
        mng->AddGraphItemSelect(record->m_list21.GetNext(pos));
    for (POSITION pos = record->m_list18.GetHeadPosition(); pos;)
        ovd->AddOvdItemSelect(record->m_list18.GetNext(pos));
    SetSelectFrame();
    undo->AddUndo(record, TRUE);
    mng->UpdateStateSelect();
    ovd->UpdateStateOvdSelect();
    doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    return 1;
}

// Makes the copies for one position. On FALSE the copies already recorded stay in place, and the
// caller removes them through the record.
BOOL CKladeView::CopyRepPosition(CDC* pDC, CUndoRecord* record, CPoint offset, int targets,
                                 CPSFMedList* items, CPSFOvdList* graphs, CPSFOvdList* objects) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CUndoMng* undo = doc->GetUndoMng();
    CRegistryData* initial = doc->GetRegData();
    if (targets & 1) {
        CMedItemList& selected = mng->GetSelectList();
        for (POSITION pos = selected.GetHeadPosition(); pos;) {
            CMedItem* item = selected.GetNext(pos);
            CMedGroup* part = mng->SearchGroup(item);
            if (!part) continue;  // a record-only item is not copied
            CMedItem* copy = mng->CreateCopyItem(item, kRepeatCopyMask);
            if (!copy) return FALSE;
            items->Add(copy);
            // The offset is measured from the original and not from the previous copy, so nothing
            // adds up from one position to the next.
            CPoint at = copy->GetItmPos() + offset;
            copy->SetItmPos(at);
            mng->SetAutoName(copy, initial, 1);
            if (copy->GetKind() == MEDKIND_RADIO) mng->SetAutoNameRGroup(copy, initial, 0);
            part->AddItem(copy, 0);
            // A copy the item list refuses is a failed copy, not an item
            // left behind in its partition.
            if (mng->InsertMedItemList(copy, nullptr, 1, BaseBottom(), 0) == MEDINSERT_REFUSED) {
                part->DelItem(copy);
                delete copy;
                return FALSE;
            }
            InvalidateMedItem(pDC, copy);
            // The copy is recorded once it stands in both the partition and the item list, so the
            // removal after a failure meets only fully inserted copies.
            undo->AddMedItemPart(copy, part, record, FALSE);
            // The add-on comes after its bar code is recorded; if it fails, the bar code is taken
            // away with the rest.
            if (!CopyRepAddOn(item, copy, record)) return FALSE;
        }
    }
    if (targets & 2) {
        CGraphItemList& selected = mng->GetSelectGraphList();
        for (POSITION pos = selected.GetHeadPosition(); pos;) {
            COvdItemGraph* graph = selected.GetNext(pos);
            CMedGroup* part = mng->SearchGroup(graph);
            if (!part) continue;
            auto* copy = dynamic_cast<COvdItemGraph*>(ovd->CreateCopyItem(graph));
            if (!copy) return FALSE;
            graphs->Add(copy);
            MoveOvdPoints(copy, offset);
            part->AddItem(copy);
            // Whether the partition took the graph is seen only by looking for it there; one that
            // was not taken counts as a failed copy.
            if (!part->GetGraphItemList().Find(copy)) {
                delete copy;
                return FALSE;
            }
            InvalidateOvdItem(pDC, copy);
            undo->AddGraphItemPart(copy, part, record, FALSE);
        }
    }
    if (targets & (4 | 8)) {
        for (POSITION pos = ovd->SelectItemList.GetHeadPosition(); pos;) {
            COvdItem* object = ovd->SelectItemList.GetNext(pos);
            const BOOL text = object->GetKind() == OVD_KIND_TEXT;
            // Texts answer to bit 4 and other objects to bit 8, so targets of 4 skips a line even
            // if it is selected.
            if (!(targets & (text ? 4 : 8))) continue;
            COvdItem* copy = ovd->CreateCopyItem(object);
            if (!copy) return FALSE;
            objects->Add(copy);
            MoveOvdPoints(copy, offset);
            ovd->AddOvdItem(copy);
            InvalidateOvdItem(pDC, copy);
            record->AddToList18(copy);
        }
    }
    return TRUE;
}

// An item that is no bar code, or has no add-on, needs nothing and counts as success. FALSE means
// that the add-on could not be copied.
BOOL CKladeView::CopyRepAddOn(CMedItem* item, CMedItem* copy, CUndoRecord* record) {
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    auto* copyBar = dynamic_cast<CMedItemBar*>(copy);
    if (!bar || !copyBar || !bar->IsAddon() || !bar->GetAddonItem()) return TRUE;
    // The link is cleared first, so that a failure below does not leave the copy tied to the
    // add-on of the original.
    copyBar->SetAddonItem(nullptr);
    CManageMedItm* mng = GetDocument()->GetMedMng();
    auto* addOn = dynamic_cast<CMedItemRec*>(mng->CreateCopyItem(bar->GetAddonItem(), kRepeatCopyMask));
    if (!addOn) return FALSE;
    addOn->SetAddon(1);
    copyBar->SetAddonItem(addOn);
    CStringList names;
    mng->GetItemNameList(names, nullptr);
    // The add-on's name is built from the copy's name, so the copy must already have its new one.
    addOn->SetItemName(AutoAddName(copy->GetItemName(), &names));
    mng->InsertMedItemListAfter(addOn, nullptr, 1);
    record->AddToList8(addOn);
    return TRUE;
}

// Both points move by the same offset, which keeps the size and direction of the object.
void CKladeView::MoveOvdPoints(COvdItem* object, CPoint offset) {
    CPoint start = object->GetItmStrPos() + offset;
    CPoint end = object->GetItmEndPos() + offset;
    object->SetItmStrPos(start);
    object->SetItmEndPos(end);
}

// Takes the copies out from the newest to the oldest, add-ons before their bar codes, and deletes
// the record at the end. It may be used only while the record has not been handed to the undo
// manager.
void CKladeView::RemoveRepeatCopies(CDC* pDC, CUndoRecord* record) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    while (!record->m_list8.IsEmpty()) {
        CMedItem* addOn = record->m_list8.RemoveTail();
        mng->DelMedItemList(addOn);
        delete addOn;
    }
    while (!record->m_list0.IsEmpty()) {
        CMedItem* copy = record->m_list0.RemoveTail();
        // List 6 holds the partitions in the order of list 0, so both are emptied from the tail in
        // step.
        CMedGroup* part = record->m_list6.IsEmpty() ? nullptr : record->m_list6.RemoveTail();
        // The area is invalidated first, while the copy still exists and knows its position.
        InvalidateMedItem(pDC, copy);
        if (part) part->DelItem(copy);
        mng->DelMedItemList(copy);
        mng->DelMedItemSelect(copy);
        delete copy;
    }
    while (!record->m_list21.IsEmpty()) {
        COvdItemGraph* copy = record->m_list21.RemoveTail();
        // List 24 goes with list 21 in the same way as list 6 with list 0.
        CMedGroup* part = record->m_list24.IsEmpty() ? nullptr : record->m_list24.RemoveTail();
        InvalidateOvdItem(pDC, copy);
        if (part) part->DelItem(copy);
        delete copy;
    }
    while (!record->m_list18.IsEmpty()) {
        COvdItem* copy = record->m_list18.RemoveTail();
        InvalidateOvdItem(pDC, copy);
        ovd->DelOvdItem(copy);
        delete copy;
    }
    delete record;
}
