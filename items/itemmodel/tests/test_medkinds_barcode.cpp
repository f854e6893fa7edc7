// Bar-code items: the area and QR records byte for byte, the kind rules, the
// FIM item, the clipboard, copying, the property sheet's add-on handling,
// the initial-value block, and symbols drawn through zint and read back.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "itemtesthelp.h"
#include "medbarcode.h"
#include "medtext.h"
#include "propertydata.h"

using itemtest::Bytes;
using itemtest::Expected;
using itemtest::SameBytes;

namespace {

// Several tests rely on these numbers, such as the frame of 900 x 300 that reappears doubled in
// the area record.
CMedItemBar MakeBar(BYTE kind, BYTE options) {
    CMedItemBar bar;
    bar.SetBc(kind);
    bar.SetBcinf(options);
    CPoint pos(100, 200);
    CSize frame(900, 300);
    bar.SetItmPos(pos);
    bar.SetItmFrame(frame);
    return bar;
}

}  // namespace

TEST(MedKindsBarcode, NewBarcodeDefaultsAndQrRecord) {
    CMedItemBar bar;
    EXPECT_EQ(bar.GetKind(), 9);
    EXPECT_EQ(bar.GetBc(), 2);
    EXPECT_EQ(bar.GetLength(), 12);
    EXPECT_EQ(bar.GetType(), 0x2E);
    EXPECT_EQ(bar.GetCtlflag(), 0x40);
    EXPECT_EQ(bar.GetQRErrRevRat(), 1);
    EXPECT_EQ(bar.GetQRDivision(), 1);
    tagMEDQRCODE qr;
    bar.GetContent(qr);
    // Expected takes the record size and then triples of offset, width in bytes and value. Error
    // level 1 is stored as its percentage, 15, at offset 12.
    EXPECT_TRUE(SameBytes(Bytes(qr), Expected(16, {{0, 1, 16}, {1, 1, 2}, {12, 1, 15}, {13, 1, 1}})));
    EXPECT_EQ(bar.GetDspBitmap(0), IDB_BAR_SCREEN);
    EXPECT_EQ(bar.GetDspBitmap(1), IDB_BAR_PRINT);
}

TEST(MedKindsBarcode, AreaRecordRoundTripsWithHalvedSizes) {
    CMedItemBar bar = MakeBar(197, 0x81);
    bar.SetBcdir(3);
    tagMEDAREABAREXT area;
    bar.GetContent(area);
    const auto bytes = Bytes(area);
    // The record counts in half units: the height 300 is stored as 600 at offset 2 and the width
    // 900 as 1800 at offset 4. Reading has to halve them again.
    EXPECT_TRUE(SameBytes(
        bytes, Expected(12, {{0, 1, 12}, {1, 1, 197}, {2, 2, 600}, {4, 2, 1800}, {6, 1, 0x81}, {7, 1, 3}})));

    tagmedBasic basic;
    bar.GetContent(basic);
    // Set after the bytes were saved, so the last comparison also shows that the number read from
    // here is not written back by GetContent.
    area.wAddon = 5 * 24;  // the form writer's record-table place
    CMedItemBar back(&basic, "BAR1", nullptr, &area, nullptr);
    EXPECT_EQ(back.GetItmPos(), CPoint(100, 200));
    EXPECT_EQ(back.GetItmFrame(), CSize(900, 300));
    EXPECT_EQ(back.GetItemName(), CString("BAR1"));
    EXPECT_EQ(back.GetAddonNumber(), 120);
    tagMEDAREABAREXT again;
    back.GetContent(again);
    EXPECT_TRUE(SameBytes(Bytes(again), bytes));
}

