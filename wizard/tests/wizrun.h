// Runs the wizard sheet through the modal-dialog seam to a page: through the
// paper page on its defaults, the form type chosen, then Next until the page
// comes; a script runs there and the wizard is cancelled afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "ppswizard.h"
#include "wizres.h"

namespace wiztest {

using Sheet = plat::wnd::ScriptedSheet;

// `page` 0: the first page after the form-type page. The boxes shown on the way are cleared.
inline void RunToPage(CPpsWizard& wizard, int formType, UINT page, const std::function<void(Sheet&)>& body) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetDialogScript(IDD_WIZ_WELCOME, [&](plat::msgseam::ModalDialog& d) {
        auto& s = dynamic_cast<Sheet&>(d);
        const int types[] = {IDC_WIZ_CARD, IDC_WIZ_SLIP, IDC_WIZ_LABEL, IDC_WIZ_TACK, IDC_WIZ_SUMMARY};
        s.PressButton(ID_WIZNEXT);
        s.PressButton(ID_WIZNEXT);
        s.SetCheck(types[formType], BST_CHECKED);
        s.PressButton(ID_WIZNEXT);
        for (int i = 0; i < 6 && page != 0 && s.ActivePageTemplate() != page; ++i) s.PressButton(ID_WIZNEXT);
        if (page != 0) {
            ASSERT_EQ(s.ActivePageTemplate(), page);
        }
        plat::msgseam::Clear();
        body(s);
        s.PressButton(IDCANCEL);
    });
    wizard.DoModal();
    plat::msgseam::RemoveDialogScript(IDD_WIZ_WELCOME);
}

}  // namespace wiztest
