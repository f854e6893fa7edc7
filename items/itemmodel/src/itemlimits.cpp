// Value limits, message numbers of check results, format and barcode tables,
// and the automatic field length.
#include "itemlimits.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "plat/sjis.h"
#include "plat/wnd.h"

namespace {

// 45 inches and 22.5 inches in the data values of each unit.
int ByUnit(int unit, int hundredthsInch, int tenthsMm, int lp) {
    // Unit 1 counts hundredths of an inch, 2 and 3 tenths of a millimetre, 4 and 12 units of 1/720
    // inch. So 45 inches are 4500, 45 * 254 = 11430 or 45 * 720 = 32400. An unknown unit gives 0.
    switch (unit) {
    case 1: return hundredthsInch;
    case 2:
    case 3: return tenthsMm;
    case 4:
    case 12: return lp;
    default: return 0;
    }
}
int GreatestPos(int unit) { return ByUnit(unit, 4500, 11430, 32400); }
int GreatestFil(int unit) { return ByUnit(unit, 2250, 5715, 16200); }

// The same limits as the last argument in GreatestPos and GreatestFil, and they have to change
// together with those.
constexpr int kGreatestPosLP = 32400;  // 45 inches
constexpr int kGreatestFilLP = 16200;  // 22.5 inches

// InList walks these tables until it meets lMsg -1, so each one needs that closing row; without it
// the search would run past the end.
const nump_inf kNumList1[] = {
    {80, 0x4000, 0xFFFF},
    {81, 0x5040, 0xFFFF},
    {82, 0x5020, 0xFFFF},
    {83, 0x5200, 0xFFFF},
    {84, 0xD000, 0xFFFF},
    {85, 0xC000, 0xFFFF},
    {86, 0xD040, 0xFFFF},
    {87, 0xD020, 0xFFFF},
    {88, 0xD200, 0xFFFF},
    {89, 0x0000, 0xFFFF},
    {90, 0x1040, 0xFFFF},
    {91, 0x1020, 0xFFFF},
    {92, 0x1200, 0xFFFF},
    {93, 0x9000, 0xFFFF},
    {94, 0x8000, 0xFFFF},
    {95, 0x9040, 0xFFFF},
    {96, 0x9020, 0xFFFF},
    {97, 0x9200, 0xFFFF},
    {98, 0xC080, 0xFFFF},
    {99, 0xD0C0, 0xFFFF},
    {100, 0xD0A0, 0xFFFF},
    {101, 0xD280, 0xFFFF},
    {106, 0x8010, 0xFFFF},
    {107, 0x9030, 0xFFFF},
    {108, 0x9210, 0xFFFF},
    {125, 0x5008, 0xFFFF},
    {126, 0xD008, 0xFFFF},
    {127, 0x1008, 0xFFFF},
    {128, 0x9008, 0xFFFF},
    {129, 0xD088, 0xFFFF},
    {-1, 0, 0},
};
const nump_inf kNumList2[] = {
    {102, 0xE000, 0xFFFF}, {103, 0xF040, 0xFFFF}, {104, 0xF020, 0xFFFF},
    {105, 0xF200, 0xFFFF}, {130, 0xF008, 0xFFFF}, {-1, 0, 0},
};
// Several rows share 0x0001 or 0x8001 and differ only in the third number. InList does not look at
// that number, so it can tell that an attribute belongs to this list but not which row it is.
const nump_inf kNumList3[] = {
    {109, 0x8400, 0xFFFF}, {110, 0x0400, 0xFFFF}, {111, 0x0001, 1},
    {112, 0x0001, 2},      {113, 0x0001, 3},      {114, 0x0001, 4},
    {115, 0x0001, 5},      {116, 0x0001, 6},      {117, 0x0001, 7},
    {118, 0x8001, 1},      {119, 0x8001, 2},      {120, 0x8001, 3},
    {121, 0x8001, 4},      {122, 0x8001, 5},      {123, 0x8001, 6},
    {124, 0x8001, 7},      {131, 0x8004, 0xFFFF}, {132, 0x0004, 0xFFFF},
    {133, 0x8002, 0xFFFF}, {134, 0x0002, 0xFFFF}, {-1, 0, 0},
};

// The third and fourth numbers are the least and greatest length. Where they are equal,
// GetBarLength returns the same number for that kind, so both places have to be changed together.
// A row of zeros closes the table.
const BcKindTbl kBcKinds[] = {
    {2, 305, 12, 12, {7, 6, 5, 0, 0, 7, 0, 0, 0}, {}},
    {3, 306, 7, 7, {7, 4, 5, 0, 0, 7, 0, 0, 0}, {}},
    {4, 307, 1, 999, {7, 4, 7, 0, 0, 7, 0, 0, 0}, {}},
    {5, 308, 1, 999, {7, 4, 7, 0, 0, 7, 0, 0, 0}, {}},
    {6, 309, 1, 999, {7, 4, 7, 0, 0, 7, 0, 0, 0}, {}},
    {1, 310, 3, 34, {7, 4, 4, 0, 0, 7, 0, 0, 0}, {}},
    {209, 311, 20, 20, {6, 4, 5, 0, 0, 7, 0, 0, 0}, {}},
    {198, 318, 1, 999, {7, 4, 5, 0, 0, 7, 0, 0, 0}, {}},
    {9, 304, 1, 999, {7, 4, 5, 0, 0, 7, 0, 0, 0}, {}},
    {194, 314, 11, 11, {7, 4, 5, 0, 6, 7, 0, 0, 0}, {}},
    {195, 315, 6, 6, {7, 4, 5, 0, 6, 7, 0, 0, 0}, {}},
    {197, 317, 12, 12, {7, 6, 5, 0, 6, 7, 0, 0, 0}, {}},
    {210, 382, 11, 11, {7, 4, 5, 0, 0, 5, 0, 0, 0}, {}},
    {211, 383, 9, 9, {7, 4, 5, 0, 0, 5, 0, 0, 0}, {}},
    {212, 384, 5, 5, {7, 4, 5, 0, 0, 5, 0, 0, 0}, {}},
    {216, 666, 1, 9999, {0, 0, 0, 0, 0, 7, 6, 6, 6}, {}},
    {217, 667, 1, 9999, {0, 0, 0, 0, 0, 7, 6, 6, 6}, {}},
    {0, 0, 0, 0, {}, {}},
};
const BcKindTbl kBcFimKinds[] = {
    {213, 399, 1, 1, {}, {}},
    {214, 400, 1, 1, {}, {}},
    {215, 401, 1, 1, {}, {}},
    {0, 0, 0, 0, {}, {}},
};

bool InList(const nump_inf* list, WORD attribute) {
    for (; list->lMsg != -1; ++list)
        if (list->wEdatr == attribute) return true;
    return false;
}

// --- automatic length ------------------------------------------------------------------------

// Steps shared by every automatic length: half the character height added,
// rounded to hundredths of an inch, cut to the greatest filler and to the
// room left before the greatest position, written in the unit.
int FinishLengthLP(double inches, int size) {
    // Character sizes count 720 to the inch, so dividing by 1440 gives half the height in inches:
    // size 120 adds 0.083.
    inches += size / 1440.0;
    const float rounded = DATAtoUNIT(1, UNITtoDATA(1, static_cast<float>(inches)));
    return UNITtoLP(1, rounded);
}

// Applies the filler limit first and the room after start second. A length of 20000 is cut to
// 16200; with start at 40 inches, or 28800, only 32400 - 28800 = 3600 remain. Expects start to lie
// within the greatest position.
int CutToRoom(int unit, int lp, float start) {
    if (lp > kGreatestFilLP) lp = kGreatestFilLP;
    const int startLP = UNITtoLP(unit, start);
    if (lp + startLP > kGreatestPosLP) lp = kGreatestPosLP - startLP;
    return lp;
}

CString LengthText(int unit, int lp) { return UNITftostr(unit, LPtoUNIT(unit, lp)); }

// The cell of a pitch in inches; without a pitch a character takes its own width.
double Cell(int pitch, double width) { return pitch > 0 ? 10.0 / pitch : width; }

// A double-byte character takes one byte more than it counts as a character, so bytes minus
// characters gives their number. A text of 5 bytes and 3 characters has 2 double-byte and 1
// single-byte character.
void CountChars(const CString& text, int& single, int& dbl) {
    const std::string_view s(text.c_str(), static_cast<size_t>(text.GetLength()));
    const int chars = static_cast<int>(plat::sjis::CharCount(s));
    dbl = text.GetLength() - chars;
    single = chars - dbl;
}

}  // namespace

