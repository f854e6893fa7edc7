// Scanned A4 invoices as a scanner gives them, through every entry point as
// the underlay conversion calls them: straight and turned by 0.5, 1 and 2
// degrees, clean and specked, at 200 and 300 dots per inch. The ruled lines
// come back as lines or box edges where they were drawn on the straight
// page, the frame and the table as boxes, next to nothing where nothing was
// drawn, and every word once with the size it was printed at.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "a4form.h"
#include "ovdwriter.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "qivocr.h"
#include "textrecog.h"

namespace {

// The UI trace of this process, named before anything reads the variable
// and removed when the process ends.
struct TraceFile {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("qivocr-skewedscans-trace-" + std::to_string(getpid()) + ".txt"))
                           .string();
    TraceFile() { setenv("QIV_UI_TRACE", path.c_str(), 1); }
    ~TraceFile() { std::remove(path.c_str()); }
};
const TraceFile kTrace;

using Case = std::tuple<int, double, bool>;  // resolution, degrees, specked

// The overlay objects of a whole conversion, with the text when 'text' is
// set; every step succeeds and the engine finds words.
std::vector<qivocr::OvlObject> Convert(const scan::Picture& pic, bool text) {
    char folder[512];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "qivocr-skewedscans.ovd";
    const scan::Codes rc = scan::Convert(pic, path, text);
    EXPECT_EQ(rc.init, 0);
    EXPECT_EQ(rc.table, 0);
    EXPECT_EQ(rc.result, 0);
    EXPECT_EQ(rc.text, QIVOCR_OK);
    EXPECT_EQ(rc.write, 0);
    std::remove(plat::ToNativePath(path).c_str());
    return qivocr::LastWrittenObjects();
}

// A straight stroke found, in inches: a line, or an edge of a rectangle.
struct Stroke {
    double x0, y0, x1, y1;
};

std::vector<Stroke> Strokes(const std::vector<qivocr::OvlObject>& objects) {
    std::vector<Stroke> out;
    auto in = [](int lp) { return lp / 720.0; };
    for (const auto& o : objects) {
        const double x0 = in(o.x0), y0 = in(o.y0), x1 = in(o.x1), y1 = in(o.y1);
        if (o.kind == qivocr::kOvlLine) out.push_back({x0, y0, x1, y1});
        if (o.kind == qivocr::kOvlRect) {
            out.push_back({x0, y0, x1, y0}), out.push_back({x0, y1, x1, y1});
            out.push_back({x0, y0, x0, y1}), out.push_back({x1, y0, x1, y1});
        }
    }
    return out;
}

double Distance(double px, double py, const Stroke& s) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, n = dx * dx + dy * dy;
    const double t = n == 0 ? 0 : std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / n, 0.0, 1.0);
    return std::hypot(px - (s.x0 + t * dx), py - (s.y0 + t * dy));
}

// How much of the strokes 'of' lies within 'slack' inch of 'to', in
// inches, measured every hundredth of an inch.
double LengthNear(const std::vector<Stroke>& of, const std::vector<Stroke>& to, double slack) {
    constexpr double kStep = 0.01;
    double length = 0;
    for (const Stroke& s : of) {
        const double l = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
        const int n = std::max(1, static_cast<int>(l / kStep));
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n;
            const double x = s.x0 + t * (s.x1 - s.x0), y = s.y0 + t * (s.y1 - s.y0);
            for (const Stroke& m : to)
                if (Distance(x, y, m) <= slack) {
                    length += l / n;
                    break;
                }
        }
    }
    return length;
}

bool HasBox(const std::vector<qivocr::OvlObject>& objects, const a4::Outline& o) {
    constexpr int kSlack = 36;  // 0.05 inch
    auto lp = [](double in) { return static_cast<int>(in * 720 + 0.5); };
    for (const auto& b : objects)
        if (b.kind == qivocr::kOvlRect && std::abs(b.x0 - lp(o.x0)) <= kSlack &&
            std::abs(b.y0 - lp(o.y0)) <= kSlack && std::abs(b.x1 - lp(o.x1)) <= kSlack &&
            std::abs(b.y1 - lp(o.y1)) <= kSlack)
            return true;
    return false;
}

