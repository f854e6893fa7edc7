// Patterns: the outline of a partial frame or of a rectangle with rounded
// corners, written as its sides and corner arcs between two escapes, and
// read back into one rectangle.
#include <algorithm>
#include <climits>

#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdrect.h"
#include "ovdpattern.h"
#include "ovdwalk.h"

using namespace ovdfile;
using namespace ovdfile::pattern;

// Writes one corner and puts its byte count in *written. Code 3 is top left, 1 top right, 2 bottom
// right, and the rest count as bottom left. Item units are doubled for the file: corners (100,50)
// and (300,150) with a top left radius of 10 give L=200, T=100, r=20 and the centre (220,120).
int CManageOvdItm::WriteOvdArcaxis(COvdItemGraph& item, unsigned char* out, int* written, char corner,
                                   OvdAttrState* s) {
    const CPoint p = item.GetItmStrPos(), q = item.GetItmEndPos();
    const int L = 2 * std::min(p.x, q.x), R = 2 * std::max(p.x, q.x), T = 2 * std::min(p.y, q.y),
              B = 2 * std::max(p.y, q.y);
    const Radii rr = RadiiOf(item);
    CPoint centre;
    int r = 0;
    switch (corner) {
    case 3: r = 2 * rr.lu, centre = CPoint(L + r, T + r); break;
    case 1: r = 2 * rr.ru, centre = CPoint(R - r, T + r); break;
    case 2: r = 2 * rr.rd, centre = CPoint(R - r, B - r); break;
    default: r = 2 * rr.ld, centre = CPoint(L + r, B - r); break;
    }
    const int* v = kCornerVectors[corner >= 1 && corner <= 4 ? corner : 4];
    Out o{out};
    // A radius below the line width gives a pie instead of a stroked arc. Both sides are doubled:
    // radius 5 with width 6 compares 10 < 12 and gives a pie, radius 6 gives an arc.
    const bool pie = r < 2 * item.GetLineWidth();
    if (pie) {
        o.W16(0x53C2);
        o.W16(0);
        o.W16(0x52C2);
        o.W16(1);
        // These attributes went straight to the output, so the shared state is brought in step for
        // the writers that get s next.
        s->LineDsp = 0;
        s->FillStyle = 1;
    } else {
        int n = 0;
        WriteOvdLineatr(item, o.At(), &n, s);
        // WriteOvdLineatr writes at the current position without moving o; without this sum the
        // arc would overwrite the attributes.
        o.n += n;
    }
    o.W16(pie ? 0x4210 : 0x41EE);
    o.Pt(centre);
    for (int i = 0; i < 4; ++i) o.W16(static_cast<uint16_t>(v[i]));
    o.W16(static_cast<unsigned>(r));
    if (pie) o.W16(0);
    *written = o.n;
    return 0;
}

