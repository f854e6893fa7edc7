// The window side of the application object: start-up, the message loop,
// idle processing, and the program's main.
#include <QApplication>

#include <string>
#include <vector>

#include "plat/doc.h"
#include "plat/kernel.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "plat/trace.h"
#include "plat/winapp.h"
#include "windows/wnd_internal.h"

using namespace plat::wnd::detail;

BOOL CWinApp::InitApplication() {
    plat::wnd::EnsureApplication();
    if (m_pszAppName) plat::msgseam::SetAppTitle(m_pszAppName);
    return TRUE;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
    // The recent-file list goes back to the profile.
    SaveStdProfileSettings();
    const MSG* m = &m_msgCur;
    return m->message == WM_QUIT ? static_cast<int>(m->wParam) : 0;
}

BOOL CWinApp::PumpMessage() {
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg) {
    // Mouse moves, paints and timers do not restart idle processing.
    if (!pMsg) return FALSE;
    return pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_PAINT && pMsg->message != WM_TIMER &&
           pMsg->message != WM_NULL;
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount == 0) {
        // Command states of bars and other windows are brought up to date.
        // The main window first (a frame brings its title, menu and layout
        // up to date), then its descendants.
        if (m_pMainWnd && m_pMainWnd->m_hWnd) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            if (m_pMainWnd && m_pMainWnd->m_hWnd)
                m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    } else if (lCount == 1 && m_pDocManager) {
        // Then the documents get their idle time.
        POSITION pos = m_pDocManager->GetFirstDocTemplatePosition();
        while (pos) m_pDocManager->GetNextDocTemplate(pos)->OnIdle();
    }
    return lCount < 1;
}

int CWinApp::Run() {
    LONG idleCount = 0;
    bool idle = true;
    for (;;) {
        while (idle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
            const LONG count = idleCount++;
            if (!OnIdle(count)) idle = false;
            // Input taken and the command states brought up to date: a
            // real-window test may act again.
            if (count == 0 && plat::trace::On()) plat::trace::Line("idle");
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    return CWnd::WalkPreTranslateTree(main ? main->m_hWnd : nullptr, pMsg);
}

CWnd* CWinApp::GetMainWnd() { return m_pMainWnd; }

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) {
    plat::msgseam::Request r;
    r.text = lpszPrompt ? lpszPrompt : "";
    r.caption = plat::msgseam::AppTitle();
    r.style = nType;
    r.helpId = nIDPrompt;
    r.owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    return plat::msgseam::Message(r);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    std::string file = m_pszExeName ? std::string(m_pszExeName) + ".hlp" : std::string("help.hlp");
    ::WinHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, file.c_str(), nCmd, dwData);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const {
    return ::LoadCursor(nullptr, lpszCursorName);
}
HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}
HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIcon(nullptr, lpszIconName); }

void CWinApp::DoWaitCursor(int nCode) {
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount < 0) m_nWaitCursorCount = 0;
    ::SetCursor(::LoadCursor(nullptr, m_nWaitCursorCount > 0 ? IDC_WAIT : IDC_ARROW));
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_hInstance : nullptr;
}

void AfxPostQuitMessage(int nCode) { ::PostQuitMessage(nCode); }

int AfxWinMain(int argc, char** argv) {
    if (!QCoreApplication::instance()) {
        static int s_argc = 0;
        s_argc = argc;
        PrepareQtEnvironment();
        new QApplication(s_argc, argv);
    }
    plat::wnd::EnsureApplication();
    CWinApp* app = AfxGetApp();
    if (!app) return 0;
    // The arguments quoted by the window system's rules, so that
    // CWinApp::ParseCommandLine gives back the same arguments.
    static std::string commandLine;
    std::vector<std::string> args{"p"};
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    std::string joined = plat::JoinCommandLine(args);
    commandLine = joined.size() > 2 ? joined.substr(2) : std::string();
    app->m_lpCmdLine = commandLine.data();
    if (!app->InitApplication() || !app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        // The program's own exit code, a 0 included: a start the program
        // refused on purpose is not a failure of the run.
        return app->ExitInstance();
    }
    return app->Run();
}
