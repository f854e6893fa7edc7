// The form view's window: the mapping between the internal unit and pixels,
// the drawing origin under the rulers, scrolling, auto-scroll, zoom, the
// mouse wheel and the initial update that sets up the rulers.
#include "kladeview.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "childfrm.h"
#include "grouptree.h"
#include "itemgroup.h"
#include "itemlisttree.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdtext.h"
#include "plat/metafile.h"
#include "preview.h"
#include "qivcommon.h"
#include "shellres.h"
#include "toolbars.h"
#include "viewres.h"

// Runs the form view's window: it converts between logical units, 720 to the inch on the rulers,
// and pixels at the document's zoom, and keeps page, scroll bars and rulers in step. Scroll
// positions are pixels, and SetDrawOrigin turns them into the origin used by drawing contexts.
// Scroll bars, the wheel and the auto-scroll timer all move the page through ScrollByDelta, after
// which the caller stores the position and shifts the rulers by the distance really moved.
// OnInitialUpdate must have created the rulers before the visible area and the scroll ranges are
// worked out, because both depend on the ruler sizes.
IMPLEMENT_DYNCREATE(CKladeView, CView)

BEGIN_MESSAGE_MAP(CKladeView, CView)
    ON_WM_CREATE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_KILLFOCUS()
    // --- partition and block boundary drags from the rulers, keys, going to an item
    ON_COMMAND(ID_RULER_MOVEGROUP, OnMoveGroup)
    ON_COMMAND(ID_RULER_RESIZEGROUP, OnResizeGroup)
    ON_COMMAND(ID_RULER_MOVEBLOCK, OnMoveResizeBlock)
    ON_COMMAND(ID_VIEW_GOTOITEM, OnGoToItem)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_COMMAND(ID_DROP_ENTRY, OnDropItem)
    // A partition dropped from the group tree.
    ON_COMMAND(ID_DROP_GROUP, OnDropGroup)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    // The view's command table and its update rules (viewcmds.cpp, viewcmdui.cpp).
    ON_COMMAND_RANGE(ID_VIEW_ZOOM200, ID_VIEW_ZOOM200, OnZoom)
    ON_COMMAND_RANGE(ID_VIEW_ZOOM150, ID_VIEW_ZOOM30, OnZoom)
    ON_COMMAND(ID_ZOOM_COMBO, OnZoomBox)
    ON_COMMAND(ID_VIEW_RULER, OnViewRuler)
    ON_UPDATE_COMMAND_UI(ID_VIEW_RULER, OnUpdateViewRuler)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_PASTEHERE, OnEditPasteAtMenu)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTEHERE, OnUpdateEditPaste)
    ON_COMMAND(ID_VIEW_DELETE, OnEditDelete)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DELETE, OnUpdateEditCut)
    ON_COMMAND(ID_EDIT_DELETEOBJECT, OnEditDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETEOBJECT, OnUpdateEditCut)
    ON_COMMAND(ID_VIEW_AUTOALIGN, OnAutoAlign)
    ON_UPDATE_COMMAND_UI(ID_VIEW_AUTOALIGN, OnUpdateAutoAlign)
    ON_COMMAND(ID_VIEW_SELECTALL, OnSelectAll)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SELECTALL, OnUpdateAlways)
    ON_COMMAND(ID_VIEW_TOP, OnViewTop)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOP, OnUpdateAlways)
    ON_COMMAND(ID_VIEW_BOTTOM, OnViewBottom)
    ON_UPDATE_COMMAND_UI(ID_VIEW_BOTTOM, OnUpdateAlways)
    ON_COMMAND(ID_VIEW_GRID, OnViewGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID, OnUpdateAlways)
    ON_COMMAND(ID_VIEW_PARTSHOW, OnHidePartition)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PARTSHOW, OnUpdateHidePartition)
    ON_COMMAND(ID_VIEW_LITERALS, OnShowLiterals)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LITERALS, OnUpdateShowLiterals)
    // A shared placement of the selected item, and its return to a record-only item.
    ON_COMMAND(ID_VIEW_SHAREITEM, OnShareItem)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SHAREITEM, OnUpdateShareItem)
    ON_COMMAND(ID_VIEW_DEFTOREC, OnDefToRecItem)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DEFTOREC, OnUpdateDefToRecItem)
    ON_COMMAND(ID_VIEW_REPEATCOPY, OnRepeatCopy)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REPEATCOPY, OnUpdateSelected)
    ON_COMMAND(ID_VIEW_LINEUPGRID, OnLineupGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LINEUPGRID, OnUpdateLineupGrid)
    ON_COMMAND(ID_VIEW_LOCK, OnLock)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LOCK, OnUpdateLock)
    ON_COMMAND(ID_VIEW_UNLOCK, OnUnlock)
    ON_UPDATE_COMMAND_UI(ID_VIEW_UNLOCK, OnUpdateUnlock)
    ON_COMMAND(ID_LAYOUT_PRINT, OnFilePrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdatePrintPreview)
