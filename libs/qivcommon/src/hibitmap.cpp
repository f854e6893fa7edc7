// Picture files read into GDI bitmaps.
#include "hibitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <fstream>
#include <memory>

#include "cmnmessage.h"
#include "pffiledlg.h"
#include "plat/kernel.h"
#include "plat/sjis.h"

namespace qivcommon {

namespace {

// No picture file larger than this is read.
constexpr std::streamoff kMaxFileBytes = 256LL * 1024 * 1024;
// 45 inches in 1/720 inch: the largest overlay.
constexpr long long kMaxLength = 45LL * 720;

// The resolution Qt gives an image whose file names none.
int DefaultDotsPerMeter() {
    static const int dpm = QImage(1, 1, QImage::Format_Mono).dotsPerMeterX();
    return dpm;
}

bool SizeAcceptable(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

int DotsPerInch(LONG pelsPerMeter) {
    return static_cast<int>((static_cast<long long>(pelsPerMeter) * 254 + 5000) / 10000);
}

void MonoRows(const QImage& mono, PictureData& out) {
    // Bit 1 of the bitmap is white: a picture whose colour 1 is the darker
    // one is inverted.
    const bool invert = mono.colorCount() >= 2 && qGray(mono.color(1)) < qGray(mono.color(0));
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
            dst[4 * x] = static_cast<BYTE>(qBlue(src[x]));
            dst[4 * x + 1] = static_cast<BYTE>(qGreen(src[x]));
            dst[4 * x + 2] = static_cast<BYTE>(qRed(src[x]));
        }
    }
}

}  // namespace

long long PictureLength(long long pixels, int dotsPerInch) {
    return pixels * 7200 / (dotsPerInch <= 0 ? 400 : dotsPerInch) / 10;
}

int ReadPicture(std::string_view bytes, PictureData& out) {
    out = PictureData();
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return kPictureDamaged;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "png" && format != "tiff") return kPictureDamaged;
    // The header first: nothing is decoded for a size out of bounds.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return kPictureDamaged;
    if (!SizeAcceptable(size.width(), size.height())) return kPictureTooLarge;
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.size() != size) return kPictureDamaged;
    out.width = image.width();
    out.height = image.height();
    if (image.dotsPerMeterX() != DefaultDotsPerMeter() || image.dotsPerMeterY() != DefaultDotsPerMeter()) {
        out.xPelsPerMeter = std::max(0, image.dotsPerMeterX());
        out.yPelsPerMeter = std::max(0, image.dotsPerMeterY());
    }
    const int dpiX = DotsPerInch(out.xPelsPerMeter), dpiY = DotsPerInch(out.yPelsPerMeter);
    if (PictureLength(out.width, dpiX) > kMaxLength || PictureLength(out.height, dpiY) > kMaxLength) {
        out = PictureData();
        return kPictureTooLarge;
    }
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

CHiBitmap::CHiBitmap(CWnd* owner) : m_owner(owner) {}

CHiBitmap::~CHiBitmap() { delete m_bitmap; }

CBitmap* CHiBitmap::DetachBitmap() {
    CBitmap* b = m_bitmap;
    m_bitmap = nullptr;
    return b;
}

int CHiBitmap::LoadImgLfile() { return Choose(); }

int CHiBitmap::LoadImgLfile2() { return Choose(); }

int CHiBitmap::Choose() {
    const std::string filter = plat::sjis::FromUtf8Lossy(
        "イメージ ファイル (*.bmp;*.png;*.tif;*.tiff)|*.bmp;*.png;*.tif;*.tiff|"
        "すべてのファイル (*.*)|*.*||");
    CPfFileDialog dialog(TRUE, "*.bmp", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                         filter.c_str(), m_owner);
    if (dialog.DoModal() != IDOK) return 0;
    return LoadFile(dialog.GetPathName());
}

int CHiBitmap::LoadFile(LPCSTR path) {
    std::string native;
    std::string bytes;
    bool readable = path != nullptr && plat::ToNativePath(path, native);
    if (readable) {
        std::ifstream in(native, std::ios::binary | std::ios::ate);
        std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        readable = length > 0 && length <= qivcommon::kMaxFileBytes;
        if (readable) {
            bytes.resize(static_cast<size_t>(length));
            in.seekg(0);
            readable = static_cast<bool>(in.read(bytes.data(), length));
        }
    }
    qivcommon::PictureData picture;
    int result = readable ? qivcommon::ReadPicture(bytes, picture) : qivcommon::kPictureDamaged;
    if (result != qivcommon::kPictureRead) {
        frMessageBox(result == qivcommon::kPictureTooLarge ? 7 : 112, 0);
        return 0;
    }
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(picture.width, picture.height, 1, static_cast<UINT>(picture.bitsPixel),
                              picture.bits.data())) {
        frMessageBox(2, 0);
        return 0;
    }
    delete m_bitmap;
    m_bitmap = bitmap.release();
    m_xPelsPerMeter = picture.xPelsPerMeter;
    m_yPelsPerMeter = picture.yPelsPerMeter;
    m_resolution = qivcommon::DotsPerInch(picture.xPelsPerMeter);
    m_path = path;
    return 1;
}
