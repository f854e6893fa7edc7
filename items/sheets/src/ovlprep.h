// The picture the recognition library reads, prepared from the underlay's
// monochrome bitmap: cut or widened so that its first pixel lies at the
// form's origin, inverted so that ink is a set bit.
//
// The form's origin in picture pixels (ox, oy) is the underlay's position
// with its sign reversed, at the picture's resolution. An underlay right of
// or below the origin gives a negative origin: the prepared picture then
// starts with -ox white columns and -oy white rows. Byte columns and bit
// shifts use floor division and modulo, so a negative origin never shifts
// by a negative count.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qivitems {

struct OcrPicturePlan {
    int64_t ox = 0, oy = 0;     // the form's origin in source pixels
    int width = 0, height = 0;  // of the prepared picture (= rows)
    int bytesPerRow = 0;        // even
    int resolution = 0;         // dots per inch (0 taken as 400)
    size_t blockSize = 0;       // (bytes per row + 8) x (rows + 32)
};

enum OcrPlanResult {
    kOcrPlanOk = 0,
    kOcrPlanOutside = 1,   // the picture lies wholly left of or above the form
    kOcrPlanTooLarge = 2,  // a size does not fit the record's 16-bit fields
};

// x and y: the form's origin seen from the picture's corner, 1/1440 inch.
int PlanOcrPicture(int width, int height, int resolution, long x, long y, OcrPicturePlan& plan);

// Fills a block of plan.blockSize bytes from the bitmap's rows (0 bits
// black, sourceBytesPerRow x height bytes): the described rows with the
// prepared picture, the rest 0xFF. Pixels outside the source are white.
void FillOcrPicture(const uint8_t* source, int sourceBytesPerRow, int width, int height,
                    const OcrPicturePlan& plan, uint8_t* block);

}  // namespace qivitems
