// Bitmaps and cursors of the form view: the insert band, the item
// tracker's cursors and the tools' cursors.
#include "../include/viewres.h"
#include "../include/itemtracker.h"
#include "../include/viewcursors.h"

bitmap IDB_INSERTBAND "insertband.bmp"
bitmap IDB_IMAGE_DEFAULT "imagedefault.bmp"
bitmap IDB_IMAGE_MAINFRAME "imagemainframe.bmp"
cursor IDC_TRACK_SNAP_TOPLEFT "snaptopleft.cur"
cursor IDC_TRACK_SNAP_TOP "snaptop.cur"
cursor IDC_TRACK_SNAP_TOPRIGHT "snaptopright.cur"
cursor IDC_TRACK_SNAP_RIGHT "snapright.cur"
cursor IDC_TRACK_SNAP_BOTTOMRIGHT "snapbottomright.cur"
cursor IDC_TRACK_SNAP_BOTTOM "snapbottom.cur"
cursor IDC_TRACK_SNAP_BOTTOMLEFT "snapbottomleft.cur"
cursor IDC_TRACK_SNAP_LEFT "snapleft.cur"
cursor IDC_TRACK_COPY "copy.cur"
cursor IDC_TRACK_MOVE "move.cur"
cursor IDC_TRACK_SIZENESW "sizenesw.cur"
cursor IDC_TRACK_SIZENS "sizens.cur"
cursor IDC_TRACK_SIZENWSE "sizenwse.cur"
cursor IDC_TRACK_SIZEWE "sizewe.cur"

// The tree pane: the tab strip's images and the item-list tree's icons,
// drawn by tree/make_pictures.py.
#include "../include/itemlisttree.h"
#include "../include/kladetreeview.h"
bitmap IDB_TREETABS "tree/tabs_202.bmp"
icon IDI_ITEMLIST_ROOT "tree/root_1046.ico"
icon IDI_ITEMLIST_CATEGORY "tree/category_1047.ico"
icon IDI_ITEMLIST_OCRB "tree/item_1019.ico"
icon IDI_ITEMLIST_NUMERIC "tree/item_136.ico"
icon IDI_ITEMLIST_MIXED "tree/item_1017.ico"
icon IDI_ITEMLIST_MIXEDBOX "tree/item_1023.ico"
icon IDI_ITEMLIST_BARCODE "tree/item_137.ico"
icon IDI_ITEMLIST_MEDIA "tree/item_176.ico"
icon IDI_ITEMLIST_RADIO "tree/item_304.ico"
icon IDI_ITEMLIST_CHECK "tree/item_303.ico"

// The record tree's icons (those the item-list tree shares are above) and
// its context menu, whose last entry is the one way to the break settings.
#include "../include/recordtree.h"
icon IDI_REC_GROUP "tree/record_174.ico"
icon IDI_REC_FILLER "tree/record_172.ico"
icon IDI_REC_POSTAL "tree/record_173.ico"
icon IDI_REC_R_NUMERIC "tree/record_1053.ico"
icon IDI_REC_R_MIXED "tree/record_1051.ico"
icon IDI_REC_R_OCRB "tree/record_1054.ico"
icon IDI_REC_R_MIXEDBOX "tree/record_1052.ico"
icon IDI_REC_R_RADIO "tree/record_1055.ico"
icon IDI_REC_R_CHECK "tree/record_1050.ico"
icon IDI_REC_R_BARCODE "tree/record_1048.ico"
icon IDI_REC_R_MEDIA "tree/record_1049.ico"

menu IDR_RECORDTREE_POPUP {
    popup "ﾚｺｰﾄﾞ" {
        item 32807 "削除(&D)"
        item 32812 "名前の変更(&N)"
        separator
        item 32851 "ﾚｺｰﾄﾞのみ項目の挿入(&F)"
        item 32852 "集団項目の挿入(&G)"
        separator
        item 32816 "ﾌﾟﾛﾊﾟﾃｨ(&P)..."
        item 32934 "定義情報変更(C)..."
        separator
        item 32893 "ﾌﾞﾚｰｸ情報の設定(&B)..."
    }
}

