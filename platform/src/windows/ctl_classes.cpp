// The class library's control objects: thin wrappers over the controls'
// messages, and the image list object.
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "plat/controls.h"
#include "plat/resource.h"
#include "windows/controls_internal.h"

// Method calls on control objects become window messages: arguments are packed into wParam and
// lParam, sent to the object's window, and the result is cast back. The state therefore lives in
// the control, and a wrapper needs a window first, usually from its Create. Owner drawing runs the
// other way: OnChildNotify receives the request and calls a virtual DrawItem or MeasureItem.
// CImageList differs, as it holds a list handle, calls the ImageList_ functions, and shares a
// table from handle to object, so that looking up a handle gives back the same object.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

template <class T>
LRESULT P(T v) {
    return reinterpret_cast<LRESULT>(v);
}
// Carries an address in an LPARAM. The control works on the caller's memory, so a struct or buffer
// passed this way must stay alive until SendMessage returns.
template <class T>
LPARAM L(T* v) {
    return reinterpret_cast<LPARAM>(v);
}

// Owner-drawn controls hear their WM_DRAWITEM / WM_MEASUREITEM from the parent.
BOOL OwnerNotify(CWnd* self, UINT message, LPARAM lParam, LRESULT* pResult,
                 void (*draw)(CWnd*, LPDRAWITEMSTRUCT), void (*measure)(CWnd*, LPMEASUREITEMSTRUCT)) {
    // Without a draw or measure function the message falls through to FALSE, which tells the
    // caller to pass it on to CWnd::OnChildNotify. The result slot is optional and is written only
    // when given.
    if (message == WM_DRAWITEM && draw) {
        draw(self, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult) *pResult = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM && measure) {
        measure(self, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        if (pResult) *pResult = TRUE;
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// --- CButton ----------------------------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // This is the class registered by RegisterButtonClass. The type bits of dwStyle decide which
    // kind of button is built.
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
// Returns more than the check value: BST_PUSHED and BST_FOCUS may be set too, so mask the result
// or use GetCheck to compare check states.
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
// Shows the button pressed or released; the check state stays as it is.
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, bHighlight); }
int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
// Sets the state without telling the parent, as BN_CLICKED comes only from clicks and BM_CLICK. A
// value of 2 (indeterminate) is kept only by three-state types.
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
// The low byte is wider than the type mask, so BS_ flags stored there come along with the type.
UINT CButton::GetButtonStyle() const { return static_cast<UINT>(GetStyle() & 0xFF); }
// The button accepts changes only between push and default push or among check box types, and its
// handler does not look at bRedraw.
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
// Returns the image that was set before, which stays the caller's to free. The button has one
// image slot, so after SetIcon the handle returned here is that icon's.
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, L(hBitmap)));
}
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}
HICON CButton::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, L(hIcon)));
}
HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON)); }
// Does nothing by default; a class for owner-drawn buttons overrides it, and without an override
// the request is answered but nothing is painted.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
// Takes the WM_DRAWITEM that the parent passes back to its sender. TRUE marks it as done;
// everything else goes to the base class.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult) *pResult = TRUE;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// --- CEdit -------------------------------------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
int CEdit::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, bModified); }
// The whole client area is reported, without asking the edit control; margins set with SetMargins
// are not taken off.
void CEdit::GetRect(LPRECT lpRect) const { GetClientRect(lpRect); }
// Start and end come packed in the low and high word, so this form suits only offsets that fit 16
// bits; the overload below has no such limit.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD a = 0, b = 0;
    // EM_GETSEL fills the two DWORDs through the pointers, one in wParam and one in lParam, so
    // offsets arrive in full and the packed result can be ignored.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), L(&b));
    nStartChar = static_cast<int>(a);
    nEndChar = static_cast<int>(b);
}
// EM_GETLINE reads the buffer's capacity from its first WORD. Callers of this overload must store
// it there themselves; the next overload does it for them.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), L(lpszBuffer)));
}
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
    // The capacity is written into the buffer itself, so there must be room for a two-byte WORD.
    // Sizes above 65535 are clamped, as 100000 would otherwise wrap to 34464. memcpy is used
    // because a char buffer need not be aligned for a WORD.
    if (!lpszBuffer || nMaxLength < 2) return 0;
    WORD cap = static_cast<WORD>(std::min(nMaxLength, 0xFFFF));
    std::memcpy(lpszBuffer, &cap, sizeof cap);
    return GetLine(nIndex, lpszBuffer);
}
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
int CEdit::LineIndex(int nLine) const {
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}
int CEdit::LineFromChar(int nIndex) const {
    return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
}
int CEdit::LineLength(int nLine) const {
    return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}
