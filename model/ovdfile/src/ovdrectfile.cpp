// Rectangle, circle and ellipse elements with their edge and fill
// attributes, and the fill region of a rectangle with rounded corners.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "manageovditm.h"
#include "ovdellipse.h"
#include "ovdfile.h"
#include "ovdrect.h"
#include "ovdwalk.h"

using namespace ovdfile;

namespace {

// The shade that stands for "no fill" depends on the type: 0 for type 0, -25 for the others. The
// readers store it and the writers compare with it, so neither number can be used without looking
// at the type.
int NoFill(int ovdType) { return ovdType == 0 ? 0 : -25; }

// The cast answers null for an item without a CItemHatch part. ShadeOf then answers 0 and SetShade
// leaves the item alone, so callers need not ask first.
CItemHatch* HatchOf(COvdItemGraph* item) { return dynamic_cast<CItemHatch*>(item); }

char ShadeOf(COvdItemGraph* item) {
    CItemHatch* h = HatchOf(item);
    return h != nullptr ? h->GetHatchshade() : 0;
}

void SetShade(COvdItemGraph* item, int shade) {
    if (CItemHatch* h = HatchOf(item)) h->SetHatchshade(static_cast<char>(shade));
}

// The hatch index conversions of files made for other printers.
int ConvertHatch(CManageOvdItm& m, uint16_t v) {
    // Several codes share a target here, so the mapping cannot be undone: 0xFFE3 and 0xFFE2 both
    // become 0xFFF5. A code without a case passes unchanged.
    if (m.GetOvdType() == 0 && (m.GetQov2Flg() || m.GetQov5Flg())) {
        switch (v) {
        case 0xFFE6: v = 0xFFEB; break;
        case 0xFFE5: v = 0xFFEF; break;
        case 0xFFE4: v = 0xFFF3; break;
        case 0xFFE3:
        case 0xFFE2: v = 0xFFF5; break;
        case 0xFFE1:
        case 0xFFE0: v = 0xFFF7; break;
        case 0xFFF0: v = 0xFFE7; break;
        default: break;
        }
    } else if (m.GetOvdType() == 3 && m.GetQov5Flg() == 1) {
        // The two codes change places. The else is needed: with two separate tests 0xFFE1 would
        // become 0xFFF6 and turn straight back.
        if (v == 0xFFE1) v = 0xFFF6;
        else if (v == 0xFFF6) v = 0xFFE1;
    }
    // The shade is the low byte read as a signed number: 0xFFE6 was mapped to 0xFFEB above, whose
    // low byte 0xEB gives -21.
    return static_cast<signed char>(v & 0xFF);
}

// Gives the item the attributes in force before its own run is read. It must come before
// WalkElements, because a run need not name every attribute and those it does name overwrite these
// values.
void StartEdge(CManageOvdItm& m, COvdItemGraph* item, const OvdAttrState* s, int shade) {
    item->SetLineKind(static_cast<unsigned char>(s->EdgeKind));
    item->SetLineWidth(s->EdgeWidth);
    item->SetForColor(s->EdgeColor);
    if (m.GetOvdType() == 0) {
        item->SetLineStyle(s->EdgeStyleLeng, s->EdgeStyleCount);
    } else {
        // Types other than 0 take just the first four style lengths, while type 0 hands over the
        // whole array with its count.
        item->SetStyleCount(s->EdgeStyleCount);
        item->SetStyleLeng(s->EdgeStyleLeng[0], s->EdgeStyleLeng[1], s->EdgeStyleLeng[2], s->EdgeStyleLeng[3]);
    }
    SetShade(item, shade);
    item->SetBkColor(s->FillColor);
    item->SetLineDsp(s->LineDsp);
    item->SetEndCap(static_cast<unsigned char>(s->EdgeEndCap));
}

// What the three readers share: edge and fill attributes. Answers whether
// the element was one of them.
struct FillSeen {
    // Set once the run has given a hatch index, so that FinishFill does not put the state's shade
    // over it.
    bool hatch = false;
    // Set by any interior style in the run, whatever its value. FinishFill then leaves the shade
    // as the run made it.
    bool interior = false;
};

// Answers true when the element is dealt with, and the caller's lambda then goes on to the next
// one. With convert the hatch index passes through ConvertHatch. Without endCap the end cap escape
// is answered with false, like any unknown element.
bool TakeEdgeOrFill(CManageOvdItm& m, COvdItemGraph* item, const Elem& e, OvdAttrState* s, FillSeen& seen,
                    bool convert, bool endCap) {
    switch (e.code) {
    case kEdgeType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return true;
    // Lengths stand in the file at twice the item's units, so they are halved here and doubled by
    // the writers: a width of 3 is written as 6.
    case kEdgeWidth: item->SetLineWidth(e.W(2) >> 1); return true;
    case kEdgeColour: item->SetForColor(ColourOf(s, e.B(2))); return true;
    case kEdgeVisible: item->SetLineDsp(e.W(2) == 1 ? 1 : 0); return true;
    case kEdgeDef: {
        // When the low five bits of the header are all set, a separate length word follows it, and
        // the parameters begin at 4 instead of 2.
        const size_t d = (e.p[1] & 0x1F) == 0x1F ? 4 : 2;
        const int code = e.W(d);
        static const int kinds[8] = {1, 2, 3, 4, 8, 9, 10, 11};
        // Codes 1 to 7 pick their kind from the table: 1 gives kind 2, 4 gives 8 and 7 gives 11.
        // Code 9 brings its own lengths, and whatever is left, 0 and 8 included, becomes kind 1.
        if (code >= 1 && code <= 7) {
            item->SetLineKind(static_cast<unsigned char>(kinds[code]));
        } else if (code == 9) {
            item->SetLineKind(OVD_LINEKIND_USER);
            // The count comes from the file and is cut to OVD_STYLE_MAX, since the array below has
            // no more room than that.
            const unsigned n = std::min<unsigned>(e.W(d + 10), OVD_STYLE_MAX);
            unsigned short lengths[OVD_STYLE_MAX] = {};
            for (unsigned i = 0; i < n; ++i) lengths[i] = static_cast<unsigned short>(e.W(d + 12 + 2 * i) >> 1);
            item->SetLineStyleLingth(lengths, static_cast<unsigned short>(n));
        } else {
            item->SetLineKind(1);
        }
        return true;
    }
    case kFillColour: item->SetBkColor(ColourOf(s, e.B(2))); return true;
    case kHatchIndex:
        SetShade(item, convert ? ConvertHatch(m, e.W(2)) : static_cast<signed char>(e.W(2) & 0xFF));
        seen.hatch = true;
        // This stays in the state after the element: a later item whose run has no interior style
        // counts as filled, because FinishFill tests for 0.
        s->FillStyle = 1;
        return true;
    case kInterior:
        seen.interior = true;
        // Interior value 4 is what WriteOvdhatchatr writes for an unfilled item. Other values
        // leave both the shade and the remembered style as they are.
        if (e.W(2) == 4) {
            SetShade(item, NoFill(m.GetOvdType()));
            s->FillStyle = 0;
        }
        return true;
    case kEscape:
        if (e.Ident() == 63) {
            m.ReadEscLinedef(item, const_cast<unsigned char*>(e.p), nullptr, s);
            return true;
        }
        // The writer puts out the escape number 20, the length 2 and then the cap, hence the index
        // 6. A cap above 2 is not stored, yet the element still counts as taken.
        if (endCap && e.Ident() == 20) {
            if (e.W(6) <= 2) item->SetEndCap(static_cast<unsigned char>(e.W(6)));
            return true;
        }
        return false;
    default: return false;
    }
}

// Settles the shade after the run has been read. Without an interior style the state decides:
// style 0 means no fill, and otherwise the state's shade fills in if the run gave no hatch index.
void FinishFill(CManageOvdItm& m, COvdItemGraph* item, const OvdAttrState* s, const FillSeen& seen) {
    if (!seen.interior) {
        if (s->FillStyle == 0)
            SetShade(item, NoFill(m.GetOvdType()));
        else if (!seen.hatch)
            SetShade(item, s->HatchShade);
    }
    if (item->GetLineKind() == OVD_LINEKIND_USER && m.GetOvdType() == 0 && (m.GetQov2Flg() || m.GetQov5Flg()))
        m.SetLineStyleLen2Aspect(item);
}

}  // namespace

