// Finding ruled lines, boxes and tables in a one-bit picture.
#include "detect.h"

#include "textregions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace qivocr {

namespace {

// No more segments than this are followed in one direction, so that a
// picture full of noise still ends quickly.
constexpr size_t kMaxSegments = 4000;

struct Params {
    int minLength;     // shortest line
    int maxThickness;  // thickest line
    int tolerance;     // wobble of a scanned edge
    int maxRadius;     // largest rounded corner
};

Params ParamsFor(int resolution) {
    Params p;
    p.minLength = std::max(8, resolution / 5);
    p.maxThickness = std::max(2, resolution / 20);
    p.tolerance = std::max(2, resolution / 100);
    p.maxRadius = std::max(4, resolution * 3 / 10);
    return p;
}

// The picture seen along rows (horizontal) or along columns (vertical):
// 'along' runs within a line of pixels, 'across' from line to line.
struct View {
    const tagOCRIMAGE& image;
    bool vertical;
    int AlongSize() const { return vertical ? image.height : image.width; }
    int AcrossSize() const { return vertical ? image.width : image.height; }
    bool Ink(int along, int across) const {
        int x = vertical ? across : along, y = vertical ? along : across;
        const uint8_t byte =
            image.bits[static_cast<size_t>(y) * image.bytesPerRow + static_cast<size_t>(x >> 3)];
        return ((byte >> (7 - (x & 7))) & 1) != 0;
    }
};

struct Segment {
    int from, to;     // along, inclusive
    int first, last;  // across, inclusive
};

// Runs of ink of at least minLength along one line of pixels.
void Runs(const View& view, int across, int minLength, std::vector<std::pair<int, int>>& runs) {
    runs.clear();
    const int n = view.AlongSize();
    int start = -1;
    for (int a = 0; a <= n; ++a) {
        bool ink = a < n && view.Ink(a, across);
        if (ink && start < 0) start = a;
        if (!ink && start >= 0) {
            if (a - start >= minLength) runs.emplace_back(start, a - 1);
            start = -1;
        }
    }
}

// Two pieces of one line that lie side by side, the shorter within the
// longer. Where a rounded corner lengthens the inner rows of a line, the
// shorter stops short of both ends by about as much: the line is the length
// they share, its straight part. Where a line on a straightened page steps
// by a pixel, the shorter is a stretch of one edge row ending anywhere: the
// line is the longer one.
Segment SideBySide(const Segment& s, const Segment& t, int tolerance) {
    const Segment& longer = s.to - s.from >= t.to - t.from ? s : t;
    const Segment& shorter = &longer == &s ? t : s;
    const int insetFrom = shorter.from - longer.from, insetTo = longer.to - shorter.to;
    const int first = std::min(s.first, t.first), last = std::max(s.last, t.last);
    if (std::abs(insetFrom - insetTo) <= 2 * tolerance)
        return {std::max(s.from, t.from), std::min(s.to, t.to), first, last};
    return {std::min(s.from, t.from), std::max(s.to, t.to), first, last};
}

std::vector<Segment> MergeNeighbours(std::vector<Segment> segments, int tolerance) {
    std::sort(segments.begin(), segments.end(),
              [](const Segment& a, const Segment& b) { return a.first < b.first; });
    std::vector<Segment> out;
    std::vector<bool> merged(segments.size(), false);
    for (size_t i = 0; i < segments.size(); ++i) {
        if (merged[i]) continue;
        Segment s = segments[i];
        for (size_t j = i + 1; j < segments.size() && segments[j].first <= s.last + 1; ++j) {
            const Segment& t = segments[j];
            int shared = std::min(s.to, t.to) - std::max(s.from, t.from) + 1;
            int shorter = std::min(s.to - s.from, t.to - t.from) + 1;
            if (merged[j] || shared * 2 < shorter) continue;
            s = SideBySide(s, t, tolerance);
            merged[j] = true;
        }
        out.push_back(s);
    }
    return out;
}

// A line a little off the rows (a page not quite straight) is traced as
// pieces end to end, each a row or two beside the last: they become one
// line, as thick as its thickest piece.
struct Traced {
    Segment extent;
    int thickness;
};

std::vector<Traced> Chain(std::vector<Segment> pieces, const Params& p) {
    std::sort(pieces.begin(), pieces.end(),
              [](const Segment& a, const Segment& b) { return a.from < b.from; });
    std::vector<Traced> out;
    std::vector<bool> used(pieces.size(), false);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (used[i]) continue;
        Traced line{pieces[i], pieces[i].last - pieces[i].first + 1};
        Segment end = pieces[i];  // the piece the line ends with
        for (size_t j = i + 1; j < pieces.size() && pieces[j].from <= line.extent.to + p.tolerance; ++j) {
            const Segment& t = pieces[j];
            if (used[j] || t.to <= end.to) continue;
            // Beside the line's last piece, across within a pixel of it.
            if (t.first > end.last + 1 || t.last < end.first - 1) continue;
            used[j] = true;
            line.extent.to = t.to;
            line.extent.first = std::min(line.extent.first, t.first);
            line.extent.last = std::max(line.extent.last, t.last);
            line.thickness = std::max(line.thickness, t.last - t.first + 1);
            end = t;
        }
        out.push_back(line);
    }
    return out;
}

