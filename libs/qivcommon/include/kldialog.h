// The file dialog of the designer, the wizard and the print control: the
// platform's file dialog with a starting point and the system's results.
#pragma once

#include <string>

#include "plat/dialog.h"

class CKlFileDialog : public CFileDialog {
    DECLARE_DYNAMIC(CKlFileDialog)
public:
    explicit CKlFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                           DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                           CWnd* pParentWnd = nullptr);

    // The starting point (not owned; null at construction): a file or a
    // folder whose folder the dialog opens in. A path longer than 260 bytes
    // is not used.
    LPCTSTR m_lpszStartPath = nullptr;

    // 1 when the user chose a file, 2 otherwise. The owner is disabled while
    // the dialog runs, and the focus goes back where it was.
    INT_PTR DoModal() override;

    // The folder the dialog opens in for a starting point ("" for none).
    static CString StartFolder(LPCTSTR startPath);

private:
    std::string m_startFolder;
};
