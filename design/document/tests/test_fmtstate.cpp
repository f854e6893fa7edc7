// The defaults of new objects in the document's initial values (readers,
// writers under overlay types 0 and 2), the display toggles, and the format
// state that command 232 pushes for each tool group and each kind of single
// object.
#include "fontmng.h"
#include "formfixture.h"
#include "initvalue.h"
#include "medtextkinds.h"
#include "ovdtext.h"
#include "plat/gdi.h"
#include "registrydata.h"

using doctest::FormFixture;
using doctest::HintView;
using doctest::TestHost;

namespace {

// A document whose initial values are the built-in defaults with a few
// known values: item font "ItemA"/"ItemJ" 100 bold+strike colour 3,
// overlay font "OvdA"/"OvdJ" 120 italic colour 4, partition line width 7
// colour 5, partition shade colour 6, overlay line width 9 colour 7,
// overlay shade colour 8.
struct DefaultsFixture {
    // The values go into the host before the document is created, because the document takes its
    // initial values from there. The overlay type is set afterwards on the finished document.
    explicit DefaultsFixture(BYTE ovdType = 0) {
        CInitValue init;
        init.SetDefault(&host.initValues);
        CRegistryData& r = host.initValues;
        // The overlay sections keep separate values for each level: type 0 uses level 0, any other
        // type level 1. The item and partition sections are written without a level.
        const int level = ovdType != 0 ? 1 : 0;
        r.SetData(RegKey(REGSEC_FONT, "Font 1"), "ItemA");
        r.SetData(RegKey(REGSEC_FONT, "Font 2"), "ItemJ");
        r.SetData(RegKey(REGSEC_FONT, "Size"), static_cast<unsigned short>(100));
        // The style is a set of bits: 2 and 8 together give bold and strike, and the 1 stored for
        // the overlay font below gives italic.
        r.SetData(RegKey(REGSEC_FONT, "Style"), static_cast<unsigned char>(2 | 8));
        r.SetData(RegKey(REGSEC_FONT, "Color"), 3);
        r.SetData(RegKey(REGSEC_OVDSTR_FONT, "Font 1", level), "OvdA");
        r.SetData(RegKey(REGSEC_OVDSTR_FONT, "Font 2", level), "OvdJ");
        r.SetData(RegKey(REGSEC_OVDSTR_FONT, "Size", level), static_cast<unsigned short>(120));
        r.SetData(RegKey(REGSEC_OVDSTR_FONT, "Style", level), static_cast<unsigned char>(1));
        r.SetData(RegKey(REGSEC_OVDSTR_FONT, "Color", level), 4);
        r.SetData(RegKey(REGSEC_FLOAT_ATTR, "Width"), 7);
        r.SetData(RegKey(REGSEC_FLOAT_ATTR, "Kind"), 1);
        r.SetData(RegKey(REGSEC_FLOAT_ATTR, "Color"), 5);
        r.SetData(RegKey(REGSEC_FLOAT_SHADE, "Color"), 6);
        r.SetData(RegKey(REGSEC_OVD_ATTR, "Width", level), 9);
        r.SetData(RegKey(REGSEC_OVD_ATTR, "Kind", level), 1);
        r.SetData(RegKey(REGSEC_OVD_ATTR, "Color", level), 7);
        r.SetData(RegKey(REGSEC_OVD_SHADE, "Color", level), 8);
        doc = std::make_unique<CKladeDoc>();
        doc->GetManageOvdItm()->SetOvdType(ovdType);
        // Each table entry holds its own index plus a base, so a colour in a result tells both
        // table and index: item colour 3 comes out as 0x103, overlay colour 4 as 0x204.
        for (int i = 0; i < 32; ++i) {
            doc->GetMedMng()->GetMedColorHead()[i] = 0x100 + i;
            doc->GetManageOvdItm()->GetOvdColorHead()[i] = 0x200 + i;
        }
    }
    int Int(int section, const char* entry, int level = 0) {
        // The caller sees -1 if GetData leaves the variable alone; none of the defaults stored
        // above has that value.
        int v = -1;
        doc->GetRegData()->GetData(RegKey(section, entry, level), v);
        return v;
    }
    // Declared before doc so that it is built first and destroyed last: the document must not
    // outlive the host it was made under.
    TestHost host;
    std::unique_ptr<CKladeDoc> doc;
};

}  // namespace

