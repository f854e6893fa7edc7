// printf formatting of message texts with arguments of known types.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "plat/cstring.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"

namespace plat::msgseam {

Arg::Arg(const CString& v) : m_kind(Kind::Text), m_text(v.str()) {}

// Reals lose their fraction towards zero: 2.9 gives 2 and -2.9 gives -2. A text counts as 0; its
// digits are not parsed.
long long Arg::AsInt() const {
    switch (m_kind) {
    case Kind::Int: return m_int;
    case Kind::Real:
        // NaN and the infinities must leave before the cast, which is undefined for values that do
        // not fit. An infinity thus gives 0, not the largest integer.
        if (!std::isfinite(m_real)) return 0;
        // The limit lies a little below 2^63 (about 9.223e18), so everything that reaches the cast
        // is in range.
        if (m_real >= 9.2e18) return INT64_MAX;
        if (m_real <= -9.2e18) return INT64_MIN;
        return static_cast<long long>(m_real);
    case Kind::Text: return 0;
    }
    return 0;
}

double Arg::AsReal() const {
    switch (m_kind) {
    case Kind::Int: return static_cast<double>(m_int);
    case Kind::Real: return m_real;
    case Kind::Text: return 0;
    }
    return 0;
}

// Reals keep six significant digits: 1234567.0 becomes "1.23457e+06".
std::string Arg::AsText() const {
    switch (m_kind) {
    case Kind::Int: return std::to_string(m_int);
    case Kind::Real: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", m_real);
        return buf;
    }
    case Kind::Text: return m_text;
    }
    return std::string();
}

