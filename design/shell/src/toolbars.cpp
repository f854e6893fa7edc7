// The toolbar base, the five bars' contents and the toolbar set.
#include "toolbars.h"

#include <new>

#include "cmnmessage.h"
#include "cmnname.h"
#include "combocheck.h"
#include "fmtcombo.h"
#include "plat/font.h"
#include "kladeapp.h"
#include "mainfrm.h"

// Builds the five toolbars of the frame window, docks them, and shows, hides and refreshes them on
// request. CBaseToolBar holds the shared behaviour and reads what differs from the ToolBarKind
// that each bar returns from Kind. CklToolBar owns the bars and serves their context menu and the
// toolbar dialog. Refreshes normally set a bit in the application and otherwise go to the frame as
// a command. The zoom box on the standard bar reports a new zoom to the bar, which passes it to
// the frame, and it exists only while the bar is not docked at the left or right.
IMPLEMENT_DYNAMIC(CBaseToolBar, CToolBar)
IMPLEMENT_DYNAMIC(CStandardToolBar, CBaseToolBar)
IMPLEMENT_DYNAMIC(CFormatToolBar, CBaseToolBar)
IMPLEMENT_DYNAMIC(CItemToolBar, CBaseToolBar)
IMPLEMENT_DYNAMIC(CGraphicToolBar, CBaseToolBar)
IMPLEMENT_DYNAMIC(CPartLineToolBar, CBaseToolBar)
IMPLEMENT_DYNAMIC(CklToolBar, CObject)
IMPLEMENT_DYNAMIC(CZoomCombo, CComboBox)

namespace {

// CStandardToolBar counts on positions 2 and 12 of this list being separators when it inserts the
// zoom box. Adding or removing a button before position 12 means changing the numbers there too.
const UINT kStandardButtons[] = {57603, 32910, ID_SEPARATOR, 32912, 32933, ID_SEPARATOR, 57635, 57634,
                                 57637, ID_SEPARATOR, 57643, 57644, ID_SEPARATOR, 32870, 32871, ID_SEPARATOR,
                                 32840, 32841, 32896, 32909, ID_SEPARATOR, 32926, 32927, 32914};
const UINT kFormatButtons[] = {32873, 32874, 32875, 61480, ID_SEPARATOR, 32854,
                               32855, ID_SEPARATOR, 32876, 32877, ID_SEPARATOR, 32816};
const UINT kItemButtons[] = {32781, 32782, 32790, 32791, 32793, 32795, 32931, 32932, 32783, 32785, 32786, 32787};
const UINT kGraphicButtons[] = {32799, 32902, 32800, 32861, 32862, 32863, 32864,
                                32865, 32866, 32867, 32868, 32869, 32801, 32802};
const UINT kPartLineButtons[] = {32843, 32844, 32880, 32881, 32882, 32883, 32884, 32885, 32886, 32887};

template <size_t N>
constexpr int Count(const UINT (&)[N]) {
    // The size comes from the array type, separators included, so a table and its count cannot
    // drift apart.
    return static_cast<int>(N);
}

// The entries are, in order: window id, title string, bitmap, buttons and their count, whether the
// bar docks at the bottom, the refresh command and the bit for a delayed refresh.
const ToolBarKind kStandard{IDW_STANDARDBAR, 423, IDB_STANDARDBAR, kStandardButtons, Count(kStandardButtons),
                            FALSE, ID_REFRESH_STANDARDBAR, UPDATE_STANDARD};
const ToolBarKind kFormat{IDW_FORMATBAR, 420, IDB_FORMATBAR, kFormatButtons, Count(kFormatButtons),
                          FALSE, ID_REFRESH_FORMATBAR, UPDATE_FORMAT};
const ToolBarKind kItem{IDW_ITEMBAR, 421, IDB_ITEMBAR, kItemButtons, Count(kItemButtons),
                        TRUE, ID_REFRESH_ITEMBAR, UPDATE_ITEMINSERT};
const ToolBarKind kGraphic{IDW_GRAPHICBAR, 422, IDB_GRAPHICBAR, kGraphicButtons, Count(kGraphicButtons),
                           TRUE, ID_REFRESH_GRAPHICBAR, UPDATE_GRAPHINSERT};
const ToolBarKind kPartLine{IDW_PARTLINEBAR, 424, IDB_PARTLINEBAR, kPartLineButtons, Count(kPartLineButtons),
                            TRUE, ID_REFRESH_PARTLINEBAR, UPDATE_LINEINSERT};

constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                            CBRS_SIZE_DYNAMIC | CBRS_FLOAT_MULTI;

// The dock rectangle that puts a bar on the row of another, just right of it.
CRect RightOf(CControlBar* left, CControlBar* bar) {
    // Both bars need a window and an up-to-date layout, as the result is built from their screen
    // positions. A left bar at (0, 100)-(200, 126) and a bar 150 wide and 26 high give (195,
    // 100)-(350, 126); the overlap of 5 pixels ties the new bar to that row.
    CRect rcLeft;
    CRect rcBar;
    left->GetWindowRect(&rcLeft);
    bar->GetWindowRect(&rcBar);
    return CRect(rcLeft.right - 5, rcLeft.top, rcLeft.right + rcBar.Width(), rcLeft.top + rcBar.Height());
}

}  // namespace

