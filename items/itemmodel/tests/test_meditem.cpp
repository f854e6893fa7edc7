// The form item base: placement, hit testing, repeat geometry, state,
// copying, the property sheet, and the group item.
#include <gtest/gtest.h>

#include <QImage>

#include "itemgroup.h"
#include "itemtesthelp.h"
#include "laycheck.h"
#include "meditem.h"
#include "plat/dc.h"
#include "propertydata.h"

TEST(MedItem, DefaultsAndKind) {
    CMedItem item;
    EXPECT_EQ(item.GetKind(), -1);
    EXPECT_EQ(item.GetKindEx(), -1);
    EXPECT_EQ(item.GetAllItemCnt(), 1);
    EXPECT_EQ(item.GetParent(), nullptr);
    EXPECT_EQ(item.IsRootBody(), 0);
    EXPECT_EQ(item.IsDummy(), 0);
    // The base reports CObject's runtime class, so a runtime class check cannot single out a plain
    // form item.
    EXPECT_EQ(item.GetRuntimeClass(), RUNTIME_CLASS(CObject));
    CRect r;
    // The base answers 0 to these calls.
    EXPECT_EQ(item.StandUpCheck(0, r), 0);
    EXPECT_EQ(item.PropertyDlg(r, nullptr, 0), 0);
}

TEST(MedItem, SetItemFromTwoCorners) {
    struct Case {
        CPoint a, b;
        int result;
        CPoint pos;
        CSize frame;
    };
    // The corners are sorted before use, so dragging from (110, 70) to (10, 20) gives position
    // (10, 20) and frame 100 x 50. A zero width or height is refused with 0.
    const Case cases[] = {
        {CPoint(10, 20), CPoint(110, 70), 1, CPoint(10, 20), CSize(100, 50)},
        {CPoint(110, 70), CPoint(10, 20), 1, CPoint(10, 20), CSize(100, 50)},  // reversed corners
        {CPoint(10, 20), CPoint(110, 20), 0, CPoint(5, 6), CSize(7, 8)},       // no height
        {CPoint(10, 20), CPoint(10, 80), 0, CPoint(5, 6), CSize(7, 8)},        // no width
    };
    for (const Case& c : cases) {
        CMedItem item;
        // Recognisable start values show that a refused call leaves both position and frame as
        // they were.
        CPoint pos(5, 6);
        CSize frame(7, 8);
        item.SetItmPos(pos);
        item.SetItmFrame(frame);
        EXPECT_EQ(item.SetItem(nullptr, c.a, c.b), c.result);
        EXPECT_EQ(item.GetItmPos(), c.pos);
        EXPECT_EQ(item.GetItmFrame(), c.frame);
    }
}

TEST(MedItem, HitTestEdges) {
    CMedItem item;
    CPoint pos(100, 200);
    CSize frame(50, 30);
    item.SetItmPos(pos);
    item.SetItmFrame(frame);
    EXPECT_EQ(item.GetItmRect(), CRect(100, 200, 150, 230));
    struct Case {
        CPoint p, offset;
        int hit;
    };
    // The offset moves the item, not the point: with offset 10 the item covers x from 110 up to
    // but not including 160, so 159 hits and 100 misses.
    const Case cases[] = {
        {CPoint(100, 200), CPoint(0, 0), 1},  // left and top edges inside
        {CPoint(150, 210), CPoint(0, 0), 0},  // right edge outside
        {CPoint(120, 230), CPoint(0, 0), 0},  // bottom edge outside
        {CPoint(149, 229), CPoint(0, 0), 1},  {CPoint(159, 200), CPoint(10, 0), 1},  // moved by the offset
        {CPoint(100, 200), CPoint(10, 0), 0},
    };
    for (const Case& c : cases) {
        CPoint p = c.p;
        EXPECT_EQ(item.HitTest(p, c.offset), c.hit) << p.x << "," << p.y;
    }
    // Shares only the line x = 150 with the item, which lies outside it, so there is no hit until
    // the offset of 1 further down moves the item over that column.
    CRect touching(150, 200, 200, 230);
    EXPECT_EQ(item.HitTest(touching, CPoint(0, 0)), 0);
    // Overlaps the item in the single pixel (149, 229), the smallest overlap that counts.
    CRect overlapping(149, 229, 200, 300);
    EXPECT_EQ(item.HitTest(overlapping, CPoint(0, 0)), 1);
    EXPECT_EQ(item.HitTest(touching, CPoint(1, 0)), 1);
}

