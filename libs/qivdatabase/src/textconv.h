// The platform helpers qivdatabase needs, behind plain declarations: the ODBC
// headers and the platform's type header cannot meet in one source file.
#pragma once

#include <cstddef>
#include <string>

namespace qivdatabase {

// Shift-JIS to UTF-8; false for bytes that are not valid Shift-JIS.
bool SjisToUtf8(const std::string& sjis, std::string* utf8);
// UTF-8 to Shift-JIS for messages (unconvertible characters become "?").
std::string Utf8ToSjisLossy(const std::string& utf8);
// A system path (Shift-JIS, "\" or "/") as the file system's path.
bool SystemPathToNative(const std::string& path, std::string* native);
// The longest prefix of at most `max` bytes that ends on a character boundary.
size_t SjisCutLength(const std::string& sjis, size_t max);
// One trace line of the library.
void TraceLine(const std::string& sjis);

}  // namespace qivdatabase