TEST(FormatDefaults, WritersUnderBothOverlayTypes) {
    for (BYTE type : {BYTE(0), BYTE(2)}) {
        DefaultsFixture f(type);
        CKladeDoc& doc = *f.doc;
        const int q = type != 0 ? 1 : 0;
        // The setters take no side, while the getters do: FALSE asks for the item side, TRUE for
        // the overlay side. Under type 0 one call reaches both, under type 2 the overlay side ends
        // up without the style.
        doc.SetDefFontBold(TRUE);
        doc.SetDefFontUnderline(TRUE);
        EXPECT_TRUE(doc.GetDefFontBold(FALSE));
        EXPECT_EQ(doc.GetDefFontBold(TRUE), type == 0);  // cleared in a printer overlay
        EXPECT_EQ(doc.GetDefFontUnderline(TRUE), type == 0);
        doc.SetDefFontStrike(FALSE);
        EXPECT_FALSE(doc.GetDefFontStrike(0));
        EXPECT_TRUE(doc.GetDefFontItalic(TRUE));  // untouched
        // Kind 11 raises the width to 20; a width below 20 drops kind 11.
        doc.SetDefLineKind(11);
        // The fixture's width of 7 is below 20, so choosing kind 11 has to lift it.
        EXPECT_EQ(f.Int(REGSEC_FLOAT_ATTR, "Width"), 20);
        EXPECT_EQ(doc.GetDefLineKind(FALSE), 11);
        // Under type 2 the overlay side still has the kind 1 that the fixture stored.
        EXPECT_EQ(doc.GetDefLineKind(TRUE), type == 0 ? 11 : 1);
        // 15 is below the 20 that kind 11 needs, so the kind falls back to 1 and the width is what
        // was asked for.
        doc.SetDefLineWidth(15);
        EXPECT_EQ(doc.GetDefLineKind(FALSE), 1);
        doc.SetDefLineKind(12);  // the wave line: nothing
        EXPECT_EQ(doc.GetDefLineKind(FALSE), 1);
        doc.SetDefLineKind(8);
        EXPECT_EQ(doc.GetDefLineKind(FALSE), 8);
        EXPECT_EQ(doc.GetDefLineKind(TRUE), type == 0 ? 8 : 1);
        doc.SetDefLineWidth(2);
        EXPECT_EQ(doc.GetDefLineWidth(FALSE), 2);
        // Asked for 2, the overlay side under type 2 ends at 3, which is neither the request nor
        // the fixture's 9. The width does reach that side, unlike the kind.
        EXPECT_EQ(doc.GetDefLineWidth(TRUE), type == 0 ? 2 : 3);
        // Colours, size, hatch.
        doc.SetDefItemColor(9);
        doc.SetDefOvdColor(10);
        doc.SetDefItemBackColor(11);
        doc.SetDefOvdBackColor(12);
        // Both flags must give the new number: the fixture starts with different colours for text
        // and lines, 3 and 5 on the item side and 4 and 7 on the overlay side, and one setter call
        // replaces both.
        EXPECT_EQ(doc.GetDefItemColor(FALSE), 9);
        EXPECT_EQ(doc.GetDefItemColor(TRUE), 9);
        EXPECT_EQ(doc.GetDefOvdColor(FALSE), 10);
        EXPECT_EQ(doc.GetDefOvdColor(TRUE), 10);
        EXPECT_EQ(doc.GetDefItemBackColor(), 11);
        EXPECT_EQ(doc.GetDefOvdBackColor(), 12);
        doc.SetDefFontSize(140);
        EXPECT_EQ(doc.GetDefFontSize(FALSE), 140);
        // Unlike the styles, the size reaches the overlay side under type 2 as well.
        EXPECT_EQ(doc.GetDefFontSize(TRUE), 140);
        doc.SetDefHatch(-5, 1);
        char partKind = 0, ovdKind = 0;
        // The kind is read straight from the stored values, at level q for the overlay, to show
        // which of the two places was written.
        doc.GetRegData()->GetData(RegKey(REGSEC_FLOAT_SHADE, "Kind"), partKind);
        doc.GetRegData()->GetData(RegKey(REGSEC_OVD_SHADE, "Kind", q), ovdKind);
        EXPECT_EQ(partKind, -5);              // no overlay selection or tool: the partitions
        EXPECT_EQ(ovdKind == -5, type == 0);  // both only under type 0
        if (type != 0) {
            doc.SetTool(31);  // an overlay tool makes the overlay the target
            doc.SetDefHatch(-7, 0);
            doc.GetRegData()->GetData(RegKey(REGSEC_OVD_SHADE, "Kind", q), ovdKind);
            doc.GetRegData()->GetData(RegKey(REGSEC_FLOAT_SHADE, "Kind"), partKind);
            EXPECT_EQ(ovdKind, -7);
            // Still the -5 from the call before: with the overlay as target, type 2 leaves the
            // partitions alone.
            EXPECT_EQ(partKind, -5);
        }
    }
}

