// The editing keys typed in the zoom box of the standard bar edit the box's
// text; the form's commands on the same keys wait while the box has the focus.
#include <gtest/gtest.h>

#include "mainfrm.h"
#include "shelltest.h"
#include "toolbars.h"

using shelltest::Installation;
using shelltest::RunningApp;

TEST(EditBoxKeys, GoToTheZoomBoxBeforeTheAccelerators) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    auto* frame = dynamic_cast<CMainFrame*>(run.app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CZoomCombo* zoom = frame->GetToolBarSet()->m_pStandardBar->GetZoomCombo();
    ASSERT_NE(zoom, nullptr);
    // The drop-down box edits its text in its own window.
    HWND edit = zoom->m_hWnd;
    plat::wnd::PumpMessages();

    zoom->SetWindowText("150 %");
    ::SetFocus(edit);
    zoom->SetEditSel(0, 0);
    plat::wnd::InjectKeyStroke('A', false, true, edit);
    plat::wnd::PumpMessages();
    EXPECT_EQ(::GetFocus(), edit);
    EXPECT_EQ(zoom->GetEditSel(), static_cast<DWORD>(MAKELONG(0, 5)));
}
