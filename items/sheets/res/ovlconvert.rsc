// The conversion options of the underlay image.
#include "../src/ovlconvert.h"

IDC_STATIC = -1

dialog IDD_OVL_CONVERT rect = (0, 0, 206, 130) caption = "下敷きｲﾒｰｼﾞのｵｰﾊﾞﾚｲ変換" font = (9, "ＭＳ Ｐゴシック") {
    check IDC_OVLCNV_TEXT "文字のｵｰﾊﾞﾚｲ変換を行う(&O)" rect = (10, 8, 130, 10) tabstop = 1
    check IDC_OVLCNV_SHOW "OCR認識の画面を表示する(&V)" rect = (20, 22, 130, 10) tabstop = 1
    groupbox IDC_STATIC "図形属性" rect = (6, 38, 138, 84)
    static IDC_OVLCNV_RADIUSLABEL "丸め半径" rect = (12, 52, 40, 8)
    radio IDC_OVLCNV_AUTO "自動認識(&R)" rect = (20, 64, 60, 10) group = 1 tabstop = 1
    radio IDC_OVLCNV_FIXED "固定値(&F)" rect = (20, 78, 50, 10)
    combo IDC_OVLCNV_RADIUS rect = (72, 77, 62, 60) items = ("なし", "小", "中", "大") group = 1 tabstop = 1
    static IDC_STATIC "網がけ(&S)" rect = (12, 100, 36, 8)
    combo IDC_OVLCNV_SHADE rect = (50, 98, 84, 120) style = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL tabstop = 1
    defbutton IDOK "OK" rect = (150, 8, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (150, 26, 50, 14)
    button IDC_OVLCNV_HELP "ﾍﾙﾌﾟ" rect = (150, 44, 50, 14)
}