// The message takes its values in the opposite order to this method: characters in wParam, lines
// in lParam.
void CEdit::LineScroll(int nLines, int nChars) {
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines);
}
// Replaces the selected text, or inserts at the caret when nothing is selected. bCanUndo decides
// whether the edit can be undone.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, bCanUndo, L(lpszNewText));
}
// The cast to unsigned char prevents sign extension: where char is signed, the byte 0xA5 would
// otherwise arrive as a huge value instead of 165.
void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch)); }
TCHAR CEdit::GetPasswordChar() const { return static_cast<TCHAR>(SendMessage(EM_GETPASSWORDCHAR)); }
// Start is the low word and end the high word, both read as signed so that -1 survives: 0xFFFF0000
// gives start 0 and end -1, which selects everything. Offsets above 32767 turn negative here and
// need the two-int overload. The unnamed BOOL has no effect.
void CEdit::SetSel(DWORD dwSelection, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(dwSelection))),
                static_cast<short>(HIWORD(dwSelection)));
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
int CEdit::GetFirstVisibleLine() const { return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE)); }
void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
// Sends the same message as LimitText; only the parameter type differs.
void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_LIMITTEXT, nMax); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
// Both margins are always set, left in the low word and right in the high word. To change one
// alone, read the other from GetMargins first.
void CEdit::SetMargins(UINT nLeft, UINT nRight) {
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
DWORD CEdit::GetMargins() const { return static_cast<DWORD>(SendMessage(EM_GETMARGINS)); }
// Coordinates are signed 16-bit halves, because a character scrolled out of view lies at negative
// positions: a high word of 0xFFFB means y = -5.
CPoint CEdit::PosFromChar(UINT nChar) const {
    LRESULT r = SendMessage(EM_POSFROMCHAR, nChar);
    return CPoint(static_cast<short>(LOWORD(r)), static_cast<short>(HIWORD(r)));
}
// The result is passed on as the message gives it: EM_CHARFROMPOS puts the character index in the
// low word and the line in the high word, so callers must split it.
int CEdit::CharFromPos(CPoint pt) const {
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)));
}
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
// WM_CLEAR deletes the selected text only and leaves the clipboard alone; Cut is the one that
// copies as well.
void CEdit::Clear() { SendMessage(WM_CLEAR); }
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }

// --- CStatic ----------------------------------------------------------------------------------------------

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
// STM_SETICON carries the icon in wParam, unlike SetBitmap below, where STM_SETIMAGE has the kind
// in wParam and the handle in lParam. Both return the image that was set before.
HICON CStatic::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, L(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}
// Works like CButton's handler: an owner-drawn static gets its WM_DRAWITEM back from the parent
// and draws itself in DrawItem.
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult) *pResult = TRUE;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// --- CComboBox
// -----------------------------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // No caption is passed. Whether the box is simple, drop-down or a pure list is decided by the
    // CBS_ bits in dwStyle.
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// An index of -1 clears the selection. The cast to WPARAM keeps it as all one bits, which reads as
// -1 again on the other side.
int CComboBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL)); }
BOOL CComboBox::LimitText(int nMaxChars) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}
// Start and end share one LPARAM, so each has 16 bits; -1 travels as 0xFFFF. GetEditSel returns
// the pair packed the same way.
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
}
// An error comes back as CB_ERR turned unsigned, that is all one bits, so an item whose stored
// data is -1 cannot be told from a bad index.
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
// Uses the same value as GetItemData, seen as a pointer. The combo box stores only the number, so
// freeing what it points to is up to the program.
void* CComboBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CComboBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
// No capacity is sent along, so the buffer must hold GetLBTextLen(nIndex) + 1 characters.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), L(lpszText)));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    int n = GetLBTextLen(nIndex);
    // A negative length means the index is bad; the string is emptied so that no old text is left
    // in it.
    if (n < 0) {
        rString.Empty();
        return;
    }
    // One extra byte holds the NUL that the control writes: a text of length 5 needs 6. The
    // CString is then built with the explicit length n, without the terminator.
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    GetLBText(nIndex, buf.data());
    rString = CString(buf.data(), n);
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
// With CB_SETITEMHEIGHT the index -1 means the selection field, not a list item.
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return static_cast<int>(
        SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(cyItemHeight)));
}
int CComboBox::GetItemHeight(int nIndex) const {
    return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}
// The search begins after nIndexStart and wraps round to the top, so -1 covers the list from its
// first item. The whole text must match, whereas FindString is content with a matching beginning.
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), L(lpszFind)));
}
int CComboBox::GetTopIndex() const { return static_cast<int>(SendMessage(CB_GETTOPINDEX)); }
int CComboBox::SetTopIndex(int nIndex) {
    return static_cast<int>(SendMessage(CB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, bShowIt); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
// The rectangle of the dropped list is given in screen coordinates, so convert it before using it
// within the parent.
void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, L(lprect));
}
int CComboBox::GetDroppedWidth() const { return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH)); }
int CComboBox::SetDroppedWidth(UINT nWidth) {
    return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, nWidth));
}
// Returns the index the string got. In a sorted box that need not be the last one, so use the
// result for SetItemData instead of assuming GetCount() - 1.
int CComboBox::AddString(LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, L(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
// Puts the string exactly at nIndex even in a sorted box, and appends it for -1.
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), L(lpszString)));
}
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), L(lpszString)));
}
// Finds an item by the beginning of its text and selects it in one message; a result of -1 means
// nothing matched and the selection is unchanged.
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), L(lpszString)));
}
void CComboBox::Clear() { SendMessage(WM_CLEAR); }
void CComboBox::Copy() { SendMessage(WM_COPY); }
void CComboBox::Cut() { SendMessage(WM_CUT); }
void CComboBox::Paste() { SendMessage(WM_PASTE); }
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
// Leaving the struct untouched keeps the height that was filled in before the call; override this
// to give items a height of their own.
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// The lambdas capture nothing, so they convert to the plain function pointers OwnerNotify takes.
// The downcast holds because this very object is passed as self, and the virtual call reaches an
// override in a derived class.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (OwnerNotify(
            this, message, lParam, pResult,
            [](CWnd* s, LPDRAWITEMSTRUCT d) { static_cast<CComboBox*>(s)->DrawItem(d); },
            [](CWnd* s, LPMEASUREITEMSTRUCT m) { static_cast<CComboBox*>(s)->MeasureItem(m); }))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// --- CListBox
