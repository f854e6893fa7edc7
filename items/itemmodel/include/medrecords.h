// Records through which form items pass to and from the form-definition
// layer and the clipboard.
//
// Every record keeps its exact byte layout: packed, multi-byte fields
// little-endian, sizes checked at compile time. Positions and sizes in the
// form-definition records are in 1/1440 inch (twice the internal unit); the
// clipboard record carries them in the internal unit.
//
// Variable-length text records (help text, captions, notices, addresses) are
// written by the items themselves into a buffer whose capacity the caller
// passes; the readers below take every length from the record only after
// clamping it to the bytes that are really there.
#pragma once

#include <bit>
#include <cstddef>
#include <vector>

#include "plat/cstring.h"
#include "plat/types.h"

static_assert(std::endian::native == std::endian::little,
              "the records are laid out little-endian and read in place");

#pragma pack(push, 1)

// Basic record of a form item (16 bytes).
struct tagmedBasic {
    WORD wHead;    // 0: zero; no item kind writes it
    WORD wFlags;   // 2: zero when written; bit 0x8000 read by text kinds
    WORD wPosY;    // 4: vertical position x2 (text kinds: baseline)
    WORD wPosX;    // 6: horizontal position x2
    WORD wWidth;   // 8: width x2
    WORD wLength;  // 10: length in characters
    WORD wRecptr;  // 12: record pointer
    WORD wFldnum;  // 14: field number
};
static_assert(sizeof(tagmedBasic) == 16);

// Identification record (20 bytes).
struct medId {
    BYTE bSize;    // 0: 20
    BYTE bZero1;   // 1: 0
    BYTE bBlank;   // 2: 0x20
    BYTE bZero3;   // 3: 0
    WORD wPosY;    // 4: vertical position x2
    WORD wPosX;    // 6: horizontal position x2
    WORD wHeight;  // 8: height x2
    WORD wWidth;   // 10: width x2
    WORD wRecptr;  // 12: record pointer
    WORD wLength;  // 14: length in characters
    WORD wZero16;  // 16: 0
    WORD wFldnum;  // 18: field number
};
static_assert(sizeof(medId) == 20);

// Extended identification record (24 bytes): medId with a size of 24.
struct medIdEx {
    medId id;        // 0: as medId, but bSize = 24
    BYTE abRest[4];  // 20: zero
};
static_assert(sizeof(medIdEx) == 24);

// Fixed record of 28 bytes: all zero but the size byte.
struct tagmedfix12 {
    BYTE bSize;  // 0: 28
    BYTE abRest[27];
};
static_assert(sizeof(tagmedfix12) == 28);

// One entry of the record table (24 bytes).
struct medRecTbl {
    BYTE bSize;         // 0: 24
    BYTE bLevel;        // 1: level
    WORD wLength;       // 2: length
    BYTE bRectype;      // 4: record type
    BYTE bCtlflag;      // 5: control flags
    WORD wRepcnt;       // 6: repeat count (0 when not repeated)
    BYTE bRepdir;       // 8: repeat direction
    BYTE bExtype;       // 9: extension type; 0x10 marks a control break
    WORD wRepw;         // 10: repeat width
    WORD wReph;         // 12: repeat height
    WORD wReplim;       // 14: repeat limit
    BYTE abZero[6];     // 16: 0
    WORD wBreakRecptr;  // 22: record pointer of a break, else two blanks
};
static_assert(sizeof(medRecTbl) == 24);

// Entry attributes of an input item (32 bytes).
struct tagEdInAttr {
    BYTE bSize;        // 0: 32
    BYTE abRes1[3];    // 1
    BYTE bEntryKind;   // 4: 1 text entry, 2 choice list, 3..7 other input kinds
    BYTE bShow;        // 5: 0x80 not shown, 0x40 not printed
    BYTE abRes6[2];    // 6
    BYTE bEntryFlags;  // 8: 0x80 read-only, 0x02 password, 0x40 input required
    BYTE bCheckFlags;  // 9: 0x80 maximum check, 0x40 minimum check
    BYTE bMinNumber;   // 10: minimum number (low byte)
    BYTE abRes11[5];   // 11
    WORD wTabOrder;    // 16: tab order
    WORD wInitSelect;  // 18: initial selection of a choice list
    BYTE abRes20[12];  // 20
};
static_assert(sizeof(tagEdInAttr) == 32);

