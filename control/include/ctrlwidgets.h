// Small windows and helpers of the print control: the preview toolbar's
// buttons and zoom box with their tool tips, the file dialog and the folder
// browser of the property pages, the path helpers of the resource paths, and
// the status notifier that the library exports for other programs.
#pragma once

#include <cstdint>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/gdi.h"
#include "plat/wnd.h"

// The control's own message: wParam 100 refresh the zoom text, 101 a zoom
// typed into the zoom box, 102 make the toolbar once the window exists.
#define WM_LUMADRIVE_CMD (WM_USER + 512)
#define LUMADRIVE_CMD_RATETEXT 100
#define LUMADRIVE_CMD_EDITRATE 101
#define LUMADRIVE_CMD_MAKEBAR 102

// What the three toolbar widgets share: a tool tip owned by the widget, its
// text and whether it shows.
class CVZTip {
public:
    void SetTipText(CWnd* self, LPCTSTR text);
    const CString& GetTipText() const { return m_strTip; }
    int m_nShow = 1;

protected:
    explicit CVZTip(LPCTSTR text) : m_strTip(text) {}
    void MakeTip(CWnd* self);
    void Relay(CWnd* self, UINT message, WPARAM wParam, LPARAM lParam);

    CToolTipCtrl m_tip;
    CString m_strTip;
};

// An owner-drawn 20 x 20 button whose faces are three bitmap resources
// (normal, pressed, disabled).
class CVZBitBtn : public CButton, public CVZTip {
public:
    CVZBitBtn();
    BOOL LoadBitmaps(UINT normal, UINT pressed, UINT disabled);
    void SetTipText(LPCTSTR text) { CVZTip::SetTipText(this, text); }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The face drawn for a button state (ODS_* flags).
    CBitmap* FaceFor(UINT state);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CBitmap m_normal, m_pressed, m_disabled;
};

class CVZBtn : public CButton, public CVZTip {
public:
    CVZBtn();
    void SetTipText(LPCTSTR text) { CVZTip::SetTipText(this, text); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The zoom box. Return released in its edit field posts the owner the
// control's message with code 101 (the part of the system's CCmbEdit).
class CVZCmb : public CComboBox, public CVZTip {
public:
    CVZCmb();
    void SetTipText(LPCTSTR text) { CVZTip::SetTipText(this, text); }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The standard file dialog with a starting point: the folder of the path it
// is given, when that has 1 to 260 characters. The common library has a
// file dialog of the same name; a host may load both, so the control's own
// lives in the control's namespace.
namespace qivctrl {
class CKlFileDialog : public CFileDialog {
public:
    CKlFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                  DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                  CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    const CString* m_pStartPath = nullptr;

private:
    CString m_startFolder;
};
} // namespace qivctrl

class CPrmBrowseDir {
public:
    // 1 a folder was chosen (folder set), 0 cancelled, -1 the browser failed.
    static int BrowseDir(CWnd* owner, const CString& title, const CString& label, const CString& start,
                         int rootFolder, UINT flags, CString& folder);
};

// Path helpers; Shift-JIS aware: the trail byte of a double-byte character
// is never taken for a backslash.
CString PrmCmnDelLastYen(const CString& path);
CString PrmCmnDelSpaceTabCrLf(const CString& text);
void PrmCmnConnectPath(CString& folder, const CString& name);

// Sends WM_USER + 300 to its window: 1 when made, each SendStatus value,
// 2 when destroyed; made without a window it sends nothing.
#define WM_YVO_STATUS (WM_USER + 300)
class CYvoSendStatus {
public:
    CYvoSendStatus() = default;
    CYvoSendStatus(HWND window, uint32_t id);
    CYvoSendStatus(const CYvoSendStatus&) = default;
    ~CYvoSendStatus();
    CYvoSendStatus& operator=(const CYvoSendStatus& other);
    void SendStatus(long value);

private:
    void Send(long value) const;
    HWND m_hWnd = nullptr;
    uint32_t m_id = 0;
};
