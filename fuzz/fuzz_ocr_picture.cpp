// Fuzz target of the underlay's preparation for the recognition library and
// of the library's detection over what it is given: any one-bit picture at
// any origin is refused or prepared within its block, straightened and
// cleaned into a page of its size, and the lines, boxes
// and tables found lie inside the prepared picture, as do the regions of
// text, whose ink and the rest's make up the picture's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "detect.h"
#include "ovlprep.h"
#include "page.h"
#include "textregions.h"

namespace {

int16_t Signed16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

bool Inside(int x0, int y0, int x1, int y1, const tagOCRIMAGE& image) {
    return x0 >= 0 && y0 >= 0 && x0 <= x1 && y0 <= y1 && x1 < image.width && y1 < image.height;
}

}  // namespace

// Input: width and height (1 byte each, 1 to 256 pixels), resolution
// (2 bytes), the origin's x and y (2 signed bytes each, 1/1440 inch), then
// the bitmap's rows (0 bits black).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    const int width = data[0] + 1, height = data[1] + 1;
    const int resolution = (data[2] | (data[3] << 8)) % 1201;
    const long x = Signed16(data + 4), y = Signed16(data + 6);
    const int bpr = (width + 15) / 16 * 2;
    std::vector<uint8_t> rows(size_t(bpr) * size_t(height), 0xFF);
    std::memcpy(rows.data(), data + 8, std::min(rows.size(), size - 8));
    qivitems::OcrPicturePlan plan;
    if (qivitems::PlanOcrPicture(width, height, resolution, x, y, plan) != qivitems::kOcrPlanOk) return 0;
    // Keep a run short: the origin may widen the picture a lot.
    if (plan.blockSize > (1u << 17)) return 0;
    std::vector<uint8_t> block(plan.blockSize);
    qivitems::FillOcrPicture(rows.data(), bpr, width, height, plan, block.data());
    tagOCRIMAGE image{};
    image.width = static_cast<uint16_t>(plan.width);
    image.height = image.rows = static_cast<uint16_t>(plan.height);
    image.bytesPerRow = static_cast<uint16_t>(plan.bytesPerRow);
    image.resolution = static_cast<uint16_t>(plan.resolution);
    image.bits = block.data();
    const qivocr::Page page = qivocr::PreparePage(image);
    const size_t bytes = size_t(image.bytesPerRow) * image.height;
    if (page.bits.size() != bytes || page.image.width != image.width || page.image.height != image.height ||
        page.image.bits != page.bits.data() || page.degrees < -3.0 || page.degrees > 3.0)
        std::abort();
    image = page.image;
    qivocr::Detection found;
    if (!qivocr::Detect(image, found)) std::abort();
    for (const qivocr::Line& l : found.lines)
        if (!Inside(l.x0, l.y0, l.x1, l.y1, image)) std::abort();
    for (const qivocr::Box& b : found.boxes)
        if (!Inside(b.x0, b.y0, b.x1, b.y1, image) || b.radius < 0) std::abort();
    for (const qivocr::Table& t : found.tables)
        if (!Inside(t.x0, t.y0, t.x1, t.y1, image)) std::abort();
    // The text and the rest share out the ink: every bit of ink is in one
    // of them, and each region of text lies inside the picture.
    const qivocr::TextLayout layout = qivocr::FindTextLayout(image);
    if (layout.textInk.size() != bytes || layout.otherInk.size() != bytes) std::abort();
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px) {
            const size_t at = size_t(py) * image.bytesPerRow + size_t(px >> 3);
            const int bit = 0x80 >> (px & 7);
            const bool text = layout.textInk[at] & bit, other = layout.otherInk[at] & bit;
            if ((text || other) != ((page.bits[at] & bit) != 0) || (text && other)) std::abort();
        }
    for (const qivocr::TextRegion& r : layout.regions)
        if (!Inside(r.x0, r.y0, r.x1, r.y1, image)) std::abort();
    return 0;
}
