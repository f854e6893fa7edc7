// Character heights of the printer overlay families.
#include "cmnqov.h"

#include <algorithm>

namespace {
// Values outside the 16-bit range are held at its ends instead of wrapping round in the cast.
unsigned short Clamp(long v) { return static_cast<unsigned short>(std::clamp<long>(v, 0, 0xFFFF)); }
}  // namespace

// A height of 200 gives 401 / 3 = 133, and GetQov2StringSize turns 133 back into 200. The codes
// are coarser than the heights, so not every height returns unchanged: 202 becomes 135 and then
// 203.
int GetQov2StringDpi(unsigned short height, unsigned short* result, unsigned char /*ovdType*/) {
    if (result == nullptr) return 0;
    *result = Clamp((static_cast<long>(height) * 2 + 1) / 3);  // 1/1440 → 1/960 inch, rounded
    return 1;
}

int GetQov5StringDpi(unsigned short height, unsigned short* result, unsigned char /*ovdType*/) {
    if (result == nullptr) return 0;
    *result = height;
    return 1;
}

// Codes above 43690 would exceed 16 bits and give 65535.
int GetQov2StringSize(unsigned short code, unsigned short* height) {
    if (height == nullptr) return 0;
    *height = Clamp((static_cast<long>(code) * 3 + 1) / 2);  // 1/960 → 1/1440 inch
    return 1;
}

int GetQov5StringSize(unsigned short code, unsigned short* height) {
    if (height == nullptr) return 0;
    *height = code;
    return 1;
}

// The pointer passed on is never null here, so the inner result needs no check.
unsigned short GetQov2StringSize(unsigned short code) {
    unsigned short h = 0;
    GetQov2StringSize(code, &h);
    return h;
}

unsigned short GetQov5StringSize(unsigned short code) {
    unsigned short h = 0;
    GetQov5StringSize(code, &h);
    return h;
}
