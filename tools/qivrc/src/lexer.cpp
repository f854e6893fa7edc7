/*
 * Splits UTF-8 text into a flat list of tokens. Tokenize first checks the whole text, so the Lexer
 * can rely on well-formed characters; Step then picks a reader by the next byte, and that reader
 * consumes its characters through Advance and pushes at most one token. A lexical error drops the
 * rest of its line but not the line end, so reading goes on with the next statement. The list ends
 * with a Newline and an End token even when the text is empty or refused, which lets a parser look
 * ahead without checking bounds.
 */
#include "lexer.h"

#include <cctype>

namespace qivrc {
namespace {

// The cast matters: passing a negative char to the cctype functions is undefined.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Returns -1 for anything else, including the '\0' that Peek gives past the end, so digit loops
// stop there.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one text once: Run moves the token list out. The file name and the text are not copied and
// must outlive the object. Position, line and column change together in Advance; only the skipped
// byte order mark bypasses it.
class Lexer {
public:
    Lexer(const std::string& file, std::string_view text, Diagnostics& diag)
        : m_file(file), m_text(text), m_diag(diag) {}

    std::vector<Token> Run() {
        // The byte order mark is skipped without counting a column, so the first visible character
        // is still at column 1.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
        while (m_pos < m_text.size() && !m_diag.TooMany()) Step();
        // Added even after a final line end, so the last statement is closed in either case and
        // two Newline tokens may follow each other.
        Token nl;
        nl.kind = TokKind::Newline;
        nl.loc = Here();
        m_out.push_back(nl);
        Token end = nl;
        end.kind = TokKind::End;
        m_out.push_back(end);
        return std::move(m_out);
    }

private:
    // A '\0' can mean the end or a real zero byte in the text; AtEnd tells them apart.
    char Peek(size_t ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }
    bool AtEnd() const { return m_pos >= m_text.size(); }

    Location Here() const { return Location{m_file, m_line, m_column}; }

    // Moves past one byte, keeping line and column (columns count characters).
    void Advance() {
        // Doing nothing at the end lets callers step over a line end or closing mark that may not
        // be there.
        if (AtEnd()) return;
        char c = m_text[m_pos++];
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if (!IsContinuation(static_cast<unsigned char>(c))) {
            ++m_column;
        }
    }

    // Reports and skips, but pushes nothing: the broken token is lost while those before it on the
    // line remain.
    void Fail(const Location& loc, const std::string& text) {
        m_diag.Error(loc, text);
        // Skip the rest of the line; its line end still ends the statement.
        while (!AtEnd() && Peek() != '\n') Advance();
    }

    // Gives the line start mark to the first token of a line. Comments push nothing, so a token
    // after a leading block comment still gets it; a token after a joined line does not.
    void Push(Token t) {
        t.lineStart = m_lineStart;
        m_lineStart = false;
        m_out.push_back(std::move(t));
    }

    // Each branch consumes at least one byte, which is what makes the loop in Run end. Carriage
    // returns count as blanks, so a CRLF pair gives one Newline token, and the comment tests come
    // before Punctuation, which would take '/' as an operator.
    void Step() {
        char c = Peek();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            Advance();
        } else if (c == '\n') {
            Token t;
            t.kind = TokKind::Newline;
            t.loc = Here();
            Advance();
            Push(t);
            // Set after Push, because Push clears the flag.
            m_lineStart = true;
        } else if (c == '\\') {
            LineContinuation();
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && Peek() != '\n') Advance();
        } else if (c == '/' && Peek(1) == '*') {
            BlockComment();
        } else if (IsIdentStart(c)) {
            Identifier();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            Number();
        } else if (c == '"') {
            String();
        } else if (c == '\'') {
            CharLiteral();
        } else {
            Punctuation();
        }
    }

    // Blanks between the backslash and the line end are allowed. No Newline token is pushed, so
    // the statement continues on the next line; a backslash at the very end of the text is
    // accepted as well.
    void LineContinuation() {
        Location loc = Here();
        size_t p = m_pos + 1;
        while (p < m_text.size() && (m_text[p] == ' ' || m_text[p] == '\t' || m_text[p] == '\r')) ++p;
        if (p < m_text.size() && m_text[p] != '\n') {
            Advance();
            Fail(loc, "stray '\\' (a backslash joins lines only at the end of a line)");
            return;
        }
        while (m_pos < p) Advance();
        Advance();  // the line end itself
    }

    void BlockComment() {
        Location loc = Here();
        Advance();
        Advance();
        while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Advance();
        if (AtEnd()) {
            m_diag.Error(loc, "comment is not closed ('*/' missing)");
            return;
        }
        Advance();
        Advance();
    }

    void Identifier() {
        Token t;
        t.kind = TokKind::Ident;
        t.loc = Here();
        while (IsIdentChar(Peek())) {
            t.text += Peek();
            Advance();
        }
        Push(std::move(t));
    }

