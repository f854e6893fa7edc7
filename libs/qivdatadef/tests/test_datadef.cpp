// The data-definition editor loaded by path and called by ordinal, as the
// designer calls it, driven through the modal-dialog seam.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "plat/kernel.h"
#include "plat/msgseam.h"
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
        m_native = qivtest::PrivateRoot() + "/FORM.qiv";
        std::ofstream(m_native, std::ios::binary) << kScript;
        m_path = plat::FromNativePath(m_native);
    }
    void TearDown() override {
        seam::ClearDialogScripts();
        seam::Clear();
        if (m_lib) FreeLibrary(m_lib);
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
