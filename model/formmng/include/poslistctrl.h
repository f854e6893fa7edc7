// The table of the layout editor: one line per entry of a view's display
// list. Column 1 names what the entry stands for (a partition, a page break,
// a block break) and is chosen in place from a combo box; columns 2 and 3
// show the page and block that pagination gives it. Every edit is made on
// the display list itself, which is then laid out again and shown anew; the
// parent hears of each finished edit (POSLIST_CMD_EDITED) and of each
// rewrite of the lines (POSLIST_CMD_UPDATED) as WM_COMMAND.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "listedit.h"
#include "plat/collections.h"
#include "plat/cstring.h"

class CPosViewInfo;

// Commands the table sends to its parent.
#define POSLIST_CMD_EDITED 662   // an edit has ended (the list may have changed)
#define POSLIST_CMD_UPDATED 663  // the lines were rewritten from the list
// The combo box of the in-place choice.
#define IDC_POSLIST_COMBO 664

// Strings of the common library the table shows.
#define POSLIST_IDS_PAGE 513     // a page break
#define POSLIST_IDS_BLOCK 515    // a block break
#define POSLIST_IDS_HEADING 562  // the column headings: 562 to 565

// Lines from this index on show no page or block.
#define POSLIST_MAXSHOWN 999

class CPosListCtrl : public CListCtrlEdit {
    DECLARE_DYNAMIC(CPosListCtrl)
public:
    CPosListCtrl();
    ~CPosListCtrl() override;
    CPosListCtrl(const CPosListCtrl&) = delete;
    CPosListCtrl& operator=(const CPosListCtrl&) = delete;

    // Shows a display list (laid out anew) with the partition names offered
    // in the choice; nothing happens when either is missing.
    void SetViewList(CPosViewInfo* layout, CStringList* names);
    CPosViewInfo* GetViewList() const { return m_layout; }
    // Set before SetViewList: the page has blocks, show their column.
    void SetShowBlock(int show) { m_showBlock = show; }
    int GetShowBlock() const { return m_showBlock; }
    const CStringList& GetChoices() const { return m_choices; }
    BOOL IsNewLinePending() const { return m_pendingNew; }

    // Row edits; line -1 is the last line. Each ends an open edit first.
    void InsertLine(int line);
    void DeleteLine(int line);
    void MoveLineUp(int line);
    void MoveLineDown(int line);
    // Makes the lines match the entries and rewrites them from `first` on.
    void UpdateLines(int first);
    void AddEmptyLine(int line);
    void ClearLines();

protected:
    CWnd* CreateCellEditor(int nItem, int nSubItem) override;
    void OnEndCellEdit(int nItem, int nSubItem) override;
    void OnCancelCellEdit(int nItem, int nSubItem) override;

private:
    // The text column 1 shows for an entry of that kind and name.
    CString EntryText(unsigned char kind, const CString& name) const;
    void WriteLine(int line, POSITION pos);
    // After an edit: rewrites the lines from the nearest editable entry
    // before the current one and shows the current entry's line.
    void ShowCurrent();
    void SelectLine(int line);
    void NotifyParent(UINT command);
    // Lays the list out again from the current entry, shows it, tells the
    // parent and gives the focus back to `focus`.
    void Relayout(POSITION start, CWnd* focus);
    void InsertColumns();

    CString m_pageText;
    CString m_blockText;
    CListCmbBox m_cellEditor;
    BOOL m_pendingNew = FALSE;
    CStringList m_choices;
    CPosViewInfo* m_layout = nullptr;  // the caller's
    int m_showBlock = 0;
    int m_columnCount = 0;
};
