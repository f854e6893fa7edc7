// Drawing a PDF job's pages on several cores. The stream itself (the
// engine's records, breaks, totals and page numbers) stays in the process
// that prints; each complete page goes, in chunks of consecutive pages, to
// one of several worker processes forked from it, which draws its pages into
// a PDF part of its own in the private temporary folder. At the end the parts
// are joined into the job's file in page order.
//
// A worker is a fork of the printing process made when its first chunk is
// ready, so it holds the forms and fonts loaded so far; later form and
// overlay changes reach every worker in order with the pages. The chunks go
// to the workers in turn, whatever their times, so that the same job gives
// the same parts and the same joined file on every run; the order of the
// chunks and their workers makes the order of the pages in the file.
// A worker that fails reports its code and ends; the job then fails with that
// code, the other workers are killed and no part is kept. A worker that ends
// without its report (killed, crashed) fails the job with "C4", and its end
// (the signal or the exit code) is kept to be told. A worker dies with
// its parent (a killed run leaves only its private folder, which the next run
// clears).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "plat/pdfjoin.h"
#include "stream.h"

namespace qivps {

// The number of workers a PDF job may use: QIV_PRINT_WORKERS when it is a
// number from 1 to 64, else the cores the process may run on (at most 64).
// One worker is the single-process path.
size_t WorkerCount();

// True when this process can fork workers safely: it runs one thread (a
// fork copies only the calling thread, so a lock another thread holds would
// stay locked in the child).
bool CanForkWorkers();

// What a worker is told, in order, over its socket.
struct WorkerFormat {
    std::string formPath;  // the form copy, as the stream names it
    size_t pageLength = 0;
    int codeType = 0;
};

class PageWorkers {
public:
    // The child's work: worker `index` reads its messages from fd until they
    // end and returns its exit code. It runs in the forked process.
    using ChildMain = std::function<int(int fd, size_t index)>;

    PageWorkers(size_t workers, size_t chunkPages, ChildMain child);
    ~PageWorkers();  // kills and waits for the workers left, removes the parts
    PageWorkers(const PageWorkers&) = delete;
    PageWorkers& operator=(const PageWorkers&) = delete;

    // One complete page: kept until its chunk is full, then sent. 0, or the
    // code of a worker that failed.
    uint16_t Add(const Page& page);
    // Before a new form or overlay: the chunk being filled is sent to be
    // drawn under the old one. 0 or a code.
    uint16_t Flush();
    // After the change, every worker is told. 0 or a code.
    uint16_t SetForm(const WorkerFormat& format);
    uint16_t SetOverlay(const std::string& overlayPath);
    // True once a worker has been started.
    bool Started() const { return !m_workers.empty(); }
    // The pages kept, when no worker was started: the job draws them itself.
    std::vector<Page> TakeKept();
    // Sends what is kept, ends every worker and gathers its part: 0 and the
    // parts with the runs of their pages in the job's order, or a code.
    uint16_t Finish(std::vector<std::string>& parts, std::vector<plat::gdi::PdfPageRun>& runs);
    // Kills the workers and removes their parts.
    void Abort();
    // In a worker: forgets the other workers (their sockets are closed
    // already) without touching them.
    void ForgetInWorker() { m_workers.clear(); }
    // After a failure: how the worker ended that ended without its report
    // ("page worker 2 of 4 was killed by signal 9 (Killed)"); empty when
    // every worker that failed said why.
    const std::string& WorkerEnd() const { return m_end; }

    // The part file of worker i (native path).
    static std::string PartPath(size_t worker);
    // The parent's side of the protocol, for the child's reader.
    enum Message : char { kPage = 'P', kForm = 'F', kOverlay = 'O' };
    // Reads one message in the child: false at the end of the input.
    static bool Read(int fd, char& type, std::string& payload);
    static bool DecodePage(const std::string& payload, Page& page);
    static bool DecodeForm(const std::string& payload, WorkerFormat& format);
    // The child's report when it ends: its code and pages.
    static void Report(int fd, uint16_t code, int pages);

private:
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        size_t pages = 0;
        std::deque<std::string> queue;  // messages not yet written, in order
        size_t written = 0;             // bytes of the first written already
    };
    uint16_t SendChunk();
    uint16_t Broadcast(char type, const std::string& payload);
    uint16_t Start();
    uint16_t Pump(const std::function<bool()>& enough);
    uint16_t Drain(Worker& w);
    uint16_t Result(Worker& w, int* pages);
    void NoteEnd(Worker& w);

    size_t m_count, m_chunkPages;
    ChildMain m_child;
    std::vector<Worker> m_workers;
    std::vector<Page> m_kept;  // the chunk being filled
    std::vector<plat::gdi::PdfPageRun> m_runs;
    uint16_t m_code = 0;
    std::string m_end;
};

}  // namespace qivps
