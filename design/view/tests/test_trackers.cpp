// The trackers as the form view paints them: the frame of a multiple
// selection, that frame left at its old place while it is dragged, and the
// bands the view paints itself while a track auto-scrolls (a line, an open
// frame, a group with its margins).
#include "goldenimage.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct TrackerForm : ViewForm {
    TrackerForm() {
        if (!view) return;
        Build();
        Resize(500, 340);
        view->SetZoom(50);
    }
    // Puts m_tracker on a layout rectangle with a kind, as the mouse editing does.
    void Put(CItemTracker& tracker, int kind, CRect layout) {
        tracker.Reset();
        tracker.m_byKind = static_cast<BYTE>(kind);
        tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
        tracker.m_rectLP = layout;
        std::unique_ptr<CClientDC> dc = view->CreateDrawDC();
        dc->LPtoDP(&layout);
        tracker.m_rect = layout;
    }
};

}  // namespace

TEST(ViewTrackers, EachKindAsThePaintShowsIt) {
    TrackerForm f;
    ASSERT_NE(f.view, nullptr);
    CItemTracker& tracker = f.view->m_tracker;
    const QImage bare = f.Paint();
    // The frame of a multiple selection.
    f.Put(tracker, TRACKER_MULTI, CRect(300, 900, 3500, 2000));
    qivtest::ExpectGolden("tracker_multi", f.Paint());
    // Dragged: the old frame stays where it was, the moving one is the loop's.
    f.Put(f.view->m_frameTracker, TRACKER_MULTI, CRect(300, 900, 3500, 2000));
    tracker.m_byKind = TRACKER_MULTIDRAG;
    tracker.m_rectLP = CRect(1300, 1200, 4500, 2300);
    qivtest::ExpectGolden("tracker_multidrag", f.Paint());
    f.view->m_frameTracker.Reset();
    // While a track auto-scrolls the view paints the band at the tracker's
    // rectangle: a line, an open frame, a group with its margins.
    struct Case {
        const char* name;
        int kind;
        CRect rect;
    };
    const Case cases[] = {
        {"tracker_line", TRACKER_LINE, CRect(3900, 1900, 5400, 1900)},
        {"tracker_openframe", 35, CRect(3900, 200, 5400, 1600)},
        {"tracker_group", TRACKER_GROUP, CRect(200, 150, 2200, 520)},
    };
    for (const Case& c : cases) {
        f.Put(tracker, c.kind, c.rect);
        if (c.kind == TRACKER_GROUP) {
            tracker.m_nMarginTop = tracker.m_nMarginBottom = 40;
            tracker.m_nMarginLeft = tracker.m_nMarginRight = 60;
        }
        tracker.m_bRedraw = 1;
        const QImage image = f.Paint();
        qivtest::ExpectGolden(c.name, image);
        EXPECT_EQ(tracker.m_rectDrawn, tracker.m_rectLP) << c.name;
        tracker.m_bRedraw = 0;
    }
    // Cleared, nothing of them is painted.
    f.view->ClearTrackers();
    EXPECT_EQ(f.Paint(), bare);
}

TEST(ViewTrackers, AutoScrollDuringATrackTurnsOnRedrawMode) {
    TrackerForm f;
    ASSERT_NE(f.view, nullptr);
    CItemTracker& tracker = f.view->m_tracker;
    f.Put(tracker, TRACKER_MULTI, CRect(300, 900, 3500, 2000));
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    auto pointer = [&](CPoint client) {
        f.view->ClientToScreen(&client);
        SetCursorPos(client.x, client.y);
    };
    // Inside the editing area nothing scrolls.
    pointer(CPoint(200, 150));
    f.view->TrackAutoScroll(dc.get(), FALSE);
    EXPECT_EQ(f.view->m_nTimer, 0u);
    EXPECT_EQ(tracker.m_bRedraw, 0);
    // Over the left ruler and above the top one: left and up, in redraw mode.
    pointer(CPoint(20, 10));
    f.view->TrackAutoScroll(dc.get(), FALSE);
    EXPECT_EQ(f.view->m_byAutoScroll, AUTOSCROLL_LEFT | AUTOSCROLL_UP);
    EXPECT_EQ(f.view->m_nTimer, 1u);
    EXPECT_EQ(f.view->m_ptAutoScroll, CPoint(20, 10));
    EXPECT_EQ(tracker.m_bRedraw, 1);
    EXPECT_EQ(tracker.m_rectDrawn, tracker.m_rectLP);
    // The release stops it.
    f.view->TrackAutoScroll(dc.get(), TRUE);
    EXPECT_EQ(f.view->m_nTimer, 0u);
}
