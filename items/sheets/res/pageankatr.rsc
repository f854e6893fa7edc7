// The alphanumeric and OCR-B item page.
#include "../src/pageankatr.h"

IDC_STATIC = -1

dialog IDD_PAGE_ANKATR rect = (0, 0, 252, 176) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_ATR_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_ATR_NAME rect = (58, 8, 120, 12)
    static IDC_ATR_LENLABEL "項目長(&I) :" rect = (8, 28, 46, 8)
    edit IDC_ATR_LENGTH rect = (58, 26, 40, 12)
    spin IDC_ATR_LENSPIN rect = (98, 26, 10, 12)
    groupbox IDC_ATR_POSGROUP "位置" rect = (6, 44, 118, 48)
    static IDC_ATR_VERTLABEL "縦(&V) :" rect = (12, 58, 36, 8)
    edit IDC_ATR_VERT rect = (52, 56, 56, 12)
    spin IDC_ATR_VERTSPIN rect = (108, 56, 10, 12)
    static IDC_ATR_HORZLABEL "横(&H) :" rect = (12, 74, 36, 8)
    edit IDC_ATR_HORZ rect = (52, 72, 56, 12)
    spin IDC_ATR_HORZSPIN rect = (108, 72, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 96, 118, 74)
    static IDC_ATR_HEIGHTLABEL "縦幅(&E) :" rect = (12, 110, 38, 8)
    edit IDC_ATR_HEIGHT rect = (52, 108, 56, 12)
    spin IDC_ATR_HEIGHTSPIN rect = (108, 108, 10, 12)
    static IDC_ATR_WIDTHLABEL "横幅(&W) :" rect = (12, 128, 38, 8)
    edit IDC_ATR_AREA rect = (52, 126, 56, 12)
    spin IDC_ATR_AREASPIN rect = (108, 126, 10, 12)
    static IDC_ATR_AREALABEL "領域長(&F) :" rect = (12, 150, 40, 8)
    button IDC_ATR_RECALC "再計算(&R)" rect = (52, 148, 56, 14)
    check IDC_ATR_PRINTGRP "集団印刷(&P)" rect = (132, 48, 112, 10)
    static IDC_ATR_PRTLABEL "印刷文字(&S) :" rect = (132, 64, 60, 8)
    edit IDC_ATR_PRTSTR rect = (132, 76, 112, 12)
    static IDC_ATR_PREVIEW "" rect = (132, 100, 112, 70)
}
