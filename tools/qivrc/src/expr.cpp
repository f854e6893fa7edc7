/*
 * Parses constant expressions into trees and evaluates them against a table of named constants.
 * Parsing only records names; Symbols looks them up during evaluation, where Eval and EvalName
 * call each other down the tree and keep each constant's result and progress in its table entry.
 * Definitions that may conflict with an earlier one are set aside by Define, and
 * CheckRedefinitions compares them, so it belongs after the last definition has been read.
 */
#include "expr.h"

namespace qivrc {
namespace {

// A higher number binds tighter. Zero means the text is no binary operator, which ends the loop in
// Binary.
int Precedence(const std::string& op) {
    if (op == "|") return 1;
    if (op == "^") return 2;
    if (op == "&") return 3;
    if (op == "<<" || op == ">>") return 4;
    if (op == "+" || op == "-") return 5;
    if (op == "*" || op == "/" || op == "%") return 6;
    return 0;
}

// Recursive descent parser that moves the caller's position through a reference. A null result
// means the error has been reported; the position then stays near the failing token and m_depth is
// not restored, so each parse needs a new object.
class ExprParser {
public:
    ExprParser(const std::vector<Token>& tokens, size_t& pos, Diagnostics& diag)
        : m_tokens(tokens), m_pos(pos), m_diag(diag) {}

    ExprPtr Parse() { return Binary(1); }

private:
    // Skips line ends while a parenthesis is open. There is no bounds check: the token list must
    // finish with something other than a Newline, which the End token provides.
    const Token& Cur() {
        while (m_depth > 0 && m_tokens[m_pos].kind == TokKind::Newline) ++m_pos;
        return m_tokens[m_pos];
    }
    bool IsPunct(const Token& t, const char* p) const { return t.kind == TokKind::Punct && t.text == p; }

    // Precedence climbing: takes operators of at least minPrec and leaves weaker ones to the
    // caller. In 1 + 2 * 3 - 4 the '+' asks for a right side of level 6, which takes 2 * 3 and
    // stops at '-'; the loop then makes (1 + 6) - 4 = 3.
    ExprPtr Binary(int minPrec) {
        ExprPtr lhs = Unary();
        while (lhs) {
            const Token& t = Cur();
            int prec = t.kind == TokKind::Punct ? Precedence(t.text) : 0;
            if (prec < minPrec || prec == 0) break;
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Binary;
            e->op = t.text;
            e->loc = t.loc;
            ++m_pos;
            // One level higher on the right makes equal operators group to the left: 8 - 3 - 2 is
            // (8 - 3) - 2 = 3, not 7.
            ExprPtr rhs = Binary(prec + 1);
            if (!rhs) return nullptr;
            e->lhs = lhs;
            e->rhs = rhs;
            lhs = e;
        }
        return lhs;
    }

    ExprPtr Unary() {
        const Token& t = Cur();
        if (t.kind == TokKind::Punct && (t.text == "-" || t.text == "+" || t.text == "~" || t.text == "!")) {
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Unary;
            e->op = t.text;
            e->loc = t.loc;
            ++m_pos;
            // The operand is again a unary expression, so signs can be stacked as in -~1, and they
            // bind tighter than the binary operators.
            e->lhs = Unary();
            if (!e->lhs) return nullptr;
            return e;
        }
        return Primary();
    }

    ExprPtr Primary() {
        const Token& t = Cur();
        if (t.kind == TokKind::Number) {
            // The sign is a separate node, so the limit applies to the digits alone: INT64_MIN
            // cannot be written as one negated number, only as -9223372036854775807 - 1.
            if (t.number > static_cast<uint64_t>(INT64_MAX)) {
                m_diag.Error(t.loc, "number '" + t.text + "' is too large");
                return nullptr;
            }
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Number;
            e->value = static_cast<int64_t>(t.number);
            e->loc = t.loc;
            ++m_pos;
            return e;
        }
        if (t.kind == TokKind::Ident) {
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Name;
            e->name = t.text;
            e->loc = t.loc;
            ++m_pos;
            return e;
        }
        if (IsPunct(t, "(")) {
            Location open = t.loc;
            ++m_pos;
            ++m_depth;
            ExprPtr inner = Binary(1);
            if (!inner) return nullptr;
            // The depth is still raised here, so the ')' may stand on a later line.
            if (!IsPunct(Cur(), ")")) {
                m_diag.Error(Cur().loc,
                             "expected ')' to close the '(' at column " + std::to_string(open.column));
                return nullptr;
            }
            // Once the outermost parenthesis is closed, a line end is visible again and ends the
            // expression.
            --m_depth;
            ++m_pos;
            return inner;
        }
        m_diag.Error(t.loc, "expected a number or a constant name" + Describe(t));
        return nullptr;
    }

    static std::string Describe(const Token& t) {
        switch (t.kind) {
        case TokKind::Newline:
        case TokKind::End: return " before the end of the line";
        case TokKind::String: return ", found a string";
        default: return ", found '" + t.text + "'";
        }
    }

