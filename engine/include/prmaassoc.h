// Name-to-value tables and the value checks of the print attributes, shared
// by the option readers, the report attributes and the attribute changes of
// a multi-form run.
#pragma once

#include <cstdint>

// One row of a table of names and values; a null name marks the default row.
struct PRASSOC {
    const char* name;
    int32_t value;
};

// Check kinds of PrMACheckAttribute.
#define PRMA_CHECK_BIN 0x90000
#define PRMA_CHECK_COPIES 0x110000
#define PRMA_CHECK_SIDE 0x120000

// The row of `table` (count rows) named `name`: compared without regard to
// case when `exact` is 0, byte for byte otherwise; with a null name the
// default row. Null for a null table, a count below 1 or no match.
const PRASSOC* PrAssocStrGetData(const PRASSOC* table, int count, const char* name, int exact);

// Checks a print attribute's value by kind: 0 valid (an empty value and kind
// 0 always are), -11 a value outside the kind's list or bounds, -2 a null
// value or an unknown kind.
int PrMACheckAttribute(int kind, const char* value);

// The copies of a copy-count value: an optional leading "!" and a number
// from 1 to 999. -1 for anything else.
int PrMAGetWexaCopyG(const char* value);
