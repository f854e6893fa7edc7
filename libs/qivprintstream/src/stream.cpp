#include "stream.h"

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

std::string Stream::FormPath() const {
    return JoinPath(attr.medDir, formName + (attr.medSuf.empty() || attr.medSuf == "NONE" ? "" : "." + attr.medSuf));
}

std::string Stream::OverlayPath() const {
    if (overlayName.empty()) return {};
    return JoinPath(attr.ovlDir.empty() ? attr.medDir : attr.ovlDir, overlayName + "." + attr.ovlSuf);
}

}  // namespace qivps
