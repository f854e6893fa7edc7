// The converter launch: the data check, the start of the outside converter
// beside the installation, the wait with the main window disabled, and the
// message and save-state bit 4 of its result.
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "dochost.h"
#include "kladedoc.h"
#include "medgroup.h"
#include "meditem.h"
#include "plat/kernel.h"
#include "plat/msg.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

BOOL g_bConverterRunning = FALSE;

// Items and literal items of one partition into the counts.
void Count(CMedGroup* part, int& items, int& literals) {
    CMedItemList& list = part->GetItemList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* item = list.GetNext(pos);
        ++items;
        if ((item->GetType() & 0xF0) == 0x40) ++literals;
    }
}

std::string Native(const CString& path) { return plat::ToNativePath(static_cast<LPCTSTR>(path)); }

}  // namespace

BOOL CKladeDoc::IsConverterRunning() { return g_bConverterRunning; }

// 0 when the form has data items; otherwise the column of the message
// table: 1 no part-kind-1 partition seen, 2 those hold only literals, 3 the
// others hold only literals.
int CKladeDoc::CheckConvertData() {
    const BOOL summary = m_MedMng.GetFormatType() == 5;
    BOOL seen = FALSE;
    int kindItems = 0, kindLiterals = 0, otherItems = 0, otherLiterals = 0;
    CMedGroupList& parts = m_MedMng.GetGroupList();
    for (POSITION pos = parts.GetHeadPosition(); pos;) {
        CMedGroup* part = parts.GetNext(pos);
        if (summary && part->GetPartKind() == 1) {
            seen = TRUE;
            Count(part, kindItems, kindLiterals);
            if (kindItems == kindLiterals) return 2;
        } else {
            Count(part, otherItems, otherLiterals);
        }
    }
    if (otherItems != otherLiterals) return 0;
    return seen ? 3 : 1;
}

// The message of a launch that failed, by the kind of save.
UINT CKladeDoc::ConverterFailure() const {
    if (m_nBackupFlag == 1) return 7005;
    return m_bPreviewSave ? 7015 : 7001;
}

// The answer of an ordinary save's message may cancel the save.
void CKladeDoc::ShowConverterMessage(UINT id) {
    if (frMessageBox(id, 0) == IDCANCEL && m_nBackupFlag == 1) m_nConvFlag[1] = 1;
}

std::vector<std::string> CKladeDoc::ConverterArguments() {
    CKladeDocHost* host = GetKladeDocHost();
    CString program = (host ? host->GetInstallPath() : CString()) + "qivconvert";
    std::vector<std::string> argv = {Native(program)};
    if (m_nBackupFlag == 1 || m_bPreviewSave) argv.push_back("-e");
    argv.push_back("-f");
    argv.push_back(Native(m_strWorkBase + ".qiv"));
    argv.push_back(Native(m_strWorkBase + ".pmd"));
    return argv;
}

BOOL CKladeDoc::RunConverter() {
    if (int noData = CheckConvertData()) {
        static const UINT kMessages[3][3] = {{7006, 7007, 7008}, {7012, 7013, 7014}, {7000, 7003, 7009}};
        const int row = m_nBackupFlag == 1 ? 0 : m_bPreviewSave ? 1 : 2;
        ShowConverterMessage(kMessages[row][noData - 1]);
        SetHostSaveState(GetHostSaveState() | 4);
        m_nConvFlag[0] = 0;
        return FALSE;
    }
    CWnd* main = AfxGetMainWnd();
    if (main) main->EnableWindow(FALSE);
    plat::SpawnOptions options;
    options.searchPath = false;  // the installation's own program, never one on PATH
    HANDLE process = plat::SpawnProcess(ConverterArguments(), options);
    BOOL result = FALSE;
    if (process == nullptr) {
        if (main) main->EnableWindow(TRUE);
        BringMainToFront();
        ShowConverterMessage(ConverterFailure());
    } else {
        DWORD code = STILL_ACTIVE;
        const BOOL read = WaitForConverter(process, main, code);
        CloseHandle(process);
        if (main) main->EnableWindow(TRUE);
        BringMainToFront();
        if (!read || code != 0) {
            ShowConverterMessage(ConverterFailure());
            SetHostSaveState(GetHostSaveState() | 4);
        } else {
            SetHostSaveState(GetHostSaveState() & ~4u);
            result = TRUE;
        }
    }
    m_nConvFlag[0] = result;
    return result;
}

// Polls every 10 ms and meanwhile dispatches what comes for the main window
// itself; the main window refuses to close meanwhile (IsConverterRunning).
BOOL CKladeDoc::WaitForConverter(HANDLE process, CWnd* main, DWORD& code) {
    g_bConverterRunning = TRUE;
    HWND hwnd = main ? main->GetSafeHwnd() : nullptr;
    BOOL read = TRUE;
    do {
        Sleep(10);
        if (!GetExitCodeProcess(process, &code)) {
            read = FALSE;
            break;
        }
        MSG msg;
        while (hwnd && PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    } while (code == STILL_ACTIVE);
    g_bConverterRunning = FALSE;
    return read;
}

// The main window comes to the foreground from any state.
void CKladeDoc::BringMainToFront() { BringWindowToFront(AfxGetMainWnd()); }

// The window's thread's input is attached to that of the current foreground
// window for the call to SetForegroundWindow, and detached again.
void CKladeDoc::BringWindowToFront(CWnd* window) {
    if (window == nullptr || !::IsWindow(window->m_hWnd)) return;
    HWND hwnd = window->m_hWnd;
    const DWORD thread = ::GetWindowThreadProcessId(hwnd, nullptr);
    HWND foreground = ::GetForegroundWindow();
    const DWORD foregroundThread = foreground ? ::GetWindowThreadProcessId(foreground, nullptr) : 0;
    // Without a foreground window there is nothing to attach to.
    const BOOL attached = foregroundThread != 0 && AttachThreadInput(thread, foregroundThread, TRUE);
    ::SetForegroundWindow(hwnd);
    if (attached) AttachThreadInput(thread, foregroundThread, FALSE);
}
