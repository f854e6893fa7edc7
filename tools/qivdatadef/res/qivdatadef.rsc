// The data-definition editor: the input and output of a print script, the
// data definitions of its items and its control paragraphs. The lists hold
// the engine's own words.
#include "../include/qivdatadef.h"

dialog IDD_DATADEF rect = (0, 0, 420, 298) caption = "データ定義" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "入力形式(&K):" rect = (8, 10, 52, 8)
    combo IDC_DD_FIELDTYPE rect = (62, 8, 70, 80) items = ("", "VARIABLE", "FIXED", "CSV", "PRO")
    static IDC_STATIC "文字ｺｰﾄﾞ(&O):" rect = (142, 10, 50, 8)
    combo IDC_DD_CODE rect = (194, 8, 60, 80) items = ("", "sjis", "utf8", "euc", "ucs2le", "ucs2be")
    static IDC_STATIC "区切り文字(&L):" rect = (8, 28, 52, 8)
    control IDC_DD_DELIMITER "" class = "ComboBox" rect = (62, 26, 70, 90) style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL tabstop = 1 items = (",", "TAB", "BLANK", "SPACES", "NONE", "SHARP", "ASTERISK", "|")
    static IDC_STATIC "出力先(&P):" rect = (142, 28, 50, 8)
    control IDC_DD_PRINTER "" class = "ComboBox" rect = (194, 26, 100, 60) style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL tabstop = 1 items = ("PDF")
    static IDC_STATIC "データ定義(&D):" rect = (8, 46, 200, 8)
    listbox IDC_DD_LIST rect = (8, 56, 200, 150) style = LBS_NOTIFY | WS_VSCROLL | WS_BORDER
    static IDC_STATIC "項目名:" rect = (8, 212, 40, 8)
    edit IDC_DD_NAME rect = (50, 210, 158, 12) style = ES_READONLY
    static IDC_STATIC "定義(&E):" rect = (8, 228, 40, 8)
    edit IDC_DD_DEF rect = (50, 226, 158, 12)
    static IDC_STATIC "演算子(&R):" rect = (8, 244, 40, 8)
    combo IDC_DD_OPERATOR rect = (50, 242, 100, 140) items = ("", "SUM", "BREAK", "BREAK-2", "BREAK-3", "ADD", "SUB", "MUL", "DIV", "CAL", "ALL", "MEAN", "MAX", "MIN", "CNT", "SET", "PAGE", "TPAGE", "PAGE-ALL", "TPAGE-ALL", "SPAGE", "STPAGE", "BPAGE", "LINE", "BODY", "BODYT", "CVTZ2C", "HEADSTR", "TAILSTR", "CONNECTSTR", "CASE", "MEDIA", "XMEDIA-B", "SHARED", "-")
    button IDC_DD_APPLY "変更(&C)" rect = (158, 241, 50, 14)
    static IDC_STATIC "制御(&T):" rect = (216, 46, 196, 8)
    listbox IDC_DD_CTRL_LIST rect = (216, 56, 196, 150) style = LBS_NOTIFY | WS_VSCROLL | WS_BORDER
    static IDC_STATIC "語(&W):" rect = (216, 212, 32, 8)
    combo IDC_DD_CTRL_WORD rect = (250, 210, 80, 140) items = ("REPORT-HEAD", "PAGE-HEAD", "CNTL-HEAD", "EXTRA-HEAD", "DETAIL", "EXTRA-FOOT", "CNTL-FOOT", "PAGE-FOOT", "COMPUTE", "MOVE", "SET")
    static IDC_STATIC "続き(&S):" rect = (216, 228, 32, 8)
    edit IDC_DD_CTRL_REST rect = (250, 226, 162, 12)
    button IDC_DD_CTRL_ADD "追加(&A)" rect = (216, 242, 38, 14)
    button IDC_DD_CTRL_CHANGE "置換(&H)" rect = (256, 242, 38, 14)
    button IDC_DD_CTRL_REMOVE "削除(&X)" rect = (296, 242, 38, 14)
    button IDC_DD_CTRL_UP "上へ(&U)" rect = (336, 242, 36, 14)
    button IDC_DD_CTRL_DOWN "下へ(&N)" rect = (374, 242, 38, 14)
    defbutton IDOK "OK" rect = (300, 276, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (362, 276, 50, 14)
}

messages style = MB_OK | MB_ICONSTOP {
    9501  "印刷スクリプト %s を読み込めません。"
    9502  "印刷スクリプト %s を書き込めません。変更は保存されていません。"
}
