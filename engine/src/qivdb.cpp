// Database input (module qivdb): the database record, the [DB CONNECT]
// keys, the SQL statements with their replacement values, the query on a
// worker thread with its time-out, and the result lines.
#include "qivdb.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ketext.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivalloc.h"
#include "qiverr.h"
#include "qivscpt.h"
#include "qivsqltpl.h"

DWORD iKeTmout = 0;
int iTmout = -1;

// The blocks handed to qivdatabase and the texts they point at. The run's
// record and the query's worker each hold a share, so neither can free what
// the other still uses.
struct KeDbShared {
    QivDbConnect connect{};
    QivDbStatement statement{};
    QivDbView view{};
    QivDbFetch fetch{};
    std::string name, user, password, viewData;
    std::string headSql, detailSql;
    std::vector<std::string> values;  // the bound values of both statements
    std::vector<QivDbParam> headParams, detailParams;
    int inCode = 0;
};

namespace ke {
namespace {
const DbCalls kLibraryCalls = {QivDbStartup, QivDbViewChange,   QivDbSqlExecute,    QivDbSqlGetNextLine,
                               QivDbBreak,   QivDbGetLastError, QivDbFreeLastError, QivDbCleanup};
const DbCalls* g_calls = &kLibraryCalls;
DWORD g_minute = 60000;
}  // namespace
const DbCalls& GetDbCalls() { return *g_calls; }
void SetDbCallsForTest(const DbCalls* calls) { g_calls = calls ? calls : &kLibraryCalls; }
void SetDbMinuteForTest(DWORD milliseconds) { g_minute = milliseconds ? milliseconds : 60000; }
}  // namespace ke

namespace {

using ke::GetDbCalls;

using ke::IsDigit;

// An option's value without its enclosing quotes ("" for none).
std::string Unquoted(const char* value) { return std::string(ke::Unquoted(value ? value : "")); }

// An optional sign, digits and at most one point, at most 18 digits.
bool IsNumberText(std::string_view v) {
    size_t i = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < v.size(); ++i) {
        if (v[i] == '.')
            ++points;
        else if (IsDigit(v[i]))
            ++digits;
        else
            return false;
    }
    return digits > 0 && digits <= 18 && points <= 1;
}

// --- SQL statements and their replacement values -----------------------------------------

// One value of the SQL replacement list.
struct SqlValue {
    std::string text;  // a quoted text's content, or the number
    int type;          // QIVDB_PARAM_
};

// Reads the next value of the list at *cursor: 1 a value, 0 none left, -1
// malformed (message 138 by the caller). A value is a text in single quotes
// (a doubled quote stands for one; ";" inside is ordinary) or a number;
// anything else could change what the statement does and is refused.
int NextSqlValue(const char** cursor, SqlValue* out) {
    const char* p = *cursor;
    if (!p || !*p) return 0;
    std::string raw;
    bool quoted = false;
    for (; *p && (quoted || *p != ';'); ++p) {
        if (plat::sjis::IsLeadByte(static_cast<unsigned char>(*p)) && p[1]) {
            raw.append(p, 2);
            ++p;
            continue;
        }
        if (*p == '\'') quoted = !quoted;
        raw += *p;
    }
    if (quoted) return -1;
    *cursor = *p == ';' ? p + 1 : p;
    // Blanks around the value are not part of it.
    size_t b = raw.find_first_not_of(' '), e = raw.find_last_not_of(' ');
    raw = b == std::string::npos ? "" : raw.substr(b, e - b + 1);
    if (raw.size() >= 2 && raw.front() == '\'' && raw.back() == '\'') {
        std::string inner = raw.substr(1, raw.size() - 2), text;
        for (size_t i = 0; i < inner.size(); ++i) {
            if (plat::sjis::IsLeadByte(static_cast<unsigned char>(inner[i])) && i + 1 < inner.size()) {
                text.append(inner, i, 2);
                ++i;
                continue;
            }
            if (inner[i] == '\'') {
                if (i + 1 >= inner.size() || inner[i + 1] != '\'') return -1;  // a lone quote inside
                ++i;
            }
            text += inner[i];
        }
        *out = SqlValue{text, QIVDB_PARAM_TEXT};
        return 1;
    }
    if (IsNumberText(raw)) {
        *out = SqlValue{raw, QIVDB_PARAM_NUMBER};
        return 1;
    }
    return -1;
}

