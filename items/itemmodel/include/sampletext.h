// Sample texts shown in place of data: a field filled with a text of its
// length and, for numbers, its edit picture, so the reader of the form sees
// how wide the data is and how a number will be edited.
#pragma once

#include "plat/cstring.h"
#include "plat/types.h"

// The sample of a text item of the given kind (1 alphanumeric, 2 numeric,
// 3 Japanese, 4 mixed, 10 OCR-B; any other kind gives an empty text).
CString GetDspString(unsigned char kind, short length, unsigned short attribute, unsigned char decimals,
                     unsigned char separator, unsigned char editChar, int noPoint);

// The numeric sample of an edit attribute; empty when the combination of
// length, decimals and attribute is not allowed.
CString GetNumDspStr(short length, unsigned short attribute, unsigned char decimals, unsigned char separator,
                     unsigned char editChar, int noPoint);

// Keeps length and decimals consistent with the edit attribute (dates take
// 8 digits, times 6, digit groups no decimals, decimals never exceed the
// length). Returns 1.
int SetNumLength(short& length, unsigned char& decimals, unsigned short attribute);

namespace qivitems::sample {
// One row of the numeric edit table.
struct NumRow {
    WORD key;
    short greatest;  // greatest total length beyond the decimals
    short smallest;  // smallest total length beyond the decimals
    const char* picture;
};
// The table's rows in search order; *count receives their number.
const NumRow* NumRows(int* count);
// The row of an attribute (bit 0x0100 ignored), null when there is none.
const NumRow* FindNumRow(WORD attribute);
}  // namespace qivitems::sample
