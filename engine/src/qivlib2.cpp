// The arithmetic, total, page-number and assignment operators (module
// qivlib2), over the exact decimals of qivdecimal.
#include "qivlib2.h"

#include <cstring>
#include <string>

#include "ketext.h"
#include "plat/sjis.h"
#include "qivalloc.h"
#include "qivcal.h"
#include "qivcharconv.h"
#include "qiverr.h"

using qivdecimal::Decimal;

char cCalf = 0;

namespace ope {

namespace {

const char* OperatorName(BYTE code) {
    switch (code) {
    case OPE_ADD: return "ADD";
    case OPE_SUB: return "SUB";
    case OPE_MUL: return "MUL";
    case OPE_DIV: return "DIV";
    case OPE_CAL: return "CAL";
    case OPE_SUM: return "SUM";
    case OPE_ALL: return "ALL";
    case OPE_MEAN: return "MEAN";
    case OPE_MAX: return "MAX";
    case OPE_MIN: return "MIN";
    case OPE_SET: return "SET";
    case OPE_CVTZ2C: return "CVTZ2C";
    default: return "";
    }
}

using ke::IsNumberStart;

bool AllBlanks(const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != ' ') return false;
    return true;
}

qivdecimal::Round RoundOf(char round) { return qivdecimal::RoundFromLetter(round); }

}  // namespace

// --- places and values ---------------------------------------------------------------------

char* TargetSlot(MEDTBL* item, int position, int occurrence, bool total) {
    if (!item->pValue) return nullptr;
    if ((item->cFlags & MED_FLAG_BODY) || (!total && iRepeat > 1)) return item->pValue + position;
    return item->pValue + static_cast<ptrdiff_t>(occurrence) * item->sSlotLength;
}

const char* OperandValue(const MEDTBL* operand, int position, int occurrence) {
    const int extra = operand->cFlags ? position : 0;
    if (cPatGrp && operand->pValue)
        return operand->pValue + static_cast<ptrdiff_t>(occurrence) * operand->sLength + extra;
    if (operand->pInput) return operand->pInput + static_cast<ptrdiff_t>(occurrence) * operand->sLength;
    if (!operand->pValue) return nullptr;
    return operand->pValue + static_cast<ptrdiff_t>(occurrence) * operand->sSlotLength + extra;
}

MEDTBL* FindItem(MEDTBL** items, const char* name) {
    if (!items || !name) return nullptr;
    for (MEDTBL** p = items; *p; ++p)
        if (std::strcmp((*p)->caName, name) == 0) return *p;
    return nullptr;
}

bool IsBlankValue(const MEDTBL* item, const char* value) {
    return !value || value[0] == '\0' || AllBlanks(value, item->sLength);
}

// The zoned value of a numeric item; leading blanks count as zeros (a field
// that was read right-aligned). False for no value or damaged digits.
bool ValueOf(const MEDTBL* item, const char* value, Decimal* out) {
    if (!value || value[0] == '\0' || item->sLength == 0) return false;
    std::string digits(value, item->sLength);
    size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') digits[i++] = '0';
    if (i == digits.size()) return false;
    return Decimal::FromZoned(digits, item->sPlaces, out);
}

bool SavedValue(const OPEWORK* work, Decimal* out) {
    return Decimal::FromZoned(std::string_view(work->caSave, QIVDC_DIGITS), work->sSavePlaces, out);
}

void SetSaved(OPEWORK* work, const Decimal& value) {
    // 36 digits with 18 decimals; digits beyond them are dropped.
    Decimal v =
        value.Places() > QIVDC_FRACTION ? value.Rescaled(QIVDC_FRACTION, qivdecimal::Round::Down) : value;
    v.ToZoned(work->caSave, QIVDC_DIGITS, v.Places(), qivdecimal::Round::Down, false);
    work->sSavePlaces = static_cast<int16_t>(v.Places());
}

OPEWORK* Work(MEDTBL* item) {
    if (!item->pWork) {
        item->pWork = static_cast<OPEWORK*>(Kefralloc(sizeof(OPEWORK)));
        if (!item->pWork) return nullptr;
        std::memset(item->pWork->caSave, '0', QIVDC_DIGITS);
        item->pWork->sLength = static_cast<int16_t>(item->sLength);
        item->pWork->sPlaces = static_cast<int16_t>(item->sPlaces);
        item->pWork->sRep = static_cast<int16_t>(item->sRep);
        item->pWork->sStride = static_cast<int16_t>(item->sSlotLength);
        item->pWork->cKind = item->cDataKind;
    }
    return item->pWork;
}

