/*
 * Drives the access object over small saved forms: DocLoad reads the form, SetHeadData chooses
 * what to walk, SetNextData moves, and Get reads one attribute at the position reached. Mode 1
 * stands on the form header, 2 walks the items, 3 the items without literals, and 4 the
 * partitions. Loading depends on process-wide state, namely the application object and the
 * installed font manager, so the later tests set up or leave out each of these on purpose.
 */
#include <gtest/gtest.h>

#include "accesstest.h"
#include "fontmng.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "pdocac.h"
#include "plat/profile.h"

using namespace accesstest;

namespace {

// A form of two partitions: "Head" holds a title and a literal, "Body" a
// repeated record group with a numeric member, and a date item.
void BuildSmallForm(CPDocData& data) {
    CManageMedItm& mng = data.m_mng;
    CMedGroup* head = AddGroup(mng, "Head", 600);
    CMedGroup* body = AddGroup(mng, "Body", 1200);
    AddItem(mng, MEDKIND_ANK, 0, head, "Title", 720, 1440);
    AddItem(mng, MEDKIND_LTR, 0, head, "Caption");
    // Detail is made without a partition, which is why the walk over items finds no partition name
    // for it. Amount sits in Body and is also tied to Detail as its level 2 member.
    CMedItem* detail = AddItem(mng, MEDKIND_REC, RECTYPE_GROUP, nullptr, "Detail");
    CMedItem* amount = AddItem(mng, MEDKIND_NUM, 0, body, "Amount");
    amount->SetParent(detail);
    amount->SetLevel(2);
    amount->SetLength(7);
    AddItem(mng, MEDKIND_DATE, 0, body, "Day");
    data.m_grid.SetUnit(0);
}

// DocLoad needs an application object to exist, so a test that loads a form keeps a Host alive.
// The members are built in order, the application before the catalogue.
struct Host {
    CWinApp app{"accesstest"};
    CBaseInfo catalogue;
    Host() { catalogue.Create(); }
};

std::vector<std::string> Walk(CPDocAc& access, CBaseInfo& catalogue, int mode, const char* attribute) {
    std::vector<std::string> seen;
    if (!access.SetHeadData(mode))
        return seen;
    int more = 1;
    // SetNextData moves first and then tells whether another element follows, so the value is read
    // after the call that returns 0 as well. With two partitions the calls return 1 and then 0,
    // and both names are collected.
    while (more) {
        more = access.SetNextData();
        seen.push_back(Get(access, catalogue, attribute).text);
    }
    return seen;
}

TEST(DocAccess, FourWalks) {
    Host host;
    SavedForm form(BuildSmallForm, "Title X(10)\nAmount 9(5)\n");
    CPDocAc access;
    ASSERT_EQ(access.DocLoad(form.Path().c_str()), 1);
    using V = std::vector<std::string>;
    // The saver writes the data items in record order before the literals.
    EXPECT_EQ(Walk(access, host.catalogue, 2, "項目名"), (V{"Title", "Detail", "Amount", "Caption", "Day"}));
    // The date item Day drops out together with the literal Caption, so three of the five items
    // remain. The count of non-literal items below follows the same rule.
    EXPECT_EQ(Walk(access, host.catalogue, 3, "項目名"), (V{"Title", "Detail", "Amount"}));
    EXPECT_EQ(Walk(access, host.catalogue, 4, "パーティション名"), (V{"Head", "Body"}));
    // Items walked: the partition is the one that holds the current item.
    EXPECT_EQ(Walk(access, host.catalogue, 3, "パーティション名"), (V{"Head", "unset", "Body"}));
    EXPECT_EQ(Walk(access, host.catalogue, 3, "オペランド"), (V{"X(10)", "unset", "unset"}));

    // The header is a single position, hence 0 from the first move.
    EXPECT_EQ(access.SetHeadData(1), 1);
    EXPECT_EQ(access.SetNextData(), 0);
    EXPECT_EQ(Get(access, host.catalogue, "全項目数").text, "5");
    EXPECT_EQ(Get(access, host.catalogue, "リテラル以外項目数").text, "3");
    EXPECT_EQ(Get(access, host.catalogue, "帳票名").text, "savedform");
    EXPECT_EQ(Get(access, host.catalogue, "定義体作成単位").text, "インチ");
    for (int mode : {0, 5, -1}) {
        EXPECT_EQ(access.SetHeadData(mode), 0) << mode;
        EXPECT_EQ(access.SetNextData(), 0) << mode;
    }
    // Past the end nothing moves.
    ASSERT_EQ(access.SetHeadData(4), 1);
    EXPECT_EQ(access.SetNextData(), 1);
    EXPECT_EQ(access.SetNextData(), 0);
    EXPECT_EQ(access.SetNextData(), 0);
    EXPECT_EQ(Get(access, host.catalogue, "パーティション名").text, "Body");

    CStringList groups;
    // GetGroupList appends, unlike the catalogue's GetBaseList: the entry already there plus two
    // partitions make three.
    groups.AddTail("first");
    EXPECT_EQ(access.GetGroupList(&groups), 1);
    ASSERT_EQ(groups.GetCount(), 3);
    EXPECT_STREQ(groups.GetTail(), "Body");

    int numeric = -1, length = -1;
    CString partition;
    EXPECT_EQ(access.GetItemAtr("Amount", numeric, length, partition), 1);
    EXPECT_EQ(numeric, 1);
    EXPECT_EQ(length, 7);
    EXPECT_STREQ(partition, "Body");
    EXPECT_EQ(access.GetItemAtr("Title", numeric, length, partition), 1);
    EXPECT_EQ(numeric, 0);
    EXPECT_EQ(access.GetItemAtr("None", numeric, length, partition), 0);
}

TEST(DocAccess, WithoutForm) {
    Host host;
    CPDocAc access;
    int numeric = 0, length = 0;
    CString partition;
    CStringList list;
    EXPECT_EQ(access.GetFormatType(), 0);
    EXPECT_EQ(access.GetGroupList(&list), 0);
    EXPECT_EQ(access.GetItemAtr("x", numeric, length, partition), 0);
    EXPECT_EQ(access.SetHeadData(2), 0);
    // The header can be selected even with no form loaded; it is the attribute reads that then
    // give 0.
    EXPECT_EQ(access.SetHeadData(1), 1);
    EXPECT_EQ(Get(access, host.catalogue, "全項目数").result, 0);
    EXPECT_EQ(Get(access, host.catalogue, "帳票名").result, 0);
    EXPECT_EQ(access.DocLoad("/nonexistent/form.pmd"), 3);
}

TEST(DocAccess, UnitsFromTheGrid) {
    Host host;
    struct Case { int grid; const char* unit; } cases[] = {{0, "インチ"}, {1, "ミリ"}, {2, "ミリ"}, {3, "ドット"}};
    for (const Case& c : cases) {
        SavedForm form([&](CPDocData& d) { d.m_grid.SetUnit(c.grid); });
        CPDocAc access;
        ASSERT_EQ(access.DocLoad(form.Path().c_str()), 1);
        access.SetHeadData(1);
        EXPECT_EQ(Get(access, host.catalogue, "定義体作成単位").text, c.unit) << c.grid;
    }
}

TEST(DocAccess, FontManagerOfTheHostIsKept) {
    Host host;
    SavedForm form(BuildSmallForm);
    // With a font manager already installed by the host, the access object must use that one and
    // leave it in place when it is destroyed. With none installed, it brings its own for its
    // lifetime and takes it away again.
    CFontMng hosts;
    SetFontMng(&hosts);
    {
        CPDocAc access;
        ASSERT_EQ(access.DocLoad(form.Path().c_str()), 1);
        EXPECT_EQ(GetFontMng(), &hosts);
    }
    EXPECT_EQ(GetFontMng(), &hosts);
    // The global pointer has to be cleared before the local manager goes out of scope, and the
    // second half needs a start with none installed.
    SetFontMng(nullptr);
    {
        CPDocAc access;
        ASSERT_EQ(access.DocLoad(form.Path().c_str()), 1);
        EXPECT_TRUE(IsFontMngInstalled());
    }
    EXPECT_FALSE(IsFontMngInstalled());
}

TEST(DocAccess, NoApplicationObjectGivesZero) {
    SavedForm form(BuildSmallForm);
    // No Host here: the test depends on there being no application object. The load then gives 0,
    // which differs from the 3 for a form that cannot be read.
    ASSERT_EQ(AfxGetApp(), nullptr);
    CPDocAc access;
    EXPECT_EQ(access.DocLoad(form.Path().c_str()), 0);
    EXPECT_FALSE(IsFontMngInstalled());
}

TEST(DocAccess, PathSplit) {
    // The split is at the last slash or backslash, whichever comes later, and only the last
    // extension is cut: "x.y.pmd" gives "x.y". A name without an extension leaves both parts
    // empty.
    struct Case { const char* path; const char* folder; const char* base; } cases[] = {
        {"/a/b/form.pmd", "/a/b", "form"}, {"C:\\forms\\x.y.pmd", "C:\\forms", "x.y"},
        {"form.pmd", "", "form"},          {"noext", "", ""},
        {"/a\\b/c.pmd", "/a\\b", "c"},     {"", "", ""},
    };
    for (const Case& c : cases) {
        CString folder = "?", base = "?";
        CPDocAcImpl::SplitFormPath(c.path, folder, base);
        EXPECT_STREQ(folder, c.folder) << c.path;
        EXPECT_STREQ(base, c.base) << c.path;
    }
}

}  // namespace