END_MESSAGE_MAP()

namespace {

// The scroll steps in pixels: a line, and what a page keeps of the last one.
constexpr int kLineStep = 20;
// Pixels for one tick of the auto-scroll timer. At a tick every 100 ms this is at most about 400
// pixels a second.
constexpr int kAutoScrollStep = 40;

// Null without an application object; callers then fall back to their own defaults.
CKladeOptions* Options() {
    CKladeApp* app = KladeApp();
    return app ? app->m_pOptions : nullptr;
}

// The size is in logical units. GetEditSize converts it to pixels, while GetEditRect hands it out
// as it is.
CSize AppEditSize() {
    CKladeApp* app = KladeApp();
    return app ? app->GetEditSize() : ::GetEditSize();
}

}  // namespace

CKladeView::CKladeView() {
    m_tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
    // The tracker cannot be shrunk below one by one, so a resized rectangle does not collapse to
    // nothing.
    m_tracker.m_sizeMin = CSize(1, 1);
}

CKladeView::~CKladeView() {
    // The view owns the recorded metafile, a GDI handle that nothing else frees when the view
    // goes.
    if (m_hPreviewEmf) DeleteEnhMetaFile(m_hPreviewEmf);
}

CKladeDoc* CKladeView::GetDocument() const { return dynamic_cast<CKladeDoc*>(m_pDocument); }

BOOL CKladeView::PreCreateWindow(CREATESTRUCT& cs) {
    // The view's own class: its class cursor follows the tool (viewcursor.cpp).
    if (!cs.lpszClass) cs.lpszClass = RegisterViewClass();
    if (!CView::PreCreateWindow(cs)) return FALSE;
    // The clip styles keep the view from painting over its child and sibling windows. The scroll
    // styles give it the standard bars whose positions the mapping code reads.
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL;
    return TRUE;
}

int CKladeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CView::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

// --- mapping ---------------------------------------------------------------------------------

int CKladeView::GetZoom() const {
    // A percentage; 100 stands in when there is no document.
    CKladeDoc* doc = GetDocument();
    return doc ? doc->GetZoom() : 100;
}

// Moves logical zero to the page's place in the window. With a scroll position of 120 and a left
// ruler of 20 pixels the origin is -100; unscrolled it is 20, just beside the ruler. A printing
// context has neither scrolling nor rulers and starts at zero.
void CKladeView::SetDrawOrigin(CDC* pDC) {
    if (pDC->IsPrinting()) {
        pDC->SetViewportOrg(0, 0);
        return;
    }
    const int x = -std::abs(GetScrollPos(SB_HORZ)) + m_rulers.GetLeftWidth();
    const int y = -std::abs(GetScrollPos(SB_VERT)) + m_rulers.GetTopHeight();
    pDC->SetViewportOrg(x, y);
}

// Gives a context with zoom and origin already set, or null after a message if none could be had,
// so callers must test the result. The context is released when the returned pointer goes out of
// scope.
std::unique_ptr<CClientDC> CKladeView::CreateDrawDC() {
    std::unique_ptr<CClientDC> dc;
    try {
        dc = std::make_unique<CClientDC>(this);
    } catch (CResourceException* e) {
        // MFC throws this exception by pointer, and whoever catches it has to delete it.
        e->Delete();
        frMessageBox(3, 0);
        return nullptr;
    }
    const int zoom = GetZoom();
    SetDrawDC(dc->GetSafeHdc(), zoom, zoom, 720);
    SetDrawOrigin(dc.get());
    return dc;
}

