/*
 * Turns resource text into a Document: a tree of statements, a table of constants and the list of
 * files read. ReadFile loads a file and sends a header to ReadHeaderText, which picks out its
 * constants, and other text through Tokenize to a StatementParser. An #include calls back into the
 * same Reader, so nested files share its document, its set of files already seen and its nesting
 * depth. Errors go to the shared Diagnostics, and parsing goes on with the next line, so that one
 * run can report several of them.
 */
#include "parser.h"

#include "builtin_header.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qivrc {
namespace fs = std::filesystem;

namespace {

// ReadFile compares the depth before raising it, so the input counts as the first level: 16 files
// can be open inside each other, the input and 15 levels of includes.
constexpr int kMaxIncludeDepth = 16;
// 16u << 20 is 16777216 bytes; a file of exactly this size is still read.
constexpr uintmax_t kMaxSourceSize = 16u << 20;

// These words are refused as constants by DefineConstant and #define, and skipped in headers. The
// comparison respects case, so "Menu" may be a constant while "menu" may not.
const char* const kReserved[] = {"strings", "messages", "bitmap", "icon",         "cursor",
                                 "data",    "dialog",   "menu",   "accelerators", "version"};

// The comparison respects case, so "keys.H" is read as resource text. Only the last extension
// counts: "keys.gen.h" is a header.
bool IsHeaderName(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    return ext == ".h" || ext == ".hh" || ext == ".hpp" || ext == ".hxx";
}

bool ReadWholeFile(const std::string& path, std::string& out, std::string& why) {
    std::error_code ec;
    // On POSIX a folder can be opened like a file and fails only when read, so it is tested first
    // to give a plain reason.
    if (fs::is_directory(path, ec)) {
        why = "it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > kMaxSourceSize) {
        why = "it is larger than 16 MiB";
        return false;
    }
    std::ostringstream ss;
    // For an empty file this sets the fail bit of ss, which is not tested, so an empty file yields
    // empty text and counts as read.
    ss << in.rdbuf();
    if (in.bad()) {
        why = "read error";
        return false;
    }
    out = ss.str();
    return true;
}

bool IsPunct(const Token& t, const char* p) { return t.kind == TokKind::Punct && t.text == p; }
// End counts as a line end too, so loops that run to the end of a line stop at the last token and
// do not run past it.
bool EndsLine(const Token& t) { return t.kind == TokKind::Newline || t.kind == TokKind::End; }

}  // namespace

// A quoted string gives an empty result even if it spells a keyword, so "dialog" in quotes does
// not name a kind.
std::string Value::Word() const {
    if (kind == Expression && expr && expr->kind == Expr::Name) return expr->name;
    return std::string();
}

bool IsReservedWord(const std::string& word) {
    for (const char* r : kReserved)
        if (word == r) return true;
    return false;
}

// Parses the statements of one file of resource text.
class StatementParser {
public:
    StatementParser(Reader& reader, const std::string& file, std::vector<Token> tokens)
        : m_reader(reader), m_diag(reader.m_diag), m_file(file), m_t(std::move(tokens)) {}

    void Run() {
        std::vector<Node> nodes;
        Statements(0, nodes, Location{});
        // The nodes are appended only when the whole file is parsed, while an included file is run
        // to its end in the middle of that. Statement A, an include that holds B, then statement C
        // therefore end up in the order B, A, C.
        for (Node& n : nodes) m_reader.m_doc.nodes.push_back(std::move(n));
    }

private:
    // Needs no bounds check, because Tokenize ends its result with an End token and the methods
    // here step over a token only after seeing that it is not End.
    const Token& Cur() const { return m_t[m_pos]; }
    const Token& Next() const { return m_t[m_pos + 1 < m_t.size() ? m_pos + 1 : m_pos]; }

