// Resources of one module as bytes, and the window system's FindResource
// family over the embedded files.
#include "plat/gdi.h"
#include "resources/registry.h"

namespace plat::res {
using namespace detail;

namespace {

Bytes BytesOf(const Module& m, Type type, UINT id) {
    Bytes b;
    if (type == Type::String) {
        auto it = m.addedStrings.find(id);
        if (it != m.addedStrings.end()) {
            b.data = reinterpret_cast<const BYTE*>(it->second.data());
            b.size = it->second.size();
            b.found = true;
        } else if (const StringEntry* e = FindCompiledString(m, id)) {
            b.data = reinterpret_cast<const BYTE*>(e->text);
            b.size = e->length;
            b.found = true;
        }
        return b;
    }
    if (type == Type::Message) {
        auto it = m.addedMessages.find(id);
        if (it != m.addedMessages.end()) {
            b.data = reinterpret_cast<const BYTE*>(it->second.text.data());
            b.size = it->second.text.size();
            b.found = true;
        } else if (const MessageEntry* e = FindCompiledMessage(m, id)) {
            b.data = reinterpret_cast<const BYTE*>(e->text);
            b.size = e->length;
            b.found = true;
        }
        return b;
    }
    if (const BinaryEntry* e = FindCompiledBinary(m, static_cast<UINT>(type), id)) {
        b.data = e->data;
        b.size = e->size;
        b.found = true;
    }
    return b;
}

}  // namespace

Bytes FindResource(const char* module, Type type, UINT id) {
    if (!module) return Bytes{};
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    const Module* m = ByName(r, module, false);
    return m ? BytesOf(*m, type, id) : Bytes{};
}

Bytes FindResource(HINSTANCE module, Type type, UINT id) {
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    const Module* m = FromHandle(r, module);
    return m ? BytesOf(*m, type, id) : Bytes{};
}

}  // namespace plat::res

using namespace plat::res::detail;

HRSRC FindResource(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
    // Resources are numbered; a name given as text is never found.
    if (!IS_INTRESOURCE(lpName) || !IS_INTRESOURCE(lpType)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpName));
    UINT type = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpType));
    Registry& r = Get();
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<const Module*> targets;
    if (const Module* m = FromHandle(r, hModule))
        targets.push_back(m);
    else
        targets = SearchOrder(r);
    for (const Module* m : targets)
        if (const plat::res::BinaryEntry* e = FindCompiledBinary(*m, type, id))
            return reinterpret_cast<HRSRC>(const_cast<plat::res::BinaryEntry*>(e));
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo) {
    if (!hResInfo) return nullptr;
    auto* e = reinterpret_cast<const plat::res::BinaryEntry*>(hResInfo);
    return const_cast<BYTE*>(e->data);
}

LPVOID LockResource(HGLOBAL hResData) { return hResData; }

DWORD SizeofResource(HMODULE, HRSRC hResInfo) {
    if (!hResInfo) return 0;
    return static_cast<DWORD>(reinterpret_cast<const plat::res::BinaryEntry*>(hResInfo)->size);
}

BOOL FreeResource(HGLOBAL) { return FALSE; }

// --- bitmap resources for LoadBitmap --------------------------------------------------
// The drawing layer decodes packed DIBs; a bitmap resource compiled from a
// bitmap file still carries the file's 14-byte header, which is skipped here.
// A null module searches the current module, then the chain, as FindResource.
namespace {

bool LookupBitmapResource(HINSTANCE module, LPCSTR name, const BYTE** data, size_t* size) {
    HRSRC res = ::FindResource(reinterpret_cast<HMODULE>(module), name, RT_BITMAP);
    if (!res) return false;
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, res)));
    size_t length = SizeofResource(nullptr, res);
    if (bytes == nullptr) return false;
    constexpr size_t kFileHeader = 14;
    if (length >= kFileHeader && bytes[0] == 'B' && bytes[1] == 'M') {
        bytes += kFileHeader;
        length -= kFileHeader;
    }
    *data = bytes;
    *size = length;
    return true;
}

// Installed when the platform library loads, so LoadBitmap finds the bitmaps
// of every module registered with the resource layer.
[[maybe_unused]] const bool g_bitmapLookupInstalled = [] {
    plat::gdi::SetBitmapResourceLookup(&LookupBitmapResource);
    return true;
}();

}  // namespace
