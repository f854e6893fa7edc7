// The rulers of a form view in the running designer: the pair's geometry and
// forwarding, how they look with page, selection and partition bands,
// block marks and a scrolled view, and what their clicks do: the current
// partition and block, the commands posted to the view, the partition menu
// and tooltip.
#include <gtest/gtest.h>

#include "goldenimage.h"
#include "kladeview.h"
#include "mainfrm.h"
#include "plat/menu.h"
#include "shelltest.h"

using shelltest::Installation;
using shelltest::RunningApp;

namespace {

struct Form {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CKladeDoc* doc = nullptr;
    CKladeView* view = nullptr;
    CManageMedItm* mng = nullptr;
    CPosMng* pos = nullptr;

    Form() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        doc = run->OpenDocument();
        if (!doc) return;
        for (POSITION at = doc->GetFirstViewPosition(); at && !view;)
            view = dynamic_cast<CKladeView*>(doc->GetNextView(at));
        plat::wnd::PumpMessages();
        run->app->OnIdle(0);
        // A list form: a header, a detail and a footer partition, one inch,
        // three and one, stacked on the page. The new form's one partition
        // becomes the header.
        mng = doc->GetMedMng();
        pos = mng->GetPosMng();
        mng->SetFormatType(0);
        CMedGroup* head = mng->GetGroupList().GetHead();
        head->SetName("HEAD");
        head->SetKind(1);
        head->SetHeight(720);
        AddGroup("DETAIL", 2160);
        AddGroup("FOOT", 720);
        Layout();
        // The card's one partition was locked current; a list form's partitions are
        // picked, and their names shown, as the view sets up a list form.
        pos->SetCurrentLock(0, POSVIEW_EVERY);
        pos->SetCurrentPos(Entry(1), kView);
        if (view) {
            view->m_rulers.SetDspPartName(1);
            view->m_rulers.SetDspPartName2(1);
        }
    }
    void AddGroup(const char* name, unsigned height) {
        CMedGroup* group = mng->CreateGroup();
        group->SetName(name);
        group->SetKind(0);
        group->SetHeight(height);
        mng->InsertMedGroupAfter(group, nullptr, 1);
    }
    // Every partition shown once in the All, Fix and Preview views, laid out.
    void Layout() {
        mng->GetMedConstMng()->InitPosMng();
        for (BYTE layout : {POSVIEW_FIX, POSVIEW_PREVIEW})
            for (const char* name : {"HEAD", "DETAIL", "FOOT"}) pos->ShowGroup(name, 1, 1, layout);
        pos->UpdateOutInfo(POSVIEW_EVERY);
    }
    // The position of the index-th partition entry of the current page (none past the last).
    POSITION Entry(int index) {
        for (POSITION at = pos->GetOutInfoHeadPosition(-1, kView); at;) {
            const POSITION here = at;
            CPosOutInfo info;
            pos->GetOutInfoNext(at, info, -1, kView);
            if (index-- == 0) return here;
        }
        return nullptr;
    }
    static constexpr BYTE kView = POSVIEW_CURRENT;
    CRulerPair& Rulers() { return view->m_rulers; }
    // Three blocks across the page, the middle one current.
    void Blocks() {
        CBlockInfo* blocks = mng->GetBlockInfo();
        blocks->SetBlock(1);
        blocks->SetBlockCnt(3);
        for (int b = 0; b < 3; ++b) blocks->SetBlockStart(b, 1984 * b);
        Layout();
        pos->SetCurrentPos(Entry(1), kView);
        pos->SetCurrentBlock(1);
    }
    // Client pixels of a logical point on the unscrolled rulers at 100 %.
    static CPoint TopPixel(int x, int yPixel) { return CPoint(55 + x * 96 / 720, yPixel); }
    static CPoint LeftPixel(int xPixel, int y) { return CPoint(xPixel, 21 + y * 96 / 720); }
    // The cursor over a ruler point, as the window system asks for it.
    static void Hover(CRulerWnd& ruler, CPoint client) {
        CPoint screen = client;
        ruler.ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        ruler.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(ruler.m_hWnd),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
    static void Click(CRulerWnd& ruler, CPoint client, UINT down = WM_LBUTTONDOWN) {
        Hover(ruler, client);
        ruler.SendMessage(down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON,
                          MAKELPARAM(client.x, client.y));
    }
    std::vector<UINT> Posted() {
        // The commands the rulers posted to the view, taken off its queue.
        std::vector<UINT> out;
        MSG msg;
        while (::PeekMessage(&msg, view->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            out.push_back(LOWORD(msg.wParam));
        plat::wnd::PumpMessages();
        return out;
    }
};

}  // namespace

TEST(ShellRulers, PairGeometryAndForwarding) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    CRulerPair& pair = f.Rulers();
    ASSERT_NE(pair.Top().m_hWnd, nullptr);
    EXPECT_EQ(pair.Top().GetDlgCtrlID(), 106);
    EXPECT_EQ(pair.Left().GetDlgCtrlID(), 107);
    CString name;
    pair.Top().GetWindowText(name);
    EXPECT_EQ(name.str(), "RulerW");
    pair.Left().GetWindowText(name);
    EXPECT_EQ(name.str(), "RulerH");
    EXPECT_EQ(pair.GetLeftWidth(), 55);
    EXPECT_EQ(pair.GetTopHeight(), 21);
    // Each ruler spans the view along its axis.
    CRect view, top, left;
    f.view->GetWindowRect(&view);
    pair.Top().GetWindowRect(&top);
    pair.Left().GetWindowRect(&left);
    EXPECT_EQ(top.Width(), view.Width());
    EXPECT_EQ(top.Height(), 21);
    EXPECT_EQ(left.Width(), 55);
    EXPECT_EQ(left.Height(), view.Height());

    // Hidden: no room taken, and neither repainting nor scrolling happens.
    pair.Show(FALSE);
    EXPECT_FALSE(pair.Top().IsWindowVisible());
    EXPECT_EQ(pair.GetLeftWidth(), 0);
    EXPECT_EQ(pair.GetTopHeight(), 0);
    pair.Show(TRUE);
    EXPECT_TRUE(pair.Left().IsWindowVisible());

    // The top ruler never takes the partition from a point; the left one does.
    EXPECT_FALSE(pair.Top().SetPartPos(0, 1000, TRUE, 0));
    EXPECT_TRUE(pair.SetPartPos(0, 3000, FALSE) == FALSE);  // changed, but the view is not refreshed
    EXPECT_EQ(f.pos->GetCurrentPos(Form::kView), f.Entry(2));
    EXPECT_TRUE(pair.SetPartPos(0, 100, TRUE));
    EXPECT_FALSE(pair.SetPartPos(0, 200, TRUE));  // the same partition

    // Creation refuses a null form manager and a parent that is no window.
    CRulerPair other;
    EXPECT_FALSE(other.Create(f.view, nullptr, 100, 100));
    EXPECT_EQ(other.Left().m_hWnd, nullptr);
    CWnd none;
    EXPECT_FALSE(other.Create(&none, f.mng, 100, 100));
}

// A window made tiny leaves the view no room, and its rulers none; they take
// the view's length again with the window's size, as they do after View >
// Ruler off and on.
TEST(ShellRulers, RulersComeBackWithTheSizeAfterATinyWindow) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    CFrameWnd* frame = f.view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    CRulerPair& pair = f.Rulers();
    auto spans = [&] {
        plat::wnd::PumpMessages();
        CRect view, top, left;
        f.view->GetWindowRect(&view);
        pair.Top().GetWindowRect(&top);
        pair.Left().GetWindowRect(&left);
        return view.Width() > RULER_LEFT_WIDTH && view.Height() > RULER_TOP_HEIGHT &&
               top.Width() == view.Width() && top.Height() == RULER_TOP_HEIGHT &&
               left.Width() == RULER_LEFT_WIDTH && left.Height() == view.Height() &&
               pair.Top().IsWindowVisible() && pair.Left().IsWindowVisible();
    };
    ASSERT_TRUE(spans());
    CRect was;
    frame->GetWindowRect(&was);
    frame->GetParent()->ScreenToClient(&was);
    // No room at all, and no height alone.
    for (CSize tiny : {CSize(20, 20), CSize(300, 30)}) {
        frame->MoveWindow(0, 0, tiny.cx, tiny.cy);
        plat::wnd::PumpMessages();
        frame->MoveWindow(&was);
        EXPECT_TRUE(spans()) << "after " << tiny.cx << " x " << tiny.cy;
        f.view->SendMessage(WM_COMMAND, ID_VIEW_RULER);
        f.view->SendMessage(WM_COMMAND, ID_VIEW_RULER);
        EXPECT_TRUE(spans()) << "after " << tiny.cx << " x " << tiny.cy << " and View > Ruler twice";
    }
}

