// Bitmaps and cursors of the form view: the insert band, the item
// tracker's cursors and the tools' cursors.
#include "../include/viewres.h"
#include "../include/itemtracker.h"
#include "../include/viewcursors.h"

bitmap IDB_INSERTBAND "insertband.bmp"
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
