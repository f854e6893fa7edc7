// Partition and block boundary drags in the form view. A press on a ruler
// posts one of three commands to the view: a partition's end mark its
// height (tool 50), a fixed partition's start mark its place in the page
// (tool 51), a block boundary mark the block's left edge (tool 52). The
// command sets the limits and takes the mouse capture; every move then draws
// an XOR outline, and the release changes the model once, as one undo step.
// The copy and the undo record are made before anything changes: without
// them nothing changes.
#include <algorithm>

#include "blockinfo.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medgroup.h"
#include "posmng.h"
#include "qivcommon.h"
#include "undokinds.h"

namespace {

// The internal tools of the three drags and the drag modes they run in.
constexpr int kToolPartHeight = 50;
constexpr int kToolPartMove = 51;
constexpr int kToolBlock = 52;
constexpr int kDragPartition = 8;
constexpr int kDragBlock = 16;

// Raised to the low limit, then lowered to the high one: a high limit below
// the low one wins.
int Limit(int v, int low, int high) { return std::min(std::max(v, low), high); }

// The layout entry's block rectangle in the current view, or FALSE.
BOOL EntryRect(CPosMng* pos, POSITION at, CRect& rect) {
    CPosOutInfo info;
    if (!at || pos->GetOutInfo(at, info, POSMODE_CURRENT) != 1) return FALSE;
    rect = info.GetBlockRect();
    return TRUE;
}

}  // namespace

// --- the starts, posted by the rulers ----------------------------------------------------------------

BOOL CKladeView::CursorLP(CPoint& point) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return FALSE;
    return PointerLP(dc.get(), point);
}

void CKladeView::OnMoveGroup() {
    CKladeDoc* doc = GetDocument();
    ResetEditState(2);
    CManageMedItm* mng = doc->GetMedMng();
    // The whole-form layout (mode 0) places no partition at a fixed place.
    if (mng->GetEditMode() == 0) return;
    CPoint p;
    if (!CursorLP(p)) return;
    CPosMng* pos = mng->GetPosMng();
    CPosOutInfo info;
    if (pos->GetOutInfo(pos->Find(p.y, -1, -1, POSMODE_CURRENT), info, POSMODE_CURRENT) != 1) return;
    CMedGroup* part = info.GetMedGroup();
    if (!part || part->GetKind() != 0 || mng->EnableChgPartStrPos(part) != 1) return;
    m_pDragGroup = part;
    m_bDragLimits = 1;
    doc->SetTool(kToolPartMove);
    m_ptPress = m_ptCurrent = p;
    SetDragMode(kDragPartition);
}

void CKladeView::OnResizeGroup() {
    CKladeDoc* doc = GetDocument();
    ResetEditState(2);
    CManageMedItm* mng = doc->GetMedMng();
    if (!mng->EnableResizePart()) return;
    CPoint p;
    if (!CursorLP(p)) return;
    const POSITION edge = mng->SearchGroupEdge(p, GetZoom());
    CPosOutInfo info;
    if (!edge || mng->GetPosMng()->GetOutInfo(edge, info, POSMODE_CURRENT) != 1 || !info.GetMedGroup())
        return;
    CMedGroup* part = info.GetMedGroup();
    m_bDragLimits = 1;
    m_posDragEdge = edge;
    m_pDragGroup = part;
    m_nDragMin = mng->GetMinGroupHeight(part);
    m_nDragMax =
        static_cast<int>(mng->GetMaxGroupHeight(part, static_cast<unsigned>(doc->GetMedPaperSize().cy)));
    if (m_nDragMin > m_nDragMax) return;
    m_ptPress = m_ptCurrent = p;
    doc->SetTool(kToolPartHeight);
    SetDragMode(kDragPartition);
}

void CKladeView::OnMoveResizeBlock() {
    CKladeDoc* doc = GetDocument();
    ResetEditState(2);
    CBlockInfo* blocks = doc->GetMedMng()->GetBlockInfo();
    const int n = m_rulers.GetHitBlock();
    if (!blocks->IsBlock() || n == -1) return;
    const int s = blocks->GetBlockStart(n);
    // Blocks stand side by side: the last one ends at the paper's right edge.
    const int w = doc->GetMedPaperSize().cx;
    m_nDragMax = s + blocks->GetBlockWidth(n, w) - 1;
    m_nDragMin = s - blocks->GetBlockWidth(n - 1, w) + 1;
    if (m_nDragMin >= m_nDragMax) return;
    CPoint p;
    if (!CursorLP(p)) return;
    // The ruler forgets its block on its next cursor test: the drag keeps it.
    m_nDragBlock = n;
    m_ptPress = p;
    m_ptCurrent = CPoint(s, 1);
    m_bDragLimits = 1;
    doc->SetTool(kToolBlock);
    SetDragMode(kDragBlock);
}

