// Property editing of the form document through the sheet seams: share sets
// following a rename, a length, decimals and the separator; add-on records;
// a locked item; the tree pane's hints; initial values taken from a sheet;
// the item's own sheet checking it against its partition; overlay objects
// and partition lines; ID and postal-code items.
#include <functional>

#include "cmnsettings.h"
#include "formfixture.h"
#include "itemsheet.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "ovditem.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "recsheet.h"
#include "registrydata.h"
#include "sheetfixture.h"
#include "undokinds.h"

using doctest::FormFixture;
using doctest::HintView;
using doctest::OvdEdit;
using doctest::SheetEdit;
using doctest::SheetScope;
namespace seam = plat::msgseam;

namespace {

// The tail of the undo list is the newest record, so a test calls this right after the edit it
// checks. Null means that nothing has been recorded, which the refusal and cancel cases rely on.
// CPtrList stores untyped pointers, so the cast is unchecked and holds only while undo records are
// the sole entries. The pointer is borrowed and no test deletes it.
CUndoRecord* LastRecord(CKladeDoc& doc) {
    CPtrList& list = doc.GetUndoMng()->m_UndoList;
    return list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
}

// Gives null for an item that carries no format part. Callers dereference the result without a
// check, so use it only on kinds known to have one, here MEDKIND_ANK and MEDKIND_NUM.
CItemFormat* Fmt(CMedItem* item) { return dynamic_cast<CItemFormat*>(item); }

// Marks every item as shared and then the first one as the origin as well. The list must not be
// empty, since its first element is dereferenced, and its order matters: the tests pass s0, the
// item they edit, first.
void Share(std::initializer_list<CMedItem*> items) {
    for (CMedItem* item : items) item->SetShareItem(1);
    (*items.begin())->SetShareOrg(1);
}

}  // namespace

