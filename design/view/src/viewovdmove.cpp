// One overlay object or partition figure dragged with the mouse or stepped
// with the arrow keys: moved, resized or copied, the object deciding its own
// geometry and whether it still stands; one undo step.
#include "cmnsettings.h"
#include "droputil.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "ovdline.h"
#include "ovdtext.h"
#include "plat/print.h"
#include "printerdc.h"
#include "qivcommon.h"
#include "undomng.h"

namespace {

using COvdList = CTypedPtrList<CPtrList, COvdItem*>;

}  // namespace

// Returns the rectangle an object must stay inside and sets origin to the top-left corner of a
// floating figure's partition, or to (0, 0) otherwise. OvdItemTrack gives the rectangle to the
// tracker and OvdItemMove tests the drop against it, so both keep the same bounds.
CRect CKladeView::OvdLimit(COvdItem* item, CPoint& origin) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    const CSize edit = ::GetEditSize();
    origin = CPoint(0, 0);
    CRect limit(0, 0, edit.cx, edit.cy);
    auto* graph = dynamic_cast<COvdItemGraph*>(item);
    CMedGroup* part = item->GetFloat() && graph ? mng->SearchGroup(graph) : nullptr;
    CRect partRect;
    if (part && mng->GetPartRect(part, partRect)) {
        origin = partRect.TopLeft();
        // A partition with top 700 and height 300 gives a bottom of 1000, unless lines may float
        // over partitions; the right edge is the edit area's, not the partition's.
        int bottom =
            mng->EnableFloatLineOverPart() ? edit.cy : partRect.top + static_cast<int>(part->GetHeight());
        limit = CRect(partRect.left, partRect.top, edit.cx, bottom);
    } else if (part) {
        limit.SetRectEmpty();  // no layout place: nothing can be dropped
    }
    return limit;
}

void CKladeView::OvdItemTrack(COvdItem* item) {
    if (!item) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    SetOvdTracker(dc.get(), item);
    auto* graph = dynamic_cast<COvdItemGraph*>(item);
    if (item->GetCelKind() == 1 && graph && graph->GetGraphKind() == 0) {
        // A horizontal or vertical line can still be grabbed.
        if (m_tracker.m_rect.Height() == 0) ++m_tracker.m_rect.bottom;
        if (m_tracker.m_rect.Width() == 0) ++m_tracker.m_rect.right;
    }
    // Taken before Track, because m_rectLP holds the dropped rectangle afterwards.
    const CRect old = m_tracker.m_rectLP;
    CPoint press = m_ptPress;
    dc->LPtoDP(&press);
    SetDragMode(0);
    CPoint origin;
    m_tracker.m_rectMoveLimit = m_tracker.m_rectSizeLimit = OvdLimit(item, origin);
    m_tracker.m_pDC = dc.get();
    if (auto* text = item->GetCelKind() == 2 ? dynamic_cast<COvdItemStr*>(item) : nullptr)
        m_tracker.m_byOrientation = text->GetOrientation();
    if (!m_tracker.Track(this, press, TRUE, nullptr)) return;
    SetDrawOrigin(dc.get());
    const int handle = m_tracker.m_nHandle;
    // Ctrl is read once tracking has ended, so its state at the drop decides; dragging a sizing
    // handle never copies.
    BOOL copy = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) && handle == CRectTracker::hitMiddle;
    // A locked object may still be copied, since that leaves the object itself in place.
    if (item->GetLockMode() && !copy) {
        RepaintOvdTracker(dc.get(), item);
        return;
    }
    OvdItemMove(dc.get(), item, m_tracker.m_rectLP, old, handle, copy, TRUE);
}

void CKladeView::RepaintOvdTracker(CDC* pDC, COvdItem* item) {
    // The tracker's current rectangle is invalidated before SetOvdTracker sets it back to the
    // object; in the other order the dragged place would not be erased.
    CRect r = m_tracker.m_rect;
    r.NormalizeRect();
    InvalidateRect(&r, TRUE);
    SetOvdTracker(pDC, item);
    InvalidateOvdItem(pDC, item);
}