TEST(MedKindsBarcode, ReadingDropsBit40AndTakesQrFieldsOnlyFromTheLongForm) {
    tagMEDQRCODE qr{};
    // Size 12 marks the short form. The QR fields are filled all the same, so the defaults found
    // below prove that they were not read. Option byte 0xC1 without bit 0x40 becomes 0x81.
    qr.area = {12, 216, 400, 400, 0xC1, 0, 0, 0};
    qr.bErrRevRat = 30;
    qr.bDivision = 4;
    qr.bDirection = 1;
    CMedItemBar shortForm(nullptr, "Q", nullptr, &qr.area, nullptr);
    EXPECT_EQ(shortForm.GetBcinf(), 0x81);
    EXPECT_EQ(shortForm.GetQRErrRevRat(), 1);
    EXPECT_EQ(shortForm.GetQRDivision(), 1);
    EXPECT_EQ(shortForm.GetQRDirection(), 0);
    EXPECT_EQ(shortForm.GetAddonNumber(), 0);  // kind 216 has no add-on

    // Size 16 makes the constructor read on past the area into the QR fields, so a pointer to an
    // area with this size must lead to a whole tagMEDQRCODE.
    qr.area.bSize = 16;
    const struct {
        BYTE percent;
        BYTE level;
    } levels[] = {{7, 0}, {15, 1}, {25, 2}, {30, 3}, {99, 1}};
    // A percentage outside the four known ones falls back to level 1 and is therefore written back
    // as 15, not as the 99 that was read.
    for (const auto& l : levels) {
        qr.bErrRevRat = l.percent;
        CMedItemBar bar(nullptr, "Q", nullptr, &qr.area, nullptr);
        EXPECT_EQ(bar.GetQRErrRevRat(), l.level) << int(l.percent);
        EXPECT_EQ(bar.GetQRDivision(), 4);
        EXPECT_EQ(bar.GetQRDirection(), 1);
        EXPECT_EQ(bar.GetDspBitmap(0), IDB_QR_SCREEN);
        tagMEDQRCODE out;
        bar.GetContent(out);
        EXPECT_EQ(out.bErrRevRat, l.percent == 99 ? 15 : l.percent);
        // The options are not written for this QR kind, although the item holds 0x81 after
        // reading.
        EXPECT_EQ(out.area.bBcinf, 0);
        EXPECT_EQ(out.bDirection, 1);
    }
}

TEST(MedKindsBarcode, BoundedAreaReader) {
    tagMEDQRCODE out;
    // The first byte claims the record's size, and the second argument of ReadArea says how many
    // bytes are really there. Both must allow the long form before its fields are used.
    BYTE raw[16] = {16, 216, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 30, 2, 1, 0};
    EXPECT_TRUE(qivitems::barrec::ReadArea(raw, 16, out));
    EXPECT_EQ(out.area.bSize, 16);
    EXPECT_EQ(out.bErrRevRat, 30);
    // The long form claimed but only 12 bytes present: the short form.
    EXPECT_TRUE(qivitems::barrec::ReadArea(raw, 12, out));
    // The size in the result is corrected to 12, so later readers do not expect the QR fields
    // either.
    EXPECT_EQ(out.area.bSize, 12);
    EXPECT_EQ(out.bErrRevRat, 0);
    // Fewer than 12 bytes cannot hold even the short form.
    EXPECT_FALSE(qivitems::barrec::ReadArea(raw, 11, out));
    // A claimed size that is neither 12 nor 16 is refused, however many bytes are present.
    raw[0] = 13;
    EXPECT_FALSE(qivitems::barrec::ReadArea(raw, 16, out));
}

TEST(MedKindsBarcode, KindRules) {
    const struct {
        BYTE kind;
        int fix;
        int addon;
    } rows[] = {{2, 1, 0},   {3, 1, 0},   {7, 1, 1},   {8, 1, 1},   {194, 1, 1},
                {195, 1, 1}, {197, 1, 1}, {209, 1, 0}, {210, 1, 0}, {212, 1, 0},
                {213, 0, 0}, {216, 0, 0}, {1, 0, 0},   {9, 0, 0},   {198, 0, 0}};
    for (const auto& r : rows) {
        // Bit 0x80 asks for an add-on, but only some kinds accept it: kind 2 has the bit set here
        // and still answers 0, kind 197 answers 1. UncheckAddon then turns the answer to 0 for the
        // accepting kinds too.
        CMedItemBar bar = MakeBar(r.kind, 0x80);
        EXPECT_EQ(bar.IsFixLen(), r.fix) << int(r.kind);
        EXPECT_EQ(bar.IsAddon(), r.addon) << int(r.kind);
        bar.UncheckAddon();
        EXPECT_EQ(bar.IsAddon(), 0);
    }
}

