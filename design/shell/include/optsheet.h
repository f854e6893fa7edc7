// The options sheet: the general and edit-screen pages; the code, print and
// overlay pages are built with it but not shown.
#pragma once

#include "colorctl.h"
#include "numedit.h"
#include "plat/propsheet.h"
#include "spinctrl.h"

#define IDD_OPT_CODE 110
#define IDD_OPT_OVD 111
#define IDD_OPT_ATR 206
#define IDD_OPT_VIEW 261
#define IDD_OPT_PRINT 264

#define IDC_OPT_SAVESTYLE 1140
#define IDC_OPT_UNDO 1141
#define IDC_OPT_MRU 1142
#define IDC_OPT_UNDOSPIN 1146
#define IDC_OPT_SUCCEED 1152
#define IDC_OPT_HANDLE_SMALL 1153
#define IDC_OPT_HANDLE_STD 1144
#define IDC_OPT_HANDLE_LARGE 1145
#define IDC_OPT_USEFIELD 1155
#define IDC_OPT_FIELDCOLOR 1154
#define IDC_OPT_MEDCHECK 1246
#define IDC_OPT_OVDCHECK 1247
#define IDC_OPT_MEDCOLOR 1248
#define IDC_OPT_OVDCOLOR 1249
#define IDC_OPT_BASEBOTTOM 1251

class CPpgOptAtr : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgOptAtr)
public:
    CPpgOptAtr() : CPropertyPage(IDD_OPT_ATR) {}
    int m_nSaveStyle = 1;
    int m_nSucceed = 0;
    int m_nUndoCount = 10;
    int m_nMRUCount = 5;

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CNumberEdit m_editUndo;
    CSpinCustomCtrl m_spinUndo;
    CString m_strUndo;
    CString m_strMRU;
};

class CPpgOptView : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgOptView)
public:
    CPpgOptView() : CPropertyPage(IDD_OPT_VIEW) {}
    int m_nMedCheck = 0;
    COLORREF m_crMed = 0;
    int m_nOvdCheck = 1;
    COLORREF m_crOvd = 0xFF0000;
    int m_nHandle = 1;  // radio 0, 1, 2: handle size 4, 6, 8
    int m_nUseField = 0;
    COLORREF m_crField = 0;
    int m_nBaseBottom = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCheckChangedRange(UINT nID);
    DECLARE_MESSAGE_MAP()
    // Enables each colour button only while its box is checked.
    void EnableColorButtons();
    CColorBtn m_btnField, m_btnMed, m_btnOvd;
};

// Built with the sheet, never added: their values change through the profile only.
class CPpgOptCode : public CPropertyPage {
public:
    CPpgOptCode() : CPropertyPage(IDD_OPT_CODE) {}
    BOOL m_bEditable = FALSE;
};
class CPpgOptPrint : public CPropertyPage {
public:
    CPpgOptPrint() : CPropertyPage(IDD_OPT_PRINT) {}
};
class CPpgOptOvd : public CPropertyPage {
public:
    CPpgOptOvd() : CPropertyPage(IDD_OPT_OVD) {}
    BOOL m_bEditable = FALSE;
};

class CPpsOpt : public CPropertySheet {
public:
    explicit CPpsOpt(LPCTSTR caption);
    CPpgOptAtr m_pageAtr;
    CPpgOptView m_pageView;
    CPpgOptCode m_pageCode;
    CPpgOptPrint m_pagePrint;
    CPpgOptOvd m_pageOvd;
};
