// The underlay's conversion into overlay data: the picture prepared for
// the recognition library, the library's calls in their order (through a
// double the tests build), its errors as messages, and the real library on
// a scan drawn by the test; without the library nothing is converted and
// nothing said.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "draftimage.h"
#include "manageovditm.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "ovlgen.h"
#include "ovlprep.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "scanfixture.h"

namespace {

namespace seam = plat::msgseam;

// The source pixel the prepared picture must show at (px, py): 1 for ink.
int ExpectedInk(const std::vector<uint8_t>& src, int bpr, int w, int h, int64_t ox, int64_t oy, int px, int py) {
    int64_t sx = px + ox, sy = py + oy;
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return 0;
    uint8_t b = src[static_cast<size_t>(sy) * static_cast<size_t>(bpr) + static_cast<size_t>(sx / 8)];
    return ((b >> (7 - sx % 8)) & 1) ? 0 : 1;  // a 0 bit of the bitmap is black
}

int PreparedInk(const std::vector<uint8_t>& block, int bpr, int px, int py) {
    uint8_t b = block[static_cast<size_t>(py) * static_cast<size_t>(bpr) + static_cast<size_t>(px / 8)];
    return (b >> (7 - px % 8)) & 1;
}

// A monochrome bitmap's rows (0 bits black) with a pattern of its own.
std::vector<uint8_t> Pattern(int w, int h, int& bpr) {
    bpr = ((w + 15) / 16) * 2;
    std::vector<uint8_t> rows(static_cast<size_t>(bpr) * static_cast<size_t>(h));
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>((i * 37 + 11) ^ (i >> 3));
    return rows;
}

TEST(OcrPicture, PreparedPicturesStartAtTheFormsOrigin) {
    struct Case {
        const char* name;
        int w, h, res;
        long x, y;  // the form's origin seen from the picture, 1/1440 inch
        int result;
        int64_t ox, oy;
    };
    const Case cases[] = {
        {"origin 0", 21, 5, 400, 0, 0, qivitems::kOcrPlanOk, 0, 0},
        {"cut at a byte", 40, 6, 144, 80, 10, qivitems::kOcrPlanOk, 8, 1},
        {"cut inside a byte, odd width", 13, 4, 144, 30, 0, qivitems::kOcrPlanOk, 3, 0},
        {"cut past the last full byte", 13, 3, 144, 60, 0, qivitems::kOcrPlanOk, 6, 0},
        // The underlay at (1 inch, 2 inches) at 400 dpi: 400 white columns and 800 white rows.
        {"right of and below the origin", 30, 7, 400, -1440, -2880, qivitems::kOcrPlanOk, -400, -800},
        {"negative, not a whole byte", 11, 3, 144, -30, -10, qivitems::kOcrPlanOk, -3, -1},
        {"resolution 0 is 400 dpi", 16, 2, 0, 36, 0, qivitems::kOcrPlanOk, 10, 0},
        {"wholly left of the form", 20, 5, 144, 200, 0, qivitems::kOcrPlanOutside, 0, 0},
        {"wholly above the form", 20, 5, 144, 0, 50, qivitems::kOcrPlanOutside, 0, 0},
        {"wider than 16 bits", 60000, 2, 400, -36000, 0, qivitems::kOcrPlanTooLarge, 0, 0},
        {"higher than 16 bits", 8, 65000, 400, 0, -3600, qivitems::kOcrPlanTooLarge, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qivitems::OcrPicturePlan plan;
        ASSERT_EQ(qivitems::PlanOcrPicture(c.w, c.h, c.res, c.x, c.y, plan), c.result);
        if (c.result != qivitems::kOcrPlanOk) continue;
        EXPECT_EQ(plan.ox, c.ox);
        EXPECT_EQ(plan.oy, c.oy);
        EXPECT_EQ(plan.width, c.w - c.ox);
        EXPECT_EQ(plan.height, c.h - c.oy);
        EXPECT_EQ(plan.bytesPerRow % 2, 0);
        EXPECT_GE(plan.bytesPerRow * 8, plan.width);
        EXPECT_LT((plan.bytesPerRow - 2) * 8, plan.width);
        EXPECT_EQ(plan.blockSize, static_cast<size_t>(plan.bytesPerRow + 8) * static_cast<size_t>(plan.height + 32));
        int bpr = 0;
        std::vector<uint8_t> src = Pattern(c.w, c.h, bpr);
        std::vector<uint8_t> block(plan.blockSize);
        qivitems::FillOcrPicture(src.data(), bpr, c.w, c.h, plan, block.data());
        int wrong = 0;
        for (int py = 0; py < plan.height; ++py)
            for (int px = 0; px < plan.bytesPerRow * 8; ++px) {
                int expected = px < plan.width ? ExpectedInk(src, bpr, c.w, c.h, plan.ox, plan.oy, px, py) : 0;
                wrong += PreparedInk(block, plan.bytesPerRow, px, py) != expected;
            }
        EXPECT_EQ(wrong, 0);
        // The bytes past the described rows keep 0xFF.
        for (size_t i = static_cast<size_t>(plan.bytesPerRow) * static_cast<size_t>(plan.height); i < block.size(); ++i)
            ASSERT_EQ(block[i], 0xFF);
    }
}

TEST(OcrErrors, EachCodeShowsItsMessage) {
    struct Case {
        long code;
        unsigned long detail;
        UINT message;
    };
    const Case cases[] = {
        {OVLGEN_ERR_CANCELLED, 0, 0},       {OVLGEN_ERR_CANCELLED, 5, 0},     {OVLGEN_ERR_LIBRARY, 1, 2},
        {OVLGEN_ERR_LIBRARY, 3, 3508},      {OVLGEN_ERR_LIBRARY, 0x20008, 3505}, {OVLGEN_ERR_LIBRARY, 9, 3506},
        {OVLGEN_ERR_LIBRARY, 16, 3509},     {OVLGEN_ERR_LIBRARY, 17, 3510},   {OVLGEN_ERR_LIBRARY, 159, 3507},
        {OVLGEN_ERR_NOMEMORY, 12, 2},       {OVLGEN_ERR_OUTSIDE, 0, 3506},    {OVLGEN_ERR_BITMAP, 0, 3505},
        {OVLGEN_ERR_TOOLARGE, 0, 3507},     {OVLGEN_ERR_NOBITS, 0, 3507},     {0, 0, 3507},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << "/" << c.detail);
        EXPECT_EQ(COvlGen::MessageFor(c.code, c.detail), c.message);
    }
}

// The objects of an overlay file a library wrote, by kind, as the form
// model's overlay reader loads them: lines and rectangles as x0 y0 x1 y1
// width (rectangles also the corner radius and the hatch shade).
struct Written {
    bool loaded = false;
    std::vector<std::vector<int>> lines, rects;
    std::string texts;  // every text's Shift-JIS bytes, one after another
};

Written ReadOverlay(const CString& path) {
    Written w;
    CManageOvdItm m;
    m.SetOvdType(0);
    w.loaded = m.LoadFile(path, 1, nullptr) == 0;
    for (POSITION p = m.OvdItemList.GetHeadPosition(); p;) {
        COvdItem* item = m.OvdItemList.GetNext(p);
        const CPoint s = item->GetItmStrPos(), e = item->GetItmEndPos();
        if (auto* text = dynamic_cast<COvdItemStr*>(item)) {
            w.texts += std::string(text->GetString()) + " ";
        } else if (auto* rect = dynamic_cast<COvdItemRect*>(item)) {
            w.rects.push_back({static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(e.x),
                               static_cast<int>(e.y), rect->GetLineWidth(), rect->GetLupRound(),
                               rect->GetHatchshade()});
        } else if (auto* line = dynamic_cast<COvdItemLine*>(item)) {
            w.lines.push_back({static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(e.x),
                               static_cast<int>(e.y), line->GetLineWidth()});
        }
    }
    return w;
}

// The double's own calls, bound on the same module the conversion loads.
struct FakeOcr {
    HMODULE module = LoadLibraryA(QIV_FAKE_OCR);
    template <class T>
    T Proc(const char* name) const {
        return reinterpret_cast<T>(GetProcAddress(module, name));
    }
    ~FakeOcr() { FreeLibrary(module); }
    void Reset() const { Proc<void (*)()>("FakeOcrReset")(); }
    void Answer(const char* entry, int result) const {
        Proc<void (*)(const char*, int)>("FakeOcrSetResult")(entry, result);
    }
    std::string Journal() const { return Proc<const char* (*)()>("FakeOcrJournal")(); }
    const tagOCRIMAGE& Image() const { return *Proc<const tagOCRIMAGE* (*)()>("FakeOcrImage")(); }
    std::string Path() const { return Proc<const char* (*)()>("FakeOcrPath")(); }
    bool FileExisted() const { return Proc<int (*)()>("FakeOcrFileExisted")() != 0; }
    unsigned FileMode() const { return Proc<unsigned (*)()>("FakeOcrFileMode")(); }
    void Options(int& shade, int& radius, int& show) const {
        Proc<void (*)(int*, int*, int*)>("FakeOcrOptions")(&shade, &radius, &show);
    }
};

bool Exists(const std::string& systemPath) { return GetFileAttributesA(systemPath.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A monochrome bitmap of w x h pixels, all paper but its first row.
CBitmap* MonoBitmap(int w, int h) {
    std::vector<uint8_t> rows(static_cast<size_t>((w + 15) / 16 * 2) * static_cast<size_t>(h), 0xFF);
    std::fill(rows.begin(), rows.begin() + (w + 15) / 16 * 2, 0x00);
    auto* b = new CBitmap;
    b->CreateBitmap(w, h, 1, 1, rows.data());
    return b;
}

class Conversion : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        qivitems::SetOcrLibraryName(QIV_FAKE_OCR);
        fake.Reset();
    }
    void TearDown() override { qivitems::SetOcrLibraryName(nullptr); }

    // An underlay of 64 x 16 pixels at 144 dpi, at (x, y) in 1/720 inch.
    static void Underlay(CDraftImage& image, int x, int y) {
        image.SetImage(MonoBitmap(64, 16), 144, "scan.bmp");
        image.SetArea(x, y, 320, 80);
    }

    std::vector<UINT> Messages() const {
        std::vector<UINT> out;
        for (const auto& m : seam::Recorded()) out.push_back(m.number);
        return out;
    }

    FakeOcr fake;
};

TEST_F(Conversion, CallsTheLibraryInOrderAndHandsBackItsFile) {
    struct Case {
        const char* name;
        int text, show;
        const char* journal;
    };
    const Case cases[] = {
        {"figures only", 0, 0, "init table result cvt textend(none) end"},
        {"with text, on a worker", 1, 1,
         "init table result textrst(worker) cvtex(text) textend(text) end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Reset();
        seam::Clear();
        CDraftImage image;
        Underlay(image, 360, 0);  // half an inch right of the origin
        CString path;
        ASSERT_EQ(image.CreateImageFile(path, nullptr, 7, 108, c.show, c.text), 1);
        EXPECT_EQ(fake.Journal(), c.journal);
        EXPECT_TRUE(Messages().empty());
        // The file was made, exclusively and for the owner only, before the
        // library wrote it; it lies in the process's own folder and is the caller's now.
        EXPECT_TRUE(fake.FileExisted());
        EXPECT_EQ(fake.FileMode(), 0600u);
        EXPECT_EQ(std::string(path), fake.Path());
        std::string folder;
        plat::FromNativePath(plat::PrivateTempFolder(), folder);
        EXPECT_EQ(std::string(path).rfind(folder, 0), 0u) << path;
        EXPECT_TRUE(Exists(std::string(path)));
        // What the library wrote is an overlay the form model reads.
        const Written w = ReadOverlay(path);
        EXPECT_TRUE(w.loaded);
        EXPECT_EQ(w.lines, (std::vector<std::vector<int>>{{360, 360, 2520, 360, 4}}));
        int shade, radius, show;
        fake.Options(shade, radius, show);
        EXPECT_EQ(shade, 7);
        EXPECT_EQ(radius, 108);
        EXPECT_EQ(show, c.text ? c.show : -1);
        // The picture starts at the form's origin: 72 white columns (half an inch at 144 dpi).
        const tagOCRIMAGE& seen = fake.Image();
        EXPECT_EQ(seen.width, 64 + 72);
        EXPECT_EQ(seen.height, 16);
        EXPECT_EQ(seen.rows, 16);
        EXPECT_EQ(seen.resolution, 144);
        DeleteFileA(path);
    }
}

TEST_F(Conversion, FailuresShowTheirMessageAndLeaveNoFile) {
    struct Case {
        const char* name;
        const char* entry;
        int result;
        int text;
        const char* journal;
        std::vector<UINT> messages;
        bool fileMade;
    };
    const Case cases[] = {
        {"no table goes on", "table", 8, 0, "init table cvt textend(none) end", {}, true},
        {"init fails", "init", 4, 0, "init", {3507}, false},
        {"table fails", "table", 9, 0, "init table end", {3506}, false},
        {"result fails", "result", 1, 0, "init table result end", {2}, false},
        {"quiet cancel", "textrst(worker)", 159, 1, "init table result textrst(worker) textend(text) end", {}, false},
        {"no text is a success", "textrst(worker)", 0x10003, 1,
         "init table result textrst(worker) cvtex(text) textend(text) end", {}, true},
        {"recognition fails", "textrst(worker)", 16, 1, "init table result textrst(worker) textend(text) end",
         {3509}, false},
        {"convert fails", "cvt", 17, 0, "init table result cvt textend(none) end", {3510}, false},
        {"text end fails", "textend(none)", 3, 0, "init table result cvt textend(none) end", {3508}, false},
        {"end fails", "end", 5, 0, "init table result cvt textend(none) end", {3507}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Reset();
        fake.Answer(c.entry, c.result);
        seam::Clear();
        CDraftImage image;
        Underlay(image, 0, 0);
        CString path = "untouched";
        int ok = image.CreateImageFile(path, nullptr, 0, 0, 0, c.text);
        EXPECT_EQ(fake.Journal(), c.journal);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(ok, c.fileMade ? 1 : 0);
        if (c.fileMade) {
            EXPECT_TRUE(Exists(std::string(path)));
            DeleteFileA(path);
        } else {
            EXPECT_STREQ(path, "untouched");
            if (!fake.Path().empty()) {
                EXPECT_FALSE(Exists(fake.Path())) << fake.Path();
            }
        }
    }
}

TEST_F(Conversion, PicturesRefusedBeforeTheLibraryIsCalled) {
    struct Case {
        const char* name;
        std::function<CBitmap*()> make;
        int x, y;  // 1/720 inch
        UINT message;
    };
    const Case cases[] = {
        {"colour picture", [] {
             auto* b = new CBitmap;
             std::vector<uint8_t> px(8 * 8 * 4, 0x80);
             b->CreateBitmap(8, 8, 1, 32, px.data());
             return b;
         }, 0, 0, 3505},
        // 64 pixels at 144 dpi are 320/720 inch: starting that far left, nothing lies on the form.
        {"wholly left of the form", [] { return MonoBitmap(64, 16); }, -320, 0, 3506},
        {"wholly above the form", [] { return MonoBitmap(64, 16); }, 0, -80, 3506},
        {"too far right for the record", [] { return MonoBitmap(64, 16); }, 330000, 0, 3507},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Reset();
        seam::Clear();
        CDraftImage image;
        image.SetImage(c.make(), 144, "scan.bmp");
        image.SetArea(c.x, c.y, 320, 80);
        CString path;
        EXPECT_EQ(image.CreateImageFile(path, nullptr, 0, 0, 0, 0), 0);
        EXPECT_EQ(fake.Journal(), "");
        EXPECT_EQ(Messages(), std::vector<UINT>{c.message});
    }
    // No picture at all: nothing to convert, nothing said.
    seam::Clear();
    CDraftImage empty;
    CString path;
    EXPECT_EQ(empty.CreateImageFile(path, nullptr, 0, 0, 0, 0), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Conversion, WithoutTheLibraryNothingIsConvertedAndNothingSaid) {
    qivitems::SetOcrLibraryName("qivocr-not-installed");
    std::vector<std::string> log;
    seam::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    CDraftImage image;
    Underlay(image, 0, 0);
    CString path;
    EXPECT_EQ(image.CreateImageFile(path, nullptr, 0, 0, 1, 1), 0);
    seam::SetLogSink(nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Conversion, TheRealLibraryFindsTheScansLinesAndBoxesWhereTheyLieOnTheForm) {
    qivitems::SetOcrLibraryName(nullptr);
    const int res = 200;
    scan::Picture pic = scan::FromImage(scan::DrawForm(res, true), res);
    // The bitmap keeps 0 bits for ink.
    std::vector<uint8_t> rows(pic.bits.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(~pic.bits[i]);
    auto* bitmap = new CBitmap;
    ASSERT_TRUE(bitmap->CreateBitmap(pic.width, pic.height, 1, 1, rows.data()));
    struct Case {
        int x, y;  // where the underlay lies, 1/720 inch
        int show;  // the recognition box, made on this thread while it waits
    };
    for (const Case& c : {Case{0, 0, 0}, Case{360, 144, 1}, Case{-180, -72, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CDraftImage image;
        image.SetImage(c.x == 0 && c.y == 0 ? bitmap : nullptr, res, "scan.bmp");
        if (image.GetBitmap() == nullptr) {
            auto* copy = new CBitmap;
            ASSERT_TRUE(copy->CreateBitmap(pic.width, pic.height, 1, 1, rows.data()));
            image.SetImage(copy, res, "scan.bmp");
        }
        image.SetArea(c.x, c.y, pic.width * 720 / res, pic.height * 720 / res);
        CString path;
        // The recognition screen is answered: what was found is taken.
        seam::SetDialogScript(QIVOCR_IDD_SCREEN, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
        ASSERT_EQ(image.CreateImageFile(path, nullptr, 3, 0, c.show, 1), 1);
        seam::RemoveDialogScript(QIVOCR_IDD_SCREEN);
        Written w = ReadOverlay(path);
        DeleteFileA(path);
        EXPECT_TRUE(Messages().empty());
        // The recognition box is gone once the conversion returns.
        plat::wnd::PumpMessages();
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(top->isVisible() && top->objectName() == QStringLiteral("qivocrProgress"));
        ASSERT_EQ(w.rects.size(), 2u);
        ASSERT_EQ(w.lines.size(), 4u);
        // The lone rule: 0.5 to 3.5 inches across, 0.5 inch down, moved with the underlay.
        const std::vector<int>* rule = nullptr;
        for (const auto& l : w.lines)
            if (l[1] == l[3] && l[1] < 360 + c.y + 50) rule = &l;
        ASSERT_NE(rule, nullptr);
        EXPECT_NEAR((*rule)[0], 360 + c.x, 10);
        EXPECT_NEAR((*rule)[2], 2520 + c.x, 10);
        EXPECT_NEAR((*rule)[1], 360 + c.y, 10);
        // The rounded frame: (0.5, 0.8) to (3.5, 1.6) inches, shade 3, corners of about 0.1 inch.
        const std::vector<int>& frame = w.rects[0][1] < w.rects[1][1] ? w.rects[0] : w.rects[1];
        EXPECT_NEAR(frame[0], 360 + c.x, 10);
        EXPECT_NEAR(frame[1], 576 + c.y, 10);
        EXPECT_NEAR(frame[2], 2520 + c.x, 10);
        EXPECT_NEAR(frame[3], 1152 + c.y, 10);
        EXPECT_NEAR(frame[5], 72, 14);
        EXPECT_EQ(frame[6], -10);  // shade 3: the second entry of the shading list
        // Where the text engine is installed, the Latin word is among the texts.
        if (!w.texts.empty()) {
            EXPECT_NE(w.texts.find("INVOICE"), std::string::npos) << w.texts;
        }
    }
}

}  // namespace