const ToolBarKind& CStandardToolBar::Kind() const { return kStandard; }
const ToolBarKind& CFormatToolBar::Kind() const { return kFormat; }
const ToolBarKind& CItemToolBar::Kind() const { return kItem; }
const ToolBarKind& CGraphicToolBar::Kind() const { return kGraphic; }
const ToolBarKind& CPartLineToolBar::Kind() const { return kPartLine; }

// --- CBaseToolBar ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CBaseToolBar, CToolBar)
    ON_WM_CREATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_MENUCHAR()
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(ID_TOGGLE_STANDARDBAR, ID_TOGGLE_FORMATBAR, OnToggleBar)
    ON_COMMAND_EX(ID_TOGGLE_PARTLINEBAR, OnToggleBarEx)
END_MESSAGE_MAP()

CBaseToolBar::~CBaseToolBar() = default;

int CBaseToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    const ToolBarKind& kind = Kind();
    // Returning -1 makes the window's creation fail, which Create then reports as FALSE.
    if (!LoadBitmap(kind.bitmap) || !SetButtons(kind.buttons, kind.count)) return -1;
    return 0;
}

BOOL CBaseToolBar::Create(CFrameWnd* pFrame, int nShow, LPCRECT pDockRect) {
    const ToolBarKind& kind = Kind();
    // CreateEx runs OnCreate, so the bitmap and buttons are in place before the bar is docked.
    if (!CreateEx(pFrame, TBSTYLE_FLAT, kBarStyle, CRect(0, 0, 0, 0), kind.id)) return FALSE;
    // Docking has to be enabled on the bar before the frame is asked to dock it.
    EnableDocking(CBRS_ALIGN_ANY);
    pFrame->DockControlBar(this, kind.bottom ? AFX_IDW_DOCKBAR_BOTTOM : AFX_IDW_DOCKBAR_TOP, pDockRect);
    SetWindowText(MyLoadString(kind.title));
    // Only the value 1 shows the bar; with others it is created and docked but stays hidden.
    pFrame->ShowControlBar(this, nShow == 1, FALSE);
    m_menuDrawer.SetOwner(pFrame);
    return TRUE;
}

void CBaseToolBar::Show(BOOL bShow) {
    if (CFrameWnd* frame = GetFrame()) frame->ShowControlBar(this, bShow, FALSE);
    Refresh(FALSE);
}

void CBaseToolBar::Refresh(BOOL bNow) {
    CFrameWnd* frame = GetFrame();
    if (!frame) return;
    // The delayed way only sets the bar's bit in the application, so several requests in a row
    // come to one. The immediate way sends the refresh command and returns when the frame has
    // handled it.
    if (!bNow) {
        if (CKladeApp* app = KladeApp()) app->AddUpdateFlags(Kind().idleBit);
        return;
    }
    frame->SendMessage(WM_COMMAND, Kind().refresh, 0);
}

void CFormatToolBar::Refresh(BOOL bNow) {
    CFrameWnd* frame = GetFrame();
    if (!frame) return;
    if (!bNow) {
        CBaseToolBar::Refresh(FALSE);
        return;
    }
    // Posted rather than sent as in the base class: the format bar's refresh runs after the
    // current message is done, so a caller cannot count on it having happened on return.
    frame->PostMessage(WM_COMMAND, Kind().refresh, 0);
}

