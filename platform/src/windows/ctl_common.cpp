// Helpers every control uses: owner drawing through a device context on an
// image, Shift-JIS positions of Qt text, and the label editor of trees and
// list views.
#include <QPainter>
#include <QWidget>

#include <cstring>
#include <map>

#include "plat/dc.h"
#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {

// Registers the control classes and gives the controls shared help with drawing, text positions
// and label editing. Owner drawing sends the parent a draw or measure message and uses what it
// puts on an image or into the struct. The position helpers convert between QString indexes and
// Shift-JIS byte offsets. The label editor is a subclassed edit control kept in a map under its
// owner: StartLabelEdit adds the entry, LabelEditProc watches for keys and focus loss, and
// EndLabelEdit removes the entry and reports the result. The classes must be registered before
// StartLabelEdit runs, as it creates an "Edit" window.
void RegisterControlClasses() {
    RegisterButtonClass();
    RegisterEditClass();
    RegisterStaticClass();
    RegisterComboBoxClass();
    RegisterListBoxClass();
    RegisterTreeClass();
    RegisterListViewClass();
    RegisterTabClass();
    RegisterUpDownClass();
    RegisterMiscClasses();
}

void OwnerDraw(Window& w, QPainter& painter, UINT ctlType, UINT itemID, UINT action, UINT state,
               const QRect& rect, ULONG_PTR itemData) {
    if (rect.isEmpty() || !w.IsChild() || !w.parent) return;
    QImage img(rect.size(), QImage::Format_RGB32);
    img.fill(BackgroundColor(w));
    plat::gdi::ImageDCOptions opt;
    // The image covers just the item while the parent draws in the control's coordinates, so the
    // origin moves by minus the item's corner.
    opt.origin = POINT{-rect.left(), -rect.top()};
    HDC dc = plat::gdi::CreateImageDC(&img, opt);
    if (!dc) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ctlType;
    dis.CtlID = w.id;
    dis.itemID = itemID;
    dis.itemAction = action;
    dis.itemState = state;
    dis.hwndItem = w.handle();
    dis.hDC = dc;
    // QRect's right and bottom lie inside the rectangle, a RECT's lie one past it: left 10 and
    // width 30 give right() 39 and rcItem.right 40.
    dis.rcItem = RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    dis.itemData = itemData;
    if (w.font) SelectObject(dc, w.font);
    Call(w.parent, WM_DRAWITEM, w.id, reinterpret_cast<LPARAM>(&dis));
    DeleteDC(dc);
    painter.drawImage(rect.topLeft(), img);
}

