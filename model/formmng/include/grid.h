// CGrid, the editing grid of a form or of one partition: colour, line kind,
// unit, spacing and division, with the display and snapping flags. This
// header carries the values a partition stores in its record; the drawing,
// snapping, property sheet and initial values of the grid live with the
// form's editing grid.
#pragma once

#include "plat/geometry.h"

class CGrid {
public:
    CGrid() = default;

    int GetColor() const { return m_color; }
    void SetColor(int color) { m_color = color; }
    unsigned int GetLine() const { return m_line; }
    void SetLine(unsigned int line) { m_line = line; }
    int GetUnit() const { return m_unit; }
    // Units outside 0..3 fall back to inch.
    void SetUnit(int unit) { m_unit = (unit >= 0 && unit <= 3) ? unit : 0; }
    CSize GetSpace() const { return m_space; }
    void SetSpace(int x, int y) { m_space = CSize(x, y); }
    CSize GetDivision() const { return m_division; }
    void SetDivision(int x, int y) { m_division = CSize(x, y); }
    CSize GetExpUnit() const { return m_division; }
    // The division as the partition record holds it: one byte of six bits,
    // so each value is kept within 1..63.
    void SetExpUnit(int x, int y) { m_division = CSize(ClampExp(x), ClampExp(y)); }

    // Length of one measuring unit in tenths of the internal unit.
    CSize CalcLUnit() const {
        int l = m_unit == 1 ? 2835 : (m_unit == 3 ? 100 : 7200);
        return CSize(l, l);
    }

    int m_display = 1;
    int m_force = 0;

private:
    static int ClampExp(int v) { return v < 1 ? 1 : (v > 63 ? 63 : v); }

    int m_color = 15;
    unsigned int m_line = 0;
    int m_unit = 0;
    CSize m_space{5, 3};
    CSize m_division{10, 6};
};
