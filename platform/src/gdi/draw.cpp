// Lines, shapes, rectangle and region fills, pixels and flood fills.
//
// Shapes follow the window system's pixel rules on raster surfaces: a line
// leaves out its last pixel, a rectangle's right and bottom edges lie one unit
// inside the given right and bottom, and a shape drawn without a pen is one
// unit smaller.
#include "gdi_internal.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace plat::gdi;

namespace {

// True for pens whose pattern leaves gaps. Stroke and Figure ask this before they paint the
// background colour underneath, so a solid, null or inside-frame pen never takes that extra pass.
bool Styled(const PenObj& pen) {
    int s = pen.Style();
    return s == PS_DASH || s == PS_DOT || s == PS_DASHDOT || s == PS_DASHDOTDOT || s == PS_ALTERNATE ||
           s == PS_USERSTYLE;
}

// Strokes a path with the selected pen and raster operation.
bool Stroke(DeviceContext* dc, const std::function<void(QPainter*)>& draw, const QRectF& bounds) {
    QPainter* p = dc->Begin();
    // Only a missing painter counts as failure. A null pen, or a raster operation for which
    // ApplyRop2 returns false, draws nothing and still reports success.
    if (p == nullptr) return false;
    if (dc->PenIsNull()) return true;
    // When ApplyRop2 fills this in, the colour replaces the pen's own and also the background
    // colour used for the gaps.
    std::optional<QColor> force;
    if (!dc->ApplyRop2(p, &force)) return true;
    QPen pen = dc->MakePen(*dc->st.pen, force);
    p->setBrush(Qt::NoBrush);
    // The last test matters because MakePen may hand back a solid pen for a styled one; such a
    // line has no gaps to colour.
    if (dc->st.bkMode == OPAQUE && Styled(*dc->st.pen) && pen.style() != Qt::SolidLine) {
        // The gaps of a styled line take the background colour.
        QPen gap = pen;
        gap.setStyle(Qt::SolidLine);
        gap.setColor(force ? *force : dc->Color(dc->st.bkColor));
        p->setPen(gap);
        // The solid pass must come first: the dashes drawn next lie on top of it, and in the
        // reverse order it would cover them.
        draw(p);
    }
    p->setPen(pen);
    draw(p);
    // Grows the changed area by a whole pen width on each side, though a stroke reaches only about
    // half of that beyond its path. With a pen 3 wide, bounds of 10 to 20 are reported as 7 to 23.
    dc->Touch(bounds.adjusted(-pen.widthF(), -pen.widthF(), pen.widthF(), pen.widthF()));
    return true;
}

// A closed figure: the interior with the selected brush, the outline with the
// selected pen, both through the raster operation. inner() gives the
// interior alone, used when the raster operation must not touch the outline
// pixels twice.
bool Figure(DeviceContext* dc, const std::function<void(QPainter*)>& draw,
            const std::function<void(QPainter*)>& inner, const QRectF& bounds) {
    QPainter* p = dc->Begin();
    if (p == nullptr) return false;
    bool penNull = dc->PenIsNull(), brushNull = dc->BrushIsNull();
    // With neither pen nor brush there is nothing to paint, which is a success. Past this point at
    // least one of the two is real.
    if (penNull && brushNull) return true;
    std::optional<QColor> force;
    if (!dc->ApplyRop2(p, &force)) return true;
    QPen pen = penNull ? QPen(Qt::NoPen) : dc->MakePen(*dc->st.pen, force);
    QBrush brush = brushNull ? QBrush(Qt::NoBrush) : dc->MakeBrush(*dc->st.brush, force);
    p->setBrushOrigin(QPointF(dc->st.brushOrg.x, dc->st.brushOrg.y));
    // Any mode other than plain painting makes the result depend on what is already there, so a
    // pixel covered by both brush and pen would be combined twice. Under exclusive-or the second
    // time would undo the first.
    bool combining = p->compositionMode() != QPainter::CompositionMode_SourceOver;
    if (combining && !penNull && !brushNull) {
        p->setPen(Qt::NoPen);
        p->setBrush(brush);
        // The interior goes first without a pen, then the outline without a brush, so each pass
        // applies the raster operation with one tool only.
        inner(p);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        draw(p);
    } else {
        // Same two-pass scheme as in Stroke, except that the first pass also fills the interior.
        if (!penNull && dc->st.bkMode == OPAQUE && Styled(*dc->st.pen) && pen.style() != Qt::SolidLine) {
            QPen gap = pen;
            gap.setStyle(Qt::SolidLine);
            gap.setColor(force ? *force : dc->Color(dc->st.bkColor));
            p->setPen(gap);
            p->setBrush(brush);
            draw(p);
            // The interior is already painted. Filling it again with the dashes would cover the
            // part of the gap line that lies within the figure.
            brush = QBrush(Qt::NoBrush);
        }
        p->setPen(pen);
        p->setBrush(brush);
        draw(p);
    }
    dc->Touch(bounds.adjusted(-pen.widthF(), -pen.widthF(), pen.widthF(), pen.widthF()));
    return true;
}

// The rectangle of a figure in device units: normalised, right and bottom one
// unit in, and for an inside-frame pen kept inside the given rectangle.
QRectF FigureRect(DeviceContext* dc, int l, int t, int r, int b, double* penInset) {
    // With a one-to-one mapping, 0,0,10,10 becomes a rectangle at 0,0 that is 9 by 9. A one-pixel
    // outline along it then covers pixels 0 to 9, which leaves out the given right and bottom.
    QRectF d = dc->DeviceRect(l, t, r, b).normalized();
    double inset = 0;
    if (!dc->PenIsNull()) {
        double w = dc->DevicePenWidth(*dc->st.pen);
        if (dc->st.pen->Style() == PS_INSIDEFRAME && w > 1) {
            // The stroke is centred on the path, so the path moves in by half the pen. For 0 to 10
            // and a pen 4 wide the sides go to 2 and 8, then the right one to 7; the stroke
            // reaches from 0 to 9.
            inset = w / 2;
            d.adjust(inset, inset, -inset, -inset);
        }
        // Tells the caller how far the interior must stay away from the path: half the pen rounded
        // up, at least 1, so a width of 1 gives 1 and a width of 3 gives 2. Without a pen the
        // value is left alone, so callers set it beforehand.
        if (penInset != nullptr) *penInset = std::max(1.0, std::ceil(w / 2));
    }
    // The clamp keeps a rectangle less than one unit wide or high from getting a negative size.
    return QRectF(d.left(), d.top(), std::max(0.0, d.width() - 1), std::max(0.0, d.height() - 1));
}

// Interior of a FigureRect rectangle, as a fill without a pen needs it. The added 1 gives back the
// unit FigureRect took off: a 9 by 9 rectangle at 0,0 deflated by 1 becomes 8 by 8 at 1,1, that is
// pixels 1 to 8 between outline pixels 0 and 9. Small shapes end at size zero, not below.
QRectF Deflated(const QRectF& r, double by) {
    return QRectF(r.left() + by, r.top() + by, std::max(0.0, r.width() - 2 * by + 1),
                  std::max(0.0, r.height() - 2 * by + 1));
}

// Angle on the ellipse (the parametric angle Qt's arcs take) of the radial
// line from the centre through p; counter-clockwise as seen, in degrees.
double RadialAngle(const QRectF& r, QPointF p) {
    QPointF c = r.center();
    double a = r.width() / 2, b = r.height() / 2;
    // A flat ellipse has no usable angle, and the divisions below would be by zero.
    if (a <= 0 || b <= 0) return 0;
    // Dividing by the half axes turns the direction into the parametric angle, and the minus sign
    // is there because device y grows downwards. With half axes 20 and 10, a point 20 right of and
    // 10 below the centre gives -45 degrees, not the -26.6 of the plain direction.
    return std::atan2(-(p.y() - c.y()) / b, (p.x() - c.x()) / a) * 180.0 / M_PI;
}

// Signed sweep from start to end in Qt's sense, positive being counter-clockwise. From 90 to 0 the
// difference of -90 becomes 270; for a clockwise context 360 is taken off again, which gives -90.
double ArcSpan(DeviceContext* dc, double start, double end) {
    double span = end - start;
    while (span <= 0) span += 360;
    while (span > 360) span -= 360;
    if (dc->st.arcDirection == AD_CLOCKWISE) span -= 360;
    // Equal angles mean the whole ellipse. Counter-clockwise the loop has already made 360 of
    // them, but clockwise they arrive here as 0, which would draw nothing.
    if (std::fabs(span) < 1e-9) span = 360;
    return span;
}

// Says how ArcPath finishes the curve: left open, joined to the centre by two radii, or closed by
// a straight line between its ends.
enum class ArcKind { Arc, Pie, Chord };

QPainterPath ArcPath(DeviceContext* dc, const QRectF& r, QPointF s, QPointF e, ArcKind kind) {
    // The two points only give directions from the centre and need not lie on the ellipse.
    double a0 = RadialAngle(r, s), a1 = RadialAngle(r, e);
    double span = ArcSpan(dc, a0, a1);
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        // Starting at the centre makes arcTo draw the first radius as a line to the start of the
        // curve; closing the subpath draws the second one.
        path.moveTo(r.center());
        path.arcTo(r, a0, span);
        path.closeSubpath();
    } else {
        // Moves to the start of the curve without drawing. A bare arcTo would first connect it
        // with a line from the path's current position, which is the origin in a new path.
        path.arcMoveTo(r, a0);
        path.arcTo(r, a0, span);
        if (kind == ArcKind::Chord) path.closeSubpath();
    }
    return path;
}