CFrameWnd* CBaseToolBar::GetFrame() {
    if (!m_hWnd) return nullptr;
    // A floating bar sits in a small frame of its own, so the main window is taken instead. The
    // cast gives null when that is not a frame window, and callers must allow for null.
    if (IsFloating()) return dynamic_cast<CFrameWnd*>(AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    return GetParentFrame();
}

void CBaseToolBar::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    // The default handling comes first, so the drawer works on the menu as that leaves it.
    Default();
    m_menuDrawer.InitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CBaseToolBar::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!m_menuDrawer.DrawItem(nIDCtl, lpDrawItemStruct)) CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CBaseToolBar::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (!m_menuDrawer.MeasureItem(nIDCtl, lpMeasureItemStruct)) CWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

LRESULT CBaseToolBar::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    LRESULT result = m_menuDrawer.MenuChar(nChar, nFlags, pMenu);
    // A zero result means the drawer found no match for the key, and the default handling decides.
    return result ? result : Default();
}

void CBaseToolBar::OnContextMenu(CWnd*, CPoint pos) {
    if (CKladeApp* app = KladeApp())
        if (CklToolBar* bars = app->GetToolBarSet()) bars->TrackContextMenu(this, pos.x, pos.y);
}

void CBaseToolBar::OnToggleBar(UINT nID) {
    if (CKladeApp* app = KladeApp())
        if (CklToolBar* bars = app->GetToolBarSet()) bars->ToggleBar(nID);
}

BOOL CBaseToolBar::OnToggleBarEx(UINT nID) {
    OnToggleBar(nID);
    // TRUE marks the command as handled and ends its routing; FALSE would pass it on to further
    // handlers.
    return TRUE;
}

// --- CToolBarDlg -------------------------------------------------------------------------------------

void CToolBarDlg::DoDataExchange(CDataExchange* pDX) {
    // The exchange runs both ways: the members fill the boxes on opening, and the boxes fill the
    // members on OK. ShowToolBarDialog therefore sets the members before DoModal and reads them
    // after it.
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TB_FORMAT, m_bFormat);
    DDX_Check(pDX, IDC_TB_ITEM, m_bItem);
    DDX_Check(pDX, IDC_TB_GRAPHIC, m_bGraphic);
    DDX_Check(pDX, IDC_TB_STANDARD, m_bStandard);
    DDX_Check(pDX, IDC_TB_TOOLTIPS, m_bToolTips);
    DDX_Check(pDX, IDC_TB_PARTLINE, m_bPartLine);
}

// --- CklToolBar --------------------------------------------------------------------------------------

CklToolBar::~CklToolBar() {
    // The set owns its bars. Those that were never made are null, which delete accepts.
    delete m_pStandardBar;
    delete m_pFmtBar;
    delete m_pItemBar;
    delete m_pGraphicBar;
    delete m_pPartLineBar;
}

std::vector<CBaseToolBar*> CklToolBar::Bars() const {
    std::vector<CBaseToolBar*> bars;
    // The list type is spelled out because the five pointers have different classes. Leaving out
    // null bars lets callers loop over the result even before Create.
    for (CBaseToolBar* bar : std::initializer_list<CBaseToolBar*>{m_pStandardBar, m_pFmtBar, m_pItemBar,
                                                                   m_pGraphicBar, m_pPartLineBar})
        if (bar) bars.push_back(bar);
    return bars;
}

