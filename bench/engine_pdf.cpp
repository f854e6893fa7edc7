// A whole print run to PDF: the bundled list form, twenty lines a page, from
// a Shift-JIS CSV file through qivprint and qivmain5020 (script, form, input,
// page writer, print stream and its drawing through the item model), at
// 1,000 and 10,000 pages. The baseline reads the same file and draws the same pages (the
// captions, the rule and every line's five values in their columns) with
// plain QPainter on QPdfWriter. Prints the pages per second of both, their
// ratio, the growth time(10N)/time(N) of each and the engine's peak memory
// at each size (each engine run is the command-line front end qivprint,
// beside this program, in a process of its own, so that its peak is its
// own).
//
// Aims: at least 0.9 of the baseline's pages per second, a growth of at most
// 10.5 and a flat memory (the stream holds one page at a time).
// QIV_BENCH_PAGES adds one more size (for example 100000) to both.
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "plat/sjis.h"
#include "samplemaker.h"

namespace {

constexpr int kLinesPerPage = 20;
constexpr int kDpi = 600;

std::string g_root;  // the bench's private folder

std::string Folder(const std::string& name) { return g_root + "/" + name; }

// The list's data: one record a line, as the sample's own data has them.
std::string DataFile(int pages) {
    const std::string path = Folder("list_" + std::to_string(pages) + ".csv");
    if (std::filesystem::exists(path)) return path;
    static const char* const names[] = {"りんご", "みかん", "ぶどう", "もも", "なし"};
    std::ostringstream s;
    for (int i = 1; i <= pages * kLinesPerPage; ++i) {
        const int qty = i * 3 % 17 + 1;
        s << "A" << 10000 + i % 90000 << "," << names[i % 5] << "（" << i % 1000 << "号）," << qty << ","
          << qty * 120 + i % 1000 << "," << (i % 10 == 0 ? "*" : "") << "\n";
    }
    std::ofstream(path, std::ios::binary) << samples::Sjis(s.str().c_str());
    return path;
}

// A private installation: registry roots, an empty configuration, the trace
// log and the samples made by the form model's saver.
bool Install() {
    char pattern[] = "/tmp/qiv-bench-XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (!tmp) return false;
    g_root = tmp;
    std::filesystem::create_directories(Folder("install"));
    std::ofstream(Folder("install/config.qiv"));
    std::ofstream(Folder("machine.reg")) << "QIVREG 1\n[Software\\Tarvex\\QIV2000]\n\"InstallPath\"=sz:\""
                                         << Folder("install") << "/\"\n";
    setenv("QIV_MACHINE_REGISTRY", Folder("machine.reg").c_str(), 1);
    setenv("QIV_USER_REGISTRY", Folder("user.reg").c_str(), 1);
    setenv("QIV_TRACE_FILE", Folder("trace.log").c_str(), 1);
    setenv("QIV_EVENT_LOG", Folder("events.log").c_str(), 1);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", Folder("messages.log").c_str(), 1);
    return samples::WriteAll(Folder("samples"));
}

// The words of one print run of the list sample.
std::vector<std::string> EngineWords(const std::string& data) {
    return {"-assetsdir", Folder("samples"), "-visualdir", Folder("out"), "-title", "engine", "-n", "PDF",
            "-l",         "e",               "-f",         data,          samples::kListForm};
}

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, sep)) out.push_back(part);
    return out;
}

