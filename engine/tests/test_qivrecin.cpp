// Input records and item values: fields cut by input form and data kind,
// numbers scanned and zoned, the paired line buffers and their re-read
// modes, the data-line rules, the page image and media file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plat/kernel.h"
#include "qivcharconv.h"
#include "recordtest.h"

using recordtest::Def;
using recordtest::Mixed;
using scripttest::Show;

namespace {

// Numeric fields: the number scan, alignment on the decimal places and the sign zone.
class NumericFields : public recordtest::FormRun {};

// Show writes the sign zone of the last digit as a trailing + or -. PRICE has two decimal places,
// so -1,234.5 becomes the digits 000123450 with a minus, and 1.239 is cut to 123, not rounded. An
// unsigned item gets no zone for a positive number, but -12 still keeps its minus.
TEST_F(NumericFields, ScanAlignAndZone) {
    ASSERT_TRUE(Load("CARD", {{"PRICE"}, {"CODE"}}));
    MEDTBL* price = Item("PRICE");  // 9 bytes, 2 places
    MEDTBL* code = Item("CODE");    // 6 bytes, none
    // The currency sign is accepted only in front of the number, and its two-byte form only when
    // the input code is UTF-8. An empty field gives zeros, or blanks under KE_OPT_NUMNULL. The
    // literals with \xA5 are split because a hex escape would otherwise take the digits of 100
    // into itself.
    const struct {
        BYTE fieldType, delimiter;
        const char* text;
        MEDTBL* item;
        BYTE unsignedKind, inCode, numNull;
        const char* shown;  // "82" for message 82
    } cases[] = {
        {SCPT_FIELD_CSV, ',', "\"-1,234.5\",", price, 0, 0, 0, "000123450-"},
        {SCPT_FIELD_VARIABLE, '\t', "-1,234.5\t", price, 0, 0, 0, "000123450-"},
        {SCPT_FIELD_CSV, ',', "1234-,", price, 0, 0, 0, "82"},
        {SCPT_FIELD_CSV, ',', "\" 12 \",", code, 0, 0, 0, "000012+"},
        {SCPT_FIELD_CSV, ',', "\"12\"x,", code, 0, 0, 0, "82"},
        {SCPT_FIELD_CSV, ',', "\\100,", code, 0, 0, 0, "000100+"},
        {SCPT_FIELD_CSV, ',', "\xC2\xA5" "100,", code, 0, KE_CODE_UTF8, 0, "000100+"},
        {SCPT_FIELD_CSV, ',', "\xC2\xA5" "100,", code, 0, KE_CODE_SJIS, 0, "82"},
        {SCPT_FIELD_CSV, ',', "1\\00,", code, 0, 0, 0, "82"},
        {SCPT_FIELD_CSV, ',', "1234567890123456789,", code, 0, 0, 0, "82"},
        {SCPT_FIELD_CSV, ',', "1.2.3,", code, 0, 0, 0, "82"},
        {SCPT_FIELD_CSV, ',', "+-1,", code, 0, 0, 0, "82"},
        {SCPT_FIELD_CSV, ',', "1.239,", price, 0, 0, 0, "000000123+"},
        {SCPT_FIELD_CSV, ',', ",", code, 0, 0, 0, "000000+"},
        {SCPT_FIELD_CSV, ',', ",", code, 0, 0, KE_OPT_NUMNULL, "      "},
        {SCPT_FIELD_CSV, ',', "12,", code, MED_KIND_UNSIGNED, 0, 0, "000012"},
        {SCPT_FIELD_CSV, ',', "-12,", code, MED_KIND_UNSIGNED, 0, 0, "000012-"},
        {SCPT_FIELD_FIXED, 0, "  12  9", code, 0, 0, 0, "000012+"},
        {SCPT_FIELD_VARIABLE, SCPT_DELIM_SPACES, "7   8", code, 0, 0, 0, "000007+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enginetest::EventCapture events;
        // The environments live through the whole loop, so each row sets every value it depends
        // on, the zeros included.
        m_env.cFieldType = c.fieldType;
        m_env.cDelimiter = c.delimiter;
        m_keEnv.kecInDataCode = c.inCode;
        m_keEnv.kecOptFlags = c.numNull;
        // Replaces the kind that came from the form, which also removes the unsigned bit of an
        // earlier row.
        c.item->cDataKind = static_cast<BYTE>(MED_KIND_NUMERIC | c.unsignedKind);
        // The input length 4 counts only for the positional row, where "  12  9" is cut to "  12";
        // the delimited rows read longer numbers with the same argument. A null return means the
        // number was refused.
        const char* next = SetS9data(c.text, c.item, &m_env, 4, 0);
        if (std::string(c.shown) == "82") {
            EXPECT_EQ(next, nullptr);
            ASSERT_FALSE(scripttest::Messages(events).empty());
            EXPECT_EQ(scripttest::Messages(events)[0].number, 82);
            // After a refusal there is no value to compare, so the row ends here.
            continue;
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(Show(In(c.item->caName)), c.shown);
    }
}

// Text fields: CSV quoting, delimiters, fixed fields, cuts and padding.
class TextFields : public recordtest::FormRun {};

// In CSV a quote opens a quoted field only at its start and closes it only before a delimiter, so
// the inner quote of "a"b" stays text. Tab-separated fields take quotes as plain text, while
// fields separated by blanks honour them. A text longer than the item is cut to 7 bytes, but
// reading still moves on behind its delimiter.
TEST_F(TextFields, CutByInputForm) {
    ASSERT_TRUE(Load("CARD", {{"ZIP"}, {"KANA"}}));
    MEDTBL* zip = Item("ZIP");  // alphanumeric 7
    // The last column is where the next field starts. A delimiter is consumed, a line end is not,
    // so the fields that follow still meet it. In a fixed field with a delimiter the separator
    // after the 3 bytes is skipped too: "abc def" leaves "def". Without one the rest begins right
    // after the width.
    const struct {
        BYTE fieldType, delimiter;
        const char* text;
        int inLength;
        const char* value;
        const char* rest;
    } cases[] = {
        {SCPT_FIELD_CSV, ',', "\"a,b\",x", 0, "a,b    ", "x"},
        {SCPT_FIELD_CSV, ',', "a\"b,x", 0, "a\"b    ", "x"},
        {SCPT_FIELD_CSV, ',', "\"a\"b\",x", 0, "a\"b    ", "x"},
        {SCPT_FIELD_CSV, ',', "abcdefghij,x", 0, "abcdefg", "x"},
        {SCPT_FIELD_CSV, ',', "ab\nx", 0, "ab     ", "\nx"},
        {SCPT_FIELD_VARIABLE, '\t', "a b\tx", 0, "a b    ", "x"},
        {SCPT_FIELD_VARIABLE, '\t', "\"a\tb\"\tx", 0, "\"a     ", "b\"\tx"},
        {SCPT_FIELD_VARIABLE, SCPT_DELIM_SPACES, "ab    x", 0, "ab     ", "x"},
        {SCPT_FIELD_VARIABLE, SCPT_DELIM_SPACES, "\"a b\" x", 0, "a b    ", "x"},
        {SCPT_FIELD_FIXED, 0, "abcdefghij", 3, "abc    ", "defghij"},
        {SCPT_FIELD_FIXED, ' ', "abc def", 3, "abc    ", "def"},
        {SCPT_FIELD_FIXED, 0, "ab\n", 3, "ab     ", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_env.cFieldType = c.fieldType;
        m_env.cDelimiter = c.delimiter;
        const char* next = SetXdata(c.text, zip, &m_env, c.inLength, 0);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(In("ZIP"), c.value);
        EXPECT_STREQ(next, c.rest);
    }
    // Fixed fields cannot be delimited by runs of blanks.
    m_env.cFieldType = SCPT_FIELD_FIXED;
    // Fixed fields are cut by width, and this combination is answered with null and message 117
    // before any value is of interest.
    m_env.cDelimiter = SCPT_DELIM_SPACES;
    EXPECT_EQ(SetXdata("ab", zip, &m_env, 2, 0), nullptr);
    EXPECT_EQ(FirstNumber(), 117);
}

// KANA holds 8 bytes, so two characters of 2 bytes leave room for two full-width blanks, and the
// fifth of five characters is dropped. NAME holds 12 bytes, of which 2 are the length and 10 the
// text: nine letters and a two-byte character need 11, so the character goes as a whole and the
// length counts 9.
TEST_F(TextFields, KindsKeepTheirCharacters) {
    ASSERT_TRUE(Load("CARD", {{"NAME"}, {"KANA"}}));
    // Two-byte Shift-JIS characters written as bytes, so the test does not depend on the encoding
    // of the source file.
    const std::string a = "\x82\xa0", i = "\x82\xa2", u = "\x82\xa4", blank = "\x81\x40";
    const struct {
        const char* item;
        std::string text;
        std::string value;
    } cases[] = {
        // Japanese: 8 bytes, full-width blanks after the text.
        {"KANA", a + i + ",", a + i + blank + blank},
        {"KANA", a + i + u + a + i + ",", a + i + u + a},
        // Mixed: the length and the text, never half a character.
        {"NAME", "ab" + a + ",", Mixed("ab" + a, 12)},
        {"NAME", "abcdefghi" + a + ",", Mixed("abcdefghi", 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MEDTBL* m = Item(c.item);
        // The kind decides the setter, as each one pads and stores its values differently. MedKind
        // is used because cDataKind can carry further bits.
        const char* next = MedKind(m) == MED_KIND_JAPANESE ? SetNdata(c.text.c_str(), m, &m_env, 0, 0)
                                                           : SetMdata(c.text.c_str(), m, &m_env, 0, 0);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(In(c.item), c.value);
    }
}

// A field longer than its item is cut after its last whole character in
// the input code; the byte count of the item stays the limit.
TEST_F(TextFields, CutsKeepWholeCharacters) {
    ASSERT_TRUE(Load("CARD", {{"ZIP"}, {"NAME"}}));
    const std::string sjisA = "\x82\xa0", utf8A = "\xe3\x81\x82";
    // Worked for ZIP with 7 bytes: six letters and a two-byte character need 8, so six letters and
    // a blank remain; in UTF-8, four letters and a three-byte character fill the 7 exactly and
    // stay. The positional row is limited by its input length first: "ab" and three bytes need 5,
    // but only 4 belong to the field. NAME has ten bytes of text, so seven letters and a
    // three-byte character just fit.
    const struct {
        BYTE inCode;
        const char* item;
        std::string text;
        int inLength;  // positional fields when above 0
        std::string value;
    } cases[] = {
        // Alphanumeric 7 bytes.
        {KE_CODE_SJIS, "ZIP", "abcdef" + sjisA + ",", 0, "abcdef "},
        {KE_CODE_UTF8, "ZIP", "abcde" + utf8A + ",", 0, "abcde  "},
        {KE_CODE_UTF8, "ZIP", "abcd" + utf8A + ",", 0, "abcd" + utf8A},
        {KE_CODE_UTF8, "ZIP", "ab" + utf8A + "cd", 4, "ab     "},
        // Mixed 12 bytes: the length word and ten bytes of text.
        {KE_CODE_SJIS, "NAME", "abcdefghi" + sjisA + ",", 0, Mixed("abcdefghi", 12)},
        {KE_CODE_SJIS, "NAME", "abcdefghij" + sjisA + ",", 0, Mixed("abcdefghij", 12)},
        {KE_CODE_UTF8, "NAME", "abcdefgh" + utf8A + ",", 0, Mixed("abcdefgh", 12)},
        {KE_CODE_UTF8, "NAME", "abcdefg" + utf8A + ",", 0, Mixed("abcdefg" + utf8A, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_keEnv.kecInDataCode = c.inCode;
        // The input length chooses the input form as well: above 0 the field is positional without
        // a delimiter, otherwise it is CSV.
        m_env.cFieldType = c.inLength ? SCPT_FIELD_FIXED : SCPT_FIELD_CSV;
        m_env.cDelimiter = c.inLength ? 0 : ',';
        MEDTBL* m = Item(c.item);
        const char* next = MedKind(m) == MED_KIND_MIXED ? SetMdata(c.text.c_str(), m, &m_env, c.inLength, 0)
                                                        : SetXdata(c.text.c_str(), m, &m_env, c.inLength, 0);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(In(c.item), c.value);
    }
    m_keEnv.kecInDataCode = 0;
}

// The last byte holds the digit in its low half and the sign in its high half: 0x42 is a positive
// 2, 0x52 a negative 2, and a plain digit such as 0x32 stays as it is. The minus moves to the
// front, so the text grows by one byte in place and the caller's buffer needs room for it.
TEST(ZonedText, Zone2Str) {
    const struct {
        std::string zoned, text;
    } cases[] = {{"001\x42", "0012"}, {"001\x52", "-0012"}, {"0012", "0012"}, {"", ""}};
    for (const auto& c : cases) {
        // Filled with zeros, so the text is terminated although the copy below leaves out the
        // terminator.
        char buf[16] = {};
        std::memcpy(buf, c.zoned.data(), c.zoned.size());
        Zone2Str(buf);
        EXPECT_EQ(std::string(buf), c.text) << c.zoned;
    }
}

// Records: the line buffers as a pair, the re-read modes and the line rules.
class Records : public recordtest::FormRun {};

// Three records are read forward, with the earlier ones asked for again in between. The re-reads
// take their lines from the buffers and do not move the file: after going back to 1 and then to 2,
// the next plain read still delivers 3.
TEST_F(Records, PairedBuffersAndReReads) {
    ASSERT_TRUE(Load("CARD", {{"CODE"}}));
    Input("1\n\n2\r\n3\n");
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
    EXPECT_EQ(Show(In("CODE")), "000001+");
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);  // the empty line is skipped
    EXPECT_EQ(Show(In("CODE")), "000002+");
    // The save buffer holds the record before the current one with its line end. The skipped empty
    // line did not take its place.
    EXPECT_STREQ(caInSave, "1\n");
    cBunkaif = KE_REREAD_PREVIOUS;
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
    EXPECT_EQ(Show(In("CODE")), "000001+");
    cBunkaif = KE_REREAD_CURRENT;
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
    EXPECT_EQ(Show(In("CODE")), "000002+");
    // Back to normal reading; the two modes before it repeat a record instead of fetching one.
    cBunkaif = KE_REREAD_NONE;
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
    EXPECT_EQ(Show(In("CODE")), "000003+");
    EXPECT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_END);
}

// The first record is a plain 1 in every case, so the rule under test meets the second one. The
// limit counts the line without its line feed: 32767 blanks and one digit make 32768 bytes and
// pass, while 40000 digits are refused with 288.
TEST_F(Records, LineRules) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        BYTE inCode, fieldType;
        std::string data;
        int rc, message;
        const char* code;
    } cases[] = {
        {"byte-order mark on a later line", KE_CODE_UTF8, SCPT_FIELD_CSV, "1\n" + bom + "7\n", 0, 0, "000007+"},
        {"form feed record of a print file", KE_CODE_SJIS, SCPT_FIELD_PRO, "1\n\x0C\n8\n", 0, 0, "000008+"},
        {"a record over 32 KB", KE_CODE_SJIS, SCPT_FIELD_CSV, "1\n" + std::string(40000, '9') + "\n", -1, 288,
         nullptr},
        {"at the limit", KE_CODE_SJIS, SCPT_FIELD_CSV, "1\n" + std::string(32767, ' ') + "5\n", 0, 0, "000005+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::EventCapture events;
        ASSERT_TRUE(Load("CARD", {{"CODE"}}));
        m_keEnv.kecInDataCode = c.inCode;
        m_env.cFieldType = c.fieldType;
        // The print file form separates its fields by blanks here, the CSV form by commas.
        m_env.cDelimiter = c.fieldType == SCPT_FIELD_PRO ? ' ' : ',';
        Input(c.data);
        ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
        EXPECT_EQ(DataRead(&m_env, KE_READ_RECORD), c.rc);
        auto m = scripttest::Messages(events);
        EXPECT_EQ(m.empty() ? 0 : m[0].number, c.message);
        // The refused record has no value to compare.
        if (c.code) {
            EXPECT_EQ(Show(In("CODE")), c.code);
        }
        // Each case opens its own input file, so this one is closed, its pointer cleared and the
        // record buffers released before the next Load.
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
    }
}

// Bytes the input code cannot hold, read from the file in every code: a
// malformed character is one "?" of its field and never takes the delimiter,
// the quote or the line end after it; a NUL byte is dropped; 0x1A ends the
// data only as the last byte of the file. Each record shows as "ZIP|CODE;".
TEST_F(Records, BadBytesInEveryCode) {
    // Turns ASCII into UCS-2 little endian by putting a zero byte after each character, so "A"
    // becomes 41 00. That is enough for the bytes below 0x80 that the rows pass in, the NUL and
    // 0x1A among them.
    auto le = [](const std::string& ascii) {
        std::string out;
        for (char c : ascii) out += {c, '\0'};
        return out;
    };
    // The NUL needs an explicit count, since a string built from a literal "\0" would be empty.
    const std::string nul(1, '\0'), mark = "\x1A", line = enginetest::Sjis("行目");
    const struct {
        const char* what;
        BYTE inCode;
        std::string data;
        std::string records;
        int message;
        std::string named = "";  // what the message names: the field and the record's line
    } cases[] = {
        {"utf-8 lead byte before the delimiter", KE_CODE_UTF8, "ab\xC3,12\n", "ab?    |000012+;", 0},
        {"utf-8 three-byte lead", KE_CODE_UTF8, "ab\xE6,12\n", "ab?    |000012+;", 0},
        {"utf-8 cut three-byte character", KE_CODE_UTF8, "ab\xE6\x97,12\n", "ab?    |000012+;", 0},
        {"utf-8 stray trail byte", KE_CODE_UTF8, "\x80x,12\n", "?x     |000012+;", 0},
        {"utf-8 surrogate", KE_CODE_UTF8, "\xED\xA0\x80,12\n", "???    |000012+;", 0},
        {"utf-8 whole character", KE_CODE_UTF8, "a\xE6\x97\xA5,12\n", "a\xE6\x97\xA5   |000012+;", 0},
        {"utf-8 lead byte before the quote", KE_CODE_UTF8, "\"ab\xC3\",12\n", "ab?    |000012+;", 0},
        {"utf-8 lead byte before the line end", KE_CODE_UTF8, "ab\xC3\n3,4\n",
         "ab?    |000000+;3      |000004+;", 0},
        {"utf-8 lead byte in a number", KE_CODE_UTF8, "1,1\n\nab,1\xC3\n", "1      |000001+;ab     |", 82,
         "CODE: 3" + line},
        {"shift-jis lead byte before the delimiter", KE_CODE_SJIS, "A1\x81,12\n", "A1?    |000012+;", 0},
        {"shift-jis lead byte before the line end", KE_CODE_SJIS, "A1\x81\n", "A1?    |000000+;", 0},
        {"shift-jis bytes of no character", KE_CODE_SJIS, "\x80\xA0\xFD\xFF\xB1,12\n", "????\xB1  |000012+;", 0},
        {"shift-jis trail byte 0x5C", KE_CODE_SJIS, "A\x95\x5C,12\n", "A\x95\x5C    |000012+;", 0},
        {"euc lead byte before the delimiter", KE_CODE_EUC, "A\xB4,12\n", "A?     |000012+;", 0},
        {"euc cut three-byte character", KE_CODE_EUC, "A\x8F\xA1,12\n", "A?     |000012+;", 0},
        {"euc whole character", KE_CODE_EUC, "A\xB4\xC1,12\n", "A\xB4\xC1    |000012+;", 0},
        {"ucs-2 lone byte at the end", KE_CODE_UCS2LE, le("ab,1\ncd,") + "x", "ab     |000001+;cd     |", 82,
         "CODE: 2" + line},
        {"ucs-2 surrogate unit", KE_CODE_UCS2LE, le("A") + std::string("\x00\xD8", 2) + le(",12\n"), "A?     |000012+;", 0},
        {"NUL in a number", KE_CODE_UTF8, "A,1" + nul + "00\n", "A      |000100+;", 0},
        {"NUL in a text", KE_CODE_SJIS, "A" + nul + "HID,100\n", "AHID   |000100+;", 0},
        {"NUL unit", KE_CODE_UCS2LE, le("A" + nul + "B,7\n"), "AB     |000007+;", 0},
        {"0x1A inside the file", KE_CODE_SJIS, "ab,1\n" + mark + "c,2\n",
         "ab     |000001+;" + mark + "c     |000002+;", 0},
        {"0x1A as the last byte", KE_CODE_SJIS, "ab,1\n" + mark, "ab     |000001+;", 0},
        {"0x1A unit inside the file", KE_CODE_UCS2LE, le("ab,1\n" + mark + "c,2\n"),
         "ab     |000001+;" + mark + "c     |000002+;", 0},
        {"0x1A unit as the last one", KE_CODE_UCS2LE, le("ab,1\n" + mark), "ab     |000001+;", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::EventCapture events;
        ASSERT_TRUE(Load("CARD", {{"ZIP"}, {"CODE"}}));
        m_keEnv.kecInDataCode = c.inCode;
        if (c.inCode == KE_CODE_UCS2LE)
            m_keEnv.kecCnvHandle[KE_CNV_UCS2] = PrCvStartCharConv("UTF8", "UCS2LE", nullptr);
        Input(c.data);
        std::string records;
        int rc = 0;
        // Collects records until the read returns anything but OK, which is either the end of the
        // data or a refusal; rc keeps which one it was.
        while ((rc = DataRead(&m_env, KE_READ_RECORD)) == KE_READ_OK)
            records += In("ZIP") + "|" + Show(In("CODE")) + ";";
        // A refused record leaves the loop before it is added. ZIP comes before CODE and was
        // already cut when the number failed, so its value is added here to show that the damage
        // did not reach the field before it.
        if (c.message) records += In("ZIP") + "|";
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(rc, c.message ? -1 : KE_READ_END);
        auto m = scripttest::Messages(events);
        EXPECT_EQ(m.empty() ? 0 : m[0].number, c.message);
        if (c.message) {
            // An empty value list is compared as an empty text, so the row fails with a readable
            // difference instead of reading past the list.
            EXPECT_EQ(m[0].values.empty() ? "" : m[0].values[0], c.named);
        }
        PrCvEndCharConv(m_keEnv.kecCnvHandle[KE_CNV_UCS2]);
        // Cleared so that the next row, which may use another input code, does not find a handle
        // that was already ended.
        m_keEnv.kecCnvHandle[KE_CNV_UCS2] = nullptr;
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
    }
}

// The input lengths in the entries are bytes, 6 and 2, which make 3 characters and 1 at two bytes
// each. The byte-order mark is not counted to the first field. The line is built with an explicit
// length because it is full of zero bytes, and its literal is split before the 4 because \0
// followed by 4 would be read as one octal escape.
TEST_F(Records, Ucs2LinesAreCutByCharacters) {
    ASSERT_TRUE(Load("CARD", {{"ZIP", OPE_NONE, 6}, {"CODE", OPE_NONE, 2}}));
    m_keEnv.kecInDataCode = KE_CODE_UCS2LE;
    m_env.cFieldType = SCPT_FIELD_FIXED;
    m_env.cDelimiter = 0;
    int detail = 0;
    m_keEnv.kecCnvHandle[KE_CNV_UCS2] = PrCvStartCharConv("UTF8", "UCS2LE", &detail);
    // Without a converter the read below would say nothing about the cut, so the test stops here.
    ASSERT_NE(m_keEnv.kecCnvHandle[KE_CNV_UCS2], nullptr);
    // A byte-order mark, then "abc4" and a line feed: 3 characters for the
    // first field (an input length of 6 bytes), then 1 for the second.
    std::string line = std::string("\xFF\xFE", 2) + std::string("a\0b\0c\0" "4\0\n\0", 10);
    Input(line);
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
    EXPECT_EQ(In("ZIP"), "abc    ");
    EXPECT_EQ(Show(In("CODE")), "000004+");
    PrCvEndCharConv(m_keEnv.kecCnvHandle[KE_CNV_UCS2]);
}

// The page image: blanks by kind, zoned values in their slots, prefixes.
class PageImage : public recordtest::FormRun {};

// The entries are checked against their items before the run reads any
// record: repeat counts and operators where the form cannot take them.
TEST_F(Records, EntriesCheckedAgainstTheForm) {
    // The changes are made once and stay for all rows; every row loads its form anew. No input
    // file is set up, so each message comes from Load itself.
    auto& card = m_forms.forms["CARD"];
    card.items[1].sRepeat = 3;  // CODE repeats three times
    FRITEM addr = enginetest::FixItem(FR_TYPE_RECORD, "RC0001", "ADDR", 0, 0);
    addr.sMembers = 2;
    card.items.push_back(addr);
    card.items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, "AN0008", "CITY", 5, 56));
    card.items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, "AN0009", "TOWN", 3, 61));
    // The last value of a full entry is its repeat count. CODE repeats three times in the form, so
    // 2 and 3 pass and 4 gives 86. NAME does not repeat and DQTY is a body item, and a count of 2
    // is refused with 95 for both. The group item ADDR takes neither an operator such as SUM nor a
    // count.
    const struct {
        const char* form;
        Def def;
        int message;
    } cases[] = {
        {"CARD", {"CODE", OPE_NONE, 0, 0, "", 3}, 0},
        {"CARD", {"CODE", OPE_NONE, 0, 0, "", 2}, 0},
        {"CARD", {"CODE", OPE_NONE, 0, 0, "", 4}, 86},
        {"CARD", {"NAME", OPE_NONE, 0, 0, "", 2}, 95},
        {"COLUMN", {"DQTY", OPE_NONE, 0, 0, "", 2}, 95},
        {"CARD", {"ADDR", OPE_SUM}, 114},
        {"CARD", {"ADDR", OPE_NONE, 0, 0, "", 2}, 114},
        // SHARED is no operator a group item refuses; this record shares
        // no record area, though.
        {"CARD", {"ADDR", OPE_SHARED}, 141},
        {"CARD", {"NOSUCH"}, 43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.def.name + " " + std::to_string(c.message));
        // The fixture's capture is emptied instead of replaced, so that FirstNumber reports the
        // message of this row.
        m_events.events.clear();
        EXPECT_EQ(c.message == 0, Load(c.form, {c.def}));
        EXPECT_EQ(c.message, FirstNumber());
        // Both are released after each row, whether Load succeeded or not, so that no row starts
        // with the tables of the one before.
        KeRecInFree();
        MedInfoFree();
    }
}

TEST_F(PageImage, BlankStateAndSlotsOfTheColumnForm) {
    ASSERT_TRUE(Load("COLUMN", {{"TITLE"}, {"DQTY"}, {"DNAME"}}));
    // Filled with question marks, so a byte that nothing writes stays visible.
    std::string page(static_cast<size_t>(m_env.iPageLength), '?');
    // Each item points at its value, behind the prefix. The pointers lead into the string's own
    // memory, so the page must not be resized while they are in use.
    for (MEDTBL** p = pMedTbl; *p; ++p) (*p)->pValue = page.data() + (*p)->sOffset;
    ASSERT_EQ(BufferInit(pMedTbl, m_env.iBodyLineLen, m_env.iBodyLines, 0, &m_env), 0);
    EXPECT_EQ(page.substr(0, 13), std::string(3, '\0') + Mixed("", 10));
    EXPECT_EQ(page.substr(33, 8), std::string(3, '\0') + "00000");      // DQTY, line 0
    EXPECT_EQ(page.substr(33 + 9 * 19, 8), std::string(3, '\0') + "00000");  // DQTY, line 9
    // 212 is the end of the ten body lines, 22 + 10 * 19, and the start of PG's slot.
    EXPECT_EQ(page.substr(212), "????????");  // PG has no entry: untouched

    // The fields follow the order of the entries, not that of the form, so -5 goes to DQTY and ab
    // to DNAME.
    Input("T,-5,ab\n");
    ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
    // DataRead has to come first, because it fills the item values that are placed on the page
    // here. Items marked MED_FLAG_NODEF are passed over.
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if (!((*p)->cFlags & MED_FLAG_NODEF)) {
            ASSERT_EQ(RecDataSet(&m_env, *p, 3, 1, 0), 0);
        }
    // TITLE is a head item, so the line number 3 given to every item does not move it; DQTY and
    // DNAME land 3 * 19 = 57 bytes further down.
    EXPECT_EQ(page.substr(3, 10), Mixed("T", 10));
    EXPECT_EQ(Show(page.substr(36 + 3 * 19, 5)), "0000" "5-");
    EXPECT_EQ(page.substr(25 + 3 * 19, 8), Mixed("ab", 8));
    EXPECT_EQ(page.substr(36, 5), "00000");  // line 0 untouched

    // A new page that starts with line 3: line 3 moves to line 0.
    ASSERT_EQ(BufferInit(pMedTbl, m_env.iBodyLineLen, m_env.iBodyLines, 4, &m_env), 0);
    EXPECT_EQ(Show(page.substr(36, 5)), "00005-");
    // The place the line came from is blank again, so its values do not appear twice.
    EXPECT_EQ(page.substr(36 + 3 * 19, 5), "00000");
    EXPECT_EQ(page.substr(3, 10), Mixed("T", 10));  // head items stay
}

// Media file names from the data name files of the media folder only.
TEST_F(PageImage, MediaNamesStayInTheMediaFolder) {
    namespace fs = std::filesystem;
    // A link is judged by its target: in.bmp leads to a file in the folder and is accepted,
    // out.bmp leads outside and is refused. Names with a slash, a backslash, a drive or ".." are
    // refused. An empty name and a missing file pass, so this check does not tell whether the file
    // exists.
    const std::string folder = enginetest::NativePath("media");
    fs::create_directories(folder + "/sub");
    enginetest::WriteFile("media/logo.bmp", "x");
    enginetest::WriteFile("secret.bmp", "x");
    // With an error code the calls do not throw, for example when a link is still there from an
    // earlier run.
    std::error_code ec;
    fs::create_symlink(enginetest::NativePath("secret.bmp"), folder + "/out.bmp", ec);
    fs::create_symlink(folder + "/logo.bmp", folder + "/in.bmp", ec);
    std::string sys = enginetest::SysPath("media");
    std::strncpy(m_env.caMedDir, sys.c_str(), sizeof m_env.caMedDir - 1);
    const struct {
        const char* name;
        int rc;
    } cases[] = {{"logo.bmp", 0}, {"in.bmp", 0}, {"missing.bmp", 0}, {"", 0},
                 {"out.bmp", -1}, {"../secret.bmp", -1}, {"sub/logo.bmp", -1}, {"sub\\logo.bmp", -1},
                 {"..", -1}, {"c:logo.bmp", -1}};
    for (const auto& c : cases) {
        enginetest::EventCapture events;
        EXPECT_EQ(KeMediaNameCheck(&m_env, c.name, std::string::npos), c.rc) << c.name;
        auto m = scripttest::Messages(events);
        // Every refusal reports 295, and an accepted name reports nothing, a missing file
        // included.
        EXPECT_EQ(m.empty() ? 0 : m[0].number, c.rc ? 295 : 0) << c.name;
    }
}

}  // namespace
