// Form item manager on the page: hit tests at edges and on overlapping
// items, rectangle selection, partition and item searches, the Tab key,
// item and partition rectangles with repeats, the group crossing of forms
// with form data, and the form drawn in the All view (golden picture).
//
// The fixture lays out "Head" at page y 0..600 and "Body" at 600..1800, as
// wide as the medium (5954).
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <memory>

#include "goldenimage.h"
#include "itemgroup.h"
#include "medfixture.h"
#include "plat/dc.h"

using medtest::InBody;
using medtest::MedFixture;

namespace {

// Items of the head partition, added after the fixture was laid out.
CMedItem* AddToHead(MedFixture& f, const char* name, int x, int y, int w, int h) {
    CMedItem* item = f.Add(MEDKIND_ANK, 0, f.head, name, x, y, w, h);
    return item;
}

// Rectangles compare and print as their four edges.
std::array<int, 4> Edges(const CRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Runs of neighbouring indexes for which ink(i) holds.
template <class Ink>
int Runs(int count, Ink ink) {
    int runs = 0;
    bool in = false;
    for (int i = 0; i < count; ++i) {
        const bool now = ink(i);
        if (now && !in) ++runs;
        in = now;
    }
    return runs;
}

}  // namespace

// --- point hit tests ------------------------------------------------------------------------------

TEST(ManageMedItmHit, EdgesAndOverlaps) {
    MedFixture f;
    CMedItem* over = AddToHead(f, "Over", 1000, 150, 800, 120);
    // Sticks out above its partition by 300: found only within 200 units
    // above the partition's top.
    CMedItem* tall = f.Add(MEDKIND_ANK, 0, f.body, "Tall", 4400, -300, 400, 400);
    struct Case {
        CPoint point;
        CMedItem* want;
    };
    const Case cases[] = {
        {CPoint(200, 100), f.title},   // top-left corner is inside
        {CPoint(2199, 219), f.title},  // last unit inside
        {CPoint(2200, 150), nullptr},  // right edge is outside
        {CPoint(300, 220), nullptr},   // bottom edge is outside
        {CPoint(1100, 200), over},     // overlap: the later item wins
        {InBody(250, 150), f.amount}, {InBody(200, 700), f.code},
        {CPoint(4500, 399), nullptr},  // 201 above the body: search ends
        {CPoint(4500, 400), tall},    {CPoint(-5, 150), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.mng.HitTest(c.point, nullptr), c.want) << c.point.x << "," << c.point.y;

    // From an item on: the next one under the point, then nothing.
    EXPECT_EQ(f.mng.HitTest(CPoint(1100, 200), over), f.title);
    EXPECT_EQ(f.mng.HitTest(CPoint(1100, 200), f.title), nullptr);
    EXPECT_EQ(f.mng.HitTest(f.title, CPoint(200, 100)), 1);
    EXPECT_EQ(f.mng.HitTest(f.amount, CPoint(250, 150)), 0);  // a head point
    // Preview finds nothing.
    f.mng.SetEditMode(3);
    EXPECT_EQ(f.mng.HitTest(CPoint(200, 100), nullptr), nullptr);
    EXPECT_EQ(f.mng.HitTest(f.title, CPoint(200, 100)), 0);
}

TEST(ManageMedItmHit, GroupsAreHitThroughAnyMember) {
    MedFixture f;
    CMedItemGrp* group = nullptr;
    CMngGroupItem* grouping = f.mng.GetMngGroupItem();
    grouping->CreateGroup(&group, nullptr);
    grouping->AddItem(group, f.radio1);
    grouping->AddItem(group, f.radio2);
    group->SetBaseItem(f.radio1);
    group->SetGrpRect(CRect(2600, 700, 3200, 1020));
    group->SetDrawRect(CRect(2600, 700, 3200, 1020));
    EXPECT_EQ(f.mng.HitTest(InBody(2700, 950), nullptr), f.radio1);
    EXPECT_EQ(f.mng.HitTest(InBody(2700, 750), nullptr), f.radio1);
    EXPECT_EQ(f.mng.HitTest(group, InBody(2700, 850)), 1);  // between the members, inside the group
    EXPECT_EQ(f.mng.HitTest(group, InBody(2500, 850)), 0);

    // Rectangle selection: wholly inside only.
    f.mng.HitTest(CRect(100, 50, 2300, 300));            // covers the title
    f.mng.HitTest(CRect(0, 0, 1000, 2000));              // only part of the caption
    EXPECT_EQ(f.mng.GetSelectRootList().GetCount(), 2);  // the title and the amount
    EXPECT_NE(f.mng.GetSelectRootList().Find(f.title), nullptr);
    EXPECT_NE(f.mng.GetSelectRootList().Find(f.amount), nullptr);
    f.mng.ClearSelect();
    f.mng.HitTest(CRect(InBody(2590, 690), InBody(3210, 1030)));
    ASSERT_EQ(f.mng.GetSelectRootList().GetCount(), 1);
    EXPECT_EQ(f.mng.GetSelectRootList().GetHead(), group);
}

TEST(ManageMedItmHit, Graphics) {
    MedFixture f;
    EXPECT_EQ(f.mng.HitTestGraphItem(InBody(1000, 52), nullptr), f.rule);
    EXPECT_EQ(f.mng.HitTestGraphItem(InBody(1000, 300), nullptr), nullptr);
    EXPECT_EQ(f.mng.HitTest(f.rule, InBody(1000, 50)), 1);
    f.mng.HitTestGraphItem(CRect(InBody(50, 0), InBody(5900, 100)));
    ASSERT_EQ(f.mng.GetSelectGraphRootList().GetCount(), 1);
    EXPECT_EQ(f.mng.GetSelectGraphRootList().GetHead(), f.rule);
    EXPECT_EQ(f.mng.SearchGroup(f.frame), f.body);
}

// --- searches ---------------------------------------------------------------------------------------

TEST(ManageMedItmSearch, PartitionsAndEdges) {
    MedFixture f;
    auto* id = new CMedGroup;
    id->SetName("Body");
    f.mng.SetIdGrp(id);
    EXPECT_EQ(f.mng.SearchGroup(CString("Body")), id);  // the ID partition first
    EXPECT_EQ(f.mng.SearchGroup(CString("Head")), f.head);
    EXPECT_EQ(f.mng.SearchGroup(CString("None")), nullptr);
    EXPECT_EQ(f.mng.SearchGroup(CPoint(10, 1000)), f.body);
    EXPECT_EQ(f.mng.SearchGroup(CPoint(-1, 1000)), nullptr);
    EXPECT_EQ(f.mng.SearchGroup(f.amount), f.body);
    EXPECT_EQ(f.mng.SearchGroup(f.detail), nullptr);  // record items lie in no partition
    CStringList names;
    f.mng.GetGroupNameList(names, f.head);
    EXPECT_EQ(names.GetCount(), 2);  // the body and the ID partition

    struct Case {
        int y;
        int zoom;
        bool found;
    };
    const Case cases[] = {
        // The body's block ends on row 1799: 18 units at 100 %, 9 at 200 %.
        {1782, 100, true},  {1781, 100, false}, {1782, 0, true},   {1791, 200, true},
        {1790, 200, false}, {590, 100, true},   {600, 100, false}, {-1, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.mng.SearchGroupEdge(CPoint(10, c.y), c.zoom) != nullptr, c.found)
            << c.y << " at " << c.zoom;
}

TEST(ManageMedItmSearch, ItemsByName) {
    MedFixture f;
    EXPECT_EQ(f.mng.SearchItem(CString("Amount"), 0), f.amount);
    EXPECT_EQ(f.mng.SearchItem(CString("Detail"), 0), nullptr);  // not a defined item
    EXPECT_EQ(f.mng.SearchItem(CString("Detail"), 1), f.detail);
    EXPECT_EQ(f.mng.SearchItem(f.amount, CString("Amount")), nullptr);
    EXPECT_EQ(f.mng.SearchBarcode(f.addon), f.code);
    EXPECT_EQ(f.mng.SearchBarcode(f.detail), nullptr);
    EXPECT_EQ(f.mng.SearchRGroupItem(CString("Choices")), f.radio1);

    f.title->SetItemName("Amount");
    f.title->SetShareItem(1);
    f.amount->SetShareItem(1);
    f.amount->SetShareOrg(1);
    CMedItemList shares;
    EXPECT_EQ(f.mng.SearchShareItem(CString("Amount"), shares), f.amount);
    EXPECT_EQ(shares.GetCount(), 2);
    CStringList names;
    f.mng.GetItemNameList(names, f.amount);  // neither share is listed
    EXPECT_EQ(names.Find("Amount"), nullptr);
    EXPECT_NE(names.Find("Mark"), nullptr);
}

TEST(ManageMedItmSearch, TabKeyMovesThroughTheLaidOutPartitions) {
    MedFixture f;
    struct Case {
        CMedItem* selected;
        int forward;
        CMedItem* want;
    };
    const Case cases[] = {
        {nullptr, 1, f.title},   {nullptr, 0, f.radio2},
        {f.title, 1, f.caption}, {f.caption, 1, f.amount},  // on to the next partition
        {f.radio2, 1, f.title},                             // round the end
        {f.title, 0, f.radio2},                             // round the start
        {f.mark, 0, f.amount},
    };
    for (const Case& c : cases) {
        f.mng.ClearSelect();
        if (c.selected != nullptr) f.mng.AddMedItemSelect(c.selected);
        EXPECT_EQ(f.mng.SearchNextSelectMedItem(c.forward), c.want)
            << (c.selected ? c.selected->GetItemName().str() : "none") << " " << c.forward;
    }
    // Every partition hidden: nothing to move to.
    f.mng.ClearSelect();
    f.mng.AddMedItemSelect(f.title);
    f.mng.HideAllGroup();
    EXPECT_EQ(f.mng.SearchNextSelectMedItem(1), nullptr);
}

// --- geometry ------------------------------------------------------------------------------------------

TEST(ManageMedItmGeometry, RepeatAreas) {
    struct Case {
        int limit;
        int dir;
        CSize want;
    };
    const Case cases[] = {
        {3, 1, CSize(340, 170)},  // 3 across, 3 lines
        {0, 1, CSize(820, 50)},   // one line of 7
        {3, 0, CSize(340, 170)},  // 3 down, 3 columns
        {0, 0, CSize(100, 410)},
    };
    for (const Case& c : cases) {
        MedFixture f;
        medtest::Place(f.mark, 100, 100, 100, 50);
        medtest::Repeat(f.mark, 7, c.dir, 120, 60, c.limit);
        const CSize got = f.mng.GetRepeatFrame(f.mark);
        EXPECT_EQ(got, c.want) << c.limit << "/" << c.dir;
    }
    MedFixture f;
    CRect rect;
    // The record group above repeats twice downwards, 300 apart.
    ASSERT_EQ(f.mng.GetItmRect(f.amount, rect, 1), 1);
    EXPECT_EQ(Edges(rect), Edges(CRect(200, 100, 1000, 520)));
    ASSERT_EQ(f.mng.GetItmRect(f.mark, rect, 1), 1);
    EXPECT_EQ(Edges(rect), Edges(CRect(3400, 100, 4500, 220)));
    EXPECT_EQ(f.mng.GetRepeatFrame(f.detail), CSize(800, 120));
    EXPECT_EQ(f.mng.GetRepeatFrame(f.addon), CSize(1, 1));  // a record item has no area
}

TEST(ManageMedItmGeometry, PartitionsOnTheLayout) {
    MedFixture f;
    CRect rect;
    EXPECT_EQ(f.mng.GetPartRect(f.body, rect), 1);
    // Block rectangles hold their last row and column: the edit area is 32400 wide.
    EXPECT_EQ(Edges(rect), Edges(CRect(0, 600, 32399, 1799)));
    EXPECT_EQ(Edges(f.mng.CalcDocSize()), Edges(CRect(0, 0, 0, 1800)));
    EXPECT_EQ(f.mng.CalcGroupHeight(), 1800u);
    EXPECT_EQ(f.mng.GetMaxGroupHeight(f.head, 500), 500u);
    EXPECT_EQ(f.mng.GetMaxGroupHeight(f.head, 40000), 32400u + 600u - 1800u);

    // Hiding and showing edit the display list; the layout is recomputed after.
    EXPECT_EQ(f.mng.SetGroupDisp(0, f.head, nullptr), 1);
    ASSERT_EQ(f.mng.PosUpdateOutInfo(), 1);
    EXPECT_EQ(f.mng.GetPartRect(f.head, rect), 1);
    EXPECT_TRUE(rect.IsRectNull());
    EXPECT_EQ(f.mng.GetPartRect(f.body, rect), 1);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(f.mng.SetGroupDisp(1, f.head, nullptr), 1);  // back in partition order
    ASSERT_EQ(f.mng.PosUpdateOutInfo(), 1);
    EXPECT_EQ(f.mng.GetPartRect(f.body, rect), 1);
    EXPECT_EQ(rect.top, 600);
    f.mng.HideAllGroup();
    EXPECT_EQ(Edges(f.mng.CalcDocSize()), Edges(CRect(0, 0x7FFFFFFF, 0, 0)));
}

TEST(ManageMedItmGeometry, DroppedItemsMustEndInsideThePartition) {
    MedFixture f;
    struct Case {
        CPoint at;
        CMedGroup* want;
    };
    const Case cases[] = {
        {InBody(50, 1160), f.body},
        {InBody(50, 1161), nullptr},
        {CPoint(50, 100), f.head},
        {CPoint(50, 5000), nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CMedItem> item(f.mng.CreateItem(MEDKIND_ANK, 0, 0));
        medtest::Place(item.get(), 7, 7, 100, 40);
        EXPECT_EQ(f.mng.SetItemPos(item.get(), c.at), c.want) << c.at.y;
        const CPoint expect =
            c.want == f.body ? CPoint(50, 1160) : (c.want == f.head ? CPoint(50, 100) : CPoint(7, 7));
        EXPECT_EQ(item->GetItmPos(), expect) << c.at.y;
    }
}

TEST(ManageMedItmGeometry, LeastPartitionHeight) {
    MedFixture f;
    CMedGroup* empty = f.AddGroup("Empty", 500);
    EXPECT_EQ(f.mng.GetMinGroupHeight(empty), 60);
    EXPECT_EQ(f.mng.GetMinGroupHeight(f.body), 1150);  // the frame reaches lowest
    f.mng.SetFloatLineMode(1);
    EXPECT_EQ(f.mng.GetMinGroupHeight(f.body), 1020);  // the second radio button
}

TEST(ManageMedItmGeometry, GroupCrossingOfFormsWithFormData) {
    MedFixture f(2);
    auto* data = new CDenData;
    data->m_strpos = 700;
    data->m_len = 600;
    f.mng.SetDenData(data);
    f.detail->SetBody(1);
    f.mark->SetGrpCRSS(3, 0);
    f.mng.ResetGrpID(0);
    struct Want {
        CMedItem* item;
        int crossing;
    };
    // The page y counts a text item's frame less one, from the top of the
    // first laid-out partition.
    const Want wants[] = {
        {f.title, 1},    // 219 above the body area
        {f.caption, 1},  // literal
        {f.amount, 2},   // in the body record group
        {f.mark, 3},     // kept: it had a crossing
        {f.code, 3},     // a data item in the body area but not in the body group
        {f.radio1, 3},
    };
    for (const Want& w : wants) EXPECT_EQ(w.item->GetGrpcrssID(), w.crossing) << w.item->GetItemName().str();
    f.mng.ResetGrpID(1);
    EXPECT_EQ(f.mark->GetGrpcrssID(), 1);  // decided again: 219 lies above the body area
    f.mng.SetFormatType(4);
    f.mng.ResetGrpID(1);
    EXPECT_EQ(f.title->GetGrpcrssID(), 2);
}

// --- drawing --------------------------------------------------------------------------------------------

namespace {

// Text items show their names, arranged on the reference context as the
// designer arranges them after an edit.
void ShowNames(MedFixture& f) {
    CDC* ref = CDC::FromHandle(plat::gdi::ReferenceDC());
    for (POSITION pos = f.mng.GetItemList().GetHeadPosition(); pos;) {
        auto* text = dynamic_cast<CMedItemText*>(f.mng.GetItemList().GetNext(pos));
        if (text == nullptr) continue;
        text->SetDspString(text->GetItemName());
        text->CalcArrage(ref, nullptr);
    }
}

// At 72 pixels per inch: 596 pixels wide (the All view is 181 high).
QImage DrawForm(MedFixture& f, CRect clip, int height = 181) {
    ShowNames(f);
    return qivtest::Picture(596, height, [&](CDC* dc) {
        f.mng.DrawGraph(dc, clip);
        f.mng.Draw(dc, clip);
        f.mng.DrawGroupBorder(dc, clip);
        f.mng.DrawSelect(dc, clip);
    });
}

bool BlankRows(const QImage& image, int from, int to) {
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

TEST(ManageMedItmDraw, FormInTheAllView) {
    MedFixture f;
    f.mng.AddMedItemSelect(f.mark);
    const QImage image = DrawForm(f, CRect(0, 0, 5954, 1810));
    qivtest::ExpectGolden("managemeditm_allview", image);

    // Culling: a clip over the head leaves the body's items undrawn.
    MedFixture culled;
    ShowNames(culled);
    const QImage head =
        qivtest::Picture(596, 181, [&](CDC* dc) { culled.mng.Draw(dc, CRect(0, 0, 5954, 500)); });
    EXPECT_FALSE(BlankRows(head, 10, 22));
    EXPECT_TRUE(BlankRows(head, 62, 181));
}

// The same form in the Fix view (fixed partitions where they stand on the page,
// the body above the head here) and in the Preview view (the printed page,
// partitions following each other).
TEST(ManageMedItmDraw, FormInTheFixAndPreviewViews) {
    struct Case {
        int editMode;
        bool fixed;
        const char* golden;
    };
    const Case cases[] = {{2, true, "managemeditm_fixview"}, {3, false, "managemeditm_preview"}};
    for (const Case& c : cases) {
        MedFixture f;
        if (c.fixed) {
            f.head->SetKind(0);  // fixed partitions, which the Fix view shows
            f.body->SetKind(0);
            f.head->SetPosInPage(1400);
            f.body->SetPosInPage(100);
        }
        f.mng.SetEditMode(c.editMode);
        // Loading shows the partitions in the All view only; each view is
        // filled when the user first shows them there.
        ASSERT_EQ(f.mng.SetGroupDisp(1, f.head, nullptr), 1);
        ASSERT_EQ(f.mng.SetGroupDisp(1, f.body, nullptr), 1);
        ASSERT_EQ(f.mng.PosUpdateOutInfo(), 1) << c.golden;
        qivtest::ExpectGolden(c.golden, DrawForm(f, CRect(0, 0, 5954, 2500), 250));
    }
}

TEST(ManageMedItmDraw, BodyGridAndFadedGraphics) {
    MedFixture f(2);
    auto* data = new CDenData;
    data->m_strpos = 100;
    data->m_len = 800;
    data->m_pitch = 200;
    data->m_width = 1000;
    data->m_count = 10;
    data->m_lineCnt = 4;
    data->m_dir = 0;
    f.mng.SetDenData(data);
    const QImage grid =
        qivtest::Picture(400, 100, [&](CDC* dc) { f.mng.DrawBody(dc, CRect(0, 0, 4000, 1000)); });
    // 3 columns of 4 rows: lines at y 100, 300, 500, 700, 900 and x 1000,
    // 2000, 3000.
    const auto white = qRgb(255, 255, 255);
    EXPECT_EQ(Runs(grid.height(),
                   [&](int y) {
                       int ink = 0;
                       for (int x = 0; x < 300; ++x) ink += grid.pixel(x, y) != white;
                       return ink > 100;
                   }),
              5);
    EXPECT_EQ(Runs(grid.width(),
                   [&](int x) {
                       int ink = 0;
                       for (int y = 12; y < 88; ++y) ink += grid.pixel(x, y) != white;
                       return ink > 20;
                   }),
              3);
    f.mng.SetFormatType(0);
    const QImage none =
        qivtest::Picture(400, 100, [&](CDC* dc) { f.mng.DrawBody(dc, CRect(0, 0, 4000, 1000)); });
    EXPECT_TRUE(BlankRows(none, 0, 100));

    f.mng.AddGraphItemSelect(f.rule);
    qivtest::Picture(10, 10, [&](CDC* dc) { f.mng.DrawDisableItem(dc, CRect(0, 0, 100, 100)); });
    EXPECT_EQ(f.rule->GetOvdDrawColor(0), RGB(170, 170, 170));
}
