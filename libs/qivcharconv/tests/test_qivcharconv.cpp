#include <gtest/gtest.h>

#include <string>

#include "qivcharconv.h"

namespace {

// Converts a whole text; returns the result or the negative code as text.
std::string Conv(const char* to, const char* from, const std::string& src, int room = 256) {
    int detail = -1;
    PRCVHANDLE h = PrCvStartCharConv(to, from, &detail);
    EXPECT_NE(nullptr, h);
    EXPECT_EQ(PRCV_DETAIL_OK, detail);
    std::string buf(room, '\0');
    char* dst = buf.data();
    int left = room;
    int n = PrCvCharConv(h, src.data(), static_cast<int>(src.size()), &dst, &left);
    PrCvEndCharConv(h);
    if (n < 0) {
        EXPECT_EQ(buf.data(), dst);
        EXPECT_EQ(room, left);
        return "ERR" + std::to_string(n);
    }
    EXPECT_EQ(room - n, left);
    return buf.substr(0, n);
}

}  // namespace

// Every pair the engine opens converts both ways; the Shift-JIS minus sign
// 0x817C and the wave dash 0x8160 take their code page 932 meaning.
TEST(QivCharConv, ConvertsEveryInputCode) {
    const std::string sjis = "A\x81\x7C\x81\x60\x8A\xBF";  // A − ～ 漢
    const std::string utf8 = "A\xEF\xBC\x8D\xEF\xBD\x9E\xE6\xBC\xA2";
    EXPECT_EQ(utf8, Conv("UTF8", "sjis", sjis));
    EXPECT_EQ(sjis, Conv("sjis", "UTF8", utf8));
    const std::string euc = Conv("u90", "sjis", sjis);
    EXPECT_EQ(sjis, Conv("sjis", "u90", euc));
    EXPECT_EQ(std::string("\xB4\xC1"), Conv("u90", "sjis", "\x8A\xBF"));
    EXPECT_EQ("A\xE6\xBC\xA2", Conv("UTF8", "UCS2LE", std::string("A\0\x22\x6F", 4)));
    EXPECT_EQ("A\xE6\xBC\xA2", Conv("UTF8", "UCS2", std::string("\0A\x6F\x22", 4)));
}

TEST(QivCharConv, RefusesBadInputAndShortRoom) {
    EXPECT_EQ("ERR-1", Conv("UTF8", "sjis", "\x81"));  // a lead byte alone
    EXPECT_EQ("ERR-1", Conv("sjis", "UTF8", "\xC3\x28"));
    EXPECT_EQ("ERR-2", Conv("UTF8", "sjis", "\x8A\xBF\x8A\xBF", 4));

    int detail = 0;
    EXPECT_EQ(nullptr, PrCvStartCharConv("UTF8", "latin9", &detail));
    EXPECT_EQ(PRCV_DETAIL_BADCODE, detail);
    char buf[4];
    char* dst = buf;
    int room = 4;
    EXPECT_EQ(PRCV_ERR_HANDLE, PrCvCharConv(nullptr, "a", 1, &dst, &room));

    EXPECT_EQ(0, PrCvCharSetEnv(4, &detail));
    EXPECT_EQ(4, PrCvGetCharEnv());
    EXPECT_EQ(-1, PrCvCharSetEnv(1, &detail));
    EXPECT_EQ(PRCV_DETAIL_BADCODE, detail);
    PrCvCharResetEnv();
    EXPECT_EQ(0, PrCvGetCharEnv());
}
