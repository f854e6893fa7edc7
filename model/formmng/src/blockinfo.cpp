/*
 * Keeps the block count, a same-width flag and two parallel tables of block starts and widths.
 * Width2Pos turns the widths into running starts, and from these starts the getters derive a
 * block's place and extent. GetContent and SetContent pass just the count and the flag through a
 * record, not the starts or widths.
 */
#include "blockinfo.h"

#include <algorithm>
#include <iterator>

void CBlockInfo::SetBlockCnt(unsigned short n) {
    if (n >= 1 && n <= BLOCK_MAX) m_count = n;
}

void CBlockInfo::SetBlockStart(int i, int pos) {
    if (InCount(i)) m_start[i] = static_cast<unsigned int>(pos);
}

void CBlockInfo::SetBlockWidthRW(int i, int width) {
    if (InCount(i)) m_width[i] = static_cast<unsigned int>(width);
}

int CBlockInfo::GetBlockStart(int i) const {
    if (!InCount(i)) return -1;
    // With equal widths m_start[1] is the common step: at 40, block 3 starts at 120.
    return static_cast<int>(m_same ? i * m_start[1] : m_start[i]);
}

int CBlockInfo::GetBlockWidth(int i, int total) const {
    if (!InCount(i)) return -1;
    if (m_same) {
        const int width = total / m_count;  // the count is never 0
        return width != 0 ? width : 1;
    }
    // The last block has no following start, so it takes what is left of the total.
    if (i == m_count - 1) return total - static_cast<int>(m_start[i]);
    return static_cast<int>(m_start[i + 1] - m_start[i]);
}

void CBlockInfo::Width2Pos(int /*unused*/) {
    std::fill(std::begin(m_start), std::end(m_start), 0u);
    // Widths 10, 20, 30 give starts 0, 10, 30.
    for (int i = 1; i < m_count; ++i) m_start[i] = m_start[i - 1] + (m_same ? m_width[0] : m_width[i - 1]);
}

void CBlockInfo::GetContent(tagDangInf* record) const {
    if (record == nullptr) return;
    *record = tagDangInf{};
    record->count = m_same ? 1 : m_count;
    record->len = static_cast<uint8_t>(sizeof(tagDangInf) + DANG_ENTRY_SIZE * record->count);
    record->flags = m_same ? DANG_SAMEWIDTH : 0;
}

void CBlockInfo::SetContent(const tagDangInf* record) {
    if (record == nullptr) return;
    if (record->flags & DANG_SAMEWIDTH) {
        m_same = 1;
    } else {
        m_same = 0;
        SetBlockCnt(record->count);
    }
}

void CBlockInfo::Copy(const CBlockInfo* from) {
    if (from == nullptr) return;
    m_block = from->m_block;
    m_count = from->m_count;
    m_same = from->m_same;
    std::copy(std::begin(from->m_start), std::end(from->m_start), m_start);
    std::copy(std::begin(from->m_width), std::end(from->m_width), m_width);
}