void CKladeView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    const int zoom = GetZoom();
    if (!pDC->IsPrinting()) {
        SetDrawDC(pDC->GetSafeHdc(), zoom, zoom, 720);
        SetDrawOrigin(pDC);
    } else {
        // A preview draws the page as a print run does, until it plays a
        // recording of its own.
        if (CKladeApp* app = KladeApp()) app->UpdateColorPrint();
        SetDrawPrintDC(pDC->GetSafeHdc(), zoom, zoom, 720);
        CKladeOptions* options = Options();
        // The margins are logical units like the page itself and are 0 without options. The 180
        // added for the scale is a quarter of an inch at 720 to the inch.
        CPoint offset(options ? options->LeftSpace : 0, options ? options->UpSpace : 0);
        if (m_bPrintScale) offset += CPoint(180, 180);
        // The conversion needs the mapping set by SetDrawPrintDC, and it must come before the new
        // origin is set, or that origin would enter the result.
        pDC->LPtoDP(&offset);
        pDC->SetViewportOrg(offset);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

// The size of the edit area in pixels at the current zoom. On FALSE the caller's size is left
// untouched.
BOOL CKladeView::GetEditSize(CSize* pSize) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return FALSE;
    CSize size = AppEditSize();
    dc->LPtoDP(&size);
    *pSize = size;
    return TRUE;
}

CRect CKladeView::GetEditRect() const {
    const CSize size = AppEditSize();
    return CRect(0, 0, size.cx, size.cy);
}

// The point comes in relative to the window's outer corner, frame included, and goes out relative
// to the client area. The way leads over screen coordinates.
void CKladeView::WindowToClient(CPoint* pPoint) {
    CRect window;
    GetWindowRect(&window);
    CPoint screen = window.TopLeft() + *pPoint;
    ScreenToClient(&screen);
    *pPoint = screen;
}

// Mode 0 leaves out both rulers, 2 the left one, 3 the top one, and other values give the whole
// client area. With a client area of 800 by 600 and rulers of 20, mode 0 starts at 20, 20 and mode
// 2 at 20, 0.
CRect CKladeView::GetViewRect(int mode) {
    CRect rect;
    GetClientRect(&rect);
    if (mode == 0 || mode == 2) rect.left += m_rulers.GetLeftWidth();
    if (mode == 0 || mode == 3) rect.top += m_rulers.GetTopHeight();
    return rect;
}

// --- scrolling -------------------------------------------------------------------------------

void CKladeView::MySetScrollRange() {
    const CRect view = GetViewRect(0);
    CSize edit;
    // Without a context the ranges stay as they were.
    if (!GetEditSize(&edit)) return;
    // An edit area of 1000 pixels in a view of 800 gives a range of 0 to 201; one of 700 would
    // give -99 and is held at 0, so there is nothing to scroll.
    const int maxX = std::max(0, edit.cx - view.Width() + 1);
    const int maxY = std::max(0, edit.cy - view.Height() + 1);
    const int posX = GetScrollPos(SB_HORZ);
    const int posY = GetScrollPos(SB_VERT);
    SetScrollRange(SB_HORZ, 0, maxX > 0 ? maxX : 0, FALSE);
    SetScrollRange(SB_VERT, 0, maxY > 0 ? maxY : 0, FALSE);
    // The old position may lie beyond a range that has just become smaller, as after zooming out:
    // 300 with a maximum of 201 becomes 201.
    SetScrollPos(SB_HORZ, std::clamp(posX, 0, maxX), TRUE);
    SetScrollPos(SB_VERT, std::clamp(posY, 0, maxY), TRUE);
}

