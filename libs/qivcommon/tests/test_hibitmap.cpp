// The image loader: BMP, PNG and TIFF files into GDI bitmaps, one-bit
// pictures kept as monochrome bitmaps whatever their palette's order, the
// file's resolution, and files refused before their pixels are used.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstring>
#include <fstream>
#include <string>

#include "hibitmap.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "testenv.h"

namespace {

namespace seam = plat::msgseam;

// A 10 x 3 one-bit picture: column 0 and row 2 are ink, the rest paper;
// 'inkFirst' puts black at palette index 0, else at 1.
QImage Mono(bool inkFirst, int dpi) {
    // Format_Mono holds one palette index per pixel, so setPixel below takes 0 or 1 and the colour
    // table alone decides which of them is black.
    QImage img(10, 3, QImage::Format_Mono);
    QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    img.setColorTable(inkFirst ? QList<QRgb>{black, white} : QList<QRgb>{white, black});
    // The index that means black in the chosen palette; 1 - ink is then the paper. Both palettes
    // give the same picture with opposite bits.
    int ink = inkFirst ? 0 : 1;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) img.setPixel(x, y, (x == 0 || y == 2) ? ink : 1 - ink);
    if (dpi > 0) {
        // Dots per metre, rounded to the nearest whole number: 300 / 0.0254 is 11811.02 and gives
        // 11811. With dpi 0 the image keeps the resolution Qt gave it.
        img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    }
    return img;
}

std::string Encode(const QImage& img, const char* format) {
    // The buffer writes straight into this array, which is declared first so that it outlives the
    // buffer.
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buf, format));
    return bytes.toStdString();
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = qivtest::PrivateRoot() + "/" + name;
    // The stream is a temporary that is closed at the end of this statement, so the bytes are on
    // disk before the path goes to a loader. Binary mode keeps them unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A ".bmp" header that claims a size and holds no pixels.
std::string BmpHeader(int width, int height, int bits) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bits);
    BITMAPFILEHEADER f{};
    f.bfType = 0x4D42;
    // The pixels would start after both headers and 8 bytes of palette, 14 + 40 + 8 = 62, which is
    // also the length of the returned string. The file ends where its pixels should begin, so a
    // refusal can rest on the header alone.
    f.bfOffBits = sizeof f + sizeof h + 8;
    f.bfSize = f.bfOffBits;
    std::string out(reinterpret_cast<char*>(&f), sizeof f);
    out.append(reinterpret_cast<char*>(&h), sizeof h);
    return out + std::string(8, '\0');
}

// Message boxes are recorded instead of shown, and each test starts with an empty record and no
// dialog scripts.
class HiBitmap : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    // Scripts may hold references to locals of the test that set them, so they must not outlive
    // it, even when an ASSERT ends the test early.
    void TearDown() override { seam::ClearDialogScripts(); }
};

TEST_F(HiBitmap, OneBitPicturesStayMonochromeWithInkAsZeroBits) {
    struct Case {
        const char* format;
        bool inkFirst;
    };
    // All four cases expect the same bytes: the reader has to turn the bits round where the
    // palette order asks for it.
    for (const Case& c : {Case{"BMP", true}, Case{"BMP", false}, Case{"PNG", true}, Case{"PNG", false}}) {
        SCOPED_TRACE(std::string(c.format) + (c.inkFirst ? " ink first" : " paper first"));
        qivcommon::PictureData pic;
        ASSERT_EQ(qivcommon::ReadPicture(Encode(Mono(c.inkFirst, 300), c.format), pic), qivcommon::kPictureRead);
        ASSERT_EQ(pic.bitsPixel, 1);
        ASSERT_EQ(pic.bits.size(), 3u * 2);  // rows of 10 bits take an even 2 bytes
        // Row 0: ink at column 0 only; row 2: all ink (the 10 bits used).
        EXPECT_EQ(pic.bits[0], 0x7F);
        // Row 0 reads 0111 1111 11xx xxxx. Only the top two bits of the second byte are pixels 8
        // and 9, so the mask leaves the padding unchecked. Row 2 starts at byte 2 * 2 = 4.
        EXPECT_EQ(pic.bits[1] & 0xC0, 0xC0);
        EXPECT_EQ(pic.bits[4], 0x00);
        EXPECT_EQ(pic.bits[5] & 0xC0, 0x00);
        // 300 dpi in pixels per metre, with a little room for rounding on the way through the
        // file.
        EXPECT_NEAR(pic.xPelsPerMeter, 11811, 2);
    }
}

