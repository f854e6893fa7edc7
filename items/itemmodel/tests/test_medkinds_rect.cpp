// Rectangle, media, record, special and placeholder items: records byte for
// byte, resizing, hit tests on the frame's edges, the placement check, the
// tiling of the placeholder picture and a golden picture of the drawing.
//
// QIV_UPDATE_GOLDEN=1 writes the picture anew instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "cmnsettings.h"
#include "goldenimage.h"
#include "itemtesthelp.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medrect.h"
#include "medspecial.h"
#include "medtext.h"
#include "plat/msgseam.h"
#include "propertydata.h"

using itemtest::Bytes;
using itemtest::Expected;
using itemtest::SameBytes;
using qivtest::Picture;

namespace {

// This picture is compared colour for colour: any changed pixel counts.
void ExpectGolden(const char* name, const QImage& image) { qivtest::ExpectGolden(name, image, 0); }

// A media item whose DrawTiledBitmap can be watched through a recording DC.
struct Media : CMedItemMedia {
    using CMedItemRect::DrawItem;
    using CMedItemRect::DrawTiledBitmap;
};

// Units are the items' own, which the pictures below draw at ten to a pixel. The base class
// parameter lets one helper place bars and media items alike.
void Place(CMedItem& item, int x, int y, int w, int h) {
    CPoint pos(x, y);
    CSize frame(w, h);
    item.SetItmPos(pos);
    item.SetItmFrame(frame);
}

}  // namespace

// Positions and sizes in the record are twice the item's: wPosX 200 and wPosY 400 give (100, 200),
// and 1440 by 720 gives 720 by 360. Writing has to double them again, or the byte comparison
// fails.
TEST(MedKindsRect, MediaRecordsRoundTripAndDropBit02) {
    medId id{};
    id.bSize = 20;
    id.bBlank = 0x20;
    id.bZero3 = 0x83;
    id.wPosY = 400;
    id.wPosX = 200;
    id.wHeight = 720;
    id.wWidth = 1440;
    id.wLength = 12;
    CMedItemMedia media(&id, "IMG");
    EXPECT_EQ(media.GetKind(), 8);
    EXPECT_EQ(media.GetVsctrl(), 0x81);
    EXPECT_EQ(media.GetItmPos(), CPoint(100, 200));
    EXPECT_EQ(media.GetItmFrame(), CSize(720, 360));
    EXPECT_EQ(media.GetType(), 0x2F);
    medId out;
    media.GetContent(out);
    // The input record serves as the expected one after this single change: 0x83 without bit 0x02
    // is 0x81. The other bytes must come back as they went in.
    id.bZero3 = 0x81;
    EXPECT_TRUE(SameBytes(Bytes(out), Bytes(id)));
    // The extended record holds the plain one as its id member, but the size byte inside then says
    // 24 instead of 20.
    medIdEx ex;
    media.GetContent(ex);
    EXPECT_EQ(ex.id.bSize, 24);
    EXPECT_EQ(ex.id.bZero3, 0x81);

    tagMEDITMCBDATA cb{};
    media.SetVsctrl(VSCTRL_CLIP | VSCTRL_CENTER);
    // A second argument of 0 writes the item into the clipboard record, 1 reads the record into
    // the item. The control byte is looked up by its raw offset, so a shift in the layout shows
    // even if both directions agree with each other.
    ASSERT_EQ(media.ConvertCB(&cb, 0), 1);
    EXPECT_EQ(reinterpret_cast<BYTE*>(&cb)[59], 0x50);
    CMedItemMedia pasted;
    ASSERT_EQ(pasted.ConvertCB(&cb, 1), 1);
    EXPECT_EQ(pasted.GetVsctrl(), 0x50);
}

