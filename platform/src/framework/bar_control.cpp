// CControlBar, the base of every bar: the split of the style word, the
// messages a bar passes on to its owner, tips and the idle update; and
// CDialogBar, a bar made from a dialog template.
#include <QEvent>
#include <QWidget>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "plat/bars.h"
#include "plat/doc.h"
#include "plat/frame.h"
#include "plat/sjis.h"
#include "plat/trace.h"
#include "plat/wnd.h"
#include "windows/dialog_internal.h"

// Gives bars their common behaviour: creation under a frame, layout sizes, dragging by the
// gripper, tips and the passing on of messages. Creation splits one style word into bar bits and
// window bits and registers the bar with the parent's dock site, if it has one. Child
// notifications are offered to the bar's own handlers and then to its owner, while idle updates
// reach the controls with the owner as target. A press on the gripper starts a drag that ends in a
// drop on the dock bar or is cancelled when capture is lost. CDialogBar replaces the creation and
// size steps with those of a dialog template.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {
// Depth of the strip that InGripper accepts, from the left edge of a horizontal bar or the top
// edge of a vertical one.
constexpr int kGripperSize = 10;
// How far the pointer must go before a press on the gripper is a drag.
constexpr int kDragDistance = 4;
}  // namespace

CControlBar::CControlBar() = default;

// The dock bar must not keep a pointer to a bar that is gone.
CControlBar::~CControlBar() {
    if (m_pDockBar) m_pDockBar->RemoveBar(this);
}

// The CDialogBar destructor calls this, so the window is destroyed while the object is still a
// whole CDialogBar.
void CControlBar::DestroyBar() {
    if (m_pDockBar) m_pDockBar->RemoveBar(this);
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow();
}

namespace {

// The tip (the part after '\n') and prompt of a control of a bar with
// CBRS_TOOLTIPS: Qt shows the tip over the control; with CBRS_FLYBY the
// frame's message pane shows the prompt while the mouse is on it.
class ControlTip : public QObject {
public:
    // The widget is passed as parent, so Qt deletes the filter together with the control it
    // watches.
    ControlTip(HWND control, UINT id, QObject* parent) : QObject(parent), m_control(control), m_id(id) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (e->type() == QEvent::ToolTip && w && plat::trace::On()) {
            QPoint at = w->mapToGlobal(QPoint(0, w->height()));
            plat::trace::Line("tooltip shown x=" + std::to_string(at.x()) + " y=" + std::to_string(at.y()) +
                              " text=\"" + w->toolTip().toStdString() + "\"");
        }
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            // The bar and frame are looked up afresh at each event, so a control that has no bar
            // above it just sends no prompt.
            CWnd* control = CWnd::FromHandle(m_control);
            auto* bar = control ? dynamic_cast<CControlBar*>(control->GetParent()) : nullptr;
            CFrameWnd* frame = bar ? bar->GetTopLevelFrame() : nullptr;
            // Entering sends the control's own id as the string to show; leaving puts the idle
            // message back.
            if (bar && frame && (bar->GetBarStyle() & CBRS_FLYBY))
                frame->SendMessage(WM_SETMESSAGESTRING, e->type() == QEvent::Enter ? m_id : AFX_IDS_IDLEMESSAGE);
        }
        // The event is only observed: returning true would stop Qt from showing the tip itself.
        return false;
    }

private:
    HWND m_control;
    UINT m_id;
};

void ApplyControlTips(CControlBar& bar) {
    for (HWND c = ::GetWindow(bar.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        QWidget* w = plat::wnd::WidgetOf(c);
        UINT id = static_cast<UINT>(::GetDlgCtrlID(c));
        CString full, tip;
        // The property marks a control already fitted, so a later SetBarStyle does not add a
        // second filter. Controls whose string has no part after '\n' get no tip: "Open a
        // file\nOpen" gives "Open", "Open a file" gives none.
        if (!w || w->property("qivTip").toBool() || !full.LoadString(id) || !AfxExtractSubString(tip, full, 1))
            continue;
        w->setProperty("qivTip", true);
        // Resource strings are Shift-JIS, while Qt is given UTF-8.
        w->setToolTip(QString::fromStdString(plat::sjis::ToUtf8Lossy(tip.str())));
        w->installEventFilter(new ControlTip(c, id, w));
    }
}

}  // namespace