// The statement's lines joined with "\n": each line ends with the blank that
// ScptSql appended, and that blank is where a "--" comment ends.
std::string JoinLines(char** lines, int count) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
        if (!lines[i]) continue;
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        joined.append(line);
        joined += '\n';
    }
    return joined;
}

// Appends text to the statement with its line ends as blanks, the joining of
// the lines that the database sees.
void AppendFlat(std::string* sql, std::string_view text) {
    for (char c : text) *sql += c == '\n' ? ' ' : c;
}

size_t SjisCharLength(std::string_view text, size_t at) {
    return plat::sjis::IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

bool HoldsPlaceholder(std::string_view text) {
    for (size_t i = 0; i < text.size(); i += SjisCharLength(text, i))
        if (text[i] == '%') return true;
    return false;
}

// Plain text: every "%" becomes a bound parameter with the next value.
int FillText(std::string_view text, const char** cursor, std::string* sql, std::vector<SqlValue>* params) {
    for (size_t i = 0; i < text.size(); i += SjisCharLength(text, i)) {
        if (text[i] != '%') {
            AppendFlat(sql, text.substr(i, SjisCharLength(text, i)));
            continue;
        }
        SqlValue v;
        int rc = NextSqlValue(cursor, &v);
        if (rc == 0) return 136;
        if (rc < 0) return 138;
        *sql += '?';
        params->push_back(std::move(v));
    }
    return 0;
}

// A literal with placeholders: the literal's text with every "%" replaced by
// the next value's text becomes one bound text, so no value is ever part of
// the statement, whatever its quotes.
int FillLiteral(std::string_view literal, const char** cursor, std::string* sql,
                std::vector<SqlValue>* params) {
    std::string_view inner = literal.substr(1, literal.size() - 2);
    std::string text;
    for (size_t i = 0; i < inner.size(); i += SjisCharLength(inner, i)) {
        if (inner[i] == '\'') {
            text += '\'';  // a doubled quote stands for one; the second is skipped below
            ++i;
            continue;
        }
        if (inner[i] != '%') {
            AppendFlat(&text, inner.substr(i, SjisCharLength(inner, i)));
            continue;
        }
        SqlValue v;
        int rc = NextSqlValue(cursor, &v);
        if (rc == 0) return 136;
        if (rc < 0) return 138;
        text += v.text;
    }
    // A national-character literal (N'...') loses its prefix with its quotes.
    size_t n = sql->size();
    if (n && (sql->back() == 'N' || sql->back() == 'n') &&
        (n == 1 || !(std::isalnum(static_cast<unsigned char>((*sql)[n - 2])) || (*sql)[n - 2] == '_')))
        sql->pop_back();
    *sql += '?';
    params->push_back(SqlValue{std::move(text), QIVDB_PARAM_TEXT});
    return 0;
}

// A name in brackets in the standard form, in double quotes: the databases
// that take brackets take that too, and a driver that does not know brackets
// would read a quote inside them as the start of a literal.
void AppendBracketName(std::string* sql, std::string_view name) {
    *sql += '"';
    for (size_t i = 1; i + 1 < name.size(); i += SjisCharLength(name, i)) {
        if (name[i] == '"') *sql += '"';
        AppendFlat(sql, name.substr(i, SjisCharLength(name, i)));
    }
    *sql += '"';
}

// An optimizer hint ("/*+ ... */") is a comment the database reads.
bool IsHint(std::string_view comment) { return comment.substr(0, 3) == "/*+"; }

// Builds one statement from its lines: every "%" in plain text or in a
// string literal takes the next value; one in a comment or a quoted name is
// part of that. Every value is bound as a parameter. Comments are left out
// (one blank each), so that no driver's own reading of a quote or a "?" in
// them matters; optimizer hints stay. Names in brackets go in double quotes.
// A literal, name or comment that the statement never ends is passed on as
// it stands (the database refuses it). 0, or the message number.
int BuildStatement(char** lines, int count, const char** cursor, std::string* sql,
                   std::vector<SqlValue>* params) {
    const std::string joined = JoinLines(lines, count);
    sql->clear();
    ke::SqlTemplateScanner scanner(joined);
    ke::SqlTemplateScanner::Piece piece;
    using Kind = ke::SqlTemplateScanner::Kind;
    while (scanner.Next(&piece)) {
        int rc = 0;
        if (piece.kind == Kind::Text)
            rc = FillText(piece.text, cursor, sql, params);
        else if (piece.kind == Kind::Literal && piece.closed && HoldsPlaceholder(piece.text))
            rc = FillLiteral(piece.text, cursor, sql, params);
        else if (piece.kind == Kind::QuotedName && piece.closed && piece.text[0] == '[')
            AppendBracketName(sql, piece.text);
        else if (piece.kind == Kind::Comment && piece.closed && !IsHint(piece.text))
            *sql += ' ';  // drivers read comments each their own way: they never see one
        else
            AppendFlat(sql, piece.text);
        if (rc != 0) return rc;
    }
    // A ";" that ends the statement becomes a blank.
    size_t last = sql->find_last_not_of(' ');
    if (last != std::string::npos && (*sql)[last] == ';') (*sql)[last] = ' ';
    return 0;
}

void FreeLines(char**& table, int32_t& count) {
    if (!table) return;
    for (int i = 0; i < count; ++i)
        if (table[i]) Kefrfree(table[i]);
    Kefrfree(table);
    table = nullptr;
    count = 0;
}

// --- the query ---------------------------------------------------------------------------

// The parameter block of the query's worker thread.
struct ExecParam {
    std::shared_ptr<KeDbShared> db;
    int error = 0;   // 0, 10, 142 or 402
    int dbCode = 0;  // with 402: the database's code, which the run's input code is not
    int count = 0;   // entries of errors
    QivDbError* errors = nullptr;
    ~ExecParam() {
        if (errors) GetDbCalls().freeLastError(errors);
    }
};

// Collects the errors of a failing call: 1 and error 142 with the list, 2
// and error 10 when memory is short, 0 when the list cannot be read (the
// worker then goes on).
int CollectErrors(ExecParam& p) {
    QivDbError* list = nullptr;
    int n = GetDbCalls().getLastError(p.db->connect.kind, &list);
    if (n == QIVDB_GETERR_NOMEMORY) {
        p.error = 10;
        return 2;
    }
    if (n < 0) return 0;
    if (p.errors) GetDbCalls().freeLastError(p.errors);
    p.error = 142;
    p.count = n;
    p.errors = list;
    return 1;
}

DWORD WINAPI ExecWorker(LPVOID arg) {
    // The worker's own share of the parameter block and the blocks.
    std::unique_ptr<std::shared_ptr<ExecParam>> share(static_cast<std::shared_ptr<ExecParam>*>(arg));
    ExecParam& p = **share;
    KeDbShared& db = *p.db;
    const ke::DbCalls& calls = GetDbCalls();
    db.connect.name = db.name.c_str();
    db.connect.user = db.user.c_str();
    db.connect.password = db.password.c_str();
    const int kind = db.connect.kind;
    db.connect.version = db.statement.version = db.view.version = db.fetch.version = QIVDB_VERSION;
    db.statement.kind = db.view.kind = db.fetch.kind = kind;
    if (!db.statement.delimiter) db.statement.delimiter = QIVDB_DEFAULT_DELIMITER;

    if (calls.startup(&db.connect) != 0) {
        if (int rc = CollectErrors(p)) return static_cast<DWORD>(rc);
    }
    const int dbCode = (db.connect.flags & QIVDB_FLAG_UTF8) ? KE_CODE_UTF8 : KE_CODE_SJIS;
    if (dbCode != (db.inCode == KE_CODE_UTF8 ? KE_CODE_UTF8 : KE_CODE_SJIS)) {
        p.error = 402;
        p.dbCode = dbCode;
        return 2;
    }
    if (!db.viewData.empty() && calls.viewChange(&db.view) != 0) {
        if (int rc = CollectErrors(p)) return static_cast<DWORD>(rc);
    }
    if (calls.sqlExecute(&db.statement) != 0) {
        if (int rc = CollectErrors(p)) return static_cast<DWORD>(rc);
    }
    return 0;
}

// Reports the errors of the database as message 142 each ("Error" when there
// are none); message 10 when the list cannot be made.
void ReportDbErrors(int kind) {
    QivDbError* list = nullptr;
    int n = GetDbCalls().getLastError(kind, &list);
    if (n == QIVDB_GETERR_NOMEMORY) {
        qiverr(10, 0);
        return;
    }
    if (n <= 0) qiverr(142, 0, "Error");
    for (int i = 0; i < n; ++i) qiverr(142, 0, list[i].text);
    if (list) GetDbCalls().freeLastError(list);
}

// The name of an input code as -indatacode and the script's INDATACODE
// give it.
const char* InputCodeName(int code) {
    switch (code) {
    case KE_CODE_SJIS: return "sjis";
    case KE_CODE_UCS2LE: return "ucs2le";
    case KE_CODE_UCS2BE: return "ucs2be";
    case KE_CODE_UTF8: return "utf8";
    case KE_CODE_EUC: return "euc";
    default: return "?";
    }
}

void ReportWorkerError(const ExecParam& p) {
    if (p.error == 402) {
        qiverr(402, 0, InputCodeName(p.db->inCode), InputCodeName(p.dbCode));
        return;
    }
    if (p.error == 10) {
        qiverr(p.error, 0);
        return;
    }
    if (p.count <= 0) qiverr(142, 0, "Error");
    for (int i = 0; i < p.count; ++i) qiverr(142, 0, p.errors[i].text);
}

}  // namespace

