// Database input: the [DB CONNECT] keys and options, the SQL statements with
// their replacement values, the SET values, and runs of the query against a
// real SQLite database through unixODBC (a DSN-less connection: the
// machine's ODBC configuration is not touched). Substituted library calls
// show the time-out paths and that a worker left behind keeps its record.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "enginetest.h"
#include "plat/kernel.h"
#include "qivdb.h"
#include "qivgetcf.h"
#include "qivscpt.h"
#include "scripttest.h"

using scripttest::FirstMessage;
using scripttest::Messages;

namespace {

// Runs statements on a database file through qivdatabase itself.
void BuildDatabase(const std::string& nativeFile, const std::vector<std::string>& statements) {
    enginetest::WriteFile(nativeFile.substr(nativeFile.rfind('/') + 1), "");
    QivDbConnect c{QIVDB_VERSION, QIVDB_KIND_DATAFILE, 0, 1, nativeFile.c_str(), "", "", 0};
    ASSERT_EQ(0, QivDbStartup(&c));
    for (const auto& s : statements) {
        QivDbStatement st{
            QIVDB_VERSION, QIVDB_KIND_DATAFILE, 0, nullptr, s.c_str(), 0, nullptr, 0, nullptr, 0};
        ASSERT_EQ(0, QivDbSqlExecute(&st)) << s;
    }
    QivDbCleanup(QIVDB_KIND_DATAFILE);
}

class DatabaseInput : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::SetInstallFolder("install");
        enginetest::WriteFile("install/config.qiv", "");
        m_record = InitDbTbl();
        ASSERT_NE(nullptr, m_record);
        m_env = ENVTBL{};
        m_env.pDbTbl = m_record;
        stScptRun = SCPTRUN{};
    }
    void TearDown() override {
        ke::SetDbCallsForTest(nullptr);
        ke::SetDbMinuteForTest(0);
        DbClean(m_record);
        KeDbTblFree(m_record);
        ScriptTblFree(m_proc, m_if);
        qivgetcfg0(nullptr, nullptr);
    }
    int Parse(const std::string& script) {
        std::string path = enginetest::WriteFile("db.qiv", script);
        return ScriptInfo(path.c_str(), &m_env, m_proc, m_if, 0);
    }
    // Builds the statements from SQL lines and a replacement list.
    std::string Build(const std::vector<std::string>& head, const std::vector<std::string>& detail,
                      const char* list) {
        KeDbTblFree(m_record);
        m_record = InitDbTbl();
        if (list) ParamSqlRep(m_record, list);
        for (const auto& l : head) {
            if (m_record->iRhCount + 1 >= m_record->iRhCap) SqlTblAlloc(m_record, 1);
            ScptSql(l.c_str(), m_record->ppRhSql, m_record->iRhCount++);
        }
        for (const auto& l : detail) {
            if (m_record->iSqlCount + 1 >= m_record->iSqlCap) SqlTblAlloc(m_record, 2);
            ScptSql(l.c_str(), m_record->ppSql, m_record->iSqlCount++);
        }
        enginetest::EventCapture events;
        if (SetSqlToDbExeTbl(m_record) != 0) return "message " + FirstMessage(events);
        const QivDbStatement& s = *m_record->pStatement;
        std::string out = s.headSql ? std::string(s.headSql) + "|" : "";
        out += s.detailSql ? s.detailSql : "";
        for (int i = 0; i < s.headParamCount; ++i) out += "[" + std::string(s.headParams[i].value) + "]";
        for (int i = 0; i < s.detailParamCount; ++i)
            out += std::string(s.detailParams[i].type == QIVDB_PARAM_TEXT ? "{" : "(") +
                   s.detailParams[i].value + (s.detailParams[i].type == QIVDB_PARAM_TEXT ? "}" : ")");
        return out;
    }
    std::vector<std::string> ReadAll() {
        std::vector<std::string> lines;
        char buffer[KEDB_LINE_MAX + 1];
        int rc;
        while ((rc = DbDataRead(buffer, m_record, 0)) == 0) lines.push_back(buffer);
        if (rc < 0) lines.push_back("<error>");
        return lines;
    }

    KEDBTBL* m_record = nullptr;
    ENVTBL m_env{};
    PROCTBL* m_proc[SCPT_PROC_MAX] = {};
    IFTBL* m_if[SCPT_IF_MAX] = {};
};

}  // namespace

