// Partitions of the form document: inserted on an ordinary and on a
// summary-table form (the name order, the kinds' settings, the limits),
// their properties with a rename carried into the layout, and their deletion
// with control breaks, shared items, add-ons and the refusal 1701.
#include "cmnsettings.h"
#include "dlginsertpart.h"
#include "dlgres.h"
#include "formfixture.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "undokinds.h"

using doctest::FormFixture;
using doctest::TestHost;
namespace seam = plat::msgseam;

namespace {

// Empties the message record before a test and removes messages and dialog scripts after it, since
// both are shared and a leftover script would answer a later test's dialog. The destructor also
// runs when an ASSERT leaves the test early. Declared first in a test, it goes last, after the
// documents.
struct SeamScope {
    SeamScope() { seam::Clear(); }
    ~SeamScope() {
        seam::ClearDialogScripts();
        seam::Clear();
    }
};

// Names come in list order, so a comparison checks the placement of the partitions as well as
// their presence.
std::vector<std::string> PartNames(CKladeDoc& doc) {
    std::vector<std::string> names;
    CMedGroupList& parts = doc.GetMedMng()->GetGroupList();
    for (POSITION pos = parts.GetHeadPosition(); pos;) names.emplace_back(parts.GetNext(pos)->GetName());
    return names;
}

// The newest undo step, or null if nothing was recorded; tests use the null to show that a refused
// or cancelled command left no step.
CUndoRecord* LastRecord(CKladeDoc& doc) {
    CPtrList& list = doc.GetUndoMng()->m_UndoList;
    return list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
}

std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& r : seam::Recorded()) numbers.push_back(r.number);
    return numbers;
}

// Dialog 256 answering one kind with a number.
void AnswerInsert(UINT radio, UINT edit, const char* number) {
    // The script runs later, when the command opens the dialog, so the arguments are captured by
    // value. For the number that copies the pointer only: the text must outlive the call, as a
    // string literal does.
    seam::SetDialogScript(IDD_INSERTPART, [=](seam::ModalDialog& m) {
        m.SetCheck(radio, BST_CHECKED);
        m.PressButton(radio);
        // An edit id of 0 stands for a kind that takes no number, such as the page footer.
        if (edit != 0) m.SetText(edit, number);
        m.PressButton(IDOK);
    });
}

}  // namespace

TEST(Partition, OrdinaryFormAppendsAndCutsToTheFreeHeight) {
    SeamScope scope;
    FormFixture f;
    const int editHeight = GetEditSize().cy;
    // Leave 100 units: the first new partition gets at most 100.
    f.body->SetHeight(static_cast<unsigned>(editHeight - 600 - 100));
    // An item is selected beforehand so that the later check, GetSelectKind giving 0, shows that
    // the insertion cleared the selection.
    f.doc.GetMedMng()->AddMedItemSelect(f.d);
    f.doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(f.doc.GetMedMng()->GetGroupCount(), 3);
    CMedGroup* added = f.doc.GetMedMng()->GetGroupList().GetTail();
    // A limit and not an exact height: the partition is cut to the 100 units left but may be
    // smaller.
    EXPECT_LE(added->GetHeight(), 100u);
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 0);
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetKind(), UNDO_INSERTPART);
    // m_list13 holds the new partition and m_list15 the one it follows, here the body, which was
    // last until now.
    EXPECT_EQ(record->m_list13.GetHead(), added);
    EXPECT_EQ(record->m_list15.GetHead(), f.body);
    // Exactly 60 left still makes one; 59 left gives 604.
    added->SetHeight(40);
    f.doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(f.doc.GetMedMng()->GetGroupCount(), 4);
    CMedGroup* second = f.doc.GetMedMng()->GetGroupList().GetTail();
    EXPECT_LE(second->GetHeight(), 60u);
    EXPECT_NE(second->GetName(), added->GetName());
    // From the 60 units that were left this takes 1, and the remaining 59 are too few for another
    // partition.
    second->SetHeight(1);
    EXPECT_EQ(f.doc.InsertPartition(0, CString()), nullptr);
    EXPECT_EQ(Messages(), (std::vector<UINT>{604}));
}

