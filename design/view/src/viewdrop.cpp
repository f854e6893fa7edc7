// The drop of a moved or copied selection: one undo step for the whole
// selection, each form item into the partition under its (group's) new
// corner, partition lines with their partitions, overlay objects on the
// page; one refused object puts everything back.
#include "dropscale.h"
#include "droputil.h"
#include "dupcopy.h"
#include "itemgroup.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medtext.h"
#include "mnggroupitem.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdtext.h"
#include "plat/print.h"
#include "posmng.h"
#include "posoutinfo.h"
#include "qivcommon.h"
#include "undomng.h"

using namespace viewdrop;

namespace {

using COvdList = CTypedPtrList<CPtrList, COvdItem*>;

// Takes its argument by value, so the caller's rectangle keeps its own corners while the result
// has left <= right and top <= bottom.
CRect Normal(CRect r) {
    r.NormalizeRect();
    return r;
}

// A form item's band message: only the partition's top or bottom crossed
// gives 1601 (1901 for a copy), anything else 1602 (1902).
UINT BandMessage(const CRect& r, const CRect& band, BOOL copy) {
    // The side tests are strict. With a band of (0,100,600,300), a moved r of (50,280,200,340)
    // that overlaps it gives 1601, while the same r starting at left 0 touches the side and gives
    // 1602.
    bool topOrBottom = IsRectOverlap(r, band) && r.left > band.left && r.right < band.right;
    return topOrBottom ? (copy ? 1901 : 1601) : (copy ? 1902 : 1602);
}

// An item (or its group) whose new corner lies in no partition, for a move,
// a copy and a resize alike.
constexpr UINT kNoPartition = 1602;

}  // namespace

// The work of one drop: what the closing and the roll-back need.
struct CKladeView::DropState {
    // Created by DropSelection. On success it passes to the undo manager in CloseDrop, which
    // deletes it instead if nothing was recorded; on failure RollbackDrop deletes it and clears
    // this pointer.
    CUndoRecord* rec = nullptr;
    // Filled by DuplicateSelection for a copy and read again only when a refused copy is rolled
    // back.
    CDropSources sources;
    // Starts at the origin. Its right edge also closes each partition band that form items are
    // tested against.
    CRect page;
    CRect repaint;  // the old rectangles of the moved form items
    // Both concern form items only: placed is set once one has been put into a partition, copied
    // once that was a duplicate. CloseDrop picks the view hints from them.
    BOOL copied = FALSE, placed = FALSE;
};

// Form items go first because a linked partition line follows the partition its form group ends up
// in; the membership check, partition lines and overlay objects come after. The stages are chained
// with &&, so the first refusal skips the rest. Each stage records an object as soon as it has
// been changed, which is what lets RollbackDrop undo a drop that stopped half way.
void CKladeView::DropSelection(CDC* pDC, CRect rcNewDevice, CRect rcNewLayout, CRect rcOldLayout, int nHandle,
                               BOOL bCopy, BOOL bByMouse) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    DropState s;
    s.page = CRect(CPoint(0, 0), ::GetEditSize());
    s.repaint.SetRectEmpty();
    s.rec = doc->GetUndoMng()->NewRecord();
    // Nothing has been changed or started yet, so resetting the tracker is enough here.
    if (!s.rec) {
        ResetTrackerAfterDrop(pDC, rcOldLayout);
        return;
    }
    CMngGroupItem* formGroups = mng->GetMngGroupItem();
    CMngGroupItem* ovdGroups = &ovd->GroupMng;
    // From here on both group recorders are running, and every way out has to end each of them
    // with RecCancel or RecStop.
    formGroups->RecStart();
    ovdGroups->RecStart();
    UINT after = 0;  // a message shown after the roll-back
    BOOL done = FALSE;
    if (nHandle != CRectTracker::hitMiddle) {
        // Kind 6 marks a resize and kind 5 a move or copy. RollbackDrop tests for these two before
        // it returns a line to its former partition.
        s.rec->SetKind(6, mng->GetEditMode());
        CDropScale scale(nHandle, rcOldLayout, rcNewLayout);
        done = ResizeFormItems(s, pDC, scale, bByMouse, after) && CheckRecordMembers(bByMouse) &&
               ResizePartitionLines(s, pDC, scale, bByMouse) && ResizeOverlayObjects(s, pDC, scale);
        if (done) {
            // The resized texts are measured again.
            if (!s.rec->m_list0.IsEmpty()) SetTextFrame(&s.rec->m_list0, nullptr);
            if (!s.rec->m_list18.IsEmpty()) SetTextFrame(&s.rec->m_list18, nullptr);
        }
    } else {
        s.rec->SetKind(5, mng->GetEditMode());
        // The duplicates must exist before anything is shifted. If making them fails, no object
        // has been moved, so this branch ends the recorders and frees the record itself without
        // RollbackDrop.
        if (bCopy && !DuplicateSelection(mng, ovd, doc->GetRegData(), s.rec, s.sources)) {
            formGroups->RecCancel();
            ovdGroups->RecCancel();
            ResetTrackerAfterDrop(pDC, rcOldLayout);
            delete s.rec;
            return;
        }
        // The shift is taken from the top left corners alone: an old corner of (100,50) and a new
        // one of (130,40) give (30,-10).
        CSize delta(rcNewLayout.left - rcOldLayout.left, rcNewLayout.top - rcOldLayout.top);
        done = MoveFormItems(s, delta, bCopy, bByMouse, after) && CheckRecordMembers(bByMouse) &&
               MovePartitionLines(s, delta, bCopy, bByMouse) && MoveOverlayObjects(s, delta, bCopy, bByMouse);
    }
    // The objects are put back first, then the group recorders are cancelled, and the message box
    // comes last, when the document is whole again.
    if (!done) {
        RollbackDrop(pDC, &s.rec, bCopy, rcOldLayout, s.sources);
        formGroups->RecCancel();
        ovdGroups->RecCancel();
        if (after) frMessageBox(after, 0);
        return;
    }
    CloseDrop(pDC, s, rcNewDevice, rcOldLayout);
}