// --- limits ---------------------------------------------------------------------------------------

int GetPropPos(int unit, int which, int) { return which == 1 ? 0 : GreatestPos(unit); }
// As in the other limit functions, which 1 asks for the lower limit and any other value for the
// upper one. A size starts at 1, where a position may be 0.
int GetPropSize(int unit, int which, int) { return which == 1 ? 1 : GreatestPos(unit); }
int GetPropFil(int unit, int which, int) { return which == 1 ? 1 : GreatestFil(unit); }
int GetOvdPropPos(int unit, int which, int) { return GetPropPos(unit, which); }
int GetOvdPropSize(int unit, int which, int) { return GetPropSize(unit, which); }

// The lower limit is negative and follows from the font, since characters may be moved together by
// up to half their scaled size. The upper limit is that of a position.
int GetOvdPropSpace(int unit, int which, int size, int scale) {
    if (which != 1) return GetPropPos(unit, which);
    return UNITtoDATA(unit, LPtoUNIT(unit, GetMinSpace(size, scale)));
}

int GetPropPichi(int which, int) { return which == 1 ? 1 : 999; }
int GetPropScal(int which, int kind) { return which == 1 ? 1 : (kind == 3 ? 999 : 200); }
int GetPropFontSize(int which, int small) { return which == 1 ? (small == 1 ? 10 : 30) : 3000; }
int GetPropTurnNum(int which, int) { return which == 1 ? 1 : 999; }
int GetPropRepNum(int which, int) { return which == 1 ? 1 : 999; }

