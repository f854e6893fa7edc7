// The test print: one page of a form filled with sample values, without any
// input file, so that a user can check the layout on a real printer.
//
// qivtpmain (exported, qivengine.h) reads the command line, the form's print
// script in the form-only pass and the form, prepares the printer
// information and attribute files, opens the print stream and lets QivTp
// write the page.
#pragma once

#include "qivscpt.h"

// The caller mode of the test program (the messages' caption).
#define KE_CALLER_TESTPRINT 3
// Longest printer name of -n.
#define KE_TP_PRINTER_MAX 220
// The image an embedded-media item shows.
#define KE_TP_MEDIA "qivtest.bmp"

// Fills every item of the form with the sample of its kind and writes the
// page: 0; -1 after a reported failure (message 10, 41 or 50); -2 when the
// stream could not be closed (message 50).
int QivTp(ENVTBL* envTbl);
// Writes the sample of one item into its slot at `slot` (the slot's first
// value byte); `summary` is true for summary-table forms.
void QivTpSample(MEDTBL* item, char* slot, bool summary);
