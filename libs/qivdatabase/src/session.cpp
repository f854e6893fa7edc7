// The ODBC work of one qivdatabase session.
#include "session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "odbcapi.h"
#include "textconv.h"

namespace qivdatabase {

namespace {

// SQL_NO_DATA does not count as success here, so callers that accept it test for it themselves.
bool Ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

void AddError(ErrorList* errors, uint32_t code, std::string text) {
    errors->push_back(ErrorEntry{code, std::move(text)});
}

// Shift-JIS from the script or the options to the UTF-8 that ODBC takes.
bool ToUtf8(const char* sjis, std::string* out) {
    out->clear();
    // Null and empty text are valid and give an empty result; false is kept for text that cannot
    // be converted.
    if (!sjis || !*sjis) return true;
    return SjisToUtf8(sjis, out);
}

// A number value: optional sign, digits, at most one point.
bool IsNumber(std::string_view v, bool* whole) {
    // "-12.50" passes with *whole false and "5." passes too, while "", "-" and "." fail because at
    // least one digit is needed.
    size_t i = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < v.size(); ++i) {
        if (v[i] == '.')
            ++points;
        else if (v[i] >= '0' && v[i] <= '9')
            ++digits;
        else
            return false;
    }
    *whole = points == 0;
    return digits > 0 && points <= 1;
}

}  // namespace

// Turns the diagnostic records of a handle into error entries and adds at least one entry, even
// for a null handle. Call it right after the failing call, because the next ODBC call on the same
// handle discards the records.
void CollectDiagnostics(SQLSMALLINT type, SQLHANDLE handle, const char* call, ErrorList* errors) {
    size_t before = errors->size();
    for (SQLSMALLINT i = 1; handle; ++i) {
        SQLCHAR state[6] = {};
        SQLCHAR message[480] = {};
        // Stays 0 when the driver has no code of its own; the entry then gets QIVDB_ERR_GENERAL.
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // Records count from 1. A message too long for the buffer comes back cut with
        // SQL_SUCCESS_WITH_INFO, which Ok accepts, so the loop still reaches the records after it.
        SQLRETURN rc =
            Odbc().SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length);
        if (!Ok(rc)) break;
        std::string text = "[" + std::string(reinterpret_cast<char*>(state)) + "] " +
                           std::string(reinterpret_cast<char*>(message));
        // The drivers speak UTF-8; the engine shows Shift-JIS.
        AddError(errors, native ? static_cast<uint32_t>(native) : QIVDB_ERR_GENERAL, Utf8ToSjisLossy(text));
    }
    if (errors->size() == before) AddError(errors, QIVDB_ERR_GENERAL, std::string(call) + " failed");
}

// ODBC wants this order: statements, disconnect, connection handle, environment. Each step has its
// own test because Connect may have failed halfway and left only some handles.
Session::~Session() {
    CloseStatements();
    if (m_connected) Odbc().SQLDisconnect(m_dbc);
    if (m_dbc) Odbc().SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
    if (m_env) Odbc().SQLFreeHandle(SQL_HANDLE_ENV, m_env);
}

void Session::Trace(const std::string& text) const { TraceLine(text); }

// On failure the handles made so far stay in the members for the destructor to free. The
// connection string is built first, so a bad name is reported without loading the driver manager.
bool Session::Connect(const QivDbConnect& connect, ErrorList* errors) {
    m_trace = connect.trace;
    std::string conn, reason;
    if (!BuildConnectionString(connect.name, connect.user, connect.password, &conn, &reason)) {
        AddError(errors, QIVDB_ERR_BADNAME, reason);
        return false;
    }
    if (!LoadOdbc(&reason)) {
        AddError(errors, QIVDB_ERR_GENERAL, "the ODBC driver manager cannot be loaded (" + reason + ")");
        return false;
    }
    // The ODBC version must be set on the environment before a connection handle can be allocated
    // from it, so these three calls cannot change places.
    if (!Ok(Odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env)) ||
        !Ok(Odbc().SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                                 0)) ||
        !Ok(Odbc().SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc))) {
        CollectDiagnostics(SQL_HANDLE_ENV, m_env, "SQLAllocHandle", errors);
        return false;
    }
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    // SQL_DRIVER_NOPROMPT keeps the driver from opening a dialog: a connection string that lacks
    // something fails instead of waiting for a user.
    SQLRETURN rc = Odbc().SQLDriverConnect(m_dbc, nullptr, reinterpret_cast<SQLCHAR*>(conn.data()), SQL_NTS,
                                           out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
    if (!Ok(rc)) {
        CollectDiagnostics(SQL_HANDLE_DBC, m_dbc, "SQLDriverConnect", errors);
        return false;
    }
    m_connected = true;
    // QIVDB_TRACE_ALL is -1, with every bit set, so it passes this test and the one for
    // QIVDB_TRACE_DATA as well.
    if (m_trace & QIVDB_TRACE_LOG) Trace("connected");
    return true;
}

