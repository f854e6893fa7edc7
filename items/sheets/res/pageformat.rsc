// The edit format page.
#include "../src/pageformat.h"

IDC_STATIC = -1

dialog IDD_PAGE_FORMAT rect = (0, 0, 276, 184) caption = "編集形式" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_FORMAT_CLASSLABEL "分類 (&T):" rect = (8, 10, 40, 8)
    combo IDC_FORMAT_CLASS rect = (50, 8, 120, 80) tabstop = 1
    groupbox IDC_FORMAT_PANEL "形式" rect = (6, 26, 264, 152)
}
