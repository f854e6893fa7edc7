// The text box layout page.
#include "pagerectatr.h"

#include "cmnunit.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

// Unit 12 shows 1/10 point, the same numbers as 1/720 inch.
int LineLimit(int, int which, int) { return which == 1 ? GetPropFontSize(1, 0) : GetPropFil(UNIT_POINT, 2, 0); }
int MarginLimit(int unit, int which, int) { return which == 1 ? 0 : GetPropFil(unit, 2, 0); }

}  // namespace

IMPLEMENT_DYNCREATE(CPageRectAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageRectAtr, CItemPage)
END_MESSAGE_MAP()

CPageRectAtr::CPageRectAtr() : CItemPage(IDD_PAGE_RECTATR) {}

CPageRectAtr::~CPageRectAtr() = default;

void CPageRectAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RECT_BOTTOM, m_bottom);
    DDX_Text(pDX, IDC_RECT_LEFT, m_left);
    DDX_Text(pDX, IDC_RECT_LINE, m_lineHeight);
    DDX_Text(pDX, IDC_RECT_RIGHT, m_right);
    DDX_Text(pDX, IDC_RECT_TOP, m_top);
    DDX_Radio(pDX, IDC_RECT_ALIGNTOP, m_align);
    DDX_Check(pDX, IDC_RECT_WORDWRAP, m_wordWrap);
}

BOOL CPageRectAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    // In template order, each with the message of its refusal.
    const NumField rows[] = {
        {IDC_RECT_LINE, IDC_RECT_LINESPIN, LineLimit, UNIT_POINT, 2841},
        {IDC_RECT_TOP, IDC_RECT_TOPSPIN, MarginLimit, 0, 2842},
        {IDC_RECT_BOTTOM, IDC_RECT_BOTTOMSPIN, MarginLimit, 0, 2842},
        {IDC_RECT_LEFT, IDC_RECT_LEFTSPIN, MarginLimit, 0, 2842},
        {IDC_RECT_RIGHT, IDC_RECT_RIGHTSPIN, MarginLimit, 0, 2842},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    // The line height is a length shown in points: it shows its unit text.
    NumEdit(IDC_RECT_LINE)->AddUnit(GetUNITStr(UNIT_POINT));

    // Only alphanumeric and mixed text wraps at words; any other kind loses
    // the flag at once.
    const int kind = m_pData->GetKind();
    const bool wraps = kind == 1 || kind == 4;
    if (CWnd* wrap = GetDlgItem(IDC_RECT_WORDWRAP)) {
        wrap->ShowWindow(wraps ? SW_SHOW : SW_HIDE);
        wrap->EnableWindow(wraps);
    }
    if (!wraps) m_pData->SetWordWrap(0);

    m_lineHeight = UNITftostr(UNIT_POINT, LPtoUNIT(UNIT_POINT, static_cast<int>(m_pData->GetLineHeight())));
    m_top = LPText(static_cast<int>(m_pData->GetUpMargin()));
    m_bottom = LPText(static_cast<int>(m_pData->GetDownMargin()));
    m_left = LPText(static_cast<int>(m_pData->GetLeftMargin()));
    m_right = LPText(static_cast<int>(m_pData->GetRightMargin()));
    // The reversed baseline puts the lines at the top.
    m_align = m_pData->IsRevBaseline() == 0 ? 1 : 0;
    m_wordWrap = m_pData->IsWordWrap();
    UpdateData(FALSE);
    SetLoaded();
    return TRUE;
}

BOOL CPageRectAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    m_pData->SetLineHeight(static_cast<unsigned>(UNITtoLP(UNIT_POINT, UNITstrtof(m_lineHeight))));
    m_pData->SetUpMargin(static_cast<unsigned>(TextLP(m_top)));
    m_pData->SetDownMargin(static_cast<unsigned>(TextLP(m_bottom)));
    m_pData->SetLeftMargin(static_cast<unsigned>(TextLP(m_left)));
    m_pData->SetRightMargin(static_cast<unsigned>(TextLP(m_right)));
    m_pData->SetRevBaseline(m_align == 0 ? 1 : 0);
    m_pData->SetWordWrap(m_wordWrap);
    return CItemPage::OnKillActive();
}
