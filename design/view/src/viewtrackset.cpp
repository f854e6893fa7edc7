// The form view puts its item tracker on what is selected: one form item,
// one overlay object or partition figure, a group, or the frame of a
// multiple selection, in layout coordinates and in device pixels.
#include <algorithm>
#include <cstdlib>

#include "itemgroup.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "ovdellipse.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "posmng.h"

namespace {

// Returns an ordered copy, so the tests of rect.bottom against a partition's height look at the
// lower edge even when an item's corners are swapped. The item's own rectangle is not touched.
CRect Normal(CRect r) {
    r.NormalizeRect();
    return r;
}

// The tracker kind of a form item: media, bar codes and FIM 102, text boxes
// 101, anything else 100.
BYTE MedKind(CMedItem* item) {
    switch (item->GetKind()) {
    case MEDKIND_MEDIA:
    case MEDKIND_BAR:
    case MEDKIND_BARFIM: return TRACKER_MEDMEDIA;
    default: return item->IsText() && item->IsTextBox() ? TRACKER_MEDTEXTBOX : TRACKER_MEDITEM;
    }
}

// A line's direction from its start to its end: 0 vertical, 1 horizontal,
// 2 falling (both coordinates grow or both shrink), 3 rising.
int LineDir(CPoint s, CPoint e) {
    // The vertical test comes first, so a line of zero length counts as 0. From (0, 0) to (10, 5)
    // both coordinates grow, giving 2; from (0, 10) to (10, 0) x grows while y shrinks, giving 3.
    if (s.x == e.x) return 0;
    if (s.y == e.y) return 1;
    return (e.x > s.x) == (e.y > s.y) ? 2 : 3;
}

}  // namespace

// Expects rect in layout coordinates with any partition offset already added. The style and the
// redraw flag are assigned afresh, so callers run this before they add settings of their own, such
// as the extra style bit of a line.
void CKladeView::PutTracker(CDC* pDC, CRect rect) {
    m_tracker.m_rectLP = rect;
    pDC->LPtoDP(&rect);
    m_tracker.m_rect = rect;
    m_tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
    m_tracker.m_bRedraw = 0;
}

// Stores how far the track rectangle lies outside the group rectangle on each side. A track of
// (100, 100, 500, 300) around a group of (110, 120, 480, 290) gives top 20, bottom 10, left 10 and
// right 20.
void CKladeView::SetTrackerMargins(CDC* pDC, CRect track, CRect group) {
    track.NormalizeRect();
    group.NormalizeRect();
    CItemTracker& t = m_tracker;
    t.m_nMarginTop = std::abs(group.top - track.top);
    t.m_nMarginBottom = std::abs(track.bottom - group.bottom);
    t.m_nMarginLeft = std::abs(group.left - track.left);
    t.m_nMarginRight = std::abs(track.right - group.right);
    // Each pair converted as a size.
    CSize vertical(t.m_nMarginTop, t.m_nMarginBottom), horizontal(t.m_nMarginLeft, t.m_nMarginRight);
    pDC->LPtoDP(&vertical);
    pDC->LPtoDP(&horizontal);
    t.m_nMarginTopDP = std::abs(vertical.cx);
    t.m_nMarginBottomDP = std::abs(vertical.cy);
    t.m_nMarginLeftDP = std::abs(horizontal.cx);
    t.m_nMarginRightDP = std::abs(horizontal.cy);
}

// Moves rect from partition-relative to layout coordinates and reports the partition's corner
// through SetPartPos. With the partition at (100, 1000), an item at (50, 20) ends up at (150,
// 1020). On FALSE rect is unchanged, and callers put up no tracker.
BOOL CKladeView::OffsetByPartition(CMedGroup* part, CRect& rect) {
    CRect partRect;
    if (!part || !GetDocument()->GetMedMng()->GetPartRect(part, partRect)) return FALSE;
    SetPartPos(partRect.left, partRect.top);
    rect.OffsetRect(partRect.TopLeft());
    return TRUE;
}

