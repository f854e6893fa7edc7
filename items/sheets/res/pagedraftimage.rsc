// The underlay image's page.
#include "../src/pagedraftimage.h"

IDC_STATIC = -1

dialog IDD_PAGE_DRAFTIMAGE rect = (0, 0, 252, 176) caption = "ｲﾒｰｼﾞ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_DRAFT_SHOW "下敷きｲﾒｰｼﾞを表示する(&D)" rect = (8, 8, 120, 10) tabstop = 1
    groupbox IDC_STATIC "選択されているｲﾒｰｼﾞﾌｧｲﾙ" rect = (6, 22, 240, 46)
    static IDC_DRAFT_FILE "選択されていません" rect = (12, 34, 228, 10)
    button IDC_DRAFT_CHOOSE "ﾌｧｲﾙの選択(&B)..." rect = (108, 48, 66, 14) tabstop = 1
    button IDC_DRAFT_CLEAR "選択の解除(&C)" rect = (178, 48, 62, 14) tabstop = 1
    groupbox IDC_STATIC "ｲﾒｰｼﾞ色" rect = (6, 72, 240, 32)
    static IDC_STATIC "前面色(&F)" rect = (12, 88, 40, 8)
    button IDC_DRAFT_FORE "" rect = (54, 85, 60, 14) style = BS_OWNERDRAW tabstop = 1
    static IDC_STATIC "背景色(&K)" rect = (126, 88, 40, 8)
    button IDC_DRAFT_BACK "" rect = (168, 85, 60, 14) style = BS_OWNERDRAW tabstop = 1
    groupbox IDC_DRAFT_POSGROUP "位置" rect = (6, 106, 118, 62)
    static IDC_DRAFT_YLABEL "縦(&V) :" rect = (12, 124, 36, 8)
    edit IDC_DRAFT_Y rect = (50, 122, 56, 12) style = ES_READONLY group = 1
    spin IDC_DRAFT_YSPIN rect = (106, 122, 10, 12)
    static IDC_DRAFT_XLABEL "横(&O) :" rect = (12, 146, 36, 8)
    edit IDC_DRAFT_X rect = (50, 144, 56, 12) style = ES_READONLY group = 1
    spin IDC_DRAFT_XSPIN rect = (106, 144, 10, 12)
    groupbox IDC_DRAFT_SIZEGROUP "ｻｲｽﾞ" rect = (128, 106, 118, 62)
    static IDC_DRAFT_HLABEL "縦幅(&H) :" rect = (134, 124, 38, 8)
    edit IDC_DRAFT_H rect = (174, 122, 54, 12) style = ES_READONLY group = 1
    spin IDC_DRAFT_HSPIN rect = (228, 122, 10, 12)
    static IDC_DRAFT_WLABEL "横幅(&W) :" rect = (134, 146, 38, 8)
    edit IDC_DRAFT_W rect = (174, 144, 54, 12) style = ES_READONLY group = 1
    spin IDC_DRAFT_WSPIN rect = (228, 144, 10, 12)
}
