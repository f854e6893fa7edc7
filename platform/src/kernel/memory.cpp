// The global and local memory block calls over blocks this layer owns. A
// fixed block's handle is its address; a movable block has a token handle and
// its address is only valid between GlobalLock and GlobalUnlock (GlobalReAlloc
// may move an unlocked block).
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "kernel_internal.h"

using namespace plat::kernel;

namespace {

struct Block {
    void* data = nullptr;
    size_t size = 0;
    bool movable = false;
    UINT flags = 0;
    unsigned locks = 0;
};

struct Blocks {
    std::mutex mutex;
    std::unordered_map<uintptr_t, Block> byHandle;
};

Blocks& blocks() {
    static Blocks* b = new Blocks;
    return *b;
}

// calloc, so that every block starts zero-filled; at least one byte, so
// that a fixed block of size 0 still has an address of its own.
void* AllocateZeroed(size_t bytes) { return std::calloc(bytes ? bytes : 1, 1); }

Block* Find(Blocks& b, HGLOBAL h) {
    auto it = b.byHandle.find(reinterpret_cast<uintptr_t>(h));
    return it == b.byHandle.end() ? nullptr : &it->second;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
    void* data = AllocateZeroed(dwBytes);
    if (data == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Block block;
    block.data = data;
    block.size = dwBytes;
    block.movable = (uFlags & GMEM_MOVEABLE) != 0;
    block.flags = uFlags & (GMEM_DDESHARE | GMEM_DISCARDABLE);
    uintptr_t handle = block.movable ? NewToken() : reinterpret_cast<uintptr_t>(data);
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.byHandle[handle] = block;
    return reinterpret_cast<HGLOBAL>(handle);
}

HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    Block* block = Find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (uFlags & GMEM_MODIFY) {
        block->flags = uFlags & (GMEM_DDESHARE | GMEM_DISCARDABLE);
        return hMem;
    }
    if (dwBytes <= block->size) {
        // Shrinking keeps the address; the freed tail reads as zero if it grows again.
        std::memset(static_cast<char*>(block->data) + dwBytes, 0, block->size - dwBytes);
        block->size = dwBytes;
        return hMem;
    }
    // Growing may move the bytes: a fixed block only when the caller allows it,
    // a movable one only while it is not locked.
    bool mayMove =
        block->movable ? (block->locks == 0 || (uFlags & GMEM_MOVEABLE)) : (uFlags & GMEM_MOVEABLE);
    if (!mayMove) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* data = AllocateZeroed(dwBytes);
    if (data == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::memcpy(data, block->data, block->size);
    std::free(block->data);
    block->data = data;
    block->size = dwBytes;
    if (block->movable) return hMem;
    Block moved = *block;
    b.byHandle.erase(reinterpret_cast<uintptr_t>(hMem));
    b.byHandle[reinterpret_cast<uintptr_t>(data)] = moved;
    return reinterpret_cast<HGLOBAL>(data);
}

LPVOID GlobalLock(HGLOBAL hMem) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    Block* block = Find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (block->movable && block->locks < GMEM_LOCKCOUNT) ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL hMem) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    Block* block = Find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!block->movable) return TRUE;
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    --block->locks;
    if (block->locks == 0) {
        SetLastError(NO_ERROR);
        return FALSE;
    }
    return TRUE;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
    if (hMem == nullptr) return nullptr;
    void* data = nullptr;
    {
        Blocks& b = blocks();
        std::lock_guard<std::mutex> lock(b.mutex);
        auto it = b.byHandle.find(reinterpret_cast<uintptr_t>(hMem));
        if (it == b.byHandle.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return hMem;
        }
        data = it->second.data;
        b.byHandle.erase(it);
    }
    std::free(data);
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL hMem) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    Block* block = Find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return block->size;
}

UINT GlobalFlags(HGLOBAL hMem) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    Block* block = Find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return GMEM_INVALID_HANDLE;
    }
    return block->flags | block->locks;
}

HGLOBAL GlobalHandle(LPCVOID pMem) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> lock(b.mutex);
    for (const auto& [handle, block] : b.byHandle)
        if (block.data == pMem) return reinterpret_cast<HGLOBAL>(handle);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes) { return GlobalAlloc(uFlags, uBytes); }
HLOCAL LocalReAlloc(HLOCAL hMem, SIZE_T uBytes, UINT uFlags) { return GlobalReAlloc(hMem, uBytes, uFlags); }
LPVOID LocalLock(HLOCAL hMem) { return GlobalLock(hMem); }
BOOL LocalUnlock(HLOCAL hMem) { return GlobalUnlock(hMem); }
HLOCAL LocalFree(HLOCAL hMem) { return GlobalFree(hMem); }
SIZE_T LocalSize(HLOCAL hMem) { return GlobalSize(hMem); }
