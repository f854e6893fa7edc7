// The item tracker: size rules, the square rule, snapping and limits per
// handle and kind, handle masks and hit tests, cursors, and tracks run with
// real input through the platform's queue.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "cmndraw.h"
#include "cmnsettings.h"
#include "grid.h"
#include "itemtracker.h"
#include "kladeapp.h"
#include "kladeoptions.h"
#include "plat/gdi.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "plat/wnd.h"

namespace {

namespace seam = plat::msgseam;

constexpr int kZoom = 75;  // ten internal units a pixel on the 96-dpi test screen

// A window that serves the tracker as the form view does, recording what
// it was asked; 'onMove' runs at every mouse move of a track.
class SiteWnd : public CWnd, public CItemTrackerSite {
public:
    CItemTracker* tracker = nullptr;
    std::function<void(int)> onMove;
    std::function<void()> onTimer;
    int moves = 0;
    int stops = 0;
    std::vector<UINT_PTR> timers;
    std::vector<CRect> rulers;
    std::vector<std::pair<CRect, CRect>> outlines;  // (new, drawn) per invalidation
    std::vector<int> outlineTools;

    void TrackAutoScroll(CDC*, BOOL bStop) override {
        if (bStop) {
            ++stops;
            return;
        }
        if (onMove) onMove(moves);
        ++moves;
    }
    void TrackTimer(CDC*, UINT_PTR id) override {
        timers.push_back(id);
        if (onTimer) onTimer();
    }
    void SetRulerSelect(CRect rect, BOOL bDevice) override {
        EXPECT_FALSE(bDevice);
        rulers.push_back(rect);
    }
    void InvalidateTrackOutline(CDC*, CPoint& start, CPoint& end, CRect old, int tool, BOOL check) override {
        EXPECT_FALSE(check);
        outlines.emplace_back(CRect(start, end), old);
        outlineTools.push_back(tool);
    }
};

class ItemTracker : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "view", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                               nullptr, nullptr));
        plat::wnd::PumpMessages();
        dc = std::make_unique<CClientDC>(&w);
        SetDrawDC(dc->GetSafeHdc(), kZoom, kZoom, 720);
        CSize inch(720, 720);
        dc->LPtoDP(&inch);
        ASSERT_EQ(inch, CSize(72, 72)) << "the tables expect 96 dpi";
        grid.SetUnit(GRIDUNIT_FIXED);
        grid.SetForceInterval(72, 120);
        t.m_pDC = dc.get();
        t.m_pGrid = &grid;
        t.m_sizeMin = CSize(1, 1);
        w.tracker = &t;
    }
    void TearDown() override {
        dc.reset();
        w.DestroyWindow();
        for (UINT vk : {VK_SHIFT, VK_CONTROL}) plat::wnd::InjectKey(vk, false, w.m_hWnd);
        plat::wnd::PumpMessages();
    }
    // An object of a kind at a layout rectangle, as the view puts the tracker on it.
    void Put(BYTE kind, CRect lp, UINT style = CRectTracker::solidLine | CRectTracker::resizeInside) {
        t.Reset();
        t.m_byKind = kind;
        t.m_nStyle = style;
        t.m_rectLP = lp;
        t.m_rect = lp;
        dc->LPtoDP(&t.m_rect);
        t.m_rectMoveLimit = t.m_rectSizeLimit = CRect(0, 0, 14400, 14400);
    }
    void Mouse(UINT msg, int x, int y, UINT keys = MK_LBUTTON) {
        plat::wnd::InjectMouse(w.m_hWnd, msg, CPoint(x, y), msg == WM_LBUTTONUP ? 0 : keys);
    }
    // Moves the pointer along the points and releases it at the last one.
    void Drag(std::initializer_list<CPoint> points) {
        CPoint last;
        for (CPoint p : points) {
            Mouse(WM_MOUSEMOVE, p.x, p.y);
            last = p;
        }
        Mouse(WM_LBUTTONUP, last.x, last.y);
    }
    // The rectangle that a resize by a handle to the pixel rectangle gives.
    CRect AdjustTo(int handle, CRect pixels) {
        t.AdjustRect(handle, &pixels);
        return t.m_rectLP;
    }
    void Shift(bool down) { plat::wnd::InjectKey(VK_SHIFT, down, w.m_hWnd); }
    HCURSOR Cursor(UINT id) {
        return ::LoadCursor(plat::res::ModuleHandle("qivdesign"), MAKEINTRESOURCE(id));
    }
    QImage Image() { return *plat::wnd::BackingImage(w.m_hWnd); }

    SiteWnd w;
    std::unique_ptr<CClientDC> dc;
    CGrid grid;
    CItemTracker t;
};

