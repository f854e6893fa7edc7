// The attribute bundles: defaults, copies with masks, format groups, repeat
// geometry and the entry and choice bundles' exchange with property data.
#include <gtest/gtest.h>

#include "itembase.h"
#include "itemed.h"
#include "propertydata.h"

namespace {

// Gives each field its own offset from seed, so that a mixed-up field shows. Seed 10 makes
// position (10,11), frame (12,13), type 14, length 15, colour 16 and the names N10 and ON10; seed
// 50 shares none of these.
void FillBase(CItemBase& b, int seed) {
    CPoint pos(seed, seed + 1);
    CSize frame(seed + 2, seed + 3);
    b.SetItmPos(pos);
    b.SetItmFrame(frame);
    b.SetType(static_cast<BYTE>(seed + 4));
    b.SetLength(static_cast<short>(seed + 5));
    b.SetItemColor(seed + 6);
    CString name;
    name.Format("N%d", seed);
    b.SetItemName(name);
    b.SetItemOrgName("O" + name);
}

// Numeric fields run from seed to seed + 10, but the repeat flag, repeat direction, break flag and
// both names are the same for every seed. A test that must tell source from target by one of those
// has to change it afterwards.
void FillRecord(CItemRecord& r, int seed) {
    r.SetRectype(static_cast<BYTE>(seed));
    r.SetLevel(static_cast<BYTE>(seed + 1));
    r.SetExtype(static_cast<BYTE>(seed + 2));
    r.SetCtlflag(static_cast<BYTE>(seed + 3));
    r.SetRepflag(1);
    r.SetRepdir(1);
    r.SetRepcnt(static_cast<WORD>(seed + 4));
    r.SetRepw(static_cast<WORD>(seed + 5));
    r.SetReph(static_cast<WORD>(seed + 6));
    r.SetReplim(static_cast<WORD>(seed + 7));
    r.SetShareItem(seed + 8);
    r.SetShareOrg(seed + 9);
    r.SetBreak(1);
    r.SetBreakCtrl(static_cast<BYTE>(seed + 10));
    r.SetCHName("CH");
    r.SetCFName("CF");
}

}  // namespace

// Pins the values a fresh bundle starts with. Those that are not zero matter most, because
// clearing the memory alone would not produce them.
TEST(Bundles, Defaults) {
    CItemBase base;
    EXPECT_EQ(base.GetType(), 0);
    EXPECT_EQ(base.GetItmPos(), CPoint(0, 0));
    CItemRecord rec;
    EXPECT_EQ(rec.GetLevel(), 1);
    EXPECT_EQ(rec.GetCtlflag(), 0x40);
    EXPECT_EQ(rec.GetRepw(), 1);
    EXPECT_EQ(rec.GetReph(), 1);
    CItemIF itf;
    EXPECT_EQ(itf.GetViewFlag(), 1);
    EXPECT_EQ(itf.GetPrintFlag(), 1);
    EXPECT_EQ(itf.GetBackColorFlag(), 1);
    EXPECT_EQ(itf.GetBackColor(), 8);
    CItemFont font;
    EXPECT_EQ(font.GetXScal(), 100);
    EXPECT_EQ(font.GetYscal(), 0);
    CItemFormat fmt;
    EXPECT_EQ(fmt.GetSigncolor(), 2);
    CItemED ed;
    EXPECT_EQ(ed.GetInitSelect(), 1u);
    EXPECT_EQ(ed.GetMinNumber(), 1u);

    // CItemIF's default set leaves its two texts.
    itf.SetChipHelp("help");
    itf.SetMsgItemName("msg");
    // Moved away from its default, so the check after SetDefault shows that the flag was really
    // written again.
    itf.SetViewFlag(0);
    itf.SetDefault();
    EXPECT_EQ(itf.GetViewFlag(), 1);
    EXPECT_EQ(itf.GetChipHelp(), "help");
    EXPECT_EQ(itf.GetMsgItemName(), "msg");
}