void Store(MEDTBL* item, char* slot, const Decimal& value, char round) {
    if (!slot) return;
    bool cut = false;
    value.ToZoned(slot, item->sLength, item->sPlaces, RoundOf(round),
                  (item->cDataKind & MED_KIND_UNSIGNED) != 0, &cut);
    if (cut) {
        // Integer digits that do not fit the item are dropped, as the item's
        // length says; the trace keeps the whole value.
        std::string text = "digits dropped: " + std::string(item->caName) + " " + value.ToText();
        KeLogFile(nullptr, 0, text.c_str());
    }
}

// --- the decimal work of the operations ------------------------------------------------
//
// The operands are laid out as the packed work fields of 36 digits hold
// them: for addition, subtraction and division 18 integer and 18 fraction
// digits (the fraction cut, an integer part that does not fit a failure);
// for multiplication unscaled into a 72-digit product. The arithmetic runs
// on qivdecimal's exact values directly, with the same limits, so no value
// is packed and unpacked between the steps.

namespace {

constexpr int kIntegerDigits = QIVDC_DIGITS - QIVDC_FRACTION;

// An operand at 18 fraction digits; false when its integer part is longer.
bool Align18(const Decimal& v, Decimal* out) {
    if (v.IntegerDigits() > kIntegerDigits) return false;
    *out = v.Places() > QIVDC_FRACTION ? v.Rescaled(QIVDC_FRACTION, qivdecimal::Round::Down) : v;
    return true;
}

// The digits a value takes unscaled.
int UnscaledDigits(const Decimal& v) { return v.IntegerDigits() + v.Places(); }

}  // namespace

int Arith(int code, const Decimal& a, const Decimal& b, Decimal* out) {
    Decimal x, y;
    switch (code) {
    case 3:
    case 4:
        if (!Align18(a, &x) || !Align18(b, &y)) return OPE_FAILED;
        if (!(code == 3 ? Decimal::Add(x, y, out) : Decimal::Sub(x, y, out))) return OPE_FAILED;
        return out->IntegerDigits() > kIntegerDigits ? OPE_FAILED : OPE_OK;  // 36 digits
    case 7:
        // Unscaled: each operand with its own places, the product with their sum.
        if (UnscaledDigits(a) > QIVDC_DIGITS || UnscaledDigits(b) > QIVDC_DIGITS) return OPE_FAILED;
        return Decimal::Mul(a, b, out) ? OPE_OK : OPE_FAILED;
    case 9:
        // The divisor must be whole.
        if (b.Places() != 0 || UnscaledDigits(b) > QIVDC_DIGITS || !Align18(a, &x)) return OPE_FAILED;
        if (b.IsZero()) {
            if (iZeroDiv != 1) return OPE_FAILED;
            *out = Decimal(0);
            return OPE_OK;
        }
        if (!Decimal::Div(x, b, QIVDC_FRACTION, out)) return OPE_FAILED;
        return out->IntegerDigits() > kIntegerDigits ? OPE_FAILED : OPE_OK;
    }
    return OPE_FAILED;
}

// Loads one operand (SetOperand1, SetOperand2): an empty text is the item's
// saved value, a text beginning with a digit, sign or point a number, any
// other text an item's value at the same occurrence.
int LoadOperand(MEDTBL** items, MEDTBL* target, const char* text, int position, int occurrence, BYTE code,
                bool divisor, Decimal* out) {
    const bool quiet = cCalf != 0;
    if (!text[0]) {
        OPEWORK* w = Work(target);
        if (!w) return OPE_NOMEMORY;
        return SavedValue(w, out) ? OPE_OK : OPE_FAILED;
    }
    if (IsNumberStart(text[0])) {
        if (divisor && std::strchr(text, '.')) return OPE_FAILED;
        return Decimal::FromText(text, out) ? OPE_OK : OPE_FAILED;
    }
    MEDTBL* item = FindItem(items, text);
    if (!item) {
        if (quiet) return OPE_FAILED;
        qiverr(53, 0, text, OperatorName(code));
        return OPE_REPORTED;
    }
    if (!quiet && code != OPE_ALL && item->sRep != target->sRep) {
        qiverr(87, 0, target->caName);
        return OPE_REPORTED;
    }
    if (divisor && item->sPlaces != 0) return OPE_FAILED;
    const char* value = OperandValue(item, position, occurrence);
    if (!value || value[0] == '\0') {
        if (quiet) return OPE_FAILED;
        if (code == OPE_MEAN || code == OPE_MAX || code == OPE_MIN) {
            qiverr(53, 0, item->caName, OperatorName(code));
            return OPE_REPORTED;
        }
        return OPE_FAILED;  // message 46 by the caller
    }
    if (!MedIsNumeric(item)) return OPE_FAILED;
    if (AllBlanks(value, item->sLength)) {
        *out = Decimal(0);
        return OPE_OK;
    }
    return ValueOf(item, value, out) ? OPE_OK : OPE_FAILED;
}

