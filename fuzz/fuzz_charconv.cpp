// Fuzzes every character conversion: the platform's conversions between
// CP932, UTF-8, UTF-16, EUC-JP (vendor variant) and UCS-2 in both byte orders,
// its MultiByteToWideChar/WideCharToMultiByte, and qivcharconv's converters,
// each pair in both directions. The first input byte picks the pair, the rest
// is the text. Checks, beyond memory errors:
//   - a strict conversion either succeeds or names an offset inside the input;
//   - a lossy conversion equals the strict one when that succeeds and
//     replaces at least one character when it does not;
//   - converting back and forth once more changes nothing further;
//   - the wide-character calls report the size they then fill exactly, and
//     fail without writing when the buffer is one short;
//   - qivcharconv agrees byte for byte with the platform on the same pair
//     and never writes beyond the room it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "plat/sjis.h"
#include "qivcharconv.h"

namespace {

using plat::sjis::ConvStatus;
using plat::sjis::Encoding;

constexpr Encoding kEncodings[] = {Encoding::Cp932,   Encoding::Utf8,   Encoding::Utf16,
                                   Encoding::EucJpMs, Encoding::Ucs2Le, Encoding::Ucs2Be};
constexpr int kCount = static_cast<int>(sizeof(kEncodings) / sizeof(kEncodings[0]));

// qivcharconv's names of the same code sets (UTF-16 has none there).
const char* LibraryName(Encoding e) {
    switch (e) {
    case Encoding::Cp932: return "sjis";
    case Encoding::Utf8: return "UTF8";
    case Encoding::EucJpMs: return "u90";
    case Encoding::Ucs2Le: return "UCS2LE";
    case Encoding::Ucs2Be: return "UCS2";
    case Encoding::Utf16: return nullptr;
    }
    return nullptr;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

void PlatformPair(Encoding from, Encoding to, std::string_view in) {
    std::string strict;
    plat::sjis::ConvResult r = plat::sjis::Convert(from, to, in, strict);
    Check(r.status != ConvStatus::Unavailable);
    size_t replaced = 0;
    std::string lossy = plat::sjis::ConvertLossy(from, to, in, &replaced);
    if (r) {
        Check(lossy == strict && replaced == 0);
        std::string back, again;
        if (plat::sjis::Convert(to, from, strict, back)) {
            Check(static_cast<bool>(plat::sjis::Convert(from, to, back, again)));
            Check(again == strict);
        }
    } else {
        Check(strict.empty() && r.errorOffset < in.size());
        Check(replaced > 0);
    }
}

// Converts with the library into a buffer of exactly `room` bytes on the heap,
// so that a write beyond it is caught.
int LibraryConvert(PRCVHANDLE h, std::string_view in, int room, std::string& out) {
    std::vector<char> buffer(static_cast<size_t>(room > 0 ? room : 1));
    char* dst = buffer.data();
    int left = room;
    int n = PrCvCharConv(h, in.data(), static_cast<int>(in.size()), &dst, &left);
    if (n >= 0) {
        Check(dst == buffer.data() + n && left == room - n);
        out.assign(buffer.data(), static_cast<size_t>(n));
    } else {
        Check(dst == buffer.data() && left == room);
    }
    return n;
}

void LibraryPair(Encoding from, Encoding to, std::string_view in) {
    const char* fromName = LibraryName(from);
    const char* toName = LibraryName(to);
    if (fromName == nullptr || toName == nullptr) return;
    int detail = -1;
    PRCVHANDLE h = PrCvStartCharConv(toName, fromName, &detail);
    Check(h != nullptr && detail == PRCV_DETAIL_OK);
    std::string expected;
    bool ok = static_cast<bool>(plat::sjis::Convert(from, to, in, expected));
    std::string out;
    int room = static_cast<int>(in.size() * 4 + 8);
    int n = LibraryConvert(h, in, room, out);
    Check(ok ? n >= 0 && out == expected : n == PRCV_ERR_INVALID);
    if (ok && n > 0) Check(LibraryConvert(h, in, n - 1, out) == PRCV_ERR_ROOM);
    Check(PrCvEndCharConv(h) == 0);
}

// MultiByteToWideChar and WideCharToMultiByte: the size asked for first is
// the size filled; one unit short fails with nothing written past it.
void WideCalls(std::string_view in, UINT codePage, DWORD flags) {
    int units = MultiByteToWideChar(codePage, flags, in.data(), static_cast<int>(in.size()), nullptr, 0);
    if (units <= 0) return;
    std::vector<WCHAR> wide(static_cast<size_t>(units));
    Check(MultiByteToWideChar(codePage, flags, in.data(), static_cast<int>(in.size()), wide.data(), units) ==
          units);
    if (units > 1) {
        std::vector<WCHAR> shortBuffer(static_cast<size_t>(units - 1));
        Check(MultiByteToWideChar(codePage, flags, in.data(), static_cast<int>(in.size()), shortBuffer.data(),
                                  units - 1) == 0);
    }
    BOOL usedDefault = FALSE;
    int bytes = WideCharToMultiByte(codePage, 0, wide.data(), units, nullptr, 0, nullptr, &usedDefault);
    Check(bytes > 0);
    std::vector<char> narrow(static_cast<size_t>(bytes));
    Check(WideCharToMultiByte(codePage, 0, wide.data(), units, narrow.data(), bytes, nullptr, nullptr) ==
          bytes);
    if (bytes > 1) {
        std::vector<char> shortBuffer(static_cast<size_t>(bytes - 1));
        Check(WideCharToMultiByte(codePage, 0, wide.data(), units, shortBuffer.data(), bytes - 1, nullptr,
                                  nullptr) == 0);
    }
    // Text that converted strictly comes back as the canonical form of itself.
    if (flags & MB_ERR_INVALID_CHARS) {
        std::string canonical;
        Encoding e = codePage == CP_UTF8 ? Encoding::Utf8 : Encoding::Cp932;
        std::string viaUtf16;
        Check(static_cast<bool>(plat::sjis::Convert(e, Encoding::Utf16, in, viaUtf16)));
        Check(static_cast<bool>(plat::sjis::Convert(Encoding::Utf16, e, viaUtf16, canonical)));
        Check(!usedDefault && std::string_view(narrow.data(), narrow.size()) == canonical);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int pair = data[0] % (kCount * kCount);
    const Encoding from = kEncodings[pair / kCount];
    const Encoding to = kEncodings[pair % kCount];
    std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);

    PlatformPair(from, to, in);
    LibraryPair(from, to, in);
    if (from == Encoding::Cp932 || from == Encoding::Utf8) {
        UINT codePage = from == Encoding::Utf8 ? CP_UTF8 : 932;
        WideCalls(in, codePage, (data[0] & 0x80) ? MB_ERR_INVALID_CHARS : 0);
    }
    return 0;
}
