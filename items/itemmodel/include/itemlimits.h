// Value limits of every attribute that a user types, the message numbers of
// failed placement checks, the tables behind the numeric-format and barcode
// lists, the fixed data lengths of barcodes and small helpers, shared by the
// property pages, the designer's dialogs and the form model so that every
// caller uses the same numbers.
//
// Display unit codes: 1 hundredths of an inch, 2 and 3 tenths of a
// millimetre, 4 and 12 the internal unit (1/720 inch); any other code has no
// limits (0). In every function with a 'which' argument, 1 asks for the lower
// limit and any other value for the upper one; a trailing unnamed int is not
// used.
#pragma once

#include "plat/cstring.h"
#include "plat/types.h"

class CWnd;

#pragma pack(push, 1)
// One row of a numeric format list (8 bytes); a list ends with a row whose
// message number is -1.
struct nump_inf {
    LONG lMsg;    // message number of the row's caption
    WORD wEdatr;  // numeric edit attribute
    WORD wSepa;   // separator of the digit-group attributes, 0xFFFF for none
};
static_assert(sizeof(nump_inf) == 8);

// One row of a barcode kind table (24 bytes); a table ends with a row whose
// message number is 0.
struct BcKindTbl {
    LONG lKind;        // barcode kind code, as stored in the item
    LONG lMsg;         // message number of the kind's name
    WORD wMinLen;      // smallest data length
    WORD wMaxLen;      // greatest data length
    BYTE abOption[9];  // option masks; bit 0x02 enables the group's controls
    BYTE abPad[3];
};
static_assert(sizeof(BcKindTbl) == 24);
#pragma pack(pop)

// Positions and sizes of form items and overlay objects.
int GetPropPos(int unit, int which, int = 0);
int GetPropSize(int unit, int which, int = 0);
int GetPropFil(int unit, int which, int = 0);
int GetOvdPropPos(int unit, int which, int = 0);
int GetOvdPropSize(int unit, int which, int = 0);
// Character spacing of overlay text: the lower limit is the most negative
// spacing of the font size and scale, as a data value of the unit.
int GetOvdPropSpace(int unit, int which, int size, int scale);

int GetPropPichi(int which, int = 0);
int GetPropScal(int which, int kind);
int GetPropFontSize(int which, int small);
int GetPropTurnNum(int which, int = 0);
int GetPropRepNum(int which, int = 0);
// Item length by the item's type byte.
int GetPropLen(int which, int type, int textBox, int filler);

// Byte limits of text fields: 1 item name, 2 group names and prefixes of
// special partitions, 3 prefixes of automatic names, 6 literal text of the
// initial values.
int GetPropTextLimit(int id);
// Characters that the decimal text of 'value' takes.
int GetPropLimit(int value);
int GetPropFontSizeCnt();
int GetPropFontStyleCnt();
// The most negative character spacing for a font size and scale.
int GetMinSpace(int size, int scale);

// Message numbers of the check results.
int GetCheckAreaMsg(int code);
int GetCheckRectItemMsg(int code);
int GetCheckGrphMsg(int bits, int kind, int flag);

// Which corners of a rectangle of a shape code keep their rounding.
void GetRoundFlg(BYTE code, int& first, int& second, int& third, int& fourth);

// Numeric format lists 1 (plain numbers), 2 (currency), 3 (times, digit
// groups, dates); null for any other number.
const nump_inf* GetNumTbl(BYTE list);
// The list an edit attribute belongs to (bits 0x0100 and 0x0800 ignored).
int GetNumFmt(WORD attribute);
const BcKindTbl* GetBcKindTbl();
const BcKindTbl* GetBcFimKindTbl();
// Fixed data length of a barcode kind, -1 when the length is not fixed.
int GetBarLength(BYTE kind);

// Index of a font size (1/10 point) in the font size list, -1 when absent.
int MjSize_SetCursol(int size);

// Places 'moved' at the upper-left corner of 'reference', both children of
// 'parent'; its size and Z order stay.
void MoveCtlWindow(CWnd* parent, CWnd* moved, CWnd* reference);

float UnitStrtoNum(CString text);
// value / 10 with one decimal.
CString UnitNumtoStr(int value);

// Width of 'count' characters of a font of 'size' (1/10 point) at 'pitch'
// (1/10 characters per inch), as text in the unit; mode 1 single-byte
// characters, other modes double-byte. 'start' is the item's position in the
// unit; the result never reaches beyond the greatest position.
CString GetAutoLen(int unit, int mode, int size, int pitch, int count, float start);
// The same for a text of both kinds of characters.
CString GetAutoLenMix(int unit, CString text, int size, int pitchLatin, int pitchJapanese, float start);
// The width of a radio or check item with its caption.
CString GetAutoLenRC(int unit, CString caption, int size, int pitchLatin, int pitchJapanese, float start);
