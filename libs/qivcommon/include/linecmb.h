// Owner-drawn lists of the figure pages: line kinds, line widths and
// shadings, each entry drawn as a sample with the figure library
// (qivvector.h) in the colours the page gives.
//
// The page sets the public fields, then LoadList; the selection index is the
// entry index. Each list draws its entries with DrawItem, which the window
// layer calls through the parent (WM_DRAWITEM, reflected).
#pragma once

#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/cstring.h"

// Line kinds: entry i is a line of kind m_pKindTable[i] (the model's kinds,
// as ExLineKind takes them), its text name i of the names.
class CLineStyleCmb : public CComboBox {
    DECLARE_DYNAMIC(CLineStyleCmb)
public:
    CLineStyleCmb() = default;

    COLORREF m_crColor = RGB(0, 0, 0);  // the sample colour
    const int* m_pKindTable = nullptr;    // not owned
    int m_nKindCount = 0;
    const CStringList* m_pNameList = nullptr;  // not owned

    void LoadList();
    // Draws the sample of a line kind across a rectangle (device pixels).
    static void DrawSample(CDC* dc, const CRect& rect, int lineKind, COLORREF color, int widthPixels = 1);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void PreSubclassWindow() override;
};

// Line widths: entry i is text i with a solid line of width m_pWidthTable[i]
// in 1/720 inch.
class CLineWidthCmb : public CComboBox {
    DECLARE_DYNAMIC(CLineWidthCmb)
public:
    CLineWidthCmb() = default;

    COLORREF m_crColor = RGB(0, 0, 0);
    const CStringList* m_pTextList = nullptr;  // not owned
    const int* m_pWidthTable = nullptr;        // not owned
    int m_nWidthCount = 0;

    void LoadList();
    // Takes the texts and widths (both kept by the caller) and loads them.
    void LoadList(const CStringList* texts, const int* widths, int count);
    // The width of an entry in 1/720 inch, -1 for none.
    int GetWidth(int index) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void PreSubclassWindow() override;
};

// Shadings: entry i is a swatch of pattern bitmap m_pPatternIds[i] (0 for no
// pattern) in the hatch colour, framed in the line colour, and name i.
// A pattern is an 8 × 8 monochrome bitmap whose 0 bits take the hatch
// colour; the bitmap is looked up in the resources first, then among the
// shading patterns this library knows by the system's bitmap ids.
class CShadeCmb : public CComboBox {
    DECLARE_DYNAMIC(CShadeCmb)
public:
    CShadeCmb() = default;

    COLORREF m_crHatch = RGB(0, 0, 0);
    COLORREF m_crLine = RGB(0, 0, 0);
    const CStringList* m_pNameList = nullptr;  // not owned
    const UINT* m_pPatternIds = nullptr;       // not owned
    int m_nPatternCount = 0;

    void LoadList();
    // The eight rows of a pattern bitmap (top first, high bit leftmost); FALSE
    // for an id without a pattern.
    static BOOL GetPatternRows(UINT bitmapId, BYTE rows[8]);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void PreSubclassWindow() override;
};
