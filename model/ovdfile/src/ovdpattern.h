// What the writers of the pattern families share: the sides a sub-kind
// draws, the corner radii of a rectangle and the pattern code with its
// escape element.
#pragma once

#include <cstdint>

#include "ovdrect.h"
#include "ovdwalk.h"

namespace ovdfile::pattern {

// Side bits of a pattern code.
constexpr unsigned kTop = 0x800, kRight = 0x400, kBottom = 0x200, kLeft = 0x100;

// Unit vectors of the corner arcs, by corner number (1 right-up, 2
// right-down, 3 left-up, 4 left-down; 0 unused).
inline constexpr int kCornerVectors[5][4] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, -1, 1, 0}, {0, 1, -1, 0}, {-1, 0, 0, -1}};

// Side bits of a sub-kind; 0 for one the table does not know.
inline unsigned SidesOf(unsigned char subKind) {
    switch (subKind) {
    case 0: return 0xF00;
    case 0x10: return 0x700;
    case 0x20: return 0xB00;
    case 0x30: return 0xD00;
    case 0x40: return 0xE00;
    case 0x12:
    case 0x21: return 0x300;
    case 0x14:
    case 0x41: return 0x600;
    case 0x23:
    case 0x32: return 0x900;
    case 0x34:
    case 0x43: return 0xC00;
    default: return 0;
    }
}

// Corner radii in the internal unit; all 0 for anything but a rectangle.
struct Radii {
    int lu = 0, ru = 0, rd = 0, ld = 0;
};

inline Radii RadiiOf(COvdItemGraph& item) {
    Radii r;
    if (auto* rect = dynamic_cast<COvdItemRect*>(&item))
        r = {rect->GetLupRound(), rect->GetRupRound(), rect->GetRdownRound(), rect->GetLdownRound()};
    return r;
}

// The pattern code: sides (a whole rectangle 0xF04), rounded corners, and
// with `hiddenBit` the hidden-line bit.
inline uint32_t PatternCode(COvdItemGraph& item, bool hiddenBit) {
    auto* rect = dynamic_cast<COvdItemRect*>(&item);
    const unsigned char sub = rect != nullptr ? rect->GetSubKind() : 0;
    const bool whole = item.GetGraphKind() == OVD_GRAPH_RECT && sub == 0;
    uint32_t code = whole ? 0xF04 : (SidesOf(sub) | 3);
    const Radii r = RadiiOf(item);
    if (r.lu != 0) code |= 0x8000;
    if (r.ru != 0) code |= 0x4000;
    if (r.rd != 0) code |= 0x2000;
    if (r.ld != 0) code |= 0x1000;
    if (hiddenBit && item.GetLineDsp() == 0) code |= 0x100000;
    return code;
}

inline void PatternEscape(Out& o, unsigned id, uint32_t code) {
    o.W16(0x6028);
    o.W16(id);
    o.W16(4);
    o.W32(code);
}

}  // namespace ovdfile::pattern
