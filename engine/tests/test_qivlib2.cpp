// The arithmetic, total, page-number and assignment operators on items
// built in memory: every operator, every rounding mode, the store rule and
// the messages of the operators.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "enginetest.h"
#include "qiverr.h"
#include "qivlib2.h"
#include "qivscpt.h"
#include "scripttest.h"

using scripttest::FirstMessage;
using scripttest::Items;
using scripttest::Show;

namespace {

class Operators : public ::testing::Test {
protected:
    void SetUp() override {
        iZeroDiv = -1;
        iRepeat = 1;
        iFreep = 1000;
        iKePrefixLen = 0;
        iBPageNo = 0;
        cPatGrp = 0;
        pKeEnv = nullptr;
    }
    void TearDown() override {
        pKeEnv = nullptr;
        iKePrefixLen = 0;
    }
    Items m_items;
};

void Operands(MEDTBL* item, BYTE code, const char* first, const char* second = "") {
    item->cOpe = code;
    std::strcpy(item->caOpe1, first);
    std::strcpy(item->caOpe2, second);
}

}  // namespace

// The four arithmetic operators with constants, with each rounding mode and
// the store rule (the result's decimals lined up with the item's, integer
// digits dropped from the left, the sign in the last digit).
TEST_F(Operators, ArithmeticWithEveryRoundingMode) {
    struct Case {
        BYTE code;
        const char* first;
        const char* second;
        int length, places;
        bool unsignedItem;
        const char* down;
        const char* half;
        const char* up;
    } cases[] = {
        {OPE_ADD, "0.5", "0.25", 2, 1, false, "07+", "08+", "08+"},
        {OPE_ADD, "-0.5", "-0.25", 2, 1, false, "07-", "08-", "08-"},
        {OPE_SUB, "1", "3", 3, 0, false, "002-", "002-", "002-"},
        {OPE_SUB, "1", "3", 3, 0, true, "002", "002", "002"},
        {OPE_MUL, "1.5", "2.25", 5, 3, false, "03375+", "03375+", "03375+"},
        {OPE_MUL, "1.5", "2.25", 3, 1, false, "033+", "034+", "034+"},
        {OPE_MUL, "12345", "1", 3, 0, false, "345+", "345+", "345+"},
        {OPE_DIV, "10", "3", 4, 2, false, "0333+", "0333+", "0334+"},
        {OPE_DIV, "-2", "3", 3, 1, false, "006-", "007-", "007-"},
        {OPE_ADD, "999.95", "0", 4, 1, false, "9999+", "0000+", "0000+"},
    };
    for (const auto& c : cases) {
        for (char round : {'D', 'H', 'U'}) {
            Items items;
            MEDTBL* t = items.Numeric("T", c.length, c.places);
            if (c.unsignedItem) t->cDataKind |= MED_KIND_UNSIGNED;
            Operands(t, c.code, c.first, c.second);
            ASSERT_EQ(OPE_OK, enginetest::RunOperator(items.Table(), t, round)) << c.first << " " << c.second;
            const char* expected = round == 'D' ? c.down : round == 'H' ? c.half : c.up;
            EXPECT_EQ(expected, Show(items.Value(t)))
                << int(c.code) << " " << c.first << " " << c.second << " " << round;
        }
    }
}

// A result too long for its item keeps its rightmost digits, as the operator is meant to,
// and the drop is traced.
TEST_F(Operators, IntegerTruncationIsTraced) {
    MEDTBL* t = m_items.Numeric("T", 3);
    Operands(t, OPE_ADD, "12345", "0");
    enginetest::TraceCapture traces;
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(m_items.Table(), t, 'D'));
    EXPECT_EQ("345+", Show(m_items.Value(t)));
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("digits dropped: T 12345"));
}

