// The layout editor dialog over a working copy of one view.
#include "dlglayoutedit.h"

#include <cstdlib>
#include <string>

#include "cmnmessage.h"
#include "itemlimits.h"
#include "medgroup.h"
#include "plat/resource.h"

namespace {

// A text of this library's own string table.
CString ModelString(UINT id) {
    static HINSTANCE module = plat::res::ModuleHandle("qivmodel");
    std::string text;
    plat::res::LoadStringEntry(module, id, text);
    return CString(text.c_str());
}

// The status line's text for each error code of a pagination; `named`
// texts take the offending partition's name.
struct StatusEntry {
    // The pagination error that selects this entry.
    int code;
    // Id passed to MyLoadString; when named is set, the loaded text serves as a format string for
    // the name.
    UINT text;
    bool named;
};
constexpr StatusEntry kStatus[] = {
    {POSERR_OVER, 571, false},
    {POSERR_HEIGHT, 566, true},
    {POSERR_FIXBODYEND, 573, true},
    {POSERR_FLOATBODYEND, 574, true},
    {POSERR_FIXBODYSTART, 572, true},
    {POSERR_PAGEFOOTPOS, 577, false},
    {POSERR_PH_RH, 567, false},
    {POSERR_RF_PF, 568, false},
    {POSERR_PF_RH, 575, false},
    {POSERR_RF_PH, 576, false},
    {POSERR_RH_START, 569, true},
    {POSERR_PH_START, 569, true},
    {POSERR_RF_END, 570, true},
    {POSERR_PF_END, 570, true},
};

// Part kinds that pagination of a print-line form places by itself.
bool IsFramePart(int partKind) {
    // FillNames leaves these kinds out of the choices when the form is in print-line mode.
    return partKind == PARTKIND_REPORTHEAD || partKind == PARTKIND_PAGEHEAD || partKind == PARTKIND_PAGEFOOT ||
           partKind == PARTKIND_REPORTFOOT;
}

// The page layout opens this editor from the moment the library is loaded.
struct EditorInstaller {
    EditorInstaller() { CPosMng::SetListEditor(CDlgLayoutEdit::Run); }
} g_editorInstaller;

}  // namespace

IMPLEMENT_DYNAMIC(CDlgLayoutEdit, CDialog)

BEGIN_MESSAGE_MAP(CDlgLayoutEdit, CDialog)
    ON_BN_CLICKED(IDC_LAYOUT_ADD, OnAdd)
    ON_BN_CLICKED(IDC_LAYOUT_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_LAYOUT_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_LAYOUT_DOWN, OnMoveDown)
    ON_COMMAND(POSLIST_CMD_EDITED, OnListEdited)
    ON_COMMAND(POSLIST_CMD_UPDATED, OnListUpdated)
END_MESSAGE_MAP()

CDlgLayoutEdit::CDlgLayoutEdit(CWnd* pParent) : CDialog(IDD_LAYOUTEDIT, pParent) {}

CDlgLayoutEdit::~CDlgLayoutEdit() = default;

void CDlgLayoutEdit::SetViewInfo(CPosViewInfo* view) { m_viewInfo.Copy(view); }

int CDlgLayoutEdit::Run(CPosViewInfo& copy, CPosMng::GroupList& groups) {
    // The dialog edits its own copy of the view. The caller's view is written after IDOK alone, so
    // Cancel drops all edits. The group list is passed by pointer and must live until DoModal
    // returns.
    CDlgLayoutEdit dialog;
    dialog.SetViewInfo(&copy);
    dialog.SetGroupList(&groups);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) copy.Copy(&dialog.m_viewInfo);
    return static_cast<int>(result);
}

void CDlgLayoutEdit::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LAYOUT_PAGE, m_pageText);
    DDX_Text(pDX, IDC_LAYOUT_STATUS, m_statusText);
}

CString CDlgLayoutEdit::StatusText(int errorCode, const CString& name) {
    CString text;
    // This text comes from the library's own string table, while the kStatus texts go through
    // MyLoadString. A code with no entry, such as POSERR_NONE, gives an empty text and so clears
    // the status line.
    if (errorCode == POSERR_MODE) return ModelString(IDS_LAYOUT_ERROR);
    for (const StatusEntry& e : kStatus) {
        if (e.code != errorCode) continue;
        if (e.named)
            text.Format(MyLoadString(e.text), name.c_str());
        else
            text = MyLoadString(e.text);
    }
    return text;
}

// --- opening ------------------------------------------------------------------------------

