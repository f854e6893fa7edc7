// Temporary files: the process's private folder, temporary names, and files
// made beside a target for atomic replacement.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>

#include "kernel_internal.h"
#include "plat/sjis.h"

namespace plat {

namespace {

std::string g_privateFolder;
pid_t g_privateFolderOwner = 0;
std::atomic<bool> g_privateFolderMade{false};  // g_privateFolder is set and stays

void RemovePrivateFolder() {
    // A child that inherited the name (after fork) must not remove it.
    if (g_privateFolder.empty() || getpid() != g_privateFolderOwner) return;
    std::error_code ec;
    std::filesystem::remove_all(g_privateFolder, ec);
}

}  // namespace

const std::string& PrivateTempFolder() {
    static std::once_flag once;
    std::call_once(once, [] {
        const char* base = std::getenv("TMPDIR");
        std::string folder = kernel::MakePrivateFolder(base && *base ? base : "/tmp");
        if (folder.empty()) return;
        g_privateFolder = folder;
        g_privateFolderOwner = getpid();
        g_privateFolderMade.store(true, std::memory_order_release);
        std::atexit(RemovePrivateFolder);
    });
    return g_privateFolder;
}

bool InPrivateTempFolder(const std::string& nativePath) {
    // Asks without making the folder: a path can only be in it once it is made.
    if (!g_privateFolderMade.load(std::memory_order_acquire)) return false;
    const std::string& folder = g_privateFolder;
    return nativePath.size() > folder.size() + 1 && nativePath.compare(0, folder.size(), folder) == 0 &&
           nativePath[folder.size()] == '/';
}

}  // namespace plat

namespace plat::kernel {

namespace {

// The process number that a temporary's name holds: the decimal digits of
// `digits`; 0 when they are not one.
pid_t OwnerOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return 0;
    pid_t pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// True when no process of that number runs any more (one of another user
// that runs answers EPERM, and counts as running).
bool ProcessGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// Calls fn(name) for every entry of a folder whose name is
// "<prefix><pid><separator>" followed by exactly six characters, where the
// process is gone and the entry is the caller's own.
template <typename Fn>
void ForEachAbandoned(const std::string& folder, std::string_view prefix, char separator, Fn fn) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    const uid_t me = geteuid();
    while (const dirent* e = readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name.size() < prefix.size() + 8 || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view rest = name.substr(prefix.size());
        const size_t sep = rest.find(separator);
        if (sep == std::string_view::npos || rest.size() - sep - 1 != 6) continue;
        struct stat st;
        if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != me) continue;
        if (ProcessGone(OwnerOf(rest.substr(0, sep)))) fn(dirfd(dir), std::string(name), st);
    }
    closedir(dir);
}

std::string TempPrefixBeside(const std::string& targetNativePath) {
    std::string base = targetNativePath.substr(targetNativePath.rfind('/') + 1);
    if (base.size() > 200) base.resize(200);  // keep the name within NAME_MAX
    return "." + base + ".";
}

}  // namespace

void RemoveAbandonedPrivateFolders(const std::string& base) {
    ForEachAbandoned(base, "qiv-", '-', [&](int, const std::string& name, const struct stat& st) {
        if (!S_ISDIR(st.st_mode)) return;
        std::error_code ec;  // remove_all removes links inside, never what they name
        std::filesystem::remove_all(base + "/" + name, ec);
    });
}

std::string MakePrivateFolder(const std::string& base) {
    RemoveAbandonedPrivateFolders(base);
    std::string templ = base + "/qiv-" + std::to_string(getpid()) + "-XXXXXX";
    if (mkdtemp(templ.data()) == nullptr) return {};  // mkdtemp makes it 0700
    return templ;
}

void RemoveAbandonedTempsBeside(const std::string& targetNativePath) {
    ForEachAbandoned(ParentOf(targetNativePath), TempPrefixBeside(targetNativePath), '.',
                     [](int dirFd, const std::string& name, const struct stat& st) {
                         // A link is removed itself, never what it names.
                         if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) unlinkat(dirFd, name.c_str(), 0);
                     });
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int CreateTempBeside(const std::string& targetNativePath, std::string& tempPath) {
    RemoveAbandonedTempsBeside(targetNativePath);
    std::string dir = ParentOf(targetNativePath);
    tempPath = (dir == "/" ? "" : dir) + "/" + TempPrefixBeside(targetNativePath) + std::to_string(getpid()) +
               ".XXXXXX";
    int fd = mkostemp(tempPath.data(), O_CLOEXEC);  // exclusive, mode 0600
    if (fd < 0) tempPath.clear();
    return fd;
}

void SyncFile(const std::string& nativePath) {
    int fd = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void SyncParentFolder(const std::string& nativePath) {
    if (!NeedsDurability(nativePath)) return;
    int dfd = open(ParentOf(nativePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    fsync(dfd);
    close(dfd);
}

}  // namespace plat::kernel

using namespace plat::kernel;

namespace {

bool IsDirectory(const std::string& native) {
    struct stat st;
    return stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder named by TMP or TEMP, native, when one is set and exists.
std::string TempFolderFromEnvironment() {
    for (const char* name : {"TMP", "TEMP"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // The value is UTF-8 here; the system may have written "\" separators,
        // and in UTF-8 every 0x5C byte is a real backslash.
        std::string native = value;
        for (char& c : native)
            if (c == '\\') c = '/';
        if (IsDirectory(native)) return native;
    }
    return {};
}

}  // namespace

DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::string native = TempFolderFromEnvironment();
    if (native.empty()) native = plat::PrivateTempFolder();
    if (native.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    std::string sys;
    if (!plat::FromNativePath(native, sys)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    if (!plat::sjis::EndsWithChar(sys, '\\')) sys += '\\';
    return CopyOut(sys, lpBuffer, nBufferLength);
}

UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName) {
    if (lpTempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string folder = lpPathName && *lpPathName ? lpPathName : ".";
    std::string nativeFolder;
    if (!NativeFromSystem(folder.c_str(), nativeFolder)) return 0;
    if (!IsDirectory(nativeFolder)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    std::string prefix = lpPrefixString ? lpPrefixString : "";
    prefix.resize(plat::sjis::BytesOfChars(prefix, 3));
    if (!plat::sjis::EndsWithChar(folder, '\\') && !plat::sjis::EndsWithChar(folder, '/')) folder += '\\';

    auto formName = [&](UINT number) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", number);
        return folder + prefix + hex + ".TMP";
    };
    if (formName(0xFFFF).size() >= MAX_PATH) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
    }

    if (uUnique != 0) {
        uUnique &= 0xFFFF;
        if (uUnique == 0) uUnique = 1;
        std::string name = formName(uUnique);
        CopyOut(name, lpTempFileName, MAX_PATH);
        return uUnique;
    }

    static std::mutex seedMutex;
    static std::minstd_rand rng(static_cast<unsigned>(time(nullptr)) ^ static_cast<unsigned>(getpid()));
    UINT number;
    {
        std::lock_guard<std::mutex> lock(seedMutex);
        number = static_cast<UINT>(rng() & 0xFFFF);
    }
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        number = (number & 0xFFFF) == 0 ? 1 : (number & 0xFFFF);
        std::string name = formName(number);
        std::string native;
        if (!NativeFromSystem(name.c_str(), native)) return 0;
        int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            CopyOut(name, lpTempFileName, MAX_PATH);
            return number;
        }
        if (errno != EEXIST) {
            SetPathError(errno, native);
            return 0;
        }
        ++number;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}