// --- the record ----------------------------------------------------------------------------

KEDBTBL* InitDbTbl() {
    auto* record = new (std::nothrow) KEDBTBL{};
    if (!record) return nullptr;
    try {
        record->shared = std::make_shared<KeDbShared>();
    } catch (const std::bad_alloc&) {
        delete record;
        return nullptr;
    }
    KeDbShared& db = *record->shared;
    record->pConnect = &db.connect;
    record->pStatement = &db.statement;
    record->pView = &db.view;
    record->pFetch = &db.fetch;
    db.connect.request = 1;
    record->iRhCap = record->iSqlCap = KEDB_TABLE_STEP;
    record->ppRhSql = static_cast<char**>(Kefralloc(KEDB_TABLE_STEP * sizeof(char*)));
    record->ppSql = static_cast<char**>(Kefralloc(KEDB_TABLE_STEP * sizeof(char*)));
    record->sTmout = KEDB_TMOUT_UNSET;
    if (!record->ppRhSql || !record->ppSql) {
        KeDbTblFree(record);
        return nullptr;
    }
    return record;
}

void KeDbTblFree(KEDBTBL* record) {
    if (!record) return;
    FreeLines(record->ppRhSql, record->iRhCount);
    FreeLines(record->ppSql, record->iSqlCount);
    for (char* text : {record->pSqlRep, record->pSetRep, record->pHeld})
        if (text) Kefrfree(text);
    delete record;
}

