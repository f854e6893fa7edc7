// The colour palette page and the reset confirmation of the sheets that edit
// stored initial values.
#include "../include/colorsheet.h"

IDC_STATIC = -1

strings {
    IDS_RESET_BUTTON   "リセット(&R)"
    IDS_RESET_CAPTION  " － ﾘｾｯﾄ"
    IDS_RESET_PROMPT   "をﾘｾｯﾄします。"
}

dialog IDD_PPG_CUSCOLOR rect = (0, 0, 180, 112) caption = "ｶﾗｰﾊﾟﾚｯﾄ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    cstatic IDC_STATIC "1" rect = (10, 8, 36, 8)
    button 3097 "" rect = (10, 17, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "2" rect = (52, 8, 36, 8)
    button 3098 "" rect = (52, 17, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "3" rect = (94, 8, 36, 8)
    button 3099 "" rect = (94, 17, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "4" rect = (136, 8, 36, 8)
    button 3100 "" rect = (136, 17, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "5" rect = (10, 34, 36, 8)
    button 3101 "" rect = (10, 43, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "6" rect = (52, 34, 36, 8)
    button 3102 "" rect = (52, 43, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "7" rect = (94, 34, 36, 8)
    button 3103 "" rect = (94, 43, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "8" rect = (136, 34, 36, 8)
    button 3104 "" rect = (136, 43, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "9" rect = (10, 60, 36, 8)
    button 3105 "" rect = (10, 69, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "10" rect = (52, 60, 36, 8)
    button 3106 "" rect = (52, 69, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "11" rect = (94, 60, 36, 8)
    button 3107 "" rect = (94, 69, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "12" rect = (136, 60, 36, 8)
    button 3108 "" rect = (136, 69, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "13" rect = (10, 86, 36, 8)
    button 3109 "" rect = (10, 95, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "14" rect = (52, 86, 36, 8)
    button 3110 "" rect = (52, 95, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "15" rect = (94, 86, 36, 8)
    button 3111 "" rect = (94, 95, 36, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "16" rect = (136, 86, 36, 8)
    button 3112 "" rect = (136, 95, 36, 14) style = BS_OWNERDRAW
}

dialog IDD_RESET_CONFIRM rect = (0, 0, 200, 84) caption = "ﾘｾｯﾄ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_RESET_TEXT "" rect = (10, 8, 180, 10)
    radio IDC_RESET_ALL "全てのﾀﾌﾞをﾘｾｯﾄ(&A)" rect = (16, 24, 150, 10) group = 1 tabstop = 1
    radio IDC_RESET_OPEN "開いているﾀﾌﾞのみをﾘｾｯﾄ(&O)" rect = (16, 38, 150, 10)
    defbutton IDOK "OK" rect = (86, 62, 50, 14) group = 1
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (142, 62, 50, 14)
}
