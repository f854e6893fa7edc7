// A context menu and an accelerator table used by the menu tests.
#include "wnd_dialog_ids.h"

menu IDM_CONTEXT {
    popup "文脈" {
        item ID_TEST_FIRST "一番目(&1)\tCtrl+1"
        item ID_TEST_SECOND "二番目(&2)"
        separator
        popup "その他(&O)" {
            item ID_TEST_THIRD "三番目(&3)" state = MFS_CHECKED
        }
        item ID_EDIT_CUT "切り取り(&T)" state = MFS_GRAYED
    }
}

menu IDM_BAR {
    popup "ファイル(&F)" {
        item ID_TEST_FIRST "一番目(&1)"
        item ID_TEST_SECOND "二番目(&2)"
    }
    popup "その他(&O)" {
        item ID_TEST_THIRD "三番目(&3)"
    }
}

accelerators IDR_ACCEL {
    '1' ID_TEST_FIRST flags = FVIRTKEY | FCONTROL
    VK_F2 ID_TEST_SECOND flags = FVIRTKEY
    VK_DELETE ID_TEST_THIRD flags = FVIRTKEY | FSHIFT
}
