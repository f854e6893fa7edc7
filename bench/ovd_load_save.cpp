// An overlay of 2 000 objects (lines, rectangles, ellipses and texts in equal
// parts) saved and loaded, for the native type and for the UNIX type, whose
// texts go through the WKC conversion. The baseline reads the same file and
// writes its bytes back the way every save of the system does (beside the
// target, renamed over it); the ratios say what the element work costs on
// top of the file work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "manageovditm.h"
#include "ovdellipse.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/atomicfile.h"

namespace {

constexpr int kObjects = 2000;

std::string OutputPath(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name;
}

template <class T>
T* Add(CManageOvdItm& m, CPoint a, CPoint b) {
    auto* item = new T;
    item->SetDefault();
    item->SetColortbl(m.GetOvdColorHead());
    item->SetOvdType(m.GetOvdType());
    item->SetItmStrPos(a);
    item->SetItmEndPos(b);
    m.AddOvdItem(item);
    return item;
}

void Fill(CManageOvdItm& m, unsigned char type) {
    m.SetOvdType(type);
    m.SetPrtPaper(4);
    m.SetPrtMode(0);
    m.SetWidthSize(5760);
    m.SetHightSize(7920);
    // A printer-family text starts in double-byte characters: "請求書 No." and
    // a number, in Shift-JIS.
    const std::string text = "\x90\xbf\x8b\x81\x8f\x91 No.";
    for (int i = 0; i < kObjects; ++i) {
        const int x = 100 + (i % 20) * 250, y = 100 + (i / 20) * 70;
        switch (i % 4) {
        case 0: Add<COvdItemLine>(m, {x, y}, {x + 200, y}); break;
        case 1: Add<COvdItemRect>(m, {x, y}, {x + 200, y + 60}); break;
        case 2: Add<COvdItemEllipse>(m, {x, y}, {x + 200, y + 60}); break;
        default: {
            auto* t = Add<COvdItemStr>(m, {x, y + 40}, {x, y + 40});
            t->SetString(CString((text + std::to_string(i)).c_str()));
            t->SetFontSize(90);
            t->SetStrScal(100);
        }
        }
    }
}

// The file of each type, written once.
const std::string& Written(unsigned char type) {
    static std::map<unsigned char, std::string> paths;
    auto found = paths.find(type);
    if (found != paths.end()) return found->second;
    CManageOvdItm m;
    Fill(m, type);
    const std::string path = OutputPath("bench_ovd_" + std::to_string(type) + ".ovd");
    if (m.SaveFile(nullptr, path.c_str()) != 1) std::abort();
    return paths[type] = path;
}

void BM_OvdSave(benchmark::State& state) {
    const auto type = static_cast<unsigned char>(state.range(0));
    CManageOvdItm m;
    Fill(m, type);
    const std::string path = OutputPath("bench_ovd_save.ovd");
    for (auto _ : state)
        if (m.SaveFile(nullptr, path.c_str()) != 1) state.SkipWithError("save failed");
}

void BM_OvdLoad(benchmark::State& state) {
    const auto type = static_cast<unsigned char>(state.range(0));
    const std::string& path = Written(type);
    for (auto _ : state) {
        CManageOvdItm m;
        m.SetOvdType(type);
        if (m.LoadFile(path.c_str(), 1, nullptr) != 0 || m.OvdItemList.GetCount() < kObjects / 2)
            state.SkipWithError("load failed");
    }
}

// The same bytes read and written again, without the elements.
void BM_FileBaseline(benchmark::State& state) {
    const std::string& path = Written(static_cast<unsigned char>(state.range(0)));
    const std::string copy = OutputPath("bench_ovd_copy.ovd");
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        plat::AtomicFile file = plat::AtomicFile::FromSystemPath(copy.c_str());
        if (!file.Open() || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
            state.SkipWithError("copy failed");
    }
}

BENCHMARK(BM_OvdSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvdLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", "/dev/null", 1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* type : {"0", "1"}) {
        const double base = reporter.times[std::string("BM_FileBaseline/") + type];
        const double save = reporter.times[std::string("BM_OvdSave/") + type];
        const double load = reporter.times[std::string("BM_OvdLoad/") + type];
        if (base > 0)
            std::printf("type %s, %d objects: save %.1f x, load %.1f x the file baseline\n", type, kObjects,
                        save / base, load / base);
    }
    benchmark::Shutdown();
    return 0;
}
