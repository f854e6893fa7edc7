// Styled lines, rectangles and ellipses.
//
// Every outline is turned into runs of points (a polyline, closed or open)
// and stroked with a pen of the record's kind; double lines are two runs at
// a third of the width on either side, waves a resampled run. Fills paint the
// closed outline as a polygon without a pen.
#include "qivvector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "plat/dc.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct PointF {
    double x, y;
};

// A piece of outline: consecutive points, closed when its last point joins
// its first.
struct Run {
    std::vector<PointF> points;
    bool closed = false;
};

// An outline that can be moved outwards (positive) or inwards by a distance,
// as double lines need.
using Outline = std::function<std::vector<Run>(double offset)>;

// --- shading patterns -----------------------------------------------------------------------

const BYTE kShades[17][8] = {
    {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF},
    {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}, {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},
    {0x55, 0xAA, 0x55, 0xBB, 0x55, 0xAA, 0x55, 0xBB}, {0x55, 0xAB, 0x55, 0xAA, 0x55, 0xBA, 0x55, 0xAA},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, {0x22, 0x55, 0x88, 0x55, 0x22, 0x55, 0x88, 0x55},
    {0x22, 0x55, 0x88, 0x55, 0x22, 0x55, 0x88, 0x55}, {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44},
    {0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11}, {0x00, 0x10, 0x00, 0x01, 0x00, 0x10, 0x00, 0x01},
    {0x00, 0x40, 0x00, 0x10, 0x00, 0x04, 0x00, 0x01}, {0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
};

// --- pens -----------------------------------------------------------------------------------

// The dash pattern of a kind, in logical units, for a line of width w.
std::vector<DWORD> DashesOf(const FOEXTLINE& line, LONG w) {
    // Patterns scale with the width but stay visible for hairlines: a unit
    // of at least a point (10 units).
    DWORD u = static_cast<DWORD>(std::max<LONG>(w, 10));
    switch (line.kind) {
    case FOLINE_DASH: return {6 * u, 3 * u};
    case FOLINE_DOT: return {u, u};
    case FOLINE_DASHDOT: return {6 * u, 2 * u, u, 2 * u};
    case FOLINE_DASHDOTDOT: return {6 * u, 2 * u, u, 2 * u, u, 2 * u};
    case FOLINE_SPARSEDOT: return {u, 3 * u};
    case FOLINE_USER: {
        std::vector<DWORD> out;
        LONG n = std::clamp<LONG>(line.dashCount, 0, 6) & ~1L;
        for (LONG i = 0; i < n; ++i) out.push_back(static_cast<DWORD>(std::max<LONG>(line.dash[i], 1)));
        return out;
    }
    default: return {};
    }
}

DWORD CapStyle(LONG cap) {
    switch (cap) {
    case FOCAP_SQUARE: return PS_ENDCAP_SQUARE;
    case FOCAP_FLAT: return PS_ENDCAP_FLAT;
    default: return PS_ENDCAP_ROUND;
    }
}

// Device units per logical unit across.
double DevicePerLogical(HDC hdc) {
    POINT p[2] = {{0, 0}, {10000, 0}};
    LPtoDP(hdc, p, 2);
    return std::fabs(double(p[1].x - p[0].x)) / 10000.0;
}

HPEN MakePen(HDC hdc, const FOEXTLINE& line, LONG width) {
    LOGBRUSH brush{BS_SOLID, line.color, 0};
    std::vector<DWORD> dashes = DashesOf(line, width);
    // A pen no wider than one pixel of a raster device takes its dash lengths
    // in pixels there; give them in pixels so that the pattern keeps its size.
    double scale = DevicePerLogical(hdc);
    int technology = GetDeviceCaps(hdc, TECHNOLOGY);
    if (std::floor(width * scale + 0.5) <= 1.0 &&
        (technology == DT_RASDISPLAY || technology == DT_RASPRINTER)) {
        for (DWORD& d : dashes) d = static_cast<DWORD>(std::max(1.0, std::round(d * scale)));
    }
    // Dashes keep their lengths: their ends are flat whatever the cap.
    DWORD cap = dashes.empty() ? CapStyle(line.cap) : PS_ENDCAP_FLAT;
    DWORD style = PS_GEOMETRIC | cap | PS_JOIN_MITER | (dashes.empty() ? PS_SOLID : PS_USERSTYLE);
    return ExtCreatePen(style, static_cast<DWORD>(width), &brush, static_cast<DWORD>(dashes.size()),
                        dashes.empty() ? nullptr : dashes.data());
}

// --- geometry -------------------------------------------------------------------------------

std::vector<POINT> ToPoints(const Run& run) {
    std::vector<POINT> out;
    out.reserve(run.points.size() + 1);
    for (const PointF& p : run.points) {
        POINT q{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
        if (out.empty() || q.x != out.back().x || q.y != out.back().y) out.push_back(q);
    }
    if (run.closed && !out.empty()) out.push_back(out.front());
    return out;
}

// Quarter arc from angle a0 to a1 (radians, y down) around (cx, cy).
void AddArc(std::vector<PointF>& out, double cx, double cy, double rx, double ry, double a0, double a1) {
    int steps = std::clamp(static_cast<int>(std::max(rx, ry) / 8), 4, 90);
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

// The outline of a rectangle with rounded corners and open sides, grown by
// 'offset'. Pieces of an open side are left out; the rest is one closed run
// or several open runs.
std::vector<Run> RectRuns(double l, double t, double r, double b, const FOEXTFORM& form, double offset,
                          bool forFill) {
    l -= offset, t -= offset, r += offset, b += offset;
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    double halfW = (r - l) / 2, halfH = (b - t) / 2;
    auto radius = [&](WORD v) {
        double rr = v > 0 ? std::max(0.0, v + offset) : 0.0;
        return std::min({rr, halfW, halfH});
    };
    double rLT = radius(form.roundLeftTop), rRT = radius(form.roundRightTop);
    double rRB = radius(form.roundRightBottom), rLB = radius(form.roundLeftBottom);
    // Pieces clockwise from the top-left corner: top, right-top corner,
    // right, right-bottom corner, bottom, left-bottom corner, left, left-top
    // corner. A corner belongs to no side; sides carry their open bit.
    struct Piece {
        std::vector<PointF> points;
        LONG openBit;
    };
    std::vector<Piece> pieces(8);
    pieces[0] = {{{l + rLT, t}, {r - rRT, t}}, FOFORM_OPEN_TOP};
    AddArc(pieces[1].points, r - rRT, t + rRT, rRT, rRT, -kPi / 2, 0);
    pieces[2] = {{{r, t + rRT}, {r, b - rRB}}, FOFORM_OPEN_RIGHT};
    AddArc(pieces[3].points, r - rRB, b - rRB, rRB, rRB, 0, kPi / 2);
    pieces[4] = {{{r - rRB, b}, {l + rLB, b}}, FOFORM_OPEN_BOTTOM};
    AddArc(pieces[5].points, l + rLB, b - rLB, rLB, rLB, kPi / 2, kPi);
    pieces[6] = {{{l, b - rLB}, {l, t + rLT}}, FOFORM_OPEN_LEFT};
    AddArc(pieces[7].points, l + rLT, t + rLT, rLT, rLT, kPi, 3 * kPi / 2);

    LONG open = forFill ? 0 : (form.form & 0xF);
    if (open == 0) {
        Run run;
        run.closed = true;
        for (const Piece& p : pieces) run.points.insert(run.points.end(), p.points.begin(), p.points.end());
        return {run};
    }
    // Start right after an open side, so that every run is unbroken.
    int start = 0;
    for (int i = 0; i < 8; ++i)
        if (pieces[i].openBit & open) start = (i + 1) % 8;
    std::vector<Run> runs;
    Run current;
    for (int k = 0; k < 8; ++k) {
        const Piece& p = pieces[(start + k) % 8];
        if (p.openBit & open) {
            if (current.points.size() > 1) runs.push_back(current);
            current = Run{};
            continue;
        }
        current.points.insert(current.points.end(), p.points.begin(), p.points.end());
    }
    if (current.points.size() > 1) runs.push_back(current);
    return runs;
}

std::vector<Run> EllipseRuns(double cx, double cy, double rx, double ry, double offset) {
    rx = std::max(0.0, std::fabs(rx) + offset);
    ry = std::max(0.0, std::fabs(ry) + offset);
    Run run;
    run.closed = true;
    int steps = std::clamp(static_cast<int>((rx + ry) / 4), 16, 720);
    for (int i = 0; i < steps; ++i) {
        double a = 2 * kPi * i / steps;
        run.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return {run};
}

// A run turned into a wave of the given height (crest to trough) along it.
Run WaveRun(const Run& run, double height) {
    Run out;
    out.closed = false;
    std::vector<PointF> pts = run.points;
    if (run.closed && !pts.empty()) pts.push_back(pts.front());
    double amplitude = height / 2, wavelength = std::max(2.0 * height, 8.0);
    double step = wavelength / 16, travelled = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double dx = pts[i + 1].x - pts[i].x, dy = pts[i + 1].y - pts[i].y;
        double len = std::hypot(dx, dy);
        if (len <= 0) continue;
        double nx = -dy / len, ny = dx / len;
        for (double s = 0; s < len; s += step) {
            double phase = 2 * kPi * (travelled + s) / wavelength;
            double a = amplitude * std::sin(phase);
            out.points.push_back({pts[i].x + dx * s / len + nx * a, pts[i].y + dy * s / len + ny * a});
        }
        travelled += len;
    }
    if (!pts.empty()) {
        double a = amplitude * std::sin(2 * kPi * travelled / wavelength);
        const PointF& last = pts.back();
        const PointF& before = pts.size() > 1 ? pts[pts.size() - 2] : last;
        double dx = last.x - before.x, dy = last.y - before.y, len = std::hypot(dx, dy);
        double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
        out.points.push_back({last.x + nx * a, last.y + ny * a});
    }
    return out;
}

void DrawRuns(HDC hdc, const std::vector<Run>& runs, HPEN pen) {
    HGDIOBJ old = SelectObject(hdc, pen);
    for (const Run& run : runs) {
        std::vector<POINT> pts = ToPoints(run);
        if (pts.size() == 1) pts.push_back(pts.front());  // a dot still shows its caps
        if (pts.size() >= 2) Polyline(hdc, pts.data(), static_cast<int>(pts.size()));
    }
    SelectObject(hdc, old);
}

// Strokes an outline with the record's kind.
void Stroke(HDC hdc, const FOEXTLINE& line, const Outline& outline) {
    if (line.kind == FOLINE_NONE) return;
    LONG w = std::max<LONG>(line.width, 1);
    if (line.kind == FOLINE_DOUBLE) {
        LONG part = std::max<LONG>(w / 3, 1);
        HPEN pen = MakePen(hdc, line, part);
        if (pen == nullptr) return;
        DrawRuns(hdc, outline(w / 3.0), pen);
        DrawRuns(hdc, outline(-w / 3.0), pen);
        DeleteObject(pen);
        return;
    }
    std::vector<Run> runs = outline(0);
    if (line.kind == FOLINE_WAVE) {
        double height = line.waveWidth > 0 ? line.waveWidth : 15;
        for (Run& run : runs) run = WaveRun(run, height);
    }
    HPEN pen = MakePen(hdc, line, w);
    if (pen == nullptr) return;
    DrawRuns(hdc, runs, pen);
    DeleteObject(pen);
}

// Fills the closed outline with the fill code.
void Fill(HDC hdc, int fill, const std::vector<Run>& area) {
    if (area.empty() || fill == FOFILL_NONE) return;
    HBRUSH brush = nullptr;
    HBITMAP bitmap = nullptr;
    if (fill == FOFILL_SOLID) {
        brush = CreateSolidBrush(GetTextColor(hdc));
    } else if (const BYTE* rows = foShadePattern(fill)) {
        // A monochrome bitmap: rows of 16 bits, the pattern in the high byte.
        WORD bits[8];
        for (int i = 0; i < 8; ++i) bits[i] = static_cast<WORD>(rows[i]);
        bitmap = CreateBitmap(8, 8, 1, 1, bits);
        brush = bitmap != nullptr ? CreatePatternBrush(bitmap) : nullptr;
    } else if (fill != FOFILL_BRUSH) {
        return;  // a code no one knows: nothing painted
    }
    std::vector<POINT> pts = ToPoints(area.front());
    if (pts.size() >= 3) {
        HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
        HGDIOBJ oldBrush = brush != nullptr ? SelectObject(hdc, brush) : nullptr;
        Polygon(hdc, pts.data(), static_cast<int>(pts.size()));
        if (oldBrush != nullptr) SelectObject(hdc, oldBrush);
        SelectObject(hdc, oldPen);
    }
    if (brush != nullptr) DeleteObject(brush);
    if (bitmap != nullptr) DeleteObject(bitmap);
}

const FOEXTLINE* LineOf(const void* record) { return static_cast<const FOEXTLINE*>(record); }

// Saves the context's state (restored when the figure is done); false for a
// handle that is no context.
bool Usable(HDC hdc) { return hdc != nullptr && SaveDC(hdc) != 0; }

}  // namespace

const BYTE* foShadePattern(int fill) {
    if (fill < FOFILL_SHADE_FIRST || fill > FOFILL_SHADE_LAST) return nullptr;
    return kShades[fill - FOFILL_SHADE_FIRST];
}

int foExtLine(HDC hdc, int x1, int y1, int x2, int y2, const void* lineRecord, int /*flags*/) {
    const FOEXTLINE* line = LineOf(lineRecord);
    if (line == nullptr || !Usable(hdc)) return 0;
    Outline outline = [&](double offset) {
        double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
        double nx = len > 0 ? -dy / len * offset : 0, ny = len > 0 ? dx / len * offset : 0;
        Run run;
        run.points = {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}};
        return std::vector<Run>{run};
    };
    Stroke(hdc, *line, outline);
    RestoreDC(hdc, -1);
    return 1;
}

int foExtRectangle(HDC hdc, int left, int top, int right, int bottom, int fill, int /*reserved*/,
                   const void* lineRecord, const void* formRecord, int /*flags*/) {
    const FOEXTLINE* line = LineOf(lineRecord);
    if (line == nullptr || !Usable(hdc)) return 0;
    FOEXTFORM form{};
    if (formRecord != nullptr) form = *static_cast<const FOEXTFORM*>(formRecord);
    Fill(hdc, fill, RectRuns(left, top, right, bottom, form, 0, true));
    Stroke(hdc, *line,
           [&](double offset) { return RectRuns(left, top, right, bottom, form, offset, false); });
    RestoreDC(hdc, -1);
    return 1;
}

int foExtEllipse(HDC hdc, int cx, int cy, int rx, int ry, int fill, int /*reserved*/, const void* lineRecord,
                 int /*flags*/) {
    const FOEXTLINE* line = LineOf(lineRecord);
    if (line == nullptr || !Usable(hdc)) return 0;
    Fill(hdc, fill, EllipseRuns(cx, cy, rx, ry, 0));
    Stroke(hdc, *line, [&](double offset) { return EllipseRuns(cx, cy, rx, ry, offset); });
    RestoreDC(hdc, -1);
    return 1;
}
