// A card form made by the wizard and saved writes the same definition and
// side file again after it is opened and saved once more.
#include <gtest/gtest.h>

#include <sstream>

#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

std::string Read(const shelltest::fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(WizardRoundTrip, ReopenedCardSavesTheSameBytes) {
    Installation inst;
    inst.AddForm("NCARD", false);
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    // The card wizard with a main title: a literal at the top.
    RunningApp run("NCARD", [](seam::ModalDialog& dialog) {
        auto& sheet = dynamic_cast<plat::wnd::ScriptedSheet&>(dialog);
        for (int i = 0; i < 10 && sheet.ActivePageTemplate() != IDD_WIZ_FINISH && !sheet.IsEnded(); ++i) {
            if (sheet.ActivePageTemplate() == IDD_WIZ_FORMTYPE) sheet.SetCheck(IDC_WIZ_CARD, BST_CHECKED);
            if (sheet.ActivePageTemplate() == IDD_WIZ_CARD) sheet.SetText(IDC_WIZ_TITLE, "TITLE");
            sheet.PressButton(ID_WIZNEXT);
        }
        sheet.PressButton(ID_WIZFINISH);
    });
    ASSERT_TRUE(run.started);
    CKladeDoc* doc = run.OpenDocument();
    ASSERT_NE(doc, nullptr);
    const std::string path = static_cast<LPCTSTR>(doc->GetPathName());
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    const std::string pmd = Read(inst.resources / "NCARD.pmd"), psf = Read(inst.resources / "NCARD.psf");
    ASSERT_FALSE(pmd.empty());
    run.app->CloseAllDocuments(FALSE);
    plat::wnd::PumpMessages();

    auto* again = dynamic_cast<CKladeDoc*>(run.app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(again, nullptr);
    CMedGroupList& parts = again->GetMedMng()->GetGroupList();
    ASSERT_EQ(parts.GetCount(), 1);
    EXPECT_GE(again->GetMedMng()->GetItemList().GetCount(), 1);  // the title
    ASSERT_TRUE(again->OnSaveDocument(path.c_str()));
    EXPECT_EQ(Read(inst.resources / "NCARD.pmd"), pmd);
    EXPECT_EQ(Read(inst.resources / "NCARD.psf"), psf);
    seam::Clear();
}
