// Text helpers of the registry and profile family: case folding of
// single-byte letters, paths split on '\', and the escaped UTF-8 form in which
// the registry file stores Shift-JIS texts. Character boundaries and
// conversions come from plat/sjis.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat::regtext {

// Lower-cases the ASCII letters of single-byte characters; the trail byte of a
// double-byte character is never changed. Two names are equal for the
// registry and the profile files when their folded forms are equal.
std::string FoldCase(std::string_view s);
bool EqualNoCase(std::string_view a, std::string_view b);

// Splits at single-byte separators (a trail byte 0x5C is no separator) and
// drops empty parts.
std::vector<std::string> SplitPath(std::string_view path, char sep = '\\');

// The registry file's text form: Shift-JIS bytes written as UTF-8, except
// that '%', '"', control bytes and every byte sequence that does not convert
// to UTF-8 and back unchanged are written as %HH. UnescapeText is the exact
// inverse; it returns false for a text that is not of this form.
std::string EscapeText(std::string_view sjis);
bool UnescapeText(std::string_view text, std::string& sjis);

}  // namespace plat::regtext
