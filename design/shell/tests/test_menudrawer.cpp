// The owner-drawn menus: which items a mnemonic selects or executes, how
// popups are converted and their texts shared, where images come from, and
// what the items look like in each state.
#include <gtest/gtest.h>
#include <QPainter>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "goldenimage.h"
#include "menudrawer.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/wnd.h"

namespace {

constexpr UINT kPaste = 57637;
// Has no button of its own on the test toolbar, yet is expected to find the image of kPaste.
// kDocProps and kPartProps rely on kProps in the same way.
constexpr UINT kPasteOther = 32849;
constexpr UINT kProps = 32816;
constexpr UINT kDocProps = 32805;
constexpr UINT kPartProps = 32908;
// An id without any toolbar image. Popup() numbers its items upwards from here.
constexpr UINT kPlain = 40001;

// A strip of two 16 x 15 images on the button face: a blue and a red square.
HBITMAP TwoImages() {
    QImage strip(32, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    // Each square is 10 pixels wide and 9 high. The red one is the blue one moved right by 16, the
    // width of one image.
    for (int y = 3; y < 12; ++y)
        for (int x = 3; x < 13; ++x) {
            strip.setPixelColor(x, y, QColor(0, 0, 160));
            strip.setPixelColor(16 + x, y, QColor(200, 0, 0));
        }
    CBitmap bitmap;
    bitmap.CreateBitmap(32, 15, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 32; ++x) {
            QColor c = strip.pixelColor(x, y);
            dc.SetPixel(x, y, RGB(c.red(), c.green(), c.blue()));
        }
    // The bitmap must be out of the DC before its handle is handed on.
    dc.SelectObject(old);
    // Detach passes the handle to the caller. Without it the CBitmap destructor would delete the
    // bitmap on return.
    return static_cast<HBITMAP>(bitmap.Detach());
}

// A frame with a toolbar carrying paste and properties.
struct Owner {
    // A CFrameWnd deletes itself once its window is destroyed, so it is made with new, and the
    // destructor calls DestroyWindow without a delete.
    CFrameWnd* frame = new CFrameWnd;
    CToolBar bar;
    CMenuDrawer drawer;

    Owner() {
        plat::wnd::EnsureApplication();
        frame->Create(nullptr, "owner");
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar.Create(frame);
        bar.SetBitmap(TwoImages());
        // The order of the ids sets the image each button takes from the strip: paste gets image 0
        // and properties image 1.
        static const UINT ids[] = {kPaste, kProps};
        bar.SetButtons(ids, 2);
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&bar);
        drawer.SetOwner(frame);
    }
    ~Owner() { frame->DestroyWindow(); }
};

struct Item {
    const char* text;
    UINT flags;
};

std::unique_ptr<CMenu> Popup(const std::vector<Item>& items) {
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    UINT id = kPlain;
    // Separators use up no id, so after a leading separator the first real item is still kPlain,
    // though at position 1.
    for (const Item& it : items) menu->AppendMenu(it.flags, it.flags & MF_SEPARATOR ? 0 : id++, it.text);
    return menu;
}

// The state is read first and written back with the extra flag, because setting MIIM_STATE
// replaces all the state bits and would lose a grayed or checked mark. The position counts
// separators.
void Hilite(CMenu& menu, UINT pos) {
    MENUITEMINFO mii{};
    mii.cbSize = sizeof mii;
    mii.fMask = MIIM_STATE;
    menu.GetMenuItemInfo(pos, &mii, TRUE);
    mii.fState |= MFS_HILITE;
    menu.SetMenuItemInfo(pos, &mii, TRUE);
}

}  // namespace

TEST(MenuDrawer, MnemonicsSelectOrExecute) {
    struct Case {
        const char* name;
        std::vector<Item> items;
        int hilite;  // -1: none
        UINT ch;
        LRESULT expected;
    };
    // The low word of an answer is an item's position and the high word the action. With "&Save",
    // "x", "&Select" and the highlight on 0, 'S' moves on to position 2. Letters match in either
    // case. A grayed item does not count as sharing its letter, so "&Other" is executed, not just
    // selected.
    const std::vector<Case> cases = {
        {"one item executes", {{"&Open", 0}, {"&Close", 0}}, -1, 'c', MAKELONG(1, MNC_EXECUTE)},
        {"shared: the first is selected", {{"&Save", 0}, {"Save &As", 0}, {"&Select", 0}}, -1, 's',
         MAKELONG(0, MNC_SELECT)},
        {"shared: the highlight moves on", {{"&Save", 0}, {"x", 0}, {"&Select", 0}}, 0, 'S',
         MAKELONG(2, MNC_SELECT)},
        {"shared: the last wraps to the first", {{"&Save", 0}, {"&Select", 0}}, 1, 's', MAKELONG(0, MNC_SELECT)},
        {"no match keeps the highlight", {{"&Open", 0}, {"&Close", 0}}, 1, 'z', MAKELONG(1, MNC_SELECT)},
        {"no match, no highlight", {{"&Open", 0}}, -1, 'z', 0},
        {"disabled items are passed over", {{"&Open", MF_GRAYED}, {"&Other", 0}}, -1, 'o', MAKELONG(1, MNC_EXECUTE)},
        {"separators are passed over", {{nullptr, MF_SEPARATOR}, {"&Print", 0}}, -1, 'p', MAKELONG(1, MNC_EXECUTE)},
        {"the 0x1E marker counts", {{"Zoom\x1E" "Z", 0}}, -1, 'z', MAKELONG(0, MNC_EXECUTE)},
    };
    Owner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = Popup(c.items);
        // Converting comes first, as when a popup opens: the system does not match mnemonics in
        // owner-drawn items, and MenuChar has to answer for them.
        owner.drawer.InitMenuPopup(menu.get(), 0, FALSE);
        if (c.hilite >= 0) Hilite(*menu, static_cast<UINT>(c.hilite));
        EXPECT_EQ(owner.drawer.MenuChar(c.ch, 0, menu.get()), c.expected);
    }
    auto menu = Popup({{"&Open", 0}});
    // The letter does match "&Open", so it is the system menu flag alone that makes the answer 0.
    EXPECT_EQ(owner.drawer.MenuChar('o', MF_SYSMENU, menu.get()), 0);
}

