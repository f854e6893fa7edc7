// The colour and pattern wells of the format bar.
#include "wells.h"

#include <new>

#include "cmnmessage.h"
#include "plat/dc.h"
#include "plat/font.h"
#include "plat/winapp.h"

// Runs the small popup windows in which a colour or fill pattern is picked by mouse or keyboard.
// Create makes a hidden window once, and each Show lays out the cells again and brings it up.
// Pressing and dragging moves the hot cell; releasing or Enter stores the chosen cell, notifies
// the owner and closes the well. Losing the focus closes it too. The layout, hot cell and chosen
// cell are shared between the CWell base and both wells, and the chosen cell survives closing.
IMPLEMENT_DYNAMIC(CWell, CMiniFrameWnd)
IMPLEMENT_DYNCREATE(CColorWell, CWell)
IMPLEMENT_DYNCREATE(CPatternWell, CWell)

namespace {

// Without WS_VISIBLE the window stays hidden until PlaceWell brings it up.
constexpr DWORD kWellStyle = WS_POPUP | MFS_SYNCACTIVE;

// Makes the hidden popup of a well; framed tells whether the client area
// is the whole window, so everything is drawn inside a black frame.
BOOL CreateWell(CMiniFrameWnd& well, const wellgeom::Layout& layout, CWnd* pOwner, bool& framed) {
    CRect rc = layout.window;
    if (!well.Create(nullptr, "ColorWell", kWellStyle, rc, pOwner)) return FALSE;
    CRect client;
    CRect window;
    well.GetClientRect(&client);
    well.GetWindowRect(&window);
    // The window rectangle comes in screen coordinates and must be converted before it can be
    // compared. They are equal only if there is no border outside the client area.
    well.ScreenToClient(&window);
    framed = client == window;
    return TRUE;
}

// Puts a well at a screen point on top, keeping its size, and activates it.
void PlaceWell(CMiniFrameWnd& well, const wellgeom::Layout& layout, int x, int y) {
    well.SetWindowPos(&CWnd::wndTop, x, y, layout.window.Width(), layout.window.Height(), SWP_NOACTIVATE);
    well.ActivateFrame(-1);
    // The focus matters: arrow keys, Enter and Escape arrive through it, and its loss is what
    // closes the well.
    well.SetFocus();
    well.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void SendToOwner(CWnd* owner, UINT nID) {
    // Without an owner the notice goes to the main window, and without that it is dropped.
    if (!owner && AfxGetApp()) owner = AfxGetApp()->m_pMainWnd;
    if (owner) owner->SendMessage(WM_COMMAND, nID, 0);
}

void Line(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    // LineTo leaves out its end point, so lines that should cover the last pixel are drawn one
    // further.
    dc.LineTo(x2, y2);
}

// The frame and the button face behind the cells.
void PaintBackground(CDC& dc, const CRect& client, bool framed) {
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (framed) {
        CBrush black(RGB(0, 0, 0));
        dc.FrameRect(&client, &black);
    }
}

// A swatch sunken into the cell: shadow left and top, highlight right and bottom.
CRect SunkenSwatch(CDC& dc, const CRect& cell, CSize size) {
    // A cell at (10, 10) with a size of 12 gives the swatch (12, 12)-(24, 24), its shadow at 11
    // and its highlight at 24, both just outside the returned area.
    CRect swatch(cell.left + 2, cell.top + 2, cell.left + 2 + size.cx, cell.top + 2 + size.cy);
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* old = dc.SelectObject(&shadow);
    Line(dc, swatch.left - 1, swatch.bottom, swatch.left - 1, swatch.top - 1);
    Line(dc, swatch.left - 1, swatch.top - 1, swatch.right + 1, swatch.top - 1);
    dc.SelectObject(&light);
    Line(dc, swatch.right, swatch.top, swatch.right, swatch.bottom);
    Line(dc, swatch.left - 1, swatch.bottom, swatch.right + 1, swatch.bottom);
    // The old pen must be back before the two local pens are destroyed.
    dc.SelectObject(old);
    return swatch;
}

// The label strip, the hot cell's frame and the hot cell's name.
void PaintLabel(CDC& dc, const wellgeom::Layout& layout, int hot, const CRect& rcHot, const CString& text) {
    CRect strip = layout.label;
    strip.DeflateRect(1, 1);
    dc.FillSolidRect(&strip, GetSysColor(COLOR_WINDOW));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen face(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    CPen* old = dc.SelectObject(&shadow);
    Line(dc, strip.left, strip.bottom - 1, strip.left, strip.top);
    Line(dc, strip.left, strip.top, strip.right, strip.top);
    dc.SelectObject(&face);
    Line(dc, strip.right - 1, strip.top, strip.right - 1, strip.bottom - 1);
    Line(dc, strip.left, strip.bottom - 1, strip.right, strip.bottom - 1);
    dc.SelectObject(old);
    if (hot < 0) return;
    CBrush highlight(GetSysColor(COLOR_HIGHLIGHT));
    dc.FrameRect(&rcHot, &highlight);
    CRect rcText = layout.label;
    rcText.DeflateRect(2, 2);
    // The 9-point label, smaller where a long name would not fit the strip
    // (the pattern names are wider than the five cells above them).
    CFont font;
    CFont* oldFont = nullptr;
    // Tries 9, 8.5 and so on down to 6 points, and keeps 6 even if the name is still too wide.
    for (int size = 90; size >= 60; size -= 5) {
        if (font.GetSafeHandle()) {
            // The font is taken out of the device context first, since one still selected must not
            // be deleted. oldFont is the context's own font in every round.
            dc.SelectObject(oldFont);
            font.DeleteObject();
        }
        if (!font.CreatePointFont(size, MyLoadString(56), &dc)) break;
        oldFont = dc.SelectObject(&font);
        if (dc.GetTextExtent(text).cx <= rcText.Width()) break;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(text, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (oldFont) dc.SelectObject(oldFont);
}

// The hover step both wells share: the cell under the point becomes the hot
// one, and the changed rectangles are painted at once.
void HoverWell(CWnd& well, const wellgeom::Layout& layout, bool cellsOnly, CPoint point, int& hot, CRect& rcHot) {
    CRect hit;
    int index = wellgeom::HitTest(layout, point, cellsOnly, &hit);
    // Staying on the same cell, or staying outside, repaints nothing and so avoids flicker while
    // dragging.
    if (index == hot) return;
    CRect strip = layout.label;
    if (index >= 0) {
        // The old rectangle is invalidated before rcHot is overwritten, or the old frame would
        // stay on screen.
        if (hot >= 0) well.InvalidateRect(&rcHot, TRUE);
        rcHot = hit;
        hot = index;
        well.InvalidateRect(&rcHot, TRUE);
        strip.DeflateRect(2, 3);
        well.InvalidateRect(&strip, TRUE);
    } else if (hot >= 0) {
        well.InvalidateRect(&rcHot, TRUE);
        well.InvalidateRect(&strip, TRUE);
        hot = -1;
        rcHot.SetRectEmpty();
    }
    well.UpdateWindow();
}

// The cell an arrow key moves the named cell to (from the chosen one when
// none is named), or -1 for a key that moves nothing.
int StepCell(const wellgeom::Layout& layout, int hot, int chosen, UINT key) {
    // With 4 columns and 16 cells, right from 3 gives 4, the start of the next row, while down
    // from 14 would give 18 and so stays at 14.
    int from = hot >= 0 ? hot : chosen;
    int to = from;
    switch (key) {
    case VK_LEFT: to = from - 1; break;
    case VK_RIGHT: to = from + 1; break;
    case VK_UP: to = from - layout.columns; break;
    case VK_DOWN: to = from + layout.columns; break;
    default: return -1;
    }
    return to >= 0 && to < layout.cells ? to : from;
}

// Names a cell as the mouse would, over its centre.
void HoverCell(CWnd& well, const wellgeom::Layout& layout, bool cellsOnly, int cell, int& hot, CRect& rcHot) {
    // This also drops the -1 that StepCell returns for other keys.
    if (cell < 0 || cell >= layout.cells) return;
    HoverWell(well, layout, cellsOnly, wellgeom::CellRect(layout, cell).CenterPoint(), hot, rcHot);
}

}  // namespace

// --- CWell --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWell, CMiniFrameWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CWell::Create(const CSize& sizeCell, int nCells, int nColumns, CWnd* pOwner) {
    m_pOwner = pOwner;
    // The frame is not known until the window exists, so the first layout assumes none. The
    // measured answer is stored for the layouts that Show computes, which is why Create must come
    // before Show.
    m_layout = wellgeom::Compute(sizeCell, nCells, nColumns, false);
    bool framed = false;
    if (!CreateWell(*this, m_layout, pOwner, framed)) return FALSE;
    m_layout.framed = framed;
    return TRUE;
}

void CWell::Hover(CPoint point) { HoverWell(*this, m_layout, m_bCellsOnly, point, m_nHot, m_rcHot); }

void CWell::Step(UINT nChar) {
    HoverCell(*this, m_layout, m_bCellsOnly, StepCell(m_layout, m_nHot, m_nChosen, nChar), m_nHot, m_rcHot);
}

void CWell::OnLButtonDown(UINT, CPoint point) {
    // With the mouse captured, the release arrives even when it happens outside the well.
    SetCapture();
    m_bTracking = TRUE;
    Hover(point);
}

void CWell::OnMouseMove(UINT, CPoint point) {
    // Moving without a pressed button does not change the hot cell.
    if (m_bTracking) Hover(point);
}

void CWell::OnKillFocus(CWnd*) {
    // Hiding the well can itself take the focus away; the test keeps a hidden well from sending a
    // second ID_WELL_CLOSE.
    if (IsWindowVisible()) Close();
}

void CWell::Notify(UINT nID) { SendToOwner(m_pOwner, nID); }

void CWell::Close() {
    if (m_bTracking) {
        m_bTracking = FALSE;
        ReleaseCapture();
    }
    ShowWindow(SW_HIDE);
    // Sent last, when the well is already hidden and the mouse is free.
    Notify(ID_WELL_CLOSE);
}

// --- CColorWell ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CColorWell, CWell)
    ON_WM_PAINT()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CColorWell::Show(int x, int y, const COLORREF* pColors, int nMode, int nCells) {
    if (nMode != 0 && nMode != 1) return;
    // Cell size and frame come from the earlier layout; only the number of cells changes, in 4
    // columns.
    m_layout = wellgeom::Compute(m_layout.cell, nCells, 4, m_layout.framed);
    // The colours are not copied: the array needs nCells entries and must stay valid for as long
    // as the well can be painted.
    m_pColors = pColors;
    m_nMode = nMode;
    // Only the hot cell is reset. The chosen one stays, and the arrow keys start from it.
    m_nHot = -1;
    m_rcHot.SetRectEmpty();
    PlaceWell(*this, m_layout, x, y);
}

void CColorWell::OnPaint() {
    CPaintDC dc(this);
    if (!m_pColors) return;
    CRect client;
    GetClientRect(&client);
    PaintBackground(dc, client, m_layout.framed);
    for (int i = 0; i < m_layout.cells; ++i) {
        CRect swatch = SunkenSwatch(dc, wellgeom::CellRect(m_layout, i), m_layout.cell);
        dc.FillSolidRect(&swatch, m_pColors[i]);
    }
    // The names follow the cells in the string table: cell 0 is string 270 and cell 3 is 273.
    CString label = m_nHot >= 0 ? CString(MyLoadString(270 + m_nHot)) : CString();
    PaintLabel(dc, m_layout, m_nHot, m_rcHot, label);
}

void CColorWell::OnRButtonDown(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CColorWell::Choose(int index, UINT itemId, UINT ovdId) {
    if (index >= 0) {
        // Stored before the notice, because the owner handles that at once and may ask for the
        // choice. A negative index only closes the well.
        m_nChosen = index;
        Notify(m_nMode == 0 ? itemId : ovdId);
    }
    Close();
}

void CColorWell::Release(CPoint point, UINT itemId, UINT ovdId) {
    // The cell is found again from the release point and not taken from the hot cell.
    Choose(wellgeom::HitTest(m_layout, point, false), itemId, ovdId);
}

void CColorWell::OnLButtonUp(UINT, CPoint point) { Release(point, ID_WELL_ITEMCOLOR, ID_WELL_OVDCOLOR); }

void CColorWell::OnRButtonUp(UINT, CPoint point) { Release(point, ID_WELL_ITEMBACK, ID_WELL_OVDBACK); }

void CColorWell::OnKeyDown(UINT nChar, UINT, UINT) {
    if (nChar == VK_ESCAPE) {
        Close();
    } else if (nChar == VK_RETURN) {
        // Enter acts as the left button and Shift+Enter as the right one.
        if (GetKeyState(VK_SHIFT) < 0)
            Choose(m_nHot, ID_WELL_ITEMBACK, ID_WELL_OVDBACK);
        else
            Choose(m_nHot, ID_WELL_ITEMCOLOR, ID_WELL_OVDCOLOR);
    } else {
        Step(nChar);
    }
}

// --- CPatternWell -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPatternWell, CWell)
    ON_WM_PAINT()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CPatternWell::~CPatternWell() { FreePatterns(); }

void CPatternWell::FreePatterns() {
    for (CBrush* brush : m_pBrushes) delete brush;
    for (CBitmap* bitmap : m_pBitmaps) delete bitmap;
    // Emptied lists make a second call harmless, as happens when a closed well is destroyed.
    m_pBrushes.clear();
    m_pBitmaps.clear();
}

void CPatternWell::Show(int x, int y, int nMode) {
    m_nHot = -1;
    m_rcHot.SetRectEmpty();
    m_nMode = nMode;
    m_layout = wellgeom::Compute(m_layout.cell, wellgeom::PatternCells(nMode), 5, m_layout.framed);
    // The lists of an earlier opening are freed before they are filled again, as the number of
    // patterns depends on the mode.
    FreePatterns();
    int count = 0;
    const int* ids = wellgeom::PatternBitmaps(nMode, &count);
    try {
        // One entry more than the patterns, as the solid brush of the all-zero
        // image closes both lists.
        m_pBrushes.assign(static_cast<size_t>(count) + 1, nullptr);
        m_pBitmaps.assign(static_cast<size_t>(count) + 1, nullptr);
        // All entries start as null, so FreePatterns can clean up if memory runs out halfway. The
        // loop leaves the last entry null, and OnPaint does not count it.
        for (int i = 0; i < count; ++i) {
            const auto* rows = wellgeom::PatternRows(ids[i]);
            // Monochrome rows are word-aligned: one byte of image, one of padding.
            BYTE bits[16] = {};
            // Row 3 goes to byte 6. A pattern without rows leaves the whole image at zero.
            for (int r = 0; r < 8 && rows; ++r) bits[2 * r] = (*rows)[r];
            m_pBitmaps[i] = new CBitmap;
            m_pBitmaps[i]->CreateBitmap(8, 8, 1, 1, bits);
            m_pBrushes[i] = new CBrush;
            m_pBrushes[i]->CreatePatternBrush(m_pBitmaps[i]);
        }
    } catch (const std::bad_alloc&) {
        FreePatterns();
        frMessageBox(2, 0);
        // The well is not shown when its patterns could not be made.
        return;
    }
    PlaceWell(*this, m_layout, x, y);
}

signed char CPatternWell::GetHatchPattern() const { return wellgeom::PatternCode(m_nMode, m_nChosen); }

BOOL CPatternWell::IsHatchValid() const { return wellgeom::IsHatchValid(m_nMode, m_nChosen) ? TRUE : FALSE; }

CString CPatternWell::CellLabel(int nMode, int nCell) {
    CString suffix = MyLoadString(425);
    // In mode 0, cells 1 to 17 use strings 237 to 253 with the suffix, and cell 18 starts again at
    // 219 + 18 = 237 without it. In the other modes, cells 1 and 11 both use string 545. Cell 0
    // shows the suffix alone.
    const int half = nMode == 0 ? 17 : 10;
    const UINT first = nMode == 0 ? 236 : 544;   // the names of the outlined group
    const UINT second = nMode == 0 ? 219 : 534;  // the same names, for the plain group
    if (nCell <= 0) return suffix;
    if (nCell <= half) return CString(MyLoadString(first + nCell)) + " " + suffix;
    return MyLoadString(second + nCell);
}

void CPatternWell::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintBackground(dc, client, m_layout.framed);
    // The spare last entry is taken off. Once the patterns are freed this gives -1, and the cells
    // are painted without any.
    const int patterns = static_cast<int>(m_pBrushes.size()) - 1;
    const int outlined = m_layout.cells / 2;
    CBrush text(GetSysColor(COLOR_WINDOWTEXT));
    // A monochrome pattern brush draws its 0 bits in the text colour and its 1 bits in the
    // background colour, so both must be set before the cells are filled.
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    for (int i = 0; i < m_layout.cells; ++i) {
        CRect swatch = SunkenSwatch(dc, wellgeom::CellRect(m_layout, i), m_layout.cell);
        dc.FillSolidRect(&swatch, GetSysColor(COLOR_WINDOW));
        CRect inner = swatch;
        if (i <= outlined) {
            dc.FrameRect(&swatch, &text);
            inner.DeflateRect(1, 1);
        }
        if (i == 0 || patterns <= 0) continue;
        // Cell 0 has no pattern and the two groups repeat the same ones: with 17 patterns, cells 1
        // and 18 both use pattern 0.
        const int pattern = (i - 1) % patterns;
        if (m_pBrushes[pattern]) dc.FillRect(&inner, m_pBrushes[pattern]);
    }
    PaintLabel(dc, m_layout, m_nHot, m_rcHot, m_nHot >= 0 ? CellLabel(m_nMode, m_nHot) : CString());
}

void CPatternWell::OnLButtonUp(UINT, CPoint point) {
    int index = wellgeom::HitTest(m_layout, point, true);
    if (index >= 0) m_nChosen = index;
    // Sent even when the release hits no cell; the earlier choice then still stands.
    Notify(ID_WELL_HATCH);
    Close();
}

void CPatternWell::OnRButtonDown(UINT, CPoint) { Close(); }

void CPatternWell::OnKeyDown(UINT nChar, UINT, UINT) {
    if (nChar == VK_ESCAPE) {
        Close();
    } else if (nChar == VK_RETURN) {
        // Enter with no hot cell confirms the earlier choice.
        if (m_nHot >= 0) m_nChosen = m_nHot;
        Notify(ID_WELL_HATCH);
        Close();
    } else {
        Step(nChar);
    }
}

void CPatternWell::OnRButtonUp(UINT, CPoint) {
    // The press has normally closed the well already, so the release does something only if it is
    // still visible.
    if (IsWindowVisible()) Close();
}

// The patterns are made again at each opening.
void CPatternWell::Close() {
    // The brushes go before the base class hides the well and tells the owner; a repaint in
    // between finds empty lists and draws no patterns.
    FreePatterns();
    CWell::Close();
}
