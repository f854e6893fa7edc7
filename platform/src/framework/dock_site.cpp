// The docking site of a frame: which sides take bars, the rows of bars on
// each side, the small tool windows that floating bars live in, the layout
// of them all along the frame's client edges, and their places kept in the
// profile.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <map>

#include "framework/barstate.h"
#include "plat/bars.h"
#include "plat/frame.h"
#include "plat/profile.h"

namespace {

using plat::bars::kSideFloat;
using plat::bars::kSideNone;

constexpr int kTitle = 14;     // the title strip of a floating bar's window
constexpr int kFrame = 3;      // the border round it, which resizes the window when dragged
constexpr int kDockZone = 24;  // how near a frame's edge a dropped bar docks

const DWORD kAlign[4] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
const UINT kDockBarId[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                            AFX_IDW_DOCKBAR_RIGHT};

int SideOfId(UINT id) {
    for (int s = 0; s < 4; ++s)
        if (kDockBarId[s] == id) return s;
    return kSideNone;
}

std::map<const CWnd*, plat::CDockSite*>& Sites() {
    static auto* sites = new std::map<const CWnd*, plat::CDockSite*>;
    return *sites;
}

void Place(CWnd* wnd, int x, int y, int cx, int cy) {
    wnd->SetWindowPos(nullptr, x, y, std::max(0, cx), std::max(0, cy), SWP_NOZORDER | SWP_NOACTIVATE);
}

// A floating bar's window round a bar of that size.
CSize HostSize(CSize bar) { return CSize(bar.cx + 2 * kFrame, bar.cy + kTitle + 2 * kFrame); }

// A floating bar's size: its last floating width (rows wrapped to it).
CSize FloatingSize(CControlBar* bar) { return bar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH | LM_COMMIT); }

bool OnSomeScreen(const QRect& r) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(r)) return true;
    return false;
}

// The window a floating bar lives in: a mini frame made as a popup owned by
// the frame, with a thin title strip of its own (no frame of the window
// system), which moves the window when dragged, docks the bar when dropped
// near an edge of the frame and docks it back when double-clicked. Its
// border resizes it: the bar wraps its buttons into the rows the new width
// (or height) allows, and the window takes the size the bar then has.
class FloatHost : public CMiniFrameWnd {
public:
    FloatHost(plat::CDockSite* site, CControlBar* bar, int lastSide)
        : m_site(site), m_bar(bar), m_lastSide(lastSide) {}

    // The window goes once no handler of its own is running (a drop or a
    // double-click docks the bar from inside one); the object deletes itself
    // with its window.
    void Retire() {
        ShowWindow(SW_HIDE);
        if (m_busy)
            m_retired = true;
        else
            DestroyWindow();
    }
    // The same after the current message: for a bar whose own window is
    // being destroyed inside this one.
    void RetireLater() {
        ShowWindow(SW_HIDE);
        PostMessage(kRetireMessage);
    }
    void PostNcDestroy() override { delete this; }
    static constexpr UINT kRetireMessage = WM_APP + 0x3F1;

    BOOL Make(CWnd* frame, CPoint at) {
        LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)));
        CString title;
        m_bar->GetWindowText(title);
        return CreateEx(WS_EX_TOOLWINDOW, cls, title, WS_POPUP | WS_CLIPCHILDREN, at.x, at.y, 10, 10,
                        frame->m_hWnd, nullptr);
    }
    // The bar keeps its place under the title strip whatever sizes the frame.
    void RecalcLayout(BOOL) override {
        if (m_bar && m_bar->m_hWnd && ::GetParent(m_bar->m_hWnd) == m_hWnd) {
            CSize sz = FloatingSize(m_bar);
            Place(m_bar, kFrame, kFrame + kTitle, sz.cx, sz.cy);
        }
    }
    // Sizes the window round the bar's floating size.
    void Fit() { FitTo(FloatingSize(m_bar)); }
    // The same with the bar laid out anew for a length (LM_* mode), keeping
    // the window's right or bottom edge where it is when that one does not move.
    void FitTo(CSize sz, bool keepRight = false, bool keepBottom = false) {
        CRect rc;
        GetWindowRect(&rc);
        CSize host = HostSize(sz);
        int x = keepRight ? rc.right - host.cx : rc.left;
        int y = keepBottom ? rc.bottom - host.cy : rc.top;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | ((keepRight || keepBottom) ? 0 : SWP_NOMOVE);
        SetWindowPos(nullptr, x, y, host.cx, host.cy, flags);
        Place(m_bar, kFrame, kFrame + kTitle, sz.cx, sz.cy);
    }

protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DDKSHADOW));
        CRect strip(kFrame, kFrame, rc.right - kFrame, kFrame + kTitle - 1);
        dc.FillSolidRect(&strip, ::GetSysColor(COLOR_ACTIVECAPTION));
        CString title;
        m_bar->GetWindowText(title);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(COLOR_CAPTIONTEXT));
        CFont* old = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
        strip.left += 3;
        dc.DrawText(title, &strip, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        dc.SelectObject(old);
    }
    // Which borders lie under a point of the window (kLeft ... kBottom bits).
    enum { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
    int EdgesAt(CPoint point) const {
        CRect rc;
        GetClientRect(&rc);
        int edges = 0;
        if (point.x < kFrame) edges |= kLeft;
        if (point.x >= rc.right - kFrame) edges |= kRight;
        if (point.y < kFrame) edges |= kTop;
        if (point.y >= rc.bottom - kFrame) edges |= kBottom;
        // A corner sizes the width: the rows follow from it.
        if (edges & (kLeft | kRight)) edges &= kLeft | kRight;
        return edges;
    }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT, UINT) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        int edges = EdgesAt(point);
        if (pWnd != this || (!edges && !m_sizing)) return static_cast<BOOL>(Default());
        int which = m_sizing ? m_sizing : edges;
        ::SetCursor(::LoadCursor(nullptr, (which & (kLeft | kRight)) ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    afx_msg void OnLButtonDown(UINT, CPoint point) {
        if (int edges = EdgesAt(point)) {
            m_sizing = edges;
            SetCapture();
            return;
        }
        if (point.y >= kFrame + kTitle) return;
        m_dragging = true;
        m_grab = point;
        SetCapture();
    }
    // The border follows the pointer: the bar wraps to the width (or the
    // height) between it and the opposite border.
    void SizeTo(CPoint screen) {
        CRect rc;
        GetWindowRect(&rc);
        CSize sz;
        if (m_sizing & (kLeft | kRight)) {
            int width = (m_sizing & kRight) ? screen.x - rc.left : rc.right - screen.x;
            sz = m_bar->CalcDynamicLayout(std::max(0, width - 2 * kFrame), LM_HORZ | LM_COMMIT);
        } else {
            int height = (m_sizing & kBottom) ? screen.y - rc.top : rc.bottom - screen.y;
            sz = m_bar->CalcDynamicLayout(std::max(0, height - 2 * kFrame - kTitle),
                                          LM_HORZ | LM_LENGTHY | LM_COMMIT);
        }
        FitTo(sz, (m_sizing & kLeft) != 0, (m_sizing & kTop) != 0);
    }
    // The pointer in screen coordinates as the message found it: the window
    // moves under the pointer while it is dragged.
    static CPoint MessagePoint() {
        DWORD pos = ::GetMessagePos();
        return CPoint(static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos)));
    }
    afx_msg void OnMouseMove(UINT, CPoint) {
        if (m_sizing) {
            SizeTo(MessagePoint());
            return;
        }
        if (!m_dragging) return;
        CPoint screen = MessagePoint();
        SetWindowPos(nullptr, screen.x - m_grab.x, screen.y - m_grab.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    afx_msg void OnLButtonUp(UINT, CPoint) {
        if (m_sizing) {
            SizeTo(MessagePoint());
            m_sizing = 0;
            ReleaseCapture();
            return;
        }
        if (!m_dragging) return;
        m_dragging = false;
        ReleaseCapture();
        CPoint screen = MessagePoint();
        Busy([&] { DropAt(screen); });
    }
    afx_msg void OnLButtonDblClk(UINT, CPoint point) {
        if (!EdgesAt(point) && point.y < kFrame + kTitle) Busy([&] { m_site->DockControlBar(m_bar, kDockBarId[m_lastSide]); });
    }
    afx_msg void OnClose() { m_site->ShowControlBar(m_bar, FALSE, FALSE); }
    afx_msg LRESULT OnRetire(WPARAM, LPARAM) {
        DestroyWindow();
        return 0;
    }

    template <class F>
    void Busy(F work) {
        m_busy = true;
        work();
        m_busy = false;
        if (m_retired) DestroyWindow();
    }

    void DropAt(CPoint screen) {
        m_site->DropControlBar(m_bar, screen, CPoint(m_grab.x - kFrame, m_grab.y - kTitle - kFrame), FALSE);
    }

    plat::CDockSite* m_site;
    CControlBar* m_bar;
    int m_lastSide;
    bool m_busy = false;
    bool m_retired = false;
    bool m_dragging = false;
    int m_sizing = 0;  // the borders being dragged
    CPoint m_grab;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FloatHost, CMiniFrameWnd)
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CLOSE()
    ON_MESSAGE(FloatHost::kRetireMessage, OnRetire)
END_MESSAGE_MAP()

}  // namespace

