// Documents and their templates: the application framework's model side.
//
// A document holds the data of one open file; its views show it. A document
// template ties a document class to the frame and view classes that show it
// and to its resources (the menu, the accelerators and the document strings
// of its resource id); the document manager keeps the templates in the order
// they were registered and runs New, Open and the file dialogs. CArchive is
// the byte stream that Serialize reads and writes.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/file.h"
#include "plat/msg.h"

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;
class CWnd;
class CMenu;

// --- framework texts and prompts (string resources of the class library's numbers) -------------------
#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE 0xE000
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 0xE001
#endif
#ifndef AFX_IDS_HELPMODEMESSAGE
#define AFX_IDS_HELPMODEMESSAGE 0xE002
#endif
#define AFX_IDS_UNTITLED 0xF000
#define AFX_IDS_SAVEFILE 0xF001
#define AFX_IDS_SAVEFILECOPY 0xF002
#define AFX_IDS_ALLFILTER 0xF003
#define AFX_IDS_OPENFILE 0xF004
#define AFX_IDS_PREVIEW_CLOSE 0xF005
#define AFX_IDS_ONEPAGE 0xF006
#define AFX_IDS_TWOPAGE 0xF007
#define AFX_IDS_PRINTPAGENUM 0xF008
#define AFX_IDS_PREVIEWPAGEDESC 0xF009
#define AFX_IDS_PRINTDEFAULTEXT 0xF00A
#define AFX_IDS_PRINTDEFAULT 0xF00B
#define AFX_IDS_PRINTCAPTION 0xF00C
#define AFX_IDP_INVALID_FILENAME 0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_ASK_TO_SAVE 0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDP_FILE_TOO_LARGE 0xF105
#define AFX_IDP_FAILED_TO_START_PRINT 0xF106
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107
#define AFX_IDP_INTERNAL_FAILURE 0xF108
#define AFX_IDP_COMMAND_FAILURE 0xF109
#define AFX_IDP_FAILED_MEMORY_ALLOC 0xF10A
#define AFX_IDP_FILE_NONE 0xF120
#define AFX_IDP_FILE_GENERIC 0xF121
#define AFX_IDP_FILE_NOT_FOUND 0xF122
#define AFX_IDP_FILE_BAD_PATH 0xF123
#define AFX_IDP_FILE_TOO_MANY_OPEN 0xF124
#define AFX_IDP_FILE_ACCESS_DENIED 0xF125
#define AFX_IDP_FILE_INVALID_FILE 0xF126
#define AFX_IDP_FILE_REMOVE_CURRENT 0xF127
#define AFX_IDP_FILE_DIR_FULL 0xF128
#define AFX_IDP_FILE_BAD_SEEK 0xF129
#define AFX_IDP_FILE_HARD_IO 0xF12A
#define AFX_IDP_FILE_SHARING 0xF12B
#define AFX_IDP_FILE_LOCKING 0xF12C
#define AFX_IDP_FILE_DISKFULL 0xF12D
#define AFX_IDP_FILE_EOF 0xF12E
#define AFX_IDP_ARCH_NONE 0xF140
#define AFX_IDP_ARCH_GENERIC 0xF141
#define AFX_IDP_ARCH_BADFORMAT 0xF146
#define AFX_IDP_ARCH_ENDOFFILE 0xF142

#define ID_FILE_MRU_FIRST 0xE110
#define ID_FILE_MRU_LAST 0xE11F
#define ID_FILE_MRU_FILE16 0xE11F

// Text of a string resource with %1 (and %2) replaced (the class library's
// formatting of its prompts).
void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
// %1 ... %n of a text replaced by the given texts (a missing one by nothing).
void AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString);
// Part n (0-based) of a text whose parts are separated by ch; FALSE past the last.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');

// --- CArchiveException and CArchive ---------------------------------------------------------------------
class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);
    int m_cause;
    CString m_strFileName;
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

// Reads or writes the values of Serialize on a file, little-endian. A read
// past the end of the file throws CArchiveException::endOfFile; a read of a
// text checks its length against what the file still holds.
class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }
    void Flush();
    void Close();
    void Abort();

    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // A text line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& rString);
    void WriteString(LPCTSTR lpsz);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(short s);
    CArchive& operator<<(char ch);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& str);
    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(short& s);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(double& d);
    CArchive& operator>>(CString& str);

    CDocument* m_pDocument = nullptr;

