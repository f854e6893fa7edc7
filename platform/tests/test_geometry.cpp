// Rectangle rules: exclusive right and bottom edges, empty results zeroed,
// empty rectangles ignored by union, and MulDiv's rounding.
#include <gtest/gtest.h>

#include <climits>

#include "plat/geometry.h"

// Printed by the assertions (found through the record's own namespace).
static std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

// One row serves the intersection, union and subtraction tables. ok is the expected return value;
// result is what the destination must hold afterwards, also when ok is FALSE.
struct RectCase {
    const char* what;
    RECT a, b;
    BOOL ok;
    RECT result;
};

// EXPECT, not ASSERT, lets the remaining rows of a table run after a mismatch, so what has to name
// the row that failed.
void ExpectRect(const RECT& got, const RECT& want, const char* what) {
    EXPECT_TRUE(EqualRect(&got, &want)) << what << ": got " << got << " want " << want;
}

}  // namespace

// The common part takes the larger left and top and the smaller right and bottom. For "overlap"
// that is max(0,5)=5 and min(10,20)=10 on both axes. Rectangles that meet at x=10 would give left
// 10 and right 10, which is no width, so the call returns FALSE.
TEST(Rect, Intersection) {
    const RectCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, TRUE, {5, 5, 10, 10}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}},
        {"meet on the right edge only", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}},
        {"meet on the bottom edge only", {0, 0, 10, 10}, {0, 10, 10, 20}, FALSE, {0, 0, 0, 0}},
        {"one column in common", {0, 0, 10, 10}, {9, 0, 20, 10}, TRUE, {9, 0, 10, 10}},
        {"apart", {0, 0, 10, 10}, {30, 30, 40, 40}, FALSE, {0, 0, 0, 0}},
        {"first empty inside second", {3, 3, 3, 8}, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
        {"not normalised", {10, 10, 0, 0}, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
        {"negative coordinates", {-10, -10, 0, 0}, {-5, -20, 5, -5}, TRUE, {-5, -10, 0, -5}},
    };
    for (const RectCase& c : cases) {
        // Filled with non-zero values so that a call which returns FALSE without writing the
        // destination fails the comparison with zeros.
        RECT out{1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.ok) << c.what;
        ExpectRect(out, c.result, c.what);
        // The operator has no BOOL to return; an empty result shows only as the zeroed rectangle.
        CRect viaOperator = CRect(c.a) & c.b;
        ExpectRect(viaOperator, c.result, c.what);
    }
    // The destination may be one of the sources.
    CRect r(0, 0, 10, 10);
    // Left becomes max(0,5)=5, top max(0,-5)=0, right min(10,15)=10 and bottom min(10,5)=5.
    r &= CRect(5, -5, 15, 5);
    ExpectRect(r, {5, 0, 10, 5}, "in place");
}

// The union is the bounding box, so two 1x1 squares in opposite corners give the full 10x10. If
// the zero-width {-50,-50,-50,0} were counted, it would pull left and top to -50.
TEST(Rect, Union) {
    const RectCase cases[] = {
        {"both filled", {0, 0, 10, 10}, {5, 5, 20, 30}, TRUE, {0, 0, 20, 30}},
        {"apart", {0, 0, 1, 1}, {9, 9, 10, 10}, TRUE, {0, 0, 10, 10}},
        {"first empty is ignored", {-50, -50, -50, 0}, {1, 2, 3, 4}, TRUE, {1, 2, 3, 4}},
        {"second empty is ignored", {1, 2, 3, 4}, {100, 100, 50, 200}, TRUE, {1, 2, 3, 4}},
        {"both empty", {5, 5, 5, 5}, {7, 7, 6, 9}, FALSE, {0, 0, 0, 0}},
    };
    for (const RectCase& c : cases) {
        RECT out{1, 2, 3, 4};
        EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.ok) << c.what;
        ExpectRect(out, c.result, c.what);
        ExpectRect(CRect(c.a) | c.b, c.result, c.what);
    }
}

