// The form view's command table: zoom, rulers, undo and redo, the clipboard
// and delete, automatic alignment, select all, the grid, hiding the current
// partition, fixed literals in the tree pane, repeat copy, lining up to the
// grid and locks. While the in-place editor is open the editing commands act
// on the editor instead of the form. The update rules are in viewcmdui.cpp.
#include <algorithm>
#include <memory>

#include "autoalign.h"
#include "childfrm.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
// The repeat-copy dialog's preview windows are the common library's; the
// shell's print preview header of the same name comes first on this
// library's include path, so the common one is named by its folder.
#include "../../../libs/qivcommon/include/preview.h"
#include "dlgrepeatcopy.h"
#include "inplaceedit.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "mainstatus.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovdline.h"
#include "plat/clipboard.h"
#include "posmng.h"
#include "shellres.h"
#include "toolbars.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

// Alignment bits of the view's request: vertical (top, centre, bottom) and
// horizontal (left, centre, right) in the low byte, then the reference (one
// object or the multiple-selection frame) and how the request runs (at once
// or after the area tool) in the high byte.
constexpr WORD kVertBits[3] = {0x10, 0x40, 0x20};
constexpr WORD kHorzBits[3] = {0x01, 0x04, 0x02};
constexpr WORD kAlignOneObject = 0x0100;
constexpr WORD kAlignMultiple = 0x0200;
constexpr WORD kAlignAtOnce = 0x1000;
constexpr WORD kAlignByArea = 0x2000;
constexpr int kAlignAreaTool = 49;
constexpr UINT kAlignTitle = 347;

// The radio of the first bit of a direction that is set, else -1.
int RadioOf(WORD flags, const WORD (&bits)[3]) {
    for (int i = 0; i < 3; ++i)
        if (flags & bits[i]) return i;
    return -1;
}

CSize AppEditSize() {
    CKladeApp* app = KladeApp();
    return app ? app->GetEditSize() : ::GetEditSize();
}

// The document's tree pane: its first view that is not the form view.
CKladeTreeView* TreePaneOf(CKladeView* view) {
    CKladeDoc* doc = view->GetDocument();
    for (POSITION at = doc ? doc->GetFirstViewPosition() : nullptr; at;) {
        CView* other = doc->GetNextView(at);
        if (other == view) continue;
        if (auto* pane = dynamic_cast<CKladeTreeView*>(other)) return pane;
    }
    return nullptr;
}

// The last mouse position in the status bar, inside the edit area, while
// the bar shows the edit panes and the view's frame is the active one.
void ShowMousePosition(CKladeView* view) {
    CKladeApp* app = KladeApp();
    CMainStatusBar* bar = app ? app->GetStatusBar() : nullptr;
    auto* main = app ? dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd) : nullptr;
    if (!bar || bar->IsBlank() || !main || main->GetActiveFrame() != view->GetParentFrame()) return;
    const CSize edit = AppEditSize();
    CPoint at = view->m_ptMouse;
    at.x = std::clamp<LONG>(at.x, 0, edit.cx);
    at.y = std::clamp<LONG>(at.y, 0, edit.cy);
    bar->SetPosition(&at);
}

}  // namespace

// --- zoom and rulers ---------------------------------------------------------------------------

void CKladeView::OnZoom(UINT nID) {
    switch (nID) {
    case ID_VIEW_ZOOM200: SetZoom(200); break;
    case ID_VIEW_ZOOM150: SetZoom(150); break;
    case ID_VIEW_ZOOM100: SetZoom(100); break;
    case ID_VIEW_ZOOM75: SetZoom(75); break;
    case ID_VIEW_ZOOM50: SetZoom(50); break;
    case ID_VIEW_ZOOM30: SetZoom(30); break;
    default: break;
    }
}

void CKladeView::OnZoomBox() {
    CKladeApp* app = KladeApp();
    CklToolBar* bars = app ? app->GetToolBarSet() : nullptr;
    if (!bars || !bars->m_pStandardBar) return;
    // The box takes only whole percents it can show; a zero would break the mapping.
    const int zoom = bars->m_pStandardBar->GetZoom();
    if (zoom > 0) SetZoom(zoom);
}

void CKladeView::OnViewRuler() {
    EditEnd(TRUE);
    m_rulers.Show(!m_rulers.IsShow());
    MySetScrollRange();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (CKladeApp* app = KladeApp()) app->SetRulerShow(m_rulers.IsShow());
}

