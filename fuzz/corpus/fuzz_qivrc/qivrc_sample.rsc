// Resources of the compiler's test program (module "qivrcsample").
#include "ids.h"

IDS_LOCAL = IDS_SAMPLE_BASE + 10
#define IDS_ESCAPES 105

strings {
    IDS_GREETING   "こんにちは"
    IDS_KANA       "ﾌﾟﾛﾊﾟﾃｨ"
    IDS_LOCAL      "～−"
    IDS_SHARED     "first module"
    103            "tab\there, " "joined"
    104            "raw \x82\xa0 bytes"
    IDS_ESCAPES    "quote \" backslash \\ question ?? \u3042 end"
    IDS_LONG_LINE  "continued " \
                   "line"
}

messages style = MB_OK | MB_ICONEXCLAMATION {
    IDM_QUESTION   "ファイル %s は変更されています。上書きしますか?"  style = MB_YESNO | MB_ICONQUESTION
    2              "メモリが不足しています。"
    4601           "ページ %d は範囲外です。"  caption = "ページ"  help = 77
}

bitmap IDB_TOOLBAR "toolbar.bmp"
data 5 "blob.bin"

dialog 400 rect = (0, 0, 100, 40) caption = "見本" font = (9, "ＭＳ ゴシック") {
    static IDC_STATIC "名前:" rect = (4, 4, 30, 8)
    edit 401 rect = (36, 2, 60, 12) style = ES_NUMBER
    combo 402 rect = (4, 18, 40, 40) items = ("一", "二")
    defbutton IDOK "OK" rect = (56, 20, 40, 14) disabled = 1
}

menu 410 {
    popup "ファイル(&F)" {
        item 411 "開く(&O)"
        separator
        item 412 "閉じる" state = MFS_GRAYED
    }
}

accelerators 420 {
    'O'    411  flags = FVIRTKEY | FCONTROL
    VK_F4  412  flags = FVIRTKEY | FALT
}
