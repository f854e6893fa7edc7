// Page blocks with their block record, the body grid, the forms-control table
// of older definitions, the free disk-space check, repeated literals and
// layout output entries.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "blockinfo.h"
#include "fcdata.h"
#include "ltrrepdata.h"
#include "medtextkinds.h"
#include "plat/msgseam.h"
#include "posoutinfo.h"

namespace {

using Bytes = std::array<unsigned char, sizeof(tagDangInf)>;

// Fills the record with 0xCC first, so a byte that GetContent leaves alone stays 0xCC and breaks
// the comparison with the expected bytes. Returning an array of the record's full size lets the
// tests compare whole records with one ==.
Bytes RecordOf(const CBlockInfo& blocks) {
    tagDangInf record;
    std::memset(&record, 0xCC, sizeof record);  // every byte must be written
    blocks.GetContent(&record);
    Bytes bytes;
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// Each case goes object to bytes to a second object and back to bytes, so a field lost in either
// direction shows up in one of the comparisons.
TEST(BlockRecord, WrittenAndReadBackByteForByte) {
    struct Case {
        const char* what;
        int same;
        unsigned short count;
        Bytes bytes;
    };
    // The first byte grows by 8 for each block in the record: 24 for one, 40 for three, 96 for
    // ten. With equal widths the flag byte is 0x80 and the count byte stays 1 although the object
    // holds 4. Array elements not listed are zero, so the rest of the record must be zero too.
    const Case cases[] = {
        {"defaults", 0, 1, {24, 0x00, 1, 0}},
        {"three blocks", 0, 3, {40, 0x00, 3, 0}},
        {"ten blocks", 0, 10, {96, 0x00, 10, 0}},
        {"equal widths keep one entry", 1, 4, {24, 0x80, 1, 0}},
    };
    for (const Case& c : cases) {
        CBlockInfo blocks;
        blocks.SetSameBlock(c.same);
        blocks.SetBlockCnt(c.count);
        const Bytes written = RecordOf(blocks);
        EXPECT_EQ(written, c.bytes) << c.what;

        CBlockInfo back;
        back.SetBlockCnt(c.count);  // the reader gives equal widths the form's own count
        tagDangInf record;
        std::memcpy(&record, written.data(), sizeof record);
        back.SetContent(&record);
        EXPECT_EQ(back.IsSameBlock(), c.same) << c.what;
        EXPECT_EQ(back.GetBlockCnt(), c.count) << c.what;
        // Writing the second object again also compares the bytes that have no getter checked
        // here.
        EXPECT_EQ(RecordOf(back), written) << c.what;
    }
}

// The record says 2 but carries the equal-widths flag, so the 6 set beforehand must survive
// SetContent. A reader therefore has to set the count itself.
TEST(BlockRecord, EqualWidthsLeaveTheCount) {
    CBlockInfo blocks;
    blocks.SetBlockCnt(6);
    tagDangInf record{};
    record.flags = DANG_SAMEWIDTH;
    record.count = 2;
    blocks.SetContent(&record);
    EXPECT_EQ(blocks.GetBlockCnt(), 6);
    EXPECT_EQ(blocks.IsSameBlock(), 1);
}

TEST(Blocks, CountStartsAndWidths) {
    CBlockInfo blocks;
    // Valid counts run from 1 to 10; just outside on either side, the count is still 1 afterwards.
    for (unsigned short n : {0, 11}) {
        blocks.SetBlockCnt(n);
        EXPECT_EQ(blocks.GetBlockCnt(), 1) << n;
    }
    blocks.SetBlockCnt(3);
    blocks.SetBlockWidthRW(0, 100);
    blocks.SetBlockWidthRW(1, 250);
    blocks.SetBlockWidthRW(2, 400);
    blocks.SetBlockWidthRW(3, 999);  // outside the count: ignored
    // Turns the widths into starts by adding them up: 0, then 100, then 100 + 250 = 350. It has to
    // follow the width calls, as the starts are read from its result. An index outside the count
    // gives -1.
    blocks.Width2Pos(0);
    EXPECT_EQ(blocks.GetBlockStart(0), 0);
    EXPECT_EQ(blocks.GetBlockStart(1), 100);
    EXPECT_EQ(blocks.GetBlockStart(2), 350);
    EXPECT_EQ(blocks.GetBlockStart(3), -1);
    EXPECT_EQ(blocks.GetBlockStart(-1), -1);
    EXPECT_EQ(blocks.GetBlockWidth(0, 1000), 100);
    EXPECT_EQ(blocks.GetBlockWidth(1, 1000), 250);
    // The 400 set for this block is not used here: 1000 - 350 = 650.
    EXPECT_EQ(blocks.GetBlockWidth(2, 1000), 650);  // the last runs to the total
    EXPECT_EQ(blocks.GetBlockWidth(3, 1000), -1);

    CBlockInfo same;
    same.SetSameBlock(1);
    same.SetBlockCnt(10);
    // Setting the count alone leaves the starts at 0; they are filled in only by Width2Pos further
    // down.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(same.GetBlockStart(i), 0) << i;
    // 5 / 10 is 0 in whole numbers and is raised to 1, while 1000 / 10 gives 100 for the last
    // block as well.
    EXPECT_EQ(same.GetBlockWidth(0, 5), 1);  // never a width of 0
    EXPECT_EQ(same.GetBlockWidth(9, 1000), 100);
    // Block 0 sets the width of all ten, so block 9 starts at 9 * 80 = 720. Had the 999 counted,
    // that start would be larger.
    same.SetBlockWidthRW(0, 80);
    same.SetBlockWidthRW(4, 999);  // not used with equal widths
    same.Width2Pos(0);
    EXPECT_EQ(same.GetBlockStart(1), 80);
    EXPECT_EQ(same.GetBlockStart(9), 720);

    // The start is read without calling Width2Pos on the copy, so Copy has to bring the computed
    // starts along.
    CBlockInfo copy;
    copy.Copy(&blocks);
    EXPECT_EQ(RecordOf(copy), RecordOf(blocks));
    EXPECT_EQ(copy.GetBlockStart(2), 350);
}

// The sum is kept in 16 bits: 0xFFF0 + 0x20 is 0x10010, of which 0x10 remains.
TEST(BodyGrid, FootStartWraps) {
    CDenData den;
    EXPECT_EQ(den.GetTailStrPos(), 0);
    den.m_strpos = 1000;
    den.m_len = 2000;
    EXPECT_EQ(den.GetTailStrPos(), 3000);
    den.m_strpos = 0xFFF0;
    den.m_len = 0x20;
    EXPECT_EQ(den.GetTailStrPos(), 0x10);
}

TEST(FormsControl, PitchesAndLines) {
    CFcdata fcd;
    EXPECT_EQ(fcd.GetLineCount(), 256);
    EXPECT_EQ(fcd.GetYfld(3), 720);  // 6 lines per inch
    fcd.SetPitch(5);
    EXPECT_EQ(fcd.GetYpitch(0), 180);
    EXPECT_EQ(fcd.GetYpitch(255), 180);
    EXPECT_EQ(fcd.GetYpitch(256), 240);  // line 256 keeps its code
    fcd.SetPitch(0);
    EXPECT_EQ(fcd.GetYpitch(10), 240);

    const unsigned char codes[] = {0x00, 0x81, 0x02, 0x8F};
    fcd.SetFcd(codes, 4);
    EXPECT_EQ(fcd.GetLineCount(), 4);
    struct Pitch {
        unsigned short line, x, y;
    };
    for (const Pitch& p : {Pitch{0, 144, 240}, Pitch{1, 120, 180}, Pitch{2, 144, 120}, Pitch{3, 120, 240}}) {
        EXPECT_EQ(fcd.GetXpitch(p.line), p.x) << p.line;
        EXPECT_EQ(fcd.GetYpitch(p.line), p.y) << p.line;
    }
    EXPECT_EQ(fcd.GetYfld(3), 540);
    EXPECT_EQ(fcd.GetHeight(1, 2), 300);
    EXPECT_EQ(fcd.GetHeight(255, 10), 480);  // stops after line 256
    EXPECT_EQ(fcd.GetYSize(2), 420);
    // The count was 4 after SetFcd and no setter ran since, so asking for the size of 2 lines has
    // changed it. The order of these checks matters.
    EXPECT_EQ(fcd.GetLineCount(), 2);

    struct Gyo {
        unsigned short y, line;
    };
    for (const Gyo& g :
         {Gyo{0, 0}, Gyo{239, 0}, Gyo{240, 1}, Gyo{419, 1}, Gyo{420, 2}, Gyo{540, 3}, Gyo{65000, 1}})
        EXPECT_EQ(fcd.GetGyo(g.y), g.line) << g.y;
}

TEST(FormsControl, CountBeyondTheTableIsCut) {
    std::vector<unsigned char> codes(400, 0x01);
    CFcdata fcd;
    fcd.SetFcd(codes.data(), static_cast<unsigned short>(codes.size()));
    EXPECT_EQ(fcd.GetLineCount(), FCD_LINES);
    EXPECT_EQ(fcd.GetYpitch(256), 180);
    fcd.SetFcd(nullptr, 3);  // nothing for no table
    EXPECT_EQ(fcd.GetLineCount(), FCD_LINES);
}

TEST(DiskSpace, EnoughOrUnreadable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string form = dir.path().toStdString() + "/form.pmd";
    std::vector<std::string> log;
    plat::msgseam::SetLogSink([&](std::string_view line) { log.emplace_back(line); });

    EXPECT_EQ(frCheckDiskFreeSpace(form.c_str(), 0), 0);
    EXPECT_EQ(frCheckDiskFreeSpace(form.c_str(), 0x40000), 0);
    EXPECT_TRUE(log.empty());

    // A folder that does not exist: the space cannot be read, saving goes on.
    const std::string missing = dir.path().toStdString() + "/none/form.pmd";
    // The result is 0 here as in the readable cases, so only the log line tells the two apart.
    EXPECT_EQ(frCheckDiskFreeSpace(missing.c_str(), 0x40000), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot be read"), std::string::npos) << log[0];
    // The sink refers to the local vector and is taken away before that goes out of scope.
    plat::msgseam::SetLogSink({});
}

// The five values differ from each other, so two swapped fields would be noticed. Name and list
// are filled before the copy to show that it leaves them alone.
TEST(RepeatedLiteral, CopyItemAtrKeepsNameAndList) {
    CMedItemLtr item;
    item.SetRepdir(2);
    item.SetRepcnt(4);
    item.SetRepw(300);
    item.SetReph(150);
    item.SetReplim(9);
    CLtrRepData rep;
    rep.m_name = "B0001";
    rep.m_itemList.AddTail(CString("B0001001"));
    rep.CopyItemAtr(&item);
    EXPECT_EQ(rep.m_dir, 2);
    EXPECT_EQ(rep.m_count, 4);
    EXPECT_EQ(rep.m_width, 300);
    EXPECT_EQ(rep.m_height, 150);
    EXPECT_EQ(rep.m_limit, 9);
    EXPECT_STREQ(rep.m_name, "B0001");
    EXPECT_EQ(rep.m_itemList.GetCount(), 1);
}

TEST(LayoutEntry, CopiesAllFields) {
    CPosOutInfo entry;
    EXPECT_EQ(entry.GetPage(), 1);
    entry.SetPage(3);
    entry.SetBlockNo(POSBLOCK_ALLVIEW);
    entry.SetBlockRect(CRect(10, 20, 300, 400));
    entry.SetAutoItem(1);
    int partition = 0;  // any address: the entry does not own its partition
    entry.SetMedGroup(reinterpret_cast<CMedGroup*>(&partition));
    // Copy constructor, assignment and Copy are separate routes and must carry the same fields.
    CPosOutInfo copy(entry), assigned, copied;
    assigned = entry;
    copied.Copy(&entry);
    for (const CPosOutInfo* e : {&copy, &assigned, &copied}) {
        EXPECT_EQ(e->GetPage(), 3);
        EXPECT_EQ(e->GetBlockNo(), -2);
        EXPECT_EQ(e->GetBlockRect(), CRect(10, 20, 300, 400));
        EXPECT_EQ(e->IsAutoItem(), 1);
        EXPECT_EQ(e->GetMedGroup(), entry.GetMedGroup());
    }
}

}  // namespace
