// The ".pmd" container (docs/formats/pmd.md): the slots of a work area with a
// header, a slot directory and a check sum. Encoding and decoding work on
// bytes in memory; the entries of codeconv.cpp do the file side.
#pragma once

#include <cstddef>
#include <vector>

#include "qivcodeconv.h"

namespace qivcodeconv {

inline constexpr BYTE kPmdMagic[8] = {'Q', 'P', 'M', 'D', 0x0D, 0x0A, 0x1A, 0x0A};
inline constexpr WORD kPmdVersion = 1;
inline constexpr size_t kPmdHeaderSize = 32;
inline constexpr size_t kPmdEntrySize = 8;
inline constexpr size_t kPmdCheckSize = 4;
// The largest file: every slot number with a full slot.
inline constexpr size_t kPmdMaxSize =
    kPmdHeaderSize + CNVWK_FILE_SLOTS * (kPmdEntrySize + 0xFFFF) + kPmdCheckSize;

// One slot of a decoded file: where its bytes lie in the data area.
struct PmdSlot {
    WORD number;
    WORD length;
    WORD count;
    size_t dataOffset;  // from the start of the data area
};

struct PmdImage {
    BYTE option = 0;
    BYTE level = 0;
    std::vector<PmdSlot> slotList;  // ascending slot numbers
    const BYTE* data = nullptr;     // the data area inside the decoded bytes
    size_t dataLength = 0;
};

// The file bytes of the first CNVWK_FILE_SLOTS slots of a write table.
// FCCNV_OK, or FCCNV_ERR_ARGUMENT when a slot has a length but no data.
// Throws std::bad_alloc when memory runs out.
int EncodePmd(BYTE option, BYTE level, const tagICNVWK* table, std::vector<BYTE>& out);

// Checks and decodes file bytes. Every length and position is checked against
// the bytes present before it is used; the image points into `bytes`.
// FCCNV_OK or an FCR_ERR_ code.
int DecodePmd(const BYTE* bytes, size_t size, PmdImage& image);

}  // namespace qivcodeconv
