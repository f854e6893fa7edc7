// The overlay file of a conversion: the objects as a native overlay,
// replacing the file the caller made.
#include "ovdwriter.h"

#include <mutex>

#include "plat/atomicfile.h"

namespace qivocr {

namespace {

std::mutex g_mutex;
std::vector<OvlObject> g_last;

}  // namespace

bool OvdWriteObjects(const char* path, const std::vector<OvlObject>& objects) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_last = objects;
    }
    if (path == nullptr || *path == '\0') return false;
    return plat::ReplaceFileAtomically(path, NativeOverlay(objects));
}

std::vector<OvlObject> LastWrittenObjects() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_last;
}

}  // namespace qivocr
