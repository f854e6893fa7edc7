// Menus, accelerators, dialogs and texts of the designer's shell.
#include "../include/shellres.h"
#include "../include/optsheet.h"
#include "../include/preview.h"
#include "../include/toolbars.h"
#include "../include/mainstatus.h"
#include "../include/ruler.h"

icon IDR_MAINFRAME "qivdesign.ico"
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
    popup "表示(&V)" {
        item ID_VIEW_TOOLBAR "ﾂｰﾙﾊﾞｰ(&T)..."
        item ID_VIEW_STATUS_BAR "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"
    }
    popup "ﾂｰﾙ(&T)" {
        popup "初期値(&I)" {
            item ID_INIT_MEDDES "ﾌﾟﾛﾊﾟﾃｨ(&P)..."
            item ID_INIT_ITEM "項目(&I)..."
            item ID_INIT_FLOATLINE "ﾊﾟｰﾃｨｼｮﾝ線(&L)..."
            item ID_INIT_PARTITION "ﾊﾟｰﾃｨｼｮﾝ(&A)..."
            item ID_INIT_GRAPH "図形(&G)..."
            item ID_INIT_OVDSTRING "ｵｰﾊﾞﾚｲ文字(&S)..."
            item ID_INIT_GRID "ｸﾞﾘｯﾄﾞ(&D)..."
            separator
            item ID_INIT_ITEMCOLOR "項目の色ﾊﾟﾚｯﾄ(&C)..."
            item ID_INIT_OVDCOLOR "ｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄ(&V)..."
        }
        separator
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
        popup "ｵｰﾊﾞﾚｲﾊﾟﾀｰﾝ(&T)" {
            item 32905 "ｵｰﾊﾞﾚｲﾊﾟﾀｰﾝの追加"
            item 32806 "ｵｰﾊﾞﾚｲﾊﾟﾀｰﾝの切り替え"
            item 32895 "ｵｰﾊﾞﾚｲﾊﾟﾀｰﾝ(Ostrel形式以外)の切り替え"
        }
        item 32906 "下敷きｲﾒｰｼﾞ(&I)..."
        item 32907 "下敷きｲﾒｰｼﾞのｵｰﾊﾞﾚｲ変換(&G)..."
        separator
        item ID_LAYOUT_PRINT "ﾚｲｱｳﾄ印刷(&P)...\tCtrl+P"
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
        item ID_VIEW_DELETE "削除(&D)\tDel"
        separator
        item ID_VIEW_SELECTALL "すべてを選択(&L)\tCtrl+A"
        separator
        item ID_VIEW_AUTOALIGN "自動配置(&A)..."
        item ID_VIEW_REPEATCOPY "繰返し複写(&Y)..."
        item ID_VIEW_LINEUPGRID "ｸﾞﾘｯﾄﾞ整列(&L)"
        item ID_VIEW_SHAREITEM "ﾚｺｰﾄﾞ域共用項目の生成(&S)"
        item ID_VIEW_DEFTOREC "ﾚｺｰﾄﾞのみ項目に変更(&H)"
        separator
        item ID_VIEW_LOCK "ﾛｯｸ(&L)"
        item ID_VIEW_UNLOCK "ﾛｯｸ解除(&U)"
        separator
        item 32899 "ｸﾞﾙｰﾌﾟ化(&G)"
        item 32900 "ｸﾞﾙｰﾌﾟ解除(&U)"
        item 32822 "最前面へ移動(&T)"
        item 32823 "最背面へ移動(&K)"
    }
    popup "表示(&V)" {
        item ID_VIEW_TOOLBAR "ﾂｰﾙﾊﾞｰ(&T)..."
        item ID_VIEW_STATUS_BAR "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"
        item ID_VIEW_RULER "ﾙｰﾗｰ(&R)"
        item ID_TOGGLE_TREE "項目ﾘｽﾄ(&L)"
        item IDW_MODEBAR "ﾓｰﾄﾞﾊﾞｰ(&M)"
        separator
        popup "ｽﾞｰﾑ(&Z)" {
            item ID_VIEW_ZOOM200 "200%(&2)"
            item ID_VIEW_ZOOM150 "150%(&1)"
            item ID_VIEW_ZOOM100 "100%(&0)"
            item ID_VIEW_ZOOM75 " 75%(&7)"
            item ID_VIEW_ZOOM50 " 50%(&5)"
            item ID_VIEW_ZOOM30 " 30%(&3)"
        }
        item ID_VIEW_TOP "先頭(&O)\tCtrl+Home"
        item ID_VIEW_BOTTOM "最後(&B)\tCtrl+End"
        separator
        popup "ﾊﾟｰﾃｨｼｮﾝ(&P)" {
            item ID_VIEW_PARTSHOW "表示/非表示(&V)"
        }
        item ID_VIEW_LITERALS "固定ﾘﾃﾗﾙの表示(&H)"
        separator
        item 32840 "ｵｰﾊﾞﾚｲ表示(&O)"
        item 32841 "ﾊﾟｰﾃｨｼｮﾝ罫線表示(&M)"
        item 32896 "ﾚｲｱｳﾄ罫線表示(&A)"
        item 32909 "下敷きｲﾒｰｼﾞ"
        item 32901 "項目/ｵｰﾊﾞﾚｲ色分け表示(&D)"
        popup "ｸﾞﾘｯﾄﾞ(&G)" {
            item 32870 "ｸﾞﾘｯﾄﾞ表示"
            item 32871 "強制"
            separator
            item ID_VIEW_GRID "ｸﾞﾘｯﾄﾞ(&G)..."
        }
        separator
        popup "ﾌﾞﾛｯｸ(&K)" {
            item 32915 "ﾌﾞﾛｯｸ1(&1)"
            item 32916 "ﾌﾞﾛｯｸ2(&2)"
            item 32917 "ﾌﾞﾛｯｸ3(&3)"
            item 32918 "ﾌﾞﾛｯｸ4(&4)"
            item 32919 "ﾌﾞﾛｯｸ5(&5)"
            item 32920 "ﾌﾞﾛｯｸ6(&6)"
            item 32921 "ﾌﾞﾛｯｸ7(&7)"
            item 32922 "ﾌﾞﾛｯｸ8(&8)"
            item 32923 "ﾌﾞﾛｯｸ9(&9)"
            item 32924 "ﾌﾞﾛｯｸ10(&0)"
        }
        item 32926 "前ﾍﾟｰｼﾞ(&F)"
        item 32927 "次ﾍﾟｰｼﾞ(&H)"
        item 32933 "ﾌﾟﾚﾋﾞｭｰ(&V)..."
    }
    popup "挿入(&I)" {
        item 32803 "ﾊﾟｰﾃｨｼｮﾝ(&A)"
        separator
        popup "項目(&I)" {
            item 32782 "数字(&N)"
            item 32781 "固定ﾘﾃﾗﾙ(&S)"
            item 32790 "ﾃｷｽﾄ(&T)"
            item 32791 "OCR-B(&V)"
            item 32931 "ﾗｼﾞｵﾎﾞﾀﾝ(&R)"
            item 32932 "ﾁｪｯｸﾎﾞｯｸｽ(&H)"
            separator
            item 32783 "ﾊﾞｰｺｰﾄﾞ(&C)"
            item 32784 "U.S. Postal FIM(&F)"
            item 32785 "組込みﾒﾃﾞｨｱ(&B)"
            separator
            item 32786 "日付(&D)"
            item 32787 "時刻(&M)"
        }
        popup "矩形項目(&T)" {
            item 32793 "固定ﾘﾃﾗﾙ(&S)"
            item 32795 "ﾃｷｽﾄ(&T)"
        }
        item 32845 "ID項目"
        item 32846 "郵便番号(&Z)..."
        separator
        popup "ﾊﾟｰﾃｨｼｮﾝ罫線(&L)" {
            item 32843 "罫線(&Y)"
            item 32844 "枠(&W)"
        }
        popup "ｵｰﾊﾞﾚｲ(&O)" {
            item 32799 "ｵｰﾊﾞﾚｲ文字(&O)"
            item 32902 "矩形ｵｰﾊﾞﾚｲ文字(&B)"
            item 32800 "直線(&L)"
            item 32861 "枠(&G)"
            item 32801 "円・楕円(&E)"
            item 32802 "ｲﾒｰｼﾞ(&P)"
        }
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
            item ID_INIT_PARTITION "ﾊﾟｰﾃｨｼｮﾝ(&A)..."
            item ID_INIT_GRAPH "図形(&G)..."
            item ID_INIT_OVDSTRING "ｵｰﾊﾞﾚｲ文字(&S)..."
            item ID_INIT_GRID "ｸﾞﾘｯﾄﾞ(&D)..."
            separator
            item ID_INIT_ITEMCOLOR "項目の色ﾊﾟﾚｯﾄ(&C)..."
            item ID_INIT_OVDCOLOR "ｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄ(&V)..."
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
    'A' ID_VIEW_SELECTALL flags = FVIRTKEY | FCONTROL
    VK_HOME ID_VIEW_TOP flags = FVIRTKEY | FCONTROL
    VK_END ID_VIEW_BOTTOM flags = FVIRTKEY | FCONTROL
    VK_DELETE ID_VIEW_DELETE flags = FVIRTKEY
    'Z' ID_EDIT_UNDO flags = FVIRTKEY | FCONTROL
    'Y' ID_EDIT_REDO flags = FVIRTKEY | FCONTROL
    'X' ID_EDIT_CUT flags = FVIRTKEY | FCONTROL
    'C' ID_EDIT_COPY flags = FVIRTKEY | FCONTROL
    'V' ID_EDIT_PASTE flags = FVIRTKEY | FCONTROL
    VK_F1 ID_HELP flags = FVIRTKEY
}