// Maps n logical points to drawing coordinates. The array is not checked here; callers reject null
// pointers and counts below 2 first.
QPolygonF Points(DeviceContext* dc, const POINT* pts, int n) {
    QPolygonF poly;
    poly.reserve(n);
    for (int i = 0; i < n; ++i) poly << dc->DrawPoint(pts[i].x, pts[i].y);
    return poly;
}

// A logical region in device units of the context.
QRegion DeviceRegion(DeviceContext* dc, const QRegion& logical) {
    // With this mapping logical and device units are the same, so the region can be returned as it
    // is.
    if (dc->st.mapMode == MM_TEXT && dc->st.windowOrg.x == 0 && dc->st.windowOrg.y == 0 &&
        dc->st.viewportOrg.x == 0 && dc->st.viewportOrg.y == 0)
        return logical;
    QRegion out;
    for (const QRect& r : logical) {
        // QRect's right and bottom are the last pixels inside, so the outer edges are mapped and
        // one is taken off afterwards. At a scale of 2, columns 0 to 4 have the edges 0 and 5,
        // which map to 0 and 10, hence columns 0 to 9. Mapping 4 itself would stop at 8.
        POINT a = dc->ToDevice(r.left(), r.top()), b = dc->ToDevice(r.right() + 1, r.bottom() + 1);
        // Ordering the corners keeps the rectangle valid when an axis of the mapping is mirrored.
        QRect d = QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                        QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1));
        // A rectangle scaled down to nothing has its right one below its left here and is dropped.
        if (!d.isEmpty()) out += d;
    }
    return out;
}

// The full device rectangle of a fill. Unlike FigureRect it takes nothing off the right and
// bottom, and swapped corners are put in order.
QRectF DeviceFillRect(DeviceContext* dc, const RECT& rc) {
    return dc->DeviceRect(rc.left, rc.top, rc.right, rc.bottom).normalized();
}

bool FillWithBrush(DeviceContext* dc, const QRectF& r, const BrushObj& brush,
                   QPainter::CompositionMode mode) {
    // Tested before the painter is asked for, so an empty rectangle succeeds in any case.
    if (r.isEmpty()) return true;
    QPainter* p = dc->Begin();
    if (p == nullptr) return false;
    if (brush.style == BS_NULL) return true;
    // The mode comes from the caller, so the raster operation selected in the context has no
    // influence on these fills.
    p->setCompositionMode(mode);
    p->setBrushOrigin(QPointF(dc->st.brushOrg.x, dc->st.brushOrg.y));
    p->fillRect(r, dc->MakeBrush(brush));
    dc->Touch(r);
    return true;
}

// Not every Qt paint engine can combine with what is already drawn. The inverting functions ask
// this first and report success without drawing when it cannot.
bool RasterOpsAvailable(QPainter* p) {
    QPaintEngine* e = p->paintEngine();
    return e != nullptr && e->hasFeature(QPaintEngine::RasterOpModes);
}

}  // namespace