// A set mask bit means that the target keeps its own value. The cases show 0x0001 for the
// position, 0x0002 for the frame (0x0003 keeps both), 0x0004 for the name and 0x4000 for the
// original name.
TEST(Bundles, BaseMaskKeepsTheNamedFields) {
    struct Case {
        int mask;
        bool keepPos, keepFrame, keepName, keepOrg;
    };
    const Case cases[] = {
        {0, false, false, false, false},      {0x0001, true, false, false, false},
        {0x0003, true, true, false, false},   {0x0004, false, false, true, false},
        {0x4000, false, false, false, true},  {0x4007, true, true, true, true},
        {0x3E08, false, false, false, false},  // bits of the other bundles change nothing here
    };
    for (const Case& c : cases) {
        // Fresh objects for each case, so a value kept in one cannot leak into the next.
        CItemBase source, target;
        FillBase(source, 10);
        FillBase(target, 50);
        target.CopyItem(&source, c.mask);
        // Type, length and colour come from the source under every mask in the table.
        EXPECT_EQ(target.GetType(), source.GetType());
        EXPECT_EQ(target.GetLength(), source.GetLength());
        EXPECT_EQ(target.GetItemColor(), source.GetItemColor());
        // The target was filled with seed 50, so (50,51) means kept and the source's (10,11) means
        // copied. The mask is printed on failure to identify the case.
        EXPECT_EQ(target.GetItmPos(), c.keepPos ? CPoint(50, 51) : source.GetItmPos()) << c.mask;
        EXPECT_EQ(target.GetItmFrame(), c.keepFrame ? CSize(52, 53) : source.GetItmFrame()) << c.mask;
        EXPECT_EQ(target.GetItemName(), c.keepName ? "N50" : "N10") << c.mask;
        EXPECT_EQ(target.GetItemOrgName(), c.keepOrg ? "ON50" : "ON10") << c.mask;
    }
}

// Here the bits are 0x1000 for the level, 0x0400 and 0x0800 for the two share numbers and 0x2000
// for the break fields as a group. 0x3C00 is the sum of the four; 0x4207 contains none of them, so
// it keeps nothing.
TEST(Bundles, RecordMaskKeepsTheNamedFields) {
    struct Case {
        int mask;
        bool keepLevel, keepShare, keepShareOrg, keepBreak;
    };
    const Case cases[] = {
        {0, false, false, false, false},      {0x1000, true, false, false, false},
        {0x0400, false, true, false, false},  {0x0800, false, false, true, false},
        {0x2000, false, false, false, true},  {0x3C00, true, true, true, true},
        {0x4207, false, false, false, false},
    };
    for (const Case& c : cases) {
        CItemRecord source, target;
        FillRecord(source, 10);
        FillRecord(target, 50);
        // FillRecord gives both records the same break flag and CH name, so the target gets other
        // values here; without them kept and copied would look alike.
        target.SetBreak(0);
        target.SetCHName("keep");
        target.CopyItem(&source, c.mask);
        // No mask in the table holds these fields back, so they show the source's seed 10 plus
        // their offset.
        EXPECT_EQ(target.GetRectype(), 10);
        EXPECT_EQ(target.GetExtype(), 12);
        EXPECT_EQ(target.GetCtlflag(), 13);
        EXPECT_EQ(target.GetRepcnt(), 14);
        EXPECT_EQ(target.GetRepw(), 15);
        EXPECT_EQ(target.GetReph(), 16);
        EXPECT_EQ(target.GetReplim(), 17);
        EXPECT_EQ(target.GetLevel(), c.keepLevel ? 51 : 11) << c.mask;
        EXPECT_EQ(target.GetShareItem(), c.keepShare ? 58 : 18) << c.mask;
        EXPECT_EQ(target.GetShareOrg(), c.keepShareOrg ? 59 : 19) << c.mask;
        EXPECT_EQ(target.IsBreak(), c.keepBreak ? 0 : 1) << c.mask;
        // The break control is seed + 10, hence 60 when kept and 20 when copied. It follows the
        // same bit as the break flag and the CH name.
        EXPECT_EQ(target.GetBreakCtrl(), c.keepBreak ? 60 : 20) << c.mask;
        EXPECT_EQ(target.GetCHName(), c.keepBreak ? "keep" : "CH") << c.mask;
    }
}

