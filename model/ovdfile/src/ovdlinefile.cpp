// Line elements and the line attribute elements that rectangles, ellipses
// and patterns share: line type, width, colour, end cap, the line-type
// definition and the dash-pattern escape; disjoint polylines and lattice
// lines in both directions.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "cmndraw.h"
#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdwalk.h"

using namespace ovdfile;

namespace ovdfile {

// Turns a file's line-type value into the internal kind. Kinds 2, 3 and 4 have two spellings each:
// 0xBFFE and 3 both give kind 2. A value outside the list falls back to kind 1.
int LineKindOfValue(uint16_t value) {
    switch (value) {
    case 0xBFFE:
    case 3: return 2;
    case 0xBFFF:
    case 2: return 3;
    case 0xBFFD:
    case 4: return 4;
    case 0xBFFC: return 6;
    default: return 1;
    }
}

// Reverse of LineKindOfValue in the 0xBFFx spellings, so kinds 2, 3, 4 and 6 survive a write and a
// read. Kind 5 has no value of its own: with `chainForFive` it goes out as 0xBFFD and comes back
// as kind 4.
uint16_t LineValueOfKind(int kind, bool chainForFive) {
    switch (kind) {
    case 2: return 0xBFFE;
    case 3: return 0xBFFF;
    case 4: return 0xBFFD;
    case 5: return chainForFive ? 0xBFFD : 1;
    case 6: return 0xBFFC;
    default: return 1;
    }
}

// The definition element tells more kinds apart than the line-type value. KindOfDefCode must stay
// its mirror. Kind 12 has a code for lines but none for edges, where it becomes 0.
int DefCodeOfKind(int kind, bool edge) {
    switch (kind) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 8: return 4;
    case 9: return 5;
    case 10: return 6;
    case 11: return 7;
    case 12: return edge ? 0 : 8;
    case 6: return 9;
    default: return 0;
    }
}

int KindOfDefCode(int code, bool edge) {
    static const int kinds[10] = {1, 2, 3, 4, 8, 9, 10, 11, 12, 6};
    if (code == 8 && edge) return 1;
    return code >= 1 && code <= 9 ? kinds[code] : 1;
}

}  // namespace ovdfile

namespace {

// Applies a line-type or edge-type definition element to the object.
void ApplyDefinition(COvdItemGraph* item, const Elem& e, bool edge, bool waveAllowed) {
    // A low five-bit field of 0x1F in the header marks the long form, whose length word pushes the
    // data from byte 2 to byte 4.
    const size_t d = (e.p[1] & 0x1F) == 0x1F ? 4 : 2;
    const int code = e.W(d);
    const int kind = KindOfDefCode(code == 8 && !waveAllowed ? 0 : code, edge);
    item->SetLineKind(static_cast<unsigned char>(kind));
    // Offsets follow WriteDefinition, counted from `d`: code at 0, wave width at 4, length count
    // at 10 and lengths from 12. The file holds widths and lengths doubled, hence the halving.
    if (kind == OVD_LINEKIND_WAVE) item->SetWaveWidth(static_cast<unsigned short>(e.W(d + 4) >> 1));
    if (kind == OVD_LINEKIND_USER) {
        // More lengths than a pattern holds cannot be taken: at most six.
        const unsigned n = std::min<unsigned>(e.W(d + 10), OVD_STYLE_MAX);
        unsigned short lengths[OVD_STYLE_MAX] = {};
        for (unsigned i = 0; i < n; ++i) lengths[i] = static_cast<unsigned short>(e.W(d + 12 + 2 * i) >> 1);
        item->SetLineStyleLingth(lengths, static_cast<unsigned short>(n));
    }
}

// Seeds the object with the attributes in force, since a writer may leave out elements that repeat
// the last value. It has to run before the walk, so that elements found there override these
// values.
void StartLine(CManageOvdItm& m, COvdItemGraph* item, const OvdAttrState* s, bool lattice) {
    item->SetLineKind(static_cast<unsigned char>(s->LineKind));
    item->SetLineWidth(s->LineWidth);
    item->SetForColor(s->LineColor);
    item->SetEndCap(static_cast<unsigned char>(lattice ? 2 : s->LineEndCap));
    if (!lattice && s->LineKind == OVD_LINEKIND_WAVE) item->SetWaveWidth(s->LineWaveWidth);
    if (m.GetOvdType() == 0) {
        item->SetLineStyle(s->LineStyleLeng, s->LineStyleCount);
    } else {
        item->SetStyleCount(s->LineStyleCount);
        item->SetStyleLeng(s->LineStyleLeng[0], s->LineStyleLeng[1], s->LineStyleLeng[2], s->LineStyleLeng[3]);
    }
}

void Place(COvdItem* item, CPoint s, CPoint e) {
    item->SetItmStrPos(s);
    item->SetItmEndPos(e);
}

}  // namespace