TEST_F(HiBitmap, TiffIsReadWhenTheImagePluginsAreThere) {
    // The test has to write a TIFF before it can read one, so it asks the writer's formats and is
    // skipped without them.
    if (!QImageWriter::supportedImageFormats().contains("tiff")) GTEST_SKIP() << "no TIFF plugin installed";
    qivcommon::PictureData pic;
    ASSERT_EQ(qivcommon::ReadPicture(Encode(Mono(true, 200), "TIFF"), pic), qivcommon::kPictureRead);
    EXPECT_EQ(pic.bitsPixel, 1);
    EXPECT_EQ(pic.bits[0], 0x7F);
}

TEST_F(HiBitmap, RefusedPictures) {
    QImage wide(2000, 2, QImage::Format_Mono);
    wide.fill(1);
    wide.setDotsPerMeterX(1000);  // 25 dpi: 80 inches wide
    wide.setDotsPerMeterY(1000);
    struct Case {
        const char* name;
        std::string bytes;
        int result;
    };
    // The PNG cut at 40 bytes still has its 8-byte signature and 25-byte header chunk, so it looks
    // like a picture until the data is wanted. 13000 x 13000 is 169 million pixels. The last
    // picture is complete, and is refused for its printed size only.
    const Case cases[] = {
        {"empty", "", qivcommon::kPictureDamaged},
        {"not a picture", "GIF89a and more", qivcommon::kPictureDamaged},
        {"cut short", Encode(Mono(true, 300), "PNG").substr(0, 40), qivcommon::kPictureDamaged},
        {"no pixels", BmpHeader(0, 5, 1), qivcommon::kPictureDamaged},
        {"header too wide", BmpHeader(qivcommon::kMaxPictureSide + 1, 1, 1), qivcommon::kPictureTooLarge},
        {"header too many pixels", BmpHeader(13000, 13000, 1), qivcommon::kPictureTooLarge},
        {"beyond 45 inches at its resolution", Encode(wide, "BMP"), qivcommon::kPictureTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh result for each case, so that empty bits afterwards belong to this call.
        qivcommon::PictureData pic;
        EXPECT_EQ(qivcommon::ReadPicture(c.bytes, pic), c.result);
        EXPECT_TRUE(pic.bits.empty());
    }
}

TEST_F(HiBitmap, ChoosingAFileGivesTheBitmapAndItsResolution) {
    struct Case {
        const char* name;
        std::string bytes;
        // 'message' is the number of the box expected on failure; on success it is 0 and not
        // looked at.
        int result, message, bitsPixel, dpi;
    };
    QImage colour(4, 4, QImage::Format_RGB32);
    colour.fill(qRgb(200, 10, 10));
    const Case cases[] = {
        {"mono.bmp", Encode(Mono(true, 400), "BMP"), 1, 0, 1, 400},
        {"colour.png", Encode(colour, "PNG"), 1, 0, 32, 0},  // no resolution in the file
        {"broken.bmp", "BM broken", 0, 112, 0, 0},
        {"huge.bmp", BmpHeader(60000, 2, 1), 0, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seam::Clear();
        std::string path = WriteFile(c.name, c.bytes);
        // The dialog is modal and runs inside LoadImgLfile, so its answers must be in place before
        // the call. The script refers to 'path', which lives until the end of this pass.
        seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
            d.SetText(QIV_IDC_PATH, path);
            d.PressButton(IDOK);
        });
        CHiBitmap loader;
        ASSERT_EQ(loader.LoadImgLfile(), c.result);
        if (c.result == 0) {
            // Exactly one message: the record was cleared at the top of the pass, so earlier cases
            // do not count.
            ASSERT_EQ(seam::Recorded().size(), 1u);
            EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(c.message));
            EXPECT_EQ(loader.GetBitmap(), nullptr);
            continue;
        }
        EXPECT_TRUE(seam::Recorded().empty());
        BITMAP bm{};
        ASSERT_NE(loader.GetBitmap(), nullptr);
        loader.GetBitmap()->GetBitmap(&bm);
        EXPECT_EQ(bm.bmBitsPixel, c.bitsPixel);
        // 400 dpi is stored as 15748 dots per metre, which is 399.999 dpi when turned back; it has
        // to be rounded, as cutting off would give 399.
        EXPECT_EQ(loader.GetResolution(), c.dpi);
        EXPECT_STREQ(loader.GetPathName(), path.c_str());
        // Detaching hands the bitmap to the caller, who deletes it; the loader no longer has it.
        CBitmap* taken = loader.DetachBitmap();
        EXPECT_EQ(loader.GetBitmap(), nullptr);
        delete taken;
    }
    // Cancel chooses nothing and says nothing.
    seam::Clear();
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    CHiBitmap loader;
    EXPECT_EQ(loader.LoadImgLfile2(), 0);
    EXPECT_TRUE(seam::Recorded().empty());
}

}  // namespace
