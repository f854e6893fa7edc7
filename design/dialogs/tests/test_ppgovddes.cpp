// The overlay paper page inside the overlay's sheet: the paper code shown,
// the print range from the margins in both orientations, the custom size
// through the user-size dialog, and the hidden underline box.
#include "cmnpaper.h"
#include "cmnunit.h"
#include "pagefixture.h"

namespace {

using namespace pagetest;

class OverlayPage : public PageTest {
protected:
    // Each test starts from a portrait A4 overlay whose stored size agrees with its paper code;
    // the tests below rely on A4 as the entry to return to.
    void SetUp() override {
        PageTest::SetUp();
        m_info.SetPrtPaper(PAPER_A4);
        m_info.SetWidthSize(static_cast<short>(GetPaperWidth(PAPER_A4)));
        m_info.SetHightSize(static_cast<short>(GetPaperHeight(PAPER_A4)));
        m_info.SetPrtMode(0);
    }
    // Formats a length as the page shows it in inches, so the expected text carries the same
    // rounding.
    std::string Inches(int lp) { return UNITftostr(1, LPtoUNIT(1, lp)).c_str(); }
};

TEST_F(OverlayPage, ThePaperCodeSelectsItsEntry) {
    // The entries are not in code order: code 3 is entry 0 and code 7 is entry 6. Code 30 has no
    // entry of its own and falls to 8, the custom one, together with 15.
    for (auto [code, index] : {std::pair{7, 6}, {8, 7}, {15, 8}, {30, 8}, {3, 0}}) {
        SCOPED_TRACE(code);
        m_info.SetPrtPaper(static_cast<BYTE>(code));
        int shown = -1;
        Run(
            0, IDD_PPG_OVDDES, [&](Sheet& s) { shown = s.GetSelection(IDC_MD_PAPER); }, true);
        EXPECT_EQ(shown, index);
    }
}

TEST_F(OverlayPage, ThePrintRangeFollowsPaperOrientationAndMargins) {
    std::string w, h, turnedW, turnedH, smallW;
    Run(
        0, IDD_PPG_OVDDES,
        [&](Sheet& s) {
            s.SetSelection(IDC_MD_PAPER, 0);  // A3
            w = s.GetText(IDC_MD_WIDTH);
            h = s.GetText(IDC_MD_HEIGHT);
            s.SetCheck(IDC_MD_LANDSCAPE, BST_CHECKED);
            turnedW = s.GetText(IDC_MD_WIDTH);
            turnedH = s.GetText(IDC_MD_HEIGHT);
            s.PressButton(IDOK);
        },
        true);
    const int a3w = GetPaperWidth(PAPER_A3), a3h = GetPaperHeight(PAPER_A3);
    // The margins take 144 units, or 0.20 in, off each dimension.
    EXPECT_EQ(w, Inches(a3w - 144));
    EXPECT_EQ(h, Inches(a3h - 144));
    EXPECT_EQ(turnedW, h);
    EXPECT_EQ(turnedH, w);
    EXPECT_EQ(m_info.GetPrtPaper(), PAPER_A3);
    EXPECT_EQ(m_info.GetPrtMode(), 1);
    // The paper size stays in portrait terms. The orientation is stored separately as print mode
    // 1, and only the displayed range is exchanged.
    EXPECT_EQ(m_info.GetWidthSize(), a3w);

    // Margins wider than half the paper: a range of 0.
    m_info.SetHorzMargin(5000);
    Run(
        0, IDD_PPG_OVDDES, [&](Sheet& s) { smallW = s.GetText(IDC_MD_HEIGHT); }, true);
    EXPECT_EQ(smallW, "0.00");  // landscape: the height shows the width
}

TEST_F(OverlayPage, ACustomSizeComesFromTheUserSizeDialog) {
    // The cancelled pass comes first and leaves A4 in place, so both passes are offered the A4
    // width of 8.27.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        std::string offered;
        seam::SetDialogScript(IDD_USERSIZE, [&](seam::ModalDialog& d) {
            offered = d.GetText(IDC_US_WIDTH);
            // Returning without pressing a button ends the size dialog as cancelled, and the
            // selection must then go back from 8 to entry 1, A4.
            if (!ok) return;  // cancelled
            d.SetText(IDC_US_WIDTH, "5.00");
            d.SetText(IDC_US_HEIGHT, "7.00");
            d.PressButton(IDOK);
        });
        int after = -1;
        CPpsMedDes sheet("");
        sheet.SetOvdPages(&m_info, nullptr);
        seam::SetDialogScript(IDD_PPG_OVDDES, [&](seam::ModalDialog& d) {
            // Choosing the custom entry opens the size dialog at once, and its script has finished
            // when this call returns.
            d.SetSelection(IDC_MD_PAPER, 8);
            after = d.GetSelection(IDC_MD_PAPER);
            d.PressButton(IDOK);
        });
        sheet.DoModal();
        // The scripts hold references to variables of this pass, so they must not outlive it.
        seam::ClearDialogScripts();
        EXPECT_EQ(offered, "8.27");
        EXPECT_EQ(after, ok ? 8 : 1);
        EXPECT_EQ(m_info.GetPrtPaper(), ok ? PAPER_CUSTOM : PAPER_A4);
        EXPECT_EQ(m_info.GetWidthSize(), ok ? 3600 : GetPaperWidth(PAPER_A4));
    }
}

TEST_F(OverlayPage, AnOverlayOfAHostTypeHidesTheUnderlineBox) {
    for (BYTE type : {0, 2}) {
        // Type 0 keeps the underline box and type 2 hides it; the style bit is read while the page
        // is open.
        m_info.SetOvdType(type);
        bool shown = false;
        Run(
            0, IDD_PPG_OVDDES,
            [&](Sheet&) {
                shown = (m_pSheet->GetActivePage()->GetDlgItem(IDC_MD_ULINE)->GetStyle() & WS_VISIBLE) != 0;
            },
            true);
        EXPECT_EQ(shown, type == 0);
    }
}

}  // namespace
