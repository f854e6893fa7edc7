// CDocument: the data of one open file, its views, and the framework's
// new, open, save and close steps.
#include <string>

#include "framework_internal.h"
#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "plat/view.h"
#include "plat/winapp.h"

// Carries a document from creation through loading, editing and saving to its end, and keeps the
// frames' titles in step. Files are read and written through an archive handed to Serialize;
// loading uses a real file, saving a memory buffer. Views and document are tied by the view list:
// when the last view leaves, a document with m_bAutoDelete set closes and deletes itself. So a
// call that removes views or closes the document may leave the object gone, and callers must not
// touch it afterwards.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// The bytes a save writes, kept in memory until they replace the file at once.
class SaveBuffer : public CFile {
public:
    explicit SaveBuffer(LPCTSTR path) { m_path = path ? path : ""; }
    // The buffer serves storing only, so a read yields no bytes.
    UINT Read(void*, UINT) override { return 0; }
    void Write(const void* lpBuf, UINT nCount) override {
        // Appends by count, so null bytes in the data are kept. There is no seeking: the position
        // is the length at all times.
        m_bytes.append(static_cast<const char*>(lpBuf), nCount);
    }
    ULONGLONG GetPosition() const override { return m_bytes.size(); }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void Flush() override {}
    // Closing keeps the bytes, which OnSaveDocument still needs after the archive is done.
    void Close() override {}
    void Abort() override {}
    CString GetFilePath() const override { return CString(m_path.c_str()); }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_path;
    std::string m_bytes;
};

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // The template's list must not keep a pointer to a deleted document; the template's destructor
    // also counts on this to empty its list.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = plat::framework::FullPath(lpszPathName);
    // The title follows the file name, and SetTitle passes it on to the frames.
    SetTitle(plat::framework::FileNamePart(m_strPathName));
    if (bAddToMRU)
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::IsModified() { return m_bModified; }
void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

// --- views ---------------------------------------------------------------------------------------------

void CDocument::AddView(CView* pView) {
    // A view already in the list is ignored, so it gets each update once.
    if (!pView || m_viewList.Find(pView)) return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (!pos) return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    // Has to be the last step: with no view left, this call may delete the document.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const {
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* view = GetNextView(pos);
        // The sender is skipped because it made the change itself; a null sender reaches all
        // views.
        if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::OnChangedViewList() {
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        // The list is already empty, so OnCloseDocument goes on to the deletion. The object is
        // gone on return, hence no UpdateFrameCounts.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
    // Frames are counted once each, in the order of their first view.
    CPtrList frames;
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* view = GetNextView(pos);
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && !frames.Find(frame)) frames.AddTail(frame);
    }
    int count = static_cast<int>(frames.GetCount());
    int n = 1;
    for (POSITION f = frames.GetHeadPosition(); f;) {
        auto* frame = static_cast<CFrameWnd*>(frames.GetNext(f));
        // A lone frame gets -1, meaning no number; two frames get 1 and 2. Several views in one
        // frame count as one.
        frame->m_nWindow = count > 1 ? n++ : -1;
        frame->OnUpdateFrameTitle(TRUE);
    }
}

