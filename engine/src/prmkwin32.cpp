// The SubPrmkCallWin32API family of retrying file operations.
#include "prmkwin32.h"

#include "qiverr.h"
#include "qivlog.h"
#include "qivwin32.h"

const DWORD dwRetryTimes = 100;
const DWORD dwRetryInterval = 50;
const DWORD dwWaitFileReadyRetryTimes = 100;
const DWORD dwWaitFileReadyRetryInterval = 50;

namespace {

void TraceLine(const char* operation, const char* path, DWORD code, int line) {
    PalgObsWriteA(nullptr, KE_TRACE_SOURCE, 1, KE_EV_PRMK, 5, QIVLOG_4BYT, PRMK_MODULE_NUMBER, QIVLOG_STRI,
                  operation, QIVLOG_STRI, path ? path : "", QIVLOG_4BYT, static_cast<int>(code), QIVLOG_4BYT,
                  line);
}

#define PRMK_TRACE(operation, path, code) TraceLine((operation), (path), (code), __LINE__)

// The plain wrapper: try, and on a transient failure trace, pause and try
// again, up to the retry count. Returns true on success; the code of the last
// failure is the last error otherwise.
template <typename Op>
bool Retry(const char* operation, const char* path, Op op) {
    DWORD code = NO_ERROR;
    for (DWORD attempt = 0; attempt < dwRetryTimes; ++attempt) {
        if (op()) return true;
        code = GetLastError();
        if (!QivIsTransientError(code)) break;
        PRMK_TRACE(operation, path, code);
        Sleep(dwRetryInterval);
    }
    SetLastError(code);
    return false;
}

}  // namespace

void* SubPrmkCallWin32API_malloc(size_t size) {
    DWORD code = NO_ERROR;
    for (DWORD attempt = 0; attempt < dwRetryTimes; ++attempt) {
        HLOCAL block = LocalAlloc(LMEM_FIXED, size ? size : 1);
        if (block) return block;
        code = GetLastError();
        PRMK_TRACE("LocalAlloc", nullptr, code);
        Sleep(dwRetryInterval);
    }
    SetLastError(code);
    return nullptr;
}

void SubPrmkCallWin32API_free(void* block) {
    if (!block) return;
    if (LocalFree(block) != nullptr) PRMK_TRACE("LocalFree", nullptr, GetLastError());
}

HANDLE SubPrmkCallWin32API_CreateFile(const char* path, DWORD access, DWORD share, DWORD disposition,
                                      DWORD attributes) {
    HANDLE h = INVALID_HANDLE_VALUE;
    Retry("CreateFile", path, [&] {
        h = CreateFileA(path, access, share, nullptr, disposition, attributes, nullptr);
        return h != INVALID_HANDLE_VALUE;
    });
    return h;
}

BOOL SubPrmkCallWin32API_DeleteFile(const char* path) {
    return Retry("DeleteFile", path, [&] { return DeleteFileA(path) != FALSE; }) ? TRUE : FALSE;
}

BOOL SubPrmkCallWin32API_CopyFile(const char* from, const char* to, BOOL failIfExists) {
    DWORD code = NO_ERROR;
    for (DWORD attempt = 0; attempt < dwRetryTimes; ++attempt) {
        if (CopyFileA(from, to, failIfExists)) {
            if (SubPrmkCallWin32API_WaitFileReady(to)) return TRUE;
            code = GetLastError();
            PRMK_TRACE("WaitFileReady", to, code);
            if (!DeleteFileA(to)) PRMK_TRACE("DeleteFile", to, GetLastError());
            SetLastError(code);
            return FALSE;
        }
        code = GetLastError();
        if (!QivIsTransientError(code)) break;
        PRMK_TRACE("CopyFile", from, code);
        PRMK_TRACE("CopyFile", to, code);
        Sleep(dwRetryInterval);
    }
    SetLastError(code);
    return FALSE;
}

DWORD SubPrmkCallWin32API_GetFileAttributes(const char* path) {
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    Retry("GetFileAttributes", path, [&] {
        attributes = GetFileAttributesA(path);
        return attributes != INVALID_FILE_ATTRIBUTES;
    });
    return attributes;
}

long SubPrmkCallWin32API_GetFileSize(const char* path) {
    HANDLE h = SubPrmkCallWin32API_CreateFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (h == INVALID_HANDLE_VALUE) return -1;
    DWORD size = GetFileSize(h, nullptr);
    DWORD code = size == INVALID_FILE_SIZE ? GetLastError() : NO_ERROR;
    if (!CloseHandle(h)) PRMK_TRACE("CloseHandle", path, GetLastError());
    SetLastError(code);
    if (size == INVALID_FILE_SIZE) {
        PRMK_TRACE("GetFileSize", path, code);
        return -1;
    }
    return static_cast<long>(size);
}

BOOL SubPrmkCallWin32API_WaitFileReady(const char* path) {
    DWORD code = NO_ERROR;
    for (DWORD attempt = 0; attempt < dwWaitFileReadyRetryTimes; ++attempt) {
        if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return TRUE;
        code = GetLastError();
        if (!QivIsTransientError(code) && code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) break;
        if (attempt % 16 == 0) PRMK_TRACE("WaitFileReady", path, code);
        Sleep(dwWaitFileReadyRetryInterval);
    }
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) code = 1450;
    SetLastError(code);
    return FALSE;
}