// Item operands, division rules and the operators' failures and messages.
TEST_F(Operators, ItemOperandsAndFailures) {
    MEDTBL* a = m_items.Numeric("A", 5, 2);
    MEDTBL* b = m_items.Numeric("B", 3);
    MEDTBL* c = m_items.Numeric("C", 3, 1);
    MEDTBL* r = m_items.Numeric("R", 3, 0, 4);
    MEDTBL* empty = m_items.Numeric("E", 3);
    MEDTBL* t = m_items.Numeric("T", 6, 2);
    m_items.SetNumber(a, "12.34");
    m_items.SetNumber(b, "-2");
    m_items.SetNumber(c, "2.0");
    MEDTBL** table = m_items.Table();

    Operands(t, OPE_ADD, "A", "B");
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, t, 'D'));
    EXPECT_EQ("001034+", Show(m_items.Value(t)));
    Operands(t, OPE_DIV, "A", "B");
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, t, 'D'));
    EXPECT_EQ("000617-", Show(m_items.Value(t)));

    struct Failure {
        BYTE code;
        const char* first;
        const char* second;
        int result;
        const char* message;
    } failures[] = {
        {OPE_DIV, "A", "C", OPE_FAILED, "none"},    // a divisor item with decimal places
        {OPE_DIV, "A", "2.5", OPE_FAILED, "none"},  // a divisor with a point
        {OPE_DIV, "A", "0", OPE_FAILED, "none"},    // ZERODIV ERR
        {OPE_ADD, "A", "E", OPE_FAILED, "none"},    // an item without a value: message 46 by the caller
        {OPE_ADD, "A", "NOSUCH", OPE_REPORTED, "53@NOSUCH"},
        {OPE_ADD, "A", "R", OPE_REPORTED, "87@T"},  // repeat counts differ
        {OPE_MEAN, "E", "", OPE_REPORTED, "53@E"},
        {OPE_ALL, "1", "", OPE_FAILED, "none"},  // ALL takes an item
    };
    for (const auto& f : failures) {
        enginetest::EventCapture events;
        Operands(t, f.code, f.first, f.second);
        EXPECT_EQ(f.result, enginetest::RunOperator(table, t, 'D')) << f.first << " " << f.second;
        EXPECT_EQ(f.message, FirstMessage(events)) << f.first << " " << f.second;
    }
    iZeroDiv = 1;
    Operands(t, OPE_DIV, "A", "0");
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, t, 'D'));
    EXPECT_EQ("000000+", Show(m_items.Value(t)));
    (void)empty;
    (void)r;
}

// The running totals: SUM, MEAN (the total itself stays undivided), MAX,
// MIN, CNT, and ALL over the occurrences of a repeated item.
TEST_F(Operators, Totals) {
    MEDTBL* v = m_items.Numeric("V", 4, 1);
    MEDTBL* rep = m_items.Numeric("REP", 2, 0, 3);
    MEDTBL* sum = m_items.Numeric("SUM", 4, 1);
    MEDTBL* mean = m_items.Numeric("MEAN", 4, 2);
    MEDTBL* max = m_items.Numeric("MAX", 3, 1);
    MEDTBL* min = m_items.Numeric("MIN", 3, 1);
    MEDTBL* cnt = m_items.Numeric("CNT", 2);
    MEDTBL* all = m_items.Numeric("ALL", 3, 0, 3);
    MEDTBL** table = m_items.Table();
    Operands(sum, OPE_SUM, "V");
    Operands(mean, OPE_MEAN, "V");
    Operands(max, OPE_MAX, "V");
    Operands(min, OPE_MIN, "V");
    Operands(cnt, OPE_CNT, "");
    const char* inputs[] = {"1.5", "4", "-0.5"};
    const char* sums[] = {"0015+", "0055+", "0050+"};
    const char* means[] = {"0150+", "0275+", "0166+"};
    const char* maxes[] = {"015+", "040+", "040+"};
    const char* mins[] = {"015+", "015+", "005-"};
    for (int i = 0; i < 3; ++i) {
        m_items.SetNumber(v, inputs[i]);
        for (MEDTBL* item : {sum, mean, max, min, cnt})
            ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, item, 'D')) << item->caName;
        EXPECT_EQ(sums[i], Show(m_items.Value(sum)));
        EXPECT_EQ(means[i], Show(m_items.Value(mean)));
        EXPECT_EQ(maxes[i], Show(m_items.Value(max)));
        EXPECT_EQ(mins[i], Show(m_items.Value(min)));
        EXPECT_EQ(std::string("0") + char('1' + i) + "+", Show(m_items.Value(cnt)));
    }
    for (int i = 0; i < 3; ++i) m_items.SetNumber(rep, std::to_string(10 * (i + 1)), i);
    Operands(all, OPE_ALL, "REP");
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, all, 'D'));
    EXPECT_EQ("060+", Show(m_items.Value(all, 0)));
}

