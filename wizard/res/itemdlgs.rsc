// The item dialogs: catalogue item properties (424), frame properties
// (425), the definition of a record item (514) and the user-defined paper
// size (517).
#include "../include/wizres.h"

dialog IDD_WIZ_ITEMPROP rect = (0, 0, 236, 82) caption = "ﾌﾟﾛﾊﾟﾃｨ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "項目名(&N) :" rect = (7, 9, 66, 8)
    edit IDC_WIZ_NAME rect = (76, 7, 96, 12)
    static IDC_WIZ_LENGTH_LABEL "項目長(&I) :" rect = (7, 27, 66, 8)
    edit IDC_WIZ_LENGTH rect = (76, 25, 30, 12)
    spin IDC_WIZ_LENGTH_UD rect = (106, 25, 10, 12)
    static IDC_WIZ_DEC_LABEL "小数部桁数(&D) :" rect = (7, 45, 66, 8)
    edit IDC_WIZ_DEC rect = (76, 43, 30, 12)
    spin IDC_WIZ_DEC_UD rect = (106, 43, 10, 12)
    static IDC_WIZ_SEL_LABEL "選択時情報(&S) :" rect = (7, 63, 66, 8)
    edit IDC_WIZ_SELINFO rect = (76, 61, 96, 12)
    defbutton IDOK "OK" rect = (180, 7, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (180, 25, 50, 14)
}

dialog IDD_WIZ_FRAMEPROP rect = (0, 0, 236, 64) caption = "ﾌﾟﾛﾊﾟﾃｨ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "項目名(&N) :" rect = (7, 9, 50, 8)
    edit IDC_WIZ_NAME rect = (60, 7, 112, 12)
    static IDC_STATIC "縦幅(&H) :" rect = (7, 27, 50, 8)
    edit IDC_WIZ_FRAME_HEIGHT rect = (60, 25, 30, 12)
    spin IDC_WIZ_FRAME_HEIGHT_UD rect = (90, 25, 10, 12)
    static IDC_STATIC "(6LPI)" rect = (104, 27, 40, 8)
    static IDC_STATIC "横幅(&W) :" rect = (7, 45, 50, 8)
    edit IDC_WIZ_FRAME_WIDTH rect = (60, 43, 30, 12)
    spin IDC_WIZ_FRAME_WIDTH_UD rect = (90, 43, 10, 12)
    static IDC_STATIC "(10CPI)" rect = (104, 45, 40, 8)
    defbutton IDOK "OK" rect = (180, 7, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (180, 25, 50, 14)
}

dialog IDD_WIZ_SETITEMREC rect = (0, 0, 256, 100) caption = "定義情報変更" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "項目名(&N) :" rect = (7, 9, 66, 8)
    edit IDC_WIZ_NAME rect = (76, 7, 110, 12)
    static IDC_STATIC "項目種別(&K) :" rect = (7, 27, 66, 8)
    combo IDC_WIZ_ITEMKIND rect = (76, 25, 110, 120) items = ("数字項目", "ﾃｷｽﾄ項目", "OCR-B項目", \
        "矩形ﾃｷｽﾄ項目", "ﾗｼﾞｵﾎﾞﾀﾝ項目", "ﾁｪｯｸﾎﾞｯｸｽ項目", "ﾊﾞｰｺｰﾄﾞ項目", "組込みﾒﾃﾞｨｱ項目")
    static IDC_WIZ_LENGTH_LABEL "項目長(&I) :" rect = (7, 45, 66, 8)
    edit IDC_WIZ_LENGTH rect = (76, 43, 36, 12)
    spin IDC_WIZ_LENGTH_UD rect = (112, 43, 10, 12)
    static IDC_WIZ_DEC_LABEL "小数部桁数(&D) :" rect = (7, 63, 66, 8)
    edit IDC_WIZ_REC_DEC rect = (76, 61, 36, 12)
    spin IDC_WIZ_DEC_UD rect = (112, 61, 10, 12)
    static IDC_WIZ_SEL_LABEL "選択時情報(&S) :" rect = (7, 81, 66, 8)
    edit IDC_WIZ_REC_SELINFO rect = (76, 79, 110, 12)
    defbutton IDOK "OK" rect = (198, 7, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (198, 25, 50, 14)
}

dialog IDD_WIZ_USERSIZE rect = (0, 0, 186, 48) caption = "ﾕｰｻﾞ定義ｻｲｽﾞ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "横幅(&W) :" rect = (7, 9, 44, 8)
    edit IDC_WIZ_USER_WIDTH rect = (54, 7, 56, 12)
    spin IDC_WIZ_USER_WIDTH_UD rect = (110, 7, 10, 12)
    static IDC_STATIC "縦幅(&H) :" rect = (7, 27, 44, 8)
    edit IDC_WIZ_USER_LENGTH rect = (54, 25, 56, 12)
    spin IDC_WIZ_USER_LENGTH_UD rect = (110, 25, 10, 12)
    defbutton IDOK "OK" rect = (130, 7, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (130, 25, 50, 14)
}
