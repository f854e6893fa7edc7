// Whole print runs to PDF (qivprint and qivmain5020: script, form, input,
// page writer, print stream and its drawing through the item model) of two
// pages (engine_pages.h): the list sample, twenty lines a page from
// Shift-JIS CSV data, and an A4 card of 50 fields, one UTF-8 record a page,
// at 1,000 and 10,000 pages. Each page's baseline reads the same file and
// draws the same page with plain QPainter on QPdfWriter. For each page and
// size it prints the pages per second of both, their ratio, the growth
// time(10N)/time(N) of each, the engine's peak memory (each engine run is
// the command-line front end qivprint, beside this program, in a process of
// its own, so that its peak is its own) and the ratio of the PDF sizes.
//
// Every measurement is made in several rounds (QIV_BENCH_RUNS, 3 unless
// set), engine and baseline taking turns, and the fastest of each counts:
// on a machine shared with other work a run is only ever slowed by it. The
// median of the rounds' own ratios is printed beside it: it stands up better
// to a load that changes from round to round.
//
// Aims: at least 0.9 of the baseline's pages per second, a growth of at most
// 10.5, a flat memory (the stream holds one page at a time) and a PDF at
// most 1.2 times the baseline's size.
// QIV_BENCH_PAGES adds one more size (for example 100000) to both.
// QIV_BENCH_KEEP=1 keeps the private folder (its path is printed) and its
// data files, so that a profiler can run qivprint on them alone.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine_pages.h"

using enginebench::Page;

