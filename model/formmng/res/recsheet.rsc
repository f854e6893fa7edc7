// The record sheet's pages: the item name, the repeat of an ordinary
// record and the repeat of the form's body record group.
#include "../include/recsheet.h"

IDC_STATIC = -1

dialog IDD_PPG_GRPREC rect = (0, 0, 242, 210) caption = "ﾚｺｰﾄﾞ情報" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_REP_FORMAT_LABEL "ﾚｺｰﾄﾞ項目形式 :" rect = (10, 10, 62, 8)
    combo IDC_REP_FORMAT rect = (76, 8, 90, 60) items = ("なし", "英数字項目", "数字項目", "日本語項目")
    static IDC_REP_LEVEL_LABEL "ﾚﾍﾞﾙ番号 :" rect = (10, 26, 62, 8)
    edit IDC_REP_LEVEL rect = (76, 24, 30, 12)
    check IDC_REP_REPEAT "繰返しを行う(&O)" rect = (10, 42, 90, 10)
    groupbox IDC_REP_COUNT_FRAME "繰返し数" rect = (6, 58, 112, 64)
    static IDC_REP_VERT_LABEL "縦(&Y) :" rect = (12, 72, 40, 8)
    edit IDC_REP_VERT rect = (56, 70, 36, 12)
    spin IDC_REP_VERT_SPIN rect = (92, 70, 10, 12)
    static IDC_REP_HORZ_LABEL "横(&X) :" rect = (12, 88, 40, 8)
    edit IDC_REP_HORZ rect = (56, 86, 36, 12)
    spin IDC_REP_HORZ_SPIN rect = (92, 86, 10, 12)
    static IDC_REP_TOTAL_LABEL "総数(&N) :" rect = (12, 104, 40, 8)
    edit IDC_REP_TOTAL rect = (56, 102, 36, 12)
    spin IDC_REP_TOTAL_SPIN rect = (92, 102, 10, 12)
    groupbox IDC_REP_PITCH_FRAME "間隔" rect = (124, 58, 112, 48)
    static IDC_REP_HEIGHT_LABEL "縦幅(&H) :" rect = (130, 72, 40, 8)
    edit IDC_REP_HEIGHT rect = (172, 70, 48, 12)
    spin IDC_REP_HEIGHT_SPIN rect = (220, 70, 10, 12)
    static IDC_REP_WIDTH_LABEL "横幅(&W) :" rect = (130, 88, 40, 8)
    edit IDC_REP_WIDTH rect = (172, 86, 48, 12)
    spin IDC_REP_WIDTH_SPIN rect = (220, 86, 10, 12)
    groupbox IDC_REP_DIR_FRAME "方向" rect = (124, 108, 112, 26)
    radio IDC_REP_RIGHT "右(&R)" rect = (132, 120, 40, 10) group = 1 tabstop = 1
    radio IDC_REP_DOWN "下(&D)" rect = (180, 120, 40, 10)
    groupbox IDC_REP_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 140, 230, 64) group = 1
}

dialog IDD_PPG_REPINFO rect = (0, 0, 242, 182) caption = "繰返し情報" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_REP_START_LABEL "開始位置(&V) :" rect = (10, 10, 62, 8)
    edit IDC_REP_START rect = (76, 8, 48, 12)
    spin IDC_REP_START_SPIN rect = (124, 8, 10, 12)
    groupbox IDC_REP_COUNT_FRAME "繰返し数" rect = (6, 30, 112, 64)
    static IDC_REP_VERT_LABEL "縦(&Y) :" rect = (12, 44, 40, 8)
    edit IDC_REP_VERT rect = (56, 42, 36, 12)
    spin IDC_REP_VERT_SPIN rect = (92, 42, 10, 12)
    static IDC_REP_HORZ_LABEL "横(&X) :" rect = (12, 60, 40, 8)
    edit IDC_REP_HORZ rect = (56, 58, 36, 12)
    spin IDC_REP_HORZ_SPIN rect = (92, 58, 10, 12)
    static IDC_REP_TOTAL_LABEL "総数(&N) :" rect = (12, 76, 40, 8)
    edit IDC_REP_TOTAL rect = (56, 74, 36, 12)
    spin IDC_REP_TOTAL_SPIN rect = (92, 74, 10, 12)
    groupbox IDC_REP_PITCH_FRAME "ｻｲｽﾞ" rect = (124, 30, 112, 48)
    static IDC_REP_HEIGHT_LABEL "縦幅(&H) :" rect = (130, 44, 40, 8)
    edit IDC_REP_HEIGHT rect = (172, 42, 48, 12)
    spin IDC_REP_HEIGHT_SPIN rect = (220, 42, 10, 12)
    static IDC_REP_WIDTH_LABEL "横幅(&W) :" rect = (130, 60, 40, 8)
    edit IDC_REP_WIDTH rect = (172, 58, 48, 12)
    spin IDC_REP_WIDTH_SPIN rect = (220, 58, 10, 12)
    groupbox IDC_REP_DIR_FRAME "方向" rect = (124, 80, 112, 26)
    radio IDC_REP_RIGHT "右(&R)" rect = (132, 92, 40, 10) group = 1 tabstop = 1
    radio IDC_REP_DOWN "下(&D)" rect = (180, 92, 40, 10)
    groupbox IDC_REP_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 112, 230, 64) group = 1
}

dialog IDD_PPG_GRPATR rect = (0, 0, 242, 60) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_ATR_NAME_LABEL "項目名(&N) :" rect = (10, 10, 50, 8)
    edit IDC_ATR_NAME rect = (64, 8, 150, 12)
    static IDC_ATR_LENGTH_LABEL "項目長(&I) :" rect = (10, 28, 50, 8)
    edit IDC_ATR_LENGTH rect = (64, 26, 36, 12)
    spin IDC_ATR_LENGTH_SPIN rect = (100, 26, 10, 12)
}
