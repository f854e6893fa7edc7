// Patterns of the Lorv and Mern types: sides drawn as lattice lines, corners
// as arcs or filled quarter discs, and their readers.
#include <algorithm>
#include <climits>

#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdrect.h"
#include "ovdpattern.h"
#include "ovdwalk.h"

using namespace ovdfile;
using namespace ovdfile::pattern;

namespace {

// The arc or pie element of a corner, centre and radius in file words.
void CornerElement(Out& o, int cx, int cy, int radius, int corner, bool pie) {
    // A quarter disc is preceded by two attribute elements with the values 0 and 1, the same
    // values that WriteOvdArcaxis25 records in LineDsp and FillStyle.
    if (pie) {
        o.W16(0x53C2);
        o.W16(0);
        o.W16(0x52C2);
        o.W16(1);
    }
    o.W16(pie ? 0x4210 : 0x41EE);
    o.W16(static_cast<uint16_t>(cx));
    o.W16(static_cast<uint16_t>(cy));
    // A corner number outside 1 to 4 is drawn as 4, just as the default branch of
    // WriteOvdArcaxis25 does for the centre.
    const int* v = kCornerVectors[corner >= 1 && corner <= 4 ? corner : 4];
    for (int i = 0; i < 4; ++i) o.W16(static_cast<uint16_t>(v[i]));
    o.W16(static_cast<uint16_t>(radius));
    if (pie) o.W16(0);
}

}  // namespace

// Writes one rounded corner, its centre lying one radius in from both sides. For the rectangle
// (10,20) to (110,80) with a right-down radius of 8 the centre is (102,72), written as 204 and
// -145 with radius 16.
int CManageOvdItm::WriteOvdArcaxis25(COvdItemGraph& item, unsigned char* out, int* written, char corner,
                                     OvdAttrState* s) {
    const CPoint a = item.GetItmStrPos(), b = item.GetItmEndPos();
    const Radii c = RadiiOf(item);
    int r = 0, cx = 0, cy = 0;
    switch (corner) {
    case 3: r = c.lu, cx = a.x + r, cy = a.y + r; break;
    case 1: r = c.ru, cx = b.x - r, cy = a.y + r; break;
    case 2: r = c.rd, cx = b.x - r, cy = b.y - r; break;
    default: r = c.ld, cx = a.x + r, cy = b.y - r; break;
    }
    Out o{out};
    // A radius smaller than the line width becomes a filled quarter disc instead of an arc. It
    // needs no line attributes, but CornerElement then writes two attribute elements of its own,
    // and the state has to follow them.
    const bool pie = r < item.GetLineWidth();
    if (pie) {
        s->LineDsp = 0;
        s->FillStyle = 1;
    } else {
        int n = 0;
        WriteOvdLineatr25(item, o.At(), &n, s);
        o.n += n;
    }
    CornerElement(o, 2 * cx, -(2 * cy + 1), 2 * r, corner, pie);
    *written = o.n;
    return 0;
}

