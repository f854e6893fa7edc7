// Fuzzes printf-style formatting: the message layer's FormatText (formats
// from message tables, with arguments of known types) and CString::Format.
//
// The input is used twice. First it is a format as it stands, formatted with
// a fixed set of arguments of every kind: nothing may be read beyond the
// arguments or the format, whatever the directives ask. Then the input is
// read as a recipe for a format made of literal characters and well-formed
// directives (flags, widths, '*' widths, precisions, size prefixes and
// conversions the C library defines for them) with one argument of the
// matching type each: FormatText of the whole format must equal the
// directives formatted one at a time by CString::Format, which hands them to
// the C library.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "plat/cstring.h"
#include "plat/msgseam.h"

namespace {

using plat::msgseam::Arg;

void Check(bool ok) {
    if (!ok) std::abort();
}

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint64_t Bits() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = v << 8 | Byte();
        return v;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// One directive formatted through CString::Format with its own argument(s).
template <class T>
std::string Single(const std::string& directive, bool star, int width, T value) {
    CString s;
    if (star)
        s.Format(directive.c_str(), width, value);
    else
        s.Format(directive.c_str(), value);
    return s.str();
}

struct Recipe {
    std::string format;
    std::vector<Arg> args;
    std::string expected;
};

// Appends one literal character or one directive with its argument.
void AddPiece(Reader& in, Recipe& r) {
    const uint8_t op = in.Byte();
    if (op % 4 == 0) {
        char c = static_cast<char>(0x20 + in.Byte() % 0x5F);
        r.format += c == '%' ? "%%" : std::string(1, c);
        r.expected += c;
        return;
    }
    static const char kConversions[] = "diuxXocsfeEgG";
    const char conv = kConversions[in.Byte() % (sizeof(kConversions) - 1)];
    const bool isInt = std::strchr("diuxXo", conv) != nullptr;
    const bool isReal = std::strchr("feEgG", conv) != nullptr;
    const uint8_t f = in.Byte();
    std::string flags;
    if (f & 1) flags += '-';
    if ((f & 2) && conv != 's' && conv != 'c') flags += '+';
    if ((f & 4) && conv != 's' && conv != 'c') flags += ' ';
    if ((f & 8) && (isReal || std::strchr("xXo", conv))) flags += '#';  // '#' is defined for these only
    if ((f & 16) && (isInt || isReal)) flags += '0';
    const bool star = (f & 32) != 0;
    const int width = star ? static_cast<int>(static_cast<int8_t>(in.Byte())) % 100 : in.Byte() % 100;
    const bool hasPrecision = (f & 64) && conv != 'c';
    const int precision = in.Byte() % 40;
    static const char* const kIntLengths[] = {"", "h", "hh", "l", "ll"};
    const std::string length = isInt ? kIntLengths[in.Byte() % 5] : "";

    std::string d = "%" + flags;
    if (star)
        d += "*";
    else if (width > 0)
        d += std::to_string(width);
    if (hasPrecision) d += "." + std::to_string(precision);
    d += length;
    d += conv;
    r.format += d;
    if (star) r.args.emplace_back(width);

    const uint64_t bits = in.Bits();
    if (isInt) {
        const long long v = static_cast<long long>(bits);
        r.args.emplace_back(v);
        const bool isSigned = conv == 'd' || conv == 'i';
        // Without "ll" the system's integers are 32 bits wide, "l" included.
        if (length == "ll")
            r.expected += isSigned ? Single(d, star, width, v)
                                   : Single(d, star, width, static_cast<unsigned long long>(v));
        else if (length == "l")
            r.expected += isSigned
                              ? Single(d, star, width, static_cast<long>(static_cast<int32_t>(v)))
                              : Single(d, star, width, static_cast<unsigned long>(static_cast<uint32_t>(v)));
        else
            r.expected += isSigned ? Single(d, star, width, static_cast<int>(static_cast<int32_t>(v)))
                                   : Single(d, star, width, static_cast<unsigned>(static_cast<uint32_t>(v)));
    } else if (isReal) {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        r.args.emplace_back(v);
        r.expected += Single(d, star, width, v);
    } else if (conv == 'c') {
        const int v = 0x21 + static_cast<int>(bits % 0x5E);
        r.args.emplace_back(v);
        r.expected += Single(d, star, width, v);
    } else {
        // Single-byte text, so that a precision cuts the same bytes on both sides.
        std::string text;
        for (int i = 0, n = static_cast<int>(bits % 24); i < n; ++i)
            text += static_cast<char>(0x20 + in.Byte() % 0x5F);
        r.args.emplace_back(text);
        r.expected += Single(d, star, width, text.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view raw(reinterpret_cast<const char*>(data), size);
    static const std::vector<Arg> kArgs = {Arg(-1),        Arg("\x93\xfa\x96\x7b text"), Arg(3.25),
                                           Arg(1LL << 40), Arg(std::string("a\0b", 3)),  Arg(-1e300),
                                           Arg(0u)};
    for (size_t n = 0; n <= kArgs.size(); n += 3) {
        std::vector<Arg> args(kArgs.begin(), kArgs.begin() + static_cast<std::ptrdiff_t>(n));
        (void)plat::msgseam::FormatText(raw, args);
    }

    Reader in(data, size);
    Recipe r;
    for (int pieces = 0; in.More() && pieces < 32; ++pieces) AddPiece(in, r);
    Check(plat::msgseam::FormatText(r.format, r.args) == r.expected);
    return 0;
}
