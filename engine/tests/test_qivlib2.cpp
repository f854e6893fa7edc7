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
    Items items_;
};

void Operands(MEDTBL* item, BYTE code, const char* first, const char* second = "") {
    item->cOpe = code;
    std::strcpy(item->caOpe1, first);
    std::strcpy(item->caOpe2, second);
}

int RunOpe(MEDTBL** table, MEDTBL* item, char round) {
    switch (item->cOpe) {
    case OPE_ADD: return OperateAddSub(table, item, 0, 0, round, 1);
    case OPE_SUB: return OperateAddSub(table, item, 0, 0, round, 2);
    case OPE_MUL: return OperateMul(table, item, 0, 0, round);
    case OPE_DIV: return OperateDiv(table, item, 0, 0, round);
    case OPE_SUM: return OperateSum(table, item, 0, 0, round);
    case OPE_MEAN: return OperateMean(table, item, 0, 0, round);
    case OPE_MAX: return OperateMaxMin(table, item, 0, 0, round, 1);
    case OPE_MIN: return OperateMaxMin(table, item, 0, 0, round, 2);
    case OPE_CNT: return OperateCnt(table, item, 0, 0, round);
    case OPE_ALL: return OperateAll(table, item, 0, 0, round);
    case OPE_SET: return OperateSet(table, item, 0, 0, round);
    }
    return -99;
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
            ASSERT_EQ(OPE_OK, RunOpe(items.Table(), t, round)) << c.first << " " << c.second;
            const char* expected = round == 'D' ? c.down : round == 'H' ? c.half : c.up;
            EXPECT_EQ(expected, Show(items.Value(t))) << int(c.code) << " " << c.first << " " << c.second << " " << round;
        }
    }
}

// A result too long for its item keeps its rightmost digits, as specified,
// and the drop is traced.
TEST_F(Operators, IntegerTruncationIsTraced) {
    MEDTBL* t = items_.Numeric("T", 3);
    Operands(t, OPE_ADD, "12345", "0");
    enginetest::TraceCapture traces;
    ASSERT_EQ(OPE_OK, RunOpe(items_.Table(), t, 'D'));
    EXPECT_EQ("345+", Show(items_.Value(t)));
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("digits dropped: T 12345"));
}

// Item operands, division rules and the operators' failures and messages.
TEST_F(Operators, ItemOperandsAndFailures) {
    MEDTBL* a = items_.Numeric("A", 5, 2);
    MEDTBL* b = items_.Numeric("B", 3);
    MEDTBL* c = items_.Numeric("C", 3, 1);
    MEDTBL* r = items_.Numeric("R", 3, 0, 4);
    MEDTBL* empty = items_.Numeric("E", 3);
    MEDTBL* t = items_.Numeric("T", 6, 2);
    items_.SetNumber(a, "12.34");
    items_.SetNumber(b, "-2");
    items_.SetNumber(c, "2.0");
    MEDTBL** table = items_.Table();

    Operands(t, OPE_ADD, "A", "B");
    ASSERT_EQ(OPE_OK, RunOpe(table, t, 'D'));
    EXPECT_EQ("001034+", Show(items_.Value(t)));
    Operands(t, OPE_DIV, "A", "B");
    ASSERT_EQ(OPE_OK, RunOpe(table, t, 'D'));
    EXPECT_EQ("000617-", Show(items_.Value(t)));

    struct Failure {
        BYTE code;
        const char* first;
        const char* second;
        int result;
        const char* message;
    } failures[] = {
        {OPE_DIV, "A", "C", OPE_FAILED, "none"},       // a divisor item with decimal places
        {OPE_DIV, "A", "2.5", OPE_FAILED, "none"},     // a divisor with a point
        {OPE_DIV, "A", "0", OPE_FAILED, "none"},       // ZERODIV ERR
        {OPE_ADD, "A", "E", OPE_FAILED, "none"},       // an item without a value: message 46 by the caller
        {OPE_ADD, "A", "NOSUCH", OPE_REPORTED, "53@NOSUCH"},
        {OPE_ADD, "A", "R", OPE_REPORTED, "87@T"},     // repeat counts differ
        {OPE_MEAN, "E", "", OPE_REPORTED, "53@E"},
        {OPE_ALL, "1", "", OPE_FAILED, "none"},        // ALL takes an item
    };
    for (const auto& f : failures) {
        enginetest::EventCapture events;
        Operands(t, f.code, f.first, f.second);
        EXPECT_EQ(f.result, RunOpe(table, t, 'D')) << f.first << " " << f.second;
        EXPECT_EQ(f.message, FirstMessage(events)) << f.first << " " << f.second;
    }
    iZeroDiv = 1;
    Operands(t, OPE_DIV, "A", "0");
    ASSERT_EQ(OPE_OK, RunOpe(table, t, 'D'));
    EXPECT_EQ("000000+", Show(items_.Value(t)));
    (void)empty;
    (void)r;
}

