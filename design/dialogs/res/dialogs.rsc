// The templates of the designer dialogs.
#include "../include/dlgres.h"

IDC_STATIC = -1

// The pages of the form-definition sheet; their controls are laid out with
// the pages' own logic.
dialog IDD_PPG_MEDDES rect = (0, 0, 280, 196) caption = "帳票定義体" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_MD_PAPERGROUP "用紙" rect = (7, 5, 170, 116)
    static IDC_MD_KINDLABEL "用紙種別 :" rect = (14, 19, 56, 8)
    radio IDC_MD_CONTINUOUS "連帳(&F)" rect = (72, 18, 42, 10) group = 1 tabstop = 1
    radio IDC_MD_CUTSHEET "単票(&C)" rect = (116, 18, 42, 10)
    static IDC_MD_PAPERLABEL "用紙ｻｲｽﾞ(&P) :" rect = (14, 35, 56, 8)
    combo IDC_MD_PAPER rect = (72, 33, 100, 120) group = 1 items = ("A3 297 X 420 mm", "A4 210 X 297 mm", "A5 148 X 210 mm", "A6 105 X 148 mm", "B4 257 X 364 mm", "B5 182 X 257 mm", "はがき 100 X 148 mm", "Letter 8 1/2 X 11 in", "Legal  8 1/2 X 14 in", "任意")
    static IDC_MD_NAMELABEL "用紙名(&M) :" rect = (14, 51, 56, 8)
    control IDC_MD_PAPERNAME "" class = "ComboBox" rect = (72, 49, 100, 100) style = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL tabstop = 1
    static IDC_MD_CUSTOMLABEL "任意用紙ｻｲｽﾞ :" rect = (14, 67, 56, 8)
    static IDC_MD_CUSTOMSIZE "" rect = (72, 65, 62, 12) style = SS_SUNKEN
    button IDC_MD_SETSIZE "設定(&S)" rect = (136, 64, 36, 14)
    static IDC_STATIC "行ﾋﾟｯﾁ(&E):" rect = (14, 85, 56, 8)
    control IDC_MD_PITCH "" class = "ComboBox" rect = (72, 83, 100, 60) style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL tabstop = 1
    static IDC_STATIC "区切り編集(&T):" rect = (14, 102, 56, 8)
    combo IDC_MD_SEPARATOR rect = (72, 100, 100, 50) items = ("9,999.9", "9.999,9")
    check IDC_MD_ULINE "文字下線幅を自動調整する(&U)" rect = (7, 126, 170, 10)
    check IDC_MD_PREPRINT "ﾌﾟﾚﾌﾟﾘﾝﾄ用紙を使用する(&L)" rect = (7, 140, 170, 10)
    static IDC_MD_TYPELABEL "形式 :" rect = (7, 158, 26, 8)
    static IDC_MD_TYPE "" rect = (36, 156, 90, 12) style = SS_SUNKEN
    groupbox IDC_MD_RANGEGROUP "印刷範囲" rect = (183, 5, 90, 46)
    static IDC_MD_WIDTHLABEL "横幅(&W) :" rect = (189, 19, 36, 8)
    edit IDC_MD_WIDTH rect = (226, 17, 34, 12) group = 1
    spin IDC_MD_WIDTHSPIN rect = (260, 17, 10, 12)
    static IDC_MD_HEIGHTLABEL "縦幅(&H) :" rect = (189, 35, 36, 8)
    edit IDC_MD_HEIGHT rect = (226, 33, 34, 12)
    spin IDC_MD_HEIGHTSPIN rect = (260, 33, 10, 12)
    groupbox IDC_MD_ORIENTGROUP "用紙方向" rect = (183, 54, 90, 30)
    radio IDC_MD_PORTRAIT "縦(&O)" rect = (189, 68, 36, 10) group = 1 tabstop = 1
    radio IDC_MD_LANDSCAPE "横(&N)" rect = (228, 68, 36, 10)
    groupbox IDC_MD_PREVIEW "ﾌﾟﾚﾋﾞｭｰ" rect = (183, 88, 90, 101)
    radio IDC_MD_METHOD "定義体(&)" rect = (7, 176, 60, 10) group = 1 visible = 0 disabled = 1
    radio IDC_MD_METHODFILE "ﾌﾟﾘﾝﾀ情報ﾌｧｲﾙ(&)" rect = (70, 176, 80, 10) visible = 0 disabled = 1
    check IDC_MD_MIX2BYTE "混在項目ﾃﾞｰﾀ領域長2ﾊﾞｲﾄあり(&)" rect = (7, 176, 170, 10) group = 1 visible = 0 disabled = 1
    combo IDC_MD_SIDE rect = (7, 176, 60, 60) items = ("片面指定", "表", "裏", "両面指定") visible = 0 disabled = 1
    combo IDC_MD_HOPPER rect = (70, 176, 60, 60) items = ("指定なし", "ホッパ１", "ホッパ２", "ホッパ３", "自動", "手差し") visible = 0 disabled = 1
}
dialog IDD_PPG_ZOOM rect = (0, 0, 280, 196) caption = "拡大/縮小印刷" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_ZM_ZOOM "拡大/縮小指定(&C)" rect = (7, 5, 120, 10)
    groupbox IDC_STATIC "" rect = (7, 18, 160, 104)
    radio IDC_ZM_BYPERCENT "拡大/縮小率(&L) :" rect = (14, 30, 76, 10) group = 1 tabstop = 1
    edit IDC_ZM_PERCENT rect = (94, 29, 36, 12)
    spin IDC_ZM_PERCENTSPIN rect = (130, 29, 10, 12)
    radio IDC_ZM_BYSIZE "任意印刷ｻｲｽﾞ(&J) :" rect = (14, 48, 76, 10)
    combo IDC_ZM_SIZEKIND rect = (94, 47, 60, 40) items = ("自動", "任意") group = 1
    static IDC_ZM_WIDTHLABEL "横幅(&T) :" rect = (24, 66, 44, 8)
    edit IDC_ZM_WIDTH rect = (94, 64, 40, 12)
    spin IDC_ZM_WIDTHSPIN rect = (134, 64, 10, 12)
    static IDC_ZM_HEIGHTLABEL "縦幅(&G) :" rect = (24, 82, 44, 8)
    edit IDC_ZM_HEIGHT rect = (94, 80, 40, 12)
    spin IDC_ZM_HEIGHTSPIN rect = (134, 80, 10, 12)
    check IDC_ZM_KEEPRATIO "等方性の保証(&V)" rect = (24, 100, 110, 10)
    groupbox IDC_ZM_PREVIEW "ﾌﾟﾚﾋﾞｭｰ" rect = (174, 5, 99, 160)
    check IDC_ZM_MULTIUP "段組み印刷(&P)" rect = (7, 128, 90, 10) visible = 0 disabled = 1
    groupbox IDC_ZM_MULTIGROUP "" rect = (7, 140, 160, 25) visible = 0 disabled = 1
    radio IDC_ZM_TWOUP "2段(&E)" rect = (14, 150, 40, 10) group = 1 tabstop = 1 visible = 0 disabled = 1
    radio IDC_ZM_FOURACROSS "4段横(&H)" rect = (58, 150, 48, 10) visible = 0 disabled = 1
    radio IDC_ZM_FOURDOWN "4段縦(&F)" rect = (108, 150, 48, 10) visible = 0 disabled = 1
}
dialog IDD_PPG_BIND rect = (0, 0, 280, 196) caption = "余白" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_BD_GUTTER "とじしろ(&G)" rect = (7, 5, 80, 10)
    groupbox IDC_BD_SIDEGROUP "とじしろ方向" rect = (7, 18, 160, 30)
    radio IDC_BD_GUTTERLEFT "左(&L)" rect = (14, 31, 40, 10) group = 1 tabstop = 1
    radio IDC_BD_GUTTERTOP "上(&U)" rect = (60, 31, 40, 10)
    static IDC_BD_WIDTHLABEL "横幅(&W) :" rect = (14, 56, 40, 8)
    edit IDC_BD_WIDTH rect = (56, 54, 44, 12) group = 1
    spin IDC_BD_WIDTHSPIN rect = (100, 54, 10, 12)
    check IDC_BD_FROMPAPER "用紙からの位置(&F)" rect = (7, 74, 100, 10)
    groupbox IDC_BD_ORIGINGROUP "原点位置" rect = (7, 87, 160, 50)
    static IDC_BD_TOPLABEL "上(&P) :" rect = (14, 101, 30, 8)
    edit IDC_BD_TOP rect = (48, 99, 44, 12)
    spin IDC_BD_TOPSPIN rect = (92, 99, 10, 12)
    static IDC_BD_LEFTLABEL "左(&E) :" rect = (14, 118, 30, 8)
    edit IDC_BD_LEFT rect = (48, 116, 44, 12)
    spin IDC_BD_LEFTSPIN rect = (92, 116, 10, 12)
    groupbox IDC_BD_PREVIEW "ﾌﾟﾚﾋﾞｭｰ" rect = (174, 5, 99, 160)
}
dialog IDD_PPG_DSCFONT rect = (0, 0, 280, 196) caption = "定義体ﾌｫﾝﾄ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_DF_FORMLABEL "帳票定義体" rect = (7, 7, 120, 8)
    listbox IDC_DF_FORMFONTS rect = (7, 18, 128, 150) style = LBS_SORT
    static IDC_DF_OVDLABEL "ｵｰﾊﾞﾚｲ定義体" rect = (145, 7, 120, 8)
    listbox IDC_DF_OVDFONTS rect = (145, 18, 128, 150) style = LBS_SORT
}
dialog IDD_PPG_CLASSIN rect = (0, 0, 280, 196) caption = "ｸﾗｽｲﾝﾀﾌｪｰｽ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_CI_POSGROUP "明細印刷位置" rect = (7, 5, 150, 52)
    button IDC_CI_STARTBTN "開始位置(&S)" rect = (14, 18, 70, 14) style = BS_NOTIFY
    edit IDC_CI_START rect = (88, 19, 50, 12)
    spin IDC_CI_STARTSPIN rect = (138, 19, 10, 12)
    button IDC_CI_ENDBTN "終了位置(&E)" rect = (14, 36, 70, 14) style = BS_NOTIFY
    edit IDC_CI_END rect = (88, 37, 50, 12)
    spin IDC_CI_ENDSPIN rect = (138, 37, 10, 12)
    groupbox IDC_CI_HEIGHTGROUP "印刷最小縦幅" rect = (7, 62, 150, 52)
    button IDC_CI_DETAILBTN "明細/DE(&D)" rect = (14, 75, 70, 14) style = BS_NOTIFY
    edit IDC_CI_DETAIL rect = (88, 76, 50, 12)
    spin IDC_CI_DETAILSPIN rect = (138, 76, 10, 12)
    button IDC_CI_CFBTN "制御脚書き/CF(&C)" rect = (14, 93, 70, 14) style = BS_NOTIFY
    edit IDC_CI_CF rect = (88, 94, 50, 12)
    spin IDC_CI_CFSPIN rect = (138, 94, 10, 12)
    check IDC_CI_SEPARATE "項目制御部を分離する(&S)" rect = (7, 120, 120, 10) visible = 0 disabled = 1
    groupbox IDC_CI_PREVIEW "" rect = (164, 8, 109, 182) visible = 0
}
dialog IDD_PPG_OVDDES rect = (0, 0, 280, 196) caption = "ｵｰﾊﾞﾚｲ定義体" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_MD_PAPERGROUP "用紙" rect = (7, 5, 170, 50)
    static IDC_MD_PAPERLABEL "用紙ｻｲｽﾞ(&P) :" rect = (14, 19, 56, 8)
    combo IDC_MD_PAPER rect = (72, 17, 100, 120) items = ("A3 297 X 420 mm", "A4 210 X 297 mm", "A5 148 X 210 mm", "A6 105 X 148 mm", "B4 257 X 364 mm", "B5 182 X 257 mm", "Letter 8 1/2 X 11 in", "Legal  8 1/2 X 14 in", "任意")
    static IDC_OD_ORIENTLABEL "方向 :" rect = (14, 37, 56, 8)
    radio IDC_MD_PORTRAIT "縦(&O)" rect = (72, 36, 40, 10) group = 1 tabstop = 1
    radio IDC_MD_LANDSCAPE "横(&N)" rect = (116, 36, 40, 10)
    groupbox IDC_STATIC "印刷範囲" rect = (183, 5, 90, 50)
    static IDC_STATIC "横幅 :" rect = (189, 19, 30, 8)
    edit IDC_MD_WIDTH rect = (222, 17, 44, 12) disabled = 1 group = 1
    static IDC_STATIC "縦幅 :" rect = (189, 37, 30, 8)
    edit IDC_MD_HEIGHT rect = (222, 35, 44, 12) disabled = 1
    check IDC_MD_ULINE "文字下線幅を自動調整する(&U)" rect = (7, 62, 170, 10)
}
dialog IDD_PPG_BARCODE rect = (0, 0, 280, 196) caption = "ﾊﾞｰｺｰﾄﾞ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_BC_GIVEN "ﾊﾞｰｺｰﾄﾞ情報を指定する(&B)" rect = (7, 4, 130, 10)
    groupbox IDC_BC_FRAME "" rect = (7, 15, 266, 142)
    static IDC_BC_GAPLABEL "ｷｬﾗｸﾀ間ｷﾞｬｯﾌﾟ幅(&G) :" rect = (16, 25, 80, 8)
    edit IDC_BC_GAP rect = (100, 23, 36, 12) group = 1
    spin IDC_BC_GAPSPIN rect = (136, 23, 10, 12)
    groupbox IDC_BC_RATIOGROUP "細太ｴﾚﾒﾝﾄ比" rect = (16, 42, 190, 32)
    static IDC_BC_NARROWLABEL "細ｴﾚﾒﾝﾄ(&N) :" rect = (22, 56, 52, 8)
    edit IDC_BC_NARROW rect = (76, 54, 20, 12)
    spin IDC_BC_NARROWSPIN rect = (96, 54, 10, 12)
    static IDC_BC_WIDELABEL "太ｴﾚﾒﾝﾄ(&K) :" rect = (114, 56, 52, 8)
    edit IDC_BC_WIDE rect = (168, 54, 20, 12)
    spin IDC_BC_WIDESPIN rect = (188, 54, 10, 12)
    check IDC_BC_QUIET "ｸﾜｲｴｯﾄｿﾞｰﾝの描画方法を指定する(&Q)" rect = (16, 82, 150, 10)
    radio IDC_BC_OUTSIDE "ﾊﾞｰｺｰﾄﾞ項目の範囲外に描画する(&O)" rect = (26, 96, 150, 10) group = 1 tabstop = 1
    radio IDC_BC_INSIDE "ﾊﾞｰｺｰﾄﾞ項目の範囲内に描画する(&I) " rect = (26, 110, 150, 10)
    static IDC_BC_FNC1LABEL "ﾊﾞｰｺｰﾄﾞﾌｧﾝｸｼｮﾝｷｬﾗｸﾀ｢FNC1｣の指定(&F) :" rect = (16, 132, 176, 8)
    edit IDC_BC_FNC1 rect = (194, 130, 24, 12) group = 1
}

