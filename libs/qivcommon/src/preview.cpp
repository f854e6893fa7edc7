// The schematic preview windows of the pages.
#include "preview.h"

#include <algorithm>

#include "plat/dc.h"
#include "plat/gdi.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kItemFill = RGB(224, 224, 224);

COLORREF InkOf(bool marked) { return marked ? CPrvwWnd::kMarkColor : kInk; }

void Line(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color, int width = 1) {
    // The pen is local, so the old one must be selected again before the function ends: GDI does
    // not delete a pen that is still selected. LineTo leaves out the end point itself.
    CPen pen(PS_SOLID, width, color);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SelectObject(old);
}

// A rectangle outline, filled when fill is not the paper.
void Box(CDC* dc, const CRect& r, COLORREF outline, COLORREF fill = kPaper, bool ellipse = false) {
    CPen pen(PS_SOLID, 1, outline);
    // The brush paints in the paper colour too, so a box with the default fill covers what was
    // drawn beneath it.
    CBrush brush(fill);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    if (ellipse)
        dc->Ellipse(&r);
    else
        dc->Rectangle(&r);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void Text(CDC* dc, const CString& text, CRect r, COLORREF color, UINT format) {
    // The background is transparent so that a box's fill shows between the letters, and
    // DT_NOPREFIX draws an ampersand as it is instead of underlining the next letter.
    int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF oldColor = dc->SetTextColor(color);
    dc->DrawText(text, &r, format | DT_NOPREFIX);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

// The area inside the window's margin where the picture lies.
CRect Inner(const CRect& client, int margin = 8) {
    CRect r = client;
    // In a small window the edges cross: a width of 20 with a margin of 12 gives left 12 and right
    // 8. The Draw methods test for such an empty rectangle and stop.
    r.DeflateRect(margin, margin);
    return r;
}

}  // namespace

// --- CPrvwWnd -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPrvwWnd, CWnd)

BEGIN_MESSAGE_MAP(CPrvwWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CPrvwWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // The two class styles repaint the whole window on a change of size, which the drawings need
    // because they are laid out from the client area.
    return CWnd::Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), lpszWindowName, dwStyle, rect,
                        pParentWnd, nID);
}

BOOL CPrvwWnd::OnEraseBkgnd(CDC*) { return TRUE; }  // the paint covers everything

void CPrvwWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The fill comes before Draw because nothing has erased the window. It is also what remains
    // visible when a Draw returns early for lack of room.
    dc.FillSolidRect(&client, kPaper);
    Draw(&dc, client);
}

// --- CCharPrvwWnd ------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCharPrvwWnd, CPrvwWnd)

void CCharPrvwWnd::Draw(CDC* dc, const CRect& client) {
    CRect item = Inner(client, 12);
    if (item.IsRectEmpty()) return;
    Box(dc, item, kInk, kItemFill);
    // The text starts a third into the item; the marked distance runs from
    // the item's edge to it.
    bool vertical = m_nOrient == 3;
    // In an item 90 wide and 60 high, the text starts 30 to the right of its left edge and 20
    // below its top.
    int x = item.left + item.Width() / 3, y = item.top + item.Height() / 3;
    CRect text = vertical ? CRect(x, y, x + 16, item.bottom - 2) : CRect(x, y, item.right - 2, y + 16);
    if (vertical) {
        std::string s = m_strSample.str();
        // Upright text is stacked in cells 14 pixels high, and the loop ends at the first cell
        // that would reach past the bottom of the text area.
        CRect cell(text.left, text.top, text.right, text.top + 14);
        for (size_t i = 0; i < s.size() && cell.bottom <= text.bottom; ++i, cell.OffsetRect(0, 14))
            Text(dc, CString(s[i]), cell, kInk, DT_CENTER | DT_SINGLELINE);
    } else {
        Text(dc, m_strSample, text, kInk, DT_LEFT | DT_SINGLELINE);
    }
    // Selection 0 marks the distance from the top edge and 1 the distance from the left edge. The
    // marked line is also drawn thicker.
    Line(dc, x, item.top, x, y, InkOf(m_nSelect == 0), m_nSelect == 0 ? 2 : 1);
    Line(dc, item.left, y, x, y, InkOf(m_nSelect == 1), m_nSelect == 1 ? 2 : 1);
}