// The group tree's icons (the item list's serve it too) and its menu.
#include "../include/grouptree.h"
icon IDI_GROUPTREE_ROOT "tree/form_129.ico"
icon IDI_GROUPTREE_PART "tree/part_170.ico"
icon IDI_GROUPTREE_PART0 "tree/part_171.ico"
icon IDI_GROUPTREE_PARTNONE "tree/part_248.ico"
icon IDI_GROUPTREE_ANK "tree/item_134.ico"
icon IDI_GROUPTREE_JPN "tree/item_1015.ico"
icon IDI_GROUPTREE_LTR "tree/item_135.ico"
icon IDI_GROUPTREE_DATE "tree/item_177.ico"
icon IDI_GROUPTREE_TIME "tree/item_178.ico"
icon IDI_GROUPTREE_SPARE1 "tree/item_1016.ico"
icon IDI_GROUPTREE_SPARE2 "tree/item_1014.ico"
icon IDI_GROUPTREE_ANKBOX "tree/item_1022.ico"
icon IDI_GROUPTREE_JPNBOX "tree/item_1025.ico"
icon IDI_GROUPTREE_LTRBOX "tree/item_1024.ico"
icon IDI_GROUPTREE_CLASS1 "tree/class_270.ico"
icon IDI_GROUPTREE_CLASS2 "tree/class_269.ico"
icon IDI_GROUPTREE_CLASS3 "tree/class_271.ico"
menu IDR_GROUPTREE_POPUP {
    popup "_Group_Tree_" {
        item 32807 "削除(&D)"
        item 32812 "名前の変更(&N)"
        separator
        item 32814 "ﾊﾟｰﾃｨｼｮﾝの表示/非表示(&V)"
        item 32815 "固定ﾘﾃﾗﾙの表示(&H)"
        separator
        item 32903 "ﾛｯｸ(&L)"
        item 32904 "ﾛｯｸ解除(&U)"
        separator
        item 32816 "ﾌﾟﾛﾊﾟﾃｨ(&P)..."
    }
}
// The form view's context menus (viewmenu.cpp): nothing or one object
// selected, and several objects or a group.
menu IDR_VIEW_POPUP {
    popup "_View_" {
        item 57635 "切り取り(&T)"
        item 57634 "ｺﾋﾟｰ(&C)"
        item 32849 "貼り付け(&P)"
        item 32847 "削除(&D)"
        separator
        item 32808 "自動配置(&A)..."
        item 32898 "ｸﾞﾘｯﾄﾞ整列(&L)"
        separator
        popup "ｸﾞﾙｰﾌﾟ化(&G)" {
            item 32899 "ｸﾞﾙｰﾌﾟ化(&G)"
            item 32900 "ｸﾞﾙｰﾌﾟ解除(&U)"
        }
        popup "ﾛｯｸ(&K)" {
            item 32903 "ﾛｯｸ(&L)"
            item 32904 "ﾛｯｸ解除(&U)"
        }
        popup "順序(&J)" {
            item 32822 "最前面へ移動(&T)"
            item 32823 "最背面へ移動(&K)"
        }
        separator
        item 32816 "ﾌﾟﾛﾊﾟﾃｨ(&I)..."
    }
}
menu IDR_VIEW_MULTIPOPUP {
    popup "_View_Multi_" {
        item 57635 "切り取り(&T)"
        item 57634 "ｺﾋﾟｰ(&C)"
        item 32849 "貼り付け(&P)"
        item 32847 "削除(&D)"
        separator
        item 32808 "自動配置(&A)..."
        item 32898 "ｸﾞﾘｯﾄﾞ整列(&L)"
        separator
        popup "ｸﾞﾙｰﾌﾟ化(&G)" {
            item 32899 "ｸﾞﾙｰﾌﾟ化(&G)"
            item 32900 "ｸﾞﾙｰﾌﾟ解除(&U)"
        }
        popup "ﾛｯｸ(&K)" {
            item 32903 "ﾛｯｸ(&L)"
            item 32904 "ﾛｯｸ解除(&U)"
        }
        popup "順序(&J)" {
            item 32822 "最前面へ移動(&T)"
            item 32823 "最背面へ移動(&K)"
        }
        separator
        item 32817 "項目のﾌｫﾝﾄ(&F)..."
        item 32818 "ｵｰﾊﾞﾚｲ文字のﾌｫﾝﾄ(&O)..."
        item 32859 "ﾊﾟｰﾃｨｼｮﾝ罫線の描画の書式(&R)..."
        item 32819 "図形の描画の書式(&W)..."
    }
}
cursor IDC_VIEW_PENCIL "pencil.cur"
cursor IDC_VIEW_ROUND_BOTTOMLEFT "roundbottomleft.cur"
cursor IDC_VIEW_ROUND_BOTTOMRIGHT "roundbottomright.cur"
cursor IDC_VIEW_ROUND_TOPRIGHT "roundtopright.cur"
cursor IDC_VIEW_ROUND_TOPLEFT "roundtopleft.cur"
cursor IDC_VIEW_ROUNDCORNER "roundcorner.cur"
cursor IDC_VIEW_SQUARE_TOPLEFT "squaretopleft.cur"
cursor IDC_VIEW_SQUARE_TOPRIGHT "squaretopright.cur"
cursor IDC_VIEW_SQUARE_BOTTOMLEFT "squarebottomleft.cur"
cursor IDC_VIEW_SQUARE_BOTTOMRIGHT "squarebottomright.cur"

