// The process-wide registry of resource modules, shared by the lookups of
// this folder. Every function here expects the registry's lock to be held.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "plat/resource.h"

namespace plat::res::detail {

struct Module {
    std::string name;
    std::vector<const ModuleTables*> tables;  // in registration order
    std::map<UINT, std::string> addedStrings;
    std::map<UINT, MessageText> addedMessages;
    bool inChain = false;
};

struct Registry {
    std::mutex lock;
    // Every module ever named. A module's address is its handle, so modules
    // are never freed.
    std::vector<std::unique_ptr<Module>> modules;
    std::vector<Module*> chain;          // load order
    std::map<HINSTANCE, Module*> bound;  // other handles that stand for a module
    HINSTANCE current = nullptr;
};

// The registry lives until the process ends (modules unregister from static
// destructors that may run after any other static object is gone).
Registry& Get();

Module* ByName(Registry& r, const std::string& name, bool create);
// The module a handle stands for, or null.
Module* FromHandle(Registry& r, HINSTANCE h);
inline HINSTANCE HandleOf(Module* m) { return reinterpret_cast<HINSTANCE>(m); }
// Puts a module into the chain when it has something to find, takes it out
// when it has nothing left.
void UpdateChain(Registry& r, Module* m);

// The modules a chain lookup visits: the current module, then the chain.
std::vector<const Module*> SearchOrder(Registry& r);

// Entries of one module (added ones first, then the compiled tables).
const StringEntry* FindCompiledString(const Module& m, UINT id);
const MessageEntry* FindCompiledMessage(const Module& m, UINT id);
const BinaryEntry* FindCompiledBinary(const Module& m, UINT type, UINT id);

}  // namespace plat::res::detail