// --- life ------------------------------------------------------------------------------------------------

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CFileException fe;
    // Opened before DeleteContents, so a file that cannot be opened leaves the present contents
    // alone.
    CFile* file = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!file) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);  // a failing read leaves the document marked as changed
    try {
        CArchive ar(file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        // The archive must let go of the file before ReleaseFile deletes it.
        ar.Close();
        ReleaseFile(file, FALSE);
    } catch (CException* e) {
        // The archive has been destroyed by the unwinding, so the file can be aborted and deleted.
        // What was read halfway is then thrown away.
        ReleaseFile(file, TRUE);
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    // The whole file is written beside the old one and replaces it at once,
    // so a failing save leaves the old file as it was.
    SaveBuffer buffer(lpszPathName);
    try {
        CArchive ar(&buffer, CArchive::store);
        ar.m_pDocument = this;
        Serialize(ar);
        // Flushes the archive's last bytes into the buffer; without it the file would lack its
        // end.
        ar.Close();
    } catch (CException* e) {
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    if (!plat::ReplaceFileAtomically(lpszPathName, buffer.bytes())) {
        CFileException fe(CFileException::OsErrorToException(static_cast<LONG>(GetLastError())),
                          static_cast<LONG>(GetLastError()), lpszPathName);
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    // Reached only once the new file is in place, so after a failed save the document still counts
    // as changed.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The frames go first; the document must outlive the removal of its views.
    BOOL autoDelete = m_bAutoDelete;
    // With the flag off, removing the last view does not make OnChangedViewList call this method
    // again and delete the document inside the loop.
    m_bAutoDelete = FALSE;
    // A preview of the document ends first: its frame is the main frame,
    // which must not go with the document (the menu stays usable during
    // the preview, its Close among it).
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
        auto* preview = dynamic_cast<CPreviewView*>(static_cast<CView*>(m_viewList.GetNext(pos)));
        if (!preview) continue;
        preview->OnPreviewClose();
        pos = m_viewList.GetHeadPosition();  // the list changed
    }
    while (!m_viewList.IsEmpty()) {
        auto* view = static_cast<CView*>(m_viewList.GetHead());
        // Destroying a frame takes all its views along, so the list may shrink by more than one
        // per round. The head is therefore fetched afresh each time.
        CFrameWnd* frame = view->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // A view whose window could not go leaves the list by hand.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // The saved flag decides. A document that is not deleted by itself stays behind, emptied and
    // without views, and its owner must delete it.
    if (m_bAutoDelete) delete this;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    (void)bSaving;
    // The one who threw a user exception has told the user already.
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException))) return;
    CString prompt;
    UINT nID = nIDPDefault;
    if (auto* fe = e ? DYNAMIC_DOWNCAST(CFileException, e) : nullptr) {
        // The message id is the base plus the cause, so the string ids must follow the order of
        // the cause values. A cause of none keeps the caller's default, as does a null exception.
        if (fe->m_cause != CFileException::none) nID = AFX_IDP_FILE_NONE + static_cast<UINT>(fe->m_cause);
    } else if (auto* ae = e ? DYNAMIC_DOWNCAST(CArchiveException, e) : nullptr) {
        if (ae->m_cause == CArchiveException::endOfFile) nID = AFX_IDP_ARCH_ENDOFFILE;
        else if (ae->m_cause == CArchiveException::badClass || ae->m_cause == CArchiveException::badSchema)
            nID = AFX_IDP_ARCH_BADFORMAT;
        else if (ae->m_cause != CArchiveException::none) nID = AFX_IDP_ARCH_GENERIC;
    }
    AfxFormatString1(prompt, nID, plat::ShownPath(lpszPathName ? lpszPathName : "").c_str());
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nID);
}

CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    auto* file = new CFile;
    if (!file->Open(lpszFileName, nOpenFlags, pError)) {
        delete file;
        return nullptr;
    }
    return file;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort) {
    if (!pFile) return;
    if (bAbort) {
        pFile->Abort();
    } else {
        // A failure in Close is swallowed here. Passed on, it would reach the handler in
        // OnOpenDocument, which releases the same file again.
        try {
            pFile->Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    // Deleted on both paths, so the caller's pointer is dead after this call.
    delete pFile;
}

// The user is asked only when pFrame holds every view. With views in frames A and B, closing A
// asks nothing, and closing B afterwards does.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* view = GetNextView(pos);
        if (view->GetParentFrame() != pFrame) return TRUE;  // another frame shows the document
    }
    return SaveModified();
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : plat::framework::FileNamePart(m_strPathName);
    if (name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A failed save or a cancelled file dialog gives FALSE too, which keeps the document open
        // instead of losing the changes.
        return DoFileSave();
    default:
        return TRUE;
    }
}

void CDocument::PreCloseFrame(CFrameWnd* pFrame) { (void)pFrame; }

// A given name is written without asking; a null or empty one leads to the file dialog. With
// bReplace the document takes over the new name, otherwise it writes a copy and keeps its path.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty()) {
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            // The title, cut where a file name could not go on, with the template's extension.
            newName = m_strTitle;
            // With the title Report #2 and the extension .txt, the cut falls at the space, index
            // 6, and the dialog proposes Report.txt.
            int cut = newName.FindOneOf(" #%;/\\");
            if (cut >= 0) newName = newName.Left(cut);
            CString ext;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
                newName += ext;
        }
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                           OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;
    }
    BeginWaitCursor();
    BOOL saved = OnSaveDocument(newName);
    EndWaitCursor();
    if (!saved) return FALSE;
    // Only after a successful save, so a failure leaves the old path and title.
    if (bReplace) SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    DWORD attributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(m_strPathName);
    // A document without a file, or with a read-only one, asks for a name.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return DoSave(nullptr);
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strPathName));
}

// The handles stay the template's, which destroys them in its destructor; callers must not destroy
// them.
HMENU CDocument::GetDefaultMenu() { return m_pDocTemplate ? m_pDocTemplate->m_hMenuShared : nullptr; }
HACCEL CDocument::GetDefaultAccelerator() { return m_pDocTemplate ? m_pDocTemplate->m_hAccelTable : nullptr; }

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The document's own message map comes first, and the template sees only commands left
    // unhandled.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    // May delete the document, so nothing may follow this call.
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