// Takes attributes until the rectangle element, where the lambda answers 1 to end the walk. If
// WalkElements answers nonzero, that is passed on and FinishFill is not run. The corners are kept
// in file order, unsorted.
int CManageOvdItm::ReadRect(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    StartEdge(*this, item, state, state->HatchShade);
    FillSeen seen;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        if (TakeEdgeOrFill(*this, item, e, state, seen, true, true)) return 0;
        if (e.code != kRectangle) return 0;
        CPoint s(ReadX(*this, e.W(2)), ReadY(e.W(4))), t(ReadX(*this, e.W(6)), ReadY(e.W(8)));
        item->SetItmStrPos(s);
        item->SetItmEndPos(t);
        return 1;
    });
    if (r != 0) return r;
    FinishFill(*this, item, state, seen);
    return 0;
}

int CManageOvdItm::ReadEllipse(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    // For types other than 0 the item begins unfilled. FinishFill can still replace this with the
    // state's shade when the run has no interior style.
    StartEdge(*this, item, state, m_ovdType != 0 ? -25 : state->HatchShade);
    FillSeen seen;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        if (TakeEdgeOrFill(*this, item, e, state, seen, false, true)) return 0;
        const int cx = ReadX(*this, e.W(2)), cy = ReadY(e.W(4));
        if (e.code == kCircle) {
            int radius = e.W(6) >> 1;
            // A stored radius of 0 or 1 halves to 0. It is raised to 1 so that the box around the
            // centre does not shrink to a point.
            if (radius == 0) radius = 1;
            CPoint s(cx - radius, cy - radius), t(cx + radius, cy + radius);
            item->SetItmStrPos(s);
            item->SetItmEndPos(t);
            return 1;
        }
        if (e.code != kEllipse) return 0;
        // The ellipse is stored as its centre, a point ry above it and a point rx to its right.
        // The y of the first and the x of the second are enough: centre y 40 and first y 30 give
        // ry 10.
        const int firstY = ReadY(e.W(8)), secondX = e.W(10) / 2;
        int ry = static_cast<int16_t>(cy - firstY), rx = static_cast<int16_t>(secondX - cx);
        if (ry == 0) ry = 1;
        if (rx == 0) rx = 1;
        CPoint s(cx - rx, cy - ry), t(cx + rx, cy + ry);
        item->SetItmStrPos(s);
        item->SetItmEndPos(t);
        return 1;
    });
    if (r != 0) return r;
    FinishFill(*this, item, state, seen);
    return 0;
}

