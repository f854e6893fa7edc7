// The page layout manager: its views per format type, the lock, view
// selection, the editing of display lists, renaming and deleting partitions,
// the current page, entry and block, and the layout editor's seam.
#include <gtest/gtest.h>

#include "plat/msgseam.h"
#include "posfixture.h"

using posfix::Form;
using posfix::Lines;
using posfix::Part;

namespace {

const std::initializer_list<Part> kThree = {
    {.name = "A", .height = 600}, {.name = "B", .height = 500}, {.name = "C", .height = 100}};

TEST(PosMng, FormatTypesZeroAndFiveHaveAllThreeViews) {
    struct Case {
        int formatType;
        bool all;
    } cases[] = {{0, true}, {5, true}, {1, false}, {2, false}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        Form f({{.name = "A"}}, c.formatType);
        ASSERT_EQ(f.Arm(), 1);
        EXPECT_NE(f.mng.GetViewInfo(POSVIEW_ALL), nullptr) << c.formatType;
        EXPECT_EQ(f.mng.GetViewInfo(POSVIEW_FIX) != nullptr, c.all) << c.formatType;
        EXPECT_EQ(f.mng.GetViewInfo(POSVIEW_PREVIEW) != nullptr, c.all) << c.formatType;
        if (!c.all) {
            // The answers of a view that does not exist.
            EXPECT_EQ(f.mng.GetErrCode(POSVIEW_FIX), POSERR_MODE);
            EXPECT_EQ(f.mng.GetMaxPage(POSVIEW_PREVIEW), 1);
            EXPECT_EQ(f.mng.GetCurrentPage(POSVIEW_FIX), 0);
            EXPECT_EQ(f.mng.HideGroup(CString("A"), POSVIEW_FIX), 0);
        }
    }
}

TEST(PosMng, ViewsAreSelectedExactlyOrAsTheCurrentOne) {
    Form f(kThree);
    f.Arm();
    EXPECT_EQ(f.mng.GetViewInfo(3), nullptr);
    EXPECT_EQ(f.mng.GetViewInfo(POSVIEW_CURRENT), f.mng.GetViewInfo(POSVIEW_ALL));
    f.mng.SetCurrentView(POSVIEW_FIX);
    EXPECT_EQ(f.mng.GetViewInfo(POSVIEW_CURRENT), f.mng.GetViewInfo(POSVIEW_FIX));
    // The current view's bit joins a mask.
    f.Show(POSVIEW_FIX, {"A"});
    f.Show(POSVIEW_ALL, {"A"});
    f.Group("A")->SetKind(0);
    EXPECT_EQ(f.mng.UpdateOutInfo(POSVIEW_CURRENT), 1);
    EXPECT_EQ(f.Layout(POSVIEW_FIX), (Lines{"A 1/-2 0-599"}));
    EXPECT_EQ(f.Layout(POSVIEW_ALL), (Lines{"A 1/0 0-0"})) << "not laid out";
    // Settings cannot be given before the views exist.
    CPosMng bare;
    EXPECT_EQ(bare.SetDesInfo(&f.constants, &f.blocks), 0);
    EXPECT_EQ(bare.GetCurrentBlock(), -1);
}

TEST(PosMng, ALockedManagerAnswersAtOnceAndChangesNothing) {
    Form f(kThree);
    f.ArmAndShow(POSVIEW_PREVIEW);
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    f.mng.SetCurrentPage(2, POSVIEW_PREVIEW);
    const Lines before = f.Layout(POSVIEW_PREVIEW);
    f.mng.SetLock(1);
    EXPECT_EQ(f.mng.GetCurrentPage(POSVIEW_PREVIEW), 1);
    EXPECT_EQ(f.mng.GetCurrentBlock(), 0);
    EXPECT_EQ(f.mng.GetMaxPage(POSVIEW_PREVIEW), 1);
    EXPECT_EQ(f.mng.GetErrCode(POSVIEW_PREVIEW), 0);
    EXPECT_EQ(f.mng.Find(CString("A"), nullptr, POSVIEW_PREVIEW), nullptr);
    EXPECT_EQ(f.mng.ShowGroup("A", 1, 1, POSVIEW_PREVIEW), nullptr);
    EXPECT_EQ(f.mng.HideGroup(CString("A"), POSVIEW_PREVIEW), 1);
    EXPECT_EQ(f.mng.UpdateOutInfo(POSVIEW_EVERY), 1);
    EXPECT_EQ(f.mng.CreateInfo(1), 1);
    f.mng.HideAllGroup(POSVIEW_PREVIEW);
    f.mng.SetCurrentView(POSVIEW_FIX);
    EXPECT_EQ(f.mng.GetCurrentView(), POSVIEW_ALL);
    f.mng.SetLock(0);
    EXPECT_EQ(f.Layout(POSVIEW_PREVIEW), before);
    EXPECT_EQ(f.mng.GetCurrentPage(POSVIEW_PREVIEW), 2);
}

// Preview of kThree: A on page 1, B and C on page 2.
struct ShowCase {
    const char* what;
    int currentIndex;  // -1: no current entry
    int currentPage;
    int count;
    int append;
    Lines expected;  // names in list order after the insertion of "N"
};

Lines Names(Form& f, BYTE view) {
    Lines out;
    CPosViewInfo* info = f.mng.GetViewInfo(view);
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr; pos = info->GetNextCtrl(pos, 0))
        out.push_back(info->GetEntry(pos)->GetName().c_str());
    return out;
}