void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwStyle = dwStyle & CBRS_ALL;
    // Tips are fitted to controls that exist now, so for a dialog bar this must be called after
    // Create, which stores the style but fits no tips.
    if ((m_dwStyle & CBRS_TOOLTIPS) && m_hWnd && dynamic_cast<CDialogBar*>(this)) ApplyControlTips(*this);
}

// Only the alignment bits are kept. While they are 0, OnLButtonDown starts no drag.
void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

BOOL CControlBar::IsVisible() const { return m_hWnd && (GetStyle() & WS_VISIBLE) != 0; }

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom) {
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

int CControlBar::GetCount() const { return 0; }

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    // The base bar has no content, so its size is just its borders. Borders of 2 and 2 across and
    // 1 and 1 down give 4 x 2, or 32767 x 2 when stretched horizontally; the large number stands
    // for all the room there is.
    CSize size(m_cxLeftBorder + m_cxRightBorder, m_cyTopBorder + m_cyBottomBorder);
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode) {
    // When a docking bit is set, LM_HORZDOCK alone decides the direction; otherwise LM_HORZ does.
    // The wanted length is ignored.
    if (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) return CalcFixedLayout(dwMode & LM_STRETCH, dwMode & LM_HORZDOCK);
    return CalcFixedLayout(dwMode & LM_STRETCH, dwMode & LM_HORZ);
}

// Shrinks the caller's rectangle in place. With borders of 6 at the sides and 1 above and below,
// 0,0,200,30 becomes 6,1,194,29, and a docked horizontal bar with a gripper then starts at 14.
void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const {
    rect.left += m_cxLeftBorder;
    rect.top += m_cyTopBorder;
    rect.right -= m_cxRightBorder;
    rect.bottom -= m_cyBottomBorder;
    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating()) {
        if (bHorz)
            rect.left += 8;
        else
            rect.top += 8;
    }
}

BOOL CControlBar::CreateBarWindow(LPCTSTR lpszClassName, DWORD dwStyle, CWnd* pParentWnd, UINT nID,
                                  DWORD dwCtrlStyle) {
    if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
    // Stored before the window is made, so handlers that run during creation already see the bar's
    // style. The CBRS_ bits are then taken out of the window style, as both share one word.
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD windowStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | dwCtrlStyle | WS_CHILD;
    if (!CreateEx(0, lpszClassName, nullptr, windowStyle, 0, 0, 0, 0, pParentWnd->m_hWnd,
                  reinterpret_cast<HMENU>(static_cast<uintptr_t>(nID))))
        return FALSE;
    m_pDockSite = pParentWnd;
    // A parent without a dock site is no error: the bar is created but not registered anywhere.
    if (plat::CDockSite* site = plat::CDockSite::Find(pParentWnd)) site->AddBar(this);
    return TRUE;
}

CWnd* CControlBar::PromptFrame() const {
    CWnd* owner = GetOwner();
    if (!owner) return nullptr;
    CWnd* top = owner->GetTopLevelParent();
    return top ? top : owner;
}

// Strings have the form prompt, '\n', tip: "Save the file\nSave" gives "Save". Without a '\n' the
// whole string serves as the tip.
CString CControlBar::TipOfCommand(UINT nID) {
    CString text;
    if (nID == 0 || !text.LoadString(nID)) return CString();
    int nl = text.Find('\n');
    return nl < 0 ? text : text.Mid(nl + 1);
}

