// In-place cell editing of a report list view.
#include "listedit.h"

#include <algorithm>
#include <cstddef>

// --- CListCtrlItem ---------------------------------------------------------------------------

int CListCtrlItem::GetCellType(int column) const {
    // Columns never given a type count as LISTCELL_FIXED, so the list only has to grow as far as
    // the last typed column.
    if (column < 0 || static_cast<size_t>(column) >= m_types.size()) return LISTCELL_FIXED;
    return m_types[static_cast<size_t>(column)];
}

void CListCtrlItem::SetCellType(int column, int type) {
    if (column < 0) return;
    // Setting column 3 on an empty record makes columns 0 to 2 LISTCELL_FIXED.
    if (static_cast<size_t>(column) >= m_types.size()) m_types.resize(static_cast<size_t>(column) + 1, LISTCELL_FIXED);
    m_types[static_cast<size_t>(column)] = type;
}

// --- CListCmbBox ----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CListCmbBox, CComboBox)

BEGIN_MESSAGE_MAP(CListCmbBox, CComboBox)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropdown)
    ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelendok)
END_MESSAGE_MAP()

void CListCmbBox::AskEnd(BOOL cancel) {
    // The request is posted, not sent, because ending the edit destroys this box, which is still
    // inside its own message handler here. The serial number tells the list which edit is meant.
    if (m_pListCtrl && m_pListCtrl->m_hWnd)
        m_pListCtrl->PostMessage(CListCtrlEdit::kEndCellEdit, m_nEditSerial, cancel ? 1 : 0);
}

void CListCmbBox::OnKillFocus(CWnd* pNewWnd) {
    CComboBox::OnKillFocus(pNewWnd);
    // Leaving the box keeps the choice; only Esc drops it.
    AskEnd(FALSE);
}

void CListCmbBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
        AskEnd(nChar == VK_ESCAPE);
        // The base class must not see these two keys, since the edit is about to end.
        return;
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Enter and Esc belong to the edit, not to a dialog around the list.
UINT CListCmbBox::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

BOOL CListCmbBox::OnDropdown() {
    m_bDropped = TRUE;
    // FALSE lets the notification go on to the parent; OnSelendok does the same.
    return FALSE;
}

// A choice from the dropped list ends the edit; arrows in the closed box only
// move the choice.
BOOL CListCmbBox::OnSelendok() {
    if (m_bDropped) AskEnd(FALSE);
    m_bDropped = FALSE;
    return FALSE;
}

// --- CListCtrlEdit ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CListCtrlEdit, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlEdit, CListCtrl)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
    ON_MESSAGE(CListCtrlEdit::kEndCellEdit, OnEndCellEditMessage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CListCtrlEdit::~CListCtrlEdit() {
    // The list owns its records. m_items holds one for each row, in row order.
    for (CListCtrlItem* item : m_items) delete item;
}

// Keeps m_items in step with the rows and moves the edited index along: with row 3 in edit, an
// insert at 1 makes it row 4.
int CListCtrlEdit::InsertItem(int nItem, LPCTSTR lpszItem) {
    int at = CListCtrl::InsertItem(nItem, lpszItem);
    if (at < 0) return at;
    // The control may choose another position than nItem, so the returned one counts. It is
    // limited to the end of m_items to keep the iterator valid.
    size_t pos = std::min(static_cast<size_t>(at), m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(pos), new CListCtrlItem);
    if (IsEditing() && m_nEditItem >= at) ++m_nEditItem;
    return at;
}

BOOL CListCtrlEdit::DeleteItem(int nItem) {
    // The edit is cancelled while its row still exists, so OnCancelCellEdit receives a valid
    // index.
    if (IsEditing() && m_nEditItem == nItem) EndCellEdit(TRUE);
    if (!CListCtrl::DeleteItem(nItem)) return FALSE;
    if (nItem >= 0 && static_cast<size_t>(nItem) < m_items.size()) {
        delete m_items[static_cast<size_t>(nItem)];
        m_items.erase(m_items.begin() + nItem);
    }
    // Rows behind the deleted one move up, and the edited index moves with them.
    if (IsEditing() && m_nEditItem > nItem) --m_nEditItem;
    return TRUE;
}

BOOL CListCtrlEdit::DeleteAllItems() {
    // As in DeleteItem, the edit ends before the rows go.
    if (IsEditing()) EndCellEdit(TRUE);
    if (!CListCtrl::DeleteAllItems()) return FALSE;
    for (CListCtrlItem* item : m_items) delete item;
    m_items.clear();
    return TRUE;
}

// The record stays owned by the list; the pointer is good only until the row is deleted.
CListCtrlItem* CListCtrlEdit::GetCellItem(int nItem) {
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_items.size()) return nullptr;
    return m_items[static_cast<size_t>(nItem)];
}

int CListCtrlEdit::GetCellType(int nItem, int nSubItem) const {
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_items.size()) return LISTCELL_FIXED;
    return m_items[static_cast<size_t>(nItem)]->GetCellType(nSubItem);
}

