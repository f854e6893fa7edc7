// The designer's five docking toolbars: the toolbar base with owner-drawn
// menus, the set that creates, shows and refreshes the bars, and the
// toolbar dialog.
#pragma once

#include "menudrawer.h"
#include "plat/bars.h"
#include "plat/dialog.h"
#include "plat/frame.h"

#include <vector>

// Bars, bitmaps, menu and dialog.
#define IDW_STANDARDBAR 61464
#define IDW_FORMATBAR 61478
#define IDW_ITEMBAR 61446
#define IDW_GRAPHICBAR 61458
#define IDW_PARTLINEBAR 61479
#define IDB_STANDARDBAR 131
#define IDB_ITEMBAR 157
#define IDB_FORMATBAR 158
#define IDB_GRAPHICBAR 165
#define IDB_PARTLINEBAR 253
#define IDR_TOOLBAR_POPUP 159
#define IDD_TOOLBAR 160
#define IDC_TB_FORMAT 1003
#define IDC_TB_TOOLTIPS 1004
#define IDC_TB_GRAPHIC 1005
#define IDC_TB_ITEM 1008
#define IDC_TB_STANDARD 1007
#define IDC_TB_PARTLINE 1020

// The refresh commands the bars send (or post) to their frame.
#define ID_REFRESH_ITEMBAR 229
#define ID_REFRESH_GRAPHICBAR 230
#define ID_REFRESH_STANDARDBAR 231
#define ID_REFRESH_FORMATBAR 232
#define ID_REFRESH_PARTLINEBAR 254

// The toggle commands of the toolbar context menu.
#define ID_TOGGLE_STANDARDBAR 213
#define ID_TOGGLE_ITEMBAR 214
#define ID_TOGGLE_GRAPHICBAR 215
#define ID_TOGGLE_FORMATBAR 216
#define ID_TOGGLE_PARTLINEBAR 32892

// What a bar is, as the set creates it.
struct ToolBarKind {
    UINT id;
    UINT title;     // common library string
    UINT bitmap;
    const UINT* buttons;
    int count;
    BOOL bottom;    // docked at the bottom, else at the top
    UINT refresh;   // refresh command
    UINT idleBit;   // the application's pending-refresh bit
};

class CBaseToolBar : public CToolBar {
    DECLARE_DYNAMIC(CBaseToolBar)
public:
    ~CBaseToolBar() override;
    virtual BOOL Create(CFrameWnd* pFrame, int nShow, LPCRECT pDockRect);
    void Show(BOOL bShow);
    virtual void Refresh(BOOL bNow);
    CFrameWnd* GetFrame();
    CMenuDrawer* GetMenuDrawer() { return &m_menuDrawer; }
    virtual const ToolBarKind& Kind() const = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnToggleBar(UINT nID);
    afx_msg BOOL OnToggleBarEx(UINT nID);
    DECLARE_MESSAGE_MAP()

    CMenuDrawer m_menuDrawer;
};

#define ID_ZOOM_COMBO 32872

// The standard bar's zoom box: a percent from 30 to 500.
class CZoomCombo : public CComboBox {
    DECLARE_DYNAMIC(CZoomCombo)
public:
    ~CZoomCombo() override;
    void SetZoom(int nPercent);
    int GetZoom() const { return m_nZoom; }
    virtual BOOL Validate();
    virtual void OnSelChange();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKillFocus();
    void Notify();
    DECLARE_MESSAGE_MAP()

    CFont* m_pFont = nullptr;
    int m_nZoom = 100;
};

class CStandardToolBar : public CBaseToolBar {
    DECLARE_DYNAMIC(CStandardToolBar)
public:
    ~CStandardToolBar() override;
    const ToolBarKind& Kind() const override;
    void SetPreview(BOOL bPreview) { m_bPreview = bPreview; }
    BOOL IsPreview() const { return m_bPreview; }
    void SetZoom(int nPercent);
    int GetZoom() const;
    CZoomCombo* GetZoomCombo() const { return m_pZoomCombo; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnUpdateZoom(CCmdUI* pCmdUI);
    afx_msg void OnZoomSelChange();
    afx_msg void OnZoomCommand();
    void CreateZoomCombo();
    void RemoveZoomCombo();
    DECLARE_MESSAGE_MAP()

    BOOL m_bPreview = FALSE;
    CZoomCombo* m_pZoomCombo = nullptr;
    int m_nZoom = 100;
};

class CFontComboBox2;
class CFontSizeCombo;
class CLineWidthCombo;
class CColorWell;
class CPatternWell;
class CKladeDoc;

// Swatch bitmaps of the two colour buttons.
#define IDB_ITEMSWATCH 168
#define IDB_GRAPHICSWATCH 169

class CFormatToolBar : public CBaseToolBar {
    DECLARE_DYNAMIC(CFormatToolBar)
public:
    ~CFormatToolBar() override;
    const ToolBarKind& Kind() const override;
    BOOL Create(CFrameWnd* pFrame, int nShow, LPCRECT pDockRect) override;
    // The format bar posts its refresh command: the document answers it
    // once the message that asked for it has ended.
    void Refresh(BOOL bNow) override;

    // The font and line lists of a document: 1 form or overlay of the
    // default type (and no document), 3 a form of a printer-overlay type, 2
    // an overlay of one.
    static int ListMode(CKladeDoc* pDoc);
    void InitFontList(int nMode);
    void SetLineWidthMode(int nMode);

