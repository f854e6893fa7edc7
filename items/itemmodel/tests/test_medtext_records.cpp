// Text items and their records: the text output record, the text box
// record, the long and sign forms, the hyperlink record, colour codes, the
// clipboard part, and the clamps of lengths that come from a record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "itemtesthelp.h"
#include "medtextkinds.h"

using itemtest::Bytes;
using itemtest::Expected;
using itemtest::SameBytes;

namespace {

// Fields not named here stay zero through the braces, so a test can add flags afterwards. Position
// and width go in as the record holds them, doubled: an x2 of 400 reads back as 200, and a w2 of
// 1440 as a frame 720 wide. The length is a count and is not doubled.
tagmedBasic Basic(WORD y2, WORD x2, WORD w2, WORD length) {
    tagmedBasic b{};
    b.wPosY = y2;
    b.wPosX = x2;
    b.wWidth = w2;
    b.wLength = length;
    return b;
}

// A record written by the item, read back into a new item of the same kind,
// must write the same bytes again.
template <class Item, class Rec>
void ExpectStable(Item& item, Rec& first) {
    // The item is spread over two records, so both are written before the second item is built
    // from them. The caller's record is filled here as well, which lets the caller check single
    // fields after the round trip. Zeroed records matter because whole structures are compared
    // byte by byte: a byte that the item does not write must be equal on both sides.
    tagmedBasic basic{};
    item.GetContent(basic);
    item.GetContent(first);
    Item back(&basic, "B1", &first, nullptr, nullptr, 120);
    Rec second{};
    back.GetContent(second);
    EXPECT_TRUE(SameBytes(Bytes(second), Bytes(first)));
    tagmedBasic basic2{};
    back.GetContent(basic2);
    EXPECT_TRUE(SameBytes(Bytes(basic2), Bytes(basic)));
}

}  // namespace

TEST(MedTextRecords, ColourCodesBothWays) {
    // Position in the array is the colour index, the value its record code. The order is not
    // regular, so it can't be computed: indices 9 to 14 are 32 above indices 1 to 6 (16 becomes
    // 48, 3 becomes 35), but index 8 is 23 and index 15 is 55.
    const int codes[16] = {17, 16, 8, 7, 15, 11, 3, 4, 23, 48, 40, 39, 47, 43, 35, 55};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(IndexToColorCode(i), codes[i]);
        EXPECT_EQ(ColorCodeToIndex(static_cast<BYTE>(codes[i])), i);
    }
    // The upper sixteen indices are checked just for coming back unchanged, without fixing their
    // codes.
    for (int i = 16; i < 32; ++i) EXPECT_EQ(ColorCodeToIndex(IndexToColorCode(i)), i);
    // Index 32 is the first one past the table and gives code 0. In the other direction an unknown
    // code gives index 0, which is also the proper answer for code 17, so a result of 0 does not
    // tell a caller whether the code was known.
    EXPECT_EQ(IndexToColorCode(32), 0);
    EXPECT_EQ(ColorCodeToIndex(1), 0);          // not in the table
    EXPECT_EQ(ColorCodeToIndex(17 | 0x40), 0);  // bits above 63 ignored: 17 is index 0
}

TEST(MedTextRecords, LetinfLayoutOfAnAlphanumericItem) {
    CMedItemAnk item;
    CPoint pos(100, 881);
    item.CItemBase::SetItmPos(pos);
    item.SetFontUnderline(1);
    item.SetFontBold(1);
    item.SetXscal(80);
    item.SetAlignment(TEXTALIGN_CENTER);
    item.SetRevBaseline(1);
    item.SetFontisspace(1);
    item.SetItemColor(3);
    item.SetPrintGrp(1);
    item.SetPrintGrpStr("G");
    medoutLetinf r{};
    item.GetContent(r);
    // The triples read as offset, width in bytes and value. Several values follow from the setters
    // above: offset 6 holds 7, the code of colour index 3; offset 16 holds the scale of 80; bit
    // 0x20 at offset 12 is the font spacing flag, and with it set the pitch of 100 is written at
    // offset 20. Offset 22 holds the size 120, which no setter touched.
    EXPECT_TRUE(SameBytes(Bytes(r), Expected(24, {{0, 1, 24},
                                                  {2, 1, 0x22},
                                                  {3, 1, 0x23 | 0x80},
                                                  {4, 2, 0x80},
                                                  {6, 1, 7},
                                                  {12, 2, 0x108C | 0x20},
                                                  {14, 1, 0x42},
                                                  {16, 1, 80},
                                                  {18, 1, 0x18},
                                                  {20, 2, 100},
                                                  {22, 2, 120}})));
    tagmedBasic b{};
    item.GetContent(b);
    // The item keeps its top edge, the record the last row of the text: 881 + 120 - 1 = 1000,
    // which doubles to 2000. Changing the font size therefore changes this field even when the
    // item has not moved.
    EXPECT_EQ(b.wPosY, 2000);  // the baseline, doubled
    EXPECT_EQ(b.wPosX, 200);
}

