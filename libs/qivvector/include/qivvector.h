// qivvector: styled lines, rectangles and ellipses on a device context.
//
// The figures of forms and overlays describe their outline in a line record
// and their corners in a form record; these functions draw them through the
// platform's device contexts. Coordinates, widths, dash lengths, wave widths
// and radii are logical units of the context, which the callers map to the
// record's units per inch (720: one unit is 1/720 inch).
//
// Fills use the context's colours: the text colour paints the shading (and a
// solid fill), the background colour the gaps of a shading pattern.
#pragma once

#include "plat/types.h"

// --- line kinds of the line record ------------------------------------------------
#define FOLINE_NONE 0  // no outline
#define FOLINE_SOLID 1
#define FOLINE_DASH 2
#define FOLINE_DOT 3
#define FOLINE_DASHDOT 4
#define FOLINE_DASHDOTDOT 5
#define FOLINE_DOUBLE 6  // two parallel lines, each a third of the width
#define FOLINE_SPARSEDOT 7
#define FOLINE_USER 8   // the record's dash lengths, solid and blank in turn
#define FOLINE_BOLD 9   // solid
#define FOLINE_WAVE 10  // a wave whose height is the record's wave width

// --- end caps ---------------------------------------------------------------------------
#define FOCAP_ROUND 0   // half the width beyond the ends, rounded
#define FOCAP_SQUARE 1  // half the width beyond the ends, square
#define FOCAP_FLAT 2    // ends exactly at the end points

// --- fill codes -------------------------------------------------------------------------
#define FOFILL_NONE 0
#define FOFILL_SHADE_FIRST 1  // 1 ... 17: the shading patterns, lightest first
#define FOFILL_SHADE_LAST 17
#define FOFILL_SOLID 1000  // the text colour
#define FOFILL_BRUSH 1001  // the brush selected into the context

// --- open sides of the form record (bits) -------------------------------------------------
#define FOFORM_OPEN_TOP 0x1
#define FOFORM_OPEN_RIGHT 0x2
#define FOFORM_OPEN_BOTTOM 0x4
#define FOFORM_OPEN_LEFT 0x8

// The line record: eighteen 32-bit fields.
struct tagFOEXTLINE {
    LONG width;  // line width; 0 draws one unit
    LONG kind;   // FOLINE_*
    LONG cap;    // FOCAP_*
    COLORREF color;
    LONG dash[6];    // FOLINE_USER: lengths, solid and blank in turn
    LONG dashCount;  // FOLINE_USER: how many lengths count (2, 4 or 6)
    LONG waveWidth;  // FOLINE_WAVE: height of the wave, crest to trough
    LONG reserved1[2];
    LONG unitsPerInch;  // 720
    LONG reserved2[3];
};
typedef tagFOEXTLINE FOEXTLINE;
static_assert(sizeof(FOEXTLINE) == 72, "line record layout");

// The form record of a rectangle: 28 bytes.
#pragma pack(push, 1)
struct tagFOEXTFORM {
    LONG form;          // FOFORM_OPEN_* bits
    WORD roundLeftTop;  // corner radii, 0 for a square corner
    WORD roundRightTop;
    WORD roundRightBottom;
    WORD roundLeftBottom;
    BYTE reserved[16];
};
#pragma pack(pop)
typedef tagFOEXTFORM FOEXTFORM;
static_assert(sizeof(FOEXTFORM) == 28, "form record layout");

// Each returns 1 when drawn, 0 for a context or record that cannot be used.
// The flags are not used (callers pass 0); neither is the argument after the
// fill code.
int foExtLine(HDC hdc, int x1, int y1, int x2, int y2, const void* lineRecord, int flags = 0);
int foExtRectangle(HDC hdc, int left, int top, int right, int bottom, int fill, int reserved,
                   const void* lineRecord, const void* formRecord, int flags = 0);
// An ellipse by its centre and its half axes.
int foExtEllipse(HDC hdc, int cx, int cy, int rx, int ry, int fill, int reserved, const void* lineRecord,
                 int flags = 0);

// The 8 × 8 shading pattern of a fill code (rows from the top, the high bit
// leftmost; a 0 bit is painted in the text colour); null for other codes.
const BYTE* foShadePattern(int fill);
