// Reading, editing and writing the lines of a key and section file.
//
// The text is Shift-JIS: every scan walks by characters, so that a trail
// byte 0x5B, 0x5C or 0x5D of a double-byte character is never taken for a
// bracket or a backslash. A '#' outside double quotes starts a comment; a
// double quote toggles the quoted state (neither can be a trail byte).
#include "document.h"

#include <algorithm>

#include "plat/sjis.h"
#include "qivscript.h"

namespace qivscript {
namespace {

namespace sjis = plat::sjis;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns the size of s when only blanks are left, which substr accepts as a start and which
// yields an empty view.
size_t SkipBlanks(std::string_view s, size_t pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    return pos;
}

std::string_view TrimRight(std::string_view s) {
    // Blanks and tabs are below 0x40 and never trail bytes.
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The line up to its comment.
std::string_view StripComment(std::string_view text) {
    // A quote that is never closed keeps the state on to the end of the line, so a later # stays
    // part of the text. From K "a # b" # c the part K "a # b" remains, with the blank behind it.
    bool quoted = false;
    for (size_t pos = 0; pos < text.size(); pos = sjis::NextChar(text, pos)) {
        char c = text[pos];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            return text.substr(0, pos);
        }
    }
    return text;
}

}  // namespace

// The content starts at the name, so the key's length leads straight to the blanks before the
// value: "KEY  a b" with length 3 gives "a b". A key without a value gives an empty view. The
// result points into the line and must not outlive it or a change to it.
std::string_view ValueOf(const Line& line, size_t keyLength) {
    std::string_view content = line.content;
    if (keyLength >= content.size()) return {};
    return content.substr(SkipBlanks(content, keyLength));
}

// Splits a line into kind, name and content while text keeps every byte, comment included, so that
// Serialize can write it back as it was read. On failure the line is left as Blank with its text,
// and what names the reason; on success what is not touched.
bool ClassifyLine(std::string_view text, Shape shape, Line& out, const char** what) {
    out.text.assign(text);
    out.kind = Line::Blank;
    out.name.clear();
    out.content.clear();
    if (text.find('\0') != std::string_view::npos) {
        *what = "NUL byte in the line";
        return false;
    }
    if (text.size() > kMaxLineBytes) {
        *what = "line too long";
        return false;
    }
    std::string_view content = TrimRight(StripComment(text));
    content.remove_prefix(SkipBlanks(content, 0));
    // A line with only a comment ends here too, so Blank covers empty lines and comment lines
    // alike.
    if (content.empty()) return true;

    // In a flat document a leading bracket has no special meaning, and the line becomes an
    // ordinary entry.
    if (shape == Shape::Sections && content.front() == '[') {
        size_t start = SkipBlanks(content, 1);
        size_t close = sjis::FindChar(content, ']', start);
        if (close == sjis::npos) {
            *what = "section line without ]";
            return false;
        }
        // A comment after the bracket was cut off earlier, so [A] # x passes while [A] x is
        // refused.
        if (SkipBlanks(content, close + 1) != content.size()) {
            *what = "text after the ] of a section line";
            return false;
        }
        out.kind = Line::Header;
        // Blanks inside the brackets do not belong to the name: [ A ] and [A] are the same
        // section.
        out.name.assign(TrimRight(content.substr(start, close - start)));
        return true;
    }
    size_t end = 0;
    while (end < content.size() && !IsBlank(content[end])) end = sjis::NextChar(content, end);
    out.kind = Line::Entry;
    out.name.assign(content.substr(0, end));
    // The content begins with the name, which ValueOf relies on when it skips the key by length.
    out.content.assign(content);
    return true;
}

// Removes one outer pair and looks only at the two ends. A lone quote is kept, and a map value
// such as "A" "x" would lose its outer quotes, so map entries have to be split before this is
// applied.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool IsWellFormedText(std::string_view text) {
    for (size_t pos = 0; pos < text.size(); ++pos) {
        unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b == 0 || b == '\n' || b == '\r') return false;
        // A lead byte needs a valid trail byte behind it. Half a character at the end would
        // otherwise swallow whatever is appended after it, such as a closing quote.
        if (sjis::IsLeadByte(b)) {
            if (pos + 1 >= text.size() || !sjis::IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
                return false;
            }
            ++pos;
        }
    }
    return true;
}

