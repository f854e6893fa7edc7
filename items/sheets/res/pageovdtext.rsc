// The pages of overlay texts: the string page, the font page, the
// arrangement page with its pictures, and the two text box pages; the
// position picture behind their diagrams.
#include "../src/pageovdstr.h"
#include "../src/pageovdfont.h"
#include "../src/pageovdlay.h"
#include "../src/pageovdtextbox.h"

IDC_STATIC = -1

dialog IDD_PAGE_OVDSTR rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_OSTR_POSGROUP "位置" rect = (6, 6, 118, 52)
    static IDC_OSTR_TOPLABEL "縦(&V) :" rect = (12, 22, 34, 8)
    edit IDC_OSTR_TOP rect = (48, 20, 60, 12)
    spin IDC_OSTR_TOPSPIN rect = (108, 20, 10, 12)
    static IDC_OSTR_LEFTLABEL "横(&O) :" rect = (12, 38, 34, 8)
    edit IDC_OSTR_LEFT rect = (48, 36, 60, 12)
    spin IDC_OSTR_LEFTSPIN rect = (108, 36, 10, 12)
    picture IDC_OSTR_DIAGRAM rect = (128, 6, 118, 52) image = IDB_OVD_POSITION
    static IDC_OSTR_TEXTLABEL "文字列(&S) :" rect = (6, 64, 60, 8)
    edit IDC_OSTR_TEXT rect = (6, 74, 240, 38) style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL
    static IDC_OSTR_DIRLABEL "文字列方向(&T) :" rect = (6, 120, 70, 8)
    combo IDC_OSTR_DIRECTION rect = (78, 118, 50, 60) items = ("右", "左", "上", "下")
    check IDC_OSTR_VERTICAL "縦書き(&E)" rect = (140, 119, 70, 10)
    groupbox IDC_OSTR_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 136, 240, 64)
}

dialog IDD_PAGE_OVDFONT rect = (0, 0, 252, 206) caption = "ﾌｫﾝﾄ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_OFONT_JPNLABEL "日本語ﾌｫﾝﾄ(&F) :" rect = (8, 10, 62, 8)
    combo IDC_OFONT_JPN rect = (72, 8, 172, 120) style = CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    static IDC_OFONT_LATINLABEL "英文ﾌｫﾝﾄ(&O) :" rect = (8, 26, 62, 8)
    combo IDC_OFONT_LATIN rect = (72, 24, 172, 120) style = CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    static IDC_OFONT_STYLELABEL "ｽﾀｲﾙ(&Y) :" rect = (8, 42, 60, 8)
    control IDC_OFONT_STYLE "" class = "ComboBox" rect = (8, 52, 72, 52) style = CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP
    static IDC_OFONT_SIZELABEL "ｻｲｽﾞ(&Z) :" rect = (86, 42, 40, 8)
    control IDC_OFONT_SIZE "" class = "ComboBox" rect = (86, 52, 40, 52) style = CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP
    static IDC_OFONT_COLORLABEL "色(&C) :" rect = (134, 42, 40, 8)
    combo IDC_OFONT_COLOR rect = (134, 52, 110, 90) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    static IDC_OFONT_WIDTHLABEL "横幅(&H) :" rect = (134, 72, 52, 8)
    edit IDC_OFONT_WIDTH rect = (188, 70, 44, 12)
    spin IDC_OFONT_WIDTHSPIN rect = (232, 70, 10, 12)
    static IDC_OFONT_SPACELABEL "文字間隔(&S) :" rect = (134, 88, 52, 8)
    edit IDC_OFONT_SPACE rect = (188, 86, 44, 12)
    spin IDC_OFONT_SPACESPIN rect = (232, 86, 10, 12)
    combo IDC_OFONT_WIDTHKIND rect = (188, 104, 44, 60) items = ("標準", "半角", "平体")
    check IDC_OFONT_UNDERLINE "下線(&U)" rect = (134, 122, 60, 10)
    groupbox IDC_OFONT_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 136, 240, 64)
}

dialog IDD_PAGE_OVDLAY rect = (0, 0, 252, 206) caption = "文字配置" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_LAY_GROUP "配置方法" rect = (6, 6, 240, 62)
    radio IDC_LAY_NONE "指定なし(&N)" rect = (14, 20, 70, 10) group = 1 tabstop = 1
    radio IDC_LAY_JUSTIFY "両端揃え(&J)" rect = (90, 20, 70, 10)
    radio IDC_LAY_CENTER "中央配置(&C)" rect = (166, 20, 70, 10)
    radio IDC_LAY_RIGHT "右揃え(&I)" rect = (14, 36, 70, 10)
    radio IDC_LAY_AUTOWIDTH "文字幅の自動調整(&P)" rect = (90, 36, 120, 10)
    static IDC_LAY_RANGELABEL "文字範囲(&W) :" rect = (14, 52, 56, 8)
    edit IDC_LAY_RANGE rect = (72, 50, 56, 12) group = 1 tabstop = 1
    spin IDC_LAY_RANGESPIN rect = (128, 50, 10, 12)
    groupbox IDC_LAY_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 72, 240, 128)
    static IDC_LAY_PICTURE "" rect = (64, 88, 124, 48) style = SS_ETCHEDFRAME
    static IDC_LAY_CAPTION "" rect = (14, 144, 224, 48)
}

