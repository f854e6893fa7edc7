// One form item dragged with the mouse: moved into the partition under its
// new corner (a straddled partition edge taken to the nearer side), resized
// within its limits, or copied with its name, radio group and add-on item;
// one undo step, or the item exactly as it was.
#include "cmnsettings.h"
#include "dropscale.h"
#include "droputil.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medtext.h"
#include "posmng.h"
#include "posoutinfo.h"
#include "qivcommon.h"
#include "undomng.h"

using namespace viewdrop;

// The old tracker rectangle is invalidated before SetMedTracker replaces it; in the other order
// the frame left on screen by the drag would stay there. NormalizeRect comes first because a drag
// may leave the rectangle inverted.
void CKladeView::RepaintMedTracker(CDC* pDC, CMedItem* item) {
    CRect r = m_tracker.m_rect;
    r.NormalizeRect();
    InvalidateRect(&r, TRUE);
    SetMedTracker(pDC, item);
    InvalidateMedItem(pDC, item);
}

// Runs the drag itself and hands the result to MedItemMove. Nothing in the item changes here, so
// every early return leaves it as it was.
void CKladeView::MedItemTrack(CMedItem* item) {
    if (!item) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    SetMedTracker(dc.get(), item);
    // Copied before tracking, because Track leaves the new rectangle in the same member and
    // MedItemMove needs both.
    const CRect old = m_tracker.m_rectLP;
    // The press is kept in logical units, while Track expects device units.
    CPoint press = m_ptPress;
    dc->LPtoDP(&press);
    SetDragMode(0);
    const CSize edit = ::GetEditSize();
    const CRect doc = mng->CalcDocSize();
    m_tracker.m_rectMoveLimit = CRect(0, doc.top, edit.cx, doc.bottom);
    CMedGroup* part = mng->SearchGroup(item);
    CRect partRect;
    if (part && mng->GetPartRect(part, partRect)) m_tracker.m_rectSizeLimit = BandOf(part, partRect, edit.cx);
    m_tracker.m_pDC = dc.get();
    if (!m_tracker.Track(this, press, TRUE, nullptr)) return;
    SetDrawOrigin(dc.get());
    const int handle = m_tracker.m_nHandle;
    // The high bit tells whether Ctrl is down when the drag ends, not when it began. Dragging a
    // handle with Ctrl held stays a resize.
    BOOL copy = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) && handle == CRectTracker::hitMiddle;
    // A locked item may be copied but not moved or resized; only its tracker goes back to the
    // item.
    if (item->GetLockMode() && !copy) {
        RepaintMedTracker(dc.get(), item);
        return;
    }
    MedItemMove(dc.get(), item, m_tracker.m_rectLP, old, handle, copy, TRUE);
}

// Both r and band are in-out: on success r is the shifted rectangle and band the band that holds
// it. After a failure they may hold the last position tried, so the caller must not place the item
// by them. Without bSearch nothing is shifted.
BOOL CKladeView::FitIntoBand(CRect& r, CRect& band, BOOL bSearch) {
    if (!bSearch || MyIntersectRect(r, band) == r) return IsRectInRect(r, band);
    CManageMedItm* mng = GetDocument()->GetMedMng();
    // The heights on each side of the band's lower edge. With the edge at 1000, an item from 960
    // to 1020 has 40 above and 20 below and shifts up to 940-1000; one from 980 to 1040 has 20 and
    // 40 and goes to the top of the next partition.
    const int up = band.bottom - r.top, down = r.bottom - band.bottom;
    CRect block2;
    CMedGroup* below = PartitionAt(mng, CPoint(0, r.bottom), block2);
    if (!below) return FALSE;
    const CRect band2 = BandOf(below, block2, ::GetEditSize().cx);
    CRect toBottom = r, toNext = r;
    toBottom.OffsetRect(0, band.bottom - r.bottom);
    toNext.OffsetRect(0, block2.top - r.top);
    // The nearer side first, else the other one.
    if (up >= down) {
        if (IsRectInRect(toBottom, band)) {
            r = toBottom;
            return TRUE;
        }
        r = toNext;
        band = band2;
    } else {
        if (IsRectInRect(toNext, band2)) {
            r = toNext;
            band = band2;
            return TRUE;
        }
        r = toBottom;
    }
    return IsRectInRect(r, band);
}

