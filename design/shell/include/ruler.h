// The rulers of the form view: a scale along the top and one down the left
// that follow the view's zoom and scroll position, with the page, the
// selection, the page blocks and (left ruler) the partitions as bands. They
// are handles too: the left ruler picks, moves and resizes partitions and
// opens the partition menu, the top ruler picks and moves blocks; the drag
// itself is the view's, started by a command the ruler posts to it.
#pragma once

#include "plat/controls.h"
#include "plat/gdi.h"
#include "plat/wnd.h"
#include "rulerscale.h"

class CDC;
class CManageMedItm;
class CKladeDoc;

// Commands a ruler posts to its view, its cursors and its menu.
#define ID_RULER_MOVEGROUP 218
#define ID_RULER_RESIZEGROUP 291
#define ID_RULER_MOVEBLOCK 292
#define IDC_RULER_PARTEDGE 166
#define IDC_RULER_MOVEPART 189
#define IDC_RULER_BLOCK 278
#define IDR_RULER_POPUP 268
#define ID_PART_SHOWHIDE 32814
#define ID_PART_HIDEALL 32860
#define ID_PART_PROPERTY 32908

// The rulers' fixed sizes: the left ruler's width and the top ruler's
// height, which are also the corner square they share.
#define RULER_LEFT_WIDTH 55
#define RULER_TOP_HEIGHT 21

class CRulerWnd : public CWnd {
    DECLARE_DYNCREATE(CRulerWnd)
public:
    CRulerWnd() = default;
    ~CRulerWnd() override;

    void SetUnitsPerInch(int units) { m_nUnitsPerInch = units; }
    void SetGridUnit(int kind, int value);
    void SetEditLength(int pixels);
    void SetZoom(int percent);
    void SetOrigin(int cx, int cy);
    void SetSelect(const CRect& rect);
    void SetDspPartName(int flag) { m_nDspPartName = flag; }
    void SetDspPartName2(int flag) { m_nDspPartName2 = flag; }
    void SetPageValue(int flag) { m_nPageValue = flag; }
    void SetEmphasis(int interval) { m_nEmphasis = interval; }
    void ClearEmphasis() { m_nEmphasis = 0; }
    void SetHorizontal(BOOL horizontal) { m_bHorizontal = horizontal; }
    void SetMedMng(CManageMedItm* mng) { m_pMedMng = mng; }
    void ScrollHorz(int delta);
    void ScrollVert(int delta);

    BOOL SetPartPos(int x, int y, BOOL bRefresh, int nUnused);
    BOOL SelectBlockAt(int x, int y, BOOL bUpdate);
    void InvalidateGroupEdge(POSITION pos);
    int GetHitBlock() const { return m_nHitBlock; }
    int GetHitKind() const { return m_nHitKind; }
    CToolTipCtrl& GetToolTip() { return m_toolTip; }

    // The scale the ruler draws now (ticks in logical units).
    rulerscale::Scale CurrentScale();
    // Repaints the whole ruler at once.
    void RepaintNow();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // Maps a context as the view draws along this ruler's axis.
    void PrepareDC(CDC* dc);
    // Logical units of n pixels across, by the device's physical density.
    int PixelsToUnits(CDC* dc, int n, BOOL horizontal);
    int PixelsPerInch(CDC* dc, BOOL horizontal);
    int ScrollPos() const;
    // The scale parameters of a prepared context.
    rulerscale::Params ScaleParams(CDC* dc);
    int LabelStepOf(CDC* dc, const rulerscale::Params& params);
    CPoint ToLogical(CPoint pixel);
    // TRUE when the ruler had to move or resize itself.
    BOOL FitToParent();
    void DrawHorizontal(CDC* dc);
    void DrawVertical(CDC* dc);
    void DrawCorner(CDC* dc);
    void DrawTicks(CDC* dc, const rulerscale::Scale& scale, int base, int top, int p1, int px3, int px6);
    void DrawLabel(CDC* dc, CPoint at, const CString& text, UINT align);
    void DrawPartition(CDC* dc, const CString& name, CRect band, const CRect& previous, BOOL current);
    void DrawSelect(CDC* dc);
    void DrawBlockMark(CDC* dc, int x);
    void InvalidateSelect();
    BOOL MakeLabelFont(CDC* dc, CFont& font, int height);
    CKladeDoc* FrameDocument();

    int m_nUnitsPerInch = 720;
    int m_nScaleKind = rulerscale::kInch;
    int m_nDivision = 10;
    int m_nForceInterval = 72;
    int m_nEmphasis = 0;
    int m_nEditLength = 0;
    int m_nZoom = 100;
    CSize m_sizePage{0, 0};
    CRect m_rcSelect{0, 0, 0, 0};
    CToolTipCtrl m_toolTip;
    CPoint m_ptLast{0, 0};
    int m_nDspPartName = 1;
    int m_nDspPartName2 = 1;
    int m_nHitKind = 0;
    int m_nPageValue = 0;
    int m_nHitBlock = -1;
    CManageMedItm* m_pMedMng = nullptr;
    // The form's paper width from its definition constants (0 without a form).
    int PaperWidth() const;
    BOOL m_bHorizontal = TRUE;
    CBrush m_brBack;
};

class CRulerPair {
public:
    CRulerPair();
    ~CRulerPair();
    CRulerPair(const CRulerPair&) = delete;
    CRulerPair& operator=(const CRulerPair&) = delete;

    BOOL Create(CWnd* pView, CManageMedItm* pMedMng, int nWidth, int nHeight);
    void Show(int bShow);
    int IsShow() const { return m_bShow; }
    int GetLeftWidth() const { return m_bShow ? m_nLeftWidth : 0; }
    int GetTopHeight() const { return m_bShow ? m_nTopHeight : 0; }
    void Redraw(int which);
    void ScrollBy(int delta, int which);
    void SetZoom(int percent);
    void SetSelect(const CRect& rect);
    void SetUnitsPerInch(int units);
    void SetOrigin(int cx, int cy);
    void SetGridUnit(int kind, int top, int left);
    void SetDspPartName(int flag);
    void SetDspPartName2(int flag);
    BOOL SetPartPos(int x, int y, BOOL bRefresh);
    void SetEmphasis(int horizontal, int vertical);
    void ClearEmphasis();
    void SetPageValue(int flag);
    int GetHitBlock() const { return m_top.GetHitBlock(); }

    CRulerWnd& Top() { return m_top; }
    CRulerWnd& Left() { return m_left; }

private:
    int m_bShow = 1;
    int m_nLeftWidth = RULER_LEFT_WIDTH;
    int m_nTopHeight = RULER_TOP_HEIGHT;
    CRulerWnd m_top;
    CRulerWnd m_left;
};