TEST(Partition, NineHundredNinetyNinePartitionsGive601) {
    SeamScope scope;
    TestHost host;
    CKladeDoc doc;
    CManageMedItm* mng = doc.GetMedMng();
    // Partitions are put straight into the manager, without the command and its undo steps. At
    // height 1 they take 999 units in all, which keeps the height refusal 604 from answering in
    // place of the count limit 601.
    for (int i = 0; i < 999; ++i) {
        CMedGroup* part = mng->CreateGroup();
        part->SetHeight(1);
        mng->InsertMedGroupAfter(part, nullptr, 1);
    }
    EXPECT_EQ(doc.InsertPartition(0, CString()), nullptr);
    EXPECT_EQ(Messages(), (std::vector<UINT>{601}));
    // At the limit the command is also disabled, so the menu agrees with the refusal of the direct
    // call.
    CTestCmdUI ui;
    ui.m_nID = 32803;
    doc.OnCmdMsg(32803, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_FALSE(ui.m_bEnabled);
}

TEST(Partition, SummaryFormPlacesByTheNameOrder) {
    SeamScope scope;
    TestHost host;
    CKladeDoc doc;
    CManageMedItm* mng = doc.GetMedMng();
    // Format type 5 is the summary-table form. Here the insert command asks for the kind in a
    // dialog, and the name decides the place.
    mng->SetFormatType(5);
    // A null predecessor appends here: the list compared further down still has RH, PH, DE and PF
    // in this order.
    for (const char* name : {"RH", "PH", "DE", "PF"}) {
        CMedGroup* part = mng->CreateGroup();
        part->SetName(name);
        part->SetHeight(300);
        mng->InsertMedGroupAfter(part, nullptr, 1);
    }
    mng->GetMedConstMng()->InitPosMng();
    // Must be set before the command, which opens the dialog and waits for its answer. The second
    // AnswerInsert replaces this script, as both belong to the same dialog.
    AnswerInsert(IDC_IP_CH, IDC_IP_CHNUM, "1");
    doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    AnswerInsert(IDC_IP_CF, IDC_IP_CFNUM, "2");
    doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    // CH1 goes between the page header and the detail partition, CF2 between the detail partition
    // and the page footer, although both were inserted after those four existed.
    EXPECT_EQ(PartNames(doc), (std::vector<std::string>{"RH", "PH", "CH1", "DE", "CF2", "PF"}));
    CMedGroup* ch1 = mng->SearchGroup(CString("CH1"));
    ASSERT_NE(ch1, nullptr);
    EXPECT_EQ(ch1->GetPartKind(), PARTKIND_CH);
    EXPECT_EQ(ch1->GetKind(), 1);
    // The last step is the one for CF2, and its recorded predecessor is the partition directly
    // before it in the list.
    EXPECT_EQ(LastRecord(doc)->m_list15.GetHead(), mng->SearchGroup(CString("DE")));
    // A name outside the order goes to the end; the head is found for a
    // name whose predecessors are all missing.
    CMedGroup* odd = doc.InsertPartition(0, "ZZ");
    ASSERT_NE(odd, nullptr);
    // Calling InsertPartition directly goes round the dialog, so this second step, which the test
    // needs before the name can be found in the list, is made by hand.
    ASSERT_EQ(doc.AddPartition(odd, TRUE), 1);
    EXPECT_EQ(PartNames(doc).back(), "ZZ");
    // The update rule shows string 57 on a summary form.
    CTestCmdUI ui;
    ui.m_nID = 32803;
    doc.OnCmdMsg(32803, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_TRUE(ui.m_bTextSet);
    // A cancelled dialog changes nothing.
    seam::SetDialogScript(IDD_INSERTPART, [](seam::ModalDialog& m) { m.PressButton(IDCANCEL); });
    // The list already holds steps from the insertions above, so the count is compared before and
    // after instead of testing for an empty list.
    const INT_PTR records = doc.GetUndoMng()->m_UndoList.GetCount();
    doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(doc.GetUndoMng()->m_UndoList.GetCount(), records);
}

TEST(Partition, PageFooterAndOnePageReportHeader) {
    SeamScope scope;
    TestHost host;
    CKladeDoc doc;
    doc.GetMedMng()->SetFormatType(5);
    AnswerInsert(IDC_IP_RH, 0, "");
    // A script of its own is needed because AnswerInsert does not tick the one-page box.
    seam::SetDialogScript(IDD_INSERTPART, [](seam::ModalDialog& m) {
        m.SetCheck(IDC_IP_RH, BST_CHECKED);
        m.PressButton(IDC_IP_RH);
        m.SetCheck(IDC_IP_ONEPAGE, BST_CHECKED);
        m.PressButton(IDOK);
    });
    doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    AnswerInsert(IDC_IP_PF, 0, "");
    doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(PartNames(doc), (std::vector<std::string>{"RH", "PF"}));
    const int paper = doc.GetMedPaperSize().cy;
    CMedGroup* rh = doc.GetMedMng()->GetGroupList().GetHead();
    CMedGroup* pf = doc.GetMedMng()->GetGroupList().GetTail();
    // A report header on a page of its own takes the full paper height.
    EXPECT_EQ(static_cast<int>(rh->GetHeight()), paper);
    // The footer sits at the bottom edge of the paper. On a paper of 1000 units a footer 100 high
    // would begin at 900.
    EXPECT_EQ(pf->GetPosInPage(), paper - static_cast<int>(pf->GetHeight()));
}

TEST(Partition, PropertiesRecordAndRename) {
    SeamScope scope;
    FormFixture f;
    // The runner takes the place of the property sheet: it may change the data it is given, and
    // its result says whether OK or Cancel was pressed.
    CMedGroup::SetSheetRunner([](CMedGroupSheetData&) { return IDCANCEL; });
    EXPECT_EQ(f.doc.EditPartProperty(f.body), 0);
    EXPECT_EQ(LastRecord(f.doc), nullptr);
    CMedGroup::SetSheetRunner([](CMedGroupSheetData& d) {
        d.name = "Lines";
        return IDOK;
    });
    EXPECT_EQ(f.doc.EditPartProperty(f.body), 1);
    EXPECT_EQ(f.body->GetName(), "Lines");
    CPosMng* pos = f.doc.GetMedMng()->GetPosMng();
    // The layout finds partitions by name, so a rename has to be carried over. The new name must
    // be found and the old one must be gone, or the partition would lose its place.
    EXPECT_NE(pos->Find(CString("Lines"), static_cast<POSITION>(nullptr), 1), nullptr);
    EXPECT_EQ(pos->Find(CString("Body"), static_cast<POSITION>(nullptr), 1), nullptr);
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetKind(), UNDO_PARTPROPERTY);
    EXPECT_EQ(record->m_list13.GetHead(), f.body);
    // m_list13 refers to the partition itself, m_list14 to a copy from before the change, which is
    // why it still has the old name.
    EXPECT_EQ(record->m_list14.GetHead()->GetName(), "Body");
    // Nothing changed: still one step.
    CMedGroup::SetSheetRunner([](CMedGroupSheetData&) { return IDOK; });
    EXPECT_EQ(f.doc.EditPartProperty(f.body), 1);
    EXPECT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), 2);
    // The runner belongs to the class and not to a document, so it would outlive this test and
    // answer for the sheet in later ones.
    CMedGroup::SetSheetRunner(nullptr);
}

