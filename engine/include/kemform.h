// Multi-form output: one input file feeds several forms. Every record begins
// with the name of its form; consecutive records of one name are a section,
// printed with that form and its own print script.
//
// KeMFStart reads the first form name before the run, KeMFDataChek checks
// the form name of every record the record reader reads, KeChangeForm moves
// the run to the next section and KeMFReset returns to the first form for
// another pass. The state lives in the run record (the kecMF fields of
// KEENVTbl); the sections are a list of KeMFNode whose head is the first
// form.
#pragma once

#include <cstddef>

#include "keenv.h"
#include "qivscpt.h"

// Longest form name, in bytes.
#define KE_MF_NAME_MAX 64
// The line buffer of the first read.
#define KE_MF_LINE_BUF 65536

// Name field modes of kecGrpDelimit besides a delimiter character.
#define KE_MF_FIXED 1
#define KE_MF_FIXED_DELIMIT 2

// Results of the functions below (the entry and the record reader turn them
// into messages: see KeMFMessage).
#define KE_MF_ERR_OTHER (-1)     // no data at all, or a read failure
#define KE_MF_ERR_MEMORY (-2)
#define KE_MF_ERR_LONG (-3)      // a name longer than KE_MF_NAME_MAX bytes
#define KE_MF_ERR_EMPTY (-4)     // the first record names no form
#define KE_MF_ERR_SHORT (-5)     // a record shorter than the name field
#define KE_MF_ERR_NODATA (-6)    // nothing after the form name
#define KE_MF_ERR_OPEN (-7)      // the input file cannot be opened
#define KE_MF_ERR_NODELIM (-8)   // the delimiter is not in the record
#define KE_MF_ERR_NOCNV (-9)     // no converter for the data's code
#define KE_MF_ERR_CNV (-10)      // the name cannot be converted

// Reads the first form name of the input file: 0, or a KE_MF_ERR_ code.
int KeMFStart(KEENVTbl* env);

// Checks one record of a multi-form run. Returns the record's data after the
// form name when the record belongs to the current form. Returns null with
// *code 0 when it names another form (the new name is then the current one
// and kecMFChanged is set), or null with a KE_MF_ERR_ code. With `peek` 1 it
// only finds the data and checks nothing.
const char* KeMFDataChek(KEENVTbl* env, const char* record, int peek, int* code);

// Moves the run to the next section: 1 with *section set to it and the next
// script path in `scriptPath` (`size` bytes), 0 when the run must stop, or
// KE_MF_ERR_MEMORY, KE_MF_ERR_NOCNV, KE_MF_ERR_CNV.
int KeChangeForm(ENVTBL* envTbl, KeMFNode** section, char* scriptPath, size_t size);

// Returns to the first form for another pass over every section (nothing
// unless the run is a multi-form run).
void KeMFReset(KEENVTbl* env);

// The writer's page range from the working copies of the current section:
// pages to skip and pages to write (negative: no limit).
void KeMFPageRange(const KEENVTbl* env, int* pageRet, int* endPage);

// The message of a KE_MF_ERR_ code met while reading records (0 for none).
int KeMFMessage(int code);
