// Pages of the property sheet and wizard tests, and the messages their checks show.
#include "wnd_dialog_ids.h"

messages style = MB_OK | MB_ICONEXCLAMATION {
    IDM_NAME_EMPTY     "名前を入力してください。"
    IDM_SIZE_RANGE     "%s は %d から %d までの値で入力してください。"
}

dialog IDD_PAGE_NAME rect = (0, 0, 200, 100) caption = "名前" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "名前(&N):" rect = (10, 10, 40, 8)
    edit IDC_NAME rect = (55, 8, 120, 12)
}

dialog IDD_PAGE_SIZE rect = (0, 0, 200, 100) caption = "大きさ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "幅(&W):" rect = (10, 10, 40, 8)
    edit IDC_WIDTH rect = (55, 8, 40, 12) style = ES_NUMBER
    spin IDC_WIDTH_SPIN rect = (95, 8, 10, 12)
    static IDC_STATIC "高さ(&H):" rect = (10, 26, 40, 8)
    edit IDC_HEIGHT rect = (55, 24, 40, 12)
}

dialog IDD_PAGE_DONE rect = (0, 0, 200, 100) caption = "完了" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "設定を終わります。" rect = (10, 10, 150, 8)
    check IDC_KEEP "設定を残す(&K)" rect = (10, 30, 100, 10)
}
