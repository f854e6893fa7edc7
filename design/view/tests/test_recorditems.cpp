// Record items dropped on the form view and what the view makes of them:
// shared placements of an output item, output items made from record-only
// items through the kind dialog and the item sheet (or the kinds a form
// built by records recorded), and back; partitions dropped from the group
// tree. Every change is one undo step, and undo then redo gives the model
// back as the change left it.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../document/tests/sheetfixture.h"
#include "blockinfo.h"
#include "dlgdefitem.h"
#include "grouptree.h"
#include "itemlisttree.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "posmng.h"
#include "preview.h"
#include "registrydata.h"
#include "viewfixture.h"

namespace seam = plat::msgseam;

namespace {

struct RecordDrops : viewtest::ViewForm {
    doctest::SheetScope sheets;
    CMedItemRec* group = nullptr;
    CMedItemRec* code = nullptr;   // characters, 1500 bytes
    CMedItemRec* qty = nullptr;    // a number of 25 digits, 2 decimals
    CMedItemRec* kanji = nullptr;  // Japanese, 2999 bytes
    CMedItemRec* other = nullptr;  // another data type

    RecordDrops() {
        if (!view) return;
        seam::SetMode(seam::Mode::Record);
        Build();
        group = Record("Rec", RECTYPE_GROUP, 1500, nullptr);
        code = Record("Code", 0, 1500, group);
        qty = Record("Qty", 1, 25, group);
        qty->SetDecimal(2);
        kanji = Record("Kanji", 2, 2999, group);
        other = Record("Other", 3, 8, group);
        doc->GetGrid()->m_force = 0;
        seam::Clear();
    }
    CMedItemRec* Record(const char* name, BYTE rectype, int length, CMedItem* parent) {
        auto* item = new CMedItemRec(rectype);
        item->SetItemName(name);
        item->SetLevel(parent ? 2 : 1);
        item->SetParent(parent);
        item->SetLength(static_cast<short>(length));
        EXPECT_NE(mng->InsertMedItemListAfter(item, nullptr, 1), MEDINSERT_REFUSED) << name;
        return item;
    }
    // The form as a text: every item in list order with its kind, length,
    // partition, share flags, parent and position; then the current layout.
    std::string Model() {
        std::ostringstream out;
        for (POSITION pos = mng->GetItemList().GetHeadPosition(); pos;) {
            CMedItem* item = mng->GetItemList().GetNext(pos);
            CMedGroup* part = mng->SearchGroup(item);
            out << item->GetItemName().str() << ":" << item->GetKind() << "/" << item->GetLength() << "/"
                << (part ? part->GetName().str() : "-") << "/" << item->GetShareItem() << item->GetShareOrg()
                << "/" << (item->GetParent() ? item->GetParent()->GetItemName().str() : "-") << "/"
                << item->GetItmPos().x << "," << item->GetItmPos().y << " ";
        }
        if (CPosViewInfo* info = mng->GetPosMng()->GetViewInfo(POSVIEW_CURRENT))
            for (POSITION at = info->GetHeadPosition(); at; at = info->GetNextCtrl(at, 0))
                out << "|" << info->GetEntry(at)->GetName().str();
        return out.str();
    }
    // Undo then redo of the newest step: the model before it, then after it.
    void ExpectUndoRedo(const std::string& before, const char* what) {
        const std::string after = Model();
        doc->UndoRedo(FALSE);
        EXPECT_EQ(Model(), before) << what << " undone";
        doc->UndoRedo(TRUE);
        EXPECT_EQ(Model(), after) << what << " redone";
    }
    CMedItem* Selected() { return mng->GetSelectList().IsEmpty() ? nullptr : mng->GetSelectList().GetHead(); }
    // The pointer over a point of a partition (internal units).
    void PointAt(CMedGroup* part, int x, int y) {
        CRect rect;
        ASSERT_TRUE(mng->GetPartRect(part, rect));
        std::unique_ptr<CClientDC> dc = view->CreateDrawDC();
        ASSERT_TRUE(dc);
        CPoint at(rect.left + x, rect.top + y);
        dc->LPtoDP(&at);
        dc.reset();
        view->ClientToScreen(&at);
        ::SetCursorPos(at.x, at.y);
    }
    // The kind dialog answered with one of its buttons (0: cancelled).
    void KindDialog(UINT button, std::function<void(seam::ModalDialog&)> check = nullptr) {
        seam::SetDialogScript(IDD_DEFITEM, [=](seam::ModalDialog& d) {
            if (check) check(d);
            if (button == 0) return d.PressButton(IDCANCEL), void();
            d.PressButton(static_cast<int>(button));
            d.PressButton(IDOK);
        });
    }
};

}  // namespace

