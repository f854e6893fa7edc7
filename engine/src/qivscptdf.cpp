// The DATA FORMAT lines of a print script: one item definition per line with
// its length, repeat count and operator.
#include <cstring>

#include "ketext.h"
#include "plat/sjis.h"
#include "qivalloc.h"
#include "qivcasestr.h"
#include "qivdb.h"
#include "qiverr.h"
#include "qivscpt_int.h"

namespace scpt {

namespace {

enum class Operands { None, One, Two, Cal, Case, ConnectStr, Default };

struct OperatorDef {
    const char* word;
    BYTE code;
    Operands operands;
};

// Tried in this order: a keyword that begins with another comes first.
const OperatorDef kOperators[] = {
    {"ADD", OPE_ADD, Operands::Two},
    {"SUB", OPE_SUB, Operands::Two},
    {"MUL", OPE_MUL, Operands::Two},
    {"DIV", OPE_DIV, Operands::Two},
    {"CAL", OPE_CAL, Operands::Cal},
    {"SUM", OPE_SUM, Operands::One},
    {"PAGE-ALL", OPE_PAGEALL, Operands::None},
    {"TPAGE-ALL", OPE_TPAGEALL, Operands::None},
    {"PAGE", OPE_PAGE, Operands::None},
    {"TPAGE", OPE_TPAGE, Operands::None},
    {"SPAGE", OPE_SPAGE, Operands::None},
    {"STPAGE", OPE_STPAGE, Operands::None},
    {"BPAGE", OPE_BPAGE, Operands::None},
    {"LINE", OPE_LINE, Operands::None},
    {"BODYT", OPE_BODYT, Operands::None},
    {"BODY", OPE_BODY, Operands::None},
    {"ALL", OPE_ALL, Operands::One},
    {"SET", OPE_SET, Operands::One},
    {"CVTZ2C", OPE_CVTZ2C, Operands::One},
    {"BREAK", OPE_BREAK, Operands::None},
    {"MEAN", OPE_MEAN, Operands::One},
    {"MAX", OPE_MAX, Operands::One},
    {"MIN", OPE_MIN, Operands::One},
    {"CNT", OPE_CNT, Operands::None},
    {"-", OPE_DASH, Operands::None},
    {"SHARED", OPE_SHARED, Operands::None},
    {"MEDIA", OPE_MEDIA, Operands::None},
    {"CASE", OPE_CASE, Operands::Case},
    {"DEFAULT", OPE_NONE, Operands::Default},
    {"HEADSTR", OPE_HEADSTR, Operands::One},
    {"TAILSTR", OPE_TAILSTR, Operands::One},
    {"XMEDIA", OPE_XMEDIA, Operands::One},
    {"CONNECTSTR", OPE_CONNECTSTR, Operands::ConnectStr},
};

using ke::IsDigit;

// An item name: the characters up to a blank, at most `width` bytes; the
// characters of a longer name are left for what follows.
const char* TakeName(const char* p, int width) {
    const char* q = p;
    while (*q && !IsBlank(*q)) {
        size_t n = plat::sjis::IsLeadByte(static_cast<unsigned char>(*q)) && q[1] ? 2 : 1;
        if (q + n - p > width) break;
        q += n;
    }
    return q;
}

// One operand after "(" and blanks: a string (first operand only), a number
// or an item name. Returns the end, or null when malformed.
const char* Operand(const char* p, bool first, int width, char* field) {
    const char* end;
    if (*p == '"') {
        if (!first) return nullptr;
        const char* close = std::strchr(p + 1, '"');
        if (!close || close - p - 1 > SCPT_STRING_MAX) return nullptr;
        end = close + 1;
    } else if (ke::IsNumberStart(*p)) {
        end = ScanNumber(p, " \t,)");
    } else {
        end = ScanName(p, width, " \t,)");
    }
    if (!end) return nullptr;
    CopyField(field, SCPT_OPERAND, p, end);
    return end;
}

// "(operand)" or "(operand, operand)" and nothing after it.
int OperandList(Context& ctx, USRTBL* e, const char* p, bool two) {
    p = SkipBlanks(p);
    if (*p != '(') return Fail(ctx, 30);
    p = Operand(SkipBlanks(p + 1), true, ctx.NameWidth(), e->caOpe1);
    if (!p) return Fail(ctx, 30);
    p = SkipBlanks(p);
    if (two) {
        if (*p != ',') return Fail(ctx, 30);
        p = Operand(SkipBlanks(p + 1), false, ctx.NameWidth(), e->caOpe2);
        if (!p) return Fail(ctx, 30);
        p = SkipBlanks(p);
    }
    if (*p != ')') return Fail(ctx, 30);
    if (*SkipBlanks(p + 1)) return Fail(ctx, 403);
    return 0;
}

// The CAL expression: the text after "(" and blanks up to the parenthesis
// that closes the first one, at most 1,023 bytes kept.
int CalExpression(Context& ctx, USRTBL* e, const char* p) {
    p = SkipBlanks(p);
    if (*p != '(') return Fail(ctx, 30);
    const char* from = SkipBlanks(p + 1);
    int depth = 1;
    const char* q = from;
    for (; *q; ++q) {
        if (*q == '(')
            ++depth;
        else if (*q == ')' && --depth == 0)
            break;
    }
    if (!*q || q == from) return Fail(ctx, 30);
    e->pExpr = static_cast<char*>(Kefralloc(SCPT_EXPR));
    if (!e->pExpr) return NoMemory();
    ke::CopyCut(e->pExpr, SCPT_EXPR, std::string_view(from, static_cast<size_t>(q - from)));
    if (*SkipBlanks(q + 1)) return Fail(ctx, 403);
    return 0;
}

int ListBuilder(Context& ctx, USRTBL* e, const char* start, bool isCase) {
    const char* end = start + std::strlen(start);
    const char* next = nullptr;
    int rc = isCase ? MakeCaseTbl(start, end, e, ctx.NameWidth(), &next)
                    : MakeConnectStrTbl(start, end, e, ctx.NameWidth(), &next);
    switch (rc) {
    case CS_OK: return 0;
    case CS_NOMEMORY: return NoMemory();
    case CS_INTERNAL: qiverr(175, 0, isCase ? "MakeCaseTbl" : "MakeConnectStrTbl"); return -1;
    default: qiverr(rc, 0, isCase ? "CASE" : "CONNECTSTR"); return -1;
    }
}

// The media-kind suffix "-k": B, J, O as given, T as V.
const char* MediaSuffix(const char* p, BYTE* kind) {
    if (*p != '-') return nullptr;
    switch (p[1]) {
    case 'B':
    case 'J':
    case 'O': *kind = static_cast<BYTE>(p[1]); return p + 2;
    case 'T': *kind = 'V'; return p + 2;
    default: return nullptr;
    }
}

// The operator keyword and its operands.
int OperatorPart(Context& ctx, USRTBL* e, const char* p) {
    const OperatorDef* def = nullptr;
    const char* after = nullptr;
    for (const OperatorDef& d : kOperators) {
        if ((after = Keyword(p, d.word))) {
            def = &d;
            break;
        }
    }
    if (!def) return Fail(ctx, 39);
    e->cOpe = def->code;
    switch (def->code) {
    case OPE_TPAGEALL:
        if (iTpage != 2) iTpage = 3;
        break;
    case OPE_TPAGE:
    case OPE_STPAGE:
        if (iTpage == 0) iTpage = 1;
        break;
    case OPE_BREAK:
        e->sBreakLevel = 1;
        if (*after == '-') {
            int level = 0;
            const char* q = after + 1;
            while (IsDigit(*q) && level <= 16) level = level * 10 + (*q++ - '0');
            if (q == after + 1 || level < 1 || level > 16 || IsDigit(*q)) {
                qiverr(42, 0, ctx.lineNo);
                return -1;
            }
            e->sBreakLevel = static_cast<uint16_t>(level);
            after = q;
        }
        break;
    case OPE_MEDIA:
        e->cMediaKind = 'B';
        if (*after == '-' && !(after = MediaSuffix(after, &e->cMediaKind))) return Fail(ctx, 30);
        break;
    case OPE_XMEDIA:
        if (!(after = MediaSuffix(after, &e->cMediaKind))) return Fail(ctx, 30);
        break;
    default: break;
    }
    switch (def->operands) {
    case Operands::None: {
        const char* q = SkipBlanks(after);
        if (*q == '(') return Fail(ctx, 30);
        if (*q) return Fail(ctx, 403);
        return 0;
    }
    case Operands::One:
    case Operands::Two: {
        if (OperandList(ctx, e, after, def->operands == Operands::Two) != 0) return -1;
        if (def->code == OPE_SET && std::strcmp(e->caOpe1, "%") == 0) {
            if (!ctx.env->pDbTbl) {
                qiverr(137, 0);
                return -1;
            }
            return ScptSetRep(ctx.env->pDbTbl, e->caOpe1);
        }
        return 0;
    }
    case Operands::Cal: return CalExpression(ctx, e, after);
    case Operands::Case: return ListBuilder(ctx, e, p, true);
    case Operands::ConnectStr: return ListBuilder(ctx, e, p, false);
    case Operands::Default: qiverr(304, 0, "DEFAULT"); return -1;
    }
    return 0;
}

}  // namespace

int DataFormatLine(Context& ctx, const char* line, bool reportHead) {
    if (ctx.usrCount >= SCPT_USR_MAX) return Fail(ctx, 403);
    auto* e = static_cast<USRTBL*>(Kefralloc(sizeof(USRTBL)));
    if (!e) return NoMemory();
    pUsrTbl[ctx.usrCount++] = e;
    e->cRhFlag = reportHead ? 1 : 0;
    if (reportHead) ++ctx.env->iRhCount;

    const char* p = line;
    const char* nameEnd = TakeName(p, ctx.NameWidth());
    CopyField(e->caName, sizeof e->caName, p, nameEnd);
    p = SkipBlanks(nameEnd);

    // An optional field length.
    if (IsDigit(*p)) {
        long length = 0;
        while (IsDigit(*p)) {
            length = length * 10 + (*p++ - '0');
            if (length > 0xFFFF) return Fail(ctx, 403);
        }
        if (ctx.env->cFieldType == SCPT_FIELD_VARIABLE || ctx.env->cFieldType == SCPT_FIELD_CSV)
            return Fail(ctx, 29);
        e->sLength = static_cast<uint16_t>(length);
        p = SkipBlanks(p);
    }
    // An optional repeat count.
    if (const char* rep = Keyword(p, "REP")) {
        rep = SkipBlanks(rep);
        int count = 0;
        const char* q = rep;
        while (IsDigit(*q) && q - rep < 4) count = count * 10 + (*q++ - '0');
        if (q == rep || q - rep > 3 || count < 1 || IsDigit(*q)) return Fail(ctx, 84);
        e->sRep = static_cast<uint16_t>(count);
        p = SkipBlanks(q);
    }
    if (!*p) {
        // An input field without operator: a fixed-length field needs its length.
        if (ctx.env->cFieldType == SCPT_FIELD_FIXED && e->sLength == 0) return Fail(ctx, 49);
        return 0;
    }
    return OperatorPart(ctx, e, p);
}

}  // namespace scpt
