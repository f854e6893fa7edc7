// Fuzz target: the bytes of a metafile file. A metafile that is accepted is
// played into a small image and its header and description are read.
#include <QImage>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "plat/metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Qt's warnings about refused input would drown the fuzzer's own output.
    static const bool quiet = (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)quiet;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(size), data);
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
