// What the overlay objects use of the common library, the figure library and
// the form item limits, gathered in one place.
//
// The overlay code calls these through plat::ovdcmn so that it builds while
// those libraries are still growing: where the common library's header is
// present, the call is passed on to it; elsewhere a small local version does
// the job with the same contract. When a library gains a call, only the body
// here changes.
#pragma once

#include <cstdint>

#include "plat/core.h"
#include "plat/dc.h"

namespace plat::ovdcmn {

// --- process settings -----------------------------------------------------------
CSize EditSize();          // the edit area in 1/720 inch
int ColorPrint();          // 0: every colour but white prints black
COLORREF BackColor();      // the colour behind the form on screen
int ResizeHandle();        // side of a resize handle in device pixels

// --- units ------------------------------------------------------------------------
int UnitCmp(int unit, int lp1, int lp2);   // non-zero when they show differently
float LpToUnit(int unit, int lp);
int UnitToLp(int unit, float value);
float DataToUnit(int unit, int data);

// --- texts ---------------------------------------------------------------------------
// Numbered texts of the common library (386 default overlay text, 387 and 388
// default Latin and Japanese faces, 397 and 398 the faces of printer overlay
// texts, 556 the Japanese face that selects 398).
CString LoadText(UINT id);

// --- drawing helpers -------------------------------------------------------------
// Selection marks: a frame with handles at the bits of mask (bit 3 x row +
// column); style 0 object, 1 group, 2 locked.
void DrawSelect(CDC* dc, const CRect& rect, int mask, int style);
// The common part, (0,0,0,0) when there is none.
BOOL IntersectRects(CRect* out, const CRect& a, const CRect& b);

// --- colour codes of the records ---------------------------------------------------
BYTE IndexToColorCode(int index);
int ColorCodeToIndex(BYTE code);

// --- line styles and figure codes -----------------------------------------------------
int ExLineKind(int lineKind);
int ExEndCap(int endCap);
int ExRectForm(int subKind);
int ExHatchPattern(int shade);
// Lengths in 1/720 inch to the stored dash pattern for the line width.
int LineStyleLengthToAspect(int width, const WORD* lengths, int count, WORD* pattern, int capacity,
                            WORD* styleCount);
// The dash pattern for a line kind (the stored one for kind 6).
int LineStyleAspect(int lineKind, const WORD* pattern, int styleCount, WORD* out, int capacity);
// The dash pattern as lengths in 1/720 inch.
int LineStyleAspectToLength(int lineKind, int width, const WORD* pattern, int styleCount, WORD* out,
                            int capacity);

// --- font manager -------------------------------------------------------------------
// Size of a text in 1/720 inch measured on dc with a Latin and a Japanese face.
CSize CalcStrlen(CDC* dc, const CString& text, const CString& ankFace, const CString& jpnFace, int size,
                 int space1, int space2, int scale, int bold, int italic);
// Size of a text of the printer overlay family by its cell rules.
CSize CalcStrlenQov(int ovdType, const CString& text, int size, int scale, int space, int orientation,
                    int direction);
// Fills the face and character set of a LOGFONT for the face name.
void GetLogFont(CDC* dc, const CString& face, LOGFONT* lf, int kind);
int StringCompse(const CString& text);   // number of characters
// Cell size in 1/1440 inch of a printer overlay text of size s (1/1440 inch).
void Qov2StringDpi(int s, WORD* h, int type);
void Qov5StringDpi(int s, WORD* h, int type);

// --- layout checkers -------------------------------------------------------------------
// Bits of the checks: 0x1 too narrow, 0x2 too low, 0x4 outside the area across,
// 0x8 outside the area down; 0x100 left radii, 0x200 right radii too high,
// 0x400 top radii, 0x800 bottom radii too wide.
class RectCheck {
public:
    void SetAttributes(CPoint* s, CPoint* e, int lineWidth, int lineDsp);
    void SetAttributeRounds(int lup, int ldown, int rup, int rdown, int filled);
    int Check() const;
    BOOL CorrectWidth();
    BOOL CorrectHeight();

private:
    CPoint* m_s = nullptr;
    CPoint* m_e = nullptr;
    int m_width = 0;
    int m_lup = 0, m_ldown = 0, m_rup = 0, m_rdown = 0;
};

class LineCheck {
public:
    void SetAttributes(CPoint* s, CPoint* e);
    int Check() const;
    BOOL Correct();

private:
    CPoint* m_s = nullptr;
    CPoint* m_e = nullptr;
};

// The text checks: 0 fits, 6 the text leaves the edit area, 7 the text is
// wider than its arrangement width.
struct StrLayout {
    int mode = 0;          // arrangement code
    int space = 0;
    int area = 0;          // arrangement width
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

// --- figure drawing ---------------------------------------------------------------------
#pragma pack(push, 1)
// The description of a line handed to the figure functions.
struct ExLine {
    int32_t width;
    int32_t kind;
    int32_t endCap;
    int32_t color;
    int32_t dash[6];
    int32_t dashCount;
    int32_t waveWidth;
    int32_t reserved48[2];
    int32_t unitsPerInch;
    int32_t reserved60[3];
};
static_assert(sizeof(ExLine) == 72, "line description record");
// The corners of a rectangle.
struct ExForm {
    int32_t form;
    uint16_t lupRound;
    uint16_t rupRound;
    uint16_t rdownRound;
    uint16_t ldownRound;
    uint8_t reserved[16];
};
static_assert(sizeof(ExForm) == 28, "rectangle form record");
#pragma pack(pop)

// Fill codes: 0 none, 1 to 6 hatch styles, 100 + n solid shades, 1000 solid
// in the text colour, 1001 the brush selected into the context.
int foExtLine(HDC hdc, int x1, int y1, int x2, int y2, const ExLine* line, int reserved);
int foExtRectangle(HDC hdc, int l, int t, int r, int b, int fill, int reserved, const ExLine* line,
                   const ExForm* form, int reserved2);
int foExtEllipse(HDC hdc, int cx, int cy, int rx, int ry, int fill, int reserved, const ExLine* line,
                 int reserved2);

// --- bitmaps ------------------------------------------------------------------------------
int DibColorCount(const BITMAPINFOHEADER* h);   // entries of the colour table
void* DibAlloc(size_t bytes);                   // memory a bitmap's header or bits live in
void DibFree(void* header, void* bits);         // releases both (null is fine)

// --- form item limits ----------------------------------------------------------------------
int GetMinSpace(int size, int scale);
int GetPropScal(int which, int kind);
int GetOvdPropPos(int unit, int which, int reserved);
void GetRoundFlg(BYTE code, int& first, int& second, int& third, int& fourth);

}  // namespace plat::ovdcmn
