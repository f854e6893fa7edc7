// The rows of a toolbar's buttons, shared by the toolbar control (which
// places its buttons) and the toolbar bar (which sizes a floating bar to a
// width or a height before it tells the control where the rows break).
//
// A button with TBSTATE_WRAP ends its row. A plain separator (id 0) that
// wraps is the break itself: it takes no room in either row and leaves a
// thin gap between them. A placeholder (a separator with the id of the child
// control it makes room for) keeps its width like a button and is never a
// break.
#pragma once

#include <vector>

#include "plat/bars.h"

namespace plat::bars {

constexpr int kToolMargin = 2;     // across the row, above and below the buttons
constexpr int kToolSeparator = 8;  // a separator's length; the gap a break leaves

inline bool IsPlainSeparator(const TBBUTTON& b) { return (b.fsStyle & TBSTYLE_SEP) && b.idCommand == 0; }

// The buttons' rectangles from the indent: a row broken where TBSTATE_WRAP
// says, or (vert) one column that ignores the breaks.
std::vector<RECT> LayoutButtons(const std::vector<TBBUTTON>& buttons, SIZE button, int indent, bool vert);
// How far the laid out buttons reach, right and down (the bottom margin included).
SIZE ButtonsExtent(const std::vector<TBBUTTON>& buttons, const std::vector<RECT>& rects);
// Sets the breaks so that every row fits in width (indent included): whole
// groups between separators first, inside a group only when it alone is
// too long. Returns the number of rows.
int WrapButtons(std::vector<TBBUTTON>& buttons, SIZE button, int indent, int width);
int CountRows(const std::vector<TBBUTTON>& buttons);
void ClearWraps(std::vector<TBBUTTON>& buttons);
// The width of the buttons on one row, and the narrowest width any wrapping
// can reach (the longest item on a row of its own).
int OneRowWidth(const std::vector<TBBUTTON>& buttons, SIZE button, int indent);
int NarrowestWidth(const std::vector<TBBUTTON>& buttons, SIZE button, int indent);
// The width whose wrapping gives rows rows: the narrowest with no more rows,
// or with bLarger the widest with at least as many (else the narrowest of all).
int WidthForRows(const std::vector<TBBUTTON>& buttons, SIZE button, int indent, int rows, bool bLarger);

}  // namespace plat::bars
