// CToolBar: a control bar whose window is the toolbar control. It loads the
// strip of button images, makes the buttons from a list of command ids,
// keeps the control's orientation with the side it is docked at, shows the
// prompt of the button under the pointer in the frame's status bar and
// runs the buttons' update handlers at idle time.
#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/toolbar_rows.h"
#include "plat/bars.h"
#include "plat/gdi.h"

namespace plat::bars {
// Leaves the buttons in the control and keeps only sizes, borders, the image strip and the prompt
// state in the class, so queries and edits are messages to the bar's own window. CreateEx comes
// first, since SetBitmap and SetButtons fail without a window. For layout, CalcDynamicLayout works
// out row breaks on a copy from Buttons and writes them back through CommitWraps. SyncOrientation
// runs before each position change, and OnButtonsChanged has a visible docked bar shown again
// after its buttons change. Mouse moves and a timer feed SetFlyBy, while OnUpdateCmdUI lets
// handlers set button states through ToolCmdUI.
void EnsureToolbarClass();
HBITMAP LoadBarBitmap(HINSTANCE inst, LPCTSTR name);
}

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_WINDOWPOSCHANGING()
    ON_MESSAGE(TB_INSERTBUTTON, OnButtonsChanged)
    ON_MESSAGE(TB_ADDBUTTONS, OnButtonsChanged)
    ON_MESSAGE(TB_DELETEBUTTON, OnButtonsChanged)
    ON_MESSAGE(TB_HIDEBUTTON, OnButtonsChanged)
    ON_MESSAGE(TB_SETBUTTONINFO, OnButtonsChanged)
END_MESSAGE_MAP()

namespace {
// The timer that looks whether the pointer has left the bar.
constexpr UINT_PTR kFlyByTimer = 0xE000;
// Length kept free for the gripper at the start of a docked bar; the layout methods and the
// control's indent must count the same amount.
constexpr int kGripper = 10;
constexpr int kMargin = 2;
constexpr int kSeparator = 8;

// Update handlers set a button's state through the control.
class ToolCmdUI : public CCmdUI {
public:
    CToolBar* bar = nullptr;
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        bar->GetToolBarCtrl().EnableButton(static_cast<int>(m_nID), bOn);
    }
    // Both states are sent each time so that the old one is cleared: 0 removes both, 1 checks the
    // button, and 2 makes it indeterminate.
    void SetCheck(int nCheck) override {
        CToolBarCtrl& ctrl = bar->GetToolBarCtrl();
        ctrl.CheckButton(static_cast<int>(m_nID), nCheck == 1);
        ctrl.Indeterminate(static_cast<int>(m_nID), nCheck == 2);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    // Text from a handler is dropped, so one that is shared with a menu item does not relabel the
    // button.
    void SetText(LPCTSTR) override {}
};
}  // namespace

CToolBar::CToolBar() {
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = m_cyBottomBorder = 0;
}

CToolBar::~CToolBar() {
    // The window goes first, because the control may still draw from the strip that is deleted
    // next.
    DestroyBar();
    if (m_hbmImageWell) DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID) {
    plat::bars::EnsureToolbarClass();
    SetBorders(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    // The two CCS_NO... styles for aligning and resizing stop the control from placing itself
    // along its parent's edge; size and position then come from the bar's layout.
    DWORD ctrl = dwCtrlStyle | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    if (!CreateBarWindow(TOOLBARCLASSNAME, dwStyle, pParentWnd, nID, ctrl)) return FALSE;
    // Makes the bar itself the receiver of the control's notifications, instead of the window it
    // was created in.
    SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(m_hWnd));
    // The image size has to be set before the first bitmap is added, which is why it is sent here
    // and not in SetBitmap.
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(m_sizeImage.cx, m_sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_sizeButton.cx, m_sizeButton.cy));
    SyncOrientation();
    return TRUE;
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const { return *plat::FromHandleAs<CToolBarCtrl>(m_hWnd); }

// Before creation the sizes are only stored, and CreateEx sends them on.
void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (!m_hWnd) return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

// The bottom border takes up the slack, so that the height from CalcFixedLayout comes out as
// asked. With buttons 22 high, no top border and cyHeight 30 it becomes 30 - 22 - 0 - 4 = 4. A
// height too small for the buttons gives border 0, and the bar stays taller than asked. The window
// itself is not resized here.
void CToolBar::SetHeight(int cyHeight) {
    m_cyBottomBorder = std::max(0, cyHeight - m_sizeButton.cy - m_cyTopBorder - 2 * kMargin);
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }

