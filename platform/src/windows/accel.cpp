// Accelerator tables: key combinations that become commands.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "plat/menu.h"
#include "plat/msg.h"
#include "plat/wnd.h"
#include "windows/templates.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

struct AccelTable {
    std::vector<ACCEL> entries;
    HACCEL handle() { return reinterpret_cast<HACCEL>(this); }
};

std::unordered_set<AccelTable*>& LiveTables() {
    static auto* s = new std::unordered_set<AccelTable*>;
    return *s;
}

AccelTable* T(HACCEL h) {
    auto* t = reinterpret_cast<AccelTable*>(h);
    return t && LiveTables().count(t) ? t : nullptr;
}

HACCEL NewTable(std::vector<ACCEL> entries) {
    auto* t = new AccelTable;
    t->entries = std::move(entries);
    LiveTables().insert(t);
    return t->handle();
}

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The drop-down of a menu (at any depth) that holds the command, with the
// drop-down's place in its parent; null where no item has the command.
HMENU PopupHolding(HMENU menu, UINT cmd, UINT& index) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU sub = GetSubMenu(menu, i);
        if (!sub) continue;
        const int n = GetMenuItemCount(sub);
        for (int j = 0; j < n; ++j)
            if (!GetSubMenu(sub, j) && GetMenuItemID(sub, j) == cmd) {
                index = static_cast<UINT>(i);
                return sub;
            }
        if (HMENU deeper = PopupHolding(sub, cmd, index)) return deeper;
    }
    return nullptr;
}

// Brings the menu item of an accelerator's command up to date, as if the
// user opened its menu: its state is what the menu's owner says now, not
// what it said when the menu was last shown.
void RefreshMenuItem(HWND hWnd, HMENU menu, UINT cmd) {
    UINT index = 0;
    HMENU popup = PopupHolding(menu, cmd, index);
    if (!popup) return;
    SendMessage(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
}

}  // namespace
}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpTableName) {
    if (!IS_INTRESOURCE(lpTableName)) return nullptr;
    size_t size = 0;
    const BYTE* data =
        FindTemplate(hInstance, 9, static_cast<UINT>(reinterpret_cast<uintptr_t>(lpTableName)), &size);
    if (!data) return nullptr;
    // Every load of one resource gives the same table, which lives for the
    // whole run (the system keeps one copy per module).
    static auto* loaded = new std::vector<std::pair<const BYTE*, HACCEL>>;
    for (auto& [d, h] : *loaded)
        if (d == data && T(h)) return h;
    std::vector<AccelTemplateEntry> parsed;
    if (!ParseAcceleratorTemplate(data, size, parsed)) return nullptr;
    std::vector<ACCEL> entries;
    for (const AccelTemplateEntry& e : parsed) entries.push_back(ACCEL{e.fVirt, e.key, e.cmd});
    HACCEL h = NewTable(std::move(entries));
    loaded->emplace_back(data, h);
    return h;
}

HACCEL CreateAcceleratorTable(LPACCEL paccel, int cAccel) {
    if (!paccel || cAccel <= 0) return nullptr;
    return NewTable(std::vector<ACCEL>(paccel, paccel + cAccel));
}

BOOL DestroyAcceleratorTable(HACCEL hAccel) {
    AccelTable* t = T(hAccel);
    if (!t) return FALSE;
    LiveTables().erase(t);
    delete t;
    return TRUE;
}

int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries) {
    AccelTable* t = T(hAccelSrc);
    if (!t) return 0;
    if (!lpAccelDst) return static_cast<int>(t->entries.size());
    int n = std::min(cAccelEntries, static_cast<int>(t->entries.size()));
    std::copy(t->entries.begin(), t->entries.begin() + std::max(0, n), lpAccelDst);
    return std::max(0, n);
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* lpMsg) {
    AccelTable* t = T(hAccTable);
    if (!t || !lpMsg || !IsWindow(hWnd)) return 0;
    UINT msg = lpMsg->message;
    bool keyDown = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
    bool isChar = msg == WM_CHAR || msg == WM_SYSCHAR;
    if (!keyDown && !isChar) return 0;
    bool shift = Down(VK_SHIFT), control = Down(VK_CONTROL), alt = Down(VK_MENU) || msg == WM_SYSKEYDOWN;
    for (const ACCEL& a : t->entries) {
        bool match = false;
        if (a.fVirt & FVIRTKEY) {
            match = keyDown && a.key == static_cast<WORD>(lpMsg->wParam) &&
                    shift == ((a.fVirt & FSHIFT) != 0) && control == ((a.fVirt & FCONTROL) != 0) &&
                    alt == ((a.fVirt & FALT) != 0);
        } else {
            // A character entry matches the character typed (Alt as given).
            match = isChar && a.key == static_cast<WORD>(lpMsg->wParam & 0xFF) &&
                    ((a.fVirt & FALT) != 0) == (msg == WM_SYSCHAR);
        }
        if (!match) continue;
        // A command whose item of the window's menu is disabled is not sent;
        // the item's state is asked for first.
        if (HMENU menu = GetMenu(hWnd)) {
            RefreshMenuItem(hWnd, menu, a.cmd);
            UINT state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
            if (state != 0xFFFFFFFF && (state & (MF_GRAYED | MF_DISABLED))) return 1;
        }
        SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}
