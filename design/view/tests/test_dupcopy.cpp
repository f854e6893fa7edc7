// The duplication of a drag-copy: the item limits, the identity texts, the
// copies with their names, add-on items and grouping, the refusals that
// leave everything as it was, and the way back after a refused drop.
#include <gtest/gtest.h>

#include <memory>

#include "dupcopy.h"
#include "failingnew.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "mnggroupitem.h"
#include "ovdline.h"
#include "plat/msgseam.h"
#include "registrydata.h"
#include "undomng.h"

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

// A partition with items of every family the copy treats apart, a group of
// two items, a partition line, and an overlay line; all of it selected.
struct Selection {
    CManageMedItm mng;
    CManageOvdItm ovd;
    CRegistryData init;
    CUndoRecord rec;
    CDropSources sources;
    CMedGroup* body = nullptr;
    CMedItem* abc = nullptr;
    CMedItem* def = nullptr;
    CMedItemRadio* radio = nullptr;
    CMedItemBar* code = nullptr;
    CMedItemRec* addon = nullptr;
    CMedItem* g1 = nullptr;
    CMedItem* g2 = nullptr;
    COvdItemLine* rule = nullptr;
    COvdItemLine* line = nullptr;
    CMedItem* last = nullptr;

    Selection() {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        body = mng.CreateGroup();
        body->SetName("Body");
        body->SetHeight(1200);
        mng.InsertMedGroupAfter(body, nullptr, 1);
        abc = Add(MEDKIND_ANK, "ABC", 100);
        def = Add(MEDKIND_ANK, "DEF", 250);
        radio = static_cast<CMedItemRadio*>(Add(MEDKIND_RADIO, "Choice1", 400));
        radio->SetRadioGroup("Choices");
        code = static_cast<CMedItemBar*>(Add(MEDKIND_BAR, "Code", 550));
        code->SetBc(7);
        code->CheckAddon();
        addon = static_cast<CMedItemRec*>(mng.CreateItem(MEDKIND_REC, 0, 0));
        addon->SetItemName("CodeAdd");
        addon->SetAddon(1);
        mng.InsertMedItemListAfter(addon, nullptr, 1);
        code->SetAddonItem(addon);
        g1 = Add(MEDKIND_ANK, "G1", 700);
        g2 = Add(MEDKIND_ANK, "G2", 850);
        CMedItemList pair;
        CGraphItemList none;
        pair.AddTail(g1);
        pair.AddTail(g2);
        mng.CreateGroupItem(&pair, &none, nullptr, nullptr);
        rule = new COvdItemLine;
        CPoint s(100, 1000), e(3000, 1000);
        rule->SetItmStrPos(s);
        rule->SetItmEndPos(e);
        body->AddItem(rule);
        line = new COvdItemLine;
        line->SetItmStrPos(s);
        line->SetItmEndPos(e);
        ovd.AddOvdItem(line);
        for (CMedItem* item : {abc, def, static_cast<CMedItem*>(radio), static_cast<CMedItem*>(code), g1, g2})
            mng.AddMedItemSelect(item);
        mng.AddGraphItemSelect(rule);
        ovd.AddOvdItemSelect(line);
    }
    CMedItem* Add(int kind, const char* name, int y) {
        CMedItem* item = mng.CreateItem(kind, 0, 0);
        item->SetItemName(name);
        CPoint pos(200, y);
        CSize frame(800, 120);
        item->SetItmPos(pos);
        item->SetItmFrame(frame);
        EXPECT_NE(mng.AddMedItem(item, body, last), MEDINSERT_REFUSED) << name;
        last = item;
        return item;
    }
    BOOL Duplicate() { return DuplicateSelection(&mng, &ovd, &init, &rec, sources); }
    std::vector<UINT> Messages() {
        std::vector<UINT> out;
        for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
        return out;
    }
    // The copy of a source: the selected item at the source's place.
    CMedItem* CopyOf(CMedItem* source) {
        POSITION s = sources.items.Find(source);
        int index = 0;
        for (POSITION p = sources.items.GetHeadPosition(); p != s; sources.items.GetNext(p)) ++index;
        return mng.GetSelectList().GetAt(mng.GetSelectList().FindIndex(index));
    }
};

