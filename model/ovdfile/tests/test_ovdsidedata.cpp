// The overlay's side data: groups and locks saved beside the overlay and
// restored on loading, only into the objects they were written for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ovdgroup.h"
#include "ovdtestkit.h"
#include "psflist.h"
#include "qivpsfio.h"

using namespace ovdtest;

namespace {

// Three lines; the first two grouped, the third locked.
void Fill(CManageOvdItm& m) {
    SetPage(m, 0);
    auto* a = Make<COvdItemLine>(m, {100, 100}, {500, 100});
    auto* b = Make<COvdItemLine>(m, {100, 300}, {500, 300});
    auto* c = Make<COvdItemLine>(m, {100, 600}, {500, 600});
    CManageOvdItm::OvdList two;
    two.AddTail(a);
    two.AddTail(b);
    CManageOvdItm::OvdList out;
    ASSERT_NE(m.CreateGroupItem(&two, &out), nullptr);
    c->Lock(1);
}

COvdItem* At(CManageOvdItm& m, int index) { return m.OvdItemList.GetAt(m.OvdItemList.FindIndex(index)); }

// What came back of Fill's groups and locks, from the object at `first` on.
void ExpectRestored(CManageOvdItm& m, int first, bool restored) {
    COvdItem* a = At(m, first);
    COvdItem* b = At(m, first + 1);
    COvdItem* c = At(m, first + 2);
    if (restored) {
        ASSERT_NE(m.GroupMng.GetRootGroup(a), nullptr);
        EXPECT_EQ(m.GroupMng.GetRootGroup(a), m.GroupMng.GetRootGroup(b));
    } else {
        EXPECT_EQ(m.GroupMng.GetRootGroup(a), nullptr);
    }
    EXPECT_EQ(m.GroupMng.GetRootGroup(c), nullptr);
    EXPECT_EQ(c->GetLockMode() & 1, restored ? 1 : 0);
    EXPECT_EQ(a->GetLockMode() & 1, 0);
}

std::string Saved(const char* name) {
    FixedDate date;
    CManageOvdItm m;
    Fill(m);
    return Save(m, name);
}

TEST(SideData, GroupsAndLocksComeBack) {
    struct Case {
        const char* name;
        const char* file;
        const char* side;  // where the side file is
    };
    const Case cases[] = {
        {"lower case", "side.ovd", "side.psf"},
        {"upper case ending", "upper.OVD", "upper.psf"},
        {"other ending", "other.dat", "other.dat.psf"},
    };
    for (const Case& c : cases) {
        const std::string path = Saved(c.file);
        EXPECT_TRUE(std::filesystem::exists(TempFile(c.side))) << c.name;
        CManageOvdItm back;
        ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0) << c.name;
        ASSERT_EQ(back.OvdItemList.GetCount(), 3) << c.name;
        ExpectRestored(back, 0, true);
    }
}

TEST(SideData, AddedToAnOverlayThatHoldsObjects) {
    const std::string path = Saved("added.ovd");
    CManageOvdItm m;
    SetPage(m, 0);
    Make<COvdItemLine>(m, {50, 50}, {60, 60});
    Make<COvdItemLine>(m, {70, 70}, {80, 80});
    ASSERT_EQ(m.LoadFile(path.c_str(), 2, nullptr), 0);
    ASSERT_EQ(m.OvdItemList.GetCount(), 5);
    // "CheckID" is held against the three objects this load added.
    ExpectRestored(m, 2, true);
    EXPECT_EQ(m.GroupMng.GetRootGroup(At(m, 0)), nullptr);
    EXPECT_EQ(At(m, 0)->GetLockMode() & 1, 0);
}

// Side files edited after the save: each change makes the load leave groups
// and locks as they were.
TEST(SideData, ForeignOrDamagedSideFilesRestoreNothing) {
    struct Case {
        const char* name;
        std::function<void(CPsfio&)> edit;
        bool restored;
    };
    const Case cases[] = {
        {"untouched", [](CPsfio&) {}, true},
        {"no CheckID", [](CPsfio& s) { s.DelKey("/Ovd/Common"); }, true},
        {"another CheckID", [](CPsfio& s) { s.ChgKey("/Ovd/Common"), s.SetData("CheckID", "4"); }, false},
        {"an unknown lock",
         [](CPsfio& s) {
             CStringList ids;
             ids.AddTail("OV3");
             ids.AddTail("OV9");
             s.ChgKey("/Ovd/Lock"), s.SetData("OvdList", &ids);
         },
         false},
    };
    for (const Case& c : cases) {
        const std::string path = Saved("edited.ovd");
        CPsfio store;
        ASSERT_TRUE(store.FileLoad(TempFile("edited.psf").c_str(), 0));
        c.edit(store);
        ASSERT_TRUE(store.FileSave(TempFile("edited.psf").c_str()));
        CManageOvdItm back;
        ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0) << c.name;
        if (c.restored) {
            ExpectRestored(back, 0, true);
            continue;
        }
        // An unknown lock takes back every lock of the list; the groups,
        // read in the same transaction, go with them.
        EXPECT_EQ(At(back, 2)->GetLockMode() & 1, 0) << c.name;
        EXPECT_EQ(back.GroupMng.GetRootGroup(At(back, 0)), nullptr) << c.name;
    }
}

TEST(SideData, TheSaveKeepsTheFormsKeysAndWritesNoEmptyLockList) {
    FixedDate date;
    {
        CPsfio form;
        form.ChgKey("/Item/Common");
        form.SetData("CheckID", "form");
        ASSERT_TRUE(form.FileSave(TempFile("shared.psf").c_str()));
    }
    CManageOvdItm m;
    SetPage(m, 0);
    Make<COvdItemLine>(m, {100, 100}, {500, 100});
    Save(m, "shared.ovd");
    CPsfio store;
    ASSERT_TRUE(store.FileLoad(TempFile("shared.psf").c_str(), 0));
    CString text;
    store.ChgKey("/Item/Common");
    EXPECT_TRUE(store.GetData("CheckID", text));
    EXPECT_EQ(text, CString("form"));
    store.ChgKey("/Ovd/Common");
    ASSERT_TRUE(store.GetData("CheckID", text));
    EXPECT_EQ(text, CString("1"));
    EXPECT_TRUE(store.GetData("Date", text));
    store.ChgKey("/Ovd/Lock");
    CStringList ids;
    EXPECT_FALSE(store.GetData("OvdList", &ids));
}

// An object the save cannot write is not counted: the side data still fits
// the objects that read back, and the lock of the object behind it holds.
TEST(SideData, CheckIDCountsOnlyWhatReadsBack) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, 0);
    Make<COvdItemLine>(m, {100, 100}, {500, 100});
    auto* image = Make<COvdItemImage>(m, {10, 10}, {50, 30});
    image->SetImgType(0xF5);  // not written
    auto* last = Make<COvdItemLine>(m, {100, 600}, {500, 600});
    last->Lock(1);
    const std::string path = Save(m, "dropped_side.ovd");
    EXPECT_EQ(m.GetWrittenCount(), 2);
    CManageOvdItm back;
    ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
    ASSERT_EQ(back.OvdItemList.GetCount(), 2);
    EXPECT_EQ(back.OvdItemList.GetTail()->GetLockMode() & 1, 1);
    EXPECT_EQ(back.OvdItemList.GetHead()->GetLockMode() & 1, 0);
}

}  // namespace