    void SkipLine() {
        while (!EndsLine(Cur())) {
            // Keep braces balanced: a block opened on a bad line is read and dropped.
            if (IsPunct(Cur(), "{") && Next().kind == TokKind::Newline) {
                Location open = Cur().loc;
                ++m_pos;
                std::vector<Node> dropped;
                // Errors inside the dropped block are still reported, but its nodes are thrown
                // away. Statements also consumes the closing '}' and its line end, so nothing is
                // left to skip afterwards.
                Statements(1, dropped, open);
                return;
            }
            ++m_pos;
        }
        if (Cur().kind == TokKind::Newline) ++m_pos;
    }

    void ExpectLineEnd(const char* after) {
        if (EndsLine(Cur())) {
            // An End token is left in place, so that Statements can still see it and report a
            // block that is open.
            if (Cur().kind == TokKind::Newline) ++m_pos;
            return;
        }
        m_diag.Error(Cur().loc, std::string("expected the end of the line after ") + after);
        SkipLine();
    }

    // Reads statements up to the end of the file (depth 0) or the '}' that
    // closes the block opened at 'open'.
    void Statements(int depth, std::vector<Node>& out, const Location& open) {
        while (!m_diag.TooMany()) {
            const Token& t = Cur();
            if (t.kind == TokKind::Newline) {
                ++m_pos;
                continue;
            }
            if (t.kind == TokKind::End) {
                // The error points at the '{', which is more use than the end of the file. End is
                // not consumed, so with two open blocks the inner one is reported first and then
                // the outer one.
                if (depth > 0) m_diag.Error(open, "block is not closed ('}' missing)");
                return;
            }
            if (IsPunct(t, "}")) {
                if (depth == 0) {
                    m_diag.Error(t.loc, "'}' without an open block");
                    ++m_pos;
                    SkipLine();
                    continue;
                }
                ++m_pos;
                ExpectLineEnd("'}'");
                return;
            }
            if (IsPunct(t, "#") && t.lineStart) {
                if (depth > 0) {
                    m_diag.Error(t.loc, "directives are allowed only outside blocks");
                    SkipLine();
                    continue;
                }
                Directive();
                continue;
            }
            Node node;
            // A failed Statement has already reported its error and moved past the bad line, so
            // the loop can simply go on.
            if (!Statement(node)) continue;
            if (depth == 0 && IsConstantDefinition(node)) {
                DefineConstant(node);
                continue;
            }
            out.push_back(std::move(node));
        }
    }

    // "WIDTH = 20" is a constant. "NAME = \"x\"" is not, since its value is no expression, and
    // neither is "A = 1 B = 2", which has two items; both stay statements. The caller asks only
    // outside blocks, where a lone NAME = value cannot be an attribute row.
    static bool IsConstantDefinition(const Node& n) {
        return n.items.size() == 1 && !n.items[0].key.empty() && !n.hasBlock &&
               n.items[0].value.kind == Value::Expression;
    }

    void DefineConstant(Node& n) {
        const Item& item = n.items[0];
        if (IsReservedWord(item.key)) {
            m_diag.Error(item.keyLoc, "'" + item.key + "' names a kind of resource and cannot be a constant");
            return;
        }
        Constant c;
        // The expression is stored as a tree and not as a number. ParseExpr gets no symbol table,
        // so names used in the expression are not looked up at this point.
        c.expr = item.value.expr;
        c.loc = item.keyLoc;
        m_reader.m_doc.symbols.Define(item.key, std::move(c), m_diag);
    }