TEST(MedKindsBarcode, FimItem) {
    CMedItemBarFIM fim;
    EXPECT_EQ(fim.GetKind(), 17);
    EXPECT_EQ(fim.GetLength(), 1);
    EXPECT_EQ(fim.GetFIM(), 1);
    EXPECT_EQ(fim.GetType(), 0x4E);
    // Kind, options and direction that do not fit a FIM are accepted by the setters but not
    // written: the record gets kind 213 and zeros. Kind 215 is written unchanged.
    fim.SetBc(216);
    fim.SetBcinf(0x85);
    fim.SetBcdir(2);
    tagMEDAREABAREXT area;
    fim.GetContent(area);
    EXPECT_EQ(area.bBc, 213);
    EXPECT_EQ(area.bBcinf, 0);
    EXPECT_EQ(area.bBcdir, 0);
    fim.SetBc(215);
    fim.GetContent(area);
    EXPECT_EQ(area.bBc, 215);
    tagmedBasic basic;
    fim.GetContent(basic);
    EXPECT_EQ(basic.wLength, 0);
    // The length in the record is ignored on reading: 9 goes in, and the item still has its fixed
    // length of 1.
    basic.wLength = 9;
    CMedItemBarFIM back(&basic, "F", nullptr, &area, nullptr);
    EXPECT_EQ(back.GetLength(), 1);
    EXPECT_EQ(back.GetType(), 0x4E);
    EXPECT_EQ(back.GetBc(), 215);
}

TEST(MedKindsBarcode, ClipboardCarriesKindOptionsAndQrButNotTheAddonItem) {
    CMedItemBar bar = MakeBar(197, 0x80);
    bar.SetBcdir(1);
    bar.SetQRDivision(3);
    bar.SetQRErrRevRat(2);
    bar.SetQRHand(1);
    CMedItemRec addon(1);
    addon.SetLength(5);
    // The bar item only refers to its add-on and does not own it, which is why a local object can
    // be used.
    bar.SetAddonItem(&addon);
    tagMEDITMCBDATA cb{};
    // Mode 0 writes the item to the clipboard record and mode 1 reads it back.
    ASSERT_EQ(bar.ConvertCB(&cb, 0), 1);
    const auto* raw = reinterpret_cast<const BYTE*>(&cb);
    EXPECT_EQ(raw[56], 197);
    EXPECT_EQ(raw[57], 1);
    EXPECT_EQ(raw[58], 0x80);
    EXPECT_EQ(raw[96], 1);
    EXPECT_EQ(raw[100], 5);
    EXPECT_EQ(raw[300], 3);
    EXPECT_EQ(raw[301], 2);
    EXPECT_EQ(raw[302], 1);

    CMedItemBar pasted;
    ASSERT_EQ(pasted.ConvertCB(&cb, 1), 1);
    EXPECT_EQ(pasted.GetBc(), 197);
    EXPECT_EQ(pasted.GetBcinf(), 0x80);
    EXPECT_EQ(pasted.GetQRDivision(), 3);
    // The length of the add-on travels in the record, at offset 100, but pasting creates no record
    // item. The option bit 0x80 is set nevertheless, so a caller cannot infer an add-on item from
    // it.
    EXPECT_EQ(pasted.GetAddonItem(), nullptr);
    EXPECT_EQ(pasted.ConvertCB(nullptr, 1), 0);
}

