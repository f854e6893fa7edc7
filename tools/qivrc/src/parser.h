// Reads resource files into a tree of statements, independent of what kind of
// resource each statement describes:
//
//   statement := item { item } [ "{" <line end> { statement } "}" ] <line end>
//   item      := value | NAME "=" value
//   value     := string { string } | expression | "(" value { "," value } ")"
//
// Directives (#include, #define) and constant definitions (NAME = value) are
// taken care of here; what remains is handed to the compiler, which checks each
// statement against the kind its first word names. New kinds of resources need
// no change to this reader.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "diag.h"
#include "expr.h"
#include "lexer.h"

namespace qivrc {

struct Value {
    enum Kind { Expression, String, Tuple };
    Kind kind = Expression;
    ExprPtr expr;                     // Expression
    std::vector<StringPiece> pieces;  // String (adjacent literals joined)
    std::vector<Value> items;         // Tuple
    Location loc;

    // The bare name when the value is a single identifier, else empty.
    std::string Word() const;
};

struct Item {
    std::string key;  // empty for a positional value
    Location keyLoc;
    Value value;
};

struct Node {
    Location loc;
    std::vector<Item> items;
    bool hasBlock = false;
    std::vector<Node> children;
};

struct Document {
    std::vector<Node> nodes;
    Symbols symbols;
    std::vector<std::string> dependencies;  // every file read, the input first
};

// Words that name resource kinds; they cannot be used as constant names.
bool IsReservedWord(const std::string& word);

class Reader {
public:
    Reader(Document& doc, Diagnostics& diag, std::vector<std::string> includeDirs);

    // Reads a file and everything it includes. A header (.h, .hh, .hpp, .hxx)
    // contributes only its #define lines of constant value.
    void ReadFile(const std::string& path, const Location* includedFrom = nullptr);
    // Reads resource text that has no file (tests); includes are looked up
    // beside the given name.
    void ReadText(const std::string& name, std::string_view text);
    // Reads a header's #define lines as names every resource file knows (the
    // window styles and key codes of the platform layer).
    void ReadBuiltinHeader(const std::string& name, std::string_view text);

private:
    struct NoBuiltins {};
    Reader(Document& doc, Diagnostics& diag, NoBuiltins);
    // The names of the built-in header, read once per process; empty when
    // reading it reported errors (every reader then reads it again, so that
    // they are reported).
    static const std::optional<Symbols>& BuiltinSymbols();

    void ReadResourceText(const std::string& file, std::string_view text);
    void ReadHeaderText(const std::string& file, std::string_view text);
    std::string Resolve(const std::string& name, const std::string& fromFile) const;

    friend class StatementParser;
    Document& m_doc;
    Diagnostics& m_diag;
    std::vector<std::string> m_includeDirs;
    std::set<std::string> m_seen;
    int m_depth = 0;
};

}  // namespace qivrc