TEST(ShellRulers, ScaleFollowsZoomAndGrid) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    CRulerWnd& top = f.Rulers().Top();
    rulerscale::Scale s = top.CurrentScale();
    ASSERT_TRUE(s.drawn);
    EXPECT_TRUE(s.zeroLabel);
    ASSERT_GE(s.ticks.size(), 10u);
    EXPECT_EQ(s.ticks[9].pos, 720);  // one inch, labelled 1
    EXPECT_EQ(s.ticks[9].label, 1);
    const size_t at100 = s.ticks.size();
    // At 200 % the same width holds about half the ticks.
    f.Rulers().SetZoom(200);
    s = top.CurrentScale();
    EXPECT_LT(s.ticks.size(), at100);
    EXPECT_EQ(s.ticks[9].pos, 720);
    // The dot scale of the grid, and a zoom of 0 that leaves nothing to draw.
    f.Rulers().SetZoom(100);
    f.Rulers().SetGridUnit(rulerscale::kDot, 36, 36);
    s = top.CurrentScale();
    ASSERT_TRUE(s.drawn);
    EXPECT_EQ(s.ticks.front().pos % 50, 0);
    f.Rulers().SetZoom(0);
    EXPECT_FALSE(top.CurrentScale().drawn);
    plat::wnd::PumpMessages();  // and painting it does not divide by zero
}

