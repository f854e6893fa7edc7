// The figure pages of the overlay sheet: the geometry of lines, rectangles
// and ellipses (a circle on QOV types 2 and 3), the rectangle's shape, its
// corner rounding and the shading of rectangles and ellipses.
#include <string>
#include <vector>

#include "ovdfixture.h"
#include "pageovdborder.h"
#include "pageovdfigure.h"
#include "pageovdround.h"
#include "pageovdshade.h"

namespace {

using namespace ovdtest;

// Tests the overlay sheet's pages for geometry, shape, rounding and shading by letting a script
// play the user on one tab at a time. Geometry goes through TypeAndOk, which bundles result,
// messages and focus into an Outcome; the other pages are scripted directly in their tests. The
// slot given to RunOnTab tells the pages apart, while the dialog number passed is the same in each
// call. Lengths typed in inches come back as dots, 720 to the inch. The last test stands apart: it
// opens no dialog and reads the shading bitmaps from the resources.
class OvdFigurePages : public OvdPageTest {};

struct Edit {
    int id;
    const char* text;
};

// The first page of a figure after the user typed the edits; the result of
// pressing OK, the messages shown and the focus left.
struct Outcome {
    int result = 0;
    std::vector<UINT> shown;
    int focus = 0;
};

// The messages are cleared first, so the Outcome holds those of this call alone. The focus is
// filled in only after a refusal and stays 0 otherwise. A refused OK leaves the sheet open and
// Cancel has to close it, which is why the result of a refusal is IDCANCEL.
Outcome TypeAndOk(CPropertyDataOvd& data, const std::vector<Edit>& edits) {
    seam::Clear();
    Outcome out;
    out.result = RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_FIRST, [&](seam::ModalDialog& d) {
        // Fields not named in the edits keep what the figure put there, so a case lists just the
        // entries that matter to it.
        for (const Edit& e : edits) d.SetText(e.id, e.text);
        d.PressButton(IDOK);
        if (!d.IsEnded()) {
            out.focus = FocusOf(d);
            d.PressButton(IDCANCEL);
        }
    });
    // Collected once the sheet has closed, so the messages of the whole run are in it.
    out.shown = Shown();
    return out;
}

