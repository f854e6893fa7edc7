// The grid sheet (CPpsGrid with its page CPpgGrid): display and snapping,
// unit, line kind and colour, the forced interval as ruler divisions (inch
// and millimetre) or as a length in dots, the display interval and the
// emphasis lines. CGrid::PropertyGrid fills it from a grid and writes it
// back after OK.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "colorsheet.h"
#include "numedit.h"
#include "spinctrl.h"

class CGrid;

#define IDD_PPG_GRID 655

#define IDC_GRID_LINEKIND_LABEL 3008
#define IDC_GRID_COLOR_LABEL 3009
#define IDC_GRID_DIVISION_LABEL 3010
#define IDC_GRID_DIVISION_X_LABEL 3011
#define IDC_GRID_DIVISION_Y_LABEL 3012
#define IDC_GRID_LENGTH_X_LABEL 3013
#define IDC_GRID_LENGTH_Y_LABEL 3014
#define IDC_GRID_LENGTH_LABEL 3015
#define IDC_GRID_DIVISION_Y 3038
#define IDC_GRID_DIVISION_X 3040
#define IDC_GRID_DISPLAY 3042
#define IDC_GRID_FORCE 3043
#define IDC_GRID_COLOR 3046
#define IDC_GRID_SPACE_Y 3047
#define IDC_GRID_SPACE_X 3048
#define IDC_GRID_SPACE_Y_SPIN 3049
#define IDC_GRID_SPACE_X_SPIN 3050
#define IDC_GRID_DIVISION_Y_SPIN 3052
#define IDC_GRID_LENGTH_Y_SPIN 3053
#define IDC_GRID_DIVISION_X_SPIN 3054
#define IDC_GRID_LENGTH_X_SPIN 3055
#define IDC_GRID_LENGTH_Y 3056
#define IDC_GRID_LENGTH_X 3057
#define IDC_GRID_EMPHASIS 3058
#define IDC_GRID_EMPHASIS_X_SPIN 3059
#define IDC_GRID_EMPHASIS_X 3060
#define IDC_GRID_EMPHASIS_Y 3061
#define IDC_GRID_EMPHASIS_Y_SPIN 3062
#define IDC_GRID_EMPHASIS_X_LABEL 3063
#define IDC_GRID_EMPHASIS_Y_LABEL 3064
#define IDC_GRID_UNIT 3076
#define IDC_GRID_LINEKIND 3077

// Unit combo positions.
#define GRIDCMB_INCH 0
#define GRIDCMB_MM 1
#define GRIDCMB_DOT 2

// Bounds of the page's fields.
#define GRIDPPG_INTERVAL_MIN 1
#define GRIDPPG_INTERVAL_MAX 63
#define GRIDPPG_LENGTH_MIN 30
#define GRIDPPG_LENGTH_MAX 720

class CPpgGrid : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgGrid)
public:
    CPpgGrid();
    ~CPpgGrid() override;

    BOOL OnSetActive() override;

    const COLORREF* m_colorTable = nullptr;  // 32 entries, the caller's
    CStringList m_colorNames;
    CColorCmb m_colorCombo;
    CNumberEdit m_editSpaceX, m_editSpaceY, m_editDivisionX, m_editDivisionY;
    CNumberEdit m_editLengthX, m_editLengthY, m_editEmphasisX, m_editEmphasisY;
    CSpinCustomCtrl m_spinLengthX, m_spinLengthY;

    // The values: filled by the caller before DoModal, read after OK.
    int m_force = 0;
    int m_displayGrid = 0;
    int m_unitIndex = -1;
    int m_colorIndex = -1;
    int m_emphasis = 0;
    int m_lineKindIndex = -1;
    CString m_lengthYText, m_lengthXText;
    CString m_divisionYText, m_divisionXText;
    CString m_spaceYText, m_spaceXText;
    CString m_emphasisYText, m_emphasisXText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    afx_msg void OnCheckGrid();
    afx_msg void OnCheckEmphasis();
    afx_msg void OnSelchangeUnit();
    DECLARE_MESSAGE_MAP()

private:
    void Enable(std::initializer_list<int> ids, BOOL on);
    // FALSE after showing the message: the text of edit id is no whole
    // number from 1 to 63.
    BOOL CheckInterval(int id);
    BOOL Refuse(int id, UINT message);
};

class CPpsGrid : public CPropertySheet {
    DECLARE_DYNAMIC(CPpsGrid)
public:
    explicit CPpsGrid(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPpsGrid(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPpsGrid() override;

    // The page's values from a grid, with unitIndex its unit's combo position.
    void LoadGrid(const CGrid& grid, int unitIndex);
    // The reset values from a grid of initial values.
    void LoadReset(const CGrid& grid, int unitIndex);
    // The page's values into the grid (all but the unit).
    void StoreGrid(CGrid& grid) const;

    BOOL OnInitDialog() override;

    CSheetReset m_reset;
    CPpgGrid m_page;
    int m_hasReset = 0;
    int m_resetForce = 0;
    int m_resetDisplayGrid = 0;
    int m_resetUnitIndex = -1;
    int m_resetColorIndex = -1;
    int m_resetLineKind = -1;
    int m_resetSpaceY = 0, m_resetSpaceX = 0;
    int m_resetDivisionY = 0, m_resetDivisionX = 0;
    int m_resetLengthY = 0, m_resetLengthX = 0;
    int m_resetEmphasis = 0;
    int m_resetEmphasisY = 0, m_resetEmphasisX = 0;

protected:
    afx_msg void OnBtnReset();
    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
};

// A forced-interval length as the page shows it: "72dt".
CString GridLengthText(int length);
