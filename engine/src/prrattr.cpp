// Report attributes (PrRA family). The table is made and filled by the
// report-attribute functions; this module releases it at the end of a run.
#include "prrattr.h"

#include "qivalloc.h"

void PrRAFreeRepAttr(KEENVTbl* env) {
    if (!env) return;
    Kefrfree(env->kecRepAttrTbl);
    env->kecRepAttrTbl = nullptr;
    env->kecRepAttrCount = 0;
    env->kecRepAttrSummary = 0;
}
