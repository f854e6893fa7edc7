// The summary-table writer: QivShukei builds each page of a summary-table
// form from the partitions that the print script's paragraphs name (report
// head, page head and foot, control heads and feet per break level, details,
// extra heads and feet), walking the paragraphs once per input record,
// breaking pages when a partition does not fit and detecting control breaks
// after every detail. ProcIf tests a DETAIL condition, ProcExec runs a
// paragraph's statements.
#pragma once

#include "qivbill.h"
#include "qivscpt.h"

extern int iDEhit;    // a DETAIL condition held for the current record
extern int iCFline2;  // paging mode M: the bottom line of control feet

// Printer results besides 0 and -1.
#define KE_SHU_END 1       // PrintDE: the input ended
#define KE_SHU_FALSE 2     // PrintDE: the condition was false, try the next DETAIL
#define KE_SHU_RANGE 3     // the page range ended

// 0 at the end of the data, KE_BILL_RANGE_END when the page range ended
// first, the page count in a page-count-only run, KE_BILL_RECOUNT after a
// counting pass, -1 after a reported error, or the division step's code.
int QivShukei(ENVTBL* envTbl);

// 0 when every clause of the condition holds, 1 when one fails, -1 after a
// reported error.
int ProcIf(const IFTBL* condition, ENVTBL* envTbl);
// Runs the statements up to the null entry: 0, or -1.
int ProcExec(PROCTBL** statements, ENVTBL* envTbl);
