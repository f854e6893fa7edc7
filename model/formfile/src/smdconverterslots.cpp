// The slot layout: references, fill bytes, the directory in the form
// constants, and the checked writer and reader of one slot.
#include <algorithm>
#include <cstdint>

#include "blockinfo.h"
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

// Lists for each slot where the form constants hold its offset (a double word) and its length (a
// word). 15 fixed entries and 23 computed ones take 38 of the 40 places, so adding more than two
// needs a larger array.
struct DirTable {
    DirEntry entries[40];
    size_t count = 0;

    DirTable() {
        const DirEntry fixed[] = {{6, 160, 224},  {7, 164, 226},  {8, 168, 228},  {9, 176, 232},
                                  {10, 180, 234}, {11, 184, 236}, {12, 188, 238}, {13, 192, 240},
                                  {14, 332, 368}, {15, 336, 370}, {22, 196, 242}, {28, 200, 244},
                                  {29, 320, 318}, {59, 204, 246}, {61, 208, 248}};
        for (const DirEntry& e : fixed) entries[count++] = e;
        // Slots 33 to 55 lie in two parallel arrays, offsets from 512 and lengths from 768. Slot
        // 34 gets 516 and 770.
        for (int slot = 33; slot <= 55; ++slot) entries[count++] = {slot, 512 + 4 * (slot - 33), 768 + 2 * (slot - 33)};
    }
};

// Stores the low word first: 0x00012345 becomes 0x2345 at off and 1 at off + 2.
void PutDword(tagmedConst& c, int off, DWORD v) {
    c.SetWord(off, static_cast<uint16_t>(v & 0xFFFF));
    c.SetWord(off + 2, static_cast<uint16_t>(v >> 16));
}

}  // namespace

// Packs a byte offset into 16 bits, the reverse of CSmdSlot::Resolve. Offset 30 becomes 30 as
// Offset and 15 as Half. On failure ref is left unchanged.
bool MakeRef(Ref kind, size_t offset, WORD& ref) {
    switch (kind) {
    case Ref::Offset:
        if (offset > 0xFFFF) return false;
        ref = static_cast<WORD>(offset);
        return true;
    case Ref::Half:
    case Ref::FlaggedHalf:
        // Halving loses the lowest bit, so odd offsets are refused. The limit of 0x7FFF keeps the
        // top bit free and allows offsets up to 65534.
        if (offset % 2 != 0 || offset / 2 > 0x7FFF) return false;
        ref = static_cast<WORD>(offset / 2 | (kind == Ref::FlaggedHalf ? kRefFlag : 0));
        return true;
    }
    return false;
}

// A rest filled with 0xFF reads as an end mark, which is how Walk and the entry loops of the
// checker find the end of the used part. The font slot has its own header size and is filled with
// zeros.
BYTE FillByteOf(int slot) { return slot >= 7 && slot <= 63 && slot != kSlotFont ? 0xFF : 0x00; }

void ClearPaddingSlots(tagICNVWK* table) {
    for (int slot : {kSlotPad56, kSlotPad64}) {
        table[slot].pData = nullptr;
        table[slot].wLength = 0;
    }
}

const DirEntry* Directory(size_t& count) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned pointer.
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
    // All positions are tested before the first write, so a slot lying before the constants makes
    // the call fail with the constants untouched. Offsets are unsigned and could not express such
    // a position.
    for (size_t i = 0; i < count; ++i) {
        const tagICNVWK& slot = table[entries[i].slot];
        if (slot.pData != nullptr && reinterpret_cast<std::uintptr_t>(slot.pData) < base) return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const DirEntry& e = entries[i];
        const tagICNVWK& slot = table[e.slot];
        DWORD offset = 0;
        WORD length = 0;
        // Absent slots and those of AlwaysZero still get their entry written, with zeros, so no
        // earlier value remains in the copy.
        if (slot.pData != nullptr && !AlwaysZero(e.slot)) {
            offset = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(slot.pData) - base);
            length = slot.wLength;
        }
        PutDword(constants, e.offsetAt, offset);
        constants.SetWord(e.lengthAt, length);
    }
    // These fields derive from entries just written, so they must follow the loop. Words 172 and
    // 174 repeat the offset of slot 9, and word 230 is the sum of the lengths of slots 9, 10 and
    // 11, cut to 16 bits: 40000 + 30000 + 100 is stored as 4564.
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