TEST(MedTextRecords, ReadingTheBaselineAndTheScale) {
    // Reading reverses that sum. 2000 halves to 1000, and 1000 - 119 gives the top 881. 100 halves
    // to 50, and 50 - 119 would be -69, so the top stops at 0. With flag 0x8000 the value is
    // already the top, and 2000 simply halves to 1000.
    struct Case {
        WORD y2;
        WORD flags;
        long top;
    } cases[] = {{2000, 0, 881}, {100, 0, 0}, {2000, 0x8000, 1000}};
    for (const Case& c : cases) {
        tagmedBasic b = Basic(c.y2, 400, 1440, 10);
        b.wFlags = c.flags;
        medoutLetinf r{};
        r.bSize = 24;
        r.bType = 0x22;
        r.wAttr = 0x108C;
        r.wFontSize = 120;
        CMedItemAnk item(&b, "B1", &r, nullptr, nullptr, 120);
        EXPECT_EQ(item.GetItmPos().y, c.top) << c.y2;
        EXPECT_EQ(item.GetItmPos().x, 200);
        EXPECT_EQ(item.GetItmFrame().cx, 720);
        // A zero scale or pitch in the record means the normal 100, not nothing. The two differ on
        // the way out: the scale is written as 100, while the pitch goes back as 0 because the
        // spacing flag is off.
        EXPECT_EQ(item.GetXScal(), 100);      // byte 16 = 0
        EXPECT_EQ(item.GetCharSpace(), 100);  // word 20 = 0
        EXPECT_EQ(item.GetFontisspace(), 0);
        medoutLetinf w{};
        item.GetContent(w);
        EXPECT_EQ(w.bXscal, 100);
        EXPECT_EQ(w.wAttr & 0x20, 0);
        EXPECT_EQ(w.wCharSpace, 0);
        // The clamped case can't give its record back: a top of 0 stands for a baseline of 119, or
        // 238 doubled, and not the 100 that was read. The flagged case is left out too, since its
        // number was a top and not a baseline.
        if (c.flags == 0 && c.top > 0) {
            tagmedBasic back{};
            item.GetContent(back);
            EXPECT_EQ(back.wPosY, c.y2);
        }
    }
}

TEST(MedTextRecords, SizeBitsChooseSizeAndPitches) {
    // Attribute bits pick a size together with a pair of pitches, the Latin one twice the Japanese
    // one. Bits 0x0400 and 0x0010 share the size 105 and differ in the pitches, 200 and 100
    // against 100 and 50, so the size alone does not identify the bit.
    struct Case {
        WORD attr;
        WORD size, latin, japanese;
    } cases[] = {{0x8000, 70, 200, 100},  {0x4000, 90, 160, 80},  {0x2000, 120, 100, 50},
                 {0x0400, 105, 200, 100}, {0x0010, 105, 100, 50}, {0x0000, 95, 100, 50}};
    for (const Case& c : cases) {
        tagmedBasic b = Basic(2000, 0, 720, 5);
        medoutLetinf r{};
        r.bSize = 24;
        r.bType = 0x24;
        r.wAttr = c.attr;
        // The record's own size word is left at 0. With none of the bits set, the size comes from
        // the last constructor argument, here 95, a value that no bit yields, so the row with
        // attribute 0 can't pass by picking up a bit's size.
        CMedItemMix item(&b, "B1", &r, nullptr, nullptr, 95);
        EXPECT_EQ(item.GetFontSize(), c.size) << std::hex << c.attr;
        EXPECT_EQ(item.GetCharSpace(), c.latin);
        EXPECT_EQ(item.GetCharSpace2(), c.japanese);
        EXPECT_EQ(item.GetItmFrame().cy, c.size);
    }
}

