// The record item page.
#include "../src/pagefilatr.h"

IDC_STATIC = -1

dialog IDD_PAGE_FILATR rect = (0, 0, 252, 206) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_FIL_NAMELABEL "項目名(&N) :" rect = (8, 10, 64, 8)
    edit IDC_FIL_NAME rect = (76, 8, 120, 12)
    static IDC_FIL_LENGTHLABEL "項目長(&I) :" rect = (8, 28, 64, 8)
    edit IDC_FIL_LENGTH rect = (76, 26, 40, 12)
    spin IDC_FIL_LENGTHSPIN rect = (116, 26, 10, 12)
    static IDC_FIL_DECIMALLABEL "小数部桁数(&D) :" rect = (8, 46, 64, 8)
    edit IDC_FIL_DECIMAL rect = (76, 44, 40, 12)
    spin IDC_FIL_DECIMALSPIN rect = (116, 44, 10, 12)
}
