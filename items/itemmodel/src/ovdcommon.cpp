// The common-library calls of the overlay objects that need a different
// shape; see ovdcommon.h.
#include "ovdcommon.h"

#include <algorithm>
#include <cstdlib>

namespace qivitems::ovdcmn {

// --- hit test ----------------------------------------------------------------------
BOOL IntersectRects(CRect* out, const CRect& a, const CRect& b) {
    // Works on copies, so the callers' rectangles keep their corner order.
    CRect na = a, nb = b;
    na.NormalizeRect();
    nb.NormalizeRect();
    // One unit more on the far sides turns touching edges into a common part.
    na.right++, na.bottom++, nb.right++, nb.bottom++;
    // The result keeps the extra unit: spans 0 to 10 and 10 to 20 meet as 10 to 11. Use it to tell
    // whether and where two rectangles meet, not as an exact size.
    CRect r = ::MyIntersectRect(na, nb);
    if (r.IsRectEmpty()) {
        *out = CRect(0, 0, 0, 0);
        return FALSE;
    }
    *out = r;
    return TRUE;
}

// --- font manager ----------------------------------------------------------------------
const CFontMng& FontMng() { return *::GetFontMng(); }

CSize CalcStrlen(CDC* dc, const CString& text, const CString& ankFace, const CString& jpnFace, int size,
                 int space1, int space2, int scale, int bold, int italic) {
    CSize out;
    FontMng().CalcStrlen(dc, out, text, ankFace, jpnFace, size, space1, space2, scale, bold, italic);
    return out;
}

CSize CalcStrlenQov(int ovdType, const CString& text, int size, int scale, int space, int orientation,
                    int direction) {
    CSize out;
    FontMng().CalcStrlenQov(ovdType, out, text, size, scale, space, orientation, direction);
    // The manager gives (height, length) for the directions that run down.
    if (direction == 1 || direction == 3) out = CSize(out.cy, out.cx);
    return out;
}

int StringCompse(const CString& text) {
    unsigned short count = 0;
    FontMng().GetStringCompse(text, &count, nullptr);
    return count;
}

namespace {
// Clamping comes before the cast, which would otherwise wrap: 70000 would become 4464 instead of
// 65535, and a negative size would turn into a large one.
unsigned short Height16(int v) { return static_cast<unsigned short>(std::clamp(v, 0, 0xFFFF)); }
}  // namespace

WORD Qov2Cell(int doubledSize, int ovdType) {
    unsigned short cell = 0;
    ::GetQov2StringDpi(Height16(doubledSize), &cell, static_cast<unsigned char>(ovdType));
    return cell;
}

WORD Qov5Cell(int doubledSize) {
    unsigned short cell = 0;
    ::GetQov5StringDpi(Height16(doubledSize), &cell, 1);
    return cell;
}

// --- text layout checks -------------------------------------------------------------------
int ChkOvdString(CDC* dc, const StrLayout& l) {
    // The character width handed over is half the size, so size 120 gives 60. Each call uses a
    // fresh checker, so no value carries over from an earlier check.
    CStrLayChk chk;
    chk.SetLayMode(l.mode);
    chk.SetSpace(l.space);
    chk.SetStrArea(l.area);
    chk.SetStrWidth(l.size / 2);
    chk.SetPerCent(l.percent);
    chk.SetSize(l.size);
    chk.SetString(l.text);
    chk.SetBold(l.bold);
    chk.SetItalic(l.italic);
    chk.SetAnkFont(l.ankFont);
    chk.SetJpnFont(l.jpnFont);
    chk.SetNum(l.count);
    chk.SetStrPos(l.pos);
    chk.SetOrientation(l.orientation);
    return chk.ChkOvdString(dc);
}

// Hands over fewer values than ChkOvdString: mode, area, bold, italic, faces and count of the
// layout have no effect here, while direction counts only here.
int ChkOvdStringQOV(const StrLayout& l, int ovdType) {
    CStrLayChk chk;
    chk.SetSpace(l.space);
    chk.SetPerCent(l.percent);
    chk.SetSize(l.size);
    chk.SetString(l.text);
    chk.SetStrPos(l.pos);
    chk.SetOrientation(l.orientation);
    chk.SetCharaDirection(l.direction);
    return chk.ChkOvdStringQOV(ovdType);
}

// Only the two positions matter; the rest of the layout may keep its defaults.
int ChkOvdRectString(CDC* dc, const StrLayout& l) {
    CStrLayChk chk;
    chk.SetStrPos(l.pos);
    chk.SetEndPos(l.endPos);
    return chk.ChkOvdRectString(dc);
}

// Only the box's size is checked, not its position. Normalising first keeps a box given with
// swapped corners from having a negative width or height.
int CheckRectItem(const CRect& box, int fontSize, int lineHeight, int top, int bottom, int left, int right) {
    CRect r = box;
    r.NormalizeRect();
    return CRectItemChk(r.Size(), fontSize, lineHeight, top, bottom, left, right).CheckRectItem();
}

// --- bitmaps -------------------------------------------------------------------------------
int DibColorCount(const BITMAPINFOHEADER* h) {
    // An unset biClrUsed means the full table for 1, 4 and 8 bits, that is 2, 16 or 256 entries,
    // but no table at other depths. The limit of 256 is applied while the value is unsigned, so a
    // huge count cannot turn negative in the cast.
    if (h == nullptr) return 0;
    switch (h->biBitCount) {
    case 1:
    case 4:
    case 8:
        return h->biClrUsed != 0 ? static_cast<int>(std::min<DWORD>(h->biClrUsed, 256u)) : 1 << h->biBitCount;
    default: return static_cast<int>(std::min<DWORD>(h->biClrUsed, 256u));
    }
}
// The memory is zeroed. A request for 0 bytes still asks for one, so null means that the
// allocation failed. Release it with DibFree, which matches calloc.
void* DibAlloc(size_t bytes) { return std::calloc(1, std::max<size_t>(1, bytes)); }
void DibFree(void* header, void* bits) {
    std::free(bits);
    std::free(header);
}

}  // namespace qivitems::ovdcmn
