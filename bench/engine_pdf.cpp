// Whole print runs to PDF (qivprint and qivmain5020: script, form, input,
// page writer, print stream and its drawing through the item model) of two
// pages (engine_pages.h): the list sample, twenty lines a page from
// Shift-JIS CSV data, and an A4 card of 50 fields, one UTF-8 record a page,
// at 10,000 and 100,000 pages. Each is measured three ways, each a process
// of its own started the same way, so that all pay the same start:
//   floor      this program again drawing the same pages from the same file
//              with plain QPainter on QPdfWriter, on one core;
//   engine/1   qivprint with one worker (the print run on one core);
//   engine/N   qivprint with a worker for every core the run may use;
//   beside     the floor and the engine on one worker at the same moment, a
//              core each: the ratio of two runs that met the same load, which
//              on a shared machine (whose load drifts between one run and the
//              next) is the one-worker figure that stands.
// For each page and size it prints the pages per second of each, the
// engines' ratios to the floor, their peak memory and the ratio of the PDF
// sizes.
//
// Every measurement is made in several rounds (QIV_BENCH_RUNS, 3 unless
// set), the three taking turns, and the fastest of each counts: on a machine
// shared with other work a run is only ever slowed by it. The median of the
// rounds' own ratios is printed beside it. A run that fails fails the
// benchmark (exit code 1): its time is never counted.
//
// Aims: the engine on one worker at least 0.9 of the floor's pages per
// second, on all workers at least 4 times it (on 8 cores), a flat memory and
// a PDF at most 1.2 times the floor's size.
// QIV_BENCH_PAGES replaces the sizes (for example "1000,10000").
// QIV_BENCH_KEEP=1 keeps the private folder (its path is printed) and its
// data files, so that a profiler can run qivprint on them alone.
#include <QGuiApplication>

#include <sched.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine_pages.h"

using enginebench::Page;

namespace {

std::string g_root;  // the bench's private folder
bool g_failed = false;

// The ways a page is printed; workers 0 is the floor, kBeside the floor and
// one worker side by side.
constexpr int kBeside = -1;
struct Way {
    const char* name;
    int workers;
};
int AllWorkers() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    return sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? std::max(1, CPU_COUNT(&cpus)) : 1;
}

std::string Pdf(Page page, std::string way) {
    std::replace(way.begin(), way.end(), '/', '-');
    return g_root + "/out/" + way + "_" + enginebench::PageName(page) + ".pdf";
}

double FileMb(const std::string& path) {
    std::error_code e;
    const auto size = std::filesystem::file_size(path, e);
    return e ? 0.0 : static_cast<double>(size) / (1024.0 * 1024.0);
}

struct Figures {
    double fastest = 0;  // seconds
    std::vector<double> rounds;
    std::vector<double> floorRounds;  // beside: the floor's own times
    double peak = 0, pdf = 0;         // MB
};
std::map<std::string, Figures> g_figures;  // by way, page and size

std::string Key(const std::string& way, Page page, int pages) {
    return way + "/" + enginebench::PageName(page) + "/" + std::to_string(pages);
}

// The cores this process may use, in order.
std::vector<int> AllowedCores() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &cpus)) cores.push_back(c);
    return cores;
}

// Runs `run` on a thread bound to one core (a process it starts inherits
// the binding); its wall time in seconds, or a negative one when it failed.
template <class Run>
std::thread OnCore(int core, double& seconds, Run run) {
    return std::thread([core, &seconds, run] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof one, &one);
        const auto start = std::chrono::steady_clock::now();
        const bool good = run();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!good) seconds = -1;
    });
}

// The floor and the engine on one worker at once, each on a core of its own;
// the engine's time is the benchmark's, the floor's is kept beside it.
bool PrintBeside(Page page, const std::string& data, Figures& f, double& engineSeconds) {
    const std::vector<int> cores = AllowedCores();
    if (cores.size() < 2) return false;
    double floorSeconds = 0, floorPeak = 0, enginePeak = 0;
    std::thread floor = OnCore(cores[0], floorSeconds, [&] {
        return enginebench::PlainProcessRun(page, data, Pdf(page, "beside-floor"), &floorPeak);
    });
    std::thread engine = OnCore(cores[1], engineSeconds, [&] {
        return enginebench::EngineRun(g_root, page, data, &enginePeak, nullptr, 1);
    });
    floor.join();
    engine.join();
    if (floorSeconds < 0 || engineSeconds < 0) return false;
    f.floorRounds.push_back(floorSeconds);
    f.peak = std::max(f.peak, enginePeak);
    std::error_code e;
    std::filesystem::rename(enginebench::EnginePdf(g_root, page), Pdf(page, "beside"), e);
    return true;
}