// Item positions are relative to their partition, so each item is lifted to page coordinates,
// shifted, tested, and stored relative to the partition it lands in. A refusal returns FALSE with
// the earlier items still moved; they are put back from the record by the caller's roll-back.
BOOL CKladeView::MoveFormItems(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse, UINT& after) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CUndoMng* undo = GetDocument()->GetUndoMng();
    CMedItemList& items = mng->GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* x = items.GetNext(pos);
        // A locked item stays where it is and does not make the move fail. The lock does not hold
        // back a copy.
        if (x->GetLockMode() && !bCopy) continue;
        CMedGroup* from = mng->SearchGroup(x);
        CRect fromRect;
        if (!from || !mng->GetPartRect(from, fromRect)) continue;
        CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(x);
        // Has to run before the position changes, because it collects the area the item is about
        // to leave.
        AddItemArea(mng, x, fromRect.TopLeft(), s.repaint);
        CRect moved = x->GetItmRect();
        moved.OffsetRect(fromRect.left + delta.cx, fromRect.top + delta.cy);
        moved = Normal(moved);
        // ref decides the partition and is tested against its band. For a grouped item it is the
        // root group's rectangle, so a member may land in a partition that its own corner does not
        // lie over.
        CRect ref = moved;
        if (root) {
            ref = root->GetGrpRect();
            ref.OffsetRect(fromRect.left + delta.cx, fromRect.top + delta.cy);
            ref = Normal(ref);
        }
        CRect block;
        CMedGroup* to = PartitionAt(mng, ref.TopLeft(), block);
        if (!to) {
            if (bByMouse) frMessageBox(kNoPartition, 0);
            return FALSE;
        }
        // The band reaches from the partition's left edge to the right edge of the page, and its
        // depth comes from GetHeight rather than from block's bottom.
        const CRect band(block.left, block.top, s.page.right, block.top + static_cast<int>(to->GetHeight()));
        if (!IsRectInRect(ref, band)) {
            if (bByMouse) frMessageBox(BandMessage(ref, band, bCopy), 0);
            return FALSE;
        }
        CMedItem* keep = nullptr;
        // keep is the image of the item before the move, for undo and roll-back. A copy has no
        // earlier state, so keep stays null.
        if (!bCopy && !(keep = mng->CreateCopyItem(x, 0))) return FALSE;  // message 2 shown
        // Back to partition coordinates. An item at (20,10) in a partition at (0,100), shifted by
        // (5,150), stands at (25,260) on the page; in a partition whose corner is (0,200) it is
        // stored at (25,60).
        CPoint at = moved.TopLeft() - block.TopLeft();
        x->SetItmPos(at);
        if (bCopy) {
            mng->DelMedItemList(x);
            mng->InsertMedItemList(x, nullptr, 1, BaseBottomOption(), 1);
        }
        // Needed for refusals between the change of x and its entry in the record: RollbackDrop
        // sees recorded items only, so x must be restored and keep freed here. For a copy it does
        // nothing.
        auto restore = [&] {
            if (keep) {
                x->CopyItem(keep, 0);
                delete keep;
            }
        };
        // This refusal sets its message whether or not the drop came from the mouse, unlike the
        // band refusals.
        if (AddonOf(x) && x->GetParent() && x->GetParent()->GetRepflag()) {
            restore();
            after = 508;
            return FALSE;
        }
        CRect placed;
        // A second band test, on the rectangle the item reports after its position was set. When
        // GetItmRect gives none, a move goes on without this test, whereas a resize is refused.
        if (mng->GetItmRect(x, placed, 1)) {
            placed.OffsetRect(block.TopLeft());
            if (!IsRectInRect(Normal(placed), band)) {
                restore();
                if (bByMouse) after = BandMessage(ref, band, bCopy);
                return FALSE;
            }
        }
        // A text loses its print group when the new partition does not permit it. keep was taken
        // earlier, so undo still has the old setting.
        if (x->IsText()) {
            auto* text = dynamic_cast<CMedItemText*>(x);
            if (text && text->IsPrintGrp() && !mng->EnablePrintGrp(x, to)) {
                text->SetPrintGrp(0);
                text->SetPrintGrpStr("");
            }
        }
        s.placed = TRUE;
        if (bCopy) s.copied = TRUE;
        // Runs even when from and to are the same partition, so the item is taken out and added
        // again in that case too.
        from->DelItem(x);
        to->AddItem(x, 0);
        if (bCopy) {
            undo->AddMedItemPart(x, to, s.rec, FALSE);
        } else {
            // The item is recorded with the partition it left and its image with the one it
            // entered. Both entries must be made together, since the roll-back walks the lists in
            // step.
            undo->AddMedItemPart(x, from, s.rec, FALSE);
            undo->AddMedItemPart(keep, to, s.rec, TRUE);
        }
    }
    return TRUE;
}

