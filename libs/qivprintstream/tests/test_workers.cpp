// The page workers of a PDF job, with children of the tests' own: a worker
// that ends before its report is named by its end; which pages make a part
// depends on the job alone, whichever worker is slow.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "plat/kernel.h"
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

// Takes one message as the job's worker does: counts a page, says a part
// is written at its end.
void Take(int fd, char type, const std::string& payload, int& pages) {
    size_t part = 0;
    pages += type == PageWorkers::kPage;
    if (type == PageWorkers::kPartEnd && PageWorkers::DecodePart(payload, part))
        PageWorkers::ReportPart(fd, part);
}

// A worker as the job's: reads every message, then reports its pages (and
// those it read before).
int Drawer(int fd, int pages = 0) {
    char type = 0;
    std::string payload;
    while (PageWorkers::Read(fd, type, payload)) Take(fd, type, payload, pages);
    PageWorkers::Report(fd, 0, pages);
    return 0;
}

// Sends the pages, a chunk each, and ends the workers: the first code.
uint16_t RunPages(PageWorkers& workers, size_t pages, size_t bytes) {
    for (size_t i = 0; i < pages; ++i)
        if (const uint16_t rc = workers.Add(PageOf(bytes, static_cast<char>('a' + i % 26)))) return rc;
    std::vector<plat::gdi::PdfPageRun> runs;
    return workers.Finish(runs);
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
        PageWorkers workers(3, 1, 1, 4,
                            [&c](int fd, size_t index) { return index == 1 ? c.second(fd) : Drawer(fd); });
        const uint16_t rc = RunPages(workers, 12, 64);
        EXPECT_EQ(*c.what == 'a' ? QIVPS_RC_BARCODE : QIVPS_RC_DRIVER, rc) << c.what;
        EXPECT_EQ(c.end, workers.WorkerEnd()) << c.what;
    }
}

TEST(PageWorkers, PartsAreShortAtTheStartAndTheEndAndNeverPassAWorkersShare) {
    const struct {
        size_t chunk, remaining, workers;
        size_t chunks;
    } cases[] = {
        {0, 10000, 8, 4},     // the first part: the shortest
        {80, 10000, 8, 10},   // a worker's share of the chunks before it
        {500, 10000, 8, 32},  // the middle of a long job: the longest
        {500, 120, 8, 15},    // near the end: a worker's share of what is left
        {500, 9, 8, 4},       // at the end: the shortest still
        {500, 2, 8, 4},       // (the job ends inside it)
        {500, 64, 1, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.chunks, qivps::PartChunks(c.chunk, c.remaining, c.workers, 4, 32))
            << c.chunk << " " << c.remaining << " " << c.workers;
}

// Sends the pages of `sizes` bytes, one a chunk, and ends the workers:
// the runs of the parts in the job's order. Every part was handed on, in
// that order (`handedOn`).
std::vector<plat::gdi::PdfPageRun> RunJob(PageWorkers& workers, const std::vector<size_t>& sizes,
                                          const std::vector<size_t>& handedOn,
                                          const std::function<void()>& afterPages = {}) {
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(0, workers.Add(PageOf(sizes[i], 'p')));
        if (i == 5) {
            EXPECT_EQ(0, workers.SetOverlay("overlay"));
        }
    }
    if (afterPages) afterPages();
    std::vector<plat::gdi::PdfPageRun> runs;
    EXPECT_EQ(0, workers.Finish(runs));
    EXPECT_EQ(runs.size(), handedOn.size());
    for (size_t i = 0; i < handedOn.size(); ++i) EXPECT_EQ(i, handedOn[i]);
    return runs;
}

