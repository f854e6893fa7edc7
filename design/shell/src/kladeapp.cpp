// The designer's application object: start-up, exit code, idle and help.
#include "kladeapp.h"

#include <utility>

#include "toolbars.h"

#include "apphost.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladetempl.h"
#include "kladeview.h"
#include "mainfrm.h"
#include "plat/clipboard.h"
#include "plat/htmlhelp.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/resource.h"
#include "preview.h"
#include "qivpublish.h"
#include "qivscript.h"
#include "quitsignal.h"
#include "shellres.h"
#include "splash.h"
#include "startname.h"

#ifndef HELP_CONTEXTMENU
// Standard help command values, supplied when the platform header lacks them; MapHelp tells the
// kinds of request apart by them.
#define HELP_CONTEXTMENU 0x000AL
#endif
#ifndef HELP_WM_HELP
#define HELP_WM_HELP 0x000CL
#endif

namespace {

// Used twice: below SOFTWARE in the machine's registry for the installation values, and through
// SetRegistryKey for the user's settings.
const char kRegistryKey[] = "Tarvex\\QIV2000";
const char kProfileName[] = "qivdesign\\V6.0";
// The order counts: InitInstance stores the registered numbers in m_nClipFormat under the same
// indexes.
const char* const kClipFormats[3] = {"PMD Item7 (Tessaline)", "PMD Line7 (Tessaline)",
                                     "OVD Item7 (Tessaline)"};

// A REG_SZ of the installation key, empty when missing or of another type.
CString ReadMachineString(LPCSTR name) {
    CString value;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, CString("SOFTWARE\\") + kRegistryKey, 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return value;
    // The buffer is zeroed and one byte longer than the size passed on, so the text is terminated
    // even if the registry holds it without its final zero. A value longer than MAX_PATH fails the
    // query and reads as empty.
    char buffer[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH;
    DWORD type = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS &&
        type == REG_SZ)
        value = CString(buffer, static_cast<int>(strnlen(buffer, MAX_PATH)));
    RegCloseKey(key);
    return value;
}

// The fallback stands in for a missing key, a missing value, a failed query and a value that is
// not a REG_DWORD.
DWORD ReadMachineDword(LPCSTR subKey, LPCSTR name, DWORD fallback) {
    HKEY key = nullptr;
    CString path = CString("SOFTWARE\\") + kRegistryKey + "\\" + subKey;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return fallback;
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    LONG rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == REG_DWORD ? value : fallback;
}

// A folder given with either separator keeps it; any other gets a backslash.
void EnsureTrailingSeparator(CString& folder) {
    // An empty folder stays empty; with a backslash added it would mean the root of the drive.
    // "C:\Forms" becomes "C:\Forms\", while "C:/Forms/" is left alone.
    if (!folder.IsEmpty() && folder.Right(1) != "\\" && folder.Right(1) != "/") folder += "\\";
}

// A folder of the same name does not count as a file.
bool FileExists(const CString& path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// The application object reads the command line, opens the one requested form, keeps the active
// document up to date in idle time and turns the save state into the exit code. InitInstance
// builds things in a fixed order, since later steps use the frame, the fonts and the options.
// Commands arrive here after the view, the document and the frame have had their chance, as MFC
// routes them.
BEGIN_MESSAGE_MAP(CKladeApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnPrintSetup)
    ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBars)
    ON_COMMAND(ID_INIT_MEDDES, OnInitMedDes)
    ON_COMMAND(ID_INIT_ITEM, OnInitItem)
    ON_COMMAND(ID_INIT_FLOATLINE, OnInitFloatLine)
    ON_COMMAND(ID_INIT_GRAPH, OnInitGraph)
    ON_COMMAND(ID_INIT_OVDSTRING, OnInitOvdString)
    ON_COMMAND(ID_INIT_PARTITION, OnInitPartition)
    ON_COMMAND(ID_INIT_GRID, OnInitGrid)
    ON_COMMAND(ID_INIT_ITEMCOLOR, OnInitItemColor)
    ON_COMMAND(ID_INIT_OVDCOLOR, OnInitOvdColor)
    ON_COMMAND(ID_FILE_RECREATE, OnFileRecreate)
    ON_COMMAND(ID_CLOSE_ALL, OnCloseAll)
    ON_COMMAND(ID_OPTIONS, OnOptions)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND(32840, OnNoCommand)
    ON_COMMAND(32841, OnNoCommand)
    ON_COMMAND(32856, OnNoCommand)
    ON_COMMAND(32857, OnNoCommand)
    ON_COMMAND_RANGE(221, 227, OnNoCommandRange)
    ON_UPDATE_COMMAND_UI_RANGE(32780, 32789, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI_RANGE(32799, 32803, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI_RANGE(32843, 32844, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI_RANGE(32861, 32871, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI_RANGE(32880, 32887, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI_RANGE(32840, 32841, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32876, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32896, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32909, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI_RANGE(233, 237, OnUpdatePaneBlank)
    ON_UPDATE_COMMAND_UI(ID_INIT_GRAPH, OnUpdateOvdInit)
    ON_UPDATE_COMMAND_UI(ID_INIT_OVDSTRING, OnUpdateOvdInit)
    ON_UPDATE_COMMAND_UI(ID_INIT_OVDCOLOR, OnUpdateOvdInit)
END_MESSAGE_MAP()

CKladeApp::CKladeApp() : CWinApp("qivdesign"), m_pDocHost(std::make_unique<CKladeAppHost>(*this)) {
    SetEditSize(CSize(32400, 32400));
    SetKladeDocHost(m_pDocHost.get());
}

CKladeApp::~CKladeApp() {
    // The host is owned by this object and known globally by a bare pointer. That pointer is
    // cleared before the host is freed, but only if nobody has put another host in its place.
    if (GetKladeDocHost() == m_pDocHost.get()) SetKladeDocHost(nullptr);
    // The request lives as long as the application; the document manager only points at it.
    if (auto* manager = GetDocManager()) manager->SetStartRequest(nullptr);
    delete m_pStartRequest;
    m_pStartRequest = nullptr;
    delete m_pOptions;
    m_pOptions = nullptr;
    delete m_pInitValue;
    m_pInitValue = nullptr;
    if (m_pFontMng) {
        // Taken out of the global access first, so that GetFontMng never hands out the deleted
        // manager.
        SetFontMng(nullptr);
        delete m_pFontMng;
    }
}

// FALSE as well until InitInstance has created the options.
BOOL CKladeApp::IsOvdTarget() const { return m_pOptions && m_pOptions->OvdTarget != 0; }

// Replaces the whole state rather than adding to it, so m_bSavedOnce remembers separately that a
// save took place. A save whose backup failed counts too: from then on DeleteWorkFiles leaves the
// files alone.
void CKladeApp::SetSaveState(UINT state) {
    m_nSaveState = state;
    if (state & (SAVESTATE_SAVED | SAVESTATE_BACKUPFAILED)) m_bSavedOnce = TRUE;
}

CSize CKladeApp::GetEditSize() const { return ::GetEditSize(); }

void CKladeApp::FreeClipboardData() {
    for (HGLOBAL& handle : m_hClipData) handle = nullptr;
}

// --- start-up ------------------------------------------------------------------------------------

BOOL CKladeApp::InitInstance() {
    // The program's resources come first, before those of the libraries.
    AfxSetResourceHandle(plat::res::ModuleHandle(SHELL_RES_MODULE));
    AfxEnableControlContainer();
    CKladeCommandLineInfo first;
    ParseCommandLine(first);
    // MFC reports FileNew when no file is named. A new form is still possible, because
    // ResolveFormName turns FileOpen into FileNew later, after this test.
    if (first.m_nShellCommand == CCommandLineInfo::FileNew || first.m_bBadArgument) {
        // Nothing to open: no window at all.
        SetSaveState(SAVESTATE_STARTFAILED);
        return FALSE;
    }
    // Ended from outside, the designer ends as File > Exit without saving
    // does. Its private temporary folder is made now, which clears those
    // that killed designers left.
    quitsignal::Watch([this] { return EndWithoutSaving() != FALSE; });
    plat::PrivateTempFolder();
    CSplashWnd::EnableSplashScreen(first.m_bShowSplash);
    Enable3dControls();
    if (!AfxOleInit()) return FALSE;
    SetRegistryKey(kRegistryKey);
    RegisterTemplates();

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    // SetRegistryKey has set the profile name to the application's name, so the replacement has to
    // come after it and before settings are read. MFC releases the string with free, hence the
    // strdup instead of a pointer to the constant.
    free(const_cast<char*>(m_pszProfileName));
    m_pszProfileName = strdup(kProfileName);
    ReadInstallPath();
    m_pInitValue = new CInitValue;
    ProfileToolBar(FALSE);
    ProfileStatusBar(FALSE);
    ProfileRuler(FALSE);
    ProfileInitValues(FALSE);

    CKladeCommandLineInfo info;
    ParseCommandLine(info);
    // FileDDE stands for a start request here. It is checked and handed to the document manager
    // now, but its form is opened further down, when the main window has been shown.
    if (info.m_nShellCommand == CCommandLineInfo::FileDDE) {
        m_pStartRequest = new CStartRequest(this);
        if (!m_pStartRequest->CanStart() || !m_pStartRequest->ReadCommandLine(info)) {
            // The frame exists already, so it is told to close as well as the start being refused.
            m_pMainWnd->PostMessage(WM_CLOSE);
            return FALSE;
        }
        SetCurrentDirectoryA(m_pStartRequest->GetFolder());
        GetDocManager()->SetStartRequest(m_pStartRequest);
    } else if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        if (!ResolveFormName(info)) return FALSE;
    }

    // Windows gives the same number for the same name in every process, so data copied in one
    // running designer can be pasted in another.
    for (int i = 0; i < 3; ++i) m_nClipFormat[i] = RegisterClipboardFormat(kClipFormats[i]);
    // The font manager has to exist before the replacement fonts of the options are set on it
    // below.
    SetUpFonts();
    m_pOptions = new CKladeOptions;
    ProfileOptions(FALSE);
    // The length of the recent file list is itself an option, so the options are read first. The
    // message map handles up to 16 entries.
    LoadStdProfileSettings(static_cast<UINT>(m_pOptions->MRUCount));
    // Without a field colour of the user's own, the system's window colour is written into the
    // options, and the code after this reads one value in both cases.
    if (!m_pOptions->UseFieldColor) m_pOptions->FieldColor = GetSysColor(COLOR_WINDOW);
    SetBackColor(m_pOptions->FieldColor);
    SetResizeHandle(m_pOptions->ResizeHandle);
    m_pInitValue->SetOvdType(m_pOptions->OvdTarget);
    // "FontJP" replaces Japanese faces, "Font" the others.
    GetFontMng()->SetReplaseFont(m_pOptions->FontJP, FONTKIND_JAPANESE);
    GetFontMng()->SetReplaseFont(m_pOptions->Font, FONTKIND_LATIN);
    UpdateColorPrint();
    m_pMainWnd->DragAcceptFiles(FALSE);
    // The result is kept until the end, so that the message appears over a main window that is
    // already visible.
    BOOL catalogueLoaded = m_entryItm.LoadFile();

    if (!ProcessShellCommand(info)) return FALSE;
    if (!m_pFormTemplate) return FALSE;
    ProfileWindow(FALSE);
    m_pMainWnd->ShowWindow(m_nCmdShow);
    m_pMainWnd->UpdateWindow();
    // The request opens its form last, with templates, fonts, options and the main window in
    // place.
    if (m_pStartRequest) m_pStartRequest->Open();
    // A failed load without an error text stays silent.
    if (!catalogueLoaded && !m_entryItm.GetErrorText().IsEmpty())
        AfxMessageBox(m_entryItm.GetErrorText(), MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

void CKladeApp::SetUpFonts() {
    m_pFontMng = new CFontMng;
    SetFontMng(m_pFontMng);
    AddDeviceFonts(m_pFontMng);
    // The format bar's font box lists the faces now known (no document yet: mode 1).
    if (CklToolBar* bars = GetToolBarSet(); bars && bars->m_pFmtBar) bars->m_pFmtBar->InitFontList(1);
}

// 0, the default, when the installation has no such value.
int CKladeApp::InterFaceMode() { return static_cast<int>(ReadMachineDword("qivdesign", "InterFaceMode", 0)); }

// The order of registration matters, as MFC goes through the templates in that order. Mode 1
// registers form and overlay; mode 2 the PXD template, form and overlay; any other mode form, PXD
// and overlay. Once added, the templates belong to the document manager, which deletes them.
void CKladeApp::RegisterTemplates() {
    m_nInterfaceMode = InterFaceMode();
    m_pFormTemplate = new CKladeDocTemplate(IDR_KLADETYPE, RUNTIME_CLASS(CKladeDoc),
                                            RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CKladeView));
    m_pOvdTemplate = new CKladeDocTemplate(IDR_KLADETYPE_OVD, RUNTIME_CLASS(CKlOvdDoc),
                                           RUNTIME_CLASS(CChildFrameOvd), RUNTIME_CLASS(CKladeView));
    if (m_nInterfaceMode == 1) {
        AddDocTemplate(m_pFormTemplate);
    } else {
        m_pPxdTemplate = new CKladeDocTemplate(IDR_KLADETYPE_PXD, RUNTIME_CLASS(CKladeDoc),
                                               RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CKladeView));
        if (m_nInterfaceMode == 2) {
            AddDocTemplate(m_pPxdTemplate);
            AddDocTemplate(m_pFormTemplate);
        } else {
            AddDocTemplate(m_pFormTemplate);
            AddDocTemplate(m_pPxdTemplate);
        }
    }
    AddDocTemplate(m_pOvdTemplate);
}

void CKladeApp::ReadInstallPath() {
    m_strInstallPath = ReadMachineString("InstallPath");
    EnsureTrailingSeparator(m_strInstallPath);
}

// Turns the name from the command line into the form's path in the resource folder.
// "D:\work\INV01" gives the name "INV01" and the file "INV01.pmd" in the folder that the script
// names; the folder typed is used for a new form alone. FALSE ends the start.
BOOL CKladeApp::ResolveFormName(CKladeCommandLineInfo& info) {
    char full[MAX_PATH + 1] = {};
    char* filePart = nullptr;
    DWORD length = GetFullPathNameA(info.m_strFileName, MAX_PATH, full, &filePart);
    // Covers a failed call, a path too long for the buffer and a path ending in a separator, which
    // has no file part. The command line then stays as it is and the normal opening deals with it.
    if (length < 1 || length > MAX_PATH || !filePart) return TRUE;
    CString name = filePart;
    if (!SetResourceDirFromScript(name)) return FALSE;
    // A publishing step that a killed save left is finished before the
    // form's files are looked at.
    CString target;
    if (SplitStartName(name, target)) qivpublish::Recover(static_cast<LPCTSTR>(m_strResourceDir + target));
    info.m_strFileName = m_strResourceDir + name + ".pmd";
    // The .qiv file is required: without it the start fails. A missing .pmd merely means that the
    // form has not been made yet, so a new one is begun.
    if (!FileExists(m_strResourceDir + name + ".qiv")) {
        frMessageBox(7004);
        SetSaveState(SAVESTATE_STARTFAILED);
        return FALSE;
    }
    if (!FileExists(info.m_strFileName)) info.m_nShellCommand = CCommandLineInfo::FileNew;
    // A name whose first dot comes right after a leading underscore, such as "_.INV01", begins a
    // new form even if a .pmd of that name exists.
    if (name.GetLength() > 1 && name.Find('.') == 1 && name[0] == '_')
        info.m_nShellCommand = CCommandLineInfo::FileNew;
    if (info.m_nShellCommand == CCommandLineInfo::FileNew) {
        // The part before the file name, separator included: in "D:\work\INV01" the file part
        // starts at offset 8, which leaves "D:\work\".
        CString folder(full, static_cast<int>(filePart - full));
        SetCurrentDirectoryA(folder);
    }
    return TRUE;
}

BOOL CKladeApp::SetResourceDirFromScript(const CString& formName) {
    (void)formName;
    // Zeroed, so that a script that cannot be opened, a missing key and an empty value all look
    // the same below and end the start with one message.
    char value[MAX_PATH] = {};
    int script = PrScriptOpen(nullptr, 0x208);
    if (script != -1) {
        if (PrScriptIsKeyExist(script, 30, 0, "RESOURCEDIR") == 1)
            PrScriptGetKeyValue(script, 30, 0, "RESOURCEDIR", value, sizeof value, 11);
        PrScriptClose(script, 0);
    } else {
        PrScriptGetLastError();
    }
    CString folder = value;
    if (folder.IsEmpty()) {
        frMessageBox(7004);
        SetSaveState(SAVESTATE_STARTFAILED);
        return FALSE;
    }
    m_strResourceDir = folder;
    // The shared setting receives the folder as the script spells it; the member gets a closing
    // separator, because file names are appended to it directly.
    SetResourceDir(folder);
    EnsureTrailingSeparator(m_strResourceDir);
    return TRUE;
}

// --- the end ----------------------------------------------------------------------------------------

int CKladeApp::ExitInstance() {
    ProfileWindow(TRUE);
    CWinApp::ExitInstance();
    DeleteWorkFiles();
    // A good save is no error, so its bit is removed: SAVED alone ends as 0, SAVED with
    // BACKUPFAILED as BACKUPFAILED. A failed script outranks the rest and is reported alone.
    UINT code = m_nSaveState & ~static_cast<UINT>(SAVESTATE_SAVED);
    if (m_nSaveState & SAVESTATE_SCRIPTFAILED) code = SAVESTATE_SCRIPTFAILED;
    m_nExitCode = static_cast<int>(code);
    m_bExited = TRUE;
    return m_nExitCode;
}

// Removes the work file of a session that never saved. After a save the files are the user's
// result and must stay.
void CKladeApp::DeleteWorkFiles() {
    if (m_bSavedOnce || m_strWorkFile.IsEmpty()) return;
    DeleteFileA(m_strWorkFile);
    // The companions share the file name's stem; a '.' in a folder name is no extension.
    int slash = m_strWorkFile.ReverseFind('\\');
    int nativeSlash = m_strWorkFile.ReverseFind('/');
    if (nativeSlash > slash) slash = nativeSlash;
    int dot = m_strWorkFile.ReverseFind('.');
    // True for a name without extension too: "C:\a.b\form" has its last dot before its last
    // backslash. Cutting there would give the stem "C:\a" and delete files outside the folder, so
    // the companions are left alone.
    if (dot <= slash) return;
    CString stem = m_strWorkFile.Left(dot);
    DeleteFileA(stem + ".ovd");
    DeleteFileA(stem + ".psf");
}

// --- while running ----------------------------------------------------------------------------------

BOOL CKladeApp::PreTranslateMessage(MSG* pMsg) {
    // The splash screen sees each message first, and the message then takes its normal way
    // whatever the splash did with it.
    CSplashWnd::PreTranslateAppMessage(pMsg);
    return CWinApp::PreTranslateMessage(pMsg);
}

// Keeps m_pActiveDoc in step with the window in front and refreshes the bars that asked for it.
// The pointer is compared in idle time, so it can lag behind a change of window until the queue is
// empty.
BOOL CKladeApp::OnIdle(LONG lCount) {
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
    CKladeDoc* doc = nullptr;
    if (frame && frame->m_hWnd) {
        doc = dynamic_cast<CKladeDoc*>(frame->GetActiveDocument());
        if (!doc) {
            // The main frame may have no document of its own to report, so the active child window
            // is asked next.
            if (CMDIChildWnd* child = frame->MDIGetActive())
                doc = dynamic_cast<CKladeDoc*>(child->GetActiveDocument());
        }
    }
    if (doc != m_pActiveDoc) {
        m_pActiveDoc = doc;
        if (CklToolBar* bars = GetToolBarSet()) bars->RequestRefresh();
        if (doc) {
            doc->UpdateStatusText();
            POSITION pos = doc->GetFirstViewPosition();
            while (pos) {
                if (auto* view = dynamic_cast<CKladeView*>(doc->GetNextView(pos))) {
                    // The ruler flag is taken from the first form view of the new document;
                    // further views are not looked at.
                    m_bRulerShow = view->m_rulers.IsShow();
                    break;
                }
            }
        }
    }
    // The standard, format and insert bars are refreshed now; the
    // partition-line bar's bit is dropped with the rest of the word.
    if (CklToolBar* bars = GetToolBarSet()) {
        const std::pair<UINT, CBaseToolBar*> pending[] = {{UPDATE_STANDARD, bars->m_pStandardBar},
                                                          {UPDATE_FORMAT, bars->m_pFmtBar},
                                                          {UPDATE_ITEMINSERT, bars->m_pItemBar},
                                                          {UPDATE_GRAPHINSERT, bars->m_pGraphicBar}};
        for (const auto& [bit, bar] : pending)
            if ((m_nUpdateFlags & bit) && bar) bar->Refresh(TRUE);
    }
    // Cleared after the refresh, so a request is served once and not on each idle call.
    m_nUpdateFlags = 0;
    return CWinApp::OnIdle(lCount);
}

// Translates a WinHelp request into an HTML Help one, changing both arguments in place. FALSE
// means that no help is shown. Context 0x200D1 gives FALSE, 0x20064 opens the start page, and
// 0x20100 goes through as HH_HELP_CONTEXT with its number.
BOOL CKladeApp::MapHelp(DWORD_PTR& dwData, UINT& nCmd) const {
    if (m_pActiveDoc && (m_pActiveDoc->IsDataDefActive() || m_pActiveDoc->IsPreviewSave())) return FALSE;
    if (nCmd == HELP_CONTEXT) {
        // Both ends are excluded: 0x20000 and 0x30000 themselves lead to the start page.
        if (dwData <= 0x20000 || dwData >= 0x30000) {
            nCmd = HELP_FINDER;
            dwData = 0;
        } else {
            static const DWORD_PTR kNone[] = {0x200D1, 0x200D2, 0x201A8, 0x201A9, 0x201BB,
                                              0x201BC, 0x201C0, 0x20201, 0x20362, 0x20379};
            static const DWORD_PTR kContents[] = {0x20064, 0x20080, 0x20081, 0x2008A};
            for (DWORD_PTR id : kNone)
                if (dwData == id) return FALSE;
            for (DWORD_PTR id : kContents)
                if (dwData == id) {
                    nCmd = HELP_FINDER;
                    dwData = 0;
                }
        }
    }
    switch (nCmd) {
    case HELP_CONTEXT: nCmd = HH_HELP_CONTEXT; break;
    case HELP_CONTEXTMENU: nCmd = HH_TP_HELP_CONTEXTMENU; break;
    case HELP_WM_HELP: nCmd = HH_TP_HELP_WM_HELP; break;
    // HELP_FINDER arrives here from the cases above with its data set to 0, and HH_DISPLAY_TOPIC
    // without a topic shows the file's default page.
    default: nCmd = HH_DISPLAY_TOPIC; break;
    }
    return TRUE;
}

// Overrides the MFC entry point for help, so F1 and the help of dialogs end up in the HTML Help
// file. That file is looked for in the installation folder read at start-up.
void CKladeApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (!MapHelp(dwData, nCmd)) return;
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    HtmlHelpA(owner, m_strInstallPath + "Qiv.chm", nCmd, dwData);
}

// --- commands ---------------------------------------------------------------------------------------

void CKladeApp::OnAppAbout() {
    CDialog about(IDD_ABOUTBOX);
    about.DoModal();
}

// Asks about each changed document in turn. Cancelling stops the loop, and the documents closed
// before that stay closed.
void CKladeApp::OnCloseAll() {
    for (POSITION tpos = GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* tmpl = GetNextDocTemplate(tpos);
        for (POSITION dpos = tmpl->GetFirstDocPosition(); dpos;) {
            // GetNextDoc moves dpos on before the document closes; closing takes the document out
            // of the list, and a position still pointing at it would be invalid.
            CDocument* doc = tmpl->GetNextDoc(dpos);
            if (!doc->SaveModified()) return;
            doc->OnCloseDocument();
        }
    }
}

// Closes without SaveModified, so unsaved changes are lost. FALSE means that nothing was closed
// because something must finish first; TRUE means that the end is under way.
BOOL CKladeApp::EndWithoutSaving() {
    CWnd* main = m_pMainWnd;
    if (main == nullptr) {
        AfxPostQuitMessage(0);
        return TRUE;
    }
    // A start still opening its form (the main window not shown yet), a
    // modal box, a save waiting for its converter or the print preview
    // ends first.
    if (!main->IsWindowVisible() || !main->IsWindowEnabled() || CKladeDoc::IsConverterRunning() ||
        CMyPreviewView::IsActive())
        return FALSE;
    for (POSITION tpos = GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* tmpl = GetNextDocTemplate(tpos);
        for (POSITION dpos = tmpl->GetFirstDocPosition(); dpos;) tmpl->GetNextDoc(dpos)->OnCloseDocument();
    }
    // The documents are gone by now, so the closing main window has none left to ask about.
    // Posting lets this call return before the window goes.
    main->PostMessage(WM_CLOSE);
    return TRUE;
}

// Takes effect only where no view, document or frame answers for the command first. The hatch
// button, 32876, is such a case: it is grey unless one of them enables it.
void CKladeApp::OnUpdateDisable(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(FALSE);
}

void CKladeApp::OnFileRecreate() {
    if (frMessageBox(4516) == IDYES) OnFileNew();
}

void CKladeApp::OnOptions() {
    if (!m_pOptions) return;
    // A copy from before the dialog, so that just the differences are carried to the open
    // documents.
    const CKladeOptions before = *m_pOptions;
    if (m_pInitValue) m_pOptions->GridUnit = m_pInitValue->GetGridUnit();
    if (!m_pOptions->EditOptions(m_pActiveDoc == nullptr)) return;
    // Comes before the test for changes, so a new overlay type is taken over even if nothing else
    // differs.
    if (m_pInitValue) m_pInitValue->SetOvdType(m_pOptions->OvdTarget);
    const CKladeOptions& now = *m_pOptions;
    bool fontChanged = now.FontJP != before.FontJP || now.Font != before.Font;
    bool colorChanged = now.FieldColor != before.FieldColor;
    bool printChanged = now.IsBaseBottom != before.IsBaseBottom || now.IsFitPrint != before.IsFitPrint ||
                        now.IsPrintScale != before.IsPrintScale || now.IsPrintGrid != before.IsPrintGrid ||
                        now.UpSpace != before.UpSpace || now.LeftSpace != before.LeftSpace;
    bool changed =
        fontChanged || colorChanged || printChanged || now.ResizeHandle != before.ResizeHandle ||
        now.UndoCount != before.UndoCount || now.MedChangeColorCheck != before.MedChangeColorCheck ||
        now.MedChangeColor != before.MedChangeColor ||
        now.OvdChangeColorCheck != before.OvdChangeColorCheck || now.OvdChangeColor != before.OvdChangeColor;
    if (!changed) return;
    SetBackColor(now.FieldColor);
    SetResizeHandle(now.ResizeHandle);
    if (now.FontJP != before.FontJP) GetFontMng()->SetReplaseFont(now.FontJP, FONTKIND_JAPANESE);
    if (now.Font != before.Font) GetFontMng()->SetReplaseFont(now.Font, FONTKIND_LATIN);
    for (POSITION tpos = GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* tmpl = GetNextDocTemplate(tpos);
        for (POSITION dpos = tmpl->GetFirstDocPosition(); dpos;) {
            auto* doc = dynamic_cast<CKladeDoc*>(tmpl->GetNextDoc(dpos));
            if (!doc) continue;
            if (doc->IsColorSplit()) {
                doc->GetMedMng()->SetColorFlg(now.MedChangeColorCheck);
                doc->GetMedMng()->SetDrawcolor(now.MedChangeColor);
                doc->GetManageOvdItm()->SetColorFlg(now.OvdChangeColorCheck);
                doc->GetManageOvdItm()->SetDrawcolor(now.OvdChangeColor);
                doc->UpdateAllViews(nullptr, 2);
            }
            // Each setting is passed on only if the dialog changed it, so the other values a
            // document holds survive. If UpSpace goes from 0 to 5, the open documents get
            // SetUpSpace(5) and keep their own LeftSpace.
            if (now.IsBaseBottom != before.IsBaseBottom) doc->SetBaseBottom(now.IsBaseBottom);
            if (now.IsFitPrint != before.IsFitPrint) doc->SetFitPrint(now.IsFitPrint);
            if (now.IsPrintScale != before.IsPrintScale) doc->SetPrintScale(now.IsPrintScale);
            if (now.IsPrintGrid != before.IsPrintGrid) doc->SetPrintGrid(now.IsPrintGrid);
            if (now.UpSpace != before.UpSpace) doc->SetUpSpace(now.UpSpace);
            if (now.LeftSpace != before.LeftSpace) doc->SetLeftSpace(now.LeftSpace);
            if (now.UndoCount != before.UndoCount) {
                // The manager clamps the count (300 keeps 10) and keeps the newest records.
                doc->GetUndoMng()->SetUndoCount(now.UndoCount);
                // The count is read back from the manager, not taken from the options: with 300
                // entered, trimming to 300 would ignore the limit the manager kept.
                doc->GetUndoMng()->Trim(doc->GetUndoMng()->GetUndoCount());
            }
            if (fontChanged || now.ResizeHandle != before.ResizeHandle) doc->UpdateAllViews(nullptr, 2);
            if (colorChanged) {
                for (POSITION vpos = doc->GetFirstViewPosition(); vpos;) {
                    if (auto* view = dynamic_cast<CKladeView*>(doc->GetNextView(vpos))) {
                        view->Invalidate(TRUE);
                        break;
                    }
                }
            }
        }
    }
}
