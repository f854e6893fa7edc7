// Locked read-modify-write with atomic replacement.
//
// Writers of one file take turns on an exclusive flock of a lock file beside
// it (`.<name>.lock`, empty, never removed: removing it would let two writers
// hold locks on different inodes). The lock lives apart from the file because
// every change replaces the file with a new inode: a lock on the file itself
// would belong to a version that is gone as soon as its holder renames, and
// a waiter would have to start again on the new version, without end when
// other writers keep coming. On the lock file a writer simply waits its turn;
// a holder keeps it only while it reads, changes and replaces the file, so
// the wait has no time-out. Readers never lock: the rename gives them the old
// version or the new one.
//
#include "registry/filestore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "kernel/kernel_internal.h"
#include "plat/kernel.h"

namespace plat::filestore {

namespace {

// Closes a descriptor when it goes out of scope unless released.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    int Release() {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void Reset(int fd = -1) {
        if (m_fd >= 0) close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

int ReadAll(int fd, std::string& data) {
    data.clear();
    char buf[65536];
    off_t offset = 0;
    for (;;) {
        ssize_t n = pread(fd, buf, sizeof(buf), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        data.append(buf, static_cast<size_t>(n));
        offset += n;
    }
}

int WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

int LockExclusive(int fd) {
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

std::string ParentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int MakeFolders(const std::string& folder, mode_t mode) {
    if (folder.empty() || folder == "/" || folder == ".") return 0;
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    int err = MakeFolders(ParentOf(folder), mode);
    if (err != 0) return err;
    if (mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) return errno;
    return 0;
}

void SyncFolder(const std::string& folder) {
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
}

// A path that is a symbolic link is updated through its target, so that the
// link stays in place.
std::string ResolveLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (realpath(path.c_str(), real) != nullptr) return real;
    }
    return path;
}

// Writes the new version beside the file and moves it into place.
int WriteBeside(const std::string& path, const std::string& content, mode_t mode, Fd& newFd) {
    std::string folder = ParentOf(path);
    std::string temp;
    // Named by this process, so that a later write removes it if the process
    // is killed before the rename.
    Fd tfd(kernel::CreateTempBeside(path, temp));
    if (tfd.Get() < 0) return errno;
    int err = 0;
    if (fchmod(tfd.Get(), mode) != 0) err = errno;
    if (err == 0) err = WriteAll(tfd.Get(), content);
    if (err == 0 && fsync(tfd.Get()) != 0) err = errno;
    if (err == 0 && rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        unlink(temp.c_str());
        return err;
    }
    SyncFolder(folder);
    newFd.Reset(tfd.Release());
    return 0;
}

// Opens (creating it when needed) the lock file of path and waits for its
// exclusive lock. A lock file that exists but may not be written is locked
// through a read-only descriptor (flock needs no write access). Returns 0 or
// an errno value.
int LockWriters(const std::string& path, Fd& lock) {
    const std::string lockPath = ParentOf(path) + "/." + BaseOf(path) + ".lock";
    lock.Reset(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (lock.Get() < 0 && errno == EACCES) lock.Reset(open(lockPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (lock.Get() < 0) return errno;
    return LockExclusive(lock.Get());
}

}  // namespace

FileStamp FileStamp::Of(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

bool FileStamp::operator==(const FileStamp& o) const {
    if (exists != o.exists) return false;
    if (!exists) return true;
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
           ctime.tv_nsec == o.ctime.tv_nsec;
}

int StampPath(const std::string& path, FileStamp& stamp) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        stamp = FileStamp();
        return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    }
    stamp = FileStamp::Of(st);
    return 0;
}

int ReadFile(const std::string& path, std::string& data, bool& exists, int* fdOut, FileStamp* stamp) {
    data.clear();
    exists = false;
    if (stamp != nullptr) *stamp = FileStamp();
    Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    struct stat st;
    if (fstat(fd.Get(), &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    int err = ReadAll(fd.Get(), data);
    if (err != 0) return err;
    exists = true;
    if (stamp != nullptr) *stamp = FileStamp::Of(st);
    if (fdOut != nullptr) *fdOut = fd.Release();
    return 0;
}

int UpdateFile(const std::string& requested, const UpdateFn& fn, const UpdateOptions& options) {
    const std::string path = ResolveLink(requested);
    if (options.createFolders) {
        int err = MakeFolders(ParentOf(path), options.folderMode);
        if (err != 0) return err;
    }
    // A folder where no lock file can be made is one where no new version can
    // be written either: the change may still find that nothing is to be
    // written (and succeed), a write fails with the folder's error.
    Fd lock;
    const int lockErr = LockWriters(path, lock);
    if (lockErr != 0 && lockErr != EACCES && lockErr != EPERM && lockErr != EROFS && lockErr != ENOENT)
        return lockErr;

    std::string content;
    bool exists = false;
    mode_t mode = options.newFileMode;
    FileStamp current;
    Fd held(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (held.Get() >= 0) {
        struct stat st;
        if (fstat(held.Get(), &st) != 0) return errno;
        if (S_ISDIR(st.st_mode)) return EISDIR;
        int err = ReadAll(held.Get(), content);
        if (err != 0) return err;
        exists = true;
        mode = st.st_mode & 07777;
        current = FileStamp::Of(st);
    } else if (errno != ENOENT) {
        return errno;
    }

    if (!fn(content, exists, current)) return 0;
    if (lockErr != 0) return lockErr;

    Fd newFd;
    int err = WriteBeside(path, content, mode, newFd);
    if (err != 0) return err;
    if (options.newStamp != nullptr) {
        struct stat st;
        *options.newStamp = fstat(newFd.Get(), &st) == 0 ? FileStamp::Of(st) : FileStamp();
    }
    if (options.keepFd != nullptr) *options.keepFd = newFd.Release();
    return 0;
}

namespace {

// A folder of the XDG base directories: the variable's when it is absolute,
// else the default under the home folder.
std::string XdgFolder(const char* variable, const char* underHome) {
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/qiv";
    const char* home = std::getenv("HOME");
    std::string base;
    if (home != nullptr && home[0] != '\0') {
        base = home;
    } else {
        struct passwd* pw = getpwuid(getuid());
        base = pw != nullptr && pw->pw_dir != nullptr ? pw->pw_dir : "/tmp";
    }
    return base + underHome + "/qiv";
}

}  // namespace

std::string SettingsFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

std::string DataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

bool ProfilePath(const char* sjisName, std::string& path) {
    if (sjisName == nullptr || sjisName[0] == '\0') return false;
    std::string native;
    if (!ToNativePath(sjisName, native)) return false;
    path = native[0] == '/' ? native : SettingsFolder() + "/" + native;
    return true;
}

}  // namespace plat::filestore
