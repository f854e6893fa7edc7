// The colour palette sheet (CPpsColor with its page CPpgCusColor), which
// edits 16 custom colours, and what every sheet of stored initial values
// shares: the reset button beside OK (CSheetReset) and the dialog that asks
// which tabs to reset (CReset).
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "plat/propsheet.h"

// Templates and strings of the module.
#define IDD_PPG_CUSCOLOR 658
#define IDD_RESET_CONFIRM 889
#define IDC_BTN_RESET 653
#define IDS_RESET_BUTTON 376
#define IDS_RESET_CAPTION 377
#define IDS_RESET_PROMPT 378

// The 16 colour buttons of the palette page, numbered 1 to 16 on the page.
#define IDC_CUSCOLOR_FIRST 3097
#define IDC_CUSCOLOR_LAST 3112
#define CUSCOLOR_COUNT 16

// Controls of the reset confirmation.
#define IDC_RESET_TEXT 3200
#define IDC_RESET_ALL 3201
#define IDC_RESET_OPEN 3202

// Asks before a sheet's values go back to the stored initial values: all
// tabs or only the open one (the choice is offered from two pages on).
class CReset : public CDialog {
    DECLARE_DYNAMIC(CReset)
public:
    CReset();
    ~CReset() override;

    void SetPageCnt(int count) { m_pageCount = count; }
    void SetSheetName(CString name) { m_sheetName = name; }
    // 0 all tabs, 1 the open tab only.
    int GetSelect() const { return m_select; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_select = 0;
    int m_pageCount = 1;
    CString m_sheetName;
};

// The reset button of a sheet that edits stored initial values: made where
// the first page's left edge meets the row of OK, with OK's font.
class CSheetReset {
public:
    // Creates the button on the sheet (after the sheet's OnInitDialog).
    void Create(CPropertySheet* sheet);
    // Runs CReset for a sheet of one page; TRUE unless it was cancelled.
    static BOOL Confirm(CPropertySheet* sheet);
    BOOL IsMade() const { return m_resetButton.m_hWnd != nullptr; }

    CButton m_resetButton;
    CFont m_resetFont;
    LOGFONT m_resetLogFont{};
};

// The page of 16 colour buttons; a click picks a new colour for one.
class CPpgCusColor : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgCusColor)
public:
    CPpgCusColor();
    ~CPpgCusColor() override;

    // 1 when a colour was chosen for button index (0 to 15), else 0.
    int SelectColor(int index);
    void UpdateColorButtons();

    CColorBtn m_colorButtons[CUSCOLOR_COUNT];
    COLORREF* m_colorTable = nullptr;  // 16 entries, the sheet's

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnColorButton(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CPpsColor : public CPropertySheet {
    DECLARE_DYNAMIC(CPpsColor)
public:
    explicit CPpsColor(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPpsColor(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPpsColor() override;

    // The colours a reset goes back to (16, not owned); null: no reset.
    void SetInitColor(const COLORREF* colors) { m_initColor = colors; }
    CPpgCusColor* GetColorPage() const { return m_page; }

    BOOL OnInitDialog() override;

    CSheetReset m_reset;
    const COLORREF* m_initColor = nullptr;
    CPpgCusColor* m_page = nullptr;
    COLORREF m_colorTable[CUSCOLOR_COUNT]{};  // filled before DoModal, read after OK

protected:
    afx_msg void OnBtnReset();
    DECLARE_MESSAGE_MAP()

private:
    void AddColorPage();
};