// Differs from the move in that it hands its messages back through after instead of showing them,
// so they appear once the roll-back is done. The new rectangle comes from scaling in page
// coordinates.
BOOL CKladeView::ResizeFormItems(DropState& s, CDC* pDC, const CDropScale& scale, BOOL bByMouse,
                                 UINT& after) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CUndoMng* undo = GetDocument()->GetUndoMng();
    CMedItemList& items = mng->GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* x = items.GetNext(pos);
        if (x->GetLockMode()) continue;
        CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(x);
        CMedGroup* from = mng->SearchGroup(x);
        CRect fromRect;
        if (!from || !mng->GetPartRect(from, fromRect)) continue;
        AddItemArea(mng, x, fromRect.TopLeft(), s.repaint);
        CRect own = x->GetItmRect();
        own.OffsetRect(fromRect.TopLeft());
        CRect group = own;
        if (root) {
            group = root->GetGrpRect();
            group.OffsetRect(fromRect.TopLeft());
        }
        // The item and its group go through the same scale; as in a move, the group's corner picks
        // the partition.
        CRect scaled = scale.Scale(own), ref = scale.Scale(group);
        CRect block;
        CMedGroup* to = PartitionAt(mng, ref.TopLeft(), block);
        if (!to) {
            if (bByMouse) after = kNoPartition;
            return FALSE;
        }
        const CRect band(block.left, block.top, s.page.right, block.top + static_cast<int>(to->GetHeight()));
        if (!IsRectInRect(ref, band)) {
            // Any overlap with the band gives 1601 here, without the test of the sides that
            // BandMessage makes.
            if (bByMouse) after = IsRectOverlap(ref, band) ? 1601 : 1602;
            return FALSE;
        }
        CMedItem* keep = mng->CreateCopyItem(x, 0);
        if (!keep) return FALSE;  // message 2 shown
        // The item is changed before its new size is judged, so keep must already exist at this
        // point.
        x->SetResizeRect2(pDC, scaled, block.TopLeft());
        UINT error = 0;
        // A size that is not allowed leaves error at 0 and is therefore refused without a message.
        bool refused = !IsResizeSizeAllowed(x, scaled.Size());
        CRect placed;
        if (!refused && !mng->GetItmRect(x, placed, 1)) {
            refused = true;
            error = 2;
        } else if (!refused) {
            placed.OffsetRect(block.TopLeft());
            placed.NormalizeRect();
            if (!IsRectInRect(placed, band)) {
                refused = true;
                error = IsRectOverlap(placed, band) ? 1601 : 1602;
            }
        }
        if (refused) {
            x->CopyItem(keep, 0);
            delete keep;
            // Error 2 is reported even when the drop did not come from the mouse; the band errors
            // are not.
            if (error && (bByMouse || error == 2)) after = error;
            return FALSE;
        }
        s.placed = TRUE;
        from->DelItem(x);
        to->AddItem(x, 0);
        undo->AddMedItemPart(x, from, s.rec, FALSE);
        undo->AddMedItemPart(keep, to, s.rec, TRUE);
    }
    return TRUE;
}

