// The form view's keys, its context menus and going to an item, with input
// from the platform's queue as a person's keys and buttons arrive.
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "mainstatus.h"
#include "plat/msgseam.h"
#include "plat/winapp.h"
#include "viewfixture.h"
#include "viewres.h"

using viewtest::ViewForm;

namespace {

// Input goes through Key and is pumped at once, so its effects can be read on the next line. The
// dc keeps the origin it had when it was made; after a scroll, make a new one before converting
// points.
struct KeyForm : ViewForm {
    std::unique_ptr<CClientDC> dc;
    KeyForm(int width = 800, int height = 600) {
        // Without a view the dc stays null too, so each test asserts the view before it uses
        // anything else.
        if (!view) return;
        Build();
        Resize(width, height);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        view->SetFocus();
        dc = view->CreateDrawDC();
    }
    void Key(UINT vk, bool shift = false) {
        plat::wnd::InjectKeyStroke(vk, shift, false, view->m_hWnd);
        plat::wnd::PumpMessages();
    }
    void Select(const char* name) {
        doc->ClearSelect(1);
        if (name) mng->AddMedItemSelect(mng->SearchItem(name, 0));
    }
    // Gives "-" for no selection as well as for several items, so a name means exactly one
    // selected item.
    CString Selected() {
        return mng->GetSelectList().GetCount() == 1 ? mng->GetSelectList().GetHead()->GetItemName()
                                                    : CString("-");
    }
    CPoint Device(CMedItem* item) { return ItemCentre(dc.get(), item); }
    CPoint Scroll() { return CPoint(view->GetScrollPos(SB_HORZ), view->GetScrollPos(SB_VERT)); }
};

TEST(ViewKeys, ArrowsScrollWithoutASelectionAndMoveOne) {
    KeyForm f;
    ASSERT_NE(f.view, nullptr);
    struct Case {
        const char* name;
        const char* selected;
        UINT key;
        CPoint scroll;  // the scroll bars' move
        CPoint moved;   // the item's move
    } cases[] = {
        {"down scrolls", nullptr, VK_DOWN, {0, 20}, {0, 0}},
        {"right scrolls", nullptr, VK_RIGHT, {20, 0}, {0, 0}},
        {"page down", nullptr, VK_NEXT, {0, -1}, {0, 0}},
        {"right moves", "Amount", VK_RIGHT, {0, 0}, {1, 0}},
        {"up moves", "Amount", VK_UP, {0, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Select(c.selected);
        CMedItem* amount = f.mng->SearchItem("Amount", 0);
        // Moves are measured from here for each row, since Amount keeps the place an earlier row
        // gave it.
        const CPoint at = amount->GetItmPos(), scroll = f.Scroll();
        f.Key(c.key);
        const CPoint now = f.Scroll() - scroll, moved = amount->GetItmPos() - at;
        EXPECT_EQ(now.x, c.scroll.x);
        // A negative scroll.y in the table is a marker, not a distance: the page step need only
        // exceed 100 pixels.
        if (c.scroll.y < 0)
            EXPECT_GT(now.y, 100);  // nearly the area's height
        else
            EXPECT_EQ(now.y, c.scroll.y);
        // A move goes one step at least in the key's direction, not across it.
        EXPECT_EQ(moved.x > 0, c.moved.x > 0);
        EXPECT_EQ(moved.y < 0, c.moved.y < 0);
        // The sign checks look only right and up. This one also catches an item pushed left or
        // down in a row that expects no move: a shift of (0, 20) would fail "down scrolls".
        EXPECT_EQ(moved.x == 0 && moved.y == 0, c.moved == CPoint(0, 0));
        // Both bars go back to 0 so that the next row has the whole range before it. The
        // horizontal bar ignores the top and left codes, hence the thumb position.
        f.view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
        f.view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    }
}

TEST(ViewKeys, DeleteAndCtrlHomeEndSendTheirCommands) {
    KeyForm f;
    ASSERT_NE(f.view, nullptr);
    f.Select("Amount");
    f.Key(VK_DELETE);
    EXPECT_EQ(f.mng->SearchItem("Amount", 0), nullptr);
    // NewestKind gives 0 for an empty undo list, so this also proves that the deletion left an
    // undo step.
    EXPECT_EQ(f.NewestKind(), 4);
    // Key sends its strokes without Ctrl, so these need their own injection.
    auto ctrlKey = [&](UINT vk) {
        plat::wnd::InjectKeyStroke(vk, false, true, f.view->m_hWnd);
        plat::wnd::PumpMessages();
    };
    int low = 0, high = 0;
    f.view->GetScrollRange(SB_VERT, &low, &high);
    // With an empty range End and Home would both land on 0 and the checks below would prove
    // nothing.
    ASSERT_GT(high, 0);
    ctrlKey(VK_END);
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), high);
    ctrlKey(VK_HOME);
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), 0);
}