std::vector<Segment> Thin(const std::vector<Segment>& segments, const Params& p) {
    std::vector<Segment> out;
    for (const Segment& s : segments)
        if (s.last - s.first + 1 <= p.maxThickness) out.push_back(s);
    return out;
}

// Follows runs from line to line into segments; keeps those thin enough.
std::vector<Traced> Segments(const View& view, const Params& p) {
    std::vector<Segment> done, open, next;
    std::vector<std::pair<int, int>> runs;
    auto close = [&](const Segment& s) {
        if (done.size() < kMaxSegments) done.push_back(s);
    };
    for (int c = 0; c < view.AcrossSize(); ++c) {
        Runs(view, c, p.minLength, runs);
        next.clear();
        std::vector<bool> taken(open.size(), false);
        for (const auto& run : runs) {
            bool joined = false;
            for (size_t i = 0; i < open.size() && !joined; ++i) {
                Segment& s = open[i];
                if (taken[i] || std::abs(s.from - run.first) > p.tolerance ||
                    std::abs(s.to - run.second) > p.tolerance)
                    continue;
                taken[i] = true;
                joined = true;
                next.push_back({std::min(s.from, run.first), std::max(s.to, run.second), s.first, c});
            }
            if (!joined && next.size() < kMaxSegments) next.push_back({run.first, run.second, c, c});
        }
        for (size_t i = 0; i < open.size(); ++i)
            if (!taken[i]) close(open[i]);
        open.swap(next);
    }
    for (const Segment& s : open) close(s);
    return Chain(Thin(MergeNeighbours(done, p.tolerance), p), p);
}

Line ToLine(const Traced& t, bool vertical) {
    const Segment& s = t.extent;
    Line l;
    l.vertical = vertical;
    l.thickness = t.thickness;
    if (vertical) {
        l.x0 = s.first, l.x1 = s.last, l.y0 = s.from, l.y1 = s.to;
    } else {
        l.x0 = s.from, l.x1 = s.to, l.y0 = s.first, l.y1 = s.last;
    }
    return l;
}

int CentreX(const Line& l) { return (l.x0 + l.x1) / 2; }
int CentreY(const Line& l) { return (l.y0 + l.y1) / 2; }

// A horizontal line h that closes the side between verticals a and b at
// their top (top true) or bottom end; the corner gap it leaves, or -1.
int ClosingGap(const Line& h, const Line& a, const Line& b, bool top, const Params& p) {
    int slack = p.tolerance + std::max(a.thickness, h.thickness);
    int gapLeft = h.x0 - a.x0, gapRight = b.x1 - h.x1;
    int gapUp = top ? a.y0 - h.y0 : h.y1 - a.y1;
    int lo = -slack, hi = p.maxRadius;
    if (gapLeft < lo || gapLeft > hi || gapRight < lo || gapRight > hi || gapUp < lo || gapUp > hi) return -1;
    if (std::abs(gapLeft - gapRight) > 2 * slack || std::abs(gapLeft - gapUp) > 2 * slack) return -1;
    int gap = (std::max(gapLeft, 0) + std::max(gapRight, 0) + std::max(gapUp, 0)) / 3;
    return gap <= slack ? 0 : gap;
}

// A line stops where the arc of a rounded corner leaves it by more than
// about a pixel, which is short of where the arc begins: for radius r the
// gap g is r - sqrt(2r). Solved for r.
int RadiusOfGap(int gap) {
    if (gap <= 0) return 0;
    double s = (std::sqrt(2.0) + std::sqrt(2.0 + 4.0 * gap)) / 2.0;
    return static_cast<int>(s * s + 0.5);
}

// The first index of lines (sorted by y0) whose y0 is at least y.
size_t FirstFrom(const std::vector<Line>& lines, int y) {
    return static_cast<size_t>(
        std::lower_bound(lines.begin(), lines.end(), y, [](const Line& l, int v) { return l.y0 < v; }) -
        lines.begin());
}