// Stores a result into the item (its saved value too, and a SUM total).
void StoreResult(MEDTBL* item, char* slot, const Decimal& value, char round) {
    Store(item, slot, value, round);
    if (OPEWORK* w = Work(item)) SetSaved(w, value);
}

// The running total of SUM, ALL, MEAN, MAX and MIN, and the count of MEAN
// and CNT.
bool Total(const OPEWORK* w, Decimal* out) {
    if (!w->cHasTotal) {
        *out = Decimal(0);
        return true;
    }
    return Decimal::FromPacked(w->baPack2, QIVDC_DIGITS, QIVDC_FRACTION, out);
}

bool SetTotal(OPEWORK* w, const Decimal& v) {
    Decimal aligned;
    if (!Align18(v, &aligned) || !aligned.ToPacked(w->baPack2, QIVDC_DIGITS, QIVDC_FRACTION)) return false;
    w->cHasTotal = 1;
    return true;
}

}  // namespace ope

using namespace ope;

// --- arithmetic ------------------------------------------------------------------------------

namespace {

int Binary(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round, int code, BYTE ope) {
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    Decimal a, b, r;
    int rc = LoadOperand(items, item, item->caOpe1, position, occurrence, ope, false, &a);
    if (rc) return rc;
    if ((rc = LoadOperand(items, item, item->caOpe2, position, occurrence, ope, code == 9, &b))) return rc;
    if ((rc = Arith(code, a, b, &r))) {
        std::memset(w->caSave, '0', QIVDC_DIGITS);
        return rc;
    }
    StoreResult(item, TargetSlot(item, position, occurrence), r, round);
    return OPE_OK;
}

}  // namespace

int OperateAddSub(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round, int mode) {
    return Binary(items, item, position, occurrence, round, mode == 1 ? 3 : 4, mode == 1 ? OPE_ADD : OPE_SUB);
}

int OperateMul(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    return Binary(items, item, position, occurrence, round, 7, OPE_MUL);
}

int OperateDiv(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    return Binary(items, item, position, occurrence, round, 9, OPE_DIV);
}

int OperateCal(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    if (!item->pExpr) return OPE_FAILED;
    MEDTBL** saved = pMedTbl;
    pMedTbl = items;
    cCalf = 1;
    int rc = qivcal(item->pExpr, nullptr, item, position, occurrence);
    cCalf = 0;
    pMedTbl = saved;
    if (rc != 0) return OPE_FAILED;
    Decimal v;
    if (!SavedValue(w, &v)) return OPE_FAILED;
    Store(item, TargetSlot(item, position, occurrence), v, round);
    return OPE_OK;
}

// --- totals ------------------------------------------------------------------------------------

int OperateSum(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    Decimal v, total, sum;
    int rc = LoadOperand(items, item, item->caOpe1, position, occurrence, OPE_SUM, false, &v);
    if (rc) return rc;
    if (!Total(w, &total) || Arith(3, total, v, &sum) || !SetTotal(w, sum)) return OPE_FAILED;
    StoreResult(item, TargetSlot(item, position, occurrence, true), sum, round);
    return OPE_OK;
}

int OperateAll(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    (void)occurrence;
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    if (IsNumberStart(item->caOpe1[0]) || !item->caOpe1[0]) return OPE_FAILED;
    MEDTBL* operand = FindItem(items, item->caOpe1);
    const int count = operand && operand->sRep > 1 ? operand->sRep : 1;
    Decimal total(0);
    for (int i = 0; i < count; ++i) {
        Decimal v, sum;
        int rc = LoadOperand(items, item, item->caOpe1, position, i, OPE_ALL, false, &v);
        if (rc) return rc;
        if (Arith(3, total, v, &sum)) return OPE_FAILED;
        total = sum;
    }
    StoreResult(item, TargetSlot(item, position, 0), total, round);
    return OPE_OK;
}

