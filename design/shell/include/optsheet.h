// The options sheet: the general and edit-screen pages; the code, print and
// overlay pages are built with it but not shown.
#pragma once

#include "colorctl.h"
#include "numedit.h"
#include "plat/propsheet.h"
#include "spinctrl.h"
#include "textcmb.h"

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
#define IDC_OPT_ROUND 1143
#define IDC_OPT_ROUNDSPIN 1163
#define IDC_OPT_FONTJP 1178
#define IDC_OPT_FONT 1166
#define IDC_OPT_NOADJUST 1241
#define IDC_OPT_FITPRINT 1258
#define IDC_OPT_PRINTSCALE 1259
#define IDC_OPT_PRINTGRID 1260
#define IDC_OPT_UPSPACE 1100
#define IDC_OPT_LEFTSPACE 1101
#define IDC_OPT_UPSPIN 1097
#define IDC_OPT_LEFTSPIN 1098
#define IDC_OPT_OVD_WINDOWS 1267
#define IDC_OPT_OVD_MERN 1269

// Where a font family goes on the edit-screen page.
#define OPTFONT_LATIN 0x01
#define OPTFONT_JAPANESE 0x02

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
    int m_nGridUnit = 1;      // the display unit of the rounding value
    int m_nRoundCorner = 72;  // 1/720 inch
    CString m_strFontJP;
    CString m_strFont;

    // The combos a family of the enumeration goes to (OPTFONT_*): outline
    // fonts to the Latin one, those that cover Japanese to both.
    static int FamilyTargets(const LOGFONT& lf, DWORD fontType);

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCheckChangedRange(UINT nID);
    afx_msg void OnColorButton(UINT nID);
    DECLARE_MESSAGE_MAP()
    // Enables each colour button only while its box is checked.
    void EnableColorButtons();
    void InitRoundCorner();
    // Fills both font combos from the main window's device context.
    void FillFontCombos();
    CColorBtn m_btnField, m_btnMed, m_btnOvd;
    CNumberEdit m_editRound;
    CSpinCustomCtrl m_spinRound;
    CFontComboBox2 m_cmbFontJP, m_cmbFont;
    CString m_strRound;
};

// Built with the sheet, never added: their values change through the profile only.
class CPpgOptCode : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgOptCode)
public:
    CPpgOptCode() : CPropertyPage(IDD_OPT_CODE) {}
    BOOL m_bEditable = FALSE;
    int m_nNoAdjust = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CPpgOptPrint : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgOptPrint)
public:
    CPpgOptPrint() : CPropertyPage(IDD_OPT_PRINT) {}
    int m_nFitPrint = 1;
    int m_nPrintScale = 0;
    int m_nPrintGrid = 0;
    int m_nUnit = 1;       // the display unit of the offsets
    int m_nUpSpace = 0;    // 1/720 inch
    int m_nLeftSpace = 0;  // 1/720 inch

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // One offset's edit and spin, in the page's unit.
    void InitOffset(CNumberEdit& edit, CSpinCustomCtrl& spin, UINT editId, UINT spinId, int lp);
    CNumberEdit m_editUp, m_editLeft;
    CSpinCustomCtrl m_spinUp, m_spinLeft;
};

class CPpgOptOvd : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgOptOvd)
public:
    CPpgOptOvd() : CPropertyPage(IDD_OPT_OVD) {}
    BOOL m_bEditable = FALSE;
    int m_nOvdTarget = 0;  // radio 0 Windows, 1 UNIX, 2 Lorv, 3 Mern

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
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
