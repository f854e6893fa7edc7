// Partitions: the medGroup record byte for byte, reading back, the reading
// order of items, print-control defaults, copies, initial values, the
// property sheet seam and the drag outline.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "goldenimage.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "plat/dc.h"
#include "plat/msgseam.h"
#include "registrydata.h"

namespace {

// Copying the raw storage compares each byte of the record, including those no named field covers.
std::vector<uint8_t> Bytes(const medGroup& r) {
    std::vector<uint8_t> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

// One expected value in the record, stored low byte first over width bytes.
struct Field {
    size_t offset;
    size_t width;
    unsigned value;
};

// Bytes not listed are expected to be zero. For {10, 2, 2880} the value is 0x0B40, so byte 10
// becomes 0x40 and byte 11 becomes 0x0B.
std::vector<uint8_t> Expected(std::initializer_list<Field> fields) {
    std::vector<uint8_t> out(32, 0);
    for (const Field& f : fields)
        for (size_t i = 0; i < f.width; ++i) out[f.offset + i] = static_cast<uint8_t>(f.value >> (8 * i));
    return out;
}

// The grid bytes of a default grid: inch in both nibbles, displayed, colour
// index 15, dots, 7200 tenths, spacing (5, 3), division (10, 6).
std::vector<uint8_t> WithDefaultGrid(std::vector<uint8_t> b) {
    b[12] = 0x00;
    b[13] = MEDGRP_GRIDDISP;
    b[14] = IndexToColorCode(15);
    b[15] = 0;
    // 7200 is 0x1C20, split into 0x20 and 0x1C. In the four bytes from 20 on, the vertical values
    // come first: spacing 3 and division 6, then the horizontal 5 and 10.
    b[16] = 7200 & 0xFF;
    b[17] = 7200 >> 8;
    b[20] = 3;
    b[21] = 6;
    b[22] = 5;
    b[23] = 10;
    return b;
}

TEST(MedGroupRecord, DefaultsWriteTheFloatingFineRecord) {
    CMedGroup group;
    medGroup rec;
    // The filler makes any byte that GetContent fails to write show up as 0xCC in the comparison.
    std::memset(&rec, 0xCC, sizeof rec);
    group.GetContent(rec);
    // Floating, fine units, no lines before, one line after, 1440 high.
    auto expected = WithDefaultGrid(Expected({{3, 1, 0x21}, {5, 1, 1}, {10, 2, 2880}}));
    EXPECT_EQ(Bytes(rec), expected);
}

// The members up to chgPage are set on the group, fields is the record they should produce, and
// those starting with r are what a group built from that record reports. The two sides differ
// wherever the record cannot hold a setting.
struct ControlCase {
    const char* what;
    int kind;
    unsigned pos, beforCtrl, beforLines, afterCtrl, afterLines;
    unsigned char partKind;
    int chgPage;
    std::initializer_list<Field> fields;
    // What reads back.
    int rkind;
    unsigned rpos, rbeforCtrl, rbeforLines, rafterCtrl, rafterLines;
    int rchgPage;
};

// In fine units positions and heights are stored doubled: 300 becomes 600, 1440 becomes 2880.
// Bytes 4 and 5 carry a break in bit 0x80 and the line count in the seven bits below, hence the
// limit of 127. A break drops its lines, so 9 reads back as 0. Bit 0x08 of byte 3 is the page
// change, written for part kind 3 but not for 4.
const ControlCase kControlCases[] = {
    {"fixed with lines",
     0,
     300,
     0,
     4,
     0,
     2,
     0,
     0,
     {{3, 1, 0x20}, {4, 1, 4}, {5, 1, 2}, {8, 2, 600}, {10, 2, 2880}},
     0,
     300,
     0,
     4,
     0,
     2,
     0},
    {"floating ignores its start",
     1,
     300,
     0,
     0,
     0,
     1,
     0,
     0,
     {{3, 1, 0x21}, {5, 1, 1}, {10, 2, 2880}},
     1,
     0,
     0,
     0,
     0,
     1,
     0},
    {"lines cut to 127",
     1,
     0,
     0,
     200,
     0,
     128,
     0,
     0,
     {{3, 1, 0x21}, {4, 1, 127}, {5, 1, 127}, {10, 2, 2880}},
     1,
     0,
     0,
     127,
     0,
     127,
     0},
    {"new page both",
     1,
     0,
     1,
     9,
     1,
     9,
     0,
     0,
     {{3, 1, 0x21}, {4, 1, 0x80}, {5, 1, 0x80}, {10, 2, 2880}},
     1,
     0,
     1,
     0,
     1,
     0,
     0},
    // One block bit serves both breaks: page before, block after reads back
    // as block on both sides.
    {"page then block share the bit",
     1,
     0,
     1,
     0,
     2,
     0,
     0,
     0,
     {{3, 1, 0x21}, {4, 1, 0x80}, {5, 1, 0x80}, {10, 2, 2880}, {25, 1, 0x80}},
     1,
     0,
     2,
     0,
     2,
     0,
     0},
    {"unknown control writes 0", 1, 0, 5, 3, 0, 0, 0, 0, {{3, 1, 0x21}, {10, 2, 2880}}, 1, 0, 0, 0, 0, 0, 0},
    {"page change with control head",
     1,
     0,
     0,
     0,
     0,
     0,
     3,
     1,
     {{3, 1, 0x29}, {10, 2, 2880}, {24, 1, 3}},
     1,
     0,
     0,
     0,
     0,
     0,
     1},
    {"page change dropped for detail",
     1,
     0,
     0,
     0,
     0,
     0,
     4,
     1,
     {{3, 1, 0x21}, {10, 2, 2880}, {24, 1, 4}},
     1,
     0,
     0,
     0,
     0,
     0,
     0},
};

TEST(MedGroupRecord, ControlsWriteAndReadBack) {
    // Each case writes a new group and reads the record into another one, so nothing but the 32
    // bytes can carry a value across.
    for (const ControlCase& c : kControlCases) {
        SCOPED_TRACE(c.what);
        CMedGroup group;
        group.SetKind(c.kind);
        group.SetPosInPage(static_cast<unsigned short>(c.pos));
        group.SetBeforControl(c.beforCtrl);
        group.SetBeforPrint(c.beforLines);
        group.SetAfterControl(c.afterCtrl);
        group.SetAfterPrint(c.afterLines);
        group.SetPartKind(c.partKind);
        group.SetChgPageOutput(c.chgPage);
        medGroup rec;
        group.GetContent(rec);
        // No case touches the grid, so the default grid bytes are laid over the expected fields
        // each time.
        EXPECT_EQ(Bytes(rec), WithDefaultGrid(Expected(c.fields)));

        CMedGroup back(&rec);
        EXPECT_EQ(back.GetKind(), c.rkind);
        EXPECT_EQ(back.GetPosInPage(), c.rpos);
        // The 2880 in the record is halved again on reading.
        EXPECT_EQ(back.GetHeight(), 1440u);
        EXPECT_EQ(back.GetBeforControl(), c.rbeforCtrl);
        EXPECT_EQ(back.GetBeforPrint(), c.rbeforLines);
        EXPECT_EQ(back.GetAfterControl(), c.rafterCtrl);
        EXPECT_EQ(back.GetAfterPrint(), c.rafterLines);
        EXPECT_EQ(back.GetChgPageOutput(), c.rchgPage);
        EXPECT_EQ(back.GetPartKind(), c.partKind);
    }
}

TEST(MedGroupRecord, OlderCodingAndOwnGrid) {
    // The record is zeroed first, so the fine unit and floating bits are missing unless set below.
    medGroup rec{};
    rec.cFlag = MEDGRP_GRID;  // no fine units: bytes 6 and 7 as they stand
    rec.cOldPos = 12;
    rec.cOldHeight = 34;
    // These two are decoys: without the fine unit bit the position and height must come from the
    // old bytes, 12 and 34, and not from 1000 or 2000.
    rec.wPos = 1000;
    rec.wHeight = 2000;
    rec.cGridUnit = 0x35;  // the reader takes the low nibble: 5 is no unit, inch
    rec.cGridFlag = MEDGRP_GRIDFORCE;
    rec.cGridColor = IndexToColorCode(20);
    rec.cGridLine = 2;
    rec.cGridSpaceX = 4;
    rec.cGridSpaceY = 7;
    rec.cGridDivX = 0;  // kept within 1..63
    rec.cGridDivY = 99;
    CMedGroup group(&rec);
    // Kind 0 is a fixed partition, which follows from the missing floating bit in cFlag.
    EXPECT_EQ(group.GetKind(), 0);
    EXPECT_EQ(group.GetPosInPage(), 12);
    EXPECT_EQ(group.GetHeight(), 34u);
    // If the record's grid were not taken over, the checks that follow would look at another grid,
    // so the test stops here.
    ASSERT_EQ(group.IsOwnGrid(), 1);
    CGrid* grid = group.GetGrid();
    EXPECT_EQ(grid->GetUnit(), 0);
    EXPECT_EQ(grid->m_display, 0);
    EXPECT_EQ(grid->m_force, 1);
    EXPECT_EQ(grid->GetColor(), 20);
    EXPECT_EQ(grid->GetLine(), 2u);
    EXPECT_EQ(grid->GetSpace(), CSize(4, 7));
    EXPECT_EQ(grid->GetDivision(), CSize(1, 63));

    // Unit 1 now stands in both nibbles, the form in which the writer puts it back below.
    rec.cGridUnit = 0x11;
    CMedGroup cm(&rec);
    EXPECT_EQ(cm.GetGrid()->GetUnit(), 1);
    medGroup out;
    cm.GetContent(out);
    EXPECT_EQ(out.cGridUnit, 0x11);
    // The length is that of an inch, 7200, divided by 2.54: 2834.6, rounded to 2835.
    EXPECT_EQ(out.wGridLUnit, 2835);

    // The other grid bytes still hold colour 20 and the rest. Only the flag is gone, and the
    // colour falls back to the default 15.
    rec.cFlag = 0;  // without the flag the grid bytes are not read
    CMedGroup plain(&rec);
    EXPECT_EQ(plain.IsOwnGrid(), 0);
    EXPECT_EQ(plain.GetGrid()->GetColor(), 15);
}

// The two nibbles of the type count separately and their flags are combined: 0x2F gives 0x40 for
// the 2 and 0x04 for the F, together 0x44. A type such as 0x01 sets nothing.
TEST(MedGroupRecord, ContentFlagsFromItemTypes) {
    const struct {
        BYTE type;
        uint8_t flag;
    } cases[] = {{0x21, 0x40}, {0x41, 0x10}, {0x06, 0x02}, {0x08, 0x02}, {0x09, 0x02},
                 {0x0E, 0x08}, {0x0F, 0x04}, {0x01, 0x00}, {0x2F, 0x44}};
    for (const auto& c : cases) {
        CMedItemAnk item;
        item.SetType(c.type);
        CMedGroup group;
        group.AddItem(&item, 0);
        medGroup rec;
        group.GetContent(rec);
        EXPECT_EQ(rec.cContent, c.flag) << "type " << int(c.type);
        // The item lives in this loop pass only, so it is taken out of the group before both go
        // out of scope.
        group.DelItem(&item);
    }
}

TEST(MedGroupColour, IndexesSurviveTheColourCode) {
    // Both conversions must agree on all 32 indexes, because the record stores the code while the
    // grid works with the index.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(ColorCodeToIndex(IndexToColorCode(i)), i) << i;
    EXPECT_EQ(ColorCodeToIndex(0), 0);
}

TEST(MedGroupItems, ReadingOrder) {
    // A one-line text sorts by its bottom line, a text box and a bar code
    // by their top line.
    CMedItemAnk low, sameLineLeft, sameLineRight, box;
    CMedItemBar bar;
    auto place = [](CMedItem& item, int x, int y, int h) {
        CPoint p(x, y);
        CSize s(100, h);
        item.SetItmPos(p);
        item.SetItmFrame(s);
    };
    place(low, 0, 0, 500);                // bottom line 499
    place(sameLineLeft, 100, 300, 101);   // bottom line 400
    place(sameLineRight, 400, 300, 101);  // bottom line 400
    place(box, 0, 450, 100);              // a text box: top line 450
    // Without the box flag this text would sort by its bottom line, 549, and come after low at
    // 499. As a box it sorts by 450 and goes before it.
    box.SetTextBox(1);
    // The bar code's bottom line, 909, would put it last; its top line makes it the first.
    place(bar, 50, 10, 900);  // top line 10
    CMedGroup group;
    // The items go in out of order, so the sequence read back is the work of AddItem. Its second
    // argument 0 selects the list in reading order.
    for (CMedItem* item : std::initializer_list<CMedItem*>{&low, &sameLineRight, &box, &bar, &sameLineLeft})
        group.AddItem(item, 0);
    std::vector<CMedItem*> order;
    for (POSITION pos = group.GetItemList().GetHeadPosition(); pos;)
        order.push_back(group.GetItemList().GetNext(pos));
    // The sort lines are 10, 400, 400, 450 and 499; the two at 400 are put in order by x, 100
    // before 400.
    EXPECT_EQ(order, (std::vector<CMedItem*>{&bar, &sameLineLeft, &sameLineRight, &box, &low}));

    // Same line and same x: the later one goes first; the save list is apart.
    CMedItemAnk twin;
    place(twin, 100, 300, 101);
    group.AddItem(&twin, 0);
    auto& list = group.GetItemList();
    POSITION pos = list.GetHeadPosition();
    // This steps over the bar code. The next entry is the place in question, where the newcomer
    // must stand before sameLineLeft.
    list.GetNext(pos);
    EXPECT_EQ(list.GetNext(pos), &twin);
    // The same item may stand in both lists at once; 1 selects the save list.
    group.AddItem(&twin, 1);
    EXPECT_EQ(group.GetSaveItemList().GetCount(), 1);
    // Deleting takes the item from the reading list only. The save list keeps its entry, so
    // whoever frees an item must clear that list too.
    group.DelItem(&twin);
    EXPECT_EQ(group.GetItemList().GetCount(), 5);
    EXPECT_EQ(group.GetSaveItemList().GetCount(), 1);
}

// Part kind and break are the input; the other four are the controls expected once the defaults
// are applied.
struct LumaCase {
    unsigned char partKind;
    int breakAfter;
    unsigned beforCtrl, beforLines, afterCtrl, afterLines;
};

// Kinds 3, 4 and 5 get one line before, kinds 0 and 9 one line after. For kind 1 the break flag
// turns the control after from 2 into 1. Kind 7 gets a new page before and keeps its 7 lines.
TEST(MedGroupDefaults, PrintControlsByPartKind) {
    // Every case starts from before (2, 7) and after (2, 7): what stays 2 or 7
    // is left unchanged.
    const LumaCase cases[] = {
        {1, 0, 0, 0, 2, 0}, {1, 1, 0, 0, 1, 0}, {2, 0, 0, 0, 0, 0}, {6, 1, 0, 0, 0, 0}, {3, 0, 0, 1, 0, 0},
        {4, 0, 0, 1, 0, 0}, {5, 0, 0, 1, 0, 0}, {7, 0, 1, 7, 0, 0}, {0, 0, 0, 0, 0, 1}, {9, 1, 0, 0, 0, 1},
    };
    for (const LumaCase& c : cases) {
        CMedGroup group;
        group.SetPartKind(c.partKind);
        group.SetBeforControl(2);
        group.SetBeforPrint(7);
        group.SetAfterControl(2);
        group.SetAfterPrint(7);
        group.SetLumadriveDefault(0, c.breakAfter);
        SCOPED_TRACE(testing::Message() << "part kind " << int(c.partKind) << " break " << c.breakAfter);
        EXPECT_EQ(group.GetBeforControl(), c.beforCtrl);
        EXPECT_EQ(group.GetBeforPrint(), c.beforLines);
        EXPECT_EQ(group.GetAfterControl(), c.afterCtrl);
        EXPECT_EQ(group.GetAfterPrint(), c.afterLines);
    }
}

TEST(MedGroupDefaults, CopyKeepsPartKindAndOptionallyName) {
    CMedGroup from, to;
    from.SetName("A");
    from.SetHeight(720);
    from.SetKind(0);
    from.SetPosInPage(55);
    from.SetPartKind(4);
    from.SetOwnGrid(1);
    from.GetGrid()->SetColor(3);
    to.SetName("B");
    to.SetPartKind(2);
    // The 4 asks for a copy without the name; the 0 further down takes the name along. The part
    // kind stays with the target both times, so 2 is not replaced by 4.
    to.CopyGrp(&from, 4);
    EXPECT_EQ(to.GetName(), CString("B"));
    EXPECT_EQ(to.GetPartKind(), 2);
    EXPECT_EQ(to.GetHeight(), 720u);
    EXPECT_EQ(to.GetKind(), 0);
    EXPECT_EQ(to.GetPosInPage(), 55);
    EXPECT_EQ(to.IsOwnGrid(), 1);
    EXPECT_EQ(to.GetGrid()->GetColor(), 3);
    to.CopyGrp(&from, 0);
    EXPECT_EQ(to.GetName(), CString("A"));
    // The display flag starts set, comes back with the defaults and is
    // neither copied nor stored in the record.
    EXPECT_EQ(CMedGroup().GetDspFlag(), 1);
    // The source is now hidden while the target is shown, so a copied flag would be noticed in the
    // next check.
    from.SetDspFlag(0);
    to.CopyGrp(&from, 0);
    EXPECT_EQ(to.GetDspFlag(), 1);
    medGroup plain, hidden;
    to.GetContent(plain);
    to.SetDspFlag(0);
    to.GetContent(hidden);
    // The two records come from the same group with the flag on and off. Equal bytes mean that the
    // flag is lost when a form is stored and reloaded.
    EXPECT_EQ(std::memcmp(&plain, &hidden, sizeof plain), 0);
    to.SetDefault();
    EXPECT_EQ(to.GetDspFlag(), 1);
}

// The second argument of SetRegistry gives the direction: 1 writes the group into the store, 0
// reads it back.
TEST(MedGroupRegistry, InitialValuesRoundTrip) {
    CRegistryData store;
    CMedGroup group;
    group.SetName("Body");
    group.SetKind(0);
    group.SetPosInPage(360);
    group.SetHeight(2000);
    group.SetChgPageOutput(1);
    group.SetBeforControl(1);
    group.SetBeforPrint(3);
    group.SetAfterControl(2);
    group.SetAfterPrint(4);
    group.SetPartKind(5);
    EXPECT_EQ(group.SetRegistry(&store, 1), 1);
    int kind = -1;
    // Reading one entry directly pins down its section and its spelling, "Befor Control". A
    // changed name would still pass the round trip but no longer find values stored earlier.
    ASSERT_TRUE(store.GetData(GetSection(REGSEC_PARTITION, 0) + "\\Befor Control", kind));
    EXPECT_EQ(kind, 1);

    CMedGroup back;
    EXPECT_EQ(back.SetRegistry(&store, 0), 1);
    EXPECT_EQ(back.GetName(), CString("Body"));
    EXPECT_EQ(back.GetKind(), 0);
    EXPECT_EQ(back.GetPosInPage(), 360);
    EXPECT_EQ(back.GetHeight(), 2000u);
    EXPECT_EQ(back.GetChgPageOutput(), 1);
    // Unlike the record, where both breaks share one block bit, the registry keeps page before and
    // block after apart. The line counts 3 and 4 also survive beside their breaks.
    EXPECT_EQ(back.GetBeforControl(), 1u);
    EXPECT_EQ(back.GetBeforPrint(), 3u);
    EXPECT_EQ(back.GetAfterControl(), 2u);
    EXPECT_EQ(back.GetAfterPrint(), 4u);
    EXPECT_EQ(back.GetPartKind(), 0);  // not an initial value

    CRegistryData empty;  // missing entries leave the fields
    back.SetRegistry(&empty, 0);
    EXPECT_EQ(back.GetHeight(), 2000u);
}

TEST(MedGroupSheet, RefusalsAndApply) {
    // The message log is shared by all tests in the program, so it is emptied before the messages
    // are counted.
    plat::msgseam::Clear();
    CMedGroup group;  // 1440 high
    // The group is 1440 high and the call passes 1441, one more. The result is 2 with a message,
    // and the second call is refused in the same way for another reason.
    EXPECT_EQ(group.PropertyDlg(nullptr, 0, nullptr, 10000, 1441, 10000, 0, 4, 1, 1, 1, 1, 1), 2);
    EXPECT_EQ(group.PropertyDlg(nullptr, 0, nullptr, 1000, 1200, 10000, 0, 4, 1, 1, 1, 1, 1), 2);
    auto shown = plat::msgseam::Recorded();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].number, 2919u);
    EXPECT_EQ(shown[1].number, 2918u);

