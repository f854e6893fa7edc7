// A static splitter window: a fixed grid of panes (views) with bars between
// them that the user drags to share the space out anew.
//
// Each column (and row) has an ideal and a minimum size. Laying out gives
// the columns their ideal sizes from the left, the last column the rest; a
// column whose ideal size is below its minimum, or that would get less than
// its minimum, gets no space at all (the pane is hidden behind the bar).
#pragma once

#include <vector>

#include "plat/bars.h"
#include "plat/wnd.h"

class CSplitterWnd : public CWnd {
    DECLARE_DYNCREATE(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // nRows x nCols panes (1 to 16 each), created with CreateView.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // Makes pane (row, col) of class pViewClass (a CWnd with dynamic
    // creation); sizeInit is the ideal width of its column and height of its row.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    int IdFromRowCol(int row, int col) const;
    virtual void RecalcLayout();
    // The pane that has (or last had) the focus.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // What the point (client coordinates) is on: noHit, or a splitter bar.
    enum HitTestValue {
        noHit = 0,
        vSplitterBar1 = 101,  // + n: the bar right of column n
        hSplitterBar1 = 201,  // + n: the bar below row n
    };
    int HitTest(CPoint pt) const;
    // Shows the cursor of what the pointer is on (a sizing cursor over a bar).
    virtual void SetSplitCursor(int ht);

    int m_cxSplitter = 6;  // the width of a bar between two columns
    int m_cySplitter = 6;

protected:
    struct CRowColInfo {
        int nMinSize = 0;
        int nIdealSize = 0;
        int nCurSize = 0;
    };
    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<CRowColInfo> m_pColInfo;
    std::vector<CRowColInfo> m_pRowInfo;
    int m_nActiveRow = -1;
    int m_nActiveCol = -1;
    int m_htTrack = noHit;  // the bar being dragged
    BOOL m_bTracking = FALSE;

    void StartTracking(int ht);
    void StopTracking(BOOL bAccept, CPoint point);
    // The left (top) edge of column (row) n in the current layout.
    int ColumnStart(int col) const;
    int RowStart(int row) const;
    static void LayoutRowCol(std::vector<CRowColInfo>& info, int nSize, int nGap);

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()
};
