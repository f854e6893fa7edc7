// The embedded media item page.
#include "../src/pagemdatr.h"

IDC_STATIC = -1

dialog IDD_PAGE_MDATR rect = (0, 0, 252, 176) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_MD_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_MD_NAME rect = (58, 8, 120, 12)
    static IDC_MD_LENLABEL "項目長(&I) :" rect = (8, 28, 46, 8)
    edit IDC_MD_LENGTH rect = (58, 26, 40, 12)
    spin IDC_MD_LENSPIN rect = (98, 26, 10, 12)
    static IDC_MD_LENRANGE "(1-240)" rect = (112, 28, 40, 8)
    groupbox IDC_MD_POSGROUP "位置" rect = (6, 44, 118, 48)
    static IDC_MD_VERTLABEL "縦(&V) :" rect = (12, 58, 36, 8)
    edit IDC_MD_VERT rect = (52, 56, 56, 12)
    spin IDC_MD_VERTSPIN rect = (108, 56, 10, 12)
    static IDC_MD_HORZLABEL "横(&O) :" rect = (12, 74, 36, 8)
    edit IDC_MD_HORZ rect = (52, 72, 56, 12)
    spin IDC_MD_HORZSPIN rect = (108, 72, 10, 12)
    groupbox IDC_MD_SIZEGROUP "ｻｲｽﾞ" rect = (6, 96, 118, 48)
    static IDC_MD_HEIGHTLABEL "縦幅(&H) :" rect = (12, 110, 38, 8)
    edit IDC_MD_HEIGHT rect = (52, 108, 56, 12)
    spin IDC_MD_HEIGHTSPIN rect = (108, 108, 10, 12)
    static IDC_MD_WIDTHLABEL "横幅(&W) :" rect = (12, 126, 38, 8)
    edit IDC_MD_WIDTH rect = (52, 124, 56, 12)
    spin IDC_MD_WIDTHSPIN rect = (108, 124, 10, 12)
    check IDC_MD_CLIP "ｸﾘｯﾋﾟﾝｸﾞ(&P)" rect = (8, 152, 80, 10) tabstop = 1
    check IDC_MD_CENTRE "中央表示(&C)" rect = (96, 152, 80, 10) tabstop = 1
    static IDC_MD_PREVIEW "" rect = (132, 48, 112, 96)
}
