// The message writer without message boxes: the event report, the log lines
// and the traces. Every test of this program runs with the message mode
// latched to "log only" (the first message of the process comes from a run
// whose message mode is 0).
#include <gtest/gtest.h>

#include <string>

#include "enginetest.h"
#include "keenv.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "prmaparam.h"
#include "qiverr.h"
#include "qivmain.h"

using enginetest::Sjis;

namespace {

class MessageWriter : public ::testing::Test {
protected:
    void SetUp() override {
        m_env = KEENVTbl{};
        m_env.kecMsgMode = 0;
        m_env.kecScriptTitle = m_title;
        m_env.kecOutMethod = 129;
        pKeEnv = &m_env;
        iKeCallerMode = 0;
        iKeWebRun = 0;
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
    }
    void TearDown() override {
        pKeEnv = nullptr;
        iKeCallerMode = 0;
        iKeWebRun = 0;
    }
    KEENVTbl m_env{};
    char m_title[8] = "~FORM1";
};

}  // namespace

// Message 400 of a print run with message mode 0: no box, an event report
// with the identifier 0xC4020578 and the run's name and output method.
TEST_F(MessageWriter, EventReportOfPrintRun) {
    enginetest::EventCapture events;
    enginetest::TraceCapture traces;
    qiverr(400, 0);
    EXPECT_TRUE(plat::msgseam::Recorded().empty());
    ASSERT_EQ(1u, events.events.size());
    EXPECT_EQ(0xC4020578u, events.events[0].id);
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]")}), events.events[0].texts);
    // The log line carries the same name (without its "~") and method.
    ASSERT_EQ(1, traces.Count(KE_EV_LOG));
    EXPECT_EQ(Sjis("[FORM1] [印刷] 文字コード変換に失敗しました。処理を打ち切ります。\n"),
              traces.Texts(KE_EV_LOG)[0]);
}

// The values of the event report follow the conversions of the text: %s a
// text, %ld a decimal, %c a character, any other letter an empty text; at
// most two. The kind chooses the severity base.
TEST_F(MessageWriter, EventValuesAndSeverity) {
    enginetest::EventCapture events;
    qiverr(4, 1, "f.pmd", 7);       // (%s:%ld)
    qiverr(50, 2, 'Z', 'Q');        // %c%c (a code without a message of its own)
    qiverr(176, 0, "work", 5);      // (%s:%d): %d gives an empty text
    qiverr(180, 0, "a", "b", "c");  // three values, two reported
    ASSERT_EQ(4u, events.events.size());
    EXPECT_EQ(0x44020000u + 1004, events.events[0].id);
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]"), "f.pmd", "7"}), events.events[0].texts);
    EXPECT_EQ(0x84020000u + 1050, events.events[1].id);
    EXPECT_EQ("Z", events.events[1].texts[2]);
    EXPECT_EQ("Q", events.events[1].texts[3]);
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]"), "work", ""}), events.events[2].texts);
    EXPECT_EQ(4u, events.events[3].texts.size());
}

// Through the exported entry the values carry no kind: the event takes them
// by the text's conversions all the same.
TEST_F(MessageWriter, EventValuesThroughTheExportedEntry) {
    enginetest::EventCapture events;
    const char* name = "f.pmd";
    const char* a = "a";
    const char* b = "b";
    const char* c = "c";
    ::qiverr(4, 1, reinterpret_cast<intptr_t>(name), intptr_t{7}, intptr_t{0});  // (%s:%ld)
    ::qiverr(176, 0, reinterpret_cast<intptr_t>(name), intptr_t{5}, intptr_t{0});  // (%s:%d)
    ::qiverr(180, 0, reinterpret_cast<intptr_t>(a), reinterpret_cast<intptr_t>(b), reinterpret_cast<intptr_t>(c));
    ASSERT_EQ(3u, events.events.size());
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]"), "f.pmd", "7"}), events.events[0].texts);
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]"), "f.pmd", ""}), events.events[1].texts);
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]"), "a", "b"}), events.events[2].texts);
}

// Caller modes decide the names of the report and the form of the log line.
TEST_F(MessageWriter, CallerModesShapeReportAndLog) {
    enginetest::EventCapture events;
    enginetest::TraceCapture traces;
    iKeCallerMode = 13;
    qiverr(10, 0);
    iKeCallerMode = 5;
    qiverr(10, 0);
    pKeEnv = nullptr;
    iKeCallerMode = 0;
    qiverr(10, 0);
    ASSERT_EQ(3u, events.events.size());
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", ""}), events.events[0].texts);
    EXPECT_EQ((std::vector<std::string>{"", ""}), events.events[1].texts);
    EXPECT_EQ((std::vector<std::string>{"", ""}), events.events[2].texts);
    // Without a run environment nothing is logged.
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(2u, lines.size());
    const std::string text = Sjis("十分なメモリが獲得できないため処理できません。\n");
    EXPECT_EQ("[FORM1] " + text, lines[0]);
    EXPECT_EQ(text, lines[1]);
}