TEST(Partition, DeletionWithBreaksSharesAndAddOns) {
    SeamScope scope;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    f.head->SetPartKind(3);  // a control header
    f.head->SetName("CH1");
    // SetName alone does not go through the property sheet's rename, so the layout entry is
    // renamed here to match.
    mng->GetPosMng()->ChgGroupName("Head", "CH1");
    // Body items that name the header in their break.
    f.e->SetBreak(1);
    f.e->SetCHName("CH1");
    CMedItem* both = f.AddItem(f.body, "Both", 3000, 100, 500, 100);
    both->SetBreak(1);
    both->SetCHName("CH1");
    // This item breaks on a footer too, so it must remain a break item when the header's name is
    // taken out, unlike f.e, which has nothing left.
    both->SetCFName("CF1");
    // "X" shared by an item of the header and two of the body.
    CMedItem* x0 = f.AddItem(f.head, "X", 4000, 100, 500, 100);
    CMedItem* x1 = f.AddItem(f.body, "X", 4000, 100, 500, 100);
    CMedItem* x2 = f.AddItem(f.body, "X", 4000, 400, 500, 100);
    for (CMedItem* x : {x0, x1, x2}) x->SetShareItem(1);
    // The origin of the shared name lies in the partition to be deleted, so the deletion has to
    // pass that role on. It goes to x1, the first of the two left in the body.
    x0->SetShareOrg(1);
    const INT_PTR itemsBefore = mng->GetItemList().GetCount();
    ASSERT_EQ(f.doc.DeletePartition(f.head), 1);
    EXPECT_EQ(PartNames(f.doc), (std::vector<std::string>{"Body"}));
    EXPECT_EQ(mng->GetItemList().GetCount(), itemsBefore - 5);  // A, B, C, D and X of the header
    EXPECT_EQ(f.e->GetCHName(), "");
    EXPECT_FALSE(f.e->IsBreak());
    EXPECT_EQ(both->GetCHName(), "");
    EXPECT_TRUE(both->IsBreak());  // its footer name stays
    EXPECT_TRUE(x1->GetShareOrg());
    EXPECT_FALSE(x2->GetShareOrg());
    CUndoRecord* record = LastRecord(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetKind(), UNDO_DELETEPART);
    EXPECT_EQ(record->m_list13.GetHead(), f.head);
    EXPECT_EQ(record->m_list15.GetHead(), nullptr);  // the first partition
    // The five items deleted with the header are kept in the record.
    EXPECT_EQ(record->m_list4.GetCount(), 5);
    // The two body items whose breaks named CH1 are recorded as changed, with their earlier state
    // in m_list12.
    EXPECT_EQ(record->m_list11.GetCount(), 2);
    EXPECT_EQ(record->m_list12.GetHead()->GetCHName(), "CH1");  // the copy as it was
    ASSERT_EQ(record->m_list1.GetCount(), 1);
    // Only x1 is listed, because it became the origin; x2 was not altered by the deletion and
    // needs no entry.
    EXPECT_EQ(record->m_list1.GetHead(), x1);
    EXPECT_TRUE(record->m_byShowView & 1);
    // One item left of a shared name becomes unshared.
    ASSERT_EQ(f.doc.DeletePartition(f.body), 1);
}

