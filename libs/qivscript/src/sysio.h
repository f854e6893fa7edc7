// The library's only contact with the file system and the registry: reading
// a whole file, replacing a file atomically and finding the installation
// settings. Results are the library's error numbers (QIVSCR_ERR_...).
#pragma once

#include <string>

namespace qivscript {

// Reads the file (a system path: Shift-JIS, "\" or "/") into out; refuses
// files larger than maxBytes with QIVSCR_ERR_DAMAGED.
int ReadWholeFile(const std::string& path, size_t maxBytes, std::string& out);
// Writes the bytes beside the file and renames them over it, so that the
// file is either the old one or the new one; a failure leaves the old file.
int ReplaceWholeFile(const std::string& path, const std::string& bytes);
// The installation settings: "config.qiv" in the folder that the machine
// registry value "InstallPath" under "SOFTWARE\Tarvex\QIV2000" names.
int SettingsFilePath(std::string& path);
// The library's error number for a system error code (GetLastError).
int ErrorFromSystem(unsigned long code);

}  // namespace qivscript
