// Attribute bundles of overlay objects: the base points and kind
// (CItemBaseOvd), the line attributes (CItemBorder), the text attributes of
// overlay texts (CItemFontOvd) and the shading (CItemHatch).
//
// The overlay objects and the overlay property data derive from these, so a
// bundle can be copied between an object and the property sheet's data with
// CopyItem. Points and widths are in 1/720 inch.
#pragma once

#include "plat/core.h"

class CItemBaseOvd {
public:
    CItemBaseOvd() = default;
    CItemBaseOvd(const CItemBaseOvd&) = default;
    CItemBaseOvd& operator=(const CItemBaseOvd&) = default;
    virtual ~CItemBaseOvd() = default;

    // Mask bit 0x0001 keeps the target's two points; the cell kind and the
    // floating flag are always taken.
    virtual void CopyItem(CItemBaseOvd* src, int mask);

    unsigned char GetCelKind() const { return m_celKind; }
    void SetCelKind(unsigned char kind) { m_celKind = kind; }
    void SetItmStrPos(CPoint& pt) { m_strPos = pt; }
    void SetItmEndPos(CPoint& pt) { m_endPos = pt; }
    CPoint GetItmStrPos() const { return m_strPos; }
    CPoint GetItmEndPos() const { return m_endPos; }
    void SetFloat(int flag) { m_float = flag; }
    int GetFloat() const { return m_float; }

protected:
    unsigned char m_celKind = 0;
    CPoint m_strPos;
    CPoint m_endPos;
    int m_float = 0;
};

// Line kind 6 carries its own dash pattern; 11 is the thick line, 12 the wave.
#define OVD_LINEKIND_USER 6
#define OVD_LINEKIND_THICK 11
#define OVD_LINEKIND_WAVE 12
#define OVD_STYLE_MAX 6

class CItemBorder {
public:
    CItemBorder() = default;
    CItemBorder(const CItemBorder&) = default;
    CItemBorder& operator=(const CItemBorder&) = default;
    virtual ~CItemBorder() = default;

    virtual void CopyItem(CItemBorder* src);

    void SetLineKind(unsigned char kind) { m_lineKind = kind; }
    unsigned char GetLineKind() const { return m_lineKind; }
    void SetLineWidth(int width) { m_lineWidth = width; }
    int GetLineWidth() const { return m_lineWidth; }
    void SetLineColor(int color) { m_lineColor = static_cast<unsigned char>(color); }
    unsigned char GetLineColor() const { return m_lineColor; }
    void SetEndCap(unsigned char cap) { m_endCap = cap; }
    unsigned char GetEndCap() const { return m_endCap; }
    void SetLineDsp(int flag) { m_lineDsp = flag; }
    int GetLineDsp() const { return m_lineDsp; }

    void SetStyleLeng(unsigned short a, unsigned short b, unsigned short c, unsigned short d);
    void GetStyleLeng(unsigned short* a, unsigned short* b, unsigned short* c, unsigned short* d) const;
    void SetStyleCount(unsigned short count) { m_styleCount = count; }
    unsigned short GetStyleCount() const { return m_styleCount; }
    // Copies min(count, 6) values; the style count is left.
    int SetStyle(const unsigned short* values, unsigned short count);
    int GetStyle(unsigned short* out, unsigned short count) const;
    // Only an even count of 2, 4 or 6: the pattern, the rest cleared, the count.
    int SetLineStyle(const unsigned short* pattern, unsigned short count);
    // Lengths in 1/720 inch turned into the stored pattern for the line width.
    int SetLineStyleLingth(const unsigned short* lengths, unsigned short count);
    int GetLineStyle(unsigned short* out, unsigned short capacity) const;
    int GetStyleNum() const;
    int GetLineStyleLength(unsigned short* out, unsigned short capacity) const;
    BOOL IsValidLineStyle() const { return m_lineKind == OVD_LINEKIND_USER ? TRUE : FALSE; }
    void SetWaveWidth(unsigned short width) { m_waveWidth = width; }
    unsigned short GetWaveWidth() const { return m_waveWidth; }

protected:
    unsigned char m_lineKind = 0;
    int m_lineWidth = 0;
    unsigned char m_lineColor = 0;
    unsigned char m_endCap = 0;
    int m_lineDsp = 1;
    unsigned short m_styleLeng[4] = {0, 0, 0, 0};
    unsigned short m_styleCount = 0;
    unsigned short m_style[OVD_STYLE_MAX] = {0, 0, 0, 0, 0, 0};
    unsigned short m_waveWidth = 0;
};