void CKladeView::SyncRulersToGrid() {
    CKladeDoc* doc = GetDocument();
    const CSize extent = GetPaperExtent(TRUE);
    m_rulers.SetOrigin(extent.cx, extent.cy);
    CGrid* grid = doc->GetGrid();
    switch (grid->GetUnit()) {
    case GRIDUNIT_FIXED:
        m_rulers.SetGridUnit(4, grid->GetForceInterval().cx, grid->GetForceInterval().cy);
        break;
    case GRIDUNIT_CM: m_rulers.SetGridUnit(2, grid->GetDivision().cx, grid->GetDivision().cy); break;
    default: m_rulers.SetGridUnit(1, grid->GetDivision().cx, grid->GetDivision().cy); break;
    }
    const CSize space = grid->GetSpace();
    const CSize emphasis = grid->GetEmphasisInterval();
    m_rulers.SetEmphasis(space.cx * emphasis.cx, space.cy * emphasis.cy);
    if (!grid->IsEmphasis()) m_rulers.ClearEmphasis();
}

// --- undo and redo -------------------------------------------------------------------------------

void CKladeView::OnEditUndo() {
    if (m_pEdit) {
        m_pEdit->PostMessage(WM_UNDO);
        return;
    }
    ResetEditState(2);
    GetDocument()->UndoRedo(FALSE);
}

void CKladeView::OnEditRedo() {
    // Also while an editor is open: redo is the form's.
    ResetEditState(2);
    GetDocument()->UndoRedo(TRUE);
}

// --- clipboard and delete ------------------------------------------------------------------------

int CKladeView::CopySelection() {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CPoint origin;
    switch (doc->GetSelectKind(FALSE)) {
    case 2: {
        CRect r = doc->GetManageOvdItm()->SelectRootList.GetHead()->GetItmRect();
        r.NormalizeRect();
        origin = r.TopLeft();
        break;
    }
    case 4: {
        COvdItemGraph* line = mng->GetSelectGraphRootList().GetHead();
        CRect r = line->GetItmRect();
        r.NormalizeRect();
        CRect band(0, 0, 0, 0);
        if (CMedGroup* part = mng->SearchGroup(line)) mng->GetPartRect(part, band);
        origin = r.TopLeft() + band.TopLeft();
        break;
    }
    default: {
        CRect r;
        doc->GetSelectRect(&r, FALSE);
        origin = r.TopLeft();
        break;
    }
    }
    // A clipboard that refused the designer's blocks gets nothing else:
    // the picture and names of this selection would sit beside another one.
    if (!doc->CopyToClipboard(origin.x, origin.y)) return 0;
    CopyAsBitmap();
    CopyNamesAsText();
    return 1;
}

void CKladeView::OnEditCopy() {
    if (m_pEdit) {
        m_pEdit->PostMessage(WM_COPY);
        return;
    }
    CopySelection();
}

void CKladeView::OnEditCut() {
    if (m_pEdit) {
        m_pEdit->PostMessage(WM_CUT);
        return;
    }
    // What could not be copied is not deleted.
    if (CopySelection()) EditDelete(2);
}

void CKladeView::OnEditDelete() {
    if (m_pEdit) {
        m_pEdit->PostMessage(WM_CLEAR);
        return;
    }
    ResetEditState(4);
    EditDelete(4);
}

void CKladeView::PasteSelection(BOOL atMenuPoint) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    ResetEditState(2);
    CPosOutInfo current;
    CMedGroup* part =
        mng->GetPosMng()->GetCurrentOutInfo(current, POSVIEW_CURRENT) ? current.GetMedGroup() : nullptr;
    const BOOL formBlocks = doc->CanPasteItems() || doc->CanPasteLines();
    const BOOL designer = formBlocks || doc->CanPasteOvdItems();
    CPoint at(0, 0);
    if (atMenuPoint) {
        at = m_ptRButtonUp;
        CRect area = GetEditRect();
        if (formBlocks) {
            part = mng->SearchGroup(at);
            CRect band;
            if (part && mng->GetPartRect(part, band)) {
                area.top = band.top;
                area.bottom = band.top + static_cast<int>(part->GetHeight());
            }
        }
        CGrid* grid = doc->GetGrid();
        if (grid->IsForce()) grid->Compulsion(at, area);
    } else if (formBlocks) {
        if (part) at = current.GetBlockRect().TopLeft();
    } else {
        // Overlay objects and pictures land at the top-left of what is shown.
        std::unique_ptr<CClientDC> dc = CreateDrawDC();
        if (!dc) return;
        at = GetViewRect(0).TopLeft();
        dc->DPtoLP(&at);
    }
    const int done =
        designer ? doc->PasteFromClipboard(at.x, at.y, atMenuPoint ? 1 : 0, part) : PasteImage(at);
    if (done) SetSelectFrame();
}