TEST_F(OvdFigurePages, GeometryReadBackIntoTheTwoPoints) {
    struct Case {
        const char* what;
        int kind;
        unsigned char graphKind, type;
        std::vector<Edit> edits;
        CPoint start, end;
    };
    // The pages ask for different numbers but store two corner points. The rectangle's height 0.50
    // is 360 dots, so its bottom is 720 + 360 = 1080. The ellipse has its centre at 1440,1440 with
    // radii of 720 across and 360 down, so its corners are 1440 - 720 = 720 by 1080, and 2160 by
    // 1800.
    const Case cases[] = {
        {"line", OVD_KIND_LINE, 0, 0,
         {{IDC_LINE_STARTY, "2.00"}, {IDC_LINE_STARTX, "1.00"}, {IDC_LINE_ENDY, "2.00"}, {IDC_LINE_ENDX, "3.00"}},
         CPoint(720, 1440), CPoint(2160, 1440)},
        {"rectangle", OVD_KIND_RECT, 16, 0,
         {{IDC_RECT_TOP, "1.00"}, {IDC_RECT_LEFT, "1.00"}, {IDC_RECT_HEIGHT, "0.50"}, {IDC_RECT_WIDTH, "2.00"}},
         CPoint(720, 720), CPoint(2160, 1080)},
        {"ellipse", OVD_KIND_ELLIPSE, 80, 1,
         {{IDC_ELL_CY, "2.00"}, {IDC_ELL_CX, "2.00"}, {IDC_ELL_VRADIUS, "0.50"}, {IDC_ELL_HRADIUS, "1.00"}},
         CPoint(720, 1080), CPoint(2160, 1800)},
        // A circle takes the one radius both ways; the hidden one is not asked.
        {"circle", OVD_KIND_ELLIPSE, 80, 2,
         {{IDC_ELL_CY, "2.00"}, {IDC_ELL_CX, "2.00"}, {IDC_ELL_VRADIUS, "0.50"}, {IDC_ELL_HRADIUS, "x"}},
         CPoint(1080, 1080), CPoint(1800, 1800)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        // The type matters for the ellipse: type 1 uses both radii, type 2 the vertical one for
        // both directions.
        Figure(data, c.kind, c.graphKind, c.type);
        const Outcome out = TypeAndOk(data, c.edits);
        EXPECT_EQ(out.result, IDOK);
        EXPECT_TRUE(out.shown.empty()) << testing::PrintToString(out.shown);
        EXPECT_EQ(data.GetItmStrPos(), c.start);
        EXPECT_EQ(data.GetItmEndPos(), c.end);
    }
}

TEST_F(OvdFigurePages, GeometryRefusals) {
    struct Case {
        const char* what;
        int kind;
        unsigned char graphKind;
        std::vector<Edit> edits;
        UINT message;
        int focus;
    };
    // Sums are checked as well as single fields: top 44.00 plus height 2.00 is 46 inches, beyond
    // 45, and centre 0.10 less radius 0.20 lies above the page. In these cases the focus goes to
    // the position and not to the size. A line whose ends coincide is refused at its first field.
    const Case cases[] = {
        {"line of no length", OVD_KIND_LINE, 0,
         {{IDC_LINE_STARTY, "1.00"}, {IDC_LINE_STARTX, "1.00"}, {IDC_LINE_ENDY, "1.00"}, {IDC_LINE_ENDX, "1.00"}},
         1009, IDC_LINE_STARTY},
        {"line end beyond 45 inches", OVD_KIND_LINE, 0, {{IDC_LINE_ENDX, "45.01"}}, 1008, IDC_LINE_ENDX},
        {"rectangle without width", OVD_KIND_RECT, 16, {{IDC_RECT_WIDTH, ""}}, 1011, IDC_RECT_WIDTH},
        {"rectangle below the page", OVD_KIND_RECT, 16, {{IDC_RECT_TOP, "44.00"}, {IDC_RECT_HEIGHT, "2.00"}}, 1007,
         IDC_RECT_TOP},
        {"rectangle right of the page", OVD_KIND_RECT, 16, {{IDC_RECT_LEFT, "44.00"}, {IDC_RECT_WIDTH, "2.00"}}, 1007,
         IDC_RECT_LEFT},
        {"ellipse above the page", OVD_KIND_ELLIPSE, 80, {{IDC_ELL_CY, "0.10"}, {IDC_ELL_VRADIUS, "0.20"}}, 1007,
         IDC_ELL_CY},
        {"ellipse radius zero", OVD_KIND_ELLIPSE, 80, {{IDC_ELL_HRADIUS, "0.00"}}, 1011, IDC_ELL_HRADIUS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        Figure(data, c.kind, c.graphKind);
        data.SetUnit(1);
        const Outcome out = TypeAndOk(data, c.edits);
        EXPECT_EQ(out.result, IDCANCEL);
        EXPECT_EQ(out.shown, std::vector<UINT>{c.message});
        EXPECT_EQ(out.focus, c.focus);
        // Shown with the sheet's unit.
        ASSERT_FALSE(seam::Recorded().empty());
        EXPECT_EQ(seam::Recorded()[0].args, std::vector<std::string>{"1"});
        // The start point the figure was prepared with; a refusal must not move it.
        EXPECT_EQ(data.GetItmStrPos(), CPoint(720, 720));
    }
}

TEST_F(OvdFigurePages, ShapeButtonsAndTheirSubKinds) {
    struct Case {
        unsigned char type, stored;
        int shown;    // the button chosen when the page opens
        int pressed;  // the button the user presses, -1 none
        unsigned char written;
        char shade;
        int lineDsp;
    };
    // The stored byte and the written one can differ without a press: 0x21 opens on button 4 and
    // is written as 0x12, and 0x05 becomes 0x00. The shade is a signed char, so 231 appears as 231
    // - 256 = -25.
    const Case cases[] = {
        {0, 0x21, 4, -1, 0x12, 0, 0},    // swapped nibbles select the same shape
        {0, 0x05, 8, -1, 0x00, 0, 0},    // a value of no shape is the full frame
        {0, 0x00, 8, 1, 0x20, 0, 0},     // the standard overlay keeps its shading
        {1, 0x00, 8, 1, 0x20, -25, 1},   // a QOV frame with an open side: shade 231, framed
        {1, 0x10, 0, 8, 0x00, 0, 0},     // and back to the full frame: nothing forced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " stored " << int(c.stored));
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_RECT, 16, c.type);
        data.SetSubKind(c.stored);
        // Shade and frame start at 0, so a value forced by the choice of shape stands out from one
        // left alone.
        data.SetHatchshade(0);
        data.CItemBorder::SetLineDsp(0);
        // The place in this array is the number used for shown and pressed in the table; the last
        // one, 8, is the full frame.
        const int buttons[9] = {4187, 4189, 4191, 4193, 4197, 4201, 4205, 4209, 4213};
        // Stays -1 if no button is checked, which no case accepts.
        int shown = -1;
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_PTN,
                           [&](seam::ModalDialog& d) {
                               for (int i = 0; i < 9; ++i)
                                   if (d.GetCheck(buttons[i]) == BST_CHECKED) shown = i;
                               // Pressed only after the loop has noted the opening state, since a
                               // press moves the check.
                               if (c.pressed >= 0) d.PressButton(buttons[c.pressed]);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(data.GetSubKind(), c.written);
        EXPECT_EQ(data.GetHatchshade(), c.shade);
        EXPECT_EQ(data.GetLineDsp(), c.lineDsp);
    }
}

TEST_F(OvdFigurePages, RoundingByShapeAndMode) {
    struct Case {
        const char* what;
        int mode;
        unsigned char subKind;
        std::vector<Edit> edits;
        std::vector<UINT> shown;
        int focus;
        bool topEnabled, bottomEnabled;
        // Radii in dots: 72 is 0.10 inch and 360 is 0.50 inch.
        unsigned short lup, rdown;
    };
    const Case cases[] = {
        // Closed corners keep their radii while edited; OK squares them.
        {"square top", OVD_MODE_SINGLE, 0x10, {{IDC_ROUND_RDOWN, "0.50"}}, {}, 0, false, true, 0, 360},
        {"emptied box refused", OVD_MODE_SINGLE, 0, {{IDC_ROUND_LDOWN, ""}}, {1010}, IDC_ROUND_LDOWN, true, true, 72,
         72},
        {"several figures, nothing typed", OVD_MODE_GRAPHS, 0, {}, {}, 0, true, true, 72, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_RECT, 16);
        data.SetMode(c.mode);
        data.SetSubKind(c.subKind);
        // The four setters share one signature, so a list of member pointers gives the corners the
        // same radius.
        for (auto set : {&CPropertyDataOvd::SetLupRound, &CPropertyDataOvd::SetLdownRound,
                         &CPropertyDataOvd::SetRupRound, &CPropertyDataOvd::SetRdownRound})
            (data.*set)(72);
        // The setters above mark their fields as changed. The marks are wiped here so that one
        // found after OK was made by the page.
        data.FlgClear();
        bool top = false, bottom = false;
        std::vector<std::string> texts;
        int focus = 0;
        RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_ROUND, [&](seam::ModalDialog& d) {
            // A side counts as open only if both of its corners are; the top is closed by shape
            // 0x10 in the first case.
            top = d.IsEnabled(IDC_ROUND_LUP) && d.IsEnabled(IDC_ROUND_RUP);
            bottom = d.IsEnabled(IDC_ROUND_LDOWN) && d.IsEnabled(IDC_ROUND_RDOWN);
            texts.push_back(d.GetText(IDC_ROUND_LUP));
            // The enabled states and the opening text were read above, before the edits could
            // alter them.
            for (const Edit& e : c.edits) d.SetText(e.id, e.text);
            d.PressButton(IDOK);
            if (!d.IsEnded()) {
                focus = FocusOf(d);
                d.PressButton(IDCANCEL);
            }
        });
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(top, c.topEnabled);
        EXPECT_EQ(bottom, c.bottomEnabled);
        // The number as the unit shows it (its suffix may follow).
        EXPECT_EQ(texts[0].substr(0, 4), c.mode == OVD_MODE_GRAPHS ? "" : "0.10");
        // In the first case the closed top corner drops from 72 to 0 on OK, while the typed 0.50
        // arrives at the lower right as 360. After the refusal both are still 72.
        EXPECT_EQ(data.GetLupRound(), c.lup);
        EXPECT_EQ(data.GetRdownRound(), c.rdown);
        // Equal radii would not show whether the page had written 72 again, so the change mark is
        // asked too.
        if (c.mode == OVD_MODE_GRAPHS) {
            EXPECT_FALSE(data.IsChanged(OVDCHG_LUPROUND));
        }
    }
}

TEST_F(OvdFigurePages, ShadingEntriesByOverlayType) {
    struct Case {
        const char* what;
        unsigned char type;
        char stored;
        int lineDsp;
        int entries, shownEntry;
        bool frameChecked;
        int pick;  // entry the user picks, -1 none
        char written;
        int writtenDsp;
        bool frameEnabled;
    };
    // The code for no shading depends on the overlay: 0 on type 0 and -25 on the QOV types, where
    // entry 0 stands for it. On type 0 the same -25 is entry 17. With no shading the frame is
    // checked and locked, so in the second case OK turns a stored frame of 0 into 1 although
    // nothing was picked.
    const Case cases[] = {
        {"type 0 lists 18", 0, -12, 1, 18, 4, true, -1, -12, 1, true},
        {"a QOV code unknown to type 0 opens as none", 0, -32, 0, 18, 0, true, -1, 0, 1, false},
        {"type 0 entry 17 is black", 0, 0, 1, 18, 0, true, 17, -25, 1, true},
        {"QOV lists 11; -25 is none", 1, -25, 1, 11, 0, true, 8, -27, 1, true},
        {"no shading forces the frame on", 2, -27, 0, 11, 8, false, 0, -25, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        Figure(data, OVD_KIND_RECT, 16, c.type);
        data.SetHatchshade(c.stored);
        data.CItemBorder::SetLineDsp(c.lineDsp);
        // -2 is neither an entry nor the -1 of an empty combo, so it can only mean that the script
        // did not run.
        int entries = 0, shown = -2;
        bool checked = false, enabled = false;
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_SHADE,
                           [&](seam::ModalDialog& d) {
                               CPropertyPage* page = SheetOf(d).GetSlotPage(CSheetOvdFld::SLOT_SHADE);
                               entries = static_cast<int>(page->SendDlgItemMessage(IDC_SHADE_KIND, CB_GETCOUNT));
                               shown = d.GetSelection(IDC_SHADE_KIND);
                               // The check is read before the pick and the enabling after it. In
                               // the last case the frame therefore opens unchecked, and choosing
                               // entry 0 then locks it.
                               checked = d.GetCheck(IDC_SHADE_FRAME) == BST_CHECKED;
                               if (c.pick >= 0) d.SetSelection(IDC_SHADE_KIND, c.pick);
                               enabled = d.IsEnabled(IDC_SHADE_FRAME);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(shown, c.shownEntry);
        EXPECT_EQ(checked, c.frameChecked);
        EXPECT_EQ(enabled, c.frameEnabled);
        EXPECT_EQ(data.GetHatchshade(), c.written);
        // A frame forced on by the page must reach the property set, not just the check box.
        EXPECT_EQ(data.GetLineDsp(), c.writtenDsp);
    }
}

TEST_F(OvdFigurePages, SeveralFiguresOpenTheShadingUndecided) {
    CPropertyDataOvd data;
    Figure(data, OVD_KIND_RECT, 16);
    data.SetMode(OVD_MODE_GRAPHS);
    // None of the expected states is 0, so a script that did not run cannot pass.
    int shade = 0, color = 0, frame = 0;
    ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_SHADE,
                       [&](seam::ModalDialog& d) {
                           shade = d.GetSelection(IDC_SHADE_KIND);
                           color = d.GetSelection(IDC_SHADE_COLOR);
                           frame = d.GetCheck(IDC_SHADE_FRAME);
                           d.PressButton(IDOK);
                       }),
              IDOK);
    EXPECT_EQ(shade, -1);
    EXPECT_EQ(color, -1);
    // The frame box needs a third state because the figures may differ; OK in that state writes no
    // frame setting.
    EXPECT_EQ(frame, BST_INDETERMINATE);
    for (OvdChangeFlag f : {OVDCHG_HATCHSHADE, OVDCHG_HATCHCOLOR, OVDCHG_LINEDSP}) EXPECT_FALSE(data.IsChanged(f));
}

}  // namespace

