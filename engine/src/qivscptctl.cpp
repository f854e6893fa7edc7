// The [CONTROL] lines of a print script: paragraph lines with their DETAIL
// conditions (IfInfo), and the COMPUTE, MOVE and SET statements (ProcInfo).
#include <cstring>
#include <string>

#include "ketext.h"
#include "plat/sjis.h"
#include "qivalloc.h"
#include "qiverr.h"
#include "qivscpt_int.h"

namespace scpt {

namespace {

using ke::IsDigit;

// A name of at most `width` bytes up to a blank; a longer name leaves its
// remaining characters for what follows.
const char* TakeName(const char* p, int width) {
    const char* q = p;
    while (*q && !IsBlank(*q)) {
        size_t n = plat::sjis::IsLeadByte(static_cast<unsigned char>(*q)) && q[1] ? 2 : 1;
        if (q + n - p > width) break;
        q += n;
    }
    return q;
}

// The default partition names of the item-name kind 2 (Japanese).
const std::string& JapaneseName(int which) {
    static const std::string names[] = {
        [] {
            std::string s;
            plat::sjis::FromUtf8("ページ頭書き", s);
            return s;
        }(),
        [] {
            std::string s;
            plat::sjis::FromUtf8("明細", s);
            return s;
        }(),
        [] {
            std::string s;
            plat::sjis::FromUtf8("ページ脚書き", s);
            return s;
        }(),
    };
    return names[which];
}

struct ParagraphDef {
    const char* word;
    BYTE kind;
};

const ParagraphDef kParagraphs[] = {
    {"REPORT-HEAD", PARA_REPORT_HEAD}, {"PAGE-HEAD", PARA_PAGE_HEAD}, {"CNTL-HEAD", PARA_CNTL_HEAD},
    {"EXTRA-HEAD", PARA_EXTRA_HEAD},   {"DETAIL", PARA_DETAIL},       {"EXTRA-FOOT", PARA_EXTRA_FOOT},
    {"CNTL-FOOT", PARA_CNTL_FOOT},     {"PAGE-FOOT", PARA_PAGE_FOOT},
};

// A string value in double quotes of at most 32 characters, ended by a quote
// that is followed by a blank, ")" or the end; or a number. Null when malformed.
const char* ConditionValue(const char* p) {
    if (*p == '"') {
        for (const char* q = p + 1; *q; ++q) {
            if (*q != '"') continue;
            if (q[1] == '\0' || IsBlank(q[1]) || q[1] == ')')
                return q - p - 1 <= SCPT_STRING_MAX ? q + 1 : nullptr;
        }
        return nullptr;
    }
    return ScanNumber(p, " \t,)");
}

// A SET value: a string of at most 32 characters, or a number.
const char* SetValue(const char* p) {
    if (*p == '"') {
        const char* close = std::strchr(p + 1, '"');
        if (!close || close - p - 1 > SCPT_STRING_MAX) return nullptr;
        return close + 1;
    }
    if (ke::IsNumberStart(*p)) return ScanNumber(p, " \t");
    return nullptr;
}

PROCTBL* NewStatement(BYTE kind) {
    auto* s = static_cast<PROCTBL*>(Kefralloc(sizeof(PROCTBL)));
    if (s) s->cKind = kind;
    return s;
}

int OpenParagraph(Context& ctx, const ParagraphDef& def, const char* rest) {
    if (ctx.extCount >= SCPT_EXT_MAX) return Fail(ctx, 404);
    // The statement run of the previous paragraph ends with an empty slot.
    if (ctx.paragraph) EndParagraph(ctx);
    if (ctx.procNext >= SCPT_PROC_MAX) return Fail(ctx, 404);
    auto* para = static_cast<EXTTBL*>(Kefralloc(sizeof(EXTTBL)));
    if (!para) return NoMemory();
    pExtTbl[ctx.extCount++] = para;
    para->cKind = def.kind;
    para->ppProc = &ctx.procTbl[ctx.procNext];
    ctx.paragraph = para;

    const int width = ctx.NameWidth();
    const int kind = ctx.env->cItemType;
    const char* p = SkipBlanks(rest);
    auto name = [&](char* field, int missing) -> int {
        if (!*p) return Fail(ctx, missing);
        const char* end = TakeName(p, width);
        CopyField(field, SCPT_NAME, p, end);
        p = SkipBlanks(end);
        return 0;
    };
    auto setDefault = [&](const char* ascii, int japanese) {
        const char* text = kind == SCPT_ITEMTYPE_IT ? JapaneseName(japanese).c_str() : ascii;
        CopyField(para->caPartName, SCPT_NAME, text, text + std::strlen(text));
    };

    switch (def.kind) {
    case PARA_REPORT_HEAD:
        if (kind == SCPT_ITEMTYPE_DD) std::strcpy(para->caPartName, "RH");
        break;
    case PARA_PAGE_HEAD:
        setDefault("PH", 0);
        ctx.env->pPageHead = para;
        break;
    case PARA_PAGE_FOOT:
        setDefault("PF", 2);
        ctx.env->pPageFoot = para;
        break;
    case PARA_CNTL_HEAD:
    case PARA_CNTL_FOOT:
        if (name(para->caBreakItem, 32) || name(para->caPartName, 31)) return -1;
        break;
    case PARA_EXTRA_HEAD:
    case PARA_EXTRA_FOOT:
        if (name(para->caPartName, 31)) return -1;
        if (def.kind == PARA_EXTRA_HEAD)
            ctx.env->pExtraHead = para;
        else
            ctx.env->pExtraFoot = para;
        break;
    case PARA_DETAIL:
        if (*p == '(') {
            if (ctx.ifCount >= SCPT_IF_MAX) return Fail(ctx, 404);
            intptr_t after = IfInfo(p, &ctx.ifTbl[ctx.ifCount], width, ctx.lineNo);
            if (after == -1) return -1;
            if (after == 0) return Fail(ctx, 33);
            para->pIf = ctx.ifTbl[ctx.ifCount++];
            p = SkipBlanks(reinterpret_cast<const char*>(after));
        }
        if (*p) {
            const char* end = TakeName(p, width);
            CopyField(para->caPartName, SCPT_NAME, p, end);
            p = SkipBlanks(end);
        } else {
            setDefault("DE", 1);
        }
        break;
    default: break;
    }
    if (*p) return Fail(ctx, 404);
    return 0;
}

}  // namespace

void EndParagraph(Context& ctx) {
    if (ctx.paragraph) ++ctx.procNext;  // the empty slot that ends the run
    ctx.paragraph = nullptr;
}

int ControlLine(Context& ctx, const char* line) {
    // Without the statement and condition tables (the test print's form-only
    // parse) the paragraphs are not read.
    if (!ctx.procTbl || !ctx.ifTbl) return 0;
    for (const ParagraphDef& def : kParagraphs) {
        if (const char* rest = Keyword(line, def.word)) return OpenParagraph(ctx, def, rest);
    }
    if (!ctx.paragraph) return Fail(ctx, 34);
    // Leave room for the empty slot that ends the paragraph's run.
    PROCTBL** slot = &ctx.procTbl[ctx.procNext];
    PROCTBL** limit = &ctx.procTbl[SCPT_PROC_MAX - 1];
    PROCTBL** next = ProcInfo(line, slot, limit, ctx.NameWidth(), ctx.lineNo);
    if (!next) return -1;
    ctx.procNext = static_cast<int>(next - ctx.procTbl);
    return 0;
}

}  // namespace scpt

