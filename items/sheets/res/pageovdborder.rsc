// The ruled-line page of overlay figures and its end cap pictures.
#include "../src/pageovdborder.h"

IDC_STATIC = -1

dialog IDD_PAGE_OVDBORDER rect = (0, 0, 252, 206) caption = "罫線属性" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_BORDER_KINDLABEL "線種(&S) :" rect = (8, 10, 40, 8)
    combo IDC_BORDER_KIND rect = (52, 8, 120, 120) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    static IDC_BORDER_WIDTHLABEL "線幅(&W) :" rect = (8, 28, 40, 8)
    control IDC_BORDER_WIDTH "" class = "ComboBox" rect = (52, 26, 64, 80) style = CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP
    static IDC_BORDER_COLORLABEL "線色(&C) :" rect = (8, 46, 40, 8)
    combo IDC_BORDER_COLOR rect = (52, 44, 120, 120) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    groupbox IDC_BORDER_WIDTHGROUP "線端" rect = (178, 4, 68, 60)
    radio IDC_BORDER_CAPFLAT "(&F)" rect = (184, 18, 28, 10) group = 1 tabstop = 1
    radio IDC_BORDER_CAPSQUARE "(&Q)" rect = (184, 34, 28, 10)
    radio IDC_BORDER_CAPROUND "(&O)" rect = (184, 50, 28, 10)
    picture IDC_BORDER_CAPFLATPIC rect = (214, 16, 26, 12) image = IDB_BORDER_CAPFLAT
    picture IDC_BORDER_CAPSQUAREPIC rect = (214, 32, 26, 12) image = IDB_BORDER_CAPSQUARE
    picture IDC_BORDER_CAPROUNDPIC rect = (214, 48, 26, 12) image = IDB_BORDER_CAPROUND
    groupbox IDC_BORDER_DASHGROUP "線ﾊﾟﾀｰﾝ" rect = (6, 66, 240, 70)
    static IDC_BORDER_SOLIDLABEL "実線部" rect = (40, 78, 40, 8)
    static IDC_BORDER_BLANKLABEL "空白部" rect = (104, 78, 40, 8)
    static IDC_BORDER_PAIR1LABEL "(&1)" rect = (14, 92, 20, 8)
    edit IDC_BORDER_SOLID1 rect = (40, 90, 50, 12)
    spin IDC_BORDER_SOLID1SPIN rect = (90, 90, 10, 12)
    edit IDC_BORDER_BLANK1 rect = (104, 90, 50, 12)
    spin IDC_BORDER_BLANK1SPIN rect = (154, 90, 10, 12)
    check IDC_BORDER_PAIR2 "(&2)" rect = (12, 106, 26, 10)
    edit IDC_BORDER_SOLID2 rect = (40, 105, 50, 12)
    spin IDC_BORDER_SOLID2SPIN rect = (90, 105, 10, 12)
    edit IDC_BORDER_BLANK2 rect = (104, 105, 50, 12)
    spin IDC_BORDER_BLANK2SPIN rect = (154, 105, 10, 12)
    check IDC_BORDER_PAIR3 "(&3)" rect = (12, 121, 26, 10)
    edit IDC_BORDER_SOLID3 rect = (40, 120, 50, 12)
    spin IDC_BORDER_SOLID3SPIN rect = (90, 120, 10, 12)
    edit IDC_BORDER_BLANK3 rect = (104, 120, 50, 12)
    spin IDC_BORDER_BLANK3SPIN rect = (154, 120, 10, 12)
    groupbox IDC_BORDER_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 140, 240, 60)
}
bitmap IDB_BORDER_CAPFLAT "pictures/endcap_814.bmp"
bitmap IDB_BORDER_CAPROUND "pictures/endcap_815.bmp"
bitmap IDB_BORDER_CAPSQUARE "pictures/endcap_816.bmp"
