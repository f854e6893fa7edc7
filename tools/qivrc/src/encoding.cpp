/*
 * Builds the CP932 bytes of a string literal by appending its pieces in order to one output. Raw
 * pieces are copied; text pieces share one iconv descriptor, opened at the first call and kept for
 * later ones. The first piece that fails ends the work, and the output then still holds the pieces
 * before it.
 */
#include "encoding.h"

#include <iconv.h>
#include <cerrno>
#include <cstdio>

namespace qivrc {
namespace {

// The character at the start of s, shown as it is and as U+XXXX.
std::string DescribeChar(const std::string& s, size_t pos) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (pos + len > s.size()) len = s.size() - pos;
    // The mask keeps the payload bits of the lead byte: for a length of 3 it is 0x7F >> 3 = 0x0F,
    // so E3 81 82 gives 0x3042.
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + k]) & 0x3F);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    return "'" + s.substr(pos, len) + "' (" + code + ")";
}

class Converter {
public:
    Converter() : m_cd(iconv_open("CP932", "UTF-8")) {}
    ~Converter() {
        if (ok()) iconv_close(m_cd);
    }
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    bool Convert(const std::string& in, std::string& out, std::string& why) {
        // Null arguments return the shared descriptor to its initial state, whatever the previous
        // piece left behind.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        // CP932 takes at most two bytes per character, so this cannot run out of room.
        std::string buf(in.size() * 2 + 16, '\0');
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            // iconv stops with src at the start of the sequence it refused, so the bytes consumed
            // give its offset.
            size_t at = in.size() - srcLeft;
            why = errno == EILSEQ ? "the character " + DescribeChar(in, at) + " has no Shift-JIS form"
                                  : "the text cannot be converted to Shift-JIS";
            return false;
        }
        out.append(buf.data(), buf.size() - dstLeft);
        return true;
    }

private:
    iconv_t m_cd;
};

}  // namespace

bool ToShiftJis(const std::vector<StringPiece>& pieces, std::string& out, std::string& why) {
    static Converter converter;
    if (!converter.ok()) {
        why = "iconv has no converter from UTF-8 to CP932";
        return false;
    }
    out.clear();
    for (const StringPiece& p : pieces) {
        if (p.raw) {
            out += p.bytes;
        } else if (!converter.Convert(p.bytes, out, why)) {
            return false;
        }
    }
    return true;
}

}  // namespace qivrc
