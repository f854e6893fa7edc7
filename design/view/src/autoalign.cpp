// Automatic alignment: the selected form items, partition-line items and
// overlay objects line up with one reference rectangle. The model computes
// each move; this file keeps group members together (check rectangles),
// records one undo step, puts everything back when one object refuses and
// rebuilds the selection. A failure that changes nothing answers so, while
// the area tool still ends (AUTOALIGN_GIVENUP).
#include <algorithm>
#include <memory>
#include <vector>

#include "alignundo.h"
#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "itemgroup.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medgroup.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

constexpr int kGroupKind = 16;

// The base of one object: the limit and the reference where they meet, the
// empty rectangle where they do not.
CRect BaseOf(const CRect& limit, const CRect& reference) {
    CRect base;
    // Where the two only touch along an edge they do not meet either. A limit of (0,100,500,200)
    // with a reference of (50,150,120,400) gives (50,150,120,200); a reference that starts at 200
    // or lower down gives the empty rectangle.
    if (!base.IntersectRect(&limit, &reference)) base.SetRect(0, 0, 0, 0);
    return base;
}

// Turns a logical rectangle into client pixels for InvalidateRect. It is normalized after the
// conversion, because a mapping mode may turn an axis round, and the 8 pixels are added last so
// that they are pixels at any scale.
CRect Widened(CDC* dc, CRect rect) {
    dc->LPtoDP(&rect);
    rect.NormalizeRect();
    rect.InflateRect(8, 8);
    return rect;
}

// A partition's band in the current layout: from its top-left corner to the
// edit width, its height down.
CRect BandOf(CManageMedItm* mng, CMedGroup* part, int width) {
    // Without a partition the result is (0,0,width,0). It has no height, so BaseOf finds no
    // meeting with it and answers the empty rectangle.
    CRect r(0, 0, 0, 0);
    if (part) mng->GetPartRect(part, r);
    // The right edge is the width itself, not the left edge plus the width: a partition at
    // (200,3000) with height 1200 and a width of 8000 gives (200,3000,8000,4200).
    return CRect(r.left, r.top, width, r.top + static_cast<int>(part ? part->GetHeight() : 0));
}

// Check rectangles of the selected groups: their members' extent widened
// to the group frame on the left, top and right.
void SetCheckRects(CManageMedItm* mng) {
    CMngGroupItem* groups = mng->GetMngGroupItem();
    for (POSITION at = mng->GetSelectRootList().GetHeadPosition(); at;) {
        CMedItem* root = mng->GetSelectRootList().GetNext(at);
        auto* group = root->GetKind() == kGroupKind ? dynamic_cast<CMedItemGrp*>(root) : nullptr;
        if (!group || group->GetLockMode()) continue;
        CRect r;
        mng->GetItmRect(group, r, 0);
        const CRect frame = group->GetGrpRect();
        // The bottom stays that of the members: an extent of (120,80,400,300) in a frame of
        // (100,60,420,340) becomes (100,60,420,300).
        r.left = std::min(r.left, frame.left);
        r.top = std::min(r.top, frame.top);
        r.right = std::max(r.right, frame.right);
        group->SetCheckRect(r);
        // The overlay group linked to this one gets the same rectangle, so both halves are checked
        // against one extent.
        if (group->GetCheckItem() == 3)
            if (COvdItemGrp* link = groups->GetLinkItem(group)) link->SetCheckRect(r);
    }
}

}  // namespace

