// CDocManager: the templates in the order of their registration, New and
// Open, and the file dialog with the templates' filters.
#include <string>

#include "framework_internal.h"
#include "plat/dialog.h"
#include "plat/view.h"
#include "plat/winapp.h"

// Keeps an owning, ordered list of document templates and passes document requests on to them.
// Opening a path asks the templates in turn how well they fit, then shows the document already
// open or lets the best template make one. The file dialog's filter is built from strings the
// templates loaded when they were added. Registration order settles ties, picks the template for
// new documents and sets the default filter.
IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::CDocManager() = default;

// The list owns its templates; each is taken off before it is deleted.
CDocManager::~CDocManager() {
    while (!m_templateList.IsEmpty()) delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    // A second registration of the same pointer is ignored, otherwise the destructor would delete
    // the template twice.
    if (!pTemplate || m_templateList.Find(pTemplate)) return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const {
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName) {
    if (!lpszFileName || !*lpszFileName) return nullptr;
    // SetPathName stores the result of the same FullPath call, so MatchDocType compares like with
    // like when it looks for an open document.
    CString path = plat::framework::FullPath(lpszFileName);
    // The template whose filter fits best; an open document of the path is shown instead.
    CDocTemplate* best = nullptr;
    CDocument* openDoc = nullptr;
    auto bestConfidence = CDocTemplate::noAttempt;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* t = GetNextDocTemplate(pos);
        CDocument* match = nullptr;
        auto confidence = t->MatchDocType(path, match);
        // Strictly greater, so the earlier template wins a tie. With templates for .txt and .csv
        // in that order, a.csv moves on to the second by its native match, while a.bin stays with
        // the first.
        if (confidence > bestConfidence) {
            bestConfidence = confidence;
            best = t;
            if (confidence == CDocTemplate::yesAlreadyOpen) openDoc = match;
        }
        if (confidence == CDocTemplate::yesAlreadyOpen) break;
    }
    if (openDoc) {
        POSITION v = openDoc->GetFirstViewPosition();
        if (v) {
            CView* view = openDoc->GetNextView(v);
            if (CFrameWnd* frame = view->GetParentFrame()) frame->ActivateFrame();
        }
        return openDoc;
    }
    if (!best) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return best->OpenDocumentFile(path);
}

// Stops at the first refusal: later templates are not asked, and documents saved before it stay
// saved.
BOOL CDocManager::SaveAllModified() {
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
        if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount() {
    int n = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* t = GetNextDocTemplate(pos);
        POSITION d = t->GetFirstDocPosition();
        while (d) {
            // Called only to move d on to the next document.
            t->GetNextDoc(d);
            ++n;
        }
    }
    return n;
}

int CDocManager::GetDocumentCount() { return GetOpenDocumentCount(); }

namespace {

// One template's "name\0*.ext\0" entry; the first one also gives the default
// extension and becomes the chosen filter.
void AppendFilter(CDocTemplate* t, std::string& filter, CFileDialog& dialog, std::string& defExt, int& entries) {
    CString name, ext;
    // A template lacking either string adds nothing and is not counted, so nFilterIndex keeps
    // matching the entries really written.
    if (!t->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty()) return;
    if (!t->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) return;
    filter += static_cast<LPCTSTR>(name);
    filter += '\0';
    filter += '*';
    filter += static_cast<LPCTSTR>(ext);
    filter += '\0';
    ++entries;
    // The dialog wants the default extension without its dot, so .txt becomes txt. nFilterIndex
    // counts from one, as entries does after the increment.
    if (defExt.empty()) {
        defExt = static_cast<LPCTSTR>(ext) + (ext[0] == '.' ? 1 : 0);
        dialog.m_ofn.nFilterIndex = static_cast<DWORD>(entries);
    }
}

}  // namespace

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
    CFileDialog dialog(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr);
    CString title;
    title.LoadString(nIDSTitle);
    dialog.m_ofn.Flags |= lFlags;

    std::string filter, defExt;
    int entries = 0;
    if (pTemplate) {
        AppendFilter(pTemplate, filter, dialog, defExt, entries);
    } else {
        POSITION pos = GetFirstDocTemplatePosition();
        while (pos) AppendFilter(GetNextDocTemplate(pos), filter, dialog, defExt, entries);
    }
    CString all;
    all.LoadString(AFX_IDS_ALLFILTER);
    filter += static_cast<LPCTSTR>(all);
    filter += '\0';
    filter += "*.*";
    filter += '\0';
    // Two nulls in a row end the whole filter list.
    filter += '\0';

    std::string file(static_cast<LPCTSTR>(fileName));
    file.resize(MAX_PATH + 1, '\0');
    // m_ofn holds bare pointers into these strings, so they must outlive DoModal and not be
    // reallocated before it returns.
    dialog.m_ofn.lpstrFilter = filter.c_str();
    dialog.m_ofn.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrFile = file.data();
    dialog.m_ofn.nMaxFile = MAX_PATH;
    if (dialog.DoModal() != IDOK) return FALSE;
    // Reached only after OK, so a cancelled dialog leaves the caller's name alone. c_str() drops
    // the null padding.
    fileName = file.c_str();
    return TRUE;
}

void CDocManager::OnFileNew() {
    if (m_templateList.IsEmpty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    // New documents are made on the first template registered.
    static_cast<CDocTemplate*>(m_templateList.GetHead())->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
    CString name;
    if (!DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
    if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(name);
}
