// Views of the application framework, printing and the print preview.
//
// A view shows its document in a child window of a frame; the frame's
// commands reach it first, then its document. Printing runs the view's
// print protocol:
//   OnPreparePrinting (DoPreparePrinting: the print dialog, unless the run
//   is direct, and the printer context), OnBeginPrinting, then per page
//   OnPrepareDC and OnPrint (which calls OnDraw) between StartPage and
//   EndPage, then OnEndPrinting.
// The print preview runs the same protocol on the default printer's
// context, without a print dialog: every page is recorded at the printer's
// resolution and played scaled into the preview window, which replaces the
// frame's view until it is closed (OnEndPrintPreview).
#pragma once

#include "plat/dc.h"
#include "plat/dialog.h"
#include "plat/doc.h"
#include "plat/frame.h"
#include "plat/print.h"

class CPreviewView;
class CDialogBar;

// --- CPrintInfo -------------------------------------------------------------------------------------------
struct CPrintInfo {
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD;           // the print dialog and its settings
    BOOL m_bDocObject = FALSE;
    BOOL m_bDirect = FALSE;        // no print dialog
    BOOL m_bPreview = FALSE;       // the run is a print preview
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;              // the page's printable area in logical units

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return 0; }
};

// What the frame looked like before the preview replaced its view.
struct CPrintPreviewState {
    UINT nIDMainPane = AFX_IDW_PANE_FIRST;
    HMENU hMenu = nullptr;
    DWORD dwStates = 0;
    CView* pViewActiveOld = nullptr;
    BOOL (CALLBACK* lpfnCloseProc)(CFrameWnd* pFrameWnd) = nullptr;
    HACCEL hAccelTable = nullptr;
};

// --- CView ----------------------------------------------------------------------------------------------
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    // Leaves its document (which closes when this was its last view).
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    // pSender's change reached this view; the default repaints it all.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual BOOL IsSelected(const CObject* pDocItem) const;

    // --- printing
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    // The print dialog (unless direct) and the printer context; FALSE when cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Replaces the frame's view by a preview view of class pPreviewViewClass
    // with a bar from dialog template nIDResource; FALSE when it cannot start.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, const CRuntimeClass* pPreviewViewClass,
                        CPrintPreviewState* pState);

    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Views are made with new by their frame and delete themselves with their window.
    void PostNcDestroy() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument = nullptr;
    friend class CDocument;
    DECLARE_MESSAGE_MAP()
};

// --- CScrollView ---------------------------------------------------------------------------------------
// A view larger than its window: the window's own scroll bars move over a
// total size given in logical units of a mapping mode; OnPrepareDC maps
// the context so that OnDraw draws at the scroll position.
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;

    CScrollView();
    // sizePage and sizeLine in logical units; sizeDefault: a tenth and a
    // hundredth of the total.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const;
    // The position of the window's top-left corner in logical units, and in pixels.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt);
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // Paints what lies outside the total size (the window's remainder).
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // One scroll request (SB_* codes in the low and high bytes of nScrollCode);
    // FALSE when nothing moved.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void UpdateBars();

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog{0, 0};
    CSize m_totalDev{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};
    DECLARE_MESSAGE_MAP()
};

// --- CPreviewView --------------------------------------------------------------------------------------
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306

class CPreviewView : public CView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    ~CPreviewView() override;

    // Zoom states: the whole page in the window, then twice and four times that.
    enum { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };

    // Binds the preview to the view it shows and starts the print protocol.
    virtual BOOL SetPrintView(CView* pPrintView);
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // The rectangle of the nth page shown (0: the current one; 1: the one
    // beside it when two are shown) in the preview window at the current zoom
    // and scroll position.
    CRect PageRect(UINT nIndex = 0) const;
    // One or two pages side by side (two only at the fitting zoom).
    UINT GetPagesShown() const;
    // How far the enlarged pages are scrolled, in pixels.
    CPoint GetScrollOffset() const { return m_ptScroll; }
    int GetZoomState() const { return m_nZoomState; }
    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pPreviewInfo; }
    // The preview's printer context (the default printer's), valid while it shows.
    CDC* GetPreviewDC() const { return m_pPreviewDC; }
    CDialogBar* GetToolBar() const { return m_pToolBar; }
    // The page recorded on the printer context and played into the preview.
    HENHMETAFILE RecordPage();

    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnNumPageChange();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);

    CPrintPreviewState* m_pPreviewState = nullptr;
    CView* m_pOrigView = nullptr;
    UINT m_nIDBar = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    // The size of one page at the current zoom.
    CSize PageSize() const;
    // The pages with their margins: what the scroll bars scroll over.
    CSize ContentSize() const;
    // The scroll bars for the content at the current zoom, the offset kept inside it.
    void UpdateScrollBars();
    void ScrollBy(int nBar, UINT nSBCode, UINT nPos);

    // Leaves the preview: the frame gets its view back; bPrinted: through Print.
    void ClosePreview(BOOL bPrint);

    CView* m_pPrintView = nullptr;
    CPrintInfo* m_pPreviewInfo = nullptr;
    CDC* m_pPreviewDC = nullptr;
    CDialogBar* m_pToolBar = nullptr;  // the button bar, built from the dialog-bar template
    int m_nZoomState = ZOOM_OUT;
    UINT m_nPages = 1;  // the pages wanted side by side at the fitting zoom
    CPoint m_ptScroll;
    BOOL m_bClosing = FALSE;
    friend class CView;
    DECLARE_MESSAGE_MAP()
};