TEST(ShareItem, PlacementsFollowTheirSetAndUndoGivesTheFlagsBack) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = viewtest::FindItem(f.mng, "Amount");
    const std::string start = f.Model();
    // The command's placement: 50 right of and below the item.
    ASSERT_EQ(f.view->CreateShareitem(amount, f.body, 450, 250, 0), 1);
    CMedItem* first = f.Selected();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetItmPos(), CPoint(450, 250));
    EXPECT_EQ(first->GetItemName(), "Amount");
    EXPECT_TRUE(amount->GetShareItem() && amount->GetShareOrg());
    EXPECT_TRUE(first->GetShareItem() && !first->GetShareOrg());
    CMedItemList& list = f.mng->GetItemList();
    EXPECT_EQ(list.GetAt(list.Find(amount)), amount);
    POSITION at = list.Find(amount);
    list.GetNext(at);
    EXPECT_EQ(list.GetAt(at), first);
    CUndoRecord* step = f.LastUndo();
    EXPECT_EQ(step->GetKind(), 29);
    EXPECT_EQ(step->m_list1.GetHead(), first);
    EXPECT_EQ(step->m_list6.GetHead(), f.body);
    EXPECT_EQ(step->m_list0.GetHead(), amount);
    EXPECT_FALSE(step->m_list2.GetHead()->GetShareItem());
    f.ExpectUndoRedo(start, "first share");

    // A second share follows the first; near the bottom and the right edge
    // it is pushed back inside.
    const std::string one = f.Model();
    ASSERT_EQ(f.view->CreateShareitem(amount, f.body, 100000, 1400, 1), 1);
    CMedItem* second = f.Selected();
    EXPECT_EQ(second->GetItmPos(),
              CPoint(::GetEditSize().cx - amount->GetItmFrame().cx, 1440 - amount->GetItmFrame().cy));
    at = list.Find(first);
    list.GetNext(at);
    EXPECT_EQ(list.GetAt(at), second);
    // Undone, the set is as before; a redo puts the placement back next to
    // the origin (the document's replay), so only the undo is compared.
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.Model(), one);
    EXPECT_TRUE(f.Messages().empty());
}

TEST(ShareItem, RefusalsChangeNothing) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* caption = viewtest::FindItem(f.mng, "Caption");
    CMedItem* locked = f.Add(MEDKIND_ANK, f.body, "Locked", CRect(400, 500, 1400, 620));
    locked->Lock(1);
    CMedItem* radio = f.Add(MEDKIND_RADIO, f.body, "Choice", CRect(400, 700, 1400, 820));
    CMedItem* tall = f.Add(MEDKIND_ANK, f.body, "Tall", CRect(400, 100, 1400, 900));
    struct Case {
        CMedItem* source;
        CMedGroup* part;
        std::vector<UINT> messages;
    };
    const std::string start = f.Model();
    const int steps = f.UndoSteps();
    for (const Case& c : {Case{caption, f.body, {}}, Case{locked, f.body, {}}, Case{radio, f.body, {}},
                          Case{nullptr, f.body, {}}, Case{tall, f.head, {1962}}}) {
        seam::Clear();
        EXPECT_EQ(f.view->CreateShareitem(c.source, c.part, 0, 0, 0), 0);
        EXPECT_EQ(f.Messages(), c.messages);
    }
    EXPECT_EQ(f.Model(), start);
    EXPECT_EQ(f.UndoSteps(), steps);
}