using namespace scpt;

intptr_t IfInfo(const char* text, IFTBL** slot, int nameWidth, int lineNo) {
    (void)lineNo;
    const char* p = text;
    if (*p != '(') return 0;
    p = SkipBlanks(p + 1);
    auto* cond = static_cast<IFTBL*>(Kefralloc(sizeof(IFTBL)));
    if (!cond) {
        NoMemory();
        return -1;
    }
    *slot = cond;
    // (ELSE)
    if (const char* q = Keyword(p, "ELSE")) {
        q = SkipBlanks(q);
        if (*q == ')') {
            std::strcpy(cond->clause[0].caName, "ELSE");
            cond->clause[0].caOpe[0] = 'E';
            cond->clause[0].caOpe[1] = 'L';
            return reinterpret_cast<intptr_t>(q + 1);
        }
    }
    for (int i = 0; i < 3; ++i) {
        IFCLAUSE& c = cond->clause[i];
        const char* end = ScanName(p, nameWidth, " \t");
        if (!end || !IsBlank(*end)) return 0;
        CopyField(c.caName, sizeof c.caName, p, end);
        p = SkipBlanks(end);
        // The comparison operator: one character followed by a blank, or two.
        if (!*p || *p == '(' || *p == ')') return 0;
        if (IsBlank(p[1])) {
            c.caOpe[0] = p[0];
            p += 1;
        } else if (p[1] && (p[2] == '\0' || IsBlank(p[2]))) {
            c.caOpe[0] = p[0];
            c.caOpe[1] = p[1];
            p += 2;
        } else {
            return 0;
        }
        p = SkipBlanks(p);
        end = ConditionValue(p);
        if (!end) return 0;
        CopyField(c.caValue, sizeof c.caValue, p, end);
        p = SkipBlanks(end);
        if (*p == ')') return reinterpret_cast<intptr_t>(p + 1);
        if (p[0] != '&' || p[1] != '&') return 0;
        p = SkipBlanks(p + 2);
        // "&&" after the third clause ends the condition.
        if (i == 2) return reinterpret_cast<intptr_t>(p);
    }
    return 0;
}

