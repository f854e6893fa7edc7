#include "stream.h"

#include <sys/stat.h>

#include "plat/kernel.h"
#include "render.h"

namespace qivps {

std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

Stream::Stream() : m_job(std::make_unique<Job>()) {}
Stream::~Stream() = default;

uint16_t Stream::DrawWaiting() {
    if (!m_waiting && !m_filling) return 0;
    uint16_t rc = m_job->DrawPage(*this, m_page);
    for (const Page blank; !rc && m_blanks > 0; --m_blanks) rc = m_job->DrawPage(*this, blank);
    m_page.records.clear();
    m_blanks = 0;
    m_waiting = m_filling = false;
    return rc;
}

uint16_t Stream::SetFormat(const std::string& name, int length) {
    if (const uint16_t rc = DrawWaiting()) return rc;
    formName = name;
    pageLength = length;
    overlayName.clear();
    return m_job->LoadForm(*this);
}

uint16_t Stream::SetOverlay(const std::string& name) {
    // The page waiting was written under the overlay before.
    if (const uint16_t rc = DrawWaiting()) return rc;
    overlayName = name;
    return m_job->LoadOverlay(*this);
}

bool IsWholePage(const PageRecord& r) {
    if (r.partition) return false;
    for (const char* name : {"SCREEN", "ALLF", "PAGE", "COLUMN", "LABEL", "TAC"})
        if (r.name == name) return true;
    return false;
}

uint16_t Stream::Add(PageRecord record) {
    if (m_waiting)
        if (const uint16_t rc = DrawWaiting()) return rc;
    // The list writers send a page as one record of the whole page; the
    // summary writer sends partitions and ends the page with an eject.
    const bool whole = IsWholePage(record);
    m_page.records.push_back(std::move(record));
    m_filling = !whole;
    m_waiting = whole;
    return m_job->Failed();
}

uint16_t Stream::Eject() {
    // A page is waiting: the eject is a blank page after it, drawn with it.
    if (m_waiting) {
        ++m_blanks;
        return m_job->Failed();
    }
    m_waiting = true;
    m_filling = false;
    return m_job->Failed();
}

uint16_t Stream::Finish() {
    if (cancelled) {
        m_job->Abort();
        return 0;
    }
    if (const uint16_t rc = DrawWaiting()) return rc;
    return m_job->Finish(*this);
}

int Stream::PagesDrawn() const { return m_job->PagesDrawn(); }

const std::string& Stream::FailureDetail() const {
    static const std::string kNone;
    return code != 0 && code == m_job->Failed() ? m_job->FailureDetail() : kNone;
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