// Takes the dash pattern of escape 63 into the object. For type 0 the state is updated as well,
// for lines and edges alike, so later objects start from the new pattern. If Readclassid fails,
// object and state stay as they were.
void CManageOvdItm::ReadEscLinedef(COvdItemGraph* item, unsigned char* element, int* /*consumed*/,
                                   OvdAttrState* state) {
    unsigned short code = 0;
    unsigned long length = 0;
    if (Readclassid(element, &code, &length) != 0) return;
    Elem e{element, length, code};
    const unsigned n = e.W(12);
    const unsigned short l0 = e.W(14) >> 1, l1 = e.W(16) >> 1;
    // The third and fourth lengths are read when the count is exactly 4. A two-length element as
    // written by WriteEscLinedef ends after byte 17, so reading on would take bytes of the next
    // element.
    const unsigned short l2 = n == 4 ? e.W(18) >> 1 : 0, l3 = n == 4 ? e.W(20) >> 1 : 0;
    item->SetStyleCount(static_cast<unsigned short>(n));
    if (m_ovdType == 0) {
        const unsigned short values[4] = {l0, l1, l2, l3};
        item->SetStyle(values, 4);
        state->EdgeStyleCount = state->LineStyleCount = static_cast<uint16_t>(n);
        item->GetStyle(state->LineStyleLeng, 6);
        item->GetStyle(state->EdgeStyleLeng, 6);
    } else {
        item->SetStyleLeng(l0, l1, l2, l3);
    }
}

// Passes dash lengths and line width through GetLineStyleLingthToAspect and stores the result as
// the new style, each length capped at 10. Callers run it after their walk, because width and
// pattern may both change during it.
void CManageOvdItm::SetLineStyleLen2Aspect(COvdItemGraph* item) {
    unsigned short s[6] = {};
    item->GetStyle(s, 6);
    const int w = std::max(1, item->GetLineWidth());
    const int n = std::min<int>(item->GetStyleCount(), 6);
    WORD out[6] = {};
    int m = 0;
    GetLineStyleLingthToAspect(w, s, n, out, n, &m);
    m = std::clamp(m, 0, 6);
    for (int i = 0; i < m; ++i) out[i] = std::min<WORD>(out[i], 10);
    item->SetLineStyle(out, static_cast<unsigned short>(m));
}