TEST(MedItem, RepeatPoints) {
    struct Case {
        WORD limit;
        BYTE dir;
        int n;
        CPoint want;
    };
    // repeat width 10, repeat height 100, origin (1000, 2000)
    const Case cases[] = {
        {3, 0, 1, CPoint(1000, 2000)},    {3, 0, 3, CPoint(1000, 2200)}, {3, 0, 4, CPoint(1010, 2000)},
        {3, 1, 4, CPoint(1000, 2100)},    {3, 1, 3, CPoint(1020, 2000)}, {0, 1, 999, CPoint(10980, 2000)},
        {0, 1, 1000, CPoint(1000, 2100)},  // limit 0 counts as 999
        {0, 0, 5, CPoint(1000, 2400)},
    };
    for (const Case& c : cases) {
        CMedItem item;
        // Width and height differ by a factor of ten, so swapped axes cannot give the right point
        // by chance.
        item.SetRepw(10);
        item.SetReph(100);
        item.SetReplim(c.limit);
        item.SetRepdir(c.dir);
        EXPECT_EQ(item.GetRepPoint(c.n, CPoint(1000, 2000)), c.want)
            << c.limit << "/" << int(c.dir) << "/" << c.n;
    }
}

TEST(MedItem, StateFlags) {
    CMedItem item;
    // Either type 0x44 or control flag 0x40 makes the answer 1, so the flag is cleared first to
    // test the type alone.
    item.SetCtlflag(0);
    item.SetType(0x44);
    EXPECT_EQ(item.IsDefItem(), 1);
    item.SetType(0x22);
    EXPECT_EQ(item.IsDefItem(), 0);
    item.SetCtlflag(0x40);
    EXPECT_EQ(item.IsDefItem(), 1);

    struct Case {
        WORD code, number, wantCode, wantNumber;
    };
    // Only code 2 keeps its number. Codes 1 and 3 are stored with number 0, and an unknown code
    // such as 4 clears both values instead of keeping the previous ones.
    const Case cases[] = {{1, 9, 1, 0}, {2, 9, 2, 9}, {3, 9, 3, 0}, {4, 9, 0, 0}, {0, 9, 0, 0}};
    for (const Case& c : cases) {
        item.SetGrpCRSS(c.code, c.number);
        EXPECT_EQ(item.GetGrpcrssID(), c.wantCode);
        EXPECT_EQ(item.GetGrpcrssNum(), c.wantNumber);
    }

    // Locks are bits, not a counter: 3 without bit 1 leaves 2.
    item.Lock(3);
    item.Unlock(1);
    EXPECT_EQ(item.GetLockMode(), 2);
}

TEST(MedItem, RootBodyFollowsTheParent) {
    struct Root : CMedItem {
        int IsRootBody() override { return 1; }
    };
    Root root;
    CMedItem mid, leaf;
    mid.SetParent(&root);
    leaf.SetParent(&mid);
    // The leaf has no answer of its own; the question passes through mid up to root, whose
    // override returns 1.
    EXPECT_EQ(leaf.IsRootBody(), 1);
}