BOOL CklToolBar::IsShown(const CControlBar* bar) {
    // Reads the bar's own style bit, which stays set while the frame around it is hidden or
    // minimised.
    return bar && bar->m_hWnd && (bar->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CklToolBar::Create(CFrameWnd* pFrame, int nShow) {
    if (!m_pStandardBar) {
        try {
            m_pStandardBar = new CStandardToolBar;
            m_pFmtBar = new CFormatToolBar;
            m_pItemBar = new CItemToolBar;
            m_pGraphicBar = new CGraphicToolBar;
            m_pPartLineBar = new CPartLineToolBar;
        } catch (const std::bad_alloc&) {
            frMessageBox(2, 0);
            return FALSE;
        }
    }
    if (!m_pStandardBar->Create(pFrame, nShow, nullptr)) return FALSE;
    if (!m_pFmtBar->Create(pFrame, nShow, nullptr)) return FALSE;
    if (!m_pItemBar->Create(pFrame, nShow, nullptr)) return FALSE;
    // The partition-line and graphics bars share the item bar's row.
    pFrame->RecalcLayout();
    // The layout had to be recalculated first: docking alone does not move the windows, and
    // RightOf would measure old positions.
    CRect rc;
    if (!m_pPartLineBar->Create(pFrame, nShow, nullptr)) return FALSE;
    // Create docks the bar without a rectangle, then the second docking moves it beside its
    // neighbour. It must exist first, since RightOf needs its size.
    rc = RightOf(m_pItemBar, m_pPartLineBar);
    pFrame->DockControlBar(m_pPartLineBar, AFX_IDW_DOCKBAR_BOTTOM, &rc);
    // Needed once more, as the graphics bar is placed from the partition-line bar's new position.
    pFrame->RecalcLayout();
    if (!m_pGraphicBar->Create(pFrame, nShow, nullptr)) return FALSE;
    rc = RightOf(m_pPartLineBar, m_pGraphicBar);
    pFrame->DockControlBar(m_pGraphicBar, AFX_IDW_DOCKBAR_BOTTOM, &rc);
    return TRUE;
}

void CklToolBar::RequestRefresh() {
    for (CBaseToolBar* bar : Bars()) bar->Refresh(FALSE);
}

CBaseToolBar* CklToolBar::BarOfToggle(UINT nID) const {
    switch (nID) {
    case ID_TOGGLE_STANDARDBAR:
        return m_pStandardBar;
    case ID_TOGGLE_ITEMBAR:
        return m_pItemBar;
    case ID_TOGGLE_GRAPHICBAR:
        return m_pGraphicBar;
    case ID_TOGGLE_FORMATBAR:
        return m_pFmtBar;
    case ID_TOGGLE_PARTLINEBAR:
        return m_pPartLineBar;
    default:
        return nullptr;
    }
}

void CklToolBar::ToggleBar(UINT nID) {
    CBaseToolBar* bar = BarOfToggle(nID);
    // An unknown id or a bar without a window is ignored. The new state is the opposite of the
    // visible style, not of a stored flag.
    if (bar && bar->m_hWnd) bar->Show(!IsShown(bar));
}

BOOL CklToolBar::IsToolTipsOn() const {
    // The standard bar answers for all five, since ShowToolBarDialog switches the tips of the bars
    // together.
    return m_pStandardBar && (m_pStandardBar->GetBarStyle() & CBRS_TOOLTIPS) != 0;
}

void CklToolBar::TrackContextMenu(CWnd* pBar, int x, int y) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_TOOLBAR_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    // The menu is loaded anew for each click, so the check marks have to be set every time.
    const std::pair<UINT, BOOL> checks[] = {{ID_TOGGLE_STANDARDBAR, IsStandardShown()},
                                            {ID_TOGGLE_ITEMBAR, IsItemShown()},
                                            {ID_TOGGLE_GRAPHICBAR, IsGraphicShown()},
                                            {ID_TOGGLE_FORMATBAR, IsFormatShown()},
                                            {ID_TOGGLE_PARTLINEBAR, IsPartLineShown()}};
    for (const auto& [id, shown] : checks) popup->CheckMenuItem(id, MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
    // The clicked bar owns the popup, so the chosen command arrives at its OnToggleBar handlers
    // and its menu drawer gets the drawing messages.
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, x, y, pBar);
}

BOOL CklToolBar::ShowToolBarDialog() {
    CToolBarDlg dlg;
    dlg.m_bFormat = IsFormatShown();
    dlg.m_bItem = IsItemShown();
    dlg.m_bGraphic = IsGraphicShown();
    dlg.m_bStandard = IsStandardShown();
    dlg.m_bToolTips = IsToolTipsOn();
    dlg.m_bPartLine = IsPartLineShown();
    // Kept to tell a real change from an unchanged box, so the bar styles are left alone when only
    // the shown bars differ.
    const BOOL tipsBefore = dlg.m_bToolTips;
    if (dlg.DoModal() != IDOK) return TRUE;
    const std::pair<CBaseToolBar*, int> shows[] = {{m_pFmtBar, dlg.m_bFormat},
                                                   {m_pStandardBar, dlg.m_bStandard},
                                                   {m_pItemBar, dlg.m_bItem},
                                                   {m_pGraphicBar, dlg.m_bGraphic},
                                                   {m_pPartLineBar, dlg.m_bPartLine}};
    // Show is called for each bar that has a window, even if its state did not change, and so also
    // asks for a refresh of each.
    for (const auto& [bar, show] : shows)
        if (bar && bar->m_hWnd) bar->Show(show);
    // Both sides are reduced to true or false, as a BOOL may hold any number other than 0 for
    // true.
    if ((dlg.m_bToolTips != 0) != (tipsBefore != 0)) {
        // Switching tips off keeps the fly-by status texts.
        for (CBaseToolBar* bar : Bars()) {
            // Starts from the current style, so the docking side and other bits survive the
            // change.
            DWORD style = bar->GetBarStyle();
            if (dlg.m_bToolTips)
                style |= CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
            else
                style &= ~static_cast<DWORD>(CBRS_TOOLTIPS);
            bar->SetBarStyle(style);
        }
    }
    return TRUE;
}

// --- CZoomCombo --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZoomCombo, CComboBox)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CZoomCombo::~CZoomCombo() { delete m_pFont; }

int CZoomCombo::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    for (const char* text : {"500%", "200%", "150%", "100%", "75%", "50%", "30%"}) AddString(text);
    SetZoom(100);
    SetEditSel(-1, 0);
    try {
        // The combo box uses the font without owning it, so it is kept in a member and deleted
        // only in the destructor.
        m_pFont = new CFont;
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        return -1;
    }
    if (m_pFont->CreatePointFont(90, MyLoadString(56))) SetFont(m_pFont);
    return 0;
}

