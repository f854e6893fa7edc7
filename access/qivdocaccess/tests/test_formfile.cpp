// Forms written to a definition file and read back by the form model's
// reader, walked through the access object.
#include <gtest/gtest.h>

#include <fstream>

#include "accesstest.h"
#include "formloadfixture.h"
#include "pdocac.h"
#include "plat/kernel.h"
#include "plat/profile.h"
#include "testenv.h"

using namespace accesstest;

namespace {

// Forms go to the test's private root (kept with QIV_KEEP_TEST_ROOT, so that
// the front end can be tried on them).
std::string WriteForm(formloadtest::Area& a, const char* base) {
    std::string folder = qivtest::PrivateRoot();
    std::string path = folder + "/" + base + ".pmd";
    EXPECT_TRUE(a.Write(path));
    std::ofstream(folder + "/" + base + ".qiv") << "[DATA FORMAT]\nANK001 X(10)\n";
    return path;
}

std::vector<std::string> Names(CPDocAc& access, CBaseInfo& catalogue, int mode) {
    std::vector<std::string> names;
    if (!access.SetHeadData(mode))
        return names;
    int more = 1;
    while (more) {
        more = access.SetNextData();
        names.push_back(Get(access, catalogue, mode == 4 ? "パーティション名" : "項目名").text);
    }
    return names;
}

TEST(FormFile, WalksOfAWrittenForm) {
    CWinApp app("formfile");
    CBaseInfo catalogue;
    catalogue.Create();
    formloadtest::Area a;
    const auto lit = a.Literal("LIT001", "Title", 200, 400);
    const auto ank = a.Item("ANK001", 0x02, 400, 800);
    const auto num = a.Item("NUM001", 0x01, 400, 600, 400, 4);
    a.Partition("HEADER", {lit, ank});
    a.Partition("DETAIL", {num});
    a.Record("ANK001", 0x01, 1);
    a.Record("NUM001", 0x01, 1);
    std::string path = WriteForm(a, "written");

    CPDocAc access;
    ASSERT_EQ(access.DocLoad(path.c_str()), 1);
    using V = std::vector<std::string>;
    V all = Names(access, catalogue, 2);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(Names(access, catalogue, 3).size(), 2u);
    V parts = Names(access, catalogue, 4);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.back(), "DETAIL");

    access.SetHeadData(1);
    EXPECT_EQ(Get(access, catalogue, "全項目数").text, "3");
    EXPECT_EQ(Get(access, catalogue, "リテラル以外項目数").text, "2");
    EXPECT_EQ(Get(access, catalogue, "帳票名").text, "written");
    EXPECT_EQ(Get(access, catalogue, "作成日").text.size(), 8u);

    // The fixture's items are not marked as defined items, so the item
    // search behind GetItemAtr passes them by.
    int numeric = 0, length = 0;
    CString partition;
    EXPECT_EQ(access.GetItemAtr("NUM001", numeric, length, partition), 0);

    ASSERT_TRUE(access.SetHeadData(2));
    std::vector<std::string> operands;
    int more = 1;
    while (more) {
        more = access.SetNextData();
        operands.push_back(Get(access, catalogue, "オペランド").text);
    }
    // The fine-unit level keeps the reader's "[" in front of the names, so
    // the print script's line for ANK001 is not this item's.
    EXPECT_EQ(operands, (V{"unset", "unset", "unset"}));
}

// The reader names items of the fixture after their codes with a leading
// "["; forms of a fine-unit level keep it (the fixture writes no older level).
TEST(FormFile, OlderLevelNames) {
    CWinApp app("formfile");
    CBaseInfo catalogue;
    catalogue.Create();
    struct Case {
        BYTE level;
        const char* first;
    } cases[] = {{136, "[ANK001"}, {14, "[ANK001"}};
    for (const Case& c : cases) {
        formloadtest::Area a(c.level);
        a.Partition("P", {a.Item("ANK001", 0x02, 400, 800)});
        std::string path = WriteForm(a, "levels");
        CPDocAc access;
        ASSERT_EQ(access.DocLoad(path.c_str()), 1) << int(c.level);
        EXPECT_EQ(Names(access, catalogue, 2), std::vector<std::string>{c.first}) << int(c.level);
    }
}

TEST(FormFile, MissingScriptOrDamageGivesThree) {
    CWinApp app("formfile");
    formloadtest::Area a;
    a.Partition("P", {a.Item("ANK001", 0x02, 400, 800)});
    std::string path = WriteForm(a, "noscript");
    std::remove((qivtest::PrivateRoot() + "/noscript.qiv").c_str());
    CPDocAc access;
    EXPECT_EQ(access.DocLoad(path.c_str()), 3);
    std::ofstream(qivtest::PrivateRoot() + "/damaged.pmd") << "not a form";
    std::ofstream(qivtest::PrivateRoot() + "/damaged.qiv") << "[DATA FORMAT]\n";
    EXPECT_EQ(access.DocLoad((qivtest::PrivateRoot() + "/damaged.pmd").c_str()), 3);
    EXPECT_EQ(access.SetHeadData(2), 0);
}

}  // namespace