TEST(MedKindsBarcode, CopyWithFlag100DropsTheAddon) {
    CMedItemRec theirs, mine;
    CMedItemBar source = MakeBar(197, 0x80);
    source.SetAddonItem(&theirs);
    source.SetInitBcData("123");
    CMedItemBar target;
    target.SetAddonItem(&mine);
    // The flag clears option 0x80 in the copy and leaves the target's own add-on pointer alone,
    // while other data such as the initial value is still copied.
    target.CopyItem(&source, BARCOPY_NO_ADDON);
    EXPECT_EQ(target.GetBcinf() & 0x80, 0);
    EXPECT_EQ(target.GetAddonItem(), &mine);
    EXPECT_EQ(target.GetInitBcData(), CString("123"));
    target.CopyItem(&source, 0);
    // An ordinary copy takes over the pointer itself, so source and target then refer to the same
    // record item.
    EXPECT_EQ(target.GetAddonItem(), &theirs);
}

TEST(MedKindsBarcode, PropertySheetCreatesAndDropsTheAddonItem) {
    itemtest::SheetScript script;
    itemtest::FakeSheetScope scope(script);
    CMedItemBar bar = MakeBar(197, 0);
    CPropertyData data;
    // The scope was set up with this script before, so replacing edit changes what the next sheet
    // does.
    script.edit = [](CPropertyData& d) {
        d.SetBcinf(0x80);
        d.SetAddName("ADD1");
        d.SetAddRecType(1);
        d.SetAddLen(5);
        d.SetInitBcData("01234567890");
    };
    ASSERT_EQ(bar.PropertyDlg(&data), 1);
    EXPECT_EQ(data.GetOkAddData(), 1);
    // Kept in a local pointer because the bar item forgets the record item in the next step, after
    // which the test has to delete it.
    CMedItemRec* created = bar.GetAddonItem();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->IsAddon(), 1);
    EXPECT_EQ(created->GetItemName(), CString("ADD1"));
    EXPECT_EQ(created->GetLength(), 5);
    EXPECT_EQ(bar.GetInitBcData(), CString("01234567890"));

    // Switching the option off leaves the record item alive for the caller.
    script.edit = [](CPropertyData& d) { d.SetBcinf(0); };
    CPropertyData again;
    again.SetRecCnt(2000);
    ASSERT_EQ(bar.PropertyDlg(&again), 1);
    EXPECT_EQ(again.GetOkAddData(), 0);
    EXPECT_EQ(bar.GetAddonItem(), nullptr);
    EXPECT_EQ(created->GetLength(), 5);
    delete created;

    script.modalResult = IDCANCEL;
    script.edit = [](CPropertyData& d) { d.SetBc(9); };
    CPropertyData cancelled;
    EXPECT_EQ(bar.PropertyDlg(&cancelled), 0);
    // The edit changed only the property data; after a cancel the item still has kind 197.
    EXPECT_EQ(bar.GetBc(), 197);
}

TEST(MedKindsBarcode, InitialValueBlock) {
    const struct {
        int length;
        const char* data;
        int written;
        int result;
    } rows[] = {{13, "123456789012345", 13, 14}, {13, "123", 3, 14}, {12, "", 0, 12}};
    for (const auto& r : rows) {
        CMedItemBar bar;
        bar.SetLength(static_cast<short>(r.length));
        bar.SetInitBcData(r.data);
        // The filler byte shows how far the writer went: the first position after the data must
        // still hold it, so the padding is counted but not written.
        std::vector<BYTE> block(20, 0xEE);
        EXPECT_EQ(bar.GetContentInitBr(block.data(), block.size()), r.result);
        EXPECT_TRUE(itemtest::FitsExactly(r.result, [&](BYTE* p, size_t capacity) {
            return bar.GetContentInitBr(p, capacity);
        })) << r.data;
        EXPECT_EQ(std::memcmp(block.data(), r.data, static_cast<size_t>(r.written)), 0);
        EXPECT_EQ(block[static_cast<size_t>(r.written)], 0xEE) << "nothing written after the data";
    }
}

