// The WKC text conversion of the printer overlays, over iconv. Every
// character is converted on its own from the converter's initial state, so
// that a character without a counterpart becomes its substitute and the rest
// of the text still converts, and so that the shift state of the stateful
// host code page never leaks from one character into the next.
#include <iconv.h>

#include <cstdint>
#include <cstring>

#include "qivcodeconv.h"

namespace {

constexpr BYTE kShiftIn = 0x28;   // into double-byte characters
constexpr BYTE kShiftOut = 0x29;  // back to single-byte characters
constexpr uint32_t kMagic = 0x574B4331u;

// The four conversions, and a decoder of plain Shift-JIS that tells the
// characters of the strict mode from the Windows code page's extensions.
enum Conversion { kWkcDoubleToSjis, kWkcSingleToSjis, kSjisToWkcDouble, kSjisToWkcSingle, kPlainSjis, kConversions };

// What a context block holds. It is copied in and out of the caller's block,
// which need not be aligned for it.
struct Context {
    uint32_t magic;
    iconv_t cd[kConversions];
};
static_assert(sizeof(Context) <= WKC_CONTEXT_SIZE, "the converters fit the caller's context block");

const iconv_t kClosed = reinterpret_cast<iconv_t>(-1);

void Close(Context& c) {
    for (iconv_t& cd : c.cd) {
        if (cd != kClosed) iconv_close(cd);
        cd = kClosed;
    }
}

// Opens the conversions; false (and nothing open) when iconv lacks one of
// them. Both modes convert through the Windows code page: glibc's plain
// Shift-JIS and EUC-JP-MS disagree on the Unicode of a few JIS X 0208 symbols
// (the wave dash among them), so plain Shift-JIS only filters.
bool Open(Context& c) {
    c.magic = kMagic;
    c.cd[kWkcDoubleToSjis] = iconv_open("CP932", "EUC-JP-MS");
    c.cd[kWkcSingleToSjis] = iconv_open("CP932", "IBM930");
    c.cd[kSjisToWkcDouble] = iconv_open("EUC-JP-MS", "CP932");
    c.cd[kSjisToWkcSingle] = iconv_open("IBM930", "CP932");
    c.cd[kPlainSjis] = iconv_open("UTF-32LE", "SHIFT_JIS");
    for (iconv_t cd : c.cd) {
        if (cd == kClosed) {
            Close(c);
            c.magic = 0;
            return false;
        }
    }
    return true;
}

// The context of a block with its converters open. A block that was zeroed
// (or released) opens them on its first conversion.
bool Acquire(void* block, Context& c) {
    std::memcpy(&c, block, sizeof c);
    if (c.magic == kMagic) return true;
    for (iconv_t& cd : c.cd) cd = kClosed;
    const bool ok = Open(c);
    if (!ok) std::memset(&c, 0, sizeof c);
    std::memcpy(block, &c, sizeof c);
    return ok;
}

// One character from the initial state; kept only when its result is exactly
// `want` bytes (a shift sequence of the host code page, or a three-byte code
// of EUC-JP-MS, is not a character of the WKC code).
bool One(iconv_t cd, const BYTE* in, size_t n, BYTE* out, size_t want) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* ip = const_cast<char*>(reinterpret_cast<const char*>(in));
    size_t il = n;
    char* op = buffer;
    size_t ol = sizeof buffer;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return false;
    if (iconv(cd, nullptr, nullptr, &op, &ol) == static_cast<size_t>(-1)) return false;
    if (sizeof buffer - ol != want) return false;
    std::memcpy(out, buffer, want);
    return true;
}

