// Texts of the window layer: the data-exchange checks of dialogs and the
// buttons of property sheets and wizards.
#include "../src/windows/windowtexts.h"

strings {
    IDS_WND_PARSE_INT          "整数を入力してください。"
    IDS_WND_PARSE_REAL         "数値を入力してください。"
    IDS_WND_PARSE_INT_RANGE    "%ld から %ld までの整数を入力してください。"
    IDS_WND_PARSE_UINT_RANGE   "%lu から %lu までの整数を入力してください。"
    IDS_WND_PARSE_REAL_RANGE   "%s から %s までの数値を入力してください。"
    IDS_WND_PARSE_STRING_SIZE  "半角 %d 文字以内で入力してください。"
    IDS_WND_PROPSHEET_OK       "OK"
    IDS_WND_PROPSHEET_CANCEL   "ｷｬﾝｾﾙ"
    IDS_WND_PROPSHEET_APPLY    "適用(&A)"
    IDS_WND_PROPSHEET_HELP     "ﾍﾙﾌﾟ"
    IDS_WND_WIZARD_BACK        "< 戻る(&B)"
    IDS_WND_WIZARD_NEXT        "次へ(&N) >"
    IDS_WND_WIZARD_FINISH      "完了"
    IDS_WND_PROPSHEET_CLOSE    "閉じる"
    IDS_WND_PROPERTIES_FOR     "%sのプロパティ"
}