int CManageOvdItm::WriteOvdPattern(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    const uint32_t code = PatternCode(item, true);
    const unsigned sides = code & 0xF00;
    const bool top = sides & kTop, right = sides & kRight, bottom = sides & kBottom, left = sides & kLeft;
    const CPoint p = item.GetItmStrPos(), q = item.GetItmEndPos();
    const int L = 2 * std::min(p.x, q.x), R = 2 * std::max(p.x, q.x), T = 2 * std::min(p.y, q.y),
              B = 2 * std::max(p.y, q.y);
    const Radii rr = RadiiOf(item);
    const int a = 2 * rr.lu, b = 2 * rr.ru, c = 2 * rr.rd, d = 2 * rr.ld;
    const int h = item.GetLineWidth();
    // At a square corner a side runs h past its neighbour: with L=200, R=600, h=4 and both
    // verticals present, the top goes from 200-4=196 to 600-4+8=604. Without a neighbour it stops
    // at L or R, and at a rounded corner where the arc begins.
    const int eL = left ? h : 0, eT = top ? h : 0, eR = right ? h : 0, eB = bottom ? h : 0;
    struct Side {
        bool present;
        CPoint first, second;
        bool firstMeets, secondMeets;
        bool horizontal;
    };
    Side list[4] = {
        {top, a != 0 ? CPoint(L + a, T) : CPoint(L - eL, T),
         b != 0 ? CPoint(R - b, T) : right ? CPoint(R - eR + 2 * h, T) : CPoint(R, T), left, right, true},
        {right, b != 0 ? CPoint(R, T + b) : CPoint(R, T - eT),
         c != 0 ? CPoint(R, B - c) : bottom ? CPoint(R, B - eB + 2 * h) : CPoint(R, B), top, bottom, false},
        {bottom, d != 0 ? CPoint(L + d, B) : CPoint(L - eL, B),
         c != 0 ? CPoint(R - c, B) : right ? CPoint(R - eR + 2 * h, B) : CPoint(R, B), left, right, true},
        {left, a != 0 ? CPoint(L, T + a) : CPoint(L, T - eT),
         d != 0 ? CPoint(L, B - d) : bottom ? CPoint(L, B - eB + 2 * h) : CPoint(L, B), top, bottom, false},
    };
    Out o{out};
    PatternEscape(o, 9, code);
    for (Side& side : list) {
        if (!side.present) continue;
        // For end caps other than 2, ends that meet a neighbour are pulled in by h, which turns
        // 196..604 back into 200..600.
        if (item.GetEndCap() != 2) {
            int& f = side.horizontal ? side.first.x : side.first.y;
            int& g = side.horizontal ? side.second.x : side.second.y;
            // A side of zero length stays a point: pulling in its ends would turn it round, and
            // ReadPattrn recognises it by its equal points.
            if (f != g) {
                if (side.firstMeets) f += h;
                if (side.secondMeets) g -= h;
            }
        }
        int n = 0;
        WriteOvdLine(item, side.first, side.second, o.At(), &n, s);
        o.n += n;
    }
    // Runs parallel to radius: a belongs to corner 3, b to 1, c to 2 and d to 4. A square corner
    // has radius 0 and writes no arc.
    const char corners[4] = {3, 1, 2, 4};
    const int radius[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        if (radius[i] == 0) continue;
        int n = 0;
        WriteOvdArcaxis(item, o.At(), &n, corners[i], s);
        o.n += n;
    }
    PatternEscape(o, 19, code);
    *written = o.n;
    return 0;
}

// --- reading ---------------------------------------------------------------------------------

namespace {

struct Span {
    bool set = false;
    CPoint a, b;
    int MinX() const { return std::min(a.x, b.x); }
    int MaxX() const { return std::max(a.x, b.x); }
    int MinY() const { return std::min(a.y, b.y); }
    int MaxY() const { return std::max(a.y, b.y); }
};

// Start and end of a pattern from the sides in their roles.
void PlaceFromRoles(COvdItem* item, int set, const Span& top, const Span& right, const Span& bottom, const Span& left) {
    CPoint s, e;
    // Set 0 has all four sides, 1 to 4 lack top, right, bottom and left in turn, and 5 to 8 are
    // the pairs left-bottom, right-bottom, left-top and top-right. Each case reads just the sides
    // it has and takes a missing side's position from the ends of its neighbours. Another value
    // leaves the item's position alone.
    switch (set) {
    case 0: s = CPoint(left.MinX(), top.MinY()), e = CPoint(right.MaxX(), bottom.MaxY()); break;
    case 1: s = CPoint(left.MinX(), left.MinY()), e = CPoint(right.MaxX(), bottom.MaxY()); break;
    case 2: s = CPoint(left.MinX(), top.MinY()), e = CPoint(bottom.MaxX(), bottom.MaxY()); break;
    case 3: s = CPoint(left.MinX(), top.MinY()), e = CPoint(right.MaxX(), right.MaxY()); break;
    case 4: s = CPoint(top.MinX(), top.MinY()), e = CPoint(right.MaxX(), bottom.MaxY()); break;
    case 5: s = CPoint(left.MinX(), left.MinY()), e = CPoint(bottom.MaxX(), bottom.MaxY()); break;
    case 6: s = CPoint(bottom.MinX(), right.MinY()), e = CPoint(right.MaxX(), bottom.MaxY()); break;
    case 7: s = CPoint(left.MinX(), top.MinY()), e = CPoint(top.MaxX(), left.MaxY()); break;
    case 8: s = CPoint(top.MinX(), top.MinY()), e = CPoint(right.MaxX(), right.MaxY()); break;
    default: return;
    }
    item->SetItmStrPos(s);
    item->SetItmEndPos(e);
}

}  // namespace