namespace plat::bars {
HBITMAP LoadBarBitmap(HINSTANCE inst, LPCTSTR name) {
    // The resource module first, then the whole chain.
    HBITMAP bmp = ::LoadBitmap(inst, name);
    // With a null inst the first call was already this one, so it is not repeated.
    if (!bmp && inst) bmp = ::LoadBitmap(nullptr, name);
    return bmp;
}
}  // namespace plat::bars

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName) {
    HBITMAP bmp = plat::bars::LoadBarBitmap(AfxGetResourceHandle(), lpszResourceName);
    if (!bmp) return FALSE;
    return SetBitmap(bmp);
}

// On success the bar owns the bitmap and deletes it when another strip replaces it or the bar is
// destroyed, so the caller must not delete it.
BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell) {
    if (!m_hWnd || !hbmImageWell) return FALSE;
    // A new strip replaces the images; the buttons keep their indexes.
    SendMessage(TB_SETIMAGELIST, 0, 0);
    // Passing the current strip again is allowed; the comparison keeps it from being deleted just
    // before it is added back.
    if (m_hbmImageWell && m_hbmImageWell != hbmImageWell) DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbmImageWell;
    TBADDBITMAP add{nullptr, reinterpret_cast<UINT_PTR>(hbmImageWell)};
    return SendMessage(TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&add)) >= 0;
}

// Replaces the whole set. A null array makes nIDCount buttons with command 0, to be filled in by
// SetButtonInfo; OnUpdateCmdUI passes over them until then. If an insertion fails, the buttons
// inserted so far stay. Each deletion and insertion also runs through OnButtonsChanged.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (!m_hWnd || nIDCount < 0) return FALSE;
    while (SendMessage(TB_BUTTONCOUNT) > 0) SendMessage(TB_DELETEBUTTON, 0);
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON b{};
        b.fsState = TBSTATE_ENABLED;
        UINT id = lpIDArray ? lpIDArray[i] : 0;
        b.idCommand = static_cast<int>(id);
        if (lpIDArray && id == ID_SEPARATOR) {
            b.fsStyle = TBSTYLE_SEP;
            // For a separator the control reads iBitmap as a width, not as an image index.
            b.iBitmap = kSeparator;
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            // Separators use up no image: the ids 101, ID_SEPARATOR, 102 get image 0, a gap of 8
            // and image 1.
            b.iBitmap = image++;
        }
        if (!SendMessage(TB_INSERTBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b))) return FALSE;
    }
    return TRUE;
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nIDFind));
}

UINT CToolBar::GetItemID(int nIndex) const {
    TBBUTTON b{};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&b))) return 0;
    return static_cast<UINT>(b.idCommand);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

// Packs the style in the low word and the state in the high word. Inverting the enabled bit makes
// a plain enabled button read as 0: state 4 gives 4 ^ 4 = 0, while a disabled one gives 0 ^ 4 = 4.
// A missing button gives 0 too.
UINT CToolBar::GetButtonStyle(int nIndex) const {
    TBBUTTON b{};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&b))) return 0;
    // The enabled bit is stored the other way round (TBBS_DISABLED).
    return MAKELONG(b.fsStyle, static_cast<BYTE>(b.fsState ^ TBSTATE_ENABLED));
}

// Undoes the packing of GetButtonStyle and overwrites the full state, hidden and wrap bits
// included. To change one bit, start from the value GetButtonStyle returns.
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_STYLE | TBIF_STATE;
    info.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    info.fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    TBBUTTON b{};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&b))) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    nID = static_cast<UINT>(b.idCommand);
    nStyle = GetButtonStyle(nIndex);
    // For a separator this is its width.
    iImage = b.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_COMMAND | TBIF_STYLE | TBIF_STATE | TBIF_IMAGE;
    info.idCommand = static_cast<int>(nID);
    info.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    info.fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    info.iImage = iImage;
    SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText) {
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    // A writable copy, since pszText is not const. It only has to live through the SendMessage
    // call, which returns after the control has handled it.
    std::string text = lpszText ? lpszText : "";
    info.pszText = text.data();
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(nIndex),
                                         reinterpret_cast<LPARAM>(&info)));
}

CString CToolBar::GetButtonText(int nIndex) const {
    char buf[256] = {};
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    info.pszText = buf;
    info.cchText = sizeof buf;
    if (SendMessage(TB_GETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info)) < 0)
        return CString();
    return CString(buf);
}