dialog IDD_ABOUTBOX rect = (0, 0, 217, 55) caption = "ﾊﾞｰｼﾞｮﾝ情報" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC rect = (11, 10, 20, 20) style = SS_ICON image = IDR_MAINFRAME
    static IDC_STATIC "帳票設計 Version 6.0" rect = (40, 10, 119, 8)
    static IDC_STATIC "Copyright (C) Tarvex" rect = (40, 25, 119, 8)
    defbutton IDOK "OK" rect = (178, 7, 32, 14)
}

dialog IDD_TOOLBAR rect = (0, 0, 170, 100) caption = "ﾂｰﾙﾊﾞｰ" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    groupbox 1006 "表示" rect = (7, 7, 100, 87)
    check IDC_TB_STANDARD "標準(&S)" rect = (14, 20, 88, 10)
    check IDC_TB_FORMAT "書式(&F)" rect = (14, 32, 88, 10)
    check IDC_TB_ITEM "項目(&N)" rect = (14, 44, 88, 10)
    check IDC_TB_GRAPHIC "図形(&D)" rect = (14, 56, 88, 10)
    check IDC_TB_PARTLINE "ﾊﾟｰﾃｨｼｮﾝ罫線(&P)" rect = (14, 68, 88, 10)
    check IDC_TB_TOOLTIPS "ﾂｰﾙﾁｯﾌﾟの表示(&T)" rect = (14, 80, 88, 10)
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
    edit IDC_OPT_MRU rect = (10, 70, 20, 13) style = WS_DISABLED visible = 0
}

