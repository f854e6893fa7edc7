// The tracked move, resize and drag-copy of a group or a multiple selection,
// the dispatch of a drag to its track, and the arrow-key step of the
// selection.
#include "cmnsettings.h"
#include "itemgroup.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "objectstep.h"
#include "ovdgroup.h"
#include "ovdline.h"

void CKladeView::TrackDispatch() {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    // A group always goes through the selection track; one object's own
    // tracks come with the item moves.
    switch (doc->GetMouseState()) {
    case 1:
    case 2:
        if (!mng->GetSelectRootList().IsEmpty() &&
            mng->GetSelectRootList().GetHead()->GetKind() == MEDKIND_GRP)
            SelectTrack();
        break;
    case 3:
    case 4:
        if (!ovd->SelectRootList.IsEmpty() && ovd->SelectRootList.GetHead()->GetKind() == 6) SelectTrack();
        break;
    case 5: SelectTrack(); break;
    case 6:
    case 7:
        if (!mng->GetSelectGraphRootList().IsEmpty() &&
            mng->GetSelectGraphRootList().GetHead()->GetKind() == 6)
            SelectTrack();
        break;
    default: break;
    }
}

void CKladeView::SelectTrack() {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CPoint press = m_ptPress;
    dc->LPtoDP(&press);
    SetDragMode(0);
    const CRect edit(CPoint(0, 0), ::GetEditSize());
    m_tracker.m_rectMoveLimit = m_tracker.m_rectSizeLimit = edit;
    // A group of partition figures stays below its partition's top.
    if (doc->GetSelectKind(TRUE) == 7 && !mng->GetSelectGraphRootList().IsEmpty()) {
        auto* group = dynamic_cast<COvdItemGrp*>(mng->GetSelectGraphRootList().GetHead());
        auto* base = group ? dynamic_cast<COvdItemGraph*>(group->GetBaseItem()) : nullptr;
        CRect part;
        if (base && mng->GetPartRect(mng->SearchGroup(base), part)) m_tracker.m_rectMoveLimit.top = part.top;
    }
    m_tracker.m_pDC = dc.get();
    const CRect old = m_tracker.m_rectLP;
    if (m_tracker.m_byKind == TRACKER_MULTI) {
        // The frame stays at its old place while the tracker drags it.
        m_tracker.m_byKind = TRACKER_MULTIDRAG;
        m_frameTracker.m_rect = m_tracker.m_rect;
        m_frameTracker.m_rectLP = m_tracker.m_rectLP;
        m_frameTracker.m_byKind = TRACKER_MULTI;
    }
    BOOL changed = m_tracker.Track(this, press, TRUE, nullptr);
    if (m_tracker.m_byKind == TRACKER_MULTIDRAG) m_frameTracker.Reset();
    if (!changed) {
        if (m_tracker.m_byKind == TRACKER_MULTIDRAG) SetSelectionTracker(dc.get(), old);
        CRect r = m_tracker.m_rect;
        r.NormalizeRect();
        InvalidateRect(&r, TRUE);
        return;
    }
    CRect device = m_tracker.m_rect, layout = m_tracker.m_rectLP, before = old;
    device.NormalizeRect();
    layout.NormalizeRect();
    const int handle = m_tracker.m_nHandle;
    BOOL copy = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) && handle == CRectTracker::hitMiddle;
    if (m_tracker.m_byKind == TRACKER_GROUP) {
        const CItemTracker& t = m_tracker;
        if (handle == CRectTracker::hitMiddle) {
            // Both describe the group's tracking rectangle again.
            device.InflateRect(t.m_nMarginLeftDP, t.m_nMarginTopDP, t.m_nMarginRightDP, t.m_nMarginBottomDP);
            layout.InflateRect(t.m_nMarginLeft, t.m_nMarginTop, t.m_nMarginRight, t.m_nMarginBottom);
        } else {
            before.NormalizeRect();
            before.DeflateRect(t.m_nMarginLeft, t.m_nMarginTop, t.m_nMarginRight, t.m_nMarginBottom);
        }
    }
    DropSelection(dc.get(), device, layout, before, handle, copy, TRUE);
    if (m_tracker.m_byKind == TRACKER_MULTIDRAG) m_tracker.m_byKind = TRACKER_MULTI;
}

int CKladeView::StepRect(UINT nVirtKey, CRect& rect, const CRect& limit) {
    return StepRectByUnit(GetDocument()->GetUnitCode(), nVirtKey, rect, limit);
}

void CKladeView::ObjectMove(UINT nVirtKey) {
    CKladeDoc* doc = GetDocument();
    int kind = doc->GetSelectKind(TRUE);
    // One object moves through its own move, which comes with the item moves.
    if (kind == 0 || kind == 1 || kind == 2 || kind == 4) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    const CRect old = m_tracker.m_rectLP;
    CRect rect = old;
    if (!StepRect(nVirtKey, rect, CRect(CPoint(0, 0), ::GetEditSize()))) return;
    CRect device = rect;
    dc->LPtoDP(&device);
    DropSelection(dc.get(), device, rect, old, CRectTracker::hitMiddle, FALSE, FALSE);
    PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}
