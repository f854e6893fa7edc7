// A small MDI program on the application framework for the framework's
// tests: a document of one text, a view that draws it, child and main
// frames, and an application. Every class records the commands it handles
// in one trace, so a test sees where a command went.
#pragma once

#include <string>
#include <vector>

#include "plat/cmdline.h"
#include "plat/doc.h"
#include "plat/frame.h"
#include "plat/msgseam.h"
#include "plat/view.h"
#include "plat/winapp.h"
#include "res/fwsample_ids.h"

namespace fwsample {

// The function-local static gives all source files that include this header the same vector.
// Entries stay in the order the handlers ran; Start empties it, Stop does not, so a test can still
// read what closing recorded.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// --- the document ------------------------------------------------------------------------------
class SampleDoc : public CDocument {
    // The template given to CMultiDocTemplate in Start creates documents from this runtime class,
    // which needs a constructor without arguments.
    DECLARE_DYNCREATE(SampleDoc)
public:
    CString m_text;
    // Static because the framework makes the document itself, so a test has no object to set
    // beforehand. The value outlasts a test until Program::SetUp resets it.
    static inline bool s_failNew = false;
    // Storing throws once the text is written, as a disk that fills up would.
    static inline bool s_failStore = false;
    // Objects now in existence, so a test can see whether closing or a failed open deleted the
    // document. Nothing resets it.
    static inline int s_alive = 0;
    SampleDoc() { ++s_alive; }
    ~SampleDoc() override { --s_alive; }
    BOOL OnNewDocument() override {
        if (!CDocument::OnNewDocument()) return FALSE;
        m_text = "new";
        // The forced failure comes after the base class has succeeded and the text is set, so the
        // framework has to discard a document that is already filled in.
        return s_failNew ? FALSE : TRUE;
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_text;
            if (s_failStore) AfxThrowFileException(CFileException::diskFull);
        } else
            ar >> m_text;
    }

protected:
    afx_msg void OnDocCmd() { Trace().push_back("doc"); }
    afx_msg void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(SampleDoc, CDocument)
BEGIN_MESSAGE_MAP(SampleDoc, CDocument)
    ON_COMMAND(ID_SAMPLE_DOC, OnDocCmd)
    ON_UPDATE_COMMAND_UI(ID_SAMPLE_CHECK, OnUpdateCheck)
END_MESSAGE_MAP()

// --- the view ---------------------------------------------------------------------------------------
class SampleView : public CView {
    DECLARE_DYNCREATE(SampleView)
public:
    int m_initialUpdates = 0;
    std::vector<LPARAM> m_hints;
    // With 3, OnPreparePrinting sets the last page to 3 before DoPreparePrinting reads the range;
    // with 0 the value already in CPrintInfo stands.
    UINT m_pages = 0;  // 0: the view does not say how many pages it has
    bool m_failPrepare = false;
    // The cast is unchecked: it relies on Start pairing this view with SampleDoc only. The result
    // is null while no document is attached.
    SampleDoc* GetDocument() const { return static_cast<SampleDoc*>(m_pDocument); }

