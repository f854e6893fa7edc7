// Every dialog template of the print control laid out at 96 dpi, as the
// item sheets' are: nothing leaves its dialog or overlaps another control,
// covers a group's caption or sits on its frame, and no caption is wider than
// its control. With QIV_SHOT_DIR set, each is also saved there as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglayout.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/propsheet.h"
#include "ctrlres.h"
#include "proppages.h"

TEST(ControlLayout, TemplatesLaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    // Pages and panels are child dialogs: they are laid out inside a host.
    for (const std::string& fault : qivtest::TemplateLayoutFaults("qivctrlx", IDD_PAGESLCT, "control_")) ADD_FAILURE() << fault;
}

// The host's property frame as it opens: each of its pages, filled, passes
// the same checks, and each label's mnemonic reaches its field.
TEST(ControlLayout, PropertyFramePagesAsShown) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    int pages = 0;
    plat::msgseam::SetDialogScript(480, [&](plat::msgseam::ModalDialog& d) {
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
    CQivCtrlProps props;
    ShowPropertyFrame(props, nullptr);
    plat::msgseam::RemoveDialogScript(480);
    EXPECT_EQ(pages, 4);
}
