// The shell's side of the form document's host interface: what a document
// reads of the application (options, folders, status word, initial values,
// item catalogue, start request) and what it tells the main frame's bars.
// The application object owns one and installs it for as long as it lives.
#pragma once

#include "dochost.h"

class CKladeApp;

class CKladeAppHost : public CKladeDocHost {
public:
    explicit CKladeAppHost(CKladeApp& app) : m_app(app) {}
    CKladeAppHost(const CKladeAppHost&) = delete;
    CKladeAppHost& operator=(const CKladeAppHost&) = delete;

    const CDocOptions* GetDocOptions() override;
    CString GetResourceDir() override;
    CString GetCurrentFormTitle() override;
    CString GetCommandLineFile() override;
    UINT GetSaveState() override;
    void SetSaveState(UINT state) override;
    void SetWorkFileName(const CString& path) override;
    int GetInterFaceMode() override;
    CRegistryData* GetInitRegData() override;
    CManageEntryItm* GetEntryItm() override;
    CString* GetEntryWarning() override { return &m_strEntryWarning; }
    void FillColorTables(DWORD* itemColors, COLORREF* ovdColors) override;
    BOOL GetStartRequest(CDocStartRequest& request) override;
    void NotifyClose(const CString& path, int isMedDoc) override;

    void RequestToolBarRefresh() override;
    void SetZoomBox(int percent) override;
    void PushStandardBar(int percent, BOOL preview) override;
    BOOL HasFormatBar() override;
    void PushFormat(const CDocFormatState& state) override;
    CString GetFontFace() override;
    void SetStdBarPreview(BOOL preview) override;
    void SetFmtBarPreview(BOOL preview) override;
    void InitFormatBar(int toolbarMode) override;
    void SetFontSizeOvdType(BYTE type) override;
    void SetUnitPane(int mode) override;
    void ShowIdlePrompt() override;
    CString GetInstallPath() override;
    void NotifyOpen(const CString& path, int isMedDoc) override;
    void MarkOpenReported() override;
    void NotifySave(const CString& path, int isMedDoc, BOOL existed) override;
    BOOL IsStatusBarBlank() override;

    UINT GetClipFormat(int block) override;
    HWND GetClipboardWindow() override;
    void SetClipData(int block, HGLOBAL handle) override;
    CString GetFormatFontFace() override;
    unsigned short GetFormatFontSize() override;
    BOOL ToggleFormatButton(UINT id) override;
    void GetFormatValues(CFormatValues& values) override;
    BOOL IsFormatButtonChecked(UINT id) override;
    void ShowItemColor(COLORREF color) override;

private:
    CKladeApp& m_app;
    // Filled from the application's options on each request.
    CDocOptions m_options;
    // The catalogue warning a new form's wizard shows once.
    CString m_strEntryWarning;
};
