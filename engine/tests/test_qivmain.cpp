// Whole runs through qivmain5020 against the journal stream: the forms come
// from the fixture provider, the scripts, data and configuration from the
// test's private folder. Each run is checked by what reached the stream,
// the messages it reported, the attribute files it left (KEDELFILE N) and
// the page counts of the call record.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "enginetest.h"
#include "journalstream.h"
#include "kedivide.h"
#include "keprjob.h"
#include "mediafixture.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivbill.h"
#include "qivdatabase.h"
#include "qiverr.h"
#include "qivgetcf.h"
#include "qivmain.h"
#include "qivscript.h"
#include "scripttest.h"

namespace {

// The card form's script; `environment` adds lines to [ENVIRONMENT], `rest`
// sections after the data format.
std::string CardScript(const std::string& environment, const std::string& rest = "") {
    return "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nFIELDTYPE CSV\nOUTPRINT 1\n" + environment +
           "[PRINTER]\nPRTDRV PDF\nPAPERKIND C\nCOPIES 5\n[DATA FORMAT]\nNAME\nCODE\n" + rest;
}

class EngineRun : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::SetInstallFolder("install");
        Config("");
        m_assets = enginetest::SysPath("assets");
        std::filesystem::create_directories(enginetest::NativePath("assets"));
        for (const char* form : {"CARD", "SUMMARY"})
            enginetest::WriteFile(std::string("assets/") + form + ".pmd", std::string(1024, 'p'));
        Script("LIST", CardScript("MEDDIR " + m_assets + "\n"));
        Data("list.dat", "Smith,12\nLee,7\nKim,3\n");
        unsetenv("KEDELFILE");
        KeSetPsRetryBudgetForTest(100);
    }
    void TearDown() override {
        unsetenv("KEDELFILE");
        qivgetcfg0(nullptr, nullptr);
    }
    void Config(const std::string& text) {
        qivgetcfg0(nullptr, nullptr);
        enginetest::WriteFile("install/config.qiv", text);
    }
    void Script(const std::string& name, const std::string& text) {
        enginetest::WriteFile("assets/" + name + ".qiv", enginetest::Sjis(text));
    }
    std::string Data(const std::string& name, const std::string& text) {
        enginetest::WriteFile("assets/" + name, text);
        return m_assets + "\\" + name;
    }
    // One call: "qiv", the words, then the script name (unless empty).
    int Run(std::vector<std::string> words, const std::string& script = "LIST", int mode = 15) {
        std::vector<std::string> all{"qiv", "-l", "e", "-assetsdir", m_assets};
        if (m_withData) all.insert(all.end(), {"-f", m_assets + "\\list.dat"});
        all.insert(all.end(), words.begin(), words.end());
        if (!script.empty()) all.push_back(script);
        std::vector<char*> argv;
        for (auto& w : all) argv.push_back(w.data());
        argv.push_back(nullptr);
        m_record = QivCallRecord{};
        for (int& i : m_record.unused) i = 7;
        return qivmain5020(static_cast<int>(all.size()), argv.data(), mode, &m_record);
    }
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (const auto& m : scripttest::Messages(m_events)) out.push_back(m.number);
        return out;
    }
    // The first message that is no progress note (181 to 186).
    int Refusal() const {
        for (int n : Numbers())
            if (n < 181 || n > 186) return n;
        return 0;
    }
    int Pages() const { return static_cast<int>(m_journal.Of("ps_write").size()); }
    // The stream attribute file that the run opened (kept with KEDELFILE N).
    std::string StreamFile() const {
        auto opens = m_journal.Of("ps_open");
        return opens.empty() ? "" : opens[0].args[0];
    }
    std::string Key(const std::string& file, int key) {
        int h = PrScriptOpen(file.c_str(), 0x408);
        if (h == -1) return "<no file>";
        char value[256] = "";
        int rc = PrScriptGetKeyValue(h, 1, key, nullptr, value, sizeof value, 3);
        PrScriptClose(h, 0x1000000);
        return rc == -1 ? "<none>" : value;
    }

    enginetest::FixtureProvider m_forms;
    enginetest::EventCapture m_events;
    journalstream::Journal m_journal;
    QivCallRecord m_record{};
    std::string m_assets;
    bool m_withData = true;
};

// A list form from CSV: one page per record, the stream opened on the
// attribute file and closed, the page counts of the call record, and no
// attribute or work file left behind.
TEST_F(EngineRun, ListFormFromCsv) {
    enginetest::TraceCapture traces;
    ASSERT_EQ(0, Run({})) << ::testing::PrintToString(Numbers());
    // The log's first line is Shift-JIS from its start to its end.
    const auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_FALSE(lines.empty());
    std::string utf8;
    EXPECT_TRUE(plat::sjis::ToUtf8(lines[0], utf8)) << lines[0];
    EXPECT_NE(utf8.find("[パラメタ解析処理終了]"), std::string::npos) << utf8;
    EXPECT_EQ(3, Pages());
    EXPECT_EQ(3, m_record.pages[0]);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(0, m_record.pages[i]);
    for (int i : m_record.unused) EXPECT_EQ(0, i);
    EXPECT_EQ(0, Refusal());
    std::vector<std::string> order;
    for (const auto& c : m_journal.calls)
        if (order.empty() || order.back() != c.name) order.push_back(c.name);
    EXPECT_EQ((std::vector<std::string>{"ps_open", "ps_set_formatsize", "ps_set_overlay", "ps_write", "ps_close"}),
              order);
    EXPECT_EQ("2", m_journal.Of("ps_open")[0].args[1]);
    EXPECT_EQ("        ", m_journal.Of("ps_set_overlay")[0].args[1]);  // no overlay beside the form
    EXPECT_EQ(0, m_journal.Of("ps_set_formatsize")[0].args[0].rfind("~OM", 0));
    EXPECT_EQ("<no file>", Key(StreamFile(), 1));
}