// Puts back every object the record holds, frees the copies and the record.
void RestoreAlignedObjects(CDC* /*dc*/, CUndoRecord** record, CKladeDoc* /*doc*/) {
    // The lists run in step: entry n of each belongs to the same object, so whatever fills them
    // must add to all of them for each object.
    CUndoRecord* r = *record;
    if (!r) return;
    for (POSITION i = r->m_list0.GetHeadPosition(), c = r->m_list2.GetHeadPosition(),
                  b = r->m_list6.GetHeadPosition(), a = r->m_list7.GetHeadPosition();
         i && c && b && a;) {
        CMedItem* item = r->m_list0.GetNext(i);
        CMedItem* copy = r->m_list2.GetNext(c);
        CMedGroup* before = r->m_list6.GetNext(b);
        CMedGroup* after = r->m_list7.GetNext(a);
        item->CopyItem(copy, 0);
        // Membership is touched only when the move changed the partition. An object that stayed is
        // still in its partition's list and must not be added again.
        if (after != before) {
            if (after) after->DelItem(item);
            if (before) before->AddItem(item, 0);
        }
        delete copy;
    }
    // The partition lines follow the same scheme in their own four lists.
    for (POSITION i = r->m_list21.GetHeadPosition(), c = r->m_list22.GetHeadPosition(),
                  b = r->m_list24.GetHeadPosition(), a = r->m_list25.GetHeadPosition();
         i && c && b && a;) {
        COvdItemGraph* item = r->m_list21.GetNext(i);
        COvdItemGraph* copy = r->m_list22.GetNext(c);
        CMedGroup* before = r->m_list24.GetNext(b);
        CMedGroup* after = r->m_list25.GetNext(a);
        item->CopyItem(copy, 0);
        if (after != before) {
            if (after) after->DelItem(item);
            if (before) before->AddItem(item);
        }
        delete copy;
    }
    // Overlay objects belong to no partition, so the object and its copy are enough.
    for (POSITION i = r->m_list18.GetHeadPosition(), c = r->m_list19.GetHeadPosition(); i && c;) {
        COvdItem* item = r->m_list18.GetNext(i);
        COvdItem* copy = r->m_list19.GetNext(c);
        item->CopyItem(copy, 0);
        delete copy;
    }
    // The record goes last, since the loops walk its lists, and the caller's pointer is cleared so
    // that it cannot be used again.
    delete r;
    *record = nullptr;
}