// --- lines -----------------------------------------------------------------------------------

BOOL MoveToEx(HDC hdc, int X, int Y, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // The old position has to be copied out before the next line replaces it. A null pointer just
    // means the caller does not want it.
    if (lpPoint != nullptr) *lpPoint = dc->st.current;
    // Kept in logical units and mapped only when something is drawn from it, so a later change of
    // mapping also moves where the next line starts.
    dc->st.current = POINT{X, Y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    // Here a null pointer is an error, as the position is all this call delivers.
    if (dc == nullptr || lpPoint == nullptr) return FALSE;
    *lpPoint = dc->st.current;
    return TRUE;
}

BOOL LineTo(HDC hdc, int nXEnd, int nYEnd) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // The start is mapped before the position is overwritten below.
    QPointF a = dc->DrawPoint(dc->st.current.x, dc->st.current.y), b = dc->DrawPoint(nXEnd, nYEnd);
    // The position moves to the end point even if Stroke fails afterwards.
    dc->st.current = POINT{nXEnd, nYEnd};
    return Stroke(
               dc, [&](QPainter* p) { p->drawLine(a, b); }, QRectF(a, b))
               ? TRUE
               : FALSE;
}

BOOL Polyline(HDC hdc, const POINT* lppt, int cPoints) {
    DeviceContext* dc = FindDC(hdc);
    // A line needs two points. The current position is neither used nor moved here; PolylineTo
    // does that.
    if (dc == nullptr || lppt == nullptr || cPoints < 2) return FALSE;
    QPolygonF poly = Points(dc, lppt, cPoints);
    return Stroke(
               dc, [&](QPainter* p) { p->drawPolyline(poly); }, poly.boundingRect())
               ? TRUE
               : FALSE;
}

BOOL PolylineTo(HDC hdc, const POINT* lppt, DWORD cCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lppt == nullptr || cCount == 0) return FALSE;
    std::vector<POINT> pts;
    pts.reserve(cCount + 1);
    // Putting the current position in front lets Polyline do the drawing, and a single given point
    // already makes a line.
    pts.push_back(dc->st.current);
    pts.insert(pts.end(), lppt, lppt + cCount);
    BOOL ok = Polyline(hdc, pts.data(), static_cast<int>(pts.size()));
    // Taken from the last given point whatever Polyline returned. The check for a zero count above
    // keeps this index valid.
    dc->st.current = lppt[cCount - 1];
    return ok;
}

BOOL PolyPolyline(HDC hdc, const POINT* lppt, const DWORD* lpdwPolyPoints, DWORD cCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lppt == nullptr || lpdwPolyPoints == nullptr) return FALSE;
    size_t at = 0;
    for (DWORD i = 0; i < cCount; ++i) {
        // A run that is too short ends the call with failure, but the runs before it have been
        // drawn already.
        if (lpdwPolyPoints[i] < 2) return FALSE;
        if (!Polyline(hdc, lppt + at, static_cast<int>(lpdwPolyPoints[i]))) return FALSE;
        // The runs lie one after the other in a single array: counts of 3 and 2 use points 0 to 2,
        // then 3 and 4.
        at += lpdwPolyPoints[i];
    }
    return TRUE;
}

static QPainterPath BezierPath(DeviceContext* dc, QPointF start, const POINT* pts, DWORD n) {
    QPainterPath path(start);
    // Each curve takes two control points and an end point and starts where the last one ended, so
    // 6 points give two curves. Comparing i + 2 with n, rather than i with n - 2, avoids wrapping
    // the unsigned count when n is small.
    for (DWORD i = 0; i + 2 < n; i += 3)
        path.cubicTo(dc->DrawPoint(pts[i].x, pts[i].y), dc->DrawPoint(pts[i + 1].x, pts[i + 1].y),
                     dc->DrawPoint(pts[i + 2].x, pts[i + 2].y));
    return path;
}

BOOL PolyBezier(HDC hdc, const POINT* lppt, DWORD cPoints) {
    DeviceContext* dc = FindDC(hdc);
    // Valid counts are 4, 7, 10 and so on: one start point plus three for each curve. The lower
    // bound is needed too, because a count of 0 minus 1 wraps to 4294967295, which is divisible by
    // 3.
    if (dc == nullptr || lppt == nullptr || cPoints < 4 || (cPoints - 1) % 3 != 0) return FALSE;
    QPainterPath path = BezierPath(dc, dc->DrawPoint(lppt[0].x, lppt[0].y), lppt + 1, cPoints - 1);
    return Stroke(
               dc, [&](QPainter* p) { p->drawPath(path); }, path.boundingRect())
               ? TRUE
               : FALSE;
}

BOOL PolyBezierTo(HDC hdc, const POINT* lppt, DWORD cCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lppt == nullptr || cCount < 3 || cCount % 3 != 0) return FALSE;
    // The path has to be built first, since it starts at the position that the next line replaces.
    QPainterPath path = BezierPath(dc, dc->DrawPoint(dc->st.current.x, dc->st.current.y), lppt, cCount);
    dc->st.current = lppt[cCount - 1];
    return Stroke(
               dc, [&](QPainter* p) { p->drawPath(path); }, path.boundingRect())
               ? TRUE
               : FALSE;
}

BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // No pen inset is asked for, as an arc has no interior to keep clear of the outline.
    QRectF rc = FigureRect(dc, l, t, r, b, nullptr);
    QPainterPath path = ArcPath(dc, rc, dc->DrawPoint(xs, ys), dc->DrawPoint(xe, ye), ArcKind::Arc);
    return Stroke(
               dc, [&](QPainter* p) { p->drawPath(path); }, rc)
               ? TRUE
               : FALSE;
}

BOOL ArcTo(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    QRectF rc = FigureRect(dc, l, t, r, b, nullptr);
    QPainterPath arc = ArcPath(dc, rc, dc->DrawPoint(xs, ys), dc->DrawPoint(xe, ye), ArcKind::Arc);
    // Starts at the old current position, so it must be read before the update further down. The
    // line leads to the point where the arc begins.
    QPainterPath path(dc->DrawPoint(dc->st.current.x, dc->st.current.y));
    path.lineTo(arc.pointAtPercent(0));
    path.addPath(arc);
    QPointF end = arc.pointAtPercent(1);
    // The arc ends on the ellipse, not at the given end point, and is known in device units only.
    // It is mapped back and rounded, because the position is stored as whole logical units.
    QPointF logical = dc->ToLogicalF(end.x(), end.y());
    dc->st.current = POINT{RoundDevice(logical.x()), RoundDevice(logical.y())};
    return Stroke(
               dc, [&](QPainter* p) { p->drawPath(path); }, rc)
               ? TRUE
               : FALSE;
}