// Changes the object, or its new copy, first and asks afterwards whether the result stands; a
// refusal is rolled back through giveUp. bSearch only decides whether a drop outside the limit
// shows a message.
void CKladeView::OvdItemMove(CDC* pDC, COvdItem* item, CRect rcNew, CRect rcOld, int nHandle, BOOL bCopy,
                             BOOL bSearch) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CPoint origin;
    const CRect limit = OvdLimit(item, origin);
    if (limit.IsRectEmpty()) return;
    // A handle pulled past the opposite side gives a flipped rectangle, so the limit test uses a
    // normalized copy while SetResizeRect gets rcNew as it came.
    CRect normal = rcNew;
    normal.NormalizeRect();
    if (!viewdrop::IsRectInRect(normal, limit)) {
        if (bSearch) frMessageBox(bCopy ? 1902 : 1602, 0);
        RepaintOvdTracker(pDC, item);
        return;
    }
    auto* graph = dynamic_cast<COvdItemGraph*>(item);
    CMedGroup* part = item->GetFloat() && graph ? mng->SearchGroup(graph) : nullptr;
    // item is redirected to the copy below, and giveUp still needs the original to put the tracker
    // back on it.
    COvdItem* dragged = item;
    COvdItem* keep = nullptr;
    if (bCopy) {
        COvdItem* copy = ovd->CreateCopyItem(item);
        if (!copy) return;  // message 2 shown
        // The copy joins its list and becomes the only selection before it is checked; giveUp
        // relies on this when it removes the copy with DeleteSelectedObjects.
        if (part) {
            part->AddItem(static_cast<COvdItemGraph*>(copy));
            mng->ClearGraphSelect();
            mng->AddGraphItemSelect(static_cast<COvdItemGraph*>(copy));
        } else {
            ovd->AddOvdItem(copy);
            ovd->ClearSelect();
            ovd->AddOvdItemSelect(copy);
        }
        item = copy;
    } else if (!(keep = ovd->CreateCopyItem(item))) {
        RepaintOvdTracker(pDC, item);  // message 2 shown
        return;
    }
    // Takes the tracker's inset off the old frame: with an inset of 5, edges at 100 and 300 become
    // 105 and 295.
    CRect geometry = rcOld;
    geometry.DeflateRect(m_tracker.m_nInsetLP, m_tracker.m_nInsetLP);
    // The object's move is the first rectangle's corner less the second's,
    // its resize takes the second: a move passes the new rectangle first.
    BOOL stands = nHandle == CRectTracker::hitMiddle
                      ? item->SetResizeRect(pDC, rcNew, geometry, nHandle, origin, limit)
                      : item->SetResizeRect(pDC, geometry, rcNew, nHandle, origin, limit);
    if (stands) {
        // Text is checked against a printer DC at the document's zoom, other objects against
        // origin; from either check 0 means the object stands.
        if (auto* text = item->GetCelKind() == 2 ? dynamic_cast<COvdItemStr*>(item) : nullptr) {
            viewprinter::PrinterDC printer(doc->GetZoom());
            stands = text->StandUpStrCheck(pDC, 1, printer.DC()) == 0;
        } else {
            stands = item->StandUpCheck(1, origin) == 0;
        }
    }
    // For a move or resize the snapshot in keep restores the object before the repaint. For a copy
    // keep is null and the selected copy is deleted instead.
    auto giveUp = [&] {
        if (keep) {
            item->CopyItem(keep, 0);
            delete keep;
            keep = nullptr;
        }
        RepaintOvdTracker(pDC, dragged);
        if (bCopy) DeleteSelectedObjects();
    };
    if (!stands) {
        giveUp();
        return;
    }
    CUndoRecord* rec = doc->GetUndoMng()->NewRecord();
    // Without a record the change could not be undone, so it is taken back.
    if (!rec) {
        giveUp();
        return;
    }
    // Undo kind 7 is a copy, 5 a move and 6 a resize.
    rec->SetKind(bCopy ? 7 : (nHandle == CRectTracker::hitMiddle ? 5 : 6), mng->GetEditMode());
    if (part) {
        auto* figure = static_cast<COvdItemGraph*>(item);
        rec->AddToList21Part(figure, part);
        if (!bCopy) {
            rec->AddToList22Part(static_cast<COvdItemGraph*>(keep), part);
            CTypedPtrList<CPtrList, COvdItemGraph*>& lines = part->GetGraphItemList();
            // Records the figure's neighbour in the partition's list: GetPrev steps back from the
            // figure, so for C in A, B, C it stores B, and for the first figure null.
            POSITION at = lines.Find(figure);
            COvdItemGraph* before = nullptr;
            if (at) {
                lines.GetPrev(at);
                if (at) before = lines.GetAt(at);
            }
            rec->m_list23.AddTail(before);
        }
    } else {
        rec->AddToList18(item);
        if (keep) rec->AddToList19(keep);
    }
    doc->GetUndoMng()->AddUndo(rec, TRUE);
    // The closing: the text measured again after a resize, the old and the
    // new place repainted.
    CRect oldArea = rcOld;
    if (auto* text = item->GetCelKind() == 2 ? dynamic_cast<COvdItemStr*>(item) : nullptr) {
        if (nHandle != CRectTracker::hitMiddle) {
            COvdList one;
            one.AddTail(item);
            SetTextFrame(&one, nullptr);
        }
        // The rewrite area of italic text is merged into the old place, so that whatever reaches
        // beyond the frame is erased too.
        if (text->GetFontItalic()) {
            CRect rewrite = oldArea;
            text->GetRewriteRect(rewrite);
            oldArea.UnionRect(&oldArea, &rewrite);
        }
    }
    CRect r = m_tracker.m_rect;
    r.NormalizeRect();
    InvalidateRect(&r, TRUE);
    SetOvdTracker(pDC, item);
    oldArea.InflateRect(m_tracker.m_nInsetLP, m_tracker.m_nInsetLP);
    pDC->LPtoDP(&oldArea);
    oldArea.NormalizeRect();
    // Added after LPtoDP, so the margin is 8 device pixels at every zoom.
    oldArea.InflateRect(8, 8);
    InvalidateRect(&oldArea, TRUE);
    InvalidateOvdItem(pDC, item);
    doc->UpdateToolBars();
}
