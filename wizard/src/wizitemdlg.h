// The two small property dialogs of the wizard's catalogue items: dialog 424
// (name, length, decimals or selection information) and dialog 425 (name and
// frame of media and barcode items).
#pragma once

#include "plat/collections.h"
#include "plat/dialog.h"

class CDlgWizItemProp : public CDialog {
public:
    explicit CDlgWizItemProp(CWnd* parent = nullptr);

    int m_bNumeric = 0;
    int m_bJapanese = 0;
    int m_bSelect = 0;
    CString m_strKind;
    CStringList* m_pNames1 = nullptr;
    CStringList* m_pNames2 = nullptr;
    int m_nMinLength = 1;
    int m_nMaxLength = 18;
    int m_nLength = 0;
    CString m_strName;
    int m_nUnder0 = 0;
    CString m_strSelectInfo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Shows the failure, puts the focus on the control with its text selected.
    void Refuse(int control, bool select = true);
};

class CDlgWizFrameProp : public CDialog {
public:
    explicit CDlgWizFrameProp(CWnd* parent = nullptr);

    CStringList* m_pNames1 = nullptr;
    CStringList* m_pNames2 = nullptr;
    CString m_strName;
    int m_nWidth = 1;
    int m_nHeight = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

namespace qivwizard {
// The name checks both dialogs share: the common naming rule, then the two
// lists (489, 490). 0 when the name passes, else the message shown.
int CheckItemName(const CString& name, const CStringList* names1, const CStringList* names2);
// Puts the focus on a dialog's control with its whole text selected.
void FocusControl(CDialog& dialog, int control, bool select = true);
}  // namespace qivwizard
