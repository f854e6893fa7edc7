// The owner-drawn line-kind, line-width and shading lists.
//
// Samples are drawn through the figure library in the internal unit: the
// entry's rectangle is mapped so that 720 logical units are 96 pixels, the
// screen's inch, so a sample looks as the figure does on a form at 100 %.
#include "linecmb.h"

#include <algorithm>
#include <iterator>

#include "cmndraw.h"
#include "colorctl.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "qivvector.h"

namespace {

// One pixel is 7.5 units, so whole-number conversions drop the half: 3 pixels become 22 units, 4
// pixels exactly 30.
constexpr int kUnitsPerInch = 720;
constexpr int kScreenDpi = 96;
constexpr int kRowHeight = 18;

// A pattern of the user's own dash lengths: the sample shows one.
constexpr LONG kUserDashes[] = {60, 30, 15, 30};

// The empty braces zero every member not set here. dashCount therefore stays 0 for kinds other
// than FOLINE_USER, and waveWidth stays 0 until DrawSample sets it for a wave.
FOEXTLINE LineRecord(int foKind, LONG width, COLORREF color) {
    FOEXTLINE line{};
    line.width = width;
    line.kind = foKind;
    line.cap = FOCAP_FLAT;
    line.color = color;
    line.unitsPerInch = kUnitsPerInch;
    if (foKind == FOLINE_USER) {
        std::copy(std::begin(kUserDashes), std::end(kUserDashes), line.dash);
        line.dashCount = static_cast<LONG>(std::size(kUserDashes));
    }
    return line;
}

// The rows of the shading bitmaps the figure pages name (8 × 8, palette 0
// black, 1 white; rows from the top, high bit leftmost).
struct PatternRows {
    // The resource number GetPatternRows searches for. The numbers have a gap between 796 and 897,
    // so a row can't be found by subtracting a base.
    UINT id;
    BYTE rows[8];
};
constexpr PatternRows kPatterns[] = {
    {780, {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}}, {781, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
    {782, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, {783, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    {784, {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}}, {785, {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}},
    {786, {0x55, 0xAA, 0x55, 0xBB, 0x55, 0xAA, 0x55, 0xBB}}, {787, {0x55, 0xAB, 0x55, 0xAA, 0x55, 0xBA, 0x55, 0xAA}},
    {788, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}}, {789, {0x22, 0x55, 0x88, 0x55, 0x22, 0x55, 0x88, 0x55}},
    {790, {0x22, 0x55, 0x88, 0x55, 0x22, 0x55, 0x88, 0x55}}, {791, {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44}},
    {792, {0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11}}, {793, {0x00, 0x10, 0x00, 0x01, 0x00, 0x10, 0x00, 0x01}},
    {794, {0x00, 0x40, 0x00, 0x10, 0x00, 0x04, 0x00, 0x01}}, {795, {0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01}},
    {796, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}}, {897, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {898, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, {899, {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}},
    {900, {0x77, 0xFF, 0xFF, 0xFF, 0x77, 0xFF, 0xFF, 0xFF}}, {901, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    {902, {0x77, 0xFF, 0xEE, 0xFF, 0xDD, 0xFF, 0xBB, 0xFF}}, {903, {0x55, 0xFF, 0xAA, 0xFF, 0x55, 0xFF, 0xAA, 0xFF}},
    {904, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}}, {905, {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}},
    {906, {0x77, 0xFF, 0xFF, 0xFF, 0xDD, 0xFF, 0xFF, 0xFF}},
};

// Draws the entry's text in a part of its rectangle.
void DrawLabel(CDC* dc, const CString& text, CRect r, COLORREF color) {
    // The DC belongs to the list, so the mode and colour found here are put back after the text.
    int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF oldColor = dc->SetTextColor(color);
    // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX shows an & in an entry as it
    // is instead of underlining the next letter.
    dc->DrawText(text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

// Fills each entry with index i as its data, texts from the list.
void FillEntries(CComboBox& combo, const CStringList* names, int count) {
    // ResetContent drops the selection, so its index is taken first.
    int keep = combo.GetCurSel();
    combo.ResetContent();
    for (int i = 0; i < count; ++i) {
        // A sorted box may place the text elsewhere than at i. The data goes to the returned
        // position, and the DrawItem methods look up their tables by that data, not by the row.
        int at = combo.AddString(qivcommon::NameAt(names, i));
        combo.SetItemData(at, static_cast<DWORD_PTR>(i));
    }
    // The selection comes back by position, not by text. With row 4 selected and only 3 new
    // entries, nothing is selected afterwards.
    if (keep >= 0 && keep < combo.GetCount()) combo.SetCurSel(keep);
}

}  // namespace

// --- CLineStyleCmb -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CLineStyleCmb, CComboBox)

void CLineStyleCmb::LoadList() { FillEntries(*this, m_pNameList, m_pKindTable ? m_nKindCount : 0); }

void CLineStyleCmb::PreSubclassWindow() {
    qivcommon::KeepEntryTexts(*this);
    CComboBox::PreSubclassWindow();
}

void CLineStyleCmb::MeasureItem(LPMEASUREITEMSTRUCT mis) { mis->itemHeight = kRowHeight; }

// Draws one horizontal line through the middle of rect, given in pixels. lineKind is the figure's
// code, which ExLineKind turns into the library's kind. CLineWidthCmb draws its samples through
// this method too.
void CLineStyleCmb::DrawSample(CDC* dc, const CRect& rect, int lineKind, COLORREF color, int widthPixels) {
    // The line keeps 4 pixels clear at each end, so a width of 8 or less leaves nothing to draw.
    if (rect.Width() <= 8 || rect.Height() <= 0) return;
    // The mapping set below must not outlast the sample: labels and backgrounds are drawn in
    // pixels on the same DC.
    int saved = dc->SaveDC();
    // The mode comes before the extents, because GDI ignores SetWindowExt and SetViewportExt in
    // the default MM_TEXT mode.
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowOrg(0, 0);
    dc->SetWindowExt(kUnitsPerInch, kUnitsPerInch);
    // With the origin at the rectangle's corner, the coordinates passed to foExtLine are relative
    // to the entry.
    dc->SetViewportOrg(rect.left, rect.top);
    dc->SetViewportExt(kScreenDpi, kScreenDpi);
    auto toUnits = [](int pixels) { return pixels * kUnitsPerInch / kScreenDpi; };
    int foKind = ExLineKind(lineKind);
    // A double line needs room for its two strokes and the gap, a bold one
    // must look bold: both get a width of their own in the sample.
    if (foKind == FOLINE_DOUBLE) widthPixels = std::max(widthPixels, 5);
    // These are lower limits only; a wider line asked for by the caller keeps its width.
    if (foKind == FOLINE_BOLD) widthPixels = std::max(widthPixels, 3);
    // A width of 0 or less is raised to one pixel, which is 7 units after rounding down.
    FOEXTLINE line = LineRecord(foKind, toUnits(std::max(widthPixels, 1)), color);
    // The wave scales with the row: 18 pixels give 6 pixels, or 45 units. Very low rows still get
    // 2 pixels.
    if (foKind == FOLINE_WAVE) line.waveWidth = toUnits(std::max(rect.Height() / 3, 2));
    // For a row of 18 pixels this is 135 / 2 = 67 units, about 9 pixels down.
    int y = toUnits(rect.Height()) / 2;
    foExtLine(dc->GetSafeHdc(), toUnits(4), y, toUnits(rect.Width() - 4), y, &line);
    dc->RestoreDC(saved);
}

// The background is painted before the checks, so an entry without a usable kind still shows as an
// empty row with the right state.
void CLineStyleCmb::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect r(dis->rcItem);
    COLORREF text = qivcommon::DrawEntryBackground(dc, r, dis->itemState);
    int index = static_cast<int>(dis->itemData);
    // The system passes itemID -1 for a box with no entry to show; the table must not be read
    // then.
    if (static_cast<int>(dis->itemID) < 0 || !m_pKindTable || index < 0 || index >= m_nKindCount) return;
    // A selected or disabled row takes the colour that DrawEntryBackground returned for its state;
    // m_crColor is used in the others.
    bool plain = (dis->itemState & (ODS_SELECTED | ODS_DISABLED)) != 0;
    DrawSample(dc, r, m_pKindTable[index], plain ? text : m_crColor);
}

// --- CLineWidthCmb -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CLineWidthCmb, CComboBox)

void CLineWidthCmb::LoadList() { FillEntries(*this, m_pTextList, m_pWidthTable ? m_nWidthCount : 0); }

// Only the pointers are kept. Both lists must live as long as the box uses them, since DrawItem
// reads the widths at each paint.
void CLineWidthCmb::LoadList(const CStringList* texts, const int* widths, int count) {
    m_pTextList = texts;
    m_pWidthTable = widths;
    m_nWidthCount = count;
    LoadList();
}

// Takes the table index that FillEntries stored as item data, which in a sorted box differs from
// the row. Returns -1 when there is no table or the index is outside it.
int CLineWidthCmb::GetWidth(int index) const {
    if (!m_pWidthTable || index < 0 || index >= m_nWidthCount) return -1;
    return m_pWidthTable[index];
}

void CLineWidthCmb::PreSubclassWindow() {
    qivcommon::KeepEntryTexts(*this);
    CComboBox::PreSubclassWindow();
}

void CLineWidthCmb::MeasureItem(LPMEASUREITEMSTRUCT mis) { mis->itemHeight = kRowHeight; }

void CLineWidthCmb::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect r(dis->rcItem);
    COLORREF text = qivcommon::DrawEntryBackground(dc, r, dis->itemState);
    int index = static_cast<int>(dis->itemData);
    // Widths are in 1/720 inch and are rounded to pixels below: 20 gives (1920 + 360) / 720 = 3.
    // In a row 18 pixels high the result is held between 1 and 14.
    int width = GetWidth(index);
    // GetWidth has already checked the table and the index. A width of 0 passes and is drawn one
    // pixel wide.
    if (static_cast<int>(dis->itemID) < 0 || width < 0) return;
    CString label;
    GetLBText(static_cast<int>(dis->itemID), label);
    // The label gets half the row but at most 48 pixels: 40 of 80, 48 of 200. The sample takes the
    // rest.
    int split = r.left + std::min(r.Width() / 2, 48);
    DrawLabel(dc, label, CRect(r.left + 3, r.top, split, r.bottom), text);
    // The width as the screen shows it, at least a pixel and within the row.
    int pixels = std::clamp((width * kScreenDpi + kUnitsPerInch / 2) / kUnitsPerInch, 1, std::max(r.Height() - 4, 1));
    bool plain = (dis->itemState & (ODS_SELECTED | ODS_DISABLED)) != 0;
    // Kind 1 is the solid line in ExLineKind, so the samples differ in width alone.
    CLineStyleCmb::DrawSample(dc, CRect(split, r.top, r.right, r.bottom), 1, plain ? text : m_crColor, pixels);
}

// --- CShadeCmb -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CShadeCmb, CComboBox)

BOOL CShadeCmb::GetPatternRows(UINT bitmapId, BYTE rows[8]) {
    for (const PatternRows& p : kPatterns) {
        if (p.id != bitmapId) continue;
        std::copy(std::begin(p.rows), std::end(p.rows), rows);
        return TRUE;
    }
    // An unknown number leaves the caller's rows untouched, so they may be read only after TRUE.
    return FALSE;
}

void CShadeCmb::LoadList() { FillEntries(*this, m_pNameList, m_pPatternIds ? m_nPatternCount : 0); }

void CShadeCmb::PreSubclassWindow() {
    qivcommon::KeepEntryTexts(*this);
    CComboBox::PreSubclassWindow();
}

void CShadeCmb::MeasureItem(LPMEASUREITEMSTRUCT mis) { mis->itemHeight = kRowHeight; }

void CShadeCmb::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect r(dis->rcItem);
    COLORREF text = qivcommon::DrawEntryBackground(dc, r, dis->itemState);
    int index = static_cast<int>(dis->itemData);
    if (static_cast<int>(dis->itemID) < 0 || !m_pPatternIds || index < 0 || index >= m_nPatternCount) return;
    // The swatch is three times as wide as it is high: a row of 18 pixels gives 42 by 14.
    CRect swatch(r.left + 3, r.top + 2, r.left + 3 + 3 * (r.Height() - 4), r.bottom - 2);
    // This white remains as the swatch's content when no pattern can be had.
    dc->FillSolidRect(&swatch, RGB(255, 255, 255));
    // The pattern: the page's bitmap resource, else the library's own rows.
    CBitmap pattern;
    // Number 0 stands for no pattern: neither source is tried and only the framed white swatch
    // appears.
    UINT id = m_pPatternIds[index];
    BYTE rows[8];
    if (id != 0 && !pattern.LoadBitmap(id) && GetPatternRows(id, rows)) {
        WORD bits[8];  // monochrome rows are 16 bits wide; the pattern is the first byte
        // The byte goes into the low half of the WORD, which comes first in memory, where
        // CreateBitmap expects the leftmost pixels.
        for (int i = 0; i < 8; ++i) bits[i] = rows[i];
        pattern.CreateBitmap(8, 8, 1, 1, bits);
    }
    FOEXTLINE line = LineRecord(FOLINE_SOLID, 0, m_crLine);
    FOEXTFORM form{};
    HDC hdc = dc->GetSafeHdc();
    int saved = dc->SaveDC();
    int fill = FOFILL_NONE;
    CBrush brush;
    if (pattern.GetSafeHandle() && brush.CreatePatternBrush(&pattern)) {
        dc->SelectObject(&brush);
        // A monochrome pattern brush paints its 0 bits in the text colour and its 1 bits in the
        // background colour, so m_crHatch replaces the black of the pattern.
        dc->SetTextColor(m_crHatch);
        dc->SetBkColor(RGB(255, 255, 255));
        dc->SetBrushOrg(swatch.left, swatch.top);
        fill = FOFILL_BRUSH;
    }
    // No mapping is set here, so these are plain pixels, unlike in DrawSample. The edges of a
    // CRect lie one past its last pixel, hence the - 1.
    foExtRectangle(hdc, swatch.left, swatch.top, swatch.right - 1, swatch.bottom - 1, fill, 0, &line, &form);
    // This also deselects the brush before its destructor deletes it, and resets the text colour
    // before DrawLabel runs.
    dc->RestoreDC(saved);
    CString name;
    GetLBText(static_cast<int>(dis->itemID), name);
    DrawLabel(dc, name, CRect(swatch.right + 5, r.top, r.right - 2, r.bottom), text);
}
