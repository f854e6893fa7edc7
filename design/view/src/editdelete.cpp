// Deleting the selection (Delete and the second half of Cut): the unlocked
// selected form items (with their add-on items), partition-line objects and
// overlay objects move into one undo record, which owns them from then on.
// What would remain is checked first: a record item left without child
// items refuses the delete with message 1701 before anything is removed.
// Items that shared a name with a deleted one are repaired after copies of
// them exist; without a copy nothing is deleted.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "cmnmessage.h"
#include "itemgroup.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "undomng.h"

namespace {

// Null for every kind but a bar code. IsAddon is not asked, so whatever GetAddonItem returns goes
// with its bar code.
CMedItemRec* AddonItem(CMedItem* item) {
    if (item->GetKind() != MEDKIND_BAR) return nullptr;
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    return bar ? bar->GetAddonItem() : nullptr;
}

// Whether a record item that stays would be left without a child item.
bool LeavesEmptyRecord(CManageMedItm* mng, const std::set<CMedItem*>& gone) {
    // Counts the children that stay, not those that go: a record with two children, both in gone,
    // ends with left at 0 and stops the search. The family list may hold the record itself, which
    // is no child and is skipped.
    CMedItemList& all = mng->GetItemList();
    for (POSITION at = all.GetTailPosition(); at;) {
        CMedItem* item = all.GetPrev(at);
        if (gone.count(item) || item->GetRectype() != RECTYPE_GROUP) continue;
        CMedItemList family;
        mng->GetChildMedItemList(family, item, 0);
        int left = 0;
        for (POSITION f = family.GetHeadPosition(); f;) {
            CMedItem* member = family.GetNext(f);
            if (member != item && !gone.count(member)) ++left;
        }
        if (left == 0) return true;
    }
    return false;
}

// One repair of a shared name: the item that changes and its copy.
struct ShareRepair {
    CMedItem* item;
    // Holds the item's state before the repair. It belongs to the repair list until the undo
    // record takes it.
    CMedItem* copy;
    bool lastOne;  // stops being shared; else becomes the share's source
};

}  // namespace

