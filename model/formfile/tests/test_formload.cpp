// Loading form definitions: a hand-built form into the expected model, the
// messages of the converter's read codes, the messages shown whatever the
// message flag says, the limits, damaged work areas and the older levels.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "formload.h"
#include "grid.h"
#include "ltrrepdata.h"
#include "ovdline.h"
#include "formloadfixture.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "ovditem.h"
#include "ovdrecords.h"
#include "plat/msgseam.h"
#include "testenv.h"

using formloadtest::Area;
using formloadtest::Find;
using formloadtest::Kinds;
using formloadtest::Load;

namespace {

std::string PathOf(const char* name) { return qivtest::PrivateRoot() + "/" + name; }

// Keeps the numbers in the order they were recorded, so comparing the whole vector also catches a
// message too many. The record is shared, which is why tests clear it before the call they check.
std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& m : plat::msgseam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

// The form of the first test: two partitions, the header with a ruled line
// and a frame; a literal, a number, an alphanumeric and a Japanese item, a
// radio button and a check box, a bar code and a FIM mark; the number and the
// radio button in a record group repeated three times, and a second item of
// the number's name that shares its record.
Area HandBuiltForm() {
    // Fonts, long names and the radio group are tied to the items by number or code alone, so they
    // can be entered before the items exist. Item pairs are kept in variables because the
    // partitions below take them.
    Area a;
    a.Font(3, "Gothic");
    a.LongName("NUM001", "Amount");
    a.LongName("REC001", "Row");
    a.LongName("RAD001", "Choice");
    a.RadioGroup(2, "Colours", 0x40);
    const auto lit = a.Literal("LIT001", "Title", 200, 400);
    // The last argument, 3, is the font number and leads to "Gothic".
    const auto num = a.Item("NUM001", 0x01, 400, 600, 400, 4, 0, 3);
    const auto ank = a.Item("ANK001", 0x02, 400, 800);
    const auto jpn = a.Item("JPN001", 0x03, 400, 1000);
    // Input kind 4 with group 2 ties the button to the group named "Colours"; the check box below
    // uses kind 5 and no group.
    const auto rad = a.Choice("RAD001", 4, 2, 400, 1200);
    const auto chk = a.Choice("CHK001", 5, 0, 400, 1400);
    const auto bar = a.Bar("BAR001", 2, 400, 1600);
    const auto fim = a.Bar("FIM001", 214, 400, 2000);
    // The same code gets its own basic record and index entry at another position, but no record
    // entry of its own further down. That makes it a shared copy of the first number.
    const auto copy = a.Item("NUM001", 0x01, 2000, 600);
    // The offset is kept because the graphics index names its partition by it.
    const size_t header = a.Partition("HEADER", {lit, num, ank, jpn});
    a.Partition("DETAIL", {rad, chk, bar, fim, copy});
    tagmedDiagonal line{};
    line.code = sizeof line;
    line.type = 0x34;
    tagmedRect rect{};
    rect.code = sizeof rect;
    rect.attr = 0x44;
    a.Put(smd::kSlotGraph, line);
    a.Put(smd::kSlotGraph, rect);
    // One index entry covers both graphics: it starts at offset 0 of the graphics slot, counts two
    // and belongs to the header partition.
    a.Put(smd::kSlotGraphIdx, medGraphIdx{8, 0, 2, static_cast<WORD>(header), 0});
    // Order and level build the tree: the group at level 1 takes the level 2 entries after it as
    // members, and the next level 1 entry ends it. NUM001 and RAD001 are inside, ANK001 and the
    // rest outside.
    a.Record("REC001", RECTYPE_GROUP, 1, 3);
    a.Record("NUM001", 0x01, 2);
    a.Record("RAD001", 0x01, 2);
    for (const char* code : {"ANK001", "JPN001", "CHK001", "BAR001", "FIM001"}) a.Record(code, 0x01, 1);
    return a;
}

}  // namespace

