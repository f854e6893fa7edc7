// The item tracker: the rectangle with resize handles through which the form
// view moves, resizes and drag-copies one selected object, a group, or the
// frame of a multiple selection.
//
// It keeps the platform tracker's device rectangle, styles and band drawing,
// and adds what the designer's editing needs: every position is converted to
// internal units (1/720 inch) through the view's mapped context, held inside
// limit rectangles, snapped to the document's grid while its force flag is
// on, and held to size rules that depend on what is tracked. Handles have the
// size chosen in the options, the cursor shows which corner will snap, Ctrl
// announces a copy, and the modal loop lets the view scroll while the pointer
// is outside it (the band is then painted by the view: redraw mode).
#pragma once

#include "plat/dc.h"
#include "plat/geometry.h"
#include "plat/tracker.h"
#include "plat/wnd.h"

class CGrid;

// Tracker kinds (CItemTracker::m_byKind). The overlay objects and partition
// figures use their tool numbers (19-41); these are the other kinds.
#define TRACKER_NONE 0          // nothing (after a reset)
#define TRACKER_OVDTEXT 28      // one overlay text
#define TRACKER_OVDTEXTBOX 29   // one overlay text laid out as a text box
#define TRACKER_ELLIPSE 30      // one ellipse
#define TRACKER_LINE 31         // one line
#define TRACKER_IMAGE 32        // one image
#define TRACKER_MULTI 46        // '.': the frame of a multiple selection
#define TRACKER_MULTIDRAG 47    // '/': that frame while it is dragged
#define TRACKER_GROUP 48        // '0': a group of items or figures
#define TRACKER_MEDITEM 100     // one form item other than 101 and 102
#define TRACKER_MEDTEXTBOX 101  // one form text item laid out as a text box
#define TRACKER_MEDMEDIA 102    // one embedded-media, barcode or FIM form item

// The tracker's cursors (resources of the program).
#define IDC_TRACK_SNAP_TOPLEFT 192
#define IDC_TRACK_SNAP_TOP 193
#define IDC_TRACK_SNAP_TOPRIGHT 194
#define IDC_TRACK_SNAP_RIGHT 195
#define IDC_TRACK_SNAP_BOTTOMRIGHT 196
#define IDC_TRACK_SNAP_BOTTOM 197
#define IDC_TRACK_SNAP_BOTTOMLEFT 198
#define IDC_TRACK_SNAP_LEFT 199
#define IDC_TRACK_COPY 200
#define IDC_TRACK_MOVE 296
#define IDC_TRACK_SIZENESW 297
#define IDC_TRACK_SIZENS 298
#define IDC_TRACK_SIZENWSE 299
#define IDC_TRACK_SIZEWE 300

// What the tracker's loop asks of the window it tracks on (the form view):
// auto-scroll while the pointer is outside the editing area, the scroll step
// of its timer, the extent on the rulers and, in redraw mode, the repaint of
// the band's outline. A window that does not offer it is tracked without.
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
    CItemTracker();
    ~CItemTracker() override;

    // Back to an empty tracker of kind 0 and style 8 (m_pDC, m_pGrid,
    // m_nSnapHandle and the redraw state stay).
    void Reset();
    // One drag from the press point (device pixels); TRUE when the device
    // rectangle changed, m_rectLP then holds the result.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // -1 outside, 0-7 a handle, 8 inside.
    int HitTestHandle(CPoint point) const { return FindHandle(point); }
    int HitTestHandle(int x, int y) const { return FindHandle(CPoint(x, y)); }
    // Sets the cursor for the pointer's position; FALSE when the tracker has
    // none to offer there (another hit code, the in-place editor open).
    BOOL SetTrackCursor(CWnd* pWnd, UINT nHitTest);
    // The frame of a multiple selection, in pixels.
    void Draw(CDC* pDC) const;
    // In redraw mode: the view repaints the band's old and new outline.
    void InvalidateOutline(CWnd* pWnd);

    // Overrides, in the order of the virtual table.
    void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) override;
    // Converts the pixel rectangle to internal units, limits, snaps and sizes
    // it, stores it in m_rectLP and gives it back in pixels.
    void AdjustRect(int nHandle, LPRECT lpRect) override;
    UINT GetHandleMask() const override;

    // Inner operations, public for the view's paint and the tests.
    // The handles the tracked kind has (GetHandleMask further drops the
    // side handles of short sides by the platform's rule).
    UINT GetKindMask() const;
    // -1 outside, 0-7 a handle (a side handle also on a short side), 8 inside.
    int FindHandle(CPoint point) const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    // The snap zone under a point: 0-7 a corner or side, 8 inside, -1 outside.
    int HitTestSnap(CPoint point);
    void KeepVisible(int nHandle, CRect& rect, CSize sizeGrid, CDC* pDC) const;
    void LimitSize(int nHandle, CRect& rect) const;
    void MakeSquare(int nHandle, CRect& rect) const;
    BOOL IsSquareTrack() const;
    // Modes of SetSquareSide: one side set from its opposite (keeping the
    // rectangle's direction; nothing when the two coincide), or a span of the
    // length placed from the centre less half of it.
    enum SquareSide { sideTop, sideBottom, sideLeft, sideRight, spanHorz, spanVert };
    static void SetSquareSide(int nMode, CRect& rect, int nLength, int nCenterX, int nCenterY);

    // Members, in order.
    CDC* m_pDC = nullptr;
    CGrid* m_pGrid = nullptr;
    CRect m_rectMoveLimit;
    CRect m_rectSizeLimit;
    CRect m_rectLP;
    int m_nHandle = 0;
    int m_nSnapHandle = hitMiddle;
    BYTE m_byKind = TRACKER_NONE;
    int m_nInsetLP = 0;
    int m_nInsetDP = 0;
    int m_bHandleInset = 1;
    int m_nLineDir = 0;  // 0 vertical, 1 horizontal, 2 falling, 3 rising
    int m_bHatched = 0;
    BYTE m_byOrientation = 0;
    int m_bOcrB = 0;
    BYTE m_byLock = 0;
    int m_bNoCursor = 0;
    BYTE m_byOvdType = 0;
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

protected:
    // The platform's handle loop with the view's auto-scroll, timer, rulers
    // and the Ctrl cursor.
    BOOL TrackLoop(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);

private:
    BOOL IsForced() const;
    // m_rectLP normalised with the insets or the group's margins: what the
    // rulers show.
    CRect RulerExtent() const;
    void ShowExtent(CWnd* pWnd) const;
    // The point of a resize or a move that snaps to the grid.
    CPoint ResizeSnapPoint(int nHandle, const CRect& rect) const;
    CPoint MoveSnapPoint(const CRect& rect) const;
    void AdjustResize(int nHandle, const CRect& rectDP, CRect& rect, CSize sizeGrid) const;
    void AdjustMove(const CRect& rectDP, CRect& rect, CSize sizeGrid) const;
    void ShowPosition(POINT point) const;
};
