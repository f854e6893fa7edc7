// The file dialog of the image pages: the designer's file dialog under the
// name those pages know it by.
#pragma once

#include "kldialog.h"

class CPfFileDialog : public CKlFileDialog {
    DECLARE_DYNAMIC(CPfFileDialog)
public:
    explicit CPfFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                           DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                           CWnd* pParentWnd = nullptr)
        : CKlFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}
};