    // Reads one statement with its block, if it has one. On true the position is past the whole
    // statement; on false the error is reported and the line skipped. A line that holds only '{'
    // gives a node with a block but no items, so users of a node must not count on a first item.
    bool Statement(Node& node) {
        node.loc = Cur().loc;
        while (!EndsLine(Cur()) && !IsPunct(Cur(), "{") && !IsPunct(Cur(), "}")) {
            Item item;
            // Only the token after the name tells a key from a positional value, so one token of
            // look-ahead is needed: in "dialog 5 style = 1", "dialog" is a value and "style" a
            // key.
            if (Cur().kind == TokKind::Ident && IsPunct(Next(), "=")) {
                item.key = Cur().text;
                item.keyLoc = Cur().loc;
                m_pos += 2;
                if (!ParseValue(item.value, "after '" + item.key + " ='")) {
                    SkipLine();
                    return false;
                }
            } else {
                item.keyLoc = Cur().loc;
                if (!ParseValue(item.value, "")) {
                    SkipLine();
                    return false;
                }
            }
            node.items.push_back(std::move(item));
        }
        if (IsPunct(Cur(), "}")) {
            m_diag.Error(Cur().loc, "'}' must stand on a line of its own");
            SkipLine();
            return false;
        }
        if (IsPunct(Cur(), "{")) {
            Location open = Cur().loc;
            ++m_pos;
            if (Cur().kind != TokKind::Newline) {
                m_diag.Error(Cur().loc, "'{' must end its line");
                SkipLine();
                return false;
            }
            node.hasBlock = true;
            // Statements only tells depth 0 from greater ones, so 1 serves at every level of
            // nesting.
            Statements(1, node.children, open);
            return true;
        }
        if (Cur().kind == TokKind::Newline) ++m_pos;
        return true;
    }

    // True when the '(' at the current position opens a list of values rather
    // than a parenthesized expression.
    bool OpensTuple() const {
        // Looks ahead without moving the position. "(1 + 2) * 3" reaches its closing parenthesis
        // first and is an expression; "(10, 20)" is a list by its comma, and "(\"a\")" by its
        // string. A comma counts only directly inside the outer parentheses. Line ends do not stop
        // the search, as a list may span lines.
        int depth = 0;
        for (size_t p = m_pos; p < m_t.size() && m_t[p].kind != TokKind::End; ++p) {
            const Token& t = m_t[p];
            if (IsPunct(t, "("))
                ++depth;
            else if (IsPunct(t, ")")) {
                if (--depth == 0) return false;
            } else if (depth == 1 && (IsPunct(t, ",") || t.kind == TokKind::String)) {
                return true;
            }
        }
        return false;
    }

    // Inside a list a line end does not end the statement, but the lexer still delivers it as a
    // token, so the list code has to step over it.
    void SkipNewlines() {
        while (Cur().kind == TokKind::Newline) ++m_pos;
    }

    // On failure it returns false and leaves the rest of the line alone; Statement, the outermost
    // caller, skips it. Values within a list come from recursive calls with inTuple set.
    bool ParseValue(Value& v, const std::string& context, bool inTuple = false) {
        v.loc = Cur().loc;
        if (Cur().kind == TokKind::String) {
            v.kind = Value::String;
            while (Cur().kind == TokKind::String) {
                for (const StringPiece& p : Cur().pieces) {
                    // Neighbouring pieces are merged only if both are text or both are raw,
                    // because only text is converted later. "ab" "cd" becomes one piece, abcd,
                    // while "ab\x81" "cd" keeps three: ab, the byte 81 and cd.
                    if (!v.pieces.empty() && v.pieces.back().raw == p.raw)
                        v.pieces.back().bytes += p.bytes;
                    else
                        v.pieces.push_back(p);
                }
                ++m_pos;
                // In a list, literals on successive lines are joined as well. Outside one, the
                // line end must stay, since it ends the statement.
                if (inTuple) SkipNewlines();
            }
            return true;
        }
        if (IsPunct(Cur(), "(") && OpensTuple()) {
            v.kind = Value::Tuple;
            Location open = Cur().loc;
            ++m_pos;
            SkipNewlines();
            while (true) {
                Value item;
                // A comma leads back to here, so another value has to follow it.
                if (!ParseValue(item, "in the list", true)) return false;
                v.items.push_back(std::move(item));
                SkipNewlines();
                if (IsPunct(Cur(), ",")) {
                    ++m_pos;
                    SkipNewlines();
                    continue;
                }
                if (IsPunct(Cur(), ")")) {
                    ++m_pos;
                    return true;
                }
                m_diag.Error(Cur().loc, "expected ',' or ')' in the list opened at column " +
                                            std::to_string(open.column));
                return false;
            }
        }
        if (StartsExpr(Cur())) {
            v.kind = Value::Expression;
            v.expr = ParseExpr(m_t, m_pos, m_diag);
            return v.expr != nullptr;
        }
        std::string found = EndsLine(Cur()) ? "the end of the line" : "'" + Cur().text + "'";
        m_diag.Error(Cur().loc, "expected a value" + (context.empty() ? std::string() : " " + context) +
                                    ", found " + found);
        return false;
    }