void CKladeView::OnEditPaste() {
    if (m_pEdit) {
        m_pEdit->SendMessage(WM_PASTE);
        return;
    }
    PasteSelection(FALSE);
}

void CKladeView::OnEditPasteAtMenu() {
    if (m_pEdit) {
        m_pEdit->SendMessage(WM_PASTE);
        return;
    }
    PasteSelection(TRUE);
}

// --- automatic alignment ----------------------------------------------------------------------------

void CKladeView::OnAutoAlign() {
    CKladeDoc* doc = GetDocument();
    const WORD last = m_wAlignFlags;
    const BOOL multiple = m_tracker.m_byKind == TRACKER_MULTI;
    CPpsAutoAlign sheet(MyLoadString(kAlignTitle), nullptr, 0);
    CPpgAutoAlign& page = sheet.m_page;
    const BOOL anyBit = (last & 0x77) != 0;
    page.m_bVertical = (last & 0x70) != 0 || !anyBit;
    page.m_nVertPos = RadioOf(last, kVertBits);
    page.m_bHorizontal = (last & 0x07) != 0;
    page.m_nHorzPos = RadioOf(last, kHorzBits);
    page.m_bSelectRange = (last & 0xF000) == kAlignByArea;
    page.m_bBothAllowed = multiple;
    if (sheet.DoModal() != IDOK) return;

    WORD flags = 0;
    if (page.m_bVertical && page.m_nVertPos >= 0 && page.m_nVertPos < 3) flags |= kVertBits[page.m_nVertPos];
    if (page.m_bHorizontal && page.m_nHorzPos >= 0 && page.m_nHorzPos < 3)
        flags |= kHorzBits[page.m_nHorzPos];
    CRect area(0, 0, 0, 0);
    if (multiple) {
        area = m_tracker.m_rectLP;
        area.NormalizeRect();
        flags |= kAlignMultiple;
    } else {
        CManageMedItm* mng = doc->GetMedMng();
        CManageOvdItm* ovd = doc->GetManageOvdItm();
        if (!mng->GetSelectList().IsEmpty()) {
            CMedItem* item = mng->GetSelectList().GetHead();
            CRect band(0, 0, 0, 0);
            if (CMedGroup* part = mng->SearchGroup(item)) mng->GetPartRect(part, band);
            mng->GetItmRect(item, area, 0);
            area.OffsetRect(band.TopLeft());
        } else if (!ovd->SelectItemList.IsEmpty()) {
            area = ovd->SelectItemList.GetHead()->GetItmRect();
        }
        flags |= kAlignOneObject;
    }
    m_rcAlignBase = area;
    if (page.m_bSelectRange) {
        m_wAlignFlags = flags | kAlignByArea;
        doc->SetTool(kAlignAreaTool);
    } else {
        m_wAlignFlags = flags | kAlignAtOnce;
        AutoAlignment(area);
    }
}

// --- selection and scrolling -------------------------------------------------------------------------

void CKladeView::OnSelectAll() {
    if (m_pEdit) {
        m_pEdit->SelectAllText();
        return;
    }
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    ResetEditState(2);
    // The page preview layout edits only the overlay.
    if (mng->GetEditMode() != 3) {
        CPosMng* pos = mng->GetPosMng();
        for (POSITION at = pos->GetOutInfoHeadPosition(-1, POSVIEW_CURRENT); at;) {
            CPosOutInfo entry;
            pos->GetOutInfoNext(at, entry, -1, POSVIEW_CURRENT);
            CMedGroup* part = entry.GetMedGroup();
            if (!part) continue;
            for (POSITION i = part->GetItemList().GetHeadPosition(); i;)
                mng->AddMedItemSelect(part->GetItemList().GetNext(i));
            if (!doc->IsPartitionLineShow()) continue;
            for (POSITION g = part->GetGraphItemList().GetHeadPosition(); g;)
                mng->AddGraphItemSelect(part->GetGraphItemList().GetNext(g));
        }
    }
    if (doc->IsOverlayShow()) {
        CManageOvdItm* ovd = doc->GetManageOvdItm();
        for (POSITION at = ovd->OvdItemList.GetHeadPosition(); at;)
            ovd->AddOvdItemSelect(ovd->OvdItemList.GetNext(at));
    }
    SetSelectFrame();
}

void CKladeView::OnViewTop() {
    if (!::GetCapture()) OnVScroll(SB_TOP, 0, nullptr);
}

void CKladeView::OnViewBottom() {
    if (!::GetCapture()) OnVScroll(SB_BOTTOM, 0, nullptr);
}

// --- grid and partitions ----------------------------------------------------------------------------

