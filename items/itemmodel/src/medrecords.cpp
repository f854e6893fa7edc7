// Bounded readers and writers of the item records: every length read from a
// record is clamped to the bytes present, every write is checked against the
// capacity of its buffer.
#include "medrecords.h"

#include <cstring>
#include <string_view>

#include "plat/sjis.h"

namespace qivitems::medrec {

namespace {

WORD ReadWord(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
DWORD ReadDword(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}
void WriteWord(BYTE* p, size_t v) {
    p[0] = static_cast<BYTE>(v & 0xFF);
    p[1] = static_cast<BYTE>((v >> 8) & 0xFF);
}
void WriteDword(BYTE* p, size_t v) {
    WriteWord(p, v & 0xFFFF);
    WriteWord(p + 2, (v >> 16) & 0xFFFF);
}

// The text of 'n' bytes at 'p' up to its first zero byte, cut so that it
// does not end inside a double-byte character.
CString BoundedText(const char* p, size_t n) {
    const void* zero = std::memchr(p, 0, n);
    size_t len = zero ? static_cast<size_t>(static_cast<const char*>(zero) - p) : n;
    // A lead byte at the end has lost its trail byte to the field's end.
    std::string_view s(p, len);
    if (len > 0 && plat::sjis::IsLeadByte(static_cast<unsigned char>(p[len - 1])) &&
        plat::sjis::IsCharBoundary(s, len - 1))
        --len;
    return CString(p, static_cast<int>(len));
}

}  // namespace

bool ReadFixed(const void* src, size_t avail, void* record, size_t recordSize) {
    if (src == nullptr || avail < recordSize) {
        std::memset(record, 0, recordSize);
        return false;
    }
    std::memcpy(record, src, recordSize);
    return true;
}

// --- text records ---------------------------------------------------------------------

size_t TextRecordSize(size_t len) { return len + 8 - ((len + 4) % 4); }

int WriteTextRecord(void* record, size_t capacity, const CString& text) {
    const size_t len = static_cast<size_t>(text.GetLength());
    const size_t size = TextRecordSize(len);
    if (record == nullptr || size > capacity || size > 0xFFFF) return 0;
    BYTE* p = static_cast<BYTE*>(record);
    WriteWord(p, size);
    std::memcpy(p + sizeof(tagEdTextRec), text.c_str(), len);
    return static_cast<int>(size);
}

bool ReadTextRecord(const void* record, size_t avail, CString& text) {
    text.Empty();
    if (record == nullptr || avail < sizeof(tagEdTextRec)) return false;
    const BYTE* p = static_cast<const BYTE*>(record);
    size_t size = ReadWord(p);
    if (size < sizeof(tagEdTextRec)) return false;
    if (size > avail) size = avail;
    text = BoundedText(reinterpret_cast<const char*>(p + sizeof(tagEdTextRec)), size - sizeof(tagEdTextRec));
    return true;
}

size_t ChipHelpTextLen(size_t len) { return len + 4 - ((len + 10) % 4); }

int WriteChipHelp(void* record, size_t capacity, const char* head, const CString& text) {
    const size_t len = static_cast<size_t>(text.GetLength());
    const size_t n = ChipHelpTextLen(len);
    const size_t size = sizeof(tagChipHelpS) + n;
    if (record == nullptr || size > capacity || n > 0xFFFF) return 0;
    BYTE* p = static_cast<BYTE*>(record);
    // The head is taken as a text of at most six bytes, so a shorter head
    // is never read beyond its terminator.
    const size_t headLen = head ? strnlen(head, 6) : 0;
    std::memcpy(p, head ? head : "", headLen);
    std::memset(p + headLen, 0, 6 - headLen);
    WriteWord(p + 8, n);
    std::memcpy(p + sizeof(tagChipHelpS), text.c_str(), len);
    return static_cast<int>(size);
}

bool ReadChipHelp(const void* record, size_t avail, CString& text) {
    text.Empty();
    if (record == nullptr || avail < sizeof(tagChipHelpS)) return false;
    const BYTE* p = static_cast<const BYTE*>(record);
    size_t n = ReadWord(p + 8);
    if (n > avail - sizeof(tagChipHelpS)) n = avail - sizeof(tagChipHelpS);
    text = BoundedText(reinterpret_cast<const char*>(p + sizeof(tagChipHelpS)), n);
    return true;
}

// --- fields ------------------------------------------------------------------------------

void PutField(char* field, size_t fieldSize, const CString& text) {
    if (field == nullptr || fieldSize == 0) return;
    std::string_view s(text.c_str(), static_cast<size_t>(text.GetLength()));
    // A text with a zero byte inside ends there, as the reader will see it.
    const size_t zero = s.find('\0');
    if (zero != std::string_view::npos) s = s.substr(0, zero);
    size_t len = plat::sjis::CutLength(s, fieldSize - 1);
    // A lead byte without its trail is no whole character: the reader
    // drops it, so the writer does too.
    if (len > 0 && plat::sjis::IsLeadByte(static_cast<unsigned char>(s[len - 1])) &&
        plat::sjis::IsCharBoundary(s, len - 1))
        --len;
    std::memcpy(field, s.data(), len);
    std::memset(field + len, 0, fieldSize - len);
}

CString GetField(const char* field, size_t fieldSize) {
    if (field == nullptr) return CString();
    return BoundedText(field, fieldSize);
}

// --- clipboard blocks ----------------------------------------------------------------------

bool WalkBlock(const void* block, size_t size, size_t recordSize, std::vector<size_t>& offsets) {
    offsets.clear();
    if (block == nullptr || recordSize < 8) return false;
    const BYTE* p = static_cast<const BYTE*>(block);
    size_t at = 0;
    for (;;) {
        if (at > size || size - at < recordSize) return false;
        if (ReadWord(p + at) != recordSize) return false;
        offsets.push_back(at);
        const size_t next = ReadDword(p + at + 4);
        if (next == 0) return true;
        // Records follow each other: a next offset that does not move past
        // this record would read it twice or loop.
        if (next < at + recordSize) return false;
        at = next;
    }
}

size_t LayoutBlock(void* block, size_t capacity, size_t recordSize, size_t count) {
    if (block == nullptr || recordSize < 8 || recordSize > 0xFFFF || count == 0) return 0;
    if (count > capacity / recordSize) return 0;
    const size_t total = recordSize * count;
    if (total > 0xFFFFFFFFu) return 0;
    BYTE* p = static_cast<BYTE*>(block);
    for (size_t i = 0; i < count; ++i) {
        BYTE* rec = p + i * recordSize;
        WriteWord(rec, recordSize);
        WriteDword(rec + 4, i + 1 < count ? (i + 1) * recordSize : 0);
    }
    return total;
}

}  // namespace qivitems::medrec