// The result must be one rectangle, so something is cut only where the second spans the full
// height or width of the first and reaches one of its edges. {-5,-5,4,15} covers all rows and
// columns 0 to 3, which leaves left at 4. A hole, a corner or a middle band would leave another
// shape, so the first comes back whole with TRUE. FALSE means that nothing is left.
TEST(Rect, Subtraction) {
    const RectCase cases[] = {
        {"left part cut off", {0, 0, 10, 10}, {-5, -5, 4, 15}, TRUE, {4, 0, 10, 10}},
        {"right part cut off", {0, 0, 10, 10}, {6, 0, 10, 10}, TRUE, {0, 0, 6, 10}},
        {"top part cut off", {0, 0, 10, 10}, {0, 0, 10, 3}, TRUE, {0, 3, 10, 10}},
        {"bottom part cut off", {0, 0, 10, 10}, {-1, 7, 11, 12}, TRUE, {0, 0, 10, 7}},
        {"hole in the middle", {0, 0, 10, 10}, {3, 3, 6, 6}, TRUE, {0, 0, 10, 10}},
        {"band through the middle", {0, 0, 10, 10}, {4, -1, 6, 11}, TRUE, {0, 0, 10, 10}},
        {"corner only", {0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {0, 0, 10, 10}},
        {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, TRUE, {0, 0, 10, 10}},
        {"covered", {0, 0, 10, 10}, {-1, -1, 11, 11}, FALSE, {0, 0, 0, 0}},
        {"first empty", {0, 0, 0, 10}, {0, 0, 1, 1}, FALSE, {0, 0, 0, 0}},
    };
    for (const RectCase& c : cases) {
        RECT out{1, 2, 3, 4};
        EXPECT_EQ(SubtractRect(&out, &c.a, &c.b), c.ok) << c.what;
        ExpectRect(out, c.result, c.what);
    }
}

TEST(Rect, EmptyNullNormaliseAndPoints) {
    // Left lies beyond right and top beyond bottom. That counts as empty, but not as null, which
    // needs all four values to be zero. Width is plain right minus left, 0-10, and so can be
    // negative.
    CRect r(10, 20, 0, 5);
    EXPECT_TRUE(r.IsRectEmpty());
    EXPECT_FALSE(r.IsRectNull());
    EXPECT_EQ(r.Width(), -10);
    r.NormalizeRect();
    ExpectRect(r, {0, 5, 10, 20}, "normalised");
    EXPECT_FALSE(r.IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect(3, 3, 3, 9).IsRectEmpty());  // zero width

    // Left and top edges are inside, right and bottom edges outside.
    EXPECT_TRUE(r.PtInRect(CPoint(0, 5)));
    // The last point inside is one less than right and bottom: 10-1 and 20-1.
    EXPECT_TRUE(r.PtInRect(CPoint(9, 19)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 10)));
    EXPECT_FALSE(r.PtInRect(CPoint(5, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(-1, 10)));
    EXPECT_FALSE(PtInRect(nullptr, CPoint(0, 0)));

    // (5+20)/2 is 12.5 and is cut to 12.
    EXPECT_EQ(r.CenterPoint(), CPoint(5, 12));
    // (-3+0)/2 is -1.5; rounding down, as a shift would, gives -2 and fails here.
    EXPECT_EQ(CRect(-3, -3, 0, 0).CenterPoint(), CPoint(-1, -1));  // toward zero
    EXPECT_EQ(r.Size(), CSize(10, 15));
    // Both corner accessors give access to the rectangle itself. Setting one corner leaves the
    // other where it was, so the size changes: bottom right goes from (10,20) to (11,21) by the
    // second line alone.
    r.TopLeft() = CPoint(1, 1);
    r.BottomRight() += CSize(1, 1);
    ExpectRect(r, {1, 1, 11, 21}, "corners");
}

TEST(Rect, InflateDeflateOffset) {
    // Each edge moves by its own amount; a negative amount moves it inwards.
    CRect r(100, 100, 200, 200);
    // Left and top are subtracted, right and bottom added: 100-(-15)=115 and 200+(-2)=198.
    r.InflateRect(-15, -15, -2, -2);
    ExpectRect(r, {115, 115, 198, 198}, "inwards 15 and 2");
    r.SetRect(100, 100, 200, 200);
    r.InflateRect(-3, 3, -3, -10);
    ExpectRect(r, {103, 97, 197, 190}, "mixed");
    r.SetRect(0, 0, 10, 10);
    r.InflateRect(2, 2);
    ExpectRect(r, {-2, -2, 12, 12}, "inflate");
    // Width and height of the size apply to both sides: left -2+3=1 and right 12-3=9, top -2+1=-1
    // and bottom 12-1=11.
    r.DeflateRect(CSize(3, 1));
    ExpectRect(r, {1, -1, 9, 11}, "deflate");
    r.InflateRect(-10, 0);  // may turn inside out; nothing normalises
    ExpectRect(r, {11, -1, -1, 11}, "inside out");

    CRect moved = CRect(0, 0, 4, 4) + CPoint(10, 20);
    ExpectRect(moved, {10, 20, 14, 24}, "offset");
    moved -= CSize(10, 20);
    ExpectRect(moved, {0, 0, 4, 4}, "back");
    // Moving keeps the 4x4 size, so right and bottom follow to 7+4 and 8+4.
    moved.MoveToXY(7, 8);
    ExpectRect(moved, {7, 8, 11, 12}, "move to");
    ExpectRect(CRect(CPoint(1, 2), CSize(3, 4)), {1, 2, 4, 6}, "point and size");
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
    // The low half 0xFFFE is x and the high half 0x0003 is y. Read without sign, x would be 65534.
    EXPECT_EQ(CPoint(0x0003FFFEu), CPoint(-2, 3));  // signed 16-bit halves
}

TEST(Rect, FreeFunctionsRefuseNullPointers) {
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(CopyRect(&r, nullptr));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(EqualRect(&r, nullptr));
    // Null counts as empty, so this one answers TRUE where the others answer FALSE.
    EXPECT_TRUE(IsRectEmpty(nullptr));
    // A missing source still clears the destination, which is the other source here.
    EXPECT_FALSE(IntersectRect(&r, &r, nullptr));
    ExpectRect(r, {0, 0, 0, 0}, "zeroed");
}

TEST(MulDiv, RoundsHalfAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    // 5/4=1.25 goes to 1, 6/4=1.5 to 2 and -1.5 to -2. A zero denominator gives -1 even for a zero
    // number. As -1 is also a proper result (-1*1/2), a caller cannot tell failure from the value
    // alone. 65536*65536 is 2^32, which needs a wider intermediate, yet a quarter of it fits;
    // INT_MIN*-1 is one above INT_MAX and is refused.
    const Case cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {1, 1, -2, -1},
        {-1, -1, 2, 1},
        {3, 1, 2, 2},
        {5, 1, 4, 1},
        {6, 1, 4, 2},
        {-6, 1, 4, -2},
        {7, 1, 3, 2},
        {-7, 1, 3, -2},
        {1440, 1, 2, 720},
        {100, 720, 1440, 50},
        {1, 1, 0, -1},
        {0, 5, 0, -1},
        {0, 0, 7, 0},
        // The product may exceed 32 bits when the result fits.
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {65536, 65536, 4, 1073741824},
        {INT_MIN, 1, 1, INT_MIN},
        // A result outside int is refused.
        {INT_MAX, 2, 1, -1},
        {INT_MIN, -1, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
    // Each coordinate is scaled and rounded by itself: 0.5 to 1, 1.5 to 2, -1.5 to -2, and 10 to
    // 5.
    ExpectRect(CRect(1, 3, -3, 10).MulDiv(1, 2), {1, 2, -2, 5}, "rect MulDiv");
}