namespace plat {

struct CDockSite::Entry {
    CControlBar* bar = nullptr;
    int side = kSideNone;  // 0 top, 1 bottom, 2 left, 3 right, kSideFloat
    int row = 0;           // 0 along the frame's edge
    int offset = 0;        // along the row, in pixels from the client edge
    int lastSide = 0;      // where a floating bar docks back
    FloatHost* host = nullptr;  // the window of a floating bar; it deletes itself
};

}  // namespace plat

namespace plat {

CDockSite::CDockSite(CWnd* pFrame) : m_pFrame(pFrame) { Sites()[pFrame] = this; }

CDockSite::~CDockSite() {
    for (auto& e : m_entries) {
        e->bar->m_pDockBar = nullptr;
        Undock(*e);
    }
    m_entries.clear();
    for (HWND& band : m_bands) {
        if (band && ::IsWindow(band)) ::DestroyWindow(band);
        band = nullptr;
    }
    auto& sites = Sites();
    auto it = sites.find(m_pFrame);
    if (it != sites.end() && it->second == this) sites.erase(it);
}

CDockSite* CDockSite::Find(const CWnd* pFrame) {
    auto& sites = Sites();
    auto it = sites.find(pFrame);
    return it == sites.end() ? nullptr : it->second;
}

void CDockSite::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

void CDockSite::SetLayoutHandler(std::function<void()> handler) { m_layout = std::move(handler); }

CDockSite::Entry* CDockSite::EntryOf(const CControlBar* pBar) const {
    for (const auto& e : m_entries)
        if (e->bar == pBar) return e.get();
    return nullptr;
}

void CDockSite::AddBar(CControlBar* pBar) {
    if (!pBar || EntryOf(pBar)) return;
    auto e = std::make_unique<Entry>();
    e->bar = pBar;
    pBar->m_pDockBar = this;
    pBar->m_pDockSite = m_pFrame;
    m_entries.push_back(std::move(e));
}

void CDockSite::RemoveBar(CControlBar* pBar) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->bar != pBar) continue;
        Undock(**it);
        pBar->m_pDockBar = nullptr;
        m_entries.erase(it);
        return;
    }
}

CControlBar* CDockSite::GetControlBar(UINT nID) const {
    for (const auto& e : m_entries)
        if (e->bar->m_hWnd && static_cast<UINT>(e->bar->GetDlgCtrlID()) == nID) return e->bar;
    return nullptr;
}

std::vector<CControlBar*> CDockSite::GetControlBars() const {
    std::vector<CControlBar*> bars;
    for (const auto& e : m_entries) bars.push_back(e->bar);
    return bars;
}

UINT CDockSite::GetDockSide(const CControlBar* pBar) const {
    Entry* e = EntryOf(pBar);
    return e && e->side >= 0 && e->side < 4 ? kDockBarId[e->side] : 0;
}

int CDockSite::GetDockRow(const CControlBar* pBar) const {
    Entry* e = EntryOf(pBar);
    return e && e->side >= 0 && e->side < 4 ? e->row : -1;
}

CWnd* CDockSite::GetFloatingWindow(const CControlBar* pBar) const {
    Entry* e = EntryOf(pBar);
    return e ? e->host : nullptr;
}