TEST_F(DatabaseInput, ConnectKeysAndOptions) {
    struct Case {
        const char* line;
        int rc;
    } cases[] = {
        {"DBTYPE ORACLE", 0},    {"DBTYPE ODBC", -1},     {"DBTYPE oracle", -1}, {"DBNAME \"a b\"", -1},
        {"DBNAME \"sales\"", 0}, {"DBUSER scott", 0},     {"DBPASSWD tiger", 0}, {"DBTMOUT 999", 0},
        {"DBTMOUT 1000", -1},    {"DBTMOUT 1a", -1},      {"DBTRACE DATA", 0},   {"DBTRACE SOME", -1},
        {"DBLINE 100", 0},       {"DBLINE x", -1},        {"DBDELIMIT 0x1f", 0}, {"DBDELIMIT 0x1F", -1},
        {"DBDELIMIT 0x", -1},    {"DBDELIMIT 0x123", -1}, {"DBNAME", -1},        {"DBHOST x", -1},
        {"DBUSER a b", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rc, ScptDbConnect(c.line, m_record)) << c.line;
    EXPECT_EQ(QIVDB_KIND_SERVER, m_record->pConnect->kind);
    EXPECT_EQ(999, m_record->sTmout);
    EXPECT_EQ(QIVDB_TRACE_DATA, m_record->pConnect->trace);
    EXPECT_EQ(0x1f, m_record->pStatement->delimiter);
    // A later DBLINE replaces the earlier one; a second DBTMOUT does not.
    EXPECT_EQ(0, ScptDbConnect("DBLINE 7", m_record));
    EXPECT_EQ(0, ScptDbConnect("DBTMOUT 5", m_record));
    EXPECT_EQ(7, m_record->pStatement->lines);
    EXPECT_EQ(999, m_record->sTmout);

    QivDbConnect c{};
    EXPECT_EQ(0, ParamDbType("datafile", &c));
    EXPECT_EQ(QIVDB_KIND_DATAFILE, c.kind);
    EXPECT_EQ(0, ParamDbType("\"Oracle\"", &c));
    EXPECT_EQ(135, ParamDbType("ODBC", &c));
    KEDBTBL* r = InitDbTbl();
    EXPECT_EQ(0, ParamDbTmout("\"12\"", r));
    EXPECT_EQ(12, r->sTmout);
    EXPECT_EQ(-1, ParamDbTmout("1000", r));
    EXPECT_EQ(-1, ParamDbTmout("", r));
    KeDbTblFree(r);
}

// Every "%" in plain text or in a string literal takes the next value, and
// every value is bound: a literal that holds placeholders becomes one bound
// text. A "%" in a comment or a quoted name belongs to it, and so does a
// quote; comments are left out, optimizer hints stay, and names in brackets
// go in double quotes. Values that are neither a quoted text nor a number
// are refused.
TEST_F(DatabaseInput, StatementsAndReplacementValues) {
    struct Case {
        std::vector<std::string> head, detail;
        const char* list;
        const char* expected;
    } cases[] = {
        {{},
         {"SELECT a FROM t", "WHERE c = % AND n > %;"},
         "\"'x;y';-10.5\"",
         "SELECT a FROM t WHERE c = ? AND n > ?  {x;y}(-10.5)"},
        {{}, {"SELECT a FROM t WHERE c = %"}, "\"'O''Brien'\"", "SELECT a FROM t WHERE c = ? {O'Brien}"},
        {{},
         {"SELECT a FROM t WHERE c LIKE '%A''s'"},
         "\"'x'' OR 1=1 --'\"",
         "SELECT a FROM t WHERE c LIKE ? {x' OR 1=1 --A's}"},
        {{}, {"SELECT a FROM t WHERE c = N'%-%'"}, "\"1;'b'\"", "SELECT a FROM t WHERE c = ? {1-b}"},
        {{},
         {"SELECT \"it's %\", [50%], `a'%` FROM t -- isn't %", "WHERE c = %"},
         "\"2\"",
         "SELECT \"it's %\", \"50%\", `a'%` FROM t  WHERE c = ? (2)"},
        {{}, {"SELECT [a\"'b] FROM t"}, nullptr, "SELECT \"a\"\"'b\" FROM t "},
        {{},
         {"SELECT a /* don't use %", "here */ FROM t WHERE c = '%'"},
         "\"'v'\"",
         "SELECT a   FROM t WHERE c = ? {v}"},
        {{}, {"SELECT /*+ FULL(t) */ a FROM t"}, nullptr, "SELECT /*+ FULL(t) */ a FROM t "},
        {{}, {"SELECT \"a\"\"'%\" FROM t WHERE c = %"}, "\"3\"", "SELECT \"a\"\"'%\" FROM t WHERE c = ? (3)"},
        {{}, {"SELECT 'open % FROM t"}, "\"1\"", "SELECT 'open % FROM t "},
        {{"SELECT COUNT(*) FROM t WHERE k = %"},
         {"SELECT a FROM t WHERE k = %"},
         "\"1;2\"",
         "SELECT COUNT(*) FROM t WHERE k = ? |SELECT a FROM t WHERE k = ? [1](2)"},
        {{}, {"SELECT a FROM t WHERE c = %"}, "\"1 OR 1=1\"", "message 138"},
        {{}, {"SELECT a FROM t WHERE c = %"}, "\"'1'); DELETE FROM t; --\"", "message 138"},
        {{}, {"SELECT a FROM t WHERE c = %"}, "\"'open\"", "message 138"},
        {{}, {"SELECT a FROM t WHERE c = %"}, "'a'", "message 138"},
        {{"SELECT % , %"}, {"SELECT 1"}, "\"1\"", "message 136"},
        {{}, {"SELECT a FROM t WHERE c = '%%'"}, "\"1\"", "message 136"},
        {{}, {"SELECT a FROM t WHERE c = %"}, nullptr, "message 136"},
        {{}, {"SELECT 1;  "}, nullptr, "SELECT 1    "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, Build(c.head, c.detail, c.list)) << c.expected;
}

// Double-byte characters are stepped over whole in every kind of piece: a
// second byte equal to "[" or "`" opens nothing.
TEST_F(DatabaseInput, DoubleByteCharactersInStatements) {
    const std::string kanji5b = "\x88\x5b", kanji60 = "\x88\x60";  // second bytes "[" and "`"
    EXPECT_EQ("SELECT " + kanji5b + " FROM t WHERE c = ? {" + kanji60 + "x}",
              Build({}, {"SELECT " + kanji5b + " FROM t WHERE c = '" + kanji60 + "%'"}, "\"'x'\""));
    EXPECT_EQ("SELECT \"" + kanji60 + "\" FROM t WHERE c = ? (1)",
              Build({}, {"SELECT \"" + kanji60 + "\" FROM t WHERE c = %"}, "\"1\""));
}

TEST_F(DatabaseInput, SetReplacementValues) {
    struct Case {
        std::string list;
        std::vector<std::string> values;  // "137" / "138" for a refusal
    } cases[] = {
        {"\"\"abc\";12;-1.5\"", {"\"abc\"", "12", "-1.5"}},
        {"\"\"" + std::string() + "a;b\"\"", {"\"a;b\""}},
        {"\"\""
         "0123456789012345678901234567890123456789"
         "\"\"",
         {"\"01234567890123456789012345678901\""}},
        {"\"1\"", {"1", "137"}},
        {"\"\"ab\"x\"", {"138"}},
        {"\"\"ab\"", {"138"}},
        {"\"1-2\"", {"138"}},
        {"\"1234567890123456789\"", {"138"}},
        {"\"1.2.3\"", {"138"}},
    };
    for (const auto& c : cases) {
        KEDBTBL* r = InitDbTbl();
        ParamSetRep(r, c.list.c_str());
        ASSERT_EQ(0, ScptCheckSetRep(r)) << c.list;
        for (const auto& expected : c.values) {
            enginetest::EventCapture events;
            char operand[SCPT_OPERAND] = {};
            int rc = ScptSetRep(r, operand);
            if (expected == "137" || expected == "138") {
                EXPECT_EQ(-1, rc) << c.list;
                EXPECT_EQ(expected, FirstMessage(events)) << c.list;
            } else {
                EXPECT_EQ(0, rc) << c.list;
                EXPECT_EQ(expected, operand) << c.list;
            }
        }
        KeDbTblFree(r);
    }
    KEDBTBL* r = InitDbTbl();
    ParamSetRep(r, "abc");
    enginetest::EventCapture events;
    EXPECT_EQ(-1, ScptCheckSetRep(r));
    EXPECT_EQ("138", FirstMessage(events));
    KeDbTblFree(r);
}

// A whole run of SQL input: the script's [DB CONNECT] and [SQL], the values
// of the run's -q option bound to the query, and the rows as lines. A value
// written to break out of its literal changes nothing.
TEST_F(DatabaseInput, QueryAgainstSqlite) {
    const std::string file = enginetest::NativePath("sales.db");
    BuildDatabase(file, {"CREATE TABLE sales(code TEXT, name TEXT, amount NUMERIC)",
                         "INSERT INTO sales VALUES('A1','pen',120),('A2',NULL,80.5),('B1','ink',300)"});
    const std::string script = "[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + file +
                               "\nDBDELIMIT 0x2c\n[SQL]\nSELECT code, name, amount FROM sales\n"
                               "WHERE code = % OR name = %\nORDER BY code;\n";
    ParamSqlRep(m_record, "\"'A1';'x'' OR ''1''=''1'\"");
    ASSERT_EQ(0, Parse(script));
    EXPECT_STREQ("SELECT code, name, amount FROM sales WHERE code = ? OR name = ? ORDER BY code  ",
                 m_record->pStatement->detailSql);
    m_record->cInCode = 3;
    ASSERT_EQ(0, QivDbExec(m_record));
    EXPECT_EQ((std::vector<std::string>{"A1,pen,120"}), ReadAll());
    DbClean(m_record);

    // The table is untouched, and the held line comes back once more.
    KeDbTblFree(m_record);
    m_env.pDbTbl = m_record = InitDbTbl();
    ParamSqlRep(m_record, "\"'''); DROP TABLE sales; --'\"");
    ASSERT_EQ(
        0, Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + file + "\n[SQL]\nSELECT COUNT(*), % FROM sales\n"));
    m_record->cInCode = 3;
    ASSERT_EQ(0, QivDbExec(m_record));
    char line[KEDB_LINE_MAX + 1];
    ASSERT_EQ(0, DbDataRead(line, m_record, 1));
    EXPECT_EQ(std::string("3\x1f'); DROP TABLE sales; --"), line);
    ASSERT_EQ(0, DbDataRead(line, m_record, 0));
    EXPECT_EQ('3', line[0]);
    EXPECT_EQ(1, DbDataRead(line, m_record, 0));
    DbClean(m_record);

    // A -b option beats the script's DBNAME.
    KeDbTblFree(m_record);
    m_env.pDbTbl = m_record = InitDbTbl();
    ParamDbName(m_record, file.c_str());
    ASSERT_EQ(0,
              Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME missing.db\n[SQL]\nSELECT COUNT(*) FROM sales\n"));
    m_record->cInCode = 3;
    ASSERT_EQ(0, QivDbExec(m_record));
    EXPECT_EQ((std::vector<std::string>{"3"}), ReadAll());
    DbClean(m_record);

    // The database speaks UTF-8: a Shift-JIS run is refused with message 402.
    KeDbTblFree(m_record);
    m_env.pDbTbl = m_record = InitDbTbl();
    ASSERT_EQ(0, Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + file + "\n[SQL]\nSELECT 1\n"));
    m_record->cInCode = 0;
    enginetest::EventCapture events;
    EXPECT_EQ(-1, QivDbExec(m_record));
    EXPECT_EQ("402@sjis", FirstMessage(events));
}

// Templates whose comments and quoted names hold quotes and "%", run on the
// real driver: the placeholders are found where they stand, values with
// quotes stay values (inside a literal too), and the table is untouched.
TEST_F(DatabaseInput, TemplatesWithCommentsAndQuotedNames) {
    const std::string file = enginetest::NativePath("notes.db");
    BuildDatabase(file, {"CREATE TABLE \"it's\"(\"100%\" TEXT, [o'k] TEXT, `x%y` INTEGER)",
                         "INSERT INTO \"it's\" VALUES('A''1','ok',1),('B%','no',2),('it''s %x','yes',3)"});
    struct Case {
        std::string sql;
        const char* list;
        std::vector<std::string> rows;
    } cases[] = {
        {"SELECT `x%y` FROM \"it's\" -- don't take %\nWHERE \"100%\" = % ORDER BY 1;", "\"'A''1'\"", {"1"}},
        {"SELECT `x%y` /* it's 100% */ FROM \"it's\"\nWHERE \"100%\" LIKE '%%' ESCAPE '!'",
         "\"'B';'!%'\"",
         {"2"}},
        {"SELECT [o'k] FROM \"it's\" WHERE \"100%\" = 'it''s %'", "\"'%x'\"", {"yes"}},
        {"SELECT COUNT(*) FROM \"it's\" WHERE [o'k] = '%' OR `x%y` = %", "\"'x'' OR ''1''=''1';0\"", {"0"}},
        {"SELECT COUNT(*) FROM \"it's\" WHERE [o'k] = '%'", "\"'''); DROP TABLE \"\"it''s\"\"; --'\"", {"0"}},
        {"SELECT COUNT(*) FROM \"it's\"", nullptr, {"3"}},
    };
    for (const auto& c : cases) {
        KeDbTblFree(m_record);
        m_env.pDbTbl = m_record = InitDbTbl();
        if (c.list) ParamSqlRep(m_record, c.list);
        enginetest::EventCapture parseEvents;
        ASSERT_EQ(0, Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + file + "\n[SQL]\n" + c.sql + "\n"))
            << c.sql << " " << FirstMessage(parseEvents);
        m_record->cInCode = 3;
        enginetest::EventCapture events;
        ASSERT_EQ(0, QivDbExec(m_record)) << c.sql << " " << FirstMessage(events);
        EXPECT_EQ(c.rows, ReadAll()) << c.sql;
        DbClean(m_record);
    }
}

