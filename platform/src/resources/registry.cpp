// Modules, their handles, the resource chain and the current resource module.
#include "resources/registry.h"

#include <algorithm>
#include <cstdio>

namespace plat::res {
namespace detail {

// Created on first use, so code that runs while a library loads can already register modules.
Registry& Get() {
    static Registry* registry = new Registry;
    return *registry;
}

// Names match exactly, case included. A module created here stays out of the chain until
// UpdateChain finds something in it. Growing the vector moves only the owning pointers, so a
// Module keeps its address and thus its handle.
Module* ByName(Registry& r, const std::string& name, bool create) {
    for (auto& m : r.modules)
        if (m->name == name) return m.get();
    if (!create) return nullptr;
    r.modules.push_back(std::make_unique<Module>());
    r.modules.back()->name = name;
    return r.modules.back().get();
}

Module* FromHandle(Registry& r, HINSTANCE h) {
    if (h == nullptr) return nullptr;
    for (auto& m : r.modules)
        if (HandleOf(m.get()) == h) return m.get();
    auto it = r.bound.find(h);
    return it == r.bound.end() ? nullptr : it->second;
}

// Must follow every change to a module's tables or added entries. inChain mirrors membership, so a
// module is listed once; one that leaves and returns goes to the end.
void UpdateChain(Registry& r, Module* m) {
    bool has = !m->tables.empty() || !m->addedStrings.empty() || !m->addedMessages.empty();
    if (has && !m->inChain) {
        r.chain.push_back(m);
        m->inChain = true;
    } else if (!has && m->inChain) {
        r.chain.erase(std::remove(r.chain.begin(), r.chain.end(), m), r.chain.end());
        m->inChain = false;
    }
}

// With chain A, B, C and B current the order is B, A, C. The current module is visited even when
// it is not in the chain.
std::vector<const Module*> SearchOrder(Registry& r) {
    std::vector<const Module*> order;
    const Module* current = FromHandle(r, r.current);
    if (current) order.push_back(current);
    for (const Module* m : r.chain)
        if (m != current) order.push_back(m);
    return order;
}

namespace {
// Needs entries sorted by ascending id. With ids 10, 20, 30, a search for 25 stops at 30 and gives
// null; one for 40 ends at last, which must not be read.
template <typename Entry>
const Entry* Search(const Entry* first, size_t count, UINT id) {
    if (!first) return nullptr;
    const Entry* last = first + count;
    const Entry* it = std::lower_bound(first, last, id, [](const Entry& e, UINT v) { return e.id < v; });
    return it != last && it->id == id ? it : nullptr;
}
}  // namespace

// When several tables hold the id, the one registered first wins.
const StringEntry* FindCompiledString(const Module& m, UINT id) {
    for (const ModuleTables* t : m.tables)
        if (const StringEntry* e = Search(t->strings, t->stringCount, id)) return e;
    return nullptr;
}

const MessageEntry* FindCompiledMessage(const Module& m, UINT id) {
    for (const ModuleTables* t : m.tables)
        if (const MessageEntry* e = Search(t->messages, t->messageCount, id)) return e;
    return nullptr;
}

const BinaryEntry* FindCompiledBinary(const Module& m, UINT type, UINT id) {
    for (const ModuleTables* t : m.tables) {
        if (!t->binaries) continue;
        const BinaryEntry* first = t->binaries;
        const BinaryEntry* last = first + t->binaryCount;
        // The entries must be sorted in this same order, by type and then id: (2, 200) comes
        // before (3, 1).
        auto less = [](const BinaryEntry& e, std::pair<UINT, UINT> k) {
            return e.type != k.first ? e.type < k.first : e.id < k.second;
        };
        const BinaryEntry* it = std::lower_bound(first, last, std::make_pair(type, id), less);
        if (it != last && it->type == type && it->id == id) return it;
    }
    return nullptr;
}

}  // namespace detail

using namespace detail;

void RegisterModule(const ModuleTables* tables) {
    if (!tables || !tables->module) return;
    if (tables->layout != kTablesLayout) {
        // Runs while a library loads: nothing can be thrown or shown yet.
        std::fprintf(stderr, "qivplatform: resources of %s (%s) were compiled for another layout; ignored\n",
                     tables->module, tables->source ? tables->source : "?");
        return;
    }
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    Module* m = ByName(r, tables->module, true);
    // Only the pointer is kept, so the tables must stay alive while registered. Registering them
    // twice adds them once.
    if (std::find(m->tables.begin(), m->tables.end(), tables) == m->tables.end()) m->tables.push_back(tables);
    UpdateChain(r, m);
}

void UnregisterModule(const ModuleTables* tables) {
    if (!tables || !tables->module) return;
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    Module* m = ByName(r, tables->module, false);
    if (!m) return;
    // The module itself stays, so its handle remains valid, and entries added at run time still
    // keep it in the chain.
    m->tables.erase(std::remove(m->tables.begin(), m->tables.end(), tables), m->tables.end());
    UpdateChain(r, m);
}

HINSTANCE ModuleHandle(const char* module) {
    if (!module || !*module) return nullptr;
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    // Creates the module if needed, so a handle taken before the module's tables register is the
    // same one afterwards.
    return HandleOf(ByName(r, module, true));
}

std::string ModuleName(HINSTANCE handle) {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    const Module* m = FromHandle(r, handle);
    return m ? m->name : std::string();
}

bool BindModuleHandle(HINSTANCE handle, const char* module) {
    if (!handle || !module || !*module) return false;
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    Module* target = ByName(r, module, true);
    Module* already = FromHandle(r, handle);
    // A handle keeps its first meaning: binding it again to the same module succeeds, to another
    // one fails. This also covers handles that are module addresses.
    if (already) return already == target;
    r.bound[handle] = target;
    return true;
}

std::vector<std::string> ChainModules() {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<std::string> names;
    for (const Module* m : r.chain) names.push_back(m->name);
    return names;
}

HINSTANCE CurrentModule() {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.current;
}

void SetCurrentModule(HINSTANCE handle) {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    // Stored unchecked; SearchOrder resolves it at each lookup, and a handle that stands for no
    // module leaves just the chain.
    r.current = handle;
}

void ResetAddedEntries() {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    for (auto& m : r.modules) {
        m->addedStrings.clear();
        m->addedMessages.clear();
        // Takes out modules that had only added entries; those with compiled tables keep their
        // place.
        UpdateChain(r, m.get());
    }
    r.current = nullptr;
}

}  // namespace plat::res

HINSTANCE AfxGetResourceHandle() { return plat::res::CurrentModule(); }

void AfxSetResourceHandle(HINSTANCE hInstRes) { plat::res::SetCurrentModule(hInstRes); }
