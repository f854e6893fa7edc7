// The expression evaluator of CAL and COMPUTE (module qivcal): one
// left-to-right pass over the expression with an operand stack and an
// operator stack, through the same decimal operations as ADD, SUB, MUL and
// DIV.
#pragma once

#include "qivmedtbl.h"

// Error codes (the low 16 bits of a failing result).
#define CAL_ERR_BADBYTE 2     // a byte in a number that is no digit, point or sign
#define CAL_ERR_DIGITS 3      // more than 18 digits, or more than 20 bytes
#define CAL_ERR_POINTS 4      // two decimal points
#define CAL_ERR_SIGNINSIDE 5  // a sign inside a number
#define CAL_ERR_SIGNS 6       // more than one sign
#define CAL_ERR_ENDPOINT 7    // a number that ends with a point
#define CAL_ERR_SEPARATE 8    // an operator or sign not separated by blanks
#define CAL_ERR_UNCLOSED 9    // a parenthesis left open
#define CAL_ERR_NOOPEN 10     // a close parenthesis without an open one
#define CAL_ERR_MISPLACED 11  // a misplaced operand, operator or parenthesis; empty; too deep
#define CAL_ERR_SEPARATOR 12  // a separator
#define CAL_ERR_COMPARE 13    // a comparison operator

// Evaluates `expression` for the item's occurrence and stores the value into
// the work record's saved value. 0, or the offset of the failing token times
// 65,536 plus the error code; a failing operation gives its negative code in
// the low 16 bits (as a 16-bit value).
int qivcal(const char* expression, ENVTBL* envTbl, MEDTBL* item, int position, int occurrence);

// The error code and offset of a failing result.
inline int CalErrorCode(int result) { return static_cast<int16_t>(result & 0xFFFF); }
inline int CalErrorOffset(int result) { return static_cast<int>(static_cast<unsigned>(result) >> 16); }
