// The rounded-corner tool: each press on a corner handle of a rectangle (an
// overlay rectangle or a frame among a partition's lines) toggles that
// corner between square and the option's radius, checked and recorded as
// one undo step. The tool stays on while presses hit corner handles, bound
// to the first rectangle rounded, and switches itself off at the first
// press that changes nothing.
#include <memory>

#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "laycheck.h"
#include "ovdrect.h"
#include "qivcommon.h"
#include "toolbars.h"
#include "undomng.h"

namespace {

// The selection tool, which ends the rounded-corner tool (44).
constexpr int kToolSelect = 45;
constexpr UINT kRoundCornerButton = 32877;
constexpr int kGraphRect = 16;
constexpr int kCelFigure = 1;
// Corner masks of COvdItemRect.
constexpr int kLeftTop = 1, kRightTop = 2, kRightBottom = 4, kLeftBottom = 8;

const CKladeOptions* Options() {
    CKladeApp* app = KladeApp();
    return app ? app->m_pOptions : nullptr;
}

}  // namespace

CPoint CKladeView::RoundCornerOffset(COvdItem* object) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    auto* graph = dynamic_cast<COvdItemGraph*>(object);
    if (!graph || !graph->GetFloat()) return CPoint(0, 0);
    CRect part(0, 0, 0, 0);
    if (CMedGroup* group = mng->SearchGroup(graph)) mng->GetPartRect(group, part);
    return part.TopLeft();
}

void CKladeView::SetRoundCorner(const CPoint& point) {
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CPoint at = point;
    dc->DPtoLP(&at);
    if (!RoundCornerAt(dc.get(), at)) {
        doc->SetTool(kToolSelect);
        SetSelectFrame();
        if (CklToolBar* bars = KladeApp() ? KladeApp()->GetToolBarSet() : nullptr)
            if (bars->m_pFmtBar) bars->m_pFmtBar->CheckButton(kRoundCornerButton, FALSE);
    }
}

COvdItem* CKladeView::RoundCornerTarget(CDC* pDC, CPoint at) {
    CKladeDoc* doc = GetDocument();
    if (COvdItem* pending = doc->m_pPendingRect)
        if (pending->HitTest(at, RoundCornerOffset(pending))) return pending;
    doc->SelectAtPoint(at);
    InvalidateSelection(pDC);
    switch (doc->GetSelectKind(1)) {
    case 4: {
        CGraphItemList& graphs = doc->GetMedMng()->GetSelectGraphList();
        return graphs.GetCount() == 1 ? graphs.GetHead() : nullptr;
    }
    case 2: {
        CManageOvdItm* ovd = doc->GetManageOvdItm();
        return ovd->SelectItemList.GetCount() == 1 ? ovd->SelectItemList.GetHead() : nullptr;
    }
    default: return nullptr;
    }
}

BOOL CKladeView::RoundCornerAt(CDC* pDC, CPoint at) {
    CKladeDoc* doc = GetDocument();
    COvdItem* target = RoundCornerTarget(pDC, at);
    auto* rect = dynamic_cast<COvdItemRect*>(target);
    if (!rect || rect->GetLockMode() != 0 || (doc->m_pPendingRect && doc->m_pPendingRect != target) ||
        rect->GetCelKind() != kCelFigure || rect->GetGraphKind() != kGraphRect)
        return FALSE;
    doc->m_pPendingRect = target;
    const CKladeOptions* options = Options();
    const CPoint offset = RoundCornerOffset(target);
    const int corner = rect->HitTestRoundHandle(pDC, at, options ? options->ResizeHandle : 4, offset);
    if (corner != kLeftTop && corner != kRightTop && corner != kRightBottom && corner != kLeftBottom)
        return FALSE;
    const int radius = rect->GetRound(corner) == 0 ? (options ? options->RoundCorner : 72) : 0;
    auto round = [&](int mask) { return mask == corner ? radius : rect->GetRound(mask); };

    CPoint start = rect->GetItmStrPos();
    CPoint end = rect->GetItmEndPos();
    CRectCheck check;
    check.SetAttributes(&start, &end, rect->GetLineWidth(), rect->GetLineDsp());
    check.SetAttributeRounds(round(kLeftTop), round(kLeftBottom), round(kRightTop), round(kRightBottom),
                             rect->GetHatchON());
    if (check.Check() != 0) {
        frMessageBox(3003, 0);
        return FALSE;
    }
    // A corner was hit: the tool stays on even when the step cannot be made.
    RecordRoundCorner(pDC, rect, corner, radius);
    return TRUE;
}

void CKladeView::RecordRoundCorner(CDC* pDC, COvdItemRect* rect, int corner, int radius) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (!record) return;
    record->SetKind(60, mng->GetEditMode());
    COvdItem* copy = doc->GetManageOvdItm()->CreateCopyItem(rect);
    if (!copy) {
        // Without the copy the step could not be undone: nothing changes.
        delete record;
        frMessageBox(2, 0);
        return;
    }
    auto value = [&](int mask) { return mask == corner ? radius : -1; };
    rect->SetRound(value(kLeftTop), value(kLeftBottom), value(kRightTop), value(kRightBottom));
    if (rect->GetFloat()) {
        CMedGroup* part = mng->SearchGroup(static_cast<COvdItemGraph*>(rect));
        record->AddToList21Part(rect, part);
        record->AddToList22Part(static_cast<COvdItemGraph*>(copy), part);
    } else {
        record->AddToList18(rect);
        record->AddToList19(copy);
    }
    undo->AddUndo(record, TRUE);
    InvalidateOvdItem(pDC, rect);
}
