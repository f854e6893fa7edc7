// The scanner of SQL statement templates (see qivsqltpl.h).
#include "qivsqltpl.h"

#include "plat/sjis.h"

namespace ke {

size_t SqlTemplateScanner::CharLength(size_t at) const {
    return plat::sjis::IsLeadByte(static_cast<unsigned char>(m_text[at])) && at + 1 < m_text.size() ? 2 : 1;
}

size_t SqlTemplateScanner::QuotedEnd(char close, bool doubled, bool* closed) const {
    for (size_t i = m_pos + 1; i < m_text.size(); i += CharLength(i)) {
        if (m_text[i] != close) continue;
        if (doubled && i + 1 < m_text.size() && m_text[i + 1] == close) {
            ++i;  // the doubled character stands for one; the loop steps over the second
            continue;
        }
        *closed = true;
        return i + 1;
    }
    *closed = false;
    return m_text.size();
}

size_t SqlTemplateScanner::LineCommentEnd() const {
    for (size_t i = m_pos; i < m_text.size(); i += CharLength(i))
        if (m_text[i] == '\n') return i + 1;
    return m_text.size();
}

size_t SqlTemplateScanner::BlockCommentEnd(bool* closed) const {
    for (size_t i = m_pos + 2; i < m_text.size(); i += CharLength(i)) {
        if (m_text[i] == '*' && i + 1 < m_text.size() && m_text[i + 1] == '/') {
            *closed = true;
            return i + 2;
        }
    }
    *closed = false;
    return m_text.size();
}

// Plain text runs up to the next character that opens another piece.
size_t SqlTemplateScanner::TextEnd() const {
    size_t i = m_pos;
    while (i < m_text.size()) {
        char c = m_text[i];
        char next = i + 1 < m_text.size() ? m_text[i + 1] : '\0';
        if (c == '\'' || c == '"' || c == '`' || c == '[' || (c == '-' && next == '-') ||
            (c == '/' && next == '*'))
            break;
        i += CharLength(i);
    }
    return i;
}

bool SqlTemplateScanner::Next(Piece* piece) {
    if (m_pos >= m_text.size()) return false;
    const char c = m_text[m_pos];
    const char next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
    bool closed = true;
    size_t end;
    Kind kind;
    if (c == '\'') {
        kind = Kind::Literal;
        end = QuotedEnd('\'', true, &closed);
    } else if (c == '"' || c == '`') {
        kind = Kind::QuotedName;
        end = QuotedEnd(c, true, &closed);
    } else if (c == '[') {
        kind = Kind::QuotedName;
        end = QuotedEnd(']', false, &closed);
    } else if (c == '-' && next == '-') {
        kind = Kind::Comment;
        end = LineCommentEnd();
    } else if (c == '/' && next == '*') {
        kind = Kind::Comment;
        end = BlockCommentEnd(&closed);
    } else {
        kind = Kind::Text;
        end = TextEnd();
    }
    *piece = Piece{kind, m_text.substr(m_pos, end - m_pos), closed};
    m_pos = end;
    return true;
}

}  // namespace ke
