// Write beside, flush, rename over: the one way the system replaces a file.
#include "plat/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "kernel_internal.h"

namespace plat {

using namespace kernel;

namespace {

// Resolves a symbolic link to the file behind it, because a rename onto the link would replace the
// link itself. A name that does not exist yet comes back unchanged.
std::string FollowLink(const std::string& native) {
    struct stat st;
    if (lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return native;
    char* real = realpath(native.c_str(), nullptr);
    if (real == nullptr) return native;  // a dangling link: replaced by the file
    std::string out = real;
    // realpath allocated the buffer with malloc, so it goes back through free.
    std::free(real);
    return out;
}

}  // namespace

// m_given keeps the name as passed; m_path is the one that gets checked and replaced. The link is
// resolved here, before Open.
AtomicFile::AtomicFile(std::string nativePath) : m_given(nativePath), m_path(FollowLink(nativePath)) {}

// A name that cannot be converted does not fail here: the error is stored in the object, and Open
// reports it.
AtomicFile AtomicFile::FromSystemPath(LPCSTR systemPath) {
    std::string native;
    if (!NativeFromSystem(systemPath, native)) {
        AtomicFile broken{std::string()};
        broken.m_failed = true;
        broken.m_error = GetLastError();
        return broken;
    }
    return AtomicFile(native);
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : m_given(std::move(other.m_given)), m_path(std::move(other.m_path)),
      m_tempPath(std::move(other.m_tempPath)), m_fd(other.m_fd), m_failed(other.m_failed),
      m_private(other.m_private), m_error(other.m_error) {
    // The destructor of the moved-from object still runs Abort. Without these two lines it would
    // close the descriptor and delete the temporary file that now belong to the new object.
    other.m_fd = -1;
    other.m_tempPath.clear();
}

AtomicFile::~AtomicFile() { Abort(); }

bool AtomicFile::Open() {
    if (m_failed) {
        SetLastError(m_error ? m_error : ERROR_INVALID_NAME);
        return false;
    }
    // A second Open keeps the temporary file and what has been written to it.
    if (m_fd >= 0) return true;
    // lstat: a link that is to be replaced is no file of its own to check.
    struct stat st;
    if (lstat(m_path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        if (S_ISDIR(st.st_mode) || IsReadOnlyMode(st.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        if (ShareConflictOnPath(m_path, FILE_SHARE_WRITE | FILE_SHARE_DELETE)) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return false;
        }
    }
    // The temporary file lies beside the target because rename works only within one file system.
    m_fd = CreateTempBeside(m_path, m_tempPath);
    if (m_fd < 0) {
        SetPathError(errno, m_path);
        return false;
    }
    return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
    if (m_fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (!WriteAll(m_fd, data, size)) {
        // The error is recorded before Abort, whose close and unlink may change errno. After the
        // abort m_fd is -1, so a later Commit fails instead of putting a partial file in place.
        SetLastErrorFromErrno();
        Abort();
        return false;
    }
    return true;
}

bool AtomicFile::Commit() {
    if (m_fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // The new file keeps the old one's permission bits; a new name, or a
    // link the file replaces, gets what a plain create would give it.
    struct stat st;
    const bool old = lstat(m_path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
    // With a umask of 022 a new file gets 0666 & ~022 = 0644.
    mode_t mode = old ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (m_private) mode = S_IRUSR | S_IWUSR;
    // Checked again: a handle may have been opened on the target meanwhile.
    bool conflict = ShareConflictOnPath(m_path, FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    // Mode and contents are settled on the descriptor before the rename, so the target's name does
    // not show the file with other permissions, or, where durability is asked for, point to data
    // not yet flushed.
    if (conflict || fchmod(m_fd, mode) != 0 || (NeedsDurability(m_path) && fsync(m_fd) != 0)) {
        if (conflict)
            SetLastError(ERROR_SHARING_VIOLATION);
        else
            SetLastErrorFromErrno();
        Abort();
        return false;
    }
    int fd = m_fd;
    // Cleared before close, so that Abort on the failure path does not close the same descriptor
    // number again.
    m_fd = -1;
    if (close(fd) != 0) {
        SetLastErrorFromErrno();
        Abort();
        return false;
    }
    // Until this succeeds the old file is untouched; a reader opening the name finds either the
    // old file or the complete new one.
    if (rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        SetLastErrorFromErrno();
        Abort();
        return false;
    }
    // The temporary name is gone after the rename; forgetting it keeps the destructor from
    // unlinking that name.
    m_tempPath.clear();
    SyncParentFolder(m_path);
    return true;
}

// May be called repeatedly and in any state: each resource is released if held and then marked as
// gone. After a successful Commit there is nothing left to do.
void AtomicFile::Abort() {
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

bool ReplaceNativeFileAtomically(const std::string& nativePath, std::string_view bytes) {
    AtomicFile file(nativePath);
    // The first step to fail ends the chain, and the destructor then removes whatever temporary
    // file is left.
    return file.Open() && file.Write(bytes) && file.Commit();
}

bool ReplaceFileAtomically(LPCSTR systemPath, std::string_view bytes, FileSecrecy secrecy, FileLinks links) {
    AtomicFile file = AtomicFile::FromSystemPath(systemPath);
    if (secrecy == FileSecrecy::Secret) file.MakePrivate();
    if (links == FileLinks::Replace) file.ReplaceLink();
    return file.Open() && file.Write(bytes) && file.Commit();
}

}  // namespace plat
