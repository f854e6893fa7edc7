// Fuzz target of the image loader's reader: any bytes are refused or give
// rows that agree with the picture's size, within the bounds the loader
// promises.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hibitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_hibitmap";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    qivcommon::PictureData pic;
    int result = qivcommon::ReadPicture(std::string_view(reinterpret_cast<const char*>(data), size), pic);
    if (result != qivcommon::kPictureRead) {
        if (!pic.bits.empty()) std::abort();
        return 0;
    }
    if (pic.width <= 0 || pic.height <= 0 || pic.width > qivcommon::kMaxPictureSide ||
        pic.height > qivcommon::kMaxPictureSide)
        std::abort();
    size_t stride = pic.bitsPixel == 1 ? static_cast<size_t>((pic.width + 15) / 16) * 2 : size_t(pic.width) * 4;
    if ((pic.bitsPixel != 1 && pic.bitsPixel != 32) || pic.bits.size() != stride * size_t(pic.height)) std::abort();
    if (qivcommon::PictureLength(pic.width, qivcommon::PictureDotsPerInch(pic.xPelsPerMeter)) > 45 * 720) std::abort();
    return 0;
}
