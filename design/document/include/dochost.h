// What the form document uses of the designer's shell: the application's
// options, folders, status word, initial values, item catalogue and start
// request, and the toolbars and the status bar. The shell's application
// object serves it and installs itself at start-up; the document reaches the
// shell only through it, so the document builds and is tested without the
// shell's frames. Without a host the document keeps its own defaults and
// changes nothing outside itself.
#pragma once

#include "plat/cstring.h"
#include "plat/types.h"

class CManageEntryItm;
class CRegistryData;

// The options the document copies (the application's options record).
struct CDocOptions {
    int SucceedAttribute = 0;
    int NoAdjust = 0;
    BYTE OvdTarget = 0;
    CString EditMaskMode = "BOOO";
    int IsBaseBottom = 0;
    int IsFitPrint = 0;
    int IsPrintScale = 0;
    int IsPrintGrid = 0;
    int UpSpace = 0;
    int LeftSpace = 0;
    int OvdOffset = 72;
    int UndoCount = 10;
    // Colour-split display: the colours of form items and overlay objects.
    int MedChangeColorCheck = 0;
    COLORREF MedChangeColor = 0;
    int OvdChangeColorCheck = 1;
    COLORREF OvdChangeColor = 0xFF0000;
};

// What the format toolbar's wells and line box hold.
struct CFormatValues {
    int wellColor = 0;   // colour index of the colour well
    int hatch = 0;       // hatch code of the pattern well (a signed byte)
    int hatchValid = 0;  // 1: the pattern with its frame line
    int lineKind = 1;    // line kind of the line box; 1 without one
    int lineValue = 0;   // wave size of line kind 12
    int lineWidth = -1;  // line width in 1/720 inch; -1 without a line box
};

// A start request's answers for a new document.
struct CDocStartRequest {
    CString wizardFile;
    BOOL requested = FALSE;
    BOOL formKind = TRUE;  // 0: an overlay document is asked for
};

// What the format toolbar shows: font name, size (tenths of a point), the
// four styles, line width, and the two colour pairs (the item-colour button
// only when setItemColors).
struct CDocFormatState {
    CString fontName;
    unsigned short fontSize = 0;
    BOOL bold = FALSE;
    BOOL italic = FALSE;
    BOOL underline = FALSE;
    BOOL strike = FALSE;
    int lineWidth = 0;
    BOOL setItemColors = TRUE;
    COLORREF itemFore = 0;
    COLORREF itemBack = 0;
    COLORREF ovdFore = 0;
    COLORREF ovdBack = 0;
    // The font name box marks overlay-only use (a printer overlay type).
    BOOL ovdColorChg = FALSE;
};

class CKladeDocHost {
public:
    virtual ~CKladeDocHost() = default;

    // The options record; none before the shell has read it.
    virtual const CDocOptions* GetDocOptions() = 0;
    // Folder of the work files, ending with a separator.
    virtual CString GetResourceDir() = 0;
    // The title of the first open form that the New command recorded.
    virtual CString GetCurrentFormTitle() = 0;
    // The file name of the command line.
    virtual CString GetCommandLineFile() = 0;
    virtual UINT GetSaveState() = 0;
    virtual void SetSaveState(UINT state) = 0;
    virtual void SetWorkFileName(const CString& path) = 0;
    // The machine value "InterFaceMode".
    virtual int GetInterFaceMode() = 0;
    // The application's initial-value store and item catalogue, and the
    // catalogue warning still to be shown.
    virtual CRegistryData* GetInitRegData() = 0;
    virtual CManageEntryItm* GetEntryItm() = 0;
    virtual CString* GetEntryWarning() = 0;
    // The colour tables from the sections "Item Color" and "OverLay Color"
    // of the initial values.
    virtual void FillColorTables(DWORD* itemColors, COLORREF* ovdColors) = 0;
    // FALSE when the application holds no start request.
    virtual BOOL GetStartRequest(CDocStartRequest& request) = 0;
    virtual void NotifyClose(const CString& path, int isMedDoc) = 0;

