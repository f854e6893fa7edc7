// Items made from dropped catalogue entries: kinds and lengths held to what
// their kind allows, bar codes, names, the undo step and the entry marked
// as placed; the item limit (6384) and an item that does not fit its
// partition (6397).
#include "itementry.h"
#include "itemlisttree.h"
#include "kladedoc.h"
#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;
namespace seam = plat::msgseam;

namespace {

struct EntryForm : ViewForm {
    EntryForm() {
        if (!view) return;
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        Build();
    }
    static CItemEntry Entry(int kind, const char* name, int length, int textBox = 0) {
        CItemEntry entry;
        entry.SetKind(kind);
        entry.SetItemName(name);
        entry.SetLength(static_cast<short>(length));
        entry.SetTextBox(textBox);
        // The height decides which drops fit: placed at y 1100 the frame ends at 1400, inside the
        // body's 1440, but at 1430 it would end at 1730.
        CSize frame(800, 300);
        entry.SetItmFrame(frame);
        return entry;
    }
    // Relies on a drop leaving its new item at the head of the selection; null when nothing is
    // selected, so callers assert the result before using it.
    CMedItem* Dropped() { return mng->GetSelectList().IsEmpty() ? nullptr : mng->GetSelectList().GetHead(); }
};

}  // namespace

TEST(EntryItem, KindsAndLengthsAreHeldToWhatTheKindAllows) {
    EntryForm f;
    ASSERT_NE(f.view, nullptr);
    struct Case {
        int kind, length, textBox, want;
    };
    // The limit depends on the text box as well as the kind: an ANK length of 1500 is cut to 999,
    // but stays 1500 with a text box, and 20 is short enough to stay as it is.
    const Case cases[] = {
        {MEDKIND_ANK, 1500, 0, 999},  {MEDKIND_MIX, 1500, 0, 1500}, {MEDKIND_JPN, 2999, 0, 2996},
        {MEDKIND_NUM, 25, 0, 18},     {MEDKIND_ANK, 20, 0, 20},     {MEDKIND_ANK, 1500, 1, 1500},
        {MEDKIND_MEDIA, 500, 0, 240}, {MEDKIND_BAR, 40, 0, 12},
    };
    int x = 100;
    for (const Case& c : cases) {
        CItemEntry entry = EntryForm::Entry(c.kind, "Field", c.length, c.textBox);
        ASSERT_EQ(f.view->CreateEntryItem(&entry, f.body, x, 1100), 1) << c.kind << " " << c.length;
        CMedItem* item = f.Dropped();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetKind(), c.kind);
        EXPECT_EQ(item->GetLength(), c.want) << c.kind << " " << c.length;
        EXPECT_EQ(f.mng->SearchGroup(item), f.body);
        EXPECT_TRUE(entry.IsDefined());
        // No two items share a position, yet they overlap and all ask for the name "Field";
        // neither may get a drop refused.
        x += 20;
    }
    // Cutting a length to its limit is silent: the drop succeeds without a message.
    EXPECT_TRUE(viewtest::MessageNumbers().empty());
}

TEST(EntryItem, ADropIsOneUndoStepWithAFreeName) {
    EntryForm f;
    ASSERT_NE(f.view, nullptr);
    const INT_PTR steps = f.doc->GetUndoMng()->m_UndoList.GetCount();
    CItemEntry entry = EntryForm::Entry(MEDKIND_NUM, "Amount", 8);
    // Hints left from building the form would otherwise satisfy the HINT_TREE check at the end.
    f.Hints().clear();
    ASSERT_EQ(f.view->CreateEntryItem(&entry, f.body, 300, 1100), 1);
    CMedItem* item = f.Dropped();
    ASSERT_NE(item, nullptr);
    // The built form already has an "Amount", so the drop gets a numbered name; "Qty" in the
    // command test is free and stays unchanged.
    EXPECT_EQ(item->GetItemName(), "Amount0001");
    EXPECT_EQ(item->GetItmPos(), CPoint(300, 1100));
    EXPECT_EQ(f.mng->GetSelectList().GetCount(), 1);
    ASSERT_EQ(f.doc->GetUndoMng()->m_UndoList.GetCount(), steps + 1);
    auto* step = static_cast<CUndoRecord*>(f.doc->GetUndoMng()->m_UndoList.GetTail());
    EXPECT_EQ(step->GetKind(), 79);
    EXPECT_EQ(step->m_list0.GetHead(), item);
    EXPECT_EQ(step->m_list6.GetHead(), f.body);
    EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_TREE), f.Hints().end());
}

