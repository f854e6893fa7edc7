// Straightening and cleaning a scan through the imaging library.
#include "page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "detect.h"
#include "plat/trace.h"

#ifdef QIVOCR_HAVE_LEPTONICA
#include <leptonica/allheaders.h>
#endif

namespace qivocr {

namespace {

// Below this angle a page is taken as straight: over an A4 line it moves
// less than a pixel at 300 dots per inch.
constexpr double kStraight = 0.02;
constexpr double kMaxSkew = 3.0;

#ifdef QIVOCR_HAVE_LEPTONICA
// A one-bit picture in the library's words: 32 pixels each, the leftmost
// the most significant bit, a set bit ink, as in the record.
PIX* ToPix(const tagOCRIMAGE& image) {
    PIX* pix = pixCreate(image.width, image.height, 1);
    if (pix == nullptr) return nullptr;
    l_uint32* data = pixGetData(pix);
    const size_t wpl = static_cast<size_t>(pixGetWpl(pix));
    const size_t bytes = static_cast<size_t>((image.width + 7) / 8);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.bits + static_cast<size_t>(y) * image.bytesPerRow;
        l_uint32* words = data + static_cast<size_t>(y) * wpl;
        for (size_t i = 0; i < bytes; ++i)
            words[i / 4] |= static_cast<l_uint32>(row[i]) << (24 - 8 * (i % 4));
    }
    pixSetPadBits(pix, 0);
    return pix;
}

void FromPix(PIX* pix, Page& page) {
    const l_uint32* data = pixGetData(pix);
    const size_t wpl = static_cast<size_t>(pixGetWpl(pix));
    const size_t bytes = static_cast<size_t>((page.image.width + 7) / 8);
    std::fill(page.bits.begin(), page.bits.end(), 0);
    for (int y = 0; y < page.image.height; ++y) {
        uint8_t* row = page.bits.data() + static_cast<size_t>(y) * page.image.bytesPerRow;
        const l_uint32* words = data + static_cast<size_t>(y) * wpl;
        for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<uint8_t>(words[i / 4] >> (24 - 8 * (i % 4)));
    }
    // Bits past the width stay paper, as the record's rows may hold them.
    if (page.image.width % 8 != 0)
        for (int y = 0; y < page.image.height; ++y)
            page.bits[static_cast<size_t>(y) * page.image.bytesPerRow + bytes - 1] &=
                static_cast<uint8_t>(0xFF << (8 - page.image.width % 8));
}

struct PixDeleter {
    void operator()(PIX* p) const { pixDestroy(&p); }
};
using PixPtr = std::unique_ptr<PIX, PixDeleter>;

// The page's skew in degrees, clockwise; 0 when it cannot be told.
double SkewOf(PIX* pix) {
    l_float32 angle = 0, confidence = 0;
    if (pixFindSkewSweepAndSearch(pix, &angle, &confidence, 4, 2, static_cast<l_float32>(kMaxSkew), 0.5f,
                                  0.01f) != 0)
        return 0;
    // Too little ink along lines to tell (a page of specks, a small piece).
    if (confidence < 3.0f || std::fabs(angle) > kMaxSkew) return 0;
    return angle;
}

// The page turned about its centre by area mapping in grey, then cut at half
// grey: strokes stay as smooth as they were, with none of the one-pixel
// steps that shearing the bits leaves along every letter.
PIX* Turned(PIX* pix, double radians) {
    PixPtr grey(pixConvert1To8(nullptr, pix, 255, 0));
    if (!grey) return nullptr;
    PixPtr turned(pixRotateAM(grey.get(), static_cast<l_float32>(radians), L_BRING_IN_WHITE));
    if (!turned) return nullptr;
    return pixThresholdToBinary(turned.get(), 144);
}
#endif

}  // namespace

int SpeckSize(int resolution) { return std::max(1, resolution / 150); }

Page PreparePage(const tagOCRIMAGE& image) {
    Page page;
    if (!ImageUsable(image)) return page;
    const size_t size = static_cast<size_t>(image.bytesPerRow) * image.height;
    page.bits.assign(image.bits, image.bits + size);
    page.image = image;
    page.image.bits = page.bits.data();
#ifdef QIVOCR_HAVE_LEPTONICA
    setMsgSeverity(L_SEVERITY_NONE);
    PixPtr pix(ToPix(image));
    if (!pix) return page;
    const int speck = SpeckSize(image.resolution == 0 ? 400 : image.resolution);
    PixPtr clean(pixSelectBySize(pix.get(), speck, speck, 8, L_SELECT_IF_EITHER, L_SELECT_IF_GT, nullptr));
    if (!clean) return page;
    const double degrees = SkewOf(clean.get());
    if (std::fabs(degrees) >= kStraight) {
        const double radians = degrees * M_PI / 180.0;
        PixPtr turned(Turned(clean.get(), radians));
        if (turned && pixGetWidth(turned.get()) == image.width &&
            pixGetHeight(turned.get()) == image.height) {
            clean = std::move(turned);
            page.degrees = degrees;
        }
    }
    FromPix(clean.get(), page);
    if (plat::trace::On()) {
        char line[96];
        std::snprintf(line, sizeof line, "qivocr: page skew %.2f degrees, straightened", page.degrees);
        plat::trace::Line(line);
    }
#endif
    return page;
}

}  // namespace qivocr
