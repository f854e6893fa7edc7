// Partition and block boundary drags started on the rulers as a person
// starts them: the cursor over a ruler mark and a press there (the ruler
// posts its command to the view), then moves and the release on the view.
#include <atomic>
#include <cstdlib>
#include <new>

#include "blockinfo.h"
#include "kladedoc.h"
#include "medgroup.h"
#include "plat/msgseam.h"
#include "posmng.h"
#include "undokinds.h"
#include "viewfixture.h"

// Allocations of one size can be refused once, to show what a drag does
// when its copy or its undo record cannot be made. The sanitizers keep
// their own allocator, so these tests run in the plain tree only.
#if defined(__SANITIZE_ADDRESS__)
#define QIV_REFUSE_ALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QIV_REFUSE_ALLOC 0
#endif
#endif
#ifndef QIV_REFUSE_ALLOC
#define QIV_REFUSE_ALLOC 1
#endif

#if QIV_REFUSE_ALLOC
namespace {
std::atomic<size_t> g_refuseSize{0};
}
void* operator new(size_t size) {
    size_t wanted = size;
    if (size && g_refuseSize.compare_exchange_strong(wanted, 0)) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#endif

using viewtest::ViewForm;

namespace {

struct DragForm : ViewForm {
    std::unique_ptr<CClientDC> dc;
    DragForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        Remap();
    }
    void Remap() { dc = view->CreateDrawDC(); }
    // The partition's rectangle in the current layout.
    CRect Entry(CMedGroup* part) {
        CRect r;
        mng->GetPartRect(part, r);
        return r;
    }
    // The client pixel of a layout point; the rulers lie over the view's
    // client area, so it serves them too.
    CPoint Pixel(CPoint logical) {
        dc->LPtoDP(&logical);
        return logical;
    }
    // The cursor over a ruler point and a press there, as the window system
    // delivers them; the posted command runs.
    void RulerPress(CRulerWnd& ruler, CPoint client) {
        CPoint screen = client;
        ruler.ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        ruler.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(ruler.m_hWnd),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        plat::wnd::InjectMouse(ruler.m_hWnd, WM_LBUTTONDOWN, client, MK_LBUTTON);
        plat::wnd::PumpMessages();
    }
    void Move(CPoint client) {
        plat::wnd::InjectMouse(view->m_hWnd, WM_MOUSEMOVE, client, MK_LBUTTON);
        plat::wnd::PumpMessages();
    }
    void Release(CPoint client) {
        plat::wnd::InjectMouse(view->m_hWnd, WM_LBUTTONUP, client, 0);
        plat::wnd::PumpMessages();
    }
    // A drag of the partition's end mark by dy pixels.
    void DragHeight(CMedGroup* part, int dy) {
        const CPoint at(20, Pixel(CPoint(0, Entry(part).bottom - 5)).y);
        RulerPress(view->m_rulers.Left(), at);
        Move(at + CPoint(0, dy / 2));
        Move(at + CPoint(0, dy));
        Release(at + CPoint(0, dy));
    }
    void Blocks(std::initializer_list<int> starts) {
        CBlockInfo* blocks = mng->GetBlockInfo();
        blocks->SetBlock(1);
        blocks->SetBlockCnt(static_cast<unsigned short>(starts.size()));
        int b = 0;
        for (int s : starts) blocks->SetBlockStart(b++, s);
        mng->GetPosMng()->SetDesInfo(mng->GetMedConst(), blocks);
        doc->UpdatePagePos(TRUE);
    }
    // The press on block b's boundary mark on the top ruler.
    CPoint BlockMark(int b) {
        return CPoint(Pixel(CPoint(mng->GetBlockInfo()->GetBlockStart(b), 0)).x + 2, 5);
    }
};

TEST(PartDrag, HeightFollowsTheDragWithinItsLimitsAndUndoes) {
    DragForm f;
    ASSERT_NE(f.view, nullptr);
    // BODY is placed at a fixed place near the paper's bottom: its height
    // never reaches below the paper.
    const int paper = f.doc->GetMedPaperSize().cy;
    f.body->SetPosInPage(static_cast<unsigned short>(paper - 1700));
    struct Case {
        const char* name;
        bool body;
        int dy;
        bool grid;
        int height;
    } cases[] = {
        {"taller", false, 40, false, 720 + 300},
        {"to the minimum", false, -100, false, 520},
        {"on the grid", false, 41, true, -1},
        {"to the paper's bottom", true, 100, false, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMedGroup* part = c.body ? f.body : f.head;
        const unsigned before = part->GetHeight();
        const int steps = f.UndoSteps();
        f.doc->GetGrid()->SetForce(c.grid ? 1 : 0);
        f.Hints().clear();
        f.DragHeight(part, c.dy);
        EXPECT_EQ(f.doc->GetTool(), 0);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(f.view->GetDragMode(), 0);
        if (c.height >= 0) {
            EXPECT_EQ(static_cast<int>(part->GetHeight()), c.height);
        } else {
            // The new bottom edge lies on a grid line.
            CPoint edge(0, static_cast<int>(part->GetHeight()) + f.Entry(part).top);
            CPoint snapped = edge;
            f.doc->GetGrid()->Compulsion(snapped, CRect(0, 0, 50000, 50000));
            EXPECT_EQ(snapped.y, edge.y);
            EXPECT_NE(part->GetHeight(), before);
        }
        EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_ALL), f.Hints().end());
        ASSERT_EQ(f.UndoSteps(), steps + 1);
        EXPECT_EQ(f.NewestKind(), UNDO_PARTHEIGHT);
        const unsigned after = part->GetHeight();
        f.doc->UndoRedo(FALSE);
        EXPECT_EQ(part->GetHeight(), before);
        f.doc->UndoRedo(TRUE);
        EXPECT_EQ(part->GetHeight(), after);
        f.doc->UndoRedo(FALSE);
        EXPECT_EQ(part->GetHeight(), before);
        f.Remap();
    }
    f.doc->GetGrid()->SetForce(0);
    EXPECT_TRUE(f.Messages().empty());
}