TEST(ShellRulers, Pictures) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    f.Blocks();
    CRulerPair& pair = f.Rulers();
    pair.SetSelect(CRect(720, 1440, 2160, 2160));
    pair.Redraw(0);
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("ruler_top", plat::wnd::GrabWindow(pair.Top().m_hWnd));
    qivtest::ExpectGolden("ruler_left", plat::wnd::GrabWindow(pair.Left().m_hWnd));

    // Scrolled: the scales start further on, the corner stays.
    f.view->SetScrollPos(SB_HORZ, 100);
    f.view->SetScrollPos(SB_VERT, 150);
    pair.ScrollBy(100, 1);
    pair.ScrollBy(150, 2);
    pair.Redraw(0);
    plat::wnd::PumpMessages();
    QImage top = plat::wnd::GrabWindow(pair.Top().m_hWnd);
    QImage left = plat::wnd::GrabWindow(pair.Left().m_hWnd);
    qivtest::ExpectGolden("ruler_top_scrolled", top);
    qivtest::ExpectGolden("ruler_left_scrolled", left);
    EXPECT_FALSE(pair.Top().CurrentScale().zeroLabel);

    // The centimetre and dot scales of the same form, unscrolled.
    f.view->SetScrollPos(SB_HORZ, 0);
    f.view->SetScrollPos(SB_VERT, 0);
    pair.SetSelect(CRect(0, 0, 0, 0));
    for (int kind : {rulerscale::kCentimetre, rulerscale::kDot}) {
        pair.SetGridUnit(kind, 10, 10);
        pair.Redraw(0);
        plat::wnd::PumpMessages();
        const char* name = kind == rulerscale::kDot ? "ruler_top_dots" : "ruler_top_cm";
        qivtest::ExpectGolden(name, plat::wnd::GrabWindow(pair.Top().m_hWnd));
        qivtest::ExpectGolden(kind == rulerscale::kDot ? "ruler_left_dots" : "ruler_left_cm",
                              plat::wnd::GrabWindow(pair.Left().m_hWnd));
    }
}