// The copy enters part, the item list and the selection here. Being the sole selected item matters
// to MedItemMove, which takes a failed copy back with DeleteSelectedObjects.
CMedItem* CKladeView::CopyFormItem(CMedItem* item, CMedGroup* part, CMedItemRec*& addon) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    addon = nullptr;
    CMedItem* copy = mng->CreateCopyItem(item, 0x7E00);
    if (!copy) return nullptr;  // message 2 shown
    CMedItemRec* source = AddonOf(item);
    if (source) {
        CMedItem* made = mng->CreateCopyItem(source, 0x7E00);
        addon = dynamic_cast<CMedItemRec*>(made);
        // A failed copy and one of another type both give null here. Neither object is in a list
        // yet, so plain deletes are enough.
        if (!addon) {
            delete made;
            delete copy;
            return nullptr;
        }
    }
    mng->SetAutoName(copy, doc->GetRegData(), 1);
    if (part) part->AddItem(copy, 0);
    mng->InsertMedItemListAfter(copy, nullptr, 1);
    mng->ClearSelect();
    mng->AddMedItemSelect(copy);
    if (copy->GetKind() == MEDKIND_RADIO) mng->SetAutoNameRGroup(copy, doc->GetRegData(), 0);
    if (addon) {
        addon->SetAddon(1);
        CStringList names;
        // The names are collected once the copy is named and listed, and the add-on's name is then
        // built from the copy's name against that list.
        mng->GetItemNameList(names, nullptr);
        addon->SetItemName(AutoAddName(copy->GetItemName(), &names));
        if (auto* bar = dynamic_cast<CMedItemBar*>(copy)) bar->SetAddonItem(addon);
        mng->InsertMedItemListAfter(addon, nullptr, 1);
    }
    return copy;
}