// Page, line and body numbers: seven digits, zero-filled for a longer item,
// the rightmost ones for a shorter one; the BPAGE number of the page writer.
TEST_F(Operators, PageNumbers) {
    MEDTBL* short3 = m_items.Numeric("P3", 3);
    MEDTBL* long9 = m_items.Numeric("P9", 9);
    MEDTBL* bpage = m_items.Numeric("BP", 4);
    MEDTBL* body = m_items.Add("BODY", MED_KIND_MIXED, 2);
    bpage->cOpe = OPE_BPAGE;
    MEDTBL** table = m_items.Table();
    ASSERT_EQ(OPE_OK, OperatePgeLin(table, short3, 0, 0, 1234));
    EXPECT_EQ("234", m_items.Value(short3));
    ASSERT_EQ(OPE_OK, OperatePgeLin(table, long9, 0, 0, 1234));
    EXPECT_EQ("000001234", m_items.Value(long9));
    iBPageNo = 7;
    ASSERT_EQ(OPE_OK, OperatePgeLin(table, bpage, 0, 0, 1));
    EXPECT_EQ("0007", m_items.Value(bpage));
    EXPECT_EQ(bpage->pValue, pBPagePos);
    ASSERT_EQ(OPE_OK, OperateBody(table, body, 0, 0, 5));
    EXPECT_EQ("05", m_items.Value(body));
    EXPECT_EQ(body->pValue, pBodyPos);

    MEDTBL* cvt = m_items.Add("Z", MED_KIND_MIXED, 4);
    std::strcpy(cvt->caOpe1, "P3");
    EXPECT_EQ(OPE_OK, OperateCVT(m_items.Table(), cvt));
    std::strcpy(cvt->caOpe1, "NONE");
    enginetest::EventCapture events;
    EXPECT_EQ(OPE_REPORTED, OperateCVT(m_items.Table(), cvt));
    EXPECT_EQ("53@NONE", FirstMessage(events));
}

// SET and MOVE: constants and items by kind, the kind checks and messages,
// the saved value and a SUM total that follow the assignment.
TEST_F(Operators, SetAndMove) {
    MEDTBL* n = m_items.Numeric("N", 5, 2);
    MEDTBL* src = m_items.Numeric("SRC", 4, 3);
    MEDTBL* blank = m_items.Numeric("BLANK", 4, 3);
    MEDTBL* an = m_items.Add("AN", MED_KIND_ALNUM, 6);
    MEDTBL* jp = m_items.Add("JP", MED_KIND_JAPANESE, 6);
    MEDTBL* mx = m_items.Add("MX", MED_KIND_MIXED, 4);
    MEDTBL* total = m_items.Numeric("TOTAL", 5, 2);
    total->cOpe = OPE_SUM;
    m_items.SetNumber(src, "1.235");
    m_items.Set(blank, "    ");
    MEDTBL** table = m_items.Table();

    Operands(n, OPE_SET, "-1.005");
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, n, 'H'));
    EXPECT_EQ("00101-", Show(m_items.Value(n)));
    Operands(n, OPE_SET, "SRC");  // an item: moved with the run's rounding
    ASSERT_EQ(OPE_OK, enginetest::RunOperator(table, n, 'H'));
    EXPECT_EQ("00124+", Show(m_items.Value(n)));
    ASSERT_EQ(OPE_OK, ProcMove(table, "BLANK", "N", nullptr, 0, 0, 'D'));
    EXPECT_EQ("     ", m_items.Value(n));

    ASSERT_EQ(OPE_OK, ProcSet(table, "AN", nullptr, "\"ab\"", 0, 0, 'D'));
    EXPECT_EQ("ab    ", m_items.Value(an));
    ASSERT_EQ(OPE_OK, ProcSet(table, "JP", nullptr, enginetest::Sjis("\"漢\"").c_str(), 0, 0, 'D'));
    EXPECT_EQ(enginetest::Sjis("漢") + "\x81\x40\x81\x40", m_items.Value(jp));
    // A mixed item never splits a double-byte character.
    ASSERT_EQ(OPE_OK, ProcSet(table, "MX", nullptr, enginetest::Sjis("\"a漢字\"").c_str(), 0, 0, 'D'));
    EXPECT_EQ(enginetest::Sjis("a漢") + " ", m_items.Value(mx));

    // The saved value and a SUM total follow.
    ASSERT_EQ(OPE_OK, ProcSet(table, "TOTAL", nullptr, "7.5", 0, 0, 'D'));
    qivdecimal::Decimal saved, running;
    ASSERT_TRUE(ope::SavedValue(total->pWork, &saved));
    ASSERT_TRUE(ope::Total(total->pWork, &running));
    EXPECT_EQ("7.50", saved.ToText());
    EXPECT_EQ("7.5", running.Rescaled(1, qivdecimal::Round::Down).ToText());

    struct Refusal {
        int result;
        const char* message;
        std::function<int()> call;
    } refusals[] = {
        {OPE_REPORTED, "59", [&] { return ProcMove(table, "SRC", "AN", nullptr, 0, 0, 'D'); }},
        {OPE_REPORTED, "58@NOSUCH", [&] { return ProcMove(table, "NOSUCH", "AN", nullptr, 0, 0, 'D'); }},
        {OPE_FAILED, "none", [&] { return ProcMove(table, "SRC", nullptr, an, 0, 0, 'D', true); }},
        {OPE_REPORTED, "60@NOSUCH", [&] { return ProcSet(table, "NOSUCH", nullptr, "1", 0, 0, 'D'); }},
        {OPE_REPORTED, "61", [&] { return ProcSet(table, "N", nullptr, "\"x\"", 0, 0, 'D'); }},
        {OPE_REPORTED, "61", [&] { return ProcSet(table, "AN", nullptr, "12", 0, 0, 'D'); }},
        {OPE_REPORTED, "85",
         [&] {
             Operands(an, OPE_SET, "SRC");
             return enginetest::RunOperator(table, an, 'D');
         }},
    };
    for (const auto& r : refusals) {
        enginetest::EventCapture events;
        EXPECT_EQ(r.result, r.call()) << r.message;
        EXPECT_EQ(r.message, FirstMessage(events));
    }
}

