// The context menus of the item list, the group tree and the record-item list.
#include "../include/wizres.h"

menu IDM_WIZ_TREE {
    popup "" {
        item ID_WIZ_REMOVE "削除"
        separator
        item ID_WIZ_TREEPROP "ﾌﾟﾛﾊﾟﾃｨ"
    }
}

menu IDM_WIZ_LIST {
    popup "" {
        item ID_WIZ_ADD "追加"
        separator
        item ID_WIZ_LISTPROP "ﾌﾟﾛﾊﾟﾃｨ"
    }
}

menu IDM_WIZ_LIST_REC {
    popup "" {
        item ID_WIZ_ADD "設定"
    }
}

menu IDM_WIZ_TREE_REC {
    popup "" {
        item ID_WIZ_REMOVE "解除"
    }
}

menu IDM_WIZ_RECLIST {
    popup "" {
        item ID_WIZ_CHANGEDEF "定義情報変更"
    }
}
