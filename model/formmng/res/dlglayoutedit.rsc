// The layout editor: the page the view opens on, the table of its display
// list with the buttons that edit it, and the status line of the layout's
// error.
#include "../include/dlglayoutedit.h"

IDC_STATIC = -1

strings {
    IDS_LAYOUT_ERROR  "Err"
}

dialog IDD_LAYOUTEDIT rect = (0, 0, 292, 212) caption = "ﾚｲｱｳﾄｴﾃﾞｨﾀ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_LAYOUT_PAGE_LABEL "表示ﾍﾟｰｼﾞ(&P) :" rect = (7, 9, 56, 8)
    edit IDC_LAYOUT_PAGE rect = (66, 7, 34, 12)
    spin IDC_LAYOUT_PAGE_SPIN rect = (100, 7, 10, 12)
    static IDC_STATIC "表示情報(&I) :" rect = (7, 27, 60, 8)
    listview IDC_LAYOUT_LIST rect = (7, 37, 222, 150) style = LVS_SINGLESEL | LVS_SHOWSELALWAYS
    button IDC_LAYOUT_ADD "追加(&A)" rect = (236, 37, 50, 14)
    button IDC_LAYOUT_DELETE "削除(&E)" rect = (236, 55, 50, 14)
    button IDC_LAYOUT_UP "上へ移動(&U)" rect = (236, 79, 50, 14)
    button IDC_LAYOUT_DOWN "下へ移動(&D)" rect = (236, 97, 50, 14)
    static IDC_LAYOUT_STATUS "" rect = (7, 193, 222, 10)
    defbutton IDOK "OK" rect = (236, 137, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (236, 155, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (236, 173, 50, 14)
}
