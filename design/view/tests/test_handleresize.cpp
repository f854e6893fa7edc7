// A selected one-line form item dragged by its handles with real input: the
// right, bottom and bottom-right handles resize it with its left and top
// edges in place, each one resize undo step that takes the size back, and a
// drag inside moves it.
#include "plat/msgseam.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct HandleForm : ViewForm {
    std::unique_ptr<CClientDC> dc;
    CMedItem* amount = nullptr;
    HandleForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        dc = view->CreateDrawDC();
        amount = mng->SearchItem("Amount", 0);
    }
    // The item's rectangle in the view's pixels.
    CRect Pixels() {
        CRect part;
        mng->GetPartRect(mng->SearchGroup(amount), part);
        CRect r = amount->GetItmRect();
        r.OffsetRect(part.TopLeft());
        dc->LPtoDP(&r);
        return r;
    }
    void Mouse(UINT msg, CPoint p) {
        plat::wnd::InjectMouse(view->m_hWnd, msg, p, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON);
    }
    // A click that selects the item, then a press at 'from' dragged by 'by'
    // in steps.
    void Drag(CPoint from, CSize by) {
        const CPoint centre = Pixels().CenterPoint();
        Mouse(WM_LBUTTONDOWN, centre);
        Mouse(WM_LBUTTONUP, centre);
        plat::wnd::PumpMessages();
        Mouse(WM_LBUTTONDOWN, from);
        for (int i = 1; i <= 4; ++i) Mouse(WM_MOUSEMOVE, from + CSize(by.cx * i / 4, by.cy * i / 4));
        Mouse(WM_LBUTTONUP, from + by);
        plat::wnd::PumpMessages();
    }
};

TEST(ViewHandleResize, HandlesResizeKeepingTheOppositeEdgesAndUndoTakesTheSizeBack) {
    HandleForm f;
    ASSERT_NE(f.view, nullptr);
    const CRect r = f.Pixels();
    ASSERT_LE(r.Height(), 3 * GetResizeHandle()) << "the item must be one line high";
    const CPoint pos = f.amount->GetItmPos();
    const CSize frame = f.amount->GetItmFrame();
    struct Case {
        const char* handle;
        CPoint press;
        CSize by;
        bool wider, taller;
    };
    const Case cases[] = {
        {"right", {r.right - 1, r.top + r.Height() / 2}, {30, 0}, true, false},
        {"right, on the frame line outside", {r.right, r.top + r.Height() / 2}, {30, 0}, true, false},
        {"bottom", {r.left + r.Width() / 2, r.bottom - 1}, {0, 20}, false, true},
        {"bottom-right", {r.right - 1, r.bottom - 1}, {30, 20}, true, true},
    };
    for (const Case& c : cases) {
        const int steps = f.UndoSteps();
        f.Drag(c.press, c.by);
        EXPECT_EQ(f.amount->GetItmPos(), pos) << c.handle;
        EXPECT_EQ(f.amount->GetItmFrame().cx > frame.cx, c.wider) << c.handle;
        EXPECT_EQ(f.amount->GetItmFrame().cy > frame.cy, c.taller) << c.handle;
        ASSERT_EQ(f.UndoSteps(), steps + 1) << c.handle;
        EXPECT_EQ(f.NewestKind(), 6) << c.handle;
        f.doc->UndoRedo(FALSE);
        EXPECT_EQ(f.amount->GetItmFrame(), frame) << c.handle;
        EXPECT_EQ(f.amount->GetItmPos(), pos) << c.handle;
    }
    // Inside, a little left of the right edge: the item moves, its size stays.
    f.Drag({r.right - 3 * GetResizeHandle(), r.top + r.Height() / 2}, {30, 0});
    EXPECT_GT(f.amount->GetItmPos().x, pos.x);
    EXPECT_EQ(f.amount->GetItmFrame(), frame);
    EXPECT_EQ(f.NewestKind(), 5);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
