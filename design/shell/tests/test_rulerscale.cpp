// The rulers' ticks on the three scales: the first and last index drawn,
// where ticks lie and which are major, half or minor; the dot scale's label
// step; and the parameters that leave nothing to divide by.
#include <gtest/gtest.h>

#include "rulerscale.h"

using namespace rulerscale;

namespace {

// The edit area is 7200 units for ten inches, so an inch is 720 units. At 96 pixels per inch the
// 500 visible pixels show about 5.2 inches. Zoom is left at its default.
Params Inch(int division, int scroll = 0) {
    Params p;
    p.kind = kInch;
    p.division = division;
    p.editLength = 7200;  // ten inches
    p.pixelsPerInch = 96;
    p.scroll = scroll;
    p.visible = 500;
    return p;
}

// Looks a tick up by its index, since a scrolled or stepped scale does not hold index n at slot n.
// The pointer points into the scale's own tick list, so the scale must outlive it.
const Tick* Find(const Scale& s, int index) {
    for (const Tick& t : s.ticks)
        if (t.index == index) return &t;
    return nullptr;
}

}  // namespace

TEST(RulerScale, Ticks) {
    // The centimetre case changes just the kind. A centimetre is 720 / 2.54 = 283.46 units, and
    // positions are cut to whole units from the index itself: tick 20 lies at 566, not at 20 times
    // 28.
    Params cm = Inch(10);
    cm.kind = kCentimetre;
    Params dot;
    dot.kind = kDot;
    dot.editLength = 7200;
    dot.farEdge = 3000;
    Params dotClamped = dot;
    // This edge lies past the 7200 units of the edit area, so the last index stops at 7200 / 50 =
    // 144 instead of running on to 8000 / 50 + 5 = 165.
    dotClamped.farEdge = 8000;
    Params scrolledDot = dot;
    // 1520 / 50 gives 30, and the range starts one earlier at 29. The far edge gives 4500 / 50 + 5
    // = 95.
    scrolledDot.scrollUnits = 1520;
    scrolledDot.farEdge = 4500;

    struct Expect {
        int index;
        int pos;
        TickKind kind;
        int label;
    };
    struct Case {
        const char* name;
        Params params;
        // At step 2 the odd indices drop out, and halves and majors move from multiples of 5 and
        // 10 to 10 and 20.
        int step;
        int first, last;
        bool zero;
        std::vector<Expect> ticks;  // a sample of the ticks
        int missing;                // an index in range that is not drawn, or 0
    };
    const std::vector<Case> cases = {
        {"inch / 10", Inch(10), 1, 0, 57, true,
         {{1, 72, kMinor, 0}, {5, 360, kHalf, 0}, {10, 720, kMajor, 1}, {15, 1080, kHalf, 1}, {55, 3960, kHalf, 5}, {56, 4032, kMinor, 0}},
         0},
        {"inch / 3", Inch(3), 1, 0, 20, true, {{1, 240, kMinor, 0}, {3, 720, kMajor, 1}, {19, 4560, kMinor, 6}}, 0},
        {"inch scrolled", Inch(10, 200), 1, 19, 77, false, {{20, 1440, kMajor, 2}, {76, 5472, kMinor, 7}}, 19},
        {"centimetre / 10", cm, 1, 0, 137, true,
         {{1, 28, kMinor, 0}, {5, 141, kHalf, 0}, {10, 283, kMajor, 1}, {20, 566, kMajor, 2}}, 0},
        {"dot", dot, 1, 0, 65, true, {{1, 50, kMinor, 0}, {5, 250, kHalf, 0}, {10, 500, kMajor, 500}}, 0},
        {"dot, every other", dot, 2, 0, 65, true,
         {{2, 100, kMinor, 0}, {10, 500, kHalf, 0}, {20, 1000, kMajor, 1000}}, 5},
        {"dot at the edit end", dotClamped, 1, 0, 144, true, {{143, 7150, kMinor, 0}}, 0},
        {"dot scrolled", scrolledDot, 1, 29, 95, false, {{30, 1500, kMajor, 1500}, {94, 4700, kMinor, 0}}, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scale s = Compute(c.params, c.step);
        ASSERT_TRUE(s.drawn);
        EXPECT_EQ(s.first, c.first);
        EXPECT_EQ(s.last, c.last);
        EXPECT_EQ(s.zeroLabel, c.zero);
        // Stops here on an empty list, because front() and back() below need at least one tick.
        ASSERT_FALSE(s.ticks.empty());
        // Indices run from f + 1 while below l.
        EXPECT_GE(s.ticks.front().index, c.first + 1);
        // At step 2 the last tick is the largest even index below the end: for 65 it is 64.
        EXPECT_EQ(s.ticks.back().index, c.step == 2 ? c.last - 1 - (c.last - 1) % 2 : c.last - 1);
        for (const Expect& e : c.ticks) {
            const Tick* t = Find(s, e.index);
            ASSERT_NE(t, nullptr) << e.index;
            EXPECT_EQ(t->pos, e.pos) << e.index;
            EXPECT_EQ(t->kind, e.kind) << e.index;
            // Labels in the table count for major ticks alone; the values listed beside half and
            // minor ticks are not compared.
            if (e.kind == kMajor) {
                EXPECT_EQ(t->label, e.label) << e.index;
            }
        }
        if (c.missing) {
            EXPECT_EQ(Find(s, c.missing), nullptr);
        }
    }
}

TEST(RulerScale, EndLabelWhereTheLastIndexEndsTheEditArea) {
    Params p = Inch(1);
    p.visible = 480;  // five inches in view: l = 0 + 5 + 5 = d
    Scale s = Compute(p, 1);
    EXPECT_EQ(s.last, 10);
    ASSERT_TRUE(s.endLabel);
    EXPECT_EQ(s.end.pos, 7200);
    EXPECT_EQ(s.end.label, 10);
    // 600 pixels show 6.25 inches, so the sum becomes 6 + 5 = 11 and no longer meets d.
    p.visible = 600;
    EXPECT_FALSE(Compute(p, 1).endLabel);
}

TEST(RulerScale, LabelStepAndNothingToDivideBy) {
    EXPECT_EQ(LabelStep(400, 500), 1);
    EXPECT_EQ(LabelStep(500, 500), 1);
    // 1200 / 500 is 2.4 and rounds up to 3, while the exact fit above stays at 1.
    EXPECT_EQ(LabelStep(1200, 500), 3);
    EXPECT_EQ(LabelStep(40, 0), 0);  // 500 units of no length: the step never ends

    struct Case {
        const char* name;
        Params params;
        int step;
    };
    // Each set spoils one value of a scale that otherwise draws, so a failure points at that
    // value.
    Params noDivision = Inch(0);
    Params noZoom = Inch(10);
    noZoom.zoom = 0;
    Params noEdit = Inch(10);
    noEdit.editLength = 0;
    Params noDensity = Inch(10);
    noDensity.pixelsPerInch = 0;
    // The same dot parameters draw at step 1 in the Ticks test; here the step of 0 alone leaves
    // the scale undrawn.
    Params dot;
    dot.kind = kDot;
    dot.editLength = 7200;
    dot.farEdge = 3000;
    for (const Case& c : {Case{"division 0", noDivision, 1}, Case{"zoom 0", noZoom, 1},
                          Case{"no edit length", noEdit, 1}, Case{"no pixel density", noDensity, 1},
                          Case{"dot without a step", dot, 0}}) {
        Scale s = Compute(c.params, c.step);
        EXPECT_FALSE(s.drawn) << c.name;
        EXPECT_TRUE(s.ticks.empty()) << c.name;
    }
}