BOOL CDlgLayoutEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pageEdit.SubclassDlgItem(IDC_LAYOUT_PAGE, this);
    m_pageSpin.SubclassDlgItem(IDC_LAYOUT_PAGE_SPIN, this);
    // Pages are whole numbers, so neither the spin nor the edit takes decimals.
    m_pageSpin.SetDec(0);
    m_pageSpin.SetRange(1, LAYOUT_MAXPAGE);
    m_pageEdit.Limit(GetPropLimit(LAYOUT_MAXPAGE));
    m_pageEdit.OkDec(0);

    m_table.SubclassDlgItem(IDC_LAYOUT_LIST, this);
    m_table.SetFont(m_table.GetFont());

    m_pageText.Format("%d", m_viewInfo.GetCurrentPage());
    // The base OnInitDialog has already done its transfer, before m_pageText was set, so the page
    // number needs a second one.
    UpdateData(FALSE);

    // The names must be complete before SetViewList hands them to the table.
    FillNames();
    const CPosDesInfo* des = m_viewInfo.GetDesInfo();
    m_table.SetShowBlock(des != nullptr && des->GetBlockInfo()->IsBlock() ? 1 : 0);
    m_table.SetViewList(&m_viewInfo, &m_names);

    if (m_table.GetItemCount() == 0) {
        // With no line there is nothing to delete or move.
        for (int id : {IDC_LAYOUT_DELETE, IDC_LAYOUT_UP, IDC_LAYOUT_DOWN}) EnableButton(id, FALSE);
    }
    // From here on, item changes in the table refresh the buttons; OnNotify ignores them while
    // this flag is set.
    m_editing = 0;
    return TRUE;
}

void CDlgLayoutEdit::FillNames() {
    m_names.RemoveAll();
    if (m_groupList == nullptr) return;
    const CPosDesInfo* des = m_viewInfo.GetDesInfo();
    // Both the view and its design must be in print-line mode before the frame parts are left out.
    const bool printLine = m_viewInfo.GetPrintLineMode() && des != nullptr && des->IsPrintLineMode();
    for (POSITION pos = m_groupList->GetHeadPosition(); pos != nullptr;) {
        CMedGroup* group = m_groupList->GetNext(pos);
        if (printLine && IsFramePart(group->GetPartKind())) continue;
        m_names.AddTail(group->GetName());
    }
}

// --- buttons ------------------------------------------------------------------------------

int CDlgLayoutEdit::FocusedRow() const { return m_table.GetNextItem(-1, LVNI_FOCUSED); }

void CDlgLayoutEdit::EnableButton(int id, BOOL enable) {
    CWnd* button = GetDlgItem(id);
    if (button == nullptr) return;
    // Both sides are reduced to true or false because a BOOL may hold any nonzero value.
    // EnableWindow is called just when the state really changes.
    if ((button->IsWindowEnabled() != FALSE) != (enable != FALSE)) button->EnableWindow(enable);
}

void CDlgLayoutEdit::UpdateButtons() {
    const int rows = m_table.GetItemCount();
    EnableButton(IDC_LAYOUT_ADD, rows < POS_MAXENTRY);
    const int row = FocusedRow();
    // Table rows and view entries share one order, so row 3 stands for the entry at index 3. A row
    // of -1 means that no line has the focus.
    POSITION pos = row >= 0 ? m_viewInfo.FindIndex(row) : nullptr;
    const CPosDispInfo* entry = m_viewInfo.GetEntry(pos);
    // Automatic items can be neither deleted nor moved from here.
    if (entry == nullptr || entry->IsAutoItem()) {
        for (int id : {IDC_LAYOUT_DELETE, IDC_LAYOUT_UP, IDC_LAYOUT_DOWN}) EnableButton(id, FALSE);
    } else {
        EnableButton(IDC_LAYOUT_DELETE, TRUE);
        // Up needs a neighbour before the entry and Down one after it, as the view reports them.
        EnableButton(IDC_LAYOUT_UP, rows > 0 && m_viewInfo.GetPrevCtrl(pos, 1) != nullptr);
        EnableButton(IDC_LAYOUT_DOWN, rows > 0 && m_viewInfo.GetNextCtrl(pos, 1) != nullptr);
    }
    // A button that was just disabled may have had the focus.
    CWnd* focus = CWnd::GetFocus();
    // A disabled window takes no keyboard input, so the table gets the focus instead.
    if (focus == nullptr || !focus->IsWindowEnabled()) m_table.SetFocus();
}

