// The control's printer dialog over a private print scheduler: its box lists
// the scheduler's queues and the built-in printer, and proposes the
// scheduler's default printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctrlres.h"
#include "cupsscheduler.h"
#include "plat/msgseam.h"
#include "plat/print.h"
#include "plat/wnd.h"
#include "prtdlg.h"

namespace seam = plat::msgseam;

namespace {

TEST(CupsPrinterBox, ListsTheSchedulersQueuesAndProposesItsDefault) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    qivtest::CupsScheduler& cups = qivtest::CupsScheduler::Get();
    cups.AddQueue("Front_Desk");
    cups.AddQueue("Warehouse", true);
    plat::gdi::ReloadPrinters();
    std::vector<std::string> entries;
    std::string shown;
    seam::SetDialogScript(IDD_SELECTPRINTER, [&](seam::ModalDialog& d) {
        auto* box = plat::FromHandleAs<CComboBox>(
            ::GetDlgItem(dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd(), IDC_PRT_NAME));
        CString text;
        for (int i = 0; i < box->GetCount(); ++i) {
            box->GetLBText(i, text);
            entries.push_back(text.str());
        }
        box->GetLBText(box->GetCurSel(), text);
        shown = text.str();
        d.PressButton(IDOK);
    });
    CLumadrivePrtDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    seam::ClearDialogScripts();
    EXPECT_EQ(entries, (std::vector<std::string>{"Front_Desk", "PDF", "Warehouse"}));  // the box sorts
    EXPECT_EQ(shown, "Warehouse");
    EXPECT_EQ(dlg.GetPrinterName().str(), "Warehouse");
    EXPECT_TRUE(cups.MachineUntouched());
}

}  // namespace
