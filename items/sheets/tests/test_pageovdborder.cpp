// The ruled-line page of overlay figures: filled from a figure, each
// refusal with its message, focus and unit argument, OK writing through the
// setters, Cancel, several figures left untouched, the standard overlay and
// the QOV family side by side, the reset of a kind the overlay does not
// offer, and a diagonal wave line straightened on OK.
#include <string>
#include <vector>

#include "ovdfixture.h"
#include "pageovdborder.h"

namespace {

using namespace ovdtest;

// Exercises the page on its own tab of the overlay sheet, with the fixture's Figure preparing the
// property set and RunOnTab playing a script against the open dialog. The scripts copy control
// states into locals, and the checks on those and on the property set follow once the dialog has
// closed. Values prepared through CItemBorder:: bypass the setters of CPropertyDataOvd, so that a
// change mark found afterwards comes from the page. Overlay type 0 is the standard one; the other
// types used here are of the QOV family.
class PageOvdBorder : public OvdPageTest {};

// Combo index of a code on the standard overlay is the code itself.
constexpr int kUserDash = 7, kHeavy = 8, kWaveSmall = 9;

TEST_F(PageOvdBorder, FilledFromTheFigure) {
    CPropertyDataOvd data;
    Figure(data, OVD_KIND_LINE, 0);
    data.CItemBorder::SetLineKind(OVD_LINEKIND_WAVE);
    // The wave width tells the two wave entries apart: with 30 the figure opens on entry 10, not
    // on the small wave at 9.
    data.SetWaveWidth(30);
    // Widths are kept in tenths of a point, so 5 is shown as 0.5pt.
    data.CItemBorder::SetLineWidth(5);
    data.CItemBorder::SetEndCap(2);
    data.CItemBorder::SetLineColor(4);
    // -1 means no selection, so -2 tells a script that never ran from an empty combo.
    int kind = -2, color = -2;
    std::string width;
    bool flat = false;
    RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER, [&](seam::ModalDialog& d) {
        kind = d.GetSelection(IDC_BORDER_KIND);
        color = d.GetSelection(IDC_BORDER_COLOR);
        width = d.GetText(IDC_BORDER_WIDTH);
        flat = d.GetCheck(IDC_BORDER_CAPFLAT) == BST_CHECKED;
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(kind, 10);
    EXPECT_EQ(color, 4);
    EXPECT_EQ(width, "0.5pt");
    EXPECT_TRUE(flat);
}

TEST_F(PageOvdBorder, EachRefusalNamesItsMessageFieldAndUnit) {
    struct Case {
        const char* what;
        unsigned char type;
        int kind;  // combo index chosen, -1 none
        int field;
        const char* text;
        UINT message;
    };
    // Which rule applies depends on type and kind. 0.2pt is refused as too thin on type 1 only;
    // 1.0pt is an ordinary width but not one for a wave; an emptied dash box gives 1018 on the
    // standard overlay and 1022 on a QOV one.
    const Case cases[] = {
        {"no width", 0, -1, IDC_BORDER_WIDTH, "0.0pt", 1002},
        {"too wide", 0, -1, IDC_BORDER_WIDTH, "20.1pt", 1002},
        {"QOV below 0.3pt", 1, -1, IDC_BORDER_WIDTH, "0.2pt", 1023},
        {"wave not 0.2 or 0.5", 0, kWaveSmall, IDC_BORDER_WIDTH, "1.0pt", 1016},
        {"heavy below 2pt", 0, kHeavy, IDC_BORDER_WIDTH, "1.5pt", 1019},
        {"dash above 10", 0, kUserDash, IDC_BORDER_SOLID1, "11", 1018},
        {"blank emptied", 0, kUserDash, IDC_BORDER_BLANK1, "", 1018},
        {"QOV dash emptied", 2, 4, IDC_BORDER_SOLID1, "", 1022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_LINE, 0, c.type);
        data.SetUnit(2);
        int focus = 0;
        // Starts true, so the expectation of a refusal also fails when the script was not run.
        bool ended = true;
        RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER, [&](seam::ModalDialog& d) {
            // The kind is chosen before the text is entered, because the wave, heavy and dash
            // rules are those of the chosen kind.
            if (c.kind >= 0) d.SetSelection(IDC_BORDER_KIND, c.kind);
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            // Taken before Cancel closes the sheet and the focus is lost.
            focus = FocusOf(d);
            d.PressButton(IDCANCEL);
        });
        EXPECT_FALSE(ended);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, c.message);
        ASSERT_FALSE(shown[0].args.empty());
        // The first argument is the unit set above, as text.
        EXPECT_EQ(shown[0].args[0], "2");
        EXPECT_EQ(focus, c.field);
        // 10 is the 1.0pt the figure started with: a refused OK has written nothing to it.
        EXPECT_EQ(data.GetLineWidth(), 10);
    }
}

