// Texts of the platform layer itself: the message seam's default caption and
// the text shown for a message number that no module holds.
#include "../src/messages/platformtexts.h"

strings {
    IDS_PLAT_DEFAULT_CAPTION   "エラー"
    IDS_PLAT_MISSING_MESSAGE   "メッセージ番号 %u の文が登録されていません。"
}
