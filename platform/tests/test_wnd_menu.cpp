// Menus from resources, their editing calls, popups chosen by a script with
// the owner's update handlers run first, owner-drawn items, menu bars, and
// accelerators.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/menu.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "plat/wnd.h"
#include "res/wnd_dialog_ids.h"

namespace {

// Menu texts read through the layer are compared as Shift-JIS bytes; titles read from Qt are
// compared as QString and don't go through here.
std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

// A window whose handlers enable and check the menu's commands.
class Owner : public CWnd {
public:
    // Commands are kept in the order in which they ran, so a test can check both what ran and
    // when.
    std::vector<UINT> commands;
    // The tests set these two flags, and the update handlers carry them over to the menu items.
    // The starting values give a checked first item and a disabled second one.
    BOOL secondEnabled = FALSE;
    BOOL firstChecked = TRUE;
    int initPopups = 0;
    // The index is the popup's position in its parent menu, which tells a test which drop-down was
    // opened.
    std::vector<UINT> initIndexes;
    int measured = 0;
    int drawn = 0;
    std::vector<UINT> drawnIds;
    // What WM_MENUSELECT told: the item, its flags, whether a menu came with it.
    struct Selected {
        UINT item;
        UINT flags;
        // Only whether a menu handle came along is kept, so expected values can be written without
        // knowing handles.
        bool withMenu;
        // Equality of all three fields lets whole vectors be compared in one expectation.
        bool operator==(const Selected&) const = default;
    };
    std::vector<Selected> selected;
    // The high word of the answer is the action and the low word an item's position. The default 0
    // means MNC_IGNORE, so an unknown letter opens nothing unless a test sets another answer.
    LRESULT menuCharAnswer = 0;
    std::vector<UINT> menuChars;

    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                        nullptr);
    }

protected:
    afx_msg void OnFirst() { commands.push_back(ID_TEST_FIRST); }
    afx_msg void OnSecond() { commands.push_back(ID_TEST_SECOND); }
    afx_msg void OnThird() { commands.push_back(ID_TEST_THIRD); }
    afx_msg void OnUpdateFirst(CCmdUI* ui) { ui->SetCheck(firstChecked); }
    afx_msg void OnUpdateSecond(CCmdUI* ui) { ui->Enable(secondEnabled); }
    // The call is noted, then passed on to the base class so that its own handling still takes
    // place.
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sys) {
        ++initPopups;
        initIndexes.push_back(index);
        CWnd::OnInitMenuPopup(popup, index, sys);
    }
    // The low word names the item and the high word its flags. The closing of a menu arrives here
    // as item 0 with flags 0xFFFF and no menu.
    afx_msg LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam) {
        selected.push_back({LOWORD(wParam), HIWORD(wParam), lParam != 0});
        return 0;
    }
    afx_msg LRESULT OnMenuChar(WPARAM wParam, LPARAM) {
        menuChars.push_back(LOWORD(wParam));
        return menuCharAnswer;
    }
    // An owner-drawn item has no text to take its size from, so the owner must supply one; both
    // items get the same 120 by 20.
    afx_msg void OnMeasureItem(int, LPMEASUREITEMSTRUCT mis) {
        ++measured;
        mis->itemWidth = 120;
        mis->itemHeight = 20;
    }
    // The item's data is the colour itself, stored when the item was appended. Noting the ids
    // shows that each item is drawn and in which order.
    afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
        ++drawn;
        drawnIds.push_back(dis->itemID);
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, static_cast<COLORREF>(dis->itemData));
    }
    DECLARE_MESSAGE_MAP()
};

// The third command has no update handler, so its state stays as the template or a test left it.
BEGIN_MESSAGE_MAP(Owner, CWnd)
    ON_COMMAND(ID_TEST_FIRST, OnFirst)
    ON_COMMAND(ID_TEST_SECOND, OnSecond)
    ON_COMMAND(ID_TEST_THIRD, OnThird)
    ON_UPDATE_COMMAND_UI(ID_TEST_FIRST, OnUpdateFirst)
    ON_UPDATE_COMMAND_UI(ID_TEST_SECOND, OnUpdateSecond)
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
    ON_MESSAGE(WM_MENUCHAR, OnMenuChar)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class WndMenu : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        // Taking the list also empties it. The result is dropped here, so a test counts only its
        // own popups.
        plat::wnd::TakeTrackedPopups();
        ASSERT_TRUE(owner.Make());
    }
    // The script goes first because it can refer to locals of the finished test. The last pump
    // handles messages still queued, so that they don't reach the next test.
    void TearDown() override {
        plat::wnd::SetPopupMenuScript(nullptr);
        if (owner.m_hWnd) owner.DestroyWindow();
        plat::wnd::PumpMessages();
    }
    Owner owner;
};