TEST(PosMng, ShowGroupInsertsWhereTheViewStands) {
    const ShowCase cases[] = {
        {"appended", 0, 1, 1, 1, {"A", "B", "C", "N"}},
        {"after the current entry", 0, 1, 2, 0, {"A", "N", "N", "B", "C"}},
        {"after the last partition of the current page", -1, 1, 1, 0, {"A", "N", "B", "C"}},
        {"the same on page 2", -1, 2, 1, 0, {"A", "B", "C", "N"}},
        {"a page without partitions: before the current view's page", -1, 3, 1, 0, {"N", "A", "B", "C"}},
    };
    for (const ShowCase& c : cases) {
        Form f(kThree);
        f.Add({.name = "N", .height = 10});
        f.Arm();
        f.Show(POSVIEW_PREVIEW, {"A", "B", "C"});
        ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
        CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
        view->SetCurrentPos(c.currentIndex < 0 ? nullptr : view->FindIndex(c.currentIndex));
        view->SetCurrentPage(c.currentPage);
        // The current view (All) stands on page 1.
        EXPECT_NE(f.mng.ShowGroup("N", c.count, c.append, POSVIEW_PREVIEW), nullptr) << c.what;
        EXPECT_EQ(Names(f, POSVIEW_PREVIEW), c.expected) << c.what;
    }
}

TEST(PosMng, ShowGroupRefusesWhatIsNoPartition) {
    Form f(kThree);
    f.Arm();
    f.Show(POSVIEW_ALL, {"A"});
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_ALL);
    EXPECT_EQ(f.mng.ShowGroup("X", 1, 1, POSVIEW_ALL), nullptr);
    EXPECT_EQ(f.mng.ShowGroup("B", -1, 1, POSVIEW_ALL), nullptr);
    EXPECT_EQ(f.mng.ShowGroup("B", 1, 1, 3), nullptr);
    // A count of 0 inserts nothing and gives the place it chose.
    EXPECT_EQ(f.mng.ShowGroup("B", 0, 1, POSVIEW_ALL), view->GetTailPosition());
    EXPECT_EQ(view->GetCount(), 1);
    // With a position: one entry after it.
    POSITION head = view->GetHeadPosition();
    POSITION shown = f.mng.ShowGroup("C", head, 0, POSVIEW_ALL);
    EXPECT_EQ(view->GetIndex(shown), 1);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"A", "C"}));
}