// End points are relative to the line's own partition; they are scaled in page coordinates, tested
// against the target partition, and stored relative to that target.
BOOL CKladeView::ResizePartitionLines(DropState& s, CDC* pDC, const CDropScale& scale, BOOL bByMouse) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CManageOvdItm* ovd = GetDocument()->GetManageOvdItm();
    for (const LineEntry& e : SelectedLinesInOrder()) {
        COvdItemGraph* g = e.line;
        if (g->GetLockMode()) continue;
        CMedGroup* own = mng->SearchGroup(g);
        CMedGroup* target = LineTarget(g, own);
        CRect ownRect, targetRect;
        // The order of the tests matters. LineTarget falls back to own, so a null own must end the
        // condition before the target is looked up.
        if (!own || !mng->GetPartRect(own, ownRect) || !mng->GetPartRect(target, targetRect)) continue;
        CPoint start = scale.Scale(g->GetItmStrPos() + ownRect.TopLeft());
        CPoint end = scale.Scale(g->GetItmEndPos() + ownRect.TopLeft());
        if (start.y < targetRect.top || end.y < targetRect.top) {
            if (bByMouse) frMessageBox(1603, 0);
            return FALSE;
        }
        const int bottom = targetRect.top + static_cast<int>(target->GetHeight());
        // Crossing the lower edge can be permitted, crossing the upper edge cannot. With a target
        // top of 200 and a height of 100, an end at y 310 is refused with 1604 unless
        // EnableFloatLineOverPart says otherwise.
        if (!mng->EnableFloatLineOverPart() && (start.y > bottom || end.y > bottom)) {
            if (bByMouse) frMessageBox(1604, 0);
            return FALSE;
        }
        COvdItem* made = ovd->CreateCopyItem(g);
        // The cast gives null both for a failed copy and for an object of another type; deleting
        // made covers the two cases, as deleting null does nothing.
        auto* keep = dynamic_cast<COvdItemGraph*>(made);
        if (!keep) {
            delete made;
            return FALSE;  // message 2 shown
        }
        CRect r(start, end);
        // The line is not in the record yet, so a refusal has to restore it from keep on the spot.
        if (!g->SetResizeRect2(pDC, r, targetRect.TopLeft(), s.page) ||
            g->StandUpCheck(0, targetRect.TopLeft())) {
            g->CopyItem(keep, 0);
            delete keep;
            return FALSE;
        }
        if (target != own) {
            own->DelItem(g);
            target->AddItem(g);
        }
        // Line, image and predecessor are added together, with the partitions before and after.
        // The roll-back reads these lists in parallel, so an entry left out would shift all later
        // pairs.
        s.rec->AddToList21Part(g, own);
        s.rec->AddToList22Part(keep, target);
        s.rec->m_list23.AddTail(e.before);
    }
    return TRUE;
}

