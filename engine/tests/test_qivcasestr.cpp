// CASE, CONNECTSTR, HEADSTR, TAILSTR and XMEDIA: their grammar, their set-up
// against the form's items and their evaluation.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>

#include "enginetest.h"
#include "qivcasestr.h"
#include "qivlib2.h"
#include "scripttest.h"

using enginetest::Sjis;
using scripttest::Items;
using scripttest::Show;

namespace {

class SelectionOperators : public ::testing::Test {
protected:
    void SetUp() override {
        iFreep = 1000;
        iKePrefixLen = 0;
        iRepeat = 1;
        pKeEnv = nullptr;
        m_n = m_items.Numeric("N", 3);
        m_p = m_items.Numeric("P", 4, 2);
        m_m = m_items.Numeric("M", 3);
        m_s = m_items.Add("S", MED_KIND_MIXED, 4);
        m_s2 = m_items.Add("S2", MED_KIND_MIXED, 4);
        m_j = m_items.Add("J", MED_KIND_JAPANESE, 4);
        m_g = m_items.Add("G", MED_KIND_MIXED, 4);
        m_g->cFlags = MED_FLAG_RECORD;
        m_t = m_items.Numeric("T", 3);
        m_u = m_items.Add("U", MED_KIND_MIXED, 6);
        m_an = m_items.Add("AN", MED_KIND_ALNUM, 6);
        m_table = m_items.Table();
        pMedTbl = m_table;
    }
    void TearDown() override {
        for (USRTBL& e : m_entries) {
            FreeCaseTbl(e.pCase);
            FreeConnectStrTbl(e.pConnect);
        }
        pMedTbl = nullptr;
        pKeEnv = nullptr;
        iKePrefixLen = 0;
    }
    USRTBL* Entry() {
        m_entries.emplace_back();
        std::memset(&m_entries.back(), 0, sizeof(USRTBL));
        return &m_entries.back();
    }
    int ParseCase(const std::string& text, USRTBL* e) {
        const char* next = nullptr;
        return MakeCaseTbl(text.c_str(), text.c_str() + text.size(), e, 32, &next);
    }
    int ParseConnect(const std::string& text, USRTBL* e) {
        const char* next = nullptr;
        return MakeConnectStrTbl(text.c_str(), text.c_str() + text.size(), e, 32, &next);
    }
    // Parses and sets up a CASE for the target; the set-up's code.
    int SetUpCase(const std::string& text, MEDTBL* target, const char** bad = nullptr) {
        USRTBL* e = Entry();
        EXPECT_EQ(CS_OK, ParseCase(text, e)) << text;
        const char* unknown = nullptr;
        int rc = CaseOperatorSet(&m_env, e, target, bad ? bad : &unknown);
        return rc;
    }

    Items m_items;
    std::deque<USRTBL> m_entries;
    ENVTBL m_env{};
    MEDTBL *m_n, *m_p, *m_m, *m_s, *m_s2, *m_j, *m_g, *m_t, *m_u, *m_an;
    MEDTBL** m_table = nullptr;
};

}  // namespace

TEST_F(SelectionOperators, CaseGrammar) {
    struct Case {
        std::string text;
        int code;
    } cases[] = {
        {"CASE(A = 1, 2) DEFAULT(3)", CS_OK},
        {"CASE ( A != _NULL_ , \"x\" ) CASE(A >= -1.5, B) DEFAULT ( _NULL_ )", CS_OK},
        {"CASE(A = 1 && B = \"b\" && C <= D, 5) DEFAULT(0)", CS_OK},
        {"CASE(A = 1, 2)", CS_FORMAT},               // no DEFAULT
        {"CASE(A = 1, 2) DEFAULT(3) X", CS_FORMAT},  // text after DEFAULT
        {"CASE(A = 1 && B = 2 && C = 3 && D = 4, 5) DEFAULT(0)", CS_FORMAT},
        {"CASE(A ~ 1, 2) DEFAULT(3)", CS_COMPARE},
        {"CASE(A = _SPACE_, 2) DEFAULT(3)", CS_FORMAT},  // _SPACE_ is refused in CASE
        {"CASE(A = 1, _SPACE_) DEFAULT(3)", CS_FORMAT},
        {"CASE(\"A\" = 1, 2) DEFAULT(3)", CS_FORMAT},  // the left side is an item
        {"CASE(A = 1234567890123456789, 2) DEFAULT(3)", CS_FORMAT},
        {"CASE(A = \"" + std::string(33, 'x') + "\", 2) DEFAULT(3)", CS_INTERNAL},
        {"DEFAULT(3)", CS_FORMAT},
        {"CASE(A = 1, 2) DEFAULT(3", CS_FORMAT},
        {"CASE(A = 1, 2) " + std::string(2000, ' ') + "DEFAULT(3)", CS_FORMAT},  // over 2,000 characters
    };
    for (const auto& c : cases) EXPECT_EQ(c.code, ParseCase(c.text, Entry())) << c.text;
    USRTBL* e = Entry();
    ASSERT_EQ(CS_OK, ParseCase("CASE(A != _NULL_, \"x\") CASE(A >= 1 && A < 9, B) DEFAULT(_NULL_)", e));
    ASSERT_NE(nullptr, e->pCase);
    EXPECT_EQ(CS_NE, e->pCase->pCond->cCompare);
    EXPECT_EQ(CS_PARAM_NULL, e->pCase->pCond->cRightForm);
    EXPECT_STREQ("", e->pCase->pCond->caRight);
    EXPECT_EQ(CS_GE, e->pCase->pNext->pCond->cCompare);
    EXPECT_EQ(CS_LT, e->pCase->pNext->pCond->pNext->cCompare);
    EXPECT_STREQ("B", e->pCase->pNext->caValue);
    EXPECT_EQ(CS_PARAM_NULL, e->pCase->pNext->pNext->cValueForm);
}

