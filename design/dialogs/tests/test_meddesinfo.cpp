// The form-definition property data: its exchange with the initial values,
// group by group and both ways, and the partition lists it owns.
#include <gtest/gtest.h>

#include <cstring>

#include "initvalue.h"
#include "meddesinfo.h"
#include "registrydata.h"

namespace {

// Full keys for the two sections: the form's own entries and the overlay's. Several entry names,
// such as "Size" and "UnderLine Type", occur in both.
CString Med(const char* entry) { return CString("Initial Value\\MedConst\\") + entry; }
CString Ovd(const char* entry) { return CString("Initial Value\\OvdConst\\") + entry; }

int Int(const CRegistryData& r, const CString& key) {
    int v = -99999;
    EXPECT_TRUE(r.GetData(key, v)) << static_cast<LPCSTR>(key);
    return v;
}

TEST(MedDesInfo, InitialValuesAndOwnedPartitionLists) {
    CMedDesInfo info;
    // -1 means that nothing is chosen yet; reading a "Paper Size" entry sets the index.
    EXPECT_EQ(info.m_nPaperIndex, -1);
    EXPECT_EQ(info.m_nCmpctType, -1);
    EXPECT_EQ(info.GetMode(), 1);
    EXPECT_EQ(info.GetDenType(), 1);
    EXPECT_FALSE(info.IsReset());
    EXPECT_EQ(info.GetFontList(), nullptr);
    // The arguments are the name, the value and the fixed flag, as the page header's checks show.
    // The lists hold pointers to entries that belong to the object, so the test deletes none.
    info.AddDetailPart("DE1", 500, 0);
    info.AddPageHeaderPart("PH", 720, 1);
    info.AddCtrlFooterPart("CF1", 300, 0);
    info.AddPageFooterPart("PF", 9000, 1);
    ASSERT_EQ(info.GetDetailPartList()->GetCount(), 1);
    const tagPartPos* ph = info.GetPageHeaderPartList()->GetHead();
    EXPECT_EQ(ph->name, CString("PH"));
    EXPECT_EQ(ph->value, 720);
    EXPECT_EQ(ph->fixed, 1);
    EXPECT_EQ(info.GetPageFooterPartList()->GetHead()->value, 9000);
    EXPECT_EQ(info.GetCtrlFooterPartList()->GetCount(), 1);

    unsigned char block[1024];
    // Multiplying by 7 gives 256 different bytes before the pattern repeats, so a copy shifted by
    // a few bytes would not compare equal. Byte 3 is 21.
    for (int i = 0; i < 1024; ++i) block[i] = static_cast<unsigned char>(i * 7);
    // FALSE copies into the object and TRUE out of it, the same sense as in the Exchange methods,
    // where FALSE reads the store and TRUE writes it.
    info.CopyMedConst(block, FALSE);
    EXPECT_EQ(info.GetMedConst()->Byte(3), 21);
    unsigned char out[1024] = {};
    info.CopyMedConst(out, TRUE);
    EXPECT_EQ(0, std::memcmp(block, out, sizeof out));

    CBlockInfo blocks;
    blocks.SetBlock(1);
    blocks.SetBlockCnt(4);
    info.CopyBlockInfo(&blocks, FALSE);
    EXPECT_EQ(info.GetBlockInfo()->GetBlockCnt(), 4);
    CBlockInfo back;
    info.CopyBlockInfo(&back, TRUE);
    EXPECT_EQ(back.IsBlock(), 1);
}

// Reading "Paper Size": the paper byte, the paper list's index and the hopper.
TEST(MedDesInfoPaper, PaperCodesGiveTheListIndexAndTheHopper) {
    struct Case {
        int stored, byte60, paperIndex, hopperIndex;
    };
    // The low five bits are the paper and the top three the hopper: 0x24 is paper 4 with hopper
    // index 1, and 0xE4 has 7 on top, which gives index 5. Codes 14 and 15 both give byte 15; the
    // list index, 6 or 9, tells them apart.
    const Case cases[] = {
        {14, 15, 6, 0},     {4, 4, 1, 0}, {0x24, 0x24, 1, 1}, {0xE4, 0xE4, 1, 5},
        {0x84, 0x84, 1, 4}, {3, 3, 0, 0}, {20, 20, 4, 0},     {21, 21, 5, 0},
        {7, 7, 7, 0},       {8, 8, 8, 0}, {15, 15, 9, 0},     {0x66, 0x66, 3, 3},
    };
    for (const Case& c : cases) {
        CRegistryData store;
        store.SetData(Med("Paper Size"), c.stored);
        CMedDesInfo info;
        info.ExchangePaper(&store, FALSE);
        EXPECT_EQ(info.GetMedConst()->Byte(60), c.byte60) << c.stored;
        EXPECT_EQ(info.m_nPaperIndex, c.paperIndex) << c.stored;
        EXPECT_EQ(info.m_nHopperIndex, c.hopperIndex) << c.stored;
    }
    // The postcard goes back as 14.
    CRegistryData store;
    store.SetData(Med("Paper Size"), 14);
    CMedDesInfo info;
    info.ExchangePaper(&store, FALSE);
    CRegistryData saved;
    // Byte 60 now holds 15, so writing that byte back as it is would turn the postcard into
    // another paper.
    info.ExchangePaper(&saved, TRUE);
    EXPECT_EQ(Int(saved, Med("Paper Size")), 14);
}

TEST(MedDesInfoPaper, MergesOrientationSideAndSizesBothWays) {
    CRegistryData store;
    // A stored value other than 0 or 1: byte 61 and the index both come out as 1.
    store.SetData(Med("Paper Orientation"), 5);
    store.SetData(Med("Print Side"), 128);
    store.SetData(Med("Size"), CSize(11000, -200));
    store.SetData(Med("Custom Size"), CSize(3000, 4000));
    store.SetData(Med("Pitch"), static_cast<unsigned short>(240));
    store.SetData(Med("UnderLine Type"), 0x80);
    store.SetData(Med("Separator 1"), ',');
    CMedDesInfo info;
    tagmedConst& c = *info.GetMedConst();
    // Bits set beforehand show what the merge replaces. The side owns the top two bits of byte 59:
    // 0x7F becomes 0xBF, with 0x40 cleared, 0x80 set and the low six bits kept.
    c.SetByte(59, 0x3F | 0x40);
    c.SetByte(28, 0xFF);
    c.SetByte(29, 0xFF);
    // The underline owns just the top bit of byte 54, so 0x12 becomes 0x92.
    c.SetByte(54, 0x12);
    info.ExchangePaper(&store, FALSE);
    EXPECT_EQ(c.Byte(61), 1);
    EXPECT_EQ(info.m_nOrientIndex, 1);
    EXPECT_EQ(c.Byte(59), 0x80 | 0x3F);
    EXPECT_EQ(info.m_nSideIndex, 2);
    EXPECT_EQ(c.Byte(28), 0xFB);  // no "Control Separation": bit 2 cleared only
    EXPECT_EQ(c.Byte(29), 0xF7);  // no "Mix 2Byte"
    EXPECT_EQ(c.Byte(54), 0x92);
    // Word gives an unsigned value, so the negative height needs the cast to short. The height
    // lies before the width: word 20, then word 22.
    EXPECT_EQ(static_cast<short>(c.Word(20)), -200);
    EXPECT_EQ(c.Word(22), 11000);
    EXPECT_EQ(c.Word(386), 3000);
    EXPECT_EQ(c.Word(384), 4000);
    EXPECT_EQ(c.Word(256), 240);
    EXPECT_EQ(c.Byte(30), ',');

    CRegistryData saved;
    info.ExchangeRegistry(&saved, TRUE);
    CSize size;
    ASSERT_TRUE(saved.GetData(Med("Size"), size));
    EXPECT_EQ(size, CSize(11000, -200));
    EXPECT_EQ(Int(saved, Med("Print Side")), 0x80);
    EXPECT_EQ(Int(saved, Med("UnderLine Type")), 128);
    // The same underline setting is written differently in the two sections: 128 for the form and
    // 1 for the overlay.
    EXPECT_EQ(Int(saved, Ovd("UnderLine Type")), 1);
    EXPECT_EQ(Int(saved, Med("Mix 2Byte")), 0);
    int none = 0;
    // Reading treats the missing "Control Separation" as off and clears its bit, but saving writes
    // no entry for it.
    EXPECT_FALSE(saved.GetData(Med("Control Separation"), none));
}

TEST(MedDesInfoZoom, BitTwoOfTheFlagsIsTheOrOfBindAndZoom) {
    CRegistryData store;
    store.SetData(Med("Start Position Control"), 0);
    // Bits 0x04, 0x02 and 0x10, together 0x16. The start position control stored above is 0, so
    // the 0x04 in the flags comes from this entry alone.
    store.SetData(Med("Zoom Control"), 0x04 | 0x02 | 0x10);
    store.SetData(Med("Start Position"), CPoint(30, 40));
    store.SetData(Med("Print Size"), CSize(5000, 6000));
    store.SetData(Med("Zoom"), 80);
    CMedDesInfo info;
    tagmedConst& c = *info.GetMedConst();
    // 0xE1 sets the bits outside 0x1E, the part of byte 71 that the two control entries own; they
    // must survive the merge, which gives 0xF7.
    c.SetByte(71, 0xE1);
    info.ExchangeRegistry(&store, FALSE);
    EXPECT_EQ(c.Byte(71), 0xE1 | 0x04 | 0x02 | 0x10);
    EXPECT_EQ(c.Word(154), 30);
    EXPECT_EQ(c.Word(152), 40);
    EXPECT_EQ(c.Word(110), 5000);
    EXPECT_EQ(c.Word(108), 6000);
    EXPECT_EQ(c.Byte(96), 80);

    CRegistryData saved;
    info.ExchangeRegistry(&saved, TRUE);
    EXPECT_EQ(Int(saved, Med("Zoom Control")), 0x16);
    // It was stored as 0 but comes back as 0x04: both entries share that bit, and once merged it
    // cannot be traced to one of them.
    EXPECT_EQ(Int(saved, Med("Start Position Control")), 0x04);
    CPoint origin;
    ASSERT_TRUE(saved.GetData(Med("Start Position"), origin));
    EXPECT_EQ(origin, CPoint(30, 40));
}

TEST(MedDesInfoBlock, WidthsOfTheCountOnlyAndTheStartsRecomputed) {
    CMedDesInfo info;
    info.GetMedConst()->SetWord(22, 9000);
    CBlockInfo* blocks = info.GetBlockInfo();
    blocks->SetBlock(1);
    blocks->SetBlockCnt(3);
    blocks->SetSameBlock(0);
    for (int i = 0; i < 3; ++i) blocks->SetBlockWidthRW(i, 1000 * (i + 1));
    // Turns the widths 1000, 2000 and 3000 into start positions within 9000. The third block gets
    // what the first two leave, 9000 - 3000 = 6000, not the 3000 set above.
    blocks->Width2Pos(9000);
    CRegistryData saved;
    info.ExchangeBlock(&saved, TRUE);
    EXPECT_EQ(Int(saved, Med("Block")), 1);
    EXPECT_EQ(Int(saved, Med("BLock Count")), 3);
    // The last block takes the rest of the print width.
    const int widths[3] = {1000, 2000, 6000};
    for (int i = 0; i < 3; ++i) {
        CString key;
        key.Format("Initial Value\\MedConst\\BLock Width %d", i);
        EXPECT_EQ(Int(saved, key), widths[i]);
    }
    // Widths are numbered from 0, so three blocks end at "BLock Width 2".
    int none = 0;
    EXPECT_FALSE(saved.GetData(Med("BLock Width 3"), none));

    CMedDesInfo read;
    // The print width is not among the block entries, so it has to be in word 22 before the
    // exchange works out the starts again.
    read.GetMedConst()->SetWord(22, 9000);
    read.ExchangeBlock(&saved, FALSE);
    EXPECT_EQ(read.GetBlockInfo()->GetBlockCnt(), 3);
    EXPECT_EQ(read.GetBlockInfo()->GetBlockStart(1), blocks->GetBlockStart(1));
    EXPECT_EQ(read.GetBlockInfo()->GetBlockStart(2), blocks->GetBlockStart(2));

    // Blocks off: only "Block" is written.
    CMedDesInfo off;
    CRegistryData offStore;
    off.ExchangeBlock(&offStore, TRUE);
    EXPECT_EQ(offStore.GetIntCount(), 1);
}

TEST(MedDesInfoOverlayAndBarcode, BothWays) {
    CInitValue init;
    init.SetDefault();
    CMedDesInfo info;
    info.ExchangeRegistry(&init.m_regInit, FALSE);
    EXPECT_EQ(info.GetBarElementProportion(), CString("0103"));
    EXPECT_EQ(info.GetBarFuncCharFnc1(), CString("FB"));
    EXPECT_EQ(info.GetPrtPaper(), 4);
    EXPECT_GT(info.GetWidthSize(), 0);
    // The defaults have paper code 4, which is index 1 in the paper list, and print side 192,
    // whose top two bits give index 3.
    EXPECT_EQ(info.m_nPaperIndex, 1);
    EXPECT_EQ(info.m_nSideIndex, 3);

    info.SetBarCharGap(7);
    info.SetBarDrawQuietZone(1);
    // An empty text must be written as an entry of its own and not be left out. The "x" put in
    // before reading shows that the empty text really came from the store.
    info.SetBarFuncCharFnc1("");
    info.SetWidthSize(1234);
    info.SetHightSize(-5);
    info.SetPrtMode(1);
    CRegistryData saved;
    info.ExchangeRegistry(&saved, TRUE);
    EXPECT_EQ(Int(saved, Med("Barcode CharGap")), 7);
    EXPECT_EQ(Int(saved, Med("Barcode QuietZone")), 1);
    CString fnc = "x";
    ASSERT_TRUE(saved.GetData(Med("Barcode FNC1"), fnc));
    EXPECT_TRUE(fnc.IsEmpty());
    CSize size;
    ASSERT_TRUE(saved.GetData(Ovd("Size"), size));
    EXPECT_EQ(size, CSize(1234, -5));
    // The print mode set above is saved as the overlay's "Paper Orientation".
    EXPECT_EQ(Int(saved, Ovd("Paper Orientation")), 1);
    EXPECT_EQ(Int(saved, Ovd("UnderLine Type")), 0);
}

TEST(MedDesInfo, AnEmptyStoreLeavesEveryPlainTargetAlone) {
    CMedDesInfo info;
    tagmedConst& c = *info.GetMedConst();
    // With all bits set, any bit that a merge clears shows up in the checks below.
    for (int i = 0; i < 1024; ++i) c.SetByte(i, 0xFF);
    info.m_nPaperKind = 3;
    info.m_strPrtPaperName = "A4 Plain";
    info.SetWidthSize(100);
    info.SetBarCharGap(9);
    CRegistryData empty;
    EXPECT_EQ(info.ExchangeRegistry(&empty, FALSE), 1);
    EXPECT_EQ(info.m_nPaperKind, 3);
    EXPECT_EQ(info.m_strPrtPaperName, CString("A4 Plain"));
    // Without a "Paper Size" entry the list index is not worked out, although byte 60 holds a
    // value.
    EXPECT_EQ(info.m_nPaperIndex, -1);
    EXPECT_EQ(info.GetWidthSize(), 100);
    EXPECT_EQ(info.GetBarCharGap(), 9);
    EXPECT_EQ(c.Word(22), 0xFFFF);
    EXPECT_EQ(c.Byte(60), 0xFF);
    EXPECT_EQ(c.Byte(96), 0xFF);
    // The merges own their bits even without an entry.
    EXPECT_EQ(c.Byte(54), 0x7F);
    // 0xFF less 0x1E, the bits of the two control entries. In the same way byte 54 loses its top
    // bit and byte 59 its top two.
    EXPECT_EQ(c.Byte(71), 0xE1);
    EXPECT_EQ(c.Byte(59), 0x3F);
    // Reading must not add the missing entries to the store it was given.
    EXPECT_EQ(empty.GetIntCount() + empty.GetTextCount(), 0);
}

}  // namespace
