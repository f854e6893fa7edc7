// Lining the selection up to the edit grid: one base corner of every
// selected object (of every group, as one piece) snaps to the grid, as long
// as the object stays in its partition or, for overlay objects, the page.
// Objects that would leave stay, without a message; the whole command is
// one undo step, put back entirely when a copy cannot be made.
#include <algorithm>
#include <memory>
#include <vector>

#include "alignundo.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "grid.h"
#include "itemgroup.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "medgroup.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

// The two group kinds belong to separate numberings, one for form items and one for overlay
// objects. They decide whether a root is expanded into its members before the move.
constexpr int kFormGroupKind = 16;
constexpr int kOvdGroupKind = 6;

// Edges may touch: a rectangle that ends exactly on the outer border still counts as inside.
bool Inside(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

int BaseBottomOption() {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

// An object that passed the check, with the distance it is to move. The accept steps fill these
// entries and the move steps use them; the pointer is borrowed.
template <class T>
struct Accepted {
    T* root;
    CSize delta;
};

// The distance that puts 'base' on the grid within 'limit'.
CSize Snap(CGrid* grid, CPoint base, const CRect& limit) {
    // The snap is done on a copy, so the difference can be taken: (103, 207) snapped to (100, 210)
    // gives (-3, 3).
    CPoint snapped = base;
    grid->Compulsion(snapped, limit);
    return snapped - base;
}

// A missing partition gives an empty rectangle at the origin, so a caller can offset by its corner
// first and reject the object later.
CRect PartRect(CManageMedItm* mng, CMedGroup* part) {
    CRect r(0, 0, 0, 0);
    if (part) mng->GetPartRect(part, r);
    return r;
}

}  // namespace

// The steps of one run; FALSE ends it (after message 2 and the roll-back).
struct CKladeView::GridRun {
    // The pointers here are borrowed for one run of LineupToGrid. The record is the exception:
    // that method must file it, delete it or hand it to the roll-back.
    CClientDC* dc;
    CKladeDoc* doc;
    CManageMedItm* mng;
    CManageOvdItm* ovd;
    CMngGroupItem* groups;
    CGrid* grid;
    CSize edit;
    CUndoRecord* record;
    // Both lists are complete before the first object moves, so that acceptance is judged on the
    // old positions.
    std::vector<Accepted<CMedItem>> forms;
    std::vector<Accepted<COvdItem>> lines;
};

// Decides which form items move and how far, without moving them. The old area is invalidated
// here, as its rectangle is no longer at hand after the move.
void CKladeView::GridAcceptForms(GridRun& r) {
    const BOOL baseBottom = BaseBottomOption();
    for (POSITION at = r.mng->GetSelectRootList().GetHeadPosition(); at;) {
        CMedItem* root = r.mng->GetSelectRootList().GetNext(at);
        if (root->GetLockMode()) continue;
        // An item in a group is replaced by its outermost group; a root that is itself a group is
        // used directly.
        CMedItemGrp* group = r.groups->GetRootGroup(root);
        if (!group && root->GetKind() == kFormGroupKind) group = dynamic_cast<CMedItemGrp*>(root);
        CRect object, extent;
        CMedGroup* part = nullptr;
        COvdItemGrp* linked = nullptr;
        if (group) {
            // Two rectangles are kept apart: the object supplies the corner that snaps, and the
            // extent, widened to take in the object's left, top and right, is what has to stay in
            // the partition.
            object = group->GetGrpRect();
            r.mng->GetItmRect(group, extent, 0);
            extent.left = std::min(extent.left, object.left);
            extent.top = std::min(extent.top, object.top);
            extent.right = std::max(extent.right, object.right);
            part = group->GetBaseItem() ? r.mng->SearchGroup(group->GetBaseItem()) : nullptr;
            // This kind of group has a linked overlay group, which gets the same distance so that
            // the two stay together. GridAcceptLines skips such groups, or they would move twice.
            if (group->GetCheckItem() == 3) linked = r.groups->GetLinkItem(group);
        } else {
            object = root->GetItmRect();
            r.mng->GetItmRect(root, extent, 1);
            part = r.mng->SearchGroup(root);
        }
        const CRect rp = PartRect(r.mng, part);
        object.NormalizeRect();
        extent.NormalizeRect();
        object.OffsetRect(rp.TopLeft());
        extent.OffsetRect(rp.TopLeft());
        const CRect old = extent;
        const int h = part ? static_cast<int>(part->GetHeight()) : 0;
        CPoint base;
        CRect limit;
        if (baseBottom && root->IsText() && !root->IsTextBox() && !group) {
            // Single-line text snaps by its lower left corner. The upper limit therefore lies one
            // text height down: with the partition at 1000 and a height of 50, the corner may not
            // go above 1050.
            base = CPoint(object.left, object.bottom);
            limit = CRect(rp.left, rp.top + object.Height(), r.edit.cx - extent.Width(),
                          rp.top + h - (extent.Height() - object.Height()));
        } else {
            base = object.TopLeft();
            limit = CRect(rp.left, rp.top, r.edit.cx - extent.Width(), rp.top + h - extent.Height());
            // A group's extent can start above the snapped corner, so just the part below the
            // corner is kept free. With the corner at 100 and an extent from 90 to 200, that is
            // 100 and not 110.
            if (group) limit.bottom = rp.top + h - (extent.bottom - base.y);
        }
        const CSize delta = Snap(r.grid, base, limit);
        CRect check = extent;
        if (linked) {
            // The linked group may reach higher than the form items, so its top counts in the
            // check as well.
            CRect link = linked->GetItmRect();
            link.OffsetRect(rp.TopLeft());
            check.top = std::min(check.top, link.top);
        }
        check.OffsetRect(delta);
        // The limit bounds the snapped corner, but the whole moved extent still has to fit. An
        // object without a partition is dropped here too.
        if (!part || !Inside(check, CRect(rp.left, rp.top, r.edit.cx, rp.top + h))) continue;
        r.forms.push_back({root, delta});
        if (linked) r.lines.push_back({linked, delta});
        CRect device = old;
        r.dc->LPtoDP(&device);
        // The conversion to device units can turn top and bottom round, so the rectangle is
        // normalized before it is invalidated.
        device.NormalizeRect();
        InvalidateRect(&device, TRUE);
        InvalidateMedItem(r.dc, root);
    }
}

// Does the same for graphic objects that belong to partitions. A grouped line takes its distance
// from the group's rectangle, while its own rectangle is the one tested after the move.
void CKladeView::GridAcceptLines(GridRun& r) {
    for (POSITION at = r.mng->GetSelectGraphRootList().GetHeadPosition(); at;) {
        COvdItemGraph* line = r.mng->GetSelectGraphRootList().GetNext(at);
        if (line->GetLockMode()) continue;
        auto* asGroup = line->GetKind() == kOvdGroupKind
                            ? dynamic_cast<COvdItemGrp*>(static_cast<COvdItem*>(line))
                            : nullptr;
        if (asGroup && asGroup->GetCheckItem() == 3) continue;  // moves with its form-item group
        CRect item = line->GetItmRect();
        COvdItemGrp* group = r.groups->GetRootGroup(line);
        CRect object = item, area = item;
        CMedGroup* part = nullptr;
        if (group) {
            object = group->GetGrpRect();
            area = group->GetDrawRect();
            // If the group has no base item of the graphic class, no partition is found and the
            // line stays where it is.
            auto* base = dynamic_cast<COvdItemGraph*>(group->GetBaseItem());
            part = base ? r.mng->SearchGroup(base) : nullptr;
        } else {
            part = r.mng->SearchGroup(line);
        }
        if (!part) continue;
        const CRect rp = PartRect(r.mng, part);
        const int h = static_cast<int>(part->GetHeight());
        item.OffsetRect(rp.TopLeft());
        object.OffsetRect(rp.TopLeft());
        const CRect limit(rp.left, rp.top, r.edit.cx - object.Width(), rp.top + h - object.Height());
        const CSize delta = Snap(r.grid, object.TopLeft(), limit);
        CRect moved = item;
        moved.OffsetRect(delta);
        if (!Inside(moved, CRect(rp.left, rp.top, r.edit.cx, rp.top + h))) continue;
        r.lines.push_back({line, delta});
        if (group) {
            // The draw rectangle serves for repainting alone, so it is brought to device units
            // after the object is accepted.
            area.OffsetRect(rp.TopLeft());
            r.dc->LPtoDP(&area);
            area.NormalizeRect();
            InvalidateRect(&area, TRUE);
        } else {
            InvalidateOvdItem(r.dc, line);
        }
    }
}

// Moves the accepted form items and records each one. FALSE comes back at the first copy that
// fails; the items moved before it are already in the record, from which the roll-back works.
BOOL CKladeView::GridMoveForms(GridRun& r) {
    for (const auto& a : r.forms) {
        // A group is expanded so that each member moves by the same distance and the group keeps
        // its shape.
        CMngGroupItem::MedList members;
        if (a.root->GetKind() == kFormGroupKind)
            r.groups->Expand(a.root, &members);
        else
            members.AddTail(a.root);
        for (POSITION at = members.GetHeadPosition(); at;) {
            CMedItem* m = members.GetNext(at);
            // The copy is made before the position changes, so it holds the old state for undo. If
            // it fails, this item has not been touched yet.
            CMedItem* copy = r.mng->CreateCopyItem(m, 0);
            if (!copy) return FALSE;
            CMedGroup* part = r.mng->SearchGroup(m);
            CPoint moved = m->GetItmPos() + CPoint(a.delta.cx, a.delta.cy);
            m->SetItmPos(moved);
            if (part) {
                // The item leaves the partition's list and enters it again with its new position;
                // DelItem comes first so that it is not listed twice.
                part->DelItem(m);
                part->AddItem(m, 0);
            }
            r.doc->GetUndoMng()->AddMedItemPart(m, part, r.record, FALSE);
            r.doc->GetUndoMng()->AddMedItemPart(copy, part, r.record, TRUE);
        }
        // The group's own data is worked out again after the last member has moved.
        if (a.root->GetKind() == kFormGroupKind) r.groups->ResetGroupInfo(a.root);
        InvalidateMedItem(r.dc, a.root);
    }
    return TRUE;
}

namespace {

// Start, end and rectangle shift by the same distance in one call. The end points are needed
// because a rectangle alone does not tell which way a line slopes.
void MoveOvd(COvdItem* item, CSize delta) {
    CPoint start = item->GetItmStrPos() + CPoint(delta.cx, delta.cy);
    CPoint end = item->GetItmEndPos() + CPoint(delta.cx, delta.cy);
    CRect rect = item->GetItmRect();
    rect.OffsetRect(delta);
    item->SetItmRect(rect, start, end);
}

}  // namespace

// Works like GridMoveForms, but members outside the graphic class are passed over without moving.
// Moved objects go to list 21 and their old states to list 22.
BOOL CKladeView::GridMoveLines(GridRun& r) {
    for (const auto& a : r.lines) {
        CMngGroupItem::OvdList members;
        if (a.root->GetKind() == kOvdGroupKind)
            r.groups->Expand(a.root, &members);
        else
            members.AddTail(a.root);
        for (POSITION at = members.GetHeadPosition(); at;) {
            auto* m = dynamic_cast<COvdItemGraph*>(members.GetNext(at));
            if (!m) continue;
            auto* copy = dynamic_cast<COvdItemGraph*>(r.ovd->CreateCopyItem(m));
            if (!copy) return FALSE;
            CMedGroup* part = r.mng->SearchGroup(m);
            MoveOvd(m, a.delta);
            r.record->AddToList21Part(m, part);
            r.record->AddToList22Part(copy, part);
        }
        if (a.root->GetKind() == kOvdGroupKind) r.groups->ResetGroupInfo(a.root);
        InvalidateOvdItem(r.dc, a.root);
    }
    return TRUE;
}

// Checks and moves in one pass, in page coordinates without a partition offset. For a grouped
// object the group's rectangle gives the distance and must stay on the page.
BOOL CKladeView::GridMoveOverlay(GridRun& r) {
    const CRect page(0, 0, r.edit.cx, r.edit.cy);
    for (POSITION at = r.ovd->SelectItemList.GetHeadPosition(); at;) {
        COvdItem* v = r.ovd->SelectItemList.GetNext(at);
        if (v->GetLockMode()) continue;
        COvdItemGrp* group = r.ovd->GroupMng.GetRootGroup(v);
        CRect object = group ? group->GetGrpRect() : v->GetItmRect();
        object.NormalizeRect();
        const CRect rv = v->GetItmRect();
        const CSize delta =
            Snap(r.grid, object.TopLeft(), CRect(0, 0, r.edit.cx - rv.Width(), r.edit.cy - rv.Height()));
        CRect moved = object;
        moved.OffsetRect(delta);
        if (!Inside(moved, page)) continue;
        COvdItem* copy = r.ovd->CreateCopyItem(v);
        if (!copy) return FALSE;
        MoveOvd(v, delta);
        InvalidateOvdItem(r.dc, v);
        r.record->AddToList18(v);
        r.record->AddToList19(copy);
    }
    return TRUE;
}

void CKladeView::LineupToGrid() {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();  // message 3 when it fails
    if (!dc) return;
    CKladeDoc* doc = GetDocument();
    // The tracker's frame is saved before anything moves, because its old place must be repainted
    // on success and on failure.
    const CRect trackerDevice = m_tracker.m_rect;
    const CRect trackerLayout = m_tracker.m_rectLP;
    GridRun r{dc.get(),
              doc,
              doc->GetMedMng(),
              doc->GetManageOvdItm(),
              doc->GetMedMng()->GetMngGroupItem(),
              doc->GetGrid(),
              ::GetEditSize(),
              nullptr,
              {},
              {}};
    r.record = doc->GetUndoMng()->NewRecord();
    if (!r.record) return;  // its message shown; nothing changed
    r.record->SetKind(UNDO_GRIDALIGN, r.mng->GetEditMode());
    // Both accept steps run before the first move, so a moved form item cannot affect whether a
    // line is accepted.
    GridAcceptForms(r);
    GridAcceptLines(r);
    // The first failure stops the remaining steps, and the record then holds exactly what was
    // changed so far.
    if (!GridMoveForms(r) || !GridMoveLines(r) || !GridMoveOverlay(r)) {
        frMessageBox(2, 0);
        RestoreAlignedObjects(dc.get(), &r.record, doc);
        CRect old = trackerLayout;
        dc->LPtoDP(&old);
        old.NormalizeRect();
        // Widened after the conversion, so the 8 is in device units and takes in the border around
        // the frame.
        old.InflateRect(8, 8);
        ResetTracker();
        InvalidateRect(&old, TRUE);
        return;
    }
    // Kept in a local because the record is deleted or handed over below, while the answer is
    // still needed after that.
    const BOOL movedForms = !r.record->m_list0.IsEmpty();
    if (movedForms) SetTextFrame(&r.record->m_list0, nullptr);
    if (!r.record->m_list18.IsEmpty()) SetTextFrame(&r.record->m_list18, nullptr);
    CRect repaint = trackerDevice;
    repaint.NormalizeRect();
    repaint.InflateRect(8, 8);
    InvalidateRect(&repaint, TRUE);
    // When nothing moved, the record is discarded, so no empty undo step appears.
    if (!movedForms && r.record->m_list21.IsEmpty() && r.record->m_list18.IsEmpty())
        delete r.record;
    else
        doc->GetUndoMng()->AddUndo(r.record, TRUE);
    r.ovd->GroupMng.ResetGroupInfo();
    SetSelectFrame();
    if (movedForms) doc->UpdateAllViews(nullptr, 19, nullptr);
    doc->UpdateToolBars();
}