TEST_F(SelectionOperators, CaseSetUp) {
    struct Case {
        std::string text;
        MEDTBL* target;
        int code;
    } cases[] = {
        {"CASE(N > 10, 1) CASE(N = _NULL_, M) DEFAULT(_NULL_)", m_t, CS_OK},
        {"CASE(S = \"a\", \"x\") CASE(S != S2, S2) DEFAULT(_NULL_)", m_u, CS_OK},
        {"CASE(S < \"a\", \"x\") DEFAULT(\"y\")", m_u, CS_COMPARE},  // a text compared by order
        {"CASE(N > _NULL_, 1) DEFAULT(2)", m_t, CS_COMPARE},
        {"CASE(S = 1, \"x\") DEFAULT(\"y\")", m_u, CS_COND_TYPES},
        {"CASE(N = \"a\", 1) DEFAULT(2)", m_t, CS_COND_TYPES},
        {"CASE(S = J, \"x\") DEFAULT(\"y\")", m_u, CS_COND_TYPES},
        {"CASE(G = \"a\", \"x\") DEFAULT(\"y\")", m_u, CS_ITEM_TYPE},  // a record item
        {"CASE(N = 1, \"x\") DEFAULT(2)", m_t, CS_ITEM_TYPE},          // a string into a number
        {"CASE(N = 1, S) DEFAULT(\"y\")", m_an, CS_ITEM_TYPE},         // an item of another kind
    };
    for (const auto& c : cases) EXPECT_EQ(c.code, SetUpCase(c.text, c.target)) << c.text;
    const char* bad = nullptr;
    EXPECT_EQ(CS_UNKNOWN_ITEM, SetUpCase("CASE(N = 1, X9) DEFAULT(2)", m_t, &bad));
    EXPECT_STREQ("X9", bad);
}

// Numbers compared on the same places, blanks and _NULL_ by their null
// state, texts over their common length with blanks after it.
TEST_F(SelectionOperators, CaseEvaluation) {
    ASSERT_EQ(CS_OK, SetUpCase("CASE(N > 10 && P = 1.5, 1) CASE(N = _NULL_, M) DEFAULT(_NULL_)", m_t));
    m_items.SetNumber(m_m, "42");
    m_items.SetNumber(m_p, "1.50");
    struct Numeric {
        const char* n;
        const char* t;
    } numeric[] = {{"20", "001+"}, {"   ", "042+"}, {"5", "000"}};
    for (const auto& c : numeric) {
        if (std::string(c.n) == "   ")
            m_items.Set(m_n, "   ");
        else
            m_items.SetNumber(m_n, c.n);
        ASSERT_EQ(0, OperateCase(&m_env, m_t, 0, 0)) << c.n;
        EXPECT_EQ(c.t, Show(m_items.Value(m_t))) << c.n;
    }
    // With numeric null handling on, _NULL_ blanks a numeric target.
    KEENVTbl run{};
    run.kecOptFlags = KE_OPT_NUMNULL;
    pKeEnv = &run;
    ASSERT_EQ(0, OperateCase(&m_env, m_t, 0, 0));
    EXPECT_EQ("   ", m_items.Value(m_t));

    ASSERT_EQ(CS_OK, SetUpCase("CASE(S = \"ab\", \"yes\") CASE(S = _NULL_, \"none\") DEFAULT(S)", m_u));
    struct Text {
        const char* s;
        const char* u;
    } texts[] = {{"ab  ", "yes   "}, {"    ", "none  "}, {"zz  ", "zz    "}};
    for (const auto& c : texts) {
        m_items.Set(m_s, c.s);
        ASSERT_EQ(0, OperateCase(&m_env, m_u, 0, 0)) << c.s;
        EXPECT_EQ(c.u, m_items.Value(m_u)) << c.s;
    }
}