bool IsValidKeyName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || !IsWellFormedText(name)) return false;
    // In a section file a leading bracket would turn the entry into a header. Further inside the
    // name it is harmless, so A[1] is accepted.
    if (name.front() == '[') return false;
    // A blank would end the name early, # would start a comment, and a quote would change the
    // quoted state for the rest of the line. None of these bytes can be a trail byte, so a plain
    // byte search is enough.
    return name.find_first_of(" \t#\"") == std::string_view::npos;
}

// Splits a raw value into map name and map value, each with or without quotes: "Form A" "x y"
// gives Form A and x y. A name alone is accepted with an empty value. The outputs count only when
// the result is true, as the name may already be filled when a later test fails.
bool SplitMapValue(std::string_view value, std::string& mapName, std::string& mapValue) {
    mapName.clear();
    mapValue.clear();
    if (value.empty()) return false;
    size_t rest;
    if (value.front() == '"') {
        size_t close = value.find('"', 1);
        if (close == std::string_view::npos) return false;
        mapName.assign(value.substr(1, close - 1));
        rest = close + 1;
        // Text directly after the closing quote, as in "A"x, is refused; a blank or the end of the
        // value has to follow.
        if (rest < value.size() && !IsBlank(value[rest])) return false;
    } else {
        rest = 0;
        while (rest < value.size() && !IsBlank(value[rest])) rest = sjis::NextChar(value, rest);
        mapName.assign(value.substr(0, rest));
    }
    mapValue.assign(Unquoted(value.substr(SkipBlanks(value, rest))));
    return true;
}

