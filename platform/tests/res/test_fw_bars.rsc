// Resources of the bar tests: a strip of four button images, the commands'
// prompts and tips, the indicators' texts and a dialog bar.
#include "fw_bars_ids.h"

bitmap IDB_FW_TOOLBAR "fw_toolbar.bmp"

strings {
    ID_FW_BOLD      "選択を太字にします。\n太字"
    ID_FW_ITALIC    "選択を斜体にします。\n斜体"
    ID_FW_COLOR     "色を選びます。\n色"
    ID_FW_CROSS     "選択を消します。\n削除"
    ID_FW_NOTIP     "説明だけの文字列"
    ID_FW_PANE_UNIT "mm"
    ID_FW_PANE_POS  "X 00000 Y 00000"
}

dialog IDD_FW_MODEBAR rect = (0, 0, 300, 20) style = WS_CHILD {
    tab IDC_FW_TABS rect = (2, 2, 150, 16)
    button IDC_FW_APPLY "適用" rect = (160, 3, 40, 14)
    check IDC_FW_SHOW "表示" rect = (205, 4, 40, 12)
    button IDC_FW_SPARE "予備" rect = (250, 3, 40, 14)
}