// Takes a bar out of its row or its floating window (back onto the frame).
void CDockSite::Undock(Entry& e) {
    if (e.host) {
        FloatHost* host = e.host;
        e.host = nullptr;
        HWND bar = e.bar->m_hWnd;
        if (bar && ::IsWindow(bar) && ::GetParent(bar) == host->m_hWnd && m_pFrame->m_hWnd) {
            ::SetParent(bar, m_pFrame->m_hWnd);
            host->Retire();
        } else {
            // The bar's window is going down inside the floating window:
            // that one goes once the bar's destruction is over.
            host->RetireLater();
        }
    }
    if (e.side >= 0 && e.side < 4) e.lastSide = e.side;
    e.side = kSideNone;
}

void CDockSite::DockAt(Entry& e, int side, LPCRECT lpRect) {
    CControlBar* bar = e.bar;
    // The side is set before the bar moves, so that its WM_WINDOWPOSCHANGING
    // already sees where it goes.
    bar->m_dwStyle = (bar->m_dwStyle & ~static_cast<DWORD>(CBRS_ALIGN_ANY | CBRS_FLOATING)) | kAlign[side];
    Undock(e);
    // Docked, a bar that wrapped while it floated takes one row (or column) again.
    bar->CalcDynamicLayout(-1, side < 2 ? LM_HORZDOCK : LM_VERTDOCK);
    int row = -1;
    int offset = 0;
    int lastRow = -1;
    for (const auto& other : m_entries)
        if (other.get() != &e && other->side == side) lastRow = std::max(lastRow, other->row);
    if (lpRect && m_pFrame->m_hWnd) {
        CPoint origin(0, 0);
        m_pFrame->ClientToScreen(&origin);
        bool horz = side < 2;
        offset = std::max<int>(0, horz ? lpRect->left - origin.x : lpRect->top - origin.y);
        // The row whose band holds the rectangle's leading edge.
        for (const auto& other : m_entries) {
            if (other.get() == &e || other->side != side || !other->bar->m_hWnd) continue;
            CRect rc;
            other->bar->GetWindowRect(&rc);
            int edge = horz ? lpRect->top : lpRect->left;
            if (horz ? (edge >= rc.top && edge < rc.bottom) : (edge >= rc.left && edge < rc.right)) {
                row = other->row;
                break;
            }
        }
    }
    e.side = side;
    e.row = row >= 0 ? row : lastRow + 1;
    e.offset = offset;
    e.lastSide = side;
}

void CDockSite::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    if (!pBar || !pBar->m_hWnd) return;
    Entry* e = EntryOf(pBar);
    if (!e) {
        AddBar(pBar);
        e = EntryOf(pBar);
    }
    int side = SideOfId(nDockBarID);
    if (side == kSideNone) {
        // The bar's own side when both take it, else the first side that both take.
        DWORD own = pBar->m_dwStyle & CBRS_ALIGN_ANY;
        for (int s = 0; s < 4 && side == kSideNone; ++s)
            if ((own & kAlign[s]) && (m_dwDockStyle & kAlign[s]) && (pBar->m_dwDockStyle & kAlign[s])) side = s;
        for (int s = 0; s < 4 && side == kSideNone; ++s)
            if ((m_dwDockStyle & kAlign[s]) && (pBar->m_dwDockStyle & kAlign[s])) side = s;
    }
    if (side == kSideNone || !(m_dwDockStyle & kAlign[side]) || !(pBar->m_dwDockStyle & kAlign[side])) return;
    DockAt(*e, side, lpRect);
    RecalcLayout();
}

void CDockSite::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    if (!pBar || !pBar->m_hWnd || !m_pFrame->m_hWnd) return;
    Entry* e = EntryOf(pBar);
    if (!e) {
        AddBar(pBar);
        e = EntryOf(pBar);
    }
    if (e->host) {
        e->host->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    bool visible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    Undock(*e);
    // Commands and prompts still go to the frame while the bar's parent is
    // its floating window.
    if (!pBar->m_hWndOwner) pBar->SetOwner(m_pFrame);
    DWORD align = (dwStyle & CBRS_ALIGN_ANY) ? (dwStyle & CBRS_ALIGN_ANY) : CBRS_ALIGN_TOP;
    pBar->m_dwStyle = (pBar->m_dwStyle & ~static_cast<DWORD>(CBRS_ALIGN_ANY)) | CBRS_FLOATING | align;
    auto* host = new FloatHost(this, pBar, e->lastSide);
    if (!host->Make(m_pFrame, point)) {
        delete host;
        return;
    }
    ::SetParent(pBar->m_hWnd, host->m_hWnd);
    host->Fit();
    if (visible) host->ShowWindow(SW_SHOWNA);
    e->host = host;
    e->side = kSideFloat;
    RecalcLayout();
}