// Reads a line, or for type 3 a rectangle drawn as four lines. The handler returns 1 once the
// object is complete and 0 to go on. A non-zero result of the walk itself goes straight to the
// caller, without the dash conversion.
int CManageOvdItm::ReadSegLine(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    StartLine(*this, item, state, false);
    uint32_t kindCode = 0;
    int sides = 0;
    CPoint firsts[4];
    int result = 0;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kLineType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return 0;
        case kLineWidth: item->SetLineWidth(e.W(2) >> 1); return 0;
        case kLineColour: item->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kLineDef: ApplyDefinition(item, e, false, true); return 0;
        case kEscape:
            switch (e.Ident()) {
            case 63: ReadEscLinedef(item, const_cast<unsigned char*>(e.p), consumed, state); return 0;
            case 11:
                if (e.W(6) <= 2) item->SetEndCap(static_cast<unsigned char>(e.W(6)));
                return 0;
            case 19: return 1;
            case 9: {
                // This code decides how the line elements after it are treated. High nibbles 1 to
                // 3 end the walk at once, so this method sets no position for them; 7 announces a
                // rectangle and 8 a line.
                kindCode = e.D(6);
                const unsigned high = e.B(9) & 0xF0;
                if (high == 0x10 || high == 0x20 || high == 0x30) {
                    item->SetGraphKind(OVD_GRAPH_LINE);
                    item->SetLineDsp(0);
                    return 1;
                }
                if (high == 0x70) item->SetGraphKind(OVD_GRAPH_RECT), item->SetLineDsp(1);
                if (high == 0x80) item->SetGraphKind(OVD_GRAPH_LINE), item->SetLineDsp(0);
                return 0;
            }
            default: return 0;
            }
        case kDisjointLine:
            // Without an escape 9 code, the first line element is the whole object. After a
            // non-zero code lines are passed over, except for the four sides of a type 3
            // rectangle.
            if (kindCode == 0) {
                Place(item, CPoint(ReadX(*this, e.W(2)), ReadY(e.W(4))), CPoint(ReadX(*this, e.W(6)), ReadY(e.W(8))));
                return 1;
            }
            if (m_ovdType == 3 && (kindCode & 0xF0) == 0x70) {
                firsts[sides++] = CPoint(ReadX(*this, e.W(2)), ReadY(e.W(4)));
                if (sides == 4) {
                    // Expects the sides in the order top, right, bottom, left, and takes from each
                    // first point the one coordinate that its side fixes. First points (12,20),
                    // (90,22), (88,60) and (10,58) give the rectangle (10,20) to (90,60).
                    Place(item, CPoint(firsts[3].x, firsts[0].y), CPoint(firsts[1].x, firsts[2].y));
                    result = -2;
                    return 1;
                }
            }
            return 0;
        default: return 0;
        }
    });
    if (r != 0) return r;
    if (item->GetLineKind() == OVD_LINEKIND_USER && m_ovdType == 0 && GetQov5Flg() == 1) SetLineStyleLen2Aspect(item);
    return result;
}

// Reads a line stored as a lattice, whose thickness is part of the geometry. The first GDP with
// identifier 12 completes the object; other GDPs are skipped.
int CManageOvdItm::ReadLatticeLine(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state) {
    StartLine(*this, item, state, true);
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kLineType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return 0;
        case kLineColour: item->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kEscape:
            if (e.Ident() == 63) ReadEscLinedef(item, const_cast<unsigned char*>(e.p), consumed, state);
            return 0;
        case kGdp: {
            if (e.Ident() != 12) return 0;
            // The file holds y with its sign turned, and negating within 16 bits gives it back:
            // 0xFF38 becomes 200.
            int x1 = e.W(8), y1 = static_cast<uint16_t>(-e.W(10)), x2 = e.W(12), y2 = static_cast<uint16_t>(-e.W(14));
            // Undoes the thickness words of LatticeElement. Width 3 on a vertical line is stored
            // as 5 at byte 26, and (5 + 1) / 2 is 3. A flat line has 0 there and -5 at byte 28, so
            // the second formula gives 3.
            int w = ((e.S(26) + 1) / 2) & 0xFF;
            if (w == 0) w = ((1 - e.S(28)) / 2) & 0xFF;
            item->SetLineWidth(w);
            // Moves the line from the edge of its thickness back to its middle, the reverse of
            // WriteOvdLattice. Coordinates are still doubled, so `w` is half a line width: with
            // width 4, a stored 96 becomes 100 and then 50.
            if (y1 == y2 || x1 != x2) {
                y1 += w;
                y2 += w;
            } else {
                x1 += w;
                x2 += w;
            }
            Place(item, CPoint(x1 / 2, y1 / 2), CPoint(x2 / 2, y2 / 2));
            return 1;
        }
        default: return 0;
        }
    });
    if (r != 0) return r;
    if (item->GetLineKind() == OVD_LINEKIND_USER && m_ovdType == 0) SetLineStyleLen2Aspect(item);
    return 0;
}