TEST(FormatDefaults, FontNamesByTheFontsCode) {
    DefaultsFixture f;
    CKladeDoc& doc = *f.doc;
    CString latin, japanese;
    CFontMng* fonts = GetFontMng();
    // Starts the enumeration that GetNextFontFace continues, so it has to come before the loop.
    fonts->InitializeGetFontFace();
    for (CString face; fonts->GetNextFontFace(face, 0);) {
        // The first face of each code is kept. Which faces turn up depends on the machine, and a
        // code without a face leaves its string empty, which skips that half of the test below.
        if (latin.IsEmpty() && fonts->GetCode(face) == FONTCODE_LATIN) latin = face;
        if (japanese.IsEmpty() && fonts->GetCode(face) == FONTCODE_JAPANESE) japanese = face;
    }
    if (!latin.IsEmpty()) {
        doc.SetDefFontName(latin);
        EXPECT_EQ(doc.GetDefFontName(0, FALSE), latin);
        EXPECT_EQ(doc.GetDefFontName(0, TRUE), latin);
        EXPECT_EQ(doc.GetDefFontName(1, FALSE), "ItemJ");  // only "Font 1"
    }
    if (!japanese.IsEmpty()) {
        doc.SetDefFontName(japanese);
        // Index 0 reads "Font 1" and index 1 "Font 2". A Japanese face goes to the second on both
        // the item and the overlay side, just as a Latin one goes to the first.
        EXPECT_EQ(doc.GetDefFontName(1, FALSE), japanese);
        EXPECT_EQ(doc.GetDefFontName(1, TRUE), japanese);
    }
}

