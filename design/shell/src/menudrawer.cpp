// The owner-drawn menus of the designer: popups turned into owner-drawn
// items when they open, measured and drawn with the images of the toolbar
// buttons that carry the same commands, and mnemonics answered here since
// the system no longer sees the items' texts.
#include "menudrawer.h"

#include <algorithm>
#include <cstring>

#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/sjis.h"
#include "plat/wnd.h"

namespace {

// Keeps menu texts in a map and gives each converted item a small integer key as its item data.
// InitMenuPopup assigns the keys when a popup opens; measuring, drawing and mnemonic lookup then
// turn the key back into the text. Images come from the owner's toolbars first and from lists
// registered through AddImage second. The largest image size seen so far is shared state that sets
// the image column, so it has to be updated before items are measured. Handlers return FALSE or 0
// for what they do not handle, which lets the frame pass the message to its base class.
constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
// The all-ones value with which GetMenuState reports a missing item; FindImage and IsSubmenuItem
// also test item ids against it.
constexpr UINT kNoItem = 0xFFFFFFFFu;
// Items are read with at most this many bytes of text.
constexpr int kTextBuffer = 257;

// The maps hold void pointers, but these are plain integers in disguise and must never be
// dereferenced.
void* Key(ULONG_PTR value) { return reinterpret_cast<void*>(value); }
ULONG_PTR Value(void* p) { return reinterpret_cast<ULONG_PTR>(p); }

// The window class is checked as well as the C++ type, since the control's messages only make
// sense to a real toolbar window.
BOOL IsToolbarWindow(CWnd* wnd) {
    char name[64] = {};
    return wnd && wnd->m_hWnd && GetClassName(wnd->m_hWnd, name, sizeof name) &&
           std::strcmp(name, TOOLBARCLASSNAME) == 0;
}

// The toolbar control of a bar whose window is a toolbar, else null.
CToolBarCtrl* ToolbarCtrlOf(CControlBar* bar) {
    auto* toolBar = dynamic_cast<CToolBar*>(bar);
    if (!toolBar || !IsToolbarWindow(toolBar)) return nullptr;
    return &toolBar->GetToolBarCtrl();
}

// Without an owner or dock site the result is empty, so callers can loop over it without a test of
// their own.
std::vector<CControlBar*> BarsOf(CFrameWnd* owner) {
    if (!owner || !owner->GetDockSite()) return {};
    return owner->GetDockSite()->GetControlBars();
}

// The font the system draws menus with.
void CreateMenuFont(CFont& font) {
    NONCLIENTMETRICS ncm{};
    // The size must be filled in before the call, because the system uses it to recognise the
    // structure's version.
    ncm.cbSize = sizeof ncm;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    font.CreateFontIndirect(&ncm.lfMenuFont);
}

// Only a to z change; bytes above 0x7F, such as parts of double-byte characters, pass through
// untouched.
char UpperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); }

// True when a mnemonic marker of text names the typed character.
bool HasMnemonic(const CString& text, UINT ch) {
    std::string_view s(text.str());
    if (ch > 0xFF) return false;
    char want = UpperAscii(static_cast<unsigned char>(ch));
    for (char marker : {'&', '\x1E'}) {
        for (size_t at = plat::sjis::FindChar(s, marker); at != plat::sjis::npos;
             at = plat::sjis::FindChar(s, marker, at + 1)) {
            // Case is ignored: 'o' matches "&Open". The bounds test covers a marker that is the
            // last byte of the text.
            if (at + 1 < s.size() && UpperAscii(static_cast<unsigned char>(s[at + 1])) == want) return true;
        }
    }
    return false;
}

// A work bitmap selected into a memory context compatible with dc.
struct WorkBitmap {
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    WorkBitmap(CDC* like, int w, int h, COLORREF fill) {
        dc.CreateCompatibleDC(like);
        // The bitmap is made from the target context, because a new memory context holds a
        // monochrome bitmap and would yield another monochrome one.
        bitmap.CreateCompatibleBitmap(like, w, h);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
    // The old bitmap goes back first: members are destroyed in reverse order, so the bitmap is
    // deleted before its context and must not still be selected there.
    ~WorkBitmap() { dc.SelectObject(old); }
};

}  // namespace

