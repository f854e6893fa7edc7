// The colour palette sheet and the reset button of the initial-value sheets.
#include "colorsheet.h"

#include <algorithm>
#include <new>
#include <string>

#include "cmnmessage.h"
#include "plat/resource.h"

namespace {

// A text of this library's own string table.
CString ModelString(UINT id) {
    // Looked up on the first call and kept for later ones.
    static HINSTANCE module = plat::res::ModuleHandle("qivmodel");
    std::string text;
    plat::res::LoadStringEntry(module, id, text);
    return CString(text.c_str());
}

}  // namespace

// --- CSheetReset ----------------------------------------------------------------------------

void CSheetReset::Create(CPropertySheet* sheet, UINT id) {
    CPropertyPage* page = sheet->GetPageCount() > 0 ? sheet->GetPage(0) : nullptr;
    CWnd* ok = sheet->GetDlgItem(IDOK);
    // The button is placed relative to the first page and OK, so both must have windows; otherwise
    // no button is made.
    if (!page || !page->m_hWnd || !ok) return;
    CRect pageRect, okRect;
    page->GetWindowRect(&pageRect);
    ok->GetWindowRect(&okRect);
    // Both rectangles come in screen coordinates, while a child is placed in its parent's client
    // coordinates. With the page's left at 10 and OK at 200 to 275, the button spans 10 to 85.
    sheet->ScreenToClient(&pageRect);
    sheet->ScreenToClient(&okRect);
    // Left-aligned with the page, in the row of OK and as large as OK.
    CRect rect(pageRect.left, okRect.top, pageRect.left + okRect.Width(), okRect.bottom);
    if (!m_resetButton.Create(ModelString(IDS_RESET_BUTTON), WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, sheet,
                              id))
        return;
    // A new control starts with the system font, so OK's font is cloned. The clone is a member
    // because SetFont takes no ownership and the font must outlive its use by the button.
    if (CFont* font = ok->GetFont(); font && font->GetLogFont(&m_resetLogFont)) {
        m_resetFont.CreateFontIndirect(&m_resetLogFont);
        m_resetButton.SetFont(&m_resetFont);
    }
}

BOOL CSheetReset::Confirm(CPropertySheet* sheet) {
    CReset confirm;
    confirm.SetPageCnt(1);
    CString name;
    sheet->GetWindowText(name);
    confirm.SetSheetName(name);
    // Any answer but Cancel counts as consent.
    return confirm.DoModal() != IDCANCEL;
}

// --- CPpgCusColor ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPpgCusColor, CPropertyPage)

BEGIN_MESSAGE_MAP(CPpgCusColor, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CUSCOLOR_FIRST, IDC_CUSCOLOR_LAST, OnColorButton)
END_MESSAGE_MAP()

CPpgCusColor::CPpgCusColor() : CPropertyPage(IDD_PPG_CUSCOLOR) { m_psp.dwFlags |= PSP_HASHELP; }

CPpgCusColor::~CPpgCusColor() = default;

BOOL CPpgCusColor::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The buttons need their windows before UpdateColorButtons, which passes over those without
    // one.
    for (int i = 0; i < CUSCOLOR_COUNT; ++i) m_colorButtons[i].SubclassDlgItem(IDC_CUSCOLOR_FIRST + i, this);
    UpdateColorButtons();
    return TRUE;
}

void CPpgCusColor::UpdateColorButtons() {
    if (!m_colorTable) return;
    for (int i = 0; i < CUSCOLOR_COUNT; ++i)
        if (m_colorButtons[i].m_hWnd) m_colorButtons[i].SetColor(m_colorTable[i]);
}

int CPpgCusColor::SelectColor(int index) {
    // Returns 0 with the table untouched for a bad index, a missing table or a cancelled dialog,
    // and 1 after a change.
    if (index < 0 || index >= CUSCOLOR_COUNT || !m_colorTable) return 0;
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK) return 0;
    m_colorTable[index] = dialog.GetColor();
    if (m_colorButtons[index].m_hWnd) m_colorButtons[index].SetColor(m_colorTable[index]);
    return 1;
}

// The control ids run in table order, so the fourth button, IDC_CUSCOLOR_FIRST + 3, selects entry
// 3.
void CPpgCusColor::OnColorButton(UINT id) { SelectColor(static_cast<int>(id) - IDC_CUSCOLOR_FIRST); }

// --- CPpsColor ------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpsColor, CPropertySheet)

BEGIN_MESSAGE_MAP(CPpsColor, CPropertySheet)
    ON_BN_CLICKED(IDC_BTN_RESET, OnBtnReset)
END_MESSAGE_MAP()

CPpsColor::CPpsColor(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
    AddColorPage();
}

CPpsColor::CPpsColor(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    AddColorPage();
}

// The sheet owns the page it allocated; deleting a null pointer does nothing.
CPpsColor::~CPpsColor() { delete m_page; }

void CPpsColor::AddColorPage() {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // A failed allocation gives null instead of an exception. The sheet then stays without a page,
    // which OnBtnReset allows for.
    m_page = new (std::nothrow) CPpgCusColor;
    if (!m_page) {
        frMessageBox(2);
        return;
    }
    // The page works on the sheet's table, not on a copy, so a colour chosen on the page and a
    // reset by the sheet reach the same entries.
    m_page->m_colorTable = m_colorTable;
    AddPage(m_page);
}

BOOL CPpsColor::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    // Without initial colours there is nothing to return to, hence no button. The base call comes
    // first because Create measures the page and OK.
    if (m_initColor) m_reset.Create(this);
    return result;
}

void CPpsColor::OnBtnReset() {
    if (!CSheetReset::Confirm(this)) return;
    if (!m_initColor) return;
    // Overwrites the entries in place, so the page's pointer stays good and its buttons just need
    // the new colours.
    std::copy(m_initColor, m_initColor + CUSCOLOR_COUNT, m_colorTable);
    if (m_page) m_page->UpdateColorButtons();
}
