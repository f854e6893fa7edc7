// The radio button and check box item pages.
#include "../src/pagebutton.h"

IDC_STATIC = -1

dialog IDD_PAGE_RADIOATR rect = (0, 0, 252, 176) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_BTN_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_BTN_NAME rect = (58, 8, 120, 12)
    button IDC_BTN_RECALC "再計算(&R)" rect = (188, 7, 56, 14) disabled = 1
    static IDC_BTN_LENLABEL "項目長(&I) :" rect = (8, 28, 46, 8)
    edit IDC_BTN_LENGTH rect = (58, 26, 40, 12) style = ES_READONLY disabled = 1
    spin IDC_BTN_LENSPIN rect = (98, 26, 10, 12) disabled = 1
    groupbox IDC_BTN_POSGROUP "位置" rect = (6, 44, 118, 48)
    static IDC_BTN_VERTLABEL "縦(&V) :" rect = (12, 58, 36, 8)
    edit IDC_BTN_VERT rect = (52, 56, 56, 12)
    spin IDC_BTN_VERTSPIN rect = (108, 56, 10, 12)
    static IDC_BTN_HORZLABEL "横(&H) :" rect = (12, 74, 36, 8)
    edit IDC_BTN_HORZ rect = (52, 72, 56, 12)
    spin IDC_BTN_HORZSPIN rect = (108, 72, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 96, 118, 32)
    static IDC_BTN_AREALABEL "領域長(&F) :" rect = (10, 110, 41, 8)
    edit IDC_BTN_AREA rect = (52, 108, 56, 12)
    spin IDC_BTN_AREASPIN rect = (108, 108, 10, 12)
    static IDC_BTN_CAPTIONLABEL "ﾗﾍﾞﾙ(&L) :" rect = (8, 138, 46, 8)
    edit IDC_BTN_CAPTION rect = (58, 136, 186, 12)
    static IDC_BTN_PREVIEW "" rect = (132, 48, 112, 80)
}

dialog IDD_PAGE_CHECKBOXATR rect = (0, 0, 252, 176) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_BTN_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_BTN_NAME rect = (58, 8, 120, 12)
    button IDC_BTN_RECALC "再計算(&R)" rect = (188, 7, 56, 14) disabled = 1
    static IDC_BTN_LENLABEL "項目長(&I) :" rect = (8, 28, 46, 8)
    edit IDC_BTN_LENGTH rect = (58, 26, 40, 12) style = ES_READONLY disabled = 1
    spin IDC_BTN_LENSPIN rect = (98, 26, 10, 12) disabled = 1
    groupbox IDC_BTN_POSGROUP "位置" rect = (6, 44, 118, 48)
    static IDC_BTN_VERTLABEL "縦(&V) :" rect = (12, 58, 36, 8)
    edit IDC_BTN_VERT rect = (52, 56, 56, 12)
    spin IDC_BTN_VERTSPIN rect = (108, 56, 10, 12)
    static IDC_BTN_HORZLABEL "横(&H) :" rect = (12, 74, 36, 8)
    edit IDC_BTN_HORZ rect = (52, 72, 56, 12)
    spin IDC_BTN_HORZSPIN rect = (108, 72, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 96, 118, 32)
    static IDC_BTN_AREALABEL "領域長(&F) :" rect = (10, 110, 41, 8)
    edit IDC_BTN_AREA rect = (52, 108, 56, 12)
    spin IDC_BTN_AREASPIN rect = (108, 108, 10, 12)
    static IDC_BTN_CAPTIONLABEL "ﾗﾍﾞﾙ(&L) :" rect = (8, 138, 46, 8)
    edit IDC_BTN_CAPTION rect = (58, 136, 186, 12)
    static IDC_BTN_PREVIEW "" rect = (132, 48, 112, 80)
}

dialog IDD_PAGE_RADIO rect = (0, 0, 252, 176) caption = "ﾗｼﾞｵﾎﾞﾀﾝ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_RADIO_SELLABEL "選択時情報(&S):" rect = (8, 10, 70, 8)
    edit IDC_RADIO_SELECTED rect = (80, 8, 164, 12)
    static IDC_RADIO_NOSELLABEL "非選択時情報(&N):" rect = (8, 28, 70, 8)
    edit IDC_RADIO_NOTSELECTED rect = (80, 26, 164, 12)
}

dialog IDD_PAGE_CHECKBOX rect = (0, 0, 252, 176) caption = "ﾁｪｯｸﾎﾞｯｸｽ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_CHECK_SELLABEL "選択時情報(&S):" rect = (8, 10, 70, 8)
    edit IDC_CHECK_SELECTED rect = (80, 8, 164, 12)
    static IDC_CHECK_NOSELLABEL "非選択時情報(&N):" rect = (8, 28, 70, 8)
    edit IDC_CHECK_NOTSELECTED rect = (80, 26, 164, 12)
}
