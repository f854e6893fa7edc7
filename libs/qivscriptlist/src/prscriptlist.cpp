// The print-script chooser.
#include "prscriptlist.h"

#include <dirent.h>

#include <algorithm>
#include <string>

#include "plat/controls.h"
#include "plat/kernel.h"
#include "plat/sjis.h"

namespace {

// A control of a dialog seen as its class: its own object or a wrapper made
// for it, never a plain window cast to one.
template <class T>
T* Item(const CWnd* dialog, int id)
{
    HWND item = ::GetDlgItem(dialog->GetSafeHwnd(), id);
    return item != nullptr ? plat::FromHandleAs<T>(item) : nullptr;
}

} // namespace

CPrScriptList::CPrScriptList(CWnd* owner, const CString& folder)
    : CDialog(IDD_PRSCRIPTLIST, owner), m_strFolder(folder)
{
}

std::vector<CString> CPrScriptList::ListScripts(const CString& folder)
{
    std::vector<CString> names;
    // An empty folder name lists the current directory.
    const std::string native = plat::ToNativePath(folder.GetLength() != 0 ? folder.str() : std::string("."));
    // A folder that cannot be opened gives an empty list, just like one without scripts.
    DIR* dir = ::opendir(native.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        // The length test comes first, as size() - 4 would wrap for shorter names; it also drops a
        // file called just ".qiv". The match is case-sensitive.
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".qiv") != 0)
            continue;
        names.emplace_back(plat::sjis::FromUtf8Lossy(name.substr(0, name.size() - 4)).c_str());
    }
    ::closedir(dir);
    // readdir promises no order, so the names are sorted by their bytes.
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
    return names;
}

INT_PTR CPrScriptList::DoModal()
{
    return CDialog::DoModal() == IDOK ? 1 : 2;
}

BOOL CPrScriptList::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PRSL_FOLDER, m_strFolder.c_str());
    Fill();
    return TRUE;
}

void CPrScriptList::Fill()
{
    auto* list = Item<CListBox>(this, IDC_PRSL_LIST);
    if (list == nullptr)
        return;
    // Clearing first lets a repeated listing replace the old names.
    list->ResetContent();
    for (const CString& name : ListScripts(m_strFolder))
        list->AddString(name.c_str());
    // Preselecting the first script lets OK work at once; an empty list keeps no selection, which
    // OnOK turns away.
    if (list->GetCount() > 0)
        list->SetCurSel(0);
}

BOOL CPrScriptList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_PRSL_REFRESH && HIWORD(wParam) == BN_CLICKED) {
        // The typed folder replaces the member right away, so it stays even if the dialog is then
        // cancelled.
        GetDlgItemText(IDC_PRSL_FOLDER, m_strFolder);
        Fill();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPrScriptList::OnOK()
{
    auto* list = Item<CListBox>(this, IDC_PRSL_LIST);
    const int at = list != nullptr ? list->GetCurSel() : LB_ERR;
    if (at == LB_ERR)
        return;  // nothing chosen yet
    // Folder and name are copied into members before the dialog closes, because the callers read
    // them after its controls are gone.
    GetDlgItemText(IDC_PRSL_FOLDER, m_strFolder);
    list->GetText(at, m_strScript);
    CDialog::OnOK();
}
