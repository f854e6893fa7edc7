// File handles: CreateFile with dispositions and share modes, reads, writes,
// positions, sizes and times.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "kernel_internal.h"

namespace plat {

// Implements file handles on top of POSIX descriptors. CreateFileA turns the access bits and the
// disposition into an OpenPlan, opens the file, takes the share locks, truncates only after that,
// and registers a FileObject that owns the descriptor. The other calls look the object up by its
// handle, check its access rights where data is read or changed, and work on its descriptor.
// System failures are turned from errno into the thread's last error. File times pass through the
// two conversion functions.
FILETIME FileTimeFromUnix(int64_t seconds, long nanoseconds) {
    // 100-nanosecond intervals since 1601-01-01, the window system's epoch.
    constexpr int64_t kEpochDifference = 11644473600LL;
    // Anything below 100 nanoseconds is dropped. The Unix epoch itself, 0 seconds, becomes
    // 116444736000000000 ticks.
    int64_t ticks = (seconds + kEpochDifference) * 10000000LL + nanoseconds / 100;
    // Times before 1601 become zero; cast to unsigned they would land in the far future.
    if (ticks < 0) ticks = 0;
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32);
    return ft;
}

// The epoch is subtracted after the division, so nanoseconds stay between 0 and 999999900 even
// before 1970. One tick before the Unix epoch gives -1 seconds and 999999900 nanoseconds.
void UnixFromFileTime(const FILETIME& ft, int64_t& seconds, long& nanoseconds) {
    constexpr int64_t kEpochDifference = 11644473600LL;
    uint64_t ticks = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    seconds = static_cast<int64_t>(ticks / 10000000ULL) - kEpochDifference;
    nanoseconds = static_cast<long>(ticks % 10000000ULL) * 100;
}

// The descriptor is only borrowed: it still belongs to the FileObject, and the caller must neither
// close it nor use it after the handle's object is gone. Yields -1 when the lookup finds no file.
int FileDescriptorOf(HANDLE hFile) {
    auto file = kernel::Lookup<kernel::FileObject>(hFile);
    return file ? file->fd() : -1;
}

}  // namespace plat

namespace plat::kernel {

// Takes over fd, which the destructor closes, so the creator must not close it once the object
// exists.
FileObject::FileObject(int fd, std::string nativePath, bool canRead, bool canWrite, bool deleteOnClose)
    : m_fd(fd), m_path(std::move(nativePath)), m_canRead(canRead), m_canWrite(canWrite),
      m_deleteOnClose(deleteOnClose) {}

// Runs when the last shared pointer goes, so a call still working on the file delays both the
// unlink and the close.
FileObject::~FileObject() {
    // The name goes first, so nobody opens a file that is about to vanish.
    if (m_deleteOnClose) unlink(m_path.c_str());
    close(m_fd);
}

}  // namespace plat::kernel

using namespace plat::kernel;

namespace {

// What the caller asked for, worked out in CreateFileA. Append access counts as wantWrite too;
// wantDelete matters only for the share request.
struct OpenPlan {
    bool wantRead = false;
    bool wantWrite = false;
    bool wantDelete = false;
    bool appendOnly = false;
    bool truncate = false;  // after the share check, never before
};

// Opens without creating first, so that we know whether the file existed;
// creates exclusively only when it did not. Sets errno on failure.
int OpenOrCreate(const std::string& native, int accmode, int extra, DWORD disposition, mode_t mode,
                 bool& existed) {
    // With the other dispositions a missing file stays an ENOENT failure.
    bool mayCreate = disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    // Another process may keep creating and deleting the file between the two opens, so the number
    // of rounds is bounded.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (disposition != CREATE_NEW) {
            int fd = open(native.c_str(), accmode | extra);
            // Only a missing file that may be created goes on to the second open. Any other result
            // is final, with errno as open left it.
            if (fd >= 0 || errno != ENOENT || !mayCreate) {
                existed = fd >= 0;
                return fd;
            }
        }
        // O_EXCL makes success proof that this call created the file, which is what existed =
        // false reports. For CREATE_NEW, EEXIST is the answer and not a reason to try again.
        int fd = open(native.c_str(), accmode | extra | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST || disposition == CREATE_NEW) {
            existed = false;
            return fd;
        }
        // Someone created it between our two opens: open it as existing.
    }
    errno = EAGAIN;
    return -1;
}