// Writes everything or nothing: if the bytes do not fit, the position stays put and nullptr is
// returned. Otherwise the result points at the copy inside the slot.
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
    // The bytes are split by hand, low byte first, so the stored order does not depend on the
    // machine.
    const BYTE bytes[2] = {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>(value >> 8)};
    return Put(bytes, 2) != nullptr;
}

void CSmdSlotWriter::FillRest() {
    // The position does not move, so the filled bytes still count as room and a later Put
    // overwrites them.
    if (GetRoom() != 0) std::memset(m_data + m_pos, smd::FillByteOf(m_slot), GetRoom());
}

// --- CSmdSlot ------------------------------------------------------------------------------

const BYTE* CSmdSlot::At(size_t offset, size_t size) const {
    // Subtracting only after offset is known to be within the length avoids an overflow that
    // offset + size could have. In a slot of 10 bytes, offset 8 allows size 2 but not 3, and
    // offset 10 allows size 0.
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
    // The text ends at the first zero byte, at maxLen or at the slot's end, whichever comes first,
    // so an unterminated text is still read within bounds.
    const void* end = std::memchr(p, 0, avail);
    const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const BYTE*>(end) - p) : avail;
    text = CString(reinterpret_cast<const char*>(p), static_cast<int>(n));
    return true;
}

bool CSmdSlot::IsEndMark(size_t offset) const {
    const BYTE* p = At(offset, 2);
    return p != nullptr && p[0] == 0xFF && p[1] == 0xFF;
}

// Turns a stored reference into a byte offset and requires size bytes there. FlaggedHalf rejects a
// value without the flag, while Half doubles the value as it stands. offset is set only on
// success.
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
        // A lone 0xFF in the last byte also ends the walk, since a two-byte mark no longer fits
        // there. Reaching the slot's end without a mark is accepted too.
        if (IsEndMark(pos) || (pos + 1 == m_length && m_data[pos] == 0xFF)) return true;
        size_t size = 0;
        if (wordSize) {
            WORD w;
            if (!GetWord(pos, w)) return false;
            size = w;
        } else {
            size = m_data[pos];
        }
        // A record's size includes its own size field. Size 0 is refused even if minSize allows
        // it, because pos would never advance.
        if (size < minSize || size == 0 || At(pos, size) == nullptr) return false;
        if (!visit(pos, size)) return false;
        pos += size;
    }
    return true;
}

// --- the form constants' copy and the record writers -----------------------------------------

