// The data-definition editor.
#include "../include/qivdatadef.h"

dialog IDD_DATADEF rect = (0, 0, 300, 204) caption = "データ定義" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "データ定義(&D):" rect = (8, 8, 120, 8)
    listbox IDC_DD_LIST rect = (8, 18, 284, 118) style = LBS_NOTIFY | WS_VSCROLL | WS_BORDER
    static IDC_STATIC "項目名:" rect = (8, 145, 40, 8)
    edit IDC_DD_NAME rect = (50, 143, 110, 12) style = ES_READONLY
    static IDC_STATIC "定義(&E):" rect = (8, 162, 40, 8)
    edit IDC_DD_DEF rect = (50, 160, 190, 12)
    button IDC_DD_APPLY "変更(&C)" rect = (246, 159, 46, 14)
    defbutton IDOK "OK" rect = (186, 182, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (242, 182, 50, 14)
}

messages style = MB_OK | MB_ICONSTOP {
    9501  "印刷スクリプト %s を読み込めません。"
    9502  "印刷スクリプト %s を書き込めません。変更は保存されていません。"
}