TEST(MedTextRecords, EveryKindWritesWhatItReads) {
    {
        CMedItemAnk ank;
        ank.SetFmtkind(FMTKIND_POSTAL);
        ank.SetPostatr(0x40);
        ank.SetLength(7);
        medoutLetinf r{};
        ExpectStable(ank, r);
        EXPECT_EQ(r.bPostal, 0x40);
        // No edit character was set on this item, and the field then holds a space rather than
        // zero.
        EXPECT_EQ(r.bEdchar, 0x20);
    }
    {
        // The reading constructor has no argument for this variant. Bit 0x08 in the flags is what
        // carries it through the record, and without it the second write would differ from the
        // first.
        CMedItemAnk ocrb(nullptr, TRUE);
        medoutLetinf r{};
        ExpectStable(ocrb, r);
        EXPECT_EQ(r.bFlags & 0x08, 0x08);
    }
    {
        CMedItemJpn jpn;
        // The spacing flag has to be on for the pitch to matter: as the baseline test shows for
        // another kind, with the flag off the pitch field is written as 0. The Japanese pitch is
        // stored doubled, so 40 becomes 80.
        jpn.SetFontisspace2(1);
        jpn.SetCharSpace2(40);
        medoutLetinf r{};
        ExpectStable(jpn, r);
        EXPECT_EQ(r.wCharSpace, 80);
    }
    {
        CMedItemNum num;
        num.CItemFormat::SetEdatr(0x4001);
        num.SetExtsepa(3);
        num.SetEdchar('*');
        num.SetUnder0(2);
        num.SetDecimalInsert(1);
        medoutLetinf r{};
        ExpectStable(num, r);
        EXPECT_EQ(r.bEdchar, '*');
        EXPECT_EQ(r.bFlags19 & 0x40, 0x40);
    }
    {
        CMedItemMix mix;
        mix.SetFontisspace(1);
        mix.SetFontisspace2(1);
        mix.SetCharSpace(120);
        mix.SetCharSpace2(60);
        // The mixed kind is written here in the long, 36-byte form, which has room for two
        // pitches. Both fields end up at 120 by different routes: the Latin pitch goes in as it
        // is, the Japanese pitch of 60 is doubled.
        medoutMixlet r{};
        ExpectStable(mix, r);
        EXPECT_EQ(r.bSize, 36);
        EXPECT_EQ(r.wCharSpaceL, 120);
        EXPECT_EQ(r.wCharSpace, 120);  // the Japanese pitch doubled
        EXPECT_EQ(r.wFontSizeL, 120);
    }
}

TEST(MedTextRecords, TextBoxRecord) {
    CMedItemMix item;
    item.SetTextBox(1);
    CSize frame(1440, 720);
    item.CItemBase::SetItmFrame(frame);
    item.SetLineSpace(24);
    item.SetMargin(TEXTMARGIN_TOP, 10);
    item.SetMargin(TEXTMARGIN_BOTTOM, 11);
    item.SetMargin(TEXTMARGIN_LEFT, 12);
    item.SetMargin(TEXTMARGIN_RIGHT, 13);
    // An unknown side is ignored on writing and reads as 0, so it can't disturb the four real
    // margins. Note the numbering: side 2 is the right margin and side 3 the left, while the
    // record stores left before right.
    item.SetMargin(7, 99);  // no such side
    item.SetWordWrap(1);
    EXPECT_EQ(item.GetMargin(2), 13u);
    EXPECT_EQ(item.GetMargin(3), 12u);
    EXPECT_EQ(item.GetMargin(7), 0u);
    tagmedfixRect r{};
    item.GetContent(r);
    // Lengths are doubled, and the height comes before the width: 720 gives 1440 at offset 20,
    // 1440 gives 2880 at offset 22. The margins follow as top, bottom, left, right. Offset 32
    // holds the distance from line to line, not the gap: (24 + 120) x 2 = 288.
    EXPECT_TRUE(SameBytes(Bytes(r), Expected(48, {{0, 1, 48},
                                                  {2, 1, 0x20},
                                                  {17, 1, 0x80},
                                                  {20, 2, 1440},
                                                  {22, 2, 2880},
                                                  {24, 2, 20},
                                                  {26, 2, 22},
                                                  {28, 2, 24},
                                                  {30, 2, 26},
                                                  {32, 2, 288}})));
    CMedItemMix back;
    back.SetContent(&r);
    EXPECT_TRUE(back.IsTextBox());
    // The gap is recovered as 288 / 2 - 120 = 24. The font size is not among the bytes listed
    // above, so this works because the new item has the same default size of 120. An item of
    // another size would have to get that size before reading this record.
    EXPECT_EQ(back.GetLineSpace(), 24u);
    tagmedfixRect again{};
    back.GetContent(again);
    EXPECT_TRUE(SameBytes(Bytes(again), Bytes(r)));
}