// Works in two halves. Every check and allocation that can refuse comes first and leaves the model
// untouched; once the group recording starts there is no early return, so the removal always runs
// through to AddUndo.
void CKladeView::EditDelete(int kind) {
    CKladeDoc* doc = GetDocument();
    if (!doc->GetSelectKind(FALSE) || doc->GetSelectState(TRUE) == 1) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();  // message 3 when it fails
    if (!dc) return;
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CUndoMng* undo = doc->GetUndoMng();

    // What goes, tail to head, locked objects skipped.
    std::vector<CMedItem*> items;
    // Wider than items: it also holds the add-on items, which are not deleted on their own but
    // leave with their bar code.
    std::set<CMedItem*> gone;
    std::vector<CString> shared;
    for (POSITION at = mng->GetSelectList().GetTailPosition(); at;) {
        CMedItem* item = mng->GetSelectList().GetPrev(at);
        if (item->GetLockMode()) continue;
        items.push_back(item);
        gone.insert(item);
        if (CMedItemRec* addon = AddonItem(item)) gone.insert(addon);
        // Each shared name is noted once, however many of its items are deleted.
        if (item->GetShareItem() &&
            std::find(shared.begin(), shared.end(), item->GetItemName()) == shared.end())
            shared.push_back(item->GetItemName());
    }
    if (!items.empty() && LeavesEmptyRecord(mng, gone)) {
        frMessageBox(1701, 0);
        return;
    }
    // The items that keep a shared name, with their copies, before any change.
    std::vector<ShareRepair> repairs;
    // For the early returns only; after the copies are in the record, freeing them here would
    // leave it with dangling pointers.
    auto dropRepairs = [&] {
        for (ShareRepair& r : repairs) delete r.copy;
    };
    for (auto name = shared.rbegin(); name != shared.rend(); ++name) {
        CMedItemList sharing;
        mng->SearchShareItem(*name, sharing);
        std::vector<CMedItem*> left;
        bool sourceLeft = false;
        for (POSITION at = sharing.GetHeadPosition(); at;) {
            CMedItem* s = sharing.GetNext(at);
            if (gone.count(s)) continue;
            left.push_back(s);
            if (s->GetShareOrg()) sourceLeft = true;
        }
        // Nothing to repair when no sharer stays, or when several stay with the source among them.
        // Of three sharers, deleting the source leaves two and the first becomes the source; of
        // two, deleting either leaves one, which stops sharing.
        if (left.empty() || (left.size() > 1 && sourceLeft)) continue;
        CMedItem* copy = mng->CreateCopyItem(left.front(), 0);
        if (!copy) {  // message 2 shown
            dropRepairs();
            return;
        }
        repairs.push_back({left.front(), copy, left.size() == 1});
    }
    CUndoRecord* record = undo->NewRecord();
    if (!record) {
        dropRepairs();
        return;
    }
    record->SetKind(kind, mng->GetEditMode());
    CMngGroupItem* groups = mng->GetMngGroupItem();
    // Both group managers record from here, so that changes to the groups during the delete can be
    // undone with it. Each recording is closed at the end by RecStop or RecCancel.
    groups->RecStart();
    ovd->GroupMng.RecStart();

    // Takes the rectangle by value in logical units. Normalized because the mapping can swap its
    // sides, and widened by 8 pixels after the conversion so the margin does not depend on the
    // zoom.
    auto invalidate = [&](CRect r) {
        dc->LPtoDP(&r);
        r.NormalizeRect();
        r.InflateRect(8, 8);
        InvalidateRect(&r, TRUE);
    };
    for (CMedItem* item : items) {
        // The area to repaint is gathered while the item is still in its partition and group. The
        // group and text rectangles join before the shift by the partition's corner, so they are
        // shifted along with it.
        CRect r;
        mng->GetItmRect(item, r, TRUE);
        if (CMedItemGrp* root = groups->GetRootGroup(item)) {
            const CRect g = root->GetDrawRect();
            r.UnionRect(&r, &g);
        }
        if (item->IsText())
            if (auto* text = dynamic_cast<CMedItemText*>(item)) text->GetRewriteRect(r);
        CMedGroup* part = mng->SearchGroup(item);
        if (part) {
            CRect pr;
            mng->GetPartRect(part, pr);
            r.OffsetRect(pr.TopLeft());
        }
        // Partition and predecessor must be recorded before DelMedItem, while the item still has
        // them.
        undo->AddMedItemPart(item, part, record, FALSE);
        record->AddToList4(mng->GetPrevMedItem(item));
        if (item->GetKind() == MEDKIND_BAR) {
            // The add-on item's predecessor is read before it leaves the list. Lists 9 and 10 are
            // called for every bar code, with null where there is no add-on item.
            CMedItemRec* addon = AddonItem(item);
            CMedItem* before = addon ? mng->GetPrevMedItem(addon) : nullptr;
            if (addon) mng->DelMedItemList(addon);
            record->AddToList9(addon);
            record->AddToList10(before);
        }
        mng->DelMedItem(item);
        invalidate(r);
    }
    for (POSITION at = mng->GetSelectGraphList().GetTailPosition(); at;) {
        COvdItemGraph* line = mng->GetSelectGraphList().GetPrev(at);
        if (line->GetLockMode()) continue;
        CMedGroup* part = mng->SearchGroup(line);
        CRect pr(0, 0, 0, 0);
        if (part) mng->GetPartRect(part, pr);
        // Here the corner is passed in, so the line's rectangle is already on the layout and the
        // group's rectangle has to be shifted before the union.
        CRect r = line->GetDspRect(1, pr.TopLeft());
        if (COvdItemGrp* root = groups->GetRootGroup(line)) {
            CRect g = root->GetDrawRect();
            g.OffsetRect(pr.TopLeft());
            r.UnionRect(&r, &g);
        }
        COvdItemGraph* before = nullptr;
        if (part) {
            auto& list = part->GetGraphItemList();
            POSITION p = list.Find(line);
            if (p) {
                // The call returns the line itself; what matters is that it moves p to the
                // predecessor, or to null when the line is the head. The null is stored too, so
                // list 23 gets one entry for each deleted line.
                list.GetPrev(p);
                if (p) before = list.GetAt(p);
            }
        }
        record->m_list23.AddTail(before);
        undo->AddGraphItemPart(line, part, record, FALSE);
        if (part) part->DelItem(line);
        invalidate(r);
    }
    // The repaired items stay in the document; the record gets a pointer to each in list 1 and its
    // earlier state in list 3.
    if (!items.empty()) {
        for (ShareRepair& r : repairs) {
            if (r.lastOne) {
                r.item->SetShareItem(0);
                r.item->SetShareOrg(0);
            } else {
                r.item->SetShareOrg(1);
            }
            record->AddToList1(r.item);
            record->AddToList3(r.copy);
        }
        doc->UpdateAllViews(nullptr, 8, nullptr);
    }
    // Must stay inside the recording started above, or the group changes made here would be
    // missing from the undo.
    mng->ReleaseGroupItem(1, nullptr, nullptr);
    mng->UpdateStateSelect();
    mng->ClearSelect();
    mng->ClearGraphSelect();

    // GetPrev has moved on before the object is removed, so the walk does not depend on the entry
    // of the deleted object. Its repaint and predecessor are also taken first.
    for (POSITION at = ovd->SelectItemList.GetTailPosition(); at;) {
        COvdItem* object = ovd->SelectItemList.GetPrev(at);
        if (object->GetLockMode()) continue;
        COvdItem* before = nullptr;
        POSITION p = ovd->OvdItemList.Find(object);
        if (p) {
            ovd->OvdItemList.GetPrev(p);
            if (p) before = ovd->OvdItemList.GetAt(p);
        }
        InvalidateOvdItem(dc.get(), object);
        ovd->DelOvdItem(object);
        record->AddToList18(object);
        record->m_list20.AddTail(before);
    }
    ovd->ReleaseGroupItem(1, nullptr);
    ovd->UpdateStateOvdSelect();
    ovd->ClearSelect();

    // A recording is kept, and the record marked for group undo, only if groups really changed;
    // otherwise it is dropped. The overlay's groups are judged separately.
    if (groups->IsModify()) {
        groups->RecStop();
        record->SetMedGroupUndo(TRUE);
    } else {
        groups->RecCancel();
    }
    if (ovd->GroupMng.IsModify()) {
        ovd->GroupMng.RecStop();
        record->SetOvdGroupUndo(TRUE);
    } else {
        ovd->GroupMng.RecCancel();
    }
    // Handed over last, when all its lists and group marks are filled.
    undo->AddUndo(record, TRUE);
    // Posted, not sent, so the cursor is chosen again only after this function has returned and
    // the selection is gone.
    PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), HTCLIENT);
    ClearTrackers();
}
