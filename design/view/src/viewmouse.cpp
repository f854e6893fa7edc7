// The form view's mouse buttons: the left press on the selection or on the
// object under it (an insert tool's press and release are viewinsert.cpp's),
// the drag that becomes a tracked move past the threshold, the rubber band
// that selects what it frames, the delayed click that opens the in-place
// editor of a literal or reselects, and the right button, which clears the
// tool, selects what it presses or frames and opens the context menu.
#include "cmnsettings.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "ovdline.h"
#include "ovdtext.h"

namespace {

// Mouse states: what a press hit (the document keeps it for the drag).
enum {
    // The states ending in NEW mean that this very press made the selection, and ClickEnd ignores
    // them. MOUSE_MED, MOUSE_OVD and MOUSE_GRAPH mean the object was selected before, so a click
    // without a drag can open the editor or reselect. OnLButtonUp takes a rubber band only in
    // MOUSE_NONE.
    MOUSE_NONE = 0,
    MOUSE_MEDNEW = 1,    // a form item selected by the press
    MOUSE_MED = 2,       // the selected form item
    MOUSE_OVDNEW = 3,    // an overlay object selected by the press
    MOUSE_OVD = 4,       // the selected overlay object
    MOUSE_FRAME = 5,     // a handle of the multiple-selection frame
    MOUSE_GRAPHNEW = 6,  // a partition figure selected by the press
    MOUSE_GRAPH = 7,     // the selected partition figure
};

// These categories send the press to InsertPress and the release to InsertRelease. Only 100 to 104
// also draw a track while the mouse moves; 44 ignores the movement.
bool IsToolCategory(int category) { return category == 44 || (category >= 100 && category <= 104); }

// The automatic-alignment command's tool while it waits for an area.
constexpr int TOOL_AUTOALIGN_AREA = 49;

}  // namespace

// Converts a device point to logical units and snaps it only when the caller asks and the grid is
// set to force. Callers use the unsnapped point for hit tests, since snapping could carry it off
// the object under the pointer, and the snapped one for the corners of bands and drawn objects.
CPoint CKladeView::PressPoint(CDC* pDC, CPoint device, BOOL snap) {
    CPoint p = device;
    pDC->DPtoLP(&p);
    CGrid* grid = GetDocument()->GetGrid();
    if (snap && grid->m_force) grid->Compulsion(p, GetEditRect());
    return p;
}

void CKladeView::OnLButtonDown(UINT nFlags, CPoint point) {
    // A tree pane that holds the keyboard keeps the press for its own drag.
    if (dynamic_cast<CTreeCtrl*>(CWnd::GetFocus())) return;
    CKladeDoc* doc = GetDocument();
    std::unique_ptr<CClientDC> dc = doc ? CreateDrawDC() : nullptr;
    if (!dc) {
        if (doc) doc->UpdateToolBars();
        CView::OnLButtonDown(nFlags, point);
        return;
    }
    CPoint p = PressPoint(dc.get(), point, TRUE), q = PressPoint(dc.get(), point, FALSE);
    SetPartPos(q.x, q.y);
    // A press that ends an open in-place edit does nothing more.
    if (EditEnd(TRUE)) return;
    // Capture still held here belongs to a drag that did not end normally; its track is cancelled
    // before the state is reset for the new press.
    if (GetCapture() == this) CancelDrawTrack();
    SetTrackScrolled(0);
    doc->SetMouseState(MOUSE_NONE);
    doc->SetMouseFlag(0);
    CPoint r = p;
    if (IsToolCategory(doc->GetToolCategory())) {
        // A false result means the insert tool has dealt with the press completely, so neither the
        // press point nor the toolbars are updated.
        if (!InsertPress(dc.get(), point, p, q, r)) return;
    } else {
        r = SelectionPress(dc.get(), point, p, q, nFlags);
    }
    // Both points start equal. OnLButtonUp compares them to tell a rubber band that was drawn from
    // a mere click on empty ground.
    m_ptPress = m_ptCurrent = r;
    doc->UpdateToolBars();
    CView::OnLButtonDown(nFlags, point);
}

