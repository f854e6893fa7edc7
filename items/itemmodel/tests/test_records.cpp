// Records of form items byte for byte: written from an item, compared with
// the layout, read back into a new item; and the bounded readers and writers
// of text records, text fields and clipboard blocks.
#include <gtest/gtest.h>

#include <vector>

#include "itemed.h"
#include "itemtesthelp.h"
#include "meditem.h"
#include "medrecords.h"
#include "plat/cstring.h"

using itemtest::Bytes;
using itemtest::Expected;
using itemtest::SameBytes;

namespace {

// An item with every field the records carry set to a distinct value.
void Fill(CMedItem& item) {
    // The form records hold position and frame doubled: (100, 50) appears as 200 and 100, and
    // (300, 40) as 600 and 80. The clipboard record takes the same numbers undoubled. A value
    // changed here has to be changed in the byte tables of each test that calls this function.
    CPoint pos(100, 50);
    CSize frame(300, 40);
    item.SetItmPos(pos);
    item.SetItmFrame(frame);
    item.SetType(0x22);
    item.SetLength(12);
    item.SetItemColor(5);
    item.SetItemName("ITEM01");
    item.SetRecptr(7);
    item.SetFldnum(9);
    item.SetLevel(2);
    item.SetRectype(3);
    item.SetCtlflag(0x40);
    item.SetRepflag(1);
    item.SetRepcnt(5);
    item.SetRepdir(1);
    item.SetRepw(30);
    item.SetReph(40);
    item.SetReplim(2);
    item.SetTabOrder(0x1234);
}

}  // namespace

// Each triple given to Expected is offset, width in bytes and value. The vertical position comes
// first: 50 doubled is 100 at offset 4, then 100 doubled is 200 at offset 6. The length 12 is
// stored as it is.
TEST(FormRecords, FixedRecordsHaveTheirLayout) {
    CMedItem item;
    Fill(item);

    tagmedBasic basic;
    item.GetContent(basic);
    EXPECT_TRUE(SameBytes(
        Bytes(basic),
        Expected(16, {{4, 2, 100}, {6, 2, 200}, {8, 2, 600}, {10, 2, 12}, {12, 2, 7}, {14, 2, 9}})));

    // Unlike the basic record, this one starts with its own size and carries the frame height, 40
    // doubled to 80 at offset 8. The width therefore moves to offset 10, and the recptr 7 stands
    // ahead of the length 12.
    medId id;
    item.GetContent(id);
    EXPECT_TRUE(SameBytes(Bytes(id), Expected(20, {{0, 1, 20},
                                                   {2, 1, 0x20},
                                                   {4, 2, 100},
                                                   {6, 2, 200},
                                                   {8, 2, 80},
                                                   {10, 2, 600},
                                                   {12, 2, 7},
                                                   {14, 2, 12},
                                                   {18, 2, 9}})));

    // Only the size byte differs from the shorter record, 24 instead of 20. The shared fields keep
    // their offsets, and the four extra bytes at the end are expected to be zero.
    medIdEx idEx;
    item.GetContent(idEx);
    EXPECT_TRUE(SameBytes(Bytes(idEx), Expected(24, {{0, 1, 24},
                                                     {2, 1, 0x20},
                                                     {4, 2, 100},
                                                     {6, 2, 200},
                                                     {8, 2, 80},
                                                     {10, 2, 600},
                                                     {12, 2, 7},
                                                     {14, 2, 12},
                                                     {18, 2, 9}})));

    tagmedfix12 fix;
    // The 0xAA fill exposes any byte the writer leaves alone. Although the item has many fields
    // set, the record must end up with its size 28 in byte 0 and zeros everywhere else.
    std::memset(&fix, 0xAA, sizeof(fix));
    item.GetContent(fix);
    EXPECT_TRUE(SameBytes(Bytes(fix), Expected(28, {{0, 1, 28}})));
}

// The position is doubled first and narrowed afterwards. 40000 * 2 is 80000, or 0x13880, and the
// field keeps 0x3880, which is 14464; the value is not clamped to 65535. The vertical position, 1
// doubled to 2, must not be disturbed by the lost high bit.
TEST(FormRecords, DoubledValuesKeepTheirLow16Bits) {
    CMedItem item;
    CPoint pos(40000, 1);  // 80000 does not fit 16 bits
    item.SetItmPos(pos);
    tagmedBasic basic;
    item.GetContent(basic);
    EXPECT_EQ(basic.wPosX, (80000 & 0xFFFF));
    EXPECT_EQ(basic.wPosY, 2);
}

