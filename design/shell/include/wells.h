// The format bar's drop-down pickers: the colour well (a foreground colour
// with the left button, a background colour with the right one) and the
// pattern well (a hatch pattern). Both are borderless popups that name the
// cell under the mouse, send their choice to their owner and hide again;
// losing the focus closes them. From the keyboard, the arrows move the
// named cell, Enter chooses it (Shift+Enter a background colour) and Escape
// closes the well without a choice.
#pragma once

#include <vector>

#include "plat/frame.h"
#include "plat/gdi.h"
#include "wellgeom.h"

// What the wells send their owner.
#define ID_WELL_ITEMCOLOR 223
#define ID_WELL_ITEMBACK 224
#define ID_WELL_OVDCOLOR 225
#define ID_WELL_OVDBACK 226
#define ID_WELL_HATCH 227
#define ID_WELL_CLOSE 228

// The shape both wells share: a hidden popup over a layout of cells that
// names the cell under the held mouse or the arrows and hides again when it
// loses the focus. cellsOnly tells whether the label strip is out of reach
// of the mouse.
class CWell : public CMiniFrameWnd {
    DECLARE_DYNAMIC(CWell)
public:
    using CMiniFrameWnd::Create;
    BOOL Create(const CSize& sizeCell, int nCells, int nColumns, CWnd* pOwner);
    int GetChosen() const { return m_nChosen; }
    int GetHot() const { return m_nHot; }
    int GetMode() const { return m_nMode; }
    const wellgeom::Layout& GetLayout() const { return m_layout; }

protected:
    explicit CWell(bool cellsOnly) : m_bCellsOnly(cellsOnly) {}

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

    void Hover(CPoint point);
    // Moves the named cell by an arrow key.
    void Step(UINT nChar);
    // Ends the tracking, hides the well and tells the owner it closed.
    virtual void Close();
    void Notify(UINT nID);

    const bool m_bCellsOnly;
    wellgeom::Layout m_layout;
    CWnd* m_pOwner = nullptr;
    int m_nMode = 0;
    BOOL m_bTracking = FALSE;
    CRect m_rcHot;
    int m_nHot = -1;
    int m_nChosen = 0;
};

class CColorWell : public CWell {
    DECLARE_DYNCREATE(CColorWell)
public:
    CColorWell() : CWell(false) {}
    // Opens at a screen point with a palette (one entry per cell, kept by the
    // caller); only modes 0 (item colours) and 1 (graphic colours) open.
    void Show(int x, int y, const COLORREF* pColors, int nMode, int nCells);

protected:
    afx_msg void OnPaint();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    void Release(CPoint point, UINT foreId, UINT backId);
    void Choose(int index, UINT foreId, UINT backId);

    const COLORREF* m_pColors = nullptr;
};

class CPatternWell : public CWell {
    DECLARE_DYNCREATE(CPatternWell)
public:
    CPatternWell() : CWell(true) {}
    // Opens at a screen point with the 17 patterns (mode 0) or the 10 of the
    // printer overlays (any other mode).
    void Show(int x, int y, int nMode);
    signed char GetHatchPattern() const;
    BOOL IsHatchValid() const;
    // The label of a cell in the mode.
    static CString CellLabel(int nMode, int nCell);
    ~CPatternWell() override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    void Close() override;
    void FreePatterns();

    std::vector<CBrush*> m_pBrushes;
    std::vector<CBitmap*> m_pBitmaps;
};
