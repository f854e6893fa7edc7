// The wizard's pages and the new-form choice dialog. Pages are 300 × 180
// dialog units; the sheet adds its buttons below them.
#include "../include/wizres.h"

PAGE_STYLE = WS_CHILD | WS_CAPTION | DS_CONTROL

dialog IDD_WIZ_WELCOME rect = (0, 0, 300, 180) caption = "帳票様式定義 ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    control IDC_WIZ_PICTURE class = "Static" rect = (7, 7, 106, 90) style = SS_OWNERDRAW
    static IDC_STATIC "帳票様式定義 ｳｨｻﾞｰﾄﾞへようこそ！" rect = (122, 8, 172, 10)
    static IDC_WIZ_EXPLAIN "ｳｨｻﾞｰﾄﾞを使用することで定義体が容易に作成できます。\nｳｨｻﾞｰドで作成できる帳票のﾀｲﾌﾟは次の通りです。" rect = (122, 26, 172, 30)
    static IDC_STATIC "\n\t\t-ｶｰﾄﾞ形式\n\t\t-伝票形式\n\t\t-矩形繰返し形式\n\t\t-タックシール形式\n\t\t-集計表形式" rect = (122, 58, 172, 60)
}

dialog IDD_WIZ_INTERFACE rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    radio IDC_WIZ_FILEIF "ﾌｧｲﾙｲﾝﾀﾌｪｰｽ使用(&F)" rect = (10, 8, 150, 10) group = 1 tabstop = 1
    radio IDC_WIZ_CLASSIF "ｸﾗｽｲﾝﾀﾌｪｰｽ使用(&C)" rect = (10, 96, 150, 10)
    groupbox IDC_STATIC "" rect = (4, 2, 292, 170) visible = 0
    static IDC_STATIC "以下の場合に指定します。\n\n－COBOLで、FORMAT句付きの印刷ﾌｧｲﾙを指定する場合。\n－COBOLで、表示ﾌｧｲﾙ機能を使用する場合。\n－COBOL以外の言語を使用し、Wexaを使用して印刷を行う場合。" rect = (24, 22, 266, 60)
    static IDC_STATIC "以下の場合に指定します。\n\n－帳票印刷ｸﾗｽﾗｲﾌﾞﾗﾘを使用する場合。\n－帳票印刷ｺﾝﾄﾛｰﾙを使用する場合。" rect = (24, 110, 266, 44)
}

dialog IDD_WIZ_PAPER rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "帳票に定義したい用紙は？" rect = (7, 7, 150, 8)
    static IDC_STATIC "用紙ｻｲｽﾞ(&S)" rect = (7, 22, 80, 8)
    combo IDC_WIZ_PAPERSIZE rect = (7, 32, 150, 120) items = ("A3 297 X 420 mm", "A4 210 X 297 mm", \
        "A5 148 X 210 mm", "A6 105 X 148 mm", "B4 257 X 364 mm", "B5 182 X 257 mm", "はがき 100 X 148 mm", \
        "Letter 8 1/2 X 11 in", "Legal  8 1/2 X 14 in", "任意")
    static IDC_WIZ_PAPERNAME_LABEL "用紙名(&P)" rect = (7, 50, 80, 8)
    control IDC_WIZ_PAPERNAME class = "ComboBox" rect = (7, 60, 112, 120) \
        style = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP
    button IDC_WIZ_PAPERSET "設定(&T)" rect = (123, 59, 34, 14)
    static IDC_WIZ_PAPER_LENGTH_LABEL "長さ(&H):" rect = (7, 82, 36, 8)
    edit IDC_WIZ_PAPER_LENGTH rect = (46, 80, 56, 12)
    spin IDC_WIZ_LENGTH_SPIN rect = (102, 80, 10, 12)
    static IDC_WIZ_PAPER_WIDTH_LABEL "幅(&W):" rect = (7, 100, 36, 8)
    edit IDC_WIZ_PAPER_WIDTH rect = (46, 98, 56, 12)
    spin IDC_WIZ_WIDTH_SPIN rect = (102, 98, 10, 12)
    groupbox IDC_STATIC "用紙方向" rect = (7, 118, 150, 30)
    radio IDC_WIZ_PORTRAIT "縦(&V)" rect = (17, 131, 50, 10) group = 1 tabstop = 1
    radio IDC_WIZ_LANDSCAPE "横(&I)" rect = (80, 131, 50, 10)
    groupbox IDC_STATIC "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144) group = 1
    control IDC_WIZ_PAPER_PREVIEW class = "Static" rect = (176, 17, 109, 124) style = SS_OWNERDRAW
    edit IDC_WIZ_PAPERNAME_FIELD rect = (0, 160, 10, 10) visible = 0 disabled = 1
}