int CManageOvdItm::ReadLatticeLine_Mern(unsigned char* element, int* consumed, COvdItemGraph* item,
                                        OvdAttrState* state) {
    item->SetLineKind(static_cast<unsigned char>(state->LineKind));
    item->SetLineWidth(state->LineWidth);
    item->SetForColor(state->LineColor);
    item->SetEndCap(static_cast<unsigned char>(state->LineEndCap));
    item->SetStyleCount(state->LineStyleCount);
    item->SetStyleLeng(state->LineStyleLeng[0], state->LineStyleLeng[1], state->LineStyleLeng[2],
                       state->LineStyleLeng[3]);
    return WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kLineType: item->SetLineKind(static_cast<unsigned char>(LineKindOfValue(e.W(2)))); return 0;
        case kLineColour: item->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kEscape:
            if (e.Ident() == 63) ReadEscLinedef(item, const_cast<unsigned char*>(e.p), consumed, state);
            return 0;
        case kGdp: {
            if (e.Ident() != 12) return -1;
            int x1 = e.S(8), y1 = e.S(10), x2 = e.S(12), y2 = e.S(14);
            const bool same = x1 == x2 && y1 == y2;
            if (!same && x1 == x2) {
                // Gives back the six words that WriteOvdLattice_Mern takes off the far end in mode
                // 1. An even value loses 5 and then 1, so -94 becomes -99 and then -100. The
                // horizontal branch adds instead, 94 becoming 100.
                y2 -= 5;
                if (y2 % 2 != 0) y2 -= 1;
            } else if (!same && y1 == y2) {
                x2 += 5;
                if (x2 % 2 != 0) x2 += 1;
            }
            int w = (e.S(26) + 1) / 2;
            if (w == 0) w = (1 - e.S(28)) / 2;
            CPoint s(x1 / 2, -y1 / 2), t(x2 / 2, -y2 / 2);
            item->SetGraphKind(OVD_GRAPH_LINE);
            item->SetLineWidth(w);
            if (s != t) {
                // Reverses the sideways shift of WriteOvdLattice_Mern. Width 4 moves a horizontal
                // line by 2 but a vertical one by 1, so the two branches must keep their different
                // offsets.
                if (s.y == t.y) s.y += w / 2, t.y += w / 2;
                else if (s.x == t.x) s.x += w / 2 - 1, t.x += w / 2 - 1;
            }
            Place(item, s, t);
            return 1;
        }
        default: return 0;
        }
    });
}

// --- writers ---------------------------------------------------------------------------------

int CManageOvdItm::WriteEscLinedef(COvdItemGraph& item, unsigned char** out, int* written, OvdAttrState* s) {
    unsigned short l[4];
    item.GetStyleLeng(&l[0], &l[1], &l[2], &l[3]);
    // A pattern whose second pair repeats the first or is zero needs two lengths: 6, 3, 6, 3 goes
    // out as count 2 with 12 and 6.
    const bool two = (l[0] == l[2] && l[1] == l[3]) || (l[2] == 0 && l[3] == 0);
    const int count = two ? 2 : 4;
    uint16_t doubled[4];
    for (int i = 0; i < 4; ++i) doubled[i] = static_cast<uint16_t>(l[i] * 2);
    const bool same = s->LineStyleCount == count && std::equal(doubled, doubled + 4, s->LineStyleLeng);
    if (m_ovdType <= 1 && same) return 0;
    Out o{*out};
    o.W16(two ? 0x6030 : 0x6034);
    o.W16(63);
    o.W16(two ? 12 : 16);
    o.W16(0xBFFC);
    o.Zero(4);
    o.W16(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) o.W16(doubled[i]);
    s->LineStyleCount = static_cast<uint16_t>(count);
    std::copy(doubled, doubled + 4, s->LineStyleLeng);
    *out += o.n;
    *written += o.n;
    return 0;
}

