// The overlay image page: a standard overlay's bitmap file and a QOV
// picture read through the reader the page is given (a double here), the
// pixel densities that size a QOV image, the refusals of its position and
// size, and the blocks of replaced pictures freed once.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ovdfixture.h"
#include "ovdimage.h"
#include "pageimage.h"
#include "plat/gdi.h"
#include "testenv.h"

namespace {

using namespace ovdtest;

// A ".bmp" file of w x h one-bit pixels in the test's own folder.
std::string WriteBmp(const std::string& name, int w, int h) {
    // Bitmap rows are padded to a multiple of 32 bits. For 20 pixels, (20 + 31) / 32 = 1, so a row
    // takes 4 bytes, and 10 rows take 40.
    const int stride = ((w + 31) / 32) * 4;
    const int bits = stride * h;
    std::string file = "BM";
    // Bitmap fields are stored with the low byte first. Writing them byte by byte gives that order
    // whatever the machine's own is.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](uint16_t v) {
        file += static_cast<char>(v & 0xFF);
        file += static_cast<char>(v >> 8);
    };
    // The file header holds the total size, a reserved zero and the offset of the pixels. The
    // offset is 14 + 40 + 8 = 62, counting the file header, the info header and two palette
    // entries. The 20 x 10 picture gives a file of 102 bytes.
    put32(14 + 40 + 8 + bits), put32(0), put32(14 + 40 + 8);
    put32(40), put32(w), put32(h), put16(1), put16(1), put32(0), put32(bits), put32(3780), put32(3780), put32(2),
        put32(0);
    // One-bit pixels need a palette of two colours, here black and then white.
    put32(0), put32(0x00FFFFFF);
    file += std::string(bits, '\x55');
    const std::string path = qivtest::PrivateRoot() + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned. Binary mode keeps bytes equal to a newline from being changed.
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

// What the user chooses in the doubles of the file dialog and reader.
std::string g_path;
// The doubles are plain functions that can capture nothing, so each test hands them its choices
// through these globals. A width of 0 means that no picture is chosen.
int g_pixelsWide = 0, g_pixelsHigh = 0;
long g_pelsPerMeter = 0;

BOOL ChooseDouble(CWnd*, CString& path) {
    // An empty path stands for a user who closes the file dialog without choosing.
    if (g_path.empty()) return FALSE;
    path = g_path.c_str();
    return TRUE;
}

int LoadDouble(CWnd*, HBITMAP& bitmap, long& pelsPerMeter) {
    if (g_pixelsWide == 0) return 0;
    // Only the size of this one-bit bitmap matters, so it is created without pixel data. The
    // handle goes to the caller through the reference.
    bitmap = ::CreateBitmap(g_pixelsWide, g_pixelsHigh, 1, 1, nullptr);
    pelsPerMeter = g_pelsPerMeter;
    return bitmap ? 1 : 0;
}

// Puts the doubles in place of the page's file dialog and reader for each test and puts the saved
// ones back afterwards, so that other tests in the same program are not affected.
class PageImage : public OvdPageTest {
protected:
    void SetUp() override {
        OvdPageTest::SetUp();
        // The current functions have to be saved before the next line replaces them.
        m_saved = qivitems::GetImageFiles();
        qivitems::SetImageFiles({ChooseDouble, LoadDouble});
        g_path.clear();
        g_pixelsWide = g_pixelsHigh = 0;
    }
    void TearDown() override {
        qivitems::SetImageFiles(m_saved);
        OvdPageTest::TearDown();
    }
    qivitems::ImageFiles m_saved{};
};

void Image(CPropertyDataOvd& data, unsigned char type) {
    // Makes the data an image of the given type with a density of 400 in both directions. Type 0
    // is used for the refusals, type 1 for loading a QOV picture and type 2 for rescaling.
    Figure(data, OVD_KIND_IMAGE, 0, type);
    data.SetImgDsp(CSize(400, 400));
}

// Loads through the page's button and then presses OK in every row. A failed load shows its
// message and leaves no picture, yet OK is still accepted.
TEST_F(PageImage, BitmapFileLoadsAndFailures) {
    struct Case {
        const char* what;
        std::string path;
        std::vector<UINT> shown;
        bool loaded;
    };
    const std::string good = WriteBmp("good.bmp", 20, 10);
    const std::string text = qivtest::PrivateRoot() + "/text.bmp";
    std::ofstream(text) << "not a bitmap";
    // An empty path gives neither a picture nor a message, while each of the three bad paths has
    // its own number.
    const Case cases[] = {
        {"a bitmap", good, {}, true},
        {"nothing chosen", "", {}, false},
        {"a path too long", "/" + std::string(300, 'a') + ".bmp", {2524}, false},
        {"a file that is not there", qivtest::PrivateRoot() + "/missing.bmp", {112}, false},
        {"not a bitmap", text, {1400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        g_path = c.path;
        COvdItemImage image;
        // Positions count 720 to the inch, so a width of 1440 - 720 reads as 1.00 on the page.
        CPoint start(720, 720), end(1440, 1080);
        image.SetItmStrPos(start);
        image.SetItmEndPos(end);
        image.SetColortbl(Colors());
        std::string width;
        seam::SetDialogScript(IDD_PAGE_IMAGE, [&](seam::ModalDialog& d) {
            d.PressButton(IDC_IMG_LOAD);
            // A second picture replaces the first, whose blocks are freed here.
            if (c.loaded) d.PressButton(IDC_IMG_LOAD);
            width = d.GetText(IDC_IMG_WIDTH);
            d.PressButton(IDOK);
        });
        CPropertyDataOvd data;
        data.SetUnit(1);
        ASSERT_TRUE(image.PropertyDlg(&data));
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(image.GetBitinfo() != nullptr, c.loaded);
        // The typed size stays: a standard overlay's picture is stretched.
        EXPECT_EQ(width.substr(0, 4), "1.00");
        // After OK the item holds the picture and the data no longer points to it, so the blocks
        // have one owner.
        EXPECT_EQ(data.GetBitinfo(), nullptr);
    }
}

// Loads twice and then cancels. Neither the item nor the data may be left pointing to a picture.
TEST_F(PageImage, CancelledSheetFreesWhatThePageLoaded) {
    g_path = WriteBmp("cancel.bmp", 8, 8);
    COvdItemImage image;
    image.SetColortbl(Colors());
    seam::SetDialogScript(IDD_PAGE_IMAGE, [&](seam::ModalDialog& d) {
        d.PressButton(IDC_IMG_LOAD);
        d.PressButton(IDC_IMG_LOAD);
        d.PressButton(IDCANCEL);
    });
    CPropertyDataOvd data;
    data.SetUnit(1);
    EXPECT_FALSE(image.PropertyDlg(&data));
    EXPECT_EQ(image.GetBitinfo(), nullptr);
    EXPECT_EQ(data.GetBitinfo(), nullptr);
}

TEST_F(PageImage, ResolutionsSnapToTheNearestDensity) {
    struct Case {
        long pelsPerMeter;
        int index;
    };
    // The limit between two densities lies halfway: (18720 + 15600) / 2 = 17160, and that value
    // itself goes to the lower one. At the bottom, 3901 still counts as the nearest, 7800, but
    // half of it (3900) and anything below, including 0, falls back to index 1.
    const Case cases[] = {{18720, 0}, {17161, 0}, {17160, 1}, {15600, 1}, {11700, 2}, {9360, 3},
                          {7800, 4},  {3901, 4},  {3900, 1},  {3780, 1},  {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(CPageImage::IndexOfResolution(c.pelsPerMeter), c.index) << c.pelsPerMeter;
}

TEST_F(PageImage, QovPictureIsSizedByItsPixelsAndDensity) {
    struct Case {
        const char* what;
        int wide, high;
        long ppm;
        int pick;  // density chosen after loading, -1 none
        int dpi;
        std::vector<UINT> shown;
        bool loaded;
        CPoint end;
    };
    // The size is pixels divided by density, at 720 units to the inch. 600 x 300 pixels at 300 dpi
    // give 2 x 1 inches, or 1440 x 720. The pixel density 11811 is nearest to 11700, which is
    // index 2. At 400 dpi, 18001 pixels come to just over 45 inches, so that picture is refused.
    const Case cases[] = {
        {"96 dpi is taken as 400", 400, 200, 3780, -1, 400, {}, true, CPoint(720 + 720, 720 + 360)},
        {"300 dpi", 600, 300, 11811, -1, 300, {}, true, CPoint(720 + 1440, 720 + 720)},
        {"8 x 7.7 dots/mm: 203 across, 196 down", 203, 196, 3780, 5, 203, {}, true, CPoint(720 + 720, 720 + 720)},
        {"wider than 45 inches", 18001, 10, 15600, -1, 400, {1007}, false, CPoint(1440, 1080)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        g_pixelsWide = c.wide, g_pixelsHigh = c.high, g_pelsPerMeter = c.ppm;
        CPropertyDataOvd data;
        Image(data, 1);
        CPoint end(1440, 1080);
        // The base class's setter is named explicitly, which bypasses a version that the data's
        // own class may declare.
        data.CItemBaseOvd::SetItmEndPos(end);
        bool sizeEnabled = true;
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_IMAGE, CSheetOvdFld::SLOT_FIRST,
                           [&](seam::ModalDialog& d) {
                               sizeEnabled = d.IsEnabled(IDC_IMG_WIDTH);
                               d.PressButton(IDC_IMG_LOAD);
                               // Picked after loading, so the page has to size the picture again.
                               // The third row goes from 400 to 203 dpi across, and its 203 x 196
                               // pixels become one inch each way.
                               if (c.pick >= 0) d.SetSelection(IDC_IMG_DENSITY, c.pick);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        // For this type the size follows from the pixels, so the width box is closed. It starts as
        // true to show that the script ran.
        EXPECT_FALSE(sizeEnabled);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(data.GetImgDsp().cx, c.dpi);
        EXPECT_EQ(data.GetBitinfo() != nullptr, c.loaded);
        EXPECT_EQ(data.GetItmEndPos(), c.end);
        if (c.loaded) {
            EXPECT_EQ(data.GetPixel(), CSize(c.wide, c.high));
            // The data's caller owns what it was handed (blocks of malloc).
            std::free(data.GetBitinfohed());
            std::free(data.GetBitinfo());
        }
    }
}

// Opens an image 2.00 inches wide at 300 dpi, which is 600 dots. No picture is loaded. Each
// density picked divides the same 600 dots: 600 / 480 = 1.25, 600 / 203 = 2.96 and 600 / 300 =
// 2.00.
TEST_F(PageImage, DensityChangesRescaleFromTheOpeningSize) {
    CPropertyDataOvd data;
    Image(data, 2);
    data.SetImgDsp(CSize(300, 300));
    std::vector<std::string> widths;
    ASSERT_EQ(RunOnTab(data, IDD_PAGE_IMAGE, CSheetOvdFld::SLOT_FIRST,
                       [&](seam::ModalDialog& d) {
                           widths.push_back(d.GetText(IDC_IMG_WIDTH));
                           for (int index : {0, 5, 2}) {
                               d.SetSelection(IDC_IMG_DENSITY, index);
                               widths.push_back(d.GetText(IDC_IMG_WIDTH));
                           }
                           d.PressButton(IDOK);
                       }),
              IDOK);
    // 2 inches at 300 dpi: 1.25 at 480, 2.96 at 203, 2 again at 300.
    ASSERT_EQ(widths.size(), 4u);
    // Only the first four characters are compared, so the text after the number does not matter.
    EXPECT_EQ(widths[0].substr(0, 4), "2.00");
    EXPECT_EQ(widths[1].substr(0, 4), "1.25");
    EXPECT_EQ(widths[2].substr(0, 4), "2.96");
    EXPECT_EQ(widths[3].substr(0, 4), "2.00");
    EXPECT_EQ(data.GetImgDsp().cx, 300);
}

TEST_F(PageImage, AnImagePastTheLargestSizeIsRefused) {
    using Case = sheettest::Refusal;
    // A left edge at 44.50 is below 45 by itself but leaves no room for an image 2.00 wide, which
    // would end at 46.50. A negative position and an empty height have their own numbers, 1008 and
    // 1011.
    const Case cases[] = {
        {IDC_IMG_TOP, "44.50", 1007, IDC_IMG_TOP},
        {IDC_IMG_LEFT, "44.50", 1007, IDC_IMG_LEFT},
        {IDC_IMG_HEIGHT, "", 1011, IDC_IMG_HEIGHT},
        {IDC_IMG_LEFT, "-1.00", 1008, IDC_IMG_LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        seam::Clear();
        CPropertyDataOvd data;
        Image(data, 0);
        int focus = 0;
        RunOnTab(data, IDD_PAGE_IMAGE, CSheetOvdFld::SLOT_FIRST, [&](seam::ModalDialog& d) {
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            // Read before Cancel, while the refused field should still have the focus.
            focus = FocusOf(d);
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(Shown(), std::vector<UINT>{c.message});
        EXPECT_EQ(focus, c.focus);
    }
}

}  // namespace
