// The first steps of a drag-copy: the item limits and the identity texts.
#include <gtest/gtest.h>

#include <memory>

#include "dupcopy.h"
#include "medbarcode.h"
#include "ovdline.h"

namespace {

// A form of 'records' record items and 'plain' alphanumeric items placed on it.
struct Form {
    CManageMedItm mng;
    CMedItemList plain;
    Form(int records, int plainCount) {
        for (int i = 0; i < records; ++i)
            mng.InsertMedItemListAfter(mng.CreateItem(MEDKIND_REC, 0, 0), nullptr, 1);
        for (int i = 0; i < plainCount; ++i) plain.AddTail(Add(MEDKIND_ANK));
    }
    CMedItem* Add(int kind) {
        CMedItem* item = mng.CreateItem(kind, 0, 0);
        item->SetCtlflag(0x40);  // placed on the form
        mng.InsertMedItemListAfter(item, nullptr, 1);
        return item;
    }
    // The first n plain items.
    void First(int n, CMedItemList& out) {
        POSITION pos = plain.GetHeadPosition();
        for (int i = 0; i < n && pos; ++i) out.AddTail(plain.GetNext(pos));
    }
};

TEST(DupCopy, ItemLimitsCountNonLiteralsAddOnsAndRepeats) {
    // 1990 counted items: eleven more are too many, ten fit.
    Form f(1979, 11);
    ASSERT_EQ(f.mng.GetItemCount(1), 1990);
    CMedItemList eleven, ten;
    f.First(11, eleven);
    f.First(10, ten);
    EXPECT_FALSE(IsCopyWithinLimit(&f.mng, eleven));
    EXPECT_TRUE(IsCopyWithinLimit(&f.mng, ten));
    // Literals are not counted; a bar code's add-on item is.
    CMedItemList literal;
    literal.AddTail(f.Add(MEDKIND_LTR));
    for (int i = 0; i < 9; ++i) literal.AddTail(f.plain.GetAt(f.plain.FindIndex(i)));
    EXPECT_TRUE(IsCopyWithinLimit(&f.mng, literal));            // 1990 + 9
    auto* bar = static_cast<CMedItemBar*>(f.Add(MEDKIND_BAR));  // now 1991 counted
    bar->SetBc(7);
    bar->CheckAddon();
    ASSERT_TRUE(bar->IsAddon());
    CMedItemList withBar;
    f.First(7, withBar);
    withBar.AddTail(bar);
    EXPECT_TRUE(IsCopyWithinLimit(&f.mng, withBar));  // 1991 + 7 + 2
    withBar.AddTail(f.plain.GetTail());
    EXPECT_FALSE(IsCopyWithinLimit(&f.mng, withBar));
    // The repeats of a defined item count against the items with repeats.
    Form r(0, 1);
    CMedItem* many = r.plain.GetHead();
    many->SetRepflag(1);
    many->SetRepcnt(1000);
    EXPECT_TRUE(IsCopyWithinLimit(&r.mng, r.plain));  // 1000 + 1000
    many->SetRepcnt(1001);
    EXPECT_FALSE(IsCopyWithinLimit(&r.mng, r.plain));
}

TEST(DupCopy, IdentitiesNumberEachListAndCopiesKeepThem) {
    Form f(0, 3);
    CGraphItemList graphs;
    std::unique_ptr<COvdItemLine> g1(new COvdItemLine), g2(new COvdItemLine);
    graphs.AddTail(g1.get());
    graphs.AddTail(g2.get());
    CManageOvdItm ovd;
    CTypedPtrList<CPtrList, COvdItem*> objects;
    std::unique_ptr<COvdItemLine> o1(new COvdItemLine);
    objects.AddTail(o1.get());
    SetCopyIdentities(&f.mng, f.plain, graphs, &ovd, objects);
    int n = 1;
    for (POSITION pos = f.plain.GetHeadPosition(); pos; ++n)
        EXPECT_EQ(std::string(f.plain.GetNext(pos)->GetItemUID()), std::to_string(n));
    EXPECT_EQ(std::string(g2->GetItemUID()), "2");
    EXPECT_EQ(std::string(o1->GetItemUID()), "1");
    std::unique_ptr<CMedItem> copy(f.mng.CreateCopyItem(f.plain.GetTail(), 0x7E00));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy->GetItemUID()), "3");
}

}  // namespace
