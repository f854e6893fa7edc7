// Property data: change flags, setters that compare at the display
// precision, DataMix over several items, the calculation items and checks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "laycheck.h"
#include "propertydata.h"

namespace {

// A per-item object filled from an item: values through the bundles' own
// setters, so nothing is marked as changed.
std::unique_ptr<CPropertyData> ItemData(BYTE type, int y = 500) {
    auto d = std::make_unique<CPropertyData>();
    d->SetType(type);
    CPoint pos(100, y);
    d->CItemBase::SetItmPos(pos);
    // The size, names and pitches set here are the old values that the DataMix tests look for
    // wherever a change must not arrive.
    d->CItemFont::SetFontSize(120);
    d->CItemFont::SetFontName("OldLatin");
    d->CItemFont::SetFontName2("OldJapanese");
    d->CItemFont::SetFontisspace(0);
    d->CItemFont::SetFontisspace2(0);
    d->CItemFont::SetCharSpace(100);
    d->CItemFont::SetCharSpace2(50);
    d->CItemFont::SetXScal(100);
    d->CItemBase::SetItemColor(1);
    // Starts at 1 so that a wrongly applied 0 from the sheet would show.
    d->CItemIF::SetViewFlag(1);
    return d;
}

}  // namespace

TEST(PropertyData, Defaults) {
    CPropertyData d;
    EXPECT_EQ(d.GetMode(), 1);
    EXPECT_EQ(d.GetDenType(), 1);
    EXPECT_EQ(d.GetOkRepRec(), 1);
    EXPECT_EQ(d.GetOkAddData(), 1);
    EXPECT_EQ(d.GetOkDelAddData(), 1);
    EXPECT_EQ(d.IsAutoUnderLine(), 1);
    EXPECT_EQ(d.GetReverse(), 1);
    EXPECT_EQ(d.GetQRErrRevRat(), 1);
    EXPECT_EQ(d.GetQRDivision(), 1);
    EXPECT_EQ(d.GetInitSelect(), 1u);
    EXPECT_EQ(d.GetMinNumber(), 1u);
    EXPECT_EQ(d.GetNameList(), nullptr);
    EXPECT_EQ(d.GetColortbl(), nullptr);
    // Construction must leave all flags down, or DataMix would spread default values over the
    // items.
    for (int f = 0; f < CPropertyData::CHG_COUNT; ++f)
        EXPECT_EQ(d.IsChanged(static_cast<CPropertyData::ChangeFlag>(f)), 0);
}