LRESULT CControlBar::AnswerTip(NMHDR* pHeader) {
    auto* info = reinterpret_cast<NMTTDISPINFO*>(pHeader);
    info->szText[0] = 0;
    // The answer points into the structure itself, so no separate buffer has to outlive the call.
    // It is empty until a tip is found.
    info->lpszText = info->szText;
    if (!(m_dwStyle & CBRS_TOOLTIPS)) return 0;
    UINT nID = static_cast<UINT>(pHeader->idFrom);
    // With this flag idFrom holds a window handle instead of a command id, and the id is taken
    // from that window.
    if (info->uFlags & TTF_IDISHWND) nID = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pHeader->idFrom)));
    CString tip = TipOfCommand(nID);
    // Longer tips are cut to leave room for the closing null.
    size_t n = std::min<size_t>(static_cast<size_t>(tip.GetLength()), sizeof info->szText - 1);
    std::memcpy(info->szText, static_cast<LPCTSTR>(tip), n);
    info->szText[n] = 0;
    return 0;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr && hdr->code == TTN_NEEDTEXT) return AnswerTip(hdr);
        break;
    }
    case WM_COMMAND:
        // The bar's own buttons are commands of the frame: straight on.
        if (reinterpret_cast<HWND>(lParam) == m_hWnd) {
            CWnd* owner = GetOwner();
            // A bar that is its own owner must not send the message to itself, as that would never
            // end.
            return owner && owner != this ? owner->SendMessage(message, wParam, lParam) : 0;
        }
        break;
    // These leave the switch for the shared route below; everything not listed goes to CWnd as
    // usual.
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: break;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
    // A child's notification: the bar's own handlers (and reflection to the
    // child) first, then the owner.
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    CWnd* owner = GetOwner();
    if (owner && owner != this) return owner->SendMessage(message, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

// wParam carries the flag that disables controls without a handler. A hidden bar is skipped and
// catches up at the first idle update after it is shown.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!IsVisible()) return 0;
    CWnd* target = GetOwner();
    if (target) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

BOOL CControlBar::InGripper(CPoint point) const {
    if (!(m_dwStyle & CBRS_GRIPPER) || IsFloating()) return FALSE;
    return IsHorizontal() ? point.x < kGripperSize : point.y < kGripperSize;
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point) {
    (void)nFlags;
    // All three are needed: a dock bar to drop on, permission to dock, and a press on the gripper.
    // The capture then brings later moves and the release here even when the pointer has left the
    // bar.
    if (m_pDockBar && m_dwDockStyle && InGripper(point)) {
        m_bDragging = TRUE;
        m_ptGrab = point;
        SetCapture();
        return;
    }
    Default();
}

void CControlBar::OnMouseMove(UINT nFlags, CPoint point) {
    (void)nFlags;
    if (!m_bDragging) {
        Default();
        return;
    }
    // Both distances must be below 4 for the move to be ignored: 3 across and 3 down is still a
    // click, 4 across alone is a drag.
    if (std::abs(point.x - m_ptGrab.x) < kDragDistance && std::abs(point.y - m_ptGrab.y) < kDragDistance) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    CSize size = CalcFixedLayout(FALSE, TRUE);
    // The ghost is made once, on the first move that counts, and then only repositioned. It
    // becomes a member only if its window was created; otherwise the next move tries again.
    if (!m_dragGhost) {
        auto ghost = std::make_unique<CWnd>();
        LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNSHADOW + 1)));
        HWND owner = m_pDockSite ? m_pDockSite->m_hWnd : nullptr;
        if (!ghost->CreateEx(WS_EX_TOOLWINDOW, cls, nullptr, WS_POPUP, 0, 0, size.cx, size.cy, owner, nullptr))
            return;
        m_dragGhost = std::move(ghost);
    }
    // Taking off the grab point keeps the pointer at the same spot on the ghost: grabbed at 5,12
    // and now at 300,200, it is placed at 295,188. It is shown without being activated, so the
    // focus stays where it was.
    m_dragGhost->SetWindowPos(nullptr, screen.x - m_ptGrab.x, screen.y - m_ptGrab.y, size.cx, size.cy,
                              SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CControlBar::EndDrag() {
    m_bDragging = FALSE;
    m_dragGhost.reset();
}

void CControlBar::OnLButtonUp(UINT nFlags, CPoint point) {
    (void)nFlags;
    if (!m_bDragging) {
        Default();
        return;
    }
    // Ended before the capture is released, because releasing brings OnCaptureChanged, which calls
    // EndDrag again and then finds nothing left to do. m_ptGrab survives and is still used below.
    EndDrag();
    if (CWnd::GetCapture() == this) ReleaseCapture();
    // A press released near where it began was a click, and the bar stays in place.
    if (std::abs(point.x - m_ptGrab.x) < kDragDistance && std::abs(point.y - m_ptGrab.y) < kDragDistance) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    if (m_pDockBar) m_pDockBar->DropControlBar(this, screen, m_ptGrab, TRUE);
}

void CControlBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    (void)nFlags;
    if (m_pDockBar && InGripper(point)) {
        CRect rc;
        GetWindowRect(&rc);
        // The floating bar starts at the screen position it had while docked.
        m_pDockBar->FloatControlBar(this, rc.TopLeft());
        return;
    }
    Default();
}

