#include "plat/secrets.h"

#include <strings.h>

namespace plat {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsPasswordKey(std::string_view key) {
    key = Trimmed(key);
    const size_t blank = key.find_last_of(" \t");
    if (blank != std::string_view::npos) key.remove_prefix(blank + 1);
    for (std::string_view name : {std::string_view("PWD"), std::string_view("PASSWORD")})
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return true;
    return false;
}

// End of the closing mark that pairs with the opening one at pos: a brace
// ("}}" stands for one inside) or a quote; the end of the text when it is
// never closed.
size_t ClosedEnd(std::string_view s, size_t pos) {
    const char close = s[pos] == '{' ? '}' : '"';
    for (size_t i = pos + 1; i < s.size(); ++i) {
        if (s[i] != close) continue;
        if (close == '}' && i + 1 < s.size() && s[i + 1] == '}') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return s.size();
}

// End of the value that starts at pos (its leading blanks already passed):
// after a braced or quoted part, up to the next ';'.
size_t ValueEnd(std::string_view s, size_t pos, size_t textEnd) {
    size_t i = pos < textEnd && (s[pos] == '{' || s[pos] == '"') ? ClosedEnd(s.substr(0, textEnd), pos) : pos;
    const size_t semi = s.find(';', i);
    return semi == std::string_view::npos || semi > textEnd ? textEnd : semi;
}

}  // namespace

std::string MaskConnectionPasswords(std::string_view text, std::string_view replacement) {
    // A string quoted as a whole: its closing quote is not part of a value.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    const size_t textEnd = quoted ? text.size() - 1 : text.size();
    std::string out;
    size_t i = 0;
    if (quoted) out += text[i++];
    while (i < textEnd) {
        const size_t semi = text.find(';', i);
        const size_t segmentEnd = semi == std::string_view::npos || semi > textEnd ? textEnd : semi;
        const size_t eq = text.find('=', i);
        if (eq == std::string_view::npos || eq >= segmentEnd || !IsPasswordKey(text.substr(i, eq - i))) {
            // Not a password: the segment as it stands, its ';' with it.
            const size_t next = segmentEnd < textEnd ? segmentEnd + 1 : textEnd;
            out.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        size_t value = eq + 1;
        while (value < textEnd && IsBlank(text[value])) ++value;
        out.append(text.substr(i, value - i));
        out.append(replacement);
        i = ValueEnd(text, value, textEnd);
    }
    out.append(text.substr(textEnd));
    return out;
}

}  // namespace plat
