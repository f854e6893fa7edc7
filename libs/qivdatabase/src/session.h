// One database session of qivdatabase: the ODBC handles of a connection,
// its two statements and the row being handed out.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qivdatabase.h"

namespace qivdatabase {

// One diagnostic of a failing call.
struct ErrorEntry {
    uint32_t code = QIVDB_ERR_GENERAL;
    std::string text;
};
using ErrorList = std::vector<ErrorEntry>;

// The values bound to one statement; they must live as long as the
// statement may execute.
struct BoundValues {
    std::vector<std::string> texts;
    std::vector<long long> integers;
    std::vector<SQLLEN> indicators;
};

class Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Connects; false with the errors in *errors.
    bool Connect(const QivDbConnect& connect, ErrorList* errors);
    bool SetCatalog(const char* catalog, ErrorList* errors);
    // Runs the report-head statement (when given) and the detail statement.
    bool Execute(const QivDbStatement& statement, ErrorList* errors);
    // The next row: 1 a row in *line, 0 the end, -1 an error.
    int NextLine(std::string* line, ErrorList* errors);
    // Cancels the statement that is executing on another thread.
    bool Break(ErrorList* errors);

    int trace() const { return m_trace; }

private:
    bool RunOne(SQLHSTMT* slot, BoundValues* bound, const char* sql, const QivDbParam* params, int count,
                ErrorList* errors);
    bool Bind(SQLHSTMT stmt, BoundValues* bound, const QivDbParam* params, int count, ErrorList* errors);
    int FetchRow(SQLHSTMT stmt, std::string* line, ErrorList* errors);
    void CloseStatements();
    void Trace(const std::string& text) const;

    int m_trace = QIVDB_TRACE_NO;
    char m_delimiter = QIVDB_DEFAULT_DELIMITER;
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    bool m_connected = false;
    SQLHSTMT m_head = SQL_NULL_HSTMT;
    SQLHSTMT m_detail = SQL_NULL_HSTMT;
    BoundValues m_headValues, m_detailValues;
    int m_stage = 0;  // 0 nothing to read, 1 report-head rows, 2 detail rows

    // Guards the statement handles against a break from another thread.
    std::mutex m_mutex;
    SQLHSTMT m_running = SQL_NULL_HSTMT;
    bool m_cancelled = false;
};

// Appends the diagnostics of a handle to the list (one entry at least).
void CollectDiagnostics(SQLSMALLINT type, SQLHANDLE handle, const char* call, ErrorList* errors);

}  // namespace qivdatabase