// --- closed figures ------------------------------------------------------------------------------

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // Stays in force when there is no pen, as FigureRect then does not write it.
    double inset = 1;
    QRectF rc = FigureRect(dc, l, t, r, b, &inset);
    // On a raster surface a rectangle of one unit by one, such as 5,5,6,6, has no size left after
    // FigureRect and draws nothing. One that is flat in a single direction is still drawn.
    if (rc.width() <= 0 && rc.height() <= 0 && !dc->Vector()) return TRUE;
    return Figure(
               dc, [&](QPainter* p) { p->drawRect(rc); },
               [&](QPainter* p) { p->drawRect(Deflated(rc, inset)); }, rc)
               ? TRUE
               : FALSE;
}

BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int nWidth, int nHeight) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    double inset = 1;
    QRectF rc = FigureRect(dc, l, t, r, b, &inset);
    // The given width and height are those of the whole corner ellipse, hence the halving, and a
    // radius never exceeds half the side. For a shape 100 units wide with corners 300 wide, the
    // smaller of 49.5 and 150 is taken. The absolute value covers mirrored axes and negative
    // sizes.
    double rx = std::min(rc.width() / 2, std::fabs(nWidth * dc->ScaleX()) / 2);
    double ry = std::min(rc.height() / 2, std::fabs(nHeight * dc->ScaleY()) / 2);
    return Figure(
               dc, [&](QPainter* p) { p->drawRoundedRect(rc, rx, ry); },
               [&](QPainter* p) {
                   // The inner corners shrink with the inset so that they follow the outline:
                   // radius 8 with an inset of 2 gives 6. Once the inset exceeds the radius they
                   // become square.
                   p->drawRoundedRect(Deflated(rc, inset), std::max(0.0, rx - inset),
                                      std::max(0.0, ry - inset));
               },
               rc)
               ? TRUE
               : FALSE;
}

BOOL Ellipse(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    double inset = 1;
    // The inset found here is used only for the separate interior pass that Figure makes when a
    // raster operation combines with the surface.
    QRectF rc = FigureRect(dc, l, t, r, b, &inset);
    return Figure(
               dc, [&](QPainter* p) { p->drawEllipse(rc); },
               [&](QPainter* p) { p->drawEllipse(Deflated(rc, inset)); }, rc)
               ? TRUE
               : FALSE;
}

// Common body of Pie and Chord, which differ only in how ArcPath closes the curve.
static BOOL ArcFigure(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye, ArcKind kind) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    QRectF rc = FigureRect(dc, l, t, r, b, nullptr);
    QPainterPath path = ArcPath(dc, rc, dc->DrawPoint(xs, ys), dc->DrawPoint(xe, ye), kind);
    return Figure(
               dc, [&](QPainter* p) { p->drawPath(path); }, [&](QPainter* p) { p->drawPath(path); }, rc)
               ? TRUE
               : FALSE;
}

BOOL Pie(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ArcFigure(hdc, l, t, r, b, x1, y1, x2, y2, ArcKind::Pie);
}

BOOL Chord(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ArcFigure(hdc, l, t, r, b, x1, y1, x2, y2, ArcKind::Chord);
}

BOOL Polygon(HDC hdc, const POINT* lpPoints, int nCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpPoints == nullptr || nCount < 2) return FALSE;
    QPolygonF poly = Points(dc, lpPoints, nCount);
    // The rule matters only where the outline crosses itself: the middle of a five-pointed star
    // drawn in one stroke is filled under the winding rule and stays open under the other.
    Qt::FillRule rule = dc->st.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    return Figure(
               dc, [&](QPainter* p) { p->drawPolygon(poly, rule); },
               [&](QPainter* p) { p->drawPolygon(poly, rule); }, poly.boundingRect())
               ? TRUE
               : FALSE;
}

BOOL PolyPolygon(HDC hdc, const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpPoints == nullptr || lpPolyCounts == nullptr || nCount < 1) return FALSE;
    // All polygons go into one path, so that the fill rule works across them. With the odd-even
    // rule, a small square inside a larger one leaves a hole; drawn one by one, both would be
    // filled.
    QPainterPath path;
    path.setFillRule(dc->st.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    int at = 0;
    for (int i = 0; i < nCount; ++i) {
        // A bad count is found while the path is still being collected, so nothing has been drawn
        // when the call fails.
        if (lpPolyCounts[i] < 2) return FALSE;
        QPolygonF poly = Points(dc, lpPoints + at, lpPolyCounts[i]);
        // addPolygon leaves its subpath open. Without the repeated first point the outline would
        // lack its last side.
        poly << poly.first();
        path.addPolygon(poly);
        at += lpPolyCounts[i];
    }
    return Figure(
               dc, [&](QPainter* p) { p->drawPath(path); }, [&](QPainter* p) { p->drawPath(path); },
               path.boundingRect())
               ? TRUE
               : FALSE;
}

// --- rectangles and regions ---------------------------------------------------------------------

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc = FindDC(hDC);
    auto brush = BrushArgument(hbr);
    if (dc == nullptr || lprc == nullptr || brush == nullptr) return 0;
    // An empty rectangle or a null brush also returns 1, because FillWithBrush treats both as
    // done.
    return FillWithBrush(dc, DeviceFillRect(dc, *lprc), *brush, QPainter::CompositionMode_SourceOver) ? 1 : 0;
}

// The four sides of a rectangle, each the given device thickness.
static std::vector<QRectF> FrameSides(const QRectF& r, double tx, double ty) {
    // When the sides would meet or overlap, the frame is the whole rectangle, for example at a
    // width of 2 with sides 1 thick.
    if (r.width() <= 2 * tx || r.height() <= 2 * ty) return {r};
    // Top and bottom take the corners, and the left and right sides are shortened to fit between
    // them. No pixel lies in two sides, which DrawFocusRect relies on: a corner inverted twice
    // would be back to its old colour.
    return {QRectF(r.left(), r.top(), r.width(), ty), QRectF(r.left(), r.bottom() - ty, r.width(), ty),
            QRectF(r.left(), r.top() + ty, tx, r.height() - 2 * ty),
            QRectF(r.right() - tx, r.top() + ty, tx, r.height() - 2 * ty)};
}

int FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc = FindDC(hDC);
    auto brush = BrushArgument(hbr);
    if (dc == nullptr || lprc == nullptr || brush == nullptr) return 0;
    QRectF r = DeviceFillRect(dc, *lprc);
    if (r.isEmpty()) return 1;
    // One logical unit wide, and at least one device unit.
    double tx = std::max(1.0, std::fabs(dc->ScaleX())), ty = std::max(1.0, std::fabs(dc->ScaleY()));
    // On pixels the thickness is rounded to a whole number so that all sides look alike; a vector
    // surface keeps the fraction.
    if (!dc->Vector()) {
        tx = std::max(1, RoundDevice(tx));
        ty = std::max(1, RoundDevice(ty));
    }
    for (const QRectF& s : FrameSides(r, tx, ty))
        if (!FillWithBrush(dc, s, *brush, QPainter::CompositionMode_SourceOver)) return 0;
    return 1;
}

BOOL InvertRect(HDC hDC, const RECT* lprc) {
    DeviceContext* dc = FindDC(hDC);
    if (dc == nullptr || lprc == nullptr) return FALSE;
    QPainter* p = dc->Begin();
    if (p == nullptr) return FALSE;
    if (!RasterOpsAvailable(p)) return TRUE;
    QRectF r = DeviceFillRect(dc, *lprc);
    // This mode flips what is on the surface and ignores the source, so the black below has no
    // effect on the result. A second call restores the picture.
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p->fillRect(r, Qt::black);
    dc->Touch(r);
    return TRUE;
}

BOOL DrawFocusRect(HDC hDC, const RECT* lprc) {
    DeviceContext* dc = FindDC(hDC);
    if (dc == nullptr || lprc == nullptr) return FALSE;
    QPainter* p = dc->Begin();
    if (p == nullptr) return FALSE;
    if (!RasterOpsAvailable(p)) return TRUE;
    // Every other pixel of a one-pixel frame, inverted: drawn twice it goes away.
    QImage dots(2, 2, QImage::Format_ARGB32_Premultiplied);
    // Zero pixels leave the surface unchanged under exclusive-or, and white ones flip it. The two
    // white pixels on the diagonal make a chequered tile.
    dots.fill(0u);
    dots.setPixel(0, 0, 0xFFFFFFFFu);
    dots.setPixel(1, 1, 0xFFFFFFFFu);
    QRectF r = DeviceFillRect(dc, *lprc);
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Fixes the tile to the origin and not to the rectangle or the context's brush origin. A
    // second call for the same rectangle therefore hits the same pixels, which is what removes the
    // frame.
    p->setBrushOrigin(QPointF(0, 0));
    for (const QRectF& s : FrameSides(r, 1, 1)) p->fillRect(s, QBrush(dots));
    dc->Touch(r);
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
    DeviceContext* dc = FindDC(hdc);
    auto rgn = FindRegion(hrgn);
    auto brush = BrushArgument(hbr);
    if (dc == nullptr || rgn == nullptr || brush == nullptr) return FALSE;
    // An empty region runs through no rectangle and succeeds.
    for (const QRect& r : DeviceRegion(dc, rgn->region))
        if (!FillWithBrush(dc, QRectF(r), *brush, QPainter::CompositionMode_SourceOver)) return FALSE;
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN hrgn) {
    DeviceContext* dc = FindDC(hdc);
    auto rgn = FindRegion(hrgn);
    if (dc == nullptr || rgn == nullptr) return FALSE;
    QPainter* p = dc->Begin();
    if (p == nullptr) return FALSE;
    if (dc->BrushIsNull()) return TRUE;
    std::optional<QColor> force;
    // Unlike FillRgn, this paints with the selected brush and through the selected raster
    // operation.
    if (!dc->ApplyRop2(p, &force)) return TRUE;
    QBrush brush = dc->MakeBrush(*dc->st.brush, force);
    p->setBrushOrigin(QPointF(dc->st.brushOrg.x, dc->st.brushOrg.y));
    QRegion d = DeviceRegion(dc, rgn->region);
    // The rectangles of a QRegion never overlap, so a combining raster operation meets each pixel
    // once.
    for (const QRect& r : d) p->fillRect(r, brush);
    dc->Touch(d.boundingRect());
    return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN hrgn) {
    DeviceContext* dc = FindDC(hdc);
    auto rgn = FindRegion(hrgn);
    if (dc == nullptr || rgn == nullptr) return FALSE;
    QPainter* p = dc->Begin();
    if (p == nullptr) return FALSE;
    if (!RasterOpsAvailable(p)) return TRUE;
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    QRegion d = DeviceRegion(dc, rgn->region);
    for (const QRect& r : d) p->fillRect(r, Qt::black);
    dc->Touch(d.boundingRect());
    return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int nWidth, int nHeight) {
    DeviceContext* dc = FindDC(hdc);
    auto rgn = FindRegion(hrgn);
    auto brush = BrushArgument(hbr);
    // Negative sizes are refused, while zero is accepted and raised to one device unit below.
    if (dc == nullptr || rgn == nullptr || brush == nullptr || nWidth < 0 || nHeight < 0) return FALSE;
    QRegion d = DeviceRegion(dc, rgn->region);
    int w = std::max(1, RoundDevice(nWidth * std::fabs(dc->ScaleX())));
    int h = std::max(1, RoundDevice(nHeight * std::fabs(dc->ScaleY())));
    // What is left of the region when it is moved by the frame's width in
    // every direction is its inside; the frame is the rest.
    QRegion inside = d.intersected(d.translated(w, 0)).intersected(d.translated(-w, 0));
    // For a region 10 rows high and a frame height of 2, the copies cover rows 2 to 11 and -2 to
    // 7. Rows 2 to 7 are common to both and count as inside, which leaves 0, 1, 8 and 9 for the
    // frame. If the region is too thin, nothing is common and all of it is frame.
    inside = inside.intersected(d.translated(0, h)).intersected(d.translated(0, -h));
    for (const QRect& r : d.subtracted(inside))
        if (!FillWithBrush(dc, QRectF(r), *brush, QPainter::CompositionMode_SourceOver)) return FALSE;
    return TRUE;
}

