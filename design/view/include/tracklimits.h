// The limits of a drawing track, apart from the view that gathers them: the
// edit area, the tool's fixed or minimum height and its width limit, the
// partition under the press point, the grid and the square rule.
#pragma once

#include <functional>

#include "plat/geometry.h"

class CGrid;

struct CTrackLimits {
    CSize edit;                   // the edit area, internal units
    int tool = 0;                 // the document's insert tool
    int category = 0;             // and its category (100 to 104, else the tool)
    int itemHeight = 0;           // the default font size of form items
    int ovdHeight = 0;            // and of overlay texts
    BOOL baseBottom = 0;          // a form item grows upwards from the press
    const CGrid* grid = nullptr;  // snaps while its force flag is on
    BOOL floatOverPart = 0;       // partition lines may run over their partition
    BOOL square = 0;              // the track stays square
    // The partition at a point: its rectangle on the layout (top-left used)
    // and its height; FALSE when there is none.
    std::function<BOOL(CPoint, CRect&, int&)> partAt;
};

// Clamps both points into the edit area and the end into the tool's
// extent; 0 when the tool draws no track from this start.
int LimitDrawTrack(const CTrackLimits& limits, CPoint& start, CPoint& end);
