// A small form's work area with every slot kind of a current-level
// definition filled, laid out in one block as a save lays it out.
#pragma once

#include "smdconverter.h"

namespace formfiletest {

// Fills the write table of a write converter (level 136). False when the
// block could not be allocated.
bool FillEverySlot(CSmdConverter& cnv);

}  // namespace formfiletest