// --- options -------------------------------------------------------------------------------

int ParamDbType(const char* value, QivDbConnect* connection) {
    std::string v = Unquoted(value);
    for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (v == "DATAFILE")
        connection->kind = QIVDB_KIND_DATAFILE;
    else if (v == "ORACLE")
        connection->kind = QIVDB_KIND_SERVER;
    else
        return 135;
    return 0;
}

int ParamDbTmout(const char* value, KEDBTBL* record) {
    std::string v = Unquoted(value);
    if (v.empty() || v.size() > 3) return -1;
    for (char c : v)
        if (!IsDigit(c)) return -1;
    record->sTmout = static_cast<uint16_t>(std::stoi(v));
    record->dwSetKeys |= KEDB_SET_TMOUT;
    return 0;
}

char* ParamBUWQS(const char* value) { return value ? KeStrDup(value) : nullptr; }

namespace {
int SetText(KEDBTBL* record, std::string KeDbShared::*field, DWORD flag, const char* value) {
    if (!value) return -1;
    (*record->shared).*field = Unquoted(value);
    record->dwSetKeys |= flag;
    return 0;
}
int SetList(char** field, const char* value) {
    if (*field) Kefrfree(*field);
    *field = value ? KeStrDup(value) : nullptr;
    return *field || !value ? 0 : -1;
}
}  // namespace

int ParamDbName(KEDBTBL* record, const char* value) {
    return SetText(record, &KeDbShared::name, KEDB_SET_NAME, value);
}
int ParamDbUser(KEDBTBL* record, const char* value) {
    return SetText(record, &KeDbShared::user, KEDB_SET_USER, value);
}
int ParamDbPasswd(KEDBTBL* record, const char* value) {
    return SetText(record, &KeDbShared::password, KEDB_SET_PASSWD, value);
}
int ParamSqlRep(KEDBTBL* record, const char* value) { return SetList(&record->pSqlRep, value); }
int ParamSetRep(KEDBTBL* record, const char* value) { return SetList(&record->pSetRep, value); }