// Works in page coordinates with no partition involved. Each object is changed first and checked
// afterwards, and goes into the record only when accepted.
BOOL CKladeView::ResizeOverlayObjects(DropState& s, CDC* pDC, const CDropScale& scale) {
    CManageOvdItm* ovd = GetDocument()->GetManageOvdItm();
    // Texts are measured on the default printer, at the document's zoom.
    CPrintDialog printer(TRUE);
    CDC printerDC;
    if (::plat::gdi::GetPrinterDeviceDefaults(&printer.m_pd))
        if (HDC hdc = printer.CreatePrinterDC()) {
            printerDC.Attach(hdc);
            SetDrawPrintDC(hdc, GetDocument()->GetZoom(), GetDocument()->GetZoom(), 720);
        }
    printer.m_pd.hDevMode = printer.m_pd.hDevNames = nullptr;
    printer.m_pd.hDC = nullptr;
    // Frees the printer context on every return from the loop below. Detach comes first so that
    // the CDC destructor does not delete the same handle again.
    struct Release {
        CDC& dc;
        ~Release() {
            if (HDC hdc = dc.Detach()) ::DeleteDC(hdc);
        }
    } release{printerDC};
    // Without a default printer, measure is null and the text check is called without a printer
    // context.
    CDC* measure = printerDC.GetSafeHdc() ? &printerDC : nullptr;
    for (POSITION pos = ovd->SelectItemList.GetHeadPosition(); pos;) {
        COvdItem* v = ovd->SelectItemList.GetNext(pos);
        if (v->GetLockMode()) continue;
        // A text is scaled by its rectangle, the others by start and end point, which keeps the
        // direction of a line even when the result is not normalized.
        auto* text = v->GetCelKind() == 2 ? dynamic_cast<COvdItemStr*>(v) : nullptr;
        CRect r = text ? scale.Scale(v->GetItmRect())
                       : CRect(scale.Scale(v->GetItmStrPos()), scale.Scale(v->GetItmEndPos()));
        COvdItem* keep = ovd->CreateCopyItem(v);
        if (!keep) return FALSE;  // message 2 shown
        bool refused = !v->SetResizeRect2(pDC, r, CPoint(0, 0), s.page);
        if (!refused)
            refused =
                text ? text->StandUpStrCheck(pDC, 1, measure) != 0 : v->StandUpCheck(0, CPoint(0, 0)) != 0;
        if (refused) {
            v->CopyItem(keep, 0);
            delete keep;
            return FALSE;
        }
        s.rec->AddToList18(v);
        s.rec->AddToList19(keep);
    }
    return TRUE;
}

// Lists the selected lines in partition and drawing list order, not in the order of selection,
// each with the line just before it, selected or not. For a partition holding A, B, C with A and C
// selected, the result is {A, null} and {C, B}. It is built in full before the callers move
// anything, so they can take lines out of the lists while looping.
std::vector<CKladeView::LineEntry> CKladeView::SelectedLinesInOrder() {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CGraphItemList& selected = mng->GetSelectGraphList();
    std::vector<LineEntry> order;
    for (POSITION p = mng->GetGroupList().GetHeadPosition(); p;) {
        CMedGroup* part = mng->GetGroupList().GetNext(p);
        COvdItemGraph* before = nullptr;
        for (POSITION q = part->GetGraphItemList().GetHeadPosition(); q;) {
            COvdItemGraph* g = part->GetGraphItemList().GetNext(q);
            if (selected.Find(g)) order.push_back({g, before});
            before = g;
        }
    }
    return order;
}

// A line whose root group is linked to a form group goes where that group's base item is. The form
// items have already been placed when this is asked, so the search yields the new partition. If
// any link of the chain is absent, the line stays in its own partition.
CMedGroup* CKladeView::LineTarget(COvdItemGraph* g, CMedGroup* own) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    COvdItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(g);
    if (root && root->GetCheckItem() == 3)
        if (CMedItemGrp* link = mng->GetMngGroupItem()->GetLinkItem(root))
            if (CMedItem* base = link->GetBaseItem())
                if (CMedGroup* p = mng->SearchGroup(base)) return p;
    return own;
}

// Has to run after the form items are placed, since each member is tested against the partition it
// is in now. A refusal undoes the whole drop.
BOOL CKladeView::CheckRecordMembers(BOOL bByMouse) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CMedItemList& items = mng->GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* x = items.GetNext(pos);
        if (x->GetParent() && !mng->EnableAddGroupItem(x, mng->SearchGroup(x), 0)) {
            if (bByMouse) frMessageBox(7011, 0);
            return FALSE;
        }
    }
    return TRUE;
}

