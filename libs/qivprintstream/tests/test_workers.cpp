// The page workers of a PDF job, with children of the tests' own: a worker
// that ends before its report is named by its end.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "qivprintstream.h"
#include "workers.h"

namespace {

using qivps::Page;
using qivps::PageRecord;
using qivps::PageWorkers;

// A page of one record of `bytes` bytes.
Page PageOf(size_t bytes, char fill) {
    Page page;
    page.records.push_back(PageRecord{"SCREEN", false, 0, 0, std::string(bytes, fill)});
    return page;
}

// A worker as the job's: reads every message, then reports its pages (and
// those it read before).
int Drawer(int fd, int pages = 0) {
    char type = 0;
    std::string payload;
    while (PageWorkers::Read(fd, type, payload)) pages += type == PageWorkers::kPage;
    PageWorkers::Report(fd, 0, pages);
    return 0;
}

// Sends the pages, a chunk each, and ends the workers: the first code.
uint16_t RunPages(PageWorkers& workers, size_t pages, size_t bytes) {
    for (size_t i = 0; i < pages; ++i)
        if (const uint16_t rc = workers.Add(PageOf(bytes, static_cast<char>('a' + i % 26)))) return rc;
    std::vector<std::string> parts;
    std::vector<plat::gdi::PdfPageRun> runs;
    return workers.Finish(parts, runs);
}

TEST(PageWorkers, AWorkerThatEndsWithoutItsReportIsNamedByItsEnd) {
    const struct {
        const char* what;
        std::function<int(int)> second;  // the second worker's life
        std::string end;
    } cases[] = {
        {"exit code",
         [](int fd) {
             char type = 0;
             std::string payload;
             PageWorkers::Read(fd, type, payload);
             return 3;
         },
         "page worker 2 of 3 ended with exit code 3"},
        {"signal",
         [](int) {
             raise(SIGKILL);
             return 0;
         },
         "page worker 2 of 3 was killed by signal 9 (Killed)"},
        {"a failure it reported",
         [](int fd) {
             PageWorkers::Report(fd, QIVPS_RC_BARCODE, 0);
             return 0;
         },
         ""},
    };
    for (const auto& c : cases) {
        PageWorkers workers(3, 1,
                            [&c](int fd, size_t index) { return index == 1 ? c.second(fd) : Drawer(fd); });
        const uint16_t rc = RunPages(workers, 12, 64);
        EXPECT_EQ(*c.what == 'a' ? QIVPS_RC_BARCODE : QIVPS_RC_DRIVER, rc) << c.what;
        EXPECT_EQ(c.end, workers.WorkerEnd()) << c.what;
    }
}

// The pages of a job go to the workers in turn, whatever their speed: the
// parts, and the file joined from them, are the same on every run. Here the
// first worker stalls after its first page while its socket fills; its
// turns still wait for it.
TEST(PageWorkers, ChunksGoToTheWorkersInTurnWhateverTheirSpeed) {
    PageWorkers workers(3, 1, [](int fd, size_t index) {
        if (index != 0) return Drawer(fd);
        char type = 0;
        std::string payload;
        if (!PageWorkers::Read(fd, type, payload)) return 1;
        usleep(300 * 1000);
        return Drawer(fd, 1);
    });
    // Pages of a good part of a socket's buffer: the stalled worker's
    // socket is full after a few.
    for (int i = 0; i < 24; ++i) ASSERT_EQ(0, workers.Add(PageOf(96 * 1024, 'p')));
    std::vector<std::string> parts;
    std::vector<plat::gdi::PdfPageRun> runs;
    ASSERT_EQ(0, workers.Finish(parts, runs));
    std::vector<size_t> order;
    for (const auto& run : runs) order.insert(order.end(), run.pages, run.part);
    std::vector<size_t> inTurn;
    for (size_t i = 0; i < 24; ++i) inTurn.push_back(i % 3);
    EXPECT_EQ(inTurn, order);
}

}  // namespace
