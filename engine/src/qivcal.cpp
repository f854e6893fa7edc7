// The expression evaluator of CAL and COMPUTE (module qivcal): a token
// reader over character classes (qivlser, qivred) and one left-to-right pass
// with an operand stack and an operator stack.
#include "qivcal.h"

#include <cstring>
#include <string>

#include "ketext.h"
#include "qivlib2.h"

using qivdecimal::Decimal;

namespace {

// --- character classes (qivlser) -------------------------------------------------------------

enum class Cls { End, Blank, Paren, Mul, AddSub, Sep, Number, Cmp, Name };

Cls ClassOf(unsigned char b) {
    switch (b) {
    case 0: return Cls::End;
    case ' ': return Cls::Blank;
    case '(':
    case ')': return Cls::Paren;
    case '*':
    case '/': return Cls::Mul;
    case '+':
    case '-': return Cls::AddSub;
    case ',':
    case ':':
    case ';': return Cls::Sep;
    case '<':
    case '=':
    case '>': return Cls::Cmp;
    default: return (b == '.' || (b >= '0' && b <= '9')) ? Cls::Number : Cls::Name;
    }
}

// An operator or sign may stand before these.
bool EndsOperator(unsigned char b) {
    Cls c = ClassOf(b);
    return c == Cls::End || c == Cls::Blank || c == Cls::Paren || c == Cls::Sep;
}

// --- tokens (qivred) ---------------------------------------------------------------------------

enum class Tok { End, Blanks, Open, Close, Operator, Name, Number, Separator, Compare, Error };

struct Token {
    Tok kind = Tok::End;
    size_t length = 0;
    int priority = 0;
    int code = 0;
    int error = 0;
};

// Operator codes and priorities.
constexpr int kAdd = 3, kSub = 4, kMul = 7, kDiv = 9;
constexpr int kMarkMinus = 5, kMarkPlus = 6;

// Classifies the bytes of a number token.
int CheckNumber(const char* p, size_t n) {
    int digits = 0, points = 0, signs = 0;
    bool innerSign = false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char b = static_cast<unsigned char>(p[i]);
        if (b >= '0' && b <= '9')
            ++digits;
        else if (b == '.')
            ++points;
        else if (b == '+' || b == '-') {
            ++signs;
            if (i > 0) innerSign = true;
        } else
            return CAL_ERR_BADBYTE;
    }
    const bool leadingSign = p[0] == '+' || p[0] == '-';
    if (signs > 1 || (leadingSign && innerSign)) return CAL_ERR_SIGNS;
    if (innerSign) return CAL_ERR_SIGNINSIDE;
    if (points > 1) return CAL_ERR_POINTS;
    if (p[n - 1] == '.') return CAL_ERR_ENDPOINT;
    if (digits > 18 || n > 20) return CAL_ERR_DIGITS;
    return 0;
}

class Reader {
public:
    explicit Reader(const char* text) : m_text(text) {}

    Token Next(size_t pos) {
        const auto* p = reinterpret_cast<const unsigned char*>(m_text + pos);
        Token t;
        switch (ClassOf(p[0])) {
        case Cls::End: t.kind = Tok::End; return t;
        case Cls::Blank: {
            size_t n = 0;
            while (p[n] == ' ') ++n;
            m_blankBefore = true;
            return Make(Tok::Blanks, n);
        }
        case Cls::Paren: m_blankBefore = true; return Make(p[0] == '(' ? Tok::Open : Tok::Close, 1);
        case Cls::Sep: m_blankBefore = true; return Make(Tok::Separator, 1);
        case Cls::AddSub:
            if (!m_blankBefore) return Fail(CAL_ERR_SEPARATE);
            if (EndsOperator(p[1])) {
                m_blankBefore = false;
                t = Make(Tok::Operator, 1);
                t.priority = 1;
                t.code = p[0] == '+' ? kAdd : kSub;
                return t;
            }
            if (ClassOf(p[1]) == Cls::Number) return ReadNumber(p);
            return Fail(CAL_ERR_SEPARATE);
        case Cls::Mul:
            if (ClassOf(p[1]) == Cls::Mul || !m_blankBefore || !EndsOperator(p[1]))
                return Fail(CAL_ERR_SEPARATE);
            m_blankBefore = false;
            t = Make(Tok::Operator, 1);
            t.priority = 3;
            t.code = p[0] == '*' ? kMul : kDiv;
            return t;
        case Cls::Cmp: {
            size_t n = 0;
            while (ClassOf(p[n]) == Cls::Cmp) ++n;
            if (!m_blankBefore || p[n] != ' ') return Fail(CAL_ERR_SEPARATE);
            m_blankBefore = false;
            return Make(Tok::Compare, n);
        }
        case Cls::Number: return ReadNumber(p);
        case Cls::Name: {
            // Name bytes, digits, points and "-" for at most 32 bytes; what
            // follows the 32nd byte starts a new token.
            size_t n = 0;
            while (n < 32) {
                Cls c = ClassOf(p[n]);
                if (c == Cls::Name || c == Cls::Number || p[n] == '-')
                    ++n;
                else
                    break;
            }
            m_blankBefore = false;
            return Make(Tok::Name, n);
        }
        }
        return Fail(CAL_ERR_SEPARATE);
    }

private:
    Token Make(Tok kind, size_t n) {
        Token t;
        t.kind = kind;
        t.length = n;
        return t;
    }
    Token Fail(int error) {
        Token t;
        t.kind = Tok::Error;
        t.error = error;
        return t;
    }
    // Digits, points, signs and name bytes for at most 30 bytes.
    Token ReadNumber(const unsigned char* p) {
        size_t n = 0;
        while (n < 30) {
            Cls c = ClassOf(p[n]);
            if (c == Cls::Number || c == Cls::AddSub || c == Cls::Name)
                ++n;
            else
                break;
        }
        m_blankBefore = false;
        if (int e = CheckNumber(reinterpret_cast<const char*>(p), n)) return Fail(e);
        return Make(Tok::Number, n);
    }