    void Directive() {
        Location hash = Cur().loc;
        ++m_pos;
        if (Cur().kind != TokKind::Ident) {
            m_diag.Error(hash, "expected 'include' or 'define' after '#'");
            SkipLine();
            return;
        }
        std::string name = Cur().text;
        ++m_pos;
        if (name == "include") {
            // A file name must be plain text: one piece at most, and not raw, which rules out \x
            // escapes. An empty literal passes this test but is then turned down by Resolve.
            if (Cur().kind != TokKind::String || Cur().pieces.size() > 1 ||
                (!Cur().pieces.empty() && Cur().pieces[0].raw)) {
                m_diag.Error(Cur().loc, "expected the file name in quotes after #include");
                SkipLine();
                return;
            }
            std::string target = Cur().pieces.empty() ? std::string() : Cur().pieces[0].bytes;
            Location at = Cur().loc;
            ++m_pos;
            ExpectLineEnd("the file name");
            std::string path = m_reader.Resolve(target, m_file);
            if (path.empty()) {
                m_diag.Error(at, "cannot find the included file '" + target + "'");
                return;
            }
            // The included file is read to its end before this returns, so the constants it
            // defines are in the shared table before the next line here is parsed.
            m_reader.ReadFile(path, &at);
            return;
        }
        if (name == "define") {
            if (Cur().kind != TokKind::Ident) {
                m_diag.Error(Cur().loc, "expected a name after #define");
                SkipLine();
                return;
            }
            std::string constant = Cur().text;
            Location at = Cur().loc;
            ++m_pos;
            if (IsReservedWord(constant)) {
                m_diag.Error(at, "'" + constant + "' names a kind of resource and cannot be a constant");
                SkipLine();
                return;
            }
            // In resource text a name without a value is an error. In a header it is common, and
            // ReadHeaderText records it as unusable instead.
            if (EndsLine(Cur())) {
                m_diag.Error(at, "#define " + constant + " needs a value");
                SkipLine();
                return;
            }
            ExprPtr e = ParseExpr(m_t, m_pos, m_diag);
            if (!e) {
                SkipLine();
                return;
            }
            ExpectLineEnd("the value");
            Constant c;
            c.expr = e;
            c.loc = at;
            m_reader.m_doc.symbols.Define(constant, std::move(c), m_diag);
            return;
        }
        m_diag.Error(hash, "unknown directive '#" + name + "' (only #include and #define are known)");
        SkipLine();
    }

    Reader& m_reader;
    Diagnostics& m_diag;
    std::string m_file;
    std::vector<Token> m_t;
    size_t m_pos = 0;
};

// Copying the built-in names replaces whatever the document's table holds, so the Reader has to be
// made before other constants are defined in that document.
Reader::Reader(Document& doc, Diagnostics& diag, std::vector<std::string> includeDirs)
    : m_doc(doc), m_diag(diag), m_includeDirs(std::move(includeDirs)) {
    // Every file knows the same built-in names; a program that compiles many
    // texts (the tests, the fuzz target) parses their header only once.
    if (const std::optional<Symbols>& builtins = BuiltinSymbols())
        m_doc.symbols = *builtins;
    else
        ReadBuiltinHeader(kBuiltinHeaderName, kBuiltinHeader);
}

// Leaves the symbol table as it is. BuiltinSymbols needs this form: the public constructor would
// call BuiltinSymbols again while its static variable is still being initialized, which is
// undefined.
Reader::Reader(Document& doc, Diagnostics& diag, NoBuiltins) : m_doc(doc), m_diag(diag) {}

