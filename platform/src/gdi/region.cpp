// Regions: sets of whole device (or logical) units built from rectangles,
// ellipses and polygons, combined as the window system combines them.
#include "gdi_internal.h"

#include <QPainterPath>
#include <QPolygon>

using namespace plat::gdi;

namespace plat::gdi {

// Gives the kind code that CombineRgn, OffsetRgn and GetRgnBox hand back. The empty test has to
// come first: an empty region has no rectangles, so the count test alone would call it
// COMPLEXREGION.
int RegionKind(const QRegion& r) {
    if (r.isEmpty()) return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace plat::gdi

namespace {

// A rectangle region covers left <= x < right, top <= y < bottom.
QRect RectOf(int l, int t, int r, int b) {
    // The corners may come in either order: (10, 10, 0, 0) gives the same rectangle as (0, 0, 10,
    // 10).
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // QRect's second point is the last unit inside, hence the -1: l = 0 and r = 10 cover 0 to 9, a
    // width of 10. With l == r the width is 0 and isEmpty() holds, which the callers test.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// The shape functions below end here even for an empty shape, so a shape that covers nothing still
// gets an object of its own; their null results are for bad arguments.
HRGN NewRegion(const QRegion& r) {
    auto o = std::make_shared<RegionObj>();
    o->region = r;
    return AddObject(o);
}

}  // namespace

HRGN CreateRectRgn(int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
    QRect rc = RectOf(nLeftRect, nTopRect, nRightRect, nBottomRect);
    return NewRegion(rc.isEmpty() ? QRegion() : QRegion(rc));
}

HRGN CreateRectRgnIndirect(const RECT* lprc) {
    if (lprc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(lprc->left, lprc->top, lprc->right, lprc->bottom);
}

HRGN CreateEllipticRgn(int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
    QRect rc = RectOf(nLeftRect, nTopRect, nRightRect, nBottomRect);
    return NewRegion(rc.isEmpty() ? QRegion() : QRegion(rc, QRegion::Ellipse));
}

HRGN CreateEllipticRgnIndirect(const RECT* lprc) {
    if (lprc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(lprc->left, lprc->top, lprc->right, lprc->bottom);
}

HRGN CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
    QRect rc = RectOf(l, t, r, b);
    // Left here, since a rounded path needs a rectangle with an area.
    if (rc.isEmpty()) return NewRegion(QRegion());
    QPainterPath path;
    // w and h are the full size of the corner ellipse, while addRoundedRect takes radii, so w = 20
    // gives a radius of 10. Their signs do not matter.
    path.addRoundedRect(QRectF(rc.left(), rc.top(), rc.width(), rc.height()), std::abs(w) / 2.0,
                        std::abs(h) / 2.0);
    return NewRegion(QRegion(path.toFillPolygon().toPolygon()));
}

HRGN CreatePolygonRgn(const POINT* lppt, int cPoints, int fnPolyFillMode) {
    if (lppt == nullptr || cPoints < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    QPolygon poly;
    for (int i = 0; i < cPoints; ++i) poly << QPoint(lppt[i].x, lppt[i].y);
    // Fewer than three points enclose nothing and give an empty region, not an error.
    return NewRegion(cPoints < 3
                         ? QRegion()
                         : QRegion(poly, fnPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

HRGN CreatePolyPolygonRgn(const POINT* lppt, const INT* lpPolyCounts, int nCount, int fnPolyFillMode) {
    if (lppt == nullptr || lpPolyCounts == nullptr || nCount < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    QRegion all;
    // Index into lppt, which holds the points of the polygons end to end. It runs on across them:
    // counts of 4 and 3 take points 0 to 3, then 4 to 6.
    int at = 0;
    for (int k = 0; k < nCount; ++k) {
        if (lpPolyCounts[k] < 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        QPolygon poly;
        for (int i = 0; i < lpPolyCounts[k]; ++i, ++at) poly << QPoint(lppt[at].x, lppt[at].y);
        // A polygon of fewer than three points adds nothing, but its points have already moved the
        // index on, so the next polygon still starts at its own first point.
        if (poly.size() >= 3)
            all = all.xored(QRegion(poly, fnPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
    }
    return NewRegion(all);
}

int CombineRgn(HRGN hrgnDest, HRGN hrgnSrc1, HRGN hrgnSrc2, int fnCombineMode) {
    auto dest = FindRegion(hrgnDest);
    auto a = FindRegion(hrgnSrc1);
    if (dest == nullptr || a == nullptr) return ERROR;
    // Handled before the second source is looked up, because a copy does not use hrgnSrc2 and
    // callers may pass null for it.
    if (fnCombineMode == RGN_COPY) {
        dest->region = a->region;
        return RegionKind(dest->region);
    }
    auto b = FindRegion(hrgnSrc2);
    if (b == nullptr) return ERROR;
    // Built apart from the destination, so an unknown mode leaves dest as it was. The destination
    // may also be one of the sources.
    QRegion r;
    switch (fnCombineMode) {
    case RGN_AND: r = a->region.intersected(b->region); break;
    case RGN_OR: r = a->region.united(b->region); break;
    case RGN_XOR: r = a->region.xored(b->region); break;
    case RGN_DIFF: r = a->region.subtracted(b->region); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return ERROR;
    }
    dest->region = r;
    return RegionKind(dest->region);
}

BOOL EqualRgn(HRGN hSrcRgn1, HRGN hSrcRgn2) {
    auto a = FindRegion(hSrcRgn1), b = FindRegion(hSrcRgn2);
    if (a == nullptr || b == nullptr) return FALSE;
    return a->region == b->region ? TRUE : FALSE;
}

int OffsetRgn(HRGN hrgn, int nXOffset, int nYOffset) {
    auto r = FindRegion(hrgn);
    if (r == nullptr) return ERROR;
    r->region.translate(nXOffset, nYOffset);
    return RegionKind(r->region);
}

int GetRgnBox(HRGN hrgn, LPRECT lprc) {
    auto r = FindRegion(hrgn);
    if (r == nullptr || lprc == nullptr) return ERROR;
    // right() and bottom() are the last units inside, so 1 is added below to undo the step taken
    // in RectOf: a region from 0 to 10 has right() 9 and reports 10.
    QRect b = r->region.boundingRect();
    if (r->region.isEmpty())
        *lprc = RECT{0, 0, 0, 0};
    else
        *lprc = RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    return RegionKind(r->region);
}

BOOL PtInRegion(HRGN hrgn, int X, int Y) {
    auto r = FindRegion(hrgn);
    return r != nullptr && r->region.contains(QPoint(X, Y)) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN hrgn, const RECT* lprc) {
    auto r = FindRegion(hrgn);
    if (r == nullptr || lprc == nullptr) return FALSE;
    QRect rc = RectOf(lprc->left, lprc->top, lprc->right, lprc->bottom);
    // Rectangles that only touch share no unit: a region over 0 to 10 does not meet a rectangle
    // that starts at 10.
    return !rc.isEmpty() && r->region.intersects(rc) ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN hrgn, int l, int t, int r, int b) {
    auto reg = FindRegion(hrgn);
    if (reg == nullptr) return FALSE;
    QRect rc = RectOf(l, t, r, b);
    // The area is replaced under the same handle. An empty rectangle empties the region and still
    // counts as success.
    reg->region = rc.isEmpty() ? QRegion() : QRegion(rc);
    return TRUE;
}
