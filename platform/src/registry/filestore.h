// File access shared by the registry and the profile files: whole-file reads,
// and read-modify-write under an exclusive lock that serialises the writers of
// a file and replaces the file atomically (write beside, fsync, rename), so
// that a reader in any process sees the old file or the new one and a
// concurrent writer never loses a change nor fails because others write.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <functional>
#include <string>

namespace plat::filestore {

// Identity of one version of a file. Every replacement gives the file a new
// inode, and an inode cannot be reused while a descriptor holds it open, so a
// cache that keeps the descriptor of the version it read can trust this
// stamp; the times and size catch edits made in place.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    static FileStamp Of(const struct stat& st);
    bool operator==(const FileStamp& o) const;
};

// Stamp of the file a path names now (exists == false when there is none).
// Returns 0 or an errno value other than ENOENT.
int StampPath(const std::string& path, FileStamp& stamp);

// Reads a whole file. Returns 0 (exists tells whether the file was there) or
// an errno value. When fdOut is given it receives the open descriptor of the
// version read (the caller closes it), and stamp its identity.
int ReadFile(const std::string& path, std::string& data, bool& exists, int* fdOut = nullptr,
             FileStamp* stamp = nullptr);

// Decides the new content from the current one: returns true to write
// `content`, false to leave the file as it is. `current` is the stamp of the
// version read under the lock (exists == false when there is no file yet).
using UpdateFn = std::function<bool(std::string& content, bool exists, const FileStamp& current)>;

struct UpdateOptions {
    mode_t newFileMode = 0644;   // mode of a file that did not exist yet
    bool createFolders = false;  // create missing parent folders
    mode_t folderMode = 0700;    // mode of the folders created
    int* keepFd = nullptr;       // receives the new file's descriptor when written
    FileStamp* newStamp = nullptr;
};

// Waits for the exclusive lock of the file's writers (a lock file beside it),
// runs fn on the current version and, when fn asks for it, replaces the file
// atomically. A failure leaves the old file. Returns 0 or an errno value.
int UpdateFile(const std::string& path, const UpdateFn& fn, const UpdateOptions& options = {});

// The folder of the user's settings: $XDG_CONFIG_HOME/qiv, by default
// ~/.config/qiv (no trailing slash).
std::string SettingsFolder();
std::string DataFolder();

// Turns a file name of the system's code (Shift-JIS, '\' or '/' separators)
// into a path of the file system (UTF-8, '/'). A relative name lies in the
// settings folder. Returns false when the name does not convert.
bool ProfilePath(const char* sjisName, std::string& path);

}  // namespace plat::filestore