TEST(FormRecords, RecordTableEntryWrittenAndReadBack) {
    CMedItem item;
    Fill(item);
    // The break shows up twice in the record: as 0x10 in byte 9 and as the item's recptr 7 in the
    // last two bytes, which hold blanks when an item has no break.
    item.SetBreak(1);
    medRecTbl rec;
    item.GetContent(rec);
    EXPECT_TRUE(SameBytes(Bytes(rec), Expected(24, {{0, 1, 24},
                                                    {1, 1, 2},
                                                    {2, 2, 12},
                                                    {4, 1, 3},
                                                    {5, 1, 0x40},
                                                    {6, 2, 5},
                                                    {8, 1, 1},
                                                    {9, 1, 0x10},
                                                    {10, 2, 30},
                                                    {12, 2, 40},
                                                    {14, 2, 2},
                                                    {22, 2, 7}})));

    CMedItem back;
    // The type must be set before SetContent, because the reader looks at it when it takes the
    // control flag. With type 0 the 0x40 checked below would be dropped.
    back.SetType(0x22);
    back.SetContent(&rec);
    EXPECT_EQ(back.GetLevel(), 2);
    EXPECT_EQ(back.GetLength(), 12);
    EXPECT_EQ(back.GetRectype(), 3);
    EXPECT_EQ(back.GetCtlflag(), 0x40);
    EXPECT_EQ(back.GetRepcnt(), 5);
    // The repeat flag is derived on reading: a stored count other than zero, here 5, turns it on.
    EXPECT_EQ(back.GetRepflag(), 1);
    EXPECT_EQ(back.GetRepdir(), 1);
    EXPECT_EQ(back.GetExtype(), 0x10);
    EXPECT_EQ(back.IsBreak(), 1);
    EXPECT_EQ(back.GetRepw(), 30);
    EXPECT_EQ(back.GetReph(), 40);
    EXPECT_EQ(back.GetReplim(), 2);

    medRecTbl again;
    // The recptr is set by hand before the second write, so the byte comparison does not depend on
    // the reader restoring it from the break field.
    back.SetRecptr(7);
    back.GetContent(again);
    EXPECT_TRUE(SameBytes(Bytes(again), Bytes(rec)));
}

// A count is written only for a repeated item. The 8 stays in the item while the record gets 0,
// and since the reader takes a zero count as no repeat, the item also reads back as not repeated.
TEST(FormRecords, RecordTableEntryWithoutRepeatOrBreak) {
    CMedItem item;
    item.SetRepcnt(8);  // kept, but not repeated
    medRecTbl rec;
    item.GetContent(rec);
    EXPECT_EQ(rec.wRepcnt, 0);
    EXPECT_EQ(rec.bExtype, 0);
    EXPECT_EQ(rec.wBreakRecptr, 0x2020);  // two blanks
}

TEST(FormRecords, RecordTableReaderRules) {
    struct Case {
        BYTE type;
        BYTE ctl;
        WORD count, repw, reph, limit;
        BYTE extype;
        BYTE wantCtl;
        WORD wantRepw, wantReph, wantLimit;
        int wantRepflag, wantBreak;
    };
    // First row traced: control 0x42 loses 0x02 and keeps 0x40 because the type is 0x22; the pitch
    // 0 is raised to 1 and the pitch 1 stays; the limit 0 is replaced by the count 5; and the
    // count itself turns the repeat flag on. In the other rows a limit above zero is taken
    // unchanged.
    const Case cases[] = {
        {0x22, 0x42, 5, 0, 1, 0, 0, 0x40, 1, 1, 5, 1, 0},     // pitches below 2 become 1, limit the count
        {0x00, 0x42, 0, 7, 9, 3, 0x10, 0x00, 7, 9, 3, 0, 1},  // type 0 loses 0x40; extension 0x10 is a break
        {0x44, 0x03, 2, 2, 2, 0, 0x11, 0x01, 2, 2, 2, 1, 0},  // 0x02 never kept; 0x11 is no break
    };
    for (const Case& c : cases) {
        medRecTbl rec{};
        rec.bCtlflag = c.ctl;
        rec.wRepcnt = c.count;
        rec.wRepw = c.repw;
        rec.wReph = c.reph;
        rec.wReplim = c.limit;
        rec.bExtype = c.extype;
        CMedItem item;
        item.SetType(c.type);
        item.SetContent(&rec);
        EXPECT_EQ(item.GetCtlflag(), c.wantCtl);
        EXPECT_EQ(item.GetRepw(), c.wantRepw);
        EXPECT_EQ(item.GetReph(), c.wantReph);
        EXPECT_EQ(item.GetReplim(), c.wantLimit);
        EXPECT_EQ(item.GetRepflag(), c.wantRepflag);
        EXPECT_EQ(item.IsBreak(), c.wantBreak);
    }
}

