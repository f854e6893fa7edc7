// The file dialog with a starting point.
#include "kldialog.h"

#include "cmnpath.h"
#include "plat/kernel.h"

namespace {

constexpr size_t kMaxStartPath = 260;

}  // namespace

IMPLEMENT_DYNAMIC(CKlFileDialog, CFileDialog)

CKlFileDialog::CKlFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                             LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}

// Gives an empty string for a null, empty or overlong start path, which DoModal turns into no
// initial folder at all. A path of exactly 260 is still accepted.
CString CKlFileDialog::StartFolder(LPCTSTR startPath) {
    if (!startPath || !*startPath) return CString();
    CString path(startPath);
    if (static_cast<size_t>(path.GetLength()) > kMaxStartPath) return CString();
    // A folder is the start itself; a file (or a name yet to be made) starts in its folder.
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return path;
    return MakePmdPath(path);
}

INT_PTR CKlFileDialog::DoModal() {
    HWND focus = ::GetFocus();
    HWND owner = m_ofn.hwndOwner ? m_ofn.hwndOwner : plat::SafeHwnd(m_pParentWnd);
    if (!owner) owner = ::GetActiveWindow();
    // Remembered so that an owner which was already disabled before the call is not enabled after
    // it.
    bool disabled = owner && ::IsWindowEnabled(owner);
    if (disabled) ::EnableWindow(owner, FALSE);

    // Kept in a member because lpstrInitialDir only points at the text, which must stay alive
    // while the dialog runs.
    m_startFolder = StartFolder(m_lpszStartPath).str();
    m_ofn.lpstrInitialDir = m_startFolder.empty() ? nullptr : m_startFolder.c_str();
    INT_PTR result = CFileDialog::DoModal();

    // The owner is enabled before the focus goes back, since a disabled window cannot take the
    // focus; either window may have been destroyed meanwhile.
    if (disabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
    if (focus && ::IsWindow(focus)) ::SetFocus(focus);
    return result == IDOK ? 1 : 2;
}
