// The designer's document templates and its document manager.
#pragma once

#include "plat/doc.h"

class CStartRequest;

class CKladeDocTemplate : public CMultiDocTemplate {
public:
    CKladeDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass)
        : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}
    // The framework's loading; a template without a menu of its own shares menu 129.
    void LoadTemplate() override;
    int GetUntitledCount() const { return static_cast<int>(m_nUntitledCount); }
    void SetUntitledCount(int n) { m_nUntitledCount = static_cast<UINT>(n); }
};

class CKladeDocManager : public CDocManager {
public:
    void SetStartRequest(CStartRequest* pRequest) { m_pStartRequest = pRequest; }
    CDocument* NewDocument();
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    void CloseAllDocuments(BOOL bEndSession) override;
    // The dialog itself: the filters of the template (or of all), then all files.
    BOOL PromptFileDialog(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // The filter text and default index PromptFileDialog gives the dialog.
    CString BuildFilter(CDocTemplate* pTemplate, CString& defaultExt, int& filterIndex);

    CStartRequest* m_pStartRequest = nullptr;
};