// Each case edits s0 alone through the sheet hook and then looks at s1 and s2. A property the
// share set follows must show up in both partners and in the undo record; any other must stay with
// s0.
TEST(ItemProperty, ShareSetFollowsNameLengthAndFormat) {
    SheetScope sheets;
    // `before` prepares each partner, `edit` plays the user inside the sheet, and `check` runs on
    // each partner afterwards. `recorded` is 3 when the change reaches s0 and both partners, and 1
    // when it stays with s0.
    struct Case {
        const char* what;
        int kind;
        std::function<void(CMedItem* partner)> before;
        std::function<void(CPropertyData&)> edit;
        std::function<void(CMedItem* partner)> check;
        int recorded;  // items in list 0
    };
    // The separator cases show that a partner's attribute word is merged, not overwritten.
    // Switched on, a partner starting at 0x0800 ends at 0x1A00: it gains 0x1200 although the sheet
    // set only 0x1000 on s0, and keeps its own 0x0800. Switched off, it starts at 0x1A68 and ends
    // at 0x0800, so all the bits of 0x1268 go together.
    const Case cases[] = {
        {"rename", MEDKIND_ANK, [](CMedItem*) {}, [](CPropertyData& d) { d.SetItemName("T"); },
         [](CMedItem* p) { EXPECT_EQ(p->GetItemName(), "T"); }, 3},
        {"colour only", MEDKIND_ANK, [](CMedItem*) {}, [](CPropertyData& d) { d.SetItemColor(5); },
         [](CMedItem* p) { EXPECT_NE(p->GetItemColor(), 5); }, 1},
        {"length, postal partner", MEDKIND_ANK, [](CMedItem* p) { Fmt(p)->SetFmtkind(8); },
         [](CPropertyData& d) { d.SetLength(9); },
         [](CMedItem* p) {
             // A new length also ends the partner's special format: the kind 8 set in `before` has
             // to fall back to 0 as the 9 arrives.
             EXPECT_EQ(p->GetLength(), 9);
             EXPECT_EQ(Fmt(p)->GetFmtkind(), 0);
         },
         3},
        {"decimals", MEDKIND_NUM, [](CMedItem*) {}, [](CPropertyData& d) { d.SetUnder0(2); },
         [](CMedItem* p) { EXPECT_EQ(Fmt(p)->GetUnder0(), 2); }, 3},
        {"separator on", MEDKIND_NUM, [](CMedItem* p) { Fmt(p)->SetEdatr(0x0800); },
         [](CPropertyData& d) { d.SetEdatr(static_cast<WORD>(d.GetEdatr() | 0x1000)); },
         [](CMedItem* p) { EXPECT_EQ(Fmt(p)->GetEdatr(), 0x0800 | 0x1200); }, 3},
        {"separator off", MEDKIND_NUM, [](CMedItem* p) { Fmt(p)->SetEdatr(0x1268 | 0x0800); },
         [](CPropertyData& d) { d.SetEdatr(static_cast<WORD>(d.GetEdatr() & ~0x1000)); },
         [](CMedItem* p) { EXPECT_EQ(Fmt(p)->GetEdatr(), 0x0800); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case keeps the undo list to this case's edit, so a record left by an
        // earlier case cannot satisfy the checks below.
        FormFixture f;
        CMedItem* s0 = f.AddItem(f.body, "S", 3000, 100, 500, 100, c.kind);
        CMedItem* s1 = f.AddItem(f.body, "S", 3000, 300, 500, 100, c.kind);
        CMedItem* s2 = f.AddItem(f.body, "S", 3000, 500, 500, 100, c.kind);
        Share({s0, s1, s2});
        // The edit of this case clears 0x1000 on s0, so the bit is set here first. Otherwise the
        // case would depend on the item's initial attributes and might change nothing.
        if (c.kind == MEDKIND_NUM && std::string(c.what) == "separator off") Fmt(s0)->SetEdatr(0x1000);
        for (CMedItem* p : {s1, s2}) c.before(p);
        // The return value stands for the button that closes the sheet, and IDOK makes the
        // document take the edit over. The hook refers to the loop's `c`, so it may run only
        // during this pass; the next pass replaces it.
        SheetEdit() = [&](CPropertyData& d) {
            c.edit(d);
            return IDOK;
        };
        f.doc.EditItemProperty(s0, FALSE);
        for (CMedItem* p : {s1, s2}) c.check(p);
        CUndoRecord* record = LastRecord(f.doc);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetKind(), UNDO_PROPERTY);
        EXPECT_EQ(record->m_list0.GetCount(), c.recorded);
        // List 2 runs parallel to list 0. List 0 names the live items, while list 2 keeps their
        // earlier state, which is why both counts must agree.
        EXPECT_EQ(record->m_list2.GetCount(), c.recorded);
        EXPECT_EQ(record->m_list0.GetHead(), s0);
        EXPECT_EQ(record->m_list6.GetHead(), f.body);
    }
}

// Covers who hears about an edit. A locked item gets no sheet and no record, yet the views are
// still sent hints; for an unlocked item the hints depend on whether the edit began in the tree
// pane.
TEST(ItemProperty, LockedItemsAndTheTreePanesHints) {
    SheetScope sheets;
    FormFixture f;
    HintView view;
    // As in MFC, a document with this flag set deletes itself once its last view is removed. The
    // fixture holds this one by value, so RemoveView at the end would otherwise destroy it too
    // early.
    f.doc.m_bAutoDelete = FALSE;
    f.doc.AddView(&view);
    int runs = 0;
    SheetEdit() = [&](CPropertyData&) {
        ++runs;
        return IDOK;
    };
    f.d->Lock(1);
    f.doc.EditItemProperty(f.d, FALSE);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(LastRecord(f.doc), nullptr);
    EXPECT_EQ(view.hints, (std::vector<int>{3, 14}));
    f.d->Unlock(1);
    struct Case {
        BOOL fromTree;
        std::vector<int> hints;
    };
    // Hint 8 is HINT_TREE and 10 is HINT_RECT. An edit begun in the tree leaves out the tree hint
    // and 14, and the other three keep their order.
    for (const Case& c : {Case{FALSE, {16, 10, 3, 8, 14}}, Case{TRUE, {16, 10, 3}}}) {
        view.hints.clear();
        f.doc.EditItemProperty(f.d, c.fromTree);
        EXPECT_EQ(view.hints, c.hints) << c.fromTree;
    }
    EXPECT_EQ(runs, 2);
    // `view` is declared after the fixture and so is destroyed before it. It has to be taken off
    // the document first, or the document would be left with a dangling view.
    f.doc.RemoveView(&view);
}

// With the succeed attribute on, a value accepted in the sheet becomes the initial value for later
// items; with it off, the stored value must not move.
TEST(ItemProperty, InitialValuesFollowTheSheetWhenInherited) {
    SheetScope sheets;
    FormFixture f;
    const CString key = RegKey(REGSEC_FONT, "Size");
    for (int inherit : {0, 1}) {
        f.doc.SetSucceedAttribute(inherit);
        // Reset on both passes, so that each starts from 100 whatever the previous one stored. The
        // sheet then enters 155: pass 0 must still read 100, pass 1 must read 155.
        f.doc.GetRegData()->SetData(key, static_cast<unsigned short>(100));
        SheetEdit() = [](CPropertyData& d) {
            d.SetFontSize(155);
            return IDOK;
        };
        f.doc.EditItemProperty(f.d, FALSE);
        // Zero matches neither expected value, so a read that leaves `size` untouched fails the
        // check.
        unsigned short size = 0;
        f.doc.GetRegData()->GetData(key, size);
        EXPECT_EQ(size, inherit ? 155 : 100) << inherit;
    }
}

TEST(ItemProperty, AddOnRecordOfABarCode) {
    SheetScope sheets;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    auto* bar = static_cast<CMedItemBar*>(f.AddItem(f.body, "Bar", 2000, 100, 800, 300, MEDKIND_BAR));
    auto* addon = static_cast<CMedItemRec*>(mng->CreateItem(MEDKIND_REC, 0, 0));
    addon->SetItemName("BarAdd");
    addon->SetAddon(1);
    mng->AddMedItem(addon, nullptr, f.last);
    bar->SetBc(7);
    bar->CheckAddon();
    // This link is what sets the add-on apart from the orphan further down. With it, an edit
    // opened on the record is carried out on the bar code; without it, the record itself is
    // edited.
    bar->SetAddonItem(addon);
    // Opened on the add-on record: the bar code's sheet on its add-on page.
    int addPage = -1;
    // `addPage` starts at -1, so the 1 expected below can only come from this hook having run.
    SheetEdit() = [&](CPropertyData& d) {
        addPage = d.GetAddProperty();
        return IDOK;
    };
    f.doc.EditItemProperty(addon, FALSE);
    EXPECT_EQ(addPage, 1);
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_list0.GetHead(), bar);
    // Lists 8 and 9 hold the add-on after and before the edit. Here the record stays, so list 8
    // names the live object and list 9 a copy.
    ASSERT_EQ(record->m_list8.GetCount(), 1);
    EXPECT_EQ(record->m_list8.GetHead(), addon);
    ASSERT_EQ(record->m_list9.GetCount(), 1);
    EXPECT_NE(record->m_list9.GetHead(), nullptr);  // the copy of the add-on as it was
    // The option switched off: the add-on leaves the item list.
    SheetEdit() = [&](CPropertyData& d) {
        d.SetBcinf(static_cast<BYTE>(d.GetBcinf() & ~BCINF_ADDON));
        return IDOK;
    };
    // Has to be read before the edit: once the add-on has left the item list it has no predecessor
    // to ask for. The undo record must keep the same neighbour in list 10, which marks the place
    // to put the add-on back.
    CMedItem* before = mng->GetPrevMedItem(addon);
    f.doc.EditItemProperty(bar, FALSE);
    EXPECT_EQ(mng->GetItemList().Find(addon), nullptr);
    record = LastRecord(f.doc);
    // After a removal, list 8 holds a null entry and list 9 the live add-on itself rather than a
    // copy, because the object is no longer in the form.
    EXPECT_EQ(record->m_list8.GetHead(), nullptr);
    EXPECT_EQ(record->m_list9.GetHead(), addon);
    EXPECT_EQ(record->m_list10.GetHead(), before);
    // An add-on record without a bar code is a record item.
    auto* orphan = static_cast<CMedItemRec*>(mng->CreateItem(MEDKIND_REC, 0, 0));
    orphan->SetItemName("Orphan");
    orphan->SetAddon(1);
    mng->AddMedItem(orphan, nullptr, nullptr);
    addPage = -1;
    SheetEdit() = [&](CPropertyData& d) {
        addPage = d.GetAddProperty();
        return IDOK;
    };
    f.doc.EditItemProperty(orphan, FALSE);
    EXPECT_EQ(LastRecord(f.doc)->m_list0.GetHead(), orphan);
}