TEST_F(WndMenu, LoadedMenuHasTheTemplatesItems) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_CONTEXT));
    // The resource holds a single title whose popup carries the real items, so the tests go
    // through GetSubMenu(0).
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 5u);
    EXPECT_EQ(popup->GetMenuItemID(0), static_cast<UINT>(ID_TEST_FIRST));
    EXPECT_EQ(popup->GetMenuItemID(2), 0u);                     // the separator
    EXPECT_EQ(popup->GetMenuItemID(3), static_cast<UINT>(-1));  // a popup
    CString text;
    // The part after the tab is the shortcut shown at the right edge; it belongs to the stored
    // text.
    popup->GetMenuString(ID_TEST_FIRST, text, MF_BYCOMMAND);
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(text)), J("一番目(&1)\tCtrl+1"));
    EXPECT_TRUE(popup->GetMenuState(ID_EDIT_CUT, MF_BYCOMMAND) & MF_GRAYED);
    // Commands are found through the popups.
    EXPECT_TRUE(menu.GetMenuState(ID_TEST_THIRD, MF_BYCOMMAND) & MF_CHECKED);
    // A missing item gives all bits set, so a test of a single flag alone would take it for a
    // match.
    EXPECT_EQ(menu.GetMenuState(4711, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_EQ(menu.LoadMenu(IDM_CONTEXT), FALSE);  // already attached
    CMenu none;
    EXPECT_FALSE(none.LoadMenu(4711));
}

// The test keeps one menu through all its steps, and each step relies on the positions left by the
// one before.
TEST_F(WndMenu, EditingCallsChangeItems) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 10, "ten"));
    EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 30, "thirty"));
    // Inserting by command puts the new item before item 30. The order is then 10, separator, 20,
    // 30, which places 20 at position 2.
    EXPECT_TRUE(menu.InsertMenu(30, MF_BYCOMMAND | MF_STRING, 20, "twenty"));
    EXPECT_EQ(menu.GetMenuItemID(2), 20u);
    // The return value is the state before the call: first enabled, then grayed. CheckMenuItem
    // below answers in the same way.
    EXPECT_EQ(menu.EnableMenuItem(20, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(menu.EnableMenuItem(20, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(menu.CheckMenuItem(10, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_TRUE(menu.GetMenuState(10, MF_BYCOMMAND) & MF_CHECKED);
    // The item is replaced where it stands, so 31 takes over position 3.
    EXPECT_TRUE(menu.ModifyMenu(30, MF_BYCOMMAND | MF_STRING, 31, "thirty-one"));
    EXPECT_EQ(menu.GetMenuItemID(3), 31u);
    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 40, "forty");
    // Detach hands the popup's handle over to the menu, which destroys it along with itself. If
    // sub kept the handle, its destructor would destroy the popup a second time.
    EXPECT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "more"));
    EXPECT_EQ(menu.GetMenuItemCount(), 5u);
    EXPECT_EQ(menu.GetMenuState(4, MF_BYPOSITION) >> 8, 1u);  // a popup's item count
    // The later position is deleted first, since deleting position 1 moves the items after it.
    // What remains is 10, 20 and 31.
    EXPECT_TRUE(menu.DeleteMenu(4, MF_BYPOSITION));
    EXPECT_TRUE(menu.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_FALSE(menu.DeleteMenu(99, MF_BYCOMMAND));
    // Within the range 10 to 31 only item 20 ends up checked; the check that item 10 got earlier
    // is removed.
    EXPECT_TRUE(menu.CheckMenuRadioItem(10, 31, 20, MF_BYCOMMAND));
    EXPECT_TRUE(menu.GetMenuState(20, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(menu.GetMenuState(10, MF_BYCOMMAND) & MF_CHECKED);
    // The handle is saved first because the CMenu object lets go of it when the menu is destroyed.
    HMENU h = menu.m_hMenu;
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(::IsMenu(h));
}

TEST_F(WndMenu, ScriptChoosesAfterTheUpdateHandlersRan) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_CONTEXT));
    CMenu* popup = menu.GetSubMenu(0);
    std::vector<plat::wnd::PopupMenu::Item> seen;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
        // The items are copied, so that they can be examined after the call has returned.
        seen = p.items;
        return static_cast<UINT>(ID_TEST_SECOND);  // disabled by the handler: nothing happens
    });
    owner.secondEnabled = FALSE;
    // The call reports success although the chosen item was disabled; only the missing command
    // shows that nothing was done.
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 50, 60, &owner));
    plat::wnd::PumpMessages();
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(owner.initPopups, 2);  // the popup and its sub-popup
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].id, static_cast<UINT>(ID_TEST_FIRST));
    EXPECT_TRUE(seen[0].state & MF_CHECKED);
    EXPECT_TRUE(seen[1].state & MF_GRAYED);
    EXPECT_EQ(seen[2].id, 0u);
    // The item of the sub-popup appears in the list itself: the title of its popup, a tab and its
    // own text, together with its own id.
    EXPECT_EQ(seen[3].text, J("その他(&O)\t三番目(&3)"));
    EXPECT_EQ(seen[3].id, static_cast<UINT>(ID_TEST_THIRD));

    // The flags change between two runs of the same popup. The second run must ask the handlers
    // again and not reuse the state of the first.
    owner.secondEnabled = TRUE;
    owner.firstChecked = FALSE;
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 50, 60, &owner));
    EXPECT_TRUE(owner.commands.empty());  // the command is posted
    plat::wnd::PumpMessages();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_TEST_SECOND}));
    // The handler's answer is written into the menu itself and can still be read after the popup
    // has closed.
    EXPECT_FALSE(popup->GetMenuState(ID_TEST_FIRST, MF_BYCOMMAND) & MF_CHECKED);

    // With TPM_RETURNCMD the command comes back and nothing is posted.
    plat::wnd::SetPopupMenuScript(
        [](const plat::wnd::PopupMenu&) { return static_cast<UINT>(ID_TEST_THIRD); });
    UINT r = static_cast<UINT>(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &owner));
    plat::wnd::PumpMessages();
    EXPECT_EQ(r, static_cast<UINT>(ID_TEST_THIRD));
    // The one command is that of the second run; the returned one was not added.
    EXPECT_EQ(owner.commands.size(), 1u);
    std::vector<plat::wnd::PopupMenu> tracked = plat::wnd::TakeTrackedPopups();
    // All three runs are listed in order, including the one whose choice had no effect.
    ASSERT_EQ(tracked.size(), 3u);
    EXPECT_EQ(tracked[0].at.x, 50);
    EXPECT_EQ(tracked[0].owner, owner.m_hWnd);
}

