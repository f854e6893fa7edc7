// The document templates, the document manager and the application's
// New, Open and recent-file commands.
#include "kladetempl.h"

#include "cmnmessage.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kldialog.h"
#include "plat/resource.h"
#include "shellres.h"

// --- CKladeDocTemplate ---------------------------------------------------------------------------

void CKladeDocTemplate::LoadTemplate() {
    // The document strings are the program's own: other modules use the same numbers.
    if (m_strDocStrings.IsEmpty() && m_nIDResource != 0) {
        // This must run before the base class call, which loads the strings by number itself when
        // they are still empty and could pick up another module's text.
        std::string text;
        if (plat::res::LoadStringEntry(plat::res::ModuleHandle(SHELL_RES_MODULE), m_nIDResource, text))
            m_strDocStrings = CString(text.data(), static_cast<int>(text.size()));
    }
    CMultiDocTemplate::LoadTemplate();
    // The base class has already tried the template's own number. A menu it found is kept,
    // together with its accelerators.
    if (m_nIDResource != 0 && !m_hMenuShared) {
        // Only the form menu exists: the other templates share it.
        m_hMenuShared = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_KLADETYPE));
        m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_KLADETYPE));
    }
}

// --- CKladeDocManager ----------------------------------------------------------------------------

CDocument* CKladeDocManager::NewDocument() {
    // Creates an untitled document from the first registered template and, for an overlay request,
    // replaces it with one from the last. The order in which templates are added therefore
    // matters: the overlay template has to come last. The result is null when there is no template
    // or the opening fails.
    POSITION pos = GetFirstDocTemplatePosition();
    if (!pos) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    auto* first = static_cast<CKladeDocTemplate*>(GetNextDocTemplate(pos));
    auto* doc = dynamic_cast<CKladeDoc*>(first->OpenDocumentFile(nullptr, TRUE));
    // Whether an overlay is wanted is asked of the document itself, so one has to be created
    // before the template can be chosen.
    if (doc && doc->IsRequestedOvd()) {
        // An overlay request: the document moves to the overlay template under the same number.
        int count = first->GetUntitledCount() - 1;
        // The document is detached from its template before it is closed. Closing normally deletes
        // it, so doc must not be used again until it is reassigned below.
        first->RemoveDocument(doc);
        doc->OnCloseDocument();
        CKladeDocTemplate* last = first;
        for (POSITION p = GetFirstDocTemplatePosition(); p;)
            last = static_cast<CKladeDocTemplate*>(GetNextDocTemplate(p));
        // Opening an untitled document raises the counter by one. If the first template stands at
        // 3 after its open, the last is set to 2 and its own open brings it to 3 again.
        last->SetUntitledCount(count);
        doc = dynamic_cast<CKladeDoc*>(last->OpenDocumentFile(nullptr, TRUE));
    }
    return doc;
}

// The notification goes out after the base class has closed the documents.
void CKladeDocManager::CloseAllDocuments(BOOL bEndSession) {
    CDocManager::CloseAllDocuments(bEndSession);
    CStartRequest::NotifyCloseAll();
}

// Builds the filter in the form "name|*.ext|" per entry, closed by a double bar. With a template
// given, it lists that one and all files; without one, it lists every template that has a filter,
// then the smd files and all files. The default extension and index stay empty and 0 if no
// template supplies a filter.
CString CKladeDocManager::BuildFilter(CDocTemplate* pTemplate, CString& defaultExt, int& filterIndex) {
    CString filter;
    int entries = 0;
    defaultExt.Empty();
    filterIndex = 0;
    auto add = [&](CDocTemplate* tmpl) {
        CString name, ext;
        if (!tmpl->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
            !tmpl->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty())
            return;
        // The first usable template sets the default. Its extension loses the leading dot, so
        // ".abc" gives "abc", and the index counts from 1, as the file dialog expects. Skipped
        // templates do not count.
        if (defaultExt.IsEmpty()) {
            defaultExt = ext.Mid(1);
            filterIndex = entries + 1;
        }
        filter += name + "|*" + ext + "|";
        ++entries;
    };
    if (pTemplate) {
        add(pTemplate);
    } else {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;) add(GetNextDocTemplate(pos));
        // The program's own string 276 (the common library's 276 is a colour name).
        std::string smd;
        plat::res::LoadStringEntry(plat::res::ModuleHandle(SHELL_RES_MODULE), IDS_SMD_FILTER, smd);
        filter += CString(smd.c_str()) + "|*.smd|";
    }
    CString all;
    all.LoadString(AFX_IDS_ALLFILTER);
    filter += all + "|*.*||";
    return filter;
}

