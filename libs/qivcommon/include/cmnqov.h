// Character heights of the printer overlay families.
//
// The form model keeps a text's height as a doubled font size (1/1440
// inch). The two printer families hold heights in their own steps: the
// second family (overlay types 2 and 3) counts in 1/960 inch, so that the
// callers' factor 1.5 turns a value back into 1/1440 inch; the fifth family
// (type 1) counts in 1/1440 inch itself. The "Size" functions read a stored
// height value of a family back into file units (1/1440 inch).
#pragma once

#include "plat/types.h"

// Each returns 1, or 0 (and *result 0) for a null result.
int GetQov2StringDpi(unsigned short height, unsigned short* result, unsigned char ovdType = 2);
int GetQov5StringDpi(unsigned short height, unsigned short* result, unsigned char ovdType = 1);
int GetQov2StringSize(unsigned short code, unsigned short* height);
int GetQov5StringSize(unsigned short code, unsigned short* height);
// The forms that hand the value back.
unsigned short GetQov2StringSize(unsigned short code);
unsigned short GetQov5StringSize(unsigned short code);