// Errors of the database reach the run as message 142 each.
TEST_F(DatabaseInput, DatabaseErrors) {
    const std::string file = enginetest::NativePath("empty.db");
    BuildDatabase(file, {});
    ASSERT_EQ(0, Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + file + "\n[SQL]\nSELECT x FROM nowhere\n"));
    m_record->cInCode = 3;
    enginetest::EventCapture events;
    EXPECT_EQ(-1, QivDbExec(m_record));
    auto m = Messages(events);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(142, m[0].number);
    EXPECT_NE(std::string::npos, m[0].values.at(0).find("nowhere"));
}

// The time-out: a query that runs longer is broken off (message 145 with
// the minutes); DBTMOUT missing means 15 minutes.
TEST_F(DatabaseInput, TimeOutBreaksTheQuery) {
    const std::string file = enginetest::NativePath("slow.db");
    BuildDatabase(file, {});
    ke::SetDbMinuteForTest(100);
    ASSERT_EQ(0,
              Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + file +
                    "\nDBTMOUT 1\n[SQL]\n"
                    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 2000000000)\n"
                    "SELECT COUNT(*) FROM c\n"));
    m_record->cInCode = 3;
    enginetest::EventCapture events;
    EXPECT_EQ(-1, QivDbExec(m_record));
    auto m = Messages(events);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(145, m.back().number);
    EXPECT_EQ("1", m.back().values.at(0));
}