TEST(MenuDrawer, PopupsBecomeOwnerDrawnWithSharedTexts) {
    Owner owner;
    auto menu = Popup({{"&Copy\tCtrl+C", 0}, {nullptr, MF_SEPARATOR}, {"&Copy\tCtrl+C", MF_GRAYED}, {"", 0}});
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(0, kPlain + 9, "inner");
    // The parent menu takes over the submenu. Without Detach, sub would destroy a menu that is
    // still attached when it goes out of scope.
    menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "&More");
    owner.drawer.InitMenuPopup(menu.get(), 0, FALSE);

    // After the conversion an item's data is the number of its text in the drawer.
    auto dataOf = [&](UINT pos) {
        MENUITEMINFO mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_DATA;
        menu->GetMenuItemInfo(pos, &mii, TRUE);
        return mii.dwItemData;
    };
    EXPECT_TRUE(menu->GetMenuState(0, MF_BYPOSITION) & MF_OWNERDRAW);
    EXPECT_TRUE(menu->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_TRUE(menu->GetMenuState(2, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_FALSE(menu->GetMenuState(3, MF_BYPOSITION) & MF_OWNERDRAW);  // empty text stays plain
    // Equal texts share one number, so both copy items hold 1. The separator and the empty item
    // take none, which leaves 2 for "&More".
    EXPECT_EQ(dataOf(0), 1u);
    EXPECT_EQ(dataOf(2), 1u);
    EXPECT_EQ(dataOf(4), 2u);
    ASSERT_NE(menu->GetSubMenu(4), nullptr);
    EXPECT_EQ(menu->GetSubMenu(4)->GetMenuItemID(0), kPlain + 9);

    CString text;
    // The ampersand counts towards the length, which makes 5 characters.
    EXPECT_EQ(owner.drawer.GetMenuString(menu.get(), 4, text, MF_BYPOSITION), 5);
    EXPECT_EQ(std::string(text.c_str()), "&More");
    char small[4];
    // Four bytes hold three characters and the closing zero, and the return value counts only the
    // characters copied.
    EXPECT_EQ(owner.drawer.GetMenuString(menu.get(), 0, small, sizeof small, MF_BYPOSITION), 3);
    EXPECT_STREQ(small, "&Co");
    EXPECT_EQ(owner.drawer.GetMenuString(menu.get(), 1, small, sizeof small, MF_BYPOSITION), 0);

    // Disabled or a system menu: nothing changes.
    auto plain = Popup({{"&Open", 0}});
    // The system menu case has to run while the drawer is still enabled. After Enable(FALSE) an
    // unchanged menu would prove nothing about the flag.
    owner.drawer.InitMenuPopup(plain.get(), 0, TRUE);
    owner.drawer.Enable(FALSE)->InitMenuPopup(plain.get(), 0, FALSE);
    EXPECT_FALSE(plain->GetMenuState(0, MF_BYPOSITION) & MF_OWNERDRAW);
}

TEST(MenuDrawer, ImagesComeFromTheToolbarThenTheRegisteredLists) {
    Owner owner;
    struct Case {
        UINT id;
        BOOL found;
        int image;
    };
    // Only kPaste and kProps have buttons. The other three ids found here borrow the image of one
    // of them, and an id without an image leaves -1.
    for (const Case& c : {Case{kPaste, TRUE, 0}, Case{kPasteOther, TRUE, 0}, Case{kProps, TRUE, 1},
                          Case{kDocProps, TRUE, 1}, Case{kPartProps, TRUE, 1}, Case{kPlain, FALSE, -1}}) {
        SCOPED_TRACE(c.id);
        CToolBarCtrl* ctrl = nullptr;
        int image = -1;
        EXPECT_EQ(owner.drawer.FindToolbarImage(ctrl, image, c.id), c.found);
        EXPECT_EQ(image, c.image);
    }
    CImageList list;
    list.Create(20, 18, ILC_COLOR24, 2, 0);
    // The lookup below returns this very pointer, so the list has to stay alive for as long as the
    // drawer may be asked for it.
    owner.drawer.AddImage(kPlain, &list, 3);
    owner.drawer.AddImage(kPlain, &list, 5);  // the first registration holds
    CImageList* found = nullptr;
    int image = -1;
    ASSERT_TRUE(owner.drawer.FindRegisteredImage(found, image, kPlain));
    EXPECT_EQ(found, &list);
    EXPECT_EQ(image, 3);
    EXPECT_FALSE(owner.drawer.FindRegisteredImage(found, image, kPlain + 1));
}

TEST(MenuDrawer, ItemsInEveryState) {
    struct Row {
        const char* text;
        UINT id;
        UINT state;
    };
    // The id decides what stands beside the text: kPlain has no image, the others take one from
    // the toolbar, and 0xFFFFFFFF stands for a submenu item with its arrow.
    const std::vector<Row> rows = {
        {"&Plain\tCtrl+P", kPlain, 0},
        {"&Selected", kPlain, ODS_SELECTED},
        {"&Disabled", kPlain, ODS_DISABLED},
        {"Disabled selected", kPlain, ODS_DISABLED | ODS_SELECTED},
        {"&Checked", kPlain, ODS_CHECKED},
        {"Checked selected", kPlain, ODS_CHECKED | ODS_SELECTED},
        {"Checked disabled", kPlain, ODS_CHECKED | ODS_DISABLED},
        {"&Paste\tCtrl+V", kPaste, 0},
        {"Image selected", kPasteOther, ODS_SELECTED},
        {"Image checked", kProps, ODS_CHECKED},
        {"Image checked selected", kProps, ODS_CHECKED | ODS_SELECTED},
        {"Image disabled", kDocProps, ODS_DISABLED},
        {"&Submenu", 0xFFFFFFFFu, 0},
        {"Submenu selected", 0xFFFFFFFFu, ODS_SELECTED},
    };
    auto draw = [&](const char* name) {
        // A new owner for each call keeps anything the drawer holds from the first colour scheme
        // out of the second picture.
        Owner owner;
        auto menu = Popup({});
        // The submenu rows are added as ordinary items with id 1. They count as submenus only
        // through the itemID given when measuring and drawing.
        for (const Row& r : rows) menu->AppendMenu(0, r.id == 0xFFFFFFFFu ? 1 : r.id, r.text);
        owner.drawer.InitMenuPopup(menu.get(), 0, FALSE);
        const int width = 220;
        std::vector<std::pair<ULONG_PTR, UINT>> heights;
        int total = 0;
        // All items are measured before any is drawn, because the picture needs the total height
        // when it is made. The item data is kept with each height for the drawing loop.
        for (UINT i = 0; i < rows.size(); ++i) {
            MENUITEMINFO mii{};
            mii.cbSize = sizeof mii;
            mii.fMask = MIIM_DATA;
            menu->GetMenuItemInfo(i, &mii, TRUE);
            MEASUREITEMSTRUCT mis{};
            mis.CtlType = ODT_MENU;
            mis.itemID = rows[i].id;
            mis.itemData = mii.dwItemData;
            // A failed assertion returns only from this lambda, so the caller still goes on to
            // restore the system colour.
            ASSERT_TRUE(owner.drawer.MeasureItem(0, &mis));
            heights.emplace_back(mii.dwItemData, mis.itemHeight);
            total += static_cast<int>(mis.itemHeight);
        }
        // Each item is drawn on a picture of its own, as the menu gives it:
        // the submenu arrow's flood fill stays inside its item.
        QImage image(width, total, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter stack(&image);
        int y = 0;
        for (UINT i = 0; i < rows.size(); ++i) {
            const int h = static_cast<int>(heights[i].second);
            QImage item(width, h, QImage::Format_RGB32);
            item.fill(Qt::white);
            HDC hdc = plat::gdi::CreateImageDC(&item);
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_MENU;
            dis.itemID = rows[i].id;
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = rows[i].state;
            // For menus this field carries the menu's handle, not a window's.
            dis.hwndItem = reinterpret_cast<HWND>(menu->m_hMenu);
            dis.hDC = hdc;
            dis.rcItem = RECT{0, 0, width, h};
            dis.itemData = heights[i].first;
            EXPECT_TRUE(owner.drawer.DrawItem(0, &dis));
            DeleteDC(hdc);
            stack.drawImage(0, y, item);
            y += h;
        }
        // The painter has to let go of the picture before it is compared.
        stack.end();
        qivtest::ExpectGolden(name, image);
    };
    draw("menu_items");
    // A scheme whose grey text equals the highlight: the selected disabled text is dotted.
    const INT index[] = {COLOR_GRAYTEXT};
    const COLORREF grey[] = {GetSysColor(COLOR_HIGHLIGHT)};
    // Read before the change below, since afterwards the old grey could no longer be asked for.
    const COLORREF saved[] = {GetSysColor(COLOR_GRAYTEXT)};
    SetSysColors(1, index, grey);
    draw("menu_items_grey_highlight");
    // System colours are not local to this test, so a grey left changed would spoil the pictures
    // of later ones.
    SetSysColors(1, index, saved);
}