// --- size rules ---------------------------------------------------------------------------

struct SizeCase {
    BYTE kind;
    BYTE orientation, ovdType;
    int ocrB;
    int handle;
    CRect in, out;
};

TEST_F(ItemTracker, SizeRulesChangeOnlyTheMovedSide) {
    const SizeCase cases[] = {
        // Form items: height 30..3000 (0 left alone), width at most 16200.
        {100, 0, 0, 0, 6, {0, 0, 100, 10}, {0, 0, 100, 30}},
        {100, 0, 0, 0, 4, {0, 0, 100, 5000}, {0, 2000, 100, 5000}},
        {100, 0, 0, 0, 6, {0, 0, 100, 0}, {0, 0, 100, 0}},
        {100, 0, 0, 0, 6, {0, 100, 50, 90}, {0, 100, 50, 70}},  // inverted stays inverted
        {100, 0, 0, 0, 5, {0, 0, 20000, 100}, {0, 0, 16200, 100}},
        {100, 0, 0, 0, 7, {0, 0, 20000, 100}, {3800, 0, 20000, 100}},
        {100, 0, 0, 0, 4, {0, 0, 20000, 10}, {0, -20, 20000, 10}},  // top: no width rule
        {100, 0, 0, 0, 8, {0, 0, 20000, 10}, {0, 0, 20000, 10}},    // a move is never changed
        // OCR-B: always 120 high, also from 0.
        {100, 0, 0, 1, 2, {0, 0, 100, 500}, {0, 0, 100, 120}},
        {100, 0, 0, 1, 0, {0, 0, 100, 0}, {0, -120, 100, 0}},
        // Text boxes and media: only the width.
        {101, 0, 0, 0, 6, {0, 0, 100, 10}, {0, 0, 100, 10}},
        {102, 0, 0, 0, 1, {0, 0, 17000, 10}, {0, 0, 16200, 10}},
        // Overlay texts: by orientation, 10 for overlay type 3.
        {28, 2, 0, 0, 2, {0, 0, 10, 5}, {0, 0, 30, 5}},
        {28, 3, 3, 0, 5, {0, 0, 5, 5}, {0, 0, 10, 5}},
        {28, 3, 3, 0, 5, {0, 0, 20, 5}, {0, 0, 20, 5}},
        {28, 2, 0, 0, 5, {0, 0, 4000, 5}, {0, 0, 3000, 5}},
        {28, 0, 3, 0, 6, {0, 0, 5, 5}, {0, 0, 5, 10}},
        {28, 0, 0, 0, 3, {0, 0, 20000, 4000}, {0, 0, 20000, 3000}},
        // Frames have no size rule.
        {33, 0, 0, 0, 2, {0, 0, 5, 5}, {0, 0, 5, 5}},
    };
    for (const SizeCase& c : cases) {
        Put(c.kind, c.in);
        t.m_byOrientation = c.orientation;
        t.m_byOvdType = c.ovdType;
        t.m_bOcrB = c.ocrB;
        CRect r = c.in;
        t.LimitSize(c.handle, r);
        EXPECT_EQ(r, c.out) << "kind " << int(c.kind) << " handle " << c.handle;
    }
}

struct SquareCase {
    BYTE kind;
    BYTE ovdType;
    bool shift;
    int handle;
    CRect in, out;
};

