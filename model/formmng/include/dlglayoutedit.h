// The layout editor: edits one view's display list as a table (which
// partitions, page breaks and block breaks appear, in which order) and the
// page the view opens on. It works on a copy of the view: CPosMng::EditList
// hands the view in, and the copy replaces the view only after OK. Every
// edit re-paginates the copy, so each row shows its page and block and the
// status line the layout's error while the user edits. The library installs
// it as the page layout's list editor when it is loaded.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "numedit.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/dialog.h"
#include "poslistctrl.h"
#include "posmng.h"
#include "spinctrl.h"

#define IDD_LAYOUTEDIT 664

#define IDC_LAYOUT_PAGE 3123
#define IDC_LAYOUT_PAGE_LABEL 3124
#define IDC_LAYOUT_LIST 3125
#define IDC_LAYOUT_PAGE_SPIN 3126
#define IDC_LAYOUT_ADD 3127
#define IDC_LAYOUT_DELETE 3128
#define IDC_LAYOUT_UP 3129
#define IDC_LAYOUT_DOWN 3130
#define IDC_LAYOUT_STATUS 3131

// The status text of a layout that could not be paginated at all.
#define IDS_LAYOUT_ERROR 3132

// Numbered messages of the editor (texts in the common library).
#define LAYOUT_MSG_PAGE_RANGE 4601
#define LAYOUT_MSG_TOO_MANY 4602
#define LAYOUT_MSG_PAGE_ERROR 4605

// The greatest page the page field takes.
#define LAYOUT_MAXPAGE 1998

class CDlgLayoutEdit : public CDialog {
    DECLARE_DYNAMIC(CDlgLayoutEdit)
public:
    explicit CDlgLayoutEdit(CWnd* pParent = nullptr);
    ~CDlgLayoutEdit() override;

    // The view to edit (copied) and the form's partitions (borrowed).
    void SetViewInfo(CPosViewInfo* view);
    void SetGroupList(CPosMng::GroupList* groups) { m_groupList = groups; }
    // The edited copy (after OK, what is to replace the view).
    CPosViewInfo& GetViewInfo() { return m_viewInfo; }
    CPosListCtrl& GetTable() { return m_table; }
    const CString& GetStatusText() const { return m_statusText; }

    // The status text of a layout error: empty for none and for codes
    // without a text; `name` fills the texts that name a partition.
    static CString StatusText(int errorCode, const CString& name);

    // Runs the editor on a working copy of a view: what CPosMng::EditList
    // calls. IDOK after the copy was written back.
    static int Run(CPosViewInfo& copy, CPosMng::GroupList& groups);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnListEdited();
    afx_msg void OnListUpdated();
    DECLARE_MESSAGE_MAP()

private:
    void FillNames();
    void UpdateButtons();
    void EnableButton(int id, BOOL enable);
    int FocusedRow() const;
    // Trims the copy to the entries a list may hold, after asking when it
    // has more: FALSE when the user goes back to the dialog.
    BOOL TrimEntries();

    CNumberEdit m_pageEdit;
    CSpinCustomCtrl m_pageSpin{0};
    CPosListCtrl m_table;
    CPosViewInfo m_viewInfo;
    CPosMng::GroupList* m_groupList = nullptr;  // the form's, not owned
    CStringList m_names{10};
    int m_editing = 0;
    CString m_pageText;
    CString m_statusText;
};
