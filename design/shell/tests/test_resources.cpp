// The program's menus and accelerators: the commands each menu offers with
// the labels the user sees, and the keys that send the view's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plat/menu.h"
#include "plat/resource.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "shellres.h"

namespace {

std::string Sjis(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

HINSTANCE Shell() { return plat::res::ModuleHandle(SHELL_RES_MODULE); }

// The label of a command anywhere in the menu, or "" when it is not there.
std::string Label(HMENU menu, UINT id) {
    char text[128] = {};
    return GetMenuString(menu, id, text, sizeof text, MF_BYCOMMAND) > 0 ? std::string(text) : std::string();
}

}  // namespace

TEST(ShellResources, MenusOfferTheirCommands) {
    struct Case {
        UINT menu;
        UINT id;
        const char* label;  // UTF-8; nullptr: not in that menu
    };
    const Case cases[] = {
        // The frame's menu while no document is open.
        {IDR_MAINFRAME, ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
        {IDR_MAINFRAME, ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ(&T)..."},
        {IDR_MAINFRAME, ID_INIT_GRAPH, "図形(&G)..."},
        {IDR_MAINFRAME, ID_INIT_OVDCOLOR, "ｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄ(&V)..."},
        {IDR_MAINFRAME, ID_VIEW_ZOOM100, nullptr},
        // The documents' menu: the view's commands as the view names them.
        {IDR_KLADETYPE, ID_VIEW_ZOOM200, "200%(&2)"},
        {IDR_KLADETYPE, ID_VIEW_ZOOM75, " 75%(&7)"},
        {IDR_KLADETYPE, ID_VIEW_ZOOM30, " 30%(&3)"},
        {IDR_KLADETYPE, ID_VIEW_RULER, "ﾙｰﾗｰ(&R)"},
        {IDR_KLADETYPE, ID_VIEW_DELETE, "削除(&D)\tDel"},
        {IDR_KLADETYPE, ID_VIEW_SELECTALL, "すべてを選択(&L)\tCtrl+A"},
        {IDR_KLADETYPE, ID_VIEW_AUTOALIGN, "自動配置(&A)..."},
        {IDR_KLADETYPE, ID_VIEW_TOP, "先頭(&O)\tCtrl+Home"},
        {IDR_KLADETYPE, ID_VIEW_BOTTOM, "最後(&B)\tCtrl+End"},
        {IDR_KLADETYPE, ID_VIEW_GRID, "ｸﾞﾘｯﾄﾞ(&G)..."},
        {IDR_KLADETYPE, ID_VIEW_PARTSHOW, "表示/非表示(&V)"},
        {IDR_KLADETYPE, ID_VIEW_LITERALS, "固定ﾘﾃﾗﾙの表示(&H)"},
        {IDR_KLADETYPE, ID_VIEW_SHAREITEM, "ﾚｺｰﾄﾞ域共用項目の生成(&S)"},
        {IDR_KLADETYPE, ID_VIEW_REPEATCOPY, "繰返し複写(&Y)..."},
        {IDR_KLADETYPE, ID_VIEW_DEFTOREC, "ﾚｺｰﾄﾞのみ項目に変更(&H)"},
        {IDR_KLADETYPE, ID_VIEW_LINEUPGRID, "ｸﾞﾘｯﾄﾞ整列(&L)"},
        {IDR_KLADETYPE, ID_VIEW_LOCK, "ﾛｯｸ(&L)"},
        {IDR_KLADETYPE, ID_VIEW_UNLOCK, "ﾛｯｸ解除(&U)"},
        {IDR_KLADETYPE, ID_LAYOUT_PRINT, "ﾚｲｱｳﾄ印刷(&P)...\tCtrl+P"},
        {IDR_KLADETYPE, ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"},
        {IDR_KLADETYPE, ID_INIT_PARTITION, "ﾊﾟｰﾃｨｼｮﾝ(&A)..."},
        {IDR_KLADETYPE, ID_TOGGLE_TREE, "項目ﾘｽﾄ(&L)"},
        // The insert tools that have a menu entry; the rest live on the bars only.
        {IDR_KLADETYPE, 32782, "数字(&N)"},
        {IDR_KLADETYPE, 32784, "U.S. Postal FIM(&F)"},
        {IDR_KLADETYPE, 32795, "ﾃｷｽﾄ(&T)"},
        {IDR_KLADETYPE, 32902, "矩形ｵｰﾊﾞﾚｲ文字(&B)"},
        {IDR_KLADETYPE, 32844, "枠(&W)"},
        {IDR_KLADETYPE, 32780, nullptr},
        {IDR_KLADETYPE, 32796, nullptr},
        // Ctrl+P sends the print command, which no menu item carries.
        {IDR_KLADETYPE, ID_FILE_PRINT, nullptr},
    };
    HMENU menus[2] = {LoadMenu(Shell(), MAKEINTRESOURCE(IDR_MAINFRAME)), LoadMenu(Shell(), MAKEINTRESOURCE(IDR_KLADETYPE))};
    ASSERT_NE(menus[0], nullptr);
    ASSERT_NE(menus[1], nullptr);
    for (const Case& c : cases) {
        HMENU menu = menus[c.menu == IDR_MAINFRAME ? 0 : 1];
        EXPECT_EQ(Label(menu, c.id), c.label ? Sjis(c.label) : std::string()) << c.menu << " " << c.id;
    }
    for (HMENU m : menus) DestroyMenu(m);
}

TEST(ShellResources, AcceleratorsSendTheViewCommands) {
    struct Case {
        WORD key;
        BYTE flags;
        WORD command;
    };
    const Case cases[] = {
        {'P', FVIRTKEY | FCONTROL, ID_FILE_PRINT},      {'A', FVIRTKEY | FCONTROL, ID_VIEW_SELECTALL},
        {VK_HOME, FVIRTKEY | FCONTROL, ID_VIEW_TOP},    {VK_END, FVIRTKEY | FCONTROL, ID_VIEW_BOTTOM},
        {VK_DELETE, FVIRTKEY, ID_VIEW_DELETE},          {'Z', FVIRTKEY | FCONTROL, ID_EDIT_UNDO},
        {'Y', FVIRTKEY | FCONTROL, ID_EDIT_REDO},       {VK_F1, FVIRTKEY, ID_HELP},
    };
    HACCEL table = LoadAccelerators(Shell(), MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_NE(table, nullptr);
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTable(table, nullptr, 0)));
    CopyAcceleratorTable(table, entries.data(), static_cast<int>(entries.size()));
    for (const Case& c : cases) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const ACCEL& a) { return a.key == c.key && (a.fVirt & ~FNOINVERT) == c.flags; });
        ASSERT_NE(it, entries.end()) << c.key;
        EXPECT_EQ(it->cmd, c.command) << c.key;
    }
}