// --- edges and frame controls ------------------------------------------------------------------

namespace {

// Fills in logical units through FillRect, so the edges built from it scale with the mapping. The
// brush belongs to the system and is not deleted here.
void Strip(HDC hdc, int l, int t, int r, int b, int sysColor) {
    RECT rc{l, t, r, b};
    FillRect(hdc, &rc, GetSysColorBrush(sysColor));
}

// One ring of an edge: top and left in one colour, bottom and right in another.
void EdgeRing(HDC hdc, RECT& rc, UINT flags, int tl, int br) {
    if (flags & BF_TOP) Strip(hdc, rc.left, rc.top, rc.right, rc.top + 1, tl);
    if (flags & BF_LEFT) Strip(hdc, rc.left, rc.top, rc.left + 1, rc.bottom, tl);
    // Bottom and right are painted after top and left and so win the corners they share: in a 10
    // by 10 ring, pixels 9,0 and 0,9 get the second colour.
    if (flags & BF_BOTTOM) Strip(hdc, rc.left, rc.bottom - 1, rc.right, rc.bottom, br);
    if (flags & BF_RIGHT) Strip(hdc, rc.right - 1, rc.top, rc.right, rc.bottom, br);
    // Shrinks the caller's rectangle only now, since the strips above need the old edges, and only
    // on the sides that were drawn. The next ring then fits inside this one.
    if (flags & BF_TOP) ++rc.top;
    if (flags & BF_LEFT) ++rc.left;
    if (flags & BF_BOTTOM) --rc.bottom;
    if (flags & BF_RIGHT) --rc.right;
}

}  // namespace

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || qrc == nullptr) return FALSE;
    // Works on a copy, as the caller's rectangle may change only when BF_ADJUST is given.
    RECT rc = *qrc;
    if (grfFlags & (BF_FLAT | BF_MONO)) {
        // If both flags are set, BF_MONO decides the colour, and it also suppresses the inner ring
        // below.
        int c = (grfFlags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
        if (edge & BDR_OUTER) EdgeRing(hdc, rc, grfFlags, c, c);
        if ((edge & BDR_INNER) && !(grfFlags & BF_MONO))
            EdgeRing(hdc, rc, grfFlags, COLOR_BTNFACE, COLOR_BTNFACE);
    } else {
        // The outer ring has to come before the inner one, because EdgeRing moves rc inwards. If
        // raised and sunken are both set for a ring, raised wins.
        if (edge & BDR_RAISEDOUTER)
            EdgeRing(hdc, rc, grfFlags, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
        else if (edge & BDR_SUNKENOUTER)
            EdgeRing(hdc, rc, grfFlags, COLOR_3DSHADOW, COLOR_3DHILIGHT);
        if (edge & BDR_RAISEDINNER)
            EdgeRing(hdc, rc, grfFlags, COLOR_3DHILIGHT, COLOR_3DSHADOW);
        else if (edge & BDR_SUNKENINNER)
            EdgeRing(hdc, rc, grfFlags, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
    // Comes after the rings, so it fills only what they left over.
    if (grfFlags & BF_MIDDLE) Strip(hdc, rc.left, rc.top, rc.right, rc.bottom, COLOR_BTNFACE);
    // Hands back the area inside the edge. With two rings on all four sides, 0,0,20,20 becomes
    // 2,2,18,18.
    if (grfFlags & BF_ADJUST) *qrc = rc;
    return TRUE;
}

namespace {

// Paints with a temporary pen and brush, restoring the context's own.
struct TempTools {
    HDC hdc;
    HGDIOBJ oldPen, oldBrush;
    HPEN pen;
    HBRUSH brush;
    // Selects both tools for as long as the object lives, so callers limit its effect with a
    // block. A pen width of 0 means one device pixel at any scale, and hollow takes the stock null
    // brush and ignores brushColor.
    TempTools(HDC h, COLORREF penColor, int penWidth, COLORREF brushColor, bool hollow)
        : hdc(h), pen(CreatePen(PS_SOLID, penWidth, penColor)),
          brush(hollow ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(brushColor)) {
        oldPen = SelectObject(hdc, pen);
        oldBrush = SelectObject(hdc, brush);
    }
    ~TempTools() {
        // The old tools go back in first, since a pen or brush must not be deleted while it is
        // selected.
        SelectObject(hdc, oldPen);
        SelectObject(hdc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
};

// A check mark in the square r, drawn as a thick polyline.
void CheckMark(HDC hdc, const RECT& r, COLORREF color) {
    int w = r.right - r.left, h = r.bottom - r.top;
    int thick = std::max(1, w / 7);
    TempTools t(hdc, color, thick, color, true);
    // Corners in tenths of the box, multiplied before dividing so that whole-number division loses
    // little. A 20 by 20 box at 0,0 gives 4,10, then 8,14, then 16,6.
    POINT pts[3] = {{r.left + w * 2 / 10, r.top + h * 5 / 10},
                    {r.left + w * 4 / 10, r.top + h * 7 / 10},
                    {r.left + w * 8 / 10, r.top + h * 3 / 10}};
    Polyline(hdc, pts, 3);
}

void Triangle(HDC hdc, const RECT& r, COLORREF color, int direction) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // s is a quarter of the shorter side. The triangle is 2s across its base and about s deep: in
    // a 16 by 16 box at 0,0, s is 4 and the one pointing right has the corners 6,4 and 6,12 and
    // 10,8.
    int cx = r.left + w / 2, cy = r.top + h / 2, s = std::max(1, std::min(w, h) / 4);
    POINT pts[3];
    switch (direction) {
    case 0:  // right
        pts[0] = {cx - s / 2, cy - s};
        pts[1] = {cx - s / 2, cy + s};
        pts[2] = {cx + s / 2, cy};
        break;
    case 1:  // up
        pts[0] = {cx - s, cy + s / 2};
        pts[1] = {cx + s, cy + s / 2};
        pts[2] = {cx, cy - s / 2};
        break;
    case 2:  // down
        pts[0] = {cx - s, cy - s / 2};
        pts[1] = {cx + s, cy - s / 2};
        pts[2] = {cx, cy + s / 2};
        break;
    default:  // left
        pts[0] = {cx + s / 2, cy - s};
        pts[1] = {cx + s / 2, cy + s};
        pts[2] = {cx - s / 2, cy};
        break;
    }
    // Pen and brush share one colour, so outline and interior merge into a solid shape.
    TempTools t(hdc, color, 0, color, false);
    Polygon(hdc, pts, 3);
}

}  // namespace

BOOL DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lprc == nullptr) return FALSE;
    // The control is drawn from a copy; the caller's rectangle is never changed, whatever the
    // edges do to it.
    RECT r = *lprc;
    bool flat = (uState & (DFCS_FLAT | DFCS_MONO)) != 0;
    bool checked = (uState & DFCS_CHECKED) != 0, inactive = (uState & DFCS_INACTIVE) != 0;
    COLORREF mark = inactive ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT);
    switch (uType) {
    case DFC_BUTTON: {
        // The low bits name the kind of button. The state flags tested above are separate bits and
        // must be masked off before comparing.
        UINT kind = uState & 0x1F;
        if (kind == DFCS_BUTTONPUSH) {
            bool pushed = (uState & DFCS_PUSHED) != 0;
            DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | (flat ? BF_FLAT : 0));
            return TRUE;
        }
        // A pressed or inactive box shows the button face in place of the window colour.
        COLORREF fill =
            (inactive || (uState & DFCS_PUSHED)) ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
        if (kind == DFCS_BUTTONRADIO || kind == DFCS_BUTTONRADIOIMAGE) {
            int w = r.right - r.left, h = r.bottom - r.top;
            {
                // The block ends this pen and brush before the dot below selects its own.
                TempTools t(hdc, flat ? RGB(0, 0, 0) : GetSysColor(COLOR_3DSHADOW), 0, fill, false);
                Ellipse(hdc, r.left, r.top, r.right, r.bottom);
            }
            if (checked) {
                TempTools t(hdc, mark, 0, mark, false);
                // The dot keeps three tenths of the size clear on each side: in a 20 by 20 button
                // it runs from 6 to 14.
                Ellipse(hdc, r.left + w * 3 / 10, r.top + h * 3 / 10, r.right - w * 3 / 10,
                        r.bottom - h * 3 / 10);
            }
            return TRUE;
        }
        // Check box (also the three-state one).
        if (flat) {
            TempTools t(hdc, RGB(0, 0, 0), 0, fill, false);
            Rectangle(hdc, r.left, r.top, r.right, r.bottom);
        } else {
            RECT in = r;
            // BF_ADJUST moves the copy inside the sunken edge, so the fill below cannot cover it.
            // r keeps the full size, to which the check mark is scaled.
            DrawEdge(hdc, &in, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
            HBRUSH b = CreateSolidBrush(fill);
            FillRect(hdc, &in, b);
            DeleteObject(b);
        }
        if (checked) CheckMark(hdc, r, mark);
        return TRUE;
    }
    case DFC_MENU: {
        // Black on white, as the system draws it for a menu to recolour.
        FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Anything that is neither a check nor a bullet ends in the last branch and gets the arrow
        // pointing right.
        UINT kind = uState & 0xFF;
        if (kind == DFCS_MENUCHECK)
            CheckMark(hdc, r, RGB(0, 0, 0));
        else if (kind == DFCS_MENUBULLET) {
            int w = r.right - r.left, h = r.bottom - r.top;
            TempTools t(hdc, RGB(0, 0, 0), 0, RGB(0, 0, 0), false);
            // Three eighths stay clear on each side, so a 16 by 16 item gets a bullet from 6 to
            // 10.
            Ellipse(hdc, r.left + w * 3 / 8, r.top + h * 3 / 8, r.right - w * 3 / 8, r.bottom - h * 3 / 8);
        } else
            Triangle(hdc, r, RGB(0, 0, 0), 0);
        return TRUE;
    }
    case DFC_SCROLL:
    case DFC_CAPTION: {
        bool pushed = (uState & DFCS_PUSHED) != 0;
        DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | (flat ? BF_FLAT : 0));
        // For scroll buttons the values 0, 1 and 2 stand for up, down and left, and the rest for
        // right. Triangle counts its directions differently, hence the translation to 1, 2, 3 and
        // 0.
        int glyph = static_cast<int>(uState & 0xFF);
        if (uType == DFC_SCROLL)
            Triangle(hdc, r, mark, glyph == 0 ? 1 : glyph == 1 ? 2 : glyph == 2 ? 3 : 0);
        else {
            // The cross runs between the quarter points with a pen one eighth of the width: for 16
            // by 16, from 4,4 to 12,12 and back across, 2 thick.
            TempTools t(hdc, mark, std::max(1, (r.right - r.left) / 8), mark, true);
            int w = r.right - r.left, h = r.bottom - r.top;
            MoveToEx(hdc, r.left + w / 4, r.top + h / 4, nullptr);
            LineTo(hdc, r.right - w / 4, r.bottom - h / 4);
            MoveToEx(hdc, r.right - w / 4, r.top + h / 4, nullptr);
            LineTo(hdc, r.left + w / 4, r.bottom - h / 4);
        }
        return TRUE;
    }
    // An unknown type draws nothing and is the one case here that sets an error code.
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
    }
}