CMenuDrawer::CMenuDrawer() {
    OSVERSIONINFO vi{};
    vi.dwOSVersionInfoSize = sizeof vi;
    GetVersionEx(&vi);
    // Only the NT platform below major version 4 starts disabled; other platforms start enabled
    // whatever their major version.
    m_bEnabled = !(vi.dwPlatformId == VER_PLATFORM_WIN32_NT && vi.dwMajorVersion < 4);
}

CMenuDrawer::~CMenuDrawer() {
    POSITION pos = m_texts.GetStartPosition();
    while (pos) {
        void* key = nullptr;
        void* text = nullptr;
        m_texts.GetNextAssoc(pos, key, text);
        // The map owns its strings. Menu items hold only keys, not pointers to them.
        delete static_cast<CString*>(text);
    }
}

BOOL CMenuDrawer::IsEnabled() { return m_bEnabled; }

CMenuDrawer* CMenuDrawer::Enable(BOOL bEnable) {
    m_bEnabled = bEnable;
    return this;
}

CMenuDrawer* CMenuDrawer::SetOwner(CFrameWnd* pOwner) {
    m_pOwner = pOwner;
    return this;
}

// Commands that share one toolbar button are folded into the id that button carries: 32805 is
// looked up as 32816. Only the toolbar search uses this; registered images are found under the
// exact id.
UINT CMenuDrawer::ImageCommand(UINT nID) {
    switch (nID) {
    case 32849:
    case 57637:
        return 57637;  // both paste commands
    case 32805:
    case 32816:
    case 32908:
        return 32816;  // document, selection and partition properties
    default:
        return nID;
    }
}

const CString* CMenuDrawer::TextOfKey(ULONG_PTR key) const {
    void* text = nullptr;
    // Key 0 means no text, which is what an item without data carries; real keys start at 1.
    if (!key || !m_texts.Lookup(Key(key), text)) return nullptr;
    return static_cast<const CString*>(text);
}

void CMenuDrawer::GrowImageSize(HIMAGELIST list) {
    IMAGEINFO info{};
    if (!list || !ImageList_GetImageInfo(list, 0, &info)) return;
    // The size only grows, so one column width fits images from every list seen. Image 0 stands
    // for its whole list, and an empty or null list changes nothing.
    m_cxImage = std::max(m_cxImage, static_cast<int>(info.rcImage.right - info.rcImage.left));
    m_cyImage = std::max(m_cyImage, static_cast<int>(info.rcImage.bottom - info.rcImage.top));
}

