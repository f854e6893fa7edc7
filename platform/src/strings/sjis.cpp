// Walking, cutting, searching and case folding of Shift-JIS text. Every
// function steps from the start of the text character by character, because
// a trail byte can have any value of an ASCII character (0x5C, 0x41...) and
// only the walk from the start tells the two apart.
#include <algorithm>

#include "plat/sjis.h"

namespace plat::sjis {
namespace {
// Finds character boundaries in byte strings that mix one-byte and two-byte characters, and builds
// searching, cutting and case folding on them. CharLength decides how long the character at a
// position is, NextChar steps by that length, and the other walks are loops over these two.
// Positions are byte offsets, and a position handed to CharLength or NextChar must already be a
// boundary. There is no shared state; a lookup near the end costs a walk over the text before it.
unsigned char ByteAt(std::string_view s, size_t pos) { return static_cast<unsigned char>(s[pos]); }

// Independent of the locale, and changes only the 26 ASCII letters.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The character of s at pos (1 or 2 bytes).
std::string_view CharAt(std::string_view s, size_t pos) { return s.substr(pos, CharLength(s, pos)); }
}  // namespace

size_t CharLength(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    // A lead byte counts as two only with a valid trail byte behind it. One at the end of the
    // text, or before another kind of byte, is a character of length 1, so walks never run past
    // the end.
    if (IsLeadByte(ByteAt(s, pos)) && pos + 1 < s.size() && IsTrailByte(ByteAt(s, pos + 1))) return 2;
    return 1;
}

size_t NextChar(std::string_view s, size_t pos) {
    if (pos >= s.size()) return s.size();
    // Below s.size() the step is at least 1, which is what makes the loops over NextChar end.
    return pos + CharLength(s, pos);
}

size_t PrevChar(std::string_view s, size_t pos) {
    pos = std::min(pos, s.size());
    size_t prev = 0;
    // For the bytes 83 5C 41, position 3 gives 2 and position 2 gives 0. A position inside a
    // character gives the start of that character, and 0 gives 0.
    for (size_t i = 0; i < pos; i = NextChar(s, i)) prev = i;
    return prev;
}

bool IsCharBoundary(std::string_view s, size_t pos) {
    if (pos >= s.size()) return pos == s.size();
    size_t i = 0;
    while (i < pos) i = NextChar(s, i);
    // The walk either lands on pos or jumps over it; a jump means pos is a trail byte.
    return i == pos;
}

bool IsTrailAt(std::string_view s, size_t pos) { return pos < s.size() && !IsCharBoundary(s, pos); }

size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) ++n;
    return n;
}

size_t BytesOfChars(std::string_view s, size_t nChars) {
    size_t i = 0;
    for (size_t n = 0; n < nChars && i < s.size(); ++n) i = NextChar(s, i);
    return i;
}

size_t CutLength(std::string_view s, size_t maxBytes) {
    if (maxBytes >= s.size()) return s.size();
    size_t i = 0;
    while (i < maxBytes) {
        size_t next = NextChar(s, i);
        // A character that would cross the limit is left out whole: 83 5C 83 5C cut to 3 bytes
        // gives 2.
        if (next > maxBytes) break;
        i = next;
    }
    return i;
}

std::string Reverse(std::string_view s) {
    std::string out(s.size(), '\0');
    size_t end = s.size();
    for (size_t i = 0; i < s.size();) {
        size_t len = CharLength(s, i);
        // Fills out from the back, with each character's bytes in their original order.
        end -= len;
        out.replace(end, len, s.substr(i, len));
        i += len;
    }
    return out;
}

size_t FindChar(std::string_view s, char ch, size_t start) {
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        // The walk starts at 0 even for a later start, so a start inside a character skips its
        // trail byte rather than matching it.
        if (i >= start && s[i] == ch && CharLength(s, i) == 1) return i;
    }
    return npos;
}

size_t FindLastChar(std::string_view s, char ch) {
    size_t found = npos;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        if (s[i] == ch && CharLength(s, i) == 1) found = i;
    }
    return found;
}

size_t FindString(std::string_view s, std::string_view sub, size_t start) {
    if (start > s.size()) return npos;
    size_t i = 0;
    while (i < start) i = NextChar(s, i);
    // i is now the first boundary at or after start. An empty sub matches right there, even at the
    // end of s.
    for (; i + sub.size() <= s.size(); i = NextChar(s, i)) {
        // The match must end on a character boundary too, so that a lone
        // lead byte at the end of sub never takes the first half of a
        // double-byte character of s.
        if (s.compare(i, sub.size(), sub) == 0 && IsCharBoundary(s.substr(i), sub.size())) return i;
        if (i == s.size()) break;
    }
    return npos;
}

bool CharInSet(std::string_view s, size_t pos, std::string_view set) {
    std::string_view c = CharAt(s, pos);
    if (c.empty()) return false;
    for (size_t j = 0; j < set.size(); j = NextChar(set, j)) {
        // Compares whole characters, so 0x5C in the set does not match the trail byte of 83 5C.
        if (CharAt(set, j) == c) return true;
    }
    return false;
}

size_t FindOneOf(std::string_view s, std::string_view set, size_t start) {
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        if (i >= start && CharInSet(s, i, set)) return i;
    }
    return npos;
}

size_t SpanIncluding(std::string_view s, std::string_view set) {
    size_t i = 0;
    while (i < s.size() && CharInSet(s, i, set)) i = NextChar(s, i);
    return i;
}

size_t SpanExcluding(std::string_view s, std::string_view set) {
    size_t i = 0;
    while (i < s.size() && !CharInSet(s, i, set)) i = NextChar(s, i);
    return i;
}

bool EndsWithChar(std::string_view s, char ch) {
    if (s.empty()) return false;
    size_t last = PrevChar(s, s.size());
    return CharLength(s, last) == 1 && s[last] == ch;
}

void MakeUpper(char* p, size_t n) {
    std::string_view s(p, n);
    for (size_t i = 0; i < n; i = NextChar(s, i)) {
        // Rewriting p[i] under the view s is harmless to the walk: an ASCII letter remains a
        // one-byte character.
        if (CharLength(s, i) == 1) p[i] = AsciiUpper(p[i]);
    }
}

void MakeLower(char* p, size_t n) {
    std::string_view s(p, n);
    for (size_t i = 0; i < n; i = NextChar(s, i)) {
        if (CharLength(s, i) == 1) p[i] = AsciiLower(p[i]);
    }
}

int CompareNoCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        size_t la = CharLength(a, i), lb = CharLength(b, j);
        for (size_t k = 0; k < std::min(la, lb); ++k) {
            // Single bytes fold to lower case, so '_' (0x5F) sorts before 'A', compared as 0x61.
            // Double-byte characters compare by their raw bytes.
            unsigned char ca = static_cast<unsigned char>(la == 1 ? AsciiLower(a[i]) : a[i + k]);
            unsigned char cb = static_cast<unsigned char>(lb == 1 ? AsciiLower(b[j]) : b[j + k]);
            if (ca != cb) return ca < cb ? -1 : 1;
        }
        if (la != lb) return la < lb ? -1 : 1;  // same first byte: the longer character sorts last
        i += la;
        j += lb;
    }
    // All compared characters were equal, so the text with something left sorts last: "ab" against
    // "ABC" gives -1.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace plat::sjis
