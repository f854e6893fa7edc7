// Splits resource text (UTF-8) into tokens. Line ends are tokens, because a
// statement ends at the end of its line; a backslash at the end of a line
// joins the next one. Comments are those of C and C++.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diag.h"

namespace qivrc {

enum class TokKind { End, Newline, Ident, Number, String, Punct };

// Part of a string literal: UTF-8 text, which is converted to Shift-JIS
// later, or bytes given with \x escapes, which are stored as they are.
struct StringPiece {
    bool raw = false;
    std::string bytes;
};

struct Token {
    TokKind kind = TokKind::End;
    std::string text;                 // identifier, punctuation or the literal's spelling
    uint64_t number = 0;              // value of a number or character literal
    std::vector<StringPiece> pieces;  // contents of a string literal
    Location loc;
    bool lineStart = false;  // first token of its line
};

// Tokenizes a whole file. The result always ends with a line end and an End
// token, also after errors (which are reported to diag, the rest of the line
// being skipped).
std::vector<Token> Tokenize(const std::string& file, std::string_view text, Diagnostics& diag);

// Checks that text is valid UTF-8; on failure sets loc to the first bad byte.
bool ValidUtf8(std::string_view text, int& line, int& column);

// Appends code point cp to out as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp);

}  // namespace qivrc