TEST_F(WndMenu, UnscriptedPopupIsDismissedUnderTest) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_TEST_FIRST, "one");
    // Without a script nothing is chosen. The plain call still returns TRUE, while the one with
    // TPM_RETURNCMD returns 0 for no command. Both popups are recorded.
    EXPECT_TRUE(menu.TrackPopupMenu(0, 0, 0, &owner));
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
    plat::wnd::PumpMessages();
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(plat::wnd::TakeTrackedPopups().size(), 2u);
}

TEST_F(WndMenu, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // For an owner-drawn item the text parameter carries the item's data and not a string, so the
    // colour is passed as if it were a pointer and must never be read as one.
    menu.AppendMenu(MF_OWNERDRAW, ID_TEST_FIRST,
                    reinterpret_cast<LPCTSTR>(static_cast<uintptr_t>(RGB(255, 0, 0))));
    menu.AppendMenu(MF_OWNERDRAW, ID_TEST_SECOND,
                    reinterpret_cast<LPCTSTR>(static_cast<uintptr_t>(RGB(0, 0, 255))));
    MENUITEMINFO info{};
    // The structure's size must be filled in before the call, and the mask selects which fields
    // are answered. The TRUE below makes 1 a position and not a command id.
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA | MIIM_FTYPE;
    ASSERT_TRUE(menu.GetMenuItemInfo(1, &info, TRUE));
    EXPECT_EQ(info.dwItemData, static_cast<ULONG_PTR>(RGB(0, 0, 255)));
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
    plat::wnd::SetPopupMenuScript([](const plat::wnd::PopupMenu& p) {
        EXPECT_TRUE(p.items[0].state & MF_OWNERDRAW);
        return static_cast<UINT>(ID_TEST_FIRST);
    });
    EXPECT_TRUE(menu.TrackPopupMenu(0, 10, 10, &owner));
    plat::wnd::PumpMessages();
    // Each of the two items is measured once and drawn once, in the order of the menu.
    EXPECT_EQ(owner.measured, 2);
    EXPECT_EQ(owner.drawn, 2);
    EXPECT_EQ(owner.drawnIds, (std::vector<UINT>{ID_TEST_FIRST, ID_TEST_SECOND}));
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_TEST_FIRST}));
}

