// The overlay objects of a conversion as a native overlay file (type 0 of
// docs/formats/ovd.md): the bytes a reader of overlay files accepts. This
// library links nothing of the form model, so it has this small writer of
// its own: an A4 portrait page, one face for the texts, and for each object
// the elements the form model's own writer puts down for it (every
// attribute written out, none left to the running state).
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
    int radius = 0;    // rectangles: corner radius (all four corners)
    int shade = 0;     // rectangles: the conversion's shade value (dialog value), 0 none
    int fontSize = 0;  // texts: character height in 1/720 inch
    std::string text;  // texts: Shift-JIS
};

// The face the texts are written in.
inline constexpr const char kOvlTextFace[] = "IPAGothic";

// The hatch shade of a native overlay for the conversion's shade value:
// the values 0, 2, 3, 6, 7, 8, 9 and 10 stand for the entries 0, 1, 2, 3,
// 5, 9, 13 and 17 of the overlay's shading list (code -(8 + entry), none
// for entry 0); any other value is no shade.
int OvlHatchShade(int shade);

// The whole file.
std::string NativeOverlay(const std::vector<OvlObject>& objects);

}  // namespace qivocr
