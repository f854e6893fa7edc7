// The recognition library on a scanned form made by the test: lines, boxes
// with their corners, the tables, the call order, the overlay objects it
// writes, and text recognition with and without the text engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "detect.h"
#include "ovdwriter.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "qivocr.h"
#include "recogscreen.h"
#include "scanfixture.h"
#include "textrecog.h"

namespace {

constexpr int kRes = 300;

// 1/720 inch from inches.
int Lp(double inches) { return static_cast<int>(inches * 720 + 0.5); }

// Two values agree within a tolerance of 1/72 inch.
#define EXPECT_NEAR_LP(expected, actual) \
    EXPECT_NEAR(static_cast<double>(expected), static_cast<double>(actual), 10.0)

struct Lists {
    tagOCRCOUNT count{};
    std::vector<unsigned char> lines, boxes, tables;
    tagOCRRESULT result{};
};

class Qivocr : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        SEL_ocr_end();
    }
    void TearDown() override { SEL_ocr_end(); }

    // init, table and result, as the caller runs them.
    static int Tabulate(const tagOCRIMAGE& image, Lists& out) {
        if (int rc = SEL_ocr_init(); rc != 0) return rc;
        int rc = SEL_ocr_table(image, &out.count);
        if (rc != 0) return rc;
        out.lines.assign(size_t{out.count.lines} * QIVOCR_LINE_SIZE, 0);
        out.boxes.assign(size_t{out.count.boxes} * QIVOCR_BOX_SIZE, 0);
        out.tables.assign(size_t{out.count.tables} * QIVOCR_TABLE_SIZE, 0);
        out.result.lines = {out.lines.data(), out.count.lines, 0};
        out.result.boxes = {out.boxes.data(), out.count.boxes, 0};
        out.result.tables = {out.tables.data(), out.count.tables, 0};
        return SEL_ocr_result(&out.result);
    }

    static std::string TempPath(const char* name) {
        char folder[512];
        GetTempPathA(sizeof folder, folder);
        return std::string(folder) + name;
    }
};

TEST_F(Qivocr, FindsTheRuleTheFramesAndTheTableOfAScan) {
    scan::Picture pic = scan::FromImage(scan::DrawForm(kRes, false), kRes);
    qivocr::Detection d;
    ASSERT_TRUE(qivocr::Detect(pic.Record(), d));
    // The rounded frame and the table's outer frame are boxes; what is left
    // are the lone rule and the table's inner lines (one across, two down).
    ASSERT_EQ(d.boxes.size(), 2u);
    ASSERT_EQ(d.lines.size(), 4u);
    EXPECT_EQ(d.tables.size(), 3u);
    int across = 0, down = 0;
    for (const qivocr::Line& l : d.lines) ++(l.vertical ? down : across);
    EXPECT_EQ(across, 2);
    EXPECT_EQ(down, 2);
    const qivocr::Box& rounded = d.boxes[0].y0 < d.boxes[1].y0 ? d.boxes[0] : d.boxes[1];
    const qivocr::Box& grid = d.boxes[0].y0 < d.boxes[1].y0 ? d.boxes[1] : d.boxes[0];
    EXPECT_NEAR(rounded.radius, scan::Px(0.1, kRes), 6);
    EXPECT_EQ(grid.radius, 0);
    const qivocr::Table& table = d.tables[static_cast<size_t>(grid.table)];
    EXPECT_EQ(table.boxes, 1);
    EXPECT_EQ(table.lines, 3);
}

