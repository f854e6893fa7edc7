// The numeric item page.
#include "../src/pageankatr.h"
#include "../src/pagenumatr.h"

IDC_STATIC = -1

dialog IDD_PAGE_NUMATR rect = (0, 0, 252, 176) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_NUM_NAMELABEL "項目名(&N) :" rect = (8, 10, 60, 8)
    edit IDC_ATR_NAME rect = (70, 8, 120, 12)
    static IDC_ATR_LENLABEL "項目長(&I) :" rect = (8, 28, 60, 8)
    edit IDC_ATR_LENGTH rect = (70, 26, 30, 12)
    spin IDC_ATR_LENSPIN rect = (100, 26, 10, 12)
    static IDC_NUM_UNDERLABEL "小数部桁数(&D) :" rect = (8, 44, 60, 8)
    edit IDC_NUM_UNDER0 rect = (70, 42, 30, 12)
    spin IDC_NUM_UNDERSPIN rect = (100, 42, 10, 12)
    groupbox IDC_ATR_POSGROUP "位置" rect = (6, 60, 118, 48)
    static IDC_ATR_VERTLABEL "縦(&V) :" rect = (12, 74, 36, 8)
    edit IDC_ATR_VERT rect = (52, 72, 56, 12)
    spin IDC_ATR_VERTSPIN rect = (108, 72, 10, 12)
    static IDC_ATR_HORZLABEL "横(&H) :" rect = (12, 90, 36, 8)
    edit IDC_ATR_HORZ rect = (52, 88, 56, 12)
    spin IDC_ATR_HORZSPIN rect = (108, 88, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 112, 118, 58)
    static IDC_ATR_AREALABEL "領域長(&F) :" rect = (12, 126, 40, 8)
    edit IDC_NUM_AREA rect = (52, 124, 56, 12)
    spin IDC_NUM_AREASPIN rect = (108, 124, 10, 12)
    button IDC_ATR_RECALC "再計算(&R)" rect = (52, 146, 56, 14)
    check IDC_ATR_PRINTGRP "集団印刷(&P)" rect = (132, 48, 112, 10)
    static IDC_ATR_PRTLABEL "印刷文字(&S) :" rect = (132, 64, 60, 8)
    edit IDC_ATR_PRTSTR rect = (132, 76, 112, 12)
    static IDC_NUM_PREVIEW "" rect = (132, 100, 112, 70)
}
