// qivscriptlist: the print-script chooser. A modal dialog lists the print
// scripts (".qiv" files) of a folder; the folder can be typed and listed
// again. After a choice (DoModal gives 1) the folder and the script's name
// without its extension can be read.
#pragma once

#include <vector>

#include "plat/dialog.h"

#define IDD_PRSCRIPTLIST 3100
#define IDC_PRSL_FOLDER 3101
#define IDC_PRSL_LIST 3102
#define IDC_PRSL_REFRESH 3103

class CPrScriptList : public CDialog {
public:
    CPrScriptList(CWnd* owner, const CString& folder);
    // 1 a script was chosen, 2 cancelled.
    INT_PTR DoModal() override;
    const CString& GetFolder() const { return m_strFolder; }
    const CString& GetScriptName() const { return m_strScript; }

    // The script names of a folder (system path), sorted.
    static std::vector<CString> ListScripts(const CString& folder);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Fill();

    CString m_strFolder;
    CString m_strScript;
};