// Accepts the handle numbers below hitMiddle, so the inside of the item does not count. The frame
// of a multiple selection is left out because SelectionPress tests it separately.
BOOL CKladeView::OnTrackerHandle(CPoint device) const {
    const BYTE kind = m_tracker.m_byKind;
    if (kind == TRACKER_NONE || kind == TRACKER_MULTI) return FALSE;
    const int hit = m_tracker.HitTestHandle(device);
    return hit >= 0 && hit < CRectTracker::hitMiddle;
}

// Tries the cases in a fixed order: Shift, the multiple-selection frame, the object already
// selected, and last a new selection. It returns the point the drag starts from, which is the
// unsnapped q in every case but the rubber band.
CPoint CKladeView::SelectionPress(CDC* pDC, CPoint device, CPoint p, CPoint q, UINT nFlags) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const int k = doc->GetSelectKind(FALSE);
    // Shift changes no selection yet. The flag postpones the choice: MyOnMouseMove resolves it
    // once the pointer has moved, OnLButtonUp if it has not.
    if (nFlags & MK_SHIFT) {
        SetDragMode(1);
        doc->SetMouseFlag(1);
        return q;
    }
    if (m_tracker.m_byKind == TRACKER_MULTI) {
        // Here any hit counts, the inside of the frame included, so the whole group can be dragged
        // from any point within it.
        if (k && m_tracker.HitTestHandle(device) >= 0) {
            doc->SetMouseState(MOUSE_FRAME);
            SetDragMode(1);
            SetRulerSelect(m_tracker.m_rectLP, FALSE);
            return q;
        }
        // A press outside the frame drops it and goes on below as an ordinary press.
        ClearTrackers();
    }
    // The handles stand one pixel out of the item (on its frame line): a
    // press there takes the selected item as well.
    if (k == 1 && !mng->GetSelectRootList().IsEmpty() &&
        (mng->HitTest(mng->GetSelectRootList().GetHead(), q) || OnTrackerHandle(device))) {
        doc->SetMouseState(MOUSE_MED);
        SetDragMode(1);
        SetMedTracker(pDC, mng->GetSelectRootList().GetHead());
        return q;
    }
    if (k == 4 && doc->IsPartitionLineShow() && !mng->GetSelectGraphRootList().IsEmpty()) {
        COvdItemGraph* graph = mng->GetSelectGraphRootList().GetHead();
        bool hit = mng->HitTest(graph, q) != 0;
        CRect part;
        // The figure's coordinates are relative to its partition, so the handle test needs the
        // partition's corner. Overlay objects below are tested with the origin (0, 0).
        if (!hit && mng->SearchGroup(graph) && mng->GetPartRect(mng->SearchGroup(graph), part))
            hit = graph->HitTestResizeHandle(pDC, q, part.TopLeft()) != FALSE;
        if (hit) {
            doc->SetMouseState(MOUSE_GRAPH);
            SetDragMode(1);
            SetOvdTracker(pDC, graph);
            return q;
        }
    } else if (k == 2 && doc->IsOverlayShow() && !ovd->SelectRootList.IsEmpty()) {
        COvdItem* object = ovd->SelectRootList.GetHead();
        if (object->HitTest(q, CPoint(0, 0)) || object->HitTestResizeHandle(pDC, q, CPoint(0, 0))) {
            doc->SetMouseState(MOUSE_OVD);
            SetDragMode(1);
            SetOvdTracker(pDC, object);
            return q;
        }
    }
    // After the new selection the lists are looked at in the order form item, partition figure,
    // overlay object; the first one filled decides the tracker and the mouse state.
    doc->SelectAtPoint(q);
    if (!mng->GetSelectRootList().IsEmpty()) {
        SetMedTracker(pDC, mng->GetSelectRootList().GetHead());
        m_tracker.SetTrackCursor(this, HTCLIENT);
        doc->SetMouseState(MOUSE_MEDNEW);
        InvalidateMedItem(pDC, mng->GetSelectRootList().GetHead());
    } else if (!mng->GetSelectGraphRootList().IsEmpty()) {
        SetOvdTracker(pDC, mng->GetSelectGraphRootList().GetHead());
        m_tracker.SetTrackCursor(this, HTCLIENT);
        InvalidateOvdItem(pDC, mng->GetSelectGraphRootList().GetHead());
        doc->SetMouseState(MOUSE_GRAPHNEW);
    } else if (!ovd->SelectRootList.IsEmpty()) {
        SetOvdTracker(pDC, ovd->SelectRootList.GetHead());
        m_tracker.SetTrackCursor(this, HTCLIENT);
        InvalidateOvdItem(pDC, ovd->SelectRootList.GetHead());
        doc->SetMouseState(MOUSE_OVDNEW);
    } else {
        // Nothing there: a rubber band from the snapped point.
        SetDragMode(DRAGMODE_BAND);
        ClearTrackers();
        return p;
    }
    SetDragMode(1);
    return q;
}

