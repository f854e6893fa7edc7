// Kefralloc and Kefrfree: the engine's allocator.
#include "qivalloc.h"

#include <cstring>

#include "plat/kernel.h"
#include "qiverr.h"
#include "qivwin32.h"

// Process-wide settings of the allocator.
DWORD dwFrRetryTimes = QIV_RETRY_TIMES;
DWORD dwFrRetryInterval = QIV_RETRY_INTERVAL;

namespace {

void* SystemAlloc(size_t size, DWORD* error) {
    void* block = GlobalAlloc(GPTR, size);
    if (!block) *error = GetLastError() ? GetLastError() : static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

ke::SysAlloc g_sysAlloc = SystemAlloc;

// The trace of a failed attempt: the system error, the function and the line.
void AllocTrace(DWORD error, const char* function, int line) {
    PalgObsWriteA(nullptr, KE_TRACE_SOURCE, 1, KE_EV_MEMERR, 3, QIVLOG_4BYT, static_cast<int>(error),
                  QIVLOG_STRI, function, QIVLOG_4BYT, line);
}

// The allocator retries the shortages of memory and system resources, never
// a sharing violation.
bool IsAllocTransient(DWORD code) { return code != ERROR_SHARING_VIOLATION && QivIsTransientError(code); }

}  // namespace

void* Kefralloc(size_t size) {
    for (DWORD attempt = 0; attempt < dwFrRetryTimes; ++attempt) {
        DWORD error = 0;
        void* block = g_sysAlloc(size ? size : 1, &error);
        if (block) {
            std::memset(block, 0, size ? size : 1);
            return block;
        }
        AllocTrace(error, "Kefralloc", __LINE__);
        SetLastError(error);
        if (!IsAllocTransient(error)) break;
        if (attempt + 1 < dwFrRetryTimes) Sleep(dwFrRetryInterval);
    }
    return nullptr;
}

int Kefrfree(void* block) {
    if (!block) return 0;
    if (GlobalFree(block) != nullptr) {
        AllocTrace(GetLastError(), "Kefrfree", __LINE__);
        return -1;
    }
    return 0;
}

char* KeStrDup(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(Kefralloc(n + 1));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

namespace ke {
void SetSysAllocForTest(SysAlloc alloc) { g_sysAlloc = alloc ? alloc : SystemAlloc; }
}  // namespace ke
