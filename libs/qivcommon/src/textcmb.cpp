// The font-name box and the combo box with entry tips.
#include "textcmb.h"

#include "colorctl.h"
#include "fontmng.h"
#include "plat/dc.h"
#include "plat/gdi.h"

// --- CFontComboBox2 --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFontComboBox2, CComboBox)

BEGIN_MESSAGE_MAP(CFontComboBox2, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelendok)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CFontComboBox2::AddFont(LPCTSTR face, int installed, int trueType, int replace, int device) {
    DWORD_PTR flags = (installed ? FONTENTRY_INSTALLED : 0) | (trueType ? FONTENTRY_TRUETYPE : 0) |
                      (replace ? FONTENTRY_REPLACE : 0) | (device ? FONTENTRY_DEVICE : 0);
    // Faces go below the recent part, in order when the box sorts.
    int at = GetCount();
    // InsertString puts a string exactly where it is told, even in a box with CBS_SORT, so the
    // sorted place is searched for here. The search starts at m_recentCount to leave the recent
    // part alone, and a face that collates equal goes after the one already there.
    if (GetStyle() & CBS_SORT) {
        CString other;
        for (at = m_recentCount; at < GetCount(); ++at) {
            GetLBText(at, other);
            if (other.Collate(face) > 0) break;
        }
    }
    at = InsertString(at, face);
    if (at >= 0) SetItemData(at, flags);
    return at;
}

// A face can be listed twice, in the recent part and below it, so the search repeats until nothing
// is found. With two recent faces and matches at 1 and 7, the first pass lowers the recent count
// to 1 and the second finds the other match at 6.
void CFontComboBox2::Deletefont(LPCTSTR face) {
    for (int at = FindStringExact(-1, face); at >= 0; at = FindStringExact(-1, face)) {
        if (at < m_recentCount) --m_recentCount;
        DeleteString(static_cast<UINT>(at));
    }
}

void CFontComboBox2::SetFontText(LPCTSTR face) {
    int at = face && *face ? FindStringExact(-1, face) : CB_ERR;
    SetCurSel(at);
    // Selecting -1 clears the field as well, so the text of an unlisted face has to be written
    // after SetCurSel. A CBS_DROPDOWNLIST box has no field to write into.
    if (at < 0 && (GetStyle() & 3) != CBS_DROPDOWNLIST) SetWindowText(face);
}

void CFontComboBox2::SetRecentNum(int count) {
    // With zero or a negative count Remember returns at once and builds no recent part.
    m_recentMax = count > 0 ? count : 0;
    m_recentCount = 0;
}

void CFontComboBox2::GetFontFace(CString& face) const { GetWindowText(face); }

void CFontComboBox2::SetOvdColorChg(int flag) {
    m_ovdColor = flag != 0;
    if (m_hWnd) Invalidate(FALSE);
}

void CFontComboBox2::LoadList() {
    ResetContent();
    // ResetContent drops the recent entries too, and AddFont starts its sorted search at this
    // count, so it must be zero before the first face goes in.
    m_recentCount = 0;
    CFontMng* fonts = GetFontMng();
    CString face;
    fonts->InitializeGetFontFace();
    while (fonts->GetNextFontFace(face, FONTMASK_ALL))
        AddFont(face, fonts->IsInstalled(face), fonts->IsTrueType(face), fonts->IsReprace(face),
                fonts->IsDevice(face));
}

// Puts the face at the top of the recent part. An earlier recent entry with the same text is
// removed first, while the entry in the main list stays where it is.
void CFontComboBox2::Remember(const CString& face, DWORD_PTR flags) {
    if (m_recentMax <= 0) return;
    CString text;
    for (int i = 0; i < m_recentCount; ++i) {
        GetLBText(i, text);
        if (text == face) {
            DeleteString(static_cast<UINT>(i));
            --m_recentCount;
            break;
        }
    }
    InsertString(0, face);
    SetItemData(0, flags | FONTENTRY_RECENT);
    // With a maximum of 3 and three recent faces, a new one raises the count to 4. The oldest then
    // sits at index 3, which is m_recentMax, and is deleted.
    if (++m_recentCount > m_recentMax) {
        DeleteString(static_cast<UINT>(m_recentMax));
        m_recentCount = m_recentMax;
    }
    SetCurSel(0);
}

