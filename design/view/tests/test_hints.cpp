// The form view's column of the update hints: what each hint, with its
// object, repaints or changes; a hint with an object of another class than
// it names changes nothing.
#include <functional>

#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

// The form is built and sized before the items are looked up, since the pointers come from the
// built form. Both stay null when there is no view, so a test checks the view first.
struct HintForm : ViewForm {
    CMedItem* title = nullptr;
    COvdItem* box = nullptr;
    HintForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        title = mng->SearchItem("Title", 0);
        box = ovd->OvdItemList.GetHead();
    }
    // The device rectangle of a layout rectangle, grown by the marks' margin.
    CRect Device(CRect layout) {
        // LPtoDP can leave a rectangle with its edges swapped when an axis is flipped. It is
        // normalized before InflateRect, which would shrink a swapped rectangle instead of growing
        // it.
        std::unique_ptr<CClientDC> dc = view->CreateDrawDC();
        dc->LPtoDP(&layout);
        layout.NormalizeRect();
        layout.InflateRect(8, 8);
        return layout;
    }
    // GetItmRect is relative to the item's part, so the part's top-left corner is added before the
    // conversion to pixels.
    CRect ItemRect(CMedItem* item) {
        CRect part;
        mng->GetPartRect(mng->SearchGroup(item), part);
        CRect r = item->GetItmRect();
        r.OffsetRect(part.TopLeft());
        return Device(r);
    }
    CRect Client() const {
        CRect r;
        view->GetClientRect(&r);
        return r;
    }
    // Marks a spot of the window's picture behind the view's back.
    void Stain() {
        // Drawing through a client DC leaves the update region alone, so Dirty still shows only
        // what the hint invalidated. The square covers x 600 to 603 and y 500 to 503, which
        // includes the pixel (601, 501) that Repainted reads.
        CClientDC dc(view);
        dc.FillSolidRect(600, 500, 4, 4, RGB(255, 0, 255));
    }
    // Whether the whole window was repainted (or waits to be) since Stain.
    bool Repainted() {
        // A hint may leave the repaint pending or have it done at once. A pending one shows as a
        // dirty rectangle equal to the client area; otherwise the messages are pumped and the
        // stain must be gone from the picture. With no picture the answer is false.
        if (Dirty() == Client()) return true;
        plat::wnd::PumpMessages();
        const QImage* image = plat::wnd::BackingImage(view->m_hWnd);
        return image && image->pixel(601, 501) != qRgb(255, 0, 255);
    }
};

}  // namespace

TEST(ViewHints, EachHintWithItsObject) {
    HintForm f;
    ASSERT_NE(f.view, nullptr);
    ASSERT_NE(f.title, nullptr);
    CRectHint area(CRect(720, 720, 1440, 1080));
    CUndoRecord sameMode;
    // The record carries the edit mode the form already has, so HINT_UNDOMODE finds nothing to
    // switch.
    sameMode.SetKind(5, f.mng->GetEditMode());
    const CRect none(0, 0, 0, 0);
    struct Case {
        const char* name;
        LPARAM hint;
        CObject* object;
        CRect dirty;
    };
    // The expected rectangles are worked out once, before any hint is sent, so they hold only
    // while no row moves an item or changes the mapping. A row whose rectangle equals the client
    // area is checked through Repainted instead of Dirty.
    const Case cases[] = {
        {"MFC's own", 0, nullptr, none},
        {"above 20", 21, nullptr, none},
        {"the whole form", HINT_ALL, nullptr, f.Client()},
        {"the whole picture", HINT_VIEWALL, nullptr, f.Client()},
        {"a form item", HINT_MEDITEM, f.title, f.ItemRect(f.title)},
        {"an item hint with an overlay object", HINT_MEDITEM, f.box, none},
        {"an overlay object", HINT_OVDITEM, f.box, f.Device(f.box->GetDspRect(1, CPoint(0, 0)))},
        {"an overlay hint with a form item", HINT_OVDITEM, f.title, none},
        {"a rectangle", HINT_RECT, &area, f.Device(area.m_rect)},
        {"a rectangle hint with an item", HINT_RECT, f.title, none},
        {"the tree only", HINT_TREE, nullptr, none},
        {"the edit ends", HINT_ENDEDIT, nullptr, none},
        {"the same edit mode", HINT_UNDOMODE, &sameMode, none},
        {"the tracker on an item", HINT_TRACKITEM, f.title, none},  // the tracker only
        {"item texts measured", HINT_ITEMTEXTFRAME, nullptr, none},
        {"overlay texts measured", HINT_OVDTEXTFRAME, nullptr, none},
        {"the record tree", HINT_RECTREE, nullptr, none},
    };
    for (const Case& c : cases) {
        // Clearing the update region first keeps one row's dirty rectangle out of the next row's
        // result.
        f.Validate();
        f.Stain();
        // A null sender leaves no view out, so the view under test gets the hint as well.
        f.doc->UpdateAllViews(nullptr, c.hint, c.object);
        if (c.dirty == f.Client())
            EXPECT_TRUE(f.Repainted()) << c.name;
        else
            EXPECT_EQ(f.Dirty(), c.dirty) << c.name;
    }
    // Hint 14 left the tracker on the item it named.
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MEDITEM);
}