// ------------------------------------------------------------------------------------------------

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
// The extent is in pixels and is what a horizontal scroll bar can reach; the program must measure
// its widest text and set it.
void CListBox::SetHorizontalExtent(int cxExtent) {
    SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent));
}
int CListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex) {
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
// As with combo boxes, a failure shows as all one bits and looks the same as stored data of -1.
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CListBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CListBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<int>(SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), L(lpRect)));
}
int CListBox::GetSel(int nIndex) const {
    return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex)));
}
// The buffer's size is unknown to the control; provide GetTextLen(nIndex) + 1 characters or use
// the CString overload.
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), L(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const {
    int n = GetTextLen(nIndex);
    // An invalid index gives a negative length, which must be caught before it is turned into a
    // buffer size; the caller then gets an empty string.
    if (n < 0) {
        rString.Empty();
        return;
    }
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    GetText(nIndex, buf.data());
    rString = CString(buf.data(), n);
}
int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return static_cast<int>(
        SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(cyItemHeight)));
}
int CListBox::GetItemHeight(int nIndex) const {
    return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), L(lpszFind)));
}
int CListBox::GetCaretIndex() const { return static_cast<int>(SendMessage(LB_GETCARETINDEX)); }
// With bScroll FALSE the list scrolls until the item is fully visible; with TRUE partly visible is
// enough.
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
    return static_cast<int>(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), bScroll));
}
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
// LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of the arguments here.
// It is meant for multiple-selection lists, where index -1 addresses all items.
int CListBox::SetSel(int nIndex, BOOL bSelect) {
    return static_cast<int>(SendMessage(LB_SETSEL, bSelect, nIndex));
}
int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
// At most nMaxItems indices are written, so rgIndex needs room for that many; GetSelCount tells
// how many there are.
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
    return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), L(rgIndex)));
}
int CListBox::AddString(LPCTSTR lpszItem) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, L(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), L(lpszItem)));
}
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
    return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), L(lpszItem)));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
    return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), L(lpszItem)));
}
// The answer is packed: the low word is the nearest item and a nonzero high word says the point
// lies outside the client area. Check bOutside before trusting the index as a hit; only indices up
// to 65535 fit.
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
    LRESULT r = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    bOutside = HIWORD(r) != 0;
    return LOWORD(r);
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Measure requests are sent back as well as draw requests, so a derived list box can set its item
// height and paint its items in one class.
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (OwnerNotify(
            this, message, lParam, pResult,
            [](CWnd* s, LPDRAWITEMSTRUCT d) { static_cast<CListBox*>(s)->DrawItem(d); },
            [](CWnd* s, LPMEASUREITEMSTRUCT m) { static_cast<CListBox*>(s)->MeasureItem(m); }))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// --- CScrollBar
// --------------------------------------------------------------------------------------------------

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}
// The leading :: picks the API function; without it the method would call itself. SB_CTL says that
// the window is the scroll bar itself, not a window with bars on its edges.
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
    ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
}
void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) {
    return static_cast<BOOL>(SendMessage(SBM_ENABLE_ARROWS, nArrowFlags));
}
// The API returns the resulting scroll position, which may well be 0, so it is dropped and success
// is reported instead.
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
    if (!lpScrollInfo) return FALSE;
    // nMask replaces whatever mask the caller had in the struct; the other fields go in as the
    // caller left them, so cbSize has to be set before the call.
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}
// The highest position a user can reach is one page short of the range's end: with range 0 to 100
// and page 10 it is 100 - 9 = 91, and without a page it is 100. A page larger than the range, such
// as 10 for 0 to 5, would give -4 and is raised to nMin.
int CScrollBar::GetScrollLimit() {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    ::GetScrollInfo(m_hWnd, SB_CTL, &si);
    int limit = si.nMax - (si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0);
    return limit < si.nMin ? si.nMin : limit;
}

// --- CSpinButtonCtrl
// -------------------------------------------------------------------------------------------------

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// nAccel is the number of entries in the array at pAccel, which the control reads during the call.
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel) {
    return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), L(pAccel)));
}
UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const {
    return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(nAccel), L(pAccel)));
}
int CSpinButtonCtrl::SetBase(int nBase) {
    return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase)));
}
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
// Passing null removes the buddy. The result is the object of the buddy before, not the new one.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy ? pWndBuddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}
// The position travels in 16 bits both ways. The cast to short restores the sign of the old
// position, so 0xFFFD becomes -3; a new position of 70000 would be cut to 4464, and SetPos32 is
// the one to use for such values.
int CSpinButtonCtrl::SetPos(int nPos) {
    return static_cast<int>(static_cast<short>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))));
}
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
int CSpinButtonCtrl::SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const {
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, L(lpbError)));
}
// UDM_SETRANGE wants the upper limit in the low word and the lower limit in the high word, the
// reverse of the progress bar's message. The range 0 to 100 is sent as 0x00000064.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) {
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower));
}
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE)); }
// Undoes the packing of SetRange with the lower limit in the high word. The short casts keep
// negative limits: for -50 to 50 the words are 0xFFCE and 0x0032. Limits beyond 16 bits need
// GetRange32.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    DWORD r = GetRange();
    lower = static_cast<short>(HIWORD(r));
    upper = static_cast<short>(LOWORD(r));
}
// Both limits are written through pointers, so the full 32 bits arrive and there is no result to
// unpack.
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), L(&upper));
}

