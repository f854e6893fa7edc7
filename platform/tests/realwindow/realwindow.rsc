// The real-window sample: a main menu, a context menu, a dialog with every
// control kind, and the pages of a property sheet.
#include "realwindow_ids.h"

menu IDM_MAIN {
    popup "ファイル(&F)" {
        item ID_SAMPLE_DIALOG "ダイアログ(&D)..."
        item ID_SAMPLE_SHEET "プロパティ(&P)..."
        item ID_SAMPLE_MESSAGE "メッセージ(&M)..."
        separator
        item ID_SAMPLE_EXIT "終了(&X)"
    }
    popup "編集(&E)" {
        item ID_SAMPLE_GRAYED "元に戻す(&U)"
        item ID_SAMPLE_CHECKED "表示する(&S)"
    }
}

menu IDM_CONTEXT {
    popup "文脈" {
        item ID_SAMPLE_CONTEXT "文脈の項目(&C)"
    }
}

dialog IDD_ALL_CONTROLS rect = (0, 0, 300, 196) caption = "すべてのコントロール" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "一覧(&L):" rect = (7, 7, 60, 8)
    listbox IDC_LIST rect = (7, 17, 80, 56) items = ("りんご", "みかん", "ぶどう", "もも", "なし", "かき", "いちご", "すいか")
    static IDC_STATIC "種類(&K):" rect = (95, 7, 60, 8)
    combo IDC_COMBO rect = (95, 17, 90, 80) items = ("なし", "英数字項目", "漢字項目", "日付項目")
    static IDC_STATIC "名前(&N):" rect = (95, 37, 60, 8)
    edit IDC_EDIT rect = (95, 47, 70, 12)
    spin IDC_SPIN rect = (165, 47, 10, 12)
    groupbox IDC_GROUP "配置" rect = (195, 7, 98, 50)
    check IDC_CHECK "太字(&B)" rect = (202, 18, 80, 10)
    radio IDC_RADIO_A "左(&A)" rect = (202, 30, 40, 10) group = 1 tabstop = 1
    radio IDC_RADIO_B "右(&R)" rect = (245, 30, 40, 10)
    tree IDC_TREE rect = (7, 80, 90, 70) style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT
    listview IDC_LISTVIEW rect = (103, 80, 110, 70)
    tab IDC_TABS rect = (219, 64, 74, 20)
    hscroll IDC_SCROLL rect = (219, 90, 74, 10)
    progress IDC_PROGRESS rect = (7, 156, 286, 8)
    defbutton IDOK "OK" rect = (187, 174, 50, 14)
    button IDCANCEL "キャンセル" rect = (243, 174, 50, 14)
}

dialog IDD_PAGE_FIRST rect = (0, 0, 220, 110) caption = "全般" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "名前(&N):" rect = (10, 10, 40, 8)
    edit IDC_PAGE_EDIT rect = (55, 8, 120, 12)
}

dialog IDD_PAGE_SECOND rect = (0, 0, 220, 110) caption = "文字の属性と配置" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "二番目の頁です。" rect = (10, 10, 150, 8)
}

dialog IDD_PAGE_THIRD rect = (0, 0, 220, 110) caption = "罫線・枠" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "三番目の頁です。" rect = (10, 10, 150, 8)
}
