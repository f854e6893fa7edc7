// A set of scanned forms made in the test, through every entry point as the
// underlay conversion calls them: a frame, a rule, a table, and Latin and
// Japanese words at 12, 18 and 40 points, at 200 and 300 dots per inch. The
// overlay holds the frame, the rule and the table's lines and nothing else
// of lines; every word comes back once, as text of the size it was printed,
// and no line lies inside a text.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <set>
#include <sstream>

#include "ovdwriter.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "qivocr.h"
#include "scanfixture.h"
#include "textrecog.h"

namespace {

struct Word {
    double x, baseline;  // inches
    const char* text;    // UTF-8
    int points;
};

struct Scan {
    int resolution;
    std::vector<Word> words;
};

// 6 x 4.5 inches: a frame (0.3, 0.3)-(5.7, 4.2); a rule at 1.3 inch from 0.6
// to 5.4; a table of 2 x 2 cells from (0.6, 1.8) to (5.4, 3.4) with its
// inner rule across at 2.6 and down at 3.0; the words where they are given.
QImage Draw(const Scan& s) {
    const int res = s.resolution;
    auto px = [&](double in) { return scan::Px(in, res); };
    QImage img(px(6), px(4.5), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(Qt::black, std::max(1, res / 100));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawRect(QRect(QPoint(px(0.3), px(0.3)), QPoint(px(5.7), px(4.2))));
    p.drawLine(px(0.6), px(1.3), px(5.4), px(1.3));
    for (double y : {1.8, 2.6, 3.4}) p.drawLine(px(0.6), px(y), px(5.4), px(y));
    for (double x : {0.6, 3.0, 5.4}) p.drawLine(px(x), px(1.8), px(x), px(3.4));
    for (const Word& w : s.words) {
        QFont f(QStringLiteral("IPAGothic"));
        f.setPixelSize(w.points * res / 72);
        p.setFont(f);
        p.drawText(QPoint(px(w.x), px(w.baseline)), QString::fromUtf8(w.text));
    }
    p.end();
    // A scanner's one-bit picture.
    return img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

int Lp(double inches) { return static_cast<int>(inches * 720 + 0.5); }

// The overlay objects of a whole conversion, text included.
std::vector<qivocr::OvlObject> Convert(const scan::Picture& pic, bool text) {
    char folder[512];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "qivocr-scanset.ovd";
    const scan::Codes rc = scan::Convert(pic, path, text);
    EXPECT_EQ(rc.init, 0);
    EXPECT_EQ(rc.table, 0);
    EXPECT_EQ(rc.result, 0);
    EXPECT_TRUE(rc.text == QIVOCR_OK || rc.text == QIVOCR_NOTEXT) << rc.text;
    EXPECT_EQ(rc.write, 0);
    std::remove(plat::ToNativePath(path).c_str());
    return qivocr::LastWrittenObjects();
}

// Lines and rectangles as "kind x0 y0 x1 y1" in tenths of an inch.
std::multiset<std::string> Figures(const std::vector<qivocr::OvlObject>& objects) {
    std::multiset<std::string> out;
    auto tenth = [](int lp) { return (lp + 36) / 72; };
    for (const auto& o : objects) {
        if (o.kind == qivocr::kOvlText) continue;
        std::ostringstream s;
        s << (o.kind == qivocr::kOvlLine ? "line " : "rect ") << tenth(o.x0) << ' ' << tenth(o.y0) << ' '
          << tenth(o.x1) << ' ' << tenth(o.y1);
        out.insert(s.str());
    }
    return out;
}

const std::multiset<std::string> kFigures = {
    "rect 3 3 57 42",    // the frame
    "line 6 13 54 13",   // the rule
    "rect 6 18 54 34",   // the table's outline
    "line 6 26 54 26",   // its rule across
    "line 30 18 30 34",  // and down
};

bool Inside(const qivocr::OvlObject& f, const qivocr::OvlObject& t) {
    return std::min(f.x0, f.x1) >= t.x0 && std::max(f.x0, f.x1) <= t.x1 && std::min(f.y0, f.y1) >= t.y0 &&
           std::max(f.y0, f.y1) <= t.y1;
}

class ScanSet : public ::testing::TestWithParam<Scan> {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        SEL_ocr_end();
    }
};

TEST_P(ScanSet, FiguresStayFiguresAndEveryWordIsOneTextOfItsSize) {
    const Scan& s = GetParam();
    const scan::Picture pic = scan::FromImage(Draw(s), s.resolution);
    const bool engine = qivocr::TextEngineAvailable();
    const std::vector<qivocr::OvlObject> objects = Convert(pic, engine);
    // No stroke of a letter became a line or a box.
    EXPECT_EQ(Figures(objects), kFigures);
    if (!engine) GTEST_SKIP() << "no text engine: lines and boxes only";
    std::vector<const qivocr::OvlObject*> texts;
    for (const auto& o : objects)
        if (o.kind == qivocr::kOvlText) texts.push_back(&o);
    // Each word once, within one text (a word or a line of words), nothing else.
    std::multiset<std::string> expected, found;
    for (const Word& w : s.words) expected.insert(w.text);
    for (const auto* t : texts) {
        std::istringstream words(plat::sjis::ToUtf8Lossy(t->text));
        for (std::string w; words >> w;) found.insert(w);
    }
    EXPECT_EQ(found, expected);
    for (const Word& w : s.words) {
        SCOPED_TRACE(w.text);
        const qivocr::OvlObject* t = nullptr;
        for (const auto* c : texts)
            if (plat::sjis::ToUtf8Lossy(c->text).find(w.text) != std::string::npos) t = c;
        ASSERT_NE(t, nullptr);
        // The size printed, within 15 %; where it was printed.
        EXPECT_NEAR(t->fontSize, w.points * 10, w.points * 10 * 0.15);
        EXPECT_NEAR(t->y0 + t->fontSize, Lp(w.baseline), w.points * 10 * 0.15);
        EXPECT_LE(t->x0, Lp(w.x) + std::max(36.0, w.points * 10 * 0.15));
    }
    for (const auto& f : objects) {
        if (f.kind == qivocr::kOvlText) continue;
        for (const auto* t : texts) EXPECT_FALSE(Inside(f, *t)) << t->x0 << "," << t->y0;
    }
}

// The title above the rule, the table's cells with a label each.
std::vector<Word> Form(int title, int cells) {
    return {{0.6, 1.05, "INVOICE", title}, {3.6, 1.05, "請求書", title}, {0.8, 2.35, "Customer", cells},
            {3.2, 2.35, "顧客名", cells},  {0.8, 3.15, "Amount", cells}, {3.2, 3.15, "合計金額", cells}};
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanSet,
                         ::testing::Values(Scan{200, Form(40, 12)}, Scan{300, Form(18, 18)},
                                           Scan{300, Form(40, 12)}, Scan{200, Form(18, 18)}),
                         [](const ::testing::TestParamInfo<Scan>& info) {
                             return std::to_string(info.param.resolution) + "dpi_" +
                                    std::to_string(info.param.words[0].points) + "pt_" +
                                    std::to_string(info.param.words[2].points) + "pt";
                         });

}  // namespace