    const std::vector<Token>& m_tokens;
    size_t& m_pos;
    Diagnostics& m_diag;
    int m_depth = 0;
};

struct Builtin {
    const char* name;
    int64_t value;
};

// Constants every resource file may use without an include. Their values are
// those of plat/msgseam.h; the compiler's tests compare the two.
const Builtin kBuiltins[] = {
    {"MB_OK", 0x0},
    {"MB_OKCANCEL", 0x1},
    {"MB_ABORTRETRYIGNORE", 0x2},
    {"MB_YESNOCANCEL", 0x3},
    {"MB_YESNO", 0x4},
    {"MB_RETRYCANCEL", 0x5},
    {"MB_CANCELTRYCONTINUE", 0x6},
    {"MB_ICONHAND", 0x10},
    {"MB_ICONSTOP", 0x10},
    {"MB_ICONERROR", 0x10},
    {"MB_ICONQUESTION", 0x20},
    {"MB_ICONEXCLAMATION", 0x30},
    {"MB_ICONWARNING", 0x30},
    {"MB_ICONASTERISK", 0x40},
    {"MB_ICONINFORMATION", 0x40},
    {"MB_DEFBUTTON1", 0x0},
    {"MB_DEFBUTTON2", 0x100},
    {"MB_DEFBUTTON3", 0x200},
    {"MB_DEFBUTTON4", 0x300},
    {"MB_APPLMODAL", 0x0},
    {"MB_SYSTEMMODAL", 0x1000},
    {"MB_TASKMODAL", 0x2000},
    {"MB_HELP", 0x4000},
    {"MB_NOFOCUS", 0x8000},
    {"MB_SETFOREGROUND", 0x10000},
    {"MB_DEFAULT_DESKTOP_ONLY", 0x20000},
    {"MB_TOPMOST", 0x40000},
    {"MB_RIGHT", 0x80000},
    {"MB_RTLREADING", 0x100000},
    {"MB_SERVICE_NOTIFICATION", 0x200000},
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDABORT", 3},
    {"IDRETRY", 4},
    {"IDIGNORE", 5},
    {"IDYES", 6},
    {"IDNO", 7},
    {"IDCLOSE", 8},
    {"IDHELP", 9},
    {"IDTRYAGAIN", 10},
    {"IDCONTINUE", 11},
};

// Computes a op b into r, or returns false with the reason in why. Each case rules out undefined
// signed arithmetic before or while computing; r is meaningful only on success.
bool Apply(const std::string& op, int64_t a, int64_t b, int64_t& r, std::string& why) {
    if (op == "+") return !__builtin_add_overflow(a, b, &r) || (why = "overflow", false);
    if (op == "-") return !__builtin_sub_overflow(a, b, &r) || (why = "overflow", false);
    if (op == "*") return !__builtin_mul_overflow(a, b, &r) || (why = "overflow", false);
    if (op == "/" || op == "%") {
        if (b == 0) return why = "division by zero", false;
        // The quotient would be 2^63, one more than int64_t holds, and the remainder is undefined
        // for this pair too.
        if (a == INT64_MIN && b == -1) return why = "overflow", false;
        r = op == "/" ? a / b : a % b;
        return true;
    }
    if (op == "<<" || op == ">>") {
        if (b < 0 || b > 62) return why = "shift count out of range", false;
        if (op == ">>") {
            r = a >> b;
            return true;
        }
        // Tests before shifting, so that no bit reaches the sign. With b = 62 the limit is 1: 1 <<
        // 62 passes and 2 << 62 is an overflow. Negative values are refused here, though '>>'
        // takes them.
        if (a < 0 || a > (INT64_MAX >> b)) return why = "overflow", false;
        r = a << b;
        return true;
    }
    if (op == "|") return r = a | b, true;
    if (op == "&") return r = a & b, true;
    if (op == "^") return r = a ^ b, true;
    return why = "unknown operator", false;
}

}  // namespace

// Must agree with what Unary and Primary accept; a new prefix operator there needs an entry here.
bool StartsExpr(const Token& t) {
    if (t.kind == TokKind::Number || t.kind == TokKind::Ident) return true;
    return t.kind == TokKind::Punct &&
           (t.text == "(" || t.text == "-" || t.text == "+" || t.text == "~" || t.text == "!");
}

ExprPtr ParseExpr(const std::vector<Token>& tokens, size_t& pos, Diagnostics& diag) {
    return ExprParser(tokens, pos, diag).Parse();
}

Symbols::Symbols() {
    for (const Builtin& b : kBuiltins) {
        auto e = std::make_shared<Expr>();
        e->kind = Expr::Number;
        e->value = b.value;
        Constant c;
        c.expr = e;
        c.builtin = true;
        c.loc.file = "<built in>";
        m_table.emplace(b.name, std::move(c));
    }
}

// Marks only entries already in the table, so it has to follow the reading of that file. A name
// first defined elsewhere keeps the location of that first definition and is not marked.
void Symbols::MarkBuiltin(const std::string& file) {
    for (auto& [name, c] : m_table)
        if (c.loc.file == file) c.builtin = true;
}

// The first usable definition stays in the table. Later ones are not compared here, because their
// expressions may use names that are defined further on.
void Symbols::Define(const std::string& name, Constant c, Diagnostics& diag) {
    auto it = m_table.find(name);
    if (it == m_table.end()) {
        m_table.emplace(name, std::move(c));
        return;
    }
    if (it->second.builtin) {
        // A shared header may define the standard names again; the value must agree.
        m_redefinitions.emplace_back(name, std::move(c));
        return;
    }
    // At least one side has no value. Two unusable definitions are accepted silently; an unusable
    // one after a usable one is an error.
    if (!c.expr || !it->second.expr) {
        if (!c.expr && !it->second.expr) return;
        if (!it->second.expr) {
            it->second = std::move(c);  // a usable definition replaces an unusable one
            return;
        }
        diag.Error(c.loc, "'" + name + "' is defined again without a constant value");
        diag.Note(it->second.loc, "first defined here");
        return;
    }
    m_redefinitions.emplace_back(name, std::move(c));
}

const Constant* Symbols::Find(const std::string& name) const {
    auto it = m_table.find(name);
    return it == m_table.end() ? nullptr : &it->second;
}

// Evaluates a constant once and caches the outcome in its entry. With A = B + 1 and B = A, asking
// for A sets A and then B to state 1; reaching A again reports the cycle and sets it to 3, and the
// empty result travels back through B, which becomes 3 as well.
std::optional<int64_t> Symbols::EvalName(const Expr& e, Diagnostics& diag) const {
    auto it = m_table.find(e.name);
    if (it == m_table.end()) {
        diag.Error(e.loc, "unknown name '" + e.name + "'");
        return std::nullopt;
    }
    const Constant& c = it->second;
    if (!c.expr) {
        diag.Error(e.loc, "'" + e.name + "' has no constant value: " + c.unusableReason);
        diag.Note(c.loc, "defined here");
        return std::nullopt;
    }
    switch (c.state) {
    case 2: return c.value;
    case 3: return std::nullopt;  // already reported where it is defined
    case 1:
        diag.Error(e.loc, "'" + e.name + "' is defined in terms of itself");
        diag.Note(c.loc, "defined here");
        c.state = 3;
        return std::nullopt;
    default: break;
    }
    // Must be set before the recursion, since it is what stops a cyclic definition from recursing
    // without end.
    c.state = 1;
    std::optional<int64_t> v = Eval(c.expr, diag);
    // A nested lookup came back to this name and has already marked it as failed.
    if (c.state == 3) return std::nullopt;
    c.state = v ? 2 : 3;
    if (v) c.value = *v;
    return v;
}

// A null tree gives no value and no message, because ParseExpr has reported the error that
// produced it.
std::optional<int64_t> Symbols::Eval(const ExprPtr& e, Diagnostics& diag) const {
    if (!e) return std::nullopt;
    switch (e->kind) {
    case Expr::Number: return e->value;
    case Expr::Name: return EvalName(*e, diag);
    case Expr::Unary: {
        auto a = Eval(e->lhs, diag);
        if (!a) return std::nullopt;
        if (e->op == "-") {
            // Negating INT64_MIN does not fit, so this leaves the switch for the overflow error at
            // the end.
            if (*a == INT64_MIN) break;
            return -*a;
        }
        if (e->op == "~") return ~*a;
        if (e->op == "!") return *a == 0 ? 1 : 0;
        return *a;
    }
    case Expr::Binary: {
        auto a = Eval(e->lhs, diag);
        if (!a) return std::nullopt;
        auto b = Eval(e->rhs, diag);
        if (!b) return std::nullopt;
        int64_t r = 0;
        std::string why;
        if (Apply(e->op, *a, *b, r, why)) return r;
        diag.Error(e->loc, "cannot compute '" + e->op + "': " + why);
        return std::nullopt;
    }
    }
    diag.Error(e->loc, "overflow");
    return std::nullopt;
}

// Compares values, not spellings: 16 after 0x10 is accepted, while 0x20 after 0x10 is reported as
// 32 instead of 16. A pair in which either side has no value is passed over.
void CheckRedefinitions(const Symbols& symbols, Diagnostics& diag) {
    for (const auto& [name, c] : symbols.m_redefinitions) {
        const Constant* first = symbols.Find(name);
        if (!first || !first->expr || !c.expr) continue;
        Diagnostics quiet;  // errors inside the values are reported where they are used
        auto a = symbols.Eval(first->expr, quiet);
        auto b = symbols.Eval(c.expr, quiet);
        if (a && b && *a != *b) {
            diag.Error(c.loc, "'" + name + "' is defined again with another value (" + std::to_string(*b) +
                                  " instead of " + std::to_string(*a) + ")");
            // The constants added by the constructor have no position in a real file, so the note
            // points at the new definition instead.
            if (first->builtin)
                diag.Note(c.loc, "'" + name + "' is a standard name known to every resource file");
            else
                diag.Note(first->loc, "first defined here");
        }
    }
}

}  // namespace qivrc