const std::optional<Symbols>& Reader::BuiltinSymbols() {
    // The language runs this initializer once, even with several threads. Its diagnostics are
    // local and lost, so nullopt is the sign that errors occurred.
    static const std::optional<Symbols> symbols = [] {
        Document doc;
        Diagnostics diag;
        Reader reader(doc, diag, NoBuiltins{});
        reader.ReadBuiltinHeader(kBuiltinHeaderName, kBuiltinHeader);
        return diag.HasErrors() ? std::nullopt : std::optional<Symbols>(doc.symbols);
    }();
    return symbols;
}

void Reader::ReadBuiltinHeader(const std::string& name, std::string_view text) {
    ReadHeaderText(name, text);
    m_doc.symbols.MarkBuiltin(name);
}

// Looks beside the including file first, then in the -I folders in the order given; the first
// regular file wins. An absolute name is tried only as it stands. From "res/a.rsc", the name
// "../plat/k.h" gives "plat/k.h", as the path is tidied by its text alone. An empty result means
// not found.
std::string Reader::Resolve(const std::string& name, const std::string& fromFile) const {
    std::error_code ec;
    if (name.empty()) return std::string();
    fs::path p(name);
    std::vector<fs::path> candidates;
    if (p.is_absolute()) {
        candidates.push_back(p);
    } else {
        candidates.push_back(fs::path(fromFile).parent_path() / p);
        for (const std::string& dir : m_includeDirs) candidates.push_back(fs::path(dir) / p);
    }
    for (const fs::path& c : candidates)
        if (fs::is_regular_file(c, ec)) return c.lexically_normal().string();
    return std::string();
}

void Reader::ReadFile(const std::string& path, const Location* includedFrom) {
    std::error_code ec;
    std::string key = fs::weakly_canonical(path, ec).string();
    if (ec) key = path;
    // The path is made canonical first, so that one file reached by two spellings or through a
    // link counts once. It is entered before the file is read, which ends a circle: if a includes
    // b and b includes a, the second visit to a returns here without an error.
    if (!m_seen.insert(key).second) return;  // every file is read once
    if (m_depth >= kMaxIncludeDepth) {
        m_diag.Error(includedFrom ? *includedFrom : Location{path, 0, 0},
                     "includes are nested more than " + std::to_string(kMaxIncludeDepth) + " deep");
        return;
    }
    std::string text;
    std::string why;
    if (!ReadWholeFile(path, text, why)) {
        if (includedFrom)
            m_diag.Error(*includedFrom, "cannot read the included file '" + path + "': " + why);
        else
            m_diag.Error("cannot read '" + path + "': " + why);
        return;
    }
    // Entered before the text is parsed, because parsing reads the includes; entered later, they
    // would stand ahead of the input.
    m_doc.dependencies.push_back(path);
    ++m_depth;
    if (IsHeaderName(path))
        ReadHeaderText(path, text);
    else
        ReadResourceText(path, text);
    --m_depth;
}

// Adds nothing to the dependencies, since the text itself comes from no file.
void Reader::ReadText(const std::string& name, std::string_view text) {
    m_seen.insert(name);
    ++m_depth;
    ReadResourceText(name, text);
    --m_depth;
}

void Reader::ReadResourceText(const std::string& file, std::string_view text) {
    StatementParser(*this, file, Tokenize(file, text, m_diag)).Run();
}