// --- pixels -----------------------------------------------------------------------------------

namespace {

// The surface pixel of a logical point, when the context may touch it.
bool SurfacePixel(DeviceContext* dc, int x, int y, QImage** img, QPoint* at) {
    // False means the pixel cannot be reached directly: no surface, no image, or a point outside
    // the image or the clip. The position is written only on success, so callers must test the
    // result before using it.
    if (dc->surface == nullptr || dc->infoOnly) return false;
    *img = dc->surface->Image();
    if (*img == nullptr) return false;
    POINT d = dc->ToDevice(x, y);
    // Adding the origin turns device units into pixels of the surface image. The clip below is in
    // those same units, so it is tested with s and not with d.
    QPoint s(d.x + dc->origin.x(), d.y + dc->origin.y());
    if (!(*img)->rect().contains(s)) return false;
    std::optional<QRegion> clip = dc->SurfaceClip();
    if (clip && !clip->contains(s)) return false;
    *at = s;
    return true;
}

COLORREF PixelColor(const DeviceContext* dc, QRgb p) {
    // A monochrome surface reports only black or white, split at half brightness: grey 127 reads
    // as black, 128 as white.
    if (dc->MonoSurface()) return qGray(p) >= 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace

COLORREF SetPixel(HDC hdc, int X, int Y, COLORREF crColor) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return static_cast<COLORREF>(-1);
    QImage* img = nullptr;
    QPoint at;
    if (!SurfacePixel(dc, X, Y, &img, &at)) {
        // A vector surface gets a dot of one device unit.
        QPainter* p = dc->Vector() ? dc->Begin() : nullptr;
        // On a raster surface a point that is outside or clipped ends here as a failure.
        if (p == nullptr) return static_cast<COLORREF>(-1);
        QPointF d = dc->DrawPoint(X, Y);
        p->fillRect(QRectF(d, QSizeF(1, 1)), dc->Color(crColor));
        dc->Touch(QRectF(d, QSizeF(1, 1)));
        return dc->Resolve(crColor);
    }
    COLORREF c = dc->Resolve(crColor);
    // Writes the pixel straight into the image, past the painter, so neither brush nor raster
    // operation plays a part. This relies on 32 bits per pixel; qRgb makes the pixel opaque.
    reinterpret_cast<QRgb*>(img->scanLine(at.y()))[at.x()] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    // Touch takes device units, so the origin added by SurfacePixel is taken off again.
    dc->Touch(QRectF(at - dc->origin, QSizeF(1, 1)));
    return c;
}

BOOL SetPixelV(HDC hdc, int X, int Y, COLORREF crColor) {
    return SetPixel(hdc, X, Y, crColor) != static_cast<COLORREF>(-1) ? TRUE : FALSE;
}

COLORREF GetPixel(HDC hdc, int nXPos, int nYPos) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    QImage* img = nullptr;
    QPoint at;
    // A clipped point is refused just like one outside the image, although it is only read.
    if (!SurfacePixel(dc, nXPos, nYPos, &img, &at)) return CLR_INVALID;
    return PixelColor(dc, img->pixel(at));
}

