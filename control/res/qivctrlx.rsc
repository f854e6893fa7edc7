// The print control's resources: the preview's button faces and the print
// and page-selection dialogs.
#include "../include/ctrlres.h"

bitmap IDB_PRINT "pictures/print_normal.bmp"
bitmap IDB_PRINT_DOWN "pictures/print_pressed.bmp"
bitmap IDB_PRINT_OFF "pictures/print_disabled.bmp"
bitmap IDB_PRINTCHG "pictures/printer_normal.bmp"
bitmap IDB_PRINTCHG_DOWN "pictures/printer_pressed.bmp"
bitmap IDB_PRINTCHG_OFF "pictures/printer_disabled.bmp"
bitmap IDB_SML "pictures/sml_normal.bmp"
bitmap IDB_SML_DOWN "pictures/sml_pressed.bmp"
bitmap IDB_SML_OFF "pictures/sml_disabled.bmp"
bitmap IDB_LRG "pictures/lrg_normal.bmp"
bitmap IDB_LRG_DOWN "pictures/lrg_pressed.bmp"
bitmap IDB_LRG_OFF "pictures/lrg_disabled.bmp"
bitmap IDB_STARTPAGE "pictures/start_normal.bmp"
bitmap IDB_STARTPAGE_DOWN "pictures/start_pressed.bmp"
bitmap IDB_STARTPAGE_OFF "pictures/start_disabled.bmp"
bitmap IDB_BEFOREPAGE "pictures/before_normal.bmp"
bitmap IDB_BEFOREPAGE_DOWN "pictures/before_pressed.bmp"
bitmap IDB_BEFOREPAGE_OFF "pictures/before_disabled.bmp"
bitmap IDB_NEXTPAGE "pictures/next_normal.bmp"
bitmap IDB_NEXTPAGE_DOWN "pictures/next_pressed.bmp"
bitmap IDB_NEXTPAGE_OFF "pictures/next_disabled.bmp"
bitmap IDB_ENDPAGE "pictures/end_normal.bmp"
bitmap IDB_ENDPAGE_DOWN "pictures/end_pressed.bmp"
bitmap IDB_ENDPAGE_OFF "pictures/end_disabled.bmp"

dialog IDD_PAGESLCT rect = (0, 0, 150, 52) caption = "ページの選択" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "表示するページ(&P):" rect = (8, 10, 70, 8)
    edit IDC_SLCT_PAGE rect = (80, 8, 60, 12) style = ES_NUMBER
    defbutton IDOK "OK" rect = (20, 30, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (80, 30, 50, 14)
}

dialog IDD_PRTDIALOG rect = (0, 0, 200, 138) caption = "印刷" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_PRT_NAME_LABEL "プリンタ名(&N)：" rect = (8, 8, 60, 8) visible = 0 disabled = 1
    combo IDC_PRT_NAME rect = (70, 6, 120, 100) style = CBS_SORT visible = 0 disabled = 1
    groupbox IDC_STATIC "印刷範囲" rect = (6, 24, 188, 58)
    radio IDC_RANGE_ALL "全てのページ(&A)" rect = (14, 38, 100, 10) group = 1 tabstop = 1
    radio IDC_RANGE_THIS "現在のページ(&E)" rect = (14, 51, 100, 10)
    radio IDC_RANGE_PAGES "ページの指定(&G)" rect = (14, 64, 72, 10)
    edit IDC_RANGE_START rect = (88, 62, 38, 12) style = ES_NUMBER group = 1
    static IDC_STATIC "～" rect = (130, 64, 10, 8)
    edit IDC_RANGE_END rect = (142, 62, 40, 12) style = ES_NUMBER
    groupbox IDC_STATIC "印刷部数" rect = (6, 86, 188, 28)
    static IDC_STATIC "部数(&C):" rect = (14, 101, 40, 8)
    edit IDC_COPIES rect = (56, 99, 30, 12) style = ES_NUMBER
    spin IDC_COPIES_SPIN rect = (86, 99, 10, 12)
    defbutton IDOK "OK" rect = (84, 118, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (140, 118, 50, 14)
}

dialog IDD_PRTDIALOG1 rect = (0, 0, 200, 138) caption = "印刷" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_PRT_NAME_LABEL "プリンタ名(&N)：" rect = (8, 8, 60, 8)
    combo IDC_PRT_NAME rect = (70, 6, 120, 100) style = CBS_SORT
    groupbox IDC_STATIC "印刷範囲" rect = (6, 24, 188, 58)
    radio IDC_RANGE_ALL "全てのページ(&A)" rect = (14, 38, 100, 10) group = 1 tabstop = 1
    radio IDC_RANGE_THIS "現在のページ(&E)" rect = (14, 51, 100, 10)
    radio IDC_RANGE_PAGES "ページの指定(&G)" rect = (14, 64, 72, 10)
    edit IDC_RANGE_START rect = (88, 62, 38, 12) style = ES_NUMBER group = 1
    static IDC_STATIC "～" rect = (130, 64, 10, 8)
    edit IDC_RANGE_END rect = (142, 62, 40, 12) style = ES_NUMBER
    groupbox IDC_STATIC "印刷部数" rect = (6, 86, 188, 28)
    static IDC_STATIC "部数(&C):" rect = (14, 101, 40, 8)
    edit IDC_COPIES rect = (56, 99, 30, 12) style = ES_NUMBER
    spin IDC_COPIES_SPIN rect = (86, 99, 10, 12)
    defbutton IDOK "OK" rect = (84, 118, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (140, 118, 50, 14)
}

dialog IDD_SELECTPRINTER rect = (0, 0, 200, 50) caption = "プリンタの指定" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_PRT_NAME_LABEL "プリンタ名(&N)：" rect = (8, 10, 60, 8)
    combo IDC_PRT_NAME rect = (70, 8, 120, 100) style = CBS_SORT
    defbutton IDOK "OK" rect = (84, 30, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (140, 30, 50, 14)
}

dialog IDD_LUMADRIVE_ABOUT rect = (0, 0, 180, 74) caption = "LumaconEx" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "QIV V5.0L20" rect = (12, 10, 156, 8)
    static IDC_STATIC "帳票の印刷とプレビューのためのコントロール" rect = (12, 24, 156, 8)
    static IDC_STATIC "ホストプログラムに組み込んで使います。" rect = (12, 36, 156, 8)
    defbutton IDOK "OK" rect = (65, 54, 50, 14)
}