namespace {

bool IsEnclosed(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// True when text reads back as an entry of that key with that value.
bool ReadsBack(const std::string& text, std::string_view key, std::string_view value, Shape shape) {
    Line line;
    const char* what = "";
    // Goes through the same parsing as a file being loaded, so comment signs, outer blanks and
    // quotes in the value are all covered without rules of their own.
    return ClassifyLine(text, shape, line, &what) && line.kind == Line::Entry && line.name == key &&
           ValueOf(line, key.size()) == value;
}

}  // namespace

// Builds the line for a key, plain if possible. The value is quoted when asked for or when the
// plain form would not read back: a # b would come back as a, so it is stored as "a # b". The text
// is meant for use only when QIVSCR_ERR_NONE is returned.
int ComposeEntry(std::string_view key, std::string_view value, bool quoted, Shape shape, size_t limit,
                 std::string& text) {
    if (!IsValidKeyName(key) || !IsWellFormedText(value)) return QIVSCR_ERR_PARAM;
    std::string stored;
    if (!quoted) {
        stored.assign(value);
        // An empty value is stored as the key alone, without a trailing blank; asked for in
        // quotes, it becomes an empty pair.
        text = stored.empty() ? std::string(key) : std::string(key) + " " + stored;
        if (text.size() > limit) return QIVSCR_ERR_TOOLONG;
        if (!ReadsBack(text, key, stored, shape)) quoted = true;
    }
    if (quoted) {
        // A value that already has quotes at both ends is not wrapped a second time.
        stored = IsEnclosed(value) ? std::string(value) : "\"" + std::string(value) + "\"";
        text = std::string(key) + " " + stored;
        if (text.size() > limit) return QIVSCR_ERR_TOOLONG;
        // Some values fit neither form: "a"#"b" counts as enclosed and stays as it is, but its #
        // stands outside the quotes and would cut the line.
        if (!ReadsBack(text, key, stored, shape)) return QIVSCR_ERR_PARAM;
    }
    return QIVSCR_ERR_NONE;
}

int ComposeMapEntry(std::string_view key, std::string_view mapName, std::string_view mapValue, Shape shape,
                    size_t limit, std::string& text) {
    // There is no escape for a quote inside a name or value, and SplitMapValue would end the name
    // at the first one, so both are refused.
    if (!IsValidKeyName(key) || !IsWellFormedText(mapName) || !IsWellFormedText(mapValue) ||
        mapName.find('"') != std::string_view::npos || mapValue.find('"') != std::string_view::npos) {
        return QIVSCR_ERR_PARAM;
    }
    // Both parts are quoted even when empty. IsMapEntry needs something after the name, and the
    // empty pair in "A" "" provides it.
    std::string value = "\"" + std::string(mapName) + "\" \"" + std::string(mapValue) + "\"";
    text = std::string(key) + " " + value;
    if (text.size() > limit) return QIVSCR_ERR_TOOLONG;
    return ReadsBack(text, key, value, shape) ? QIVSCR_ERR_NONE : QIVSCR_ERR_PARAM;
}

int CheckLine(std::string_view text, Shape shape, size_t limit) {
    if (!IsWellFormedText(text)) return QIVSCR_ERR_PARAM;
    if (text.size() > limit) return QIVSCR_ERR_TOOLONG;
    Line line;
    const char* what = "";
    // Only an entry passes. Blank lines, comments and headers are well formed but are refused with
    // the same code as a broken line.
    if (!ClassifyLine(text, shape, line, &what) || line.kind != Line::Entry) return QIVSCR_ERR_PARAM;
    return QIVSCR_ERR_NONE;
}

// Stricter than SplitMapValue: the name must be quoted and something must follow it after a blank.
// "A" x is a map entry, while "A" alone and A x are ordinary values.
bool IsMapEntry(std::string_view value) {
    if (value.empty() || value.front() != '"') return false;
    size_t close = value.find('"', 1);
    if (close == std::string_view::npos || close + 1 >= value.size() || !IsBlank(value[close + 1]))
        return false;
    return SkipBlanks(value, close + 1) < value.size();
}

// --- the document ---------------------------------------------------------------------

bool Document::Parse(std::string_view bytes, ParseError& err) {
    // The old lines go first, so after a failed parse the document is empty and does not keep its
    // former content.
    m_lines.clear();
    m_crlf = false;
    if (bytes.size() > kMaxFileBytes) {
        err = {0, "file too large"};
        return false;
    }
    bool sawLineEnd = false;
    bool sawHeader = false;
    size_t pos = 0;
    // Lines are collected here and moved into the document only when the whole text was accepted.
    std::vector<Line> lines;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        std::string_view text =
            bytes.substr(pos, nl == std::string_view::npos ? bytes.size() - pos : nl - pos);
        pos = nl == std::string_view::npos ? bytes.size() : nl + 1;
        bool cr = !text.empty() && text.back() == '\r';
        if (cr) text.remove_suffix(1);
        if (nl != std::string_view::npos) {
            // The first line end decides the style for lines that have none of their own, such as
            // those added later.
            if (!sawLineEnd) m_crlf = cr;
            sawLineEnd = true;
        }

        Line line;
        const char* what = "";
        if (!ClassifyLine(text, m_shape, line, &what)) {
            // Every earlier line has been stored, so the size plus one is the number of the
            // current line, counted from 1. An error about the whole file uses 0.
            err = {lines.size() + 1, what};
            return false;
        }
        if (m_shape == Shape::Sections) {
            if (line.kind == Line::Header) sawHeader = true;
            // Blank and comment lines may stand above the first header; an entry there would
            // belong to no section and could not be reached.
            if (line.kind == Line::Entry && !sawHeader) {
                err = {lines.size() + 1, "text before the first section line"};
                return false;
            }
        }
        // A last line without a line end keeps the initial value of eol. Text that ends with a
        // line end produces no extra empty line.
        if (nl != std::string_view::npos) line.eol = cr ? 2 : 1;
        lines.push_back(std::move(line));
    }
    m_lines = std::move(lines);
    return true;
}