void CDockSite::DropControlBar(CControlBar* pBar, CPoint ptScreen, CPoint ptGrab, BOOL bFloatElsewhere) {
    if (!pBar || !pBar->m_hWnd || !m_pFrame->m_hWnd) return;
    CPoint corner(ptScreen.x - ptGrab.x, ptScreen.y - ptGrab.y);
    CRect client;
    m_pFrame->GetClientRect(&client);
    m_pFrame->ClientToScreen(&client);
    if (client.PtInRect(ptScreen)) {
        int dist[4] = {ptScreen.y - client.top, client.bottom - ptScreen.y, ptScreen.x - client.left,
                       client.right - ptScreen.x};
        for (int s = 0; s < 4; ++s) {
            if (dist[s] > kDockZone || !(m_dwDockStyle & kAlign[s]) || !(pBar->m_dwDockStyle & kAlign[s])) continue;
            CSize sz = pBar->CalcFixedLayout(FALSE, s < 2);
            CRect at(corner, sz);
            // The row under the pointer takes the bar.
            if (s < 2)
                at.top = ptScreen.y;
            else
                at.left = ptScreen.x;
            DockControlBar(pBar, kDockBarId[s], &at);
            return;
        }
    }
    if (bFloatElsewhere) FloatControlBar(pBar, corner);
}

void CDockSite::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (!pBar || !pBar->m_hWnd) return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (Entry* e = EntryOf(pBar); e && e->host) e->host->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bDelay)
        m_bDelayedLayout = true;
    else
        RecalcLayout();
}

void CDockSite::RecalcLayout() {
    m_bDelayedLayout = false;
    if (m_layout) {
        m_layout();
        return;
    }
    if (!m_pFrame->m_hWnd) return;
    CRect rc;
    m_pFrame->GetClientRect(&rc);
    RepositionBars(rc);
    if (CWnd* pane = m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(&rc);
}

void CDockSite::RepositionBars(CRect& rcClient) {
    // A floating bar's window follows the bar's size.
    for (const auto& e : m_entries)
        if (e->host) e->host->Fit();
    // Bars that lay themselves along an edge (the status bar, a dialog bar)
    // come first, in the order they were made, then the docked rows.
    for (const auto& e : m_entries) {
        CControlBar* bar = e->bar;
        if (e->side != kSideNone || !bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE)) continue;
        DWORD align = bar->m_dwStyle & CBRS_ALIGN_ANY;
        if (!align || bar->IsFloating()) continue;
        bool horz = (align & CBRS_ORIENT_HORZ) != 0;
        CSize sz = bar->CalcFixedLayout(TRUE, horz);
        if (align & CBRS_ALIGN_TOP) {
            Place(bar, rcClient.left, rcClient.top, rcClient.Width(), sz.cy);
            rcClient.top += sz.cy;
        } else if (align & CBRS_ALIGN_BOTTOM) {
            rcClient.bottom -= sz.cy;
            Place(bar, rcClient.left, rcClient.bottom, rcClient.Width(), sz.cy);
        } else if (align & CBRS_ALIGN_LEFT) {
            Place(bar, rcClient.left, rcClient.top, sz.cx, rcClient.Height());
            rcClient.left += sz.cx;
        } else {
            rcClient.right -= sz.cx;
            Place(bar, rcClient.right, rcClient.top, sz.cx, rcClient.Height());
        }
        rcClient.bottom = std::max(rcClient.bottom, rcClient.top);
        rcClient.right = std::max(rcClient.right, rcClient.left);
    }
    for (int side = 0; side < 4; ++side) PlaceSide(side, rcClient);
}

