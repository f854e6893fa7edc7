// The print-manager attribute-file builder (PrMACreateFile family).
//
// The builder itself merges the print script, the printer information file,
// the caller's attribute files and the option values into new attribute
// files; until it is in place, PrMACreateFile checks its record and refuses
// the build, so that a run stops with the builder's message instead of
// printing without its attribute files.
#include <cstring>
#include <string>

#include "prmaparam.h"
#include "prmkwin32.h"
#include "qivalloc.h"
#include "qiverr.h"

extern "C" QIV_ENGINE_API int PrMACreateFile(PrMAParam* param) {
    if (!param) {
        KeLogFileLevel1(nullptr, 0, "PrMACreateFile: no parameter record");
        return PRMA_ERR_PARAM;
    }
    for (char*& out : param->outputFiles) out = nullptr;
    KeLogFileLevel1(nullptr, 0, "PrMACreateFile: the attribute-file builder is not available");
    return PRMA_ERR_PARAM;
}

extern "C" QIV_ENGINE_API void PrMADeleteFile(PrMAParam* param) {
    if (!param) {
        KeLogFileLevel1(nullptr, 0, "PrMADeleteFile: no parameter record");
        return;
    }
    for (char*& slot : param->outputFiles) {
        char* path = slot;
        if (!path) continue;
        slot = nullptr;
        DWORD attributes = SubPrmkCallWin32API_GetFileAttributes(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !SubPrmkCallWin32API_DeleteFile(path)) {
            std::string line = std::string("PrMADeleteFile: cannot delete ") + path;
            KeLogFileLevel1(nullptr, 0, line.c_str());
        }
        Kefrfree(path);
    }
}
