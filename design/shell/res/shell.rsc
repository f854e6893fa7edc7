// Menus, accelerators, dialogs and texts of the designer's shell.
#include "../include/shellres.h"
#include "../include/optsheet.h"
#include "../include/preview.h"
#include "../include/toolbars.h"
#include "../include/mainstatus.h"
#include "../include/ruler.h"

bitmap 127 "splash.bmp"
bitmap IDB_STANDARDBAR "standard.bmp"
bitmap IDB_ITEMBAR "iteminsert.bmp"
bitmap IDB_FORMATBAR "format.bmp"
bitmap IDB_GRAPHICBAR "graphicinsert.bmp"
bitmap IDB_PARTLINEBAR "partline.bmp"
bitmap IDB_ITEMSWATCH "itemswatch.bmp"
bitmap IDB_GRAPHICSWATCH "graphicswatch.bmp"
cursor IDC_RULER_PARTEDGE "partedge.cur"
cursor IDC_RULER_MOVEPART "movepart.cur"
cursor IDC_RULER_BLOCK "blockstart.cur"

menu IDR_TOOLBAR_POPUP {
    popup "ﾂｰﾙﾊﾞｰ" {
        item ID_TOGGLE_STANDARDBAR "標準"
        item ID_TOGGLE_ITEMBAR "項目挿入"
        item ID_TOGGLE_PARTLINEBAR "ﾊﾟｰﾃｨｼｮﾝ罫線挿入"
        item ID_TOGGLE_GRAPHICBAR "図形挿入"
        item ID_TOGGLE_FORMATBAR "書式"
    }
}

menu IDR_RULER_POPUP {
    popup "ﾊﾟｰﾃｨｼｮﾝ" {
        item ID_PART_SHOWHIDE "ﾊﾟｰﾃｨｼｮﾝの表示/非表示(&V)"
        item ID_PART_HIDEALL "すべてのﾊﾟｰﾃｨｼｮﾝを非表示(&C)"
        separator
        item ID_PART_PROPERTY "ﾌﾟﾛﾊﾟﾃｨ(&P)..."
    }
}

menu IDR_MAINFRAME {
    popup "ﾌｧｲﾙ(&F)" {
        item ID_FILE_NEW "新規作成(&N)\tCtrl+N"
        item ID_FILE_OPEN "開く(&O)...\tCtrl+O"
        separator
        item ID_FILE_PRINT_SETUP "ﾌﾟﾘﾝﾀの設定(&R)..."
        separator
        item ID_FILE_MRU_FILE1 "最近使ったﾌｧｲﾙ"
        separator
        item ID_APP_EXIT "終了(&X)"
    }
    popup "ﾂｰﾙ(&T)" {
        item ID_OPTIONS "ｵﾌﾟｼｮﾝ(&O)..."
    }
    popup "ﾍﾙﾌﾟ(&H)" {
        item ID_HELP_FINDER "ﾄﾋﾟｯｸの検索(&H)"
        separator
        item ID_APP_ABOUT "ﾊﾞｰｼﾞｮﾝ情報(&A)..."
    }
}