// --- CProgressCtrl
// ------------------------------------------------------------------------------------------------------

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// Lower limit in the low word here, unlike CSpinButtonCtrl::SetRange; swapping the two would turn
// the range round.
void CProgressCtrl::SetRange(short nLower, short nUpper) {
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}
void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
void CProgressCtrl::GetRange(int& nLower, int& nUpper) {
    // The message returns just one limit by value, so both are read from the struct. It starts at
    // zero, which gives 0 and 0 if the control fills nothing in.
    PBRANGE r{0, 0};
    SendMessage(PBM_GETRANGE, TRUE, L(&r));
    nLower = r.iLow;
    nUpper = r.iHigh;
}
int CProgressCtrl::GetPos() { return static_cast<int>(SendMessage(PBM_GETPOS)); }
// Moves relative to the current position and returns the position before the move.
int CProgressCtrl::OffsetPos(int nPos) {
    return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos)));
}
int CProgressCtrl::SetPos(int nPos) {
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos)));
}
int CProgressCtrl::SetStep(int nStep) {
    return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep)));
}
// Advances by the amount given to SetStep and starts over from the lower limit once the upper one
// is passed.
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

// --- CTreeCtrl
// -----------------------------------------------------------------------------------------------------------

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// TVM_GETITEMRECT takes the item handle in the memory where it will put the answer. The handle is
// written over the start of the RECT, covering left and top when handles are 64 bits wide, so
// anything the caller had there is lost. A null rectangle is refused because there would be
// nowhere to put the handle.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    if (!lpRect) return FALSE;
    *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
    return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, bTextOnly, L(lpRect)));
}
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(SendMessage(TVM_GETINDENT)); }
void CTreeCtrl::SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }
// Goes through FromHandle, so the list the program attached itself comes back as its own
// CImageList, and other lists get a wrapper that the caller must not delete.
CImageList* CTreeCtrl::GetImageList(int nImageList) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(nImageList))));
}
// Returns the list used before, or null if there was none. The tree is given the bare handle, and
// ~CImageList destroys its list, so pImageList has to live as long as the tree shows its images.
// Pass null to take the list away.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                                                 pImageList ? L(pImageList->m_hImageList) : 0)));
}
// The common path for the lookups below: nCode names the relation and hItem the starting point.
// Lookups that concern the tree as a whole, such as root, selection or drop target, pass a null
// item. A null result means there is no such item.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, L(hItem)));
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_NEXTVISIBLE);
}
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE);
}
HTREEITEM CTreeCtrl::GetLastVisibleItem() const { return GetNextItem(nullptr, TVGN_LASTVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, L(pItem)));
}
// The text is copied into a local buffer, so at most 4095 bytes and the NUL come back and longer
// text is cut. An invalid item gives an empty string, the same as an item without text.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    char buf[4096] = {};
    TVITEM it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = hItem;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    if (!GetItem(&it)) return CString();
    return CString(buf);
}
BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEM it{};
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    it.hItem = hItem;
    // On failure both output values keep what the caller had in them, so check the result before
    // using them.
    if (!GetItem(&it)) return FALSE;
    nImage = it.iImage;
    nSelectedImage = it.iSelectedImage;
    return TRUE;
}
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}
// Returns 0 on failure, which looks the same as an item whose data is 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEM it{};
    it.mask = TVIF_PARAM | TVIF_HANDLE;
    it.hItem = hItem;
    return GetItem(&it) ? static_cast<DWORD_PTR>(it.lParam) : 0;
}
BOOL CTreeCtrl::SetItem(TVITEM* pItem) { return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, L(pItem))); }
// Only the fields named in nMask take effect; the others may hold anything. TVIF_HANDLE is added
// here, so callers never pass it. The const_cast is needed because the same struct also serves for
// reading text, where pszText is an output buffer.
BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam) {
    TVITEM it{};
    it.mask = nMask | TVIF_HANDLE;
    it.hItem = hItem;
    it.pszText = const_cast<LPSTR>(lpszItem);
    it.iImage = nImage;
    it.iSelectedImage = nSelectedImage;
    it.state = nState;
    it.stateMask = nStateMask;
    it.lParam = lParam;
    return SetItem(&it);
}
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
    // The zeros are placeholders: with TVIF_TEXT alone the control leaves image, state and data as
    // they are.
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}
BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}
// nStateMask chooses the bits that change and nState gives their values. With TVIS_BOLD in the
// mask and 0 as state, bold goes off and the other bits stay.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
}
BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(dwData));
}
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TVITEM it{};
    it.mask = TVIF_CHILDREN | TVIF_HANDLE;
    it.hItem = hItem;
    // Any nonzero value counts as having children; an item that cannot be read counts as having
    // none.
    return GetItem(&it) && it.cChildren != 0;
}
// The editor exists only while a label is being edited, so fetch it anew each time instead of
// keeping the pointer.
CEdit* CTreeCtrl::GetEditControl() const {
    return plat::FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)));
}
UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT)); }
SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight) {
    return static_cast<SHORT>(SendMessage(TVM_SETITEMHEIGHT, static_cast<WPARAM>(cyHeight)));
}
SHORT CTreeCtrl::GetItemHeight() const { return static_cast<SHORT>(SendMessage(TVM_GETITEMHEIGHT)); }
HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, L(lpInsertStruct)));
}
// All shorter overloads end up here. The struct starts zeroed and only the fields named in nMask
// are used. hInsertAfter is a sibling under hParent or one of the special places such as TVI_LAST
// or TVI_SORT.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT is{};
    is.hParent = hParent;
    is.hInsertAfter = hInsertAfter;
    is.item.mask = nMask;
    is.item.pszText = const_cast<LPSTR>(lpszItem);
    is.item.iImage = nImage;
    is.item.iSelectedImage = nSelectedImage;
    is.item.state = nState;
    is.item.stateMask = nStateMask;
    is.item.lParam = lParam;
    return InsertItem(&is);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    // The mask must name both images; without TVIF_SELECTEDIMAGE the second index would be
    // ignored.
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, L(hItem)));
}
// There is no separate message for this: deleting TVI_ROOT removes every item.
BOOL CTreeCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, L(TVI_ROOT))); }
// nCode chooses between expanding, collapsing and toggling; the result says whether anything
// changed.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, L(hItem)));
}
// One message serves three purposes by nCode: moving the selection, marking a drop target, or
// scrolling an item to the top. The methods below just fix the code.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, L(hItem)));
}
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
// Gives the Edit child that lies over the label. It goes away when editing ends, so do not keep
// the pointer beyond that.
CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
    return plat::FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(TVM_EDITLABEL, 0, L(hItem))));
}
// TRUE throws the typed text away and FALSE saves it; note that the internal EndLabelEdit has its
// flag the other way round.
BOOL CTreeCtrl::EndEditLabelNow(BOOL fCancelWithoutSave) {
    return static_cast<BOOL>(SendMessage(TVM_ENDEDITLABELNOW, fCancelWithoutSave));
}
// The point is in the tree's client coordinates. The answer is null when no item is there, and the
// flags, which are optional, tell whether label, icon, button or empty space was hit.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TVHITTESTINFO hi{pt, 0, nullptr};
    HTREEITEM h = HitTest(&hi);
    if (pFlags) *pFlags = hi.flags;
    return h;
}
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, L(pHitTestInfo)));
}
// The control makes a new list for the drag, and the CImageList that takes it over belongs to the
// caller. Deleting that object after the drag also destroys the list, through the destructor.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem) {
    auto h = reinterpret_cast<HIMAGELIST>(SendMessage(TVM_CREATEDRAGIMAGE, 0, L(hItem)));
    if (!h) return nullptr;
    auto* list = new CImageList;
    list->Attach(h);
    return list;
}
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, L(hItem)));
}
// The struct names the parent whose children are sorted, the compare function and a value passed
// to it. The function receives the items' data values, not their handles.
BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, L(pSort)));
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, L(hItem)));
}