// Overlay objects and partition lines go through the same edit function but fill separate lists of
// the undo record and keep separate initial line widths. The test edits one of each and checks
// that neither touches the other's side.
TEST(OvdProperty, OverlayObjectsAndPartitionLines) {
    SheetScope sheets;
    FormFixture f;
    OvdEdit() = [](CPropertyDataOvd& d) {
        d.SetLineWidth(33);
        return IDOK;
    };
    // Must be on before the edits, since the widths entered in the sheet are expected back as
    // initial values below.
    f.doc.SetSucceedAttribute(1);
    f.doc.EditOvdProperty(f.o[0]);
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_list18.GetHead(), f.o[0]);
    EXPECT_EQ(record->m_list19.GetCount(), 1);
    // Only one family of lists is filled for each edit: 18 and 19 for an overlay object, 21 and up
    // for a partition line. The line's edit below checks the reverse.
    EXPECT_TRUE(record->m_list21.IsEmpty());
    EXPECT_EQ(f.doc.GetDefLineWidth(TRUE), 33);  // overlay figures' initial value
    OvdEdit() = [](CPropertyDataOvd& d) {
        d.SetLineWidth(44);
        return IDOK;
    };
    f.line->SetFloat(1);
    f.doc.EditOvdProperty(f.line);
    record = LastRecord(f.doc);
    EXPECT_TRUE(record->m_list18.IsEmpty());
    EXPECT_EQ(record->m_list21.GetHead(), f.line);
    EXPECT_EQ(record->m_list24.GetHead(), f.head);
    EXPECT_EQ(record->m_list22.GetCount(), 1);
    EXPECT_EQ(record->m_list25.GetHead(), f.head);
    EXPECT_EQ(f.doc.GetDefLineWidth(FALSE), 44);  // partition lines' own
    // The overlay default still has the 33 of the first edit although the line's edit has just
    // stored 44, so the two defaults do not share a place.
    EXPECT_EQ(f.doc.GetDefLineWidth(TRUE), 33);
    // The check rectangle of a partition line is its partition's height.
    CRect check;
    // Cancelling lets the hook read the rectangle without changing the line. The record count
    // taken before the call must therefore be the same after it.
    OvdEdit() = [&](CPropertyDataOvd& d) {
        check = d.GetCheckRect();
        return IDCANCEL;
    };
    const INT_PTR records = f.doc.GetUndoMng()->m_UndoList.GetCount();
    f.doc.EditOvdProperty(f.line);
    // The height of 600 is checked only while floating lines are kept within their partition. With
    // the option on, the bound is left unchecked.
    if (!f.doc.GetMedMng()->EnableFloatLineOverPart()) {
        EXPECT_EQ(check.bottom, 600);
    }
    EXPECT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), records);
    // A locked object: no sheet.
    f.o[1]->Lock(1);
    // Counting the runs shows that the sheet was never opened; a missing undo record alone could
    // also mean a cancelled sheet.
    int runs = 0;
    OvdEdit() = [&](CPropertyDataOvd&) {
        ++runs;
        return IDOK;
    };
    f.doc.EditOvdProperty(f.o[1]);
    EXPECT_EQ(runs, 0);
}