void CDlgLayoutEdit::OnAdd() {
    // Leaving the table ends an open choice; it is taken at once, so that
    // the new line goes where the table now stands.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
    // Must come before FocusedRow, since the row is to be read after the open edit has ended.
    m_table.EndCellEdit(FALSE);
    int row = FocusedRow();
    // Without a focused line the last one is used, or row 0 in an empty table.
    if (row < 0) row = m_table.GetItemCount() > 0 ? m_table.GetItemCount() - 1 : 0;
    // Stays set until OnListEdited, so that item changes caused by the insertion leave the buttons
    // alone.
    m_editing = 1;
    // The count does not yet include the new line: if the limit were 10, nine entries would mean
    // that this line fills the last place.
    if (m_viewInfo.GetCount() >= POS_MAXENTRY - 1) EnableButton(IDC_LAYOUT_ADD, FALSE);
    for (int id : {IDC_LAYOUT_DELETE, IDC_LAYOUT_UP, IDC_LAYOUT_DOWN}) EnableButton(id, FALSE);
    m_table.InsertLine(row);
}

void CDlgLayoutEdit::OnDelete() {
    const int row = FocusedRow();
    if (row >= 0) m_table.DeleteLine(row);
}

void CDlgLayoutEdit::OnMoveUp() {
    const int row = FocusedRow();
    // The first row has nowhere to go up, and -1 means no focused row.
    if (row > 0) m_table.MoveLineUp(row);
}

void CDlgLayoutEdit::OnMoveDown() {
    const int row = FocusedRow();
    if (row >= 0 && row < m_table.GetItemCount() - 1) m_table.MoveLineDown(row);
}

// --- what the table reports ---------------------------------------------------------------------

BOOL CDlgLayoutEdit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // UpdateButtons is skipped while a new line is being edited; the base class gets the message
    // in either case.
    if (header != nullptr && header->idFrom == IDC_LAYOUT_LIST && header->code == LVN_ITEMCHANGED && !m_editing)
        UpdateButtons();
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CDlgLayoutEdit::OnListEdited() {
    UpdateButtons();
    // Cleared after the refresh, so that item changes raised meanwhile do not start another one.
    m_editing = 0;
}

void CDlgLayoutEdit::OnListUpdated() {
    // Fetches the typed page number first; the transfer back below writes both texts and would
    // otherwise overwrite it with the old one.
    UpdateData(TRUE);
    CString name;
    if (m_viewInfo.GetErrCode() != POSERR_NONE) {
        int error = POSERR_NONE;
        // Called for the partition name that the named texts need; the code shown is the view's
        // own.
        m_viewInfo.CheckDesInfo(&error, &name);
    }
    m_statusText = StatusText(m_viewInfo.GetErrCode(), name);
    UpdateData(FALSE);
}

// --- closing ------------------------------------------------------------------------------

BOOL CDlgLayoutEdit::TrimEntries() {
    // Cancel keeps the dialog open with all entries; any other answer lets the surplus be dropped.
    if (m_viewInfo.GetCount() > POS_MAXENTRY && frMessageBox(LAYOUT_MSG_TOO_MANY) == IDCANCEL) return FALSE;
    m_viewInfo.RemoveOverInfo(POS_MAXENTRY);
    const int keep = m_viewInfo.GetCount();
    // Goes from the back so that the rows still to be deleted keep their index: with 12 rows and
    // 10 to keep, 11 goes before 10. The qualified call reaches the CListCtrlEdit version
    // directly, because the view has already dropped these entries.
    for (int row = m_table.GetItemCount() - 1; row >= keep; --row) m_table.CListCtrlEdit::DeleteItem(row);
    m_table.UpdateLines(keep > 0 ? keep - 1 : 0);
    return TRUE;
}

void CDlgLayoutEdit::OnOK() {
    UpdateData(TRUE);
    const int entries = m_viewInfo.GetCount();
    if (!TrimEntries()) return;
    // A view that had no entries goes to page 1 whatever was typed. For a text without a number
    // atoi gives 0, which fails the range test below.
    const int page = entries == 0 ? 1 : std::atoi(m_pageText.c_str());
    // Without an error the page is held against the view's own last page. With one, the spin's
    // check of the typed number decides instead.
    if (m_viewInfo.GetErrCode() == POSERR_NONE) {
        if (page < 1 || page > m_viewInfo.GetMaxPage()) {
            frMessageBox(LAYOUT_MSG_PAGE_RANGE);
            GotoDlgCtrl(&m_pageEdit);
            return;
        }
    } else if (m_pageSpin.NumCheck() != NUMCHECK_OK) {
        frMessageBox(LAYOUT_MSG_PAGE_ERROR);
        GotoDlgCtrl(&m_pageEdit);
        return;
    }
    // Stored in the working copy; Run passes it on to the caller because the dialog ends with
    // IDOK.
    m_viewInfo.SetCurrentPage(page);
    EndDialog(IDOK);
}
