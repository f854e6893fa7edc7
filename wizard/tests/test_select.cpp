// The new-form choice: the rows it offers by its two options, the answer of
// each choice, and Cancel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "dialoglayout.h"
#include "dlgselect.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "wizres.h"

namespace {

// One run of the dialog: the two options set before it opens, the button to choose and the
// m_nSelect it must end with. A click of 0 leaves the opening choice alone, and those rows expect
// 0.
struct Offer {
    int overlay;
    int noBlank;
    int click;  // the radio button chosen, 0 for none
    int expected;
};

// Runs the dialog once and returns m_nSelect. The script is registered before DoModal, since
// DoModal returns only once the dialog has closed. The check runs before any click, so it sees the
// opening state.
int Choose(const Offer& o, const std::function<void(plat::wnd::ScriptedDialog&)>& check = {}) {
    plat::wnd::EnsureApplication();
    CDlgSelect dlg;
    dlg.SetOvdOption(o.overlay);
    dlg.SetNoBlank(o.noBlank);
    plat::msgseam::SetDialogScript(IDD_WIZ_SELECT, [&](plat::msgseam::ModalDialog& d) {
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        if (check) check(sd);
        if (o.click != 0) {
            EXPECT_TRUE(d.SetCheck(o.click, BST_CHECKED));
        }
        d.PressButton(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The script refers to locals of this call, so it must not stay registered after the call
    // returns.
    plat::msgseam::RemoveDialogScript(IDD_WIZ_SELECT);
    return dlg.m_nSelect;
}

// A control that does not exist counts as not shown, so a row may be hidden or left out
// altogether.
bool Shown(plat::wnd::ScriptedDialog& d, int id) {
    HWND h = ::GetDlgItem(d.Hwnd(), id);
    return h != nullptr && ::IsWindowVisible(h);
}

// Screen coordinates are enough, since two rows of one dialog are only compared with each other.
int Top(plat::wnd::ScriptedDialog& d, int id) {
    RECT r{};
    ::GetWindowRect(::GetDlgItem(d.Hwnd(), id), &r);
    return r.top;
}

TEST(Select, EachOfferGivesItsRowsAndAnswers) {
    const Offer offers[] = {
        {1, 0, 0, 0},
        {1, 0, IDC_WIZ_SEL_BLANK, 1},
        {1, 0, IDC_WIZ_SEL_OVERLAY, 2},
        {1, 1, IDC_WIZ_SEL_OVERLAY, 2},
        {1, 1, 0, 0},
        {0, 0, IDC_WIZ_SEL_BLANK, 1},
        {0, 1, 0, 0},
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(testing::Message()
                     << "overlay " << o.overlay << " no blank " << o.noBlank << " click " << o.click);
        EXPECT_EQ(Choose(o,
                         [&](plat::wnd::ScriptedDialog& d) {
                             EXPECT_TRUE(Shown(d, IDC_WIZ_SEL_WIZARD));
                             EXPECT_EQ(Shown(d, IDC_WIZ_SEL_BLANK), !o.noBlank);
                             EXPECT_EQ(d.HasControl(IDC_WIZ_SEL_OVERLAY), o.overlay != 0);
                             EXPECT_EQ(d.GetCheck(IDC_WIZ_SEL_WIZARD), BST_CHECKED);
                             // Without the blank form the overlay row takes the second row.
                             if (o.overlay && o.noBlank) {
                                 // The blank row is hidden here, but a hidden window keeps its
                                 // rectangle, so its top can still be compared.
                                 EXPECT_EQ(Top(d, IDC_WIZ_SEL_OVERLAY), Top(d, IDC_WIZ_SEL_BLANK));
                             }
                             if (const char* shots = std::getenv("QIV_SHOT_DIR"))
                                 qivtest::SaveDialogPicture(*static_cast<CDialog*>(d.Object()),
                                                            std::string(shots) + "/wizard_select_" +
                                                                std::to_string(o.overlay) +
                                                                std::to_string(o.noBlank) + ".png");
                         }),
                  o.expected);
    }
}

TEST(Select, CancelLeavesTheChoiceAsItWas) {
    plat::wnd::EnsureApplication();
    CDlgSelect dlg;
    dlg.SetOvdOption(1);
    // Five is none of the answers the offers expect (0, 1, 2), so a Cancel that stored the overlay
    // row or a default would show.
    dlg.m_nSelect = 5;
    plat::msgseam::SetDialogScript(IDD_WIZ_SELECT, [](plat::msgseam::ModalDialog& d) {
        d.SetCheck(IDC_WIZ_SEL_OVERLAY, BST_CHECKED);
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    plat::msgseam::RemoveDialogScript(IDD_WIZ_SELECT);
    EXPECT_EQ(dlg.m_nSelect, 5);
}

}  // namespace