// Two writers share one 32-byte record: the item supplies the view, print and tab order fields,
// and the entry bundle adds the entry kind, flags, checks and initial selection. The cases vary
// the input kind because it decides which of the bundle's settings are stored at all.
TEST(FormRecords, EntryAttributesOfTheBaseAndTheEntryBundle) {
    struct Case {
        int view, print;
        BYTE inputKind;
        int readOnly, password, inputChk, maxChk, minChk;
        unsigned minNumber, initSelect;
        std::vector<itemtest::Field> want;
    };
    // Byte 5 combines 0x80 for hidden and 0x40 for not printed, so view 0 with print 0 gives 0xC0.
    // Byte 8 combines 0x80 for read-only, 0x40 for the input check and 0x02 for a password. Byte 9
    // has 0x80 for the maximum check and 0x40 for the minimum check. The minimum 300 is 0x12C, of
    // which 0x2C, or 44, is kept. The initial selection 3 is stored for input kind 1 but not for
    // kind 5.
    const Case cases[] = {
        // read-only wins over password; the minimum number keeps its low byte
        {1,
         1,
         0,
         1,
         1,
         1,
         1,
         1,
         300,
         1,
         {{0, 1, 32}, {4, 1, 1}, {8, 1, 0xC0}, {9, 1, 0xC0}, {10, 1, 44}, {16, 2, 0x1234}}},
        {0, 0, 0, 0, 1, 0, 0, 0, 1, 1, {{0, 1, 32}, {4, 1, 1}, {5, 1, 0xC0}, {8, 1, 0x02}, {16, 2, 0x1234}}},
        {1,
         0,
         1,
         1,
         1,
         0,
         1,
         0,
         1,
         3,
         {{0, 1, 32}, {4, 1, 2}, {5, 1, 0x40}, {9, 1, 0x80}, {16, 2, 0x1234}, {18, 2, 3}}},
        {1, 1, 5, 1, 0, 1, 0, 0, 1, 3, {{0, 1, 32}, {8, 1, 0x40}, {16, 2, 0x1234}}},  // other kinds: checks
                                                                                      // only
    };
    for (const Case& c : cases) {
        CMedItem item;
        Fill(item);
        item.SetViewFlag(c.view);
        item.SetPrintFlag(c.print);
        CItemED ed;
        ed.SetInputKind(c.inputKind);
        ed.SetReadOnly(c.readOnly);
        ed.SetPassword(c.password);
        ed.SetInputChk(c.inputChk);
        ed.SetMaxChk(c.maxChk);
        ed.SetMinChk(c.minChk);
        ed.SetMinNumber(c.minNumber);
        ed.SetInitSelect(c.initSelect);
        tagEdInAttr rec;
        // Filling with 0xAA first means that the two writers between them have to clear every byte
        // they do not use; a leftover 0xAA would fail the comparison with the zero-filled
        // expectation.
        std::memset(&rec, 0xAA, sizeof(rec));
        item.GetContent(rec);
        ed.GetContentED(rec);
        // The expected bytes are built low byte first, so tab order 0x1234 becomes 0x34 at offset
        // 16 and 0x12 at offset 17.
        std::vector<uint8_t> want(32, 0);
        for (const auto& f : c.want)
            for (size_t i = 0; i < f.width; ++i)
                want[f.offset + i] = static_cast<uint8_t>(f.value >> (8 * i));
        EXPECT_TRUE(SameBytes(Bytes(rec), want)) << "input kind " << int(c.inputKind);

        CMedItem back;
        back.SetContent(&rec);
        EXPECT_EQ(back.GetViewFlag(), c.view);
        EXPECT_EQ(back.GetPrintFlag(), c.print);
        EXPECT_EQ(back.GetTabOrder(), 0x1234u);
    }
}