TEST(DefItem, KindsAndLengthsFollowTheFieldAndTheDialog) {
    // The length rules are the catalogue's (EntryItem tests them whole);
    // here the field's length is short enough for the item to fit.
    struct Row {
        const char* field;
        int fieldLength;
        UINT button;  // 0: no dialog shown
        int kind, length, textBox;
    };
    const Row rows[] = {
        {"Code", 20, IDC_DEFITEM_ANK, MEDKIND_ANK, 20, 0},
        {"Code", 20, IDC_DEFITEM_MIX, MEDKIND_MIX, 20, 0},
        {"Code", 20, IDC_DEFITEM_TEXTBOX, MEDKIND_MIX, 20, 1},
        {"Code", 1500, IDC_DEFITEM_MEDIA, MEDKIND_MEDIA, 240, 0},
        {"Code", 20, IDC_DEFITEM_RADIO, MEDKIND_RADIO, -1, 0},
        {"Qty", 25, 0, MEDKIND_NUM, 18, 0},
        {"Kanji", 21, 0, MEDKIND_JPN, 20, 0},
        {"Other", 8, IDC_DEFITEM_NUM, MEDKIND_NUM, 8, 0},
    };
    // One form for all rows: each row's change is undone for the next.
    RecordDrops g;
    ASSERT_NE(g.view, nullptr);
    doctest::SheetEdit() = [](CPropertyData&) { return IDOK; };
    for (const Row& r : rows) {
        seam::Clear();
        CMedItem* field = viewtest::FindItem(g.mng, r.field);
        field->SetLength(static_cast<short>(r.fieldLength));
        bool shown = false, restricted = false;
        g.KindDialog(r.button, [&](seam::ModalDialog& d) {
            shown = true;
            restricted = !d.IsEnabled(IDC_DEFITEM_NUM) && !d.IsEnabled(IDC_DEFITEM_JPN);
            EXPECT_EQ(d.GetCheck(IDC_DEFITEM_MIX), BST_CHECKED);
        });
        CMedItem* before = g.mng->GetPrevMedItem(field);
        const std::string start = g.Model();
        ASSERT_EQ(g.view->CreateDefItem(field, g.body, 300, 1100), 1)
            << r.field << " " << r.button << " " << testing::PrintToString(g.Messages());
        EXPECT_EQ(shown, r.button != 0) << r.field;
        EXPECT_EQ(restricted, std::string(r.field) == "Code") << r.field;
        CMedItem* item = g.Selected();
        ASSERT_NE(item, nullptr) << r.field;
        EXPECT_EQ(item->GetKind(), r.kind) << r.field << " " << r.button;
        if (r.length >= 0) {
            EXPECT_EQ(item->GetLength(), r.length) << r.field << " " << r.button;
        }
        EXPECT_EQ(item->IsTextBox() != 0, r.textBox != 0) << r.field << " " << r.button;
        EXPECT_EQ(item->GetItemName(), r.field);
        EXPECT_EQ(item->GetParent(), g.group);
        EXPECT_EQ(g.mng->SearchGroup(item), g.body);
        EXPECT_EQ(g.mng->GetPrevMedItem(item), before);
        EXPECT_EQ(g.mng->GetItemList().Find(field), nullptr);
        CUndoRecord* step = g.LastUndo();
        EXPECT_EQ(step->GetKind(), 51);
        EXPECT_EQ(step->m_list0.GetHead(), item);
        EXPECT_EQ(step->m_list2.GetHead(), field);
        EXPECT_EQ(step->m_list6.GetHead(), g.body);
        g.ExpectUndoRedo(start, r.field);
        EXPECT_TRUE(g.Messages().empty()) << r.field;
        g.doc->UndoRedo(FALSE);
    }
}

TEST(DefItem, CancelsAndRefusalsLeaveTheFormAsItWas) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    f.code->SetLength(10);
    const std::string start = f.Model();
    const int steps = f.UndoSteps();
    // The kind dialog cancelled: 0. The sheet cancelled: 1, the tree told.
    f.KindDialog(0);
    EXPECT_EQ(f.view->CreateDefItem(f.code, f.body, 300, 1100), 0);
    f.KindDialog(IDC_DEFITEM_ANK);
    f.Hints().clear();
    EXPECT_EQ(f.view->CreateDefItem(f.code, f.body, 300, 1100), 1);
    EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_TREE), f.Hints().end());
    // Accepted but sticking out of the partition: 1951.
    doctest::SheetEdit() = [](CPropertyData&) { return IDOK; };
    EXPECT_EQ(f.view->CreateDefItem(f.code, f.body, 300, 1435), 0);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1951});
    // A record group and an output item are no record-only fields.
    EXPECT_EQ(f.view->CreateDefItem(f.group, f.body, 300, 300), 0);
    EXPECT_EQ(f.view->CreateDefItem(viewtest::FindItem(f.mng, "Amount"), f.body, 300, 300), 0);
    EXPECT_EQ(f.Model(), start);
    EXPECT_EQ(f.UndoSteps(), steps);
}

