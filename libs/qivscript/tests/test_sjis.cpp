// Shift-JIS text whose double-byte characters end in 0x5C ("\"), 0x5B ("[")
// or 0x5D ("]"): values, item names and section lines keep them whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qivscript.h"
#include "scriptfiles.h"

using scripttest::ReadFile;
using scripttest::Value;
using scripttest::WriteFile;

namespace {

// 表 0x955C, ソ 0x835C, 能 0x945C, ゼ 0x835B, ゾ 0x835D, 示 0x8EA6.
#define HYO "\x95\x5C"
#define SO "\x83\x5C"
#define NO_ "\x94\x5C"
#define ZE "\x83\x5B"
#define ZO "\x83\x5D"
#define JI "\x8E\xA6"

TEST(ShiftJisScript, TrailBytesThatLookLikeBracketsAndBackslashesRoundTrip) {
    const char* const values[] = {
        HYO,                   // a value that ends in 0x5C
        "/forms/" HYO "/" SO,  // a folder whose names end in 0x5C
        SO "\\",               // 0x5C trail byte, then a real backslash
        ZE "x" ZO,             // trail bytes 0x5B and 0x5D
        "[" ZO "]",            // brackets around a 0x5D trail byte
        HYO JI " " NO_,        // blank between characters
    };
    std::string path = scripttest::PathOf("sjis.qiv");
    for (const char* value : values) {
        for (DWORD flags : {0u, 0x10000u}) {
            int h = PrScriptOpen(path.c_str(), 9);
            ASSERT_GT(h, 0);
            ASSERT_EQ(PrScriptSetKeyValue(h, 0, 2, nullptr, value, flags), 0) << value;
            ASSERT_EQ(PrScriptSetKeyValue(h, 0, 0, "LAST" SO, value, flags), 0) << value;
            ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);
            h = PrScriptOpen(path.c_str(), 0x108);
            ASSERT_GT(h, 0) << ReadFile(path);
            EXPECT_EQ(Value(h, 0, 2), value);
            EXPECT_EQ(Value(h, 0, 0, "LAST" SO), value);
            PrScriptClose(h, 0);
        }
    }
}

TEST(ShiftJisScript, HandWrittenTextKeepsDoubleByteCharactersWhole) {
    std::string path = WriteFile("hand.qiv",
                                 "[" ZO
                                 "]\n"  // an unknown section named ゾ
                                 "X 1\n"
                                 "[ENVIRONMENT]\n"
                                 "MEDNAME " HYO
                                 "#comment\n"
                                 "MEDDIR  " SO
                                 "\\   \n"
                                 "[DATA FORMAT]\n" HYO JI " 10\n" ZO "\n");
    int h = PrScriptOpen(path.c_str(), 8);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Value(h, 0, 1), HYO);
    EXPECT_EQ(Value(h, 0, 2), SO "\\");
    EXPECT_EQ(Value(h, 3, 0, HYO JI), "10");
    EXPECT_EQ(PrScriptIsKeyExist(h, 3, 0, ZO), 1);
    EXPECT_EQ(PrScriptIsKeyExist(h, 3, 0, HYO), 0);  // a whole name, not a prefix

    // Item-named keys with such names are renamed and deleted like any other.
    EXPECT_EQ(PrScriptRenameKey(h, 3, HYO JI, NO_ "*", 0), 0);
    EXPECT_EQ(PrScriptDeleteKey(h, 3, 0, ZO), 0);
    EXPECT_EQ(PrScriptAddLastLine(h, 3, ZE, 0), 0);
    ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);
    EXPECT_EQ(ReadFile(path), "[" ZO
                              "]\n"
                              "X 1\n"
                              "[ENVIRONMENT]\n"
                              "MEDNAME " HYO
                              "#comment\n"
                              "MEDDIR  " SO
                              "\\   \n"
                              "[DATA FORMAT]\n" NO_ "* 10\n" ZE "\n");
}

TEST(ShiftJisScript, ValuesAreCutOnCharacterBoundaries) {
    std::string path = WriteFile("cut.qiv", "[ENVIRONMENT]\nMEDNAME " HYO JI "A\n");
    int h = PrScriptOpen(path.c_str(), 8);
    struct {
        int size;
        const char* expected;
    } cases[] = {{6, HYO JI "A"}, {5, HYO JI}, {4, HYO}, {3, HYO}, {2, ""}, {1, ""}};
    for (auto c : cases) {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        int result = PrScriptGetKeyValue(h, 0, 1, nullptr, buffer, c.size, 11);
        EXPECT_STREQ(buffer, c.expected) << c.size;
        if (c.size == 6) {
            EXPECT_EQ(result, 5);
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(PrScriptGetLastError(h, 0, 0), QIVSCR_ERR_BUFFER);
        }
    }
    char name[3], value[3];
    ASSERT_EQ(PrScriptSetMAPINFO(h, 1, 14, nullptr, HYO JI, SO SO, 0), 0);
    EXPECT_EQ(PrScriptGetMAPINFO(h, 1, 14, nullptr, name, 3, value, 3, 11), -1);
    EXPECT_STREQ(name, HYO);
    EXPECT_STREQ(value, SO);
    PrScriptClose(h, 0);
}

}  // namespace
