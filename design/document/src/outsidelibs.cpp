// Data definition (32910) and preview (32933): the form is saved without
// publishing it and handed to an outside library of the installation
// folder, the data-definition editor or the form viewer, reached by the
// ordinals 1 (construct), 3 (run) and 2 (destroy).
#include <algorithm>
#include <cstddef>

#include "cmnmessage.h"
#include "dochost.h"
#include "kladedoc.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/winapp.h"
#include "qivdatadef.h"
#include "qivviewer.h"

namespace {

// The wait cursor for the whole command.
struct WaitCursor {
    explicit WaitCursor(CCmdTarget* target) : m_target(target) { m_target->BeginWaitCursor(); }
    ~WaitCursor() { m_target->EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    CCmdTarget* m_target;
};

// The last separator of a system path, of either kind.
int LastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

}  // namespace

// The library of the installation folder and its three entries. Only that
// folder is searched: a library of the same name elsewhere on the loader's
// path is never taken. Message 120 names the library when it or an entry
// is missing.
BOOL COutsideLibrary::Load(const char* name) {
    CKladeDocHost* host = GetKladeDocHost();
    const CString folder = host ? host->GetInstallPath() : CString();
    const CString path = folder + name;
    if (!folder.IsEmpty() && LastSeparator(folder) == folder.GetLength() - 1) m_module = LoadLibraryA(path);
    if (m_module) {
        create = GetProcAddress(m_module, plat::OrdinalSymbolName(name, 1).c_str());
        run = GetProcAddress(m_module, plat::OrdinalSymbolName(name, 3).c_str());
        destroy = GetProcAddress(m_module, plat::OrdinalSymbolName(name, 2).c_str());
        if (create && run && destroy) return TRUE;
    }
    frMessageBox(120, plat::ShownPath(static_cast<LPCTSTR>(path)).c_str());
    return FALSE;
}

COutsideLibrary::~COutsideLibrary() {
    if (m_module) FreeLibrary(m_module);
}

// The save both commands start with. TRUE when the converter ran and the
// print script was written; the user's save state and modified mark are as
// they were either way.
BOOL CKladeDoc::SaveForOutside(BOOL preview) {
    const UINT before = GetHostSaveState();
    const BOOL unsaved = m_UndoMng.IsChanged() || IsModified();
    SetBackupFlag(0);
    if (preview) SetPreviewSave(TRUE);
    m_nConvFlag[0] = 0;
    OnFileSave();
    SetBackupFlag(1);
    const UINT left = GetHostSaveState();
    SetHostSaveState(before);
    if (unsaved) SetModifiedFlag(TRUE);
    if (!m_nConvFlag[0] || (left & 4)) {
        if (preview) SetPreviewSave(FALSE);
        return FALSE;
    }
    return TRUE;
}

// An overlay document has no print script and no converter: both commands
// leave it alone rather than save the overlay file for nothing.
void CKladeDoc::OnDataDefinition() {
    if (!IsMedDoc()) return;
    WaitCursor wait(this);
    COutsideLibrary library;
    if (!library.Load("qivdatadef")) return;
    if (!SaveForOutside(FALSE)) return;
    const CString script = m_strWorkBase + ".qiv";
    SetDataDefActive(TRUE);
    alignas(std::max_align_t) unsigned char storage[QIVDATADEF_SIZE];
    CQivDataDef* editor = reinterpret_cast<QivDataDefCreate>(library.create)(storage);
    if (reinterpret_cast<QivDataDefRun>(library.run)(editor, script) == 1) SetModifiedFlag(TRUE);
    SetDataDefActive(FALSE);
    reinterpret_cast<QivDataDefDestroy>(library.destroy)(editor);
}

// The printer of the application's default settings; empty without one.
CString CKladeDoc::DefaultPrinterName() {
    CWinApp* app = AfxGetApp();
    CPrintDialog dialog(FALSE);
    if (app == nullptr || !app->GetPrinterDeviceDefaults(&dialog.m_pd)) return CString();
    return dialog.GetDeviceName();
}

void CKladeDoc::OnPreviewForm() {
    if (!IsMedDoc()) return;
    WaitCursor wait(this);
    COutsideLibrary library;
    if (!library.Load("qivviewer")) return;
    if (!SaveForOutside(TRUE)) return;
    const int slash = LastSeparator(m_strWorkBase);
    const CString folder = slash >= 0 ? m_strWorkBase.Left(slash) : CString();
    const CString name = m_strWorkBase.Mid(slash + 1);
    const CString printer = DefaultPrinterName();
    alignas(std::max_align_t) unsigned char storage[QIVVIEWER_SIZE];
    CQivViewer* viewer = reinterpret_cast<QivViewerCreate>(library.create)(storage);
    reinterpret_cast<QivViewerRun>(library.run)(viewer, folder, name, printer);
    SetPreviewSave(FALSE);
    reinterpret_cast<QivViewerDestroy>(library.destroy)(viewer);
}
