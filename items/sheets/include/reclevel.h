// The level of a record: a small dialog in which the user enters the
// nesting level of a record between bounds the caller computes from the
// records around it. The caller sets the starting level and the bounds,
// runs DoModal and on IDOK reads the level back.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "numedit.h"
#include "plat/dialog.h"

#define IDD_REC_LEVEL 866
#define IDC_LEVEL_EDIT 4255
#define IDC_LEVEL_SPIN 4256

class CRecLevelDlg : public CDialog {
public:
    explicit CRecLevelDlg(CWnd* parent = nullptr);
    ~CRecLevelDlg() override;

    CString m_levelText;
    unsigned m_level = 1;  // the starting level, and the chosen one after IDOK
    CNumEditInt m_levelEdit;
    BYTE m_lowest = 1;
    BYTE m_highest = 48;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
