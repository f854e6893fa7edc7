// The page as the library reads it: a scan straightened and cleaned before
// anything is looked for in it.
//
// Paper lies a little crooked on a scanner's glass and dust leaves specks on
// the picture. The page's skew (within 3 degrees either way) is estimated
// from its long runs of ink and its lines of text, and the page is turned
// back about its centre by that angle, so that ruled lines run along rows
// and columns again; then every connected piece of ink no larger than a
// speck (0.007 inch either way, far below the dot of a small letter) is
// removed. A speck that touches a line or a letter is part of that piece
// and stays. Everything found is placed on the straightened page, which has
// the size of the picture given.
#pragma once

#include <cstdint>
#include <vector>

#include "qivocr.h"

namespace qivocr {

struct Page {
    std::vector<uint8_t> bits;  // rows as in the record given
    tagOCRIMAGE image{};        // the record over 'bits'
    double degrees = 0;         // the angle it was turned by to straighten it, clockwise positive
};

// The page of a usable picture (ImageUsable). Without the imaging library,
// or when it cannot hold the picture, the page is the picture as given.
Page PreparePage(const tagOCRIMAGE& image);

// The largest piece of ink taken for a speck, pixels either way.
int SpeckSize(int resolution);

}  // namespace qivocr