TEST_F(ItemTracker, SquareRuleByKindShiftAndHandle) {
    const SquareCase cases[] = {
        {33, 0, true, 2, {0, 0, 100, 60}, {0, 0, 60, 60}},
        {33, 0, true, 0, {0, 0, 100, 60}, {40, 0, 100, 60}},
        {20, 0, true, 3, {0, 0, 60, 100}, {0, 0, 60, 60}},
        {33, 0, true, 2, {0, 0, 50, 50}, {0, 0, 50, 50}},
        {33, 0, false, 2, {0, 0, 100, 60}, {0, 0, 100, 60}},
        {28, 0, true, 2, {0, 0, 100, 60}, {0, 0, 100, 60}},  // texts never
        {30, 2, false, 2, {0, 0, 100, 60}, {0, 0, 60, 60}},  // a circle in overlay types 2 and 3
        {30, 1, false, 2, {0, 0, 100, 60}, {0, 0, 100, 60}},
        // Sides: the moved side at the length, the other axis centred, within the limit.
        {33, 0, true, 6, {100, 100, 140, 200}, {70, 100, 170, 200}},
        {33, 0, true, 6, {10, 100, 30, 200}, {0, 100, 40, 140}},
        {33, 0, true, 5, {100, 100, 200, 140}, {100, 70, 200, 170}},
        {33, 0, true, 8, {0, 0, 100, 60}, {0, 0, 100, 60}},
    };
    for (const SquareCase& c : cases) {
        Put(c.kind, c.in);
        t.m_rectSizeLimit = CRect(0, 0, 1000, 1000);
        t.m_byOvdType = c.ovdType;
        Shift(c.shift);
        CRect r = c.in;
        t.MakeSquare(c.handle, r);
        EXPECT_EQ(r, c.out) << "kind " << int(c.kind) << " handle " << c.handle;
        Shift(false);
    }
}

// --- snapping and limits ---------------------------------------------------------------------

TEST_F(ItemTracker, ResizeClampsToTheLimitAndSnapsOnlyWhileForced) {
    struct Case {
        int handle;
        CRect pixels;  // the tracker's rectangle as the pointer leaves it
        CRect free, snapped;
    };
    // The object at (720, 1200)-(1440, 2400): pixels (72, 120)-(144, 240).
    const Case cases[] = {
        {2, {72, 120, 150, 250}, {720, 1200, 1500, 2500}, {720, 1200, 1512, 2520}},
        {0, {-50, -50, 144, 240}, {0, 0, 1440, 2400}, {0, 0, 1440, 2400}},
        {4, {80, 125, 150, 240}, {720, 1250, 1440, 2400}, {720, 1200, 1440, 2400}},  // top only
        {5, {72, 120, 150, 250}, {720, 1200, 1500, 2400}, {720, 1200, 1512, 2400}},  // right only
        {3, {60, 120, 144, 250}, {600, 1200, 1440, 2500}, {576, 1200, 1440, 2520}},
        {6, {72, 120, 144, 2000}, {720, 1200, 1440, 14400}, {720, 1200, 1440, 14400}},
    };
    for (bool force : {false, true}) {
        grid.m_force = force;
        for (const Case& c : cases) {
            Put(33, CRect(720, 1200, 1440, 2400));
            EXPECT_EQ(AdjustTo(c.handle, c.pixels), force ? c.snapped : c.free)
                << "handle " << c.handle << (force ? " forced" : "");
            EXPECT_EQ(t.m_nHandle, c.handle);
        }
    }
}

