// Copy and paste between form documents through the real clipboard: what
// travels, where it lands, the checks that ask the user, and refusals that
// leave the document unchanged.
#include "clipfixture.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "plat/clipboard.h"
#include "plat/msgseam.h"
#include "undokinds.h"

using doctest::ClipDoc;
using doctest::LastUndo;
using doctest::Messages;
using doctest::UndoCount;

namespace {

// The fixture's overlay objects with an image large enough for its layout
// check.
void SelectOvdObjects(ClipDoc& f) {
    f.SelectOvdObjects();
    ClipDoc::Points(f.doc.GetManageOvdItm()->OvdItemList.GetTail(), 400, 300, 1400, 1300);
}

// Items of the target form by name.
CMedItem* Named(ClipDoc& f, const char* name) {
    CMedItemList& list = f.mng()->GetItemList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* item = list.GetNext(pos);
        if (item->GetItemName() == name) return item;
    }
    return nullptr;
}

}  // namespace

TEST(ClipboardPaste, CopyInOneFormPasteIntoAnother) {
    ClipDoc from;
    auto* text = static_cast<CMedItemText*>(from.Add(MEDKIND_ANK, from.body, "Name", 300, 100, 600, 120));
    text->SetFontName("Gothic");
    text->SetChipHelp("the customer");
    auto* radio = static_cast<CMedItemRadio*>(from.Add(MEDKIND_RADIO, from.body, "R", 1000, 100, 300, 120));
    radio->SetRadioGroup("Pay");
    radio->SetCaption("Cash");
    auto* date = static_cast<CMedItemText*>(from.Add(MEDKIND_NUM, from.body, "Due", 300, 300, 600, 120));
    date->SetFmtkind(2);
    date->SetDatedata("YYMMDD");
    auto* bar = static_cast<CMedItemBar*>(from.Add(MEDKIND_BAR, from.body, "Code", 1500, 100, 900, 200));
    bar->SetBc(7);
    bar->CheckAddon();
    auto* addon = static_cast<CMedItemRec*>(from.Add(MEDKIND_REC, nullptr, "CodeAdd", 0, 0, 0, 0));
    addon->SetAddon(1);
    addon->SetLength(4);
    bar->SetAddonItem(addon);
    for (CMedItem* item : {static_cast<CMedItem*>(text), static_cast<CMedItem*>(radio),
                           static_cast<CMedItem*>(date), static_cast<CMedItem*>(bar)})
        from.mng()->AddMedItemSelect(item);
    // The name and the radio form a group; so do the overlay's two objects.
    CMedItemList pair, grouped;
    pair.AddTail(text);
    pair.AddTail(radio);
    CGraphItemList noLines, groupedLines;
    ASSERT_NE(from.mng()->CreateGroupItem(&pair, &noLines, &grouped, &groupedLines), nullptr);
    from.mng()->UpdateStateSelect();
    SelectOvdObjects(from);
    CManageOvdItm* fromOvd = from.doc.GetManageOvdItm();
    CManageOvdItm::OvdList two, out;
    two.AddTail(fromOvd->OvdItemList.GetHead());
    two.AddTail(fromOvd->OvdItemList.GetAt(fromOvd->OvdItemList.FindIndex(1)));
    ASSERT_NE(fromOvd->CreateGroupItem(&two, &out), nullptr);
    fromOvd->UpdateStateOvdSelect();
    // The selection's top-left corner: the rectangle's, at (100, 60).
    ASSERT_EQ(from.doc.CopyToClipboard(100, 60), 1);
    EXPECT_TRUE(from.doc.CanPasteItems());
    EXPECT_FALSE(from.doc.CanPasteLines());
    EXPECT_TRUE(from.doc.CanPasteOvdItems());

    ClipDoc to;
    plat::msgseam::Clear();
    ASSERT_EQ(to.doc.PasteFromClipboard(300, 660, 0, to.body), 1);
    EXPECT_EQ(Messages(), std::vector<UINT>{});
    // Four items and the bar code's add-on, named after the bar code.
    EXPECT_EQ(to.mng()->GetItemList().GetCount(), 5);
    EXPECT_EQ(to.mng()->GetSelectList().GetCount(), 4);
    CMedItem* name = Named(to, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(to.mng()->SearchGroup(name), to.body);
    EXPECT_EQ(name->GetItmPos(), CPoint(500, 700));  // moved by (200, 600), in Body
    EXPECT_EQ(static_cast<CMedItemText*>(name)->GetFontName(), "Gothic");
    EXPECT_EQ(name->GetChipHelp(), "the customer");
    auto* radio2 = dynamic_cast<CMedItemRadio*>(Named(to, "R"));
    ASSERT_NE(radio2, nullptr);
    EXPECT_EQ(radio2->GetCaption(), "Cash");
    EXPECT_EQ(static_cast<CMedItemText*>(Named(to, "Due"))->GetDatedata(), "YYMMDD");
    auto* bar2 = dynamic_cast<CMedItemBar*>(Named(to, "Code"));
    ASSERT_NE(bar2, nullptr);
    ASSERT_NE(bar2->GetAddonItem(), nullptr);
    EXPECT_NE(bar2->GetAddonItem()->GetItemName(), "");
    EXPECT_EQ(bar2->GetAddonItem()->GetLength(), 4);
    // The groups are there again among the pasted objects.
    EXPECT_TRUE(to.mng()->GetMngGroupItem()->IsGroupElement(name));
    EXPECT_TRUE(to.mng()->GetMngGroupItem()->IsGroupElement(radio2));
    EXPECT_FALSE(to.mng()->GetMngGroupItem()->IsGroupElement(bar2));
    CManageOvdItm* toOvd = to.doc.GetManageOvdItm();
    ASSERT_EQ(toOvd->OvdItemList.GetCount(), 3);
    EXPECT_TRUE(toOvd->GroupMng.IsGroupElement(toOvd->OvdItemList.GetHead()));
    EXPECT_FALSE(toOvd->GroupMng.IsGroupElement(toOvd->OvdItemList.GetTail()));
    auto* image = dynamic_cast<COvdItemImage*>(toOvd->OvdItemList.GetTail());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetBitmapShareCount(), 1);  // its own copy
    // One undo step of kind 3 holds it all.
    ASSERT_EQ(UndoCount(to.doc), 1);
    EXPECT_EQ(LastUndo(to.doc)->GetKind(), UNDO_PASTE);
    EXPECT_EQ(LastUndo(to.doc)->m_list8.GetCount(), 1);
    EXPECT_EQ(LastUndo(to.doc)->m_list18.GetCount(), 3);
}

