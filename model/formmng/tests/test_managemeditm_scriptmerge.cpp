// Form item manager and its print script: the script's paper data merged
// into the form constants on open, and the entries of renamed fields moved
// to their new names on save.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cmnunit.h"
#include "medfixture.h"
#include "scriptfixture.h"

using scripttest::Key;
using scripttest::MakeScript;
using scripttest::Reader;

namespace {

const Key kFormSize{0, 47}, kOldSize{1, 13}, kX100{1, 19}, kY100{1, 20}, kLineMode{1, 23};

// Form constant offsets the merge works on.
constexpr int kPaperFlags = 56, kPrintSide = 59, kBinding = 97, kOffsetY = 152, kOffsetX = 154;
constexpr int kUserHeight = 384, kUserWidth = 386;

}  // namespace

TEST(ManageMedItmScript, PaperDataMergedOnOpen) {
    const int postcardW = UNITtoLP(1, 3.94f), postcardH = UNITtoLP(1, 5.83f);
    struct Case {
        const char* label;
        uint8_t flags56, code60;
        std::vector<std::pair<Key, std::string>> keys;
        uint8_t wantCode60;
        int wantUserH, wantUserW;
        int wantChanged;
    };
    const Case cases[] = {
        {"script paper, B5", 0x0C, 4, {{kOldSize, "B5"}}, 0x15, 0, 0, 1},
        {"script paper, postcard", 0x08, 4, {{kOldSize, "PS"}}, 0x0F, postcardH, postcardW, 1},
        {"script paper, printer's own", 0x08, 4, {{kOldSize, "NO"}}, 0x0F, 8416, 5954, 1},
        {"form paper kept", 0x00, 4, {{kFormSize, "A3"}}, 4, 0, 0, 0},
        {"form paper, script names a postcard", 0x00, 4, {{kFormSize, "PS"}}, 0x0F, 0, 0, 1},
        {"paper source bits dropped", 0x00, 0x24, {}, 4, 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const std::string path = MakeScript("merge.qiv", k.keys);
        CManageMedItm mng;
        tagmedConst& c = *mng.GetMedConst();
        c.SetByte(kPaperFlags, k.flags56);
        c.SetByte(MEDCONST_PAPERSIZE, k.code60);
        c.SetByte(kPrintSide, 0xC0);
        int changed = -1;
        ASSERT_EQ(mng.MargeScriptData(path.c_str(), changed), 1);
        EXPECT_EQ(c.Byte(MEDCONST_PAPERSIZE), k.wantCode60);
        EXPECT_EQ(c.Byte(kPaperFlags) & 0x0C, 0);
        EXPECT_EQ(c.Word(kUserHeight), k.wantUserH);
        EXPECT_EQ(c.Word(kUserWidth), k.wantUserW);
        EXPECT_EQ(changed, k.wantChanged);
    }
}

// Binding and print offsets the script gives are stored (offsets at most
// 16200); both print-side bits end up set.
TEST(ManageMedItmScript, BindingAndOffsets) {
    struct Case {
        const char* label;
        std::vector<std::pair<Key, std::string>> keys;
        int wantBinding, wantY, wantX;
        bool wantOffsets;
    };
    // The print-side bits alone are no change.
    const Case cases[] = {
        {"none given", {}, 0, 0, 0, false},
        {"binding L", {{kLineMode, "L"}}, 2, 0, 0, false},
        {"binding U", {{kLineMode, "U"}}, 1, 0, 0, false},
        {"offsets, y limited", {{kY100, "100000"}, {kX100, "1000"}}, 0, 16200, UNITtoLP(2, 10.0f), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const std::string path = MakeScript("offsets.qiv", k.keys);
        CManageMedItm mng;
        tagmedConst& c = *mng.GetMedConst();
        int changed = 0;
        ASSERT_EQ(mng.MargeScriptData(path.c_str(), changed), 1);
        EXPECT_EQ(changed, k.wantBinding != 0 || k.wantOffsets);
        EXPECT_EQ(c.Byte(kPrintSide) & 0xC0, 0xC0);
        EXPECT_EQ(c.Byte(kBinding), k.wantBinding);
        EXPECT_EQ(c.Word(kOffsetY), k.wantY);
        EXPECT_EQ(c.Word(kOffsetX), k.wantX);
        EXPECT_EQ((c.Byte(MEDCONST_FLAG71) & 0x04) != 0, k.wantOffsets);
    }
}

// Opened, renamed and saved: exchanged names swap their entries through the
// temporary names, a renamed field takes its entries along, a shared field's
// entries move once, and untouched entries stay.
TEST(ManageMedItmScript, RenamedFieldsFollowOnSave) {
    const Key a{3, 0, "Title"}, b{3, 0, "Mark"}, bRh{2, 0, "Mark"}, code{3, 0, "Code"},
        amount{3, 0, "Amount"};
    const std::string path =
        MakeScript("rename.qiv",
                   {{a, "T"}, {b, "M"}, {bRh, "RH-M"}, {code, "C"}, {amount, "A"}, {{3, 0, "Total"}, "old"}});
    medtest::MedFixture f;
    CMedItem* share = f.mng.CreateItem(MEDKIND_BAR, 0, 0);
    share->SetItemName("Code");
    share->SetShareItem(1);
    f.code->SetShareItem(1);
    f.code->SetShareOrg(1);
    ASSERT_NE(f.mng.AddMedItem(share, f.body, f.code), MEDINSERT_REFUSED);
    int changed = 0;
    ASSERT_EQ(f.mng.MargeScriptData(path.c_str(), changed), 1);
    EXPECT_EQ(f.title->GetItemOrgName().str(), "Title");

    f.title->SetItemName("Mark");
    f.mark->SetItemName("Title");
    f.code->SetItemName("Total");
    share->SetItemName("Total");
    ASSERT_EQ(f.mng.WriteScriptData(), 1);
    EXPECT_EQ(f.code->GetItemOrgName().str(), "Total");
    {
        Reader read(path);
        const std::pair<Key, const char*> want[] = {
            {a, "M"},
            {b, "T"},
            {bRh, "<absent>"},
            {{2, 0, "Title"}, "RH-M"},
            {code, "<absent>"},
            {{3, 0, "Total"}, "C"},
            {amount, "A"},
            {{3, 0, "Title*"}, "<absent>"},
            {{3, 0, "Total*"}, "<absent>"},
        };
        for (const auto& [key, value] : want)
            EXPECT_EQ(read.Value(key), value) << key.name << " in " << key.section;
    }
    // Saved again without changes: nothing moves.
    ASSERT_EQ(f.mng.WriteScriptData(), 1);
    Reader read(path);
    EXPECT_EQ(read.Value(a), "M");
    EXPECT_EQ(read.Value({3, 0, "Total"}), "C");
}