// The running totals: SUM, MEAN (the total itself stays undivided), MAX,
// MIN, CNT, and ALL over the occurrences of a repeated item.
TEST_F(Operators, Totals) {
    MEDTBL* v = items_.Numeric("V", 4, 1);
    MEDTBL* rep = items_.Numeric("REP", 2, 0, 3);
    MEDTBL* sum = items_.Numeric("SUM", 4, 1);
    MEDTBL* mean = items_.Numeric("MEAN", 4, 2);
    MEDTBL* max = items_.Numeric("MAX", 3, 1);
    MEDTBL* min = items_.Numeric("MIN", 3, 1);
    MEDTBL* cnt = items_.Numeric("CNT", 2);
    MEDTBL* all = items_.Numeric("ALL", 3, 0, 3);
    MEDTBL** table = items_.Table();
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
        items_.SetNumber(v, inputs[i]);
        for (MEDTBL* item : {sum, mean, max, min, cnt}) ASSERT_EQ(OPE_OK, RunOpe(table, item, 'D')) << item->caName;
        EXPECT_EQ(sums[i], Show(items_.Value(sum)));
        EXPECT_EQ(means[i], Show(items_.Value(mean)));
        EXPECT_EQ(maxes[i], Show(items_.Value(max)));
        EXPECT_EQ(mins[i], Show(items_.Value(min)));
        EXPECT_EQ(std::string("0") + char('1' + i) + "+", Show(items_.Value(cnt)));
    }
    for (int i = 0; i < 3; ++i) items_.SetNumber(rep, std::to_string(10 * (i + 1)), i);
    Operands(all, OPE_ALL, "REP");
    ASSERT_EQ(OPE_OK, RunOpe(table, all, 'D'));
    EXPECT_EQ("060+", Show(items_.Value(all, 0)));
}

// Page, line and body numbers: seven digits, zero-filled for a longer item,
// the rightmost ones for a shorter one; the BPAGE number of the page writer.
TEST_F(Operators, PageNumbers) {
    MEDTBL* short3 = items_.Numeric("P3", 3);
    MEDTBL* long9 = items_.Numeric("P9", 9);
    MEDTBL* bpage = items_.Numeric("BP", 4);
    MEDTBL* body = items_.Add("BODY", MED_KIND_MIXED, 2);
    bpage->cOpe = OPE_BPAGE;
    MEDTBL** table = items_.Table();
    ASSERT_EQ(OPE_OK, OperatePgeLin(table, short3, 0, 0, 1234));
    EXPECT_EQ("234", items_.Value(short3));
    ASSERT_EQ(OPE_OK, OperatePgeLin(table, long9, 0, 0, 1234));
    EXPECT_EQ("000001234", items_.Value(long9));
    iBPageNo = 7;
    ASSERT_EQ(OPE_OK, OperatePgeLin(table, bpage, 0, 0, 1));
    EXPECT_EQ("0007", items_.Value(bpage));
    EXPECT_EQ(bpage->pValue, pBPagePos);
    ASSERT_EQ(OPE_OK, OperateBody(table, body, 0, 0, 5));
    EXPECT_EQ("05", items_.Value(body));
    EXPECT_EQ(body->pValue, pBodyPos);

    MEDTBL* cvt = items_.Add("Z", MED_KIND_MIXED, 4);
    std::strcpy(cvt->caOpe1, "P3");
    EXPECT_EQ(OPE_OK, OperateCVT(items_.Table(), cvt));
    std::strcpy(cvt->caOpe1, "NONE");
    enginetest::EventCapture events;
    EXPECT_EQ(OPE_REPORTED, OperateCVT(items_.Table(), cvt));
    EXPECT_EQ("53@NONE", FirstMessage(events));
}

