// The output division library: whether a form is divided into several
// documents per output method, the automatic title of each division and its
// division attribute file.
#pragma once

#include "plat/types.h"

// The division information of one form for one method.
struct PRDIVINFO {
    int divided;         // 1 when the form is divided
    int titleItem[2];    // the two title-item switches
    char reserved[64];
};

extern "C" {
// Fills *info for the form and the division method code: 0, or -1 with
// *detail (3 no memory, 4 the division settings cannot be read).
int PrGetDivisionInfo(const char* formPath, int methodCode, PRDIVINFO* info, int* detail);
// Releases what PrGetDivisionInfo kept (nothing is kept for an undivided form).
void PrFreeDivisionInfo(PRDIVINFO* info);
// The title of the next division into `title` (`size` bytes): 0, -2 (bad
// argument) or -3 (no title can be made).
int PrGetAutoTitle(int methodCode, int flags, int jobNumber, int division, const int* pages, char* title,
                   int size, const void* settings);
// Writes the division's attributes into the job's attribute file: 0, -1
// (memory) or -2 (bad argument).
int PrSetDivAttrFile(int methodCode, const char* attrFile, const char* title, const void* settings);
}
