// Conversions between the system's code (CP932) and the codes at its edges,
// through iconv. The converter names are the vendor-extended ones ("CP932",
// "EUC-JP-MS"): the strict JIS tables map characters the system uses, such as
// 0x817C and 0x8160, to other code points and do not round-trip them.
//
// Opening a converter is costly, so each thread keeps one open handle per
// direction and resets it before each use.
#include <iconv.h>
#include <bit>
#include <cerrno>
#include <cstring>

#include "plat/sjis.h"

namespace plat::sjis {
namespace {

// Conversions here end in Run, which answers empty and plain ASCII text itself and otherwise
// drives iconv in a loop, growing the output as needed. Convert runs it strictly: the first bad
// character stops the work, empties the output and reports where it lay. ConvertLossy runs the
// same loop but puts a replacement in place of a bad character and goes on. The named functions at
// the end choose the pair of codes, and the UTF-16 ones also pass their text through Run as raw
// bytes. Converter state is thread-local, so threads can convert at the same time without a lock.
constexpr int kEncodings = 6;
const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

const char* IconvName(Encoding e) {
    switch (e) {
    case Encoding::Cp932: return "CP932";
    case Encoding::Utf8: return "UTF-8";
    // The byte order is spelled out because the text is char16_t in native order; with plain
    // "UTF-16" iconv may add a byte order mark.
    case Encoding::Utf16: return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    case Encoding::EucJpMs: return "EUC-JP-MS";
    case Encoding::Ucs2Le: return "UCS-2LE";
    case Encoding::Ucs2Be: return "UCS-2BE";
    }
    return "";
}

class HandleCache {
public:
    HandleCache() {
        for (auto& row : m_cd)
            for (auto& cd : row) cd = kNoHandle;
    }
    ~HandleCache() {
        for (auto& row : m_cd)
            for (auto& cd : row)
                if (cd != kNoHandle) iconv_close(cd);
    }
    // A copy would close the same handles a second time.
    HandleCache(const HandleCache&) = delete;
    HandleCache& operator=(const HandleCache&) = delete;