// Writes the opening escape 9, the sides present, the rounded corners and the closing escape 19.
// ReadPattrn2 relies on this frame: escape 9 tells it how many sides to expect, and 19 ends its
// walk.
int CManageOvdItm::WriteOvdPattern2(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    const uint32_t code = PatternCode(item, false);
    const unsigned sides = code & 0xF00;
    const bool top = sides & kTop, right = sides & kRight, bottom = sides & kBottom, left = sides & kLeft;
    const CPoint p = item.GetItmStrPos(), q = item.GetItmEndPos();
    const int w = item.GetLineWidth();
    int L = 2 * std::min(p.x, q.x), R = 2 * std::max(p.x, q.x), T = 2 * std::min(p.y, q.y), B = 2 * std::max(p.y, q.y);
    // Coordinates are doubled here, so `w` is half the line width. Each side moves left or up to
    // the edge from which the lattice thickness extends.
    if (left) L -= w;
    if (top) T -= w;
    if (right) R -= w;
    if (bottom) B -= w;
    const Radii c = RadiiOf(item);
    const int a = 2 * c.lu, b = 2 * c.ru, cc = 2 * c.rd, d = 2 * c.ld, k = 2 * w - 1;
    // Sides run between the corners, less the radii. Where another side crosses at the far end,
    // `k` lengthens the line to cover that side's thickness: with width 2, no radius and R at 300,
    // the top ends at 303 if there is a right side and at 300 if not.
    const struct {
        bool present;
        CPoint first, second;
    } list[4] = {
        {top, CPoint(L + a, T), CPoint(right ? R - b + k : R - b, T)},
        {right, CPoint(R, T + b), CPoint(R, bottom ? B - cc + k : B - cc)},
        {bottom, CPoint(L + d, B), CPoint(right ? R - cc + k : R - cc, B)},
        {left, CPoint(L, T + a), CPoint(L, bottom ? B - d + k : B - d)},
    };
    Out o{out};
    PatternEscape(o, 9, code);
    for (const auto& side : list) {
        if (!side.present) continue;
        int n = 0;
        WriteOvdLattice(item, side.first, side.second, o.At(), &n, s);
        o.n += n;
    }
    // Corner numbers in the order of `radius`: left-up, right-up, right-down, left-down. The two
    // arrays must be changed together.
    const char corners[4] = {3, 1, 2, 4};
    const int radius[4] = {a, b, cc, d};
    for (int i = 0; i < 4; ++i) {
        if (radius[i] == 0) continue;
        int n = 0;
        WriteOvdArcaxis25(item, o.At(), &n, corners[i], s);
        o.n += n;
    }
    PatternEscape(o, 19, code);
    *written = o.n;
    return 0;
}

int CManageOvdItm::WriteOvdArcaxis_Mern(COvdItemGraph& item, unsigned char* out, int* written, short cx, short cy,
                                        short radius, char corner, char pie, OvdAttrState* s) {
    Out o{out};
    if (pie == 0) {
        int n = 0;
        WriteOvdLineatr(item, o.At(), &n, s);
        o.n += n;
    }
    CornerElement(o, cx, cy, radius, corner, pie != 0);
    *written = o.n;
    return 0;
}