void CKladeView::OnMouseMove(UINT nFlags, CPoint point) {
    // Scrolling at the edge is considered only during a drag; plain movement goes straight on to
    // MyOnMouseMove.
    if (m_nDragMode & (DRAGMODE_TRACK | DRAGMODE_BAND | 8 | 16)) {
        m_ptAutoScroll = point;
        CRect area = GetViewRect(0);
        CPoint p = point - area.TopLeft();
        // The area is shifted to start at (0, 0), as the point was one line above, so each side
        // needs one comparison. With the area's top at 20, a pointer at 15 gives -5 and scrolls
        // up.
        area.OffsetRect(-area.left, -area.top);
        BYTE directions = 0;
        if (p.y < 0)
            directions |= AUTOSCROLL_UP;
        else if (p.y > area.bottom)
            directions |= AUTOSCROLL_DOWN;
        if (p.x < 0)
            directions |= AUTOSCROLL_LEFT;
        else if (p.x > area.right)
            directions |= AUTOSCROLL_RIGHT;
        // Called with 0 as well when the pointer is back inside, so that a direction set earlier
        // does not remain.
        SetAutoScroll(directions, 0);
    }
    MyOnMouseMove(point);
    CView::OnMouseMove(nFlags, point);
}

void CKladeView::MyOnMouseMove(CPoint point) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CKladeDoc* doc = GetDocument();
    // The position is updated before the capture test, so the pane follows the pointer with no
    // button held too.
    m_ptMouse = PressPoint(dc.get(), point, FALSE);
    UpdatePositionPane();
    if (GetCapture() != this) return;
    const int category = doc->GetToolCategory();
    if (category >= 100 && category <= 104) {
        MoveDrawTrack(dc.get(), point);
        return;
    }
    if (IsToolCategory(category)) return;
    // Partition and block boundary drags draw their outline (partdrag.cpp).
    if (StepPartitionDrag(dc.get(), point)) return;
    CPoint press = m_ptPress;
    dc->LPtoDP(&press);
    // The distance is measured in device pixels, so the threshold does not depend on the zoom.
    // From a press at 100, a pointer at 101 is still a click and 102 starts the drag.
    const bool started = std::abs(point.x - press.x) > 1 || std::abs(point.y - press.y) > 1;
    if (started && doc->GetMouseFlag()) {
        // The Shift toggle at the drag start adds the object under the pointer.
        BOOL took = doc->ToggleSelectAt(m_ptMouse.x, m_ptMouse.y, FALSE);
        if (took || m_tracker.HitTestHandle(point) >= 0) {
            CRect r = m_tracker.m_rect;
            // The old frame is invalidated first, because SetSelectFrame sets a new tracker
            // rectangle.
            r.NormalizeRect();
            InvalidateRect(&r, TRUE);
            SetSelectFrame();
            // The state is chosen afresh from what is selected now, since the press under Shift
            // left it at MOUSE_NONE.
            if (int k = doc->GetSelectKind(FALSE))
                doc->SetMouseState(m_tracker.m_byKind == TRACKER_MULTI ? MOUSE_FRAME
                                   : k == 1                            ? MOUSE_MEDNEW
                                   : k == 2                            ? MOUSE_OVDNEW
                                   : k == 4                            ? MOUSE_GRAPHNEW
                                                                       : MOUSE_FRAME);
        } else {
            // Neither an object nor the frame lies under the pointer: the drag becomes a rubber
            // band, which the last line of this method starts drawing in the same call.
            doc->ClearSelect(1);
            SetDragMode(DRAGMODE_BAND);
        }
        // Cleared so that the toggle runs once per drag and is not repeated by the release.
        doc->SetMouseFlag(0);
    }
    if (started && m_nDragMode == 1) {
        TrackDispatch();
        // With the state back at MOUSE_NONE, a release that still reaches ClickEnd is not taken
        // for a click on the selection.
        doc->SetMouseState(MOUSE_NONE);
        SetDragMode(0);
    }
    if (m_nDragMode == DRAGMODE_BAND) MoveDrawTrack(dc.get(), point);
}

