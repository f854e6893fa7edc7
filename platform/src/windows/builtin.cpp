// The built-in window classes: plain windows, dialogs and the controls.
#include "windows/controls_internal.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {

// Fills the class registry once, ahead of registrations and class queries. The flag is set before
// the work starts, so a nested call returns at once. AddBuiltinClass takes its record by value,
// which leaves plain intact to be copied for the second class.
void EnsureBuiltinClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    WindowClass plain;
    plain.name = "AfxWnd";
    plain.style = CS_DBLCLKS;
    plain.proc = ::DefWindowProc;
    plain.background = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
    AddBuiltinClass(plain);
    WindowClass view = plain;
    view.name = "AfxFrameOrView";
    AddBuiltinClass(view);
    WindowClass dialog;
    dialog.name = "#32770";
    dialog.style = CS_DBLCLKS;
    dialog.proc = DialogProc;
    dialog.background = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    dialog.dialog = true;
    AddBuiltinClass(dialog);
    RegisterControlClasses();
}

}  // namespace plat::wnd::detail