// Clipboard record of one form item (312 bytes). The caller zeroes the block
// and writes the size and the next-record offset; the items write the rest.
// Fields are named after what the kinds keep in them.
struct tagMEDITMCBDATA {
    WORD wSize;              // 0: 312
    WORD wRes2;              // 2
    DWORD dwNext;            // 4: offset of the next record from the block start
    WORD wPosX;              // 8: horizontal position
    WORD wPosY;              // 10: vertical position
    WORD wLength;            // 12: length
    WORD wRes14;             // 14
    WORD wHeight;            // 16: height
    WORD wWidth;             // 18: width
    BYTE bType;              // 20: type byte
    BYTE bOcrb;              // 21: OCR-B flag (alphanumeric items)
    BYTE bColor;             // 22: colour index
    BYTE abRes23[3];         // 23
    WORD wFmtkind;           // 26: format kind
    WORD wAttrBits;          // 28: text attribute bits
    WORD wEdatr;             // 30: edit attribute (date attribute for dates)
    BYTE bExtsepa;           // 32: separator (postal attribute for postal formats)
    BYTE bEdchar;            // 33: edit character
    BYTE bUnder0;            // 34: decimals
    BYTE bPrintGrp;          // 35: print group flag
    WORD wCharSpace;         // 36: Latin pitch
    WORD wFontSize;          // 38: font size
    WORD wCharSpace2;        // 40: Japanese pitch
    WORD wRes42;             // 42
    DWORD dwEqualPitch;      // 44: equal pitch (bits of a float)
    BYTE bFontisspace;       // 48: Latin pitch flag
    BYTE bFontisspace2;      // 49: Japanese pitch flag
    BYTE bAlignFlag;         // 50: arrangement flag
    BYTE bAlignment;         // 51: arrangement code
    BYTE bStyle;             // 52: style bits
    BYTE bXscal;             // 53: horizontal scale
    BYTE bYscal;             // 54: vertical scale
    BYTE bCompress;          // 55: compression percent
    BYTE bBc;                // 56: barcode kind
    BYTE bBcdir;             // 57: barcode print direction
    BYTE bBcinf;             // 58: barcode options
    BYTE bVsctrl;            // 59: media control byte
    BYTE abRes60[16];        // 60
    BYTE bFbSuppress;        // 76: leading-blank flag
    BYTE abRes77[3];         // 77
    BYTE bRectype;           // 80: record type
    BYTE bExtype;            // 81: extension type
    BYTE bCtlflag;           // 82: control flags
    BYTE bRepdir;            // 83: repeat direction
    WORD wRepcnt;            // 84: repeat count
    WORD wReplim;            // 86: repeat limit
    WORD wRepw;              // 88: repeat width
    WORD wReph;              // 90: repeat height
    BYTE bRepflag;           // 92: repeat flag
    BYTE abRes93[3];         // 93
    BYTE bAddRectype;        // 96: record type of a barcode's add-on item
    BYTE abRes97[3];         // 97
    WORD wAddLen;            // 100: length of the add-on item
    WORD wRes102;            // 102
    char szSignchar[4];      // 104: sign characters, zero-terminated
    BYTE bSigntype;          // 108: sign type
    BYTE bSigncolorflag;     // 109: sign colour flag
    BYTE bSigncolor;         // 110: sign colour
    BYTE bTextBox;           // 111: text box flag
    WORD wLineSpace;         // 112: line space
    WORD wUpMargin;          // 114: top margin
    WORD wDownMargin;        // 116: bottom margin
    WORD wLeftMargin;        // 118: left margin
    WORD wRightMargin;       // 120: right margin
    BYTE bRevBaseline;       // 122: reversed baseline flag
    BYTE bWordWrap;          // 123: word wrap flag
    DWORD dwItemUID;         // 124: item UID as a number
    char szItemName[64];     // 128: item name, zero-terminated
    LONG lKind;              // 192: GetKind() of the copied item
    BYTE bViewFlag;          // 196: view flag
    BYTE bPrintFlag;         // 197: print flag
    BYTE bBackColorFlag;     // 198: back colour flag
    BYTE bBackColor;         // 199: back colour
    BYTE bHyperLink;         // 200: hyperlink flag (literals)
    BYTE bCmdKind;           // 201: command kind (buttons)
    BYTE bMessageFlag;       // 202: message flag (buttons)
    BYTE bEditStyle;         // 203: edit style
    char szItemLiteral[12];  // 204: a button's item literal, zero-terminated
    BYTE bInputKind;         // 216: entry input kind
    BYTE bReadOnly;          // 217: read-only flag
    BYTE bPassword;          // 218: password flag
    BYTE bRes219;            // 219
    DWORD dwInitSelect;      // 220: initial selection
    BYTE bMaxChk;            // 224: maximum check flag
    BYTE bInputChk;          // 225: input check flag
    BYTE bMinChk;            // 226: minimum check flag
    BYTE bRes227;            // 227
    DWORD dwMinNumber;       // 228: minimum number
    BYTE bInitSelectFlag;    // 232: choice item starts selected
    BYTE bRdoInputChk;       // 233: radio input check
    BYTE abRes234[66];       // 234
    BYTE bQRDivision;        // 300: QR division count
    BYTE bQRErrRevRat;       // 301: QR error correction level index
    BYTE bQRDirection;       // 302: QR division direction
    BYTE bDecimalInsert;     // 303: decimal-point insertion
    BYTE abRes304[8];        // 304
};
static_assert(sizeof(tagMEDITMCBDATA) == 312);
static_assert(offsetof(tagMEDITMCBDATA, dwItemUID) == 124);
static_assert(offsetof(tagMEDITMCBDATA, szItemName) == 128);
static_assert(offsetof(tagMEDITMCBDATA, lKind) == 192);
static_assert(offsetof(tagMEDITMCBDATA, bInputKind) == 216);
static_assert(offsetof(tagMEDITMCBDATA, bQRDivision) == 300);

