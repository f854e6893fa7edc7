// Ruled lines, boxes and tables of a one-bit picture.
//
// Lines are runs of ink at least 0.2 inch long and at most 0.05 inch thick,
// followed from row to row (horizontal) or column to column (vertical). A
// box is a frame of four lines whose ends meet: two vertical lines of the
// same height, joined at top and bottom by horizontal lines that reach them;
// when the horizontal lines stop short of the verticals by about as much as
// the verticals stop short of them, the corners are rounded by that
// distance. Lines of a box are not lines of their own. A table is a group
// of lines and boxes that touch one another. Lines are traced only in the
// ink that is not text (textregions.h).
#pragma once

#include <vector>

#include "qivocr.h"

namespace qivocr {

struct Line {
    int x0, y0, x1, y1;  // the ink's extent, pixels, inclusive
    int thickness;
    bool vertical;
    int table = -1;
};

struct Box {
    int x0, y0, x1, y1;  // centres of the four lines, pixels
    int thickness;
    int radius;  // pixels, 0 for square corners
    int table = -1;
};

struct Table {
    int x0, y0, x1, y1;
    int lines = 0, boxes = 0, rows = 0, columns = 0;
};

struct Detection {
    std::vector<Line> lines;
    std::vector<Box> boxes;
    std::vector<Table> tables;
};

// True when the record describes a picture that can be read: bits, sizes
// above 0, as many rows as its height, rows long enough for its width.
bool ImageUsable(const tagOCRIMAGE& image);

// Finds lines, boxes and tables; false (and nothing found) for a picture
// that is not usable. Lists are bounded so that any picture ends quickly.
bool Detect(const tagOCRIMAGE& image, Detection& out);

// The entries of the three result lists, as docs/formats/qivocr.md gives them.
void EncodeLine(const Line& line, unsigned char out[QIVOCR_LINE_SIZE]);
void EncodeBox(const Box& box, unsigned char out[QIVOCR_BOX_SIZE]);
void EncodeTable(const Table& table, unsigned char out[QIVOCR_TABLE_SIZE]);
Line DecodeLine(const unsigned char in[QIVOCR_LINE_SIZE]);
Box DecodeBox(const unsigned char in[QIVOCR_BOX_SIZE]);

}  // namespace qivocr
