// Drawing helpers shared by the overlay figures: clipping to the edit area,
// the hatch colours of a context, and the 8 x 8 pattern brushes of the
// printer overlay types.
#pragma once

#include "plat/core.h"
#include "plat/dc.h"

namespace qivitems::ovddraw {

// The rectangle limited to (0, 0) and the edit area's size.
CRect ClipToEdit(CRect r);

// Sets the background (white while printing, else the form's background
// colour) and the text colour (the hatch colour) of dc; restores both.
class HatchColors {
public:
    HatchColors(CDC* dc, COLORREF hatch);
    ~HatchColors();
    HatchColors(const HatchColors&) = delete;
    HatchColors& operator=(const HatchColors&) = delete;

private:
    CDC* m_dc;
    COLORREF m_oldBk;
    COLORREF m_oldText;
};

// A monochrome 8 x 8 pattern brush of one printer overlay hatch shade,
// selected into dc with its origin at the device position of the logical
// point (0, 0). The previous brush and origin come back on destruction.
class PatternBrush {
public:
    PatternBrush() = default;
    ~PatternBrush();
    PatternBrush(const PatternBrush&) = delete;
    PatternBrush& operator=(const PatternBrush&) = delete;
    // FALSE when the shade has no pattern or the brush cannot be made.
    bool Select(CDC* dc, unsigned char shade);

private:
    CDC* m_dc = nullptr;
    HBRUSH m_brush = nullptr;
    HGDIOBJ m_old = nullptr;
    CPoint m_oldOrg;
};

}  // namespace qivitems::ovddraw