    group.SetAfterControl(2);
    CMedGroupSheetData seen;
    // The runner takes the place of the dialog: it gets the sheet's data, changes it as a user
    // would, and its return value closes the sheet.
    CMedGroup::SetSheetRunner([&](CMedGroupSheetData& d) {
        // The copy has to be taken before the edits below, otherwise the checks of what the sheet
        // was offered would see the new values.
        seen = d;
        d.name = "New";
        d.height = 800;
        d.floating = 0;
        d.pos = 90;
        d.beforChoice = GRPCHOICE_LINES;
        d.beforLines = 5;  // a fixed partition feeds no lines before it
        d.afterChoice = GRPCHOICE_NEWPAGE;
        d.afterLines = 6;
        return IDOK;
    });
    EXPECT_EQ(group.PropertyDlg(nullptr, 0, nullptr, 10000, 100, 10000, 1, 4, 1, 0, 1, 0, 1), IDOK);
    // The control value 2 set above reaches the sheet as the new block choice.
    EXPECT_EQ(seen.afterChoice, GRPCHOICE_NEWBLOCK);
    EXPECT_EQ(seen.beforChoice, GRPCHOICE_LINES);
    EXPECT_EQ(seen.block, 1);
    EXPECT_EQ(group.GetName(), CString("New"));
    EXPECT_EQ(group.GetHeight(), 800u);
    EXPECT_EQ(group.GetKind(), 0);
    EXPECT_EQ(group.GetPosInPage(), 90);
    EXPECT_EQ(group.GetBeforControl(), 0u);
    EXPECT_EQ(group.GetBeforPrint(), 0u);
    // The new page choice comes back as control 1, and the 6 lines entered with it are dropped.
    EXPECT_EQ(group.GetAfterControl(), 1u);
    EXPECT_EQ(group.GetAfterPrint(), 0u);

