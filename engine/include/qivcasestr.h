// The selection and string operators (module qivcasestr): CASE, HEADSTR,
// TAILSTR, XMEDIA and CONNECTSTR. For each: the parser that builds its table
// while the script is read, the set-up that checks it against the form's
// items, and the evaluation per record and occurrence.
#pragma once

#include <cstdint>

#include "qivmedtbl.h"
#include "qivscpt.h"

// Parameter forms (flags of SubSkipParameter).
#define CS_PARAM_NUMBER 0x01
#define CS_PARAM_STRING 0x02
#define CS_PARAM_ITEM 0x04
#define CS_PARAM_NULL 0x08
#define CS_PARAM_SPACE 0x10

// Bytes of a parameter: 32 characters in quotes.
#define CS_PARAM_BYTES 34
// Longest CASE or CONNECTSTR text of a line.
#define CS_TEXT_MAX 2000

// Result codes of the builders and the set-up.
#define CS_OK 0
#define CS_NOMEMORY 10
#define CS_UNKNOWN_ITEM 53
#define CS_INTERNAL 175
#define CS_FORMAT 304
#define CS_ITEM_TYPE 305
#define CS_COND_TYPES 306
#define CS_COMPARE 307

// Comparison codes.
enum : BYTE { CS_EQ = 1, CS_NE = 2, CS_GT = 3, CS_GE = 4, CS_LT = 5, CS_LE = 6 };

// One condition of a CASE group.
struct CONDTBL {
    BYTE cCompare;                    // CS_EQ ...
    char caLeft[CS_PARAM_BYTES + 1];  // item name
    char caRight[SCPT_OPERAND];       // number, string with quotes, item, or empty for _NULL_
    BYTE cRightForm;                  // CS_PARAM_ form of the right side
    MEDTBL* pLeft;                    // set-up
    MEDTBL* pRight;
    CONDTBL* pNext;
};

// One CASE group (or the DEFAULT group, which has no conditions).
struct CASETBL {
    CONDTBL* pCond;
    char caValue[CS_PARAM_BYTES + 1];  // empty for _NULL_
    BYTE cValueForm;                   // CS_PARAM_
    MEDTBL* pValue;                    // set-up
    CASETBL* pNext;
};

// One part of a CONNECTSTR list.
struct CONNECTSTRTBL {
    char caText[CS_PARAM_BYTES + 1];
    BYTE cKind;     // CS_PARAM_STRING, CS_PARAM_ITEM or CS_PARAM_SPACE
    MEDTBL* pItem;  // set-up
    CONNECTSTRTBL* pNext;
};

// --- parse time ------------------------------------------------------------------------------
// Build the list from the text at the first CASE (or at CONNECTSTR) up to
// `end`; *next receives the end of the list. CS_OK or an error code.
int MakeCaseTbl(const char* text, const char* end, USRTBL* entry, int nameWidth, const char** next);
int MakeConnectStrTbl(const char* text, const char* end, USRTBL* entry, int nameWidth, const char** next);
// The end of one parameter whose forms `flags` allows: CS_OK with *after set,
// CS_FORMAT, or CS_INTERNAL when it is longer than `size` bytes.
int SubSkipParameter(const char* text, const char* end, int nameWidth, int size, int flags,
                     const char** after, BYTE* form);
// Copies a parameter (an empty text for _NULL_).
void SubArgCopy(char* field, size_t size, const char* from, const char* to, BYTE form);
void FreeCaseTbl(CASETBL* list);
void FreeCondTbl(CONDTBL* list);
void FreeConnectStrTbl(CONNECTSTRTBL* list);

// --- set-up time -----------------------------------------------------------------------------
// *bad receives the name of the unknown item (for message 53).
int CaseOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item, const char** bad);
int HeadStrAndTailStrOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item);
int XMediaOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item);
int ConnectStrOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item, const char** bad);

// --- evaluation --------------------------------------------------------------------------------
int OperateCase(ENVTBL* envTbl, MEDTBL* item, int position, int occurrence);
// `value` is where the result goes, `input` the item's own input text.
int OperateHeadStrTailStr(ENVTBL* envTbl, char* value, const char* input, MEDTBL* item, int position,
                          int occurrence);
int OperateXMedia(ENVTBL* envTbl, MEDTBL* item, int position, int occurrence);
int OperateConnectStr(ENVTBL* envTbl, MEDTBL* item, int position, int occurrence);