// A null argument or an item that fails IsDefItem leaves the present tracker standing, because
// this return comes before the resets.
void CKladeView::SetMedTracker(CDC* pDC, CMedItem* item) {
    if (!pDC || !item || !item->IsDefItem()) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    // A grouped item is tracked through its root group, which does its own resets.
    if (CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(item)) {
        SetMedGroupTracker(pDC, root);
        return;
    }
    m_tracker.Reset();
    m_frameTracker.Reset();
    CRect rect = Normal(item->GetItmRect());
    CMedGroup* part = mng->SearchGroup(item);
    // An item that sticks out of its partition shows no resize handles.
    if (part && rect.bottom > static_cast<int>(part->GetHeight())) m_tracker.m_bHandles = 0;
    // The height test above needs the partition-relative bottom, so the offset must not be added
    // any earlier.
    if (!OffsetByPartition(part, rect)) return;
    PutTracker(pDC, rect);
    m_tracker.m_byKind = MedKind(item);
    m_tracker.m_bOcrB = item->GetKind() == MEDKIND_OCRB ? 1 : 0;
    m_tracker.m_byLock = item->GetLockMode();
    SetRulerSelectMed(item);
}

// Unlike the single-item method, this one resets both trackers before it looks at its arguments,
// so a null group still clears them.
void CKladeView::SetMedGroupTracker(CDC* pDC, CMedItemGrp* group) {
    m_tracker.Reset();
    m_frameTracker.Reset();
    if (!pDC || !group) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CRect rect = Normal(group->GetTrackRect());
    if (CMedItem* base = group->GetBaseItem()) {
        CMedGroup* part = mng->SearchGroup(base);
        if (part && rect.bottom > static_cast<int>(part->GetHeight())) {
            // The track rectangle can reach past the partition's bottom when no member does. The
            // members therefore decide, and the loop ends at the first one found sticking out.
            CTypedPtrList<CPtrList, CMedItem*> members;
            mng->GetMngGroupItem()->Expand(group, &members);
            for (POSITION at = members.GetTailPosition(); at && m_tracker.m_bHandles;)
                if (Normal(members.GetPrev(at)->GetItmRect()).bottom > static_cast<int>(part->GetHeight()))
                    m_tracker.m_bHandles = 0;
        }
        if (!OffsetByPartition(part, rect)) return;
    }
    PutTracker(pDC, rect);
    m_tracker.m_byKind = TRACKER_GROUP;
    m_tracker.m_byLock = group->GetLockMode();
    // Both rectangles are passed without the partition offset. The margins are differences, so a
    // shift common to both would not change them.
    SetTrackerMargins(pDC, group->GetTrackRect(), group->GetGrpRect());
    SetRulerSelectMed(group);
}