BOOL FloodFill(HDC hdc, int nXStart, int nYStart, COLORREF crFill) {
    // crFill is the colour of the border at which the fill stops; the paint itself is the selected
    // brush.
    return ExtFloodFill(hdc, nXStart, nYStart, crFill, FLOODFILLBORDER);
}

BOOL ExtFloodFill(HDC hdc, int nXStart, int nYStart, COLORREF crColor, UINT fuFillType) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    QImage* img = nullptr;
    QPoint seed;
    if (!SurfacePixel(dc, nXStart, nYStart, &img, &seed)) return FALSE;
    // Both this and the pixels read below get full alpha, so that only the colour decides whether
    // they match.
    const QRgb target = dc->Color(crColor).rgb() | 0xFF000000u;
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(img->constScanLine(y))[x] | 0xFF000000u;
    };
    auto inside = [&](int x, int y) {
        QRgb c = pixel(x, y);
        // A surface fill spreads over pixels of the given colour; a border fill spreads over
        // everything that is not that colour.
        return fuFillType == FLOODFILLSURFACE ? c == target : c != target;
    };
    // A start on the border, or on another colour in a surface fill, fails before anything is
    // painted.
    if (!inside(seed.x(), seed.y())) return FALSE;
    std::optional<QRegion> clip = dc->SurfaceClip();
    QRect area = img->rect();
    // The bounding rectangle is a quick first test, so the costlier region lookup runs only for
    // points within it.
    if (clip) area = area.intersected(clip->boundingRect());
    auto allowed = [&](int x, int y) {
        return area.contains(x, y) && (!clip || clip->contains(QPoint(x, y)));
    };

    // Scanline fill: collect the spans first, paint them afterwards, so that
    // the brush cannot change what the search reads.
    const int w = img->width(), h = img->height();
    // One byte for each pixel of the image. The size is multiplied as size_t so that large images
    // do not overflow an int.
    std::vector<uint8_t> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<QRect> spans;
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        QPoint p = stack.back();
        stack.pop_back();
        int y = p.y();
        int x0 = p.x();
        // A pixel can be on the stack several times, or may have been taken by a span since it was
        // pushed; the check drops it here.
        if (seen[static_cast<size_t>(y) * w + x0] || !inside(x0, y) || !allowed(x0, y)) continue;
        // Widens the span to the left, then to the right, until the image, the clip, another
        // colour or an already taken pixel stops it.
        while (x0 > 0 && !seen[static_cast<size_t>(y) * w + x0 - 1] && inside(x0 - 1, y) &&
               allowed(x0 - 1, y))
            --x0;
        int x1 = p.x();
        while (x1 + 1 < w && !seen[static_cast<size_t>(y) * w + x1 + 1] && inside(x1 + 1, y) &&
               allowed(x1 + 1, y))
            ++x1;
        for (int x = x0; x <= x1; ++x) seen[static_cast<size_t>(y) * w + x] = 1;
        // Both corners are inclusive, so the span is one row high and x1 - x0 + 1 wide.
        spans.emplace_back(QPoint(x0, y), QPoint(x1, y));
        // Looks only directly above and below the span, so the fill does not slip through a
        // diagonal gap. Every matching pixel is pushed; the first one popped takes its whole run,
        // and the others are dropped on arrival.
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int x = x0; x <= x1; ++x)
                if (!seen[static_cast<size_t>(ny) * w + x] && inside(x, ny) && allowed(x, ny))
                    stack.emplace_back(x, ny);
        }
    }
    QPainter* p = dc->Begin();
    // A null brush is a success with nothing painted; only a missing painter fails.
    if (p == nullptr || dc->BrushIsNull()) return p != nullptr;
    QBrush brush = dc->MakeBrush(*dc->st.brush);
    p->setBrushOrigin(QPointF(dc->st.brushOrg.x, dc->st.brushOrg.y));
    QRect touched;
    for (const QRect& s : spans) {
        // The spans are in image pixels, while the painter works in device units, which lie the
        // origin apart.
        QRect d = s.translated(-dc->origin);
        p->fillRect(d, brush);
        touched = touched.united(d);
    }
    dc->Touch(touched);
    return TRUE;
}