namespace smd {

namespace {

// The field is padded with spaces and has no terminator; longer codes are cut to 6 bytes.
void PutCode(char (&field)[6], const CString& text) {
    std::memset(field, ' ', sizeof field);
    const size_t n = std::min(static_cast<size_t>(text.GetLength()), sizeof field);
    std::memcpy(field, static_cast<LPCSTR>(text), n);
}

bool IsAsciiAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiAlnum(char c) { return IsAsciiAlpha(c) || (c >= '0' && c <= '9'); }

}  // namespace

void PrepareConstCopy(tagmedConst& copy, int scriptPaperSize) {
    // Doubles the listed words in place, keeping 16 bits, so it must run just once on each copy.
    // The paper sizes at 384 and 386 are doubled here as well and survive only when
    // scriptPaperSize is 9.
    for (int at : {20, 22, 98, 108, 110, 152, 154, 256, 384, 386, 388, 390, 392, 394})
        copy.SetWord(at, static_cast<uint16_t>(copy.Word(at) * 2));
    if (scriptPaperSize == 6) {
        copy.SetWord(386, 5670);  // 100 mm by 148 mm at 1/1440 inch
        copy.SetWord(384, 8392);
    } else if (scriptPaperSize != 9) {
        copy.SetWord(386, 0);
        copy.SetWord(384, 0);
    }
    copy.SetByte(26, 0);
    copy.SetByte(418, 0);
    copy.SetByte(419, 0);
}

bool PutGrpIdx(CSmdSlotWriter& w, const CString& name, size_t grpRecOffset) {
    medGrpIdx e;
    PutCode(e.szName, name);
    // An odd record offset fails in MakeRef, and then nothing is written.
    return MakeRef(Ref::Half, grpRecOffset, e.wGroupRec) && w.Put(e) != nullptr;
}

bool PutItemIdx(CSmdSlotWriter& w, const CString& code, WORD ref) {
    medItemIdx e;
    PutCode(e.szCode, code);
    e.wRecord = ref;
    return w.Put(e) != nullptr;
}

bool PutExtStr(CSmdSlotWriter& w, const CString& text, BYTE flags) {
    const size_t len = static_cast<size_t>(text.GetLength());
    const size_t n = len < 2 ? 1 : len;
    // The text is padded to an even length of at least 2, plus 6 bytes. Lengths 0 to 2 give a
    // record of 8 and length 3 gives 10. As the size must fit in one byte, the longest text is 248
    // characters.
    const size_t size = (n + 1) / 2 * 2 + 6;
    if (size > 0xFF || size > w.GetRoom()) return false;
    BYTE* rec = w.PutZero(size);
    rec[0] = static_cast<BYTE>(size);
    rec[1] = flags;
    std::memcpy(rec + sizeof(medExtStr), static_cast<LPCSTR>(text), len);
    return true;
}

BYTE DateStrFlags(WORD dateatr) {
    // Moves bit 0x8000 to 0x80 and bit 0x0100 to 0x40, so 0x8100 becomes 0xC0; other bits are
    // dropped.
    return static_cast<BYTE>(((dateatr & 0x8000) ? 0x80 : 0) | ((dateatr & 0x0100) ? 0x40 : 0));
}

bool PutRadioEntry(CSmdSlotWriter& w, WORD group, const CString& name, bool inputCheck) {
    const size_t len = static_cast<size_t>(name.GetLength());
    // Rounds up to the next multiple of four, adding 1 to 4 zero bytes: length 3 gives 4, and
    // length 4 gives 8.
    const size_t field = len + 4 - len % 4;  // always room for the end mark
    // Entry and name are checked together, so the writes below cannot fail halfway and PutZero's
    // result can be used directly.
    if (field > 0xFFFF || sizeof(medRadioEntry) + field > w.GetRoom()) return false;
    medRadioEntry e{};
    e.wGroup = static_cast<WORD>(group & 0x7FFF);
    e.wNameSize = static_cast<WORD>(field);
    e.bFlags = inputCheck ? 0x40 : 0;
    w.Put(e);
    std::memcpy(w.PutZero(field), static_cast<LPCSTR>(name), len);
    return true;
}

bool PutNameEntry(CSmdSlotWriter& w, const CString& code, const CString& name) {
    const size_t len = static_cast<size_t>(name.GetLength());
    // The name is stored without a terminator, so bLength alone marks its end and limits it to 255
    // bytes.
    if (len > 0xFF || sizeof(medNameEntry) + len > w.GetRoom()) return false;
    medNameEntry e{};
    PutCode(e.szCode, code);
    e.bFlag = name.IsEmpty() || IsAsciiAlnum(name.GetAt(0)) ? 1 : 0;
    e.bLength = static_cast<BYTE>(len);
    w.Put(e);
    w.Put(static_cast<LPCSTR>(name), len);
    return true;
}

bool PutColorTable(CSmdSlotWriter& w, const COLORREF (&colors)[16]) {
    medColorTbl t{};
    t.wLength = kColorTblLength;
    for (int k = 0; k < 16; ++k)
        t.aColor[k] = {0, GetRValue(colors[k]), GetGValue(colors[k]), GetBValue(colors[k])};
    return w.Put(t) != nullptr;
}

bool PutBlockLayout(CSmdSlotWriter& w, const CBlockInfo& blocks, int formWidth) {
    tagDangInf dang;
    blocks.GetContent(&dang);
    // The room for all widths is checked up front, so a layout is never written in part.
    if (sizeof dang + static_cast<size_t>(dang.count) * sizeof(medBlockWidth) > w.GetRoom()) return false;
    w.Put(dang);
    for (int i = 0; i < dang.count; ++i) {
        medBlockWidth e{};
        e.wWidth = static_cast<WORD>(blocks.GetBlockWidth(i, formWidth) * 2);
        w.Put(e);
    }
    return true;
}

// The top bit of the result asks for the long form. Kind 2 goes by length alone, with a limit of
// 8. Other kinds get 0 only for an empty name or one of up to 8 ASCII letters and digits starting
// with a letter: ABC1 gives 0x00, 1ABC gives 0xC0.
BYTE OutNameForm(int kind, const CString& name) {
    const int len = name.GetLength();
    if (kind == 2) return len <= 8 ? 0x41 : 0xC1;
    bool plain = len == 0 || (len <= 8 && IsAsciiAlpha(name.GetAt(0)));
    for (int i = 1; plain && i < len; ++i) plain = IsAsciiAlnum(name.GetAt(i));
    return plain ? 0x00 : 0xC0;
}

bool WriteOutName(tagICNVWK& slot, int kind, const CString& name) {
    const size_t length = slot.pData != nullptr ? slot.wLength : 0;
    if (length < sizeof(medOutName)) return false;
    const BYTE form = OutNameForm(kind, name);
    const bool longForm = (form & 0x80) != 0;
    std::memset(slot.pData, 0, length);
    medOutName head{};
    // In the long form a slot of more than 254 bytes stores 255 here and its real length in
    // wLongLength: 300 gives 255 and 300. In the short form wLongLength is 0.
    head.bLength = static_cast<BYTE>(longForm && length > 254 ? 255 : length & 0xFF);
    head.bForm = form;
    head.wLongLength = static_cast<WORD>(longForm ? length : 0);
    std::memcpy(slot.pData, &head, sizeof head);
    CString upper = name;
    upper.MakeUpper();
    // A name longer than the space behind the head is cut; after a shorter one the zeros from the
    // memset remain.
    const size_t n = std::min(static_cast<size_t>(upper.GetLength()), length - sizeof head);
    std::memcpy(slot.pData + sizeof head, static_cast<LPCSTR>(upper), n);
    return true;
}

size_t FontTableSize(const FontName* fonts, size_t count) {
    size_t size = sizeof(medFontHead) + count * sizeof(medFontEntry);
    // Each name takes one more byte for its terminating zero. The total is then rounded up to a
    // multiple of four, so 29 becomes 32.
    for (size_t i = 0; i < count; ++i) size += static_cast<size_t>(fonts[i].name.GetLength()) + 1;
    return (size + 3) / 4 * 4;
}

bool WriteFontTable(tagICNVWK& slot, const FontName* fonts, size_t count) {
    const size_t length = slot.pData != nullptr ? slot.wLength : 0;
    const size_t head = sizeof(medFontHead) + count * sizeof(medFontEntry);
    if (FontTableSize(fonts, count) > length || head > 0xFFFF) return false;
    std::memset(slot.pData, 0, length);
    // The first word covers header and entries, the second everything after them, including unused
    // space at the slot's end.
    const medFontHead h{static_cast<WORD>(head), static_cast<WORD>(length - head)};
    std::memcpy(slot.pData, &h, sizeof h);
    size_t name = head;
    for (size_t i = 0; i < count; ++i) {
        // Name positions count from the slot's start, as the checker expects, so the first name
        // lies at head.
        const medFontEntry e{fonts[i].number, 0, static_cast<WORD>(name)};
        std::memcpy(slot.pData + sizeof h + i * sizeof e, &e, sizeof e);
        const size_t n = static_cast<size_t>(fonts[i].name.GetLength());
        std::memcpy(slot.pData + name, static_cast<LPCSTR>(fonts[i].name), n);
        // Stepping over one extra byte leaves a zero from the memset as the terminator.
        name += n + 1;
    }
    return true;
}

}  // namespace smd
