// Colour pickers of the pages: an owner-drawn button that shows a colour,
// and an owner-drawn list of the colour table's entries.
#pragma once

#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/cstring.h"

// A button (BS_OWNERDRAW) that shows its colour as a swatch. A click
// notifies the parent as any button does; the page then picks a colour and
// gives it back with SetColor.
class CColorBtn : public CButton {
    DECLARE_DYNAMIC(CColorBtn)
public:
    CColorBtn() = default;
    // Stores the colour and repaints the button.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    COLORREF m_color = RGB(0, 0, 0);
};

// A drop-down list (CBS_OWNERDRAWFIXED) of colours: entry i shows the
// swatch of colour i of the table and name i of the names. The page sets the
// public fields, then LoadList; the selection index is the colour index.
class CColorCmb : public CComboBox {
    DECLARE_DYNAMIC(CColorCmb)
public:
    CColorCmb() = default;

    const COLORREF* m_pColorTable = nullptr;  // not owned
    int m_nColorCount = 0;
    const CStringList* m_pNameList = nullptr;  // not owned; missing names show empty

    // Empties the list and adds one entry per colour, keeping the selection
    // when it still names a colour.
    void LoadList();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void PreSubclassWindow() override;
};

namespace qivcommon {
// The i-th text of a list, empty past its end.
CString NameAt(const CStringList* names, int index);
// The frame and background of an owner-drawn list entry: the selection
// colour behind a selected one, the window colour otherwise; returns the
// colour its text takes.
COLORREF DrawEntryBackground(CDC* dc, const CRect& rect, UINT state);
// An owner-drawn box keeps the texts of its entries (CBS_HASSTRINGS), so
// that their texts can be read and found whatever style its template gave.
void KeepEntryTexts(CComboBox& combo);
}  // namespace qivcommon