void CKladeView::OnLButtonUp(UINT nFlags, CPoint point) {
    // Without the capture this release does not belong to a press the view is following.
    if (GetCapture() != this) return;
    CKladeDoc* doc = GetDocument();
    // Saved first, because the next line resets the mode and the branches below still need to know
    // which drag is ending.
    const int mode = m_nDragMode;
    SetDragMode(0);
    SetAutoScroll(0, 1);
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) {
        CView::OnLButtonUp(nFlags, point);
        return;
    }
    // Partition and block boundary drags end here (partdrag.cpp).
    if (EndPartitionDrag(dc.get(), point, mode)) {
        CView::OnLButtonUp(nFlags, point);
        return;
    }
    const CPoint r0 = PressPoint(dc.get(), point, FALSE), r = PressPoint(dc.get(), point, TRUE);
    const int category = doc->GetToolCategory();
    if (IsToolCategory(category)) {
        // A false result ends the handling here, before the toolbar update and the base class
        // call.
        if (!InsertRelease(dc.get(), r)) return;
    } else if (category == TOOL_AUTOALIGN_AREA) {
        AreaRelease(dc.get(), r);
    } else if (mode == DRAGMODE_BAND && m_ptPress != m_ptCurrent && doc->GetMouseState() == MOUSE_NONE) {
        // The rubber band selects what it frames.
        DrawTrack(dc.get(), m_ptPress, r, TRUE);
        SetTrackScrolled(0);
        // The old selection is invalidated while it still exists; after SelectInRect it could no
        // longer be found for repainting.
        InvalidateSelection(dc.get());
        CRect frame(m_ptPress, r);
        frame.NormalizeRect();
        doc->SelectInRect(frame);
        if (doc->GetSelectKind(FALSE)) {
            SetSelectionTracker(dc.get(), frame);
            CRect t = m_tracker.m_rect;
            t.NormalizeRect();
            t.InflateRect(1, 1, 0, 0);
            InvalidateRect(&t, TRUE);
        } else {
            ClearTrackers();
        }
    } else if (doc->GetMouseFlag()) {
        // A Shift click adds or removes the object under the pointer.
        doc->ToggleSelectAt(r0.x, r0.y, TRUE);
        CRect t = m_tracker.m_rect;
        t.NormalizeRect();
        // The margin covers what is drawn outside the old frame. It must be invalidated before
        // SetSelectFrame replaces the rectangle.
        t.InflateRect(8, 8);
        InvalidateRect(&t, TRUE);
        SetSelectFrame();
        doc->SetMouseFlag(0);
    } else {
        ClickEnd(dc.get());
    }
    SetAutoScroll(0, 0);
    doc->UpdateToolBars();
    CView::OnLButtonUp(nFlags, point);
}