PROCTBL** ProcInfo(const char* line, PROCTBL** slot, PROCTBL** limit, int nameWidth, int lineNo) {
    auto fail = [&](int number) -> PROCTBL** {
        qiverr(number, 0, lineNo);
        return nullptr;
    };
    auto take = [&](BYTE kind) -> PROCTBL* {
        if (slot >= limit) {
            qiverr(404, 0, lineNo);
            return nullptr;
        }
        PROCTBL* s = NewStatement(kind);
        if (!s) {
            NoMemory();
            return nullptr;
        }
        *slot++ = s;
        return s;
    };
    const char* p;
    if ((p = Keyword(line, "COMPUTE"))) {
        p = SkipBlanks(p);
        if (!*p) return fail(35);
        while (*p) {
            const char* end = TakeName(p, nameWidth);
            PROCTBL* s = take(STMT_COMPUTE);
            if (!s) return nullptr;
            CopyField(s->caName, sizeof s->caName, p, end);
            p = SkipBlanks(end);
        }
        return slot;
    }
    if ((p = Keyword(line, "MOVE"))) {
        p = SkipBlanks(p);
        const char* src = p;
        const char* srcEnd = TakeName(p, nameWidth);
        if (srcEnd == src) return fail(36);
        p = SkipBlanks(srcEnd);
        const char* to = Keyword(p, "TO");
        if (!to || !IsBlank(*to)) return fail(36);
        p = SkipBlanks(to);
        const char* dst = p;
        const char* dstEnd = TakeName(p, nameWidth);
        if (dstEnd == dst) return fail(36);
        if (*SkipBlanks(dstEnd)) return fail(404);
        PROCTBL* s = take(STMT_MOVE);
        if (!s) return nullptr;
        CopyField(s->caName, sizeof s->caName, src, srcEnd);
        CopyField(s->caValue, sizeof s->caValue, dst, dstEnd);
        return slot;
    }
    if ((p = Keyword(line, "SET"))) {
        p = SkipBlanks(p);
        const char* item = p;
        const char* itemEnd = TakeName(p, nameWidth);
        if (itemEnd == item) return fail(37);
        p = SkipBlanks(itemEnd);
        const char* to = Keyword(p, "TO");
        if (!to || !IsBlank(*to)) return fail(37);
        p = SkipBlanks(to);
        const char* valueEnd = SetValue(p);
        if (!valueEnd) return fail(37);
        if (*SkipBlanks(valueEnd)) return fail(404);
        PROCTBL* s = take(STMT_SET);
        if (!s) return nullptr;
        CopyField(s->caName, sizeof s->caName, item, itemEnd);
        CopyField(s->caValue, sizeof s->caValue, p, valueEnd);
        return slot;
    }
    return fail(38);
}