// The bar of a top-level window, as Qt shows it.
QMenuBar* BarOf(CWnd& w) { return plat::wnd::WidgetOf(w.m_hWnd)->findChild<QMenuBar*>(); }

// The titles keep their "&" marks, so the mnemonics are compared as well.
QStringList Titles(QMenuBar* bar) {
    QStringList t;
    for (QAction* a : bar->actions()) t << a->text();
    return t;
}

TEST_F(WndMenu, MenuBarTakesItsPlaceAboveTheClientArea) {
    // This is measured before the menu is set; the heights below and the restored area at the end
    // are compared with it.
    CRect before;
    owner.GetClientRect(&before);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ASSERT_TRUE(::SetMenu(owner.m_hWnd, menu.m_hMenu));
    QMenuBar* bar = BarOf(owner);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Titles(bar), (QStringList{QString::fromUtf8("ファイル(&F)"), QString::fromUtf8("その他(&O)")}));
    CRect with;
    owner.GetClientRect(&with);
    EXPECT_EQ(with.Width(), before.Width());
    // The bar takes its height from the client area, not from outside the window, whose size stays
    // the same.
    EXPECT_EQ(with.Height(), before.Height() - bar->height());
    // One row of the bar is what AdjustWindowRect adds for a menu.
    EXPECT_EQ(bar->height(), GetSystemMetrics(SM_CYMENU));
    // A popup window without a border adds nothing of its own, so the height grows by the menu
    // alone: from 100 to 100 plus the bar's height.
    CRect adjusted(0, 0, 300, 100);
    ::AdjustWindowRect(&adjusted, WS_POPUP, TRUE);
    EXPECT_EQ(adjusted.Height(), 100 + bar->height());
    // The client origin lies just below the bar, so positions given in client coordinates don't
    // fall on the bar.
    CPoint origin(0, 0);
    owner.ClientToScreen(&origin);
    EXPECT_EQ(origin.y, bar->mapToGlobal(QPoint(0, bar->height())).y());

    // Changes show once DrawMenuBar is called.
    menu.ModifyMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(::GetSubMenu(menu.m_hMenu, 1)),
                    "&View");
    // Both changes are made in the menu handle only; the Qt bar is compared after DrawMenuBar has
    // carried them over.
    menu.EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED);
    owner.DrawMenuBar();
    EXPECT_EQ(Titles(bar).value(1), QStringLiteral("&View"));
    EXPECT_FALSE(bar->actions().value(0)->isEnabled());

    // No menu, no bar.
    ASSERT_TRUE(::SetMenu(owner.m_hWnd, nullptr));
    // Pending work is run first, so that a bar whose removal is still queued is not found by the
    // lookup.
    plat::wnd::PumpMessages();
    EXPECT_EQ(BarOf(owner), nullptr);
    CRect after;
    owner.GetClientRect(&after);
    EXPECT_EQ(after, before);
}

