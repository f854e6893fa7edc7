// Every template of the wizard laid out at 96 dpi: nothing leaves its dialog
// or overlaps another control, covers a group's caption or sits on its
// frame, and no caption is wider than its control. The pages are checked
// again as the wizard shows them, filled by their code. With QIV_SHOT_DIR
// set, every template and page is saved there as a picture, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialoglayout.h"
#include "dlgselect.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "ppswizard.h"
#include "wizres.h"

namespace {

TEST(WizardLayout, TemplatesLaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    for (const std::string& fault : qivtest::TemplateLayoutFaults("qivwizard", IDD_WIZ_USERSIZE, "wizard_"))
        ADD_FAILURE() << fault;
}

// The pages of a card form's way through the wizard, as shown.
TEST(WizardLayout, PagesAsTheWizardShowsThem) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    const char* shots = std::getenv("QIV_SHOT_DIR");
    CPpsWizard wizard;
    wizard.SetIFMode(0);
    wizard.m_PgWiz2.m_PaperIndex = 1;
    wizard.m_PgWiz2.m_Orientation = 0;
    int pages = 0;
    plat::msgseam::SetDialogScript(IDD_WIZ_WELCOME, [&](plat::msgseam::ModalDialog& d) {
        auto& sheet = dynamic_cast<plat::wnd::ScriptedSheet&>(d);
        for (int step = 0; step < 9; ++step) {
            CPropertyPage* page = wizard.GetActivePage();
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(testing::Message() << "page " << sheet.ActivePageTemplate());
            for (const std::string& fault : qivtest::LayoutFaults(*page)) ADD_FAILURE() << fault;
            for (const std::string& fault : qivtest::MnemonicFaults(*page)) ADD_FAILURE() << fault;
            if (shots != nullptr)
                qivtest::SaveDialogPicture(*static_cast<CDialog*>(CWnd::FromHandle(sheet.Hwnd())),
                                           std::string(shots) + "/wizard_page_" +
                                               std::to_string(sheet.ActivePageTemplate()) + ".png");
            ++pages;
            if (step == 8) break;
            ASSERT_TRUE(sheet.PressButton(ID_WIZNEXT));
        }
        d.PressButton(IDCANCEL);
    });
    wizard.DoModal();
    plat::msgseam::RemoveDialogScript(IDD_WIZ_WELCOME);
    EXPECT_EQ(pages, 9);
}

}  // namespace