TEST(DupCopy, CopiesTakeNamesAddOnsAndTheSelection) {
    Selection f;
    const int items = f.mng.GetItemList().GetCount();
    ASSERT_TRUE(f.Duplicate());
    EXPECT_EQ(f.rec.GetKind(), 7);
    EXPECT_TRUE(f.Messages().empty());
    // The sources, in selection order; the selections hold the copies.
    ASSERT_EQ(f.sources.items.GetCount(), 6);
    EXPECT_EQ(f.sources.items.GetHead(), f.abc);
    ASSERT_EQ(f.mng.GetSelectList().GetCount(), 6);
    EXPECT_EQ(f.mng.GetSelectList().Find(f.abc), nullptr);
    EXPECT_EQ(f.mng.GetItemList().GetCount(), items + 7);  // six copies and one add-on item
    CMedItem* abc = f.CopyOf(f.abc);
    EXPECT_EQ(std::string(abc->GetItemName()), "ABC0001");
    EXPECT_EQ(std::string(abc->GetItemUID()), std::string(f.abc->GetItemUID()));
    EXPECT_EQ(f.mng.SearchGroup(abc), f.body);
    EXPECT_EQ(abc->GetItmRect(), f.abc->GetItmRect());
    // A radio button gets a radio group of its own.
    auto* radio = dynamic_cast<CMedItemRadio*>(f.CopyOf(f.radio));
    ASSERT_NE(radio, nullptr);
    EXPECT_NE(std::string(radio->GetRadioGroup()), "Choices");
    // A bar code gets its own add-on item, recorded in list 8; the source keeps its own.
    auto* code = dynamic_cast<CMedItemBar*>(f.CopyOf(f.code));
    ASSERT_NE(code, nullptr);
    ASSERT_NE(code->GetAddonItem(), nullptr);
    EXPECT_NE(code->GetAddonItem(), f.addon);
    EXPECT_EQ(f.code->GetAddonItem(), f.addon);
    EXPECT_EQ(code->GetAddonItem()->IsAddon(), 1);
    EXPECT_NE(std::string(code->GetAddonItem()->GetItemName()), "CodeAdd");
    EXPECT_EQ(f.rec.m_list8.GetCount(), 1);
    EXPECT_EQ(f.rec.m_list8.GetHead(), code->GetAddonItem());
    // Two grouped items become a new group of the same shape.
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    CMedItemGrp* copied = groups->GetRootGroup(f.CopyOf(f.g1));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(groups->GetRootGroup(f.CopyOf(f.g2)), copied);
    EXPECT_NE(copied, groups->GetRootGroup(f.g1));
    // The partition line and the overlay object are copied where they were.
    EXPECT_EQ(f.body->GetGraphItemList().GetCount(), 2);
    ASSERT_EQ(f.mng.GetSelectGraphList().GetCount(), 1);
    EXPECT_NE(f.mng.GetSelectGraphList().GetHead(), f.rule);
    EXPECT_EQ(f.ovd.OvdItemList.GetCount(), 2);
    ASSERT_EQ(f.ovd.SelectItemList.GetCount(), 1);
    EXPECT_NE(f.ovd.SelectItemList.GetHead(), f.line);
    // A refused drop deletes the copies and selects the sources again.
    RestoreDropSources(&f.mng, &f.ovd, f.sources);
    EXPECT_EQ(f.mng.GetItemList().GetCount(), items);
    EXPECT_EQ(f.mng.GetSelectList().GetCount(), 6);
    EXPECT_NE(f.mng.GetSelectList().Find(f.abc), nullptr);
    EXPECT_EQ(f.body->GetGraphItemList().GetCount(), 1);
    EXPECT_EQ(f.mng.GetSelectGraphList().GetHead(), f.rule);
    EXPECT_EQ(f.ovd.OvdItemList.GetCount(), 1);
    EXPECT_EQ(f.ovd.SelectItemList.GetHead(), f.line);
    EXPECT_EQ(f.code->GetAddonItem(), f.addon);
}

TEST(DupCopy, RefusalsLeaveEverythingAsItWas) {
    // Memory for the second alphanumeric copy runs out (message 2), or the
    // copies would pass the item limits (message 1903).
    for (UINT message : {2u, 1903u}) {
        Selection f;
        const int items = f.mng.GetItemList().GetCount();
        if (message == 2)
            qivtest::FailAllocationOfSize(sizeof(CMedItemAnk), 1);
        else
            for (int i = f.mng.GetItemCount(1); i < 1996; ++i)
                f.mng.InsertMedItemListAfter(f.mng.CreateItem(MEDKIND_REC, 0, 0), nullptr, 1);
        const int before = f.mng.GetItemList().GetCount();
        EXPECT_FALSE(f.Duplicate());
        qivtest::DisarmAllocationFailure();
        EXPECT_EQ(f.Messages(), std::vector<UINT>{message});
        EXPECT_EQ(f.mng.GetItemList().GetCount(), before) << message;
        EXPECT_GE(before, items);
        EXPECT_EQ(f.mng.GetSelectList().GetHead(), f.abc);
        EXPECT_EQ(f.mng.GetSelectList().GetCount(), 6);
        EXPECT_EQ(f.body->GetGraphItemList().GetCount(), 1);
        EXPECT_EQ(f.ovd.OvdItemList.GetCount(), 1);
        EXPECT_TRUE(f.sources.items.IsEmpty());
        EXPECT_TRUE(f.rec.m_list8.IsEmpty());
        EXPECT_NE(f.rec.GetKind(), 7);
    }
}

}  // namespace
