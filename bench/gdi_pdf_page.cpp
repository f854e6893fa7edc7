// A form page to PDF: 50 text fields, 20 ruled lines and a frame, drawn once
// through the drawing layer (CDC on a PDF context, the internal unit of 1/720
// inch, Shift-JIS texts) and once through plain QPainter on QPdfWriter, which
// is the baseline. Prints the ratio of the two times (the layer's aim is to
// stay within 10 % of the baseline).
//
// Both save their file the same way, as every save of the system must: written
// beside the target, flushed to disk and renamed over it. The ratio thus
// measures the drawing, not the disk.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>
#include <map>
#include <string>
#include <vector>

#include "plat/dc.h"

namespace {

constexpr int kDpi = 600;
constexpr int kFields = 50;
constexpr int kLines = 20;

struct Field {
    int x, y;  // internal units (1/720 inch)
    std::string utf8;
};

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> f;
        const char* samples[] = {"請求書番号",        "株式会社 見本商事 御中", "2024年4月1日",
                                 "合計金額 ¥123,456", "Invoice No. 000123",     "東京都千代田区丸の内1-1-1"};
        for (int i = 0; i < kFields; ++i)
            f.push_back(Field{720 + (i % 2) * 2880, 720 + (i / 2) * 300,
                              std::string(samples[i % 6]) + " " + std::to_string(i)});
        return f;
    }();
    return fields;
}

std::string OutputPath(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name;
}

void PlainDraw(QPdfWriter& writer);

void PlainPage(const std::string& path) {
    const QString temp = QString::fromStdString(path + ".part");
    {
        QPdfWriter writer(temp);
        PlainDraw(writer);
    }
    {
        QFile written(temp);
        if (written.open(QIODevice::ReadOnly)) ::fsync(written.handle());
    }
    std::rename((path + ".part").c_str(), path.c_str());
}

void PlainDraw(QPdfWriter& writer) {
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&writer);
    const double s = kDpi / 720.0;
    QFont font("IPAMincho");
    font.setPixelSize(static_cast<int>(100 * s + 0.5));  // 10 points
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 0));
    for (const Field& f : Fields()) p.drawText(QPointF(f.x * s, f.y * s), QString::fromStdString(f.utf8));
    for (int i = 0; i < kLines; ++i)
        p.drawLine(QPointF(720 * s, (700 + i * 360) * s), QPointF(7560 * s, (700 + i * 360) * s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(360 * s, 360 * s, 7560 * s, 10800 * s));
}

void LayerPage(const std::string& path, const std::vector<CString>& texts) {
    HDC h = plat::gdi::CreatePdfDC(path.c_str(), 2100, 2970, kDpi);
    CDC dc;
    dc.Attach(h);
    dc.StartDoc("bench");
    dc.StartPage();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(kDpi, kDpi);
    LOGFONT lf{};
    lf.lfHeight = -100;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    CString face = SJ("ＭＳ 明朝");
    std::snprintf(lf.lfFaceName, sizeof(lf.lfFaceName), "%s", static_cast<const char*>(face));
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    const std::vector<Field>& fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) dc.TextOut(fields[i].x, fields[i].y, texts[i]);
    for (int i = 0; i < kLines; ++i) {
        dc.MoveTo(720, 700 + i * 360);
        dc.LineTo(7560, 700 + i * 360);
    }
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(360, 360, 7920, 11160);
    dc.SelectObject(oldFont);
    dc.EndPage();
    dc.EndDoc();
}

void BM_PlainQPainter(benchmark::State& state) {
    std::string path = OutputPath("bench-plain.pdf");
    for (auto _ : state) PlainPage(path);
}

void BM_DrawingLayer(benchmark::State& state) {
    std::vector<CString> texts;
    for (const Field& f : Fields()) texts.push_back(CString::FromUtf8(f.utf8));
    std::string path = OutputPath("bench-layer.pdf");
    for (auto _ : state) LayerPage(path, texts);
}

// Keeps the median time per iteration of each benchmark for the ratio: the
// median of several repetitions stands up to a busy machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

BENCHMARK(BM_PlainQPainter)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawingLayer)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto plain = reporter.times.find("BM_PlainQPainter"), layer = reporter.times.find("BM_DrawingLayer");
    if (plain != reporter.times.end() && layer != reporter.times.end() && plain->second > 0)
        std::printf("ratio drawing layer / plain QPainter: %.3f (aim: at most 1.10)\n",
                    layer->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
