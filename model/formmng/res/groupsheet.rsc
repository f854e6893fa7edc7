// The partition page: name, fixed or floating, start and height, and the
// print controls before and after the partition.
#include "../include/groupsheet.h"

IDC_STATIC = -1

dialog IDD_PPG_MEDGROUP rect = (0, 0, 242, 166) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_GRP_NAME_LABEL "ﾊﾟｰﾃｨｼｮﾝ名(&N) :" rect = (10, 10, 64, 8)
    edit IDC_GRP_NAME rect = (78, 8, 80, 12)
    groupbox IDC_GRP_KIND_FRAME "形式" rect = (6, 26, 116, 28)
    radio IDC_GRP_FIXED "固定(&I)" rect = (14, 38, 44, 10) group = 1 tabstop = 1
    radio IDC_GRP_FLOAT "浮動(&L)" rect = (64, 38, 44, 10)
    static IDC_GRP_POSITION_LABEL "開始位置(&P) :" rect = (10, 64, 64, 8) group = 1
    edit IDC_GRP_POSITION rect = (78, 62, 56, 12)
    spin IDC_GRP_POSITION_SPIN rect = (134, 62, 10, 12)
    static IDC_GRP_HEIGHT_LABEL "縦幅(&H) :" rect = (10, 80, 64, 8)
    edit IDC_GRP_HEIGHT rect = (78, 78, 56, 12)
    spin IDC_GRP_HEIGHT_SPIN rect = (134, 78, 10, 12)
    check IDC_GRP_OUTPUT "改ﾍﾟｰｼﾞ/改ﾌﾞﾛｯｸ時出力(&O)" rect = (10, 96, 130, 10) visible = 0

    groupbox IDC_GRP_BEFORE_FRAME "印刷前" rect = (6, 110, 112, 50)
    static IDC_GRP_BEFORE_LABEL "制御(&B) :" rect = (12, 124, 42, 8)
    combo IDC_GRP_BEFORE_COMBO rect = (56, 122, 56, 60)
    static IDC_GRP_BEFORE_LINES_LABEL "改行数(&A) :" rect = (12, 142, 42, 8)
    edit IDC_GRP_BEFORE_LINES rect = (56, 140, 30, 12)
    spin IDC_GRP_BEFORE_LINES_SPIN rect = (86, 140, 10, 12)

    groupbox IDC_GRP_AFTER_FRAME "印刷後" rect = (124, 110, 112, 50)
    static IDC_GRP_AFTER_LABEL "制御(&D) :" rect = (130, 124, 42, 8)
    combo IDC_GRP_AFTER_COMBO rect = (174, 122, 56, 60)
    static IDC_GRP_AFTER_LINES_LABEL "改行数(&W) :" rect = (130, 142, 42, 8)
    edit IDC_GRP_AFTER_LINES rect = (174, 140, 30, 12)
    spin IDC_GRP_AFTER_LINES_SPIN rect = (204, 140, 10, 12)
}