// The control lays the buttons out in a row or a column with the bar: the
// indent keeps the gripper clear while the bar is docked.
void CToolBar::SyncOrientation() {
    if (!m_hWnd) return;
    // A floating bar counts as horizontal whatever its docking style says, because its buttons run
    // in rows.
    bool vert = !IsHorizontal() && !IsFloating();
    DWORD style = GetStyle();
    // The style is touched only when it differs, so the calls made at each position change
    // normally cost nothing.
    if (vert != ((style & CCS_VERT) != 0)) ModifyStyle(vert ? 0 : CCS_VERT, vert ? CCS_VERT : 0);
    int indent = ((m_dwStyle & CBRS_GRIPPER) && !IsFloating()) ? kGripper : 0;
    // The indent runs along the buttons, so a column starts after the top border and a row after
    // the left one.
    indent += vert ? m_cyTopBorder : m_cxLeftBorder;
    SendMessage(TB_SETINDENT, static_cast<WPARAM>(indent));
}

// Adds up a single row or column. With a gripper, no borders and buttons of 23 by 22, two buttons
// and a separator of 8 make a docked row 10 + 23 + 8 + 23 = 64 long and 22 + 4 = 26 high. Hidden
// buttons take no room.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    int len = ((m_dwStyle & CBRS_GRIPPER) && !IsFloating()) ? kGripper : 0;
    len += bHorz ? m_cxLeftBorder + m_cxRightBorder : m_cyTopBorder + m_cyBottomBorder;
    int count = m_hWnd ? static_cast<int>(SendMessage(TB_BUTTONCOUNT)) : 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON b{};
        SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b));
        if (b.fsState & TBSTATE_HIDDEN) continue;
        if (b.fsStyle & TBSTYLE_SEP)
            len += bHorz ? (b.iBitmap > 0 ? b.iBitmap : kSeparator) : kSeparator;
        else
            len += bHorz ? m_sizeButton.cx : m_sizeButton.cy;
    }
    if (bHorz) return CSize(bStretch ? 32767 : len, m_sizeButton.cy + 2 * kMargin + m_cyTopBorder + m_cyBottomBorder);
    return CSize(m_sizeButton.cx + 2 * kMargin + m_cxLeftBorder + m_cxRightBorder, bStretch ? 32767 : len);
}

// Returns a snapshot: changing the copies does nothing to the control until CommitWraps sends the
// breaks.
std::vector<TBBUTTON> CToolBar::Buttons() const {
    int count = m_hWnd ? static_cast<int>(SendMessage(TB_BUTTONCOUNT)) : 0;
    std::vector<TBBUTTON> buttons(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&buttons[static_cast<size_t>(i)]));
    return buttons;
}

// Only the buttons whose break changed are told, each by its index (the
// separators share id 0).
void CToolBar::CommitWraps(const std::vector<TBBUTTON>& buttons) {
    std::vector<TBBUTTON> now = Buttons();
    for (size_t i = 0; i < now.size() && i < buttons.size(); ++i) {
        BYTE wrap = buttons[i].fsState & TBSTATE_WRAP;
        if ((now[i].fsState & TBSTATE_WRAP) == wrap) continue;
        TBBUTTONINFO info{};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_BYINDEX | TBIF_STATE;
        // Only the wrap bit comes from the caller's copy. The other bits are those just read from
        // the control, so a stale snapshot cannot undo an enable or a check.
        info.fsState = static_cast<BYTE>((now[i].fsState & ~TBSTATE_WRAP) | wrap);
        SendMessage(TB_SETBUTTONINFO, i, reinterpret_cast<LPARAM>(&info));
    }
}

// The indent already holds the gripper and the left border, so only the right border is added to
// the width. A bar without buttons still gets the height of one row.
CSize CToolBar::SizeOfRows(const std::vector<TBBUTTON>& buttons) const {
    int indent = ((m_dwStyle & CBRS_GRIPPER) && !IsFloating()) ? kGripper : 0;
    indent += m_cxLeftBorder;
    SIZE extent = plat::bars::ButtonsExtent(buttons, plat::bars::LayoutButtons(buttons, m_sizeButton, indent, false));
    int cx = std::max<int>(extent.cx, indent) + m_cxRightBorder;
    int cy = std::max<int>(extent.cy, m_sizeButton.cy + 2 * kMargin) + m_cyTopBorder + m_cyBottomBorder;
    return CSize(cx, cy);
}

