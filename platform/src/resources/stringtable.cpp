// String and message tables: lookups through the chain or in one module, and
// entries added at run time.
#include <cstring>

#include "plat/sjis.h"
#include "resources/registry.h"

namespace plat::res {
using namespace detail;

namespace {

bool StringOf(const Module& m, UINT id, std::string& out) {
    auto it = m.addedStrings.find(id);
    if (it != m.addedStrings.end()) {
        out = it->second;
        return true;
    }
    if (const StringEntry* e = FindCompiledString(m, id)) {
        out.assign(e->text, e->length);
        return true;
    }
    return false;
}

bool MessageOf(const Module& m, UINT id, MessageText& out) {
    auto it = m.addedMessages.find(id);
    if (it != m.addedMessages.end()) {
        out = it->second;
        return true;
    }
    if (const MessageEntry* e = FindCompiledMessage(m, id)) {
        out.text.assign(e->text, e->length);
        out.style = e->style;
        out.caption.assign(e->caption ? e->caption : "", e->caption ? e->captionLength : 0);
        out.helpId = e->helpId;
        return true;
    }
    return false;
}

// The modules a lookup with a handle visits: that module alone when the
// handle stands for one, else (null, or a handle such as the program's own
// instance that stands for no module) the current module and the chain.
std::vector<const Module*> Targets(Registry& r, HINSTANCE h) {
    if (const Module* m = FromHandle(r, h)) return {m};
    return SearchOrder(r);
}

}  // namespace

bool LoadStringEntry(UINT id, std::string& out) { return LoadStringEntry(nullptr, id, out); }

bool LoadStringEntry(HINSTANCE module, UINT id, std::string& out) {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    for (const Module* m : Targets(r, module))
        if (StringOf(*m, id, out)) return true;
    return false;
}

void AddStringEntry(const char* module, UINT id, std::string text) {
    if (!module || !*module) return;
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    Module* m = ByName(r, module, true);
    m->addedStrings[id] = std::move(text);
    UpdateChain(r, m);
}

bool LoadMessageEntry(UINT id, MessageText& out) { return LoadMessageEntry(nullptr, id, out); }

bool LoadMessageEntry(HINSTANCE module, UINT id, MessageText& out) {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    for (const Module* m : Targets(r, module))
        if (MessageOf(*m, id, out)) return true;
    return false;
}

void AddMessageEntry(const char* module, UINT id, MessageText message) {
    if (!module || !*module) return;
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    Module* m = ByName(r, module, true);
    m->addedMessages[id] = std::move(message);
    UpdateChain(r, m);
}

}  // namespace plat::res

int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
    if (lpBuffer == nullptr || cchBufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string text;
    if (!plat::res::LoadStringEntry(hInstance, uID, text)) {
        lpBuffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // The text ends at an embedded NUL, as a C string would; a cut never
    // splits a double-byte character.
    std::string_view s(text.data(), std::strlen(text.c_str()));
    size_t n = plat::sjis::CutLength(s, static_cast<size_t>(cchBufferMax) - 1);
    std::memcpy(lpBuffer, s.data(), n);
    lpBuffer[n] = '\0';
    return static_cast<int>(n);
}
