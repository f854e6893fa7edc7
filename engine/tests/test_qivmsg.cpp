// The message catalogue as the user sees it: every number formats with its
// values into the "[ID:%4d]" box, the progress notes reach the log only, and
// numbers without a text show the fallback. The expected texts are in
// data/messages.txt, written with fixed values for each conversion.
//
// Every test of this program runs with message boxes on: the message mode is
// latched at the first message of the process, with a run environment whose
// message mode is 1.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "enginetest.h"
#include "keenv.h"
#include "plat/msgseam.h"
#include "qiverr.h"

using enginetest::Sjis;

namespace {

struct Golden {
    int number = 0;
    std::string kinds;
    std::string text;  // UTF-8
};

std::vector<Golden> LoadGolden() {
    std::ifstream in(QIV_ENGINE_TESTDATA "/messages.txt");
    std::vector<Golden> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Golden g;
        std::string number;
        std::getline(fields, number, '\t');
        std::getline(fields, g.kinds, '\t');
        std::getline(fields, g.text);
        g.number = std::stoi(number);
        for (size_t at; (at = g.text.find("\\n")) != std::string::npos;) g.text.replace(at, 2, "\n");
        out.push_back(g);
    }
    return out;
}

// The values the golden texts were written with.
struct Values {
    std::string texts[3] = {"S1", "S2", "S3"};
    KeMsgArg v[3];
    explicit Values(const std::string& kinds) {
        for (int i = 0; i < 3; ++i) {
            char k = i < static_cast<int>(kinds.size()) ? kinds[i] : '-';
            if (k == 's')
                v[i] = texts[i].c_str();
            else if (k == 'l')
                v[i] = 11 * (i + 1);
            else if (k == 'c')
                v[i] = 'A' + i;
        }
    }
};

bool IsProgressNote(int n) { return (n >= 181 && n <= 186) || (n >= 227 && n <= 229); }

class MessageCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        m_env = KEENVTbl{};
        m_env.kecMsgMode = 1;
        m_env.kecScriptTitle = m_title;
        m_env.kecOutMethod = 129;
        pKeEnv = &m_env;
        iKeCallerMode = 15;
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
    }
    void TearDown() override {
        pKeEnv = nullptr;
        iKeCallerMode = 0;
    }
    KEENVTbl m_env{};
    char m_title[8] = "FORM1";
};

}  // namespace

TEST_F(MessageCatalogue, EveryNumberFormatsAsShown) {
    std::vector<Golden> golden = LoadGolden();
    ASSERT_EQ(static_cast<size_t>(KE_MSG_COUNT), golden.size());
    const std::string caption = Sjis("Qivctrl");
    const std::string logHead = Sjis("[FORM1] [印刷] ");
    for (const Golden& g : golden) {
        SCOPED_TRACE(g.number);
        ASSERT_EQ(&g - golden.data(), g.number);
        Values values(g.kinds);
        const std::string expected = Sjis(g.text);
        if (g.number == 0 || g.number == KE_MSG_USAGE) {
            // 0 sets the owner window and 100 belongs to another program:
            // their texts are checked through the formatter.
            const char* format = KeMsgText(g.number);
            char out[1024];
            if (format)
                KeMsgFormat(out, sizeof out, format, values.v[0], values.v[1], values.v[2]);
            else
                KeMsgFormat(out, sizeof out, KeMsgFallback(), g.number, 0, 0);
            EXPECT_EQ(expected, out);
            continue;
        }
        plat::msgseam::Clear();
        enginetest::TraceCapture traces;
        qiverr(g.number, 0, values.v[0], values.v[1], values.v[2]);
        auto boxes = plat::msgseam::Recorded();
        ASSERT_EQ(1, traces.Count(KE_EV_LOG));
        EXPECT_EQ(logHead + expected, traces.Texts(KE_EV_LOG)[0]);
        if (IsProgressNote(g.number)) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(g.number == 182 ? 1u : 4u, traces.records[0].level);
            continue;
        }
        EXPECT_EQ(1u, traces.records[0].level);
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ("[ID:" + std::to_string(g.number + 1000) + "]\n\n   " + expected, boxes[0].text);
        EXPECT_EQ(caption, boxes[0].caption);
        EXPECT_EQ(static_cast<UINT>(g.number + 1000), boxes[0].number);
    }
}

// The box of message 400 in a control run: the identifier, two line feeds,
// three blanks and the text; the kind chooses the icon.
TEST_F(MessageCatalogue, BoxLayoutCaptionAndStyle) {
    qiverr(400, 0);
    qiverr(1, 2);
    iKeCallerMode = 3;
    qiverr(115, 1, 12);
    auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ("[ID:1400]\n\n   " + Sjis("文字コード変換に失敗しました。処理を打ち切ります。\n"),
              boxes[0].text);
    EXPECT_EQ(0x10010u, boxes[0].style);
    EXPECT_EQ("[ID:1001]\n\n   " + Sjis("起動時のパラメタに誤りがあります。\n"), boxes[1].text);
    EXPECT_EQ(0x10030u, boxes[1].style);
    EXPECT_EQ(Sjis("テスト印刷"), boxes[2].caption);
    EXPECT_EQ(0x10040u, boxes[2].style);
    EXPECT_EQ(Sjis("総ページ数： 12     \n"), boxes[2].text.substr(14));
}

// Number 0 sets the owner of the boxes; -1 suppresses them until -2.
TEST_F(MessageCatalogue, OwnerAndSuppression) {
    HWND owner = reinterpret_cast<HWND>(0x1234);
    qiverr(0, 0, reinterpret_cast<intptr_t>(owner), 0, 0);
    qiverr(-1, 0);
    enginetest::EventCapture events;
    qiverr(10, 0);
    EXPECT_TRUE(plat::msgseam::Recorded().empty());
    EXPECT_TRUE(events.events.empty());
    qiverr(-2, 0);
    qiverr(10, 0);
    ASSERT_EQ(1u, plat::msgseam::Recorded().size());
}

// The script's error-message switch turns boxes off in print runs, except for
// the total pages and the callers that always show them.
TEST_F(MessageCatalogue, ScriptSwitchSendsMessagesToEventReport) {
    KeSetScriptErrMsgOff(1);
    enginetest::EventCapture events;
    iKeCallerMode = 0;
    qiverr(10, 0);
    qiverr(115, 3, 2);
    iKeCallerMode = 11;
    qiverr(10, 0);
    KeSetScriptErrMsgOff(0);
    auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].text.find("[ID:1115]"));
    EXPECT_EQ(Sjis("プレビューア"), boxes[1].caption);
    ASSERT_EQ(1u, events.events.size());
    EXPECT_EQ(0xC40203F2u, events.events[0].id);
}