// A bar code whose initial values carry an add-on gets its record-only
// add-on item, recorded with it (lists 8 and 10); in a repeating record it
// is refused (508) and nothing stays.
TEST(DefItem, ABarCodeBringsItsAddOnItem) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    CRegistryData* initial = f.doc->GetRegData();
    initial->SetData(GetSection(REGSEC_BARCODE, 0) + "\\Kind", static_cast<unsigned char>(7));
    initial->SetData(GetSection(REGSEC_BARCODE, 0) + "\\Attribute", static_cast<unsigned char>(0x80));
    doctest::SheetEdit() = [](CPropertyData&) { return IDOK; };
    f.KindDialog(IDC_DEFITEM_BAR);
    const std::string start = f.Model();
    ASSERT_EQ(f.view->CreateDefItem(f.code, f.body, 300, 900), 1);
    auto* bar = dynamic_cast<CMedItemBar*>(f.Selected());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsAddon());
    CMedItem* addOn = bar->GetAddonItem();
    ASSERT_NE(addOn, nullptr);
    EXPECT_NE(f.mng->GetItemList().Find(addOn), nullptr);
    EXPECT_NE(addOn->GetItemName(), "Code");
    CUndoRecord* step = f.LastUndo();
    EXPECT_EQ(step->m_list8.GetHead(), addOn);
    EXPECT_EQ(step->m_list10.GetHead(), f.mng->GetPrevMedItem(addOn));
    f.ExpectUndoRedo(start, "bar code");

    seam::Clear();
    f.group->SetRepflag(1);
    f.group->SetRepcnt(2);
    const std::string repeating = f.Model();
    const int steps = f.UndoSteps();
    EXPECT_EQ(f.view->CreateDefItem(f.other, f.body, 300, 300), 0);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{508});
    EXPECT_EQ(f.Model(), repeating);
    EXPECT_EQ(f.UndoSteps(), steps);
}

// In a form with a head-and-body layout the new item's crossing follows
// its place: above the body it is a head item without a question; inside
// the body, in a record with other fields, 1967 asks (No: a head item).
TEST(DefItem, HeadAndBodyFormsAskWhereTheItemGoes) {
    struct Row {
        int y;
        int answer;  // 0: no question
        WORD crossing;
    };
    for (Row r : {Row{50, 0, 1}, Row{300, IDNO, 1}}) {
        RecordDrops f;
        ASSERT_NE(f.view, nullptr);
        f.mng->SetFormatType(2);
        auto* den = new CDenData;
        den->m_strpos = 100;
        den->m_len = 900;
        f.mng->SetDenData(den);
        doctest::SheetEdit() = [](CPropertyData&) { return IDOK; };
        f.code->SetLength(10);
        f.KindDialog(IDC_DEFITEM_ANK);
        if (r.answer) seam::PushAnswer(r.answer);
        ASSERT_EQ(f.view->CreateDefItem(f.code, f.body, 300, r.y), 1) << r.y;
        EXPECT_EQ(f.Messages(), r.answer ? std::vector<UINT>{1967} : std::vector<UINT>{}) << r.y;
        ASSERT_NE(f.Selected(), nullptr);
        EXPECT_EQ(f.Selected()->GetGrpcrssID(), r.crossing) << r.y;
        EXPECT_EQ(f.Selected()->GetParent(), f.group);
    }
}