    // Reads the whole spelling first and judges it afterwards, so the messages can quote the full
    // number. A lone 0 goes through the octal branch and gives 0.
    void Number() {
        Token t;
        t.kind = TokKind::Number;
        t.loc = Here();
        size_t start = m_pos;
        int base = 10;
        if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            base = 16;
            Advance();
            Advance();
        } else if (Peek() == '0') {
            base = 8;
        }
        uint64_t value = 0;
        bool overflow = false;
        bool any = false;
        bool badDigit = false;
        while (!AtEnd()) {
            int d = HexValue(Peek());
            // Digits 8 and 9 are let through in octal numbers so that 09 gets its own message
            // instead of ending after the 0.
            if (d < 0 || (base == 10 && d > 9) || (base == 8 && d > 9)) break;
            if (base == 8 && d > 7) badDigit = true;
            // Tests before multiplying. In 18446744073709551616 the last digit 6 gives a limit of
            // 1844674407370955160, below the 1844674407370955161 read so far, so it overflows;
            // with a last digit of 5 the limit is equal and the number fits. The wrapped value is
            // discarded below.
            if (value > (UINT64_MAX - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base))
                overflow = true;
            value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
            any = true;
            Advance();
        }
        while (Peek() == 'u' || Peek() == 'U' || Peek() == 'l' || Peek() == 'L') Advance();
        t.text = std::string(m_text.substr(start, m_pos - start));
        // Catches 0x without digits and letters stuck to a number: 12ab stops at the 'a', and the
        // rest is taken in so that the message shows all of it.
        if (!any || IsIdentChar(Peek())) {
            while (IsIdentChar(Peek())) Advance();
            Fail(t.loc, "malformed number '" + std::string(m_text.substr(start, m_pos - start)) + "'");
            return;
        }
        if (badDigit) {
            Fail(t.loc, "digit 8 or 9 in the octal number '" + t.text + "' (a leading 0 means octal)");
            return;
        }
        if (overflow) {
            Fail(t.loc, "number '" + t.text + "' is too large");
            return;
        }
        t.number = value;
        Push(std::move(t));
    }

    // Reads one escape sequence after the backslash. Returns false on error.
    bool Escape(std::vector<StringPiece>& pieces, const Location& where) {
        // On entry the position is on the character after the backslash. A successful case leaves
        // it on the last character of the sequence, and the common Advance at the end steps past
        // that.
        char c = Peek();
        // Starts a new text piece after a raw one, which keeps the order of the bytes: A\x82\xA0B
        // becomes text A, raw 82 A0, text B.
        auto text = [&](char byte) {
            if (pieces.empty() || pieces.back().raw) pieces.push_back(StringPiece{false, {}});
            pieces.back().bytes += byte;
        };
        switch (c) {
        case 'n': text('\n'); break;
        case 'r': text('\r'); break;
        case 't': text('\t'); break;
        // Takes a single digit, unlike C: \012 is a zero byte followed by the text 12.
        case '0': text('\0'); break;
        case 'a': text('\a'); break;
        case 'b': text('\b'); break;
        case 'f': text('\f'); break;
        case 'v': text('\v'); break;
        case '\\': text('\\'); break;
        case '"': text('"'); break;
        case '\'': text('\''); break;
        case 'x': {
            // Exactly two digits are read, so \x414 is the raw byte 0x41 followed by the text 4.
            int hi = HexValue(Peek(1));
            int lo = HexValue(Peek(2));
            if (hi < 0 || lo < 0) {
                Fail(where, "'\\x' must be followed by exactly two hexadecimal digits");
                return false;
            }
            Advance();
            Advance();
            if (pieces.empty() || !pieces.back().raw) pieces.push_back(StringPiece{true, {}});
            pieces.back().bytes += static_cast<char>(hi * 16 + lo);
            break;
        }
        case 'u': {
            uint32_t cp = 0;
            int digits = 0;
            bool braced = Peek(1) == '{';
            // The first digit follows the 'u', or the brace if there is one. At most six digits
            // are read, so cp cannot overflow.
            size_t p = m_pos + (braced ? 2 : 1);
            while (p < m_text.size() && HexValue(m_text[p]) >= 0 && digits < (braced ? 6 : 4)) {
                cp = cp * 16 + static_cast<uint32_t>(HexValue(m_text[p]));
                ++p;
                ++digits;
            }
            bool ok = braced ? (digits > 0 && p < m_text.size() && m_text[p] == '}') : digits == 4;
            if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                Fail(where,
                     "'\\u' must be followed by four hexadecimal digits or {digits} of a Unicode character");
                return false;
            }
            // Puts p one past the sequence in both forms; the loop then stops on its last
            // character, the '}' or the fourth digit.
            if (braced) ++p;
            while (m_pos + 1 < p) Advance();
            if (pieces.empty() || pieces.back().raw) pieces.push_back(StringPiece{false, {}});
            AppendUtf8(pieces.back().bytes, cp);
            break;
        }
        default:
            // A line end or a zero byte is shown as a space, which keeps the message on one line.
            Fail(where,
                 std::string("unknown escape sequence '\\") + (c == '\n' || c == '\0' ? ' ' : c) + "'");
            return false;
        }
        Advance();
        return true;
    }

    // Collects the decoded pieces while t.text keeps the source spelling with its quotes. An empty
    // string has no pieces at all, so users must not expect a first one. A backslash before the
    // line end does not join lines here; Escape refuses it.
    void String() {
        Token t;
        t.kind = TokKind::String;
        t.loc = Here();
        size_t start = m_pos;
        Advance();
        while (true) {
            if (AtEnd() || Peek() == '\n') {
                Fail(t.loc, "string is not closed ('\"' missing before the end of the line)");
                return;
            }
            char c = Peek();
            if (c == '"') {
                Advance();
                break;
            }
            if (c == '\\') {
                Location where = Here();
                Advance();
                // Escape has already reported the error and skipped the line.
                if (!Escape(t.pieces, where)) return;
                continue;
            }
            if (t.pieces.empty() || t.pieces.back().raw) t.pieces.push_back(StringPiece{false, {}});
            t.pieces.back().bytes += c;
            Advance();
        }
        t.text = std::string(m_text.substr(start, m_pos - start));
        Push(std::move(t));
    }

    // Yields a Number token, so 'A' can stand in an expression as 65. A raw byte may go up to 255,
    // as in '\xE9' = 233, but text must be one ASCII byte. A typed non-ASCII character fails
    // because only its first byte is taken and the closing quote does not follow.
    void CharLiteral() {
        Token t;
        t.kind = TokKind::Number;
        t.loc = Here();
        size_t start = m_pos;
        Advance();
        std::vector<StringPiece> pieces;
        if (Peek() == '\\') {
            Location where = Here();
            Advance();
            if (!Escape(pieces, where)) return;
        } else if (!AtEnd() && Peek() != '\n' && Peek() != '\'') {
            pieces.push_back(StringPiece{false, std::string(1, Peek())});
            Advance();
        }
        if (Peek() != '\'' || pieces.size() != 1 || pieces[0].bytes.size() != 1 ||
            (!pieces[0].raw && static_cast<unsigned char>(pieces[0].bytes[0]) >= 0x80)) {
            Fail(t.loc, "a character literal holds exactly one ASCII character, as in 'A'");
            return;
        }
        Advance();
        t.number = static_cast<unsigned char>(pieces[0].bytes[0]);
        t.text = std::string(m_text.substr(start, m_pos - start));
        Push(std::move(t));
    }

    void Punctuation() {
        Token t;
        t.kind = TokKind::Punct;
        t.loc = Here();
        char c = Peek();
        // Shifts are matched first; a single '<' or '>' is not in the list below and is reported
        // as unexpected.
        if ((c == '<' && Peek(1) == '<') || (c == '>' && Peek(1) == '>')) {
            t.text = std::string(2, c);
            Advance();
            Advance();
            Push(std::move(t));
            return;
        }
        static const std::string kSingle = "{}(),=|&^+-*/%~!:;#";
        if (kSingle.find(c) != std::string::npos) {
            t.text = std::string(1, c);
            Advance();
            Push(std::move(t));
            return;
        }
        // Gathers the whole UTF-8 character, so that the message does not show a fragment of it.
        size_t len = 1;
        while (m_pos + len < m_text.size() && IsContinuation(static_cast<unsigned char>(m_text[m_pos + len])))
            ++len;
        std::string shown(m_text.substr(m_pos, len));
        for (size_t i = 0; i < len; ++i) Advance();
        Fail(t.loc, "unexpected character '" + shown + "'");
    }

    const std::string& m_file;
    std::string_view m_text;
    Diagnostics& m_diag;
    std::vector<Token> m_out;
    size_t m_pos = 0;
    int m_line = 1;
    int m_column = 1;
    bool m_lineStart = true;
};

}  // namespace

