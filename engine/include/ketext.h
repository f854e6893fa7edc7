// The engine's text helpers: character classes, quotes and bounded copies,
// one set that every module of the engine uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ke {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The blanks of script and configuration lines.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// A byte that can begin a number operand: a digit, a sign or a point.
inline bool IsNumberStart(char c) { return IsDigit(c) || c == '+' || c == '-' || c == '.'; }
// Whether the text holds nothing but blanks (an empty text does).
bool OnlyBlanks(std::string_view text);

// The text inside one pair of enclosing double quotes, or the text as it
// stands when it is not enclosed.
std::string_view Unquoted(std::string_view text);

// Copies n bytes. A copy of nothing touches neither side, so either may then
// be null (an empty view's data).
void CopyBytes(void* to, const void* from, size_t n);
// Copies text into a field of `size` bytes (size > 0) with its terminator,
// keeping at most size - 1 bytes; returns the bytes kept.
size_t CopyField(char* field, size_t size, std::string_view text);
inline size_t CopyField(char* field, size_t size, const char* from, const char* to) {
    return CopyField(field, size, std::string_view(from, static_cast<size_t>(to - from)));
}
// As CopyField, but a cut never splits a Shift-JIS double-byte character.
size_t CopyCut(char* out, size_t size, std::string_view text);
// A system path as a message shows it: "/" between its parts (a 0x5C that
// is the second byte of a double-byte character stays).
std::string ShownPath(std::string_view path);

}  // namespace ke