namespace {

struct LogicalLine {
    int line;
    std::string text;
};

// Splits C or C++ header text into logical lines: comments removed (string
// and character literals respected), backslash-joined lines put together.
std::vector<LogicalLine> HeaderLines(std::string_view text) {
    std::vector<LogicalLine> lines;
    LogicalLine cur{1, {}};
    int line = 1;
    size_t i = 0;
    // Gives '\0' past the end, so the look-ahead of one or two characters needs no bounds check.
    auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\\' && (at(i + 1) == '\n' || (at(i + 1) == '\r' && at(i + 2) == '\n'))) {
            i += at(i + 1) == '\r' ? 3 : 2;
            ++line;
            cur.text += ' ';
            continue;
        }
        if (c == '\n') {
            lines.push_back(std::move(cur));
            ++line;
            cur = LogicalLine{line, {}};
            ++i;
            continue;
        }
        if (c == '/' && at(i + 1) == '/') {
            // The '\n' is not consumed, so the main loop still ends the logical line there.
            while (i < text.size() && text[i] != '\n') {
                // A comment may itself be continued by a backslash.
                if (text[i] == '\\' && at(i + 1) == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            i += 2;
            while (i < text.size() && !(text[i] == '*' && at(i + 1) == '/')) {
                // Line ends in a block comment are counted but do not end the logical line, as in
                // C.
                if (text[i] == '\n') ++line;
                ++i;
            }
            i = i < text.size() ? i + 2 : i;
            // The blank keeps the tokens on either side of the comment apart.
            cur.text += ' ';
            continue;
        }
        if (c == '"' || c == '\'') {
            char quote = c;
            cur.text += c;
            ++i;
            while (i < text.size() && text[i] != quote && text[i] != '\n') {
                // Copies a backslash together with the character after it, so that an escaped
                // quote does not end the literal. A literal left open, such as the apostrophe in
                // "#error don't", stops at the line end and does not swallow the following lines.
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] != '\n') cur.text += text[i++];
                cur.text += text[i++];
            }
            if (i < text.size() && text[i] == quote) cur.text += text[i++];
            continue;
        }
        cur.text += c;
        ++i;
    }
    lines.push_back(std::move(cur));
    return lines;
}

}  // namespace

// Only #define lines are looked at. Conditions such as #if are not evaluated, so definitions from
// all branches are taken.
void Reader::ReadHeaderText(const std::string& file, std::string_view text) {
    for (const LogicalLine& l : HeaderLines(text)) {
        std::string_view s = l.text;
        size_t p = 0;
        auto skipBlanks = [&] {
            while (p < s.size() && (s[p] == ' ' || s[p] == '\t' || s[p] == '\r')) ++p;
        };
        skipBlanks();
        if (p >= s.size() || s[p] != '#') continue;
        ++p;
        skipBlanks();
        // A blank must follow the word, so "#defined" does not match. The length is tested first
        // because the next character is then read.
        if (s.substr(p, 6) != "define" || p + 6 >= s.size() || !(s[p + 6] == ' ' || s[p + 6] == '\t'))
            continue;
        p += 6;
        skipBlanks();
        size_t nameStart = p;
        while (p < s.size() && (std::isalnum(static_cast<unsigned char>(s[p])) || s[p] == '_')) ++p;
        std::string name(s.substr(nameStart, p - nameStart));
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        // Only a '(' directly after the name makes a macro with parameters: "#define F(x)" is
        // skipped, while "#define A (1)" has a value in parentheses.
        if (p < s.size() && s[p] == '(') continue;  // a macro with parameters
        Constant c;
        c.loc = Location{file, l.line, static_cast<int>(nameStart) + 1};
        std::string_view value = s.substr(p);
        // Many macros in a C header are no constants, so their errors are kept out of m_diag and
        // the reason is stored with the name.
        Diagnostics quiet;
        std::vector<Token> tokens = Tokenize(file, value, quiet);
        for (Token& t : tokens) {
            t.loc.line = l.line;
            // The tokens were counted from the start of the value, so they are moved to their
            // place in the line. In "#define X 10" the value starts at p = 9, and a token at
            // column 2 of it moves to column 11.
            t.loc.column += static_cast<int>(p);
        }
        size_t pos = 0;
        while (tokens[pos].kind == TokKind::Newline) ++pos;
        if (tokens[pos].kind == TokKind::End) {
            c.unusableReason = "it is defined without a value";
        } else {
            ExprPtr e = quiet.HasErrors() ? nullptr : ParseExpr(tokens, pos, quiet);
            // The expression must use up the whole value. In "#define A 1 2" the 2 is left over,
            // so A is marked unusable.
            if (e && !quiet.HasErrors() && tokens[pos].kind == TokKind::Newline) {
                c.expr = e;
            } else {
                c.unusableReason = "its value is not a constant expression";
            }
        }
        // Skipped without an error, while the same word in a resource file's own #define is
        // reported.
        if (IsReservedWord(name)) continue;
        m_doc.symbols.Define(name, std::move(c), m_diag);
    }
}

}  // namespace qivrc