BOOL CMenuDrawer::FindToolbarImage(CToolBarCtrl*& rpCtrl, int& rnImage, UINT nID) {
    UINT want = ImageCommand(nID);
    for (CControlBar* bar : BarsOf(m_pOwner)) {
        CToolBarCtrl* ctrl = ToolbarCtrlOf(bar);
        if (!ctrl) continue;
        for (int i = 0, n = ctrl->GetButtonCount(); i < n; ++i) {
            TBBUTTON button{};
            // The first button with the wanted command wins, in bar order. The outputs are written
            // only on a match.
            if (!ctrl->GetButton(i, &button) || static_cast<UINT>(button.idCommand) != want) continue;
            rpCtrl = ctrl;
            rnImage = button.iBitmap;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMenuDrawer::FindRegisteredImage(CImageList*& rpList, int& rnImage, UINT nID) {
    void* value = nullptr;
    if (!m_images.Lookup(Key(nID), value)) return FALSE;
    ULONG_PTR v = Value(value);
    // The high word holds the list index plus one and the low word the image number. A zero high
    // word therefore gives -1 and is rejected.
    int list = static_cast<int>(HIWORD(v)) - 1;
    if (list < 0 || list >= m_imageLists.GetSize()) return FALSE;
    rpList = static_cast<CImageList*>(m_imageLists[list]);
    rnImage = LOWORD(v);
    return TRUE;
}

BOOL CMenuDrawer::FindImage(UINT nID, HIMAGELIST& rList, int& rnImage) {
    if (nID == 0 || nID == kNoItem) return FALSE;
    CToolBarCtrl* ctrl = nullptr;
    // A matching button whose toolbar has no image list does not end the search; the registered
    // images are still tried. The image number counts only when the result is TRUE, as a failed
    // search may have changed it.
    if (FindToolbarImage(ctrl, rnImage, nID) && ctrl->GetImageListHandle()) {
        rList = ctrl->GetImageListHandle();
        return TRUE;
    }
    CImageList* list = nullptr;
    if (FindRegisteredImage(list, rnImage, nID) && list && list->GetSafeHandle()) {
        rList = list->GetSafeHandle();
        return TRUE;
    }
    return FALSE;
}

void CMenuDrawer::AddImage(UINT nID, CImageList* pList, int nImage) {
    void* value = nullptr;
    // The first image registered for a command stays; later calls for the same id do nothing.
    if (m_images.Lookup(Key(nID), value)) return;
    int index = -1;
    // Each list is stored once, however many commands use it. The pointer is kept as it is, so the
    // list must live as long as the drawer uses it.
    for (int i = 0; i < m_imageLists.GetSize(); ++i)
        if (m_imageLists[i] == pList) index = i;
    if (index < 0) {
        index = static_cast<int>(m_imageLists.Add(pList));
        if (pList) GrowImageSize(pList->GetSafeHandle());
    }
    // Image 5 of the first list is packed as 0x00010005.
    m_images.SetAt(Key(nID), Key(MAKELONG(static_cast<WORD>(nImage), static_cast<WORD>(index + 1))));
}

int CMenuDrawer::GetMenuString(CMenu* pMenu, UINT nItem, CString& rString, UINT nFlags) {
    char buffer[kTextBuffer] = {};
    int n = GetMenuString(pMenu, nItem, buffer, sizeof buffer, nFlags);
    rString = buffer;
    return n;
}

// Reads an item's text whether or not it has been converted: a converted item's text comes from
// the map, since its menu entry now holds only a key. Returns the length in bytes, and 0 for a
// separator or missing item.
int CMenuDrawer::GetMenuString(CMenu* pMenu, UINT nItem, LPSTR lpBuffer, int nMaxCount, UINT nFlags) {
    if (lpBuffer && nMaxCount > 0) lpBuffer[0] = 0;
    if (!pMenu || !lpBuffer || nMaxCount <= 0) return 0;
    UINT state = pMenu->GetMenuState(nItem, nFlags);
    if (state == kNoItem || (state & MF_SEPARATOR)) return 0;
    MENUITEMINFO mii{};
    mii.cbSize = sizeof mii;
    mii.fMask = MIIM_DATA;
    // The structure is zeroed, so if this call fails the data stays 0 and the lookup below finds
    // no stored text.
    pMenu->GetMenuItemInfo(nItem, &mii, (nFlags & MF_BYPOSITION) != 0);
    const CString* stored = TextOfKey(mii.dwItemData);
    if ((state & (MF_OWNERDRAW | MF_POPUP)) && stored) {
        std::string_view s(stored->str());
        // One byte is kept back for the terminator, and the cut length comes from the Shift-JIS
        // helper so that a double-byte character is not split.
        size_t n = plat::sjis::CutLength(s, static_cast<size_t>(nMaxCount) - 1);
        std::memcpy(lpBuffer, s.data(), n);
        lpBuffer[n] = 0;
        return static_cast<int>(n);
    }
    return pMenu->GetMenuString(nItem, lpBuffer, nMaxCount, nFlags);
}

void CMenuDrawer::InitMenuPopup(CMenu* pPopup, UINT, BOOL bSysMenu) {
    if (!m_bEnabled || bSysMenu || !m_pOwner || !pPopup) return;
    // Image sizes are collected before any item is converted, because the system asks for item
    // measurements after this message.
    for (CControlBar* bar : BarsOf(m_pOwner))
        if (CToolBarCtrl* ctrl = ToolbarCtrlOf(bar)) GrowImageSize(ctrl->GetImageListHandle());
    for (UINT pos = 0, n = pPopup->GetMenuItemCount(); pos < n; ++pos) {
        UINT state = pPopup->GetMenuState(pos, MF_BYPOSITION);
        if (state == kNoItem || (state & MF_SEPARATOR)) continue;
        CMenu* sub = pPopup->GetSubMenu(static_cast<int>(pos));
        // A plain item already converted is left alone. A submenu is processed on every opening,
        // because the owner-draw bit in its state may really be part of its item count.
        if ((state & MF_OWNERDRAW) && !sub) continue;
        if (sub) state &= 0xFFu;  // a popup's state carries its item count in the high byte
        // For a submenu ModifyMenu expects the menu handle in place of an id; passing it keeps the
        // submenu attached.
        UINT_PTR id = sub ? reinterpret_cast<UINT_PTR>(sub->m_hMenu) : pPopup->GetMenuItemID(static_cast<int>(pos));
        CString text;
        GetMenuString(pPopup, pos, text, MF_BYPOSITION);
        if (text.IsEmpty()) continue;
        ULONG_PTR key = 0;
        POSITION at = m_texts.GetStartPosition();
        while (at && !key) {
            void* k = nullptr;
            void* t = nullptr;
            m_texts.GetNextAssoc(at, k, t);
            // Equal texts share one key, so reopening menus does not make the map grow.
            if (*static_cast<CString*>(t) == text) key = Value(k);
        }
        if (!key) {
            // Entries are not removed while the drawer lives, so count + 1 is always a free key:
            // with three texts stored, the next is 4.
            key = static_cast<ULONG_PTR>(m_texts.GetCount()) + 1;
            m_texts.SetAt(Key(key), new CString(text));
        }
        // ModifyMenu replaces all the flags, so the old state is passed back to keep checks and
        // greying. With MF_OWNERDRAW the last argument becomes the item data, here the key.
        pPopup->ModifyMenu(pos, (state & ~static_cast<UINT>(MF_SEPARATOR)) | MF_OWNERDRAW | MF_BYPOSITION, id,
                           reinterpret_cast<LPCTSTR>(key));
    }
}

BOOL CMenuDrawer::MeasureItem(int, LPMEASUREITEMSTRUCT lpMis) {
    if (!lpMis || lpMis->CtlType != ODT_MENU) return FALSE;
    const CString* text = TextOfKey(lpMis->itemData);
    if (!text) return FALSE;
    // Any window's context will do for measuring text, so the desktop stands in when there is no
    // owner.
    CWnd* measurer = m_pOwner ? static_cast<CWnd*>(m_pOwner) : CWnd::GetDesktopWindow();
    CDC* dc = measurer->GetDC();
    CFont font;
    CreateMenuFont(font);
    CFont* oldFont = dc->SelectObject(&font);
    CRect rc(0, 0, 0, 0);
    // DT_CALCRECT only fills in the rectangle and draws nothing. Tabs are expanded, so a shortcut
    // after a tab counts towards the width.
    dc->DrawText(*text, &rc, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    dc->SelectObject(oldFont);
    measurer->ReleaseDC(dc);
    // With a 16-pixel image column, 80 pixels of text and a 19-pixel menu button width this gives
    // 16 + 80 + 4 + 19 = 119.
    lpMis->itemWidth = static_cast<UINT>(std::max(GetSystemMetrics(SM_CXMENUCHECK), m_cxImage) + rc.Width() + 4 +
                                         GetSystemMetrics(SM_CXMENUSIZE));
    int h = std::max(GetSystemMetrics(SM_CYMENUCHECK), GetSystemMetrics(SM_CYMENUSIZE));
    HIMAGELIST list = nullptr;
    int image = 0;
    // Only items with an image make room for one, using the largest height seen: with 22-pixel
    // images and a base of 19 the height becomes 24.
    if (lpMis->itemID != kNoItem && FindImage(lpMis->itemID, list, image))
        h = std::max(h, m_cyImage) + 2;
    lpMis->itemHeight = static_cast<UINT>(std::max(static_cast<int>(rc.Height()), h));
    return TRUE;
}

// A popup item's id reaches the drawer as -1 or, from our window layer, as 0:
// either way the item that carries this data opens a submenu.
static BOOL IsSubmenuItem(const DRAWITEMSTRUCT* dis) {
    if (dis->itemID == kNoItem) return TRUE;
    if (dis->itemID != 0) return FALSE;
    // For menu items this field holds the menu handle, not a window.
    HMENU menu = reinterpret_cast<HMENU>(dis->hwndItem);
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        MENUITEMINFO mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_DATA | MIIM_SUBMENU;
        // Data alone is not enough, because items with equal texts share a key; the match must
        // also have a submenu.
        if (GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &mii) && mii.dwItemData == dis->itemData &&
            mii.hSubMenu)
            return TRUE;
    }
    return FALSE;
}

// Paints back to front: background, image or check mark, column edge, text, then the submenu
// arrow. The later steps rely on the column and colours set up by the earlier ones.
BOOL CMenuDrawer::DrawItem(int, LPDRAWITEMSTRUCT lpDis) {
    if (!lpDis || lpDis->CtlType != ODT_MENU) return FALSE;
    CDC* pDC = CDC::FromHandle(lpDis->hDC);
    const UINT state = lpDis->itemState;
    const BOOL selected = (state & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const BOOL disabled = (state & ODS_DISABLED) != 0;
    const BOOL checked = (state & ODS_CHECKED) != 0;
    const BOOL submenu = IsSubmenuItem(lpDis);
    CRect rcItem(lpDis->rcItem);

    CFont font;
    CreateMenuFont(font);
    CFont* oldFont = pDC->SelectObject(&font);
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(&rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    COLORREF oldText = pDC->SetTextColor(
        GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : (disabled ? COLOR_GRAYTEXT : COLOR_MENUTEXT)));

    const int colWidth = std::max(GetSystemMetrics(SM_CXMENUCHECK), m_cxImage);
    const int b = std::max(GetSystemMetrics(SM_CYMENUCHECK), m_cyImage);
    CRect column;
    column.left = rcItem.left + 1;
    // Centres the column on the item: for an item from 0 to 24 and b = 16 it runs from 2 to 22,
    // with the image starting at 4.
    column.top = (rcItem.top + rcItem.bottom) / 2 - b / 2 - 2;
    column.right = column.left + colWidth + 4;
    column.bottom = column.top + b + 4;
    CPoint imageAt(column.left + 2, column.top + 2);

    HIMAGELIST list = nullptr;
    int image = 0;
    BOOL hasImage = !submenu && FindImage(lpDis->itemID, list, image);
    MENUITEMINFO mii{};
    mii.cbSize = sizeof mii;
    mii.fMask = MIIM_CHECKMARKS;
    // An item that was given its own checked bitmap is drawn with a bullet instead of a tick; the
    // bitmap itself is not painted.
    BOOL ownChecked = !submenu &&
                      GetMenuItemInfo(reinterpret_cast<HMENU>(lpDis->hwndItem), lpDis->itemID, FALSE, &mii) &&
                      mii.hbmpChecked != nullptr;

    // Puts the menu colour back behind the image or mark, which would otherwise sit on the
    // highlight.
    if (selected && (hasImage || checked))
        pDC->FillSolidRect(column.left, column.top + 1, column.Width(), column.Height() - 2, GetSysColor(COLOR_MENU));
    // Disabled comes before checked, so a greyed and checked item shows the embossed image; its
    // sunken edge below still marks it as checked.
    if (hasImage && disabled)
        DrawEmbossed(pDC, list, image, imageAt);
    else if (hasImage)
        DrawImage(pDC, list, image, imageAt, checked && !selected);
    else if (checked)
        DrawCheckMark(pDC, column, rcItem.top, ownChecked, state);

    if (checked) {
        CRect edge = column;
        if (!hasImage) edge.DeflateRect(0, 1);
        pDC->DrawEdge(&edge, BDR_SUNKENOUTER, BF_RECT);
    } else if (selected && hasImage) {
        CRect edge = column;
        pDC->DrawEdge(&edge, BDR_RAISEDINNER, BF_RECT);
    }

    // The right end leaves a strip one menu button wide, where DrawSubmenuArrow places its arrow.
    CRect rcText(rcItem.left + colWidth + 8, rcItem.top, rcItem.right - GetSystemMetrics(SM_CXMENUSIZE),
                 rcItem.bottom);
    if (const CString* text = TextOfKey(lpDis->itemData)) DrawTexts(pDC, *text, rcText, state);
    if (submenu) DrawSubmenuArrow(pDC, rcText, rcItem, selected);

    // The context belongs to the caller, and the local font must be out of it before it is
    // destroyed.
    pDC->SetTextColor(oldText);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(oldFont);
    return TRUE;
}

void CMenuDrawer::DrawTexts(CDC* pDC, const CString& text, CRect rc, UINT state) {
    const BOOL selected = (state & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const BOOL disabled = (state & ODS_DISABLED) != 0;
    std::string_view s(text.str());
    // "Open\tCtrl+O" splits into "Open" on the left and "Ctrl+O" aligned right. Without a tab the
    // whole text goes left.
    size_t tab = plat::sjis::FindChar(s, '\t');
    CString left(std::string(s.substr(0, tab)).c_str());
    CString right(tab == plat::sjis::npos ? "" : std::string(s.substr(tab + 1)).c_str());
    auto both = [&](CRect r) {
        if (!right.IsEmpty()) pDC->DrawText(right, &r, kTextFlags | DT_RIGHT);
        pDC->DrawText(left, &r, kTextFlags);
    };
    // The light copy, one pixel down and right, is drawn first so that the shadow-coloured text
    // lies over it and looks engraved.
    if (disabled && !selected) {
        pDC->SetTextColor(GetSysColor(COLOR_3DHILIGHT));
        CRect shifted = rc;
        shifted.OffsetRect(1, 1);
        both(shifted);
        pDC->SetTextColor(GetSysColor(COLOR_3DSHADOW));
        both(rc);
        return;
    }
    // Enabled text uses the colour DrawItem has already selected.
    if (!(disabled && selected)) {
        both(rc);
        return;
    }
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    if (grey != highlight) {
        pDC->SetTextColor(grey);
        both(rc);
        return;
    }
    // Grey text would vanish on the highlight: the text is drawn in the
    // window colour and every second of its pixels goes back to the
    // highlight. Smoothed glyph edges are text pixels too, so every pixel
    // the text changed counts, not only those of the exact window colour.
    pDC->SetTextColor(GetSysColor(COLOR_WINDOW));
    both(rc);
    // Odd rows start one pixel further right, so the pixels given back form a checkerboard rather
    // than stripes.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left + (y & 1); x < rc.right; x += 2)
            if (pDC->GetPixel(x, y) != highlight) pDC->SetPixel(x, y, highlight);
}

void CMenuDrawer::DrawSubmenuArrow(CDC* pDC, const CRect& rcText, const CRect& rcItem, BOOL bSelected) {
    int cx = GetSystemMetrics(SM_CXMENUSIZE);
    int cy = GetSystemMetrics(SM_CYMENUSIZE);
    CRect box(rcText.right + 1, (rcItem.top + rcItem.bottom - cy) / 2, 0, 0);
    box.right = box.left + cx;
    box.bottom = box.top + cy;
    pDC->DrawFrameControl(&box, DFC_MENU, DFCS_MENUARROW);
    CBrush brush;
    brush.CreateSolidBrush(GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    CBrush* old = pDC->SelectObject(&brush);
    // The frame control brings its own background. Filling from the top left corner replaces the
    // connected area of that colour with the item's background and leaves the arrow.
    pDC->ExtFloodFill(box.left, box.top, pDC->GetPixel(box.left, box.top), FLOODFILLSURFACE);
    pDC->SelectObject(old);
}

void CMenuDrawer::DrawCheckMark(CDC* pDC, const CRect& column, int top, BOOL bBullet, UINT state) {
    const BOOL selected = (state & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const BOOL disabled = (state & ODS_DISABLED) != 0;
    const int w = column.Width();
    const int h = column.bottom - top;
    if (w <= 0 || h <= 0) return;
    const COLORREF menu = GetSysColor(COLOR_MENU);
    // The mark is built off screen, so its pixels can be recoloured without flicker. The bitmap
    // starts at the item's top, not the column's, hence the offset in the mark's position.
    WorkBitmap work(pDC, w, h, menu);
    int cx = GetSystemMetrics(SM_CXMENUCHECK);
    int cy = GetSystemMetrics(SM_CYMENUCHECK);
    CRect mark((w - cx) / 2, (column.top - top) + (column.Height() - cy) / 2, 0, 0);
    mark.right = mark.left + cx;
    mark.bottom = mark.top + cy;
    work.dc.DrawFrameControl(&mark, DFC_MENU, bBullet ? DFCS_MENUBULLET : DFCS_MENUCHECK);
    const COLORREF ink = GetSysColor(disabled ? COLOR_3DSHADOW : COLOR_MENUTEXT);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            COLORREF c = work.dc.GetPixel(x, y);
            // The control is drawn in black on white: black becomes the text or shadow colour,
            // white the menu colour, and any other colour stays.
            if (c == RGB(0, 0, 0)) work.dc.SetPixel(x, y, ink);
            else if (c == RGB(255, 255, 255)) work.dc.SetPixel(x, y, menu);
        }
    if (!selected && !disabled) {
        // The column of a checked item shows a dotted highlight behind the mark.
        const COLORREF back = work.dc.GetPixel(0, 0);
        const COLORREF highlight = GetSysColor(COLOR_3DHILIGHT);
        // The dots keep two pixels clear of the border, and start at x = 3 and x = 2 on alternate
        // rows. Only background pixels change, so the mark stays whole.
        for (int y = 2; y <= h - 3; ++y)
            for (int x = ((y - 2) % 2 == 0) ? 3 : 2; x <= w - 3; x += 2)
                if (work.dc.GetPixel(x, y) == back) work.dc.SetPixel(x, y, highlight);
    }
    pDC->BitBlt(column.left, top, w, h, &work.dc, 0, 0, SRCCOPY);
}

void CMenuDrawer::DrawImage(CDC* pDC, HIMAGELIST list, int nImage, CPoint at, BOOL bDithered) {
    int w = 0;
    int h = 0;
    if (!ImageList_GetIconSize(list, &w, &h) || w <= 0 || h <= 0) return;
    // With a background colour set, transparent parts are drawn in one solid colour that the pixel
    // comparison can find. The setting stays on the list after this call.
    if (m_bPerPixel && ImageList_GetBkColor(list) == CLR_NONE) ImageList_SetBkColor(list, GetSysColor(COLOR_3DFACE));
    // The extra pixel on each side makes room for the border painted below, so the image sits at
    // (1, 1).
    WorkBitmap work(pDC, w + 2, h + 2, GetSysColor(COLOR_MENU));
    ImageList_Draw(list, nImage, work.dc.GetSafeHdc(), 1, 1, ILD_NORMAL);
    // The corner pixel that gives the transparent colour: top left, bottom
    // left, top right, bottom right.
    const bool right = (m_nCorner & 3) >= 2;
    const bool bottom = (m_nCorner & 1) != 0;
    // A corner value of 3 means bottom right and reads (w, h), the image's last pixel given its
    // offset of 1.
    COLORREF t = work.dc.GetPixel(right ? w : 1, bottom ? h : 1);
    // The border in the transparent colour joins all background areas that touch an edge, so a
    // single flood fill from (0, 0) reaches them.
    work.dc.FillSolidRect(0, 0, w + 2, 1, t);
    work.dc.FillSolidRect(0, h + 1, w + 2, 1, t);
    work.dc.FillSolidRect(0, 0, 1, h + 2, t);
    work.dc.FillSolidRect(w + 1, 0, 1, h + 2, t);
    const COLORREF menu = GetSysColor(COLOR_MENU);
    const COLORREF highlight = GetSysColor(COLOR_3DHILIGHT);
    // This way replaces every pixel of the transparent colour, even inside the drawing; the flood
    // fill in the other branch leaves enclosed areas alone.
    if (m_bPerPixel) {
        for (int y = 0; y < h + 2; ++y)
            for (int x = 0; x < w + 2; ++x)
                if (work.dc.GetPixel(x, y) == t)
                    work.dc.SetPixel(x, y, bDithered && ((x + y) % 2 == 0) ? highlight : menu);
    } else {
        CBrush brush;
        CBitmap pattern;
        if (bDithered) {
            static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
            pattern.CreateBitmap(8, 8, 1, 1, rows);
            brush.CreatePatternBrush(&pattern);
            // A monochrome pattern brush takes its two colours from the context: 0 bits use the
            // text colour, 1 bits the background colour.
            work.dc.SetTextColor(highlight);
            work.dc.SetBkColor(menu);
        } else {
            brush.CreateSolidBrush(menu);
        }
        CBrush* old = work.dc.SelectObject(&brush);
        work.dc.ExtFloodFill(0, 0, t, FLOODFILLSURFACE);
        // The brush is destroyed before the work context, so it must be deselected here.
        work.dc.SelectObject(old);
    }
    pDC->BitBlt(at.x, at.y, w, h, &work.dc, 1, 1, SRCCOPY);
}

void CMenuDrawer::DrawEmbossed(CDC* pDC, HIMAGELIST list, int nImage, CPoint at) {
    int w = 0;
    int h = 0;
    if (!ImageList_GetIconSize(list, &w, &h) || w <= 0 || h <= 0) return;
    const COLORREF menu = GetSysColor(COLOR_MENU);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    WorkBitmap a(pDC, 32, 32, GetSysColor(COLOR_3DFACE));
    WorkBitmap b(pDC, 32, 32, GetSysColor(COLOR_3DFACE));
    // The colours as the device renders them.
    auto rendered = [&](int index) {
        // Writing a pixel and reading it back gives the value GetPixel will later return, so the
        // comparisons hold on displays with few colours.
        a.dc.SetPixel(0, 0, GetSysColor(index));
        return a.dc.GetPixel(0, 0);
    };
    const COLORREF face = rendered(COLOR_3DFACE);
    const COLORREF highlight = rendered(COLOR_3DHILIGHT);
    const COLORREF window = rendered(COLOR_WINDOW);
    // Also wipes the test pixel that the colour probes left at (0, 0).
    a.dc.FillSolidRect(0, 0, 32, 32, face);
    ImageList_Draw(list, nImage, a.dc.GetSafeHdc(), 0, 0, ILD_NORMAL);
    // Two tones: light pixels go to the face colour, every other ink to the highlight.
    const COLORREF white = RGB(255, 255, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            COLORREF c = a.dc.GetPixel(x, y);
            // White normally counts as background, but with a black face colour it becomes ink, or
            // a white drawing would disappear.
            if (c == white)
                a.dc.SetPixel(x, y, face == RGB(0, 0, 0) ? highlight : face);
            else if (c == window || c == highlight)
                a.dc.SetPixel(x, y, face);
            else if (c != face)
                a.dc.SetPixel(x, y, highlight);
        }
    // The highlight one pixel down and right, the shadow over the ink in place.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A lone ink pixel at (5, 5) gives shadow there and highlight at (6, 6). Where both
            // fall on one pixel the shadow wins. The result goes to a second bitmap because the
            // first is still being read.
            bool ink = a.dc.GetPixel(x, y) != face;
            bool below = x > 0 && y > 0 && a.dc.GetPixel(x - 1, y - 1) != face;
            b.dc.SetPixel(x, y, ink ? shadow : (below ? highlight : face));
        }
    if (menu != face)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (b.dc.GetPixel(x, y) == face) b.dc.SetPixel(x, y, menu);
    pDC->BitBlt(at.x, at.y, w, h, &b.dc, 0, 0, SRCCOPY);
}

// One enabled item with the typed mnemonic is executed; when several share it, each key press
// moves the selection to the next. The low word of the result is the item position and the high
// word the action, so even position 0 gives a nonzero answer.
LRESULT CMenuDrawer::MenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    if ((nFlags & MF_SYSMENU) || !pMenu) return 0;
    int current = -1;
    int first = -1;
    int single = -1;
    const int kSeveral = -2;
    for (UINT pos = 0, n = pMenu->GetMenuItemCount(); pos < n; ++pos) {
        MENUITEMINFO mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_STATE | MIIM_DATA;
        if (!pMenu->GetMenuItemInfo(pos, &mii, TRUE)) continue;
        const int item = static_cast<int>(pos);
        // The highlight is noted before the disabled test, so the search starts from the right
        // place even on a greyed item.
        if (mii.fState & MFS_HILITE) current = item;
        if (mii.fState & (MF_DISABLED | MF_GRAYED)) continue;
        CString text;
        GetMenuString(pMenu, pos, text, MF_BYPOSITION);
        if (!HasMnemonic(text, nChar)) continue;
        if (first < 0) first = item;
        single = single == -1 ? item : kSeveral;
        // With matches at 1, 3 and 5 and the highlight on 3, current is set to 3, cleared when 3
        // itself matches, and then takes 5.
        if (current < 0) current = item;
        else if (current == item) current = -1;
    }
    if (single >= 0) return MAKELONG(static_cast<WORD>(single), MNC_EXECUTE);
    // With the highlight on the last match, 5, current ends up cleared and the selection wraps to
    // the first match, 1.
    if (current < 0) current = first;
    if (current < 0) return 0;
    return MAKELONG(static_cast<WORD>(current), MNC_SELECT);
}