int OperateMean(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    Decimal v, total, sum, count, one(1), counted, mean;
    int rc = LoadOperand(items, item, item->caOpe1, position, occurrence, OPE_MEAN, false, &v);
    if (rc) return rc;
    if (!Total(w, &total) || Arith(3, total, v, &sum)) return OPE_FAILED;
    if (!Decimal::FromPacked(w->baCount, QIVDC_DIGITS, 0, &count)) count = Decimal(0);
    if (Arith(3, count, one, &counted)) return OPE_FAILED;
    counted = counted.Rescaled(0, qivdecimal::Round::Down);
    if (!SetTotal(w, sum) || !counted.ToPacked(w->baCount, QIVDC_DIGITS, 0)) return OPE_FAILED;
    if (Arith(9, sum, counted, &mean)) return OPE_FAILED;
    StoreResult(item, TargetSlot(item, position, occurrence, true), mean, round);
    return OPE_OK;
}

int OperateMaxMin(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round, int mode) {
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    Decimal v, running, diff;
    int rc = LoadOperand(items, item, item->caOpe1, position, occurrence, mode == 1 ? OPE_MAX : OPE_MIN,
                         false, &v);
    if (rc) return rc;
    if (!w->cHasTotal) {
        running = v;
    } else {
        if (!Total(w, &running) || Arith(4, v, running, &diff)) return OPE_FAILED;
        // Compared by subtraction: the operand replaces the running value
        // when it is larger (MAX) or smaller (MIN).
        if ((mode == 1 && !diff.IsNegative() && !diff.IsZero()) || (mode == 2 && diff.IsNegative()))
            running = v;
    }
    if (!SetTotal(w, running)) return OPE_FAILED;
    StoreResult(item, TargetSlot(item, position, occurrence, true), running, round);
    return OPE_OK;
}

int OperateCnt(MEDTBL** /*items*/, MEDTBL* item, int position, int occurrence, char round) {
    OPEWORK* w = Work(item);
    if (!w) return OPE_NOMEMORY;
    Decimal count, next;
    if (!Decimal::FromPacked(w->baCount, QIVDC_DIGITS, 0, &count)) count = Decimal(0);
    if (Arith(3, count, Decimal(1), &next)) return OPE_FAILED;
    next = next.Rescaled(0, qivdecimal::Round::Down);
    if (!next.ToPacked(w->baCount, QIVDC_DIGITS, 0)) return OPE_FAILED;
    StoreResult(item, TargetSlot(item, position, occurrence, true), next, round);
    return OPE_OK;
}

// --- page, line and body numbers ------------------------------------------------------------

namespace {

// A whole number into the item: 7 digits from qivdecimal, zero-filled on
// the left for a longer item, the rightmost digits for a shorter one.
int WriteNumber(MEDTBL* item, char* slot, long number) {
    if (!slot) return OPE_FAILED;
    char digits[7];
    if (number < 0) number = 0;
    if (PrDcLongToDigits(digits, 7, &number, 0, 0) & ~QIVDC_WARN_CUT) return OPE_FAILED;
    const int length = item->sLength;
    if (length >= 7) {
        std::memset(slot, '0', static_cast<size_t>(length - 7));
        std::memcpy(slot + length - 7, digits, 7);
    } else {
        std::memcpy(slot, digits + 7 - length, static_cast<size_t>(length));
    }
    return OPE_OK;
}

}  // namespace

int OperatePgeLin(MEDTBL** /*items*/, MEDTBL* item, int position, int occurrence, long number) {
    char* slot = TargetSlot(item, position, occurrence);
    if (item->cOpe == OPE_BPAGE && iBPageNo != 0) number = iBPageNo;
    int rc = WriteNumber(item, slot, number);
    if (item->cOpe == OPE_SPAGE) pSPagePos = slot;
    if (item->cOpe == OPE_BPAGE) pBPagePos = slot;
    return rc;
}

