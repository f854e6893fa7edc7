// The arrangement page and its pictures.
#include "../src/pagearrange.h"

IDC_STATIC = -1

dialog IDD_PAGE_ARRANGE rect = (0, 0, 252, 206) caption = "文字配置" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_ARR_GROUP "配置方法" rect = (6, 6, 240, 60)
    radio IDC_ARR_NONE "指定なし(&N)" rect = (14, 20, 68, 10) group = 1 tabstop = 1
    radio IDC_ARR_JUSTIFY "両端揃え(&J)" rect = (90, 20, 68, 10)
    radio IDC_ARR_EQUAL "均等配置(&E)" rect = (166, 20, 68, 10)
    radio IDC_ARR_CENTER "中央配置(&C)" rect = (14, 34, 68, 10)
    radio IDC_ARR_COMPRESS "圧縮(&P)" rect = (90, 34, 68, 10)
    radio IDC_ARR_REVERSE "逆配置(&I)" rect = (166, 34, 68, 10)
    check IDC_ARR_KEEPBLANKS "前空白ﾃﾞｰﾀを削除しない(&S)" rect = (14, 50, 140, 10) group = 1 tabstop = 1
    groupbox IDC_ARR_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 72, 240, 128)
    static IDC_ARR_PICTURE "" rect = (64, 88, 124, 48) style = SS_ETCHEDFRAME
    static IDC_ARR_TEXT "" rect = (14, 144, 224, 48)
}
bitmap 836 "pictures/arrange_836.bmp"
bitmap 837 "pictures/arrange_837.bmp"
bitmap 838 "pictures/arrange_838.bmp"
bitmap 839 "pictures/arrange_839.bmp"
bitmap 840 "pictures/arrange_840.bmp"
bitmap 841 "pictures/arrange_841.bmp"
bitmap 842 "pictures/arrange_842.bmp"
bitmap 843 "pictures/arrange_843.bmp"
bitmap 844 "pictures/arrange_844.bmp"
bitmap 845 "pictures/arrange_845.bmp"
bitmap 846 "pictures/arrange_846.bmp"
bitmap 847 "pictures/arrange_847.bmp"
bitmap 848 "pictures/arrange_848.bmp"
bitmap 849 "pictures/arrange_849.bmp"
bitmap 850 "pictures/arrange_850.bmp"
bitmap 851 "pictures/arrange_851.bmp"
bitmap 852 "pictures/arrange_852.bmp"
bitmap 853 "pictures/arrange_853.bmp"
bitmap 854 "pictures/arrange_854.bmp"
bitmap 855 "pictures/arrange_855.bmp"
bitmap 856 "pictures/arrange_856.bmp"
bitmap 857 "pictures/arrange_857.bmp"
bitmap 858 "pictures/arrange_858.bmp"
bitmap 859 "pictures/arrange_859.bmp"
