// Picture files' bytes read into the rows of a GDI bitmap, through Qt's
// image readers, after their header has been checked.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "hibitmap.h"

namespace qivcommon {

namespace {

// 45 inches in 1/720 inch: the largest overlay.
constexpr long long kMaxLength = 45LL * 720;

// The resolution Qt gives an image whose file names none.
int DefaultDotsPerMeter() {
    // Measured once on a one-pixel image and kept; ReadPicture compares against it to see whether
    // a file named a resolution.
    static const int dpm = QImage(1, 1, QImage::Format_Mono).dotsPerMeterX();
    return dpm;
}

bool SizeAcceptable(long long width, long long height) {
    // Both sides are bounded before they are multiplied, and the product is formed in long long,
    // so it cannot overflow.
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

void MonoRows(const QImage& mono, PictureData& out) {
    // Bit 1 of the bitmap is white: a picture whose colour 1 is the darker
    // one is inverted.
    const bool invert = mono.colorCount() >= 2 && qGray(mono.color(1)) < qGray(mono.color(0));
    // Rows of the bitmap are padded to 16 bits, while Qt pads its own to 32, so they are copied
    // one at a time. A width of 17 gives a stride of 4 bytes, of which 3 carry pixels; the rest
    // stays zero.
    const size_t stride = static_cast<size_t>((out.width + 15) / 16) * 2;
    const size_t rowBytes = static_cast<size_t>((out.width + 7) / 8);
    out.bits.assign(stride * static_cast<size_t>(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        const uchar* src = mono.constScanLine(y);
        BYTE* dst = out.bits.data() + stride * static_cast<size_t>(y);
        for (size_t i = 0; i < rowBytes; ++i) dst[i] = static_cast<BYTE>(invert ? ~src[i] : src[i]);
    }
}

void ColourRows(const QImage& rgb, PictureData& out) {
    const size_t stride = static_cast<size_t>(out.width) * 4;
    out.bits.assign(stride * static_cast<size_t>(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        BYTE* dst = out.bits.data() + stride * static_cast<size_t>(y);
        for (int x = 0; x < out.width; ++x) {
            // The bytes go in the order blue, green, red; the fourth keeps the zero from the
            // assign above.
            dst[4 * x] = static_cast<BYTE>(qBlue(src[x]));
            dst[4 * x + 1] = static_cast<BYTE>(qGreen(src[x]));
            dst[4 * x + 2] = static_cast<BYTE>(qRed(src[x]));
        }
    }
}

}  // namespace

int PictureDotsPerInch(LONG pelsPerMeter) {
    // An inch is 0.0254 m, and the 5000 rounds to the nearest whole number: 11811 dots per metre
    // give 3004994 / 10000 = 300.
    return static_cast<int>((static_cast<long long>(pelsPerMeter) * 254 + 5000) / 10000);
}

// The result is in 1/720 inch, cut down to a whole number. An unknown resolution counts as 400
// dpi, so 800 pixels without one give 1440, which is two inches.
long long PictureLength(long long pixels, int dotsPerInch) {
    return pixels * 7200 / (dotsPerInch <= 0 ? 400 : dotsPerInch) / 10;
}

int ReadPicture(std::string_view bytes, PictureData& out) {
    out = PictureData();
    // The array refers to the caller's bytes without copying them, so they must stay valid until
    // the function returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return kPictureDamaged;
    QImageReader reader(&buffer);
    // The format is taken from the bytes themselves; there is no file name here to go by.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "png" && format != "tiff") return kPictureDamaged;
    // The header first: nothing is decoded for a size out of bounds.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return kPictureDamaged;
    if (!SizeAcceptable(size.width(), size.height())) return kPictureTooLarge;
    QImage image;
    // The decoded size must equal the one in the header, as only that one was held against the
    // limits.
    if (!reader.read(&image) || image.isNull() || image.size() != size) return kPictureDamaged;
    out.width = image.width();
    out.height = image.height();
    // When both axes show Qt's default, the resolution stays as PictureData sets it up.
    if (image.dotsPerMeterX() != DefaultDotsPerMeter() || image.dotsPerMeterY() != DefaultDotsPerMeter()) {
        out.xPelsPerMeter = std::max(0, image.dotsPerMeterX());
        out.yPelsPerMeter = std::max(0, image.dotsPerMeterY());
    }
    const int dpiX = PictureDotsPerInch(out.xPelsPerMeter), dpiY = PictureDotsPerInch(out.yPelsPerMeter);
    // A picture of few pixels can still be too long: 1000 pixels at 20 dpi make 36000, above the
    // 32400 allowed. The check needs the resolution and so follows the decoding.
    if (PictureLength(out.width, dpiX) > kMaxLength || PictureLength(out.height, dpiY) > kMaxLength) {
        out = PictureData();
        return kPictureTooLarge;
    }
    // Only one-bit images stay monochrome; palette and grey images are widened to 32 bits. The
    // conversion to Format_Mono also settles the bit order, with the leftmost pixel in the highest
    // bit.
    if (image.depth() == 1) {
        out.bitsPixel = 1;
        MonoRows(image.convertToFormat(QImage::Format_Mono), out);
    } else {
        out.bitsPixel = 32;
        ColourRows(image.convertToFormat(QImage::Format_RGB32), out);
    }
    return kPictureRead;
}

}  // namespace qivcommon