int OperateBody(MEDTBL** /*items*/, MEDTBL* item, int position, int occurrence, long row) {
    char* slot = TargetSlot(item, position, occurrence);
    pBodyPos = slot;
    return WriteNumber(item, slot, row);
}

int OperateCVT(MEDTBL** items, MEDTBL* item) {
    if (FindItem(items, item->caOpe1)) return OPE_OK;
    qiverr(53, 0, item->caOpe1, "CVTZ2C");
    return OPE_REPORTED;
}

// --- text copies and the attribute byte --------------------------------------------------------

namespace {

// The byte length of the character at p in the run's character code.
size_t CharLen(const unsigned char* p, size_t left) {
    if (left == 0) return 0;
    unsigned char b = p[0];
    switch (PrCvGetCharEnv()) {
    case 3:  // UTF-8
        if (b < 0x80) return 1;
        if ((b & 0xE0) == 0xC0) return left >= 2 ? 2 : 1;
        if ((b & 0xF0) == 0xE0) return left >= 3 ? 3 : 1;
        if ((b & 0xF8) == 0xF0) return left >= 4 ? 4 : 1;
        return 1;
    case 4:  // EUC
        if (b == 0x8F) return left >= 3 ? 3 : 1;
        if (b >= 0x8E) return left >= 2 ? 2 : 1;
        return 1;
    default: return plat::sjis::IsLeadByte(b) && left >= 2 ? 2 : 1;
    }
}

}  // namespace

namespace ope {

bool HasLengthPrefix(const MEDTBL* item) {
    return MedKind(item) == MED_KIND_MIXED && iFreep != 1000 && item->sLength > MED_MIXED_LENPREFIX;
}

size_t CopyChars(char* dst, size_t room, const char* src, size_t srcLen) {
    size_t n = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(src);
    while (n < srcLen) {
        size_t c = CharLen(s + n, srcLen - n);
        if (n + c > room) break;
        n += c;
    }
    ke::CopyBytes(dst, src, n);
    return n;
}

size_t TrimmedLength(const char* text, size_t n) {
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
    return n;
}

void WriteText(MEDTBL* item, char* slot, const char* text, size_t textLen, bool attribute) {
    const size_t length = item->sLength;
    switch (MedKind(item)) {
    case MED_KIND_JAPANESE: {
        size_t n = CopyChars(slot, length & ~static_cast<size_t>(1), text, textLen);
        for (size_t i = n; i + 1 < length; i += 2) {
            slot[i] = '\x81';
            slot[i + 1] = '\x40';
        }
        if ((length - n) % 2) slot[length - 1] = ' ';
        break;
    }
    case MED_KIND_MIXED: {
        size_t offset = HasLengthPrefix(item) ? MED_MIXED_LENPREFIX : 0;
        size_t n = CopyChars(slot + offset, length - offset, text, textLen);
        std::memset(slot + offset + n, ' ', length - offset - n);
        if (offset) {
            slot[0] = static_cast<char>(n & 0xFF);
            slot[1] = static_cast<char>(n >> 8);
        }
        if (attribute) SetPrintItemAttr(item, slot);
        break;
    }
    default: {
        size_t n = textLen < length ? textLen : length;
        ke::CopyBytes(slot, text, n);
        std::memset(slot + n, ' ', length - n);
        break;
    }
    }
}

// The text of an item's value (for mixed items without its length prefix).
std::string_view TextOf(const MEDTBL* item, const char* value) {
    if (!value) return {};
    size_t offset = HasLengthPrefix(item) ? MED_MIXED_LENPREFIX : 0;
    return std::string_view(value + offset, item->sLength - offset);
}

}  // namespace ope

void SetPrintItemAttr(MEDTBL* item, char* value) {
    if (iKePrefixLen <= 0 || !value) return;
    char* attr = value - iKePrefixLen;
    std::string_view text = TextOf(item, value);
    const bool empty = TrimmedLength(text.data(), text.size()) == 0;
    if (item->cBarKind && pKeEnv && (pKeEnv->kecOptFlags & KE_OPT_BARNULL)) {
        *attr = empty ? MED_ATTR_SUPPRESS : MED_ATTR_PRINT;
        return;
    }
    if (item->cMediaKind && std::strchr("BJOV", item->cMediaKind)) {
        if (empty) {
            *attr = MED_ATTR_SUPPRESS;
            std::memset(value, 0, item->sLength);
        } else {
            *attr = static_cast<char>(item->cMediaKind);
        }
    }
}

