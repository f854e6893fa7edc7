// The toolbar widgets with tool tips, the file dialog, the folder browser,
// the path helpers and the status notifier.
#include "ctrlwidgets.h"

#include <cctype>

#include "dspmessage.h"
#include "plat/sjis.h"

// --- tool tips ---------------------------------------------------------------------------

void CVZTip::MakeTip(CWnd* self)
{
    // Does nothing when the tip window already exists or can't be created, so a repeated call
    // never adds the control as a second tool.
    if (m_tip.GetSafeHwnd() != nullptr || !m_tip.Create(self))
        return;
    m_tip.AddTool(self, m_strTip.c_str());
    m_tip.Activate(m_nShow != 0);
}

void CVZTip::SetTipText(CWnd* self, LPCTSTR text)
{
    // The text is kept even while there is no tip window; MakeTip hands it over when it builds one
    // later.
    m_strTip = text;
    if (m_tip.GetSafeHwnd() != nullptr)
        m_tip.UpdateTipText(m_strTip.c_str(), self);
}

void CVZTip::Relay(CWnd* self, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_tip.GetSafeHwnd() == nullptr)
        return;
    // The tip follows the pointer from these three messages alone, so all other traffic of the
    // control stops here.
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP && message != WM_MOUSEMOVE)
        return;
    MSG msg{};
    msg.hwnd = self->GetSafeHwnd();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    m_tip.RelayEvent(&msg);
}

CVZBitBtn::CVZBitBtn() : CVZTip(CDspMessage::Sjis("終了").c_str()) {}

// The old faces are dropped first, so the call can be repeated. Loading stops at the first
// failure, which leaves that face and the ones after it empty; DrawItem then paints nothing for
// those states.
BOOL CVZBitBtn::LoadBitmaps(UINT normal, UINT pressed, UINT disabled)
{
    m_normal.DeleteObject();
    m_pressed.DeleteObject();
    m_disabled.DeleteObject();
    return m_normal.LoadBitmap(normal) && m_pressed.LoadBitmap(pressed) && m_disabled.LoadBitmap(disabled);
}

CBitmap* CVZBitBtn::FaceFor(UINT state)
{
    // Disabled is tested before selected, so a button carrying both flags shows the disabled face.
    if ((state & ODS_DISABLED) != 0)
        return &m_disabled;
    if ((state & ODS_SELECTED) != 0)
        return &m_pressed;
    return &m_normal;
}

void CVZBitBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmap* face = FaceFor(lpDrawItemStruct->itemState);
    if (face->GetSafeHandle() == nullptr)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC mem;
    if (!mem.CreateCompatibleDC(dc))
        return;
    CBitmap* old = mem.SelectObject(face);
    const RECT& r = lpDrawItemStruct->rcItem;
    dc->BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &mem, 0, 0, SRCCOPY);
    // The face has to leave the memory context before that context goes away, since it belongs to
    // the button and is used again for the next paint.
    mem.SelectObject(old);
}

LRESULT CVZBitBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Relay(this, message, wParam, lParam);
    LRESULT r = CButton::WindowProc(message, wParam, lParam);
    // The tip needs the button's window as its tool, so it is made only after the base class has
    // handled WM_CREATE.
    if (message == WM_CREATE)
        MakeTip(this);
    return r;
}

CVZBtn::CVZBtn() : CVZTip(CDspMessage::Sjis("終了").c_str()) {}

LRESULT CVZBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Relay(this, message, wParam, lParam);
    LRESULT r = CButton::WindowProc(message, wParam, lParam);
    if (message == WM_CREATE)
        MakeTip(this);
    return r;
}

CVZCmb::CVZCmb() : CVZTip("") {}

LRESULT CVZCmb::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Relay(this, message, wParam, lParam);
    LRESULT r = CComboBox::WindowProc(message, wParam, lParam);
    if (message == WM_CREATE)
        MakeTip(this);
    return r;
}

