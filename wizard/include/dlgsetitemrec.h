// Dialog 514: changes the definition of one record item (name, kind, length,
// decimals, selection information). The wizard's item definition list and
// the designer's record tree set the members, run DoModal and on IDOK read
// the same members back.
#pragma once

#include "plat/collections.h"
#include "plat/dialog.h"

class CDlgSetItemRec : public CDialog {
public:
    explicit CDlgSetItemRec(CWnd* parent = nullptr);

    CStringList* m_pNameList = nullptr;  // names the item may not take
    int m_nMinLength = 1;
    int m_nMaxLength = 2997;
    int m_nKind = 0;
    int m_nOrgLength = 0;
    int m_nOrgUnder0 = 0;
    CString m_strOrgSelectInfo;
    int m_bTextBox = 0;
    CString m_strName;
    int m_nKindIndex = -1;
    int m_nLength = 0;
    int m_nUnder0 = 0;
    CString m_strSelectInfo;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnSelchangeCmbItmkind();
    afx_msg void OnKillfocusEditItmselect();
    // 0: the list index from the kind; 1: the kind from the list index, with
    // the values the new kind does not use reset.
    void SetItemData(int direction);
    void SetLenMax();
    void SetMask();
    void SetInitData();
    DECLARE_MESSAGE_MAP()

private:
    void Refuse(int control, bool select = true);
};