// Without -assetsdir the forms are those of the configured resource folder:
// the installation's "RESOURCEDIR", else the default installation's folder
// (QIV_RESOURCEDIR), else message 254.
TEST_F(EngineRun, AssetsFolderFromTheConfiguration) {
    struct Case {
        std::string config;
        const char* fallback;
        int result;
        int pages;
        int refusal;
    };
    const std::string assets = m_assets + "\\";
    const Case cases[] = {
        {"RESOURCEDIR " + m_assets + "\n", nullptr, 0, 3, 0},
        {"RESOURCEDIR " + m_assets + "\n", "/nowhere/", 0, 3, 0},
        {"ERRMSG N\n", assets.c_str(), 0, 3, 0},
        {"ERRMSG N\n", nullptr, -1, 0, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config + (c.fallback ? c.fallback : "-"));
        Config(c.config);
        if (c.fallback)
            setenv("QIV_RESOURCEDIR", c.fallback, 1);
        else
            unsetenv("QIV_RESOURCEDIR");
        m_journal.calls.clear();
        m_events.events.clear();
        std::vector<std::string> all{"qiv", "-l", "e", "-f", m_assets + "\\list.dat", "LIST"};
        std::vector<char*> argv;
        for (auto& w : all) argv.push_back(w.data());
        argv.push_back(nullptr);
        m_record = QivCallRecord{};
        EXPECT_EQ(c.result, qivmain5020(static_cast<int>(all.size()), argv.data(), 15, &m_record));
        EXPECT_EQ(c.pages, Pages());
        EXPECT_EQ(c.refusal, Refusal());
    }
    unsetenv("QIV_RESOURCEDIR");
}

// Without a bound stream the driver loads the print-stream library by name
// and runs through it: the renderer finds the form copy in the work folder
// and refuses this test's stand-in form, which is no form definition, with
// its code "26" (message 326); nothing reached the journal.
TEST_F(EngineRun, StreamLibraryLoadedByName) {
    KePsBind(nullptr);
    EXPECT_EQ(-1, Run({}));
    EXPECT_EQ((std::vector<int>{326}), Numbers());
    EXPECT_EQ(0, Pages());
    KePsBind(nullptr);
}