    const char* m_text;
    bool m_blankBefore = true;
};

// --- the evaluation ----------------------------------------------------------------------------

enum Last { kStart = 1, kOperand = 2, kBinary = 4, kUnary = 8, kOpen = 16, kClose = 32 };

// Plain data: the stack of 1,024 entries is not cleared for every evaluation.
struct Operand {
    int sign;           // 0 none, 1 plus, 2 minus
    bool intermediate;  // an intermediate result in a slot
    int slot;
    const char* text;
    size_t length;
};

struct Slot {
    Decimal value;
    int sign = 0;
};

constexpr size_t kOperandStack = 1024;
constexpr int kSlots = 5;

class Evaluator {
public:
    Evaluator(const char* expression, MEDTBL* item, int position, int occurrence)
        : m_text(expression), m_item(item), m_position(position), m_occurrence(occurrence),
          m_reader(expression) {}

    int Run();

private:
    int Error(size_t pos, int code) {
        return static_cast<int>((pos << 16) | (static_cast<unsigned>(code) & 0xFFFF));
    }
    int Apply(size_t pos);
    int ApplyDownTo(int priority, size_t pos);
    int Value(const Operand& o, bool divisor, Decimal* out);

    const char* m_text;
    MEDTBL* m_item;
    int m_position, m_occurrence;
    Reader m_reader;
    Operand m_operands[kOperandStack];
    size_t m_operandCount = 0;
    std::string m_operators;  // pairs of (priority, code)
    Slot m_slots[kSlots];
};

// An operand's value: a token's text (a glued sign included) as a number or
// an item, or an intermediate result.
int Evaluator::Value(const Operand& o, bool divisor, Decimal* out) {
    if (o.intermediate) {
        Decimal v = m_slots[o.slot].value;
        if (divisor) {
            // Trailing zeros after the point (and then the point) go; a
            // divisor that still has decimals makes the division fail.
            std::string t = v.ToText();
            if (t.find('.') != std::string::npos) {
                t.erase(t.find_last_not_of('0') + 1);
                if (t.back() == '.') t.pop_back();
            }
            if (t.find('.') != std::string::npos) return OPE_FAILED;
            if (!Decimal::FromText(t, &v)) return OPE_FAILED;
        }
        *out = v;
        return OPE_OK;
    }
    char field[SCPT_OPERAND];
    ke::CopyField(field, sizeof field, std::string_view(o.text, o.length));
    return ope::LoadOperand(pMedTbl, m_item, field, m_position, m_occurrence, OPE_CAL, divisor, out);
}

int Evaluator::Apply(size_t pos) {
    const int code = static_cast<unsigned char>(m_operators.back());
    m_operators.resize(m_operators.size() - 2);
    if (m_operandCount < 2) return Error(pos, CAL_ERR_MISPLACED);
    Operand b = m_operands[--m_operandCount];
    Operand a = m_operands[--m_operandCount];
    const size_t slot = m_operandCount;
    if (slot >= static_cast<size_t>(kSlots)) return Error(pos, CAL_ERR_MISPLACED);

    int op = code;
    const bool differ = a.sign != b.sign && (a.sign == 2 || b.sign == 2);
    if ((op == kAdd || op == kSub) && differ) op = op == kAdd ? kSub : kAdd;
    Decimal x, y, r;
    int rc = Value(a, false, &x);
    if (rc == OPE_OK) rc = Value(b, op == kDiv, &y);
    if (rc == OPE_OK) rc = ope::Arith(op, x, y, &r);
    if (rc != OPE_OK) return Error(pos, rc);
    // Intermediate results keep at most 18 decimals; further digits are dropped.
    if (r.Places() > QIVDC_FRACTION) r = r.Rescaled(QIVDC_FRACTION, qivdecimal::Round::Down);
    m_slots[slot].value = r;
    m_slots[slot].sign = (op == kAdd || op == kSub) ? a.sign : (differ ? 2 : 0);
    Operand result{};
    result.intermediate = true;
    result.slot = static_cast<int>(slot);
    result.sign = m_slots[slot].sign;
    m_operands[m_operandCount++] = result;
    return 0;
}