// --- [DB CONNECT] --------------------------------------------------------------------------

int ScptDbConnect(const char* line, KEDBTBL* record) {
    static const char* const kKeys[] = {"DBTYPE",  "DBNAME",  "DBUSER", "DBPASSWD",
                                        "DBTMOUT", "DBTRACE", "DBLINE", "DBDELIMIT"};
    int key = -1;
    const char* p = nullptr;
    for (int i = 0; i < 8 && key < 0; ++i) {
        size_t n = std::strlen(kKeys[i]);
        if (std::strncmp(line, kKeys[i], n) == 0) {
            key = i;
            p = line + n;
        }
    }
    if (key < 0) return -1;
    p = scpt::SkipBlanks(p);
    const char* end = p;
    while (*end && !scpt::IsBlank(*end)) ++end;
    if (end == p || *scpt::SkipBlanks(end)) return -1;
    std::string v(p, static_cast<size_t>(end - p));
    KeDbShared& db = *record->shared;
    auto once = [&](DWORD flag) {
        bool first = !(record->dwSetKeys & flag);
        record->dwSetKeys |= flag;
        return first;
    };
    switch (key) {
    case 0: {
        int kind = v == "DATAFILE" ? QIVDB_KIND_DATAFILE : v == "ORACLE" ? QIVDB_KIND_SERVER : 0;
        if (!kind) return -1;
        if (!db.connect.kind) db.connect.kind = kind;
        return 0;
    }
    case 1:
        if (once(KEDB_SET_NAME)) db.name = v;
        return 0;
    case 2:
        if (once(KEDB_SET_USER)) db.user = v;
        return 0;
    case 3:
        if (once(KEDB_SET_PASSWD)) db.password = v;
        return 0;
    case 4: {
        if (v.size() > 3) return -1;
        for (char c : v)
            if (!IsDigit(c)) return -1;
        if (once(KEDB_SET_TMOUT)) record->sTmout = static_cast<uint16_t>(std::stoi(v));
        return 0;
    }
    case 5: {
        static const char* const modes[] = {"NO", "DATA", "LOG", "ALL"};
        static const int codes[] = {QIVDB_TRACE_NO, QIVDB_TRACE_DATA, QIVDB_TRACE_LOG, QIVDB_TRACE_ALL};
        for (int i = 0; i < 4; ++i) {
            if (v != modes[i]) continue;
            if (once(KEDB_SET_TRACE)) db.connect.trace = codes[i];
            return 0;
        }
        return -1;
    }
    case 6: {
        // A later DBLINE replaces the earlier value.
        if (v.size() > 9) return -1;
        for (char c : v)
            if (!IsDigit(c)) return -1;
        db.statement.lines = std::stoi(v);
        return 0;
    }
    case 7: {
        if (v.size() < 3 || v.size() > 4 || v[0] != '0' || v[1] != 'x') return -1;
        int value = 0;
        for (size_t i = 2; i < v.size(); ++i) {
            char c = v[i];
            if (IsDigit(c))
                value = value * 16 + (c - '0');
            else if (c >= 'a' && c <= 'f')
                value = value * 16 + (c - 'a' + 10);
            else
                return -1;  // upper-case letters included
        }
        if (once(KEDB_SET_DELIMIT)) db.statement.delimiter = value;
        return 0;
    }
    }
    return -1;
}

int SqlTblAlloc(KEDBTBL* record, int which) {
    char**& table = which == 1 ? record->ppRhSql : record->ppSql;
    int32_t& cap = which == 1 ? record->iRhCap : record->iSqlCap;
    auto* grown = static_cast<char**>(Kefralloc(static_cast<size_t>(cap + KEDB_TABLE_STEP) * sizeof(char*)));
    if (!grown) return -1;
    if (table) {
        std::memcpy(grown, table, static_cast<size_t>(cap) * sizeof(char*));
        Kefrfree(table);
    }
    table = grown;
    cap += KEDB_TABLE_STEP;
    return 0;
}