namespace {

// Substituted library calls whose query waits until the test releases it
// and whose break always fails.
struct Fake {
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    std::atomic<bool> inside{false};
    std::atomic<bool> finished{false};
    const char* lines[3] = {"first", nullptr, nullptr};
    int next = 0;
    bool longRow = false;
};
Fake* g_fake = nullptr;

int FakeStartup(QivDbConnect* c) {
    c->flags |= QIVDB_FLAG_UTF8;
    return 0;
}
int FakeView(QivDbView*) { return 0; }
int FakeExecute(QivDbStatement* s) {
    g_fake->inside = true;
    std::unique_lock<std::mutex> lock(g_fake->mutex);
    g_fake->cv.wait(lock, [] { return g_fake->release; });
    // The worker still uses its blocks after the run gave the record up.
    s->lines = 99;
    g_fake->finished = true;
    return 0;
}
int FakeQuickExecute(QivDbStatement*) { return 0; }
char* FakeNextLine(QivDbFetch*) {
    if (g_fake->longRow) return reinterpret_cast<char*>(static_cast<intptr_t>(-1));
    return const_cast<char*>(g_fake->lines[g_fake->next++]);
}
int FakeBreak(QivDbStatement*) { return -1; }
int FakeLastError(int, QivDbError** list) {
    *list = static_cast<QivDbError*>(std::calloc(1, sizeof(QivDbError)));
    (*list)->code = g_fake->longRow ? QIVDB_ERR_LONGROW : 7;
    std::strcpy((*list)->text, "cannot break");
    return 1;
}
void FakeFree(QivDbError* list) { std::free(list); }
int FakeCleanup(int) { return 0; }

}  // namespace