// Moves the window's contents and returns the position reached, but does not store it. The caller
// must set the scroll bar and shift the rulers, as ScrollBar and AutoScrollStep do, or the next
// drawing uses the old origin.
CPoint CKladeView::ScrollByDelta(int dx, int dy) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetScrollRange(SB_HORZ, &minX, &maxX);
    GetScrollRange(SB_VERT, &minY, &maxY);
    const int oldX = GetScrollPos(SB_HORZ);
    const int oldY = GetScrollPos(SB_VERT);
    CPoint now(oldX, oldY);
    if (dx) now.x = std::clamp(oldX + dx, 0, std::max(0, maxX));
    if (dy) now.y = std::clamp(oldY + dy, 0, std::max(0, maxY));
    // The distance after clamping, which can be less than asked: from 190 with a maximum of 201, a
    // step of 40 moves by 11. The contents move against the scroll direction, hence the minus
    // signs below.
    const int cx = now.x - oldX;
    const int cy = now.y - oldY;
    if (cx || cy) {
        const CRect view = GetViewRect(0);
        // Scroll and clip area are both the view without its rulers, so the rulers' pixels stay
        // where they are.
        ScrollWindow(-cx, -cy, &view, &view);
    }
    return now;
}

BOOL CKladeView::ScrollBar(int bar, UINT code, UINT pos) {
    const CRect view = GetViewRect(0);
    const int extent = bar == SB_HORZ ? view.Width() : view.Height();
    // A page keeps 20 pixels of the last one in sight: a height of 600 moves by 580. The absolute
    // value keeps the step from turning negative when the view is smaller than a line step.
    const int page = std::abs(extent - kLineStep);
    const int old = GetScrollPos(bar);
    int now = old;
    switch (code) {
    case SB_LINEUP: now = old - kLineStep; break;
    case SB_LINEDOWN: now = old + kLineStep; break;
    case SB_PAGEUP: now = old - page; break;
    case SB_PAGEDOWN: now = old + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: now = static_cast<int>(pos); break;
    case SB_TOP:
        // Going to the top or the bottom exists for the vertical bar alone; for the horizontal one
        // the call ends with FALSE and changes nothing.
        if (bar != SB_VERT) return FALSE;
        now = 0;
        break;
    case SB_BOTTOM:
        if (bar != SB_VERT) return FALSE;
        // A value beyond any range, which the clamp below turns into the real end. The clamp has
        // to come before the difference to the old position is taken.
        now = INT_MAX;
        break;
    default: return FALSE;
    }
    int low = 0, high = 0;
    GetScrollRange(bar, &low, &high);
    now = std::clamp(now, low, std::max(low, high));
    if (now != old) {
        const CPoint at = bar == SB_HORZ ? ScrollByDelta(now - old, 0) : ScrollByDelta(0, now - old);
        // The position really reached is stored, and the rulers move by the same distance, so
        // page, bar and rulers agree even at the end of the range.
        const int stored = bar == SB_HORZ ? at.x : at.y;
        SetScrollPos(bar, stored, TRUE);
        m_rulers.ScrollBy(stored - old, bar == SB_HORZ ? 1 : 2);
    }
    // Done even if the page did not move, as long as the scroll code was one of those handled
    // above.
    ResetTracker();
    return TRUE;
}

void CKladeView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // EditEnd comes first, while the page is still in its old place. The wheel handler scrolls
    // through OnVScroll and so gets the same order.
    EditEnd(TRUE);
    ScrollBar(SB_HORZ, nSBCode, nPos);
    CView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CKladeView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    EditEnd(TRUE);
    ScrollBar(SB_VERT, nSBCode, nPos);
    CView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CKladeView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // The rulers fit themselves to the view when they paint.
    m_rulers.Redraw(0);
    // A size of 0 by 0, as when minimized, is passed over. Otherwise the range is worked out
    // again, since it depends on how much of the page fits.
    if (cx || cy) {
        MySetScrollRange();
        EditEnd(TRUE);
    }
}

// --- auto-scroll ------------------------------------------------------------------------------