// Write access uses a read-write descriptor where it can, so that the share
// locks (shared read locks) can be taken.
int OpenForAccess(const std::string& native, const OpenPlan& plan, int extra, DWORD disposition, mode_t mode,
                  bool& existed) {
    if (plan.wantWrite) {
        int fd = OpenOrCreate(native, O_RDWR, extra, disposition, mode, existed);
        // The write-only retry serves files that may be written but not read, such as mode 0222. A
        // caller that also wants to read gets the failure instead.
        if (fd >= 0 || plan.wantRead || errno != EACCES) return fd;
        return OpenOrCreate(native, O_WRONLY, extra, disposition, mode, existed);
    }
    int fd = OpenOrCreate(native, O_RDONLY, extra, disposition, mode, existed);
    // A caller that asked for no data access can still get a handle to a file it may not read,
    // because O_PATH needs no permission on the file itself. Such a descriptor serves fstat but
    // not read or write.
    if (fd < 0 && errno == EACCES && !plan.wantRead)
        fd = OpenOrCreate(native, O_PATH, extra & O_CLOEXEC, disposition, mode, existed);
    return fd;
}

HANDLE Fail(DWORD code) {
    SetLastError(code);
    return INVALID_HANDLE_VALUE;
}

// A directory opens only with FILE_FLAG_BACKUP_SEMANTICS and without write access. Its object has
// all three flags off, so ReadFile and WriteFile refuse it and closing it does not try to remove
// the directory.
HANDLE OpenDirectory(const std::string& native, DWORD flags, const OpenPlan& plan) {
    if (!(flags & FILE_FLAG_BACKUP_SEMANTICS) || plan.wantWrite) return Fail(ERROR_ACCESS_DENIED);
    int fd = open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetPathError(errno, native);
        return INVALID_HANDLE_VALUE;
    }
    return RegisterObject(std::make_shared<FileObject>(fd, native, false, false, false));
}

