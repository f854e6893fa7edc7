// A selection resized on drop: every point of the old tracker rectangle is
// scaled into the new one about the corner or edge opposite the dragged
// handle, and each resized form item must keep within its size limits.
#pragma once

#include "plat/geometry.h"
#include "plat/types.h"

class CMedItem;

class CDropScale {
public:
    // nHandle 0-7 (the sides scale about the corner their opposite corner
    // handle would); the tracker's old and new layout rectangles, normalised.
    CDropScale(int nHandle, const CRect& rcOld, const CRect& rcNew);

    // x' = bx + ((x - ax) * width(new)) / width(old), the product formed
    // first and the quotient truncated toward zero; y the same. An axis
    // whose old extent is 0 is moved with the anchor but not scaled.
    CPoint Scale(CPoint point) const;
    // Both corners scaled, normalised.
    CRect Scale(const CRect& rect) const;

    // The old anchor (ax, ay), a corner of the old rectangle, and where it
    // lands (bx, by): inside the new rectangle also when the drag turned it over.
    CPoint GetAnchor() const { return m_ptAnchor; }
    CPoint GetTarget() const { return m_ptTarget; }

private:
    static int ScaleAxis(int v, int anchor, int target, long long extentOld, long long extentNew);

    CPoint m_ptAnchor;
    CPoint m_ptTarget;
    long long m_nOldWidth, m_nOldHeight, m_nNewWidth, m_nNewHeight;
};

// Whether a form item resized to 'size' (its scaled rectangle's width and
// height, internal units) keeps within its limits: 30 to 16200 on both
// axes, a one-line text at most 3000 high, a text box at least its margins
// and one line high and its margins plus one wide. All bounds inclusive.
BOOL IsResizeSizeAllowed(CMedItem* pItem, CSize size);
