// The symbols of bar-code items, drawn from the zint library's vector
// output: the item's kind code chooses the symbology, its options the check
// character and the human-readable line, its print direction the rotation.
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "medbarcode.h"
#include "plat/dc.h"
#include "plat/font.h"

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

// Draws zint's vector output of a symbol into rect: its bars (and a QR
// code's modules) as filled rectangles and its human-readable line as
// text, so that a printer or a PDF gets shapes that scan at any
// resolution. The edges of each bar are rounded on their own, so bars
// that touch in the symbol touch on the page.
bool DrawVector(CDC* dc, CRect rect, const zint_vector& v) {
    if (v.width <= 0 || v.height <= 0) return false;
    const double sx = rect.Width() / static_cast<double>(v.width),
                 sy = rect.Height() / static_cast<double>(v.height);
    auto x = [&](double at) { return rect.left + static_cast<int>(std::lround(at * sx)); };
    auto y = [&](double at) { return rect.top + static_cast<int>(std::lround(at * sy)); };
    CBrush ink(RGB(0, 0, 0));
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next) {
        if (r->colour == 8) continue;  // white: the paper shows through
        const CRect bar(x(r->x), y(r->y), x(r->x + r->width), y(r->y + r->height));
        if (!bar.IsRectEmpty()) dc->FillRect(&bar, &ink);
    }
    for (const zint_vector_string* t = v.strings; t; t = t->next) {
        CFont face;
        const int height = std::max(1, static_cast<int>(std::lround(t->fsize * sy)));
        if (!face.CreateFont(-height, 0, t->rotation * 10, t->rotation * 10, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             FIXED_PITCH, "OCR-B"))
            continue;
        CFont* old = dc->SelectObject(&face);
        const UINT align = dc->SetTextAlign(TA_BASELINE | (t->halign == 1   ? TA_LEFT
                                                           : t->halign == 2 ? TA_RIGHT
                                                                            : TA_CENTER));
        const int oldMode = dc->SetBkMode(TRANSPARENT);
        const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
        // The line is digits and letters of the data: ASCII in either code.
        const CString line(reinterpret_cast<const char*>(t->text));
        dc->TextOut(x(t->x), y(t->y), line);
        dc->SetTextColor(oldColor);
        dc->SetBkMode(oldMode);
        dc->SetTextAlign(align);
        dc->SelectObject(old);
    }
    return true;
}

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
    const int err = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(text)), text.GetLength(),
        angle);
    if (err >= ZINT_ERROR || symbol->vector == nullptr) return 0;
    return DrawVector(dc, rect, *symbol->vector) ? 1 : 0;
}
