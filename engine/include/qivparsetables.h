// The engine's run tables of one parse outside a print run (a script
// checked for the data-definition editor, a script and definition checked
// by the converter): set up empty, and released however the parse ends,
// with the engine's current tables and caller mode as they were before.
#pragma once

#include <cstring>

#include "keenv.h"
#include "qivbill.h"
#include "qivmedinf.h"
#include "qivrecin.h"
#include "qivscpt.h"

struct QivParseTables {
    ENVTBL env{};
    KEENVTbl keEnv{};
    PROCTBL* proc[SCPT_PROC_MAX] = {};
    IFTBL* ifs[SCPT_IF_MAX] = {};
    KEENVTbl* savedKeEnv = pKeEnv;
    int savedMode = iKeCallerMode;

    explicit QivParseTables(int callerMode) {
        Release();
        env.pKeEnv = &keEnv;
        pKeEnv = &keEnv;
        iKeCallerMode = callerMode;
        stScptRun = SCPTRUN{};
    }
    ~QivParseTables() {
        Release();
        pKeEnv = savedKeEnv;
        iKeCallerMode = savedMode;
    }
    QivParseTables(const QivParseTables&) = delete;
    QivParseTables& operator=(const QivParseTables&) = delete;

    void Release() {
        ScriptTblFree(proc, ifs);
        KeRecInFree();
        MedInfoFree();
        QivFree();
        std::memset(pUsrTbl, 0, sizeof pUsrTbl);
        std::memset(pExtTbl, 0, sizeof pExtTbl);
    }
};
