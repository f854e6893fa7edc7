// The form's item records (pMedTbl) as the operators see them, and the
// operator work record of an item.
//
// The form reader builds one MEDTBL per form item; the run driver gives each
// item that the script names a value buffer, and the operator set-up a work
// record. The records pass only between the engine's own modules: pointer
// fields are native pointers.
#pragma once

#include <cstdint>

#include "plat/types.h"
#include "qivdecimal.h"
#include "qivscpt.h"

// Data kinds (cDataKind, bit 0x80 aside).
#define MED_KIND_ALNUM 2
#define MED_KIND_JAPANESE 3
#define MED_KIND_MIXED 4
#define MED_KIND_NUMERIC 5
#define MED_KIND_POSTAL 6
#define MED_KIND_UNSIGNED 0x80  // numeric printed without sign
#define MED_KIND_MASK 0x7F

// Item flags (cFlags).
#define MED_FLAG_BODY 0x01
#define MED_FLAG_MEMBER 0x02
#define MED_FLAG_NODEF 0x04
#define MED_FLAG_RECORD 0x08

// Input flags (cInFlags).
#define MED_IN_INPUT 0x01
#define MED_IN_GROUPIND 0x02

// Attribute bytes.
#define MED_ATTR_PRINT ' '
#define MED_ATTR_SUPPRESS 'X'

// Mixed items of forms without partition groups begin with this many bytes
// that hold the length of the text after them (16-bit, little-endian).
#define MED_MIXED_LENPREFIX 2

// The work record of an item's operator.
struct OPEWORK {
    char caOpe1[SCPT_OPERAND];                                   // first operand as written
    char caOpe2[SCPT_OPERAND];                                   // second operand as written
    BYTE baPack1[QIVDC_PACKED_BYTES(QIVDC_PRODUCT_DIGITS) + 1];  // packed first operand (72 digits)
    BYTE baPack2[QIVDC_PACKED_BYTES(QIVDC_DIGITS)];  // packed second operand, or the running total
    BYTE baCount[QIVDC_PACKED_BYTES(QIVDC_DIGITS)];  // packed count of MEAN
    char caSave[QIVDC_DIGITS];                       // saved value: 36 zoned digits
    int16_t sSavePlaces;                             // decimal places of the saved value
    BYTE cHasTotal;                                  // the running total has been started
    int16_t sLength;  // the item's length, places, repeat count, stride and kind
    int16_t sPlaces;
    int16_t sRep;
    int16_t sStride;
    BYTE cKind;
};

// One form item.
struct MEDTBL {
    char caName[SCPT_NAME];  // data-definition name
    char caShort[7];         // 6-character identifier
    BYTE cFlags;             // MED_FLAG_
    BYTE cDataKind;          // MED_KIND_ (and MED_KIND_UNSIGNED)
    BYTE cDateFlag;
    BYTE cBarKind;         // 0, or the bar-code kind
    BYTE cControl;         // print control of form item type 14
    uint16_t sLength;      // data length
    uint16_t sSlotLength;  // length + control prefix
    uint16_t sPlaces;      // decimal places
    uint16_t sOffset;      // slot position in the page image
    uint16_t sLineOffset;  // added to the position by LINE
    uint16_t sRep;         // repeat count (0 or 1: none)
    char* pValue;          // page image + offset (set by the writers)
    char* pInput;          // input value buffer (length x slots), or null
    BYTE cInFlags;         // MED_IN_
    BYTE cTaken;
    char* pGroupInd;
    BYTE cOpe;        // operator code
    BYTE cMediaKind;  // media kind letter of MEDIA and XMEDIA
    char caOpe1[SCPT_OPERAND];
    char caOpe2[SCPT_OPERAND];
    OPEWORK* pWork;  // operator work record (set-up)
    void* pWork2;
    const char* pExpr;  // CAL: the expression of the DATA FORMAT entry
    USRTBL* pUsr;       // the DATA FORMAT entry of the item
    MEDTBL** ppParts;   // members of a record item
    char* pRepText;
    BYTE cDivKey;
    BYTE cRecFlags;
    BYTE* pBarOption;
    // Record-area sharing (the reader's FR_SHARE_ and the short name of the
    // other side): placements of one data item that write into one field.
    BYTE cShare;
    char caSharePartner[7];
    MEDTBL* pShareArea;  // the placement whose input buffer this one uses, null its own
};

inline int MedKind(const MEDTBL* item) { return item->cDataKind & MED_KIND_MASK; }
inline bool MedIsNumeric(const MEDTBL* item) { return MedKind(item) == MED_KIND_NUMERIC; }

// --- process-wide state of the form and the page image --------------------------------------
extern MEDTBL** pMedTbl;  // null-terminated item table
extern int iFreep;        // 1000 when the form has partition groups
extern int iRepeat;       // label mode: labels read to a line
extern char cPatGrp;      // a foot paragraph of a summary table is being printed
extern int iBPageNo;      // the run's current BPAGE number (page writer)
extern int iKePrefixLen;  // control prefix length of the form (0, 3 or 5)
extern char* pSPagePos;   // last SPAGE item position (for the page writer)
extern char* pBPagePos;   // last BPAGE item position
extern char* pBodyPos;    // last BODY or BODYT item position

// Finds an item by name, byte for byte; null when none.
MEDTBL* SubSearchMedTbl(ENVTBL* envTbl, const char* name);
