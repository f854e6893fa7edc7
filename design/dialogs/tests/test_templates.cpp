// Every dialog template of the designer dialogs laid out at 96 dpi: nothing
// leaves its dialog or overlaps another control, covers a group's caption or
// sits on its frame, and no caption is wider than its control. With
// QIV_SHOT_DIR set, each template is also saved there as a picture.
#include <gtest/gtest.h>

#include <string>

#include "dialoglayout.h"
#include "dlgres.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"

namespace {

TEST(Templates, LaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    for (const std::string& fault : qivtest::TemplateLayoutFaults("qivdesign", IDD_REPEATCOPY, "dialogs_"))
        ADD_FAILURE() << fault;
}

}  // namespace
