// Profile files: INI files of Shift-JIS bytes, read and written line by line
// with the window system's rules.
//
// - A file name without a leading '/' lies in the settings folder
//   (plat::SettingsFolder(), by default ~/.config/qiv); '\' separates folders
//   like '/'. GetProfileString and its kin use the file "win.ini" there.
// - Section and key names are compared without regard to the case of
//   single-byte letters; blanks around names, around '=' and at the end of a
//   value are dropped; a value enclosed in matching double or single quotes
//   is read without them. Lines starting with ';' are comments.
// - A rewrite keeps every line it does not change byte for byte (comments,
//   blank lines, CRLF or LF line ends) and replaces the file atomically. A
//   new file gets CRLF line ends.
// - A name or value that would break the line structure (CR or LF, '=' in a
//   key, ']' in a section name, a key starting with '[' or ';') is refused:
//   the write returns FALSE with ERROR_INVALID_PARAMETER.
#pragma once

#include <string>

#include "plat/types.h"

// With lpAppName NULL: the section names; with lpKeyName NULL: the key names
// of the section. A list holds each name with its NUL and one more NUL; when
// it does not fit, it is cut and ended with two NULs and the result is
// nSize - 2. A value that does not fit is cut to nSize - 1 bytes (one less when
// a double-byte character would be split) and the result is nSize - 1.
// Without the key the default is copied, its trailing blanks removed.
DWORD GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                              DWORD nSize, LPCSTR lpFileName);
// The value's leading decimal digits with an optional sign; 0 when it starts
// with none; nDefault when the key is missing or its value empty.
UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
// The section's "key=value" lines as a list (see above); comments left out.
DWORD GetPrivateProfileSection(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
DWORD GetPrivateProfileSectionNames(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName);
// lpKeyName NULL deletes the section, lpString NULL deletes the key; a
// missing file is created when something is to be written.
BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
// Replaces the section's lines with the "key=value" strings of lpString (each
// ended by NUL, the list by one more NUL); lpString NULL deletes the section.
BOOL WritePrivateProfileSection(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName);

// The same over the system's own profile "win.ini" (for example section
// "windows", key "device": the default printer).
DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                       DWORD nSize);
UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault);
BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString);

#define GetPrivateProfileStringA GetPrivateProfileString
#define GetPrivateProfileIntA GetPrivateProfileInt
#define GetPrivateProfileSectionA GetPrivateProfileSection
#define GetPrivateProfileSectionNamesA GetPrivateProfileSectionNames
#define WritePrivateProfileStringA WritePrivateProfileString
#define WritePrivateProfileSectionA WritePrivateProfileSection
#define GetProfileStringA GetProfileString
#define GetProfileIntA GetProfileInt
#define WriteProfileStringA WriteProfileString

namespace plat {
// The folder of the user's settings: $XDG_CONFIG_HOME/qiv, by default
// ~/.config/qiv (no trailing slash; created when a file is written there).
std::string SettingsFolder();
// The folder of the user's own data: $XDG_DATA_HOME/qiv (an absolute
// XDG_DATA_HOME only), by default ~/.local/share/qiv (no trailing slash).
std::string DataFolder();

// Reads a value of any length (no buffer limit); false when the file, the
// section or the key is missing.
bool ReadProfileValue(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpFileName, std::string& value);
}  // namespace plat