TEST_F(WndMenu, MenuBarDropDownRunsTheUpdateHandlersEachTimeItOpens) {
    // The menu is a local and is destroyed before TearDown destroys the owner, so the tests with a
    // bar take it off the window at their end.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ::SetMenu(owner.m_hWnd, menu.m_hMenu);
    QMenu* dropDown = BarOf(owner)->actions().value(0)->menu();
    ASSERT_NE(dropDown, nullptr);
    // The drop-down is brought up to date on aboutToShow, so its actions must be read after the
    // signal. The lambda returns a value and therefore can't use ASSERT; the callers repeat the
    // size check before they index the list.
    auto open = [&] {
        emit dropDown->aboutToShow();
        QList<QAction*> items = dropDown->actions();
        EXPECT_EQ(items.size(), 2);
        return items;
    };
    owner.secondEnabled = FALSE;
    QList<QAction*> items = open();
    // The index is 0 for the first title. It is checked before the second opening, which adds
    // another entry.
    EXPECT_EQ(owner.initIndexes, (std::vector<UINT>{0}));
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(items[1]->isEnabled());

    owner.secondEnabled = TRUE;
    owner.firstChecked = FALSE;
    // The list is fetched again, since actions from the first opening need not outlive the
    // refresh.
    items = open();
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isEnabled());
    items[1]->trigger();
    EXPECT_TRUE(owner.commands.empty());  // the command is posted
    emit dropDown->aboutToHide();
    plat::wnd::PumpMessages();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_TEST_SECOND}));
    ::SetMenu(owner.m_hWnd, nullptr);
}

TEST_F(WndMenu, AltAndAMnemonicOpenTheBarsDropDown) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ::SetMenu(owner.m_hWnd, menu.m_hMenu);
    owner.SetFocus();
    // Under test the drop-down is tracked as a popup: the script chooses.
    std::vector<plat::wnd::PopupMenu::Item> seen;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
        seen = p.items;
        return static_cast<UINT>(ID_TEST_THIRD);
    });
    // Alt must be down while the letter is struck and released afterwards, or the letter would
    // count as plain input. The pump then lets the owner handle all of it.
    auto altKey = [&](UINT vk) {
        plat::wnd::InjectKey(VK_MENU, true, owner.m_hWnd);
        plat::wnd::InjectKeyStroke(vk, false, false, owner.m_hWnd);
        plat::wnd::InjectKey(VK_MENU, false, owner.m_hWnd);
        plat::wnd::PumpMessages();
    };
    altKey('Z');  // no item has it
    EXPECT_TRUE(plat::wnd::TakeTrackedPopups().empty());
    // The letter O stands after the "&" in the second title, which makes position 1 the popup to
    // expect.
    altKey('O');
    std::vector<plat::wnd::PopupMenu> tracked = plat::wnd::TakeTrackedPopups();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].menu, ::GetSubMenu(menu.m_hMenu, 1));
    EXPECT_EQ(owner.initIndexes, (std::vector<UINT>{1}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_TEST_THIRD}));
    // A grayed title opens nothing.
    menu.EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED);
    owner.DrawMenuBar();
    // The title still has this mnemonic, but as it is grayed no popup is tracked.
    altKey('F');
    EXPECT_TRUE(plat::wnd::TakeTrackedPopups().empty());
    ::SetMenu(owner.m_hWnd, nullptr);
}