TEST_F(SelectionOperators, ConnectStr) {
    struct Grammar {
        std::string text;
        int code;
    } grammar[] = {
        {"CONNECTSTR(S, _SPACE_, \"x\")", CS_OK},
        {"CONNECTSTR(S)", CS_FORMAT},
        {"CONNECTSTR(S, S2) X", CS_FORMAT},
        {"CONNECTSTR(S, _NULL_)", CS_FORMAT},
        {"CONNECTSTR(S, \"" + std::string(33, 'y') + "\")", CS_INTERNAL},
    };
    for (const auto& c : grammar) EXPECT_EQ(c.code, ParseConnect(c.text, Entry())) << c.text;

    struct SetUp {
        const char* text;
        MEDTBL* target;
        int code;
    } setups[] = {
        {"CONNECTSTR(S, _SPACE_, \"x\")", m_u, CS_OK},
        {"CONNECTSTR(S, \"x\")", m_an, CS_INTERNAL},  // an alphanumeric target
        {"CONNECTSTR(S, \"x\")", m_t, CS_ITEM_TYPE},
        {"CONNECTSTR(S, 12)", m_u, CS_ITEM_TYPE},  // a number part
        {"CONNECTSTR(S, N)", m_u, CS_ITEM_TYPE},   // a numeric item part
        {"CONNECTSTR(S, X9)", m_u, CS_UNKNOWN_ITEM},
    };
    for (const auto& c : setups) {
        USRTBL* e = Entry();
        ASSERT_EQ(CS_OK, ParseConnect(c.text, e)) << c.text;
        const char* bad = nullptr;
        EXPECT_EQ(c.code, ConnectStrOperatorSet(&m_env, e, c.target, &bad)) << c.text;
    }

    // The parts are joined while room is left; a part that does not fit is
    // cut, never inside a double-byte character.
    USRTBL* e = Entry();
    ASSERT_EQ(CS_OK, ParseConnect(Sjis("CONNECTSTR(S, _SPACE_, \"xy漢字\")"), e));
    const char* bad = nullptr;
    ASSERT_EQ(CS_OK, ConnectStrOperatorSet(&m_env, e, m_u, &bad));
    m_items.Set(m_s, "ab  ");
    ASSERT_EQ(0, OperateConnectStr(&m_env, m_u, 0, 0));
    EXPECT_EQ("ab xy ", m_items.Value(m_u));  // the next character needs two bytes, one is left
}

TEST_F(SelectionOperators, HeadTailAndMedia) {
    USRTBL* head = Entry();
    head->cOpe = OPE_HEADSTR;
    std::strcpy(head->caOpe1, "\"No. \"");
    ASSERT_EQ(CS_OK, HeadStrAndTailStrOperatorSet(&m_env, head, m_u));
    m_u->cOpe = OPE_HEADSTR;
    char value[6];
    ASSERT_EQ(0, OperateHeadStrTailStr(&m_env, value, "12    ", m_u, 0, 0));
    EXPECT_EQ("No.12 ", std::string(value, 6));
    m_u->cOpe = OPE_TAILSTR;
    head->cOpe = OPE_TAILSTR;
    ASSERT_EQ(0, OperateHeadStrTailStr(&m_env, value, "12    ", m_u, 0, 0));
    EXPECT_EQ("12No. ", std::string(value, 6));
    EXPECT_EQ(-1, OperateHeadStrTailStr(&m_env, value, "12", m_an, 0, 0));  // only mixed targets

    USRTBL* bad = Entry();
    std::strcpy(bad->caOpe1, "X9");
    EXPECT_EQ(CS_UNKNOWN_ITEM, HeadStrAndTailStrOperatorSet(&m_env, bad, m_u));
    std::strcpy(bad->caOpe1, "N");
    EXPECT_EQ(CS_ITEM_TYPE, HeadStrAndTailStrOperatorSet(&m_env, bad, m_u));
    std::strcpy(bad->caOpe1, "\"x\"");
    EXPECT_EQ(CS_ITEM_TYPE, HeadStrAndTailStrOperatorSet(&m_env, bad, m_t));

    // XMEDIA: the media kind into the attribute byte, or "X" and a zeroed
    // item when the file name is blank.
    iKePrefixLen = 3;
    USRTBL* media = Entry();
    media->cMediaKind = 'V';
    std::strcpy(media->caOpe1, "S");
    ASSERT_EQ(CS_OK, XMediaOperatorSet(&m_env, media, m_u));
    EXPECT_EQ('V', m_u->cMediaKind);
    m_items.Set(m_s, "a.gi");
    ASSERT_EQ(0, OperateXMedia(&m_env, m_u, 0, 0));
    EXPECT_EQ('V', m_u->pValue[-3]);
    EXPECT_EQ("a.gi  ", m_items.Value(m_u));
    m_items.Set(m_s, "    ");
    ASSERT_EQ(0, OperateXMedia(&m_env, m_u, 0, 0));
    EXPECT_EQ('X', m_u->pValue[-3]);
    EXPECT_EQ(std::string(6, '\0'), m_items.Value(m_u));
}