// The stream file: the script's printer lines, the options over them, and
// the report attributes over the options.
TEST_F(EngineRun, AttributeKeysFromScriptOptionsAndReport) {
    setenv("KEDELFILE", "N", 1);
    struct Case {
        std::vector<std::string> words;
        std::string copies, bin, device, title;
    } cases[] = {
        {{}, "5", "<none>", "PDF", "LIST"},  // cut sheets without a bin code keep the printer's
        {{"-c", "3", "-atprintbin", "h2", "-n", "PRN1", "-title", "T1"}, "3", "H2", "PRN1", "T1"},
        {{"-c", "3", "-itemcopy", "!REPORT", "-itemprintbin", "!REPORT"}, "5", "CF", "PDF", "LIST"},
        {{"-c", "!4"}, "<none>", "<none>", "PDF", "LIST"},  // collated copies go to the job file
        // An empty title is no title: the script's name, not the form copy's.
        {{"-title", ""}, "5", "<none>", "PDF", "LIST"},
        {{"-title", "\"\""}, "5", "<none>", "PDF", "LIST"},
    };
    for (const Case& c : cases) {
        m_journal.calls.clear();
        ASSERT_EQ(0, Run(c.words)) << ::testing::PrintToString(Numbers());
        const std::string file = StreamFile();
        EXPECT_EQ(c.copies, Key(file, 8)) << c.words.size();
        EXPECT_EQ(c.bin, Key(file, 11)) << c.words.size();
        EXPECT_EQ(c.device, Key(file, 1)) << c.words.size();
        EXPECT_EQ(c.title, Key(file, 0)) << c.words.size();
        EXPECT_EQ("1", Key(file, 42));
        struct stat st {};
        ASSERT_EQ(0, stat(plat::ToNativePath(file).c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777u);
    }
}

// Page ranges: the pages written and the call record agree.
TEST_F(EngineRun, PageRange) {
    struct Case {
        std::vector<std::string> words;
        int result, pages, message;
    } cases[] = {
        {{"-r", "2", "-e", "2"}, 0, 1, 0},
        {{"-r", "2"}, 0, 2, 0},
        {{"-e", "\"2\""}, 0, 2, 0},
        {{"-r", "5", "-e", "3"}, -1, 0, 120},
        {{"-r", "4"}, -1, 0, 133},
    };
    for (const Case& c : cases) {
        m_journal.calls.clear();
        m_events.events.clear();
        EXPECT_EQ(c.result, Run(c.words)) << c.words[1];
        EXPECT_EQ(c.pages, Pages()) << c.words[1];
        EXPECT_EQ(c.pages, m_record.pages[0]) << c.words[1];
        EXPECT_EQ(c.message, Refusal()) << c.words[1];
    }
}

// TPAGE-ALL and TPAGE: a counting pass, then the printing pass with the
// total on every page; the stream is opened once. Standard input is read
// once: the printing pass reads the counting pass's copy of it.
TEST_F(EngineRun, TotalPagesTakeTwoPasses) {
    const std::string data = enginetest::NativePath("assets/list.dat");
    const struct {
        const char* variable;
        bool fromStdin;
    } cases[] = {{"TPAGE-ALL", false}, {"TPAGE", false}, {"TPAGE-ALL", true}, {"TPAGE", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + (c.fromStdin ? " stdin" : ""));
        m_journal.calls.clear();
        m_withData = !c.fromStdin;
        if (c.fromStdin) {
            ASSERT_NE(nullptr, std::freopen(data.c_str(), "r", stdin));
        }
        Script("TOTAL", CardScript("MEDDIR " + m_assets + "\n" + (c.fromStdin ? "DATAFILE stdin\n" : ""),
                                   std::string("PG ") + c.variable + "\n"));
        m_journal.pageLength = 64;
        ASSERT_EQ(0, Run({}, "TOTAL")) << ::testing::PrintToString(Numbers());
        EXPECT_EQ(1u, m_journal.Of("ps_open").size());
        auto pages = m_journal.Of("ps_write");
        ASSERT_EQ(3u, pages.size());
        for (const auto& p : pages) EXPECT_EQ("0003", scripttest::Show(p.page.substr(35, 4)));
        EXPECT_EQ(3, m_record.pages[0]);
    }
    ASSERT_NE(nullptr, std::freopen("/dev/null", "r", stdin));
}

// A script literal meets data of another code in that code: it is
// converted once per run, and left as written for Shift-JIS input.
TEST_F(EngineRun, ScriptLiteralsInTheInputCode) {
    Script("LIT", "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nFIELDTYPE CSV\nOUTPRINT 1\nMEDDIR " + m_assets +
                      "\n[DATA FORMAT]\nNAME SET(\"\xE6\xBC\xA2\")\nCODE\n");
    Data("list.dat", "12\n");
    const struct {
        std::vector<std::string> words;
        std::string shown;
    } cases[] = {
        {{}, enginetest::Sjis("\xE6\xBC\xA2")},
        {{"-indatacode", "utf8"}, "\xE6\xBC\xA2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.size());
        m_journal.calls.clear();
        ASSERT_EQ(0, Run(c.words, "LIT")) << ::testing::PrintToString(Numbers());
        auto pages = m_journal.Of("ps_write");
        ASSERT_EQ(1u, pages.size());
        EXPECT_NE(std::string::npos, pages[0].page.substr(0, 14).find(c.shown)) << scripttest::Show(pages[0].page.substr(0, 14));
    }
}

// The script's own input code counts when the run gives none; the option
// wins over it, and a code it does not know is message 226.
TEST_F(EngineRun, ScriptInputCode) {
    Data("list.dat", "12\n");
    const struct {
        const char* code;
        std::vector<std::string> words;
        int result;
        std::string shown;
    } cases[] = {
        {"utf8", {}, 0, "\xE6\xBC\xA2"},
        {"UTF8", {}, 0, "\xE6\xBC\xA2"},
        {"utf8", {"-indatacode", "sjis"}, 0, enginetest::Sjis("\xE6\xBC\xA2")},
        {"latin1", {}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + std::to_string(c.words.size()));
        Script("CODE", "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nFIELDTYPE CSV\nINDATACODE " + std::string(c.code) +
                           "\nOUTPRINT 1\nMEDDIR " + m_assets + "\n[DATA FORMAT]\nNAME SET(\"\xE6\xBC\xA2\")\nCODE\n");
        m_journal.calls.clear();
        m_events.events.clear();
        ASSERT_EQ(c.result, Run(c.words, "CODE")) << ::testing::PrintToString(Numbers());
        if (c.result != 0) {
            EXPECT_EQ(Refusal(), 226);
            continue;
        }
        auto pages = m_journal.Of("ps_write");
        ASSERT_EQ(1u, pages.size());
        EXPECT_NE(std::string::npos, pages[0].page.substr(0, 14).find(c.shown));
    }
}

// A web server's run (_VZ_ID) prints every page and hands the range to the
// print manager as PRTPAGE.
TEST_F(EngineRun, WebRunRange) {
    setenv("_VZ_ID", "7", 1);
    setenv("KEDELFILE", "N", 1);
    const int rc = Run({"-r", "2", "-e", "3"});
    unsetenv("_VZ_ID");
    ASSERT_EQ(0, rc) << ::testing::PrintToString(Numbers());
    EXPECT_EQ(3, Pages());
    std::string info = StreamFile();
    info.pop_back();  // the stream file is the printer information file's name and a counter
    EXPECT_EQ("2-3", Key(info, 59));
}

// A summary table with a break level: control heads and feet around the
// details, partitions written by name.
TEST_F(EngineRun, SummaryFormWithBreaks) {
    auto& f = m_forms.forms["SUMMARY"];
    f.header = enginetest::FixHeader(0x20, 40, 60, 1, 0);
    f.items = {enginetest::FixItem(FR_TYPE_ALNUM, "AN0001", "KEY", 4, 0),
               enginetest::FixItem(FR_TYPE_ALNUM, "AN0002", "NAME", 6, 4),
               enginetest::FixItem(FR_TYPE_NUMERIC, "NM0001", "AMT", 5, 10),
               enginetest::FixItem(FR_TYPE_NUMERIC, "NM0002", "TOTAL", 7, 15)};
    f.groups = {enginetest::FixGroup("PH", "PH0001", 0, 6, {}),
                enginetest::FixGroup("CH", "CH0001", 0, 6, {"AN0001"}),
                enginetest::FixGroup("DE", "DE0001", 0, 6, {"AN0002", "NM0001"}),
                enginetest::FixGroup("CF", "CF0001", 0, 6, {"NM0002"})};
    for (int g : {1, 2, 3}) f.groups[g].group.cBefore = 1;
    Script("SUM", "[ENVIRONMENT]\nMEDNAME SUMMARY\nMEDSUF pmd\nMEDDIR " + m_assets +
                      "\nFIELDTYPE CSV\nOUTPRINT 1\n[DATA FORMAT]\nKEY BREAK-1\nNAME\nAMT\nTOTAL SUM(AMT)\n"
                      "[CONTROL]\nPAGE-HEAD\nCNTL-HEAD KEY CH\nDETAIL\nCOMPUTE TOTAL\nCNTL-FOOT KEY CF\n");
    Data("list.dat", "A,a1,1\nA,a2,2\nB,b1,4\n");
    ASSERT_EQ(0, Run({}, "SUM")) << ::testing::PrintToString(Numbers());
    std::vector<std::string> parts;
    for (const auto& c : m_journal.Of("ps_write_partition")) parts.push_back(c.args[0]);
    EXPECT_EQ((std::vector<std::string>{"PH0001", "CH0001", "DE0001", "DE0001", "CF0001", "CH0001", "DE0001",
                                        "CF0001"}),
              parts);
    EXPECT_EQ(1, m_record.pages[0]);
}

// Database input through the embedded default: the rows of the query are
// the records.
TEST_F(EngineRun, DatabaseInput) {
    const std::string db = enginetest::NativePath("assets/sales.db");
    enginetest::WriteFile("assets/sales.db", "");
    {
        QivDbConnect c{QIVDB_VERSION, QIVDB_KIND_DATAFILE, 0, 1, db.c_str(), "", "", 0};
        ASSERT_EQ(0, QivDbStartup(&c));
        for (const char* s : {"CREATE TABLE t(name TEXT, code NUMERIC)", "INSERT INTO t VALUES('a',1),('b',2)"}) {
            QivDbStatement st{QIVDB_VERSION, QIVDB_KIND_DATAFILE, 0, nullptr, s, 0, nullptr, 0, nullptr, 0};
            ASSERT_EQ(0, QivDbSqlExecute(&st));
        }
        QivDbCleanup(QIVDB_KIND_DATAFILE);
    }
    Script("DB", CardScript("MEDDIR " + m_assets + "\n", "[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + db +
                     "\nDBUSER u\nDBPASSWD DBSECRET\nDBDELIMIT 0x2c\n[SQL]\nSELECT name, code FROM t ORDER BY name\n"));
    m_withData = false;
    enginetest::TraceCapture traces;
    ASSERT_EQ(0, Run({"-indatacode", "utf8", "-wPASSGLUED", "-gpdfpwd", "PDFSECRET"}, "DB"))
        << ::testing::PrintToString(Numbers());
    EXPECT_EQ(2, Pages());
    EXPECT_EQ(2, m_record.pages[0]);
    // No password reaches the log or a trace.
    for (const auto& r : traces.records)
        for (const auto& field : r.fields)
            for (const char* secret : {"DBSECRET", "PASSGLUED", "PDFSECRET"})
                EXPECT_EQ(std::string::npos, field.text.find(secret)) << field.text;

    // The database hands out UTF-8: any other input code of the run, from
    // -indatacode or the script's INDATACODE, is message 402 naming both.
    Script("DBEUC", "[ENVIRONMENT]\nINDATACODE euc\n" +
                        CardScript("MEDDIR " + m_assets + "\n", "[DB CONNECT]\nDBTYPE ORACLE\nDBNAME " + db +
                                                                    "\n[SQL]\nSELECT name, code FROM t\n")
                            .substr(14));
    const struct {
        std::vector<std::string> words;
        const char* script;
        const char* code;
    } refused[] = {{{}, "DB", "sjis"}, {{"-indatacode", "ucs2le"}, "DB", "ucs2le"}, {{}, "DBEUC", "euc"}};
    for (const auto& c : refused) {
        m_events.events.clear();
        EXPECT_EQ(-1, Run(c.words, c.script)) << c.code;
        const auto messages = scripttest::Messages(m_events);
        const auto m =
            std::find_if(messages.begin(), messages.end(), [](const auto& x) { return x.number == 402; });
        ASSERT_NE(messages.end(), m) << c.code << " " << ::testing::PrintToString(Numbers());
        EXPECT_EQ((std::vector<std::string>{c.code, "utf8"}), m->values) << c.code;
    }
}

// The output methods of the script and of -atmethod: only print is
// performed, whatever else is selected.
TEST_F(EngineRun, OutputMethods) {
    Script("FAXONLY", "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nMEDDIR " + m_assets +
                          "\nFIELDTYPE CSV\nOUTSTORAGE 1\n[DATA FORMAT]\nNAME\n");
    Script("PRTFAX", "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nMEDDIR " + m_assets +
                         "\nFIELDTYPE CSV\nOUTPRINT 1\nOUTFAX 1\n[DATA FORMAT]\nNAME\n");
    struct Case {
        std::vector<std::string> words;
        std::string script;
        int result, message, pages;
    } cases[] = {
        {{}, "PRTFAX", 0, 0, 3},
        {{"-atmethod", "pr,fa"}, "PRTFAX", 0, 0, 3},
        {{"-atmethod", "print,,fax"}, "PRTFAX", 0, 0, 3},
        {{"-atmethod", "fax"}, "PRTFAX", -1, 204, 0},
        {{"-atmethod", "printer"}, "PRTFAX", -1, 243, 0},
        {{"-atmethod", "print"}, "FAXONLY", -1, 244, 0},
        {{}, "FAXONLY", -1, 204, 0},
        {{"-atmethod", "print,email"}, "PRTFAX", -1, 244, 0},
        {{}, "LIST", 0, 0, 3},
    };
    for (const Case& c : cases) {
        m_journal.calls.clear();
        m_events.events.clear();
        EXPECT_EQ(c.result, Run(c.words, c.script)) << c.script << " " << c.words.size();
        EXPECT_EQ(c.message, Refusal()) << c.script;
        EXPECT_EQ(c.pages, Pages()) << c.script;
    }
}

// The modes: page count returns the count and writes nothing; preview and
// print without the script's selection run as print.
TEST_F(EngineRun, Modes) {
    EXPECT_EQ(3, Run({}, "LIST", 14));
    EXPECT_EQ(0, Pages());
    EXPECT_EQ(0, Run({}, "LIST", 12));
    EXPECT_EQ(3, Pages());
    m_journal.calls.clear();
    EXPECT_EQ(0, Run({}, "LIST", 13));
    EXPECT_EQ(3, Pages());
    EXPECT_EQ(3, m_record.pages[0]);
}

// The option scanner: every option the print control sends is accepted
// (glued and separate values), those without effect are logged once, and
// refusals give their messages.
TEST_F(EngineRun, OptionScanner) {
    const std::string file = Data("any.txt", "x");
    const std::string folder = m_assets;
    struct Case {
        std::vector<std::string> words;
        int result, message;
    } cases[] = {
        {{"-nPRN", "-c3", "-r1", "-e3"}, 0, 0},
        {{"-n", "PRN", "-c", "!2", "-r", "1", "-e", "3"}, 0, 0},
        {{"-title", std::string(64, 't')}, 0, 0},
        {{"-title", std::string(65, 't')}, -1, 191},
        {{"-r", "0"}, -1, 113},
        {{"-r", "x"}, -1, 113},
        {{"-e", "0"}, -1, 119},
        {{"-c", "0"}, -1, 169},
        {{"-c", "1000"}, -1, 169},
        {{"-n", std::string(221, 'p')}, -1, 291},
        {{"-f", std::string(260, 'f')}, -1, 290},
        {{"-p", file}, 0, 0},
        {{"-p", m_assets + "\\missing"}, -1, 284},
        {{"-in1", m_assets + "\\missing"}, -1, 270},
        {{"-inovdfile", m_assets + "\\missing"}, -1, 282},
        {{"-assetsdir", m_assets + "\\missing"}, -1, 170},
        {{"-visualdir", folder}, 0, 0},
        {{"-visualdir", file}, -1, 171},
        {{"-atprtmode", "OUTPUT"}, 0, 0},
        {{"-atprtmode", "hold"}, -1, 242},
        {{"-atprintbin", "MA", "-atprintbinname", "Tray 1"}, 0, 0},
        {{"-atprintbin", "ZZ"}, -1, 365},
        {{"-atprintside", "BOTHFOLLOW"}, 0, 0},
        {{"-atprintside", "BOTHWAYS"}, -1, 415},
        {{"-atoutputscale", "B5"}, 0, 0},
        {{"-atoutputscale", "C5"}, -1, 416},
        {{"-indatacode", "SJIS"}, 0, 0},
        {{"-indatacode", "latin1"}, -1, 226},
        {{"-itemprintbin", "BIN", "-itemprintbinname", "!REPORT"}, -1, 407},
        {{"-itemprintbin", "!REPORT", "-itemprintbinname", "NAME"}, -1, 408},
        {{"-itemprintbinname", "!REPORT", "-itemcopy", "!REPORT", "-itemprintside", "!REPORT"}, 0, 0},
        {{"-grpdelimit", "FIXED"}, -1, 353},
        {{"-grpdelimit", "ab"}, -1, 351},
        {{"-grpbytes", "x1"}, -1, 352},
        {{"-ttlinfo", m_assets + "\\titles.txt"}, 0, 0},
        {{"-l", "x"}, -1, 1},
        {{"-d", "1"}, -1, 1},
        {{"-tnothing", "1"}, -1, 1},
        {{"-b", "db", "-u", "user", "-wpw", "-o", "5", "-q", "\"a\"", "-s", "\"b\"", "-m", m_assets + "\\CARD.pmd"},
         0, 0},
        // The rest of the control's vector: accepted, no effect here.
        {{"-generateday", "20240101", "-jobhresume", "1200", "-joinnotes", "u,s", "-joincrewl", "p,u,s",
          "-jobwait", "mode1", "-inform", "x", "-in2", file, "-in3", file, "-in4", file, "-in5", file, "-keepdir",
          folder, "-keeppdf", "x", "-infaxrcvfile", file, "-inemailrcvfile", file, "-astream", "d", "-afax", "d",
          "-anotes", "d", "-acrewl", "d", "-aemail", "d", "-afile", "d", "-aapl", "d", "-in0", file,
          "-tbqfaxrcvfile", file, "-tbqmailrcv", "m", "-tbqkeepdir", folder, "-ttlcomment", "c", "-gpdfmethod",
          "edoc", "-gpdfsubtitle", "s", "-gpdfauthor", "a", "-gpdfprint", "Y", "-gpdfmodify", "N", "-gpdfselect",
          "Y", "-gpdfarcmode", "N", "-gpdfembed", "WKC+USER", "-gpdfpwd", "p", "-gpdfsecupwd", "q", "-tbqmaker",
          "m", "-generatetime", "1200", "-tbqnote1", "1", "-tbqnote2", "2", "-tbqnote3", "3", "-tbqnote4", "4",
          "-tbqterm", "5", "-tbqdeltype", "no", "-tbqsearch", "yes", "-tbqmail", "entry", "-tbqfaxsend", "s",
          "-tbqfaxrcv", "r", "-tbqfaxsubject", "s", "-tbqfaxcomment", "c", "-atfaxsend", "s", "-atfaxrcv", "r",
          "-atfaxsubject", "s", "-atfaxcomment", "c", "-atemailrcv", "e", "-jobpriority", "3", "-gpdfannotate",
          "y", "-jobstart", "n", "-atmethod", "print,", "-jobbanner", "n"},
         0, 0},
    };
    for (const Case& c : cases) {
        m_journal.calls.clear();
        m_events.events.clear();
        enginetest::TraceCapture traces;
        EXPECT_EQ(c.result, Run(c.words)) << c.words[0];
        EXPECT_EQ(c.message, Refusal()) << c.words[0] << " " << ::testing::PrintToString(Numbers());
        int noted = 0;
        for (const auto& t : traces.Texts(KE_EV_LOG)) noted += t.find("-tbqnote1: accepted") != std::string::npos;
        EXPECT_LE(noted, 1);
    }
    // A page-count run reports an unknown long option of t as -2, of g as -1.
    EXPECT_EQ(-2, Run({"-tnothing", "1"}, "LIST", 14));
    EXPECT_EQ(-1, Run({"-gnothing", "1"}, "LIST", 14));
    // No arguments at all.
    char qiv[] = "qiv";
    char* argv[] = {qiv, nullptr};
    m_events.events.clear();
    EXPECT_EQ(-1, qivmain5020(1, argv, 15, nullptr));
    EXPECT_EQ(1, Refusal());
}

// BEFEXEC and AFTEXEC: run from the script and logged; refused when they
// come from a configuration the caller named with -in0.
TEST_F(EngineRun, BeforeAndAfterCommands) {
    Script("EXEC", CardScript("MEDDIR " + m_assets + "\nBEFEXEC /bin/true\nAFTEXEC /bin/true\n"));
    enginetest::TraceCapture traces;
    ASSERT_EQ(0, Run({}, "EXEC")) << ::testing::PrintToString(Numbers());
    int logged = 0;
    for (const auto& t : traces.Texts(KE_EV_LOG)) logged += t.find("EXEC: /bin/true") != std::string::npos;
    EXPECT_EQ(2, logged);

    const std::string in0 = Data("env.txt", "BEFEXEC /bin/true\n");
    m_journal.calls.clear();
    m_events.events.clear();
    EXPECT_EQ(-1, Run({"-in0", in0}));
    EXPECT_EQ(122, Refusal());
    EXPECT_EQ(0, Pages());

    // The installation's own configuration may set it.
    Config("BEFEXEC /bin/true\n");
    m_events.events.clear();
    EXPECT_EQ(0, Run({}));
    Config("BEFEXEC /no/such/program\n");
    m_events.events.clear();
    EXPECT_EQ(-1, Run({}));
    EXPECT_EQ(122, Refusal());
}

// Stream failures: a transient open code is retried on the library-wide
// budget; any other ends the run with its own message.
TEST_F(EngineRun, StreamOpenAndReturnCodes) {
    m_journal.failCall = "ps_open";
    m_journal.failCode = 0x3231;  // "21": retried
    ASSERT_EQ(0, Run({})) << ::testing::PrintToString(Numbers());
    EXPECT_EQ(99, KePsRetryBudget());
    EXPECT_EQ(2u, m_journal.Of("ps_open").size());

    m_journal.calls.clear();
    m_events.events.clear();
    m_journal.failCode = 0x3138;  // "18": not retried
    EXPECT_EQ(-1, Run({}));
    EXPECT_EQ(325, Refusal());
    EXPECT_EQ(1u, m_journal.Of("ps_open").size());
    EXPECT_EQ(99, KePsRetryBudget());

    struct Code {
        char a, b;
        int message;
    } codes[] = {{'C', 'X', 297}, {'0', '9', 50}, {'Z', 'Z', 50}, {'1', '0', 292}, {'G', 'M', 395}};
    for (const Code& c : codes) {
        int32_t first = c.a, second = c.b;
        EXPECT_EQ(c.message, KePsFuncError(50, &first, &second, nullptr)) << c.a << c.b;
    }
}

// A stream failure that names a page worker's end is told with that end:
// the driver is not blamed for a worker that was killed. Without such a
// detail the driver's message stands.
TEST_F(EngineRun, AFailedWorkerIsNamedByItsEnd) {
    const struct {
        const char* detail;
        int message;
        std::vector<std::string> values;
    } cases[] = {
        {"page worker 2 of 4 was killed by signal 9 (Killed)",
         175,
         {"page worker 2 of 4 was killed by signal 9 (Killed)"}},
        {"", 393, {"C", "4"}},
    };
    for (const auto& c : cases) {
        m_events.events.clear();
        m_journal.calls.clear();
        m_journal.failCall = "ps_close";
        m_journal.failCode = 0x4334;  // "C4"
        m_journal.failDetail = c.detail;
        enginetest::TraceCapture traces;
        EXPECT_EQ(-1, Run({})) << c.detail;
        const auto messages = scripttest::Messages(m_events);
        ASSERT_FALSE(messages.empty()) << c.detail;
        EXPECT_EQ(c.message, messages.front().number)
            << c.detail << " " << ::testing::PrintToString(Numbers());
        EXPECT_EQ(c.values, messages.front().values) << c.detail;
        if (*c.detail) {
            bool traced = false;
            for (const auto& t : traces.Texts(KE_EV_LOG)) traced |= t.find(c.detail) != std::string::npos;
            EXPECT_TRUE(traced) << c.detail;
        }
    }
}

// A restart after PAGEDIV pages reopens on the stream attribute file, so
// the pages after it keep the printer and the copies.
TEST_F(EngineRun, RestartReopensOnTheSameFile) {
    Script("DIV", CardScript("MEDDIR " + m_assets + "\nPAGEDIV 1\n"));
    ASSERT_EQ(0, Run({"-c", "2"}, "DIV")) << ::testing::PrintToString(Numbers());
    auto opens = m_journal.Of("ps_open");
    ASSERT_GE(opens.size(), 2u);
    for (const auto& o : opens) EXPECT_EQ(opens[0].args[0], o.args[0]);
    EXPECT_EQ(3, m_record.pages[0]);

    // The input's code type goes before every open of the run, and a
    // Shift-JIS run after it sends none.
    for (const char* code : {"utf8", "SJIS"}) {
        m_journal.calls.clear();
        ASSERT_EQ(0, Run({"-indatacode", code}, "DIV")) << code;
        std::vector<std::string> order;
        for (const auto& c : m_journal.calls)
            if (c.name == "ps_open" || c.name == "ps_set_codetype")
                order.push_back(c.name == "ps_open" ? "open" : c.args[0]);
        const std::vector<std::string> utf8 = {"16", "open", "16", "open", "16", "open"};
        const std::vector<std::string> sjis = {"open", "open", "open"};
        EXPECT_EQ(std::string(code) == "utf8" ? utf8 : sjis, order) << code;
    }

    // A stream that cannot be opened again ends the run with the open's code.
    m_journal.calls.clear();
    m_events.events.clear();
    m_journal.failCall = "ps_open";
    m_journal.failAt = 1;
    m_journal.failCode = 0x3138;  // "18"
    EXPECT_EQ(-1, Run({}, "DIV"));
    EXPECT_EQ(325, Refusal());
    EXPECT_EQ(0, m_record.pages[0]);  // the failed run's output is cancelled
}

// A multi-form run: each section prints with its own script and form
// attributes on one stream, from the record that names its form on.
TEST_F(EngineRun, MultiFormSections) {
    Script("FA", CardScript("MEDDIR " + m_assets + "\n"));
    Script("FB", "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nFIELDTYPE CSV\nOUTPRINT 1\nMEDDIR " + m_assets +
                     "\n[PRINTER]\nPRTDRV PDF\nPAPERKIND C\nCOPIES 2\nPRINTBIN H2\n[DATA FORMAT]\nNAME\nCODE\n");
    Data("list.dat", "FA,Smith,12\n\"fa\",Lee,7\nFB,Kim,3\n,Park,4\nFA,Cho,5\n");
    ASSERT_EQ(0, Run({"-grpdelimit", ","}, "")) << ::testing::PrintToString(Numbers());
    EXPECT_EQ(5, Pages());
    EXPECT_EQ(5, m_record.pages[0]);
    std::vector<std::string> order;
    for (const auto& c : m_journal.calls) {
        if (c.name == "ps_control_printer") order.push_back("control " + c.args[0] + " " + c.args[1]);
        else if (c.name == "ps_write") order.push_back(c.page.substr(2, 3));  // after the item's prefix
        else if (c.name != "ps_set_overlay") order.push_back(c.name);
    }
    EXPECT_EQ((std::vector<std::string>{"ps_open", "ps_set_formatsize", "control 11 5", "Smi", "Lee",
                                        "ps_set_formatsize", "control 10 2", "control 11 2", "Kim", "Par",
                                        "ps_set_formatsize", "control 11 5", "Cho", "ps_close"}),
              order);

    // With the printer named on the command line the run prints the same.
    m_journal.calls.clear();
    ASSERT_EQ(0, Run({"-grpdelimit", ",", "-n", "PDF"}, "")) << ::testing::PrintToString(Numbers());
    EXPECT_EQ(5, Pages());

    // Faults of the form names, reported before anything is printed.
    const struct {
        std::string data;
        int message;
    } faults[] = {
        {std::string(65, 'F') + ",Smith,12\n", 358},
        {"FA Smith 12\n", 354},
        {"FA,Smith,12\nFB,\n", 361},
        {"\n\n", 357},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.data);
        m_journal.calls.clear();
        m_events.events.clear();
        Data("list.dat", f.data);
        EXPECT_EQ(-1, Run({"-grpdelimit", ","}, ""));
        EXPECT_EQ(f.message, Refusal());
        EXPECT_EQ(0, m_record.pages[0]);
    }
}

// A division boundary with -ttlinfo adds one line per division, ended by
// carriage return and line feed, with the division method code.
TEST_F(EngineRun, DivisionTitleLines) {
    const std::string titles = enginetest::SysPath("titles.txt");
    KEENVTbl env{};
    env.kecOutMethod = 129;
    env.kecTtlInfoFile = CreateFileA(titles.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, env.kecTtlInfoFile);
    const std::string attr = Data("attr0", "PRTDRV PDF\n");
    KEDIVCTX ctx{};
    ctx.env = &env;
    ctx.openAddress = attr.c_str();
    ctx.formName = "~OM1";
    ctx.pageLength = 64;
    pKePs = m_journal.Handle();
    ASSERT_EQ(0, KeDivideOutput(&ctx, KE_DIV_KEY));
    ASSERT_EQ(0, KeDivideOutput(&ctx, KE_DIV_KEY));
    EXPECT_EQ(-1, KeDivideOutput(&ctx, 0));
    EXPECT_EQ(247, Refusal());
    // The first division of a divided form takes its title before the
    // stream opens: a line, and no stream call.
    PRDIVINFO divided{};
    divided.divided = 1;
    ctx.division = &divided;
    const size_t calls = m_journal.calls.size();
    ASSERT_EQ(0, KeFirstDivision(&ctx));
    EXPECT_EQ(calls, m_journal.calls.size());
    ctx.division = nullptr;
    ASSERT_EQ(0, KeFirstDivision(&ctx));  // an undivided form: nothing
    CloseHandle(env.kecTtlInfoFile);
    pKePs = nullptr;
    EXPECT_EQ("1,\r\n1,\r\n1,\r\n", enginetest::ReadFile("titles.txt"));
    EXPECT_EQ(2u, m_journal.Of("ps_set_overlay").size());
}

}  // namespace

