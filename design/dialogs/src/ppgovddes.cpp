// The overlay paper page.
#include "ppgovddes.h"

#include <algorithm>

#include "cmnpaper.h"
#include "cmnunit.h"
#include "dlgres.h"
#include "meddesinfo.h"
#include "ppgmeddes.h"

namespace {

// The paper codes of the overlay paper list's entries.
const int kCodes[9] = {PAPER_A3, PAPER_A4,     PAPER_A5,    PAPER_A6,    PAPER_B4,
                       PAPER_B5, PAPER_LETTER, PAPER_LEGAL, PAPER_CUSTOM};
// The custom entry must stay last in kCodes: IndexOfCode stops its search before it and answers it
// for a code that matches none of the eight others.
const int kCustomIndex = 8;

int IndexOfCode(int code) {
    for (int i = 0; i < kCustomIndex; ++i)
        if (kCodes[i] == code) return i;
    return kCustomIndex;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPpgOvdDes, CPpgMedDesBase)

BEGIN_MESSAGE_MAP(CPpgOvdDes, CPpgMedDesBase)
    ON_CBN_SELCHANGE(IDC_MD_PAPER, OnSelchangePaper)
    ON_BN_CLICKED(IDC_MD_PORTRAIT, OnOrientation)
    ON_BN_CLICKED(IDC_MD_LANDSCAPE, OnOrientation)
END_MESSAGE_MAP()

CPpgOvdDes::CPpgOvdDes() : CPpgMedDesBase(IDD_PPG_OVDDES) {}

void CPpgOvdDes::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_MD_PAPER, m_nPaperIndex);
    DDX_Radio(pDX, IDC_MD_PORTRAIT, m_nOrient);
    DDX_Check(pDX, IDC_MD_ULINE, m_nUnderline);
    DDX_Text(pDX, IDC_MD_HEIGHT, m_strHeight);
    DDX_Text(pDX, IDC_MD_WIDTH, m_strWidth);
}

// Calls CPropertyPage's version and not CPpgMedDesBase's, which would run LoadData before m_nUnit
// is set and the edits are subclassed.
BOOL CPpgOvdDes::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_nUnit = m_pMedDesInfo->GetUnit();
    m_editWidth.SubclassDlgItem(IDC_MD_WIDTH, this);
    m_editHeight.SubclassDlgItem(IDC_MD_HEIGHT, this);
    m_editWidth.AddUnit(GetUNITStr(m_nUnit));
    m_editHeight.AddUnit(GetUNITStr(m_nUnit));
    if (m_pMedDesInfo->GetMode() != 3 && m_pMedDesInfo->GetOvdType() != 0)
        GetDlgItem(IDC_MD_ULINE)->ShowWindow(SW_HIDE);
    m_bInitialized = 1;
    LoadData();
    return TRUE;
}

// The range is the paper less the margin on both sides, never below 0. The paper members stay
// unturned and only the texts swap: a 2000 by 3000 paper with margins of 50 gives 1900 by 2900,
// and 2900 by 1900 when m_nOrient is 1.
void CPpgOvdDes::RangeTexts() {
    const int pw = std::max(m_nPaperWidth - 2 * m_pMedDesInfo->GetHorzMargin(), 0);
    const int ph = std::max(m_nPaperHeight - 2 * m_pMedDesInfo->GetVertMargin(), 0);
    m_strWidth = MedLength(m_nUnit, m_nOrient == 1 ? ph : pw);
    m_strHeight = MedLength(m_nUnit, m_nOrient == 1 ? pw : ph);
}

void CPpgOvdDes::LoadData() {
    if (!m_bInitialized) return;
    // Only the low five bits are compared with the codes; a code outside the list selects the
    // custom entry.
    m_nPaperIndex = IndexOfCode(m_pMedDesInfo->GetPrtPaper() & 0x1F);
    m_nOrient = m_pMedDesInfo->GetPrtMode() == 1 ? 1 : 0;
    m_nPaperWidth = m_pMedDesInfo->GetWidthSize();
    m_nPaperHeight = m_pMedDesInfo->GetHightSize();
    RangeTexts();
    m_nUnderline = m_pMedDesInfo->GetUlineMode() > 0 ? 1 : 0;
}

// LoadData fills only the members, after CPropertyPage::OnInitDialog has already done its
// transfer, so this transfer is what brings the loaded values to the controls.
BOOL CPpgOvdDes::OnSetActive() {
    UpdateData(FALSE);
    return CPpgMedDesBase::OnSetActive();
}

void CPpgOvdDes::OnSelchangePaper() {
    // UpdateData overwrites the index, so the former one is kept to put the selection back when
    // the size dialog is cancelled.
    const int old = m_nPaperIndex;
    UpdateData(TRUE);
    // An index of -1, no selection, takes neither branch and leaves the paper size as it was.
    if (m_nPaperIndex >= 0 && m_nPaperIndex < kCustomIndex) {
        m_nPaperWidth = static_cast<short>(GetPaperWidth(kCodes[m_nPaperIndex], 0));
        m_nPaperHeight = static_cast<short>(GetPaperHeight(kCodes[m_nPaperIndex], 0));
    } else if (m_nPaperIndex == kCustomIndex) {
        CDlgUserSize dlg(this);
        dlg.m_nUnit = m_nUnit;
        dlg.m_strWidth = MedLength(m_nUnit, m_nPaperWidth);
        dlg.m_strHeight = MedLength(m_nUnit, m_nPaperHeight);
        if (dlg.DoModal() != IDOK) {
            m_nPaperIndex = old;
            UpdateData(FALSE);
            return;
        }
        m_nPaperWidth = static_cast<short>(UNITtoLP(m_nUnit, UNITstrtof(dlg.m_strWidth)));
        m_nPaperHeight = static_cast<short>(UNITtoLP(m_nUnit, UNITstrtof(dlg.m_strHeight)));
    }
    RangeTexts();
    UpdateData(FALSE);
}

void CPpgOvdDes::OnOrientation() {
    UpdateData(TRUE);
    RangeTexts();
    UpdateData(FALSE);
}

// The members go back to the shared form data here, when the page is left; the handlers above
// change only the page.
BOOL CPpgOvdDes::OnKillActive() {
    UpdateData(TRUE);
    const int code =
        m_nPaperIndex >= 0 && m_nPaperIndex <= kCustomIndex ? kCodes[m_nPaperIndex] : PAPER_CUSTOM;
    m_pMedDesInfo->SetPrtPaper(static_cast<BYTE>(code));
    m_pMedDesInfo->SetWidthSize(m_nPaperWidth);
    m_pMedDesInfo->SetHightSize(m_nPaperHeight);
    m_pMedDesInfo->SetUlineMode(m_nUnderline ? 1 : 0);
    m_pMedDesInfo->SetPrtMode(m_nOrient == 1 ? 1 : 0);
    return CPpgMedDesBase::OnKillActive();
}