namespace {

// A docked toolbar longer than the frame is wide wraps its buttons into more
// rows (so that none is out of reach); one that fits again takes one row.
CSize FittedSize(CControlBar* bar, bool horz, int length) {
    CSize sz = bar->CalcFixedLayout(FALSE, horz);
    auto* toolBar = dynamic_cast<CToolBar*>(bar);
    if (!toolBar || !horz) return sz;
    if (sz.cx > length && length > 0) return toolBar->CalcDynamicLayout(length, LM_HORZ | LM_COMMIT);
    toolBar->CalcDynamicLayout(-1, LM_HORZDOCK);
    return sz;
}

}  // namespace

// Lays one side's rows from the frame's edge inwards; along a row each bar
// keeps its offset unless the bar before it reaches further.
void CDockSite::PlaceSide(int side, CRect& rc) {
    std::vector<Entry*> bars;
    for (const auto& e : m_entries)
        if (e->side == side && e->bar->m_hWnd && (e->bar->GetStyle() & WS_VISIBLE)) bars.push_back(e.get());
    std::stable_sort(bars.begin(), bars.end(), [](const Entry* a, const Entry* b) {
        return a->row != b->row ? a->row < b->row : a->offset < b->offset;
    });
    bool horz = side < 2;
    const CRect before = rc;
    size_t i = 0;
    while (i < bars.size()) {
        size_t end = i;
        while (end < bars.size() && bars[end]->row == bars[i]->row) ++end;
        // A row too long for the frame goes on in more lines: a bar that
        // does not fit after others on its line begins the next one.
        const int length = horz ? rc.Width() : rc.Height();
        size_t k = i;
        while (k < end) {
            struct Spot {
                size_t index;
                int at;
                CSize size;
            };
            std::vector<Spot> line;
            int pos = 0;
            int thickness = 0;
            const bool wrapped = k != i;
            for (; k < end; ++k) {
                CSize sz = FittedSize(bars[k]->bar, horz, length);
                int along = horz ? sz.cx : sz.cy;
                int at = wrapped ? pos : std::max(bars[k]->offset, pos);
                if (at + along > length) {
                    if (!line.empty() && pos + along > length) break;
                    at = std::max(pos, std::max(0, length - along));
                }
                line.push_back({k, at, sz});
                thickness = std::max<int>(thickness, horz ? sz.cy : sz.cx);
                pos = at + along;
            }
            int base = side == 0   ? rc.top
                       : side == 1 ? rc.bottom - thickness
                       : side == 2 ? rc.left
                                   : rc.right - thickness;
            for (const Spot& spot : line) {
                if (horz)
                    Place(bars[spot.index]->bar, rc.left + spot.at, base, spot.size.cx, thickness);
                else
                    Place(bars[spot.index]->bar, base, rc.top + spot.at, thickness, spot.size.cy);
            }
            if (side == 0) rc.top += thickness;
            if (side == 1) rc.bottom -= thickness;
            if (side == 2) rc.left += thickness;
            if (side == 3) rc.right -= thickness;
        }
        i = end;
    }
    rc.bottom = std::max(rc.bottom, rc.top);
    rc.right = std::max(rc.right, rc.left);
    CRect band = before;
    if (side == 0) band.bottom = rc.top;
    if (side == 1) band.top = rc.bottom;
    if (side == 2) band.right = rc.left;
    if (side == 3) band.left = rc.right;
    PlaceBand(side, band);
}