TEST_F(WndMenu, TheOwnerHearsWhichItemIsSelectedAndWhenTheMenuCloses) {
    using Sel = Owner::Selected;
    // This is the message for a closed menu, which ends each expected list below.
    const Sel closed{0, 0xFFFF, false};
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ::SetMenu(owner.m_hWnd, menu.m_hMenu);

    // Hovering the bar's drop-down: the greyed command, the other one, then the close.
    QMenu* dropDown = BarOf(owner)->actions().value(0)->menu();
    ASSERT_NE(dropDown, nullptr);
    emit dropDown->aboutToShow();
    QList<QAction*> items = dropDown->actions();
    ASSERT_EQ(items.size(), 2);
    // The items are hovered in reverse, so the expected order can only come from the signals. The
    // second is disabled and the first checked, both by their update handlers.
    emit items[1]->hovered();
    emit items[0]->hovered();
    emit dropDown->aboutToHide();
    plat::wnd::PumpMessages();
    EXPECT_EQ(owner.selected, (std::vector<Sel>{{ID_TEST_SECOND, MF_GRAYED | MF_DISABLED, true},
                                                {ID_TEST_FIRST, MF_CHECKED, true},
                                                closed}));

    // A scripted choice selects the item, and the menu closes before the command.
    owner.selected.clear();
    plat::wnd::SetPopupMenuScript(
        [](const plat::wnd::PopupMenu&) { return static_cast<UINT>(ID_TEST_THIRD); });
    ::TrackPopupMenu(::GetSubMenu(menu.m_hMenu, 1), 0, 0, 0, 0, owner.m_hWnd, nullptr);
    // Both messages have arrived before any pumping, while the command is still queued. The flags
    // are 0 because the third item has no update handler.
    EXPECT_EQ(owner.selected, (std::vector<Sel>{{ID_TEST_THIRD, 0, true}, closed}));
    EXPECT_TRUE(owner.commands.empty());
    plat::wnd::PumpMessages();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_TEST_THIRD}));

    // Nothing chosen: only the close.
    owner.selected.clear();
    plat::wnd::SetPopupMenuScript([](const plat::wnd::PopupMenu&) { return 0u; });
    ::TrackPopupMenu(::GetSubMenu(menu.m_hMenu, 1), 0, 0, 0, 0, owner.m_hWnd, nullptr);
    // A script result of 0 means that nothing was chosen, so no item is selected first.
    EXPECT_EQ(owner.selected, (std::vector<Sel>{closed}));
    ::SetMenu(owner.m_hWnd, nullptr);
}

TEST_F(WndMenu, AnUnknownMnemonicAsksTheOwnerWhichItemToOpen) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ::SetMenu(owner.m_hWnd, menu.m_hMenu);
    owner.SetFocus();
    plat::wnd::SetPopupMenuScript([](const plat::wnd::PopupMenu&) { return 0u; });
    struct Case {
        LRESULT answer;
        HMENU opened;  // the drop-down tracked, or none
    };
    // Executing and selecting both open the drop-down at the given position; ignoring and closing
    // open none. Position 9 lies beyond the two titles of the bar and is treated as no answer.
    const Case cases[] = {
        {MAKELRESULT(1, MNC_EXECUTE), ::GetSubMenu(menu.m_hMenu, 1)},
        {MAKELRESULT(0, MNC_SELECT), ::GetSubMenu(menu.m_hMenu, 0)},
        {MAKELRESULT(1, MNC_IGNORE), nullptr},
        {MAKELRESULT(1, MNC_CLOSE), nullptr},
        {MAKELRESULT(9, MNC_EXECUTE), nullptr},  // no such item
    };
    for (const Case& c : cases) {
        // The answer changes with each round, so the letters of the last round are dropped first.
        owner.menuChars.clear();
        owner.menuCharAnswer = c.answer;
        plat::wnd::InjectKey(VK_MENU, true, owner.m_hWnd);
        plat::wnd::InjectKeyStroke('Z', false, false, owner.m_hWnd);
        plat::wnd::InjectKey(VK_MENU, false, owner.m_hWnd);
        plat::wnd::PumpMessages();
        // The key is struck without Shift, so the owner is asked about the lower-case letter.
        EXPECT_EQ(owner.menuChars, (std::vector<UINT>{'z'})) << c.answer;
        std::vector<plat::wnd::PopupMenu> tracked = plat::wnd::TakeTrackedPopups();
        if (c.opened) {
            ASSERT_EQ(tracked.size(), 1u) << c.answer;
            EXPECT_EQ(tracked[0].menu, c.opened) << c.answer;
        } else {
            EXPECT_TRUE(tracked.empty()) << c.answer;
        }
    }
    ::SetMenu(owner.m_hWnd, nullptr);
}

TEST_F(WndMenu, F10OpensTheFirstDropDownThatCanOpen) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ::SetMenu(owner.m_hWnd, menu.m_hMenu);
    owner.SetFocus();
    plat::wnd::SetPopupMenuScript([](const plat::wnd::PopupMenu&) { return 0u; });
    // Taking the tracked popups after each stroke leaves the list empty for the next one.
    auto f10 = [&] {
        plat::wnd::InjectKeyStroke(VK_F10, false, false, owner.m_hWnd);
        plat::wnd::PumpMessages();
        return plat::wnd::TakeTrackedPopups();
    };
    std::vector<plat::wnd::PopupMenu> tracked = f10();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].menu, ::GetSubMenu(menu.m_hMenu, 0));
    menu.EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED);  // a grayed title is passed over
    owner.DrawMenuBar();
    tracked = f10();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].menu, ::GetSubMenu(menu.m_hMenu, 1));
    // The script chooses nothing, so opening a drop-down must not run a command by itself.
    EXPECT_TRUE(owner.commands.empty());
    ::SetMenu(owner.m_hWnd, nullptr);
}

