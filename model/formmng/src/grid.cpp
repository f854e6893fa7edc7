/*
 * Draws the form's grid, moves points onto it, and loads, saves and edits its settings. Draw works
 * out the clip, colour and pens, gathers them in a GridPaint and passes that to one of four loops,
 * chosen by lines or dots and by fixed or divided spacing. Compulsion snaps each axis by itself,
 * through SnapFixed or SnapDivided according to the unit. SetRegistry exchanges the settings with
 * a store, and PropertyGrid has a CPpsGrid sheet edit them.
 */
#include "grid.h"

#include <algorithm>
#include <cmath>

#include "cmnmessage.h"
#include "cmnsettings.h"
#include "gridsheet.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "registrydata.h"

namespace {

constexpr int kLUnitInch = 7200;  // one inch in tenths of the internal unit
// 7200 / 2.54 is 2834.6, rounded up.
constexpr int kLUnitCm = 2835;    // one centimetre
constexpr int kLUnitFixed = 100;  // one internal unit
constexpr int kExpUnitMax = 63;   // the records keep the division in six bits
constexpr int kColours = 32;      // entries of a colour table
constexpr double kCmPerInch = 2.54;

int KeepIn(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// The first index of a fixed-interval loop: the cell that holds the clip's
// edge, one earlier when positive so that a line just before it is drawn.
int FirstIndex(int edge, int step) {
    // An edge at 250 with a step of 100 lies in cell 2, so the loop starts at 1; an edge at 50
    // gives 0. The step must not be 0.
    int i = edge / step;
    return i > 0 ? i - 1 : i;
}

// The state the drawing loops share.
struct GridPaint {
    CDC* dc;
    CRect clip;
    CRect area;  // the grid rectangle
    // Number of cells across and down, possibly fractional; 0 when there is nothing to divide.
    // Used by the divided loops.
    double nx, ny;
    int px, py;  // one device pixel in logical units
    int ex, ey;  // emphasis intervals, 0 when off
    CPen* normal;
    CPen* emphasis;
    COLORREF colour;

    // The interval is tested first, since 0 stands for off and must not reach the remainder.
    bool Emphasised(int interval, int i) const { return interval != 0 && i % interval == 0; }
    // A dot is emphasised just where an emphasised column meets an emphasised row, so both
    // intervals must be on.
    bool EmphasisedDot(int i, int j) const { return ex != 0 && ey != 0 && i % ex == 0 && j % ey == 0; }
    void Line(int x1, int y1, int x2, int y2, CPen* pen) const {
        dc->SelectObject(pen);
        dc->MoveTo(x1, y1);
        dc->LineTo(x2, y2);
    }
    void Cross(int x, int y) const {
        // LineTo leaves out its end point, so 16 on the far side balances 15 on the near side.
        Line(x - 15, y, x + 16, y, emphasis);
        Line(x, y - 15, x, y + 16, emphasis);
    }
    // A point moved to the nearest device pixel, as a printer would place it.
    CPoint OnPixel(int x, int y) const {
        // The way to device units and back rounds the point to a whole pixel.
        CPoint p(x, y);
        dc->LPtoDP(&p);
        dc->DPtoLP(&p);
        return p;
    }
    int ColumnX(int i) const {
        // Each column is computed from its index instead of by adding a rounded step, so errors do
        // not pile up: width 1000 in 3 cells gives 0, 333, 666, 1000.
        return area.left + static_cast<int>(static_cast<double>(area.Width()) * i / nx);
    }
    int RowY(int j) const { return area.top + static_cast<int>(static_cast<double>(area.Height()) * j / ny); }
};

void DrawDividedLines(const GridPaint& g) {
    // A count of 0 is skipped, as ColumnX divides by it.
    if (g.nx > 0)
        for (int i = 0; i <= static_cast<int>(g.nx); ++i) {
            const int x = g.ColumnX(i);
            // Columns left of the clip are passed over, with one pixel of tolerance. As x grows
            // with i, the first column beyond the right edge ends the loop.
            if (x + g.px < g.clip.left) continue;
            if (x > g.clip.right) break;
            g.Line(x, 0, x, g.clip.bottom, g.Emphasised(g.ex, i) ? g.emphasis : g.normal);
        }
    if (g.ny > 0)
        for (int j = 0; j <= static_cast<int>(g.ny); ++j) {
            const int y = g.RowY(j);
            if (y + g.py < g.clip.top) continue;
            if (y > g.clip.bottom) break;
            g.Line(0, y, g.clip.right, y, g.Emphasised(g.ey, j) ? g.emphasis : g.normal);
        }
}

void DrawFixedLines(const GridPaint& g, int sx, int sy) {
    // A step of 0 would divide by zero in FirstIndex. The lines lie at multiples of the step
    // counted from the origin, not from the grid's left edge as in the divided form.
    if (sx != 0)
        for (int i = FirstIndex(g.clip.left, sx);; ++i) {
            const int x = sx * i;
            // The loop's one exit: it relies on x growing with i.
            if (x > g.clip.right) break;
            g.Line(x, 0, x, g.clip.bottom, g.Emphasised(g.ex, i) ? g.emphasis : g.normal);
        }
    if (sy != 0)
        for (int j = FirstIndex(g.clip.top, sy);; ++j) {
            const int y = sy * j;
            if (y > g.clip.bottom) break;
            g.Line(0, y, g.clip.right, y, g.Emphasised(g.ey, j) ? g.emphasis : g.normal);
        }
}

// One dot: a pixel where the device can set one, else a line one pixel long
// at the point moved onto the device's pixel grid.
void Dot(const GridPaint& g, int x, int y, int i, int j, bool pixels) {
    if (g.EmphasisedDot(i, j)) {
        g.Cross(x, y);
    } else if (pixels) {
        g.dc->SetPixelV(x, y, g.colour);
    } else {
        const CPoint p = g.OnPixel(x, y);
        // The width of one device pixel keeps the line visible, as LineTo leaves out the end
        // point.
        g.Line(p.x, p.y, p.x + g.px, p.y, g.normal);
    }
}

void DrawFixedDots(const GridPaint& g, int sx, int sy, bool pixels) {
    // Both steps are divisors here, so if either is 0 there are no dots at all.
    if (sx == 0 || sy == 0) return;
    for (int i = FirstIndex(g.clip.left, sx);; ++i) {
        const int x = sx * i;
        if (x > g.clip.right) break;
        for (int j = g.clip.top / sy;; ++j) {
            const int y = sy * j;
            if (y > g.clip.bottom) break;
            Dot(g, x, y, i, j, pixels);
        }
    }
}

void DrawDividedDots(const GridPaint& g, bool pixels) {
    // A dot needs a column and a row, so one missing count leaves nothing to draw.
    if (g.nx <= 0 || g.ny <= 0) return;
    for (int i = 0; i <= static_cast<int>(g.nx); ++i) {
        const int x = g.ColumnX(i);
        if (x + g.px < g.clip.left) continue;
        if (x > g.clip.right) break;
        for (int j = 0; j <= static_cast<int>(g.ny); ++j) {
            int y = g.RowY(j);
            // A printer places the dot on its own pixel before the clip test.
            if (!pixels) y = g.OnPixel(x, y).y;
            if ((pixels ? y + g.py : y) < g.clip.top) continue;
            if (y > g.clip.bottom) break;
            Dot(g, x, y, i, j, pixels);
        }
    }
}

}  // namespace

void CGrid::SetExpUnit(int x, int y) {
    // Values outside 1 to 63 are pulled to the nearer end: 0 becomes 1 and 100 becomes 63.
    m_division = CSize(KeepIn(x, 1, kExpUnitMax), KeepIn(y, 1, kExpUnitMax));
}

CSize CGrid::CalcLUnit() const {
    const int unit = m_unit == GRIDUNIT_CM ? kLUnitCm : m_unit == GRIDUNIT_FIXED ? kLUnitFixed : kLUnitInch;
    return CSize(unit, unit);
}

CSize CGrid::CalcGridUnit() const {
    // The result counts hundredths of the internal unit, so an interval of 90 gives 9000.
    if (m_unit == GRIDUNIT_FIXED) return CSize(m_forceInterval.cx * 100, m_forceInterval.cy * 100);
    // A division of 0 would give no step at all: one step per unit then.
    const CSize l = CalcLUnit();
    // The tenths are raised to hundredths before dividing, to lose less in the integer division:
    // an inch in 8 divisions gives 72000 / 8 = 9000.
    const auto step = [](int lunit, int division) { return lunit * 10 / (division != 0 ? division : 1); };
    return CSize(step(l.cx, m_division.cx), step(l.cy, m_division.cy));
}

int CGrid::SnapFixed(int c, int step, int nearEdge, int farEdge) const {
    if (step == 0) return c;
    // Half a step is added before the division cuts down, which rounds to the nearest multiple:
    // with step 100, 149 gives 100 and 150 gives 200.
    const int g = (step / 2 + c) / step * step;
    // A multiple beyond an edge is brought back by one step. It is not tested again here;
    // Compulsion reports whether the point ended inside.
    if (g > farEdge) return g - step;
    if (g < nearEdge) return g + step;
    return g;
}

int CGrid::SnapDivided(int c, int edit, int division, int nearEdge, int farEdge) const {
    if (m_unitsPerInch == 0) return c;
    // Divisions across the edit area: 1440 units at 720 per inch with 8 divisions give 16. For
    // centimetres the division counts per centimetre, hence the factor 2.54 below.
    double n = static_cast<double>(edit) * division / m_unitsPerInch;
    if (m_unit == GRIDUNIT_CM) n *= kCmPerInch;
    if (!(n > 0)) return c;  // no divisions across the edit area
    const int m = std::min(c, farEdge);
    int before = 0, after = 0;
    // Looks for the two marks around the point. With marks 90 apart and c = 100, the loop passes 0
    // and 90 and stops at 180, so before is 90 and after 180. The middle is 135, and 100 goes to
    // 90. If no mark reaches m, both hold the last one.
    for (int d = 0; d <= n; ++d) {
        const int p = static_cast<int>(static_cast<double>(edit) * d / n);
        if (p >= m) {
            after = p;
            break;
        }
        before = after = p;
    }
    // When one neighbour lies outside the limits, the other is taken even if it is farther away.
    if (after > farEdge) return before;
    if (before < nearEdge) return after;
    return c > (after + before) / 2 ? after : before;
}

int CGrid::Compulsion(CPoint& point, CRect limit) const {
    // An empty limit leaves the point as it is and returns 0.
    if (limit.Width() == 0 || limit.Height() == 0) return 0;
    if (m_unit == GRIDUNIT_FIXED) {
        point.x = SnapFixed(point.x, m_forceInterval.cx, limit.left, limit.right);
        point.y = SnapFixed(point.y, m_forceInterval.cy, limit.top, limit.bottom);
    } else {
        const CSize edit = GetEditSize();
        point.x = SnapDivided(point.x, edit.cx, m_division.cx, limit.left, limit.right);
        point.y = SnapDivided(point.y, edit.cy, m_division.cy, limit.top, limit.bottom);
    }
    // Tells whether the snapped point lies within the limit; here the right and bottom edges count
    // as inside, unlike in the usual rectangle test.
    return limit.left <= point.x && point.x <= limit.right && limit.top <= point.y && point.y <= limit.bottom;
}

double CGrid::LineCount(int length, int division, int space) const {
    // 0 tells the divided loops to draw nothing. The fixed form gets 0 as well, since it works
    // with steps instead.
    if (m_unit == GRIDUNIT_FIXED || m_unitsPerInch == 0 || space == 0) return 0;
    // A length of 1440 at 720 per inch, 8 divisions and a space of 2 gives 8 cells.
    double n = static_cast<double>(length) * division / m_unitsPerInch / space;
    if (m_unit == GRIDUNIT_CM) n *= kCmPerInch;
    return n;
}

void CGrid::Draw(CDC* dc, const DWORD* colours, const CRect* clip) const {
    if (dc == nullptr || m_display == 0 || m_rect.IsRectEmpty()) return;
    CRect area = m_rect;
    if (clip != nullptr) {
        CRect c = *clip;
        // IntersectRect expects left before right and top before bottom, so a clip given the other
        // way round is put in order first.
        c.NormalizeRect();
        if (!area.IntersectRect(&c, &m_rect)) return;
    }
    if (m_rect.Width() == 0 || m_rect.Height() == 0) return;

    const bool metafile = dc->GetDeviceCaps(TECHNOLOGY) == DT_METAFILE;
    // A metafile does not count as a printer here, even while printing.
    const bool printer = dc->IsPrinting() && !metafile;
    const bool bitblt = (dc->GetDeviceCaps(RASTERCAPS) & RC_BITBLT) != 0;
    // Printing in black and white prints the grid black, as every drawing
    // of the form does; a colour index outside the table draws black too.
    COLORREF colour = 0;
    if (!(dc->IsPrinting() && GetColorPrint() == 0) && colours != nullptr && m_color >= 0 &&
        m_color < kColours)
        colour = colours[m_color];
    dc->SetBkMode(TRANSPARENT);

    // The distance between two neighbouring device points, mapped back, is the size of a pixel in
    // logical units at the current scale.
    CPoint pixel[2] = {CPoint(0, 0), CPoint(1, 1)};
    dc->DPtoLP(pixel, 2);
    const int px = pixel[1].x - pixel[0].x, py = pixel[1].y - pixel[0].y;

    CPen normal, emphasis;
    if (m_line != GRIDLINE_DOT) {
        // Pen width 0 draws one device pixel at any scale. The dotted and dashed styles depend on
        // it, because GDI draws wider pens of these styles solid.
        const int style = m_line == GRIDLINE_DOTTED ? PS_DOT : m_line == GRIDLINE_DASHED ? PS_DASH : PS_SOLID;
        normal.CreatePen(style, 0, colour);
        // Beside dotted lines a solid one stands out by its style alone; in the other cases
        // emphasis needs two pixels of width.
        emphasis.CreatePen(PS_SOLID, m_line == GRIDLINE_DOTTED ? 0 : 2 * px, colour);
    } else {
        // On a printer the dots get a pen six logical units wide instead of a single device pixel.
        const int width = printer ? 6 : 0;
        normal.CreatePen(PS_SOLID, width, colour);
        emphasis.CreatePen(PS_SOLID, width, colour);
    }
    // The old pen is kept to be put back at the end, since the two local pens are destroyed on
    // return and must not still be selected then.
    CPen* old = dc->SelectObject(&normal);

    // The clipped area goes into clip and the whole grid rectangle into area. Positions thus
    // follow from the full grid, and a partial repaint hits the same lines as a full one.
    GridPaint g{dc,
                area,
                m_rect,
                LineCount(m_rect.Width(), m_division.cx, m_space.cx),
                LineCount(m_rect.Height(), m_division.cy, m_space.cy),
                px,
                py,
                m_emphasis ? static_cast<int>(m_emphasisInterval.cx) : 0,
                m_emphasis ? static_cast<int>(m_emphasisInterval.cy) : 0,
                &normal,
                &emphasis,
                colour};
    // Steps of the fixed form: an interval of 90 with a space of 2 draws at every 180.
    const int sx = m_forceInterval.cx * m_space.cx, sy = m_forceInterval.cy * m_space.cy;
    // Without pixel setting, Dot draws short lines instead.
    const bool pixels = !printer && bitblt;
    if (m_line != GRIDLINE_DOT)
        m_unit == GRIDUNIT_FIXED ? DrawFixedLines(g, sx, sy) : DrawDividedLines(g);
    else
        m_unit == GRIDUNIT_FIXED ? DrawFixedDots(g, sx, sy, pixels) : DrawDividedDots(g, pixels);

    dc->SelectObject(old);
}

void CGrid::CopyGrid(const CGrid* from) {
    if (from == nullptr || from == this) return;
    // The rectangle and the resolution stay those of this grid, so they are saved around the
    // assignment of the whole object.
    const CRect rect = m_rect;
    const int unitsPerInch = m_unitsPerInch;
    *this = *from;
    m_rect = rect;
    m_unitsPerInch = unitsPerInch;
}

int CGrid::SetRegistry(CRegistryData* store, int write) {
    if (store == nullptr) return 1;
    const CString section = GetSection(REGSEC_GRID, 0) + "\\";
    // Reading and writing share these entry names, so a name changed in one branch must change in
    // the other.
    const auto key = [&](const char* entry) { return section + entry; };
    if (write) {
        store->SetData(key("DisplayGrid"), m_display);
        store->SetData(key("Color"), m_color);
        store->SetData(key("LineKind"), static_cast<int>(m_line));
        store->SetData(key("Unit"), m_unit);
        store->SetData(key("Space"), m_space);
        store->SetData(key("Division"), m_division);
        store->SetData(key("Force"), m_force);
        store->SetData(key("Length"), m_forceInterval);
        store->SetData(key("Emphasis"), m_emphasis);
        store->SetData(key("Emphasis Interval"), m_emphasisInterval);
        return 1;
    }
    int v = 0;
    CSize s;
    // A setting is replaced just when GetData reports success; otherwise the present value stays,
    // which serves as the default.
    if (store->GetData(key("DisplayGrid"), v)) m_display = v;
    if (store->GetData(key("Color"), v)) SetColor(v);
    if (store->GetData(key("LineKind"), v)) SetLine(static_cast<UINT>(v));
    if (store->GetData(key("Unit"), v)) SetUnit(v);
    if (store->GetData(key("Space"), s)) SetSpace(s);
    if (store->GetData(key("Division"), s)) SetDivision(s);
    if (store->GetData(key("Force"), v)) m_force = v;
    if (store->GetData(key("Length"), s)) SetForceInterval(s);
    if (store->GetData(key("Emphasis"), v)) SetEmphasis(v);
    if (store->GetData(key("Emphasis Interval"), s)) SetEmphasisInterval(s);
    return 1;
}

int CGrid::UnitCmbToData(int pos) {
    // Any position other than 1 or 2, also the -1 of an empty selection, means inch.
    return pos == 2 ? GRIDUNIT_FIXED : pos == 1 ? GRIDUNIT_CM : GRIDUNIT_INCH;
}

// Unit 2 has no combo position of its own: it behaves as inch.
int CGrid::UnitDataToCmb(int unit) { return unit == GRIDUNIT_FIXED ? 2 : unit == GRIDUNIT_CM ? 1 : 0; }

int CGrid::PropertyGrid(const COLORREF* colors, int mode, CGrid* initial) {
    // Mode 1 has its own title and is the one mode that can offer a reset to the initial grid.
    CPpsGrid sheet(MyLoadString(mode == 1 ? 371 : 344));
    sheet.m_page.m_colorTable = colors;
    sheet.LoadGrid(*this, UnitDataToCmb(m_unit));
    if (mode == 1 && initial) sheet.LoadReset(*initial, UnitDataToCmb(initial->m_unit));
    if (sheet.DoModal() != IDOK) return 0;
    // StoreGrid leaves the unit alone, because the sheet knows it as a combo position; the next
    // line translates it back.
    sheet.StoreGrid(*this);
    SetUnit(UnitCmbToData(sheet.m_page.m_unitIndex));
    return 1;
}
