// The record level dialog.
#include "../include/reclevel.h"

IDC_STATIC = -1

dialog IDD_REC_LEVEL rect = (0, 0, 130, 62) caption = "ﾚﾍﾞﾙ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "ﾚﾍﾞﾙ :" rect = (12, 14, 30, 8)
    edit IDC_LEVEL_EDIT rect = (46, 12, 30, 12)
    spin IDC_LEVEL_SPIN rect = (76, 12, 10, 12)
    defbutton IDOK "OK" rect = (12, 40, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (68, 40, 50, 14)
}
