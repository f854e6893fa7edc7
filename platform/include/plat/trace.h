// What a person would see on the screen, written line by line to the file
// QIV_UI_TRACE names (the real-window tests read it beside the screenshots):
// popups and their items, the keyboard focus, tooltips, status texts, message
// boxes, modal dialogs shown and ended, the pages of property sheets, texts cut
// by their box, the message loop gone idle. Nothing is written when the
// variable is not set.
#pragma once

#include <string>

namespace plat::trace {

bool On();
// One line, UTF-8.
void Line(const std::string& text);
// A Shift-JIS text as a quoted UTF-8 field.
std::string Quoted(const std::string& sjis);

}  // namespace plat::trace