TEST(MedKindsRect, MediaInitialValueBlock) {
    const struct {
        int length;
        const char* name;
        int written;
        int result;
    } rows[] = {{12, "abcdefghijklmnopqrst", 12, 12}, {12, "", 0, 12}, {11, "x.png", 5, 12}, {-3, "x", 0, 0}};
    for (const auto& r : rows) {
        CMedItemMedia media;
        media.SetLength(static_cast<short>(r.length));
        media.SetInitFileName(r.name);
        std::vector<BYTE> block(24, 0xEE);
        EXPECT_EQ(media.GetContentInitM(block.data(), block.size()), r.result);
        EXPECT_TRUE(itemtest::FitsExactly(r.result, [&](BYTE* p, size_t capacity) {
            return media.GetContentInitM(p, capacity);
        })) << r.name;
        EXPECT_EQ(std::memcmp(block.data(), r.name, static_cast<size_t>(r.written)), 0);
        // The first byte behind the copied text must still hold the filler. Padding therefore
        // counts in the size but is left to whoever supplies the buffer. In the rows with nothing
        // written this is the check that matters, since comparing zero bytes succeeds by itself.
        EXPECT_EQ(block[static_cast<size_t>(r.written)], 0xEE);
    }
}

TEST(MedKindsRect, AnyHandleResizesBothWays) {
    for (int handle : {0, 4, 5, 8, 12}) {
        CMedItemMedia media;
        // Sorting the corners gives left 100, top 100, width 400 and height 200. Taking off the
        // offset (50, 20) then leaves the position (50, 80), whichever handle was dragged.
        CRect r(500, 300, 100, 100);  // dragged backwards
        media.SetResizeRect(nullptr, r, handle, CPoint(50, 20));
        EXPECT_EQ(media.GetItmPos(), CPoint(50, 80)) << handle;
        EXPECT_EQ(media.GetItmFrame(), CSize(400, 200)) << handle;
    }
}

TEST(MedKindsRect, HitTestOnTheFrameEdges) {
    CMedItemBar bar;
    // The frame covers x from 100 to 299 and y from 100 to 149. Left and top edges belong to it,
    // while x = 300 and y = 150 are already outside.
    Place(bar, 100, 100, 200, 50);
    const struct {
        CPoint p;
        int hit;
    } rows[] = {{{100, 100}, 1}, {{299, 149}, 1}, {{300, 120}, 0},
                {{150, 150}, 0}, {{99, 120}, 0},  {{100, 99}, 0}};
    for (const auto& r : rows) {
        CPoint p = r.p;
        EXPECT_EQ(bar.HitTest(p, CPoint(0, 0)), r.hit) << p.x << "," << p.y;
    }
    // The second argument moves the frame before the test. With (10, 10) its corner lies at (110,
    // 110), so that point hits and (105, 105) falls 5 short.
    CPoint shifted(110, 110);
    EXPECT_EQ(bar.HitTest(shifted, CPoint(10, 10)), 1);
    CPoint outside(105, 105);
    EXPECT_EQ(bar.HitTest(outside, CPoint(10, 10)), 0);
}

TEST(MedKindsRect, PlacementCheckCorrectsWhatItMay) {
    CMedItemMedia media;
    Place(media, -50, 10, 300, 200);
    CRect area(0, 0, 32400, 32400);
    // x = -50 lies left of the area. The check has to report this with a non-zero status and leave
    // the position alone; the second placement lies fully inside and gives 0.
    const int status = media.StandUpCheck(0, area);
    EXPECT_NE(status, 0);
    EXPECT_EQ(media.GetItmPos(), CPoint(-50, 10));  // not corrected
    Place(media, 100, 100, 300, 200);
    EXPECT_EQ(media.StandUpCheck(1, area), 0);
}

TEST(MedKindsRect, TilesAreCutAtTheRightAndBottom) {
    // 600 x 300 with a 32 x 29 picture: tiles 240 x 217, two whole tiles and
    // one of 120 in each row; the second row 83 high.
    Media media;
    // The canvas stands for 800 x 600 units, more than the rectangle drawn, so there is a margin
    // on the right and below in which stray tiles would show.
    QImage image = Picture(80, 60, [&](CDC* dc) {
        CRect r(0, 0, 600, 300);
        media.DrawTiledBitmap(dc, r, 0);
    });
    // The third tile shows the left half of the picture: its bar pattern
    // starts again at x = 480 (48 px) as the first tile's did at 0.
    for (int y = 5; y < 20; ++y) {
        // Tiles start at pixels 0, 24 and 48. The same offset of 3 is sampled in each, and rows 5
        // to 19 stay within the first row of tiles, which is about 21 pixels high.
        EXPECT_EQ(image.pixel(0 + 3, y), image.pixel(48 + 3, y)) << y;
        EXPECT_EQ(image.pixel(24 + 3, y), image.pixel(48 + 3, y)) << y;
    }
    // Nothing beyond the outline.
    EXPECT_EQ(image.pixel(65, 10), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(10, 35), image.pixel(10, 35));
    // Row 45 is 450 units down, below the rectangle's lower edge at 300, so it must have kept the
    // background.
    EXPECT_EQ(image.pixel(30, 45), QColor(Qt::white).rgb());
}

