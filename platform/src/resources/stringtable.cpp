// String tables of the registered modules.
#include <map>
#include <mutex>
#include <vector>

#include "plat/resource.h"

namespace plat::res {
namespace {
struct Module {
    std::string name;
    std::map<UINT, std::string> strings;
};
std::mutex g_lock;
std::vector<Module>& Modules() {
    static std::vector<Module> modules;
    return modules;
}
}  // namespace

void AddStringEntry(const char* module, UINT id, std::string text) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto& modules = Modules();
    for (auto& m : modules) {
        if (m.name == module) {
            m.strings[id] = std::move(text);
            return;
        }
    }
    modules.push_back(Module{module, {{id, std::move(text)}}});
}

bool LoadStringEntry(UINT id, std::string& out) {
    std::lock_guard<std::mutex> guard(g_lock);
    for (const auto& m : Modules()) {
        auto it = m.strings.find(id);
        if (it != m.strings.end()) {
            out = it->second;
            return true;
        }
    }
    return false;
}

}  // namespace plat::res
