// A form opened from its files and left as it is closes without the save
// question; an edit still asks it.
#include <gtest/gtest.h>

#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

bool AskedToSave() {
    for (const auto& m : seam::Recorded())
        if (m.helpId == AFX_IDP_ASK_TO_SAVE) return true;
    return false;
}

}  // namespace

TEST(OpenedForm, ClosesWithoutTheSaveQuestionUntilEdited) {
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
    CKladeDoc* doc = run.OpenDocument();
    ASSERT_NE(doc, nullptr);
    plat::wnd::PumpMessages();
    run.app->OnIdle(0);
    plat::wnd::PumpMessages();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->GetUndoMng()->IsChanged());
    seam::Clear();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_FALSE(AskedToSave());

    // An edit recorded for undo asks; No keeps the files as they are.
    doc->GetUndoMng()->SetChanged(TRUE);
    seam::Clear();
    seam::PushAnswer(IDNO);
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(AskedToSave());
    seam::Clear();
}