TEST(FormRecords, EntryAttributesReadBack) {
    tagEdInAttr rec{};
    rec.bEntryKind = 1;
    // 0x82 has both the read-only bit 0x80 and the password bit 0x02 set. The reader applies the
    // same precedence as the writer, so only read-only comes out.
    rec.bEntryFlags = 0x82;
    CItemED ed;
    ed.SetContentED(&rec);
    EXPECT_EQ(ed.GetReadOnly(), 1);
    EXPECT_EQ(ed.GetPassword(), 0);

    // Entry kind 3 leaves the input kind but takes the check flags.
    tagEdInAttr other{};
    other.bEntryKind = 3;
    other.bEntryFlags = 0x40;
    other.bCheckFlags = 0xC0;
    other.bMinNumber = 44;
    CItemED choice;
    // The input kind is set beforehand to show that it survives: the reader finds no replacement
    // for it in entry kind 3, yet still takes the input check from 0x40, both number checks from
    // 0xC0 and the minimum 44.
    choice.SetInputKind(EDINPUT_SELECT);
    choice.SetContentED(&other);
    EXPECT_EQ(choice.GetInputKind(), EDINPUT_SELECT);
    EXPECT_EQ(choice.GetInputChk(), 1);
    EXPECT_EQ(choice.GetMaxChk(), 1);
    EXPECT_EQ(choice.GetMinChk(), 1);
    EXPECT_EQ(choice.GetMinNumber(), 44u);

    // Flags are only ever set by the reader.
    tagEdInAttr empty{};
    empty.bEntryKind = 2;
    empty.wInitSelect = 4;
    // The same object is read into a second time on purpose. A clear flag byte does not reset the
    // check from the previous record, so a caller that wants exactly the record's state has to
    // start from a new CItemED.
    choice.SetContentED(&empty);
    EXPECT_EQ(choice.GetInputChk(), 1);
    EXPECT_EQ(choice.GetInitSelect(), 4u);

    // A view byte above 127 hides the item; bit 0x40 stops printing.
    tagEdInAttr shown{};
    // 0x7F is 127, the highest value that still leaves the item visible, and it contains 0x40, so
    // the item is shown but not printed.
    shown.bShow = 0x7F;
    CMedItem item;
    item.SetContent(&shown);
    EXPECT_EQ(item.GetViewFlag(), 1);
    EXPECT_EQ(item.GetPrintFlag(), 0);
}

// --- clipboard ------------------------------------------------------------------------------------

TEST(ClipboardRecord, BaseAndBundlesByteForByte) {
    // The item and its two bundles write into one 312-byte record, each filling its own range.
    // Second argument 0 writes to the record and 1 reads from it; the result is 1 on success. Here
    // the position is undoubled with x first, and the initial selection and the minimum number
    // keep all 32 bits, which the form record cuts down.
    CMedItem item;
    Fill(item);
    item.SetItemUID("123");
    item.SetViewFlag(0);
    item.SetBackColor(9);
    item.SetEditStyle(4);
    CItemED ed;
    ed.SetInputKind(1);
    ed.SetReadOnly(1);
    ed.SetInitSelect(0x01020304);
    ed.SetMaxChk(1);
    ed.SetMinChk(1);
    ed.SetMinNumber(0x0A0B0C0D);
    CItemRC rc;
    rc.SetInitSelectFlag(1);

    tagMEDITMCBDATA rec{};
    ASSERT_EQ(item.ConvertCB(&rec, 0), 1);
    ASSERT_EQ(ed.ConvertCB(&rec, 0), 1);
    ASSERT_EQ(rc.ConvertCB(&rec, 0), 1);
    std::vector<uint8_t> want = Expected(
        312,
        {
            {8, 2, 100},   {10, 2, 50},          {12, 2, 12},          {16, 2, 40},          {18, 2, 300},
            {20, 1, 0x22}, {22, 1, 5},           {80, 1, 3},           {81, 1, 0},           {82, 1, 0x40},
            {83, 1, 1},    {84, 2, 5},           {86, 2, 2},           {88, 2, 30},          {90, 2, 40},
            {92, 1, 1},    {124, 4, 123},        {128, 1, 'I'},        {129, 1, 'T'},        {130, 1, 'E'},
            {131, 1, 'M'}, {132, 1, '0'},        {133, 1, '1'},        {192, 4, 0xFFFFFFFF}, {196, 1, 0},
            {197, 1, 1},   {198, 1, 1},          {199, 1, 9},          {203, 1, 4},          {216, 1, 1},
            {217, 1, 1},   {218, 1, 0},          {220, 4, 0x01020304}, {224, 1, 1},          {225, 1, 0},
            {226, 1, 1},   {228, 4, 0x0A0B0C0D}, {232, 1, 1},
        });
    EXPECT_TRUE(SameBytes(Bytes(rec), want));

    CMedItem back;
    CItemED edBack;
    CItemRC rcBack;
    ASSERT_EQ(back.ConvertCB(&rec, 1), 1);
    edBack.ConvertCB(&rec, 1);
    rcBack.ConvertCB(&rec, 1);
    // The copy is written into a fresh zeroed record, so matching bytes prove that the three
    // readers took over every field the three writers stored.
    tagMEDITMCBDATA again{};
    back.ConvertCB(&again, 0);
    edBack.ConvertCB(&again, 0);
    rcBack.ConvertCB(&again, 0);
    EXPECT_TRUE(SameBytes(Bytes(again), want));
    EXPECT_EQ(back.GetItemName(), "ITEM01");
    EXPECT_EQ(back.GetItemUID(), "123");
    EXPECT_EQ(back.GetViewFlag(), 0);
    // Not carried: the level, the tab order and the form-file numbers.
    EXPECT_EQ(back.GetLevel(), 1);
    EXPECT_EQ(back.GetTabOrder(), 0u);
    EXPECT_EQ(back.GetRecptr(), 0);
}

