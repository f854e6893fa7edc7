// Conversion of the print script's text literals into the input's code.
//
// The script is written in Shift-JIS; when the input comes in another code,
// its literals are converted once per run so that comparisons and
// assignments meet the data in the same code. The walk over the script's
// DATA FORMAT, CASE, CONNECTSTR and CONTROL entries and the form's own texts
// (KeDataCnv) uses these conversions.
#pragma once

#include <cstddef>

#include "qivcharconv.h"

struct ENVTBL;

// Room of the work buffer of one literal (quotes included).
#define KE_LITERAL_ROOM 99

// One conversion through qivcharconv into `output`, which has *room bytes:
// the result is terminated, and on success *room is reduced by the bytes
// written (terminator not counted). Returns the bytes written, or -1 after a
// trace (bad input, no room, no converter).
int CnvOperand(PRCVHANDLE converter, const char* text, int length, char* output, int* room);

// Converts a literal in place through a work buffer of KE_LITERAL_ROOM bytes.
// `textRoom` is the size of the storage that holds the literal; a result that
// does not fit in it is refused. 0, or -1 (the caller reports message 400).
int KeCnvLiteral(PRCVHANDLE converter, char* text, size_t textRoom);

// A converted copy of a text in a new buffer of three times its length plus
// one (allocated with Kefralloc), or null (no memory or a failed conversion;
// the caller reports message 10 or 400).
char* KeCnvNewText(PRCVHANDLE converter, const char* text);

// Converts the run's script literals (quoted operands of SET, HEADSTR,
// TAILSTR and XMEDIA, CASE values and conditions, CONNECTSTR parts, the
// paragraphs' SET values and DETAIL conditions) and the form items' own
// texts into the input's code: 0, or -1 after message 400 (or 10).
int KeDataCnv(ENVTBL* envTbl);
