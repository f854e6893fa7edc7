// Fuzz target of the bitmap reader of the common library: any bytes must
// either be refused or give a header and bits that lie inside the input and
// agree with the sizes the header states.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dibitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qivcommon::DibParts parts;
    if (!qivcommon::SplitDib(bytes, parts)) return 0;
    const char* begin = bytes.data();
    auto inside = [&](std::string_view part) {
        return part.data() >= begin && part.data() + part.size() <= begin + bytes.size();
    };
    if (!inside(parts.header) || !inside(parts.bits)) std::abort();
    BITMAPINFOHEADER h;
    if (parts.header.size() < sizeof h) std::abort();
    std::memcpy(&h, parts.header.data(), sizeof h);
    if (qivcommon::DibInfoSize(h) != parts.header.size() || qivcommon::DibImageSize(h) != parts.bits.size())
        std::abort();
    return 0;
}