// The UID travels as a 32-bit number. Leading decimal digits count and the rest is ignored, so
// "42x" gives 42 and a text that starts with a letter gives 0. A number too large stops at
// 0xFFFFFFFF. Reading turns the number back into decimal text, so a UID that is not a plain number
// comes back changed.
TEST(ClipboardRecord, NullRecordAndUidNumbers) {
    CMedItem item;
    EXPECT_EQ(item.ConvertCB(nullptr, 0), 0);
    EXPECT_EQ(CItemED().ConvertCB(nullptr, 1), 0);
    EXPECT_EQ(CItemRC().ConvertCB(nullptr, 0), 0);

    struct Case {
        const char* uid;
        DWORD number;
        const char* back;
    };
    const Case cases[] = {
        {"B001F", 0, "0"},  // the UIDs that SetBasicTbl makes
        {"42x", 42, "42"},
        {"99999999999", 0xFFFFFFFFu, "4294967295"},  // too large for the field
        {"", 0, "0"},
    };
    for (const Case& c : cases) {
        item.SetItemUID(c.uid);
        tagMEDITMCBDATA rec{};
        item.ConvertCB(&rec, 0);
        EXPECT_EQ(rec.dwItemUID, c.number) << c.uid;
        CMedItem back;
        back.ConvertCB(&rec, 1);
        EXPECT_EQ(back.GetItemUID(), c.back);
    }
}

// The 16-bit fields are read as unsigned: 0xFFFB becomes 65531 and not -5, and 0x8000 becomes
// 32768 and not -32768. A signed conversion would place such an item at a negative position.
TEST(ClipboardRecord, PositionsWidenWithoutSign) {
    tagMEDITMCBDATA rec{};
    rec.wPosX = 0xFFFB;
    rec.wWidth = 0x8000;
    CMedItem item;
    item.ConvertCB(&rec, 1);
    EXPECT_EQ(item.GetItmPos().x, 65531);
    EXPECT_EQ(item.GetItmFrame().cx, 32768);
}

// The name field has 64 bytes, the last reserved for the terminator. The purely double-byte name
// stops at 62 because byte 63 would be half a character, while the name with a leading single byte
// fills all 63, as 1 + 31 * 2.
TEST(ClipboardRecord, ItemNameIsBoundedAndCutOnACharacter) {
    // 40 double-byte characters (80 bytes): 31 of them fit the 63 bytes.
    CString wide;
    for (int i = 0; i < 40; ++i) wide += "\x82\xA0";
    CString shifted = "A" + wide;  // 1 + 2n: the cut falls inside a character at 63
    struct Case {
        CString name;
        int wantBytes;
    };
    const Case cases[] = {
        {CString('a', 70), 63},
        {wide, 62},
        {shifted, 63},
        {CString("short"), 5},
    };
    for (const Case& c : cases) {
        CMedItem item;
        item.SetItemName(c.name);
        tagMEDITMCBDATA rec;
        std::memset(&rec, 0, sizeof(rec));
        std::memset(rec.abRes304, 0x5A, sizeof(rec.abRes304));
        item.ConvertCB(&rec, 0);
        // The name occupies offsets 128 to 191 and lKind follows at 192. The writer stores -1
        // there, so any other value would mean that the name had run over its end.
        EXPECT_EQ(rec.lKind, -1);  // the field after the name is intact
        EXPECT_EQ(rec.szItemName[63], 0);
        CMedItem back;
        back.ConvertCB(&rec, 1);
        EXPECT_EQ(back.GetItemName().GetLength(), c.wantBytes);
        EXPECT_EQ(back.GetItemName(), c.name.Left(c.wantBytes));
    }
}

