// The rectangle tracker: a rectangle with resize handles that the user moves
// and resizes with the mouse, in a modal loop that holds the capture.
//
// Track and TrackRubberBand run their own GetMessage loop until the left
// button is released (the change is kept), or Esc or the right button
// cancels (the rectangle goes back); other messages are dispatched, so timers
// and paints go on. While the loop runs, the band is drawn inverted with
// DrawTrackerRect on the window's own context.
#pragma once

#include "plat/dc.h"
#include "plat/wnd.h"

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    // Handles: the corners, then the sides, then the inside.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker();

    UINT m_nStyle = 0;
    CRect m_rect;       // in the window's client coordinates; inverted while a track may invert it
    CSize m_sizeMin;    // the smallest width and height a resize leaves
    int m_nHandleSize;  // the size of the resize handles, in pixels

    void Draw(CDC* pDC) const;
    // The rectangle with everything the tracker draws around it.
    void GetTrueRect(LPRECT lpTrueRect) const;
    // Sets the cursor for the handle under the pointer (only for HTCLIENT).
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // Moves or resizes from a press at 'point' (client coordinates); TRUE when
    // the rectangle changed.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Draws a new rectangle from 'point' as the mouse goes.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);
    int HitTest(CPoint point) const;
    // The handle as it is seen on the normalised rectangle (the handles swap
    // when the rectangle is inverted).
    int NormalizeHit(int nHandle) const;

    // The band while tracking: the default inverts a frame, erasing the last one.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Called with every new rectangle of a track: the default keeps m_sizeMin.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit i for handle i: the corners always, the sides when there is room.
    virtual UINT GetHandleMask() const;

protected:
    BOOL m_bAllowInvert = FALSE;
    CRect m_rectLast;
    CSize m_sizeLast;
    BOOL m_bErase = FALSE;       // the band drawn now erases the last one
    BOOL m_bFinalErase = FALSE;  // the last erase of a track

    void Construct();
    // The handles' size for a rectangle (at most half its smaller side unless
    // the handles sit outside).
    virtual int GetHandleSize(LPCRECT lpRect = nullptr) const;
    int HitTestHandles(CPoint point) const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    // Which coordinates of m_rect a handle moves (null for none), and the
    // point of the handle they start from.
    void GetModifyPointers(int nHandle, int** ppx, int** ppy, int* px, int* py);
    // The modal loop of a track.
    virtual BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);
};

// Inverts the frame of lpRect 'size' thick with a halftone brush, erasing
// the frame of lpRectLast (sizeLast thick) where they differ, as a drag band.
void DrawDragRect(CDC* pDC, LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast);
