// The colour palette page and the reset button of the sheets that edit
// stored initial values.
#include "../include/colorsheet.h"

IDC_STATIC = -1

strings {
    IDS_RESET_BUTTON   "リセット(&R)"
}

dialog IDD_PPG_CUSCOLOR rect = (0, 0, 236, 112) caption = "ｶﾗｰﾊﾟﾚｯﾄ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    cstatic IDC_STATIC "1" rect = (12, 8, 46, 8)
    button 3097 "" rect = (12, 17, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "2" rect = (68, 8, 46, 8)
    button 3098 "" rect = (68, 17, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "3" rect = (124, 8, 46, 8)
    button 3099 "" rect = (124, 17, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "4" rect = (180, 8, 46, 8)
    button 3100 "" rect = (180, 17, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "5" rect = (12, 34, 46, 8)
    button 3101 "" rect = (12, 43, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "6" rect = (68, 34, 46, 8)
    button 3102 "" rect = (68, 43, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "7" rect = (124, 34, 46, 8)
    button 3103 "" rect = (124, 43, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "8" rect = (180, 34, 46, 8)
    button 3104 "" rect = (180, 43, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "9" rect = (12, 60, 46, 8)
    button 3105 "" rect = (12, 69, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "10" rect = (68, 60, 46, 8)
    button 3106 "" rect = (68, 69, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "11" rect = (124, 60, 46, 8)
    button 3107 "" rect = (124, 69, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "12" rect = (180, 60, 46, 8)
    button 3108 "" rect = (180, 69, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "13" rect = (12, 86, 46, 8)
    button 3109 "" rect = (12, 95, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "14" rect = (68, 86, 46, 8)
    button 3110 "" rect = (68, 95, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "15" rect = (124, 86, 46, 8)
    button 3111 "" rect = (124, 95, 46, 14) style = BS_OWNERDRAW
    cstatic IDC_STATIC "16" rect = (180, 86, 46, 8)
    button 3112 "" rect = (180, 95, 46, 14) style = BS_OWNERDRAW
}