// The first unused horizontal line with y0 in [from, to] that closes a and b
// at their top or bottom; its index (or -1) and the corner gap it leaves.
int Closing(const std::vector<Line>& horizontal, const std::vector<bool>& used, const Line& a, const Line& b,
            bool top, int from, int to, const Params& p, int& gap) {
    for (size_t k = FirstFrom(horizontal, from); k < horizontal.size() && horizontal[k].y0 <= to; ++k) {
        if (used[k]) continue;
        int g = ClosingGap(horizontal[k], a, b, top, p);
        if (g >= 0) {
            gap = g;
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Both lists sorted by y0, so that the candidates of each corner are a short
// stretch of them and a picture with many lines still ends quickly.
void FindBoxes(std::vector<Line>& horizontal, std::vector<Line>& vertical, const Params& p,
               std::vector<Box>& boxes) {
    auto byTop = [](const Line& l, const Line& m) { return l.y0 < m.y0 || (l.y0 == m.y0 && l.x0 < m.x0); };
    std::sort(horizontal.begin(), horizontal.end(), byTop);
    std::sort(vertical.begin(), vertical.end(), byTop);
    std::vector<bool> usedH(horizontal.size(), false), usedV(vertical.size(), false);
    const int slack = p.tolerance + p.maxThickness;
    for (size_t i = 0; i < vertical.size(); ++i) {
        const Line& a = vertical[i];
        for (size_t j = FirstFrom(vertical, a.y0 - slack); j < vertical.size() && !usedV[i]; ++j) {
            const Line& b = vertical[j];
            if (b.y0 > a.y0 + slack) break;
            if (usedV[j] || CentreX(b) <= CentreX(a) + p.minLength / 2) continue;
            if (std::abs(a.y1 - b.y1) > slack) continue;
            int topGap = 0, bottomGap = 0;
            int top = Closing(horizontal, usedH, a, b, true, a.y0 - p.maxRadius, a.y0 + slack, p, topGap);
            if (top < 0) continue;
            usedH[static_cast<size_t>(top)] = true;  // not the bottom as well
            int bottom = Closing(horizontal, usedH, a, b, false, a.y1 - slack - p.maxThickness,
                                 a.y1 + p.maxRadius, p, bottomGap);
            usedH[static_cast<size_t>(top)] = false;
            if (bottom < 0) continue;
            const Line& t = horizontal[static_cast<size_t>(top)];
            const Line& u = horizontal[static_cast<size_t>(bottom)];
            if (CentreY(t) >= CentreY(u)) continue;
            Box box;
            box.x0 = CentreX(a), box.x1 = CentreX(b), box.y0 = CentreY(t), box.y1 = CentreY(u);
            box.thickness = std::max({a.thickness, b.thickness, t.thickness, u.thickness});
            box.radius = RadiusOfGap((topGap + bottomGap) / 2);
            boxes.push_back(box);
            usedV[i] = usedV[j] = true;
            usedH[static_cast<size_t>(top)] = usedH[static_cast<size_t>(bottom)] = true;
        }
    }
    auto keep = [](std::vector<Line>& lines, const std::vector<bool>& used) {
        std::vector<Line> rest;
        for (size_t i = 0; i < lines.size(); ++i)
            if (!used[i]) rest.push_back(lines[i]);
        lines.swap(rest);
    };
    keep(horizontal, usedH);
    keep(vertical, usedV);
}

struct Extent {
    int x0, y0, x1, y1;
};

bool Touch(const Extent& a, const Extent& b, int slack) {
    return a.x0 <= b.x1 + slack && b.x0 <= a.x1 + slack && a.y0 <= b.y1 + slack && b.y0 <= a.y1 + slack;
}

// The group's first member, halving the path on the way.
int Root(std::vector<int>& parent, int i) {
    auto at = [&](int k) -> int& { return parent[static_cast<size_t>(k)]; };
    while (at(i) != i) i = at(i) = at(at(i));
    return i;
}

void FindTables(Detection& d, const Params& p) {
    std::vector<Extent> extents;
    for (const Line& l : d.lines) extents.push_back({l.x0, l.y0, l.x1, l.y1});
    for (const Box& b : d.boxes) extents.push_back({b.x0, b.y0, b.x1, b.y1});
    std::vector<int> parent(extents.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t i = 0; i < extents.size(); ++i)
        for (size_t j = i + 1; j < extents.size(); ++j)
            if (Touch(extents[i], extents[j], p.tolerance + p.maxThickness))
                parent[static_cast<size_t>(Root(parent, static_cast<int>(i)))] =
                    Root(parent, static_cast<int>(j));
    std::vector<int> tableOf(extents.size(), -1);
    for (size_t i = 0; i < extents.size(); ++i) {
        int r = Root(parent, static_cast<int>(i));
        if (tableOf[static_cast<size_t>(r)] < 0) {
            tableOf[static_cast<size_t>(r)] = static_cast<int>(d.tables.size());
            d.tables.push_back({extents[i].x0, extents[i].y0, extents[i].x1, extents[i].y1});
        }
        int t = tableOf[static_cast<size_t>(r)];
        Table& table = d.tables[static_cast<size_t>(t)];
        table.x0 = std::min(table.x0, extents[i].x0), table.y0 = std::min(table.y0, extents[i].y0);
        table.x1 = std::max(table.x1, extents[i].x1), table.y1 = std::max(table.y1, extents[i].y1);
        if (i < d.lines.size()) {
            Line& l = d.lines[i];
            l.table = t;
            ++table.lines;
            ++(l.vertical ? table.columns : table.rows);
        } else {
            d.boxes[i - d.lines.size()].table = t;
            ++table.boxes;
        }
    }
}

void Put16(unsigned char* out, int value) {
    unsigned v = static_cast<unsigned>(std::clamp(value, 0, 0xFFFF));
    out[0] = static_cast<unsigned char>(v & 0xFF);
    out[1] = static_cast<unsigned char>(v >> 8);
}

int Get16(const unsigned char* in) { return in[0] | (in[1] << 8); }

}  // namespace

bool ImageUsable(const tagOCRIMAGE& image) {
    return image.bits != nullptr && image.width > 0 && image.height > 0 && image.rows == image.height &&
           static_cast<int>(image.bytesPerRow) * 8 >= image.width;
}

bool Detect(const tagOCRIMAGE& image, Detection& out) {
    out = Detection();
    if (!ImageUsable(image)) return false;
    Params p = ParamsFor(image.resolution == 0 ? 400 : image.resolution);
    // Lines are traced in what is left when the text is taken away, so that
    // no stroke of a letter becomes a line.
    const TextLayout layout = FindTextLayout(image);
    const tagOCRIMAGE rest = WithBits(image, layout.otherInk);
    std::vector<Line> horizontal, vertical;
    for (const Traced& t : Segments(View{rest, false}, p)) horizontal.push_back(ToLine(t, false));
    for (const Traced& t : Segments(View{rest, true}, p)) vertical.push_back(ToLine(t, true));
    FindBoxes(horizontal, vertical, p, out.boxes);
    out.lines = horizontal;
    out.lines.insert(out.lines.end(), vertical.begin(), vertical.end());
    FindTables(out, p);
    return true;
}

void EncodeLine(const Line& line, unsigned char out[QIVOCR_LINE_SIZE]) {
    std::fill(out, out + QIVOCR_LINE_SIZE, 0);
    Put16(out + 0, line.x0), Put16(out + 2, line.y0), Put16(out + 4, line.x1), Put16(out + 6, line.y1);
    Put16(out + 8, line.thickness), Put16(out + 10, line.vertical ? 1 : 0);
    Put16(out + 12, line.table < 0 ? 0xFFFF : line.table);
}

void EncodeBox(const Box& box, unsigned char out[QIVOCR_BOX_SIZE]) {
    Put16(out + 0, box.x0), Put16(out + 2, box.y0), Put16(out + 4, box.x1), Put16(out + 6, box.y1);
    Put16(out + 8, box.thickness), Put16(out + 10, box.radius);
}

void EncodeTable(const Table& table, unsigned char out[QIVOCR_TABLE_SIZE]) {
    std::fill(out, out + QIVOCR_TABLE_SIZE, 0);
    Put16(out + 0, table.x0), Put16(out + 2, table.y0), Put16(out + 4, table.x1), Put16(out + 6, table.y1);
    Put16(out + 8, table.lines), Put16(out + 10, table.boxes), Put16(out + 12, table.rows);
    Put16(out + 14, table.columns);
}

Line DecodeLine(const unsigned char in[QIVOCR_LINE_SIZE]) {
    Line l;
    l.x0 = Get16(in), l.y0 = Get16(in + 2), l.x1 = Get16(in + 4), l.y1 = Get16(in + 6);
    l.thickness = Get16(in + 8), l.vertical = Get16(in + 10) != 0;
    int t = Get16(in + 12);
    l.table = t == 0xFFFF ? -1 : t;
    return l;
}

Box DecodeBox(const unsigned char in[QIVOCR_BOX_SIZE]) {
    Box b;
    b.x0 = Get16(in), b.y0 = Get16(in + 2), b.x1 = Get16(in + 4), b.y1 = Get16(in + 6);
    b.thickness = Get16(in + 8), b.radius = Get16(in + 10);
    return b;
}

}  // namespace qivocr