namespace ovdfile {

bool WriteDefinition(COvdItemGraph& item, Out& o, bool edge, int& lastCode, uint16_t& lastWave, uint16_t& lastCount,
                     uint16_t* lastLengths) {
    const int code = DefCodeOfKind(item.GetLineKind(), edge);
    uint16_t lengths[6] = {};
    unsigned n = 0;
    if (code == 9) {
        unsigned short raw[6] = {};
        n = static_cast<unsigned>(std::clamp(item.GetLineStyleLength(raw, 6), 0, 6));
        for (unsigned i = 0; i < n; ++i) lengths[i] = static_cast<uint16_t>(raw[i] * 2);
    }
    const uint16_t wave = code == 8 ? static_cast<uint16_t>(item.GetWaveWidth() * 2) : 0;
    bool same = code == lastCode;
    // Wave width counts in the comparison for code 8 and the lengths for code 9; for other codes
    // an equal code is enough.
    if (code == 8) same = same && wave == lastWave;
    if (code == 9) same = same && n == lastCount && std::equal(lengths, lengths + 6, lastLengths);
    if (same) return false;
    // Twelve fixed bytes plus two per length. Six lengths give 24, which still fits the five-bit
    // length field added into the header word.
    const unsigned dataLength = 12 + 2 * n;
    o.W16((edge ? 0x54E0 : 0x54C0) + dataLength);
    o.W16(static_cast<unsigned>(code));
    o.W16(0);
    o.W16(wave);
    o.Zero(4);
    o.W16(code == 9 ? n : 0);
    for (unsigned i = 0; i < n; ++i) o.W16(lengths[i]);
    lastCode = code;
    lastWave = wave;
    lastCount = static_cast<uint16_t>(n);
    std::copy(lengths, lengths + 6, lastLengths);
    return true;
}

}  // namespace ovdfile

// Writes the line attributes that precede the geometry. For types 0 and 1 a value equal to the one
// in the state is left out, so the same state must be carried along in file order.
int CManageOvdItm::WriteOvdLineatr(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    Out o{out};
    const bool suppress = m_ovdType <= 1;
    const int width = item.GetLineWidth();
    if (!(suppress && width == s->LineWidth)) {
        o.W16(0x5062);
        o.W16(static_cast<unsigned>(width * 2));
        s->LineWidth = width;
    }
    if (GetEdhition() != 0) {
        // In this branch `s->LineKind` holds a definition code, in the other one a line-type
        // value. Neither is the internal kind.
        WriteDefinition(item, o, false, s->LineKind, s->LineWaveWidth, s->LineStyleCount, s->LineStyleLeng);
    } else {
        if (item.GetLineKind() == OVD_LINEKIND_USER) {
            unsigned char* at = o.At();
            int n = 0;
            WriteEscLinedef(item, &at, &n, s);
            o.n += n;
        }
        const int value = LineValueOfKind(item.GetLineKind(), false);
        if (!(suppress && value == s->LineKind)) {
            o.W16(0x5042);
            o.W16(static_cast<unsigned>(value));
            s->LineKind = value;
        }
    }
    const int colour = OvdCodeFromColor(item.GetForColor());
    if (!(suppress && colour == s->LineColor)) {
        o.W16(0x5082);
        o.B(static_cast<unsigned>(colour));
        o.B(0);
        s->LineColor = colour;
    }
    if (m_ovdType == 0 && item.GetEndCap() != s->LineEndCap) {
        o.W16(0x6026);
        o.W16(11);
        o.W16(2);
        o.W16(item.GetEndCap());
        s->LineEndCap = item.GetEndCap();
    }
    *written = o.n;
    return 0;
}

// Shorter set for lattice lines: no width, because LatticeElement carries it, no definition and no
// end cap. Repeats are dropped on other conditions than in WriteOvdLineatr: the line type for type
// 1, the colour when GetQov5Flg is 1.
int CManageOvdItm::WriteOvdLineatr25(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* s) {
    Out o{out};
    if (item.GetLineKind() == OVD_LINEKIND_USER) {
        unsigned char* at = o.At();
        int n = 0;
        WriteEscLinedef(item, &at, &n, s);
        o.n += n;
    }
    const int value = LineValueOfKind(item.GetLineKind(), true);
    if (!(m_ovdType == 1 && value == s->LineKind)) {
        o.W16(0x5042);
        o.W16(static_cast<unsigned>(value));
        s->LineKind = value;
    }
    const int colour = OvdCodeFromColor(item.GetForColor());
    if (!(GetQov5Flg() == 1 && colour == s->LineColor)) {
        o.W16(0x5082);
        o.B(static_cast<unsigned>(colour));
        o.B(0);
        s->LineColor = colour;
    }
    *written = o.n;
    return 0;
}

