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
        n_ = items_.Numeric("N", 3);
        p_ = items_.Numeric("P", 4, 2);
        m_ = items_.Numeric("M", 3);
        s_ = items_.Add("S", MED_KIND_MIXED, 4);
        s2_ = items_.Add("S2", MED_KIND_MIXED, 4);
        j_ = items_.Add("J", MED_KIND_JAPANESE, 4);
        g_ = items_.Add("G", MED_KIND_MIXED, 4);
        g_->cFlags = MED_FLAG_RECORD;
        t_ = items_.Numeric("T", 3);
        u_ = items_.Add("U", MED_KIND_MIXED, 6);
        an_ = items_.Add("AN", MED_KIND_ALNUM, 6);
        table_ = items_.Table();
        pMedTbl = table_;
    }
    void TearDown() override {
        for (USRTBL& e : entries_) {
            FreeCaseTbl(e.pCase);
            FreeConnectStrTbl(e.pConnect);
        }
        pMedTbl = nullptr;
        pKeEnv = nullptr;
        iKePrefixLen = 0;
    }
    USRTBL* Entry() {
        entries_.emplace_back();
        std::memset(&entries_.back(), 0, sizeof(USRTBL));
        return &entries_.back();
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
        int rc = CaseOperatorSet(&env_, e, target, bad ? bad : &unknown);
        return rc;
    }

    Items items_;
    std::deque<USRTBL> entries_;
    ENVTBL env_{};
    MEDTBL *n_, *p_, *m_, *s_, *s2_, *j_, *g_, *t_, *u_, *an_;
    MEDTBL** table_ = nullptr;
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
        {"CASE(A = 1, 2)", CS_FORMAT},                          // no DEFAULT
        {"CASE(A = 1, 2) DEFAULT(3) X", CS_FORMAT},             // text after DEFAULT
        {"CASE(A = 1 && B = 2 && C = 3 && D = 4, 5) DEFAULT(0)", CS_FORMAT},
        {"CASE(A ~ 1, 2) DEFAULT(3)", CS_COMPARE},
        {"CASE(A = _SPACE_, 2) DEFAULT(3)", CS_FORMAT},         // _SPACE_ is refused in CASE
        {"CASE(A = 1, _SPACE_) DEFAULT(3)", CS_FORMAT},
        {"CASE(\"A\" = 1, 2) DEFAULT(3)", CS_FORMAT},           // the left side is an item
        {"CASE(A = 1234567890123456789, 2) DEFAULT(3)", CS_FORMAT},
        {"CASE(A = \"" + std::string(33, 'x') + "\", 2) DEFAULT(3)", CS_INTERNAL},
        {"DEFAULT(3)", CS_FORMAT},
        {"CASE(A = 1, 2) DEFAULT(3" , CS_FORMAT},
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
        {"CASE(N > 10, 1) CASE(N = _NULL_, M) DEFAULT(_NULL_)", t_, CS_OK},
        {"CASE(S = \"a\", \"x\") CASE(S != S2, S2) DEFAULT(_NULL_)", u_, CS_OK},
        {"CASE(S < \"a\", \"x\") DEFAULT(\"y\")", u_, CS_COMPARE},  // a text compared by order
        {"CASE(N > _NULL_, 1) DEFAULT(2)", t_, CS_COMPARE},
        {"CASE(S = 1, \"x\") DEFAULT(\"y\")", u_, CS_COND_TYPES},
        {"CASE(N = \"a\", 1) DEFAULT(2)", t_, CS_COND_TYPES},
        {"CASE(S = J, \"x\") DEFAULT(\"y\")", u_, CS_COND_TYPES},
        {"CASE(G = \"a\", \"x\") DEFAULT(\"y\")", u_, CS_ITEM_TYPE},   // a record item
        {"CASE(N = 1, \"x\") DEFAULT(2)", t_, CS_ITEM_TYPE},          // a string into a number
        {"CASE(N = 1, S) DEFAULT(\"y\")", an_, CS_ITEM_TYPE},         // an item of another kind
    };
    for (const auto& c : cases) EXPECT_EQ(c.code, SetUpCase(c.text, c.target)) << c.text;
    const char* bad = nullptr;
    EXPECT_EQ(CS_UNKNOWN_ITEM, SetUpCase("CASE(N = 1, X9) DEFAULT(2)", t_, &bad));
    EXPECT_STREQ("X9", bad);
}

