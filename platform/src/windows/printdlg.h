// The print and print setup dialogs as a person sees them.
#pragma once

#include "plat/print.h"

class QWidget;

namespace plat::wnd::detail {

// Shows the dialog over owner and, on OK, writes the printer, paper, source,
// orientation (and copies) chosen into the dialog's DEVNAMES and DEVMODE
// blocks. False when the user cancelled.
bool ShowPrinterDialog(CPrintDialog& dlg, bool setup, QWidget* owner);

}  // namespace plat::wnd::detail