// The partitions a class-interface value may be taken from; modeless.
dialog IDD_PARTLIST rect = (0, 0, 196, 150) caption = "ﾀﾞｲｱﾛｸﾞ" style = WS_POPUP | WS_CAPTION | WS_SYSMENU exstyle = WS_EX_TOOLWINDOW font = (9, "ＭＳ Ｐゴシック") {
    static IDC_PL_LISTLABEL "ﾊﾟｰﾃｨｼｮﾝﾘｽﾄ(&L) :" rect = (7, 7, 90, 8)
    listbox IDC_PL_LIST rect = (7, 18, 110, 56)
    button IDC_PL_ADD "追加(&A)" rect = (124, 18, 65, 14)
    button IDC_PL_UPDATE "更新(&U)" rect = (124, 36, 65, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (124, 54, 65, 14)
    button IDCANCEL "閉じる" rect = (124, 72, 65, 14)
    static IDC_PL_VALUELABEL "追加/更新する値 : " rect = (7, 80, 64, 8)
    static IDC_PL_VALUE "555.5mm" rect = (72, 78, 45, 12) style = SS_SUNKEN
    static IDC_PL_KINDLABEL "ﾊﾟｰﾃｨｼｮﾝ形式 :" rect = (7, 96, 64, 8)
    static IDC_PL_KIND "固定" rect = (72, 94, 45, 12) style = SS_SUNKEN
    static IDC_PL_HINT "追加ﾎﾞﾀﾝ : 現在の値に追加します。\n更新ﾎﾞﾀﾝ : 現在の値を上書きします。" rect = (7, 110, 182, 16)
    static IDC_PL_FIXEDNOTE "※固定ﾊﾟｰﾃｨｼｮﾝの場合\n   追加/更新する値=終了位置-ﾊﾟｰﾃｼｮﾝ開始位置\n   となります。" rect = (7, 126, 182, 24)
}

// A custom paper size.
dialog IDD_USERSIZE rect = (0, 0, 150, 62) caption = "ﾕｰｻﾞ定義ｻｲｽﾞ" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "横幅(&W) :" rect = (10, 10, 36, 8)
    edit IDC_US_WIDTH rect = (48, 8, 44, 12) group = 1
    spin IDC_US_WIDTHSPIN rect = (92, 8, 10, 12)
    static IDC_STATIC "縦幅(&H) :" rect = (10, 26, 36, 8)
    edit IDC_US_HEIGHT rect = (48, 24, 44, 12)
    spin IDC_US_HEIGHTSPIN rect = (92, 24, 10, 12)
    defbutton IDOK "OK" rect = (38, 43, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (94, 43, 50, 14)
}

// Repeat copy: the counts, the pitches, the direction and the preview. The
// targets follow the selection and are never shown.
dialog IDD_REPEATCOPY rect = (0, 0, 272, 174) caption = "繰返し複写" font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "複写数" rect = (7, 5, 110, 60)
    static IDC_STATIC "縦(&Y) :" rect = (14, 19, 36, 8)
    edit IDC_RC_VCOUNT rect = (54, 17, 36, 12) tabstop = 1
    spin IDC_RC_VCOUNT_SPIN rect = (90, 17, 10, 12)
    static IDC_STATIC "横(&X) :" rect = (14, 34, 36, 8)
    edit IDC_RC_HCOUNT rect = (54, 32, 36, 12) tabstop = 1
    spin IDC_RC_HCOUNT_SPIN rect = (90, 32, 10, 12)
    static IDC_STATIC "総数(&N) :" rect = (14, 49, 36, 8)
    edit IDC_RC_TOTAL rect = (54, 47, 36, 12) tabstop = 1
    spin IDC_RC_TOTAL_SPIN rect = (90, 47, 10, 12)
    groupbox IDC_STATIC "間隔" rect = (7, 69, 110, 45)
    static IDC_STATIC "縦幅(&H) :" rect = (14, 83, 36, 8)
    edit IDC_RC_VPITCH rect = (54, 81, 46, 12) tabstop = 1
    spin IDC_RC_VPITCH_SPIN rect = (100, 81, 10, 12)
    static IDC_STATIC "横幅(&W) :" rect = (14, 98, 36, 8)
    edit IDC_RC_HPITCH rect = (54, 96, 46, 12) tabstop = 1
    spin IDC_RC_HPITCH_SPIN rect = (100, 96, 10, 12)
    groupbox IDC_STATIC "方向" rect = (7, 118, 110, 30)
    radio IDC_RC_RIGHT "右(&R)" rect = (14, 131, 40, 10) group = 1 tabstop = 1
    radio IDC_RC_DOWN "下(&D)" rect = (58, 131, 40, 10)
    groupbox IDC_RC_PREVIEWBOX "ﾌﾟﾚﾋﾞｭｰ" rect = (124, 5, 140, 143)
    groupbox IDC_STATIC "対象" rect = (124, 5, 140, 60) visible = 0 disabled = 1
    check IDC_RC_ITEM "項目(&I)" rect = (130, 16, 60, 10) visible = 0 disabled = 1
    check IDC_RC_LINE "ﾊﾟｰﾃｨｼｮﾝ罫線(&F)" rect = (130, 28, 60, 10) visible = 0 disabled = 1
    check IDC_RC_OVDTEXT "ｵｰﾊﾞﾚｲ文字(&S)" rect = (130, 40, 60, 10) visible = 0 disabled = 1
    check IDC_RC_GRAPH "図形(&G)" rect = (130, 52, 60, 10) visible = 0 disabled = 1
    defbutton IDOK "OK" rect = (102, 154, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (158, 154, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (214, 154, 50, 14)
}

// The break settings of one item.
dialog IDD_BREAKINFO rect = (0, 0, 260, 140) caption = "ﾌﾞﾚｰｸ情報の設定" font = (9, "ＭＳ Ｐゴシック") {
    check IDC_BRK_BREAK "ﾌﾞﾚｰｸ(&B)" rect = (10, 8, 60, 10) tabstop = 1
    groupbox IDC_BRK_CTRLGROUP "制御" rect = (7, 22, 90, 58)
    radio IDC_BRK_PAGE "改ﾍﾟｰｼﾞ(&P)" rect = (14, 35, 78, 10) group = 1 tabstop = 1
    radio IDC_BRK_BLOCK "改ﾌﾞﾛｯｸ(&L)" rect = (14, 49, 78, 10)
    radio IDC_BRK_PARTOUT "ﾊﾟｰﾃｨｼｮﾝ出力(&A)" rect = (14, 63, 78, 10)
    groupbox IDC_BRK_PARTGROUP "ﾊﾟｰﾃｨｼｮﾝ" rect = (102, 22, 151, 94)
    static IDC_BRK_CHLABEL "制御頭書き/CH(&H) :" rect = (108, 34, 71, 8)
    control IDC_BRK_CHNAME "" class = "ComboBox" rect = (108, 44, 64, 66) style = CBS_SIMPLE | WS_VSCROLL tabstop = 1 group = 1
    static IDC_BRK_CFLABEL "制御脚書き/CF(&F) :" rect = (180, 34, 71, 8)
    control IDC_BRK_CFNAME "" class = "ComboBox" rect = (180, 44, 64, 66) style = CBS_SIMPLE | WS_VSCROLL tabstop = 1
    defbutton IDOK "OK" rect = (91, 120, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (147, 120, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (203, 120, 50, 14)
}

// The items of the form that have a break.
dialog IDD_BREAKLIST rect = (0, 0, 300, 160) caption = "ﾌﾞﾚｰｸ項目一覧" font = (9, "ＭＳ Ｐゴシック") {
    listview IDC_BRK_LIST rect = (7, 7, 286, 126) style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER tabstop = 1
    defbutton IDOK "OK" rect = (187, 139, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (243, 139, 50, 14)
}

// The kind and number of a new partition.
dialog IDD_INSERTPART rect = (0, 0, 232, 170) caption = "ﾊﾟｰﾃｨｼｮﾝ挿入" font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_STATIC "ﾊﾟｰﾃｨｼｮﾝ種別" rect = (7, 5, 218, 64)
    radio IDC_IP_RH "ﾚﾎﾟｰﾄ頭書き/RH(&R)" rect = (14, 19, 100, 10) group = 1 tabstop = 1
    radio IDC_IP_PH "ﾍﾟｰｼﾞ頭書き/PH(&P)" rect = (14, 33, 100, 10)
    radio IDC_IP_CH "制御頭書き/CH(&C)" rect = (14, 47, 100, 10)
    radio IDC_IP_DE "明細/DE(&D)" rect = (120, 19, 100, 10)
    radio IDC_IP_CF "制御脚書き/CF(&T)" rect = (120, 33, 100, 10)
    radio IDC_IP_PF "ﾍﾟｰｼﾞ脚書き/PF(&G)" rect = (120, 47, 100, 10)
    static IDC_IP_CHLABEL "ﾊﾟｰﾃｨｼｮﾝ番号(&N) :" rect = (14, 81, 70, 8)
    edit IDC_IP_CHNUM rect = (88, 79, 30, 12) tabstop = 1 group = 1
    spin IDC_IP_CHSPIN rect = (118, 79, 10, 12)
    static IDC_IP_DELABEL "ﾊﾟｰﾃｨｼｮﾝ番号(&U) :" rect = (14, 97, 70, 8)
    edit IDC_IP_DENUM rect = (88, 95, 30, 12) tabstop = 1
    spin IDC_IP_DESPIN rect = (118, 95, 10, 12)
    static IDC_IP_CFLABEL "ﾊﾟｰﾃｨｼｮﾝ番号(&M) :" rect = (14, 113, 70, 8)
    edit IDC_IP_CFNUM rect = (88, 111, 30, 12) tabstop = 1
    spin IDC_IP_CFSPIN rect = (118, 111, 10, 12)
    check IDC_IP_ONEPAGE "1ﾍﾟｰｼﾞ使用(&S)" rect = (14, 130, 90, 10) tabstop = 1
    defbutton IDOK "OK" rect = (63, 150, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (119, 150, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (175, 150, 50, 14)
}

// Which part of the group moved record items belong to.
dialog IDD_MOVEREC rect = (0, 0, 200, 76) caption = "ﾚｺｰﾄﾞの移動" font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "新しく関連付けるｸﾞﾙｰﾌﾟを選択して下さい.。" rect = (10, 8, 182, 8)
    radio IDC_MR_HEADER "ﾍｯﾀﾞ部(&H)" rect = (20, 24, 70, 10) group = 1 tabstop = 1
    radio IDC_MR_TAIL "ﾃｲﾙ部(&T)" rect = (100, 24, 70, 10)
    defbutton IDOK "OK" rect = (31, 54, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (87, 54, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (143, 54, 50, 14)
}

// The settings of the automatic alignment.
dialog IDD_PPG_AUTOALIGN rect = (0, 0, 196, 128) caption = "ﾌﾟﾛﾊﾟﾃｨ" style = WS_CHILD | WS_CAPTION | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    check IDC_AA_VERTICAL "縦方向(&V)" rect = (10, 6, 80, 10) tabstop = 1
    groupbox IDC_STATIC "" rect = (7, 18, 88, 64)
    radio IDC_AA_TOP "上(&T)" rect = (16, 30, 66, 10) group = 1 tabstop = 1
    radio IDC_AA_VCENTER "中央(&C)" rect = (16, 46, 66, 10)
    radio IDC_AA_BOTTOM "下(&B)" rect = (16, 62, 66, 10)
    check IDC_AA_HORIZONTAL "横方向(&H)" rect = (104, 6, 80, 10) tabstop = 1 group = 1
    groupbox IDC_STATIC "" rect = (101, 18, 88, 64)
    radio IDC_AA_LEFT "左(&L)" rect = (110, 30, 66, 10) group = 1 tabstop = 1
    radio IDC_AA_HCENTER "中央(&E)" rect = (110, 46, 66, 10)
    radio IDC_AA_RIGHT "右(&R)" rect = (110, 62, 66, 10)
    check IDC_AA_SELECTRANGE "OK後、自動範囲を選択(&S)" rect = (10, 92, 150, 10) tabstop = 1 group = 1
}
