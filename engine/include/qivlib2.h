// The arithmetic, total, page-number and assignment operators (module
// qivlib2). All arithmetic is exact decimal through qivdecimal.
//
// Every operator takes the item table, the item, the position of the current
// body line or label, the occurrence index and the run's rounding letter
// ('D', 'H' or 'U'), and returns 0, OPE_FAILED (the caller reports message 46
// naming the operator), OPE_REPORTED (a message was already reported) or
// OPE_NOMEMORY (message 10 reported).
#pragma once

#include <cstddef>
#include <string_view>

#include "qivmedtbl.h"

#define OPE_OK 0
#define OPE_FAILED (-1)
#define OPE_REPORTED (-2)
#define OPE_NOMEMORY (-3)

// The COMPUTE flag: set while a CAL expression is evaluated, so that an
// unknown item or an item without a value fails quietly.
extern char cCalf;

int OperateAddSub(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round,
                  int mode);  // 1 ADD, 2 SUB
int OperateMul(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateDiv(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateCal(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateSum(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateAll(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateMean(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateMaxMin(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round,
                  int mode);  // 1 MAX, 2 MIN
int OperateCnt(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
int OperateSet(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round);
// PAGE, TPAGE, PAGE-ALL, TPAGE-ALL, SPAGE, STPAGE, BPAGE, LINE: `number` is
// the value the caller passes.
int OperatePgeLin(MEDTBL** items, MEDTBL* item, int position, int occurrence, long number);
// BODY, BODYT: the body row number the caller passes.
int OperateBody(MEDTBL** items, MEDTBL* item, int position, int occurrence, long row);
int OperateCVT(MEDTBL** items, MEDTBL* item);

// MOVE statement (source and target named; `target` null) or the SET
// operator with an item operand (`target` the operator's item). `fromCase`:
// called by CASE, which fails quietly on differing kinds.
int ProcMove(MEDTBL** items, const char* source, const char* targetName, MEDTBL* target, int position,
             int occurrence, char round, bool fromCase = false);
// SET statement (item named) or the SET operator with a constant.
int ProcSet(MEDTBL** items, const char* name, MEDTBL* target, const char* value, int position, int occurrence,
            char round);
// Empties an item (CASE with _NULL_).
int ProcSetNull(MEDTBL* item, int position, int occurrence);
// Sets the attribute byte of a text-producing operator's slot.
void SetPrintItemAttr(MEDTBL* item, char* value);

// --- helpers shared with the CAL evaluator and CASE ----------------------------------------
namespace ope {

// Where occurrence `occurrence` of the item's own value lies (null without a
// value buffer); `total` for SUM, MEAN, MAX, MIN and CNT, which always step
// by the slot outside the body.
char* TargetSlot(MEDTBL* item, int position, int occurrence, bool total = false);
// Where an operand item's value is read (null when it has none).
const char* OperandValue(const MEDTBL* operand, int position, int occurrence);
// Finds an item by name in the table (byte for byte).
MEDTBL* FindItem(MEDTBL** items, const char* name);
// No value: null, a first byte 0, or blanks only.
bool IsBlankValue(const MEDTBL* item, const char* value);
// A numeric item's zoned value; leading blanks count as zeros. False for no
// value or damaged digits.
bool ValueOf(const MEDTBL* item, const char* value, qivdecimal::Decimal* out);
// Stores a decimal into the item's slot with the store rule (rounding by the
// run's letter, integer digits dropped from the left with a trace line).
void Store(MEDTBL* item, char* slot, const qivdecimal::Decimal& value, char round);
// Store and refresh the saved value.
void StoreResult(MEDTBL* item, char* slot, const qivdecimal::Decimal& value, char round);
// The saved value of the work record (36 digits, at most 18 decimals).
bool SavedValue(const OPEWORK* work, qivdecimal::Decimal* out);
void SetSaved(OPEWORK* work, const qivdecimal::Decimal& value);
// The item's work record, made on first use; null when memory is short.
OPEWORK* Work(MEDTBL* item);
// One operation through qivdecimal's packed calls: 3 add and 4 subtract
// (operands at 18 decimals), 7 multiply (unscaled, into 72 digits), 9 divide
// (whole divisor; by zero: 0 under ZERODIV ZERO, else a failure).
int Arith(int code, const qivdecimal::Decimal& a, const qivdecimal::Decimal& b, qivdecimal::Decimal* out);
// Loads an operand text (empty: the saved value; a number; an item's value
// at the occurrence). OPE_OK, OPE_FAILED or OPE_REPORTED (messages 53, 87).
int LoadOperand(MEDTBL** items, MEDTBL* target, const char* text, int position, int occurrence, BYTE code,
                bool divisor, qivdecimal::Decimal* out);
// The running total and its update.
bool Total(const OPEWORK* work, qivdecimal::Decimal* out);
bool SetTotal(OPEWORK* work, const qivdecimal::Decimal& value);
// Copies at most `room` bytes without splitting a character of the run's
// character code; returns the bytes copied.
size_t CopyChars(char* dst, size_t room, const char* src, size_t srcLen);
// The length without trailing blanks (and zero bytes).
size_t TrimmedLength(const char* text, size_t n);
// Writes a text into a text item by its kind: alphanumeric blank-filled,
// Japanese filled with full-width blanks, mixed without splitting a
// character, blank-filled, with its length prefix and attribute byte.
// `attribute` false writes no attribute byte: a value buffer without a
// prefix in front of it (an item's input value).
void WriteText(MEDTBL* item, char* slot, const char* text, size_t textLen, bool attribute = true);
// Mixed items of forms without partition groups begin with the length of
// their text.
bool HasLengthPrefix(const MEDTBL* item);
// The text of a text item's value (a mixed item's without its length prefix).
std::string_view TextOf(const MEDTBL* item, const char* value);

}  // namespace ope