dialog IDD_OPT_VIEW rect = (0, 0, 250, 200) caption = "編集画面" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    groupbox 1271 "項目/ｵｰﾊﾞﾚｲ色分け表示" rect = (5, 4, 240, 44)
    check IDC_OPT_MEDCHECK "項目の表示色を指定する(&M) :" rect = (12, 18, 150, 10)
    button IDC_OPT_MEDCOLOR "" rect = (170, 17, 30, 12) style = BS_OWNERDRAW | WS_TABSTOP
    check IDC_OPT_OVDCHECK "ｵｰﾊﾞﾚｲの表示色を指定する(&V) :" rect = (12, 33, 150, 10)
    button IDC_OPT_OVDCOLOR "" rect = (170, 32, 30, 12) style = BS_OWNERDRAW | WS_TABSTOP
    groupbox IDC_STATIC "ﾘｻｲｽﾞﾊﾝﾄﾞﾙの大きさ" rect = (5, 50, 240, 29)
    radio IDC_OPT_HANDLE_SMALL "小さめ(&S)" rect = (12, 64, 60, 10) style = WS_GROUP | WS_TABSTOP
    radio IDC_OPT_HANDLE_STD "標準(&E)" rect = (80, 64, 60, 10)
    radio IDC_OPT_HANDLE_LARGE "大きめ(&L)" rect = (148, 64, 60, 10)
    check IDC_OPT_USEFIELD "編集領域の色(&B) :" rect = (12, 86, 100, 10) style = WS_GROUP
    button IDC_OPT_FIELDCOLOR "" rect = (120, 84, 30, 12) style = BS_OWNERDRAW | WS_TABSTOP
    check IDC_OPT_BASEBOTTOM "項目の基点を左下にする(&U)" rect = (12, 104, 200, 10)
    groupbox IDC_STATIC "代替フォント" rect = (5, 118, 240, 44)
    static IDC_STATIC "日本語ﾌｫﾝﾄ(&F) :" rect = (12, 131, 70, 10)
    combo IDC_OPT_FONTJP rect = (84, 129, 150, 120) style = CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL tabstop = 1
    static IDC_STATIC "英文ﾌｫﾝﾄ(&O) :" rect = (12, 147, 70, 10)
    combo IDC_OPT_FONT rect = (84, 145, 150, 120) style = CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL tabstop = 1
    groupbox IDC_STATIC "丸め" rect = (5, 166, 240, 28)
    static IDC_STATIC "丸めｺﾏﾝﾄﾞで設定する値(&C) :" rect = (12, 179, 110, 10)
    edit IDC_OPT_ROUND rect = (124, 177, 50, 13)
    spin IDC_OPT_ROUNDSPIN rect = (174, 177, 10, 13)
}

