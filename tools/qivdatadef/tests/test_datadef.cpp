// The data-definition editor loaded by path and called by ordinal, as the
// designer calls it, driven through the modal-dialog seam.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/registry.h"
#include "plat/wnd.h"
#include "qivdatadef.h"
#include "testenv.h"

namespace seam = plat::msgseam;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DataDef : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        m_lib = LoadLibraryA(QIVDATADEF_LIBRARY);
        ASSERT_NE(m_lib, nullptr);
        m_create = reinterpret_cast<QivDataDefCreate>(GetProcAddress(m_lib, MAKEINTRESOURCE(1)));
        m_run = reinterpret_cast<QivDataDefRun>(GetProcAddress(m_lib, MAKEINTRESOURCE(3)));
        m_destroy = reinterpret_cast<QivDataDefDestroy>(GetProcAddress(m_lib, MAKEINTRESOURCE(2)));
        ASSERT_TRUE(m_create && m_run && m_destroy);
        InstallFolder();
        m_native = qivtest::PrivateRoot() + "/FORM.qiv";
        std::ofstream(m_native, std::ios::binary) << kScript;
        m_path = plat::FromNativePath(m_native);
    }
    void TearDown() override {
        seam::ClearDialogScripts();
        seam::Clear();
        if (m_lib) FreeLibrary(m_lib);
    }

    // The engine's reader completes a script from the installation's
    // configuration: an installation folder with an empty one.
    static void InstallFolder() {
        const std::string folder = qivtest::PrivateRoot() + "/install";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/config.qiv") << "";
        const std::string path = plat::FromNativePath(folder);
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                      static_cast<DWORD>(path.size() + 1));
        RegCloseKey(key);
    }

    // One command of the designer: construct, run, destroy.
    int Edit(const std::string& path) {
        alignas(std::max_align_t) unsigned char storage[QIVDATADEF_SIZE];
        CQivDataDef* editor = m_create(storage);
        const int rc = m_run(editor, path.c_str());
        m_destroy(editor);
        return rc;
    }

    static constexpr const char* kScript =
        "# sample\n[ENVIRONMENT]\nFIELDTYPE CSV\n\n[DATA FORMAT RH]\nTITLE\n\n[DATA FORMAT]\nAMT SUM(AMT)  # "
        "total\n"
        "NAME\n\n[CONTROL]\nDETAIL\n";
    HMODULE m_lib = nullptr;
    QivDataDefCreate m_create = nullptr;
    QivDataDefRun m_run = nullptr;
    QivDataDefDestroy m_destroy = nullptr;
    std::string m_native, m_path;
};

}  // namespace

// The list shows both sections; a changed definition and OK give 1 and the
// new line, everything else in the script as it was.
TEST_F(DataDef, ChangedEntryIsWritten) {
    seam::SetDialogScript(IDD_DATADEF, [](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetSelection(IDC_DD_LIST), 0);
        EXPECT_EQ(d.GetText(IDC_DD_NAME), "TITLE");
        ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 2));
        EXPECT_EQ(d.GetText(IDC_DD_NAME), "NAME");
        d.SetText(IDC_DD_DEF, "HEADSTR(TITLE)");
        d.PressButton(IDC_DD_APPLY);
        ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 1));
        EXPECT_EQ(d.GetText(IDC_DD_DEF), "SUM(AMT)");
        d.SetText(IDC_DD_DEF, " MAX(AMT) ");
        d.PressButton(IDOK);  // the typed definition counts without Apply
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(Edit(m_path), 1);
    EXPECT_EQ(
        Read(m_native),
        "# sample\n[ENVIRONMENT]\nFIELDTYPE CSV\n\n[DATA FORMAT RH]\nTITLE\n\n[DATA FORMAT]\nAMT MAX(AMT)\n"
        "NAME HEADSTR(TITLE)\n\n[CONTROL]\nDETAIL\n");
    EXPECT_TRUE(seam::Recorded().empty());
}