// Which pages make each part depends on the job and the number of workers,
// not on their times: here the first worker stops after its first page
// until every page has been handed in (with workers in turn the job would
// wait for it there for ever), and the others take the parts it would have
// taken. Each worker writes down the pages it drew.
TEST(PageWorkers, APartHoldsTheSamePagesWhicheverWorkerIsSlow) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "page-workers-slow";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Pages larger than a socket's buffer: a worker that stops reading has
    // chunks waiting in the parent, and takes no new part.
    const std::vector<size_t> sizes(30, 512 * 1024);
    const auto drawer = [&dir](int fd, size_t index, int gate) {
        int pages = 0;
        char type = 0;
        std::string payload;
        while (PageWorkers::Read(fd, type, payload)) {
            Take(fd, type, payload, pages);
            char go = 0;
            if (gate >= 0 && index == 0 && pages == 1 && read(gate, &go, 1) != 1) return 1;
        }
        std::ofstream(dir / ("pages-" + std::to_string(index))) << pages;
        PageWorkers::Report(fd, 0, pages);
        return 0;
    };
    const auto pagesOf = [&dir](size_t index) {
        int pages = -1;
        std::ifstream(dir / ("pages-" + std::to_string(index))) >> pages;
        return pages;
    };
    std::vector<size_t> handedOn;
    const auto record = [&handedOn](size_t part) {
        handedOn.push_back(part);
        return uint16_t{0};
    };
    std::vector<plat::gdi::PdfPageRun> evenRuns;
    {
        PageWorkers workers(
            3, 1, 2, 6, [&](int fd, size_t index) { return drawer(fd, index, -1); }, record);
        evenRuns = RunJob(workers, sizes, handedOn);
    }
    handedOn.clear();
    int gate[2];
    ASSERT_EQ(0, pipe(gate));
    std::vector<plat::gdi::PdfPageRun> slowRuns;
    {
        PageWorkers workers(
            3, 1, 2, 6,
            [&](int fd, size_t index) {
                close(gate[1]);
                return drawer(fd, index, gate[0]);
            },
            record);
        slowRuns = RunJob(workers, sizes, handedOn, [&] { ASSERT_EQ(1, write(gate[1], "g", 1)); });
    }
    close(gate[0]);
    close(gate[1]);
    ASSERT_EQ(evenRuns.size(), slowRuns.size());
    size_t pages = 0;
    for (size_t i = 0; i < evenRuns.size(); ++i) {
        EXPECT_EQ(i, slowRuns[i].part);
        EXPECT_EQ(evenRuns[i].pages, slowRuns[i].pages) << "part " << i;
        pages += slowRuns[i].pages;
    }
    EXPECT_EQ(sizes.size(), pages);
    EXPECT_GT(evenRuns.size(), 3u);  // more parts than workers: they are handed out as workers are free
    EXPECT_EQ(static_cast<int>(sizes.size()), pagesOf(0) + pagesOf(1) + pagesOf(2));
    std::filesystem::remove_all(dir);
}

// A form change reaches the workers in order with the pages, which may be
// after the engine has removed its form copy: they read a copy kept for the
// job, side file and all. Here the workers read nothing until both files
// are gone.
TEST(PageWorkers, AFormChangeOutlivesTheEnginesFile) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "page-workers-form";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path form = dir / "FORM.pmd", side = dir / "FORM.psf";
    std::ofstream(form) << "form";
    std::ofstream(side) << "side";
    const auto content = [](const std::filesystem::path& path) {
        std::string text;
        std::ifstream(path) >> text;
        return text;
    };
    int gate[2];
    ASSERT_EQ(0, pipe(gate));
    {
        PageWorkers workers(2, 1, 1, 4, [&](int fd, size_t index) {
            close(gate[1]);
            char go = 0;
            if (read(gate[0], &go, 1) != 1) return 1;
            int pages = 0;
            char type = 0;
            std::string payload;
            std::ofstream seen(dir / ("seen-" + std::to_string(index)));
            while (PageWorkers::Read(fd, type, payload)) {
                qivps::WorkerFormat format;
                if (type == PageWorkers::kForm && PageWorkers::DecodeForm(payload, format)) {
                    const std::filesystem::path copy = plat::ToNativePath(format.formPath);
                    std::filesystem::path copySide = copy;
                    copySide.replace_extension(".psf");
                    seen << content(copy) << "+" << content(copySide) << "\n";
                }
                Take(fd, type, payload, pages);
            }
            seen.close();
            PageWorkers::Report(fd, 0, pages);
            return 0;
        });
        for (int i = 0; i < 3; ++i) ASSERT_EQ(0, workers.Add(PageOf(64, 'a')));
        ASSERT_EQ(0, workers.SetForm({plat::FromNativePath(form.string()), 0, 0}));
        std::filesystem::remove(form);
        std::filesystem::remove(side);
        ASSERT_EQ(2, write(gate[1], "gg", 2));
        for (int i = 0; i < 12; ++i) ASSERT_EQ(0, workers.Add(PageOf(64, 'b')));
        std::vector<plat::gdi::PdfPageRun> runs;
        ASSERT_EQ(0, workers.Finish(runs));
    }
    close(gate[0]);
    close(gate[1]);
    for (const char* worker : {"seen-0", "seen-1"}) {
        std::ifstream in(dir / worker);
        const std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ("form+side\n", seen) << worker;
    }
    // The copies go with the job.
    size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(plat::PrivateTempFolder()))
        kept += entry.path().filename().string().rfind("kept-", 0) == 0;
    EXPECT_EQ(0u, kept);
    std::filesystem::remove_all(dir);
}

}  // namespace
