// The selection and string operators (module qivcasestr): CASE, HEADSTR,
// TAILSTR, XMEDIA and CONNECTSTR, each with its parse-time table builder, its
// set-up against the form's items and its evaluation.
#include "qivcasestr.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ketext.h"
#include "plat/sjis.h"
#include "qivalloc.h"
#include "qivlib2.h"

using qivdecimal::Decimal;

namespace {

using ke::IsBlank;
using ke::IsDigit;

// Stops at end at the latest, so a caller must test p against end before it reads the character
// there.
const char* Skip(const char* p, const char* end) {
    while (p < end && IsBlank(*p)) ++p;
    return p;
}

// Where an item name or a number ends.
bool EndsParameter(char c) { return IsBlank(c) || std::strchr("!&),<=>", c) != nullptr; }

// The length is tested first, so memcmp does not read past end. No word boundary is checked:
// "CASEX" also starts with "CASE", and it is the caller's test for "(" that refuses it.
bool Starts(const char* p, const char* end, const char* word) {
    size_t n = std::strlen(word);
    return static_cast<size_t>(end - p) >= n && std::memcmp(p, word, n) == 0;
}

// No constructor runs and nothing here clears the block. The list walks stop at a null pNext, and
// a DEFAULT node is known by its null pCond, so the table builders rely on Kefralloc handing out
// zeroed memory.
template <typename T>
T* New() {
    return static_cast<T*>(Kefralloc(sizeof(T)));
}

// The comparison operators, in the order they are tried.
struct Compare {
    const char* text;
    BYTE code;
};
// An operator of two characters stands before the single character it begins with, so ">=" is
// tried before ">".
const Compare kCompares[] = {{"=", CS_EQ}, {"!=", CS_NE}, {">=", CS_GE},
                             {">", CS_GT}, {"<=", CS_LE}, {"<", CS_LT}};

}  // namespace

// --- parse time ------------------------------------------------------------------------------

int SubSkipParameter(const char* text, const char* end, int nameWidth, int size, int flags,
                     const char** after, BYTE* form) {
    // Classifies the one parameter that starts at text and accepts it only if its kind is among
    // the bits of flags. *after and *form are written on CS_OK alone, so a caller must not use
    // them after any other result.
    const char* p = text;
    if (p >= end) return CS_FORMAT;
    if (*p == '"') {
        // The string runs to the next quote byte, with no way to write a quote inside it. A plain
        // byte search is enough, since 0x22 cannot be the second byte of a Shift_JIS character.
        const char* close =
            static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(end - p - 1)));
        if (!close) return CS_FORMAT;
        if (!(flags & CS_PARAM_STRING)) return CS_FORMAT;
        // The size counts both quotes, so "AB" takes 4 bytes of it.
        if (close + 1 - p > size) return CS_INTERNAL;
        *after = close + 1;
        *form = CS_PARAM_STRING;
        return CS_OK;
    }
    const char* q = p;
    // A NUL byte ends the word too, because strchr also finds the terminator of its list. A lead
    // byte that is the last byte counts as one, which keeps q from passing end.
    while (q < end && !EndsParameter(*q))
        q += plat::sjis::IsLeadByte(static_cast<unsigned char>(*q)) && q + 1 < end ? 2 : 1;
    if (q > end) q = end;
    const size_t n = static_cast<size_t>(q - p);
    // The text began with an ending character, as the missing right side in "A=,1" does.
    if (n == 0) return CS_FORMAT;
    std::string_view word(p, n);
    BYTE kind;
    // The reserved words are tested before anything else, so an item with one of these names
    // cannot be referred to here.
    if (word == "_NULL_")
        kind = CS_PARAM_NULL;
    else if (word == "_SPACE_")
        kind = CS_PARAM_SPACE;
    else if (ke::IsNumberStart(*p)) {
        // A sign may stand in the first place only. "-1.5" passes with two digits and one point;
        // "1-2", "1.2.3" and a "+" alone are refused.
        int digits = 0, points = 0;
        for (size_t i = 0; i < n; ++i) {
            char c = p[i];
            if (c == '.')
                ++points;
            else if (IsDigit(c))
                ++digits;
            else if (i != 0 || (c != '+' && c != '-'))
                return CS_FORMAT;
        }
        if (digits == 0 || digits > SCPT_NUMBER_DIGITS || points > 1) return CS_FORMAT;
        kind = CS_PARAM_NUMBER;
    } else {
        kind = CS_PARAM_ITEM;
    }
    // The kinds double as bits of flags, so each kind needs a bit of its own.
    if (!(flags & kind)) return CS_FORMAT;
    if (static_cast<int>(n) > size) return CS_INTERNAL;
    // An item name has a second, separate limit: size guards the field that will hold the text,
    // nameWidth is the longest name the caller allows.
    if (kind == CS_PARAM_ITEM && static_cast<int>(n) > nameWidth) return CS_FORMAT;
    *after = q;
    *form = kind;
    return CS_OK;
}

