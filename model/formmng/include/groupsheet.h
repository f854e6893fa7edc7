// The partition sheet (CPpsMedGroup with its page CPpgMedGroup): name,
// fixed or floating, start position and height, and the print controls
// before and after the partition. The library installs it as the runner of
// CMedGroup::PropertyDlg when it is loaded.
//
// Print controls on the page are codes: 0 normal, 1 new page, 2 line feeds
// (the only code with a line count), 3 new block. The partition hands them
// in as its sheet choices (1, 2, 3); code 0 goes back as 2.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorsheet.h"
#include "numedit.h"
#include "spinctrl.h"

struct CMedGroupSheetData;

#define IDD_PPG_MEDGROUP 654

#define IDC_GRP_AFTER_FRAME 3000
#define IDC_GRP_POSITION_LABEL 3001
#define IDC_GRP_KIND_FRAME 3002
#define IDC_GRP_NAME_LABEL 3003
#define IDC_GRP_AFTER_COMBO 3005
#define IDC_GRP_BEFORE_COMBO 3007
#define IDC_GRP_POSITION_SPIN 3022
#define IDC_GRP_HEIGHT_SPIN 3023
#define IDC_GRP_BEFORE_LINES_SPIN 3024
#define IDC_GRP_AFTER_LINES_SPIN 3025
#define IDC_GRP_NAME 3035
#define IDC_GRP_FLOAT 3036
#define IDC_GRP_FIXED 3037
#define IDC_GRP_POSITION 3039
#define IDC_GRP_HEIGHT 3041
#define IDC_GRP_OUTPUT 3051
#define IDC_GRP_BEFORE_LINES 3065
#define IDC_GRP_AFTER_LINES 3066
#define IDC_GRP_BEFORE_FRAME 3092
#define IDC_GRP_AFTER_LINES_LABEL 3093
#define IDC_GRP_BEFORE_LINES_LABEL 3094
#define IDC_GRP_BEFORE_LABEL 3095
#define IDC_GRP_AFTER_LABEL 3096
#define IDC_GRP_HEIGHT_LABEL 3132

// Print-control codes of the page.
#define GRPCODE_NORMAL 0
#define GRPCODE_NEWPAGE 1
#define GRPCODE_LINES 2
#define GRPCODE_NEWBLOCK 3
#define GRPCODE_SLOTS 5  // a code list holds at most four codes and its end (-1)

class CPpgMedGroup : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgMedGroup)
public:
    CPpgMedGroup();
    ~CPpgMedGroup() override;

    BOOL OnSetActive() override;
    // Shows the values (after OnInitDialog only).
    void LoadValues();

    int m_beforeCodes[GRPCODE_SLOTS];
    int m_afterCodes[GRPCODE_SLOTS];
    int m_loaded = 0;
    CNumberEdit m_editPosition, m_editPartHeight, m_editBeforeLines, m_editAfterLines;
    CSpinCustomCtrl m_spinPosition, m_spinPartHeight, m_spinBeforeLines, m_spinAfterLines;

    // Filled by the caller before DoModal, read after OK; lengths in the
    // internal unit.
    int m_initMode = 0;
    int m_nameEditable = 1;
    int m_kindEditable = 1;
    int m_positionEditable = 0;
    int m_controlEditable = 0;
    int m_outputAllowed = 0;
    int m_output = 0;
    int m_position = 0;
    int m_height = 0;
    int m_beforeControl = 0;
    int m_beforeLines = 0;
    int m_afterControl = 0;
    int m_afterLines = 0;
    const CStringList* m_nameList = nullptr;  // the other partitions' names; not owned
    int m_areaLimit = 0;                      // position plus height may not pass it
    int m_minHeight = 0;
    int m_maxHeight = 0;
    int m_unit = 0;
    int m_partKind = 0;
    int m_extraCode = 0;  // also offer the new-block code where the part kind allows it

    CComboBox m_beforeCombo, m_afterCombo;
    CString m_nameText;
    int m_fixKind = -1;  // 0 fixed, 1 floating
    CString m_positionText, m_partHeightText, m_afterLinesText, m_beforeLinesText;
    int m_outputCheck = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    afx_msg void OnRadioFixed();
    afx_msg void OnRadioFloat();
    afx_msg void OnCheckOutput();
    afx_msg void OnSelchangeBefore();
    afx_msg void OnSelchangeAfter();
    DECLARE_MESSAGE_MAP()

private:
    void BuildControlLists(BOOL fixed);
    // Line-count texts of the sides whose code is the line feed; -1 skips a side.
    void SetLineTexts(int before, int after);
    void EnableControls();
    // The code when the list offers it, else 0.
    static int ValidCode(const int* codes, int code);
    // The place of a code in a list, -1 when absent.
    static int CodeIndex(const int* codes, int code);
    // The code of a combo's selected place, -1 for none.
    static int CodeAt(const CComboBox& combo, const int* codes);
    static int StoreCode(int code);
    void Enable(std::initializer_list<int> ids, BOOL on);
    void SelectCode(CComboBox& combo, const int* codes, int code);
    BOOL Refuse(int id, UINT message, BOOL select);
    // Checks the height typed; FALSE after the message.
    BOOL TakeHeight(int& height);
    BOOL TakePosition(int height, int& position);
    BOOL CheckControls();
    void StoreControls();
};

class CPpsMedGroup : public CPropertySheet {
    DECLARE_DYNAMIC(CPpsMedGroup)
public:
    explicit CPpsMedGroup(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPpsMedGroup(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPpsMedGroup() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    CSheetReset m_reset;
    CPpgMedGroup m_page;
    int m_hasReset = 0;  // the sheet edits initial values
    CString m_resetName;
    int m_resetKind = 0;
    int m_resetOutput = 0;
    int m_resetPosition = 0;
    int m_resetHeight = 0;
    int m_resetAfterLines = 0;
    int m_resetAfterControl = 0;
    int m_resetBeforeLines = 0;
    int m_resetBeforeControl = 0;

protected:
    afx_msg void OnBtnReset();
    DECLARE_MESSAGE_MAP()
};

// Runs the partition sheet over a partition's value block (the runner of
// CMedGroup::PropertyDlg); the sheet's result, the block updated after OK.
int RunMedGroupSheet(CMedGroupSheetData& data);