private:
    void FillExactly(void* lpBuf, UINT nCount);
    CFile* m_pFile;
    UINT m_nMode;
    bool m_closed = false;
};

// --- the creation context --------------------------------------------------------------------------------
// What a template hands a new frame: the classes and objects its views are
// made for.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// --- CDocument ------------------------------------------------------------------------------------------
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    // Removes the document from its template; the views are gone by then.
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Stores the full path, makes its file name the title and, with
    // bAddToMRU, puts it at the top of the recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // --- views
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view but pSender, in the order the views were added.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    // Called when a view comes or goes; the last view gone closes the document.
    virtual void OnChangedViewList();
    // Titles of the document's frames ("Title:1", "Title:2" with more than one).
    virtual void UpdateFrameCounts();

    // --- the document's life
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes every frame of the document, then deletes it (m_bAutoDelete).
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving,
                                         UINT nIDPDefault);
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // Asks to save when the frame is the document's last one.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // The save question (AFX_IDP_ASK_TO_SAVE, Yes / No / Cancel); FALSE to stop closing.
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    // Saves under the name (null: ask for one, with bReplace renaming the document).
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    virtual HMENU GetDefaultMenu();
    virtual HACCEL GetDefaultAccelerator();
    virtual void OnIdle() {}
    virtual void OnFinalRelease() {}

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

    // The file commands the framework gives every document.
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;
    BOOL m_bModified = FALSE;

    friend class CDocTemplate;
    DECLARE_MESSAGE_MAP()
};

// --- CDocTemplate ---------------------------------------------------------------------------------------
class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // Parts of the document string of the template's resource id, separated by '\n'.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative, yesAlreadyOpen };

    ~CDocTemplate() override;

    // Loads the document string, the shared menu and the accelerators.
    virtual void LoadTemplate();
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual CDocument* CreateNewDocument();
    // A frame of the template's frame class for the document, from the
    // template's resources; null when it cannot be made (its reason shown).
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // lpszPathName null: a new document. Returns the document or null.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    // How well the template fits a file: its extension against the filter.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual void OnIdle();

    UINT GetResourceID() const { return m_nIDResource; }
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

// Many documents at a time, each in MDI child frames of its own.
class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document name with the untitled counter ("Form1", "Form2", ...).
    void SetDefaultTitle(CDocument* pDocument) override;

    CPtrList m_docList;
    UINT m_nUntitledCount = 0;  // documents made by New so far

protected:
    // Ends a document whose new or open step failed, with its frame.
    void CloseFailedDocument(CDocument* pDoc, CFrameWnd* pFrame);
};

// --- CDocManager ------------------------------------------------------------------------------------------
class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager();
    // Deletes the templates.
    ~CDocManager() override;

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const;
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual void RegisterShellFileTypes(BOOL bCompat) { (void)bCompat; }
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual int GetOpenDocumentCount();
    // The file dialog with the templates' filters (pTemplate given: that one
    // only, then all files). FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    virtual BOOL OnDDECommand(LPTSTR lpszCommand) {
        (void)lpszCommand;
        return FALSE;
    }
    virtual void OnFileNew();
    virtual void OnFileOpen();
    int GetDocumentCount();

    CPtrList m_templateList;
};

// --- CRecentFileList -------------------------------------------------------------------------------------
// The recent files in the application's profile section ("Recent File List",
// entries "File1" ... "File<n>"), newest first.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = 40);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    CString& operator[](int nIndex) { return m_arrNames[nIndex]; }
    // Moves (or adds) the file to the top; the same file is matched without regard to case.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();
    // The text of entry nIndex for a menu ("&1 name"); FALSE when the slot is empty.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // The menu items ID_FILE_MRU_FILE1 ... of the popup that holds the
    // placeholder item, one per entry (the placeholder when there is none).
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nMaxDisplayLength;
    CString m_strOriginal;  // the placeholder's text

protected:
    int m_nSize;
    CStringArray m_arrNames;
};