// --- CListCtrl
// ------------------------------------------------------------------------------------------------------------

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetBkColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
CImageList* CListCtrl::GetImageList(int nImageList) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageList))));
}
// Works as for trees, with nImageListType choosing large, small or state images. The old list is
// returned, and the new one must outlive its use by the control.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                                                 pImageList ? L(pImageList->m_hImageList) : 0)));
}
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
BOOL CListCtrl::GetItem(LVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, L(pItem)));
}
BOOL CListCtrl::SetItem(const LVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
// The item is addressed by row and column, so no handle flag is added as in the tree. Only fields
// named in nMask are changed.
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam) {
    LVITEM it{};
    it.mask = nMask;
    it.iItem = nItem;
    it.iSubItem = nSubItem;
    it.pszText = const_cast<LPSTR>(lpszItem);
    it.iImage = nImage;
    it.state = nState;
    it.stateMask = nStateMask;
    it.lParam = lParam;
    return SetItem(&it);
}
// The search starts after nItem, so -1 includes item 0. The flags limit it, for example to
// selected items, and -1 is the answer when none is left.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags));
}
// A POSITION is the item index plus one, since index 0 would otherwise be the null that means the
// end.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(i) + 1);
}
// Returns the item of pos and moves pos on to the next selected one. With items 0 and 3 selected,
// pos starts as 1; the first call returns 0 and sets 4, the second returns 3 and sets null. pos
// must not be null on entry. The next index is found before returning, so deselecting the returned
// item does no harm, but deleting it shifts the index already held in pos.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int i = static_cast<int>(reinterpret_cast<intptr_t>(pos)) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(next) + 1);
    return i;
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    if (!lpRect) return FALSE;
    // LVM_GETITEMRECT reads from left which part is wanted (whole item, icon or label) and then
    // overwrites it with the answer.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), L(lpRect)));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) {
    // The rectangle carries the question in: the column in top and the wanted part in left. Both
    // are overwritten by the result, so ref need not be set before the call.
    ref.top = iSubItem;
    ref.left = nArea;
    return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem),
                                         reinterpret_cast<LPARAM>(static_cast<RECT*>(&ref))));
}
int CListCtrl::GetStringWidth(LPCTSTR lpsz) const {
    return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTH, 0, L(lpsz)));
}
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(nCol), L(pColumn)));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) {
    return static_cast<BOOL>(
        SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
int CListCtrl::GetColumnWidth(int nCol) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}
// The width goes through 16 bits. The special value LVSCW_AUTOSIZE (-1) travels as 0xFFFF in the
// low word.
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), L(pItem)));
}
// nMask selects the bits to change, so SetItemState(i, 0, LVIS_SELECTED) deselects item i and
// leaves its focus alone. The message needs only the two state fields; an index of -1 applies the
// change to all items.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM it{};
    it.state = nState;
    it.stateMask = nMask;
    return SetItemState(nItem, &it);
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // Text beyond 4095 bytes is cut. The buffer starts zeroed, so when nothing is copied the
    // result is an empty string and the return value need not be checked.
    char buf[4096] = {};
    GetItemText(nItem, nSubItem, buf, sizeof buf);
    return CString(buf);
}
// The row goes in wParam and the column in the struct; LVM_GETITEMTEXT needs no mask. nLen counts
// the NUL, and the result is the length copied.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
    LVITEM it{};
    it.iSubItem = nSubItem;
    it.pszText = lpszText;
    it.cchTextMax = nLen;
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), L(&it)));
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEM it{};
    it.iSubItem = nSubItem;
    it.pszText = const_cast<LPSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), L(&it)));
}
// Data belongs to the whole row, so it is set on column 0; SortItems hands these values to its
// compare function.
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(dwData));
}
// An item that cannot be read gives 0, just like one whose data was never set.
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEM it{};
    it.mask = LVIF_PARAM;
    it.iItem = nItem;
    return GetItem(&it) ? static_cast<DWORD_PTR>(it.lParam) : 0;
}
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int iIndex) {
    return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, iIndex));
}
// A mask of 0 in wParam makes the message replace the whole set, so styles missing from dwNewStyle
// are switched off. To add one, pass GetExtendedStyle() | LVS_EX_FULLROWSELECT.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}
DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}
CEdit* CListCtrl::GetEditControl() const {
    return plat::FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)));
}
int CListCtrl::InsertItem(const LVITEM* pItem) {
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    // The full overload takes state and state mask before the image, so nImage is the next to last
    // argument here.
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}
// Returns the index the item received, which in a sorted list may differ from nItem; use the
// result to set further columns. Fields not named in nMask are ignored.
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    LVITEM it{};
    it.mask = nMask;
    it.iItem = nItem;
    it.pszText = const_cast<LPSTR>(lpszItem);
    it.state = nState;
    it.stateMask = nStateMask;
    it.iImage = nImage;
    it.lParam = lParam;
    return InsertItem(&it);
}
BOOL CListCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
// The search starts after nStart, so -1 looks from the first item. The flags in the struct say
// whether text, part of it, or the item data is compared.
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const {
    return static_cast<int>(SendMessage(LVM_FINDITEM, static_cast<WPARAM>(nStart), L(pFindInfo)));
}
int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const {
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, L(pHitTestInfo)));
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    // Starts as a miss: the item field is -1 until the control finds one. The point is in client
    // coordinates.
    LVHITTESTINFO hi{pt, 0, -1, 0};
    int i = HitTest(&hi);
    if (pFlags) *pFlags = hi.flags;
    return i;
}
// Also fills iSubItem, so unlike HitTest it tells which column was hit.
int CListCtrl::SubItemHitTest(LPLVHITTESTINFO pInfo) {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, L(pInfo)));
}
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}
// Distances are in pixels, horizontal in wParam and vertical in lParam; in report view vertical
// scrolling goes by whole lines.
BOOL CListCtrl::Scroll(CSize size) {
    return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy));
}
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast));
}
BOOL CListCtrl::Update(int nItem) {
    return static_cast<BOOL>(SendMessage(LVM_UPDATE, static_cast<WPARAM>(nItem)));
}
CEdit* CListCtrl::EditLabel(int nItem) {
    return plat::FromHandleAs<CEdit>(
        reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, static_cast<WPARAM>(nItem))));
}
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) {
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
// For width and subitem, -1 means not given, and the field is then left out of the mask so that
// the control uses its default. A width of 0 is a real value and makes a hidden column. With width
// 100 and subitem -1 the mask holds text, format and width.
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMN c{};
    c.mask = LVCF_TEXT | LVCF_FMT;
    c.pszText = const_cast<LPSTR>(lpszColumnHeading);
    c.fmt = nFormat;
    if (nWidth != -1) {
        c.mask |= LVCF_WIDTH;
        c.cx = nWidth;
    }
    if (nSubItem != -1) {
        c.mask |= LVCF_SUBITEM;
        c.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &c);
}
BOOL CListCtrl::DeleteColumn(int nCol) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
}
// lpPoint receives the place of the image's upper left corner. The returned object is the caller's
// to delete, which also destroys the drag list.
CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint) {
    auto h = reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_CREATEDRAGIMAGE, static_cast<WPARAM>(nItem), L(lpPoint)));
    if (!h) return nullptr;
    auto* list = new CImageList;
    list->Attach(h);
    return list;
}
// The extra value goes in wParam and the function in lParam. The function compares the items' data
// values, not their indices, so give the items data first. Indices held from before the sort no
// longer fit.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    return static_cast<BOOL>(
        SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