// A null parameter is stored as an empty text, not as the word _NULL_. The form kept beside the
// field is what tells it from other values.
void SubArgCopy(char* field, size_t size, const char* from, const char* to, BYTE form) {
    if (form == CS_PARAM_NULL) {
        field[0] = '\0';
        return;
    }
    ke::CopyField(field, size, from, to);
}

// The successor is read before the node is freed. The items that pLeft and pRight point at are not
// owned by the list and stay.
void FreeCondTbl(CONDTBL* list) {
    while (list) {
        CONDTBL* next = list->pNext;
        Kefrfree(list);
        list = next;
    }
}

// Each node owns its conditions, so they go first. A node whose parsing broke off, with few or no
// conditions, is released the same way.
void FreeCaseTbl(CASETBL* list) {
    while (list) {
        CASETBL* next = list->pNext;
        FreeCondTbl(list->pCond);
        Kefrfree(list);
        list = next;
    }
}

void FreeConnectStrTbl(CONNECTSTRTBL* list) {
    while (list) {
        CONNECTSTRTBL* next = list->pNext;
        Kefrfree(list);
        list = next;
    }
}

namespace {

// One condition: item, comparison, right parameter.
int CaseCondition(const char*& p, const char* end, int width, CONDTBL* cond) {
    // On success p stands on the first character after the condition that is not blank, where the
    // caller looks for "&&" or ",". On failure cond may be partly filled.
    const char* after;
    BYTE form;
    // The left side may be an item only; a number or a string there ends in CS_FORMAT.
    int rc = SubSkipParameter(p, end, width, CS_PARAM_BYTES, CS_PARAM_ITEM, &after, &form);
    if (rc) return rc;
    SubArgCopy(cond->caLeft, sizeof cond->caLeft, p, after, form);
    p = Skip(after, end);
    // For "A>=1" the entry ">=" is taken. For "A==1" or "A<>1" the single characters are passed
    // over because of what follows them, no entry is left, and the result is CS_COMPARE.
    const Compare* cmp = nullptr;
    for (const Compare& c : kCompares) {
        if (Starts(p, end, c.text)) {
            // "=" must not be taken from the front of another operator.
            size_t n = std::strlen(c.text);
            if (n == 1 && p + 1 < end && std::strchr("=<>!", p[1])) continue;
            cmp = &c;
            break;
        }
    }
    if (!cmp) return CS_COMPARE;
    cond->cCompare = cmp->code;
    p = Skip(p + std::strlen(cmp->text), end);
    // _SPACE_ is not among the accepted kinds, so it is refused on the right side of a condition.
    rc = SubSkipParameter(p, end, width, CS_PARAM_BYTES,
                          CS_PARAM_NUMBER | CS_PARAM_STRING | CS_PARAM_ITEM | CS_PARAM_NULL, &after, &form);
    if (rc) return rc;
    SubArgCopy(cond->caRight, sizeof cond->caRight, p, after, form);
    cond->cRightForm = form;
    p = Skip(after, end);
    return CS_OK;
}

// A value: number, string, item or _NULL_.
int CaseValue(const char*& p, const char* end, int width, CASETBL* node) {
    const char* after;
    BYTE form;
    int rc =
        SubSkipParameter(p, end, width, CS_PARAM_BYTES,
                         CS_PARAM_NUMBER | CS_PARAM_STRING | CS_PARAM_ITEM | CS_PARAM_NULL, &after, &form);
    if (rc) return rc;
    SubArgCopy(node->caValue, sizeof node->caValue, p, after, form);
    node->cValueForm = form;
    p = Skip(after, end);
    return CS_OK;
}

}  // namespace

