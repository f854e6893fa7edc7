// Every dialog template of the designer's shell laid out at 96 dpi, as the
// item sheets' are: nothing leaves its dialog or overlaps another control,
// covers a group's caption or sits on its frame, and no caption is wider than
// its control. With QIV_SHOT_DIR set, each is also saved there as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglayout.h"
#include "optsheet.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/propsheet.h"
#include "shellres.h"
#include "shelltest.h"

TEST(ShellLayout, TemplatesLaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    // Pages and panels are child dialogs: they are laid out inside a host.
    for (const std::string& fault : qivtest::TemplateLayoutFaults("qivdesign", IDD_ABOUTBOX, "shell_")) ADD_FAILURE() << fault;
}

// The options sheet as it opens over a document: its two pages, filled, pass
// the same checks, and each label's mnemonic reaches its field.
TEST(ShellLayout, OptionsPagesAsShown) {
    shelltest::Installation inst;
    inst.AddForm("NEWONE", false);
    shelltest::RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    int pages = 0;
    plat::msgseam::SetDialogScript(IDD_OPT_ATR, [&](plat::msgseam::ModalDialog& d) {
        auto& sheet = dynamic_cast<plat::wnd::ScriptedSheet&>(d);
        auto* frame = static_cast<CPropertySheet*>(sheet.Object());
        for (int i = 0; i < sheet.PageCount(); ++i) {
            SCOPED_TRACE(testing::Message() << "page " << i);
            ASSERT_TRUE(sheet.ClickTab(i));
            CPropertyPage* page = frame->GetActivePage();
            ASSERT_NE(page, nullptr);
            for (const std::string& fault : qivtest::LayoutFaults(*page)) ADD_FAILURE() << fault;
            for (const std::string& fault : qivtest::MnemonicFaults(*page)) ADD_FAILURE() << fault;
            ++pages;
        }
        d.PressButton(IDCANCEL);
    });
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_OPTIONS);
    plat::msgseam::RemoveDialogScript(IDD_OPT_ATR);
    EXPECT_EQ(pages, 2);
}
