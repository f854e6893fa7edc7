// The question a sheet of stored initial values asks before its reset
// button puts those values back: all tabs, or only the open one. The choice
// is offered from two pages on; with one page the whole sheet is reset.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "plat/cstring.h"

#define IDD_RESET_CHOICE 889
#define IDC_RESET_ALLTABS 4315
#define IDC_RESET_OPENTAB 4316
#define IDC_RESET_SHEETNAME 4317
// The reset button of a sheet, level with OK at the left of the page.
#define IDC_SHEET_RESET 888
#define IDS_SHEET_RESET 376

class CReset {
public:
    CReset() = default;
    CReset(const CReset&) = default;
    CReset& operator=(const CReset&) = default;
    ~CReset() = default;

    void SetPageCnt(int count) { m_pageCount = count; }
    void SetSheetName(CString name) { m_sheetName = name; }
    // Runs the choice dialog; the choice is kept also when it was cancelled.
    // IDOK or IDCANCEL.
    int DoModal();
    // 1 when only the open tab is to be reset.
    int GetSelectPage() const { return m_select != 0 ? 1 : 0; }

private:
    int m_select = 0;  // 0 all tabs, 1 the open tab
    int m_pageCount = 1;
    CString m_sheetName;
};
