// The bar code pages.
#include "../src/pagebarcode.h"

IDC_STATIC = -1

dialog IDD_PAGE_BCATR rect = (0, 0, 252, 176) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_BC_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_BC_NAME rect = (58, 8, 120, 12)
    static IDC_BC_LENLABEL "項目長(&I) :" rect = (8, 28, 46, 8)
    edit IDC_BC_LENGTH rect = (58, 26, 40, 12)
    spin IDC_BC_LENSPIN rect = (98, 26, 10, 12)
    groupbox IDC_STATIC "位置" rect = (6, 44, 118, 48)
    static IDC_BC_VERTLABEL "縦(&V) :" rect = (12, 58, 36, 8)
    edit IDC_BC_VERT rect = (52, 56, 56, 12)
    spin IDC_BC_VERTSPIN rect = (108, 56, 10, 12)
    static IDC_BC_HORZLABEL "横(&O) :" rect = (12, 74, 36, 8)
    edit IDC_BC_HORZ rect = (52, 72, 56, 12)
    spin IDC_BC_HORZSPIN rect = (108, 72, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 96, 118, 48)
    static IDC_BC_HEIGHTLABEL "縦幅(&H) :" rect = (12, 110, 38, 8)
    edit IDC_BC_HEIGHT rect = (52, 108, 56, 12)
    spin IDC_BC_HEIGHTSPIN rect = (108, 108, 10, 12)
    static IDC_BC_WIDTHLABEL "横幅(&W) :" rect = (12, 126, 38, 8)
    edit IDC_BC_WIDTH rect = (52, 124, 56, 12)
    spin IDC_BC_WIDTHSPIN rect = (108, 124, 10, 12)
    static IDC_BC_PREVIEW "" rect = (132, 48, 112, 96)
}

dialog IDD_PAGE_BCKIND rect = (0, 0, 252, 182) caption = "ﾊﾞｰｺｰﾄﾞ種別" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_BCK_KINDLABEL "ﾊﾞｰｺｰﾄﾞ種別(&K) :" rect = (8, 10, 70, 8)
    combo IDC_BCK_KIND rect = (80, 8, 164, 120) style = CBS_DROPDOWNLIST | WS_VSCROLL tabstop = 1
    static IDC_BCK_DIRLABEL "印刷方向(&D) :" rect = (8, 28, 70, 8)
    combo IDC_BCK_DIR rect = (80, 26, 50, 80) style = CBS_DROPDOWNLIST tabstop = 1 items = ("0°", "90°", "180°", "270°")
    check IDC_BCK_TEXT "文字印刷(&P)" rect = (8, 48, 110, 10) tabstop = 1
    check IDC_BCK_FLAG "ﾌﾗｸﾞｷｬﾗｸﾀを下に印刷(&F)" rect = (8, 62, 110, 10) tabstop = 1
    check IDC_BCK_CHECK "ﾁｪｯｸｷｬﾗｸﾀ(&C)" rect = (8, 76, 110, 10) tabstop = 1
    check IDC_BCK_BEARER "ﾍﾞｱﾗｰﾊﾞ印刷(&B)" rect = (8, 90, 110, 10) tabstop = 1
    groupbox IDC_BCK_QRGROUP "QR Code 詳細設定" rect = (122, 42, 124, 66)
    static IDC_BCK_RATIOLABEL "誤り訂正比率(&E) :" rect = (126, 56, 66, 8)
    combo IDC_BCK_RATIO rect = (194, 54, 46, 80) style = CBS_DROPDOWNLIST tabstop = 1
    static IDC_BCK_QRDIRLABEL "分割方向(&H) :" rect = (126, 72, 66, 8)
    combo IDC_BCK_QRDIR rect = (194, 70, 46, 60) style = CBS_DROPDOWNLIST tabstop = 1 items = ("横", "縦")
    static IDC_BCK_DIVLABEL "分割数(&I) :" rect = (126, 88, 66, 8)
    edit IDC_BCK_DIV rect = (194, 86, 36, 12)
    spin IDC_BCK_DIVSPIN rect = (230, 86, 10, 12)
    groupbox IDC_BCK_ADDONGROUP "" rect = (6, 112, 240, 64) disabled = 1
    check IDC_BCK_ADDON "ｱﾄﾞｵﾝﾃﾞｰﾀ(&O)" rect = (14, 122, 100, 10) tabstop = 1
    static IDC_BCK_ADDNAMELABEL "項目名(&N) :" rect = (14, 140, 54, 8)
    edit IDC_BCK_ADDNAME rect = (70, 138, 120, 12)
    static IDC_BCK_ADDRECLABEL "ﾚｺｰﾄﾞ種別(&S)" rect = (14, 158, 54, 8)
    combo IDC_BCK_ADDREC rect = (70, 156, 56, 60) style = CBS_DROPDOWNLIST tabstop = 1 items = ("数字", "ﾃｷｽﾄ")
    static IDC_BCK_ADDLENLABEL "項目長(&L)" rect = (136, 158, 44, 8)
    combo IDC_BCK_ADDLEN rect = (182, 156, 40, 60) style = CBS_DROPDOWNLIST tabstop = 1 items = ("5", "2")
}

dialog IDD_PAGE_BCFIMKIND rect = (0, 0, 252, 176) caption = "FIM" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "U.S. Postal FIM設定(&K)" rect = (6, 6, 240, 40)
    combo IDC_BCF_KIND rect = (14, 22, 180, 80) style = CBS_DROPDOWNLIST | WS_VSCROLL tabstop = 1
}