// Rebuilds a rounded rectangle from the outline that WriteOvdRect puts between escapes 9 and 19.
// The box is the extent of the end points met on the way, and each arc supplies the radius of one
// corner.
int CManageOvdItm::ReadArcHatch(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    StartEdge(*this, item, state, state->HatchShade);
    auto* rect = dynamic_cast<COvdItemRect*>(item);
    FillSeen seen;
    // The limits start at the far opposite ends, so the first point entered replaces all four.
    int16_t minX = 0x7FFF, minY = 0x7FFF, maxX = -0x7FFF, maxY = -0x7FFF;
    auto enter = [&](int x, int y) {
        minX = std::min<int16_t>(minX, static_cast<int16_t>(x));
        minY = std::min<int16_t>(minY, static_cast<int16_t>(y));
        maxX = std::max<int16_t>(maxX, static_cast<int16_t>(x));
        maxY = std::max<int16_t>(maxY, static_cast<int16_t>(y));
    };
    bool opened = false;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        if (TakeEdgeOrFill(*this, item, e, state, seen, true, false)) return 0;
        if (e.code == kPolyline) {
            enter(ReadX(*this, e.W(2)), ReadY(e.W(4)));
            enter(ReadX(*this, e.W(6)), ReadY(e.W(8)));
        } else if (e.code == kArc3) {
            const int x1 = e.S(2) / 2, y1 = ReadY(e.W(4)), x3 = e.S(10) / 2, y3 = ReadY(e.W(12));
            if (rect != nullptr) {
                // The direction from the first to the third arc point names the corner, which
                // relies on the point order in OvdWriteArc3point. An arc from (90,0) to (100,10)
                // runs right and down, so it is the right upper corner, and the x distance 10 is
                // its radius.
                if (x3 < x1) {
                    const auto radius = static_cast<unsigned short>(x1 - x3);
                    if (y3 < y1) rect->SetLdownRound(radius);
                    else rect->SetRdownRound(radius);
                } else {
                    const auto radius = static_cast<unsigned short>(x3 - x1);
                    if (y3 < y1) rect->SetLupRound(radius);
                    else rect->SetRupRound(radius);
                }
            }
            enter(ReadX(*this, e.W(2)), y1);
            enter(ReadX(*this, e.W(10)), y3);
        } else if (e.code == kEscape && e.Ident() == 9) {
            // Escape 19 ends the walk only after escape 9 has been met; one that comes earlier is
            // passed over.
            opened = true;
        } else if (e.code == kEscape && e.Ident() == 19 && opened) {
            return 1;
        }
        return 0;
    });
    if (r != 0) return r;
    CPoint s(minX, minY), t(maxX, maxY);
    item->SetItmStrPos(s);
    item->SetItmEndPos(t);
    FinishFill(*this, item, state, seen);
    return 0;
}

