// The choice dialog of a reset to stored initial values.
#include "../include/reset.h"

IDC_STATIC = -1

dialog IDD_RESET_CHOICE rect = (0, 0, 212, 88) caption = " － ﾘｾｯﾄ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_RESET_SHEETNAME "をﾘｾｯﾄします。" rect = (10, 8, 192, 10)
    radio IDC_RESET_ALLTABS "全てのﾀﾌﾞをﾘｾｯﾄ(&A)" rect = (18, 24, 150, 10) group = 1 tabstop = 1
    radio IDC_RESET_OPENTAB "開いているﾀﾌﾞのみをﾘｾｯﾄ(&O)" rect = (18, 38, 150, 10)
    defbutton IDOK "OK" rect = (96, 64, 50, 14) group = 1
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (154, 64, 50, 14)
}