TEST_F(Qivocr, WritesLinesAndRectanglesAtTheirPlacesWithTheShadeAndRadiusAsked) {
    scan::Picture pic = scan::FromImage(scan::DrawForm(kRes, false), kRes);
    tagOCRIMAGE image = pic.Record();
    Lists lists;
    ASSERT_EQ(Tabulate(image, lists), 0);
    std::string path = TempPath("qivocr-test.ovd");
    struct Case {
        unsigned short radius;
        int expected;  // radius of the rounded frame, 1/720 inch
    };
    for (const Case& c : {Case{0, Lp(0.1)}, Case{1, 0}, Case{108, 108}}) {
        SCOPED_TRACE(c.radius);
        ASSERT_EQ(SEL_cvt_qov5(&image, &lists.count, &lists.result, path.c_str(), 7, c.radius), 0);
        std::vector<qivocr::OvlObject> objects = qivocr::LastWrittenObjects();
        ASSERT_EQ(objects.size(), 6u);
        const qivocr::OvlObject* rule = nullptr;
        const qivocr::OvlObject* frame = nullptr;
        for (const auto& o : objects) {
            if (o.kind == qivocr::kOvlLine && o.y0 < Lp(0.7)) rule = &o;
            if (o.kind == qivocr::kOvlRect && o.y0 < Lp(1.0)) frame = &o;
        }
        ASSERT_TRUE(rule && frame);
        EXPECT_NEAR_LP(Lp(0.5), rule->x0);
        EXPECT_NEAR_LP(Lp(3.5), rule->x1);
        EXPECT_NEAR_LP(Lp(0.5), rule->y0);
        EXPECT_EQ(rule->y0, rule->y1);
        EXPECT_NEAR_LP(Lp(0.5), frame->x0);
        EXPECT_NEAR_LP(Lp(0.8), frame->y0);
        EXPECT_NEAR_LP(Lp(3.5), frame->x1);
        EXPECT_NEAR_LP(Lp(1.6), frame->y1);
        EXPECT_EQ(frame->shade, 7);
        EXPECT_NEAR(frame->radius, c.expected, 8);
    }
    // The file is a native overlay (test_nativeoverlay reads it back).
    std::ifstream in(plat::ToNativePath(path), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().substr(0, 4), std::string("\x01\x00\x32\x0A", 4));
    EXPECT_EQ(bytes.str().substr(186, 8), "**OVLP**");
    SEL_ocr_end();
    std::remove(plat::ToNativePath(path).c_str());
}

TEST_F(Qivocr, CodesOfTheEntryPoints) {
    scan::Picture blank = scan::FromImage(QImage(200, 100, QImage::Format_RGB32), 200);
    std::fill(blank.bits.begin(), blank.bits.end(), 0);
    tagOCRIMAGE image = blank.Record();
    tagOCRCOUNT count{};
    tagOCRRESULT result{};
    // Out of order: no table before init, no result before a table.
    EXPECT_EQ(SEL_ocr_table(image, &count), QIVOCR_ORDER);
    EXPECT_EQ(SEL_ocr_init(), 0);
    EXPECT_EQ(SEL_ocr_result(&result), QIVOCR_ORDER);
    // A clean sheet has no table; the counts are zero.
    count.lines = 9;
    EXPECT_EQ(SEL_ocr_table(image, &count), QIVOCR_NOTABLE);
    EXPECT_EQ(count.lines + count.boxes + count.tables, 0);
    // Records that do not describe a picture.
    tagOCRIMAGE broken = image;
    broken.bytesPerRow = 1;
    EXPECT_EQ(SEL_ocr_table(broken, &count), QIVOCR_BADIMAGE);
    broken = image;
    broken.rows = 3;
    EXPECT_EQ(SEL_ocr_table(broken, &count), QIVOCR_BADIMAGE);
    broken = image;
    broken.bits = nullptr;
    QIVOCRTEXT text = reinterpret_cast<QIVOCRTEXT>(1);
    EXPECT_EQ(SEL_ocr_textrst(broken, &text, 0), QIVOCR_BADIMAGE);
    EXPECT_EQ(text, nullptr);
    // Lists shorter than the counts say are refused.
    scan::Picture pic = scan::FromImage(scan::DrawForm(150, false), 150);
    ASSERT_EQ(SEL_ocr_table(pic.Record(), &count), 0);
    result.lines = {nullptr, count.lines, 0};
    EXPECT_EQ(SEL_ocr_result(&result), QIVOCR_BADIMAGE);
    // An overlay file that cannot be written.
    Lists lists;
    tagOCRIMAGE form = pic.Record();
    ASSERT_EQ(Tabulate(form, lists), 0);
    std::string bad = TempPath("missing-folder\\out.txt");
    EXPECT_EQ(SEL_cvt_qov5(&form, &lists.count, &lists.result, bad.c_str(), 0, 0), QIVOCR_WRITEFAIL);
}

