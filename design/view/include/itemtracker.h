// The item tracker: the frame with resize handles through which the form
// view moves, resizes and drag-copies the selection. This header holds the
// members the view reads and sets; the tracking itself (handles, snapping,
// size rules, cursors and the modal loop) comes with the tracker's own
// sources.
#pragma once

#include "plat/tracker.h"

class CGrid;

// Tracker kinds besides the single objects' (100-102 form items, 19-41 the
// partition and overlay figures).
#define TRACKER_MULTI 46      // the frame of a multiple selection
#define TRACKER_MULTIDRAG 47  // that frame while it is dragged
#define TRACKER_GROUP 48      // a group of items or figures

// What the tracker's loop asks of the window it tracks on (the form view):
// auto-scroll while the pointer is outside the editing area, the scroll step
// of its timer, the extent on the rulers and, in redraw mode, the repaint of
// the band's outline.
class CItemTrackerSite {
public:
    // Every mouse move of a track (stop FALSE) and its end (stop TRUE).
    virtual void TrackAutoScroll(CDC* pDC, BOOL bStop) = 0;
    // A timer of the tracked window while the track runs.
    virtual void TrackTimer(CDC* pDC, UINT_PTR nIDEvent) = 0;
    // Marks a rectangle on both rulers (device pixels when bDevice).
    virtual void SetRulerSelect(CRect rect, BOOL bDevice) = 0;
    // Invalidates the outline of a track where it was (rectOld) and where it
    // is now (ptStart to ptEnd), internal units.
    virtual void InvalidateTrackOutline(CDC* pDC, CPoint& ptStart, CPoint& ptEnd, CRect rectOld, int nTool,
                                        BOOL bCheck) = 0;

protected:
    ~CItemTrackerSite() = default;
};

class CItemTracker : public CRectTracker {
public:
    CItemTracker() { Reset(); }

    void Reset() {
        m_rectMoveLimit.SetRectEmpty();
        m_rectSizeLimit.SetRectEmpty();
        m_rectLP.SetRectEmpty();
        m_nHandle = 0;
        m_byKind = 0;
        m_nInsetLP = 0;
        m_nInsetDP = 0;
        m_bHandleInset = 1;
        m_nLineDir = 0;
        m_bHatched = 0;
        m_nStyle = resizeInside;
        m_byOrientation = 0;
        m_bOcrB = 0;
        m_byLock = 0;
        m_bNoCursor = 0;
        m_byOvdType = 0;
        m_nMarginTop = m_nMarginTopDP = m_nMarginBottom = m_nMarginBottomDP = 0;
        m_nMarginLeft = m_nMarginLeftDP = m_nMarginRight = m_nMarginRightDP = 0;
        m_bHandles = 1;
    }
    // The frame of a multiple selection, in device pixels.
    void Draw(CDC* pDC) const { CRectTracker::Draw(pDC); }

    CDC* m_pDC = nullptr;
    CGrid* m_pGrid = nullptr;
    CRect m_rectMoveLimit;
    CRect m_rectSizeLimit;
    CRect m_rectLP;
    int m_nHandle = 0;
    int m_nSnapHandle = 8;
    unsigned char m_byKind = 0;
    int m_nInsetLP = 0;
    int m_nInsetDP = 0;
    int m_bHandleInset = 1;
    int m_nLineDir = 0;
    int m_bHatched = 0;
    unsigned char m_byOrientation = 0;
    int m_bOcrB = 0;
    unsigned char m_byLock = 0;
    int m_bNoCursor = 0;
    unsigned char m_byOvdType = 0;
    int m_bHandles = 1;
    int m_nMarginTop = 0;
    int m_nMarginTopDP = 0;
    int m_nMarginBottom = 0;
    int m_nMarginBottomDP = 0;
    int m_nMarginLeft = 0;
    int m_nMarginLeftDP = 0;
    int m_nMarginRight = 0;
    int m_nMarginRightDP = 0;
    int m_bRedraw = 0;
    CRect m_rectDrawn;
};
