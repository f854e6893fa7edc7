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

// The faults of a created dialog (or page, or any window with controls) as
// shown, one readable line each (UTF-8); hidden controls do not count:
// - a control that leaves the dialog;
// - two controls that overlap, unless a group box holds the other wholly or
//   a spin button sits on its buddy (the control before it) or a static
//   frame holds the other wholly;
// - a control that covers a group box's caption, or a check box or radio
//   button higher than the group's contents (on its frame line): the style
//   draws the caption above the frame line;
// - a caption wider than the room its control gives it, measured with the
//   widget's own font (a check box or radio button keeps room for its box and
//   gap, a push button for its frame); a static text that wraps may take as
//   many lines as its control's height shows.
std::vector<std::string> LayoutFaults(CWnd& dialog);

// The labels whose mnemonic leads elsewhere than to the control they name:
// the next control in tab order after a label with a mnemonic should sit
// beside it on its row or just below it. A template that keeps two layouts
// in one is checked as a page shows it, once its code has laid it out.
std::vector<std::string> MnemonicFaults(CWnd& dialog);

// Shows the dialog and saves it as a PNG picture at path, to look at.
bool SaveDialogPicture(CDialog& dialog, const std::string& path);

// Creates every dialog template of the module inside a host made from the
// template hostId (pages and panels are child dialogs) and gives the layout
// faults of all of them, each line naming its template; a module without
// templates, or a template that cannot be made, is a fault too. With
// QIV_SHOT_DIR set each is also saved there as <shotPrefix><id>.png.
std::vector<std::string> TemplateLayoutFaults(const char* module, UINT hostId, const std::string& shotPrefix);

}  // namespace qivtest