TEST(MedItem, CopyKeepsWhatTheMaskAndTheTargetOwn) {
    CMedItem parent, otherParent;
    // The source gets values that differ from the defaults, so a field that is wrongly copied or
    // left out shows in the target.
    CMedItem source;
    CPoint pos(10, 20);
    source.SetItmPos(pos);
    source.SetItemName("SRC");
    source.SetLevel(3);
    source.SetViewFlag(0);
    source.SetParent(&parent);
    source.SetDummy(1);
    source.SetGrpCRSS(2, 7);
    source.SetItemUID("B0001");
    source.SetFldnum(11);
    source.SetAllItemCnt(40);
    source.SetMedColorFlg(1);
    source.Lock(1);

    CMedItem target;
    target.SetParent(&otherParent);
    target.SetFldnum(22);
    // With mask 0 the parent is replaced as well, but the target keeps its field number 22, item
    // count, colour flag and lock state.
    target.CopyItem(&source, 0);
    EXPECT_EQ(target.GetItmPos(), CPoint(10, 20));
    EXPECT_EQ(target.GetItemName(), "SRC");
    EXPECT_EQ(target.GetLevel(), 3);
    EXPECT_EQ(target.GetViewFlag(), 0);
    EXPECT_EQ(target.GetParent(), &parent);
    EXPECT_EQ(target.IsDummy(), 1);
    EXPECT_EQ(target.GetGrpcrssID(), 2);
    EXPECT_EQ(target.GetGrpcrssNum(), 0);  // the number is not copied
    EXPECT_EQ(target.GetItemUID(), "B0001");
    EXPECT_EQ(target.GetFldnum(), 22);  // form-file numbers stay
    EXPECT_EQ(target.GetAllItemCnt(), 1);
    EXPECT_EQ(target.GetMedColorFlg(), 0);
    EXPECT_EQ(target.GetLockMode(), 0);

    CMedItem kept;
    CPoint keptPos(1, 2);
    kept.SetItmPos(keptPos);
    kept.SetItemName("KEEP");
    kept.SetParent(&otherParent);
    kept.SetLevel(5);
    // The mask bits combine, and each protects one property of the target. The view flag has no
    // bit here and is still taken from the source.
    kept.CopyItem(&source,
                  ITEMCOPY_KEEP_POS | ITEMCOPY_KEEP_NAME | ITEMCOPY_KEEP_PARENT | ITEMCOPY_KEEP_LEVEL);
    EXPECT_EQ(kept.GetItmPos(), CPoint(1, 2));
    EXPECT_EQ(kept.GetItemName(), "KEEP");
    EXPECT_EQ(kept.GetParent(), &otherParent);
    EXPECT_EQ(kept.GetLevel(), 5);
    EXPECT_EQ(kept.GetViewFlag(), 0);
}

TEST(MedItem, ParentRepeatsFromTheInnerRecordOutwards) {
    CMedItem outer, inner, item;
    outer.SetRepflag(1);
    outer.SetRepcnt(3);
    inner.SetRepflag(0);
    inner.SetRepcnt(5);  // not repeated: counts as 0
    inner.SetParent(&outer);
    item.SetParent(&inner);
    CRepeatInfo info;
    // The item's own entry must be put in first; the walk then adds one entry for inner and one
    // for outer, which makes three.
    info.AddInfo(0, 0, 0, 0, 0, 1, "");
    item.GetParentRepInfo(info);
    EXPECT_EQ(info.GetCount(), 3);
    // The own count of 1 is multiplied by the outer repeat of 3; the inner 5 has no part in it
    // because its repeat flag is 0.
    EXPECT_EQ(info.GetMyItemCnt(), 3);
    EXPECT_TRUE(info.IsRepRec());

    // A parent chain that loops ends where the repeat information is full.
    CMedItem a, b;
    // This chain never reaches a null parent, so only the limited room in the repeat information
    // can end the walk. Without that limit the call below would not return.
    a.SetParent(&b);
    b.SetParent(&a);
    CRepeatInfo loop;
    a.GetParentRepInfo(loop);
    EXPECT_GT(loop.GetCount(), 0);
}

// --- property sheet -------------------------------------------------------------------------------

namespace {
// Gives the item a kind other than the base's -1, so the test can see that the kind reaches the
// property data.
struct Kind4 : CMedItem {
    int GetKind() override { return 4; }
};
}  // namespace