// Like the form item move, but for lines: a locked line stays unless copied, and a line changes
// partition only through its group's link, not through where it is dropped.
BOOL CKladeView::MovePartitionLines(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CManageOvdItm* ovd = GetDocument()->GetManageOvdItm();
    for (const LineEntry& e : SelectedLinesInOrder()) {
        COvdItemGraph* g = e.line;
        if (g->GetLockMode() && !bCopy) continue;
        CMedGroup* own = mng->SearchGroup(g);
        CMedGroup* target = LineTarget(g, own);
        bool crossing = target != own;
        CRect ownRect, targetRect;
        if (!own || !mng->GetPartRect(own, ownRect) || !mng->GetPartRect(target, targetRect)) continue;
        CPoint start = g->GetItmStrPos(), end = g->GetItmEndPos();
        CPoint shift(delta.cx, delta.cy);
        // The stored position is relative to the partition, so a change of partition needs the
        // distance between the two corners added. With own top 100, target top 300 and a shift of
        // 210, y changes by 10: a line at 20 is stored at 30, which is 330 on the page in both
        // reckonings.
        if (crossing) shift += ownRect.TopLeft() - targetRect.TopLeft();
        start += shift;
        end += shift;
        // Zero is the target partition's top edge, because the points are already relative to it.
        if (start.y < 0 || end.y < 0) {
            if (bByMouse) frMessageBox(1603, 0);
            return FALSE;
        }
        const int height = static_cast<int>(own->GetHeight());
        if (!mng->EnableFloatLineOverPart() && (start.y > height || end.y > height)) {
            if (bByMouse) frMessageBox(1604, 0);
            return FALSE;
        }
        CRect r(start, end);
        if (!IsRectInRect(Normal(r), s.page)) {
            if (bByMouse) frMessageBox(bCopy ? 1902 : 1602, 0);
            return FALSE;
        }
        COvdItemGraph* keep = nullptr;
        if (!bCopy) {
            COvdItem* made = ovd->CreateCopyItem(g);
            keep = dynamic_cast<COvdItemGraph*>(made);
            if (!keep) {
                delete made;
                return FALSE;  // message 2 shown
            }
        }
        // The last refusal is behind at this point, so this loop needs no local restore.
        g->SetItmRect(r, start, end);
        if (crossing) {
            own->DelItem(g);
            target->AddItem(g);
        }
        // A copy is recorded only with the partition it ended in. A move adds the image and the
        // predecessor, so that the line can go back to its old place in the list.
        if (bCopy) {
            s.rec->AddToList21Part(g, target);
        } else {
            s.rec->AddToList21Part(g, own);
            s.rec->AddToList22Part(keep, target);
            s.rec->m_list23.AddTail(e.before);
        }
    }
    return TRUE;
}

// Loops over a separate sorted list, and each object passes its page test before it is changed. A
// refusal thus leaves the current object untouched, and only recorded ones need putting back.
BOOL CKladeView::MoveOverlayObjects(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse) {
    CManageOvdItm* ovd = GetDocument()->GetManageOvdItm();
    COvdList objects;
    ovd->GetSortSelect(&objects);
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* v = objects.GetNext(pos);
        if (v->GetLockMode() && !bCopy) continue;
        CPoint start = v->GetItmStrPos() + CPoint(delta.cx, delta.cy);
        CPoint end = v->GetItmEndPos() + CPoint(delta.cx, delta.cy);
        CRect r = v->GetItmRect();
        r.OffsetRect(delta.cx, delta.cy);
        if (!IsRectInRect(Normal(r), s.page)) {
            if (bByMouse) frMessageBox(bCopy ? 1902 : 1602, 0);
            return FALSE;
        }
        COvdItem* keep = nullptr;
        if (!bCopy && !(keep = ovd->CreateCopyItem(v))) return FALSE;  // message 2 shown
        v->SetItmRect(r, start, end);
        s.rec->AddToList18(v);
        // A copy has no image, so for a copy the second list stays empty.
        if (keep) s.rec->AddToList19(keep);
    }
    return TRUE;
}

