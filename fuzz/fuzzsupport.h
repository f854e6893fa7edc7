// Set-up that several fuzz targets share.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plat/kernel.h"

namespace qivfuzz {

// A scratch file that a target rewrites with every input, by its native path
// and by the system's path. Made once per process, in the temporary folder.
struct ScratchFile {
    std::string native;
    std::string path;

    void Make(const char* stem) {
        std::string templ = std::string("/tmp/") + stem + ".XXXXXX";
        const int fd = mkstemp(templ.data());
        if (fd < 0) std::abort();
        close(fd);
        native = templ;
        path = plat::FromNativePath(native);
    }

    // Replaces the file's content with the input; false when it can't.
    bool Write(const void* data, size_t size) const {
        FILE* f = std::fopen(native.c_str(), "wb");
        if (f == nullptr) return false;
        const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && ok;
    }
};

// A folder of the process's own for targets that write files with every
// input: on the memory file system when there is one, removed at exit.
inline std::string ScratchFolder(const char* stem) {
    std::string templ = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/") + stem + ".XXXXXX";
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    static std::string folder;
    folder = templ;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return templ;
}

}  // namespace qivfuzz
