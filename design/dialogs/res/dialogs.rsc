// The templates of the designer dialogs.
#include "../include/dlgres.h"

IDC_STATIC = -1

// The pages of the form-definition sheet; their controls are laid out with
// the pages' own logic.
dialog IDD_PPG_MEDDES rect = (0, 0, 276, 190) caption = "帳票定義体" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
dialog IDD_PPG_ZOOM rect = (0, 0, 276, 190) caption = "拡大/縮小印刷" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
dialog IDD_PPG_BIND rect = (0, 0, 276, 190) caption = "余白" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
dialog IDD_PPG_DSCFONT rect = (0, 0, 276, 190) caption = "定義体ﾌｫﾝﾄ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
dialog IDD_PPG_CLASSIN rect = (0, 0, 276, 190) caption = "ｸﾗｽｲﾝﾀﾌｪｰｽ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
dialog IDD_PPG_OVDDES rect = (0, 0, 276, 190) caption = "ｵｰﾊﾞﾚｲ定義体" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
dialog IDD_PPG_BARCODE rect = (0, 0, 276, 190) caption = "ﾊﾞｰｺｰﾄﾞ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
}