// A form built by records takes the kind and length the wizard recorded,
// without the dialog and the sheet; a length the initial bar code kind or
// number format does not allow is asked about (7016, 7017).
TEST(DefItem, AFormBuiltByRecordsTakesTheRecordedKind) {
    struct Row {
        int recordedKind, length, decimals;
        UINT message;
        int answer;
        int result, kind;
    };
    const Row rows[] = {
        {MEDKIND_ANK, 20, 0, 0, 0, 1, MEDKIND_ANK},       {MEDKIND_NUM, 8, 2, 0, 0, 1, MEDKIND_NUM},
        {MEDKIND_BAR, 40, 0, 7016, IDOK, 1, MEDKIND_BAR}, {MEDKIND_BAR, 40, 0, 7016, IDCANCEL, 0, 0},
        {MEDKIND_NUM, 1, 3, 7017, IDOK, 1, MEDKIND_NUM},  {MEDKIND_NUM, 1, 3, 7017, IDCANCEL, 0, 0},
    };
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    f.mng->GetMngScript()->SetCrtbyRec(1);
    for (const Row& r : rows) {
        seam::Clear();
        CMedItemRec* field = r.recordedKind == MEDKIND_NUM ? f.qty : f.code;
        field->SetRecItmKind(r.recordedKind);
        field->SetLength(static_cast<short>(r.length));
        if (r.recordedKind == MEDKIND_NUM) f.qty->SetDecimal(static_cast<BYTE>(r.decimals));
        if (r.message) seam::PushAnswer(r.answer);
        const std::string start = f.Model();
        EXPECT_EQ(f.view->CreateDefItem(field, f.body, 300, 1100), r.result) << r.recordedKind;
        EXPECT_EQ(f.Messages(), r.message ? std::vector<UINT>{r.message} : std::vector<UINT>{});
        EXPECT_TRUE(seam::RecordedDialogs().empty());
        if (r.result == 0) {
            EXPECT_EQ(f.Model(), start);
            continue;
        }
        CMedItem* item = f.Selected();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetKind(), r.kind);
        if (r.message == 7016) {
            EXPECT_EQ(item->GetLength(), f.view->GetBarcodeKindLength(r.length));
        }
        // 7017 took the decimals the format allows: no more than the length.
        if (r.message == 7017) {
            EXPECT_EQ(dynamic_cast<CMedItemText*>(item)->GetUnder0(), 1);
        }
        EXPECT_EQ(f.LastUndo()->GetKind(), 81);
        f.ExpectUndoRedo(start, "by records");
        f.doc->UndoRedo(FALSE);
    }
}

TEST(DefItem, AnOutputItemTurnsBackIntoItsField) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = viewtest::FindItem(f.mng, "Amount");
    dynamic_cast<CMedItemText*>(amount)->SetUnder0(3);
    amount->SetParent(f.group);
    struct Row {
        const char* name;
        int kind;
        int recordType;
    };
    CMedItem* kanji = f.Add(MEDKIND_JPN, f.body, "Kana", CRect(400, 500, 1400, 620));
    (void)kanji;
    for (Row r : {Row{"Amount", MEDKIND_NUM, 1}, Row{"Kana", MEDKIND_JPN, 0}}) {
        CMedItem* item = viewtest::FindItem(f.mng, r.name);
        CMedItem* before = f.mng->GetPrevMedItem(item);
        const std::string start = f.Model();
        ASSERT_EQ(f.view->ChangeDefItemToRecItem(item), 1) << r.name;
        auto* rec = dynamic_cast<CMedItemRec*>(viewtest::FindItem(f.mng, r.name));
        ASSERT_NE(rec, nullptr) << r.name;
        EXPECT_EQ(rec->GetRectype(), r.recordType);
        EXPECT_EQ(rec->GetLength(), item->GetLength());
        EXPECT_EQ(f.mng->GetPrevMedItem(rec), before);
        EXPECT_EQ(f.mng->SearchGroup(rec), nullptr);
        if (r.recordType == 1) {
            EXPECT_EQ(rec->GetDecimal(), 3);
            EXPECT_EQ(rec->GetParent(), f.group);
        }
        CUndoRecord* step = f.LastUndo();
        EXPECT_EQ(step->GetKind(), 53);
        EXPECT_EQ(step->m_list0.GetHead(), rec);
        EXPECT_EQ(step->m_list2.GetHead(), item);
        EXPECT_EQ(step->m_list7.GetHead(), f.body);
        f.ExpectUndoRedo(start, r.name);
    }
    EXPECT_EQ(f.view->ChangeDefItemToRecItem(viewtest::FindItem(f.mng, "Caption")), 0);
    EXPECT_EQ(f.view->ChangeDefItemToRecItem(nullptr), 0);
}

