// The grid sheet run offscreen through the modal seam: filled from a grid,
// each refusal of its page, written back after OK, nothing written after
// Cancel, and the reset to the initial grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmnmessage.h"
#include "grid.h"
#include "gridsheet.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;

// Four colours are given and the other 28 entries are zero. Index 3, used by DotGrid, is the last
// one given.
DWORD g_colours[32] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};

// The cast is to a reference, so a dialog that is not a scripted sheet throws std::bad_cast
// instead of yielding a null pointer.
plat::wnd::ScriptedSheet& Sheet(seam::ModalDialog& d) { return dynamic_cast<plat::wnd::ScriptedSheet&>(d); }

std::string Title(seam::ModalDialog& d) {
    char text[128] = {};
    ::GetWindowText(Sheet(d).Hwnd(), text, sizeof text);
    return text;
}

// Reduces the recorded messages to their numbers in the order they came. Comparing the whole
// vector also catches a message too many, not just a wrong one.
std::vector<UINT> Numbers() {
    std::vector<UINT> out;
    for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
    return out;
}

// A grid that differs from a new one in every value the sheet edits.
CGrid DotGrid() {
    CGrid grid;
    grid.SetUnit(GRIDUNIT_FIXED);
    grid.m_display = 1;
    grid.m_force = 1;
    grid.SetColor(3);
    grid.SetLine(GRIDLINE_DASHED);
    grid.SetSpace(4, 6);
    grid.SetExpUnit(8, 9);
    // Both lengths lie within the 30 to 720 that the page accepts, and the counts within 1 to 63,
    // so OK is refused only for what a case types itself.
    grid.SetForceInterval(90, 144);
    grid.SetEmphasis(1);
    grid.SetEmphasisInterval(2, 7);
    return grid;
}

// Compares the values the sheet edits and leaves the grid rectangle out. The checks do not stop at
// a difference, so one run lists each value that differs; the failures point into this function,
// and the caller's trace tells which case it was.
void ExpectSameGrid(const CGrid& a, const CGrid& b) {
    EXPECT_EQ(a.GetUnit(), b.GetUnit());
    EXPECT_EQ(a.m_display, b.m_display);
    EXPECT_EQ(a.m_force, b.m_force);
    EXPECT_EQ(a.GetColor(), b.GetColor());
    EXPECT_EQ(a.GetLine(), b.GetLine());
    EXPECT_EQ(a.GetSpace(), b.GetSpace());
    EXPECT_EQ(a.GetExpUnit(), b.GetExpUnit());
    EXPECT_EQ(a.GetForceInterval(), b.GetForceInterval());
    EXPECT_EQ(a.IsEmphasis(), b.IsEmphasis());
    EXPECT_EQ(a.GetEmphasisInterval(), b.GetEmphasisInterval());
}

// Message recording and dialog scripts are shared by the whole program, so each test starts by
// clearing both.
class GridSheet : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    // Scripts capture local variables of the test by reference. One left registered would refer to
    // variables that no longer exist.
    void TearDown() override { seam::ClearDialogScripts(); }
};

