// The print-script chooser.
#include "../include/prscriptlist.h"

dialog IDD_PRSCRIPTLIST rect = (0, 0, 220, 150) caption = "帳票の選択" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "帳票格納ディレクトリ(&D):" rect = (8, 8, 100, 8)
    edit IDC_PRSL_FOLDER rect = (8, 18, 160, 12)
    button IDC_PRSL_REFRESH "表示(&R)" rect = (172, 17, 40, 14)
    static IDC_STATIC "帳票名(&B):" rect = (8, 36, 100, 8)
    listbox IDC_PRSL_LIST rect = (8, 46, 204, 78) style = LBS_SORT
    defbutton IDOK "OK" rect = (106, 130, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (162, 130, 50, 14)
}
