// The process-wide state of the form's items and the item search.
#include "qivmedtbl.h"

#include <cstring>

MEDTBL** pMedTbl = nullptr;
int iFreep = 0;
int iRepeat = 1;
char cPatGrp = 0;
int iBPageNo = 0;
int iKePrefixLen = 0;
char* pSPagePos = nullptr;
char* pBPagePos = nullptr;
char* pBodyPos = nullptr;

MEDTBL* SubSearchMedTbl(ENVTBL* /*envTbl*/, const char* name) {
    if (!pMedTbl || !name) return nullptr;
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if (std::strcmp((*p)->caName, name) == 0) return *p;
    return nullptr;
}
