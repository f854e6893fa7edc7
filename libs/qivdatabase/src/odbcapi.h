// The ODBC driver manager (unixODBC's libodbc), opened on the first
// connection: a run that reads no database never loads it and the libraries
// it needs. Every statement goes through these calls.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace qivdatabase {

// The driver manager's calls this library makes.
#define QIVDB_ODBC_CALLS(X) \
    X(SQLAllocHandle)       \
    X(SQLBindParameter)     \
    X(SQLCancel)            \
    X(SQLDisconnect)        \
    X(SQLDriverConnect)     \
    X(SQLExecute)           \
    X(SQLFetch)             \
    X(SQLFreeHandle)        \
    X(SQLGetData)           \
    X(SQLGetDiagRec)        \
    X(SQLNumResultCols)     \
    X(SQLPrepare)           \
    X(SQLSetConnectAttr)    \
    X(SQLSetEnvAttr)

struct OdbcCalls {
#define QIVDB_ODBC_POINTER(name) decltype(&::name) name = nullptr;
    QIVDB_ODBC_CALLS(QIVDB_ODBC_POINTER)
#undef QIVDB_ODBC_POINTER
};

// Opens the driver manager once; false, with the loader's reason, when it
// or one of its calls cannot be found.
bool LoadOdbc(std::string* reason);

// The calls, once LoadOdbc has succeeded.
const OdbcCalls& Odbc();

}  // namespace qivdatabase
