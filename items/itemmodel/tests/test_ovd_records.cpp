// Overlay records: form file records and the clipboard record written and read
// back, record byte positions, and packed bitmaps with damaged headers.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "ovdellipse.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"

// These checks stop the build when a field is added, resized or padded differently, since that
// would shift the byte positions that readers of the record depend on.
static_assert(offsetof(tagOVDITMCBDATA, fontSize) == 28);
static_assert(offsetof(tagOVDITMCBDATA, extraSpace) == 52);
static_assert(offsetof(tagOVDITMCBDATA, lineKind) == 60);
static_assert(offsetof(tagOVDITMCBDATA, lineStyle) == 68);
static_assert(offsetof(tagOVDITMCBDATA, subKind) == 80);
static_assert(offsetof(tagOVDITMCBDATA, imgType) == 92);
static_assert(offsetof(tagOVDITMCBDATA, imgDsp) == 96);
static_assert(offsetof(tagOVDITMCBDATA, pixelCx) == 100);
static_assert(offsetof(tagOVDITMCBDATA, textBox) == 116);
static_assert(offsetof(tagOVDITMCBDATA, outOption) == 130);
static_assert(offsetof(tagOVDITMCBDATA, id) == 136);
static_assert(offsetof(tagmedRect, sides) == 16 && offsetof(tagmedRect, styleCount) == 26);