TEST_F(ItemTracker, MoveKeepsTheSizeStaysInsideAndSnapsItsPoint) {
    Put(100, CRect(725, 1205, 1447, 1325));
    // Free: the top-left follows the pixels, the size stays in internal units.
    EXPECT_EQ(AdjustTo(8, CRect(100, 130, 172, 142)), CRect(1000, 1300, 1722, 1420));
    // Pushed back inside the move limit, the size kept.
    EXPECT_EQ(AdjustTo(8, CRect(1400, 1400, 1472, 1412)), CRect(13678, 14000, 14400, 14120));
    grid.m_force = 1;
    struct Case {
        int snap;
        CRect pixels, out;
    };
    const Case cases[] = {
        {8, {100, 130, 172, 142}, {1008, 1320, 1730, 1440}},   // top-left
        {2, {100, 130, 172, 142}, {1006, 1320, 1728, 1440}},   // bottom-right
        {4, {100, 130, 172, 142}, {1000, 1320, 1722, 1440}},   // vertical only
        {7, {100, 130, 172, 142}, {1008, 1300, 1730, 1420}},   // horizontal only
        {-1, {100, 130, 172, 142}, {1008, 1320, 1730, 1440}},  // no zone: top-left
    };
    for (const Case& c : cases) {
        Put(100, CRect(725, 1205, 1447, 1325));
        t.m_nSnapHandle = c.snap;
        EXPECT_EQ(AdjustTo(8, c.pixels), c.out) << "snap " << c.snap;
    }
    // A snap that leaves the limit goes back one grid step.
    Put(33, CRect(0, 0, 100, 100));
    t.m_rectMoveLimit = CRect(0, 0, 1000, 1000);
    t.m_nSnapHandle = 8;
    EXPECT_EQ(AdjustTo(8, CRect(95, 0, 105, 10)), CRect(864, 0, 964, 100));
}

TEST_F(ItemTracker, BaseBottomOptionSnapsAFormItemByItsBottomLeft) {
    CKladeApp app;
    app.m_pOptions = new CKladeOptions;
    grid.m_force = 1;
    for (int baseBottom : {0, 1}) {
        app.m_pOptions->IsBaseBottom = baseBottom;
        for (BYTE kind : {TRACKER_MEDITEM, TRACKER_MEDTEXTBOX}) {
            Put(kind, CRect(725, 1205, 1447, 1305));
            t.m_nSnapHandle = 8;
            CRect want = baseBottom && kind == TRACKER_MEDITEM
                             ? CRect(1008, 1340, 1730, 1440)  // bottom 1400 to 1440
                             : CRect(1008, 1320, 1730, 1420);
            EXPECT_EQ(AdjustTo(8, CRect(100, 130, 172, 140)), want) << baseBottom << " " << int(kind);
        }
    }
}

TEST_F(ItemTracker, KeepVisiblePushesAVanishingSideOutByOneStep) {
    const CSize step(72, 120);
    struct Case {
        BYTE kind;
        int handle;
        CRect in, out;
    };
    const Case cases[] = {
        {33, 4, {0, 600, 720, 600}, {0, 480, 720, 600}},  // top: below one pixel
        {33, 4, {0, 600, 720, 610}, {0, 600, 720, 610}},  // one pixel stays
        {33, 6, {0, 600, 720, 610}, {0, 600, 720, 730}},  // bottom: already at one pixel
        {33, 7, {500, 0, 500, 720}, {428, 0, 500, 720}}, {33, 1, {0, 0, 0, 720}, {0, 0, 72, 720}},
        {31, 6, {0, 0, 720, 0}, {0, 0, 720, 0}},  // a line keeps zero thickness
        {31, 2, {0, 0, 0, 0}, {0, 0, 72, 120}},   // unless both vanish
        {31, 0, {0, 0, 5, 720}, {0, 0, 5, 720}},
    };
    for (const Case& c : cases) {
        Put(c.kind, c.in);
        CRect r = c.in;
        t.KeepVisible(c.handle, r, step, dc.get());
        EXPECT_EQ(r, c.out) << "kind " << int(c.kind) << " handle " << c.handle;
    }
    // Without the force flag nothing is pushed out; the platform keeps one pixel.
    Put(33, CRect(0, 600, 720, 1200));
    CRect pixels(0, 60, 72, 120);
    pixels.top = 120;
    t.AdjustRect(4, &pixels);
    EXPECT_EQ(t.m_rectLP, CRect(0, 1200, 720, 1200));
    EXPECT_EQ(pixels.Height(), 1);
    // Forced, the same drag leaves the object one step high.
    grid.m_force = 1;
    Put(33, CRect(0, 600, 720, 1200));
    pixels = CRect(0, 120, 72, 120);
    t.AdjustRect(4, &pixels);
    EXPECT_EQ(t.m_rectLP, CRect(0, 1080, 720, 1200));
}

// --- handles, masks and hit tests --------------------------------------------------------------

