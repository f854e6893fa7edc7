// Set-up that several fuzz targets share.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "plat/kernel.h"

namespace qivfuzz {

// The folder a target writes into: the test's temporary folder (TMPDIR) when
// one is set, else the memory file system when there is one, else /tmp.
inline std::string TempBase() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp != nullptr && *tmp != '\0') return tmp;
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

// A folder of the process's own for targets that write files with every
// input, removed with all it holds at exit.
inline std::string ScratchFolder(const char* stem) {
    static std::vector<std::string> folders;
    std::string templ = TempBase() + "/" + stem + ".XXXXXX";
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    if (folders.empty())
        std::atexit([] {
            for (const std::string& folder : folders) {
                std::error_code ec;
                std::filesystem::remove_all(folder, ec);
            }
        });
    folders.push_back(templ);
    return templ;
}

// A scratch file that a target rewrites with every input, by its native path
// and by the system's path. Made once per process, in a scratch folder.
struct ScratchFile {
    std::string native;
    std::string path;

    void Make(const char* stem) {
        native = ScratchFolder(stem) + "/input";
        if (!Write("", 0)) std::abort();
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

}  // namespace qivfuzz