menu IDR_KLADETYPE {
    popup "ﾌｧｲﾙ(&F)" {
        item ID_FILE_NEW "新規作成(&N)\tCtrl+N"
        item ID_FILE_RECREATE "作成し直し(&E)"
        item ID_FILE_OPEN "開く(&O)...\tCtrl+O"
        item ID_FILE_CLOSE "閉じる(&C)"
        item ID_CLOSE_ALL "すべて閉じる(&L)"
        item ID_FILE_SAVE "上書き保存(&S)\tCtrl+S"
        item ID_FILE_SAVE_AS "名前を付けて保存(&A)..."
        separator
        item 32805 "ﾌﾟﾛﾊﾟﾃｨ(&I)..."
        item 32913 "ｵｰﾊﾞﾚｲの追加(&D)..."
        item 32906 "下敷きｲﾒｰｼﾞ(&I)..."
        item 32907 "下敷きｲﾒｰｼﾞのｵｰﾊﾞﾚｲ変換(&G)..."
        separator
        item ID_FILE_PRINT "印刷(&P)...\tCtrl+P"
        item ID_FILE_PRINT_PREVIEW "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"
        item ID_FILE_PRINT_SETUP "ﾌﾟﾘﾝﾀの設定(&R)..."
        separator
        item ID_FILE_MRU_FILE1 "最近使ったﾌｧｲﾙ"
        separator
        item ID_APP_EXIT "終了(&X)"
    }
    popup "編集(&E)" {
        item ID_EDIT_UNDO "元に戻す(&U)\tCtrl+Z"
        item ID_EDIT_REDO "やり直し(&R)\tCtrl+Y"
        separator
        item ID_EDIT_CUT "切り取り(&T)\tCtrl+X"
        item ID_EDIT_COPY "ｺﾋﾟｰ(&C)\tCtrl+C"
        item ID_EDIT_PASTE "貼り付け(&P)\tCtrl+V"
        separator
        item 32899 "ｸﾞﾙｰﾌﾟ化(&G)"
        item 32900 "ｸﾞﾙｰﾌﾟ解除(&U)"
        item 32822 "最前面へ移動(&T)"
        item 32823 "最背面へ移動(&K)"
    }
    popup "表示(&V)" {
        item ID_TOGGLE_TREE "項目ﾘｽﾄ(&L)"
        item IDW_MODEBAR "ﾓｰﾄﾞﾊﾞｰ(&M)"
        separator
        item 32840 "ｵｰﾊﾞﾚｲ表示(&O)"
        item 32841 "ﾊﾟｰﾃｨｼｮﾝ罫線表示(&M)"
        item 32896 "ﾚｲｱｳﾄ罫線表示(&A)"
        item 32909 "下敷きｲﾒｰｼﾞ"
        item 32901 "項目/ｵｰﾊﾞﾚｲ色分け表示(&D)"
        popup "ｸﾞﾘｯﾄﾞ(&G)" {
            item 32870 "ｸﾞﾘｯﾄﾞ表示"
            item 32871 "強制"
        }
        separator
        item 32926 "前ﾍﾟｰｼﾞ(&F)"
        item 32927 "次ﾍﾟｰｼﾞ(&H)"
        item 32933 "ﾌﾟﾚﾋﾞｭｰ(&V)..."
    }
    popup "挿入(&I)" {
        item 32803 "ﾊﾟｰﾃｨｼｮﾝ(&A)"
        item 32845 "ID項目"
        item 32846 "郵便番号(&Z)..."
    }
    popup "書式(&O)" {
        item 32816 "ﾌﾟﾛﾊﾟﾃｨ(&I)..."
        popup "ﾌｫﾝﾄ(&F)" {
            item 32817 "項目(&F)..."
            item 32818 "ｵｰﾊﾞﾚｲ文字(&O)..."
        }
        item 32819 "図形(&W)..."
        item 32859 "ﾊﾟｰﾃｨｼｮﾝ罫線(&R)..."
        popup "色ﾊﾟﾚｯﾄ(&C)" {
            item 32820 "項目(&C)..."
            item 32821 "ｵｰﾊﾞﾚｲ(&V)..."
        }
        item 32891 "属性の継承(&S)"
    }
    popup "ﾂｰﾙ(&T)" {
        popup "初期値(&I)" {
            item ID_INIT_MEDDES "ﾌﾟﾛﾊﾟﾃｨ(&P)..."
            item ID_INIT_ITEM "項目(&I)..."
            item ID_INIT_FLOATLINE "ﾊﾟｰﾃｨｼｮﾝ線(&L)..."
            item ID_INIT_GRAPH "図形(&G)..."
        }
        item 32910 "ﾃﾞｰﾀ定義(&T)..."
        item 32914 "ﾚｲｱｳﾄｴﾃﾞｨﾀ(&E)..."
        item 32894 "ﾌﾞﾚｰｸ項目一覧"
        separator
        item ID_OPTIONS "ｵﾌﾟｼｮﾝ(&O)..."
    }
    popup "ﾍﾙﾌﾟ(&H)" {
        item ID_HELP_FINDER "ﾄﾋﾟｯｸの検索(&H)"
        separator
        item ID_APP_ABOUT "ﾊﾞｰｼﾞｮﾝ情報(&A)..."
    }
}

accelerators IDR_MAINFRAME {
    'N' ID_FILE_NEW flags = FVIRTKEY | FCONTROL
    'O' ID_FILE_OPEN flags = FVIRTKEY | FCONTROL
    'S' ID_FILE_SAVE flags = FVIRTKEY | FCONTROL
    'P' ID_FILE_PRINT flags = FVIRTKEY | FCONTROL
    'Z' ID_EDIT_UNDO flags = FVIRTKEY | FCONTROL
    'Y' ID_EDIT_REDO flags = FVIRTKEY | FCONTROL
    'X' ID_EDIT_CUT flags = FVIRTKEY | FCONTROL
    'C' ID_EDIT_COPY flags = FVIRTKEY | FCONTROL
    'V' ID_EDIT_PASTE flags = FVIRTKEY | FCONTROL
    VK_F1 ID_HELP flags = FVIRTKEY
}

dialog IDD_ABOUTBOX rect = (0, 0, 217, 55) caption = "ﾊﾞｰｼﾞｮﾝ情報" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "帳票設計 Version 6.0" rect = (40, 10, 119, 8)
    static IDC_STATIC "Copyright (C) Tarvex" rect = (40, 25, 119, 8)
    defbutton IDOK "OK" rect = (178, 7, 32, 14)
}

