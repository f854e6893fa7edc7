// Share modes across threads and processes, built on open-file-description
// locks (F_OFD_SETLK), which belong to one open of a file and vanish when it is
// closed, also when the process dies.
//
// Lock protocol. Six bytes far beyond any real data stand for the state of
// every open handle on the file:
//
//   base + 0  opened with read access        base + 3  denies read   (no FILE_SHARE_READ)
//   base + 1  opened with write access       base + 4  denies write  (no FILE_SHARE_WRITE)
//   base + 2  opened with delete access      base + 5  denies delete (no FILE_SHARE_DELETE)
//
// Every opener takes a shared (read) lock on each byte that describes it, and
// only then tests (F_OFD_GETLK with a write lock) the opposite byte of each:
// for its access the "denies" byte, for each of its denials the "opened with"
// byte. A lock held by another open description on a tested byte is a sharing
// violation; the opener then drops its locks. Because each side sets before it
// tests, two conflicting openers can never both succeed; in a tight race both
// may fail, which the callers' retries on ERROR_SHARING_VIOLATION absorb.
//
// Shared locks need a descriptor open for reading, so files opened for writing
// are opened read-write where the permissions allow. A file system without
// locks (some network mounts) opens without share checks.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "kernel_internal.h"

namespace plat::kernel {

namespace {

constexpr off_t kLockBase = 0x7FFFFFFF00000000LL;
enum LockByte : int { kOpenRead = 0, kOpenWrite, kOpenDelete, kDenyRead, kDenyWrite, kDenyDelete };

bool TakeShared(int fd, int byte) {
    struct flock fl = {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + byte;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void DropAll(int fd) {
    struct flock fl = {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase;
    fl.l_len = 6;
    fcntl(fd, F_OFD_SETLK, &fl);
}

// True when another open description holds a lock on the byte.
bool HeldByOther(int fd, int byte) {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + byte;
    fl.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

bool LocksUnsupported(int err) {
    return err == EINVAL || err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS;
}

}  // namespace

DWORD AcquireShareLocks(int fd, const ShareRequest& request) {
    struct Pair {
        bool applies;
        int own;     // the byte this opener sets
        int tested;  // the byte it then tests
    };
    const Pair pairs[] = {
        {request.read, kOpenRead, kDenyRead},
        {request.write, kOpenWrite, kDenyWrite},
        {request.del, kOpenDelete, kDenyDelete},
        {(request.shareMode & FILE_SHARE_READ) == 0, kDenyRead, kOpenRead},
        {(request.shareMode & FILE_SHARE_WRITE) == 0, kDenyWrite, kOpenWrite},
        {(request.shareMode & FILE_SHARE_DELETE) == 0, kDenyDelete, kOpenDelete},
    };
    for (const Pair& p : pairs) {
        if (!p.applies) continue;
        if (!TakeShared(fd, p.own)) {
            int err = errno;
            DropAll(fd);
            // A descriptor that cannot take read locks (opened write-only
            // because the file cannot be read) still honours others' denials.
            if (err == EBADF || LocksUnsupported(err)) break;
            return ERROR_SHARING_VIOLATION;
        }
    }
    for (const Pair& p : pairs) {
        if (p.applies && HeldByOther(fd, p.tested)) {
            DropAll(fd);
            return ERROR_SHARING_VIOLATION;
        }
    }
    return 0;
}

bool ShareConflictOnPath(const std::string& nativePath, DWORD wanted) {
    int fd = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;  // cannot look: the operation itself will tell
    bool conflict = ((wanted & FILE_SHARE_READ) && HeldByOther(fd, kDenyRead)) ||
                    ((wanted & FILE_SHARE_WRITE) && HeldByOther(fd, kDenyWrite)) ||
                    ((wanted & FILE_SHARE_DELETE) && HeldByOther(fd, kDenyDelete));
    close(fd);
    return conflict;
}

}  // namespace plat::kernel