int ScptSql(const char* line, char** table, int index) {
    size_t n = std::strlen(line);
    auto* copy = static_cast<char*>(Kefralloc(n + 2));
    if (!copy) return -1;
    std::memcpy(copy, line, n);
    copy[n] = ' ';
    table[index] = copy;
    return 0;
}

int SetSqlToDbExeTbl(KEDBTBL* record) {
    KeDbShared& db = *record->shared;
    std::string list;
    if (record->pSqlRep) {
        list = record->pSqlRep;
        if (list.size() < 2 || list.front() != '"' || list.back() != '"') {
            qiverr(138, 0);
            return -1;
        }
        list = list.substr(1, list.size() - 2);
    }
    const char* cursor = list.c_str();
    std::vector<SqlValue> headValues, detailValues;
    int rc = BuildStatement(record->ppRhSql, record->iRhCount, &cursor, &db.headSql, &headValues);
    if (rc == 0) rc = BuildStatement(record->ppSql, record->iSqlCount, &cursor, &db.detailSql, &detailValues);
    FreeLines(record->ppRhSql, record->iRhCount);
    FreeLines(record->ppSql, record->iSqlCount);
    if (rc != 0) {
        qiverr(rc, 0);
        return -1;
    }
    // The values live in the shared object as long as the statement may run.
    db.values.clear();
    db.values.reserve(headValues.size() + detailValues.size());
    db.headParams.clear();
    db.detailParams.clear();
    for (auto* group : {&headValues, &detailValues}) {
        for (const SqlValue& v : *group) {
            db.values.push_back(v.text);
            (group == &headValues ? db.headParams : db.detailParams)
                .push_back(QivDbParam{db.values.back().c_str(), v.type});
        }
    }
    db.statement.headSql = db.headSql.empty() ? nullptr : db.headSql.c_str();
    db.statement.detailSql = db.detailSql.c_str();
    db.statement.headParams = db.headParams.data();
    db.statement.headParamCount = static_cast<int32_t>(db.headParams.size());
    db.statement.detailParams = db.detailParams.data();
    db.statement.detailParamCount = static_cast<int32_t>(db.detailParams.size());
    return 0;
}

// --- SET replacement values ----------------------------------------------------------------

int ScptCheckSetRep(KEDBTBL* record) {
    if (!record->pSetRep) return 0;
    size_t n = std::strlen(record->pSetRep);
    if (n < 2 || record->pSetRep[0] != '"' || record->pSetRep[n - 1] != '"') {
        qiverr(138, 0);
        return -1;
    }
    std::memmove(record->pSetRep, record->pSetRep + 1, n - 2);
    record->pSetRep[n - 2] = '\0';
    record->pSetCursor = record->pSetRep;
    return 0;
}

int ScptSetRep(KEDBTBL* record, char* operand) {
    const char* p = record->pSetCursor;
    if (!p || !*p) {
        qiverr(137, 0);
        return -1;
    }
    auto bad = [] {
        qiverr(138, 0);
        return -1;
    };
    std::string value;
    if (*p == '"') {
        // At most 32 bytes between the quotes are kept, never splitting a
        // double-byte character; the rest up to the closing quote is skipped.
        const char* q = p + 1;
        std::string inner;
        while (*q && *q != '"') {
            size_t n = plat::sjis::IsLeadByte(static_cast<unsigned char>(*q)) && q[1] ? 2 : 1;
            if (inner.size() + n <= SCPT_STRING_MAX) inner.append(q, n);
            q += n;
        }
        if (*q != '"') return bad();
        ++q;
        if (*q && *q != ';') return bad();
        value = "\"" + inner + "\"";
        p = *q ? q + 1 : q;
    } else {
        const char* q = p;
        while (*q && *q != ';') ++q;
        value.assign(p, static_cast<size_t>(q - p));
        if (!IsNumberText(value)) return bad();
        p = *q ? q + 1 : q;
    }
    record->pSetCursor = p;
    std::memcpy(operand, value.c_str(), value.size() + 1);
    return 0;
}

// --- the query -------------------------------------------------------------------------------