class SkewedScans : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        SEL_ocr_end();
    }
};

TEST_P(SkewedScans, LinesBoxesAndWordsComeBackAsDrawnOnTheStraightPage) {
    const auto [resolution, degrees, specked] = GetParam();
    // Words are read at 300 dots per inch: at 200 the engine takes the 10
    // point "i" of a one-bit scan for "1" or "|" even on a straight page.
    const bool engine = qivocr::TextEngineAvailable() && resolution == 300;
    const std::vector<qivocr::OvlObject> objects = Convert(a4::Scan(resolution, degrees, specked), engine);
    const std::vector<Stroke> found = Strokes(objects);
    std::vector<Stroke> drawn;
    for (const a4::Rule& r : a4::Rules()) drawn.push_back({r.x0, r.y0, r.x1, r.y1});
    const double total = a4::TotalRuledLength();
    // Found where it was drawn, within 0.03 inch; nothing much elsewhere.
    const double covered = LengthNear(drawn, found, 0.03);
    EXPECT_GE(covered / total, degrees <= 1.0 ? 0.95 : 0.90) << covered << " of " << total << " inches";
    double foundLength = 0;
    for (const Stroke& s : found) foundLength += std::hypot(s.x1 - s.x0, s.y1 - s.y0);
    const double stray = foundLength - LengthNear(found, drawn, 0.03);
    EXPECT_LE(stray, total * 0.02) << stray << " inches found where nothing was drawn";
    EXPECT_TRUE(HasBox(objects, a4::kFrame)) << "the frame";
    EXPECT_TRUE(HasBox(objects, a4::kTable)) << "the table";
    if (!engine) return;  // lines and boxes only
    std::multiset<std::string> expected, read;
    for (const a4::Word& w : a4::Words()) {
        std::istringstream words(w.text);
        for (std::string word; words >> word;) expected.insert(word);
    }
    for (const auto& o : objects) {
        if (o.kind != qivocr::kOvlText) continue;
        std::istringstream words(plat::sjis::ToUtf8Lossy(o.text));
        for (std::string word; words >> word;) read.insert(word);
    }
    EXPECT_EQ(read, expected);
    for (const a4::Word& w : a4::Words()) {
        SCOPED_TRACE(w.text);
        const std::string first = std::string(w.text).substr(0, std::string(w.text).find(' '));
        const qivocr::OvlObject* text = nullptr;
        for (const auto& o : objects)
            if (o.kind == qivocr::kOvlText &&
                plat::sjis::ToUtf8Lossy(o.text).find(first) != std::string::npos)
                text = &o;
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->fontSize, w.points * 10, w.points * 10 * 0.15);
    }
}

// The trace names the turn that straightened the page: none for a straight
// page, about as much as it lay crooked, the other way, for a skewed one.
TEST(SkewTrace, NamesTheAngleThePageWasTurnedBy) {
    plat::wnd::EnsureApplication();
    for (double degrees : {0.0, 2.0, -1.0}) {
        SCOPED_TRACE(degrees);
        SEL_ocr_end();
        Convert(a4::Scan(200, degrees, false), false);
        std::ifstream trace(kTrace.path);
        std::string line, last;
        while (std::getline(trace, line))
            if (line.rfind("qivocr: page skew ", 0) == 0) last = line;
        ASSERT_FALSE(last.empty());
        EXPECT_NEAR(std::atof(last.c_str() + std::strlen("qivocr: page skew ")), -degrees, 0.1) << last;
    }
}

INSTANTIATE_TEST_SUITE_P(A4, SkewedScans,
                         ::testing::Combine(::testing::Values(200, 300),
                                            ::testing::Values(0.0, 0.5, 1.0, 2.0), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const int tenths = static_cast<int>(std::get<1>(info.param) * 10);
                             return std::to_string(std::get<0>(info.param)) + "dpi_" +
                                    std::to_string(tenths) + "tenths" +
                                    (std::get<2>(info.param) ? "_specked" : "");
                         });

}  // namespace
