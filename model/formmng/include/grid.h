// CGrid: the editing grid of the form designer. It draws lines or dots
// behind the form, snaps points to the grid while items are placed or
// dragged, and moves its settings to and from the initial values.
//
// The document keeps one grid for the whole form (its rectangle covers the
// edit area at 720 units per inch); every partition keeps one more in its
// record, which is stored and read but never drawn because its rectangle
// stays empty. Coordinates are in the internal unit (1/720 inch).
#pragma once

#include "plat/geometry.h"
#include "plat/types.h"

class CDC;
class CRegistryData;

// Measuring units of the grid.
#define GRIDUNIT_INCH 0
#define GRIDUNIT_CM 1
#define GRIDUNIT_INCH2 2  // kept from older forms; behaves as inch
#define GRIDUNIT_FIXED 3  // the fixed interval in internal units

// Line kinds; any other value draws solid lines.
#define GRIDLINE_DOT 0
#define GRIDLINE_SOLID 1
#define GRIDLINE_DOTTED 2
#define GRIDLINE_DASHED 3

class CGrid {
public:
    CGrid() = default;
    CGrid(const CGrid&) = default;
    CGrid& operator=(const CGrid&) = default;

    int GetColor() const { return m_color; }
    void SetColor(int color) { m_color = color; }
    UINT GetLine() const { return m_line; }
    void SetLine(UINT line) { m_line = line; }
    int GetUnit() const { return m_unit; }
    // A value outside 0..3 becomes inch.
    void SetUnit(int unit) {
        m_unit = (unit >= GRIDUNIT_INCH && unit <= GRIDUNIT_FIXED) ? unit : GRIDUNIT_INCH;
    }

    CSize GetSpace() const { return m_space; }
    void SetSpace(int x, int y) { m_space = CSize(x, y); }
    void SetSpace(SIZE size) { SetSpace(size.cx, size.cy); }
    CSize GetDivision() const { return m_division; }
    void SetDivision(int x, int y) { m_division = CSize(x, y); }
    void SetDivision(SIZE size) { SetDivision(size.cx, size.cy); }
    // The division as the form-definition records carry it: 1..63 per axis.
    CSize GetExpUnit() const { return m_division; }
    void SetExpUnit(int x, int y);
    void SetExpUnit(SIZE size) { SetExpUnit(size.cx, size.cy); }
    CSize GetForceInterval() const { return m_forceInterval; }
    void SetForceInterval(SIZE size) { m_forceInterval = size; }
    void SetForceInterval(int x, int y) { m_forceInterval = CSize(x, y); }
    CSize GetEmphasisInterval() const { return m_emphasisInterval; }
    void SetEmphasisInterval(SIZE size) { m_emphasisInterval = size; }
    void SetEmphasisInterval(int x, int y) { m_emphasisInterval = CSize(x, y); }
    // Whether points are snapped to the grid.
    int IsForce() const { return m_force; }
    void SetForce(int on) { m_force = on; }
    int IsEmphasis() const { return m_emphasis; }
    void SetEmphasis(int on) { m_emphasis = on; }
    void SetGridRect(CRect rect, int unitsPerInch) {
        m_rect = rect;
        m_unitsPerInch = unitsPerInch;
    }
    CRect GetGridRect() const { return m_rect; }

    // One measuring unit in tenths of the internal unit, both axes equal.
    CSize CalcLUnit() const;
    // The snapping step in hundredths of the internal unit, per axis.
    CSize CalcGridUnit() const;
    // Snaps the point to the grid; 1 when the snapped point lies in limit.
    int Compulsion(CPoint& point, CRect limit) const;
    // Draws the grid in colours[GetColor()] over clip (null: the whole grid).
    void Draw(CDC* dc, const DWORD* colours, const CRect* clip) const;
    // Copies the settings, not the rectangle nor the units per inch.
    void CopyGrid(const CGrid* from);
    // write 0 loads the initial values from the store, else stores them.
    int SetRegistry(CRegistryData* store, int write);
    // Edits the grid in the grid sheet; mode 1 edits the initial grid, with
    // initial (when given) as the values a reset goes back to. 1 after OK.
    int PropertyGrid(const COLORREF* colors, int mode, CGrid* initial = nullptr);

    int m_display = 1;  // the grid is drawn
    int m_force = 0;    // points are snapped

protected:
    // Unit combo positions 0, 1, 2 stand for units 0, 1 and 3.
    static int UnitCmbToData(int pos);
    static int UnitDataToCmb(int unit);

private:
    // Snaps one coordinate: step s of the fixed interval, or the divisions of
    // the edit area of length edit along this axis.
    int SnapFixed(int c, int step, int nearEdge, int farEdge) const;
    int SnapDivided(int c, int edit, int division, int nearEdge, int farEdge) const;
    double LineCount(int length, int division, int space) const;

    int m_color = 15;
    UINT m_line = GRIDLINE_DOT;
    int m_unit = GRIDUNIT_INCH;
    CSize m_space{5, 3};
    CSize m_division{10, 6};
    CRect m_rect{0, 0, 0, 0};
    int m_unitsPerInch = 0;
    CSize m_emphasisInterval{5, 5};
    int m_emphasis = 0;
    CSize m_forceInterval{72, 120};
};
