// Regions of printed text in a one-bit picture, from its connected pieces.
#include "textregions.h"

#include <algorithm>
#include <numeric>

#include "detect.h"

namespace qivocr {

namespace {

// Bounds that keep a picture full of noise quick: beyond this many runs of
// ink the picture is taken to hold no text; beyond this many comparisons of
// neighbours no more glyphs are joined.
constexpr size_t kMaxRuns = 4'000'000;
constexpr size_t kMaxComparisons = 40'000'000;

struct Run {
    int y, x0, x1;  // inclusive
    int piece;      // index of the run, then of its piece's first run
};

struct Piece {
    int x0, y0, x1, y1;
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
};

struct Sizes {
    int maxGlyph;   // the largest letter, either way
    int thickness;  // the thickest ruled line
    int minLength;  // the shortest ruled line
    int minText;    // the lowest region that is text and not a speck
};

Sizes SizesFor(int resolution) {
    return {resolution * 3 / 4, std::max(2, resolution / 20), std::max(8, resolution / 5),
            std::max(3, resolution / 25)};
}

int Root(std::vector<int>& parent, int i) {
    auto at = [&](int k) -> int& { return parent[static_cast<size_t>(k)]; };
    while (at(i) != i) i = at(i) = at(at(i));
    return i;
}

void Join(std::vector<int>& parent, int a, int b) {
    a = Root(parent, a), b = Root(parent, b);
    if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
}

bool InkAt(const tagOCRIMAGE& image, int x, int y) {
    const uint8_t byte = image.bits[static_cast<size_t>(y) * image.bytesPerRow + static_cast<size_t>(x >> 3)];
    return ((byte >> (7 - (x & 7))) & 1) != 0;
}

// The runs of ink, row by row, each joined to the runs of the row above that
// touch it (across a corner too); false when there are too many.
bool Runs(const tagOCRIMAGE& image, std::vector<Run>& runs, std::vector<int>& parent) {
    size_t above = 0, aboveEnd = 0;
    for (int y = 0; y < image.height; ++y) {
        const size_t rowStart = runs.size();
        for (int x = 0; x < image.width;) {
            if (!InkAt(image, x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < image.width && InkAt(image, end + 1, y)) ++end;
            if (runs.size() >= kMaxRuns) return false;
            const int index = static_cast<int>(runs.size());
            runs.push_back({y, x, end, index});
            parent.push_back(index);
            while (above < aboveEnd && runs[above].x1 < x - 1) ++above;
            for (size_t k = above; k < aboveEnd && runs[k].x0 <= end + 1; ++k)
                Join(parent, runs[k].piece, index);
            x = end + 1;
        }
        above = rowStart;
        aboveEnd = runs.size();
    }
    return true;
}

// Two glyphs of one line of text: apart by less than about half the taller
// one's height along the line, and overlapping or nearly so across it.
bool Near(const Piece& a, const Piece& b) {
    const int h = std::max(a.Height(), b.Height());
    const int gapX = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
    const int gapY = std::max(a.y0, b.y0) - std::min(a.y1, b.y1);
    return gapX * 5 <= h * 3 && gapY * 4 <= h;
}

bool IsBar(const Piece& p, const Sizes& s) {
    return std::min(p.Width(), p.Height()) <= s.thickness && std::max(p.Width(), p.Height()) >= s.minLength;
}

// Joins the glyphs (indices into pieces) that stand near one another.
void JoinNeighbours(const std::vector<Piece>& pieces, std::vector<int> glyphs, const Sizes& s,
                    std::vector<int>& group) {
    std::sort(glyphs.begin(), glyphs.end(), [&](int a, int b) {
        return pieces[static_cast<size_t>(a)].x0 < pieces[static_cast<size_t>(b)].x0;
    });
    size_t comparisons = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Piece& a = pieces[static_cast<size_t>(glyphs[i])];
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const Piece& b = pieces[static_cast<size_t>(glyphs[j])];
            if (b.x0 > a.x1 + s.maxGlyph || ++comparisons > kMaxComparisons) break;
            if (Near(a, b)) Join(group, glyphs[i], glyphs[j]);
        }
    }
}

// A bar is a letter when it stands near a group of glyphs and is no longer
// than the group is high ("I", "l", "一"); its group, or -1.
int GroupOfBar(const Piece& bar, const std::vector<Piece>& groups) {
    const int length = std::max(bar.Width(), bar.Height());
    for (size_t g = 0; g < groups.size(); ++g)
        if (length * 10 <= groups[g].Height() * 13 && Near(bar, groups[g])) return static_cast<int>(g);
    return -1;
}

void Grow(Piece& into, const Piece& p) {
    into.x0 = std::min(into.x0, p.x0), into.y0 = std::min(into.y0, p.y0);
    into.x1 = std::max(into.x1, p.x1), into.y1 = std::max(into.y1, p.y1);
}

void SetRun(std::vector<uint8_t>& bits, const tagOCRIMAGE& image, const Run& r) {
    for (int x = r.x0; x <= r.x1; ++x)
        bits[static_cast<size_t>(r.y) * image.bytesPerRow + static_cast<size_t>(x >> 3)] |=
            static_cast<uint8_t>(0x80 >> (x & 7));
}

}  // namespace