TEST(PropertyData, MarkingSettersAndFlgClear) {
    CPropertyData d;
    d.SetTextBox(1);  // keeps the frame when the size changes
    // Pairs a flag with a setter call. The lambdas capture nothing, so they convert to this plain
    // function pointer.
    struct Setter {
        CPropertyData::ChangeFlag flag;
        void (*set)(CPropertyData&);
    };
    // SetXscal and SetXScal differ only in the case of one letter, but they are separate values
    // with separate flags.
    const Setter setters[] = {
        {CPropertyData::CHG_FONTISSPACE, [](CPropertyData& p) { p.SetFontisspace(1); }},
        {CPropertyData::CHG_CHARSPACE, [](CPropertyData& p) { p.SetCharSpace(1); }},
        {CPropertyData::CHG_FONTISSPACE2, [](CPropertyData& p) { p.SetFontisspace2(1); }},
        {CPropertyData::CHG_CHARSPACE2, [](CPropertyData& p) { p.SetCharSpace2(1); }},
        {CPropertyData::CHG_UNDERLINE, [](CPropertyData& p) { p.SetFontUnderline(1); }},
        {CPropertyData::CHG_BOLD, [](CPropertyData& p) { p.SetFontBold(1); }},
        {CPropertyData::CHG_ITALIC, [](CPropertyData& p) { p.SetFontItalic(1); }},
        {CPropertyData::CHG_XSCAL_PLAIN, [](CPropertyData& p) { p.SetXscal(50); }},
        {CPropertyData::CHG_YSCAL, [](CPropertyData& p) { p.SetYscal(50); }},
        {CPropertyData::CHG_ALIGNMENT, [](CPropertyData& p) { p.SetAlignment(2); }},
        {CPropertyData::CHG_FONTSIZE, [](CPropertyData& p) { p.SetFontSize(100); }},
        {CPropertyData::CHG_FONTNAME, [](CPropertyData& p) { p.SetFontName("a"); }},
        {CPropertyData::CHG_FONTNAME2, [](CPropertyData& p) { p.SetFontName2("b"); }},
        {CPropertyData::CHG_XSCAL, [](CPropertyData& p) { p.SetXScal(60); }},
        {CPropertyData::CHG_ITEMCOLOR, [](CPropertyData& p) { p.SetItemColor(3); }},
        {CPropertyData::CHG_ERASELINE, [](CPropertyData& p) { p.SetFontEraseline(1); }},
        {CPropertyData::CHG_VIEWFLAG, [](CPropertyData& p) { p.SetViewFlag(0); }},
        {CPropertyData::CHG_PRINTFLAG, [](CPropertyData& p) { p.SetPrintFlag(0); }},
        {CPropertyData::CHG_BACKCOLORFLAG, [](CPropertyData& p) { p.SetBackColorFlag(0); }},
        {CPropertyData::CHG_BACKCOLOR, [](CPropertyData& p) { p.SetBackColor(4); }},
        {CPropertyData::CHG_EDITSTYLE, [](CPropertyData& p) { p.SetEditStyle(2); }},
    };
    // Ties the table to the flag list: a flag added without a row here fails at once.
    ASSERT_EQ(sizeof(setters) / sizeof(setters[0]), static_cast<size_t>(CPropertyData::CHG_COUNT));
    for (const Setter& s : setters) {
        // Clearing before each row is what allows the inner loop to demand that exactly one flag
        // is up. Marks of earlier rows would otherwise add up.
        d.FlgClear();
        s.set(d);
        for (int f = 0; f < CPropertyData::CHG_COUNT; ++f)
            EXPECT_EQ(d.IsChanged(static_cast<CPropertyData::ChangeFlag>(f)), f == s.flag ? 1 : 0)
                << "setter of flag " << s.flag << ", flag " << f;
    }
    // 60 comes from SetXScal. The 50 given to SetXscal has not touched this value.
    EXPECT_EQ(d.GetXScal(), 60);
    EXPECT_EQ(d.GetItemColor(), 3);
    EXPECT_EQ(d.GetViewFlag(), 0);
    // Setters outside the table mark nothing.
    d.FlgClear();
    d.SetType(0x22);
    d.SetLength(4);
    d.SetTabOrder(3);
    for (int f = 0; f < CPropertyData::CHG_COUNT; ++f)
        EXPECT_EQ(d.IsChanged(static_cast<CPropertyData::ChangeFlag>(f)), 0);
}

TEST(PropertyData, FontSizeSetsTheHeightOfAPlainItem) {
    CPropertyData d;
    CSize frame(300, 40);
    d.CItemBase::SetItmFrame(frame);
    d.SetFontSize(120);
    // A plain item takes the font size as its height, so 40 becomes 120 and the width stays. As a
    // text box it keeps that 120 when the size goes to 200.
    EXPECT_EQ(d.GetItmFrame(), CSize(300, 120));
    d.SetTextBox(1);
    d.SetFontSize(200);
    EXPECT_EQ(d.GetItmFrame(), CSize(300, 120));
}

