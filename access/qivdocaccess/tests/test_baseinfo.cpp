/*
 * Checks the attribute catalogue on its own, with no form loaded, and the formatter that puts a
 * value into an output format. The catalogue is filled by Create, may then be adjusted from a text
 * file, and is queried by Shift-JIS name, so the tests convert their UTF-8 literals with J and
 * turn results back with U. LoadBaseInfo is tested on whole files and ApplyLine on single lines,
 * where the entry selected by one line is handed on to the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "accesstest.h"
#include "baseinfo.h"

using accesstest::J;
using accesstest::U;

namespace {

// Gives null for an unknown name. LoadAdjustsEntries looks its entry up again after the second
// Create instead of keeping the earlier pointer.
CBaseEntry* Entry(CBaseInfo& info, const char* name) {
    CObject* entry = nullptr;
    return info.Lookup(J(name), entry) ? static_cast<CBaseEntry*>(entry) : nullptr;
}

TEST(BaseInfo, BuiltInCatalogue) {
    CBaseInfo info;
    ASSERT_EQ(info.Create(), 1);
    std::set<int> ids;
    size_t total = 0;
    for (unsigned c = 0; c <= 16; ++c) {
        CStringList list;
        // GetBaseList must empty the list it is given. The stale text would otherwise survive in
        // categories 0 and 16, which have no entries, and fail the name lookup in the others.
        list.AddTail("stale");
        info.GetBaseList(&list, static_cast<unsigned char>(c));
        if (c == 0 || c == 16) {
            EXPECT_TRUE(list.IsEmpty()) << c;
        }
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            CString name = list.GetNext(pos);
            CObject* found = nullptr;
            ASSERT_TRUE(info.Lookup(name, found));
            auto* e = static_cast<CBaseEntry*>(found);
            ids.insert(e->m_id);
            EXPECT_EQ(e->m_dispName, name);
            EXPECT_TRUE(e->m_format.IsEmpty());
            ++total;
        }
    }
    // The two counts work together: 130 listed entries with 130 distinct ids mean that no id is
    // shared and no entry is listed under two categories.
    EXPECT_EQ(total, 130u);
    EXPECT_EQ(ids.size(), 130u);
    for (int absent : {9, 41, 55})
        EXPECT_EQ(ids.count(absent), 0u) << absent;

    // The header in creation order, not id order.
    CStringList head;
    info.GetBaseList(&head, 2);
    ASSERT_EQ(head.GetCount(), 33);
    std::vector<std::string> names;
    for (POSITION pos = head.GetHeadPosition(); pos != nullptr;)
        names.push_back(U(head.GetNext(pos)));
    EXPECT_EQ(names[6], "区切り編集");
    EXPECT_EQ(names[7], "行ピッチ");
    EXPECT_EQ(names[8], "文字下線幅");
    EXPECT_EQ(names[13], "印刷範囲縦幅");
    EXPECT_EQ(names[14], "印刷範囲横幅");

    EXPECT_EQ(info.GetCategory("none"), 0xFF);
    EXPECT_EQ(info.IsBaseItem("none"), 0);
    EXPECT_EQ(info.IsCharRet("none"), 0);
    // For an unknown name the output string must stay as the caller left it.
    CString display = "kept";
    EXPECT_EQ(info.GetBaseName("none", display), 0);
    EXPECT_STREQ(display, "kept");
}

TEST(BaseInfo, LoadAdjustsEntries) {
    CBaseInfo info;
    ASSERT_EQ(info.Create(), 1);
    ASSERT_EQ(info.LoadBaseInfo(QIV_ACCESS_TESTDATA "/baseinfo.txt"), 1);
    struct Case {
        const char* name;
        const char* display;
        const char* format;
        int charRet;
    } cases[] = {
        {"項目名", "Item", "<%s>", 0},   // lower-case key ignored, blanks trimmed
        {"項目長", "", "%s dots", 1},    // empty display name still set
        {"項目種別", "項目種別", "", 0},  // no closing bracket: nothing selected
        {"リテラル１", "リテラル１", "", 0},
    };
    for (const Case& c : cases) {
        CBaseEntry* e = Entry(info, c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(U(e->m_dispName), c.display) << c.name;
        EXPECT_EQ(U(e->m_format), c.format) << c.name;
        EXPECT_EQ(info.IsCharRet(J(c.name)), c.charRet) << c.name;
    }
    // The result is 1 although the name is empty, so a caller has to tell "no such entry" from
    // "empty name" by the result, not by the text.
    CString display = "x";
    EXPECT_EQ(info.GetBaseName(J("項目長"), display), 1);
    EXPECT_TRUE(display.IsEmpty());

    // A new catalogue drops the adjustments.
    ASSERT_EQ(info.Create(), 1);
    EXPECT_EQ(U(Entry(info, "項目名")->m_dispName), "項目名");
    EXPECT_EQ(info.LoadBaseInfo(QIV_ACCESS_TESTDATA "/missing.txt"), 0);
}

TEST(BaseInfo, LineRules) {
    CBaseInfo info;
    ASSERT_EQ(info.Create(), 1);
    CBaseEntry* name = Entry(info, "項目名");
    // The second column is the selection before the line, the third the one after it. An empty
    // line keeps the selection, while a lone "[" clears it.
    struct Case {
        const char* line;
        CBaseEntry* before;
        CBaseEntry* after;
    } cases[] = {
        {"[項目名]", nullptr, name},   {"  [項目名]  ", nullptr, name}, {"[", nullptr, nullptr},
        {"[]", nullptr, nullptr},      {"[", name, nullptr},            {"; [項目名]", nullptr, nullptr},
        {"/NAME=x", nullptr, nullptr}, {"", name, name},                {"[項目名", nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info.ApplyLine(J(c.line), c.before), c.after) << c.line;
}

// A format is used only if it has at most one plain %s, with %% allowed beside it; otherwise the
// bare value comes back. So "100%%: %s" gives "100%: 12", "%s%s" gives "12", and "plain" drops the
// value.
TEST(OutputFormat, OneStringConversionOnly) {
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%s mm", "12 mm"}, {"[%s]", "[12]"},     {"100%%: %s", "100%: 12"}, {"plain", "plain"},
        {"%d", "12"},       {"%s%s", "12"},       {"%n", "12"},             {"%", "12"},
        {"%-20s", "12"},    {"%s %x", "12"},      {"%%", "%"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ApplyOutputFormat(c.format, "12"), c.expected) << c.format;
}

}  // namespace