// A script the key-file reader refuses is a parse message naming its line
// (counted from 1), as the engine's own parser names it; only a script
// that is not there is message 13.
TEST_F(EngineRun, AMalformedScriptNamesItsLine) {
    const std::string head = "[ENVIRONMENT]\nMEDNAME CARD\n";
    const std::string rest = CardScript("MEDDIR " + m_assets + "\n").substr(head.size());
    const std::string longest = "# " + std::string(2173, 'x');  // 2,175 bytes: the longest line
    const struct {
        std::string bytes;
        int message;
        std::string line;
    } cases[] = {
        {head + longest + "\n" + rest, 0, ""},
        {head + longest + "x\n" + rest, 34, "3"},
        {std::string("\x9f\xfeGq\x02\x87[\x11\x80", 9) + "\n" + head + rest, 15, "1"},
        {"\n# a comment\nMEDNAME CARD\n" + head + rest, 15, "3"},
        {head + "[PRINTER\n" + rest, 15, "3"},
        {head + "[PRINTER] PRTDRV PDF\n" + rest, 16, "3"},
        {head + std::string("MEDSUF p\0md\n", 12) + rest, 16, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message * 100 + std::atoi(c.line.c_str()));
        m_events.events.clear();
        enginetest::WriteFile("assets/BAD.qiv", c.bytes);
        EXPECT_EQ(c.message ? -1 : 0, Run({}, "BAD"));
        const auto messages = scripttest::Messages(m_events);
        const auto m = std::find_if(messages.begin(), messages.end(),
                                    [](const auto& x) { return x.number < 181 || x.number > 186; });
        if (c.message == 0) {
            EXPECT_EQ(messages.end(), m) << ::testing::PrintToString(Numbers());
            continue;
        }
        ASSERT_NE(messages.end(), m) << ::testing::PrintToString(Numbers());
        EXPECT_EQ(c.message, m->number) << ::testing::PrintToString(Numbers());
        ASSERT_FALSE(m->values.empty());
        EXPECT_EQ(c.line, m->values[0]);
    }
    // A missing script is still the message of a script that cannot be opened.
    m_events.events.clear();
    EXPECT_EQ(-1, Run({}, "MISSING"));
    EXPECT_EQ(13, Refusal());
}

// A print run finishes a publishing step that a killed designer left
// committed: the script it reads is the new one, and the step's journal,
// staged copy and backup are gone.
TEST_F(EngineRun, FinishesAPublishingStepLeftByAKilledSave) {
    // The old script names a form that is not there.
    std::string old = CardScript("MEDDIR " + m_assets + "\n");
    Script("LIST", old.replace(old.find("CARD"), 4, "GONE"));
    enginetest::WriteFile("assets/LIST.qiv.new", enginetest::Sjis(CardScript("MEDDIR " + m_assets + "\n")));
    enginetest::WriteFile("assets/NLIST.qiv.bak", "old");
    enginetest::WriteFile("assets/LIST.publish", "QIV PUBLISH 1\nSTATE COMMITTED\nFILE .qiv NLIST.qiv.bak\n");
    EXPECT_EQ(0, Run({})) << ::testing::PrintToString(Numbers());
    EXPECT_EQ(3, Pages());
    for (const char* left : {"LIST.publish", "LIST.qiv.new", "NLIST.qiv.bak"})
        EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath(std::string("assets/") + left))) << left;
}