// Needs a connected session; QivDbStartup stores a session only after Connect has succeeded.
bool Session::SetCatalog(const char* catalog, ErrorList* errors) {
    std::string utf8;
    if (!ToUtf8(catalog, &utf8)) {
        AddError(errors, QIVDB_ERR_BADNAME, "catalog name is not valid text");
        return false;
    }
    SQLRETURN rc = Odbc().SQLSetConnectAttr(m_dbc, SQL_ATTR_CURRENT_CATALOG, utf8.data(), SQL_NTS);
    if (!Ok(rc)) {
        CollectDiagnostics(SQL_HANDLE_DBC, m_dbc, "SQLSetConnectAttr", errors);
        return false;
    }
    return true;
}

// Frees the handles before the values, since a statement keeps the addresses of its bound values
// until it is freed. Stage 0 makes NextLine report the end until Execute succeeds again.
void Session::CloseStatements() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SQLHSTMT* s : {&m_head, &m_detail}) {
        if (*s) Odbc().SQLFreeHandle(SQL_HANDLE_STMT, *s);
        *s = SQL_NULL_HSTMT;
    }
    m_headValues = {};
    m_detailValues = {};
    m_stage = 0;
}

// Binds params[i] to the "?" number i + 1. ODBC stores only addresses here and reads the values in
// SQLExecute, so *bound must stay alive and unchanged until the statement has run.
bool Session::Bind(SQLHSTMT stmt, BoundValues* bound, const QivDbParam* params, int count,
                   ErrorList* errors) {
    // Reserve first: the bound addresses must not move.
    bound->texts.assign(static_cast<size_t>(count), std::string());
    bound->integers.assign(static_cast<size_t>(count), 0);
    bound->indicators.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const QivDbParam& p = params[i];
        std::string& text = bound->texts[i];
        if (!p.value || !ToUtf8(p.value, &text)) {
            AddError(errors, QIVDB_ERR_BADNAME, "value " + std::to_string(i + 1) + " is not valid text");
            return false;
        }
        SQLRETURN rc;
        bool whole = false;
        if (p.type == QIVDB_PARAM_NUMBER) {
            if (!IsNumber(text, &whole)) {
                AddError(errors, QIVDB_ERR_BADNAME, "value " + std::to_string(i + 1) + " is not a number");
                return false;
            }
            // strtoll sets errno on overflow but does not clear it on success, so an old value
            // would spoil the test below. "9223372036854775808" is one too large for 64 bits, sets
            // ERANGE and goes on as a decimal text instead.
            errno = 0;
            char* end = nullptr;
            long long n = std::strtoll(text.c_str(), &end, 10);
            if (whole && errno == 0 && end && *end == '\0') {
                bound->integers[i] = n;
                rc = Odbc().SQLBindParameter(stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                             SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &bound->integers[i], 0,
                                             &bound->indicators[i]);
            } else {
                // A decimal goes as its exact text with a decimal type; the
                // driver converts it without binary floating point.
                size_t point = text.find('.');
                // For "12.50" the point is at index 2 and the size is 5, so the scale is 5 - 2 - 1
                // = 2. An integer too large for 64 bits has no point and gets scale 0.
                SQLSMALLINT scale =
                    point == std::string::npos ? 0 : static_cast<SQLSMALLINT>(text.size() - point - 1);
                bound->indicators[i] = SQL_NTS;
                rc = Odbc().SQLBindParameter(stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                             SQL_C_CHAR, SQL_DECIMAL, text.size(), scale, text.data(), 0,
                                             &bound->indicators[i]);
            }
        } else {
            bound->indicators[i] = SQL_NTS;
            // An empty text is declared with size 1, as a driver may refuse a character column of
            // size 0; SQL_NTS still makes the value itself empty.
            rc = Odbc().SQLBindParameter(stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                         SQL_VARCHAR, text.empty() ? 1 : text.size(), 0, text.data(), 0,
                                         &bound->indicators[i]);
        }
        if (!Ok(rc)) {
            CollectDiagnostics(SQL_HANDLE_STMT, stmt, "SQLBindParameter", errors);
            return false;
        }
    }
    return true;
}

