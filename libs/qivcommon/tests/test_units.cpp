// Display units: every code keeps every LP value and every value it can show
// through its conversions and its texts.
#include <gtest/gtest.h>

#include <cmath>

#include "cmnunit.h"

namespace {

struct UnitCase {
    int unit;
    int maxData;  // the greatest data value tried (45 inches, or the unit's range)
};

const UnitCase kUnits[] = {
    {UNIT_INCH, 4500},   {UNIT_MM, 11430},    {UNIT_MM2, 11430}, {UNIT_DOT, 32400},
    {UNIT_PERCENT, 999}, {UNIT_POINT, 32400}, {UNIT_CPI, 999},   {7, 32400},  // 7: no such unit
};

TEST(Units, EveryLpSurvivesTheUnitAndBack) {
    for (const UnitCase& c : kUnits) {
        for (int lp = -32400; lp <= 32400; ++lp) {
            ASSERT_EQ(UNITtoLP(c.unit, LPtoUNIT(c.unit, lp)), lp) << "unit " << c.unit;
        }
    }
}

TEST(Units, EveryShownValueSurvivesTextAndLp) {
    for (const UnitCase& c : kUnits) {
        for (int data = -c.maxData; data <= c.maxData; ++data) {
            float shown = DATAtoUNIT(c.unit, data);
            ASSERT_EQ(UNITtoDATA(c.unit, shown), data) << "unit " << c.unit;
            // As text: written with the unit's decimals, read back, same steps.
            CString text = UNITftostr(c.unit, shown);
            ASSERT_EQ(UNITtoDATA(c.unit, UNITstrtof(text)), data) << "unit " << c.unit << " " << text.c_str();
            // Through LP: the value the user typed shows again unchanged.
            int lp = UNITtoLP(c.unit, UNITstrtof(text));
            ASSERT_EQ(UNITftostr(c.unit, LPtoUNIT(c.unit, lp)), text) << "unit " << c.unit;
            ASSERT_EQ(UNITCmpLU(c.unit, lp, shown), 0) << "unit " << c.unit;
        }
    }
}

TEST(Units, TextsDecimalsAndSuffixes) {
    struct Row {
        int unit;
        float value;
        const char* text;
        int decimals;
        const char* suffix;
    };
    const Row rows[] = {
        {UNIT_INCH, 22.5f, "22.50", 2, "in"},  {UNIT_INCH, -0.05f, "-0.05", 2, "in"},
        {UNIT_INCH, -0.004f, "0.00", 2, "in"}, {UNIT_MM, 297.0f, "297.0", 1, "mm"},
        {UNIT_DOT, 5954.4f, "5954", 0, "dt"},  {UNIT_POINT, 10.5f, "10.5", 1, "pt"},
        {UNIT_PERCENT, 100.0f, "100", 0, "%"}, {UNIT_CPI, 0.1f, "0.1", 1, "cpi"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(UNITftostr(r.unit, r.value), r.text) << r.unit;
        EXPECT_EQ(GetUNITDec(r.unit), r.decimals);
        EXPECT_EQ(GetUNITStr(r.unit), r.suffix);
    }
    EXPECT_EQ(UNITtoDATA(UNIT_INCH, 22.5f), 2250);
    EXPECT_EQ(UNITtoLP(UNIT_INCH, 1.0f), 720);
    EXPECT_EQ(UNITtoLP(UNIT_MM, 25.4f), 720);
    EXPECT_EQ(UNITtoLP(UNIT_POINT, 12.0f), 120);
    EXPECT_EQ(UNITtoDATA(UNIT_POINT, UNITstrtof("10.5")), 105);
}

TEST(Units, CompareAtDisplayPrecision) {
    // 7 and 8 LP are both 0.01 inch; 7 and 14 are not.
    EXPECT_EQ(UNITCmp(UNIT_INCH, 7, 8), 0);
    EXPECT_NE(UNITCmp(UNIT_INCH, 7, 14), 0);
    EXPECT_EQ(UNITCmp(UNIT_DOT, 7, 7), 0);
    EXPECT_NE(UNITCmp(UNIT_DOT, 7, 8), 0);
    EXPECT_EQ(UNITCmpLU(UNIT_INCH, 720, 1.0f), 0);
    EXPECT_NE(UNITCmpLU(UNIT_INCH, 720, 1.01f), 0);
}

TEST(Units, TextsThatAreNoNumberAreRefusedWithoutOverflow) {
    struct Row {
        const char* text;
        float value;
        bool whole;  // UNITstrchk with unit 2 accepts it
    };
    const Row rows[] = {
        {"12.5", 12.5f, true},
        {"  -3.25mm ", -3.25f, true},
        {"+7MM", 7.0f, true},
        {"\x82\x50\x82\x51\x81\x44\x82\x54", 12.5f, true},  // double-byte "12.5"
        {"12.5in", 12.5f, false},                           // another unit's suffix
        {"1.2.3", 1.2f, false},
        {"", 0.0f, false},
        {"abc", 0.0f, false},
        {"-", 0.0f, false},
        {".", 0.0f, false},
        {"99999999999999999999999999999999999999999999", 1e9f, true},
        {"0.00000000000000000000000000001", 0.0f, true},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(UNITstrtof(r.text), r.value) << r.text;
        float v = -1;
        EXPECT_EQ(UNITstrchk(UNIT_MM, r.text, &v) != 0, r.whole) << r.text;
    }
    EXPECT_EQ(UNITstrtof(nullptr), 0.0f);
    EXPECT_FALSE(UNITstrchk(UNIT_MM, nullptr, nullptr));
    // Huge values saturate instead of wrapping.
    EXPECT_EQ(UNITtoLP(UNIT_INCH, 1e9f), 2147483647);
    EXPECT_EQ(UNITtoLP(UNIT_INCH, -1e9f), -2147483647 - 1);
    EXPECT_EQ(UNITtoLP(UNIT_INCH, std::nanf("")), 0);
}

}  // namespace