// The types in the switch have fixed upper limits that textBox and filler cannot change. After
// them a text box of type 0x24, or any filler, raises the limit to 9999. Type 0x23 runs from 2 to
// 998, so both of its limits are even.
int GetPropLen(int which, int type, int textBox, int filler) {
    if (which == 1) return type == 0x23 ? 2 : 1;
    switch (type) {
    case 0x21: return 18;
    case 0x23: return 998;
    case 0x28: return 12;
    case 0x29: return 10;
    case 0x2E: return 9999;
    case 0x2F: return 240;
    default: break;
    }
    if (type == 0x24 && textBox != 0) return 9999;
    if (filler != 0) return 9999;
    return type == 0x22 ? 999 : 2997;
}

int GetPropTextLimit(int id) {
    switch (id) {
    case 1: return 32;
    case 2: return 6;
    case 3: return 28;
    case 4: return 3;
    case 5: return 1;
    case 6: return 999;
    default: return 0;
    }
}

// With a null buffer of size 0, snprintf writes nothing and returns the length needed. So 9999
// gives 4, and a minus sign counts as well: -30 gives 3.
int GetPropLimit(int value) { return std::snprintf(nullptr, 0, "%d", value); }
// MjSize_SetCursol loads this many strings, starting at number 145, so the count has to match the
// string resources.
int GetPropFontSizeCnt() { return 17; }
int GetPropFontStyleCnt() { return 4; }

// Half the size, scaled in percent and negated: size 120 at 100 gives -60. Size 0 is treated as
// 120 at 100 percent, whatever scale was passed. Integer division drops fractions, so 105 at 100
// gives -52.
int GetMinSpace(int size, int scale) {
    if (size == 0) {
        size = 120;
        scale = 100;
    }
    return -(size * scale / 200);
}