BOOL CVZCmb::PreTranslateMessage(MSG* pMsg)
{
    // The typed zoom is taken when Return is released.
    if (pMsg->message == WM_KEYUP && pMsg->wParam == VK_RETURN) {
        // Posted rather than sent, so the owner acts on the zoom after this key message is
        // finished with. The TRUE below keeps the key from being dispatched to the combo box.
        if (CWnd* owner = GetParent())
            owner->PostMessage(WM_LUMADRIVE_CMD, LUMADRIVE_CMD_EDITRATE, 0);
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

// --- path helpers ----------------------------------------------------------------------------

namespace {

bool IsDriveRoot(const CString& s)
{
    return s.GetLength() == 3 && std::isalpha(static_cast<unsigned char>(s[0])) != 0 && s[1] == ':' &&
           s[2] == '\\';
}

bool IsTwoBackslashes(const CString& s) { return s == "\\\\"; }

} // namespace

// Strips one closing backslash: "C:\data\" gives "C:\data". A single character, "\\", a drive root
// such as "C:\" and a path ending in two backslashes come back unchanged.
CString PrmCmnDelLastYen(const CString& path)
{
    if (path.GetLength() <= 1 || IsTwoBackslashes(path) || IsDriveRoot(path))
        return path;
    // Asked by character, not by byte: the second byte of a Shift-JIS character can have the same
    // value as a backslash.
    if (!plat::sjis::EndsWithChar(path.str(), '\\'))
        return path;
    CString rest = path.Left(path.GetLength() - 1);
    if (plat::sjis::EndsWithChar(rest.str(), '\\'))
        return path;
    return rest;
}

// Skips leading blanks and tabs, cuts at the first CR, LF or NUL, then trims the end: "  C:\a
// \r\nx" gives "C:\a". Text that starts with a line break gives an empty string.
CString PrmCmnDelSpaceTabCrLf(const CString& text)
{
    const std::string& s = text.str();
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    size_t e = b;
    while (e < s.size() && s[e] != '\0' && s[e] != '\r' && s[e] != '\n')
        ++e;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return CString(s.substr(b, e - b).c_str());
}

// Adds a separator only where the folder lacks one: "C:\d" and "a" give "C:\d\a", while "C:\" and
// "a" give "C:\a". An empty folder becomes the name itself.
void PrmCmnConnectPath(CString& folder, const CString& name)
{
    if (folder.GetLength() == 0) {
        folder = name;
        return;
    }
    if (!IsTwoBackslashes(folder) && !IsDriveRoot(folder) && !plat::sjis::EndsWithChar(folder.str(), '\\'))
        folder += "\\";
    folder += name;
}

// --- file dialog -------------------------------------------------------------------------------

namespace qivctrl {

CKlFileDialog::CKlFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                             LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
{
}

INT_PTR CKlFileDialog::DoModal()
{
    HWND focus = ::GetFocus();
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : nullptr;
    // Remembers whether the owner was enabled, so an owner that was already disabled stays so
    // afterwards.
    const bool disable = owner != nullptr && owner->IsWindowEnabled();
    if (disable)
        owner->EnableWindow(FALSE);
    // The starting folder: the path's folder part, or the path itself when
    // it names no file.
    m_ofn.lpstrInitialDir = nullptr;
    if (m_pStartPath != nullptr && m_pStartPath->GetLength() >= 1 && m_pStartPath->GetLength() <= 260) {
        m_startFolder = *m_pStartPath;
        int cut = m_startFolder.ReverseFind('\\');
        // With "C:\data\a.txt" the cut is at 7 and the last part holds a dot, leaving "C:\data";
        // "C:\data" has no dot there and is kept whole.
        if (cut > 0 && m_startFolder.Mid(cut + 1).Find('.') >= 0)
            m_startFolder = m_startFolder.Left(cut);
        // Points into the member string, which must stay unchanged while the dialog runs.
        m_ofn.lpstrInitialDir = m_startFolder.c_str();
    }
    INT_PTR r = CFileDialog::DoModal();
    // Enabled before the focus is put back, because a disabled window can't take it.
    if (disable)
        owner->EnableWindow(TRUE);
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
    return r == IDOK ? IDOK : IDCANCEL;
}

} // namespace qivctrl

// --- folder browser -----------------------------------------------------------------------------

namespace {

// Borrows both strings; they have to outlive the folder dialog.
struct BrowseStart {
    const CString* title;
    const CString* folder;
};

int CALLBACK BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData)
{
    if (uMsg != BFFM_INITIALIZED || lpData == 0)
        return 0;
    // BFFM_INITIALIZED comes once the dialog's window exists, so title and selection can be set
    // now. TRUE marks the selection as a path string, not an item list.
    const auto* start = reinterpret_cast<const BrowseStart*>(lpData);
    ::SetWindowText(hwnd, start->title->c_str());
    ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(start->folder->c_str()));
    return 0;
}

} // namespace

// Returns 1 with the path in 'folder', 0 when nothing was chosen and -1 when the choice has no
// file system path; 'folder' changes only on 1.
int CPrmBrowseDir::BrowseDir(CWnd* owner, const CString& title, const CString& label, const CString& start,
                             int rootFolder, UINT flags, CString& folder)
{
    (void)rootFolder;  // the computer's drives: the whole file system here
    char name[260] = "";
    // Trimmed first, so that a backslash followed by blanks is at the end when the second helper
    // looks for it.
    const CString startFolder = PrmCmnDelLastYen(PrmCmnDelSpaceTabCrLf(start));
    BrowseStart data{&title, &startFolder};
    BROWSEINFO bi{};
    bi.hwndOwner = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    bi.pszDisplayName = name;
    bi.lpszTitle = label.c_str();
    bi.ulFlags = flags;
    bi.lpfn = BrowseCallbackProc;
    bi.lParam = reinterpret_cast<LPARAM>(&data);
    LPITEMIDLIST chosen = SHBrowseForFolder(&bi);
    if (chosen == nullptr)
        return 0;
    char path[MAX_PATH + 1] = "";
    const BOOL ok = SHGetPathFromIDList(chosen, path);
    // The item list is ours to free, and is freed before the check so that both outcomes release
    // it.
    CoTaskMemFree(chosen);
    if (!ok)
        return -1;
    folder = path;
    return 1;
}

// --- status notifier ------------------------------------------------------------------------------

CYvoSendStatus::CYvoSendStatus(HWND window, uint32_t id) : m_hWnd(window), m_id(id) { Send(1); }

// Pairs with the constructor: the window gets 1 when the notifier is made and 2 when it goes out
// of scope, on early returns too.
CYvoSendStatus::~CYvoSendStatus() { Send(2); }

// Only redirects later messages; the assignment itself sends nothing.
CYvoSendStatus& CYvoSendStatus::operator=(const CYvoSendStatus& other)
{
    m_hWnd = other.m_hWnd;
    m_id = other.m_id;
    return *this;
}

void CYvoSendStatus::SendStatus(long value) { Send(value); }

void CYvoSendStatus::Send(long value) const
{
    // SendMessage returns after the window has handled the status, so values arrive in the order
    // they were sent. Without a window the notifier stays silent.
    if (m_hWnd != nullptr)
        ::SendMessage(m_hWnd, WM_YVO_STATUS, static_cast<WPARAM>(m_id), static_cast<LPARAM>(value));
}