TEST(EntryItem, AnItemPastItsPartitionOrTheLimitIsRefusedAndNothingChanges) {
    EntryForm f;
    ASSERT_NE(f.view, nullptr);
    const int before = f.mng->GetItemList().GetCount();
    CItemEntry entry = EntryForm::Entry(MEDKIND_ANK, "Late", 10);
    // The body is 1440 high: an item dropped at its bottom edge sticks out.
    EXPECT_EQ(f.view->CreateEntryItem(&entry, f.body, 300, 1430), 0);
    EXPECT_EQ(viewtest::MessageNumbers(), std::vector<UINT>{6397});
    EXPECT_EQ(f.mng->GetItemList().GetCount(), before);
    EXPECT_FALSE(entry.IsDefined());
    EXPECT_EQ(f.view->CreateEntryItem(nullptr, f.body, 0, 0), 0);
    EXPECT_EQ(f.view->CreateEntryItem(&entry, nullptr, 0, 0), 0);

    // Drops the 6397 from above, so that the next comparison can expect 6384 alone.
    seam::Clear();
    while (f.mng->GetItemCount(0) < MEDITEM_MAX) {
        CMedItem* item = f.mng->CreateItem(MEDKIND_ANK, 0, 0);
        CPoint at(10, 10);
        item->SetItmPos(at);
        // The assertion also ends the loop: a refused item would not raise the count, and the loop
        // would run forever.
        ASSERT_NE(f.mng->AddMedItem(item, f.head, nullptr), MEDINSERT_REFUSED);
    }
    const int full = f.mng->GetItemList().GetCount();
    // At y 300 the frame ends at 600, well inside the body, so only the item limit can refuse this
    // drop.
    EXPECT_EQ(f.view->CreateEntryItem(&entry, f.body, 300, 300), 0);
    EXPECT_EQ(viewtest::MessageNumbers(), std::vector<UINT>{6384});
    EXPECT_EQ(f.mng->GetItemList().GetCount(), full);
}

// The tree pane drops an entry by command 272: the view makes its items at
// the pointer, in the partition below it, and clears the drop slot; a drop
// outside the view makes nothing.
TEST(EntryItem, CommandTakesTheDroppedEntryAtThePointer) {
    EntryForm f;
    ASSERT_NE(f.view, nullptr);
    CItemEntry entry = EntryForm::Entry(MEDKIND_NUM, "Qty", 6);
    CRect part;
    ASSERT_TRUE(f.mng->GetPartRect(f.body, part));
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    ASSERT_TRUE(dc);
    CPoint at(part.left + 400, part.top + 300);
    // The pointer is set in screen coordinates, so the layout point is first turned into client
    // pixels and then into screen pixels.
    dc->LPtoDP(&at);
    dc.reset();
    f.view->ClientToScreen(&at);
    ::SetCursorPos(at.x, at.y);
    // The slot holds a plain pointer to a local entry, so it must be empty again before the test
    // returns.
    f.doc->m_pDropEntry = &entry;
    f.view->SendMessage(WM_COMMAND, ID_DROP_ENTRY, 0);
    EXPECT_EQ(f.doc->m_pDropEntry, nullptr);
    CMedItem* item = f.Dropped();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemName(), "Qty");
    EXPECT_EQ(f.mng->SearchGroup(item), f.body);
    // Positions count from the partition's corner, hence 400 and not part.left + 400; the
    // tolerance absorbs the rounding to whole pixels and back.
    EXPECT_NEAR(item->GetItmPos().x, 400, 10);
    EXPECT_NEAR(item->GetItmPos().y, 300, 10);

    const INT_PTR items = f.mng->GetItemList().GetCount();
    CRect client;
    f.view->GetClientRect(&client);
    CPoint outside(client.right + 50, client.bottom + 50);
    f.view->ClientToScreen(&outside);
    ::SetCursorPos(outside.x, outside.y);
    // Set again because the first command emptied the slot; it must be emptied this time too,
    // although no item is made.
    f.doc->m_pDropEntry = &entry;
    f.view->SendMessage(WM_COMMAND, ID_DROP_ENTRY, 0);
    EXPECT_EQ(f.doc->m_pDropEntry, nullptr);
    EXPECT_EQ(f.mng->GetItemList().GetCount(), items);
}