// Commands 32888 and 32897 on the one selected form item: a placement 50
// units right of and below it, and its return to a record-only item; both
// disabled without a plain item selected.
TEST(ShareItem, TheCommandsActOnTheOneSelectedItem) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    auto enabled = [&](UINT id) {
        CTestCmdUI probe;
        probe.m_nID = id;
        probe.DoUpdate(f.view, FALSE);
        return probe.m_bEnabled != 0;
    };
    EXPECT_FALSE(enabled(ID_VIEW_SHAREITEM));
    EXPECT_FALSE(enabled(ID_VIEW_DEFTOREC));
    CMedItem* amount = viewtest::FindItem(f.mng, "Amount");
    f.mng->AddMedItemSelect(amount);
    EXPECT_TRUE(enabled(ID_VIEW_SHAREITEM));
    EXPECT_TRUE(enabled(ID_VIEW_DEFTOREC));
    f.view->SendMessage(WM_COMMAND, ID_VIEW_SHAREITEM, 0);
    ASSERT_EQ(f.NewestKind(), 29);
    EXPECT_EQ(f.Selected()->GetItmPos(), amount->GetItmPos() + CSize(50, 50));
    // The share twin is selected now; the origin turns back once selected.
    f.doc->ClearSelect(1);
    CMedItem* total = viewtest::FindItem(f.mng, "Total");
    f.mng->AddMedItemSelect(total);
    f.view->SendMessage(WM_COMMAND, ID_VIEW_DEFTOREC, 0);
    EXPECT_EQ(f.NewestKind(), 53);
    EXPECT_EQ(viewtest::FindItem(f.mng, "Total")->GetKind(), MEDKIND_REC);
}

// Command 272 with a record item: a record-only field becomes an output
// item at the pointer; an item that already prints is offered a shared
// placement (1995), made only when the answer is OK.
TEST(DefItem, TheDropCommandMakesOutputOrSharedItems) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    doctest::SheetEdit() = [](CPropertyData&) { return IDOK; };
    f.code->SetLength(10);
    f.KindDialog(IDC_DEFITEM_ANK);
    f.PointAt(f.body, 300, 1100);
    f.doc->m_pDropRecItem = f.code;
    f.view->SendMessage(WM_COMMAND, ID_DROP_ENTRY, 0);
    EXPECT_EQ(f.doc->m_pDropRecItem, nullptr);
    CMedItem* item = f.Selected();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetKind(), MEDKIND_ANK);
    EXPECT_NEAR(item->GetItmPos().x, 300, 10);

    CMedItem* amount = viewtest::FindItem(f.mng, "Amount");
    for (int answer : {IDCANCEL, IDOK}) {
        seam::Clear();
        const int steps = f.UndoSteps();
        seam::PushAnswer(answer);
        f.PointAt(f.body, 2000, 400);
        f.doc->m_pDropRecItem = amount;
        f.view->SendMessage(WM_COMMAND, ID_DROP_ENTRY, 0);
        EXPECT_EQ(f.Messages(), std::vector<UINT>{1995});
        EXPECT_EQ(f.UndoSteps(), steps + (answer == IDOK ? 1 : 0));
        EXPECT_EQ(amount->GetShareItem() != 0, answer == IDOK);
    }
    EXPECT_EQ(f.NewestKind(), 29);
}

