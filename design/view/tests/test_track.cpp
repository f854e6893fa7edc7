// The limits of a drawing track per tool category: the edit area, the fixed
// and minimum heights, the width limit, the partition, the grid and the
// square rule; and the outline repaint of a scrolled track.
#include "registrydata.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct TrackForm : ViewForm {
    CSize edit;
    TrackForm() {
        if (!view) return;
        Build();
        Resize(500, 340);
        edit = ::GetEditSize();
        doc->GetRegData()->SetData(RegKey(REGSEC_FONT, "Size"), static_cast<unsigned short>(200));
        doc->GetRegData()->SetData(RegKey(REGSEC_OVDSTR_FONT, "Size"), static_cast<unsigned short>(150));
    }
    // The track of a tool from start to end: the answer and the end.
    std::pair<int, CPoint> Track(int tool, CPoint start, CPoint end, CPoint* clampedStart = nullptr) {
        doc->SetTool(tool);
        const int allowed = view->IsTrackAllowed(start, end);
        if (clampedStart) *clampedStart = start;
        return {allowed, end};
    }
};

// The body partition lies from 720 to 2160 on the page.
constexpr int kBodyTop = 720;
constexpr int kBodyBottom = 2160;

}  // namespace

TEST(ViewTrack, LimitsPerToolCategory) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    const int E = f.edit.cx;
    struct Case {
        const char* name;
        int tool;
        CPoint start, end;
        int allowed;
        CPoint result;
    };
    const Case cases[] = {
        {"an item takes the font's height", 1, {500, 800}, {900, 850}, 1, {900, 1000}},
        {"OCR-B is 120 high", 11, {500, 800}, {900, 1500}, 1, {900, 920}},
        {"an item stops 16200 to the left", 1, {20100, 800}, {100, 900}, 1, {3900, 1000}},
        {"and 16200 to the right", 1, {100, 800}, {20000, 900}, 1, {16300, 1000}},
        {"the edit area bounds the end", 2, {E - 100, 800}, {E + 500, 900}, 1, {E, 1000}},
        {"a text box pulled 10 down is 200 high", 14, {500, 800}, {900, 810}, 1, {900, 1000}},
        {"a text box pulled 10 up", 14, {500, 1500}, {900, 1490}, 1, {900, 1300}},
        {"a text box stays in its partition", 14, {500, 800}, {900, 5000}, 1, {900, kBodyBottom}},
        {"a bar code outside every partition", 4, {500, 3000}, {900, 3200}, 0, {900, 3200}},
        {"a bar code stops at its partition's top", 4, {500, 800}, {900, 100}, 1, {900, kBodyTop}},
        {"a partition line stays in its partition", 18, {500, 800}, {900, 4000}, 1, {900, kBodyBottom}},
        {"a partition frame above the top", 19, {500, 800}, {900, 300}, 1, {900, kBodyTop}},
        {"an overlay text box takes its font's height", 29, {500, 800}, {900, 810}, 1, {900, 950}},
        {"an overlay text box level with its start", 29, {500, 800}, {900, 800}, 1, {900, 650}},
        {"an overlay text box near the top goes down", 29, {500, 100}, {900, 90}, 1, {900, 250}},
        {"an overlay line is free", 31, {500, 800}, {9000, 7000}, 1, {9000, 7000}},
        {"no tool draws a free rectangle", 0, {-50, 800}, {900, -70}, 1, {900, 0}},
    };
    for (const Case& c : cases) {
        const auto [allowed, end] = f.Track(c.tool, c.start, c.end);
        EXPECT_EQ(allowed, c.allowed) << c.name;
        if (allowed) {
            EXPECT_EQ(end, c.result) << c.name;
        }
    }
    // With the base at the bottom an item grows upwards from the press.
    f.doc->SetBaseBottom(1);
    EXPECT_EQ(f.Track(1, {500, 800}, {900, 850}).second, CPoint(900, 600));
    f.doc->SetBaseBottom(0);
    // Both points lie in the edit area.
    CPoint start;
    f.Track(31, {-10, E + 10}, {10, 10}, &start);
    EXPECT_EQ(start, CPoint(0, f.edit.cy));
}

TEST(ViewTrack, GridSnapKeepsTheMinimumHeight) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    CGrid* grid = f.doc->GetGrid();
    grid->m_force = 1;
    grid->SetUnit(GRIDUNIT_FIXED);
    grid->SetForceInterval(100, 100);
    // A bar code's end snaps to the 100-unit grid.
    EXPECT_EQ(f.Track(4, {500, 800}, {930, 1240}).second, CPoint(900, 1200));
    // A text box whose snap would leave it lower than its font keeps its y.
    EXPECT_EQ(f.Track(14, {500, 820}, {930, 1030}).second, CPoint(900, 1030));
    EXPECT_EQ(f.Track(14, {500, 820}, {930, 1090}).second, CPoint(900, 1100));
    grid->m_force = 0;
    EXPECT_EQ(f.Track(4, {500, 800}, {930, 1240}).second, CPoint(930, 1240));
}