// --- messages of check results ----------------------------------------------------------------------

int GetCheckAreaMsg(int code) {
    switch (code) {
    case 6: return 2605;
    case 7: return 1955;
    case 8: return 1951;
    default: return 0;
    }
}

int GetCheckRectItemMsg(int code) {
    switch (code) {
    case 1: return 2843;
    case 2: return 2844;
    case 3: return 2845;
    default: return 0;
    }
}

// Bit groups are tested in a fixed order and the first match decides, so a result with bits in
// several groups yields a single message. For kind 2, bits 0x10 give 1007 with flag 0 and 507 with
// another flag, while 0x20 or 0x40 give 1007 either way. Kind 1 gets a message only from the first
// group and only with flag set.
int GetCheckGrphMsg(int bits, int kind, int flag) {
    if (bits == 0) return 0;
    const bool shapeKind = kind == 2 || kind == 3;
    if ((bits & 0x00F0) && (shapeKind || (kind == 1 && flag != 0)))
        return (flag == 0 || (bits & 0x20) || (bits & 0x40)) ? 1007 : 507;
    if ((bits & 0x000F) && shapeKind) return 1015;
    if ((bits & 0x0F00) && kind == 2) return 1012;
    return 0;
}

// Each half of the code can clear a pair of flags, and the two add up. 0x12 clears first and third
// through the high half, then third and fourth through the low half, so only second stays 1.
void GetRoundFlg(BYTE code, int& first, int& second, int& third, int& fourth) {
    first = second = third = fourth = 1;
    const int high = code & 0xF0;
    const int low = code & 0x0F;
    if (high == 0x10 || low == 1) first = third = 0;
    if (high == 0x30 || low == 3) second = fourth = 0;
    if (high == 0x40 || low == 4) first = second = 0;
    if (high == 0x20 || low == 2) third = fourth = 0;
}

// --- tables -----------------------------------------------------------------------------------------

const nump_inf* GetNumTbl(BYTE list) {
    switch (list) {
    case 1: return kNumList1;
    case 2: return kNumList2;
    case 3: return kNumList3;
    default: return nullptr;
    }
}

// Bits 0x0100 and 0x0800 are removed before the search, as no table row contains them: 0xF120
// becomes 0xF020 and is found in list 2. An attribute found in neither list 3 nor list 2 counts as
// list 1, so the result is always a number GetNumTbl accepts.
int GetNumFmt(WORD attribute) {
    const WORD key = attribute & static_cast<WORD>(~(0x0100 | 0x0800));
    if (InList(kNumList3, key)) return 3;
    if (InList(kNumList2, key)) return 2;
    return 1;
}

const BcKindTbl* GetBcKindTbl() { return kBcKinds; }
const BcKindTbl* GetBcFimKindTbl() { return kBcFimKinds; }

// Gives the length for kinds where it is fixed, and -1 for all others.
int GetBarLength(BYTE kind) {
    switch (kind) {
    case 2:
    case 197: return 12;
    case 3: return 7;
    case 7: return 13;
    case 8: return 15;
    case 194:
    case 210: return 11;
    case 195: return 6;
    case 209: return 20;
    case 211: return 9;
    case 212: return 5;
    case 213:
    case 214:
    case 215: return 1;
    default: return -1;
    }
}

// Size is in tenths of a point. Returns the index of the matching entry among the font size
// strings, or -1 if there is none. 105 is the only size accepted with a fraction.
int MjSize_SetCursol(int size) {
    if (size >= 721) return -1;
    CString text;
    if (size == 105)
        text = "10.5";
    else if (size % 10 != 0)
        return -1;
    else
        text.Format("%d", size / 10);
    // The comparison is by text, so 120 is found only if a resource string reads exactly "12".
    for (int i = 0; i < GetPropFontSizeCnt(); ++i)
        if (text == MyLoadCString(145 + static_cast<UINT>(i))) return i;
    return -1;
}

