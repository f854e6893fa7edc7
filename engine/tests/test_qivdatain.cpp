// Input lines in every input code, with and without a byte-order mark, and
// the line limits of the record reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "enginetest.h"
#include "keenv.h"
#include "qivcharconv.h"
#include "qivdatain.h"

using enginetest::Sjis;

namespace {

std::string Le(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += {static_cast<char>(c & 0xff), static_cast<char>(c >> 8)};
    return out;
}

std::string Be(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += {static_cast<char>(c >> 8), static_cast<char>(c & 0xff)};
    return out;
}

struct Reader {
    QIVFILE* file = nullptr;
    PRCVHANDLE conv = nullptr;
    int code = 0;
    std::vector<char> buf = std::vector<char>(KE_DATA_WIDE_ROOM);
    Reader(const std::string& bytes, int inCode) : code(inCode) {
        file = Qiv1Win32_fopen(enginetest::WriteFile("input.dat", bytes).c_str(), "r");
        EXPECT_NE(nullptr, file);
        if (code == KE_CODE_UCS2LE) conv = PrCvStartCharConv("UTF8", "UCS2LE", nullptr);
        if (code == KE_CODE_UCS2BE) conv = PrCvStartCharConv("UTF8", "UCS2", nullptr);
    }
    ~Reader() {
        Qiv1Win32_fclose(file);
        PrCvEndCharConv(conv);
    }
    char* Read() {
        bool wide = code == KE_CODE_UCS2LE || code == KE_CODE_UCS2BE;
        return KeDataFgets(buf.data(), wide ? KE_DATA_READ_WIDE : KE_DATA_READ_BYTES, file, code, conv);
    }
    // The lines up to the end, joined by "|".
    std::string All() {
        std::string out;
        while (char* line = Read()) {
            if (line == KE_FGETS_TOOLONG || line == KE_FGETS_CNVERR || line == KE_FGETS_NOCNV)
                return out + "<fail>";
            out += std::string(line) + "|";
        }
        return out;
    }
};

}  // namespace

TEST(InputLines, EveryCodeWithAndWithoutByteOrderMark) {
    const std::string sjis = Sjis("漢字,1\r\nカナ,2\n");
    const std::string euc = "\xB4\xC1\xBB\xFA,1\r\n\xA5\xAB\xA5\xCA,2\n";
    const std::string utf8Lines = "漢字,1\n|カナ,2\n|";
    const std::u16string wide = u"漢字,1\r\nカナ,2\n";
    const struct {
        const char* name;
        int code;
        std::string bytes;
        std::string lines;
    } cases[] = {
        {"sjis", KE_CODE_SJIS, sjis, Sjis("漢字,1\n|カナ,2\n|")},
        {"euc", KE_CODE_EUC, euc, "\xB4\xC1\xBB\xFA,1\n|\xA5\xAB\xA5\xCA,2\n|"},  // passed on in its own code
        {"utf8", KE_CODE_UTF8, "漢字,1\r\nカナ,2\n", utf8Lines},
        // The mark is removed at the start of every line, not only the first.
        {"utf8 bom", KE_CODE_UTF8, "\xEF\xBB\xBF漢字,1\r\n\xEF\xBB\xBFカナ,2\n", utf8Lines},
        {"ucs2le", KE_CODE_UCS2LE, Le(wide), utf8Lines},
        {"ucs2le bom", KE_CODE_UCS2LE, Le(u"\uFEFF" + wide), utf8Lines},
        {"ucs2be", KE_CODE_UCS2BE, Be(wide), utf8Lines},
        {"ucs2be bom", KE_CODE_UCS2BE, Be(u"\uFEFF" + wide), utf8Lines},
    };
    for (const auto& c : cases) {
        Reader r(c.bytes, c.code);
        EXPECT_EQ(c.lines, r.All()) << c.name;
    }
}

// 32,768 bytes before the line feed are accepted, one more is too long; for
// UCS-2, 16,384 characters are accepted and the 16,385th is too long.
TEST(InputLines, LongestLines) {
    for (int code : {KE_CODE_SJIS, KE_CODE_UTF8}) {
        std::string ok(KE_DATA_LINE_MAX, 'a');
        Reader accepted(ok + "\r\nb\n", code);
        char* line = accepted.Read();
        ASSERT_NE(KE_FGETS_TOOLONG, line);
        EXPECT_EQ(ok + "\n", std::string(line));
        Reader refused(ok + "a\n", code);
        EXPECT_EQ(KE_FGETS_TOOLONG, refused.Read());
    }
    for (int code : {KE_CODE_UCS2LE, KE_CODE_UCS2BE}) {
        auto enc = code == KE_CODE_UCS2LE ? Le : Be;
        std::u16string chars(KE_DATA_LINE_MAX / 2, u'\u3042');  // あ
        Reader accepted(enc(chars + u"\r\n"), code);
        char* line = accepted.Read();
        ASSERT_NE(KE_FGETS_TOOLONG, line);
        EXPECT_EQ(KE_DATA_LINE_MAX / 2 * 3 + 1, static_cast<int>(std::strlen(line)));
        Reader refused(enc(chars + u"\u3042\n"), code);
        EXPECT_EQ(KE_FGETS_TOOLONG, refused.Read());
    }
}

TEST(InputLines, ConverterMissingOrFailing) {
    Reader noConverter(Le(u"a\n"), KE_CODE_UCS2LE);
    PrCvEndCharConv(noConverter.conv);
    noConverter.conv = nullptr;
    EXPECT_EQ(KE_FGETS_NOCNV, noConverter.Read());

    // A converter that cannot take the line's characters (a lone surrogate
    // reads as "?" before any converter sees it).
    Reader bad(Le(u"a\u00E9b\n"), KE_CODE_UCS2LE);
    PrCvEndCharConv(bad.conv);
    bad.conv = PrCvStartCharConv("sjis", "UCS2LE", nullptr);
    ASSERT_NE(nullptr, bad.conv);
    EXPECT_EQ(KE_FGETS_CNVERR, bad.Read());
}
