// The toolbar control ("ToolbarWindow32"): a row (or, with CCS_VERT, a
// column) of buttons with images from one image list, separators (which may
// be wide, to make room for a child control), button states, hot tracking
// in the flat style, presses with the mouse that end in WM_COMMAND to the
// notify window, and a tooltip control that asks the toolbar for each tip.
//
// The control keeps its state beside the window (one record per handle),
// paints itself on its backing image and answers the TB_* messages.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/toolbar_rows.h"
#include "plat/bars.h"
#include "plat/gdi.h"
#include "plat/trace.h"

namespace plat::bars {
// A bitmap resource, also from its embedded bytes (bar_toolbar.cpp).
HBITMAP LoadBarBitmap(HINSTANCE inst, LPCTSTR name);
}  // namespace plat::bars

namespace {

// The cross-axis margin around the buttons and the length of a separator.
constexpr int kMargin = plat::bars::kToolMargin;
constexpr int kSeparator = plat::bars::kToolSeparator;
// Pixels of this light grey turn transparent when AddImages puts a bitmap into the image list, so
// the face colour shows through them.
constexpr COLORREF kImageMask = RGB(192, 192, 192);

// The state of one toolbar window. buttons, texts and rects run in parallel: index i means the
// same button in each. Insert and Delete therefore change buttons and texts together, and a layout
// must follow before rects is read by index again.
struct Toolbar {
    std::vector<TBBUTTON> buttons;
    std::vector<std::string> texts;  // per button, for TB_GETBUTTONINFO
    std::vector<RECT> rects;         // laid out by Layout
    // Kept between layouts so that FollowPlaceholders can tell how far each placeholder has moved.
    // A changed id counts as a new placeholder with no earlier place.
    std::map<int, RECT> placed;      // each placeholder's place at the last layout, by id
    HIMAGELIST images = nullptr;
    // True only for a list that AddImages created. A list handed over with TB_SETIMAGELIST belongs
    // to the caller and is not destroyed here.
    bool ownImages = false;
    // The size of one image. AddImages creates the image list with the size in force at that time,
    // so a later TB_SETBITMAPSIZE does not resize the images already in it.
    CSize bitmap{16, 15};
    CSize button{23, 22};
    // Where WM_COMMAND goes. While it is null, Click falls back to the window's parent.
    HWND notify = nullptr;
    HWND tips = nullptr;
    bool ownTips = false;  // made by the control, destroyed with it
    // Room left free before the first button, in pixels. From kSeparator upwards it also makes
    // DrawGrip paint a grip there.
    int indent = 0;
    // An index into buttons, or -1 for none. Insert and Delete reset it where the indexes after
    // the change would no longer fit.
    int hot = -1;
    int pressed = -1;  // the button held down with the mouse
    // Whether the mouse is over the held button. It matters only while pressed is not -1, and lets
    // Mouse repaint just when the pointer crosses the button's border.
    bool inside = false;
    DWORD exStyle = 0;
};

// One record per window handle, shared by all the functions here. The map is allocated once and
// never freed, so it can still be used while other static objects are being destroyed at exit.
std::map<HWND, std::unique_ptr<Toolbar>>& Toolbars() {
    static auto* all = new std::map<HWND, std::unique_ptr<Toolbar>>;
    return *all;
}

// Null for a window without a record. The records are held through unique_ptr, so the pointer
// stays good when other toolbars come and go, and ends with Destroy for this handle.
Toolbar* Of(HWND h) {
    auto& all = Toolbars();
    auto it = all.find(h);
    return it == all.end() ? nullptr : it->second.get();
}

bool Vertical(HWND h) { return (GetWindowLong(h, GWL_STYLE) & CCS_VERT) != 0; }
bool Flat(HWND h) { return (GetWindowLong(h, GWL_STYLE) & TBSTYLE_FLAT) != 0; }
bool IsSeparator(const TBBUTTON& b) { return (b.fsStyle & TBSTYLE_SEP) != 0; }

// The first match wins when ids repeat. Separators are searched too, so id 0 finds the first plain
// separator if there is one. An unknown id gives -1, which callers must check before indexing.
int IndexOfCommand(const Toolbar& t, WPARAM id) {
    for (size_t i = 0; i < t.buttons.size(); ++i)
        if (t.buttons[i].idCommand == static_cast<int>(id)) return static_cast<int>(i);
    return -1;
}

// Moves a placeholder's child control (the child with the placeholder's id)
// with its placeholder, so that a box stays over its room when the rows change.
void FollowPlaceholders(HWND h, Toolbar& t) {
    std::map<int, RECT> placed;
    for (size_t i = 0; i < t.buttons.size(); ++i) {
        const TBBUTTON& b = t.buttons[i];
        // A plain separator has id 0 and no child to move. A hidden placeholder drops out of the
        // record, so when it is shown again its place is noted afresh and its child is not moved
        // in that layout.
        if (!IsSeparator(b) || b.idCommand == 0 || (b.fsState & TBSTATE_HIDDEN)) continue;
        const RECT& now = t.rects[i];
        placed[b.idCommand] = now;
        auto was = t.placed.find(b.idCommand);
        // With no earlier place there is no distance to move by: the owner has just positioned the
        // child, or is about to.
        if (was == t.placed.end()) continue;
        // The child is shifted by the same distance as its placeholder, which keeps any offset the
        // owner gave it. If the room goes from (60, 2) to (8, 26), the shift is (-52, 24), and a
        // child at (62, 4) ends at (10, 28).
        int dx = now.left - was->second.left, dy = now.top - was->second.top;
        HWND child = GetDlgItem(h, b.idCommand);
        if ((dx == 0 && dy == 0) || !child || GetParent(child) != h) continue;
        RECT rc;
        GetWindowRect(child, &rc);
        POINT at{rc.left, rc.top};
        // GetWindowRect answers in screen coordinates, while SetWindowPos on a child expects those
        // of the parent's client area.
        MapWindowPoints(nullptr, h, &at, 1);
        SetWindowPos(child, nullptr, at.x + dx, at.y + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Replacing the whole map also forgets placeholders that were deleted or hidden since the last
    // layout.
    t.placed = std::move(placed);
}

// Places every button: along the rows from the indent (breaking where the
// buttons say), separators as wide as their width (a placeholder) across a
// row and kSeparator long down a column.
void Layout(HWND h, Toolbar& t) {
    // The rectangles have to be new before the next two steps: the children are moved by them, and
    // the tip control is given them as the areas of its tools.
    t.rects = plat::bars::LayoutButtons(t.buttons, t.button, t.indent, Vertical(h));
    FollowPlaceholders(h, t);
    if (!t.tips) return;
    for (size_t i = 0; i < t.buttons.size(); ++i) {
        if (IsSeparator(t.buttons[i])) continue;
        TOOLINFO ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = h;
        // The tool is identified by the bar and the command id, not by the index. Delete builds
        // the same pair to take the tool away again.
        ti.uId = static_cast<UINT_PTR>(t.buttons[i].idCommand);
        ti.rect = t.rects[i];
        // No text is stored with the tool. The tip control asks the window in hwnd, this bar, when
        // it needs the text.
        ti.lpszText = LPSTR_TEXTCALLBACK;
        SendMessage(t.tips, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    }
}

// For changes that can move buttons. Changes that affect only the look call InvalidateRect alone
// and save the layout.
void Changed(HWND h, Toolbar& t) {
    Layout(h, t);
    InvalidateRect(h, nullptr, TRUE);
}

// Gives the button's index, or a negative number when no button can be pressed there. A separator
// gives -1 minus its index, so separator 2 gives -3, while a miss gives -1. Mouse therefore tests
// for hit >= 0 and not for hit != -1. Hidden buttons are passed over.
int HitTest(const Toolbar& t, POINT p) {
    for (size_t i = 0; i < t.rects.size(); ++i) {
        if (t.buttons[i].fsState & TBSTATE_HIDDEN) continue;
        if (PtInRect(&t.rects[i], p)) return IsSeparator(t.buttons[i]) ? -1 - static_cast<int>(i) : static_cast<int>(i);
    }
    return -1;
}

// --- drawing --------------------------------------------------------------------------------------

// A disabled image: the image's dark pixels drawn once in the highlight
// colour one pixel down and right, then in the shadow colour, so it looks
// engraved in the face.
void DrawDisabledImage(HDC dc, const Toolbar& t, int image, int x, int y) {
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, t.bitmap.cx, t.bitmap.cy);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all{0, 0, t.bitmap.cx, t.bitmap.cy};
    // The image is drawn over white so that its transparent pixels read as bright and are not
    // taken for ink.
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(mem, &all, white);
    DeleteObject(white);
    ImageList_Draw(t.images, image, mem, 0, 0, ILD_TRANSPARENT);
    COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
    std::vector<POINT> ink;
    for (int py = 0; py < t.bitmap.cy; ++py)
        for (int px = 0; px < t.bitmap.cx; ++px) {
            COLORREF c = GetPixel(mem, px, py);
            // A weighted brightness from 0 to 255. Mid grey (128, 128, 128) gives 128 and counts
            // as ink. Light grey (192, 192, 192) gives exactly 192 and does not, nor does white
            // with 255.
            int lum = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
            if (lum < 192) ink.push_back(POINT{px, py});
        }
    // All highlight pixels go down before the first shadow pixel. In a single pass, the highlight
    // of one pixel would cover the shadow of its lower right neighbour.
    for (const POINT& p : ink) SetPixelV(dc, x + p.x + 1, y + p.y + 1, hi);
    for (const POINT& p : ink) SetPixelV(dc, x + p.x, y + p.y, sh);
    // A bitmap must not be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
}

// A one-pixel frame in two colours. Highlight then shadow looks raised, shadow then highlight
// looks sunken, and a rectangle two pixels thick becomes an etched line.
void Edge(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
    CDC* cdc = CDC::FromHandle(dc);
    cdc->Draw3dRect(&r, topLeft, bottomRight);
}

// The lighter, checked face of a button that is down for good.
COLORREF CheckedFace() {
    // Each channel goes halfway to white: a face of 192 becomes (192 + 255) / 2 = 223.
    COLORREF f = GetSysColor(COLOR_BTNFACE);
    return RGB((GetRValue(f) + 255) / 2, (GetGValue(f) + 255) / 2, (GetBValue(f) + 255) / 2);
}

// Draws from the back to the front: the checked face, the frame, then the image. It relies on
// rects matching buttons, so a layout must have run since the last change to the list.
void DrawButton(HWND h, HDC dc, const Toolbar& t, int i) {
    const TBBUTTON& b = t.buttons[static_cast<size_t>(i)];
    RECT r = t.rects[static_cast<size_t>(i)];
    COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
    if (IsSeparator(b)) {
        // Only the flat style shows a line. Otherwise a separator is just a gap.
        if (!Flat(h)) return;
        // The line lies across the direction of the buttons: horizontal in a column, and also for
        // a plain separator that ends a row. A placeholder with an id keeps the vertical form even
        // when it wraps. With top 30 and bottom 38, y is 33 and the line covers 33 and 34.
        if (Vertical(h) || ((b.fsState & TBSTATE_WRAP) && b.idCommand == 0)) {
            int y = (r.top + r.bottom) / 2 - 1;
            Edge(dc, RECT{r.left + 1, y, r.right - 1, y + 2}, sh, hi);
        } else {
            int x = (r.left + r.right) / 2 - 1;
            Edge(dc, RECT{x, r.top + 1, x + 2, r.bottom - 1}, sh, hi);
        }
        return;
    }
    bool enabled = (b.fsState & TBSTATE_ENABLED) != 0;
    bool down = (b.fsState & TBSTATE_PRESSED) != 0;
    bool checked = (b.fsState & TBSTATE_CHECKED) != 0;
    // t.hot may name a button that has been disabled since the mouse came over it, so the enabled
    // state is checked again here.
    bool hot = enabled && t.hot == i && Flat(h);
    if (checked && !down) {
        // One pixel is left free on each side for the frame drawn next. A button that is held down
        // keeps the plain face even if it is checked.
        RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        CDC::FromHandle(dc)->FillSolidRect(&inner, CheckedFace());
    }
    if (down || checked)
        Edge(dc, r, sh, hi);
    else if (hot || !Flat(h))
        Edge(dc, r, hi, sh);
    // A negative image index leaves a button with a frame and no picture.
    if (!t.images || b.iBitmap < 0) return;
    // Centres the image, and moves it one pixel right and down when the button is sunken. A 16
    // pixel image in a 23 pixel button starts at (23 - 16) / 2 = 3, or at 4 when down.
    int x = r.left + (r.right - r.left - t.bitmap.cx) / 2 + ((down || checked) ? 1 : 0);
    int y = r.top + (r.bottom - r.top - t.bitmap.cy) / 2 + ((down || checked) ? 1 : 0);
    if (!enabled)
        DrawDisabledImage(dc, t, b.iBitmap, x, y);
    else
        ImageList_Draw(t.images, b.iBitmap, dc, x, y,
                       (b.fsState & TBSTATE_INDETERMINATE) ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT);
}

// The grip of a bar that may be dragged: two raised lines in the indent.
void DrawGrip(HWND h, HDC dc, const Toolbar& t) {
    if (t.indent < kSeparator) return;
    RECT client;
    GetClientRect(h, &client);
    COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
    // Each line is three pixels thick and they start four apart, so they cover 2 to 4 and 6 to 8,
    // with one free pixel between them.
    for (int k = 0; k < 2; ++k) {
        if (Vertical(h))
            Edge(dc, RECT{kMargin, 2 + 4 * k, client.right - kMargin, 5 + 4 * k}, hi, sh);
        else
            Edge(dc, RECT{2 + 4 * k, kMargin, 5 + 4 * k, client.bottom - kMargin}, hi, sh);
    }
}

// Fills the whole client area first, since WM_ERASEBKGND paints nothing. Hidden buttons are left
// out here, and DrawButton does not test for them.
void Paint(HWND h, Toolbar& t) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT client;
    GetClientRect(h, &client);
    CDC::FromHandle(dc)->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    DrawGrip(h, dc, t);
    for (size_t i = 0; i < t.buttons.size(); ++i)
        if (!(t.buttons[i].fsState & TBSTATE_HIDDEN)) DrawButton(h, dc, t, static_cast<int>(i));
    EndPaint(h, &ps);
}

// --- buttons ---------------------------------------------------------------------------------------

int AddImages(HWND h, Toolbar& t, int count, const TBADDBITMAP* add) {
    if (!add) return -1;
    HBITMAP bmp = nullptr;
    bool owned = false;
    // A null instance means that nID is itself a bitmap handle. That bitmap stays the caller's,
    // while one loaded from a resource is deleted below.
    if (add->hInst == nullptr) {
        bmp = reinterpret_cast<HBITMAP>(add->nID);
    } else {
        HINSTANCE inst = add->hInst == HINST_COMMCTRL ? nullptr : add->hInst;
        bmp = plat::bars::LoadBarBitmap(inst, MAKEINTRESOURCE(add->nID));
        owned = true;
    }
    if (!bmp) return -1;
    if (!t.images) {
        // Made on first use, so the bitmap size has to be set before the first bitmap is added. If
        // the owner has set a list of its own, the images are appended to that one.
        t.images = ImageList_Create(t.bitmap.cx, t.bitmap.cy, ILC_COLOR24 | ILC_MASK, count, 4);
        t.ownImages = true;
    }
    // Read before the add, as this is the index of the first new image. Buttons add it to their
    // own image numbers: with 12 images already there, the new ones start at 12.
    int first = ImageList_GetImageCount(t.images);
    int added = ImageList_AddMasked(t.images, bmp, kImageMask);
    if (owned) DeleteObject(bmp);
    if (added < 0) return -1;
    InvalidateRect(h, nullptr, TRUE);
    return first;
}

BOOL Insert(HWND h, Toolbar& t, int index, const TBBUTTON* b) {
    if (!b) return FALSE;
    // A negative index or one past the end appends. TB_ADDBUTTONS uses this by passing -1.
    size_t at = (index < 0 || static_cast<size_t>(index) > t.buttons.size()) ? t.buttons.size()
                                                                              : static_cast<size_t>(index);
    t.buttons.insert(t.buttons.begin() + static_cast<std::ptrdiff_t>(at), *b);
    t.texts.insert(t.texts.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    // A hot button before the insertion point keeps its index. One at or after it has moved up by
    // one, so the hot mark is dropped until the mouse moves again.
    if (t.hot >= static_cast<int>(at)) t.hot = -1;
    t.pressed = -1;
    Changed(h, t);
    return TRUE;
}

BOOL Delete(HWND h, Toolbar& t, WPARAM index) {
    if (index >= t.buttons.size()) return FALSE;
    // The tool is found by the command id, so it has to go before the button is erased. Separators
    // were never given a tool.
    if (t.tips && !IsSeparator(t.buttons[index])) {
        TOOLINFO ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = h;
        ti.uId = static_cast<UINT_PTR>(t.buttons[index].idCommand);
        SendMessage(t.tips, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    }
    t.buttons.erase(t.buttons.begin() + static_cast<std::ptrdiff_t>(index));
    t.texts.erase(t.texts.begin() + static_cast<std::ptrdiff_t>(index));
    t.hot = -1;
    t.pressed = -1;
    Changed(h, t);
    return TRUE;
}

// A check button in a group: checking it takes the check off the others of
// the group (the run of check-group buttons around it).
void CheckInGroup(Toolbar& t, size_t i) {
    // TBSTYLE_CHECKGROUP consists of two bits, check and group, and both must be set. Testing for
    // a non-zero result would also take in plain check buttons.
    auto inGroup = [&](size_t k) { return (t.buttons[k].fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP; };
    // Walks outwards from the button in both directions until a button outside the group, often a
    // separator, ends the run. With a group at 2 to 4 and a click on 3, buttons 2 and 4 lose the
    // check and 3 gets it. Clicking a checked group button leaves it checked.
    for (size_t k = i; k-- > 0 && inGroup(k);) t.buttons[k].fsState &= ~TBSTATE_CHECKED;
    for (size_t k = i + 1; k < t.buttons.size() && inGroup(k); ++k) t.buttons[k].fsState &= ~TBSTATE_CHECKED;
    t.buttons[i].fsState |= TBSTATE_CHECKED;
}

// A button that was pressed and released over itself.
void Click(HWND h, Toolbar& t, size_t i) {
    TBBUTTON& b = t.buttons[i];
    // Must be tested before the plain check style, whose bit a group button also carries. In the
    // other order a second click would uncheck the group's only checked button.
    if ((b.fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP)
        CheckInGroup(t, i);
    else if (b.fsStyle & TBSTYLE_CHECK)
        b.fsState ^= TBSTATE_CHECKED;
    InvalidateRect(h, nullptr, TRUE);
    // The command is sent last, after the new check state is stored, so the handler can read it.
    // The handler may also change the buttons or destroy the bar, so nothing of t or b may be used
    // after this call.
    HWND to = t.notify ? t.notify : GetParent(h);
    if (to)
        SendMessage(to, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(b.idCommand), BN_CLICKED),
                    reinterpret_cast<LPARAM>(h));
}

// The common path of the messages that set or clear one state bit. The result tells whether the id
// was found, not whether anything changed.
LRESULT SetStateBit(HWND h, Toolbar& t, WPARAM id, BYTE bit, bool on) {
    int i = IndexOfCommand(t, id);
    if (i < 0) return FALSE;
    BYTE& s = t.buttons[static_cast<size_t>(i)].fsState;
    BYTE before = s;
    s = on ? static_cast<BYTE>(s | bit) : static_cast<BYTE>(s & ~bit);
    // A button that is disabled while held down must not stay drawn as pressed.
    if (bit == TBSTATE_ENABLED && !on) s &= ~TBSTATE_PRESSED;
    if (s != before) {
        // Hiding or showing moves the buttons behind it, so it needs a layout. The other bits
        // change only the look of this one button.
        if (bit == TBSTATE_HIDDEN)
            Changed(h, t);
        else
            InvalidateRect(h, &t.rects[static_cast<size_t>(i)], TRUE);
    }
    return TRUE;
}

// An unknown id reads as FALSE, the same answer as a bit that is not set.
LRESULT StateBit(const Toolbar& t, WPARAM id, BYTE bit) {
    int i = IndexOfCommand(t, id);
    return i < 0 ? FALSE : (t.buttons[static_cast<size_t>(i)].fsState & bit) != 0;
}

// With TBIF_BYINDEX the id is taken as a position. As WPARAM is unsigned, a negative position
// becomes a huge number and fails the range test.
int InfoIndex(const Toolbar& t, WPARAM id, const TBBUTTONINFO* info) {
    if (!info) return -1;
    if (info->dwMask & TBIF_BYINDEX) return id < t.buttons.size() ? static_cast<int>(id) : -1;
    return IndexOfCommand(t, id);
}

LRESULT GetInfo(const Toolbar& t, WPARAM id, TBBUTTONINFO* info) {
    int i = InfoIndex(t, id, info);
    if (i < 0) return -1;
    const TBBUTTON& b = t.buttons[static_cast<size_t>(i)];
    if (info->dwMask & TBIF_COMMAND) info->idCommand = b.idCommand;
    if (info->dwMask & TBIF_IMAGE) info->iImage = b.iBitmap;
    if (info->dwMask & TBIF_STATE) info->fsState = b.fsState;
    if (info->dwMask & TBIF_STYLE) info->fsStyle = b.fsStyle;
    if (info->dwMask & TBIF_LPARAM) info->lParam = b.dwData;
    if (info->dwMask & TBIF_SIZE) {
        const RECT& r = t.rects[static_cast<size_t>(i)];
        // The laid-out width, whatever the button is, and not the value that SetInfo stores for
        // separators.
        info->cx = static_cast<WORD>(r.right - r.left);
    }
    if ((info->dwMask & TBIF_TEXT) && info->pszText && info->cchText > 0) {
        const std::string& s = t.texts[static_cast<size_t>(i)];
        // Cuts the text to the buffer and leaves room for the final zero: with cchText 8, at most
        // 7 characters are copied.
        size_t n = std::min(s.size(), static_cast<size_t>(info->cchText - 1));
        s.copy(info->pszText, n);
        info->pszText[n] = 0;
    }
    return i;
}

LRESULT SetInfo(HWND h, Toolbar& t, WPARAM id, const TBBUTTONINFO* info) {
    int i = InfoIndex(t, id, info);
    if (i < 0) return FALSE;
    TBBUTTON& b = t.buttons[static_cast<size_t>(i)];
    if (info->dwMask & TBIF_COMMAND) b.idCommand = info->idCommand;
    if (info->dwMask & TBIF_IMAGE) b.iBitmap = info->iImage;
    if (info->dwMask & TBIF_STATE) b.fsState = info->fsState;
    if (info->dwMask & TBIF_STYLE) b.fsStyle = info->fsStyle;
    if (info->dwMask & TBIF_LPARAM) b.dwData = info->lParam;
    // A separator keeps its width in iBitmap, as it has no image. This comes after the style, so a
    // button turned into a separator in the same call gets its width, and after the image, so the
    // size wins if both are given. On ordinary buttons the size is ignored.
    if ((info->dwMask & TBIF_SIZE) && IsSeparator(b)) b.iBitmap = info->cx;
    if ((info->dwMask & TBIF_TEXT) && info->pszText) t.texts[static_cast<size_t>(i)] = info->pszText;
    Changed(h, t);
    return TRUE;
}

// --- mouse -------------------------------------------------------------------------------------------

void SetHot(HWND h, Toolbar& t, int hot) {
    // Mouse moves arrive in quick succession, and without this test each one would repaint the
    // bar.
    if (hot == t.hot) return;
    t.hot = hot;
    InvalidateRect(h, nullptr, TRUE);
}

void Relay(HWND h, const Toolbar& t, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The tip control has no view of the mouse over the bar. It times and places its tips by the
    // messages passed on here.
    if (!t.tips) return;
    MSG m{};
    m.hwnd = h;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    SendMessage(t.tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
}

LRESULT Mouse(HWND h, Toolbar& t, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The coordinates are signed: while the bar holds the capture, the pointer can be left of it
    // or above it.
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    int hit = HitTest(t, p);
    Relay(h, t, msg, wParam, lParam);
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (hit >= 0 && (t.buttons[static_cast<size_t>(hit)].fsState & TBSTATE_ENABLED)) {
            t.pressed = hit;
            t.inside = true;
            t.buttons[static_cast<size_t>(hit)].fsState |= TBSTATE_PRESSED;
            // With the capture, moves and the release reach the bar even when they happen outside
            // it, so a press always gets its end.
            SetCapture(h);
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (t.pressed >= 0) {
            // While a button is held, the others do not become hot. The held one pops up when the
            // mouse leaves it and goes down again when it comes back.
            bool inside = hit == t.pressed;
            if (inside != t.inside) {
                t.inside = inside;
                BYTE& s = t.buttons[static_cast<size_t>(t.pressed)].fsState;
                s = inside ? static_cast<BYTE>(s | TBSTATE_PRESSED) : static_cast<BYTE>(s & ~TBSTATE_PRESSED);
                InvalidateRect(h, nullptr, TRUE);
            }
        } else {
            // A disabled button or a separator takes the hot look off the last button, just as
            // empty space does.
            SetHot(h, t, hit >= 0 && (t.buttons[static_cast<size_t>(hit)].fsState & TBSTATE_ENABLED) ? hit : -1);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (t.pressed < 0) return 0;
        size_t i = static_cast<size_t>(t.pressed);
        bool inside = hit == t.pressed;
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to this same window.
        // CancelPress then finds no press and does nothing.
        t.pressed = -1;
        t.buttons[i].fsState &= ~TBSTATE_PRESSED;
        if (GetCapture() == h) ReleaseCapture();
        InvalidateRect(h, nullptr, TRUE);
        // Last, because the command handler may destroy the bar. Released elsewhere, the press
        // ends without a command.
        if (inside) Click(h, t, i);
        return 0;
    }
    default: return 0;
    }
}

// A button released by its owner (a drop-down closed elsewhere) loses its
// hot look unless the mouse is still over it: the bar heard nothing of the
// mouse while the drop-down was in front.
void LeaveHotUnlessHovered(HWND h, Toolbar& t) {
    // The position is asked for directly, since the last mouse message seen by the bar may be out
    // of date.
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(h, &p);
    if (t.hot >= 0 && HitTest(t, p) != t.hot) SetHot(h, t, -1);
}

void CancelPress(HWND h, Toolbar& t) {
    // Ends a press without a click when the capture goes to another window, so no command is sent.
    if (t.pressed < 0) return;
    t.buttons[static_cast<size_t>(t.pressed)].fsState &= ~TBSTATE_PRESSED;
    t.pressed = -1;
    InvalidateRect(h, nullptr, TRUE);
}

void Create(HWND h) {
    auto t = std::make_unique<Toolbar>();
    // The style is read only here, so adding TBSTYLE_TOOLTIPS later makes no tip control. An owner
    // can still supply one with TB_SETTOOLTIPS.
    if (GetWindowLong(h, GWL_STYLE) & TBSTYLE_TOOLTIPS) {
        t->tips = CreateWindowEx(0, "tooltips_class32", nullptr, WS_POPUP, 0, 0, 0, 0, h, nullptr, nullptr,
                                 nullptr);
        t->ownTips = t->tips != nullptr;
    }
    Toolbars()[h] = std::move(t);
}

void Destroy(HWND h) {
    auto& all = Toolbars();
    auto it = all.find(h);
    if (it == all.end()) return;
    // The record is taken out of the map first, but lives until the end of this function, so its
    // handles can still be released.
    std::unique_ptr<Toolbar> t = std::move(it->second);
    all.erase(it);
    if (t->ownImages && t->images) ImageList_Destroy(t->images);
    // The tip window is owned by the bar's window and may already be gone, so the handle is
    // checked.
    if (t->ownTips && IsWindow(t->tips)) DestroyWindow(t->tips);
}

LRESULT Sizes(HWND h, Toolbar& t, UINT msg, LPARAM lParam) {
    // Both halves are read as signed numbers, so a size of 40000 turns negative and is refused
    // along with zero.
    CSize s(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    if (s.cx <= 0 || s.cy <= 0) return FALSE;
    if (msg == TB_SETBITMAPSIZE)
        t.bitmap = s;
    else
        t.button = s;
    Changed(h, t);
    return TRUE;
}

// TB_SETROWS: the breaks of the width that gives the rows asked for (more
// when bLarger and that many cannot be made exactly); out gets the rectangle
// the buttons then take. A column has one row.
LRESULT SetRows(HWND h, Toolbar& t, int rows, bool bLarger, RECT* out) {
    // The breaks are stored in the button states, so they last until the next wrap, and the layout
    // reads them from there.
    if (!Vertical(h) && rows > 0) {
        int width = plat::bars::WidthForRows(t.buttons, t.button, t.indent, rows, bLarger);
        plat::bars::WrapButtons(t.buttons, t.button, t.indent, width);
        Changed(h, t);
    }
    // Filled after the layout, since the extent is measured from the new rectangles. This also
    // happens when the rows were left alone.
    if (out) {
        SIZE s = plat::bars::ButtonsExtent(t.buttons, t.rects);
        *out = RECT{0, 0, s.cx, s.cy};
    }
    return 0;
}

// Answers the control's own messages; anything else goes to the default handling. Most messages
// name a button by command id, but TB_GETBUTTON, TB_DELETEBUTTON, TB_INSERTBUTTON, TB_SETCMDID and
// TB_GETITEMRECT take a position.
LRESULT Messages(HWND h, Toolbar& t, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case TB_ENABLEBUTTON: return SetStateBit(h, t, wParam, TBSTATE_ENABLED, LOWORD(lParam) != 0);
    case TB_CHECKBUTTON: return SetStateBit(h, t, wParam, TBSTATE_CHECKED, LOWORD(lParam) != 0);
    case TB_PRESSBUTTON:
        if (plat::trace::On())
            plat::trace::Line("toolbar button id=" + std::to_string(wParam) +
                              " pressed=" + (LOWORD(lParam) != 0 ? "1" : "0"));
        // Done before the pressed bit is cleared, so the repaint shows the button without both
        // looks.
        if (LOWORD(lParam) == 0) LeaveHotUnlessHovered(h, t);
        return SetStateBit(h, t, wParam, TBSTATE_PRESSED, LOWORD(lParam) != 0);
    case TB_HIDEBUTTON: return SetStateBit(h, t, wParam, TBSTATE_HIDDEN, LOWORD(lParam) != 0);
    case TB_INDETERMINATE: return SetStateBit(h, t, wParam, TBSTATE_INDETERMINATE, LOWORD(lParam) != 0);
    case TB_ISBUTTONENABLED: return StateBit(t, wParam, TBSTATE_ENABLED);
    case TB_ISBUTTONCHECKED: return StateBit(t, wParam, TBSTATE_CHECKED);
    case TB_ISBUTTONPRESSED: return StateBit(t, wParam, TBSTATE_PRESSED);
    case TB_ISBUTTONHIDDEN: return StateBit(t, wParam, TBSTATE_HIDDEN);
    case TB_ISBUTTONINDETERMINATE: return StateBit(t, wParam, TBSTATE_INDETERMINATE);
    case TB_SETSTATE: {
        int i = IndexOfCommand(t, wParam);
        if (i < 0) return FALSE;
        // Replaces the whole state and not one bit. Hidden and wrap can change with it, so a full
        // layout follows.
        t.buttons[static_cast<size_t>(i)].fsState = static_cast<BYTE>(LOWORD(lParam));
        Changed(h, t);
        return TRUE;
    }
    case TB_GETSTATE: {
        int i = IndexOfCommand(t, wParam);
        return i < 0 ? -1 : t.buttons[static_cast<size_t>(i)].fsState;
    }
    case TB_ADDBITMAP: return AddImages(h, t, static_cast<int>(wParam), reinterpret_cast<TBADDBITMAP*>(lParam));
    case TB_ADDBUTTONS: {
        auto* b = reinterpret_cast<const TBBUTTON*>(lParam);
        if (!b) return FALSE;
        // Each button is appended on its own, so the order of the array is kept and the bar is
        // laid out once per button.
        for (WPARAM k = 0; k < wParam; ++k) Insert(h, t, -1, b + k);
        return TRUE;
    }
    case TB_INSERTBUTTON: return Insert(h, t, static_cast<int>(wParam), reinterpret_cast<TBBUTTON*>(lParam));
    case TB_DELETEBUTTON: return Delete(h, t, wParam);
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<TBBUTTON*>(lParam);
        if (!out || wParam >= t.buttons.size()) return FALSE;
        *out = t.buttons[wParam];
        return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(t.buttons.size());
    case TB_COMMANDTOINDEX: return IndexOfCommand(t, wParam);
    case TB_GETITEMRECT:
    case TB_GETRECT: {
        // An unknown id gives -1, which the range test below turns into FALSE.
        int i = msg == TB_GETRECT ? IndexOfCommand(t, wParam) : static_cast<int>(wParam);
        auto* out = reinterpret_cast<RECT*>(lParam);
        if (!out || i < 0 || static_cast<size_t>(i) >= t.rects.size()) return FALSE;
        *out = t.rects[static_cast<size_t>(i)];
        return TRUE;
    }
    // The size is not used: the buttons are read as this program's own TBBUTTON.
    case TB_BUTTONSTRUCTSIZE: return 0;
    case TB_SETBUTTONSIZE:
    case TB_SETBITMAPSIZE: return Sizes(h, t, msg, lParam);
    case TB_GETBUTTONSIZE: return MAKELONG(t.button.cx, t.button.cy);
    // Lays out and repaints. The window keeps its size, which is up to the owner.
    case TB_AUTOSIZE: Changed(h, t); return 0;
    case TB_GETTOOLTIPS: return reinterpret_cast<LRESULT>(t.tips);
    case TB_SETTOOLTIPS:
        // The control's own tip window is replaced for good, so it is destroyed, unless the caller
        // hands back the same handle.
        if (t.ownTips && IsWindow(t.tips) && t.tips != reinterpret_cast<HWND>(wParam)) DestroyWindow(t.tips);
        t.tips = reinterpret_cast<HWND>(wParam);
        t.ownTips = false;
        // The layout registers the tool of each button with the new tip control.
        Layout(h, t);
        return 0;
    case TB_SETPARENT: {
        HWND old = t.notify ? t.notify : GetParent(h);
        t.notify = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TB_SETROWS: return SetRows(h, t, LOWORD(wParam), HIWORD(wParam) != 0, reinterpret_cast<RECT*>(lParam));
    case TB_GETROWS: return Vertical(h) ? 1 : plat::bars::CountRows(t.buttons);
    case TB_SETCMDID:
        if (wParam >= t.buttons.size()) return FALSE;
        t.buttons[wParam].idCommand = static_cast<int>(lParam);
        Layout(h, t);
        return TRUE;
    case TB_CHANGEBITMAP: {
        int i = IndexOfCommand(t, wParam);
        if (i < 0) return FALSE;
        t.buttons[static_cast<size_t>(i)].iBitmap = static_cast<int>(lParam);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case TB_GETBITMAP: {
        int i = IndexOfCommand(t, wParam);
        return i < 0 ? -1 : t.buttons[static_cast<size_t>(i)].iBitmap;
    }
    case TB_SETINDENT: t.indent = std::max(0, static_cast<int>(wParam)); Changed(h, t); return TRUE;
    case TB_SETIMAGELIST: {
        HIMAGELIST old = t.images;
        // A list made by the control is destroyed, and null is returned in its place, so the
        // caller never gets a dead handle. A list set earlier by an owner is returned for that
        // owner to release.
        if (t.ownImages && old) {
            ImageList_Destroy(old);
            old = nullptr;
        }
        t.images = reinterpret_cast<HIMAGELIST>(lParam);
        t.ownImages = false;
        if (t.images) {
            int cx = 0, cy = 0;
            // The images now decide the bitmap size, which DrawButton needs to centre them.
            if (ImageList_GetIconSize(t.images, &cx, &cy)) t.bitmap = CSize(cx, cy);
        }
        Changed(h, t);
        return reinterpret_cast<LRESULT>(old);
    }
    case TB_GETIMAGELIST: return reinterpret_cast<LRESULT>(t.images);
    case TB_SETSTYLE: SetWindowLong(h, GWL_STYLE, static_cast<LONG>(lParam)); Changed(h, t); return 0;
    case TB_GETSTYLE: return GetWindowLong(h, GWL_STYLE);
    case TB_GETBUTTONINFO: return GetInfo(t, wParam, reinterpret_cast<TBBUTTONINFO*>(lParam));
    case TB_SETBUTTONINFO: return SetInfo(h, t, wParam, reinterpret_cast<TBBUTTONINFO*>(lParam));
    case TB_HITTEST: {
        auto* p = reinterpret_cast<POINT*>(lParam);
        return p ? HitTest(t, *p) : -1;
    }
    case TB_GETHOTITEM: return t.hot;
    case TB_SETHOTITEM: {
        int old = t.hot;
        int hot = static_cast<int>(wParam);
        // An index out of range, such as -1, takes the hot look away. The previous index is
        // returned.
        SetHot(h, t, hot >= 0 && static_cast<size_t>(hot) < t.buttons.size() ? hot : -1);
        return old;
    }
    case TB_GETMAXSIZE: {
        auto* s = reinterpret_cast<SIZE*>(lParam);
        if (!s) return FALSE;
        s->cx = s->cy = 0;
        for (const RECT& r : t.rects) {
            // The far edges are measured from the client origin, so the indent is part of the
            // size.
            s->cx = std::max<LONG>(s->cx, r.right);
            s->cy = std::max<LONG>(s->cy, r.bottom);
        }
        return TRUE;
    }
    case TB_SETEXTENDEDSTYLE: {
        DWORD old = t.exStyle;
        t.exStyle = static_cast<DWORD>(lParam);
        return static_cast<LRESULT>(old);
    }
    case TB_GETEXTENDEDSTYLE: return static_cast<LRESULT>(t.exStyle);
    default: return DefWindowProc(h, msg, wParam, lParam);
    }
}

LRESULT CALLBACK ToolbarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The state is made with the first message that reaches the control (its
    // creation messages may go to an attached object's handlers first).
    Toolbar* t = Of(h);
    if (!t) {
        // The last message of a window must not create a record, as nothing would come afterwards
        // to remove it.
        if (msg == WM_NCDESTROY) return DefWindowProc(h, msg, wParam, lParam);
        Create(h);
        t = Of(h);
    }
    // Both creation messages are answered here, so that creation goes on without the default
    // handling.
    if (msg == WM_NCCREATE) return TRUE;
    if (msg == WM_CREATE) return 0;
    switch (msg) {
    case WM_NCDESTROY: Destroy(h); return 0;
    case WM_PAINT: Paint(h, *t); return 0;
    // Claims that the background is erased, because Paint fills it. Erasing here as well would
    // only add flicker.
    case WM_ERASEBKGND: return TRUE;
    // The style holds the direction and the flat look, so both the places and the drawing may
    // change.
    case WM_STYLECHANGED: Changed(h, *t); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN: return Mouse(h, *t, msg, wParam, lParam);
    case WM_RBUTTONUP:
        // The default handling makes the context menu request (WM_CONTEXTMENU)
        // the bar's owner answers with its menu.
        Mouse(h, *t, msg, wParam, lParam);
        // The relayed message goes through the tip control, so the window is checked before it is
        // used again.
        return IsWindow(h) ? DefWindowProc(h, msg, wParam, lParam) : 0;
    case WM_CAPTURECHANGED:
        // Capture that goes to the bar itself is no loss and must not end the press.
        if (reinterpret_cast<HWND>(lParam) != h) CancelPress(h, *t);
        return 0;
    case WM_MOUSELEAVE: SetHot(h, *t, -1); return 0;
    default: return Messages(h, *t, msg, wParam, lParam);
    }
}

}  // namespace

namespace plat::bars {
// Registers the toolbar control's class once.
void EnsureToolbarClass() {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASS wc{};
    // With this style a fast second click arrives as WM_LBUTTONDBLCLK, which Mouse treats as
    // another press, so each click of a quick series counts.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ToolbarProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour stands in for a brush when one is added to its index. The one keeps colour 0
    // apart from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = TOOLBARCLASSNAME;
    RegisterClass(&wc);
}
}  // namespace plat::bars

// --- CToolBarCtrl ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

namespace {
LPARAM L(const void* p) { return reinterpret_cast<LPARAM>(p); }
}  // namespace

// The window class must exist before the window is made; the call costs nothing after the first
// time.
BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    plat::bars::EnsureToolbarClass();
    return CWnd::Create(TOOLBARCLASSNAME, nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable) {
    return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bEnable, 0)));
}
BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck) {
    return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bCheck, 0)));
}
BOOL CToolBarCtrl::PressButton(int nID, BOOL bPress) {
    return static_cast<BOOL>(SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bPress, 0)));
}
BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide) {
    return static_cast<BOOL>(SendMessage(TB_HIDEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bHide, 0)));
}
BOOL CToolBarCtrl::Indeterminate(int nID, BOOL bIndeterminate) {
    return static_cast<BOOL>(
        SendMessage(TB_INDETERMINATE, static_cast<WPARAM>(nID), MAKELPARAM(bIndeterminate, 0)));
}
BOOL CToolBarCtrl::IsButtonEnabled(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonChecked(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonPressed(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONPRESSED, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonHidden(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONHIDDEN, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonIndeterminate(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONINDETERMINATE, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::SetState(int nID, UINT nState) {
    return static_cast<BOOL>(SendMessage(TB_SETSTATE, static_cast<WPARAM>(nID), MAKELPARAM(nState, 0)));
}
// Gives -1 for an unknown id, so test for that before looking at single bits.
int CToolBarCtrl::GetState(int nID) const {
    return static_cast<int>(SendMessage(TB_GETSTATE, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::GetButton(int nIndex, LPTBBUTTON lpButton) const {
    return static_cast<BOOL>(SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), L(lpButton)));
}
int CToolBarCtrl::GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), L(lpRect)));
}
BOOL CToolBarCtrl::GetRect(int nID, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(TB_GETRECT, static_cast<WPARAM>(nID), L(lpRect)));
}
void CToolBarCtrl::SetButtonStructSize(int nSize) { SendMessage(TB_BUTTONSTRUCTSIZE, static_cast<WPARAM>(nSize)); }
BOOL CToolBarCtrl::SetButtonSize(CSize size) {
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}
BOOL CToolBarCtrl::SetBitmapSize(CSize size) {
    return static_cast<BOOL>(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}
CSize CToolBarCtrl::GetButtonSize() const {
    // The width is in the low word and the height in the high word: the default of 23 by 22
    // arrives as 22 * 65536 + 23 = 1441815.
    DWORD s = static_cast<DWORD>(SendMessage(TB_GETBUTTONSIZE));
    return CSize(LOWORD(s), HIWORD(s));
}
void CToolBarCtrl::AutoSize() { SendMessage(TB_AUTOSIZE); }
int CToolBarCtrl::AddBitmap(int nNumButtons, UINT nBitmapID) {
    TBADDBITMAP add{AfxGetResourceHandle(), nBitmapID};
    // AddImages takes a null instance as a sign that nID is a bitmap handle. Without this line a
    // resource id would be used as a handle. AddImages turns the marker back into null before it
    // loads the resource.
    if (!add.hInst) add.hInst = HINST_COMMCTRL;
    return static_cast<int>(SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(nNumButtons), L(&add)));
}
int CToolBarCtrl::AddBitmap(int nNumButtons, CBitmap* pBitmap) {
    if (!pBitmap) return -1;
    // The null instance marks nID as a handle. The image list copies the pixels, so the bitmap
    // stays with the caller.
    TBADDBITMAP add{nullptr, reinterpret_cast<UINT_PTR>(pBitmap->m_hObject)};
    return static_cast<int>(SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(nNumButtons), L(&add)));
}
BOOL CToolBarCtrl::AddButtons(int nNumButtons, LPTBBUTTON lpButtons) {
    return static_cast<BOOL>(SendMessage(TB_ADDBUTTONS, static_cast<WPARAM>(nNumButtons), L(lpButtons)));
}
BOOL CToolBarCtrl::InsertButton(int nIndex, LPTBBUTTON lpButton) {
    return static_cast<BOOL>(SendMessage(TB_INSERTBUTTON, static_cast<WPARAM>(nIndex), L(lpButton)));
}
BOOL CToolBarCtrl::DeleteButton(int nIndex) {
    return static_cast<BOOL>(SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex)));
}
UINT CToolBarCtrl::CommandToIndex(UINT nID) const {
    // An unknown id comes back as -1 turned unsigned, the largest UINT, so compare with that and
    // not with a value below zero.
    return static_cast<UINT>(SendMessage(TB_COMMANDTOINDEX, nID));
}
CToolTipCtrl* CToolBarCtrl::GetToolTips() const {
    return plat::FromHandleAs<CToolTipCtrl>(reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS)));
}
void CToolBarCtrl::SetToolTips(CToolTipCtrl* pTip) {
    SendMessage(TB_SETTOOLTIPS, reinterpret_cast<WPARAM>(plat::SafeHwnd(pTip)));
}
void CToolBarCtrl::SetOwner(CWnd* pWnd) { SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(plat::SafeHwnd(pWnd))); }
BOOL CToolBarCtrl::SetCmdID(int nIndex, UINT nID) {
    return static_cast<BOOL>(SendMessage(TB_SETCMDID, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(nID)));
}
int CToolBarCtrl::GetBitmap(int nID) const {
    return static_cast<int>(SendMessage(TB_GETBITMAP, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::ChangeBitmap(int nID, int iBitmap) {
    return static_cast<BOOL>(SendMessage(TB_CHANGEBITMAP, static_cast<WPARAM>(nID), iBitmap));
}
CImageList* CToolBarCtrl::SetImageList(CImageList* pImageList) {
    auto old = reinterpret_cast<HIMAGELIST>(
        SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr)));
    // Null means either that there was no list or that the control destroyed one it had made
    // itself.
    return old ? CImageList::FromHandle(old) : nullptr;
}
CImageList* CToolBarCtrl::GetImageList() const {
    HIMAGELIST h = GetImageListHandle();
    return h ? CImageList::FromHandle(h) : nullptr;
}
HIMAGELIST CToolBarCtrl::GetImageListHandle() const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETIMAGELIST));
}
// Returns the button's position, or -1 on failure, so 0 is a success here. With TBIF_BYINDEX in
// the mask, nID is a position. SetButtonInfo reads nID the same way but returns TRUE or FALSE.
int CToolBarCtrl::GetButtonInfo(int nID, TBBUTTONINFO* ptbbi) const {
    return static_cast<int>(SendMessage(TB_GETBUTTONINFO, static_cast<WPARAM>(nID), L(ptbbi)));
}
BOOL CToolBarCtrl::SetButtonInfo(int nID, TBBUTTONINFO* ptbbi) {
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(nID), L(ptbbi)));
}
int CToolBarCtrl::HitTest(LPPOINT ppt) const { return static_cast<int>(SendMessage(TB_HITTEST, 0, L(ppt))); }
int CToolBarCtrl::GetHotItem() const { return static_cast<int>(SendMessage(TB_GETHOTITEM)); }
int CToolBarCtrl::SetHotItem(int nHot) {
    return static_cast<int>(SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(nHot)));
}
void CToolBarCtrl::GetMaxSize(LPSIZE pSize) const { SendMessage(TB_GETMAXSIZE, 0, L(pSize)); }
