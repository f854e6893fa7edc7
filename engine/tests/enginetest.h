// Support shared by the engine's tests: captured traces and event reports,
// files in the test's private folder, and text conversions.
#pragma once

#include <string>
#include <vector>

#include "plat/types.h"
#include "qivlog.h"

namespace enginetest {

// Collects every trace record written while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    std::vector<qivlog::Record> records;
    int Count(DWORD event) const;
    // The STRI fields of the records with this event code, one text per record.
    std::vector<std::string> Texts(DWORD event) const;
};

// One event report as the system log would receive it.
struct Event {
    DWORD id = 0;
    std::vector<std::string> texts;
};

// Collects every event report sent while it lives.
class EventCapture {
public:
    EventCapture();
    ~EventCapture();
    std::vector<Event> events;
};

// A native path in the test's private folder, and the same path as the
// system's code writes it (Shift-JIS, "\" separators).
std::string NativePath(const std::string& name);
std::string SysPath(const std::string& name);
// Writes the bytes to a file of the private folder; returns its system path.
std::string WriteFile(const std::string& name, const std::string& bytes);
std::string ReadFile(const std::string& name);

// UTF-8 source text to Shift-JIS and back.
std::string Sjis(const std::string& utf8);
std::string Utf8(const std::string& sjis);

// Points the machine registry's installation folder at a folder of the
// private area; returns the folder's system path.
std::string SetInstallFolder(const std::string& name);

}  // namespace enginetest