namespace {

// One line to write and read back. The wave width is non-zero only in the row of line kind 12.
struct LineCase {
    unsigned char kind;
    unsigned char cap;
    int width;
    unsigned short wave;
};

TEST(OvdRecords, LineRecordsRoundTrip) {
    const LineCase cases[] = {{1, 0, 2, 0},   {2, 1, 4, 0},   {4, 2, 10, 0},
                              {11, 1, 30, 0}, {12, 1, 2, 15}, {3, 2, 1, 0}};
    for (const LineCase& c : cases) {
        COvdItemLine line;
        // The end lies higher than the start (y goes from 200 to 50), so the record has to keep
        // the direction of the line and may not sort the two points.
        CPoint s(100, 200), e(3000, 50);
        line.SetItmStrPos(s);
        line.SetItmEndPos(e);
        line.SetLineKind(c.kind);
        line.SetEndCap(c.cap);
        line.SetLineWidth(c.width);
        line.SetLineColor(18);
        line.SetWaveWidth(c.wave);
        // Nothing here clears the record first, so GetContent has to write each field that the
        // reading constructor uses.
        tagmedDiagonalArb rec;
        line.GetContent(rec);
        EXPECT_EQ(rec.code, 0x20);
        EXPECT_EQ(rec.type, 0x34);
        COvdItemLine back(&rec);
        EXPECT_EQ(back.GetItmStrPos(), s);
        EXPECT_EQ(back.GetItmEndPos(), e);
        EXPECT_EQ(back.GetLineKind(), c.kind);
        EXPECT_EQ(back.GetEndCap(), c.cap);
        EXPECT_EQ(back.GetLineWidth(), c.width);
        EXPECT_EQ(back.GetLineColor(), 18);
        EXPECT_EQ(back.GetWaveWidth(), c.wave);
        // A line read from this record is marked as floating, while one read from a partition line
        // record gets 0.
        EXPECT_EQ(back.GetFloat(), 1);
    }
}

TEST(OvdRecords, LineWriteClampsNegativeAndUserDashes) {
    COvdItemLine line;
    CPoint s(-5, 10), e(20, -1);
    line.SetItmStrPos(s);
    line.SetItmEndPos(e);
    line.SetLineKind(6);
    line.SetStyleCount(3);
    tagmedDiagonalArb rec;
    // Writing also changes the object: the negative coordinates become 0 in the line itself, not
    // just in the record.
    line.GetContent(rec);
    EXPECT_EQ(line.GetItmStrPos(), CPoint(0, 10));
    EXPECT_EQ(line.GetItmEndPos(), CPoint(20, 0));
    // Line kind 6 is stored as 15 in the low four bits. Only a count of 3 was set and no dash
    // lengths, so the lengths have to be written as 0.
    EXPECT_EQ(rec.lineKind & 0x0F, 15);
    EXPECT_EQ(rec.styleCount, 3);
    for (unsigned short v : rec.style) EXPECT_EQ(v, 0);
}

TEST(OvdRecords, PartitionLine) {
    tagmedPrtLine rec{};
    rec.attr = 0x62;
    rec.color = 0x81;
    rec.length = 400;
    rec.y = 200;
    rec.x = 100;
    COvdItemLine line(&rec);
    EXPECT_EQ(line.GetLineKind(), 4);
    EXPECT_EQ(line.GetLineWidth(), 3);
    EXPECT_EQ(line.GetLineColor(), 2);
    // Record coordinates are twice the object's: x 100 gives 50, y 200 gives 100, and the length
    // of 400 gives 200, so this vertical line ends at y 300.
    EXPECT_EQ(line.GetItmStrPos(), CPoint(50, 100));
    EXPECT_EQ(line.GetItmEndPos(), CPoint(50, 300));
    EXPECT_EQ(line.GetFloat(), 0);
}

struct RectCase {
    unsigned char sub;
    unsigned short lt, rt, rb, lb;
    char shade;
    int dsp;
};

TEST(OvdRecords, RectRecordsRoundTrip) {
    // Sub-kinds as the file reader forms them: top or bottom side first.
    const RectCase cases[] = {{0x00, 10, 20, 30, 40, 5, 1},
                              {0x10, 0, 0, 30, 40, 0, 1},
                              {0x14, 0, 0, 25, 0, 3, 0},
                              {0x32, 15, 0, 0, 0, 0, 1},
                              {0x30, 11, 12, 0, 0, 1, 1}};
    for (const RectCase& c : cases) {
        COvdItemRect r;
        CPoint s(10, 20), e(2000, 1000);
        r.SetItmStrPos(s);
        r.SetItmEndPos(e);
        r.SetSubKind(c.sub);
        // SetRound gets the corners as lt, lb, rt, rb, while the row holds them as lt, rt, rb, lb.
        // Mixing up the two orders would swap radii.
        r.SetRound(c.lt, c.lb, c.rt, c.rb);
        r.SetHatchshade(c.shade);
        r.SetHatchColor(20);
        r.SetLineDsp(c.dsp);
        r.SetLineKind(2);
        tagmedRectArb rec;
        r.GetContent(rec);
        COvdItemRect back(&rec);
        EXPECT_EQ(back.GetSubKind(), c.sub) << int(c.sub);
        // The radii are compared with what the first object kept, not with the row, because a
        // sub-kind can leave corners square.
        EXPECT_EQ(back.GetLupRound(), r.GetLupRound());
        EXPECT_EQ(back.GetRupRound(), r.GetRupRound());
        EXPECT_EQ(back.GetRdownRound(), r.GetRdownRound());
        EXPECT_EQ(back.GetLdownRound(), r.GetLdownRound());
        EXPECT_EQ(back.GetHatchshade(), c.shade);
        // The colour has to survive in the rows with shade 0 too.
        EXPECT_EQ(back.GetHatchColor(), 20);
        EXPECT_EQ(back.GetLineDsp(), c.dsp);
        EXPECT_EQ(back.GetLineKind(), 2);
        EXPECT_EQ(back.GetItmStrPos(), s);
        EXPECT_EQ(back.GetItmEndPos(), e);
    }
}

TEST(OvdRecords, RectSidesByteAndHatchRecord) {
    tagmedRect rec{};
    rec.code = 0x1E;
    rec.sides = 0x0B;
    // The sides byte and the sub-kind are different codes for the same open side. 0x0B has to read
    // as 0x10, and further down 0x10 has to be written as 0x0B.
    EXPECT_EQ(COvdItemRect(&rec).GetSubKind(), 0x10);
    COvdItemRect r;
    r.SetSubKind(0x10);
    tagmedRect out;
    r.GetContent(out);
    EXPECT_EQ(out.sides, 0x0B);

    tagmedHatch hatch{};
    hatch.hatch = 0xE2;
    hatch.color = 0x84;
    hatch.endX = 200;
    hatch.endY = 100;
    COvdItemRect h(&hatch);
    // GetHatchshade returns a char, which may be signed. Without the cast 0xF2 could compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(h.GetHatchshade()), 0xF2);
    EXPECT_EQ(h.GetHatchColor(), 4);
    // A hatch record describes a filled area alone, so the rectangle read from it has its outline
    // switched off. Its end point is halved like other record coordinates.
    EXPECT_EQ(h.GetLineDsp(), 0);
    EXPECT_EQ(h.GetItmEndPos(), CPoint(100, 50));
}

TEST(OvdRecords, ClipboardBaseFields) {
    COvdItemRect r;
    r.SetPrtlnOffset(26);
    // The identifier is the letter O and the offset as four upper-case hex digits: 26 is 0x1A and
    // is padded to 001A.
    EXPECT_EQ(CString(r.GetItemUID()), CString("O001A"));
    r.SetPrtlnOffset(0xBCDE);
    EXPECT_EQ(CString(r.GetItemUID()), CString("OBCDE"));
    CPoint s(-5, 10);
    r.SetItmStrPos(s);
    tagOVDITMCBDATA rec{};
    // The second argument gives the direction: 0 writes the object into the record, 1 reads the
    // record into the object.
    ASSERT_TRUE(r.ConvertCB(&rec, 0));
    EXPECT_EQ(rec.id, 0);
    rec.id = 17;
    COvdItemRect back;
    ASSERT_TRUE(back.ConvertCB(&rec, 1));
    // After a read the identifier is the record's id in plain decimal, without the letter and
    // without padding.
    EXPECT_EQ(CString(back.GetItemUID()), CString("17"));
    // The record keeps coordinates as unsigned 16-bit values, so -5 comes back as 65536 - 5 =
    // 65531. The clipboard path does not clamp to 0 as the line's file record does.
    EXPECT_EQ(back.GetItmStrPos(), CPoint(65531, 10));
    EXPECT_FALSE(back.ConvertCB(nullptr, 1));
}

// A new, empty object of the kind a record names.
std::unique_ptr<COvdItem> NewOfRecord(const tagOVDITMCBDATA& rec) {
    // The cell kind is tested first, and the graph kind counts only when the cell is neither text
    // nor image. Whatever matches nothing becomes a line.
    if (rec.celKind == OVD_CEL_TEXT) return std::make_unique<COvdItemStr>();
    if (rec.celKind == OVD_CEL_IMAGE) return std::make_unique<COvdItemImage>();
    if (rec.kind == OVD_GRAPH_RECT) return std::make_unique<COvdItemRect>();
    if (rec.kind == OVD_GRAPH_ELLIPSE) return std::make_unique<COvdItemEllipse>();
    return std::make_unique<COvdItemLine>();
}

// Every kind's clipboard record, written and read back, gives the same record.
TEST(OvdRecords, ClipboardRecordRoundTripsPerKind) {
    COvdItemLine line;
    line.SetLineKind(6);
    unsigned short pat[4] = {3, 1, 2, 1};
    line.SetLineStyle(pat, 4);
    COvdItemRect rect;
    rect.SetSubKind(0x21);
    rect.SetLdownRound(30);
    rect.SetHatchshade(4);
    COvdItemEllipse ell;
    ell.SetHatchshade(2);
    ell.SetLineDsp(0);
    COvdItemImage img;
    img.SetOvdType(1);
    img.SetImgType(OVD_IMG_DIB);
    img.SetImgDsp(0xC4);
    img.SetPixel(CSize(70000, 20));
    img.SetForColor(5);
    img.SetImgAttr(9);
    COvdItemStr text;
    // A negative spacing checks that the sign survives, and the width of 40000 on the next line is
    // too large for a signed 16-bit value, so it must not come back negative.
    text.SetFontSpace(-40, 0);
    text.SetAlignRectWidth(40000);
    text.SetTextBox(1);
    text.SetMargin(OVD_MARGIN_LEFT, 33);
    text.SetOutoptionFlag(1);
    text.SetTextByte(7);
    COvdItem* items[] = {&line, &rect, &ell, &img, &text};
    for (COvdItem* item : items) {
        CPoint s(10, 20), e(300, 400);
        item->SetItmStrPos(s);
        item->SetItmEndPos(e);
        // Both records start out zeroed because memcmp compares every byte, including those that
        // ConvertCB leaves alone.
        tagOVDITMCBDATA first{};
        ASSERT_TRUE(item->ConvertCB(&first, 0));
        std::unique_ptr<COvdItem> back = NewOfRecord(first);
        ASSERT_NE(back, nullptr);
        // The overlay type is handed over directly, before the read, so the comparison does not
        // depend on the record carrying it.
        back->SetOvdType(item->GetOvdType());
        ASSERT_TRUE(back->ConvertCB(&first, 1));
        EXPECT_EQ(back->GetKind(), item->GetKind());
        tagOVDITMCBDATA second{};
        ASSERT_TRUE(back->ConvertCB(&second, 0));
        // Equal records do not prove equal objects: a value cut short on the first write is
        // written the same way again. The checks after the loop therefore look at single values.
        EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0) << "kind " << item->GetKind();
    }
    tagOVDITMCBDATA rec{};
    img.ConvertCB(&rec, 0);
    // The pixel width is cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(rec.pixelCx, 4464);
    text.ConvertCB(&rec, 0);
    COvdItemStr t2;
    t2.ConvertCB(&rec, 1);
    EXPECT_EQ(t2.GetSpace(), -40);
    EXPECT_EQ(t2.GetAlignRectWidth(), 40000);
}