// Accepts one or more CASE(condition && condition, value) groups followed by one DEFAULT(value).
// The text must start on the keyword, without leading blanks. After a failure the nodes built so
// far remain on entry->pCase, where FreeCaseTbl can release them.
int MakeCaseTbl(const char* text, const char* end, USRTBL* entry, int nameWidth, const char** next) {
    if (end - text > CS_TEXT_MAX) return CS_FORMAT;
    // tail is the address of the pointer that the next node goes into, which keeps the nodes in
    // the order of the text. entry->pCase must be empty on entry: an earlier list would be
    // overwritten, not extended.
    CASETBL** tail = &entry->pCase;
    const char* p = text;
    // A node is linked before it is filled, so a return in the middle of parsing does not lose it.
    auto append = [&]() -> CASETBL* {
        CASETBL* node = New<CASETBL>();
        if (node) {
            *tail = node;
            tail = &node->pNext;
        }
        return node;
    };
    int groups = 0;
    while (Starts(p, end, "CASE")) {
        p = Skip(p + 4, end);
        if (p >= end || *p != '(') return CS_FORMAT;
        p = Skip(p + 1, end);
        CASETBL* node = append();
        if (!node) return CS_NOMEMORY;
        CONDTBL** condTail = &node->pCond;
        // Conditions are joined by "&&" only. With three of them the loop ends at i = 2; one more
        // "&&" brings i to 3 and the text is refused.
        for (int i = 0;; ++i) {
            if (i == 3) return CS_FORMAT;  // a fourth condition
            CONDTBL* cond = New<CONDTBL>();
            if (!cond) return CS_NOMEMORY;
            *condTail = cond;
            condTail = &cond->pNext;
            if (int rc = CaseCondition(p, end, nameWidth, cond)) return rc;
            if (!Starts(p, end, "&&")) break;
            p = Skip(p + 2, end);
        }
        if (p >= end || *p != ',') return CS_FORMAT;
        p = Skip(p + 1, end);
        if (int rc = CaseValue(p, end, nameWidth, node)) return rc;
        if (p >= end || *p != ')') return CS_FORMAT;
        p = Skip(p + 1, end);
        ++groups;
    }
    // The loop above ends at the first text that is not "CASE". That must be DEFAULT, after at
    // least one group.
    if (groups == 0 || !Starts(p, end, "DEFAULT")) return CS_FORMAT;
    p = Skip(p + 7, end);
    if (p >= end || *p != '(') return CS_FORMAT;
    p = Skip(p + 1, end);
    // The DEFAULT node is an ordinary node without conditions. It must be the last one, since
    // OperateCase takes the first node with no failing condition.
    CASETBL* node = append();
    if (!node) return CS_NOMEMORY;
    if (int rc = CaseValue(p, end, nameWidth, node)) return rc;
    if (p >= end || *p != ')') return CS_FORMAT;
    p = Skip(p + 1, end);
    // Nothing may follow the closing parenthesis, so on success *next equals end.
    if (p != end) return CS_FORMAT;
    *next = p;
    return CS_OK;
}

