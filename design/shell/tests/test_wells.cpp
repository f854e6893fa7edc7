// The colour and pattern wells as windows: what each button, the keyboard
// and the loss of the focus send to the owner, what stays chosen, and how
// the wells look with a named cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "goldenimage.h"
#include "plat/wnd.h"
#include "wells.h"

namespace {

// The wells' owner: it keeps the commands it is sent.
class Owner : public CWnd {
public:
    // Command ids in the order they arrived. Only the low word is kept, so a notification code in
    // the high word is dropped.
    std::vector<UINT> ids;
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        ids.push_back(LOWORD(wParam));
        return TRUE;
    }
    // Hands over the ids and leaves the list empty, so each check sees only what was sent since
    // the last Take.
    std::vector<UINT> Take() {
        std::vector<UINT> out;
        out.swap(ids);
        return out;
    }
};

// An owner window with one well of each kind. The wells are created with new and not deleted here,
// because destroying their windows frees them; after that the pointers must not be used.
struct Wells {
    Owner owner;
    CColorWell* colors = new CColorWell;
    CPatternWell* patterns = new CPatternWell;
    COLORREF palette[32] = {};
    Wells() {
        plat::wnd::EnsureApplication();
        owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        colors->Create(CSize(14, 12), 32, 4, &owner);
        patterns->Create(CSize(14, 14), 35, 5, &owner);
        const COLORREF base[16] = {RGB(0, 0, 0),       RGB(0, 255, 0),   RGB(255, 0, 0),   RGB(255, 255, 0),
                                   RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
                                   RGB(192, 192, 192), RGB(0, 128, 0),   RGB(128, 0, 0),   RGB(128, 128, 0),
                                   RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128)};
        // The 16 base colours fill the 32 places twice, so cells i and i + 16 look the same.
        for (int i = 0; i < 32; ++i) palette[i] = base[i % 16];
    }
    ~Wells() {
        // The wells free themselves with their windows.
        colors->DestroyWindow();
        // Both wells go before the owner, which they name as the receiver of their commands.
        patterns->DestroyWindow();
        owner.DestroyWindow();
    }
    // A full click at one point, in the well's client coordinates. Both messages are sent, not
    // posted, so the owner has its commands when this returns.
    static void Press(CWnd* well, UINT down, UINT up, CPoint at) {
        well->SendMessage(down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(at.x, at.y));
        well->SendMessage(up, 0, MAKELPARAM(at.x, at.y));
    }
    // The centre keeps the point clear of the cell's borders. Call it after Show, which can change
    // the layout.
    static CPoint Cell(const wellgeom::Layout& layout, int i) { return wellgeom::CellRect(layout, i).CenterPoint(); }
};

}  // namespace