// Starts the item from the running line attributes, lets elements inside the pattern override
// them, and collects side lines up to escape 19. FileWalk later carries the item's final values
// back into the state through OvdPatDefaultUpdate.
int CManageOvdItm::ReadPattrn(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    auto* rect = dynamic_cast<COvdItemRect*>(item);
    if (rect == nullptr) return -1;
    item->SetLineKind(static_cast<unsigned char>(state->LineKind));
    item->SetLineWidth(state->LineWidth);
    item->SetForColor(state->LineColor);
    item->SetEndCap(static_cast<unsigned char>(state->LineEndCap));
    if (m_ovdType == 0) {
        item->SetLineStyle(state->LineStyleLeng, state->LineStyleCount);
    } else {
        item->SetStyleCount(state->LineStyleCount);
        item->SetStyleLeng(state->LineStyleLeng[0], state->LineStyleLeng[1], state->LineStyleLeng[2],
                           state->LineStyleLeng[3]);
        rect->SetHatchshade(-25);
    }
    PatternFrame frame;
    Span read[4];
    int count = 0;
    bool zeroLength = false;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kLineType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return 0;
        case kLineColour: item->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kLineWidth: item->SetLineWidth(e.W(2) / 2); return 0;
        case kLineDef: {
            const size_t d = (e.p[1] & 0x1F) == 0x1F ? 4 : 2;
            const int code = e.W(d);
            if (code == 8) item->SetLineKind(1);
            else if (code == 9) {
                item->SetLineKind(OVD_LINEKIND_USER);
                // The count comes from the file, so it is capped to the array size before the
                // lengths are read; each length is halved into item units.
                const unsigned n = std::min<unsigned>(e.W(d + 10), OVD_STYLE_MAX);
                unsigned short lengths[OVD_STYLE_MAX] = {};
                for (unsigned i = 0; i < n; ++i) lengths[i] = static_cast<unsigned short>(e.W(d + 12 + 2 * i) >> 1);
                item->SetLineStyleLingth(lengths, static_cast<unsigned short>(n));
            } else item->SetLineKind(static_cast<unsigned char>(KindOfDefCode(code, false)));
            return 0;
        }
        case kCentreArc:
        case kPie: TakeCorner(rect, e); return 0;
        case kDisjointLine:
            if (count < 4) {
                Span& side = read[count++];
                side.set = true;
                side.a = CPoint(e.W(2) / 2, ReadY(e.W(4)));
                side.b = CPoint(e.W(6) / 2, ReadY(e.W(8)));
                // Tested after halving, so x values 400 and 401, which both become 200, also count
                // as no length.
                if (side.a == side.b) zeroLength = true;
            }
            return 0;
        case kEscape:
            switch (e.Ident()) {
            case 9: frame = OpenPattern(rect, e.D(6)); return 0;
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
    // With fewer lines than the frame expects, or no known side set, the item keeps its position.
    if (frame.sideSet >= 0 && count >= frame.expected) {
        Span top, right, bottom, left;
        if (zeroLength) {
            // A corner pair can leave a side of zero length, whose direction
            // its points cannot tell: the sides then take their roles in the
            // order they are written, top, right, bottom, left of those present.
            Span* roles[4] = {&top, &right, &bottom, &left};
            // Must list the sides in the order WriteOvdPattern writes them, since here the order
            // alone assigns the roles.
            const unsigned bits[4] = {kTop, kRight, kBottom, kLeft};
            int next = 0;
            for (int i = 0; i < 4 && next < count; ++i)
                if (frame.sides & bits[i]) *roles[i] = read[next++];
        } else {
            for (int i = 0; i < count; ++i) {
                const Span& side = read[i];
                // Of two horizontals the one with the smaller y is the top: y=300 followed by
                // y=100 moves the first to bottom. Of two verticals the one with the larger x is
                // the right.
                if (side.a.y == side.b.y) {
                    if (!top.set) top = side;
                    else if (side.a.y < top.MinY()) bottom = top, top = side;
                    else bottom = side;
                } else {
                    if (!right.set) right = side;
                    else if (side.a.x > right.MinX()) left = right, right = side;
                    else left = side;
                }
            }
            const int set = frame.sideSet;
            // A single horizontal was filed as top and a single vertical as right. Where the set
            // has the opposite side instead, it is copied there, because PlaceFromRoles reads it
            // under that role.
            if (set == 1 || set == 5 || set == 6) bottom = top;
            if (set == 2 || set == 5 || set == 7) left = right;
        }
        PlaceFromRoles(item, frame.sideSet, top, right, bottom, left);
    }
    if (item->GetLineKind() == OVD_LINEKIND_USER && m_ovdType == 0 && GetQov5Flg() == 1) SetLineStyleLen2Aspect(item);
    return 0;
}
