// Display units.
//
// Every length of the form model is a whole number of 1/720 inch (the
// "internal unit", LP here). The property pages show lengths in a display
// unit chosen by a unit code, with a fixed number of decimals; the "data"
// value of a unit is the whole count of its smallest step (2250 in unit 1 is
// 22.50 inches):
//
//   code  shows                         decimals  suffix  1 unit in LP
//    1    inches                           2       "in"      720
//    2    millimetres                      1       "mm"      720 / 25.4
//    3    millimetres (as 2)               1       "mm"      720 / 25.4
//    4    dots, the internal unit          0       "dt"      1
//   11    percent (not a length)           0       "%"       1
//   12    points (1/10 point = 1 LP)       1       "pt"      10
//   13    characters per inch (tenths)     1       "cpi"     10
//
// For 11 and 13 the "LP" value is the data value itself. Any other code shows
// the value as it is, without decimals or suffix.
//
// Conversions round to the nearest whole LP or step, so that every value a
// unit can show survives the way to LP and back, and every LP value survives
// LPtoUNIT and UNITtoLP.
#pragma once

#include "plat/cstring.h"
#include "plat/types.h"

#define UNIT_INCH 1
#define UNIT_MM 2
#define UNIT_MM2 3
#define UNIT_DOT 4
#define UNIT_PERCENT 11
#define UNIT_POINT 12
#define UNIT_CPI 13

// LP to the display unit and back.
float LPtoUNIT(int unit, int lp);
int UNITtoLP(int unit, float value);
// A data value (whole steps) to the display unit and back.
float DATAtoUNIT(int unit, int data);
int UNITtoDATA(int unit, float value);

// The value written with the unit's decimals, without suffix ("12.50").
CString UNITftostr(int unit, float value);
// The number a text begins with: blanks, a sign, digits, a decimal point and
// digits (single-byte or double-byte), then anything (a unit suffix). 0 for a
// text that holds no number; never more than 1e9 in size.
float UNITstrtof(LPCSTR text);
// TRUE when the whole text is one number, optionally followed by the unit's
// suffix and blanks; *value (when given) receives it.
BOOL UNITstrchk(int unit, LPCSTR text, float* value);

CString GetUNITStr(int unit);
int GetUNITDec(int unit);

// Non-zero when the two LP values show differently in the unit.
int UNITCmp(int unit, int lp1, int lp2);
// Non-zero when a display value differs from how the LP value shows.
int UNITCmpLU(int unit, int lp, float value);
