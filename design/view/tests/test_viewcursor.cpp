// The form view's cursor by tool: the cross, the pencil, the rounded-corner
// tool's corner cursors, and the tracker's cursor over the selected object;
// the tools' cursors are the program's resources.
#include "itemtracker.h"
#include "plat/resource.h"
#include "viewcursors.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct CursorForm : ViewForm {
    CursorForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
    }
    // The cursor the view sets with the pointer at a layout point.
    HCURSOR At(CPoint layout) {
        std::unique_ptr<CClientDC> dc = view->CreateDrawDC();
        dc->LPtoDP(&layout);
        view->ClientToScreen(&layout);
        ::SetCursorPos(layout.x, layout.y);
        ::SetCursor(nullptr);
        view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view->m_hWnd),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    }
    static HCURSOR Own(UINT id) {
        return ::LoadCursor(plat::res::ModuleHandle("qivdesign"), MAKEINTRESOURCE(id));
    }
};

TEST(ViewCursor, ByToolAndOverTheSelection) {
    CursorForm f;
    ASSERT_NE(f.view, nullptr);
    const CPoint empty(9000, 9000);
    struct Case {
        int tool;
        HCURSOR cursor;
    };
    const Case cases[] = {
        {1, ::LoadCursor(nullptr, IDC_CROSS)},  // an item tool
        {18, f.Own(IDC_VIEW_PENCIL)},           // a partition line
        {30, f.Own(IDC_VIEW_PENCIL)},           // an overlay ellipse
        {44, f.Own(IDC_VIEW_ROUNDCORNER)},      // the rounded corner, over nothing
        {0, ::LoadCursor(nullptr, IDC_ARROW)},
    };
    for (const Case& c : cases) {
        f.doc->SetTool(c.tool);
        EXPECT_EQ(f.At(empty), c.cursor) << c.tool;
    }
    // The rounded-corner tool over a square corner of an overlay frame.
    f.doc->SetTool(44);
    EXPECT_EQ(f.At(CPoint(3905, 205)), f.Own(IDC_VIEW_ROUND_TOPLEFT));
    EXPECT_EQ(f.At(CPoint(5395, 1595)), f.Own(IDC_VIEW_ROUND_BOTTOMRIGHT));
    // With no tool, the tracker's cursor over the selected item only.
    f.doc->SetTool(0);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    f.mng->AddMedItemSelect(amount);
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    f.view->SetMedTracker(dc.get(), amount);
    CRect part;
    f.mng->GetPartRect(f.body, part);
    CRect item = amount->GetItmRect();
    item.OffsetRect(part.TopLeft());
    EXPECT_EQ(f.At(item.CenterPoint()), f.Own(IDC_TRACK_MOVE));
    EXPECT_EQ(f.At(empty), ::LoadCursor(nullptr, IDC_ARROW));
}

TEST(ViewCursor, ToolCursorsLoadFromTheProgram) {
    plat::wnd::EnsureApplication();
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    for (UINT id = IDC_VIEW_PENCIL; id <= IDC_VIEW_SQUARE_BOTTOMRIGHT; ++id) {
        HCURSOR cursor = CursorForm::Own(id);
        EXPECT_NE(cursor, nullptr) << id;
        EXPECT_NE(cursor, arrow) << id;
    }
}

}  // namespace
