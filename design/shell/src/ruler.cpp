// The ruler pair of the form view and the rulers' drawing: scale, page,
// selection and partition bands, block marks and the shared corner.
#include "ruler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "medconst.h"
#include "plat/dc.h"
#include "plat/font.h"
#include "plat/kernel.h"

// Draws the two rulers along the top and left edges of a form view. CRulerPair owns both and hands
// them the settings, mostly to both alike and in some cases a value for each direction. A ruler
// stores its settings and repaints, and painting always rebuilds the picture from them: the ruler
// fits itself to the view, PrepareDC sets zoom and scroll, ScaleParams collects the measures,
// rulerscale::Compute turns them into ticks and DrawTicks draws those. Scrolling moves the
// existing pixels instead and invalidates the parts that cannot simply be shifted.
IMPLEMENT_DYNCREATE(CRulerWnd, CWnd)

namespace {

// Leaves the current position at the second point. Several callers rely on that and continue the
// stroke with a bare LineTo.
void Line(CDC* dc, int x1, int y1, int x2, int y2) {
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// The view's scroll position along a bar, 0 when the view has no such bar.
int ViewScroll(const CWnd* view, int bar) {
    if (!view || !view->m_hWnd) return 0;
    // The position is asked for only if the view's style has the bar in question.
    const DWORD style = view->GetStyle();
    if (bar == SB_HORZ && !(style & WS_HSCROLL)) return 0;
    if (bar == SB_VERT && !(style & WS_VSCROLL)) return 0;
    return ::GetScrollPos(view->m_hWnd, bar);
}

CString Number(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

}  // namespace

int CRulerWnd::PaperWidth() const {
    return m_pMedMng ? m_pMedMng->GetMedConst()->Word(MEDCONST_MEDWIDTH) : 0;
}

// --- CRulerPair -----------------------------------------------------------------------------------

CRulerPair::CRulerPair() {
    m_top.SetHorizontal(TRUE);
    m_left.SetHorizontal(FALSE);
}

CRulerPair::~CRulerPair() = default;

// Both windows must exist before the manager and the lengths are set, because SetEditLength
// repaints at once. If either window cannot be made, the result is FALSE and neither ruler gets a
// manager.
BOOL CRulerPair::Create(CWnd* pView, CManageMedItm* pMedMng, int nWidth, int nHeight) {
    if (!pView || !pView->m_hWnd) {
        TRACE0("ルーラの親ウィンドウが無効です。\n");
        return FALSE;
    }
    if (!pMedMng) {
        TRACE0("CObject*が設定されていません。\n");
        return FALSE;
    }
    CRect rc;
    pView->GetWindowRect(&rc);
    const DWORD style = WS_CHILD | WS_VISIBLE;
    if (!m_left.Create(nullptr, "RulerH", style, CRect(0, 0, GetLeftWidth(), rc.Height()), pView, 107)) {
        TRACE0("ルーラ作成失敗\n");
        return FALSE;
    }
    if (!m_top.Create(nullptr, "RulerW", style, CRect(0, 0, rc.Width(), GetTopHeight()), pView, 106)) {
        TRACE0("ルーラ作成失敗\n");
        return FALSE;
    }
    m_left.SetMedMng(pMedMng);
    m_top.SetMedMng(pMedMng);
    // Each ruler measures along its own direction, so the left one takes the height and the top
    // one the width.
    m_left.SetEditLength(nHeight);
    m_top.SetEditLength(nWidth);
    return TRUE;
}

// The SWP flags leave position, size and order alone and change visibility only. The flag is kept
// even while there are no windows, and Redraw and ScrollBy do nothing as long as it is off.
void CRulerPair::Show(int bShow) {
    m_bShow = bShow;
    const UINT flags =
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    for (CRulerWnd* ruler : {&m_left, &m_top}) {
        if (!ruler->m_hWnd) continue;
        ruler->SetWindowPos(nullptr, 0, 0, 0, 0, flags);
        if (bShow) ruler->RepaintNow();
    }
}

// A value of 1 means the top ruler only, 2 the left one only, and any other value both.
void CRulerPair::Redraw(int which) {
    if (!m_bShow) return;
    if (which != 1) m_left.RepaintNow();
    if (which != 2) m_top.RepaintNow();
}

// Uses the same codes for which as Redraw. The delta is in pixels, as it ends up in ScrollWindow.
void CRulerPair::ScrollBy(int delta, int which) {
    if (!m_bShow || delta == 0) return;
    if (which != 1) m_left.ScrollVert(delta);
    if (which != 2) m_top.ScrollHorz(delta);
}

void CRulerPair::SetZoom(int percent) {
    m_left.SetZoom(percent);
    m_top.SetZoom(percent);
}

void CRulerPair::SetSelect(const CRect& rect) {
    m_left.SetSelect(rect);
    m_top.SetSelect(rect);
}

void CRulerPair::SetUnitsPerInch(int units) {
    m_left.SetUnitsPerInch(units);
    m_top.SetUnitsPerInch(units);
}

void CRulerPair::SetOrigin(int cx, int cy) {
    m_left.SetOrigin(cx, cy);
    m_top.SetOrigin(cx, cy);
}

void CRulerPair::SetGridUnit(int kind, int top, int left) {
    m_left.SetGridUnit(kind, left);
    m_top.SetGridUnit(kind, top);
}

void CRulerPair::SetDspPartName(int flag) {
    m_left.SetDspPartName(flag);
    m_top.SetDspPartName(flag);
}

void CRulerPair::SetDspPartName2(int flag) {
    m_left.SetDspPartName2(flag);
    m_top.SetDspPartName2(flag);
}

// Only the left ruler is told, since the partitions are drawn there.
BOOL CRulerPair::SetPartPos(int x, int y, BOOL bRefresh) { return m_left.SetPartPos(x, y, bRefresh, 0); }

void CRulerPair::SetEmphasis(int horizontal, int vertical) {
    m_top.SetEmphasis(horizontal);
    m_left.SetEmphasis(vertical);
}

void CRulerPair::ClearEmphasis() {
    m_left.ClearEmphasis();
    m_top.ClearEmphasis();
}

void CRulerPair::SetPageValue(int flag) {
    m_left.SetPageValue(flag);
    m_top.SetPageValue(flag);
}

// --- CRulerWnd: settings -------------------------------------------------------------------------

CRulerWnd::~CRulerWnd() {
    if (m_toolTip.m_hWnd) m_toolTip.DestroyWindow();
    if (m_hWnd) DestroyWindow();
}

// Does nothing before the window exists, so the setters may be called early and then just store
// their value.
void CRulerWnd::RepaintNow() {
    if (!m_hWnd) return;
    // A ruler the view left no room gets no paint to fit itself at: it takes
    // the view's length here, before it paints.
    FitToParent();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CRulerWnd::SetGridUnit(int kind, int value) {
    m_nScaleKind = kind;
    if (kind == rulerscale::kDot)
        m_nForceInterval = value;
    else
        m_nDivision = value;
    RepaintNow();
}

void CRulerWnd::SetEditLength(int pixels) {
    m_nEditLength = pixels;
    RepaintNow();
}

void CRulerWnd::SetZoom(int percent) {
    m_nZoom = percent;
    RepaintNow();
}

void CRulerWnd::SetOrigin(int cx, int cy) {
    // An unchanged page size returns without a repaint.
    if (m_sizePage == CSize(cx, cy)) return;
    m_sizePage = CSize(cx, cy);
    RepaintNow();
}

void CRulerWnd::SetSelect(const CRect& rect) {
    // Only the extent along this ruler counts. A selection moved straight down keeps its left and
    // right, so the top ruler stores the new rectangle and repaints nothing.
    const bool same = m_bHorizontal ? rect.left == m_rcSelect.left && rect.right == m_rcSelect.right
                                    : rect.top == m_rcSelect.top && rect.bottom == m_rcSelect.bottom;
    if (same) {
        m_rcSelect = rect;
        return;
    }
    // InvalidateSelect works on m_rcSelect, so it runs once with the old rectangle to erase the
    // former band and once with the new one to draw the next. Dropping either call would leave a
    // stale or missing band.
    InvalidateSelect();
    m_rcSelect = rect;
    InvalidateSelect();
}

// The selection is held in logical units, so it goes through the painting's own mapping to find
// its pixels. Across the ruler the area matches the band that DrawSelect fills; along it there is
// one pixel more at each end.
void CRulerWnd::InvalidateSelect() {
    const int extent = m_bHorizontal ? m_rcSelect.Width() : m_rcSelect.Height();
    if (extent == 0 || !m_hWnd) return;
    CClientDC dc(this);
    PrepareDC(&dc);
    CRect px = m_rcSelect;
    dc.LPtoDP(&px);
    px.NormalizeRect();
    CRect c;
    GetClientRect(&c);
    CRect area = m_bHorizontal ? CRect(px.left - 1, 4, px.right + 1, c.bottom - 5)
                               : CRect(c.right - 19, px.top - 1, c.right - 5, px.bottom + 1);
    InvalidateRect(&area, TRUE);
}

void CRulerWnd::ScrollHorz(int delta) {
    if (delta == 0 || !m_hWnd) return;
    CRect c;
    GetClientRect(&c);
    // The edit length at the current zoom: 800 pixels at 50 % become 400.
    const int e = m_nEditLength * m_nZoom / 100;
    CRect s(c.left + 65, c.top + 1, c.left + e + 54, c.bottom - 5);
    // Twenty pixels around the left edge of the moving area, x 55 to 75, are painted again, since
    // a label crossing that edge would be shifted only in part.
    CRect strip(s.left - 10, s.top, s.left + 10, s.bottom);
    InvalidateRect(&strip, TRUE);
    // With a selection the whole scale is repainted as well, together with the corner side.
    if (!m_rcSelect.IsRectEmpty()) {
        CRect band(c.left + 54, c.top + 1, c.right - 1, c.bottom - 5);
        CRect corner(0, c.top + 1, 55, c.bottom - 5);
        InvalidateRect(&band, TRUE);
        InvalidateRect(&corner, TRUE);
    }
    // A growing scroll position moves the picture to the left, hence the minus sign. The same
    // rectangle serves as clip, which leaves the corner and the frame in place.
    ScrollWindow(-delta, 0, &s, &s);
}

// The same procedure as ScrollHorz turned by a quarter: the moving area starts at y 31 and the
// repainted strip runs from 21 to 41. It reaches to the window's lower edge and does not depend on
// the edit length.
void CRulerWnd::ScrollVert(int delta) {
    if (delta == 0 || !m_hWnd) return;
    CRect c;
    GetClientRect(&c);
    CRect s(c.left + 1, c.top + 31, c.right - 1, c.bottom);
    CRect strip(s.left, s.top - 10, s.right, s.top + 10);
    InvalidateRect(&strip, TRUE);
    if (!m_rcSelect.IsRectEmpty()) {
        CRect column(c.right - 19, c.top + 20, c.right - 5, c.bottom - 1);
        CRect corner(c.right - 19, 0, c.right - 5, 21);
        InvalidateRect(&column, TRUE);
        InvalidateRect(&corner, TRUE);
    }
    ScrollWindow(0, -delta, &s, &s);
}

// --- CRulerWnd: mapping and scale ------------------------------------------------------------------

int CRulerWnd::ScrollPos() const { return ViewScroll(GetParent(), m_bHorizontal ? SB_HORZ : SB_VERT); }

// Zoom applies only along the ruler, while across it the scale stays at 100 %, so the ticks keep
// their height at any zoom. The origin puts logical 0 just past the corner, less the scroll
// position: with a left width of 55 and a scroll of 100 it lies at -45.
void CRulerWnd::PrepareDC(CDC* dc) {
    dc->SetBkMode(TRANSPARENT);
    if (m_bHorizontal) {
        SetDrawDC(dc->GetSafeHdc(), m_nZoom, 100, m_nUnitsPerInch);
        dc->SetViewportOrg(RULER_LEFT_WIDTH - ScrollPos(), 0);
    } else {
        SetDrawDC(dc->GetSafeHdc(), 100, m_nZoom, m_nUnitsPerInch);
        dc->SetViewportOrg(0, RULER_TOP_HEIGHT - ScrollPos());
    }
}

int CRulerWnd::PixelsPerInch(CDC* dc, BOOL horizontal) {
    const int res = dc->GetDeviceCaps(horizontal ? HORZRES : VERTRES);
    const int mm = dc->GetDeviceCaps(horizontal ? HORZSIZE : VERTSIZE);
    // A device that reports no physical size counts by its logical density.
    const double inches = mm * 10.0 / 254.0;
    int ppi = inches > 0 ? static_cast<int>(std::trunc(res / inches)) : 0;
    if (ppi < 1) ppi = dc->GetDeviceCaps(horizontal ? LOGPIXELSX : LOGPIXELSY);
    return ppi;
}

// Ignores the zoom and therefore suits distances across the ruler. At 96 pixels and 720 units per
// inch, 6 pixels are 45 units. The product is formed in 64 bits so that it cannot overflow, and a
// device without any density gives 0.
int CRulerWnd::PixelsToUnits(CDC* dc, int n, BOOL horizontal) {
    const int ppi = PixelsPerInch(dc, horizontal);
    return ppi > 0 ? static_cast<int>(static_cast<long long>(n) * m_nUnitsPerInch / ppi) : 0;
}

// Expects a context that PrepareDC has already mapped, because the far edge is converted with the
// mapping in force.
rulerscale::Params CRulerWnd::ScaleParams(CDC* dc) {
    rulerscale::Params p;
    p.kind = m_nScaleKind;
    p.division = m_nDivision;
    p.zoom = m_nZoom;
    p.unitsPerInch = m_nUnitsPerInch;
    p.pixelsPerInch = PixelsPerInch(dc, m_bHorizontal);
    p.scroll = ScrollPos();
    // The edit length in logical units at 100 %, the scroll position at the zoom.
    const int ppi100 = std::max(1, dc->GetDeviceCaps(m_bHorizontal ? LOGPIXELSX : LOGPIXELSY));
    // At 720 units and 96 pixels per inch, an edit length of 960 pixels gives 7200 units.
    p.editLength = static_cast<int>(static_cast<long long>(m_nEditLength) * m_nUnitsPerInch / ppi100);
    const int zoom = std::max(1, m_nZoom);
    // The scroll position is in zoomed pixels, so the zoom is divided out: 480 pixels at 200 % are
    // 1800 units at the densities above. The lower bound of 1 for zoom and density prevents a
    // division by zero.
    p.scrollUnits =
        static_cast<int>(static_cast<long long>(p.scroll) * m_nUnitsPerInch * 100 / ppi100 / zoom);
    CRect c;
    GetClientRect(&c);
    p.visible = m_bHorizontal ? c.Width() - RULER_LEFT_WIDTH : c.Height() - RULER_TOP_HEIGHT;
    CPoint edge(c.right, c.bottom);
    dc->DPtoLP(&edge);
    p.farEdge = m_bHorizontal ? edge.x : edge.y;
    return p;
}

// Only the dot scale spaces its labels by their width. That width is estimated as one "9" for each
// digit of the edit length plus one spare, so a length of 7200 counts as five nines. The font of
// the labels must already be selected, or the estimate is wrong.
int CRulerWnd::LabelStepOf(CDC* dc, const rulerscale::Params& params) {
    if (params.kind != rulerscale::kDot) return 1;
    CSize nine = dc->GetTextExtent("9", 1);
    const int digits = Number(params.editLength).GetLength() + 1;
    if (m_bHorizontal) return rulerscale::LabelStep(nine.cx * digits, 500);
    // The left ruler's labels are drawn in pixels: the label and 500 units
    // measured in pixels.
    dc->LPtoDP(&nine);
    CPoint a(0, 0);
    CPoint b(0, 500);
    // Measured as the difference of two converted points, which cancels the viewport origin.
    dc->LPtoDP(&a);
    dc->LPtoDP(&b);
    return rulerscale::LabelStep(nine.cx * digits, std::abs(b.y - a.y));
}

// Works out the scale outside a paint. Font, mapping and measures must be built just as
// DrawHorizontal and DrawVertical build them, or the result would differ from the ticks on screen.
// Without a window the scale is empty.
rulerscale::Scale CRulerWnd::CurrentScale() {
    if (!m_hWnd) return {};
    CClientDC dc(this);
    CRect c;
    GetClientRect(&c);
    CFont font;
    CFont* old = nullptr;
    // The label font as the painting makes it: in pixels on the left ruler,
    // in the mapped units on the top one.
    if (!m_bHorizontal && MakeLabelFont(&dc, font, 10) && font.GetSafeHandle()) old = dc.SelectObject(&font);
    PrepareDC(&dc);
    // The same height as in DrawHorizontal, (B - T) - 2 * p1, and to be changed only together with
    // it.
    const int height = PixelsToUnits(&dc, c.Height() - 6, FALSE) - PixelsToUnits(&dc, 3, FALSE) -
                       2 * PixelsToUnits(&dc, 1, FALSE);
    if (m_bHorizontal && MakeLabelFont(&dc, font, height) && font.GetSafeHandle())
        old = dc.SelectObject(&font);
    rulerscale::Params p = ScaleParams(&dc);
    rulerscale::Scale s = rulerscale::Compute(p, LabelStepOf(&dc, p));
    // The font is local and is destroyed before the context, so it must be taken out of the
    // context first.
    if (old) dc.SelectObject(old);
    return s;
}

// FALSE means only that no font description was found. The height is in the units of the context
// at the time of drawing, which is why the left ruler asks for 10 pixels and the top one for a
// converted height.
BOOL CRulerWnd::MakeLabelFont(CDC* dc, CFont& font, int height) {
    LOGFONT lf{};
    CString face = MyLoadString(56);
    if (!GetFontMng()->GetLogFont(dc, face, &lf, 0)) {
        TRACE0("ルーラのフォントがありません。\n");
        return FALSE;
    }
    lf.lfHeight = height;
    lf.lfWidth = 0;
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = lf.lfUnderline = lf.lfStrikeOut = 0;
    // Angles are in tenths of a degree: 900 turns the left ruler's text by 90 degrees so that it
    // reads upwards.
    lf.lfEscapement = lf.lfOrientation = m_bHorizontal ? 0 : 900;
    // A font that cannot be made leaves the context's own.
    font.CreateFontIndirect(&lf);
    return TRUE;
}

// Uses a context of its own with the ruler's mapping, so the result does not depend on the state
// of the one being painted on.
CPoint CRulerWnd::ToLogical(CPoint pixel) {
    CClientDC dc(this);
    PrepareDC(&dc);
    dc.DPtoLP(&pixel);
    return pixel;
}

// --- CRulerWnd: painting ---------------------------------------------------------------------------

BOOL CRulerWnd::FitToParent() {
    CWnd* view = GetParent();
    if (!view) return FALSE;
    CRect rcView;
    CRect rcSelf;
    view->GetWindowRect(&rcView);
    GetWindowRect(&rcSelf);
    const CSize want =
        m_bHorizontal ? CSize(rcView.Width(), rcSelf.Height()) : CSize(rcSelf.Width(), rcView.Height());
    view->ScreenToClient(&rcSelf);
    if (rcSelf.TopLeft() == CPoint(0, 0) && rcSelf.Size() == want) return FALSE;
    SetWindowPos(nullptr, 0, 0, want.cx, want.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CRulerWnd::OnPaint() {
    // Fitted before the paint begins, so that what a ruler gains is painted too.
    if (FitToParent()) Invalidate(TRUE);
    CPaintDC dc(this);
    if (m_bHorizontal)
        DrawHorizontal(&dc);
    else
        DrawVertical(&dc);
    // Last, so that it covers whatever the scale drew into the corner. Both rulers paint the same
    // corner.
    DrawCorner(&dc);
}

void CRulerWnd::DrawLabel(CDC* dc, CPoint at, const CString& text, UINT align) {
    if (m_bHorizontal) {
        dc->SetTextAlign(align);
        dc->TextOut(at.x, at.y, text);
        return;
    }
    // The left ruler writes in pixels, upwards.
    dc->LPtoDP(&at);
    const int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    dc->SetTextAlign(align);
    dc->TextOut(at.x, at.y, text);
    dc->RestoreDC(saved);
}

// The ticks stand on base and point towards top, the opposite edge of the scale. One, three and
// six pixels come in as p1, px3 and px6, already in logical units. If the scale is not to be
// drawn, even the zero and the end line are left out.
void CRulerWnd::DrawTicks(CDC* dc, const rulerscale::Scale& scale, int base, int top, int p1, int px3,
                          int px6) {
    if (!scale.drawn) return;
    // Along x on the top ruler, along y on the left one.
    auto line = [&](int along, int a, int b) {
        if (m_bHorizontal)
            Line(dc, along, a, along, b);
        else
            Line(dc, a, along, b, along);
    };
    auto at = [&](int along, int across) {
        return m_bHorizontal ? CPoint(along, across) : CPoint(across, along);
    };
    const int labelAcross = m_bHorizontal ? base - p1 : base - 2 * p1;
    // Zero is aligned to lie inside the scale. On the left ruler the text runs upwards, so
    // aligning its right end at 0 places it below the origin.
    if (scale.zeroLabel)
        DrawLabel(dc, m_bHorizontal ? CPoint(p1, base - p1) : CPoint(base - 2 * p1, 0), "0",
                  (m_bHorizontal ? TA_LEFT : TA_RIGHT) | TA_BASELINE);
    for (const rulerscale::Tick& t : scale.ticks) {
        switch (t.kind) {
        // A major tick is two short marks, one at either edge, which leaves the middle free for
        // the label.
        case rulerscale::kMajor:
            line(t.pos, base, base - p1);
            line(t.pos, top, top + (m_bHorizontal ? 3 : 2) * p1);
            DrawLabel(dc, at(t.pos, labelAcross), Number(t.label), TA_CENTER | TA_BASELINE);
            break;
        case rulerscale::kHalf: line(t.pos, base, base - px6); break;
        case rulerscale::kMinor: line(t.pos, base, base - px3); break;
        }
    }
    // The dot scale closes with a line at DotEnd and has no end label; the other kinds show a
    // label at the end if the scale asks for one.
    if (m_nScaleKind == rulerscale::kDot) {
        const int end = rulerscale::DotEnd(m_nUnitsPerInch);
        if (m_bHorizontal)
            line(end, top, base + p1);
        else
            line(end, base, top);
    } else if (scale.endLabel) {
        if (m_bHorizontal) line(scale.end.pos, top, base + p1);
        // Aligned the opposite way to the zero, so that the last number also stays inside the
        // scale.
        DrawLabel(dc, at(scale.end.pos, labelAcross), Number(scale.end.label),
                  (m_bHorizontal ? TA_RIGHT : TA_LEFT) | TA_BASELINE);
    }
}

// Paints in layers: face, page band, selection, ticks, frame and block marks. Everything up to the
// ticks uses the zoomed mapping; the frame is drawn in pixels after RestoreDC.
void CRulerWnd::DrawHorizontal(CDC* dc) {
    CRect c;
    GetClientRect(&c);
    dc->SetMapMode(MM_TEXT);
    CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CBrush face(GetSysColor(COLOR_BTNFACE));
    CBrush* oldBrush = dc->SelectObject(&face);
    dc->FillRect(&c, &face);

    int saved = dc->SaveDC();
    PrepareDC(dc);
    const rulerscale::Params params = ScaleParams(dc);
    const int H = c.Height();
    const int B = PixelsToUnits(dc, H - 6, FALSE);
    const int T = PixelsToUnits(dc, 3, FALSE);
    const int p1 = PixelsToUnits(dc, 1, FALSE);
    CSize px(1, 1);
    dc->DPtoLP(&px);
    // One pixel along the ruler at the current zoom, whereas p1 is one pixel across it without
    // zoom. It is kept at 1 or more, because at a high zoom a pixel can be less than a unit and
    // the edge lines would fall together.
    const int onePx = std::max(1, std::abs(static_cast<int>(px.cx)));
    // The logical position of the first pixel past the corner. Fills begin there at the earliest,
    // so a scrolled page does not run into the corner.
    const int x55 = ToLogical(CPoint(RULER_LEFT_WIDTH, 0)).x;

    // The page band, or in block layout only the current block.
    CRect band(0, T + p1, m_sizePage.cx - onePx, B + p1);
    CPoint right(band.right, 0);
    dc->LPtoDP(&right);
    // A page scrolled wholly off to the left gets neither fill nor edges.
    if (right.x >= RULER_LEFT_WIDTH) {
        CBrush window(GetSysColor(COLOR_WINDOW));
        if (m_pMedMng && m_pMedMng->GetBlockInfo()->IsBlock()) {
            const int block = m_pMedMng->GetPosMng()->GetCurrentBlock();
            const int start = m_pMedMng->GetBlockInfo()->GetBlockStart(block);
            const int width = m_pMedMng->GetBlockInfo()->GetBlockWidth(block, PaperWidth());
            // A start or width of -1 leaves the block unfilled; the edges of the page are drawn
            // all the same.
            if (start != -1 && width != -1) {
                CRect fill(std::max(start, x55), band.top, start + width, band.bottom);
                if (fill.left < fill.right) dc->FillRect(&fill, &window);
            }
        } else {
            CRect fill(std::max(static_cast<int>(band.left), x55), band.top, band.right + onePx, band.bottom);
            if (fill.left < fill.right) dc->FillRect(&fill, &window);
        }
        Line(dc, band.left - onePx, band.bottom, band.left - onePx, band.top);
        dc->LineTo(band.right + onePx, band.top);
        CPen* old = dc->SelectObject(&shadow);
        Line(dc, band.left - 2 * onePx, band.top, band.left - 2 * onePx, band.bottom);
        dc->SelectObject(&light);
        Line(dc, band.right + onePx, band.top - p1, band.right + onePx, band.bottom);
        dc->SelectObject(old);
    }
    // Drawn before the ticks, so that marks and numbers stay visible on the highlight.
    DrawSelect(dc);

    CFont font;
    // Even on this early way out the context must get its former pen and brush back, since the
    // local ones are destroyed on return. Ticks, frame and block marks are then left out.
    if (!MakeLabelFont(dc, font, (B - T) - 2 * p1)) {
        dc->RestoreDC(saved);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        return;
    }
    CFont* oldFont = font.GetSafeHandle() ? dc->SelectObject(&font) : nullptr;
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc->SelectStockObject(BLACK_PEN);
    DrawTicks(dc, rulerscale::Compute(params, LabelStepOf(dc, params)), B, T, p1, PixelsToUnits(dc, 3, FALSE),
              PixelsToUnits(dc, 6, FALSE));
    if (oldFont) dc->SelectObject(oldFont);
    dc->RestoreDC(saved);

    // The frame, in pixels.
    const int R = c.right;
    const int Hc = c.bottom;
    dc->SelectStockObject(BLACK_PEN);
    Line(dc, 54, Hc - 1, R, Hc - 1);
    const POINT frame[] = {{54, 3}, {54, Hc - 5}, {R - 1, Hc - 5}, {R - 1, 3}};
    dc->Polyline(frame, 4);
    dc->SelectObject(&shadow);
    Line(dc, 53, Hc - 2, R, Hc - 2);
    Line(dc, 53, Hc - 2, 53, Hc);
    Line(dc, 54, 3, R - 1, 3);
    dc->SelectObject(&light);
    Line(dc, 0, 0, R, 0);
    Line(dc, 54, Hc - 4, R - 1, Hc - 4);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);

    if (m_pMedMng && m_pMedMng->GetBlockInfo()->IsBlock()) {
        saved = dc->SaveDC();
        PrepareDC(dc);
        // Starts at 1, so the first block gets no mark. The first start of -1 ends the row.
        for (int b = 1; b < m_pMedMng->GetBlockInfo()->GetBlockCnt(); ++b) {
            const int start = m_pMedMng->GetBlockInfo()->GetBlockStart(b);
            if (start == -1) break;
            DrawBlockMark(dc, start);
        }
        dc->RestoreDC(saved);
    }
}

// Here the frame comes first, in pixels, and the partitions, page band, selection and ticks follow
// in the zoomed mapping. The label font is made before anything is painted, so without it the
// ruler returns with nothing drawn.
void CRulerWnd::DrawVertical(CDC* dc) {
    CRect c;
    GetClientRect(&c);
    const int Wc = c.Width();
    const int Hc = c.Height();
    dc->SetMapMode(MM_TEXT);
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CBrush face(GetSysColor(COLOR_BTNFACE));
    CBrush* oldBrush = dc->SelectObject(&face);
    CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
    CFont font;
    if (!MakeLabelFont(dc, font, 10)) {
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        return;
    }
    CFont* oldFont = font.GetSafeHandle() ? dc->SelectObject(&font) : nullptr;
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc->FillRect(&c, &face);

    // The frame, in pixels.
    Line(dc, Wc - 1, 20, Wc - 1, Hc);
    const POINT frame[] = {{Wc - 19, 20}, {Wc - 5, 20}, {Wc - 5, Hc - 1}, {Wc - 19, Hc - 1}};
    dc->Polyline(frame, 4);
    dc->SelectObject(&shadow);
    const POINT inner[] = {{Wc - 4, 19}, {Wc - 20, 19}, {Wc - 20, Hc - 2}, {Wc - 4, Hc - 2}};
    dc->Polyline(inner, 4);
    Line(dc, Wc - 2, 19, Wc - 2, Hc);
    dc->SelectObject(&light);
    Line(dc, 0, 0, 0, Hc);
    Line(dc, Wc - 4, 19, Wc - 4, Hc - 2);
    dc->SelectStockObject(BLACK_PEN);

    const int saved = dc->SaveDC();
    PrepareDC(dc);
    const rulerscale::Params params = ScaleParams(dc);
    const int R = PixelsToUnits(dc, Wc - 6, TRUE);
    const int L = PixelsToUnits(dc, Wc - 19, TRUE);
    const int p1 = PixelsToUnits(dc, 1, TRUE);
    CSize px(1, 1);
    dc->DPtoLP(&px);
    // Taken from cy, because on this ruler the zoom runs along y.
    const int onePx = std::max(1, std::abs(static_cast<int>(px.cy)));
    const int y21 = ToLogical(CPoint(0, RULER_TOP_HEIGHT)).y;

    // The partitions of the current page.
    if (m_pMedMng && m_nPageValue == 1) {
        CPosMng& pos = *m_pMedMng->GetPosMng();
        const POSITION current = pos.GetCurrentPos(128);
        const bool blockMode = m_pMedMng->GetEditMode() == 3 && m_pMedMng->GetBlockInfo()->IsBlock();
        CRect previous(0, 0, 0, 0);
        for (POSITION at = pos.GetOutInfoHeadPosition(-1, 128); at;) {
            // GetOutInfoNext moves at on to the next entry, so the position of this one is saved
            // first for the comparison with the current one.
            const POSITION here = at;
            CPosOutInfo info;
            pos.GetOutInfoNext(at, info, -1, 128);
            // In block layout only the current block's partitions are shown, along with those
            // whose block number is -2.
            if (blockMode && info.GetBlockNo() != pos.GetCurrentBlock() && info.GetBlockNo() != -2) continue;
            if (CMedGroup* group = info.GetMedGroup()) {
                CRect band = info.GetBlockRect();
                DrawPartition(dc, group->GetName(), band, previous, here == current);
                previous = band;
            }
        }
    }

    // The page band; on a form only the current partition's part of it is white.
    CRect band(L, std::max(0, y21), R + p1, m_sizePage.cy - onePx);
    CBrush window(GetSysColor(COLOR_WINDOW));
    if (m_nPageValue == 0) {
        if (band.top < band.bottom) dc->FillRect(&band, &window);
    } else if (m_pMedMng) {
        CPosOutInfo info;
        if (m_pMedMng->GetPosMng()->GetCurrentOutInfo(info, 128)) {
            CRect part = info.GetBlockRect();
            part.left = band.left + p1;
            part.right = band.right;
            // The part is cut off at the corner above and at the end of the page below, so a
            // scrolled partition stays within the scale.
            part.top = std::max(static_cast<int>(part.top), y21);
            if (part.top < part.bottom) {
                part.bottom = std::min(part.bottom, band.bottom);
                dc->FillRect(&part, &window);
                CPen* old = dc->SelectObject(&shadow);
                CGdiObject* hollow = dc->SelectStockObject(HOLLOW_BRUSH);
                dc->Rectangle(&part);
                dc->SelectObject(hollow);
                dc->SelectObject(old);
            }
        }
    }
    Line(dc, band.right, band.top - onePx, band.left, band.top - onePx);
    dc->LineTo(band.left, band.bottom + onePx);
    CPen* old = dc->SelectObject(&light);
    Line(dc, band.left, band.bottom + onePx, band.right, band.bottom + onePx);
    dc->SelectObject(old);

    // As on the top ruler, the selection goes under the ticks.
    DrawSelect(dc);
    DrawTicks(dc, rulerscale::Compute(params, LabelStepOf(dc, params)), R, L, p1, PixelsToUnits(dc, 3, FALSE),
              PixelsToUnits(dc, 6, FALSE));
    dc->RestoreDC(saved);
    // The label font is local and has to leave the context before the function ends.
    if (oldFont) dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CRulerWnd::DrawPartition(CDC* dc, const CString& name, CRect band, const CRect& previous, BOOL current) {
    CRect c;
    GetClientRect(&c);
    const int Wc = c.Width();
    CRect pixels = band;
    dc->LPtoDP(&pixels);
    // If the partition above ends on the very pixel where this one starts, this one begins a pixel
    // lower, so that the two lines do not cover each other: both at 120 becomes 121. The logical
    // band is recomputed from the pixels to keep the two in step. A partition starting at 0 needs
    // no such test.
    if (band.top != 0) {
        CRect prev = previous;
        dc->LPtoDP(&prev);
        if (prev.bottom == pixels.top) pixels.top += 1;
        band = pixels;
        dc->DPtoLP(&band);
    }
    // X and Y turn fixed pixel places into logical ones, so the band's edges keep their distance
    // from the window's sides at any zoom while the context stays mapped.
    auto X = [&](int pixelX) {
        CPoint p(pixelX, 0);
        dc->DPtoLP(&p);
        return static_cast<int>(p.x);
    };
    auto Y = [&](int pixelY) {
        CPoint p(0, pixelY);
        dc->DPtoLP(&p);
        return static_cast<int>(p.y);
    };
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    // The current partition is told apart by black upper and left edges in place of light ones.
    CPen* old = dc->SelectObject(current ? &black : &light);
    Line(dc, X(Wc - 6), band.top, X(5), band.top);
    dc->LineTo(X(5), band.bottom);
    Line(dc, X(Wc - 2), band.top, X(Wc - 5), band.top);
    dc->SelectObject(&shadow);
    Line(dc, X(4), band.top, X(4), band.bottom);
    dc->LineTo(X(Wc - 6), band.bottom);
    Line(dc, X(Wc - 2), band.bottom, X(Wc - 5), band.bottom);
    if (current) {
        dc->SelectObject(&light);
        const int row = Y(pixels.bottom - 1);
        Line(dc, X(6), row, X(Wc - 19), row);
        Line(dc, X(Wc - 4), row, X(Wc - 2), row);
        // The scale frame's lines give way to the band.
        CPoint page(0, m_sizePage.cy);
        dc->LPtoDP(&page);
        CPen face(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
        dc->SelectObject(&face);
        const int from = pixels.top + 1;
        // The frame lines are wiped only as far as the end of the page, and not at all if the band
        // begins beyond it.
        const int to = std::min(static_cast<int>(pixels.bottom) - 1, static_cast<int>(page.y));
        if (from < page.y)
            for (int x : {Wc - 20, Wc - 4}) Line(dc, X(x), Y(from), X(x), Y(to));
    }
    dc->SelectObject(old);
    if (!m_nDspPartName2) return;
    LOGFONT lf{};
    if (!GetFontMng()->GetLogFont(dc, "Small Fonts", &lf, 0)) return;
    // Six pixels high at every zoom.
    const int six = static_cast<int>(6LL * m_nUnitsPerInch / std::max(1, dc->GetDeviceCaps(LOGPIXELSY)));
    // Dividing by the zoom cancels the mapping's enlargement. With 720 units and 96 pixels per
    // inch six pixels are 45 units; at 200 % the height becomes 22, which the mapping doubles to
    // about 45 again.
    lf.lfHeight = std::abs(six) * 100 / std::max(1, m_nZoom);
    lf.lfWidth = 0;
    lf.lfWeight = FW_NORMAL;
    CFont font;
    // If the font cannot be made, the name is written in the font already selected.
    CFont* oldFont = font.CreateFontIndirect(&lf) ? dc->SelectObject(&font) : nullptr;
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
    if (current)
        dc->TextOut(X(7), Y(pixels.bottom) - 1, name);
    else
        dc->TextOut(X(6) + 1, Y(pixels.bottom - 1), name);
    if (oldFont) dc->SelectObject(oldFont);
    // The tick labels are drawn later with the same context and need the window text colour back.
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
}

// The band is cut in pixels, where the corner has a fixed size, and then converted back because
// the context stays mapped. With a left width of 55, a selection from pixel 20 to 90 is filled
// from 55 to 90.
void CRulerWnd::DrawSelect(CDC* dc) {
    const int extent = m_bHorizontal ? m_rcSelect.Width() : m_rcSelect.Height();
    if (extent == 0) return;
    CRect c;
    GetClientRect(&c);
    CRect px = m_rcSelect;
    dc->LPtoDP(&px);
    px.NormalizeRect();
    CRect band = m_bHorizontal
                     ? CRect(std::max(static_cast<int>(px.left), RULER_LEFT_WIDTH), 4, px.right, c.bottom - 5)
                     : CRect(c.right - 19, std::max(static_cast<int>(px.top), RULER_TOP_HEIGHT), c.right - 5,
                             px.bottom);
    // Nothing is left when the selection has been scrolled completely behind the corner.
    if (band.left >= band.right || band.top >= band.bottom) return;
    dc->DPtoLP(&band);
    band.NormalizeRect();
    CBrush highlight(GetSysColor(COLOR_HIGHLIGHT));
    dc->FillRect(&band, &highlight);
}

void CRulerWnd::DrawBlockMark(CDC* dc, int x) {
    CRect c;
    GetClientRect(&c);
    CPoint at(x, 0);
    dc->LPtoDP(&at);
    const int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    // With the origin at the block's start the shape can be given in plain pixels and keeps its
    // size at any zoom.
    dc->SetViewportOrg(at.x, at.y);
    const POINT hexagon[] = {{0, 1}, {0, 11}, {4, 7}, {4, 5}, {6, 5}, {6, 1}};
    CBrush face(GetSysColor(COLOR_BTNFACE));
    CBrush* oldBrush = dc->SelectObject(&face);
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    // Filled without an outline first. The relief lines come next, and the black outline is drawn
    // last with a hollow brush, so that it does not paint over them.
    dc->Polygon(hexagon, 6);
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    dc->SelectObject(&light);
    const POINT relief[] = {{1, 10}, {1, 2}, {6, 2}};
    dc->Polyline(relief, 3);
    dc->SelectObject(&shadow);
    Line(dc, 1, 9, 4, 6);
    Line(dc, 0, c.Height() - 4, 0, c.Height() - 1);
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Polygon(hexagon, 6);
    // The brush and pens made here are destroyed on return, so the context's former objects are
    // selected again first.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->RestoreDC(saved);
}

// Works in plain window pixels whatever mapping the caller left, and restores that mapping at the
// end.
void CRulerWnd::DrawCorner(CDC* dc) {
    const int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Two overlapping rectangles, 53 by 19 and 18 by 21, clear an L-shaped area instead of one
    // full block. Their sizes belong with the fixed coordinates of the lines below.
    dc->FillSolidRect(CRect(0, 0, 53, 19), face);
    dc->FillSolidRect(CRect(0, 0, 18, 21), face);
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CGdiObject* old = dc->SelectStockObject(BLACK_PEN);
    Line(dc, 54, 4, 54, 17);
    Line(dc, 50, 20, 35, 20);
    dc->SelectObject(&light);
    Line(dc, 0, 0, 0, 21);
    Line(dc, 0, 0, 55, 0);
    Line(dc, 55, 17, 53, 17);
    dc->SelectObject(&shadow);
    Line(dc, 53, 4, 53, 17);
    Line(dc, 50, 19, 35, 19);
    dc->LineTo(35, 21);
    Line(dc, 55, 19, 53, 19);
    Line(dc, 54, 3, 53, 3);
    dc->SelectObject(old);
    dc->RestoreDC(saved);
}
