// The initial-value store: its defaults, the profile round trip with its
// fix-ups, the colour tables and the grid unit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cmnmessage.h"
#include "cmnpaper.h"
#include "initvalue.h"
#include "plat/profile.h"

namespace {

const char kPart[] = "Initial Value\\Partition";
const char kMed[] = "Initial Value\\MedConst";

// The start value -99999 stands for an entry that was not read. A missing key is reported by name
// and the test goes on, so one run can show several missing entries.
int Int(const CRegistryData& r, const char* key) {
    int v = -99999;
    EXPECT_TRUE(r.GetData(key, v)) << key;
    return v;
}

// Starts from "<absent>" rather than an empty text, because an empty text is a proper default, as
// for "Paper SizeName".
std::string Text(const CRegistryData& r, const char* key) {
    CString v = "<absent>";
    EXPECT_TRUE(r.GetData(key, v)) << key;
    return static_cast<LPCSTR>(v);
}

// Gives each test a profile named after itself, so what one test writes is not read by another.
class InitValueProfile : public ::testing::Test {
protected:
    void SetUp() override {
        m_app.SetRegistryKey("Tarvex\\QIV2000");
        // The name is a heap string held by the application object: the old one is freed and the
        // new one comes from strdup. A literal here would break the next free.
        free(const_cast<char*>(m_app.m_pszProfileName));
        m_app.m_pszProfileName = strdup(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    CWinApp m_app{"qivdesign"};
};

TEST(InitValueDefaults, EveryKindAndTheOverlaySetDifferences) {
    CInitValue init;
    // A new object has an empty store; the defaults arrive with SetDefault, where a null argument
    // means the object's own store.
    EXPECT_EQ(init.m_regInit.GetTextCount() + init.m_regInit.GetIntCount(), 0);
    init.SetDefault(nullptr);
    const CRegistryData& r = init.m_regInit;
    struct IntCase {
        const char* key;
        int value;
    };
    // The two overlay sets differ: End Cap is 1 in the plain set and 2 under "QOV2-5", Shade Kind
    // 0 and -25. The capitals in "BLock" are part of the key and must be kept.
    const IntCase ints[] = {
        {"Initial Value\\MedConst\\Separator 1", 46},
        {"Initial Value\\MedConst\\Print Side", 192},
        {"Initial Value\\MedConst\\Mix 2Byte", 8},
        {"Initial Value\\MedConst\\Pitch", 120},
        {"Initial Value\\MedConst\\Zoom", 100},
        {"Initial Value\\MedConst\\BLock Width 9", 0},
        {"Initial Value\\MedConst\\BLock Count", 0},
        {"Initial Value\\OvdConst\\Paper Size", 4},
        {"Initial Value\\Partition\\Height", 1440},
        {"Initial Value\\Partition\\After Line", 1},
        {"Initial Value\\Grid\\Color", 15},
        {"Initial Value\\Item\\String\\Post", 32},
        {"Initial Value\\Item\\Font\\Size", 105},
        {"Initial Value\\Item\\Font\\CPI 2", 50},
        {"Initial Value\\Item\\Number Format\\Kind", 1},
        {"Initial Value\\Item\\Barcode\\Kind", 2},
        {"Initial Value\\Item\\Barcode\\Add Length", 2},
        {"Initial Value\\Item\\Barcode FIM\\Kind", 213},
        {"Initial Value\\Float Line\\Attribute\\Width", 2},
        {"Initial Value\\OverLay\\Attribute\\End Cap", 1},
        {"Initial Value\\OverLay\\Shade\\Kind", 0},
        {"Initial Value\\QOV2-5\\OverLay\\Attribute\\Width", 3},
        {"Initial Value\\QOV2-5\\OverLay\\Attribute\\End Cap", 2},
        {"Initial Value\\QOV2-5\\OverLay\\Shade\\Kind", -25},
        {"Initial Value\\QOV2-5\\OverLay String\\Attribute\\Char Direction", 0},
        {"Initial Value\\OverLay String\\Font\\X-Scale", 100},
        {"Initial Value\\Item Color\\1", 0xFFFFFF},
        {"Initial Value\\OverLay Color\\16", 0xFFFFFF},
    };
    for (const IntCase& c : ints) EXPECT_EQ(Int(r, c.key), c.value) << c.key;

    struct TextCase {
        const char* key;
        std::string value;
    };
    // Pairs such as sizes and positions are held as text, "10,6", and can be read back as a CSize.
    // The MyLoadString rows compare against the string resource, so they follow its wording.
    const TextCase texts[] = {
        {"Initial Value\\MedConst\\Barcode ElementRatio", "0103"},
        {"Initial Value\\MedConst\\Barcode FNC1", "FB"},
        {"Initial Value\\MedConst\\Paper SizeName", ""},
        {"Initial Value\\MedConst\\Custom Size", "0,0"},
        {"Initial Value\\MedConst\\Start Position", "0,0"},
        {"Initial Value\\Grid\\Division", "10,6"},
        {"Initial Value\\Grid\\Length", "72,120"},
        {"Initial Value\\Partition\\Partition", MyLoadString(332)},
        {"Initial Value\\Item\\Field Name\\Mix", MyLoadString(319)},
        {"Initial Value\\Item\\Radio CheckBox\\Check SelectInfo", MyLoadString(683)},
        {"Initial Value\\OverLay String\\Font\\Font 1", MyLoadString(387)},
        {"Initial Value\\QOV2-5\\OverLay String\\Font\\Font 2", MyLoadString(555)},
        {"Initial Value\\OverLay\\Attribute\\Style Pattern", "020002000100010001000100"},
        {"Initial Value\\QOV2-5\\OverLay\\Attribute\\Style Pattern", "140014000a000a0000000000"},
    };
    for (const TextCase& c : texts) EXPECT_EQ(Text(r, c.key), c.value) << c.key;

    CSize size;
    ASSERT_TRUE(r.GetData("Initial Value\\MedConst\\Size", size));
    // The form's area is the paper of code 4 less the margin on both sides, hence twice GetMargin
    // in each direction. The overlay's area, checked next, is the whole sheet with no margin taken
    // off.
    EXPECT_EQ(size, CSize(GetPaperWidth(4, 0) - 2 * GetMargin(0), GetPaperHeight(4, 0) - 2 * GetMargin(1)));
    ASSERT_TRUE(r.GetData("Initial Value\\OvdConst\\Size", size));
    EXPECT_EQ(size, CSize(GetPaperWidth(4, 0), GetPaperHeight(4, 0)));
    int unused = 0;
    // The plain overlay set has no "Char Direction" at all, while the "QOV2-5" set has it with the
    // value 0.
    EXPECT_FALSE(r.GetData("Initial Value\\OverLay String\\Attribute\\Char Direction", unused));
    // A COLORREF holds blue in the high byte, then green, then red, so 0xFFFF00 is cyan and not
    // yellow.
    EXPECT_EQ(init.m_crFixed[6], 0xFFFF00u);
    EXPECT_EQ(init.m_crFixed[15], 0x808080u);

    // SetDefault also marks the keys that Save must leave out. They hold values in the store like
    // the others, as the tables above show for two of them.
    for (const char* key : {"Initial Value\\Partition\\Output", "Initial Value\\Item\\String\\Post",
                            "Initial Value\\Item\\Number Format\\Kind"})
        EXPECT_TRUE(r.IsNoSaveKey(key)) << key;
}

TEST(InitValueDefaults, ReplacesOnlyTheEntriesItNames) {
    CInitValue init;
    CRegistryData other;
    other.SetData("Initial Value\\Grid\\Color", 3);
    other.SetData("Initial Value\\Grid\\Mine", 7);
    // With a store passed in, the defaults go there: Color turns from 3 into 15, while "Mine",
    // which has no default, keeps its 7.
    init.SetDefault(&other);
    EXPECT_EQ(Int(other, "Initial Value\\Grid\\Color"), 15);
    EXPECT_EQ(Int(other, "Initial Value\\Grid\\Mine"), 7);
    EXPECT_EQ(init.m_regInit.GetIntCount(), 0);  // the own store is untouched
}

TEST(InitValueColors, ReadingFillsTheFixedHalfAndBlackForAMissingEntry) {
    CInitValue init;
    init.SetDefault();
    init.m_regInit.SetData("Initial Value\\Item Color\\3", 0x123456);
    CRegistryData copy;
    copy.CopyAll(&init.m_regInit);
    // A store of the user colours without entry "7".
    CRegistryData lacking;
    // Rebuilds the sixteen user colours one by one in a second store, leaving out "7", to get a
    // store with a gap.
    for (int n = 1; n <= 16; ++n) {
        if (n == 7) continue;
        CString key;
        key.Format("Initial Value\\Item Color\\%d", n);
        int v = 0;
        copy.GetData(key, v);
        lacking.SetData(key, v);
    }
    // The first 16 places take the fixed colours and the other 16 the user's. Entry "n" lands at
    // 15 + n: "3" at 18, "7" at 22 and "16" at 31.
    COLORREF table[32];
    // Filled with a value other than zero, so the black expected at table[22] must have been
    // written by the exchange and cannot be a leftover.
    std::memset(table, 0xAB, sizeof table);
    init.ExchangeItemColor(table, FALSE, &lacking);
    EXPECT_EQ(0, std::memcmp(table, init.m_crFixed, sizeof init.m_crFixed));
    EXPECT_EQ(table[18], 0x123456u);
    EXPECT_EQ(table[22], 0u);
    EXPECT_EQ(table[31], 0xFFFFFFu);

    // Place 16 is entry "1". Writing the table out as overlay colours must change that entry in
    // the overlay section and leave the item section's "1" white.
    table[16] = 0x0A0B0C;
    init.ExchangeOvdColor(table, TRUE);  // null store: the own store
    EXPECT_EQ(Int(init.m_regInit, "Initial Value\\OverLay Color\\1"), 0x0A0B0C);
    EXPECT_EQ(Int(init.m_regInit, "Initial Value\\Item Color\\1"), 0xFFFFFF);
}

TEST(InitValueGrid, UnitCodesAndTheOverlayType) {
    CInitValue init;
    init.SetDefault();
    // Each row is the stored unit and the code wanted. 0, 1 and 3 give one more than themselves; 2
    // and values out of range, such as -5 and 99, fall back to 1.
    const int table[][2] = {{0, 1}, {1, 2}, {3, 4}, {2, 1}, {-5, 1}, {99, 1}};
    for (const auto& row : table) {
        init.m_regInit.SetData("Initial Value\\Grid\\Unit", row[0]);
        EXPECT_EQ(init.GetGridUnit(), row[1]) << row[0];
    }
    // The type is kept twice, in the object and in its store, and SetOvdType has to set both.
    init.SetOvdType(2);
    EXPECT_EQ(init.m_byOvdType, 2);
    EXPECT_EQ(init.m_regInit.GetOvdType(), 2);
}

TEST_F(InitValueProfile, AnEmptyProfileGivesTheDefaultsAndSaveSkipsTheNoSaveKeys) {
    CInitValue init;
    // Nothing has been stored under this test's profile name, yet Load returns 1 and the store
    // equals the one SetDefault fills.
    EXPECT_EQ(init.Load(&m_app), 1);
    CInitValue plain;
    plain.SetDefault();
    EXPECT_TRUE(init.m_regInit.SameContents(plain.m_regInit));

    ASSERT_EQ(init.Save(&m_app), 1);
    EXPECT_EQ(m_app.GetProfileInt("Initial Value\\Grid", "Color", -1), 15u);
    EXPECT_EQ(m_app.GetProfileString("Initial Value\\MedConst", "Barcode FNC1"), CString("FB"));
    // The -1 passed as the default comes back when the entry is missing, which shows that Save
    // skipped it. GetProfileInt returns an unsigned value, hence the cast.
    EXPECT_EQ(static_cast<int>(m_app.GetProfileInt(kPart, "Output", -1)), -1);
    EXPECT_EQ(static_cast<int>(m_app.GetProfileInt("Initial Value\\Item\\String", "Post", -1)), -1);
    EXPECT_EQ(static_cast<int>(m_app.GetProfileInt("Initial Value\\Item\\Number Format", "Kind", -1)), -1);
    // "After Line" is in the same section as the skipped "Output": keys are left out singly, not
    // by section.
    EXPECT_EQ(static_cast<int>(m_app.GetProfileInt(kPart, "After Line", -1)), 1);
}

TEST_F(InitValueProfile, StoredValuesLineEndsAndUnnamedKeys) {
    // Loading turns each CR LF into a single LF and leaves a lone LF as it is, so the empty line
    // in the middle survives.
    m_app.WriteProfileString("Initial Value\\Item\\String", "Static", "one\r\ntwo\r\n\r\nthree\n");
    m_app.WriteProfileInt("Initial Value\\Grid", "Color", 4);
    m_app.WriteProfileInt("Initial Value\\Grid", "Unknown", 4);
    m_app.WriteProfileInt(kPart, "Output", 1);  // no-save, but read like any other
    m_app.WriteProfileString("Initial Value\\Item Color", "5", nullptr);
    CInitValue init;
    init.Load(&m_app);
    EXPECT_EQ(Text(init.m_regInit, "Initial Value\\Item\\String\\Static"), "one\ntwo\n\nthree\n");
    EXPECT_EQ(Int(init.m_regInit, "Initial Value\\Grid\\Color"), 4);
    EXPECT_EQ(Int(init.m_regInit, "Initial Value\\Partition\\Output"), 1);
    int unknown = 0;
    // Load does not pick up an entry that has no default, even in a section it reads: "Color" is
    // taken and "Unknown" is not.
    EXPECT_FALSE(init.m_regInit.GetData("Initial Value\\Grid\\Unknown", unknown));
}

// The partition's start and height against the paper height of "Size".
TEST_F(InitValueProfile, APartitionIsKeptOnThePaperAndNoLowerThanTheLeastHeight) {
    struct Case {
        int paper, start, height;
        int wantStart, wantHeight;
    };
    // The least height is 60. A partition from 14000 with height 1440 would end at 15440 on a
    // paper of 15000, so it is cut to 1000. One starting at 15000 moves up to 15000 - 60 = 14940.
    // On a paper of 40 the start becomes 0 and the height stays at 60, beyond the paper.
    const Case cases[] = {
        {15000, 14000, 1440, 14000, 1000},       // shortened
        {15000, 100, 1440, 100, 1440},           // fits: unchanged
        {15000, 15000, 1440, 14940, 60},         // at the paper's foot: moved up
        {15000, 20000, 300, 14940, 60},          // below the paper
        {40, 10, 100, 0, 60},                    // a paper lower than a partition
        {15000, 100, 30, 100, 60},               // lower than the partition dialog takes
        {15000, 15000, -1879048193, 14940, 60},  // a damaged height
        {15000, -500, 1440, 0, 1440},            // a damaged start
    };
    int run = 0;
    for (const Case& c : cases) {
        // A fresh profile name per row, so that a row finds nothing from the one before. The
        // number in the name is the row's index, counted from 0.
        free(const_cast<char*>(m_app.m_pszProfileName));
        m_app.m_pszProfileName = strdup(("Fixup" + std::to_string(run++)).c_str());
        CString size;
        // The profile holds the size as "width,height". The width stays at 9000, since the rows
        // vary just the height.
        size.Format("%d,%d", 9000, c.paper);
        m_app.WriteProfileString(kMed, "Size", size);
        m_app.WriteProfileInt(kPart, "Start Position", c.start);
        m_app.WriteProfileInt(kPart, "Height", c.height);
        CInitValue init;
        init.Load(&m_app);
        EXPECT_EQ(Int(init.m_regInit, "Initial Value\\Partition\\Start Position"), c.wantStart)
            << c.paper << "/" << c.start;
        EXPECT_EQ(Int(init.m_regInit, "Initial Value\\Partition\\Height"), c.wantHeight)
            << c.paper << "/" << c.start;
    }
}

}  // namespace
