// One arrow-key step of the selection: the edge moves by one step of the
// document's display unit (0.01 inch, 0.1 mm or one dot), measured in that
// unit and converted back, so the objects land where the unit can show them.
#pragma once

#include "plat/geometry.h"
#include "plat/types.h"

// Moves rect by one step for VK_LEFT, VK_RIGHT (its left edge) or VK_UP,
// VK_DOWN (its top edge; any other key steps down), then pushes it back
// inside the limit in the order top, bottom, left, right. 1 when it moved;
// 0 leaves it as it was. nUnitCode is the document's (1, 2 or 4).
int StepRectByUnit(int nUnitCode, UINT nVirtKey, CRect& rect, const CRect& limit);
