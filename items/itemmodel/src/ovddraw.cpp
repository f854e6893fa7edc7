// Drawing helpers of the overlay figures.
#include "ovddraw.h"

#include <algorithm>

#include "ovdcommon.h"

namespace qivitems::ovddraw {

// The result is not normalised: with an edit width of 1000, a rectangle from 1200 to 1300 comes
// out with left 1200 and right 1000, which counts as empty.
CRect ClipToEdit(CRect r) {
    const CSize edit = ::GetEditSize();
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, edit.cx);
    r.bottom = std::min<LONG>(r.bottom, edit.cy);
    return r;
}

// The dc must not be null and must outlive this object, whose destructor uses it again.
HatchColors::HatchColors(CDC* dc, COLORREF hatch) : m_dc(dc) {
    m_oldBk = dc->SetBkColor(dc->IsPrinting() ? RGB(255, 255, 255) : ::GetBackColor());
    m_oldText = dc->SetTextColor(hatch);
}

HatchColors::~HatchColors() {
    m_dc->SetBkColor(m_oldBk);
    m_dc->SetTextColor(m_oldText);
}

namespace {
// Row bytes from top to bottom; the high bit is the leftmost pixel; a 0 bit
// takes the hatch (text) colour, a 1 bit the background.
struct Pattern {
    unsigned char shade;
    unsigned char rows[8];
};
const Pattern kPatterns[] = {
    {0xF7, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {0xE0, {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}},
    {0xF6, {0x77, 0xFF, 0xFF, 0xFF, 0x77, 0xFF, 0xFF, 0xFF}},
    {0xE1, {0x77, 0xFF, 0xFF, 0xFF, 0xDD, 0xFF, 0xFF, 0xFF}},
    {0xE3, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    {0xE2, {0x77, 0xFF, 0xEE, 0xFF, 0xDD, 0xFF, 0xBB, 0xFF}},
    {0xE4, {0x55, 0xFF, 0xAA, 0xFF, 0x55, 0xFF, 0xAA, 0xFF}},
    {0xE5, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
    {0xE6, {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}},
};
}  // namespace

// m_dc is set only once the brush exists, so after a failure the destructor has nothing to undo.
// Call this once per object: another success would overwrite the handles that the destructor
// restores and deletes.
bool PatternBrush::Select(CDC* dc, unsigned char shade) {
    const Pattern* found = nullptr;
    for (const Pattern& p : kPatterns)
        if (p.shade == shade) found = &p;
    if (found == nullptr || dc == nullptr) return false;
    // Bitmap rows are padded to a whole 16-bit word.
    unsigned char bits[16] = {};
    // Each row fills the first byte of its word; the second is padding and stays 0.
    for (int i = 0; i < 8; ++i) bits[2 * i] = found->rows[i];
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, bits);
    if (bitmap == nullptr) return false;
    m_brush = CreatePatternBrush(bitmap);
    // The brush does not depend on the bitmap after its creation, so the bitmap can go at once,
    // whether or not a brush was made.
    DeleteObject(bitmap);
    if (m_brush == nullptr) return false;
    m_dc = dc;
    UnrealizeObject(m_brush);
    CPoint origin(0, 0);
    dc->LPtoDP(&origin);
    m_oldOrg = dc->SetBrushOrg(origin.x, origin.y);
    m_old = SelectObject(dc->m_hDC, m_brush);
    return true;
}

PatternBrush::~PatternBrush() {
    if (m_dc == nullptr) return;
    // The old brush must be selected back first, because GDI objects should not be deleted while a
    // context still uses them.
    SelectObject(m_dc->m_hDC, m_old);
    m_dc->SetBrushOrg(m_oldOrg.x, m_oldOrg.y);
    DeleteObject(m_brush);
}

}  // namespace qivitems::ovddraw
