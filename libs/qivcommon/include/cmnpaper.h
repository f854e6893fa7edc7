// Standard papers, printer margins and the forms of a printer.
#pragma once

#include "plat/types.h"

// Paper codes of the form definition (the low five bits of its paper byte).
#define PAPER_A3 3
#define PAPER_A4 4
#define PAPER_A5 5
#define PAPER_A6 6
#define PAPER_LETTER 7
#define PAPER_LEGAL 8
#define PAPER_POSTCARD 14
#define PAPER_CUSTOM 15
#define PAPER_B4 20
#define PAPER_B5 21

// Width and height of a standard paper in LP, upright; the mode (the
// orientation) is not used: callers exchange the two for landscape. 0 for a
// code with no standard size (15, a size of the user's).
int GetPaperWidth(int paper, int mode = 0);
int GetPaperHeight(int paper, int mode = 0);

// The index of the ten-entry paper list of the print script and the
// wizard's paper page (0 A3, 1 A4, 2 A5, 3 A6, 4 B4, 5 B5, 6 postcard,
// 7 Letter, 8 Legal, 9 user-defined) for a form's paper code; a code
// without an entry of its own is the user-defined size.
int PaperIndexOfCode(int code);
// The printer margin in LP: 0 across, 1 down. The built-in printers print to
// the edge of the sheet, so the margins start at 0.
int GetMargin(int axis);
void SetMargin(int axis, int lp);

// The forms of a printer: *names receives count records of 64 bytes (each a
// NUL-terminated Shift-JIS name), *sizes count (width, length) pairs in tenths
// of a millimetre; the caller frees both with LocalFree. FALSE (nothing
// allocated, *count 0) when the printer is unknown or has no forms.
BOOL KEEnumForms(LPCSTR printer, LPSTR* names, SIZE** sizes, int* count);