// Builds the list of parts in the order of the text, at least two of them. As with MakeCaseTbl,
// the list must be empty before, and a failure leaves the finished parts on entry->pConnect.
int MakeConnectStrTbl(const char* text, const char* end, USRTBL* entry, int nameWidth, const char** next) {
    if (end - text > CS_TEXT_MAX) return CS_FORMAT;
    const char* p = text;
    if (!Starts(p, end, "CONNECTSTR")) return CS_FORMAT;
    p = Skip(p + 10, end);
    if (p >= end || *p != '(') return CS_FORMAT;
    p = Skip(p + 1, end);
    CONNECTSTRTBL** tail = &entry->pConnect;
    int parts = 0;
    for (;;) {
        const char* after;
        BYTE form;
        // A number is accepted as a part here and refused later by ConnectStrOperatorSet, which
        // makes the result CS_ITEM_TYPE and not CS_FORMAT.
        int rc = SubSkipParameter(p, end, nameWidth, CS_PARAM_BYTES,
                                  CS_PARAM_STRING | CS_PARAM_ITEM | CS_PARAM_SPACE | CS_PARAM_NUMBER, &after,
                                  &form);
        if (rc) return rc;
        // The part is allocated after its text was accepted, so a malformed parameter adds no
        // node.
        auto* part = New<CONNECTSTRTBL>();
        if (!part) return CS_NOMEMORY;
        *tail = part;
        tail = &part->pNext;
        SubArgCopy(part->caText, sizeof part->caText, p, after, form);
        part->cKind = form;
        ++parts;
        p = Skip(after, end);
        // After a comma another part is required: "CONNECTSTR(A,)" fails in SubSkipParameter,
        // which finds an empty word at ")".
        if (p < end && *p == ',') {
            p = Skip(p + 1, end);
            continue;
        }
        break;
    }
    if (parts < 2 || p >= end || *p != ')') return CS_FORMAT;
    p = Skip(p + 1, end);
    if (p != end) return CS_FORMAT;
    *next = p;
    return CS_OK;
}

// --- set-up time -----------------------------------------------------------------------------

namespace {

bool IsTextKind(const MEDTBL* item) {
    int k = MedKind(item);
    return k == MED_KIND_ALNUM || k == MED_KIND_JAPANESE || k == MED_KIND_MIXED;
}

// A plain field: not a record item (group items and the like).
bool IsPlain(const MEDTBL* item) { return !(item->cFlags & MED_FLAG_RECORD); }

// The operand of HEADSTR, TAILSTR and XMEDIA: a string, or a text item.
int TextOperandSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item) {
    // The target is tested before anything is changed. After that the entry is attached to it,
    // even if the operand then turns out to be unusable.
    if (!IsTextKind(item)) return CS_ITEM_TYPE;
    item->pUsr = entry;
    if (entry->caOpe1[0] == '"') return CS_OK;
    if (ke::IsNumberStart(entry->caOpe1[0])) return CS_ITEM_TYPE;
    MEDTBL* operand = SubSearchMedTbl(envTbl, entry->caOpe1);
    if (!operand) return CS_UNKNOWN_ITEM;
    if (!IsTextKind(operand) || !IsPlain(operand)) return CS_ITEM_TYPE;
    // The item found is kept so that OperandItem can use it at evaluation without a search by
    // name.
    entry->pOpeItem = operand;
    return CS_OK;
}

}  // namespace

