// qivstartup: puts an installed folder in front of the PATH of every login
// shell, and takes it out again. The folder goes into the drop-in file qiv.sh
// of the folder that login shells read (setting QIV_PROFILE_D, default
// /etc/profile.d), in shell syntax. The file is replaced atomically.
#pragma once

#include <string>

extern "C" {
// 1 when the folder is on the drop-in's PATH afterwards (added, or there
// already), 0 on failure or for a folder refused by IsValidFolder.
int AddToStartupFile(const char* folder);
// 1 when the drop-in was rewritten without the folder (whether or not it was
// there; a drop-in left empty is removed), 0 on failure or without a drop-in.
int DeleteFromStartupFile(const char* folder);
}

namespace qivstartup {

// An absolute path without ":", quotes, "$", backquote, backslash or newline:
// login shells run the drop-in, so nothing in a folder may be read as shell
// syntax.
bool IsValidFolder(const std::string& folder);

// The line editor over the drop-in's text. A PATH line is, after blanks and
// tabs, "PATH=" or "export" and blanks followed by "PATH="; lines starting
// with "#" are comments. Its value runs to the first blank, tab or ";" outside
// double quotes and is a ":"-separated list of entries.
//
// AddPathEntry: the text with the folder put first in the last PATH line, or
// with PATH="<folder>:$PATH" appended where there is none; unchanged when an
// entry of any PATH line is the folder.
std::string AddPathEntry(const std::string& text, const std::string& folder);
// RemovePathEntry: every entry equal to the folder taken out of every PATH
// line; a PATH line left empty or with "$PATH" alone is dropped.
std::string RemovePathEntry(const std::string& text, const std::string& folder);

}  // namespace qivstartup
