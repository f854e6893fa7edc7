// The page of overlay images.
#include "../src/pageimage.h"

IDC_STATIC = -1

dialog IDD_PAGE_IMAGE rect = (0, 0, 252, 206) caption = "ｲﾒｰｼﾞ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_IMG_POSGROUP "位置" rect = (6, 6, 118, 52)
    static IDC_IMG_TOPLABEL "縦(&V) :" rect = (12, 22, 34, 8)
    edit IDC_IMG_TOP rect = (48, 20, 60, 12)
    spin IDC_IMG_TOPSPIN rect = (108, 20, 10, 12)
    static IDC_IMG_LEFTLABEL "横(&O) :" rect = (12, 38, 34, 8)
    edit IDC_IMG_LEFT rect = (48, 36, 60, 12)
    spin IDC_IMG_LEFTSPIN rect = (108, 36, 10, 12)
    groupbox IDC_IMG_SIZEGROUP "ｻｲｽﾞ" rect = (128, 6, 118, 52)
    static IDC_IMG_HEIGHTLABEL "縦幅(&H) :" rect = (134, 22, 40, 8)
    edit IDC_IMG_HEIGHT rect = (176, 20, 54, 12)
    spin IDC_IMG_HEIGHTSPIN rect = (230, 20, 10, 12)
    static IDC_IMG_WIDTHLABEL "横幅(&W) :" rect = (134, 38, 40, 8)
    edit IDC_IMG_WIDTH rect = (176, 36, 54, 12)
    spin IDC_IMG_WIDTHSPIN rect = (230, 36, 10, 12)
    groupbox IDC_IMG_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 62, 118, 96)
    picture IDC_IMG_DIAGRAM rect = (12, 74, 106, 78) image = 826
    check IDC_IMG_SAMESIZE "等倍で表示(&E)" rect = (132, 62, 100, 10)
    button IDC_IMG_LOAD "ﾌｧｲﾙから読込み(&B)" rect = (132, 78, 100, 14)
    static IDC_IMG_DENSITYLABEL "画素密度(&M) :" rect = (132, 100, 64, 8)
    combo IDC_IMG_DENSITY rect = (132, 110, 110, 80) items = ("480x480dpi", "400x400dpi", "300x300dpi", "240x240dpi", "200x200dpi", "8x7.7ドット/mm")
    static IDC_IMG_COLORLABEL "ｲﾒｰｼﾞ色(&C) :" rect = (132, 128, 64, 8)
    combo IDC_IMG_COLOR rect = (132, 138, 110, 100) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
}