void MoveCtlWindow(CWnd* parent, CWnd* moved, CWnd* reference) {
    if (parent == nullptr || moved == nullptr || reference == nullptr) return;
    CRect rect;
    reference->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while a child window is placed in client coordinates
    // of its parent, so moved is expected to be a child of parent. SWP_NOSIZE makes the two zero
    // sizes be ignored.
    parent->ScreenToClient(&rect);
    moved->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// atof returns 0 for text that does not start with a number, so such input cannot be told from a
// real zero.
float UnitStrtoNum(CString text) { return static_cast<float>(std::atof(text)); }

CString UnitNumtoStr(int value) {
    CString text;
    text.Format("%.1f", value / 10.0);
    return text;
}

// --- automatic length -----------------------------------------------------------------------------------

CString GetAutoLen(int unit, int mode, int size, int pitch, int count, float start) {
    // Mode 1 measures half-width characters, other modes full-width ones. Size 144 gives 0.1 or
    // 0.2 inch.
    const double width = (mode == 1 ? size / 2.0 : static_cast<double>(size)) / 720.0;
    const double cell = Cell(pitch, width);
    double inches = 0;
    // When the characters are wider than their cells, the last one sticks out and is counted at
    // full width: 5 characters of 0.2 inch in cells of 0.1 take 0.2 + 0.1 * 4 = 0.6 inch, not 0.5.
    // With no characters only the half height from FinishLengthLP remains.
    if (count > 0) inches = width <= cell ? cell * count : width + cell * (count - 1);
    const int lp = CutToRoom(unit, FinishLengthLP(inches, size), start);
    return LengthText(unit, lp);
}

CString GetAutoLenMix(int unit, CString text, int size, int pitchLatin, int pitchJapanese, float start) {
    int single = 0, dbl = 0;
    CountChars(text, single, dbl);
    // Text of a single character type needs just one pitch and is left to GetAutoLen. Past these
    // two returns the text is either mixed or empty.
    if (single > 0 && dbl == 0) return GetAutoLen(unit, 1, size, pitchLatin, single, start);
    if (dbl > 0 && single == 0) return GetAutoLen(unit, 2, size, pitchJapanese, dbl, start);
    double inches = 0;
    if (single > 0 || dbl > 0) {
        const double cellLatin = Cell(pitchLatin, size / 1440.0);
        const double cellJapanese = Cell(pitchJapanese, size / 720.0);
        // If either cell is narrower than its character, one full-width character is counted at
        // its real width and the rest by cells. Size 144 with both pitches 100, 3 double-byte and
        // 2 single-byte characters gives 0.2 + 0.1 * 2 + 0.1 * 2 = 0.6 inch. dbl is at least 1
        // here, so dbl - 1 cannot be negative.
        if (cellLatin < size / 1440.0 || cellJapanese < size / 720.0)
            inches = size / 720.0 + cellJapanese * (dbl - 1) + cellLatin * single;
        else
            inches = cellJapanese * dbl + cellLatin * single;
    }
    const int lp = CutToRoom(unit, FinishLengthLP(inches, size), start);
    return LengthText(unit, lp);
}

// Measures the two character types separately and adds the results, so the half height goes in
// twice. The extra double-byte character in dbl + 1 reserves one more full-width cell, even for an
// empty caption.
CString GetAutoLenRC(int unit, CString caption, int size, int pitchLatin, int pitchJapanese, float start) {
    int single = 0, dbl = 0;
    CountChars(caption, single, dbl);
    const float latin = UNITstrtof(GetAutoLen(unit, 1, size, pitchLatin, single, start));
    const float japanese = UNITstrtof(GetAutoLen(unit, 2, size, pitchJapanese, dbl + 1, start));
    // Each part was already cut on its own, but the sum can exceed the limits again and has to be
    // cut once more.
    const int lp = CutToRoom(unit, UNITtoLP(unit, latin) + UNITtoLP(unit, japanese), start);
    return LengthText(unit, lp);
}
