// Drawing helpers: the mapping of device contexts to the internal unit,
// selection marks, rectangle helpers, and the codes that turn the model's
// line kinds, end caps, rectangle forms and hatch shades into the figure
// library's (qivvector.h).
#pragma once

#include "plat/dc.h"
#include "plat/geometry.h"
#include "plat/types.h"
#include "qivvector.h"

// --- mapping ------------------------------------------------------------------------
// Maps a screen or metafile context so that one logical unit is
// 1/unitsPerInch inch at zoomX and zoomY percent (y grows downwards). The
// origins are left as they are. A zoom or unit below 1 counts as 100 and 720.
void SetDrawDC(HDC hdc, int zoomX, int zoomY, int unitsPerInch);
// The same for a printer context (its own resolution).
void SetDrawPrintDC(HDC hdc, int zoomX, int zoomY, int unitsPerInch);
// A printer or measuring context in 1/1440 inch at 100 percent.
void SetDrawPrintEMDC(HDC hdc);

// --- selection marks ---------------------------------------------------------------
// Handle bits: 1 << (3 × row + column), rows and columns 0 to 2 over the
// rectangle; 495 (0x1EF) is the eight handles around it.
#define SELMASK_ALL 495
// Styles: 0 an object (black handles), 1 a group (white handles framed in
// black), 2 a locked object (white handles framed in blue).
#define SELSTYLE_OBJECT 0
#define SELSTYLE_GROUP 1
#define SELSTYLE_LOCKED 2
// Draws the handles of a logical rectangle, each GetResizeHandle() pixels
// square; the middle ones only where the rectangle is more than three
// handles long. Nothing on a printing context.
void DrawSelect(CDC* dc, CRect rect, int mask = SELMASK_ALL, int style = SELSTYLE_OBJECT);

// The intersection of two rectangles (normalised first); empty when they do
// not meet. The union of two rectangles, an empty one not counting.
CRect MyIntersectRect(const CRect& a, const CRect& b);
CRect MyUnionRect(const CRect& a, const CRect& b);

// --- figure codes ---------------------------------------------------------------------
// The model's line kinds (1 solid, 2 dash, 3 dot, 4 dash-dot, 5 and 8
// dash-dot-dot, 6 the user's dash pattern, 9 double, 10 sparse dot, 11 bold,
// 12 wave) to FOLINE_*; an unknown kind draws solid.
int ExLineKind(int lineKind);
// End caps 0 round, 1 square, 2 flat to FOCAP_*.
int ExEndCap(int endCap);
// A rectangle's sub-kind (the open sides in its two nibbles: 1 top, 2 right,
// 3 bottom, 4 left) to the FOFORM_OPEN_* bits.
int ExRectForm(int subKind);
// A hatch shade of the native overlay (0 none, -9 ... -25 the shades from
// the lightest to black; the low byte counts) to a FOFILL_* code.
int ExHatchPattern(int hatchShade);

// --- line patterns ---------------------------------------------------------------------
// A dash pattern is kept as aspects: each length divided by the line width.
// The aspects of a line kind: the stored pattern for kind 6, the built-in
// pattern of a dashed kind, nothing for a solid one. Returns how many were
// written (at most capacity).
int GetLineStyleAspect(int lineKind, const WORD* pattern, int count, WORD* out, int capacity);
// Lengths (logical units) from aspects: for kind 6 the aspects times the
// width (at least 1), for the other kinds their built-in pattern. Returns
// how many were written.
int GetLineStyleAspectToLength(int lineKind, int width, const WORD* aspects, int count, WORD* lengths,
                               int capacity);
// Aspects from lengths for a line of the width: each length divided by the
// width (at least 1), rounded, at least 1. *outCount receives how many; 0
// (nothing written) when there are none or more than capacity.
int GetLineStyleLingthToAspect(int width, const WORD* lengths, int count, WORD* aspects, int capacity,
                               WORD* outCount);
int GetLineStyleLingthToAspect(int width, const WORD* lengths, int count, WORD* aspects, int capacity,
                               int* outCount);
