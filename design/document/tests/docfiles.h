// Fixtures of the open and save tests: a form made through the New command
// in a hermetic resource folder, a document type for ".pmd", and a fake
// converter that records its arguments and exits as told.
#pragma once

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "doctest.h"
#include "medgroup.h"
#include "medtext.h"
#include "plat/doc.h"
#include "plat/kernel.h"
#include "plat/registry.h"

namespace docfiles {

namespace fs = std::filesystem;

class FormTemplate : public CMultiDocTemplate {
public:
    FormTemplate() : CMultiDocTemplate(0, RUNTIME_CLASS(CKladeDoc), nullptr, nullptr) {
        m_strDocStrings = "\nForm\nForm\nForms (*.pmd)\n.pmd\nForm.Document\nForm";
    }
};

// A form document of the ".pmd" type; Save As requests are counted.
class FormDoc : public CKladeDoc {
public:
    explicit FormDoc(CDocTemplate* tmpl) {
        m_pDocTemplate = tmpl;
        m_bAutoDelete = FALSE;
    }
    ~FormDoc() override { m_pDocTemplate = nullptr; }
    void RequestSaveAs() override { ++saveAsRequests; }
    BOOL RunWizard(const CString&) override { return doctest::MakeCardForm(*this); }
    int saveAsRequests = 0;
};

// The numbered messages shown since the last clear (texts of their own,
// number 0, left out).
inline std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& m : plat::msgseam::Recorded())
        if (m.number != 0) numbers.push_back(m.number);
    return numbers;
}

inline std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The engine's script reader (the converter's check, the data-definition
// editor's) reads the installation's configuration: an installation folder
// with an empty one.
inline void InstallFolder(const fs::path& folder) {
    fs::create_directories(folder);
    Write(folder / "config.qiv", "");
    const std::string path = plat::FromNativePath(folder.string());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                  static_cast<DWORD>(path.size() + 1));
    RegCloseKey(key);
}

struct Files {
    Files() {
        host.StartOn("XFORM1");
        host.installPath = CString((host.folder.string() + "/bin/").c_str());
        fs::create_directories(host.folder / "bin");
        host.saveState = 0x80;  // a value no step sets
    }

    // The new form of the New command, with a data item unless told not to.
    std::unique_ptr<FormDoc> NewForm(bool dataItem = true) {
        auto doc = std::make_unique<FormDoc>(&tmpl);
        if (!doc->OnNewDocument()) return nullptr;
        CManageMedItm* mng = doc->GetMedMng();
        CMedGroup* part = mng->GetGroupList().GetHead();
        part->SetName("PAGE");
        CMedItem* item = mng->CreateItem(dataItem ? MEDKIND_NUM : MEDKIND_LTR, 0, 0);
        item->SetItemName("NAME");
        CPoint at(720, 120);
        CSize frame(1440, 120);
        item->SetItmPos(at);
        item->SetItmFrame(frame);
        item->SetLength(10);
        mng->AddMedItem(item, part, nullptr);
        return doc;
    }

    // The fake converter: its arguments one a line into "args", then the
    // exit code; it waits `seconds` first.
    void Converter(int exitCode, double seconds = 0) {
        const fs::path program = host.folder / "bin" / "qivconvert";
        std::ofstream(program) << "#!/bin/sh\n"
                               << "sleep " << seconds << "\n"
                               << "for a in \"$@\"; do echo \"$a\"; done > '"
                               << (host.folder / "args").string() << "'\nexit " << exitCode << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    std::string Args() { return Read(host.folder / "args"); }

    std::string Work(const char* ext) const { return (host.folder / ("XFORM1" + std::string(ext))).string(); }
    std::string Target(const char* ext) const {
        return (host.folder / ("FORM1" + std::string(ext))).string();
    }

    doctest::TestHost host;
    FormTemplate tmpl;
};

}  // namespace docfiles
