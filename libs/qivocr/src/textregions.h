// The printed text of a one-bit picture found before anything else, so that
// the strokes of its letters are never taken for ruled lines.
//
// The ink is cut into connected pieces. A piece no larger than a big letter
// (0.75 inch either way) is a glyph, or part of one; glyphs close to one
// another on a line of text (apart by less than about half their height)
// make a region of text. A thin bar (as thin as a ruled line and at least as
// long as the shortest one) is a letter like "I", "l" or "一" only where it
// stands in such a region and is no longer than the region's letters are
// high; elsewhere it is a ruled line. Frames, rules and tables are pieces
// larger than any letter and so never text.
#pragma once

#include <cstdint>
#include <vector>

#include "qivocr.h"

namespace qivocr {

struct TextRegion {
    int x0, y0, x1, y1;  // pixels, inclusive
};

struct TextLayout {
    std::vector<TextRegion> regions;  // top to bottom, then left to right
    // The picture's rows as in the record (bytesPerRow each) holding only
    // the ink of the text, and only the ink of everything else.
    std::vector<uint8_t> textInk, otherInk;
};

// The layout of a usable picture (ImageUsable); empty for any other.
TextLayout FindTextLayout(const tagOCRIMAGE& image);

// The record of the same picture over other bits of the same size.
tagOCRIMAGE WithBits(const tagOCRIMAGE& image, const std::vector<uint8_t>& bits);

}  // namespace qivocr