int CManageOvdItm::WriteOvdLine(COvdItemGraph& item, CPoint start, CPoint end, unsigned char* out, int* written,
                                OvdAttrState* s) {
    int n = 0;
    WriteOvdLineatr(item, out, &n, s);
    Out o{out, n};
    o.W16(0x4048);
    o.Pt(start);
    o.Pt(end);
    *written = o.n;
    return 0;
}

namespace {

void LatticeElement(Out& o, CPoint first, CPoint second, int width) {
    const bool flat = std::abs(first.y - second.y) < std::abs(first.x - second.x);
    o.W16(0x415F);
    o.W16(32);
    o.W16(12);
    o.W16(3);
    o.Pt(first);
    o.Pt(second);
    o.Pt(first);
    o.W16(14);
    o.W16(1);
    o.W16(0);
    o.W16(static_cast<uint16_t>(flat ? 0 : 2 * width - 1));
    o.W16(static_cast<uint16_t>(flat ? 1 - 2 * width : 0));
    o.Zero(6);
}

}  // namespace

int CManageOvdItm::WriteOvdLattice(COvdItemGraph& item, CPoint first, CPoint second, unsigned char* out, int* written,
                                   OvdAttrState* s) {
    // A lone line is moved half a width here, from its middle to its edge. Rectangle sides arrive
    // already moved by WriteOvdPattern2 and must not move twice.
    if (item.GetGraphKind() == OVD_GRAPH_LINE) {
        const int w = item.GetLineWidth();
        if (first.y == second.y || first.x != second.x) {
            first.y -= w;
            second.y -= w;
        } else {
            first.x -= w;
            second.x -= w;
        }
    }
    int n = 0;
    WriteOvdLineatr25(item, out, &n, s);
    Out o{out, n};
    LatticeElement(o, first, second, item.GetLineWidth());
    *written = o.n;
    return 0;
}

// Takes points in file words, doubled and with y upward. With both pointers null they come from
// the object; if just one is null, that end is the origin.
int CManageOvdItm::WriteOvdLattice_Mern(COvdItemGraph& item, unsigned char* out, int* written, CPoint* first,
                                        CPoint* second, OvdAttrState* s, char mode) {
    CPoint a, b;
    if (first == nullptr && second == nullptr) {
        a = CPoint(item.GetItmStrPos().x * 2, -item.GetItmStrPos().y * 2);
        b = CPoint(item.GetItmEndPos().x * 2, -item.GetItmEndPos().y * 2);
    } else {
        a = first != nullptr ? *first : CPoint();
        b = second != nullptr ? *second : CPoint();
    }
    const int w = item.GetLineWidth();
    // Mode 1 applies the edge shift and shortens the far end by six words, which
    // ReadLatticeLine_Mern reverses. WriteOvdPattern_Mern passes mode 4, having moved its sides
    // itself.
    if (mode == 1 && a != b) {
        if (a.x == b.x) {
            a.x = 2 * (a.x / 2 - (w / 2 - 1));
            b.x = 2 * (b.x / 2 - (w / 2 - 1));
            b.y += 6;
        } else if (a.y == b.y) {
            a.y = 2 * (a.y / 2 + w / 2);
            b.y = 2 * (b.y / 2 + w / 2);
            b.x -= 6;
        }
    }
    int n = 0;
    WriteOvdLineatr(item, out, &n, s);
    Out o{out, n};
    // The points are file words already: written as they are.
    LatticeElement(o, CPoint(a.x, -a.y), CPoint(b.x, -b.y), w);
    *written = o.n;
    return 0;
}

int CManageOvdItm::WriteOvdturned(unsigned char* out, int* written, CPoint first, CPoint second) {
    Out o{out};
    o.W16(0x4028);
    o.Pt(first);
    o.Pt(second);
    *written = 10;
    return 0;
}