TEST(MedTextRecords, FontSizeClampAndItsFrame) {
    CMedItemJpn item;
    // Sizes are held between 30 and 3000, and the frame height follows the size that was kept, not
    // the one asked for.
    item.SetFontSize(10);
    EXPECT_EQ(item.GetFontSize(), 30);
    EXPECT_EQ(item.GetItmFrame().cy, 30);
    item.SetFontSize(5000);
    EXPECT_EQ(item.GetFontSize(), 3000);
    item.SetTextBox(1);
    item.SetFontSize(10);
    EXPECT_EQ(item.GetItmFrame().cy, 3000);  // a text box keeps its frame
    CMedItemAnk ocrb(nullptr, TRUE);
    // 300 lies well inside the normal range, so it is not the clamp that turns it away: this
    // variant stays at its fixed 120.
    ocrb.SetFontSize(300);
    EXPECT_EQ(ocrb.GetFontSize(), 120);
}

TEST(MedTextRecords, NumberSignRecordKeepsThreeCharacters) {
    CMedItemNum num;
    num.SetSigntype(255);
    num.SetSignchar("ABCD");
    num.SetSigncolorflag(1);
    num.SetSigncolor(17);  // code 0x81: carries 0x40 in the record
    medoutLetinfSign r{};
    num.GetContent(r);
    EXPECT_EQ(r.bSize, 32);
    EXPECT_EQ(r.bSignLen, 4);
    EXPECT_EQ(std::string(r.szSign), "ABC");
    // The byte comes to 0xC1. Code 0x81 already contains bit 0x80, so 0x40 is the one bit added
    // here, and the reader has to drop it again to arrive at colour 17 with the flag still set.
    EXPECT_EQ(r.bSigncolor, 0x81 | 0x80 | 0x40);
    tagmedBasic b{};
    num.GetContent(b);
    CMedItemNum back(&b, "B1", &r, nullptr, nullptr, 120);
    EXPECT_EQ(std::string(back.GetSignchar()), "ABC");
    EXPECT_EQ(back.GetSigncolor(), 17);
    EXPECT_EQ(back.GetSigncolorflag(), 1);

    // A damaged length byte claims 255 bytes: only the three held are read.
    r.bSignLen = 255;
    // Overwriting the terminator makes the check strict. The result XYZ can then come neither from
    // the length byte nor from a zero in the field, just from the limit of three characters.
    std::memcpy(r.szSign, "XYZW", 4);  // not even terminated
    CMedItemNum damaged(&b, "B1", &r, nullptr, nullptr, 120);
    EXPECT_EQ(std::string(damaged.GetSignchar()), "XYZ");
}

TEST(MedTextRecords, LiteralDataIsClampedToTheDataPresent) {
    medoutMixlet r{};
    // The structure is the long form, but its size byte announces the short form of 24 bytes.
    r.bSize = 24;
    r.bType = 0x41;  // becomes a plain literal
    const char data[] = "ABCDEF";
    struct Case {
        WORD claimed;
        int dataSize;
        const char* expect;
    } cases[] = {{3, -1, "ABC"}, {500, -1, "ABCDEF"}, {500, 4, "ABCD"}, {6, 6, "ABCDEF"}};
    // The shortest limit wins among the claimed length, the given data size and the end of the
    // string. A data size of -1 means that no size is known, so 500 stops at the terminator after
    // six characters, while a size of 4 stops it at ABCD. The item's length is corrected to the
    // result, so later users do not see the claimed 500.
    for (const Case& c : cases) {
        tagmedBasic b = Basic(2000, 0, 720, c.claimed);
        CMedItemLtr ltr(&b, "B1", &r, data, nullptr, nullptr, 120, c.dataSize);
        EXPECT_EQ(ltr.GetType(), 0x44);
        EXPECT_EQ(std::string(ltr.GetPltdata()), c.expect) << c.claimed;
        EXPECT_EQ(ltr.GetLength(), static_cast<short>(std::strlen(c.expect)));
    }
    // A length that would cut a double-byte character keeps it whole or drops it.
    const char sjis[] = "A\x82\xA0";
    // The claimed 2 bytes would take A and the lead byte 0x82 without its trail byte 0xA0. The
    // half character is dropped, which leaves one byte.
    tagmedBasic b = Basic(2000, 0, 720, 2);
    CMedItemLtr cut(&b, "B1", &r, sjis, nullptr, nullptr, 120);
    EXPECT_EQ(std::string(cut.GetPltdata()), "A");
}