// --- MOVE, SET and emptying ----------------------------------------------------------------------

namespace {

// After a value was assigned: the saved value follows, and a SUM total
// starts from it.
void AfterAssign(MEDTBL* item, const char* slot) {
    OPEWORK* w = Work(item);
    if (!w || !MedIsNumeric(item)) return;
    Decimal v;
    if (!ValueOf(item, slot, &v)) v = Decimal(0);
    SetSaved(w, v);
    if (item->cOpe == OPE_SUM) SetTotal(w, v);
}

}  // namespace

int ProcMove(MEDTBL** items, const char* source, const char* targetName, MEDTBL* target, int position,
             int occurrence, char round, bool fromCase) {
    const bool statement = target == nullptr;
    MEDTBL* from = FindItem(items, source);
    if (statement) {
        target = FindItem(items, targetName);
        if (!target || !from) {
            qiverr(58, 0, !from ? source : targetName);
            return OPE_REPORTED;
        }
    } else if (!from) {
        if (fromCase) return OPE_FAILED;
        qiverr(53, 0, source, "SET");
        return OPE_REPORTED;
    }
    if (MedKind(from) != MedKind(target)) {
        if (fromCase) return OPE_FAILED;
        qiverr(statement ? 59 : 85, 0);
        return OPE_REPORTED;
    }
    char* slot = TargetSlot(target, position, occurrence);
    const char* value = OperandValue(from, position, occurrence);
    if (!slot || !value) return OPE_FAILED;
    if (MedIsNumeric(target)) {
        Decimal v;
        if (IsBlankValue(from, value)) {
            std::memset(slot, ' ', target->sLength);
        } else {
            if (!ValueOf(from, value, &v)) return OPE_FAILED;
            Store(target, slot, v, round);
        }
    } else {
        std::string_view text = TextOf(from, value);
        WriteText(target, slot, text.data(), text.size());
    }
    AfterAssign(target, slot);
    return OPE_OK;
}

int ProcSet(MEDTBL** items, const char* name, MEDTBL* target, const char* value, int position, int occurrence,
            char round) {
    const bool statement = target == nullptr;
    if (statement) {
        target = FindItem(items, name);
        if (!target) {
            qiverr(60, 0, name);
            return OPE_REPORTED;
        }
    }
    char* slot = TargetSlot(target, position, occurrence);
    auto malformed = [&] {
        if (!statement) return OPE_FAILED;
        qiverr(61, 0);
        return OPE_REPORTED;
    };
    if (!slot) return statement ? malformed() : OPE_FAILED;
    const size_t n = std::strlen(value);
    if (MedIsNumeric(target)) {
        Decimal v;
        if (!IsNumberStart(value[0]) || !Decimal::FromText(value, &v)) return malformed();
        Store(target, slot, v, round);
    } else {
        if (n < 2 || value[0] != '"' || value[n - 1] != '"' || n - 2 > SCPT_STRING_MAX) return malformed();
        WriteText(target, slot, value + 1, n - 2);
    }
    AfterAssign(target, slot);
    return OPE_OK;
}

int ProcSetNull(MEDTBL* item, int position, int occurrence) {
    char* slot = TargetSlot(item, position, occurrence);
    if (!slot) return OPE_FAILED;
    switch (MedKind(item)) {
    case MED_KIND_NUMERIC: {
        const bool blank = pKeEnv && (pKeEnv->kecOptFlags & KE_OPT_NUMNULL);
        std::memset(slot, blank ? ' ' : '0', item->sLength);
        break;
    }
    case MED_KIND_MIXED:
        std::memset(slot, ' ', item->sLength);
        if (HasLengthPrefix(item)) slot[0] = slot[1] = 0;
        SetPrintItemAttr(item, slot);
        break;
    default: return OPE_OK;  // other kinds stay as they are
    }
    if (OPEWORK* w = Work(item)) SetSaved(w, Decimal(0));
    return OPE_OK;
}

int OperateSet(MEDTBL** items, MEDTBL* item, int position, int occurrence, char round) {
    const char c = item->caOpe1[0];
    if (c == '"' || IsNumberStart(c))
        return ProcSet(items, nullptr, item, item->caOpe1, position, occurrence, round);
    return ProcMove(items, item->caOpe1, nullptr, item, position, occurrence, round);
}
