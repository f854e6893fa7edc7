// Passwords inside connection strings, found by the connection-string
// grammar wherever such a string is written down (traces, logs, saved
// property bags), so that every writer hides them the same way.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The text with the value of every password attribute (key PWD or
// PASSWORD, in any case, with blanks or tabs around it) replaced by
// `replacement`. Attributes are separated by ';'; a value may stand in
// braces ("}}" a brace inside) or in double quotes, and runs to the next
// ';' after them. Key, '=' and the blanks around them stay as written. A
// text in double quotes as a whole keeps its closing quote. A key whose
// last blank-separated word is a password key counts as one, so free text
// in front of a connection string hides its password too.
std::string MaskConnectionPasswords(std::string_view text, std::string_view replacement = "********");

}  // namespace plat
