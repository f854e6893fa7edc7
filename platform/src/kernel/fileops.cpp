// Operations on files and folders by name: delete, copy, move, folders,
// attributes and free disk space.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "kernel_internal.h"

namespace plat::kernel {

// Carries out the window system's by-name file calls with POSIX ones. An entry point turns the
// caller's name into a native path, looks at it with stat or lstat, applies the read-only and
// sharing rules that POSIX leaves out, then acts; a failure leaves its reason in the last error.
// Copies are built in a temporary file beside the target and take its name only when complete, and
// MoveFileExA falls back on the same copy between file systems. Attributes are not stored: they
// are worked out from the mode bits and the name.
DWORD AttributesFor(mode_t mode, std::string_view nativeName) {
    DWORD attributes = 0;
    if (S_ISDIR(mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else
        attributes |= FILE_ATTRIBUTE_ARCHIVE;
    if (IsReadOnlyMode(mode)) attributes |= FILE_ATTRIBUTE_READONLY;
    size_t slash = nativeName.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? nativeName : nativeName.substr(slash + 1);
    // Only the last part of the path counts: "/home/.cfg/a.txt" is not hidden, "/home/.cfg" is.
    // The size test leaves out "." itself.
    if (base.size() > 1 && base[0] == '.' && base != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

bool QueryFileInfo(const std::string& nativePath, FileInfo& info) {
    struct statx stx;
    // On failure info is left untouched and errno is still that of statx, which
    // GetFileAttributesExA reads.
    if (statx(AT_FDCWD, nativePath.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) return false;
    auto conv = [](const struct statx_timestamp& t) { return plat::FileTimeFromUnix(t.tv_sec, t.tv_nsec); };
    info.mode = stx.stx_mode;
    info.size = stx.stx_size;
    info.attributes = AttributesFor(stx.stx_mode, nativePath);
    // Not every file system records a creation time; the returned mask tells, and the last write
    // time stands in where it is absent.
    info.creation = conv((stx.stx_mask & STATX_BTIME) ? stx.stx_btime : stx.stx_mtime);
    info.lastAccess = conv(stx.stx_atime);
    info.lastWrite = conv(stx.stx_mtime);
    return true;
}

namespace {

// The file a symbolic link points at, so that a copy or save replaces the
// file and keeps the link.
std::string ResolveLink(const std::string& native) {
    struct stat st;
    if (lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return native;
    char* real = realpath(native.c_str(), nullptr);
    // A link that leads nowhere cannot be resolved, so its own name is returned, as for a plain
    // file or a missing one.
    if (real == nullptr) return native;
    std::string out = real;
    std::free(real);
    return out;
}

// Copies from the current position of in to its end. On false, errno is that of the failed read or
// write, for CopyNative to report.
bool CopyBytes(int in, int out) {
    char buf[65536];
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        // A signal that arrives before any data is no error; the read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(out, buf, static_cast<size_t>(n))) return false;
    }
}

// Checks that an existing target may be replaced: not a folder, not read-only,
// not held open by a handle that forbids writing or deleting it.
bool TargetReplaceable(const std::string& native, const struct stat& st) {
    // rename() asks only for write permission on the folder and would replace a read-only file
    // without complaint, so the refusal has to come from here.
    if (S_ISDIR(st.st_mode) || IsReadOnlyMode(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (ShareConflictOnPath(native, FILE_SHARE_WRITE | FILE_SHARE_DELETE)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return false;
    }
    return true;
}

}  // namespace

bool CopyNative(const std::string& from, const std::string& toPath, bool failIfExists) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (in < 0) {
        SetPathError(errno, from);
        return false;
    }
    struct stat src;
    bool ok = false;
    // The temporary file is made beside the resolved file, not beside the link, so the final
    // rename or link stays within one folder.
    std::string to = ResolveLink(toPath);
    std::string temp;
    int out = -1;
    // The loop runs once: break leads every failure to the shared cleanup, where out and temp tell
    // what is still to be undone.
    do {
        if (fstat(in, &src) != 0) {
            plat::SetLastErrorFromErrno();
            break;
        }
        if (S_ISDIR(src.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            break;
        }
        // The copy counts as a reader that lets others read only, so a source that someone holds
        // open for writing is refused.
        if (DWORD err = AcquireShareLocks(in, ShareRequest{true, false, false, FILE_SHARE_READ})) {
            SetLastError(err);
            break;
        }
        struct stat dst;
        if (stat(to.c_str(), &dst) == 0) {
            if (failIfExists) {
                SetLastError(ERROR_FILE_EXISTS);
                break;
            }
            // Device and inode together identify a file, so this also catches a second hard link
            // or a symbolic link to the source.
            if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) {
                SetLastError(ERROR_SHARING_VIOLATION);  // a file cannot be copied onto itself
                break;
            }
            if (!TargetReplaceable(to, dst)) break;
        }
        out = CreateTempBeside(to, temp);
        if (out < 0) {
            SetPathError(errno, to);
            break;
        }
        // The copy gets the source's modification time and the present as its access time.
        struct timespec times[2] = {{0, UTIME_NOW}, src.st_mtim};
        // The times are set after the bytes, since each write would move the modification time
        // again. A source of mode 0444 gives a read-only copy; out is already open, so its mode
        // does not hinder the writing. The fsync comes before the rename, so that a crash cannot
        // leave the final name on data that never reached the disk.
        if (!CopyBytes(in, out) || fchmod(out, src.st_mode & 07777) != 0 || futimens(out, times) != 0 ||
            (NeedsDurability(to) && fsync(out) != 0)) {
            plat::SetLastErrorFromErrno();
            break;
        }
        close(out);
        // Marks the descriptor as closed, or the cleanup would close that number a second time.
        out = -1;
        if (failIfExists) {
            // link() refuses an existing name, so a target made meanwhile is kept.
            if (link(temp.c_str(), to.c_str()) != 0) {
                SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : plat::ErrorFromErrno(errno));
                break;
            }
            // After link() the file has two names; dropping the temporary one leaves the data
            // under the target's name.
            unlink(temp.c_str());
        } else if (rename(temp.c_str(), to.c_str()) != 0) {
            plat::SetLastErrorFromErrno();
            break;
        }
        // The temporary name is gone by now; clearing it keeps the cleanup from unlinking it.
        temp.clear();
        SyncParentFolder(to);
        ok = true;
    } while (false);
    // The last error was set before this point, because close and unlink may change errno.
    if (out >= 0) close(out);
    if (!temp.empty()) unlink(temp.c_str());
    close(in);
    return ok;
}

}  // namespace plat::kernel

using namespace plat::kernel;

BOOL DeleteFileA(LPCSTR lpFileName) {
    std::string native;
    if (!NativeFromSystem(lpFileName, native)) return FALSE;
    struct stat st;
    // lstat, so that a symbolic link is deleted itself and the file it points at stays.
    if (lstat(native.c_str(), &st) != 0) {
        SetPathError(errno, native);
        return FALSE;
    }
    // unlink() does not look at the file's own write bits, so read-only is enforced here. A link
    // is exempt: its mode says nothing about the file behind it.
    if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && IsReadOnlyMode(st.st_mode))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!S_ISLNK(st.st_mode) && ShareConflictOnPath(native, FILE_SHARE_DELETE)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    if (unlink(native.c_str()) != 0) {
        SetPathError(errno, native);
        return FALSE;
    }
    return TRUE;
}

BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
    std::string from, to;
    if (!NativeFromSystem(lpExistingFileName, from) || !NativeFromSystem(lpNewFileName, to)) return FALSE;
    return CopyNative(from, to, bFailIfExists != FALSE) ? TRUE : FALSE;
}

BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
    if (dwFlags & MOVEFILE_DELAY_UNTIL_REBOOT) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    if (lpNewFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string from, to;
    if (!NativeFromSystem(lpExistingFileName, from) || !NativeFromSystem(lpNewFileName, to)) return FALSE;
    struct stat src;
    if (lstat(from.c_str(), &src) != 0) {
        SetPathError(errno, from);
        return FALSE;
    }
    // Only regular files are tested for open handles; folders and links move without the test.
    if (S_ISREG(src.st_mode) && ShareConflictOnPath(from, FILE_SHARE_DELETE)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    struct stat dst;
    bool targetExists = lstat(to.c_str(), &dst) == 0;
    // True for a move onto the same name, or for a change of case only on a file system that
    // ignores case. Such a move needs no MOVEFILE_REPLACE_EXISTING and must use plain rename, as
    // RENAME_NOREPLACE would fail with EEXIST.
    bool sameFile = targetExists && dst.st_dev == src.st_dev && dst.st_ino == src.st_ino;
    if (targetExists && !sameFile) {
        if (!(dwFlags & MOVEFILE_REPLACE_EXISTING)) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        // Even with the replace flag, an existing folder is refused as a target.
        if (!TargetReplaceable(to, dst)) return FALSE;
    }
    // A scratch file leaving the private temporary folder becomes one of the
    // user's: its writes, never forced there, reach the disk first.
    if (S_ISREG(src.st_mode) && !NeedsDurability(from) && NeedsDurability(to)) SyncFile(from);
    // RENAME_NOREPLACE lets the kernel test and rename in one step, so a target made since the
    // lstat above gives EEXIST and is not overwritten.
    int rc = (dwFlags & MOVEFILE_REPLACE_EXISTING) || sameFile
                 ? rename(from.c_str(), to.c_str())
                 : renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // EINVAL also means a folder moved into itself; the plain rename then fails in the same way
    // and the error is reported below.
    if (rc != 0 && errno == EINVAL && !(dwFlags & MOVEFILE_REPLACE_EXISTING)) {
        // A file system without RENAME_NOREPLACE: the test above stands.
        rc = rename(from.c_str(), to.c_str());
    }
    if (rc != 0) {
        int err = errno;
        if (err == EEXIST) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        // EXDEV means that the two paths lie on different file systems. Only a regular file is
        // then copied; a folder or a link fails with the error.
        if (err == EXDEV && (dwFlags & MOVEFILE_COPY_ALLOWED) && S_ISREG(src.st_mode)) {
            if (!CopyNative(from, to, !(dwFlags & MOVEFILE_REPLACE_EXISTING))) return FALSE;
            // The source goes only once the copy has its final name, so a failed copy loses
            // nothing.
            unlink(from.c_str());
            return TRUE;
        }
        // The source was found by lstat above, so ENOENT points to the folder of the target.
        SetPathError(err, err == ENOENT ? to : from);
        return FALSE;
    }
    // The copy route needs no such step, as CopyNative syncs the folder itself.
    if (dwFlags & MOVEFILE_WRITE_THROUGH) SyncParentFolder(to);
    return TRUE;
}

// Without the replace flag an existing target gives ERROR_ALREADY_EXISTS, while a file may still
// cross file systems.
BOOL MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName) {
    return MoveFileExA(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES) {
    std::string native;
    if (!NativeFromSystem(lpPathName, native)) return FALSE;
    // The umask narrows 0777: with 022 the folder gets 0755.
    if (mkdir(native.c_str(), 0777) != 0) {
        if (errno == EEXIST)
            SetLastError(ERROR_ALREADY_EXISTS);
        else
            SetPathError(errno, native);
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR lpPathName) {
    std::string native;
    if (!NativeFromSystem(lpPathName, native)) return FALSE;
    if (rmdir(native.c_str()) != 0) {
        int err = errno;
        // POSIX allows either ENOTEMPTY or EEXIST for a folder with entries, so both count as not
        // empty.
        if (err == ENOTDIR)
            SetLastError(ERROR_DIRECTORY);
        else if (err == ENOTEMPTY || err == EEXIST)
            SetLastError(ERROR_DIR_NOT_EMPTY);
        else
            SetPathError(err, native);
        return FALSE;
    }
    return TRUE;
}

DWORD GetFileAttributesA(LPCSTR lpFileName) {
    std::string native;
    if (!NativeFromSystem(lpFileName, native)) return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        SetPathError(errno, native);
        return INVALID_FILE_ATTRIBUTES;
    }
    // The mode is that of the file behind a link, but hidden is judged by the name given.
    return AttributesFor(st.st_mode, native);
}

BOOL GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation) {
    if (fInfoLevelId != GetFileExInfoStandard || lpFileInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string native;
    if (!NativeFromSystem(lpFileName, native)) return FALSE;
    FileInfo info;
    if (!QueryFileInfo(native, info)) {
        SetPathError(errno, native);
        return FALSE;
    }
    auto* out = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(lpFileInformation);
    out->dwFileAttributes = info.attributes;
    out->ftCreationTime = info.creation;
    out->ftLastAccessTime = info.lastAccess;
    out->ftLastWriteTime = info.lastWrite;
    // A size of 5 GiB (5368709120) splits into high 1 and low 1073741824.
    out->nFileSizeHigh = static_cast<DWORD>(info.size >> 32);
    out->nFileSizeLow = static_cast<DWORD>(info.size & 0xFFFFFFFFu);
    return TRUE;
}

BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
    std::string native;
    if (!NativeFromSystem(lpFileName, native)) return FALSE;
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        SetPathError(errno, native);
        return FALSE;
    }
    // A folder's read-only flag would stop files being made in it; the window
    // system ignores it there, and so do we.
    if (S_ISDIR(st.st_mode)) return TRUE;
    mode_t mode = st.st_mode & 07777;
    // Read-only is the one flag acted on; the others are accepted without effect.
    if (dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else if (IsReadOnlyMode(mode)) {
        // Write permission returns to the owner, and to group and others only where they may read
        // and the umask allows it. With umask 022, 0444 becomes 0644; with 002 it becomes 0664. A
        // file that has any write bit keeps its mode.
        mode_t allowed = ~CurrentUmask();
        mode |= S_IWUSR;
        if ((mode & S_IRGRP) && (allowed & S_IWGRP)) mode |= S_IWGRP;
        if ((mode & S_IROTH) && (allowed & S_IWOTH)) mode |= S_IWOTH;
    }
    // An unchanged mode skips chmod, so the call succeeds even for a user who does not own the
    // file.
    if (mode != (st.st_mode & 07777) && chmod(native.c_str(), mode) != 0) {
        SetPathError(errno, native);
        return FALSE;
    }
    return TRUE;
}

namespace plat {

bool QueryDiskSpace(const std::string& nativePath, DiskSpace& out) {
    struct statvfs vfs;
    if (statvfs(nativePath.empty() ? "." : nativePath.c_str(), &vfs) != 0) {
        kernel::SetPathError(errno, nativePath);
        return false;
    }
    // statvfs counts blocks in units of f_frsize; f_bsize serves where that is zero.
    ULONGLONG unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
    // f_bavail leaves out the blocks reserved for the superuser, f_bfree includes them. Widening
    // before the multiplication keeps large disks from overflowing.
    out.freeToCaller = static_cast<ULONGLONG>(vfs.f_bavail) * unit;
    out.total = static_cast<ULONGLONG>(vfs.f_blocks) * unit;
    out.totalFree = static_cast<ULONGLONG>(vfs.f_bfree) * unit;
    return true;
}

}  // namespace plat

namespace {

bool DiskSpaceOf(LPCSTR directory, plat::DiskSpace& space) {
    std::string native = ".";
    // Null or empty means the current folder and must be caught first, since NativeFromSystem
    // treats both as errors.
    if (directory != nullptr && *directory != '\0' && !NativeFromSystem(directory, native)) return false;
    return plat::QueryDiskSpace(native, space);
}

}  // namespace

BOOL GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, PULARGE_INTEGER lpFreeBytesAvailableToCaller,
                         PULARGE_INTEGER lpTotalNumberOfBytes, PULARGE_INTEGER lpTotalNumberOfFreeBytes) {
    plat::DiskSpace space;
    if (!DiskSpaceOf(lpDirectoryName, space)) return FALSE;
    // Each result is optional; a null pointer skips it.
    if (lpFreeBytesAvailableToCaller) lpFreeBytesAvailableToCaller->QuadPart = space.freeToCaller;
    if (lpTotalNumberOfBytes) lpTotalNumberOfBytes->QuadPart = space.total;
    if (lpTotalNumberOfFreeBytes) lpTotalNumberOfFreeBytes->QuadPart = space.totalFree;
    return TRUE;
}

BOOL GetDiskFreeSpaceA(LPCSTR lpRootPathName, LPDWORD lpSectorsPerCluster, LPDWORD lpBytesPerSector,
                       LPDWORD lpNumberOfFreeClusters, LPDWORD lpTotalNumberOfClusters) {
    plat::DiskSpace space;
    if (!DiskSpaceOf(lpRootPathName, space)) return FALSE;
    // The geometry is fixed, whatever the disk uses: 8 sectors of 512 bytes make clusters of 4096.
    const DWORD bytesPerSector = 512;
    const DWORD sectorsPerCluster = 8;
    const ULONGLONG clusterBytes = static_cast<ULONGLONG>(bytesPerSector) * sectorsPerCluster;
    // The cap is 524287 clusters, or 2147479552 bytes, so a caller that multiplies in signed
    // 32-bit numbers gets no negative size. A 100 GiB disk reports just this cap.
    const ULONGLONG cap = 0x7FFFFFFFULL / clusterBytes;  // product stays within 31 bits
    if (lpSectorsPerCluster) *lpSectorsPerCluster = sectorsPerCluster;
    if (lpBytesPerSector) *lpBytesPerSector = bytesPerSector;
    if (lpNumberOfFreeClusters)
        *lpNumberOfFreeClusters = static_cast<DWORD>(std::min(space.freeToCaller / clusterBytes, cap));
    if (lpTotalNumberOfClusters)
        *lpTotalNumberOfClusters = static_cast<DWORD>(std::min(space.total / clusterBytes, cap));
    return TRUE;
}
