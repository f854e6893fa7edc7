// The wizard sheet: its pages in their order, the shared state and titles.
#include "ppswizard.h"

#include "wizres.h"
#include "wizstrings.h"

IMPLEMENT_DYNAMIC(CPpsWizard, CPropertySheet)

BEGIN_MESSAGE_MAP(CPpsWizard, CPropertySheet)
END_MESSAGE_MAP()

CPpsWizard::CPpsWizard(CWnd* parent)
    : CPropertySheet(qivwizard::WizString(IDS_WIZ_CAPTION).c_str(), parent, 0) {
    CWizPage* pages[] = {&m_PgWiz1,  &m_PgWiz1b, &m_PgWiz2,    &m_PgWiz3,   &m_Pg4Crd,   &m_Pg4Den,
                         &m_Pg4Den2, &m_Pg4Lab,  &m_Pg4Tac,    &m_Pg4Tac2,  &m_Pg4Mlt,   &m_Pg4Mlt2,
                         &m_Pg4Mlt3, &m_PgWiz5,  &m_PgOvdtype, &m_PgWiz51A, &m_PgWiz51B, &m_PgWiz6};
    for (CWizPage* page : pages) page->m_pMng = &m_MngWizItem;
    for (CWizPage* page : pages) AddPage(page);
    SetWizardMode();

    CMngWizItem& m = m_MngWizItem;
    m.m_pPgWiz3 = &m_PgWiz3;
    m.m_pPg4Crd = &m_Pg4Crd;
    m.m_pPg4Den = &m_Pg4Den;
    m.m_pPg4Den2 = &m_Pg4Den2;
    m.m_pPg4Lab = &m_Pg4Lab;
    m.m_pPg4Tac = &m_Pg4Tac;
    m.m_pPg4Tac2 = &m_Pg4Tac2;
    m.m_pPg4Mlt = &m_Pg4Mlt;
    m.m_pPg4Mlt2 = &m_Pg4Mlt2;
    m.m_pPg4Mlt3 = &m_Pg4Mlt3;
    m.m_pPgWiz5 = &m_PgWiz5;
    m.m_pPgWiz51A = &m_PgWiz51A;
    m.m_pPgWiz51B = &m_PgWiz51B;
    m.m_pPgWiz6 = &m_PgWiz6;
    m.m_pPgOvdtype = &m_PgOvdtype;

    // Welcome, form type, summary 2, columns and finish keep their templates' captions.
    m_strTitle = qivwizard::WizString(IDS_WIZ_TITLE);
    CWizPage* titled[] = {&m_PgWiz1b, &m_PgWiz2, &m_Pg4Crd, &m_Pg4Den,    &m_Pg4Den2,  &m_Pg4Lab,  &m_Pg4Tac,
                          &m_Pg4Tac2, &m_Pg4Mlt, &m_PgWiz5, &m_PgOvdtype, &m_PgWiz51A, &m_PgWiz51B};
    for (CWizPage* page : titled) {
        page->m_psp.pszTitle = m_strTitle.c_str();
        page->m_psp.dwFlags |= PSP_USETITLE;
    }
    m_PgOvdtype.m_psp.dwFlags &= ~static_cast<DWORD>(PSP_HASHELP);
}

CPpsWizard::~CPpsWizard() = default;

void CPpsWizard::SetIFMode(int mode) {
    m_MngWizItem.SetIFMode(mode);
    if (mode == 0) return;
    RemovePage(&m_PgWiz1b);
    m_MngWizItem.m_bClassIF = mode == 2 ? 1 : 0;
}

void CPpsWizard::DisableOvdTypePage() {
    m_MngWizItem.m_pPgOvdtype = nullptr;
    RemovePage(&m_PgOvdtype);
    m_MngWizItem.m_bOvdTypePage = 0;
}