dialog IDD_TOOLBAR rect = (0, 0, 170, 100) caption = "ﾂｰﾙﾊﾞｰ" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    groupbox 1006 "表示" rect = (7, 7, 100, 86)
    check IDC_TB_STANDARD "標準(&S)" rect = (14, 19, 88, 10)
    check IDC_TB_FORMAT "書式(&F)" rect = (14, 31, 88, 10)
    check IDC_TB_ITEM "項目(&N)" rect = (14, 43, 88, 10)
    check IDC_TB_GRAPHIC "図形(&D)" rect = (14, 55, 88, 10)
    check IDC_TB_PARTLINE "ﾊﾟｰﾃｨｼｮﾝ罫線(&P)" rect = (14, 67, 88, 10)
    check IDC_TB_TOOLTIPS "ﾂｰﾙﾁｯﾌﾟの表示(&T)" rect = (14, 79, 88, 10)
    defbutton IDOK "OK" rect = (114, 7, 50, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (114, 24, 50, 14)
}

dialog IDD_MODEBAR rect = (0, 0, 300, 20) style = WS_CHILD font = (9, "ＭＳ Ｐゴシック") {
    tab IDC_MODETAB rect = (0, 2, 300, 18)
}

dialog IDD_OPT_ATR rect = (0, 0, 250, 120) caption = "全般" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    check IDC_OPT_SAVESTYLE "終了時に画面ｽﾀｲﾙを保存する(&S)" rect = (10, 10, 200, 10)
    check IDC_OPT_SUCCEED "属性の継承(&P)" rect = (10, 26, 200, 10)
    static IDC_STATIC "元に戻すｺﾏﾝﾄﾞで復活するｺﾏﾝﾄﾞ数(&M) :" rect = (10, 46, 150, 10)
    edit IDC_OPT_UNDO rect = (162, 44, 36, 13)
    spin IDC_OPT_UNDOSPIN rect = (198, 44, 10, 13)
    edit IDC_OPT_MRU rect = (10, 70, 20, 13) style = WS_DISABLED
}

dialog IDD_OPT_VIEW rect = (0, 0, 250, 160) caption = "編集画面" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    groupbox 1271 "項目/ｵｰﾊﾞﾚｲ色分け表示" rect = (5, 5, 240, 40)
    check IDC_OPT_MEDCHECK "項目の表示色を指定する(&M) :" rect = (12, 16, 150, 10)
    button IDC_OPT_MEDCOLOR "" rect = (170, 14, 30, 12)
    check IDC_OPT_OVDCHECK "ｵｰﾊﾞﾚｲの表示色を指定する(&V) :" rect = (12, 30, 150, 10)
    button IDC_OPT_OVDCOLOR "" rect = (170, 28, 30, 12)
    groupbox IDC_STATIC "ﾘｻｲｽﾞﾊﾝﾄﾞﾙの大きさ" rect = (5, 50, 240, 26)
    radio IDC_OPT_HANDLE_SMALL "小さめ(&S)" rect = (12, 61, 60, 10) style = WS_GROUP | WS_TABSTOP
    radio IDC_OPT_HANDLE_STD "標準(&E)" rect = (80, 61, 60, 10)
    radio IDC_OPT_HANDLE_LARGE "大きめ(&L)" rect = (148, 61, 60, 10)
    check IDC_OPT_USEFIELD "編集領域の色(&B) :" rect = (12, 86, 100, 10) style = WS_GROUP
    button IDC_OPT_FIELDCOLOR "" rect = (120, 84, 30, 12)
    check IDC_OPT_BASEBOTTOM "項目の基点を左下にする(&U)" rect = (12, 104, 200, 10)
}

dialog IDD_OPT_CODE rect = (0, 0, 250, 60) caption = "ｺｰﾄﾞ変換" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    check 1241 "ｺｰﾄﾞ変換ではADJUSTを使用しない(&C)" rect = (10, 10, 200, 10)
}

dialog IDD_OPT_PRINT rect = (0, 0, 250, 60) caption = "印刷" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    check 1258 "用紙ｻｲｽﾞに合わせて縮小印刷する(&F)" rect = (10, 10, 200, 10)
    check 1259 "ｽｹｰﾙを印刷する(&S)" rect = (10, 24, 200, 10)
    check 1260 "ｸﾞﾘｯﾄﾞを印刷する(&G)" rect = (10, 38, 200, 10)
}