// The checks' messages and answers: a table of pastes, each either pasting
// the items it names or leaving the target form as it was.
TEST(ClipboardPaste, ChecksShareTheirAnswers) {
    struct Case {
        const char* what;
        std::vector<CPoint> items;  // in Body of the copying form
        bool group;
        std::vector<int> answers;
        std::vector<UINT> messages;
        int pasted;  // items in the target form afterwards; -1: the paste ended
    } cases[] = {
        // Copied from (0, 0) and pasted at (0, 0) into Head (0 to 600): an
        // item at y 1150 lands in Body, one at x 32350 reaches right of the
        // edit width (32400).
        {"one item below its partition", {{0, 550}}, false, {}, {1512}, -1},
        {"outside, then right: OK skips both", {{0, 1150}, {0, 300}, {32350, 300}}, false, {IDOK}, {1502}, 1},
        {"two outside: one question", {{0, 1150}, {0, 1200}, {0, 300}}, false, {IDOK}, {1502}, 1},
        {"Cancel ends the paste", {{0, 1150}, {0, 300}}, false, {IDCANCEL}, {1502}, -1},
        // OK pastes the member that fits; the group it lost a member of
        // is not kept.
        {"a group member outside: OK pastes the other", {{0, 1150}, {0, 300}}, true, {IDOK}, {1502}, 1},
        {"a group member outside, Cancel", {{0, 1150}, {0, 300}}, true, {IDCANCEL}, {1502}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CPoint> places = c.items;
        {
            ClipDoc from;
            CMedItemList items;
            int n = 0;
            for (CPoint at : places) {
                const std::string name = "T" + std::to_string(++n);
                CMedGroup* part = at.y < 600 ? from.head : from.body;
                CMedItem* item = from.Add(MEDKIND_ANK, part, name.c_str(), at.x, at.y % 600, 90, 120);
                from.mng()->AddMedItemSelect(item);
                items.AddTail(item);
            }
            if (c.group) {
                CMedItemList grouped;
                CGraphItemList none, groupedLines;
                ASSERT_NE(from.mng()->CreateGroupItem(&items, &none, &grouped, &groupedLines), nullptr);
                from.mng()->UpdateStateSelect();
            }
            ASSERT_EQ(from.doc.CopyToClipboard(0, 0), 1);
        }
        ClipDoc to;
        plat::msgseam::Clear();
        for (int a : c.answers) plat::msgseam::PushAnswer(a);
        const int result = to.doc.PasteFromClipboard(0, 0, 0, to.head);
        EXPECT_EQ(Messages(), c.messages);
        if (c.pasted < 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(to.mng()->GetItemList().GetCount(), 0);
            EXPECT_EQ(UndoCount(to.doc), 0);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(to.mng()->GetItemList().GetCount(), c.pasted);
            EXPECT_EQ(UndoCount(to.doc), c.pasted ? 1 : 0);
            // No group step is left behind for objects that were dropped,
            // and no pasted item is in a group with one that was not.
            if (c.pasted == 0) {
                EXPECT_EQ(to.mng()->GetMngGroupItem()->GetUndoCount(), 0);
            }
            for (POSITION p = to.mng()->GetItemList().GetHeadPosition(); p;)
                EXPECT_FALSE(to.mng()->GetMngGroupItem()->IsGroupElement(to.mng()->GetItemList().GetNext(p)));
        }
    }
}

TEST(ClipboardPaste, OverlayObjectsNeverCrossOverlayTypes) {
    ClipDoc from;
    SelectOvdObjects(from);
    ASSERT_EQ(from.doc.CopyToClipboard(0, 0), 1);
    ClipDoc to;
    to.doc.GetManageOvdItm()->SetOvdType(1);
    plat::msgseam::Clear();
    EXPECT_EQ(to.doc.PasteFromClipboard(0, 0, 0, nullptr), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(to.doc.GetManageOvdItm()->OvdItemList.GetCount(), 0);
    EXPECT_EQ(UndoCount(to.doc), 0);
}

TEST(ClipboardPaste, NoPartitionAtThePastePoint) {
    ClipDoc from;
    from.mng()->AddMedItemSelect(from.Add(MEDKIND_ANK, from.body, "A", 100, 100, 300, 120));
    SelectOvdObjects(from);
    ASSERT_EQ(from.doc.CopyToClipboard(0, 60), 1);
    // Below the last partition: OK on 1503 pastes the overlay objects alone.
    ClipDoc to;
    plat::msgseam::Clear();
    plat::msgseam::PushAnswer(IDOK);
    EXPECT_EQ(to.doc.PasteFromClipboard(0, 5000, 0, nullptr), 1);
    EXPECT_EQ(Messages(), std::vector<UINT>{1503});
    EXPECT_EQ(to.mng()->GetItemList().GetCount(), 0);
    EXPECT_EQ(to.doc.GetManageOvdItm()->OvdItemList.GetCount(), 3);
    EXPECT_EQ(UndoCount(to.doc), 1);
}

TEST(ClipboardPaste, TheItemLimit) {
    ClipDoc to;
    for (int i = 0; i < 1999; ++i)
        to.Add(MEDKIND_ANK, to.head, ("F" + std::to_string(i)).c_str(), 0, 0, 10, 10);
    for (int items : {2, 1}) {
        SCOPED_TRACE(items);
        std::vector<CPoint> places;
        for (int i = 0; i < items; ++i) places.push_back(CPoint(100 + 400 * i, 100));
        ClipDoc from;
        for (CPoint at : places)
            from.mng()->AddMedItemSelect(from.Add(MEDKIND_ANK, from.body, "X", at.x, at.y, 300, 120));
        ASSERT_EQ(from.doc.CopyToClipboard(0, 600), 1);
        plat::msgseam::Clear();
        const int result = to.doc.PasteFromClipboard(0, 600, 0, to.body);
        if (items == 2) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Messages(), std::vector<UINT>{1500});
            EXPECT_EQ(to.mng()->GetItemList().GetCount(), 1999);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(to.mng()->GetItemList().GetCount(), 2000);
            ASSERT_EQ(UndoCount(to.doc), 1);
            EXPECT_EQ(LastUndo(to.doc)->GetKind(), UNDO_PASTE);
        }
    }
}