TEST_F(PageOvdBorder, OkWritesThroughTheSettersAndCancelNothing) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_RECT, 16);
        data.SetStyleCount(2);  // one pair: checking the third turns the second on too
        // The same edits are ended once by OK and once by Cancel, so the answer is the sole
        // difference between the two runs.
        const int result = RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER, [&](seam::ModalDialog& d) {
            d.SetSelection(IDC_BORDER_KIND, kUserDash);
            d.SetSelection(IDC_BORDER_COLOR, 3);
            d.SetText(IDC_BORDER_WIDTH, "1.5pt");
            // The cap buttons are set one by one, so the old choice is taken off before the new
            // one goes on; OK must find exactly one checked.
            d.SetCheck(IDC_BORDER_CAPROUND, BST_UNCHECKED);
            d.SetCheck(IDC_BORDER_CAPSQUARE, BST_CHECKED);
            // Pressed like a click, not merely set, and before the third pair is typed. The count
            // goes from 2 to 6, as three pairs of a solid and a blank length are then in use.
            d.PressButton(IDC_BORDER_PAIR3);
            d.SetText(IDC_BORDER_SOLID1, "4");
            d.SetText(IDC_BORDER_BLANK1, "2");
            d.SetText(IDC_BORDER_SOLID3, "9");
            d.PressButton(answer);
        });
        ASSERT_EQ(result, answer);
        if (answer == IDCANCEL) {
            EXPECT_FALSE(data.IsChanged(OVDCHG_LINEWIDTH));
            continue;
        }
        EXPECT_EQ(data.GetLineKind(), OVD_LINEKIND_USER);
        EXPECT_EQ(data.GetLineColor(), 3);
        // 1.5pt in tenths.
        EXPECT_EQ(data.GetLineWidth(), 15);
        EXPECT_EQ(data.GetEndCap(), 1);
        EXPECT_EQ(data.GetStyleCount(), 6);
        unsigned short pattern[6] = {};
        data.CItemBorder::GetStyle(pattern, 6);
        EXPECT_EQ(pattern[0], 4);
        EXPECT_EQ(pattern[1], 2);
        // Solid and blank lengths alternate in the pattern, so the third solid stands at index 4,
        // after two full pairs.
        EXPECT_EQ(pattern[4], 9);
        for (OvdChangeFlag f : {OVDCHG_LINEKIND, OVDCHG_LINECOLOR, OVDCHG_LINEWIDTH, OVDCHG_ENDCAP})
            EXPECT_TRUE(data.IsChanged(f)) << f;
    }
}

TEST_F(PageOvdBorder, SeveralFiguresLeftUntouchedWriteNothing) {
    for (unsigned char type : {0, 1}) {
        SCOPED_TRACE(int(type));
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_RECT, 16, type);
        // With several figures the page opens blank, since one value cannot speak for them all;
        // what stays blank must not be written on OK.
        data.SetMode(OVD_MODE_GRAPHS);
        // 0 is not the flat cap, which is 2, so the forced write on type 1 shows in the value as
        // well as in the mark.
        data.CItemBorder::SetEndCap(0);
        std::string width;
        // Both start at 0, a valid entry, so the -1 expected below can only come from the combos.
        int kind = 0, color = 0;
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER,
                           [&](seam::ModalDialog& d) {
                               width = d.GetText(IDC_BORDER_WIDTH);
                               kind = d.GetSelection(IDC_BORDER_KIND);
                               color = d.GetSelection(IDC_BORDER_COLOR);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(width, "");
        EXPECT_EQ(kind, -1);
        EXPECT_EQ(color, -1);
        for (OvdChangeFlag f : {OVDCHG_LINEKIND, OVDCHG_LINECOLOR, OVDCHG_LINEWIDTH}) EXPECT_FALSE(data.IsChanged(f));
        // A QOV overlay has no end caps to choose: it always writes the flat one.
        EXPECT_EQ(data.IsChanged(OVDCHG_ENDCAP), type != 0);
        EXPECT_EQ(data.GetEndCap(), type != 0 ? 2 : 0);
    }
}