void CKladeView::OnRButtonDown(UINT nFlags, CPoint point) {
    CKladeDoc* doc = GetDocument();
    std::unique_ptr<CClientDC> dc = doc ? CreateDrawDC() : nullptr;
    if (!dc) return;
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const CPoint q = PressPoint(dc.get(), point, FALSE);
    SetPartPos(q.x, q.y);
    // Decides whether the release may select and show the menu. It is worked out before EditEnd
    // and SetTool change what it looks at: a press that closes an edit or drops a tool does only
    // that.
    m_bRButtonSelect = !m_pEdit && doc->GetTool() == 0;
    EditEnd(FALSE);
    if (GetCapture() == this) CancelDrawTrack();
    SetTrackScrolled(0);
    doc->SetTool(0);
    // A cursor message in the form Windows sends on a mouse move, so the tool's cursor is replaced
    // even if the mouse stays still.
    PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // The selection stays when the press lies on it.
    bool kept = false;
    // Any hit on the frame, its inside included, keeps the multiple selection for the menu.
    if (m_tracker.m_byKind == TRACKER_MULTI) {
        kept = doc->GetSelectKind(FALSE) && m_tracker.HitTestHandle(point) >= 0;
        if (!kept) doc->ClearSelect(1);
    }
    if (!kept) {
        // Each kind is tested against its own list, and figures or overlay objects count only
        // while they are shown. After a cleared multiple selection no case should match and the
        // search below takes over.
        switch (doc->GetSelectKind(FALSE)) {
        case 1:
            if (CMedItem* item = mng->GetSelectRootList().GetHead(); mng->HitTest(item, q)) {
                SetMedTracker(dc.get(), item);
                kept = true;
            }
            break;
        case 4:
            if (COvdItemGraph* graph = mng->GetSelectGraphRootList().GetHead();
                doc->IsPartitionLineShow() && mng->HitTest(graph, q)) {
                SetOvdTracker(dc.get(), graph);
                kept = true;
            }
            break;
        case 2:
            if (COvdItem* object = ovd->SelectRootList.GetHead();
                doc->IsOverlayShow() && object->HitTest(q, CPoint(0, 0))) {
                SetOvdTracker(dc.get(), object);
                kept = true;
            }
            break;
        default: break;
        }
    }
    // Form items are searched first, then partition figures, then overlay objects. If nothing is
    // hit, the selection stays empty and the menu opens for no object.
    if (!kept) {
        // The object under the point replaces the selection.
        doc->ClearSelect(1);
        ClearTrackers();
        if (CMedItem* item = mng->HitTest(q, nullptr)) {
            mng->AddMedItemSelect(item);
            SetMedTracker(dc.get(), item);
            InvalidateMedItem(dc.get(), item);
        } else if (COvdItemGraph* graph =
                       doc->IsPartitionLineShow() ? mng->HitTestGraphItem(q, nullptr) : nullptr) {
            mng->AddGraphItemSelect(graph);
            SetOvdTracker(dc.get(), graph);
            InvalidateOvdItem(dc.get(), graph);
        } else if (COvdItem* object = doc->IsOverlayShow() ? ovd->HitTest(q, nullptr) : nullptr) {
            ovd->AddOvdItemSelect(object);
            SetOvdTracker(dc.get(), object);
            InvalidateOvdItem(dc.get(), object);
        }
    }
    doc->SetMouseState(MOUSE_NONE);
    // The band starts even when the selection was kept; how far it is moved until the release
    // decides whether it replaces that selection.
    m_ptPress = m_ptCurrent = PressPoint(dc.get(), point, TRUE);
    SetDragMode(DRAGMODE_BAND);
    CView::OnRButtonDown(nFlags, point);
}

void CKladeView::OnRButtonUp(UINT nFlags, CPoint point) {
    CKladeDoc* doc = GetDocument();
    std::unique_ptr<CClientDC> dc = doc ? CreateDrawDC() : nullptr;
    if (!dc) return;
    // The unsnapped release point is kept in a member, while the band below ends at the snapped
    // one.
    m_ptRButtonUp = PressPoint(dc.get(), point, FALSE);
    const CPoint r = PressPoint(dc.get(), point, TRUE);
    SetAutoScroll(0, 1);
    if (m_bRButtonSelect == 1) {
        // Only the band depends on the capture; the menu opens without it as well.
        if (GetCapture() == this) {
            CRect frame(m_ptPress, r);
            frame.NormalizeRect();
            DrawTrack(dc.get(), m_ptPress, r, TRUE);
            SetTrackScrolled(0);
            // A band that moved past two units selects what it frames.
            const CRect still(m_ptPress.x - 2, m_ptPress.y - 2, m_ptPress.x + 2, m_ptPress.y + 2);
            if (!still.PtInRect(m_ptCurrent)) {
                InvalidateSelection(dc.get());
                doc->SelectInRect(frame);
                // The previous tracker, if there is one, is invalidated before SetSelectionTracker
                // gives it the new frame.
                if (m_tracker.m_byKind) {
                    CRect t = m_tracker.m_rect;
                    t.NormalizeRect();
                    InvalidateRect(&t, TRUE);
                }
                if (doc->GetSelectKind(FALSE)) {
                    SetSelectionTracker(dc.get(), frame);
                    CRect t = m_tracker.m_rect;
                    t.NormalizeRect();
                    InvalidateRect(&t, TRUE);
                }
            }
        }
        // Opened after the band has selected, because ShowContextMenu picks its menu by the kind
        // of the current selection. It takes the client point and converts it to screen
        // coordinates itself.
        ShowContextMenu(point);
    }
    SetDragMode(0);
    // Set back to 1, so a press that suppressed the menu affects only its own release.
    m_bRButtonSelect = 1;
    CView::OnRButtonUp(nFlags, point);
}

