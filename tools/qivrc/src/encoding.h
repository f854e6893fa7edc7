// Conversion of resource texts from UTF-8 to the Shift-JIS bytes (code page
// 932, with the vendor extensions) that the modules keep at run time.
#pragma once

#include <string>
#include <vector>

#include "lexer.h"

namespace qivrc {

// Converts the pieces of a string literal: text pieces through iconv "CP932",
// \x bytes unchanged. On failure returns false and describes the character
// that has no Shift-JIS form in 'why'.
bool ToShiftJis(const std::vector<StringPiece>& pieces, std::string& out, std::string& why);

}  // namespace qivrc