void CKladeView::SetAutoScroll(BYTE directions, BOOL stop) {
    // Starts, keeps or ends the auto-scroll timer by comparing the new directions with the stored
    // ones. Going from 0 to down starts it, from down to down and right keeps it running with the
    // new directions, and going to 0 ends it. A stop should come with directions 0, because the
    // next start requires the stored ones to be 0.
    if (stop == 1 && m_nTimer == VIEWTIMER_AUTOSCROLL) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    } else if (m_nTimer == 0 && directions && m_byAutoScroll == 0) {
        // Started just when no other timer is noted: m_nTimer also stands for the edit timer,
        // which must not be overwritten while it waits. If SetTimer fails, the member stays 0.
        m_nTimer = static_cast<UINT>(SetTimer(VIEWTIMER_AUTOSCROLL, 100, nullptr));
    } else if (directions == 0 && m_byAutoScroll && m_nTimer) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    m_byAutoScroll = directions;
}

void CKladeView::AutoScrollStep() {
    // Up wins over down and left over right if both bits are set. The two axes are independent, so
    // the page can move diagonally.
    const int dy = (m_byAutoScroll & AUTOSCROLL_UP)     ? -kAutoScrollStep
                   : (m_byAutoScroll & AUTOSCROLL_DOWN) ? kAutoScrollStep
                                                        : 0;
    const int dx = (m_byAutoScroll & AUTOSCROLL_LEFT)    ? -kAutoScrollStep
                   : (m_byAutoScroll & AUTOSCROLL_RIGHT) ? kAutoScrollStep
                                                         : 0;
    const int oldX = GetScrollPos(SB_HORZ);
    const int oldY = GetScrollPos(SB_VERT);
    const CPoint now = ScrollByDelta(dx, dy);
    // Set as soon as a direction is given, even if the page is already at its end and does not
    // move.
    if (dx || dy) SetTrackScrolled(TRUE);
    SetScrollPos(SB_HORZ, now.x, TRUE);
    SetScrollPos(SB_VERT, now.y, TRUE);
    // The rulers get the clamped distance and not the step; a full step at the end of the page
    // would push them out of line with it.
    if (now.x != oldX) m_rulers.ScrollBy(now.x - oldX, 1);
    if (now.y != oldY) m_rulers.ScrollBy(now.y - oldY, 2);
}

void CKladeView::OnTimer(UINT_PTR nIDEvent) {
    (void)nIDEvent;
    // The member says which timer runs, whatever the message carries.
    if (m_nTimer == VIEWTIMER_AUTOSCROLL) {
        AutoScrollStep();
        // The pointer is where it was: the drag follows the scrolled page.
        MyOnMouseMove(m_ptAutoScroll);
    } else if (m_nTimer == VIEWTIMER_EDIT) {
        OnDelayedClick();
    }
}

// --- zoom and the wheel ---------------------------------------------------------------------

void CKladeView::SetZoom(int percent) {
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    // The edit state is reset while the document still has the old zoom.
    ResetEditState(1);
    doc->SetZoom(percent);
    // Needs the new zoom to be in the document already, since the size of the edit area is
    // computed from it.
    MySetScrollRange();
    ResetTracker();
    // Repaints at once instead of waiting for the next paint message, so the page has its new size
    // before the rulers are rescaled.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_rulers.SetZoom(percent);
}

BOOL CKladeView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    (void)pt;
    // With a mouse button down the wheel is swallowed, so the page does not move or change size in
    // the middle of a drag.
    if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0)
        return TRUE;
    if (nFlags & MK_CONTROL) {
        const int zoom = GetZoom();
        int now = zoom;
        // Steps of 15 between 30 and 500 percent: 100 goes to 115 or 85, 40 goes to 30 and not to
        // 25. At a limit the value stays the same and the redraw below is skipped.
        if (zDelta < 0) now = std::max(30, zoom - 15);
        if (zDelta > 0) now = std::min(500, zoom + 15);
        if (now != zoom) SetZoom(now);
    } else if (zDelta < 0) {
        // One line of 20 pixels for a message, however large the wheel's delta is.
        OnVScroll(SB_LINEDOWN, 0, nullptr);
    } else if (zDelta > 0) {
        OnVScroll(SB_LINEUP, 0, nullptr);
    }
    // Scrolling or zooming puts something else under a pointer that has not moved, so the cursor
    // is worked out anew. It is posted to run after this message.
    PostMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEWHEEL));
    return static_cast<BOOL>(Default());
}