// Boxes still come where the caller always shows them, and never in a web run.
TEST_F(MessageWriter, BoxesOfCallersThatAlwaysShowThem) {
    enginetest::EventCapture events;
    qiverr(115, 3, 4);
    iKeCallerMode = 1;
    qiverr(10, 0);
    iKeCallerMode = 2;  // a box only with message boxes latched on
    qiverr(10, 0);
    iKeWebRun = 1;
    iKeCallerMode = 1;
    qiverr(115, 3, 4);
    auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(Sjis("qivprint"), boxes[0].caption);
    EXPECT_EQ(Sjis("帳票様式定義(qivconvert)"), boxes[1].caption);
    EXPECT_EQ(2u, events.events.size());
}

// The message mode is taken once, at the first message of the process.
TEST_F(MessageWriter, MessageModeLatchedOnce) {
    qiverr(10, 0);
    EXPECT_EQ(1, KeMsgModeLatch());
    m_env.kecMsgMode = 1;
    qiverr(10, 0);
    EXPECT_EQ(1, KeMsgModeLatch());
    EXPECT_TRUE(plat::msgseam::Recorded().empty());
}

// Progress notes go to the log only; message 100 belongs to the outside
// print program; an empty entry shows the fallback with its number.
TEST_F(MessageWriter, ProgressNotesUsageAndFallback) {
    enginetest::EventCapture events;
    enginetest::TraceCapture traces;
    qiverr(181, 1);
    qiverr(100, 0);
    qiverr(106, 0);
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(Sjis("[FORM1] [印刷] 帳票出力処理開始"), lines[0]);
    EXPECT_EQ(4u, traces.records[0].level);
    EXPECT_EQ(Sjis("[FORM1] [印刷] エラーメッセージがありません。当社技術員に連絡してください。(106)\n"),
              lines[1]);
    ASSERT_EQ(1u, events.events.size());
    EXPECT_EQ(0xC4020000u + 1106, events.events[0].id);
    EXPECT_EQ("106", events.events[0].texts[2]);
}

// A value longer than the 1,024-byte message buffer is cut on a character
// boundary; a null text is shown as "(null)".
TEST_F(MessageWriter, LongAndNullValues) {
    enginetest::TraceCapture traces;
    std::string longText;
    for (int i = 0; i < 600; ++i) longText += "\x8A\xBF";  // 漢
    qiverr(175, 0, longText.c_str());
    qiverr(175, 0, static_cast<const char*>(nullptr));
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(2u, lines.size());
    EXPECT_LE(lines[0].size(), 1023u);
    EXPECT_TRUE(plat::sjis::IsCharBoundary(lines[0], lines[0].size()));
    EXPECT_EQ(0u, (lines[0].size() - Sjis("[FORM1] [印刷] 内部エラーが発生しました。(").size()) % 2);
    EXPECT_NE(std::string::npos, lines[1].find("(null)"));
}

// Values carry their kind: a number where the text asks for a text (and a
// text where it asks for a number) is refused with a log line and gives an
// empty piece, in the message and in the event report alike.
TEST_F(MessageWriter, ValuesOfTheWrongKindAreRefused) {
    char out[256];
    struct Case {
        KeMsgArg first, second;
        const char* expected;
        int refusals;
    } cases[] = {
        {"f.pmd", 7, "(f.pmd:7)", 0},
        {0x1234, 7, "(:7)", 1},
        {"f.pmd", "7", "(f.pmd:)", 1},
        {{}, {}, "(:0)", 0},
    };
    for (const auto& c : cases) {
        enginetest::TraceCapture traces;
        KeMsgFormat(out, sizeof out, "(%s:%ld)", c.first, c.second, {}, 4);
        EXPECT_STREQ(c.expected, out);
        auto lines = traces.Texts(KE_EV_LOG);
        ASSERT_EQ(static_cast<size_t>(c.refusals), lines.size()) << c.expected;
        for (const auto& line : lines) EXPECT_EQ(0u, line.find("message 4: value ")) << line;
    }
    enginetest::EventCapture events;
    qiverr(4, 1, 0x1234, 7);
    ASSERT_EQ(1u, events.events.size());
    EXPECT_EQ((std::vector<std::string>{"[FORM1]", Sjis("[印刷]"), "", "7"}), events.events[0].texts);
}

