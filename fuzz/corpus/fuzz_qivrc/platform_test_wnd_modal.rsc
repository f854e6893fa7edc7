// A dialog of the modal loop tests.
#include "wnd_dialog_ids.h"

dialog IDD_LEVEL rect = (0, 0, 120, 50) caption = "ﾓｰﾀﾞﾙ" font = (9, "ＭＳ Ｐゴシック") {
    edit IDC_NAME rect = (10, 8, 100, 12)
    defbutton IDOK "OK" rect = (10, 28, 45, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (65, 28, 45, 14)
}
