// CDocTemplate and CMultiDocTemplate: a document class with the frame and
// view classes that show it and the resources of its id.
#include "framework_internal.h"
#include "plat/view.h"
#include "plat/winapp.h"

// Builds a document together with its frame and view from runtime classes, and tracks the
// documents that are open. The base class does the creating, matching and walking through virtual
// list access; the derived class supplies the list, the shared menu and accelerators, and the full
// sequence for opening. A document joins its template on creation and leaves it from its own
// destructor, so the list follows the documents' lifetimes. LoadTemplate has to run first, since
// titles, filters and extension matching read the string it loads.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
    // Loads only while the string is empty, so a repeated call keeps what is there.
    if (m_strDocStrings.IsEmpty() && m_nIDResource != 0) m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const {
    // The resource string holds its fields separated by newlines; the enumerator serves as the
    // zero-based number of the field.
    return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index), '\n');
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    // The back pointer is cleared only if it still names this template, so a document that has
    // moved to another one keeps its link.
    if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass) return nullptr;
    CObject* obj = m_pDocClass->CreateObject();
    auto* doc = obj ? DYNAMIC_DOWNCAST(CDocument, obj) : nullptr;
    if (!doc) {
        // An object of the wrong class is discarded here; deleting null when CreateObject failed
        // does nothing.
        delete obj;
        return nullptr;
    }
    // From here the document is registered, and deleting it takes it off the template again.
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    // The context lives on the stack, so it may be used only while LoadFrame runs. It carries the
    // view class and the document to whoever creates the view.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* obj = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = obj ? DYNAMIC_DOWNCAST(CFrameWnd, obj) : nullptr;
    if (!frame) {
        delete obj;
        return nullptr;
    }
    // A frame that fails to load has deleted itself with its window.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// One refusal ends the walk with FALSE. Nothing is closed here, so the caller can still give up.
BOOL CDocTemplate::SaveAllModified() {
    POSITION pos = GetFirstDocPosition();
    while (pos)
        if (!GetNextDoc(pos)->SaveModified()) return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL bEndSession) {
    (void)bEndSession;
    // GetNextDoc moves pos on before the document closes. Closing may delete the document and
    // unlink its node, and a pos still on that node would be lost.
    POSITION pos = GetFirstDocPosition();
    while (pos) GetNextDoc(pos)->OnCloseDocument();
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        CDocument* doc = GetNextDoc(pos);
        // Documents without a path are passed over, since they have no file to match. The
        // comparison ignores case.
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName().CompareNoCase(lpszPathName) == 0) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    if (GetDocString(ext, filterExt) && !ext.IsEmpty() &&
        plat::framework::ExtensionOf(lpszPathName).CompareNoCase(ext) == 0)
        return yesAttemptNative;
    // No document is refused: a file with a foreign extension can still be opened if no template
    // fits better.
    return yesAttemptForeign;
}

void CDocTemplate::OnIdle() {
    POSITION pos = GetFirstDocPosition();
    while (pos) GetNextDoc(pos)->OnIdle();
}

// --- CMultiDocTemplate ------------------------------------------------------------------------------------

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                     const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    // Documents still open when the templates go are closed without questions.
    while (!m_docList.IsEmpty()) {
        // Closing normally deletes the document, whose destructor calls RemoveDocument. This must
        // happen here, while the derived list and override still exist. A document that stays
        // alive is unlinked below, or the loop would not end.
        auto* doc = static_cast<CDocument*>(m_docList.GetHead());
        doc->OnCloseDocument();
        if (!m_docList.IsEmpty() && m_docList.GetHead() == doc) m_docList.RemoveHead();
    }
    if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable) ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate() {
    CDocTemplate::LoadTemplate();
    // The menu handle guards both loads, so a second call does not replace handles the destructor
    // has to destroy.
    if (m_nIDResource != 0 && !m_hMenuShared) {
        m_hMenuShared = ::LoadMenu(nullptr, MAKEINTRESOURCE(m_nIDResource));
        m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(m_nIDResource));
    }
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    if (!m_docList.Find(pDoc)) m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    if (POSITION pos = m_docList.Find(pDoc)) m_docList.RemoveAt(pos);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const {
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
    CString title;
    // The number is one past the count of new documents made so far: with a count of 0 and the
    // name Note the title is Note1, then Note2.
    title.Format("%s%u", static_cast<LPCTSTR>(name), m_nUntitledCount + 1);
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* doc = CreateNewDocument();
    if (!doc) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    // The document must survive the frame's creation even when no view is made yet.
    BOOL autoDelete = doc->m_bAutoDelete;
    // If the frame fails after making a view, the view's removal would empty the list and delete
    // the document, and the delete below would hit it a second time.
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        delete doc;
        return nullptr;
    }
    if (!lpszPathName) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            // The frame takes its views and with them the document.
            CloseFailedDocument(doc, frame);
            return nullptr;
        }
        // Counted only on success, so a new document that fails leaves its number for the next
        // one.
        ++m_nUntitledCount;
    } else {
        doc->BeginWaitCursor();
        BOOL opened = doc->OnOpenDocument(lpszPathName);
        doc->EndWaitCursor();
        if (!opened) {
            CloseFailedDocument(doc, frame);
            return nullptr;
        }
        // Path and title are set only after the read has worked.
        doc->SetPathName(lpszPathName);
    }
    // Comes last, so the views get their first update with the contents in place.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

void CMultiDocTemplate::CloseFailedDocument(CDocument* pDoc, CFrameWnd* pFrame) {
    // A document without a view (its frame made none) is not deleted by the frame.
    bool hasView = pDoc->GetFirstViewPosition() != nullptr;
    pFrame->DestroyWindow();
    if (!hasView) pDoc->OnCloseDocument();
}
