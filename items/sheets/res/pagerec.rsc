// The record information pages.
#include "../src/pagerec.h"

IDC_STATIC = -1

dialog IDD_PAGE_REC rect = (0, 0, 252, 206) caption = "ﾚｺｰﾄﾞ情報" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_REC_FORMLABEL "ﾚｺｰﾄﾞ項目形式 :" rect = (8, 10, 64, 8)
    edit IDC_REC_FORM rect = (74, 8, 70, 12) style = ES_READONLY
    static IDC_REC_SHARED "ﾚｺｰﾄﾞ域共用項目" rect = (152, 10, 94, 8)
    static IDC_REC_LEVELLABEL "ﾚﾍﾞﾙ番号 :" rect = (8, 26, 64, 8)
    edit IDC_REC_LEVEL rect = (74, 24, 30, 12)
    check IDC_REC_REPEAT "繰返しを行う(&O)" rect = (8, 42, 100, 10) tabstop = 1
    groupbox IDC_REC_COUNTGROUP "繰返し数" rect = (6, 56, 118, 66)
    static IDC_REC_VCOUNTLABEL "縦(&Y) :" rect = (12, 70, 40, 8)
    edit IDC_REC_VCOUNT rect = (54, 68, 50, 12)
    spin IDC_REC_VCOUNTSPIN rect = (104, 68, 10, 12)
    static IDC_REC_HCOUNTLABEL "横(&X) :" rect = (12, 86, 40, 8)
    edit IDC_REC_HCOUNT rect = (54, 84, 50, 12)
    spin IDC_REC_HCOUNTSPIN rect = (104, 84, 10, 12)
    static IDC_REC_TOTALLABEL "総数(&N) :" rect = (12, 102, 40, 8)
    edit IDC_REC_TOTAL rect = (54, 100, 50, 12)
    spin IDC_REC_TOTALSPIN rect = (104, 100, 10, 12)
    groupbox IDC_REC_PITCHGROUP "間隔" rect = (128, 56, 118, 48)
    static IDC_REC_VPITCHLABEL "縦幅(&H) :" rect = (134, 70, 40, 8)
    edit IDC_REC_VPITCH rect = (176, 68, 56, 12)
    spin IDC_REC_VPITCHSPIN rect = (232, 68, 10, 12)
    static IDC_REC_HPITCHLABEL "横幅(&W) :" rect = (134, 86, 40, 8)
    edit IDC_REC_HPITCH rect = (176, 84, 56, 12)
    spin IDC_REC_HPITCHSPIN rect = (232, 84, 10, 12)
    groupbox IDC_REC_DIRGROUP "方向" rect = (128, 105, 118, 28)
    radio IDC_REC_ACROSS "右(&R)" rect = (136, 119, 50, 10) group = 1 tabstop = 1
    radio IDC_REC_DOWN "下(&D)" rect = (190, 119, 50, 10)
    groupbox IDC_REC_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 134, 240, 68)
}

dialog IDD_PAGE_FILREC rect = (0, 0, 252, 206) caption = "ﾚｺｰﾄﾞ情報" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_REC_FORMLABEL "ﾚｺｰﾄﾞ項目形式(&S) :" rect = (8, 10, 72, 8)
    combo IDC_REC_FORMCOMBO rect = (82, 8, 80, 80) style = CBS_DROPDOWNLIST tabstop = 1 items = ("なし", "英数字項目", "ﾃｷｽﾄ項目", "数字項目", "日本語項目")
    static IDC_REC_LEVELLABEL "ﾚﾍﾞﾙ番号 :" rect = (8, 26, 72, 8)
    edit IDC_REC_LEVEL rect = (82, 24, 30, 12)
    check IDC_REC_REPEAT "繰返しを行う(&O)" rect = (8, 42, 100, 10) tabstop = 1
    groupbox IDC_REC_COUNTGROUP "繰返し数" rect = (6, 56, 118, 66)
    static IDC_REC_VCOUNTLABEL "縦(&Y) :" rect = (12, 70, 40, 8)
    edit IDC_REC_VCOUNT rect = (54, 68, 50, 12)
    spin IDC_REC_VCOUNTSPIN rect = (104, 68, 10, 12)
    static IDC_REC_HCOUNTLABEL "横(&X) :" rect = (12, 86, 40, 8)
    edit IDC_REC_HCOUNT rect = (54, 84, 50, 12)
    spin IDC_REC_HCOUNTSPIN rect = (104, 84, 10, 12)
    static IDC_REC_TOTALLABEL "総数(&N) :" rect = (12, 102, 40, 8)
    edit IDC_REC_TOTAL rect = (54, 100, 50, 12)
    spin IDC_REC_TOTALSPIN rect = (104, 100, 10, 12)
    groupbox IDC_REC_PITCHGROUP "間隔" rect = (128, 56, 118, 48)
    static IDC_REC_VPITCHLABEL "縦幅(&H) :" rect = (134, 70, 40, 8)
    edit IDC_REC_VPITCH rect = (176, 68, 56, 12)
    spin IDC_REC_VPITCHSPIN rect = (232, 68, 10, 12)
    static IDC_REC_HPITCHLABEL "横幅(&W) :" rect = (134, 86, 40, 8)
    edit IDC_REC_HPITCH rect = (176, 84, 56, 12)
    spin IDC_REC_HPITCHSPIN rect = (232, 84, 10, 12)
    groupbox IDC_REC_DIRGROUP "方向" rect = (128, 105, 118, 28)
    radio IDC_REC_ACROSS "右(&R)" rect = (136, 119, 50, 10) group = 1 tabstop = 1
    radio IDC_REC_DOWN "下(&D)" rect = (190, 119, 50, 10)
    groupbox IDC_REC_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 134, 240, 68)
}