// The list is rearranged before the owner hears of the choice. Notification code 0 is none of the
// CBN_ codes, so the owner can tell this message from the box's ordinary ones.
void CFontComboBox2::Chosen(const CString& face, DWORD_PTR flags) {
    Remember(face, flags & ~static_cast<DWORD_PTR>(FONTENTRY_RECENT));
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CFontComboBox2::OnSelendok() {
    int at = GetCurSel();
    if (at < 0) return FALSE;
    CString face;
    GetLBText(at, face);
    // Text and flags are both fetched before Remember runs, because its inserts and deletes shift
    // the entries and the index could then name another face.
    Chosen(face, GetItemData(at));
    return FALSE;  // the parent sees the selection too
}

// Enter in the field of a drop-down box chooses the face typed there.
void CFontComboBox2::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar != VK_RETURN || (GetStyle() & 3) == CBS_DROPDOWNLIST) {
        CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    CString face;
    GetWindowText(face);
    if (face.IsEmpty()) return;
    int at = FindStringExact(-1, face);
    Chosen(face, at >= 0 ? GetItemData(at) : 0);
    // When no recent part is kept, Remember selects nothing, so the typed face is selected or
    // written back here.
    SetFontText(face);
}

void CFontComboBox2::PreSubclassWindow() {
    qivcommon::KeepEntryTexts(*this);
    CComboBox::PreSubclassWindow();
}

void CFontComboBox2::MeasureItem(LPMEASUREITEMSTRUCT mis) { mis->itemHeight = 16; }

void CFontComboBox2::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect r(dis->rcItem);
    COLORREF text = qivcommon::DrawEntryBackground(dc, r, dis->itemState);
    int item = static_cast<int>(dis->itemID);
    // The item is -1 when there is no entry to draw, as in an empty box; the background alone is
    // painted then.
    if (item < 0) return;
    CString face;
    GetLBText(item, face);
    // Selected and disabled rows keep the colour that DrawEntryBackground returned. On other rows
    // the m_ovdColor case goes before the grey of replaced faces.
    bool plain = (dis->itemState & (ODS_SELECTED | ODS_DISABLED)) != 0;
    if (!plain && m_ovdColor && GetFontMng()->IsOnlyOvd(face))
        text = kOvdColor;
    else if (!plain && (dis->itemData & FONTENTRY_REPLACE))
        text = GetSysColor(COLOR_GRAYTEXT);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF oldColor = dc->SetTextColor(text);
    CRect label(r.left + 3, r.top, r.right - 2, r.bottom);
    dc->DrawText(face, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    // A rule under the last recent face parts it from the others.
    if (item == m_recentCount - 1 && !(dis->itemState & ODS_COMBOBOXEDIT))
        dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, GetSysColor(COLOR_GRAYTEXT));
}

// --- CTooltipComboBox ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CTooltipComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CTooltipComboBox, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelchange)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropdown)
END_MESSAGE_MAP()

BOOL CTooltipComboBox::OnDropdown() {
    GetWindowText(m_strKeepText);
    return FALSE;
}

void CTooltipComboBox::SetItemTip(int index, LPCTSTR tip) {
    if (index < 0) return;
    // Tips are kept by list index and the gap is filled with empty ones: index 4 in an empty
    // vector makes five strings, of which 0 to 3 stay empty.
    if (static_cast<size_t>(index) >= m_tips.size()) m_tips.resize(static_cast<size_t>(index) + 1);
    m_tips[static_cast<size_t>(index)] = tip;
    if (index == GetCurSel()) UpdateTip();
}

CString CTooltipComboBox::GetItemTip(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_tips.size()) return CString();
    return m_tips[static_cast<size_t>(index)];
}

CString CTooltipComboBox::GetCurrentTip() const { return GetItemTip(GetCurSel()); }

void CTooltipComboBox::UpdateTip() {
    if (!m_hWnd) return;
    // The tooltip window is created on the first update that finds the box's window, with the
    // whole box as its one tool. An empty tip, also the result when nothing is selected, switches
    // it off.
    if (!m_tooltip.m_hWnd) {
        if (!m_tooltip.Create(this)) return;
        m_tooltip.AddTool(this, "");
    }
    m_tooltip.UpdateTipText(GetCurrentTip(), this);
    m_tooltip.Activate(!GetCurrentTip().IsEmpty());
}

BOOL CTooltipComboBox::OnSelchange() {
    UpdateTip();
    return FALSE;
}

BOOL CTooltipComboBox::PreTranslateMessage(MSG* pMsg) {
    // The tooltip control learns of mouse movement only through relayed messages. Until UpdateTip
    // has created it there is nothing to relay to.
    if (m_tooltip.m_hWnd && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
        m_tooltip.RelayEvent(pMsg);
    return CComboBox::PreTranslateMessage(pMsg);
}
