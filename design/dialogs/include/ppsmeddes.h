// CPpsMedDes: the modal property sheet of a whole form definition, of an
// overlay definition, or of the initial values of new form definitions. It
// owns the pages and hands each the one property data object; for the
// initial values it adds a reset button that reloads pages from the store of
// built-in defaults. The sheet checks nothing itself: each page checks and
// writes its own values, and the caller reads the property data after OK.
#pragma once

#include "colorsheet.h"
#include "dlgres.h"
#include "medpages.h"
#include "plat/controls.h"
#include "plat/font.h"
#include "plat/propsheet.h"

class CMedDesInfo;
class CRegistryData;

class CPpsMedDes : public CPropertySheet {
    DECLARE_DYNAMIC(CPpsMedDes)
public:
    CPpsMedDes(LPCTSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);
    ~CPpsMedDes() override;

    // The pages of a form definition: store null for a document, the store
    // of defaults for the initial values. FALSE (after message 2, with no
    // page added) when a page cannot be made.
    BOOL SetMedPages(CMedDesInfo* info, CRegistryData* store);
    // The pages of an overlay definition (store null; with a store nothing
    // is made).
    BOOL SetOvdPages(CMedDesInfo* info, CRegistryData* store);
    void DeletePages();

    BOOL OnInitDialog() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CMedDesInfo* m_pMedDesInfo = nullptr;
    CRegistryData* m_pRegData = nullptr;
    // The reset button (id 252, placed from the first page and OK, in OK's
    // font), made only for the initial values.
    CSheetReset m_reset;
    CPpgMedDes* m_pPpgMedDes = nullptr;
    CPpgZoom* m_pPpgZoom = nullptr;
    CPpgBind* m_pPpgBind = nullptr;
    CPpgDscFont* m_pPpgDscFont = nullptr;
    CPpgClassIn* m_pPpgClassIn = nullptr;
    CPpgOvdDes* m_pPpgOvdDes = nullptr;
    CPpgBarcode* m_pPpgBarcode = nullptr;

protected:
    afx_msg void OnBtnReset();
    DECLARE_MESSAGE_MAP()

private:
    // Creates the page into its member; FALSE when it cannot be made.
    template <typename Page>
    BOOL Make(Page*& page);
    template <typename Page>
    void Free(Page*& page);
    void AddWithData(CPpgMedDesBase* page);
    // Reloads one page from the store of defaults.
    void ResetPage(CPropertyPage* page);
};
