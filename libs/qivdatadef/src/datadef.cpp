// The data-definition editor: the two data-format sections of a print
// script in a list, one entry edited at a time, written back on OK.
#include "qivdatadef.h"

#include <new>

#include "plat/controls.h"
#include "plat/msgseam.h"
#include "qivscript.h"

namespace {

constexpr int kSectionHead = 2;  // [DATA FORMAT RH]
constexpr int kSectionBody = 3;  // [DATA FORMAT]
// What the list shows before an entry of the report head.
constexpr char kHeadMark[] = "RH: ";

// Null when the dialog has no control with this id, so callers test the result before using it.
template <class T>
T* Item(const CWnd* dialog, int id) {
    HWND item = ::GetDlgItem(dialog->GetSafeHwnd(), id);
    return item != nullptr ? plat::FromHandleAs<T>(item) : nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// An entry line split into its name and the rest (length, REP, operator).
std::pair<std::string, std::string> Split(const std::string& line) {
    size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    size_t rest = end;
    while (rest < line.size() && IsBlank(line[rest])) ++rest;
    // "CODE  10 REP" gives {"CODE", "10 REP"}. A line without blanks gives an empty second part,
    // and blanks at the end of the line stay in the second part.
    return {line.substr(0, end), line.substr(rest)};
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

void ShowMessage(UINT number, const char* path) {
    plat::msgseam::ShowNumbered(number, {plat::msgseam::Arg(path != nullptr ? path : "")});
}

// The entry lines of one section, in order.
void ReadSection(int script, int section, bool head, std::vector<DataDefEntry>& out) {
    // The third argument is 0 for the first line and 1 for each following one; a nonzero end stops
    // the loop before that line is used. Each line is copied into its entry, so the list does not
    // depend on the script's own memory.
    int end = 0;
    for (const char* line = PrScriptGetLineAddr(script, section, 0, 0, &end); end == 0;
         line = PrScriptGetLineAddr(script, section, 1, 0, &end))
        out.push_back({head, line});
}

// Replaces the section's entries when they changed; an emptied section goes.
bool WriteSection(int script, int section, bool head, const std::vector<DataDefEntry>& before,
                  const std::vector<DataDefEntry>& after) {
    // Both lists are flattened to one newline-ended text per section, so a single comparison finds
    // any edit and the same text can be stored.
    std::string old, text;
    for (const DataDefEntry& e : before)
        if (e.head == head) old += e.line + "\n";
    for (const DataDefEntry& e : after)
        if (e.head == head) text += e.line + "\n";
    if (text == old) return true;
    // Each entry adds at least its newline, so the text is empty only when no entry of this
    // section is left.
    if (text.empty()) return PrScriptDeleteSection(script, section) == 0;
    return PrScriptSetSectionData(script, section, text.c_str(), 0) == 0;
}

}  // namespace

CDataDefDlg::CDataDefDlg(std::vector<DataDefEntry> entries, CWnd* owner)
    : CDialog(IDD_DATADEF, owner), m_entries(std::move(entries)) {}

BOOL CDataDefDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fill(m_entries.empty() ? -1 : 0);
    return TRUE;
}

// Rows are added in the order of m_entries, and ShowSelected uses the row number as the entry
// index. The list box must therefore keep insertion order; a sorted one would show and edit the
// wrong entry.
void CDataDefDlg::Fill(int select) {
    auto* list = Item<CListBox>(this, IDC_DD_LIST);
    if (list == nullptr) return;
    list->ResetContent();
    for (const DataDefEntry& e : m_entries) list->AddString(((e.head ? kHeadMark : "") + e.line).c_str());
    if (select >= 0) list->SetCurSel(select);
    // SetCurSel sends no LBN_SELCHANGE, so the edit fields have to be refreshed here.
    ShowSelected();
}

void CDataDefDlg::ShowSelected() {
    auto* list = Item<CListBox>(this, IDC_DD_LIST);
    const int at = list != nullptr ? list->GetCurSel() : LB_ERR;
    // LB_ERR is negative, so no selection ends as -1, which blanks both fields and makes Apply do
    // nothing.
    m_shown = at >= 0 && static_cast<size_t>(at) < m_entries.size() ? at : -1;
    const auto parts = m_shown >= 0 ? Split(m_entries[static_cast<size_t>(m_shown)].line)
                                    : std::pair<std::string, std::string>();
    SetDlgItemText(IDC_DD_NAME, parts.first.c_str());
    SetDlgItemText(IDC_DD_DEF, parts.second.c_str());
}

void CDataDefDlg::Apply() {
    if (m_shown < 0) return;
    CString typed;
    GetDlgItemText(IDC_DD_DEF, typed);
    DataDefEntry& e = m_entries[static_cast<size_t>(m_shown)];
    // The name comes from the stored line, not from the name field, so only the definition can
    // change.
    const auto parts = Split(e.line);
    const std::string definition = Trim(typed.str());
    // An equal definition leaves the line alone, including its spacing: "CODE  10" keeps both
    // blanks when 10 is applied, while 20 makes it "CODE 20".
    if (definition == parts.second) return;
    e.line = definition.empty() ? parts.first : parts.first + " " + definition;
    m_changed = true;
    // Rebuilds the list to show the new line and keeps the same entry selected.
    Fill(m_shown);
}

BOOL CDataDefDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DD_APPLY && HIWORD(wParam) == BN_CLICKED) {
        Apply();
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_DD_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        ShowSelected();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDataDefDlg::OnOK() {
    // A definition typed but not yet taken counts as taken.
    Apply();
    CDialog::OnOK();
}

int CQivDataDefImpl::Run(const char* scriptPath) {
    // A null path takes the same way out as a script that cannot be opened.
    const int script = scriptPath != nullptr ? PrScriptOpen(scriptPath, QIVSCR_OPEN_SCRIPT) : -1;
    if (script < 0) {
        ShowMessage(QIVDATADEF_MSG_READ, scriptPath);
        return 0;
    }
    std::vector<DataDefEntry> before;
    ReadSection(script, kSectionHead, true, before);
    ReadSection(script, kSectionBody, false, before);
    // The dialog edits its own copy, so before still holds the lines as read and WriteSection can
    // compare against them.
    CDataDefDlg dialog(before);
    if (dialog.DoModal() != IDOK || !dialog.Changed()) {
        PrScriptClose(script, QIVSCR_CLOSE_DISCARD);
        return 0;
    }
    // Stops at the first section that fails; the close below then discards the changes to both.
    const bool staged = WriteSection(script, kSectionHead, true, before, dialog.Entries()) &&
                        WriteSection(script, kSectionBody, false, before, dialog.Entries());
    // The close does the writing, so its result decides success as much as the staging does.
    const int closed =
        PrScriptClose(script, staged ? QIVSCR_CLOSE_WRITE | QIVSCR_CLOSE_RELEASE : QIVSCR_CLOSE_DISCARD);
    if (!staged || closed != 0) {
        ShowMessage(QIVDATADEF_MSG_WRITE, scriptPath);
        return 0;
    }
    return 1;
}

extern "C" {

CQivDataDef* qivdatadef_ordinal_1(void* storage) {
    // Constructs in place without allocating, so the storage must be suitably aligned and outlive
    // the editor.
    return storage != nullptr ? new (storage) CQivDataDefImpl : nullptr;
}

int qivdatadef_ordinal_3(CQivDataDef* editor, const char* scriptPath) {
    return editor != nullptr ? editor->Run(scriptPath) : 0;
}

void qivdatadef_ordinal_2(CQivDataDef* editor) {
    // Ends the object through its virtual destructor and frees nothing.
    if (editor != nullptr) editor->~CQivDataDef();
}

}  // extern "C"
