// The colour button and the colour list.
#include "colorctl.h"

#include "plat/dc.h"
#include "plat/gdi.h"

namespace qivcommon {

CString NameAt(const CStringList* names, int index) {
    if (!names || index < 0 || index >= names->GetCount()) return CString();
    POSITION pos = names->FindIndex(index);
    return pos ? names->GetAt(pos) : CString();
}

COLORREF DrawEntryBackground(CDC* dc, const CRect& rect, UINT state) {
    bool selected = (state & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (state & ODS_DISABLED) return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

void KeepEntryTexts(CComboBox& combo) {
    if (combo.GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) combo.ModifyStyle(0, CBS_HASSTRINGS);
}

}  // namespace qivcommon

namespace {

// A swatch framed in black (grey when the control is disabled).
void DrawSwatch(CDC* dc, const CRect& r, COLORREF color, bool disabled) {
    dc->FillSolidRect(&r, disabled ? GetSysColor(COLOR_BTNFACE) : color);
    CBrush frame(disabled ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
    dc->FrameRect(&r, &frame);
}

}  // namespace

// --- CColorBtn ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CColorBtn, CButton)

void CColorBtn::SetColor(COLORREF color) {
    m_color = color;
    if (m_hWnd) Invalidate(FALSE);
}

void CColorBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect r(dis->rcItem);
    bool pushed = (dis->itemState & ODS_SELECTED) != 0;
    bool disabled = (dis->itemState & ODS_DISABLED) != 0;
    dc->FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
    dc->DrawEdge(&r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CRect swatch = r;
    swatch.DeflateRect(5, 4);
    if (pushed) swatch.OffsetRect(1, 1);
    if (!swatch.IsRectEmpty()) DrawSwatch(dc, swatch, m_color, disabled);
    if (dis->itemState & ODS_FOCUS) {
        CRect focus = r;
        focus.DeflateRect(3, 2);
        dc->DrawFocusRect(&focus);
    }
}

// --- CColorCmb ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CColorCmb, CComboBox)

void CColorCmb::LoadList() {
    int keep = GetCurSel();
    ResetContent();
    for (int i = 0; i < m_nColorCount; ++i) {
        int at = AddString(qivcommon::NameAt(m_pNameList, i));
        SetItemData(at, static_cast<DWORD_PTR>(i));
    }
    if (keep >= 0 && keep < GetCount()) SetCurSel(keep);
}

void CColorCmb::PreSubclassWindow() {
    qivcommon::KeepEntryTexts(*this);
    CComboBox::PreSubclassWindow();
}

void CColorCmb::MeasureItem(LPMEASUREITEMSTRUCT mis) { mis->itemHeight = 18; }

void CColorCmb::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect r(dis->rcItem);
    COLORREF text = qivcommon::DrawEntryBackground(dc, r, dis->itemState);
    if (static_cast<int>(dis->itemID) < 0) return;  // an empty field
    int index = static_cast<int>(dis->itemData);
    bool disabled = (dis->itemState & ODS_DISABLED) != 0;
    CRect swatch(r.left + 3, r.top + 2, r.left + 3 + 2 * (r.Height() - 4), r.bottom - 2);
    if (m_pColorTable && index >= 0 && index < m_nColorCount)
        DrawSwatch(dc, swatch, m_pColorTable[index], disabled);
    CString name;
    GetLBText(static_cast<int>(dis->itemID), name);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF oldColor = dc->SetTextColor(text);
    CRect label(swatch.right + 5, r.top, r.right - 2, r.bottom);
    dc->DrawText(name, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}
