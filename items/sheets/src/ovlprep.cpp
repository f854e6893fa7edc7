// Preparing the underlay's picture for the recognition library.
#include "ovlprep.h"

#include <cstring>

namespace qivitems {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

constexpr int64_t kMax16 = 0xFFFF;

}  // namespace

int PlanOcrPicture(int width, int height, int resolution, long x, long y, OcrPicturePlan& plan) {
    plan = OcrPicturePlan();
    const int64_t res = resolution == 0 ? 400 : resolution;
    plan.resolution = static_cast<int>(res);
    // Whole pixels towards zero, as the position is given.
    plan.ox = int64_t{x} * res / 1440;
    plan.oy = int64_t{y} * res / 1440;
    if (plan.ox >= width || plan.oy >= height) return kOcrPlanOutside;
    const int64_t w = width - plan.ox, h = height - plan.oy;
    const int64_t bytes = ((w + 7) / 8 + 1) / 2 * 2;
    if (w > kMax16 || h > kMax16 || bytes > kMax16 || res > kMax16) return kOcrPlanTooLarge;
    plan.width = static_cast<int>(w);
    plan.height = static_cast<int>(h);
    plan.bytesPerRow = static_cast<int>(bytes);
    plan.blockSize = static_cast<size_t>(bytes + 8) * static_cast<size_t>(h + 32);
    return kOcrPlanOk;
}

void FillOcrPicture(const uint8_t* source, int sourceBytesPerRow, int width, int height,
                    const OcrPicturePlan& plan, uint8_t* block) {
    std::memset(block, 0xFF, plan.blockSize);
    const int64_t lastColumn = (int64_t{width} - 1) / 8;
    const int tailBits = width % 8;
    const int64_t first = FloorDiv(plan.ox, 8);
    const int shift = static_cast<int>(FloorMod(plan.ox, 8));
    for (int r = 0; r < plan.height; ++r) {
        const int64_t sy = plan.oy + r;
        const uint8_t* row = nullptr;
        if (sy >= 0 && sy < height) row = source + static_cast<size_t>(sy) * static_cast<size_t>(sourceBytesPerRow);
        // Byte k of the source row, inverted, with pixels beyond the width
        // and beyond the picture white.
        auto ink = [&](int64_t k) -> unsigned {
            if (row == nullptr || k < 0 || k > lastColumn) return 0;
            unsigned b = static_cast<uint8_t>(~row[static_cast<size_t>(k)]);
            if (k == lastColumn && tailBits != 0) b &= 0xFFu << (8 - tailBits);
            return b & 0xFFu;
        };
        uint8_t* out = block + static_cast<size_t>(r) * static_cast<size_t>(plan.bytesPerRow);
        for (int j = 0; j < plan.bytesPerRow; ++j) {
            unsigned v = ink(first + j) << shift;
            if (shift != 0) v |= ink(first + j + 1) >> (8 - shift);
            out[j] = static_cast<uint8_t>(v & 0xFFu);
        }
    }
}

}  // namespace qivitems