// Emptying (CASE with _NULL_) and the attribute byte before the value.
TEST_F(Operators, EmptyingAndAttributeByte) {
    KEENVTbl run{};
    pKeEnv = &run;
    iKePrefixLen = 3;
    MEDTBL* an = m_items.Add("AN", MED_KIND_ALNUM, 3);
    MEDTBL* n = m_items.Numeric("N", 3);
    MEDTBL* mx = m_items.Add("MX", MED_KIND_MIXED, 3);
    MEDTBL* bar = m_items.Add("BAR", MED_KIND_MIXED, 3);
    bar->cBarKind = 4;
    MEDTBL* media = m_items.Add("IMG", MED_KIND_MIXED, 5);
    media->cMediaKind = 'J';
    m_items.Set(an, "abc");
    ASSERT_EQ(OPE_OK, ProcSetNull(an, 0, 0));
    EXPECT_EQ("abc", m_items.Value(an));  // alphanumeric items stay as they are
    ASSERT_EQ(OPE_OK, ProcSetNull(n, 0, 0));
    EXPECT_EQ("000", m_items.Value(n));
    run.kecOptFlags = KE_OPT_NUMNULL | KE_OPT_BARNULL;
    ASSERT_EQ(OPE_OK, ProcSetNull(n, 0, 0));
    EXPECT_EQ("   ", m_items.Value(n));
    ASSERT_EQ(OPE_OK, ProcSetNull(mx, 0, 0));
    EXPECT_EQ("   ", m_items.Value(mx));

    MEDTBL** table = m_items.Table();
    ASSERT_EQ(OPE_OK, ProcSet(table, "BAR", nullptr, "\"12\"", 0, 0, 'D'));
    EXPECT_EQ(' ', bar->pValue[-3]);
    ASSERT_EQ(OPE_OK, ProcSet(table, "BAR", nullptr, "\"\"", 0, 0, 'D'));
    EXPECT_EQ('X', bar->pValue[-3]);
    ASSERT_EQ(OPE_OK, ProcSet(table, "IMG", nullptr, "\"a.png\"", 0, 0, 'D'));
    EXPECT_EQ('J', media->pValue[-3]);
    ASSERT_EQ(OPE_OK, ProcSet(table, "IMG", nullptr, "\"  \"", 0, 0, 'D'));
    EXPECT_EQ('X', media->pValue[-3]);
    EXPECT_EQ(std::string(5, '\0'), m_items.Value(media));

    // Mixed items of forms without partition groups carry their text length.
    iFreep = 0;
    MEDTBL* prefixed = m_items.Add("PX", MED_KIND_MIXED, 6);
    ASSERT_EQ(OPE_OK, ProcSet(m_items.Table(), "PX", nullptr, "\"abc\"", 0, 0, 'D'));
    EXPECT_EQ(std::string("\x03\x00"
                          "abc ",
                          6),
              m_items.Value(prefixed));
}