void BM_Print(benchmark::State& state, Page page, Way way) {
    const int pages = static_cast<int>(state.range(0));
    const std::string data = enginebench::DataFile(g_root, page, pages);
    Figures& f = g_figures[Key(way.name, page, pages)];
    for (auto _ : state) {
        double peak = 0;
        bool good;
        if (way.workers == kBeside) {
            double seconds = 0;
            good = PrintBeside(page, data, f, seconds);
            if (good) state.SetIterationTime(seconds);
        } else if (way.workers == 0) {
            good = enginebench::PlainProcessRun(page, data, Pdf(page, way.name), &peak);
        } else {
            good = enginebench::EngineRun(g_root, page, data, &peak, nullptr, way.workers);
            std::error_code e;
            if (good) std::filesystem::rename(enginebench::EnginePdf(g_root, page), Pdf(page, way.name), e);
        }
        if (!good) {
            g_failed = true;
            state.SkipWithError("the print run failed; see the trace log");
            return;
        }
        f.peak = std::max(f.peak, peak);
    }
    f.pdf = FileMb(Pdf(page, way.name));
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

// Keeps every good round's time by benchmark name.
class RoundsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                rounds[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::vector<double>> rounds;  // seconds
};

// The median of the rounds' ratios floor/engine: the ways run one after the
// other in each round, so that they meet the same load; 0 when none.
double MedianRatio(const std::vector<double>& floor, const std::vector<double>& engine) {
    std::vector<double> ratios;
    for (size_t i = 0; i < floor.size() && i < engine.size(); ++i)
        if (engine[i] > 0) ratios.push_back(floor[i] / engine[i]);
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    const size_t n = ratios.size();
    return n % 2 == 1 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
}

std::vector<int> PageCounts() {
    std::vector<int> sizes;
    if (const char* set = std::getenv("QIV_BENCH_PAGES"); set && *set) {
        std::stringstream list(set);
        for (std::string n; std::getline(list, n, ',');)
            if (std::atoi(n.c_str()) > 0) sizes.push_back(std::atoi(n.c_str()));
    }
    if (sizes.empty()) sizes = {10000, 100000};
    return sizes;
}

int Rounds() {
    const char* runs = std::getenv("QIV_BENCH_RUNS");
    return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 3;
}

// The floor and the engine on one worker when they ran at the same moment:
// the fastest of each, and the median of the rounds' ratios.
void PrintBeside(const Figures& f, int pages) {
    if (f.rounds.empty() || f.floorRounds.empty()) return;
    const double floorFastest = *std::min_element(f.floorRounds.begin(), f.floorRounds.end());
    std::printf(
        "  beside     1 worker  %8.0f pages/s, %5.2f x the floor beside it at %.0f pages/s (median of rounds "
        "%5.2f), peak %4.0f MB, PDF %6.1f MB\n",
        pages / f.fastest, floorFastest / f.fastest, pages / floorFastest,
        MedianRatio(f.floorRounds, f.rounds), f.peak, f.pdf);
}

void PrintFigures(const std::vector<Way>& ways, Page page, int pages) {
    const Figures& floor = g_figures[Key("floor", page, pages)];
    std::printf("%s, %7d pages (fastest of %d rounds; each a process):\n", enginebench::PageName(page), pages,
                Rounds());
    for (const Way& way : ways) {
        const Figures& f = g_figures[Key(way.name, page, pages)];
        if (way.workers == kBeside) {
            PrintBeside(f, pages);
            continue;
        }
        if (f.fastest <= 0 || floor.fastest <= 0) continue;
        std::printf(
            "  %-9s %2d worker%s %8.0f pages/s, %5.2f x the floor (median of rounds %5.2f), peak %4.0f MB a "
            "process, "
            "PDF %6.1f MB (%.2f x the floor's)\n",
            way.name, way.workers == 0 ? 1 : way.workers, way.workers > 1 ? "s" : " ", pages / f.fastest,
            floor.fastest / f.fastest, MedianRatio(floor.rounds, f.rounds), f.peak, f.pdf,
            floor.pdf > 0 ? f.pdf / floor.pdf : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = enginebench::PlainMain(argc, argv); rc >= 0) return rc;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);  // the samples are made through the form model
    g_root = enginebench::Install();
    if (g_root.empty()) {
        std::fprintf(stderr, "engine_pdf: the private installation could not be made\n");
        return 1;
    }
    std::vector<Way> ways = {{"floor", 0}, {"engine/1", 1}, {"engine/N", AllWorkers()}};
    if (AllWorkers() >= 2) ways.push_back({"beside", kBeside});
    const Page kinds[] = {Page::kList, Page::kCard};
    for (int round = 0; round < Rounds(); ++round)
        for (Page page : kinds)
            for (int pages : PageCounts())
                for (const Way& way : ways) {
                    auto* b = benchmark::RegisterBenchmark(
                                  (std::string(way.name) + "_" + enginebench::PageName(page)).c_str(),
                                  BM_Print, page, way)
                                  ->Arg(pages)
                                  ->Iterations(1)
                                  ->Unit(benchmark::kSecond);
                    if (way.workers == kBeside)
                        b->UseManualTime();
                    else
                        b->UseRealTime();
                }
    // One short run of each first, untimed: the first start of a program
    // reads its libraries and fonts from the disk.
    for (Page page : kinds) {
        double peak = 0;
        const std::string data = enginebench::DataFile(g_root, page, 10);
        enginebench::EngineRun(g_root, page, data, &peak);
        enginebench::PlainProcessRun(page, data, Pdf(page, "floor"), &peak);
    }
    benchmark::Initialize(&argc, argv);
    RoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (Page page : kinds)
        for (int pages : PageCounts()) {
            for (const Way& way : ways) {
                Figures& f = g_figures[Key(way.name, page, pages)];
                const std::string name = std::string(way.name) + "_" + enginebench::PageName(page) + "/" +
                                         std::to_string(pages) + "/iterations:1/" +
                                         (way.workers == kBeside ? "manual_time" : "real_time");
                f.rounds = reporter.rounds[name];
                if (!f.rounds.empty()) f.fastest = *std::min_element(f.rounds.begin(), f.rounds.end());
            }
            PrintFigures(ways, page, pages);
        }
    if (const char* keep = std::getenv("QIV_BENCH_KEEP"); keep && *keep == '1')
        std::printf("kept: %s\n", g_root.c_str());
    else
        std::filesystem::remove_all(g_root);
    benchmark::Shutdown();
    if (g_failed) std::fprintf(stderr, "engine_pdf: a print run failed, so no figure stands\n");
    return g_failed ? 1 : 0;
}