// The input and output in the engine's words, and the control paragraphs
// added, changed, moved and removed; a comment among the data definitions
// stays where it stood.
TEST_F(DataDef, SettingsAndControlParagraphs) {
    std::ofstream(m_native, std::ios::binary) << "[ENVIRONMENT]\nMEDNAME FORM\n\n[DATA FORMAT]\n# the "
                                                 "record\nDAY\nAMT\nTOTAL\n\n[CONTROL]\nPAGE-HEAD\n"
                                                 "DETAIL\nCNTL-FOOT $EOD CF1\nPAGE-FOOT\n";
    seam::SetDialogScript(IDD_DATADEF, [](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetText(IDC_DD_FIELDTYPE), "");
        EXPECT_EQ(d.GetSelection(IDC_DD_CTRL_LIST), 0);
        ASSERT_TRUE(d.SetSelection(IDC_DD_FIELDTYPE, 3));  // CSV
        ASSERT_TRUE(d.SetSelection(IDC_DD_CODE, 2));       // utf8
        d.SetText(IDC_DD_DELIMITER, ",");
        d.SetText(IDC_DD_PRINTER, "PDF");
        // The break key and the sum, the sum through the operator list.
        ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 0));
        d.SetText(IDC_DD_DEF, "BREAK");
        d.PressButton(IDC_DD_APPLY);
        ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 2));
        ASSERT_TRUE(d.SetSelection(IDC_DD_OPERATOR, 1));
        EXPECT_EQ(d.GetText(IDC_DD_DEF), "SUM()");
        d.SetText(IDC_DD_DEF, "SUM(AMT)");
        d.PressButton(IDC_DD_APPLY);
        // COMPUTE after DETAIL, the foot on DAY, then moved up and back.
        ASSERT_TRUE(d.SetSelection(IDC_DD_CTRL_LIST, 1));
        EXPECT_EQ(d.GetText(IDC_DD_CTRL_WORD), "DETAIL");
        ASSERT_TRUE(d.SetSelection(IDC_DD_CTRL_WORD, 8));  // COMPUTE
        d.SetText(IDC_DD_CTRL_REST, "TOTAL");
        d.PressButton(IDC_DD_CTRL_ADD);
        EXPECT_EQ(d.GetSelection(IDC_DD_CTRL_LIST), 2);
        ASSERT_TRUE(d.SetSelection(IDC_DD_CTRL_LIST, 3));
        EXPECT_EQ(d.GetText(IDC_DD_CTRL_REST), "$EOD CF1");
        d.SetText(IDC_DD_CTRL_REST, "DAY CF1");
        d.PressButton(IDC_DD_CTRL_CHANGE);
        d.PressButton(IDC_DD_CTRL_UP);
        EXPECT_EQ(d.GetSelection(IDC_DD_CTRL_LIST), 2);
        d.PressButton(IDC_DD_CTRL_DOWN);
        // A paragraph added and removed again.
        ASSERT_TRUE(d.SetSelection(IDC_DD_CTRL_WORD, 0));
        d.SetText(IDC_DD_CTRL_REST, "");
        d.PressButton(IDC_DD_CTRL_ADD);
        d.PressButton(IDC_DD_CTRL_REMOVE);
        d.PressButton(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(Edit(m_path), 1);
    for (const auto& m : seam::Recorded()) ADD_FAILURE() << "message " << m.number;
    EXPECT_EQ(
        Read(m_native),
        "[ENVIRONMENT]\nMEDNAME FORM\nFIELDTYPE CSV\nINDATACODE utf8\nDELIMITER ,\nOUTPRINT 1\n\n[PRINTER]\n"
        "PRTDRV PDF\n\n[DATA FORMAT]\n# the record\nDAY BREAK\nAMT\nTOTAL SUM(AMT)\n\n[CONTROL]\nPAGE-HEAD\n"
        "DETAIL\nCOMPUTE TOTAL\nCNTL-FOOT DAY CF1\nPAGE-FOOT\n");
}

