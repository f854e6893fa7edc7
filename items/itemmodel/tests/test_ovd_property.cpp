// Overlay property data: change flags, DataMix over several objects, the
// figure check, and the property sheet exchange of the objects.
#include <gtest/gtest.h>

#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "propertydataovd.h"

namespace {

TEST(OvdProperty, FlagsAndComparingSetters) {
    CPropertyDataOvd d;
    EXPECT_EQ(d.GetMode(), OVD_MODE_SINGLE);
    EXPECT_EQ(d.GetLineArrangement(), 2);
    d.SetUnit(1);
    d.SetSpace(0);
    EXPECT_TRUE(d.IsChanged(OVDCHG_SPACE));
    d.FlgClear();
    d.SetSpace(100);
    // Clears the mark left by storing 100. Otherwise the next check would see that mark and say
    // nothing about 101, which shows as 0.14 just as 100 does.
    d.FlgClear();
    d.SetSpace(101);  // 1/720 inch does not show in hundredths of an inch
    EXPECT_FALSE(d.IsChanged(OVDCHG_SPACE));
    EXPECT_EQ(d.GetSpace(), 100);
    d.SetFontItalic(1);
    EXPECT_TRUE(d.IsChanged(OVDCHG_BOLDITALIC));
}

TEST(OvdProperty, DataMixAppliesOnlyChangedValues) {
    CPropertyDataOvd edited;
    // DataMix copies marked values only, so SetDefault has to leave its line values marked: the
    // target's kind 3 and width 9 end as 1 and 2.
    edited.SetDefault();
    CPropertyDataOvd line;
    line.SetKind(1);
    line.CItemBorder::SetLineKind(3);
    line.CItemBorder::SetLineWidth(9);
    edited.DataMix(&line);
    EXPECT_EQ(line.GetLineKind(), 1);
    EXPECT_EQ(line.GetLineWidth(), 2);
    EXPECT_EQ(line.GetEndCap(), 1);

    // Bold and italic share their flag.
    CPropertyDataOvd font;
    // Only italic is set, yet the shared flag makes DataMix copy both, so the target's bold 1 is
    // overwritten with 0. The size is not marked and keeps its 100.
    font.SetFontItalic(1);
    CPropertyDataOvd text;
    text.SetKind(4);
    text.CItemFontOvd::SetFontBold(1);
    text.CItemFontOvd::SetFontSize(100);
    font.DataMix(&text);
    EXPECT_EQ(text.GetFontItalic(), 1);
    EXPECT_EQ(text.GetFontBold(), 0);
    EXPECT_EQ(text.GetFontSize(), 100);

    // A printer overlay ellipse takes no hatch.
    CPropertyDataOvd hatch;
    hatch.SetHatchshade(5);
    hatch.SetHatchColor(7);
    hatch.SetLineDsp(0);
    CPropertyDataOvd ell;
    ell.SetKind(3);
    ell.SetOvdType(2);
    // Shade, colour and the line display of 0 are all marked here, but the target's kind and type
    // decide, and all three are refused together.
    hatch.DataMix(&ell);
    EXPECT_EQ(ell.GetHatchshade(), 0);
    EXPECT_EQ(ell.GetHatchColor(), 0);
    EXPECT_EQ(ell.GetLineDsp(), 1);

    // Corners the target's sub-kind leaves square keep 0.
    CPropertyDataOvd round;
    round.SetLupRound(40);
    round.SetRdownRound(50);
    CPropertyDataOvd rect;
    rect.SetKind(2);
    rect.SetSubKind(0x10);  // top open: no top corners
    round.DataMix(&rect);
    EXPECT_EQ(rect.GetLupRound(), 0);
    EXPECT_EQ(rect.GetRdownRound(), 50);
}

// Line kinds 11 and 12 need a minimum width. Kind 12 fails at 3 and passes at 5; kind 11 fails at
// 19 and passes at 200.
TEST(OvdProperty, CheckGrph) {
    struct Case {
        int kind;
        unsigned char lineKind;
        int width;
        int expected;
    };
    const Case cases[] = {
        {1, 12, 3, 0x40}, {1, 12, 5, 0}, {2, 12, 2, 0x40}, {1, 11, 200, 0}, {1, 11, 19, 0x40}};
    for (const Case& c : cases) {
        CPropertyDataOvd d;
        d.SetKind(c.kind);
        CPoint s(0, 0), e(1000, 1000);
        d.CItemBaseOvd::SetItmStrPos(s);
        d.CItemBaseOvd::SetItmEndPos(e);
        d.CItemBorder::SetLineKind(c.lineKind);
        d.CItemBorder::SetLineWidth(c.width);
        EXPECT_EQ(d.CheckGrph(), c.expected) << c.kind << " " << int(c.lineKind) << " " << c.width;
    }
    CPropertyDataOvd fl;
    fl.SetKind(1);
    fl.SetFloat(1);
    fl.SetCheckRect(CRect(0, 100, 500, 500));
    // The start lies above the rectangle's top of 100 and the end passes its right edge of 500.
    // Two tests fail at once, but the result holds a single code, not a combination.
    CPoint s(10, 50), e(600, 200);
    fl.CItemBaseOvd::SetItmStrPos(s);
    fl.CItemBaseOvd::SetItmEndPos(e);
    EXPECT_EQ(fl.CheckGrph(), 0x40);  // the later test wins
    CPropertyDataOvd img;
    img.SetKind(5);
    CPoint is(0, 0), ie(32401, 0);
    img.CItemBaseOvd::SetItmEndPos(ie);
    EXPECT_EQ(img.CheckGrph(), 0x40);
    // The code tells the direction: 32401 across gave 0x40, and the same distance down gives 0x80.
    CPoint ie2(100, 32401);
    img.CItemBaseOvd::SetItmEndPos(ie2);
    EXPECT_EQ(img.CheckGrph(), 0x80);
}

TEST(OvdProperty, RemakeDataRoundsToTheUnit) {
    CPropertyDataOvd d;
    d.SetUnit(1);
    // 500 units are 69.4 hundredths of an inch. Rounded to 69 that is 496.8 units, and 3 less
    // gives about 494, the lower bound below. The x of 0 must stay 0 and not turn negative.
    CPoint s(0, 500);
    d.CItemBaseOvd::SetItmStrPos(s);
    d.RemakeData();
    EXPECT_EQ(d.GetItmStrPos().x, 0);
    // Reduced by 3 after rounding, and stored only where that shows.
    EXPECT_GE(d.GetItmStrPos().y, 494);
    EXPECT_LE(d.GetItmStrPos().y, 500);
}

// The sheet a test stands in: it accepts and edits the data it gets.
int g_answer = IDOK;
// Records what the sheet was handed, which proves that PropertyDlg fills the data from the object
// before it runs the sheet.
int g_seenKind = 0;
int AcceptingSheet(CPropertyDataOvd* data, CObject*) {
    g_seenKind = data->GetKind();
    if (g_answer == IDOK) {
        data->SetLineWidth(8);
        data->SetSubKind(0x10);
        data->SetRupRound(30);
    }
    return g_answer;
}

TEST(OvdProperty, SheetExchangeOfARectangle) {
    // The runner is not tied to an object and stays set until it is replaced, so each test that
    // sets one puts nullptr back at its end.
    qivitems::SetOvdSheetRunner(AcceptingSheet);
    COvdItemRect r;
    r.SetRound(10, 10, 10, 10);
    g_answer = IDCANCEL;
    EXPECT_FALSE(r.PropertyDlg(nullptr));
    CPropertyDataOvd cancelled;
    EXPECT_FALSE(r.PropertyDlg(&cancelled));
    EXPECT_EQ(r.GetLineWidth(), 2);
    g_answer = IDOK;
    CPropertyDataOvd data;
    EXPECT_TRUE(r.PropertyDlg(&data));
    EXPECT_EQ(g_seenKind, OVD_KIND_RECT);
    EXPECT_EQ(data.GetMaxColor(), 32);
    EXPECT_EQ(r.GetLineWidth(), 8);
    EXPECT_EQ(r.GetSubKind(), 0x10);
    EXPECT_EQ(r.GetLupRound(), 10);  // the radii come from the data after the sub-kind
    EXPECT_EQ(r.GetRupRound(), 30);  // then set directly from the data
    qivitems::SetOvdSheetRunner(nullptr);
}

TEST(OvdProperty, CancelledImageSheetReleasesTheLoadedBitmap) {
    qivitems::SetOvdSheetRunner([](CPropertyDataOvd* data, CObject*) {
        // The sheet loads a bitmap, then the user cancels.
        data->SetBitinfohed(std::malloc(40));
        data->SetBitinfo(std::malloc(4));
        return static_cast<int>(IDCANCEL);
    });
    COvdItemImage img;
    CPropertyDataOvd data;
    EXPECT_FALSE(img.PropertyDlg(&data));
    EXPECT_EQ(data.GetBitinfo(), nullptr);
    EXPECT_EQ(data.GetBitinfohed(), nullptr);
    EXPECT_EQ(img.GetBitinfo(), nullptr);
    // The display size is filled in before the sheet runs, so it is there even after a cancel.
    EXPECT_EQ(data.GetImgDsp(), CSize(400, 400));
    qivitems::SetOvdSheetRunner([](CPropertyDataOvd*, CObject*) { return static_cast<int>(IDOK); });
    EXPECT_TRUE(img.PropertyDlg(&data));
    EXPECT_EQ(img.GetImgDsp(), 0xB3);
    qivitems::SetOvdSheetRunner(nullptr);
}

TEST(OvdProperty, TextBoxKeepsItsLinePitch) {
    qivitems::SetOvdSheetRunner([](CPropertyDataOvd* data, CObject*) {
        data->SetFontSize(140);
        return static_cast<int>(IDOK);
    });
    COvdItemStr t;
    t.SetTextBox(1);
    t.SetLineSpace(30);
    CPropertyDataOvd data;
    ASSERT_TRUE(t.PropertyDlg(&data));
    EXPECT_EQ(t.GetFontSize(), 140);
    // The pitch is font size plus line space. It was 120 + 30 = 150 before the sheet, so the new
    // size of 140 leaves a space of 10.
    EXPECT_EQ(t.GetLineSpace(), 10u);
    qivitems::SetOvdSheetRunner(nullptr);
}

}  // namespace