dialog IDD_OPT_CODE rect = (0, 0, 250, 60) caption = "ｺｰﾄﾞ変換" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    check 1241 "ｺｰﾄﾞ変換ではADJUSTを使用しない(&C)" rect = (10, 10, 200, 10)
}

dialog IDD_OPT_PRINT rect = (0, 0, 250, 100) caption = "印刷" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    check 1258 "用紙ｻｲｽﾞに合わせて縮小印刷する(&F)" rect = (10, 10, 200, 10)
    check 1259 "ｽｹｰﾙを印刷する(&S)" rect = (10, 24, 200, 10)
    check 1260 "ｸﾞﾘｯﾄﾞを印刷する(&G)" rect = (10, 38, 200, 10)
    groupbox IDC_STATIC "原点位置" rect = (5, 54, 240, 40)
    static IDC_STATIC "上(&P) :" rect = (12, 67, 30, 10)
    edit IDC_OPT_UPSPACE rect = (44, 65, 50, 13)
    spin IDC_OPT_UPSPIN rect = (94, 65, 10, 13)
    static IDC_STATIC "左(&E) :" rect = (124, 67, 30, 10)
    edit IDC_OPT_LEFTSPACE rect = (156, 65, 50, 13)
    spin IDC_OPT_LEFTSPIN rect = (206, 65, 10, 13)
}

dialog IDD_OPT_OVD rect = (0, 0, 250, 80) caption = "ｵｰﾊﾞﾚｲ" style = WS_CHILD | WS_CAPTION font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "ｵｰﾊﾞﾚｲﾊﾟﾀｰﾝﾃｰﾌﾞﾙを運用するｼｽﾃﾑを選択します。" rect = (10, 6, 230, 10)
    groupbox IDC_STATIC "ﾀｰｹﾞｯﾄｼｽﾃﾑ" rect = (5, 20, 240, 44)
    radio 1267 "Windows(&W)" rect = (12, 34, 60, 10) style = WS_GROUP
    radio 1270 "UNIX(&U)" rect = (12, 48, 60, 10)
    radio 1268 "Lorv(&P)" rect = (90, 34, 60, 10)
    radio 1269 "Mern(&G)" rect = (90, 48, 60, 10)
}