TEST(MedKindsBarcode, TextAttributeRecordHoldsLengthAndType) {
    CMedItemBar bar;
    medoutLetinf letinf;
    // Prefilled so that a byte GetContent leaves untouched is not mistaken for a zero that it
    // wrote.
    std::memset(&letinf, 0x55, sizeof(letinf));
    bar.GetContent(letinf);
    EXPECT_TRUE(SameBytes(Bytes(letinf), Expected(24, {{0, 1, 24}, {2, 1, 0x2E}})));
}

// Symbols drawn through zint at 8 pixels per unit... read back with zxing.
TEST(MedKindsBarcode, SymbolsDecodeBack) {
    const struct {
        BYTE kind;
        BYTE options;
        BYTE dir;
        const char* data;
        ZXing::BarcodeFormat format;
        std::string expect;
    } rows[] = {
        {9, 0, 0, "ABC-123", ZXing::BarcodeFormat::Code128, "ABC-123"},
        {4, BCINF_NOCHECK, 0, "CODE39", ZXing::BarcodeFormat::Code39, "CODE39"},
        {2, 0, 0, "490123456789", ZXing::BarcodeFormat::EAN13, "4901234567894"},
        {198, 0, 0, "HELLO93", ZXing::BarcodeFormat::Code93, "HELLO93"},
        {9, BCINF_NOHRT, 1, "ROTATED", ZXing::BarcodeFormat::Code128, "ROTATED"},
        {216, 0, 0, "https://example.test/qr", ZXing::BarcodeFormat::QRCode, "https://example.test/qr"},
    };
    for (const auto& r : rows) {
        CMedItemBar bar = MakeBar(r.kind, r.options);
        bar.SetBcdir(r.dir);
        const bool qr = r.kind >= 216;
        // The image follows the symbol's shape: square for QR, upright for direction 1, otherwise
        // wide.
        QImage image(qr ? 300 : (r.dir == 1 ? 240 : 640), qr ? 300 : (r.dir == 1 ? 640 : 240),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            CDC dc(&image);
            // The 20 white pixels on each side serve as the quiet zone that a reader needs to find
            // the symbol.
            CRect rect(20, 20, image.width() - 20, image.height() - 20);
            ASSERT_EQ(bar.DrawSymbol(&dc, rect, r.data), 1) << r.data;
        }
        ZXing::DecodeHints hints;
        hints.setFormats(r.format);
        // Needed for the row with direction 1, whose bars are turned by a quarter.
        hints.setTryRotate(true);
        // The 32-bit format lies in memory as blue, green, red and an unused byte on a
        // little-endian machine. The view does not copy the pixels, so the image must outlive it.
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                    ZXing::ImageFormat::BGRX, static_cast<int>(image.bytesPerLine()));
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        // The text is compared only after a successful read, so a failed one ends the test with
        // the row's data in the message.
        ASSERT_TRUE(result.isValid()) << r.data;
        EXPECT_EQ(result.text(), r.expect);
    }
}

TEST(MedKindsBarcode, SymbolRefusesWhatItCannotDraw) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    CMedItemBar bar = MakeBar(2, 0);
    EXPECT_EQ(bar.DrawSymbol(&dc, CRect(0, 0, 100, 100), "not digits"), 0);
    EXPECT_EQ(bar.DrawSymbol(&dc, CRect(0, 0, 100, 100), ""), 0);
    // The 13 digits are the length GetBarLength gives for kind 7, so it is the kind that is
    // refused here and not the data.
    CMedItemBar unknown = MakeBar(7, 0);
    EXPECT_EQ(unknown.DrawSymbol(&dc, CRect(0, 0, 100, 100), "1234567890123"), 0);
    // Samples the middle of the target rectangle: the refused calls must leave it white.
    EXPECT_EQ(image.pixel(50, 50), QColor(Qt::white).rgb());
}
