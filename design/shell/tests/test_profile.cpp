// The designer's profile: what each entry reads back as, what a write
// leaves, and the window placement.
#include <gtest/gtest.h>

#include "kladeoptions.h"
#include "shelltest.h"

namespace {

const char kOptions[] = "Options\\General";

// An application object on the designer's profile key, its sections empty.
struct ProfileApp : CKladeApp {
    ProfileApp() {
        SetRegistryKey("Tarvex\\QIV2000");
        // SetRegistryKey sets the profile name itself, so the replacement comes after it. The name
        // is released with free, hence strdup and not new.
        free(const_cast<char*>(m_pszProfileName));
        m_pszProfileName = strdup("qivdesign\\V6.0");
        // A null entry name removes the whole section, so nothing written by an earlier case
        // reaches the next one.
        for (const char* s : {kOptions, "Window", "Ruler", "Status Bar", "Tool Bar"}) WriteProfileString(s, nullptr, nullptr);
    }
};

}  // namespace

TEST(ShellProfile, OptionsReadBackValidated) {
    struct Case {
        const char* entry;
        int stored;
        int CKladeOptions::*field;
        int expected;
    };
    // A value past its limit falls back to a fixed one and is not clamped: UndoCount 300 gives 10,
    // not 256, and MRUCount 10 gives 5, not 9. The limits themselves, 256 and 9, pass.
    const Case cases[] = {
        {"UndoCount", 300, &CKladeOptions::UndoCount, 10},   {"UndoCount", 0, &CKladeOptions::UndoCount, 0},
        {"UndoCount", 256, &CKladeOptions::UndoCount, 256},  {"MRUCount", 10, &CKladeOptions::MRUCount, 5},
        {"MRUCount", 9, &CKladeOptions::MRUCount, 9},        {"ResizeHandle", 5, &CKladeOptions::ResizeHandle, 6},
        {"ResizeHandle", 8, &CKladeOptions::ResizeHandle, 8}, {"RoundCorner", -1, &CKladeOptions::RoundCorner, 72},
        {"NoAdjust", 7, &CKladeOptions::NoAdjust, 1},        {"IsPrintScale", 0, &CKladeOptions::IsPrintScale, 0},
    };
    for (const Case& c : cases) {
        ProfileApp app;
        app.WriteProfileInt(kOptions, c.entry, c.stored);
        CKladeOptions options;
        EXPECT_TRUE(options.Load(&app));
        EXPECT_EQ(options.*c.field, c.expected) << c.entry << " " << c.stored;
    }
    struct ByteCase {
        int stored;
        BYTE expected;
    };
    // The stored number is cut to a byte before its range is checked: 259 is 256 + 3 and reads as
    // 3, while 260 leaves 4, which is out of range and becomes 0.
    for (ByteCase c : {ByteCase{260, 0}, ByteCase{259, 3}, ByteCase{2, 2}}) {
        ProfileApp app;
        app.WriteProfileInt(kOptions, "OvdTarget", c.stored);
        CKladeOptions options;
        options.Load(&app);
        EXPECT_EQ(options.OvdTarget, c.expected) << c.stored;
    }
    for (const char* mask : {"ABC", "ABCDE"}) {
        ProfileApp app;
        app.WriteProfileString(kOptions, "EditMaskMode", mask);
        CKladeOptions options;
        options.Load(&app);
        // Fewer than four characters bring the default mask; a longer mask is kept whole, not cut
        // to four.
        EXPECT_EQ(std::string(options.EditMaskMode), std::string(mask).size() < 4 ? "BOOO" : mask);
    }
}

TEST(ShellProfile, DefaultsAndABadSaveStyle) {
    ProfileApp app;
    CKladeOptions fresh;
    EXPECT_TRUE(fresh.Load(&app));
    // A missing entry reads as 6, while a newly built object holds 4. The difference shows below
    // whether Load got as far as this option.
    EXPECT_EQ(fresh.ResizeHandle, 6);
    EXPECT_EQ(fresh.IsPrintScale, 1);
    EXPECT_EQ(fresh.FieldColor, 0x7FFFFFFFu);
    // SaveStyle 2 stops the read: the later options keep their construction values.
    app.WriteProfileInt(kOptions, "SaveStyle", 2);
    app.WriteProfileInt(kOptions, "UndoCount", 20);
    CKladeOptions options;
    EXPECT_FALSE(options.Load(&app));
    EXPECT_EQ(options.ResizeHandle, 4);
    EXPECT_EQ(options.UndoCount, 10);
    // The refused 2 is not left in the object either.
    EXPECT_EQ(options.SaveStyle, 1);
}