int QivDbExec(KEDBTBL* record) {
    if (record->sTmout == KEDB_TMOUT_UNSET) record->sTmout = KEDB_TMOUT_DEFAULT;
    const int minutes = record->sTmout;
    iTmout = minutes == 0 ? -1 : static_cast<int>(minutes * ke::g_minute);
    if (iTmout != -1) iKeTmout = GetTickCount();

    std::shared_ptr<ExecParam> param;
    try {
        param = std::make_shared<ExecParam>();
    } catch (const std::bad_alloc&) {
        qiverr(10, 0);
        return -1;
    }
    param->db = record->shared;
    param->db->inCode = record->cInCode;
    record->cStarted = 1;
    auto* share = new (std::nothrow) std::shared_ptr<ExecParam>(param);
    if (!share) {
        qiverr(10, 0);
        return -1;
    }
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, ExecWorker, share, 0, &id);
    if (!thread) {
        delete share;
        qiverr(146, 0, GetLastError());
        return -1;
    }
    const int kind = param->db->connect.kind;
    DWORD wait = WaitForSingleObject(thread, iTmout == -1 ? INFINITE : static_cast<DWORD>(iTmout));
    if (wait == WAIT_TIMEOUT) {
        // The worker may still be writing its blocks: the break gets a block
        // of its own.
        QivDbStatement breakBlock{};
        breakBlock.version = QIVDB_VERSION;
        breakBlock.kind = kind;
        if (GetDbCalls().breakOff(&breakBlock) != 0) {
            // The worker goes on with its own share of the record; the run
            // ends without it.
            ReportDbErrors(kind);
            qiverr(147, 0, GetLastError());
            CloseHandle(thread);
            return -1;
        }
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        qiverr(145, 0, minutes);
        return -1;
    }
    if (wait != WAIT_OBJECT_0) {
        qiverr(147, 0, GetLastError());
        CloseHandle(thread);
        return -1;
    }
    DWORD code = 0;
    if (!GetExitCodeThread(thread, &code)) {
        qiverr(146, 0, GetLastError());
        CloseHandle(thread);
        return -1;
    }
    CloseHandle(thread);
    if (code != 0) {
        ReportWorkerError(*param);
        return -1;
    }
    return 0;
}

int DbDataRead(char* buffer, KEDBTBL* record, int mode) {
    KeDbShared& db = *record->shared;
    const char* line = record->pHeld;
    bool fromDb = false;
    if (!line) {
        db.fetch.version = QIVDB_VERSION;
        db.fetch.kind = db.connect.kind;
        line = GetDbCalls().getNextLine(&db.fetch);
        fromDb = true;
        if (line == reinterpret_cast<char*>(static_cast<intptr_t>(-1))) {
            QivDbError* list = nullptr;
            int n = GetDbCalls().getLastError(db.connect.kind, &list);
            if (n == QIVDB_GETERR_NOMEMORY)
                qiverr(10, 0);
            else if (n > 0 && list[0].code == QIVDB_ERR_LONGROW)
                qiverr(288, 0);
            else if (n > 0)
                for (int i = 0; i < n; ++i) qiverr(142, 0, list[i].text);
            else if (n == 0)
                qiverr(142, 0, "Error");
            else
                qiverr(146, 0, n);
            if (list) GetDbCalls().freeLastError(list);
            return -1;
        }
        if (!line) return 1;
    }
    if (fromDb && iTmout != -1) {
        DWORD elapsed = GetTickCount() - iKeTmout;  // unsigned: right across the wrap
        if (elapsed > static_cast<DWORD>(iTmout)) {
            qiverr(145, 0, record->sTmout);
            QivDbStatement breakBlock{};
            breakBlock.version = QIVDB_VERSION;
            breakBlock.kind = db.connect.kind;
            if (GetDbCalls().breakOff(&breakBlock) != 0) ReportDbErrors(db.connect.kind);
            return -1;
        }
    }
    size_t n = std::strlen(line);
    if (n > KEDB_LINE_MAX) n = KEDB_LINE_MAX;
    std::memcpy(buffer, line, n);
    buffer[n] = '\0';
    if (mode == 1 && !record->pHeld) {
        record->pHeld = KeStrDup(buffer);
        if (!record->pHeld) {
            qiverr(10, 0);
            return -1;
        }
    } else if (mode == 0 && record->pHeld) {
        Kefrfree(record->pHeld);
        record->pHeld = nullptr;
    }
    return 0;
}

void DbClean(KEDBTBL* record) {
    if (record && record->shared) GetDbCalls().cleanup(record->shared->connect.kind);
}

extern "C" QIV_ENGINE_API int CnvtComFlagChange(int mode) {
    iKeCallerMode = mode;
    return iKeCallerMode;
}
