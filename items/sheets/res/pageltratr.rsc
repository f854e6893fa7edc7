// The fixed literal item page.
#include "../src/pageankatr.h"
#include "../src/pageltratr.h"

IDC_STATIC = -1

dialog IDD_PAGE_LTRATR rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_LTR_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_ATR_NAME rect = (58, 8, 120, 12)
    groupbox IDC_ATR_POSGROUP "位置" rect = (6, 26, 118, 48)
    static IDC_ATR_VERTLABEL "縦(&V) :" rect = (12, 40, 36, 8)
    edit IDC_ATR_VERT rect = (52, 38, 56, 12)
    spin IDC_ATR_VERTSPIN rect = (108, 38, 10, 12)
    static IDC_ATR_HORZLABEL "横(&H) :" rect = (12, 56, 36, 8)
    edit IDC_ATR_HORZ rect = (52, 54, 56, 12)
    spin IDC_ATR_HORZSPIN rect = (108, 54, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 78, 118, 62)
    static IDC_ATR_HEIGHTLABEL "縦幅(&E) :" rect = (12, 92, 38, 8)
    edit IDC_ATR_HEIGHT rect = (52, 90, 56, 12)
    spin IDC_ATR_HEIGHTSPIN rect = (108, 90, 10, 12)
    static IDC_ATR_WIDTHLABEL "横幅(&W) :" rect = (12, 108, 38, 8)
    edit IDC_ATR_AREA rect = (52, 106, 56, 12)
    spin IDC_ATR_AREASPIN rect = (108, 106, 10, 12)
    static IDC_ATR_AREALABEL "領域長(&F) :" rect = (12, 126, 40, 8)
    static IDC_LTR_TEXTLABEL "文字列(&S) :" rect = (8, 146, 60, 8)
    edit IDC_LTR_TEXT rect = (8, 156, 236, 44) style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL
    static IDC_LTR_PREVIEW "" rect = (132, 26, 112, 114)
}