// Takes one ID item through its whole life on a single form, so each step builds on the one
// before. A null group asks for a new item; an existing group is changed or deleted according to
// the action the sheet returns.
TEST(CompositeItem, InsertedChangedDeletedAndRefused) {
    SheetScope sheets;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    // Cancelled: nothing.
    SheetEdit() = [](CPropertyData&) { return IDCANCEL; };
    f.doc.OnCmdMsg(32845, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(mng->GetIdGrp(), nullptr);
    EXPECT_EQ(LastRecord(f.doc), nullptr);
    // Inserted.
    SheetEdit() = [](CPropertyData& d) {
        // For a new item the sheet opens with action 1 already set. Below, action 2 changes the
        // existing group and action 0 deletes it.
        EXPECT_EQ(d.GetSpAction(), 1);
        d.SetGrpName("IDPART");
        return IDOK;
    };
    // Taken before the insertion, so that exactly one more item can be asserted and the tail of
    // the list is known to be the new one.
    const INT_PTR items = mng->GetItemList().GetCount();
    f.doc.CreateCompositeItem(nullptr, UNDO_IDITEM);
    CMedGroup* special = mng->GetIdGrp();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->GetName(), "IDPART");
    ASSERT_EQ(mng->GetItemList().GetCount(), items + 1);
    CMedItem* id = mng->GetItemList().GetTail();
    EXPECT_EQ(id->GetType(), 0x28);
    CUndoRecord* record = LastRecord(f.doc);
    EXPECT_EQ(record->GetKind(), UNDO_IDITEM);
    // An insertion fills the lists for the new state, 0 for the item and 6 for its group. The
    // deletion at the end uses their counterparts for the old state, 2 and 7.
    EXPECT_EQ(record->m_list0.GetHead(), id);
    EXPECT_EQ(record->m_list6.GetHead(), special);
    EXPECT_EQ(record->m_list4.GetCount(), 1);
    // Changed.
    SheetEdit() = [](CPropertyData& d) {
        d.SetSpAction(2);
        d.SetGrpName("IDPART2");
        return IDOK;
    };
    f.doc.CreateCompositeItem(special, UNDO_IDITEM);
    EXPECT_EQ(special->GetName(), "IDPART2");
    record = LastRecord(f.doc);
    EXPECT_EQ(record->m_list2.GetCount(), 1);
    // List 7 holds a copy here: its group still has the name IDPART while `special` is already
    // IDPART2. After the deletion below, the same list holds `special` itself.
    EXPECT_EQ(record->m_list7.GetHead()->GetName(), "IDPART");
    // Deleting the only member of a record is refused.
    CMedItem* parent = mng->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0);
    mng->AddMedItem(parent, nullptr, nullptr);
    // Makes the ID item the sole member of this record, so that deleting it would leave the record
    // empty. That is the condition message 1701 refuses.
    id->SetParent(parent);
    // The hook serves both deletions. The first is refused while the item has a parent, the second
    // goes through once the parent is taken away, so the parent alone makes the difference.
    SheetEdit() = [](CPropertyData& d) {
        d.SetSpAction(0);
        return IDOK;
    };
    const INT_PTR records = f.doc.GetUndoMng()->m_UndoList.GetCount();
    f.doc.CreateCompositeItem(special, UNDO_IDITEM);
    EXPECT_EQ(seam::Recorded().back().number, 1701u);
    // The refusal must come before anything is changed: no undo record is added and the form still
    // has its ID group.
    EXPECT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), records);
    EXPECT_EQ(mng->GetIdGrp(), special);
    // Deleted.
    id->SetParent(nullptr);
    f.doc.CreateCompositeItem(special, UNDO_IDITEM);
    EXPECT_EQ(mng->GetIdGrp(), nullptr);
    EXPECT_EQ(mng->GetItemList().Find(id), nullptr);
    record = LastRecord(f.doc);
    EXPECT_EQ(record->m_list2.GetHead(), id);
    EXPECT_EQ(record->m_list7.GetHead(), special);
    // A postal-code item.
    SheetEdit() = [](CPropertyData&) { return IDOK; };
    f.doc.OnCmdMsg(32846, CN_COMMAND, nullptr, nullptr);
    ASSERT_NE(mng->GetZipGrp(), nullptr);
    EXPECT_EQ(mng->GetItemList().GetTail()->GetType(), 0x26);
}