TEST_F(ItemTracker, HandleMasksByKind) {
    struct Case {
        BYTE kind;
        int hatched, handles;
        BYTE ovdType;
        UINT mask;
    };
    const Case cases[] = {
        {33, 0, 1, 0, 0xFF}, {31, 0, 1, 0, 15},  {32, 0, 1, 1, 0},    {32, 0, 1, 0, 0xFF}, {34, 0, 1, 0, 239},
        {35, 0, 1, 0, 127},  {36, 0, 1, 0, 223}, {37, 0, 1, 0, 191},  {38, 0, 1, 0, 110},  {39, 0, 1, 0, 55},
        {40, 0, 1, 0, 205},  {41, 0, 1, 0, 155}, {38, 1, 1, 0, 0xFF}, {100, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Put(c.kind, CRect(0, 0, 2000, 2000));
        t.m_bHatched = c.hatched;
        t.m_bHandles = c.handles;
        t.m_byOvdType = c.ovdType;
        EXPECT_EQ(t.GetHandleMask(), c.mask) << "kind " << int(c.kind);
    }
    // A small object shows its corners only.
    Put(33, CRect(0, 0, 200, 200));
    EXPECT_EQ(t.GetHandleMask(), 15u);
}

TEST_F(ItemTracker, HitTestsFindHandlesUnlessLocked) {
    Put(33, CRect(1000, 1000, 2000, 1600));  // pixels (100, 100)-(200, 160)
    const int s = GetResizeHandle();
    struct Case {
        CPoint p;
        int hit;
    };
    const Case cases[] = {
        {{100, 100}, 0}, {{199, 100}, 1}, {{199, 159}, 2},  {{100, 159}, 3},
        {{150, 100}, 4}, {{199, 130}, 5}, {{150, 159}, 6},  {{100, 130}, 7},
        {{150, 130}, 8}, {{99, 99}, 0},   {{250, 130}, -1}, {{100 + s + 2, 130}, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(t.HitTestHandle(c.p.x, c.p.y), c.hit) << c.p.x << "," << c.p.y;
    t.m_byLock = 1;
    EXPECT_EQ(t.HitTestHandle(100, 100), 8);
    // An open frame without a top has no top handle.
    Put(34, CRect(1000, 1000, 2000, 1600));
    EXPECT_EQ(t.HitTestHandle(150, 100), 8);
    // A line's handles lie outside it, between them nothing is hit.
    Put(31, CRect(1000, 1000, 2000, 1000), 25);
    EXPECT_EQ(t.HitTestHandle(100 - s + 1, 100 - s + 1), 0);
    EXPECT_EQ(t.HitTestHandle(150, 100 - s + 1), -1);
    EXPECT_EQ(t.HitTestHandle(150, 100), 8);
    // The inset moves the handles onto the object's own rectangle.
    Put(33, CRect(1000, 1000, 2000, 1600));
    t.m_nInsetDP = 3;
    CRect h;
    t.GetHandleRect(0, &h);
    EXPECT_EQ(h.TopLeft(), CPoint(102, 102));
}

TEST_F(ItemTracker, ShortSidesKeepTheirSideHandlesBetweenTheCorners) {
    // A one-line form item, 14 pixels high: (100, 100)-(200, 114). The
    // platform's rule leaves its left and right handles out of the mask.
    Put(TRACKER_MEDITEM, CRect(1000, 1000, 2000, 1140));
    EXPECT_EQ(t.GetHandleMask(), 0x5Fu);
    EXPECT_EQ(t.GetKindMask(), 0xFFu);
    struct Case {
        BYTE kind;
        CRect lp;
        CPoint p;
        int hit;
    };
    const CRect flat(1000, 1000, 2000, 1140), narrow(1000, 1000, 1140, 2000);
    const Case cases[] = {
        {TRACKER_MEDITEM, flat, {199, 107}, 5},  // the middle of the right edge
        {TRACKER_MEDITEM, flat, {200, 107}, 5},  // its frame line
        {TRACKER_MEDITEM, flat, {100, 107}, 7},
        {TRACKER_MEDITEM, flat, {199, 101}, 1},  // the corners go first
        {TRACKER_MEDITEM, flat, {199, 113}, 2},
        {TRACKER_MEDITEM, flat, {150, 113}, 6},
        {TRACKER_MEDITEM, flat, {190, 107}, 8},  // inside: a move
        {TRACKER_MEDITEM, narrow, {107, 100}, 4},
        {TRACKER_MEDITEM, narrow, {107, 199}, 6},
        {TRACKER_MEDITEM, narrow, {107, 150}, 8},
        {TRACKER_GROUP, flat, {199, 107}, 5},
        {36, flat, {199, 107}, 8},  // an open frame without its right side
        {TRACKER_MEDITEM, CRect(1000, 1000, 2000, 1040), {199, 102}, 1},  // no room between the corners
    };
    for (const Case& c : cases) {
        Put(c.kind, c.lp);
        EXPECT_EQ(t.HitTestHandle(c.p), c.hit) << int(c.kind) << " at " << c.p.x << "," << c.p.y;
    }
    // Locked: the edge moves the item like its inside.
    Put(TRACKER_MEDITEM, flat);
    t.m_byLock = 1;
    EXPECT_EQ(t.HitTestHandle(199, 107), 8);
    // The right handle's track moves the right side only.
    Put(TRACKER_MEDITEM, flat);
    Drag({{205, 108}, {230, 110}});
    EXPECT_TRUE(t.Track(&w, CPoint(199, 107), TRUE));
    EXPECT_EQ(t.m_nHandle, 5);
    EXPECT_EQ(t.m_rectLP, CRect(1000, 1000, 2310, 1140));
}

TEST_F(ItemTracker, SnapZonesAndCursors) {
    Put(33, CRect(1000, 1000, 3000, 2000));  // pixels (100, 100)-(300, 200)
    auto cursorAt = [&](CPoint p) {
        CPoint screen = p;
        w.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SetCursor(nullptr);
        return t.SetTrackCursor(&w, HTCLIENT) ? ::GetCursor() : nullptr;
    };
    EXPECT_EQ(cursorAt({101, 101}), Cursor(IDC_TRACK_SIZENWSE));
    EXPECT_EQ(cursorAt({298, 101}), Cursor(IDC_TRACK_SIZENESW));
    EXPECT_EQ(cursorAt({200, 101}), Cursor(IDC_TRACK_SIZENS));
    EXPECT_EQ(cursorAt({101, 150}), Cursor(IDC_TRACK_SIZEWE));
    EXPECT_EQ(cursorAt({200, 150}), Cursor(IDC_TRACK_MOVE));
    EXPECT_EQ(cursorAt({350, 150}), nullptr);
    // Forced: the zone near a corner or side names the snapping point.
    grid.m_force = 1;
    const int zone = 3 * GetResizeHandle();
    struct Case {
        CPoint p;
        UINT cursor;
    };
    const Case cases[] = {
        {{300 - zone + 2, 200 - zone + 2}, IDC_TRACK_SNAP_BOTTOMRIGHT},
        {{100 + zone - 2, 100 + zone - 2}, IDC_TRACK_SNAP_TOPLEFT},
        {{200, 100 + zone - 2}, IDC_TRACK_SNAP_TOP},
        {{100 + zone - 2, 150}, IDC_TRACK_SNAP_LEFT},
        {{200, 150}, IDC_TRACK_MOVE},
    };
    for (const Case& c : cases) EXPECT_EQ(cursorAt(c.p), Cursor(c.cursor)) << c.cursor;
    EXPECT_EQ(t.m_nHandleSize, 6);  // the zone test puts the handle size back
    // An ellipse has no corner zones; Ctrl shows the copy cursor.
    t.m_byKind = TRACKER_ELLIPSE;
    EXPECT_EQ(cursorAt({300 - zone + 2, 200 - zone + 2}), Cursor(IDC_TRACK_MOVE));
    plat::wnd::InjectKey(VK_CONTROL, true, w.m_hWnd);
    EXPECT_EQ(cursorAt({200, 150}), Cursor(IDC_TRACK_COPY));
    plat::wnd::InjectKey(VK_CONTROL, false, w.m_hWnd);
    // No cursor while the in-place editor is open, nor for another hit code.
    t.m_bNoCursor = 1;
    EXPECT_EQ(cursorAt({200, 150}), nullptr);
    t.m_bNoCursor = 0;
    EXPECT_FALSE(t.SetTrackCursor(&w, HTCAPTION));
    for (UINT id : {192u, 193u, 194u, 195u, 196u, 197u, 198u, 199u, 200u, 296u, 297u, 298u, 299u, 300u})
        EXPECT_NE(Cursor(id), nullptr) << id;
}

// --- tracks -----------------------------------------------------------------------------------

TEST_F(ItemTracker, MoveTrackFollowsThePointerAndLeavesNoBand) {
    Put(33, CRect(1000, 1000, 2000, 1600));
    QImage before = Image();
    Drag({{155, 135}, {170, 150}, {175, 152}});
    EXPECT_TRUE(t.Track(&w, CPoint(150, 130), TRUE));
    EXPECT_EQ(t.m_rectLP, CRect(1250, 1220, 2250, 1820));
    EXPECT_EQ(t.m_rect, CRect(125, 122, 225, 182));
    EXPECT_EQ(t.m_nHandle, 8);
    EXPECT_EQ(w.moves, 3);
    EXPECT_EQ(w.stops, 1);
    ASSERT_FALSE(w.rulers.empty());
    EXPECT_EQ(w.rulers.back(), CRect(1250, 1220, 2250, 1820));
    EXPECT_TRUE(w.outlines.empty());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Image(), before);
    // A line's own band is erased as well.
    Put(31, CRect(1000, 1000, 2000, 1600), 25);
    Drag({{155, 135}, {190, 170}});
    EXPECT_TRUE(t.Track(&w, CPoint(202, 162), TRUE));  // the handle outside the corner
    EXPECT_EQ(t.m_nHandle, 2);
    EXPECT_EQ(Image(), before);
}

TEST_F(ItemTracker, EscapeOrTheRightButtonRestores) {
    for (bool escape : {true, false}) {
        Put(33, CRect(1000, 1000, 2000, 1600));
        QImage before = Image();
        Mouse(WM_MOUSEMOVE, 170, 150);
        if (escape)
            plat::wnd::InjectKey(VK_ESCAPE, true, w.m_hWnd);
        else
            plat::wnd::InjectMouse(w.m_hWnd, WM_RBUTTONDOWN, CPoint(170, 150), MK_LBUTTON);
        EXPECT_FALSE(t.Track(&w, CPoint(150, 130), TRUE));
        EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 160));
        EXPECT_EQ(Image(), before);
        EXPECT_EQ(w.stops, escape ? 1 : 2);
        plat::wnd::InjectKey(VK_ESCAPE, false, w.m_hWnd);
        plat::wnd::InjectMouse(w.m_hWnd, WM_RBUTTONUP, CPoint(170, 150));
        plat::wnd::InjectMouse(w.m_hWnd, WM_LBUTTONUP, CPoint(170, 150));
        plat::wnd::PumpMessages();
    }
    // No track while another window holds the capture, none from outside.
    Put(33, CRect(1000, 1000, 2000, 1600));
    EXPECT_FALSE(t.Track(&w, CPoint(350, 250), TRUE));
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    other.SetCapture();
    EXPECT_FALSE(t.Track(&w, CPoint(150, 130), TRUE));
    ReleaseCapture();
    other.DestroyWindow();
}

