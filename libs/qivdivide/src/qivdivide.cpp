// The division library of this system: it has no division settings to read,
// so it reports every form undivided; the title and attribute calls accept
// their arguments and change nothing.
#include "qivdivide.h"

#include <cstring>

extern "C" int PrGetDivisionInfo(const char* formPath, int methodCode, PRDIVINFO* info, int* detail) {
    if (detail) *detail = 0;
    if (!formPath || !info || methodCode < 1 || methodCode > 8) {
        if (detail) *detail = 1;
        return -1;
    }
    std::memset(info, 0, sizeof *info);
    return 0;
}

extern "C" void PrFreeDivisionInfo(PRDIVINFO* info) {
    if (info) std::memset(info, 0, sizeof *info);
}

extern "C" int PrGetAutoTitle(int methodCode, int, int, int, const int*, char* title, int size, const void*) {
    if (!title || size < 1 || methodCode < 1 || methodCode > 8) return -2;
    title[0] = '\0';
    return 0;
}

extern "C" int PrSetDivAttrFile(int methodCode, const char* attrFile, const char*, const void*) {
    return (!attrFile || methodCode < 1 || methodCode > 8) ? -2 : 0;
}
