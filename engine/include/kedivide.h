// Stream restart and division output: the page writers close the stream and
// open it again after every page-division count of pages (PsCloseOpen) and
// at each boundary of an output division (KeDivideOutput).
#pragma once

#include "qivdivide.h"
#include "qivpstream.h"
#include "qivscpt.h"

// What the restart and the division step work on; the run driver fills it
// when it opens the stream.
struct KEDIVCTX {
    KEENVTbl* env;
    const char* openAddress;  // the stream attribute file the run opened
    const char* formName;     // the stream's form name
    int pageLength;           // the format size
    PSOVERLAY overlay;
    PRDIVINFO* division;      // null: the form is not divided
    int divisionNumber;
    char title[256];
};

extern KEDIVCTX stKeDivCtx;

// The first division of a divided form, before the stream opens: its
// automatic title (and title information line) and its division
// attributes. 0 (at once for a form that is not divided), or -1 after its
// message.
int KeFirstDivision(KEDIVCTX* context);
// Ends one division and opens the stream for the next with its automatic
// title and division attributes: 0, or -1 after its message.
int KeDivideOutput(KEDIVCTX* context, int flags);
// The page writers' division step: the restart for a page-count split, the
// division output for a key change.
int KeDivideStep(ENVTBL* envTbl, int reason);