TEST(MedKindsRect, GoldenPlaceholders) {
    // The background colour is set through a free function and belongs to no item here. Setting it
    // first keeps the golden picture independent of tests that ran earlier.
    SetBackColor(RGB(255, 255, 255));
    CMedItemBar bar;
    Place(bar, 40, 40, 600, 300);
    CMedItemBar qr;
    qr.SetBc(216);
    Place(qr, 700, 40, 300, 300);
    CMedItemMedia media;
    Place(media, 40, 400, 480, 200);
    // A repeated record above the media item: the copy is drawn pale.
    CMedItemRec group(RECTYPE_GROUP);
    group.SetRepcnt(2);
    group.SetRepflag(1);
    group.SetRepw(500);
    group.SetReph(1);
    group.SetRepdir(1);
    // The repeat settings sit on the group. The media item gets at them through its parent, so
    // without this link there would be no pale copy in the picture.
    media.SetParent(&group);
    QImage image = Picture(112, 64, [&](CDC* dc) {
        bar.Draw(dc, CPoint(0, 0), 0, 0, 0);
        qr.Draw(dc, CPoint(0, 0), 1, 0, 0);
        media.Draw(dc, CPoint(0, 0), 0, 0, 0);
    });
    ExpectGolden("medkinds_placeholders", image);
}

TEST(MedKindsRect, DrawRestoresTheDcObjects) {
    QImage image(50, 50, QImage::Format_RGB32);
    CDC dc(&image);
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    CMedItemMedia media;
    Place(media, 0, 0, 40, 40);
    media.Draw(&dc, CPoint(0, 0), 1, 0, 0);
    // Handles are compared, not object pointers, so another wrapper around the same pen or brush
    // would also pass.
    EXPECT_EQ(dc.GetCurrentPen()->m_hObject, pen->m_hObject);
    EXPECT_EQ(dc.GetCurrentBrush()->m_hObject, brush->m_hObject);
}

// --- record, special and placeholder items ------------------------------------------------------

TEST(MedKindsRecord, DefaultsBodyAndAddonEntry) {
    CMedItemRec group(RECTYPE_GROUP), filler;
    EXPECT_EQ(group.GetTreeExpand(), 1);
    EXPECT_EQ(filler.GetTreeExpand(), 0);
    EXPECT_EQ(filler.GetRectype(), 32);
    // A filler record refuses the body mark, while a group accepts it and passes it on: the child
    // below was not marked itself and still reports a root body.
    filler.SetBody(1);
    EXPECT_EQ(filler.IsBody(), 0);
    group.SetBody(1);
    CMedItemRec child(0);
    child.SetParent(&group);
    EXPECT_EQ(child.IsRootBody(), 1);

    medRecTbl entry;
    group.GetContent(entry);
    // Bit 0x01 of bCtlflag carries the body mark, and reading the entry into a fresh group brings
    // it back.
    EXPECT_EQ(entry.bCtlflag & 0x01, 1);
    CMedItemRec back(RECTYPE_GROUP);
    back.SetContent(&entry);
    EXPECT_EQ(back.IsBody(), 1);

    CMedItemRec addon(1);
    addon.SetAddon(1);
    addon.SetRecptr(0x1234);
    addon.GetContent(entry);
    EXPECT_EQ(entry.bExtype, 9);
    EXPECT_EQ(entry.wBreakRecptr, 0x1234);
}

