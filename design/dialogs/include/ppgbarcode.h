// The bar code page (the form-wide bar code settings) and the definition
// fonts page (the faces the form and its overlay use, shown only) of the
// form-definition sheet.
#pragma once

#include "medpagebase.h"
#include "numedit.h"
#include "plat/collections.h"
#include "spinctrl.h"

class CPpgBarcode : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgBarcode)
public:
    CPpgBarcode();
    void LoadData() override;
    void UpdateControls();

    CNumberEdit m_editGap;
    CNumberEdit m_editNarrow;
    CNumberEdit m_editWide;
    CSpinCustomCtrl m_spinGap{0};
    CSpinCustomCtrl m_spinNarrow{0};
    CSpinCustomCtrl m_spinWide{0};
    CHexNumEdit m_editFnc1;
    int m_nQuietGiven = 0;
    CString m_strFnc1;
    CString m_strWide;
    CString m_strNarrow;
    int m_nQuietSide = -1;  // 0 outside the item, 1 inside
    CString m_strGap;
    int m_nGiven = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Refuse(UINT message, UINT focus);
};

class CPpgDscFont : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgDscFont)
public:
    CPpgDscFont();

    CStringList* m_pFontList = nullptr;
    CStringList* m_pOvdFontList = nullptr;
    int m_nFontIndex = -1;
    int m_nOvdFontIndex = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // Fills a list box from a face list, or disables it (and its label when
    // there is no list at all); the index of the first face, else -1.
    int Fill(CStringList* faces, UINT labelId, UINT listId);
};
