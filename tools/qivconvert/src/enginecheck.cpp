// The check of -e: the script and the definition read as a print run reads
// them, up to the items' operator set-up, and no further.
#include "qivconvert.h"
#include "qiverr.h"
#include "qivparsetables.h"

namespace qivconvert {

bool CheckWithEngine(const std::string& script, const std::string& definition) {
    QivParseTables t(iKeCallerMode);
    if (ScriptInfo(script.c_str(), &t.env, t.proc, t.ifs, 0) != 0) return false;
    if (MedInfo(definition.c_str(), &t.env) != 0) return false;
    if (!pUsrTbl[0]) {
        qiverr(97, 0);
        return false;
    }
    return KeItemInputSetup(&t.env) == 0;
}

}  // namespace qivconvert
