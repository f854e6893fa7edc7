// Open files of the library: the handle table, the last errors and the
// translation of section and key numbers into the names of the text.
#pragma once

#include <mutex>
#include <new>
#include <string>

#include "document.h"
#include "plat/types.h"
#include "qivscript.h"

namespace qivscript {

struct Handle {
    Document doc;
    std::string path;  // the system path the handle writes back to
    DWORD openFlags = 0;
    bool readOnly = false;
    bool modified = false;
    bool existed = true;  // false: the file was missing and is created on close
    // Flat files have one section whose keys are numbered like those of this
    // section of the map (0 settings, 1 printer); -1: numbers do not apply.
    int tableSection = -1;
    int lastError = 0;
    size_t lineCursor = 0;  // PrScriptGetLineAddr: index of the next line
    std::string lineText;   // PrScriptGetLineAddr: the text handed out
};

constexpr int kMaxHandles = 512;

// The lock every call holds while it works on the table or a handle.
std::mutex& TableLock();
// The open handle of that number, or null (the thread's error is then set).
Handle* Lookup(int handle);
// Adds a handle; returns its number, or -1 when the table is full.
int Insert(Handle* h);
// Removes the handle from the table and hands it over to the caller.
Handle* Remove(int handle);
// Frees the table's unused room.
void Compact();

// Records the result of a call on the handle (may be null) and the thread.
int Fail(Handle* h, int error);
void Succeed(Handle* h);
int ThreadLastError();

// Where a call lands in the text: the section's name and the key's name,
// and whether the engine matches the key as a prefix of the line.
struct Target {
    std::string section;
    std::string key;
    bool prefix = false;
    int order = -1;  // the section's number, its place among sections
};

// Fills the section of *target; false (error set) for an unknown number.
bool ResolveSection(Handle* h, int section, Target& target);
// Fills the whole target; a non-empty name wins over the key number.
bool ResolveKey(Handle* h, int section, int key, const char* name, Target& target);
// The order of sections when one is created: their numbers.
int SectionOrder(std::string_view name);

// False (error set) when the handle was opened read-only.
bool Writable(Handle* h);

// Runs one call under the table lock with its handle; running out of memory
// becomes the library's error 7 on that handle.
template <typename F>
int WithHandle(int hScript, F&& body) {
    std::lock_guard<std::mutex> lock(TableLock());
    Handle* h = Lookup(hScript);
    if (h == nullptr) return -1;
    try {
        return body(h);
    } catch (const std::bad_alloc&) {
        return Fail(h, QIVSCR_ERR_MEMORY);
    }
}

}  // namespace qivscript