// The work runs in stages: find the partition and fit the rectangle, secure a copy or a backup,
// apply the new rectangle to the item, check the result, then either roll back or change
// partitions and store the undo record.
void CKladeView::MedItemMove(CDC* pDC, CMedItem* item, CRect rcNew, CRect rcOld, int nHandle, BOOL bCopy,
                             BOOL bSearch) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    const int editWidth = ::GetEditSize().cx;
    CMedItem* dragged = item;
    CRect r = rcNew;
    r.NormalizeRect();
    CMedGroup* from = mng->SearchGroup(item);
    CRect fromRect;
    if (!from || !mng->GetPartRect(from, fromRect)) return;
    CRect old;
    // Item rectangles are relative to their partition; adding its corner gives document
    // coordinates.
    if (mng->GetItmRect(item, old, 1)) old.OffsetRect(fromRect.TopLeft());
    BOOL copied = FALSE;
    // Captures by reference, so after a copy it works on the new item. It serves refusals before
    // any change as well as the successful end.
    auto closing = [&] {
        if (nHandle != CRectTracker::hitMiddle) {
            CMedItemList one;
            one.AddTail(item);
            SetTextFrame(&one, nullptr);
        }
        auto* text = item->IsText() ? dynamic_cast<CMedItemText*>(item) : nullptr;
        // An italic text supplies a rewrite rectangle of its own, joined to the old area so that
        // both are repainted.
        if (text && text->GetFontItalic()) {
            CRect rewrite = old;
            text->GetRewriteRect(rewrite);
            old.UnionRect(&old, &rewrite);
        }
        CRect o = old;
        pDC->LPtoDP(&o);
        o.NormalizeRect();
        o.InflateRect(9, 9, 8, 8);
        InvalidateRect(&o, TRUE);
        CRect t = m_tracker.m_rect;
        t.NormalizeRect();
        InvalidateRect(&t, TRUE);
        InvalidateMedItem(pDC, item);
        SetMedTracker(pDC, item);
        if (copied) doc->UpdateAllViews(nullptr, HINT_RECTREE);
        doc->UpdateAllViews(nullptr, HINT_GRPTREE);
        doc->UpdateToolBars();
    };
    CRect block = fromRect;
    CMedGroup* to = bSearch ? PartitionAt(mng, r.TopLeft(), block) : from;
    if (!to) {
        // No partition under the corner, beside the paper or below the last
        // partition alike.
        if (bSearch) frMessageBox(bCopy ? 1902 : 1602, 0);
        closing();
        return;
    }
    if (r.Width() == 0 || r.Height() == 0) {
        closing();
        return;
    }
    const CRect firstBand = BandOf(to, block, editWidth);
    CRect band = firstBand;
    if (!FitIntoBand(r, band, bSearch)) {
        // FitIntoBand shifts only vertically and may have replaced band, so the sides are judged
        // against the band first found.
        bool sides = r.left < firstBand.left || r.right > firstBand.right;
        if (bSearch) frMessageBox(sides ? (bCopy ? 1902 : 1602) : (bCopy ? 1901 : 1601), 0);
        closing();
        return;
    }
    CMedItemRec* addon = nullptr;
    CMedItem* keep = nullptr;
    if (bCopy) {
        // An item with an add-on needs two places: at MEDITEM_MAX - 1 a plain item still passes
        // this count, but one with an add-on does not.
        const bool full = mng->GetItemCount(1) >= MEDITEM_MAX ||
                          mng->GetItemCount(0) + mng->GetRepItemCount(item) > MEDITEM_MAX ||
                          (AddonOf(item) && mng->GetItemCount(1) + 1 >= MEDITEM_MAX);
        if (full) {
            frMessageBox(1903, 0);
            RepaintMedTracker(pDC, item);
            return;
        }
        CMedItem* copy = CopyFormItem(item, from, addon);
        if (!copy) {
            RepaintMedTracker(pDC, item);
            return;
        }
        item = copy;
        copied = TRUE;
    } else if (!(keep = mng->CreateCopyItem(item, 0))) {
        RepaintMedTracker(pDC, item);  // message 2 shown
        return;
    }
    CUndoRecord* rec = doc->GetUndoMng()->NewRecord();
    if (!rec) {
        delete keep;
        RepaintMedTracker(pDC, dragged);
        if (bCopy) DeleteSelectedObjects();
        return;
    }
    rec->SetKind(bCopy ? 7 : (nHandle == CRectTracker::hitMiddle ? 5 : 6), mng->GetEditMode());
    // The item is recorded with its old partition before SetResizeRect alters it; the backup
    // follows with the new partition at the end.
    if (!bCopy) doc->GetUndoMng()->AddMedItemPart(item, from, rec, FALSE);
    // The final partition under the corner; none leaves the item where it was.
    CRect finalBlock;
    // Searched again because FitIntoBand may have moved the corner into the next partition.
    CMedGroup* target = PartitionAt(mng, r.TopLeft(), finalBlock);
    UINT message = 0;
    bool refused = target == nullptr;
    if (target) {
        item->SetResizeRect(pDC, r, nHandle, finalBlock.TopLeft());
        if (bCopy) {
            mng->DelMedItemList(item);
            mng->InsertMedItemList(item, nullptr, 1, BaseBottomOption(), 1);
        }
        const CRect targetBand = BandOf(target, finalBlock, editWidth);
        // The check reads the rectangle back from the item instead of relying on r, and brings it
        // into document coordinates to match the band.
        CRect placed = item->GetItmRect(), repeated;
        placed.OffsetRect(finalBlock.TopLeft());
        placed.NormalizeRect();
        if (AddonOf(item) && item->GetParent() && item->GetParent()->GetRepflag()) {
            refused = true;
            message = 508;
        } else if (!IsResizeSizeAllowed(item, item->GetItmFrame())) {
            refused = true;
        } else if (!IsRectInRect(placed, targetBand)) {
            // The item itself may fit while the larger rectangle fetched here, with its
            // repetitions, runs out of the band.
            refused = true;
        } else if (mng->GetItmRect(item, repeated, 1)) {
            repeated.OffsetRect(finalBlock.TopLeft());
            repeated.NormalizeRect();
            if (!IsRectInRect(repeated, targetBand)) {
                refused = true;
                if (bSearch) message = 1951;
            }
        }
        // Tested apart from the chain above, so its message replaces one set there.
        if (target != from && item->GetParent() && !mng->EnableAddGroupItem(item, target, 0)) {
            refused = true;
            if (bSearch) message = 7011;
        }
    }
    // Rollback: a copy is removed through the selection, a moved item gets its old contents back
    // from keep. The message waits until the item is restored.
    if (refused) {
        delete rec;
        if (bCopy) {
            DeleteSelectedObjects();
        } else {
            item->CopyItem(keep, 0);
            delete keep;
        }
        if (message) frMessageBox(message, 0);
        RepaintMedTracker(pDC, dragged);
        return;
    }
    if (item->IsText())
        if (auto* text = dynamic_cast<CMedItemText*>(item);
            text && text->IsPrintGrp() && !mng->EnablePrintGrp(item, target)) {
            text->SetPrintGrp(0);
            text->SetPrintGrpStr("");
        }
    // A copy was put into the source partition by CopyFormItem, so it changes partition in the
    // same way as a moved item.
    from->DelItem(item);
    target->AddItem(item, 0);
    if (bCopy) {
        doc->GetUndoMng()->AddMedItemPart(item, target, rec, FALSE);
        if (addon) rec->AddToList8(addon);
    } else {
        doc->GetUndoMng()->AddMedItemPart(keep, target, rec, TRUE);
    }
    doc->GetUndoMng()->AddUndo(rec, TRUE);
    CRect device = rcOld;
    pDC->LPtoDP(&device);
    device.NormalizeRect();
    device.left -= 1;
    device.top -= 1;
    // A thin or flat area is widened: one 5 by 20 pixels becomes 21 by 36.
    if (device.Width() < 8 || device.Height() < 8) device.InflateRect(8, 8);
    InvalidateRect(&device, TRUE);
    closing();
}