TEST(Bundles, MasklessBundlesCopyEverything) {
    CItemIF a, b;
    a.SetViewFlag(0);
    a.SetChipHelp("h");
    a.SetTabOrder(7);
    a.SetMsgItemName("m");
    // With every bit set, a class that honoured the mask would keep some of its own values; here
    // all the checked fields arrive, so the mask has no effect.
    b.CopyItem(&a, 0xFFFF);
    EXPECT_EQ(b.GetViewFlag(), 0);
    EXPECT_EQ(b.GetChipHelp(), "h");
    EXPECT_EQ(b.GetTabOrder(), 7u);
    EXPECT_EQ(b.GetMsgItemName(), "m");

    CItemFont f, g;
    f.SetFontBold(1);
    f.SetFontSize(120);
    f.SetFontName("Latin");
    f.SetFontName2("Japanese");
    f.SetCharSpace2(50);
    // Different from the default of 100, so the check on the copy cannot pass by chance.
    f.SetXscal(80);
    g.CopyItem(&f, 0xFFFF);
    EXPECT_EQ(g.GetFontBold(), 1);
    EXPECT_EQ(g.GetFontSize(), 120);
    EXPECT_EQ(g.GetFontName(), "Latin");
    EXPECT_EQ(g.GetFontName2(), "Japanese");
    EXPECT_EQ(g.GetCharSpace2(), 50);
    EXPECT_EQ(g.GetXScal(), 80);

    CItemED ed, ed2;
    ed.SetSelectList("a\nb");
    ed.SetInitText("t");
    ed.SetMinNumber(5);
    // Adds to the entry's own string list, which is separate from the text given to SetSelectList.
    ed.GetSelectStrings().AddTail("own");
    ed2.CopyItem(&ed, 0);
    EXPECT_EQ(ed2.GetSelectList(), "a\nb");
    EXPECT_EQ(ed2.GetInitText(), "t");
    EXPECT_EQ(ed2.GetMinNumber(), 5u);
    EXPECT_TRUE(ed2.GetSelectStrings().IsEmpty());  // the choice strings are not copied
}

TEST(Bundles, FontStyleSetters) {
    CItemFont f;
    f.SetFontBold(1);
    f.SetFontItalic(1);
    f.SetFontUnderline(1);
    f.SetFontEraseline(1);
    // All four styles together fill the low four bits. Clearing bold below leaves 0x0D, so bold is
    // 0x02; clearing italic then leaves 0x0C, so italic is 0x01.
    EXPECT_EQ(f.GetFontStyle(), 0x0F);
    f.SetFontBold(2);  // only exactly 1 sets a bit
    EXPECT_EQ(f.GetFontBold(), 0);
    EXPECT_EQ(f.GetFontStyle(), 0x0D);
    f.SetFontItalic(0);
    EXPECT_EQ(f.GetFontStyle(), 0x0C);
}