TEST(ShellWells, ColourWellButtons) {
    Wells w;
    CColorWell* well = w.colors;
    // Held by reference, so it follows each Show: further down it reports 16 cells without being
    // fetched again.
    const wellgeom::Layout& layout = well->GetLayout();
    struct Case {
        int mode;
        UINT down, up;
        int cell;  // -1: released outside the cells
        std::vector<UINT> sent;
        int chosen;
    };
    // The rows share one well and depend on their order: the last one releases outside the cells
    // and still finds 3, chosen by the row before. In mode 0 the left and right buttons send 223
    // and 224, in mode 1 they send 225 and 226, and 228 follows each time.
    const std::vector<Case> cases = {
        {0, WM_LBUTTONDOWN, WM_LBUTTONUP, 6, {223, 228}, 6},
        {0, WM_RBUTTONDOWN, WM_RBUTTONUP, 9, {224, 228}, 9},
        {1, WM_LBUTTONDOWN, WM_LBUTTONUP, 2, {225, 228}, 2},
        {1, WM_RBUTTONDOWN, WM_RBUTTONUP, 3, {226, 228}, 3},
        {0, WM_LBUTTONDOWN, WM_LBUTTONUP, -1, {228}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        well->Show(10, 10, w.palette, c.mode, 32);
        ASSERT_TRUE(well->IsWindowVisible());
        CPoint at = c.cell >= 0 ? Wells::Cell(layout, c.cell) : CPoint(layout.label.left + 3, layout.label.top + 3);
        Wells::Press(well, c.down, c.up, at);
        EXPECT_FALSE(well->IsWindowVisible());
        EXPECT_EQ(w.owner.Take(), c.sent);
        EXPECT_EQ(well->GetChosen(), c.chosen);
    }
    // Only the item and graphic modes open.
    well->Show(10, 10, w.palette, 2, 32);
    EXPECT_FALSE(well->IsWindowVisible());
    // The graphic colours of a printer overlay: 16 cells in 4 columns.
    well->Show(10, 10, w.palette, 1, 16);
    EXPECT_EQ(layout.cells, 16);
    // A cell takes its size plus 3, and the grid one more pixel: 4 x (14 + 3) + 1 = 69 wide and 4
    // x (12 + 3) + 1 = 61 high, both starting at 1.
    EXPECT_EQ(layout.grid, CRect(1, 1, 70, 62));
    // Losing the focus closes it with 228 alone.
    well->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(well->IsWindowVisible());
    // The refused Show in mode 2 came after the last Take as well, so a single 228 also proves
    // that it sent nothing.
    EXPECT_EQ(w.owner.Take(), std::vector<UINT>{228});
}

TEST(ShellWells, PatternWellButtons) {
    Wells w;
    CPatternWell* well = w.patterns;
    const wellgeom::Layout& layout = well->GetLayout();
    // A left release anywhere sends 227 before 228; outside the cells the old choice stays.
    well->Show(10, 10, 0);
    Wells::Press(well, WM_LBUTTONDOWN, WM_LBUTTONUP, Wells::Cell(layout, 18));
    EXPECT_EQ(w.owner.Take(), (std::vector<UINT>{227, 228}));
    // Cell 18 has the same code as cell 1, 17 places before it. Only IsHatchValid tells the two
    // apart.
    EXPECT_EQ(well->GetHatchPattern(), -9);
    EXPECT_FALSE(well->IsHatchValid());
    well->Show(10, 10, 0);
    Wells::Press(well, WM_LBUTTONDOWN, WM_LBUTTONUP, CPoint(layout.window.right - 2, layout.label.top + 4));
    EXPECT_EQ(w.owner.Take(), (std::vector<UINT>{227, 228}));
    EXPECT_EQ(well->GetChosen(), 18);
    // The right button closes without a choice, once.
    well->Show(10, 10, 0);
    Wells::Press(well, WM_RBUTTONDOWN, WM_RBUTTONUP, Wells::Cell(layout, 2));
    EXPECT_EQ(w.owner.Take(), std::vector<UINT>{228});
    EXPECT_EQ(well->GetChosen(), 18);
    // Cell 30 of the large set read in the short one counts as cell 0.
    well->Show(10, 10, 0);
    Wells::Press(well, WM_LBUTTONDOWN, WM_LBUTTONUP, Wells::Cell(layout, 30));
    // Codes run down from -9 at cell 1, and cell 30 matches cell 13 (30 - 17), which gives -21.
    EXPECT_EQ(well->GetHatchPattern(), -21);
    // Drops the commands of this click, so that the last check sees only those of the next Show.
    w.owner.Take();
    well->Show(10, 10, 1);
    EXPECT_EQ(layout.cells, 21);
    // Nothing was chosen in between: Show alone changed the set. Cell 30 is beyond its 21 cells,
    // so the code is that of cell 0.
    EXPECT_EQ(well->GetHatchPattern(), -25);
    well->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(w.owner.Take(), std::vector<UINT>{228});
}

TEST(ShellWells, HoverAndKeyboard) {
    Wells w;
    CColorWell* well = w.colors;
    const wellgeom::Layout& layout = well->GetLayout();
    well->Show(10, 10, w.palette, 0, 32);
    // The button goes down first and stays down through the moves below, which carry MK_LBUTTON
    // for that reason.
    well->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Wells::Cell(layout, 5).x, Wells::Cell(layout, 5).y));
    EXPECT_EQ(well->GetHot(), 5);
    // Over the label strip, or outside the grid, no cell is named.
    CPoint strip(layout.label.left + 4, layout.label.top + 4);
    well->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(strip.x, strip.y));
    EXPECT_EQ(well->GetHot(), -1);
    well->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(Wells::Cell(layout, 1).x, Wells::Cell(layout, 1).y));
    EXPECT_EQ(well->GetHot(), 1);
    well->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 500));
    EXPECT_EQ(well->GetHot(), -1);
    well->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
    EXPECT_EQ(w.owner.Take(), std::vector<UINT>{228});

    // Arrows move from the chosen cell; Enter chooses, Escape only closes.
    well->Show(10, 10, w.palette, 0, 32);
    // The release outside chose nothing, so the start is still cell 0. With 4 columns the keys
    // lead to 1, 5, 9 and then 8.
    for (UINT key : {VK_RIGHT, VK_DOWN, VK_DOWN, VK_LEFT}) well->SendMessage(WM_KEYDOWN, key, 0);
    EXPECT_EQ(well->GetHot(), 8);
    well->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(w.owner.Take(), (std::vector<UINT>{223, 228}));
    EXPECT_EQ(well->GetChosen(), 8);
    well->Show(10, 10, w.palette, 0, 32);
    // Up names another cell, but Escape must drop it, so the choice of 8 stands.
    well->SendMessage(WM_KEYDOWN, VK_UP, 0);
    well->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(w.owner.Take(), std::vector<UINT>{228});
    EXPECT_EQ(well->GetChosen(), 8);

    CPatternWell* patterns = w.patterns;
    patterns->Show(10, 10, 1);
    // One step from cell 0 to cell 1, whose code is -9 in the short set as well.
    patterns->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    patterns->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(w.owner.Take(), (std::vector<UINT>{227, 228}));
    EXPECT_EQ(patterns->GetHatchPattern(), -9);
    EXPECT_TRUE(patterns->IsHatchValid());
}