TEST(ShellProfile, SaveStyleZeroWritesOnlyItself) {
    ProfileApp app;
    // These values differ from what a save would write, so an unwanted write would show: 5 in
    // place of 99, and 1 in place of 0 for the ruler.
    app.WriteProfileInt(kOptions, "UndoCount", 99);
    app.WriteProfileInt("Ruler", "Style", 0);
    CKladeOptions options;
    options.SaveStyle = 0;
    options.UndoCount = 5;
    EXPECT_FALSE(options.Save(&app));
    EXPECT_EQ(app.GetProfileInt(kOptions, "SaveStyle", -1), 0u);
    EXPECT_EQ(app.GetProfileInt(kOptions, "UndoCount", -1), 99u);
    // The other sections refuse too while the screen style is not saved.
    app.m_pOptions = new CKladeOptions;
    // The ruler and window sections go by the application's own options, not by the local object
    // above.
    app.m_pOptions->SaveStyle = 0;
    app.SetRulerShow(TRUE);
    EXPECT_FALSE(app.ProfileRuler(TRUE));
    EXPECT_FALSE(app.ProfileWindow(TRUE));
    EXPECT_EQ(app.GetProfileInt("Ruler", "Style", -1), 0u);
    EXPECT_EQ(std::string(app.GetProfileString("Window", "Position")), "");
    // Written with SaveStyle 1, everything reads back.
    options.SaveStyle = 1;
    EXPECT_TRUE(options.Save(&app));
    CKladeOptions again;
    EXPECT_TRUE(again.Load(&app));
    EXPECT_EQ(again.UndoCount, 5);
}

TEST(ShellProfile, WindowSection) {
    struct Case {
        const char* position;
        const char* size;
        int status;
        int cmdShowBefore;
        BOOL result;
        int cmdShowAfter;
        BOOL styleRead;  // "Style" 0 stored: the flag is read only when the read got that far
    };
    // A status of -1 writes no entry. Only a normal first start is maximised; a hidden or
    // minimised start keeps its show command. A malformed position or size ends the read with
    // FALSE before the show command or the child flag is touched.
    const Case cases[] = {
        {"", "", -1, SW_SHOWNORMAL, TRUE, SW_SHOWMAXIMIZED, TRUE},  // first start: maximised
        {"", "", -1, SW_HIDE, TRUE, SW_HIDE, TRUE},
        {"", "", -1, SW_SHOWMINNOACTIVE, TRUE, SW_SHOWMINNOACTIVE, TRUE},
        {"", "", 1, SW_SHOWNORMAL, TRUE, SW_SHOWNORMAL, TRUE},
        {"10;20", "", -1, SW_SHOWNORMAL, FALSE, SW_SHOWNORMAL, FALSE},
        {"10,20", "x", -1, SW_SHOWNORMAL, FALSE, SW_SHOWNORMAL, FALSE},
        {"10,20", "0,0", 1, SW_SHOWNORMAL, TRUE, SW_SHOWNORMAL, TRUE},
    };
    for (const Case& c : cases) {
        ProfileApp app;
        app.WriteProfileString("Window", "Position", c.position);
        app.WriteProfileString("Window", "Size", c.size);
        if (c.status >= 0) app.WriteProfileInt("Window", "Status", c.status);
        app.WriteProfileInt("Window", "Style", 0);
        // The opposite of the stored 0, so the flag turns FALSE only if Style was really read.
        app.SetChildMaximized(TRUE);
        app.m_nCmdShow = c.cmdShowBefore;
        EXPECT_EQ(app.ProfileWindow(FALSE), c.result) << c.position << "/" << c.size;
        EXPECT_EQ(app.m_nCmdShow, c.cmdShowAfter) << c.position << "/" << c.size;
        EXPECT_EQ(app.IsChildMaximized(), c.styleRead ? FALSE : TRUE) << c.position << "/" << c.size;
    }
}

TEST(ShellProfile, AnEarlyEndStillWritesTheWindowSection) {
    ProfileApp app;
    // Called with no main window made, so the position, size and both flags are written as zeros.
    app.ExitInstance();
    EXPECT_EQ(std::string(app.GetProfileString("Window", "Position")), "0,0");
    EXPECT_EQ(std::string(app.GetProfileString("Window", "Size")), "0,0");
    EXPECT_EQ(app.GetProfileInt("Window", "Status", -1), 0u);
    EXPECT_EQ(app.GetProfileInt("Window", "Style", -1), 0u);
}

TEST(ShellProfile, RulerSection) {
    struct Case {
        int stored;  // -1: no entry
        BOOL shown;
    };
    for (Case c : {Case{-1, TRUE}, Case{0, FALSE}, Case{1, TRUE}}) {
        ProfileApp app;
        if (c.stored >= 0) app.WriteProfileInt("Ruler", "Style", c.stored);
        // Starts from the opposite state, so the expected one must come from the read. With no
        // entry the ruler is shown.
        app.SetRulerShow(!c.shown);
        EXPECT_TRUE(app.ProfileRuler(FALSE));
        EXPECT_EQ(app.GetRulerShow(), c.shown) << c.stored;
    }
}