void CZoomCombo::SetZoom(int nPercent) {
    // Sets the value and text without calling Notify, so a zoom pushed in from outside does not
    // come back as a new zoom command.
    m_nZoom = nPercent;
    CString text;
    text.Format("%d%%", nPercent);
    SetWindowText(text);
}

void CZoomCombo::Notify() {
    CWnd* owner = GetOwner() ? GetOwner() : GetParent();
    // On the standard bar this reaches OnZoomCommand, which sends the command on to the frame. It
    // is sent, not posted, so callers must store the new zoom first.
    if (owner) owner->SendMessage(WM_COMMAND, ID_ZOOM_COMBO, 0);
}

BOOL CZoomCombo::Validate() {
    ShowDropDown(FALSE);
    CString text;
    GetWindowText(text);
    MyTrim(3, text);
    std::optional<int> zoom = combocheck::Zoom(text.str());
    if (!zoom) {
        frMessageBox(3001, 0);
        // On bad input the last good zoom returns, fully selected and with the focus, ready to be
        // typed over.
        SetZoom(m_nZoom);
        SetEditSel(0, -1);
        SetFocus();
        return FALSE;
    }
    std::string_view t = text.str();
    // "150" is shown as "150%". The view t points into text and must not be used after this line,
    // as appending may move the characters.
    if (t.find('%') == std::string_view::npos) text += "%";
    SetWindowText(text);
    m_nZoom = *zoom;
    Notify();
    return TRUE;
}

void CZoomCombo::OnSelChange() {
    int row = GetCurSel();
    if (row < 0) return;
    CString text;
    // The row's text is read from the list because the edit field does not yet hold the new choice
    // when this notice arrives. A row of -1 means no choice.
    GetLBText(row, text);
    // The conversion stops at the percent sign: "75%" gives 75.
    m_nZoom = std::atoi(text.c_str());
    Notify();
}

void CZoomCombo::OnKillFocus() {
    CString text;
    // Text that was typed but not accepted gives way to the current zoom when the focus leaves.
    text.Format("%d %%", m_nZoom);
    SetWindowText(text);
}

BOOL CZoomCombo::PreTranslateMessage(MSG* pMsg) {
    return ComboBoxKey(*this, pMsg) || CComboBox::PreTranslateMessage(pMsg);
}

// --- CStandardToolBar --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CStandardToolBar, CBaseToolBar)
    ON_WM_CREATE()
    ON_WM_WINDOWPOSCHANGING()
    ON_UPDATE_COMMAND_UI(ID_ZOOM_COMBO, OnUpdateZoom)
    ON_CBN_SELCHANGE(ID_ZOOM_COMBO, OnZoomSelChange)
    ON_COMMAND(ID_ZOOM_COMBO, OnZoomCommand)