TEST(ShellWells, ClosesWhenTheProgramLosesTheFocus) {
    Wells w;
    w.colors->Show(10, 10, w.palette, 0, 32);
    ASSERT_TRUE(w.colors->IsWindowVisible());
    // If the well did not have the focus, the test could not show that losing it closes the well.
    ASSERT_EQ(CWnd::GetFocus(), w.colors);
    // Another program becomes active: none of ours is, and the well hears it lost the focus.
    QApplication::setActiveWindow(nullptr);
    // The active window is cleared first, so that none of the program's windows is active when the
    // owner gets this event. sendEvent delivers it at once, so the event can live on the stack and
    // the result can be checked directly.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(plat::wnd::WidgetOf(w.owner.m_hWnd), &deactivate);
    EXPECT_FALSE(w.colors->IsWindowVisible());
    EXPECT_EQ(w.owner.Take(), std::vector<UINT>{228});
}

// The labels come from a static function, so no well is opened. A hatch appears twice, with and
// without the suffix: 17 cells apart in the large set (1 and 18) and 10 apart in the short one (10
// and 20).
TEST(ShellWells, Labels) {
    struct Case {
        int mode;
        int cell;
        const char* label;
    };
    for (const Case& c : {Case{0, 0, "(網掛け)"}, Case{0, 1, "網掛け 5% (網掛け)"}, Case{0, 18, "網掛け 5%"},
                          Case{0, 34, "黒"}, Case{1, 10, "網掛け 10 (網掛け)"}, Case{1, 20, "網掛け 10"}}) {
        EXPECT_EQ(CPatternWell::CellLabel(c.mode, c.cell).str(), CString::FromUtf8(c.label).str())
            << c.mode << " " << c.cell;
    }
}

TEST(ShellWells, Pictures) {
    Wells w;
    const wellgeom::Layout& colors = w.colors->GetLayout();
    w.colors->Show(10, 10, w.palette, 0, 32);
    CPoint hot = Wells::Cell(colors, 10);
    // The button is held during the grab, since the picture must show cell 10 as the named one;
    // the release follows only afterwards.
    w.colors->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hot.x, hot.y));
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("colour_well", plat::wnd::GrabWindow(w.colors->m_hWnd));
    w.colors->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(hot.x, hot.y));

    const wellgeom::Layout& patterns = w.patterns->GetLayout();
    for (int mode : {0, 1}) {
        w.patterns->Show(10, 10, mode);
        // The cell is looked up after Show, because the two modes have different numbers of cells.
        hot = Wells::Cell(patterns, 3);
        w.patterns->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hot.x, hot.y));
        plat::wnd::PumpMessages();
        qivtest::ExpectGolden(mode == 0 ? "pattern_well" : "pattern_well_short",
                              plat::wnd::GrabWindow(w.patterns->m_hWnd));
        // No left release is ever sent here, so cell 3 is only named for the picture and not
        // chosen.
        w.patterns->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    }
}