// The caller keeps the returned pointer for its whole run, so the descriptor cannot be closed
// under it when another thread closes the handle.
std::shared_ptr<FileObject> FileOf(HANDLE h) {
    auto file = Lookup<FileObject>(h);
    if (!file) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

}  // namespace

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode, LPSECURITY_ATTRIBUTES,
                   DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE) {
    // The range test relies on the dispositions being consecutive numbers, from CREATE_NEW up to
    // TRUNCATE_EXISTING. Zero is refused.
    if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string native;
    if (!NativeFromSystem(lpFileName, native)) return INVALID_HANDLE_VALUE;

    OpenPlan plan;
    const DWORD readBits = GENERIC_READ | GENERIC_ALL | GENERIC_EXECUTE | FILE_READ_DATA;
    const DWORD writeBits = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA;
    plan.wantRead = (dwDesiredAccess & readBits) != 0;
    plan.wantWrite = (dwDesiredAccess & (writeBits | FILE_APPEND_DATA)) != 0;
    // Only append access without a general write right gets O_APPEND, where the kernel puts each
    // write at the end. GENERIC_WRITE together with FILE_APPEND_DATA writes at the file position.
    plan.appendOnly = (dwDesiredAccess & FILE_APPEND_DATA) && !(dwDesiredAccess & writeBits);
    const bool deleteOnClose = (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0;
    // Delete on close goes into the share request as delete access, even when the caller did not
    // ask for that right.
    plan.wantDelete = (dwDesiredAccess & (DELETE | GENERIC_ALL)) || deleteOnClose;
    if (dwCreationDisposition == TRUNCATE_EXISTING && !plan.wantWrite) return Fail(ERROR_INVALID_PARAMETER);

    struct stat st;
    // Directories are sorted out first, since opening one for writing would fail with EISDIR. A
    // failing stat is no error here: the file may be about to be created.
    if (stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        if (dwCreationDisposition == CREATE_NEW) return Fail(ERROR_FILE_EXISTS);
        return OpenDirectory(native, dwFlagsAndAttributes, plan);
    }

    int extra = O_CLOEXEC | O_NOCTTY;
    if (plan.appendOnly) extra |= O_APPEND;
    if (dwFlagsAndAttributes & FILE_FLAG_WRITE_THROUGH) extra |= O_DSYNC;
    // Matters only if the file gets created, and the umask still applies. With 0444 this handle
    // can write all the same, because the mode is checked at later opens.
    const mode_t mode = (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    bool existed = false;
    int fd = OpenForAccess(native, plan, extra, dwCreationDisposition, mode, existed);
    if (fd < 0) {
        // Saved at once, before another call can change errno.
        int err = errno;
        if (err == EEXIST) return Fail(ERROR_FILE_EXISTS);
        SetPathError(err, native);
        return INVALID_HANDLE_VALUE;
    }
    // Noted here and not passed as O_TRUNC, because the checks below may still refuse the open and
    // the contents must then survive. A file just created is empty anyway.
    plan.truncate =
        existed && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING);

    // The read-only attribute holds for every user, the super-user included.
    if (existed && fstat(fd, &st) == 0) {
        // The earlier stat looked at the path, this one looks at the file really opened, so a
        // directory that took its place in between is caught too.
        if (S_ISDIR(st.st_mode) ||
            ((plan.wantWrite || plan.truncate) && plat::kernel::IsReadOnlyMode(st.st_mode))) {
            close(fd);
            return Fail(ERROR_ACCESS_DENIED);
        }
    }

    // A handle without data access (attributes only) neither meets nor
    // imposes share modes.
    ShareRequest share{plan.wantRead, plan.wantWrite, plan.wantDelete, dwShareMode};
    DWORD err = (share.read || share.write || share.del) ? AcquireShareLocks(fd, share) : 0;
    if (err) {
        close(fd);
        return Fail(err);
    }
    if (plan.truncate && ftruncate(fd, 0) != 0) {
        int err = errno;
        close(fd);
        SetLastError(plat::ErrorFromErrno(err));
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = RegisterObject(
        std::make_shared<FileObject>(fd, native, plan.wantRead, plan.wantWrite, deleteOnClose));
    // These two dispositions succeed whether or not the file was there, so the last error is how
    // the caller learns which it was. CREATE_NEW and the others need no such hint.
    bool reportExisting =
        existed && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
    // Set on success as well, so a code from an earlier call does not pass for an answer.
    SetLastError(reportExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

// Repeats short reads until the count is reached or the file ends. Reaching the end is a success
// with fewer bytes: asking for 100 bytes of a 30-byte file gives TRUE and 30, and the next read
// gives TRUE and 0.
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped) {
    // Cleared first, so every early return reports zero bytes.
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    if (!file->canRead()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (lpBuffer == nullptr && nNumberOfBytesToRead > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    char* p = static_cast<char*>(lpBuffer);
    // An OVERLAPPED gives the offset itself, and pread then leaves the file position alone; -1
    // stands for reading at the position. OffsetHigh 1 with Offset 0 means byte 4294967296.
    off_t offset = lpOverlapped ? static_cast<off_t>((static_cast<uint64_t>(lpOverlapped->OffsetHigh) << 32) |
                                                     lpOverlapped->Offset)
                                : -1;
    DWORD total = 0;
    while (total < nNumberOfBytesToRead) {
        ssize_t n = offset >= 0 ? pread(file->fd(), p + total, nNumberOfBytesToRead - total, offset + total)
                                : read(file->fd(), p + total, nNumberOfBytesToRead - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Bytes that arrived before the error are still reported, although the call fails.
            if (lpNumberOfBytesRead) *lpNumberOfBytesRead = total;
            plat::SetLastErrorFromErrno();
            return FALSE;
        }
        if (n == 0) break;
        total += static_cast<DWORD>(n);
    }
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = total;
    if (lpOverlapped) lpOverlapped->InternalHigh = total;
    return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped) {
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    if (!file->canWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A null buffer is accepted for a zero count: the loop then does not run and the call succeeds
    // with 0 bytes.
    if (lpBuffer == nullptr && nNumberOfBytesToWrite > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const char* p = static_cast<const char*>(lpBuffer);
    off_t offset = lpOverlapped ? static_cast<off_t>((static_cast<uint64_t>(lpOverlapped->OffsetHigh) << 32) |
                                                     lpOverlapped->Offset)
                                : -1;
    DWORD total = 0;
    // A write may take only part of the data, so the rest is offered again from p + total.
    while (total < nNumberOfBytesToWrite) {
        ssize_t n = offset >= 0 ? pwrite(file->fd(), p + total, nNumberOfBytesToWrite - total, offset + total)
                                : write(file->fd(), p + total, nNumberOfBytesToWrite - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // No progress without an error would leave errno stale and could loop forever, so it
            // is treated as a full disk.
            if (n == 0) errno = ENOSPC;
            if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = total;
            plat::SetLastErrorFromErrno();
            return FALSE;
        }
        total += static_cast<DWORD>(n);
    }
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = total;
    if (lpOverlapped) lpOverlapped->InternalHigh = total;
    return TRUE;
}

namespace {

// Moves the position of a file; false with the last error set. A position
// beyond limit is refused without moving.
bool MovePointer(HANDLE hFile, int64_t distance, DWORD method, int64_t& newPosition,
                 int64_t limit = INT64_MAX) {
    auto file = FileOf(hFile);
    if (!file) return false;
    int64_t base;
    if (method == FILE_BEGIN) {
        base = 0;
    } else if (method == FILE_CURRENT) {
        base = lseek(file->fd(), 0, SEEK_CUR);
    } else if (method == FILE_END) {
        struct stat st;
        base = fstat(file->fd(), &st) == 0 ? st.st_size : -1;
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // A failed lseek or fstat arrives here as -1, with errno still telling why.
    if (base < 0) {
        plat::SetLastErrorFromErrno();
        return false;
    }
    // Cannot overflow, as base is not negative and distance is.
    if (distance < 0 && base + distance < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return false;
    }
    // For a positive distance the sum could overflow, so the limit is lowered instead. With base
    // 3000000000, distance 2000000000 and limit 4294967294, base exceeds 2294967294 and the move
    // is refused. A distance of zero or less is still checked, since base may already lie beyond
    // the limit.
    if (distance > 0 ? base > limit - distance : base + distance > limit) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Written before the seek, so it means something only when the function returns true.
    newPosition = base + distance;
    if (lseek(file->fd(), newPosition, SEEK_SET) < 0) {
        plat::SetLastErrorFromErrno();
        return false;
    }
    return true;
}

}  // namespace

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LPLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
    // Both halves pass through uint32_t, or a negative low half would spread its sign over the
    // high half. High -1 with low -16 gives -16. Without a high half the low one is signed by
    // itself.
    int64_t distance = lpDistanceToMoveHigh
                           ? static_cast<int64_t>(
                                 (static_cast<uint64_t>(static_cast<uint32_t>(*lpDistanceToMoveHigh)) << 32) |
                                 static_cast<uint32_t>(lDistanceToMove))
                           : static_cast<int64_t>(lDistanceToMove);
    // Without the high part the new position must fit in 32 bits.
    int64_t limit = lpDistanceToMoveHigh ? INT64_MAX : 0xFFFFFFFELL;
    int64_t position = 0;
    // The 32-bit limit stops one below 0xFFFFFFFF, because that value is the failure result.
    if (!MovePointer(hFile, distance, dwMoveMethod, position, limit)) return INVALID_SET_FILE_POINTER;
    if (lpDistanceToMoveHigh)
        *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<uint64_t>(position) >> 32);
    // With a high half, a valid position can have the low half 0xFFFFFFFF. The cleared last error
    // tells it from a failure.
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(static_cast<uint64_t>(position) & 0xFFFFFFFFu);
}

BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod) {
    int64_t position = 0;
    if (!MovePointer(hFile, liDistanceToMove.QuadPart, dwMoveMethod, position)) return FALSE;
    if (lpNewFilePointer) lpNewFilePointer->QuadPart = position;
    return TRUE;
}

BOOL SetEndOfFile(HANDLE hFile) {
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    if (!file->canWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The file is cut or extended to its current position; an extended part reads as zeros.
    // Transfers that used an OVERLAPPED did not move this position.
    off_t pos = lseek(file->fd(), 0, SEEK_CUR);
    if (pos < 0 || ftruncate(file->fd(), pos) != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    struct stat st;
    if (fstat(file->fd(), &st) != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    if (lpFileSize) lpFileSize->QuadPart = st.st_size;
    return TRUE;
}

DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(hFile, &size)) return INVALID_FILE_SIZE;
    if (lpFileSizeHigh) *lpFileSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(size.QuadPart) >> 32);
    // A size whose low half is 0xFFFFFFFF looks like INVALID_FILE_SIZE, so callers tell the two
    // apart by the last error.
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(static_cast<uint64_t>(size.QuadPart) & 0xFFFFFFFFu);
}

// Needs write access. For a path that NeedsDurability does not pick, it returns TRUE without an
// fsync.
BOOL FlushFileBuffers(HANDLE hFile) {
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    if (!file->canWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Writes reach the file at once (the layer keeps no buffer of its own);
    // what is left is forcing them to the disk.
    if (NeedsDurability(file->nativePath()) && fsync(file->fd()) != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                 LPFILETIME lpLastWriteTime) {
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    struct statx stx;
    // statx is used because fstat gives no creation time. The empty path with AT_EMPTY_PATH asks
    // about the descriptor itself.
    if (statx(file->fd(), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    auto conv = [](const struct statx_timestamp& t) { return plat::FileTimeFromUnix(t.tv_sec, t.tv_nsec); };
    // Not every file system records a creation time. The mask tells whether it was filled in; if
    // not, the last write time takes its place.
    if (lpCreationTime) *lpCreationTime = conv((stx.stx_mask & STATX_BTIME) ? stx.stx_btime : stx.stx_mtime);
    if (lpLastAccessTime) *lpLastAccessTime = conv(stx.stx_atime);
    if (lpLastWriteTime) *lpLastWriteTime = conv(stx.stx_mtime);
    return TRUE;
}

// The creation time is accepted and ignored, as futimens has no way to set it.
BOOL SetFileTime(HANDLE hFile, const FILETIME*, const FILETIME* lpLastAccessTime,
                 const FILETIME* lpLastWriteTime) {
    auto file = FileOf(hFile);
    if (!file) return FALSE;
    auto conv = [](const FILETIME* ft) {
        // UTIME_OMIT leaves a time as it is. It stays in force for a null pointer and for a
        // FILETIME of all zeros.
        struct timespec ts = {0, UTIME_OMIT};
        if (ft && (ft->dwLowDateTime || ft->dwHighDateTime)) {
            int64_t s;
            long ns;
            plat::UnixFromFileTime(*ft, s, ns);
            ts.tv_sec = s;
            ts.tv_nsec = ns;
        }
        return ts;
    };
    // futimens expects the access time first and the modification time second.
    struct timespec times[2] = {conv(lpLastAccessTime), conv(lpLastWriteTime)};
    if (futimens(file->fd(), times) != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}
