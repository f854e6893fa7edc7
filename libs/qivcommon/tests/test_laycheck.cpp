// Layout checks and repeat information.
#include <gtest/gtest.h>

#include "cmnpaper.h"
#include "laycheck.h"
#include "plat/kernel.h"
#include "plat/print.h"

namespace {

TEST(RepeatInfo, RectangleCountAndRecords) {
    CRepeatInfo info;
    info.SetRect(CPoint(100, 200), CSize(300, 120));
    // The item itself: 10 times, 4 per line, lines across, pitches 400 × 150.
    ASSERT_TRUE(info.AddInfo(10, 4, 400, 150, 1, 1, "B0001"));
    // Ten items at 4 per line need 3 lines. The right edge is 400 + 3 * 400 = 1600 and the bottom
    // is 320 + 2 * 150 = 620: the first item is already in the rectangle, so one pitch fewer than
    // the count is added.
    EXPECT_EQ(info.GetRect(), CRect(100, 200, 400 + 3 * 400, 320 + 2 * 150));
    EXPECT_FALSE(info.IsRepRec());
    EXPECT_EQ(info.GetMyItemCnt(), 10);
    // A parent record repeating 3 times down the page.
    ASSERT_TRUE(info.AddInfo(3, 0, 0, 1000, 0, 0, "REC"));
    // The parent repeats the whole block, so its two further copies add 2000 to the bottom, giving
    // 2620, and the counts multiply: 3 * 10 = 30.
    EXPECT_EQ(info.GetRect().bottom, 320 + 2 * 150 + 2 * 1000);
    EXPECT_TRUE(info.IsRepRec());
    EXPECT_EQ(info.GetMyItemCnt(), 30);
    // The level is found by its name. With a count of 1 the record no longer repeats; an unknown
    // name changes nothing and returns false.
    ASSERT_TRUE(info.ModifyInfo("REC", 1, 0, 0, 0, 0));
    EXPECT_FALSE(info.IsRepRec());
    EXPECT_FALSE(info.ModifyInfo("NONE", 1, 0, 0, 0, 0));
    EXPECT_FALSE(info.AddInfo(-1, 0, 0, 0, 0, 0, ""));
    // Two levels are held already, so 62 of these 70 fit. Their product is far beyond an int, and
    // the count has to report -1 rather than a wrapped number.
    for (int i = 0; i < 70; ++i) info.AddInfo(999, 0, 1, 1, 0, 0, "");
    EXPECT_EQ(info.GetCount(), 64);      // levels are bounded
    EXPECT_EQ(info.GetMyItemCnt(), -1);  // beyond counting
}

TEST(StrLayChk, ItemsInTheEditArea) {
    CStrLayChk chk;
    chk.SetEditRect(CRect(0, 0, 5954, 8416));
    chk.SetStartPos(CPoint(100, 100));
    chk.SetSize(120);
    chk.SetItemArea(1000);
    // 100 + 1000 across and 100 + 120 down both stay inside 5954 x 8416.
    EXPECT_EQ(chk.ChkItemString(nullptr), 0);
    chk.SetRepCount(10);
    chk.SetRepLimit(1);
    chk.SetRepDirection(1);  // lines of one across, stacked down
    chk.SetRepHeight(1000);  // ten lines down: 100 + 9000 + 120 > 8416
    EXPECT_EQ(chk.ChkItemString(nullptr), STRLAY_BOTTOM);
    // A count of 0 takes the repeat away, so only the item's own width is judged: 100 + 6000 =
    // 6100 > 5954.
    chk.SetRepCount(0);
    chk.SetItemArea(6000);
    EXPECT_EQ(chk.ChkItemString(nullptr), STRLAY_RIGHT);
    // The right edge, -1 + 6000 = 5999, is outside too, but a start point outside the area is what
    // gets reported.
    chk.SetStartPos(CPoint(-1, 0));
    EXPECT_EQ(chk.ChkItemString(nullptr), STRLAY_OUT);
    chk.SetRepCount(5);
    EXPECT_EQ(chk.GetMyItemCnt(), 5);
}

TEST(StrLayChk, OverlayTexts) {
    CStrLayChk chk;
    chk.SetString("ABCD");
    chk.SetSize(120);
    chk.SetPerCent(100);
    chk.SetStrPos(CPoint(100, 500));
    EXPECT_EQ(chk.ChkOvdStringQOV(2), 0);
    // The start point is the corner where the first character begins.
    chk.SetStrPos(CPoint(100, 0));  // top-left on the top edge: inside
    EXPECT_EQ(chk.ChkOvdStringQOV(2), 0);
    chk.SetStrPos(CPoint(100, 32350));  // 120 high from 32350: below the area
    EXPECT_EQ(chk.ChkOvdStringQOV(2), STRLAY_OVD_BOTTOM);
    chk.SetStrPos(CPoint(32300, 500));
    EXPECT_EQ(chk.ChkOvdStringQOV(2), STRLAY_OVD_RIGHT);
    // The checker keeps its settings between calls, so each step changes only what it needs. Here
    // 50 - 120 = -70 is above the area, while x = 500 leaves enough room for the text on its left;
    // x = 200 below does not.
    chk.SetOrientation(1);  // upside down: the text lies left of and above its start
    chk.SetStrPos(CPoint(500, 50));
    EXPECT_EQ(chk.ChkOvdStringQOV(2), STRLAY_OVD_TOP);
    chk.SetStrPos(CPoint(200, 500));
    EXPECT_EQ(chk.ChkOvdStringQOV(2), STRLAY_OVD_LEFT);
    chk.SetOrientation(3);  // top to bottom: left of and below its start
    chk.SetStrPos(CPoint(500, 32300));
    EXPECT_EQ(chk.ChkOvdStringQOV(2), STRLAY_OVD_BOTTOM);
    // Back to the upright direction, or the checks below would still run top to bottom.
    chk.SetOrientation(0);
    chk.SetStrPos(CPoint(100, 500));
    chk.SetAnkFont("IPAGothic");
    chk.SetJpnFont("IPAGothic");
    chk.SetLayMode(0x40);
    chk.SetStrArea(100);  // arranged into 100 units: squeezed, accepted
    EXPECT_EQ(chk.ChkOvdString(nullptr), STRLAY_OVD_SQUEEZE);
    chk.SetStrPos(CPoint(10, 10));
    chk.SetEndPos(CPoint(500, 300));
    EXPECT_EQ(chk.ChkOvdRectString(nullptr), 0);
    // The end is at the same x as the start. Only a refusal is expected here, not a particular
    // code.
    chk.SetEndPos(CPoint(10, 300));
    EXPECT_NE(chk.ChkOvdRectString(nullptr), 0);  // no width
}

// The results tell which limit failed: 1 for the width (70 < 120), 2 for the height, 3 for the
// margins. The first two margins take from the height: 140 + 10 + 10 = 160 > 150. In the fourth
// box they take 120 of 100, and a negative margin also gives 3.
TEST(RectItemChk, TextBoxes) {
    EXPECT_EQ(CRectItemChk(CSize(1000, 500), 120, 140, 10, 10, 10, 10).CheckRectItem(), 0);
    EXPECT_EQ(CRectItemChk(CSize(70, 500), 120, 140, 0, 0, 10, 10).CheckRectItem(), 1);
    EXPECT_EQ(CRectItemChk(CSize(1000, 150), 120, 140, 10, 10, 0, 0).CheckRectItem(), 2);
    EXPECT_EQ(CRectItemChk(CSize(100, 100), 120, 140, 60, 60, 0, 0).CheckRectItem(), 3);
    EXPECT_EQ(CRectItemChk(CSize(1000, 500), 120, 140, -1, 0, 0, 0).CheckRectItem(), 3);
}

TEST(RectCheck, SizesRoundsAndCorrections) {
    CPoint s(100, 100), e(103, 2000);
    CRectCheck chk;
    // The checker keeps pointers to the two points, and its corrections write into s and e. Both
    // must live as long as it is used.
    chk.SetAttributes(&s, &e, 2, 1);
    EXPECT_EQ(chk.Check(), 0x1);  // 3 wide: less than its two lines of 2
    ASSERT_TRUE(chk.CorrectWidth());
    EXPECT_EQ(e.x, 104);
    EXPECT_EQ(chk.Check(), 0);

    chk.SetAttributeRounds(300, 0, 300, 0, 0);  // top radii 600 > width 4
    EXPECT_EQ(chk.Check(), 0x400);
    ASSERT_TRUE(chk.CorrectWidth());
    EXPECT_EQ(e.x - s.x, 600);
    // The radii add up per side: the first and second on the left, the first and third on top, the
    // second and fourth at the bottom. Each side too short sets its own bit, and the right side,
    // with no radii, sets none. The corrections then stretch the height to 2000 and the width to
    // 1000.
    chk.SetAttributeRounds(1000, 1000, 0, 0, 0);  // left 2000 > height 1900, top and bottom 1000 > 600
    EXPECT_EQ(chk.Check(), 0x100 | 0x400 | 0x800);
    ASSERT_TRUE(chk.CorrectHeight());
    ASSERT_TRUE(chk.CorrectWidth());
    EXPECT_EQ(chk.Check(), 0);
    EXPECT_EQ(e.y - s.y, 2000);

    CPoint a(0, 0), b(40000, 10);
    CEllipseCheck ellipse;
    ellipse.SetAttributes(&a, &b, 0, 0);
    // 40000 is wider than the 32400 allowed, and the correction moves the end point back to that
    // limit.
    EXPECT_EQ(ellipse.Check(), 0x4);
    ASSERT_TRUE(ellipse.CorrectWidth());
    EXPECT_EQ(b.x, 32400);

    CRect item(100, 100, 6000, 500);
    CRectCheck inArea;
    inArea.SetAttributes(&item, 0, 0, CRect(0, 0, 5954, 8416));
    EXPECT_EQ(inArea.Check(), 0x40);
    CRectCheck empty;
    EXPECT_EQ(empty.Check(), 0x0F);  // nothing given: refused, never followed
}

TEST(LineCheck, EndsAndCorrection) {
    CPoint s(-10, 100), e(40000, 100);
    CLineCheck chk;
    chk.SetAttributes(&s, &e);
    // Two faults, two bits. The correction pulls each end back to the nearest edge of 0 to 32400
    // and leaves y alone.
    EXPECT_EQ(chk.Check(), 0x2 | 0x4);
    ASSERT_TRUE(chk.Correct());
    EXPECT_EQ(s, CPoint(0, 100));
    EXPECT_EQ(e, CPoint(32400, 100));
    EXPECT_EQ(chk.Check(), 0);
    // Both ends in one point make a line without length. How the correction lengthens it is left
    // open; only the next check has to pass.
    CPoint p(5, 5), q(5, 5);
    chk.SetAttributes(&p, &q);
    EXPECT_EQ(chk.Check(), 0x1);
    ASSERT_TRUE(chk.Correct());
    EXPECT_EQ(chk.Check(), 0);
}

TEST(RadioCheck, FrameForCaption) {
    // The given width of 0 is replaced by the mark's 120, a gap of half that, and the caption's
    // 180. The height is the larger of the given one and the size: 120 over 60 here, 200 over 120
    // below.
    EXPECT_EQ(SetRdoChkItmLen("YES", CSize(0, 60), 120, 0), CSize(120 + 60 + 180, 120));
    EXPECT_EQ(SetRdoChkItmLen("YES", CSize(0, 200), 120, 1), CSize(120 + 60 + 198, 200));
}

TEST(PrinterForms, TheBuiltInPrinter) {
    LPSTR names = nullptr;
    SIZE* sizes = nullptr;
    // Starts at -1 so that a call which never sets the count is noticed.
    int count = -1;
    ASSERT_TRUE(KEEnumForms(plat::gdi::kPdfPrinterName, &names, &sizes, &count));
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        // The names are one block of 64-byte cells, one for each form; the last byte of each cell
        // must be zero so that a name can be read as a string.
        EXPECT_EQ(names[64 * i + 63], '\0');
        EXPECT_GT(sizes[i].cx, 0);
    }
    // Both arrays belong to the caller and are freed with LocalFree. The failing call below gets
    // the old pointers and has to reset the names, so that nobody frees or reads them again.
    LocalFree(names);
    LocalFree(sizes);
    EXPECT_FALSE(KEEnumForms("no such printer", &names, &sizes, &count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(names, nullptr);
}

}  // namespace