TEST(ViewHints, SelectionTrackersCursorAndEditMode) {
    HintForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    f.mng->AddMedItemSelect(amount);
    // One item is selected, so both hints must dirty just that item's rectangle with its margin.
    for (LPARAM hint : {HINT_SELECTION, HINT_SELECTFRAME}) {
        f.Validate();
        f.doc->UpdateAllViews(nullptr, hint);
        EXPECT_EQ(f.Dirty(), f.ItemRect(amount)) << hint;
    }

    // Hint 12 clears only a multiple-selection frame; hint 11 any.
    CItemTracker& tracker = f.view->m_tracker;
    // TRACKER_MULTI runs first and becomes 0. The value 100 runs last and survives HINT_CLEARBAND,
    // so the tracker is still set when HINT_CLEARTRACKER has to clear it.
    for (int kind : {TRACKER_MULTI, 100}) {
        tracker.m_byKind = static_cast<unsigned char>(kind);
        f.doc->UpdateAllViews(nullptr, HINT_CLEARBAND);
        EXPECT_EQ(tracker.m_byKind, kind == TRACKER_MULTI ? 0 : kind);
    }
    f.doc->UpdateAllViews(nullptr, HINT_CLEARTRACKER);
    EXPECT_EQ(tracker.m_byKind, 0);

    // Hint 9 asks for the cursor again.
    MSG msg;
    // Cursor messages already queued are drained, so the one found after the hint can only come
    // from the hint.
    while (::PeekMessage(&msg, f.view->m_hWnd, WM_SETCURSOR, WM_SETCURSOR, PM_REMOVE)) {}
    f.doc->UpdateAllViews(nullptr, HINT_CURSOR);
    ASSERT_TRUE(::PeekMessage(&msg, f.view->m_hWnd, WM_SETCURSOR, WM_SETCURSOR, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.lParam), HTCLIENT);

    // Hint 17 with another edit mode switches the form to it and repaints.
    CUndoRecord other;
    other.SetKind(5, 3);
    // The switch proves something only if the form starts in a mode other than 3.
    ASSERT_NE(f.mng->GetEditMode(), 3);
    f.Validate();
    f.Stain();
    f.doc->UpdateAllViews(nullptr, HINT_UNDOMODE, &other);
    EXPECT_EQ(f.mng->GetEditMode(), 3);
    EXPECT_TRUE(f.Repainted());
}

TEST(ViewHints, AnItemOfAGroupRepaintsTheGroupToo) {
    HintForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    CMedItem* total = f.mng->SearchItem("Total", 0);
    f.mng->AddMedItemSelect(amount);
    f.mng->AddMedItemSelect(total);
    CMedItemList grouped;
    f.mng->CreateGroupSelect(&grouped, nullptr);
    // A root group proves that the grouping took effect; without it the test would only measure a
    // single item.
    CMedItemGrp* group = f.mng->GetMngGroupItem()->GetRootGroup(amount);
    ASSERT_NE(group, nullptr);
    f.Validate();
    f.doc->UpdateAllViews(nullptr, HINT_MEDITEM, amount);
    const CRect a = f.ItemRect(amount), b = f.ItemRect(total);
    CRect both;
    both.UnionRect(&a, &b);
    const CRect dirty = f.Dirty();
    // PtInRect leaves out the right and bottom edges, so the last point inside is one pixel up and
    // left of the corner: with a right edge of 50, x 49 is inside and 50 is not. With two opposite
    // corners inside, the whole union of both items is covered, though the dirty area may be
    // larger.
    EXPECT_TRUE(dirty.PtInRect(both.TopLeft()) && dirty.PtInRect(both.BottomRight() - CSize(1, 1)));
}
