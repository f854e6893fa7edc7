// What the pattern families share; see ovdpattern.h.
#include "ovdpattern.h"

namespace ovdfile::pattern {

// Side bits of a sub-kind; 0 for one the table does not know.
unsigned SidesOf(unsigned char subKind) {
    // Each non-zero hex digit of a sub-kind names a missing side: 1 top, 2 right, 3 bottom, 4
    // left. So 0x23 lacks right and bottom, leaving 0x800 | 0x100 = 0x900, and 0x32 means the
    // same. Opposite pairs such as 0x13 have no entry.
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

Radii RadiiOf(COvdItemGraph& item) {
    Radii r;
    if (auto* rect = dynamic_cast<COvdItemRect*>(&item))
        r = {rect->GetLupRound(), rect->GetRupRound(), rect->GetRdownRound(), rect->GetLdownRound()};
    return r;
}

// The pattern code: sides (a whole rectangle 0xF04), rounded corners, and
// with `hiddenBit` the hidden-line bit.
uint32_t PatternCode(COvdItemGraph& item, bool hiddenBit) {
    auto* rect = dynamic_cast<COvdItemRect*>(&item);
    const unsigned char sub = rect != nullptr ? rect->GetSubKind() : 0;
    const bool whole = item.GetGraphKind() == OVD_GRAPH_RECT && sub == 0;
    // The low digit tells a whole rectangle (4) from a partial frame (3). Sub-kind 0x23 with a
    // round left-down corner gives 0x900 | 3 | 0x1000 = 0x1903.
    uint32_t code = whole ? 0xF04 : (SidesOf(sub) | 3);
    const Radii r = RadiiOf(item);
    if (r.lu != 0) code |= 0x8000;
    if (r.ru != 0) code |= 0x4000;
    if (r.rd != 0) code |= 0x2000;
    if (r.ld != 0) code |= 0x1000;
    if (hiddenBit && item.GetLineDsp() == 0) code |= 0x100000;
    return code;
}

// Readers take the code from byte 6, behind header, identifier and length word.
void PatternEscape(Out& o, unsigned id, uint32_t code) {
    o.W16(0x6028);
    o.W16(id);
    o.W16(4);
    o.W32(code);
}

// Takes the opening escape: sub-kind, outline flag and the sides expected.
PatternFrame OpenPattern(COvdItemRect* rect, uint32_t code) {
    PatternFrame f;
    const unsigned sides = code & 0xF00;
    const unsigned low = code & 0x0F;
    if (low == 4 && sides == 0xF00) {
        rect->SetLineDsp(1);
        f.sideSet = 0;
        f.expected = 4;
        f.sides = 0xF00;
    } else {
        static const struct {
            unsigned sides;
            unsigned char sub;
            int expected, set;
        } table[] = {{0x700, 0x10, 3, 1}, {0xB00, 0x20, 3, 2}, {0xD00, 0x30, 3, 3}, {0xE00, 0x40, 3, 4},
                     {0x300, 0x12, 2, 5}, {0x600, 0x14, 2, 6}, {0x900, 0x23, 2, 7}, {0xC00, 0x34, 2, 8}};
        // The inverse of SidesOf, with the smaller digit first in the sub-kind. Sides without a
        // row leave the frame at sideSet -1 and expected 0, which callers must be ready for.
        for (const auto& row : table) {
            if (row.sides != sides) continue;
            rect->SetSubKind(row.sub);
            f.sideSet = row.set;
            f.expected = row.expected;
            f.sides = sides;
        }
    }
    rect->SetLineDsp((code & 0x100000) != 0 ? 0 : 1);
    return f;
}

void TakeCorner(COvdItemRect* rect, const Elem& e) {
    const auto radius = static_cast<unsigned short>(e.W(14) >> 1);
    // The arc's start vector identifies the corner, matching the first pair of its row in
    // kCornerVectors; another vector changes nothing.
    const int vx = e.S(6), vy = e.S(8);
    if (vx == 0 && vy == 1) rect->SetLupRound(radius);
    else if (vx == -1 && vy == 0) rect->SetLdownRound(radius);
    else if (vx == 0 && vy == -1) rect->SetRdownRound(radius);
    else if (vx == 1 && vy == 0) rect->SetRupRound(radius);
}

}  // namespace ovdfile::pattern