// A small 2 x 2 one-bit bitmap as a packed block.
std::vector<BYTE> PackedDib(int width, int height, int bpp) {
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bpp);
    const int colors = bpp <= 8 ? 1 << bpp : 0;
    // Rows are padded to whole 32-bit units. A one-bit row of 100 pixels takes 16 bytes, so 50
    // rows take 800; with the 40-byte header and two 4-byte colours that makes the 848 expected
    // below.
    const int stride = ((width * bpp + 31) / 32) * 4;
    std::vector<BYTE> out(40 + 4 * colors + stride * height, 0);
    std::memcpy(out.data(), &h, 40);
    if (colors >= 2) {
        RGBQUAD white{255, 255, 255, 0};
        std::memcpy(out.data() + 40 + 4, &white, 4);
    }
    for (size_t i = 40 + 4 * colors; i < out.size(); ++i) out[i] = static_cast<BYTE>(i * 37);
    return out;
}

TEST(OvdImage, CalcImageSizeAndHeaderChecks) {
    COvdItemImage img;
    img.SetImgType(OVD_IMG_DIB);
    std::vector<BYTE> dib = PackedDib(100, 50, 1);
    ASSERT_TRUE(img.SetPackedBitmap(dib.data(), dib.size()));
    EXPECT_EQ(img.CalcImageSize(), 848u);
    img.SetImgType(0xF2);
    EXPECT_EQ(img.CalcImageSize(), 0u);
    img.SetImgType(0x10);
    EXPECT_EQ(img.CalcImageSize(), 0xFFFFFFFFu);
    // Headers whose sizes do not fit the bytes are refused.
    EXPECT_EQ(OvdPackedDibSize(dib.data(), dib.size() - 1), 0u);
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib.data(), 40);
    // 300 colours of 4 bytes would need 1200 bytes, more than the whole block of 848 holds.
    h.biClrUsed = 300;
    std::memcpy(dib.data(), &h, 40);
    EXPECT_EQ(OvdPackedDibSize(dib.data(), dib.size()), 0u);
    // Back to a valid colour count, so that the refusal below comes from the width alone. The
    // negative width is patched into the finished block because PackedDib computes its buffer size
    // from the width.
    h.biClrUsed = 0;
    h.biWidth = -3;
    std::memcpy(dib.data(), &h, 40);
    EXPECT_FALSE(img.SetPackedBitmap(dib.data(), dib.size()));
    // 20 bytes are less than the header itself, so the length has to be tested before any header
    // field is read.
    EXPECT_EQ(OvdPackedDibSize(dib.data(), 20), 0u);
}

}  // namespace
