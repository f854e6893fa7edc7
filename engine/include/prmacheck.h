// The value checks of the attribute-file builder that the option readers and
// the data-driven print attributes use, the shared value forms, and the
// name-to-value lookup of the engine's small tables.
#pragma once

#include <cstdint>
#include <string>

#include "plat/types.h"

// Check kinds of PrMACheckParam.
#define PRMA_CHK_FILE 0x60000
#define PRMA_CHK_DATE 0x10000
#define PRMA_CHK_RESUME 0x20000
#define PRMA_CHK_COPIES 0x30000
#define PRMA_CHK_FIELDS2 0x40000
#define PRMA_CHK_FIELDS3 0x50000
#define PRMA_CHK_EMBED 0x80000
#define PRMA_CHK_BIN 0x90000
#define PRMA_CHK_TERM 0xa0000
#define PRMA_CHK_YESNO 0xb0000
#define PRMA_CHK_SEARCH 0xc0000
#define PRMA_CHK_MAIL 0xd0000
#define PRMA_CHK_LIST 0xe0000
#define PRMA_CHK_TIME 0xf0000
#define PRMA_CHK_PRIORITY 0x100000
#define PRMA_CHK_COPYATTR 0x110000
#define PRMA_CHK_SIDE 0x120000
#define PRMA_CHK_SCALE 0x130000

// One row of a name-to-value table; a null name marks the default row.
struct PrAssocStr {
    const char* name;
    intptr_t value;
};

// 0 when `value` is acceptable under `kind`, else a PRMA_ERR_ code.
int PrMACheckParam(DWORD kind, const char* value);
// 0, -2 (null value or unknown kind) or -11 (a value outside its list).
int PrMACheckAttribute(DWORD kind, const char* value);
// A copy count of 1 to 999 into *out: 0, or -2.
int PrMAGetWexaCopyG(const char* value, short* out);
// The row whose name matches (byte for byte when `exact`, else without
// regard to case), the default row for a null name, or null.
const PrAssocStr* PrAssocStrGetData(const PrAssocStr* table, int count, const char* name, int exact);

namespace prma {
// One leading quote, blanks and tabs, the rest, a trailing quote, trailing
// blanks and tabs dropped.
std::string CopyAndDelDblQ(const char* text);
// An unsigned decimal of digits only within [low, high]; false otherwise.
bool StrToNumber(const std::string& text, unsigned long low, unsigned long high, unsigned long* out);
// A copy count: an optional "!" and 1 to 999; the number's text and the mark.
bool SetCopyG(const std::string& text, std::string* number, bool* collate);
// Up to `n` comma-separated fields, blanks around a field dropped.
bool SetServerCon(const std::string& text, int n);
// Case-insensitive keyword compare of the builder: optional quotes around.
bool StrCmpNoCaseEx(const char* text, const char* word);
// The system error code of a failed file call as a builder result.
int MapSystemError(DWORD code);
}  // namespace prma