TEST(MedTextRecords, LiteralKindsAndHyperlink) {
    for (BYTE type : {0x41, 0x42, 0x43, 0x4B, 0x4C}) {
        medoutLetinf r{};
        r.bSize = 24;
        r.bType = type;
        tagmedBasic b = Basic(2000, 0, 720, 0);
        CMedItemLtr ltr(&b, "B1", &r, nullptr, nullptr, nullptr, 120);
        const int want = type == 0x4B ? MEDKIND_DATE : type == 0x4C ? MEDKIND_TIME : MEDKIND_LTR;
        EXPECT_EQ(ltr.GetKind(), want);
    }
    CMedItemLtr ltr;
    // The sizes fit a head of 4 bytes, the text and its terminator, rounded up to a multiple of 4:
    // 4 + 0 + 1 = 5 gives 8, 4 + 7 + 1 = 12 stays 12, and 4 + 8 + 1 = 13 gives 16. The middle
    // entry is the one that needs no padding.
    struct Url {
        const char* text;
        int size;
    } urls[] = {{"", 8}, {"http://", 12}, {"http://x", 16}};
    for (const Url& u : urls) {
        ltr.SetUrl(u.text);
        EXPECT_TRUE(itemtest::FitsExactly(u.size, [&](BYTE* p, size_t capacity) {
            return ltr.GetContentURL2(reinterpret_cast<tagEdUrl*>(p), capacity);
        })) << u.text;
        CString back;
        std::vector<BYTE> zeroed(32, 0);
        EXPECT_EQ(ltr.GetContentURL2(reinterpret_cast<tagEdUrl*>(zeroed.data()), zeroed.size()), u.size);
        // The record starts with its own size, low byte first, and the bounded reader gets the
        // buffer size as well.
        EXPECT_EQ(zeroed[0] | (zeroed[1] << 8), u.size);
        EXPECT_TRUE(qivitems::medtext::ReadUrl(zeroed.data(), zeroed.size(), back));
        EXPECT_EQ(std::string(back), u.text);
    }
    // The item still holds the last address of the loop, which needs 16 bytes. With 8 the call
    // returns 0 instead of writing a shortened record. The temporary vector lives until the whole
    // expression ends, so the pointer holds during the call.
    EXPECT_EQ(ltr.GetContentURL2(reinterpret_cast<tagEdUrl*>(std::vector<BYTE>(8).data()), 8), 0);
    ltr.SetHyperLinkFlag(1);
    tagEdInAttr in{};
    ltr.GetContent(in);
    EXPECT_EQ(in.bEntryKind, 6);
    CMedItemLtr other;
    other.SetContent(&in);
    EXPECT_EQ(other.GetHyperLinkFlag(), 1);
    ltr.SetPrintGrp(1);
    // The print group setter has no effect on this literal, unlike on the alphanumeric item above.
    EXPECT_EQ(ltr.IsPrintGrp(), 0);
}

