// The list and card writer: QivBill writes the pages of every form without
// report partitions (card forms, column and label forms), record by record,
// with break-key and division-key changes, page ranges and the counting
// pass of total pages. PrintKumi and PrintPost write the side records that
// precede a page. QivAlloc and QivFree are the run's block store for small
// run-long objects.
#pragma once

#include <cstddef>

#include "qivmedinf.h"
#include "qivscpt.h"

// Reasons given to the division step.
#define KE_DIV_KEY 0x10000
#define KE_DIV_PAGES 0x20000
#define KE_DIV_BOTH 0x30000

// QivBill results besides 0 and the page count.
#define KE_BILL_RANGE_END 1
// The counting pass is finished: iTpgeNo holds the page count, the input is
// closed, and the run driver prints the run again from its restart point.
#define KE_BILL_RECOUNT (-9999)

// Blocks of the store.
#define KE_ALLOC_BLOCK 65536
#define KE_ALLOC_BLOCKS 100

// --- process-wide state of the writer -------------------------------------------------------
extern int iPageRet;   // pages still to skip; below 1: pages are written
extern int iEndPage;   // pages still to write; 0 nothing more; negative: no limit
extern int iPgeRetf;   // the page just counted was the last one skipped
extern char cEODflag;  // the input is exhausted
extern char cSyuBreak;  // the current record carries a key change
extern char caWkName[64];  // the break key that message 47 shows
extern int iSvrFlag;   // server run
extern int iViewFlag;  // preview run
extern int MsgBoxFlag;  // page-count-only runs show the count as message 115
// A run on behalf of a web viewer: when its start page is not negative, the
// last page number of the run is kept in iWebEndPage.
extern char cWeb;
extern int iWebStartPage;
extern int iWebEndPage;

// The division step of the run (the run driver's; none: nothing to do).
using KeDivideFn = int (*)(ENVTBL* envTbl, int reason);
extern KeDivideFn pKeDivideOutput;

// Writes the pages: 0 after the last page, KE_BILL_RANGE_END when the page
// range ended first, the page count in a page-count-only run,
// KE_BILL_RECOUNT after a counting pass, -1 after a reported error, or the
// division step's negative code.
int QivBill(ENVTBL* envTbl);
// The side records of a page: 0, or -1 after message 50.
int PrintKumi(ENVTBL* envTbl);
int PrintPost(ENVTBL* envTbl);

// The side records of the page `page` (a whole page image): PrintKumi and
// PrintPost over it. 0, or -1 after message 50.
int PrintSideRecords(ENVTBL* envTbl, char* page);

// `size` zeroed bytes aligned to 4 that live until QivFree, or null.
void* QivAlloc(size_t size);
int QivFree();
