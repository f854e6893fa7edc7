/*
 * Exercises the last-character test, the temporary folder and event reports through the library's
 * C entries. The tests share process-wide state, the environment and the single event hook, so
 * each clears what it set: a hook left behind would take the report that the file test reads back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "plat/kernel.h"
#include "qivcmnutil.h"
#include "testenv.h"

// The trail byte 0x5C of a double-byte character is not a backslash.
TEST(QivCmnUtil, LastCharRespectsDoubleByteCharacters) {
    EXPECT_TRUE(PrCmnIsLastChar("dir\\", '\\'));
    EXPECT_FALSE(PrCmnIsLastChar("\x95\x5C", '\\'));  // 表
    EXPECT_TRUE(PrCmnIsLastChar("\x95\x5C\\", '\\'));
    EXPECT_FALSE(PrCmnIsLastChar("", '\\'));
    EXPECT_FALSE(PrCmnIsLastChar(nullptr, '\\'));
}

// TMP or TEMP, when it names an existing folder, is the temporary folder; a
// short buffer gets the size it needs.
TEST(QivCmnUtil, TempPathFollowsEnvironment) {
    std::string work = qivtest::PrivateRoot() + "/work";
    std::filesystem::create_directories(work);
    // TMP names a folder that is never created, so the lookup has to fall through to TEMP.
    setenv("TMP", (qivtest::PrivateRoot() + "/missing").c_str(), 1);
    setenv("TEMP", work.c_str(), 1);
    char buf[300];
    DWORD n = PrCmnGetTempPath(sizeof buf, buf);
    std::string expected = plat::FromNativePath(work) + "\\";
    EXPECT_EQ(expected, buf);
    EXPECT_EQ(expected.size(), n);
    // The needed size counts the terminating null, while the length returned on success does not.
    EXPECT_EQ(n + 1, PrCmnGetTempPath(3, buf));
    unsetenv("TMP");
    unsetenv("TEMP");
}

TEST(QivCmnUtil, EventReportReachesHook) {
    struct Seen {
        DWORD id = 0;
        std::vector<std::string> texts;
    } seen;
    qivcmnutil::SetEventHook(
        [](DWORD id, const std::vector<std::string>& texts, void* ctx) {
            auto* s = static_cast<Seen*>(ctx);
            s->id = id;
            s->texts = texts;
        },
        &seen);
    const char* texts[] = {"[a]", nullptr, "x"};
    EXPECT_EQ(0, PsCmnReportEvent_Qiv(0xC4020578u, 3, texts));
    // The hook holds the address of the local record, so it is removed before that goes out of
    // scope.
    qivcmnutil::SetEventHook(nullptr, nullptr);
    EXPECT_EQ(0xC4020578u, seen.id);
    EXPECT_EQ((std::vector<std::string>{"[a]", "", "x"}), seen.texts);
    EXPECT_EQ(-1, PsCmnReportEvent_Qiv(1, 2, nullptr));
}

TEST(QivCmnUtil, EventReportToFileWhenAsked) {
    std::string file = qivtest::PrivateRoot() + "/events.log";
    setenv("QIV_EVENT_LOG", file.c_str(), 1);
    const char* texts[] = {"[FORM1]", "", "\x8A\xBF"};
    EXPECT_EQ(0, PsCmnReportEvent_Qiv(0xC4020578u, 3, texts));
    unsetenv("QIV_EVENT_LOG");
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // The number is the low 16 bits of the identifier: 0x0578 is 1400. The empty text adds no
    // space, and the Shift-JIS bytes 8A BF arrive as UTF-8.
    EXPECT_EQ("[ID:1400] [FORM1] 漢", line);
}
