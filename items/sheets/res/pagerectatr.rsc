// The text box layout page.
#include "../src/pagerectatr.h"

IDC_STATIC = -1

dialog IDD_PAGE_RECTATR rect = (0, 0, 252, 206) caption = "矩形" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_RECT_LINELABEL "行の高さ(&H) :" rect = (8, 10, 56, 8)
    edit IDC_RECT_LINE rect = (66, 8, 56, 12)
    spin IDC_RECT_LINESPIN rect = (122, 8, 10, 12)
    groupbox IDC_RECT_MARGINGROUP "余白" rect = (6, 28, 134, 84)
    static IDC_RECT_TOPLABEL "上端(&U) :" rect = (14, 44, 44, 8)
    edit IDC_RECT_TOP rect = (62, 42, 56, 12)
    spin IDC_RECT_TOPSPIN rect = (118, 42, 10, 12)
    static IDC_RECT_BOTTOMLABEL "下端(&D) :" rect = (14, 60, 44, 8)
    edit IDC_RECT_BOTTOM rect = (62, 58, 56, 12)
    spin IDC_RECT_BOTTOMSPIN rect = (118, 58, 10, 12)
    static IDC_RECT_LEFTLABEL "左端(&L) :" rect = (14, 76, 44, 8)
    edit IDC_RECT_LEFT rect = (62, 74, 56, 12)
    spin IDC_RECT_LEFTSPIN rect = (118, 74, 10, 12)
    static IDC_RECT_RIGHTLABEL "右端(&R) :" rect = (14, 92, 44, 8)
    edit IDC_RECT_RIGHT rect = (62, 90, 56, 12)
    spin IDC_RECT_RIGHTSPIN rect = (118, 90, 10, 12)
    groupbox IDC_STATIC "配置" rect = (148, 28, 98, 50)
    radio IDC_RECT_ALIGNTOP "上揃え(&P)" rect = (156, 44, 80, 10) group = 1 tabstop = 1
    radio IDC_RECT_ALIGNBOTTOM "下揃え(&O)" rect = (156, 60, 80, 10)
    check IDC_RECT_WORDWRAP "ﾜｰﾄﾞﾗｯﾌﾟ(&W)" rect = (148, 88, 98, 10) group = 1 tabstop = 1
}