TEST(ClipboardRecord, NameFieldWithoutTerminatorIsReadWithinTheField) {
    tagMEDITMCBDATA rec{};
    std::memset(rec.szItemName, 'n', sizeof(rec.szItemName));
    rec.szItemName[63] = '\x82';  // a lead byte whose trail lies outside the field
    // lKind lies directly behind the name, so a reader that went on past the 64 bytes would pick
    // up letters "A" from it. The lead byte in the last place is dropped, which leaves 63
    // characters.
    rec.lKind = 0x41414141;
    CMedItem item;
    item.ConvertCB(&rec, 1);
    EXPECT_EQ(item.GetItemName(), CString('n', 63));

    // A broken lead byte that the cut leaves last is dropped on writing as on
    // reading, so a pasted name copies again unchanged.
    std::memset(rec.szItemName, 'n', 62);
    rec.szItemName[62] = '\x82';
    rec.szItemName[63] = ' ';
    CMedItem pasted;
    pasted.ConvertCB(&rec, 1);
    // The first copy may already be shorter than the pasted field, so stability is checked between
    // the first and the second written record. Both must hold the same 62 characters.
    tagMEDITMCBDATA once{};
    pasted.ConvertCB(&once, 0);
    CMedItem again;
    again.ConvertCB(&once, 1);
    tagMEDITMCBDATA twice{};
    again.ConvertCB(&twice, 0);
    EXPECT_EQ(again.GetItemName(), CString('n', 62));
    EXPECT_TRUE(SameBytes(Bytes(once), Bytes(twice)));
}

// --- text records ----------------------------------------------------------------------------------

TEST(TextRecords, SizesOfCaptionsNoticesAndHelpTexts) {
    struct Case {
        int len;
        int textRecord;
        int helpRecord;
    };
    const Case cases[] = {{0, 8, 12},  {1, 8, 12},  {2, 8, 16}, {3, 8, 16},
                          {4, 12, 16}, {6, 12, 20}, {7, 12, 20}};
    for (const Case& c : cases) {
        const CString text('t', c.len);
        std::vector<uint8_t> buf(64, 0);
        CItemRC rc;
        rc.SetCaption(text);
        ASSERT_EQ(rc.GetContentCap(reinterpret_cast<tagEdCaption*>(buf.data()), buf.size()), c.textRecord)
            << c.len;
        EXPECT_EQ(buf[0] | (buf[1] << 8), c.textRecord);
        EXPECT_EQ(buf[4 + c.len], 0);  // at least one zero byte follows
        CString read;
        EXPECT_TRUE(qivitems::medrec::ReadTextRecord(buf.data(), buf.size(), read));
        EXPECT_EQ(read, text);

        std::vector<uint8_t> help(64, 0);
        CMedItem item;
        item.SetChipHelp(text);
        ASSERT_EQ(
            item.GetContentChipHelp(reinterpret_cast<tagChipHelpS*>(help.data()), "HEAD01xx", help.size()),
            c.helpRecord);
        EXPECT_EQ(std::memcmp(help.data(), "HEAD01", 6), 0);
        // The size in a text record counts the whole record, but the one in a help record leaves
        // out the 10 fixed bytes. A 16-byte help record therefore stores 6. Of the head text
        // passed in, six bytes are used.
        EXPECT_EQ(help[8] | (help[9] << 8), c.helpRecord - 10);
        EXPECT_TRUE(qivitems::medrec::ReadChipHelp(help.data(), help.size(), read));
        EXPECT_EQ(read, text);
    }
}

