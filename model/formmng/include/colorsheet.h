// The colour palette sheet (CPpsColor with its page CPpgCusColor), which
// edits 16 custom colours, and the reset button beside OK that every sheet
// of stored initial values shares (CSheetReset); it asks which tabs to reset
// through the item library's CReset.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "plat/propsheet.h"
#include "reset.h"

// Templates and strings of the module.
#define IDD_PPG_CUSCOLOR 658
#define IDC_BTN_RESET 653
#define IDS_RESET_BUTTON 376

// The 16 colour buttons of the palette page, numbered 1 to 16 on the page.
#define IDC_CUSCOLOR_FIRST 3097
#define IDC_CUSCOLOR_LAST 3112
#define CUSCOLOR_COUNT 16

// The reset button of a sheet that edits stored initial values: made where
// the first page's left edge meets the row of OK, with OK's font.
class CSheetReset {
public:
    // Creates the button on the sheet (after the sheet's OnInitDialog).
    void Create(CPropertySheet* sheet, UINT id = IDC_BTN_RESET);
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