// The in-place text editor's popup: its commands go to the active view,
// which applies them to the editor while it is open.
menu IDR_INPLACEEDIT_POPUP {
    popup "編集" {
        item 57643 "元に戻す(&U)"
        separator
        item 57635 "切り取り(&T)"
        item 57634 "ｺﾋﾟｰ(&C)"
        item 57637 "貼り付け(&P)"
        item ID_EDIT_DELETEOBJECT "削除(&D)"
        separator
        item 32809 "すべてを選択(&L)"
    }
}

// Output items from record-only items: the dialog that picks the new
// item's kind.
#include "../include/dlgdefitem.h"
dialog IDD_DEFITEM rect = (0, 0, 250, 120) caption = "ﾚｺｰﾄﾞのみ項目から出力項目を定義する" style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU font = (9, "ＭＳ Ｐゴシック") {
    groupbox IDC_DEFITEM_KINDS "出力項目の形式" rect = (7, 7, 180, 106)
    radio IDC_DEFITEM_ANK "英数字項目" rect = (15, 22, 76, 10) group = 1 tabstop = 1
    radio IDC_DEFITEM_NUM "数字項目(&N)" rect = (15, 40, 76, 10)
    radio IDC_DEFITEM_MEDIA "組込み項目(&B)" rect = (15, 58, 76, 10)
    radio IDC_DEFITEM_MIX "ﾃｷｽﾄ項目(&T)" rect = (15, 76, 76, 10)
    radio IDC_DEFITEM_JPN "日本語項目(&J)" rect = (15, 94, 76, 10)
    radio IDC_DEFITEM_BAR "ﾊﾞｰｺｰﾄﾞ項目(&C)" rect = (94, 22, 90, 10)
    radio IDC_DEFITEM_TEXTBOX "矩形ﾃｷｽﾄ項目(&E)" rect = (94, 40, 90, 10)
    radio IDC_DEFITEM_RADIO "ﾗｼﾞｵﾎﾞﾀﾝ項目(&R)" rect = (94, 58, 90, 10)
    radio IDC_DEFITEM_CHECK "ﾁｪｯｸﾎﾞｯｸｽ項目(&H)" rect = (94, 76, 90, 10)
    radio IDC_DEFITEM_OCRB "OCR-B項目(&O)" rect = (94, 94, 90, 10)
    defbutton IDOK "OK" rect = (193, 7, 50, 14) group = 1
    button IDCANCEL "ｷｬﾝｾﾙ" rect = (193, 25, 50, 14)
    button ID_HELP "ﾍﾙﾌﾟ" rect = (193, 43, 50, 14)
}
