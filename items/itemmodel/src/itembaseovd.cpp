// The attribute bundles of overlay objects.
#include "itembaseovd.h"

#include <algorithm>

#include "ovdcommon.h"

// Mask bit 0x0001 makes the target keep its own start and end position, which are held back or
// copied as a pair. The other two fields are copied with any mask.
void CItemBaseOvd::CopyItem(CItemBaseOvd* src, int mask) {
    if (src == nullptr) return;
    m_celKind = src->m_celKind;
    if ((mask & 0x0001) == 0) {
        m_strPos = src->m_strPos;
        m_endPos = src->m_endPos;
    }
    m_float = src->m_float;
}

void CItemBorder::CopyItem(CItemBorder* src) {
    if (src != nullptr && src != this) *this = *src;
}

void CItemBorder::SetStyleLeng(unsigned short a, unsigned short b, unsigned short c, unsigned short d) {
    m_styleLeng[0] = a;
    m_styleLeng[1] = b;
    m_styleLeng[2] = c;
    m_styleLeng[3] = d;
}

// Each output pointer may be null, so a caller can ask for just the lengths it needs. The order
// matches SetStyleLeng.
void CItemBorder::GetStyleLeng(unsigned short* a, unsigned short* b, unsigned short* c,
                               unsigned short* d) const {
    if (a) *a = m_styleLeng[0];
    if (b) *b = m_styleLeng[1];
    if (c) *c = m_styleLeng[2];
    if (d) *d = m_styleLeng[3];
}

// Copies at most OVD_STYLE_MAX values and returns how many were copied. Entries beyond that number
// keep their values, and m_styleCount is not touched.
int CItemBorder::SetStyle(const unsigned short* values, unsigned short count) {
    const int n = std::min<int>(count, OVD_STYLE_MAX);
    if (values == nullptr) return 0;
    std::copy(values, values + n, m_style);
    return n;
}

int CItemBorder::GetStyle(unsigned short* out, unsigned short count) const {
    const int n = std::min<int>(count, OVD_STYLE_MAX);
    if (out == nullptr) return 0;
    std::copy(m_style, m_style + n, out);
    return n;
}

// Accepts only patterns of 2, 4 or 6 values and rejects others before anything changes. The array
// is cleared first so that a pattern of 2 does not leave the tail of an earlier pattern of 6
// behind.
int CItemBorder::SetLineStyle(const unsigned short* pattern, unsigned short count) {
    if (pattern == nullptr || (count != 2 && count != 4 && count != 6)) return 0;
    std::fill(std::begin(m_style), std::end(m_style), 0);
    std::copy(pattern, pattern + count, m_style);
    m_styleCount = count;
    return 1;
}

int CItemBorder::SetLineStyleLingth(const unsigned short* lengths, unsigned short count) {
    // The count goes in and out through a local, and is stored back whatever the call returns.
    WORD styleCount = m_styleCount;
    const int r =
        ::GetLineStyleLingthToAspect(m_lineWidth, lengths, count, m_style, OVD_STYLE_MAX, &styleCount);
    m_styleCount = styleCount;
    return r;
}

int CItemBorder::GetLineStyle(unsigned short* out, unsigned short capacity) const {
    return ::GetLineStyleAspect(m_lineKind, m_style, m_styleCount, out, capacity);
}

// Finds the count by running the real conversion into a scratch buffer, so it agrees with what
// GetLineStyle returns for a buffer of OVD_STYLE_MAX.
int CItemBorder::GetStyleNum() const {
    unsigned short out[OVD_STYLE_MAX];
    return GetLineStyle(out, OVD_STYLE_MAX);
}

// Passes the line width as well, which GetLineStyle does not need for its aspect values.
int CItemBorder::GetLineStyleLength(unsigned short* out, unsigned short capacity) const {
    return ::GetLineStyleAspectToLength(m_lineKind, m_lineWidth, m_style, m_styleCount, out, capacity);
}

// Copies field by field, so a field added to the class has to be added here too.
void CItemFontOvd::CopyItem(CItemFontOvd* src) {
    if (src == nullptr || src == this) return;
    m_fontSize = src->m_fontSize;
    m_fontColor = src->m_fontColor;
    m_fontName = src->m_fontName;
    m_fontName2 = src->m_fontName2;
    m_strScal = src->m_strScal;
    m_style = src->m_style;
    m_alignment = src->m_alignment;
    m_alignRectWidth = src->m_alignRectWidth;
    m_mjhouko = src->m_mjhouko;
    m_orientation = src->m_orientation;
    m_space = src->m_space;
    m_uprad = src->m_uprad;
    m_reserve = src->m_reserve;
}
