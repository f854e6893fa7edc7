// The colour palette sheet run offscreen through the modal seam: a button
// picks a colour through the colour dialog, the reset button exists only
// with initial colours and resets all 16 at once, and a cancelled choice
// changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "colorsheet.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;

// Entry i is base + i, so no two entries are equal and a colour taken from the wrong index is
// noticed. Entry 7 of base 0x100000 is 0x100007.
std::vector<COLORREF> Palette(COLORREF base) {
    std::vector<COLORREF> colors(CUSCOLOR_COUNT);
    for (int i = 0; i < CUSCOLOR_COUNT; ++i) colors[i] = base + static_cast<COLORREF>(i);
    return colors;
}

std::vector<COLORREF> Table(const CPpsColor& sheet) {
    return std::vector<COLORREF>(sheet.m_colorTable, sheet.m_colorTable + CUSCOLOR_COUNT);
}

// Reaches the real sheet behind the scripted dialog. The casts to references throw if the object
// is of another type, so a wrong dialog cannot pass unnoticed.
CColorBtn* Button(seam::ModalDialog& d, int index) {
    auto& sheet = dynamic_cast<CPpsColor&>(*dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object());
    return &sheet.GetColorPage()->m_colorButtons[index];
}

class ColorSheet : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    // The scripts capture locals of the test by reference and must not outlive it.
    void TearDown() override { seam::ClearDialogScripts(); }
};

TEST_F(ColorSheet, AButtonTakesTheChosenColourAndACancelledChoiceNothing) {
    struct Case {
        const char* what;
        int button;
        int answer;  // of the colour dialog
        COLORREF expected;
    };
    // First and last index check the ends of the button range. The cancelled case expects the
    // colour that the palette already had at index 7.
    const Case cases[] = {
        {"first button chosen", 0, IDOK, RGB(0xFF, 0x80, 0x00)},
        {"last button chosen", 15, IDOK, RGB(0xFF, 0x80, 0x00)},
        {"choice cancelled", 7, IDCANCEL, 0x100007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<COLORREF> start = Palette(0x100000);
        CPpsColor sheet("");
        std::copy(start.begin(), start.end(), sheet.m_colorTable);
        // Runs nested inside the press of the palette button below, so it must be set before
        // DoModal. The text is entered even when the choice is cancelled, which shows that Cancel
        // drops it.
        seam::SetDialogScript(QIV_IDD_COLOR, [&](seam::ModalDialog& d) {
            d.SetText(QIV_IDC_COLOR, "FF8000");
            d.PressButton(c.answer);
        });
        COLORREF shown = 0;
        seam::SetDialogScript(IDD_PPG_CUSCOLOR, [&](seam::ModalDialog& d) {
            // SetInitColor was not called on this sheet, so there must be no reset button.
            EXPECT_FALSE(d.HasControl(IDC_BTN_RESET));
            EXPECT_FALSE(d.HasControl(ID_APPLY_NOW));
            EXPECT_EQ(Button(d, c.button)->GetColor(), start[c.button]);
            EXPECT_TRUE(d.PressButton(IDC_CUSCOLOR_FIRST + c.button));
            shown = Button(d, c.button)->GetColor();
            d.PressButton(IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        // Comparing the whole table also proves that the other 15 colours stayed as they were.
        std::vector<COLORREF> want = start;
        want[c.button] = c.expected;
        EXPECT_EQ(Table(sheet), want);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(ColorSheet, ResetPutsBackAllSixteenInitialColours) {
    const std::vector<COLORREF> initial = Palette(0x200000);
    const std::vector<COLORREF> start = Palette(0x300000);
    // The answer goes to the question that the reset button asks; the sheet itself ends with OK
    // both times. IDCANCEL thus leaves the 0x300000 palette and IDOK brings the 0x200000 one.
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        CPpsColor sheet("");
        sheet.SetInitColor(initial.data());
        std::copy(start.begin(), start.end(), sheet.m_colorTable);
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) { d.PressButton(answer); });
        COLORREF lastShown = 0;
        seam::SetDialogScript(IDD_PPG_CUSCOLOR, [&](seam::ModalDialog& d) {
            EXPECT_TRUE(d.PressButton(IDC_BTN_RESET));
            // Read while the sheet is open: the buttons must follow the reset at once, not only
            // the table after OK.
            lastShown = Button(d, 15)->GetColor();
            d.PressButton(IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        const std::vector<COLORREF>& want = answer == IDOK ? initial : start;
        EXPECT_EQ(Table(sheet), want);
        EXPECT_EQ(lastShown, want[15]);
    }
}

}  // namespace
