// The sample MDI program, and a dialog and a property page its modal runs show.
#include "fwsample.rsc"
#include "fw_modalfocus_ids.h"

dialog IDD_FOCUS_DIALOG rect = (0, 0, 160, 60) caption = "設定" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "名前(&N):" rect = (7, 9, 40, 8)
    edit IDC_FOCUS_EDIT rect = (50, 7, 100, 12)
    defbutton IDOK "OK" rect = (46, 40, 50, 14)
    button IDCANCEL "キャンセル" rect = (102, 40, 50, 14)
}

dialog IDD_FOCUS_PAGE rect = (0, 0, 160, 60) caption = "全般" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "名前(&N):" rect = (7, 9, 40, 8)
    edit IDC_FOCUS_EDIT rect = (50, 7, 100, 12)
}
