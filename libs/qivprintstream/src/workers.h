// Drawing a PDF job's pages on several cores. The stream itself (the
// engine's records, breaks, totals and page numbers) stays in the process
// that prints; each complete page goes, in chunks of consecutive pages, to
// one of several worker processes forked from it, which draws them into PDF
// parts in the private temporary folder. A worker says when it has written a
// part's file; the parts written are handed on in page order (PartReady),
// and at the end the job joins them into its file.
//
// The workers are forks of the printing process made when the first chunk is
// ready, so they hold the forms and fonts loaded so far; later form and
// overlay changes reach every worker in order with the pages.
//
// A part is a run of consecutive chunks, and which chunks make a part depends
// on the job and the number of workers alone (PartChunks), never on the
// workers' times: the same job on as many workers gives the same parts, and
// the same joined file, on every run. Which worker draws a part does depend on their times:
// each new part goes to a worker that has drawn what it was given, so a
// worker that the machine slows takes fewer parts and holds up no other.
// Parts are long in the middle of a job (each embeds the fonts of its own
// pages, so fewer parts make a smaller file) and shorten towards its end, so
// that the workers finish together; to know how near the end is, the parent
// holds the chunks that the rule has not placed yet (at most the longest
// part for every worker), and form and overlay changes wait behind them.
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

// The most chunks a part may hold where `chunk` (counted from 0) starts it,
// `remaining` chunks are left from there to the end of the job (that chunk
// included) and `workers` draw the job: a worker's share of the smaller of
// the chunks before it and the chunks left, but at least `shortest` and at
// most `longest`. So the first parts are short (every worker soon has one,
// and the rule needs to know of fewer chunks ahead), and so are the last
// (the workers finish together). A part ends there or at the end of the job.
size_t PartChunks(size_t chunk, size_t remaining, size_t workers, size_t shortest, size_t longest);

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
    // Called in the parent for each part once its file is written, in the
    // job's order, while the later parts are drawn: 0, or a code that fails
    // the job.
    using PartReady = std::function<uint16_t(size_t part)>;

    // Parts hold from shortestPart to longestPart chunks (PartChunks).
    PageWorkers(size_t workers, size_t chunkPages, size_t shortestPart, size_t longestPart, ChildMain child,
                PartReady ready = {});
    ~PageWorkers();  // kills and waits for the workers left, removes the parts
    PageWorkers(const PageWorkers&) = delete;
    PageWorkers& operator=(const PageWorkers&) = delete;

    // One complete page: kept until its chunk is full, then sent. 0, or the
    // code of a worker that failed.
    uint16_t Add(const Page& page);
    // Before a new form or overlay: the chunk being filled is sent to be
    // drawn under the old one. 0 or a code.
    uint16_t Flush();
    // After the change, every worker is told. 0 or a code. The workers read
    // a copy of the form or overlay file (and of the side file beside it)
    // that stays until the job ends: the change may reach a worker only
    // after the engine has removed its own file.
    uint16_t SetForm(const WorkerFormat& format);
    uint16_t SetOverlay(const std::string& overlayPath);
    // True once a worker has been started.
    bool Started() const { return !m_workers.empty(); }
    // The pages kept, when no worker was started: the job draws them itself.
    std::vector<Page> TakeKept();
    // Sends what is kept and ends every worker once each part is handed on:
    // 0 and the runs of the parts' pages in the job's order, or a code.
    uint16_t Finish(std::vector<plat::gdi::PdfPageRun>& runs);
    // Kills the workers and removes their parts.
    void Abort();
    // In a worker: forgets the other workers (their sockets are closed
    // already) without touching them.
    void ForgetInWorker() { m_workers.clear(); }
    // After a failure: how the worker ended that ended without its report
    // ("page worker 2 of 4 was killed by signal 9 (Killed)"); empty when
    // every worker that failed said why.
    const std::string& WorkerEnd() const { return m_end; }

    // The file of part i (native path).
    static std::string PartPath(size_t part);
    // The parent's side of the protocol, for the child's reader. kPart
    // starts a part: the pages after it go into that part's file; kPartEnd
    // ends it: the file is to be written and ReportPart said.
    enum Message : char { kPage = 'P', kForm = 'F', kOverlay = 'O', kPart = 'N', kPartEnd = 'E' };
    // Reads one message in the child: false at the end of the input.
    static bool Read(int fd, char& type, std::string& payload);
    static bool DecodePage(const std::string& payload, Page& page);
    static bool DecodeForm(const std::string& payload, WorkerFormat& format);
    static bool DecodePart(const std::string& payload, size_t& part);
    // The child's report when it ends: its code and pages.
    static void Report(int fd, uint16_t code, int pages);
    // The child has written the file of a part.
    static void ReportPart(int fd, size_t part);

private:
    // A message waiting in the parent: for one worker, or, not yet sent,
    // for the rule that places chunks in parts.
    struct Queued {
        std::string bytes;
        size_t pages = 0;        // a chunk's pages; 0 for a form or overlay change
        bool broadcast = false;  // for every worker
    };
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        size_t pages = 0;          // every page it was sent
        std::deque<Queued> queue;  // messages not yet written, in order
        size_t written = 0;        // bytes of the first written already
        size_t chunks = 0;         // chunks in the queue
        size_t lastPart = 0;       // the order in which workers took parts
        std::string back;          // what it said, not read whole yet
        bool reported = false, ended = false;
        uint16_t code = 0;
        int reportedPages = 0;
    };
    uint16_t SendChunk();
    uint16_t Broadcast(char type, const std::string& payload);
    uint16_t Place();
    // Whether the current part takes the next chunk: 1 yes, 0 no, -1 not
    // known until more chunks are ready.
    int PartTakesNext() const;
    uint16_t StartPart();
    void EndPart();
    std::string Keep(const std::string& path);
    uint16_t Listen();
    void Hear(Worker& w, bool wait);
    uint16_t HandOn();
    uint16_t Start();
    uint16_t Pump(const std::function<bool()>& enough);
    uint16_t Drain(Worker& w);
    uint16_t Result(Worker& w, int* pages);
    void NoteEnd(Worker& w);

    size_t m_count, m_chunkPages, m_shortest, m_longest;
    ChildMain m_child;
    PartReady m_ready;
    std::vector<Worker> m_workers;
    std::vector<Page> m_kept;   // the chunk being filled
    std::deque<Queued> m_held;  // chunks and changes the rule has not placed yet
    size_t m_heldChunks = 0;
    bool m_ended = false;  // every chunk of the job is held or placed
    size_t m_chunk = 0;    // the number of the next chunk to place
    size_t m_parts = 0;
    size_t m_partStart = 0, m_partChunks = 0;  // the current part: its first chunk, the chunks it took
    size_t m_partWorker = 0;
    bool m_partEnded = false;
    std::vector<bool> m_written;             // by part: its file is written
    std::vector<std::string> m_keptFolders;  // the folders of the copies Keep made, native
    size_t m_handedOn = 0;                   // the parts handed on
    std::vector<plat::gdi::PdfPageRun> m_runs;
    uint16_t m_code = 0;
    std::string m_end;
};

}  // namespace qivps
