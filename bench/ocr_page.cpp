// One A4 invoice scanned at 300 dots per inch through the whole underlay
// conversion as the item library calls it: lines, boxes and tables, the
// text through the engine, and the overlay written. The engine is kept to
// one thread, so the figure is that of one core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "a4form.h"
#include "plat/kernel.h"
#include "plat/wnd.h"
#include "qivocr.h"

namespace {

void ConvertPage(benchmark::State& state, double degrees, bool speckled) {
    plat::wnd::EnsureApplication();
    const scan::Picture page = a4::Scan(300, degrees, speckled);
    char folder[512];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "qivocr-bench.ovd";
    for (auto _ : state) scan::Convert(page, path, true);
    std::remove(plat::ToNativePath(path).c_str());
}

void BM_CleanA4At300(benchmark::State& state) { ConvertPage(state, 0.0, false); }
void BM_SkewedSpeckledA4At300(benchmark::State& state) { ConvertPage(state, 1.0, true); }

BENCHMARK(BM_CleanA4At300)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SkewedSpeckledA4At300)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    setenv("OMP_THREAD_LIMIT", "1", 1);  // before the engine starts its threads
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
