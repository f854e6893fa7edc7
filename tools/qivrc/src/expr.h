// Integer constant expressions of resource text and of the #define lines of
// shared headers: numbers, names of constants, parentheses and the C
// operators | ^ & << >> + - * / % with unary - + ~ !. Names are resolved when
// the expression is evaluated, so a constant may be used before its line.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diag.h"
#include "lexer.h"

namespace qivrc {

struct Expr;
using ExprPtr = std::shared_ptr<const Expr>;

struct Expr {
    enum Kind { Number, Name, Unary, Binary };
    Kind kind = Number;
    int64_t value = 0;  // Number
    std::string name;   // Name
    std::string op;     // Unary, Binary
    ExprPtr lhs, rhs;   // Unary uses lhs
    Location loc;
};

// Parses an expression from tokens[pos]; moves pos past it. Line ends are
// skipped inside parentheses only. Returns null (after reporting) on error.
ExprPtr ParseExpr(const std::vector<Token>& tokens, size_t& pos, Diagnostics& diag);

// True when the token can start an expression.
bool StartsExpr(const Token& t);

// A named constant: from "NAME = value", "#define NAME value", or built in.
struct Constant {
    ExprPtr expr;  // null for a #define of a header whose value is no constant
    Location loc;
    std::string unusableReason;  // why a header's #define cannot be used
    bool builtin = false;
    // Evaluation state (the table caches results and detects cycles).
    mutable int state = 0;  // 0 not yet, 1 in progress, 2 done, 3 failed
    mutable int64_t value = 0;
};

class Symbols {
public:
    Symbols();  // holds the built-in constants (message box styles and answers)

    // Defines a constant. A second definition with a different value is an
    // error (reported when both evaluate); the same value may be repeated, so
    // a header may be read twice.
    void Define(const std::string& name, Constant c, Diagnostics& diag);
    const Constant* Find(const std::string& name) const;

    // Evaluates an expression; reports and returns nullopt on failure.
    std::optional<int64_t> Eval(const ExprPtr& e, Diagnostics& diag) const;

    const std::map<std::string, Constant>& All() const { return m_table; }
    // Makes the constants defined by one file standard names (known to every
    // resource file, never reported as unused, redefinable with the same value).
    void MarkBuiltin(const std::string& file);

private:
    std::optional<int64_t> EvalName(const Expr& e, Diagnostics& diag) const;
    std::map<std::string, Constant> m_table;
    // Later definitions of a name, checked against the first once evaluable.
    std::vector<std::pair<std::string, Constant>> m_redefinitions;
    friend void CheckRedefinitions(const Symbols&, Diagnostics&);
};

// Reports every redefinition whose value differs from the first definition.
void CheckRedefinitions(const Symbols& symbols, Diagnostics& diag);

}  // namespace qivrc