dialog IDD_PREVIEWBAR rect = (0, 0, 455, 19) style = WS_CHILD font = (9, "ＭＳ Ｐゴシック") {
    button IDC_PV_PRINT "印刷(&P)" rect = (2, 3, 40, 13)
    button IDC_PV_CLOSE "閉じる(&C)" rect = (44, 3, 40, 13)
    button IDC_PV_SCALE "ｽｹｰﾙ非表示（&S）" rect = (86, 3, 70, 13)
    button IDC_PV_GRID "ｸﾞﾘｯﾄﾞ非表示（&G）" rect = (158, 3, 70, 13)
    button IDC_PV_LINES "罫線非表示(&L)" rect = (230, 3, 60, 13)
    button IDC_PV_OVERLAY "ｵｰﾊﾞﾚｲ非表示(&D)" rect = (292, 3, 66, 13)
    button IDC_PV_ZOOMIN "ｽﾞｰﾑ ｲﾝ(&I)" rect = (360, 3, 46, 13)
    button IDC_PV_ZOOMOUT "ｽﾞｰﾑ ｱｳﾄ(&O)" rect = (408, 3, 46, 13)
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
    IDM_BAD_ARGUMENT "コマンドラインの引数 %s を読み取れません。"  style = MB_OK | MB_ICONSTOP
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
    57345 "ﾚﾃﾞｨ"
    57632 "%sを開きます。"
    IDC_PV_PRINT "ﾌﾟﾚﾋﾞｭｰしている帳票を印刷します。\n印刷"
    IDC_PV_CLOSE "ﾌﾟﾚﾋﾞｭｰを閉じます。\nﾌﾟﾚﾋﾞｭｰを閉じる"
    IDC_PV_SCALE "ｽｹｰﾙの表示/非表示を切り替えます。\nｽｹｰﾙ"
    IDC_PV_GRID "ｸﾞﾘｯﾄﾞの表示/非表示を切り替えます。\nｸﾞﾘｯﾄﾞ"
    IDC_PV_LINES "罫線の表示/非表示を切り替えます。\n罫線"
    IDC_PV_OVERLAY "ｵｰﾊﾞﾚｲの表示/非表示を切り替えます。\nｵｰﾊﾞﾚｲ"
    IDC_PV_ZOOMIN "ﾌﾟﾚﾋﾞｭｰを拡大します。\nｽﾞｰﾑ ｲﾝ"
    IDC_PV_ZOOMOUT "ﾌﾟﾚﾋﾞｭｰを縮小します。\nｽﾞｰﾑ ｱｳﾄ"
    ID_FILE_NEW "新しい帳票定義体を作成します。\n新規作成"
    ID_FILE_OPEN "既存の帳票定義体を開きます。\n開く"
    ID_FILE_CLOSE "作業中の帳票定義体を閉じます。\n閉じる"
    ID_FILE_SAVE "作業中の帳票定義体を上書きして保存します。\n上書き保存"
    ID_FILE_SAVE_AS "作業中の帳票定義体を新しい名前で保存します。\n名前を付けて保存"
    ID_FILE_PRINT_SETUP "ﾌﾟﾘﾝﾀと印刷のｵﾌﾟｼｮﾝを変更します。\nﾌﾟﾘﾝﾀの設定"
    ID_FILE_PRINT_PREVIEW "印刷ｲﾒｰｼﾞを表示します。\n印刷ﾌﾟﾚﾋﾞｭｰ"
    ID_FILE_PRINT "帳票のﾚｲｱｳﾄを印刷します。\n印刷"
    ID_FILE_RECREATE "作業中の帳票定義体を作成し直します。\n作成し直し"
    ID_CLOSE_ALL "開いているすべての帳票定義体を閉じます。\nすべて閉じる"
    ID_APP_EXIT "帳票設計を終了します。\n終了"
    ID_APP_ABOUT "ﾊﾞｰｼﾞｮﾝ情報を表示します。\nﾊﾞｰｼﾞｮﾝ情報"
    ID_HELP_FINDER "ﾍﾙﾌﾟのﾄﾋﾟｯｸを一覧表示します。\nﾄﾋﾟｯｸの検索"
    ID_HELP "ﾍﾙﾌﾟを表示します。\nﾍﾙﾌﾟ"
    ID_FILE_MRU_FILE1 "このﾌｧｲﾙを開きます。\n最近使ったﾌｧｲﾙ"
    ID_VIEW_TOOLBAR "ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\nﾂｰﾙﾊﾞｰ"
    ID_VIEW_STATUS_BAR "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示を切り替えます。\nｽﾃｰﾀｽ ﾊﾞｰ"
    ID_VIEW_RULER "ﾙｰﾗｰの表示/非表示を切り替えます。\nﾙｰﾗｰ"
    ID_TOGGLE_TREE "項目ﾘｽﾄの表示/非表示を切り替えます。\n項目ﾘｽﾄ"
    IDW_MODEBAR "ﾓｰﾄﾞﾊﾞｰの表示/非表示を切り替えます。\nﾓｰﾄﾞﾊﾞｰ"
    ID_VIEW_ZOOM200 "200%で表示します。\n200%"
    ID_VIEW_ZOOM150 "150%で表示します。\n150%"
    ID_VIEW_ZOOM100 "100%で表示します。\n100%"
    ID_VIEW_ZOOM75 "75%で表示します。\n75%"
    ID_VIEW_ZOOM50 "50%で表示します。\n50%"
    ID_VIEW_ZOOM30 "30%で表示します。\n30%"
    ID_VIEW_TOP "帳票の先頭を表示します。\n先頭"
    ID_VIEW_BOTTOM "帳票の最後を表示します。\n最後"
    ID_VIEW_PARTSHOW "ﾊﾟｰﾃｨｼｮﾝの表示/非表示を切り替えます。\nﾊﾟｰﾃｨｼｮﾝの表示/非表示"
    ID_VIEW_LITERALS "固定ﾘﾃﾗﾙの表示/非表示を切り替えます。\n固定ﾘﾃﾗﾙの表示"
    ID_VIEW_GRID "ｸﾞﾘｯﾄﾞの間隔を設定します。\nｸﾞﾘｯﾄﾞ"
    ID_EDIT_UNDO "直前の操作を元に戻します。\n元に戻す"
    ID_EDIT_REDO "元に戻した操作をやり直します。\nやり直し"
    ID_EDIT_CUT "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに移動します。\n切り取り"
    ID_EDIT_COPY "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存します。\nｺﾋﾟ-"
    ID_EDIT_PASTE "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付けます。\n貼り付け"
    ID_VIEW_DELETE "選択した項目を削除します。\n削除"
    ID_VIEW_SELECTALL "すべての項目を選択します。\nすべてを選択"
    ID_VIEW_AUTOALIGN "選択した項目を自動配置します。\n自動配置"
    ID_VIEW_REPEATCOPY "選択した項目を繰り返し複写します。\n繰返し複写"
    ID_VIEW_LINEUPGRID "選択した項目をｸﾞﾘｯﾄﾞに整列します。\nｸﾞﾘｯﾄﾞ整列"
    ID_VIEW_SHAREITEM "ﾚｺｰﾄﾞ域を共用する項目を生成します。\nﾚｺｰﾄﾞ域共用項目の生成"
    ID_VIEW_DEFTOREC "選択した項目をﾚｺｰﾄﾞのみ項目に変更します。\nﾚｺｰﾄﾞのみ項目に変更"
    ID_VIEW_LOCK "選択した項目をﾛｯｸします。\nﾛｯｸ"
    ID_VIEW_UNLOCK "選択した項目のﾛｯｸを解除します。\nﾛｯｸ解除"
    ID_LAYOUT_PRINT "帳票のﾚｲｱｳﾄを印刷します。\nﾚｲｱｳﾄ印刷"
    ID_OPTIONS "帳票設計のｵﾌﾟｼｮﾝを設定します。\nｵﾌﾟｼｮﾝ"
    ID_INIT_MEDDES "帳票定義体のﾌﾟﾛﾊﾟﾃｨの初期値を設定します。\nﾌﾟﾛﾊﾟﾃｨの初期値"
    ID_INIT_ITEM "項目の初期値を設定します。\n項目の初期値"
    ID_INIT_FLOATLINE "ﾊﾟｰﾃｨｼｮﾝ線の初期値を設定します。\nﾊﾟｰﾃｨｼｮﾝ線の初期値"
    ID_INIT_PARTITION "ﾊﾟｰﾃｨｼｮﾝの初期値を設定します。\nﾊﾟｰﾃｨｼｮﾝの初期値"
    ID_INIT_GRAPH "図形の初期値を設定します。\n図形の初期値"
    ID_INIT_OVDSTRING "ｵｰﾊﾞﾚｲ文字の初期値を設定します。\nｵｰﾊﾞﾚｲ文字の初期値"
    ID_INIT_GRID "ｸﾞﾘｯﾄﾞの初期値を設定します。\nｸﾞﾘｯﾄﾞの初期値"
    ID_INIT_ITEMCOLOR "項目の色ﾊﾟﾚｯﾄの初期値を設定します。\n項目の色ﾊﾟﾚｯﾄ"
    ID_INIT_OVDCOLOR "ｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄの初期値を設定します。\nｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄ"
    ID_TOGGLE_STANDARDBAR "標準ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n標準ﾂｰﾙﾊﾞｰ"
    ID_TOGGLE_ITEMBAR "項目挿入ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n項目挿入ﾂｰﾙﾊﾞｰ"
    ID_TOGGLE_PARTLINEBAR "ﾊﾟｰﾃｨｼｮﾝ罫線挿入ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\nﾊﾟｰﾃｨｼｮﾝ罫線挿入ﾂｰﾙﾊﾞｰ"
    ID_TOGGLE_GRAPHICBAR "図形挿入ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n図形挿入ﾂｰﾙﾊﾞｰ"
    ID_TOGGLE_FORMATBAR "書式ﾂｰﾙﾊﾞｰの表示/非表示を切り替えます。\n書式ﾂｰﾙﾊﾞｰ"
    ID_PART_HIDEALL "すべてのﾊﾟｰﾃｨｼｮﾝを非表示にします。\nすべてのﾊﾟｰﾃｨｼｮﾝを非表示"
    ID_PART_PROPERTY "ﾊﾟｰﾃｨｼｮﾝのﾌﾟﾛﾊﾟﾃｨを設定します。\nﾌﾟﾛﾊﾟﾃｨ"
    32805 "帳票定義体のﾌﾟﾛﾊﾟﾃｨを設定します。\nﾌﾟﾛﾊﾟﾃｨ"
    32913 "帳票定義体にｵｰﾊﾞﾚｲを追加します。\nｵｰﾊﾞﾚｲの追加"
    32905 "ｵｰﾊﾞﾚｲﾊﾟﾀｰﾝを追加します。\nｵｰﾊﾞﾚｲﾊﾟﾀｰﾝの追加"
    32806 "表示するｵｰﾊﾞﾚｲﾊﾟﾀｰﾝを切り替えます。\nｵｰﾊﾞﾚｲﾊﾟﾀｰﾝの切り替え"
    32895 "Ostrel形式以外のｵｰﾊﾞﾚｲﾊﾟﾀｰﾝに切り替えます。\nｵｰﾊﾞﾚｲﾊﾟﾀｰﾝ(Ostrel形式以外)の切り替え"
    32906 "下敷きｲﾒｰｼﾞを設定します。\n下敷きｲﾒｰｼﾞ"
    32907 "下敷きｲﾒｰｼﾞをｵｰﾊﾞﾚｲに変換します。\n下敷きｲﾒｰｼﾞのｵｰﾊﾞﾚｲ変換"
    32899 "選択した図形をｸﾞﾙｰﾌﾟ化します。\nｸﾞﾙｰﾌﾟ化"
    32900 "選択したｸﾞﾙｰﾌﾟを解除します。\nｸﾞﾙｰﾌﾟ解除"
    32822 "選択した図形を最前面へ移動します。\n最前面へ移動"
    32823 "選択した図形を最背面へ移動します。\n最背面へ移動"
    32840 "ｵｰﾊﾞﾚｲの表示/非表示を切り替えます。\nｵｰﾊﾞﾚｲ表示"
    32841 "ﾊﾟｰﾃｨｼｮﾝ罫線の表示/非表示を切り替えます。\nﾊﾟｰﾃｨｼｮﾝ罫線表示"
    32896 "ﾚｲｱｳﾄ罫線の表示/非表示を切り替えます。\nﾚｲｱｳﾄ罫線表示"
    32909 "下敷きｲﾒｰｼﾞの表示/非表示を切り替えます。\n下敷きｲﾒｰｼﾞ"
    32901 "項目とｵｰﾊﾞﾚｲを色分けして表示します。\n項目/ｵｰﾊﾞﾚｲ色分け表示"
    32870 "ｸﾞﾘｯﾄﾞの表示/非表示を切り替えます。\nｸﾞﾘｯﾄﾞ表示"
    32871 "項目をｸﾞﾘｯﾄﾞに強制的に合わせます。\n強制"
    32926 "前のﾍﾟｰｼﾞを表示します。\n前ﾍﾟｰｼﾞ"
    32927 "次のﾍﾟｰｼﾞを表示します。\n次ﾍﾟｰｼﾞ"
    32933 "印刷ｲﾒｰｼﾞをﾌﾟﾚﾋﾞｭｰします。\nﾌﾟﾚﾋﾞｭｰ"
    32910 "ﾃﾞｰﾀ定義を編集します。\nﾃﾞｰﾀ定義"
    32914 "ﾚｲｱｳﾄｴﾃﾞｨﾀを起動します。\nﾚｲｱｳﾄｴﾃﾞｨﾀ"
    32894 "ﾌﾞﾚｰｸ項目の一覧を表示します。\nﾌﾞﾚｰｸ項目一覧"
    32803 "ﾊﾟｰﾃｨｼｮﾝを挿入します。\nﾊﾟｰﾃｨｼｮﾝ"
    32782 "数字項目を挿入します。\n数字項目"
    32781 "固定ﾘﾃﾗﾙ項目を挿入します。\n固定ﾘﾃﾗﾙ項目"
    32790 "ﾃｷｽﾄ項目を挿入します。\nﾃｷｽﾄ項目"
    32791 "OCR-B項目を挿入します。\nOCR-B項目"
    32931 "ﾗｼﾞｵﾎﾞﾀﾝ項目を挿入します。\nﾗｼﾞｵﾎﾞﾀﾝ項目"
    32932 "ﾁｪｯｸﾎﾞｯｸｽ項目を挿入します。\nﾁｪｯｸﾎﾞｯｸｽ項目"
    32783 "ﾊﾞｰｺｰﾄﾞ項目を挿入します。\nﾊﾞｰｺｰﾄﾞ項目"
    32784 "U.S. Postal FIM項目を挿入します。\nU.S. Postal FIM"
    32785 "組込みﾒﾃﾞｨｱ項目を挿入します。\n組込みﾒﾃﾞｨｱ項目"
    32786 "日付項目を挿入します。\n日付項目"
    32787 "時刻項目を挿入します。\n時刻項目"
    32793 "矩形固定ﾘﾃﾗﾙ項目を挿入します。\n矩形固定ﾘﾃﾗﾙ項目"
    32795 "矩形ﾃｷｽﾄ項目を挿入します。\n矩形ﾃｷｽﾄ項目"
    32845 "ID項目を挿入します。\nID項目"
    32846 "郵便番号の項目を挿入します。\n郵便番号"
    32843 "ﾊﾟｰﾃｨｼｮﾝ罫線を挿入します。\nﾊﾟｰﾃｨｼｮﾝ罫線"
    32844 "ﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠"
    32799 "ｵｰﾊﾞﾚｲ文字を挿入します。\nｵｰﾊﾞﾚｲ文字"
    32902 "矩形ｵｰﾊﾞﾚｲ文字を挿入します。\n矩形ｵｰﾊﾞﾚｲ文字"
    32800 "直線を挿入します。\n直線"
    32861 "枠を挿入します。\n枠"
    32801 "円・楕円を挿入します。\n円・楕円"
    32802 "ｲﾒｰｼﾞを挿入します。\nｲﾒｰｼﾞ"
    32816 "選択した項目のﾌﾟﾛﾊﾟﾃｨを設定します。\nﾌﾟﾛﾊﾟﾃｨ"
    32817 "項目のﾌｫﾝﾄを設定します。\n項目のﾌｫﾝﾄ"
    32818 "ｵｰﾊﾞﾚｲ文字のﾌｫﾝﾄを設定します。\nｵｰﾊﾞﾚｲ文字のﾌｫﾝﾄ"
    32819 "図形の書式を設定します。\n図形"
    32859 "ﾊﾟｰﾃｨｼｮﾝ罫線の書式を設定します。\nﾊﾟｰﾃｨｼｮﾝ罫線"
    32820 "項目の色ﾊﾟﾚｯﾄを設定します。\n項目の色ﾊﾟﾚｯﾄ"
    32821 "ｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄを設定します。\nｵｰﾊﾞﾚｲの色ﾊﾟﾚｯﾄ"
    32891 "選択した項目の属性を継承します。\n属性の継承"
    32873 "文字を太字にします。\n太字"
    32874 "文字を斜体にします。\n斜体"
    32875 "文字に下線を引きます。\n下線"
    61480 "文字に抹消線を引きます。\n抹消線"
    32854 "項目の色を選択します。\n項目の色"
    32855 "図形の色を選択します。\n図形の色"
    32876 "網がけのﾊﾟﾀｰﾝを選択します。\n網がけ"
    32877 "枠の角を丸めます。\n丸め"
    32872 "表示倍率を変更します。\nｽﾞｰﾑ"
    32862 "上空きの枠を挿入します。\n枠（上空き）"
    32880 "上空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（上空き）"
    32863 "右空きの枠を挿入します。\n枠（右空き）"
    32881 "右空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（右空き）"
    32864 "下空きの枠を挿入します。\n枠（下空き）"
    32882 "下空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（下空き）"
    32865 "左空きの枠を挿入します。\n枠（左空き）"
    32883 "左空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（左空き）"
    32866 "右上空きの枠を挿入します。\n枠（右上空き）"
    32884 "右上空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（右上空き）"
    32867 "右下空きの枠を挿入します。\n枠（右下空き）"
    32885 "右下空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（右下空き）"
    32868 "左下空きの枠を挿入します。\n枠（左下空き）"
    32886 "左下空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（左下空き）"
    32869 "左上空きの枠を挿入します。\n枠（左上空き）"
    32887 "左上空きのﾊﾟｰﾃｨｼｮﾝ枠を挿入します。\nﾊﾟｰﾃｨｼｮﾝ枠（左上空き）"
    32915 "ﾌﾞﾛｯｸ1を表示します。\nﾌﾞﾛｯｸ1"
    32916 "ﾌﾞﾛｯｸ2を表示します。\nﾌﾞﾛｯｸ2"
    32917 "ﾌﾞﾛｯｸ3を表示します。\nﾌﾞﾛｯｸ3"
    32918 "ﾌﾞﾛｯｸ4を表示します。\nﾌﾞﾛｯｸ4"
    32919 "ﾌﾞﾛｯｸ5を表示します。\nﾌﾞﾛｯｸ5"
    32920 "ﾌﾞﾛｯｸ6を表示します。\nﾌﾞﾛｯｸ6"
    32921 "ﾌﾞﾛｯｸ7を表示します。\nﾌﾞﾛｯｸ7"
    32922 "ﾌﾞﾛｯｸ8を表示します。\nﾌﾞﾛｯｸ8"
    32923 "ﾌﾞﾛｯｸ9を表示します。\nﾌﾞﾛｯｸ9"
    32924 "ﾌﾞﾛｯｸ10を表示します。\nﾌﾞﾛｯｸ10"
}