// Same sequence of escapes, sides and corners as WriteOvdPattern2, but with the hidden-line bit in
// the code and y negated from the start. Top is therefore the larger y, and lengthening a side
// downward subtracts.
int CManageOvdItm::WriteOvdPattern_Mern(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    const uint32_t code = PatternCode(item, true);
    const unsigned sides = code & 0xF00;
    const bool top = sides & kTop, right = sides & kRight, bottom = sides & kBottom, left = sides & kLeft;
    const CPoint p = item.GetItmStrPos(), q = item.GetItmEndPos();
    const int w = item.GetLineWidth();
    int L = std::min(p.x, q.x), R = std::max(p.x, q.x), T = -std::min(p.y, q.y), B = -std::max(p.y, q.y);
    // The offsets differ for even widths: 4 gives 1 sideways and 2 vertically, while 5 gives 2 and
    // 2.
    const int h1 = w % 2 == 0 ? w / 2 - 1 : w / 2, h2 = w / 2;
    if (left) L -= h1;
    if (top) T += h2;
    if (right) R -= h1;
    if (bottom) B += h2;
    // Doubles a coordinate and cuts it toward zero to a multiple of 6, so 50 becomes 96 and -50
    // becomes -96. A position off this grid therefore comes back slightly changed on reading.
    auto grid = [](int v) { return (2 * v / 6) * 6; };
    L = grid(L), T = grid(T), R = grid(R), B = grid(B);
    const Radii c = RadiiOf(item);
    const int w2 = 2 * w, a2 = 2 * c.lu, b2 = 2 * c.ru, c2 = 2 * c.rd, d2 = 2 * c.ld;
    const struct {
        bool present;
        CPoint first, second;
    } list[4] = {
        {top, CPoint(L + a2, T), CPoint(right ? R - b2 + w2 - 1 : R - b2, T)},
        {right, CPoint(R, T - b2), CPoint(R, bottom ? B + c2 - (w2 - 1) : B + c2)},
        {bottom, CPoint(L + d2, B), CPoint(right ? R - c2 + w2 - 1 : R - c2, B)},
        {left, CPoint(L, T - a2), CPoint(L, bottom ? B + d2 - (w2 - 1) : B + d2)},
    };
    Out o{out};
    PatternEscape(o, 9, code);
    for (const auto& side : list) {
        if (!side.present) continue;
        CPoint f = side.first, g = side.second;
        int n = 0;
        // Mode 4 keeps WriteOvdLattice_Mern from shifting or shortening the sides, whose offsets
        // are already in.
        WriteOvdLattice_Mern(item, o.At(), &n, &f, &g, s, 4);
        o.n += n;
    }
    const struct {
        int r2, cx, cy;
        char corner;
    } arcs[4] = {
        {a2, L + 2 + a2, T - a2 - 3, 3},
        {b2, R - b2 - 4 + w2, T - b2 - 3, 1},
        {c2, R - c2 - 4 + w2, B + c2 - w2 + 3, 2},
        {d2, L + 2 + d2, B + d2 - w2 + 3, 4},
    };
    for (const auto& arc : arcs) {
        if (arc.r2 == 0) continue;
        int radius = arc.r2;
        char pie = 0;
        // With width 1 the radius goes out unchanged as an arc. A wider line gives a pie when its
        // width reaches the radius, and otherwise an arc with an adjusted radius: width 5 and
        // radius 20 give 40 - (5 - 3) = 38.
        if (w2 != 2) {
            if (w2 < arc.r2) radius = arc.r2 - (w2 / 2 - 3);
            else pie = 1;
        }
        int n = 0;
        WriteOvdArcaxis_Mern(item, o.At(), &n, static_cast<short>(arc.cx), static_cast<short>(arc.cy),
                             static_cast<short>(radius), arc.corner, pie, s);
        o.n += n;
    }
    PatternEscape(o, 19, code);
    *written = o.n;
    return 0;
}

// --- readers ---------------------------------------------------------------------------------

namespace {

// One side of the frame. The point (-1,-1) marks an empty role; a single non-negative coordinate
// in `a` is enough to count as held.
struct Role {
    CPoint a{-1, -1}, b{-1, -1};
    bool Held() const { return a.x >= 0 || a.y >= 0; }
};

}  // namespace

