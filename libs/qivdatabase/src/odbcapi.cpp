/*
 * Opens the ODBC driver manager at run time and fills one process-wide table with its functions.
 * LoadOdbc does this once, whichever thread comes first, and afterwards repeats the kept result,
 * so a failed load is not tried again. Odbc hands out the table, whose pointers are null until a
 * load succeeds.
 */
#include "odbcapi.h"

#include <dlfcn.h>

#include <mutex>

namespace qivdatabase {

namespace {

OdbcCalls g_calls;
std::string g_failure;  // empty once loaded

void Load() {
    // Never closed: drivers stay loaded by the manager for the process.
    void* dl = dlopen(QIVDB_ODBC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
        const char* why = dlerror();
        g_failure = why != nullptr ? why : QIVDB_ODBC_LIBRARY;
        return;
    }
    // Filled locally first, so a missing function leaves g_calls untouched instead of half filled.
    OdbcCalls calls;
#define QIVDB_ODBC_FIND(name)                                              \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(dl, #name)); \
    if (calls.name == nullptr) {                                           \
        g_failure = std::string(QIVDB_ODBC_LIBRARY) + " has no " #name;    \
        return;                                                            \
    }
    QIVDB_ODBC_CALLS(QIVDB_ODBC_FIND)
#undef QIVDB_ODBC_FIND
    g_calls = calls;
}

}  // namespace

bool LoadOdbc(std::string* reason) {
    static std::once_flag once;
    std::call_once(once, Load);
    if (g_failure.empty()) return true;
    if (reason != nullptr) *reason = g_failure;
    return false;
}

const OdbcCalls& Odbc() { return g_calls; }

}  // namespace qivdatabase
