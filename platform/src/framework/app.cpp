// The application object's framework members: its templates and
// documents, the command line, the recent-file list and the printer setup.
#include <cstring>
#include <string>
#include <vector>

#include "plat/cmdline.h"
#include "plat/dialog.h"
#include "plat/doc.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/print.h"
#include "plat/view.h"
#include "plat/winapp.h"

namespace {
// Upper limit for the recent-file list: LoadStdProfileSettings(20) builds a list of 16.
constexpr UINT kMaxRecentFiles = 16;
constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kRecentEntry = "File%d";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPagesEntry = "PreviewPages";
}  // namespace

// Both pointers go back to null because the members below test them before use; after this call
// they answer as if no template had been added. Deleting a null pointer is harmless, so a second
// call does nothing.
void CWinApp::ReleaseFramework() {
    delete m_pDocManager;
    m_pDocManager = nullptr;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
}

// The first template creates the document manager. A program that adds none has no manager, which
// is why the forwarding members below each carry an answer for that case.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (!m_pDocManager) m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

// Null without a manager, the same value that ends a walk over the templates, so a caller's loop
// simply does not run.
POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
    return m_pDocManager ? m_pDocManager->GetNextDocTemplate(pos) : nullptr;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

// Replaces the list rather than adding to it, so a repeated call starts again from the stored
// entries. With nMaxMRU 0 there is no list at all, and AddToRecentFileList, OnOpenRecentFile and
// SaveStdProfileSettings all cope with that.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU > kMaxRecentFiles) nMaxMRU = kMaxRecentFiles;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU != 0) {
        m_pRecentFileList = new CRecentFileList(0, kRecentSection, kRecentEntry, static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
    // With a count of 0 nothing is written, and an entry already stored keeps its value.
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, static_cast<int>(m_nNumPreviewPages));
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    if (m_pDocManager) return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
    // The file dialog does not depend on registered templates, so a program without a manager
    // borrows a temporary one for this one call.
    CDocManager bare;
    return bare.DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

// TRUE means nothing stands in the way of closing; with no manager there are no documents to ask
// about.
BOOL CWinApp::SaveAllModified() { return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount() { return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0; }

BOOL CWinApp::GetPrinterDeviceDefaults(tagPDA* pPrintDlg) { return plat::gdi::GetPrinterDeviceDefaults(pPrintDlg); }

void CWinApp::RegisterShellFileTypes(BOOL bCompat) {
    if (m_pDocManager) m_pDocManager->RegisterShellFileTypes(bCompat);
}

// OnFileNew, OnFileOpen and OnFilePrintSetup are not in this map: a program that wants them as
// menu commands maps them itself.
BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND(ID_HELP_INDEX, OnHelpFinder)
    ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelpFinder)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

void CWinApp::OnFileNew() {
    if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
    if (m_pDocManager) m_pDocManager->OnFileOpen();
}

void CWinApp::OnFilePrintSetup() {
    // The dialog works on the application's own settings, which it keeps
    // when the user confirms.
    CPrintDialog dialog(TRUE);
    // Filled before DoModal, so the dialog opens on the printer and settings now in force.
    GetPrinterDeviceDefaults(&dialog.m_pd);
    if (dialog.DoModal() == IDOK) plat::gdi::SetPrinterDeviceDefaults(dialog.m_pd.hDevMode, dialog.m_pd.hDevNames);
    // A device context left in the dialog's structure belongs to the caller, and is deleted
    // whether or not the user confirmed.
    if (dialog.m_pd.hDC) ::DeleteDC(dialog.m_pd.hDC);
}

// Exit goes through WM_CLOSE, not straight to destruction, so the main window's own close handling
// runs and can still refuse.
void CWinApp::OnAppExit() {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

// Menu ids run on from ID_FILE_MRU_FILE1, so that id plus 2 means index 2. FALSE says the command
// was not handled here; an entry that fails to open still gives TRUE, because the command was
// dealt with.
BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) return FALSE;
    int index = static_cast<int>(nID) - ID_FILE_MRU_FILE1;
    if (index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return FALSE;
    // A file that no longer opens leaves the list.
    if (OpenDocumentFile(path) == nullptr) m_pRecentFileList->Remove(index);
    return TRUE;
}

// Without a list the menu item is greyed; otherwise the list writes its own entries.
void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::OnHelp() { WinHelp(0, HELP_CONTEXT); }
void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }

// --- the command line ----------------------------------------------------------------------------------

