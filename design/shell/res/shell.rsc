// Menus, accelerators, dialogs and texts of the designer's shell.
#include "../include/shellres.h"

bitmap 127 "splash.bmp"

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
        item ID_FILE_PRINT "印刷(&P)...\tCtrl+P"
        item ID_FILE_PRINT_PREVIEW "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"
        item ID_FILE_PRINT_SETUP "ﾌﾟﾘﾝﾀの設定(&R)..."
        separator
        item ID_FILE_MRU_FILE1 "最近使ったﾌｧｲﾙ"
        separator
        item ID_APP_EXIT "終了(&X)"
    }
    popup "表示(&V)" {
        item ID_TOGGLE_TREE "項目ﾘｽﾄ(&L)"
        item IDW_MODEBAR "ﾓｰﾄﾞﾊﾞｰ(&M)"
    }
    popup "ﾂｰﾙ(&T)" {
        popup "初期値(&I)" {
            item ID_INIT_MEDDES "ﾌﾟﾛﾊﾟﾃｨ(&P)..."
            item ID_INIT_ITEM "項目(&I)..."
            item ID_INIT_FLOATLINE "ﾊﾟｰﾃｨｼｮﾝ線(&L)..."
            item ID_INIT_GRAPH "図形(&G)..."
        }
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
    VK_F1 ID_HELP flags = FVIRTKEY
}

dialog IDD_ABOUTBOX rect = (0, 0, 217, 55) caption = "ﾊﾞｰｼﾞｮﾝ情報" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "帳票設計 Version 6.0" rect = (40, 10, 119, 8)
    static IDC_STATIC "Copyright (C) Tarvex" rect = (40, 25, 119, 8)
    defbutton IDOK "OK" rect = (178, 7, 32, 14)
}

dialog IDD_MODEBAR rect = (0, 0, 300, 20) style = WS_CHILD font = (9, "ＭＳ Ｐゴシック") {
    tab IDC_MODETAB rect = (0, 2, 300, 18)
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
}
