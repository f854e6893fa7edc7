// FindFirstFile / FindNextFile over a folder listing taken when the search
// starts, with the window system's wildcards.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "kernel_internal.h"
#include "plat/sjis.h"

using namespace plat::kernel;
namespace sjis = plat::sjis;

namespace {

// Answers a folder search from a snapshot: FindFirstFileA splits the path into folder and pattern,
// collects the matching entries with their attributes, sorts them and hands out the first. The
// list lives in an object behind the returned handle, from which FindNextFileA takes one entry per
// call until FindClose releases it. Files made or deleted in between do not alter a running
// search. Names are compared and returned in Shift-JIS, while the file system is asked with native
// ones.
struct FoundEntry {
    std::string name;  // Shift-JIS
    FileInfo info;
};

class FindObject : public KernelObject {
public:
    std::vector<FoundEntry> entries;
    // Index of the entry FindNextFileA hands out next; equal to the size when the search is
    // exhausted.
    size_t next = 0;
};

// For single-byte characters only: the second byte of a Shift-JIS pair can have the value of a
// letter, and folding it would make different characters equal.
unsigned char Fold(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

// "*" matches any run of characters, "?" one character (one or two bytes);
// ASCII letters match either case. Works on Shift-JIS characters.
bool Match(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    // Where to resume after a mismatch: the pattern just past the latest "*", and the start of the
    // text tried after it. With "*ab" and "aab" the first try fails at the second "a"; the star
    // then takes one character and "ab" matches.
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
            continue;
        }
        size_t plen = sjis::CharLength(pattern, p);
        size_t nlen = sjis::CharLength(name, n);
        if (p < pattern.size()) {
            // "?" advances one byte in the pattern but a whole character in the name.
            bool same = pattern[p] == '?' ||
                        (plen == nlen && (plen == 2 ? pattern.substr(p, 2) == name.substr(n, 2)
                                                    : Fold(static_cast<unsigned char>(pattern[p])) ==
                                                          Fold(static_cast<unsigned char>(name[n]))));
            if (same) {
                p += plen;
                n += nlen;
                continue;
            }
        }
        if (starP == std::string_view::npos) return false;
        p = starP;
        // The star grows by a whole character, so no try begins in the middle of a pair.
        n = starN + sjis::CharLength(name, starN);
        starN = n;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Only stars may be left over: "a*" matches "a", "a?" does not.
    return p == pattern.size();
}

// The window system's extras: "*.*" is everything, "name.*" also matches a
// name without an extension, and "*." matches names without one.
bool MatchName(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*" || pattern == "*") return true;
    bool noDot = sjis::FindChar(name, '.') == std::string_view::npos;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && noDot &&
        Match(pattern.substr(0, pattern.size() - 2), name))
        return true;
    // "abc*." finds "abc1" but not "abc.1". The folder names "." and ".." are compared as they
    // stand.
    if (!pattern.empty() && pattern.back() == '.' && pattern != "." && pattern != "..")
        return noDot && Match(pattern.substr(0, pattern.size() - 1), name);
    return Match(pattern, name);
}

void Fill(const FoundEntry& e, LPWIN32_FIND_DATAA out) {
    std::memset(out, 0, sizeof *out);
    out->dwFileAttributes = e.info.attributes;
    out->ftCreationTime = e.info.creation;
    out->ftLastAccessTime = e.info.lastAccess;
    out->ftLastWriteTime = e.info.lastWrite;
    out->nFileSizeHigh = static_cast<DWORD>(e.info.size >> 32);
    out->nFileSizeLow = static_cast<DWORD>(e.info.size & 0xFFFFFFFFu);
    // The cleared buffer supplies the closing NUL; the name fits because longer ones were dropped
    // when the list was built.
    std::memcpy(out->cFileName, e.name.data(), e.name.size());
}

// A plain byte search is enough, as second bytes in Shift-JIS start at 0x40, above both "*" and
// "?".
bool HasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

}  // namespace

HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
    if (lpFindFileData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string native;
    if (!NativeFromSystem(lpFileName, native)) return INVALID_HANDLE_VALUE;
    size_t slash = native.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    std::string nativePattern = slash == std::string::npos ? native : native.substr(slash + 1);
    if (nativePattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string pattern;
    if (!plat::FromNativePath(nativePattern, pattern)) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }

    auto find = std::make_shared<FindObject>();
    auto add = [&](const std::string& nativeName) {
        FoundEntry e;
        // An entry whose name cannot be converted or is too long for the result is left out,
        // without failing the search.
        if (!plat::FromNativePath(nativeName, e.name) || e.name.size() >= MAX_PATH) return;
        std::string full = (folder == "/" ? "" : folder) + "/" + nativeName;
        if (!QueryFileInfo(full, e.info)) return;  // a dangling link or a vanished entry
        find->entries.push_back(std::move(e));
    };

    if (!HasWildcards(pattern)) {
        struct stat st;
        // Asked here for the sake of the error code, since add drops a missing file silently.
        if (stat(native.c_str(), &st) != 0) {
            SetPathError(errno, native);
            return INVALID_HANDLE_VALUE;
        }
        add(nativePattern);
    } else {
        DIR* dir = opendir(folder.c_str());
        if (dir == nullptr) {
            int err = errno;
            SetLastError(err == ENOENT || err == ENOTDIR ? ERROR_PATH_NOT_FOUND : plat::ErrorFromErrno(err));
            return INVALID_HANDLE_VALUE;
        }
        while (struct dirent* d = readdir(dir)) {
            std::string sysName;
            if (!plat::FromNativePath(d->d_name, sysName)) continue;
            // readdir also returns "." and "..", so "*" lists them too.
            if (MatchName(pattern, sysName)) add(d->d_name);
        }
        closedir(dir);
        // readdir gives no particular order. Names that differ only in case are ranked by their
        // bytes, which keeps the order fixed.
        std::sort(find->entries.begin(), find->entries.end(), [](const FoundEntry& a, const FoundEntry& b) {
            int c = sjis::CompareNoCase(a.name, b.name);
            return c != 0 ? c < 0 : a.name < b.name;
        });
    }
    if (find->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    Fill(find->entries[0], lpFindFileData);
    find->next = 1;
    // The handle is made last, so a failed search leaves nothing to close.
    return RegisterObject(find);
}

BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
    auto find = Lookup<FindObject>(hFindFile);
    if (!find || lpFindFileData == nullptr) {
        SetLastError(find ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The position stays at the end, so further calls give the same answer.
    if (find->next >= find->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    Fill(find->entries[find->next++], lpFindFileData);
    return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
    // CloseHandle takes handles of any kind; this test keeps FindClose from closing, say, a file.
    if (!Lookup<FindObject>(hFindFile)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return CloseHandle(hFindFile);
}