// Command 217: a partition dropped from the group tree is laid out. In
// preview it is one undo step, repeated as often as dialog 209 says; in
// the other modes a partition not yet laid out is shown once, no undo step.
TEST(DropGroup, APartitionIsLaidOutByEditMode) {
    struct Row {
        int mode;
        const char* part;
        bool laidOutBefore;
        const char* count;  // dialog 209's answer, null: cancelled
        int entries;        // the partition's entries afterwards
        int steps;
    };
    const Row rows[] = {
        {2, "BODY", false, nullptr, 1, 0},
        {2, "BODY", true, nullptr, 1, 0},
        {3, "HEAD", false, "3", 3, 1},
        {3, "HEAD", false, nullptr, 0, 0},
        {3, "HEAD", true, "1", 2, 1},
        // BODY is of kind 0: shown once without the question.
        {3, "BODY", false, nullptr, 1, 1},
    };
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    CPosMng* pos = f.mng->GetPosMng();
    for (const Row& r : rows) {
        // Each row lays its partition out once, or not at all, first.
        f.mng->SetEditMode(r.mode);
        CMedGroup* part = f.mng->SearchGroup(CString(r.part));
        pos->HideGroup(CString(r.part), POSVIEW_CURRENT);
        if (r.laidOutBefore) pos->ShowGroup(CString(r.part), 1, 1, POSVIEW_CURRENT);
        auto entries = [&] {
            int n = 0;
            if (CPosViewInfo* info = pos->GetViewInfo(POSVIEW_CURRENT))
                for (POSITION at = info->GetHeadPosition(); at; at = info->GetNextCtrl(at, 0))
                    n += info->GetEntry(at)->GetName() == r.part ? 1 : 0;
            return n;
        };
        // HEAD is of kind 1: in preview the repeat count is asked.
        seam::SetDialogScript(IDD_PREVIEW_REPEAT, [&](seam::ModalDialog& d) {
            if (!r.count) return d.PressButton(IDCANCEL), void();
            d.SetText(IDC_REPEAT_COUNT, r.count);
            d.PressButton(IDOK);
        });
        const std::string start = f.Model();
        const int steps = f.UndoSteps();
        f.PointAt(f.body, 300, 300);
        f.doc->m_pDropGroup = part;
        f.view->SendMessage(WM_COMMAND, ID_DROP_GROUP, 0);
        EXPECT_EQ(f.doc->m_pDropGroup, nullptr);
        EXPECT_EQ(entries(), r.entries) << r.mode << " " << (r.count ? r.count : "-");
        EXPECT_EQ(f.UndoSteps(), steps + r.steps);
        if (r.steps) {
            EXPECT_EQ(f.NewestKind(), 76);
            f.ExpectUndoRedo(start, "partition shown");
        }
    }
}