// The step log and the trace records of the engine.
TEST_F(MessageWriter, StepLogAndTraces) {
    enginetest::TraceCapture traces;
    KeLogOutput(2, &m_env, nullptr);
    KeErrLogOutput(&m_env, "ke_ps_open:Retry", 100, 0x3231);
    KE_FUNC_TRACE(KE_EV_OPENERR, "config.qiv");
    KeErrorTrace(KE_EV_MSGERR, 13, "file.cpp", 42);
    ASSERT_EQ(4u, traces.records.size());
    EXPECT_EQ(Sjis("スクリプトファイル解析処理開始"), traces.records[0].fields[0].text);
    EXPECT_EQ("ke_ps_open:Retry:100:0x3231", traces.records[1].fields[0].text);
    EXPECT_EQ(KE_EV_OPENERR, traces.records[2].event);
    ASSERT_EQ(4u, traces.records[2].fields.size());
    EXPECT_EQ("config.qiv", traces.records[2].fields[0].text);
    EXPECT_EQ(QIVLOG_4BYT, traces.records[2].fields[1].type);
    ASSERT_EQ(3u, traces.records[3].fields.size());
    EXPECT_EQ(13, traces.records[3].fields[0].number);
    EXPECT_EQ(42, traces.records[3].fields[2].number);
    EXPECT_EQ(KE_TRACE_SOURCE, traces.records[3].source);
}

// The attribute file dump: the path, ":", a line feed and the content.
TEST_F(MessageWriter, AttributeFileDump) {
    std::string path = enginetest::WriteFile("attr.txt", "[PRINT]\r\nCOPIES 2\r\n");
    enginetest::TraceCapture traces;
    KeLogAttrFileOut(&m_env, path.c_str());
    KeLogAttrFileOut(&m_env, nullptr);
    KeLogAttrFileOut(&m_env, (path + "x").c_str());
    ASSERT_EQ(1u, traces.records.size());
    EXPECT_EQ(4u, traces.records[0].level);
    EXPECT_EQ(path + ":\n[PRINT]\nCOPIES 2\n", traces.records[0].fields[0].text);
}

// Step 0 logs the command line with every password masked: the database's,
// whether its value follows -w as its own word or glued to it, the PDF
// passwords and the joining password.
TEST(MessageCommandLine, PasswordIsMasked) {
    EXPECT_EQ("qiv -u scott -w ******** -b db -W******** x.qiv",
              KeMaskPassword({"qiv", "-u", "scott", "-w", "tiger", "-b", "db", "-Wtiger", "x.qiv"}));
    EXPECT_EQ("qiv -gpdfpwd ******** -GPDFSECUPWD ******** -joincrewl ******** -n LIST",
              KeMaskPassword({"qiv", "-gpdfpwd", "open", "-GPDFSECUPWD", "owner", "-joincrewl", "crew", "-n", "LIST"}));
    EXPECT_FALSE(KeMaskedCommandLine().empty());
}

// A password inside a connection string is masked wherever the string
// stands, in any case, a braced value whole.
TEST(MessageCommandLine, ConnectionStringPasswordIsMasked) {
    struct Case {
        const char* given;
        const char* logged;
    };
    const Case cases[] = {
        {"DSN=x;PWD=secret", "DSN=x;PWD=********"},
        {"DSN=x;pwd=secret;UID=ann", "DSN=x;pwd=********;UID=ann"},
        {"Password=secret;DSN=x", "Password=********;DSN=x"},
        {"\"DSN=x;PWD={se;c}}ret};UID=ann\"", "\"DSN=x;PWD=********;UID=ann\""},
        {"DSN=x;PWD=", "DSN=x;PWD=********"},
        {"DSN=x;UID=PWD=", "DSN=x;UID=PWD="},  // a value, not a key
        {"DSN=x;OLDPWD=keep", "DSN=x;OLDPWD=keep"},
        {"DSN=x; PWD = SecretB3", "DSN=x; PWD = ********"},
        {"DSN=x;\tPWD=SecretB4", "DSN=x;\tPWD=********"},
        {"DSN=x;PWD=\"SecretF1\"", "DSN=x;PWD=********"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string("qiv -b ") + c.logged + " x.qiv",
                  KeMaskPassword({"qiv", "-b", c.given, "x.qiv"}))
            << c.given;
    // The line the entry logs after the options' check.
    char prog[] = "qiv", b[] = "-b", dsn[] = "DSN=x;PWD=secret", script[] = "x.qiv";
    char* argv[] = {prog, b, dsn, script, nullptr};
    EXPECT_EQ(KeLogArgs(4, argv), "-b DSN=x;PWD=******** x.qiv ");
}

// Step 6 of a print run logs its text and then the stream attribute file.
TEST_F(MessageWriter, StepLogWithAttributeFiles) {
    std::string stream = enginetest::WriteFile("stream.atr", "[PRINT]\nDEVICE PDF\n");
    PrMAParam job{};
    job.outputFiles[0] = stream.data();
    enginetest::TraceCapture traces;
    KeLogOutput(6, &m_env, &job);
    KeLogOutput(5, &m_env, &job);  // the job file was not made: its text alone
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(Sjis("Wexaオープン処理開始"), lines[0]);
    EXPECT_EQ(stream + ":\n[PRINT]\nDEVICE PDF\n", lines[1]);
    EXPECT_EQ(Sjis("Spoolwardスタート処理開始"), lines[2]);
}
