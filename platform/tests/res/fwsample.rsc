// Menus, texts and the preview bar of the sample MDI program of the
// framework's tests.
#include "fwsample_ids.h"
#include "../../include/plat/view.h"

menu IDR_SAMPLE_MAIN {
    popup "ファイル(&F)" {
        item ID_FILE_NEW "新規(&N)"
        item ID_FILE_OPEN "開く(&O)..."
        separator
        item ID_FILE_MRU_FILE1 "最近使ったファイル"
        separator
        item ID_APP_EXIT "終了(&X)"
    }
}

menu IDR_SAMPLE_DOC {
    popup "ファイル(&F)" {
        item ID_FILE_NEW "新規(&N)"
        item ID_FILE_CLOSE "閉じる(&C)"
        item ID_FILE_SAVE "上書き保存(&S)"
        item ID_FILE_PRINT "印刷(&P)..."
        item ID_FILE_PRINT_PREVIEW "印刷プレビュー(&V)"
        separator
        item ID_FILE_MRU_FILE1 "最近使ったファイル"
        separator
        item ID_APP_EXIT "終了(&X)"
    }
    popup "見本(&S)" {
        item ID_SAMPLE_VIEW "ビュー"
        item ID_SAMPLE_DOC "ドキュメント"
        item ID_SAMPLE_CHILD "子フレーム"
        item ID_SAMPLE_MAIN "メインフレーム"
        item ID_SAMPLE_APP "アプリケーション"
        item ID_SAMPLE_SHARED "共通"
        item ID_SAMPLE_NOBODY "誰も扱わない"
        item ID_SAMPLE_CHECK "チェック"
    }
    popup "ウィンドウ(&W)" {
        item ID_WINDOW_CASCADE "重ねて表示(&C)"
    }
}

dialog IDD_SAMPLE_PREVIEW rect = (0, 0, 300, 16) style = WS_CHILD font = (9, "ＭＳ Ｐゴシック") {
    button AFX_ID_PREVIEW_PRINT "印刷(&P)" rect = (2, 2, 40, 12)
    button AFX_ID_PREVIEW_ZOOMIN "拡大(&I)" rect = (44, 2, 40, 12)
    button AFX_ID_PREVIEW_ZOOMOUT "縮小(&O)" rect = (86, 2, 40, 12)
    button AFX_ID_PREVIEW_CLOSE "閉じる(&C)" rect = (128, 2, 40, 12)
}

accelerators IDR_SAMPLE_DOC {
    '1' ID_SAMPLE_VIEW flags = FVIRTKEY | FCONTROL
}

accelerators IDR_SAMPLE_MAIN {
    '2' ID_SAMPLE_MAIN flags = FVIRTKEY | FCONTROL
    '1' ID_SAMPLE_APP flags = FVIRTKEY | FCONTROL
}

strings {
    IDR_SAMPLE_MAIN   "見本"
    IDR_SAMPLE_DOC    "\nSample\nSample\n見本ファイル (*.smp)\n.smp\nSample.Document\n見本ファイル"
    IDR_SAMPLE_OTHER  "\nOther\nOther\n別のファイル (*.oth)\n.oth\nSample.Other\n別のファイル"
    ID_SAMPLE_VIEW    "ビューのコマンドです\nビュー"
    ID_SAMPLE_APP     "アプリケーションのコマンドです"
}