void CKladeView::OnViewGrid() {
    CKladeDoc* doc = GetDocument();
    DWORD* colors = doc->GetMedMng()->GetMedColorHead();
    if (!colors) return;
    CGrid initial;
    initial.SetRegistry(doc->GetRegData(), 0);
    if (doc->GetGrid()->PropertyGrid(colors, 0, &initial) == 1) doc->SetModifiedFlag(TRUE);
    // Whatever the sheet answered, the rulers show the grid as it is.
    SyncRulersToGrid();
    m_rulers.Redraw(0);
    doc->UpdateToolBars();
    doc->UpdateUnitPane();
    ShowMousePosition(this);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CKladeView::OnHidePartition() {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CPosMng* pos = mng->GetPosMng();
    ResetEditState(2);
    // The page preview layout records the change of its display list.
    CUndoRecord* record = nullptr;
    BOOL recorded = FALSE;
    const BYTE view = pos->GetCurrentView();
    if (mng->GetEditMode() == 3) {
        record = doc->NewUndoRecord(UNDO_PARTDISPLAY);
        if (!record) return;
        recorded = pos->Rec(view);
        if (recorded) record->SetPosView(view);
    }
    BOOL hidden = FALSE;
    CPosOutInfo current;
    if (pos->GetCurrentOutInfo(current, POSVIEW_CURRENT) && !current.IsAutoItem()) {
        hidden = mng->SetGroupDisp(0, nullptr, nullptr);
        doc->UpdatePagePos(TRUE);
    }
    if (record && hidden) {
        doc->PushUndoRecord(record);
    } else if (record) {
        delete record;
        // Only a layout record this command made is dropped.
        if (recorded) pos->RecCancel(view, 0);
    }
    doc->UpdateAllViews(nullptr, HINT_ALL);
}

void CKladeView::OnShowLiterals() {
    ResetEditState(2);
    if (CKladeTreeView* pane = TreePaneOf(this)) pane->SendMessage(WM_COMMAND, ID_VIEW_LITERALS, 0);
}

void CKladeView::OnUpdateShowLiterals(CCmdUI* pCmdUI) {
    auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
    CKladeTreeView* pane = TreePaneOf(this);
    const bool shown = frame && frame->GetSplitter()->IsTreeShown() && pane;
    pCmdUI->Enable(shown && pane->GetActiveCtrl() == IDC_GROUPTREE);
    pCmdUI->SetCheck(pane && pane->IsShowLiteral() ? 1 : 0);
}

// --- repeat copy, line-up and locks ------------------------------------------------------------------

void CKladeView::OnRepeatCopy() {
    CKladeDoc* doc = GetDocument();
    ResetEditState(0);
    if (doc->GetSelectKind(FALSE) == 0) return;
    CDlgRepeatCopy dialog(this);
    dialog.m_nUnit = doc->GetUnitCode();
    dialog.m_sizeEdit = AppEditSize();
    dialog.m_pMngMedItm = doc->GetMedMng();
    dialog.m_pMngOvdItm = doc->GetManageOvdItm();
    dialog.SetBaseRect(m_tracker.m_rectLP);
    if (dialog.DoModal() != IDOK) return;
    const CSize pitch = dialog.GetPitch();
    CreateCopyRep(dialog.GetDirection(), dialog.GetTotalCount(), pitch.cx, pitch.cy, dialog.GetLineCount(),
                  dialog.GetTarget());
}

void CKladeView::OnLineupGrid() {
    ResetEditState(0);
    if (GetDocument()->GetSelectKind(FALSE) != 0) LineupToGrid();
}

void CKladeView::SetTrackerLockMark() {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    switch (doc->GetSelectKind(FALSE)) {
    case 1: m_tracker.m_byLock = mng->GetSelectRootList().GetHead()->GetLockMode(); break;
    case 2: m_tracker.m_byLock = doc->GetManageOvdItm()->SelectRootList.GetHead()->GetLockMode(); break;
    case 4: m_tracker.m_byLock = mng->GetSelectGraphRootList().GetHead()->GetLockMode(); break;
    default: return;
    }
    // The handles are drawn again in their new state.
    CRect handles = m_tracker.m_rect;
    handles.NormalizeRect();
    handles.InflateRect(8, 8);
    InvalidateRect(&handles, TRUE);
}

void CKladeView::OnLock() {
    ResetEditState(1);
    GetDocument()->LockSelect(TRUE);
    SetTrackerLockMark();
}

void CKladeView::OnUnlock() {
    ResetEditState(1);
    GetDocument()->LockSelect(FALSE);
    SetTrackerLockMark();
}