    void OnDraw(CDC* pDC) override {
        CString text = GetDocument() ? GetDocument()->m_text : CString();
        pDC->TextOut(100, 100, text);
    }
    void OnInitialUpdate() override {
        // Counted before the base call, which in MFC leads to OnUpdate with hint 0, so m_hints
        // normally begins with a 0.
        ++m_initialUpdates;
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override {
        m_hints.push_back(lHint);
        CView::OnUpdate(pSender, lHint, pHint);
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        Trace().push_back(pInfo->m_bPreview ? "prepare preview" : "prepare");
        if (m_pages) pInfo->SetMaxPage(m_pages);
        // A forced failure skips DoPreparePrinting altogether, yet the trace already holds the
        // "prepare" entry.
        return m_failPrepare ? FALSE : DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { Trace().push_back("begin"); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        Trace().push_back("page " + std::to_string(pInfo->m_nCurPage));
        CString text;
        // The cast passes a plain character pointer through the variable arguments, as %s expects.
        // Page 2 of a new document prints "Page 2 of new".
        text.Format("Page %u of %s", pInfo->m_nCurPage, static_cast<LPCTSTR>(GetDocument()->m_text));
        pDC->TextOut(300, 300, text);
        // The last two numbers before the colour are width and height, so the black block runs
        // from x 200 to 2000 and from y 400 to 1200.
        pDC->FillSolidRect(200, 400, 1800, 800, RGB(0, 0, 0));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { Trace().push_back("end"); }
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override {
        // Recorded before the base call because MFC's version calls OnEndPrinting, so "end
        // preview" comes ahead of "end".
        Trace().push_back("end preview");
        CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    }

protected:
    afx_msg void OnViewCmd() { Trace().push_back("view"); }
    // SampleApp maps the same command. MFC routing asks the active view before the application, so
    // "app shared" appears only when no view takes it.
    afx_msg void OnShared() { Trace().push_back("view shared"); }
    afx_msg void OnPreview() {
        // Preview goes on after this handler returns, so the state must live on the heap. The
        // framework takes it over on success; only a failed start leaves it to be deleted here.
        auto* state = new CPrintPreviewState;
        if (!DoPrintPreview(IDD_SAMPLE_PREVIEW, this, RUNTIME_CLASS(CPreviewView), state)) {
            Trace().push_back("preview failed");
            delete state;
        }
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(SampleView, CView)
BEGIN_MESSAGE_MAP(SampleView, CView)
    ON_COMMAND(ID_SAMPLE_VIEW, OnViewCmd)
    ON_COMMAND(ID_SAMPLE_SHARED, OnShared)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnPreview)
END_MESSAGE_MAP()

// --- the frames ---------------------------------------------------------------------------------------
class SampleChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(SampleChild)
protected:
    afx_msg void OnChildCmd() { Trace().push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(SampleChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(SampleChild, CMDIChildWnd)
    ON_COMMAND(ID_SAMPLE_CHILD, OnChildCmd)
END_MESSAGE_MAP()

class SampleMain : public CMDIFrameWnd {
    DECLARE_DYNCREATE(SampleMain)
protected:
    afx_msg void OnMainCmd() { Trace().push_back("main"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(SampleMain, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(SampleMain, CMDIFrameWnd)
    ON_COMMAND(ID_SAMPLE_MAIN, OnMainCmd)
END_MESSAGE_MAP()

// --- the application ------------------------------------------------------------------------------------
class SampleApp : public CWinApp {
public:
    SampleApp() : CWinApp("FwSample") {}
    CMultiDocTemplate* m_pTemplate = nullptr;
    // Usable between a successful Start and the destruction of the window: an MFC frame deletes
    // itself then, and Stop clears only m_pMainWnd.
    SampleMain* m_pMain = nullptr;

    // The template, the main frame (shown) and the recent files.
    bool Start(UINT recentFiles = 4) {
        // Qt needs its application object before any widget exists, so this precedes LoadFrame.
        plat::wnd::EnsureApplication();
        Trace().clear();
        m_pTemplate = new CMultiDocTemplate(IDR_SAMPLE_DOC, RUNTIME_CLASS(SampleDoc), RUNTIME_CLASS(SampleChild),
                                            RUNTIME_CLASS(SampleView));
        AddDocTemplate(m_pTemplate);
        // Every program starts with no recent files (the profile is the test process's).
        WriteProfileString("Recent File List", nullptr, nullptr);
        // Reads the stored list, so it must follow the clearing above.
        LoadStdProfileSettings(recentFiles);
        m_pMain = new SampleMain;
        if (!m_pMain->LoadFrame(IDR_SAMPLE_MAIN, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return false;
        m_pMainWnd = m_pMain;
        m_pMain->MoveWindow(0, 0, 640, 480);
        m_pMain->ShowWindow(SW_SHOW);
        return true;
    }
    // Closes every document without questions and the main window.
    void Stop() {
        CloseAllDocuments(TRUE);
        // The checks cover a Start that failed before setting m_pMainWnd and a window that is
        // already gone.
        if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->DestroyWindow();
        m_pMainWnd = nullptr;
        plat::wnd::PumpMessages();
    }
    // Returns the document of the active child, or null without one. If creation fails while
    // another document is open, that older document can be returned, so check DocCount as well.
    SampleDoc* NewDoc() {
        OnFileNew();
        CMDIChildWnd* child = m_pMain->MDIGetActive();
        return child ? static_cast<SampleDoc*>(child->GetActiveDocument()) : nullptr;
    }
    SampleView* ViewOf(CDocument* doc) {
        POSITION pos = doc->GetFirstViewPosition();
        return pos ? static_cast<SampleView*>(doc->GetNextView(pos)) : nullptr;
    }
    int DocCount() const {
        int n = 0;
        // GetNextDoc advances pos by reference and its result is dropped. With two documents the
        // body runs twice and n ends at 2.
        for (POSITION pos = m_pTemplate->GetFirstDocPosition(); pos; ++n) m_pTemplate->GetNextDoc(pos);
        return n;
    }

protected:
    afx_msg void OnAppCmd() { Trace().push_back("app"); }
    afx_msg void OnShared() { Trace().push_back("app shared"); }
    DECLARE_MESSAGE_MAP()
};
// Commands need the whole range of recent-file items, but one update entry is enough: MFC fills in
// the whole list when it updates the first item.
BEGIN_MESSAGE_MAP(SampleApp, CWinApp)
    ON_COMMAND(ID_SAMPLE_APP, OnAppCmd)
    ON_COMMAND(ID_SAMPLE_SHARED, OnShared)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

// A fixture with a running sample program and the message seam's records cleared.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        plat::msgseam::Clear();
        SampleDoc::s_failNew = false;
        SampleDoc::s_failStore = false;
        // A fatal failure here skips the test body, but GoogleTest still runs TearDown, so Stop
        // has to cope with a partly started program.
        ASSERT_TRUE(app.Start());
    }
    void TearDown() override {
        app.Stop();
        // Cleared after Stop so that records made while closing do not reach the next test.
        plat::msgseam::Clear();
    }
    SampleApp app;
};

}  // namespace fwsample