namespace {

// Widths and precisions beyond this are taken as this; no message needs more.
constexpr int kMaxField = 4096;

// One parsed conversion. In width and precision -1 means "not given", which differs from 0: "%.0f"
// prints no decimals, "%f" prints six.
struct Directive {
    std::string flags;
    int width = -1;
    int precision = -1;
    std::string length;
    char conv = 0;
};

// Formats twice, first to measure and then to write. The pattern must hold exactly one conversion,
// and it must fit the C++ type of the value, since nothing checks this at run time.
std::string Printf(const std::string& pattern, auto value) {
    int n = std::snprintf(nullptr, 0, pattern.c_str(), value);
    if (n <= 0) return std::string();
    // snprintf also writes a closing NUL, so the buffer is one byte longer than the text until the
    // last resize.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Rebuilds the start of the conversion without its length prefix. The caller adds the prefix that
// fits the value it really passes.
std::string Head(const Directive& s) {
    std::string h = "%" + s.flags;
    if (s.width >= 0) h += std::to_string(s.width);
    if (s.precision >= 0) h += "." + std::to_string(s.precision);
    return h;
}

// Width counts bytes, so a double-byte character takes two. Of the flags only '-' matters; the
// fill is blanks even with '0'. A longer body is never cut.
std::string Pad(std::string body, const Directive& s) {
    if (s.width > 0 && body.size() < static_cast<size_t>(s.width)) {
        std::string fill(static_cast<size_t>(s.width) - body.size(), ' ');
        body = s.flags.find('-') != std::string::npos ? body + fill : fill + body;
    }
    return body;
}

bool IsWide64(const std::string& len) {
    return len == "ll" || len == "I64" || len == "j" || len == "q" || len == "L";
}

// Cuts the value to the width the prefix names: 70000 with "h" gives 70000 - 65536 = 4464.
long long Signed(long long v, const std::string& len) {
    if (IsWide64(len)) return v;
    if (len == "hh") return static_cast<signed char>(v);
    if (len == "h") return static_cast<short>(v);
    return static_cast<int32_t>(v);  // int and long are 32 bits wide in the system's texts
}

// Without this cut a negative number would print with all its 64 bits: -1 gives 4294967295 with no
// prefix, 65535 with "h" and 255 with "hh".
unsigned long long Unsigned(long long v, const std::string& len) {
    if (IsWide64(len)) return static_cast<unsigned long long>(v);
    if (len == "hh") return static_cast<unsigned char>(v);
    if (len == "h") return static_cast<unsigned short>(v);
    return static_cast<uint32_t>(v);
}

// A null argument means the list ran out: numbers then print as 0, and texts and characters add
// nothing but their padding.
std::string Convert(const Directive& s, const Arg* a) {
    static const Arg kNone(0);
    const Arg& arg = a ? *a : kNone;
    switch (s.conv) {
    case 'd':
    // The value is a long long by now, so the pattern says "ll" whatever the text said: "%hd" with
    // 70000 runs as "%lld" with 4464.
    case 'i': return Printf(Head(s) + "lld", Signed(arg.AsInt(), s.length));
    case 'u':
    case 'o':
    case 'x':
    case 'X': return Printf(Head(s) + "ll" + s.conv, Unsigned(arg.AsInt(), s.length));
    case 'c':
    case 'C': {
        // A text gives its first byte and a number its low eight bits, so 321 (256 + 65) prints
        // 'A'.
        long long v = arg.kind() == Arg::Kind::Text
                          ? (arg.AsText().empty() ? 0 : static_cast<unsigned char>(arg.AsText()[0]))
                          : arg.AsInt();
        char ch = static_cast<char>(v & 0xFF);
        // A NUL character ends a C text; here it adds nothing.
        return Pad(ch ? std::string(1, ch) : std::string(), s);
    }
    case 's':
    case 'S': {
        std::string text = a ? arg.AsText() : std::string();
        // Ends the text at its first NUL, as C's printf would; a std::string can carry more behind
        // it.
        text.resize(std::strlen(text.c_str()));
        if (s.precision >= 0) text.resize(plat::sjis::CutLength(text, static_cast<size_t>(s.precision)));
        return Pad(text, s);
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    // The length prefix is dropped because the value is always passed as a double; an "L" would
    // make snprintf read a long double.
    case 'A': return Printf(Head(s) + s.conv, arg.AsReal());
    // Eight upper-case digits of the low 32 bits, so 255 gives 000000FF. Flags other than '-' and
    // the precision have no effect.
    case 'p': return Pad(Printf(std::string("%08llX"), Unsigned(arg.AsInt(), "")), s);
    // Nothing is written through the argument, though FormatText has already used it up.
    case 'n': return std::string();
    default: return std::string();
    }
}

// Reads a number of a width or precision, or '*' (the next argument).
int Field(std::string_view f, size_t& i, const std::vector<Arg>& args, size_t& next, bool& fromArg) {
    fromArg = false;
    if (i < f.size() && f[i] == '*') {
        ++i;
        fromArg = true;
        long long v = next < args.size() ? args[next++].AsInt() : 0;
        if (v > kMaxField) v = kMaxField;
        // The lower bound lets FormatText negate a width without overflow or a field beyond the
        // limit.
        if (v < -kMaxField) v = -kMaxField;
        return static_cast<int>(v);
    }
    // Stays -1 until a digit is seen, so the caller can tell a missing number from a written 0.
    long long v = -1;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        v = (v < 0 ? 0 : v) * 10 + (f[i] - '0');
        // Limiting at each digit keeps a long run of digits from overflowing, while the loop still
        // consumes all of them.
        if (v > kMaxField) v = kMaxField;
        ++i;
    }
    return static_cast<int>(v);
}

}  // namespace

// Arguments are taken strictly in order, for each conversion first a '*' width, then a '*'
// precision, then the value: "%-*.2f" with 8 and 3.14159 gives "3.14" and four blanks. Surplus
// arguments are ignored.
std::string FormatText(std::string_view f, const std::vector<Arg>& args) {
    std::string out;
    size_t next = 0;
    size_t i = 0;
    while (i < f.size()) {
        // '%' (0x25) is never the second byte of a double-byte character.
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        // Remembers where the '%' stood, so that a conversion that cannot be carried out is copied
        // as written.
        size_t start = i++;
        if (i < f.size() && f[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Directive s;
        while (i < f.size() && std::strchr("-+ #0", f[i]) && f[i] != '\0') s.flags += f[i++];
        bool fromArg = false;
        s.width = Field(f, i, args, next, fromArg);
        // A minus written in the text was already read as a flag, so only '*' can give a negative
        // width: -6 means left-aligned in 6.
        if (fromArg && s.width < 0) {
            s.flags += '-';
            s.width = -s.width;
        }
        if (i < f.size() && f[i] == '.') {
            ++i;
            s.precision = Field(f, i, args, next, fromArg);
            // A '.' without digits means precision 0, while a negative '*' precision counts as not
            // given.
            if (s.precision < 0) s.precision = fromArg ? -1 : 0;
        }
        // Longer prefixes must stand before those they begin with: if "h" came before "hh", the
        // second 'h' of "%hhd" would be taken as the conversion.
        static const char* const kLengths[] = {"I64", "I32", "hh", "ll", "h", "l",
                                               "L",   "q",   "j",  "z",  "t", "I"};
        for (const char* len : kLengths) {
            size_t n = std::strlen(len);
            if (f.substr(i, n) == len) {
                s.length = len;
                i += n;
                break;
            }
        }
        if (i >= f.size()) {
            out.append(f.substr(start));  // an unfinished conversion stays as written
            break;
        }
        s.conv = f[i++];
        // An unknown conversion uses up no value, so the next one still gets its own argument;
        // those read for '*' are gone.
        if (!std::strchr("diuoxXcCsSfFeEgGaApn", s.conv)) {
            out.append(f.substr(start, i - start));
            continue;
        }
        const Arg* a = next < args.size() ? &args[next++] : nullptr;
        out += Convert(s, a);
    }
    return out;
}

}  // namespace plat::msgseam