// Resolves the item names of the CASE table to items and checks that the types fit, which
// OperateCase relies on. *bad is set together with CS_UNKNOWN_ITEM and no other result; it points
// into the table, so it is valid only as long as the table is.
int CaseOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item, const char** bad) {
    item->pUsr = entry;
    const bool numericTarget = MedIsNumeric(item);
    for (CASETBL* node = entry->pCase; node; node = node->pNext) {
        for (CONDTBL* c = node->pCond; c; c = c->pNext) {
            if (ke::IsNumberStart(c->caLeft[0]) || c->caLeft[0] == '"' || !c->caLeft[0]) return CS_FORMAT;
            c->pLeft = SubSearchMedTbl(envTbl, c->caLeft);
            if (!c->pLeft) {
                *bad = c->caLeft;
                return CS_UNKNOWN_ITEM;
            }
            if (!IsPlain(c->pLeft)) return CS_ITEM_TYPE;
            const bool equality = c->cCompare == CS_EQ || c->cCompare == CS_NE;
            // pRight is set for an item only, so further on a non-null pRight means that the right
            // side is an item.
            if (c->cRightForm == CS_PARAM_ITEM) {
                c->pRight = SubSearchMedTbl(envTbl, c->caRight);
                if (!c->pRight) {
                    *bad = c->caRight;
                    return CS_UNKNOWN_ITEM;
                }
            }
            // A numeric item can be compared with a number, _NULL_ or another numeric item. Null
            // has no order, so "A=_NULL_" passes and "A>_NULL_" gives CS_COMPARE.
            if (MedIsNumeric(c->pLeft)) {
                bool ok = c->cRightForm == CS_PARAM_NUMBER || c->cRightForm == CS_PARAM_NULL ||
                          (c->pRight && MedIsNumeric(c->pRight));
                if (!ok) return CS_COND_TYPES;
                if (c->cRightForm == CS_PARAM_NULL && !equality) return CS_COMPARE;
            } else {
                // Two text items must be of the same kind: an alphanumeric one against a mixed one
                // gives CS_COND_TYPES. Texts are compared for equality only.
                bool ok = c->cRightForm == CS_PARAM_STRING || c->cRightForm == CS_PARAM_NULL ||
                          (c->pRight && MedKind(c->pRight) == MedKind(c->pLeft));
                if (!ok) return CS_COND_TYPES;
                if (!equality) return CS_COMPARE;
            }
        }
        // The value.
        if (node->cValueForm == CS_PARAM_ITEM) {
            node->pValue = SubSearchMedTbl(envTbl, node->caValue);
            if (!node->pValue) {
                *bad = node->caValue;
                return CS_UNKNOWN_ITEM;
            }
        }
        // The value must suit the target: a string for a numeric target gives CS_ITEM_TYPE. The
        // DEFAULT node passes through here as well; its condition loop just has nothing to do.
        bool ok;
        if (numericTarget)
            ok = node->cValueForm == CS_PARAM_NUMBER || node->cValueForm == CS_PARAM_NULL ||
                 (node->pValue && MedIsNumeric(node->pValue));
        else
            ok = node->cValueForm == CS_PARAM_STRING || node->cValueForm == CS_PARAM_NULL ||
                 (node->pValue && MedKind(node->pValue) == MedKind(item));
        if (!ok) return CS_ITEM_TYPE;
    }
    return CS_OK;
}

int HeadStrAndTailStrOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item) {
    return TextOperandSet(envTbl, entry, item);
}

int XMediaOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item) {
    int rc = TextOperandSet(envTbl, entry, item);
    // OperateXMedia later writes this kind as the attribute byte of the value, so it is copied to
    // the item once the operand is accepted.
    if (rc == CS_OK) item->cMediaKind = entry->cMediaKind;
    return rc;
}

// The target has to be a mixed item. The two other text kinds are told apart from the rest by
// their result, CS_INTERNAL instead of CS_ITEM_TYPE.
int ConnectStrOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item, const char** bad) {
    const int kind = MedKind(item);
    if (kind == MED_KIND_ALNUM || kind == MED_KIND_JAPANESE) return CS_INTERNAL;
    if (kind != MED_KIND_MIXED) return CS_ITEM_TYPE;
    item->pUsr = entry;
    for (CONNECTSTRTBL* part = entry->pConnect; part; part = part->pNext) {
        if (part->cKind == CS_PARAM_NUMBER) return CS_ITEM_TYPE;
        // A string or _SPACE_ needs no item; its text is complete as parsed.
        if (part->cKind != CS_PARAM_ITEM) continue;
        part->pItem = SubSearchMedTbl(envTbl, part->caText);
        if (!part->pItem) {
            *bad = part->caText;
            return CS_UNKNOWN_ITEM;
        }
        if (!IsTextKind(part->pItem) || !IsPlain(part->pItem)) return CS_ITEM_TYPE;
    }
    return CS_OK;
}

