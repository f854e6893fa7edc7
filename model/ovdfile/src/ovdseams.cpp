// The seam of the WKC text conversion. By default it is the code-conversion
// library's, with the substitutes of the overlay files: "?" and the
// full-width question mark 0x81 0x48 when reading, 0x6F and 0xA1 0xA9 when
// writing. Each thread keeps one conversion context, so that the converters
// are opened once and not for every text.
#include <algorithm>
#include <array>
#include <climits>

#include "ovdfile.h"
#include "qivcodeconv.h"

namespace {

struct ThreadContext {
    std::array<unsigned char, WKC_CONTEXT_SIZE> block{};
    ~ThreadContext() { miconv_relase(block.data()); }
};

void* Context() {
    thread_local ThreadContext context;
    return context.block.data();
}

int Clamp(size_t n) { return static_cast<int>(std::min<size_t>(n, INT_MAX)); }

// A failed conversion (an unknown mode, iconv without the code pages) writes
// nothing, which the readers and the writer treat as a text they cannot keep.
size_t Answer(int result, int converted, bool* substituted) {
    if (substituted != nullptr) *substituted = result > 0 && (result & WKC_SUBSTITUTED) != 0;
    return result < 0 ? 0 : static_cast<size_t>(converted);
}

size_t LibraryToSjis(const unsigned char* in, size_t n, unsigned char* out, size_t room, bool* substituted, int mode) {
    int converted = 0;
    const int r = ebwkctosjis(in, Clamp(n), out, Clamp(room), &converted, 1, 2, "?", "\x81\x48", mode, Context());
    return Answer(r, converted, substituted);
}

size_t LibraryFromSjis(const unsigned char* in, size_t n, unsigned char* out, size_t room, bool* substituted,
                       int mode) {
    int converted = 0;
    const int r = sjistoebwkc(in, Clamp(n), out, Clamp(room), &converted, 1, 2, "\x6F", "\xA1\xA9", mode, Context());
    return Answer(r, converted, substituted);
}

const ovdfile::WkcConverter kLibrary{LibraryToSjis, LibraryFromSjis};
const ovdfile::WkcConverter* g_converter = &kLibrary;

}  // namespace

namespace ovdfile {

void SetWkcConverter(const WkcConverter* converter) { g_converter = converter != nullptr ? converter : &kLibrary; }

const WkcConverter& CurrentWkcConverter() { return *g_converter; }

}  // namespace ovdfile
