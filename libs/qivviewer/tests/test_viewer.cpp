// The form viewer loaded by path and called by ordinal, as the designer's
// preview calls it, driven through the modal-dialog seam.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>

#include "managemeditm.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "qivviewer.h"
#include "savedforms.h"
#include "testenv.h"

namespace seam = plat::msgseam;

namespace {

class Viewer : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        m_lib = LoadLibraryA(QIVVIEWER_LIBRARY);
        ASSERT_NE(m_lib, nullptr);
        m_create = reinterpret_cast<QivViewerCreate>(GetProcAddress(m_lib, MAKEINTRESOURCE(1)));
        m_run = reinterpret_cast<QivViewerRun>(GetProcAddress(m_lib, MAKEINTRESOURCE(3)));
        m_destroy = reinterpret_cast<QivViewerDestroy>(GetProcAddress(m_lib, MAKEINTRESOURCE(2)));
        ASSERT_TRUE(m_create && m_run && m_destroy);
        m_native = qivtest::PrivateRoot() + "/viewer";
        std::filesystem::create_directories(m_native);
        m_folder = plat::FromNativePath(m_native);
    }
    void TearDown() override {
        seam::ClearDialogScripts();
        seam::Clear();
        if (m_lib) FreeLibrary(m_lib);
    }

    int Show(const char* name, const char* printer = "") {
        alignas(std::max_align_t) unsigned char storage[QIVVIEWER_SIZE];
        CQivViewer* viewer = m_create(storage);
        const int rc = m_run(viewer, m_folder.c_str(), name, printer);
        m_destroy(viewer);
        return rc;
    }

    HMODULE m_lib = nullptr;
    QivViewerCreate m_create = nullptr;
    QivViewerRun m_run = nullptr;
    QivViewerDestroy m_destroy = nullptr;
    std::string m_native, m_folder;
};

}  // namespace

// A form that cannot be read is the viewer's message; no window opens.
TEST_F(Viewer, MissingOrDamagedFormIsItsMessage) {
    EXPECT_EQ(Show("NONE"), 0);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(QIVVIEWER_MSG_FORM));
    EXPECT_NE(seam::Recorded()[0].text.find("NONE.pmd"), std::string::npos);
    std::ofstream(m_native + "/BAD.pmd", std::ios::binary) << std::string(512, '\x11');
    seam::Clear();
    EXPECT_EQ(Show("BAD"), 0);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_TRUE(seam::RecordedDialogs().empty());
}

// A saved form opens the window; Print without a printer writes the PDF of
// the built-in printer beside the form; Close ends the window.
TEST_F(Viewer, ShowsAndPrintsASavedForm) {
    auto card = savedforms::BuildCard();
    ASSERT_FALSE(savedforms::Save(*card, m_native, "CARD").empty());
    seam::SetDialogScript(IDD_VIEWER, [](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetText(IDC_VW_INFO), "CARD  1 / 1");
        EXPECT_TRUE(d.PressButton(IDC_VW_PRINT));
        EXPECT_FALSE(d.IsEnded());
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(Show("CARD"), 1);
    EXPECT_EQ(seam::RecordedDialogs(), std::vector<UINT>{IDD_VIEWER});
    EXPECT_TRUE(seam::Recorded().empty()) << seam::Recorded()[0].number;
    EXPECT_TRUE(std::filesystem::exists(m_native + "/CARD.pdf"));
}

// A summary table shows its page too: its partitions where the form's layout
// has them.
TEST_F(Viewer, ShowsASummaryTable) {
    auto table = savedforms::BuildShared();
    ASSERT_FALSE(savedforms::Save(*table, m_native, "TABLE").empty());
    seam::SetDialogScript(IDD_VIEWER, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    EXPECT_EQ(Show("TABLE"), 1);
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(seam::RecordedDialogs(), std::vector<UINT>{IDD_VIEWER});
}

// A name or a printer that would end its value in the stream's attribute
// file, or add lines to it, is refused with the viewer's message; no
// window opens and nothing is written elsewhere.
TEST_F(Viewer, NamesTheAttributeFileCannotHoldAreRefused) {
    auto card = savedforms::BuildCard();
    ASSERT_FALSE(savedforms::Save(*card, m_native, "CARD").empty());
    ASSERT_FALSE(savedforms::Save(*card, m_native, "Q\"X").empty());
    const std::string elsewhere = m_native + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    struct Case {
        const char* name;
        std::string printer;
    } cases[] = {
        {"Q\"X", ""},
        {"CARD", "PDF\nVISUALDIR " + elsewhere},
        {"CARD", "PDF\"\rTITLE \"other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" / ") + c.printer);
        seam::Clear();
        seam::SetDialogScript(IDD_VIEWER, [](seam::ModalDialog& d) {
            d.PressButton(IDC_VW_PRINT);
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(Show(c.name, c.printer.c_str()), 0);
        EXPECT_TRUE(seam::RecordedDialogs().empty());
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(QIVVIEWER_MSG_FORM));
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    }
}
