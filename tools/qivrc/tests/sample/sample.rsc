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
