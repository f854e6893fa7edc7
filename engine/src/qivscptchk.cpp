// A print script checked by the engine's own reader for a program that
// writes scripts (the data-definition editor): the parse of a run, on tables
// of its own that are released however it ends.
#include <cstring>

#include "keenv.h"
#include "qivbill.h"
#include "qivengine.h"
#include "qivmedinf.h"
#include "qivrecin.h"
#include "qivscpt.h"

namespace {

struct ParseTables {
    ENVTBL env{};
    KEENVTbl keEnv{};
    PROCTBL* proc[SCPT_PROC_MAX] = {};
    IFTBL* ifs[SCPT_IF_MAX] = {};
    KEENVTbl* savedKeEnv = pKeEnv;
    int savedMode = iKeCallerMode;

    explicit ParseTables(int callerMode) {
        Release();
        env.pKeEnv = &keEnv;
        pKeEnv = &keEnv;
        iKeCallerMode = callerMode;
        stScptRun = SCPTRUN{};
    }
    ~ParseTables() {
        Release();
        pKeEnv = savedKeEnv;
        iKeCallerMode = savedMode;
    }
    ParseTables(const ParseTables&) = delete;
    ParseTables& operator=(const ParseTables&) = delete;

    void Release() {
        ScriptTblFree(proc, ifs);
        KeRecInFree();
        MedInfoFree();
        QivFree();
        std::memset(pUsrTbl, 0, sizeof pUsrTbl);
        std::memset(pExtTbl, 0, sizeof pExtTbl);
    }
};

}  // namespace

extern "C" QIV_ENGINE_API int QivCheckScript(const char* path, int callerMode) {
    if (path == nullptr) return -1;
    ParseTables t(callerMode);
    return ScriptInfo(path, &t.env, t.proc, t.ifs, 0) == 0 ? 0 : -1;
}
