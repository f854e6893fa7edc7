// The overlay file layer: the value encodings, the element framing and the
// drawing-state record that the overlay reader and writer of CManageOvdItm
// share. Overlay files are big-endian; coordinates are 1/1440 inch with y
// pointing up, the model keeps 1/720 inch with y pointing down.
//
// The file layout itself is written down in docs/formats/ovd.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "plat/geometry.h"
#include "plat/types.h"

// Current drawing attributes in the sense of the element stream. The reader
// starts one, every element reader applies it to the object it builds, and
// the default updates copy each object back into it. The writer keeps one
// with the attributes it wrote last, to leave out repeated elements.
struct OvdAttrState {
    int LineKind;
    int LineWidth;
    int LineEndCap;
    int LineColor;
    uint16_t LineWaveWidth;
    uint16_t LineStyleCount;
    uint16_t LineStyleLeng[6];
    int EdgeKind;
    int EdgeWidth;
    int EdgeEndCap;
    int EdgeColor;
    uint16_t EdgeWaveWidth;
    uint16_t EdgeStyleCount;
    uint16_t EdgeStyleLeng[6];
    int FillStyle;
    int FillColor;
    int HatchShade;
    int LineDsp;
    int JpnFontNo;
    int AnkFontNo;
    int TextStyle;
    int TextDirection;
    int TextPath;
    int CharHeight;
    int SpaceInt;
    int SpaceFrac;
    int Alignment;
    int TextColor;
    int ImageColor;
    int CharSpace;
    int CharScale;
    uint8_t ColorRemap[16];  // file colour codes 2 to 17
    uint16_t Vertical;
    uint16_t Margin[4];      // margins 0, 3, 2, 1
    uint16_t LinePitch;
    uint8_t LineArrange;
    uint16_t OutOption;
    int Escape29;            // the writer's last escape-29 value
};

// Colour number (0 to 31) of a file colour code, and back.
int OvdColorFromCode(int code);
int OvdCodeFromColor(int color);
// A point: big-endian x, then the negated y, each 16 bits.
void OvdPutPoint(CPoint point, unsigned char* out);
CPoint OvdGetPoint(const unsigned char* in);

namespace ovdfile {

// Message shown when a save leaves objects out of the file (with their
// number).
constexpr UINT kMsgObjectsNotSaved = 2950;

inline uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline int16_t GetS16(const unsigned char* p) { return static_cast<int16_t>(Get16(p)); }
inline uint32_t Get32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
inline void Put16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}
inline void Put32(unsigned char* p, uint32_t v) {
    Put16(p, v >> 16);
    Put16(p + 2, v & 0xFFFF);
}

// Element codes (header word without its length bits).
enum : uint16_t {
    kNoop = 0x0000,
    kBeginMetafile = 0x0020,
    kEndMetafile = 0x0040,
    kEndPicture = 0x00A0,
    kVersion = 0x1020,
    kFontList = 0x11A0,
    kPolyline = 0x4020,
    kDisjointLine = 0x4040,
    kText = 0x4080,
    kGdp = 0x4140,
    kRectangle = 0x4160,
    kCircle = 0x4180,
    kArc3 = 0x41A0,
    kCentreArc = 0x41E0,
    kPie = 0x4200,
    kEllipse = 0x4220,
    kTextBox = 0x4280,
    kLineType = 0x5040,
    kLineWidth = 0x5060,
    kLineColour = 0x5080,
    kFontIndex = 0x5140,
    kExpansion = 0x5180,
    kSpacing = 0x51A0,
    kTextColour = 0x51C0,
    kCharHeight = 0x51E0,
    kOrientation = 0x5200,
    kTextPath = 0x5220,
    kAlignment = 0x5260,
    kAlignFrame = 0x5280,
    kInterior = 0x52C0,
    kFillColour = 0x52E0,
    kHatchIndex = 0x5300,
    kEdgeType = 0x5360,
    kEdgeWidth = 0x5380,
    kEdgeColour = 0x53A0,
    kEdgeVisible = 0x53C0,
    kColourTable = 0x5440,
    kStyle = 0x5480,
    kFontSelect = 0x54A0,
    kLineDef = 0x54C0,
    kEdgeDef = 0x54E0,
    kTextBoxLayout = 0x5500,
    kEscape = 0x6020,
};

// The segment header word, met where segments are joined.
constexpr uint16_t kSegmentWord = 0xF004;
// Results of the element decoder.
constexpr int kSegmentHeader = -100;
constexpr int kBadElement = -2;

// Decodes the element at p, of which avail bytes are present: its code and
// whole length (short form, or long form with its partitions). kBadElement
// when the element does not fit in avail, kSegmentHeader (length 4) for the
// segment header word.
int DecodeElement(const unsigned char* p, size_t avail, uint16_t* code, size_t* length);

// One element's bytes, read through bounds: a value beyond the element's
// length reads as 0, so a short element can never make a reader run past it.
struct Elem {
    const unsigned char* p = nullptr;
    size_t len = 0;
    uint16_t code = 0;
    unsigned B(size_t off) const { return off < len ? p[off] : 0u; }
    uint16_t W(size_t off) const { return off + 2 <= len ? Get16(p + off) : 0; }
    int16_t S(size_t off) const { return static_cast<int16_t>(W(off)); }
    uint32_t D(size_t off) const { return off + 4 <= len ? Get32(p + off) : 0; }
    // Offset of the parameters: 2 in the short form, 4 in the long form.
    size_t Params() const { return len >= 2 && (p[1] & 0x1F) == 0x1F ? 4 : 2; }
    // The escape or GDP identifier (word 2, or 4 behind a partition word).
    uint16_t Ident() const { return W(Params()); }
};

// The local time that the writer stamps into a file. Tests replace it to
// get fixed bytes; nullptr puts the system's local time back.
using DateSource = std::function<void(SYSTEMTIME*)>;
void SetDateSource(DateSource source);
void CurrentLocalTime(SYSTEMTIME* out);

// The text conversion between the WKC code of the printer overlay family
// and Shift-JIS. The calls go through one seam, which is the code-conversion
// library's (ebwkctosjis, sjistoebwkc) unless a test puts another behind it;
// nullptr puts the library's back. iconvMode is the overlay's conversion
// mode. Each returns the bytes written (never more than room) and sets
// *substituted when a character had no counterpart.
struct WkcConverter {
    size_t (*toSjis)(const unsigned char* in, size_t n, unsigned char* out, size_t room, bool* substituted,
                     int iconvMode);
    size_t (*fromSjis)(const unsigned char* in, size_t n, unsigned char* out, size_t room, bool* substituted,
                       int iconvMode);
};
void SetWkcConverter(const WkcConverter* converter);
const WkcConverter& CurrentWkcConverter();

}  // namespace ovdfile