// An entry or a paragraph the engine's reader refuses is its message; the
// dialog keeps what it had, and a refused setting keeps it open.
TEST_F(DataDef, RefusedEntriesAreTheEnginesMessages) {
    std::vector<UINT> shown;
    seam::SetDialogScript(IDD_DATADEF, [&](seam::ModalDialog& d) {
        auto last = [] { return seam::Recorded().empty() ? 0u : seam::Recorded().back().number; };
        // A length under CSV: message 29.
        ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 1));
        d.SetText(IDC_DD_DEF, "8 SUM(AMT)");
        d.PressButton(IDC_DD_APPLY);
        shown.push_back(last());
        ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 1));
        EXPECT_EQ(d.GetText(IDC_DD_DEF), "SUM(AMT)");
        // COMPUTE without an item: message 35; a statement before the first
        // paragraph: message 34.
        ASSERT_TRUE(d.SetSelection(IDC_DD_CTRL_WORD, 8));
        d.SetText(IDC_DD_CTRL_REST, "");
        d.PressButton(IDC_DD_CTRL_ADD);
        shown.push_back(last());
        d.SetText(IDC_DD_CTRL_REST, "AMT");
        d.PressButton(IDC_DD_CTRL_ADD);
        d.PressButton(IDC_DD_CTRL_UP);
        shown.push_back(last());
        EXPECT_EQ(d.GetSelection(IDC_DD_CTRL_LIST), 1);
        // FIXED, whose entries would need their lengths (message 49), keeps
        // the dialog open.
        ASSERT_TRUE(d.SetSelection(IDC_DD_FIELDTYPE, 2));  // FIXED
        d.PressButton(IDOK);
        shown.push_back(last());
        EXPECT_FALSE(d.IsEnded());
        ASSERT_TRUE(d.SetSelection(IDC_DD_FIELDTYPE, 3));  // CSV again
        d.PressButton(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(Edit(m_path), 1);
    EXPECT_EQ(shown, (std::vector<UINT>{1029, 1035, 1034, 1049}));
    EXPECT_EQ(
        Read(m_native),
        "# sample\n[ENVIRONMENT]\nFIELDTYPE CSV\n\n[DATA FORMAT RH]\nTITLE\n\n[DATA FORMAT]\nAMT SUM(AMT)  # "
        "total\nNAME\n\n[CONTROL]\nDETAIL\nCOMPUTE AMT\n");
}

// A refused definition is never taken: the field shows the entry's
// definition again, and OK writes what was taken before, whether the
// refusal came from Apply or from the first OK.
TEST_F(DataDef, ARefusedDefinitionIsLeftOutOfOK) {
    for (UINT refusedBy : {static_cast<UINT>(IDC_DD_APPLY), static_cast<UINT>(IDOK)}) {
        SCOPED_TRACE(refusedBy);
        std::ofstream(m_native, std::ios::binary) << kScript;
        seam::Clear();
        seam::SetDialogScript(IDD_DATADEF, [&](seam::ModalDialog& d) {
            ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 2));
            d.SetText(IDC_DD_DEF, "HEADSTR(TITLE)");
            d.PressButton(IDC_DD_APPLY);
            ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 1));
            d.SetText(IDC_DD_DEF, "8 SUM(AMT)");  // a length under CSV
            d.PressButton(refusedBy);
            ASSERT_EQ(seam::Recorded().size(), 1u);
            EXPECT_EQ(seam::Recorded()[0].number, 1029u);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.GetText(IDC_DD_DEF), "SUM(AMT)");
            d.PressButton(IDOK);
            EXPECT_TRUE(d.IsEnded());
        });
        EXPECT_EQ(Edit(m_path), 1);
        EXPECT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(Read(m_native),
                  "# sample\n[ENVIRONMENT]\nFIELDTYPE CSV\n\n[DATA FORMAT RH]\nTITLE\n\n[DATA FORMAT]\nAMT "
                  "SUM(AMT)  # total\nNAME HEADSTR(TITLE)\n\n[CONTROL]\nDETAIL\n");
    }
}

// Cancel after a change, and OK without one: 0 and the same bytes.
TEST_F(DataDef, CancelAndUnchangedLeaveTheFile) {
    seam::SetDialogScript(IDD_DATADEF, [](seam::ModalDialog& d) {
        d.SetText(IDC_DD_DEF, "PAGE");
        d.PressButton(IDC_DD_APPLY);
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(Edit(m_path), 0);
    EXPECT_EQ(Read(m_native), kScript);
    seam::SetDialogScript(IDD_DATADEF, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    EXPECT_EQ(Edit(m_path), 0);
    EXPECT_EQ(Read(m_native), kScript);
    EXPECT_TRUE(seam::Recorded().empty());
}

// A script that cannot be read, or a change that cannot be written, is the
// editor's message; the run gives 0 and the file stays whole.
TEST_F(DataDef, FailuresAreMessages) {
    EXPECT_EQ(Edit(m_path + ".missing"), 0);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(QIVDATADEF_MSG_READ));
    EXPECT_TRUE(seam::RecordedDialogs().empty());

    seam::Clear();
    std::filesystem::permissions(m_native, std::filesystem::perms::owner_read);
    seam::SetDialogScript(IDD_DATADEF, [](seam::ModalDialog& d) {
        d.SetText(IDC_DD_DEF, "PAGE");
        d.PressButton(IDOK);
    });
    EXPECT_EQ(Edit(m_path), 0);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(QIVDATADEF_MSG_WRITE));
    EXPECT_EQ(Read(m_native), kScript);
    std::filesystem::permissions(m_native, std::filesystem::perms::owner_all);
}
