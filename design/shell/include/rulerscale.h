// The ticks of a ruler's scale: which indices are drawn, where each lies
// in logical units and whether it is a major (labelled), half or minor
// tick. The inch and centimetre scales divide their unit; the dot scale
// steps 50 units and labels every 500, or a multiple of 500 when the labels
// need more room.
#pragma once

#include <vector>

namespace rulerscale {

enum ScaleKind { kInch = 1, kCentimetre = 2, kDot = 4 };
enum TickKind { kMinor, kHalf, kMajor };

struct Params {
    int kind = kInch;
    int division = 10;       // ticks per inch or centimetre
    int zoom = 100;          // percent
    int unitsPerInch = 720;
    int editLength = 0;      // E: the edit area along the axis, logical units
    int pixelsPerInch = 96;  // P along the axis
    int scroll = 0;          // S: the view's scroll position, pixels
    int scrollUnits = 0;     // the same in logical units at the zoom
    int visible = 0;         // W: pixels of scale in view
    int farEdge = 0;         // X: the logical coordinate of the far client edge (dot scale)
};

struct Tick {
    int index;
    int pos;  // logical units
    TickKind kind;
    int label;  // the number a major tick shows
};

struct Scale {
    bool drawn = false;  // false: nothing to divide by, no ticks at all
    double count = 0;    // d: ticks over the edit area
    int first = 0;       // f, after the step back
    int last = 0;        // l
    bool zeroLabel = false;
    std::vector<Tick> ticks;
    // The end label of the inch and centimetre scales, when the last index
    // falls exactly on the edit area's end at a whole unit.
    bool endLabel = false;
    Tick end{0, 0, kMajor, 0};
};

// The dot scale's label step: the smallest k from 1 with k x 500 units at
// least as long as the label; 0 when 500 units have no length (no ticks).
int LabelStep(int labelLength, int lengthOf500);

// The scale for the parameters; labelStep only counts on the dot scale.
Scale Compute(const Params& params, int labelStep);

// The dot scale's end line: 45 inches.
inline int DotEnd(int unitsPerInch) { return 45 * unitsPerInch; }

}  // namespace rulerscale
