// Pagination of the All, Fix and Preview views over small fixture forms, and
// the trimming of display lists to 999 entries.
#include <gtest/gtest.h>

#include "posfixture.h"

using posfix::Form;
using posfix::Lines;
using posfix::Part;

namespace {

// One pagination case: Paginate builds a form from parts, lays list out in one view and returns
// lines that must equal expected; what names the case on failure. A line reads as name,
// page/block, top-bottom with the bottom row included, so a part 10 high at the top of All gives A
// 1/-2 0-9.
struct ListCase {
    const char* what;
    // An initializer_list does not own its elements. They live as long as the cases array of the
    // test, so a ListCase copied out of that test would be left with dangling lists.
    std::initializer_list<Part> parts;
    std::initializer_list<const char*> list;
    Lines expected;
};

// Lays the list out in one view of a fresh form; `prepare` adjusts the form
// before it is armed.
template <class Prepare>
Lines Paginate(const ListCase& c, BYTE view, Prepare prepare) {
    Form f(c.parts);
    prepare(f);
    f.Arm();
    // The list is filled first and laid out second: UpdateOutInfo works on the entries Show has
    // put in, and Layout reads its result.
    f.Show(view, c.list);
    f.mng.UpdateOutInfo(view);
    return f.Layout(view);
}

Lines Paginate(const ListCase& c, BYTE view) {
    return Paginate(c, view, [](Form&) {});
}

TEST(PosPaginate, AllStacksWhatFitsTheEditArea) {
    // With an edit area 50 high, A takes rows 0-9, B would need 100 rows and is left out, and C
    // goes on at row 10 as if B were not listed.
    const ListCase cases[] = {
        {"a partition below the edit area is dropped",
         {{.name = "A", .height = 10}, {.name = "B", .height = 100}, {.name = "C", .height = 5}},
         {"A", "B", "C"},
         {"A 1/-2 0-9", "C 1/-2 10-14"}},
        {"a page break keeps its output and takes no room",
         {{.name = "A", .height = 10}, {.name = "C", .height = 5}},
         {"A", "|page", "C"},
         {"A 1/-2 0-9", "|page 1", "C 1/-2 10-14"}},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(Paginate(c, POSVIEW_ALL, [](Form&) { SetEditSize(CSize(600, 50)); }), c.expected) << c.what;
    }
}

TEST(PosPaginate, FixShowsFixedPartitionsWhereTheyStand) {
    // List order decides who survives an overlap, position decides the output order. F1 covers
    // 100-199 and F2 150-249, so F2, listed later, removes F1. In the edge case F1 ends on row 99
    // and F2 starts there; one shared row is not an overlap, so a stricter comparison would lose a
    // partition.
    const ListCase cases[] = {
        {"the later of two overlapping partitions stays",
         {{.name = "F1", .height = 100, .pos = 100}, {.name = "F2", .height = 100, .pos = 150}},
         {"F1", "F2"},
         {"F2 1/-2 150-249"}},
        {"floating partitions go, the rest comes out sorted by top",
         {{.name = "Low", .height = 50, .pos = 500},
          {.name = "Top", .height = 100, .pos = 0},
          {.name = "Fl", .height = 50}},
         {"Low", "Fl", "Top"},
         {"Top 1/-2 0-99", "Low 1/-2 500-549"}},
        {"partitions that share only their edge row both stay",
         {{.name = "F1", .height = 100, .pos = 0}, {.name = "F2", .height = 100, .pos = 99}},
         {"F2", "F1"},
         {"F1 1/-2 0-99", "F2 1/-2 99-198"}},
    };
    for (const ListCase& c : cases) EXPECT_EQ(Paginate(c, POSVIEW_FIX), c.expected) << c.what;
}

TEST(PosPaginate, KeepVisibleStateLetsAPartitionWinInFix) {
    Form f({{.name = "F1", .height = 100, .pos = 100}, {.name = "F2", .height = 100, .pos = 150}});
    f.Arm();
    f.Show(POSVIEW_FIX, {"F1", "F2"});
    // These are the partitions of the first Fix case, where F2 wins by being listed later. The
    // call has to come before UpdateOutInfo, which then keeps F1 and drops F2.
    f.mng.KeepVisibleState_F("F1");
    f.mng.UpdateOutInfo(POSVIEW_FIX);
    EXPECT_EQ(f.Layout(POSVIEW_FIX), (Lines{"F1 1/-2 100-199"}));
}

TEST(PosPaginate, PreviewFollowsPrintControls) {
    const ListCase cases[] = {
        {"a new block without blocks is a new page",
         {{.name = "A", .height = 200, .after = GRPCTRL_NEWBLOCK}, {.name = "B"}},
         {"A", "B"},
         {"A 1/0 0-199", "B 2/0 0-99"}},
        {"two page breaks leave an empty page",
         {{.name = "A", .height = 200}, {.name = "B"}},
         {"A", "|page", "|page", "B"},
         {"A 1/0 0-199", "|page 1", "|page 2", "B 3/0 0-99"}},
        {"no after lines takes back one line",
         {{.name = "A", .height = 200, .afterLines = 0}, {.name = "B"}},
         {"A", "B"},
         {"A 1/0 0-199", "B 1/0 150-249"}},
        {"taking back a line never goes above the page",
         {{.name = "A", .height = 20, .afterLines = 0}, {.name = "B"}},
         {"A", "B"},
         {"A 1/0 0-19", "B 1/0 0-99"}},
        {"a partition lower than a line still takes one",
         {{.name = "A", .height = 20}, {.name = "B"}},
         {"A", "B"},
         {"A 1/0 0-19", "B 1/0 50-149"}},
        {"lines before a partition",
         {{.name = "A"}, {.name = "B", .beforeLines = 2}},
         {"A", "B"},
         {"A 1/0 0-99", "B 1/0 200-299"}},
        {"what does not fit goes to the next page",
         {{.name = "A", .height = 600}, {.name = "B", .height = 500}},
         {"A", "B"},
         {"A 1/0 0-599", "B 2/0 0-499"}},
        {"a new page before a partition",
         {{.name = "A"}, {.name = "B", .before = GRPCTRL_NEWPAGE}},
         {"A", "B"},
         {"A 1/0 0-99", "B 2/0 0-99"}},
        {"a fixed partition above the cursor starts a new page",
         {{.name = "A", .height = 600}, {.name = "F", .height = 100, .pos = 100}},
         {"A", "F"},
         {"A 1/0 0-599", "F 2/0 100-199"}},
        {"a fixed partition below the cursor stays on the page",
         {{.name = "A", .height = 100}, {.name = "F", .height = 100, .pos = 700}, {.name = "B"}},
         {"A", "F", "B"},
         {"A 1/0 0-99", "F 1/0 700-799", "B 1/0 800-899"}},
        {"a block break without blocks does nothing",
         {{.name = "A"}, {.name = "B"}},
         {"A", "|block", "B"},
         {"A 1/0 0-99", "|block 1/0", "B 1/0 100-199"}},
    };
    // Fixed parts move the cursor as well: F at 700-799 sends B to 800, while F at 100 cannot go
    // on page 1 once the cursor has reached 600.
    for (const ListCase& c : cases) EXPECT_EQ(Paginate(c, POSVIEW_PREVIEW), c.expected) << c.what;
}

TEST(PosPaginate, PreviewFillsBlocksBeforePages) {
    // B's 500 rows do not fit under A's 600 and go to block 1. C's 600 do not fit under B either,
    // and with no third block it starts page 2 in block 0.
    const ListCase cases[] = {
        {"overflow goes to the next block, then to the next page",
         {{.name = "A", .height = 600}, {.name = "B", .height = 500}, {.name = "C", .height = 600}},
         {"A", "B", "C"},
         {"A 1/0 0-599", "B 1/1 0-499", "C 2/0 0-599"}},
        {"a block break",
         {{.name = "A"}, {.name = "B"}},
         {"A", "|block", "B"},
         {"A 1/0 0-99", "|block 1/0", "B 1/1 0-99"}},
        {"a new block after the last block is a new page",
         {{.name = "A", .after = GRPCTRL_NEWBLOCK}, {.name = "B", .after = GRPCTRL_NEWBLOCK}, {.name = "C"}},
         {"A", "B", "C"},
         {"A 1/0 0-99", "B 1/1 0-99", "C 2/0 0-99"}},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(Paginate(c, POSVIEW_PREVIEW, [](Form& f) { f.Blocks({0, 400}); }), c.expected) << c.what;
    }
}

TEST(PosPaginate, BlockRectanglesSpanTheirBlock) {
    Form f({{.name = "A", .height = 600}, {.name = "B", .height = 500}});
    f.Blocks({0, 400});
    f.Arm();
    f.Show(POSVIEW_PREVIEW, {"A", "B"});
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    CPosDispInfo a, b;
    view->GetAt(view->FindIndex(0), &a);
    view->GetAt(view->FindIndex(1), &b);
    // Right and bottom are the last column and row inside the block, not one past it as is usual
    // for a CRect. Block 0 ends at 399 because block 1 begins at 400, and its bottom is A's last
    // row, not the end of the page.
    EXPECT_EQ(a.GetBlockRect(), CRect(0, 0, 399, 599));
    EXPECT_EQ(b.GetBlockRect(), CRect(400, 0, 599, 499));
    EXPECT_EQ(b.GetMedGroup(), f.Group("B"));
    EXPECT_EQ(f.mng.GetMaxPage(POSVIEW_PREVIEW), 1);
}

TEST(PosPaginate, PreviewFromAPositionKeepsWhatLiesBefore) {
    Form f({{.name = "A", .height = 600}, {.name = "B", .height = 500}, {.name = "C"}});
    f.Arm();
    f.Show(POSVIEW_PREVIEW, {"A", "B", "C"});
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    // A taller B pushes C on; A keeps its place.
    f.Group("B")->SetHeight(950);
    // The layout resumes from where A ended. 600 plus 950 passes 1000, so B takes page 2, and C
    // would need rows 950-1049 and goes to page 3. Before the change B and C shared page 2.
    ASSERT_EQ(view->UpdateOutInfo(view->FindIndex(1)), 1);
    EXPECT_EQ(f.Layout(POSVIEW_PREVIEW), (Lines{"A 1/0 0-599", "B 2/0 0-949", "C 3/0 0-99"}));
    EXPECT_EQ(view->GetMaxPage(), 3);
}

TEST(PosPaginate, AnUnknownModeFails) {
    CPosViewInfo view;
    // A view constructed on its own has been given no mode, so the call reports an error instead
    // of a successful empty layout.
    EXPECT_EQ(view.UpdateOutInfo(nullptr), 0);
    EXPECT_EQ(view.GetErrCode(), POSERR_MODE);
}

// 20 partitions of one line fill a page of 1000 with a pitch of 50.
TEST(PosPaginate, ListsAreTrimmedTo999Entries) {
    Form f({{.name = "A", .height = 10}});
    f.Arm();
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    ASSERT_NE(view->InsertGroup("A", 1000, nullptr, 1), nullptr);
    // Called directly, the view does not trim: it refuses 1000 entries with POSERR_OVER. The cut
    // is made when the manager runs the layout.
    EXPECT_EQ(view->UpdateOutInfo(nullptr), 0);
    EXPECT_EQ(view->GetErrCode(), POSERR_OVER);

    f.mng.SetCurrentView(POSVIEW_PREVIEW);
    f.mng.SetCurrentPage(60, POSVIEW_PREVIEW);
    // The manager's call cuts the list to 999 and leaves no error behind. 999 entries at 20 a page
    // make 49 full pages and one of 19, hence 50, and current page 60 is pulled back to that.
    EXPECT_EQ(f.mng.UpdateOutInfo(POSVIEW_CURRENT), 1);
    EXPECT_EQ(view->GetCount(), POS_MAXENTRY);
    EXPECT_EQ(f.mng.GetErrCode(POSVIEW_PREVIEW), POSERR_NONE);
    EXPECT_EQ(f.mng.GetMaxPage(POSVIEW_PREVIEW), 50);
    // The current page follows the last page.
    EXPECT_EQ(f.mng.GetCurrentPage(POSVIEW_PREVIEW), 50);
}

TEST(PosPaginate, TrimmingAPrintLineListMakesRoomForItsFrame) {
    Form f({{.name = "RH", .height = 100, .pos = 0, .partKind = PARTKIND_REPORTHEAD},
            {.name = "PF", .height = 100, .pos = 850, .partKind = PARTKIND_PAGEFOOT},
            {.name = "D", .height = 300, .partKind = PARTKIND_DETAIL}},
           5);
    f.PrintLines(200, 800, 800, 800);
    f.Arm();
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    ASSERT_NE(view->InsertGroup("D", 1000, nullptr, 1), nullptr);
    EXPECT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    // Automatic frame entries count toward the limit, so it is a ceiling here and not the exact
    // count. With the head and at least one foot in the list, at most 997 details can remain.
    EXPECT_LE(view->GetCount(), POS_MAXENTRY);
    EXPECT_EQ(view->GetErrCode(), POSERR_NONE);
    CPosDispInfo head, tail;
    view->GetAt(view->GetHeadPosition(), &head);
    view->GetAt(view->GetTailPosition(), &tail);
    EXPECT_EQ(Form::Describe(head), "*RH 1/-2 0-99");
    EXPECT_EQ(tail.GetName(), "PF");
    EXPECT_EQ(tail.IsAutoItem(), 1);
    // The last page must still close with its foot, so simply cutting the tail off a finished list
    // would not pass.
    EXPECT_EQ(tail.GetPage(), view->GetMaxPage());
}

}  // namespace