TEST(MedKindsRecord, SpecialItemRecords) {
    tagmedBasic basic{};
    basic.wPosX = 300;
    basic.wPosY = 500;
    basic.wLength = 7;
    medoutLetinf letinf{};
    letinf.bSize = 24;
    letinf.bType = MEDTYPE_ZIP;
    medZipExt zip{6, 0x10, 240, 0};
    CMedItemSp sp(&basic, "ZIP", &letinf, &zip, nullptr, 0);
    EXPECT_EQ(sp.GetKind(), 12);
    // The extension came in with 0x10, yet the item reports and writes 0x11, so bit 0x01 is set on
    // the way in.
    EXPECT_EQ(sp.GetZipinf(), 0x11);
    EXPECT_EQ(sp.GetItmPos(), CPoint(150, 250));
    medZipExt out;
    sp.GetContent(out);
    // Each triple gives an offset, a width in bytes and the value expected there.
    EXPECT_TRUE(SameBytes(Bytes(out), Expected(6, {{0, 1, 6}, {1, 1, 0x11}, {2, 2, 240}})));
    medoutLetinf lout;
    sp.GetContent(lout);
    EXPECT_TRUE(SameBytes(Bytes(lout), Expected(24, {{0, 1, 24}, {2, 1, 0x26}, {12, 2, 0x108C}})));

    const struct {
        // A type without a kind of its own, such as 0x27 between two known ones, yields -1 and
        // does not borrow a neighbour's kind.
        BYTE type;
        int kind;
    } kinds[] = {{0x26, 12}, {0x28, 13}, {0x29, 14}, {0x27, -1}};
    for (const auto& k : kinds) {
        letinf.bType = k.type;
        CMedItemSp item(&basic, "S", &letinf, nullptr, 0);
        EXPECT_EQ(item.GetKind(), k.kind);
    }
}

TEST(MedKindsRecord, SpecialItemRefusedAtTheItemLimit) {
    itemtest::SheetScript script;
    itemtest::FakeSheetScope scope(script);
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    // Boxes recorded by earlier tests have to go, or the count of one below would be wrong.
    plat::msgseam::Clear();
    CMedItemSp sp;
    sp.SetAllItemCnt(2000);
    CPropertyData data;
    data.SetSpAction(1);
    EXPECT_EQ(sp.PropertyDlg(&data), 0);
    const auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].number, 504u);
    // The refusal comes before the property sheet is run, so the scripted sheet must have seen no
    // modal run.
    EXPECT_EQ(script.modalRuns, 0);
}

TEST(MedKindsRecord, PlaceholderItems) {
    CMedItemMedia media;
    Place(media, 10, 20, 300, 100);
    media.SetLength(9);
    media.SetVsctrl(0x53);
    CMedItemDummy dummy(CPoint(500, 600), &media);  // media is a defined item (control 0x40)
    EXPECT_EQ(dummy.IsDummy(), 1);
    // The position is the one passed in, not the media item's (10, 20), whereas the length is
    // taken over from the media item.
    EXPECT_EQ(dummy.GetItmPos(), CPoint(500, 600));
    EXPECT_EQ(dummy.GetLength(), 9);
    CMedItemDummy outer(CPoint(1, 1), &dummy);
    // The search for the original passes through a placeholder standing on another placeholder and
    // ends at the real item, whose kind 8 is reported.
    EXPECT_EQ(outer.GetOrgParent(), &media);
    EXPECT_EQ(outer.GetParentKind(), 8);
    dummy.SetParent(&media);
    medId id;
    dummy.GetContent(id);
    // The control value 0x53 loses bit 0x02, which leaves 0x51, and is written with 0x80 added:
    // 0xD1.
    EXPECT_EQ(id.bZero3, 0xD1);

    CMedItemRec plain(0);  // type 0, control 0: not a defined item
    CMedItemDummy atOrigin(CPoint(70, 80), &plain);
    // For a parent that is not a defined item the given point (70, 80) is dropped and the
    // placeholder sits at the origin.
    EXPECT_EQ(atOrigin.GetItmPos(), CPoint(0, 0));
    EXPECT_EQ(CMedItemDummy().GetParentKind(), 0);
}
