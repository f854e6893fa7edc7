// The C calls of qivdecimal on packed fields, as the engine's operators use
// them: in-place operations on a destination field of a given digit count.
#include <cstring>
#include <stdexcept>
#include <string>

#include "qivdecimal.h"

using qivdecimal::Decimal;
using qivdecimal::Int;

namespace {

// Digit counts a caller may pass: one digit up to the 72 of a product, plus
// the one spare digit that a 37-byte product field holds.
constexpr int kMaxFieldDigits = QIVDC_PRODUCT_DIGITS + 1;

bool ValidDigits(int digits) { return digits >= 1 && digits <= kMaxFieldDigits; }

// Reads a packed field as a whole number.
int Read(const BYTE* packed, int digits, Decimal* out) {
    if (!packed || !ValidDigits(digits)) return QIVDC_ERR_ARG;
    return Decimal::FromPacked(packed, digits, 0, out) ? QIVDC_OK : QIVDC_ERR_DIGIT;
}

// Writes a whole number into a packed field that must hold it.
int Write(BYTE* packed, int digits, const Decimal& value) {
    return value.ToPacked(packed, digits, 0) ? QIVDC_OK : QIVDC_ERR_OVERFLOW;
}

template <typename Op>
int Binary(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, Op op) {
    Decimal a, b, r;
    int rc = Read(dst, dstDigits, &a);
    if (rc) return rc;
    if ((rc = Read(src, srcDigits, &b))) return rc;
    if ((rc = op(a, b, &r))) return rc;
    return Write(dst, dstDigits, r);
}

}  // namespace

extern "C" {

int PrDcPack(BYTE* dst, int dstDigits, const char* src, int srcDigits, int /*flag*/) {
    if (!dst || !src || !ValidDigits(dstDigits) || srcDigits < 1 || srcDigits > QIVDC_PRODUCT_DIGITS)
        return QIVDC_ERR_ARG;
    Decimal v;
    if (!Decimal::FromZoned(std::string_view(src, static_cast<size_t>(srcDigits)), 0, &v))
        return QIVDC_ERR_DIGIT;
    return Write(dst, dstDigits, v);
}

int PrDcUnpack(char* dst, int dstDigits, const BYTE* src, int srcDigits, int flag) {
    if (!dst || dstDigits < 1) return QIVDC_ERR_ARG;
    Decimal v;
    int rc = Read(src, srcDigits, &v);
    if (rc) return rc;
    bool cut = false;
    v.ToZoned(dst, dstDigits, 0, qivdecimal::Round::Down, (flag & QIVDC_UNSIGNED) != 0, &cut);
    return cut ? QIVDC_WARN_CUT : QIVDC_OK;
}

int PrDcAdd(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int /*flag*/) {
    return Binary(dst, dstDigits, src, srcDigits, [](const Decimal& a, const Decimal& b, Decimal* r) {
        return Decimal::Add(a, b, r) ? QIVDC_OK : QIVDC_ERR_OVERFLOW;
    });
}

int PrDcSub(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int /*flag*/) {
    return Binary(dst, dstDigits, src, srcDigits, [](const Decimal& a, const Decimal& b, Decimal* r) {
        return Decimal::Sub(a, b, r) ? QIVDC_OK : QIVDC_ERR_OVERFLOW;
    });
}

int PrDcMul(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int /*flag*/) {
    return Binary(dst, dstDigits, src, srcDigits, [](const Decimal& a, const Decimal& b, Decimal* r) {
        return Decimal::Mul(a, b, r) ? QIVDC_OK : QIVDC_ERR_OVERFLOW;
    });
}

int PrDcDiv(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int /*flag*/) {
    return Binary(dst, dstDigits, src, srcDigits, [](const Decimal& a, const Decimal& b, Decimal* r) {
        if (b.IsZero()) return QIVDC_ERR_ZERODIV;
        return Decimal::Div(a, b, 0, r) ? QIVDC_OK : QIVDC_ERR_OVERFLOW;
    });
}

int PrDcLongToDigits(char* dst, int dstDigits, const long* value, int /*srcDigits*/, int /*flag*/) {
    if (!dst || !value || dstDigits < 1 || *value < 0) return QIVDC_ERR_ARG;
    std::string d = std::to_string(*value);
    int rc = QIVDC_OK;
    if (d.size() > static_cast<size_t>(dstDigits)) {
        d.erase(0, d.size() - dstDigits);
        rc = QIVDC_WARN_CUT;
    }
    std::memset(dst, '0', static_cast<size_t>(dstDigits) - d.size());
    std::memcpy(dst + (dstDigits - d.size()), d.data(), d.size());
    return rc;
}

int PrDcCompare(const BYTE* first, int firstDigits, const BYTE* second, int secondDigits, int /*flag*/) {
    Decimal a, b;
    if (Read(first, firstDigits, &a) || Read(second, secondDigits, &b)) return QIVDC_CMP_ERROR;
    int c = Decimal::Compare(a, b);
    if (c == 0) return QIVDC_CMP_EQUAL;
    return c < 0 ? (QIVDC_CMP_UNEQUAL | QIVDC_CMP_LESS) : QIVDC_CMP_UNEQUAL;
}

}  // extern "C"