TEST_F(ItemTracker, LockedHandleStartsAMove) {
    Put(33, CRect(1000, 1000, 2000, 1600));
    t.m_byLock = 1;
    Drag({{120, 110}});
    EXPECT_TRUE(t.Track(&w, CPoint(100, 100), TRUE));
    EXPECT_EQ(t.m_nHandle, 8);
    EXPECT_EQ(t.m_rectLP, CRect(1200, 1100, 2200, 1700));
}

TEST_F(ItemTracker, CtrlSwitchesTheCopyCursorDuringAMove) {
    Put(33, CRect(1000, 1000, 2000, 1600));
    CPoint screen(155, 135);
    w.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    plat::wnd::PumpMessages();
    ::SetCursor(Cursor(IDC_TRACK_MOVE));
    // Ctrl goes down during the move, and up again.
    std::vector<HCURSOR> seen;
    w.onMove = [&](int n) {
        seen.push_back(::GetCursor());
        if (n == 0) plat::wnd::InjectKey(VK_CONTROL, false, w.m_hWnd);
        Mouse(n == 0 ? WM_MOUSEMOVE : WM_LBUTTONUP, 161, 141);
    };
    plat::wnd::InjectKey(VK_CONTROL, true, w.m_hWnd);
    Mouse(WM_MOUSEMOVE, 160, 140);
    EXPECT_TRUE(t.Track(&w, CPoint(150, 130), TRUE));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Cursor(IDC_TRACK_COPY));
    EXPECT_EQ(seen[1], Cursor(IDC_TRACK_MOVE));
}

