// qivdatabase: SQL input of the print engine through ODBC (unixODBC).
//
// One session per database kind: QivDbStartup connects, QivDbSqlExecute runs
// the report-head statement (when there is one) and the detail statement,
// QivDbSqlGetNextLine hands out the result rows one at a time as text lines
// (the columns joined by the delimiter, NULL as an empty column, no line
// feed): first the rows of the report-head statement, then those of the
// detail statement. QivDbBreak cancels a running statement from another
// thread; QivDbCleanup ends the session.
//
// The database name chooses the connection:
//   - a text with "=" is an ODBC connection string as it stands, naming any
//     installed driver ("DRIVER=/usr/lib/.../libmyodbc.so;SERVER=..." or
//     "DSN=sales"); a user name and password, when given, are added to it;
//   - anything else is the file of an embedded database opened through the
//     SQLite ODBC driver; the file must exist.
// Statements take their values as bound parameters ("?" in the SQL text),
// never as text spliced into it. Names, statements and values arrive in
// Shift-JIS (the script's code) and are handed to ODBC as UTF-8; rows come
// back as the database gives them (UTF-8: QIVDB_FLAG_UTF8).
//
// The header stands on its own (no platform types), because the ODBC headers
// that the library and its tests include define names of their own for the
// same types.
//
// The blocks pass only between the engine and this library in one process:
// they keep the field order of the original 32-bit records with native
// pointers, and the statement block carries the bound values at its end.
#pragma once

#include <cstdint>
#include <string>

#define QIVDB_VERSION 0x60100000u

// Database kinds (DBTYPE DATAFILE and the server database kind).
#define QIVDB_KIND_DATAFILE 1
#define QIVDB_KIND_SERVER 2

// Trace modes (DBTRACE NO, DATA, LOG, ALL): DATA traces every row, LOG every
// statement and error.
#define QIVDB_TRACE_NO 0
#define QIVDB_TRACE_DATA 1
#define QIVDB_TRACE_LOG 2
#define QIVDB_TRACE_ALL (-1)

// Flag word of the connection block, filled by QivDbStartup.
#define QIVDB_FLAG_UTF8 0x04  // the database hands out UTF-8 text

// Default field delimiter of a row (the unit separator).
#define QIVDB_DEFAULT_DELIMITER 31

// Longest row handed out, in bytes (without the terminator).
#define QIVDB_LINE_MAX 32768

// Error codes of the error entries (besides the drivers' own native codes).
#define QIVDB_ERR_GENERAL 0x80000001u
#define QIVDB_ERR_NOMEMORY 0x80000002u
#define QIVDB_ERR_SEQUENCE 0x80000003u   // a call out of order (no session, no statement)
#define QIVDB_ERR_BADNAME 0x80000004u    // a database name or value that cannot be used
#define QIVDB_ERR_NOFILE 0x80000005u     // the database file does not exist
#define QIVDB_ERR_NOSQL 0x80000006u      // no detail statement to run
#define QIVDB_ERR_CANCELLED 0x80000007u  // the statement was broken off
#define QIVDB_ERR_LONGROW 0x80000013u    // a row longer than QIVDB_LINE_MAX

// QivDbGetLastError's result when the list cannot be made.
#define QIVDB_GETERR_NOMEMORY static_cast<int>(0x80000002u)

// The connection block (48 bytes in the original layout).
struct QivDbConnect {
    uint32_t version;      // QIVDB_VERSION
    int32_t kind;          // QIVDB_KIND_
    int32_t trace;         // QIVDB_TRACE_
    int32_t request;       // 1
    const char* name;      // database name (see above)
    const char* user;      // user name, may be empty
    const char* password;  // password, may be empty
    uint32_t flags;        // out: QIVDB_FLAG_
};

// One bound value of a statement.
#define QIVDB_PARAM_TEXT 1    // a character value
#define QIVDB_PARAM_NUMBER 2  // a decimal number: sign, digits, at most one point
struct QivDbParam {
    const char* value;
    int32_t type;  // QIVDB_PARAM_
};

// The statement block (32 bytes in the original layout, then the values).
struct QivDbStatement {
    uint32_t version;
    int32_t kind;
    int32_t lines;                 // lines per fetch (a hint; rows are fetched one at a time)
    const char* headSql;           // report-head statement, or null / empty
    const char* detailSql;         // detail statement
    int32_t delimiter;             // field delimiter byte, 0 for the default (31)
    const QivDbParam* headParams;  // values of the "?" of headSql, in order
    int32_t headParamCount;
    const QivDbParam* detailParams;  // values of the "?" of detailSql
    int32_t detailParamCount;
};

// The view block: an optional catalog (schema) to switch the session to.
struct QivDbView {
    uint32_t version;
    int32_t kind;
    const char* view;
};

// The fetch block.
struct QivDbFetch {
    uint32_t version;
    int32_t kind;
};

// One error entry (528 bytes): the code at byte 8, the text at byte 16.
struct QivDbError {
    uint32_t reserved0;
    uint32_t reserved1;
    uint32_t code;
    uint32_t reserved3;
    char text[512];
};
static_assert(sizeof(QivDbError) == 528, "error entries are 528 bytes");

extern "C" {

int QivDbStartup(QivDbConnect* connect);
int QivDbViewChange(QivDbView* view);
int QivDbSqlExecute(QivDbStatement* statement);
// The next row as text (valid until the next call), null at the end, or
// (char*)-1 on an error.
char* QivDbSqlGetNextLine(QivDbFetch* fetch);
// Breaks off the statement that is running on another thread: 0 when it was
// asked to stop (or nothing was running), -1 when the request failed.
int QivDbBreak(QivDbStatement* statement);
// The errors of the session's last failing call: their number, with *errors
// pointing at a new array that the caller frees with QivDbFreeLastError;
// 0 and a null array when there are none; QIVDB_GETERR_NOMEMORY.
int QivDbGetLastError(int kind, QivDbError** errors);
void QivDbFreeLastError(QivDbError* errors);
// Ends the session of that kind. A call still running on another thread
// finishes on its own copy of the session, which is released after it.
int QivDbCleanup(int kind);

}  // extern "C"

namespace qivdatabase {

// The connection string the library uses for a database name, user and
// password, or false with a reason when a value cannot be used safely (an
// embedded database file whose name holds ";", "{" or "}").
bool BuildConnectionString(const char* name, const char* user, const char* password, std::string* out,
                           std::string* reason);

// The SQLite ODBC driver used for embedded database files.
const char* DefaultDriver();

}  // namespace qivdatabase
