// The double of the overlay-file writer: records the objects and writes
// them as text.
#include "ovdwriter.h"

#include <cstdio>
#include <mutex>

#include "plat/kernel.h"

namespace qivocr {

namespace {

std::mutex g_mutex;
std::vector<OvlObject> g_last;

std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out.empty() ? "-" : out;
}

std::string LineOf(const OvlObject& o) {
    char buf[160];
    switch (o.kind) {
    case kOvlRect:
        std::snprintf(buf, sizeof buf, "RECT %d %d %d %d %d %d %d\n", o.x0, o.y0, o.x1, o.y1, o.width, o.radius,
                      o.shade);
        return buf;
    case kOvlText:
        std::snprintf(buf, sizeof buf, "TEXT %d %d %d %d %d ", o.x0, o.y0, o.x1, o.y1, o.fontSize);
        return buf + Hex(o.text) + "\n";
    default:
        std::snprintf(buf, sizeof buf, "LINE %d %d %d %d %d\n", o.x0, o.y0, o.x1, o.y1, o.width);
        return buf;
    }
}

}  // namespace

bool OvdWriteObjects(const char* path, const std::vector<OvlObject>& objects) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_last = objects;
    }
    std::string native;
    if (path == nullptr || !plat::ToNativePath(path, native) || native.empty()) return false;
    std::string text = "QIVOCR OVERLAY 1\n";
    for (const OvlObject& o : objects) text += LineOf(o);
    text += "END " + std::to_string(objects.size()) + "\n";
    std::FILE* f = std::fopen(native.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

std::vector<OvlObject> LastWrittenObjects() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_last;
}

}  // namespace qivocr
