// The pages of initial values: automatic names, first texts and formats,
// radio button and check box values.
#include "../src/pageinit.h"

IDC_STATIC = -1

dialog IDD_PAGE_INITNAME rect = (0, 0, 276, 206) caption = "自動生成名" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "固定ﾘﾃﾗﾙ(&L) :" rect = (6, 10, 74, 8)
    edit IDC_INIT_STATIC rect = (82, 8, 52, 12)
    static IDC_STATIC "数字項目(&N) :" rect = (6, 26, 74, 8)
    edit IDC_INIT_NUM rect = (82, 24, 52, 12)
    static IDC_STATIC "ﾃｷｽﾄ項目(&X) :" rect = (6, 42, 74, 8)
    edit IDC_INIT_MIX rect = (82, 40, 52, 12)
    static IDC_STATIC "OCR-B項目(&O) :" rect = (6, 58, 74, 8)
    edit IDC_INIT_OCRB rect = (82, 56, 52, 12)
    static IDC_STATIC "ﾗｼﾞｵﾎﾞﾀﾝ項目(&E) :" rect = (6, 74, 74, 8)
    edit IDC_INIT_RADIO rect = (82, 72, 52, 12)
    static IDC_STATIC "ﾁｪｯｸﾎﾞｯｸｽ項目(&H) :" rect = (6, 90, 74, 8)
    edit IDC_INIT_CHECK rect = (82, 88, 52, 12)
    static IDC_STATIC "ﾊﾞｰｺｰﾄﾞ項目(&B) :" rect = (6, 106, 74, 8)
    edit IDC_INIT_BAR rect = (82, 104, 52, 12)
    static IDC_STATIC "組込みﾒﾃﾞｨｱ(&M) :" rect = (6, 122, 74, 8)
    edit IDC_INIT_BUILT rect = (82, 120, 52, 12)
    static IDC_STATIC "日付項目(&D) :" rect = (142, 10, 74, 8)
    edit IDC_INIT_DATE rect = (218, 8, 52, 12)
    static IDC_STATIC "時刻項目(&T) :" rect = (142, 26, 74, 8)
    edit IDC_INIT_TIME rect = (218, 24, 52, 12)
    static IDC_STATIC "集団項目(&G) :" rect = (142, 42, 74, 8)
    edit IDC_INIT_GRP rect = (218, 40, 52, 12)
    static IDC_STATIC "特殊項目(&S) :" rect = (142, 58, 74, 8)
    edit IDC_INIT_SPC rect = (218, 56, 52, 12)
    static IDC_STATIC "英数字項目(&A) :" rect = (142, 74, 74, 8)
    edit IDC_INIT_ANK rect = (218, 72, 52, 12)
    static IDC_STATIC "日本語項目(&J) :" rect = (142, 90, 74, 8)
    edit IDC_INIT_JAP rect = (218, 88, 52, 12)
    static IDC_STATIC "特殊ﾊﾟｰﾃｨｼｮﾝ(&C) :" rect = (142, 106, 74, 8)
    edit IDC_INIT_SGP rect = (218, 104, 52, 12)
}

dialog IDD_PAGE_INITLTR rect = (0, 0, 252, 218) caption = "文字列" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "固定ﾘﾃﾗﾙ(&S)" rect = (6, 4, 240, 50)
    static IDC_STATIC "文字列 :" rect = (12, 18, 36, 8)
    edit IDC_INITLTR_TEXT rect = (52, 16, 186, 32) style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL
    groupbox IDC_STATIC "日付(&D)" rect = (6, 58, 240, 100)
    groupbox IDC_INITLTR_DATEPANEL "" rect = (10, 70, 226, 86)
    groupbox IDC_STATIC "時刻(&T)" rect = (6, 162, 240, 50)
    groupbox IDC_INITLTR_TIMEPANEL "" rect = (10, 174, 226, 34)
}

dialog IDD_PAGE_INITRBCB rect = (0, 0, 252, 206) caption = "ﾗｼﾞｵﾎﾞﾀﾝ/ﾁｪｯｸﾎﾞｯｸｽ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "ﾗｼﾞｵﾎﾞﾀﾝ項目" rect = (6, 6, 240, 50)
    static IDC_INITRB_CAPTIONLABEL "ﾗﾍﾞﾙ(&D) :" rect = (14, 22, 62, 8)
    edit IDC_INITRB_CAPTION rect = (80, 20, 158, 12)
    static IDC_INITRB_INFOLABEL "選択時情報(&S):" rect = (14, 38, 62, 8)
    edit IDC_INITRB_INFO rect = (80, 36, 158, 12)
    groupbox IDC_STATIC "ﾁｪｯｸﾎﾞｯｸｽ項目" rect = (6, 62, 240, 50)
    static IDC_INITCB_CAPTIONLABEL "ﾗﾍﾞﾙ(&H) :" rect = (14, 78, 62, 8)
    edit IDC_INITCB_CAPTION rect = (80, 76, 158, 12)
    static IDC_INITCB_INFOLABEL "選択時情報(&C):" rect = (14, 94, 62, 8)
    edit IDC_INITCB_INFO rect = (80, 92, 158, 12)
}