// Sorts the sides into top, right, bottom and left as they arrive and takes the rectangle from
// their bounding box once the expected number has been seen. Returns -1 before changing anything
// if the object is not a COvdItemRect.
int CManageOvdItm::ReadPattrn2(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    auto* rect = dynamic_cast<COvdItemRect*>(item);
    if (rect == nullptr) return -1;
    item->SetLineKind(static_cast<unsigned char>(state->LineKind));
    item->SetLineWidth(state->LineWidth);
    item->SetForColor(state->LineColor);
    item->SetEndCap(2);
    item->SetStyleCount(state->LineStyleCount);
    item->SetStyleLeng(state->LineStyleLeng[0], state->LineStyleLeng[1], state->LineStyleLeng[2], state->LineStyleLeng[3]);
    if (m_ovdType != 0) rect->SetHatchshade(-25);
    PatternFrame f;
    Role top, right, bottom, left;
    int left_to_read = 0;
    bool polylineSeen = false;
    // Works on copies of the roles, because it may run again when further sides follow in the same
    // pattern.
    auto place = [&](bool lastWasPolyline) {
        const int w = item->GetLineWidth();
        Role t = top, r = right, b = bottom, l = left;
        if (!polylineSeen) {
            // At a corner whose radius is below the line width, takes back the lengthening done by
            // WriteOvdPattern2. With a right edge at 100, width 4 and no radius, the top ends at
            // 200 - 4 + 7 = 203, read as 101; less 3 gives 98, and the half width added below
            // restores 100.
            if ((f.sides & kTop) && (f.sides & kRight) && rect->GetRupRound() < w && t.Held())
                t.b.x += rect->GetRupRound() - (w - 1);
            if ((f.sides & kRight) && (f.sides & kBottom) && rect->GetRdownRound() < w) {
                if (r.Held()) r.b.y += rect->GetRdownRound() - (w - 1);
                if (b.Held()) b.b.x += rect->GetRdownRound() - (w - 1);
            }
            if ((f.sides & kBottom) && (f.sides & kLeft) && rect->GetLdownRound() < w && l.Held())
                l.b.y += rect->GetLdownRound() - (w - 1);
        } else {
            const int set = f.sideSet;
            // A lone polyline is filed under top or right on arrival. Frames without a top or
            // without a right side need it moved to the opposite role.
            if (set == 1 || set == 5 || set == 6) b = t, t = Role{};
            if (set == 2 || set == 5 || set == 7) l = r, r = Role{};
            const int down = lastWasPolyline ? (w - 1) / 2 : w / 2, up = lastWasPolyline ? w / 2 : (w - 1) / 2;
            if (t.Held()) t.a.y -= down, t.b.y -= down;
            if (r.Held()) r.a.x -= (w - 1) / 2, r.b.x -= (w - 1) / 2;
            if (b.Held()) b.a.y += up, b.b.y += up;
            if (l.Held()) l.a.x += w / 2, l.b.x += w / 2;
        }
        int minX = 32767, minY = 32767, maxX = -32767, maxY = -32767;
        for (const Role* role : {&t, &r, &b, &l}) {
            if (!role->Held()) continue;
            for (const CPoint& pt : {role->a, role->b}) {
                minX = std::min(minX, pt.x), maxX = std::max(maxX, pt.x);
                minY = std::min(minY, pt.y), maxY = std::max(maxY, pt.y);
            }
        }
        if (polylineSeen) {
            const int set = f.sideSet;
            if (set == 0 || set == 1 || set == 4 || set == 6) maxX -= w - 1, maxY -= w - 1;
            if (set == 2 || set == 5) maxY -= w - 1;
            if (set == 3 || set == 8) maxX -= w - 1;
        }
        if (lastWasPolyline) {
            minX += w, minY += w, maxX += w, maxY += w;
        } else {
            // Lattice sides were written half a width further left or up; that half width is added
            // back for the sides the frame has.
            if (f.sides & kLeft) minX += w / 2;
            if (f.sides & kTop) minY += w / 2;
            if (f.sides & kRight) maxX += w / 2;
            if (f.sides & kBottom) maxY += w / 2;
        }
        CPoint s(minX, minY), e(maxX, maxY);
        item->SetItmStrPos(s);
        item->SetItmEndPos(e);
    };
    // Counts arriving sides down and sets the position when none is missing, then starts afresh. A
    // lattice counts for each of its lines: of 4 expected sides, a two-line lattice leaves 2.
    // Before an escape 9 with known sides the count is 0 and nothing is placed.
    auto counted = [&](int lines, bool polyline) {
        if (left_to_read <= 0) return;
        left_to_read -= 1;
        if (left_to_read != 0 && lines > 1) left_to_read -= lines - 1;
        if (left_to_read == 0) {
            place(polyline);
            left_to_read = f.expected;
        }
    };
    // The first line goes to the side the frame has. A second one is compared by y, the larger y
    // being the bottom, so top and bottom may come in either order.
    auto horizontalLattice = [&](CPoint a, CPoint b) {
        if (!top.Held() && !bottom.Held()) {
            Role& role = (f.sides & kTop) ? top : bottom;
            role = Role{a, b};
        } else if (top.Held() && a.y > top.a.y) {
            bottom = Role{a, b};
        } else {
            bottom = top;
            top = Role{a, b};
        }
    };
    auto verticalLattice = [&](CPoint a, CPoint b) {
        if (!right.Held() && !left.Held()) {
            Role& role = (f.sides & kRight) ? right : left;
            role = Role{a, b};
        } else if (right.Held() && a.x < right.a.x) {
            left = Role{a, b};
        } else {
            left = right;
            right = Role{a, b};
        }
    };
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kLineType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return 0;
        case kLineColour: item->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kLineWidth: item->SetLineWidth(e.W(2) / 2); return 0;
        case kCentreArc:
        case kPie: TakeCorner(rect, e); return 0;
        case kDisjointLine: {
            polylineSeen = true;
            CPoint a(e.W(2) / 2, ReadY(e.W(4))), b(e.W(6) / 2, ReadY(e.W(8)));
            // Sorting the ends makes the result independent of the direction in which the line was
            // drawn.
            const CPoint lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
            if (a.y == b.y) {
                if (!top.Held()) top = Role{lo, hi};
                else if (lo.y < top.a.y) bottom = top, top = Role{lo, hi};
                else bottom = Role{lo, hi};
            } else {
                if (!right.Held()) right = Role{lo, hi};
                else if (right.a.x < lo.x) left = right, right = Role{lo, hi};
                else left = Role{lo, hi};
            }
            counted(1, true);
            return 0;
        }
        case kGdp: {
            if (e.Ident() != 12) return 0;
            // WriteOvdLineatr25 writes no width element, so the width comes from the lattice's
            // thickness words. It has to be set before counted() runs, because place() works with
            // it.
            int w = ((e.S(26) + 1) / 2) & 0xFF;
            if (w == 0) w = ((1 - e.S(28)) / 2) & 0xFF;
            item->SetLineWidth(w);
            const int n = e.S(22);
            const CPoint a(e.W(8) / 2, ReadY(e.W(10))), b(e.W(12) / 2, ReadY(e.W(14))),
                last(e.W(16) / 2, ReadY(e.W(18)));
            for (int i = 0; i < n && i < 64; ++i) {
                // A lattice repeats its first line in equal steps up to `last`. With 3 lines from
                // y 10 to y 50 the steps are 0, 20 and 40. A single line takes no step, which
                // avoids dividing by n - 1 = 0.
                const CPoint step = n > 1 ? CPoint((last.x - a.x) * i / (n - 1), (last.y - a.y) * i / (n - 1)) : CPoint();
                const CPoint p(a.x + step.x, a.y + step.y), q(b.x + step.x, b.y + step.y);
                if (p.y == q.y) horizontalLattice(p, q);
                if (p.x == q.x) verticalLattice(p, q);
            }
            counted(n, false);
            return 0;
        }
        case kEscape:
            switch (e.Ident()) {
            case 9:
                f = OpenPattern(rect, e.D(6));
                left_to_read = f.expected;
                return 0;
            case 19: return 1;
            case 63: ReadEscLinedef(item, const_cast<unsigned char*>(e.p), consumed, state); return 0;
            default: return 0;
            }
        default: return 0;
        }
    });
    if (r != 0) return r;
    if (item->GetLineKind() == OVD_LINEKIND_USER && m_ovdType == 0 && GetQov2Flg() == 1) SetLineStyleLen2Aspect(item);
    return 0;
}

