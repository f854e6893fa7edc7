// A report list view whose cells are edited in place: each row keeps a
// CListCtrlItem with the type of each of its cells, a click on an editable
// cell (or EditCell) opens an editor over it, and the editor's end, taken
// or cancelled, reaches the derived class through its hooks.
//
// The editor is made by the derived class (CreateCellEditor), usually a
// CListCmbBox member; the list only destroys its window. The editor asks for
// its end by posting to the list, so that the window is never destroyed
// inside one of its own handlers.
#pragma once

#include <vector>

#include "plat/controls.h"
#include "plat/cstring.h"

class CListCtrlEdit;

// Cell types.
#define LISTCELL_FIXED 0        // shown, never edited (an entry the program keeps)
#define LISTCELL_CHOICE 16      // chosen from the cell editor's list
#define LISTCELL_DISPLAY 255    // a column that only shows values

// What a row of a CListCtrlEdit keeps beside its texts.
class CListCtrlItem {
public:
    CListCtrlItem() = default;

    int GetCellType(int column) const;
    void SetCellType(int column, int type);
    // The mark of a row that ends a group (a page, in the layout editor).
    BOOL IsMarked() const { return m_marked; }
    void SetMarked(BOOL marked) { m_marked = marked; }

private:
    std::vector<int> m_types;
    BOOL m_marked = FALSE;
};

// The combo box of an in-place choice. Choosing from its dropped list or
// pressing Enter takes the choice, Esc cancels, and so does nothing: losing
// the focus takes what is shown.
class CListCmbBox : public CComboBox {
    DECLARE_DYNAMIC(CListCmbBox)
public:
    CListCmbBox() = default;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnDropdown();
    afx_msg BOOL OnSelendok();
    DECLARE_MESSAGE_MAP()

    void AskEnd(BOOL cancel);

    CListCtrlEdit* m_pListCtrl = nullptr;  // the list editing through this box
    UINT m_nEditSerial = 0;
    BOOL m_bDropped = FALSE;

    friend class CListCtrlEdit;
};

class CListCtrlEdit : public CListCtrl {
    DECLARE_DYNAMIC(CListCtrlEdit)
public:
    CListCtrlEdit() = default;
    ~CListCtrlEdit() override;

    // Rows: each has its CListCtrlItem (every cell LISTCELL_FIXED at first).
    int InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    CListCtrlItem* GetCellItem(int nItem);
    int GetCellType(int nItem, int nSubItem) const;
    void SetCellType(int nItem, int nSubItem, int type);
    void SetItemMark(int nItem, BOOL marked);
    BOOL GetItemMark(int nItem) const;

    // Opens the editor of a cell: FALSE when the cell is not editable or the
    // derived class makes no editor for it.
    BOOL EditCell(int nItem, int nSubItem);
    // Ends the open edit: taken (the editor's text goes into the cell, then
    // OnEndCellEdit) or cancelled (OnCancelCellEdit).
    void EndCellEdit(BOOL cancel);
    BOOL IsEditing() const { return m_pEditor != nullptr; }
    int GetEditItem() const { return m_nEditItem; }
    int GetEditSubItem() const { return m_nEditSubItem; }
    CWnd* GetCellEditor() const { return m_pEditor; }
    // The rectangle an editor of the cell covers (client coordinates).
    BOOL GetCellEditRect(int nItem, int nSubItem, CRect& rect);

    // The changed mark: set by the derived class after an edit.
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed = TRUE) { m_bChanged = changed; }

    // The message an editor posts to ask for its end (wParam its serial,
    // lParam non-zero to cancel).
    static constexpr UINT kEndCellEdit = WM_APP + 0x3E1;

protected:
    // Makes the editor window of a cell over the rectangle (client
    // coordinates of the list, which is its parent); null for none. The
    // object belongs to the derived class.
    virtual CWnd* CreateCellEditor(int nItem, int nSubItem);
    virtual void OnEndCellEdit(int nItem, int nSubItem);
    virtual void OnCancelCellEdit(int nItem, int nSubItem);

    afx_msg BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnEndCellEditMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Destroys the editor's window and forgets it; returns its text.
    CString CloseEditor();

    std::vector<CListCtrlItem*> m_items;  // one per row, owned
    CWnd* m_pEditor = nullptr;
    int m_nEditItem = -1;
    int m_nEditSubItem = -1;
    UINT m_nEditSerial = 0;
    BOOL m_bChanged = FALSE;
};