std::string Document::Serialize() const {
    std::string out;
    size_t total = 0;
    // Two bytes for each line cover the longest line end, so the string does not have to grow
    // while it is filled.
    for (const Line& line : m_lines) total += line.text.size() + 2;
    out.reserve(total);
    for (const Line& line : m_lines) {
        out += line.text;
        out += LineEnd(line);
    }
    return out;
}

// A line read from the file keeps its own end, so mixed files are written back unmixed only where
// lines were changed.
std::string_view Document::LineEnd(const Line& line) const {
    if (line.eol == 2) return "\r\n";
    if (line.eol == 1) return "\n";
    return m_crlf ? "\r\n" : "\n";
}

std::vector<Document::Range> Document::Sections(std::string_view section) const {
    std::vector<Range> ranges;
    // A flat document is a single range without a header, and the section name is ignored.
    if (m_shape == Shape::Flat) {
        ranges.push_back({npos, 0, m_lines.size()});
        return ranges;
    }
    for (size_t i = 0; i < m_lines.size(); ++i) {
        // A section name may occur more than once, and each occurrence gives a range. For the
        // lines [A], x, [B], y, [A], z the name A yields 0 with 1 to 2, and 4 with 5 to 6, the end
        // being exclusive.
        if (m_lines[i].kind != Line::Header || m_lines[i].name != section) continue;
        size_t end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != Line::Header) ++end;
        ranges.push_back({i, i + 1, end});
        // Steps to the last line of the range, so the loop goes on with the header that ended it,
        // which may have the same name.
        i = end - 1;
    }
    return ranges;
}

bool Document::HasSection(std::string_view section) const { return !Sections(section).empty(); }

Line Document::Make(std::string text) const {
    Line line;
    const char* what = "";
    // Callers check their text before; a line that does not classify is kept
    // as a blank line so that the document stays consistent.
    if (!ClassifyLine(text, m_shape, line, &what)) line.kind = Line::Blank;
    return line;
}

size_t Document::InsertSection(std::string_view section, int order, int (*sectionOrder)(std::string_view)) {
    size_t pos = m_lines.size();
    // With a known order the section goes before the first header of a higher rank: order 2 among
    // ranks 1 and 3 lands before 3. A negative order, or no higher rank, puts it at the end.
    if (order >= 0 && sectionOrder != nullptr) {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].kind != Line::Header) continue;
            int other = sectionOrder(m_lines[i].name);
            if (other > order) {
                pos = i;
                break;
            }
        }
    }
    std::vector<Line> added;
    // Blank lines set the new header apart from its neighbours. With an entry at 4 and the next
    // header at 5, the blank goes to 5, the new header to 6 and another blank to 7.
    if (pos > 0 && m_lines[pos - 1].kind != Line::Blank) added.push_back(Make(""));
    size_t header = pos + added.size();
    added.push_back(Make("[" + std::string(section) + "]"));
    if (pos < m_lines.size()) added.push_back(Make(""));
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(pos), added.begin(), added.end());
    return header;
}

void Document::EnsureSection(std::string_view section, int order, int (*sectionOrder)(std::string_view)) {
    // A flat document always has its section, so nothing is ever inserted there.
    if (!HasSection(section)) InsertSection(section, order, sectionOrder);
}

void Document::DeleteSection(std::string_view section) {
    if (m_shape == Shape::Flat) {
        m_lines.clear();
        return;
    }
    std::vector<Range> ranges = Sections(section);
    // Runs from the last range to the first, because erasing shifts the indexes behind it.
    // Everything up to the next header goes, comments included.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(it->header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(it->end));
    }
}

// The indexes ascend and cover all sections of that name. They stay valid through ReplaceLine, but
// not past an insertion or an erasure in front of them.
std::vector<size_t> Document::EntryLines(std::string_view section) const {
    std::vector<size_t> result;
    for (const Range& r : Sections(section)) {
        for (size_t i = r.begin; i < r.end; ++i) {
            if (m_lines[i].kind == Line::Entry) result.push_back(i);
        }
    }
    return result;
}