// Prepares, binds and runs one statement. The new handle goes into *slot before anything else can
// fail, so CloseStatements frees it whatever happens later.
bool Session::RunOne(SQLHSTMT* slot, BoundValues* bound, const char* sql, const QivDbParam* params, int count,
                     ErrorList* errors) {
    std::string text;
    if (!ToUtf8(sql, &text)) {
        AddError(errors, QIVDB_ERR_BADNAME, "the statement is not valid text");
        return false;
    }
    // Traced as it arrived, with the "?" still in place; the bound values are not written out.
    if (m_trace & QIVDB_TRACE_LOG) Trace(sql);
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!Ok(Odbc().SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt))) {
        CollectDiagnostics(SQL_HANDLE_DBC, m_dbc, "SQLAllocHandle", errors);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        *slot = stmt;
    }
    if (!Ok(Odbc().SQLPrepare(stmt, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) {
        CollectDiagnostics(SQL_HANDLE_STMT, stmt, "SQLPrepare", errors);
        return false;
    }
    if (!Bind(stmt, bound, params, count, errors)) return false;
    {
        // The test and the setting of m_running share one lock, so a Break from another thread
        // either is seen here or finds the statement in m_running.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_cancelled) {
            AddError(errors, QIVDB_ERR_CANCELLED, "the statement was broken off");
            return false;
        }
        m_running = stmt;
    }
    // Runs without the lock; otherwise Break would have to wait for the very statement it is meant
    // to stop.
    SQLRETURN rc = Odbc().SQLExecute(stmt);
    bool cancelled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared under the lock as soon as the call returns, so Break cannot pass SQLCancel a
        // handle that CloseStatements has freed since.
        m_running = SQL_NULL_HSTMT;
        cancelled = m_cancelled;
    }
    // SQL_NO_DATA is what ODBC 3 returns for an update or delete that touched no rows, which is no
    // error. A statement that finishes in spite of a break also counts as run.
    if (!Ok(rc) && rc != SQL_NO_DATA) {
        CollectDiagnostics(SQL_HANDLE_STMT, stmt, "SQLExecute", errors);
        if (cancelled) AddError(errors, QIVDB_ERR_CANCELLED, "the statement was broken off");
        return false;
    }
    return true;
}

// Runs both statements before any row is read, the head first. After a failure m_stage is still 0,
// so no rows are handed out even if the head statement ran.
bool Session::Execute(const QivDbStatement& statement, ErrorList* errors) {
    CloseStatements();
    m_delimiter = statement.delimiter ? static_cast<char>(statement.delimiter) : QIVDB_DEFAULT_DELIMITER;
    if (!m_connected) {
        AddError(errors, QIVDB_ERR_SEQUENCE, "not connected");
        return false;
    }
    if (!statement.detailSql || !*statement.detailSql) {
        AddError(errors, QIVDB_ERR_NOSQL, "no SQL statement");
        return false;
    }
    bool withHead = statement.headSql && *statement.headSql;
    if (withHead && !RunOne(&m_head, &m_headValues, statement.headSql, statement.headParams,
                            statement.headParamCount, errors))
        return false;
    if (!RunOne(&m_detail, &m_detailValues, statement.detailSql, statement.detailParams,
                statement.detailParamCount, errors))
        return false;
    // Stage 1 reads the head rows, 2 the detail rows, and 3 means both are used up.
    m_stage = withHead ? 1 : 2;
    return true;
}

// Gives 1 with a row in *line, 0 at the end of the rows and -1 on an error, when *line may hold
// part of a row.
int Session::FetchRow(SQLHSTMT stmt, std::string* line, ErrorList* errors) {
    SQLSMALLINT columns = 0;
    if (!Ok(Odbc().SQLNumResultCols(stmt, &columns))) {
        CollectDiagnostics(SQL_HANDLE_STMT, stmt, "SQLNumResultCols", errors);
        return -1;
    }
    if (columns == 0) return 0;  // a statement without a result set gives no rows
    SQLRETURN rc = Odbc().SQLFetch(stmt);
    if (rc == SQL_NO_DATA) return 0;
    if (!Ok(rc)) {
        CollectDiagnostics(SQL_HANDLE_STMT, stmt, "SQLFetch", errors);
        return -1;
    }
    line->clear();
    for (SQLSMALLINT c = 1; c <= columns; ++c) {
        if (c > 1) line->push_back(m_delimiter);
        // Each SQLGetData call on the same column returns its next piece. A value of 10000 bytes
        // arrives as 4095, 4095 and 1810 bytes, because each full buffer gives up one byte to the
        // terminator.
        for (;;) {
            char buffer[4096];
            SQLLEN got = 0;
            rc = Odbc().SQLGetData(stmt, static_cast<SQLUSMALLINT>(c), SQL_C_CHAR, buffer, sizeof buffer,
                                   &got);
            if (rc == SQL_NO_DATA) break;
            if (!Ok(rc)) {
                CollectDiagnostics(SQL_HANDLE_STMT, stmt, "SQLGetData", errors);
                return -1;
            }
            // NULL adds nothing, but its delimiter is already written, so the later columns keep
            // their places.
            if (got == SQL_NULL_DATA) break;
            // got is the length left before this call, not the bytes copied: with 10000 bytes left
            // the buffer holds 4095. SQL_NO_TOTAL means the driver does not know the length and
            // has filled the buffer.
            size_t piece = (got == SQL_NO_TOTAL || got >= static_cast<SQLLEN>(sizeof buffer))
                               ? sizeof buffer - 1
                               : static_cast<size_t>(got);
            line->append(buffer, piece);
            // Tested after each piece, so a huge value is given up early instead of being read to
            // its end. A line of exactly 32768 bytes passes here.
            if (line->size() > QIVDB_LINE_MAX) {
                AddError(errors, QIVDB_ERR_LONGROW, "a row is longer than 32768 bytes");
                return -1;
            }
            if (rc == SQL_SUCCESS) break;  // the whole value was returned
        }
    }
    if (m_trace & QIVDB_TRACE_DATA) Trace(*line);
    return 1;
}