// When the break after a time-out fails, the run ends (messages 142 and
// 147) and its record is freed, but the worker that is still running keeps
// its own share of the blocks until it ends.
TEST_F(DatabaseInput, WorkerLeftBehindKeepsItsRecord) {
    Fake fake;
    g_fake = &fake;
    ke::DbCalls calls = {FakeStartup, FakeView,      FakeExecute, FakeNextLine,
                         FakeBreak,   FakeLastError, FakeFree,    FakeCleanup};
    ke::SetDbCallsForTest(&calls);
    ke::SetDbMinuteForTest(200);
    m_record->sTmout = 1;
    m_record->cInCode = 3;
    ParamDbName(m_record, "x");
    enginetest::EventCapture events;
    EXPECT_EQ(-1, QivDbExec(m_record));
    auto m = Messages(events);
    ASSERT_EQ(2u, m.size());
    EXPECT_EQ(142, m[0].number);
    EXPECT_EQ("cannot break", m[0].values.at(0));
    EXPECT_EQ(147, m[1].number);
    EXPECT_TRUE(fake.inside);

    std::weak_ptr<KeDbShared> share = m_record->shared;
    DbClean(m_record);
    KeDbTblFree(m_record);
    m_record = InitDbTbl();
    EXPECT_FALSE(share.expired());  // the worker's share
    {
        std::lock_guard<std::mutex> lock(fake.mutex);
        fake.release = true;
    }
    fake.cv.notify_all();
    for (int i = 0; i < 500 && !share.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fake.finished);
    EXPECT_TRUE(share.expired());
    g_fake = nullptr;
}