TEST(PartDrag, AReleaseAtThePressOrEscChangesNothing) {
    DragForm f;
    ASSERT_NE(f.view, nullptr);
    // Released where it was pressed.
    f.DragHeight(f.head, 0);
    EXPECT_EQ(f.head->GetHeight(), 720u);
    EXPECT_EQ(f.UndoSteps(), 0);
    EXPECT_EQ(f.doc->GetTool(), 0);
    // Esc in the middle: keys other than Esc are not taken while it runs.
    const QImage clean = f.Paint();
    const CPoint at(20, f.Pixel(CPoint(0, f.Entry(f.head).bottom - 5)).y);
    f.RulerPress(f.view->m_rulers.Left(), at);
    ASSERT_EQ(f.doc->GetTool(), 50);
    ASSERT_EQ(GetCapture(), f.view->m_hWnd);
    f.Move(at + CPoint(0, 30));
    ASSERT_NE(*plat::wnd::BackingImage(f.view->m_hWnd), clean);  // the outline is drawn
    const int scrolled = f.view->GetScrollPos(SB_VERT);
    for (UINT key : {VK_DOWN, VK_NEXT, VK_DELETE, VK_TAB})
        plat::wnd::InjectKeyStroke(key, false, false, f.view->m_hWnd);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), scrolled);
    EXPECT_EQ(f.doc->GetTool(), 50);
    EXPECT_EQ(GetCapture(), f.view->m_hWnd);
    f.Validate();
    plat::wnd::InjectKeyStroke(VK_ESCAPE, false, false, f.view->m_hWnd);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(f.view->GetDragMode(), 0);
    // The outline went with a repaint of the whole view.
    const QImage* now = plat::wnd::BackingImage(f.view->m_hWnd);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(*now, clean);
    f.Release(at + CPoint(0, 30));
    EXPECT_EQ(f.head->GetHeight(), 720u);
    EXPECT_EQ(f.UndoSteps(), 0);
}