void CControlBar::OnCaptureChanged(CWnd* pWnd) {
    // If another window takes the capture during a drag, the drag is dropped without moving the
    // bar.
    if (pWnd != this) EndDrag();
    Default();
}

void CControlBar::PostNcDestroy() {
    if (m_pDockBar) m_pDockBar->RemoveBar(this);
    // Must stay last, as the object no longer exists after it. Bars with this flag have to be
    // created with new.
    if (m_bAutoDelete) delete this;
}

namespace {
bool IsPushButton(HWND h) {
    char cls[32] = {};
    ::GetClassName(h, cls, sizeof cls);
    if (strcasecmp(cls, "Button") != 0) return false;
    // The low four bits of a button's style hold its kind; the others are separate flags.
    DWORD kind = static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)) & 0x0F;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}
}  // namespace

void CControlBar::UpdateChildControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    CCmdUI state;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        int id = ::GetDlgCtrlID(child);
        // Ids 0 and -1 belong to controls that stand for no command, such as fixed labels.
        if (id == 0 || id == -1) continue;
        state.m_nID = static_cast<UINT>(id);
        state.m_pOther = CWnd::FromHandle(child);
        // The bar's own message map is asked first; only if it has no handler does the update go
        // to pTarget.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) continue;
        // Check boxes and radio buttons keep their own state without a handler.
        state.DoUpdate(pTarget, bDisableIfNoHndler && IsPushButton(child));
    }
}

// --- CDialogBar ---------------------------------------------------------------------------------------

CDialogBar::CDialogBar() { m_cxLeftBorder = m_cyTopBorder = m_cxRightBorder = m_cyBottomBorder = 0; }

CDialogBar::~CDialogBar() { DestroyBar(); }

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID) {
    using namespace plat::wnd::detail;
    // Templates are found by number only, so a template given by a text name is refused.
    if (!pParentWnd || !pParentWnd->m_hWnd || !IS_INTRESOURCE(lpszTemplateName)) return FALSE;
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpszTemplateName));
    size_t size = 0;
    HINSTANCE inst = AfxGetResourceHandle();
    const BYTE* data = FindTemplate(inst, 5, id, &size);
    DialogTemplate t;
    if (!data || !ParseDialogTemplate(data, size, t)) return FALSE;
    // The bar is a child of the frame whatever the template says; its window
    // style comes from nStyle, its bar style from nStyle's CBRS_ bits.
    m_dwStyle = nStyle & CBRS_ALL;
    // Popup, caption and frame bits would make it a window of its own, so they are removed.
    // WS_VISIBLE from nStyle is held back until the id and the default size are set.
    t.style = (t.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME)) | WS_CHILD |
              (nStyle & ~static_cast<DWORD>(CBRS_ALL) & ~WS_VISIBLE);
    t.x = t.y = 0;
    HWND h = CreateDialogWindow(t, inst, pParentWnd->m_hWnd, nullptr, 0, this, true);
    // The handle must also have been attached to this object during creation; otherwise the calls
    // below would act on no window.
    if (!h || m_hWnd != h) return FALSE;
    SetDlgCtrlID(static_cast<int>(nID));
    CRect rc;
    GetWindowRect(&rc);
    // The size the template produced becomes the fixed size that CalcFixedLayout reports.
    m_sizeDefault = rc.Size();
    m_pDockSite = pParentWnd;
    if (nStyle & WS_VISIBLE) ShowWindow(SW_SHOWNA);
    if (plat::CDockSite* site = plat::CDockSite::Find(pParentWnd)) site->AddBar(this);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    // Only the direction of the bar is stretched: a 300 x 40 template gives 32767 x 40 when
    // horizontal and 300 x 32767 when vertical.
    if (bStretch) return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}
