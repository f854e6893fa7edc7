// The ticks of the rulers' three scales.
#include "rulerscale.h"

#include <cmath>

namespace rulerscale {

// Works out which ticks and labels of a ruler are in view and where they stand along the edited
// length. Compute turns away unusable parameters, lets UnitRange or DotRange find the first and
// last tick, and fills the Scale with the ticks between. LabelStep rounds up how many 500-unit
// steps a label covers, with 0 for no room, a step that Compute refuses for the dot scale.
int LabelStep(int labelLength, int lengthOf500) {
    if (lengthOf500 <= 0) return 0;
    if (labelLength <= lengthOf500) return 1;
    return (labelLength + lengthOf500 - 1) / lengthOf500;
}

namespace {

// f and l of the inch and centimetre scales (cm: the unit is 2.54 times shorter).
void UnitRange(const Params& p, double perUnit, Scale& s) {
    const double D = p.division;
    // Pixels to divisions: 192 pixels at 96 per inch, zoom 100 and 4 divisions give tick 8, or 20
    // (from 20.32) with 2.54.
    s.first = static_cast<int>(std::trunc(D * p.scroll * 100.0 * perUnit / p.pixelsPerInch / p.zoom));
    s.last = p.visible <= 0
                 ? s.first
                 : s.first + static_cast<int>(std::trunc(D * p.visible * 100.0 * perUnit / p.pixelsPerInch / p.zoom));
    s.last += 5;
}

void DotRange(const Params& p, Scale& s) {
    s.first = p.scrollUnits / 50;
    int last = p.farEdge / 50;
    if (p.farEdge <= 0)
        last = s.first;
    else if (static_cast<long long>(last) * 50 > p.editLength)
        last = p.editLength / 50;
    else
        last += 5;
    s.last = last;
}

}  // namespace

Scale Compute(const Params& p, int labelStep) {
    Scale s;
    // Nothing to divide by: a division or zoom below 1, no pixel density, no
    // edit length, or (dot scale) labels that 500 units cannot hold.
    if (p.division < 1 || p.zoom < 1 || p.unitsPerInch < 1 || p.pixelsPerInch < 1 || p.editLength <= 0) return s;
    if (p.kind == kDot && labelStep < 1) return s;
    switch (p.kind) {
    case kInch:
        s.count = static_cast<double>(p.division) * p.editLength / p.unitsPerInch;
        UnitRange(p, 1.0, s);
        break;
    case kCentimetre:
        s.count = p.editLength * 2.54 * p.division / p.unitsPerInch;
        UnitRange(p, 2.54, s);
        break;
    case kDot:
        s.count = 1;
        DotRange(p, s);
        break;
    default:
        return s;
    }
    // The loop starts at first + 1, so stepping back keeps tick 8 in (8 becomes 7). Tick 0 is
    // never in the list; zeroLabel stands for it.
    if (s.first != 0) --s.first;
    s.drawn = true;
    s.zeroLabel = s.first == 0;
    const int D = p.division;
    int i = s.first + 1;
    for (; i < s.last; ++i) {
        if (p.kind == kDot) {
            if (i % labelStep) continue;
            const int x = 50 * i;
            // With labelStep 2, ticks fall every 100 units, half ticks every 500 and labelled ones
            // every 1000.
            const TickKind kind = x % (labelStep * 500) == 0 ? kMajor : x % (labelStep * 250) == 0 ? kHalf : kMinor;
            s.ticks.push_back({i, x, kind, x});
            continue;
        }
        // Taken from the whole length each time, so rounding does not add up from tick to tick.
        const int x = static_cast<int>(std::trunc(static_cast<double>(p.editLength) * i / s.count));
        TickKind kind = kMinor;
        if (i % D == 0)
            kind = kMajor;
        else if (D % 2 == 0 && i % (D / 2) == 0)
            kind = kHalf;
        s.ticks.push_back({i, x, kind, i / D});
    }
    // The loop leaves i at s.last, so this labels the end only when it falls on a whole unit.
    if (p.kind != kDot && s.last == s.count && i % D == 0) {
        s.endLabel = true;
        s.end = {i, static_cast<int>(std::trunc(static_cast<double>(p.editLength) * i / s.count)), kMajor, i / D};
    }
    return s;
}

}  // namespace rulerscale
