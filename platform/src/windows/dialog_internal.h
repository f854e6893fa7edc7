// Dialog windows for the dialog and property-sheet code: made from parsed
// templates, and run modally through the dialog seam.
#pragma once

#include <functional>
#include <memory>

#include "plat/dialog.h"
#include "windows/templates.h"

namespace plat::wnd::detail {

// The font a template asks for (null for the default dialog font); the caller
// owns it.
HFONT TemplateFont(const DialogTemplate& t);
// Makes a dialog window from a template: hidden, its controls made and given
// the dialog's font, WM_INITDIALOG sent; shown when the template says so
// (unless forceHidden). 'attach' is the object the window is attached to.
HWND CreateDialogWindow(const DialogTemplate& t, HINSTANCE inst, HWND hParent, DLGPROC proc, LPARAM param,
                        CWnd* attach, bool forceHidden);
// A script's view of a dialog window.
std::unique_ptr<plat::wnd::ScriptedDialog> MakeDialogAdapter(HWND hwnd, UINT templateId, CWnd* obj);
// The modal part of a dialog whose window exists: the test's script, else
// (with nobody to answer it) IDCANCEL, else the loop. Returns the result.
INT_PTR RunModalDialog(HWND hwnd, plat::wnd::ScriptedDialog& adapter, const std::function<void()>& loop);

}  // namespace plat::wnd::detail
