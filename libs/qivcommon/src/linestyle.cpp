// Figure codes and dash patterns.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cmndraw.h"

namespace {

// Built-in patterns of the dashed kinds, in line widths of at least a point;
// they match what qivvector draws for the same kinds.
std::vector<WORD> BuiltInAspects(int lineKind) {
    // The numbers alternate stroke and gap: {6, 2, 1, 2} is a dash, a gap, a dot and a gap. Kinds
    // without a pattern give an empty list, as does kind 6, whose pattern comes from the caller.
    switch (lineKind) {
    case 2: return {6, 3};
    case 3: return {1, 1};
    case 4: return {6, 2, 1, 2};
    case 5:
    case 8: return {6, 2, 1, 2, 1, 2};
    case 10: return {1, 3};
    default: return {};
    }
}

// Returns how many entries were written. A short buffer gets the front of the pattern without an
// error.
int Copy(const std::vector<WORD>& from, WORD* out, int capacity) {
    if (out == nullptr || capacity <= 0) return 0;
    int n = std::min<int>(static_cast<int>(from.size()), capacity);
    std::copy(from.begin(), from.begin() + n, out);
    return n;
}

}  // namespace

// Codes not listed, such as 7, are drawn solid. For kind 6 the caller must fill in the dashes
// itself, as LineRecord does.
int ExLineKind(int lineKind) {
    switch (lineKind) {
    case 1: return FOLINE_SOLID;
    case 2: return FOLINE_DASH;
    case 3: return FOLINE_DOT;
    case 4: return FOLINE_DASHDOT;
    case 5:
    case 8: return FOLINE_DASHDOTDOT;
    case 6: return FOLINE_USER;
    case 9: return FOLINE_DOUBLE;
    case 10: return FOLINE_SPARSEDOT;
    case 11: return FOLINE_BOLD;
    case 12: return FOLINE_WAVE;
    default: return FOLINE_SOLID;
    }
}

int ExEndCap(int endCap) {
    switch (endCap) {
    case 0: return FOCAP_ROUND;
    case 2: return FOCAP_FLAT;
    default: return FOCAP_SQUARE;
    }
}

// Each of the two low hex digits names one open side from 1 to 4; other digits are ignored. 0x13
// opens top and bottom, 0x31 does the same, and 0x11 opens only the top.
int ExRectForm(int subKind) {
    static const int kBits[5] = {0, FOFORM_OPEN_TOP, FOFORM_OPEN_RIGHT, FOFORM_OPEN_BOTTOM, FOFORM_OPEN_LEFT};
    int first = (subKind >> 4) & 0xF, second = subKind & 0xF;
    int form = 0;
    if (first >= 1 && first <= 4) form |= kBits[first];
    if (second >= 1 && second <= 4) form |= kBits[second];
    return form;
}

int ExHatchPattern(int hatchShade) {
    // The low byte is read as signed: 0xF7 is 247, becomes -9 and yields pattern 1.
    int code = static_cast<signed char>(hatchShade & 0xFF);
    if (code <= -9 && code >= -25) return -code - 8;  // -9 → 1 ... -25 → 17
    return FOFILL_NONE;
}

int GetLineStyleAspect(int lineKind, const WORD* pattern, int count, WORD* out, int capacity) {
    if (lineKind != 6) return Copy(BuiltInAspects(lineKind), out, capacity);
    if (pattern == nullptr || count <= 0) return 0;
    // A user pattern has at most six entries; further ones are ignored.
    std::vector<WORD> stored(pattern, pattern + std::min(count, 6));
    return Copy(stored, out, capacity);
}

// Multiplies each aspect by the line width. Built-in kinds count at least 10 units, so kind 2 at
// width 4 gives 60 and 30, while a user pattern is scaled by the real width, at least 1.
int GetLineStyleAspectToLength(int lineKind, int width, const WORD* aspects, int count, WORD* lengths,
                               int capacity) {
    std::vector<WORD> in;
    int unit;
    if (lineKind == 6) {
        if (aspects == nullptr || count <= 0) return 0;
        in.assign(aspects, aspects + std::min(count, 6));
        unit = std::max(width, 1);
    } else {
        in = BuiltInAspects(lineKind);
        unit = std::max(width, 10);
    }
    std::vector<WORD> out;
    // Capping comes before the cast, which would wrap: 6000 × 20 = 120000 would be stored as
    // 54464.
    for (WORD a : in) out.push_back(static_cast<WORD>(std::min<long>(static_cast<long>(a) * unit, 0xFFFF)));
    return Copy(out, lengths, capacity);
}

int GetLineStyleLingthToAspect(int width, const WORD* lengths, int count, WORD* aspects, int capacity,
                               WORD* outCount) {
    int n = 0;
    // The int pointer selects the overload below, which does the work.
    int result = GetLineStyleLingthToAspect(width, lengths, count, aspects, capacity, &n);
    if (outCount != nullptr) *outCount = static_cast<WORD>(n);
    return result;
}

int GetLineStyleLingthToAspect(int width, const WORD* lengths, int count, WORD* aspects, int capacity,
                               int* outCount) {
    if (outCount != nullptr) *outCount = 0;
    // Unlike the functions above, this one refuses a short buffer instead of cutting the pattern;
    // it returns 0 and the count stays 0.
    if (lengths == nullptr || aspects == nullptr || count <= 0 || count > capacity) return 0;
    double w = std::max(width, 1);
    for (int i = 0; i < count; ++i) {
        // Rounds to the nearest width, but never to 0: at width 10, a length of 25 gives 3 and a
        // length of 3 gives 1.
        long a = std::lround(lengths[i] / w);
        aspects[i] = static_cast<WORD>(std::clamp<long>(a, 1, 0xFFFF));
    }
    if (outCount != nullptr) *outCount = count;
    return 1;
}