// Does no range check; Escape has already refused surrogates and values above 0x10FFFF. As an
// example, 0x3042 falls in the third range and gives E3 81 82.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// On failure line and column name the character that is not valid; on success they are the
// position after the last one.
bool ValidUtf8(std::string_view text, int& line, int& column) {
    line = 1;
    column = 1;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            // Reached by a continuation byte without a lead, by C0 and C1, which could only begin
            // overlong forms, and by F5 to FF, which lie beyond Unicode.
            return false;
        }
        // The text ends inside a character; without this test the loop below would read past the
        // end.
        if (i + len > text.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            unsigned char b = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(b)) return false;
            // The value is rebuilt to judge the whole sequence: E0 80 AF has the right shape but
            // gives 0x2F, which is below 0x800 and so overlong.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        i += len;
    }
    return true;
}

std::vector<Token> Tokenize(const std::string& file, std::string_view text, Diagnostics& diag) {
    int line = 0;
    int column = 0;
    if (!ValidUtf8(text, line, column)) {
        diag.Error(Location{file, line, column}, "the file is not valid UTF-8 text");
        // Only the two closing tokens are returned, so a caller can still parse the result as an
        // empty file.
        std::vector<Token> out(2);
        out[0].kind = TokKind::Newline;
        out[1].kind = TokKind::End;
        return out;
    }
    return Lexer(file, text, diag).Run();
}

}  // namespace qivrc
