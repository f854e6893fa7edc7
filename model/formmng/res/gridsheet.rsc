// The grid page: display and snapping, unit, line kind and colour, the
// forced interval, the display interval and the emphasis lines.
#include "../include/gridsheet.h"

IDC_STATIC = -1

dialog IDD_PPG_GRID rect = (0, 0, 236, 196) caption = "ｸﾞﾘｯﾄﾞ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_GRID_DISPLAY "ｸﾞﾘｯﾄﾞ(&G)" rect = (10, 8, 60, 10)
    check IDC_GRID_FORCE "強制(&S)" rect = (80, 8, 60, 10)
    static IDC_STATIC "ｸﾞﾘｯﾄﾞ単位(&U) :" rect = (10, 26, 62, 8)
    combo IDC_GRID_UNIT rect = (76, 24, 70, 60) items = ("ｲﾝﾁ", "ﾐﾘﾒｰﾄﾙ", "ﾄﾞｯﾄ")
    static IDC_GRID_LINEKIND_LABEL "線種(&K) :" rect = (10, 42, 62, 8)
    combo IDC_GRID_LINEKIND rect = (76, 40, 70, 60) items = ("点", "実線", "点線", "破線")
    static IDC_GRID_COLOR_LABEL "線色(&C) :" rect = (10, 58, 62, 8)
    combo IDC_GRID_COLOR rect = (76, 56, 110, 120) style = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS

    groupbox IDC_STATIC "強制間隔" rect = (6, 74, 224, 50)
    static IDC_GRID_DIVISION_LABEL "ﾙｰﾗ分割指定" rect = (12, 88, 52, 8)
    static IDC_GRID_DIVISION_X_LABEL "横(&W) :" rect = (68, 88, 28, 8)
    edit IDC_GRID_DIVISION_X rect = (98, 86, 30, 12)
    spin IDC_GRID_DIVISION_X_SPIN rect = (128, 86, 10, 12)
    static IDC_GRID_DIVISION_Y_LABEL "縦(&H) :" rect = (150, 88, 28, 8)
    edit IDC_GRID_DIVISION_Y rect = (180, 86, 30, 12)
    spin IDC_GRID_DIVISION_Y_SPIN rect = (210, 86, 10, 12)
    static IDC_GRID_LENGTH_LABEL "長さ指定" rect = (12, 106, 52, 8)
    static IDC_GRID_LENGTH_X_LABEL "横(&O) :" rect = (68, 106, 28, 8)
    edit IDC_GRID_LENGTH_X rect = (98, 104, 30, 12)
    spin IDC_GRID_LENGTH_X_SPIN rect = (128, 104, 10, 12)
    static IDC_GRID_LENGTH_Y_LABEL "縦(&V) :" rect = (150, 106, 28, 8)
    edit IDC_GRID_LENGTH_Y rect = (180, 104, 30, 12)
    spin IDC_GRID_LENGTH_Y_SPIN rect = (210, 104, 10, 12)

    groupbox IDC_STATIC "ｸﾞﾘｯﾄﾞ表示間隔" rect = (6, 130, 224, 32)
    static IDC_STATIC "表示間隔指定" rect = (12, 144, 52, 8)
    static IDC_STATIC "横(&I) :" rect = (68, 144, 28, 8)
    edit IDC_GRID_SPACE_X rect = (98, 142, 30, 12)
    spin IDC_GRID_SPACE_X_SPIN rect = (128, 142, 10, 12)
    static IDC_STATIC "縦(&E) :" rect = (150, 144, 28, 8)
    edit IDC_GRID_SPACE_Y rect = (180, 142, 30, 12)
    spin IDC_GRID_SPACE_Y_SPIN rect = (210, 142, 10, 12)

    check IDC_GRID_EMPHASIS "強調表示(&M)" rect = (10, 174, 64, 10)
    static IDC_GRID_EMPHASIS_X_LABEL "横(&D) :" rect = (76, 175, 26, 8)
    edit IDC_GRID_EMPHASIS_X rect = (104, 173, 24, 12)
    spin IDC_GRID_EMPHASIS_X_SPIN rect = (128, 173, 10, 12)
    static IDC_GRID_EMPHASIS_Y_LABEL "縦(&F) :" rect = (150, 175, 28, 8)
    edit IDC_GRID_EMPHASIS_Y rect = (180, 173, 30, 12)
    spin IDC_GRID_EMPHASIS_Y_SPIN rect = (210, 173, 10, 12)
}