// Numbers compared on the same places, blanks and _NULL_ by their null
// state, texts over their common length with blanks after it.
TEST_F(SelectionOperators, CaseEvaluation) {
    ASSERT_EQ(CS_OK, SetUpCase("CASE(N > 10 && P = 1.5, 1) CASE(N = _NULL_, M) DEFAULT(_NULL_)", t_));
    items_.SetNumber(m_, "42");
    items_.SetNumber(p_, "1.50");
    struct Numeric {
        const char* n;
        const char* t;
    } numeric[] = {{"20", "001+"}, {"   ", "042+"}, {"5", "000"}};
    for (const auto& c : numeric) {
        if (std::string(c.n) == "   ") items_.Set(n_, "   ");
        else items_.SetNumber(n_, c.n);
        ASSERT_EQ(0, OperateCase(&env_, t_, 0, 0)) << c.n;
        EXPECT_EQ(c.t, Show(items_.Value(t_))) << c.n;
    }
    // With numeric null handling on, _NULL_ blanks a numeric target.
    KEENVTbl run{};
    run.kecOptFlags = KE_OPT_NUMNULL;
    pKeEnv = &run;
    ASSERT_EQ(0, OperateCase(&env_, t_, 0, 0));
    EXPECT_EQ("   ", items_.Value(t_));

    ASSERT_EQ(CS_OK, SetUpCase("CASE(S = \"ab\", \"yes\") CASE(S = _NULL_, \"none\") DEFAULT(S)", u_));
    struct Text {
        const char* s;
        const char* u;
    } texts[] = {{"ab  ", "yes   "}, {"    ", "none  "}, {"zz  ", "zz    "}};
    for (const auto& c : texts) {
        items_.Set(s_, c.s);
        ASSERT_EQ(0, OperateCase(&env_, u_, 0, 0)) << c.s;
        EXPECT_EQ(c.u, items_.Value(u_)) << c.s;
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
        {"CONNECTSTR(S, _SPACE_, \"x\")", u_, CS_OK},
        {"CONNECTSTR(S, \"x\")", an_, CS_INTERNAL},     // an alphanumeric target
        {"CONNECTSTR(S, \"x\")", t_, CS_ITEM_TYPE},
        {"CONNECTSTR(S, 12)", u_, CS_ITEM_TYPE},        // a number part
        {"CONNECTSTR(S, N)", u_, CS_ITEM_TYPE},         // a numeric item part
        {"CONNECTSTR(S, X9)", u_, CS_UNKNOWN_ITEM},
    };
    for (const auto& c : setups) {
        USRTBL* e = Entry();
        ASSERT_EQ(CS_OK, ParseConnect(c.text, e)) << c.text;
        const char* bad = nullptr;
        EXPECT_EQ(c.code, ConnectStrOperatorSet(&env_, e, c.target, &bad)) << c.text;
    }

    // The parts are joined while room is left; a part that does not fit is
    // cut, never inside a double-byte character.
    USRTBL* e = Entry();
    ASSERT_EQ(CS_OK, ParseConnect(Sjis("CONNECTSTR(S, _SPACE_, \"xy漢字\")"), e));
    const char* bad = nullptr;
    ASSERT_EQ(CS_OK, ConnectStrOperatorSet(&env_, e, u_, &bad));
    items_.Set(s_, "ab  ");
    ASSERT_EQ(0, OperateConnectStr(&env_, u_, 0, 0));
    EXPECT_EQ("ab xy ", items_.Value(u_));  // the next character needs two bytes, one is left
}

TEST_F(SelectionOperators, HeadTailAndMedia) {
    USRTBL* head = Entry();
    head->cOpe = OPE_HEADSTR;
    std::strcpy(head->caOpe1, "\"No. \"");
    ASSERT_EQ(CS_OK, HeadStrAndTailStrOperatorSet(&env_, head, u_));
    u_->cOpe = OPE_HEADSTR;
    char value[6];
    ASSERT_EQ(0, OperateHeadStrTailStr(&env_, value, "12    ", u_, 0, 0));
    EXPECT_EQ("No.12 ", std::string(value, 6));
    u_->cOpe = OPE_TAILSTR;
    head->cOpe = OPE_TAILSTR;
    ASSERT_EQ(0, OperateHeadStrTailStr(&env_, value, "12    ", u_, 0, 0));
    EXPECT_EQ("12No. ", std::string(value, 6));
    EXPECT_EQ(-1, OperateHeadStrTailStr(&env_, value, "12", an_, 0, 0));  // only mixed targets

    USRTBL* bad = Entry();
    std::strcpy(bad->caOpe1, "X9");
    EXPECT_EQ(CS_UNKNOWN_ITEM, HeadStrAndTailStrOperatorSet(&env_, bad, u_));
    std::strcpy(bad->caOpe1, "N");
    EXPECT_EQ(CS_ITEM_TYPE, HeadStrAndTailStrOperatorSet(&env_, bad, u_));
    std::strcpy(bad->caOpe1, "\"x\"");
    EXPECT_EQ(CS_ITEM_TYPE, HeadStrAndTailStrOperatorSet(&env_, bad, t_));

    // XMEDIA: the media kind into the attribute byte, or "X" and a zeroed
    // item when the file name is blank.
    iKePrefixLen = 3;
    USRTBL* media = Entry();
    media->cMediaKind = 'V';
    std::strcpy(media->caOpe1, "S");
    ASSERT_EQ(CS_OK, XMediaOperatorSet(&env_, media, u_));
    EXPECT_EQ('V', u_->cMediaKind);
    items_.Set(s_, "a.gi");
    ASSERT_EQ(0, OperateXMedia(&env_, u_, 0, 0));
    EXPECT_EQ('V', u_->pValue[-3]);
    EXPECT_EQ("a.gi  ", items_.Value(u_));
    items_.Set(s_, "    ");
    ASSERT_EQ(0, OperateXMedia(&env_, u_, 0, 0));
    EXPECT_EQ('X', u_->pValue[-3]);
    EXPECT_EQ(std::string(6, '\0'), items_.Value(u_));
}
