// Menus and accelerators: HMENU / CMenu over our own item lists, popups
// tracked with Qt's menus, menus loaded from the module resources, and
// accelerator tables that turn key presses into commands.
//
// A popup menu is modal while it is open; under test (record and log modes
// of the message seam) no menu is shown: a script chooses the command (see
// plat::wnd::SetPopupMenuScript), else the menu is dismissed as the user
// would with Esc.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plat/object.h"
#include "plat/types.h"
#include "plat/winstyles.h"

class CWnd;
class CDC;
struct tagMSG;

// --- TrackPopupMenu -----------------------------------------------------------------
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

// --- WM_MENUCHAR answers (high word; the low word is an item's position) -----------------
#define MNC_IGNORE 0
#define MNC_CLOSE 1
#define MNC_EXECUTE 2
#define MNC_SELECT 3

// --- menu item information -------------------------------------------------------------
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

struct tagMENUITEMINFOA {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;
    UINT cch;
    HBITMAP hbmpItem;
};
typedef tagMENUITEMINFOA MENUITEMINFO;
typedef MENUITEMINFO* LPMENUITEMINFO;
typedef const MENUITEMINFO* LPCMENUITEMINFO;

// --- owner-drawn items and controls (WM_MEASUREITEM, WM_DRAWITEM) ----------------------
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
#define ODS_DEFAULT 0x0020
#define ODS_COMBOBOXEDIT 0x1000
#define ODS_HOTLIGHT 0x0040
#define ODS_NOACCEL 0x0100
#define ODS_NOFOCUSRECT 0x0200

struct tagMEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
typedef tagMEASUREITEMSTRUCT MEASUREITEMSTRUCT;
typedef tagMEASUREITEMSTRUCT* LPMEASUREITEMSTRUCT;

struct tagDRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
typedef tagDRAWITEMSTRUCT DRAWITEMSTRUCT;
typedef tagDRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

// --- menus by handle ----------------------------------------------------------------------
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU hMenu);
BOOL IsMenu(HMENU hMenu);
// A menu of the module's resources (a null instance searches the chain).
HMENU LoadMenu(HINSTANCE hInstance, LPCSTR lpMenuName);
HMENU GetSubMenu(HMENU hMenu, int nPos);
int GetMenuItemCount(HMENU hMenu);
UINT GetMenuItemID(HMENU hMenu, int nPos);
// The item's flags (MF_GRAYED, MF_CHECKED, MF_POPUP ...); 0xFFFFFFFF when absent.
UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
int GetMenuString(HMENU hMenu, UINT uIDItem, LPSTR lpString, int nMaxCount, UINT uFlag);
// The previous state, or 0xFFFFFFFF when the item is absent.
UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
DWORD CheckMenuItem(HMENU hmenu, UINT uIDCheckItem, UINT uCheck);
BOOL CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags);
BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
// Removes and destroys (a popup's menu too).
BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
// Removes; a popup's menu is kept.
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
BOOL GetMenuItemInfo(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFO lpmii);
BOOL SetMenuItemInfo(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFO lpmii);
BOOL InsertMenuItem(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFO lpmi);
UINT GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags);
BOOL SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos);
// Shows the popup at the screen point; the chosen command is posted to the
// owner as WM_COMMAND (or returned with TPM_RETURNCMD). The owner gets
// WM_INITMENUPOPUP first, so its update handlers set the items' states.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect);
BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, const void* lptpm);
HMENU GetMenu(HWND hWnd);
// A top-level window shows its menu as a menu bar above the client area; its
// drop-downs run the owner's update handlers (WM_INITMENUPOPUP) before they
// open, as TrackPopupMenu does. DrawMenuBar shows changes to the bar's items.
BOOL SetMenu(HWND hWnd, HMENU hMenu);
BOOL DrawMenuBar(HWND hWnd);
HMENU GetSystemMenu(HWND hWnd, BOOL bRevert);
#define LoadMenuA LoadMenu
#define AppendMenuA AppendMenu
#define InsertMenuA InsertMenu
#define ModifyMenuA ModifyMenu
#define GetMenuStringA GetMenuString

// --- accelerators --------------------------------------------------------------------------
struct tagACCEL {
    BYTE fVirt;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
    WORD key;
    WORD cmd;
};
typedef tagACCEL ACCEL;
typedef ACCEL* LPACCEL;

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpTableName);
HACCEL CreateAcceleratorTable(LPACCEL paccel, int cAccel);
BOOL DestroyAcceleratorTable(HACCEL hAccel);
int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries);
// Sends WM_COMMAND (HIWORD 1) to hWnd when the key message matches an entry.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, tagMSG* lpMsg);
#define LoadAcceleratorsA LoadAccelerators

// --- CMenu -----------------------------------------------------------------------------------
class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    // Destroys the attached menu.
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    operator HMENU() const { return m_hMenu; }
    // The handle; on a pointer that may be null use plat::SafeHmenu.
    HMENU GetSafeHmenu() const;
    // The object attached to a menu, else a wrapper that lives as long as the menu.
    static CMenu* PASCAL FromHandle(HMENU hMenu);
    static void PASCAL DeleteTempMap() {}
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();

    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, class CString& rString, UINT nFlags) const;
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    CMenu* GetSubMenu(int nPos) const;
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE);
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // Owner-drawn items: the window system asks the menu object itself.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) { (void)lpDrawItemStruct; }
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) { (void)lpMeasureItemStruct; }
};

namespace plat {
// The menu's handle, or null for no menu (the pointer may be null).
HMENU SafeHmenu(const CMenu* menu);
}  // namespace plat

namespace plat::wnd {
// A popup about to be tracked, as the test sees it.
struct PopupMenu {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    POINT at{0, 0};
    // The items' ids, texts (Shift-JIS) and states (MF_GRAYED, MF_CHECKED ...),
    // after the owner's update handlers ran; popups have id 0 and their items
    // follow as "parent text\tchild text".
    struct Item {
        UINT id = 0;
        std::string text;
        UINT state = 0;
    };
    std::vector<Item> items;
};
// Chooses the command of a popup in place of the user: return the id of an
// enabled command, or 0 to dismiss it. Used in every mode while set.
using PopupMenuScript = std::function<UINT(const PopupMenu&)>;
void SetPopupMenuScript(PopupMenuScript script);
// The popups tracked since the last call (also without a script).
std::vector<PopupMenu> TakeTrackedPopups();
}  // namespace plat::wnd