// Decides the fate of the record first, then recomputes groups, selection frame and repaint areas,
// and finally tells the views. It runs only after every stage has succeeded.
void CKladeView::CloseDrop(CDC* pDC, DropState& s, CRect rcNewDevice, CRect rcOldLayout) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CMngGroupItem* formGroups = mng->GetMngGroupItem();
    CMngGroupItem* ovdGroups = &ovd->GroupMng;
    CUndoRecord* rec = s.rec;
    // The stages skip locked objects, so a drop can succeed without changing anything. Such a
    // record is deleted and leaves no empty undo step.
    if (rec->m_list0.IsEmpty() && rec->m_list21.IsEmpty() && rec->m_list18.IsEmpty()) {
        formGroups->RecCancel();
        ovdGroups->RecCancel();
        delete rec;
    } else {
        // Each recorder is kept only if its groups changed, and the record is flagged to match; an
        // unchanged one is cancelled.
        if (formGroups->IsModify()) {
            formGroups->RecStop();
            rec->SetMedGroupUndo(TRUE);
        } else {
            formGroups->RecCancel();
        }
        if (ovdGroups->IsModify()) {
            ovdGroups->RecStop();
            rec->SetOvdGroupUndo(TRUE);
        } else {
            ovdGroups->RecCancel();
        }
        // The record's lists are still read through rec below, after it has been handed over.
        doc->GetUndoMng()->AddUndo(rec, TRUE);
        // The objects and their images are both invalidated, since the image of a moved object
        // still has its old position.
        for (CMedItemList* list : {&rec->m_list0, &rec->m_list2})
            for (POSITION p = list->GetHeadPosition(); p;) InvalidateMedItem(pDC, list->GetNext(p));
        for (CGraphItemList* list : {&rec->m_list21, &rec->m_list22})
            for (POSITION p = list->GetHeadPosition(); p;) InvalidateOvdItem(pDC, list->GetNext(p));
        for (COvdList* list : {&rec->m_list18, &rec->m_list19})
            for (POSITION p = list->GetHeadPosition(); p;) InvalidateOvdItem(pDC, list->GetNext(p));
    }
    // The groups of the selection recomputed.
    for (POSITION p = mng->GetSelectRootList().GetHeadPosition(); p;)
        if (CMedItem* root = mng->GetSelectRootList().GetNext(p); root->GetKind() == MEDKIND_GRP)
            formGroups->ResetGroupInfo(root);
    for (POSITION p = mng->GetSelectGraphRootList().GetHeadPosition(); p;)
        if (COvdItemGraph* root = mng->GetSelectGraphRootList().GetNext(p); root->GetKind() == 6)
            formGroups->ResetGroupInfo(root);
    for (POSITION p = ovd->SelectRootList.GetHeadPosition(); p;)
        if (COvdItem* root = ovd->SelectRootList.GetNext(p); root->GetKind() == 6)
            ovdGroups->ResetGroupInfo(root);
    SetSelectFrame();
    // rcOldLayout is this method's own copy, so the widening does not reach the caller.
    WidenForGroup(rcOldLayout);
    CRect old = Normal(rcOldLayout);
    CRect dirty;
    dirty.UnionRect(&s.repaint, &old);
    // Converted to device units before the margin is added, so the margin is in pixels at any
    // zoom. A device area of (100,100,200,150) becomes (91,91,208,158).
    pDC->LPtoDP(&dirty);
    dirty = Normal(dirty);
    dirty.InflateRect(8, 8);
    dirty.left -= 1;
    dirty.top -= 1;
    InvalidateRect(&dirty, TRUE);
    InvalidateRect(&rcNewDevice, TRUE);
    if (s.copied) doc->UpdateAllViews(nullptr, HINT_RECTREE);
    if (s.placed) doc->UpdateAllViews(nullptr, HINT_GRPTREE);
    doc->UpdateToolBars();
}

// Changes the caller's rectangle, and only for a group tracker dragged by a handle other than the
// middle. It normalizes first because on a flipped rectangle the margins would shrink the area
// instead of widening it.
void CKladeView::WidenForGroup(CRect& rcOldLayout) {
    if (m_tracker.m_byKind != TRACKER_GROUP || m_tracker.m_nHandle == CRectTracker::hitMiddle) return;
    rcOldLayout.NormalizeRect();
    rcOldLayout.top -= m_tracker.m_nMarginTop;
    rcOldLayout.bottom += m_tracker.m_nMarginBottom;
    rcOldLayout.left -= m_tracker.m_nMarginLeft;
    rcOldLayout.right += m_tracker.m_nMarginRight;
}

