// The form view's own cursors for its tools (resources of the program): the
// pencil of the partition-line and overlay tools, the rounded-corner tool,
// and the corner cursors that show what a click on a rectangle's corner
// makes of it (rounded or square again).
#pragma once

#define IDC_VIEW_PENCIL 179
#define IDC_VIEW_ROUND_BOTTOMLEFT 180
#define IDC_VIEW_ROUND_BOTTOMRIGHT 181
#define IDC_VIEW_ROUND_TOPRIGHT 182
#define IDC_VIEW_ROUND_TOPLEFT 183
#define IDC_VIEW_ROUNDCORNER 184
#define IDC_VIEW_SQUARE_TOPLEFT 185
#define IDC_VIEW_SQUARE_TOPRIGHT 186
#define IDC_VIEW_SQUARE_BOTTOMLEFT 187
#define IDC_VIEW_SQUARE_BOTTOMRIGHT 188
