// Dialogs used by the dialog tests.
#include "wnd_dialog_ids.h"

dialog IDD_LEVEL rect = (0, 0, 186, 90) caption = "ﾚﾍﾞﾙ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "レベル(&L):" rect = (10, 8, 45, 8)
    edit IDC_LEVEL rect = (60, 6, 40, 12) style = ES_NUMBER
    static IDC_STATIC "名前(&N):" rect = (10, 24, 45, 8)
    edit IDC_NAME rect = (60, 22, 100, 12)
    check IDC_BOLD "太字(&B)" rect = (10, 40, 60, 10)
    radio IDC_ALIGN_LEFT "左" rect = (10, 54, 30, 10) group = 1 tabstop = 1
    radio IDC_ALIGN_CENTER "中央" rect = (45, 54, 30, 10)
    radio IDC_ALIGN_RIGHT "右" rect = (80, 54, 30, 10)
    combo IDC_KIND rect = (115, 38, 60, 60) items = ("なし", "英数字項目", "漢字項目") group = 1
    defbutton IDOK "OK" rect = (40, 70, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (96, 70, 50, 14)
}

dialog IDD_CONTROLS rect = (0, 0, 240, 200) caption = "コントロール" font = (9, "ＭＳ Ｐゴシック") {
    listbox IDC_ITEMS rect = (5, 5, 80, 60) items = ("一", "二", "三")
    edit IDC_COUNT rect = (90, 5, 40, 12)
    spin IDC_COUNT_SPIN rect = (130, 5, 10, 12)
    tree IDC_TREE rect = (5, 70, 110, 80) style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS
    tab IDC_TABS rect = (120, 70, 115, 20)
    listview IDC_LIST rect = (120, 95, 115, 55) style = LVS_SHOWSELALWAYS
    progress IDC_PROGRESS rect = (5, 155, 230, 8)
    button IDC_APPLY_ME "実行" rect = (90, 22, 50, 14)
    defbutton IDOK "OK" rect = (130, 178, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (185, 178, 50, 14)
}
