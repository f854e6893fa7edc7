// Fuzz target: the bytes of a metafile file. Each input is sealed first: its
// total size, the header's byte count, the recording's own check sum and the
// SHA-256 at the end are made right, so that mutations get past the file's
// check sums (which anyone can compute) and reach the bounded reader of the
// recording. A metafile that is accepted is played into a small image and its
// header and description are read.
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QImage>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plat/metafile.h"

// The target compiles the drawing family into itself for coverage while the
// platform library it links carries the same definitions.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

namespace {

constexpr size_t kHeaderAt = 12, kDescriptionAt = 100, kDigest = 32;

void PutDword(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); }

std::vector<uint8_t> Sealed(const uint8_t* data, size_t size) {
    std::vector<uint8_t> b(data, data + size);
    if (size < kDescriptionAt + kDigest) return b;
    PutDword(b, 8, static_cast<uint32_t>(size));
    PutDword(b, kHeaderAt + offsetof(ENHMETAHEADER, nBytes), static_cast<uint32_t>(size));
    uint32_t description;
    std::memcpy(&description, &b[kHeaderAt + offsetof(ENHMETAHEADER, nDescription)], 4);
    const size_t end = size - kDigest;
    if (description <= end - kDescriptionAt && end - kDescriptionAt - description >= 6) {
        uint8_t* pic = &b[kDescriptionAt + description];
        const size_t n = end - kDescriptionAt - description;
        if (std::memcmp(pic, "QPIC", 4) == 0) {
            const quint16 sum = qChecksum(
                QByteArrayView(reinterpret_cast<const char*>(pic) + 6, static_cast<qsizetype>(n - 6)));
            pic[4] = static_cast<uint8_t>(sum >> 8);
            pic[5] = static_cast<uint8_t>(sum & 0xFF);
        }
    }
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(end)),
        QCryptographicHash::Sha256);
    std::memcpy(&b[end], digest.constData(), kDigest);
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Qt's warnings about refused input would drown the fuzzer's own output.
    static const bool quiet =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)quiet;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::vector<uint8_t> file = Sealed(data, size);
    HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(file.size()), file.data());
    if (h == nullptr) return 0;
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(h, sizeof(header), &header);
    char description[64];
    GetEnhMetaFileDescription(h, sizeof(description), description);
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    HDC dc = plat::gdi::CreateImageDC(&img);
    RECT r{0, 0, 64, 64};
    PlayEnhMetaFile(dc, h, &r);
    DeleteDC(dc);
    DeleteEnhMetaFile(h);
    return 0;
}