dialog IDD_OPT_OVD rect = (0, 0, 250, 60) caption = "ｵｰﾊﾞﾚｲ" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    radio 1267 "Windows(&W)" rect = (10, 10, 60, 10) style = WS_GROUP
    radio 1270 "UNIX(&U)" rect = (10, 24, 60, 10)
    radio 1268 "Lorv(&P)" rect = (80, 10, 60, 10)
    radio 1269 "Mern(&G)" rect = (80, 24, 60, 10)
}

dialog IDD_PREVIEWBAR rect = (0, 0, 455, 19) style = WS_CHILD font = (9, "ＭＳ Ｐゴシック") {
    button IDC_PV_PRINT "印刷(&P)" rect = (2, 3, 40, 13)
    button IDC_PV_CLOSE "閉じる(&C)" rect = (44, 3, 40, 13)
    button IDC_PV_SCALE "ｽｹｰﾙ非表示（&S）" rect = (86, 3, 70, 13)
    button IDC_PV_GRID "ｸﾞﾘｯﾄﾞ非表示（&G）" rect = (158, 3, 70, 13)
    button IDC_PV_LINES "罫線非表示(&L)" rect = (230, 3, 60, 13)
    button IDC_PV_OVERLAY "ｵｰﾊﾞﾚｲ非表示(&D)" rect = (292, 3, 66, 13)
    button IDC_PV_ZOOMIN "ｽﾞｰﾑ ｲﾝ(&I)" rect = (360, 3, 45, 13)
    button IDC_PV_ZOOMOUT "ｽﾞｰﾑ ｱｳﾄ(&O)" rect = (407, 3, 45, 13)
}

dialog IDD_PREVIEW_REPEAT rect = (0, 0, 160, 50) caption = "ﾌﾟﾚﾋﾞｭｰ" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "ﾊﾟｰﾃｨｼｮﾝ繰返し数 :" rect = (8, 10, 70, 10)
    edit IDC_REPEAT_COUNT rect = (80, 8, 36, 13)
    spin IDC_REPEAT_SPIN rect = (116, 8, 10, 13)
    defbutton IDOK "OK" rect = (40, 30, 40, 14)
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (84, 30, 40, 14)
}

messages style = MB_OK | MB_ICONEXCLAMATION {
    IDM_HELP_MISSING "ヘルプファイル %s が見つかりません。"
}

strings {
    IDR_MAINFRAME "帳票設計"
    IDR_KLADETYPE "\nForm\nForm\n帳票定義体 (*.pmd) \n.pmd\nOstrel.KLADE.PMD\n帳票定義体"
    IDR_KLADETYPE_PXD "\nForm\nForm\n帳票定義体 (*.pxd)\n.pxd\nOstrel.KLADE.PXD\n帳票定義体"
    IDR_KLADETYPE_OVD "\nForm\nForm\nｵｰﾊﾞﾚｲ定義体 (*.ovd)\n.ovd\nOstrel.KLADE.OVD\nｵｰﾊﾞﾚｲ定義体"
    IDS_SMD_FILTER "画面帳票定義体 (*.smd)"
    IDW_STANDARDBAR "標準ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n標準ﾂｰﾙﾊﾞｰ"
    IDW_FORMATBAR "書式ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n書式ﾂｰﾙﾊﾞｰ"
    IDW_ITEMBAR "項目挿入ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n項目挿入ﾂｰﾙﾊﾞｰ"
    IDW_GRAPHICBAR "図形挿入ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n図形挿入ﾂｰﾙﾊﾞｰ"
    IDW_PARTLINEBAR "ﾊﾟｰﾃｨｼｮﾝ罫線挿入ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\nﾊﾟｰﾃｨｼｮﾝ罫線挿入ﾂｰﾙﾊﾞｰ"
    ID_INDICATOR_SNAP "ステータスバーグリッド強制ペインID"
    ID_INDICATOR_UNIT "ステータスバーグリッド単位ペインＩＤ"
    ID_INDICATOR_POS "ステータスバー位置ペインID"
    ID_INDICATOR_ITEMNAME "ステータスバー項目名表示ペインID"
    ID_INDICATOR_LENGTH "ステータスバー領域長表示ペインID"
    ID_INDICATOR_PORT "印刷ポートペインＩＤ"
    ID_INDICATOR_PAPER "印刷用紙サイズペインＩＤ"
    ID_REFRESH_ITEMBAR "項目挿入ﾂｰﾙﾊﾞｰ初期化メッセージ"
    ID_REFRESH_GRAPHICBAR "図形挿入ツールバー初期化メッセージ"
    ID_REFRESH_STANDARDBAR "標準ツールバー初期化メッセージ"
    ID_REFRESH_FORMATBAR "書式ツールバー初期化メッセージ"
    ID_REFRESH_PARTLINEBAR "ﾊﾟｰﾃｨｼｮﾝ罫線挿入ツールバー初期化メッセージ"
}
