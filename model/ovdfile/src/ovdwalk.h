// The body an overlay reader walks: its bounds and the extent of each image
// element whose partitions were joined. Private to the overlay file layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

struct OvdWalk {
    unsigned char* base = nullptr;  // the file image (header at 0, body at 384)
    unsigned char* end = nullptr;   // one past the last byte of the body
    std::map<size_t, size_t> joined;  // offset from base -> joined length
    uint8_t remap[16] = {};           // file codes 2 to 17 moved to custom colours
    int dropped = 0;                  // objects the walk stepped over
};

#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdline.h"

namespace ovdfile {

// Walks the elements of one object from p: take(e) answers 0 to go on, 1
// after the element that ends the object, or a negative result that leaves
// the element uncounted. Every element's length is added to *consumed.
// Reaching the end picture first refuses the object (-1): its elements are
// then stepped over one by one.
template <class Take>
int WalkElements(CManageOvdItm& m, unsigned char* p, int* consumed, Take take) {
    for (;;) {
        unsigned short code = 0;
        unsigned long length = 0;
        const int r = m.Readclassid(p, &code, &length);
        if (r == kSegmentHeader) {
            p += length;
            *consumed += static_cast<int>(length);
            continue;
        }
        if (r != 0) return r;
        if (code == kEndPicture) return -1;
        Elem e{p, length, code};
        const int t = take(e);
        if (t < 0) return t;
        *consumed += static_cast<int>(length);
        p += length;
        if (t == 1) return 0;
    }
}

// An x coordinate by the reading rule: below the threshold unsigned, from it
// on a negative position. A y coordinate: negated, unsigned, halved.
inline int ReadX(CManageOvdItm& m, uint16_t u) {
    const uint16_t threshold = static_cast<uint16_t>(m.GetOvdChkPosUnder0());
    return u < threshold ? u / 2 : static_cast<int16_t>(u) / 2;
}
inline int ReadY(uint16_t raw) { return static_cast<uint16_t>(-raw) >> 1; }

// Colour number of a file code, through the remapping of a file whose
// colours moved to custom slots.
inline int ColourOf(const OvdAttrState* s, unsigned code) {
    if (code >= 2 && code <= 17 && s->ColorRemap[code - 2] != 0) code = s->ColorRemap[code - 2];
    return OvdColorFromCode(static_cast<int>(code));
}

// Line kind of a line-type value, and back.
int LineKindOfValue(uint16_t value);
uint16_t LineValueOfKind(int kind, bool chainForFive);
// Definition code of a line kind (edge: kind 12 writes 0), and back.
int DefCodeOfKind(int kind, bool edge);
int KindOfDefCode(int code, bool edge);

// Appends bytes to an output run.
struct Out {
    unsigned char* p;
    int n = 0;
    unsigned char* At() { return p + n; }
    void W16(unsigned v) {
        Put16(p + n, v);
        n += 2;
    }
    void W32(uint32_t v) {
        Put32(p + n, v);
        n += 4;
    }
    void B(unsigned v) { p[n++] = static_cast<unsigned char>(v); }
    void Pt(CPoint pt) {
        OvdPutPoint(pt, p + n);
        n += 4;
    }
    void Zero(int count) {
        for (int i = 0; i < count; ++i) p[n++] = 0;
    }
};

// The line- or edge-type definition element; false (nothing written) when
// it repeats the last one written.
bool WriteDefinition(COvdItemGraph& item, Out& o, bool edge, int& lastCode, uint16_t& lastWave, uint16_t& lastCount,
                     uint16_t* lastLengths);

}  // namespace ovdfile
