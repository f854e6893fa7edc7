// Overlay objects: hit tests on their tolerances, moving with clamping,
// resizing, alignment, attribute rules, copies and the text measurement
// guards.
#include <gtest/gtest.h>

#include <cstring>

#include "ovdellipse.h"
#include "ovdgroup.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"

namespace {

// The origin handed to calls that need one. It makes no difference to objects that don't float;
// the test with a floating rectangle passes a real origin instead.
const CPoint kNoOffset(0, 0);

struct HitCase {
    CPoint point;
    bool hit;
};

COvdItemLine MakeLine(CPoint s, CPoint e, int width, unsigned char cap, unsigned char kind = 1) {
    COvdItemLine line;
    line.SetItmStrPos(s);
    line.SetItmEndPos(e);
    line.SetLineWidth(width);
    line.SetEndCap(cap);
    line.SetLineKind(kind);
    return line;
}

TEST(OvdHit, LineEndsAndCaps) {
    COvdItemLine v = MakeLine(CPoint(100, 100), CPoint(100, 300), 2, 1);
    // The numbers fit a margin of 20 plus half the line width: 20 + 1 puts the limit at 121 beside
    // the line and at 321 beyond its end. So 119 and 320 hit, and 122 and 322 miss.
    const HitCase cases[] = {
        {{119, 200}, true}, {{122, 200}, false}, {{100, 320}, true}, {{100, 322}, false}};
    for (const HitCase& c : cases)
        EXPECT_EQ(v.HitTest(c.point, kNoOffset) != 0, c.hit) << c.point.x << "," << c.point.y;
    COvdItemLine flat = MakeLine(CPoint(100, 100), CPoint(100, 300), 2, 2);
    // Cap 2 does not add the half width at the ends, so the limit there is 300 + 20 = 320 and a
    // point at 321 is outside.
    EXPECT_FALSE(flat.HitTest(CPoint(100, 321), kNoOffset));
    EXPECT_TRUE(flat.HitTest(CPoint(100, 320), kNoOffset));
    // A thick line counts at least 10 wide.
    COvdItemLine thick = MakeLine(CPoint(0, 100), CPoint(400, 100), 4, 1, 11);
    // Counted as 10 wide, the line reaches 20 + 5 = 25 to the side, so 125 still hits. With its
    // real width of 4 the limit would be 122.
    EXPECT_TRUE(thick.HitTest(CPoint(200, 125), kNoOffset));
    EXPECT_FALSE(thick.HitTest(CPoint(200, 126), kNoOffset));
    // Oblique: distance to the line through both ends.
    COvdItemLine slope = MakeLine(CPoint(0, 0), CPoint(100, 50), 0, 1);
    // The distance is measured at a right angle to the line. For (50, 45) it is |50 - 2 x 45| /
    // sqrt(5), about 17.9 and within 20; for (50, 50) it is about 22.4.
    EXPECT_TRUE(slope.HitTest(CPoint(50, 45), kNoOffset));
    EXPECT_FALSE(slope.HitTest(CPoint(50, 50), kNoOffset));
    COvdItemLine dot = MakeLine(CPoint(5, 5), CPoint(5, 5), 2, 1);
    // With both ends at one point there is no direction to measure from, and the line can't be
    // hit, not even at that point.
    EXPECT_FALSE(dot.HitTest(CPoint(5, 5), kNoOffset));
}

COvdItemRect MakeRect(CRect r, unsigned char sub = 0) {
    COvdItemRect rect;
    CPoint s = r.TopLeft(), e = r.BottomRight();
    rect.SetItmStrPos(s);
    rect.SetItmEndPos(e);
    rect.SetSubKind(sub);
    return rect;
}

TEST(OvdHit, RectanglesOpenSidesAndRoundedCorners) {
    COvdItemRect r = MakeRect(CRect(100, 100, 300, 200));
    // 121 is 21 below the top side and still counts as being on it. 150 is 50 away from both long
    // sides, so it hits once a shade fills the inside, and not before.
    EXPECT_TRUE(r.HitTest(CPoint(200, 121), kNoOffset));
    EXPECT_FALSE(r.HitTest(CPoint(200, 150), kNoOffset));
    r.SetHatchshade(3);
    EXPECT_TRUE(r.HitTest(CPoint(200, 150), kNoOffset));

    COvdItemRect open = MakeRect(CRect(100, 100, 300, 200), 0x10);
    // The point lies on the missing top side. The next one is at the same height but on the left
    // side, which this sub kind still has.
    EXPECT_FALSE(open.HitTest(CPoint(200, 101), kNoOffset));
    EXPECT_TRUE(open.HitTest(CPoint(99, 101), kNoOffset));

    COvdItemRect round = MakeRect(CRect(100, 100, 500, 400));
    // The arc has its centre at (300, 300). The square corner (500, 100) is about 283 away from
    // it, far outside the radius of 200. (441, 159) is 141 off in both directions, about 199.4,
    // and so lies on the arc. The right side starts below the arc at y = 300, which is why (500,
    // 350) hits.
    round.SetRupRound(200);
    const HitCase cases[] = {{{500, 100}, false}, {{441, 159}, true}, {{300, 250}, false},
                             {{100, 250}, true},  {{300, 400}, true}, {{500, 350}, true}};
    for (const HitCase& c : cases)
        EXPECT_EQ(round.HitTest(c.point, kNoOffset) != 0, c.hit) << c.point.x << "," << c.point.y;
}

TEST(OvdHit, EllipsesImagesGroupsAndBase) {
    COvdItemEllipse e;
    CPoint s(0, 0), end(200, 100);
    e.SetItmStrPos(s);
    e.SetItmEndPos(end);
    EXPECT_TRUE(e.HitTest(CPoint(100, 0), kNoOffset));
    EXPECT_FALSE(e.HitTest(CPoint(100, 50), kNoOffset));
    e.SetHatchshade(1);
    EXPECT_TRUE(e.HitTest(CPoint(100, 50), kNoOffset));
    COvdItemEllipse small;
    CPoint s2(0, 0), e2(40, 40);
    small.SetItmStrPos(s2);
    small.SetItmEndPos(e2);
    small.SetLineWidth(0);
    // No shade is needed here: the centre of this small circle is 20 from its outline, which is
    // within the margin.
    EXPECT_TRUE(small.HitTest(CPoint(20, 20), kNoOffset));

    COvdItemImage img;
    CPoint is(10, 10), ie(20, 20);
    img.SetItmStrPos(is);
    img.SetItmEndPos(ie);
    EXPECT_TRUE(img.HitTest(CPoint(10, 10), kNoOffset));
    // Images are tested as a plain rectangle without a margin: the left and top edges belong to
    // it, the right edge at 20 does not.
    EXPECT_FALSE(img.HitTest(CPoint(20, 15), kNoOffset));

    COvdItemGrp grp;
    // A group has no area until a draw rectangle is set.
    EXPECT_FALSE(grp.HitTest(CPoint(0, 0), kNoOffset));
    grp.SetDrawRect(CRect(0, 0, 10, 10));
    EXPECT_TRUE(grp.HitTest(CPoint(5, 5), kNoOffset));
    EXPECT_EQ(grp.GetKind(), OVD_KIND_GROUP);
}

TEST(OvdMove, ClampsIntoTheLimit) {
    COvdItemRect r = MakeRect(CRect(0, 0, 100, 10));
    CRect first(0, 0, 100, 10), second(0, 0, 100, 10);
    // Both rectangles are equal, so the asked movement is zero and the clamp alone acts. The limit
    // is 50 wide and the object 100. The end goes to 50 and the size is kept, so the start becomes
    // 50 - 100 = -50.
    r.SetMoveRect(first, second, kNoOffset, CRect(0, 0, 50, 500));
    // The end point is clamped, the start left of the limit.
    EXPECT_EQ(r.GetItmEndPos().x, 50);
    EXPECT_EQ(r.GetItmStrPos().x, -50);

    COvdItemRect m = MakeRect(CRect(100, 100, 200, 200));
    CRect from(150, 150, 250, 250), to(100, 100, 200, 200);
    // The object moves by the first rectangle minus the second, 150 - 100 = 50. The second is then
    // set to the first, so that the next step of a drag measures from the place just reached.
    m.SetMoveRect(from, to, kNoOffset, CRect(0, 0, 1000, 1000));
    EXPECT_EQ(m.GetItmStrPos(), CPoint(150, 150));
    EXPECT_EQ(to, CRect(150, 150, 250, 250));

    // A floating object's limit is relative to its origin.
    COvdItemRect f = MakeRect(CRect(10, 10, 20, 20));
    // The step is 0 - 20 = -20, which would put the start at -10. The limit less the origin begins
    // at 100 - 100 = 0, so the object stops there.
    f.SetFloat(1);
    CRect a(0, 0, 10, 10), b(20, 20, 30, 30);
    f.SetMoveRect(a, b, CPoint(100, 100), CRect(100, 100, 200, 200));
    EXPECT_EQ(f.GetItmStrPos(), CPoint(0, 0));
}

TEST(OvdResize, LinesCirclesAndImages) {
    COvdItemLine v = MakeLine(CPoint(100, 300), CPoint(100, 50), 2, 1);
    CRect old(100, 50, 100, 300), n(100, 20, 100, 300);
    // The line was drawn upwards, with its start at the bottom. Moving the top edge must therefore
    // change the end point and leave the start alone.
    EXPECT_TRUE(v.SetResizeRect(nullptr, old, n, 4, kNoOffset, CRect()));
    EXPECT_EQ(v.GetItmEndPos(), CPoint(100, 20));
    EXPECT_EQ(v.GetItmStrPos(), CPoint(100, 300));
    CRect side(100, 20, 100, 300);
    EXPECT_FALSE(v.SetResizeRect(nullptr, old, side, 5, kNoOffset, CRect()));

    // Shorter than two device pixels across: exactly horizontal.
    COvdItemLine o = MakeLine(CPoint(0, 0), CPoint(100, 50), 2, 1);
    // The height of 1 is below that limit, so the end takes the start's y of 0 and not 1.
    CRect flat(0, 0, 200, 1);
    o.SetResizeRect(nullptr, old, flat, 2, kNoOffset, CRect());
    EXPECT_EQ(o.GetItmStrPos(), CPoint(0, 0));
    EXPECT_EQ(o.GetItmEndPos(), CPoint(200, 0));

    COvdItemEllipse c;
    c.SetOvdType(2);
    // A circle takes the shorter side, 40, and is centred in the dragged width: (100 - 40) / 2 =
    // 30, so it spans 30 to 70.
    CRect drag(0, 0, 100, 40);
    c.SetResizeRect2(nullptr, drag, kNoOffset, CRect());
    EXPECT_EQ(c.GetItmRect(), CRect(30, 0, 70, 40));

    COvdItemImage img;
    img.SetOvdType(1);
    CPoint is(10, 10), ie(60, 40);
    img.SetItmStrPos(is);
    img.SetItmEndPos(ie);
    // This image type keeps its size of 50 by 30. Of the dragged rectangle just the top left
    // corner is used, and its 300 by 300 is ignored.
    CRect grown(100, 200, 400, 500);
    img.SetResizeRect2(nullptr, grown, kNoOffset, CRect(0, 0, 32400, 32400));
    EXPECT_EQ(img.GetItmRect(), CRect(100, 200, 150, 230));
}

TEST(OvdAttributes, BundlesAndRounding) {
    CItemBorder b;
    unsigned short six[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(b.SetLineStyle(six, 6), 1);
    // Odd counts, zero and anything above six are refused, and the style set before stays in
    // place.
    for (unsigned short count : {0, 1, 3, 5, 8}) EXPECT_EQ(b.SetLineStyle(six, count), 0);
    EXPECT_EQ(b.GetStyleCount(), 6);
    unsigned short four[4] = {9, 9, 9, 9};
    // The shorter style must also clear the two entries beyond it, or the old values 5 and 6 would
    // show through.
    b.SetLineStyle(four, 4);
    unsigned short out[6];
    b.GetStyle(out, 6);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(out[5], 0);
    unsigned short nine[9] = {};
    // Unlike SetLineStyle, this call cuts an overlong count to six and returns what it took.
    EXPECT_EQ(b.SetStyle(nine, 9), 6);

    CItemFontOvd f;
    f.SetStyle(0x0104);
    // Bold is bit 0x02 in the style word. The neighbouring bits have to survive switching it on
    // and off.
    f.SetFontBold(1);
    EXPECT_EQ(f.GetStyle(), 0x0106);
    f.SetFontBold(0);
    EXPECT_EQ(f.GetStyle(), 0x0104);

    COvdItemRect r;
    r.SetRound(10, 10, 10, 10);
    // This sub kind keeps one rounded corner and clears the other three radii, even though they
    // were set first. The resize handle mask loses bits 0, 1 and 3.
    r.SetSubKind(0x41);
    EXPECT_EQ(r.GetRdownRound(), 10);
    EXPECT_EQ(r.GetRupRound() + r.GetLupRound() + r.GetLdownRound(), 0);
    int mask = 0;
    r.GetResizeHandleMask(mask);
    EXPECT_EQ(mask, OVD_HANDLE_ALL & ~((1 << 0) | (1 << 1) | (1 << 3)));

    // Copies: mask 1 keeps the points, mask 8 the colour table.
    COLORREF table[32] = {};
    COvdItemRect src = MakeRect(CRect(1, 2, 3, 4));
    src.SetColortbl(table);
    src.SetFloat(1);
    COvdItemRect dst = MakeRect(CRect(5, 6, 7, 8));
    dst.CopyItem(&src, 1 | 8);
    EXPECT_EQ(dst.GetItmStrPos(), CPoint(5, 6));
    // The target never had a table, and keeping its own means that it stays null. Flags not
    // covered by the mask, such as the floating one, are copied.
    EXPECT_EQ(dst.GetColortbl(), nullptr);
    EXPECT_EQ(dst.GetFloat(), 1);

    COvdItemRect locked;
    locked.Lock(3);
    // Lock modes are bits, so taking 1 away from 3 leaves 2.
    locked.Unlock(1);
    EXPECT_EQ(locked.GetLockMode(), 2);
    locked.SetOvdColorFlg(1);
    locked.SetOvdDrawColor(0x123456);
    // With the flag on, the fixed colour replaces the one looked up by index. This object has no
    // colour table, so index 3 could not be looked up.
    EXPECT_EQ(locked.GetOvdDrawColor(3), 0x123456u);
}

TEST(OvdImage, CopiesShareTheBitmapAndFreeItOnce) {
    // The first two images live on the heap so that the test can choose the order in which the
    // owners go away.
    auto* first = new COvdItemImage;
    first->SetImgType(OVD_IMG_DIB);
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = 1;
    h.biHeight = 1;
    h.biBitCount = 24;
    // One pixel of 24 bits takes 3 bytes, padded to 4 for the row.
    std::vector<BYTE> dib(40 + 4, 0);
    std::memcpy(dib.data(), &h, 40);
    ASSERT_TRUE(first->SetPackedBitmap(dib.data(), dib.size()));
    auto* copy = new COvdItemImage(*first);
    COvdItemImage third;
    third.CopyItem(first, 0);
    EXPECT_EQ(copy->GetBitinfo(), first->GetBitinfo());
    // The constructor copy and CopyItem both join the share, which gives three owners. Deleting
    // the image that loaded the bitmap must leave it readable for the others; the last owner
    // releases it.
    EXPECT_EQ(first->GetBitmapShareCount(), 3);
    delete first;
    EXPECT_EQ(copy->GetBitmapShareCount(), 2);
    EXPECT_NE(copy->GetBitinfohed(), nullptr);
    EXPECT_EQ(copy->GetBitinfohed()->biBitCount, 24);
    delete copy;
    EXPECT_EQ(third.GetBitmapShareCount(), 1);
}

TEST(OvdText, FieldsFrameAndChecks) {
    COvdItemStr t;
    t.SetFontSize(5000);
    EXPECT_EQ(t.GetFontSize(), 3000);
    t.SetFontSize(20);
    EXPECT_EQ(t.GetFontSize(), 30);
    // Type 3 lowers the smallest size from 30 to 10.
    t.SetOvdType(3);
    t.SetFontSize(20);
    EXPECT_EQ(t.GetFontSize(), 20);
    t.SetFontSize(5);
    EXPECT_EQ(t.GetFontSize(), 10);
    t.SetOvdType(0);
    t.SetFontSize(120);
    // With 1 as second argument a negative spacing stops at the font size, so characters can't
    // move back by more than their own size. With 0 the value is taken as given.
    t.SetFontSpace(-200, 1);
    EXPECT_EQ(t.GetSpace(), -120);
    t.SetFontSpace(-200, 0);
    EXPECT_EQ(t.GetSpace(), -200);
    // The literal is split because a and b are hex digits and would otherwise become part of the
    // last escape. The text has two double-byte and two single-byte characters, so 4 characters in
    // 6 bytes.
    t.SetString(
        CString("\x88\x9f\x88\xa0"
                "ab"));
    EXPECT_EQ(t.GetStrNum(), 4);
    EXPECT_EQ(t.GetStrByte(), 6);
    t.SetMargin(5, 10);
    EXPECT_EQ(t.GetMargin(5), 0u);
}

TEST(OvdText, FrameByOrientationAndPageCheck) {
    struct Case {
        unsigned char orientation;
        CRect frame;
    };
    // Frame (500, 120), start offset 0, arrangement width 600, font size 120.
    const Case cases[] = {{0, CRect(100, 100, 700, 220)},
                          {1, CRect(-500, -20, 100, 100)},
                          {2, CRect(100, -500, 220, 100)},
                          {3, CRect(-20, 100, 100, 700)}};
    for (const Case& c : cases) {
        COvdItemStr t;
        CPoint at(100, 100);
        t.SetItmStrPos(at);
        t.SetOrientation(c.orientation);
        // For orientations 2 and 3 the text runs along y, so its measured frame has the sides
        // swapped. The measured 500 does not appear in the results, because the arrangement width
        // of 600 replaces it: orientation 1 runs from 100 back to -500.
        t.SetTextFrame(c.orientation >= 2 ? CRect(0, 0, 120, 500) : CRect(0, 0, 500, 120));
        t.SetAlignment(1);
        t.SetAlignRectWidth(600);
        EXPECT_EQ(t.GetTextFrame(), c.frame) << int(c.orientation);
    }
    COvdItemStr t;
    CPoint at(-30, 100);
    t.SetItmStrPos(at);
    t.SetTextFrame(CRect(0, 0, 200, 120));
    t.SetAlignment(1);
    t.SetAlignRectWidth(200);
    EXPECT_EQ(t.StandUpCheck(0, kNoOffset), 0x20);
    EXPECT_EQ(t.StandUpCheck(1, kNoOffset), 0);
    EXPECT_EQ(t.GetItmStrPos(), CPoint(0, 100));
    CRect redraw(0, 0, 10, 10);
    t.GetRewriteRect(redraw);
    EXPECT_EQ(redraw, CRect(0, 0, 10, 10));
}

TEST(OvdText, ResizeAndFitGuardAgainstEmptyText) {
    COvdItemStr t;
    t.SetString(CString(""));
    t.SetFontSize(120);
    CPoint at(10, 10);
    t.SetItmStrPos(at);
    t.SetMjhouko(2);
    CRect r(0, 0, 300, 200);
    // An empty text has no width to scale from, so the resize is refused before the size or the
    // position changes.
    EXPECT_FALSE(t.SetResizeRect2(nullptr, r, kNoOffset, CRect()));
    EXPECT_EQ(t.GetFontSize(), 120);
    EXPECT_EQ(t.GetItmStrPos(), CPoint(10, 10));

    t.SetAlignment(4);
    t.SetAlignRectWidth(500);
    CDC* dc = CDC::FromHandle(plat::gdi::ReferenceDC());
    // Arrangement 4 fits the text into the width by scaling. With nothing to measure there is no
    // factor, and the scale stays at 100.
    EXPECT_EQ(t.CalcArrage(dc, nullptr), 0);
    EXPECT_EQ(t.GetStrScal(), 100);

    // A real text: the size follows the rectangle's height, the width the arrangement.
    COvdItemStr u;
    u.SetString(CString("abc"));
    CRect box(100, 100, 400, 250);
    // The rectangle is 300 by 150: the height becomes the font size and the width the arrangement
    // width.
    ASSERT_TRUE(u.SetResizeRect2(nullptr, box, kNoOffset, CRect()));
    EXPECT_EQ(u.GetFontSize(), 150);
    EXPECT_EQ(u.GetAlignRectWidth(), 300);
    EXPECT_EQ(u.GetItmStrPos(), CPoint(100, 100));
}

}  // namespace
