// The postal code item page.
#include "../src/pagepost.h"

IDC_STATIC = -1

dialog IDD_PAGE_POST rect = (0, 0, 252, 206) caption = "郵便番号項目" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_POST_MAKE "作成(&M)" rect = (8, 8, 60, 10) tabstop = 1
    static IDC_POST_GROUPLABEL "項目群名(&G) :" rect = (130, 26, 56, 8)
    edit IDC_POST_GROUP rect = (188, 24, 56, 12)
    static IDC_POST_NAMELABEL "項目名(&N) :" rect = (8, 26, 56, 8)
    edit IDC_POST_NAME rect = (66, 24, 60, 12)
    static IDC_POST_DIGITSLABEL "項目長(&I) :" rect = (8, 44, 56, 8)
    radio IDC_POST_SEVEN "７桁(&7)" rect = (66, 43, 40, 10) group = 1 tabstop = 1
    radio IDC_POST_FIVE "5桁(&5)" rect = (110, 43, 40, 10)
    static IDC_POST_MEDIUMLABEL "媒体種別(&K) :" rect = (8, 62, 56, 8)
    combo IDC_POST_MEDIUM rect = (66, 60, 80, 80) items = ("はがき", "往復はがき", "長形３号", "長形４号", "その他") group = 1
    static IDC_POST_DIRLABEL "挿入方向 :" rect = (8, 80, 56, 8)
    radio IDC_POST_VERTICAL "縦(&V)" rect = (66, 79, 36, 10) group = 1 tabstop = 1
    radio IDC_POST_LEFT "左横(&L)" rect = (106, 79, 44, 10)
    radio IDC_POST_RIGHT "右横(&R)" rect = (154, 79, 44, 10)
    static IDC_POST_POSLABEL "枠位置(&H) :" rect = (8, 98, 56, 8)
    edit IDC_POST_POS rect = (66, 96, 36, 12) group = 1
    spin IDC_POST_POSSPIN rect = (102, 96, 10, 12)
    static IDC_POST_POSUNIT "( 1/120ｲﾝﾁ ）" rect = (116, 98, 60, 8)
    static IDC_POST_AREALABEL "領域長 :" rect = (8, 116, 56, 8)
    edit IDC_POST_AREA rect = (66, 114, 36, 12) disabled = 1
}