// Docked modes drop the row breaks and use the fixed layout, committing the cleared breaks even
// without LM_COMMIT. The floating horizontal mode wraps the buttons to a width, and there the
// control and m_nMRUWidth change only with LM_COMMIT, so sizes can be tried freely.
CSize CToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
    std::vector<TBBUTTON> buttons = Buttons();
    if (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) {
        plat::bars::ClearWraps(buttons);
        CommitWraps(buttons);
        return CalcFixedLayout(dwMode & LM_STRETCH, dwMode & LM_HORZDOCK);
    }
    if (!(dwMode & LM_HORZ)) return CalcFixedLayout(dwMode & LM_STRETCH, FALSE);
    int indent = ((m_dwStyle & CBRS_GRIPPER) && !IsFloating()) ? kGripper : 0;
    indent += m_cxLeftBorder;
    // The room for buttons: the width less the right border.
    int width = (dwMode & LM_MRUWIDTH) || nLength < 0 ? m_nMRUWidth : nLength - m_cxRightBorder;
    // In this mode nLength is a height, so the width computed from it above is replaced.
    if ((dwMode & LM_LENGTHY) && nLength >= 0) {
        // The narrowest width whose rows fit in the height, else one row.
        width = plat::bars::OneRowWidth(buttons, m_sizeButton, indent);
        std::vector<TBBUTTON> trial = buttons;
        // Widths are tried upwards one by one, so the first that fits is the narrowest. If none
        // fits, width keeps the one-row value.
        for (int w = plat::bars::NarrowestWidth(buttons, m_sizeButton, indent); w < width; ++w) {
            plat::bars::WrapButtons(trial, m_sizeButton, indent, w);
            if (SizeOfRows(trial).cy <= nLength) {
                width = w;
                break;
            }
        }
    }
    plat::bars::WrapButtons(buttons, m_sizeButton, indent, width);
    CSize size = SizeOfRows(buttons);
    if (dwMode & LM_COMMIT) {
        // Stored without the right border, just as nLength is reduced above: a size of 120 with a
        // border of 4 stores 116, and LM_MRUWIDTH later wraps to the same 116.
        m_nMRUWidth = size.cx - m_cxRightBorder;
        CommitWraps(buttons);
    }
    return size;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    ToolCmdUI state;
    state.bar = this;
    state.m_pOther = this;
    int count = static_cast<int>(SendMessage(TB_BUTTONCOUNT));
    state.m_nIndexMax = static_cast<UINT>(count);
    for (int i = 0; i < count; ++i) {
        TBBUTTON b{};
        SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b));
        // Separators and buttons that have no command yet have nothing to update.
        if ((b.fsStyle & TBSTYLE_SEP) || b.idCommand == 0) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(b.idCommand);
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}

// --- prompts ---------------------------------------------------------------------------------------

void CToolBar::SetFlyBy(UINT nID) {
    if (nID == m_nFlyById) return;
    m_nFlyById = nID;
    if (CWnd* frame = PromptFrame())
        frame->SendMessage(WM_SETMESSAGESTRING, nID ? nID : AFX_IDS_IDLEMESSAGE, 0);
    if (nID)
        SetTimer(kFlyByTimer, 100, nullptr);
    else
        KillTimer(kFlyByTimer);
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bDragging) {
        CControlBar::OnMouseMove(nFlags, point);
        return;
    }
    // The control sees the move first, so its own tracking and tooltips go on working.
    Default();
    if (!(m_dwStyle & CBRS_FLYBY) || GetCapture() == this) return;
    POINT p = point;
    // The hit test gives a negative number over a separator or outside the buttons. The id then
    // stays 0 and the idle message returns.
    int hit = static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&p)));
    UINT id = 0;
    if (hit >= 0) id = GetItemID(hit);
    (void)nFlags;
    SetFlyBy(id);
}

void CToolBar::OnTimer(UINT_PTR nIDEvent) {
    // Other timers on this window are passed on, since the control may run its own.
    if (nIDEvent != kFlyByTimer) {
        Default();
        return;
    }
    // The prompt goes when the pointer is no longer over the bar.
    POINT p;
    ::GetCursorPos(&p);
    CRect rc;
    GetWindowRect(&rc);
    // Moves stop arriving once the pointer is outside, so this check has to end the prompt.
    // SetFlyBy(0) also kills the timer.
    if (!rc.PtInRect(p)) SetFlyBy(0);
}

void CToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    // The orientation must match the docking side before the base class handles the new position.
    SyncOrientation();
    CControlBar::OnWindowPosChanging(lpwndpos);
}

LRESULT CToolBar::OnButtonsChanged(WPARAM, LPARAM) {
    // The control applies the change first, so the layout that follows sees the new buttons. Its
    // result goes back unchanged, because SetButtons and SetButtonText test it. Enabling and
    // checking use other messages and so cause no new layout at idle time.
    LRESULT result = Default();
    if (m_pDockBar && IsVisible()) m_pDockBar->ShowControlBar(this, TRUE, TRUE);
    return result;
}