void CKladeView::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // The first click of the pair may have started the delayed click. Left running, it would open
    // the in-place editor or reselect on top of the property editing below.
    if (m_nTimer == VIEWTIMER_EDIT) {
        KillTimer(VIEWTIMER_EDIT);
        m_nTimer = 0;
    }
    CKladeDoc* doc = GetDocument();
    std::unique_ptr<CClientDC> dc = doc ? CreateDrawDC() : nullptr;
    if (!dc) return;
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const CPoint q = PressPoint(dc.get(), point, FALSE);
    // A group counts as its own kind here: a selected group opens nothing.
    switch (doc->GetSelectKind(TRUE)) {
    case 1:
        // The object must also lie under the pointer: a double click beside the selection edits
        // nothing and leaves the tool as it is.
        if (!mng->GetSelectList().IsEmpty() && mng->HitTest(mng->GetSelectList().GetHead(), q)) {
            doc->EditItemProperty(mng->GetSelectList().GetHead(), FALSE);
            doc->SetTool(0);
        }
        break;
    case 2:
        if (doc->IsOverlayShow() && !ovd->SelectItemList.IsEmpty() &&
            ovd->SelectItemList.GetHead()->HitTest(q, CPoint(0, 0))) {
            doc->EditOvdProperty(ovd->SelectItemList.GetHead());
            doc->SetTool(0);
        }
        break;
    case 4:
        if (doc->IsPartitionLineShow() && !mng->GetSelectGraphList().IsEmpty() &&
            mng->HitTest(mng->GetSelectGraphList().GetHead(), q)) {
            doc->EditOvdProperty(mng->GetSelectGraphList().GetHead());
            doc->SetTool(0);
        }
        break;
    default: break;
    }
    // The second release follows this message; with MOUSE_NONE, ClickEnd starts no new delayed
    // click for it.
    doc->SetMouseState(MOUSE_NONE);
    CView::OnLButtonDblClk(nFlags, point);
}

void CKladeView::StartDelayedClick() {
    // A timer still pending is stopped, so that the waiting time counts from the latest click.
    if (m_nTimer == VIEWTIMER_EDIT) KillTimer(VIEWTIMER_EDIT);
    // The wait is slightly longer than the system's double-click time, so a second click arrives
    // first and can cancel it: 500 ms gives 510. SetTimer returns 0 on failure, which m_nTimer
    // also uses for no timer.
    m_nTimer = static_cast<UINT>(SetTimer(VIEWTIMER_EDIT, ::GetDoubleClickTime() + 10, nullptr));
}

// Handles a release without a drag. It opens nothing itself, but decides by the mouse state and a
// hit test at the press point whether the delayed click is started; OnDelayedClick then does the
// work.
void CKladeView::ClickEnd(CDC* pDC) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const int state = doc->GetMouseState(), k = doc->GetSelectKind(FALSE);
    const CPoint p = m_ptPress;
    bool reselect = false;
    if (state == MOUSE_FRAME) {
        // A click on the frame gives up the multiple selection at once; the single object under
        // the press is picked only after the delay.
        doc->ClearSelect(1);
        reselect = true;
    } else if (k == 1 && state == MOUSE_MED && !mng->GetSelectRootList().IsEmpty()) {
        CMedItem* item = mng->GetSelectRootList().GetHead();
        if (mng->HitTest(item, p)) {
            // Only the high four bits of the type count: 0x43 gives 0x40 and passes, 0x53 gives
            // 0x50 and does not. Groups are excluded whatever their type.
            if (item->GetKind() != MEDKIND_GRP && (item->GetType() & 0xF0) == 0x40) {
                StartDelayedClick();  // the delayed in-place edit of a literal
            } else {
                // Both branches end in the same timer; this one also puts the tracker back on the
                // item.
                SetMedTracker(pDC, item);
                reselect = true;
            }
        }
    } else if (k == 4 && state == MOUSE_GRAPH && doc->IsPartitionLineShow() &&
               !mng->GetSelectGraphRootList().IsEmpty()) {
        COvdItemGraph* graph = mng->GetSelectGraphRootList().GetHead();
        if (mng->HitTest(graph, p)) {
            SetOvdTracker(pDC, graph);
            reselect = true;
        }
    } else if (k == 2 && state == MOUSE_OVD && doc->IsOverlayShow() && !ovd->SelectRootList.IsEmpty()) {
        COvdItem* object = ovd->SelectRootList.GetHead();
        if (object->HitTest(p, CPoint(0, 0))) {
            // As with form items, the text case only starts the timer, and any other object gets
            // its tracker back as well.
            if (object->GetKind() != 6 && object->GetCelKind() == 2) {
                StartDelayedClick();
            } else {
                SetOvdTracker(pDC, object);
                reselect = true;
            }
        }
    }
    // The press on a selection picks the one object under it once the
    // double-click time has passed.
    if (reselect) StartDelayedClick();
    // Cleared last, since the branches above work from the state saved at the start, and the next
    // press must not inherit it.
    doc->SetMouseState(MOUSE_NONE);
}

