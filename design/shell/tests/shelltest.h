// A hermetic installation of the designer for the shell's tests: the
// machine registry values, "config.qiv" with the resource folder, and forms.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <vector>

#include "childfrm.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladetempl.h"
#include "kladeview.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/registry.h"
#include "plat/wnd.h"
#include "shellres.h"
#include "splash.h"
#include "testenv.h"
#include "wizres.h"

namespace shelltest {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void SetMachineValue(const char* subKey, const char* name, const std::string* text,
                            const DWORD* number) {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    if (text)
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                      static_cast<DWORD>(text->size() + 1));
    if (number) RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(number), sizeof(DWORD));
    RegCloseKey(key);
}

// The installation folder and the resource folder under the test's root.
struct Installation {
    fs::path install;
    fs::path resources;

    explicit Installation(DWORD interfaceMode = 0, bool withResourceDir = true) {
        fs::path root = fs::path(qivtest::PrivateRoot()) / "install";
        install = root / "qiv";
        resources = root / "forms";
        fs::create_directories(install);
        fs::create_directories(resources);
        std::string installPath = install.string() + "/";
        SetMachineValue("SOFTWARE\\Tarvex\\QIV2000", "InstallPath", &installPath, nullptr);
        SetMachineValue("SOFTWARE\\Tarvex\\QIV2000\\qivdesign", "InterFaceMode", nullptr, &interfaceMode);
        WriteFile(install / "config.qiv",
                  withResourceDir ? "RESOURCEDIR " + resources.string() + "\n" : "\n");
    }
    // A form's print script, and its definition when asked for.
    void AddForm(const std::string& name, bool withDefinition) const {
        WriteFile(resources / (name + ".qiv"), "[PRINTER]\n");
        if (withDefinition) WriteFile(resources / (name + ".pmd"), "");
    }
};

// A hidden view of the document, a child window of its form view, that keeps
// every update hint the document sends. It goes with the form view's window,
// before the views themselves, so the document still closes with its frame.
class CHintRecorder : public CView {
public:
    std::vector<LPARAM> m_hints;
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { m_hints.push_back(lHint); }
};

// The hints a form view's document sent, from the first call on for that
// document.
inline std::vector<LPARAM>& Hints(CKladeView* view) {
    static std::vector<LPARAM> none;
    CDocument* doc = view->GetDocument();
    for (POSITION pos = doc->GetFirstViewPosition(); pos;)
        if (auto* recorder = dynamic_cast<CHintRecorder*>(doc->GetNextView(pos))) return recorder->m_hints;
    auto* recorder = new CHintRecorder;
    if (!recorder->Create(AfxRegisterWndClass(0), "hints", WS_CHILD, CRect(0, 0, 0, 0), view, 0xF0F0)) {
        delete recorder;
        return none;
    }
    doc->AddView(recorder);
    return recorder->m_hints;
}

// A form document that also records the toolbar refresh commands (229 to
// 232) and the format bar's commands that reach it; the refreshes are then
// served as the form document serves them.
class CRecordingDoc : public CKladeDoc {
    DECLARE_DYNCREATE(CRecordingDoc)
public:
    std::vector<UINT> m_refreshes;
    std::vector<UINT> m_formatCommands;
    int m_nStatusTextUpdates = 0;
    void UpdateStatusText() override { ++m_nStatusTextUpdates; }

protected:
    afx_msg void OnRefresh(UINT nID) {
        m_refreshes.push_back(nID);
        OnToolBarRefresh(nID);
    }
    afx_msg void OnFormatCommand(UINT nID) { m_formatCommands.push_back(nID); }
    // The hatch well is open to a form whose format commands are served.
    afx_msg void OnUpdateHatch(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

// Each test program is one source file: the class is defined once.
IMPLEMENT_DYNCREATE(CRecordingDoc, CKladeDoc)

BEGIN_MESSAGE_MAP(CRecordingDoc, CKladeDoc)
    ON_COMMAND_RANGE(229, 232, OnRefresh)
    ON_COMMAND_RANGE(221, 227, OnFormatCommand)
    ON_COMMAND_RANGE(32856, 32857, OnFormatCommand)
    ON_COMMAND_RANGE(32860, 32860, OnFormatCommand)
    ON_COMMAND_RANGE(32908, 32908, OnFormatCommand)
    ON_UPDATE_COMMAND_UI(32876, OnUpdateHatch)
END_MESSAGE_MAP()

// A new form runs the form wizard: it is finished at once as a card.
inline void FinishCardWizard(plat::msgseam::ModalDialog& dialog) {
    auto& sheet = dynamic_cast<plat::wnd::ScriptedSheet&>(dialog);
    for (int i = 0; i < 10 && sheet.ActivePageTemplate() != IDD_WIZ_FINISH && !sheet.IsEnded(); ++i) {
        if (sheet.ActivePageTemplate() == IDD_WIZ_FORMTYPE) sheet.SetCheck(IDC_WIZ_CARD, BST_CHECKED);
        sheet.PressButton(ID_WIZNEXT);
    }
    sheet.PressButton(ID_WIZFINISH);
}

// The designer's application object started in this process on a command line.
class RunningApp {
public:
    explicit RunningApp(const std::string& commandLine,
                        plat::msgseam::DialogScript wizard = FinishCardWizard)
        : m_line(commandLine) {
        plat::wnd::EnsureApplication();
        plat::msgseam::SetDialogScript(IDD_WIZ_WELCOME, std::move(wizard));
        app = std::make_unique<CKladeApp>();
        app->m_lpCmdLine = m_line.data();
        started = app->InitInstance();
    }
    // Ends as the program does: the windows go, then ExitInstance gives the code.
    int Exit() {
        CSplashWnd::HideSplashScreen();
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) {
            app->CloseAllDocuments(TRUE);
            app->m_pMainWnd->DestroyWindow();
        }
        app->m_pMainWnd = nullptr;
        plat::wnd::PumpMessages();
        return app->ExitInstance();
    }
    ~RunningApp() {
        if (!app->HasExited()) Exit();
        app->m_lpCmdLine = nullptr;
        plat::msgseam::RemoveDialogScript(IDD_WIZ_WELCOME);
    }
    // The one open document, on whichever template it sits.
    CKladeDoc* OpenDocument() const {
        for (POSITION tpos = app->GetFirstDocTemplatePosition(); tpos;) {
            CDocTemplate* tmpl = app->GetNextDocTemplate(tpos);
            POSITION dpos = tmpl->GetFirstDocPosition();
            if (dpos) return dynamic_cast<CKladeDoc*>(tmpl->GetNextDoc(dpos));
        }
        return nullptr;
    }

    // A second new form on a form template of its own whose documents record
    // their commands; it becomes the active document.
    CRecordingDoc* OpenRecordingForm() {
        auto* tmpl = new CKladeDocTemplate(IDR_KLADETYPE, RUNTIME_CLASS(CRecordingDoc),
                                           RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CKladeView));
        app->AddDocTemplate(tmpl);
        auto* doc = dynamic_cast<CRecordingDoc*>(tmpl->OpenDocumentFile(nullptr));
        plat::wnd::PumpMessages();
        app->OnIdle(0);
        return doc;
    }

    std::unique_ptr<CKladeApp> app;
    BOOL started = FALSE;

private:
    std::string m_line;
};

}  // namespace shelltest
