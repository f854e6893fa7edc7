// What the rulers do with the mouse: the cursor of what lies under it,
// the current partition and block, the commands that start the view's
// drags, the partition menu and the partition tooltip.
#include <cstdlib>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "kladedoc.h"
#include "plat/frame.h"
#include "plat/kernel.h"
#include "plat/menu.h"
#include "plat/winapp.h"
#include "ruler.h"

namespace {

constexpr BYTE kViewMode = 128;  // the current view mode of the position manager

HCURSOR CursorOf(UINT id) {
    HCURSOR cursor = AfxGetApp() ? AfxGetApp()->LoadCursor(id) : nullptr;
    return cursor ? cursor : ::LoadCursor(nullptr, IDC_ARROW);
}

}  // namespace

BEGIN_MESSAGE_MAP(CRulerWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

int CRulerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The background: the painting covers the whole ruler with it.
    m_brBack.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    if (m_bHorizontal) return 0;
    if (!m_toolTip.Create(this)) {
        TRACE0("Unable to Create ToolTip\n");
        return -1;
    }
    if (!m_toolTip.AddTool(this, "", nullptr, 0)) {
        TRACE0("Unable to add tip for the control window\n");
        return -1;
    }
    m_toolTip.Activate(FALSE);
    return 0;
}

CKladeDoc* CRulerWnd::FrameDocument() {
    CFrameWnd* frame = GetParentFrame();
    return frame ? dynamic_cast<CKladeDoc*>(frame->GetActiveDocument()) : nullptr;
}

BOOL CRulerWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    m_nHitKind = 0;
    m_nHitBlock = -1;
    CPoint pixel;
    ::GetCursorPos(&pixel);
    ScreenToClient(&pixel);
    const CPoint logical = ToLogical(pixel);
    UINT cursor = 0;
    if (m_pMedMng && !m_bHorizontal && pixel.y >= RULER_TOP_HEIGHT) {
        CPosMng& pos = *m_pMedMng->GetPosMng();
        CPosOutInfo info;
        if (m_pMedMng->EnableResizePart() && m_pMedMng->SearchGroupEdge(logical, m_nZoom)) {
            m_nHitKind = 2;
            cursor = IDC_RULER_PARTEDGE;
        } else if (m_pMedMng->GetEditMode() != 0 &&
                   pos.GetOutInfo(pos.Find(logical.y, -1, -1, kViewMode), info, kViewMode) == 1) {
            CMedGroup* group = info.GetMedGroup();
            if (group && group->GetKind() == 0 && m_pMedMng->EnableChgPartStrPos(group) == 1) {
                m_nHitKind = 1;
                cursor = IDC_RULER_MOVEPART;
            }
        }
    }
    if (m_pMedMng && m_bHorizontal && m_pMedMng->GetBlockInfo()->IsBlock() && pixel.y <= 11) {
        // One pixel along x, in logical units.
        const int onePx = std::abs(ToLogical(CPoint(1, 1)).x - ToLogical(CPoint(0, 0)).x);
        for (int b = 1; b < m_pMedMng->GetBlockInfo()->GetBlockCnt(); ++b) {
            const int start = m_pMedMng->GetBlockInfo()->GetBlockStart(b);
            if (start == -1) continue;
            if (logical.x >= start && logical.x - 6 * onePx < start) {
                m_nHitKind = 3;
                m_nHitBlock = b;
                cursor = IDC_RULER_BLOCK;
            }
        }
    }
    ::SetCursor(cursor ? CursorOf(cursor) : ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CRulerWnd::SetPartPos(int, int y, BOOL bRefresh, int) {
    if (m_bHorizontal || !m_pMedMng) return FALSE;
    CPosMng& pos = *m_pMedMng->GetPosMng();
    const POSITION found = pos.Find(y, -1, -1, kViewMode);
    const POSITION previous = pos.GetCurrentPos(kViewMode);
    pos.SetCurrentPos(found, kViewMode);
    if (found == previous) return FALSE;
    RepaintNow();
    if (!bRefresh) return FALSE;
    InvalidateGroupEdge(previous);
    InvalidateGroupEdge(found);
    if (CWnd* view = GetParent()) view->UpdateWindow();
    return TRUE;
}

void CRulerWnd::InvalidateGroupEdge(POSITION at) {
    if (!at || !m_pMedMng) return;
    CPosOutInfo info;
    if (!m_pMedMng->GetPosMng()->GetOutInfo(at, info, kViewMode)) return;
    CWnd* view = GetParent();
    if (!view) return;
    CClientDC dc(this);
    SetDrawDC(dc.GetSafeHdc(), m_nZoom, m_nZoom, m_nUnitsPerInch);
    const int sx = ::GetScrollPos(view->m_hWnd, SB_HORZ);
    const int sy = ::GetScrollPos(view->m_hWnd, SB_VERT);
    dc.SetViewportOrg(RULER_LEFT_WIDTH - ((view->GetStyle() & WS_HSCROLL) ? sx : 0),
                      RULER_TOP_HEIGHT - ((view->GetStyle() & WS_VSCROLL) ? sy : 0));
    CRect rc = info.GetBlockRect();
    dc.LPtoDP(&rc);
    rc.NormalizeRect();
    CRect outer = rc;
    outer.InflateRect(6, 6);
    CRect inner = rc;
    inner.DeflateRect(2, 2);
    const CRect strips[] = {{outer.left, outer.top, outer.right, inner.top},
                            {outer.left, inner.bottom, outer.right, outer.bottom}};
    for (const CRect& s : strips) view->InvalidateRect(&s, TRUE);
    if (m_pMedMng->GetEditMode() == 3) {
        const CRect sides[] = {{outer.left, outer.top, inner.left, outer.bottom},
                               {inner.right, outer.top, outer.right, outer.bottom}};
        for (const CRect& s : sides) view->InvalidateRect(&s, TRUE);
    }
}

BOOL CRulerWnd::SelectBlockAt(int x, int, BOOL bUpdate) {
    if (!m_pMedMng || !m_pMedMng->GetBlockInfo()->IsBlock()) return FALSE;
    const CBlockInfo& blocks = *m_pMedMng->GetBlockInfo();
    for (int b = 0; b < blocks.GetBlockCnt(); ++b) {
        const int start = blocks.GetBlockStart(b);
        const int width = blocks.GetBlockWidth(b, PaperWidth());
        if (start == -1 || width == -1 || x < start || x >= start + width) continue;
        if (m_pMedMng->GetPosMng()->GetCurrentBlock() == b) return FALSE;
        m_pMedMng->GetPosMng()->SetCurrentBlock(b);
        if (m_pMedMng->GetEditMode() == 3) m_pMedMng->GetPosMng()->SetCurrentPos(nullptr, kViewMode);
        if (bUpdate)
            if (CKladeDoc* doc = FrameDocument()) doc->UpdateAllViews(nullptr, 2);
        return TRUE;
    }
    return FALSE;
}

void CRulerWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    const CPoint logical = ToLogical(point);
    CKladeDoc* doc = FrameDocument();
    const BOOL refresh = doc ? doc->IsLayoutLineShow() : TRUE;
    SetPartPos(logical.x, logical.y, refresh, 1);
    UINT command = 0;
    if (m_nHitKind == 1) {
        const int mode = m_pMedMng ? m_pMedMng->GetEditMode() : 0;
        if (mode == 2 || mode == 3) command = ID_RULER_MOVEGROUP;
    } else if (m_nHitKind == 2) {
        command = ID_RULER_RESIZEGROUP;
    } else if (m_nHitKind == 3) {
        command = ID_RULER_MOVEBLOCK;
    }
    if (command)
        if (CWnd* view = GetParent()) view->PostMessage(WM_COMMAND, command, 0);
    if (m_bHorizontal && m_nHitKind == 0 && point.x >= RULER_LEFT_WIDTH)
        SelectBlockAt(logical.x, logical.y, TRUE);
    CWnd::OnLButtonDown(nFlags, point);
}

