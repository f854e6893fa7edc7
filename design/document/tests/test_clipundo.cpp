// Every edit of the clipboard, format, lock, group and overlay-file
// commands is one undo step: undone, the model is as before; redone, as
// after the edit.
#include <functional>
#include <sstream>

#include "clipfixture.h"
#include "plat/msgseam.h"
#include "undokinds.h"

using doctest::ClipDoc;

namespace {

// What the edits change, in one text: the form's items with their places,
// fonts, colours and locks, the partitions' lines, and the overlay objects.
std::string Model(ClipDoc& f) {
    std::ostringstream out;
    CManageMedItm* mng = f.mng();
    // Items are written in list order, so an undo that puts an item back at another place in the
    // list changes the text as much as a wrong colour would.
    for (POSITION pos = mng->GetItemList().GetHeadPosition(); pos;) {
        CMedItem* item = mng->GetItemList().GetNext(pos);
        // Group membership is a plain yes or no: the text tells whether an item is grouped, not
        // with which others.
        out << "item " << item->GetItemName().c_str() << " " << item->GetItmPos().x << ","
            << item->GetItmPos().y << " colour " << item->GetItemColor() << " lock "
            << int(item->GetLockMode()) << " group " << mng->GetMngGroupItem()->IsGroupElement(item);
        if (auto* text = dynamic_cast<CMedItemText*>(item))
            out << " size " << text->GetFontSize() << " bold " << text->GetFontBold();
        out << "\n";
    }
    // Lines are read from Body alone; a line changed in another partition would not show here.
    CGraphItemList& lines = f.body->GetGraphItemList();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        COvdItemGraph* line = lines.GetNext(pos);
        out << "line " << line->GetLineWidth() << " kind " << int(line->GetLineKind()) << " colour "
            << line->GetLineColor() << "\n";
    }
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    for (POSITION pos = ovd->OvdItemList.GetHeadPosition(); pos;) {
        COvdItem* object = ovd->OvdItemList.GetNext(pos);
        out << "ovd " << object->GetKind() << " " << object->GetItmStrPos().x << ","
            << object->GetItmStrPos().y << " colour " << object->GetForColor() << " lock "
            << int(object->GetLockMode()) << " group " << ovd->GroupMng.IsGroupElement(object);
        if (auto* border = dynamic_cast<CItemBorder*>(object)) out << " width " << border->GetLineWidth();
        if (auto* text = dynamic_cast<COvdItemStr*>(object)) out << " bold " << text->GetFontBold();
        out << "\n";
    }
    return out.str();
}

// Adds to whatever is already selected and clears nothing first. Like Model, it takes partition
// lines from Body alone.
void SelectAll(ClipDoc& f) {
    for (POSITION pos = f.mng()->GetItemList().GetHeadPosition(); pos;)
        f.mng()->AddMedItemSelect(f.mng()->GetItemList().GetNext(pos));
    for (POSITION pos = f.body->GetGraphItemList().GetHeadPosition(); pos;)
        f.mng()->AddGraphItemSelect(f.body->GetGraphItemList().GetNext(pos));
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    for (POSITION pos = ovd->OvdItemList.GetHeadPosition(); pos;)
        ovd->AddOvdItemSelect(ovd->OvdItemList.GetNext(pos));
}

// Two texts, a partition rule and the fixture's overlay objects.
void Fill(ClipDoc& f) {
    f.Add(MEDKIND_ANK, f.body, "A", 100, 100, 600, 120);
    f.Add(MEDKIND_ANK, f.body, "B", 100, 400, 600, 120);
    // The rule is handed to Body and not deleted here. It lands in the line list that Model and
    // SelectAll walk.
    auto* rule = new COvdItemLine;
    ClipDoc::Points(rule, 100, 900, 1000, 900);
    rule->SetLineKind(1);
    rule->SetLineWidth(4);
    f.body->AddItem(rule);
    f.SelectOvdObjects();
    // Stretches the last object, the image, to 1000 by 1000, since the fixture's own size is too
    // small for the layout check on paste.
    ClipDoc::Points(f.doc.GetManageOvdItm()->OvdItemList.GetTail(), 400, 300, 1400, 1300);
    // The fixture leaves its objects selected; clearing that lets the caller decide what the edit
    // acts on.
    f.doc.GetManageOvdItm()->ClearSelect();
}

}  // namespace

TEST(EditUndo, EachEditUndoesAndRedoes) {
    struct Case {
        const char* what;
        int kind;
        // The edit returns void because a failed ASSERT inside it returns without a value. That
        // leaves the lambda alone, and the loop body goes on with its own checks.
        std::function<void(ClipDoc&)> edit;
    } cases[] = {
        {"paste", UNDO_PASTE,
         [](ClipDoc& f) {
             // The copying form lives only inside the edit, so undo and redo run after it is gone
             // and cannot lean on its objects.
             ClipDoc from;
             Fill(from);
             SelectAll(from);
             ASSERT_EQ(from.doc.CopyToClipboard(100, 60), 1);
             // The paste point lies 600 below the copy origin, so A moves from y 100 to y 700 in
             // Body and B from 400 to 1000.
             ASSERT_EQ(f.doc.PasteFromClipboard(100, 660, 0, f.body), 1);
         }},
        {"bold", UNDO_BOLD,
         [](ClipDoc& f) { f.doc.SetFontStyle(CString(), 0, f.doc.GetToggleValue(UNDO_BOLD), UNDO_BOLD); }},
        {"font size", UNDO_FONTSIZE,
         [](ClipDoc& f) { f.doc.SetFontStyle(CString(), 100, 0, UNDO_FONTSIZE); }},
        {"item colour", UNDO_ITEMCOLOR, [](ClipDoc& f) { f.doc.SetSelItemColor(UNDO_ITEMCOLOR, 6); }},
        {"overlay colour", UNDO_OVDCOLOR, [](ClipDoc& f) { f.doc.SetSelOvdColor(UNDO_OVDCOLOR, 6); }},
        {"line width", UNDO_LINEWIDTH,
         [](ClipDoc& f) { f.doc.SetFigureAttr(0, 8, 0, 0, 0, UNDO_LINEWIDTH); }},
        {"lock", UNDO_LOCK, [](ClipDoc& f) { f.doc.LockSelect(TRUE); }},
        {"group", UNDO_GROUP, [](ClipDoc& f) { f.doc.GroupSelect(FALSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipDoc f;
        // The paste starts from an empty form, while the other commands need a filled and selected
        // one to act on.
        if (c.kind != UNDO_PASTE) {
            Fill(f);
            SelectAll(f);
        }
        plat::msgseam::Clear();
        const std::string before = Model(f);
        c.edit(f);
        const std::string after = Model(f);
        // Without this an edit that did nothing would pass the undo and redo comparisons below.
        EXPECT_NE(after, before);
        // Exactly one record also means that Fill and SelectAll recorded nothing. The ASSERT stops
        // before GetTail would read an empty list.
        ASSERT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), 1);
        EXPECT_EQ(static_cast<CUndoRecord*>(f.doc.GetUndoMng()->m_UndoList.GetTail())->GetKind(), c.kind);
        f.doc.UndoRedo(FALSE);
        EXPECT_EQ(Model(f), before);
        f.doc.UndoRedo(TRUE);
        EXPECT_EQ(Model(f), after);
    }
}