// Keeps side end points and arcs as raw words during the walk and works out rectangle and radii
// afterwards, when width, frame and arcs are known. An object that is not a COvdItemRect gives -1.
int CManageOvdItm::ReadPattrn_Mern(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    auto* rect = dynamic_cast<COvdItemRect*>(item);
    if (rect == nullptr) return -1;
    item->SetLineKind(static_cast<unsigned char>(state->LineKind));
    item->SetLineWidth(state->LineWidth);
    item->SetForColor(state->LineColor);
    item->SetEndCap(static_cast<unsigned char>(state->LineEndCap));
    item->SetStyleCount(state->LineStyleCount);
    item->SetStyleLeng(state->LineStyleLeng[0], state->LineStyleLeng[1], state->LineStyleLeng[2], state->LineStyleLeng[3]);
    rect->SetHatchshade(-25);
    PatternFrame f;
    CPoint side[4][2] = {};  // top, right, bottom, left: raw file words
    // `order` turns the position of an arriving side into its role. Until an escape 9 is read,
    // four sides in the order top, right, bottom, left are assumed.
    int order[4] = {0, 1, 2, 3}, roles = 4, next = 0, polylines = 0;
    struct Arc {
        bool read = false, closed = false;
        int cx = 0, cy = 0, r = 0;
    } arcs[4];  // LU, RU, RD, LD
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kLineType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return 0;
        case kLineColour: item->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kLineWidth: item->SetLineWidth(e.W(2) / 2); return 0;
        case kEdgeVisible: state->LineDsp = e.W(2) == 1 ? 1 : 0; return 0;
        case kCentreArc:
        case kPie: {
            const int vx = e.S(6), vy = e.S(8);
            // The start vector tells the corner, as in TakeCorner, but here it becomes an index:
            // (0,1) is left-up, (1,0) right-up, (0,-1) right-down, (-1,0) left-down. Other vectors
            // are skipped.
            const int k = vx == 0 && vy == 1 ? 0 : vx == 1 && vy == 0 ? 1 : vx == 0 && vy == -1 ? 2 : vx == -1 && vy == 0 ? 3 : -1;
            if (k >= 0) arcs[k] = Arc{true, e.code == kPie, e.S(2), e.S(4), e.S(14)};
            return 0;
        }
        case kGdp:
            if (e.Ident() != 12) return 0;
            {
                int w = (static_cast<int>(e.W(26)) + 1) / 2;
                if (w == 0) w = (1 - e.S(28)) / 2;
                item->SetLineWidth(w);
            }
            [[fallthrough]];
        case kDisjointLine: {
            if (e.code == kDisjointLine) ++polylines;
            if (next < roles) {
                const size_t at = e.code == kGdp ? 8 : 2;
                side[order[next]][0] = CPoint(e.S(at), e.S(at + 2));
                side[order[next]][1] = CPoint(e.S(at + 4), e.S(at + 6));
            }
            ++next;
            return 0;
        }
        case kEscape:
            switch (e.Ident()) {
            case 9: {
                f = OpenPattern(rect, e.D(6));
                // Sides that OpenPattern does not know are read as a whole rectangle.
                if (f.sideSet < 0) f = PatternFrame{0, 4, 0xF00};
                roles = 0;
                const unsigned bits[4] = {kTop, kRight, kBottom, kLeft};
                // Lists the roles in the order in which WriteOvdPattern_Mern writes the sides.
                // Sides 0x700 give right, bottom, left, so the first line read is stored as the
                // right side.
                for (int i = 0; i < 4; ++i)
                    if (f.sides & bits[i]) order[roles++] = i;
                next = 0;
                return 0;
            }
            case 19: return 1;
            case 63: ReadEscLinedef(item, const_cast<unsigned char*>(e.p), consumed, state); return 0;
            case 11:
                if (e.W(6) <= 2) item->SetEndCap(static_cast<unsigned char>(e.W(6)));
                return 0;
            default: return 0;
            }
        default: return 0;
        }
    });
    if (r != 0) return r;
    const CPoint* T = side[0];
    const CPoint* R = side[1];
    const CPoint* B = side[2];
    const CPoint* L = side[3];
    const int w = item->GetLineWidth();
    int sx = 0, sy = 0, ex = 0, ey = 0;
    // Each edge is taken from a side that the frame has. Set 1 has no top, so its upper y comes
    // from the point where the left side starts.
    if (GetQov5Flg() != 1) {
        switch (f.sideSet) {
        case 1: sx = L[0].x, sy = L[0].y, ex = R[1].x, ey = B[1].y; break;
        case 2: sx = L[0].x, sy = T[0].y, ex = B[1].x, ey = B[1].y; break;
        case 3: sx = L[0].x, sy = T[0].y, ex = R[1].x, ey = R[1].y; break;
        case 4: sx = T[0].x, sy = T[0].y, ex = R[1].x, ey = B[1].y; break;
        case 5: sx = L[0].x, sy = L[0].y, ex = B[1].x, ey = B[1].y; break;
        case 6: sx = B[0].x, sy = R[0].y, ex = R[1].x, ey = B[1].y; break;
        case 7: sx = L[0].x, sy = T[0].y, ex = T[1].x, ey = L[1].y; break;
        case 8: sx = T[0].x, sy = T[0].y, ex = R[1].x, ey = R[1].y; break;
        default: sx = L[0].x, sy = T[0].y, ex = R[1].x, ey = B[1].y; break;
        }
    } else {
        // Files of a QOV5 body: the corner arcs carry what the sides leave.
        const Arc &LU = arcs[0], &RU = arcs[1], &RD = arcs[2], &LD = arcs[3];
        // With a left-up arc the top side starts beyond the rounding, so the radius and the line
        // width less one are taken off to get back to the left edge.
        const int s0 = LU.read ? T[0].x - LU.r - w + 1 : T[0].x;
        // For two-sided frames the number of plain lines read picks the formula below: with 0 the
        // corner arc alone gives the rectangle, with 1 the arc and the line words are combined.
        const int j = f.sideSet >= 5 ? polylines : 0;
        switch (f.sideSet) {
        case 1:
            sx = L[1].x - w + 1, sy = L[1].y;
            if (RD.read || LD.read) ex = R[1].x - w + 1, ey = B[0].y + w - 2;
            else ex = R[1].x, ey = B[0].y;
            break;
        case 2: sx = s0, sy = T[0].y + w, ex = B[0].x + 1, ey = B[0].y + w - 2; break;
        case 3: sx = s0, sy = T[0].y + w, ex = R[1].x - w + 1, ey = R[1].y - 1; break;
        case 4:
            sx = T[0].x, sy = T[0].y + w, ex = RD.read ? R[1].x - w + 1 : B[0].x - 2 * w + 1, ey = B[0].y + w - 2;
            break;
        case 5:
            if (j == 0) sx = LD.cx - LD.r - w + 1, sy = LD.cy + 6, ex = LD.cx + 6, ey = LD.cy - LD.r + w - 1;
            else if (j == 1 && LD.cy < B[0].y)
                sx = L[1].x - w + 1, sy = L[1].y, ex = LD.cx + L[1].y - L[0].y, ey = LD.cy - LD.r + w - 1;
            else if (j == 1) sx = LD.cx - LD.r - w + 1, sy = LD.cy + B[0].x - B[1].x, ex = B[0].x + 1, ey = B[0].y + w - 2;
            else sx = L[1].x - w + 1, sy = L[1].y, ex = B[0].x + 1, ey = B[0].y + w - 2;
            break;
        case 6:
            if (j == 0) sx = RD.cx - 6, sy = RD.cy + 6, ex = RD.cx + RD.r - w, ey = RD.cy - RD.r + w;
            else if (j == 1 && RD.cy < R[0].y)
                sx = RD.cx + R[1].y - R[0].y, sy = R[0].y, ex = R[0].x - w + 1, ey = RD.cy - RD.r + w - 1;
            else if (j == 1) sx = B[1].x, sy = RD.cy + B[0].x - B[1].x, ex = RD.cx + RD.r + w, ey = B[1].y + w - 2;
            else sx = B[1].x, sy = R[0].y, ex = R[1].x - w + 1, ey = (RD.read ? B[0].y : B[1].y) + w - 2;
            break;
        case 7:
            if (j == 0) sx = LU.cx - LU.r - w + 1, sy = LU.cy + LU.r + w - 1, ex = LU.cx + 6, ey = LU.cy - 6;
            else if (j == 1 && LU.cy < T[0].y)
                sx = LU.cx - LU.r - w + 1, sy = LU.cy + LU.r + w - 1, ex = T[1].x + 1, ey = LU.cy + T[0].x - T[1].x;
            else if (j == 1)
                sx = LU.cx - LU.r - w + 1, sy = LU.cy + LU.r + w - 1, ex = LU.cx + L[1].y - L[0].y, ey = L[0].y - 1;
            else sx = s0, sy = T[0].y + w, ex = T[1].x + 1, ey = L[0].y - 1;
            break;
        case 8:
            if (j == 0) sx = RU.cx - 6, sy = RU.cy + RU.r + w, ex = RU.cx + RU.r + w, ey = RU.cy - 6;
            else if (j == 1 && RU.cy < T[0].y)
                sx = T[0].x, sy = T[0].y + w, ex = RU.cx + RU.r + w, ey = RU.cy + T[0].x - T[1].x;
            else if (j == 1) sx = RU.cx + R[1].y - R[0].y, sy = RU.cy + RU.r + w, ex = R[1].x - w + 1, ey = R[1].y - 1;
            else sx = T[0].x, sy = T[0].y + w, ex = R[1].x - w + 1, ey = R[1].y - 1;
            break;
        default:
            sx = s0, sy = T[0].y + w, ex = RD.read ? R[1].x - w + 1 : B[0].x + 1, ey = B[0].y + w - 2;
            break;
        }
    }
    // After halving the words and turning y, adds back the offsets of WriteOvdPattern_Mern. With
    // width 4, start words 96 and -96 give 48 + 1 = 49 and 48 + 2 = 50.
    const int h1 = w / 2 - 1, h2 = w / 2;
    CPoint s(sx / 2, -sy / 2), e(ex / 2, -ey / 2);
    if (f.sides & kLeft) s.x += h1;
    if (f.sides & kTop) s.y += h2;
    if (f.sides & kRight) e.x += h1;
    if (f.sides & kBottom) e.y += h2;
    item->SetItmStrPos(s);
    item->SetItmEndPos(e);
    const int w2 = 2 * w;
    int radii[4] = {};
    // Undoes the radius adjustment of the writer. Width 5 with a stored 38 gives (38 - 3 + 5) / 2
    // = 20. At width 3 that adjustment is 0, and a pie carries the plain doubled radius, so both
    // are simply halved.
    for (int k = 0; k < 4; ++k) {
        if (!arcs[k].read) continue;
        const int raw = arcs[k].r;
        if (arcs[k].closed) radii[k] = raw / 2;
        else if (GetQov5Flg() == 1) radii[k] = (w2 / 2 + raw) / 2;
        else if (w2 == 6) radii[k] = raw / 2;
        else radii[k] = (raw - 3 + w2 / 2) / 2;
    }
    // A radius may be at most one less than the shorter side: in a box of 30 by 12, a radius of 20
    // is cut to 11. In an empty box the cut stops at 0.
    const int m = std::min(e.x - s.x, e.y - s.y);
    for (int& v : radii)
        if (v != 0 && v > m - 1) v = std::max(m - 1, 0);
    // A corner without an arc element keeps the radius the object already had.
    if (arcs[0].read) rect->SetLupRound(static_cast<unsigned short>(radii[0]));
    if (arcs[1].read) rect->SetRupRound(static_cast<unsigned short>(radii[1]));
    if (arcs[2].read) rect->SetRdownRound(static_cast<unsigned short>(radii[2]));
    if (arcs[3].read) rect->SetLdownRound(static_cast<unsigned short>(radii[3]));
    return 0;
}