// Two items carry breaks of different control kinds, and the body is then confirmed with one
// repetition. Only the block break may go, and the undo record has to include the item that lost
// it, although the user edited only the body.
TEST(ItemProperty, ABodyOfOneBlockDropsTheBlockBreaks) {
    SheetScope sheets;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    auto* body = static_cast<CMedItemRec*>(mng->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0));
    body->SetItemName("Body");
    body->SetBody(1);
    mng->AddMedItem(body, nullptr, nullptr);
    f.e->SetParent(body);
    f.e->SetLevel(2);
    body->SetRepflag(1);
    body->SetRepcnt(1);
    body->SetReplim(1);
    body->SetReph(300);
    f.d->SetBreak(1);
    f.d->SetBreakCtrl(2);  // a block break: dropped
    f.a->SetBreak(1);
    f.a->SetBreakCtrl(1);  // a page break: kept
    // No SheetEdit hook is set here. The script presses OK on the real page, so the sheet's own
    // code decides about the breaks.
    seam::SetDialogScript(IDD_PPG_GRPATR, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    f.doc.EditItemProperty(body, TRUE);
    seam::ClearDialogScripts();
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(f.d->IsBreak());
    EXPECT_TRUE(f.a->IsBreak());
    ASSERT_EQ(record->m_list0.GetCount(), 2);  // the body and the item that lost its break
    EXPECT_EQ(record->m_list0.GetTail(), f.d);
    // The old state in list 2 still has the break the live item lost, which is what an undo needs
    // to bring it back.
    EXPECT_TRUE(record->m_list2.GetTail()->IsBreak());
}

