// The text of one key and section file held in memory, line by line.
//
// Lines are kept as they were read, so that a file written back differs from
// the one read only in the lines that were changed. Every line is classified
// once, when it is read or changed: blank or comment, section header, or an
// entry (a keyword followed by its value). Sections and keys are addressed
// here by their names; the numbers belong to the handle layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qivscript {

// The engine reads script lines into a buffer of 2,176 bytes, and the
// installation settings 255 bytes at a time with room for the line end.
constexpr size_t kMaxLineBytes = 2175;
constexpr size_t kMaxSettingsLineBytes = 253;
constexpr size_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr size_t kMaxNameBytes = 255;

enum class Shape {
    Sections,  // "[NAME]" lines open sections; nothing but comments before the first
    Flat,      // no sections: every line belongs to the file's one section
};

struct Line {
    enum Kind : unsigned char { Blank, Header, Entry };
    std::string text;  // the bytes of the line, without its line end
    Kind kind = Blank;
    std::string name;     // Header: the section name; Entry: the keyword
    std::string content;  // Entry: the line without its comment, leading and
                          // trailing blanks; it begins with the keyword
    // The line end it was read with: 1 LF, 2 CR LF; 0 for a line made here
    // or a last line without one, which get the file's own line end.
    unsigned char eol = 0;
};

// The value of an entry: its content after the first keyLength bytes and the
// blanks and tabs that follow them.
std::string_view ValueOf(const Line& line, size_t keyLength);

struct ParseError {
    size_t line = 0;  // counted from 1
    const char* what = "";
};

// Classifies one line (without its line end). False when it is damaged; the
// reason is stored in *what.
bool ClassifyLine(std::string_view text, Shape shape, Line& out, const char** what);

// The value text without one pair of enclosing double quotes.
std::string_view Unquoted(std::string_view value);

// True when every lead byte is followed by a trail byte and no byte is a
// line end or NUL: text that a line can hold and read back unchanged.
bool IsWellFormedText(std::string_view text);
// A keyword or section name that reads back as itself.
bool IsValidKeyName(std::string_view name);

// Builds the line "key value" so that it reads back with exactly that key
// and value: the value stands in double quotes when quoted is set or when it
// would not read back otherwise. Returns a QIVSCR_ERR_... number.
int ComposeEntry(std::string_view key, std::string_view value, bool quoted, Shape shape, size_t limit,
                 std::string& text);
// Builds the map entry line: key "mapName" "mapValue".
int ComposeMapEntry(std::string_view key, std::string_view mapName, std::string_view mapValue, Shape shape,
                    size_t limit, std::string& text);
// Checks a line of text that a caller hands in whole; QIVSCR_ERR_NONE when
// it reads back as one entry line.
int CheckLine(std::string_view text, Shape shape, size_t limit);

// True when the value is a map entry: a double-quoted name, blanks and a
// second part ("OT" "name"); a single quoted value is a plain value.
bool IsMapEntry(std::string_view value);
// A map entry's two parts ("name" "value"); a plain value gives its first
// word and the rest. False for an empty value or an unclosed quote.
bool SplitMapValue(std::string_view value, std::string& mapName, std::string& mapValue);

class Document {
public:
    explicit Document(Shape shape = Shape::Sections) : m_shape(shape) {}

    // Reads the whole file text. False for damaged text (nothing is kept).
    bool Parse(std::string_view bytes, ParseError& err);
    std::string Serialize() const;

    Shape shape() const { return m_shape; }
    size_t lineLimit() const { return m_lineLimit; }
    void setLineLimit(size_t limit) { m_lineLimit = limit; }
    const std::vector<Line>& lines() const { return m_lines; }

    // --- sections (the name is not used by flat documents) ------------------------
    bool HasSection(std::string_view section) const;
    // Creates the section when missing, in the order that sectionOrder gives
    // (a new section goes before the first present section of a higher
    // order; -1 and unknown sections are passed over).
    void EnsureSection(std::string_view section, int order, int (*sectionOrder)(std::string_view));
    void DeleteSection(std::string_view section);
    // Content lines (entries) of every section of that name, in file order.
    std::vector<size_t> EntryLines(std::string_view section) const;
    size_t SectionBytes(std::string_view section) const;

    // --- keys ---------------------------------------------------------------------------
    // First entry of the key; with prefix set, a line whose keyword begins
    // with the key counts too (the value then starts right after the key).
    // Returns npos when absent.
    size_t FindKey(std::string_view section, std::string_view key, bool prefix) const;
    std::string ValueAt(size_t index, std::string_view key) const;
    // Replaces the first line of the key by text and removes its other lines,
    // or inserts text at the end of the section (created when missing).
    // With toEnd the line always goes to the end of the section.
    void PutLine(std::string_view section, std::string_view key, bool prefix, std::string text, bool toEnd,
                 int order, int (*sectionOrder)(std::string_view));
    // Inserts a line after the last entry of the section (created when missing).
    void AppendLine(std::string_view section, std::string text, int order,
                    int (*sectionOrder)(std::string_view));
    size_t DeleteKey(std::string_view section, std::string_view key, bool prefix);
    void ReplaceLine(size_t index, std::string text);
    void InsertLine(size_t index, std::string text);
    void EraseLine(size_t index);

    bool crlf() const { return m_crlf; }

    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    struct Range {
        size_t header;  // npos for a flat document
        size_t begin;
        size_t end;
    };
    std::vector<Range> Sections(std::string_view section) const;
    std::string_view LineEnd(const Line& line) const;
    bool Matches(const Line& line, std::string_view key, bool prefix) const;
    Line Make(std::string text) const;
    size_t InsertSection(std::string_view section, int order, int (*sectionOrder)(std::string_view));

    Shape m_shape;
    size_t m_lineLimit = kMaxLineBytes;
    bool m_crlf = false;
    std::vector<Line> m_lines;
};

}  // namespace qivscript
