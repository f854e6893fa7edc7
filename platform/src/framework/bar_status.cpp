// CStatusBar: a row of panes along the bottom of a frame. Pane 0 is the
// message pane (the bar's window text); the others show indicators whose
// texts the update handlers set at idle time. Panes are laid out from the
// right, so the stretching message pane takes what the others leave.
#include <algorithm>

#include "plat/bars.h"
#include "plat/gdi.h"
#include "plat/trace.h"

// The pane list m_panes is the single source of state, and PaneRects derives the rectangles from
// it afresh on each call. Painting, GetItemRect and InvalidatePane share that result, so what is
// drawn and what is invalidated agree. SetIndicators builds the list and measures the texts, so it
// belongs after the window exists and its font is set. At idle time OnUpdateCmdUI walks the panes
// and hands a StatusCmdUI to the handlers, which turns their calls into SetPaneText or
// SetPaneStyle. The window text messages are answered from pane 0, not from text kept by the
// window.
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {
constexpr int kBorder = 2;  // the sunken edge and padding on each side of a pane's text
constexpr int kGap = 2;     // between two panes
constexpr int kMinHeight = 20;

// Update handlers of a pane: disabled panes show no text, a check pops the pane out.
class StatusCmdUI : public CCmdUI {
public:
    CStatusBar* bar = nullptr;
    // Only the disabled bit is rewritten, so borders, stretch and pop-out survive. SetPaneStyle
    // ignores an unchanged style, so a handler that repeats itself at each idle pass causes no
    // repaint.
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_DISABLED);
        bar->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? style : style | SBPS_DISABLED);
    }
    // A check of 2 pops the pane out just as 1 does; only 0 sinks it again.
    void SetCheck(int nCheck) override {
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_POPOUT);
        bar->SetPaneStyle(static_cast<int>(m_nIndex), nCheck ? style | SBPS_POPOUT : style);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR lpszText) override { bar->SetPaneText(static_cast<int>(m_nIndex), lpszText); }
};
}  // namespace

CStatusBar::CStatusBar() {
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar() {
    // Done here and not left to the base destructor: while this body runs the object is still a
    // CStatusBar, so virtual calls reach its overrides.
    DestroyBar();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    // A system colour stands in for a class brush as its index plus one, so that index 0 cannot be
    // taken for no brush.
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)));
    return CreateBarWindow(cls, dwStyle, pParentWnd, nID, dwCtrlStyle);
}

// A count of 0 is valid, even with a null array, and removes the panes. A string that fails to
// load makes the result FALSE, but the new list is installed all the same: that pane keeps its id,
// and the ones after it are still filled in.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    std::vector<Pane> panes(static_cast<size_t>(nIDCount));
    // Without a window there is no DC to measure with, and text panes get width 0. The font falls
    // back as in OnPaint, so measured and drawn widths match.
    HDC dc = m_hWnd ? ::GetDC(m_hWnd) : nullptr;
    HGDIOBJ oldFont = dc ? ::SelectObject(dc, m_hFont ? m_hFont : GetStockObject(DEFAULT_GUI_FONT)) : nullptr;
    BOOL ok = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane& p = panes[static_cast<size_t>(i)];
        p.id = lpIDArray[i];
        if (p.id == ID_SEPARATOR) {
            // A separator in first place becomes the borderless, stretching message pane.
            // Separators further on keep the default style of Pane.
            if (i == 0) p.style = SBPS_NOBORDERS | SBPS_STRETCH;
            continue;
        }
        CString text;
        if (!text.LoadString(p.id)) {
            ok = FALSE;
            continue;
        }
        p.text = static_cast<LPCTSTR>(text);
        SIZE ext{0, 0};
        if (dc) ::GetTextExtentPoint32(dc, p.text.c_str(), static_cast<int>(p.text.size()), &ext);
        p.cx = ext.cx;
    }
    if (dc) {
        ::SelectObject(dc, oldFont);
        ::ReleaseDC(m_hWnd, dc);
    }
    m_panes = std::move(panes);
    if (m_hWnd) Invalidate();
    return ok;
}

// The first match wins, so looking for ID_SEPARATOR finds the leftmost separator. An id that no
// pane has gives -1.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == nIDFind) return static_cast<int>(i);
    return -1;
}

// An index out of range gives 0, which is also the id of a separator, so 0 alone does not prove
// that the pane is missing.
UINT CStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_panes.size() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

// Rectangles are handed out from left to right once the stretch width is known. In a client 300
// wide, with a stretching pane 0 of width 0 and two bordered panes of 40 and 30, the extents are
// 44 and 34 and fixed is 46 + 36 = 82. Pane 0 gets 0 to 218, the others 220 to 264 and 266 to 300,
// ending flush with the right edge. Without a window the rectangles keep their initial values.
std::vector<CRect> CStatusBar::PaneRects() const {
    std::vector<CRect> rects(m_panes.size());
    if (!m_hWnd) return rects;
    CRect client;
    GetClientRect(&client);
    int top = client.top + m_cyTopBorder;
    int bottom = client.bottom - m_cyBottomBorder;
    auto extent = [](const Pane& p) { return p.cx + ((p.style & SBPS_NOBORDERS) ? 0 : 2 * kBorder); };
    int fixed = 0;
    for (const Pane& p : m_panes)
        if (!(p.style & SBPS_STRETCH) && extent(p) > 0) fixed += extent(p) + kGap;
    int stretch = std::max(0, client.Width() - fixed);
    int x = client.left;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const Pane& p = m_panes[i];
        // A stretching pane never shrinks below its own extent, so in a narrow bar the panes after
        // it run past the right edge.
        int w = (p.style & SBPS_STRETCH) ? std::max(stretch, extent(p)) : extent(p);
        rects[i] = CRect(x, top, x + w, bottom);
        // A pane of no width takes no gap either, which matches the sum in fixed.
        if (w > 0) x += w + kGap;
    }
    return rects;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    std::vector<CRect> rects = PaneRects();
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= rects.size()) {
        ::SetRectEmpty(lpRect);
        return;
    }
    *lpRect = rects[static_cast<size_t>(nIndex)];
}

