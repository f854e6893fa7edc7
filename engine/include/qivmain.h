// The engine's entry (qivmain5020 and its family) and the run driver it
// calls once per output method.
#pragma once

#include <string>

#include "keenv.h"
#include "qivengine.h"

extern "C" {
// One print run from an argument vector: 0, -1 after a reported error, -2
// for some refused options of a page-count run, or the page count in
// page-count mode. `record` may be null; when given, it comes back with the
// pages written by each output method and every other int zeroed.
QIV_ENGINE_API int qivmain5020(int argc, char** argv, int mode, QivCallRecord* record);
// qivmain5020 without a call record.
QIV_ENGINE_API int qivmain(int argc, char** argv, int mode);
}

// The option letters of both passes of the entry: every letter takes a value.
extern const char kKeEntryLetters[];

// Performs one output run with the run environment the entry filled: 0, the
// page count in page-count mode, -1 after a reported error, -2 for a refused
// option.
int Kestromain(int argc, char** argv, int mode, KEENVTbl* env);

// A copy of an option value with one pair of enclosing double quotes removed.
// With a check other than 0 the value is first judged by PrMACheckParam:
// *result is 0, -4 or -5 (the file cannot be accessed), -6 (it does not
// exist) or -1 (any other refusal, or a missing value). Null when refused or
// out of memory (then *result stays 0).
char* ParamKESTRO(const char* value, unsigned long check, int* result);

// The argument vector as the entry logs it: the values of the password
// options ("-w" glued or separate, the PDF passwords) replaced by a mask.
std::string KeLogArgs(int argc, char** argv);
