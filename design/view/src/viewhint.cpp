// The form view's side of the document's update hints: what each hint
// repaints, measures or puts the trackers on. A hint whose object is not of
// the class the hint names is ignored.
#include "childfrm.h"
#include "itemgroup.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdtext.h"
#include "qivcommon.h"

// Repaints the whole client area and then the rulers. Their origin is taken anew from the paper
// extent before the redraw, since Redraw shows whatever origin is set.
void CKladeView::RefreshAll() {
    Invalidate(TRUE);
    const CSize extent = GetPaperExtent(TRUE);
    m_rulers.SetOrigin(extent.cx, extent.cy);
    m_rulers.Redraw(0);
}

// Dispatches one hint; a value outside HINT_ALL to HINT_UNDOMODE returns before a drawing DC is
// made. A new hint therefore needs a value inside that range as well as a case here.
void CKladeView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    (void)pSender;
    if (lHint < HINT_ALL || lHint > HINT_UNDOMODE) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    switch (lHint) {
    case HINT_ALL:
    case HINT_VIEWALL: RefreshAll(); break;
    case HINT_MEDITEM:
        if (auto* item = dynamic_cast<CMedItem*>(pHint)) {
            InvalidateMedItem(dc.get(), item);
            // The item may belong to a group, so the outermost group is repainted too.
            if (CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(item))
                InvalidateMedItem(dc.get(), root);
        }
        break;
    case HINT_OVDITEM:
        if (auto* item = dynamic_cast<COvdItem*>(pHint)) {
            InvalidateOvdItem(dc.get(), item);
            // Two group managers are asked, the form's and the overlay's, because an overlay
            // object can be grouped in either one.
            if (COvdItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(item))
                InvalidateOvdItem(dc.get(), root);
            if (COvdItemGrp* root = doc->GetManageOvdItm()->GroupMng.GetRootGroup(item))
                InvalidateOvdItem(dc.get(), root);
        }
        break;
    case HINT_SELECTION: InvalidateSelection(dc.get()); break;
    case HINT_SELECTFRAME: SetSelectFrame(); break;
    case HINT_ENDEDIT: EditEnd(TRUE); break;
    case HINT_CURSOR:
        // Posting WM_SETCURSOR lets the cursor shape be chosen again although the mouse has not
        // moved.
        PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        break;
    case HINT_RECT:
        if (auto* hint = dynamic_cast<CRectHint*>(pHint)) {
            CRect rect = hint->m_rect;
            dc->LPtoDP(&rect);
            // Normalizing must come before inflating: a rectangle with top 200 and bottom 100
            // would otherwise shrink to 192 and 108 instead of growing to 92 and 208.
            rect.NormalizeRect();
            rect.InflateRect(8, 8);
            InvalidateRect(&rect, TRUE);
        }
        break;
    case HINT_CLEARTRACKER: ClearTrackers(); break;
    case HINT_CLEARBAND:
        if (m_tracker.m_byKind == TRACKER_MULTI) ClearTrackers();
        break;
    case HINT_OVDTEXTFRAME:
        // No object means the whole overlay list; an object of another class does nothing.
        if (!pHint) {
            SetTextFrame(&doc->GetManageOvdItm()->OvdItemList, nullptr);
        } else if (auto* list = dynamic_cast<CTypedPtrList<CPtrList, COvdItem*>*>(pHint)) {
            SetTextFrame(list, nullptr);
        }
        break;
    case HINT_TRACKITEM:
        if (auto* item = dynamic_cast<CMedItem*>(pHint)) SetMedTracker(dc.get(), item);
        break;
    case HINT_TRACKOVD:
        if (auto* item = dynamic_cast<COvdItem*>(pHint)) SetOvdTracker(dc.get(), item);
        break;
    case HINT_ITEMTEXTFRAME:
        if (!pHint) {
            SetTextFrame(&mng->GetItemList(), nullptr);
        } else if (auto* list = dynamic_cast<CTypedPtrList<CPtrList, CMedItem*>*>(pHint)) {
            SetTextFrame(list, nullptr);
        }
        break;
    case HINT_UNDOMODE:
        if (auto* record = dynamic_cast<CUndoRecord*>(pHint)) {
            const int mode = record->GetEditMode();
            if (mode == mng->GetEditMode()) break;
            // Without a child frame the tab is skipped, but the manager's mode is still set to the
            // record's.
            if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame())) frame->SelectModeTab(mode, 0);
            mng->SetEditMode(mode);
            doc->UpdateStatusText();
            RefreshAll();
        }
        break;
    default: break;
    }
}