// The source has a value in every group, so each group that a copy leaves out shows up as a
// default in the target.
TEST(Bundles, FormatGroups) {
    CItemFormat source;
    source.SetFmtkind(1);
    source.SetEdatr(0x4000);
    source.SetExtsepa(3);
    source.SetEdchar('Y');
    source.SetUnder0(2);
    source.SetSigntype(1);
    source.SetSignchar("-");
    source.SetSigncolorflag(1);
    source.SetSigncolor(4);
    source.SetDotDeter(1);
    source.SetDateatr(0x22);
    source.SetDatedata("YYYY");
    source.SetTimeatr(0x33);
    source.SetTimedata("HH");
    source.SetPostatr(9);
    source.SetLtratr(0x44);
    source.SetLtrdata("L");

    struct Case {
        unsigned short kind;
        bool numeric, date, time, postal, literal;
    };
    // The kind is matched as a whole value, not as a set of bits: 3 would be numeric and date
    // together, yet it copies neither group.
    const Case cases[] = {
        {1, true, false, false, false, false},  {2, false, true, false, false, false},
        {4, false, false, true, false, false},  {8, false, false, false, true, false},
        {16, false, false, false, false, true}, {3, false, false, false, false, false},
        {0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        CItemFormat t;
        t.CopyItem(&source, 0, c.kind);
        // The target takes the kind passed in the call, not the source's 1, even when no group
        // goes with it.
        EXPECT_EQ(t.GetFmtkind(), c.kind);
        EXPECT_EQ(t.GetEdatr(), c.numeric ? 0x4000 : 0) << c.kind;
        EXPECT_EQ(t.GetExtsepa(), c.numeric ? 3 : 0);
        EXPECT_EQ(t.GetEdchar(), c.numeric ? 'Y' : 0);
        EXPECT_EQ(t.GetUnder0(), c.numeric ? 2 : 0);
        EXPECT_EQ(t.GetSigntype(), c.numeric ? 1 : 0);
        EXPECT_EQ(t.GetSignchar(), c.numeric ? "-" : "");
        EXPECT_EQ(t.GetSigncolorflag(), c.numeric ? 1 : 0);
        // The sign colour starts at 2, not 0, so a format without the numeric group still shows 2.
        EXPECT_EQ(t.GetSigncolor(), c.numeric ? 4 : 2);
        EXPECT_EQ(t.GetDotDeter(), c.numeric ? 1 : 0);
        EXPECT_EQ(t.GetDateatr(), c.date ? 0x22 : 0);
        EXPECT_EQ(t.GetDatedata(), c.date ? "YYYY" : "");
        EXPECT_EQ(t.GetTimeatr(), c.time ? 0x33 : 0);
        EXPECT_EQ(t.GetTimedata(), c.time ? "HH" : "");
        EXPECT_EQ(t.GetPostatr(), c.postal ? 9 : 0);
        EXPECT_EQ(t.GetLtratr(), c.literal ? 0x44 : 0);
        EXPECT_EQ(t.GetLtrdata(), c.literal ? "L" : "");
    }
    CItemFormat all;
    // Without a kind the whole format is copied, with all its groups and the source's own kind.
    all.CopyItem(&source, 0);
    EXPECT_EQ(all.GetFmtkind(), 1);
    EXPECT_EQ(all.GetDatedata(), "YYYY");
    EXPECT_EQ(all.GetLtrdata(), "L");
}

// With a limit, one axis holds at most that many repeats and the other the number of lines,
// rounded up: 7 repeats with a limit of 3 need 3 lines. Direction 1 fills across and 0 down, which
// the 6-repeat cases tell apart as 3 x 2 and 2 x 3. A count below the limit makes one short line,
// and a count of 0 gives 0 x 0.
TEST(Bundles, RepeatColumnsAndRows) {
    struct Case {
        WORD limit, count;
        BYTE dir;
        WORD x, y;
    };
    const Case cases[] = {
        {0, 5, 1, 5, 1}, {0, 5, 0, 1, 5}, {0, 5, 2, 1, 1}, {3, 7, 0, 3, 3}, {3, 7, 1, 3, 3}, {3, 6, 1, 3, 2},
        {3, 6, 0, 2, 3}, {4, 2, 1, 2, 1}, {4, 2, 0, 1, 2}, {3, 7, 2, 3, 3}, {3, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        CItemRecord r;
        r.SetReplim(c.limit);
        r.SetRepcnt(c.count);
        r.SetRepdir(c.dir);
        // The direction is a BYTE and would print as a character, so it is turned into an int.
        EXPECT_EQ(r.GetRepX(), c.x) << c.limit << "/" << c.count << "/" << int(c.dir);
        EXPECT_EQ(r.GetRepY(), c.y) << c.limit << "/" << c.count << "/" << int(c.dir);
    }
}

// The identifier is a B and the number as four uppercase hex digits with leading zeros: 31 is 0x1F
// and gives B001F. 0xFFFF uses all four digits.
TEST(Bundles, BasicTableNumberMakesTheUid) {
    CItemSave s;
    s.SetBasicTbl(31);
    EXPECT_EQ(s.GetItemUID(), "B001F");
    s.SetBasicTbl(10);
    EXPECT_EQ(s.GetItemUID(), "B000A");
    s.SetBasicTbl(0xFFFF);
    EXPECT_EQ(s.GetItemUID(), "BFFFF");
}

TEST(EntryBundle, SaveAndLoadInitialValues) {
    CItemED ed;
    ed.SetInitText("text");
    EXPECT_EQ(ed.GetSaveInit(), "text");
    // A password entry saves an empty initial value although its text is still set.
    ed.SetPassword(1);
    EXPECT_EQ(ed.GetSaveInit(), "");
    ed.SetInputKind(EDINPUT_SELECT);
    ed.SetSelectList("one\ntwo\nthree");
    // The choice counts from 1, so 2 picks the second line. The password flag is still on and does
    // not blank a choice.
    ed.SetInitSelect(2);
    EXPECT_EQ(ed.GetSaveInit(), "two");
    // Beyond the three lines of the list, which gives an empty value rather than the last line.
    ed.SetInitSelect(9);
    EXPECT_EQ(ed.GetSaveInit(), "");

    // Loading follows the input kind as saving does: the text goes to the choice list while the
    // kind is a selection, and to the initial text for a text entry.
    ed.SetLoadInit("x\ny");
    EXPECT_EQ(ed.GetSelectList(), "x\ny");
    ed.SetInputKind(EDINPUT_TEXT);
    ed.SetLoadInit("init");
    EXPECT_EQ(ed.GetInitText(), "init");
    // A kind that is neither text nor selection takes nothing, so both earlier values must
    // survive.
    ed.SetInputKind(4);
    ed.SetLoadInit("ignored");
    EXPECT_EQ(ed.GetInitText(), "init");
    EXPECT_EQ(ed.GetSelectList(), "x\ny");
}

TEST(EntryBundle, PropertyDataBothWays) {
    CItemED ed;
    ed.SetInputKind(1);
    ed.SetInitText("it");
    ed.SetReadOnly(1);
    ed.SetPassword(1);
    ed.SetSelectList("a");
    ed.SetInitSelect(3);
    ed.SetMaxChk(1);
    ed.SetInputChk(1);
    ed.SetMinChk(1);
    ed.SetMinNumber(4);
    CPropertyData data;
    // Writes the entry's values into the property data; SetItemEDData below reads them back into a
    // fresh entry. The initial choice 3 and the minimum 4 differ from their defaults of 1, so they
    // can only have come through the data.
    ed.SetPropertyData(&data);
    CItemED back;
    back.SetItemEDData(&data);
    EXPECT_EQ(back.GetInputKind(), 1);
    EXPECT_EQ(back.GetInitText(), "it");
    EXPECT_EQ(back.GetReadOnly(), 1);
    EXPECT_EQ(back.GetPassword(), 1);
    EXPECT_EQ(back.GetSelectList(), "a");
    EXPECT_EQ(back.GetInitSelect(), 3u);
    EXPECT_EQ(back.GetMaxChk(), 1);
    EXPECT_EQ(back.GetInputChk(), 1);
    EXPECT_EQ(back.GetMinChk(), 1);
    EXPECT_EQ(back.GetMinNumber(), 4u);
}

TEST(ChoiceBundle, PropertyDataByKind) {
    CItemRC rc;
    rc.SetCaption("cap");
    rc.SetSelectInfo("1");
    rc.SetNoSelectInfo("000");
    rc.SetInitSelectFlag(1);
    EXPECT_EQ(rc.GetDspStr(), "cap");
    // The two select texts are 1 and 3 characters long; the expected value equals the longer
    // length.
    EXPECT_EQ(rc.GetCompareSelectInfo(), 3);

    CPropertyData data;
    // One caption and one select text go out to both the radio and the check fields, whatever kind
    // is set later.
    rc.SetPropertyData(&data);
    EXPECT_EQ(data.GetRCaption(), "cap");
    EXPECT_EQ(data.GetCCaption(), "cap");
    EXPECT_EQ(data.GetRSelectInfo(), "1");
    EXPECT_EQ(data.GetCSelectInfo(), "1");

    // Radio and check now get different texts, so each case shows which pair was read.
    data.SetRCaption("radio");
    data.SetRSelectInfo("R");
    data.SetCCaption("check");
    data.SetCSelectInfo("C");
    data.SetNoSelectInfo("N");
    data.SetInitSelectFlag(0);
    struct Case {
        int kind;
        const char* caption;
        const char* select;
    };
    // Kind 21 reads the radio pair and 22 the check pair; with 4 the item keeps its own caption
    // and select text.
    const Case cases[] = {{21, "radio", "R"}, {22, "check", "C"}, {4, "cap", "1"}};
    for (const Case& c : cases) {
        // Each case starts from an unchanged copy of rc, so what an earlier kind loaded cannot
        // show up in this one.
        CItemRC item = rc;
        data.SetKind(c.kind);
        item.SetItemRCData(&data);
        EXPECT_EQ(item.GetCaption(), c.caption);
        EXPECT_EQ(item.GetSelectInfo(), c.select);
        EXPECT_EQ(item.GetNoSelectInfo(), "N");  // always taken
        EXPECT_EQ(item.GetInitSelectFlag(), 0);
    }
}

TEST(RadioList, CustomMessageMapIsCopied) {
    CItmRadioList entry;
    CMapStringToString map;
    map.SetAt("a", "1");
    map.SetAt("b", "2");
    entry.SetCustomMsgMap(&map);
    // Changes the caller's map after the call; the entry must still answer 1, which shows that it
    // holds its own copy.
    map.SetAt("a", "changed");
    CString value;
    // An assertion rather than an expectation, because value means nothing if the key is not
    // found.
    ASSERT_TRUE(entry.GetCustomMsgMap()->Lookup("a", value));
    EXPECT_EQ(value, "1");
    EXPECT_EQ(entry.GetCustomMsgMap()->GetCount(), 2);
    // A null map is ignored and does not clear the stored one, so both pairs are still there.
    entry.SetCustomMsgMap(nullptr);
    EXPECT_EQ(entry.GetCustomMsgMap()->GetCount(), 2);
}