void CStatusBar::InvalidatePane(int nIndex) {
    if (!m_hWnd) return;
    CRect rc;
    GetItemRect(nIndex, &rc);
    InvalidateRect(&rc, TRUE);
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

CString CStatusBar::GetPaneText(int nIndex) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_panes.size()) return CString();
    return CString(m_panes[static_cast<size_t>(nIndex)].text.c_str());
}

// Unchanged text returns TRUE before the trace and the repaint. With bUpdate FALSE the text is
// only stored and shows at the next paint.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_panes.size()) return FALSE;
    std::string text = lpszNewText ? lpszNewText : "";
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    if (p.text == text) return TRUE;
    if (plat::trace::On() && m_hWnd)
        plat::trace::Line("status pane=" + std::to_string(nIndex) + " text=" + plat::trace::Quoted(text));
    p.text = std::move(text);
    if (bUpdate) {
        InvalidatePane(nIndex);
        // Paints at once instead of waiting for the message loop, so the text appears even while
        // the caller is busy.
        if (m_hWnd) UpdateWindow();
    }
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_panes.size()) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = m_panes[static_cast<size_t>(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.cx;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_panes.size()) return;
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    p.id = nID;
    p.style = nStyle;
    p.cx = std::max(0, cxWidth);
    // The whole bar is repainted, since a new width or style can move the other panes too.
    if (m_hWnd) Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_panes.size() ? m_panes[static_cast<size_t>(nIndex)].style
                                                                        : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_panes.size()) return;
    if (m_panes[static_cast<size_t>(nIndex)].style == nStyle) return;
    m_panes[static_cast<size_t>(nIndex)].style = nStyle;
    if (m_hWnd) Invalidate();
}

// The height fits one line of text: with the constructor's borders a font 16 high gives 16 + 4 + 2
// + 0 + 2 = 24. Without a window tm stays zero and kMinHeight decides. The width is either 0 or,
// when stretching, a number large enough to fill the row.
CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    TEXTMETRIC tm{};
    HDC dc = m_hWnd ? ::GetDC(m_hWnd) : nullptr;
    if (dc) {
        HGDIOBJ old = ::SelectObject(dc, m_hFont ? m_hFont : GetStockObject(DEFAULT_GUI_FONT));
        ::GetTextMetrics(dc, &tm);
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    int cy = std::max<int>(kMinHeight, tm.tmHeight + 2 * kBorder + m_cyTopBorder + m_cyBottomBorder + 2);
    (void)bHorz;
    return CSize(bStretch ? 32767 : 0, cy);
}

void CStatusBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    (void)bDisableIfNoHndler;
    StatusCmdUI state;
    state.bar = this;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_panes.size());
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == ID_SEPARATOR) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_panes[i].id;
        // The bar's own handlers come first; pTarget is asked only when they do not take the
        // command.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) continue;
        // A pane with no handler keeps its text: panes are never disabled for want of one.
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CFont* font = CFont::FromHandle(m_hFont ? m_hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    CFont* oldFont = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    std::vector<CRect> rects = PaneRects();
    COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF sh = ::GetSysColor(COLOR_BTNSHADOW);
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const Pane& p = m_panes[i];
        CRect r = rects[i];
        if (r.Width() <= 0) continue;
        if (!(p.style & SBPS_NOBORDERS)) {
            if (p.style & SBPS_POPOUT)
                dc.Draw3dRect(&r, hi, sh);
            else
                dc.Draw3dRect(&r, sh, hi);
        }
        // A disabled pane still has its edge drawn above; only the text is left out.
        if (p.style & SBPS_DISABLED) continue;
        CRect text = r;
        // Takes off the 2 * kBorder that PaneRects added, so a bordered pane of width 40 is 44
        // wide and leaves 40 for its text.
        text.DeflateRect(kBorder, 0);
        dc.DrawText(p.text.c_str(), static_cast<int>(p.text.size()), &text,
                    DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    dc.SelectObject(oldFont);
}

void CStatusBar::OnSize(UINT nType, int cx, int cy) {
    (void)nType;
    (void)cx;
    (void)cy;
    // Resizing changes the stretch width and so shifts the panes after it; repainting just the
    // newly exposed strip would leave old edges behind.
    Invalidate();
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    if (m_panes.empty()) return FALSE;
    return SetPaneText(0, reinterpret_cast<LPCTSTR>(lParam));
}

// wParam is the buffer size with the terminator. "Ready" with wParam 4 copies "Rea", writes the
// zero and returns 3. Size 0 is refused first because wParam - 1 would wrap round to a huge count.
LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
    auto* out = reinterpret_cast<char*>(lParam);
    if (!out || wParam == 0) return 0;
    std::string text = m_panes.empty() ? std::string() : m_panes[0].text;
    size_t n = std::min(text.size(), static_cast<size_t>(wParam - 1));
    text.copy(out, n);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) {
    return m_panes.empty() ? 0 : static_cast<LRESULT>(m_panes[0].text.size());
}

LRESULT CStatusBar::OnSetFont(WPARAM wParam, LPARAM lParam) {
    // The handle is kept as given and not deleted by this class, so the caller must keep the font
    // alive while the bar uses it.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) && m_hWnd) Invalidate();
    return 0;
}

LRESULT CStatusBar::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hFont); }
