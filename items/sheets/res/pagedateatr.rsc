// The date and time item pages.
#include "../src/pageankatr.h"
#include "../src/pagedateatr.h"

IDC_STATIC = -1

dialog IDD_PAGE_DATEATR rect = (0, 0, 252, 216) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_ATR_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_ATR_NAME rect = (58, 8, 120, 12)
    groupbox IDC_ATR_POSGROUP "位置" rect = (6, 26, 118, 48)
    static IDC_ATR_VERTLABEL "縦(&V) :" rect = (12, 40, 36, 8)
    edit IDC_ATR_VERT rect = (52, 38, 56, 12)
    spin IDC_ATR_VERTSPIN rect = (108, 38, 10, 12)
    static IDC_ATR_HORZLABEL "横(&H) :" rect = (12, 56, 36, 8)
    edit IDC_ATR_HORZ rect = (52, 54, 56, 12)
    spin IDC_ATR_HORZSPIN rect = (108, 54, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 78, 118, 32)
    static IDC_STAMP_LENGTHLABEL "領域長(&F) :" rect = (12, 92, 40, 8)
    edit IDC_STAMP_LENGTH rect = (52, 90, 56, 12)
    spin IDC_STAMP_LENGTHSPIN rect = (108, 90, 10, 12)
    static IDC_STAMP_PREVIEW "" rect = (132, 26, 112, 84)
    groupbox IDC_STAMP_PANEL "書式" rect = (6, 112, 240, 100)
}

dialog IDD_PAGE_TIMEATR rect = (0, 0, 252, 216) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_ATR_NAMELABEL "項目名(&N) :" rect = (8, 10, 46, 8)
    edit IDC_ATR_NAME rect = (58, 8, 120, 12)
    groupbox IDC_ATR_POSGROUP "位置" rect = (6, 26, 118, 48)
    static IDC_ATR_VERTLABEL "縦(&V) :" rect = (12, 40, 36, 8)
    edit IDC_ATR_VERT rect = (52, 38, 56, 12)
    spin IDC_ATR_VERTSPIN rect = (108, 38, 10, 12)
    static IDC_ATR_HORZLABEL "横(&H) :" rect = (12, 56, 36, 8)
    edit IDC_ATR_HORZ rect = (52, 54, 56, 12)
    spin IDC_ATR_HORZSPIN rect = (108, 54, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (6, 78, 118, 32)
    static IDC_STAMP_LENGTHLABEL "領域長(&F) :" rect = (12, 92, 40, 8)
    edit IDC_STAMP_LENGTH rect = (52, 90, 56, 12)
    spin IDC_STAMP_LENGTHSPIN rect = (108, 90, 10, 12)
    static IDC_STAMP_PREVIEW "" rect = (132, 26, 112, 84)
    groupbox IDC_STAMP_PANEL "書式" rect = (6, 112, 240, 100)
}