namespace {

// A DEVNAMES block of the three names, as the print dialog hands them out.
HGLOBAL MakeDevNames(const CString& driver, const CString& device, const CString& port) {
    // The header is followed by the three texts, each with its closing null, hence the + 3. With
    // an 8-byte header, "drv", "Ink" and "LPT1:" take 8 + 3 + 3 + 5 + 3 = 22 bytes.
    size_t chars = sizeof(DEVNAMES) + driver.GetLength() + device.GetLength() + port.GetLength() + 3;
    HGLOBAL block = GlobalAlloc(GHND, chars);
    auto* names = block ? static_cast<DEVNAMES*>(GlobalLock(block)) : nullptr;
    if (!names) return block;
    char* text = reinterpret_cast<char*>(names);
    size_t at = sizeof(DEVNAMES);
    // Copies one text with its null and returns where it began, counted in bytes from the start of
    // the block. The sample names above land at 8, 12 and 16. The calls must keep to the order the
    // size was worked out for, as each moves the shared position on.
    auto put = [&](const CString& s) {
        WORD offset = static_cast<WORD>(at);
        std::memcpy(text + at, static_cast<LPCTSTR>(s), static_cast<size_t>(s.GetLength()) + 1);
        at += static_cast<size_t>(s.GetLength()) + 1;
        return offset;
    };
    names->wDriverOffset = put(driver);
    names->wDeviceOffset = put(device);
    names->wOutputOffset = put(port);
    names->wDefault = 0;
    GlobalUnlock(block);
    return block;
}

}  // namespace

BOOL CWinApp::UsePrinter(const CCommandLineInfo& rCmdInfo) {
    // The printer named on the command line becomes the application's for this run.
    CString device = rCmdInfo.m_strPrinterName;
    HANDLE printer = nullptr;
    if (device.IsEmpty() || !OpenPrinter(device.GetBuffer(0), &printer, nullptr)) return FALSE;
    device.ReleaseBuffer();
    // Called without an output buffer, DocumentProperties only returns the size it needs, which
    // covers the driver's private data after the DEVMODE. The second call fills a block of that
    // size.
    LONG size = DocumentProperties(nullptr, printer, device.GetBuffer(0), nullptr, nullptr, 0);
    HGLOBAL mode = size > 0 ? GlobalAlloc(GHND, static_cast<size_t>(size)) : nullptr;
    if (mode) {
        DocumentProperties(nullptr, printer, device.GetBuffer(0), static_cast<PDEVMODE>(GlobalLock(mode)), nullptr,
                           DM_OUT_BUFFER);
        GlobalUnlock(mode);
    }
    device.ReleaseBuffer();
    ClosePrinter(printer);
    HGLOBAL names = MakeDevNames(rCmdInfo.m_strDriverName, device, rCmdInfo.m_strPortName);
    // The settings are of use only as a pair, so if either block is absent the other is freed and
    // the defaults stay as they were. Past this point both handles are handed over and no longer
    // freed here.
    if (!mode || !names) {
        if (mode) GlobalFree(mode);
        if (names) GlobalFree(names);
        return FALSE;
    }
    plat::gdi::SetPrinterDeviceDefaults(mode, names);
    return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    // m_lpCmdLine holds what follows the program's name; a stand-in name
    // in front lets the window system's splitting rules apply to it.
    // The arguments are the desktop's (UTF-8, '/' separators); the program
    // sees them as its own paths, Shift-JIS with '\' separators.
    std::vector<std::string> args = plat::SplitCommandLine(std::string("p ") + (m_lpCmdLine ? m_lpCmdLine : ""));
    for (size_t i = 1; i < args.size(); ++i) {
        std::string param;
        if (!plat::FromNativePath(args[i], param)) {
            // The program could not name what it was given: no half a start.
            plat::msgseam::ShowNumbered(QIV_MSG_BAD_ARGUMENT, {plat::FromNativePath(args[i])});
            // The two fields work together: no command is left to run, and the flag makes
            // ProcessShellCommand return FALSE before it looks at the command.
            rCmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
            rCmdInfo.m_bBadArgument = TRUE;
            return;
        }
        // Only '-' starts a switch: a '/' begins an absolute path.
        BOOL flag = param[0] == '-' ? TRUE : FALSE;
        // The switch character is cut off and the last argument is marked. "-p a.txt" gives ("p",
        // TRUE, FALSE) and then ("a.txt", FALSE, TRUE). An empty argument reads as a null
        // character above, so it counts as plain text.
        rCmdInfo.ParseParam(param.c_str() + (flag ? 1 : 0), flag, i + 1 == args.size());
    }
}

// FALSE tells the caller not to go on into normal running. That covers failures, but also a print
// job that went well, since the program has nothing left to do after it.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    if (rCmdInfo.m_bBadArgument) return FALSE;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // New runs through the command map, so a program's own New is the one used.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
        // A handled command does not prove that a window came up, so the main window itself is the
        // test.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(rCmdInfo.m_strFileName)) return FALSE;
        return TRUE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        // The file is printed on its view, without a dialog, and the program ends.
        if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo && !UsePrinter(rCmdInfo)) return FALSE;
        // Set before the file is opened, so that a frame shown with this value during the open
        // stays hidden.
        m_nCmdShow = SW_HIDE;
        CDocument* doc = OpenDocumentFile(rCmdInfo.m_strFileName);
        if (!doc) return FALSE;
        POSITION pos = doc->GetFirstViewPosition();
        CView* view = pos ? doc->GetNextView(pos) : nullptr;
        // SendMessage returns only when the handler has finished, so printing is started and
        // handled before FALSE ends the run. A document without a view prints nothing.
        if (view) view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
        return FALSE;
    }
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
    default:
        return TRUE;
    }
}

// There is nothing to start here, so callers that test the result always carry on.
BOOL AfxOleInit() { return TRUE; }
void AfxEnableControlContainer() {}
