// The print-script chooser, offscreen through the modal seam.
#include <gtest/gtest.h>

#include <fstream>

#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "prscriptlist.h"

namespace seam = plat::msgseam;

TEST(PrScriptList, ListsTheFoldersScriptsAndReturnsTheChoice)
{
    plat::wnd::EnsureApplication();
    const std::string dir = plat::PrivateTempFolder();
    // Written out of order and with a foreign extension, so both the sorting and the filter are
    // put to the test.
    for (const char* f : {"/B.qiv", "/A.qiv", "/notes.txt"})
        std::ofstream(dir + f) << "[ENVIRONMENT]\n";
    const CString folder = plat::FromNativePath(dir).c_str();
    ASSERT_EQ(CPrScriptList::ListScripts(folder), (std::vector<CString>{"A", "B"}));

    // The script has to be registered before DoModal, which does not return until the dialog has
    // ended.
    seam::SetDialogScript(IDD_PRSCRIPTLIST, [&](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetText(IDC_PRSL_FOLDER), folder.str());
        EXPECT_EQ(d.GetSelection(IDC_PRSL_LIST), 0);
        // Index 1 of A, B is "B", which differs from the preselected entry.
        d.SetSelection(IDC_PRSL_LIST, 1);
        d.PressButton(IDOK);
    });
    CPrScriptList chooser(nullptr, folder);
    ASSERT_EQ(chooser.DoModal(), 1);
    EXPECT_EQ(chooser.GetScriptName(), "B");
    EXPECT_EQ(chooser.GetFolder(), folder);

    // An empty folder offers nothing: OK does not close, the chooser cancels.
    seam::SetDialogScript(IDD_PRSCRIPTLIST, [](seam::ModalDialog& d) {
        d.SetText(IDC_PRSL_FOLDER, "missing");
        // Listing "missing" finds no folder and empties the list, so OnOK sees no selection and
        // returns early.
        d.PressButton(IDC_PRSL_REFRESH);
        d.PressButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
    });
    CPrScriptList none(nullptr, folder);
    EXPECT_EQ(none.DoModal(), 2);
    // Removes the registered scripts so that they do not reach later tests.
    seam::ClearDialogScripts();
}
