// The record level dialog: the bounds it accepts, the message outside them,
// and a single possible level that cannot be edited.
#include <gtest/gtest.h>

#include <string>

#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "reclevel.h"

namespace {

namespace seam = plat::msgseam;

// Opens the level dialog once per row with its bounds and start level set as plain members, and
// lets a script read, type and press OK. The result of DoModal, the level member and the recorded
// messages are checked after the dialog has closed.
TEST(RecLevelDlg, AcceptsOnlyLevelsWithinItsBounds) {
    struct Case {
        BYTE lowest, highest;
        unsigned start;
        const char* typed;  // null: left as shown
        bool accepted;
        unsigned level;
        bool editable;
    };
    // The level member takes the typed number even when it is refused: "49" in 1..48 leaves 49,
    // and an empty field leaves 0. Trailing letters are ignored, so "4x" counts as 4. With bounds
    // 4..4 the field is disabled, yet a start level of 2 is still refused.
    const Case cases[] = {
        {1, 48, 1, "48", true, 48, true},  {1, 48, 1, "49", false, 49, true}, {1, 48, 3, "0", false, 0, true},
        {1, 48, 3, "", false, 0, true},    {2, 5, 3, "4x", true, 4, true},    {4, 4, 4, nullptr, true, 4, false},
        {4, 4, 2, nullptr, false, 2, false},
    };
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.lowest) << ".." << int(c.highest) << " '"
                                        << (c.typed ? c.typed : "-") << "'");
        seam::Clear();
        seam::ClearDialogScripts();
        CRecLevelDlg dialog;
        dialog.m_lowest = c.lowest;
        dialog.m_highest = c.highest;
        dialog.m_level = c.start;
        bool ended = false, editable = false;
        std::string shown;
        seam::SetDialogScript(IDD_REC_LEVEL, [&](seam::ModalDialog& d) {
            shown = d.GetText(IDC_LEVEL_EDIT);
            editable = d.IsEnabled(IDC_LEVEL_EDIT);
            if (c.typed) d.SetText(IDC_LEVEL_EDIT, c.typed);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            if (!ended) d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(shown, std::to_string(c.start));
        EXPECT_EQ(ended, c.accepted);
        EXPECT_EQ(editable, c.editable);
        EXPECT_EQ(dialog.m_level, c.level);
        EXPECT_EQ(seam::Recorded().size(), c.accepted ? 0u : 1u);
        // The EXPECT above does not stop the test, so the list is tested again before its first
        // entry is read.
        if (!c.accepted && !seam::Recorded().empty()) {
            EXPECT_EQ(seam::Recorded()[0].number, 1952u);
        }
    }
    // The last script refers to locals of the finished loop and must not stay registered for a
    // later dialog.
    seam::ClearDialogScripts();
}

}  // namespace