TEST(PropertyData, SettersCompareAtTheDisplayPrecision) {
    CPropertyData d;
    d.SetUnit(1);  // hundredths of an inch: 7.2 internal units a step
    CPoint pos(100, 100);
    d.CItemBase::SetItmPos(pos);
    CPoint typed(103, 200);  // x shows as 0.14 either way; y differs
    d.SetItmPos(typed);
    // The two coordinates are compared separately, so x keeps its stored 100 while y takes the new
    // 200.
    EXPECT_EQ(d.GetItmPos(), CPoint(100, 200));

    CSize frame(720, 720);
    d.CItemBase::SetItmFrame(frame);
    // 722 units show as 1.00 inch just like 720, so the width keeps 720. The height goes from 1.00
    // to 0.50 and is stored.
    CSize typedFrame(722, 360);
    d.SetItmFrame(typedFrame);
    EXPECT_EQ(d.GetItmFrame(), CSize(720, 360));

    d.CItemRecord::SetRepw(720);
    d.SetRepw(721);
    EXPECT_EQ(d.GetRepw(), 720);
    d.SetReph(1440);
    EXPECT_EQ(d.GetReph(), 1440);
    d.SetBodyStart(1);  // 0.00 against 0.00
    EXPECT_EQ(d.GetBodyStart(), 0);
    d.SetUpMargin(72);
    // 2 units show as 0.00 and so does the 3 given to the right margin, so both margins stay 0.
    // The 72 and 36 units show as 0.10 and 0.05 and are stored.
    d.SetDownMargin(2);
    d.SetLeftMargin(36);
    d.SetRightMargin(3);
    EXPECT_EQ(d.GetUpMargin(), 72u);
    EXPECT_EQ(d.GetDownMargin(), 0u);
    EXPECT_EQ(d.GetLeftMargin(), 36u);
    EXPECT_EQ(d.GetRightMargin(), 0u);

    d.SetUnit(4);  // the internal unit: every difference shows
    // The same point as above, but now the 3 units in x count and 103 is stored.
    d.SetItmPos(typed);
    EXPECT_EQ(d.GetItmPos(), CPoint(103, 200));
}

TEST(PropertyData, BaseBottomPosition) {
    CPropertyData d;
    d.SetUnit(4);
    d.SetTextBox(1);
    d.SetFontSize(120);
    CPoint top(10, 500);
    d.CItemBase::SetItmPos(top);
    CPoint bottom(20, 620);  // the stored top plus the size: unchanged
    d.SetBaseBottomItmPos(bottom);
    // The bottom y of 620 less the size of 120 is the stored top of 500, so only x changes and the
    // caller's point is left as it was.
    EXPECT_EQ(d.GetItmPos(), CPoint(20, 500));
    EXPECT_EQ(bottom.y, 620);
    CPoint moved(20, 700);
    d.SetBaseBottomItmPos(moved);
    // 700 - 120 = 580. Because the conversion is done in the argument itself, a caller must not go
    // on using it as the bottom position.
    EXPECT_EQ(moved.y, 580);  // the caller's point changes too
    EXPECT_EQ(d.GetItmPos(), CPoint(20, 580));
}

TEST(PropertyData, BarcodeKindOfFimItems) {
    CPropertyData d;
    // Under kind 17 SetBc and GetBc work on the FIM value. Under kind 9 they use the ordinary
    // barcode kind, and switching between the two loses neither value.
    d.SetKind(17);
    d.SetBc(213);
    EXPECT_EQ(d.GetBcFim(), 213);
    EXPECT_EQ(d.GetBc(), 213);
    d.SetKind(9);
    EXPECT_EQ(d.GetBc(), 0);  // the barcode kind itself did not change
    d.SetBc(2);
    EXPECT_EQ(d.GetBc(), 2);
    EXPECT_EQ(d.GetBcFim(), 213);
}