// Goes through the whole model after one clean load: partitions, item order, parents, sharing,
// positions, fonts, radio group and bar-code defaults.
TEST(FormLoad, AHandBuiltFormLoadsIntoTheModel) {
    Area a = HandBuiltForm();
    const std::string path = PathOf("handbuilt.pmd");
    ASSERT_TRUE(a.Write(path));
    CManageMedItm mng;
    plat::msgseam::Clear();
    ASSERT_EQ(Load(mng, path), 1) << mng.GetErrDetail();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(mng.GetErrDetail(), 0);
    EXPECT_EQ(mng.GetOldLevelFlag(), 0);
    // The loader halves the file's 1/1440 inch measures, so a width of 11000 comes back as 5500.
    EXPECT_EQ(mng.GetMedConst()->Word(MEDCONST_MEDWIDTH), 5500);

    // Format type 1: the first partition is the page.
    ASSERT_EQ(mng.GetGroupCount(), 2);
    CMedGroup* first = mng.GetGroupList().GetHead();
    // The partition was written as "HEADER"; its name in the model comes from its role as the
    // page.
    EXPECT_EQ(first->GetName(), "PAGE");
    EXPECT_EQ(mng.GetGroupList().GetTail()->GetName(), "DETAIL");
    // The line and the frame arrive through the graphics index, the four items through the
    // partition entries.
    EXPECT_EQ(first->GetGraphItemList().GetCount(), 2);
    EXPECT_EQ(first->GetItemList().GetCount(), 4);

    // Record order, then the literal; the shared copy follows its origin.
    EXPECT_EQ(Kinds(mng), (std::vector<int>{MEDKIND_REC, MEDKIND_NUM, MEDKIND_NUM, MEDKIND_RADIO, MEDKIND_MIX,
                                            MEDKIND_MIX, MEDKIND_CHECK, MEDKIND_BAR, MEDKIND_BARFIM, MEDKIND_LTR}));
    // Items with an entry in the name pool are looked up by the long name, here "Row" for REC001.
    CMedItem* rec = Find(mng, "Row");
    CMedItem* amount = Find(mng, "Amount");
    ASSERT_NE(rec, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetParent(), rec);
    EXPECT_EQ(rec->GetRepcnt(), 3);
    // Both number items share one record; GetShareOrg tells them apart, 1 for the origin and 0 for
    // the copy.
    EXPECT_EQ(amount->GetShareItem(), 1);
    EXPECT_EQ(amount->GetShareOrg(), 1);
    CMedItemList& items = mng.GetItemList();
    // The copy has the same name as its origin, so it is fetched by position: the group is at 0,
    // the origin at 1 and the copy at 2.
    CMedItem* copy = items.GetAt(items.FindIndex(2));
    EXPECT_EQ(copy->GetItemName(), "Amount");
    EXPECT_EQ(copy->GetShareOrg(), 0);
    EXPECT_EQ(copy->GetParent(), rec);
    // ANK001 has a level 1 record after the group, so it must not end up as a member.
    EXPECT_EQ(Find(mng, "[ANK001")->GetParent(), nullptr);
    // The sum is 15: nine for the group at three repeats, five for the single items outside it and
    // one for the literal.
    EXPECT_EQ(mng.GetItemCount(0), 3 * 3 + 5 + 1);

    // Written at x 400 and halved like the page width.
    EXPECT_EQ(amount->GetItmPos().x, 200);
    EXPECT_EQ(static_cast<CMedItemNum*>(amount)->GetFontName(), "Gothic");
    auto* radio = static_cast<CMedItemRadio*>(Find(mng, "Choice"));
    EXPECT_EQ(radio->GetRadioGroup(), "Colours");
    // The text comes from the extension slot by the length in the basic record. LIT001 has no long
    // name, hence the bracket.
    EXPECT_EQ(static_cast<CMedItemLtr*>(Find(mng, "[LIT001"))->GetPltdata(), "Title");
    // This form leaves the proportion bytes 422 and 423 at zero and still gets "0103", so that is
    // the value without a setting.
    EXPECT_EQ(mng.GetBarElementProportion(), "0103");
}

// Calls the message routine directly with every listed code, so no damaged file is needed for
// each. Several codes share a message: -401, -227, -226 and -223 all give 2.
TEST(FormLoad, ReadCodesShowTheirMessagesOnlyWhileMessagesAreOn) {
    const struct {
        int code;
        UINT message;
    } cases[] = {{-401, 2}, {-227, 2},   {-226, 2},   {-223, 2},   {-254, 110}, {-225, 110}, {-208, 110},
                 {-253, 109}, {-252, 102}, {-251, 108}, {-224, 122}, {-217, 121}, {-216, 121}, {-212, 121},
                 {-211, 121}, {-209, 121}, {-202, 120}, {-300, 101}, {-1, 101}};
    for (int on : {1, 0}) {
        for (const auto& c : cases) {
            // A new manager and a cleared record for each code keep one case from leaking into the
            // next.
            CManageMedItm mng;
            mng.SetDspMessageFlag(on);
            plat::msgseam::Clear();
            mng.ErrMsgReadMain(c.code, "/forms/a.pmd");
            // With messages on exactly one message is expected, with messages off an empty list.
            EXPECT_EQ(Messages(), on ? std::vector<UINT>{c.message} : std::vector<UINT>{}) << c.code;
        }
    }
    // A missing file: the path is in message 120, the read code is the detail.
    for (int on : {1, 0}) {
        CManageMedItm mng;
        mng.SetDspMessageFlag(on);
        plat::msgseam::Clear();
        const std::string missing = PathOf("missing.pmd");
        EXPECT_EQ(Load(mng, missing), 0);
        // The detail is set whether or not messages are shown, so a silent load can still tell its
        // caller why it failed.
        EXPECT_EQ(mng.GetErrDetail(), -202);
        const auto recorded = plat::msgseam::Recorded();
        // This has to stop the test when the count is wrong, because the first element is read
        // right after it.
        ASSERT_EQ(recorded.size(), on ? 1u : 0u);
        if (on) {
            EXPECT_EQ(recorded[0].number, 120u);
            EXPECT_NE(recorded[0].text.find("missing.pmd"), std::string::npos) << recorded[0].text;
        }
    }
}

