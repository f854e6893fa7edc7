// The item font page.
#include "../src/pageitemfont.h"

IDC_STATIC = -1

dialog IDD_PAGE_ITEMFONT rect = (0, 0, 252, 206) caption = "ﾌｫﾝﾄ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_FONT_JPNLABEL "日本語ﾌｫﾝﾄ(&F) :" rect = (8, 10, 62, 8)
    combo IDC_FONT_JPN rect = (72, 8, 172, 120) style = CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL tabstop = 1
    static IDC_FONT_LATINLABEL "英文ﾌｫﾝﾄ(&O) :" rect = (8, 26, 62, 8)
    combo IDC_FONT_LATIN rect = (72, 24, 172, 120) style = CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL tabstop = 1
    static IDC_FONT_STYLELABEL "ｽﾀｲﾙ(&Y) :" rect = (8, 42, 60, 8)
    control IDC_FONT_STYLE "" class = "ComboBox" rect = (8, 52, 72, 52) style = CBS_SIMPLE | WS_VSCROLL tabstop = 1
    static IDC_FONT_SIZELABEL "ｻｲｽﾞ(&S) :" rect = (86, 42, 40, 8)
    control IDC_FONT_SIZE "" class = "ComboBox" rect = (86, 52, 40, 52) style = CBS_SIMPLE | WS_VSCROLL tabstop = 1
    static IDC_FONT_COLORLABEL "色(&C) :" rect = (134, 42, 40, 8)
    combo IDC_FONT_COLOR rect = (134, 52, 110, 90) style = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL tabstop = 1
    static IDC_FONT_XSCALELABEL "横幅(&Z) :" rect = (134, 72, 40, 8)
    edit IDC_FONT_XSCALE rect = (176, 70, 56, 12)
    spin IDC_FONT_XSCALESPIN rect = (232, 70, 10, 12)
    static IDC_FONT_YSCALELABEL "縦幅(&H) :" rect = (134, 88, 40, 8)
    edit IDC_FONT_YSCALE rect = (176, 86, 56, 12)
    spin IDC_FONT_YSCALESPIN rect = (232, 86, 10, 12)
    groupbox IDC_FONT_PITCHGROUP "" rect = (6, 104, 120, 50) disabled = 1 tabstop = 0
    check IDC_FONT_PITCH "ﾋﾟｯﾁ(&P)" rect = (12, 106, 44, 10) tabstop = 1
    static IDC_FONT_JPNPITCHLABEL "日本語(&N) :" rect = (12, 122, 42, 8)
    edit IDC_FONT_JPNPITCH rect = (56, 120, 56, 12)
    spin IDC_FONT_JPNPITCHSPIN rect = (112, 120, 10, 12)
    static IDC_FONT_LATINPITCHLABEL "英文(&E) :" rect = (12, 138, 42, 8)
    edit IDC_FONT_LATINPITCH rect = (56, 136, 56, 12)
    spin IDC_FONT_LATINPITCHSPIN rect = (112, 136, 10, 12)
    check IDC_FONT_UNDERLINE "下線(&U)" rect = (134, 110, 60, 10) tabstop = 1
    check IDC_FONT_STRIKEOUT "抹消線(&D)" rect = (134, 126, 60, 10) tabstop = 1
    groupbox IDC_FONT_PREVIEWGROUP "ﾌﾟﾚﾋﾞｭｰ" rect = (6, 158, 238, 44)
}
