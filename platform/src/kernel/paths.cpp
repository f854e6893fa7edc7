// Paths at the edge between the system's code (Shift-JIS, "\" separators) and
// the file system (UTF-8, "/"), full paths and the current folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "kernel_internal.h"
#include "plat/sjis.h"

namespace plat {

namespace {

// Converts path text in both directions and answers the full-path and current-folder calls with
// it. Towards the file system, separators are changed first, while the text is still Shift-JIS and
// its character lengths can be told; pure ASCII text then skips the encoding step. The
// two-argument conversions report text they cannot convert, while the one-argument ones use the
// lossy converters and return a string in either case. The system-facing calls convert in, work on
// the native form, and convert back just before the result is copied out.
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// "\" becomes "/" wherever it is a character of its own; the second byte of a
// double-byte character is left alone even when it is 0x5C.
std::string SlashSeparators(std::string_view systemPath) {
    std::string out(systemPath);
    size_t pos = 0;
    while (pos < out.size()) {
        size_t len = sjis::CharLength(out, pos);
        // The bytes 5C 95 5C 5C 61 become 2F 95 5C 2F 61: 95 5C is one character of length 2, so
        // the step below passes over its 5C without testing it.
        if (len == 1 && out[pos] == '\\') out[pos] = '/';
        pos += len;
    }
    return out;
}

}  // namespace

bool ToNativePath(std::string_view systemPath, std::string& out) {
    std::string slashed = SlashSeparators(systemPath);
    if (IsAscii(slashed)) {
        out = std::move(slashed);
        return true;
    }
    std::string utf8;
    if (!sjis::ToUtf8(slashed, utf8)) {
        out.clear();
        return false;
    }
    out = std::move(utf8);
    return true;
}

bool FromNativePath(std::string_view nativePath, std::string& out) {
    std::string sjisPath;
    if (IsAscii(nativePath)) {
        sjisPath.assign(nativePath);
    } else if (!sjis::FromUtf8(nativePath, sjisPath)) {
        out.clear();
        return false;
    }
    // "/" (0x2F) is never the second byte of a double-byte character.
    for (char& c : sjisPath)
        if (c == '/') c = '\\';
    out = std::move(sjisPath);
    return true;
}

// The result stays Shift-JIS and just the separators change, so it is not a path to open unless it
// is ASCII.
std::string ShownPath(std::string_view systemPath) { return SlashSeparators(systemPath); }

std::string ToNativePath(std::string_view systemPath) {
    std::string slashed = SlashSeparators(systemPath);
    return IsAscii(slashed) ? slashed : sjis::ToUtf8Lossy(slashed);
}

std::string FromNativePath(std::string_view nativePath) {
    std::string out = IsAscii(nativePath) ? std::string(nativePath) : sjis::FromUtf8Lossy(nativePath);
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

}  // namespace plat

namespace plat::kernel {

bool NativeFromSystem(LPCSTR systemPath, std::string& native) {
    if (systemPath == nullptr || *systemPath == '\0') {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    if (!ToNativePath(systemPath, native)) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    return true;
}

// Trailing separators do not count: "/a/b/" gives "/a". "b" gives ".", and both "/b" and "/" give
// "/".
std::string ParentOf(const std::string& nativePath) {
    std::string p = nativePath;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

DWORD PathError(int err, const std::string& nativePath) {
    // ENOENT does not tell a missing file from a missing folder, so the parent is checked: for
    // "/x/f" with no folder "/x" the result is ERROR_PATH_NOT_FOUND, otherwise the plain
    // translation of ENOENT.
    if (err == ENOENT) {
        struct stat st;
        std::string parent = ParentOf(nativePath);
        if (stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
    }
    return ErrorFromErrno(err);
}

DWORD SetPathError(int err, const std::string& nativePath) {
    DWORD code = PathError(err, nativePath);
    SetLastError(code);
    return code;
}

// Gives the length without the terminator when the text was copied, and the size needed with it
// when not: "\home" returns 5 for a size of 6, and 6 for a size of 5 with the buffer untouched.
DWORD CopyOut(std::string_view text, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
}

mode_t CurrentUmask() {
    // umask can be read only by setting it, which briefly changes it for the whole process. Doing
    // so once means that later changes of the mask are not seen here.
    static const mode_t mask = [] {
        mode_t m = umask(0022);
        umask(m);
        return m;
    }();
    return mask;
}

std::string ProgramFolder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    return ParentOf(std::string(buf, static_cast<size_t>(n)));
}

}  // namespace plat::kernel

using namespace plat::kernel;

namespace {

// Resolves "." and ".." and doubled separators without touching the disk, as
// the window system does; a trailing separator is kept.
std::string NormaliseAbsolute(const std::string& path) {
    // "/a/./b//../c/" collects a and b, loses b to "..", then gains c: the result is "/a/c/". A
    // ".." at the root is dropped, so "/../a" gives "/a".
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        pos = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    if (out.empty()) return "/";
    if (path.size() > 1 && path.back() == '/') out += '/';
    return out;
}

bool CurrentFolder(std::string& native) {
    std::vector<char> buf(PATH_MAX);
    while (getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) {
            plat::SetLastErrorFromErrno();
            return false;
        }
        buf.resize(buf.size() * 2);
    }
    native = buf.data();
    return true;
}

}  // namespace

DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
    // Cleared first, so the failures below and a path ending in a separator leave it null.
    if (lpFilePart) *lpFilePart = nullptr;
    if (lpFileName == nullptr || *lpFileName == '\0') {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string native;
    if (!plat::ToNativePath(lpFileName, native)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    if (native[0] != '/') {
        std::string cwd;
        if (!CurrentFolder(cwd)) return 0;
        native = cwd + "/" + native;
    }
    std::string full;
    if (!plat::FromNativePath(NormaliseAbsolute(native), full)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    DWORD n = CopyOut(full, lpBuffer, nBufferLength);
    // CopyOut returns the exact length only after copying; a buffer that is too small gives one
    // more, and then there is no text in it to point into.
    if (n == full.size() && lpFilePart) {
        size_t sep = plat::sjis::FindLastChar(full, '\\');
        if (sep != std::string::npos && sep + 1 < full.size()) *lpFilePart = lpBuffer + sep + 1;
    }
    return n;
}

DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::string native, sys;
    if (!CurrentFolder(native)) return 0;
    if (!plat::FromNativePath(native, sys)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    return CopyOut(sys, lpBuffer, nBufferLength);
}

BOOL SetCurrentDirectoryA(LPCSTR lpPathName) {
    std::string native;
    if (!NativeFromSystem(lpPathName, native)) return FALSE;
    if (chdir(native.c_str()) != 0) {
        SetPathError(errno, native);
        return FALSE;
    }
    return TRUE;
}