// The baseline: the same pages from the same file with QPainter alone.
// Positions are the sample's, in 1/720 inch.
void PlainRun(const std::string& data) {
    const std::string path = Folder("out/plain.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path + ".part"));
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        const double s = kDpi / 720.0;
        QFont font("IPAMincho");
        font.setPixelSize(static_cast<int>(100 * s + 0.5));
        p.setFont(font);
        p.setPen(QPen(Qt::black, 0));
        const int columns[] = {200, 800, 2900, 3600, 4750};
        const char* const captions[] = {"コード", "商品名", "数量", "金額"};
        auto head = [&] {
            p.drawText(QPointF(200 * s, 200 * s), QString::fromUtf8("商品一覧表"));
            for (int i = 0; i < 4; ++i) p.drawText(QPointF(columns[i] * s, 490 * s), QString::fromUtf8(captions[i]));
            p.drawLine(QPointF(200 * s, 550 * s), QPointF(4700 * s, 550 * s));
        };
        std::ifstream in(data, std::ios::binary);
        std::string line;
        int row = 0;
        head();
        while (std::getline(in, line)) {
            if (row == kLinesPerPage) {
                writer.newPage();
                head();
                row = 0;
            }
            const std::vector<std::string> f = Split(plat::sjis::ToUtf8Lossy(line), ',');
            for (size_t i = 0; i < f.size() && i < 5; ++i)
                p.drawText(QPointF(columns[i] * s, (710 + row * 150) * s), QString::fromStdString(f[i]));
            ++row;
        }
    }
    std::filesystem::rename(path + ".part", path);
}

// The high-water mark of a process's memory in MB (VmHWM), 0 when gone.
double HighWater(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Runs qivprint on the data in a process of its own: false when it failed;
// its peak memory in MB. The peak is read from the running process: the
// resource usage of a child reports the larger parent's memory at the spawn.
bool EngineProcess(int pages, double* peakMb) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::string program = (self.parent_path() / "qivprint").string();
    std::vector<std::string> words = EngineWords(DataFile(pages));
    std::vector<char*> args{program.data()};
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    *peakMb = 0;
    for (;;) {
        *peakMb = std::max(*peakMb, HighWater(child));
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) return false;
        usleep(20000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::map<int, double> g_peak;

void BM_Engine(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    DataFile(pages);
    for (auto _ : state)
        if (!EngineProcess(pages, &g_peak[pages])) state.SkipWithError("the print run failed; see the trace log");
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainQPainter(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const std::string data = DataFile(pages);
    for (auto _ : state) PlainRun(data);
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

// Keeps each run's time per iteration by name and size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

std::vector<int> Sizes() {
    std::vector<int> sizes = {1000, 10000};
    if (const char* extra = std::getenv("QIV_BENCH_PAGES"); extra && std::atoi(extra) > 0)
        sizes.push_back(std::atoi(extra));
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (!Install()) {
        std::fprintf(stderr, "engine_pdf: the private installation could not be made\n");
        return 1;
    }
    std::filesystem::create_directories(Folder("out"));
    // The engine's scripts name their forms without a folder: the runs
    // start in the samples' folder, as a user's run starts beside its forms.
    if (chdir(Folder("samples").c_str()) != 0) return 1;
    for (int pages : Sizes()) {
        benchmark::RegisterBenchmark("engine", BM_Engine)
            ->Arg(pages)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("plain", BM_PlainQPainter)->Arg(pages)->Iterations(1)->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* name, int pages) {
        const std::string key = std::string(name) + "/" + std::to_string(pages) + "/iterations:1";
        auto it = reporter.times.find(std::string(name) == "engine" ? key + "/real_time" : key);
        return it == reporter.times.end() ? 0.0 : it->second;
    };
    for (int pages : Sizes()) {
        const double engine = time("engine", pages), plain = time("plain", pages);
        if (engine <= 0 || plain <= 0) continue;
        std::printf("%6d pages: engine %.0f pages/s, plain QPainter %.0f pages/s, ratio %.3f (aim: at least 0.9); "
                    "engine's peak memory %.0f MB (aim: flat)\n",
                    pages, pages / engine, pages / plain, plain / engine, g_peak[pages]);
    }
    const double e1 = time("engine", 1000), e10 = time("engine", 10000);
    const double p1 = time("plain", 1000), p10 = time("plain", 10000);
    if (e1 > 0 && p1 > 0 && e10 > 0 && p10 > 0)
        std::printf("growth time(10N)/time(N): engine %.2f, plain QPainter %.2f (aim: at most 10.5)\n", e10 / e1,
                    p10 / p1);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(g_root);
    benchmark::Shutdown();
    return 0;
}