// A single item snaps to the grid only when pasted at a clicked point with
// the grid's force flag on; with the base line kept it lands one font size
// higher, never above its partition.
TEST(ClipboardPaste, ASingleItemAtAPoint) {
    {
        ClipDoc from;
        from.mng()->AddMedItemSelect(from.Add(MEDKIND_ANK, from.body, "A", 0, 0, 300, 120));
        ASSERT_EQ(from.doc.CopyToClipboard(0, 600), 1);
    }
    for (int atPoint : {0, 1}) {
        SCOPED_TRACE(atPoint);
        ClipDoc to;
        to.doc.GetGrid()->SetForce(1);
        ASSERT_EQ(to.doc.PasteFromClipboard(333, 977, atPoint, to.body), 1);
        CMedItem* item = to.mng()->GetItemList().GetHead();
        CPoint expected(333, 977);
        if (atPoint) to.doc.GetGrid()->Compulsion(expected, CRect(0, 600, 32400, 1800 - 120));
        EXPECT_EQ(item->GetItmPos(), CPoint(expected.x, expected.y - 600));
    }
    ClipDoc to;
    to.doc.SetBaseBottom(1);
    ASSERT_EQ(to.doc.PasteFromClipboard(333, 650, 0, to.body), 1);
    // 650 less the font size 120 lies above Body (600): raised to its top.
    EXPECT_EQ(to.mng()->GetItemList().GetHead()->GetItmPos(), CPoint(333, 0));
}

