// A print script checked by the engine's own reader for a program that
// writes scripts (the data-definition editor): the parse of a run, on tables
// of its own that are released however it ends.
#include "qivengine.h"
#include "qivparsetables.h"

extern "C" QIV_ENGINE_API int QivCheckScript(const char* path, int callerMode) {
    if (path == nullptr) return -1;
    QivParseTables t(callerMode);
    return ScriptInfo(path, &t.env, t.proc, t.ifs, 0) == 0 ? 0 : -1;
}