    // The enum values serve as indexes, so they must stay below kEncodings. A failed open is
    // remembered too: an unknown pair costs one attempt per thread, and later calls get kNoHandle
    // at once. The cache keeps ownership, so callers must not close the handle.
    iconv_t Get(Encoding from, Encoding to) {
        int f = static_cast<int>(from), t = static_cast<int>(to);
        if (!m_tried[f][t]) {
            m_tried[f][t] = true;
            m_cd[f][t] = iconv_open(IconvName(to), IconvName(from));
        }
        return m_cd[f][t];
    }

private:
    iconv_t m_cd[kEncodings][kEncodings];
    bool m_tried[kEncodings][kEncodings] = {};
};

thread_local HandleCache t_handles;

// Bytes of the one character at the start of s that a lossy conversion
// replaces, so that one bad character gives one replacement.
size_t BadUnitLength(Encoding from, std::string_view s) {
    // b has no bounds check, so s must not be empty; Run calls this only while input is left.
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    auto cont = [&](size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    switch (from) {
    case Encoding::Cp932: return CharLength(s, 0);
    case Encoding::EucJpMs:
        // A lead byte counts alone when its trail bytes do not fit: A4 41 gives 1, so the 0x41 is
        // still converted as a letter.
        if (b(0) == 0x8F && s.size() >= 3 && b(1) >= 0xA1 && b(2) >= 0xA1) return 3;
        if ((b(0) == 0x8E || b(0) >= 0xA1) && s.size() >= 2 && b(1) >= 0xA1) return 2;
        return 1;
    case Encoding::Utf8: {
        // The lead byte promises a length, but only the continuation bytes really present count:
        // E3 81 41 promises 3 and gives 2, which keeps the 0x41.
        size_t n = b(0) >= 0xF0 ? 4 : b(0) >= 0xE0 ? 3 : b(0) >= 0xC0 ? 2 : 1;
        size_t i = 1;
        while (i < n && cont(i)) ++i;
        return i;
    }
    case Encoding::Utf16: {
        if (s.size() < 2) return s.size();
        char16_t u;
        std::memcpy(&u, s.data(), 2);
        // A whole surrogate pair is one character of 4 bytes. A lone half counts 2, so the unit
        // after it is still converted.
        if (u >= 0xD800 && u <= 0xDBFF && s.size() >= 4) {
            char16_t low;
            std::memcpy(&low, s.data() + 2, 2);
            if (low >= 0xDC00 && low <= 0xDFFF) return 4;
        }
        return 2;
    }
    case Encoding::Ucs2Le:
    case Encoding::Ucs2Be: return s.size() < 2 ? s.size() : 2;
    }
    return 1;
}

// The replacement character in the target code.
std::string_view Replacement(Encoding to) {
    // Static, because the returned view still points at it after the return.
    static const char16_t kU16 = 0xFFFD;
    switch (to) {
    case Encoding::Utf8: return "\xEF\xBF\xBD";
    case Encoding::Utf16: return std::string_view(reinterpret_cast<const char*>(&kU16), 2);
    case Encoding::Ucs2Le: return std::string_view("\xFD\xFF", 2);
    case Encoding::Ucs2Be: return std::string_view("\xFF\xFD", 2);
    // U+FFFD has no place in these two codes.
    case Encoding::Cp932:
    case Encoding::EucJpMs: return "?";
    }
    return "?";
}

bool IsAsciiCompatible(Encoding e) {
    return e == Encoding::Cp932 || e == Encoding::Utf8 || e == Encoding::EucJpMs;
}

bool AllAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

ConvResult Run(Encoding from, Encoding to, std::string_view in, std::string& out, bool lossy,
               size_t* replaced) {
    out.clear();
    if (replaced) *replaced = 0;
    if (in.empty()) return {};
    // Plain ASCII is the same in all three byte codes; most texts are.
    if (IsAsciiCompatible(from) && IsAsciiCompatible(to) && AllAscii(in)) {
        out.assign(in);
        return {};
    }
    iconv_t cd = t_handles.Get(from, to);
    if (cd == kNoHandle) return {ConvStatus::Unavailable, 0};
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    // A first guess, not a bound: 100 half-width katakana are 100 bytes of CP932 and get 216 bytes
    // here, but need 300 in UTF-8, so the buffer grows once to 432.
    out.resize(in.size() * 2 + 16);
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    size_t produced = 0;
    while (inLeft > 0) {
        char* outp = out.data() + produced;
        size_t outLeft = out.size() - produced;
        size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        // Saved at once, since a later library call may change errno.
        int err = errno;
        produced = static_cast<size_t>(outp - out.data());
        if (rc != static_cast<size_t>(-1)) break;
        // iconv has already moved inp and outp past what it converted, so the next turn resumes
        // there. Resizing can move the buffer, which is why outp is worked out anew from produced
        // on each turn.
        if (err == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        size_t offset = static_cast<size_t>(inp - in.data());
        if (!lossy) {
            out.clear();
            // EINVAL means the input ends inside a character, such as a lone lead byte. The offset
            // is in bytes from the start of the input.
            return {err == EINVAL ? ConvStatus::IncompleteInput : ConvStatus::InvalidInput, offset};
        }
        size_t skip = BadUnitLength(from, in.substr(offset));
        std::string_view rep = Replacement(to);
        out.resize(produced);
        out.append(rep);
        produced = out.size();
        // The resize before the append cut the buffer to the finished text, so room for the
        // remaining input has to be made again.
        out.resize(produced + inLeft * 2 + 16);
        inp += skip;
        inLeft -= skip;
        if (replaced) ++*replaced;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(produced);
    return {};
}

std::string_view Bytes(std::u16string_view s) {
    return std::string_view(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(char16_t));
}

std::u16string ToU16(const std::string& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

}  // namespace

ConvResult Convert(Encoding from, Encoding to, std::string_view in, std::string& out) {
    return Run(from, to, in, out, false, nullptr);
}

// The status of Run is dropped: where no converter can be opened, the result is an empty string
// and the count is 0.
std::string ConvertLossy(Encoding from, Encoding to, std::string_view in, size_t* replaced) {
    std::string out;
    Run(from, to, in, out, true, replaced);
    return out;
}

ConvResult ToUtf8(std::string_view sjis, std::string& out) {
    return Convert(Encoding::Cp932, Encoding::Utf8, sjis, out);
}
ConvResult FromUtf8(std::string_view utf8, std::string& out) {
    return Convert(Encoding::Utf8, Encoding::Cp932, utf8, out);
}
ConvResult FromEuc(std::string_view euc, std::string& out) {
    return Convert(Encoding::EucJpMs, Encoding::Cp932, euc, out);
}
ConvResult ToEuc(std::string_view sjis, std::string& out) {
    return Convert(Encoding::Cp932, Encoding::EucJpMs, sjis, out);
}

ConvResult FromUcs2(std::string_view bytes, bool bigEndian, std::string& out) {
    return Convert(bigEndian ? Encoding::Ucs2Be : Encoding::Ucs2Le, Encoding::Cp932, bytes, out);
}

ConvResult ToUcs2(std::string_view sjis, bool bigEndian, std::string& out) {
    return Convert(Encoding::Cp932, bigEndian ? Encoding::Ucs2Be : Encoding::Ucs2Le, sjis, out);
}

ConvResult ToUtf16(std::string_view sjis, std::u16string& out) {
    std::string bytes;
    ConvResult r = Convert(Encoding::Cp932, Encoding::Utf16, sjis, bytes);
    // After a failure bytes is empty, so out is emptied too. The error offset stays in Shift-JIS
    // bytes.
    out = ToU16(bytes);
    return r;
}

ConvResult FromUtf16(std::u16string_view utf16, std::string& out) {
    ConvResult r = Convert(Encoding::Utf16, Encoding::Cp932, Bytes(utf16), out);
    // Run counts bytes, the caller char16_t units: byte offset 6 becomes unit 3.
    r.errorOffset /= sizeof(char16_t);
    return r;
}

std::string ToUtf8Lossy(std::string_view sjis) { return ConvertLossy(Encoding::Cp932, Encoding::Utf8, sjis); }
std::string FromUtf8Lossy(std::string_view utf8) {
    return ConvertLossy(Encoding::Utf8, Encoding::Cp932, utf8);
}
std::u16string ToUtf16Lossy(std::string_view sjis) {
    return ToU16(ConvertLossy(Encoding::Cp932, Encoding::Utf16, sjis));
}
std::string FromUtf16Lossy(std::u16string_view utf16) {
    return ConvertLossy(Encoding::Utf16, Encoding::Cp932, Bytes(utf16));
}

}  // namespace plat::sjis