void CListCtrlEdit::SetCellType(int nItem, int nSubItem, int type) {
    if (CListCtrlItem* item = GetCellItem(nItem)) item->SetCellType(nSubItem, type);
}

void CListCtrlEdit::SetItemMark(int nItem, BOOL marked) {
    if (CListCtrlItem* item = GetCellItem(nItem)) item->SetMarked(marked);
}

BOOL CListCtrlEdit::GetItemMark(int nItem) const {
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_items.size()) return FALSE;
    return m_items[static_cast<size_t>(nItem)]->IsMarked();
}

// Gives the cell in the list's client coordinates, for placing an editor. It fails for a row out
// of range and for an empty rectangle, such as a column of width 0.
BOOL CListCtrlEdit::GetCellEditRect(int nItem, int nSubItem, CRect& rect) {
    if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
    if (!GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rect)) return FALSE;
    // The first column's bounds are the whole row: cut it to the column.
    if (nSubItem == 0) rect.right = rect.left + GetColumnWidth(0);
    return !rect.IsRectEmpty();
}

BOOL CListCtrlEdit::EditCell(int nItem, int nSubItem) {
    int type = GetCellType(nItem, nSubItem);
    if (type == LISTCELL_FIXED || type == LISTCELL_DISPLAY) return FALSE;
    // The earlier edit is stored first. Its OnEndCellEdit may change the rows, which is why nItem
    // is checked only after it.
    if (IsEditing()) EndCellEdit(FALSE);
    if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
    // Scrolling comes before the editor is created, because it moves the cell's rectangle.
    EnsureVisible(nItem, FALSE);
    CWnd* editor = CreateCellEditor(nItem, nSubItem);
    // The base CreateCellEditor returns null, so cells can be edited only in a derived list that
    // overrides it.
    if (!editor || !editor->m_hWnd) return FALSE;
    m_pEditor = editor;
    m_nEditItem = nItem;
    m_nEditSubItem = nSubItem;
    // A new number for each edit makes requests still queued from the last one miss.
    ++m_nEditSerial;
    if (auto* combo = dynamic_cast<CListCmbBox*>(editor)) {
        combo->m_pListCtrl = this;
        combo->m_nEditSerial = m_nEditSerial;
        combo->m_bDropped = FALSE;
    }
    // Focus comes last, when the box already knows its list and serial number and can ask for the
    // end.
    editor->SetFocus();
    return TRUE;
}

// Returns the editor's text and destroys its window. The C++ object is not deleted here and
// remains with whoever supplied it.
CString CListCtrlEdit::CloseEditor() {
    CString text;
    CWnd* editor = m_pEditor;
    m_pEditor = nullptr;
    if (editor && editor->m_hWnd) {
        editor->GetWindowText(text);
        // Moving the focus and destroying the window can set off OnKillFocus; without its list the
        // box then posts nothing.
        if (auto* combo = dynamic_cast<CListCmbBox*>(editor)) combo->m_pListCtrl = nullptr;
        if (CWnd::GetFocus() == editor) SetFocus();
        editor->DestroyWindow();
    }
    return text;
}

void CListCtrlEdit::EndCellEdit(BOOL cancel) {
    if (!IsEditing()) return;
    // The cell is noted before the editor closes, as the calls below still need it.
    int item = m_nEditItem, sub = m_nEditSubItem;
    CString text = CloseEditor();
    if (cancel) {
        OnCancelCellEdit(item, sub);
        return;
    }
    // The text is in the list before OnEndCellEdit runs, so an override can read it there. The row
    // is checked again in case it has gone.
    if (item >= 0 && item < GetItemCount()) SetItemText(item, sub, text);
    OnEndCellEdit(item, sub);
}

// One edit may ask twice, first by Enter and then by losing the focus. The first request ends it;
// the second finds no edit or a newer serial number.
LRESULT CListCtrlEdit::OnEndCellEditMessage(WPARAM wParam, LPARAM lParam) {
    // An editor that ended already (or a later one) asks in vain.
    if (IsEditing() && static_cast<UINT>(wParam) == m_nEditSerial) EndCellEdit(lParam != 0);
    return 0;
}

BOOL CListCtrlEdit::OnClick(NMHDR* pNMHDR, LRESULT*) {
    auto* act = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // A click beside the rows has iItem -1.
    if (act->iItem >= 0) EditCell(act->iItem, act->iSubItem);
    return FALSE;  // the parent sees the click too
}

void CListCtrlEdit::OnDestroy() {
    // Cancelled before the base class handles the message, while the list still has its window.
    if (IsEditing()) EndCellEdit(TRUE);
    CListCtrl::OnDestroy();
}

CWnd* CListCtrlEdit::CreateCellEditor(int, int) { return nullptr; }

void CListCtrlEdit::OnEndCellEdit(int, int) {}

void CListCtrlEdit::OnCancelCellEdit(int, int) {}
