// What the pattern families share: the sides a sub-kind draws, the corner
// radii of a rectangle, the pattern code with its escape element, and on
// reading the opening escape and the corners.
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
unsigned SidesOf(unsigned char subKind);

// Corner radii in the internal unit; all 0 for anything but a rectangle.
struct Radii {
    int lu = 0, ru = 0, rd = 0, ld = 0;
};
Radii RadiiOf(COvdItemGraph& item);

// The pattern code: sides (a whole rectangle 0xF04), rounded corners, and
// with `hiddenBit` the hidden-line bit.
uint32_t PatternCode(COvdItemGraph& item, bool hiddenBit);
void PatternEscape(Out& o, unsigned id, uint32_t code);

// What a reader learns from a pattern's opening escape.
struct PatternFrame {
    int sideSet = -1;  // 0 whole, 1 to 8 partial frames, -1 none known
    int expected = 0;  // sides expected
    unsigned sides = 0;
};
// Takes the opening escape: sub-kind, outline flag and the sides expected.
PatternFrame OpenPattern(COvdItemRect* rect, uint32_t code);
// A corner arc or pie element gives the radius of the corner it turns.
void TakeCorner(COvdItemRect* rect, const Elem& e);

}  // namespace ovdfile::pattern