// --- CTabCtrl
// ------------------------------------------------------------------------------------------------------

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}
CImageList* CTabCtrl::GetImageList() const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}
// Hands over the bare handle and returns the list used before. The tab control has one image list,
// so no type is needed; pImageList must stay alive while its images are shown.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TCM_SETIMAGELIST, 0, pImageList ? L(pImageList->m_hImageList) : 0)));
}
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
// The caller's mask decides what is filled in; for text, pszText and cchTextMax must describe a
// buffer beforehand.
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEM, static_cast<WPARAM>(nItem), L(pTabCtrlItem)));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(nItem), L(pTabCtrlItem)));
}
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), L(lpRect)));
}
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
// Returns the tab selected before. A change made by TCM_SETCURSEL sends no TCN_ notifications, so
// the program must switch its pages itself.
int CTabCtrl::SetCurSel(int nItem) {
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem)));
}
void CTabCtrl::SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem)); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
// Width and height are packed in 16 bits each, and the previous size comes back in the same form.
CSize CTabCtrl::SetItemSize(CSize size) {
    LRESULT r = SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return CSize(LOWORD(r), HIWORD(r));
}
void CTabCtrl::SetPadding(CSize size) { SendMessage(TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }
int CTabCtrl::GetRowCount() const { return static_cast<int>(SendMessage(TCM_GETROWCOUNT)); }
int CTabCtrl::SetMinTabWidth(int cx) { return static_cast<int>(SendMessage(TCM_SETMINTABWIDTH, 0, cx)); }
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<LONG>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(nItem), L(pTabCtrlItem)));
}
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
}
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}
// The position goes in wParam, as TCITEM has no field for it. The result is the index of the new
// tab, or -1.
LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam) {
    TCITEM it{};
    it.mask = nMask;
    it.pszText = const_cast<LPSTR>(lpszItem);
    it.iImage = nImage;
    it.lParam = lParam;
    return InsertItem(nItem, &it);
}
BOOL CTabCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
// Changes the rectangle in place. TRUE turns a page area into the window size needed for it, FALSE
// turns the window's rectangle into the area left for a page.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, bLarger, L(lpRect)); }
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const {
    return static_cast<int>(SendMessage(TCM_HITTEST, 0, L(pHitTestInfo)));
}

