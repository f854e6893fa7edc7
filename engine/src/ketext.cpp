// The engine's text helpers (see ketext.h).
#include "ketext.h"

#include <cstring>

#include "plat/sjis.h"

namespace ke {

bool OnlyBlanks(std::string_view text) {
    for (char c : text)
        if (!IsBlank(c)) return false;
    return true;
}

std::string_view Unquoted(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

void CopyBytes(void* to, const void* from, size_t n) {
    if (n) std::memcpy(to, from, n);
}

size_t CopyField(char* field, size_t size, std::string_view text) {
    if (!field || size == 0) return 0;
    size_t n = text.size() < size ? text.size() : size - 1;
    CopyBytes(field, text.data(), n);
    field[n] = '\0';
    return n;
}

size_t CopyCut(char* out, size_t size, std::string_view text) {
    if (!out || size == 0) return 0;
    return CopyField(out, size, plat::sjis::Cut(text, size - 1));
}

std::string ShownPath(std::string_view path) {
    std::string out(path);
    for (size_t i = 0; i < out.size(); ++i) {
        if (plat::sjis::IsLeadByte(static_cast<unsigned char>(out[i])) && i + 1 < out.size())
            ++i;
        else if (out[i] == '\\')
            out[i] = '/';
    }
    return out;
}

}  // namespace ke
