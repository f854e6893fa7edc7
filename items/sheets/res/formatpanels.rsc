// The format panels laid over the placeholder of their pages.
#include "../src/formatpanels.h"

IDC_STATIC = -1

dialog IDD_PANEL_DATE rect = (0, 0, 220, 92) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "区切り文字(&P):" rect = (4, 6, 60, 8)
    combo IDC_PANEL_SEPARATOR rect = (68, 4, 60, 80) tabstop = 1
    static IDC_STATIC "書式の例(&E):" rect = (4, 24, 60, 8)
    combo IDC_PANEL_SAMPLE rect = (68, 22, 146, 120) tabstop = 1
    static IDC_STATIC "書式(&F):" rect = (4, 42, 60, 8)
    edit IDC_PANEL_STRING rect = (68, 40, 146, 12) tabstop = 1
    check IDC_PANEL_ZEROSUP "ｾﾞﾛｻﾌﾟﾚｽ(&Z)" rect = (68, 58, 140, 10) tabstop = 1
    check IDC_PANEL_ALLZERO "全桁ｾﾞﾛのとき空白(&B)" rect = (68, 72, 140, 10) tabstop = 1
}

dialog IDD_PANEL_HYPHEN rect = (0, 0, 220, 92) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    radio IDC_PANEL_HYPHEN "ﾊｲﾌﾝ表示(&H)" rect = (8, 8, 120, 10) group = 1 tabstop = 1
    radio IDC_PANEL_BLANK "空白表示(&S)" rect = (8, 24, 120, 10)
}

dialog IDD_PANEL_STRING rect = (0, 0, 220, 92) style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "書式(&F):" rect = (4, 6, 60, 8)
    edit IDC_PANEL_STRING rect = (68, 4, 146, 12) tabstop = 1
    check IDC_PANEL_ZEROSUP "ｾﾞﾛｻﾌﾟﾚｽ(&Z)" rect = (68, 22, 140, 10) tabstop = 1
}