TEST_F(ItemTracker, AutoScrollTurnsOnRedrawModeAndTimersFollow) {
    Put(30, CRect(1000, 1000, 2000, 1600));
    QImage before = Image();
    // The site does what the view does once the pointer leaves it.
    w.onMove = [&](int n) {
        if (n == 1) {
            t.m_bRedraw = 1;
            t.m_rectDrawn = t.m_rectLP;
            w.PostMessage(WM_TIMER, 1);
        }
    };
    w.onTimer = [&] { Mouse(WM_LBUTTONUP, 420, 140); };
    Mouse(WM_MOUSEMOVE, 160, 140);
    Mouse(WM_MOUSEMOVE, 420, 140);
    EXPECT_TRUE(t.Track(&w, CPoint(150, 130), TRUE));
    EXPECT_EQ(w.timers, std::vector<UINT_PTR>{1});
    // The outline is invalidated after the move outside and after the timer.
    ASSERT_EQ(w.outlines.size(), 2u);
    EXPECT_EQ(w.outlines[0].first, CRect(3700, 1100, 4700, 1700));
    EXPECT_EQ(w.outlines[0].second, CRect(1100, 1100, 2100, 1700));
    EXPECT_EQ(w.outlineTools[0], TRACKER_ELLIPSE);
    EXPECT_EQ(t.m_bRedraw, 0);
    EXPECT_TRUE(t.m_rectDrawn.IsRectEmpty());
    // The band inverted before redraw mode began stays for the view's
    // repaint: the first outline it is asked to invalidate is where it lies.
    EXPECT_NE(Image(), before);
}