// Help text record: a 6-byte head, 2 bytes not written, the padded text
// length, then the text (variable length; the struct is the fixed part).
struct tagChipHelpS {
    BYTE abHead[6];  // 0: copied from the caller's head
    WORD wRes6;      // 6: not written
    WORD wTextLen;   // 8: padded text length n; 10 + n is a multiple of 4
    // 10: the text, without terminator
};
static_assert(sizeof(tagChipHelpS) == 10);

// Text records of captions, notices, addresses and messages: the record size
// (the text rounded up to four bytes with at least one byte to spare), two
// bytes not written, the text (variable length; the struct is the fixed part).
struct tagEdTextRec {
    WORD wSize;  // 0: record size
    WORD wRes2;  // 2: not written
    // 4: the text, without terminator
};
static_assert(sizeof(tagEdTextRec) == 4);
struct tagEdCaption : tagEdTextRec {};
struct tagNoticeInf : tagEdTextRec {};
static_assert(sizeof(tagEdCaption) == 4 && sizeof(tagNoticeInf) == 4);

#pragma pack(pop)

#define MEDITMCB_SIZE 312
#define MEDITMCB_NAME_MAX 63  // bytes of the name field before its terminator

namespace qivitems::medrec {

// --- fixed records --------------------------------------------------------------
// Copies a fixed record out of 'avail' bytes at 'src'. Fewer bytes than the
// record has: the record is zeroed and false returned, so a short block is
// never read past its end.
bool ReadFixed(const void* src, size_t avail, void* record, size_t recordSize);
template <class T>
bool ReadFixed(const void* src, size_t avail, T& record) {
    return ReadFixed(src, avail, &record, sizeof(T));
}

// --- variable-length text records ------------------------------------------------
// Size of the text record of tagEdCaption/tagNoticeInf for a text of 'len'
// bytes: 4 + len rounded up to four with at least one byte to spare.
size_t TextRecordSize(size_t len);
// Writes a text record into 'capacity' bytes at 'record' (which the caller
// has zeroed). Returns the record size, or 0 with nothing written when the
// record does not fit the buffer or its size field.
int WriteTextRecord(void* record, size_t capacity, const CString& text);
// Reads the text of a text record out of 'avail' bytes: the size field is
// clamped to the bytes present, the text ends at the first zero byte or the
// record's end, and is cut on a character boundary. False (and an empty
// text) when the record is shorter than its fixed part or its size is below it.
bool ReadTextRecord(const void* record, size_t avail, CString& text);

// Padded text length n of a help record for a text of 'len' bytes.
size_t ChipHelpTextLen(size_t len);
// Writes a help record (head: up to six bytes, shorter heads padded with zero
// bytes). Returns 10 + n, or 0 with nothing written when it does not fit.
int WriteChipHelp(void* record, size_t capacity, const char* head, const CString& text);
// Reads the text of a help record, the length clamped like ReadTextRecord's.
bool ReadChipHelp(const void* record, size_t avail, CString& text);

// --- bounded texts in fixed fields ------------------------------------------------
// Copies text into a field of 'fieldSize' bytes: at most fieldSize - 1 bytes,
// cut on a character boundary, the rest of the field zero.
void PutField(char* field, size_t fieldSize, const CString& text);
// The zero-terminated text of a field, never read beyond the field.
CString GetField(const char* field, size_t fieldSize);

// --- clipboard blocks ---------------------------------------------------------------
// Offsets of the records of a clipboard block of 'size' bytes in which every
// record starts with its size (2 bytes) and the offset of the next record
// from the block start (4 bytes at byte 4, 0 in the last record). A record
// counts only when its size field is 'recordSize' and it lies whole inside
// the block; next offsets must move forward. False when the block is damaged
// (the offsets found before the damage are still returned).
bool WalkBlock(const void* block, size_t size, size_t recordSize, std::vector<size_t>& offsets);
// Lays out a block of 'count' records of 'recordSize' bytes into a zeroed
// buffer of 'capacity' bytes: size fields and next offsets. Returns the bytes
// used, or 0 with nothing written when they do not fit.
size_t LayoutBlock(void* block, size_t capacity, size_t recordSize, size_t count);

}  // namespace qivitems::medrec