// When the head rows end, the loop moves to stage 2 and returns the first detail row in the same
// call, so the caller sees no gap. At stage 3 each further call returns 0.
int Session::NextLine(std::string* line, ErrorList* errors) {
    while (m_stage == 1 || m_stage == 2) {
        int rc = FetchRow(m_stage == 1 ? m_head : m_detail, line, errors);
        if (rc != 0) return rc;
        ++m_stage;
    }
    return 0;
}

// Meant for a thread other than the one in RunOne. The lock is held during SQLCancel so that the
// handle cannot be freed meanwhile.
bool Session::Break(ErrorList* errors) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // No method here sets this back, so later statements of the same session are refused as well;
    // QivDbStartup makes a new session.
    m_cancelled = true;
    // No statement is inside SQLExecute, for example while rows are being fetched; the flag alone
    // then stops the next one.
    if (!m_running) return true;
    if (!Ok(Odbc().SQLCancel(m_running))) {
        CollectDiagnostics(SQL_HANDLE_STMT, m_running, "SQLCancel", errors);
        return false;
    }
    return true;
}

// --- connection strings ---------------------------------------------------------------

namespace {

bool HasAny(std::string_view s, std::string_view set) {
    return s.find_first_of(set) != std::string_view::npos;
}

// An attribute value of a connection string: as it stands when it cannot be
// taken for more than one value, else in braces with "}" doubled.
std::string QuoteValue(const std::string& v) {
    // A space at either end also forces braces, since it could be trimmed otherwise. The value
    // a;b} becomes {a;b}}}: the doubled brace stands for one, the last closes the value.
    if (!HasAny(v, ";{}") && (v.empty() || (v.front() != ' ' && v.back() != ' '))) return v;
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

std::string Unquoted(const char* text) {
    std::string s = text ? text : "";
    // Takes off one surrounding pair only; the size test keeps a lone quote from counting as both
    // ends.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

const char* DefaultDriver() { return QIVDB_SQLITE_DRIVER; }

bool BuildConnectionString(const char* name, const char* user, const char* password, std::string* out,
                           std::string* reason) {
    std::string n = Unquoted(name), u, p;
    if (n.empty()) {
        *reason = "no database name";
        return false;
    }
    // Checked for both kinds of name, but only the "=" form below adds them to the string.
    if (!ToUtf8(Unquoted(user).c_str(), &u) || !ToUtf8(Unquoted(password).c_str(), &p)) {
        *reason = "the user or password is not valid text";
        return false;
    }
    // Searching bytes is enough in Shift-JIS, because "=" cannot be the second byte of a
    // double-byte character. A file name containing "=" is therefore taken as a connection string.
    if (n.find('=') != std::string::npos) {
        if (!ToUtf8(n.c_str(), out)) {
            *reason = "the connection string is not valid text";
            return false;
        }
        // Ends the last attribute so that the next one starts cleanly: "DSN=sales" with user ann
        // becomes "DSN=sales;UID=ann;".
        if (!out->empty() && out->back() != ';') *out += ';';
        if (!u.empty()) *out += "UID=" + QuoteValue(u) + ";";
        if (!p.empty()) *out += "PWD=" + QuoteValue(p) + ";";
        return true;
    }
    // An embedded database file. The SQLite driver takes attribute values as
    // they stand (no braces), so a name that would end the value is refused.
    std::string file;
    if (!SystemPathToNative(n, &file) || HasAny(file, ";{}")) {
        *reason = "the database file name cannot be used: " + n;
        return false;
    }
    struct stat st {};
    // SQLite by default creates a missing file, which would turn a mistyped name into an empty
    // database. Folders and devices are refused too, and NoCreat=1 below asks the driver for the
    // same in case the file vanishes after this test.
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *reason = "the database file does not exist: " + n;
        return false;
    }
    *out = std::string("DRIVER=") + DefaultDriver() + ";Database=" + file + ";NoCreat=1;";
    return true;
}

}  // namespace qivdatabase