// --- what the mouse handlers call ---------------------------------------------------------------

BOOL CKladeView::StepPartitionDrag(CDC* pDC, CPoint point) {
    // A tool left behind by a cancelled drag draws nothing.
    if (!(m_nDragMode & (kDragPartition | kDragBlock))) return FALSE;
    switch (GetDocument()->GetTool()) {
    case kToolPartHeight:
        DragGroupHeight(point, pDC, FALSE);
        m_byAutoScroll &= static_cast<BYTE>(~(AUTOSCROLL_LEFT | AUTOSCROLL_RIGHT));
        return TRUE;
    case kToolPartMove:
        DragGroupPos(point, pDC, FALSE);
        m_byAutoScroll &= static_cast<BYTE>(~(AUTOSCROLL_LEFT | AUTOSCROLL_RIGHT));
        return TRUE;
    case kToolBlock:
        DragBlockStart(point, pDC, FALSE);
        m_byAutoScroll &= static_cast<BYTE>(~(AUTOSCROLL_UP | AUTOSCROLL_DOWN));
        return TRUE;
    default: return FALSE;
    }
}

BOOL CKladeView::EndPartitionDrag(CDC* pDC, CPoint point, int dragMode) {
    CKladeDoc* doc = GetDocument();
    const int tool = doc->GetTool();
    if (tool != kToolPartHeight && tool != kToolPartMove && tool != kToolBlock) return FALSE;
    doc->SetTool(0);
    // A drag that a focus loss cancelled leaves only its tool behind.
    if (dragMode & (kDragPartition | kDragBlock)) {
        if (tool == kToolPartHeight) DragGroupHeight(point, pDC, TRUE);
        if (tool == kToolPartMove) DragGroupPos(point, pDC, TRUE);
        if (tool == kToolBlock) DragBlockStart(point, pDC, TRUE);
    }
    m_pDragGroup = nullptr;
    m_nDragBlock = -1;
    doc->UpdateAllViews(nullptr, tool == kToolBlock ? HINT_VIEWALL : HINT_ALL);
    return TRUE;
}

// --- the steps -------------------------------------------------------------------------------------

BOOL CKladeView::RecordPartitionDrag(int kind, CMedGroup* part, CUndoRecord*& record) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CMedGroup* copy = mng->CreateCopyGroup(part);
    if (!copy) {
        // The manager says it itself unless its messages are off.
        if (!mng->GetDspMessageFlag()) frMessageBox(2, 0);
        return FALSE;
    }
    record = doc->GetUndoMng()->NewRecord();
    if (!record) {
        delete copy;
        return FALSE;
    }
    record->SetKind(kind, mng->GetEditMode());
    record->m_list13.AddTail(part);
    record->m_list14.AddTail(copy);
    if (mng->GetPosMng()->Rec(POSVIEW_PREVIEW)) record->SetPosView(POSVIEW_PREVIEW);
    return TRUE;
}

void CKladeView::CommitPartitionDrag(CMedGroup* part, CUndoRecord* record) {
    CKladeDoc* doc = GetDocument();
    doc->GetUndoMng()->AddUndo(record, TRUE);
    doc->GetMedMng()->GetPosMng()->KeepVisibleState_F(part->GetName());
    doc->UpdatePagePos(TRUE);
}

BOOL CKladeView::PartitionOutline(int mode, CPoint old, CPoint now, int height, CPoint x, CDC* pDC,
                                  BOOL final) {
    // XOR: drawing the outline a second time erases it; the first step has none to erase.
    if (m_bDragLimits)
        m_bDragLimits = 0;
    else
        m_pDragGroup->DrawTrack(mode, CPoint(0, old.y - height), old, pDC);
    if (final) return TRUE;
    m_pDragGroup->DrawTrack(mode, CPoint(0, now.y - height), now, pDC);
    m_ptCurrent = x;
    return FALSE;
}