TEST(MedTextRecords, ClipboardRoundTrip) {
    CMedItemNum num;
    CPoint pos(123, 456);
    num.CItemBase::SetItmPos(pos);
    num.CItemFormat::SetEdatr(0x1001);
    num.SetSignchar("-");
    num.SetSigntype(255);
    num.SetDecimalInsert(1);
    num.SetTextBox(0);
    num.SetAlignment(TEXTALIGN_REVERSE);
    num.SetFontItalic(1);
    tagMEDITMCBDATA cb{};
    // The second argument gives the direction: 0 fills the clipboard block from the item, 1 fills
    // the item from the block. A null block returns 0.
    ASSERT_EQ(num.ConvertCB(&cb, 0), 1);
    CMedItemNum back;
    ASSERT_EQ(back.ConvertCB(&cb, 1), 1);
    tagMEDITMCBDATA again{};
    back.ConvertCB(&again, 0);
    EXPECT_TRUE(SameBytes(Bytes(again), Bytes(cb)));
    // Equal blocks alone would also result from a field that is dropped in both directions, so
    // these two are checked by value in the first block.
    EXPECT_EQ(cb.bDecimalInsert, 1);
    EXPECT_EQ(cb.bSigntype, 255);
    EXPECT_EQ(num.ConvertCB(nullptr, 0), 0);

    CMedItemLtr ltr;
    ltr.SetHyperLinkFlag(1);
    ltr.SetEdatr(0x1234);
    ltr.SetTextBox(1);
    ltr.SetMargin(TEXTMARGIN_LEFT, 7);
    tagMEDITMCBDATA lcb{};
    ltr.ConvertCB(&lcb, 0);
    CMedItemLtr lback;
    lback.ConvertCB(&lcb, 1);
    EXPECT_EQ(lback.GetHyperLinkFlag(), 1);
    EXPECT_EQ(lback.GetEdatr(), 0x1234);
    EXPECT_EQ(lback.GetMargin(TEXTMARGIN_LEFT), 7u);
    EXPECT_TRUE(lback.IsTextBox());
}

TEST(MedTextRecords, CopyingBetweenKinds) {
    DWORD table[32] = {};
    DWORD other[32] = {};
    CMedItemAnk ank(table);
    ank.SetFontisspace(1);
    ank.SetFontisspace2(0);
    CMedItemMix mix(other);
    mix.CopyItem(&ank, ITEMCOPY_KEEP_COLORTBL);
    EXPECT_EQ(mix.GetType(), 0x24);
    EXPECT_EQ(mix.GetFontisspace(), 1);
    // The source has one spacing flag that counts, and the mixed item takes it for both scripts.
    // That is why the second flag is 1 here although the source had it at 0. The type stays that
    // of the target.
    EXPECT_EQ(mix.GetFontisspace2(), 1);
    EXPECT_EQ(mix.GetColortbl(), other);
    mix.CopyItem(&ank, 0);
    // Without the keep flag the target takes over the source's table pointer itself, so the table
    // must outlive both items.
    EXPECT_EQ(mix.GetColortbl(), table);

    CMedItemLtr src;
    src.SetUrl("u");
    src.SetHyperLinkFlag(1);
    CMedItemLtr copy(&src, CPoint(50, 60));
    EXPECT_EQ(copy.IsGenerated(), 1);
    EXPECT_EQ(std::string(copy.GetUrl()), "u");
    EXPECT_EQ(copy.GetItmPos().x, 50);
}

TEST(MedTextRecords, BoundedLetinfReader) {
    std::vector<BYTE> bytes(36, 0);
    bytes[0] = 36;
    medoutMixlet out{};
    EXPECT_TRUE(qivitems::medtext::ReadLetinf(bytes.data(), 36, out));
    EXPECT_EQ(out.bSize, 36);
    // Anything from 24 up to 35 bytes holds the short form completely but not the long one. The
    // size byte of the result is lowered to 24 to match what was read. Below 24 there is no
    // complete record, and the reader fails.
    EXPECT_TRUE(qivitems::medtext::ReadLetinf(bytes.data(), 30, out));
    EXPECT_EQ(out.bSize, 24);  // a long form cut short reads as the short form
    EXPECT_FALSE(qivitems::medtext::ReadLetinf(bytes.data(), 23, out));
}

TEST(MedTextRecords, PlacementCheckCorrects) {
    CMedItemAnk item;
    CPoint pos(-10, 100);
    item.CItemBase::SetItmPos(pos);
    CSize frame(720, 120);
    item.CItemBase::SetItmFrame(frame);
    // The area is 200 high, and the item's position counts from the area's top. 100 + 120 = 220
    // passes the lower edge by 20, which sets bit 0x80; x = -10 sets bit 0x20.
    CRect area(0, 1000, 32400, 1200);
    const int status = item.StandUpCheck(0, area);
    EXPECT_EQ(status & 0x20, 0x20);
    EXPECT_EQ(status & 0x80, 0x80);
    // With 0 as first argument the call reports, with 1 it also moves the item and returns 0. The
    // new y is the lowest one that fits, 200 - 120 = 80.
    EXPECT_EQ(item.StandUpCheck(1, area), 0);
    EXPECT_EQ(item.GetItmPos().x, 0);
    EXPECT_EQ(item.GetItmPos().y, 80);
    EXPECT_EQ(item.StandUpCheck(0, area) & 0xF0, 0);
}