TEST_F(Qivocr, TextOfTheScanBecomesOverlayTextsSizedFromTheirBoxes) {
    scan::Picture pic = scan::FromImage(scan::DrawForm(kRes, true), kRes);
    tagOCRIMAGE image = pic.Record();
    Lists lists;
    ASSERT_EQ(Tabulate(image, lists), 0);
    QIVOCRTEXT text = nullptr;
    int rc = SEL_ocr_textrst(image, &text, 0);
    ASSERT_TRUE(rc == QIVOCR_OK || rc == QIVOCR_NOTEXT) << rc;
    ASSERT_NE(text, nullptr);
    std::string path = TempPath("qivocr-text.ovd");
    ASSERT_EQ(SEL_cvt_qov5ex(&image, &lists.count, &lists.result, path.c_str(), 0, 0, text, 0), 0);
    EXPECT_EQ(SEL_ocr_textend(text), 0);
    std::vector<qivocr::OvlObject> objects = qivocr::LastWrittenObjects();
    std::string all;
    int texts = 0;
    for (const auto& o : objects)
        if (o.kind == qivocr::kOvlText) {
            ++texts;
            all += plat::sjis::ToUtf8Lossy(o.text);
            // The words are 0.2 inch to the em: their boxes are about as high.
            EXPECT_GE(o.fontSize, Lp(0.1));
            EXPECT_LE(o.fontSize, Lp(0.25));
        }
    if (!qivocr::TextEngineAvailable()) {
        // Without the engine the lines and boxes are converted, and no text.
        EXPECT_EQ(rc, QIVOCR_NOTEXT);
        EXPECT_EQ(texts, 0);
        EXPECT_EQ(objects.size(), 6u);
    } else {
        EXPECT_NE(all.find("INVOICE"), std::string::npos) << all;
        EXPECT_NE(all.find("請求書"), std::string::npos) << all;
    }
    std::remove(plat::ToNativePath(path).c_str());
}

// The recognition screen of a conversion asked from a worker thread, as the
// underlay conversion asks it: it runs on the application's thread; OK takes
// the texts, Cancel ends with 159, and so does nobody answering. The
// progress box is not left behind.
TEST_F(Qivocr, TheRecognitionScreenDecidesWhetherWhatWasFoundIsTaken) {
    scan::Picture pic = scan::FromImage(scan::DrawForm(100, true), 100);
    tagOCRIMAGE image = pic.Record();
    Lists lists;
    ASSERT_EQ(Tabulate(image, lists), 0);
    struct Case {
        int press;  // 0: no script
        int rc;
    };
    for (const Case& c :
         {Case{IDOK, QIVOCR_OK}, Case{IDCANCEL, QIVOCR_CANCELLED}, Case{0, QIVOCR_CANCELLED}}) {
        SCOPED_TRACE(c.press);
        plat::msgseam::ClearDialogScripts();
        plat::msgseam::Clear();
        if (c.press != 0)
            plat::msgseam::SetDialogScript(QIVOCR_IDD_SCREEN,
                                           [&c](plat::msgseam::ModalDialog& d) { d.PressButton(c.press); });
        std::atomic<bool> done{false};
        QIVOCRTEXT text = nullptr;
        int rc = -1;
        std::thread worker([&] {
            rc = SEL_ocr_textrst(image, &text, 1);
            done = true;
        });
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        worker.join();
        QCoreApplication::processEvents();
        const int expected = c.rc == QIVOCR_OK && !qivocr::TextEngineAvailable() ? QIVOCR_NOTEXT : c.rc;
        EXPECT_EQ(rc, expected);
        EXPECT_EQ(text != nullptr, c.rc == QIVOCR_OK);
        const std::vector<UINT> ran = plat::msgseam::RecordedDialogs();
        EXPECT_EQ(std::count(ran.begin(), ran.end(), UINT{QIVOCR_IDD_SCREEN}), 1);
        SEL_ocr_textend(text);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), QStringLiteral("qivocrProgress"));
    }
    plat::msgseam::ClearDialogScripts();
}