// SET and MOVE: constants and items by kind, the kind checks and messages,
// the saved value and a SUM total that follow the assignment.
TEST_F(Operators, SetAndMove) {
    MEDTBL* n = items_.Numeric("N", 5, 2);
    MEDTBL* src = items_.Numeric("SRC", 4, 3);
    MEDTBL* blank = items_.Numeric("BLANK", 4, 3);
    MEDTBL* an = items_.Add("AN", MED_KIND_ALNUM, 6);
    MEDTBL* jp = items_.Add("JP", MED_KIND_JAPANESE, 6);
    MEDTBL* mx = items_.Add("MX", MED_KIND_MIXED, 4);
    MEDTBL* total = items_.Numeric("TOTAL", 5, 2);
    total->cOpe = OPE_SUM;
    items_.SetNumber(src, "1.235");
    items_.Set(blank, "    ");
    MEDTBL** table = items_.Table();

    Operands(n, OPE_SET, "-1.005");
    ASSERT_EQ(OPE_OK, RunOpe(table, n, 'H'));
    EXPECT_EQ("00101-", Show(items_.Value(n)));
    Operands(n, OPE_SET, "SRC");  // an item: moved with the run's rounding
    ASSERT_EQ(OPE_OK, RunOpe(table, n, 'H'));
    EXPECT_EQ("00124+", Show(items_.Value(n)));
    ASSERT_EQ(OPE_OK, ProcMove(table, "BLANK", "N", nullptr, 0, 0, 'D'));
    EXPECT_EQ("     ", items_.Value(n));

    ASSERT_EQ(OPE_OK, ProcSet(table, "AN", nullptr, "\"ab\"", 0, 0, 'D'));
    EXPECT_EQ("ab    ", items_.Value(an));
    ASSERT_EQ(OPE_OK, ProcSet(table, "JP", nullptr, enginetest::Sjis("\"漢\"").c_str(), 0, 0, 'D'));
    EXPECT_EQ(enginetest::Sjis("漢") + "\x81\x40\x81\x40", items_.Value(jp));
    // A mixed item never splits a double-byte character.
    ASSERT_EQ(OPE_OK, ProcSet(table, "MX", nullptr, enginetest::Sjis("\"a漢字\"").c_str(), 0, 0, 'D'));
    EXPECT_EQ(enginetest::Sjis("a漢") + " ", items_.Value(mx));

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
        {OPE_REPORTED, "85", [&] {
             Operands(an, OPE_SET, "SRC");
             return RunOpe(table, an, 'D');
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
    MEDTBL* an = items_.Add("AN", MED_KIND_ALNUM, 3);
    MEDTBL* n = items_.Numeric("N", 3);
    MEDTBL* mx = items_.Add("MX", MED_KIND_MIXED, 3);
    MEDTBL* bar = items_.Add("BAR", MED_KIND_MIXED, 3);
    bar->cBarKind = 4;
    MEDTBL* media = items_.Add("IMG", MED_KIND_MIXED, 5);
    media->cMediaKind = 'J';
    items_.Set(an, "abc");
    ASSERT_EQ(OPE_OK, ProcSetNull(an, 0, 0));
    EXPECT_EQ("abc", items_.Value(an));  // alphanumeric items stay as they are
    ASSERT_EQ(OPE_OK, ProcSetNull(n, 0, 0));
    EXPECT_EQ("000", items_.Value(n));
    run.kecOptFlags = KE_OPT_NUMNULL | KE_OPT_BARNULL;
    ASSERT_EQ(OPE_OK, ProcSetNull(n, 0, 0));
    EXPECT_EQ("   ", items_.Value(n));
    ASSERT_EQ(OPE_OK, ProcSetNull(mx, 0, 0));
    EXPECT_EQ("   ", items_.Value(mx));

    MEDTBL** table = items_.Table();
    ASSERT_EQ(OPE_OK, ProcSet(table, "BAR", nullptr, "\"12\"", 0, 0, 'D'));
    EXPECT_EQ(' ', bar->pValue[-3]);
    ASSERT_EQ(OPE_OK, ProcSet(table, "BAR", nullptr, "\"\"", 0, 0, 'D'));
    EXPECT_EQ('X', bar->pValue[-3]);
    ASSERT_EQ(OPE_OK, ProcSet(table, "IMG", nullptr, "\"a.png\"", 0, 0, 'D'));
    EXPECT_EQ('J', media->pValue[-3]);
    ASSERT_EQ(OPE_OK, ProcSet(table, "IMG", nullptr, "\"  \"", 0, 0, 'D'));
    EXPECT_EQ('X', media->pValue[-3]);
    EXPECT_EQ(std::string(5, '\0'), items_.Value(media));

    // Mixed items of forms without partition groups carry their text length.
    iFreep = 0;
    MEDTBL* prefixed = items_.Add("PX", MED_KIND_MIXED, 6);
    ASSERT_EQ(OPE_OK, ProcSet(items_.Table(), "PX", nullptr, "\"abc\"", 0, 0, 'D'));
    EXPECT_EQ(std::string("\x03\x00" "abc ", 6), items_.Value(prefixed));
}