TEST(ViewTrack, SquareRule) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    // An ellipse in an overlay of type 2 stays a circle without Shift.
    f.ovd->SetOvdType(0);
    EXPECT_EQ(f.Track(30, {500, 800}, {900, 1600}).second, CPoint(900, 1600));
    f.ovd->SetOvdType(2);
    f.doc->SetTool(30);
    EXPECT_EQ(f.view->IsSquareTrack(), 1);
    EXPECT_EQ(f.Track(30, {500, 800}, {900, 1600}).second, CPoint(900, 1200));
    EXPECT_EQ(f.Track(30, {900, 800}, {100, 900}).second, CPoint(800, 900));
    f.ovd->SetOvdType(0);
    // Frames are square while Shift is held.
    f.doc->SetTool(35);
    EXPECT_EQ(f.view->IsSquareTrack(), 0);
    plat::wnd::InjectKey(VK_SHIFT, true, f.view->m_hWnd);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->IsSquareTrack(), 1);
    EXPECT_EQ(f.Track(35, {500, 800}, {1500, 1200}).second, CPoint(900, 1200));
    f.doc->SetTool(1);
    EXPECT_EQ(f.view->IsSquareTrack(), 0);
    plat::wnd::InjectKey(VK_SHIFT, false, f.view->m_hWnd);
    plat::wnd::PumpMessages();
}

TEST(ViewTrack, ScrolledTrackRepaintsItsOutlines) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    // Only while the view holds the capture in a drawing drag.
    f.view->SetTrackScrolled(TRUE);
    EXPECT_FALSE(f.view->m_bTrackScrolled);
    f.view->SetDragMode(DRAGMODE_TRACK);
    f.view->SetTrackScrolled(TRUE);
    EXPECT_TRUE(f.view->m_bTrackScrolled);
    f.view->m_rcTrack = CRect(1, 2, 3, 4);
    f.view->SetTrackScrolled(FALSE);
    EXPECT_FALSE(f.view->m_bTrackScrolled);
    EXPECT_TRUE(f.view->m_rcTrack.IsRectEmpty());
    f.view->SetDragMode(0);

    // Old and new outline, one pixel out: both repaint (a frame only along
    // its edges, a line its whole rectangle).
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    const CRect old(720, 720, 1440, 1440);  // pixels 151..247 across, 117..213 down
    for (int tool : {0, 31}) {
        f.Validate();
        CPoint start(1440, 1440), end(2160, 2160);
        f.view->InvalidateTrackOutline(dc.get(), start, end, old, tool, FALSE);
        EXPECT_EQ(f.Dirty(), CRect(150, 116, 344, 310)) << tool;
    }
    // With the check, a track the tool does not allow repaints nothing.
    f.doc->SetTool(4);
    f.Validate();
    CPoint start(500, 3000), end(900, 3200);
    f.view->InvalidateTrackOutline(dc.get(), start, end, old, 4, TRUE);
    EXPECT_EQ(f.Dirty(), CRect(0, 0, 0, 0));
}

TEST(ViewTrack, MouseMovesRedrawTheTrack) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    CKladeView* v = f.view;
    f.doc->SetTool(0);
    const QImage bare = f.Paint();
    v->SetDragMode(DRAGMODE_TRACK);
    v->m_ptPress = v->m_ptCurrent = CPoint(720, 720);
    std::unique_ptr<CClientDC> dc = v->CreateDrawDC();
    // Two moves: the first track is inverted away as the second comes.
    v->MoveDrawTrack(dc.get(), CPoint(55 + 192, 21 + 192));
    EXPECT_EQ(v->m_ptCurrent, CPoint(1440, 1440));
    v->MoveDrawTrack(dc.get(), CPoint(55 + 144, 21 + 144));
    EXPECT_EQ(v->m_ptCurrent, CPoint(1080, 1080));
    EXPECT_EQ(v->m_rcTrack, CRect(720, 720, 1080, 1080));
    // Back to the press point and once more over it: the picture is as it was.
    v->MoveDrawTrack(dc.get(), CPoint(55 + 96, 21 + 96));
    v->DrawTrack(dc.get(), v->m_ptPress, v->m_ptCurrent, TRUE);
    dc.reset();
    EXPECT_EQ(plat::wnd::BackingImage(v->m_hWnd)->copy(), bare);
    // Scrolled under the pointer, the track repaints through invalidation.
    v->SetTrackScrolled(TRUE);
    f.Validate();
    dc = v->CreateDrawDC();
    v->MoveDrawTrack(dc.get(), CPoint(55 + 192, 21 + 192));
    EXPECT_FALSE(f.Dirty().IsRectEmpty());
    // Losing the focus cancels the track and gives the capture back.
    v->CancelDrawTrack();
    EXPECT_EQ(v->m_nDragMode, 0);
    EXPECT_FALSE(v->m_bTrackScrolled);
    EXPECT_NE(CWnd::GetCapture(), v);
}
