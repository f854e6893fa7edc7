// The format panels laid over the placeholder of their pages.
#include "../src/formatpanels.h"

IDC_STATIC = -1

dialog IDD_PANEL_DATE rect = (0, 0, 220, 92) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "区切り文字(&P):" rect = (4, 6, 60, 8)
    combo IDC_PANEL_SEPARATOR rect = (68, 4, 60, 80) tabstop = 1
    static IDC_STATIC "書式の例(&E):" rect = (4, 24, 60, 8)
    combo IDC_PANEL_SAMPLE rect = (68, 22, 146, 120) tabstop = 1
    static IDC_STATIC "書式(&F):" rect = (4, 42, 60, 8)
    edit IDC_PANEL_STRING rect = (68, 40, 146, 12) tabstop = 1
    check IDC_PANEL_ZEROSUP "ｾﾞﾛｻﾌﾟﾚｽ(&Z)" rect = (68, 58, 140, 10) tabstop = 1
    check IDC_PANEL_ALLZERO "全桁ｾﾞﾛのとき空白(&B)" rect = (68, 72, 140, 10) tabstop = 1
}

dialog IDD_PANEL_HYPHEN rect = (0, 0, 220, 92) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    radio IDC_PANEL_HYPHEN "ﾊｲﾌﾝ表示(&H)" rect = (8, 8, 120, 10) group = 1 tabstop = 1
    radio IDC_PANEL_BLANK "空白表示(&S)" rect = (8, 24, 120, 10)
}

dialog IDD_PANEL_STRING rect = (0, 0, 220, 92) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "書式(&F):" rect = (4, 6, 60, 8)
    edit IDC_PANEL_STRING rect = (68, 4, 146, 12) tabstop = 1
    check IDC_PANEL_ZEROSUP "ｾﾞﾛｻﾌﾟﾚｽ(&Z)" rect = (68, 22, 140, 10) tabstop = 1
}

dialog IDD_PANEL_NUMERIC rect = (0, 0, 250, 132) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    listbox IDC_NUM_LIST rect = (4, 4, 96, 124) tabstop = 1
    groupbox IDC_NUM_SIGNGROUP "符号" rect = (106, 0, 140, 30)
    check IDC_NUM_SIGNDISP "符号を付ける(&G)" rect = (112, 13, 72, 10) tabstop = 1
    static IDC_NUM_SIGNLABEL "記号(&N):" rect = (186, 14, 30, 8)
    control IDC_NUM_SIGN "" class = "ComboBox" rect = (216, 12, 26, 60) style = CBS_DROPDOWN | WS_VSCROLL tabstop = 1 items = ("-", "△", "▲")
    groupbox IDC_NUM_COLORGROUP "色の強調" rect = (106, 32, 140, 30)
    check IDC_NUM_COLOREMPH "色を付ける(&C)" rect = (112, 45, 64, 10) tabstop = 1
    combo IDC_NUM_COLOR rect = (178, 43, 64, 90) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS tabstop = 1
    static IDC_NUM_CURLABEL "通貨記号(&Y):" rect = (106, 68, 52, 8)
    edit IDC_NUM_CURRENCY rect = (160, 66, 18, 12) tabstop = 1
    check IDC_NUM_ALLZERO "全桁ｾﾞﾛのとき空白(&B)" rect = (106, 80, 136, 10) tabstop = 1
    check IDC_NUM_DOTSUP "小数点以下のｾﾞﾛを省略(&D)" rect = (106, 91, 136, 10) tabstop = 1
    groupbox IDC_NUM_SEPGROUP "区切り" rect = (106, 102, 140, 29)
    check IDC_NUM_SEPREPEAT "繰り返す(&R)" rect = (112, 117, 54, 10) tabstop = 1
    static IDC_NUM_SEPLABEL "区切り文字(&E):" rect = (168, 118, 52, 8)
    edit IDC_NUM_SEPCHAR rect = (222, 116, 18, 12) tabstop = 1
}