// --- state ---------------------------------------------------------------------------------------

void CKladeView::SetDragMode(int mode) {
    if (mode == 0) {
        // The capture is given back just if this view holds it, so another window's capture is
        // left alone.
        if (GetCapture() == this) ReleaseCapture();
        m_nDragMode = 0;
        return;
    }
    // A change from one drag mode to another finds the capture already held and takes over the
    // mode alone.
    if (GetCapture() != this) SetCapture();
    m_nDragMode = mode;
}

void CKladeView::ResetEditState(int mode) {
    if (CKladeDoc* doc = GetDocument()) doc->ResetEditState(mode);
}

// --- the initial update -------------------------------------------------------------------------

CSize CKladeView::GetPaperExtent(BOOL rulers) {
    // The document is used without a null test, so call this just for a view that is attached to
    // one.
    CKladeDoc* doc = GetDocument();
    CSize paper = doc->IsMedDoc() ? doc->GetMedPaperSize() : CSize(0, 0);
    CSize ovd(0, 0);
    if (rulers) {
        // For the rulers the overlay counts only when it is of the maker-group kind.
        CManageOvdItm* ovdMng = doc->GetManageOvdItm();
        // If a changed overlay file is named, its kind counts, otherwise that of the form's own
        // overlay.
        const BOOL zq = ovdMng->GetChgFileName().IsEmpty() ? ovdMng->IsZqOvd() : ovdMng->IsChgZqOvd();
        if (zq) ovd = doc->GetOvdPrintSize();
    } else {
        ovd = doc->GetOvdPrintSize();
    }
    // The larger value is taken for width and height separately: 100 by 200 and 150 by 100 give
    // 150 by 200, which may match neither of the two.
    return CSize(std::max(paper.cx, ovd.cx), std::max(paper.cy, ovd.cy));
}

void CKladeView::OnInitialUpdate() {
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    CSize edit;
    try {
        CClientDC dc(this);
        // Zoom 100 is used here whatever the document's zoom is, so the rulers are created with
        // the unzoomed size in pixels.
        SetDrawDC(dc.GetSafeHdc(), 100, 100, 720);
        edit = AppEditSize();
        dc.LPtoDP(&edit);
    } catch (CResourceException* e) {
        e->Delete();
        frMessageBox(3, 0);
        return;
    }
    CManageMedItm* mng = doc->GetMedMng();
    // Everything below relies on the rulers. If they cannot be created, the set-up ends here and
    // the base class's initial update is not reached.
    if (!m_rulers.Create(this, mng, edit.cx, edit.cy)) return;
    m_rulers.SetUnitsPerInch(720);
    // Must follow the creation of the rulers, whose width and height are taken off the visible
    // area.
    MySetScrollRange();
    m_rulers.SetSelect(CRect(0, 0, 0, 0));
    SyncRulersToGrid();
    CGrid* grid = doc->GetGrid();

    CKladeApp* app = KladeApp();
    m_rulers.Show(app ? app->GetRulerShow() : TRUE);
    const int names = mng->EnableDspPartName() ? 1 : 0;
    m_rulers.SetDspPartName(names);
    m_rulers.SetDspPartName2(names);
    m_rulers.SetPageValue(doc->IsMedDoc() ? 1 : 0);

    if (!mng->GetItemList().IsEmpty()) SetTextFrame(&mng->GetItemList(), nullptr);
    CManageOvdItm* ovdMng = doc->GetManageOvdItm();
    if (!ovdMng->OvdItemList.IsEmpty()) SetTextFrame(&ovdMng->OvdItemList, nullptr);

    doc->SetPartitionLineShow(mng->EnableInsertFloatLine() ? TRUE : FALSE);
    if (!mng->EnableFixMode()) {
        if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame())) frame->ShowModeTabs(FALSE);
    }
    doc->SetTitle(doc->GetFormName());
    doc->SetLayoutLineShow(doc->IsMedDoc() && mng->GetFormatType() != 1);

    // A form of class IF carries the flag in the byte eight before its class byte too.
    if (mng->IsClassIF()) {
        CMedConst* constants = mng->GetMedConstMng();
        tagmedConst& record = constants->GetMedConst();
        // The flag is added with OR, so the other bits of the byte keep their values.
        record.SetByte(MEDCONST_FLAG28, record.Byte(MEDCONST_FLAG28) | MEDC28_PACKED);
    }

    // Partitions that cannot be shown one by one: the first one is shown.
    if (!mng->EnableDspPart() && !mng->GetGroupList().IsEmpty()) mng->GetGroupList().GetHead()->SetDspFlag(1);

    m_tracker.m_pGrid = grid;
    mng->GetMngGroupItem()->ResetGroupInfo();
    ovdMng->GroupMng.ResetGroupInfo();
    // Called last because the base class triggers the first OnUpdate, which then finds rulers,
    // text frames, tracker and groups set up.
    CView::OnInitialUpdate();
}

