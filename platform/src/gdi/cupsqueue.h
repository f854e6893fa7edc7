// The print system's queues through libcups: what a queue offers (papers,
// input slots, sides, colour), whether it takes a job now, and a finished
// PDF document sent to it as one job. The scheduler is the one libcups
// names (CUPS_SERVER, the client configuration), as for every other client.
//
// libcups and the libraries it needs (encryption, name lookup, Kerberos) are
// loaded on the first call only: the calls live in the module
// libqivcupsqueue.so beside this library (cupsqueue.cpp), which
// cupsmodule.cpp opens, so that a run that sends nothing to a queue (a PDF
// file, a preview) never loads them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plat::gdi::cups {

struct QueuePaper {
    std::string name;  // the paper's short name ("A4", "Letter"), else the print system's
    int width = 0;     // 0.1 mm, portrait
    int height = 0;
};

struct QueueSource {
    std::string keyword;  // the print system's media-source keyword ("tray-1", "manual")
    std::string name;     // its name as the queue shows it ("Tray 1")
};

struct Queue {
    std::string name, makeModel, uri;
    bool isDefault = false;
    bool color = true;
    bool duplex = false;
    int dpi = 600;
    std::vector<QueuePaper> papers;    // the queue's default first
    std::vector<QueueSource> sources;  // the queue's default first
};

// Every queue of the scheduler; none when it cannot be reached.
std::vector<Queue> ListQueues();

// The outcome of a call on the scheduler: empty when it went through, else
// the reason, naming the printer. printerFault tells a queue that is gone,
// stopped, refusing jobs or unreachable from a document the print system
// would not take.
struct Outcome {
    std::string failure;
    bool printerFault = false;
    explicit operator bool() const { return failure.empty(); }
};

// Whether the queue takes a job now: it exists, is not stopped and accepts
// jobs.
Outcome CheckQueue(const std::string& queue);

using JobOptions = std::vector<std::pair<std::string, std::string>>;

// Sends the PDF file as one job titled `title` (UTF-8) with the options
// (IPP job attributes such as copies, sides, media, media-source). A job
// that fails after it was created is cancelled and purged: nothing of it
// stays queued.
Outcome SubmitPdf(const std::string& queue, const std::string& pdfPath, const std::string& title,
                  const JobOptions& options);

// The print system's name of a paper of width by height (0.1 mm): a PWG
// media name such as "iso_a4_210x297mm".
std::string MediaName(int width, int height);

// What the module hands over: its versions of the calls above.
struct Functions {
    std::vector<Queue> (*listQueues)();
    Outcome (*checkQueue)(const std::string& queue);
    Outcome (*submitPdf)(const std::string& queue, const std::string& pdfPath, const std::string& title,
                         const JobOptions& options);
    std::string (*mediaName)(int width, int height);
};

}  // namespace plat::gdi::cups

// The module's one entry point, looked up by this name.
extern "C" const plat::gdi::cups::Functions* qiv_cups_queue_functions();
