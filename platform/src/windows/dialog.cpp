// Dialogs: windows made from the compiled templates, the default dialog
// procedure, the dialog keys, modal runs through the modal seam, and CDialog.
#include <QWidget>

#include <strings.h>
#include <cctype>
#include <cstring>
#include <functional>

#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/profile.h"
#include "plat/trace.h"
#include "plat/winapp.h"
#include "windows/controls_internal.h"
#include "windows/dialog_internal.h"
#include "windows/host.h"
#include "windows/templates.h"
#include "windows/wnd_internal.h"

using namespace plat::wnd::detail;

// Both ways in, the handle functions and CDialog, parse a template and build the window with
// CreateDialogWindow, which creates the controls, sends WM_INITDIALOG and then may show the
// result. Messages pass through DialogProc to the caller's procedure if there is one, and what it
// leaves goes to DefDlgProc. A modal run goes through RunModalDialog, which offers the dialog to a
// script before it enters the caller's message loop. EndDialog destroys nothing: it sets dlgEnded
// and dlgModalResult on the shared Window record, and the loops, the adapter and the code that
// destroys the window read them there. Handlers can destroy the window at many points, so the code
// looks the record up again after calling out.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace plat::wnd::detail {
namespace {

// Messages whose dialog-procedure result is the message's result itself.
bool DirectResult(UINT msg) {
    // For these messages the procedure's return value carries the answer, such as the brush of a
    // colour message or the focus choice of WM_INITDIALOG. For the others a nonzero return only
    // means "handled", and DialogProc answers with dlgResult.
    return msg == WM_INITDIALOG || (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) ||
           msg == WM_COMPAREITEM || msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM || msg == WM_GETDLGCODE;
}

// Returns null when the template names no point size, and the caller then uses the default GUI
// font. Otherwise the caller owns the new font.
HFONT MakeTemplateFont(const DialogTemplate& t) {
    if (t.fontPoints == 0) return nullptr;
    LOGFONT lf{};
    // A negative height asks for character height rather than cell height. At 96 dots per inch, 9
    // points give MulDiv(9, 96, 72) = 12, so lfHeight is -12.
    lf.lfHeight = -MulDiv(static_cast<int>(t.fontPoints), 96, 72);
    lf.lfWeight = static_cast<LONG>(t.fontWeight);
    lf.lfItalic = t.fontItalic ? 1 : 0;
    lf.lfCharSet = t.fontCharset;
    // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long
    // face name is cut and still ends in a null.
    std::strncpy(lf.lfFaceName, t.face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// Converts dialog units, a quarter of the base width and an eighth of the base height, to pixels.
// The size is converted apart from the position, so controls of equal cx get equal widths wherever
// they stand. With a base width of 6, x = 7 gives 10.5, rounded to 11, and cx = 50 gives 75, so
// right is 86.
RECT ToPixels(short x, short y, short cx, short cy, SIZE base) {
    RECT r;
    r.left = MulDiv(x, base.cx, 4);
    r.top = MulDiv(y, base.cy, 8);
    r.right = r.left + MulDiv(cx, base.cx, 4);
    r.bottom = r.top + MulDiv(cy, base.cy, 8);
    return r;
}

// Controls are created in template order, which fixes the order of the dialog's children that
// tabbing and mnemonics follow. The font must be the one that base was measured from, or the texts
// will not fit their rectangles.
void CreateControls(HWND hDlg, const DialogTemplate& t, HFONT font, SIZE base, HINSTANCE inst) {
    for (const ControlTemplate& c : t.controls) {
        RECT r = ToPixels(c.x, c.y, c.cx, c.cy, base);
        std::string cls = c.className.empty() ? std::string("Static") : c.className;
        HWND h = CreateWindowEx(c.exStyle, cls.c_str(), c.text.c_str(), c.style | WS_CHILD, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, hDlg,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(c.id)), inst, nullptr);
        if (!h) continue;  // a control of an unknown class: the dialog goes on without it
        SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // An image given by the template is looked up in the dialog's module first and then with a
        // null instance, which stands for the system's own resources.
        if (c.image) {
            DWORD kind = c.style & SS_TYPEMASK;
            if (strcasecmp(cls.c_str(), "Static") == 0 && kind == SS_ICON) {
                HICON icon = LoadIcon(inst, MAKEINTRESOURCE(c.image));
                if (!icon) icon = LoadIcon(nullptr, MAKEINTRESOURCE(c.image));
                SendMessage(h, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
            } else {
                HBITMAP bmp = LoadBitmap(inst, MAKEINTRESOURCE(c.image));
                if (!bmp) bmp = LoadBitmap(nullptr, MAKEINTRESOURCE(c.image));
                // Buttons and statics take their image through different messages; a class other
                // than Button gets the static one.
                UINT msg = strcasecmp(cls.c_str(), "Button") == 0 ? BM_SETIMAGE : STM_SETIMAGE;
                SendMessage(h, msg, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bmp));
            }
        }
        // Initial items are added only to combo boxes and list boxes; for another class they are
        // skipped.
        for (const std::string& item : c.items) {
            if (strcasecmp(cls.c_str(), "ComboBox") == 0)
                SendMessage(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
            else if (strcasecmp(cls.c_str(), "ListBox") == 0)
                SendMessage(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
    }
}

HWND FirstTabStop(HWND hDlg) { return GetNextDlgTabItem(hDlg, nullptr, FALSE); }

// Owner-drawn buttons count as push buttons too, so Enter and mnemonics press them like the plain
// and default ones.
bool IsPushButton(HWND h) {
    char cls[32];
    GetClassName(h, cls, sizeof cls);
    if (strcasecmp(cls, "Button") != 0) return false;
    DWORD t = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK;
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

}  // namespace

HFONT TemplateFont(const DialogTemplate& t) { return MakeTemplateFont(t); }

// Creates the window hidden, then its controls, then runs WM_INITDIALOG, and shows it last, so
// that the user does not see it half built. Returns null if creation fails or if a handler
// destroys the window on the way. With forceHidden the window stays hidden even when the template
// says WS_VISIBLE; modal callers use this because RunModalDialog shows it later, once the owner is
// disabled.
HWND CreateDialogWindow(const DialogTemplate& t, HINSTANCE inst, HWND hParent, DLGPROC proc, LPARAM param,
                        CWnd* attach, bool forceHidden) {
    HFONT font = MakeTemplateFont(t);
    // The layout is measured with the font the controls will really use. Only a font made from the
    // template is owned by the dialog; the default one must not be deleted with it.
    HFONT useFont = font ? font : DefaultGuiFont();
    SIZE base = DialogBaseUnits(useFont);
    RECT r = ToPixels(t.x, t.y, t.cx, t.cy, base);
    int cx = r.right - r.left;
    int cy = r.bottom - r.top;
    bool child = (t.style & WS_CHILD) != 0;
    int x = r.left, y = r.top;
    if (!child) {
        // Top-level dialogs appear centred on their owner (or the screen) when
        // the template does not place them.
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // A hidden owner gives no useful place, so the screen is used instead.
        if (hParent && IsWindowVisible(hParent)) GetWindowRect(hParent, &area);
        if ((t.style & DS_CENTER) || (t.x == 0 && t.y == 0)) {
            // On a screen 1920 wide, a dialog 400 wide lands at (1920 - 400) / 2 = 760.
            x = area.left + ((area.right - area.left) - cx) / 2;
            y = area.top + ((area.bottom - area.top) - cy) / 2;
        } else {
            // A placed top-level dialog has coordinates relative to its owner, so the owner's
            // corner is added. A child dialog skips this, as its position is already relative to
            // its parent.
            x += area.left;
            y += area.top;
        }
    }
    std::string cls = t.className.empty() ? std::string("#32770") : t.className;
    // The visible bit is held back here and tested again in t.style at the end.
    DWORD style = t.style & ~WS_VISIBLE;
    if (attach) SetPendingAttach(attach);
    HWND h = CreateWindowImpl(t.exStyle, cls.c_str(), t.caption.c_str(), style, x, y, cx, cy, hParent,
                              nullptr, inst, reinterpret_cast<LPVOID>(param));
    // Cleared whether or not creation worked, so that the object is not left pending for some
    // later window.
    SetPendingAttach(nullptr);
    if (!h) {
        // The window never took the font over, so it is freed here; after success WM_NCDESTROY in
        // DefDlgProc frees it.
        if (font) DeleteObject(font);
        return nullptr;
    }
    Window* w = Find(h);
    w->isDialog = true;
    ApplyTopLevelFlags(*w);
    w->dlgProc = proc;
    w->ownedFont = font;
    w->font = useFont;
    SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(useFont), FALSE);
    CreateControls(h, t, useFont, base, inst);
    // Messages sent while the controls were made may have destroyed the dialog, and w must not be
    // used after that.
    if (!IsWindow(h)) return nullptr;
    // The default push button of the template is the dialog's default.
    for (Window* c : w->children)
        if (IsPushButton(H(c)) && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) w->defId = c->id;
    HWND first = FirstTabStop(h);
    // A nonzero result asks for the default focus; zero means the handler has dealt with the focus
    // itself.
    if (SendMessage(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && IsWindow(h)) {
        // The first tab stop is looked up again because the handler may have hidden, disabled or
        // added controls. A focus the handler already put inside the dialog is kept.
        HWND f = FirstTabStop(h);
        if (f && !(GetFocus() && IsChild(h, GetFocus())))
            SendMessage(h, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(f), TRUE);
    }
    if (!IsWindow(h)) return nullptr;
    // A dialog that ended itself during WM_INITDIALOG is not shown, but its handle is still
    // returned so that the caller can read the result.
    if ((t.style & WS_VISIBLE) && !forceHidden && !w->dlgEnded) ShowWindow(h, SW_SHOWNORMAL);
    return h;
}

// Without a procedure, as for a CDialog, the message goes straight to DefDlgProc. With one, a zero
// return also falls through to DefDlgProc, and a nonzero return ends the handling.
LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (w && w->dlgProc) {
        // Reset before the call so that a result left by an earlier message is not given out as
        // the answer to this one.
        w->dlgResult = 0;
        INT_PTR r = w->dlgProc(hwnd, msg, wParam, lParam);
        // The procedure may have destroyed the window, so the old pointer cannot be used for
        // dlgResult.
        w = Find(hwnd);
        if (r) {
            if (DirectResult(msg)) return r;
            return w ? w->dlgResult : 0;
        }
        if (!w) return 0;
    }
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

// A script's view of a running dialog (or sheet), for the modal seam.
class DialogAdapter : public plat::wnd::ScriptedDialog {
    using Win = plat::wnd::detail::Window;

public:
    // The adapter keeps the handle and not a Window pointer, so it can outlive the window; each
    // query finds the record again. It does not own obj, which is null for a dialog run by handle.
    DialogAdapter(HWND hwnd, UINT templateId, CWnd* obj)
        : m_hwnd(hwnd), m_templateId(templateId), m_obj(obj) {}

    UINT TemplateId() const override { return m_templateId; }
    bool HasControl(int id) const override { return Control(id) != nullptr; }
    std::string GetText(int id) const override {
        HWND h = Control(id);
        if (!h) return std::string();
        int n = GetWindowTextLength(h);
        // One character more is allocated for the terminating null, and the string is then cut to
        // the length actually copied.
        std::string s(static_cast<size_t>(n) + 1, '\0');
        int got = GetWindowText(h, s.data(), n + 1);
        s.resize(static_cast<size_t>(got));
        return s;
    }
    bool SetText(int id, std::string_view text) override {
        HWND h = Control(id);
        if (!h) return false;
        std::string t(text);
        SetWindowText(h, t.c_str());
        // Setting the text of an edit control clears its modified flag. Typing would have set it,
        // so it is set by hand here.
        SendMessage(h, EM_SETMODIFY, TRUE, 0);
        Pump();
        return true;
    }
    int GetCheck(int id) const override {
        HWND h = Control(id);
        return h ? static_cast<int>(SendMessage(h, BM_GETCHECK, 0, 0)) : 0;
    }
    // Auto buttons are clicked, so that they change state and notify as they do for a user. Other
    // types are set directly and the parent is told. False means that the control is missing or
    // disabled, or that clicking did not reach the state.
    bool SetCheck(int id, int state) override {
        HWND h = Control(id);
        if (!h || !IsWindowEnabled(h)) return false;
        DWORD type = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK;
        bool autoType = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
        if (autoType) {
            // As the user would: click until the state is there (a radio button
            // cannot be unchecked by a click).
            for (int i = 0; i < 3 && SendMessage(h, BM_GETCHECK, 0, 0) != state; ++i) {
                // From unchecked, an automatic three-state box reaches state 2 in two clicks (0,
                // 1, 2), so three tries are enough. A radio button would only stay checked, hence
                // the early stop.
                if (type == BS_AUTORADIOBUTTON && state == BST_UNCHECKED) break;
                SendMessage(h, BM_CLICK, 0, 0);
                Pump();
                // The click closed the dialog, which counts as success, since no state is left to
                // compare.
                if (!IsWindow(h)) return true;
            }
            return SendMessage(h, BM_GETCHECK, 0, 0) == state;
        }
        // BM_SETCHECK sends no notification, so the BN_CLICKED that a real click would cause is
        // sent to the parent afterwards.
        SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(state), 0);
        SendMessage(GetParent(h), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), BN_CLICKED),
                    reinterpret_cast<LPARAM>(h));
        Pump();
        return true;
    }
    // Returns -1 both for no selection and for a missing control or a class without a selection.
    int GetSelection(int id) const override {
        HWND h = Control(id);
        if (!h) return -1;
        std::string cls = ClassOf(h);
        if (cls == "combobox") return static_cast<int>(SendMessage(h, CB_GETCURSEL, 0, 0));
        if (cls == "listbox") return static_cast<int>(SendMessage(h, LB_GETCURSEL, 0, 0));
        if (cls == "systabcontrol32") return static_cast<int>(SendMessage(h, TCM_GETCURSEL, 0, 0));
        if (cls == "syslistview32")
            return static_cast<int>(SendMessage(h, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        return -1;
    }
    bool SetSelection(int id, int index) override {
        HWND h = Control(id);
        if (!h || !IsWindowEnabled(h)) return false;
        std::string cls = ClassOf(h);
        HWND parent = GetParent(h);
        int cid = GetDlgCtrlID(h);
        if (cls == "combobox") {
            // Index -1 clears the selection, and the control answers CB_ERR even when that works,
            // so an error counts only for an index of zero or more. The list box below follows the
            // same rule.
            if (SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR && index >= 0)
                return false;
            // Selecting by message does not notify the parent, so the notifications of a user's
            // choice are sent here. The first handler may destroy the control, which is why the
            // window is checked before the second.
            SendMessage(parent, WM_COMMAND, MAKEWPARAM(cid, CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
            if (IsWindow(h))
                SendMessage(parent, WM_COMMAND, MAKEWPARAM(cid, CBN_SELENDOK), reinterpret_cast<LPARAM>(h));
        } else if (cls == "listbox") {
            if (SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0) == LB_ERR && index >= 0)
                return false;
            // A list box without LBS_NOTIFY would not report a user's selection either, so the
            // parent hears nothing.
            if (GetWindowLong(h, GWL_STYLE) & LBS_NOTIFY)
                SendMessage(parent, WM_COMMAND, MAKEWPARAM(cid, LBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
        } else if (cls == "systabcontrol32") {
            return plat::wnd::detail::ClickTabItem(h, index);
        } else if (cls == "syslistview32") {
            LVITEM it{};
            it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            it.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessage(h, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&it));
        } else {
            return false;
        }
        Pump();
        return true;
    }
    bool IsEnabled(int id) const override {
        HWND h = Control(id);
        return h && IsWindowEnabled(h);
    }
    bool PressButton(int id) override {
        // Waiting messages are handled first, since one of them may end the dialog, enable the
        // button or put up another page.
        Pump();
        if (IsEnded()) return false;
        HWND h = Control(id);
        if (h) {
            // A user could not press a hidden or disabled button, so a script cannot either.
            if (!IsWindowEnabled(h) || !IsWindowVisible(h)) return false;
            SendMessage(h, BM_CLICK, 0, 0);
        } else if (id == IDOK || id == IDCANCEL) {
            // OK and Cancel work without such a control in the dialog, just as Enter and Escape
            // send their command with a null button handle.
            SendMessage(m_hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        } else {
            return false;
        }
        Pump();
        return true;
    }
    // A destroyed window counts as ended, not only one on which EndDialog was called.
    bool IsEnded() const override {
        Win* w = Find(m_hwnd);
        return !w || w->dlgEnded;
    }
    int Result() const override {
        Win* w = Find(m_hwnd);
        // Once the window is gone its record cannot be read, so the value last saved by Pump
        // answers. It is IDCANCEL if Pump never found the window.
        return w ? static_cast<int>(w->dlgModalResult) : m_lastResult;
    }
    HWND Hwnd() const override { return m_hwnd; }
    CWnd* Object() const override { return m_obj; }
    int FocusId() const override {
        HWND f = GetFocus();
        // Focus outside the dialog gives 0. Focus on the dialog window itself passes the test and
        // gives that window's own id.
        if (!f || (f != m_hwnd && !IsChild(m_hwnd, f))) return 0;
        return GetDlgCtrlID(f);
    }
    void Pump() override {
        // Saved before pumping because a message may destroy the window. If the dialog has ended
        // with IDOK and is destroyed in the pump, Result() still says IDOK. The second save picks
        // up an EndDialog made during the pump.
        if (Win* w = Find(m_hwnd)) m_lastResult = static_cast<int>(w->dlgModalResult);
        plat::wnd::PumpMessages();
        if (Win* w = Find(m_hwnd)) m_lastResult = static_cast<int>(w->dlgModalResult);
    }

protected:
    static std::string ClassOf(HWND h) {
        char cls[64] = {};
        GetClassName(h, cls, sizeof cls);
        std::string s(cls);
        // Class names are compared without regard to case, so callers test against lower-case
        // names.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    // A control of the dialog: visible ones first (the active page of a sheet).
    virtual HWND Control(int id) const {
        Win* w = Find(m_hwnd);
        if (!w) return nullptr;
        HWND found = nullptr;
        // Searches depth first through nested children. In the visible pass a hidden child is
        // skipped with all that is below it, so when two pages use the same id the shown page
        // wins.
        std::function<bool(Win*, bool)> walk = [&](Win* p, bool visibleOnly) {
            for (Win* c : p->children) {
                if (visibleOnly && !IsVisibleChain(*c)) continue;
                if (c->id == static_cast<UINT>(id)) {
                    found = H(c);
                    return true;
                }
                if (walk(c, visibleOnly)) return true;
            }
            return false;
        };
        // The second pass lets a script still reach a control that is hidden.
        if (!walk(w, true)) walk(w, false);
        return found;
    }

    HWND m_hwnd;
    UINT m_templateId;
    CWnd* m_obj;
    int m_lastResult = IDCANCEL;
};

std::unique_ptr<plat::wnd::ScriptedDialog> MakeDialogAdapter(HWND hwnd, UINT templateId, CWnd* obj) {
    return std::make_unique<DialogAdapter>(hwnd, templateId, obj);
}

// Runs a dialog that already exists and returns its result, but neither destroys it nor touches
// the owner's enabled state; both stay with the caller. Returns -1 if there is no window at the
// start and IDCANCEL if it vanishes on the way. The loop runs only when no script took the dialog
// and dialogs may be shown.
INT_PTR RunModalDialog(HWND hwnd, plat::wnd::ScriptedDialog& adapter, const std::function<void()>& loop) {
    Window* w = Find(hwnd);
    if (!w) return -1;
    // Set before anything can end the dialog, because EndDialog leaves a modal window on the
    // screen for the caller to take down.
    w->dlgModal = true;
    // The owner the loop disabled is blocked by the window manager and Qt too.
    if (w->owner && (w->owner->style & WS_DISABLED) && w->host && !w->host->isVisible())
        w->host->setWindowModality(Qt::WindowModal);
    // A dialog ended in WM_INITDIALOG is not put on the screen just to be removed again.
    if (!w->dlgEnded && !(w->style & WS_VISIBLE)) ShowWindow(hwnd, SW_SHOWNORMAL);
    adapter.Pump();
    bool scripted = false;
    if (!adapter.IsEnded()) scripted = plat::msgseam::RunDialogScript(adapter);
    // The script may have closed or destroyed the dialog, so the record is fetched anew.
    w = Find(hwnd);
    if (!w) return IDCANCEL;
    if (!w->dlgEnded) {
        if (scripted || !plat::msgseam::DialogsShown()) {
            // A script that left the dialog open, or nobody to answer it.
            EndDialog(hwnd, IDCANCEL);
            if (CWnd* obj = adapter.Object()) {
                // The C++ object keeps its own result and loop state, which the handle function
                // does not touch, so it is ended as well.
                if (auto* dlg = dynamic_cast<CDialog*>(obj)) dlg->EndDialog(IDCANCEL);
            }
        } else {
            if (plat::trace::On())
                plat::trace::Line("modal dialog shown title=" + plat::trace::Quoted(w->text));
            // Copied because the window, and its text with it, may be gone when the loop returns.
            const std::string title = w->text;
            loop();
            if (plat::trace::On()) {
                Window* ended = Find(hwnd);
                plat::trace::Line("modal dialog ended title=" + plat::trace::Quoted(title) +
                                  " result=" + std::to_string(ended ? ended->dlgModalResult : IDCANCEL));
            }
        }
    }
    w = Find(hwnd);
    return w ? w->dlgModalResult : IDCANCEL;
}

// Returns the upper-case letter after the first single '&', or 0 if there is none or it is not
// ASCII. A doubled '&' is a literal one and is skipped as a pair: in "Save && &Exit" the pair is
// passed over and 'E' is returned.
int MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i + 1]);
        return c < 0x80 ? std::toupper(c) : 0;
    }
    return 0;
}

}  // namespace plat::wnd::detail

// --- dialogs by handle -------------------------------------------------------------------------------

HWND CreateDialogParam(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                       LPARAM dwInitParam) {
    // Only integer template ids are supported; a name given as a string fails like a missing
    // resource.
    if (!IS_INTRESOURCE(lpTemplateName)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpTemplateName));
    size_t size = 0;
    const BYTE* data = FindTemplate(hInstance, 5, id, &size);
    DialogTemplate t;
    if (!data) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    if (!ParseDialogTemplate(data, size, t)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // Must come before the first window is made, since windows here rest on the toolkit's
    // application object.
    plat::wnd::EnsureApplication();
    return CreateDialogWindow(t, hInstance, hWndParent, lpDialogFunc, dwInitParam, nullptr, false);
}

// Returns -1 when the template cannot be used or the window cannot be made, otherwise the value
// given to EndDialog, or IDCANCEL if the window vanished.
INT_PTR DialogBoxParam(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                       LPARAM dwInitParam) {
    if (!IS_INTRESOURCE(lpTemplateName)) return -1;
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpTemplateName));
    size_t size = 0;
    const BYTE* data = FindTemplate(hInstance, 5, id, &size);
    DialogTemplate t;
    if (!data || !ParseDialogTemplate(data, size, t)) return -1;
    plat::wnd::EnsureApplication();
    // The owner is the top-level window around the given one, so that the whole window is blocked
    // and not just a child. It is disabled only if it was enabled, so a nested dialog does not
    // later enable a window that an outer one had blocked.
    HWND owner = hWndParent ? GetAncestor(hWndParent, GA_ROOT) : nullptr;
    bool disable = owner && ::IsWindowEnabled(owner);
    ModalFocusReturn focusBack(owner);
    HWND h = CreateDialogWindow(t, hInstance, owner, lpDialogFunc, dwInitParam, nullptr, true);
    if (!h) return -1;
    if (disable) ::EnableWindow(owner, FALSE);
    auto adapter = MakeDialogAdapter(h, id, nullptr);
    INT_PTR result = RunModalDialog(h, *adapter, [h] {
        MSG m;
        // IsWindow is tested first on each turn, because a handled message may have destroyed the
        // dialog and Find would then have no record to give.
        while (IsWindow(h) && !Find(h)->dlgEnded) {
            if (!GetMessage(&m, nullptr, 0, 0)) {
                // WM_QUIT was taken from the queue by this loop, so it is posted again for the
                // outer loop, which must end too.
                PostQuitMessage(static_cast<int>(m.wParam));
                break;
            }
            if (!IsDialogMessage(h, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    });
    // The owner is enabled before the dialog is destroyed; otherwise activation could pass to some
    // other window, since a disabled one cannot take it.
    if (disable) EnableWindow(owner, TRUE);
    if (IsWindow(h)) DestroyWindow(h);
    if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
    return result;
}

// Marks the dialog as ended and stores its result. It does not destroy the window, so the handle
// stays valid for the caller after it returns.
BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
    Window* w = Lookup(hDlg);
    if (!w) return FALSE;
    w->dlgEnded = true;
    w->dlgModalResult = nResult;
    // A modeless dialog goes off the screen now; a modal one when its loop ends.
    if (!w->dlgModal && (w->style & WS_VISIBLE)) ShowWindow(hDlg, SW_HIDE);
    // An empty message wakes a loop that is blocked in GetMessage, so that it tests dlgEnded
    // again. Without it the dialog would linger until the next input.
    if (IsWindow(hDlg)) PostMessage(hDlg, WM_NULL, 0, 0);
    return TRUE;
}

LRESULT DefDlgProc(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hDlg);
    if (!w) return 0;
    switch (Msg) {
    // Reached when the dialog procedure returned 0 for WM_INITDIALOG; FALSE then tells
    // CreateDialogWindow to leave the focus alone.
    case WM_INITDIALOG: return FALSE;
    // Closing is turned into a Cancel command, so the close box and the Cancel button take the
    // same path. A disabled Cancel button blocks closing with a beep. The dialog goes away only if
    // the command's handler ends it.
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(hDlg, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case WM_NEXTDLGCTL: {
        HWND target = nullptr;
        // With a nonzero low word in lParam, wParam is the control to go to. Otherwise it is a
        // direction: zero for the next tab stop, nonzero for the previous one.
        if (LOWORD(lParam))
            target = reinterpret_cast<HWND>(wParam);
        else
            target = GetNextDlgTabItem(hDlg, GetFocus(), wParam != 0);
        if (!target || !IsWindow(target)) return 0;
        SetFocus(target);
        // Controls with selectable text get all of it selected, so that typing replaces it. The
        // window is tested again because focus handlers may have destroyed it.
        if (IsWindow(target) && (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
            SendMessage(target, EM_SETSEL, 0, -1);
        return 0;
    }
    case DM_GETDEFID: return MAKELRESULT(w->defId, DC_HASDEFID);
    case DM_SETDEFID: {
        // The old button is found before defId is overwritten, then loses the default look before
        // the new one gets it, so that two buttons do not both look like the default.
        HWND old = GetDlgItem(hDlg, static_cast<int>(w->defId));
        w->defId = static_cast<UINT>(wParam);
        if (old && IsPushButton(old)) SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        HWND now = GetDlgItem(hDlg, static_cast<int>(wParam));
        if (now && IsPushButton(now)) SendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        return TRUE;
    }
    case WM_SETFOCUS: {
        // Focus given to the dialog itself is passed on to the control that had it last, if that
        // still exists inside the dialog, or else to the first tab stop.
        HWND f = IsWindow(w->lastFocus) && IsChild(hDlg, w->lastFocus) ? w->lastFocus : FirstTabStop(hDlg);
        if (f) SetFocus(f);
        return 0;
    }
    // The children are already destroyed when this message arrives, so no control still draws with
    // the font.
    case WM_NCDESTROY:
        if (w->ownedFont) {
            DeleteObject(w->ownedFont);
            w->ownedFont = nullptr;
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND f = GetFocus();
            // Activation moves the focus only when it lies outside the dialog, so a control that
            // already has it keeps it.
            if (!f || (f != hDlg && !IsChild(hDlg, f))) {
                HWND to =
                    IsWindow(w->lastFocus) && IsChild(hDlg, w->lastFocus) ? w->lastFocus : FirstTabStop(hDlg);
                if (to) SetFocus(to);
            }
        }
        return 0;
    // Zero means that the dialog supplies no brush of its own; these messages do not go on to
    // DefWindowProc.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return 0;
    default: return DefWindowProc(hDlg, Msg, wParam, lParam);
    }
}

namespace {

// The controls of a dialog in z-order, with those of the child dialogs that
// are part of it (DS_CONTROL: a property sheet's or a wizard's page) in
// their place: a mnemonic of a page answers while a sheet's button has the
// focus, and a page's label gives the focus to the control after it.
void CollectControls(Window* d, std::vector<Window*>& out) {
    for (Window* c : d->children) {
        if (c->isDialog && (c->style & DS_CONTROL)) {
            // A hidden or disabled page adds none of its controls, so its mnemonics do not answer.
            // The page itself is never listed, while a child dialog without DS_CONTROL is listed
            // as an ordinary control.
            if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) CollectControls(c, out);
            continue;
        }
        out.push_back(c);
    }
}

// Expects key in upper case, as MnemonicOf returns it. The first visible, enabled control with
// that mnemonic decides the outcome, and later ones with the same letter are not tried.
bool HandleMnemonic(HWND hDlg, int key) {
    Window* d = Find(hDlg);
    if (!d) return false;
    std::vector<Window*> controls;
    CollectControls(d, controls);
    for (size_t i = 0; i < controls.size(); ++i) {
        Window* c = controls[i];
        if (!(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
        char buf[512];
        GetWindowText(H(c), buf, sizeof buf);
        if (MnemonicOf(buf) != key) continue;
        char cls[32];
        GetClassName(H(c), cls, sizeof cls);
        // A group box is a Button by class but cannot be pressed, so it is treated as a label and
        // passes the focus on.
        if (strcasecmp(cls, "Button") == 0 && (c->style & BS_TYPEMASK) != BS_GROUPBOX) {
            // A push button is pressed where the focus stands, so that Enter
            // stays the default button's; a check box or radio button takes it.
            if (IsPushButton(H(c))) {
                // Sent to the button's own parent, so that a button on a page reports to the page
                // and not to the surrounding sheet.
                SendMessage(GetParent(H(c)), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(H(c)), BN_CLICKED),
                            reinterpret_cast<LPARAM>(H(c)));
                return true;
            }
            SetFocus(H(c));
            SendMessage(H(c), BM_CLICK, 0, 0);
            return true;
        }
        // A label gives the focus to the control after it.
        for (size_t k = i + 1; k < controls.size(); ++k) {
            Window* n = controls[k];
            if ((n->style & WS_VISIBLE) && !(n->style & WS_DISABLED) && (n->style & WS_TABSTOP)) {
                SendMessage(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(H(n)), TRUE);
                return true;
            }
        }
        // The label has no usable tab stop after it, so the key is reported as not handled.
        return false;
    }
    return false;
}

}  // namespace

// TRUE means that the message was handled or has already been dispatched here, so the caller must
// not dispatch it again. FALSE is returned only for a null message, a dead dialog or a message for
// a window outside the dialog.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg) {
    if (!lpMsg || !IsWindow(hDlg)) return FALSE;
    if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)) return FALSE;
    UINT msg = lpMsg->message;
    HWND target = lpMsg->hwnd;
    UINT code = 0;
    // The target control says which keys it wants for itself, and the cases below leave those to
    // it.
    if (msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_SYSCHAR)
        code = static_cast<UINT>(
            SendMessage(target, WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg)));
    if (msg == WM_KEYDOWN && !(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) {
        switch (lpMsg->wParam) {
        case VK_TAB:
            if (!(code & DLGC_WANTTAB)) {
                bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
                HWND next = GetNextDlgTabItem(hDlg, GetFocus(), back ? TRUE : FALSE);
                if (next) SendMessage(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
                return TRUE;
            }
            break;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (!(code & DLGC_WANTARROWS)) {
                bool back = lpMsg->wParam == VK_LEFT || lpMsg->wParam == VK_UP;
                // The group is searched among the target's siblings, so arrow keys also work on a
                // page nested in the dialog. A radio button reached this way is clicked too, so
                // the choice follows the focus.
                HWND next =
                    GetNextDlgGroupItem(GetParent(target) ? GetParent(target) : hDlg, GetFocus(), back);
                if (next && next != GetFocus()) {
                    SetFocus(next);
                    if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
                        SendMessage(next, BM_CLICK, 0, 0);
                }
                return TRUE;
            }
            break;
        case VK_RETURN: {
            HWND f = GetFocus();
            // Starts from the default button's id, which a focused push button directly in the
            // dialog then replaces.
            UINT id = LOWORD(SendMessage(hDlg, DM_GETDEFID, 0, 0));
            // A push button of the dialog's own with the focus takes Enter; one
            // on a page inside it (a sheet's) is no command of the dialog's:
            // the default button takes it.
            if (f && IsPushButton(f) && GetParent(f) == hDlg) id = static_cast<UINT>(GetDlgCtrlID(f));
            HWND button = GetDlgItem(hDlg, static_cast<int>(id));
            if (button && !IsWindowEnabled(button)) {
                MessageBeep(0);
                return TRUE;
            }
            // The command is sent even if no control has this id; the button handle is then null.
            SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
            return TRUE;
        }
        // Escape acts like the Cancel button: blocked with a beep if that button is disabled, sent
        // as a plain command if there is none.
        case VK_ESCAPE: {
            HWND cancel = GetDlgItem(hDlg, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) {
                MessageBeep(0);
                return TRUE;
            }
            SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
            return TRUE;
        }
        default: break;
        }
    }
    if (msg == WM_CHAR && !(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) {
        // The characters of keys the dialog took.
        if ((lpMsg->wParam == '\t' && !(code & DLGC_WANTTAB)) || lpMsg->wParam == '\r' || lpMsg->wParam == 27)
            return TRUE;
        // A plain letter works as a mnemonic only where the control takes no characters: 'y' with
        // the focus on a button becomes 'Y' and finds "&Yes", while an edit box receives the
        // letter.
        if (!(code & DLGC_WANTCHARS) &&
            HandleMnemonic(hDlg, std::toupper(static_cast<int>(lpMsg->wParam & 0xFF))))
            return TRUE;
    }
    // With Alt held the mnemonic is tried whatever the control wants, so it works from an edit box
    // too.
    if (msg == WM_SYSCHAR) {
        if (HandleMnemonic(hDlg, std::toupper(static_cast<int>(lpMsg->wParam & 0xFF)))) return TRUE;
    }
    // Whatever the dialog did not use is delivered as usual, mouse and paint messages included.
    TranslateMessage(lpMsg);
    DispatchMessage(lpMsg);
    return TRUE;
}

// --- CDialog -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, HandleSetFont)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

// The template id also serves as the help id. No window is made until Create or DoModal.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpszTemplateName));
}

CDialog::~CDialog() {
    // The derived part of the object is already gone here, so virtual calls made while the window
    // is destroyed do not reach a derived class's overrides.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow();
}

// The id by which a script knows this dialog; it falls back to the help id when there is no
// integer template.
UINT CDialog::SeamTemplateId() const {
    if (m_lpszTemplateName && IS_INTRESOURCE(m_lpszTemplateName))
        return static_cast<UINT>(reinterpret_cast<uintptr_t>(m_lpszTemplateName));
    return m_nIDHelp;
}

// Modal dialogs are created hidden for RunModal to show later. Returns FALSE for a string name, a
// missing or bad template, or a window that did not survive its own initialisation.
BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, bool modal) {
    if (!m_lpszTemplateName || !IS_INTRESOURCE(m_lpszTemplateName)) return FALSE;
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(m_lpszTemplateName));
    size_t size = 0;
    HINSTANCE inst = AfxGetResourceHandle();
    const BYTE* data = FindTemplate(inst, 5, id, &size);
    DialogTemplate t;
    if (!data || !ParseDialogTemplate(data, size, t)) return FALSE;
    plat::wnd::EnsureApplication();
    HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    // No dialog procedure is passed; the window is tied to this object instead, so its message map
    // does that work.
    HWND h = CreateDialogWindow(t, inst, parent, nullptr, 0, this, modal);
    return h != nullptr && m_hWnd == h;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    // A help id that is already set is kept. A null parent likewise leaves the one from the
    // constructor in place.
    if (!m_nIDHelp) m_nIDHelp = nIDTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    return CreateFromTemplate(m_pParentWnd, false);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    return CreateFromTemplate(m_pParentWnd, false);
}

void CDialog::RunModal() {
    auto adapter = MakeDialogAdapter(m_hWnd, SeamTemplateId(), this);
    m_nModalResult = IDCANCEL;
    Window* w = Find(m_hWnd);
    // OnInitDialog already ended the dialog, so neither a script nor a loop sees it and its result
    // is taken directly.
    if (w && w->dlgEnded) {
        m_nModalResult = static_cast<int>(w->dlgModalResult);
        return;
    }
    INT_PTR r = RunModalDialog(m_hWnd, *adapter, [this] { RunModalLoop(0); });
    // If the window still exists and has ended, the result stored on it is preferred to the
    // returned one.
    if (Window* still = Find(m_hWnd); still && still->dlgEnded) r = still->dlgModalResult;
    m_nModalResult = static_cast<int>(r);
}

// Returns -1 if the window cannot be created. The owner is disabled only after that has worked, so
// a failure leaves it usable. The window is destroyed before the return, so values must have been
// moved to members by then, as OnOK does through UpdateData.
INT_PTR CDialog::DoModal() {
    plat::wnd::EnsureApplication();
    CWnd* parent = m_pParentWnd;
    if (!parent) parent = AfxGetMainWnd();
    HWND owner = parent && parent->m_hWnd ? GetAncestor(parent->m_hWnd, GA_ROOT) : nullptr;
    bool disable = owner && ::IsWindowEnabled(owner);
    ModalFocusReturn focusBack(owner);
    if (!CreateFromTemplate(owner ? CWnd::FromHandle(owner) : nullptr, true)) return -1;
    if (disable) ::EnableWindow(owner, FALSE);
    RunModal();
    // Enabled again before the dialog is hidden, so that the owner can take the activation. The
    // handle is checked because the owner may have been destroyed while the dialog ran.
    if (disable && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
    if (m_hWnd && IsWindow(m_hWnd)) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
    return m_nModalResult;
}

// Records the result in the object, marks the window as ended and stops the modal loop. Overrides
// of OnOK and OnCancel should end a modal dialog through this rather than by destroying the
// window.
void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_hWnd) ::EndDialog(m_hWnd, nResult);
    EndModalLoop(nResult);
}

// lParam 0 makes wParam a direction, so 0 here moves forward and 1 in the method below moves back.
void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}
void CDialog::SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

// Fills the controls from the members. TRUE lets the dialog set the initial focus; an override
// that sets the focus itself returns FALSE.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // If the data is not accepted, the dialog stays open and the user can correct it.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    // The default handling runs first and its result is dropped; OnInitDialog alone decides about
    // the focus.
    Default();
    return OnInitDialog();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM) {
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return Default();
}

// Only keyboard messages for the dialog or its children are offered to the dialog keys. TRUE then
// also means that the message has been dispatched, so the message loop must leave it alone.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || !m_hWnd) return FALSE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        if (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) return ::IsDialogMessage(m_hWnd, pMsg);
    }
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Commands the dialog does not handle go to the application.
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) return FALSE;
    if (CWinApp* app = AfxGetApp()) return app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

BOOL CWnd::IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessage(m_hWnd, lpMsg); }