    // Values the document pushes.
    void SetFontText(LPCTSTR pszFace);
    void SetFontSize(WORD wTenths);
    void SetLineWidth(int nWidth);
    void SetFontStyle(BOOL bBold, BOOL bItalic, BOOL bUnderline, BOOL bStrike);
    void SetColorButton(COLORREF crFore, COLORREF crBack);
    void SetColorButton2(COLORREF crFore, COLORREF crBack);
    void SetItemColor(COLORREF crFore);
    void SetPreview(BOOL bPreview) { m_bPreview = bPreview; }
    BOOL IsPreview() const { return m_bPreview; }
    void CheckButton(UINT nID, BOOL bCheck);
    void PressButton(UINT nID, BOOL bPress);

    // Values the document reads.
    CString GetFontFace() const;
    WORD GetFontSize() const;
    int GetLineWidth() const;
    BYTE GetLineFlag() const;
    WORD GetLineValue() const;

    // The pickers, opened by the main frame's commands.
    void ShowItemColorWell();
    void ShowGraphicColorWell();
    void ShowHatchWell();
    void ReleaseWellButtons();

    CFontComboBox2* GetFontCombo() const { return m_pFontCombo; }
    CFontSizeCombo* GetFontSizeBox() const { return m_pSizeCombo; }
    CLineWidthCombo* GetLineCombo() const { return m_pLineCombo; }
    CColorWell* GetColorWell() const { return m_pColorWell; }
    CPatternWell* GetPatternWell() const { return m_pPatternWell; }
    // The image index a colour button shows.
    int SwatchImage(UINT nID) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnUpdateStyle(CCmdUI* pCmdUI);
    afx_msg void OnUpdateItemColor(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGraphicColor(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFontName(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFontSize(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLine(CCmdUI* pCmdUI);
    afx_msg void OnSizeSelChange();
    afx_msg void OnLineSelChange();
    afx_msg void OnFontSelEndOk();
    afx_msg BOOL OnPassOn(UINT nID);
    DECLARE_MESSAGE_MAP()

    void CreateCombos();
    void RemoveCombos();
    void FillAllFonts();
    void AddFontName(const CString& face, BOOL installed, BOOL trueType, BOOL replace, BOOL device);
    // Draws a colour button's swatch from its bitmap with the pair.
    void DrawSwatch(UINT nID, UINT nBitmap, COLORREF crFore, COLORREF crBack, CBitmap*& pSwatch);
    // The button's rectangle on the screen; the button is pressed and the
    // rounding mark taken off.
    CRect OpenWell(UINT nID);
    // TRUE when the combos' commands may be used: a document, and no preview.
    BOOL UpdateBox(CCmdUI* pCmdUI);

    CFontComboBox2* m_pFontCombo = nullptr;
    CFontSizeCombo* m_pSizeCombo = nullptr;
    CLineWidthCombo* m_pLineCombo = nullptr;
    COLORREF m_crItemFore = 0;
    COLORREF m_crItemBack = 0;
    COLORREF m_crGraphicFore = 0;
    COLORREF m_crGraphicBack = 0;
    BOOL m_bItemSwatch = FALSE;
    BOOL m_bGraphicSwatch = FALSE;
    CColorWell* m_pColorWell = nullptr;
    CPatternWell* m_pPatternWell = nullptr;
    CBitmap* m_pItemSwatchBmp = nullptr;
    CBitmap* m_pGraphicSwatchBmp = nullptr;
    BOOL m_bPreview = FALSE;
};

class CItemToolBar : public CBaseToolBar {
    DECLARE_DYNAMIC(CItemToolBar)
public:
    const ToolBarKind& Kind() const override;
};

class CGraphicToolBar : public CBaseToolBar {
    DECLARE_DYNAMIC(CGraphicToolBar)
public:
    const ToolBarKind& Kind() const override;
};

class CPartLineToolBar : public CBaseToolBar {
    DECLARE_DYNAMIC(CPartLineToolBar)
public:
    const ToolBarKind& Kind() const override;
};

class CToolBarDlg : public CDialog {
public:
    explicit CToolBarDlg(CWnd* pParent = nullptr) : CDialog(IDD_TOOLBAR, pParent) {}
    int m_bFormat = FALSE;
    int m_bItem = FALSE;
    int m_bGraphic = FALSE;
    int m_bStandard = FALSE;
    int m_bToolTips = FALSE;
    int m_bPartLine = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CklToolBar : public CObject {
    DECLARE_DYNAMIC(CklToolBar)
public:
    CklToolBar() = default;
    ~CklToolBar() override;
    CklToolBar(const CklToolBar&) = delete;
    CklToolBar& operator=(const CklToolBar&) = delete;

    BOOL Create(CFrameWnd* pFrame, int nShow);
    BOOL IsStandardShown() const { return IsShown(m_pStandardBar); }
    BOOL IsFormatShown() const { return IsShown(m_pFmtBar); }
    BOOL IsItemShown() const { return IsShown(m_pItemBar); }
    BOOL IsGraphicShown() const { return IsShown(m_pGraphicBar); }
    BOOL IsPartLineShown() const { return IsShown(m_pPartLineBar); }
    void RequestRefresh();
    BOOL ShowToolBarDialog();
    void TrackContextMenu(CWnd* pBar, int x, int y);
    void ToggleBar(UINT nID);
    BOOL IsToolTipsOn() const;
    // The bar a toggle command names, or null.
    CBaseToolBar* BarOfToggle(UINT nID) const;
    // The choices of the format bar's wells.
    int GetWellColor() const;
    signed char GetHatchPattern() const;
    BOOL IsHatchValid() const;

    CStandardToolBar* m_pStandardBar = nullptr;
    CFormatToolBar* m_pFmtBar = nullptr;
    CItemToolBar* m_pItemBar = nullptr;
    CGraphicToolBar* m_pGraphicBar = nullptr;
    CPartLineToolBar* m_pPartLineBar = nullptr;

private:
    static BOOL IsShown(const CControlBar* bar);
    std::vector<CBaseToolBar*> Bars() const;
};