TEST(PosMng, HidingEntries) {
    Form f(kThree);
    f.Arm();
    f.Show(POSVIEW_ALL, {"A", "|page", "B", "|block", "A", "C"});
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_ALL);
    EXPECT_EQ(f.mng.HideGroup(CString("A"), POSVIEW_ALL), 1);
    EXPECT_EQ(f.mng.HideGroup(CString("A"), POSVIEW_ALL), 0);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"", "B", "", "C"}));
    EXPECT_EQ(f.mng.RemoveBlockCtrl(POSVIEW_ALL), 1);
    EXPECT_EQ(f.mng.RemoveBlockCtrl(POSVIEW_ALL), 0);
    view->SetCurrentPos(view->GetTailPosition());
    EXPECT_EQ(f.mng.HideGroup(view->GetTailPosition(), POSVIEW_ALL), 1);
    EXPECT_EQ(view->GetCurrentPos(), nullptr) << "the current entry went with it";
    EXPECT_EQ(f.mng.HideGroup(nullptr, POSVIEW_ALL), 0);
    view->SetCurrentPage(3);
    f.mng.HideAllGroup(POSVIEW_ALL);
    EXPECT_EQ(view->GetCount(), 0);
    EXPECT_EQ(view->GetCurrentPage(), 1);
}

TEST(PosMng, RenamingAndDeletingPartitions) {
    Form f(kThree);
    f.Arm();
    f.Show(POSVIEW_ALL, {"A", "B", "A"});
    f.Show(POSVIEW_FIX, {"B", "A"});
    f.Group("A")->SetName("Z");
    f.mng.ChgGroupName("A", "Z");
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"Z", "B", "Z"}));
    EXPECT_EQ(Names(f, POSVIEW_FIX), (Lines{"B", "Z"}));
    EXPECT_NE(f.mng.ShowGroup("Z", 1, 1, POSVIEW_PREVIEW), nullptr);
    EXPECT_EQ(f.mng.ShowGroup("A", 1, 1, POSVIEW_PREVIEW), nullptr);
    f.mng.DelMedGroup(f.Group("Z"));
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"B"}));
    EXPECT_EQ(Names(f, POSVIEW_FIX), (Lines{"B"}));
    EXPECT_EQ(Names(f, POSVIEW_PREVIEW), (Lines{}));
    EXPECT_EQ(f.mng.ShowGroup("Z", 1, 1, POSVIEW_ALL), nullptr);
    // A partition entered anew is shown again.
    f.mng.AddMedGroup(f.Group("Z"));
    EXPECT_NE(f.mng.ShowGroup("Z", 1, 1, POSVIEW_ALL), nullptr);
}

TEST(PosMng, SortingFollowsThePartitionList) {
    Form f(kThree);
    f.Arm();
    f.Show(POSVIEW_ALL, {"C", "|page", "A", "B", "C", "|block"});
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_ALL);
    view->SetCurrentPos(view->FindIndex(3));  // B
    CPosMng::GroupList order;
    order.AddTail(f.Group("C"));
    order.AddTail(f.Group("A"));
    order.AddTail(f.Group("C"));
    f.mng.SortDispList(order, POSVIEW_ALL);
    // B is not listed and the breaks belong to no partition: they go.
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"C", "C", "A"}));
    EXPECT_EQ(view->GetCurrentPos(), nullptr);
    view->SetCurrentPos(view->FindIndex(2));
    order.AddHead(f.Group("A"));
    f.mng.SortDispList(order, POSVIEW_ALL);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"A", "C", "C"}));
    EXPECT_EQ(view->GetIndex(view->GetCurrentPos()), 0) << "the current entry moves with its partition";
}

TEST(PosMng, CurrentPageAndBlock) {
    Form f(kThree);
    f.Blocks({0, 200, 400});
    f.Arm();
    for (int page : {0, -5}) {
        f.mng.SetCurrentPage(page, POSVIEW_FIX);
        EXPECT_EQ(f.mng.GetCurrentPage(POSVIEW_FIX), 1) << page;
    }
    f.mng.SetCurrentPage(4, POSVIEW_FIX);
    f.mng.SetCurrentLock(1, POSVIEW_FIX);
    f.mng.SetCurrentPage(2, POSVIEW_FIX);
    EXPECT_EQ(f.mng.GetCurrentPage(POSVIEW_FIX), 4) << "a locked view keeps its page";
    f.mng.SetCurrentBlock(7);
    EXPECT_EQ(f.mng.GetCurrentBlock(), 2);
    EXPECT_EQ(f.mng.GetViewInfo(POSVIEW_PREVIEW)->GetCurrentBlock(), 2);
    EXPECT_EQ(f.mng.GetViewInfo(POSVIEW_FIX)->GetCurrentBlock(), 0) << "locked";
    f.mng.SetCurrentBlock(-3);
    EXPECT_EQ(f.mng.GetCurrentBlock(), 0);

    Form plain(kThree);
    plain.Arm();
    plain.mng.SetCurrentBlock(7);
    EXPECT_EQ(plain.mng.GetCurrentBlock(), 0) << "without blocks";
}

