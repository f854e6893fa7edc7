// The wizard's page base and the moves of the pages whose fields their own
// pages' code fills: which page Next and Back lead to, and their buttons.
#include "mngwizitem.h"
#include "wizpages.h"
#include "wizres.h"

IMPLEMENT_DYNAMIC(CWizPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPpgWiz51A, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz51B, CWizPage)

namespace {

constexpr DWORD kBackNext = PSWIZB_BACK | PSWIZB_NEXT;

bool SlipOrLabel(const CMngWizItem* mng) {
    return mng->m_nFormType == WIZFORM_SLIP || mng->m_nFormType == WIZFORM_LABEL;
}

}  // namespace

LRESULT CWizPage::Jump(CPropertyPage* page) {
    if (page != nullptr && GetSheet() != nullptr) GetSheet()->SetActivePage(page);
    return -1;
}

void CWizPage::Buttons(DWORD flags) {
    if (GetSheet() != nullptr) GetSheet()->SetWizardButtons(flags);
}

LRESULT CWizPage::BackFromInfoChoice() {
    CPropertyPage* back = nullptr;
    switch (m_pMng->m_nFormType) {
    case WIZFORM_CARD: back = m_pMng->m_pPg4Crd; break;
    case WIZFORM_SLIP: back = m_pMng->m_pPg4Den2; break;
    case WIZFORM_LABEL: back = m_pMng->m_pPg4Lab; break;
    case WIZFORM_TACK: back = m_pMng->m_pPg4Tac2; break;
    case WIZFORM_SUMMARY:
        back = m_pMng->m_bClassIF ? static_cast<CPropertyPage*>(m_pMng->m_pPg4Mlt3) : m_pMng->m_pPg4Mlt2;
        break;
    default: back = m_pMng->m_pPgWiz3; break;
    }
    return Jump(back);
}

// --- item information -----------------------------------------------------------------------------------

CPpgWiz51A::CPpgWiz51A() : CWizPage(IDD_WIZ_INFOCHOICE) {}

BOOL CPpgWiz51A::OnSetActive() {
    Buttons(kBackNext);
    return CWizPage::OnSetActive();
}

LRESULT CPpgWiz51A::OnWizardNext() {
    if (!m_pMng->m_bItemInfo) return Jump(m_pMng->m_pPgWiz5);
    // The loader shows its own message (7021 for an empty name).
    if (!m_pMng->LoadItemInfoFile(m_pMng->m_strItemInfoFile)) return -1;
    return Jump(m_pMng->m_pPgWiz51B);
}

LRESULT CPpgWiz51A::OnWizardBack() { return BackFromInfoChoice(); }

CPpgWiz51B::CPpgWiz51B() : CWizPage(IDD_WIZ_INFOLIST) {}

BOOL CPpgWiz51B::OnSetActive() {
    Buttons(kBackNext);
    return CWizPage::OnSetActive();
}

LRESULT CPpgWiz51B::OnWizardNext() {
    if (SlipOrLabel(m_pMng)) return Jump(m_pMng->m_pPgWiz5);
    return m_pMng->m_bOvdTypePage ? Jump(m_pMng->m_pPgOvdtype) : Jump(m_pMng->m_pPgWiz6);
}

LRESULT CPpgWiz51B::OnWizardBack() { return Jump(m_pMng->m_pPgWiz51A); }
