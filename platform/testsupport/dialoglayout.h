// Layout checks of dialog templates as the platform lays them out at 96 dpi,
// shared by the modules' template tests: what a person would see as wrong in
// a dialog before anyone fills it.
#pragma once

#include <string>
#include <vector>

#include "plat/dialog.h"

namespace qivtest {

// The dialog templates a module's resources hold, in id order.
std::vector<UINT> DialogTemplates(const char* module);

// The faults of a created dialog, one readable line each (UTF-8):
// - a control that leaves the dialog;
// - two controls that overlap, unless a group box holds the other wholly or
//   a spin button sits on its buddy (the control before it);
// - a control that covers a group box's caption, or a check box or radio
//   button higher than the group's contents (on its frame line): the style
//   draws the caption above the frame line;
// - a caption wider than the room its control gives it, measured with the
//   widget's own font (a check box or radio button keeps room for its box and
//   gap, a push button for its frame).
std::vector<std::string> LayoutFaults(CDialog& dialog);

// Shows the dialog and saves it as a PNG picture at path, to look at.
bool SaveDialogPicture(CDialog& dialog, const std::string& path);

}  // namespace qivtest