// Every use of the edit area's size by the view, at 100 % and at 200 %: the
// placements, limits and snap areas are form units and give the same result
// at each zoom; only the scroll range is in pixels and grows with the zoom.
TEST(EditArea, PlacementsAndLimitsAreFormUnitsAtEveryZoom) {
    RecordDrops f;
    ASSERT_NE(f.view, nullptr);
    const int right = ::GetEditSize().cx;  // 32400: 45 inches
    CMedItem* amount = viewtest::FindItem(f.mng, "Amount");
    const int w = amount->GetItmFrame().cx;
    CGrid* grid = f.doc->GetGrid();
    f.code->SetLength(20);  // an item of 20 characters fits on the right part
    int sheetWidth = 0;
    doctest::SheetEdit() = [&](CPropertyData& d) {
        sheetWidth = d.GetEditRect().Width();
        return IDOK;
    };
    // Each case gives a number, then the form is put back as it was.
    struct Case {
        const char* what;
        std::function<int()> run;
        int expected;
    };
    auto undoOnce = [&](int result) {
        f.doc->UndoRedo(FALSE);
        return result;
    };
    auto placedX = [&]() { return f.Selected() ? static_cast<int>(f.Selected()->GetItmPos().x) : -1; };
    const Case cases[] = {
        {"the share command 50 right of an item at x 6000",
         [&] {
             CPoint at(6000, 200), home(400, 200);
             amount->SetItmPos(at);
             f.doc->ClearSelect(1);
             f.mng->AddMedItemSelect(amount);
             f.view->SendMessage(WM_COMMAND, ID_VIEW_SHAREITEM, 0);
             const int x = undoOnce(placedX());
             amount->SetItmPos(home);
             return x;
         },
         6050},
        {"a share past the right edge comes back inside it",
         [&] { return f.view->CreateShareitem(amount, f.body, 100000, 250, 0) ? undoOnce(placedX()) : -1; },
         right - w},
        {"a share dropped on the right part with the grid's force on",
         [&] {
             grid->m_force = 1;
             const int done = f.view->CreateShareitem(amount, f.body, 20000, 250, 1);
             grid->m_force = 0;
             return done ? undoOnce(placedX() / 1000) : -1;
         },
         20},
        {"a record item dropped on the right part",
         [&] {
             f.KindDialog(IDC_DEFITEM_ANK);
             return f.view->CreateDefItem(f.code, f.body, 20000, 300) ? undoOnce(placedX()) : -1;
         },
         20000},
        {"the item sheet's limit for a record item",
         [&] {
             f.KindDialog(IDC_DEFITEM_ANK);
             sheetWidth = 0;
             f.view->CreateDefItem(f.code, f.body, 300, 300);
             return undoOnce(sheetWidth);
         },
         right},
        {"a record item of a form built by records on the right part",
         [&] {
             f.mng->GetMngScript()->SetCrtbyRec(1);
             f.code->SetRecItmKind(MEDKIND_ANK);
             const int done = f.view->CreateDefItem(f.code, f.body, 20000, 300);
             f.mng->GetMngScript()->SetCrtbyRec(0);
             f.code->SetRecItmKind(0);
             return done ? undoOnce(placedX()) : -1;
         },
         20000},
        {"a record item dropped on the right part with the grid's force on",
         [&] {
             grid->m_force = 1;
             f.KindDialog(IDC_DEFITEM_ANK);
             const int done = f.view->CreateDefItem(f.code, f.body, 20000, 300);
             grid->m_force = 0;
             return done ? undoOnce(placedX() / 1000) : -1;
         },
         20},
        {"an item moved to the right part",
         [&] {
             std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
             f.view->SetMedTracker(dc.get(), amount);
             CRect to = f.view->m_tracker.m_rectLP;
             to.OffsetRect(20000 - to.left, 0);
             f.view->MedItemMove(dc.get(), amount, to, f.view->m_tracker.m_rectLP, 8, FALSE, TRUE);
             const int x = static_cast<int>(amount->GetItmPos().x);
             return x == 20000 ? undoOnce(x) : x;
         },
         20000},
        {"the selection of two items dropped on the right part",
         [&] {
             std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
             CMedItem* total = viewtest::FindItem(f.mng, "Total");
             f.doc->ClearSelect(1);
             f.mng->AddMedItemSelect(amount);
             f.mng->AddMedItemSelect(total);
             CRect part, a = amount->GetItmRect(), t = total->GetItmRect(), old;
             f.mng->GetPartRect(f.body, part);
             old.UnionRect(&a, &t);
             old.OffsetRect(part.TopLeft());
             f.view->SetSelectionTracker(dc.get(), old);
             CRect moved = old;
             moved.OffsetRect(20000 - old.left, 0);
             CRect device = moved;
             dc->LPtoDP(&device);
             f.view->DropSelection(dc.get(), device, moved, old, 8, FALSE, TRUE);
             const int x = static_cast<int>(amount->GetItmPos().x);
             f.doc->ClearSelect(1);
             return x == 20000 ? undoOnce(x) : x;
         },
         20000},
        {"an overlay object moved to the right part",
         [&] {
             std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
             COvdItem* box = f.ovd->OvdItemList.GetHead();
             const CRect old = box->GetItmRect();
             CRect to = old;
             to.OffsetRect(20000 - old.left, 0);
             f.view->OvdItemMove(dc.get(), box, to, old, 8, FALSE, TRUE);
             const int x = static_cast<int>(box->GetItmRect().left);
             return x == 20000 ? undoOnce(x) : x;
         },
         20000},
    };
    for (int zoom : {100, 200}) {
        f.view->SetZoom(zoom);
        for (const Case& c : cases) {
            seam::Clear();
            const std::string start = f.Model();
            EXPECT_EQ(c.run(), c.expected) << c.what << " at " << zoom << " %";
            EXPECT_TRUE(f.Messages().empty())
                << c.what << " at " << zoom << " %: " << testing::PrintToString(f.Messages());
            EXPECT_EQ(f.Model(), start) << c.what << " at " << zoom << " %";
        }
        // The scroll range is the edit area in pixels at the zoom.
        int low = 0, high = 0;
        f.view->GetScrollRange(SB_HORZ, &low, &high);
        EXPECT_EQ(high, viewtest::EditPixels().cx * zoom / 100 - f.view->GetViewRect(0).Width() + 1) << zoom;
    }
}