void CKladeView::SetOvdTracker(CDC* pDC, COvdItem* item) {
    if (!pDC || !item) return;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    // An overlay object may belong to a group of the form items' manager or to one of the
    // overlay's own manager. The first is asked first, and either way the group gets the tracker.
    COvdItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(item);
    if (!root) root = ovd->GroupMng.GetRootGroup(item);
    if (root) {
        SetOvdGroupTracker(pDC, root);
        return;
    }
    m_tracker.Reset();
    m_frameTracker.Reset();
    CRect rect = Normal(item->GetDspRect(0, CPoint(0, 0)));
    auto* graph = dynamic_cast<COvdItemGraph*>(item);
    // A floating object's rectangle is relative to a partition. One that is no COvdItemGraph
    // yields no partition, so OffsetByPartition fails and the method ends; past that test part
    // cannot be null, which the name lookup relies on.
    if (item->GetFloat()) {
        CMedGroup* part = graph ? mng->SearchGroup(graph) : nullptr;
        if (!OffsetByPartition(part, rect)) return;
        if (!mng->GetPosMng()->Find(part->GetName(), nullptr, POSVIEW_CURRENT)) return;
    }
    PutTracker(pDC, rect);
    bool inset = true;
    if (item->GetCelKind() == 2) {
        auto* text = dynamic_cast<COvdItemStr*>(item);
        m_tracker.m_byKind = text && text->IsTextBox() ? TRACKER_OVDTEXTBOX : TRACKER_OVDTEXT;
        if (text) m_tracker.m_byOrientation = text->GetOrientation();
        inset = false;
    } else if (item->GetCelKind() == 3) {
        m_tracker.m_byKind = TRACKER_IMAGE;
        inset = false;
    } else if (graph && graph->GetGraphKind() == 0) {
        m_tracker.m_byKind = TRACKER_LINE;
        // Added to the style that PutTracker has just assigned; set before that call, the bit
        // would be lost.
        m_tracker.m_nStyle |= CRectTracker::resizeOutside;
        m_tracker.m_nLineDir = LineDir(graph->GetItmStrPos(), graph->GetItmEndPos());
    } else if (graph) {
        if (auto* ellipse = dynamic_cast<COvdItemEllipse*>(item)) {
            m_tracker.m_byKind = TRACKER_ELLIPSE;
            m_tracker.m_bHatched = ellipse->GetHatchON() ? 1 : 0;
        } else if (auto* frame = dynamic_cast<COvdItemRect*>(item)) {
            BYTE code = frame->GetSubKind();
            int kind = 0;
            CKladeDoc::ConvFrameKind(FALSE, &code, &kind, item->GetFloat());
            m_tracker.m_byKind = static_cast<BYTE>(kind);
            m_tracker.m_bHatched = frame->GetHatchON() ? 1 : 0;
        }
        // A shaded figure without its border has no border to inset.
        if (m_tracker.m_bHatched && graph->GetLineDsp() == 0) inset = false;
    }
    if (inset && graph) {
        // The inset is half the line's thickness, rounded down. A width of 5 gives 2, but with
        // line kind 11 the width is raised to 10 and the inset is 5. Kind 12 takes its thickness
        // from the wave width.
        int width = graph->GetLineKind() == 12 ? graph->GetWaveWidth() : graph->GetLineWidth();
        if (graph->GetLineKind() == 11) width = std::max(width, 10);
        m_tracker.m_nInsetLP = width / 2;
        CSize device(m_tracker.m_nInsetLP, m_tracker.m_nInsetLP);
        pDC->LPtoDP(&device);
        m_tracker.m_nInsetDP = std::abs(device.cx);
    }
    m_tracker.m_byLock = item->GetLockMode();
    m_tracker.m_byOvdType = ovd->GetOvdType();
    SetRulerSelectOvd(item);
}

void CKladeView::SetOvdGroupTracker(CDC* pDC, COvdItemGrp* group) {
    m_tracker.Reset();
    m_frameTracker.Reset();
    if (!pDC || !group) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CRect rect = Normal(group->GetTrackRect());
    COvdItem* base = group->GetBaseItem();
    // The base item speaks for the whole group: if it floats, the track rectangle needs the
    // partition's offset, otherwise it is used as layout coordinates directly.
    if (base && base->GetFloat()) {
        auto* graph = dynamic_cast<COvdItemGraph*>(base);
        if (!OffsetByPartition(graph ? mng->SearchGroup(graph) : nullptr, rect)) return;
    }
    PutTracker(pDC, rect);
    m_tracker.m_byKind = TRACKER_GROUP;
    m_tracker.m_byLock = group->GetLockMode();
    SetTrackerMargins(pDC, group->GetTrackRect(), group->GetGrpRect());
    SetRulerSelectOvd(group);
}

void CKladeView::SetSelectionTracker(CDC* pDC, CRect rect) {
    m_tracker.Reset();
    m_frameTracker.Reset();
    if (!pDC) return;
    // A frame of objects on one line is still one unit and one pixel wide.
    auto widen = [](CRect& r) {
        r.NormalizeRect();
        if (r.Width() == 0) ++r.right;
        if (r.Height() == 0) ++r.bottom;
    };
    widen(rect);
    m_tracker.m_rectLP = rect;
    pDC->LPtoDP(&rect);
    // The conversion can collapse a frame again: one unit wide at ten units to the pixel may
    // become zero pixels, so the device rectangle is widened once more.
    widen(rect);
    m_tracker.m_rect = rect;
    m_tracker.m_byKind = TRACKER_MULTI;
    m_tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
    m_tracker.m_bRedraw = 0;
    // By now rect holds device pixels, not the layout coordinates the caller passed.
    SetRulerSelect(rect, TRUE);
}
