// The symbols of bar-code items, drawn through the zint library: the item's
// kind code chooses the symbology, its options the check character and the
// human-readable line, its print direction the rotation.
#include <zint.h>

#include <memory>
#include <vector>

#include "medbarcode.h"
#include "plat/dc.h"

namespace {

// zint's symbology for a kind code; 0 for a kind that is not drawn.
int Symbology(BYTE kind) {
    switch (kind) {
    case 1: return BARCODE_JAPANPOST;
    case 2:
    case 3: return BARCODE_EANX;  // 12 or 7 digits, check added
    case 4: return BARCODE_CODE39;
    case 5: return BARCODE_CODABAR;
    case 6: return BARCODE_C25INTER;
    case 9: return BARCODE_CODE128;
    case 194:
    case 195: return BARCODE_UPCE;
    case 197: return BARCODE_UPCA;
    case 198: return BARCODE_CODE93;
    case 209: return BARCODE_GS1_128;
    case 210:
    case 211:
    case 212: return BARCODE_POSTNET;
    case 213:
    case 214:
    case 215: return BARCODE_FIM;
    case 216:
    case 217:
    case 218: return BARCODE_QRCODE;
    default: return 0;
    }
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

int CMedItemBar::DrawSymbol(CDC* dc, CRect rect, const char* data) {
    if (dc == nullptr) return 0;
    const int symbology = Symbology(GetBc());
    if (symbology == 0) return 0;
    CString text = data != nullptr ? CString(data) : GetInitBcData();
    if (symbology == BARCODE_FIM) text = CString(static_cast<char>('A' + (GetBc() - BCKIND_FIM_A)));
    if (text.IsEmpty()) return 0;

    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return 0;
    symbol->symbology = symbology;
    symbol->scale = 1.0f;
    symbol->whitespace_width = 0;
    const BYTE options = GetBcinf();
    if (GetBc() == 209)
        symbol->show_hrt = (options & BCINF_HRT209) ? 1 : 0;
    else
        symbol->show_hrt = (options & BCINF_NOHRT) ? 0 : 1;
    if (symbology == BARCODE_QRCODE) {
        symbol->option_1 = GetQRErrRevRat() <= 3 ? GetQRErrRevRat() + 1 : 2;
        symbol->input_mode = DATA_MODE;
    }
    if (symbology == BARCODE_CODE39 && !(options & BCINF_NOCHECK)) symbol->option_2 = 1;
    if (symbology == BARCODE_C25INTER && !(options & BCINF_NOCHECK)) symbol->option_2 = 1;
    const int angle = (GetBcdir() & 3) * 90;
    const int err = ZBarcode_Encode_and_Buffer(
        symbol.get(), reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(text)), text.GetLength(),
        angle);
    if (err >= ZINT_ERROR || symbol->bitmap == nullptr) return 0;

    const int w = symbol->bitmap_width, h = symbol->bitmap_height;
    if (w <= 0 || h <= 0) return 0;
    std::vector<DWORD> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    const unsigned char* rgb = symbol->bitmap;
    for (size_t i = 0; i < pixels.size(); ++i, rgb += 3)
        pixels[i] = (static_cast<DWORD>(rgb[0]) << 16) | (static_cast<DWORD>(rgb[1]) << 8) | rgb[2];

    CBitmap bitmap;
    if (!bitmap.CreateBitmap(w, h, 1, 32, pixels.data())) return 0;
    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) return 0;
    CBitmap* old = memory.SelectObject(&bitmap);
    const int oldMode = dc->SetStretchBltMode(COLORONCOLOR);
    const BOOL ok =
        dc->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, w, h, SRCCOPY);
    dc->SetStretchBltMode(oldMode);
    memory.SelectObject(old);
    memory.DeleteDC();
    return ok ? 1 : 0;
}
