// Set-up that several fuzz targets share.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace qivfuzz
