// The form-creation wizard as the designer sees it: a property sheet in
// wizard mode that owns its eighteen pages and the shared wizard state. The
// form document builds it on its stack, prepares it, runs DoModal and reads
// the answers only when that returns ID_WIZFINISH (12325).
#pragma once

#include "mngwizitem.h"
#include "plat/propsheet.h"
#include "wizpages.h"

class CPpsWizard : public CPropertySheet {
    DECLARE_DYNAMIC(CPpsWizard)
public:
    explicit CPpsWizard(CWnd* parent = nullptr);
    ~CPpsWizard() override;

    BOOL LoadIniFile(CString path) { return m_MngWizItem.LoadIniFile(path); }
    BOOL SaveIniFile(CString path) { return m_MngWizItem.SaveIniFile(path); }
    // A non-zero mode takes the interface page out; mode 2 is the class interface.
    void SetIFMode(int mode);
    // Takes the overlay-type page out of the sheet.
    void DisableOvdTypePage();

    CPpgWiz1 m_PgWiz1;
    CPpgWiz1b m_PgWiz1b;
    CPpgWiz2 m_PgWiz2;
    CPpgWiz3 m_PgWiz3;
    CPpgWiz4Crd m_Pg4Crd;
    CPpgWiz4Den m_Pg4Den;
    CPpgWiz4Den2 m_Pg4Den2;
    CPpgWiz4Lab m_Pg4Lab;
    CPpgWiz4Tac m_Pg4Tac;
    CPpgWiz4Tac2 m_Pg4Tac2;
    CPpgWiz4Mlt m_Pg4Mlt;
    CPpgWiz4Mlt2 m_Pg4Mlt2;
    CPpgWiz4Mlt3 m_Pg4Mlt3;
    CPpgWiz5 m_PgWiz5;
    CPpgWiz6 m_PgWiz6;
    CPpgWizOvdtype m_PgOvdtype;
    CPpgWiz51A m_PgWiz51A;
    CPpgWiz51B m_PgWiz51B;
    CMngWizItem m_MngWizItem;
    CString m_strTitle;

protected:
    DECLARE_MESSAGE_MAP()
};