// --- writers ---------------------------------------------------------------------------------

int CManageOvdItm::WriteOvdoutlineatr(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    Out o{out};
    const bool suppress = m_ovdType <= 1;
    // Only rectangles and ellipses can get a visible edge here. For other kinds visible stays 0,
    // whatever their own display setting is.
    const bool closed = item.GetGraphKind() == OVD_GRAPH_RECT || item.GetGraphKind() == OVD_GRAPH_ELLIPSE;
    const int visible = closed && item.GetLineDsp() != 0 ? 1 : 0;
    if (!(suppress && visible == s->LineDsp)) {
        o.W16(0x53C2);
        o.W16(static_cast<unsigned>(visible));
        s->LineDsp = visible;
    }
    if (visible == 1) {
        const int width = item.GetLineWidth();
        if (!(suppress && width == s->EdgeWidth)) {
            o.W16(0x5382);
            o.W16(static_cast<unsigned>(width * 2));
            s->EdgeWidth = width;
        }
        if (GetEdhition() != 0) {
            WriteDefinition(item, o, true, s->EdgeKind, s->EdgeWaveWidth, s->EdgeStyleCount, s->EdgeStyleLeng);
        } else {
            if (item.GetLineKind() == OVD_LINEKIND_USER) {
                unsigned char* at = o.At();
                int n = 0;
                WriteEscLinedef(item, &at, &n, s);
                o.n += n;
            }
            const int value = LineValueOfKind(item.GetLineKind(), false);
            o.W16(0x5362);
            o.W16(static_cast<unsigned>(value));
            s->EdgeKind = value;
        }
        const int colour = OvdCodeFromColor(item.GetForColor());
        if (!(suppress && colour == s->EdgeColor)) {
            o.W16(0x53A2);
            o.B(static_cast<unsigned>(colour));
            o.B(0);
            s->EdgeColor = colour;
        }
        if (m_ovdType == 0 && closed && item.GetEndCap() != s->EdgeEndCap) {
            o.W16(0x6026);
            o.W16(20);
            o.W16(2);
            o.W16(item.GetEndCap());
            s->EdgeEndCap = item.GetEndCap();
        }
    }
    *written = o.n;
    return 0;
}

// An unfilled item writes interior 4 and leaves colour and shade in the state alone; a filled one
// writes interior 3, colour and shade. FillStyle holds 3 or 4 here but 0 or 1 in the readers, so a
// state left by this writer would count as filled in FinishFill.
int CManageOvdItm::WriteOvdhatchatr(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    Out o{out};
    const bool suppress = m_ovdType <= 1;
    const int shade = ShadeOf(&item);
    if (shade == NoFill(m_ovdType)) {
        if (!(suppress && s->FillStyle == 4)) {
            o.W16(0x52C2);
            o.W16(4);
            s->FillStyle = 4;
        }
    } else {
        if (!(suppress && s->FillStyle == 3)) {
            o.W16(0x52C2);
            o.W16(3);
            s->FillStyle = 3;
        }
        const int colour = OvdCodeFromColor(item.GetBkColor());
        if (!(suppress && colour == s->FillColor)) {
            o.W16(0x52E2);
            o.B(static_cast<unsigned>(colour));
            o.B(0);
            s->FillColor = colour;
        }
        if (!(suppress && shade == s->HatchShade)) {
            o.W16(0x5302);
            // A negative shade goes out as 16 bits: -21 becomes 0xFFEB, and the readers get -21
            // back from the low byte.
            o.W16(static_cast<uint16_t>(shade));
            s->HatchShade = shade;
        }
    }
    *written = o.n;
    return 0;
}

