// The form copy of a run and the lines of the printer information file that
// tell the print stream where the form and its overlay are.
#pragma once

#include "keenv.h"

// Copies the form to a uniquely named ".pmd" in the work folder, decides the
// overlay and appends the MEDDIR, MEDSUF, OVLPSUF, OVLPDIR (and the overlay,
// metafile and dialog) lines to the printer information file: 0, or -1
// after a reported error.
int KeMedCopy(const char* formPath, const char* printerInfoPath, KEENVTbl* env);
// Deletes the form copy and its first temporary name: 0 (failures are
// reported, not returned).
int KeDelTmpFile(KEENVTbl* env);
// Clears the read-only attribute of the file.
void KeResetReadonly(const char* path);
// The name of the form copy of the previous run of the process.
extern char pPreTmpMedFileName[261];
