// Deleting the selection: deleted items go into one undo step that puts
// them back, locked objects stay, and a delete that would leave a record
// item without child items is refused with 1701 before anything changes.
#include "medrecord.h"
#include "plat/msgseam.h"
#include "undokinds.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

// The constructor returns early when no view came up and leaves the three pointers null, so a test
// asserts the view and the items it uses before its first step.
struct DeleteForm : ViewForm {
    CMedItem* amount = nullptr;
    CMedItem* total = nullptr;
    CMedItem* title = nullptr;
    DeleteForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        // Emptied after the form is built, so the refusal test can compare the whole message list
        // with the single number 1701.
        plat::msgseam::Clear();
        amount = mng->SearchItem("Amount", 0);
        total = mng->SearchItem("Total", 0);
        title = mng->SearchItem("Title", 0);
    }
    // Compares addresses, not names: true after an undo means the same object came back, not a
    // copy with its name.
    bool InForm(CMedItem* item) { return mng->GetItemList().Find(item) != nullptr; }
    // A record item in the body holding Amount and Total.
    CMedItem* Record() {
        CMedItem* rec = mng->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0);
        rec->SetItemName("Lines");
        CPoint at(100, 50);
        rec->SetItmPos(at);
        EXPECT_NE(mng->AddMedItem(rec, body, nullptr), MEDINSERT_REFUSED);
        // The parent pointer is what makes the two items children here; they stay in the body,
        // where the refusal test still expects to find Amount.
        amount->SetParent(rec);
        total->SetParent(rec);
        return rec;
    }
};

}  // namespace

TEST(EditDelete, DeletesIntoOneStepThatUndoPutsBack) {
    DeleteForm f;
    ASSERT_TRUE(f.view && f.title && f.amount);
    f.mng->AddMedItemSelect(f.title);
    f.mng->AddMedItemSelect(f.amount);
    const int steps = f.UndoSteps();
    f.view->EditDelete(UNDO_DELETE);
    EXPECT_FALSE(f.InForm(f.title));
    EXPECT_FALSE(f.InForm(f.amount));
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.NewestKind(), UNDO_DELETE);
    EXPECT_TRUE(f.mng->GetSelectList().IsEmpty());
    f.doc->UndoRedo(FALSE);
    EXPECT_TRUE(f.InForm(f.title));
    EXPECT_TRUE(f.InForm(f.amount));
    EXPECT_EQ(f.mng->SearchGroup(f.amount), f.body);
}

TEST(EditDelete, LockedObjectsStay) {
    DeleteForm f;
    ASSERT_TRUE(f.view && f.title && f.amount);
    f.title->Lock(1);
    f.mng->AddMedItemSelect(f.title);
    const int steps = f.UndoSteps();
    f.view->EditDelete(UNDO_DELETE);  // all locked: nothing happens
    EXPECT_TRUE(f.InForm(f.title));
    EXPECT_EQ(f.UndoSteps(), steps);
    f.mng->AddMedItemSelect(f.amount);
    // The kind passed in becomes the kind of the step: UNDO_CUT here, UNDO_DELETE in the test
    // above.
    f.view->EditDelete(UNDO_CUT);
    EXPECT_TRUE(f.InForm(f.title));
    EXPECT_FALSE(f.InForm(f.amount));
    EXPECT_EQ(f.NewestKind(), UNDO_CUT);
}

TEST(EditDelete, ARecordLeftWithoutChildrenRefusesBeforeAnyChange) {
    DeleteForm f;
    ASSERT_TRUE(f.view && f.amount && f.total);
    CMedItem* rec = f.Record();
    const int count = f.mng->GetItemList().GetCount();
    f.mng->AddMedItemSelect(f.amount);
    // Both children have to be selected for the refusal: with Amount alone, Total would remain as
    // a child of the record.
    f.mng->AddMedItemSelect(f.total);
    const int steps = f.UndoSteps();
    f.view->EditDelete(UNDO_DELETE);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1701});
    EXPECT_EQ(f.mng->GetItemList().GetCount(), count);
    EXPECT_EQ(f.UndoSteps(), steps);
    EXPECT_EQ(f.mng->SearchGroup(f.amount), f.body);
    // The record item with its children may go.
    f.mng->AddMedItemSelect(rec);
    f.view->EditDelete(UNDO_DELETE);
    EXPECT_FALSE(f.InForm(rec));
    EXPECT_FALSE(f.InForm(f.total));
    // Still measured against the count from before the refusal, so one more step means that the
    // refused try added none and that record and children went together.
    EXPECT_EQ(f.UndoSteps(), steps + 1);
}