END_MESSAGE_MAP()

CStandardToolBar::~CStandardToolBar() { delete m_pZoomCombo; }

int CStandardToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CBaseToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    // Comes after the base class has loaded the buttons, because the zoom box is placed by their
    // positions.
    CreateZoomCombo();
    return 0;
}

void CStandardToolBar::SetZoom(int nPercent) {
    // The bar keeps its own copy for the times when there is no zoom box; GetZoom and
    // CreateZoomCombo fall back on it.
    m_nZoom = nPercent;
    if (m_pZoomCombo) m_pZoomCombo->SetZoom(nPercent);
}

int CStandardToolBar::GetZoom() const { return m_pZoomCombo ? m_pZoomCombo->GetZoom() : m_nZoom; }

void CStandardToolBar::CreateZoomCombo() {
    if (m_pZoomCombo) return;
    try {
        m_pZoomCombo = new CZoomCombo;
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        return;
    }
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    TBBUTTON separator{};
    // Button 2 is a separator and serves as the pattern for the new ones.
    ctrl.GetButton(2, &separator);
    // With the separator already at 12, two more make three in a row, at 12, 13 and 14. The middle
    // one becomes the 80-pixel gap under the zoom box.
    ctrl.InsertButton(12, &separator);
    ctrl.InsertButton(12, &separator);
    SetButtonInfo(13, ID_ZOOM_COMBO, TBBS_SEPARATOR, 80);
    CRect rc;
    GetItemRect(13, &rc);
    rc.top += 1;
    // For a drop-down box the height includes the opened list, so 120 is not the height on the
    // bar.
    rc.bottom = rc.top + 120;
    if (!m_pZoomCombo->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, rc, this, ID_ZOOM_COMBO)) {
        delete m_pZoomCombo;
        m_pZoomCombo = nullptr;
        return;
    }
    m_pZoomCombo->SetZoom(m_nZoom);
    Refresh(FALSE);
}

void CStandardToolBar::RemoveZoomCombo() {
    if (!m_pZoomCombo) return;
    // The zoom is saved before the box goes, so that GetZoom and the next CreateZoomCombo still
    // find it.
    m_nZoom = m_pZoomCombo->GetZoom();
    m_pZoomCombo->DestroyWindow();
    delete m_pZoomCombo;
    m_pZoomCombo = nullptr;
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // Deleted from the highest position down, as each deletion shifts the buttons behind it. One
    // separator is then put back at 12, which restores the original row of buttons.
    for (int pos : {14, 13, 12}) ctrl.DeleteButton(pos);
    TBBUTTON separator{};
    ctrl.GetButton(2, &separator);
    ctrl.InsertButton(12, &separator);
}

void CStandardToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    // The base class runs first, then the docking side is read from the style.
    CBaseToolBar::OnWindowPosChanging(lpwndpos);
    const BOOL vertical = (GetBarStyle() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    if (m_pZoomCombo && vertical) {
        // A bar at the left or right is vertical and carries no zoom box. It comes back once the
        // bar lies flat or floats, and the null tests keep each switch from running twice.
        RemoveZoomCombo();
    } else if (!m_pZoomCombo && !vertical) {
        CreateZoomCombo();
        Refresh(FALSE);
    }
}

void CStandardToolBar::OnUpdateZoom(CCmdUI* pCmdUI) {
    CKladeApp* app = KladeApp();
    if (!app || !app->GetActiveDoc()) {
        pCmdUI->Enable(FALSE);
        // Only the text is cleared; the stored zoom stays for the next document.
        if (m_pZoomCombo) m_pZoomCombo->SetWindowText("");
        return;
    }
    pCmdUI->Enable(!m_bPreview);
}

void CStandardToolBar::OnZoomSelChange() {
    if (m_pZoomCombo) m_pZoomCombo->OnSelChange();
}

void CStandardToolBar::OnZoomCommand() {
    // GetFrame picks the main window when the bar floats, so the command arrives there too.
    if (CFrameWnd* frame = GetFrame()) frame->SendMessage(WM_COMMAND, ID_ZOOM_COMBO, 0);
}