// The item's own sheet checks the item against its partition: an item of the
// lower partition stands relative to it and passes, one that runs past the
// partition's right edge or its bottom is refused and keeps its values.
TEST(ItemProperty, TheSheetChecksTheItemAgainstItsOwnPartition) {
    constexpr UINT kAnkFirstPage = 753;  // the alphanumeric item's first page
    constexpr int kNameField = 4049;     // its name field
    // There is no SheetScope in this test, so it starts the application and switches message
    // recording on by itself.
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    const int width = GetEditSize().cx;
    struct Case {
        const char* what;
        CPoint pos;  // in the lower partition, 1200 high
        UINT message;
    };
    // The frame is 800 by 200. The first item ends at 1800 across and 300 down, within the 1200
    // high partition. The second ends at width + 400, so 400 past the edge, and the third at 1100
    // + 200 = 1300, so 100 below the bottom. Only one limit is broken in each refused case, which
    // ties each message to its cause.
    const Case cases[] = {
        {"inside", {1000, 100}, 0},
        {"past the right edge", {width - 400, 100}, 1955},
        {"past the bottom", {1000, 1100}, 1951},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded messages outlive a case; without this, the refusal of the second case would
        // be read again in the third.
        seam::Clear();
        FormFixture f;
        CRect bodyRect;
        ASSERT_TRUE(f.doc.GetMedMng()->GetPartRect(f.body, bodyRect));
        // The partition must not begin at the top of the form. If it did, relative and absolute
        // positions would be equal and a check against the wrong origin would go unnoticed.
        ASSERT_GT(bodyRect.top, 0);
        CPoint pos = c.pos;
        CSize frame(800, 200);
        f.e->SetItmPos(pos);
        f.e->SetItmFrame(frame);
        f.e->SetLength(5);
        bool ended = false;
        // Types a new name and presses OK, so that an accepted sheet leaves a visible trace. A
        // refused OK keeps the dialog open, which `ended` reports.
        seam::SetDialogScript(kAnkFirstPage, [&](seam::ModalDialog& d) {
            d.SetText(kNameField, "E2");
            d.PressButton(IDOK);
            ended = d.IsEnded();
        });
        f.doc.EditItemProperty(f.e, FALSE);
        seam::ClearDialogScripts();
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message == 0) {
            EXPECT_TRUE(ended);
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(f.e->GetItemName(), CString("E2"));
            CUndoRecord* record = LastRecord(f.doc);
            EXPECT_TRUE(record && record->GetKind() == UNDO_PROPERTY);
        } else {
            EXPECT_FALSE(ended);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front().number, c.message);
            // The typed name was E2, so the old E shows that a refused sheet hands none of its
            // values to the item.
            EXPECT_EQ(f.e->GetItemName(), CString("E"));
            EXPECT_EQ(LastRecord(f.doc), nullptr);
        }
    }
    seam::Clear();
}

TEST(CompositeItem, AFullFormRefusesTheNewItem) {
    SheetScope sheets;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    // Record items (data items outside the partitions) up to the limit.
    for (int i = 0; i < MEDITEM_MAX + 1; ++i) {
        CMedItem* item = mng->CreateItem(MEDKIND_REC, 0, 0);
        if (mng->InsertMedItemListAfter(item, nullptr, 1) == MEDINSERT_REFUSED) {
            delete item;
            break;
        }
    }
    const INT_PTR items = mng->GetItemList().GetCount();
    SheetEdit() = [](CPropertyData&) { return IDOK; };
    f.doc.CreateCompositeItem(nullptr, UNDO_ZIPITEM);
    // The sheet accepts (few defined items), the item list refuses.
    ASSERT_FALSE(seam::Recorded().empty());
    EXPECT_EQ(seam::Recorded().back().number, 1500u);
    // The refusal comes after the sheet was accepted, so nothing may be left half done: no group,
    // no extra item, no undo record.
    EXPECT_EQ(mng->GetZipGrp(), nullptr);
    EXPECT_EQ(mng->GetItemList().GetCount(), items);
    EXPECT_EQ(LastRecord(f.doc), nullptr);
}