TEST(PropertyData, CalculationItems) {
    struct Case {
        std::vector<const char*> in;
        std::vector<const char*> want;
    };
    const Case cases[] = {
        {{"A", "B", "C"}, {"A", "B", "C"}},
        {{"A", "", "B"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CPropertyData d;
        CStringList old;
        // The old entry has to vanish in all three cases, so SetCalcItem must empty its list
        // before it copies, even when the new list is empty. In the second case one empty string
        // discards the whole list, not just the part after the gap.
        old.AddTail("stale");
        d.SetCalcItem(&old);
        CStringList list;
        for (const char* s : c.in) list.AddTail(s);
        d.SetCalcItem(&list);
        std::vector<CString> got;
        POSITION pos = d.GetCalcItem()->GetHeadPosition();
        while (pos) got.push_back(d.GetCalcItem()->GetNext(pos));
        // Has to stop the test on a mismatch, because the loop below indexes the expected values
        // by the size of the result.
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.want[i]);
    }
}

// Several items edited at once: the sheet edits one object, and the changes
// it marks decide what each item's own object takes.
TEST(DataMix, ChangeFlagsDecideWhatEachItemTakes) {
    CPropertyData sheet;
    sheet.FlgClear();
    sheet.SetTextBox(1);
    sheet.SetFontBold(1);  // bold changed: italic goes along with it
    // Set through the base class and therefore not marked. It still reaches the items, since a
    // marked bold takes italic with it.
    sheet.CItemFont::SetFontItalic(1);
    sheet.SetFontName("NewLatin");
    sheet.SetFontName2("NewJapanese");
    sheet.SetCharSpace2(70);
    sheet.SetFontisspace2(1);
    sheet.SetItemColor(6);
    sheet.SetViewFlag(0);   // marked, but not applied
    sheet.SetAlignment(3);  // marked, but not applied

    // What an item of the given type should hold afterwards. An old value in a row means that this
    // type does not take the change.
    struct Expect {
        BYTE type;
        const char* latin;
        const char* japanese;
        int pitchFlag, pitchFlag2;
        int pitch2;
    };
    const Expect items[] = {
        {0x21, "NewLatin", "OldJapanese", 0, 0, 50},  // numeric: Latin font only
        {0x22, "NewLatin", "OldJapanese", 0, 0, 50},  // alphanumeric: Latin font only
        {0x23, "OldLatin", "NewJapanese", 0, 1, 70},  // Japanese: Japanese font only
        {0x24, "NewLatin", "NewJapanese", 0, 1, 70},  // mixed: both, pitch flags together
        {0x44, "NewLatin", "NewJapanese", 0, 1, 70},
    };
    for (const Expect& e : items) {
        // The item is new for each row while the sheet is reused, so DataMix must not use up the
        // sheet's flags.
        auto item = ItemData(e.type);
        sheet.DataMix(item.get());
        EXPECT_EQ(item->GetFontBold(), 1) << std::hex << int(e.type);
        EXPECT_EQ(item->GetFontItalic(), 1);
        EXPECT_EQ(item->GetFontName(), e.latin) << std::hex << int(e.type);
        EXPECT_EQ(item->GetFontName2(), e.japanese) << std::hex << int(e.type);
        EXPECT_EQ(item->GetFontisspace(), e.pitchFlag);
        EXPECT_EQ(item->GetFontisspace2(), e.pitchFlag2);
        // Only the second pitch was marked on the sheet, so the first keeps 100 even for the types
        // that take the Latin font.
        EXPECT_EQ(item->GetCharSpace(), 100);
        EXPECT_EQ(item->GetCharSpace2(), e.pitch2);
        EXPECT_EQ(item->GetItemColor(), 6);
        EXPECT_EQ(item->GetViewFlag(), 1);
        EXPECT_EQ(item->GetAlignment(), 0);
        EXPECT_EQ(item->GetFontSize(), 120);  // size not changed
        EXPECT_EQ(item->GetXScal(), 100);
        // The target's own setters ran and marked what they changed.
        EXPECT_TRUE(item->IsChanged(CPropertyData::CHG_BOLD));
        EXPECT_FALSE(item->IsChanged(CPropertyData::CHG_VIEWFLAG));
    }
}

TEST(DataMix, FontSizeMovesBaseBottomItems) {
    CPropertyData sheet;
    sheet.SetTextBox(1);
    sheet.SetFontSize(100);
    sheet.SetFontUnderline(1);
    sheet.SetFontEraseline(1);
    sheet.SetXScal(150);

    struct Case {
        int baseBottom;
        int wantY;
    };
    const Case cases[] = {{1, 520}, {0, 500}};
    for (const Case& c : cases) {
        auto item = ItemData(0x24, 500);
        item->SetUnit(4);
        // Has to be set before DataMix, which reads it to decide whether the position moves along
        // with the size.
        item->SetItemBaseBottom(c.baseBottom);
        sheet.DataMix(item.get());
        // A base-bottom item keeps its lower edge: 500 + 120 = 620, and with the new size of 100
        // the top becomes 620 - 100 = 520. The other item keeps its top at 500.
        EXPECT_EQ(item->GetItmPos().y, c.wantY);
        EXPECT_EQ(item->GetFontSize(), 100);
        EXPECT_EQ(item->GetItmFrame().cy, 100);  // not a text box: the height follows
        EXPECT_EQ(item->GetFontUnderline(), 1);
        EXPECT_EQ(item->GetFontEraseline(), 1);
        EXPECT_EQ(item->GetFontBold(), 0);  // bold not changed
        EXPECT_EQ(item->GetXScal(), 150);
        EXPECT_EQ(item->GetFontName(), "OldLatin");
    }
}

TEST(DataMix, NothingChangedChangesNothing) {
    CPropertyData sheet;
    // The base class setters store the values without marking them, so the sheet differs from the
    // item but DataMix has nothing to copy.
    sheet.CItemFont::SetFontName("Other");
    sheet.CItemFont::SetFontSize(300);
    auto item = ItemData(0x24);
    sheet.DataMix(item.get());
    EXPECT_EQ(item->GetFontName(), "OldLatin");
    EXPECT_EQ(item->GetFontSize(), 120);
    // A null target has to be accepted and ignored.
    sheet.DataMix(nullptr);
}

// --- checks -------------------------------------------------------------------------------------------

TEST(PropertyDataChecks, ItemCount) {
    CPropertyData d;
    CRepeatInfo info;
    info.AddInfo(0, 0, 0, 0, 0, 1, "");
    // The total includes this item, which counts once because it does not repeat: 2000 - 1 = 1999.
    d.SetCheckInfo(&info, 2000);  // 1999 other items
    EXPECT_EQ(d.GetOtherItemCnt(), 1999);
    // The limit of 2000 is itself allowed: 1999 + 1 passes and 1999 + 2 does not.
    EXPECT_EQ(d.CheckItemCnt(1), 1);
    EXPECT_EQ(d.CheckItemCnt(2), 0);
    EXPECT_EQ(d.CheckItemCnt(70000), 0);  // beyond counting

    CPropertyData none;
    none.SetCheckInfo(&info, 0);
    // With a total of 0, taking off the item itself must stop at 0 and not give -1.
    EXPECT_EQ(none.GetOtherItemCnt(), 0);

    // The item's own repeat count counts when it repeats.
    CPropertyData repeated;
    repeated.SetRepflag(1);
    repeated.SetRepcnt(4);
    repeated.SetCheckInfo(&info, 10);
    // The item's four copies come off the total: 10 - 4 = 6.
    EXPECT_EQ(repeated.GetOtherItemCnt(), 6);
    // A count never set (1) or below the item's copies leaves no others.
    for (unsigned short unset : {1, 3}) {
        repeated.SetCheckInfo(&info, unset);
        // 1 - 4 and 3 - 4 would be negative and are held at 0, so the item may then use the full
        // limit by itself.
        EXPECT_EQ(repeated.GetOtherItemCnt(), 0) << unset;
        EXPECT_EQ(repeated.CheckItemCnt(12), 1) << unset;
    }
}

TEST(PropertyDataChecks, AreaAndTextBox) {
    CPropertyData d;
    d.SetEditRect(CRect(0, 0, 1000, 1000));
    CPoint pos(100, 100);
    CSize frame(200, 100);
    d.CItemBase::SetItmPos(pos);
    d.CItemBase::SetItmFrame(frame);
    EXPECT_EQ(d.CheckArea(nullptr), 0);
    d.SetRepflag(1);
    d.SetRepcnt(5);
    d.CItemRecord::SetRepw(300);
    d.SetRepdir(1);
    // The fifth copy starts at 100 + 4 * 300 = 1300, beyond the right edge of 1000.
    EXPECT_EQ(d.CheckArea(nullptr), STRLAY_RIGHT);  // five across no longer fit
    d.SetRepflag(0);
    // Only the flag was cleared. The count and the distance are still stored, so the check must
    // ignore them for an item that does not repeat.
    EXPECT_EQ(d.CheckArea(nullptr), 0);

    d.CItemFont::SetFontSize(120);
    d.SetLineHeight(120);
    // A line is 120 high and the frame only 100. With the frame raised to 300 the same item
    // passes.
    EXPECT_EQ(d.CheckRectItem(), 2);  // no line fits down
    CSize tall(200, 300);
    d.CItemBase::SetItmFrame(tall);
    EXPECT_EQ(d.CheckRectItem(), 0);
    // With the internal unit the margins are stored exactly as given.
    d.SetUnit(4);
    d.SetLeftMargin(150);
    d.SetRightMargin(50);
    // The margins of 150 and 50 use up the whole width of 200 and leave no room across, which has
    // its own code, apart from the 2 for the height.
    EXPECT_EQ(d.CheckRectItem(), 3);
}
