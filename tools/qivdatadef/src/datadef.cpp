// The data-definition editor: the input and output settings of a print
// script, the definitions of its items (both data-format sections) and its
// control paragraphs, in one dialog, written back on OK.
#include "qivdatadef.h"
#include "words.h"

#include <new>

#include "plat/controls.h"
#include "plat/msgseam.h"
#include "qivscript.h"

namespace {

// What the list shows before an entry of the report head.
constexpr char kHeadMark[] = "RH: ";

template <class T>
T* Item(const CWnd* dialog, int id) {
    HWND item = ::GetDlgItem(dialog->GetSafeHwnd(), id);
    return item != nullptr ? plat::FromHandleAs<T>(item) : nullptr;
}

using qivdatadef::IsBlank;
using qivdatadef::Split;

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Puts back together what Split took apart. With an empty rest no blank is added, so TITLE alone
// stays TITLE and compares equal to the line it came from.
std::string Join(const std::string& word, const std::string& rest) {
    return rest.empty() ? word : word + " " + rest;
}

void ShowMessage(UINT number, const char* path) {
    plat::msgseam::ShowNumbered(number, {plat::msgseam::Arg(path != nullptr ? path : "")});
}

// The operators that take operands get their parentheses.
bool TakesOperands(const std::string& op) {
    for (const char* word : {"SUM", "ADD", "SUB", "MUL", "DIV", "CAL", "ALL", "MEAN", "MAX", "MIN", "SET",
                             "CVTZ2C", "HEADSTR", "TAILSTR", "CONNECTSTR", "CASE", "XMEDIA-B"})
        if (op == word) return true;
    return false;
}

// A list box's selection, or -1.
int Selected(const CWnd* dialog, int id) {
    auto* list = Item<CListBox>(dialog, id);
    const int at = list != nullptr ? list->GetCurSel() : LB_ERR;
    return at >= 0 ? at : -1;
}

// A combo box's text: its selected string, or what was typed into it.
std::string ComboText(const CWnd* dialog, int id) {
    auto* combo = Item<CComboBox>(dialog, id);
    if (combo == nullptr) return {};
    CString text;
    const int at = combo->GetCurSel();
    // The two low style bits are the combo's type. A drop-down list has no field to type in, so
    // its text is that of the selected row, or empty without a selection.
    if ((combo->GetStyle() & 0x3) == CBS_DROPDOWNLIST) {
        if (at >= 0) combo->GetLBText(at, text);
    } else {
        combo->GetWindowText(text);
    }
    return Trim(text.str());
}

// The counterpart of ComboText: a value shown here must read back unchanged, or an untouched
// setting would count as a change.
void ShowInCombo(CWnd* dialog, int id, const std::string& value) {
    auto* combo = Item<CComboBox>(dialog, id);
    if (combo == nullptr) return;
    const int at = combo->FindStringExact(-1, value.c_str());
    if ((combo->GetStyle() & 0x3) == CBS_DROPDOWNLIST) {
        // A value of the script that the list lacks is kept as the script has it.
        combo->SetCurSel(at >= 0 ? at : combo->AddString(value.c_str()));
    } else {
        combo->SetWindowText(value.c_str());
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so m_before has to be declared
// ahead of m_script: it copies the parameter that m_script then moves from.
CDataDefDlg::CDataDefDlg(std::string path, DataDefScript script, CWnd* owner)
    : CDialog(IDD_DATADEF, owner), m_path(std::move(path)), m_before(script), m_script(std::move(script)) {}

BOOL CDataDefDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowInCombo(this, IDC_DD_FIELDTYPE, m_script.fieldType);
    ShowInCombo(this, IDC_DD_CODE, m_script.code);
    ShowInCombo(this, IDC_DD_DELIMITER, m_script.delimiter);
    ShowInCombo(this, IDC_DD_PRINTER, m_script.printer);
    Fill(m_script.entries.empty() ? -1 : 0);
    FillControl(m_script.control.empty() ? -1 : 0);
    return TRUE;
}

// Rows are added in the order of the entries, so a row's index is also the entry's index;
// ShowSelected depends on that. ResetContent drops the selection, so the caller names the row, or
// -1.
void CDataDefDlg::Fill(int select) {
    auto* list = Item<CListBox>(this, IDC_DD_LIST);
    if (list == nullptr) return;
    list->ResetContent();
    for (const DataDefEntry& e : m_script.entries)
        list->AddString(((e.head ? kHeadMark : "") + e.line).c_str());
    if (select >= 0) list->SetCurSel(select);
    // SetCurSel sends no LBN_SELCHANGE, so the fields are brought up to date here.
    ShowSelected();
}

// m_shown records whose definition stands in the field, and Apply writes to that entry rather than
// asking the list again. With nothing selected it is -1 and both fields are cleared.
void CDataDefDlg::ShowSelected() {
    const int at = Selected(this, IDC_DD_LIST);
    m_shown = at >= 0 && static_cast<size_t>(at) < m_script.entries.size() ? at : -1;
    const auto parts = m_shown >= 0 ? Split(m_script.entries[static_cast<size_t>(m_shown)].line)
                                    : std::pair<std::string, std::string>();
    SetDlgItemText(IDC_DD_NAME, parts.first.c_str());
    SetDlgItemText(IDC_DD_DEF, parts.second.c_str());
}

void CDataDefDlg::TakeSettings(DataDefScript& script) const {
    script.fieldType = ComboText(this, IDC_DD_FIELDTYPE);
    script.code = ComboText(this, IDC_DD_CODE);
    script.delimiter = ComboText(this, IDC_DD_DELIMITER);
    script.printer = ComboText(this, IDC_DD_PRINTER);
}

// An unchanged candidate passes without a check. Others are checked as the step from m_before,
// since they are tried on a copy of the file, which still holds that state. A refusal leaves
// m_script alone.
bool CDataDefDlg::Take(const DataDefScript& next) {
    if (next == m_script) return true;
    if (!CheckDataDef(m_path.c_str(), m_before, next)) return false;
    m_script = next;
    return true;
}

bool CDataDefDlg::Apply() {
    if (m_shown < 0) return true;
    CString typed;
    GetDlgItemText(IDC_DD_DEF, typed);
    DataDefScript next = m_script;
    // The settings on screen go into the same candidate, because the reader judges a definition by
    // them: the length in 8 SUM(AMT) is refused under CSV.
    TakeSettings(next);
    DataDefEntry& e = next.entries[static_cast<size_t>(m_shown)];
    const auto parts = Split(e.line);
    const std::string definition = Trim(typed.str());
    // Blanks around the text are no change. This return leaves changed settings untaken as well;
    // OnOK picks them up itself.
    if (definition == parts.second) return true;
    e.line = Join(parts.first, definition);
    if (!Take(next)) {
        // The refused text was never taken: the field shows the entry's
        // definition again, so that OK writes what was taken.
        SetDlgItemText(IDC_DD_DEF, parts.second.c_str());
        return false;
    }
    Fill(m_shown);
    return true;
}

// The chosen operator into the definition, after the length and REP count
// that stand there, in place of the operator that stood there.
void CDataDefDlg::PutOperator() {
    const std::string op = ComboText(this, IDC_DD_OPERATOR);
    CString typed;
    GetDlgItemText(IDC_DD_DEF, typed);
    std::string kept, rest = Trim(typed.str());
    // Moves leading words to kept while they are REP or all digits. With 8 REP 3 SUM(AMT) in the
    // field and MAX chosen, kept ends as 8 REP 3, SUM(AMT) is dropped with its operand, and the
    // field gets 8 REP 3 MAX(). Rest never starts with a blank, so each pass uses up a word.
    while (!rest.empty()) {
        const auto [word, after] = Split(rest);
        if (word != "REP" && word.find_first_not_of("0123456789") != std::string::npos) break;
        kept = kept.empty() ? word : kept + " " + word;
        rest = after;
    }
    const std::string put = TakesOperands(op) ? op + "()" : op;
    SetDlgItemText(IDC_DD_DEF, (kept.empty() ? put : put.empty() ? kept : kept + " " + put).c_str());
}

void CDataDefDlg::FillControl(int select) {
    auto* list = Item<CListBox>(this, IDC_DD_CTRL_LIST);
    if (list == nullptr) return;
    list->ResetContent();
    for (const std::string& line : m_script.control) list->AddString(line.c_str());
    if (select >= 0 && static_cast<size_t>(select) < m_script.control.size()) list->SetCurSel(select);
    ShowControl();
}

void CDataDefDlg::ShowControl() {
    const int at = Selected(this, IDC_DD_CTRL_LIST);
    // Without a selection the word and the rest stay as they are, unlike the fields of an entry,
    // which ShowSelected clears.
    if (at < 0 || static_cast<size_t>(at) >= m_script.control.size()) return;
    const auto [word, rest] = Split(m_script.control[static_cast<size_t>(at)]);
    if (auto* combo = Item<CComboBox>(this, IDC_DD_CTRL_WORD))
        combo->SetCurSel(combo->FindStringExact(-1, word.c_str()));
    SetDlgItemText(IDC_DD_CTRL_REST, rest.c_str());
}

// Add (after the selected line), change, remove, move up or down; the
// selection follows the line.
void CDataDefDlg::EditControl(int command) {
    // Edits are made on a copy that includes the current settings, so a refusal by Take leaves the
    // paragraphs, the list and the typed text untouched.
    DataDefScript next = m_script;
    TakeSettings(next);
    std::vector<std::string>& lines = next.control;
    const int at = Selected(this, IDC_DD_CTRL_LIST);
    CString rest;
    GetDlgItemText(IDC_DD_CTRL_REST, rest);
    const std::string word = ComboText(this, IDC_DD_CTRL_WORD), line = Join(word, Trim(rest.str()));
    int select = at;
    const bool has = at >= 0 && static_cast<size_t>(at) < lines.size();
    switch (command) {
    case IDC_DD_CTRL_ADD:
        if (word.empty()) return;
        select = has ? at + 1 : static_cast<int>(lines.size());
        lines.insert(lines.begin() + select, line);
        break;
    case IDC_DD_CTRL_CHANGE:
        if (!has || word.empty()) return;
        lines[static_cast<size_t>(at)] = line;
        break;
    case IDC_DD_CTRL_REMOVE:
        if (!has) return;
        lines.erase(lines.begin() + at);
        // The row that moves up into the gap is selected. Removing row 2 of three gives min(2, 1),
        // the new last row; removing the only one gives -1, no selection.
        select = std::min(at, static_cast<int>(lines.size()) - 1);
        break;
    case IDC_DD_CTRL_UP:
    case IDC_DD_CTRL_DOWN: {
        const int to = command == IDC_DD_CTRL_UP ? at - 1 : at + 1;
        if (!has || to < 0 || static_cast<size_t>(to) >= lines.size()) return;
        std::swap(lines[static_cast<size_t>(at)], lines[static_cast<size_t>(to)]);
        select = to;
        break;
    }
    default: return;
    }
    if (Take(next)) FillControl(select);
}

BOOL CDataDefDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_DD_APPLY && code == BN_CLICKED) {
        Apply();
        return TRUE;
    }
    if (id == IDC_DD_LIST && code == LBN_SELCHANGE) {
        ShowSelected();
        return TRUE;
    }
    if (id == IDC_DD_OPERATOR && code == CBN_SELCHANGE) {
        PutOperator();
        return TRUE;
    }
    if (id == IDC_DD_CTRL_LIST && code == LBN_SELCHANGE) {
        ShowControl();
        return TRUE;
    }
    // The ids of the paragraph buttons must run without a gap from add to down; EditControl
    // ignores an id in this range that it has no case for.
    if (id >= IDC_DD_CTRL_ADD && id <= IDC_DD_CTRL_DOWN && code == BN_CLICKED) {
        EditControl(id);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDataDefDlg::OnOK() {
    // A definition typed but not yet taken counts as taken; the settings
    // count as they stand. A refused one keeps the dialog open.
    if (!Apply()) return;
    // Needed for settings changed without a new definition, where Apply returns early. If Apply
    // took a definition, the settings went with it and Take finds nothing new to check.
    DataDefScript next = m_script;
    TakeSettings(next);
    if (!Take(next)) return;
    CDialog::OnOK();
}

// Gives 1 only when a change was written; cancel, no change and failure give 0, a failure with a
// message. Each path after a successful open closes the script once.
int CQivDataDefImpl::Run(const char* scriptPath) {
    const int script = scriptPath != nullptr ? PrScriptOpen(scriptPath, QIVSCR_OPEN_SCRIPT) : -1;
    if (script < 0) {
        ShowMessage(QIVDATADEF_MSG_READ, scriptPath);
        return 0;
    }
    const DataDefScript before = ReadDataDef(script);
    CDataDefDlg dialog(scriptPath, before);
    if (dialog.DoModal() != IDOK || !dialog.Changed()) {
        PrScriptClose(script, QIVSCR_CLOSE_DISCARD);
        return 0;
    }
    const bool staged = WriteDataDef(script, before, dialog.Script());
    const int closed =
        PrScriptClose(script, staged ? QIVSCR_CLOSE_WRITE | QIVSCR_CLOSE_RELEASE : QIVSCR_CLOSE_DISCARD);
    // The file is written at the close, so its result counts as much as the staging.
    if (!staged || closed != 0) {
        ShowMessage(QIVDATADEF_MSG_WRITE, scriptPath);
        return 0;
    }
    return 1;
}

extern "C" {

// The object is built in the caller's storage, which needs room and alignment for it and stays the
// caller's after ordinal 2 has run the destructor.
CQivDataDef* qivdatadef_ordinal_1(void* storage) {
    return storage != nullptr ? new (storage) CQivDataDefImpl : nullptr;
}

int qivdatadef_ordinal_3(CQivDataDef* editor, const char* scriptPath) {
    return editor != nullptr ? editor->Run(scriptPath) : 0;
}

void qivdatadef_ordinal_2(CQivDataDef* editor) {
    if (editor != nullptr) editor->~CQivDataDef();
}

}  // extern "C"
