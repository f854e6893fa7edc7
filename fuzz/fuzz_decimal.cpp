// Fuzzes the exact-decimal readers and the packed calls: decimal texts,
// zoned fields and packed fields of every digit count the callers can pass
// (and some they must not), each read value written back and read again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "qivdecimal.h"

using qivdecimal::Decimal;
using qivdecimal::Round;

namespace {

// A digit count: mostly valid, sometimes out of range on either side.
int Digits(FuzzedDataProvider& in) { return in.ConsumeIntegralInRange(-1, QIVDC_PRODUCT_DIGITS + 2); }

// Bytes of a packed field for a digit count (at least one byte).
size_t PackedBytes(int digits) { return digits > 0 ? static_cast<size_t>(QIVDC_PACKED_BYTES(digits)) : 1; }

void RoundTrip(const Decimal& d) {
    Decimal again;
    if (!Decimal::FromText(d.ToText(), &again) || Decimal::Compare(d, again) != 0) std::abort();
    const int digits = d.IntegerDigits() + d.Places();
    if (digits < 1 || digits > QIVDC_PRODUCT_DIGITS) return;
    std::vector<BYTE> packed(PackedBytes(digits));
    if (d.ToPacked(packed.data(), digits, d.Places())) {
        if (!Decimal::FromPacked(packed.data(), digits, d.Places(), &again) ||
            Decimal::Compare(d, again) != 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Decimal d;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        if (Decimal::FromText(in.ConsumeRandomLengthString(100), &d)) RoundTrip(d);
        break;
    case 1: {
        const int places = in.ConsumeIntegralInRange(0, 40);
        if (Decimal::FromZoned(in.ConsumeRandomLengthString(80), places, &d)) {
            RoundTrip(d);
            std::string zoned(static_cast<size_t>(in.ConsumeIntegralInRange(1, 80)), '\0');
            const Round mode = qivdecimal::RoundFromLetter("DHU"[in.ConsumeIntegralInRange(0, 2)]);
            d.ToZoned(zoned.data(), static_cast<int>(zoned.size()), in.ConsumeIntegralInRange(0, 40), mode,
                      in.ConsumeBool());
        }
        break;
    }
    case 2: {
        const int digits = Digits(in);
        std::vector<BYTE> packed = in.ConsumeBytes<BYTE>(PackedBytes(digits));
        packed.resize(PackedBytes(digits));
        if (Decimal::FromPacked(packed.data(), digits, in.ConsumeIntegralInRange(0, 40), &d)) RoundTrip(d);
        break;
    }
    default: {
        // The C calls work in place on a destination of dstDigits digits.
        const int dstDigits = Digits(in), srcDigits = Digits(in);
        std::vector<BYTE> dst = in.ConsumeBytes<BYTE>(PackedBytes(dstDigits));
        std::vector<BYTE> src = in.ConsumeBytes<BYTE>(PackedBytes(srcDigits));
        dst.resize(PackedBytes(dstDigits));
        src.resize(PackedBytes(srcDigits));
        std::string zoned(static_cast<size_t>(dstDigits > 0 ? dstDigits : 1), '0');
        switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0: PrDcAdd(dst.data(), dstDigits, src.data(), srcDigits, 0); break;
        case 1: PrDcSub(dst.data(), dstDigits, src.data(), srcDigits, 0); break;
        case 2: PrDcMul(dst.data(), dstDigits, src.data(), srcDigits, 0); break;
        case 3: PrDcDiv(dst.data(), dstDigits, src.data(), srcDigits, 0); break;
        case 4: PrDcCompare(dst.data(), dstDigits, src.data(), srcDigits, 0); break;
        case 5:
            PrDcUnpack(zoned.data(), static_cast<int>(zoned.size()), src.data(), srcDigits, in.ConsumeBool());
            break;
        default: {
            std::string digits = in.ConsumeRandomLengthString(80);
            PrDcPack(dst.data(), dstDigits, digits.data(), static_cast<int>(digits.size()), 0);
            break;
        }
        }
        break;
    }
    }
    return 0;
}