int CManageOvdItm::WriteOvdEllipse(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    const CPoint a = item.GetItmStrPos(), b = item.GetItmEndPos();
    // Halving before doubling keeps the radius whole in item units, so an odd extent loses one: x
    // from 10 to 21 gives rx 10 and centre 30 in file units, which is 10 to 20 in the item's.
    const int rx = 2 * (std::abs(a.x - b.x) / 2), ry = 2 * (std::abs(a.y - b.y) / 2);
    const CPoint centre(2 * std::min(a.x, b.x) + rx, 2 * std::min(a.y, b.y) + ry);
    int n = 0, m = 0;
    WriteOvdoutlineatr(item, out, &n, s);
    WriteOvdhatchatr(item, out + n, &m, s);
    Out o{out, n + m};
    // Types 2 and up get a circle element, which carries one radius, rx. The others get an ellipse
    // whose two points must stay in this order, since ReadEllipse takes y from the first and x
    // from the second.
    if (m_ovdType >= 2) {
        o.W16(0x4186);
        o.Pt(centre);
        o.W16(static_cast<unsigned>(rx));
    } else {
        o.W16(0x422C);
        o.Pt(centre);
        o.Pt(CPoint(centre.x, centre.y - ry));
        o.Pt(CPoint(centre.x + rx, centre.y));
    }
    *written = o.n;
    return 0;
}

int CManageOvdItm::OvdWriteArc3point(COvdItemGraph& item, unsigned char* out, int* written, int corner) {
    auto* rect = dynamic_cast<COvdItemRect*>(&item);
    const CPoint a = item.GetItmStrPos(), b = item.GetItmEndPos();
    const int L = 2 * std::min(a.x, b.x), R = 2 * std::max(a.x, b.x), T = 2 * std::min(a.y, b.y),
              B = 2 * std::max(a.y, b.y);
    int r = 0;
    if (rect != nullptr) {
        r = corner == 1 ? rect->GetRupRound() : corner == 2 ? rect->GetRdownRound() : corner == 3 ? rect->GetLupRound()
                                                                                                 : rect->GetLdownRound();
    }
    r *= 2;
    // The middle point lies at 45 degrees, r divided by the root of 2 from the arc's centre along
    // each axis. A radius of 10 is 20 in file units, and d is 14.
    const int d = static_cast<int>(std::sqrt(static_cast<double>(r) * r / 2.0));
    CPoint p[3];
    // The points run clockwise around the rectangle. ReadArcHatch tells the corners apart by this
    // order, so swapping the ends would give the radius to another corner.
    switch (corner) {
    case 1: p[0] = CPoint(R - r, T), p[1] = CPoint(R - r + d, T + r - d), p[2] = CPoint(R, T + r); break;
    case 2: p[0] = CPoint(R, B - r), p[1] = CPoint(R - r + d, B - r + d), p[2] = CPoint(R - r, B); break;
    case 3: p[0] = CPoint(L, T + r), p[1] = CPoint(L + r - d, T + r - d), p[2] = CPoint(L + r, T); break;
    default: p[0] = CPoint(L + r, B), p[1] = CPoint(L + r - d, B - r + d), p[2] = CPoint(L, B - r); break;
    }
    Out o{out};
    o.W16(0x41AC);
    for (const CPoint& pt : p) o.Pt(pt);
    *written = 14;
    return 0;
}

