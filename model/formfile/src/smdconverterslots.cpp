// The slot layout: references, fill bytes, the directory in the form
// constants, and the checked writer and reader of one slot.
#include <cstdint>

#include "smdconverter.h"

namespace smd {

namespace {

// Slots whose directory entries exist but are always written as 0.
bool AlwaysZero(int slot) {
    switch (slot) {
    case 15:
    case 41:
    case 43:
    case 44:
    case 45:
    case 47:
    case 48:
    case 50:
    case 51:
    case 52:
    case 55: return true;
    default: return false;
    }
}

struct DirTable {
    DirEntry entries[40];
    size_t count = 0;

    DirTable() {
        const DirEntry fixed[] = {{6, 160, 224},  {7, 164, 226},  {8, 168, 228},  {9, 176, 232},
                                  {10, 180, 234}, {11, 184, 236}, {12, 188, 238}, {13, 192, 240},
                                  {14, 332, 368}, {15, 336, 370}, {22, 196, 242}, {28, 200, 244},
                                  {29, 320, 318}, {59, 204, 246}, {61, 208, 248}};
        for (const DirEntry& e : fixed) entries[count++] = e;
        for (int slot = 33; slot <= 55; ++slot) entries[count++] = {slot, 512 + 4 * (slot - 33), 768 + 2 * (slot - 33)};
    }
};

void PutDword(tagmedConst& c, int off, DWORD v) {
    c.SetWord(off, static_cast<uint16_t>(v & 0xFFFF));
    c.SetWord(off + 2, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool MakeRef(Ref kind, size_t offset, WORD& ref) {
    switch (kind) {
    case Ref::Offset:
        if (offset > 0xFFFF) return false;
        ref = static_cast<WORD>(offset);
        return true;
    case Ref::Half:
    case Ref::FlaggedHalf:
        if (offset % 2 != 0 || offset / 2 > 0x7FFF) return false;
        ref = static_cast<WORD>(offset / 2 | (kind == Ref::FlaggedHalf ? kRefFlag : 0));
        return true;
    }
    return false;
}

BYTE FillByteOf(int slot) { return slot >= 7 && slot <= 63 && slot != kSlotFont ? 0xFF : 0x00; }

void ClearPaddingSlots(tagICNVWK* table) {
    for (int slot : {kSlotPad56, kSlotPad64}) {
        table[slot].pData = nullptr;
        table[slot].wLength = 0;
    }
}

const DirEntry* Directory(size_t& count) {
    static const DirTable table;
    count = table.count;
    return table.entries;
}

bool WriteDirectory(tagmedConst& constants, const tagICNVWK* table) {
    // Positions are compared as addresses: the slots are parts of one block.
    const auto base = reinterpret_cast<std::uintptr_t>(table[kSlotConst].pData);
    if (base == 0) return false;
    size_t count;
    const DirEntry* entries = Directory(count);
    for (size_t i = 0; i < count; ++i) {
        const tagICNVWK& slot = table[entries[i].slot];
        if (slot.pData != nullptr && reinterpret_cast<std::uintptr_t>(slot.pData) < base) return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const DirEntry& e = entries[i];
        const tagICNVWK& slot = table[e.slot];
        DWORD offset = 0;
        WORD length = 0;
        if (slot.pData != nullptr && !AlwaysZero(e.slot)) {
            offset = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(slot.pData) - base);
            length = slot.wLength;
        }
        PutDword(constants, e.offsetAt, offset);
        constants.SetWord(e.lengthAt, length);
    }
    constants.SetWord(172, constants.Word(176));
    constants.SetWord(174, constants.Word(178));
    const unsigned sum = constants.Word(232) + constants.Word(234) + constants.Word(236);
    constants.SetWord(230, static_cast<uint16_t>(sum & 0xFFFF));
    return true;
}

}  // namespace smd

// --- CSmdSlotWriter ------------------------------------------------------------------------

CSmdSlotWriter::CSmdSlotWriter(tagICNVWK* table, int slot)
    : m_data(table[slot].pData), m_length(table[slot].pData != nullptr ? table[slot].wLength : 0), m_slot(slot) {}

BYTE* CSmdSlotWriter::Put(const void* bytes, size_t size) {
    if (size > GetRoom()) return nullptr;
    BYTE* at = m_data + m_pos;
    if (size != 0) std::memcpy(at, bytes, size);
    m_pos += size;
    return at;
}

BYTE* CSmdSlotWriter::PutZero(size_t size) {
    if (size > GetRoom()) return nullptr;
    BYTE* at = m_data + m_pos;
    if (size != 0) std::memset(at, 0, size);
    m_pos += size;
    return at;
}

bool CSmdSlotWriter::PutWord(WORD value) {
    const BYTE bytes[2] = {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>(value >> 8)};
    return Put(bytes, 2) != nullptr;
}

void CSmdSlotWriter::FillRest() {
    if (GetRoom() != 0) std::memset(m_data + m_pos, smd::FillByteOf(m_slot), GetRoom());
}

// --- CSmdSlot ------------------------------------------------------------------------------

const BYTE* CSmdSlot::At(size_t offset, size_t size) const {
    if (m_data == nullptr || offset > m_length || size > m_length - offset) return nullptr;
    return m_data + offset;
}

bool CSmdSlot::GetByte(size_t offset, BYTE& value) const {
    const BYTE* p = At(offset, 1);
    if (p == nullptr) return false;
    value = p[0];
    return true;
}

bool CSmdSlot::GetWord(size_t offset, WORD& value) const {
    const BYTE* p = At(offset, 2);
    if (p == nullptr) return false;
    value = static_cast<WORD>(p[0] | (p[1] << 8));
    return true;
}

bool CSmdSlot::GetDword(size_t offset, DWORD& value) const {
    const BYTE* p = At(offset, 4);
    if (p == nullptr) return false;
    value = static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
            static_cast<DWORD>(p[3]) << 24;
    return true;
}

bool CSmdSlot::GetText(size_t offset, size_t maxLen, CString& text) const {
    const BYTE* p = At(offset, 0);
    if (p == nullptr) return false;
    size_t avail = m_length - offset;
    if (avail > maxLen) avail = maxLen;
    const void* end = std::memchr(p, 0, avail);
    const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const BYTE*>(end) - p) : avail;
    text = CString(reinterpret_cast<const char*>(p), static_cast<int>(n));
    return true;
}

bool CSmdSlot::IsEndMark(size_t offset) const {
    const BYTE* p = At(offset, 2);
    return p != nullptr && p[0] == 0xFF && p[1] == 0xFF;
}

bool CSmdSlot::Resolve(smd::Ref kind, WORD ref, size_t size, size_t& offset) const {
    size_t at = ref;
    switch (kind) {
    case smd::Ref::Offset: break;
    case smd::Ref::Half: at = static_cast<size_t>(ref) * 2; break;
    case smd::Ref::FlaggedHalf:
        if (!smd::IsFlagged(ref)) return false;
        at = static_cast<size_t>(ref & ~smd::kRefFlag) * 2;
        break;
    }
    if (At(at, size) == nullptr) return false;
    offset = at;
    return true;
}

bool CSmdSlot::Walk(size_t start, bool wordSize, size_t minSize,
                    const std::function<bool(size_t, size_t)>& visit) const {
    if (At(start, 0) == nullptr) return false;
    size_t pos = start;
    while (pos < m_length) {
        if (IsEndMark(pos) || (pos + 1 == m_length && m_data[pos] == 0xFF)) return true;
        size_t size = 0;
        if (wordSize) {
            WORD w;
            if (!GetWord(pos, w)) return false;
            size = w;
        } else {
            size = m_data[pos];
        }
        if (size < minSize || size == 0 || At(pos, size) == nullptr) return false;
        if (!visit(pos, size)) return false;
        pos += size;
    }
    return true;
}
