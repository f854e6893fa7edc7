// Lengths that new items take under the document's initial values: a bar
// code's under the initial bar code kind, a numeric item's under the initial
// number format. The catalogue's tooltip and the output items use them.
#include <algorithm>

#include "kladedoc.h"
#include "kladeview.h"
#include "registrydata.h"
#include "sampletext.h"

namespace {

constexpr int kBarcodeSection = 15;
constexpr int kNumberSection = 14;

CString Key(int section, const char* name) { return GetSection(section, 0) + "\\" + name; }

}  // namespace

int CKladeView::GetBarcodeKindLength(int nLength) {
    int kind = 0;
    if (CKladeDoc* doc = GetDocument()) doc->GetRegData()->GetData(Key(kBarcodeSection, "Kind"), kind);
    const int length = nLength == 0 ? 12 : nLength;
    switch (kind) {
    case 1: return std::clamp(length, 3, 34);
    case 2:
    case 197: return 12;
    case 3: return 7;
    case 194:
    case 210: return 11;
    case 195: return 6;
    case 209: return 20;
    case 211: return 9;
    case 212: return 5;
    case 216:
    case 217: return length;
    default: return std::min(length, 999);
    }
}

int CKladeView::GetNumberFormatLength(int nLength, BYTE* pDecimals) {
    unsigned short attribute = 0;
    if (CKladeDoc* doc = GetDocument())
        doc->GetRegData()->GetData(Key(kNumberSection, "Attribute"), attribute);
    short length = static_cast<short>(nLength);
    unsigned char decimals = pDecimals != nullptr ? *pDecimals : 0;
    SetNumLength(length, decimals, attribute);
    if (pDecimals != nullptr) *pDecimals = decimals;
    return length;
}