TEST(ShellRulers, LeftRulerClicks) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    CRulerWnd& left = f.Rulers().Left();
    struct Case {
        const char* name;
        int mode;
        CPoint at;
        int hit;
        std::vector<UINT> posted;
        int current;  // the partition entry current after the click, -1 for none
    };
    const std::vector<Case> cases = {
        // Mode 0 stacks every partition; mode 2 shows only fixed partitions,
        // of which the form has none.
        {"corner rows never hit", 0, CPoint(30, 10), 0, {}, 0},
        {"in mode 0 a partition only becomes current", 0, Form::LeftPixel(30, 1800), 0, {}, 1},
        {"mode 2 shows no partition to hit", 2, Form::LeftPixel(30, 1800), 0, {}, -1},
        {"a header becomes current", 0, Form::LeftPixel(30, 300), 0, {}, 0},
        {"the bottom edge resizes", 0, Form::LeftPixel(30, 2878), 2, {291}, 1},
        {"outside every partition", 0, Form::LeftPixel(30, 5000), 0, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.mng->SetEditMode(c.mode);
        f.pos->SetCurrentPos(f.Entry(0), Form::kView);
        Form::Click(left, c.at);
        EXPECT_EQ(left.GetHitKind(), c.hit);
        EXPECT_EQ(f.Posted(), c.posted);
        // The corner converts to a point above the form: no partition there.
        if (c.at.y >= 21) {
            EXPECT_EQ(f.pos->GetCurrentPos(Form::kView), c.current < 0 ? nullptr : f.Entry(c.current));
        }
    }

    // The right button: the partition menu of a form whose format shows partitions apart.
    std::vector<UINT> items;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& menu) {
        for (const auto& item : menu.items) items.push_back(item.id);
        return static_cast<UINT>(ID_PART_SHOWHIDE);
    });
    const CPoint at = Form::LeftPixel(30, 1800);
    left.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    left.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // The chosen command goes to the main window, which routes it to the form view.
    EXPECT_EQ(items, (std::vector<UINT>{ID_PART_SHOWHIDE, ID_PART_HIDEALL, ID_PART_PROPERTY}));
    // No menu where the format does not show partitions apart.
    items.clear();
    f.mng->SetFormatType(2);
    left.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(items.empty());
    plat::wnd::SetPopupMenuScript(nullptr);
}

TEST(ShellRulers, TopRulerBlocks) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    f.Blocks();
    CRulerWnd& top = f.Rulers().Top();
    struct Case {
        const char* name;
        CPoint at;
        int hit;
        int hitBlock;
        std::vector<UINT> posted;
        int block;
        bool updated;
    };
    const std::vector<Case> cases = {
        {"the mark of block 2", Form::TopPixel(3968, 0) + CPoint(3, 5), 3, 2, {292}, 1, false},
        {"too far right of the mark", Form::TopPixel(3968, 0) + CPoint(7, 5), 0, -1, {}, 2, true},
        {"below the mark's rows", Form::TopPixel(3968, 0) + CPoint(2, 12), 0, -1, {}, 2, true},
        {"inside the current block", Form::TopPixel(2500, 15), 0, -1, {}, 1, false},
        {"the first block has no mark", Form::TopPixel(0, 0) + CPoint(2, 5), 0, -1, {}, 0, true},
        {"left of pixel 55", CPoint(40, 15), 0, -1, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.pos->SetCurrentBlock(1);
        shelltest::Hints(f.view).clear();
        Form::Click(top, c.at);
        EXPECT_EQ(top.GetHitKind(), c.hit);
        EXPECT_EQ(f.Rulers().GetHitBlock(), c.hitBlock);
        EXPECT_EQ(f.Posted(), c.posted);
        EXPECT_EQ(f.pos->GetCurrentBlock(), c.block);
        EXPECT_EQ(shelltest::Hints(f.view) == std::vector<LPARAM>{2}, c.updated);
    }
}

TEST(ShellRulers, PartitionTooltip) {
    Form f;
    ASSERT_NE(f.view, nullptr);
    CRulerWnd& left = f.Rulers().Left();
    CToolTipCtrl& tip = left.GetToolTip();
    ASSERT_NE(tip.m_hWnd, nullptr);
    EXPECT_EQ(f.Rulers().Top().GetToolTip().m_hWnd, nullptr);
    auto move = [&](int y) {
        CPoint at = Form::LeftPixel(30, y);
        left.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        CString text;
        tip.GetText(text, &left, 0);
        return text;
    };
    EXPECT_EQ(move(300).str(), CString::FromUtf8("フロート : HEAD").str());
    EXPECT_EQ(move(1800).str(), CString::FromUtf8("固定 : DETAIL").str());
}