// Pairs the last accepted value with the first refused one: 2000 and 2001 items, 999 and 1000
// partitions, page width 32400 and 32402. The width steps by two because the loader halves it.
TEST(FormLoad, RefusalsAndLimits) {
    // One item record is enough: the first partition lists the same entry as often as asked and
    // the others stay empty. The limit is therefore met by partition entries, not by distinct
    // items.
    auto oneItem = [](Area& a, int items, int partitions) {
        const auto entry = a.Item("ITEM01", 0x01, 100, 200);
        for (int p = 0; p < partitions; ++p) {
            a.Partition(p == 0 ? "PART" : "MORE", p == 0 ? std::vector<std::pair<WORD, WORD>>(items, entry)
                                                         : std::vector<std::pair<WORD, WORD>>{});
        }
    };
    // The detail does not settle the message. The width refusal has detail -253 and shows 118,
    // while ErrMsgReadMain answers -253 with 109. The item, partition and header refusals leave
    // the detail at 0.
    const struct {
        const char* what;
        std::function<void(Area&)> build;
        int result;
        UINT message;  // 0: none
        int detail;
    } cases[] = {
        {"2000 items", [&](Area& a) { oneItem(a, 2000, 1); }, 1, 0, 0},
        {"2001 items", [&](Area& a) { oneItem(a, 2001, 1); }, 0, 103, 0},
        {"999 partitions", [&](Area& a) { oneItem(a, 1, 999); }, 1, 0, 0},
        {"1000 partitions", [&](Area& a) { oneItem(a, 1, 1000); }, 0, 104, 0},
        {"page width 32400", [](Area& a) { a.Const().SetWord(MEDCONST_MEDWIDTH, 32400); }, 1, 0, 0},
        {"page width 32402", [](Area& a) { a.Const().SetWord(MEDCONST_MEDWIDTH, 32402); }, 0, 118, -253},
        {"header not required", [](Area& a) { a.Const().SetByte(MEDCONST_FLAG28, 0); }, 0, 116, 0},
        {"header refused", [](Area& a) { a.Const().SetByte(MEDCONST_FLAG28, 0xA0); }, 0, 117, 0},
        {"format type 5 without detail", [](Area& a) { a.Const().SetByte(912, 5); a.Partition("X", {}); }, 0,
         101, -252},
    };
    for (int on : {1, 0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Each pass starts from a fresh default form, since the build step changes it.
            Area a;
            c.build(a);
            const std::string path = PathOf("limits.pmd");
            // The converter has to accept every one of these forms, so that a refusal afterwards
            // comes from the loader.
            ASSERT_TRUE(a.Write(path));
            CManageMedItm mng;
            mng.SetDspMessageFlag(on);
            plat::msgseam::Clear();
            EXPECT_EQ(Load(mng, path), c.result);
            // The detail must be the same with messages on and off.
            EXPECT_EQ(mng.GetErrDetail(), c.detail);
            // Only the format-type-5 refusal is silenced with messages off.
            const bool shown = c.message != 0 && (on || c.message != 101);
            // Most refusals here are expected even with messages switched off, so the vector is
            // empty only for the accepted cases and the silenced 101.
            EXPECT_EQ(Messages(), shown ? std::vector<UINT>{c.message} : std::vector<UINT>{});
        }
    }
}