namespace {

std::string g_root;  // the bench's private folder

std::string PlainPdf(Page page) { return g_root + "/out/plain_" + enginebench::PageName(page) + ".pdf"; }

double FileMb(const std::string& path) {
    std::error_code e;
    const auto size = std::filesystem::file_size(path, e);
    return e ? 0.0 : static_cast<double>(size) / (1024.0 * 1024.0);
}

// The smaller of a kept value (0: none yet) and a new one.
void KeepLeast(double& kept, double value) { kept = kept > 0 ? std::min(kept, value) : value; }

struct Sizes {
    double peak = 0, enginePdf = 0, plainPdf = 0;
    double engineCpu = 0;  // the engine process's least processor time, seconds
};
std::map<std::string, Sizes> g_sizes;  // by page name and size

std::string Key(Page page, int pages) {
    return std::string(enginebench::PageName(page)) + "/" + std::to_string(pages);
}

void BM_Engine(benchmark::State& state, Page page) {
    const int pages = static_cast<int>(state.range(0));
    const std::string data = enginebench::DataFile(g_root, page, pages);
    Sizes& sizes = g_sizes[Key(page, pages)];
    for (auto _ : state) {
        double peak = 0, cpu = 0;
        if (!enginebench::EngineRun(g_root, page, data, &peak, &cpu))
            state.SkipWithError("the print run failed; see the trace log");
        sizes.peak = std::max(sizes.peak, peak);
        KeepLeast(sizes.engineCpu, cpu);
    }
    sizes.enginePdf = FileMb(enginebench::EnginePdf(g_root, page));
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainQPainter(benchmark::State& state, Page page) {
    const int pages = static_cast<int>(state.range(0));
    const std::string data = enginebench::DataFile(g_root, page, pages);
    for (auto _ : state) enginebench::PlainRun(page, data, PlainPdf(page));
    g_sizes[Key(page, pages)].plainPdf = FileMb(PlainPdf(page));
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

// Keeps the least time of each name and size over the rounds, and every
// round's time in order.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                KeepLeast(times[r.benchmark_name()], r.GetAdjustedRealTime());
                KeepLeast(cpuTimes[r.benchmark_name()], r.GetAdjustedCPUTime());
                rounds[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times, cpuTimes;  // seconds
    std::map<std::string, std::vector<double>> rounds;
};

// The median of the rounds' ratios plain/engine: engine and baseline run one
// after the other in each round, so that both meet the same load of a shared
// machine; 0 when a round is missing.
double MedianRatio(const std::vector<double>& plain, const std::vector<double>& engine) {
    std::vector<double> ratios;
    for (size_t i = 0; i < plain.size() && i < engine.size(); ++i)
        if (engine[i] > 0) ratios.push_back(plain[i] / engine[i]);
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    const size_t n = ratios.size();
    return n % 2 == 1 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
}

std::vector<int> PageCounts() {
    std::vector<int> sizes = {1000, 10000};
    if (const char* extra = std::getenv("QIV_BENCH_PAGES"); extra && std::atoi(extra) > 0)
        sizes.push_back(std::atoi(extra));
    return sizes;
}

int Rounds() {
    const char* runs = std::getenv("QIV_BENCH_RUNS");
    return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    g_root = enginebench::Install();
    if (g_root.empty()) {
        std::fprintf(stderr, "engine_pdf: the private installation could not be made\n");
        return 1;
    }
    const Page kinds[] = {Page::kList, Page::kCard};
    for (int round = 0; round < Rounds(); ++round)
        for (Page page : kinds) {
            const std::string name = enginebench::PageName(page);
            for (int pages : PageCounts()) {
                benchmark::RegisterBenchmark(("engine_" + name).c_str(), BM_Engine, page)
                    ->Arg(pages)
                    ->Iterations(1)
                    ->UseRealTime()
                    ->Unit(benchmark::kSecond);
                benchmark::RegisterBenchmark(("plain_" + name).c_str(), BM_PlainQPainter, page)
                    ->Arg(pages)
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
            }
        }
    // One short run of each first, untimed: the first start of a program
    // reads its libraries and fonts from the disk.
    for (Page page : kinds) {
        double peak = 0;
        const std::string data = enginebench::DataFile(g_root, page, 10);
        enginebench::EngineRun(g_root, page, data, &peak);
        enginebench::PlainRun(page, data, PlainPdf(page));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const std::string& name, int pages) {
        const std::string key = name + "/" + std::to_string(pages) + "/iterations:1";
        auto it = reporter.times.find(name.rfind("engine", 0) == 0 ? key + "/real_time" : key);
        return it == reporter.times.end() ? 0.0 : it->second;
    };
    for (Page page : kinds) {
        const std::string name = enginebench::PageName(page);
        for (int pages : PageCounts()) {
            const double engine = time("engine_" + name, pages), plain = time("plain_" + name, pages);
            if (engine <= 0 || plain <= 0) continue;
            const Sizes& s = g_sizes[Key(page, pages)];
            // Processor times stand up to a busy machine better than elapsed ones.
            const double plainCpu =
                reporter.cpuTimes["plain_" + name + "/" + std::to_string(pages) + "/iterations:1"];
            const std::string suffix = "/" + std::to_string(pages) + "/iterations:1";
            const double median = MedianRatio(reporter.rounds["plain_" + name + suffix],
                                              reporter.rounds["engine_" + name + suffix + "/real_time"]);
            std::printf(
                "%s, %6d pages (fastest of %d): engine %.0f pages/s, plain QPainter %.0f pages/s, ratio %.3f "
                "(aim: at least "
                "0.9; median of the rounds' ratios %.3f; by processor time %.3f); engine's peak memory %.0f "
                "MB "
                "(aim: flat); PDF %.1f MB against "
                "%.1f MB, %.2f times (aim: at most 1.2)\n",
                name.c_str(), pages, Rounds(), pages / engine, pages / plain, plain / engine, median,
                s.engineCpu > 0 ? plainCpu / s.engineCpu : 0.0, s.peak, s.enginePdf, s.plainPdf,
                s.plainPdf > 0 ? s.enginePdf / s.plainPdf : 0.0);
        }
        const double e1 = time("engine_" + name, 1000), e10 = time("engine_" + name, 10000);
        const double p1 = time("plain_" + name, 1000), p10 = time("plain_" + name, 10000);
        if (e1 > 0 && p1 > 0 && e10 > 0 && p10 > 0)
            std::printf(
                "%s, growth time(10N)/time(N): engine %.2f, plain QPainter %.2f (aim: at most 10.5)\n",
                name.c_str(), e10 / e1, p10 / p1);
    }
    if (const char* keep = std::getenv("QIV_BENCH_KEEP"); keep && *keep == '1')
        std::printf("kept: %s\n", g_root.c_str());
    else
        std::filesystem::remove_all(g_root);
    benchmark::Shutdown();
    return 0;
}