UINT OwnerMeasure(Window& w, UINT ctlType, UINT itemID, ULONG_PTR itemData, UINT defaultHeight) {
    if (!w.IsChild() || !w.parent) return defaultHeight;
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ctlType;
    mis.CtlID = w.id;
    mis.itemID = itemID;
    // Preset, so a parent that leaves the struct alone gets the default height.
    mis.itemHeight = defaultHeight;
    mis.itemData = itemData;
    Call(w.parent, WM_MEASUREITEM, w.id, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

size_t SjisLength(const QString& text) { return FromQt(text).size(); }

// Converts the text before the index and counts its bytes: after a one-byte and a two-byte
// character, index 2 gives 3. Indexes outside the text are clamped to its ends.
size_t ByteOfCharIndex(const QString& text, int charIndex) {
    if (charIndex <= 0) return 0;
    if (charIndex > text.size()) charIndex = static_cast<int>(text.size());
    return FromQt(text.left(charIndex)).size();
}

// Walks the text until the bytes passed reach the offset. An offset inside a two-byte character
// gives the index after it, and one past the end gives the text's length.
int CharIndexOfByte(const QString& text, size_t byteOffset) {
    size_t bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (bytes >= byteOffset) return i;
        // A surrogate pair is one character, so both halves must be converted together.
        int step = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        bytes += FromQt(text.mid(i, step)).size();
        i += step - 1;
    }
    return static_cast<int>(text.size());
}

size_t CopyOut(const std::string& text, char* buffer, size_t cap) {
    // A zero cap has no room even for the terminator, and cap - 1 below would wrap around. The
    // returned count leaves the terminator out.
    if (!buffer || cap == 0) return 0;
    size_t n = plat::sjis::CutLength(text, cap - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return n;
}

// --- the label editor -------------------------------------------------------------------------------

namespace {

struct OpenEditor {
    HWND edit = nullptr;
    WNDPROC original = nullptr;
    std::function<void(const char*)> done;
    bool ending = false;
};

std::map<HWND, OpenEditor>& Editors() {
    // Allocated once and not destroyed at exit, so late window messages still find a valid map.
    static auto* editors = new std::map<HWND, OpenEditor>;
    return *editors;
}

HWND OwnerOfEdit(HWND edit) {
    for (auto& [owner, e] : Editors())
        if (e.edit == edit) return owner;
    return nullptr;
}

LRESULT CALLBACK LabelEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND owner = OwnerOfEdit(hwnd);
    WNDPROC original = owner ? Editors()[owner].original : ::DefWindowProc;
    if (owner) {
        // Return saves and Escape cancels. The edit is destroyed inside EndLabelEdit, so the key
        // must not be passed on afterwards.
        if (msg == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            EndLabelEdit(owner, wParam == VK_RETURN);
            return 0;
        }
        if (msg == WM_CHAR && (wParam == '\r' || wParam == 27)) return 0;
        // Asks a dialog for all keys; otherwise it would take Return and Escape for its own
        // buttons.
        if (msg == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_HASSETSEL;
        if (msg == WM_KILLFOCUS) {
            // The edit handles the loss of focus first, because EndLabelEdit destroys it.
            LRESULT r = CallWindowProc(original, hwnd, msg, wParam, lParam);
            EndLabelEdit(owner, true, false);
            return r;
        }
    }
    return CallWindowProc(original, hwnd, msg, wParam, lParam);
}

}  // namespace

HWND StartLabelEdit(HWND parent, const QRect& rect, const std::string& text, QFont font,
                    std::function<void(const char*)> done) {
    // An owner has one editor at a time; the text of an open one is saved before the new one
    // starts.
    EndLabelEdit(parent, true);
    HWND edit = CreateWindowEx(0, "Edit", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, rect.left(),
                               rect.top(), rect.width(), rect.height(), parent, nullptr, nullptr, nullptr);
    if (!edit) return nullptr;
    Window* w = Find(edit);
    if (w && w->behavior && w->behavior->inner) w->behavior->inner->setFont(font);
    OpenEditor e;
    e.edit = edit;
    e.original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(LabelEditProc)));
    e.done = std::move(done);
    // The entry must be in place before the edit is shown and focused, since LabelEditProc finds
    // the owner and the original procedure through it.
    Editors()[parent] = std::move(e);
    if (w && w->host) w->host->raise();
    ShowWindow(edit, SW_SHOW);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, -1);
    return edit;
}

bool EndLabelEdit(HWND parent, bool save, bool refocus) {
    auto it = Editors().find(parent);
    if (it == Editors().end() || it->second.ending) return false;
    // Taken out first: the owner's handler may start a new editor.
    OpenEditor e = std::move(it->second);
    Editors().erase(it);
    std::string text;
    if (IsWindow(e.edit)) {
        int n = GetWindowTextLength(e.edit);
        text.assign(static_cast<size_t>(n) + 1, '\0');
        int got = GetWindowText(e.edit, text.data(), n + 1);
        text.resize(static_cast<size_t>(got));
        // With the original procedure back, the focus loss and destruction below don't reach
        // LabelEditProc.
        SetWindowLongPtr(e.edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(e.original));
    }
    // A null pointer means cancelled, while an empty string is a saved empty label.
    if (e.done) e.done(save ? text.c_str() : nullptr);
    // Checked again because the callback may have destroyed the edit.
    if (IsWindow(e.edit)) {
        // Ended by a key: the focus goes back to the control; ended because the
        // focus went elsewhere, it stays there.
        if (refocus && GetFocus() == e.edit && IsWindow(parent)) SetFocus(parent);
        DestroyWindow(e.edit);
    }
    return true;
}

HWND LabelEditOf(HWND parent) {
    auto it = Editors().find(parent);
    return it == Editors().end() ? nullptr : it->second.edit;
}

}  // namespace plat::wnd::detail