TEST(PartDrag, FixedPartitionMovesOnThePaperOnlyAndUndoes) {
    DragForm f;
    ASSERT_NE(f.view, nullptr);
    f.view->SetZoom(30);  // the whole page in sight
    const int paper = f.doc->GetMedPaperSize().cy;
    // The whole form (mode 0) moves no partition: the ruler sends nothing
    // and the command alone starts nothing.
    f.Remap();
    CPoint mark(20, f.Pixel(CPoint(0, f.Entry(f.body).CenterPoint().y)).y);
    f.RulerPress(f.view->m_rulers.Left(), mark);
    EXPECT_EQ(f.doc->GetTool(), 0);
    f.view->PostMessage(WM_COMMAND, ID_RULER_MOVEGROUP, 0);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    f.Release(mark);

    f.mng->SetEditMode(2);
    f.doc->UpdatePagePos(TRUE);
    f.Remap();
    struct Case {
        const char* name;
        int dy;  // pixels at 30 %: 25 units each
        int top;
    } cases[] = {
        {"down", 20, -1},
        {"above the paper", -2000, 0},
        {"below the paper", 2000, paper - 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = f.body->GetPosInPage();
        mark = CPoint(20, f.Pixel(CPoint(0, f.Entry(f.body).CenterPoint().y)).y);
        f.RulerPress(f.view->m_rulers.Left(), mark);
        ASSERT_EQ(f.doc->GetTool(), 51);
        f.Move(mark + CPoint(0, c.dy));
        f.Release(mark + CPoint(0, c.dy));
        const int expected = c.top >= 0 ? c.top : before + 20 * 25;
        EXPECT_NEAR(f.body->GetPosInPage(), expected, 8);
        EXPECT_EQ(f.NewestKind(), UNDO_PARTPOS);
        f.doc->UndoRedo(FALSE);
        EXPECT_EQ(f.body->GetPosInPage(), before);
        f.doc->UndoRedo(TRUE);
        EXPECT_NEAR(f.body->GetPosInPage(), expected, 8);
        f.Remap();
    }
}

TEST(PartDrag, BlockBoundaryMovesWithinItsNeighboursAndUndoes) {
    DragForm f;
    ASSERT_NE(f.view, nullptr);
    f.view->SetZoom(30);
    f.mng->SetEditMode(3);
    f.Blocks({0, 2000, 4000});
    f.Remap();
    struct Case {
        const char* name;
        int block;
        int dx;  // pixels at 30 %
        int low, high;
    } cases[] = {
        {"right", 1, 20, 1, 3999},
        {"into its left neighbour", 1, -500, 1, 3999},
        {"into its right neighbour", 1, 500, 1, 3999},
        {"the last to the paper's edge", 2, 500, 2001, 5953},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBlockInfo* blocks = f.mng->GetBlockInfo();
        const int before = blocks->GetBlockStart(c.block);
        const CPoint mark = f.BlockMark(c.block);
        f.RulerPress(f.view->m_rulers.Top(), mark);
        ASSERT_EQ(f.doc->GetTool(), 52);
        f.Move(mark + CPoint(c.dx / 2, 0));
        f.Move(mark + CPoint(c.dx, 0));
        f.Hints().clear();
        f.Release(mark + CPoint(c.dx, 0));
        // The boundary follows the pointer within its neighbours.
        CPoint release = mark + CPoint(c.dx, 0);
        f.dc->DPtoLP(&release);
        EXPECT_EQ(blocks->GetBlockStart(c.block), std::clamp(static_cast<int>(release.x), c.low, c.high));
        EXPECT_EQ(f.NewestKind(), UNDO_BLOCKBOUNDARY);
        EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_VIEWALL), f.Hints().end());
        const int after = blocks->GetBlockStart(c.block);
        f.doc->UndoRedo(FALSE);
        EXPECT_EQ(blocks->GetBlockStart(c.block), before);
        f.doc->UndoRedo(TRUE);
        EXPECT_EQ(blocks->GetBlockStart(c.block), after);
        f.doc->UndoRedo(FALSE);
        f.Remap();
    }
    // Neighbours that leave no room start no drag: the ruler picked block 1
    // before the blocks closed up.
    f.RulerPress(f.view->m_rulers.Top(), f.BlockMark(1));
    f.Release(f.BlockMark(1));
    ASSERT_EQ(f.view->m_rulers.GetHitBlock(), 1);
    f.Blocks({0, 1, 2});
    f.view->PostMessage(WM_COMMAND, ID_RULER_MOVEBLOCK, 0);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

#if QIV_REFUSE_ALLOC
TEST(PartDrag, WithoutItsCopyOrRecordADragChangesNothing) {
    DragForm f;
    ASSERT_NE(f.view, nullptr);
    f.Blocks({0, 2000});
    f.mng->SetEditMode(3);
    f.doc->UpdatePagePos(TRUE);
    f.Remap();
    struct Case {
        const char* name;
        int tool;
        size_t refused;
        std::vector<UINT> messages;
    } cases[] = {
        {"height without a copy", 50, sizeof(CMedGroup), {2}},
        {"height without a record", 50, sizeof(CUndoRecord), {2}},
        {"block without a record", 52, sizeof(CUndoRecord), {2}},
        {"block without its layout copy", 52, sizeof(CBlockInfo), {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::msgseam::Clear();
        const CPoint mark =
            c.tool == 50 ? CPoint(20, f.Pixel(CPoint(0, f.Entry(f.head).bottom - 5)).y) : f.BlockMark(1);
        f.RulerPress(c.tool == 50 ? f.view->m_rulers.Left() : f.view->m_rulers.Top(), mark);
        ASSERT_EQ(f.doc->GetTool(), c.tool);
        const CPoint to = mark + (c.tool == 50 ? CPoint(0, 40) : CPoint(40, 0));
        f.Move(to);
        // The final step, as the release makes it.
        g_refuseSize = c.refused;
        if (c.tool == 50)
            f.view->DragGroupHeight(to, f.dc.get(), TRUE);
        else
            f.view->DragBlockStart(to, f.dc.get(), TRUE);
        g_refuseSize = 0;
        EXPECT_EQ(f.head->GetHeight(), 720u);
        EXPECT_EQ(f.mng->GetBlockInfo()->GetBlockStart(1), 2000);
        EXPECT_EQ(f.UndoSteps(), 0);
        EXPECT_EQ(f.Messages(), c.messages);
        plat::wnd::InjectKeyStroke(VK_ESCAPE, false, false, f.view->m_hWnd);
        f.Release(to);
    }
}
#endif

}  // namespace
