// The format bar: its font, size and line boxes, the two colour swatches,
// the wells and the update handlers of its buttons.
#include <new>

#include "cmnmessage.h"
#include "fmtcombo.h"
#include "fontmng.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "textcmb.h"
#include "toolbars.h"
#include "wells.h"

namespace {

// Command ids of the bar's buttons. The message map, the swatches and the wells find a button by
// its id, not by its position, so the entries that the combo boxes add to the bar do not disturb
// them.
constexpr UINT kBold = 32873;
constexpr UINT kItalic = 32874;
constexpr UINT kUnderline = 32875;
constexpr UINT kStrike = 61480;
constexpr UINT kItemColor = 32854;
constexpr UINT kGraphicColor = 32855;
constexpr UINT kHatch = 32876;
constexpr UINT kRounding = 32877;

// CBS_DROPDOWN keeps an edit field, so text that is not in the list can be typed. The line box
// adds its owner-draw styles to this set in CreateCombos.
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN;

// Null when there is no application object as well as when it reports no document, so callers need
// to test one pointer only.
CKladeDoc* ActiveDoc() {
    CKladeApp* app = KladeApp();
    return app ? app->GetActiveDoc() : nullptr;
}

// GetVersionEx fails unless the structure's size is filled in first. A failed call counts as "not
// NT".
BOOL IsWindowsNT() {
    OSVERSIONINFO info{};
    info.dwOSVersionInfoSize = sizeof info;
    return GetVersionEx(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// Takes the pointer by reference and leaves it null, so a second call does nothing and the null
// tests throughout the bar mean "no box". It is for objects that do not delete themselves when
// their window goes; the wells do, so they must not be passed here.
template <class T>
void DeleteWindow(T*& wnd) {
    if (!wnd) return;
    // The window goes while the object is still whole. Left to the base destructor, the messages
    // of its destruction would no longer reach the derived class.
    if (wnd->m_hWnd) wnd->DestroyWindow();
    delete wnd;
    wnd = nullptr;
}

}  // namespace

// The bar holds three combo boxes that exist only while it is not docked left or right, two colour
// swatches drawn into button images, and two popup wells opened under their buttons. Values come
// in through the Set methods and are read back through the Get methods, which have a fallback for
// a missing box. Choices go on to the frame as WM_COMMAND. The update handlers decide from the
// active document and the preview flag what is enabled.
BEGIN_MESSAGE_MAP(CFormatToolBar, CBaseToolBar)
    ON_WM_CREATE()
    ON_WM_WINDOWPOSCHANGING()
    ON_UPDATE_COMMAND_UI(kBold, OnUpdateStyle)
    ON_UPDATE_COMMAND_UI(kItalic, OnUpdateStyle)
    ON_UPDATE_COMMAND_UI(kUnderline, OnUpdateStyle)
    ON_UPDATE_COMMAND_UI(kStrike, OnUpdateStyle)
    ON_UPDATE_COMMAND_UI(kItemColor, OnUpdateItemColor)
    ON_UPDATE_COMMAND_UI(kGraphicColor, OnUpdateGraphicColor)
    ON_UPDATE_COMMAND_UI(ID_FONTNAME_COMBO, OnUpdateFontName)
    ON_UPDATE_COMMAND_UI(ID_FONTSIZE_COMBO, OnUpdateFontSize)
    ON_UPDATE_COMMAND_UI(ID_LINE_COMBO, OnUpdateLine)
    ON_CBN_SELCHANGE(ID_FONTSIZE_COMBO, OnSizeSelChange)
    ON_CBN_SELCHANGE(ID_LINE_COMBO, OnLineSelChange)
    ON_CBN_SELENDOK(ID_FONTNAME_COMBO, OnFontSelEndOk)
    ON_COMMAND_EX(ID_FONTNAME_COMBO, OnPassOn)
    ON_COMMAND_EX(ID_FONTSIZE_COMBO, OnPassOn)
    ON_COMMAND_EX(ID_LINE_KIND, OnPassOn)
    ON_COMMAND_EX(ID_LINE_WIDTH, OnPassOn)
END_MESSAGE_MAP()

CFormatToolBar::~CFormatToolBar() {
    // The list is emptied by a window message, so this has to happen before DeleteWindow takes the
    // window away.
    if (m_pFontCombo && m_pFontCombo->m_hWnd) m_pFontCombo->ResetContent();
    DeleteWindow(m_pFontCombo);
    DeleteWindow(m_pSizeCombo);
    delete m_pItemSwatchBmp;
    delete m_pGraphicSwatchBmp;
    DeleteWindow(m_pLineCombo);
    // The wells free themselves with their windows, which go with the main window.
}

// The well objects are made before the bar's window, their own windows after it. Any failure
// returns FALSE, and when memory runs out neither well pointer is left pointing at anything.
BOOL CFormatToolBar::Create(CFrameWnd* pFrame, int nShow, LPCRECT pDockRect) {
    try {
        if (!m_pColorWell) m_pColorWell = new CColorWell;
        if (!m_pPatternWell) m_pPatternWell = new CPatternWell;
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        delete m_pColorWell;
        m_pColorWell = nullptr;
        return FALSE;
    }
    if (!CBaseToolBar::Create(pFrame, nShow, pDockRect)) return FALSE;
    // The wells are popups of the main window, as a popup's owner is always
    // a top-level window; what they send reaches the frame either way.
    if (!m_pColorWell->Create(CSize(14, 12), 32, 4, pFrame)) return FALSE;
    if (!m_pPatternWell->Create(CSize(14, 14), 35, 5, pFrame)) return FALSE;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Both colours start as the button face, so the swatches look blank until a real colour
    // arrives. On a hidden bar these calls draw and remember nothing, and a later call does the
    // first drawing.
    SetColorButton(face, face);
    SetColorButton2(face, face);
    m_menuDrawer.SetOwner(pFrame);
    return TRUE;
}

int CFormatToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CBaseToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    // The rounding button stays down while its tool is on: a click checks
    // it before its command asks whether it is checked.
    SetButtonStyle(CommandToIndex(kRounding), TBBS_CHECKBOX);
    CreateCombos();
    return 0;
}

// Bit 1 asks for the installed fonts, bit 2 for the two fixed entries. Without a document the
// answer is 1, the plain font list.
int CFormatToolBar::ListMode(CKladeDoc* pDoc) { return pDoc ? pDoc->GetToolBarMode() : 1; }

// --- the combo boxes ------------------------------------------------------------------------------

void CFormatToolBar::CreateCombos() {
    if (m_pFontCombo && m_pFontCombo->m_hWnd) m_pFontCombo->ResetContent();
    DeleteWindow(m_pFontCombo);
    DeleteWindow(m_pSizeCombo);
    DeleteWindow(m_pLineCombo);
    // The three objects are made before any entry is inserted, so running out of memory leaves the
    // buttons of the bar untouched.
    try {
        m_pFontCombo = new CFontComboBox2;
        m_pSizeCombo = new CFontSizeCombo;
        m_pLineCombo = new CLineWidthCombo;
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        return;
    }
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    TBBUTTON separator{};
    // Entry 4 is read as the pattern for the inserted separators. It must be read before the first
    // insertion, which shifts the entries behind it.
    ctrl.GetButton(4, &separator);
    // Each box sits on a placeholder followed by a separator; a box that
    // cannot be made is dropped with what follows it.
    auto place = [&](int index, UINT id, int width, int height, CComboBox* box, DWORD style) {
        ctrl.InsertButton(index, &separator);
        ctrl.InsertButton(index, &separator);
        // For an entry with TBBS_SEPARATOR the last argument is a width in pixels, not an image
        // number. This opens the gap the box is laid over, and GetItemRect then returns the
        // widened rectangle.
        SetButtonInfo(index, id, TBBS_SEPARATOR, width);
        CRect rc;
        GetItemRect(index, &rc);
        rc.top += 1;
        // The height given to a drop-down combo box includes its opened list, which is why it is
        // far larger than the bar: 153 for the fonts, 100 for the sizes and 240 for the lines.
        rc.bottom = rc.top + height;
        if (box->Create(style, rc, this, id)) return TRUE;
        // Without its box the placeholder goes too, so the bar keeps the entries it can remove.
        ctrl.DeleteButton(index + 1);
        ctrl.DeleteButton(index);
        return FALSE;
    };
    // The boxes are placed from left to right because each index counts the entries inserted
    // before it. Without the font box the other two are given up as well, as their indexes 2 and
    // 12 would be wrong.
    if (!place(0, ID_FONTNAME_COMBO, 150, 153, m_pFontCombo, kComboStyle)) {
        DeleteWindow(m_pFontCombo);
        DeleteWindow(m_pSizeCombo);
        DeleteWindow(m_pLineCombo);
        return;
    }
    m_pFontCombo->SetRecentNum(5);
    FillAllFonts();
    if (!place(2, ID_FONTSIZE_COMBO, 60, 100, m_pSizeCombo, kComboStyle)) {
        DeleteWindow(m_pSizeCombo);
        DeleteWindow(m_pLineCombo);
        return;
    }
    const BOOL nt = IsWindowsNT();
    const DWORD lineStyle = kComboStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
    // Index 12 includes the four entries of the font and size boxes, so the line box lands in
    // front of what was entry 8 of the bare bar.
    if (!place(12, ID_LINE_COMBO, nt ? 125 : 75, 240, m_pLineCombo, lineStyle)) {
        DeleteWindow(m_pLineCombo);
        return;
    }
    // Item -1 is the closed field, not a list row. An owner-drawn box has a height of its own
    // there, so it is copied from the size box to make the two line up.
    m_pLineCombo->SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                              m_pSizeCombo->SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    // Off NT the closed box is 75 wide, but its opened list gets the same 125 as on NT.
    if (!nt) m_pLineCombo->SetDroppedWidth(125);
    m_pLineCombo->FillList();
}

// Undoes CreateCombos. A box that was never placed has a null pointer and no entries on the bar,
// so it is skipped.
void CFormatToolBar::RemoveCombos() {
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    auto drop = [&](auto*& box, int first) {
        if (!box) return;
        DeleteWindow(box);
        // The separator behind the box goes first; deleting the placeholder first would move it to
        // another index.
        ctrl.DeleteButton(first + 1);
        ctrl.DeleteButton(first);
    };
    // From right to left: entries 13 and 12, then 3 and 2, then 1 and 0. In the other order the
    // remaining indexes would have shifted, and ordinary buttons would be deleted.
    drop(m_pLineCombo, 12);
    drop(m_pSizeCombo, 2);
    if (m_pFontCombo && m_pFontCombo->m_hWnd) m_pFontCombo->ResetContent();
    drop(m_pFontCombo, 0);
}

// Combo boxes do not fit a bar docked at the side, so they are removed there and made again when
// the bar lies flat or floats. The font box's pointer serves as the mark of which state the bar is
// in, so repeated messages change nothing.
void CFormatToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CBaseToolBar::OnWindowPosChanging(lpwndpos);
    const BOOL vertical = (GetBarStyle() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    if (m_pFontCombo && vertical) {
        RemoveCombos();
    } else if (!m_pFontCombo && !vertical) {
        CreateCombos();
        // New boxes know nothing of the document: CreateCombos fills in the plain font list, and
        // the mode and the current values have to be applied again.
        const int mode = ListMode(ActiveDoc());
        InitFontList(mode);
        SetLineWidthMode(mode);
        Refresh(FALSE);
    }
}

// A face that is listed already is deleted and added again, so the flags of the last call win and
// the name stays single.
void CFormatToolBar::AddFontName(const CString& face, BOOL installed, BOOL trueType, BOOL replace,
                                 BOOL device) {
    // An exact match only: a prefix match would drop another face ("Arial" for "Arial Black").
    if (m_pFontCombo->FindStringExact(-1, face) >= 0) m_pFontCombo->Deletefont(face);
    m_pFontCombo->AddFont(face, installed, trueType, replace, device);
}

// InitializeGetFontFace restarts the enumeration that GetNextFontFace walks, so it has to precede
// the loop on every refill.
void CFormatToolBar::FillAllFonts() {
    CFontMng* fonts = GetFontMng();
    fonts->InitializeGetFontFace();
    CString face;
    while (fonts->GetNextFontFace(face, 0))
        AddFontName(face, fonts->IsInstalled(face), fonts->IsTrueType(face), fonts->IsReprace(face),
                    fonts->IsDevice(face));
}

// Rebuilds the list from the two bits of the mode. Mode 1 gives the fonts with five recent
// entries, mode 2 the two fixed strings with none, mode 3 the fixed strings followed by the fonts,
// with five recent entries. Mode 0 leaves the list empty.
void CFormatToolBar::InitFontList(int nMode) {
    if (!m_pFontCombo) return;
    m_pFontCombo->ResetContent();
    if (nMode & 2) {
        m_pFontCombo->SetRecentNum(0);
        AddFontName(MyLoadString(555), TRUE, FALSE, FALSE, FALSE);
        AddFontName(MyLoadString(556), TRUE, FALSE, FALSE, FALSE);
        m_pFontCombo->SetOvdColorChg(1);
    } else {
        m_pFontCombo->SetOvdColorChg(0);
    }
    if (nMode & 1) {
        m_pFontCombo->SetRecentNum(5);
        FillAllFonts();
    }
}

void CFormatToolBar::SetLineWidthMode(int nMode) {
    // Only the printer overlays' own lists are short.
    if (m_pLineCombo) m_pLineCombo->SetMode((nMode & 1) == 0);
}

// --- values ------------------------------------------------------------------------------------

void CFormatToolBar::SetFontText(LPCTSTR pszFace) {
    if (m_pFontCombo) m_pFontCombo->SetFontText(pszFace);
}

void CFormatToolBar::SetFontSize(WORD wTenths) {
    if (m_pSizeCombo) m_pSizeCombo->SetSize(wTenths);
}

void CFormatToolBar::SetLineWidth(int nWidth) {
    if (m_pLineCombo) m_pLineCombo->SetLineWidth(nWidth);
}

void CFormatToolBar::SetFontStyle(BOOL bBold, BOOL bItalic, BOOL bUnderline, BOOL bStrike) {
    CheckButton(kBold, bBold);
    CheckButton(kItalic, bItalic);
    CheckButton(kUnderline, bUnderline);
    CheckButton(kStrike, bStrike);
}

// Ids outside this set are ignored. These buttons show a lasting state by being checked, whereas
// PressButton serves those held down while their well is open.
void CFormatToolBar::CheckButton(UINT nID, BOOL bCheck) {
    if (nID == kBold || nID == kItalic || nID == kUnderline || nID == kStrike || nID == kRounding)
        GetToolBarCtrl().CheckButton(static_cast<int>(nID), bCheck);
}

void CFormatToolBar::PressButton(UINT nID, BOOL bPress) {
    if (nID == kItemColor || nID == kGraphicColor || nID == kHatch)
        GetToolBarCtrl().PressButton(static_cast<int>(nID), bPress);
}

CString CFormatToolBar::GetFontFace() const {
    CString face;
    if (m_pFontCombo) m_pFontCombo->GetFontFace(face);
    return face;
}

// With no box, as on a bar docked at the side, the getters answer with fixed values: an empty
// face, size 0, width -1, flag 1 and value 0. Callers have to expect these.
WORD CFormatToolBar::GetFontSize() const { return m_pSizeCombo ? m_pSizeCombo->GetSize() : 0; }

int CFormatToolBar::GetLineWidth() const { return m_pLineCombo ? m_pLineCombo->GetWidth() : -1; }

BYTE CFormatToolBar::GetLineFlag() const { return m_pLineCombo ? m_pLineCombo->GetKind() : 1; }

WORD CFormatToolBar::GetLineValue() const { return m_pLineCombo ? m_pLineCombo->GetKindValue() : 0; }

void CFormatToolBar::OnSizeSelChange() {
    if (m_pSizeCombo) m_pSizeCombo->OnSelChange();
}

void CFormatToolBar::OnLineSelChange() {
    if (m_pLineCombo) m_pLineCombo->OnSelChange();
}

// The font box has told the bar its choice already: the notification ends
// here, or the frame would reflect it to the box a second time.
void CFormatToolBar::OnFontSelEndOk() {}

// Sends the choice to the frame as a plain command with notification code 0, as a menu would.
// Returning TRUE marks it as handled, so it is not routed further from here.
BOOL CFormatToolBar::OnPassOn(UINT nID) {
    if (CFrameWnd* frame = GetFrame()) frame->SendMessage(WM_COMMAND, nID, 0);
    return TRUE;
}

// --- swatches --------------------------------------------------------------------------------------

void CFormatToolBar::SetColorButton(COLORREF crFore, COLORREF crBack) {
    // A hidden bar returns before the colours are stored, so the same colours are still drawn when
    // they are set again on the visible bar.
    if (!(GetStyle() & WS_VISIBLE)) return;
    // The flag is needed because before the first drawing the stored colours describe no image,
    // and a chance match must not suppress it.
    if (m_bItemSwatch && crFore == m_crItemFore && crBack == m_crItemBack) return;
    m_crItemFore = crFore;
    m_crItemBack = crBack;
    m_bItemSwatch = TRUE;
    DrawSwatch(kItemColor, IDB_ITEMSWATCH, crFore, crBack, m_pItemSwatchBmp);
}

void CFormatToolBar::SetColorButton2(COLORREF crFore, COLORREF crBack) {
    if (!(GetStyle() & WS_VISIBLE)) return;
    if (m_bGraphicSwatch && crFore == m_crGraphicFore && crBack == m_crGraphicBack) return;
    m_crGraphicFore = crFore;
    m_crGraphicBack = crBack;
    m_bGraphicSwatch = TRUE;
    DrawSwatch(kGraphicColor, IDB_GRAPHICSWATCH, crFore, crBack, m_pGraphicSwatchBmp);
}

// Changes the first colour and keeps the second one that was last stored.
void CFormatToolBar::SetItemColor(COLORREF crFore) { SetColorButton(crFore, m_crItemBack); }

// The image slot of a button, or -1 when the button is not on the bar or cannot be read.
int CFormatToolBar::SwatchImage(UINT nID) const {
    TBBUTTON b{};
    int index = static_cast<int>(GetToolBarCtrl().CommandToIndex(nID));
    return index >= 0 && GetToolBarCtrl().GetButton(index, &b) ? b.iBitmap : -1;
}

void CFormatToolBar::DrawSwatch(UINT nID, UINT nBitmap, COLORREF crFore, COLORREF crBack, CBitmap*& pSwatch) {
    // The new image is made first: a failure leaves the button as it was.
    CBitmap* fresh = nullptr;
    try {
        fresh = new CBitmap;
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        return;
    }
    // The bitmap is a template in four pure colours: red becomes the button face, green its
    // shadow, blue the first colour and yellow the second. With crFore RGB(200, 0, 0), each blue
    // pixel turns into that red.
    COLORMAP map[4] = {{RGB(255, 0, 0), GetSysColor(COLOR_BTNFACE)},
                       {RGB(0, 255, 0), GetSysColor(COLOR_BTNSHADOW)},
                       {RGB(0, 0, 255), crFore},
                       {RGB(255, 255, 0), crBack}};
    if (!fresh->LoadMappedBitmap(nBitmap, 0, map, 4)) {
        delete fresh;
        return;
    }
    // The button keeps its image slot: the swatch replaces it, so redrawing
    // never grows the image list.
    const int image = SwatchImage(nID);
    CImageList* images = GetToolBarCtrl().GetImageList();
    if (image < 0 || !images || !images->Replace(image, fresh, nullptr)) {
        delete fresh;
        return;
    }
    // The former bitmap is given up only once the image list has accepted the new one.
    delete pSwatch;
    pSwatch = fresh;
    int index = static_cast<int>(GetToolBarCtrl().CommandToIndex(nID));
    CRect rc;
    GetItemRect(index, &rc);
    InvalidateRect(&rc, TRUE);
}

// --- wells ---------------------------------------------------------------------------------------

CRect CFormatToolBar::OpenWell(UINT nID) {
    int index = static_cast<int>(GetToolBarCtrl().CommandToIndex(nID));
    CRect rc;
    GetToolBarCtrl().GetItemRect(index, &rc);
    ClientToScreen(&rc);
    PressButton(nID, TRUE);
    CheckButton(kRounding, FALSE);
    return rc;
}

void CFormatToolBar::ShowItemColorWell() {
    CRect rc = OpenWell(kItemColor);
    CKladeDoc* doc = ActiveDoc();
    if (m_pColorWell)
        m_pColorWell->Show(rc.left, rc.bottom, doc ? doc->GetMedMng()->GetMedColorHead() : nullptr, 0, 32);
}

void CFormatToolBar::ShowGraphicColorWell() {
    CRect rc = OpenWell(kGraphicColor);
    CKladeDoc* doc = ActiveDoc();
    // An overlay type other than 0 gets 16 cells; type 0 and a missing document get 32.
    const int cells = doc && doc->GetManageOvdItm()->GetOvdType() != 0 ? 16 : 32;
    if (m_pColorWell)
        m_pColorWell->Show(rc.left, rc.bottom, doc ? doc->GetManageOvdItm()->GetOvdColorHead() : nullptr, 1,
                           cells);
}

void CFormatToolBar::ShowHatchWell() {
    CRect rc = OpenWell(kHatch);
    CKladeDoc* doc = ActiveDoc();
    // Mode 1 needs both a non-zero overlay type and a document that is bound to that type;
    // anything else, a missing document included, opens the well in mode 0.
    const int mode = doc && doc->GetManageOvdItm()->GetOvdType() != 0 && doc->IsOvdTypeTarget() ? 1 : 0;
    if (m_pPatternWell) m_pPatternWell->Show(rc.left, rc.bottom, mode);
}

// Lifts the three buttons without asking which well was open; lifting one that is already up
// changes nothing.
void CFormatToolBar::ReleaseWellButtons() {
    for (UINT id : {kItemColor, kGraphicColor, kHatch}) PressButton(id, FALSE);
}

// --- update handlers ---------------------------------------------------------------------------

void CFormatToolBar::OnUpdateStyle(CCmdUI* pCmdUI) {
    // The style buttons need a document outside the preview that is either a form or an overlay of
    // type 0.
    CKladeDoc* doc = ActiveDoc();
    pCmdUI->Enable(doc && !m_bPreview && (doc->IsMedDoc() || doc->GetManageOvdItm()->GetOvdType() == 0));
}

void CFormatToolBar::OnUpdateItemColor(CCmdUI* pCmdUI) {
    CKladeDoc* doc = ActiveDoc();
    pCmdUI->Enable(doc && !m_bPreview && doc->IsMedDoc());
}

void CFormatToolBar::OnUpdateGraphicColor(CCmdUI* pCmdUI) { pCmdUI->Enable(ActiveDoc() && !m_bPreview); }

// The result tells whether there is a document, not whether the box was enabled. In the preview
// the box is greyed but keeps its text; with no document the callers clear it.
BOOL CFormatToolBar::UpdateBox(CCmdUI* pCmdUI) {
    const BOOL on = ActiveDoc() && !m_bPreview;
    pCmdUI->Enable(on);
    return ActiveDoc() != nullptr;
}

void CFormatToolBar::OnUpdateFontName(CCmdUI* pCmdUI) {
    if (!UpdateBox(pCmdUI) && m_pFontCombo) m_pFontCombo->SetWindowText("");
}

void CFormatToolBar::OnUpdateFontSize(CCmdUI* pCmdUI) {
    if (!UpdateBox(pCmdUI) && m_pSizeCombo) m_pSizeCombo->SetWindowText("");
}

void CFormatToolBar::OnUpdateLine(CCmdUI* pCmdUI) {
    if (!UpdateBox(pCmdUI) && m_pLineCombo) m_pLineCombo->SetLineWidth(-1);
}

// --- the set's accessors of the wells ---------------------------------------------------------------

int CklToolBar::GetWellColor() const {
    // A missing bar or well reads as 0 here and in GetHatchPattern, and as FALSE in IsHatchValid.
    return m_pFmtBar && m_pFmtBar->GetColorWell() ? m_pFmtBar->GetColorWell()->GetChosen() : 0;
}

signed char CklToolBar::GetHatchPattern() const {
    return m_pFmtBar && m_pFmtBar->GetPatternWell() ? m_pFmtBar->GetPatternWell()->GetHatchPattern() : 0;
}

BOOL CklToolBar::IsHatchValid() const {
    return m_pFmtBar && m_pFmtBar->GetPatternWell() ? m_pFmtBar->GetPatternWell()->IsHatchValid() : FALSE;
}
