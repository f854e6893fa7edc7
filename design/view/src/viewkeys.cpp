// The form view's keyboard: arrow keys scroll or move the selection, Tab
// walks the form items in layout order, Esc cancels a running drag; and the
// small operations the keys and the commands share: bringing an item into
// sight (command 109 too), cancelling a drag, the cursor position in the
// status bar and the tree pane of the same document.
#include <algorithm>

#include "kladeapp.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "mainstatus.h"
#include "meditem.h"
#include "plat/frame.h"
#include "qivcommon.h"
#include "shellres.h"

namespace {

// Drag-mode bits during which only Esc is taken.
constexpr int kAnyDrag = 1 | DRAGMODE_TRACK | DRAGMODE_BAND | 8 | 16;

bool Held(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

}  // namespace

void CKladeView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if ((m_nDragMode & kAnyDrag) && nChar != VK_ESCAPE) return;
    CKladeDoc* doc = GetDocument();
    if (!GetCapture()) {
        const int k = doc->GetSelectKind(FALSE);
        switch (nChar) {
        case VK_TAB: TabToItem(!Held(VK_SHIFT)); break;
        case VK_PRIOR: OnVScroll(SB_PAGEUP, 0, nullptr); break;
        case VK_NEXT: OnVScroll(SB_PAGEDOWN, 0, nullptr); break;
        case VK_LEFT:
        case VK_RIGHT:
            if (k == 0)
                OnHScroll(nChar == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0, nullptr);
            else
                ObjectMove(nChar);
            break;
        case VK_UP:
        case VK_DOWN:
            if (k == 0)
                OnVScroll(nChar == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
            else
                ObjectMove(nChar);
            break;
        default: break;
        }
    }
    const LPARAM again = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    switch (nChar) {
    case VK_CONTROL:
        if (doc->GetTool() == 0) PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), again);
        break;
    case VK_ESCAPE:
        CancelDrawTrack();
        doc->ResetEditState(2);
        PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), again);
        break;
    case VK_END:
        if (Held(VK_CONTROL) && !m_pEdit) SendMessage(WM_COMMAND, ID_VIEW_BOTTOM, 0);
        break;
    case VK_HOME:
        if (Held(VK_CONTROL) && !m_pEdit) SendMessage(WM_COMMAND, ID_VIEW_TOP, 0);
        break;
    case VK_DELETE:
        if (!m_pEdit) SendMessage(WM_COMMAND, ID_VIEW_DELETE, 0);
        break;
    default: break;
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CKladeView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_CONTROL)
        PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    CView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CKladeView::TabToItem(BOOL forward) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    if (mng->GetEditMode() == 3) return;
    CMedItem* item = mng->SearchNextSelectMedItem(forward ? 1 : 0);
    if (!item) return;
    doc->ClearSelect(1);
    mng->AddMedItemSelect(item);
    GoToItem(item);
    if (std::unique_ptr<CClientDC> dc = CreateDrawDC()) SetMedTracker(dc.get(), item);
}

// --- going to an item ------------------------------------------------------------------------------

void CKladeView::GoToItem(CMedItem* item) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc || !item) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    const CRect area = GetViewRect(0);
    CRect r = item->GetItmRect();
    CRect part;
    if (CMedGroup* group = mng->SearchGroup(item); group && mng->GetPartRect(group, part))
        r.OffsetRect(part.TopLeft());
    dc->LPtoDP(&r);
    r.NormalizeRect();
    if (MyIntersectRect(area, r).IsRectEmpty()) {
        // The item's corner a third of the area in from its left and top.
        const int x = r.left - area.Width() / 3 + GetScrollPos(SB_HORZ) - m_rulers.GetLeftWidth();
        const int y = r.top - area.Height() / 3 + GetScrollPos(SB_VERT) - m_rulers.GetTopHeight();
        OnHScroll(SB_THUMBPOSITION, static_cast<UINT>(std::max(0, x)), nullptr);
        OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(std::max(0, y)), nullptr);
        SetDrawOrigin(dc.get());
    }
    InvalidateMedItem(dc.get(), item);
    GetDocument()->UpdateToolBars();
}

void CKladeView::OnGoToItem() {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    if (mng->GetSelectList().IsEmpty()) return;
    CMedItem* item = mng->GetSelectList().GetHead();
    GoToItem(item);
    if (std::unique_ptr<CClientDC> dc = CreateDrawDC()) SetMedTracker(dc.get(), item);
}

// --- cancelling a drag -----------------------------------------------------------------------------

void CKladeView::CancelDrawTrack() {
    if (m_nDragMode & (DRAGMODE_TRACK | DRAGMODE_BAND)) {
        if (std::unique_ptr<CClientDC> dc = CreateDrawDC()) {
            // A scrolled track is no longer where XOR would find it.
            if (m_bTrackScrolled)
                Invalidate(TRUE);
            else
                DrawTrack(dc.get(), m_ptPress, m_ptCurrent, TRUE);
        }
    } else if (m_nDragMode & (8 | 16)) {
        // The partition and block outlines go with a repaint.
        Invalidate(TRUE);
    }
    SetTrackScrolled(FALSE);
    SetDragMode(0);
    SetAutoScroll(0, TRUE);
}

// --- the status bar and the tree pane ------------------------------------------------------------

void CKladeView::UpdatePositionPane() {
    CKladeApp* app = KladeApp();
    CMainStatusBar* bar = app ? app->GetStatusBar() : nullptr;
    if (!bar || bar->IsBlank()) return;
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!main || main->GetActiveFrame() != GetParentFrame()) return;
    const CSize edit = app->GetEditSize();
    CPoint p(std::clamp(static_cast<int>(m_ptMouse.x), 0, std::max(0, static_cast<int>(edit.cx))),
             std::clamp(static_cast<int>(m_ptMouse.y), 0, std::max(0, static_cast<int>(edit.cy))));
    bar->SetPosition(&p);
}

CKladeTreeView* CKladeView::GetTreeView() {
    CKladeDoc* doc = GetDocument();
    if (!doc) return nullptr;
    for (POSITION at = doc->GetFirstViewPosition(); at;) {
        CView* view = doc->GetNextView(at);
        if (view == this) continue;
        if (auto* tree = dynamic_cast<CKladeTreeView*>(view)) return tree;
    }
    return nullptr;
}
