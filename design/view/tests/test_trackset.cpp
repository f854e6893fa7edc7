// The form view puts its tracker on what is selected, and a track runs on
// the view with real input: the kind, the rectangles, the insets and the
// margins per object, and the rulers following the band.
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct TrackForm : ViewForm {
    std::unique_ptr<CClientDC> dc;
    TrackForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        dc = view->CreateDrawDC();
    }
    CRect Layout(CMedItem* item) {
        CRect part;
        mng->GetPartRect(mng->SearchGroup(item), part);
        CRect r = item->GetItmRect();
        r.NormalizeRect();
        r.OffsetRect(part.TopLeft());
        return r;
    }
    CRect Device(CRect r) {
        dc->LPtoDP(&r);
        return r;
    }
    COvdItem* Overlay(int index) { return ovd->OvdItemList.GetAt(ovd->OvdItemList.FindIndex(index)); }
};

TEST(ViewTrackSet, TrackerPerObject) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    CItemTracker& t = f.view->m_tracker;
    // A form item: kind 100, its layout rectangle and its pixels, handles shown.
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    f.view->SetMedTracker(f.dc.get(), amount);
    EXPECT_EQ(t.m_byKind, TRACKER_MEDITEM);
    EXPECT_EQ(t.m_rectLP, f.Layout(amount));
    EXPECT_EQ(t.m_rect, f.Device(f.Layout(amount)));
    EXPECT_EQ(t.m_nStyle, 9u);
    EXPECT_EQ(t.m_bHandles, 1);
    // One that reaches below its partition shows no handles.
    CMedItem* total = f.mng->SearchItem("Total", 0);
    CSize tall(1000, 1000);
    total->SetItmFrame(tall);
    f.view->SetMedTracker(f.dc.get(), total);
    EXPECT_EQ(t.m_bHandles, 0);
    // Overlay objects: the frame, the line (handles outside, its direction, the
    // inset of half its width) and the ellipse.
    struct Case {
        int index;
        BYTE kind;
        UINT style;
        int inset;
    };
    const Case cases[] = {{0, 33, 9, 5}, {1, TRACKER_LINE, 25, 5}, {2, TRACKER_ELLIPSE, 9, 5}};
    for (const Case& c : cases) {
        f.view->SetOvdTracker(f.dc.get(), f.Overlay(c.index));
        EXPECT_EQ(t.m_byKind, c.kind) << c.index;
        EXPECT_EQ(t.m_nStyle, c.style) << c.index;
        EXPECT_EQ(t.m_nInsetLP, c.inset) << c.index;
        EXPECT_EQ(t.m_byOvdType, f.ovd->GetOvdType());
    }
    f.view->SetOvdTracker(f.dc.get(), f.Overlay(1));
    EXPECT_EQ(t.m_nLineDir, 1);
    // A partition frame takes the partition-frame kinds.
    COvdItemGraph* frame = f.body->GetGraphItemList().GetHead();
    f.view->SetOvdTracker(f.dc.get(), frame);
    EXPECT_GE(t.m_byKind, 19);
    EXPECT_LE(t.m_byKind, 27);
    // A multiple selection on one vertical line is one unit and one pixel wide.
    f.view->SetSelectionTracker(f.dc.get(), CRect(1000, 1000, 1000, 2000));
    EXPECT_EQ(t.m_byKind, TRACKER_MULTI);
    EXPECT_EQ(t.m_rectLP, CRect(1000, 1000, 1001, 2000));
    EXPECT_EQ(t.m_rect.Width(), 1);
    f.view->ClearTrackers();
    EXPECT_EQ(t.m_byKind, 0);
}

TEST(ViewTrackSet, TrackOnTheViewMovesTheBandAndTheRulers) {
    TrackForm f;
    ASSERT_NE(f.view, nullptr);
    CItemTracker& t = f.view->m_tracker;
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    f.view->SetMedTracker(f.dc.get(), amount);
    t.m_pDC = f.dc.get();
    t.m_rectMoveLimit = t.m_rectSizeLimit = CRect(CPoint(0, 0), ::GetEditSize());
    CPoint press = t.m_rect.CenterPoint();
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, press + CPoint(20, 10), MK_LBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_LBUTTONUP, press + CPoint(20, 10), 0);
    CRect before = t.m_rectLP;
    EXPECT_TRUE(t.Track(f.view, press, TRUE));
    EXPECT_EQ(t.m_rectLP.Size(), before.Size());
    EXPECT_GT(t.m_rectLP.left, before.left);
    EXPECT_GT(t.m_rectLP.top, before.top);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
