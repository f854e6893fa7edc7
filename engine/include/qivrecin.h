// Input records and item values: the next record of the input cut into
// fields and stored into the items' input values (DataRead, StringDiv and the
// setters by data kind), each value moved into its slot of the page image or
// computed by its operator (RecDataSet), and the blank page image
// (BufferInit).
//
// The page image holds every item's slot at its offset, a control prefix of
// 0, 3 or 5 bytes in front of each; body items repeat every body line
// length, labels of a row too. Numeric values are zoned: digits
// right-aligned, the sign in the high half of the last digit (3 none, 4
// plus, 5 minus).
#pragma once

#include <cstddef>

#include "qivmedtbl.h"
#include "qivscpt.h"
#include "qivwin32.h"

// The two input line buffers.
#define KE_INBUF_SIZE 65536
// Room of a numeric field: 18 digits, a sign and a point, right-aligned.
#define KE_NUMFIELD 20
#define KE_NUM_DIGITS 18

// The re-read modes of cBunkaif.
#define KE_REREAD_NONE 0
#define KE_REREAD_PREVIOUS 1
#define KE_REREAD_CURRENT 2

// DataRead modes and results.
#define KE_READ_RECORD 0
#define KE_READ_HEAD 1
#define KE_READ_DETAIL 3
#define KE_READ_OK 0
#define KE_READ_END 1
#define KE_READ_HEADDONE 2

// --- process-wide state of the input ------------------------------------------------
extern char* caInBuf;   // the current record
extern char* caInSave;  // the previous record
extern BYTE cBunkaif;   // KE_REREAD_
extern BYTE cReadFirst;  // 0 before the first record, then 1, 2
extern MEDTBL* pMedSortTbl[SCPT_USR_MAX + 1];  // the item of each DATA FORMAT entry
extern QIVFILE* pKeInFile;  // the run's input file (opened by the run driver)
// The copy of input that cannot be read twice (database rows, a server's
// input), written during a counting pass (opened by the run driver).
extern QIVFILE* fpTmp;
extern int iRepeat2;       // label mode: the label of the row being read
// Page counters the page and line operators print (kept by the page writers).
extern int iTpgeNo;     // total pages of the counting pass
extern int iDivPageNo;  // page number in the division
extern int iDivTotal;   // total pages of the division
extern int iBPageInGroup;  // page number in the break group (BODYT)

// Reads the next record (mode 0), the report-head fields (1) or the other
// fields of the current record again (3). KE_READ_OK, KE_READ_END,
// KE_READ_HEADDONE, or -1 after a reported error.
int DataRead(ENVTBL* envTbl, int mode);

// Cuts one field of `item` at `text` into `out` (`outSize` bytes, at least
// KE_NUMFIELD + 1 for numeric items): numeric items right-aligned in
// KE_NUMFIELD bytes as sign, digits and point; other items blank-padded.
// `inLength` is the input length of a positional field. Returns the position
// of the next field, or null after a reported error.
const char* StringDiv(ENVTBL* envTbl, const char* text, MEDTBL* item, int inLength, char* out, size_t outSize);

// The setters store one field into input slot `slot` of the item; each
// returns the position of the next field, or null after a reported error.
const char* SetS9data(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot);
const char* SetXdata(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot);
const char* SetNdata(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot);
const char* SetMdata(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot);

// Stores or computes one item for body line `line`: 0, or -1 after a
// reported error.
int RecDataSet(ENVTBL* envTbl, MEDTBL* item, int line, int page, int position);

// Runs the arithmetic or string operator of an item once at `offset`
// (OPE_ codes of qivlib2.h), and turns an operator result into 0, or -1
// after message 46 naming the operator (other failures are only traced).
int KeRunOperator(ENVTBL* envTbl, MEDTBL* item, int offset, int occurrence);
int KeOperatorResult(const MEDTBL* item, int rc);

// Stores the record items flagged for the report head (`head` 1) or for the
// body (0); a record item without a DATA FORMAT entry of its own is stored
// through the nearest item before it that has one. 0, or -1.
int RecDataSet_RecordOnly(ENVTBL* envTbl, int head, int line, int page, int position);

// Copies the division key's value (`value`, the key item's length) into
// envTbl->pDivKeyCopy (allocated on first use) and converts it for the
// division's title: a zoned number to its text, a text to the input's
// code. 0, or -1 after a message.
int KeDivKeyCopy(ENVTBL* envTbl, const MEDTBL* key, const char* value);

// Ends the reading of a multi-form counting pass: the second handle of the
// input file is closed (the run's own handle kept its place).
void KeRecInEndCount();

// Sets the page image to the blank state of every item kind: 0, or -1
// after message 10.
int BufferInit(MEDTBL** items, int lineLength, int lines, int startLine, ENVTBL* envTbl);

// A zoned number as printable text, in place (a minus zone puts "-" first).
void Zone2Str(char* text);
// Converts a division key's code in place through the conversion handle:
// 0, or -1 after message 400.
int cnvDivItemData(char* text, int length, PRCVHANDLE handle);

// The run driver's preparation of the items the script names: each DATA
// FORMAT entry's item takes input into a buffer of length x slots, points at
// its entry and gets its operator set up (OperatorSet); items without an
// entry are marked. 0, or -1 after a reported error.
int KeItemInputSetup(ENVTBL* envTbl);
// Releases the input buffers and clears the input state.
void KeRecInFree();

// Checks a media file name taken from the data: a plain name of a file in
// the form's media folder (-visualdir, else the form folder). A folder part,
// ".." or a link leading outside the folder is refused with message 295.
// 0, or -1 after the message.
int KeMediaNameCheck(ENVTBL* envTbl, const char* name, size_t length);
