// The overlay-type page and the finish page.
#include "wizpages.h"
#include "wizres.h"
#include "wizstrings.h"

// Runs the last two wizard pages, storing their choices in the shared CMngWizItem and picking the
// page that Back leads to. With item information and a form that is neither slip nor label, that
// is m_pPgWiz51B, otherwise m_pPgWiz5; the finish page goes to the overlay page first when
// m_bOvdTypePage is set. The rule stands in both OnWizardBack methods and has to stay alike.
IMPLEMENT_DYNAMIC(CPpgWizOvdtype, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz6, CWizPage)

namespace {

bool SlipOrLabel(const CMngWizItem* mng) {
    return mng->m_nFormType == WIZFORM_SLIP || mng->m_nFormType == WIZFORM_LABEL;
}

}  // namespace

// --- overlay type ------------------------------------------------------------------------------

CPpgWizOvdtype::CPpgWizOvdtype() : CWizPage(IDD_WIZ_OVDTYPE) {}

BOOL CPpgWizOvdtype::OnInitDialog() {
    CWizPage::OnInitDialog();
    // Exactly 1 checks the box; another nonzero value leaves it clear.
    CheckDlgButton(IDC_WIZ_QOV5, m_pMng->m_bQov5 == 1 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL CPpgWizOvdtype::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPage::OnSetActive();
}

LRESULT CPpgWizOvdtype::OnWizardNext() {
    m_pMng->m_bQov5 = IsDlgButtonChecked(IDC_WIZ_QOV5) == BST_CHECKED ? 1 : 0;
    return Jump(m_pMng->m_pPgWiz6);
}

LRESULT CPpgWizOvdtype::OnWizardBack() {
    if (m_pMng->m_bItemInfo && !SlipOrLabel(m_pMng)) return Jump(m_pMng->m_pPgWiz51B);
    return Jump(m_pMng->m_pPgWiz5);
}

// --- finish ------------------------------------------------------------------------------------------

CPpgWiz6::CPpgWiz6() : CWizPage(IDD_WIZ_FINISH) {}

void CPpgWiz6::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_PICTURE, m_Picture);
}

BOOL CPpgWiz6::OnInitDialog() {
    CWizPage::OnInitDialog();
    // Set once, when the dialog is created, so the user's choice lasts through going back and
    // returning.
    CheckDlgButton(IDC_WIZ_HEADING, BST_CHECKED);
    CheckDlgButton(IDC_WIZ_FREEFORMAT, BST_UNCHECKED);
    return TRUE;
}

BOOL CPpgWiz6::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_FINISH);
    // Read on each activation, so a change of m_bItemInfo since the last visit shows in the text
    // and the headings box.
    const bool record = m_pMng->m_bItemInfo != 0;
    SetDlgItemText(IDC_WIZ_FINISH_TEXT,
                   qivwizard::WizString(record ? IDS_WIZ_FINISH_RECORD : IDS_WIZ_FINISH_CATALOGUE));
    // With record items the headings box is not offered; its state is kept.
    if (CWnd* heading = GetDlgItem(IDC_WIZ_HEADING)) {
        heading->EnableWindow(!record);
        heading->ShowWindow(record ? SW_HIDE : SW_SHOW);
    }
    m_nIDHelp = record ? 519 : IDD_WIZ_FINISH;
    return CWizPage::OnSetActive();
}

LRESULT CPpgWiz6::OnWizardBack() {
    if (m_pMng->m_bOvdTypePage) return Jump(m_pMng->m_pPgOvdtype);
    if (m_pMng->m_bItemInfo && !SlipOrLabel(m_pMng)) return Jump(m_pMng->m_pPgWiz51B);
    return Jump(m_pMng->m_pPgWiz5);
}

BOOL CPpgWiz6::OnWizardFinish() {
    m_pMng->SetGroupList();
    // A failure has shown its message; the wizard finishes all the same.
    m_pMng->WriteRecItemList();
    // The box is read even while hidden, so with record items m_bHeading gets its kept state.
    m_pMng->m_bHeading = IsDlgButtonChecked(IDC_WIZ_HEADING) == BST_CHECKED ? 1 : 0;
    // The box asks for free format and the field means fixed, so the value is inverted.
    m_pMng->m_bFixedFormat = IsDlgButtonChecked(IDC_WIZ_FREEFORMAT) == BST_CHECKED ? 0 : 1;
    return CWizPage::OnWizardFinish();
}
