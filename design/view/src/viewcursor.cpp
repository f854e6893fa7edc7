// The form view's cursor: the tool's own (a cross for form items, the
// pencil for partition lines and overlay figures, the corner cursors of the
// rounded-corner tool), else the tracker's over the selected object.
#include "cmnsettings.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "mnggroupitem.h"
#include "ovdrect.h"
#include "viewcursors.h"

namespace {

HCURSOR ViewCursor(UINT id) {
    HINSTANCE module = AfxGetResourceHandle();
    if (!module) module = plat::res::ModuleHandle("qivdesign");
    HCURSOR c = ::LoadCursor(module, MAKEINTRESOURCE(id));
    return c ? c : ::LoadCursor(nullptr, IDC_ARROW);
}

// The corner cursor by corner code (1 top-left, 2 top-right, 4 bottom-right,
// 8 bottom-left): a rounded corner turns square again, a square one rounds.
UINT CornerCursor(int corner, bool rounded) {
    switch (corner) {
    case 1: return rounded ? IDC_VIEW_SQUARE_TOPLEFT : IDC_VIEW_ROUND_TOPLEFT;
    case 2: return rounded ? IDC_VIEW_SQUARE_TOPRIGHT : IDC_VIEW_ROUND_TOPRIGHT;
    case 4: return rounded ? IDC_VIEW_SQUARE_BOTTOMRIGHT : IDC_VIEW_ROUND_BOTTOMRIGHT;
    case 8: return rounded ? IDC_VIEW_SQUARE_BOTTOMLEFT : IDC_VIEW_ROUND_BOTTOMLEFT;
    default: return IDC_VIEW_ROUNDCORNER;
    }
}

}  // namespace

LPCTSTR CKladeView::RegisterViewClass() {
    static const char kName[] = "QivFormView";
    WNDCLASS wc{};
    if (!::GetClassInfo(nullptr, kName, &wc)) {
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszClassName = kName;
        if (!::RegisterClass(&wc)) return nullptr;
    }
    return kName;
}

// The pointer in internal units on the view's mapped context.
BOOL CKladeView::PointerLP(CDC* pDC, CPoint& point) {
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    pDC->DPtoLP(&point);
    return TRUE;
}

// The offset of an overlay object's coordinates: its partition's corner for
// a partition figure, else none.
CPoint CKladeView::FigureOffset(COvdItem* item) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    auto* graph = dynamic_cast<COvdItemGraph*>(item);
    CRect part;
    if (item && item->GetFloat() && graph)
        if (CMedGroup* group = mng->SearchGroup(graph); group && mng->GetPartRect(group, part))
            return part.TopLeft();
    return CPoint(0, 0);
}

HCURSOR CKladeView::RoundCornerCursor() {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return ViewCursor(IDC_VIEW_ROUNDCORNER);
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CPoint point;
    PointerLP(dc.get(), point);
    COvdItem* candidate = nullptr;
    if (COvdItem* pending = doc->m_pPendingRect; pending && pending->HitTest(point, FigureOffset(pending)))
        candidate = pending;
    if (!candidate) candidate = mng->HitTestGraphItem(point, nullptr);
    if (!candidate) candidate = ovd->HitTest(point, nullptr);
    if (candidate &&
        (mng->GetMngGroupItem()->IsGroupElement(candidate) || ovd->GroupMng.IsGroupElement(candidate)))
        candidate = nullptr;
    auto* rect = dynamic_cast<COvdItemRect*>(candidate);
    if (rect && rect->GetGraphKind() == 16 && !rect->GetLockMode() &&
        (!doc->m_pPendingRect || doc->m_pPendingRect == candidate)) {
        int corner = rect->HitTestRoundHandle(dc.get(), point, GetResizeHandle(), FigureOffset(rect));
        if (corner) return ViewCursor(CornerCursor(corner, rect->GetRound(corner) != 0));
    }
    return ViewCursor(IDC_VIEW_ROUNDCORNER);
}

BOOL CKladeView::SetSelectionCursor(CWnd* pWnd, UINT nHitTest) {
    BYTE kind = m_tracker.m_byKind;
    if (kind == TRACKER_MULTI || kind == TRACKER_GROUP) return m_tracker.SetTrackCursor(pWnd, nHitTest);
    if (!kind) return FALSE;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return FALSE;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CPoint point;
    PointerLP(dc.get(), point);
    bool hit = false;
    if (kind >= TRACKER_MEDITEM && kind <= TRACKER_MEDMEDIA) {
        CMedItemList& items = mng->GetSelectList();
        hit = !items.IsEmpty() && mng->HitTest(items.GetHead(), point);
    } else {
        // The first selected partition figure, else the first selected
        // overlay object; a figure other than a line also by its handles.
        CGraphItemList& graphs = mng->GetSelectGraphList();
        COvdItem* object = nullptr;
        if (!graphs.IsEmpty()) {
            object = graphs.GetHead();
            hit = mng->HitTest(graphs.GetHead(), point) != 0;
        } else if (!ovd->SelectItemList.IsEmpty()) {
            object = ovd->SelectItemList.GetHead();
            hit = object->HitTest(point, CPoint(0, 0)) != FALSE;
        }
        auto* graph = dynamic_cast<COvdItemGraph*>(object);
        if (!hit && graph && graph->GetCelKind() == 1 && graph->GetGraphKind() != 0)
            hit = graph->HitTestResizeHandle(dc.get(), point, FigureOffset(graph)) != FALSE;
    }
    return hit && m_tracker.SetTrackCursor(pWnd, nHitTest);
}

BOOL CKladeView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CKladeDoc* doc = GetDocument();
    int category = doc ? doc->GetToolCategory() : 0;
    HCURSOR cursor = nullptr;
    if (category >= 100 && category <= 102)
        cursor = ::LoadCursor(nullptr, IDC_CROSS);
    else if (category == 103 || category == 104)
        cursor = ViewCursor(IDC_VIEW_PENCIL);
    else if (category == 44)
        cursor = RoundCornerCursor();
    else if (SetSelectionCursor(pWnd, nHitTest))
        return TRUE;
    else
        cursor = ::LoadCursor(nullptr, IDC_ARROW);
    // The class cursor is what the default handling sets.
    ::SetClassLongPtr(m_hWnd, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    return CView::OnSetCursor(pWnd, nHitTest, message);
}