TEST_F(ItemTracker, GroupTracksItsOwnRectangleAndKeepsTheMargins) {
    Put(TRACKER_GROUP, CRect(1000, 1000, 2000, 1600));
    t.m_nMarginTop = t.m_nMarginLeft = 100;
    t.m_nMarginBottom = t.m_nMarginRight = 200;
    t.m_nMarginTopDP = t.m_nMarginLeftDP = 10;
    t.m_nMarginBottomDP = t.m_nMarginRightDP = 20;
    Drag({{160, 140}});
    EXPECT_TRUE(t.Track(&w, CPoint(150, 130), TRUE));
    EXPECT_EQ(t.m_rectLP, CRect(1200, 1200, 1900, 1500));
    EXPECT_EQ(t.m_rect, CRect(110, 110, 210, 170));
    EXPECT_EQ(w.rulers.back(), CRect(1100, 1100, 2100, 1700));
}

TEST_F(ItemTracker, MultipleSelectionFrameIsDrawnInPixels) {
    Put(TRACKER_MULTI, CRect(1000, 1000, 2000, 1600));
    CDC* paint = dc.get();
    paint->SetMapMode(MM_TEXT);
    paint->FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    SetDrawDC(paint->GetSafeHdc(), kZoom, kZoom, 720);
    t.Draw(paint);
    QImage img = Image();
    EXPECT_EQ(img.pixelColor(100, 100).rgb() & 0xFFFFFF, 0u);  // a handle's frame at the corner
    EXPECT_NE(img.pixelColor(150, 130).rgb() & 0xFFFFFF, 0u);  // nothing inside
    EXPECT_EQ(paint->GetMapMode(), MM_ANISOTROPIC);            // the context is restored
}

}  // namespace