TEST_F(WndMenu, SafeHandleOfNoMenuIsNull) {
    // A null pointer is a valid argument and gives a null handle.
    EXPECT_EQ(plat::SafeHmenu(nullptr), nullptr);
    CMenu menu;
    menu.CreateMenu();
    EXPECT_EQ(plat::SafeHmenu(&menu), menu.m_hMenu);
    EXPECT_EQ(menu.GetSafeHmenu(), menu.m_hMenu);
}

TEST_F(WndMenu, AcceleratorsTurnKeysIntoCommands) {
    HACCEL accel = LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_ACCEL));
    ASSERT_NE(accel, nullptr);
    // Loading the same table again gives the same handle, not a second copy.
    EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_ACCEL)), accel);
    // Without a buffer the call only counts the entries; the next one copies them.
    EXPECT_EQ(CopyAcceleratorTable(accel, nullptr, 0), 3);
    ACCEL entries[3];
    ASSERT_EQ(CopyAcceleratorTable(accel, entries, 3), 3);
    EXPECT_EQ(entries[1].key, VK_F2);
    EXPECT_EQ(entries[1].cmd, ID_TEST_SECOND);

    owner.SetFocus();
    // A key that the table turns into a command must not be dispatched as well, hence the
    // continue. Other keys go the usual way to the window.
    auto run = [&](UINT vk, bool shift, bool control) {
        plat::wnd::InjectKeyStroke(vk, shift, control, owner.m_hWnd);
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAccelerator(owner.m_hWnd, accel, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    };
    run(VK_F2, false, false);  // its update handler disables the command: it does not run
    EXPECT_TRUE(owner.commands.empty());
    owner.secondEnabled = TRUE;
    run(VK_F2, false, false);
    run('1', false, true);
    run('1', false, false);        // no Ctrl: no command
    run(VK_DELETE, false, false);  // no Shift: no command
    run(VK_DELETE, true, false);
    // The three commands come from F2, Ctrl+1 and Shift+Delete, in that order; the same keys
    // without their modifiers add nothing.
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_TEST_SECOND, ID_TEST_FIRST, ID_TEST_THIRD}));

    // With a menu, the item's state is asked for before the key counts: an
    // item greyed when the menu was last shown does not hold the command back
    // once its handler enables it, nor does a stale enabled item let it pass.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_BAR));
    ::SetMenu(owner.m_hWnd, menu.m_hMenu);
    for (BOOL enabled : {TRUE, FALSE}) {
        owner.commands.clear();
        owner.initIndexes.clear();
        // The item is set to the opposite of what the handler will say. In the first round it is
        // grayed and the handler enables it, so the command runs; in the second it is enabled and
        // the handler disables it, so nothing runs.
        menu.EnableMenuItem(ID_TEST_SECOND, MF_BYCOMMAND | (enabled ? MF_GRAYED : MF_ENABLED));
        owner.secondEnabled = enabled;
        run(VK_F2, false, false);
        EXPECT_EQ(owner.commands, enabled ? std::vector<UINT>{ID_TEST_SECOND} : std::vector<UINT>{})
            << enabled;
        // Only the popup that holds the command is asked for its state, and only once per key.
        EXPECT_EQ(owner.initIndexes, std::vector<UINT>{0u}) << enabled;
    }
    ::SetMenu(owner.m_hWnd, nullptr);

    ACCEL mine[] = {{FVIRTKEY | FCONTROL, 'Q', 77}};
    HACCEL made = CreateAcceleratorTable(mine, 1);
    ASSERT_NE(made, nullptr);
    // The first call frees the table, so the second finds no such handle and fails.
    EXPECT_TRUE(DestroyAcceleratorTable(made));
    EXPECT_FALSE(DestroyAcceleratorTable(made));
}

}  // namespace
