// Fuzz target: a packed device-independent bitmap (header, colour table,
// bits) as bitmap resources and clipboard blocks hold it. The first byte
// chooses RGB or palette colours; a bitmap that decodes is drawn stretched.
#include <QImage>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gdi/gdi_internal.h"

// The target compiles the drawing family into itself for coverage while the
// platform library it links carries the same definitions.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Qt's warnings about refused input would drown the fuzzer's own output.
    static const bool quiet =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)quiet;
    if (size < 1) return 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const UINT usage = (data[0] & 1) ? DIB_PAL_COLORS : DIB_RGB_COLORS;
    std::vector<PALETTEENTRY> pal(20, PALETTEENTRY{10, 20, 30, 0});
    bool mono = false;
    QImage img = plat::gdi::DecodePackedDib(data + 1, size - 1, usage, &pal, &mono);
    if (img.isNull() || img.width() * static_cast<qint64>(img.height()) > 4096 * 4096) return 0;
    QImage target(32, 32, QImage::Format_RGB32);
    target.fill(0xFFFFFFFFu);
    HDC dc = plat::gdi::CreateImageDC(&target);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, img.width(), img.height());
    HGDIOBJ old = SelectObject(mem, bmp);
    StretchBlt(dc, 0, 0, 32, 32, mem, 0, 0, img.width(), img.height(), SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    DeleteDC(dc);
    return 0;
}