TEST(FormLoad, NamesFontsAndSpecialPartitions) {
    Area a;
    // A font table that announces more entries than fonts exist is cut to 256.
    for (int i = 0; i < 300; ++i) a.Font(static_cast<BYTE>(i), i < 256 ? "Early" : "Late");
    // The blanks at the end are stored and counted in the pool entry, yet the item is found below
    // without them.
    a.LongName("ITEM01", "Name with blanks   ");
    a.LongName("ITEM02", "Nine char");
    // Font number 5 occurs twice, because the number is one byte: entry 5 is "Early" and entry 261
    // wraps to 5 as "Late". Getting "Early" shows that the entries past 256 were not used.
    const auto one = a.Item("ITEM01", 0x01, 100, 200, 400, 4, 0, 5);
    const auto two = a.Item("ITEM02", 0x01, 100, 400);
    const auto three = a.Item("ITEM03", 0x01, 100, 600);
    // Content 0x02 marks a special partition. Their order counts: the first stands for the ID
    // group, the second for the ZIP group.
    a.Partition("ID", {}, 0x02);
    a.Partition("ZIP", {three}, 0x02);
    a.Partition("BODY", {one, two});
    const std::string path = PathOf("names.pmd");
    ASSERT_TRUE(a.Write(path));
    CManageMedItm mng;
    ASSERT_EQ(Load(mng, path), 1) << mng.GetErrDetail();
    auto* item = static_cast<CMedItemNum*>(Find(mng, "Name with blanks"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetFontName(), "Early");
    EXPECT_NE(Find(mng, "Nine char"), nullptr);
    // The empty first special partition is dropped, the second one holds items.
    EXPECT_EQ(mng.GetIdGrp(), nullptr);
    // Must stop the test on null, as the next line reads the group's name.
    ASSERT_NE(mng.GetZipGrp(), nullptr);
    EXPECT_EQ(mng.GetZipGrp()->GetName(), "ZIP");
    // Three partitions were written, but special ones are not in the group list, so "BODY"
    // remains.
    EXPECT_EQ(mng.GetGroupCount(), 1);
}

// Every case starts from the same valid form and spoils one link, length or count. All must end
// alike: result 0, the damage code as detail and message 101.
TEST(FormLoad, DamagedReferencesAreReadFailures) {
    // The words hit are chosen by position. In the partition index the link follows the six-byte
    // name at 6, and 0x4000 there is a half offset, so it aims at byte 0x8000. In the partition
    // block the length is at 0 and the first item's code link at 28. The font slot is filled by
    // hand with one entry whose name offset is 0x7000; Write leaves it alone because no font was
    // added.
    const struct {
        const char* what;
        std::function<void(Area&)> damage;
    } cases[] = {
        {"partition link beyond its slot", [](Area& a) { a.SetWord(smd::kSlotGrpIdx, 6, 0x4000); }},
        {"letter record beyond its slot", [](Area& a) { a.SetWord(smd::kSlotBasic, 0, 0x7000); }},
        {"code record beyond its slot", [](Area& a) { a.SetWord(smd::kSlotGrpRec, 28, 0x7000); }},
        {"font name beyond its slot", [](Area& a) { a.Slot(smd::kSlotFont) = {8, 0, 0, 0, 0, 0, 0x00, 0x70}; }},
        {"item count beyond the partition", [](Area& a) { a.SetWord(smd::kSlotGrpRec, 0, 0x7000); }},
        {"graphics beyond their slot", [](Area& a) {
             // The index announces 40 graphics while the slot holds a single frame, so reading by
             // the count runs past the end.
             a.Put(smd::kSlotGraphIdx, medGraphIdx{8, 0, 40, 0, 0});
             tagmedRect rect{};
             rect.code = sizeof rect;
             rect.attr = 0x44;
             a.Put(smd::kSlotGraph, rect);
         }},
        {"name pool beyond its slot", [](Area& a) { a.LongName("ITEM01", "N"); a.SetWord(smd::kSlotNamePool, 10, 900); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Area a;
        // The damage comes after this line because it overwrites links that must already be in
        // place.
        a.Partition("PART", {a.Item("ITEM01", 0x01, 100, 200)});
        c.damage(a);
        const std::string path = PathOf("damaged.pmd");
        // Writing still succeeds: the converter passes the bad links on, and the load has to find
        // them.
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        plat::msgseam::Clear();
        EXPECT_EQ(Load(mng, path), 0);
        EXPECT_EQ(mng.GetErrDetail(), FORMLOAD_ERR_DAMAGED);
        EXPECT_EQ(Messages(), std::vector<UINT>{101});
    }
}

// At level 5 the page and the items are given in columns and lines, so the loader has to work out
// positions from the pitch or the line table.
TEST(FormLoad, OlderLevels) {
    // Level 5, 8 lines to the inch: a 66-line page is 66 x 180 / 2 high; the
    // line table makes line 3 120 high with columns of 120.
    const struct {
        // The first case gives a height of 5940 and x 720, from 144 per column. The second adds 65
        // lines of 240 and one of 120, which makes 7860 after halving, and x is 600.
        const char* what;
        BYTE flags36;
        bool lineTable;
        int height;
        int itemX;  // of the item at column 10 of line 3
    } cases[] = {
        {"pitch 180", 0x00, false, 66 * 180 / 2, 10 * 144 / 2},
        {"line table", 0x00, true, (65 * 240 + 120) / 2, 10 * 120 / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Area a(5, 80, 66);
        a.Const().SetByte(MEDCONST_FLAG36, c.flags36);
        // The pitch byte is set in both cases, yet with the line table on, lines without a code
        // count 240 and not 180. The table takes precedence.
        a.Const().SetByte(MEDCONST_PITCH90, 1);
        // Value 0x02 in byte 56 switches the line table on.
        a.Const().SetByte(56, c.lineTable ? 0x02 : 0x00);
        if (c.lineTable) {
            std::vector<BYTE> codes(66, 0);
            codes[3] = 0x82;
            a.Slot(32) = codes;
        }
        // No partition is written, so the one found below is made by the loader.
        a.Item("ITEM01", 0x01, 10, 3, 5);
        a.Item("ITEM02", 0x06, 10, 4, 5);  // postal items do not exist at these levels
        const std::string path = PathOf("older.pmd");
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        ASSERT_EQ(Load(mng, path), 1) << mng.GetErrDetail();
        EXPECT_EQ(mng.GetOldLevelFlag(), 1);
        EXPECT_EQ(mng.GetMedConst()->Word(MEDCONST_MEDHEIGHT), c.height);
        ASSERT_EQ(mng.GetGroupCount(), 1);
        EXPECT_EQ(mng.GetFormatType(), 1);
        // Two items were written; the list holds one, because the postal item is left out.
        ASSERT_EQ(Kinds(mng), std::vector<int>{MEDKIND_NUM});
        CMedItem* item = mng.GetItemList().GetHead();
        EXPECT_EQ(item->GetItmPos().x, c.itemX);
        // The partition must have lost the postal item as well, not just the item list.
        EXPECT_EQ(mng.GetGroupList().GetHead()->GetItemList().GetCount(), 1);
    }
}

// The body repeats, so the loader keeps the first repeat and describes the rest by start, pitch
// and count. Both cases leave two items, for different reasons.
TEST(FormLoad, OlderRepeatingBody) {
    // Body on lines 10 to 19, repeated twice: one repeat is 5 lines high and
    // the items of lines 15 to 19 are copies.
    const struct {
        const char* what;
        std::vector<int> lines;
        size_t itemsLeft;
        bool defaultItem;
    } cases[] = {
        {"items in the body", {2, 11, 16}, 2, false},
        {"no item in the body", {2}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Area a(5, 80, 66);
        a.Const().SetByte(MEDCONST_FLAG36, 0x40);
        a.Const().SetByte(39, 10);
        a.Const().SetByte(40, 10);
        a.Const().SetByte(41, 2);
        a.Const().SetByte(56, 0);
        char code[8];
        for (int line : c.lines) {
            // The line number is part of the code, L02 or L11, which keeps the codes distinct.
            std::snprintf(code, sizeof code, "L%02d", line);
            a.Item(code, 0x01, 10, static_cast<WORD>(line), 5);
        }
        const std::string path = PathOf("olderbody.pmd");
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        plat::msgseam::Clear();
        ASSERT_EQ(Load(mng, path), 1) << mng.GetErrDetail();
        EXPECT_EQ(mng.GetFormatType(), 2);
        ASSERT_NE(mng.GetDenData(), nullptr);
        // A line counts 240 and is halved: the start is 1200, one repeat 600 and the whole body
        // 1200.
        EXPECT_EQ(mng.GetDenData()->m_strpos, 10 * 240 / 2);
        EXPECT_EQ(mng.GetDenData()->m_pitch, 5 * 240 / 2);
        EXPECT_EQ(mng.GetDenData()->m_len, 10 * 240 / 2);
        CMedGroup* part = mng.GetGroupList().GetHead();
        EXPECT_EQ(static_cast<size_t>(part->GetItemList().GetCount()), c.itemsLeft);
        // BODY01 is the default item and must be absent when the body has an item of its own.
        EXPECT_EQ(Find(mng, "BODY01") != nullptr, c.defaultItem);
        // Adding the default item is reported with message 463, but the load still succeeds.
        EXPECT_EQ(Messages(), c.defaultItem ? std::vector<UINT>{463} : std::vector<UINT>{});
    }
}

// Two tables in one test: first how the format bytes map to a format type, then how grid, output
// name and bar-code settings reach their targets.
TEST(FormLoad, FormatTypeGridAndSettings) {
    const struct {
        // Byte 912 gives the type in four rows. In the row where it is 0, byte 258 decides
        // instead, and 3 there has the same outcome as 2 in byte 912.
        BYTE kind912, kind258;
        int format, den;
    } formats[] = {{3, 0, 2, 0}, {2, 0, 2, 1}, {1, 0, 1, 1}, {0, 3, 2, 1}, {4, 0, 4, 1}};
    for (const auto& f : formats) {
        // Folds both bytes into one number for the trace: 30, 20, 10, 3 and 40.
        SCOPED_TRACE(static_cast<int>(f.kind912) * 10 + f.kind258);
        Area a;
        a.Const().SetByte(912, f.kind912);
        a.Const().SetByte(258, f.kind258);
        a.Partition("PART", {});
        const std::string path = PathOf("format.pmd");
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        ASSERT_EQ(Load(mng, path), 1) << mng.GetErrDetail();
        EXPECT_EQ(mng.GetFormatType(), f.format);
        EXPECT_EQ(mng.GetDenType(), f.den);
        // The repeat data exists for types 2 and 4 and must be null for type 1.
        EXPECT_EQ(mng.GetDenData() != nullptr, f.format == 2 || f.format == 4);
    }

    const struct {
        // The unit decides where the pair 7 x 5 goes: with 1 into the unit size, with 3 into the
        // forced interval, with 2 into neither. The forced interval is 72 x 120 where the pair is
        // not used for it.
        BYTE unit;
        CSize expUnit, force;
    } grids[] = {{1, CSize(7, 5), CSize(72, 120)}, {2, CSize(1, 1), CSize(72, 120)}, {3, CSize(1, 1), CSize(7, 5)}};
    for (const auto& g : grids) {
        SCOPED_TRACE(g.unit);
        Area a;
        tagmedConst& c = a.Const();
        c.SetByte(33, 0x03);
        c.SetByte(896, g.unit);
        c.SetByte(897, 0x40);
        // Byte 905 holds the vertical value 5 and byte 907 the horizontal 7, which come back as
        // CSize(7, 5).
        c.SetByte(905, 5);
        c.SetByte(907, 7);
        c.SetByte(911, 2);
        // Bar-code settings with proportion, gap and FNC1 characters.
        c.SetByte(420, 0xC1);
        // The two proportion bytes become two digits each, 1 and 3 giving "0103".
        c.SetByte(422, 1);
        c.SetByte(423, 3);
        c.SetWord(424, 12);
        // The two FNC1 characters are separate bytes here and one string, "AB", in the model.
        c.SetByte(428, 'A');
        c.SetByte(429, 'B');
        // The head goes in first and the eight characters directly behind it; its 0x02 is what
        // LoadFile returns in the flag.
        a.Put(smd::kSlotOutName, medOutName{12, 0x02, 0});
        a.Put(smd::kSlotOutName, "TEXT1234", 8);
        a.Partition("PART", {});
        const std::string path = PathOf("grid.pmd");
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        CGrid grid;
        // Starts the unit at 1 x 1, so that rows expecting 1 x 1 show a value the loader left
        // alone.
        grid.SetExpUnit(1, 1);
        unsigned char flag = 0;
        CString text;
        CTypedPtrList<CPtrList, COvdItemGraph*> lines;
        // Called directly, as the Load helper would discard the grid, flag and text checked below.
        ASSERT_EQ(mng.LoadFile(path.c_str(), grid, flag, text, lines, 1), 1);
        EXPECT_EQ(grid.m_display, 0);
        EXPECT_EQ(grid.m_force, 1);
        EXPECT_EQ(grid.GetExpUnit(), g.expUnit);
        EXPECT_EQ(grid.GetForceInterval(), g.force);
        EXPECT_EQ(mng.GetCursorSet(), 2);
        EXPECT_EQ(flag, 0x02);
        EXPECT_EQ(text, "TEXT1234");
        EXPECT_EQ(mng.GetBarChkBarcode(), 1);
        EXPECT_EQ(mng.GetBarQuietZone(), 1);
        EXPECT_EQ(mng.GetBarDrawQuietZone(), 1);
        EXPECT_EQ(mng.GetBarElementProportion(), "0103");
        EXPECT_EQ(mng.GetBarCharGap(), 12);
        EXPECT_EQ(mng.GetBarFuncCharFnc1(), "AB");
    }
}

// The first length byte tells whether background colours follow the foreground ones, so both
// lengths are tried with the same foreground entries.
TEST(FormLoad, ColoursFollowTheTableLength) {
    for (WORD length : {smd::kColorTblLength, smd::kColorTblBackLength}) {
        SCOPED_TRACE(length);
        Area a;
        std::vector<BYTE> table(length + 4, 0);
        table[0] = static_cast<BYTE>(length);
        for (int k = 0; k < 16; ++k) {
            // Entries are four bytes apart with red at 5 and green at 6. Entry 3 has red 3 in byte
            // 17 and green 0x10 in byte 18, which reads as 0x1003.
            table[5 + 4 * k] = static_cast<BYTE>(k);
            table[6 + 4 * k] = 0x10;
            // The background block starts 64 bytes later, after sixteen entries; it is filled only
            // if the table is long enough to announce it.
            if (length >= 132) table[69 + 4 * k] = 0x20;
        }
        a.Slot(smd::kSlotColor) = table;
        a.Partition("PART", {});
        const std::string path = PathOf("colours.pmd");
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        ASSERT_EQ(Load(mng, path), 1);
        // Code 0x83 leads to entry 3 of the table, but its place in the model's arrays has to be
        // asked for, not assumed.
        const int index = ColorCodeToIndex(0x83);
        EXPECT_EQ(mng.GetMedColorHead()[index], 0x1003u);
        // A short table must leave the background at 0.
        EXPECT_EQ(mng.GetBackColorHead()[index], length >= 132 ? 0x20u : 0u);
    }
}

// Covers three things at level 130: a body given as a repeated record, add-on links of bar codes
// that do and do not resolve, and graphics that belong to the whole form.
TEST(FormLoad, BodyRecordAddonsAndFormLines) {
    Area a;
    a.Const().SetByte(912, 2);
    a.Const().SetByte(MEDCONST_LEVEL, 130);
    // The level is held twice, in the constants and in the member that Write hands to the
    // converter, so both are changed together.
    a.m_level = 130;
    a.LongName("BODY01", "\x83\x7B\x83\x66\x83\x42");
    a.LongName("ITEM01", "Item");
    a.LongName("ADD001", "Addon");
    const auto item = a.Item("ITEM01", 0x01, 400, 600);
    // The add-on value is a byte offset into the record table. With 24 bytes an entry, 48 is the
    // third record, ADD001, and 72 on the next line is the fourth, NONE01.
    const auto bar = a.Bar("BAR001", 7, 400, 1600, 0x80, 48);
    const auto missing = a.Bar("BAR002", 7, 400, 2000, 0x80, 72);
    a.Partition("COLUMN", {item, bar, missing});
    // The repeat count 2 of this group becomes the count of the repeat data; ITEM01 at level 2 is
    // its member.
    a.Record("BODY01", RECTYPE_GROUP, 1, 2);
    a.Record("ITEM01", 0x01, 2);
    // ADD001 has a record and a long name but no place in the partition; the bar code reaches it
    // through the record alone.
    a.Record("ADD001", RECTYPE_GROUP, 1);
    a.Record("NONE01", RECTYPE_GROUP, 1, 0, 9);  // names an item that does not exist
    a.Record("BAR001", 0x01, 1);
    a.Record("BAR002", 0x01, 1);
    // Form-wide lines: slot 28 without its index.
    a.Put(smd::kSlotGraph, tagmedPrtLine{0, 0x00, 0x40, 0, 3, 5, 10});
    a.Put(smd::kSlotGraph, tagmedHatch{0, 0x10, 0, 0, 1, 1, 2, 2});
    // This single byte follows the two graphics and must not turn into a third; the list is
    // expected to hold two.
    a.Put(smd::kSlotGraph, BYTE{0x70});
    const std::string path = PathOf("body.pmd");
    ASSERT_TRUE(a.Write(path));
    CManageMedItm mng;
    // LoadFile is called directly because Load would free the lines before they could be counted.
    CGrid grid;
    unsigned char flag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    ASSERT_EQ(mng.LoadFile(path.c_str(), grid, flag, text, lines, 1), 1) << mng.GetErrDetail();
    EXPECT_EQ(lines.GetCount(), 2);
    while (!lines.IsEmpty()) delete lines.RemoveHead();

    // The body is looked up under the name in string resource 228.
    CMedItem* body = Find(mng, MyLoadString(228));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(static_cast<CMedItemRec*>(body)->IsBody(), 1);
    ASSERT_NE(mng.GetDenData(), nullptr);
    EXPECT_EQ(mng.GetDenData()->m_count, 2);
    // The item lies at y 300 - font size + 1: the body starts 8 above it.
    EXPECT_EQ(mng.GetDenData()->m_strpos, Find(mng, "Item")->GetItmPos().y - 8);
    EXPECT_EQ(mng.GetGroupList().GetHead()->GetName(), "COLUMN");

    auto* resolved = static_cast<CMedItemBar*>(Find(mng, "[BAR001"));
    // Stops the test on null, since the add-on is read through this pointer next.
    ASSERT_NE(resolved->GetAddonItem(), nullptr);
    EXPECT_EQ(resolved->GetAddonItem()->GetItemName(), "Addon");
    EXPECT_EQ(resolved->GetAddonItem()->IsAddon(), 1);
    auto* unresolved = static_cast<CMedItemBar*>(Find(mng, "[BAR002"));
    // A link to a record without an item leaves the pointer null, while the bar code stays marked
    // as having an add-on. Code that sees the mark still has to check the pointer.
    EXPECT_EQ(unresolved->GetAddonItem(), nullptr);
    EXPECT_EQ(unresolved->IsAddon(), 1);
}

// The same level 5 form is written three times with different format flags, and the name of the
// first partition reveals which loader ran.
TEST(FormLoad, OlderLevelRouting) {
    // Format flags of an older level: 0x20 is refused, 0x60 goes to the
    // current-level loader, bit 5 clear to the older one.
    const struct {
        // With 0x60 the written partition "PART" is read. With 0x00 the name comes from string
        // resource 226, so the written partition is not the one at the head. The refused case has
        // no name to compare.
        BYTE flags;
        int result;
        std::vector<UINT> messages;
        const char* firstPartition;
    } cases[] = {{0x20, 0, {102}, nullptr}, {0x60, 1, {}, "PART"}, {0x00, 1, {}, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Area a(5, 80, 66);
        a.Const().SetByte(MEDCONST_FLAG36, c.flags);
        // Clears the value the default form sets in byte 56.
        a.Const().SetByte(56, 0);
        a.Partition("PART", {});
        const std::string path = PathOf("routing.pmd");
        ASSERT_TRUE(a.Write(path));
        CManageMedItm mng;
        plat::msgseam::Clear();
        EXPECT_EQ(Load(mng, path), c.result);
        // The refusal must give 102 and nothing else; the two loads must stay silent.
        EXPECT_EQ(Messages(), c.messages);
        if (c.result == 1) {
            const CString expected = c.firstPartition != nullptr ? CString(c.firstPartition) : CString(MyLoadString(226));
            EXPECT_EQ(mng.GetGroupList().GetHead()->GetName(), expected);
        }
    }
}

// For type 5 the name of a partition decides both its place and its kind, whatever order the file
// has.
TEST(FormLoad, FormatTypeFiveOrdersItsPartitionsByName) {
    Area a;
    a.Const().SetByte(912, 5);
    // The prefixes are taken from the string resources and not spelled out, so the test follows
    // the loaded resources.
    const CString de = MyLoadString(475), ph = MyLoadString(473), ch = MyLoadString(474), cf = MyLoadString(476);
    // Written deliberately out of order. "XX" matches none of the prefixes, and a digit after a
    // prefix still counts as a match.
    for (const CString& name : {de, ph, CString("XX"), cf + "2", ch + "1", de + "1"}) a.Partition(name, {});
    const std::string path = PathOf("type5.pmd");
    ASSERT_TRUE(a.Write(path));
    CManageMedItm mng;
    ASSERT_EQ(Load(mng, path), 1) << mng.GetErrDetail();
    // Name and kind are compared together, so a partition in the right place with the wrong kind
    // fails too.
    std::vector<std::pair<CString, int>> order;
    for (POSITION pos = mng.GetGroupList().GetHeadPosition(); pos;) {
        CMedGroup* group = mng.GetGroupList().GetNext(pos);
        order.emplace_back(group->GetName(), group->GetPartKind());
    }
    // Six partitions were written and five are expected, "XX" being dropped. The two detail
    // partitions keep the order they had in the file.
    const std::vector<std::pair<CString, int>> expected = {
        {ph, PARTKIND_PAGEHEAD}, {ch + "1", PARTKIND_CTRLHEAD}, {de, PARTKIND_DETAIL},
        {de + "1", PARTKIND_DETAIL}, {cf + "2", PARTKIND_CTRLFOOT}};
    EXPECT_EQ(order, expected);
}

namespace {

// A side file that holds one repeated literal with one copy.
class RepeatSideFile : public CFormSideFile {
public:
    // Plays the part of reading a side file by adding one entry to the manager's list. The entry
    // is handed over as a bare pointer and not freed here.
    int LoadStatic(CManageMedItm& mng, CPsfio&, const char*) override {
        auto* data = new CLtrRepData;
        // The base and its copies are named by plain codes, without the bracket used when looking
        // items up.
        data->m_name = "LIT001";
        data->m_count = 4;
        data->m_height = 120;
        data->m_itemList.AddTail("LIT002");
        mng.GetLtrRepList().AddTail(data);
        return 1;
    }
    // Counts its calls, which lets the test tell whether the loader came here at all and how
    // often.
    void ApplyAfterLoad(CManageMedItm&, CPsfio&) override { ++applied; }
    int applied = 0;
};

}  // namespace

// Loads one file twice, with and without the side file, to show that the repeat comes from the
// side file and not from the form.
TEST(FormLoad, RepeatedLiteralsFromTheSideFile) {
    Area a;
    const auto base = a.Literal("LIT001", "Base", 200, 400);
    // The copy is 240 below its base, which is 120 after halving and so equals the repeat height
    // in the side file entry.
    const auto copy = a.Literal("LIT002", "Copy", 200, 640);
    a.Partition("PART", {base, copy});
    const std::string path = PathOf("repeat.pmd");
    ASSERT_TRUE(a.Write(path));
    for (int read : {1, 0}) {
        SCOPED_TRACE(read);
        RepeatSideFile side;
        // The side file is a global setting and this one lives for a single pass, so the previous
        // one is kept and put back after the load.
        CFormSideFile* before = SetFormSideFile(&side);
        CManageMedItm mng;
        ASSERT_EQ(Load(mng, path, read), 1) << mng.GetErrDetail();
        SetFormSideFile(before);
        // Expects exactly one call with reading on and none with it off.
        EXPECT_EQ(side.applied, read);
        CMedItem* lit = Find(mng, "[LIT001");
        ASSERT_NE(lit, nullptr);
        // With the side file the copy is not made: its base repeats instead.
        EXPECT_EQ(Find(mng, "[LIT002") == nullptr, read == 1);
        // Base and copy become one literal with the count 4 from the side file; without it both
        // literals stand alone and the count is 0.
        EXPECT_EQ(lit->GetRepcnt(), read ? 4 : 0);
        if (read) {
            EXPECT_EQ(lit->GetReph(), 120);
        }
    }
}