namespace {

// The shading patterns are the library's bitmaps, row for row: top first,
// the leftmost pixel in the high bit. Rows that differ from top to bottom
// and from left to right show a flipped or mirrored picture.
TEST_F(OvdFigurePages, ShadingPatternsAreTheirRows) {
    struct Case {
        // The bitmap's resource number, loaded as it stands.
        UINT id;
        BYTE rows[8];
    };
    const Case cases[] = {
        {780, {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}}, {785, {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}},
        {787, {0x55, 0xAB, 0x55, 0xAA, 0x55, 0xBA, 0x55, 0xAA}}, {794, {0x00, 0x40, 0x00, 0x10, 0x00, 0x04, 0x00, 0x01}},
        {782, {0, 0, 0, 0, 0, 0, 0, 0}},                         {897, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {902, {0x77, 0xFF, 0xEE, 0xFF, 0xDD, 0xFF, 0xBB, 0xFF}}, {905, {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(c.id));
        BITMAP info{};
        ASSERT_TRUE(bitmap.GetBitmap(&info));
        EXPECT_EQ(info.bmWidth, 8);
        EXPECT_EQ(info.bmHeight, 8);
        // One bit per pixel, which is what allows a row of 8 pixels to be compared as a single
        // byte.
        EXPECT_EQ(info.bmBitsPixel, 1);
        // GetBitmapBits pads rows to 16 bits, so a row of 8 pixels takes 2 bytes and the buffer
        // 16, not 8.
        std::vector<BYTE> bits(static_cast<size_t>(info.bmWidthBytes) * 8);
        ASSERT_EQ(bitmap.GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data()), bits.size());
        // Steps by the padded row width and compares the first byte of the row; the padding byte
        // is not looked at.
        for (int row = 0; row < 8; ++row) EXPECT_EQ(bits[static_cast<size_t>(row * info.bmWidthBytes)], c.rows[row]) << row;
    }
}

}  // namespace
