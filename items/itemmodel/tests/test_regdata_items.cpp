// Initial values applied to new form items and overlay objects, and moved
// between the store and the property data in both directions.
#include <gtest/gtest.h>

#include "itemed.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medtextkinds.h"
#include "ovdellipse.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "registrydata.h"

namespace {

// The result stays at -999 when the key is absent, so a test can tell a key that was never written
// from one that holds 0. No value stored in these tests equals it.
int Int(const CRegistryData& reg, const CString& key, int missing = -999) {
    int v = missing;
    reg.GetData(key, v);
    return v;
}

// The marker separates a missing key from one stored as an empty text, which a plain empty default
// could not do.
CString Text(const CRegistryData& reg, const CString& key) {
    CString v("<absent>");
    reg.GetData(key, v);
    return v;
}

// The item sections of a store, with values unlike any constructor's.
void FillItemSections(CRegistryData& reg) {
    reg.SetData(RegKey(13, "Font 1"), CString("LatinFace"));
    reg.SetData(RegKey(13, "Font 2"), CString("JapanFace"));
    // 0x0A is 0x02 for bold plus 0x08 for strike-out. Italic is left out so that the tests can
    // also see a style bit that must stay off.
    reg.SetData(RegKey(13, "Style"), static_cast<unsigned char>(0x0A));  // bold, strike-out
    reg.SetData(RegKey(13, "Size"), static_cast<unsigned short>(240));
    reg.SetData(RegKey(13, "X-Scale"), static_cast<unsigned char>(150));
    reg.SetData(RegKey(13, "CPI 1"), static_cast<unsigned short>(120));
    reg.SetData(RegKey(13, "CPI 2"), static_cast<unsigned short>(60));
    reg.SetData(RegKey(13, "CPI 1 Check"), 1);
    reg.SetData(RegKey(13, "CPI 2 Check"), 1);
    reg.SetData(RegKey(13, "Color"), 5);
    reg.SetData(RegKey(16, "Layout"), static_cast<unsigned char>(0x20));
    reg.SetData(RegKey(16, "Prohibition of Suppress"), 1);
    reg.SetData(RegKey(12, "Static"), CString("LIT"));
    reg.SetData(RegKey(12, "Static Attribute"), static_cast<unsigned short>(0x0123));
    reg.SetData(RegKey(12, "Date"), CString("YY/MM/DD"));
    reg.SetData(RegKey(12, "Date Attribute"), static_cast<unsigned short>(0x8100));
    reg.SetData(RegKey(12, "Time"), CString("HH:MM"));
    reg.SetData(RegKey(12, "Time Attribute"), static_cast<unsigned short>(0x0100));
    reg.SetData(RegKey(12, "Post"), static_cast<unsigned char>(0x20));
    reg.SetData(RegKey(14, "Attribute"), static_cast<unsigned short>(0x0801));
    reg.SetData(RegKey(14, "Decimal"), static_cast<unsigned char>(2));
    reg.SetData(RegKey(14, "Sign Char"), CString("-"));
    reg.SetData(RegKey(15, "Kind"), static_cast<unsigned char>(4));
    reg.SetData(RegKey(15, "Attribute"), static_cast<unsigned char>(0x03));
    reg.SetData(RegKey(15, "BarCodeDirection"), static_cast<unsigned char>(2));
    reg.SetData(RegKey(15, "Add Length"), 2);
    reg.SetData(RegKey(15, "Add Record"), static_cast<unsigned char>(1));
    reg.SetData(RegKey(15, "QRCode Correct Ratio"), static_cast<unsigned char>(3));
    reg.SetData(RegKey(15, "QRCode Direction"), static_cast<unsigned char>(1));
    reg.SetData(RegKey(17, "Kind"), static_cast<unsigned char>(214));
    reg.SetData(RegKey(53, "Radio Caption"), CString("RC"));
    reg.SetData(RegKey(53, "Radio SelectInfo"), CString("RS"));
    reg.SetData(RegKey(53, "Check Caption"), CString("CC"));
    reg.SetData(RegKey(53, "Check SelectInfo"), CString("CS"));
    const char* names[] = {"Static",   "Number",       "Ank",   "OCR-B", "Japan",    "Mix",
                           "Bar Code", "Built-in",     "Date",  "Time",  "Filler",   "Group",
                           "Special",  "SpecialGroup", "Radio", "Check", "RdioGroup"};
    // Each key gets its own name with "N-" in front, so a name read from the wrong key shows up at
    // once in a comparison.
    for (const char* n : names) reg.SetData(RegKey(11, n), CString(std::string("N-") + n));
}

// What a new item takes depends on its kind and on whether it is a text box. All items here are
// filled from one store in which every format group has a value, so a group that the kind should
// not take would be noticed.
TEST(RegDataItems, NewTextItemsTakeFontColourAndTheFormatsOfTheirKind) {
    CRegistryData reg;
    FillItemSections(reg);

    CMedItemAnk ank;
    // Word wrap is switched on first because an ordinary item has to lose it during the copy; left
    // off, the last check on this item would prove nothing.
    ank.SetWordWrap(1);
    reg.CopyMedItem(&ank);
    EXPECT_EQ(ank.GetFontName(), "LatinFace");
    EXPECT_TRUE(ank.GetFontName2().IsEmpty());  // the kind's own override: no Japanese face
    EXPECT_EQ(ank.GetFontSize(), 240);
    EXPECT_EQ(ank.GetFontBold(), 1);
    EXPECT_EQ(ank.GetFontEraseline(), 1);
    EXPECT_EQ(ank.GetFontItalic(), 0);
    EXPECT_EQ(ank.GetXScal(), 150);
    EXPECT_EQ(ank.GetCharSpace(), 120);
    EXPECT_EQ(ank.GetItemColor(), 5);
    EXPECT_EQ(ank.GetAlignment(), 0x20);
    EXPECT_EQ(ank.IsFbSuppress(), 1);
    EXPECT_EQ(ank.GetPostatr(), 0x20);   // kind 1 takes the postal group
    EXPECT_NE(ank.GetLtrdata(), "LIT");  // ...and no other
    EXPECT_EQ(ank.IsWordWrap(), 0);

    // A text box takes neither the stored layout 0x20 nor the suppress setting 1; both come out as
    // 0.
    CMedItemAnk box;
    box.SetTextBox(1);
    box.SetWordWrap(1);
    reg.CopyMedItem(&box);
    EXPECT_EQ(box.GetAlignment(), 0);
    EXPECT_EQ(box.IsFbSuppress(), 0);
    EXPECT_EQ(box.IsWordWrap(), 1);  // an alphanumeric text box keeps word wrap

    // The text box flag alone does not decide about word wrap: the same preparation on a Japanese
    // item ends with it switched off.
    CMedItemJpn jbox;
    jbox.SetTextBox(1);
    jbox.SetWordWrap(1);
    reg.CopyMedItem(&jbox);
    EXPECT_EQ(jbox.IsWordWrap(), 0);

    CMedItemNum num;
    reg.CopyMedItem(&num);
    EXPECT_EQ(num.GetEdatr(), 0x0801);
    EXPECT_EQ(num.GetUnder0(), 2);
    EXPECT_EQ(num.GetDateatr(), 0x8100);  // kind 2 takes numeric and date groups
    EXPECT_NE(num.GetTimedata(), "HH:MM");

    CMedItemLtr date;
    // The groups follow from the kind, and for this class the kind depends on the type. The
    // assertion makes sure that the copy really takes the date path before its results are judged.
    date.SetType(MEDTYPE_DATE);
    ASSERT_EQ(date.GetKind(), MEDKIND_DATE);
    reg.CopyMedItem(&date);
    EXPECT_EQ(date.GetDatedata(), "YY/MM/DD");
    EXPECT_EQ(date.GetFmtkind(), FMTKIND_DATE);

    CMedItemLtr literal;
    // The constructor's text is saved for comparison, since the copy sets the format kind to
    // literal but must not bring in "LIT" from the store.
    CString before = literal.GetLtrdata();
    reg.CopyMedItem(&literal);
    EXPECT_EQ(literal.GetFmtkind(), FMTKIND_LITERAL);
    EXPECT_EQ(literal.GetLtrdata(), before);  // a fixed literal's text is its own

    CMedItemAnk ocrb(nullptr, TRUE);
    ASSERT_EQ(ocrb.GetKind(), MEDKIND_OCRB);
    // Face and colour are noted before the copy because this kind ignores the font section
    // altogether; the size is checked only against the stored 240.
    const CString face = ocrb.GetFontName();
    const int color = ocrb.GetItemColor();
    reg.CopyMedItem(&ocrb);
    EXPECT_EQ(ocrb.GetFontName(), face);
    EXPECT_EQ(ocrb.GetItemColor(), color);
    EXPECT_NE(ocrb.GetFontSize(), 240);
}

TEST(RegDataItems, NewBarcodesTakeKindLengthAndOptions) {
    CRegistryData reg;
    FillItemSections(reg);
    CMedItemBar bar;
    reg.CopyMedItem(&bar);
    EXPECT_EQ(bar.GetBc(), 4);
    EXPECT_EQ(bar.GetLength(), 12);  // no fixed length for the kind
    EXPECT_EQ(bar.GetBcdir(), 2);
    EXPECT_EQ(bar.GetBcinf(), 0x03);
    EXPECT_EQ(bar.GetQRErrRevRat(), 3);
    EXPECT_EQ(bar.GetQRDirection(), 1);
    // The second copy goes into the same item to show that the length follows the kind. Kind 4
    // left 12, while kind 3 imposes its fixed length 7 over it.
    reg.SetData(RegKey(15, "Kind"), static_cast<unsigned char>(3));
    reg.CopyMedItem(&bar);
    EXPECT_EQ(bar.GetLength(), 7);

    CMedItemBarFIM fim;
    // Both values are preset to something other than 0 so that the reset is visible. This class
    // takes its kind 214 from section 17, and the direction 2 and options 0x03 in section 15 do
    // not reach it.
    fim.SetBcdir(3);
    fim.SetBcinf(1);
    reg.CopyMedItem(&fim);
    EXPECT_EQ(fim.GetBc(), 214);
    EXPECT_EQ(fim.GetLength(), 1);
    EXPECT_EQ(fim.GetBcdir(), 0);
    EXPECT_EQ(fim.GetBcinf(), 0);
}

// The store holds pitches 120 and 60 with both pitch checks at 1, yet a choice item must end with
// 100 and 50 and the checks at 0. Size, caption and selection text still come from the store.
TEST(RegDataItems, NewChoiceItemsTakeFixedPitchesAndTheirOwnTexts) {
    CRegistryData reg;
    FillItemSections(reg);
    CMedItemCheck check;
    check.SetWordWrap(1);
    reg.CopyMedItem(&check);
    // 10 and 5 characters per inch whatever the font section holds.
    EXPECT_EQ(check.GetCharSpace(), 100);
    EXPECT_EQ(check.GetCharSpace2(), 50);
    EXPECT_EQ(check.GetFontisspace(), 0);
    EXPECT_EQ(check.GetFontisspace2(), 0);
    EXPECT_EQ(check.GetAlignment(), 0);
    EXPECT_EQ(check.IsFbSuppress(), 0);
    EXPECT_EQ(check.IsWordWrap(), 0);
    EXPECT_EQ(check.GetFontSize(), 240);  // the rest of the font is taken
    EXPECT_EQ(check.GetCaption(), "CC");
    EXPECT_EQ(check.GetSelectInfo(), "CS");

    CMedItemRadio radio;
    reg.CopyMedItem(&radio);
    EXPECT_EQ(radio.GetCaption(), "RC");
    EXPECT_EQ(radio.GetSelectInfo(), "RS");
    // The group name comes from section 11, where the key is spelled "RdioGroup". The key text has
    // to match exactly, or the lookup finds nothing.
    EXPECT_EQ(radio.GetRadioGroup(), "N-RdioGroup");
    EXPECT_EQ(radio.GetCharSpace(), 100);
}

TEST(RegDataItems, PropertyDataOfOneKindLeavesTheKeysOfOtherScriptsAlone) {
    CRegistryData reg;
    FillItemSections(reg);
    // 0x1D has bit 0x10 and the low bits 0x08, 0x04 and 0x01 set, but not bold. Writing bold alone
    // replaces the low bits with 0x02 and keeps 0x10, which gives 0x12.
    reg.SetData(RegKey(13, "Style"), static_cast<unsigned char>(0x1D));

    CPropertyData data;
    // The kind decides which font keys are written. For this one the second face "X" and the
    // second pitch 99 are left out, so the store keeps "JapanFace" and 60 for items of other
    // scripts.
    data.SetKind(MEDKIND_ANK);
    data.CItemFont::SetFontName(CString("NewLatin"));
    data.CItemFont::SetFontName2(CString("X"));
    data.CItemFont::SetFontSize(300);
    data.CItemFont::SetCharSpace2(99);
    data.CItemFont::SetFontBold(1);
    data.CItemFormat::SetLtratr(0x0123);
    // Second argument 0 moves the data into the store and 1 fills the data from it. Third argument
    // 0 limits the transfer to the groups of the data's kind; 1 takes all of them.
    reg.CopyPpData(&data, 0, 0);
    EXPECT_EQ(Text(reg, RegKey(13, "Font 1")), "NewLatin");
    EXPECT_EQ(Text(reg, RegKey(13, "Font 2")), "JapanFace");
    EXPECT_EQ(Int(reg, RegKey(13, "CPI 2")), 60);
    EXPECT_EQ(Int(reg, RegKey(13, "Size")), 300);
    EXPECT_EQ(Int(reg, RegKey(13, "Style")), 0x12);  // high bits kept, bold only
    EXPECT_EQ(Int(reg, RegKey(12, "Static Attribute")), 0x0123);

    // A literal attribute comes back as its low byte.
    CPropertyData back;
    back.SetKind(MEDKIND_ANK);
    reg.CopyPpData(&back, 1, 0);
    EXPECT_EQ(back.GetLtratr(), 0x23);
    EXPECT_EQ(back.GetFontName(), "NewLatin");

    // A kept key that was absent stays absent.
    CRegistryData sparse;
    sparse.CopyPpData(&data, 0, 0);
    EXPECT_EQ(Text(sparse, RegKey(13, "Font 2")), "<absent>");
    EXPECT_EQ(Text(sparse, RegKey(13, "Font 1")), "NewLatin");
}

TEST(RegDataItems, CheckBoxDataWritesOnlyTheCheckPairAndKeepsPitchesAndLayout) {
    CRegistryData reg;
    FillItemSections(reg);
    CPropertyData data;
    data.SetKind(MEDKIND_CHECK);
    // Layout, pitches and pitch checks are all set to values that differ from the store, so that
    // any of them slipping through would change a key compared below.
    data.CItemFont::SetAlignment(0x40);
    data.CItemFont::SetCharSpace(10);
    data.CItemFont::SetCharSpace2(10);
    data.CItemFont::SetFontisspace(0);
    data.CItemFont::SetFontisspace2(0);
    data.SetCCaption(CString("new check"));
    // The radio caption is filled in as well, but the kind is a check box, so the store must keep
    // "RC".
    data.SetRCaption(CString("new radio"));
    reg.CopyPpData(&data, 0, 0);
    EXPECT_EQ(Int(reg, RegKey(16, "Layout")), 0x20);
    EXPECT_EQ(Int(reg, RegKey(13, "CPI 1")), 120);
    EXPECT_EQ(Int(reg, RegKey(13, "CPI 2")), 60);
    EXPECT_EQ(Int(reg, RegKey(13, "CPI 1 Check")), 1);
    EXPECT_EQ(Int(reg, RegKey(13, "CPI 2 Check")), 1);
    EXPECT_EQ(Text(reg, RegKey(53, "Check Caption")), "new check");
    EXPECT_EQ(Text(reg, RegKey(53, "Radio Caption")), "RC");

    // The initial-value editor reads every group whatever the kind.
    CPropertyData all;
    all.SetKind(MEDKIND_CHECK);
    // With the third argument 1 the kind no longer filters: radio texts, bar code settings and the
    // 214 of section 17 arrive although the data is marked as a check box.
    reg.CopyPpData(&all, 1, 1);
    EXPECT_EQ(all.GetNameStatic(), "N-Static");
    EXPECT_EQ(all.GetNameSgp(), "N-SpecialGroup");
    EXPECT_EQ(all.GetNameRgrp(), "N-RdioGroup");
    EXPECT_EQ(all.GetRadioGroup(), "N-RdioGroup");
    EXPECT_EQ(all.GetRCaption(), "RC");
    EXPECT_EQ(all.GetRSelectInfo(), "RS");
    EXPECT_TRUE(all.GetCSelectInfo().IsEmpty());  // written from the first data above
    EXPECT_EQ(all.GetBcFim(), 214);
    EXPECT_EQ(all.GetAddLen(), 2);
    EXPECT_EQ(all.GetQRDirection(), 1);
    EXPECT_EQ(all.GetCharSpace(), 120);  // no kind is known, so the pitch is read

    // And writes them back unchanged.
    CRegistryData copy;
    copy.CopyAll(&reg);
    copy.CopyPpData(&all, 0, 1);
    EXPECT_EQ(Text(copy, RegKey(11, "RdioGroup")), "N-RdioGroup");
    EXPECT_EQ(Int(copy, RegKey(15, "Add Length")), 2);
    EXPECT_EQ(Int(copy, RegKey(17, "Kind")), 214);
}

// --- overlay objects ---------------------------------------------------------------------------

void FillOverlaySections(CRegistryData& reg) {
    // Level 0 holds the plain overlay sections and level 1 the deeper ones. Line width, text and
    // first face differ between them, 2 against 3 for the width, so a test can tell which level
    // was read.
    for (int level : {0, 1}) {
        const int w = level ? 3 : 2;
        reg.SetData(RegKey(31, "Direction", level), static_cast<unsigned char>(1));
        reg.SetData(RegKey(31, "String", level), CString(level ? "deep text" : "text"));
        reg.SetData(RegKey(32, "Font 1", level), CString(level ? "Deep1" : "Face1"));
        reg.SetData(RegKey(32, "Font 2", level), CString("Face2"));
        reg.SetData(RegKey(32, "Style", level), static_cast<unsigned short>(0x03));
        reg.SetData(RegKey(32, "Size", level), static_cast<unsigned short>(200));
        reg.SetData(RegKey(32, "X-Scale", level), static_cast<unsigned char>(80));
        reg.SetData(RegKey(32, "Color", level), static_cast<unsigned char>(4));
        reg.SetData(RegKey(32, "Space", level), 7);
        reg.SetData(RegKey(33, "Layout", level), static_cast<unsigned char>(0x10));
        reg.SetData(RegKey(33, "Width", level), 500);
        reg.SetData(RegKey(41, "Kind", level), static_cast<unsigned char>(1));
        reg.SetData(RegKey(41, "Width", level), w);
        reg.SetData(RegKey(41, "Color", level), static_cast<unsigned char>(3));
        reg.SetData(RegKey(41, "End Cap", level), static_cast<unsigned char>(2));
        reg.SetData(RegKey(41, "Style Count", level), static_cast<unsigned short>(4));
        // Twelve bytes make six 16-bit lengths, low byte first: 2, 2, 1, 1, 9, 9. The stored count
        // is 4, so the two nines must never reach an object.
        const unsigned char p[12] = {2, 0, 2, 0, 1, 0, 1, 0, 9, 0, 9, 0};
        reg.SetData(RegKey(41, "Style Pattern", level), p, 12);
        // The shade is signed and is stored as a char, so that -3 keeps its sign.
        reg.SetData(RegKey(42, "Kind", level), static_cast<char>(-3));
        reg.SetData(RegKey(42, "Color", level), static_cast<unsigned char>(6));
        reg.SetData(RegKey(42, "DisplayLine", level), 0);
        for (const char* c : {"Left-Top", "Left-Bottom", "Right-Top", "Right-Bottom"})
            reg.SetData(RegKey(43, c, level), static_cast<unsigned short>(40));
    }
    // The character direction exists only at level 1; at the plain level the text direction has to
    // serve for both. Sections 21 to 23 are for floating figures and hold 9, 5 and 77, values that
    // occur nowhere in sections 41 to 43.
    reg.SetData(RegKey(31, "Char Direction", 1), static_cast<unsigned char>(2));
    reg.SetData(RegKey(21, "Width"), 9);
    reg.SetData(RegKey(21, "Kind"), static_cast<unsigned char>(3));
    reg.SetData(RegKey(22, "Kind"), static_cast<char>(5));
    for (const char* c : {"Left-Top", "Left-Bottom", "Right-Top", "Right-Bottom"})
        reg.SetData(RegKey(23, c), static_cast<unsigned short>(77));
}

TEST(RegDataOverlay, TextFontFollowsTheOverlayTypeLevel) {
    CRegistryData reg;
    FillOverlaySections(reg);
    COvdItemStr plain;
    // The 9 is a value that the store does not contain, so the 1 checked below can only have come
    // from the copy.
    plain.SetMjhouko(9);
    reg.CopyOvdItem(&plain);
    EXPECT_EQ(plain.GetOrientation(), 1);
    EXPECT_EQ(plain.GetMjhouko(), 1);  // the direction doubles as character direction
    EXPECT_EQ(plain.GetFontName(), "Face1");
    EXPECT_EQ(plain.GetFontBold(), 1);
    EXPECT_EQ(plain.GetFontItalic(), 1);
    EXPECT_EQ(plain.GetFontUnderline(), 0);
    EXPECT_EQ(plain.GetFontSize(), 200);
    EXPECT_EQ(plain.GetStrScal(), 80);
    EXPECT_EQ(plain.GetFontColor(), 4);
    EXPECT_EQ(plain.GetSpace(), 7);
    EXPECT_EQ(plain.GetAlignment(), 0x10);
    EXPECT_EQ(plain.GetAlignRectWidth(), 500);
    EXPECT_EQ(plain.GetString(), "text");

    // Type 2 makes the store read level 1. There the character direction has its own key, and the
    // horizontal scale comes out as 100 although 80 is stored.
    reg.SetOvdType(2);
    COvdItemStr deep;
    reg.CopyOvdItem(&deep);
    EXPECT_EQ(deep.GetMjhouko(), 2);
    EXPECT_EQ(deep.GetFontName(), "Deep1");
    EXPECT_EQ(deep.GetStrScal(), 100);
    EXPECT_EQ(deep.GetString(), "deep text");

    // The store is still at type 2, where the direction is 1, the character direction 2 and the
    // layout 0x10. The text box takes none of these and ends with 0 in all three.
    COvdItemStr box;
    box.SetTextBox(1);
    reg.CopyOvdItem(&box);
    EXPECT_EQ(box.GetOrientation(), 0);
    EXPECT_EQ(box.GetMjhouko(), 0);
    EXPECT_EQ(box.GetAlignment(), 0);

    // Written back at type 2: the character direction, no horizontal scale.
    CRegistryData out;
    out.SetOvdType(2);
    out.CopyItemFontOvd(&deep, 0);
    EXPECT_EQ(Int(out, RegKey(31, "Char Direction", 1)), 2);
    EXPECT_EQ(Int(out, RegKey(32, "X-Scale", 1)), -999);
    EXPECT_EQ(Int(out, RegKey(32, "Style", 0)), -999);  // nothing at the plain level
}

TEST(RegDataOverlay, LineAttributesAndTheirPattern) {
    CRegistryData reg;
    FillOverlaySections(reg);
    COvdItemLine line;
    const unsigned short zeros[6] = {0, 0, 0, 0, 0, 0};
    // The pattern is cleared first so that the last two entries show whether they were touched:
    // they stay 0 only if the copy stops at the stored count of 4.
    line.SetStyle(zeros, 6);
    reg.CopyOvdItem(&line);
    EXPECT_EQ(line.GetLineKind(), 1);
    EXPECT_EQ(line.GetLineWidth(), 2);
    EXPECT_EQ(line.GetLineColor(), 3);
    EXPECT_EQ(line.GetEndCap(), 2);
    EXPECT_EQ(line.GetStyleCount(), 4);
    unsigned short style[6] = {};
    line.GetStyle(style, 6);
    EXPECT_EQ(style[0], 2);
    EXPECT_EQ(style[3], 1);
    EXPECT_EQ(style[4], 0);           // only the stored count is taken
    EXPECT_EQ(line.GetLineDsp(), 1);  // a new line is always shown

    // A wave line keeps the stored kind; the pattern is low byte first.
    CRegistryData out;
    // The kind is stored in advance as 1. For a wave line the copy must leave that key as it is,
    // while the width 6 is still written.
    out.SetData(RegKey(41, "Kind"), static_cast<unsigned char>(1));
    line.SetLineKind(OVD_LINEKIND_WAVE);
    line.SetLineWidth(6);
    const unsigned short pattern[6] = {0x0102, 0, 0, 0, 0, 0};
    line.SetStyle(pattern, 6);
    out.CopyItemBorder(&line, 0, 0);
    EXPECT_EQ(Int(out, RegKey(41, "Kind")), 1);
    EXPECT_EQ(Int(out, RegKey(41, "Width")), 6);
    // The pattern is kept as 24 hex digits for 12 bytes. 0x0102 is written as 02 01, so reading it
    // with the bytes the other way round would give 0x0201.
    EXPECT_EQ(Text(out, RegKey(41, "Style Pattern")), "020100000000000000000000");

    // Other overlay types keep four segment lengths there.
    out.SetOvdType(1);
    // The lengths 20, 20, 10, 10 become 0x14, 0x14, 0x0a, 0x0a, each followed by a zero high byte.
    // The remaining four bytes are zero, so the total stays at 12 bytes.
    line.SetStyleLeng(20, 20, 10, 10);
    out.CopyItemBorder(&line, 0, 0);
    EXPECT_EQ(Text(out, RegKey(41, "Style Pattern", 1)), "140014000a000a0000000000");

    // A pattern of the wrong length leaves the object's own pattern.
    reg.SetData(RegKey(41, "Style Pattern"), CString("0102030405060708090a0b0c0d"));
    COvdItemLine other;
    other.SetStyle(pattern, 6);
    reg.CopyOvdItem(&other);
    other.GetStyle(style, 6);
    EXPECT_EQ(style[0], 0x0102);
}

TEST(RegDataOverlay, RectanglesEllipsesAndFloatingFigures) {
    CRegistryData reg;
    FillOverlaySections(reg);
    reg.SetOvdType(1);
    COvdItemRect open;
    // Both the store and the object are set to type 1. This sub-kind gets the shade -25 and a
    // shown outline in place of the stored -3 and 0, and only one of the four corners takes the
    // stored radius 40; the others become 0.
    open.SetOvdType(1);
    open.SetSubKind(0x12);
    ASSERT_EQ(open.GetSubKind(), 0x12);
    reg.CopyOvdItem(&open);
    EXPECT_EQ(open.GetHatchshade(), -25);
    EXPECT_EQ(open.GetLineDsp(), 1);
    EXPECT_EQ(open.GetLdownRound(), 40);
    EXPECT_EQ(open.GetLupRound(), 0);
    EXPECT_EQ(open.GetRupRound(), 0);
    EXPECT_EQ(open.GetRdownRound(), 0);
    EXPECT_EQ(open.GetLineWidth(), 3);  // from the deeper sections

    reg.SetOvdType(0);
    COvdItemRect plain;
    reg.CopyOvdItem(&plain);
    EXPECT_EQ(plain.GetHatchshade(), -3);
    EXPECT_EQ(plain.GetHatchColor(), 6);
    EXPECT_EQ(plain.GetLineDsp(), 0);
    EXPECT_EQ(plain.GetRdownRound(), 40);

    COvdItemRect floating;
    // The float flag switches all three groups at once: line from section 21, shade from 22 and
    // corner radii from 23.
    floating.SetFloat(1);
    reg.CopyOvdItem(&floating);
    EXPECT_EQ(floating.GetLupRound(), 77);
    EXPECT_EQ(floating.GetLineWidth(), 9);
    EXPECT_EQ(floating.GetHatchshade(), 5);

    COvdItemEllipse ellipse;
    ellipse.SetFloat(1);
    reg.CopyOvdItem(&ellipse);
    EXPECT_EQ(ellipse.GetLineWidth(), 2);  // never the float-line sections
    EXPECT_EQ(ellipse.GetHatchshade(), -3);

    COvdItemEllipse qov;
    // The store was put back to type 0 above, so the shade -25 and the shown outline follow from
    // the object's own type and not from that of the store.
    qov.SetOvdType(2);
    reg.CopyOvdItem(&qov);
    EXPECT_EQ(qov.GetHatchshade(), -25);
    EXPECT_EQ(qov.GetLineDsp(), 1);

    // Negative shades are stored negative.
    CRegistryData out;
    plain.SetHatchshade(-25);
    out.CopyItemHatch(&plain, 0, 0);
    // As an unsigned byte -25 would come back as 231, so the sign has to survive both the writing
    // and the reading.
    EXPECT_EQ(Int(out, RegKey(42, "Kind")), -25);
}

// The kind decides which line settings reach the store. The same data leaves "DisplayLine" at 0
// for a rectangle but sets it to 1 for a line, while an image writes nothing at all into an empty
// store.
TEST(RegDataOverlay, PropertyDataGroupsByKind) {
    CRegistryData reg;
    FillOverlaySections(reg);
    CPropertyDataOvd data;
    data.SetLineDsp(1);
    data.SetLineWidth(8);

    data.SetKind(OVD_KIND_RECT);
    CRegistryData rect;
    rect.CopyAll(&reg);
    rect.CopyPpDataOvdGraph(&data, 0, 0, 0);
    EXPECT_EQ(Int(rect, RegKey(42, "DisplayLine")), 0);
    EXPECT_EQ(Int(rect, RegKey(41, "Width")), 8);

    data.SetKind(OVD_KIND_LINE);
    CRegistryData line;
    line.CopyAll(&reg);
    line.CopyPpDataOvdGraph(&data, 0, 0, 0);
    EXPECT_EQ(Int(line, RegKey(42, "DisplayLine")), 1);

    data.SetKind(OVD_KIND_IMAGE);
    CRegistryData image;
    image.CopyPpDataOvdGraph(&data, 0, 0, 0);
    EXPECT_EQ(image.GetTextCount() + image.GetIntCount(), 0);

    // All groups from the ruled-line sections.
    CPropertyDataOvd ruled;
    // This data has no kind set, so the groups cannot depend on one. The values 9, 5 and 77
    // identify sections 21 to 23 as the source.
    reg.CopyPpDataOvdGraph(&ruled, 1, 1, 1);
    EXPECT_EQ(ruled.GetLineWidth(), 9);
    EXPECT_EQ(ruled.GetHatchshade(), 5);
    EXPECT_EQ(ruled.GetRupRound(), 77);

    // A text box keeps the stored direction and layout; the rest is written.
    CPropertyDataOvd text;
    text.SetTextBox(1);
    // Direction 3 and alignment 0x30 differ from the stored 1 and 0x10, so the test would notice
    // if the text box flag failed to hold them back.
    text.SetOrientation(3);
    text.CItemFontOvd::SetAlignment(0x30);
    text.SetFontName(CString("BoxFace"));
    text.SetString(CString("box text"));
    CRegistryData str;
    str.CopyAll(&reg);
    str.CopyPpDataOvdStr(&text, 0);
    EXPECT_EQ(Int(str, RegKey(31, "Direction")), 1);
    EXPECT_EQ(Int(str, RegKey(33, "Layout")), 0x10);
    EXPECT_EQ(Text(str, RegKey(32, "Font 1")), "BoxFace");
    EXPECT_EQ(Text(str, RegKey(31, "String")), "box text");
}

TEST(RegDataOverlay, AStoreCopiedSectionGivesTheSameNewObjects) {
    CRegistryData master;
    FillOverlaySections(master);
    CRegistryData doc;
    // Only the named section is copied. Line, hatch and corner keys come with it, which is all a
    // rectangle needs, while the text keys of section 31 stay behind.
    doc.CopySection(&master, CString("Initial Value\\OverLay"));
    EXPECT_EQ(Text(doc, RegKey(31, "String")), "<absent>");  // another section
    COvdItemRect a, b;
    master.CopyOvdItem(&a);
    doc.CopyOvdItem(&b);
    EXPECT_EQ(a.GetLineWidth(), b.GetLineWidth());
    EXPECT_EQ(a.GetHatchshade(), b.GetHatchshade());
    EXPECT_EQ(a.GetLupRound(), b.GetLupRound());

    // Images and groups take nothing.
    COvdItemImage image;
    // There is nothing to compare after these two calls. What matters is that an object without
    // initial values, and a null pointer, are accepted and the calls return normally.
    master.CopyOvdItem(&image);
    master.CopyOvdItem(nullptr);
}

}  // namespace