TEST(TextRecords, EveryTextOfTheBundlesGoesIntoItsRecord) {
    CItemRC rc;
    rc.SetCaption("cap");
    rc.SetSelectInfo("1");
    rc.SetNoSelectInfo("000");
    CItemED ed;
    ed.SetSelectList("A\nB");
    std::vector<uint8_t> buf(32);
    CString read;
    auto check = [&](int size, const char* want) {
        EXPECT_GT(size, 0);
        EXPECT_TRUE(qivitems::medrec::ReadTextRecord(buf.data(), buf.size(), read));
        EXPECT_EQ(read, want);
        // Clearing the buffer after each check keeps the previous text from satisfying the next
        // one if a writer stored nothing.
        std::fill(buf.begin(), buf.end(), 0);
    };
    check(rc.GetContentSInfo(reinterpret_cast<tagNoticeInf*>(buf.data()), buf.size()), "1");
    check(rc.GetContentNSInfo(reinterpret_cast<tagNoticeInf*>(buf.data()), buf.size()), "000");
    check(rc.GetContentCap(reinterpret_cast<tagEdCaption*>(buf.data()), buf.size()), "cap");
    check(ed.GetContentCap2(reinterpret_cast<tagEdCaption*>(buf.data()), buf.size()), "A\nB");
}

TEST(TextRecords, WritersNeverPassTheirBuffer) {
    CItemRC rc;
    rc.SetCaption(CString('c', 9));  // needs 16 bytes
    std::vector<uint8_t> buf(20, 0xEE);
    // The limit is one byte below the 16 required, although the buffer really has 20. The writer
    // must go by the limit it is given and decide before it stores the first byte.
    EXPECT_EQ(rc.GetContentCap(reinterpret_cast<tagEdCaption*>(buf.data()), 15), 0);
    for (uint8_t b : buf) EXPECT_EQ(b, 0xEE);  // nothing written
    EXPECT_EQ(rc.GetContentCap(reinterpret_cast<tagEdCaption*>(buf.data()), 16), 16);

    CMedItem item;
    item.SetChipHelp(CString('h', 6));  // needs 20 bytes
    std::fill(buf.begin(), buf.end(), 0xEE);
    EXPECT_EQ(item.GetContentChipHelp(reinterpret_cast<tagChipHelpS*>(buf.data()), "HD", 19), 0);
    for (uint8_t b : buf) EXPECT_EQ(b, 0xEE);
    // A head shorter than six bytes is padded, never read past its end.
    EXPECT_EQ(item.GetContentChipHelp(reinterpret_cast<tagChipHelpS*>(buf.data()), "HD", 20), 20);
    EXPECT_EQ(std::memcmp(buf.data(), "HD\0\0\0\0", 6), 0);

    // A text longer than a 16-bit size field can hold is refused.
    rc.SetCaption(CString('x', 70000));
    // The buffer is larger than the text needs, so the refusal comes from the size field, which
    // ends at 65535, and not from a lack of room.
    std::vector<uint8_t> big(80000, 0);
    EXPECT_EQ(rc.GetContentCap(reinterpret_cast<tagEdCaption*>(big.data()), big.size()), 0);
}

