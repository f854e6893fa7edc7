// Every dialog template of the item sheets laid out at 96 dpi: nothing leaves
// its dialog or overlaps another control, covers a group's caption or sits on
// its frame, and no caption is wider than its control. With QIV_SHOT_DIR set,
// each template is also saved there as a picture, to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglayout.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "reset.h"
#include "sheetitemfld.h"

namespace {

TEST(Templates, LaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    // The sheets' library is loaded (and its templates with it).
    ASSERT_STREQ(RUNTIME_CLASS(CSheetItemFld)->m_lpszClassName, "CSheetItemFld");
    // Pages and panels are child dialogs: they are laid out inside a host.
    for (const std::string& fault : qivtest::TemplateLayoutFaults("qivitems", IDD_RESET_CHOICE, "sheet_")) ADD_FAILURE() << fault;
}

}  // namespace
