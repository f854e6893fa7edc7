// File and registry access through the platform layer, so that share modes
// of other openers hold and paths are converted at one edge.
#include "sysio.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "plat/types.h"
#include "qivscript.h"

namespace qivscript {
namespace {

// Reads whole files, replaces them and builds the path of the installation settings, giving the
// library's error numbers for system failures. The code of a failed file call is fetched at once
// and mapped by ErrorFromSystem, so no other system call may come in between. FileHandle closes
// the file on whichever return is taken; the error number is computed before its destructor runs,
// so CloseHandle cannot disturb it. SettingsFilePath does not look whether the file exists, which
// shows only when it is opened.
struct FileHandle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~FileHandle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

int LastSystemError() { return ErrorFromSystem(GetLastError()); }

}  // namespace

int ErrorFromSystem(unsigned long code) {
    switch (code) {
    case ERROR_SUCCESS: return QIVSCR_ERR_NONE;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return QIVSCR_ERR_NOTFOUND;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return QIVSCR_ERR_SHARING;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return QIVSCR_ERR_ACCESS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return QIVSCR_ERR_MEMORY;
    case ERROR_TOO_MANY_OPEN_FILES: return QIVSCR_ERR_HANDLES;
    case ERROR_DISK_FULL: return QIVSCR_ERR_DISKFULL;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_PARAMETER: return QIVSCR_ERR_PARAM;
    default: return QIVSCR_ERR_FILE;
    }
}

int ReadWholeFile(const std::string& path, size_t maxBytes, std::string& out) {
    out.clear();
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastSystemError();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return QIVSCR_ERR_FILE;

    FileHandle file;
    file.h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.h == INVALID_HANDLE_VALUE) return LastSystemError();
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.h, &size)) return LastSystemError();
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        return QIVSCR_ERR_DAMAGED;
    }
    try {
        out.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        return QIVSCR_ERR_MEMORY;
    }
    size_t done = 0;
    while (done < out.size()) {
        DWORD got = 0;
        // Pieces of at most 1 MiB keep the count within a DWORD: a file of 2.5 MiB takes reads of
        // 1048576, 1048576 and 524288 bytes.
        DWORD want = static_cast<DWORD>(std::min<size_t>(out.size() - done, 1u << 20));
        if (!ReadFile(file.h, out.data() + done, want, &got, nullptr)) return LastSystemError();
        if (got == 0) break;  // the file shrank while it was read
        done += got;
    }
    // A file that shrank counts as read, with the bytes that were left; after an error, out must
    // not be used.
    out.resize(done);
    return QIVSCR_ERR_NONE;
}

int ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    return plat::ReplaceFileAtomically(path.c_str(), bytes) ? QIVSCR_ERR_NONE : LastSystemError();
}

int SettingsFilePath(std::string& path) {
    path.clear();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return QIVSCR_ERR_NOTFOUND;
    }
    char folder[MAX_PATH + 1] = {};
    // One byte less than the buffer, so the last byte stays zero even if the stored text has no
    // terminator. A longer value fails the query and counts as not found.
    DWORD size = MAX_PATH;
    DWORD type = 0;
    LONG rc = RegQueryValueExA(key, "InstallPath", nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_SZ) return QIVSCR_ERR_NOTFOUND;
    path.assign(folder, strnlen(folder, MAX_PATH));
    if (path.empty()) return QIVSCR_ERR_NOTFOUND;
    // In Shift-JIS the byte 0x5C can be the second half of a character, as in 0x95 0x5C, so a
    // plain look at the last byte could miss a needed separator.
    if (!plat::sjis::EndsWithChar(path, '\\') && !plat::sjis::EndsWithChar(path, '/')) path += '\\';
    path += "config.qiv";
    return QIVSCR_ERR_NONE;
}

}  // namespace qivscript
