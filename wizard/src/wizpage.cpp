// The wizard's page base: the moves between pages and the sheet's buttons.
#include "mngwizitem.h"
#include "wizpages.h"
#include "wizres.h"

// Routes wizard pages through their sheet: BackFromInfoChoice turns the form type into a page, and
// Jump activates it.
IMPLEMENT_DYNAMIC(CWizPage, CPropertyPage)

LRESULT CWizPage::Jump(CPropertyPage* page) {
    if (page != nullptr && GetSheet() != nullptr) GetSheet()->SetActivePage(page);
    // -1 keeps the sheet from making its own move, so a null target leaves the page standing.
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
        // The cast gives both arms one pointer type.
        back = m_pMng->m_bClassIF ? static_cast<CPropertyPage*>(m_pMng->m_pPg4Mlt3) : m_pMng->m_pPg4Mlt2;
        break;
    default: back = m_pMng->m_pPgWiz3; break;
    }
    return Jump(back);
}