void CRulerWnd::OnLButtonUp(UINT nFlags, CPoint point) { CWnd::OnLButtonUp(nFlags, point); }

void CRulerWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    if (!m_bHorizontal) {
        const CPoint logical = ToLogical(point);
        CKladeDoc* doc = FrameDocument();
        SetPartPos(logical.x, logical.y, doc ? doc->IsLayoutLineShow() : TRUE, 1);
    }
    CWnd::OnRButtonDown(nFlags, point);
}

void CRulerWnd::OnRButtonUp(UINT nFlags, CPoint point) {
    if (!m_bHorizontal && m_pMedMng && m_pMedMng->EnableDspPart() && m_nPageValue) {
        CMenu menu;
        if (menu.LoadMenu(IDR_RULER_POPUP)) {
            if (CMenu* popup = menu.GetSubMenu(0)) {
                CPoint screen = point;
                ClientToScreen(&screen);
                popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetApp()->m_pMainWnd);
            }
        }
    }
    CWnd::OnRButtonUp(nFlags, point);
}

void CRulerWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bHorizontal || !m_nDspPartName || !m_pMedMng) {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    const CPoint logical = ToLogical(point);
    CPosMng& pos = *m_pMedMng->GetPosMng();
    CPosOutInfo info;
    CMedGroup* group = nullptr;
    if (pos.GetOutInfo(pos.Find(logical.y, -1, -1, kViewMode), info, kViewMode) == 1)
        group = info.GetMedGroup();
    if (group && m_toolTip.m_hWnd) {
        if (logical != m_ptLast) {
            m_toolTip.Activate(FALSE);
            m_toolTip.Activate(TRUE);
        }
        CString text = MyLoadString(group->GetKind() == 1 ? 66 : 65);
        text += " : ";
        text += group->GetName();
        CString shown;
        m_toolTip.GetText(shown, this, 0);
        if (shown != text) m_toolTip.UpdateTipText(text, this, 0);
        MSG msg{};
        msg.hwnd = m_hWnd;
        msg.message = WM_MOUSEMOVE;
        msg.wParam = nFlags;
        msg.lParam = MAKELPARAM(point.x, point.y);
        m_toolTip.RelayEvent(&msg);
    } else if (m_toolTip.m_hWnd) {
        m_toolTip.Activate(FALSE);
    }
    m_ptLast = logical;
    CWnd::OnMouseMove(nFlags, point);
}