TEST_F(GridSheet, FilledFromTheGridAndWrittenBackAfterOk) {
    CGrid grid = DotGrid();
    // Only registers the script. It runs inside PropertyGrid below, while the sheet is open, and
    // must end the sheet itself by pressing a button.
    seam::SetDialogScript(IDD_PPG_GRID, [](seam::ModalDialog& d) {
        EXPECT_EQ(Title(d), MyLoadString(344));
        EXPECT_FALSE(d.HasControl(ID_APPLY_NOW));
        EXPECT_FALSE(d.HasControl(IDC_BTN_RESET));  // not the initial grid
        EXPECT_EQ(d.GetCheck(IDC_GRID_DISPLAY), BST_CHECKED);
        EXPECT_EQ(d.GetCheck(IDC_GRID_FORCE), BST_CHECKED);
        // The combo index and the grid's unit are separate numberings: GRIDUNIT_FIXED shows as
        // GRIDCMB_DOT, and GRIDCMB_INCH chosen below is written back as GRIDUNIT_INCH.
        EXPECT_EQ(d.GetSelection(IDC_GRID_UNIT), GRIDCMB_DOT);
        EXPECT_EQ(d.GetSelection(IDC_GRID_LINEKIND), GRIDLINE_DASHED);
        EXPECT_EQ(d.GetSelection(IDC_GRID_COLOR), 3);
        EXPECT_EQ(d.GetText(IDC_GRID_SPACE_X), "4");
        EXPECT_EQ(d.GetText(IDC_GRID_SPACE_Y), "6");
        EXPECT_EQ(d.GetText(IDC_GRID_DIVISION_X), "8");
        EXPECT_EQ(d.GetText(IDC_GRID_LENGTH_X), "90dt");
        EXPECT_EQ(d.GetText(IDC_GRID_LENGTH_Y), "144dt");
        EXPECT_EQ(d.GetText(IDC_GRID_EMPHASIS_Y), "7");
        // Dots snap to a length: the divisions cannot be edited.
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_DIVISION_X));
        EXPECT_TRUE(d.IsEnabled(IDC_GRID_LENGTH_X));
        EXPECT_TRUE(d.IsEnabled(IDC_GRID_EMPHASIS_X));

        // Inch: the divisions come back, the lengths go.
        d.SetSelection(IDC_GRID_UNIT, GRIDCMB_INCH);
        EXPECT_TRUE(d.IsEnabled(IDC_GRID_DIVISION_Y));
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_LENGTH_Y_SPIN));
        d.SetText(IDC_GRID_DIVISION_X, "12");
        // 63 is the largest display interval the page takes; the refusal test below shows 64
        // turned down.
        d.SetText(IDC_GRID_SPACE_Y, "63");
        // Hiding the grid disables its line kind and colour but does not clear them: the dashed
        // line is still in the grid after OK.
        d.SetCheck(IDC_GRID_DISPLAY, BST_UNCHECKED);
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_LINEKIND));
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_COLOR));
        d.SetCheck(IDC_GRID_EMPHASIS, BST_UNCHECKED);
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_EMPHASIS_Y));
        d.PressButton(IDOK);
    });
    // The 0 asks for the sheet of an ordinary grid, without the reset button. The result is 1
    // after OK and 0 after Cancel.
    ASSERT_EQ(grid.PropertyGrid(g_colours, 0), 1);
    EXPECT_EQ(seam::Recorded().size(), 0u);
    EXPECT_EQ(grid.GetUnit(), GRIDUNIT_INCH);
    EXPECT_EQ(grid.m_display, 0);
    EXPECT_EQ(grid.m_force, 1);
    EXPECT_EQ(grid.GetExpUnit(), CSize(12, 9));
    EXPECT_EQ(grid.GetSpace(), CSize(4, 63));
    // The lengths were disabled when OK was pressed, yet the grid keeps them, so switching the
    // unit back later finds 90 and 144 again.
    EXPECT_EQ(grid.GetForceInterval(), CSize(90, 144));
    EXPECT_EQ(grid.IsEmphasis(), 0);
    EXPECT_EQ(grid.GetLine(), static_cast<UINT>(GRIDLINE_DASHED));
}