TEST(PosMng, EditListReplacesTheViewOnOk) {
    Form f(kThree);
    f.Arm();
    f.Show(POSVIEW_ALL, {"A", "B"});
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_ALL);
    view->SetCurrentPos(view->GetHeadPosition());
    // The installed editor, driven by no script here, ends with Cancel.
    EXPECT_EQ(f.mng.EditList(&f.groups, POSVIEW_ALL), 0) << "cancelled";
    int answer = IDCANCEL;
    CPosMng::SetListEditor([&answer](CPosViewInfo& copy, CPosMng::GroupList&) {
        EXPECT_EQ(copy.GetMode(), POSVIEW_ALL);
        EXPECT_EQ(copy.GetIndex(copy.GetCurrentPos()), 0);
        copy.RemoveAll();
        copy.InsertGroup("C", 2, nullptr, 1);
        return answer;
    });
    EXPECT_EQ(f.mng.EditList(&f.groups, POSVIEW_ALL), 0);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"A", "B"}));
    answer = IDOK;
    EXPECT_EQ(f.mng.EditList(nullptr, POSVIEW_ALL), 0);
    EXPECT_EQ(f.mng.EditList(&f.groups, POSVIEW_ALL), 1);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"C", "C"}));
    EXPECT_EQ(view->GetCurrentPos(), nullptr);
    CPosMng::SetListEditor(nullptr);
}

TEST(PosMng, ViewEntriesInsertAndCopy) {
    Form f(kThree);
    f.Arm();
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    CPosCtrlItem breaks;
    breaks.SetKind(POSCTRL_PAGE);
    breaks.SetCount(2);
    CPosCtrlItem group;
    group.SetKind(POSCTRL_GROUP);
    group.SetName("B");
    group.SetCount(3);
    POSITION last = view->InsertItem(&group, nullptr, 1);
    EXPECT_EQ(view->GetIndex(last), 2);
    EXPECT_EQ(view->GetIndex(view->InsertItem(&breaks, view->GetHeadPosition(), 0)), 0);
    EXPECT_EQ(Names(f, POSVIEW_PREVIEW), (Lines{"", "", "B", "B", "B"}));
    group.SetCount(0);
    EXPECT_EQ(view->InsertItem(&group, last, 1), last);
    EXPECT_EQ(view->InsertItem(&group, nullptr, 1), nullptr);
    group.SetName("X");
    group.SetCount(1);
    EXPECT_EQ(view->InsertItem(&group, nullptr, 1), nullptr);
    // A break never carries a name.
    CPosDispInfo e;
    view->GetAt(view->InsertCtrl(POSCTRL_BLOCK, nullptr, 1), &e);
    EXPECT_EQ(e.GetName(), "");
    EXPECT_EQ(e.GetCount(), 1);
    EXPECT_EQ(view->GetIndex(nullptr), -1);
    EXPECT_EQ(view->FindIndex(6), nullptr);
    EXPECT_EQ(view->FindIndex(-1), nullptr);

    ASSERT_EQ(view->UpdateOutInfo(nullptr), 1);
    view->SetCurrentPos(view->FindIndex(3));
    view->SetCurrentPage(2);
    view->SetLock(1);
    CPosViewInfo copy;
    copy.Copy(view);
    EXPECT_EQ(copy.GetMode(), POSVIEW_PREVIEW);
    EXPECT_EQ(copy.GetCount(), view->GetCount());
    EXPECT_EQ(copy.GetIndex(copy.GetCurrentPos()), 3);
    EXPECT_EQ(copy.GetCurrentPage(), 2);
    EXPECT_EQ(copy.GetMaxPage(), view->GetMaxPage());
    EXPECT_EQ(copy.GetLock(), 0) << "the lock stays with the view";
}

}  // namespace