void CDockSite::PlaceBand(int side, const CRect& band) {
    HWND& h = m_bands[side];
    if (band.IsRectEmpty()) {
        if (h && ::IsWindow(h)) ::ShowWindow(h, SW_HIDE);
        return;
    }
    if (!h || !::IsWindow(h)) {
        LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)));
        h = ::CreateWindowEx(0, cls, nullptr, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, m_pFrame->m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<uintptr_t>(kDockBarId[side])), nullptr, nullptr);
        if (!h) return;
    }
    // Below every bar, so that it never covers one.
    ::SetWindowPos(h, HWND_BOTTOM, band.left, band.top, band.Width(), band.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CDockSite::SendIdleUpdate(BOOL bDisableIfNoHndler) {
    if (m_bDelayedLayout) RecalcLayout();
    // A copy: an update handler may add or remove bars.
    for (CControlBar* bar : GetControlBars())
        if (EntryOf(bar) && bar->m_hWnd) bar->SendMessage(WM_IDLEUPDATECMDUI, static_cast<WPARAM>(bDisableIfNoHndler), 0);
}

// --- the bars' places in the profile ------------------------------------------------------------------

namespace {
CString EntryName(int i) {
    CString name;
    name.Format("Bar%d", i);
    return name;
}
}  // namespace

void CDockSite::SaveBarState(LPCTSTR lpszProfileName) const {
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileName) return;
    app->WriteProfileString(lpszProfileName, nullptr, nullptr);
    int n = 0;
    for (const auto& e : m_entries) {
        CControlBar* bar = e->bar;
        if (!bar->m_hWnd || bar->GetDlgCtrlID() <= 0) continue;
        bars::BarStateEntry s;
        s.id = static_cast<UINT>(bar->GetDlgCtrlID());
        s.visible = (bar->GetStyle() & WS_VISIBLE) != 0;
        s.side = e->side;
        if (e->side >= 0 && e->side < 4) {
            s.row = e->row;
            s.offset = std::min(e->offset, bars::kMaxCoordinate);
        }
        if (e->host) {
            CRect rc;
            e->host->GetWindowRect(&rc);
            s.x = std::clamp<int>(rc.left, -bars::kMaxCoordinate, bars::kMaxCoordinate);
            s.y = std::clamp<int>(rc.top, -bars::kMaxCoordinate, bars::kMaxCoordinate);
            s.cx = std::clamp<int>(FloatingSize(bar).cx, 0, bars::kMaxCoordinate);
        }
        app->WriteProfileString(lpszProfileName, EntryName(n), bars::FormatBarEntry(s).c_str());
        ++n;
    }
    app->WriteProfileInt(lpszProfileName, "BarCount", n);
}

void CDockSite::LoadBarState(LPCTSTR lpszProfileName) {
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileName) return;
    int count = static_cast<int>(app->GetProfileInt(lpszProfileName, "BarCount", 0));
    std::vector<bars::BarStateEntry> saved = bars::ReadBarEntries(count, [&](int i) {
        return std::string(static_cast<LPCTSTR>(app->GetProfileString(lpszProfileName, EntryName(i))));
    });
    std::stable_sort(saved.begin(), saved.end(), [](const bars::BarStateEntry& a, const bars::BarStateEntry& b) {
        return a.side != b.side ? a.side < b.side : a.row != b.row ? a.row < b.row : a.offset < b.offset;
    });
    for (const bars::BarStateEntry& s : saved) {
        CControlBar* bar = GetControlBar(s.id);
        Entry* e = bar ? EntryOf(bar) : nullptr;
        if (!e) continue;  // a bar this frame does not have
        if (s.side >= 0 && s.side < 4) {
            if (!(m_dwDockStyle & kAlign[s.side]) || !(bar->m_dwDockStyle & kAlign[s.side])) continue;
            DockAt(*e, s.side, nullptr);
            e->row = s.row;
            e->offset = s.offset;
        } else if (s.side == kSideFloat) {
            CSize sz = s.cx > 0 ? bar->CalcDynamicLayout(s.cx, LM_HORZ) : bar->CalcFixedLayout(FALSE, TRUE);
            CSize host = HostSize(sz);
            if (!OnSomeScreen(QRect(s.x, s.y, host.cx, host.cy))) continue;
            if (!e->host) FloatControlBar(bar, CPoint(s.x, s.y));
            else e->host->SetWindowPos(nullptr, s.x, s.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // The width it had: its rows wrapped to it (0, one row).
            if (e->host) e->host->FitTo(bar->CalcDynamicLayout(s.cx > 0 ? s.cx : 32767, LM_HORZ | LM_COMMIT));
        } else if (e->side != kSideNone) {
            continue;  // a docked bar is not turned into one that docks nowhere
        }
        bar->ShowWindow(s.visible ? SW_SHOWNA : SW_HIDE);
        if (e->host) e->host->ShowWindow(s.visible ? SW_SHOWNA : SW_HIDE);
    }
    RecalcLayout();
}

}  // namespace plat
