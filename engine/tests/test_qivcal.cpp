// The expression evaluator of CAL and COMPUTE: values with precedence,
// parentheses, unary signs and intermediate results, and every error code
// with the offset of the failing token.
#include <gtest/gtest.h>

#include <string>

#include "enginetest.h"
#include "qivcal.h"
#include "qivlib2.h"
#include "scripttest.h"

using scripttest::Items;
using scripttest::Show;

namespace {

class Evaluator : public ::testing::Test {
protected:
    void SetUp() override {
        iZeroDiv = -1;
        iRepeat = 1;
        iFreep = 1000;
        MEDTBL* a = m_items.Numeric("A", 4);
        MEDTBL* b = m_items.Numeric("B", 4);
        MEDTBL* c = m_items.Numeric("C", 4, 1);
        MEDTBL* h = m_items.Numeric("A-B", 4);
        m_items.Numeric("EMPTY", 4);
        m_target = m_items.Numeric("T", 9, 3);
        m_items.SetNumber(a, "12");
        m_items.SetNumber(b, "3");
        m_items.SetNumber(c, "2.5");
        m_items.SetNumber(h, "100");
        m_table = m_items.Table();
    }
    // The value stored by the CAL operator, or "fail".
    std::string Cal(const char* expression, char round = 'D') {
        m_target->pExpr = expression;
        if (OperateCal(m_table, m_target, 0, 0, round) != OPE_OK) return "fail";
        return Show(m_items.Value(m_target));
    }
    // qivcal's raw result: error code and offset.
    std::pair<int, int> Error(const char* expression) {
        pMedTbl = m_table;
        cCalf = 1;
        int rc = qivcal(expression, nullptr, m_target, 0, 0);
        cCalf = 0;
        pMedTbl = nullptr;
        return {CalErrorCode(rc), CalErrorOffset(rc)};
    }
    Items m_items;
    MEDTBL* m_target = nullptr;
    MEDTBL** m_table = nullptr;
};

}  // namespace

TEST_F(Evaluator, Values) {
    struct Case {
        const char* expression;
        const char* value;
    } cases[] = {
        {"A + B", "000015000+"},
        {"A - B - B", "000006000+"},  // left to right
        {"A + B * 2", "000018000+"},  // precedence
        {"A * (B - 1)", "000024000+"},
        {"- 5", "000005000-"},        // a unary minus
        {"-5 + A", "000007000+"},     // a negative number
        {"- (A + B)", "000015000-"},  // minus before parentheses
        {"A - - 2", "000014000+"},    // a binary minus, then a unary one
        {"A - -2", "000014000+"},
        {"- A * - B", "000036000+"},
        {"- A + B", "000009000-"},
        {"A-B", "000100000+"},  // one item name with a hyphen
        {"1.5 * 1.5 * 1.5", "000003375+"},
        {"A / B", "000004000+"},
        {"A / (B - 1)", "000006000+"},  // an intermediate divisor loses its zeros
        {"A / (C * 2)", "000002400+"},
        {"A / C", "fail"},  // a divisor with decimals
        {"A / 0", "fail"},
        {"NOSUCH + 1", "fail"},  // quietly, without a message
        {"EMPTY + 1", "fail"},
        {"(((A)))", "000012000+"},
    };
    enginetest::EventCapture events;
    for (const auto& c : cases) EXPECT_EQ(c.value, Cal(c.expression)) << c.expression;
    EXPECT_TRUE(events.events.empty());
    // The final value is rounded only when it is stored.
    EXPECT_EQ("000000667+", Cal("2 / 3", 'H'));
    EXPECT_EQ("000000666+", Cal("2 / 3", 'D'));
    iZeroDiv = 1;
    EXPECT_EQ("000000000+", Cal("A / 0"));
}

TEST_F(Evaluator, ErrorsWithOffsets) {
    struct Case {
        const char* expression;
        int code;
        int offset;
    } cases[] = {
        {"12A + 1", CAL_ERR_BADBYTE, 0},
        {"1234567890123456789", CAL_ERR_DIGITS, 0},
        {"1.2.3", CAL_ERR_POINTS, 0},
        {"A + 1-2", CAL_ERR_SIGNINSIDE, 4},
        {"-1-2", CAL_ERR_SIGNS, 0},
        {"12. + A", CAL_ERR_ENDPOINT, 0},
        {"A+B", CAL_ERR_SEPARATE, 1},
        {"A +B", CAL_ERR_SEPARATE, 2},
        {"A ** B", CAL_ERR_SEPARATE, 2},
        {"A<B", CAL_ERR_SEPARATE, 1},
        {"(A + B", CAL_ERR_UNCLOSED, 6},
        {"(A , B)", CAL_ERR_UNCLOSED, 3},
        {"A )", CAL_ERR_NOOPEN, 2},
        {"A B", CAL_ERR_MISPLACED, 2},
        {"(* A)", CAL_ERR_MISPLACED, 1},
        {"- - A", CAL_ERR_MISPLACED, 2},
        {"A +", CAL_ERR_MISPLACED, 3},
        {"", CAL_ERR_MISPLACED, 0},
        {"A (B)", CAL_ERR_MISPLACED, 2},
        {"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", CAL_ERR_MISPLACED,
         32},  // 33 bytes: the last starts a new token
        {"1 + (1 + (1 + (1 + (1 + (1 + 1)))))", CAL_ERR_MISPLACED, 30},  // too deep for the result slots
        {"A , B", CAL_ERR_SEPARATOR, 2},
        {"A = B", CAL_ERR_COMPARE, 2},
    };
    for (const auto& c : cases) {
        auto [code, offset] = Error(c.expression);
        EXPECT_EQ(c.code, code) << c.expression;
        EXPECT_EQ(c.offset, offset) << c.expression;
    }
    // A failing operation gives its negative code.
    EXPECT_EQ(OPE_FAILED, Error("NOSUCH + 1").first);
}
