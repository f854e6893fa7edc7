// The byte layout of the three clipboard blocks, shared by their writers
// and readers (docs/formats/clipboard.md), and the bounded view through
// which the readers touch a block: clipboard data is outside input, since
// any program may offer these formats, so every offset and length is
// checked against the block's real size before a byte is read.
#pragma once

#include <cstdint>
#include <cstring>

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/types.h"

namespace clipblock {

// Header: u32 offset of the side-data area, then u32 0 (items, lines) or
// the u8 overlay type at 4 (overlay objects). Records start behind it.
constexpr DWORD kHeader = 8;
constexpr DWORD kOvdTypeAt = 4;
constexpr DWORD kItemRecord = 312;
constexpr DWORD kOvdRecord = 140;

// Fields of every record.
constexpr DWORD kSizeAt = 0;  // u16 record size
constexpr DWORD kNextAt = 4;  // u32 offset of the next record, 0 in the last

// Fields of an item record that the block fills.
constexpr DWORD kItemX = 8, kItemY = 10;
constexpr DWORD kFontAt = 60, kFont2At = 64, kDataAt = 68, kPrintGrpAt = 72;
constexpr DWORD kChipHelpAt = 236;
constexpr DWORD kRadioGroupAt = 260, kSelectAt = 284, kNoSelectAt = 288, kCaptionAt = 292;
// Fields of a line or overlay record that the block fills or reads.
constexpr DWORD kCelKindAt = 8, kFigureAt = 9, kSubKindAt = 80;
constexpr DWORD kOvdFontAt = 104, kOvdFont2At = 108, kOvdDataAt = 112;

// A font-name entry: the name and its zero in 130 bytes, u16 132 at 130.
constexpr DWORD kFontEntry = 132, kFontNameMax = 129, kFontMarkAt = 130;
// A data-text or print-group area: the text and its zero in 1002 bytes,
// u16 1004 at 1002.
constexpr DWORD kArea = 1004, kAreaTextMax = 1001, kAreaMarkAt = 1002;

inline DWORD GetU32(const BYTE* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline WORD GetU16(const BYTE* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline void PutU32(BYTE* p, DWORD v) {
    const uint32_t w = v;
    std::memcpy(p, &w, 4);
}
inline void PutU16(BYTE* p, WORD v) {
    const uint16_t w = v;
    std::memcpy(p, &w, 2);
}

// The longest head of text that fits in max bytes without splitting a
// Shift-JIS character.
CString CutText(const CString& text, DWORD max);

// A block as the readers see it: its bytes and its real size.
class CClipBlock {
public:
    CClipBlock(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    const BYTE* Data() const { return m_data; }
    size_t Size() const { return m_size; }
    // Whether [offset, offset + length) lies inside the block; 64-bit sums,
    // so no offset near 2^32 wraps round.
    bool Inside(uint64_t offset, uint64_t length) const {
        return offset <= m_size && length <= m_size - offset;
    }
    // The zero-terminated text at offset, whose zero lies inside the block
    // and within room bytes from offset (room 0: anywhere in the block).
    bool Text(DWORD offset, DWORD room, CString& out) const;
    // The text of a font-name entry or of an area: the whole entry inside,
    // the text ended inside its room.
    bool FontEntry(DWORD offset, CString& out) const;
    bool AreaText(DWORD offset, CString& out) const;
    // The record chain: the record at offset whole and of the given size,
    // the next one (0 ends) behind it, so the chain only runs forward.
    bool Record(DWORD offset, DWORD recordSize, DWORD& next) const;
    // The side-data area that the header names: u32 s and s bytes behind.
    bool SideData(CByteArray& side) const;

private:
    const BYTE* m_data;
    size_t m_size;
};

}  // namespace clipblock