// Changes the item's edge display and shade while writing, since the attribute writers read them
// from the item, and puts both back at the end.
int CManageOvdItm::WriteOvdRect(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    auto* rect = dynamic_cast<COvdItemRect*>(&item);
    const int dsp = item.GetLineDsp();
    const int shade = ShadeOf(&item);
    const CPoint a = item.GetItmStrPos(), b = item.GetItmEndPos();
    const CPoint S(a.x * 2, a.y * 2), E(b.x * 2, b.y * 2);
    const int lu = rect != nullptr ? rect->GetLupRound() * 2 : 0, ru = rect != nullptr ? rect->GetRupRound() * 2 : 0;
    const int rd = rect != nullptr ? rect->GetRdownRound() * 2 : 0, ld = rect != nullptr ? rect->GetLdownRound() * 2 : 0;
    Out o{out};
    auto attributes = [&] {
        int n = 0;
        WriteOvdoutlineatr(item, o.At(), &n, s);
        o.n += n;
        n = 0;
        WriteOvdhatchatr(item, o.At(), &n, s);
        o.n += n;
    };
    auto rectangle = [&] {
        o.W16(0x4168);
        o.Pt(S);
        o.Pt(E);
    };
    if (lu == 0 && ru == 0 && rd == 0 && ld == 0) {
        if (m_ovdType == 0) {
            attributes();
            rectangle();
        } else {
            // Types other than 0 get two rectangles: first the edge without fill, then the fill
            // without edge. A pass with nothing to show is skipped, so an item with neither writes
            // nothing.
            for (int pass = 0; pass < 2; ++pass) {
                item.SetLineDsp(pass == 0 ? dsp : 0);
                SetShade(&item, pass == 0 ? -25 : shade);
                if (item.GetLineDsp() != 0 || ShadeOf(&item) != -25) {
                    attributes();
                    rectangle();
                }
            }
        }
    } else {
        if (shade != NoFill(m_ovdType)) {
            // The region is written with its edge hidden, because the border follows as a separate
            // pattern.
            item.SetLineDsp(0);
            uint32_t fill = 5;
            // Each rounded corner sets its own bit: with both upper corners rounded the value is
            // 0xC005. The opening and closing escapes carry the same value.
            if (ru != 0) fill |= 0x4000;
            if (rd != 0) fill |= 0x2000;
            if (lu != 0) fill |= 0x8000;
            if (ld != 0) fill |= 0x1000;
            auto escape = [&](unsigned id) {
                o.W16(0x6028);
                o.W16(id);
                o.W16(4);
                o.W32(fill);
            };
            escape(9);
            attributes();
            o.W16(0x4144);
            o.W16(1);
            o.W16(0);
            const int L = std::min(S.x, E.x), R = std::max(S.x, E.x), T = std::min(S.y, E.y), B = std::max(S.y, E.y);
            auto line = [&](CPoint p, CPoint q) {
                int n = 0;
                WriteOvdturned(o.At(), &n, p, q);
                o.n += n;
            };
            auto arc = [&](int corner) {
                int n = 0;
                OvdWriteArc3point(item, o.At(), &n, corner);
                o.n += n;
            };
            // The outline runs clockwise from the upper left. A whole side is written when both
            // its corners are square; where two arcs follow each other no line is written between
            // them.
            if (lu == 0 && ru == 0) line(CPoint(L, T), CPoint(R, T));
            if (ru != 0) arc(1);
            if (ru == 0 && rd == 0) line(CPoint(R, T), CPoint(R, B));
            // A square corner between two rounded ones belongs to no whole side, so it would
            // appear in no segment. This line and the three like it below add it, joined to the
            // arc on its vertical side.
            if (lu != 0 && ru == 0 && rd != 0) line(CPoint(R, T), CPoint(R, B - rd));
            if (ru != 0 && rd == 0 && ld != 0) line(CPoint(R, T + ru), CPoint(R, B));
            if (rd != 0) arc(2);
            if (rd == 0 && ld == 0) line(CPoint(R, B), CPoint(L, B));
            if (ld != 0) arc(4);
            if (ld == 0 && lu == 0) line(CPoint(L, B), CPoint(L, T));
            if (rd != 0 && ld == 0 && lu != 0) line(CPoint(L, B), CPoint(L, T + lu));
            if (ld != 0 && lu == 0 && ru != 0) line(CPoint(L, B - ld), CPoint(L, T));
            if (lu != 0) arc(3);
            o.W16(0x4144);
            o.W16(2);
            o.W16(0);
            escape(19);
            // The border writers below are handed the item itself, so its edge must be visible
            // again before they run.
            item.SetLineDsp(dsp);
        }
        if (dsp != 0) {
            int n = 0;
            if (m_ovdType <= 1) WriteOvdPattern(item, o.At(), &n, s);
            else if (m_ovdType == 2) WriteOvdPattern2(item, o.At(), &n, s);
            else WriteOvdPattern_Mern(item, o.At(), &n, s);
            o.n += n;
        }
    }
    item.SetLineDsp(dsp);
    SetShade(&item, shade);
    *written = o.n;
    return 0;
}