    CMedGroup::SetSheetRunner([](CMedGroupSheetData& d) {
        // The change is made and then cancelled, so the height must remain 800.
        d.height = 1;
        return IDCANCEL;
    });
    EXPECT_EQ(group.PropertyDlg(nullptr, 0, nullptr, 10000, 100, 10000, 0, 4, 1, 1, 1, 1, 1), IDCANCEL);
    EXPECT_EQ(group.GetHeight(), 800u);
    // The runner is static and would stay in force for groups in later tests, so it is removed
    // again.
    CMedGroup::SetSheetRunner(nullptr);
}

// Drag outlines at 100 %: 72 pixels per inch, logical unit 1/720 inch.
QImage Tracks(int repeat) {
    // At ten logical units to the pixel the outlines run from x 10 to 230 and reach down to y 140,
    // inside the 240 by 160 picture.
    return qivtest::Picture(240, 160, [repeat](CDC* dc) {
        CMedGroup group;
        for (int i = 0; i < repeat; ++i) {
            group.DrawTrack(1, CPoint(100, 100), CPoint(2300, 400), dc);
            group.DrawTrack(2, CPoint(100, 700), CPoint(2300, 1400), dc);
        }
    });
}

TEST(MedGroupTrack, GoldenAndErasedByRepeat) {
    QImage image = Tracks(1);
    qivtest::ExpectGolden("medgroup_tracks", image, 0);  // XOR dashes: exact
    // Three rows of ink: one line for mode 1, two for mode 2.
    int inkRows = 0;
    // A row counts once if any of its pixels is not white, however many dashes it holds.
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
        inkRows += ink > 0;
    }
    EXPECT_EQ(inkRows, 3);
    // Drawing with XOR a second time restores the pixels, which is how an outline is taken off the
    // screen while dragging. An even number of passes must leave a white picture.
    QImage erased = Tracks(2);
    // Comparing two QImages takes in size and format as well as pixels, so the reference has the
    // size of the drawn one and is made as RGB32.
    QImage white(erased.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(erased, white);
}

}  // namespace