// --- CToolTipCtrl
// -----------------------------------------------------------------------------------------------------

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    // The tip is a pop-up without text, size or ID at first; it gets its size when a tip is shown.
    // pParentWnd becomes its owner.
    return CWnd::CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | dwStyle, 0, 0, 0, 0,
                          pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr);
}
void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    // Without a rectangle and without an ID the tool is the whole window: TTF_IDISHWND is set and
    // the window handle serves as the ID. With either of them the tool is an area in pWnd known by
    // nIDTool. DelTool and UpdateTipText find whole-window tools by the same rule, an ID of 0
    // meaning the handle.
    ti.uFlags = lpRectTool || nIDTool ? 0 : TTF_IDISHWND;
    ti.uId = ti.uFlags & TTF_IDISHWND ? reinterpret_cast<UINT_PTR>(ti.hwnd) : nIDTool;
    // An area tool given by ID alone covers the client area as it is now; it does not follow a
    // later resize, for which SetToolRect is there.
    if (lpRectTool)
        ti.rect = *lpRectTool;
    else if (pWnd)
        pWnd->GetClientRect(&ti.rect);
    ti.lpszText = const_cast<LPSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, L(&ti)));
}
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    // Strings are cut at 511 bytes, and a missing one leaves the tip text empty. The buffer ends
    // with this call, so the control has to take its own copy of the text.
    char buf[512] = {};
    LoadString(nullptr, nIDText, buf, sizeof buf);
    return AddTool(pWnd, buf, lpRectTool, nIDTool);
}
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    // Must match the ID that AddTool stored: the window handle for a whole-window tool, nIDTool
    // otherwise.
    ti.uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(ti.hwnd);
    SendMessage(TTM_DELTOOL, 0, L(&ti));
}
void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    char buf[1024] = {};
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    ti.uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(ti.hwnd);
    ti.lpszText = buf;
    // wParam tells the control the size of the buffer, so longer tips are cut. An unknown tool
    // leaves the zeroed buffer and gives an empty string.
    SendMessage(TTM_GETTEXT, sizeof buf, L(&ti));
    str = buf;
}
BOOL CToolTipCtrl::GetToolInfo(TOOLINFO* lpToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const {
    if (!lpToolInfo) return FALSE;
    // Window and ID are overwritten to name the tool; cbSize and, if the text is wanted, lpszText
    // must be set by the caller.
    lpToolInfo->hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    lpToolInfo->uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(lpToolInfo->hwnd);
    return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFO, 0, L(lpToolInfo)));
}
void CToolTipCtrl::SetToolInfo(TOOLINFO* lpToolInfo) { SendMessage(TTM_SETTOOLINFO, 0, L(lpToolInfo)); }
// Uses nIDTool as it is, with no fallback to the window handle, because rectangles matter for area
// tools only. A null rectangle is sent as an empty one.
void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    ti.uId = nIDTool;
    if (lpRect) ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECT, 0, L(&ti));
}
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
// Tips depend on mouse messages seen by their tools, so a program that relays them calls this from
// its message loop before dispatching.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, L(lpMsg)); }
void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    // A wParam of 0 is TTDT_AUTOMATIC: the control derives its other delays from this one value.
    SendMessage(TTM_SETDELAYTIME, 0, static_cast<LPARAM>(nDelay));
}
void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    ti.uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(ti.hwnd);
    ti.lpszText = const_cast<LPSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXT, 0, L(&ti));
}
void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool) {
    char buf[512] = {};
    LoadString(nullptr, nIDText, buf, sizeof buf);
    UpdateTipText(buf, pWnd, nIDTool);
}
// Setting a width also lets tips break into several lines; -1 goes back to a single line. The old
// width is returned.
int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }
void CToolTipCtrl::Update() { SendMessage(TTM_UPDATE); }

// --- CImageList
// ----------------------------------------------------------------------------------------------------------

namespace {
// Maps each list handle to the one object standing for it. The map is allocated once and never
// freed, so it still exists when CImageList objects with static lifetime are destroyed at exit and
// call Detach.
std::map<HIMAGELIST, CImageList*>& Wrappers() {
    static auto* w = new std::map<HIMAGELIST, CImageList*>;
    return *w;
}
// The wrappers FromHandle made itself: they belong to the table, not to a
// caller, so the table deletes them when their list is gone.
std::set<CImageList*>& OwnedWrappers() {
    static auto* w = new std::set<CImageList*>;
    return *w;
}
}  // namespace

CScrollBar* plat::ScrollBarOf(HWND hWnd) { return plat::FromHandleAs<CScrollBar>(hWnd); }

