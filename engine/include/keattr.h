// Print attributes from the data and the attribute changes of a multi-form
// run.
//
// KeAttrParseDataAttributes takes the report attributes that options tie to
// a data item from that item's value in the first input record, once per
// run and without consuming the record. In a multi-form run each form may
// carry its own form size, paper bin, copies and print side:
// KeMFChangeAttributes sends them through the print stream before the
// form's pages, and KeMFOutputWhitePages first completes the last sheet of
// the previous form with blank pages so that the new form starts on a fresh
// sheet.
#pragma once

#include <cstdint>

#include "keenv.h"
#include "qivmedtbl.h"
#include "qivscpt.h"

// Item record flag: the item supplies a report attribute.
#define MED_REC_ATTRSOURCE 0x08

// Stream commands of the attribute changes.
#define KE_PSCTL_EJECT 0
#define KE_PSCTL_FORMSIZE 8
#define KE_PSCTL_PRINTBIN 10
#define KE_PSCTL_COPIES 11
#define KE_PSCTL_PRINTSIDE 12
// A paper bin given by its text.
#define KE_BIN_TEXT 903
// The form size of a form with its own paper size (the data is a KEPAPERSIZE).
#define KE_SIZE_CUSTOM 14
// Longest custom size name and bin text.
#define KE_ATTR_TEXT_MAX 64

// Results of the attribute changes.
#define KE_ATTR_LOOKUP (-1)   // a name is not in its table
#define KE_ATTR_STREAM (-11)  // a stream call failed; the code is stored

// The custom paper size sent with KE_SIZE_CUSTOM.
struct KEPAPERSIZE {
    int32_t width;
    int32_t height;
};

// One attribute of a form's set: set for this form (flag KE_MFATTR_SET) and
// its value.
#define KE_MFATTR_SET 0x20
struct KEMFATTR {
    BYTE cFlag;
    char caValue[KE_ATTR_TEXT_MAX + 1];
};

// The attribute set of one form of a multi-form run, and what the page
// attributes of the previous form left behind.
struct KEMFFORMATTR {
    KEMFATTR formSize;     // form size name ("A4", "NO", "OT", ...)
    KEMFATTR customSize;   // custom size name of "OT"
    KEMFATTR binName;      // paper bin name ("CF", "H1", ...)
    KEMFATTR binText;      // free paper bin text
    KEMFATTR copies;       // copy count
    KEMFATTR printSide;    // print side name ("N", "Y")
    KEMFATTR sides;        // sides per sheet name ("N" one, "Y" two)
    KEMFATTR sideChange;   // side change name ("0", "1")
    int32_t iPagesPerSide;  // pages the layout puts on one side
    // State carried from form to form.
    int32_t iSides;        // sides per sheet of the previous form
    int32_t iSideChange;   // side change of the previous form
    int32_t iStartPages;   // pages output when the previous form started
};

// --- attributes from the data --------------------------------------------------------------

// 0 done, 1 no input record, -1 after a reported error.
int KeAttrParseDataAttributes(ENVTBL* envTbl);
// The item of a DATA FORMAT entry: the cached one, else found by name and
// cached in *cache; null when the form has none.
MEDTBL* SearchMedTblFromUsrTbl(ENVTBL* envTbl, USRTBL* entry, MEDTBL** cache);

// --- attribute changes of a multi-form run -------------------------------------------------

// Sends the current form's form size, paper bin, copies and print side:
// 0, KE_ATTR_LOOKUP, or KE_ATTR_STREAM with the stream's code in *code.
int KeMFChangeAttributes(ENVTBL* envTbl, KEENVTbl* env, KEMFFORMATTR* form, uint16_t* code);
int KeMFChangeAttrFormSize(ENVTBL* envTbl, const char* sizeName, const char* customName, uint16_t* code);
int KeMFChangeAttrPrintBin(ENVTBL* envTbl, const char* binName, const char* binText, uint16_t* code);
int KeMFChangeAttrCopyG(ENVTBL* envTbl, const char* copies, uint16_t* code);
int KeMFChangeAttrPrintSide(ENVTBL* envTbl, const char* sideName, uint16_t* code);
// Completes the previous form's last sheet with blank pages before the new
// form's pages: 0, KE_ATTR_LOOKUP or KE_ATTR_STREAM.
int KeMFOutputWhitePages(ENVTBL* envTbl, KEENVTbl* env, KEMFFORMATTR* form, uint16_t* code);
// The sides per sheet and the side change the form names (each left as it
// is when the form names none): 0, or KE_ATTR_LOOKUP.
int KeMFGetPageAttr(const KEMFFORMATTR* form, int* sides, int* sideChange);
