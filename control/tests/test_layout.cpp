// Every dialog template of the print control laid out at 96 dpi, as the
// item sheets' are: nothing leaves its dialog or overlaps another control,
// covers a group's caption or sits on its frame, and no caption is wider than
// its control. With QIV_SHOT_DIR set, each is also saved there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialoglayout.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "ctrlres.h"

TEST(ControlLayout, TemplatesLaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    const std::vector<UINT> ids = qivtest::DialogTemplates("qivctrlx");
    ASSERT_FALSE(ids.empty());
    const char* shots = std::getenv("QIV_SHOT_DIR");
    // Property pages are child dialogs: they are laid out inside a host.
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_PAGESLCT, nullptr));
    for (UINT id : ids) {
        SCOPED_TRACE(testing::Message() << "template " << id);
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(id, &host));
        if (shots) qivtest::SaveDialogPicture(dialog, std::string(shots) + "/control_" + std::to_string(id) + ".png");
        for (const std::string& fault : qivtest::LayoutFaults(dialog)) ADD_FAILURE() << fault;
        dialog.DestroyWindow();
    }
    host.DestroyWindow();
}
