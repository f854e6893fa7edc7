// The geometry pages of overlay lines, rectangles and ellipses, and the
// shape page of rectangles with its pictures.
#include "../src/pageovdfigure.h"

IDC_STATIC = -1

dialog IDD_PAGE_OVDLINE rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "開始位置" rect = (6, 6, 118, 52)
    static IDC_STATIC "縦(&V) :" rect = (12, 22, 34, 8)
    edit IDC_LINE_STARTY rect = (48, 20, 60, 12)
    spin IDC_LINE_STARTYSPIN rect = (108, 20, 10, 12)
    static IDC_STATIC "横(&O) :" rect = (12, 38, 34, 8)
    edit IDC_LINE_STARTX rect = (48, 36, 60, 12)
    spin IDC_LINE_STARTXSPIN rect = (108, 36, 10, 12)
    groupbox IDC_STATIC "終了位置" rect = (128, 6, 118, 52)
    static IDC_STATIC "縦(&E) :" rect = (134, 22, 34, 8)
    edit IDC_LINE_ENDY rect = (170, 20, 60, 12)
    spin IDC_LINE_ENDYSPIN rect = (230, 20, 10, 12)
    static IDC_STATIC "横(&R) :" rect = (134, 38, 34, 8)
    edit IDC_LINE_ENDX rect = (170, 36, 60, 12)
    spin IDC_LINE_ENDXSPIN rect = (230, 36, 10, 12)
}

dialog IDD_PAGE_OVDRECT rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "位置" rect = (6, 6, 118, 52)
    static IDC_STATIC "縦(&V) :" rect = (12, 22, 34, 8)
    edit IDC_RECT_TOP rect = (48, 20, 60, 12)
    spin IDC_RECT_TOPSPIN rect = (108, 20, 10, 12)
    static IDC_STATIC "横(&O) :" rect = (12, 38, 34, 8)
    edit IDC_RECT_LEFT rect = (48, 36, 60, 12)
    spin IDC_RECT_LEFTSPIN rect = (108, 36, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (128, 6, 118, 52)
    static IDC_STATIC "縦幅(&E) :" rect = (134, 22, 40, 8)
    edit IDC_RECT_HEIGHT rect = (176, 20, 54, 12)
    spin IDC_RECT_HEIGHTSPIN rect = (230, 20, 10, 12)
    static IDC_STATIC "横幅(&W) :" rect = (134, 38, 40, 8)
    edit IDC_RECT_WIDTH rect = (176, 36, 54, 12)
    spin IDC_RECT_WIDTHSPIN rect = (230, 36, 10, 12)
    static IDC_RECT_DIAGRAM "" rect = (6, 64, 240, 136) style = SS_ETCHEDFRAME
}

dialog IDD_PAGE_OVDELL rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "中心" rect = (6, 6, 104, 52)
    static IDC_STATIC "縦(&V) :" rect = (12, 22, 30, 8)
    edit IDC_ELL_CY rect = (44, 20, 52, 12)
    spin IDC_ELL_CYSPIN rect = (96, 20, 10, 12)
    static IDC_STATIC "横(&O) :" rect = (12, 38, 30, 8)
    edit IDC_ELL_CX rect = (44, 36, 52, 12)
    spin IDC_ELL_CXSPIN rect = (96, 36, 10, 12)
    groupbox IDC_STATIC "半径" rect = (114, 6, 132, 52)
    static IDC_ELL_VRADIUSLABEL "縦半径(&E) :" rect = (120, 22, 54, 8)
    edit IDC_ELL_VRADIUS rect = (176, 20, 54, 12)
    spin IDC_ELL_VRADIUSSPIN rect = (230, 20, 10, 12)
    static IDC_ELL_HRADIUSLABEL "横半径(&I) :" rect = (120, 38, 54, 8)
    edit IDC_ELL_HRADIUS rect = (176, 36, 54, 12)
    spin IDC_ELL_HRADIUSSPIN rect = (230, 36, 10, 12)
    static IDC_ELL_RADIUSLABEL "半径(&R) :" rect = (120, 49, 54, 8) visible = 0
    static IDC_ELL_DIAGRAM "" rect = (6, 64, 240, 136) style = SS_ETCHEDFRAME
}

dialog IDD_PAGE_OVDPTN rect = (0, 0, 252, 206) caption = "ﾊﾟﾀｰﾝ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "ﾊﾟﾀｰﾝ" rect = (6, 6, 240, 194)
    radio 4187 "" rect = (20, 32, 10, 10) group = 1 tabstop = 1
    radio 4189 "" rect = (96, 32, 10, 10)
    radio 4191 "" rect = (172, 32, 10, 10)
    radio 4193 "" rect = (20, 92, 10, 10)
    radio 4197 "" rect = (96, 92, 10, 10)
    radio 4201 "" rect = (172, 92, 10, 10)
    radio 4205 "" rect = (20, 152, 10, 10)
    radio 4209 "" rect = (96, 152, 10, 10)
    radio 4213 "" rect = (172, 152, 10, 10)
    picture 4188 rect = (34, 26, 30, 20) image = 803
    picture 4190 rect = (110, 26, 30, 20) image = 804
    picture 4192 rect = (186, 26, 30, 20) image = 805
    picture 4195 rect = (34, 86, 30, 20) image = 806
    picture 4199 rect = (110, 86, 30, 20) image = 807
    picture 4203 rect = (186, 86, 30, 20) image = 808
    picture 4207 rect = (34, 146, 30, 20) image = 809
    picture 4211 rect = (110, 146, 30, 20) image = 810
    picture 4214 rect = (186, 146, 30, 20) image = 817
}
bitmap 803 "pictures/ptn_803.bmp"
bitmap 804 "pictures/ptn_804.bmp"
bitmap 805 "pictures/ptn_805.bmp"
bitmap 806 "pictures/ptn_806.bmp"
bitmap 807 "pictures/ptn_807.bmp"
bitmap 808 "pictures/ptn_808.bmp"
bitmap 809 "pictures/ptn_809.bmp"
bitmap 810 "pictures/ptn_810.bmp"
bitmap 817 "pictures/ptn_817.bmp"