size_t Document::SectionBytes(std::string_view section) const {
    size_t total = 0;
    for (const Range& r : Sections(section)) {
        // Counts what Serialize would write for these lines: "A 1" with a CRLF end takes 5 bytes.
        for (size_t i = r.begin; i < r.end; ++i) total += m_lines[i].text.size() + LineEnd(m_lines[i]).size();
    }
    return total;
}

bool Document::Matches(const Line& line, std::string_view key, bool prefix) const {
    if (line.kind != Line::Entry) return false;
    if (line.name == key) return true;
    // With prefix set, AB matches AB and AB12. The comparison is by bytes, so upper and lower case
    // differ.
    return prefix && line.name.size() > key.size() && line.name.compare(0, key.size(), key) == 0;
}

size_t Document::FindKey(std::string_view section, std::string_view key, bool prefix) const {
    for (const Range& r : Sections(section)) {
        for (size_t i = r.begin; i < r.end; ++i) {
            // The first match in line order wins. With prefix set, a line AB12 above a line AB is
            // the one returned for AB.
            if (Matches(m_lines[i], key, prefix)) return i;
        }
    }
    return npos;
}

std::string Document::ValueAt(size_t index, std::string_view key) const {
    // The index is not checked; it has to be a line that FindKey returned, not npos.
    return std::string(ValueOf(m_lines[index], key.size()));
}

void Document::PutLine(std::string_view section, std::string_view key, bool prefix, std::string text,
                       bool toEnd, int order, int (*sectionOrder)(std::string_view)) {
    std::vector<size_t> found;
    for (const Range& r : Sections(section)) {
        for (size_t i = r.begin; i < r.end; ++i) {
            if (Matches(m_lines[i], key, prefix)) found.push_back(i);
        }
    }
    if (!toEnd && !found.empty()) {
        m_lines[found.front()] = Make(std::move(text));
        for (size_t k = found.size(); k-- > 1;) EraseLine(found[k]);
        return;
    }
    for (size_t k = found.size(); k-- > 0;) EraseLine(found[k]);
    AppendLine(section, std::move(text), order, sectionOrder);
}

void Document::AppendLine(std::string_view section, std::string text, int order,
                          int (*sectionOrder)(std::string_view)) {
    std::vector<Range> ranges = Sections(section);
    if (ranges.empty()) {
        InsertSection(section, order, sectionOrder);
        // The insertion moved the lines, so the ranges have to be collected again.
        ranges = Sections(section);
    }
    const Range& r = ranges.front();
    // The starting point when there is no entry yet: directly below the header, or at the end of a
    // flat document. Otherwise the line follows the last entry, and blank or comment lines closing
    // the section stay below it. Of several sections with this name the first is used.
    size_t pos = m_shape == Shape::Flat ? r.end : r.begin;
    for (size_t i = r.begin; i < r.end; ++i) {
        if (m_lines[i].kind == Line::Entry) pos = i + 1;
    }
    InsertLine(pos, std::move(text));
}

size_t Document::DeleteKey(std::string_view section, std::string_view key, bool prefix) {
    std::vector<size_t> found;
    for (const Range& r : Sections(section)) {
        for (size_t i = r.begin; i < r.end; ++i) {
            if (Matches(m_lines[i], key, prefix)) found.push_back(i);
        }
    }
    // Erased from the back, so the indexes still to come are not shifted.
    for (size_t k = found.size(); k-- > 0;) EraseLine(found[k]);
    return found.size();
}

// Builds a fresh line, so the line end of the replaced one is not carried over; the count of lines
// stays the same.
void Document::ReplaceLine(size_t index, std::string text) { m_lines[index] = Make(std::move(text)); }

// An index equal to the number of lines appends; every index from there on moves up by one.
void Document::InsertLine(size_t index, std::string text) {
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), Make(std::move(text)));
}

void Document::EraseLine(size_t index) {
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace qivscript
