// The window system's rectangle functions and MulDiv.
#include <climits>
#include <cstdint>

#include "plat/geometry.h"

namespace {

// A rectangle with nothing inside: no width or no height.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// All four edges are set to 0, the form in which the functions below hand back an empty result.
void Zero(RECT& r) { r = RECT{0, 0, 0, 0}; }

LONG Max(LONG a, LONG b) { return a > b ? a : b; }
LONG Min(LONG a, LONG b) { return a < b ? a : b; }

}  // namespace

// Stores the edges as given, without sorting them, so a right edge below the left one stays and
// the rectangle counts as empty.
BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
    if (lprc == nullptr) return FALSE;
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT lprc) {
    if (lprc == nullptr) return FALSE;
    Zero(*lprc);
    return TRUE;
}

BOOL CopyRect(LPRECT lprcDst, const RECT* lprcSrc) {
    if (lprcDst == nullptr || lprcSrc == nullptr) return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

// The result spans the larger of the two left and top edges to the smaller of the two right and
// bottom ones. A null or empty source gives the zero rectangle and FALSE.
BOOL IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr) return FALSE;
    if (lprcSrc1 == nullptr || lprcSrc2 == nullptr) {
        Zero(*lprcDst);
        return FALSE;
    }
    // Computed into a local first: the destination may be one of the sources.
    RECT r{Max(lprcSrc1->left, lprcSrc2->left), Max(lprcSrc1->top, lprcSrc2->top),
           Min(lprcSrc1->right, lprcSrc2->right), Min(lprcSrc1->bottom, lprcSrc2->bottom)};
    // Rectangles that merely touch do not intersect: {0,0,10,10} and {10,0,20,10} give left 10 and
    // right 10, which has no width.
    if (Empty(*lprcSrc1) || Empty(*lprcSrc2) || Empty(r)) {
        Zero(*lprcDst);
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

// Gives the smallest rectangle around both sources. A null or empty source is left out, so its
// coordinates cannot stretch the result.
BOOL UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr) return FALSE;
    bool empty1 = lprcSrc1 == nullptr || Empty(*lprcSrc1);
    bool empty2 = lprcSrc2 == nullptr || Empty(*lprcSrc2);
    if (empty1 && empty2) {
        Zero(*lprcDst);
        return FALSE;
    }
    // At least one source is non-empty here, so the pointer read in each branch is not null.
    if (empty1) {
        *lprcDst = *lprcSrc2;
    } else if (empty2) {
        *lprcDst = *lprcSrc1;
    } else {
        // Both sources are read in full before the store, since the destination may be one of
        // them.
        RECT r{Min(lprcSrc1->left, lprcSrc2->left), Min(lprcSrc1->top, lprcSrc2->top),
               Max(lprcSrc1->right, lprcSrc2->right), Max(lprcSrc1->bottom, lprcSrc2->bottom)};
        *lprcDst = r;
    }
    return TRUE;
}

// Works on a copy of the first rectangle and writes the destination last, so the destination may
// be either source. TRUE means that something is left, even if nothing was cut off.
BOOL SubtractRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr) return FALSE;
    if (lprcSrc1 == nullptr || Empty(*lprcSrc1)) {
        Zero(*lprcDst);
        return FALSE;
    }
    RECT result = *lprcSrc1;
    RECT cut;
    if (lprcSrc2 != nullptr && IntersectRect(&cut, lprcSrc1, lprcSrc2)) {
        bool fullHeight = cut.top == result.top && cut.bottom == result.bottom;
        bool fullWidth = cut.left == result.left && cut.right == result.right;
        if (fullHeight && fullWidth) {
            Zero(*lprcDst);
            return FALSE;
        }
        // Only a cut through the whole height or width that reaches a side
        // leaves a rectangle; a hole in the middle leaves the first unchanged.
        if (fullHeight) {
            // {0,0,10,10} less {0,0,4,10} has a full-height cut at the left side, so left moves to
            // 4 and {4,0,10,10} remains.
            if (cut.left == result.left) {
                result.left = cut.right;
            } else if (cut.right == result.right) {
                result.right = cut.left;
            }
        } else if (fullWidth) {
            if (cut.top == result.top) {
                result.top = cut.bottom;
            } else if (cut.bottom == result.bottom) {
                result.bottom = cut.top;
            }
        }
    }
    *lprcDst = result;
    return TRUE;
}

// Moves each side outwards, so the width grows by 2 * dx. Negative values shrink and may cross the
// edges: 10..20 with dx -6 becomes 16..14, which counts as empty.
BOOL InflateRect(LPRECT lprc, int dx, int dy) {
    if (lprc == nullptr) return FALSE;
    lprc->left -= dx;
    lprc->top -= dy;
    lprc->right += dx;
    lprc->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT lprc, int dx, int dy) {
    if (lprc == nullptr) return FALSE;
    lprc->left += dx;
    lprc->top += dy;
    lprc->right += dx;
    lprc->bottom += dy;
    return TRUE;
}

BOOL PtInRect(const RECT* lprc, POINT pt) {
    if (lprc == nullptr) return FALSE;
    // Left and top belong to the rectangle, right and bottom do not, so a point on an edge shared
    // by two neighbours falls in one of them.
    return pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL IsRectEmpty(const RECT* lprc) { return lprc == nullptr || Empty(*lprc); }

// Compares edges, not areas: two empty rectangles with different coordinates are unequal, and so
// are two null pointers.
BOOL EqualRect(const RECT* lprc1, const RECT* lprc2) {
    if (lprc1 == nullptr || lprc2 == nullptr) return FALSE;
    return lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
           lprc1->bottom == lprc2->bottom;
}

// Multiplies in 64 bits, then rounds to the nearest integer with halves away from zero. A zero
// denominator or a result outside int gives -1, which can also be a genuine result.
int MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0) return -1;
    int64_t product = static_cast<int64_t>(nNumber) * nNumerator;
    int64_t quotient = product / nDenominator;  // truncated toward zero
    int64_t remainder = product % nDenominator;
    // |remainder| < |denominator| <= 2^31, so doubling it cannot overflow.
    int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    // Widened before the negation, because -INT_MIN does not fit an int.
    int64_t divisor = nDenominator < 0 ? -static_cast<int64_t>(nDenominator) : nDenominator;
    // For 5 * 1 / 2 the quotient is 2 and twice the remainder is 2, so it becomes 3; -5 * 1 / 2
    // becomes -3. The sign comes from the operands because the quotient may be 0: -2 * 1 / 3
    // truncates to 0 and rounds to -1.
    if (twice >= divisor) quotient += ((product < 0) != (nDenominator < 0)) ? -1 : 1;
    if (quotient > INT_MAX || quotient < INT_MIN) return -1;
    return static_cast<int>(quotient);
}
