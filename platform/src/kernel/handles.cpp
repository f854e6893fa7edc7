// The handle table: tokens for the objects the layer owns, so that a closed or
// forged handle is reported as ERROR_INVALID_HANDLE instead of being followed.
#include <atomic>
#include <unordered_map>

#include "kernel_internal.h"

namespace plat::kernel {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<uintptr_t, std::shared_ptr<KernelObject>> objects;
};

Table& table() {
    static Table* t = new Table;  // outlives every static destructor that closes handles
    return *t;
}

}  // namespace

DWORD KernelObject::Wait(DWORD) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
}

uintptr_t NewToken() {
    // Tokens are 2 modulo 16: never a null pointer, never INVALID_HANDLE_VALUE
    // and never the 16-byte aligned address of a fixed memory block.
    static std::atomic<uintptr_t> next{0x1000};
    return (next.fetch_add(1) << 4) | 0x2;
}

HANDLE RegisterObject(std::shared_ptr<KernelObject> object) {
    uintptr_t token = NewToken();
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.objects.emplace(token, std::move(object));
    return reinterpret_cast<HANDLE>(token);
}

std::shared_ptr<KernelObject> LookupObject(HANDLE handle) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == t.objects.end()) return nullptr;
    return it->second;
}

bool ReleaseHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> doomed;  // destroyed outside the lock
    Table& t = table();
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
        if (it == t.objects.end()) return false;
        doomed = std::move(it->second);
        t.objects.erase(it);
    }
    return true;
}

}  // namespace plat::kernel

BOOL CloseHandle(HANDLE hObject) {
    if (!plat::kernel::ReleaseHandle(hObject)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