// Shows the dialog once, with fileName as the initial name. On return fileName is overwritten with
// the buffer even after a cancel, so callers should look at the result first.
BOOL CKladeDocManager::PromptFileDialog(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                        CDocTemplate* pTemplate) {
    CString defaultExt;
    int filterIndex = 0;
    CString filter = BuildFilter(pTemplate, defaultExt, filterIndex);
    CKlFileDialog dialog(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                         nullptr);
    dialog.m_ofn.Flags |= lFlags;
    CString title;
    title.LoadString(nIDSTitle);
    // The dialog structure holds bare pointers to title, defaultExt and buffer, so these locals
    // must stay alive and unchanged until DoModal returns.
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrDefExt = defaultExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(defaultExt);
    dialog.m_ofn.nFilterIndex = static_cast<DWORD>(filterIndex);
    // The extra zeroed byte keeps the name terminated even when strncpy fills all MAX_PATH bytes.
    char buffer[MAX_PATH + 1] = {};
    strncpy(buffer, fileName, MAX_PATH);
    dialog.m_ofn.lpstrFile = buffer;
    dialog.m_ofn.nMaxFile = MAX_PATH;
    INT_PTR result = dialog.DoModal();
    fileName = buffer;
    return result == IDOK;
}

BOOL CKladeDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                        CDocTemplate* pTemplate) {
    // Under a start request, saving is steered to the request's folder. Opening shows the dialog
    // once and returns its answer.
    if (m_pStartRequest) {
        lFlags |= OFN_NOCHANGEDIR;
        CString folder = m_pStartRequest->GetFolder();
        for (;;) {
            if (!bOpenFileDialog) {
                // Only the folder part is exchanged. Without a backslash, slash is -1 and Mid(0)
                // takes the whole name.
                int slash = fileName.ReverseFind('\\');
                fileName = folder + "\\" + fileName.Mid(slash + 1);
            }
            BOOL chosen = PromptFileDialog(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
            if (bOpenFileDialog || !chosen) return chosen;
            int slash = fileName.ReverseFind('\\');
            CString chosenFolder = slash >= 0 ? fileName.Left(slash) : CString();
            // Another folder needs a confirmation. If the folder is C:\A and the user picks
            // D:\B\x.abc but does not answer OK, the loop offers C:\A\x.abc next.
            if (chosenFolder.CompareNoCase(folder) == 0) return TRUE;
            if (frMessageBox(6000) == IDOK) return TRUE;
        }
    }
    if (bOpenFileDialog) {
        CKladeApp* app = KladeApp();
        CKladeDoc* active = app->GetActiveDoc();
        // The active document decides the kind; the application's target setting counts only when
        // none is active. For an overlay, the caller's template is replaced, so the filter lists
        // the overlay files.
        bool overlay = active ? !active->IsMedDoc() : app->IsOvdTarget();
        if (overlay) pTemplate = app->m_pOvdTemplate;
    }
    return PromptFileDialog(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

// --- the application's document commands -------------------------------------------------------------

void CKladeApp::AddDocTemplate(CDocTemplate* pTemplate) {
    // The manager is created here, before the base class could make a plain one. The unchecked
    // cast in GetDocManager relies on this type.
    if (!m_pDocManager) m_pDocManager = new CKladeDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

CKladeDocManager* CKladeApp::GetDocManager() const { return static_cast<CKladeDocManager*>(m_pDocManager); }

void CKladeApp::OnFileNew() {
    CDocTemplate* first = nullptr;
    if (m_pDocManager) {
        POSITION pos = m_pDocManager->GetFirstDocTemplatePosition();
        if (pos) first = m_pDocManager->GetNextDocTemplate(pos);
    }
    CKladeDoc* previous = nullptr;
    if (first) {
        // The previous document is looked up before the new one is created, as afterwards the list
        // could also hold the new one.
        POSITION pos = first->GetFirstDocPosition();
        if (pos) previous = dynamic_cast<CKladeDoc*>(first->GetNextDoc(pos));
    }
    if (previous) m_strPrevTitle = previous->GetTitle();
    CKladeDoc* doc = m_pDocManager ? dynamic_cast<CKladeDoc*>(GetDocManager()->NewDocument()) : nullptr;
    // NewDocument reports an empty template list itself, so only a missing manager needs a message
    // here.
    if (!m_pDocManager) AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    if (doc)
        MoveToKindTemplate(doc);
    else
        m_pFormTemplate = nullptr;
    // The designer works on one form at a time: the previous one closes unasked.
    if (doc && previous) previous->OnCloseDocument();
    if (m_pStartRequest) {
        if (doc) {
            if (m_pStartRequest->IsRequested()) m_pStartRequest->SetDocument(doc);
            CString path = m_pStartRequest->GetTargetPath();
            // A request without a target path is announced under the new document's title.
            if (path.IsEmpty()) path = doc->GetTitle();
            CStartRequest::NotifyOpen(path, doc->IsMedDoc());
        } else {
            m_pStartRequest->SetDocument(nullptr);
        }
    }
}

void CKladeApp::OnFileOpen() {
    // A pending request already names its file, so no dialog appears. Open is called on the
    // request only after the document has been opened.
    if (m_pStartRequest && m_pStartRequest->IsRequested()) {
        OpenDocumentFile(m_pStartRequest->GetTargetPath());
        m_pStartRequest->Open();
        return;
    }
    // The dialog starts in the forms folder, where the work files are.
    CString name = m_strResourceDir;
    if (!DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
    OpenDocumentFile(name);
}

BOOL CKladeApp::OnOpenRecentFile(UINT nID) {
    // The flag is up only during the base class call, which reaches OpenDocumentFile below.
    // Resetting to 0 also clears OPENFLAG_REPORTED, so it cannot affect a later open.
    m_nOpenFlags = OPENFLAG_RECENT;
    CWinApp::OnOpenRecentFile(nID);
    m_nOpenFlags = 0;
    return TRUE;
}

// Stands for an open whose failure the document has already reported: a
// plain document in no template, never a form document, so a caller that
// looks for one finds none.
static CDocument* ReportedFailure() {
    // One object is created at the first failure and shared by all later ones. Callers must not
    // close or delete it.
    static CDocument* const sentinel = new CDocument;
    return sentinel;
}

BOOL CKladeApp::IsPathTooLong(const CString& path) {
    // Lengths in bytes; room is kept for a three-letter extension.
    int dot = path.ReverseFind('.');
    // Without a dot, n is the whole length. Up to 254 bytes every path passes; from 255 to 258
    // only one with three bytes after the last dot does; from 259 none does.
    int n = dot < 0 ? path.GetLength() : path.GetLength() - dot - 1;
    return path.GetLength() > 258 || (path.GetLength() > 254 && n != 3);
}

CDocument* CKladeApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    // A null name becomes an empty string for the length check only; the base class still receives
    // the original pointer.
    CString path = lpszFileName ? lpszFileName : "";
    if (IsPathTooLong(path)) {
        frMessageBox(203);
        return nullptr;
    }
    CDocument* doc = CWinApp::OpenDocumentFile(lpszFileName);
    if (auto* kdoc = dynamic_cast<CKladeDoc*>(doc)) MoveToKindTemplate(kdoc);
    if (!doc && (m_nOpenFlags & OPENFLAG_REPORTED)) return ReportedFailure();
    return doc;
}

// Keeps a form in the template that matches its kind, electronic or not. Overlays, and forms
// already in the right template, are left alone.
void CKladeApp::MoveToKindTemplate(CKladeDoc* pDoc) {
    if (!m_pFormTemplate || !m_pPxdTemplate || !pDoc || !pDoc->IsMedDoc()) return;
    CDocTemplate* owner = pDoc->GetDocTemplate();
    if (pDoc->IsElectronicForm() && owner == m_pFormTemplate) {
        // Removal comes first, because a document belongs to one template at a time and
        // AddDocument expects it to have none.
        m_pFormTemplate->RemoveDocument(pDoc);
        m_pPxdTemplate->AddDocument(pDoc);
    } else if (!pDoc->IsElectronicForm() && owner == m_pPxdTemplate) {
        m_pPxdTemplate->RemoveDocument(pDoc);
        m_pFormTemplate->AddDocument(pDoc);
    }
}

CString CKladeApp::GetRecentFile(int index) {
    // A missing list or an index outside it gives an empty string, so callers can probe without
    // knowing the size.
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize()) return CString();
    return (*m_pRecentFileList)[index];
}
