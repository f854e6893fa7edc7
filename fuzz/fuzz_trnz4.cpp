// The block decoder over any block: the first two bytes are the header, the
// rest the body. A block that decodes must code again to a block that decodes
// to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "trnz4.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static std::unique_ptr<TRNZ4_ELEM> elem = [] {
        auto e = std::make_unique<TRNZ4_ELEM>();
        trnz4_init(e.get());
        return e;
    }();
    const unsigned header = (unsigned(data[0]) << 8) | data[1];
    const int16_t stored = (header & 0x8000u) ? 1 : 0;
    // The body is exactly as long as the input, whatever the header says, so
    // the decoder's own length checks are what is exercised.
    const size_t bodyLen = size - 2;
    if (bodyLen > 0xFFFF) return 0;
    std::vector<uint8_t> body(data + 2, data + size);
    std::vector<uint8_t> plain(TRNZ4_MAXBLOCK);
    uint16_t plainLen = 0;
    if (trnz4_decode(body.data(), plain.data(), static_cast<uint16_t>(bodyLen), &plainLen, stored,
                     elem.get()) != TRNZ4_OK)
        return 0;
    if (plainLen > TRNZ4_MAXBLOCK) std::abort();
    std::vector<uint8_t> block(plainLen + 2u);
    uint16_t blockLen = 0;
    if (trnz4_encode(plain.data(), block.data(), plainLen, &blockLen, elem.get()) != TRNZ4_OK) std::abort();
    const unsigned h = (unsigned(block[0]) << 8) | block[1];
    std::vector<uint8_t> again(TRNZ4_MAXBLOCK);
    uint16_t againLen = 0;
    if (trnz4_decode(block.data() + 2, again.data(), static_cast<uint16_t>(blockLen - 2), &againLen,
                     (h & 0x8000u) ? 1 : 0, elem.get()) != TRNZ4_OK)
        std::abort();
    if (againLen != plainLen || std::memcmp(again.data(), plain.data(), plainLen) != 0) std::abort();
    return 0;
}