// --- evaluation --------------------------------------------------------------------------------

namespace {

// Without an environment, or with no rounding set in it, 'D' is passed on.
char RoundOf(const ENVTBL* envTbl) {
    return envTbl && envTbl->cRound ? static_cast<char>(envTbl->cRound) : 'D';
}

// Data values are padded with spaces (tabs are data).
bool OnlySpaces(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A string parameter's text without its quotes.
std::string_view StringText(const char* quoted) {
    // Both quotes must be there to be removed: a single quote character alone is returned as it
    // is, and two quotes give an empty text.
    size_t n = std::strlen(quoted);
    if (n >= 2 && quoted[0] == '"' && quoted[n - 1] == '"') return std::string_view(quoted + 1, n - 2);
    return std::string_view(quoted, n);
}

// 1 true, 0 false, -1 the comparison failed.
int NumericCondition(const CONDTBL* c, int position, int occurrence) {
    const MEDTBL* left = c->pLeft;
    const char* lv = ope::OperandValue(left, position, occurrence);
    std::string_view l = lv ? std::string_view(lv, left->sLength) : std::string_view();
    // r stays empty for a number constant, which is read from caRight further down. _NULL_ and a
    // right item without a value become one blank instead, so that the test of rBlank catches
    // them.
    std::string_view r;
    if (c->cRightForm == CS_PARAM_NULL) {
        r = " ";
    } else if (c->pRight) {
        const char* rv = ope::OperandValue(c->pRight, position, occurrence);
        r = rv ? std::string_view(rv, c->pRight->sLength) : std::string_view(" ");
    }
    const bool lBlank = l.empty() || l[0] == ' ' || l[0] == '\0';
    const bool rBlank = !r.empty() && (r[0] == ' ' || r[0] == '\0');
    if (lBlank || rBlank) {
        // Not compared: only the null state of the two sides counts.
        const bool lNull = l.empty() || OnlySpaces(l) || l[0] == '\0';
        const bool rNull = OnlySpaces(r) || r[0] == '\0';
        if (c->cCompare == CS_EQ) return lNull == rNull;
        if (c->cCompare == CS_NE) return lNull != rNull;
        // An order against a blank side is false and not a failure: two blank items give 1 for "="
        // but 0 for ">=", and OperateCase goes on to the next CASE.
        return 0;
    }
    Decimal a, b;
    if (!ope::ValueOf(left, lv, &a)) return -1;
    if (c->pRight) {
        // A right item without a value does not get here, since its substitute blank has already
        // led to a return above.
        if (!ope::ValueOf(c->pRight, r.data(), &b)) return -1;
    } else if (!Decimal::FromText(c->caRight, &b)) {
        return -1;
    }
    // Both sides on the same places, at most 36 digits, compared exactly.
    const int places = std::max(a.Places(), b.Places());
    // The integer digits and the common places must fit together. A value with 30 integer digits
    // against one with 8 places would need 38 digits, so the comparison fails instead of losing
    // digits.
    if (a.IntegerDigits() + places > QIVDC_DIGITS || b.IntegerDigits() + places > QIVDC_DIGITS) return -1;
    const int cmp = Decimal::Compare(a, b);
    const bool equal = cmp == 0;
    const bool less = cmp < 0;
    switch (c->cCompare) {
    case CS_EQ: return equal;
    case CS_NE: return !equal;
    case CS_GT: return !equal && !less;
    case CS_GE: return !less;
    case CS_LT: return less;
    case CS_LE: return equal || less;
    }
    return -1;
}

// Texts compared over their common length; the longer one must then hold
// only blanks.
int StringCondition(const CONDTBL* c, int position, int occurrence) {
    if (c->cCompare != CS_EQ && c->cCompare != CS_NE) return -1;
    const char* lv = ope::OperandValue(c->pLeft, position, occurrence);
    std::string_view l = lv ? ope::TextOf(c->pLeft, lv) : std::string_view();
    // r stays empty for _NULL_ and for a right item without a value, so such a side equals a left
    // text that is empty or all spaces.
    std::string_view r;
    if (c->pRight) {
        const char* rv = ope::OperandValue(c->pRight, position, occurrence);
        r = rv ? ope::TextOf(c->pRight, rv) : std::string_view();
    } else if (c->cRightForm == CS_PARAM_STRING) {
        r = StringText(c->caRight);
    }
    // "AB" equals "AB  ", as the rest is spaces; "AB" and "ABC" differ by the rest "C".
    size_t common = std::min(l.size(), r.size());
    bool equal = l.substr(0, common) == r.substr(0, common) && OnlySpaces(l.substr(common)) &&
                 OnlySpaces(r.substr(common));
    return c->cCompare == CS_EQ ? equal : !equal;
}

}  // namespace

// Carries out the value of the first node whose conditions all hold, and returns 0 or -1.
// CaseOperatorSet must have run before: it attaches the entry and sets the pLeft and pRight used
// here.
int OperateCase(ENVTBL* envTbl, MEDTBL* item, int position, int occurrence) {
    USRTBL* entry = item->pUsr;
    if (!entry) return -1;
    for (CASETBL* node = entry->pCase; node; node = node->pNext) {
        bool match = true;
        // The first false condition ends the loop, so the ones after it are not evaluated and
        // cannot make the operation fail.
        for (const CONDTBL* c = node->pCond; c && match; c = c->pNext) {
            if (!c->pLeft) return -1;
            int r = MedIsNumeric(c->pLeft) ? NumericCondition(c, position, occurrence)
                                           : StringCondition(c, position, occurrence);
            // A condition that could not be compared ends the whole operation; neither the later
            // groups nor DEFAULT are tried.
            if (r < 0) return -1;
            match = r == 1;
        }
        if (!match) continue;
        const char round = RoundOf(envTbl);
        switch (node->cValueForm) {
        case CS_PARAM_NULL: return ProcSetNull(item, position, occurrence) == OPE_OK ? 0 : -1;
        case CS_PARAM_ITEM:
            // The move finds its source by the name in caValue; pValue served the type check at
            // set-up.
            return ProcMove(pMedTbl, node->caValue, nullptr, item, position, occurrence, round, true) ==
                           OPE_OK
                       ? 0
                       : -1;
        default:
            // Numbers and strings both come here, a string still with its quotes.
            return ProcSet(pMedTbl, nullptr, item, node->caValue, position, occurrence, round) == OPE_OK ? 0
                                                                                                         : -1;
        }
    }
    // Reached when no node matched, which a list ending in a DEFAULT node does not allow, or when
    // the list is empty.
    return -1;
}

namespace {

// A string operand's text, or an item's value at the occurrence, without
// trailing blanks.
std::string OperandText(const char* operand, const MEDTBL* item, int position, int occurrence) {
    // The quote decides first, so for a string the item argument is ignored and may be null. An
    // item that is missing or has no value gives an empty text.
    if (operand[0] == '"') {
        std::string_view s = StringText(operand);
        return std::string(s.substr(0, ope::TrimmedLength(s.data(), s.size())));
    }
    if (!item) return {};
    const char* v = ope::OperandValue(item, position, occurrence);
    if (!v) return {};
    std::string_view s = ope::TextOf(item, v);
    return std::string(s.substr(0, ope::TrimmedLength(s.data(), s.size())));
}

// The item resolved at set-up is preferred to the search by name. For a string operand the result
// does not matter, as OperandText does not look at it.
const MEDTBL* OperandItem(const MEDTBL* item) {
    if (item->pUsr && item->pUsr->pOpeItem) return item->pUsr->pOpeItem;
    return ope::FindItem(pMedTbl, item->caOpe1);
}

// The name in the item itself goes before the one in its entry. The result is never null, so
// OperandText can read its first character.
const char* OperandTextOf(const MEDTBL* item) {
    return item->caOpe1[0] ? item->caOpe1 : (item->pUsr ? item->pUsr->caOpe1 : "");
}

}  // namespace

// Joins the operand and the item's own input without trailing blanks. Operand "AB " and input "12
// " give "AB12" for HEADSTR and "12AB" for TAILSTR; with a null input the operand stands alone.
int OperateHeadStrTailStr(ENVTBL* /*envTbl*/, char* value, const char* input, MEDTBL* item, int position,
                          int occurrence) {
    if (MedKind(item) != MED_KIND_MIXED || !value) return -1;
    std::string operand = OperandText(OperandTextOf(item), OperandItem(item), position, occurrence);
    std::string own;
    if (input) {
        std::string_view s = ope::TextOf(item, input);
        own.assign(s.substr(0, ope::TrimmedLength(s.data(), s.size())));
    }
    // The operator may be recorded in the item or in its entry. Whatever is not HEADSTR is treated
    // as TAILSTR.
    const bool head = item->cOpe == OPE_HEADSTR || (item->pUsr && item->pUsr->cOpe == OPE_HEADSTR);
    std::string joined = head ? operand + own : own + operand;
    ope::WriteText(item, value, joined.data(), joined.size());
    return 0;
}

int OperateXMedia(ENVTBL* /*envTbl*/, MEDTBL* item, int position, int occurrence) {
    char* slot = ope::TargetSlot(item, position, occurrence);
    if (!slot) return -1;
    std::string text = OperandText(OperandTextOf(item), OperandItem(item), position, occurrence);
    ope::WriteText(item, slot, text.data(), text.size());
    // The attribute byte is the first byte of the prefix in front of the value. With a prefix
    // length of 0 there is none, and nothing may be written before the slot.
    char* attr = iKePrefixLen > 0 ? slot - iKePrefixLen : nullptr;
    // The zeros must come after WriteText, as they replace what it wrote for the empty text. The
    // attribute then suppresses the value instead of naming a media kind.
    if (text.empty()) {
        std::memset(slot, 0, item->sLength);
        if (attr) *attr = MED_ATTR_SUPPRESS;
    } else if (attr) {
        *attr = static_cast<char>(item->cMediaKind);
    }
    return 0;
}

int OperateConnectStr(ENVTBL* /*envTbl*/, MEDTBL* item, int position, int occurrence) {
    char* slot = ope::TargetSlot(item, position, occurrence);
    USRTBL* entry = item->pUsr;
    if (!slot || !entry) return -1;
    std::string joined;
    // Each part loses its trailing blanks before it is added, a quoted string too, so a blank
    // between two parts has to come from _SPACE_ or from the front of the next part. "AB ",
    // _SPACE_ and an item holding "CD  " give "AB CD".
    for (const CONNECTSTRTBL* part = entry->pConnect; part; part = part->pNext) {
        switch (part->cKind) {
        case CS_PARAM_SPACE: joined += ' '; break;
        case CS_PARAM_STRING: joined += OperandText(part->caText, nullptr, position, occurrence); break;
        case CS_PARAM_ITEM: {
            const MEDTBL* p = part->pItem ? part->pItem : ope::FindItem(pMedTbl, part->caText);
            joined += OperandText(part->caText, p, position, occurrence);
            break;
        }
        // Any other kind ends the operation before the slot is written.
        default: return -1;
        }
    }
    // The item takes as much as fits, never cutting a character; the rest is
    // blank and the attribute byte follows the value.
    ope::WriteText(item, slot, joined.data(), joined.size());
    return 0;
}
