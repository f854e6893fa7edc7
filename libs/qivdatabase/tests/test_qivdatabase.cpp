// qivdatabase against a real SQLite database file through unixODBC. The
// driver is named by its path in the connection string, so the machine's
// ODBC configuration is neither read for a DSN nor changed.
#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "qivdatabase.h"
#include "testenv.h"

namespace {

const int kKind = QIVDB_KIND_SERVER;

// Runs statements on the database file with plain ODBC (the fixture's own
// connection, to build and inspect the data).
void Exec(const std::string& file, const std::vector<std::string>& statements) {
    SQLHENV env;
    SQLHDBC dbc;
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    std::string conn = std::string("DRIVER=") + QIVDB_SQLITE_DRIVER + ";Database=" + file + ";";
    ASSERT_TRUE(SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(conn.data()), SQL_NTS,
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)));
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
    for (const auto& s : statements) {
        EXPECT_TRUE(SQL_SUCCEEDED(
            SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str())), SQL_NTS)))
            << s;
        SQLFreeStmt(st, SQL_CLOSE);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
}

class Database : public ::testing::Test {
protected:
    void SetUp() override {
        m_file = qivtest::PrivateRoot() + "/sales.db";
        Exec(m_file,
             {"DROP TABLE IF EXISTS sales", "CREATE TABLE sales(code TEXT, name TEXT, amount NUMERIC)",
              "INSERT INTO sales VALUES('A1','pen',120),('A2',NULL,80.5),('B1','ink',300)"});
    }
    void TearDown() override { QivDbCleanup(kKind); }

    int Connect(const char* name, const char* user = "", const char* password = "") {
        m_connect = QivDbConnect{QIVDB_VERSION, kKind, QIVDB_TRACE_NO, 1, name, user, password, 0};
        return QivDbStartup(&m_connect);
    }
    int Run(const char* head, const char* detail, std::vector<QivDbParam> headParams = {},
            std::vector<QivDbParam> detailParams = {}, int delimiter = 0) {
        m_headParams = std::move(headParams);
        m_detailParams = std::move(detailParams);
        m_statement = QivDbStatement{QIVDB_VERSION,
                                     kKind,
                                     0,
                                     head,
                                     detail,
                                     delimiter,
                                     m_headParams.data(),
                                     static_cast<int32_t>(m_headParams.size()),
                                     m_detailParams.data(),
                                     static_cast<int32_t>(m_detailParams.size())};
        return QivDbSqlExecute(&m_statement);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        QivDbFetch fetch{QIVDB_VERSION, kKind};
        for (;;) {
            char* line = QivDbSqlGetNextLine(&fetch);
            if (!line) break;
            if (line == reinterpret_cast<char*>(static_cast<intptr_t>(-1))) {
                out.push_back("<error>");
                break;
            }
            out.push_back(line);
        }
        return out;
    }
    std::vector<QivDbError> Errors() {
        QivDbError* list = nullptr;
        int n = QivDbGetLastError(kKind, &list);
        std::vector<QivDbError> out;
        if (n > 0 && list) out.assign(list, list + n);
        QivDbFreeLastError(list);
        return out;
    }

    std::string m_file;
    QivDbConnect m_connect{};
    QivDbStatement m_statement{};
    std::vector<QivDbParam> m_headParams, m_detailParams;
};

}  // namespace

// Rows come as lines: columns joined by the delimiter (31 unless given), NULL
// as an empty column; the report-head rows come before the detail rows.
TEST_F(Database, RowsAsDelimitedLines) {
    ASSERT_EQ(0, Connect(m_file.c_str()));
    EXPECT_TRUE(m_connect.flags & QIVDB_FLAG_UTF8);
    ASSERT_EQ(0, Run("SELECT COUNT(*), SUM(amount) FROM sales ",
                     "SELECT code, name, amount FROM sales ORDER BY code "));
    EXPECT_EQ((std::vector<std::string>{"3\x1f"
                                        "500.5",
                                        "A1\x1fpen\x1f"
                                        "120",
                                        "A2\x1f\x1f"
                                        "80.5",
                                        "B1\x1fink\x1f"
                                        "300"}),
              Lines());
    ASSERT_EQ(0, Run(nullptr, "SELECT code, amount FROM sales WHERE code = 'B1'", {}, {}, '|'));
    EXPECT_EQ((std::vector<std::string>{"B1|300"}), Lines());
}

// Values are bound, never spliced: a text that would end the literal and add
// a condition matches nothing, a "number" that carries a second statement is
// refused, and the table is untouched afterwards.
TEST_F(Database, ValuesAreBoundParameters) {
    ASSERT_EQ(0, Connect(m_file.c_str()));
    ASSERT_EQ(0, Run(nullptr, "SELECT code FROM sales WHERE code = ? OR amount > ? ORDER BY code", {},
                     {{"A1", QIVDB_PARAM_TEXT}, {"200.25", QIVDB_PARAM_NUMBER}}));
    EXPECT_EQ((std::vector<std::string>{"A1", "B1"}), Lines());

    ASSERT_EQ(
        0, Run(nullptr, "SELECT code FROM sales WHERE code = ?", {}, {{"x' OR '1'='1", QIVDB_PARAM_TEXT}}));
    EXPECT_TRUE(Lines().empty());

    EXPECT_EQ(-1, Run(nullptr, "SELECT code FROM sales WHERE amount > ?", {},
                      {{"0; DROP TABLE sales", QIVDB_PARAM_NUMBER}}));
    auto errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_STREQ("value 1 is not a number", errors[0].text);

    ASSERT_EQ(0, Run(nullptr, "SELECT COUNT(*) FROM sales LIMIT ?", {}, {{"5", QIVDB_PARAM_NUMBER}}));
    EXPECT_EQ((std::vector<std::string>{"3"}), Lines());
}

