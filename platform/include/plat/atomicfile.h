// Atomic replacement of a file: the new contents are written to a file beside
// the target (same folder, exclusive name), flushed to disk and renamed over
// the target. Readers see either the old file or the new one, never a part;
// on any failure the old file stays as it was and the temporary file is gone.
//
// Every save of the system goes through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plat/types.h"

namespace plat {

class AtomicFile {
public:
    // nativePath: the file system's path (UTF-8). Use FromSystemPath for the
    // system's Shift-JIS paths.
    explicit AtomicFile(std::string nativePath);
    static AtomicFile FromSystemPath(LPCSTR systemPath);
    ~AtomicFile();  // abandons the new contents unless committed
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. Fails (last error set) when the target is
    // read-only (ERROR_ACCESS_DENIED), a folder, held open by a handle that
    // denies writing or deleting (ERROR_SHARING_VIOLATION), or when its folder
    // is missing or not writable.
    bool Open();
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, gives the new file the old file's permission bits (or the
    // default ones), renames it over the target and flushes the folder.
    bool Commit();
    // The new file is the owner's alone (0600) whatever the old one allowed:
    // for contents that hold a secret.
    void MakePrivate() { m_private = true; }
    // A symbolic link at the path is replaced by the new file instead of
    // followed, so that a link planted there never redirects the write;
    // before Open.
    void ReplaceLink() { m_path = m_given; }
    // Removes the temporary file; the target is untouched.
    void Abort();

    const std::string& path() const { return m_path; }

private:
    std::string m_given;  // native path as given
    std::string m_path;   // native target (a symbolic link is followed unless replaced)
    std::string m_tempPath;
    int m_fd = -1;
    bool m_failed = false;
    bool m_private = false;
    DWORD m_error = 0;
};

// One-call forms: true, or false with the last error set and the old file
// untouched. A secret's file is made private (see MakePrivate); with
// FileLinks::Replace a link at the path is replaced (see ReplaceLink).
enum class FileSecrecy { Plain, Secret };
enum class FileLinks { Follow, Replace };
bool ReplaceFileAtomically(LPCSTR systemPath, std::string_view bytes,
                           FileSecrecy secrecy = FileSecrecy::Plain, FileLinks links = FileLinks::Follow);
bool ReplaceNativeFileAtomically(const std::string& nativePath, std::string_view bytes);

}  // namespace plat
