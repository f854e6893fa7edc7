// Private to the kernel family: the handle table, the file object, the share
// lock protocol and small helpers shared by its source files.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "plat/kernel.h"

namespace plat::kernel {

// --- handle table -------------------------------------------------------------
// Every handle the layer gives out is a token for an object in this table.
// Tokens are never reused, so a stale handle is reported, not misread.
class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Waits for the object to become signalled: WAIT_OBJECT_0, WAIT_TIMEOUT or
    // WAIT_FAILED. Objects that cannot be waited for fail.
    virtual DWORD Wait(DWORD milliseconds);
};

HANDLE RegisterObject(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupObject(HANDLE handle);
// Removes the handle; false when it was not in the table.
bool ReleaseHandle(HANDLE handle);
// A fresh token value (for handles kept in other tables, such as memory).
uintptr_t NewToken();

template <class T>
std::shared_ptr<T> Lookup(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(LookupObject(handle));
}

// The step in which a timed wait lets the time pass when it cannot block on
// the object itself (a clock of a test, a process without a descriptor).
inline constexpr std::chrono::milliseconds kWaitStep{10};

// --- share modes ----------------------------------------------------------------
// What an opener asks for and what it lets others do.
struct ShareRequest {
    bool read = false;
    bool write = false;
    bool del = false;
    DWORD shareMode = 0;  // FILE_SHARE_* bits
};

// Takes the share locks of one opener on fd and checks them against every other
// open description of the file. Returns 0, ERROR_SHARING_VIOLATION, or 0 when
// the file system keeps no locks (share modes then are not enforced).
DWORD AcquireShareLocks(int fd, const ShareRequest& request);
// True when another open handle on the file forbids what the mask asks:
// FILE_SHARE_READ / FILE_SHARE_WRITE / FILE_SHARE_DELETE bits stand for
// "wants to read / write / delete".
bool ShareConflictOnPath(const std::string& nativePath, DWORD wanted);

// --- file objects ---------------------------------------------------------------
class FileObject : public KernelObject {
public:
    FileObject(int fd, std::string nativePath, bool canRead, bool canWrite, bool deleteOnClose);
    ~FileObject() override;
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    int fd() const { return m_fd; }
    const std::string& nativePath() const { return m_path; }
    bool canRead() const { return m_canRead; }
    bool canWrite() const { return m_canWrite; }

private:
    int m_fd;
    std::string m_path;
    bool m_canRead;
    bool m_canWrite;
    bool m_deleteOnClose;
};

// --- file information -------------------------------------------------------------
struct FileInfo {
    DWORD attributes = 0;
    FILETIME creation = {};
    FILETIME lastAccess = {};
    FILETIME lastWrite = {};
    uint64_t size = 0;
    mode_t mode = 0;
};
// Attributes and times of a path (following symbolic links); errno on failure.
bool QueryFileInfo(const std::string& nativePath, FileInfo& info);
// The attributes the layer reports for a file of that mode and name.
DWORD AttributesFor(mode_t mode, std::string_view nativeName);
// Copies a regular file beside the target and renames it over (or links it
// when the target must not exist). Sets the last error on failure.
bool CopyNative(const std::string& from, const std::string& to, bool failIfExists);

// --- helpers ------------------------------------------------------------------------
// Converts a system path, setting ERROR_INVALID_NAME (bad bytes) or
// ERROR_PATH_NOT_FOUND (empty or null) on failure.
bool NativeFromSystem(LPCSTR systemPath, std::string& native);
// The error for a failed call on a path: ENOENT becomes ERROR_PATH_NOT_FOUND
// when the folder of the path does not exist either.
DWORD PathError(int err, const std::string& nativePath);
DWORD SetPathError(int err, const std::string& nativePath);
// Copies text with its NUL into a buffer of size bytes. Returns the length
// without the NUL, or the size needed with the NUL when it does not fit.
DWORD CopyOut(std::string_view text, LPSTR buffer, DWORD size);
// The read-only attribute as the layer maps it: no write bit at all.
inline bool IsReadOnlyMode(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }
// The directory part of a native path ("." for a bare name).
std::string ParentOf(const std::string& nativePath);
// The process umask, read once.
mode_t CurrentUmask();
// Writes all bytes (looping on short writes and interrupts); errno on failure.
bool WriteAll(int fd, const void* data, size_t size);
// Makes a file with an exclusive, unused name "<dir>/.<base>.<pid>.XXXXXX"
// beside the target, after removing the temporaries of earlier saves of the
// same target whose process is gone (a killed save). Returns the fd (or -1
// with errno) and stores the name.
int CreateTempBeside(const std::string& targetNativePath, std::string& tempPath);
void RemoveAbandonedTempsBeside(const std::string& targetNativePath);
// Makes the private folder "<base>/qiv-<pid>-XXXXXX" (mode 0700), after
// removing the private folders of processes that are gone (a killed run).
// Empty when it cannot be made.
std::string MakePrivateFolder(const std::string& base);
void RemoveAbandonedPrivateFolders(const std::string& base);
// fsyncs a file's data by its path.
void SyncFile(const std::string& nativePath);
// fsyncs the folder that holds the path, so that a rename in it is durable
// (not for a path in the private temporary folder: see NeedsDurability).
void SyncParentFolder(const std::string& nativePath);
// False for a file in the process's private temporary folder: its scratch
// copies go with the process and are never the user's files, so nothing in
// that folder has to survive a crash, and forcing it to the disk (fsync) only
// costs time. True for every other path: saved and output files keep their
// fsync.
inline bool NeedsDurability(const std::string& nativePath) { return !plat::InPrivateTempFolder(nativePath); }
// The directory of the running program (native, no trailing "/").
std::string ProgramFolder();

}  // namespace plat::kernel