// In a voucher form the items pasted into the body band join the body
// record group; a bar code with an add-on cannot repeat with it (508), and
// the paste ends with the form unchanged.
TEST(ClipboardPaste, AnAddOnInARepeatingBody) {
    {
        ClipDoc from;
        auto* bar = static_cast<CMedItemBar*>(from.Add(MEDKIND_BAR, from.body, "Code", 100, 300, 900, 200));
        bar->SetBc(7);
        bar->CheckAddon();
        auto* addon = static_cast<CMedItemRec*>(from.Add(MEDKIND_REC, nullptr, "CodeAdd", 0, 0, 0, 0));
        addon->SetAddon(1);
        bar->SetAddonItem(addon);
        from.mng()->AddMedItemSelect(bar);
        ASSERT_EQ(from.doc.CopyToClipboard(0, 600), 1);
    }
    ClipDoc to;
    to.mng()->SetFormatType(2);
    auto* den = new CDenData;
    den->m_strpos = 100;
    den->m_len = 900;
    to.mng()->SetDenData(den);
    auto* body = static_cast<CMedItemRec*>(to.mng()->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0));
    body->SetItemName("Body");
    body->SetBody(1);
    body->SetRepflag(1);
    body->SetRepcnt(5);
    ASSERT_NE(to.mng()->AddMedItem(body, nullptr, nullptr), MEDINSERT_REFUSED);
    plat::msgseam::Clear();
    EXPECT_EQ(to.doc.PasteFromClipboard(0, 600, 0, to.body), 0);
    EXPECT_EQ(Messages(), std::vector<UINT>{508});
    EXPECT_EQ(to.mng()->GetItemList().GetCount(), 1);  // the body record group alone
    EXPECT_EQ(UndoCount(to.doc), 0);
}
