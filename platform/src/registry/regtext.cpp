/*
 * Converts Shift-JIS texts to and from an escaped UTF-8 form, and folds, compares and splits names
 * without taking a trail byte for a letter or separator. The Shift-JIS walks advance by whole
 * characters, because a byte's role depends on the one before it. EscapeText picks a form for each
 * character and leaves the double-byte ones to AppendDoubleByte; UnescapeText reads the result
 * back. No state is kept between calls.
 */
#include "registry/regtext.h"

#include "plat/sjis.h"

namespace plat::regtext {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char b) {
    out += '%';
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
}

// Accepts both letter cases, though AppendEscaped writes capitals only; -1 marks a character that
// is no hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one double-byte character as UTF-8 when it converts there and back
// to the same two bytes (code page 932 maps some characters twice, and only
// one of each pair survives a round trip); otherwise as two escapes.
void AppendDoubleByte(std::string& out, std::string_view ch) {
    std::string utf8, back;
    if (sjis::ToUtf8(ch, utf8) && sjis::FromUtf8(utf8, back) && back == ch) {
        out += utf8;
        return;
    }
    AppendEscaped(out, static_cast<unsigned char>(ch[0]));
    AppendEscaped(out, static_cast<unsigned char>(ch[1]));
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string FoldCase(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size();) {
        size_t n = sjis::CharLength(out, i);
        // A trail byte can have the code of a letter: lower-casing the pair 83 41 byte by byte
        // would give 83 61, a different character.
        if (n == 1) out[i] = AsciiLower(out[i]);
        i += n;
    }
    return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Folding never changes a lead or trail byte, so equal texts share a's
    // character structure and one walk over a serves both.
    for (size_t i = 0; i < a.size();) {
        if (sjis::CharLength(a, i) == 2) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            i += 2;
        } else {
            if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
            ++i;
        }
    }
    return true;
}

std::vector<std::string> SplitPath(std::string_view path, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t pos = sjis::FindChar(path, sep, start);
        if (pos == sjis::npos) pos = path.size();
        if (pos > start) parts.emplace_back(path.substr(start, pos - start));
        // Without a further separator start becomes size + 1, which ends the loop. A trailing
        // separator leaves start at size for one more pass, whose empty part is dropped.
        start = pos + 1;
    }
    return parts;
}

std::string EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        size_t n = sjis::CharLength(text, i);
        if (n == 2) {
            AppendDoubleByte(out, text.substr(i, 2));
        } else if (b >= 0x20 && b < 0x7F && b != '%' && b != '"') {
            out += static_cast<char>(b);
        } else if (sjis::IsKanaByte(b)) {
            // Half-width katakana: U+FF61 onwards, one to one.
            unsigned cp = 0xFF61 + (b - 0xA1);
            // Three-byte UTF-8 form: byte 0xB1 gives U+FF71 and is written as EF BD B1.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            AppendEscaped(out, b);
        }
        i += n;
    }
    return out;
}

// Bytes given as %HH go straight to out as Shift-JIS, while literal non-ASCII bytes are UTF-8 and
// are converted in whole runs. On false, out may already hold the part decoded before the error.
bool UnescapeText(std::string_view text, std::string& out) {
    out.clear();
    std::string run;  // non-ASCII UTF-8 waiting for conversion
    std::string converted;
    auto flush = [&]() {
        if (run.empty()) return true;
        if (!sjis::FromUtf8(run, converted)) return false;
        out += converted;
        run.clear();
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            run += static_cast<char>(c);
            continue;
        }
        // The waiting run must reach out before this ASCII character, or the text would change its
        // order.
        if (!flush()) return false;
        if (c == '%') {
            int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            // The loop's own step passes the third character; %41 yields 4 * 16 + 1 = 65, the
            // letter A.
            i += 2;
        } else if (c < 0x20 || c == 0x7F || c == '"') {
            return false;
        } else {
            out += static_cast<char>(c);
        }
    }
    return flush();
}

}  // namespace plat::regtext