// Undoes whatever part of the drop was recorded. A move or resize is reversed from the images; a
// copy has none and goes through RestoreDropSources. The record is then freed and the caller's
// pointer cleared.
void CKladeView::RollbackDrop(CDC* pDC, CUndoRecord** ppRec, BOOL bCopy, CRect rcOldLayout,
                              CDropSources& sources) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CUndoRecord* rec = ppRec ? *ppRec : nullptr;
    if (rec && !bCopy) {
        POSITION copy = rec->m_list2.GetTailPosition(), before = rec->m_list6.GetTailPosition();
        POSITION after = rec->m_list7.GetTailPosition();
        // All four lists are walked from the tail in step, so the latest change is undone first
        // and each item meets its own image and partitions.
        for (POSITION p = rec->m_list0.GetTailPosition(); p && copy && before && after;) {
            CMedItem* item = rec->m_list0.GetPrev(p);
            CMedItem* keep = rec->m_list2.GetPrev(copy);
            CMedGroup* from = rec->m_list6.GetPrev(before);
            CMedGroup* to = rec->m_list7.GetPrev(after);
            // Invalidated once before and once after the restore, so both the refused place and
            // the old one are redrawn.
            InvalidateMedItem(pDC, item);
            mng->dataExchangeMedItem(item, keep);
            to->DelItem(item);
            from->AddItem(item, 0);
            InvalidateMedItem(pDC, item);
            delete keep;
        }
        POSITION gcopy = rec->m_list22.GetTailPosition(), gpred = rec->m_list23.GetTailPosition();
        POSITION gbefore = rec->m_list24.GetTailPosition(), gafter = rec->m_list25.GetTailPosition();
        for (POSITION p = rec->m_list21.GetTailPosition(); p && gcopy && gpred && gbefore && gafter;) {
            COvdItemGraph* g = rec->m_list21.GetPrev(p);
            COvdItemGraph* keep = rec->m_list22.GetPrev(gcopy);
            COvdItemGraph* pred = rec->m_list23.GetPrev(gpred);
            CMedGroup* from = rec->m_list24.GetPrev(gbefore);
            CMedGroup* to = rec->m_list25.GetPrev(gafter);
            ovd->dataExchangeOvdItem(g, keep);
            // Only a line that changed partition is listed anew, and it is put behind its recorded
            // predecessor to regain its place in the order.
            if ((rec->GetKind() == 5 || rec->GetKind() == 6) && from != to) {
                to->DelItem(g);
                from->InsertGraphItemListAfter(g, pred, 0);
            }
            InvalidateOvdItem(pDC, g);
            InvalidateOvdItem(pDC, keep);
            delete keep;
        }
        // Overlay objects belong to no partition, so giving back their contents is enough.
        POSITION ocopy = rec->m_list19.GetTailPosition();
        for (POSITION p = rec->m_list18.GetTailPosition(); p && ocopy;) {
            COvdItem* v = rec->m_list18.GetPrev(p);
            COvdItem* keep = rec->m_list19.GetPrev(ocopy);
            ovd->dataExchangeOvdItem(v, keep);
            InvalidateOvdItem(pDC, v);
            InvalidateOvdItem(pDC, keep);
            delete keep;
        }
    }
    if (bCopy) RestoreDropSources(mng, ovd, sources);
    // The record's lists point at what is restored or freed above.
    if (rec) {
        for (CMedItemList* l : {&rec->m_list0, &rec->m_list2, &rec->m_list8}) l->RemoveAll();
        for (CGraphItemList* l : {&rec->m_list21, &rec->m_list22, &rec->m_list23}) l->RemoveAll();
        rec->m_list18.RemoveAll();
        rec->m_list19.RemoveAll();
        delete rec;
        *ppRec = nullptr;
    }
    WidenForGroup(rcOldLayout);
    ResetTrackerAfterDrop(pDC, rcOldLayout);
    CRect old = Normal(rcOldLayout);
    pDC->LPtoDP(&old);
    // The conversion to device units can turn the rectangle over when an axis runs the other way,
    // hence the second normalizing.
    old = Normal(old);
    InvalidateRect(&old, TRUE);
}

// Used for drops that end without a change to keep. A drag of several objects falls back to the
// plain multiple selection, and any other tracker is rebuilt from the first selected root.
void CKladeView::ResetTrackerAfterDrop(CDC* pDC, CRect rcOldLayout) {
    if (m_tracker.m_byKind == TRACKER_MULTIDRAG) m_tracker.m_byKind = TRACKER_MULTI;
    CRect r = Normal(m_tracker.m_rect);
    // The tracker's present rectangle is invalidated before a new tracker is set, while it still
    // tells where the old frame was drawn.
    InvalidateRect(&r, TRUE);
    if (m_tracker.m_byKind == TRACKER_MULTI) {
        SetSelectionTracker(pDC, rcOldLayout);
        return;
    }
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    // The kind picks the list: 1 for form items, 4 for partition lines, 2 for overlay objects.
    // Each list is tested first because GetHead must not be called on an empty one.
    switch (doc->GetSelectKind(FALSE)) {
    case 1:
        if (!mng->GetSelectRootList().IsEmpty()) SetMedTracker(pDC, mng->GetSelectRootList().GetHead());
        break;
    case 4:
        if (!mng->GetSelectGraphRootList().IsEmpty())
            SetOvdTracker(pDC, mng->GetSelectGraphRootList().GetHead());
        break;
    case 2:
        if (!doc->GetManageOvdItm()->SelectRootList.IsEmpty())
            SetOvdTracker(pDC, doc->GetManageOvdItm()->SelectRootList.GetHead());
        break;
    default: break;
    }
}

// The leading :: in the body selects the free function; without it the name would resolve to this
// method.
void CKladeView::DeleteSelectedObjects() {
    ::DeleteSelectedObjects(GetDocument()->GetMedMng(), GetDocument()->GetManageOvdItm());
}
