// The shading page of overlay figures and the shading patterns (also the
// QOV shadings the graph preview fills with).
#include "../src/pageovdshade.h"

IDC_STATIC = -1

dialog IDD_PAGE_OVDSHADE rect = (0, 0, 252, 206) caption = "網がけ属性" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_SHADE_KINDLABEL "種類(&T) :" rect = (8, 10, 40, 8)
    combo IDC_SHADE_KIND rect = (52, 8, 120, 140) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    static IDC_SHADE_COLORLABEL "色(&C) :" rect = (8, 28, 40, 8)
    combo IDC_SHADE_COLOR rect = (52, 26, 120, 140) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS
    check IDC_SHADE_FRAME "枠線表示(&O)" rect = (52, 46, 90, 10)
    groupbox IDC_SHADE_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 64, 240, 136)
}
bitmap 780 "pictures/shade_780.bmp"
bitmap 781 "pictures/shade_781.bmp"
bitmap 782 "pictures/shade_782.bmp"
bitmap 783 "pictures/shade_783.bmp"
bitmap 784 "pictures/shade_784.bmp"
bitmap 785 "pictures/shade_785.bmp"
bitmap 786 "pictures/shade_786.bmp"
bitmap 787 "pictures/shade_787.bmp"
bitmap 788 "pictures/shade_788.bmp"
bitmap 789 "pictures/shade_789.bmp"
bitmap 790 "pictures/shade_790.bmp"
bitmap 791 "pictures/shade_791.bmp"
bitmap 792 "pictures/shade_792.bmp"
bitmap 793 "pictures/shade_793.bmp"
bitmap 794 "pictures/shade_794.bmp"
bitmap 795 "pictures/shade_795.bmp"
bitmap 796 "pictures/shade_796.bmp"
bitmap 897 "pictures/shade_897.bmp"
bitmap 898 "pictures/shade_898.bmp"
bitmap 899 "pictures/shade_899.bmp"
bitmap 900 "pictures/shade_900.bmp"
bitmap 901 "pictures/shade_901.bmp"
bitmap 902 "pictures/shade_902.bmp"
bitmap 903 "pictures/shade_903.bmp"
bitmap 904 "pictures/shade_904.bmp"
bitmap 905 "pictures/shade_905.bmp"
bitmap 906 "pictures/shade_906.bmp"
