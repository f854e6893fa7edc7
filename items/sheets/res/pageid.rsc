// The ID item page.
#include "../src/pageid.h"

IDC_STATIC = -1

dialog IDD_PAGE_ID rect = (0, 0, 252, 206) caption = "ID数字／英数字項目" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_ID_CREATE "作成(&C)" rect = (8, 8, 60, 10) tabstop = 1
    static IDC_ID_GROUPLABEL "項目群名(&G) :" rect = (8, 26, 60, 8)
    edit IDC_ID_GROUP rect = (72, 24, 60, 12)
    radio IDC_ID_NUMERIC "ID数字項目(&M)" rect = (8, 44, 80, 10) group = 1 tabstop = 1
    radio IDC_ID_ALPHA "ID英数字項目(&T)" rect = (96, 44, 84, 10)
    static IDC_ID_NAMELABEL "項目名(&N) :" rect = (8, 62, 60, 8)
    edit IDC_ID_NAME rect = (72, 60, 120, 12) group = 1
    static IDC_ID_LENGTHLABEL "項目長(&I) :" rect = (8, 80, 60, 8)
    edit IDC_ID_LENGTH rect = (72, 78, 40, 12)
    spin IDC_ID_LENGTHSPIN rect = (112, 78, 10, 12)
    groupbox IDC_ID_SIDEGROUP "出力用紙面" rect = (6, 96, 140, 30)
    radio IDC_ID_FRONT "表面(&S)" rect = (14, 111, 56, 10) group = 1 tabstop = 1
    radio IDC_ID_BACK "裏面(&B)" rect = (76, 111, 56, 10)
    static IDC_ID_AREALABEL "領域長 :" rect = (8, 134, 60, 8)
    edit IDC_ID_AREA rect = (72, 132, 40, 12) disabled = 1 group = 1
}