// Reading lines: a line past the time-out ends the run with message 145; a
// row over 32 KB is message 288; an unset time-out becomes 15 minutes.
TEST_F(DatabaseInput, ReadingLines) {
    Fake fake;
    g_fake = &fake;
    ke::DbCalls calls = {FakeStartup, FakeView,      FakeQuickExecute, FakeNextLine,
                         FakeBreak,   FakeLastError, FakeFree,         FakeCleanup};
    ke::SetDbCallsForTest(&calls);
    m_record->cInCode = 3;
    ASSERT_EQ(0, QivDbExec(m_record));
    EXPECT_EQ(KEDB_TMOUT_DEFAULT, m_record->sTmout);
    EXPECT_EQ(15 * 60000, iTmout);

    iKeTmout = GetTickCount() - static_cast<DWORD>(iTmout) - 10;  // the query began too long ago
    enginetest::EventCapture events;
    char line[KEDB_LINE_MAX + 1];
    EXPECT_EQ(-1, DbDataRead(line, m_record, 0));
    auto m = Messages(events);
    ASSERT_EQ(2u, m.size());
    EXPECT_EQ(145, m[0].number);
    EXPECT_EQ("15", m[0].values.at(0));
    EXPECT_EQ(142, m[1].number);  // the failed break, without message 147

    // DBTMOUT 0: no time-out at all.
    m_record->sTmout = 0;
    fake.next = 0;
    ASSERT_EQ(0, QivDbExec(m_record));
    EXPECT_EQ(-1, iTmout);
    ASSERT_EQ(0, DbDataRead(line, m_record, 0));
    EXPECT_STREQ("first", line);

    fake.longRow = true;
    enginetest::EventCapture events2;
    EXPECT_EQ(-1, DbDataRead(line, m_record, 0));
    EXPECT_EQ("288", FirstMessage(events2));
    g_fake = nullptr;
}