    // Toolbars and status bar; each does nothing while the bar is missing.
    virtual void RequestToolBarRefresh() = 0;
    virtual void SetZoomBox(int percent) = 0;
    // The standard bar's zoom and print-preview flag (its refresh command).
    virtual void PushStandardBar(int percent, BOOL preview) = 0;
    // The format bar's state and print-preview flag (its refresh command);
    // nothing without the format bar.
    virtual BOOL HasFormatBar() { return FALSE; }
    virtual void PushFormat(const CDocFormatState& state) { (void)state; }
    // The face the font name box shows; empty without the box.
    virtual CString GetFontFace() { return CString(); }
    // The print-preview flag of the standard and of the format toolbar.
    virtual void SetStdBarPreview(BOOL preview) { (void)preview; }
    virtual void SetFmtBarPreview(BOOL preview) { (void)preview; }
    // The format bar's font list and line-width list for the toolbar mode.
    virtual void InitFormatBar(int toolbarMode) = 0;
    virtual void SetFontSizeOvdType(BYTE type) = 0;
    // The unit into the status bar's mode pane, unless it is blanked.
    virtual void SetUnitPane(int mode) = 0;
    // The main window's idle prompt in its status bar.
    virtual void ShowIdlePrompt() = 0;

    // --- open, save and the converter (defaults: no installation, no start
    // request to tell)
    // The installation folder, ending with a separator; the converter lies
    // there.
    virtual CString GetInstallPath() { return CString(); }
    // The start request's notes of an open and of a save (existed: the saved
    // file was there before); their results are not used.
    virtual void NotifyOpen(const CString& path, int isMedDoc) {
        (void)path;
        (void)isMedDoc;
    }
    virtual void NotifySave(const CString& path, int isMedDoc, BOOL existed) {
        (void)path;
        (void)isMedDoc;
        (void)existed;
    }
    // An overlay the overlay manager refused by its type has shown its own
    // message: an open from the recent-file list reports nothing more.
    virtual void MarkOpenReported() {}
    // Whether the status bar's panes are blanked (the print preview holds
    // the frame); FALSE without a status bar.
    virtual BOOL IsStatusBarBlank() { return FALSE; }
    // Clipboard: the ids the application registered for the three block
    // formats (0 items, 1 lines, 2 overlay objects; 0 when not registered),
    // the window that opens the clipboard, and the block last handed to the
    // clipboard for a format (the shell only keeps the handle: the clipboard
    // owns the block).
    virtual UINT GetClipFormat(int block) {
        (void)block;
        return 0;
    }
    virtual HWND GetClipboardWindow() { return nullptr; }
    // The format toolbar: the face in its font box, the size in its size box
    // (tenths of a point), and a style button flipped (its new state).
    virtual CString GetFormatFontFace() { return CString(); }
    virtual unsigned short GetFormatFontSize() { return 0; }
    virtual BOOL ToggleFormatButton(UINT id) {
        (void)id;
        return FALSE;
    }
    virtual void GetFormatValues(CFormatValues& values) { (void)values; }
    // The format toolbar's item-colour button shows the colour at once.
    virtual void ShowItemColor(COLORREF color) { (void)color; }
    virtual BOOL IsFormatButtonChecked(UINT id) {
        (void)id;
        return FALSE;
    }
    virtual void SetClipData(int block, HGLOBAL handle) {
        (void)block;
        (void)handle;
    }
};

CKladeDocHost* GetKladeDocHost();
void SetKladeDocHost(CKladeDocHost* host);

// The application's save-state word through the host (0 without one); the
// document's open, save, converter and outside-program steps share them.
inline UINT GetHostSaveState() {
    CKladeDocHost* host = GetKladeDocHost();
    return host ? host->GetSaveState() : 0;
}
inline void SetHostSaveState(UINT state) {
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetSaveState(state);
}
