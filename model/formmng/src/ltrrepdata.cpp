/*
 * Copies the five repeat settings of an item; null leaves the old values.
 */
#include "ltrrepdata.h"

#include "meditem.h"

void CLtrRepData::CopyItemAtr(const CMedItem* item) {
    if (item == nullptr) return;
    m_dir = item->GetRepdir();
    m_count = item->GetRepcnt();
    m_limit = item->GetReplim();
    m_width = item->GetRepw();
    m_height = item->GetReph();
}