int Evaluator::ApplyDownTo(int priority, size_t pos) {
    while (!m_operators.empty()) {
        int top = static_cast<unsigned char>(m_operators[m_operators.size() - 2]);
        if (top < priority || top == 0 || top == 2) break;
        if (int rc = Apply(pos)) return rc;
    }
    return 0;
}

int Evaluator::Run() {
    int last = kStart;
    int pending = 0;  // the unary sign waiting for its operand
    int open = 0;
    bool anyOperand = false;
    size_t pos = 0;
    for (;;) {
        Token t = m_reader.Next(pos);
        if (t.kind == Tok::Error) return Error(pos, t.error);
        switch (t.kind) {
        case Tok::Blanks: break;
        case Tok::Name:
        case Tok::Number: {
            if (last & (kOperand | kClose)) return Error(pos, CAL_ERR_MISPLACED);
            if (m_operandCount >= kOperandStack) return Error(pos, CAL_ERR_MISPLACED);
            Operand o{};
            o.sign = pending;
            o.text = m_text + pos;
            o.length = t.length;
            m_operands[m_operandCount++] = o;
            pending = 0;
            anyOperand = true;
            last = kOperand;
            break;
        }
        case Tok::Operator:
            if (last & (kOperand | kClose)) {
                if (int rc = ApplyDownTo(t.priority, pos)) return rc;
                m_operators += static_cast<char>(t.priority);
                m_operators += static_cast<char>(t.code);
                last = kBinary;
            } else {
                if (t.code != kAdd && t.code != kSub) return Error(pos, CAL_ERR_MISPLACED);
                if (last & kUnary) return Error(pos, CAL_ERR_MISPLACED);
                pending = t.code == kAdd ? 1 : 2;
                last = kUnary;
            }
            break;
        case Tok::Open:
            if (last & (kOperand | kClose)) return Error(pos, CAL_ERR_MISPLACED);
            if (pending) {
                m_operators += static_cast<char>(2);
                m_operators += static_cast<char>(pending == 2 ? kMarkMinus : kMarkPlus);
                pending = 0;
            }
            m_operators += static_cast<char>(0);
            m_operators += static_cast<char>(0);
            ++open;
            last = kOpen;
            break;
        case Tok::Close: {
            if (open == 0) return Error(pos, CAL_ERR_NOOPEN);
            if (last & (kBinary | kUnary | kOpen)) return Error(pos, CAL_ERR_MISPLACED);
            if (int rc = ApplyDownTo(1, pos)) return rc;
            m_operators.resize(m_operators.size() - 2);  // the open parenthesis
            if (!m_operators.empty() && m_operators[m_operators.size() - 2] == 2) {
                int mark = static_cast<unsigned char>(m_operators.back());
                m_operators.resize(m_operators.size() - 2);
                if (mark == kMarkMinus && m_operandCount > 0) {
                    Operand& top = m_operands[m_operandCount - 1];
                    top.sign = top.sign == 2 ? 1 : 2;
                }
            }
            --open;
            last = kClose;
            break;
        }
        case Tok::Separator: return Error(pos, open ? CAL_ERR_UNCLOSED : CAL_ERR_SEPARATOR);
        case Tok::Compare: return Error(pos, open ? CAL_ERR_UNCLOSED : CAL_ERR_COMPARE);
        case Tok::End: {
            if (open) return Error(pos, CAL_ERR_UNCLOSED);
            if (!anyOperand || (last & (kBinary | kUnary | kOpen))) return Error(pos, CAL_ERR_MISPLACED);
            if (int rc = ApplyDownTo(1, pos)) return rc;
            if (m_operandCount != 1) return Error(pos, CAL_ERR_MISPLACED);
            // The final value goes to the saved value: 0 minus it for a
            // minus mark, else it plus 0, through the decimal operations.
            const Operand& o = m_operands[0];
            Decimal v, r;
            int rc = Value(o, false, &v);
            if (rc == OPE_OK)
                rc = ope::Arith(o.sign == 2 ? kSub : kAdd, o.sign == 2 ? Decimal(0) : v,
                                o.sign == 2 ? v : Decimal(0), &r);
            if (rc != OPE_OK) return Error(pos, rc);
            OPEWORK* w = ope::Work(m_item);
            if (!w) return Error(pos, OPE_NOMEMORY);
            ope::SetSaved(w, r);
            return 0;
        }
        case Tok::Error: break;
        }
        pos += t.length;
    }
}

}  // namespace

int qivcal(const char* expression, ENVTBL* /*envTbl*/, MEDTBL* item, int position, int occurrence) {
    if (!expression || !item) return CAL_ERR_MISPLACED;
    Evaluator e(expression, item, position, occurrence);
    return e.Run();
}