// Gathers the unlocked objects, moves form items, lines and overlay objects in that order, then
// files the undo step and selects them again. Only a form item's refusal answers
// AUTOALIGN_REFUSED; the other failures answer AUTOALIGN_GIVENUP.
int CKladeView::AutoAlignment(const CRect& reference) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();  // message 3 when it fails
    if (!dc) {
        SetSelectFrame();
        return AUTOALIGN_GIVENUP;
    }
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CMngGroupItem* groups = mng->GetMngGroupItem();
    const CSize edit = ::GetEditSize();
    const WORD flags = m_wAlignFlags;

    // Must run before anything moves: the line loop reads these rectangles after the form items
    // have gone to their new places.
    SetCheckRects(mng);
    // These own lists outlast the selection, which is cleared and rebuilt from them at the end.
    // What is skipped here is neither moved nor selected again.
    std::vector<CMedItem*> items;
    for (POSITION at = mng->GetSelectList().GetHeadPosition(); at;) {
        CMedItem* item = mng->GetSelectList().GetNext(at);
        if (item->GetLockMode() || !(item->IsText() || item->IsRect())) continue;
        items.push_back(item);
        InvalidateMedItem(dc.get(), item);
    }
    std::vector<COvdItemGraph*> lines;
    for (POSITION at = mng->GetSelectGraphList().GetHeadPosition(); at;) {
        COvdItemGraph* line = mng->GetSelectGraphList().GetNext(at);
        if (!line->GetLockMode()) lines.push_back(line);
    }
    std::vector<COvdItem*> objects;
    for (POSITION at = ovd->SelectItemList.GetHeadPosition(); at;) {
        COvdItem* object = ovd->SelectItemList.GetNext(at);
        if (!object->GetLockMode()) objects.push_back(object);
    }

    CUndoRecord* record = doc->GetUndoMng()->NewRecord();
    if (!record) return AUTOALIGN_GIVENUP;  // its message shown; nothing changed
    record->SetKind(UNDO_AUTOALIGN, mng->GetEditMode());
    const CRect paintRef = Widened(dc.get(), reference);
    const CRect paintBase = Widened(dc.get(), m_rcAlignBase);
    // Everything back, the message after the roll-back, both areas repainted.
    auto giveUp = [&](UINT message, int result) {
        // Reaches only the objects already in the record. The one that has just failed must be put
        // back by the caller first.
        RestoreAlignedObjects(dc.get(), &record, doc);
        if (message) frMessageBox(message, 0);
        InvalidateRect(&paintRef, TRUE);
        InvalidateRect(&paintBase, TRUE);
        return result;
    };

    for (CMedItem* item : items) {
        CMedItem* copy = mng->CreateCopyItem(item, 0);
        if (!copy) return giveUp(0, AUTOALIGN_GIVENUP);  // message 2 shown
        CMedGroup* part = mng->SearchGroup(item);
        // Each item is held to the band of its own partition, so one reference can give items in
        // different partitions different bases.
        const CRect limit = BandOf(mng, part, edit.cx);
        int message = 0;
        CMedGroup* after =
            mng->SetAutoAlignment(item, dc.get(), BaseOf(limit, reference), limit, flags, 0, message);
        // The answer is the partition the item ends up in; none means a refusal. The item is not
        // in the record yet, so its copy is put back and freed here.
        if (!after) {
            item->CopyItem(copy, 0);
            delete copy;
            return giveUp(message, AUTOALIGN_REFUSED);
        }
        // The old partition is recorded with the item and the new one with the copy, the pairs a
        // roll-back compares.
        doc->GetUndoMng()->AddMedItemPart(item, part, record, FALSE);
        doc->GetUndoMng()->AddMedItemPart(copy, after, record, TRUE);
        InvalidateMedItem(dc.get(), item);
    }
    if (!items.empty()) doc->UpdateAllViews(nullptr, 8, nullptr);

    for (COvdItemGraph* line : lines) {
        auto* copy = dynamic_cast<COvdItemGraph*>(ovd->CreateCopyItem(line));
        if (!copy) return giveUp(0, AUTOALIGN_GIVENUP);
        CMedGroup* part = mng->SearchGroup(line);
        const CRect band = BandOf(mng, part, edit.cx);
        CMedGroup* target = part;
        CRect limit = band, object, extent;
        // A grouped line is aligned by its root group's rectangle. If that group is linked to a
        // form group, the limit is the form group's partition and the extent its check rectangle;
        // a lone line uses its own two end points.
        if (COvdItemGrp* root = groups->GetRootGroup(line)) {
            CMedItemGrp* linked = root->GetCheckItem() != 2 ? groups->GetLinkItem(root) : nullptr;
            if (linked) target = mng->SearchGroup(static_cast<CMedItem*>(linked));
            limit = BandOf(mng, target, edit.cx);
            object = root->GetGrpRect();
            extent = linked ? linked->GetCheckRect() : object;
        } else {
            object = extent = CRect(line->GetItmStrPos(), line->GetItmEndPos());
        }
        InvalidateOvdItem(dc.get(), line);
        CRect base = BaseOf(limit, reference);
        // The message is shown here, before the roll-back, so giveUp gets 0 and shows none.
        if (!line->SetAutoAlignment(dc.get(), base, object, extent, flags, 0, band, limit)) {
            frMessageBox(1601, 0);
            line->CopyItem(copy, 0);
            delete copy;
            return giveUp(0, AUTOALIGN_GIVENUP);
        }
        // A line that follows its linked group into another partition changes lists here, and a
        // roll-back reverses this from the two recorded partitions.
        if (target && target != part) {
            if (part) part->DelItem(line);
            target->AddItem(line);
        }
        record->AddToList21Part(line, part);
        record->AddToList22Part(copy, target);
        InvalidateOvdItem(dc.get(), line);
    }
    groups->ResetGroupInfo();

    // Overlay objects are limited by the whole edit area, and the reference is not cut to a band
    // first.
    const CRect page(0, 0, edit.cx, edit.cy);
    CMngGroupItem* ovdGroups = &ovd->GroupMng;
    for (COvdItem* object : objects) {
        COvdItem* copy = ovd->CreateCopyItem(object);
        if (!copy) return giveUp(0, AUTOALIGN_GIVENUP);
        InvalidateOvdItem(dc.get(), object);
        COvdItemGrp* root = ovdGroups->GetRootGroup(object);
        const CRect rect = root ? root->GetGrpRect() : object->GetItmRect();
        // A fresh copy for each object, so that whatever the call does to it, the next one starts
        // from the given reference.
        CRect target = reference;
        object->SetAutoAlignment(dc.get(), target, rect, rect, flags, 0, page, page);
        record->AddToList18(object);
        record->AddToList19(copy);
        InvalidateOvdItem(dc.get(), object);
    }

    // Counted before the record is handed over or deleted, as the number is needed again below.
    const int aligned =
        record->m_list0.GetCount() + record->m_list21.GetCount() + record->m_list18.GetCount();
    // With nothing aligned no empty undo step is left behind; the answer is still AUTOALIGN_DONE.
    if (aligned == 0)
        delete record;
    else
        doc->GetUndoMng()->AddUndo(record, TRUE);
    mng->ClearSelect();
    for (CMedItem* item : items) mng->AddMedItemSelect(item);
    mng->ClearGraphSelect();
    for (COvdItemGraph* line : lines) mng->AddGraphItemSelect(line);
    ovd->ClearSelect();
    for (COvdItem* object : objects) ovd->AddOvdItemSelect(object);
    // The top four bits of the flags select this case: 0x2001 >> 12 is 2. The trackers go only
    // when exactly one object was aligned.
    if ((flags >> 12) == 2 && aligned == 1) ClearTrackers();
    InvalidateRect(&paintBase, TRUE);
    ovdGroups->ResetGroupInfo();
    SetSelectFrame();
    return AUTOALIGN_DONE;
}