// Style bits of an overlay text.
#define OVD_STYLE_ITALIC 0x0001
#define OVD_STYLE_BOLD 0x0002
#define OVD_STYLE_UNDERLINE 0x0004

class CItemFontOvd {
public:
    CItemFontOvd() = default;
    CItemFontOvd(const CItemFontOvd&) = default;
    CItemFontOvd& operator=(const CItemFontOvd&) = default;
    virtual ~CItemFontOvd() = default;

    virtual void SetFontSize(unsigned short size) { m_fontSize = size; }
    virtual void CopyItem(CItemFontOvd* src);

    unsigned short GetFontSize() const { return m_fontSize; }
    void SetFontColor(int color) { m_fontColor = static_cast<unsigned char>(color); }
    unsigned char GetFontColor() const { return m_fontColor; }
    void SetFontName(CString name) { m_fontName = name; }
    CString GetFontName() const { return m_fontName; }
    void SetFontName2(CString name) { m_fontName2 = name; }
    CString GetFontName2() const { return m_fontName2; }
    void SetStrScal(short scale) { m_strScal = scale; }
    short GetStrScal() const { return m_strScal; }
    void SetStyle(unsigned short style) { m_style = style; }
    unsigned short GetStyle() const { return m_style; }
    // Each sets its bit for exactly 1 and clears it for any other value.
    void SetFontBold(int on) { SetStyleBit(OVD_STYLE_BOLD, on); }
    void SetFontItalic(int on) { SetStyleBit(OVD_STYLE_ITALIC, on); }
    void SetFontUnderline(int on) { SetStyleBit(OVD_STYLE_UNDERLINE, on); }
    int GetFontBold() const { return (m_style & OVD_STYLE_BOLD) ? 1 : 0; }
    int GetFontItalic() const { return (m_style & OVD_STYLE_ITALIC) ? 1 : 0; }
    int GetFontUnderline() const { return (m_style & OVD_STYLE_UNDERLINE) ? 1 : 0; }
    void SetAlignment(unsigned char code) { m_alignment = code; }
    unsigned char GetAlignment() const { return m_alignment; }
    void SetAlignRectWidth(int width) { m_alignRectWidth = width; }
    int GetAlignRectWidth() const { return m_alignRectWidth; }
    void SetMjhouko(unsigned char dir) { m_mjhouko = dir; }
    unsigned char GetMjhouko() const { return m_mjhouko; }
    void SetOrientation(unsigned char o) { m_orientation = o; }
    unsigned char GetOrientation() const { return m_orientation; }
    void SetSpace(int space) { m_space = space; }
    int GetSpace() const { return m_space; }
    void SetUprad(unsigned short r) { m_uprad = r; }
    unsigned short GetUprad() const { return m_uprad; }
    void SetFontReserve(unsigned short v) { m_reserve = v; }
    unsigned short GetFontReserve() const { return m_reserve; }

protected:
    void SetStyleBit(unsigned short bit, int on) {
        if (on == 1)
            m_style = static_cast<unsigned short>(m_style | bit);
        else
            m_style = static_cast<unsigned short>(m_style & ~bit);
    }

    unsigned short m_fontSize = 0;
    unsigned char m_fontColor = 0;
    CString m_fontName;
    CString m_fontName2;
    short m_strScal = 0;
    unsigned short m_style = 0;
    unsigned char m_alignment = 0;
    int m_alignRectWidth = 0;
    unsigned char m_mjhouko = 0;
    unsigned char m_orientation = 0;
    int m_space = 0;
    unsigned short m_uprad = 0;
    unsigned short m_reserve = 0;
};

// No virtual table: two bytes, copied as they stand.
class CItemHatch {
public:
    CItemHatch() = default;
    CItemHatch(const CItemHatch&) = default;
    CItemHatch& operator=(const CItemHatch&) = default;

    void CopyItem(CItemHatch* src) {
        if (src != nullptr) *this = *src;
    }
    void SetHatchshade(char shade) { m_shade = shade; }
    char GetHatchshade() const { return m_shade; }
    void SetHatchColor(int color) { m_color = static_cast<unsigned char>(color); }
    unsigned char GetHatchColor() const { return m_color; }

protected:
    char m_shade = 0;
    unsigned char m_color = 0;
};
