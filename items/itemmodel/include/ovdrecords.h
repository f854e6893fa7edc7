// Records of the overlay objects: the line and rectangle records of the form
// definition file and the 140-byte clipboard record. Every record keeps its
// exact byte layout: packed, little-endian, sizes checked at compile time.
// Positions in the form file records are in 1/1440 inch (twice the internal
// unit).
#pragma once

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the record layouts are read and written in the machine's byte order");

#pragma pack(push, 1)

// A straight line of the form file; tagmedDiagonalArb extends it with the
// dash data (record code 0x20 instead of 0x10).
struct tagmedDiagonal {
    uint8_t code;      // 0x10 (0x20 in the extended record)
    uint8_t type;      // written as 0x34
    uint8_t lineKind;  // line kind code (bits 0-3) and end cap (bits 6-7)
    uint8_t color;     // colour code
    uint16_t strY;
    uint16_t strX;
    uint16_t endY;
    uint16_t endX;
    uint16_t width;
    uint16_t styleCount;  // 0 in the plain record
};
static_assert(sizeof(tagmedDiagonal) == 16, "tagmedDiagonal is 16 bytes");

struct tagmedDiagonalArb : tagmedDiagonal {
    uint16_t waveWidth;
    uint16_t reserved18;
    uint16_t style[6];
};
static_assert(sizeof(tagmedDiagonalArb) == 32, "tagmedDiagonalArb is 32 bytes");

// A straight partition line (read only).
struct tagmedPrtLine {
    uint8_t code;
    uint8_t type;
    uint8_t attr;  // line kind code, 0x20 width 3, 0x40 vertical
    uint8_t color;
    uint16_t length;
    uint16_t y;
    uint16_t x;
};
static_assert(sizeof(tagmedPrtLine) == 10, "tagmedPrtLine is 10 bytes");

// A framed, optionally hatched rectangle of the form file; tagmedRectArb
// extends it with the dash data (record code 0x2A instead of 0x1E).
struct tagmedRect {
    uint8_t code;  // 0x1E (0x2A in the extended record)
    uint8_t attr;  // 0x40 | 0x04, + 0x01 hatch present, + 0x02 frame shown
    uint8_t lineKind;
    uint8_t color;
    uint16_t strY;
    uint16_t strX;
    uint16_t endY;
    uint16_t endX;
    uint16_t width;
    uint8_t hatchColor;
    uint8_t hatchShade;
    uint8_t sides;  // sides present (low four bits) and radii present (high four)
    uint8_t reserved17;
    uint16_t lupRound;
    uint16_t ldownRound;
    uint16_t rupRound;
    uint16_t rdownRound;
    uint16_t styleCount;  // 0 in the plain record
    uint16_t reserved28;
};
static_assert(sizeof(tagmedRect) == 30, "tagmedRect is 30 bytes");

struct tagmedRectArb : tagmedRect {
    uint16_t style[6];
};
static_assert(sizeof(tagmedRectArb) == 42, "tagmedRectArb is 42 bytes");

// A hatched area without frame (read only).
struct tagmedHatch {
    uint8_t code;
    uint8_t type;
    uint8_t hatch;
    uint8_t color;
    uint16_t strY;
    uint16_t strX;
    uint16_t endY;
    uint16_t endX;
};
static_assert(sizeof(tagmedHatch) == 12, "tagmedHatch is 12 bytes");

// One overlay object on the clipboard. The kinds share the bytes: figures
// the line part, rectangles and ellipses the shape part, images the image
// part, texts the two text parts. The record size, the chaining and the data
// offsets belong to the form document's clipboard blocks
// (docs/formats/clipboard.md).
struct tagOVDITMCBDATA {
    uint8_t chain[8];  // 0
    uint8_t celKind;   // 8
    uint8_t kind;      // 9: figure kind, or the text byte of a text
    uint8_t color;     // 10: line, image or text colour index
    uint8_t reserved11;
    uint16_t strX;  // 12
    uint16_t strY;
    uint16_t endX;
    uint16_t endY;
    // text, first part
    uint16_t strNum;      // 20
    uint16_t strByte;     // 22
    uint16_t fontStyle;   // 24
    uint8_t mjhouko;      // 26
    uint8_t orientation;  // 27
    uint16_t fontSize;    // 28
    int16_t space;        // 30
    int16_t strScal;      // 32
    uint8_t alignment;    // 34
    uint8_t reserved35;
    uint16_t alignWidth;  // 36
    uint8_t reserved38[4];
    uint16_t frameCx;  // 42
    uint16_t frameCy;  // 44
    uint16_t strRev;   // 46
    uint8_t reserved48[4];
    uint8_t extraSpace[4];  // 52: 32-bit float, copied as bytes
    uint16_t uprad;         // 56
    uint16_t fontReserve;   // 58
    // line
    uint8_t lineKind;       // 60
    uint8_t endCap;         // 61
    uint16_t lineWidth;     // 62
    uint16_t waveWidth;     // 64
    uint16_t styleCount;    // 66
    uint16_t lineStyle[6];  // 68
    // rectangle and ellipse
    uint8_t subKind;      // 80
    uint8_t hatchShade;   // 81
    uint8_t hatchColor;   // 82
    uint8_t lineDsp;      // 83
    uint16_t rupRound;    // 84
    uint16_t rdownRound;  // 86
    uint16_t lupRound;    // 88
    uint16_t ldownRound;  // 90
    // image
    uint8_t imgType;  // 92
    uint8_t imgAttr;  // 93
    uint8_t reserved94[2];
    uint16_t imgDsp;  // 96
    uint8_t reserved98[2];
    uint16_t pixelCx;     // 100
    uint16_t pixelCy;     // 102
    uint8_t dataPos[12];  // 104: positions of the appended data
    // text, second part
    uint8_t textBox;          // 116
    uint8_t vertical;         // 117
    uint8_t lineArrangement;  // 118
    uint8_t reserved119;
    uint16_t lineSpace;    // 120
    uint16_t upMargin;     // 122
    uint16_t downMargin;   // 124
    uint16_t leftMargin;   // 126
    uint16_t rightMargin;  // 128
    uint16_t outOption;    // 130
    uint8_t reserved132[4];
    int32_t id;  // 136
};
static_assert(sizeof(tagOVDITMCBDATA) == 140, "tagOVDITMCBDATA is 140 bytes");

#pragma pack(pop)
