// The corner rounding page of overlay rectangles.
#include "../src/pageovdround.h"

IDC_STATIC = -1

dialog IDD_PAGE_OVDROUND rect = (0, 0, 252, 206) caption = "丸め属性" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "左上(&U) :" rect = (8, 10, 40, 8)
    edit IDC_ROUND_LUP rect = (50, 8, 54, 12)
    spin IDC_ROUND_LUPSPIN rect = (104, 8, 10, 12)
    static IDC_STATIC "右上(&I) :" rect = (132, 10, 40, 8)
    edit IDC_ROUND_RUP rect = (176, 8, 54, 12)
    spin IDC_ROUND_RUPSPIN rect = (230, 8, 10, 12)
    static IDC_ROUND_FRAME "" rect = (8, 26, 236, 148) style = SS_ETCHEDFRAME
    static IDC_STATIC "左下(&L) :" rect = (8, 184, 40, 8)
    edit IDC_ROUND_LDOWN rect = (50, 182, 54, 12)
    spin IDC_ROUND_LDOWNSPIN rect = (104, 182, 10, 12)
    static IDC_STATIC "右下(&O) :" rect = (132, 184, 40, 8)
    edit IDC_ROUND_RDOWN rect = (176, 182, 54, 12)
    spin IDC_ROUND_RDOWNSPIN rect = (230, 182, 10, 12)
}