// What the screen shows: the picture with the rule and the boxes found, and
// the texts read, marked in their colours where they lie.
TEST_F(Qivocr, TheScreensPictureMarksWhatWasFound) {
    scan::Picture pic = scan::FromImage(scan::DrawForm(100, true), 100);
    qivocr::Detection found;
    ASSERT_TRUE(qivocr::Detect(pic.Record(), found));
    qivocr::TextResult texts;
    texts.lines.push_back({50, 20, 150, 40, "INVOICE"});
    const QImage seen = qivocr::MarkedPicture(pic.Record(), found, texts);
    ASSERT_EQ(seen.size(), QSize(pic.width, pic.height));  // small enough to show whole
    auto colour = [&](int x, int y) {
        const QRgb c = seen.pixel(x, y);
        return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80   ? 'r'
               : qBlue(c) > 200 && qRed(c) < 60                   ? 'b'
               : qGreen(c) > 140 && qRed(c) < 60 && qBlue(c) < 60 ? 'g'
                                                                  : '-';
    };
    EXPECT_EQ(colour(200, 50), 'b');  // the lone rule at 0.5 inch
    EXPECT_EQ(colour(50, 120), 'g');  // the frame's left side at 0.5 inch
    EXPECT_EQ(colour(50, 30), 'r');   // the left side of the text's box
}

// Labels of texts that stand close together, at the picture's edges, or
// more than fit above their boxes: each lies inside the picture, none covers
// another, and each stays beside its own box.
TEST(RecognitionScreenLabels, NoneCoversAnotherOrRunsOutOfThePicture) {
    struct Case {
        const char* what;
        std::vector<QRect> boxes;
        std::vector<QSize> sizes;
    };
    const QSize picture(300, 200);
    const std::vector<Case> cases = {
        {"two words close on a line, labels wider than their boxes",
         {QRect(100, 60, 50, 12), QRect(154, 60, 20, 12)},
         {QSize(66, 14), QSize(28, 14)}},
        {"a text at the right edge", {QRect(260, 100, 38, 12)}, {QSize(70, 14)}},
        {"a text at the top edge", {QRect(10, 0, 60, 12)}, {QSize(60, 14)}},
        {"lines of text close above one another",
         {QRect(20, 40, 80, 10), QRect(20, 52, 80, 10), QRect(20, 64, 80, 10)},
         {QSize(80, 14), QSize(80, 14), QSize(80, 14)}},
        {"a label wider than the picture", {QRect(0, 50, 300, 12)}, {QSize(400, 14)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> labels = qivocr::PlaceLabels(c.boxes, c.sizes, picture);
        ASSERT_EQ(labels.size(), c.boxes.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(QRect(QPoint(0, 0), picture).contains(labels[i])) << i;
            EXPECT_EQ(labels[i].height(), c.sizes[i].height()) << i;
            EXPECT_EQ(labels[i].width(), std::min(c.sizes[i].width(), picture.width())) << i;
            EXPECT_LE(std::abs(labels[i].center().y() - c.boxes[i].center().y()), 3 * c.sizes[i].height())
                << i;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
        }
    }
}

TEST_F(Qivocr, CancelOnTheBoxStopsTheRecognition) {
    qivocr::ProgressBox box;
    QProgressDialog* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("qivocrProgress")) shown = qobject_cast<QProgressDialog*>(w);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(box.Cancelled());
    QPushButton* cancel = shown->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_TRUE(box.Cancelled());
    if (qivocr::TextEngineAvailable()) {
        scan::Picture pic = scan::FromImage(scan::DrawForm(kRes, true), kRes);
        qivocr::TextResult result;
        EXPECT_EQ(qivocr::RecogniseText(pic.Record(), box.Cancelled(), result), QIVOCR_CANCELLED);
        EXPECT_TRUE(result.lines.empty());
    }
}

}  // namespace