TEST(FormatDefaults, LiteralsAndStrings) {
    DefaultsFixture f;
    CRegistryData* r = f.doc->GetRegData();
    r->SetData(RegKey(REGSEC_STRING, "Static"), "LIT");
    r->SetData(RegKey(REGSEC_STRING, "Date"), "DATE");
    r->SetData(RegKey(REGSEC_OVDSTR_ATTR, "String"), "OVD");
    EXPECT_EQ(f.doc->GetDefLiteral(5), "LIT");
    EXPECT_EQ(f.doc->GetDefLiteral(6), "DATE");
    // A kind with no literal of its own gives an empty string, not one of the two stored above.
    EXPECT_EQ(f.doc->GetDefLiteral(9), "");
    EXPECT_EQ(f.doc->GetDefOvdString(), "OVD");
    unsigned short lengths[6] = {};
    // The twelve bytes are six 16-bit lengths, low byte first: 5, 0 gives 5 and 3, 1 gives 3 + 256
    // = 0x103. The array above needs room for all six, though the count says that two are in use.
    const unsigned char pattern[12] = {5, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    r->SetData(RegKey(REGSEC_OVD_ATTR, "Style Pattern"), pattern, 12);
    r->SetData(RegKey(REGSEC_OVD_ATTR, "Style Count"), static_cast<unsigned short>(2));
    EXPECT_EQ(f.doc->GetDefLineStyle(TRUE, lengths), 2);
    EXPECT_EQ(lengths[0], 5);
    EXPECT_EQ(lengths[1], 0x103);
}

TEST(FormatDefaults, DisplayToggles) {
    FormFixture f;
    HintView view;
    // The document is a member of the fixture. With the flag on, MFC would delete it when its last
    // view is removed.
    f.doc.m_bAutoDelete = FALSE;
    f.doc.AddView(&view);
    struct Case {
        UINT id;
        std::vector<int> hints;  // after the reset's own
        bool clears;
    };
    const Case cases[] = {
        {32870, {7, 1}, false},      {32871, {7}, false},         {32840, {5, 6, 7, 1}, true},
        {32841, {5, 6, 7, 1}, true}, {32896, {5, 6, 7, 2}, true}, {32909, {5, 6, 7, 2}, true},
    };
    for (const Case& c : cases) {
        // Reads the setting that belongs to the command. It is compared only with its own earlier
        // value, so the test does not depend on whether a display starts on or off.
        auto state = [&]() -> int {
            switch (c.id) {
            case 32870: return f.doc.GetGrid()->m_display;
            case 32871: return f.doc.GetGrid()->m_force;
            case 32840: return f.doc.IsOverlayShow() ? 1 : 0;
            case 32841: return f.doc.IsPartitionLineShow() ? 1 : 0;
            case 32896: return f.doc.IsLayoutLineShow() ? 1 : 0;
            default: return f.doc.GetDraftImage()->IsDsp() ? 1 : 0;
            }
        };
        // Something must be selected before the command, or the check for a cleared selection
        // would prove nothing. The two grid commands keep the selection, the other four drop it.
        f.doc.GetMedMng()->AddMedItemSelect(f.d);
        const int before = state();
        // Emptied after the selection is made, so that only the hints sent by the command are
        // compared.
        view.hints.clear();
        f.doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_NE(state(), before) << c.id;
        EXPECT_EQ(view.hints, c.hints) << c.id;
        EXPECT_EQ(f.doc.GetSelectKind(FALSE) == 0, c.clears) << c.id;
        // The grid commands leave f.d selected, so it is cleared here to give the next case the
        // same start.
        f.doc.ClearSelect(1);
    }
    // The view is destroyed before the document, being declared after it, so it has to be taken
    // out of the document's list first.
    f.doc.RemoveView(&view);
    // Update rules while printing: disabled, the check left alone.
    f.doc.SetInPreview(TRUE);
    for (UINT id : {32840u, 32841u, 32870u}) {
        CTestCmdUI ui;
        ui.m_nID = id;
        f.doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_FALSE(ui.m_bEnabled) << id;
        EXPECT_EQ(ui.m_nCheck, -1) << id;
    }
    CTestCmdUI image;
    image.m_nID = 32909;
    f.doc.OnCmdMsg(32909, CN_UPDATE_COMMAND_UI, &image, nullptr);
    EXPECT_FALSE(image.m_bEnabled);  // no underlay file
    // The underlay command does set its check while disabled, unlike the three above, which leave
    // it at -1.
    EXPECT_EQ(image.m_nCheck, 0);
}

// --- the format state ---------------------------------------------------------------------------------

TEST(FormatState, DefaultsOfEachToolGroup) {
    DefaultsFixture f;
    CKladeDoc& doc = *f.doc;
    // The button face colour stands for "no colour" in the format state: a field that does not
    // apply to the tool or selection holds it.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    struct Case {
        int tool;
        const char* font;
        unsigned short size;
        BOOL bold, italic, strike;
        int width;
        COLORREF itemFore, itemBack, ovdFore, ovdBack;
    };
    // The names give table and index: i5 is entry 5 of the item table, the partition line's
    // colour, and o8 is entry 8 of the overlay table, its shade. In the row for tool 19 the width
    // 7, i5 and i6 are thus all partition defaults.
    const COLORREF i3 = 0x103, i5 = 0x105, i6 = 0x106, o4 = 0x204, o7 = 0x207, o8 = 0x208;
    const Case cases[] = {
        {9, "ItemJ", 100, TRUE, FALSE, TRUE, 0, i3, face, face, face},
        {2, "ItemA", 100, TRUE, FALSE, TRUE, 0, i3, face, face, face},
        {4, "", 0, FALSE, FALSE, FALSE, 0, face, face, face, face},
        {18, "", 0, FALSE, FALSE, FALSE, 7, i5, face, face, face},
        {19, "", 0, FALSE, FALSE, FALSE, 7, i5, i6, face, face},
        {31, "", 0, FALSE, FALSE, FALSE, 9, face, face, o7, face},
        {30, "", 0, FALSE, FALSE, FALSE, 9, face, face, o7, o8},
        {33, "", 0, FALSE, FALSE, FALSE, 9, face, face, o7, o8},
        {28, "OvdJ", 120, FALSE, TRUE, FALSE, 0, face, face, o4, face},
        {32, "", 0, FALSE, FALSE, FALSE, 0, face, face, face, face},
        {0, "ItemJ", 100, TRUE, FALSE, TRUE, 7, i3, i6, o7, o8},
    };
    for (const Case& c : cases) {
        // One document serves all rows, so a row also shows that nothing is carried over from the
        // tool before it. The last row, with no tool, mixes the groups: item font and colour,
        // partition width and shade, overlay line and shade.
        doc.SetTool(c.tool);
        CDocFormatState s = doc.GetFormatState();
        EXPECT_EQ(s.fontName, c.font) << c.tool;
        EXPECT_EQ(s.fontSize, c.size) << c.tool;
        EXPECT_EQ(s.bold, c.bold) << c.tool;
        EXPECT_EQ(s.italic, c.italic) << c.tool;
        EXPECT_EQ(s.strike, c.strike) << c.tool;
        EXPECT_EQ(s.lineWidth, c.width) << c.tool;
        EXPECT_EQ(s.itemFore, c.itemFore) << c.tool;
        EXPECT_EQ(s.itemBack, c.itemBack) << c.tool;
        EXPECT_EQ(s.ovdFore, c.ovdFore) << c.tool;
        EXPECT_EQ(s.ovdBack, c.ovdBack) << c.tool;
    }
    // No tool: "Font 1" when the box shows it already.
    doc.SetTool(0);
    // Only the face shown in the box differs from the last row of the table, where the same state
    // gave "ItemJ".
    f.host.fontFace = "ItemA";
    EXPECT_EQ(doc.GetFormatState().fontName, "ItemA");
    // 232 pushes it and the preview flag; nothing without the format bar.
    doc.SetInPreview(TRUE);
    doc.OnCmdMsg(232, CN_COMMAND, nullptr, nullptr);
    // A count of exactly 1 also shows that the many GetFormatState calls above pushed nothing;
    // only the command does.
    EXPECT_EQ(f.host.formatPushes, 1);
    EXPECT_EQ(f.host.format.fontName, "ItemA");
    EXPECT_TRUE(f.host.fmtBarPreview);
    f.host.withFormatBar = false;
    doc.OnCmdMsg(232, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(f.host.formatPushes, 1);
}

TEST(FormatState, OverlayDocumentAndPrinterOverlayDefaults) {
    DefaultsFixture f(2);
    f.doc->SetTool(2);
    CDocFormatState s = f.doc->GetFormatState();
    EXPECT_TRUE(s.bold);  // the form side keeps its styles
    EXPECT_TRUE(s.ovdColorChg);
    f.doc->SetTool(28);
    s = f.doc->GetFormatState();
    // The fixture did store italic for this overlay type, so it is the format state that leaves
    // the style out.
    EXPECT_FALSE(s.italic);  // the overlay side has none
    TestHost host;
    CKlOvdDoc ovd;
    s = ovd.GetFormatState();
    EXPECT_FALSE(s.setItemColors);  // the item-colour button is not touched
}

TEST(FormatState, SingleObjects) {
    FormFixture f;
    // Only the item table is given known colours here. That is why the overlay rectangle's back
    // colour is later compared just against the button face.
    for (int i = 0; i < 32; ++i) f.doc.GetMedMng()->GetMedColorHead()[i] = 0x100 + i;
    CManageMedItm* mng = f.doc.GetMedMng();
    auto* literal = static_cast<CMedItemText*>(f.AddItem(f.head, "L", 4000, 100, 500, 100, MEDKIND_LTR));
    literal->SetFontName("Latin");
    literal->SetFontName2("Kanji");
    literal->SetFontSize(90);
    literal->SetFontBold(1);
    literal->SetItemColor(2);
    struct LitCase {
        const char* text;
        const char* font;
    };
    // The text decides which of the two fonts is reported: plain ASCII and an empty text give the
    // first, and the two texts with bytes above 0x7F, one a pair and one a single byte, give the
    // second.
    for (LitCase c : {LitCase{"ABC", "Latin"}, {"", "Latin"}, {"\x8a\xbf", "Kanji"}, {"\xb1", "Kanji"}}) {
        static_cast<CMedItemLtr*>(literal)->SetPltdata(c.text);
        mng->AddMedItemSelect(literal);
        CDocFormatState s = f.doc.GetFormatState();
        EXPECT_EQ(s.fontName, c.font) << c.text;
        EXPECT_EQ(s.fontSize, 90);
        EXPECT_TRUE(s.bold);
        EXPECT_EQ(s.itemFore, 0x102u);
        EXPECT_EQ(s.itemBack, GetSysColor(COLOR_BTNFACE));
        // Each round selects the literal anew, so the selection must be empty again by then.
        f.doc.ClearSelect(1);
    }
    // A bar code: no font, its colour.
    CMedItem* bar = f.AddItem(f.head, "Bar", 4000, 300, 500, 200, MEDKIND_BAR);
    bar->SetItemColor(4);
    mng->AddMedItemSelect(bar);
    CDocFormatState s = f.doc.GetFormatState();
    EXPECT_EQ(s.fontName, "");
    EXPECT_EQ(s.fontSize, 0);
    EXPECT_EQ(s.itemFore, 0x104u);
    // Two items: blank.
    mng->AddMedItemSelect(f.d);
    s = f.doc.GetFormatState();
    EXPECT_EQ(s.itemFore, GetSysColor(COLOR_BTNFACE));
    f.doc.ClearSelect(1);
    // An overlay rectangle: width, fore and back; under a printer overlay
    // type of its own only a plain rectangle keeps the back colour.
    auto* rect = static_cast<COvdItemRect*>(f.o[0]);
    rect->SetLineWidth(6);
    f.doc.GetManageOvdItm()->AddOvdItemSelect(rect);
    s = f.doc.GetFormatState();
    EXPECT_EQ(s.lineWidth, 6);
    EXPECT_NE(s.ovdBack, GetSysColor(COLOR_BTNFACE));
    // A partition line: width and fore colour, no back colour.
    f.doc.ClearSelect(1);
    mng->AddGraphItemSelect(f.line);
    s = f.doc.GetFormatState();
    EXPECT_EQ(s.lineWidth, 4);
    EXPECT_EQ(s.itemBack, GetSysColor(COLOR_BTNFACE));
    // An overlay text of a printer overlay type: font and size, no styles.
    f.doc.ClearSelect(1);
    auto* text = static_cast<COvdItemStr*>(f.doc.GetManageOvdItm()->CreateItem(OVD_KIND_TEXT, 0, 1));
    text->SetString("abc");
    text->SetFontName("OA");
    text->SetFontSize(80);
    // Bold is switched on so that the FALSE expected below comes from the overlay type and not
    // from a text that never was bold.
    text->SetFontBold(1);
    // The type is set on the text itself, while the overlay's own type is not changed in this
    // test.
    text->SetOvdType(2);
    f.doc.GetManageOvdItm()->AddOvdItem(text);
    f.doc.GetManageOvdItm()->AddOvdItemSelect(text);
    s = f.doc.GetFormatState();
    EXPECT_EQ(s.fontName, "OA");
    EXPECT_EQ(s.fontSize, 80);
    EXPECT_FALSE(s.bold);
}
