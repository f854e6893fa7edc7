#include "workers.h"

#include <dirent.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "plat/kernel.h"
#include "qivprintstream.h"

namespace qivps {
namespace {

constexpr size_t kMaxWorkers = 64;
constexpr uint32_t kMaxMessage = 256u << 20;  // far above any page
// What a worker says back: a type byte and six bytes, a part it has written
// ('D' and the part's number) or its report at the end ('R', its code and
// pages).
constexpr size_t kBackMessage = 7;
constexpr char kPartWritten = 'D', kReport = 'R';

void WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutText(std::string& out, const std::string& text) {
    PutU32(out, static_cast<uint32_t>(text.size()));
    out += text;
}

// Reads what PutU32 and PutText wrote, bounded by the payload.
struct Reader {
    const std::string& in;
    size_t pos = 0;
    bool U32(uint32_t& v) {
        if (in.size() - pos < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
        pos += 4;
        return true;
    }
    bool I32(int& v) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    bool Text(std::string& text) {
        uint32_t n = 0;
        if (!U32(n) || in.size() - pos < n) return false;
        text.assign(in, pos, n);
        pos += n;
        return true;
    }
    bool Byte(char& c) {
        if (pos >= in.size()) return false;
        c = in[pos++];
        return true;
    }
};

std::string Frame(char type, const std::string& payload) {
    std::string out(1, type);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    return out + payload;
}

void EncodePage(const Page& page, std::string& out) {
    std::string payload;
    PutU32(payload, static_cast<uint32_t>(page.records.size()));
    for (const PageRecord& r : page.records) {
        PutText(payload, r.name);
        payload += r.partition ? '\1' : '\0';
        uint32_t mode, position;
        std::memcpy(&mode, &r.mode, sizeof mode);
        std::memcpy(&position, &r.position, sizeof position);
        PutU32(payload, mode);
        PutU32(payload, position);
        PutText(payload, r.bytes);
    }
    out += Frame(PageWorkers::kPage, payload);
}

bool ReadFully(int fd, char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

size_t WorkerCount() {
    if (const char* set = std::getenv("QIV_PRINT_WORKERS"); set != nullptr && *set != '\0') {
        char* end = nullptr;
        const long n = std::strtol(set, &end, 10);
        if (*end == '\0' && n >= 1 && n <= static_cast<long>(kMaxWorkers)) return static_cast<size_t>(n);
    }
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    return std::min(kMaxWorkers, static_cast<size_t>(std::max(1, cores)));
}

bool CanForkWorkers() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return false;
    int threads = 0;
    while (const dirent* e = readdir(tasks))
        if (e->d_name[0] != '.') ++threads;
    closedir(tasks);
    return threads == 1;
}

size_t PartChunks(size_t chunk, size_t remaining, size_t workers, size_t shortest, size_t longest) {
    const size_t share = std::min(chunk, remaining) / std::max<size_t>(1, workers);
    return std::max(shortest, std::min(share, longest));
}

PageWorkers::PageWorkers(size_t workers, size_t chunkPages, size_t shortestPart, size_t longestPart,
                         ChildMain child, PartReady ready)
    : m_count(std::max<size_t>(1, workers)), m_chunkPages(std::max<size_t>(1, chunkPages)),
      m_shortest(std::max<size_t>(1, shortestPart)), m_longest(std::max(m_shortest, longestPart)),
      m_child(std::move(child)), m_ready(std::move(ready)) {}

PageWorkers::~PageWorkers() { Abort(); }

std::string PageWorkers::PartPath(size_t part) {
    return plat::PrivateTempFolder() + "/part-" + std::to_string(part) + ".pdf";
}

uint16_t PageWorkers::Add(const Page& page) {
    if (m_code) return m_code;
    m_kept.push_back(page);
    return m_kept.size() >= m_chunkPages ? SendChunk() : 0;
}

std::vector<Page> PageWorkers::TakeKept() { return std::move(m_kept); }

uint16_t PageWorkers::SetForm(const WorkerFormat& format) {
    if (m_code || m_workers.empty()) return m_code;
    std::string payload;
    PutText(payload, Keep(format.formPath));
    PutU32(payload, static_cast<uint32_t>(format.pageLength));
    uint32_t code;
    std::memcpy(&code, &format.codeType, sizeof code);
    PutU32(payload, code);
    return Broadcast(kForm, payload);
}

uint16_t PageWorkers::SetOverlay(const std::string& overlayPath) {
    if (m_code || m_workers.empty()) return m_code;
    return Broadcast(kOverlay, Keep(overlayPath));
}

// A copy of the file (a system path) and of its side file in a folder of
// its own, as a system path; the path itself where it cannot be copied (the
// worker's load then says what is wrong with it, as it would have).
std::string PageWorkers::Keep(const std::string& path) {
    if (path.empty()) return path;
    namespace fs = std::filesystem;
    const fs::path from = plat::ToNativePath(path);
    const fs::path folder =
        fs::path(plat::PrivateTempFolder()) / ("kept-" + std::to_string(m_keptFolders.size()));
    std::error_code e;
    fs::create_directory(folder, e);
    if (e) return path;
    m_keptFolders.push_back(folder.string());
    const fs::path to = folder / from.filename();
    if (!fs::copy_file(from, to, e)) return path;
    fs::path side = from;
    side.replace_extension(".psf");
    if (fs::is_regular_file(side, e)) fs::copy_file(side, folder / side.filename(), e);
    return plat::FromNativePath(to.string());
}

uint16_t PageWorkers::Flush() { return SendChunk(); }

// A change reaches every worker in order with the pages: it waits behind
// the chunks before it that are not placed yet. Before the workers are
// started there is nobody to tell: they are forks made after it.
uint16_t PageWorkers::Broadcast(char type, const std::string& payload) {
    if (m_code || m_workers.empty()) return m_code;
    m_held.push_back({Frame(type, payload), 0, true});
    return Place();
}

// Every worker is forked at the first chunk: later changes wait among the
// held chunks, so a fork made later would hold changes its pages must not
// see yet.
uint16_t PageWorkers::SendChunk() {
    if (m_code || m_kept.empty()) return m_code;
    if (m_workers.empty())
        for (size_t i = 0; i < m_count; ++i)
            if (const uint16_t rc = Start()) return rc;
    Queued chunk;
    for (const Page& page : m_kept) EncodePage(page, chunk.bytes);
    chunk.pages = m_kept.size();
    m_kept.clear();
    m_held.push_back(std::move(chunk));
    ++m_heldChunks;
    return Place();
}

// The rule of PartChunks, told chunk by chunk: the held chunks are a lower
// bound of what is left, and the rule gives no more for less left.
int PageWorkers::PartTakesNext() const {
    if (m_parts == 0) return 0;
    const size_t taken = m_partChunks;
    const auto limit = [this](size_t remaining) {
        return PartChunks(m_partStart, remaining, m_count, m_shortest, m_longest);
    };
    if (limit(taken + m_heldChunks) > taken) return 1;
    return m_ended || limit(SIZE_MAX) <= taken ? 0 : -1;
}

// Places the held messages in order as far as the rule knows where they go:
// a change to every worker, a chunk to the current part or to a new one.
uint16_t PageWorkers::Place() {
    while (!m_held.empty()) {
        if (m_held.front().broadcast) {
            for (Worker& w : m_workers) w.queue.push_back(m_held.front());
            m_held.pop_front();
            continue;
        }
        const int takes = PartTakesNext();
        if (takes < 0) break;
        if (takes == 0) {
            EndPart();
            if (const uint16_t rc = StartPart()) return rc;
        }
        Queued& chunk = m_held.front();
        Worker& w = m_workers[m_partWorker];
        w.pages += chunk.pages;
        ++w.chunks;
        if (!m_runs.empty() && m_runs.back().part + 1 == m_parts)
            m_runs.back().pages += chunk.pages;
        else
            m_runs.push_back({m_parts - 1, chunk.pages});
        w.queue.push_back(std::move(chunk));
        m_held.pop_front();
        --m_heldChunks;
        ++m_chunk;
        ++m_partChunks;
    }
    return Pump([] { return true; });
}

// The current part has every chunk it takes: its worker is told, so that it
// writes the part's file and says so as soon as it has drawn them.
void PageWorkers::EndPart() {
    if (m_parts == 0 || m_partEnded) return;
    std::string payload;
    PutU32(payload, static_cast<uint32_t>(m_parts - 1));
    m_workers[m_partWorker].queue.push_back({Frame(kPartEnd, payload), 0, false});
    m_partEnded = true;
}

// A new part goes to a worker that has written out every chunk it was given
// (waiting for one), the one that took a part least lately among them.
uint16_t PageWorkers::StartPart() {
    const auto idle = [this] {
        for (const Worker& w : m_workers)
            if (w.chunks == 0) return true;
        return false;
    };
    if (const uint16_t rc = Pump(idle)) return rc;
    size_t pick = m_workers.size();
    for (size_t i = 0; i < m_workers.size(); ++i)
        if (m_workers[i].chunks == 0 &&
            (pick == m_workers.size() || m_workers[i].lastPart < m_workers[pick].lastPart))
            pick = i;
    if (pick == m_workers.size()) return m_code = QIVPS_RC_DRIVER;
    std::string payload;
    PutU32(payload, static_cast<uint32_t>(m_parts));
    Worker& w = m_workers[pick];
    w.queue.push_back({Frame(kPart, payload), 0, false});
    w.lastPart = ++m_parts;
    m_written.push_back(false);
    m_partEnded = false;
    m_partWorker = pick;
    m_partStart = m_chunk;
    m_partChunks = 0;
    return 0;
}

// Writes what the queues hold as far as the sockets take it, and waits for
// room until `enough` holds (at once when it holds already). What the
// workers say meanwhile is heard: each part written, in the job's order, is
// handed on at once.
uint16_t PageWorkers::Pump(const std::function<bool()>& enough) {
    std::vector<pollfd> fds;
    for (;;) {
        for (Worker& w : m_workers)
            if (const uint16_t rc = Drain(w)) return rc;
        if (const uint16_t rc = Listen()) return rc;
        if (enough()) return 0;
        fds.clear();
        bool waiting = false;
        for (const Worker& w : m_workers) {
            waiting = waiting || !w.queue.empty();
            fds.push_back({w.fd, static_cast<short>(POLLIN | (w.queue.empty() ? 0 : POLLOUT)), 0});
        }
        if (!waiting) return 0;
        // A worker that has ended wakes the poll too: Listen finds out why.
        while (poll(fds.data(), fds.size(), -1) < 0 && errno == EINTR) {}
    }
}

// Hears every worker without waiting. A worker that reports before the end
// of its pages has failed (and said why); one whose socket ends without its
// report has ended (and its end tells).
uint16_t PageWorkers::Listen() {
    for (Worker& w : m_workers) {
        Hear(w, false);
        if (w.reported) return m_code = w.code ? w.code : QIVPS_RC_DRIVER;
        if (w.ended) {
            NoteEnd(w);
            return m_code = QIVPS_RC_DRIVER;
        }
    }
    return HandOn();
}

// Reads what worker w has said, without waiting unless `wait`: the parts it
// has written are noted, its report kept, the end of its socket noted.
void PageWorkers::Hear(Worker& w, bool wait) {
    char buffer[256];
    const ssize_t n = recv(w.fd, buffer, sizeof buffer, wait ? 0 : MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) {
        w.ended = true;
        return;
    }
    w.back.append(buffer, static_cast<size_t>(n));
    size_t at = 0;
    for (; w.back.size() - at >= kBackMessage; at += kBackMessage) {
        const char* m = w.back.data() + at;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(m[1 + i])) << (8 * i);
        if (m[0] == kPartWritten && value < m_written.size()) {
            m_written[value] = true;
        } else if (m[0] == kReport) {
            w.reported = true;
            w.code = static_cast<uint16_t>(static_cast<unsigned char>(m[1]) | static_cast<unsigned char>(m[2])
                                                                                  << 8);
            std::memcpy(&w.reportedPages, m + 3, sizeof w.reportedPages);
        } else {
            w.reported = true;  // not what a worker says: it is broken
            w.code = QIVPS_RC_DRIVER;
        }
    }
    w.back.erase(0, at);
}

// Hands on the parts written, in the job's order, as far as they go.
uint16_t PageWorkers::HandOn() {
    for (; m_handedOn < m_written.size() && m_written[m_handedOn]; ++m_handedOn)
        if (m_ready)
            if (const uint16_t rc = m_ready(m_handedOn)) return m_code = rc;
    return 0;
}

// Writes the worker's queue without waiting: 0 when written or its socket
// is full, else the code its end gives.
uint16_t PageWorkers::Drain(Worker& w) {
    while (!w.queue.empty()) {
        const Queued& front = w.queue.front();
        const ssize_t n = send(w.fd, front.bytes.data() + w.written, front.bytes.size() - w.written,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        if (n <= 0) {
            // The worker has ended: it failed, and said with what, or its
            // end tells.
            const uint16_t rc = Result(w, nullptr);
            return m_code = rc ? rc : QIVPS_RC_DRIVER;
        }
        w.written += static_cast<size_t>(n);
        if (w.written == front.bytes.size()) {
            if (front.pages > 0) --w.chunks;
            w.queue.pop_front();
            w.written = 0;
        }
    }
    return 0;
}

uint16_t PageWorkers::Start() {
    // The private folder is made before the fork: the parts are written there.
    if (plat::PrivateTempFolder().empty()) return m_code = QIVPS_RC_FILE;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return m_code = QIVPS_RC_DRIVER;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return m_code = QIVPS_RC_DRIVER;
    }
    if (pid == 0) {
        // The worker: dies with the printing process, keeps only its socket.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(1);
        close(fds[0]);
        for (const Worker& w : m_workers) close(w.fd);
        _exit(m_child(fds[1], m_workers.size()));
    }
    close(fds[1]);
    Worker& w = m_workers.emplace_back();
    w.pid = pid;
    w.fd = fds[0];
    return 0;
}

uint16_t PageWorkers::Result(Worker& w, int* pages) {
    while (!w.reported && !w.ended) Hear(w, true);
    if (!w.reported) {
        NoteEnd(w);
        return QIVPS_RC_DRIVER;
    }
    if (pages != nullptr) *pages = w.reportedPages;
    return w.code;
}

// A worker whose socket ended before its report has ended (only its end
// closes the socket): it is waited for, and its end is kept (the first
// one, which failed the job).
void PageWorkers::NoteEnd(Worker& w) {
    if (w.pid <= 0) return;
    int status = 0;
    pid_t got;
    while ((got = waitpid(w.pid, &status, 0)) < 0 && errno == EINTR) {}
    w.pid = -1;
    if (got <= 0 || !m_end.empty()) return;
    const size_t number = static_cast<size_t>(&w - m_workers.data()) + 1;
    char text[160];
    if (WIFSIGNALED(status)) {
        const char* name = strsignal(WTERMSIG(status));
        std::snprintf(text, sizeof text, "page worker %zu of %zu was killed by signal %d (%s)", number,
                      m_count, WTERMSIG(status), name ? name : "unknown");
    } else {
        std::snprintf(text, sizeof text, "page worker %zu of %zu ended with exit code %d", number, m_count,
                      WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    m_end = text;
}

void PageWorkers::Report(int fd, uint16_t code, int pages) {
    char report[kBackMessage] = {kReport, static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
    std::memcpy(report + 3, &pages, sizeof pages);
    WriteFully(fd, report, sizeof report);
}

void PageWorkers::ReportPart(int fd, size_t part) {
    char message[kBackMessage] = {kPartWritten};
    for (int i = 0; i < 4; ++i) message[1 + i] = static_cast<char>((part >> (8 * i)) & 0xFF);
    WriteFully(fd, message, sizeof message);
}

uint16_t PageWorkers::Finish(std::vector<plat::gdi::PdfPageRun>& runs) {
    if (const uint16_t rc = SendChunk()) return rc;
    // Now the rest of the job is known: every held chunk finds its part.
    m_ended = true;
    if (const uint16_t rc = Place()) return rc;
    EndPart();
    const auto allWritten = [this] {
        for (const Worker& w : m_workers)
            if (!w.queue.empty()) return false;
        return true;
    };
    if (const uint16_t rc = Pump(allWritten)) return rc;
    for (Worker& w : m_workers) shutdown(w.fd, SHUT_WR);
    // The last parts are handed on as they are written, whichever worker
    // ends first.
    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        for (const Worker& w : m_workers)
            if (!w.reported && !w.ended) fds.push_back({w.fd, POLLIN, 0});
        if (fds.empty()) break;
        while (poll(fds.data(), fds.size(), -1) < 0 && errno == EINTR) {}
        for (Worker& w : m_workers)
            if (!w.reported && !w.ended) Hear(w, false);
        if (const uint16_t rc = HandOn()) {
            Abort();
            return rc;
        }
    }
    uint16_t failed = 0;
    for (Worker& w : m_workers) {
        int pages = -1;
        const uint16_t rc = Result(w, &pages);
        if (!failed && (rc || pages < 0 || static_cast<size_t>(pages) != w.pages))
            failed = rc ? rc : QIVPS_RC_DRIVER;
        close(w.fd);
        w.fd = -1;
        int status = 0;
        if (w.pid > 0)
            while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {}
        w.pid = -1;
    }
    if (!failed && m_handedOn != m_parts) failed = QIVPS_RC_DRIVER;
    if (failed) {
        Abort();
        return m_code = failed;
    }
    runs = m_runs;
    return 0;
}

void PageWorkers::Abort() {
    for (Worker& w : m_workers) {
        if (w.pid > 0) {
            kill(w.pid, SIGKILL);
            int status = 0;
            while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {}
        }
        if (w.fd >= 0) close(w.fd);
    }
    for (size_t i = 0; i < m_parts; ++i) unlink(PartPath(i).c_str());
    for (const std::string& folder : m_keptFolders) {
        std::error_code e;
        std::filesystem::remove_all(folder, e);
    }
    m_keptFolders.clear();
    m_workers.clear();
    m_kept.clear();
    m_held.clear();
    m_heldChunks = 0;
    m_parts = 0;
    m_partEnded = false;
    m_written.clear();
    m_handedOn = 0;
    m_runs.clear();
}

bool PageWorkers::Read(int fd, char& type, std::string& payload) {
    char header[5];
    if (!ReadFully(fd, header, sizeof header)) return false;
    type = header[0];
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<uint32_t>(static_cast<unsigned char>(header[1 + i])) << (8 * i);
    if (n > kMaxMessage) return false;
    payload.resize(n);
    return ReadFully(fd, payload.data(), n);
}

bool PageWorkers::DecodePage(const std::string& payload, Page& page) {
    Reader r{payload};
    uint32_t count = 0;
    if (!r.U32(count) || count > payload.size()) return false;
    page.records.assign(count, PageRecord{});
    for (PageRecord& rec : page.records) {
        char partition = 0;
        if (!r.Text(rec.name) || !r.Byte(partition) || !r.I32(rec.mode) || !r.I32(rec.position) ||
            !r.Text(rec.bytes))
            return false;
        rec.partition = partition != 0;
    }
    return r.pos == payload.size();
}

bool PageWorkers::DecodePart(const std::string& payload, size_t& part) {
    Reader r{payload};
    uint32_t n = 0;
    if (!r.U32(n)) return false;
    part = n;
    return r.pos == payload.size();
}

bool PageWorkers::DecodeForm(const std::string& payload, WorkerFormat& format) {
    Reader r{payload};
    uint32_t length = 0;
    if (!r.Text(format.formPath) || !r.U32(length) || !r.I32(format.codeType)) return false;
    format.pageLength = length;
    return r.pos == payload.size();
}

}  // namespace qivps