// --- background, focus and keys ---------------------------------------------------------------

BOOL CKladeView::OnEraseBkgnd(CDC* pDC) {
    CKladeOptions* options = Options();
    COLORREF color = GetSysColor(COLOR_WINDOW);
    // A colour above 0xFFFFFF is not a plain RGB value, and the system's window colour is used
    // instead.
    if (options && options->UseFieldColor && options->FieldColor <= 0xFFFFFF) color = options->FieldColor;
    CBrush brush;
    brush.CreateSolidBrush(color);
    // The class brush is replaced just while the background is filled. It must be put back before
    // the method ends, because the local brush is then destroyed and the window class would keep a
    // dead handle.
    const ULONG_PTR old =
        SetClassLongPtr(m_hWnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush.GetSafeHandle()));
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, &brush);
    SetClassLongPtr(m_hWnd, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(old));
    return TRUE;
}

void CKladeView::OnKillFocus(CWnd* pNewWnd) {
    CView::OnKillFocus(pNewWnd);
    // A drawing drag is given up when the focus leaves.
    CancelDrawTrack();
}

// Returns TRUE if the message was delivered to a view here, and the caller must then not dispatch
// it again.
BOOL CKladeView::RouteWheelToView(MSG* pMsg) {
    if (pMsg->message != WM_MOUSEWHEEL) return FALSE;
    // The window system sends the wheel to the focus (a toolbar's box after
    // typing, the tree pane): over a view it zooms or scrolls the view.
    CKladeView* view = nullptr;
    for (HWND h = ::WindowFromPoint(pMsg->pt); h && !view; h = ::GetParent(h)) {
        // The permanent map holds windows that have a lasting object, so the lookup makes no
        // temporary ones. Other windows give null, and the search goes on with the parent.
        view = dynamic_cast<CKladeView*>(CWnd::FromHandlePermanent(h));
        // The climb ends at the first window that is not a child, since GetParent would give a
        // popup's owner next and could lead to a view the pointer is not over.
        if (!(::GetWindowLong(h, GWL_STYLE) & WS_CHILD)) break;
    }
    // A message already meant for the view or one of its children takes the normal way and is not
    // sent a second time.
    if (!view || view->m_hWnd == pMsg->hwnd || ::IsChild(view->m_hWnd, pMsg->hwnd)) return FALSE;
    // Not while a modal window keeps the view's frame disabled.
    CWnd* top = view->GetTopLevelParent();
    if (top && !top->IsWindowEnabled()) return FALSE;
    view->SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
    return TRUE;
}

BOOL CKladeView::PreTranslateMessage(MSG* pMsg) {
    // While an edit is open, the menu keys are left to it.
    if (!m_pEdit) {
        const BOOL shiftF10 = (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
                              pMsg->wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
        // Windows reports F10 as a system key, so both key messages are tested. The menu opens at
        // a fixed point in either case, and the message still goes on to the base class.
        if (shiftF10 || pMsg->message == WM_CONTEXTMENU) ShowContextMenu(CPoint(60, 25));
    }
    return CView::PreTranslateMessage(pMsg);
}
