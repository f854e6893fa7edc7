// CDlgInsertPart asks which kind of partition to insert and, for the
// numbered kinds, its number; it checks the number and builds the name.
// CDlgMoveRec asks whether moved record items belong to the header or the
// tail part of their group. The callers apply the answers.
#pragma once

#include "dlgres.h"
#include "numedit.h"
#include "plat/dialog.h"
#include "spinctrl.h"

class CManageMedItm;

// Partition kinds of the insertion.
#define PARTKIND_RH 1
#define PARTKIND_PH 2
#define PARTKIND_CH 3
#define PARTKIND_DE 4
#define PARTKIND_CF 5
#define PARTKIND_PF 6

class CDlgInsertPart : public CDialog {
public:
    explicit CDlgInsertPart(CWnd* parent = nullptr) : CDialog(IDD_INSERTPART, parent) {}
    void SetManageMedItm(CManageMedItm* mng) { m_pMngMedItm = mng; }
    int GetKind() const { return m_nKind; }
    CString GetPartName() const { return m_strPartName; }
    int GetOnePage() const { return m_nOnePage; }

    CNumberEdit m_editCH;
    CNumberEdit m_editDE;
    CNumberEdit m_editCF;
    CSpinCustomCtrl m_spinCH{0};
    CSpinCustomCtrl m_spinDE{0};
    CSpinCustomCtrl m_spinCF{0};
    int m_nOnePage = 0;
    int m_nKindRadio = -1;
    CString m_strCFNumber;
    CString m_strCHNumber;
    CString m_strDENumber;
    CManageMedItm* m_pMngMedItm = nullptr;
    int m_nKind = PARTKIND_RH;
    CString m_strPartName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnKind();
    DECLARE_MESSAGE_MAP()

private:
    void EnableControls();
};

class CDlgMoveRec : public CDialog {
public:
    explicit CDlgMoveRec(CWnd* parent = nullptr) : CDialog(IDD_MOVEREC, parent) {}
    // 0 the header part, 1 the tail part; other values change nothing.
    void SetPart(int part) {
        if (part == 0 || part == 1) m_nPart = part;
    }
    BOOL IsTailPart() const { return m_nPart == 1; }

    int m_nPart = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Radio(pDX, IDC_MR_HEADER, m_nPart);
    }
};