dialog IDD_PAGE_OVDLTRATR rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_OBOX_POSGROUP "位置" rect = (6, 6, 118, 52)
    static IDC_STATIC "縦(&V) :" rect = (12, 22, 34, 8)
    edit IDC_OBOX_TOP rect = (48, 20, 60, 12)
    spin IDC_OBOX_TOPSPIN rect = (108, 20, 10, 12)
    static IDC_STATIC "横(&O) :" rect = (12, 38, 34, 8)
    edit IDC_OBOX_LEFT rect = (48, 36, 60, 12)
    spin IDC_OBOX_LEFTSPIN rect = (108, 36, 10, 12)
    groupbox IDC_STATIC "ｻｲｽﾞ" rect = (128, 6, 118, 52)
    static IDC_STATIC "縦幅(&E) :" rect = (134, 22, 40, 8)
    edit IDC_OBOX_HEIGHT rect = (176, 20, 54, 12)
    spin IDC_OBOX_HEIGHTSPIN rect = (230, 20, 10, 12)
    static IDC_STATIC "横幅(&W) :" rect = (134, 38, 40, 8)
    edit IDC_OBOX_WIDTH rect = (176, 36, 54, 12)
    spin IDC_OBOX_WIDTHSPIN rect = (230, 36, 10, 12)
    static IDC_STATIC "文字列(&S) :" rect = (6, 64, 60, 8)
    edit IDC_OBOX_TEXT rect = (6, 74, 160, 60) style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL
    groupbox IDC_STATIC "文字の向き" rect = (172, 64, 74, 42)
    radio IDC_OBOX_VERTICAL "縦書き(&T)" rect = (178, 79, 62, 10) group = 1 tabstop = 1
    radio IDC_OBOX_HORIZONTAL "横書き(&Y)" rect = (178, 92, 62, 10)
    picture IDC_OBOX_DIAGRAM rect = (6, 140, 240, 60) image = IDB_OVD_POSITION
}

dialog IDD_PAGE_OVDRECTATR rect = (0, 0, 252, 206) caption = "矩形" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "行の高さ(&H) :" rect = (8, 10, 60, 8)
    edit IDC_OLAYOUT_LINEHEIGHT rect = (70, 8, 56, 12)
    spin IDC_OLAYOUT_LINEHEIGHTSPIN rect = (126, 8, 10, 12)
    groupbox IDC_OLAYOUT_MARGINGROUP "余白" rect = (6, 26, 240, 50)
    static IDC_STATIC "上端(&U) :" rect = (12, 40, 40, 8)
    edit IDC_OLAYOUT_UP rect = (54, 38, 56, 12)
    spin IDC_OLAYOUT_UPSPIN rect = (110, 38, 10, 12)
    static IDC_STATIC "下端(&D) :" rect = (128, 40, 40, 8)
    edit IDC_OLAYOUT_DOWN rect = (170, 38, 56, 12)
    spin IDC_OLAYOUT_DOWNSPIN rect = (226, 38, 10, 12)
    static IDC_STATIC "左端(&L) :" rect = (12, 58, 40, 8)
    edit IDC_OLAYOUT_LEFT rect = (54, 56, 56, 12)
    spin IDC_OLAYOUT_LEFTSPIN rect = (110, 56, 10, 12)
    static IDC_STATIC "右端(&R) :" rect = (128, 58, 40, 8)
    edit IDC_OLAYOUT_RIGHT rect = (170, 56, 56, 12)
    spin IDC_OLAYOUT_RIGHTSPIN rect = (226, 56, 10, 12)
    groupbox IDC_STATIC "配置" rect = (6, 80, 240, 30)
    radio IDC_OLAYOUT_TOP "上揃え(&P)" rect = (12, 94, 66, 10) group = 1 tabstop = 1
    radio IDC_OLAYOUT_BOTTOM "下揃え(&O)" rect = (86, 94, 66, 10)
    radio IDC_OLAYOUT_CENTER "中央揃え(&C)" rect = (160, 94, 76, 10)
    check IDC_OLAYOUT_FIXEDWIDTH "文字幅を固定で出力する(&F)" rect = (8, 118, 160, 10) group = 1 tabstop = 1
}
bitmap IDB_OVD_POSITION "pictures/pos_826.bmp"
bitmap 881 "pictures/ovdlay_881.bmp"
bitmap 882 "pictures/ovdlay_882.bmp"
bitmap 883 "pictures/ovdlay_883.bmp"
bitmap 884 "pictures/ovdlay_884.bmp"
bitmap 885 "pictures/ovdlay_885.bmp"
