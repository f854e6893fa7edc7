// The colour, hatch and line commands on a selection: which objects take
// the attribute, the figure check's answers, and the questions and
// refusals before anything changes.
#include "clipfixture.h"
#include "plat/msgseam.h"
#include "undokinds.h"

using doctest::ClipDoc;
using doctest::LastUndo;
using doctest::Messages;
using doctest::UndoCount;

namespace {

// Creates a figure and adds it to the overlay manager, which keeps it; the returned pointer is for
// the test to look at. The overlay type is set on the figure alone, so a test that needs the
// manager to have the same type sets that itself. Selecting the figure is left to the caller too.
template <class T>
T* Figure(ClipDoc& f, int x1, int y1, int x2, int y2, int kind, int width, unsigned char ovdType = 0) {
    auto* figure = new T;
    ClipDoc::Points(figure, x1, y1, x2, y2);
    figure->SetLineKind(static_cast<unsigned char>(kind));
    figure->SetLineWidth(width);
    figure->SetOvdType(ovdType);
    f.doc.GetManageOvdItm()->AddOvdItem(figure);
    return figure;
}

}  // namespace

// CheckGraphItem judges one figure handed to it, with nothing selected, and returns 0 or the
// number of the message to show. The manager's overlay type is not set here, so the rows for a
// printer overlay rest on the type 1 given to the figure itself.
TEST(ColorCommands, CheckGraphItem) {
    ClipDoc f;
    auto* rect = Figure<COvdItemRect>(f, 100, 100, 1000, 800, 1, 4);
    auto* slanted = Figure<COvdItemLine>(f, 100, 100, 1000, 400, 1, 4);
    auto* flat = Figure<COvdItemLine>(f, 100, 100, 1000, 100, 1, 4);
    auto* dotted = Figure<COvdItemLine>(f, 100, 100, 1000, 100, 11, 20);
    auto* qov = Figure<COvdItemLine>(f, 100, 100, 1000, 100, 1, 4, 1);
    struct Case {
        const char* what;
        COvdItem* figure;
        // The code says which attribute is being changed, and the row passes 0 for the other one.
        // The rows share their figures without resetting them, so the check must not alter what it
        // judges: qov has to keep kind 1 and width 4 through four rows.
        int kind, width, code, result;
    } cases[] = {
        {"wave kind on a rectangle", rect, 12, 0, UNDO_LINEKIND, 4004},
        {"wave kind on a slanted line", slanted, 12, 0, UNDO_LINEKIND, 1017},
        {"wave kind on a straight line", flat, 12, 0, UNDO_LINEKIND, 0},
        {"kind 7 on a printer overlay's line", qov, 7, 0, UNDO_LINEKIND, 4004},
        {"kind 6 on a printer overlay's line", qov, 6, 0, UNDO_LINEKIND, 0},
        {"width 15 on kind 11", dotted, 0, 15, UNDO_LINEWIDTH, 4004},
        {"width 20 on kind 11", dotted, 0, 20, UNDO_LINEWIDTH, 0},
        {"width 2 on a printer overlay's line", qov, 0, 2, UNDO_LINEWIDTH, 1023},
        {"width 3 on a printer overlay's line", qov, 0, 3, UNDO_LINEWIDTH, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.doc.CheckGraphItem(c.figure, c.kind, c.width, 1, c.code), c.result) << c.what;
}

TEST(ColorCommands, FigureAttributes) {
    {
        // A slanted line asks 1017, then lies flat along its longer extent
        // with width 2 and the wave size.
        ClipDoc f;
        // The line runs 900 across and 300 down. Across is longer, so it becomes horizontal: the
        // end point moves from (1000, 400) to (1000, 100).
        auto* line = Figure<COvdItemLine>(f, 100, 100, 1000, 400, 1, 3);
        f.doc.GetManageOvdItm()->AddOvdItemSelect(line);
        plat::msgseam::Clear();
        // The answer is queued before the call because the question comes up while SetFigureAttr
        // runs.
        plat::msgseam::PushAnswer(IDOK);
        EXPECT_EQ(f.doc.SetFigureAttr(12, 0, 0, 0, 40, UNDO_LINEKIND), 1);
        EXPECT_EQ(Messages(), std::vector<UINT>{1017});
        EXPECT_EQ(line->GetItmEndPos(), CPoint(1000, 100));
        EXPECT_EQ(line->GetLineWidth(), 2);
        EXPECT_EQ(line->GetLineKind(), 12);
        EXPECT_EQ(UndoCount(f.doc), 1);
    }
    {
        ClipDoc f;
        auto* line = Figure<COvdItemLine>(f, 100, 100, 1000, 100, 1, 10);
        f.doc.GetManageOvdItm()->AddOvdItemSelect(line);
        // No width is passed, yet kind 11 raises the line from 10 to 20, a width that
        // CheckGraphItem accepts for this kind while it refuses 15.
        EXPECT_EQ(f.doc.SetFigureAttr(11, 0, 0, 0, 0, UNDO_LINEKIND), 1);
        EXPECT_EQ(line->GetLineWidth(), 20);
    }
    struct Case {
        const char* what;
        bool rect;
        unsigned char ovdType;
        int kind, width, code;
        // The messages differ by refusal. A hatch with no figure to take it ends silently. The
        // wave kind on a lone rectangle reports 4011 here, although CheckGraphItem returns 4004
        // for that pair.
        std::vector<UINT> messages;
    } refusals[] = {
        {"a hatch on lines only", false, 0, 0, 0, UNDO_HATCH, {}},
        {"the wave kind on a rectangle alone", true, 0, 12, 0, UNDO_LINEKIND, {4011}},
        {"width 2 in a printer overlay", false, 1, 0, 2, UNDO_LINEWIDTH, {1023}},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        ClipDoc f;
        // The manager and the figure get the same overlay type, as they would in a real overlay of
        // that type.
        f.doc.GetManageOvdItm()->SetOvdType(c.ovdType);
        // The casts give both branches the common type COvdItem*, which the conditional operator
        // needs.
        COvdItem* figure =
            c.rect ? static_cast<COvdItem*>(Figure<COvdItemRect>(f, 100, 100, 900, 900, 1, 4, c.ovdType))
                   : static_cast<COvdItem*>(Figure<COvdItemLine>(f, 100, 100, 900, 100, 1, 4, c.ovdType));
        f.doc.GetManageOvdItm()->AddOvdItemSelect(figure);
        plat::msgseam::Clear();
        EXPECT_EQ(f.doc.SetFigureAttr(c.kind, c.width, 3, 1, 0, c.code), 0);
        EXPECT_EQ(Messages(), c.messages);
        // The figure must keep its width of 4 even in the row that asks for 2, which shows that
        // the refusal comes before any change.
        EXPECT_EQ(dynamic_cast<CItemBorder*>(figure)->GetLineWidth(), 4);
        EXPECT_EQ(UndoCount(f.doc), 0);
    }
}

TEST(ColorCommands, ColoursGoWhereTheyFit) {
    ClipDoc f;
    CMedItem* ocrb = f.Add(MEDKIND_OCRB, f.body, "O", 100, 100, 600, 120);
    CMedItem* text = f.Add(MEDKIND_ANK, f.body, "T", 100, 400, 600, 120);
    f.mng()->AddMedItemSelect(ocrb);
    f.mng()->AddMedItemSelect(text);
    // The colour is remembered rather than assumed, so the check below holds whatever colour a new
    // item starts with.
    const int before = ocrb->GetItemColor();
    EXPECT_EQ(f.doc.SetSelItemColor(UNDO_ITEMCOLOR, 5), 1);
    EXPECT_EQ(text->GetItemColor(), 5);
    EXPECT_EQ(ocrb->GetItemColor(), before);
    EXPECT_EQ(f.mng()->GetSelectList().GetCount(), 1);  // only what changed stays selected
    // Back colour on straight partition lines only: no record, the selection stays.
    auto* rule = new COvdItemLine;
    ClipDoc::Points(rule, 100, 50, 1000, 50);
    f.body->AddItem(rule);
    // The text is still selected after the colour change above. Left in, it could take the back
    // colour, and the call would no longer be a test of lines alone.
    f.mng()->ClearSelect();
    f.mng()->AddGraphItemSelect(rule);
    EXPECT_EQ(f.doc.SetSelItemColor(UNDO_ITEMBACKCOLOR, 5), 0);
    EXPECT_EQ(f.mng()->GetSelectGraphList().GetCount(), 1);
    // The one record is from the item colour; the back colour call added none.
    EXPECT_EQ(UndoCount(f.doc), 1);

    // A printer overlay: back colour only on rectangles of all four sides,
    // and images take a fore colour only in an overlay of type 1.
    ClipDoc g;
    CManageOvdItm* ovd = g.doc.GetManageOvdItm();
    ovd->SetOvdType(2);
    auto* open = Figure<COvdItemRect>(g, 100, 100, 900, 900, 1, 4, 2);
    open->SetSubKind(1);
    ovd->AddOvdItemSelect(open);
    EXPECT_EQ(g.doc.SetSelOvdColor(UNDO_OVDBACKCOLOR, 3), 0);
    // The image gets no overlay type of its own, so the different results below come from the type
    // set on the manager.
    auto* image = new COvdItemImage;
    ClipDoc::Points(image, 100, 1000, 900, 1800);
    ovd->AddOvdItem(image);
    // The rectangle is dropped from the selection because it could take the fore colour and hide
    // the image's refusal.
    ovd->ClearSelect();
    ovd->AddOvdItemSelect(image);
    EXPECT_EQ(g.doc.SetSelOvdColor(UNDO_OVDCOLOR, 3), 0);
    ovd->SetOvdType(1);
    // Same image, colour and command as the refused call, with the overlay type changed from 2 to
    // 1. It also relies on the refusal having left the image selected.
    EXPECT_EQ(g.doc.SetSelOvdColor(UNDO_OVDCOLOR, 3), 1);
    EXPECT_EQ(image->GetForColor(), 3);
}
