// The font commands on a selection: toggles follow the selection, a size
// that no longer fits refuses or asks, a group changes whole or not at all,
// and every change is one undo step with the objects as they were.
#include "clipfixture.h"
#include "medbarcode.h"
#include "plat/msgseam.h"
#include "undokinds.h"

using doctest::ClipDoc;
using doctest::LastUndo;
using doctest::Messages;
using doctest::UndoCount;

namespace {

CMedItemText* Text(ClipDoc& f, const char* name, int x, int y) {
    auto* item = static_cast<CMedItemText*>(f.Add(MEDKIND_ANK, f.body, name, x, y, 600, 120));
    item->SetLength(10);
    item->SetFontSize(120);
    return item;
}

}  // namespace

TEST(FontCommands, TogglesFollowTheSelection) {
    ClipDoc f;
    CMedItemText* a = Text(f, "A", 100, 100);
    CMedItemText* b = Text(f, "B", 100, 400);
    a->SetFontBold(1);
    f.mng()->AddMedItemSelect(a);
    f.mng()->AddMedItemSelect(b);
    // One lacks bold: both become bold; then both lose it.
    for (int expected : {1, 0}) {
        const int value = f.doc.GetToggleValue(UNDO_BOLD);
        EXPECT_EQ(value, expected);
        ASSERT_EQ(f.doc.SetFontStyle(CString(), 0, value, UNDO_BOLD), 1);
        EXPECT_EQ(a->GetFontBold(), expected);
        EXPECT_EQ(b->GetFontBold(), expected);
        ASSERT_NE(LastUndo(f.doc), nullptr);
        EXPECT_EQ(LastUndo(f.doc)->GetKind(), UNDO_BOLD);
        EXPECT_EQ(LastUndo(f.doc)->m_list0.GetCount(), 2);
        EXPECT_EQ(LastUndo(f.doc)->m_list2.GetCount(), 2);  // the copies as they were
        EXPECT_EQ(f.mng()->GetSelectList().GetCount(), 2);
    }
    // With nothing selected the toggle sets the default of the next text.
    f.mng()->ClearSelect();
    f.mng()->UpdateStateSelect();
    EXPECT_EQ(f.doc.SetFontStyle(CString(), 0, 1, UNDO_BOLD), 1);
    EXPECT_TRUE(f.doc.GetDefFontBold(FALSE));
    // A bar code alone has no font: value 0, nothing changes, no message.
    ClipDoc g;
    CMedItem* bar = g.Add(MEDKIND_BAR, g.body, "Code", 100, 100, 900, 200);
    g.mng()->AddMedItemSelect(bar);
    plat::msgseam::Clear();
    EXPECT_EQ(g.doc.GetToggleValue(UNDO_BOLD), 0);
    EXPECT_EQ(g.doc.SetFontStyle(CString(), 0, 0, UNDO_BOLD), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g.doc.GetUndoMng()->m_UndoList.GetCount(), 0);
}

TEST(FontCommands, SizesKeepTheirPlace) {
    ClipDoc f;
    // A text box keeps its line pitch: 120 with spacing 30 becomes 100 with 50.
    CMedItemText* box = Text(f, "Box", 100, 100);
    box->SetTextBox(1);
    CSize tall(600, 600);
    box->SetItmFrame(tall);
    box->SetLineSpace(30);
    f.mng()->AddMedItemSelect(box);
    ASSERT_EQ(f.doc.SetFontStyle(CString(), 100, 0, UNDO_FONTSIZE), 1);
    EXPECT_EQ(box->GetFontSize(), 100);
    EXPECT_EQ(box->GetLineSpace(), 50u);
    // With the base line kept, a text grown from 120 to 180 moves up by 60.
    ClipDoc g;
    g.doc.SetBaseBottom(1);
    CMedItemText* text = Text(g, "T", 100, 300);
    g.mng()->AddMedItemSelect(text);
    ASSERT_EQ(g.doc.SetFontStyle(CString(), 180, 0, UNDO_FONTSIZE), 1);
    EXPECT_EQ(text->GetFontSize(), 180);
    EXPECT_EQ(text->GetItmPos(), CPoint(100, 240));
    EXPECT_EQ(LastUndo(g.doc)->GetKind(), UNDO_FONTSIZE);
}

// Body is 1200 high: a text at y 1000 of size 120 fits, at 240 it does not.
TEST(FontCommands, ASizeThatOverflows) {
    struct Case {
        const char* what;
        bool group;
        std::vector<int> answers;
        std::vector<UINT> messages;
        int result;
        int changed;  // texts at the new size afterwards
    } cases[] = {
        {"one member of a group overflows", true, {}, {4008}, 0, 0},
        {"two items, one overflows: OK changes the other", false, {IDOK}, {4002}, 1, 1},
        {"two items, one overflows: Cancel changes nothing", false, {IDCANCEL}, {4002}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipDoc f;
        CMedItemText* low = Text(f, "Low", 100, 1000);
        CMedItemText* high = Text(f, "High", 100, 100);
        CMedItemList both;
        both.AddTail(low);
        both.AddTail(high);
        f.mng()->AddMedItemSelect(low);
        f.mng()->AddMedItemSelect(high);
        if (c.group) {
            CMedItemText* third = Text(f, "Third", 900, 100);
            both.AddTail(third);
            f.mng()->AddMedItemSelect(third);
            CMedItemList grouped;
            CGraphItemList none, groupedLines;
            ASSERT_NE(f.mng()->CreateGroupItem(&both, &none, &grouped, &groupedLines), nullptr);
            f.mng()->UpdateStateSelect();
        }
        plat::msgseam::Clear();
        for (int a : c.answers) plat::msgseam::PushAnswer(a);
        EXPECT_EQ(f.doc.SetFontStyle(CString(), 240, 0, UNDO_FONTSIZE), c.result);
        EXPECT_EQ(Messages(), c.messages);
        int changed = 0;
        for (POSITION pos = both.GetHeadPosition(); pos;)
            changed += static_cast<CMedItemText*>(both.GetNext(pos))->GetFontSize() == 240;
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(low->GetFontSize(), 120);
        EXPECT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), c.changed ? 1 : 0);
    }
}