TEST(Partition, BarCodeAddOnsAndTheLastSharer) {
    SeamScope scope;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    // The cast relies on MEDKIND_BAR making a CMedItemBar; it is needed for SetAddonItem.
    auto* bar = static_cast<CMedItemBar*>(f.AddItem(f.body, "Bar", 2000, 100, 800, 300, MEDKIND_BAR));
    auto* plain = f.AddItem(f.body, "Plain", 3000, 500, 800, 300, MEDKIND_BAR);
    CMedItem* addon = mng->CreateItem(MEDKIND_REC, 0, 0);
    addon->SetItemName("BarAdd");
    static_cast<CMedItemRec*>(addon)->SetAddon(1);
    // The add-on is added through the manager and not to the body like the other items, so the
    // deletion has to reach it through the link set in the next line.
    mng->AddMedItem(addon, nullptr, f.last);
    bar->SetAddonItem(static_cast<CMedItemRec*>(addon));
    CMedItem* y0 = f.AddItem(f.body, "Y", 4000, 100, 500, 100);
    // The header's Y is the one sharer left after the body is gone. A name used once is no longer
    // shared, so its share flag must be cleared.
    CMedItem* y1 = f.AddItem(f.head, "Y", 4000, 100, 500, 100);
    y0->SetShareItem(1);
    y0->SetShareOrg(1);
    y1->SetShareItem(1);
    ASSERT_EQ(f.doc.DeletePartition(f.body), 1);
    EXPECT_EQ(mng->GetItemList().Find(addon), nullptr);
    CUndoRecord* record = LastRecord(f.doc);
    // Each deleted bar code has an entry, null where it has no add-on. The list therefore reads
    // add-on, null, in the order of the two bar codes.
    ASSERT_EQ(record->m_list9.GetCount(), 2);  // the bar code and the plain one
    EXPECT_EQ(record->m_list9.GetHead(), addon);
    EXPECT_EQ(record->m_list9.GetTail(), nullptr);
    EXPECT_EQ(record->m_list10.GetTail(), nullptr);
    EXPECT_FALSE(y1->GetShareItem());
    EXPECT_EQ(record->m_list3.GetHead()->GetShareItem(), 1);  // the copy as it was
    (void)plain;
}

TEST(Partition, RefusedWhenARecordWouldKeepNoChild) {
    SeamScope scope;
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    CMedItem* record = mng->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0);
    record->SetItemName("Rec");
    mng->AddMedItem(record, nullptr, nullptr);
    // f.e lies in the body and is the record's only child, so deleting the body would leave the
    // record empty and has to be refused.
    f.e->SetParent(record);
    f.e->SetLevel(2);
    // A refusal must come before anything is changed: the partitions, the number of items and the
    // undo list are all compared afterwards.
    const INT_PTR items = mng->GetItemList().GetCount();
    EXPECT_EQ(f.doc.DeletePartition(f.body), 0);
    EXPECT_EQ(Messages(), (std::vector<UINT>{1701}));
    EXPECT_EQ(PartNames(f.doc), (std::vector<std::string>{"Head", "Body"}));
    EXPECT_EQ(mng->GetItemList().GetCount(), items);
    EXPECT_EQ(LastRecord(f.doc), nullptr);
    // The head holds none of the record's children: deleted.
    EXPECT_EQ(f.doc.DeletePartition(f.head), 1);
}