// Destroys the list along with the object. To keep the list alive, call Detach first.
CImageList::~CImageList() { DeleteImageList(); }
HIMAGELIST CImageList::GetSafeHandle() const { return m_hImageList; }
// The same handle gives the same object each time, whether the program attached it or it was made
// here. Callers must not delete the result, as it belongs either to the table or to whoever
// attached it.
CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
    if (!hImageList) return nullptr;
    auto& w = Wrappers();
    auto it = w.find(hImageList);
    if (!plat::wnd::detail::IsImageList(hImageList)) {
        // A list destroyed behind the wrapper's back: the wrapper goes too,
        // and is deleted when the table made it (an attached one belongs
        // to its owner).
        if (it != w.end()) {
            CImageList* stale = it->second;
            // The entry is taken out before the delete, so the table never points to a deleted
            // object.
            w.erase(it);
            if (OwnedWrappers().erase(stale)) {
                // Cleared so that the destructor does not destroy the handle again: that list has
                // already gone.
                stale->m_hImageList = nullptr;
                delete stale;
            }
        }
        return nullptr;
    }
    if (it != w.end()) return it->second;
    // A wrapper that lives for the run and never destroys the list.
    auto* list = new CImageList;
    // Set directly, and the object is noted in OwnedWrappers below, which is how a later call
    // knows that it may delete it.
    list->m_hImageList = hImageList;
    w[hImageList] = list;
    OwnedWrappers().insert(list);
    return list;
}
// Takes over the list: from now on FromHandle returns this object and the destructor destroys the
// list. It refuses when a list is already held or the handle is null, so the Create methods report
// a failed creation as FALSE just by calling it.
BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (m_hImageList || !hImageList) return FALSE;
    m_hImageList = hImageList;
    Wrappers()[hImageList] = this;
    return TRUE;
}
HIMAGELIST CImageList::Detach() {
    HIMAGELIST h = m_hImageList;
    if (h) {
        auto it = Wrappers().find(h);
        // The entry is removed only if it points to this object, since another one may have been
        // attached to the same handle since.
        if (it != Wrappers().end() && it->second == this) Wrappers().erase(it);
    }
    m_hImageList = nullptr;
    // The list is not destroyed; from here on the caller is responsible for it.
    return h;
}
// Call it on an object that holds no list yet, because Attach does not replace one.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}
BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    // The bitmap is a strip of images side by side, cut every cx pixels: a strip 64 wide with cx
    // 16 gives 4 images. Pixels of colour crMask become transparent.
    return Attach(
        ImageList_LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask));
}
BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
    return Attach(ImageList_LoadBitmap(AfxGetResourceHandle(), lpszBitmapID, cx, nGrow, crMask));
}
// Detach comes first, so the table no longer names the list when it is destroyed. A second call
// finds no handle and returns FALSE, which also makes the destructor harmless after an explicit
// call.
BOOL CImageList::DeleteImageList() {
    HIMAGELIST h = Detach();
    return h ? ImageList_Destroy(h) : FALSE;
}
int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
// Returns the index of the first image added, or -1. The mask may be left out for a list without
// one; the images are copied, so the bitmaps remain the caller's.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return ImageList_Add(m_hImageList, pbmImage ? static_cast<HBITMAP>(pbmImage->m_hObject) : nullptr,
                         pbmMask ? static_cast<HBITMAP>(pbmMask->m_hObject) : nullptr);
}
// Makes the mask from the bitmap itself: pixels of colour crMask become transparent.
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return ImageList_AddMasked(m_hImageList, pbmImage ? static_cast<HBITMAP>(pbmImage->m_hObject) : nullptr,
                               crMask);
}
// Index -1 makes the replace function append the icon instead.
int CImageList::Add(HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, -1, hIcon); }
// Images after nImage move down by one, so indices held by tree or list items then point to other
// pictures. An index of -1 removes all images.
BOOL CImageList::Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
    return ImageList_Replace(m_hImageList, nImage,
                             pbmImage ? static_cast<HBITMAP>(pbmImage->m_hObject) : nullptr,
                             pbmMask ? static_cast<HBITMAP>(pbmMask->m_hObject) : nullptr);
}
int CImageList::Replace(int nImage, HICON hIcon) {
    return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}
// Creates a new icon for each call; the caller frees it with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) { return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return ImageList_Draw(m_hImageList, nImage, pDC ? pDC->m_hDC : nullptr, pt.x, pt.y, nStyle);
}
BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot) {
    return ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}
// Only one image is dragged at a time, which is why the methods that move and end the drag are
// static. The usual order is BeginDrag, DragEnter, DragMove for each mouse move, DragLeave and
// EndDrag. The hot spot counts from the image's upper left corner.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}
void PASCAL CImageList::EndDrag() { ImageList_EndDrag(); }
BOOL PASCAL CImageList::DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
// Hide the image before repainting the window under it and show it again afterwards, or the
// drawing and the drag image spoil each other.
BOOL PASCAL CImageList::DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
// The point counts from the window's upper left corner, not from its client area. A null window
// stands for the whole screen, with screen coordinates.
BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    return ImageList_DragEnter(pWndLock ? pWndLock->m_hWnd : nullptr, point.x, point.y);
}
BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock) {
    return ImageList_DragLeave(pWndLock ? pWndLock->m_hWnd : nullptr);
}
// The list belongs to the running drag, so it comes back through FromHandle and must not be
// deleted by the caller. Both points are filled in if given: the drag position and the hot spot.
CImageList* PASCAL CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot) {
    return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot));
}