TEST(ViewKeys, TabWalksTheItemsInLayoutOrder) {
    KeyForm f;
    ASSERT_NE(f.view, nullptr);
    f.Select(nullptr);
    std::vector<CString> forward, backward;
    for (int i = 0; i < 5; ++i) {
        f.Key(VK_TAB);
        forward.push_back(f.Selected());
    }
    // The first Tab starts from no selection and takes the first item; the fifth wraps round from
    // the last.
    EXPECT_EQ(forward, (std::vector<CString>{"Title", "Caption", "Amount", "Total", "Title"}));
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MEDITEM);
    f.Select(nullptr);
    for (int i = 0; i < 3; ++i) {
        f.Key(VK_TAB, true);
        backward.push_back(f.Selected());
    }
    EXPECT_EQ(backward, (std::vector<CString>{"Total", "Amount", "Caption"}));
    // The page preview layout takes no Tab.
    f.mng->SetEditMode(3);
    // Caption is still selected from the backward walk. A Tab that worked would move on to Amount.
    f.Key(VK_TAB);
    EXPECT_EQ(f.Selected(), CString("Caption"));
    // Esc clears the selection and the tool.
    f.doc->SetTool(1);
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_TRUE(f.mng->GetSelectList().IsEmpty());
}

TEST(ViewKeys, GoToItemScrollsOnlyToAnItemOutOfSight) {
    // The window is small on purpose: Total starts 2400 units across its partition, which is 320
    // pixels at 100 %, beyond a width of 300.
    KeyForm f(300, 200);
    ASSERT_NE(f.view, nullptr);
    CMedItem* title = f.mng->SearchItem("Title", 0);
    CMedItem* total = f.mng->SearchItem("Total", 0);
    // Partly visible: no scroll.
    f.view->GoToItem(title);
    EXPECT_EQ(f.Scroll(), CPoint(0, 0));
    // Out of sight, by the command the trees send: its corner a third in.
    f.Select("Total");
    f.view->SendMessage(WM_COMMAND, ID_VIEW_GOTOITEM, 0);
    plat::wnd::PumpMessages();
    const CRect area = f.view->GetViewRect(0);
    CRect part, r = total->GetItmRect();
    f.mng->GetPartRect(f.body, part);
    r.OffsetRect(part.TopLeft());
    // Going to the item has scrolled the view, so the old dc would convert with the former origin.
    f.dc = f.view->CreateDrawDC();
    f.dc->LPtoDP(&r);
    EXPECT_NEAR(r.left, area.left + area.Width() / 3, 1);
    EXPECT_NEAR(r.top, area.top + area.Height() / 3, 1);
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MEDITEM);
    EXPECT_TRUE(f.Messages().empty());
}

