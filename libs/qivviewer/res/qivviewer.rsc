// The form viewer.
#include "../include/qivviewer.h"

dialog IDD_VIEWER rect = (0, 0, 320, 270) caption = "帳票の表示" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_VW_INFO "" rect = (8, 6, 240, 8)
    static IDC_VW_PAGE "" rect = (8, 18, 304, 226)
    button IDC_VW_PRINT "印刷(&P)" rect = (196, 250, 56, 14)
    defbutton IDCANCEL "閉じる" rect = (256, 250, 56, 14)
}

messages style = MB_OK | MB_ICONSTOP {
    9601  "帳票 %s を読み込めません。"
    9602  "帳票 %s を印刷できません。(%s)"
}