dialog IDD_WIZ_FORMTYPE rect = (0, 0, 300, 180) caption = "帳票様式定義 ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_WIZ_TYPE_FRAME "帳票に定義したいﾀｲﾌﾟはどれですか？" rect = (7, 4, 286, 168)
    radio IDC_WIZ_CARD "ｶｰﾄﾞ形式(&C)" rect = (16, 20, 84, 62) group = 1 tabstop = 1
    radio IDC_WIZ_SLIP "伝票形式(&S)" rect = (110, 20, 84, 62)
    radio IDC_WIZ_LABEL "矩形繰返し形式(&L)" rect = (204, 20, 84, 62)
    radio IDC_WIZ_TACK "ﾀｯｸｼｰﾙ形式(&T)" rect = (16, 100, 84, 62)
    radio IDC_WIZ_SUMMARY "集計表形式(&M)" rect = (110, 100, 84, 62)
}

dialog IDD_WIZ_OVDTYPE rect = (0, 0, 300, 180) caption = "帳票様式定義 ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "ｵｰﾊﾞﾚｲ形式を指定します" rect = (7, 4, 286, 84)
    check IDC_WIZ_QOV5 "QOV5形式でｵｰﾊﾞﾚｲを作成する(&O)" rect = (17, 20, 200, 10)
    static IDC_STATIC "Solarisで出力する帳票のｵｰﾊﾞﾚｲをQOV5形式にする場合にﾁｪｯｸします。\nWindowsで帳票を出力する場合はﾁｪｯｸする必要はありません。" rect = (17, 40, 268, 40)
}

dialog IDD_WIZ_FINISH rect = (0, 0, 300, 180) caption = "帳票様式定義 ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    // The frame comes first, so that it lies under the controls it holds.
    control IDC_STATIC class = "Static" rect = (118, 4, 176, 148) style = SS_ETCHEDFRAME
    control IDC_WIZ_PICTURE class = "Static" rect = (7, 7, 106, 90) style = SS_OWNERDRAW
    static IDC_WIZ_FINISH_TEXT "" rect = (124, 10, 166, 100)
    check IDC_WIZ_HEADING "項目に見出しを付ける(&A)" rect = (124, 120, 166, 10)
    check IDC_WIZ_FREEFORMAT "定義体形式は自由ﾊﾟｰﾃｨｼｮﾝ形式にする(&S)" rect = (124, 136, 166, 10) visible = 0 disabled = 1
}