void CKladeView::DragGroupHeight(CPoint point, CDC* pDC, BOOL final) {
    CMedGroup* part = m_pDragGroup;
    if (!part) return;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CPoint x = point;
    pDC->DPtoLP(&x);
    const CSize edit = ::GetEditSize();
    CRect block;
    const int b = EntryRect(mng->GetPosMng(), m_posDragEdge, block) ? block.top : 0;
    const int lo = m_nDragMin;
    int hi = m_nDragMax;
    if (part->GetKind() == 0) hi = std::min(hi, doc->GetMedPaperSize().cy - part->GetPosInPage());
    const int h = static_cast<int>(part->GetHeight());
    CPoint old(edit.cx, b + h + m_ptCurrent.y - m_ptPress.y);
    CPoint now(edit.cx, b + h + x.y - m_ptPress.y);
    CGrid* grid = doc->GetGrid();
    if (grid->m_force) {
        const CRect limit(0, b + lo, edit.cx, edit.cy);
        grid->Compulsion(old, limit);
        grid->Compulsion(now, limit);
    }
    for (CPoint* e : {&old, &now}) e->y = std::min(Limit(e->y, b + lo, b + hi), static_cast<int>(edit.cy));
    if (!PartitionOutline(1, old, now, h, x, pDC, final)) return;
    const int height = Limit(now.y - b, lo, hi);
    if (x == m_ptPress || height == h) return;
    CUndoRecord* record = nullptr;
    if (!RecordPartitionDrag(UNDO_PARTHEIGHT, part, record)) return;
    part->SetHeight(static_cast<unsigned>(height));
    CommitPartitionDrag(part, record);
}

void CKladeView::DragGroupPos(CPoint point, CDC* pDC, BOOL final) {
    CMedGroup* part = m_pDragGroup;
    if (!part) return;
    CKladeDoc* doc = GetDocument();
    CPoint x = point;
    pDC->DPtoLP(&x);
    const CSize edit = ::GetEditSize();
    const int paper = doc->GetMedPaperSize().cy;
    const int h = static_cast<int>(part->GetHeight());
    const int t = part->GetPosInPage();
    CPoint old(edit.cx, t + m_ptCurrent.y - m_ptPress.y);
    CPoint now(edit.cx, t + x.y - m_ptPress.y);
    CGrid* grid = doc->GetGrid();
    if (grid->m_force) {
        const CRect limit(0, 0, edit.cx, paper - h);
        grid->Compulsion(old, limit);
        grid->Compulsion(now, limit);
    }
    // From here on the bottom edges, kept on the paper.
    for (CPoint* e : {&old, &now}) e->y = Limit(e->y + h, h, paper);
    if (!PartitionOutline(2, old, now, h, x, pDC, final)) return;
    const int top = now.y - h;
    if (x == m_ptPress || top == t) return;
    CUndoRecord* record = nullptr;
    if (!RecordPartitionDrag(UNDO_PARTPOS, part, record)) return;
    part->SetPosInPage(static_cast<unsigned short>(top));
    CommitPartitionDrag(part, record);
}

void CKladeView::DragBlockStart(CPoint point, CDC* pDC, BOOL final) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CBlockInfo* blocks = mng->GetBlockInfo();
    const int b = m_nDragBlock;
    if (b == -1) return;
    const int s = blocks->GetBlockStart(b);
    if (s == -1) return;
    CPoint release = point;
    pDC->DPtoLP(&release);
    CPoint x = release;
    const CSize edit = ::GetEditSize();
    CGrid* grid = doc->GetGrid();
    if (grid->m_force) {
        const int right = b + 1 == blocks->GetBlockCnt() ? edit.cx : m_nDragMax;
        CPoint snapped(x.x, 1);
        // A boundary the grid cannot place stays where it was drawn last.
        x = grid->Compulsion(snapped, CRect(m_nDragMin, 0, right, edit.cy)) == 1 ? snapped : m_ptCurrent;
    }
    x.x = Limit(x.x, m_nDragMin, m_nDragMax);
    if (final) {
        if (m_ptPress.x == release.x || s == x.x) return;
        CUndoRecord* record = doc->GetUndoMng()->NewRecord();
        if (!record) return;
        CBlockInfo* copy = nullptr;
        TRY { copy = new CBlockInfo; }
        CATCH(CMemoryException, e) { copy = nullptr; }
        END_CATCH
        if (!copy) {
            delete record;
            frMessageBox(2, 0);
            return;
        }
        copy->Copy(blocks);
        record->SetKind(UNDO_BLOCKBOUNDARY, mng->GetEditMode());
        record->SetBlockData(copy);
        doc->GetUndoMng()->AddUndo(record, TRUE);
        blocks->SetSameBlock(0);
        blocks->SetBlockStart(b, x.x);
        mng->GetPosMng()->SetDesInfo(mng->GetMedConst(), blocks);
        doc->UpdatePagePos(TRUE);
        return;
    }
    if (x.x == m_ptCurrent.x) return;
    CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(&pen);
    const int oldRop = pDC->SetROP2(R2_XORPEN);
    if (m_bDragLimits) {
        m_bDragLimits = 0;
    } else {
        pDC->MoveTo(m_ptCurrent.x, 0);
        pDC->LineTo(m_ptCurrent.x, 32767);
    }
    pDC->MoveTo(x.x, 0);
    pDC->LineTo(x.x, 32767);
    pDC->SetROP2(oldRop);
    pDC->SelectObject(oldPen);
    m_ptCurrent = x;
}
