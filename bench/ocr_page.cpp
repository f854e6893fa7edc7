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

void Convert(const scan::Picture& page, const std::string& path) {
    tagOCRIMAGE image = page.Record();
    tagOCRCOUNT count{};
    SEL_ocr_init();
    SEL_ocr_table(image, &count);
    std::vector<unsigned char> lines(size_t{count.lines} * QIVOCR_LINE_SIZE),
        boxes(size_t{count.boxes} * QIVOCR_BOX_SIZE), tables(size_t{count.tables} * QIVOCR_TABLE_SIZE);
    tagOCRRESULT result{};
    result.lines = {lines.data(), count.lines, 0};
    result.boxes = {boxes.data(), count.boxes, 0};
    result.tables = {tables.data(), count.tables, 0};
    SEL_ocr_result(&result);
    QIVOCRTEXT text = nullptr;
    SEL_ocr_textrst(image, &text, 0);
    SEL_cvt_qov5ex(&image, &count, &result, path.c_str(), 0, 1, text, 0);
    SEL_ocr_textend(text);
    SEL_ocr_end();
}

void ConvertPage(benchmark::State& state, double degrees, bool speckled) {
    plat::wnd::EnsureApplication();
    const scan::Picture page = a4::Scan(300, degrees, speckled);
    char folder[512];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "qivocr-bench.ovd";
    for (auto _ : state) Convert(page, path);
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