TEST(ItemProperty, AFullFormDropsANewAddOn) {
    SheetScope sheets;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    // Placed before the loop fills the form, because a full item list would refuse the bar code as
    // well.
    auto* bar = static_cast<CMedItemBar*>(f.AddItem(f.body, "Bar", 2000, 100, 800, 300, MEDKIND_BAR));
    for (int i = 0; i < MEDITEM_MAX + 1; ++i) {
        CMedItem* item = mng->CreateItem(MEDKIND_REC, 0, 0);
        if (mng->InsertMedItemListAfter(item, nullptr, 1) == MEDINSERT_REFUSED) {
            delete item;
            break;
        }
    }
    // The sheet made an add-on record that is not in the item list yet.
    auto* addon = static_cast<CMedItemRec*>(mng->CreateItem(MEDKIND_REC, 0, 0));
    addon->SetAddon(1);
    bar->SetBc(7);
    bar->CheckAddon();
    bar->SetAddonItem(addon);
    // The colour is a change that has nothing to do with the add-on. It shows that the edit itself
    // goes through when only the new record has to be given up.
    SheetEdit() = [](CPropertyData& d) {
        d.SetItemColor(4);
        return IDOK;
    };
    f.doc.EditItemProperty(bar, FALSE);
    EXPECT_EQ(seam::Recorded().back().number, 1500u);
    // Both the option and the pointer must be cleared; a bar code with only one of them reset
    // would claim an add-on that is not in the form.
    EXPECT_FALSE(bar->IsAddon());
    EXPECT_EQ(bar->GetAddonItem(), nullptr);
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);  // the rest of the edit is recorded
    EXPECT_EQ(record->m_list0.GetHead(), bar);
    // The entries exist but are null on both sides, so an undo of this edit has no add-on to
    // remove or bring back.
    EXPECT_EQ(record->m_list8.GetHead(), nullptr);
    EXPECT_EQ(record->m_list9.GetHead(), nullptr);
}

TEST(PropertyCommands, UpdateRulesAndDispatch) {
    SheetScope sheets;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    // Sends the update pass that a menu would send and reports whether the document enabled the
    // command. A new CTestCmdUI for each call keeps one answer from leaking into the next.
    auto enabled = [&](UINT id) {
        CTestCmdUI ui;
        ui.m_nID = id;
        f.doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.m_bEnabled;
    };
    EXPECT_TRUE(enabled(32816));  // nothing selected: the definition's properties
    EXPECT_FALSE(enabled(32822));
    mng->AddMedItemSelect(f.d);
    mng->AddMedItemSelect(f.e);
    EXPECT_FALSE(enabled(32816));  // two roots
    // Selections add up, so the two items must be dropped before the lock is tested on its own.
    f.doc.ClearSelect(1);
    f.d->Lock(1);
    mng->AddMedItemSelect(f.d);
    EXPECT_FALSE(enabled(32816));  // every selected object locked
    f.doc.ClearSelect(1);
    f.d->Unlock(1);
    // One item: its sheet.
    int runs = 0;
    SheetEdit() = [&](CPropertyData&) {
        ++runs;
        return IDCANCEL;
    };
    mng->AddMedItemSelect(f.d);
    f.doc.OnCmdMsg(32816, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(runs, 1);
    // Stacking order through its commands.
    f.doc.ClearSelect(1);
    f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
    EXPECT_TRUE(enabled(32822));
    f.doc.OnCmdMsg(32822, CN_COMMAND, nullptr, nullptr);
    // The first command moves the selected object from the front of the order to its end; the
    // second, 32823, must restore the original order exactly.
    EXPECT_EQ(f.OvdOrder(), (std::vector<int>{2, 3, 4, 5, 1}));
    f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
    f.doc.OnCmdMsg(32823, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(f.OvdOrder(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The current partition's properties.
    EXPECT_EQ(enabled(32908), mng->GetPosMng()->GetCurrentPos(POSMODE_CURRENT) != nullptr);
}