void CKladeView::OnDelayedClick() {
    // A window timer repeats until it is killed, so it is stopped before anything else, even if no
    // device context can be had.
    KillTimer(VIEWTIMER_EDIT);
    m_nTimer = 0;
    CKladeDoc* doc = GetDocument();
    std::unique_ptr<CClientDC> dc = doc ? CreateDrawDC() : nullptr;
    if (!dc) return;
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    // An unlocked, ungrouped literal or overlay text opens its in-place editor.
    if (!mng->GetSelectList().IsEmpty()) {
        CMedItem* item = mng->GetSelectList().GetHead();
        // Locked items and members of a group are not edited in place; they fall through to the
        // reselection below.
        if (!item->GetLockMode() && item->IsLtr() && !mng->GetMngGroupItem()->GetRootGroup(item)) {
            SetLtrEdit(0, item, nullptr, CRect(0, 0, 0, 0));
            return;
        }
    } else if (!ovd->SelectItemList.IsEmpty()) {
        auto* text = dynamic_cast<COvdItemStr*>(ovd->SelectItemList.GetHead());
        if (text && text->GetKind() == OVD_KIND_TEXT && !text->GetLockMode() &&
            !ovd->GroupMng.GetRootGroup(text)) {
            SetLtrEdit(0, nullptr, text, CRect(0, 0, 0, 0));
            return;
        }
    }
    // Remembers the single selected object of each kind before SelectAtPoint may change the
    // selection. After ClickEnd has cleared a multiple selection all three are null, so whatever
    // is found counts as new.
    const int k = doc->GetSelectKind(FALSE);
    CMedItem* item =
        k == 1 && !mng->GetSelectRootList().IsEmpty() ? mng->GetSelectRootList().GetHead() : nullptr;
    COvdItemGraph* graph = k == 4 && !mng->GetSelectGraphRootList().IsEmpty()
                               ? mng->GetSelectGraphRootList().GetHead()
                               : nullptr;
    COvdItem* object = k == 2 && !ovd->SelectRootList.IsEmpty() ? ovd->SelectRootList.GetHead() : nullptr;
    // Uses the point of the press, not the present pointer position, which may have moved during
    // the wait.
    doc->SelectAtPoint(m_ptPress);
    // Repaints and sets the tracker only if another object was picked; when the same one is hit
    // again, the screen is already right.
    if (!mng->GetSelectRootList().IsEmpty() && mng->GetSelectRootList().GetHead() != item) {
        InvalidateMedItem(dc.get(), mng->GetSelectRootList().GetHead());
        SetMedTracker(dc.get(), mng->GetSelectRootList().GetHead());
    }
    if (!mng->GetSelectGraphRootList().IsEmpty() && mng->GetSelectGraphRootList().GetHead() != graph) {
        InvalidateOvdItem(dc.get(), mng->GetSelectGraphRootList().GetHead());
        SetOvdTracker(dc.get(), mng->GetSelectGraphRootList().GetHead());
    }
    if (!ovd->SelectRootList.IsEmpty() && ovd->SelectRootList.GetHead() != object) {
        InvalidateOvdItem(dc.get(), ovd->SelectRootList.GetHead());
        SetOvdTracker(dc.get(), ovd->SelectRootList.GetHead());
    }
}