bool EucByte(BYTE b) { return b >= 0xA1 && b != 0xFF; }
bool SjisLead(BYTE b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Whether a Shift-JIS character is one of plain Shift-JIS.
bool Plain(iconv_t cd, const BYTE* ch, size_t n) {
    BYTE unused[4];
    return One(cd, ch, n, unused, 4);
}

struct Call {
    bool strict;
    const BYTE* src;
    size_t n;
    BYTE* dst;
    size_t room;
    const char* sbSub;
    const char* dbSub;
};

bool Valid(const unsigned char* src, int srcLen, unsigned char* dst, int dstSize, int* converted, int sbLen,
           int dbLen, const char* sbSub, const char* dbSub, int mode, void* context) {
    if (converted != nullptr) *converted = 0;
    return (src != nullptr || srcLen == 0) && srcLen >= 0 && (dst != nullptr || dstSize == 0) && dstSize >= 0 &&
           converted != nullptr && sbLen == 1 && dbLen == 2 && sbSub != nullptr && dbSub != nullptr &&
           (mode == WKC_MODE_ADJUST || mode == WKC_MODE_STRICT) && context != nullptr;
}

int ToSjis(const Call& a, const Context& c, int* converted) {
    int flags = 0;
    bool dbcs = true;
    size_t i = 0, w = 0;
    while (i < a.n) {
        const BYTE b = a.src[i];
        if (b == kShiftIn || b == kShiftOut) {
            dbcs = b == kShiftIn;
            ++i;
            continue;
        }
        BYTE ch[2];
        const size_t len = dbcs ? 2 : 1;
        bool ok = false;
        if (dbcs && i + 1 < a.n)
            ok = EucByte(b) && EucByte(a.src[i + 1]) && One(c.cd[kWkcDoubleToSjis], a.src + i, 2, ch, 2);
        else if (!dbcs)
            ok = One(c.cd[kWkcSingleToSjis], a.src + i, 1, ch, 1);
        if (ok && a.strict) ok = Plain(c.cd[kPlainSjis], ch, len);
        const size_t take = dbcs && i + 1 < a.n ? 2 : 1;  // a lone byte at the end is half a character
        if (!ok) {
            std::memcpy(ch, dbcs ? a.dbSub : a.sbSub, len);
            flags |= WKC_SUBSTITUTED;
        }
        if (w + len > a.room) {
            flags |= WKC_TRUNCATED;
            break;
        }
        std::memcpy(a.dst + w, ch, len);
        w += len;
        i += take;
    }
    *converted = static_cast<int>(w);
    return flags;
}

int FromSjis(const Call& a, const Context& c, int* converted) {
    int flags = 0;
    bool dbcs = true;
    size_t i = 0, w = 0;
    while (i < a.n) {
        const bool wide = SjisLead(a.src[i]) && i + 1 < a.n;
        BYTE ch[2];
        const size_t len = wide ? 2 : 1;
        bool ok = !a.strict || Plain(c.cd[kPlainSjis], a.src + i, len);
        if (ok && wide)
            ok = One(c.cd[kSjisToWkcDouble], a.src + i, 2, ch, 2) && EucByte(ch[0]) && EucByte(ch[1]);
        else if (ok)
            ok = One(c.cd[kSjisToWkcSingle], a.src + i, 1, ch, 1) && ch[0] != kShiftIn && ch[0] != kShiftOut;
        if (!ok) {
            std::memcpy(ch, wide ? a.dbSub : a.sbSub, len);
            flags |= WKC_SUBSTITUTED;
        }
        const bool shift = wide != dbcs;
        if (w + len + (shift ? 1 : 0) > a.room) {
            flags |= WKC_TRUNCATED;
            break;
        }
        if (shift) a.dst[w++] = wide ? kShiftIn : kShiftOut;
        dbcs = wide;
        std::memcpy(a.dst + w, ch, len);
        w += len;
        i += len;
    }
    *converted = static_cast<int>(w);
    return flags;
}

template <typename Direction>
int Convert(Direction direction, const unsigned char* src, int srcLen, unsigned char* dst, int dstSize,
            int* converted, int sbLen, int dbLen, const char* sbSub, const char* dbSub, int mode, void* context) {
    if (!Valid(src, srcLen, dst, dstSize, converted, sbLen, dbLen, sbSub, dbSub, mode, context))
        return WKC_ERR_ARGUMENT;
    Context c;
    if (!Acquire(context, c)) return WKC_ERR_CONVERTER;
    const Call a{mode == WKC_MODE_STRICT, src, static_cast<size_t>(srcLen), dst, static_cast<size_t>(dstSize), sbSub, dbSub};
    return direction(a, c, converted);
}

}  // namespace

extern "C" {

int ebwkctosjis(const unsigned char* src, int srcLen, unsigned char* dst, int dstSize, int* converted, int sbLen,
                int dbLen, const char* sbSub, const char* dbSub, int mode, void* context) {
    return Convert(ToSjis, src, srcLen, dst, dstSize, converted, sbLen, dbLen, sbSub, dbSub, mode, context);
}

int sjistoebwkc(const unsigned char* src, int srcLen, unsigned char* dst, int dstSize, int* converted, int sbLen,
                int dbLen, const char* sbSub, const char* dbSub, int mode, void* context) {
    return Convert(FromSjis, src, srcLen, dst, dstSize, converted, sbLen, dbLen, sbSub, dbSub, mode, context);
}

int miconv_relase(void* context) {
    if (context == nullptr) return WKC_ERR_ARGUMENT;
    Context c;
    std::memcpy(&c, context, sizeof c);
    if (c.magic == kMagic) Close(c);
    std::memset(context, 0, WKC_CONTEXT_SIZE);
    return 0;
}

}  // extern "C"
