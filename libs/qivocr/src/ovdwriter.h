// The one call of the overlay-file writer that this library makes: it hands
// over the overlay objects it made and the path of the file to write.
//
// The overlay-file writer of the form model does not take objects from
// outside yet; until it does, this double stands in for it: it keeps the
// objects of the last call (for the tests) and writes them as the text file
// that docs/formats/qivocr.md describes.
#pragma once

#include <string>
#include <vector>

namespace qivocr {

// Overlay object kinds, as the form model numbers them.
enum OvlKind { kOvlLine = 1, kOvlRect = 2, kOvlText = 4 };

// Positions and sizes in 1/720 inch from the form's origin.
struct OvlObject {
    int kind = kOvlLine;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width = 0;     // line width of lines and rectangle borders
    int radius = 0;    // rectangles: corner radius
    int shade = 0;     // rectangles: the overlay's shade code, 0 none
    int fontSize = 0;  // texts: character height in 1/720 inch
    std::string text;  // texts: Shift-JIS
};

// Writes the objects into the file (Shift-JIS path), replacing what it
// held. True on success.
bool OvdWriteObjects(const char* path, const std::vector<OvlObject>& objects);

// The objects of the last OvdWriteObjects call of this process.
std::vector<OvlObject> LastWrittenObjects();

}  // namespace qivocr