TEST(ViewKeys, ContextMenusByTheRightButtonAndShiftF10) {
    KeyForm f;
    ASSERT_NE(f.view, nullptr);
    std::vector<plat::wnd::PopupMenu> seen;
    UINT choose = 0;
    // The script stands in for the user: it keeps each menu and answers with the current value of
    // choose, where 0 picks nothing. It holds references to this test's locals, so it has to be
    // removed before they go out of scope.
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
        seen.push_back(p);
        return choose;
    });
    auto rightClick = [&](CPoint p) {
        plat::wnd::InjectMouse(f.view->m_hWnd, WM_RBUTTONDOWN, p, MK_RBUTTON);
        plat::wnd::InjectMouse(f.view->m_hWnd, WM_RBUTTONUP, p, 0);
        plat::wnd::PumpMessages();
    };
    auto ids = [](const plat::wnd::PopupMenu& p) {
        std::vector<UINT> out;
        for (const auto& item : p.items) out.push_back(item.id);
        return out;
    };
    const std::vector<UINT> common = {57635, 57634, 32849, 32847, 32808, 32898, 0,    32899,
                                      32900, 0,     32903, 32904, 0,     32822, 32823};
    std::vector<UINT> single = common, several = common;
    single.push_back(32816);
    for (UINT id : {32817u, 32818u, 32859u, 32819u}) several.push_back(id);

    // One item under the button.
    rightClick(f.Device(f.mng->SearchItem("Amount", 0)));
    // Two items framed by the keyboard's selection, then Shift+F10.
    f.mng->AddMedItemSelect(f.mng->SearchItem("Total", 0));
    // Only Total was added by hand; Amount is the other item, selected by the right click before.
    // The order of these steps matters.
    f.Key(VK_F10, true);
    // Nothing under the button.
    rightClick(CPoint(700, 550));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(ids(seen[0]), single);
    EXPECT_EQ(ids(seen[1]), several);
    EXPECT_EQ(ids(seen[2]), single);
    const HWND main = AfxGetMainWnd()->m_hWnd;
    for (const auto& p : seen) EXPECT_EQ(p.owner, main);
    // The keyboard's menu opens just inside the rulers, which take 55 by 21 pixels.
    CPoint keyAt(60, 25);
    f.view->ClientToScreen(&keyAt);
    EXPECT_EQ(CPoint(seen[1].at), keyAt);

    // A command chosen in the menu takes the ordinary route: the line of
    // the overlay comes to the front.
    COvdItem* line = nullptr;
    for (POSITION pos = f.ovd->OvdItemList.GetHeadPosition(); pos;)
        if (COvdItem* o = f.ovd->OvdItemList.GetNext(pos); o->GetKind() == OVD_KIND_LINE) line = o;
    ASSERT_NE(line, nullptr);
    // The list's tail is the front. The ellipse was added after the line, so the line must not be
    // there yet.
    ASSERT_NE(f.ovd->OvdItemList.GetTail(), line);
    CPoint on(4500, 1900);
    f.dc->LPtoDP(&on);
    choose = 32822;
    rightClick(on);
    EXPECT_EQ(f.ovd->OvdItemList.GetTail(), line);
    plat::wnd::SetPopupMenuScript(nullptr);
}

TEST(ViewKeys, PositionPaneNeverShowsANegativePoint) {
    KeyForm f;
    ASSERT_NE(f.view, nullptr);
    if (CFrameWnd* frame = f.view->GetParentFrame()) frame->ActivateFrame();
    plat::wnd::PumpMessages();
    CMainStatusBar* bar = KladeApp()->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    CString atZero, left;
    CPoint zero(0, 300);
    f.dc->LPtoDP(&zero);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, zero, 0);
    plat::wnd::PumpMessages();
    bar->GetPaneText(3, atZero);
    // Thirty pixels left of zero would be -225 in layout units at 100 %; the pane must keep the
    // text for 0.
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, CPoint(zero.x - 30, zero.y), 0);
    plat::wnd::PumpMessages();
    bar->GetPaneText(3, left);
    // Two empty texts would be equal as well, so the pane must have shown something.
    EXPECT_FALSE(atZero.IsEmpty());
    EXPECT_EQ(left, atZero);
}

TEST(ViewKeys, TreeViewIsTheDocumentsTreePane) {
    KeyForm f;
    ASSERT_NE(f.view, nullptr);
    CKladeTreeView* tree = f.view->GetTreeView();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetDocument(), f.doc);
}

}  // namespace