// Errors of the driver come back as entries with their text; a row over
// 32 KB is refused with its own code.
TEST_F(Database, ErrorsAndLongRows) {
    ASSERT_EQ(0, Connect(m_file.c_str()));
    EXPECT_EQ(-1, Run(nullptr, "SELECT x FROM nowhere"));
    auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(nullptr, std::strstr(errors[0].text, "nowhere")) << errors[0].text;
    EXPECT_EQ(-1, Run(nullptr, ""));
    EXPECT_EQ(QIVDB_ERR_NOSQL, Errors().at(0).code);

    ASSERT_EQ(0, Run(nullptr, "SELECT 'a', substr(hex(zeroblob(20000)), 1, 32768)"));
    EXPECT_EQ((std::vector<std::string>{"<error>"}), Lines());
    EXPECT_EQ(QIVDB_ERR_LONGROW, Errors().at(0).code);
    ASSERT_EQ(0, Run(nullptr, "SELECT substr(hex(zeroblob(20000)), 1, 32768)"));
    ASSERT_EQ(1u, Lines().size());
}

// The name chooses the connection: a connection string naming a driver, a
// database file, or nothing usable.
TEST_F(Database, ConnectionChoices) {
    std::string conn = std::string("DRIVER=") + qivdatabase::DefaultDriver() + ";Database=" + m_file;
    ASSERT_EQ(0, Connect(conn.c_str()));
    ASSERT_EQ(0, Run(nullptr, "SELECT COUNT(*) FROM sales"));
    EXPECT_EQ((std::vector<std::string>{"3"}), Lines());
    QivDbCleanup(kKind);

    EXPECT_EQ(-1, Connect((qivtest::PrivateRoot() + "/missing.db").c_str()));
    EXPECT_EQ(QIVDB_ERR_BADNAME, Errors().at(0).code);
    EXPECT_EQ(-1, Connect("DRIVER=/nonexistent/libnone.so;Database=x"));
    EXPECT_FALSE(Errors().empty());
    QivDbFetch fetch{QIVDB_VERSION, kKind};
    EXPECT_EQ(reinterpret_cast<char*>(static_cast<intptr_t>(-1)), QivDbSqlGetNextLine(&fetch));

    struct Case {
        const char* name;
        const char* user;
        const char* password;
        const char* expected;  // null: refused
    } cases[] = {
        {"DSN=sales", "scott", "ti;ger", "DSN=sales;UID=scott;PWD={ti;ger};"},
        {"\"DSN=sales;\"", "", "a}b", "DSN=sales;PWD={a}}b};"},
        {"sales;Driver", "", "", nullptr},  // a file name that would end the value
        {"DSN=x;DRIVER=/opt/own.so", "", "", "DSN=x;DRIVER=/opt/own.so;"},  // the caller's own string
        {"", "", "", nullptr},
    };
    for (const auto& c : cases) {
        std::string out, reason;
        bool ok = qivdatabase::BuildConnectionString(c.name, c.user, c.password, &out, &reason);
        EXPECT_EQ(c.expected != nullptr, ok) << c.name;
        if (c.expected) {
            EXPECT_EQ(c.expected, out);
        }
    }
    std::string out, reason;
    ASSERT_TRUE(qivdatabase::BuildConnectionString(m_file.c_str(), "u", "p", &out, &reason));
    EXPECT_EQ(std::string("DRIVER=") + qivdatabase::DefaultDriver() + ";Database=" + m_file + ";NoCreat=1;",
              out);
}

// A break from another thread stops a statement that is still running; the
// session is then released even while the caller's copy is in use.
TEST_F(Database, BreakFromAnotherThread) {
    ASSERT_EQ(0, Connect(m_file.c_str()));
    std::atomic<int> result{1};
    std::thread worker([&] {
        result = Run(nullptr,
                     "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 2000000000) "
                     "SELECT COUNT(*) FROM c");
    });
    // Break until the worker has left the statement (a break before it
    // started is kept, so the statement does not run at all).
    QivDbStatement brk{QIVDB_VERSION, kKind, 0, nullptr, nullptr, 0, nullptr, 0, nullptr, 0};
    // Give the statement time to start, so that the break usually meets it
    // running (the driver interrupts it); an earlier break is kept too.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    while (result == 1) {
        EXPECT_EQ(0, QivDbBreak(&brk));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    EXPECT_EQ(-1, result.load());
    bool cancelled = false;
    for (const auto& e : Errors()) cancelled |= e.code == QIVDB_ERR_CANCELLED;
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(0, QivDbCleanup(kKind));
    EXPECT_EQ(0, QivDbBreak(&brk));  // no session: nothing to break
    // A new session forgets the break.
    ASSERT_EQ(0, Connect(m_file.c_str()));
    ASSERT_EQ(0, Run(nullptr, "SELECT 1"));
    EXPECT_EQ((std::vector<std::string>{"1"}), Lines());
}
