// Module resources: every module registers the tables compiled from its res/
// files when it is loaded; lookups search the current resource module first and
// then every registered module in load order, as the class library's resource
// chain does.
#pragma once

#include <string>

#include "plat/types.h"

namespace plat::res {

// Looks up a string-table entry of the resource chain. The bytes are
// Shift-JIS. Returns false when no module has the entry.
bool LoadStringEntry(UINT id, std::string& out);

// Registers one string-table entry of a module (used by compiled resources
// and by tests).
void AddStringEntry(const char* module, UINT id, std::string text);

}  // namespace plat::res
