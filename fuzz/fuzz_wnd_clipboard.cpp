// Fuzz target: what another program may put on the clipboard. The input is a
// list of offers, each a type byte, a 16-bit little-endian length and the
// bytes; a type byte beyond the table takes the offer's first line as its
// MIME type. Every reader of foreign content then reads the whole offer.
#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "windows/clipboard_internal.h"

namespace {

const char* const kTypes[] = {
    "text/plain",
    "text/plain;charset=utf-8",
    "text/plain;charset=shift_jis",
    "text/plain; charset=\"EUC-JP\"",
    "text/plain;charset=utf-16",
    "text/plain;charset=utf-16be",
    "text/plain;charset=iso-8859-1",
    "image/png",
    "image/bmp",
    "image/jpeg",
    "application/x-qt-image",
    "application/x-qiv-cf-8",
};
constexpr size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QMimeData offer;
    size_t at = 0;
    while (at + 3 <= size) {
        size_t type = data[at];
        size_t n = static_cast<size_t>(data[at + 1]) | static_cast<size_t>(data[at + 2]) << 8;
        at += 3;
        if (n > size - at) n = size - at;
        QByteArray bytes(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n));
        at += n;
        QString mime;
        if (type < kTypeCount) {
            mime = QString::fromLatin1(kTypes[type]);
        } else {
            qsizetype eol = bytes.indexOf('\n');
            if (eol < 0) continue;
            mime = QString::fromLatin1(bytes.left(eol));
            bytes = bytes.mid(eol + 1);
        }
        offer.setData(mime, bytes);
    }
    volatile size_t sink = 0;
    if (auto text = plat::wnd::detail::ForeignText(offer)) sink = sink + static_cast<size_t>(text->size());
    QImage img = plat::wnd::detail::ForeignImage(offer);
    if (!img.isNull()) sink = sink + static_cast<size_t>(img.width()) * img.height() + img.pixel(0, 0);
    sink = sink + plat::wnd::detail::OffersImage(offer);
    for (UINT f : plat::wnd::detail::ForeignNumberedFormats(offer)) sink = sink + f;
    return 0;
}