TEST(TextRecords, ReadersClampLengthsToTheBytesPresent) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool ok;
        const char* text;
    };
    const Case cases[] = {
        {{0xFF, 0xFF, 0, 0, 'a', 'b', 'c'}, true, "abc"},  // size beyond the bytes present
        {{8, 0, 0, 0, 'a', 'b', 0, 'z'}, true, "ab"},      // text ends at its zero byte
        {{8, 0, 0, 0, 'a', 'b', 'c', 0x82}, true, "abc"},  // a lone lead byte at the end is cut
        {{3, 0, 0, 0, 'a'}, false, ""},                    // size below the fixed part
        {{8, 0, 0}, false, ""},                            // shorter than the fixed part
    };
    for (const Case& c : cases) {
        // The old content shows that the output is replaced even when the record is refused: on
        // failure the caller gets an empty text and not the previous one.
        CString text = "old";
        EXPECT_EQ(qivitems::medrec::ReadTextRecord(c.bytes.data(), c.bytes.size(), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
    // The stored size 0xFFF0 is far beyond the two text bytes present, so the reader stops at
    // "xy". Nine bytes are one fewer than the fixed part and are refused.
    const uint8_t help[] = {'H', 'E', 'A', 'D', '0', '1', 0, 0, 0xF0, 0xFF, 'x', 'y'};
    CString text;
    EXPECT_TRUE(qivitems::medrec::ReadChipHelp(help, sizeof(help), text));
    EXPECT_EQ(text, "xy");
    EXPECT_FALSE(qivitems::medrec::ReadChipHelp(help, 9, text));
}

// With 23 of 24 bytes nothing is taken, and the old 0x77 content is zeroed so that a caller
// ignoring the result does not work with stale or partial fields. Input longer than the record is
// accepted and its surplus ignored.
TEST(FixedRecords, ShortInputIsRefusedAndZeroed) {
    const std::vector<uint8_t> bytes(23, 0x11);
    medRecTbl rec;
    std::memset(&rec, 0x77, sizeof(rec));
    EXPECT_FALSE(qivitems::medrec::ReadFixed(bytes.data(), bytes.size(), rec));
    EXPECT_TRUE(SameBytes(Bytes(rec), std::vector<uint8_t>(24, 0)));
    const std::vector<uint8_t> whole(30, 0x11);
    EXPECT_TRUE(qivitems::medrec::ReadFixed(whole.data(), whole.size(), rec));
    EXPECT_EQ(rec.wRepcnt, 0x1111);
}

// --- clipboard blocks -------------------------------------------------------------------------------

TEST(ClipboardBlock, LaidOutAndWalked) {
    std::vector<uint8_t> block(3 * 312, 0);
    ASSERT_EQ(qivitems::medrec::LayoutBlock(block.data(), block.size(), 312, 3), 3u * 312);
    const auto* recs = reinterpret_cast<const tagMEDITMCBDATA*>(block.data());
    EXPECT_EQ(recs[0].wSize, 312);
    EXPECT_EQ(recs[0].dwNext, 312u);
    // dwNext counts from the start of the block, not from the record that holds it: the second
    // record stores 624, not 312. Zero marks the last record.
    EXPECT_EQ(recs[1].dwNext, 624u);
    EXPECT_EQ(recs[2].dwNext, 0u);
    std::vector<size_t> offsets;
    EXPECT_TRUE(qivitems::medrec::WalkBlock(block.data(), block.size(), 312, offsets));
    EXPECT_EQ(offsets, (std::vector<size_t>{0, 312, 624}));

    EXPECT_EQ(qivitems::medrec::LayoutBlock(block.data(), 3 * 312 - 1, 312, 3), 0u);
}

// Each walk replaces the offsets with the records found good before the damage. A record whose
// link is bad is still listed itself; one whose size is wrong or whose bytes are cut off is not.
TEST(ClipboardBlock, DamagedBlocksStopAtTheDamage) {
    auto block = [] {
        std::vector<uint8_t> b(3 * 312, 0);
        qivitems::medrec::LayoutBlock(b.data(), b.size(), 312, 3);
        return b;
    };
    auto setDword = [](std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    std::vector<size_t> offsets;

    auto loop = block();
    // A link has to lead forward. Following this one from offset 312 back to 100 could keep the
    // walk going round without end.
    setDword(loop, 312 + 4, 100);  // the second record points back into the first
    EXPECT_FALSE(qivitems::medrec::WalkBlock(loop.data(), loop.size(), 312, offsets));
    EXPECT_EQ(offsets, (std::vector<size_t>{0, 312}));

    auto beyond = block();
    // In 32-bit arithmetic 0xFFFFFF00 + 312 wraps round to 56, which would look like a position
    // inside the block, so the bounds check has to hold for links this large.
    setDword(beyond, 4, 0xFFFFFF00u);
    EXPECT_FALSE(qivitems::medrec::WalkBlock(beyond.data(), beyond.size(), 312, offsets));
    EXPECT_EQ(offsets.size(), 1u);

    auto badSize = block();
    // 312 is 0x0138; changing the low byte to 0x10 makes the third record claim 272 bytes, which
    // no longer matches the record size given to the walk.
    badSize[624] = 0x10;
    EXPECT_FALSE(qivitems::medrec::WalkBlock(badSize.data(), badSize.size(), 312, offsets));
    EXPECT_EQ(offsets.size(), 2u);

    auto whole = block();
    EXPECT_FALSE(qivitems::medrec::WalkBlock(whole.data(), whole.size() - 1, 312, offsets));  // last one cut
    EXPECT_EQ(offsets.size(), 2u);
    EXPECT_FALSE(qivitems::medrec::WalkBlock(whole.data(), 7, 312, offsets));
    EXPECT_TRUE(offsets.empty());
}
