// The Tools > Initial values commands through the modal seam: Cancel leaves
// the store bit for bit, OK keeps what the sheet shows and writes nothing
// outside the command's sections, and no command writes the profile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "initvalue.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;

// One row drives both halves of the test below: the member to run, the store sections that OK may
// rewrite, and an entry to follow through the sheet. The key has to lie inside one of the listed
// sections.
struct Command {
    const char* name;
    int (CInitValue::*run)();
    std::vector<const char*> sections;
    const char* key;  // a value of the section the sheet shows and OK keeps
    // Put into the store before the command runs. Zoom is 80 here where SetDefault gives 100, so a
    // sheet that fell back to the default on OK would be noticed.
    int value;
};

const Command kCommands[] = {
    {"properties",
     &CInitValue::OnInitMedDes,
     {"Initial Value\\MedConst", "Initial Value\\OvdConst"},
     "Initial Value\\MedConst\\Zoom",
     80},
    {"items", &CInitValue::OnInitItem, {"Initial Value\\Item"}, "Initial Value\\Item\\Font\\Size", 240},
    {"partition ruled lines",
     &CInitValue::OnInitFloatLine,
     {"Initial Value\\Float Line"},
     "Initial Value\\Float Line\\Attribute\\Width",
     5},
    {"figures",
     &CInitValue::OnInitGraph,
     {"Initial Value\\OverLay"},
     "Initial Value\\OverLay\\Attribute\\Width",
     4},
    {"overlay text",
     &CInitValue::OnInitOvdString,
     {"Initial Value\\OverLay String"},
     "Initial Value\\OverLay String\\Font\\Size",
     200},
    {"item palette",
     &CInitValue::OnInitItemColor,
     {"Initial Value\\Item Color"},
     "Initial Value\\Item Color\\3",
     0x123456},
    {"overlay palette",
     &CInitValue::OnInitOvdColor,
     {"Initial Value\\OverLay Color"},
     "Initial Value\\OverLay Color\\4",
     0x654321},
    {"grid", &CInitValue::OnInitGrid, {"Initial Value\\Grid"}, "Initial Value\\Grid\\Color", 3},
    {"partition",
     &CInitValue::OnInitPartition,
     {"Initial Value\\Partition"},
     "Initial Value\\Partition\\Height",
     2000},
};

class InitCommands : public ::testing::Test {
protected:
    // Recorded calls and dialog scripts belong to the seam, not to the fixture, so both are
    // emptied here; otherwise a test could read the dialogs of the one before it.
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    // Runs even when an ASSERT leaves the test early, so a script that presses OK cannot reach a
    // later test.
    void TearDown() override { seam::ClearDialogScripts(); }

    // Looks for the file at the path in QIV_USER_REGISTRY, which must be set before the test
    // program runs. It tells whether the file exists, not what it holds.
    static bool ProfileWritten() { return access(std::getenv("QIV_USER_REGISTRY"), F_OK) == 0; }
};

TEST_F(InitCommands, CancelLeavesTheStoreAndOkWritesOnlyItsSections) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        CInitValue init;
        init.SetDefault();
        // Must follow SetDefault, which would overwrite it, and precede the copy into "before",
        // which has to include it.
        init.m_regInit.SetData(c.key, c.value);
        CRegistryData before;
        before.CopyAll(&init.m_regInit);

        // Emptied per row so that shown.front() below is this command's dialog and not one left by
        // the previous row.
        seam::Clear();
        // With no script set the dialog ends as cancelled and the command returns 0. The same run
        // also records which dialog to script for OK.
        EXPECT_EQ((init.*c.run)(), 0);
        EXPECT_TRUE(init.m_regInit.SameContents(before));
        const std::vector<UINT> shown = seam::RecordedDialogs();
        ASSERT_FALSE(shown.empty());

        // OK on the dialog that came up.
        seam::SetDialogScript(shown.front(), [](seam::ModalDialog& d) { d.PressButton(IDOK); });
        EXPECT_EQ((init.*c.run)(), 1);
        // The next row starts with a run that must be cancelled, so the script may not outlive
        // this one.
        seam::ClearDialogScripts();
        int kept = 0;
        EXPECT_TRUE(init.m_regInit.GetData(c.key, kept));
        EXPECT_EQ(kept, c.value);
        CRegistryData expected;
        expected.CopyAll(&before);
        // Takes the command's own sections from the result and leaves the rest as it was before.
        // The comparison then fails on a change anywhere else, while inside the sections the
        // followed key is what is checked.
        for (const char* section : c.sections) expected.CopySection(&init.m_regInit, section);
        EXPECT_TRUE(expected.SameContents(init.m_regInit));
    }
    EXPECT_FALSE(ProfileWritten());
}

TEST_F(InitCommands, TheOverlayTypeSelectsTheSectionsAndThePalette) {
    CInitValue init;
    init.SetDefault();
    init.SetOvdType(2);
    init.m_regInit.SetData("Initial Value\\QOV2-5\\OverLay String\\Font\\Size", 222);
    CRegistryData before;
    before.CopyAll(&init.m_regInit);
    seam::Clear();
    // Run once without a script, just to learn the number of the dialog to press OK on.
    init.OnInitOvdString();
    const UINT page = seam::RecordedDialogs().front();
    seam::SetDialogScript(page, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    EXPECT_EQ(init.OnInitOvdString(), 1);
    CRegistryData expected;
    expected.CopyAll(&before);
    // Overlay type 2 keeps its entries under "QOV2-5". Copying that section alone means a write to
    // the plain "OverLay String" section would break the comparison.
    expected.CopySection(&init.m_regInit, "Initial Value\\QOV2-5\\OverLay String");
    EXPECT_TRUE(expected.SameContents(init.m_regInit));
    int size = 0;
    init.m_regInit.GetData("Initial Value\\QOV2-5\\OverLay String\\Font\\Size", size);
    EXPECT_EQ(size, 222);
}

TEST_F(InitCommands, APaperLowerThanTheLeastPartitionEndsThePartitionCommand) {
    CInitValue init;
    init.SetDefault();
    // A size is width, then height: this paper is 50 high, below the 60 to which loading raises a
    // lower partition height.
    init.m_regInit.SetData("Initial Value\\MedConst\\Size", CSize(9000, 50));
    CRegistryData before;
    before.CopyAll(&init.m_regInit);
    EXPECT_EQ(init.OnInitPartition(), 0);
    ASSERT_FALSE(seam::Recorded().empty());
    EXPECT_EQ(seam::Recorded().front().number, 2918u);
    EXPECT_TRUE(init.m_regInit.SameContents(before));
}

}  // namespace
