// The handle table and the number-to-name translation.
#include "handles.h"

#include <memory>
#include <vector>

#include "qivscript.h"
#include "qivscriptmap.h"

namespace qivscript {
namespace {

// Slot i holds handle number i + 1; numbers start at 1 so that no caller
// takes a valid handle for "false".
std::vector<std::unique_ptr<Handle>>& Table() {
    static std::vector<std::unique_ptr<Handle>> table;
    return table;
}

thread_local int t_lastError = 0;

}  // namespace

std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

Handle* Lookup(int handle) {
    auto& table = Table();
    // The range tests come first because handle - 1 may index the table only once they pass. A
    // slot emptied by Remove counts as unknown too.
    if (handle < 1 || static_cast<size_t>(handle) > table.size() || !table[handle - 1]) {
        t_lastError = QIVSCR_ERR_HANDLE;
        return nullptr;
    }
    return table[handle - 1].get();
}

int Insert(Handle* h) {
    auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        // The lowest empty slot is reused, so a number can return for another file: with 1 and 3
        // open, the next handle is 2. When -1 is returned, h still belongs to the caller.
        if (!table[i]) {
            table[i].reset(h);
            return static_cast<int>(i + 1);
        }
    }
    if (table.size() >= static_cast<size_t>(kMaxHandles)) return -1;
    table.emplace_back(h);
    return static_cast<int>(table.size());
}

Handle* Remove(int handle) {
    if (Lookup(handle) == nullptr) return nullptr;
    return Table()[handle - 1].release();
}

void Compact() {
    // Only empty slots at the end may go, since a handle's number is its index plus 1. With 1 and
    // 4 open all four slots stay; once 4 is removed, one is left.
    auto& table = Table();
    while (!table.empty() && !table.back()) table.pop_back();
    table.shrink_to_fit();
}

int Fail(Handle* h, int error) {
    if (h != nullptr) h->lastError = error;
    t_lastError = error;
    return -1;
}

void Succeed(Handle* h) {
    if (h != nullptr) h->lastError = QIVSCR_ERR_NONE;
    t_lastError = QIVSCR_ERR_NONE;
}

int ThreadLastError() { return t_lastError; }

int SectionOrder(std::string_view name) { return SectionNumber(name); }

bool Writable(Handle* h) {
    if (!h->readOnly) return true;
    Fail(h, QIVSCR_ERR_READONLY);
    return false;
}

bool ResolveSection(Handle* h, int section, Target& target) {
    if (h->doc.shape() == Shape::Flat) {
        // A flat file is its one section whatever number the caller uses.
        target.section.clear();
        target.order = -1;
        return true;
    }
    const char* name = SectionName(section);
    if (name == nullptr) {
        Fail(h, QIVSCR_ERR_PARAM);
        return false;
    }
    target.section = name;
    target.order = section;
    return true;
}

bool ResolveKey(Handle* h, int section, int key, const char* name, Target& target) {
    if (!ResolveSection(h, section, target)) return false;
    // For a flat file the caller's section number is ignored here as well; key numbers are read in
    // the section recorded on the handle.
    int tableSection = h->doc.shape() == Shape::Flat ? h->tableSection : section;
    if (name != nullptr && *name != '\0') {
        if (!IsValidKeyName(name)) {
            Fail(h, QIVSCR_ERR_PARAM);
            return false;
        }
        target.key = name;
    } else {
        const char* mapped = tableSection >= 0 ? KeyName(tableSection, key) : nullptr;
        if (mapped == nullptr) {
            Fail(h, QIVSCR_ERR_PARAM);
            return false;
        }
        target.key = mapped;
    }
    // This tests the final name, so the result does not depend on how the key was given: in
    // section 0, key 2 and the name "MEDDIR" both set prefix.
    target.prefix = IsEngineKeyword(tableSection, target.key);
    return true;
}

}  // namespace qivscript
