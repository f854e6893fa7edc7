// The few common-library calls of the overlay objects whose shape differs
// from what the overlay code needs; everything else (settings, units, texts,
// selection marks, figure codes, dash patterns, layout checkers of figures,
// the figure drawing) is called directly from qivcommon and qivvector, and
// the colour codes of the records from the text item base (medtext.h).
#pragma once

#include <cstddef>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnqov.h"
#include "cmnsettings.h"
#include "cmnunit.h"
#include "fontmng.h"
#include "laycheck.h"
#include "medtext.h"
#include "plat/core.h"
#include "plat/dc.h"
#include "qivvector.h"

namespace qivitems::ovdcmn {

// --- hit test ----------------------------------------------------------------------
// The common part of two rectangles, (0,0,0,0) when there is none. Touching
// edges count as overlap, so that a rubber band over a horizontal or
// vertical line (a rectangle without area) finds it.
BOOL IntersectRects(CRect* out, const CRect& a, const CRect& b);

// --- font manager -------------------------------------------------------------------
// The process-wide manager (qivcommon installs its default one when the
// process has none: tests, tools that draw without the designer).
const CFontMng& FontMng();
// Size of a text in 1/720 inch measured on dc with a Latin and a Japanese face.
CSize CalcStrlen(CDC* dc, const CString& text, const CString& ankFace, const CString& jpnFace, int size,
                 int space1, int space2, int scale, int bold, int italic);
// Size of a text of the printer overlay family, as (length along the text,
// height across it) whatever way the text runs.
CSize CalcStrlenQov(int ovdType, const CString& text, int size, int scale, int space, int orientation,
                    int direction);
int StringCompse(const CString& text);  // number of characters
// The cell height in the family's steps of a doubled font size (1/1440 inch),
// clamped to the 16 bits the family's records hold.
WORD Qov2Cell(int doubledSize, int ovdType);
WORD Qov5Cell(int doubledSize);

// --- text layout checks -------------------------------------------------------------------
// The values an overlay text hands to the checker; codes as CStrLayChk's
// (STRLAY_OVD_*, 0 fits).
struct StrLayout {
    int mode = 0;  // arrangement code
    int space = 0;
    int area = 0;  // arrangement width
    int percent = 100;
    int size = 120;
    CString text;
    int bold = 0, italic = 0;
    CString ankFont, jpnFont;
    int count = 0;
    CPoint pos;
    CPoint endPos;
    int orientation = 0;
    int direction = 0;
};
int ChkOvdString(CDC* dc, const StrLayout& l);
int ChkOvdStringQOV(const StrLayout& l, int ovdType);
int ChkOvdRectString(CDC* dc, const StrLayout& l);
// Text box fit: 1 box too narrow, 2 too low for one line, 3 margins too large.
int CheckRectItem(const CRect& box, int fontSize, int lineHeight, int top, int bottom, int left, int right);

// --- bitmaps ------------------------------------------------------------------------------
// The overlay image owns its header and bits as two blocks of this library.
int DibColorCount(const BITMAPINFOHEADER* h);  // entries of the colour table
void* DibAlloc(size_t bytes);                  // memory a bitmap's header or bits live in
void DibFree(void* header, void* bits);        // releases both (null is fine)

}  // namespace qivitems::ovdcmn
