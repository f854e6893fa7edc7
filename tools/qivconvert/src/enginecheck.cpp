// The check of -e: the script and the definition read as a print run reads
// them, up to the items' operator set-up, and no further.
#include <cstring>

#include "keenv.h"
#include "qivbill.h"
#include "qivconvert.h"
#include "qiverr.h"
#include "qivmedinf.h"
#include "qivrecin.h"
#include "qivscpt.h"

namespace qivconvert {

namespace {

// The engine's run tables of one check, released however it ends.
struct CheckTables {
    ENVTBL env{};
    KEENVTbl keEnv{};
    PROCTBL* proc[SCPT_PROC_MAX] = {};
    IFTBL* ifs[SCPT_IF_MAX] = {};

    CheckTables() {
        Release();
        env.pKeEnv = &keEnv;
        pKeEnv = &keEnv;
        stScptRun = SCPTRUN{};
    }
    ~CheckTables() {
        Release();
        pKeEnv = nullptr;
    }
    CheckTables(const CheckTables&) = delete;
    CheckTables& operator=(const CheckTables&) = delete;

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

bool CheckWithEngine(const std::string& script, const std::string& definition) {
    CheckTables t;
    if (ScriptInfo(script.c_str(), &t.env, t.proc, t.ifs, 0) != 0) return false;
    if (MedInfo(definition.c_str(), &t.env) != 0) return false;
    if (!pUsrTbl[0]) {
        qiverr(97, 0);
        return false;
    }
    return KeItemInputSetup(&t.env) == 0;
}

}  // namespace qivconvert
