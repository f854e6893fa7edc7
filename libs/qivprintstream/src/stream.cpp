#include "stream.h"

#include <sys/stat.h>

#include "plat/kernel.h"

namespace qivps {

std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

Page& Stream::Current() {
    if (!m_open) {
        pages.emplace_back();
        m_open = true;
    }
    return pages.back();
}

void Stream::Eject() {
    Current();
    m_open = false;
}

namespace {

bool Exists(const std::string& systemPath) {
    struct stat st {};
    return stat(plat::ToNativePath(systemPath).c_str(), &st) == 0;
}

// The file in the folders given, the last one first: the engine appends
// the folder of the form copy after the script's own folders. With none
// existing, the path in the last folder.
std::string Find(const std::vector<std::string>& dirs, const std::string& name) {
    for (auto d = dirs.rbegin(); d != dirs.rend(); ++d)
        if (Exists(JoinPath(*d, name))) return JoinPath(*d, name);
    return JoinPath(dirs.empty() ? std::string() : dirs.back(), name);
}

}  // namespace

std::string Stream::FormPath() const {
    const bool bare = attr.medSuf.empty() || attr.medSuf == "NONE";
    return Find(attr.medDirs, formName + (bare ? "" : "." + attr.medSuf));
}

std::string Stream::OverlayPath() const {
    if (overlayName.empty()) return {};
    return Find(attr.ovlDirs.empty() ? attr.medDirs : attr.ovlDirs, overlayName + "." + attr.ovlSuf);
}

}  // namespace qivps