TEST_F(PageOvdBorder, StandardAndQovOverlaysOfferWhatTheyHave) {
    struct Case {
        unsigned char type;
        int kind;
        unsigned char graphKind;
        int kinds;  // entries of the line-kind list
        bool thirdPair, endCaps;
        std::string firstWidth;
    };
    // A standard line has 11 kinds, entries 0 to 10. A rectangle has 9, which ends the list at
    // entry 8 and leaves out the two waves at 9 and 10. The QOV types list 5 kinds for either
    // figure.
    const Case cases[] = {
        {0, OVD_KIND_LINE, 0, 11, true, true, "0.2pt"},
        {0, OVD_KIND_RECT, 16, 9, true, true, "0.2pt"},
        {1, OVD_KIND_LINE, 0, 5, false, false, "0.3pt"},
        {3, OVD_KIND_RECT, 16, 5, false, false, "0.3pt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " kind " << c.kind);
        CPropertyDataOvd data;
        Figure(data, c.kind, c.graphKind, c.type);
        int kinds = 0;
        bool third = false, caps = false;
        std::string firstWidth;
        RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER, [&](seam::ModalDialog& d) {
            auto& sheet = SheetOf(d);
            CPropertyPage* page = sheet.GetSlotPage(CSheetOvdFld::SLOT_BORDER);
            kinds = static_cast<int>(page->SendDlgItemMessage(IDC_BORDER_KIND, CB_GETCOUNT));
            // The boxes of the third pair exist on every overlay, so it is their visibility that
            // is asked, not their presence.
            third = page->GetDlgItem(IDC_BORDER_SOLID3)->IsWindowVisible();
            caps = d.IsEnabled(IDC_BORDER_CAPFLAT);
            // Picking the first list entry puts its text into the box, which is how the thinnest
            // width on offer is read.
            d.SetSelection(IDC_BORDER_WIDTH, 0);
            firstWidth = d.GetText(IDC_BORDER_WIDTH);
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(third, c.thirdPair);
        EXPECT_EQ(caps, c.endCaps);
        EXPECT_EQ(firstWidth, c.firstWidth);
    }
}

TEST_F(PageOvdBorder, AKindTheOverlayDoesNotOfferShowsAsTheFirstEntry) {
    // Kind 8 (dash-dot-dot) has code 4, which a QOV overlay lacks.
    CPropertyDataOvd data;
    Figure(data, OVD_KIND_LINE, 0, 1);
    data.SetMode(OVD_MODE_INIT_RULED);
    data.SetFloat(1);
    data.CItemBorder::SetLineKind(8);
    int kind = -2;
    RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER, [&](seam::ModalDialog& d) {
        kind = d.GetSelection(IDC_BORDER_KIND);
        d.PressButton(IDCANCEL);
    });
    // Entry 0 and not -1: an unknown kind falls back to a real choice, while no selection is what
    // several figures show.
    EXPECT_EQ(kind, 0);
}

TEST_F(PageOvdBorder, ADiagonalWaveIsStraightenedAlongItsLongerSideOnOk) {
    struct Case {
        int answer;
        bool ended;
        CPoint end;
    };
    // The figure runs from 720,720 to 2160,1440, that is 1440 across and 720 down. Across is
    // longer, so the end moves up to the start's height and becomes 2160,720. If the question is
    // cancelled, the sheet stays open and the end point is kept.
    const Case cases[] = {{IDOK, true, CPoint(2160, 720)}, {IDCANCEL, false, CPoint(2160, 1440)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        seam::Clear();
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_LINE, 0);
        bool ended = false;
        // The answer to the question is queued beforehand, because the question comes up inside
        // the OK press.
        seam::PushAnswer(c.answer);
        RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER, [&](seam::ModalDialog& d) {
            d.SetSelection(IDC_BORDER_KIND, kWaveSmall);
            // 0.5pt is a width a wave may have; another one would be refused with 1016 before the
            // question is reached.
            d.SetText(IDC_BORDER_WIDTH, "0.5pt");
            d.PressButton(IDOK);
            ended = d.IsEnded();
            if (!ended) d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(Shown(), std::vector<UINT>{1017});
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(data.GetItmEndPos(), c.end);
    }
}

}  // namespace
