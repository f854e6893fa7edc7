// The benchmark's baselines draw what the engine prints: for both pages the
// words of the two PDFs, their places and their sizes by pdftotext's boxes
// are the same.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine_pages.h"
#include "testshell.h"

namespace {

using qivtest::Shell;

struct Word {
    int page;
    std::string text;
    double xMin, yMin, xMax, yMax;
};


double Attribute(const std::string& html, size_t at, const char* name) {
    const size_t v = html.find(std::string(name) + "=\"", at);
    return v == std::string::npos ? NAN : std::stod(html.substr(v + std::string(name).size() + 2));
}

// The words of every page, glyphs that touch on one line joined into one
// word: the engine may draw a word's characters one by one, in any order.
std::vector<Word> Words(const std::string& pdf) {
    const std::string html = Shell("pdftotext -enc UTF-8 -bbox '" + pdf + "' -");
    std::vector<Word> words;
    int page = 0;
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 5, "<page") == 0) ++page;
        if (html.compare(at, 5, "<word") != 0) continue;
        const size_t text = html.find('>', at), end = html.find("</word>", at);
        if (text == std::string::npos || end == std::string::npos) break;
        words.push_back({page, html.substr(text + 1, end - text - 1), Attribute(html, at, "xMin"),
                         Attribute(html, at, "yMin"), Attribute(html, at, "xMax"),
                         Attribute(html, at, "yMax")});
    }
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::tie(a.page, a.yMin, a.xMin) < std::tie(b.page, b.yMin, b.xMin);
    });
    std::vector<Word> joined;
    for (const Word& w : words) {
        if (!joined.empty()) {
            Word& last = joined.back();
            if (last.page == w.page && std::fabs(last.yMin - w.yMin) < 0.01 &&
                std::fabs(last.xMax - w.xMin) < 0.05) {
                last.text += w.text;
                last.xMax = w.xMax;
                continue;
            }
        }
        joined.push_back(w);
    }
    return joined;
}

class EnginePages : public ::testing::TestWithParam<enginebench::Page> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "engine_pages_test";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr) static QGuiApplication app(argc, argv);
        s_root = enginebench::Install();
    }
    static void TearDownTestSuite() {
        if (!s_root.empty()) std::filesystem::remove_all(s_root);
    }
    static std::string s_root;
};
std::string EnginePages::s_root;

TEST_P(EnginePages, BaselineDrawsTheEnginesWords) {
    ASSERT_FALSE(s_root.empty());
    const enginebench::Page page = GetParam();
    const std::string data = enginebench::DataFile(s_root, page, 2);
    double peak = 0;
    ASSERT_TRUE(enginebench::EngineRun(s_root, page, data, &peak)) << "see " << s_root << "/trace.log";
    const std::string plain = s_root + "/out/plain.pdf";
    enginebench::PlainRun(page, data, plain);
    const std::vector<Word> engine = Words(enginebench::EnginePdf(s_root, page)), baseline = Words(plain);
    ASSERT_FALSE(engine.empty());
    EXPECT_EQ(engine.back().page, 2);
    ASSERT_EQ(engine.size(), baseline.size());
    for (size_t i = 0; i < engine.size(); ++i) {
        const Word &e = engine[i], &b = baseline[i];
        SCOPED_TRACE("page " + std::to_string(e.page) + ", " + e.text);
        EXPECT_EQ(e.page, b.page);
        EXPECT_EQ(e.text, b.text);
        EXPECT_NEAR(e.xMin, b.xMin, 0.1);
        EXPECT_NEAR(e.xMax, b.xMax, 0.1);
        EXPECT_NEAR(e.yMin, b.yMin, 0.1);
        EXPECT_NEAR(e.yMax - e.yMin, b.yMax - b.yMin, 0.01);  // the size
    }
}

// A run on several workers prints the pages of a run on one: the same text,
// the same pictures of the first, a middle and the last page, and a file at
// most a tenth larger (each worker embeds the fonts of its own pages).
TEST_P(EnginePages, WorkersPrintTheSamePagesAsOne) {
    ASSERT_FALSE(s_root.empty());
    const enginebench::Page page = GetParam();
    const std::string data = enginebench::DataFile(s_root, page, 1000);
    auto run = [&](int workers) {
        double peak = 0;
        EXPECT_TRUE(enginebench::EngineRun(s_root, page, data, &peak, nullptr, workers)) << workers;
        const std::string pdf = s_root + "/out/workers" + std::to_string(workers) + ".pdf";
        std::filesystem::rename(enginebench::EnginePdf(s_root, page), pdf);
        return pdf;
    };
    const std::string one = run(1);
    const std::string text = Shell("pdftotext -enc UTF-8 '" + one + "' -");
    ASSERT_EQ(std::count(text.begin(), text.end(), '\f'), 1000);
    for (int workers : {2, 4}) {
        const std::string pdf = run(workers);
        EXPECT_EQ(Shell("pdftotext -enc UTF-8 '" + pdf + "' -"), text) << workers;
        for (const char* at : {"1", "500", "1000"}) {
            const std::string range = std::string(" -r 72 -png -f ") + at + " -l " + at + " '";
            EXPECT_EQ(Shell("pdftoppm" + range + pdf + "' | md5sum"), Shell("pdftoppm" + range + one + "' | md5sum"))
                << workers << " workers, page " << at;
        }
        EXPECT_LE(std::filesystem::file_size(pdf), std::filesystem::file_size(one) * 11 / 10) << workers;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPages, EnginePages,
                         ::testing::Values(enginebench::Page::kList, enginebench::Page::kCard),
                         [](const auto& info) { return std::string(enginebench::PageName(info.param)); });

}  // namespace