// --- CRectPrvwWnd ----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRectPrvwWnd, CPrvwWnd)

void CRectPrvwWnd::Draw(CDC* dc, const CRect& client) {
    CRect f = Inner(client, 14);
    if (f.IsRectEmpty()) return;
    // The ellipse has its own selections: 4 and 5 mark the centre's distance from the top and from
    // the left, 6 and 7 the horizontal and vertical radius. It returns early, since the edge marks
    // below belong to the rectangle.
    if (m_nKind == 4) {
        Box(dc, f, kInk, kPaper, true);
        CPoint c = f.CenterPoint();
        Line(dc, c.x, client.top + 2, c.x, c.y, InkOf(m_nSelect == 4), m_nSelect == 4 ? 2 : 1);
        Line(dc, client.left + 2, c.y, c.x, c.y, InkOf(m_nSelect == 5), m_nSelect == 5 ? 2 : 1);
        Line(dc, c.x, c.y, f.right, c.y, InkOf(m_nSelect == 6), m_nSelect == 6 ? 2 : 1);
        Line(dc, c.x, c.y, c.x, f.bottom, InkOf(m_nSelect == 7), m_nSelect == 7 ? 2 : 1);
        return;
    }
    Box(dc, f, kInk, m_nKind == 2 ? kPaper : kItemFill);
    if (m_nKind == 0) {  // bars
        // Steps of 3, 4 and 5 pixels alternate with bar widths of 1 and 2, so a gap of at least
        // one pixel remains. The bars start at offsets 4, 7, 11, 16 and 19 from the left edge.
        for (int x = f.left + 4, i = 0; x + 2 < f.right - 3; x += (i % 3) + 3, ++i)
            dc->FillSolidRect(x, f.top + 4, 1 + i % 2, f.Height() - 8, kInk);
    } else if (m_nKind == 1 || m_nKind == 3 || m_nSub == 3) {  // a picture: a cross
        Line(dc, f.left, f.top, f.right - 1, f.bottom - 1, kInk);
        Line(dc, f.left, f.bottom - 1, f.right - 1, f.top, kInk);
    }
    // The marked edge.
    switch (m_nSelect) {
    // The right and bottom marks are drawn one pixel further in, because a rectangle's right and
    // bottom coordinates lie just outside the drawn box. Other selections mark nothing.
    case 0: Line(dc, f.left, f.top, f.right, f.top, kMarkColor, 3); break;
    case 1: Line(dc, f.left, f.top, f.left, f.bottom, kMarkColor, 3); break;
    case 2: Line(dc, f.left, f.bottom - 1, f.right, f.bottom - 1, kMarkColor, 3); break;
    case 3: Line(dc, f.right - 1, f.top, f.right - 1, f.bottom, kMarkColor, 3); break;
    default: break;
    }
}

// --- CBmpItmPrvwWnd ----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBmpItmPrvwWnd, CPrvwWnd)

void CBmpItmPrvwWnd::Draw(CDC* dc, const CRect& client) {
    CRect area = Inner(client, 10);
    if (area.IsRectEmpty()) return;
    // The mark is 16 pixels square and shrinks only when the area is lower than that.
    int side = std::min(16, area.Height());
    int top = m_bBaseBottom ? area.bottom - side : area.top + (area.Height() - side) / 2;
    CRect mark(area.left, top, area.left + side, top + side);
    Box(dc, mark, InkOf(m_nSelect == 0), kPaper, m_nKind == 5);
    if (m_nKind == 5) {
        CRect dot = mark;
        // With a side of 16, each edge moves in by 5 and leaves a dot 6 pixels wide.
        dot.DeflateRect(side / 4 + 1, side / 4 + 1);
        Box(dc, dot, kInk, kInk, true);
    } else {
        // Two strokes form a tick. With a side of 16 they run from (3, 8) through (7, 12) to (13,
        // 3), counted from the mark's corner.
        Line(dc, mark.left + 3, mark.top + side / 2, mark.left + side / 2 - 1, mark.bottom - 4, kInk, 2);
        Line(dc, mark.left + side / 2 - 1, mark.bottom - 4, mark.right - 3, mark.top + 3, kInk, 2);
    }
    // The label: a bar standing for its text, on the mark's base line when asked.
    int labelTop = m_bBaseBottom ? mark.bottom - 8 : mark.top + (side - 8) / 2;
    // The bar takes the width left beside the mark; in a window too narrow for it the rectangle is
    // empty and nothing is drawn.
    CRect label(mark.right + 6, labelTop, area.right, labelTop + 8);
    if (!label.IsRectEmpty()) dc->FillSolidRect(&label, m_nSelect == 1 ? kMarkColor : kItemFill);
}

