// The scanner of the SQL statements of [SQL RH] and [SQL]: it splits a
// statement into plain text, string literals, quoted names and comments, so
// that the database input finds the "%" placeholders only where they stand
// in plain text or in a literal, never in a comment or a name.
//
// The statement arrives as its script lines joined with "\n". What the
// scanner knows:
//   '...'       a string literal; a doubled quote stands for one
//   "..."  `...`  a quoted name; a doubled closing character stands for one
//   [...]       a quoted name (no escape: the first "]" ends it)
//   -- ...      a comment to the end of the line (the "\n" belongs to it)
//   /* ... */   a comment, across lines
// Double-byte characters are stepped over whole, so a second byte that
// equals a quote, a bracket or "%" is never taken as one.
#pragma once

#include <cstddef>
#include <string_view>

namespace ke {

class SqlTemplateScanner {
public:
    enum class Kind { Text, Literal, QuotedName, Comment };
    struct Piece {
        Kind kind = Kind::Text;
        std::string_view text;  // the raw bytes, quotes and comment marks included
        bool closed = true;     // false for a literal, name or comment the statement never ends
    };

    explicit SqlTemplateScanner(std::string_view statement) : m_text(statement) {}

    // The next piece; false at the end of the statement.
    bool Next(Piece* piece);

private:
    size_t CharLength(size_t at) const;
    // The end of a piece that began with `open` at m_pos and ends at `close`;
    // a doubled `close` stands for one when `doubled` is set.
    size_t QuotedEnd(char close, bool doubled, bool* closed) const;
    size_t LineCommentEnd() const;
    size_t BlockCommentEnd(bool* closed) const;
    size_t TextEnd() const;

    std::string_view m_text;
    size_t m_pos = 0;
};

}  // namespace ke
