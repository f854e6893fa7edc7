// Fixtures of the form document's tests: a host that records what the
// document asks of the shell, a hermetic resource folder, and model objects
// that count their destruction.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dochost.h"
#include "kladedoc.h"
#include "manageentryitm.h"
#include "medgroup.h"
#include "medtext.h"
#include "ovdline.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "registrydata.h"
#include "testenv.h"

namespace doctest {

namespace fs = std::filesystem;

// Tests set the fields to choose what the document is told and read them to see what it asked for.
// Lists and counters keep the history of repeated calls, while plain fields hold the last value.
class TestHost : public CKladeDocHost {
public:
    TestHost() {
        // A resource folder of its own, so that tests run in any order.
        static int made = 0;
        // The counter gives each host in the process its own folder, forms1, forms2 and so on,
        // also when two hosts are alive at once.
        folder = fs::path(qivtest::PrivateRoot()) / ("forms" + std::to_string(++made));
        fs::create_directories(folder);
        // The document reaches its host through this registration, so a test builds the host
        // before the document.
        SetKladeDocHost(this);
    }
    // Clears the registration so that no pointer to a dead host stays behind.
    ~TestHost() override { SetKladeDocHost(nullptr); }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // A form's print script in the folder.
    void AddScript(const std::string& base) const {
        std::ofstream(folder / (base + ".qiv")) << "[PRINTER]\n";
    }
    // The command line names the start name, whose print script is there.
    void StartOn(const std::string& base) {
        commandLineFile = base.c_str();
        AddScript(base);
    }

    const CDocOptions* GetDocOptions() override { return withOptions ? &options : nullptr; }
    // The slash at the end lets a file name be appended directly.
    CString GetResourceDir() override { return CString((folder.string() + "/").c_str()); }
    CString GetCurrentFormTitle() override { return currentTitle; }
    CString GetCommandLineFile() override { return commandLineFile; }
    UINT GetSaveState() override { return saveState; }
    void SetSaveState(UINT state) override { saveState = state; }
    void SetWorkFileName(const CString& path) override { workFile = path; }
    int GetInterFaceMode() override { return interfaceMode; }
    // Hands out the host's own member, so what the document writes there is what the test reads.
    // The pointer is good as long as the host lives.
    CRegistryData* GetInitRegData() override { return &initValues; }
    CManageEntryItm* GetEntryItm() override { return &catalogue; }
    CString* GetEntryWarning() override { return &entryWarning; }
    void FillColorTables(DWORD* items, COLORREF* ovds) override {
        // Fills in the first entry of each table, with values that differ so that a test can tell
        // the tables apart; the other entries keep what they held.
        items[0] = 0x112233;
        ovds[0] = 0x445566;
    }
    BOOL GetStartRequest(CDocStartRequest& request) override {
        // A refusal leaves the caller's request untouched.
        if (!hasRequest) return FALSE;
        request = startRequest;
        return TRUE;
    }
    void NotifyClose(const CString& path, int isMedDoc) override {
        closed.push_back(std::string(path));
        closedMedDoc = isMedDoc;
    }
    void RequestToolBarRefresh() override { ++refreshRequests; }
    void SetZoomBox(int percent) override { zoomBox = percent; }
    void PushStandardBar(int percent, BOOL preview) override {
        stdBarZoom = percent;
        // SetStdBarPreview writes the same field, so the later of the two calls is what a test
        // sees.
        stdBarPreview = preview;
    }
    BOOL HasFormatBar() override { return withFormatBar; }
    void PushFormat(const CDocFormatState& state) override {
        ++formatPushes;
        format = state;
    }
    CString GetFontFace() override { return fontFace; }
    void SetStdBarPreview(BOOL preview) override { stdBarPreview = preview; }
    void SetFmtBarPreview(BOOL preview) override { fmtBarPreview = preview; }
    void InitFormatBar(int mode) override { formatBarModes.push_back(mode); }
    void SetFontSizeOvdType(BYTE type) override { fontSizeOvdType = type; }
    void SetUnitPane(int mode) override { unitPane = mode; }
    void ShowIdlePrompt() override { ++idlePrompts; }
    CString GetInstallPath() override { return installPath; }
    void NotifyOpen(const CString& path, int) override { opened.push_back(std::string(path)); }
    void NotifySave(const CString& path, int, BOOL existed) override {
        // A save that created the file is marked: FORM1.pmd is noted as "FORM1.pmd (new)", and
        // without the mark when the file existed.
        saved.push_back(std::string(path) + (existed ? "" : " (new)"));
    }

    fs::path folder;
    CDocOptions options;
    bool withOptions = true;
    CString currentTitle;
    CString commandLineFile;
    UINT saveState = 0;
    CString workFile;
    int interfaceMode = 0;
    CRegistryData initValues;
    CManageEntryItm catalogue;
    CString entryWarning;
    bool hasRequest = false;
    CDocStartRequest startRequest;
    std::vector<std::string> closed;
    int closedMedDoc = -1;
    int refreshRequests = 0;
    int zoomBox = -1;
    int stdBarZoom = -1;
    // BOOL is an int, so -1 differs from both TRUE and FALSE and shows that no call came.
    BOOL stdBarPreview = -1;
    bool withFormatBar = true;
    int formatPushes = 0;
    CDocFormatState format;
    CString fontFace;
    BOOL fmtBarPreview = -1;
    std::vector<int> formatBarModes;
    // Wider than the BYTE it receives, so -1 cannot be mistaken for a value.
    int fontSizeOvdType = -1;
    int unitPane = -1;
    int idlePrompts = 0;
    CString installPath;
    std::vector<std::string> opened;
    std::vector<std::string> saved;
};

// What a finished form wizard leaves in a new document: a card of one
// partition. Documents of the tests that are not about the wizard use it in
// place of the wizard.
inline BOOL MakeCardForm(CKladeDoc& doc) {
    CManageMedItm* form = doc.GetMedMng();
    form->SetFormatType(1);
    CMedGroup* part = form->CreateNewGroup(doc.GetRegData());
    if (part == nullptr) return FALSE;
    // Once inserted, the partition is left to the form; if the insertion fails it is still held
    // here and has to be deleted.
    if (form->InsertMedGroupAfter(part, nullptr, 1)) return TRUE;
    delete part;
    return FALSE;
}

// Objects that note their destruction by name.
inline std::vector<std::string>& Freed() {
    // One list for the whole process. Names stay from test to test until the list is cleared, so a
    // test that counts has to start from an empty one.
    static std::vector<std::string> freed;
    return freed;
}

class CountedItem : public CMedItemText {
public:
    explicit CountedItem(std::string name) : m_name(std::move(name)) {}
    ~CountedItem() override { Freed().push_back(m_name); }
    std::string m_name;
};

class CountedOvd : public COvdItemLine {
public:
    explicit CountedOvd(std::string name) : m_name(std::move(name)) {}
    ~CountedOvd() override { Freed().push_back(m_name); }
    std::string m_name;
};

class CountedPart : public CMedGroup {
public:
    explicit CountedPart(std::string name) : m_name(std::move(name)) {}
    // This body runs before the base destructor, so if the partition frees its items there, its
    // own name comes before theirs.
    ~CountedPart() override { Freed().push_back(m_name); }
    std::string m_name;
};

}  // namespace doctest
