// The seam of the WKC text conversion: the conversion library is put behind
// it once it exists; until then the bytes pass unchanged.
#include <cstring>

#include "ovdfile.h"

namespace {

size_t NoConversion(const unsigned char* in, size_t n, unsigned char* out, size_t room, bool* substituted, int) {
    const size_t k = n < room ? n : room;
    std::memcpy(out, in, k);
    if (substituted != nullptr) *substituted = false;
    return k;
}

const ovdfile::WkcConverter kPlain{NoConversion, NoConversion};
const ovdfile::WkcConverter* g_converter = &kPlain;

}  // namespace

namespace ovdfile {

void SetWkcConverter(const WkcConverter* converter) { g_converter = converter != nullptr ? converter : &kPlain; }

const WkcConverter& CurrentWkcConverter() { return *g_converter; }

}  // namespace ovdfile