// Each value the page refuses, with the unit and emphasis it is checked
// under; after the refusal the sheet is cancelled and the grid is unchanged.
TEST_F(GridSheet, RefusesEachFieldOutOfRangeAndCancelChangesNothing) {
    struct Case {
        const char* what;
        int unitIndex;
        int emphasis;
        int id;
        const char* text;
        UINT message;  // 0: accepted
    };
    // Counts must be whole numbers from 1 to 63, or message 2050 appears; lengths must be whole
    // numbers from 30 to 720, or 2051 does. The rows marked unchecked put a bad value into a field
    // that the chosen unit or emphasis does not use, and OK must go through.
    const Case cases[] = {
        {"display interval zero", GRIDCMB_DOT, 1, IDC_GRID_SPACE_Y, "0", 2050},
        {"display interval above 63", GRIDCMB_DOT, 1, IDC_GRID_SPACE_X, "64", 2050},
        {"display interval with decimals", GRIDCMB_DOT, 1, IDC_GRID_SPACE_X, "5.5", 2050},
        {"division zero in inch", GRIDCMB_INCH, 0, IDC_GRID_DIVISION_Y, "0", 2050},
        {"division no number in millimetres", GRIDCMB_MM, 0, IDC_GRID_DIVISION_X, "x", 2050},
        {"division unchecked in dots", GRIDCMB_DOT, 0, IDC_GRID_DIVISION_X, "0", 0},
        {"length below 30", GRIDCMB_DOT, 0, IDC_GRID_LENGTH_Y, "29dt", 2051},
        {"length above 720", GRIDCMB_DOT, 0, IDC_GRID_LENGTH_X, "721", 2051},
        {"length with decimals", GRIDCMB_DOT, 0, IDC_GRID_LENGTH_Y, "72.5", 2051},
        {"length empty", GRIDCMB_DOT, 0, IDC_GRID_LENGTH_X, "", 2051},
        {"length unchecked in inch", GRIDCMB_INCH, 0, IDC_GRID_LENGTH_X, "5", 0},
        {"emphasis above 63", GRIDCMB_DOT, 1, IDC_GRID_EMPHASIS_X, "64", 2050},
        {"emphasis zero", GRIDCMB_DOT, 1, IDC_GRID_EMPHASIS_Y, "0", 2050},
        {"emphasis unchecked while off", GRIDCMB_DOT, 0, IDC_GRID_EMPHASIS_Y, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        CGrid grid = DotGrid();
        const CGrid before = grid;
        // Starts as true so that a script that never ran cannot pass for a refusal, which needs
        // false.
        bool ended = true;
        int focus = 0;
        // The field is typed while it can be edited; then the unit and the
        // emphasis are set as the case checks them.
        const bool length = c.id == IDC_GRID_LENGTH_X || c.id == IDC_GRID_LENGTH_Y;
        const bool division = c.id == IDC_GRID_DIVISION_X || c.id == IDC_GRID_DIVISION_Y;
        // A length is typed under dots and a division under inch, whatever unit the case ends
        // with. For the length 5 in inch, the text goes in while dots are selected, then the unit
        // changes and OK is pressed with the field disabled.
        const int typingUnit = length ? GRIDCMB_DOT : division ? GRIDCMB_INCH : c.unitIndex;
        seam::SetDialogScript(IDD_PPG_GRID, [&](seam::ModalDialog& d) {
            d.SetSelection(IDC_GRID_UNIT, typingUnit);
            EXPECT_TRUE(d.SetText(c.id, c.text));
            d.SetSelection(IDC_GRID_UNIT, c.unitIndex);
            d.SetCheck(IDC_GRID_EMPHASIS, c.emphasis ? BST_CHECKED : BST_UNCHECKED);
            d.PressButton(IDOK);
            // Both values are read before Cancel: that button ends the sheet as well and would
            // hide whether OK had been refused.
            ended = d.IsEnded();
            focus = Sheet(d).FocusId();
            // An accepted case has already closed the sheet, so Cancel is for the refused ones.
            if (!ended) d.PressButton(IDCANCEL);
        });
        const int result = grid.PropertyGrid(g_colours, 0);
        // An accepted case writes its values into the grid, so it is not compared with the copy
        // made before.
        if (c.message == 0) {
            EXPECT_EQ(Numbers(), std::vector<UINT>{});
            EXPECT_TRUE(ended);
            EXPECT_EQ(result, 1);
            continue;
        }
        EXPECT_EQ(Numbers(), std::vector<UINT>{c.message});
        EXPECT_FALSE(ended);
        EXPECT_EQ(focus, c.id);
        EXPECT_EQ(result, 0);
        ExpectSameGrid(grid, before);
    }
}

TEST_F(GridSheet, ResetGoesBackToTheInitialGrid) {
    CGrid initial = DotGrid();
    // Either way the sheet itself is closed with OK. What differs is the answer to the question
    // the reset button asks, and with it the values that OK writes.
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        CGrid grid;  // inch, no emphasis, display on
        int confirmations = 0;
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) {
            ++confirmations;
            EXPECT_FALSE(d.IsEnabled(IDC_RESET_OPENTAB));  // one page: nothing to choose
            d.PressButton(answer);
        });
        // Both scripts must be registered before the sheet opens, because pressing reset opens the
        // choice dialog from within this script. The press returns once that dialog has been
        // answered.
        seam::SetDialogScript(IDD_PPG_GRID, [&](seam::ModalDialog& d) {
            EXPECT_EQ(Title(d), MyLoadString(371));
            ASSERT_TRUE(d.HasControl(IDC_BTN_RESET));
            EXPECT_TRUE(d.PressButton(IDC_BTN_RESET));
            d.PressButton(IDOK);
        });
        ASSERT_EQ(grid.PropertyGrid(g_colours, 1, &initial), 1);
        // Exactly one question per press; without this count, a reset that changed nothing without
        // asking would look like the cancelled one.
        EXPECT_EQ(confirmations, 1);
        if (answer == IDOK) {
            ExpectSameGrid(grid, initial);
        } else {
            ExpectSameGrid(grid, CGrid());
        }
    }
}

TEST_F(GridSheet, EnableRulesFollowAReset) {
    CGrid initial = DotGrid();
    CGrid grid;
    seam::SetDialogScript(IDD_RESET_CHOICE, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    seam::SetDialogScript(IDD_PPG_GRID, [](seam::ModalDialog& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_GRID_DIVISION_X));
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_EMPHASIS_X));
        // The new grid is in inch without emphasis, the initial one in dots with emphasis. The
        // reset must therefore refresh the enabled state of the fields along with their contents.
        d.PressButton(IDC_BTN_RESET);
        EXPECT_FALSE(d.IsEnabled(IDC_GRID_DIVISION_X));
        EXPECT_TRUE(d.IsEnabled(IDC_GRID_LENGTH_X));
        EXPECT_TRUE(d.IsEnabled(IDC_GRID_EMPHASIS_X));
        EXPECT_EQ(d.GetText(IDC_GRID_LENGTH_Y), "144dt");
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(grid.PropertyGrid(g_colours, 1, &initial), 0);
    // The page showed the initial values when it was cancelled, but the grid still equals a new
    // one: a reset fills the page, and OK is what writes it.
    ExpectSameGrid(grid, CGrid());
}

}  // namespace