tagOCRIMAGE WithBits(const tagOCRIMAGE& image, const std::vector<uint8_t>& bits) {
    tagOCRIMAGE copy = image;
    copy.bits = bits.data();
    return copy;
}

TextLayout FindTextLayout(const tagOCRIMAGE& image) {
    TextLayout out;
    if (!ImageUsable(image)) return out;
    const size_t size = static_cast<size_t>(image.bytesPerRow) * image.height;
    out.textInk.assign(size, 0);
    out.otherInk.assign(image.bits, image.bits + size);
    const Sizes s = SizesFor(image.resolution == 0 ? 400 : image.resolution);
    std::vector<Run> runs;
    std::vector<int> parent;
    if (!Runs(image, runs, parent)) return out;
    // Pieces, each under the index of its first run.
    std::vector<Piece> pieces(runs.size());
    std::vector<int> roots;
    for (size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        r.piece = Root(parent, static_cast<int>(i));
        Piece& p = pieces[static_cast<size_t>(r.piece)];
        if (r.piece == static_cast<int>(i)) {
            p = {r.x0, r.y, r.x1, r.y};
            roots.push_back(r.piece);
        } else {
            Grow(p, {r.x0, r.y, r.x1, r.y});
        }
    }
    std::vector<int> glyphs, bars;
    for (int r : roots) {
        const Piece& p = pieces[static_cast<size_t>(r)];
        if (p.Width() > s.maxGlyph || p.Height() > s.maxGlyph) continue;
        (IsBar(p, s) ? bars : glyphs).push_back(r);
    }
    std::vector<int> group(pieces.size());
    std::iota(group.begin(), group.end(), 0);
    JoinNeighbours(pieces, glyphs, s, group);
    // The groups of glyphs, then the bars that are letters of them.
    std::vector<int> regionOf(pieces.size(), -1);
    std::vector<Piece> regions;
    for (int g : glyphs) {
        const int root = Root(group, g);
        int& at = regionOf[static_cast<size_t>(root)];
        if (at < 0) {
            at = static_cast<int>(regions.size());
            regions.push_back(pieces[static_cast<size_t>(g)]);
        }
        Grow(regions[static_cast<size_t>(at)], pieces[static_cast<size_t>(g)]);
        regionOf[static_cast<size_t>(g)] = at;
    }
    for (int b : bars) {
        const int at = GroupOfBar(pieces[static_cast<size_t>(b)], regions);
        if (at < 0) continue;
        regionOf[static_cast<size_t>(b)] = at;
        Grow(regions[static_cast<size_t>(at)], pieces[static_cast<size_t>(b)]);
    }
    // Specks are no text; what is left is.
    std::vector<bool> text(regions.size());
    for (size_t i = 0; i < regions.size(); ++i) text[i] = regions[i].Height() >= s.minText;
    std::fill(out.otherInk.begin(), out.otherInk.end(), 0);
    for (const Run& r : runs) {
        const int at = regionOf[static_cast<size_t>(r.piece)];
        SetRun(at >= 0 && text[static_cast<size_t>(at)] ? out.textInk : out.otherInk, image, r);
    }
    for (size_t i = 0; i < regions.size(); ++i)
        if (text[i]) out.regions.push_back({regions[i].x0, regions[i].y0, regions[i].x1, regions[i].y1});
    std::sort(out.regions.begin(), out.regions.end(), [](const TextRegion& a, const TextRegion& b) {
        return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    return out;
}

}  // namespace qivocr
