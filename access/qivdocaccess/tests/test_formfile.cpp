// Forms read from definition files: saved by the form model's own saver, or,
// for the older levels the saver no longer writes, laid out by the loader's
// work-area fixture; walked through the access object.
#include <gtest/gtest.h>

#include <fstream>

#include "accesstest.h"
#include "formloadfixture.h"
#include "medtextkinds.h"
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

// A form saved by the form model: the walks, the header counts, the item
// search behind GetItemAtr and the operands of the print script.
TEST(FormFile, WalksOfASavedForm) {
    CWinApp app("formfile");
    CBaseInfo catalogue;
    catalogue.Create();
    SavedForm form(
        [](CPDocData& d) {
            CManageMedItm& m = d.m_mng;
            CMedGroup* header = AddGroup(m, "HEADER", 1200);
            CMedGroup* detail = AddGroup(m, "DETAIL", 1200);
            auto* title = static_cast<CMedItemLtr*>(AddItem(m, MEDKIND_LTR, 0, header, "LIT001", 200, 200));
            title->SetPltdata("Title");
            AddItem(m, MEDKIND_ANK, 0, header, "ANK001", 400, 400)->SetLength(10);
            AddItem(m, MEDKIND_NUM, 0, detail, "NUM001", 400, 1600)->SetLength(6);
        },
        "ANK001 X(10)\nNUM001 9(6)\n", "written");
    ASSERT_TRUE(form.Saved());

    CPDocAc access;
    ASSERT_EQ(access.DocLoad(form.Path().c_str()), 1);
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(access, catalogue, 2), (V{"ANK001", "NUM001", "LIT001"}));
    EXPECT_EQ(Names(access, catalogue, 3), (V{"ANK001", "NUM001"}));
    EXPECT_EQ(Names(access, catalogue, 4), (V{"HEADER", "DETAIL"}));

    access.SetHeadData(1);
    EXPECT_EQ(Get(access, catalogue, "全項目数").text, "3");
    EXPECT_EQ(Get(access, catalogue, "リテラル以外項目数").text, "2");
    EXPECT_EQ(Get(access, catalogue, "帳票名").text, "written");
    EXPECT_EQ(Get(access, catalogue, "作成日").text.size(), 8u);

    int numeric = 0, length = 0;
    CString partition;
    ASSERT_EQ(access.GetItemAtr("NUM001", numeric, length, partition), 1);
    EXPECT_EQ(numeric, 1);
    EXPECT_EQ(length, 6);
    EXPECT_EQ(std::string(partition), "DETAIL");
    EXPECT_EQ(access.GetItemAtr("NOSUCH", numeric, length, partition), 0);

    ASSERT_TRUE(access.SetHeadData(3));
    V operands;
    int more = 1;
    while (more) {
        more = access.SetNextData();
        operands.push_back(Get(access, catalogue, "オペランド").text);
    }
    EXPECT_EQ(operands, (V{"X(10)", "9(6)"}));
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