// The pages whose fields their own pages' code lays out.
dialog IDD_WIZ_CARD rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。" rect = (7, 7, 150, 10)
    static IDC_STATIC "ﾀｲﾄﾙ(&T) :" rect = (7, 30, 40, 8)
    edit IDC_WIZ_TITLE rect = (50, 28, 107, 12)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    picture IDC_WIZ_CARD_PREVIEW rect = (180, 17, 101, 124) image = IDB_WIZ_CARD_PLAIN
}
dialog IDD_WIZ_SLIP1 rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。(1/2)" rect = (7, 7, 150, 10)
    check IDC_WIZ_HEADER "ﾍｯﾀﾞ部あり(&H)" rect = (7, 24, 150, 10)
    static IDC_WIZ_TITLE_LABEL "ﾀｲﾄﾙ(&M) :" rect = (19, 40, 40, 8)
    edit IDC_WIZ_TITLE rect = (62, 38, 95, 12)
    static IDC_WIZ_REPEAT_LABEL "ﾎﾞﾃﾞｨ部繰返し数(&R) :" rect = (7, 60, 80, 8)
    edit IDC_WIZ_REPEAT rect = (90, 58, 30, 12)
    spin IDC_WIZ_REPEAT_SPIN rect = (120, 58, 10, 12)
    check IDC_WIZ_COLUMNS "段組みを行う(&G)" rect = (7, 78, 150, 10)
    static IDC_WIZ_COLUMN_LABEL "段組み数(&D) :" rect = (19, 94, 68, 8)
    edit IDC_WIZ_COLUMN rect = (90, 92, 30, 12)
    spin IDC_WIZ_COLUMN_SPIN rect = (120, 92, 10, 12)
    static IDC_WIZ_FOLD_LABEL "折返し数(&O) :" rect = (19, 110, 68, 8)
    edit IDC_WIZ_FOLD rect = (90, 108, 30, 12)
    spin IDC_WIZ_FOLD_SPIN rect = (120, 108, 10, 12)
    check IDC_WIZ_TAIL "ﾃｲﾙ部あり(&T)" rect = (7, 130, 150, 10)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    control IDC_WIZ_LAYOUT_PREVIEW class = "Static" rect = (176, 17, 109, 124) style = SS_OWNERDRAW
}
dialog IDD_WIZ_SLIP2 rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。(2/2)" rect = (7, 7, 150, 10)
    groupbox IDC_STATIC "ﾎﾞﾃﾞｨ部" rect = (7, 24, 150, 60)
    static IDC_STATIC "開始位置(&V) :" rect = (15, 42, 56, 8)
    edit IDC_WIZ_BODY_START rect = (74, 40, 60, 12)
    spin IDC_WIZ_BODY_START_SPIN rect = (134, 40, 10, 12)
    static IDC_STATIC "縦幅(&H) :" rect = (15, 62, 56, 8)
    edit IDC_WIZ_BODY_HEIGHT rect = (74, 60, 60, 12)
    spin IDC_WIZ_BODY_HEIGHT_SPIN rect = (134, 60, 10, 12)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    picture IDC_WIZ_LAYOUT_PREVIEW rect = (180, 17, 101, 124) image = IDB_WIZ_SLIP_BODY
}
dialog IDD_WIZ_LABEL rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。" rect = (7, 4, 150, 10)
    check IDC_WIZ_HEADER "ﾍｯﾀﾞ部あり(&H)" rect = (7, 17, 70, 10)
    check IDC_WIZ_TAIL "ﾃｲﾙ部あり(&T)" rect = (84, 17, 70, 10)
    static IDC_WIZ_TITLE_LABEL "ﾀｲﾄﾙ(&M) :" rect = (7, 32, 40, 8)
    edit IDC_WIZ_TITLE rect = (50, 30, 107, 12)
    groupbox IDC_STATIC "矩形繰返し情報" rect = (7, 46, 154, 128)
    static IDC_WIZ_DIRECTION_LABEL "繰返し方向(&D) :" rect = (13, 60, 64, 8)
    combo IDC_WIZ_DIRECTION rect = (80, 58, 40, 60) items = ("右", "下")
    static IDC_STATIC "総繰返し数 :" rect = (13, 76, 64, 8)
    static IDC_WIZ_TOTAL "" rect = (80, 76, 40, 8)
    static IDC_STATIC "縦繰返し数(&R) :" rect = (13, 92, 64, 8)
    edit IDC_WIZ_LAB_DOWN rect = (80, 90, 30, 12)
    spin IDC_WIZ_LAB_DOWN_SPIN rect = (110, 90, 10, 12)
    static IDC_STATIC "横繰返し数(&S) :" rect = (13, 108, 64, 8)
    edit IDC_WIZ_LAB_ACROSS rect = (80, 106, 30, 12)
    spin IDC_WIZ_LAB_ACROSS_SPIN rect = (110, 106, 10, 12)
    static IDC_STATIC "開始位置(&P) :" rect = (13, 124, 64, 8)
    edit IDC_WIZ_BODY_START rect = (80, 122, 60, 12)
    spin IDC_WIZ_BODY_START_SPIN rect = (140, 122, 10, 12)
    static IDC_WIZ_LAB_HEIGHT_LABEL "縦幅(&V) :" rect = (13, 140, 64, 8)
    edit IDC_WIZ_LAB_HEIGHT rect = (80, 138, 60, 12)
    spin IDC_WIZ_LAB_HEIGHT_SPIN rect = (140, 138, 10, 12)
    static IDC_WIZ_LAB_WIDTH_LABEL "横幅(&W) :" rect = (13, 156, 64, 8)
    edit IDC_WIZ_LAB_WIDTH rect = (80, 154, 60, 12)
    spin IDC_WIZ_LAB_WIDTH_SPIN rect = (140, 154, 10, 12)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    control IDC_WIZ_LAYOUT_PREVIEW class = "Static" rect = (176, 17, 109, 124) style = SS_OWNERDRAW
}
dialog IDD_WIZ_TACK1 rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。(1/2)" rect = (7, 7, 150, 10)
    groupbox IDC_STATIC "ｼｰﾙ数" rect = (7, 24, 150, 56)
    static IDC_STATIC "縦の個数(&V) :" rect = (15, 42, 60, 8)
    edit IDC_WIZ_TACK_DOWN rect = (80, 40, 30, 12)
    spin IDC_WIZ_TACK_DOWN_SPIN rect = (110, 40, 10, 12)
    static IDC_STATIC "横の個数(&H) :" rect = (15, 60, 60, 8)
    edit IDC_WIZ_TACK_ACROSS rect = (80, 58, 30, 12)
    spin IDC_WIZ_TACK_ACROSS_SPIN rect = (110, 58, 10, 12)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    picture IDC_WIZ_TACK_PICTURE rect = (180, 17, 101, 124) image = IDB_WIZ_TACK_COUNTS
}
dialog IDD_WIZ_TACK2 rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。(2/2)" rect = (7, 4, 150, 10)
    static IDC_STATIC "ｼｰﾙ数    縦 :" rect = (7, 18, 50, 8)
    static IDC_WIZ_TACK_DOWN_SHOWN "？個" rect = (58, 18, 30, 8)
    static IDC_STATIC "/ 横 :" rect = (90, 18, 24, 8)
    static IDC_WIZ_TACK_ACROSS_SHOWN "？個" rect = (116, 18, 30, 8)
    static IDC_STATIC "余白" rect = (7, 32, 40, 8)
    static IDC_STATIC "上(&T) :" rect = (15, 46, 50, 8)
    edit IDC_WIZ_TACK_TOP rect = (70, 44, 60, 12)
    spin IDC_WIZ_TACK_TOP_SPIN rect = (130, 44, 10, 12)
    static IDC_STATIC "左(&L) :" rect = (15, 62, 50, 8)
    edit IDC_WIZ_TACK_LEFT rect = (70, 60, 60, 12)
    spin IDC_WIZ_TACK_LEFT_SPIN rect = (130, 60, 10, 12)
    static IDC_STATIC "縦幅(&H) :" rect = (7, 82, 58, 8)
    edit IDC_WIZ_TACK_HEIGHT rect = (70, 80, 60, 12)
    spin IDC_WIZ_TACK_HEIGHT_SPIN rect = (130, 80, 10, 12)
    static IDC_STATIC "横幅(&W) :" rect = (7, 100, 58, 8)
    edit IDC_WIZ_TACK_WIDTH rect = (70, 98, 60, 12)
    spin IDC_WIZ_TACK_WIDTH_SPIN rect = (130, 98, 10, 12)
    static IDC_STATIC "縦間隔(&J) :" rect = (7, 118, 58, 8) visible = 0
    edit IDC_WIZ_TACK_SPACE_Y rect = (70, 116, 60, 12) visible = 0 disabled = 1
    spin IDC_WIZ_TACK_SPACE_Y_SPIN rect = (130, 116, 10, 12) visible = 0 disabled = 1
    static IDC_STATIC "横間隔(&K) :" rect = (7, 136, 58, 8) visible = 0
    edit IDC_WIZ_TACK_SPACE_X rect = (70, 134, 60, 12) visible = 0 disabled = 1
    spin IDC_WIZ_TACK_SPACE_X_SPIN rect = (130, 134, 10, 12) visible = 0 disabled = 1
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    picture IDC_WIZ_TACK_PICTURE rect = (180, 17, 101, 124) image = IDB_WIZ_TACK_SIZES
}
dialog IDD_WIZ_SUMMARY1 rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。(1/2)" rect = (7, 7, 150, 10)
    check IDC_WIZ_PAGEHEAD "ﾍﾟｰｼﾞ頭書き/PH (&P)" rect = (7, 24, 150, 10)
    static IDC_WIZ_TITLE_LABEL "ﾀｲﾄﾙ(&T) :" rect = (19, 40, 40, 8)
    edit IDC_WIZ_TITLE rect = (62, 38, 95, 12)
    static IDC_STATIC "制御頭書き/CH (&C) :" rect = (7, 60, 80, 8)
    edit IDC_WIZ_CTRLHEADS rect = (90, 58, 30, 12)
    spin IDC_WIZ_CTRLHEADS_SPIN rect = (120, 58, 10, 12)
    static IDC_STATIC "明細/DE" rect = (7, 78, 80, 8)
    static IDC_STATIC "制御脚書き/CF (&D) :" rect = (7, 96, 80, 8)
    edit IDC_WIZ_CTRLFEET rect = (90, 94, 30, 12)
    spin IDC_WIZ_CTRLFEET_SPIN rect = (120, 94, 10, 12)
    check IDC_WIZ_PAGEFOOT "ﾍﾟｰｼﾞ脚書き/PF (&Q)" rect = (7, 114, 150, 10)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    control IDC_WIZ_SUMMARY_PREVIEW class = "Static" rect = (176, 17, 109, 124) style = SS_OWNERDRAW
}
dialog IDD_WIZ_SUMMARY2 rect = (0, 0, 300, 180) caption = "帳票様式定義 ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "定義体の詳細を設定してください。(2/2)" rect = (7, 7, 150, 10)
    check IDC_WIZ_REPORTHEAD "ﾚﾎﾟｰﾄ頭書き/RH (&R)" rect = (7, 24, 150, 10)
    static IDC_WIZ_TITLE_LABEL "ﾀｲﾄﾙ(&T):" rect = (19, 40, 40, 8)
    edit IDC_WIZ_TITLE rect = (62, 38, 95, 12)
    radio IDC_WIZ_RH_ONEPAGE "１ページ使用(&O)" rect = (19, 58, 130, 10) group = 1 tabstop = 1
    radio IDC_WIZ_RH_RANGE "印字範囲を指定(&A)" rect = (19, 74, 130, 10)
    edit IDC_WIZ_RH_HEIGHT rect = (31, 88, 60, 12)
    spin IDC_WIZ_RH_HEIGHT_SPIN rect = (91, 88, 10, 12)
    groupbox IDC_STATIC "" rect = (7, 106, 150, 60) visible = 0 disabled = 1
    check IDC_WIZ_REPORTFOOT "ﾚﾎﾟｰﾄ脚書き/RF (&F)" rect = (13, 112, 140, 10) visible = 0 disabled = 1 group = 1
    radio IDC_WIZ_RF_ONEPAGE "１ページ使用(&P)" rect = (19, 126, 130, 10) group = 1 tabstop = 1 visible = 0 disabled = 1
    radio IDC_WIZ_RF_RANGE "印字範囲を指定(&E)" rect = (19, 138, 130, 10) visible = 0 disabled = 1
    edit IDC_WIZ_RF_HEIGHT rect = (31, 150, 60, 12) visible = 0 disabled = 1
    spin IDC_WIZ_RF_HEIGHT_SPIN rect = (91, 150, 10, 12) visible = 0 disabled = 1
    groupbox IDC_STATIC "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144) group = 1
    control IDC_WIZ_SUMMARY_PREVIEW class = "Static" rect = (176, 17, 109, 124) style = SS_OWNERDRAW
}
dialog IDD_WIZ_SUMMARY3 rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "段組み情報を設定してください。" rect = (7, 7, 150, 10)
    check IDC_WIZ_MLT_COLUMNS "段組みを行う(&L)" rect = (7, 24, 150, 10)
    static IDC_WIZ_MLT_COLUMN_LABEL "段数(&C) :" rect = (19, 42, 50, 8)
    edit IDC_WIZ_MLT_COLUMN rect = (72, 40, 30, 12)
    spin IDC_WIZ_MLT_COLUMN_SPIN rect = (102, 40, 10, 12)
    groupbox IDC_WIZ_PREVIEW_FRAME "ﾌﾟﾚﾋﾞｭｰ" rect = (168, 4, 125, 144)
    control IDC_WIZ_TACK_PICTURE class = "Static" rect = (176, 17, 109, 124) style = SS_OWNERDRAW
}
dialog IDD_WIZ_ASSIGN rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_WIZ_ASSIGN_TEXT "印刷したいｸﾞﾙｰﾌﾟに項目を関連付けてください。" rect = (7, 4, 286, 10)
    static IDC_WIZ_TREE_LABEL "内容(&O)" rect = (7, 18, 120, 8)
    tree IDC_WIZ_TREE rect = (7, 28, 130, 126) style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS
    static IDC_WIZ_CATEGORY_LABEL "種類(&C) :" rect = (146, 18, 40, 8)
    combo IDC_WIZ_CATEGORY rect = (188, 16, 105, 100)
    static IDC_STATIC "項目(&I)" rect = (146, 32, 60, 8)
    listview IDC_WIZ_ITEMS rect = (146, 42, 147, 94) style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS
    button IDC_WIZ_ADD "追加(&A)" rect = (146, 140, 46, 14)
    button IDC_WIZ_REMOVE_BUTTON "削除(&D)" rect = (196, 140, 46, 14)
    button IDC_WIZ_PROPERTY "ﾌﾟﾛﾊﾟﾃｨ(&P)" rect = (247, 140, 46, 14)
    static IDC_WIZ_NOTE "" rect = (7, 160, 286, 16)
}
dialog IDD_WIZ_INFOCHOICE rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "帳票様式定義では、入力ﾃﾞｰﾀを元に作成した項目情報ﾌｧｲﾙから帳票を設計することができます。" rect = (122, 8, 171, 30)
    radio IDC_WIZ_INFO_NONE "項目情報ﾌｧｲﾙを使用しない(&U)" rect = (122, 46, 171, 10) group = 1 tabstop = 1
    radio IDC_WIZ_INFO_USE "項目情報ﾌｧｲﾙを使用する(&I)" rect = (122, 62, 171, 10)
    static IDC_WIZ_INFO_FILE_LABEL "項目情報ﾌｧｲﾙ名(&K) : " rect = (134, 80, 159, 8) group = 1
    edit IDC_WIZ_INFO_FILE rect = (134, 91, 120, 12)
    button IDC_WIZ_INFO_BROWSE "参照(&R)" rect = (258, 90, 35, 14)
    groupbox IDC_WIZ_PREVIEW_FRAME "" rect = (7, 4, 106, 98)
    picture IDC_WIZ_INFO_PICTURE rect = (12, 12, 96, 84) image = IDB_WIZ_INFO
}
dialog IDD_WIZ_INFOLIST rect = (0, 0, 300, 180) caption = "Tessaline ｳｨｻﾞｰﾄﾞ" style = PAGE_STYLE font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "ﾃﾞｰﾀの項目定義情報を指定してください。" rect = (7, 4, 286, 10)
    static IDC_STATIC "項目定義情報(&I)" rect = (7, 18, 120, 8)
    listview IDC_WIZ_ITEMS rect = (7, 28, 286, 112) style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS
    button IDC_WIZ_CHANGEDEF "定義情報変更(&C)" rect = (223, 144, 70, 14)
    static IDC_WIZ_NOTE "指定された定義情報を元にﾚｺｰﾄﾞ情報を生成します。" rect = (7, 162, 286, 10)
}

dialog IDD_WIZ_SELECT rect = (0, 0, 196, 92) caption = "新規作成" font = (9, "ＭＳ Ｐゴシック") {
    control IDC_WIZ_SEL_WIZARD_PIC class = "Static" rect = (10, 8, 21, 21) image = IDI_WIZ_WIZARD style = SS_ICON
    control IDC_WIZ_SEL_BLANK_PIC class = "Static" rect = (10, 36, 21, 21) image = IDI_WIZ_BLANK style = SS_ICON
    control IDC_WIZ_SEL_OVERLAY_PIC class = "Static" rect = (10, 64, 21, 21) image = IDI_WIZ_OVERLAY style = SS_ICON
    radio IDC_WIZ_SEL_WIZARD "ｳｨｻﾞｰﾄﾞ(&W)" rect = (40, 14, 84, 10) group = 1 tabstop = 1
    radio IDC_WIZ_SEL_BLANK "新規(&B)" rect = (40, 42, 84, 10)
    radio IDC_WIZ_SEL_OVERLAY "ｵｰﾊﾞﾚｲ新規(&O)" rect = (40, 70, 84, 10)
    defbutton IDOK "OK" rect = (138, 8, 50, 14) group = 1
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (138, 26, 50, 14)
}
