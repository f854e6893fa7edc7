// Encoding and decoding of the ".pmd" container.
#include "pmdformat.h"

#include <boost/crc.hpp>
#include <cstring>

namespace qivcodeconv {

namespace {

// Header fields (byte offsets).
constexpr size_t kOffVersion = 8;
constexpr size_t kOffHeaderSize = 10;
constexpr size_t kOffOption = 12;
constexpr size_t kOffLevel = 13;
constexpr size_t kOffSlotCount = 14;
constexpr size_t kOffDataLength = 16;
constexpr size_t kOffReserved = 20;  // to the header's end: zero
// Directory entry fields.
constexpr size_t kEntSlot = 0;
constexpr size_t kEntLength = 2;
constexpr size_t kEntCount = 4;
constexpr size_t kEntReserved = 6;

// Low byte first, written byte by byte, so neither the host's byte order nor the alignment of `p`
// matters.
void PutWord(BYTE* p, WORD v) {
    p[0] = static_cast<BYTE>(v & 0xFF);
    p[1] = static_cast<BYTE>(v >> 8);
}
void PutDword(BYTE* p, DWORD v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>((v >> (8 * i)) & 0xFF);
}
WORD GetWord(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
DWORD GetDword(const BYTE* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

DWORD CheckSum(const BYTE* bytes, size_t size) {
    boost::crc_32_type crc;
    crc.process_bytes(bytes, size);
    return crc.checksum();
}

}  // namespace

// Works in two passes: the first picks the slots and adds up their lengths, the second fills a
// buffer of exactly that size. `out` is replaced only on success.
int EncodePmd(BYTE option, BYTE level, const tagICNVWK* table, std::vector<BYTE>& out) {
    // Stored slots: those with data. A slot with bytes but no data is a
    // caller's fault that would lose those bytes silently.
    std::vector<WORD> numbers;
    size_t dataLength = 0;
    for (WORD n = 0; n < CNVWK_FILE_SLOTS; ++n) {
        const tagICNVWK& slot = table[n];
        if (slot.pData == nullptr) {
            if (slot.wLength != 0) return FCCNV_ERR_ARGUMENT;
            // An unused slot gets no directory entry, so its wCount is not stored.
            continue;
        }
        // The loop runs upwards, which gives the ascending order that DecodePmd insists on. A slot
        // with a pointer and length 0 is listed too and so stays distinct from an unused one.
        numbers.push_back(n);
        dataLength += slot.wLength;
    }

    const size_t dirSize = numbers.size() * kPmdEntrySize;
    // The zero fill supplies the reserved bytes, which are not written below. Two slots of 4 and 6
    // bytes give 32 + 16 + 10 + 4 = 62 bytes.
    std::vector<BYTE> bytes(kPmdHeaderSize + dirSize + dataLength + kPmdCheckSize, 0);
    BYTE* head = bytes.data();
    std::memcpy(head, kPmdMagic, sizeof kPmdMagic);
    PutWord(head + kOffVersion, kPmdVersion);
    PutWord(head + kOffHeaderSize, static_cast<WORD>(kPmdHeaderSize));
    head[kOffOption] = option;
    head[kOffLevel] = level;
    PutWord(head + kOffSlotCount, static_cast<WORD>(numbers.size()));
    PutDword(head + kOffDataLength, static_cast<DWORD>(dataLength));

    BYTE* entry = head + kPmdHeaderSize;
    BYTE* data = entry + dirSize;
    for (WORD n : numbers) {
        const tagICNVWK& slot = table[n];
        PutWord(entry + kEntSlot, n);
        PutWord(entry + kEntLength, slot.wLength);
        PutWord(entry + kEntCount, slot.wCount);
        entry += kPmdEntrySize;
        if (slot.wLength != 0) std::memcpy(data, slot.pData, slot.wLength);
        data += slot.wLength;
    }
    // `data` has now reached the last four bytes. The sum covers everything before them, header
    // and directory included.
    PutDword(data, CheckSum(bytes.data(), bytes.size() - kPmdCheckSize));
    out = std::move(bytes);
    return FCCNV_OK;
}

int DecodePmd(const BYTE* bytes, size_t size, PmdImage& image) {
    if (bytes == nullptr || size < sizeof kPmdMagic) return FCR_ERR_SIZE;
    if (std::memcmp(bytes, kPmdMagic, sizeof kPmdMagic) != 0) return FCR_ERR_MAGIC;
    // From here on the whole header can be read. A file of 8 to 35 bytes with the right magic ends
    // here.
    if (size < kPmdHeaderSize + kPmdCheckSize) return FCR_ERR_SIZE;

    const WORD version = GetWord(bytes + kOffVersion);
    // A newer version is reported before the layout is judged, since the checks below hold for
    // this layout only.
    if (version > kPmdVersion) return FCR_ERR_VERSION;
    const size_t slotCount = GetWord(bytes + kOffSlotCount);
    if (version == 0 || GetWord(bytes + kOffHeaderSize) != kPmdHeaderSize || slotCount > CNVWK_FILE_SLOTS)
        return FCR_ERR_DIRECTORY;
    for (size_t i = kOffReserved; i < kPmdHeaderSize; ++i)
        if (bytes[i] != 0) return FCR_ERR_DIRECTORY;

    // Every size below is bounded (100 entries, a 32-bit data length), so the
    // sum cannot wrap on a 64-bit size_t.
    const size_t dataLength = GetDword(bytes + kOffDataLength);
    const size_t dirSize = slotCount * kPmdEntrySize;
    // The size must match exactly, so both a cut file and trailing bytes are refused. It also
    // proves that the directory and the check sum lie inside the buffer before they are read.
    if (size > kPmdMaxSize || size != kPmdHeaderSize + dirSize + dataLength + kPmdCheckSize)
        return FCR_ERR_SIZE;
    if (GetDword(bytes + size - kPmdCheckSize) != CheckSum(bytes, size - kPmdCheckSize))
        return FCR_ERR_CHECKSUM;

    // Filled apart from `image`, which therefore keeps its old content when an entry is refused.
    PmdImage result;
    result.option = bytes[kOffOption];
    result.level = bytes[kOffLevel];
    result.data = bytes + kPmdHeaderSize + dirSize;
    result.dataLength = dataLength;
    result.slotList.reserve(slotCount);
    const BYTE* entry = bytes + kPmdHeaderSize;
    // The directory stores no offsets: slot data lies back to back, and `pos` is the sum of the
    // lengths so far.
    size_t pos = 0;
    for (size_t i = 0; i < slotCount; ++i, entry += kPmdEntrySize) {
        PmdSlot slot{GetWord(entry + kEntSlot), GetWord(entry + kEntLength), GetWord(entry + kEntCount), pos};
        // Strictly ascending numbers also rule out a slot listed twice.
        const bool ascending = result.slotList.empty() || slot.number > result.slotList.back().number;
        // `pos` never exceeds dataLength, so the subtraction cannot wrap. With 10 data bytes, a
        // slot of 4 followed by one of 7 fails, as 7 is more than the 6 left.
        if (slot.number >= CNVWK_FILE_SLOTS || !ascending || GetWord(entry + kEntReserved) != 0 ||
            slot.length > dataLength - pos)
            return FCR_ERR_DIRECTORY;
        pos += slot.length;
        result.slotList.push_back(slot);
    }
    // Data bytes that no slot claims are refused: lengths 4 and 5 reach only 9 of 10.
    if (pos != dataLength) return FCR_ERR_DIRECTORY;
    image = std::move(result);
    return FCCNV_OK;
}

}  // namespace qivcodeconv