TEST(MedItemSheet, OkTakesTheEditedBundlesBack) {
    itemtest::SheetScript script;
    // Stands in for the user: the changes are made on the property data and reach the item only
    // when the sheet is accepted.
    script.edit = [](CPropertyData& d) {
        d.SetItemName("EDITED");
        d.SetRepcnt(4);
        d.SetTabOrder(9);
    };
    itemtest::FakeSheetScope scope(script);

    Kind4 item;
    item.SetItemName("ITEM");
    item.SetAllItemCnt(10);
    item.SetRepflag(1);
    item.SetRepcnt(2);
    CPropertyData data;
    EXPECT_EQ(item.PropertyDlg(&data), 1);
    EXPECT_EQ(script.built, 1);
    EXPECT_EQ(script.title, "");
    EXPECT_EQ(script.firstPage, 0u);
    EXPECT_EQ(script.data, &data);
    EXPECT_EQ(data.GetKind(), 4);
    EXPECT_EQ(item.GetItemName(), "EDITED");
    EXPECT_EQ(item.GetRepcnt(), 4);
    EXPECT_EQ(item.GetTabOrder(), 9u);
    // The check information: 10 items, of which this one repeated twice.
    EXPECT_EQ(data.GetOtherItemCnt(), 8);
    EXPECT_FALSE(data.IsChanged(CPropertyData::CHG_VIEWFLAG));  // filling the data marks nothing
}

TEST(MedItemSheet, CancelRefusalAndNoSheetLeaveTheItem) {
    struct Case {
        int setData;
        int modal;
        int wantRuns;
    };
    // In the first case the sheet runs and is cancelled, so the edits are dropped. In the second
    // it refuses its data and must not run at all, even though its result would have been IDOK.
    const Case cases[] = {{1, IDCANCEL, 1}, {0, IDOK, 0}};
    for (const Case& c : cases) {
        itemtest::SheetScript script;
        script.setDataResult = c.setData;
        script.modalResult = c.modal;
        script.edit = [](CPropertyData& d) { d.SetItemName("EDITED"); };
        itemtest::FakeSheetScope scope(script);
        CMedItem item;
        item.SetItemName("ITEM");
        CPropertyData data;
        EXPECT_EQ(item.PropertyDlg(&data), 0);
        EXPECT_EQ(script.modalRuns, c.wantRuns);
        EXPECT_EQ(item.GetItemName(), "ITEM");
    }
    // The fake sheets ended with the loop's scope, so here the item has nothing to show and must
    // return 0. Null data is refused in the same way.
    CMedItem item;
    CPropertyData data;
    EXPECT_EQ(item.PropertyDlg(&data), 0);  // no sheet can be built
    EXPECT_EQ(item.PropertyDlg(nullptr), 0);
}

// --- group item ------------------------------------------------------------------------------------

TEST(GroupItem, KindFrameAndCreation) {
    CMedItemGrp group;
    EXPECT_EQ(group.GetKind(), 16);
    EXPECT_EQ(group.GetItmFrame(), CSize(720, 720));
    EXPECT_EQ(group.GetBaseItem(), nullptr);
    // Creation by name works only for a class registered with the runtime class system. The caller
    // owns the new object, hence the delete at the end.
    CObject* made = CRuntimeClass::CreateObject("CMedItemGrp");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CMedItemGrp)));
    EXPECT_EQ(RUNTIME_CLASS(CMedItemGrp)->m_pBaseClass, RUNTIME_CLASS(CObject));
    delete made;
}

TEST(GroupItem, DrawsItsFrameForModesOneAndTwo) {
    // Draws one group on a white image and counts the pixels that changed, which tests whether
    // anything is drawn without fixing the frame's look.
    auto drawnPixels = [](DWORD mode, BYTE lock) {
        QImage image(200, 200, QImage::Format_RGB32);
        // A new QImage has undefined content, so without the fill the count would be meaningless.
        image.fill(Qt::white);
        {
            // The inner scope closes the device context before the pixels are read.
            CDC dc(&image);
            CMedItemGrp group;
            group.SetGrpRect(CRect(40, 40, 160, 160));
            if (lock) group.Lock(lock);
            group.Draw(&dc, CPoint(0, 0), mode, 0, 0);
        }
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) ++count;
        return count;
    };
    EXPECT_EQ(drawnPixels(0, 0), 0);
    EXPECT_EQ(drawnPixels(3, 0), 0);
    EXPECT_GT(drawnPixels(1, 0), 0);
    // Also shows that a locked group is still drawn.
    EXPECT_GT(drawnPixels(2, 1), 0);
}
