// The File menu's recent files: an opened form is listed by its definition's
// path, shown with "/", and choosing the entry opens it again.
#include <gtest/gtest.h>

#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

TEST(RecentFiles, AnOpenedFormOpensAgainFromTheList) {
    Installation inst;
    const shelltest::fs::path samples = QIV_SAMPLES_DIR;
    for (const char* ext : {".pmd", ".psf", ".qiv"})
        shelltest::fs::copy_file(samples / (std::string("LIST") + ext),
                                 inst.resources / (std::string("NLIST") + ext),
                                 shelltest::fs::copy_options::overwrite_existing);
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    RunningApp run("NLIST");
    ASSERT_TRUE(run.started);
    ASSERT_NE(run.OpenDocument(), nullptr);
    plat::wnd::PumpMessages();
    CRecentFileList* list = run.app->m_pRecentFileList;
    ASSERT_NE(list, nullptr);
    // A copy, so the path can be compared with the first entry again after the form has been
    // reopened.
    const CString stored = (*list)[0];
    std::string native;
    // The list holds the path in its backslash form, so it is converted before the comparison with
    // the file system's path.
    ASSERT_TRUE(plat::ToNativePath(static_cast<LPCTSTR>(stored), native));
    EXPECT_EQ(shelltest::fs::path(native), inst.resources / "NLIST.pmd");
    CString shown;
    ASSERT_TRUE(list->GetDisplayName(shown, 0, nullptr, 0));
    // A long path shows as its file name, a short one whole, with "/".
    EXPECT_EQ(std::string(shown), "NLIST.pmd");
    // A separate list with a display limit of 30 characters; the path added below has 18 and is
    // shown whole.
    CRecentFileList shortList(0, "Recent File List", "File%d", 4, 30);
    shortList.Add("\\f\\forms\\NLIST.pmd");
    ASSERT_TRUE(shortList.GetDisplayName(shown, 0, nullptr, 0));
    EXPECT_EQ(std::string(shown), "/f/forms/NLIST.pmd");

    run.app->CloseAllDocuments(FALSE);
    plat::wnd::PumpMessages();
    // Proves that the form is closed; otherwise the document found below could be the one opened
    // at the start.
    ASSERT_EQ(run.OpenDocument(), nullptr);
    // From here on any recorded message comes from the reopening and fails the test.
    seam::Clear();
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    plat::wnd::PumpMessages();
    CKladeDoc* doc = run.OpenDocument();
    ASSERT_NE(doc, nullptr);
    // The title is not taken from the file name: the copies were renamed to NLIST, yet the form
    // still calls itself LIST.
    EXPECT_EQ(std::string(doc->GetTitle()), "LIST");
    for (const auto& m : seam::Recorded()) ADD_FAILURE() << "message " << m.number << " " << m.text;
    EXPECT_EQ((*list)[0], stored);
}