// --- CRepeatPreview ----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRepeatPreview, CPrvwWnd)

void CRepeatPreview::Draw(CDC* dc, const CRect& client) {
    CRect area = Inner(client, 12);
    if (area.IsRectEmpty()) return;
    // The counts are limited to what can be shown, and a count of zero or less still draws one
    // copy.
    int cols = std::clamp(m_nCols, 1, kMaxShown), rows = std::clamp(m_nRows, 1, kMaxShown);
    int cellW = area.Width() / cols, cellH = area.Height() / rows;
    // Each box is drawn 2 pixels inside its cell on every side, so a cell of 6 leaves a box of
    // only 2.
    if (cellW < 6 || cellH < 6) return;
    // The copies, numbered in the order they fill.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            CRect cell(area.left + c * cellW + 2, area.top + r * cellH + 2, area.left + (c + 1) * cellW - 2,
                       area.top + (r + 1) * cellH - 2);
            bool first = r == 0 && c == 0;
            Box(dc, cell, InkOf((m_nSelect & REPPRV_TOTAL) != 0), first ? kItemFill : kPaper);
            // With 3 columns and 2 rows, the first cell of the second row is number 4 when filling
            // goes to the right first, and number 2 when it goes down first. The numbering follows
            // the limited counts, not the members.
            int order = m_bRightFirst ? r * cols + c : c * rows + r;
            CString number;
            number.Format("%d", order + 1);
            // The sample replaces the number in the first copy only, and only for kind 1; if it is
            // empty the number 1 stays.
            CString text = m_nKind == 1 && first && !m_strSample.IsEmpty() ? m_strSample : number;
            Text(dc, text, cell, kInk, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    // Counts along the edges, pitches between the first two copies.
    Line(dc, area.left, area.top - 6, area.left + cols * cellW, area.top - 6, InkOf(m_nSelect & REPPRV_HCOUNT));
    // Both count lines are drawn whether selected or not and change only their colour, while the
    // pitch lines below appear only when selected. The lines end at the last cell, not at the
    // area's edge, because the division may leave some pixels over.
    Line(dc, area.left - 6, area.top, area.left - 6, area.top + rows * cellH, InkOf(m_nSelect & REPPRV_VCOUNT));
    // Runs from the left edge of the first box to that of the second, which is exactly one cell
    // width.
    if (m_nSelect & REPPRV_HPITCH) Line(dc, area.left + 2, area.top + cellH / 2, area.left + cellW + 2,
                                        area.top + cellH / 2, kMarkColor, 2);
    if (m_nSelect & REPPRV_VPITCH) Line(dc, area.left + cellW / 2, area.top + 2, area.left + cellW / 2,
                                        area.top + cellH + 2, kMarkColor, 2);
}

// --- CRepeatCopyPreview --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRepeatCopyPreview, CRepeatPreview)

void CRepeatCopyPreview::Draw(CDC* dc, const CRect& client) {
    CRect grid = client;
    // Keeps a strip at the bottom free for the squares, which are 10 pixels wide and set 14 apart.
    // They are drawn even when the grid has no room and is left out.
    grid.bottom -= 14;
    CRepeatPreview::Draw(dc, grid);
    // One square per kind of object copied: filled when copied now, framed in
    // the mark colour when that differs from the start.
    for (int i = 0; i < 4; ++i) {
        CRect sq(client.left + 12 + i * 14, client.bottom - 12, client.left + 22 + i * 14, client.bottom - 2);
        // Both flags are compared as true or false, so two different nonzero values do not count
        // as a change.
        bool changed = (m_bTarget[i] != 0) != (m_bInitTarget[i] != 0);
        Box(dc, sq, InkOf(changed), m_bTarget[i] ? kInk : kPaper);
    }
}
